// The explorer's pages as the engine builds them: every page of every kind,
// its links, its index entry, and the way in from the diagram.
#include "reading/explore_captions.h"
#include "reading/explore_pages.h"
#include "reading/hexagram_lines.h"
#include "reading/hexagram_names.h"
#include "reading/shown_pages.h"
#include "reading/tree_paths.h"
#include "reading/tree_spheres.h"
#include "reading/reference_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>

namespace tavrin::explore {

// gtest prints a value through a PrintTo overload it finds by argument-dependent lookup, so
// failures read "path 15" instead of raw bytes.
void PrintTo(const PageRef& ref, std::ostream* out)
{
    // Indexed by the kind's underlying value, so the order of these words must follow PageKind's.
    static constexpr const char* kKinds[] = {"sphere", "path", "archangel", "hexagram"};
    *out << kKinds[static_cast<int>(ref.kind)] << ' ' << ref.key;
}

void PrintTo(const Words& words, std::ostream* out)
{
    *out << '"' << words.english() << '"';
}

namespace {

namespace cap = caption;

// The order in which allPages joins the kinds.
constexpr PageKind kKinds[] = {PageKind::Sphere, PageKind::Path, PageKind::Archangel, PageKind::Hexagram};

// Every page of every kind: kinds in kKinds order, and within a kind the order PagesOf gives.
std::vector<PageRef> allPages()
{
    std::vector<PageRef> pages;
    for (const PageKind kind : kKinds) {
        const std::vector<PageRef> ofKind = PagesOf(kind);
        pages.insert(pages.end(), ofKind.begin(), ofKind.end());
    }
    return pages;
}

// Gives the first field with that caption, or nullptr when the page leaves the caption out; tests
// use nullptr to mean "not shown".
const PageField* fieldOf(const Page& page, std::string_view caption)
{
    const auto it = std::ranges::find(page.fields, caption, &PageField::caption);
    return it == page.fields.end() ? nullptr : &*it;
}

// A null field gives an empty vector, so an absent field compares equal to one with no links.
std::vector<PageRef> targetsOf(const PageField* field)
{
    std::vector<PageRef> targets;
    if (field) {
        for (const PageLink& link : field->links)
            targets.push_back(link.target);
    }
    return targets;
}

// Wraps one page ref in a vector so it can be compared with a field's link targets.
std::vector<PageRef> only(PageKind kind, int key)
{
    return {PageRef{kind, key}};
}

// Gives the body of the first text under that heading, or the empty string when the page has none.
// An absent text therefore equals an unwritten description.
std::string bodyOf(const Page& page, std::string_view heading)
{
    const auto it = std::ranges::find(page.texts, heading, &PageText::heading);
    return it == page.texts.end() ? std::string{} : it->body;
}

// Drops every '\r'. For example, "a\r\n\r\nb" becomes "a\n\nb", because page texts break lines
// with '\n' alone while CardText joins with "\r\n\r\n".
std::string withoutReturns(std::string_view text)
{
    std::string plain;
    std::ranges::copy_if(text, std::back_inserter(plain), [](char c) { return c != '\r'; });
    return plain;
}

// Each kind must have exactly its count of pages, sorted by key, with every returned ref existing.
TEST(ExplorePages, EachKindHasItsPagesInIndexOrder)
{
    const std::pair<PageKind, std::size_t> counts[] = {
        {PageKind::Sphere, 11}, {PageKind::Path, 22}, {PageKind::Archangel, 10}, {PageKind::Hexagram, 64}};
    for (const auto& [kind, count] : counts) {
        const std::vector<PageRef> pages = PagesOf(kind);
        ASSERT_EQ(pages.size(), count);
        EXPECT_TRUE(std::ranges::is_sorted(pages, {}, &PageRef::key));
        for (const PageRef& page : pages) {
            EXPECT_EQ(page.kind, kind);
            EXPECT_TRUE(Exists(page)) << ::testing::PrintToString(page);
        }
    }
    // Refs just past each kind's keys, plus a kind value outside the enum. None may exist, each
    // must have an empty index entry, and each must build an untitled page.
    for (const PageRef outside : {PageRef{PageKind::Sphere, 11}, PageRef{PageKind::Sphere, -1},
                                  PageRef{PageKind::Path, 10}, PageRef{PageKind::Path, 33},
                                  PageRef{PageKind::Archangel, 10}, PageRef{PageKind::Hexagram, 0},
                                  PageRef{PageKind::Hexagram, 65}, PageRef{static_cast<PageKind>(4), 1}}) {
        EXPECT_FALSE(Exists(outside)) << ::testing::PrintToString(outside);
        EXPECT_EQ(IndexEntry(outside), "");
        EXPECT_TRUE(BuildPage(outside).title.empty());
    }
}

// Every page has a title and its entry, no field or text without a value,
// and every link leads to a page that exists.
TEST(ExplorePages, EveryPageIsWholeAndEveryLinkResolves)
{
    for (const PageRef& ref : allPages()) {
        const Page page = BuildPage(ref);
        SCOPED_TRACE(::testing::PrintToString(ref) + " \"" + page.title.english() + "\"");
        EXPECT_EQ(page.ref, ref);
        EXPECT_FALSE(page.title.empty());
        EXPECT_FALSE(IndexEntry(ref).empty());
        // A page must show at least a field or a text.
        EXPECT_FALSE(page.fields.empty() && page.texts.empty());
        for (const PageField& field : page.fields) {
            // Every caption must come from caption::kAll, so a caption spelled inline instead of
            // taken from that list fails.
            EXPECT_NE(std::ranges::find(cap::kAll, field.caption), cap::kAll.end()) << field.caption;
            // A field is either plain text or links, never both and never neither.
            EXPECT_TRUE(field.value.empty() != field.links.empty()) << field.caption << ": a value or links";
            for (const PageLink& link : field.links) {
                EXPECT_FALSE(link.text.empty()) << field.caption;
                EXPECT_TRUE(Exists(link.target)) << field.caption << " -> " << ::testing::PrintToString(link.target);
                EXPECT_NE(link.target, ref) << field.caption << " leads to its own page";
            }
        }
        for (const PageText& text : page.texts) {
            EXPECT_NE(std::ranges::find(cap::kAll, text.heading), cap::kAll.end()) << text.heading;
            EXPECT_FALSE(text.body.empty()) << text.heading;
            // Page bodies use '\n' alone; the card text is compared only after withoutReturns.
            EXPECT_EQ(text.body.find('\r'), std::string::npos) << "lines break with '\\n' alone";
        }
    }
}

// Hexagram and path entries put the number before the name or letter; spheres and archangels are
// looked up by name alone.
TEST(ExplorePages, IndexEntriesReadAsAPersonLooksThemUp)
{
    const std::pair<PageRef, std::string_view> rows[] = {
        {{PageKind::Hexagram, 29}, "29 K'an The Abysmal (Water)"},
        {{PageKind::Hexagram, 3}, "3 Chun Sprouting"},
        {{PageKind::Path, 11}, "11 Aleph"},
        {{PageKind::Path, 15}, "15 Heh"},
        {{PageKind::Path, 32}, "32 Tav"},
        {{PageKind::Sphere, 0}, "Keter"},
        {{PageKind::Sphere, 10}, "Da'at"},
        {{PageKind::Archangel, 0}, "Metatron"},
        {{PageKind::Archangel, 7}, "Michael"},
    };
    for (const auto& [ref, entry] : rows)
        EXPECT_EQ(IndexEntry(ref), entry) << ::testing::PrintToString(ref);
}

// A sphere's page shows every attribute the reading shows for it, from the
// same table, and leaves out only what the table leaves empty.
TEST(ExplorePages, ASpherePageShowsTheReadingsAttributes)
{
    using Member = std::string_view SphereAttributes::*;
    // Pairs each caption with a pointer to the SphereAttributes string it must show; the loop
    // reads that string with sphere.*member.
    const std::pair<std::string_view, Member> attributes[] = {
        {cap::kPosition, &SphereAttributes::positionText}, {cap::kColour, &SphereAttributes::colour},
        {cap::kLuckyDay, &SphereAttributes::luckyDay},     {cap::kWood, &SphereAttributes::wood},
        {cap::kMetal, &SphereAttributes::metal},           {cap::kPlanetaryRuler, &SphereAttributes::planetaryRuler},
        {cap::kKeyword, &SphereAttributes::keywords},
    };
    for (const SphereAttributes& sphere : Spheres()) {
        // Sphere pages are keyed by diagram index, not by Tree position.
        const Page page = BuildPage({PageKind::Sphere, sphere.diagramIndex()});
        SCOPED_TRACE(std::string(sphere.name));
        EXPECT_EQ(page.title, sphere.name);
        for (const auto& [caption, member] : attributes) {
            const PageField* field = fieldOf(page, caption);
            // An empty attribute must leave the field out entirely; a non-empty one must appear
            // with the identical value.
            if ((sphere.*member).empty()) {
                EXPECT_EQ(field, nullptr) << caption << " shown empty";
            } else {
                ASSERT_NE(field, nullptr) << caption;
                EXPECT_EQ(field->value, sphere.*member) << caption;
            }
        }
        // A sphere's archangel page shares the sphere's diagram index.
        EXPECT_EQ(targetsOf(fieldOf(page, cap::kArchangel)),
                  only(PageKind::Archangel, sphere.diagramIndex()));
        EXPECT_EQ(targetsOf(fieldOf(page, cap::kHexagram)), only(PageKind::Hexagram, sphere.hexagram));
        EXPECT_EQ(bodyOf(page, cap::kAboutSphere), sphere.sphereText());
    }
    // Keter and Da'at: what there is.
    const Page keter = BuildPage({PageKind::Sphere, 0});
    // Keter (index 0) shows its position and links to archangel 0, but has no hexagram field.
    // Da'at (index 10) has neither an archangel nor paths, yet it has its text.
    EXPECT_EQ(fieldOf(keter, cap::kPosition)->value, "1st");
    EXPECT_EQ(targetsOf(fieldOf(keter, cap::kArchangel)), only(PageKind::Archangel, 0));
    EXPECT_EQ(fieldOf(keter, cap::kHexagram), nullptr);
    const Page daat = BuildPage({PageKind::Sphere, 10});
    EXPECT_EQ(daat.title, "Da'at");
    EXPECT_EQ(fieldOf(daat, cap::kArchangel), nullptr);
    EXPECT_EQ(fieldOf(daat, cap::kPaths), nullptr) << "no line of the diagram touches Da'at";
    EXPECT_FALSE(bodyOf(daat, cap::kAboutSphere).empty());
}

// A sphere lists a path exactly when the path lists the sphere, and an
// archangel and its sphere name each other.
TEST(ExplorePages, SpheresPathsAndArchangelsLinkBothWays)
{
    // Compares counts rather than membership, so a duplicate on one side also fails. For example,
    // a sphere listing a path twice while the path lists the sphere once gives 2 against 1.
    for (const PageRef& sphere : PagesOf(PageKind::Sphere)) {
        const std::vector<PageRef> paths = targetsOf(fieldOf(BuildPage(sphere), cap::kPaths));
        for (const PageRef& path : PagesOf(PageKind::Path)) {
            const std::vector<PageRef> spheres = targetsOf(fieldOf(BuildPage(path), cap::kSpheres));
            EXPECT_EQ(std::ranges::count(paths, path), std::ranges::count(spheres, sphere))
                << ::testing::PrintToString(sphere) << " and " << ::testing::PrintToString(path);
        }
    }
    // An archangel's key is its sphere's key, and each must link to the other alone.
    for (const PageRef& archangel : PagesOf(PageKind::Archangel)) {
        const PageRef sphere{PageKind::Sphere, archangel.key};
        EXPECT_EQ(targetsOf(fieldOf(BuildPage(archangel), cap::kSphere)), std::vector<PageRef>{sphere});
        EXPECT_EQ(targetsOf(fieldOf(BuildPage(sphere), cap::kArchangel)), std::vector<PageRef>{archangel});
    }
}

TEST(ExplorePages, APathPageShowsItsLetterSpheresTrumpAndAttribution)
{
    for (const TreePath& path : TreePaths()) {
        const Page page = BuildPage({PageKind::Path, path.number});
        SCOPED_TRACE(page.title.english());
        EXPECT_EQ(fieldOf(page, cap::kNumber)->value, std::to_string(path.number));
        EXPECT_EQ(fieldOf(page, cap::kHebrewLetter)->value, path.letterLabel);
        // The label starts with the letter and a comma, as in "Heh, which means window".
        EXPECT_TRUE(path.letterLabel.starts_with(std::string(path.letter) + ",")) << "the index names the letter";
        EXPECT_EQ(fieldOf(page, cap::kTrump)->value, path.trump);
        EXPECT_EQ(fieldOf(page, cap::kAttribution)->value, path.attribution);
        // The spheres field lists the upper sphere, then the lower one, by index;
        // TreeSphereAtPosition turns a Tree position into that index.
        EXPECT_EQ(targetsOf(fieldOf(page, cap::kSpheres)),
                  (std::vector<PageRef>{{PageKind::Sphere, TreeSphereAtPosition(path.upper)->index},
                                        {PageKind::Sphere, TreeSphereAtPosition(path.lower)->index}}));
        // An unwritten description is empty, and so is an absent text, so the two still compare
        // equal.
        EXPECT_EQ(bodyOf(page, cap::kAboutPath), path.description()) << "left out while not written";
    }
}

// A zodiacal path's page shows exactly the values and text a reading shows.
TEST(ExplorePages, AZodiacalPathPageShowsWhatTheReadingShows)
{
    using Member = std::string_view PathAttributes::*;
    // The fields a zodiacal path shows, each tied to the PathAttributes member whose value must
    // appear unchanged.
    const std::pair<std::string_view, Member> lines[] = {
        {cap::kName, &PathAttributes::pathName},     {cap::kHebrewLetter, &PathAttributes::hebrewLetter},
        {cap::kLocation, &PathAttributes::location}, {cap::kPlanet, &PathAttributes::planet},
        {cap::kYetsiratic, &PathAttributes::yetsiraticAttribution},
        {cap::kColour, &PathAttributes::colour},     {cap::kElement, &PathAttributes::element},
        {cap::kTrump, &PathAttributes::trump},
    };
    for (const SunSign sign : kAllSigns) {
        const SignReading& reading = ReadingFor(sign);
        const Page page = BuildPage({PageKind::Path, reading.path->number});
        SCOPED_TRACE(std::string(SignName(sign)));
        for (const auto& [caption, member] : lines) {
            const PageField* field = fieldOf(page, caption);
            ASSERT_NE(field, nullptr) << caption;
            EXPECT_EQ(field->value, (*reading.path).*member) << caption;
        }
        std::vector<PageRef> cards;
        for (const NamedCard& card : reading.pathCards)
            cards.push_back({PageKind::Hexagram, card.number});
        // The hexagrams field must link the reading's path cards in the reading's own order.
        EXPECT_EQ(targetsOf(fieldOf(page, cap::kHexagrams)), cards);
        EXPECT_EQ(bodyOf(page, cap::kAboutPath), reading.path->pathText());
    }
}

// Covers all 64 hexagrams. A number with no written card file must show no card text.
TEST(ExplorePages, AHexagramPageShowsItsPictureTrigramsCardAndWhereItAppears)
{
    for (int number = 1; number <= kHexagramCount; ++number) {
        const Page page = BuildPage({PageKind::Hexagram, number});
        SCOPED_TRACE(page.title.english());
        EXPECT_EQ(page.hexagramPicture, number);
        EXPECT_EQ(fieldOf(page, cap::kName)->value, HexagramName(number));
        EXPECT_NE(fieldOf(page, cap::kLowerTrigram), nullptr);
        EXPECT_NE(fieldOf(page, cap::kUpperTrigram), nullptr);
        const std::optional<HexagramCard> card = WrittenCard(number);
        EXPECT_EQ(bodyOf(page, cap::kCard), card ? withoutReturns(CardText(*card)) : "");
    }
    // The lower trigram must read Li and the upper K'an, so the two fields are not swapped.
    const Page water = BuildPage({PageKind::Hexagram, 63});
    EXPECT_EQ(fieldOf(water, cap::kLowerTrigram)->value, "Li (Fire)");
    EXPECT_EQ(fieldOf(water, cap::kUpperTrigram)->value, "K'an (Water)");

    const Page truth = BuildPage({PageKind::Hexagram, 61});
    // The link text is the sphere's name followed by its signs in the listed order; the path link
    // is the number, letter and sign. This matches AppearancesOf(61): sphere 5 for seven signs and
    // path 29 for Pisces.
    const PageField* sphere = fieldOf(truth, cap::kSphereCard);
    ASSERT_NE(sphere, nullptr);
    ASSERT_EQ(sphere->links.size(), 1u);
    EXPECT_EQ(sphere->links[0].target, (PageRef{PageKind::Sphere, 5}));
    EXPECT_EQ(sphere->links[0].text, "Tiphereth (Aries, Gemini, Virgo, Libra, Scorpio, Sagittarius, Capricorn)");
    const PageField* path = fieldOf(truth, cap::kPathCard);
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->links.size(), 1u);
    EXPECT_EQ(path->links[0].target, (PageRef{PageKind::Path, 29}));
    EXPECT_EQ(path->links[0].text, "29 Qoph (Pisces)");

