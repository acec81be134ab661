#pragma once

#include "reading/sun_sign.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// A sphere of the Tree of Life as a reading shows it. Empty fields are shown
// as empty labels.
struct SphereAttributes {
    int position; // 1 Keter .. 10 Malkhuth
    std::string_view name;
    std::string_view positionText;
    std::string_view planetaryRuler;
    std::string_view archangel;
    std::string_view luckyDay;
    std::string_view colour;
    std::string_view wood;
    std::string_view keywords;
    std::string_view metal;
    int hexagram; // the sphere's card, King Wen number

    // Index of the sphere's circle and hover label on the diagram, and the key
    // of its description and of its archangel's description.
    int diagramIndex() const { return position - 1; }
    std::string_view sphereText() const;
    std::string_view angelText() const;
};

// A zodiacal path between two spheres.
struct PathAttributes {
    SunSign sign; // also the key of the path's description
    int number;   // the path's number on the Tree, 11 .. 32
    std::string_view pathName;
    std::string_view hebrewLetter;
    std::string_view location;
    std::string_view planet;
    std::string_view yetsiraticAttribution;
    std::string_view colour;
    std::string_view element;
    std::string_view trump; // the tarot trump, as the diagram labels it

    std::string_view pathText() const;
};

// The four texts of a hexagram card, each opening with its own label.
struct HexagramCard {
    int number; // King Wen number, also the picture's one-based index
    std::string judgementDescription;
    std::string judgementPoem;
    std::string imageDescription;
    std::string imagePoem;
};

// A card as one slot of a reading shows it: the same hexagram goes by
// slightly different names in different readings.
struct NamedCard {
    int number;
    std::string_view name;
};

struct SignReading {
    SunSign sign;
    const SphereAttributes* sphereOne; // the upper sphere of the path
    const SphereAttributes* sphereTwo;
    const PathAttributes* path;
    std::vector<NamedCard> pathCards; // one or two
    std::string_view sphereOneCardName;
    std::string_view sphereTwoCardName;
    std::string_view personalityText;
};

// Every sign has exactly one reading.
const SignReading& ReadingFor(SunSign sign);

// The spheres a reading can show, Chokmah to Malkhuth.
const std::vector<SphereAttributes>& Spheres();

// The eighteen cards a reading can show; none for any other number.
const HexagramCard* FindHexagramCard(int number);
const std::vector<HexagramCard>& HexagramCards();

// The card of any of the 64 hexagrams whose texts are written, read afresh
// from the compiled-in texts; none while its file does not exist.
std::optional<HexagramCard> WrittenCard(int number);

// The card's four texts joined by empty lines (CR LF CR LF), with no break
// after the last.
std::string CardText(const HexagramCard& card);

} // namespace tavrin
