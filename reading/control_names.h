#pragma once

#include "reading/sun_sign.h"

#include <string>
#include <string_view>

// The names of the result window's controls that a reading writes into. The
// settings of a reading and the builders of the window both take them from
// here, so each is spelled once.
namespace tavrin::control {

// One sphere block of the first tab.
struct SphereBlock {
    std::string_view cardName;
    std::string_view cardText;
    std::string_view cardPicture;
    std::string_view cardImageList;
    std::string_view head;
    std::string_view sphereDescription;
    std::string_view angelDescription;
    // The attribute grid, in the order a reading fills it.
    std::string_view sign;
    std::string_view position;
    std::string_view planetaryRuler;
    std::string_view archangel;
    std::string_view luckyDay;
    std::string_view colour;
    std::string_view wood;
    std::string_view keyword;
    std::string_view metal;
};

inline constexpr SphereBlock kSphereOne = {
    "lbSephirothSOneCardName", "txtOneSephriothCardDesc", "PicOneSephirothsCard", "IMGSephirothsOneCard",
    "lblOneSphereHead", "txtOneSphereDesc", "txtOneAngelDesc",
    "lblOneSphereSign", "lblOnePositionInTreeOfLife", "lblOnePlanetaryRuler", "lblOneArchangel",
    "lblOneLuckyDay", "lblOneColor", "lblOneWood", "lblOneKeyword", "lblOneMetal",
};

inline constexpr SphereBlock kSphereTwo = {
    "lbSephirothSTwoCardName", "txtTwoSephriothCardDesc", "PicTwoSephirothsCard", "IMGSephirothsTwoCard",
    "lblTwoSphereHead", "txtTwoSphereDesc", "txtTwoAngelDesc",
    "lblTwoSphereSign", "lblTwoPositionInTreeOfLife", "lblTwoPlanetaryRuler", "lblTwoArchangel",
    "lblTwoLuckyDay", "lblTwoColor", "lblTwoWood", "lblTwoKeyword", "lblTwoMetal",
};

// One card column of the second tab.
struct CardColumn {
    std::string_view name;
    std::string_view picture;
    std::string_view caption; // "More About Iching Hexagram"
    std::string_view text;
};

inline constexpr CardColumn kFirstPathCard = {"lblPathsCardNameOne", "picPathsCardOne",
                                              "lblCaptionMoreAboutIchingHexagram", "txtAboutYourPathsCardsOne"};
inline constexpr CardColumn kSecondPathCard = {"lblPathsCardNameTwo", "picPathsCardTwo", "lblMoreAboutCaption",
                                               "txtAboutYourPathsCardsTwo"};
inline constexpr std::string_view kPathCardImageList = "IMGPathsCard";

// The second tab's path heading, description and attribute lines.
inline constexpr std::string_view kPathName = "lblPathName";
inline constexpr std::string_view kPathDescription = "txtPathDecs";
inline constexpr std::string_view kHebrewLetter = "lblHebrewLetter";
inline constexpr std::string_view kLocation = "lblLocation";
inline constexpr std::string_view kCorrespondingPlanet = "lblCorrespondingPlanet";
inline constexpr std::string_view kYetsiraticAttribution = "lblYetsiraticAttribution";
inline constexpr std::string_view kPathColour = "lblColor";
inline constexpr std::string_view kElement = "lblElement";

// The third tab.
inline constexpr std::string_view kSunSignName = "lblSunSignName";
inline constexpr std::string_view kSunSignDescription = "lblSunSignDesc";
inline constexpr std::string_view kLiesPathName = "lblLiesPathName";
inline constexpr std::string_view kSphereName = "lblSphereName";
inline constexpr std::string_view kSphereDescription = "lblSphereDesc";

// The diagram: the circles are one control array, indexed by sphere; a path
// line is named after the positions (from 1) of the two spheres it joins,
// upper first; each sign's trump label after the sign.
inline constexpr std::string_view kCircle = "ShpCircle";

inline std::string PathLineName(int upperPosition, int lowerPosition)
{
    return "ln" + std::to_string(upperPosition) + std::to_string(lowerPosition);
}

inline std::string TrumpLabelName(SunSign sign)
{
    return "lbl" + std::string(SignName(sign));
}

} // namespace tavrin::control
