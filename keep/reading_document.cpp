/*
 * Builds the printable and copyable form of a sun sign's reading. ComposeReadingDocument looks up
 * the sign's reading and fills a Composer in a fixed order: the title and subtitles, the sun sign
 * text, the Tree with its caption, both spheres, the path, and then one hexagram card for each
 * sphere and each path card. Composer only appends DocumentBlocks, so the order of its calls is
 * the order of the document. Its helpers spread one attribute set over a heading, a table of
 * Attribute rows and subheaded paragraphs. The result also carries a title with a shortened name
 * and a file name.
 */
#include "keep/reading_document.h"

#include "display/panes.h"
#include "display/tree_geometry.h"
#include "keep/elided_text.h"
#include "keep/file_name.h"
#include "reading/sign_reading.h"

#include <QCoreApplication>

#include <array>
#include <string_view>

namespace tavrin {
namespace {

using Kind = DocumentBlock::Kind;

// The most of a name the document's title holds, in UTF-16 units: PDF
// viewers and print queues show the title in a line of their own.
constexpr qsizetype kTitleNameLength = 64;

// Stands for an attribute a sphere does not have, where the window shows an
// empty label.
const QString kNoValue = QStringLiteral("\u2014");

// A long text of the engine (content/, not translated) as the window shows
// it, line breaks and all.
QString text(std::string_view value)
{
    // Converted from UTF-8 with the view's explicit size, so a view that does not end in a null
    // character is read only as far as its size.
    return DisplayText(QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

// Pairs a caption with a pointer to member, so one loop can read every listed attribute of any
// SphereAttributes in table order.
struct SphereField {
    const char* caption;
    std::string_view SphereAttributes::*value;
};

// The captions of the first tab, in the order a reading fills the values;
// translated as the window's own.
constexpr std::array<SphereField, 9> kSphereFields = {{
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Sphere Sign"), &SphereAttributes::name},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Position In Tree Of Life"), &SphereAttributes::positionText},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Planetary Ruler"), &SphereAttributes::planetaryRuler},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Archangel"), &SphereAttributes::archangel},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Lucky Day"), &SphereAttributes::luckyDay},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Color"), &SphereAttributes::colour},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Wood"), &SphereAttributes::wood},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Keyword"), &SphereAttributes::keywords},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Metal"), &SphereAttributes::metal},
}};

struct PathField {
    const char* caption;
    std::string_view PathAttributes::*value;
};

// The captions of the second tab, in their order there.
constexpr std::array<PathField, 6> kPathFields = {{
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Hebrew Letter"), &PathAttributes::hebrewLetter},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Location"), &PathAttributes::location},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Corresponding Planet"), &PathAttributes::planet},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Yetsiratic Attribution"), &PathAttributes::yetsiraticAttribution},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Color"), &PathAttributes::colour},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Element"), &PathAttributes::element},
}};

// Collects blocks in the order its methods are called. take moves them out, so each composer
// builds one document.
class Composer {
public:
    void add(Kind kind, const QString& value, const QString& lead = {}, int hexagram = 0)
    {
        blocks_.push_back({kind, value, lead, hexagram});
    }

    void attribute(const char* caption, std::string_view value)
    {
        // An empty engine value becomes an em dash, so the row never prints as a caption with
        // nothing after it. The caption is translated here at run time, because the tables hold
        // only source strings marked for translation.
        add(Kind::Attribute, value.empty() ? kNoValue : ReadingValue(value),
            QCoreApplication::translate("tavrin::ReadingWindow", caption));
    }

