#pragma once

#include "reading/sign_reading.h"
#include "reading/sun_sign.h"
#include "reading/translatable.h"
#include "reading/tree_paths.h"

#include <QColor>
#include <QCoreApplication>
#include <QLine>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

// The Tree of Life as the result window draws it: every place in twips inside
// the diagram panel (Frame2), every line width in screen pixels. The widgets
// of the window and the reading on paper both draw from these tables. Names
// and captions are marked for translation in the reading's context
// (reading/translatable.h) and translated where they are drawn.
namespace tavrin::tree {

inline constexpr QSize kPanelSize{5295, 7455};
inline constexpr int kSphereCount = 11;
inline constexpr int kDaat = 10;
inline constexpr int kSphereWidth = 735;
inline constexpr int kSphereHeight = 615;
inline constexpr int kPathWidth = 6;
inline constexpr int kPointerWidth = 2;
inline constexpr int kTrumpHeight = 195;

inline const QColor kUnmarked{64, 64, 64};
inline const QColor kDaatOutline{0, 255, 255};
inline const QColor kPointerColour{139, 193, 119};

// A sphere by its index (0 Keter .. 9 Malkhuth, 10 Daat): its hover label,
// whose caption's blanks place the number above the name, and its circle.
struct SphereRow {
    const char* name;
    const char* caption;
    int labelLeft, labelTop, labelWidth;
    int circleLeft, circleTop;

    QRect circle() const { return {circleLeft, circleTop, kSphereWidth, kSphereHeight}; }
    QRect label() const { return {labelLeft, labelTop, labelWidth, kSphereHeight}; }
};

inline constexpr std::array<SphereRow, kSphereCount> kSpheres = {{
    {QT_TRANSLATE_NOOP("tavrin::Reading", "Keter"), QT_TRANSLATE_NOOP("tavrin::Reading", "   1   Keter"),
     1560, 120, 735, 1560, 120},
    {QT_TRANSLATE_NOOP("tavrin::Reading", "Chokmah"), QT_TRANSLATE_NOOP("tavrin::Reading", " 2 Chokmah"),
     2640, 1080, 975, 2760, 1080},
    {QT_TRANSLATE_NOOP("tavrin::Reading", "Binah"), QT_TRANSLATE_NOOP("tavrin::Reading", "     3     Binah"),
     360, 1080, 735, 360, 1080},
    {QT_TRANSLATE_NOOP("tavrin::Reading", "Chesed"), QT_TRANSLATE_NOOP("tavrin::Reading", " 4 Chesed"),
     2760, 2520, 735, 2760, 2520},
    {QT_TRANSLATE_NOOP("tavrin::Reading", "Gevurah"), QT_TRANSLATE_NOOP("tavrin::Reading", "5 Gevurah"),
     240, 2520, 855, 360, 2520},
    {QT_TRANSLATE_NOOP("tavrin::Reading", "Tiphereth"), QT_TRANSLATE_NOOP("tavrin::Reading", "6 Tiphereth"),
     1440, 3600, 975, 1560, 3600},
    {QT_TRANSLATE_NOOP("tavrin::Reading", "Netzach"), QT_TRANSLATE_NOOP("tavrin::Reading", " 7 Netzach"),
     2640, 4560, 975, 2760, 4560},
    {QT_TRANSLATE_NOOP("tavrin::Reading", "Hod"), QT_TRANSLATE_NOOP("tavrin::Reading", "    8    Hod"),
     360, 4560, 735, 360, 4560},
    {QT_TRANSLATE_NOOP("tavrin::Reading", "Yesod"), QT_TRANSLATE_NOOP("tavrin::Reading", " 9  Yesod"),
     1560, 5520, 735, 1560, 5520},
    {QT_TRANSLATE_NOOP("tavrin::Reading", "Malkhuth"), QT_TRANSLATE_NOOP("tavrin::Reading", " 10 Malkhuth"),
     1440, 6600, 945, 1560, 6600},
    {QT_TRANSLATE_NOOP("tavrin::Reading", "Daat"), QT_TRANSLATE_NOOP("tavrin::Reading", "         Daat"),
     1560, 1560, 735, 1560, 1560},
}};

// A path's line, by the path's number; the engine knows which two spheres it
// joins.
struct PathRow {
    int number;
    QLine line;

