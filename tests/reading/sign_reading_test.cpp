/*
 * Checks the per-sign reading tables. For each sign in kAllSigns, ReadingFor must give two spheres
 * and a path, the path's location text must name exactly those spheres, and the number of path
 * cards must be fixed per sign. Every hexagram the readings name must have a card, and every card
 * must be named. Exact spellings and empty attributes are pinned as the program shows them, and
 * CardText must join a card's four texts with CR LF blank lines.
 */
#include "reading/sign_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace tavrin {
namespace {

TEST(SignReading, EverySignHasItsOwnCompleteReading)
{
    for (SunSign sign : kAllSigns) {
        const SignReading& reading = ReadingFor(sign);
        SCOPED_TRACE(std::string(SignName(sign)));
        EXPECT_EQ(reading.sign, sign);
        // These are ASSERTs because the lines below dereference the pointers; a null one ends the
        // test there, and the signs after it go unchecked.
        ASSERT_NE(reading.sphereOne, nullptr);
        ASSERT_NE(reading.sphereTwo, nullptr);
        ASSERT_NE(reading.path, nullptr);
        EXPECT_EQ(reading.path->sign, sign);
        EXPECT_FALSE(reading.personalityText.empty());
    }
}

// The path table, the sphere table and the sign table are written apart; a
// path must join exactly the two spheres its sign's reading shows, upper first.
TEST(SignReading, PathJoinsTheReadingsTwoSpheres)
{
    for (SunSign sign : kAllSigns) {
        const SignReading& reading = ReadingFor(sign);
        const SphereAttributes& one = *reading.sphereOne;
        const SphereAttributes& two = *reading.sphereTwo;
        SCOPED_TRACE(std::string(SignName(sign)));
        // Upper first means sphereOne has the lower position number.
        EXPECT_LT(one.position, two.position);
        EXPECT_EQ(reading.path->location,
                  "Connecting path between " + std::string(one.name) + " and " + std::string(two.name));
    }
}

TEST(SignReading, SevenSignsHaveOnePathCardAndFiveHaveTwo)
{
    const std::set<SunSign> twoCards = {SunSign::Taurus, SunSign::Cancer, SunSign::Leo, SunSign::Aquarius,
                                        SunSign::Pisces};
    for (SunSign sign : kAllSigns)
        EXPECT_EQ(ReadingFor(sign).pathCards.size(), twoCards.count(sign) ? 2u : 1u) << SignName(sign);
}

TEST(SignReading, EveryCardAReadingNamesExistsAndEveryCardIsNamed)
{
    std::set<int> named;
    for (SunSign sign : kAllSigns) {
        const SignReading& reading = ReadingFor(sign);
        // Collects every hexagram number used anywhere in a reading, from both spheres and all
        // path cards, into one set.
        named.insert(reading.sphereOne->hexagram);
        named.insert(reading.sphereTwo->hexagram);
        for (const NamedCard& card : reading.pathCards)
            named.insert(card.number);
    }
    for (int number : named)
        EXPECT_NE(FindHexagramCard(number), nullptr) << "hexagram " << number;

    std::set<int> cards;
    for (const HexagramCard& card : HexagramCards())
        cards.insert(card.number);
    // Set equality checks the other direction too: HexagramCards holds no card that no reading
    // refers to.
    EXPECT_EQ(cards, named);
    // Numbers that no reading uses, such as 3 and 0, must find no card, not a default one.
    EXPECT_EQ(FindHexagramCard(3), nullptr);
    EXPECT_EQ(FindHexagramCard(0), nullptr);
}

TEST(SignReading, CapricornShowsTheShortCardNames)
{
    const SignReading& capricorn = ReadingFor(SunSign::Capricorn);
    EXPECT_EQ(capricorn.sphereOneCardName, "Inner Truth");
    EXPECT_EQ(capricorn.sphereTwoCardName, "Keeping Still");
    ASSERT_EQ(capricorn.pathCards.size(), 1u);
    EXPECT_EQ(capricorn.pathCards[0].name, "Ko'^e'n Keeping Still, Mountain");
    // Capricorn's one path card is the same hexagram as its second sphere, under the longer name.
    EXPECT_EQ(capricorn.pathCards[0].number, capricorn.sphereTwo->hexagram);
}

// Values whose odd spelling is what the program shows; a tidy-minded edit of
// the tables would "fix" them.
TEST(SignReading, KeepsItsOwnSpellings)
{
    const auto sphere = [](SunSign sign, bool first) {
        const SignReading& r = ReadingFor(sign);
        return first ? r.sphereOne : r.sphereTwo;
    };
    EXPECT_EQ(sphere(SunSign::Aries, false)->keywords, "Beauty, Equilibirum");
    EXPECT_EQ(sphere(SunSign::Capricorn, false)->archangel, "Micheal");
    EXPECT_EQ(sphere(SunSign::Capricorn, false)->metal, "Mercury/ Quicksilver");
    EXPECT_EQ(ReadingFor(SunSign::Gemini).path->pathName, "Path Of Zaini");
    EXPECT_EQ(ReadingFor(SunSign::Gemini).path->hebrewLetter, "Zain, which means sword or the male sex organ");
    EXPECT_EQ(ReadingFor(SunSign::Sagittarius).pathCards[0].name, "Cho'^e'n The Arousing (Shock, Thunder)");
    // Unlike the path card's name above, this name has no space before the parenthesis. Cancer and
    // Leo below differ the same way.
    EXPECT_EQ(ReadingFor(SunSign::Sagittarius).sphereTwoCardName, "Cho'^e'n The Arousing(Shock, Thunder)");
    EXPECT_EQ(ReadingFor(SunSign::Cancer).sphereTwoCardName, "K'an The Abysmal(Water)");
    EXPECT_EQ(ReadingFor(SunSign::Leo).sphereTwoCardName, "K'an The Abysmal (Water)");
    EXPECT_EQ(ReadingFor(SunSign::Aries).path->yetsiraticAttribution, "Natural intelligence");
    EXPECT_EQ(ReadingFor(SunSign::Cancer).path->yetsiraticAttribution, "Influencing Intelligence");
    EXPECT_EQ(ReadingFor(SunSign::Aquarius).path->planet, "Uranus / Saturn");
}

TEST(SignReading, EmptyAttributesStayEmpty)
{
    const SphereAttributes& chokmah = *ReadingFor(SunSign::Aries).sphereOne;
    ASSERT_EQ(chokmah.name, "Chokmah");
    EXPECT_EQ(chokmah.luckyDay, "");
    EXPECT_EQ(chokmah.metal, "");
    const SphereAttributes& malkhuth = *ReadingFor(SunSign::Pisces).sphereTwo;
    ASSERT_EQ(malkhuth.name, "Malkhuth");
    // Checks four of Malkhuth's attributes through string_view copies; each must be empty, not
    // missing or defaulted to text.
    for (std::string_view field : {malkhuth.luckyDay, malkhuth.colour, malkhuth.wood, malkhuth.metal})
        EXPECT_EQ(field, "");
}

TEST(SignReading, SphereTextsFollowTheDiagramIndex)
{
    for (const SphereAttributes& sphere : Spheres()) {
        SCOPED_TRACE(std::string(sphere.name));
        // diagramIndex is zero-based where position is one-based; for example, a sphere at
        // position 1 must report index 0.
        EXPECT_EQ(sphere.diagramIndex(), sphere.position - 1);
        // Each sphere's text must open with the sphere's own name.
        EXPECT_EQ(sphere.sphereText().substr(0, sphere.name.size()), sphere.name);
        EXPECT_FALSE(sphere.angelText().empty());
    }
}

TEST(CardText, JoinsTheFourTextsWithEmptyLines)
{
    const HexagramCard card{5, "Judgement Description - a", "Judgement Poem - b\r\nc", "Image Description - d",
                            "Image Poem - e"};
    // The four parts are joined with "\r\n\r\n" in the order given. Line breaks inside a part,
    // like the one in the poem, are kept, and nothing trails the last part.
    EXPECT_EQ(CardText(card),
              "Judgement Description - a\r\n\r\nJudgement Poem - b\r\nc\r\n\r\nImage Description - d\r\n\r\n"
              "Image Poem - e");
}

TEST(CardText, EveryCardReadsAsFourLabelledParagraphs)
{
    for (const HexagramCard& card : HexagramCards()) {
        const std::string text = CardText(card);
        SCOPED_TRACE("hexagram " + std::to_string(card.number));
        EXPECT_EQ(text.rfind("Judgement Description - ", 0), 0u);
        EXPECT_NE(text.find("\r\n\r\nJudgement Poem - "), std::string::npos);
        EXPECT_NE(text.find("\r\n\r\nImage Description - "), std::string::npos);
        EXPECT_NE(text.find("\r\n\r\nImage Poem - "), std::string::npos);
        // No trailing line break after the last paragraph.
        EXPECT_NE(text.back(), '\n');
        std::size_t separators = 0;
        // Each search resumes four characters after a match, so a run of three line breaks counts
        // as one separator, not two.
        for (std::size_t at = text.find("\r\n\r\n"); at != std::string::npos; at = text.find("\r\n\r\n", at + 4))
            ++separators;
        EXPECT_EQ(separators, 3u);
        const auto lineFeeds = std::count(text.begin(), text.end(), '\n');
        const auto returns = std::count(text.begin(), text.end(), '\r');
        // Equal counts of LF and CR is a count check only; it doesn't prove that each CR sits
        // right before its LF.
        EXPECT_EQ(lineFeeds, returns) << "every line break is CR LF";
    }
}

} // namespace
} // namespace tavrin
