#include "reading/archangels.h"
#include "reading/content_texts.h"
#include "reading/hexagram_lines.h"
#include "reading/reference_texts.h"
#include "reading/sign_reading.h"
#include "reading/tree_paths.h"
#include "reading/tree_spheres.h"
#include "reading/trigrams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tavrin {
namespace {

struct Expected {
    std::string_view opening;
    int length; // the length the text is written to, give or take 10 %
};

// Characters, not bytes, of a UTF-8 text.
std::size_t characters(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool startsWith(std::string_view text, std::string_view opening)
{
    return text.substr(0, opening.size()) == opening;
}

void expectParagraph(std::string_view text, const Expected& expected)
{
    EXPECT_TRUE(startsWith(text, expected.opening)) << "opens with: " << text.substr(0, 60);
    EXPECT_GE(static_cast<double>(text.size()), expected.length * 0.90);
    EXPECT_LE(static_cast<double>(text.size()), expected.length * 1.10);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string_view::npos) << "a single paragraph";
}

TEST(ReferenceTexts, SpheresOpenWithTheirPlaceOnTheTree)
{
    const Expected spheres[] = {
        {"Keter occupies the 1st position in the Tree of Life", 537},
        {"Chokmah occupies the 2nd position in the Tree of Life", 676},
        {"Binah occupies the 3rd position in the Tree of Life", 656},
        {"Chesed occupies the 4th position in the Tree of Life", 647},
        {"Gevurah occupies the 5th position in the Tree of Life", 715},
        {"Tiphereth occupies the 6th position in the Tree of Life", 681},
        {"Netzach occupies the 7th position in the Tree of Life", 618},
        {"Hod occupies the 8th position in the Tree of Life", 831},
        {"Yesod occupies the 9th position in the Tree of Life", 670},
        {"Malkhuth occupies the 10th position in the Tree of Life", 774},
        {"Da'at is an invisible sphere", 586},
    };
    for (int i = 0; i < ReferenceTexts::kSphereCount; ++i) {
        SCOPED_TRACE("sphere " + std::to_string(i));
        expectParagraph(ReferenceTexts::Get().sphere(i), spheres[i]);
    }
    EXPECT_EQ(ReferenceTexts::Get().sphere(-1), "");
    EXPECT_EQ(ReferenceTexts::Get().sphere(11), "");
}

TEST(ReferenceTexts, ArchangelsAreKeyedByTheirSphere)
{
    const Expected archangels[] = {
        {"Also referred to as the 'Secret God'", 463},
        {"Tzaphqiel is the 'Prince of Spiritual Strife against Evils'.", 453},
        {"Archangel Tzadqiel means 'Righteousness of God'.", 635},
        {"Archangel Kamael is also referred to as", 499},
        {"Raphael is the angel of journey to the heavens.", 411},
        {"Haniel is the angel representing the month of December.", 462},
        {"Michael is the angel for the month of September", 442},
        {"The name Gabriel means the 'messenger of God'.", 612},
        {"Sandalphon is looked upon as the ruling Angel", 564},
    };
    for (int sphere = 1; sphere <= 9; ++sphere) {
        SCOPED_TRACE("archangel of sphere " + std::to_string(sphere));
        expectParagraph(ReferenceTexts::Get().archangel(sphere), archangels[sphere - 1]);
    }
    // Keter's archangel has a file of its own, which a reading never shows.
    EXPECT_EQ(ReferenceTexts::Get().archangel(0), ContentText("archangels/metatron"));
    EXPECT_EQ(ReferenceTexts::Get().archangel(-1), "");
    EXPECT_EQ(ReferenceTexts::Get().archangel(10), "");
}

TEST(ReferenceTexts, PathsAreKeyedBySign)
{
    const Expected paths[] = {
        {"This is the path of civilization.", 349},
        {"This is the path of grace and compassion.", 357},
        {"This is the path of all Lovers.", 454},
        {"Path # 18 is the path that is related to home", 424},
        {"This is the path of creativity.", 339},
        {"This is the path of purification.", 426},
        {"This is the path of justice.", 368},
        {"This is the path of intimacy.", 358},
        {"This is the path of alchemy.", 310},
        {"This is the path of practicality.", 378},
        {"This is the path of righteousness.", 383},
        {"This is the path of the mystiques.", 371},
    };
    for (SunSign sign : kAllSigns) {
        SCOPED_TRACE(std::string(SignName(sign)));
        expectParagraph(ReferenceTexts::Get().path(sign), paths[static_cast<int>(sign)]);
    }
}

// True when the text names the word whole (not "Sun" inside "Sunday").
bool namesWord(std::string_view text, std::string_view word)
{
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end])))
            return true;
    }
    return false;
}

