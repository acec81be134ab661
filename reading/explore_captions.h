#pragma once

#include <array>
#include <string_view>

// The captions of the explorer's fields and the headings of its texts, in
// English, each spelled once. They are the source texts of their
// translations, context "Explorer": the window shows
// QCoreApplication::translate("Explorer", caption), and kAll lists every one
// for a translation file or a test to walk.
namespace tavrin::explore::caption {

// Spheres (the captions of a reading's sphere grid, trimmed).
inline constexpr std::string_view kPosition = "Position In Tree Of Life";
inline constexpr std::string_view kColour = "Color";
inline constexpr std::string_view kArchangel = "Archangel";
inline constexpr std::string_view kLuckyDay = "Lucky Day";
inline constexpr std::string_view kWood = "Wood";
inline constexpr std::string_view kMetal = "Metal";
inline constexpr std::string_view kPlanetaryRuler = "Planetary Ruler";
inline constexpr std::string_view kKeyword = "Keyword";
inline constexpr std::string_view kPaths = "Paths";
inline constexpr std::string_view kHexagram = "Iching Hexagram";
inline constexpr std::string_view kAboutSphere = "About The Sphere";

// Paths (a reading's path lines, and what the other ten have too).
inline constexpr std::string_view kNumber = "Number";
inline constexpr std::string_view kName = "Name";
inline constexpr std::string_view kHebrewLetter = "Hebrew Letter";
inline constexpr std::string_view kSpheres = "Spheres";
inline constexpr std::string_view kLocation = "Location";
inline constexpr std::string_view kTrump = "Tarot Trump";
inline constexpr std::string_view kAttribution = "Attribution";
inline constexpr std::string_view kPlanet = "Corresponding Planet";
inline constexpr std::string_view kYetsiratic = "Yetsiratic Attribution";
inline constexpr std::string_view kElement = "Element";
inline constexpr std::string_view kHexagrams = "Iching Hexagrams";
inline constexpr std::string_view kAboutPath = "About The Path";

// Archangels.
inline constexpr std::string_view kMeaning = "Meaning Of The Name";
inline constexpr std::string_view kSphere = "Sphere";
inline constexpr std::string_view kAboutArchangel = "About The Archangel";

// Hexagrams (kNumber and kName too).
inline constexpr std::string_view kLowerTrigram = "Lower Trigram";
inline constexpr std::string_view kUpperTrigram = "Upper Trigram";
inline constexpr std::string_view kSphereCard = "Card Of The Sphere";
inline constexpr std::string_view kPathCard = "Card Of The Path";
inline constexpr std::string_view kCard = "More About Iching Hexagram";

inline constexpr std::array kAll = {
    kPosition, kColour,     kArchangel,  kLuckyDay,  kWood,      kMetal,        kPlanetaryRuler, kKeyword,
    kPaths,    kHexagram,   kAboutSphere, kNumber,   kName,      kHebrewLetter, kSpheres,        kLocation,
    kTrump,    kAttribution, kPlanet,    kYetsiratic, kElement,  kHexagrams,    kAboutPath,      kMeaning,
    kSphere,   kAboutArchangel, kLowerTrigram, kUpperTrigram, kSphereCard, kPathCard, kCard,
};

} // namespace tavrin::explore::caption
