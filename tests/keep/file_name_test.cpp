// The name a saved reading is proposed under, for names as people type them
// and as no file system takes them.
#include "keep/file_name.h"
#include "tests/support/print_qstring.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(ReadingFileName, NamesTheReaderAndTheSignInAFileNameEveryFileSystemTakes)
{
    struct Case {
        const char* label;
        QString name;
        QString expected; // empty: a name cut to length, checked below
    };
    const QString e = QStringLiteral("E\u0301"); // E and a combining acute: one letter
    // Only rows with an expected name are compared exactly; the rest are checked as cuts below. In
    // "control characters", the tab, newline, DEL, U+0085 and U+0001 each become one underscore,
    // giving ANN_A_B___; the apostrophe in "quotes" stays while the double quotes are replaced.
    // The 29 bytes around the name are the 17 of "Tavrin reading - " and the 12 of " - Aries.pdf".
    const Case cases[] = {
        {"plain", QStringLiteral("ANNA"), QStringLiteral("Tavrin reading - ANNA - Aries.pdf")},
        {"two words", QStringLiteral("ANNA MAE"), QStringLiteral("Tavrin reading - ANNA MAE - Aries.pdf")},
        {"no name", QString(), QStringLiteral("Tavrin reading - Aries.pdf")},
        {"blanks", QStringLiteral("   "), QStringLiteral("Tavrin reading - Aries.pdf")},
        {"slashes", QStringLiteral("AC/DC\\X"), QStringLiteral("Tavrin reading - AC_DC_X - Aries.pdf")},
        {"colons and wildcards", QStringLiteral("A:B*C?D<E>F|G"), QStringLiteral("Tavrin reading - A_B_C_D_E_F_G - Aries.pdf")},
        {"quotes", QStringLiteral("O'NEIL \"JR\""), QStringLiteral("Tavrin reading - O'NEIL _JR_ - Aries.pdf")},
        {"control characters", QStringLiteral("ANN\tA\nB\x7f\u0085\x01"), QStringLiteral("Tavrin reading - ANN_A_B___ - Aries.pdf")},
        {"only forbidden", QStringLiteral("/"), QStringLiteral("Tavrin reading - _ - Aries.pdf")},
        {"dots stay inside", QStringLiteral(".."), QStringLiteral("Tavrin reading - .. - Aries.pdf")},
        {"non-ASCII kept", QStringLiteral("ÉLODIE ŽÁK 李小龍 \U0001F31F"),
         QStringLiteral("Tavrin reading - ÉLODIE ŽÁK 李小龍 \U0001F31F - Aries.pdf")},
        // 143 bytes, 29 of them around the name.
        {"longest that fits", QString(114, QLatin1Char('A')),
         QStringLiteral("Tavrin reading - %1 - Aries.pdf").arg(QString(114, QLatin1Char('A')))},
        {"one letter more", QString(115, QLatin1Char('A')), {}},
        {"very long", QString(5000, QLatin1Char('A')), {}},
        {"long, slashes", QStringLiteral("A/").repeated(200), {}},
        {"long, two bytes a letter", QStringLiteral("Ž").repeated(200), {}},
        {"long, combining accents", e.repeated(200), {}},
        {"long, outside the BMP", QStringLiteral("\U0001F31F").repeated(200), {}},
    };
    // Slash, backslash, colon, the wildcards, double quote, angle brackets, bar, the C0 controls,
    // DEL and the C1 controls; checked for every row, cut or not.
    static const QRegularExpression forbidden(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f\\x7f-\\x9f]"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString proposed = ReadingFileName(c.name, QStringLiteral("Aries"));
        // Counted in UTF-8 bytes, not QString units, so two-, three- and four-byte letters count
        // in full.
        EXPECT_LE(proposed.toUtf8().size(), kMaxFileNameBytes) << proposed.toStdString();
        EXPECT_FALSE(proposed.contains(forbidden)) << proposed.toStdString();
        EXPECT_TRUE(proposed.endsWith(QStringLiteral(" - Aries.pdf"))) << proposed.toStdString();
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(proposed, c.expected);
            continue;
        }
        // Cut: as much of the name as fits, whole letters only, an ellipsis.
        const QString opening = QStringLiteral("Tavrin reading - ");
        // U+2026 takes three bytes in UTF-8, which the cut has to leave room for.
        const QString ending = QStringLiteral("\u2026 - Aries.pdf");
        ASSERT_TRUE(proposed.startsWith(opening)) << proposed.toStdString();
        ASSERT_TRUE(proposed.endsWith(ending)) << proposed.toStdString();
        const QString kept = proposed.sliced(opening.size(), proposed.size() - opening.size() - ending.size());
        // Every letter in these rows takes at most four bytes, so a cut leaving four or more bytes
        // unused would have dropped a letter that fitted.
        EXPECT_GT(proposed.toUtf8().size(), kMaxFileNameBytes - 4) << "cut shorter than it must be: " << proposed.toStdString();
        // Catches a surrogate pair split in the middle, as the row outside the BMP could be.
        EXPECT_TRUE(QStringView(kept).isValidUtf16()) << proposed.toStdString();
        // The kept part must be the start of the name with slashes turned to underscores, as in
        // the "slashes" row; this covers "long, slashes" too.
        EXPECT_TRUE(QString(c.name).replace(QLatin1Char('/'), QLatin1Char('_')).startsWith(kept)) << proposed.toStdString();
        if (c.name.startsWith(e)) {
            // The kept part starts at the name's start and each letter is two UTF-16 units, so an
            // odd length would leave an E without its accent.
            EXPECT_EQ(kept.size() % e.size(), 0) << "an accent cut from its letter: " << proposed.toStdString();
        }
    }
}

} // namespace
} // namespace tavrin
