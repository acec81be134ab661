// The program's typeface: Verdana where installed, DejaVu Sans elsewhere.
#include "kit/look.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace tavrin {
namespace {

// One font to check: a point size from the points constants, and whether it is bold and
// underlined.
struct FontRow {
    double points;
    bool bold;
    bool underline;
};

const FontRow kFonts[] = {
    {points::kText, true, false},  {points::kText, false, false}, {points::kText, true, true},
    {points::kHeading, true, false}, {points::kLarge, true, true}, {points::kTitle, true, false},
};

// The font asked for by both families in order of preference.
QFont BothFamilies(const FontRow& row)
{
    // setFamilies gives the order in which Qt tries the families, Verdana first and then DejaVu
    // Sans.
    QFont font(QStringLiteral("Verdana"));
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(row.points);
    font.setBold(row.bold);
    font.setUnderline(row.underline);
    return font;
}

// VerdanaFont must resolve to what this reference resolves to on the machine running the test, so
// the check holds whether or not Verdana is installed.
TEST(VerdanaFont, IsTheFontBothFamiliesInOrderGive)
{
    const QString sample = QStringLiteral("Get My Kabbalah IChing Reading, Path of H\u00e9");
    for (const FontRow& row : kFonts) {
        const QFont font = VerdanaFont(row.points, row.bold, row.underline);
        const QFont reference = BothFamilies(row);
        // QFontInfo reports the family and style actually matched, not the ones asked for, so the
        // comparison is of what would be drawn.
        const QFontInfo info(font);
        const QFontInfo expected(reference);
        EXPECT_EQ(info.family(), expected.family()) << row.points;
        EXPECT_EQ(info.styleName(), expected.styleName()) << row.points;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), row.points);
        EXPECT_EQ(font.bold(), row.bold);
        EXPECT_EQ(font.underline(), row.underline);
        const QFontMetricsF metrics(font);
        const QFontMetricsF expectedMetrics(reference);
        // Equal height and width for a sample with an accented letter show that the same face and
        // size are used for drawing, not only the same names.
        EXPECT_DOUBLE_EQ(metrics.height(), expectedMetrics.height()) << row.points;
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(sample), expectedMetrics.horizontalAdvance(sample)) << row.points;
    }
}

TEST(VerdanaFont, NamesOnlyInstalledFamiliesWhenAnyIs)
{
    // A family counts as installed when the font database lists at least one style for it.
    const auto installed = [](const QString& family) { return !QFontDatabase::styles(family).isEmpty(); };
    const QString verdana = QStringLiteral("Verdana");
    const QStringList families = VerdanaFont(points::kText).families();
    ASSERT_FALSE(families.isEmpty());
    // With neither family installed there is nothing installed to name, so only a non-empty list
    // is required.
    if (installed(verdana) || installed(QStringLiteral("DejaVu Sans"))) {
        for (const QString& family : families) {
            EXPECT_TRUE(installed(family)) << family.toStdString() << " is not installed";
        }
    }
    // Verdana, when it is there, comes first.
    if (installed(verdana)) {
        // The list was asserted non-empty above, so front() always has an element here.
        EXPECT_EQ(families.front(), verdana);
    }
}

} // namespace
} // namespace tavrin