// A path tab shows the letter's meaning beside the description, and a path's
// page does so for all 22; the text may add another reading of the letter, but
// it must give the label's own one after the letter, name the two spheres the
// path joins and no other. A path not yet written is skipped.
TEST(ReferenceTexts, APathTextAgreesWithItsLabel)
{
    for (const TreePath& path : TreePaths()) {
        const std::string_view text = path.description();
        std::string_view label = path.letterLabel; // "Heh, which means window"
        SCOPED_TRACE(std::to_string(path.number) + ": " + std::string(label));
        if (text.empty() && !path.zodiacal)
            continue;
        std::string_view meaning = label.substr(label.find("which means ") + 12);
        if (meaning.back() == '.')
            meaning.remove_suffix(1);
        meaning = meaning.substr(0, meaning.find(" or ")); // the first of "sword or ..."
        const std::size_t letterAt = text.find(path.letter);
        ASSERT_NE(letterAt, std::string_view::npos) << text;
        EXPECT_NE(text.find(meaning, letterAt), std::string_view::npos) << "means \"" << meaning << "\": " << text;
        for (const TreeSphere& sphere : TreeSpheres()) {
            const bool joins = sphere.position == path.upper || sphere.position == path.lower;
            EXPECT_EQ(namesWord(text, sphere.name), joins)
                << (joins ? "does not name " : "names ") << sphere.name << ": " << text;
        }
    }
}

TEST(ReferenceTexts, NamesWordFindsWholeWordsOnly)
{
    EXPECT_TRUE(namesWord("linked with the Moon's cycles", "Moon"));
    EXPECT_TRUE(namesWord("Moon", "Moon"));
    EXPECT_FALSE(namesWord("on Sunday and Sunset", "Sun"));
    EXPECT_TRUE(namesWord("Sunday, the Sun's day", "Sun"));
}

// A sphere's description and its archangel's name the sphere and no planet of
// the Tree but the sphere's own, so that neither contradicts the sphere's tab
// (the Moon belongs to Yesod and Gabriel, not to Netzach and Haniel). Keter
// has no planet: Metatron names none. An archangel not yet written is skipped.
TEST(ReferenceTexts, SphereAndArchangelTextsKeepToTheSpheresPlanet)
{
    std::vector<std::string_view> planets;
    for (const SphereAttributes& sphere : Spheres())
        planets.push_back(sphere.planetaryRuler);
    for (const Archangel& archangel : Archangels()) {
        const TreeSphere& sphere = *TreeSphereAt(archangel.sphere);
        const std::string_view planet = sphere.attributes ? sphere.attributes->planetaryRuler : std::string_view{};
        std::vector<std::pair<std::string_view, std::string_view>> texts = {{"archangel text", archangel.description()}};
        if (sphere.attributes)
            texts.emplace_back("sphere text", sphere.description());
        for (const auto& [what, text] : texts) {
            SCOPED_TRACE(std::string(sphere.name) + " " + std::string(what));
            if (text.empty() && !sphere.attributes)
                continue;
            EXPECT_TRUE(namesWord(text, sphere.name)) << text;
            for (std::string_view other : planets) {
                if (other != planet) {
                    EXPECT_FALSE(namesWord(text, other)) << "names " << other << ": " << text;
                }
            }
        }
    }
}

