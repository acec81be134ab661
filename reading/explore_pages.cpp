/*
 * Builds every explorer page and its index entry from the engine's sphere, path, archangel and
 * hexagram tables. The kKinds table gives each PageKind a key range, a page builder and an entry
 * builder, and PagesOf, Exists, BuildPage and IndexEntry all look a kind up through rowOf. The
 * builders are called only after Exists has checked the key, so they read the engine's tables
 * without further checks. PageWriter drops empty values, links and texts as they are added. linkTo
 * labels a link with its target's IndexEntry, so a link reads the same as the index.
 */
#include "reading/explore_pages.h"

#include "reading/archangels.h"
#include "reading/explore_captions.h"
#include "reading/hexagram_appearances.h"
#include "reading/hexagram_lines.h"
#include "reading/hexagram_names.h"
#include "reading/translatable.h"
#include "reading/tree_paths.h"
#include "reading/tree_spheres.h"
#include "reading/trigrams.h"

#include <array>

namespace tavrin::explore {
namespace {

namespace cap = caption;

// How a page joins its pieces; the window translates each pattern too, in
// the context of the captions, since word order differs between languages.
constexpr std::string_view kNumberAndName = TAVRIN_TR_NOOP("Explorer", "%1 %2");
// Used for a trigram ("name (image)") and for each card appearance on a hexagram page ("entry
// (signs)").
constexpr std::string_view kWithInBrackets = TAVRIN_TR_NOOP("Explorer", "%1 (%2)");
// signList applies this to two pieces at a time, so a longer list nests one pattern inside
// another.
constexpr std::string_view kListed = TAVRIN_TR_NOOP("Explorer", "%1, %2");

// A page as it is written: fields and texts without a value are left out, so
// that no page shows an empty box where the data has nothing.
class PageWriter {
public:
    // hexagramPicture starts at 0, meaning no picture, until picture() is called.
    PageWriter(PageRef ref, Words title) : page_{ref, std::move(title), 0, {}, {}} {}

    // Wraps the string as a name; the Words overload then decides whether the line is kept.
    void field(std::string_view caption, std::string_view value) { field(caption, Words::name(value)); }
    void field(std::string_view caption, Words value)
    {
        // An empty value drops the whole line, caption included.
        if (!value.empty())
            page_.fields.push_back({std::string(caption), std::move(value), {}});
    }
    // A links line leaves its value empty; each field carries either a value or links.
    void links(std::string_view caption, std::vector<PageLink> links)
    {
        if (!links.empty())
            page_.fields.push_back({std::string(caption), {}, std::move(links)});
    }
    void text(std::string_view heading, std::string_view body)
    {
        // An empty body counts as a text not yet written, so it is left out.
        if (!body.empty())
            page_.texts.push_back({std::string(heading), withLineFeeds(body)});
    }
    void picture(int hexagram) { page_.hexagramPicture = hexagram; }

    // Moves the page out; the writer holds nothing useful afterwards.
    Page take() { return std::move(page_); }

private:
    // The engine's texts break lines with CR LF; a page with '\n' alone.
    static std::string withLineFeeds(std::string_view body)
    {
        std::string text;
        for (const char c : body) {
            // Every CR is dropped, lone ones included: "a\r\nb" becomes "a\nb".
            if (c != '\r')
                text += c;
        }
        return text;
    }

