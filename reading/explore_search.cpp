// Matches(): the explorer's search, over texts folded once for all pages.
#include "reading/explore_pages.h"

#include "reading/archangels.h"
#include "reading/hexagram_lines.h"
#include "reading/hexagram_names.h"
#include "reading/search_folding.h"
#include "reading/tree_paths.h"
#include "reading/tree_spheres.h"
#include "reading/trigrams.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace tavrin::explore {
namespace {

// What a page answers to: its numbers, and its words folded for search,
// one value a line.
struct SearchEntry {
    std::vector<int> numbers;
    std::string words;
};

SearchEntry entryOf(std::vector<int> numbers, std::initializer_list<std::string_view> values)
{
    SearchEntry entry{std::move(numbers), {}};
    for (const std::string_view value : values) {
        if (!value.empty())
            entry.words += FoldForSearch(value) + '\n';
    }
    return entry;
}

// By name and planet; by position on the Tree.
SearchEntry sphereEntry(int index)
{
    const TreeSphere& sphere = *TreeSphereAt(index);
    const std::string_view planet = sphere.attributes ? sphere.attributes->planetaryRuler : std::string_view{};
    return entryOf(sphere.position ? std::vector{sphere.position} : std::vector<int>{}, {sphere.name, planet});
}

// By letter and its meaning, the reading's name of the path, trump, sign,
// planet and element.
SearchEntry pathEntry(int number)
{
    const TreePath& path = *TreePathNumbered(number);
    const PathAttributes* zodiacal = path.zodiacal;
    return entryOf({number}, {path.letterLabel, path.trump, path.attribution, zodiacal ? zodiacal->pathName : "",
                              zodiacal ? zodiacal->planet : "", zodiacal ? zodiacal->element : ""});
}

// By name, and by the name a reading gives it where that differs.
SearchEntry archangelEntry(int sphere)
{
    const SphereAttributes* shown = TreeSphereAt(sphere)->attributes;
    return entryOf({}, {ArchangelOf(sphere)->name, shown ? shown->archangel : ""});
}

// By number, name, and the name and image of its trigrams.
SearchEntry hexagramEntry(int number)
{
    const Trigram& lower = LowerTrigram(number);
    const Trigram& upper = UpperTrigram(number);
    return entryOf({number}, {HexagramName(number), lower.name, lower.image, upper.name, upper.image});
}

constexpr std::array<SearchEntry (*)(int key), 4> kEntries = {sphereEntry, pathEntry, archangelEntry,
                                                              hexagramEntry};

// The entries of one kind of page, from the one with key `first` on.
struct KindEntries {
    int first = 0;
    std::vector<SearchEntry> entries;
};

using SearchTable = std::array<KindEntries, kEntries.size()>;

SearchTable buildTable()
{
    SearchTable table;
    for (std::size_t kind = 0; kind < table.size(); ++kind) {
        const std::vector<PageRef> pages = PagesOf(static_cast<PageKind>(kind));
        table[kind].first = pages.front().key;
        for (const PageRef& ref : pages)
            table[kind].entries.push_back(kEntries[kind](ref.key));
    }
    return table;
}

const SearchEntry* entryFor(PageRef ref)
{
    static const SearchTable table = buildTable();
    if (!Exists(ref))
        return nullptr;
    const KindEntries& kind = table[static_cast<std::size_t>(ref.kind)];
    return &kind.entries[static_cast<std::size_t>(ref.key - kind.first)];
}

bool isNumber(std::string_view word)
{
    return std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
}

// A word of digits names a page's number exactly ("2" is not 12); any other
// word is found inside its words ("creat" finds "The Creative").
bool answers(const SearchEntry& entry, std::string_view word)
{
    if (isNumber(word) && word.size() <= 2)
        return std::ranges::find(entry.numbers, std::stoi(std::string(word))) != entry.numbers.end();
    return entry.words.find(word) != std::string::npos;
}

} // namespace

bool Matches(PageRef ref, std::string_view query)
{
    const SearchEntry* entry = entryFor(ref);
    if (!entry)
        return false;
    const std::string folded = FoldForSearch(query);
    // Every word of the query must be answered.
    std::size_t at = 0;
    while (at < folded.size()) {
        const std::size_t start = folded.find_first_not_of(" \t\r\n", at);
        if (start == std::string::npos)
            break;
        const std::size_t end = std::min(folded.find_first_of(" \t\r\n", start), folded.size());
        if (!answers(*entry, std::string_view(folded).substr(start, end - start)))
            return false;
        at = end;
    }
    return true;
}

} // namespace tavrin::explore