// The ten paths no sign owns are written to the length of the twelve.
TEST(ReferenceTexts, TheTenOtherPathsKeepTheirLength)
{
    for (const TreePath& path : TreePaths()) {
        const std::string_view text = path.description();
        if (path.zodiacal || text.empty())
            continue;
        SCOPED_TRACE(std::string(path.letter));
        EXPECT_GE(characters(text), 300u);
        EXPECT_LE(characters(text), 450u);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string_view::npos) << "a single paragraph";
    }
}

TEST(PersonalityTexts, OpenWithTheSignsWordsAndFitTheLabel)
{
    const std::string_view openings[] = {
        "You are very independent and dynamic.",
        "You have a powerful and commanding personality.",
        "You have an analytical mind.",
        "You are a patient person and very emotional.",
        "You are a leader and can never take orders.",
        "You are practical and polished.",
        "Justice means everything to you.",
        "Mysterious is the first word",
        "You are very optimistic and spontaneous by nature.",
        "You want to achieve a lot in life.",
        "You are a thinker, philosopher and an idealist.",
        "You are very creative and soft by nature.",
    };
    for (SunSign sign : kAllSigns) {
        const std::string_view text = ReadingFor(sign).personalityText;
        SCOPED_TRACE(std::string(SignName(sign)));
        EXPECT_TRUE(startsWith(text, openings[static_cast<int>(sign)])) << text.substr(0, 60);
        EXPECT_GE(text.size(), 515u);
        EXPECT_LE(text.size(), 883u);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string_view::npos);
    }
}

// The whole Book: every card whose file exists, the reading's eighteen and
// the others alike.
std::vector<HexagramCard> writtenCards()
{
    std::vector<HexagramCard> cards;
    for (int number = 1; number <= kHexagramCount; ++number) {
        if (std::optional<HexagramCard> card = WrittenCard(number))
            cards.push_back(std::move(*card));
    }
    return cards;
}

TEST(HexagramCards, EachTextCarriesItsLabel)
{
    for (const HexagramCard& card : HexagramCards()) {
        SCOPED_TRACE("hexagram " + std::to_string(card.number));
        const std::pair<const std::string*, std::string_view> parts[] = {
            {&card.judgementDescription, "Judgement Description - "},
            {&card.judgementPoem, "Judgement Poem - "},
            {&card.imageDescription, "Image Description - "},
            {&card.imagePoem, "Image Poem - "},
        };
        for (const auto& [text, label] : parts) {
            EXPECT_TRUE(startsWith(*text, label)) << text->substr(0, 40);
            EXPECT_GT(text->size(), label.size() + 40) << label << "has a text of its own";
        }
        // The descriptions are prose paragraphs; only the poems break lines.
        EXPECT_EQ(card.judgementDescription.find('\n'), std::string::npos);
        EXPECT_EQ(card.imageDescription.find('\n'), std::string::npos);
    }
}

struct CardLengths {
    int number;
    std::array<int, 4> lengths; // the four texts as written, labels included
};

// The four texts of a card, each with its label.
std::array<std::pair<std::string_view, std::string_view>, 4> labelledTexts(const HexagramCard& card)
{
    return {{{card.judgementDescription, "Judgement Description - "},
             {card.judgementPoem, "Judgement Poem - "},
             {card.imageDescription, "Image Description - "},
             {card.imagePoem, "Image Poem - "}}};
}

// What follows the label: the words the reader actually reads.
std::string_view bodyOf(std::string_view text, std::string_view label)
{
    return startsWith(text, label) ? text.substr(label.size()) : text;
}