    // The positions (from 1) of the two spheres it joins, upper first.
    int upper() const { return TreePathNumbered(number)->upper; }
    int lower() const { return TreePathNumbered(number)->lower; }
};

inline constexpr std::array<PathRow, 22> kPaths = {{
    {11, {2160, 600, 3000, 1080}},
    {12, {1800, 480, 720, 1200}},
    {13, {1920, 720, 1920, 3600}},
    {14, {960, 1440, 2760, 1440}},
    {16, {3240, 1680, 3240, 2640}},
    {15, {3000, 1560, 1920, 3840}},
    {18, {600, 1560, 600, 2640}},
    {17, {840, 1560, 1800, 3600}},
    {19, {960, 2760, 2760, 2760}},
    {20, {2880, 2880, 2040, 3720}},
    {21, {3240, 3120, 3240, 4680}},
    {22, {960, 2880, 1800, 3720}},
    {23, {600, 3000, 600, 4680}},
    {24, {2160, 4080, 2880, 4800}},
    {26, {1680, 4080, 960, 4800}},
    {25, {1920, 4200, 1920, 5520}},
    {27, {1080, 4800, 2880, 4800}},
    {28, {2880, 5040, 2160, 5640}},
    {30, {960, 5040, 1680, 5760}},
    {29, {3120, 5040, 2160, 6720}},
    {31, {720, 5040, 1680, 6720}},
    {32, {1920, 6120, 1920, 6600}},
}};

// The name label of a zodiacal path and the pointer line that joins it to
// its path (by number).
struct PathNameRow {
    const char* name;
    const char* caption; // UTF-8
    int path;
    int left, top;
    const char* pointerName;
    QLine pointer;
};

inline constexpr std::array<PathNameRow, 12> kPathNames = {{
    {"lblPathOfZain", QT_TRANSLATE_NOOP("tavrin::Reading", "Path of Zain"), 17, 2880, 360, "lnPointerZain",
     {1080, 2040, 2760, 600}},
    {"lblPathOfHe", QT_TRANSLATE_NOOP("tavrin::Reading", "Path of H\u00e9"), 15, 3720, 1680, "lnPointerHe",
     {2880, 1800, 3600, 1800}},
    {"lblPathOfCheth", QT_TRANSLATE_NOOP("tavrin::Reading", "Path of Cheth"), 18, 3720, 2160, "lnPointerCheth",
     {600, 2280, 3600, 2280}},
    {"lblPathOfVau", QT_TRANSLATE_NOOP("tavrin::Reading", "Path of Vau"), 16, 3720, 2400, "lnPointerVau",
     {3240, 2520, 3600, 2520}},
    {"lblPathOfYod", QT_TRANSLATE_NOOP("tavrin::Reading", "Path of Yod"), 20, 3720, 3240, "lnPointerYod",
     {2400, 3360, 3600, 3360}},
    {"lblPathOfLamed", QT_TRANSLATE_NOOP("tavrin::Reading", "Path of Lamed"), 22, 3720, 3480, "lnPointerLamed",
     {1680, 3600, 3600, 3600}},
    {"lblPathOfTeth", QT_TRANSLATE_NOOP("tavrin::Reading", "Path of Teth"), 19, 3720, 3720, "lnPointerTeth",
     {1560, 2760, 3600, 3840}},
    {"lblPathOfAyin", QT_TRANSLATE_NOOP("tavrin::Reading", "Path of Ayin"), 26, 3720, 4080, "lnPointerAyin",
     {1560, 4200, 3600, 4200}},
    {"lblPathOfNun", QT_TRANSLATE_NOOP("tavrin::Reading", "Path of Nun"), 24, 3720, 4440, "lnPointerNun",
     {2640, 4560, 3600, 4560}},
    {"lblPathOfSamekh", QT_TRANSLATE_NOOP("tavrin::Reading", "Path of Samekh"), 25, 3720, 5160, "lnPointerSamekh",
     {1920, 5280, 3600, 5280}},
    {"lblPathOfTzaddi", QT_TRANSLATE_NOOP("tavrin::Reading", "Path of Tzaddi"), 28, 3720, 5400, "lnPointerTzaddi",
     {2280, 5520, 3600, 5520}},
    {"lblPathOfQoph", QT_TRANSLATE_NOOP("tavrin::Reading", "Path of Qoph"), 29, 3720, 6000, "lnPointerQoph",
     {2520, 6120, 3600, 6120}},
}};

// Where the tarot trump of each sign's path is written, in zodiac order.
struct TrumpRow {
    int left, top;
};

inline constexpr std::array<TrumpRow, 12> kTrumps = {{
    {2040, 2280}, {2880, 1920}, {720, 2280},  {0, 2040},    {1800, 2640}, {2280, 3120},
    {960, 3120},  {2160, 4320}, {1320, 5040}, {840, 4320},  {2040, 5280}, {2040, 6240},
}};

inline const TrumpRow& TrumpOf(SunSign sign)
{
    return kTrumps[static_cast<std::size_t>(sign)];
}

// The trump's caption, as the engine names it, in the reader's language.
inline QString TrumpCaption(SunSign sign)
{
    // The engine's table holds the marked literal itself, ended by its nul.
    return QCoreApplication::translate(kReadingContext, ReadingFor(sign).path->trump.data());
}

// The path joining the spheres at positions `upper` and `lower`; none when
// no path joins them.
inline const PathRow* PathBetween(int upper, int lower)
{
    for (const PathRow& row : kPaths) {
        if (row.upper() == upper && row.lower() == lower)
            return &row;
    }
    return nullptr;
}

} // namespace tavrin::tree
