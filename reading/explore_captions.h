#pragma once

#include "reading/translatable.h"

#include <array>
#include <string_view>

// The captions of the explorer's fields and the headings of its texts, in
// English, each spelled once. They are the source texts of their
// translations, context "Explorer": the window shows
// QCoreApplication::translate("Explorer", caption), and kAll lists every one
// for a test to walk; lupdate reads them by their marks.
namespace tavrin::explore::caption {

// Spheres (the captions of a reading's sphere grid, trimmed).
inline constexpr std::string_view kPosition = TAVRIN_TR_NOOP("Explorer", "Position In Tree Of Life");
inline constexpr std::string_view kColour = TAVRIN_TR_NOOP("Explorer", "Color");
inline constexpr std::string_view kArchangel = TAVRIN_TR_NOOP("Explorer", "Archangel");
inline constexpr std::string_view kLuckyDay = TAVRIN_TR_NOOP("Explorer", "Lucky Day");
inline constexpr std::string_view kWood = TAVRIN_TR_NOOP("Explorer", "Wood");
inline constexpr std::string_view kMetal = TAVRIN_TR_NOOP("Explorer", "Metal");
inline constexpr std::string_view kPlanetaryRuler = TAVRIN_TR_NOOP("Explorer", "Planetary Ruler");
inline constexpr std::string_view kKeyword = TAVRIN_TR_NOOP("Explorer", "Keyword");
inline constexpr std::string_view kPaths = TAVRIN_TR_NOOP("Explorer", "Paths");
inline constexpr std::string_view kHexagram = TAVRIN_TR_NOOP("Explorer", "Iching Hexagram");
inline constexpr std::string_view kAboutSphere = TAVRIN_TR_NOOP("Explorer", "About The Sphere");

// Paths (a reading's path lines, and what the other ten have too).
inline constexpr std::string_view kNumber = TAVRIN_TR_NOOP("Explorer", "Number");
inline constexpr std::string_view kName = TAVRIN_TR_NOOP("Explorer", "Name");
inline constexpr std::string_view kHebrewLetter = TAVRIN_TR_NOOP("Explorer", "Hebrew Letter");
inline constexpr std::string_view kSpheres = TAVRIN_TR_NOOP("Explorer", "Spheres");
inline constexpr std::string_view kLocation = TAVRIN_TR_NOOP("Explorer", "Location");
inline constexpr std::string_view kTrump = TAVRIN_TR_NOOP("Explorer", "Tarot Trump");
inline constexpr std::string_view kAttribution = TAVRIN_TR_NOOP("Explorer", "Attribution");
inline constexpr std::string_view kPlanet = TAVRIN_TR_NOOP("Explorer", "Corresponding Planet");
inline constexpr std::string_view kYetsiratic = TAVRIN_TR_NOOP("Explorer", "Yetsiratic Attribution");
inline constexpr std::string_view kElement = TAVRIN_TR_NOOP("Explorer", "Element");
inline constexpr std::string_view kHexagrams = TAVRIN_TR_NOOP("Explorer", "Iching Hexagrams");
inline constexpr std::string_view kAboutPath = TAVRIN_TR_NOOP("Explorer", "About The Path");

// Archangels.
inline constexpr std::string_view kMeaning = TAVRIN_TR_NOOP("Explorer", "Meaning Of The Name");
inline constexpr std::string_view kSphere = TAVRIN_TR_NOOP("Explorer", "Sphere");
inline constexpr std::string_view kAboutArchangel = TAVRIN_TR_NOOP("Explorer", "About The Archangel");

// Hexagrams (kNumber and kName too).
inline constexpr std::string_view kLowerTrigram = TAVRIN_TR_NOOP("Explorer", "Lower Trigram");
inline constexpr std::string_view kUpperTrigram = TAVRIN_TR_NOOP("Explorer", "Upper Trigram");
inline constexpr std::string_view kSphereCard = TAVRIN_TR_NOOP("Explorer", "Card Of The Sphere");
inline constexpr std::string_view kPathCard = TAVRIN_TR_NOOP("Explorer", "Card Of The Path");
inline constexpr std::string_view kCard = TAVRIN_TR_NOOP("Explorer", "More About Iching Hexagram");

inline constexpr std::array kAll = {
    kPosition, kColour,     kArchangel,  kLuckyDay,  kWood,      kMetal,        kPlanetaryRuler, kKeyword,
    kPaths,    kHexagram,   kAboutSphere, kNumber,   kName,      kHebrewLetter, kSpheres,        kLocation,
    kTrump,    kAttribution, kPlanet,    kYetsiratic, kElement,  kHexagrams,    kAboutPath,      kMeaning,
    kSphere,   kAboutArchangel, kLowerTrigram, kUpperTrigram, kSphereCard, kPathCard, kCard,
};

} // namespace tavrin::explore::caption
