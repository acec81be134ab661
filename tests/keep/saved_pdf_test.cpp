// Every sign's reading saved as a PDF file and read back as a reader's PDF
// viewer would: its text in full and in order, its metadata, paper and fonts,
// its page breaks and page numbers.
#include "display/tree_geometry.h"
#include "tests/keep/saved_reading_fixture.h"
#include "build_facts.h"

#include <QRegularExpression>

namespace tavrin {
namespace {

using testing::FirstMissingInOrder;
using testing::Normalised;

// An attribute as the document shows it: its caption, then its value, or a
// dash where the window shows an empty label.
QString attribute(const char* caption, std::string_view value)
{
    return QString::fromLatin1(caption) + QLatin1Char(' ') + (value.empty() ? QStringLiteral("\u2014") : QText(value));
}

void addSphere(QStringList& out, const SphereAttributes& sphere)
{
    out << QText(sphere.name);
    out << attribute("Sphere Sign", sphere.name) << attribute("Position In Tree Of Life", sphere.positionText)
        << attribute("Planetary Ruler", sphere.planetaryRuler) << attribute("Archangel", sphere.archangel)
        << attribute("Lucky Day", sphere.luckyDay) << attribute("Color", sphere.colour)
        << attribute("Wood", sphere.wood) << attribute("Keyword", sphere.keywords) << attribute("Metal", sphere.metal);
    out << QText(sphere.sphereText()) << QText(sphere.angelText());
}

void addCard(QStringList& out, int number, std::string_view name)
{
    const HexagramCard* card = FindHexagramCard(number);
    ASSERT_NE(card, nullptr) << number;
    out << QText(name) << QString::fromStdString(card->judgementDescription)
        << QString::fromStdString(card->judgementPoem) << QString::fromStdString(card->imageDescription)
        << QString::fromStdString(card->imagePoem);
}

// What a reading shows, in the order the document must hold it.
QStringList expectedInOrder(const SignCase& c)
{
    const SignReading& reading = ReadingFor(c.sign);
    const PathAttributes& path = *reading.path;
    QStringList out = {QString::fromStdString(c.entry.name), QString::fromLatin1(c.dateText), QText(SignName(c.sign)),
                       QText(reading.personalityText)};
    addSphere(out, *reading.sphereOne);
    addSphere(out, *reading.sphereTwo);
    out << QText(path.pathName) << attribute("Hebrew Letter", path.hebrewLetter)
        << attribute("Location", path.location) << attribute("Corresponding Planet", path.planet)
        << attribute("Yetsiratic Attribution", path.yetsiraticAttribution) << attribute("Color", path.colour)
        << attribute("Element", path.element) << QText(path.pathText());
    addCard(out, reading.sphereOne->hexagram, reading.sphereOneCardName);
    addCard(out, reading.sphereTwo->hexagram, reading.sphereTwoCardName);
    for (const NamedCard& card : reading.pathCards)
        addCard(out, card.number, card.name);
    return out;
}

TEST_P(SavedReading, HoldsTheWholeReadingInOrder)
{
    const QStringList pages = bodies();
    ASSERT_GE(pages.size(), 2);
    const std::optional<QString> missing = FirstMissingInOrder(pages.join(QLatin1Char('\n')), expectedInOrder(GetParam()));
    EXPECT_FALSE(missing) << "missing or out of order: " << missing.value_or(QString()).left(200).toStdString();
}

TEST_P(SavedReading, ShowsTheTrumpOfThePathOnTheFirstPage)
{
    const QStringList pages = bodies();
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.first().contains(tree::TrumpCaption(GetParam().sign)));
}

// pdfinfo names the paper "A4" or "letter"; the test's locale decides which
// one the document must use (TAVRIN_TEST_PAPER, set beside LC_ALL).
TEST_P(SavedReading, IsTitledSignedAndOnThePaperOfTheLocale)
{
    const QString paper = qEnvironmentVariable("TAVRIN_TEST_PAPER");
    ASSERT_FALSE(paper.isEmpty()) << "the test needs TAVRIN_TEST_PAPER beside its locale";
    EXPECT_EQ(testing::PdfInfoField(pdf(), QStringLiteral("Title")), title(GetParam()));
    EXPECT_EQ(testing::PdfInfoField(pdf(), QStringLiteral("Creator")), QStringLiteral("Tavrin v" TAVRIN_VERSION));
    EXPECT_TRUE(testing::PdfInfoField(pdf(), QStringLiteral("Page size")).endsWith(QStringLiteral("(%1)").arg(paper)))
        << testing::PdfInfoField(pdf(), QStringLiteral("Page size")).toStdString();
}

// Every font is embedded and maps its glyphs back to text, so the text can
// be selected and copied; the pictures are drawn, not pasted in as images.
TEST_P(SavedReading, EmbedsItsFontsAndDrawsItsPictures)
{
    const QStringList fonts = testing::PdfFontRows(pdf());
    ASSERT_FALSE(fonts.isEmpty());
    static const QRegularExpression flags(QStringLiteral("\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    for (const QString& font : fonts) {
        const QRegularExpressionMatch match = flags.match(font);
        ASSERT_TRUE(match.hasMatch()) << font.toStdString();
        EXPECT_EQ(match.captured(1), QStringLiteral("yes")) << "not embedded: " << font.toStdString();
        EXPECT_EQ(match.captured(3), QStringLiteral("yes")) << "no text for its glyphs: " << font.toStdString();
    }
    EXPECT_EQ(testing::PdfImageCount(pdf()), 0);
}

// No page ends with a heading, a subheading or a card's name, whose text
// would then stand on the next page.
TEST_P(SavedReading, LeavesNoHeadingAtTheFootOfAPage)
{
    const ReadingDocument document = ComposeReadingDocument(GetParam().sign, GetParam().entry);
    QStringList headings;
    for (const DocumentBlock& block : document.blocks) {
        using Kind = DocumentBlock::Kind;
        if (block.kind == Kind::Heading || block.kind == Kind::Subheading)
            headings << block.text;
        if (block.kind == Kind::Hexagram)
            headings << block.lead + QLatin1Char(' ') + block.text;
    }
    ASSERT_FALSE(headings.isEmpty());
    const QStringList pages = bodies();
    for (qsizetype i = 0; i + 1 < pages.size(); ++i) {
        const QString page = Normalised(pages[i]);
        for (const QString& heading : headings)
            EXPECT_FALSE(page.endsWith(Normalised(heading))) << "page " << i + 1 << " ends with " << heading.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EverySign, SavedReading, ::testing::ValuesIn(kCases), caseName);

} // namespace
} // namespace tavrin
