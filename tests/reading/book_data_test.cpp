// The whole Book as data: the names of the 64 hexagrams and where each card
// appears in the twelve readings.
#include "reading/hexagram_appearances.h"
#include "reading/hexagram_lines.h"
#include "reading/hexagram_names.h"
#include "reading/sign_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace tavrin {
namespace {

// Walks every number from 1 to kHexagramCount. Each one needs a non-empty name, and no two numbers
// may share a name: std::set::insert returns false in .second when the string is already there.
// The numbers 0 and 65 lie outside the loop and must give the empty name, not fail.
TEST(HexagramNames, EveryNumberHasOneNameOfItsOwn)
{
    std::set<std::string_view> names;
    for (int number = 1; number <= kHexagramCount; ++number) {
        const std::string_view name = HexagramName(number);
        EXPECT_FALSE(name.empty()) << number;
        EXPECT_TRUE(names.insert(name).second) << number << " shares its name " << name;
    }
    EXPECT_EQ(HexagramName(0), "");
    EXPECT_EQ(HexagramName(65), "");
}

// The eighteen a reading shows go by the first name the reading gives them,
// in the form of its path cards where a path shows them.
TEST(HexagramNames, TheReadingsEighteenKeepTheReadingsNames)
{
    // The map iterates in ascending number order. The second loop checks the other direction: any
    // card HexagramCards returns must be among these eighteen, so a card added to a reading
    // without its name here fails.
    const std::map<int, std::string_view> shown = {
        {1, "Ch'ien The Creative"},
        {2, "K'un The Receptive"},
        {7, "Shih The Army"},
        {8, "Pi Holding Together [Union]"},
        {10, "Lu Treading [Conduct]"},
        {14, "Ta Yu Possession in Great Measure"},
        {17, "Sui Following"},
        {28, "Ta Kuo Preponderance of the Great"},
        {29, "K'an The Abysmal (Water)"},
        {30, "Li The Clinging, Fire"},
        {51, "Cho'^e'n The Arousing (Shock, Thunder)"},
        {52, "Ko'^e'n Keeping Still, Mountain"},
        {54, "Kuei Mei The Marrying Maiden"},
        {57, "Sun The Gentle (The Penetrating, Wind)"},
        {58, "Tui The Joyous, Lake"},
        {61, "Chung Fu Inner Truth"},
        {63, "Chi Chi After Completion"},
        {64, "Wei Chi Before Completion"},
    };
    for (const auto& [number, name] : shown)
        EXPECT_EQ(HexagramName(number), name) << number;
    for (const HexagramCard& card : HexagramCards())
        EXPECT_TRUE(shown.count(card.number)) << "the reading shows " << card.number;
}

// Numbers no reading shows still carry a name. 15 starts with the same word as 1, and 47 with the
// same word as 2, yet the whole strings differ, which the uniqueness check above requires.
TEST(HexagramNames, OthersAreInTheCardsForm)
{
    EXPECT_EQ(HexagramName(3), "Chun Sprouting");
    EXPECT_EQ(HexagramName(15), "Ch'ien Modesty");
    EXPECT_EQ(HexagramName(47), "K'un Exhaustion");
    EXPECT_EQ(HexagramName(62), "Hsiao Kuo Small Excess");
}

using Slot = CardAppearance::Slot;

TEST(HexagramAppearances, NameTheSphereOrPathAndTheSigns)
{
    using enum SunSign;
    struct Case {
        int number;
        std::vector<CardAppearance> expected;
    };
    // Entries follow the order AppearancesOf returns them, sphere before path. The key is a
    // diagram index for Sphere and a path number for Path. For example, 61 sits on sphere 5 for
    // seven signs and on path 29 for Pisces only, while 3 appears nowhere.
    const Case cases[] = {
        {1, {{Slot::Sphere, 1, {Aries, Taurus}}, {Slot::Path, 15, {Aries}}}},
        {61,
         {{Slot::Sphere, 5, {Aries, Gemini, Virgo, Libra, Scorpio, Sagittarius, Capricorn}},
          {Slot::Path, 29, {Pisces}}}},
        {58, {{Slot::Sphere, 6, {Scorpio, Aquarius, Pisces}}, {Slot::Path, 24, {Scorpio}}}},
        {57, {{Slot::Sphere, 9, {Pisces}}}},
        {10, {{Slot::Path, 16, {Taurus}}}},
        {3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hexagram " + std::to_string(c.number));
        const std::vector<CardAppearance>& found = AppearancesOf(c.number);
        // ASSERT ends this case on a size mismatch, before the loop indexes past either vector.
        ASSERT_EQ(found.size(), c.expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].slot, c.expected[i].slot);
            EXPECT_EQ(found[i].key, c.expected[i].key);
            EXPECT_EQ(found[i].signs, c.expected[i].signs);
        }
    }
    EXPECT_TRUE(AppearancesOf(0).empty());
}

// Every card a reading shows is found where it shows it, and nowhere else.
TEST(HexagramAppearances, AccountForEveryCardOfEveryReading)
{
    // Counts sign-slots: each reading shows its two sphere cards plus its path cards, so a reading
    // with two path cards adds 4.
    std::size_t shownSlots = 0;
    for (const SunSign sign : kAllSigns) {
        const SignReading& reading = ReadingFor(sign);
        // Returns at the first entry with a matching slot and key, then reports whether that entry
        // lists this sign.
        const auto appearsAs = [sign](int number, Slot slot, int key) {
            for (const CardAppearance& where : AppearancesOf(number)) {
                if (where.slot == slot && where.key == key)
                    return std::find(where.signs.begin(), where.signs.end(), sign) != where.signs.end();
            }
            return false;
        };
        SCOPED_TRACE(std::string(SignName(sign)));
        EXPECT_TRUE(appearsAs(reading.sphereOne->hexagram, Slot::Sphere, reading.sphereOne->diagramIndex()));
        EXPECT_TRUE(appearsAs(reading.sphereTwo->hexagram, Slot::Sphere, reading.sphereTwo->diagramIndex()));
        for (const NamedCard& card : reading.pathCards)
            EXPECT_TRUE(appearsAs(card.number, Slot::Path, reading.path->number)) << card.number;
        shownSlots += 2 + reading.pathCards.size();
    }
    // Sums every sign over every listed appearance. Each shown slot was matched above, so equal
    // totals leave no listed sign that no reading shows.
    std::size_t listedSlots = 0;
    for (int number = 1; number <= kHexagramCount; ++number) {
        for (const CardAppearance& where : AppearancesOf(number))
            listedSlots += where.signs.size();
    }
    EXPECT_EQ(listedSlots, shownSlots) << "an appearance no reading shows";
}

} // namespace
} // namespace tavrin