    // Hexagram 3 has no appearances, so the page omits both fields instead of showing them empty.
    const Page sprouting = BuildPage({PageKind::Hexagram, 3});
    EXPECT_EQ(fieldOf(sprouting, cap::kSphereCard), nullptr) << "no reading shows it";
    EXPECT_EQ(fieldOf(sprouting, cap::kPathCard), nullptr);
}

TEST(ExplorePages, AnArchangelPageShowsTheMeaningOfTheName)
{
    const Page gabriel = BuildPage({PageKind::Archangel, 8});
    EXPECT_EQ(gabriel.title, "Gabriel");
    EXPECT_EQ(fieldOf(gabriel, cap::kMeaning)->value, "God is my strength");
    // The page must show the same angel text a reading shows, here through Sagittarius's second
    // sphere.
    EXPECT_EQ(bodyOf(gabriel, cap::kAboutArchangel), ReadingFor(SunSign::Sagittarius).sphereTwo->angelText());
    const Page metatron = BuildPage({PageKind::Archangel, 0});
    EXPECT_EQ(metatron.title, "Metatron");
    // Metatron's text comes from ReferenceTexts::archangel(0), which no reading shows.
    EXPECT_EQ(bodyOf(metatron, cap::kAboutArchangel), ReferenceTexts::Get().archangel(0)) << "left out while not written";
}

// Every line the diagram draws joins two positions; each is a path's page.
TEST(ExplorePages, PathBetweenFindsThePathOfEveryPairOnly)
{
    // Runs over both orders of every pair of positions 1 to 10, including equal positions.
    // PathBetween must answer exactly where TreePathBetween finds a path.
    int found = 0;
    for (int upper = 1; upper <= 10; ++upper) {
        for (int lower = 1; lower <= 10; ++lower) {
            const std::optional<PageRef> page = PathBetween(upper, lower);
            const TreePath* path = TreePathBetween(upper, lower);
            ASSERT_EQ(page.has_value(), path != nullptr) << upper << "-" << lower;
            if (page) {
                EXPECT_EQ(*page, (PageRef{PageKind::Path, path->number}));
                ++found;
            }
        }
    }
    // 22 over ordered pairs: were every path found in both orders, the total would be 44.
    EXPECT_EQ(found, 22);
    // Positions 1 and 2 give path 11 (Aleph), 2 and 6 give 15 (Heh), and 9 and 10 give 32 (Tav).
    EXPECT_EQ(PathBetween(1, 2), (PageRef{PageKind::Path, 11}));
    EXPECT_EQ(PathBetween(2, 6), (PageRef{PageKind::Path, 15}));
    EXPECT_EQ(PathBetween(9, 10), (PageRef{PageKind::Path, 32}));
}

// What a reading writes into its labels leads to the page of that thing, in
// whatever spelling the reading's slot uses.
TEST(ShownPages, EveryNameAReadingWritesLeadsToItsPage)
{
    // PageShownAs maps a name, as a reading writes it in a slot, to the page of that thing.
    for (const SunSign sign : kAllSigns) {
        const SignReading& reading = ReadingFor(sign);
        SCOPED_TRACE(std::string(SignName(sign)));
        for (const SphereAttributes* sphere : {reading.sphereOne, reading.sphereTwo}) {
            EXPECT_EQ(PageShownAs(PageKind::Sphere, sphere->name), (PageRef{PageKind::Sphere, sphere->diagramIndex()}));
            EXPECT_EQ(PageShownAs(PageKind::Archangel, sphere->archangel),
                      (PageRef{PageKind::Archangel, sphere->diagramIndex()}));
        }
        EXPECT_EQ(PageShownAs(PageKind::Path, reading.path->pathName), (PageRef{PageKind::Path, reading.path->number}));
        for (const NamedCard& card : reading.pathCards)
            EXPECT_EQ(PageShownAs(PageKind::Hexagram, card.name), (PageRef{PageKind::Hexagram, card.number}));
        EXPECT_EQ(PageShownAs(PageKind::Hexagram, reading.sphereOneCardName),
                  (PageRef{PageKind::Hexagram, reading.sphereOne->hexagram}));
        EXPECT_EQ(PageShownAs(PageKind::Hexagram, reading.sphereTwoCardName),
                  (PageRef{PageKind::Hexagram, reading.sphereTwo->hexagram}));
    }
    // A shorter form of hexagram 52's name, and the spelling "Micheal", still reach their pages
    // (52 and Michael's 7).
    EXPECT_EQ(PageShownAs(PageKind::Hexagram, "Keeping Still"), (PageRef{PageKind::Hexagram, 52}));
    EXPECT_EQ(PageShownAs(PageKind::Archangel, "Micheal"), (PageRef{PageKind::Archangel, 7}));
    // An empty name matches no page.
    EXPECT_EQ(PageShownAs(PageKind::Sphere, ""), std::nullopt);
    // A name is looked up only within the kind asked for, so a name of another kind gives nullopt.
    EXPECT_EQ(PageShownAs(PageKind::Sphere, "Raziel"), std::nullopt) << "a name of another kind";
}

} // namespace
} // namespace tavrin::explore
