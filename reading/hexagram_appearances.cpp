/*
 * Works out, once, where each hexagram's card appears in the twelve sign readings. The table holds
 * one list per King Wen number, and slot 0 is unused. buildTable walks the sphere cards of every
 * sign first and the path cards second, so in each list all sphere appearances come before any
 * path appearance. note merges repeats of the same slot and key into one appearance by adding
 * signs to it. AppearancesOf builds the table on first use and returns views into it.
 */
#include "reading/hexagram_appearances.h"

#include "reading/hexagram_lines.h"
#include "reading/sign_reading.h"

#include <algorithm>
#include <array>

namespace tavrin {
namespace {

using Table = std::array<std::vector<CardAppearance>, kHexagramCount + 1>;

void note(Table& table, int number, CardAppearance::Slot slot, int key, SunSign sign)
{
    // The caller's number indexes the table directly, so it must lie in 1 to 64.
    std::vector<CardAppearance>& appearances = table[static_cast<std::size_t>(number)];
    const auto it = std::ranges::find_if(
        appearances, [&](const CardAppearance& a) { return a.slot == slot && a.key == key; });
    // A new slot and key starts an appearance with this sign. Signs are walked in zodiac order, so
    // a repeat from the same sign can only be the last sign, and checking back() is enough to skip
    // it.
    if (it == appearances.end())
        appearances.push_back({slot, key, {sign}});
    else if (it->signs.back() != sign)
        it->signs.push_back(sign);
}

// Read from the sign table, the only place a card is given its sphere or path.
Table buildTable()
{
    Table table;
    for (const SunSign sign : kAllSigns) {
        const SignReading& reading = ReadingFor(sign);
        for (const SphereAttributes* sphere : {reading.sphereOne, reading.sphereTwo})
            note(table, sphere->hexagram, CardAppearance::Slot::Sphere, sphere->diagramIndex(), sign);
    }
    // Sphere cards for all signs are noted before any path card, which puts spheres first.
    for (const SunSign sign : kAllSigns) {
        const SignReading& reading = ReadingFor(sign);
        for (const NamedCard& card : reading.pathCards)
            note(table, card.number, CardAppearance::Slot::Path, reading.path->number, sign);
    }
    return table;
}

} // namespace

const std::vector<CardAppearance>& AppearancesOf(int number)
{
    static const Table table = buildTable();
    static const std::vector<CardAppearance> none;
    // A number outside 1 to 64 gets a shared empty list.
    return number >= 1 && number <= kHexagramCount ? table[static_cast<std::size_t>(number)] : none;
}

} // namespace tavrin
