#include "reading/tree_paths.h"

#include "reading/content_texts.h"

#include <algorithm>
#include <array>

namespace tavrin {
namespace {

// The ten paths no sign owns: the three mother letters and the seven double
// letters, with the attribution of the same tradition as the sign table.
struct OtherPathRow {
    int number;
    std::string_view letterLabel;
    int upper, lower;
    std::string_view attribution;
    std::string_view trump;
};

constexpr std::array<OtherPathRow, 10> kOtherPaths = {{
    {11, "Aleph, which means ox", 1, 2, "Air", "The Fool"},
    {12, "Beth, which means house", 1, 3, "Mercury", "The Magician"},
    {13, "Gimel, which means camel", 1, 6, "Moon", "The High Priestess"},
    {14, "Daleth, which means door", 2, 3, "Venus", "The Empress"},
    {21, "Kaph, which means palm", 4, 7, "Jupiter", "Wheel of Fortune"},
    {23, "Mem, which means water", 5, 8, "Water", "The Hanged Man"},
    {27, "Peh, which means mouth", 7, 8, "Mars", "The Tower"},
    {30, "Resh, which means head", 8, 9, "Sun", "The Sun"},
    {31, "Shin, which means tooth", 8, 10, "Fire", "Judgement"},
    {32, "Tav, which means cross", 9, 10, "Saturn", "The World"},
}};

// "Heh, which means window" names its letter before the comma.
std::string_view letterOf(std::string_view label)
{
    return label.substr(0, label.find(','));
}

std::vector<TreePath> buildPaths()
{
    std::vector<TreePath> paths;
    for (const OtherPathRow& row : kOtherPaths) {
        paths.push_back({row.number, letterOf(row.letterLabel), row.letterLabel, row.upper, row.lower, row.trump,
                         row.attribution, nullptr});
    }
    for (const SunSign sign : kAllSigns) {
        const SignReading& reading = ReadingFor(sign);
        const PathAttributes& path = *reading.path;
        paths.push_back({path.number, letterOf(path.hebrewLetter), path.hebrewLetter, reading.sphereOne->position,
                         reading.sphereTwo->position, path.trump, SignName(sign), &path});
    }
    std::ranges::sort(paths, {}, &TreePath::number);
    return paths;
}

} // namespace

std::string_view TreePath::description() const
{
    return zodiacal ? zodiacal->pathText() : ContentText("paths/" + TextFileName(letter));
}

const std::vector<TreePath>& TreePaths()
{
    static const std::vector<TreePath> paths = buildPaths();
    return paths;
}

const TreePath* TreePathNumbered(int number)
{
    const auto& paths = TreePaths();
    const auto it = std::ranges::find(paths, number, &TreePath::number);
    return it == paths.end() ? nullptr : &*it;
}

const TreePath* TreePathBetween(int upper, int lower)
{
    const auto& paths = TreePaths();
    const auto it = std::ranges::find_if(paths, [=](const TreePath& p) { return p.upper == upper && p.lower == lower; });
    return it == paths.end() ? nullptr : &*it;
}

const TreePath& TreePathOf(SunSign sign)
{
    return *TreePathNumbered(ReadingFor(sign).path->number);
}

} // namespace tavrin
