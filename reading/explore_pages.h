#pragma once

#include "reading/page_words.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The explorer's pages as data: every sphere, path, archangel and hexagram of
// the Tree and the Book, each a page of captioned values, links and texts.
// The windows draw them; the engine decides what they say.
namespace tavrin::explore {

// The kinds of page, in the order the index lists them.
enum class PageKind { Sphere, Path, Archangel, Hexagram };

// A page: its kind and its key within the kind. Spheres by diagram index
// (0 Keter .. 9 Malkhuth, 10 Da'at), paths by their number on the Tree
// (11 Aleph .. 32 Tav), archangels by the diagram index of their sphere
// (0 Keter .. 9 Malkhuth), hexagrams by King Wen number (1 .. 64).
struct PageRef {
    PageKind kind;
    int key;
    friend bool operator==(const PageRef&, const PageRef&) = default;
};

// A link to another page, shown as `text`.
struct PageLink {
    Words text;
    PageRef target;
};

// One line of a page: a caption and its value. A value that leads somewhere
// is given as links (several make a list: the paths that touch a sphere).
// Captions and text headings are English source texts, each one of the
// constants in reading/explore_captions.h; the window translates them
// (context "Explorer"). Values and link texts are Words, which it translates
// piece by piece.
struct PageField {
    std::string caption;
    Words value;
    std::vector<PageLink> links;
};

// A text of the page under its heading; a poem keeps its line breaks ('\n').
struct PageText {
    std::string heading;
    std::string body;
};

struct Page {
    PageRef ref;
    Words title;             // the window's title and the page's heading
    int hexagramPicture = 0; // King Wen number of the picture shown, 0 for none
    std::vector<PageField> fields;
    std::vector<PageText> texts; // a text not yet written is left out, never shown empty
};

// Every page of a kind, in index order.
std::vector<PageRef> PagesOf(PageKind kind);

// Whether the page exists.
bool Exists(PageRef ref);

// The page; every link on it leads to a page that exists.
Page BuildPage(PageRef ref);

// The page's entry in the index, as a person looks it up and a screen reader
// announces it: "29 K'an The Abysmal (Water)", "11 Aleph", "Keter", "Metatron".
Words IndexEntry(PageRef ref);

// Whether the page answers `query` (UTF-8): by number, name, letter, trump,
// sign, planet, element or trigram, ignoring case and accents. An empty or
// blank query matches every page.
bool Matches(PageRef ref, std::string_view query);

// The page of the path the diagram draws between two positions on the Tree
// (upper first), if there is one.
std::optional<PageRef> PathBetween(int upperPosition, int lowerPosition);

} // namespace tavrin::explore
