// The explorer's search: folding a query, and the pages each query finds.
#include "reading/explore_pages.h"
#include "reading/search_folding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace tavrin::explore {

bool operator<(const PageRef& a, const PageRef& b)
{
    return std::pair(a.kind, a.key) < std::pair(b.kind, b.key);
}

namespace {

TEST(SearchFolding, LowersCaseDropsAccentsAndApostrophes)
{
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"Tipheréth", "tiphereth"},
        {"K'AN", "kan"},
        {"Da\u2019at", "daat"},
        {"Cho'^e'n", "choen"},
        {"MALKHÛTH TIPHERÉTH", "malkhuth tiphereth"},
        {"ÀÉÎÕÜÇÑÝ àéîõüçñý", "aeioucny aeioucny"},
        {"Æsir Straße Þorn", "aesir strasse thorn"},
        {"Łódź Čapek Őry", "lodz capek ory"},
        {"Tiphere\u0301th", "tiphereth"}, // the accent typed as a mark of its own
        {"Œuvre", "oeuvre"},
        {"3 × 4 ÷ 2", "3 × 4 ÷ 2"},
        {"\xff\xfe broken", "\xff\xfe broken"},
        {"\xc3", "\xc3"}, // cut off in the middle of a letter
        {"", ""},
    };
    for (const auto& [text, folded] : rows)
        EXPECT_EQ(FoldForSearch(text), folded) << text;
}

std::set<PageRef> found(std::string_view query)
{
    std::set<PageRef> pages;
    for (const PageKind kind : {PageKind::Sphere, PageKind::Path, PageKind::Archangel, PageKind::Hexagram}) {
        for (const PageRef& ref : PagesOf(kind)) {
            if (Matches(ref, query))
                pages.insert(ref);
        }
    }
    return pages;
}

std::string describe(const std::set<PageRef>& pages)
{
    std::string text;
    for (const PageRef& ref : pages)
        text += IndexEntry(ref).english() + "; ";
    return text;
}

constexpr PageRef sphere(int key)
{
    return {PageKind::Sphere, key};
}
constexpr PageRef path(int key)
{
    return {PageKind::Path, key};
}
constexpr PageRef archangel(int key)
{
    return {PageKind::Archangel, key};
}
constexpr PageRef hexagram(int key)
{
    return {PageKind::Hexagram, key};
}

struct SearchRow {
    std::string_view query;
    std::set<PageRef> pages;
};

TEST(Search, FindsThePagesAPersonMeans)
{
    const SearchRow rows[] = {
        // a number: the page of that number, exactly
        {"29", {path(29), hexagram(29)}},
        {"1", {sphere(0), hexagram(1)}},
        {"64", {hexagram(64)}},
        // an English word of a name, or its beginning
        {"creative", {hexagram(1)}},
        {"Marrying", {hexagram(54)}},
        {"hanged man", {path(23)}},
        // a letter's name, and the meaning the label gives it
        {"Aleph", {path(11)}},
        {"qoph", {path(29)}},
        {"window", {path(15)}},
        // a trump
        {"The Fool", {path(11)}},
        {"wheel", {path(21)}},
        // a sign
        {"Aries", {path(15)}},
        // a planet: spheres, double letters, zodiacal paths
        {"Mars", {sphere(4), path(15), path(24), path(27)}},
        {"venus", {sphere(6), path(14), path(16), path(22)}},
        // an element
        {"air", {path(11), path(17), path(19), path(20), path(22)}},
        // accents and apostrophes, either way round
        {"Tipheréth", {sphere(5)}},
        {"Malkhûth", {sphere(9)}},
        {"daat", {sphere(10)}},
        {"Da'at", {sphere(10)}},
        // an archangel, in either spelling
        {"micheal", {archangel(7)}},
        {"Michael", {archangel(7)}},
        {"metatron", {archangel(0)}},
        // words together narrow down
        {"29 K'an", {hexagram(29)}},
        {"Chi Chi", {hexagram(63)}},
        {"nothing of the sort", {}},
    };
    for (const SearchRow& row : rows)
        EXPECT_EQ(found(row.query), row.pages) << "\"" << row.query << "\" found " << describe(found(row.query));
}

// A trigram's name or image finds the fifteen hexagrams that hold it, below,
// above or both.
TEST(Search, ATrigramFindsItsFifteenHexagrams)
{
    for (const std::string_view query : {"K'AN", "Thunder", "lake", "Mountain", "ken"}) {
        const std::set<PageRef> pages = found(query);
        EXPECT_EQ(pages.size(), 15u) << query << ": " << describe(pages);
        for (const PageRef& ref : pages)
            EXPECT_EQ(ref.kind, PageKind::Hexagram) << query << ": " << IndexEntry(ref).english();
    }
    EXPECT_TRUE(found("k'an").contains(hexagram(63)));
    EXPECT_FALSE(found("k'an").contains(hexagram(1)));
}

TEST(Search, ABlankQueryMatchesEveryPageAndNoPageOutsideMatches)
{
    EXPECT_EQ(found("").size(), 107u);
    EXPECT_EQ(found("   ").size(), 107u);
    EXPECT_FALSE(Matches({PageKind::Hexagram, 65}, ""));
    EXPECT_FALSE(Matches({PageKind::Sphere, -1}, "keter"));
}

} // namespace
} // namespace tavrin::explore
