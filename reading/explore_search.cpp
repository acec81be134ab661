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

constexpr std::string_view kBlanks = " \t\r\n";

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

// No page's number has more than two digits.
bool hasNumber(const SearchEntry& entry, std::string_view digits)
{
    return digits.size() <= 2 && std::ranges::find(entry.numbers, std::stoi(std::string(digits))) != entry.numbers.end();
}

bool isWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
}

// Whether `phrase` begins a word somewhere in the entry's words: "creat"
// finds "The Creative", "chi chi" finds "Chi Chi After Completion" but not
// "Ching" or "Wei Chi Before Completion".
bool beginsAWord(const SearchEntry& entry, std::string_view phrase)
{
    const std::string& words = entry.words;
    for (std::size_t at = words.find(phrase); at != std::string::npos; at = words.find(phrase, at + 1)) {
        if (at == 0 || !isWordCharacter(words[at - 1]))
            return true;
    }
    return false;
}

} // namespace

// A number in the query names the page's number exactly ("2" is not 12); the
// rest of the query, its words joined by single spaces, must begin a word of
// one of the page's values.
bool Matches(PageRef ref, std::string_view query)
{
    const SearchEntry* entry = entryFor(ref);
    if (!entry)
        return false;
    const std::string folded = FoldForSearch(query);
    std::string phrase;
    for (std::size_t at = folded.find_first_not_of(kBlanks); at != std::string::npos;
         at = folded.find_first_not_of(kBlanks, at)) {
        const std::size_t end = std::min(folded.find_first_of(kBlanks, at), folded.size());
        const std::string_view word = std::string_view(folded).substr(at, end - at);
        at = end;
        if (isNumber(word)) {
            if (!hasNumber(*entry, word))
                return false;
        } else {
            phrase += (phrase.empty() ? "" : " ") + std::string(word);
        }
    }
    return phrase.empty() || beginsAWord(*entry, phrase);
}

} // namespace tavrin::explore