std::vector<std::string> lowerCaseWords(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

std::string firstWords(std::string_view text, std::size_t count)
{
    const std::vector<std::string> words = lowerCaseWords(text);
    std::string joined;
    for (std::size_t i = 0; i < std::min(count, words.size()); ++i)
        joined += (i ? " " : "") + words[i];
    return joined;
}

// The clauses of a paragraph: a new one starts after . ; : ! or ? and a space.
std::vector<std::string_view> clausesOf(std::string_view text)
{
    std::vector<std::string_view> clauses;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (std::string_view(".;:!?").find(text[i]) != std::string_view::npos && text[i + 1] == ' ') {
            clauses.push_back(text.substr(start, i + 1 - start));
            start = i + 2;
        }
    }
    clauses.push_back(text.substr(start));
    return clauses;
}

TEST(HexagramCards, EachTextKeepsTheLengthItIsWrittenTo)
{
    const CardLengths written[] = {
        {1, {487, 135, 341, 104}},  {2, {517, 130, 373, 122}},  {7, {523, 153, 397, 143}},
        {8, {545, 146, 342, 127}},  {10, {562, 146, 397, 145}}, {14, {551, 144, 407, 127}},
        {17, {558, 182, 449, 140}}, {28, {554, 144, 444, 130}}, {29, {521, 134, 370, 148}},
        {30, {578, 144, 348, 129}}, {51, {507, 140, 347, 123}}, {52, {486, 151, 366, 137}},
        {54, {542, 136, 368, 130}}, {57, {495, 135, 388, 152}}, {58, {541, 133, 374, 122}},
        {61, {564, 137, 382, 116}}, {63, {529, 150, 372, 118}}, {64, {519, 132, 369, 126}},
    };
    for (const HexagramCard& card : HexagramCards()) {
        SCOPED_TRACE("hexagram " + std::to_string(card.number));
        const auto row = std::find_if(std::begin(written), std::end(written),
                                      [&card](const CardLengths& r) { return r.number == card.number; });
        ASSERT_NE(row, std::end(written)) << "every card has its written lengths";
        const auto texts = labelledTexts(card);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(std::string(texts[i].second));
            EXPECT_GE(static_cast<double>(texts[i].first.size()), row->lengths[i] * 0.85);
            EXPECT_LE(static_cast<double>(texts[i].first.size()), row->lengths[i] * 1.15);
        }
    }
}

// Read one after another, the cards must not sound cut from one pattern: no two
// descriptions begin with the same two words.
TEST(TheBook, EveryDescriptionOpensInItsOwnWay)
{
    std::map<std::string, std::string> openedBy;
    for (const HexagramCard& card : writtenCards()) {
        const auto texts = labelledTexts(card);
        for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
            const std::string where = "hexagram " + std::to_string(card.number) + " " + std::string(texts[i].second);
            const std::string opening = firstWords(bodyOf(texts[i].first, texts[i].second), 2);
            const auto [it, fresh] = openedBy.emplace(opening, where);
            EXPECT_TRUE(fresh) << where << "opens like " << it->second << "with \"" << opening << "\"";
        }
    }
}

// A stock phrase ("For you this ...", "The wise person learns ...") that starts a
// clause in many cards makes the set read as machine-made; a clause opening of three
// words may recur, but in no more than a quarter of the cards.
TEST(TheBook, NoStockPhraseRunsThroughTheCards)
{
    std::map<std::string, std::set<int>> cardsByOpening;
    for (const HexagramCard& card : writtenCards()) {
        const auto texts = labelledTexts(card);
        for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
            for (const std::string_view clause : clausesOf(bodyOf(texts[i].first, texts[i].second))) {
                if (lowerCaseWords(clause).size() >= 3)
                    cardsByOpening[firstWords(clause, 3)].insert(card.number);
            }
        }
    }
    const std::size_t limit = writtenCards().size() / 4;
    for (const auto& [opening, cards] : cardsByOpening)
        EXPECT_LE(cards.size(), limit) << "\"" << opening << "\" opens a clause in " << cards.size() << " cards";
}