    void sphere(const QString& heading, const SphereAttributes& sphere)
    {
        // `heading` must contain %1, which is filled with the sphere's name. For example, "First
        // Sphere: %1" gets the name after the colon.
        add(Kind::Heading, heading.arg(ReadingValue(sphere.name)));
        // Nine consecutive Attribute blocks. The paper layout keeps a run of Attribute rows on one
        // page, and the plain text joins them without empty lines, so they read as one table.
        for (const SphereField& field : kSphereFields)
            attribute(field.caption, sphere.*field.value);
        add(Kind::Subheading, QCoreApplication::translate("tavrin::ReadingDocument", "About %1")
                                  .arg(ReadingValue(sphere.name)));
        add(Kind::Paragraph, text(sphere.sphereText()));
        // The window's caption; the table above names the archangel.
        add(Kind::Subheading, QCoreApplication::translate("tavrin::ReadingWindow", "About Your Archangel"));
        add(Kind::Paragraph, text(sphere.angelText()));
    }

    void path(const PathAttributes& path)
    {
        // Same pattern as sphere, with one subheading instead of two.
        add(Kind::Heading, QCoreApplication::translate("tavrin::ReadingDocument", "Your Path: %1")
                               .arg(ReadingValue(path.pathName)));
        for (const PathField& field : kPathFields)
            attribute(field.caption, path.*field.value);
        add(Kind::Subheading, QCoreApplication::translate("tavrin::ReadingDocument", "About the %1")
                                  .arg(ReadingValue(path.pathName)));
        add(Kind::Paragraph, text(path.pathText()));
    }

    // A card's picture and name, then its four texts, each split after the
    // label it opens with ("Judgement Poem - "); the poems keep their lines.
    void card(const QString& whose, int number, std::string_view name)
    {
        // The Hexagram block keeps the card's name as text, whose card it is as lead, and the
        // number for the picture. It is added before the lookup, so the picture and name appear
        // even when no card record is found.
        add(Kind::Hexagram, ReadingValue(name), whose, number);
        const HexagramCard* card = FindHexagramCard(number);
        // Without a card record, the four texts are skipped.
        if (!card)
            return;
        const std::array<std::pair<const std::string*, Kind>, 4> parts = {{
            {&card->judgementDescription, Kind::Paragraph},
            {&card->judgementPoem, Kind::Verse},
            {&card->imageDescription, Kind::Paragraph},
            {&card->imagePoem, Kind::Verse},
        }};
        for (const auto& [part, kind] : parts) {
            const QString whole = text(*part);
            static const QLatin1String kLabelEnd(" - ");
            // Each text is cut after its first " - ". For example, "Judgement Poem - The lake..."
            // gives a lead of "Judgement Poem - " (split 14, plus 3, so 17 units) and the text
            // "The lake...". With no separator the lead is empty and the whole text stays as the
            // body.
            const qsizetype split = whole.indexOf(kLabelEnd);
            const qsizetype leadLength = split < 0 ? 0 : split + kLabelEnd.size();
            add(kind, whole.mid(leadLength), whole.left(leadLength));
        }
    }

    std::vector<DocumentBlock> take() { return std::move(blocks_); }

private:
    std::vector<DocumentBlock> blocks_;
};

// What the Tree shows of the reading, for a reader who cannot see it.
QString treeCaption(const SignReading& reading)
{
    // Reads sphereOne, sphereTwo and path through their pointers, as ComposeReadingDocument does,
    // so the reading must hold all three.
    return QCoreApplication::translate("tavrin::ReadingDocument",
                                       "Marked in colour: your spheres, %1 and %2, and the %3 that joins them. "
                                       "The tarot trump of your path is %4.")
        .arg(ReadingValue(reading.sphereOne->name), ReadingValue(reading.sphereTwo->name),
             ReadingValue(reading.path->pathName), tree::TrumpCaption(reading.sign));
}

} // namespace