    Page page_;
};

PageLink linkTo(PageRef ref)
{
    // Labels the link with the target's index entry; for a page that does not exist that entry is
    // empty Words.
    return {IndexEntry(ref), ref};
}

PageLink linkTo(PageRef ref, Words text)
{
    return {std::move(text), ref};
}

// "Aries, Gemini, Virgo": each sign joined to the list before it.
Words signList(const std::vector<SunSign>& signs)
{
    // An empty sign list returns empty Words, so the caller's field is dropped.
    Words list;
    for (const SunSign sign : signs) {
        Words name = Words::name(SignName(sign));
        // For Aries, Gemini, Virgo: first "Aries", then ("Aries", "Gemini"), then (that pair,
        // "Virgo") through kListed.
        list = list.empty() ? std::move(name) : Words::pattern(kListed, {std::move(list), std::move(name)});
    }
    return list;
}

Words trigramText(const Trigram& trigram)
{
    return Words::pattern(kWithInBrackets, {Words::name(trigram.name), Words::name(trigram.image)});
}

// Reached only through BuildPage, after Exists has checked the key, so the sphere pointer is
// dereferenced without a check.
Page spherePage(int index)
{
    const TreeSphere& sphere = *TreeSphereAt(index);
    PageWriter page({PageKind::Sphere, index}, Words::name(sphere.name));
    page.field(cap::kPosition, sphere.positionText);
    const SphereAttributes* attributes = sphere.attributes;
    // The attributes checks are split around the archangel link to keep the order of fields:
    // colour, then archangel, then the rest.
    if (attributes)
        page.field(cap::kColour, attributes->colour);
    // The archangel link is added only when this index has an archangel, which keeps every link
    // pointing at an existing page.
    if (ArchangelOf(index))
        page.links(cap::kArchangel, {linkTo({PageKind::Archangel, index})});
    if (attributes) {
        page.field(cap::kLuckyDay, attributes->luckyDay);
        page.field(cap::kWood, attributes->wood);
        page.field(cap::kMetal, attributes->metal);
        page.field(cap::kPlanetaryRuler, attributes->planetaryRuler);
        page.field(cap::kKeyword, attributes->keywords);
    }
    std::vector<PageLink> paths;
    for (const TreePath& path : TreePaths()) {
        // Paths record spheres by position, not by diagram index, so the match is made on
        // position. A sphere with position 0 gets no path links.
        if (sphere.position != 0 && (path.upper == sphere.position || path.lower == sphere.position))
            paths.push_back(linkTo({PageKind::Path, path.number}));
    }
    page.links(cap::kPaths, std::move(paths));
    if (attributes)
        page.links(cap::kHexagram, {linkTo({PageKind::Hexagram, attributes->hexagram})});
    page.text(cap::kAboutSphere, sphere.description());
    return page.take();
}

Page pathPage(int number)
{
    const TreePath& path = *TreePathNumbered(number);
    const PathAttributes* zodiacal = path.zodiacal;
    // The title is the path's index entry, number and letter.
    PageWriter page({PageKind::Path, number}, IndexEntry({PageKind::Path, number}));
    page.field(cap::kNumber, Words::number(number));
    if (zodiacal)
        page.field(cap::kName, zodiacal->pathName);
    page.field(cap::kHebrewLetter, path.letterLabel);
    // Each path end is a position; it is turned into a diagram index because sphere pages are
    // keyed by index.
    page.links(cap::kSpheres, {linkTo({PageKind::Sphere, TreeSphereAtPosition(path.upper)->index}),
                               linkTo({PageKind::Sphere, TreeSphereAtPosition(path.lower)->index})});
    page.field(cap::kTrump, path.trump);
    page.field(cap::kAttribution, path.attribution);
    // Without zodiacal attributes the path page shows no location, planet, Yetsiratic attribution,
    // colour, element or hexagram links.
    if (zodiacal) {
        page.field(cap::kLocation, zodiacal->location);
        page.field(cap::kPlanet, zodiacal->planet);
        page.field(cap::kYetsiratic, zodiacal->yetsiraticAttribution);
        page.field(cap::kColour, zodiacal->colour);
        page.field(cap::kElement, zodiacal->element);
        std::vector<PageLink> cards;
        // The hexagram links are the path cards of the reading for this path's sign.
        for (const NamedCard& card : ReadingFor(zodiacal->sign).pathCards)
            cards.push_back(linkTo({PageKind::Hexagram, card.number}));
        page.links(cap::kHexagrams, std::move(cards));
    }
    page.text(cap::kAboutPath, path.description());
    return page.take();
}

Page archangelPage(int sphere)
{
    const Archangel& archangel = *ArchangelOf(sphere);
    // The archangel's key is its sphere's index, so the back link uses the same key.
    PageWriter page({PageKind::Archangel, sphere}, Words::name(archangel.name));
    page.field(cap::kMeaning, archangel.meaning);
    page.links(cap::kSphere, {linkTo({PageKind::Sphere, sphere})});
    page.text(cap::kAboutArchangel, archangel.description());
    return page.take();
}

Page hexagramPage(int number)
{
    PageWriter page({PageKind::Hexagram, number}, IndexEntry({PageKind::Hexagram, number}));
    // Set before any field so the window draws this hexagram's lines.
    page.picture(number);
    page.field(cap::kNumber, Words::number(number));
    page.field(cap::kName, HexagramName(number));
    page.field(cap::kLowerTrigram, trigramText(LowerTrigram(number)));
    page.field(cap::kUpperTrigram, trigramText(UpperTrigram(number)));
    std::vector<PageLink> spheres;
    std::vector<PageLink> paths;
    for (const CardAppearance& where : AppearancesOf(number)) {
        const bool sphere = where.slot == CardAppearance::Slot::Sphere;
        const PageRef target{sphere ? PageKind::Sphere : PageKind::Path, where.key};
        (sphere ? spheres : paths).push_back(linkTo(target, Words::pattern(kWithInBrackets, {IndexEntry(target), signList(where.signs)})));
    }
    page.links(cap::kSphereCard, std::move(spheres));
    page.links(cap::kPathCard, std::move(paths));
    // The long text appears only when WrittenCard has one for this number.
    if (const std::optional<HexagramCard> card = WrittenCard(number))
        page.text(cap::kCard, CardText(*card));
    return page.take();
}

Words sphereEntry(int index)
{
    return Words::name(TreeSphereAt(index)->name);
}

Words pathEntry(int number)
{
    // Uses the plain letter, not letterLabel, giving entries such as "11 Aleph".
    return Words::pattern(kNumberAndName, {Words::number(number), Words::name(TreePathNumbered(number)->letter)});
}

Words archangelEntry(int sphere)
{
    return Words::name(ArchangelOf(sphere)->name);
}

Words hexagramEntry(int number)
{
    return Words::pattern(kNumberAndName, {Words::number(number), Words::name(HexagramName(number))});
}

// Each kind in the order of PageKind: its keys, its page and its entry.
struct KindRow {
    // first and last are both inclusive.
    int first, last;
    Page (*build)(int key);
    Words (*entry)(int key);
};

// Rows must stay in PageKind's order, because rowOf indexes this array by the enum's value.
constexpr std::array<KindRow, 4> kKinds = {{
    {0, 10, spherePage, sphereEntry},                // by diagram index, Da'at last
    {11, 32, pathPage, pathEntry},                   // by number
    {0, 9, archangelPage, archangelEntry},           // by their sphere
    {1, kHexagramCount, hexagramPage, hexagramEntry}, // by King Wen number
}};

const KindRow& rowOf(PageKind kind)
{
    // No bounds check here. Exists tests the kind against kKinds.size() before calling it.
    return kKinds[static_cast<std::size_t>(kind)];
}

} // namespace

std::vector<PageRef> PagesOf(PageKind kind)
{
    std::vector<PageRef> pages;
    // The range is inclusive, so the Path kind yields 22 refs, keys 11 to 32.
    for (int key = rowOf(kind).first; key <= rowOf(kind).last; ++key)
        pages.push_back({kind, key});
    return pages;
}

bool Exists(PageRef ref)
{
    // The && short-circuits, so rowOf is never reached with a kind past the table.
    return static_cast<std::size_t>(ref.kind) < kKinds.size() && ref.key >= rowOf(ref.kind).first &&
           ref.key <= rowOf(ref.kind).last;
}

Page BuildPage(PageRef ref)
{
    // A missing page keeps its ref but has no title, picture, fields or texts.
    if (!Exists(ref))
        return {ref, {}, 0, {}, {}};
    return rowOf(ref.kind).build(ref.key);
}

Words IndexEntry(PageRef ref)
{
    return Exists(ref) ? rowOf(ref.kind).entry(ref.key) : Words{};
}

std::optional<PageRef> PathBetween(int upperPosition, int lowerPosition)
{
    const TreePath* path = TreePathBetween(upperPosition, lowerPosition);
    // Null when the Tree has no path between the two positions.
    if (!path)
        return std::nullopt;
    return PageRef{PageKind::Path, path->number};
}

} // namespace tavrin::explore