TEST(TheBook, ProseUsesAmericanSpelling)
{
    // Only the fixed labels keep "Judgement"; the words after them are American.
    const std::string_view british[] = {
        "judgement", "centre", "centred", "traveller", "travellers", "colour", "honour", "honoured",
        "favour",    "humour", "behaviour", "labour", "neighbour", "realise", "recognise", "organise",
        "grey",      "metre",  "theatre",
    };
    for (const HexagramCard& card : writtenCards()) {
        SCOPED_TRACE("hexagram " + std::to_string(card.number));
        for (const auto& [text, label] : labelledTexts(card)) {
            const std::vector<std::string> words = lowerCaseWords(bodyOf(text, label));
            for (const std::string_view word : british)
                EXPECT_TRUE(std::find(words.begin(), words.end(), word) == words.end())
                    << label << "spells \"" << word << "\"";
        }
    }
}

std::string cardKey(int number)
{
    return (number < 10 ? "hexagrams/0" : "hexagrams/") + std::to_string(number);
}

// Four labelled texts in their order, nothing before, between or after them,
// joined as a card's text is joined, within the length of a card.
TEST(TheBook, EveryCardIsFourLabelledTextsInOrder)
{
    for (const HexagramCard& card : writtenCards()) {
        SCOPED_TRACE("hexagram " + std::to_string(card.number));
        const std::vector<std::string> blocks = Paragraphs(ContentText(cardKey(card.number)));
        EXPECT_EQ(blocks.size(), 4u) << "four texts, each one paragraph";
        const auto texts = labelledTexts(card);
        std::string joined;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_TRUE(startsWith(texts[i].first, texts[i].second)) << texts[i].first.substr(0, 40);
            EXPECT_GT(bodyOf(texts[i].first, texts[i].second).size(), 40u) << texts[i].second;
            joined += (i ? "\r\n\r\n" : "") + std::string(texts[i].first);
        }
        EXPECT_EQ(CardText(card), joined);
        EXPECT_EQ(card.judgementDescription.find('\n'), std::string::npos);
        EXPECT_EQ(card.imageDescription.find('\n'), std::string::npos);
        EXPECT_GE(characters(CardText(card)), 900u);
        EXPECT_LE(characters(CardText(card)), 1500u);
    }
}

// A card speaks of its own two trigrams' images and of no other's. Wood is
// the Gentle's image as much as wind.
TEST(TheBook, ACardNamesOnlyItsOwnTrigramsImages)
{
    const std::pair<std::string_view, std::string_view> images[] = {
        {"heaven", "Heaven"}, {"earth", "Earth"}, {"thunder", "Thunder"}, {"water", "Water"}, {"mountain", "Mountain"},
        {"wind", "Wind"},     {"wood", "Wind"},   {"fire", "Fire"},       {"lake", "Lake"},
    };
    for (const HexagramCard& card : writtenCards()) {
        SCOPED_TRACE("hexagram " + std::to_string(card.number));
        const std::vector<std::string> words = lowerCaseWords(CardText(card));
        const std::set<std::string_view> own = {LowerTrigram(card.number).image, UpperTrigram(card.number).image};
        for (const auto& [word, image] : images) {
            if (own.contains(image))
                continue;
            const std::string singular(word);
            const std::string plural = singular + "s";
            const bool named =
                std::ranges::any_of(words, [&](const std::string& w) { return w == singular || w == plural; });
            EXPECT_FALSE(named) << "names " << word << ", an image of " << image;
        }
    }
}

// No three-word opening of a Judgement description runs through the Book.
TEST(TheBook, NoJudgementOpeningIsSharedByMoreThanThreeCards)
{
    std::map<std::string, std::vector<int>> cardsByOpening;
    for (const HexagramCard& card : writtenCards()) {
        const std::string_view label = "Judgement Description - ";
        cardsByOpening[firstWords(bodyOf(card.judgementDescription, label), 3)].push_back(card.number);
    }
    for (const auto& [opening, cards] : cardsByOpening)
        EXPECT_LE(cards.size(), 3u) << "\"" << opening << "\" opens " << cards.size() << " Judgement descriptions";
}

} // namespace
} // namespace tavrin