ReadingDocument ComposeReadingDocument(SunSign sign, const BirthEntry& entry)
{
    const SignReading& reading = ReadingFor(sign);
    const QString signName = ReadingValue(SignName(sign));
    // A name of blanks passes the entry form and is trimmed to nothing.
    const QString name = QString::fromStdString(entry.name);
    // Captures only whether the entered name is empty. The same lambda therefore serves the
    // heading's full name and the title's shortened one, and when the name is empty it adds
    // nothing to either.
    const auto forName = [empty = name.isEmpty()](const QString& shown) {
        return empty ? QString() : QCoreApplication::translate("tavrin::ReadingDocument", " for %1").arg(shown);
    };
    const QString pathName = ReadingValue(reading.path->pathName);

    Composer out;
    out.add(Kind::Title, QCoreApplication::translate("tavrin::ReadingDocument", "A Kabbalah and I Ching Reading") +
                             forName(name));
    // The two Subtitle blocks directly follow the title. Plain text prints them under it without
    // empty lines, and on paper the title's lines are kept with what follows.
    out.add(Kind::Subtitle, QCoreApplication::translate("tavrin::ReadingDocument", "Born %1")
                                .arg(QString::fromStdString(BirthDateText(entry))));
    out.add(Kind::Subtitle, QCoreApplication::translate("tavrin::ReadingDocument", "Sun sign: %1").arg(signName));

    out.add(Kind::Heading, QCoreApplication::translate("tavrin::ReadingDocument", "Your Sun Sign: %1").arg(signName));
    out.add(Kind::Paragraph, text(reading.personalityText));

    out.add(Kind::Heading, QCoreApplication::translate("tavrin::ReadingWindow", "Kabbalah Tree Of Life"));
    // The Tree block holds only the caption. The paper layout paints the Tree itself above it from
    // the document's sign.
    out.add(Kind::Tree, treeCaption(reading));

    out.sphere(QCoreApplication::translate("tavrin::ReadingDocument", "First Sphere: %1"), *reading.sphereOne);
    out.sphere(QCoreApplication::translate("tavrin::ReadingDocument", "Second Sphere: %1"), *reading.sphereTwo);
    out.path(*reading.path);

    out.add(Kind::Heading, QCoreApplication::translate("tavrin::ReadingDocument", "Your I Ching Hexagrams"));
    // Filled once per sphere with that sphere's name.
    const QString cardOf = QCoreApplication::translate("tavrin::ReadingDocument", "Card of %1");
    out.card(cardOf.arg(ReadingValue(reading.sphereOne->name)), reading.sphereOne->hexagram,
             reading.sphereOneCardName);
    out.card(cardOf.arg(ReadingValue(reading.sphereTwo->name)), reading.sphereTwo->hexagram,
             reading.sphereTwoCardName);
    // With two or more path cards, the first two are labelled "First" and "Second" from ordinals.
    // A single card is called just the card of the path.
    const bool twoPathCards = reading.pathCards.size() > 1;
    const std::array<const char*, 2> ordinals = {QT_TRANSLATE_NOOP("tavrin::ReadingDocument", "First card of the %1"),
                                                 QT_TRANSLATE_NOOP("tavrin::ReadingDocument", "Second card of the %1")};
    for (std::size_t i = 0; i < reading.pathCards.size(); ++i) {
        const char* whose = twoPathCards ? ordinals[i] : QT_TRANSLATE_NOOP("tavrin::ReadingDocument", "Card of the %1");
        // The QT_TRANSLATE_NOOP strings above are only marked, and this call is where they are
        // actually translated.
        out.card(QCoreApplication::translate("tavrin::ReadingDocument", whose).arg(pathName),
                 reading.pathCards[i].number, reading.pathCards[i].name);
    }

    // Shortens the name to kTitleNameLength, with each part measured by the lambda in UTF-16
    // units. Only the document title uses it; the title block and the file name use the whole
    // name.
    const QString titleName = ElidedText(name, kTitleNameLength, [](QStringView part) { return part.size(); });
    // Gives the sign, a title of the form "Tavrin reading for <name> - <sign>" (or "Tavrin reading
    // - <sign>" without a name), the file name, and the blocks, in that order.
    return {sign,
            QCoreApplication::translate("tavrin::ReadingDocument", "Tavrin reading%1 - %2")
                .arg(forName(titleName), signName),
            ReadingFileName(name, signName), out.take()};
}

} // namespace tavrin
