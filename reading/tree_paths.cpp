/*
 * Assembles the 22 paths of the Tree once, from a fixed table of ten paths and from the path row
 * of each of the twelve sign readings. It sorts them by number and keeps them in a function-local
 * vector. Lookups by number, by sphere pair or by sign scan that vector and return pointers into
 * it, which stay valid for the program's life. A path's description comes from its reading row
 * when it has one, and otherwise from a content text chosen by its letter.
 */
#include "reading/tree_paths.h"

#include "reading/content_texts.h"
#include "reading/translatable.h"

#include <algorithm>
#include <array>

namespace tavrin {
namespace {

// The ten paths no sign owns: the three mother letters and the seven double
// letters, with the attribution of the same tradition as the sign table.
struct OtherPathRow {
    // The path's number, 11..32, from which letterOf finds the short letter name.
    int number;
    std::string_view letterLabel;
    // Positions of the two spheres joined, upper first, as TreePathBetween matches them.
    int upper, lower;
    std::string_view attribution;
    std::string_view trump;
};

constexpr std::array<OtherPathRow, 10> kOtherPaths = {{
    {11, TAVRIN_TR_NOOP("tavrin::Reading", "Aleph, which means ox"), 1, 2,
     TAVRIN_TR_NOOP("tavrin::Reading", "Air"), TAVRIN_TR_NOOP("tavrin::Reading", "The Fool")},
    {12, TAVRIN_TR_NOOP("tavrin::Reading", "Beth, which means house"), 1, 3,
     TAVRIN_TR_NOOP("tavrin::Reading", "Mercury"), TAVRIN_TR_NOOP("tavrin::Reading", "The Magician")},
    {13, TAVRIN_TR_NOOP("tavrin::Reading", "Gimel, which means camel"), 1, 6,
     TAVRIN_TR_NOOP("tavrin::Reading", "Moon"), TAVRIN_TR_NOOP("tavrin::Reading", "The High Priestess")},
    {14, TAVRIN_TR_NOOP("tavrin::Reading", "Daleth, which means door"), 2, 3,
     TAVRIN_TR_NOOP("tavrin::Reading", "Venus"), TAVRIN_TR_NOOP("tavrin::Reading", "The Empress")},
    {21, TAVRIN_TR_NOOP("tavrin::Reading", "Kaph, which means palm"), 4, 7,
     TAVRIN_TR_NOOP("tavrin::Reading", "Jupiter"), TAVRIN_TR_NOOP("tavrin::Reading", "Wheel of Fortune")},
    {23, TAVRIN_TR_NOOP("tavrin::Reading", "Mem, which means water"), 5, 8,
     TAVRIN_TR_NOOP("tavrin::Reading", "Water"), TAVRIN_TR_NOOP("tavrin::Reading", "The Hanged Man")},
    {27, TAVRIN_TR_NOOP("tavrin::Reading", "Peh, which means mouth"), 7, 8,
     TAVRIN_TR_NOOP("tavrin::Reading", "Mars"), TAVRIN_TR_NOOP("tavrin::Reading", "The Tower")},
    {30, TAVRIN_TR_NOOP("tavrin::Reading", "Resh, which means head"), 8, 9,
     TAVRIN_TR_NOOP("tavrin::Reading", "Sun"), TAVRIN_TR_NOOP("tavrin::Reading", "The Sun")},
    {31, TAVRIN_TR_NOOP("tavrin::Reading", "Shin, which means tooth"), 8, 10,
     TAVRIN_TR_NOOP("tavrin::Reading", "Fire"), TAVRIN_TR_NOOP("tavrin::Reading", "Judgement")},
    {32, TAVRIN_TR_NOOP("tavrin::Reading", "Tav, which means cross"), 9, 10,
     TAVRIN_TR_NOOP("tavrin::Reading", "Saturn"), TAVRIN_TR_NOOP("tavrin::Reading", "The World")},
}};

// The letters by path number from 11, as the index names the paths; each
// opens its path's letter label ("Heh, which means window").
constexpr std::array<std::string_view, 22> kLetters = {
    TAVRIN_TR_NOOP("tavrin::Reading", "Aleph"), TAVRIN_TR_NOOP("tavrin::Reading", "Beth"),
    TAVRIN_TR_NOOP("tavrin::Reading", "Gimel"), TAVRIN_TR_NOOP("tavrin::Reading", "Daleth"),
    TAVRIN_TR_NOOP("tavrin::Reading", "Heh"), TAVRIN_TR_NOOP("tavrin::Reading", "Vau"),
    TAVRIN_TR_NOOP("tavrin::Reading", "Zain"), TAVRIN_TR_NOOP("tavrin::Reading", "Cheth"),
    TAVRIN_TR_NOOP("tavrin::Reading", "Teth"), TAVRIN_TR_NOOP("tavrin::Reading", "Yod"),
    TAVRIN_TR_NOOP("tavrin::Reading", "Kaph"), TAVRIN_TR_NOOP("tavrin::Reading", "Lamed"),
    TAVRIN_TR_NOOP("tavrin::Reading", "Mem"), TAVRIN_TR_NOOP("tavrin::Reading", "Nun"),
    TAVRIN_TR_NOOP("tavrin::Reading", "Samekh"), TAVRIN_TR_NOOP("tavrin::Reading", "Ayin"),
    TAVRIN_TR_NOOP("tavrin::Reading", "Peh"), TAVRIN_TR_NOOP("tavrin::Reading", "Tzaddi"),
    TAVRIN_TR_NOOP("tavrin::Reading", "Qoph"), TAVRIN_TR_NOOP("tavrin::Reading", "Resh"),
    TAVRIN_TR_NOOP("tavrin::Reading", "Shin"), TAVRIN_TR_NOOP("tavrin::Reading", "Tav"),
};

// Precondition: number lies in 11..32, mapped onto the table by subtracting 11, so 11 gives Aleph
// at 0 and 32 gives Tav at 21.
std::string_view letterOf(int number)
{
    return kLetters[static_cast<std::size_t>(number - 11)];
}

std::vector<TreePath> buildPaths()
{
    std::vector<TreePath> paths;
    for (const OtherPathRow& row : kOtherPaths) {
        // The ten tabled paths have no reading row, so zodiacal is null and description() falls
        // back to a content text.
        paths.push_back({row.number, letterOf(row.number), row.letterLabel, row.upper, row.lower, row.trump,
                         row.attribution, nullptr});
    }
    // Each sign adds its reading's path. The reading's sphere one becomes upper and sphere two
    // lower, the letter label is the row's Hebrew letter and the attribution is the sign's name.
    for (const SunSign sign : kAllSigns) {
        const SignReading& reading = ReadingFor(sign);
        const PathAttributes& path = *reading.path;
        paths.push_back({path.number, letterOf(path.number), path.hebrewLetter, reading.sphereOne->position,
                         reading.sphereTwo->position, path.trump, SignName(sign), &path});
    }
    // The tabled numbers (11 to 14, 21, 23, 27, 30 to 32) leave gaps that the sign paths fill, so
    // the vector runs in number order only after this sort.
    std::ranges::sort(paths, {}, &TreePath::number);
    return paths;
}

} // namespace

std::string_view TreePath::description() const
{
    // Zodiacal paths read their own reading's text. The ten others look up a text under paths/
    // whose name TextFileName derives from the letter, for path 11 from Aleph.
    return zodiacal ? zodiacal->pathText() : ContentText("paths/" + TextFileName(letter));
}

const std::vector<TreePath>& TreePaths()
{
    // Built on the first call and shared afterwards; every pointer the lookups below return points
    // into this vector.
    static const std::vector<TreePath> paths = buildPaths();
    return paths;
}

const TreePath* TreePathNumbered(int number)
{
    const auto& paths = TreePaths();
    // Linear search over 22 entries; a number that was never built gives null.
    const auto it = std::ranges::find(paths, number, &TreePath::number);
    return it == paths.end() ? nullptr : &*it;
}

const TreePath* TreePathBetween(int upper, int lower)
{
    const auto& paths = TreePaths();
    // Both positions must match as stored: (1, 2) finds tabled path 11, while (2, 1) matches no
    // tabled entry.
    const auto it = std::ranges::find_if(paths, [=](const TreePath& p) { return p.upper == upper && p.lower == lower; });
    return it == paths.end() ? nullptr : &*it;
}

const TreePath& TreePathOf(SunSign sign)
{
    // Relies on buildPaths having added every reading's path, so the search for this reading's
    // number finds an entry to dereference.
    return *TreePathNumbered(ReadingFor(sign).path->number);
}

} // namespace tavrin
