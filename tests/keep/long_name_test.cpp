// A reading saved for names of every length: the title wraps a long name and
// holds it whole up to a few hundred letters, the foot of every page elides
// it before the page number, the metadata title stays one line, and a name of
// thousands of letters leaves the reading its usual length.
#include "tests/keep/saved_reading_fixture.h"

#include <QRegularExpression>

namespace tavrin {
namespace {

using testing::PdfWord;

// `count` letters cycling through `letters`.
std::string letters(std::string_view pattern, std::size_t count)
{
    std::string out;
    while (out.size() < count)
        out += pattern.substr(0, count - out.size());
    return out;
}

QString withoutSpace(QString text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.remove(space);
}

struct NameCase {
    const char* label;
    std::string name;
    bool wholeInTitle;
};

// A title that does not fit in two lines is set smaller, down to 8 points,
// where four lines hold some 200 letters of the alphabet, fewer of the widest.
const NameCase kNames[] = {
    {"short", "ANNA", true},
    {"200 letters in words", letters("MAXIMILIANA WOLKENSTEIN ", 224), true},
    {"200 letters unbroken", letters("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 200), true},
    {"200 of the widest letter", letters("W", 200), false},
    {"5000 letters", letters("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 5000), false},
};

class LongName : public ::testing::TestWithParam<NameCase> {
protected:
    // The reading of Aries for the case's name, saved once per case.
    static QString pdf(const NameCase& c)
    {
        static QTemporaryDir folder;
        static std::map<std::string, QString> saved;
        if (const auto it = saved.find(c.label); it != saved.end())
            return it->second;
        const QString path = folder.filePath(QString::fromLatin1(c.label) + QStringLiteral(".pdf"));
        const QString failure = SaveReadingPdf(path, ComposeReadingDocument(SunSign::Aries, entry(c.name)));
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        return saved.emplace(c.label, path).first->second;
    }

    static BirthEntry entry(const std::string& name) { return {name, 1980, "March", 21}; }

    QString pdf() const { return pdf(GetParam()); }
    QString name() const { return QString::fromStdString(GetParam().name); }
};

// On every page the words of the foot's line left of "Page" end well before
// it (3 mm; the layout leaves 6), they open the document's title, and right
// of "Page" stand only "i of n".
TEST_P(LongName, TheFootNeverMeetsThePageNumber)
{
    const std::vector<std::vector<PdfWord>> pages = testing::PdfPageWords(pdf());
    ASSERT_GE(pages.size(), 2u);
    constexpr qreal kGap = 3 * 72 / 25.4;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const std::vector<PdfWord>& words = pages[i];
        const PdfWord* page = nullptr;
        for (const PdfWord& word : words) {
            if (word.text == QLatin1String("Page") && (!page || word.box.top() > page->box.top()))
                page = &word;
        }
        ASSERT_NE(page, nullptr);
        QStringList title;
        QStringList number;
        qreal titleRight = 0;
        for (const PdfWord& word : words) {
            if (std::abs(word.box.center().y() - page->box.center().y()) > page->box.height() / 2 || &word == page)
                continue;
            if (word.box.left() < page->box.left()) {
                title << word.text;
                titleRight = std::max(titleRight, word.box.right());
            } else {
                number << word.text;
            }
        }
        EXPECT_EQ(number, (QStringList{QString::number(i + 1), QStringLiteral("of"), QString::number(pages.size())}));
        ASSERT_FALSE(title.isEmpty());
        EXPECT_LE(titleRight + kGap, page->box.left()) << title.join(QLatin1Char(' ')).toStdString();
        // The document's title, or as much of it as the line leaves room for.
        const QString shown = title.join(QLatin1Char(' '));
        const QString whole = testing::PdfInfoField(pdf(), QStringLiteral("Title"));
        if (shown != whole) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
        }
    }
}

// The title at the head of the first page holds the name whole, broken
// across lines where it must, up to some hundreds of letters; a longer one is
// cut with an ellipsis.
TEST_P(LongName, TheTitleWrapsTheName)
{
    const QString first = withoutSpace(testing::PdfPageTexts(pdf()).value(0));
    const QString heading = withoutSpace(QStringLiteral("A Kabbalah and I Ching Reading for ") + name());
    if (GetParam().wholeInTitle) {
        EXPECT_TRUE(first.startsWith(heading + QStringLiteral("Born21March1980"))) << first.left(400).toStdString();
    } else {
        const qsizetype cut = first.indexOf(QChar(0x2026));
        ASSERT_GT(cut, 150) << first.left(400).toStdString();
        EXPECT_TRUE(heading.startsWith(first.left(cut)));
        EXPECT_TRUE(first.mid(cut + 1).startsWith(QStringLiteral("Born21March1980")));
    }
}

// Viewers and print queues show the metadata title in one line of their own.
TEST_P(LongName, TheMetadataTitleStaysOneLine)
{
    const QString title = testing::PdfInfoField(pdf(), QStringLiteral("Title"));
    const QString whole = QStringLiteral("Tavrin reading for %1 - Aries").arg(name());
    if (name().size() <= 64) {
        EXPECT_EQ(title, whole);
        return;
    }
    EXPECT_LE(title.size(), 100);
    const qsizetype cut = title.indexOf(QChar(0x2026));
    ASSERT_GT(cut, 40) << title.toStdString();
    EXPECT_TRUE(whole.startsWith(title.left(cut))) << title.toStdString();
    EXPECT_EQ(title.mid(cut + 1), QStringLiteral(" - Aries"));
}

std::string nameCase(const ::testing::TestParamInfo<NameCase>& row)
{
    std::string label = row.param.label;
    std::replace(label.begin(), label.end(), ' ', '_');
    return label;
}

INSTANTIATE_TEST_SUITE_P(Names, LongName, ::testing::ValuesIn(kNames), nameCase);

// Every sign's reading for a name of hundreds or thousands of letters is as
// many pages long as for a short one.
TEST_P(SavedReading, KeepsItsLengthForAnyName)
{
    const SignCase& c = GetParam();
    const QString usual = testing::PdfInfoField(pdf(), QStringLiteral("Pages"));
    ASSERT_FALSE(usual.isEmpty());
    for (const NameCase& name : kNames) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("long.pdf"));
        BirthEntry entry = c.entry;
        entry.name = name.name;
        ASSERT_EQ(SaveReadingPdf(path, ComposeReadingDocument(c.sign, entry)), QString());
        EXPECT_EQ(testing::PdfInfoField(path, QStringLiteral("Pages")), usual) << name.label;
    }
}

} // namespace
} // namespace tavrin
