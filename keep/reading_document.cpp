#include "keep/reading_document.h"

#include "display/panes.h"
#include "display/tree_geometry.h"
#include "keep/elided_text.h"
#include "keep/file_name.h"
#include "reading/sign_reading.h"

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

// An engine text as the window shows it, line breaks and all.
QString text(std::string_view value)
{
    return DisplayText(QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

struct SphereField {
    const char* caption;
    std::string_view SphereAttributes::*value;
};

// The captions of the first tab, in the order a reading fills the values.
constexpr std::array<SphereField, 9> kSphereFields = {{
    {"Sphere Sign", &SphereAttributes::name},
    {"Position In Tree Of Life", &SphereAttributes::positionText},
    {"Planetary Ruler", &SphereAttributes::planetaryRuler},
    {"Archangel", &SphereAttributes::archangel},
    {"Lucky Day", &SphereAttributes::luckyDay},
    {"Color", &SphereAttributes::colour},
    {"Wood", &SphereAttributes::wood},
    {"Keyword", &SphereAttributes::keywords},
    {"Metal", &SphereAttributes::metal},
}};

struct PathField {
    const char* caption;
    std::string_view PathAttributes::*value;
};

// The captions of the second tab, in their order there.
constexpr std::array<PathField, 6> kPathFields = {{
    {"Hebrew Letter", &PathAttributes::hebrewLetter},
    {"Location", &PathAttributes::location},
    {"Corresponding Planet", &PathAttributes::planet},
    {"Yetsiratic Attribution", &PathAttributes::yetsiraticAttribution},
    {"Color", &PathAttributes::colour},
    {"Element", &PathAttributes::element},
}};

class Composer {
public:
    void add(Kind kind, const QString& value, const QString& lead = {}, int hexagram = 0)
    {
        blocks_.push_back({kind, value, lead, hexagram});
    }

    void attribute(const char* caption, std::string_view value)
    {
        add(Kind::Attribute, value.empty() ? kNoValue : text(value), QString::fromLatin1(caption));
    }

    void sphere(const QString& heading, const SphereAttributes& sphere)
    {
        add(Kind::Heading, heading + text(sphere.name));
        for (const SphereField& field : kSphereFields)
            attribute(field.caption, sphere.*field.value);
        add(Kind::Subheading, QStringLiteral("About ") + text(sphere.name));
        add(Kind::Paragraph, text(sphere.sphereText()));
        // The window's caption; the table above names the archangel.
        add(Kind::Subheading, QStringLiteral("About Your Archangel"));
        add(Kind::Paragraph, text(sphere.angelText()));
    }

    void path(const PathAttributes& path)
    {
        add(Kind::Heading, QStringLiteral("Your Path: ") + text(path.pathName));
        for (const PathField& field : kPathFields)
            attribute(field.caption, path.*field.value);
        add(Kind::Subheading, QStringLiteral("About the ") + text(path.pathName));
        add(Kind::Paragraph, text(path.pathText()));
    }

    // A card's picture and name, then its four texts, each split after the
    // label it opens with ("Judgement Poem - "); the poems keep their lines.
    void card(const QString& whose, int number, std::string_view name)
    {
        add(Kind::Hexagram, text(name), whose, number);
        const HexagramCard* card = FindHexagramCard(number);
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
    return QStringLiteral("Marked in colour: your spheres, %1 and %2, and the %3 that joins them. "
                          "The tarot trump of your path is %4.")
        .arg(text(reading.sphereOne->name), text(reading.sphereTwo->name), text(reading.path->pathName),
             tree::TrumpCaption(reading.sign));
}

} // namespace

ReadingDocument ComposeReadingDocument(SunSign sign, const BirthEntry& entry)
{
    const SignReading& reading = ReadingFor(sign);
    const QString signName = text(SignName(sign));
    // A name of blanks passes the entry form and is trimmed to nothing.
    const QString name = QString::fromStdString(entry.name);
    const auto forName = [empty = name.isEmpty()](const QString& shown) {
        return empty ? QString() : QStringLiteral(" for ") + shown;
    };
    const QString pathName = text(reading.path->pathName);

    Composer out;
    out.add(Kind::Title, QStringLiteral("A Kabbalah and I Ching Reading") + forName(name));
    out.add(Kind::Subtitle, QStringLiteral("Born ") + QString::fromStdString(BirthDateText(entry)));
    out.add(Kind::Subtitle, QStringLiteral("Sun sign: ") + signName);

    out.add(Kind::Heading, QStringLiteral("Your Sun Sign: ") + signName);
    out.add(Kind::Paragraph, text(reading.personalityText));

    out.add(Kind::Heading, QStringLiteral("Kabbalah Tree Of Life"));
    out.add(Kind::Tree, treeCaption(reading));

    out.sphere(QStringLiteral("First Sphere: "), *reading.sphereOne);
    out.sphere(QStringLiteral("Second Sphere: "), *reading.sphereTwo);
    out.path(*reading.path);

    out.add(Kind::Heading, QStringLiteral("Your I Ching Hexagrams"));
    out.card(QStringLiteral("Card of ") + text(reading.sphereOne->name), reading.sphereOne->hexagram,
             reading.sphereOneCardName);
    out.card(QStringLiteral("Card of ") + text(reading.sphereTwo->name), reading.sphereTwo->hexagram,
             reading.sphereTwoCardName);
    const bool twoPathCards = reading.pathCards.size() > 1;
    const std::array<const char*, 2> ordinals = {"First card", "Second card"};
    for (std::size_t i = 0; i < reading.pathCards.size(); ++i) {
        const QString whose = twoPathCards ? QString::fromLatin1(ordinals[i]) : QStringLiteral("Card");
        out.card(whose + QStringLiteral(" of the ") + pathName, reading.pathCards[i].number,
                 reading.pathCards[i].name);
    }

    const QString titleName = ElidedText(name, kTitleNameLength, [](QStringView part) { return part.size(); });
    return {sign, QStringLiteral("Tavrin reading%1 - %2").arg(forName(titleName), signName),
            ReadingFileName(name, signName), out.take()};
}

} // namespace tavrin
