/*
 * Maps a birth date, given as list positions, to one of twelve signs through a month table of two
 * day ranges each. It converts between signs and their names by position in a name table.
 * DetermineSunSign passes SignForDate's result through SignName into one function-local string,
 * which CurrentSunSign reads and ResetCurrentSunSign empties. The stored name is the untranslated
 * table text, and a date with no sign leaves it untouched.
 */
#include "reading/sun_sign.h"

#include "reading/translatable.h"

#include <algorithm>

namespace tavrin {
namespace {

// Indexed by the enum's value, so this order must stay that of SunSign and of kAllSigns; SignName
// and SignNamed both depend on it.
constexpr std::array<std::string_view, 12> kSignNames = {
    TAVRIN_TR_NOOP("tavrin::Reading", "Aries"), TAVRIN_TR_NOOP("tavrin::Reading", "Taurus"),
    TAVRIN_TR_NOOP("tavrin::Reading", "Gemini"), TAVRIN_TR_NOOP("tavrin::Reading", "Cancer"),
    TAVRIN_TR_NOOP("tavrin::Reading", "Leo"), TAVRIN_TR_NOOP("tavrin::Reading", "Virgo"),
    TAVRIN_TR_NOOP("tavrin::Reading", "Libra"), TAVRIN_TR_NOOP("tavrin::Reading", "Scorpio"),
    TAVRIN_TR_NOOP("tavrin::Reading", "Sagittarius"), TAVRIN_TR_NOOP("tavrin::Reading", "Capricorn"),
    TAVRIN_TR_NOOP("tavrin::Reading", "Aquarius"), TAVRIN_TR_NOOP("tavrin::Reading", "Pisces"),
};

// A run of days, as zero-based positions, in which one sign holds.
struct DayRange {
    SunSign sign;
    int firstDay; // day positions, both inclusive
    int lastDay;
};

struct MonthRow {
    DayRange first;
    DayRange second;
};

// One row per month, January first. Every new sign starts on January 20,
// February 19 or the 21st of the month; the second range stops at the month's
// last real day (February 29 for February).
constexpr std::array<MonthRow, 12> kMonthRows = {{
    {{SunSign::Capricorn, 0, 18}, {SunSign::Aquarius, 19, 30}},
    {{SunSign::Aquarius, 0, 17}, {SunSign::Pisces, 18, 28}},
    {{SunSign::Pisces, 0, 19}, {SunSign::Aries, 20, 30}},
    {{SunSign::Aries, 0, 19}, {SunSign::Taurus, 20, 29}},
    {{SunSign::Taurus, 0, 19}, {SunSign::Gemini, 20, 30}},
    {{SunSign::Gemini, 0, 19}, {SunSign::Cancer, 20, 29}},
    {{SunSign::Cancer, 0, 19}, {SunSign::Leo, 20, 30}},
    {{SunSign::Leo, 0, 19}, {SunSign::Virgo, 20, 30}},
    {{SunSign::Virgo, 0, 19}, {SunSign::Libra, 20, 29}},
    {{SunSign::Libra, 0, 19}, {SunSign::Scorpio, 20, 30}},
    {{SunSign::Scorpio, 0, 19}, {SunSign::Sagittarius, 20, 29}},
    {{SunSign::Sagittarius, 0, 19}, {SunSign::Capricorn, 20, 30}},
}};

constexpr int kDecember = 11;

std::string& currentSign()
{
    // Created on the first call and kept for the program's life: the one copy every caller reads
    // and writes.
    static std::string name;
    return name;
}

} // namespace

std::string_view SignName(SunSign sign)
{
    return kSignNames[static_cast<std::size_t>(sign)];
}

std::optional<SunSign> SignNamed(std::string_view name)
{
    // Exact, case-sensitive comparison; the found position is turned back into a sign through
    // kAllSigns.
    const auto it = std::find(kSignNames.begin(), kSignNames.end(), name);
    if (it == kSignNames.end())
        return std::nullopt;
    return kAllSigns[static_cast<std::size_t>(it - kSignNames.begin())];
}

std::optional<SunSign> SignForDate(int monthPosition, int dayPosition)
{
    // Positions 0..10 pass through; 11 and anything else, -1 included, select row 11, December.
    const int month = (monthPosition >= 0 && monthPosition < kDecember) ? monthPosition : kDecember;
    const MonthRow& row = kMonthRows[static_cast<std::size_t>(month)];
    // Tries the month's earlier range first. January 20th is position 19: it is not in Capricorn's
    // 0..18 but is in Aquarius's 19..30. April 31st, position 30, falls in neither April range and
    // yields none.
    for (const DayRange& range : {row.first, row.second}) {
        if (range.firstDay <= dayPosition && dayPosition <= range.lastDay)
            return range.sign;
    }
    return std::nullopt;
}

const std::string& CurrentSunSign()
{
    return currentSign();
}

void DetermineSunSign(int monthPosition, int dayPosition)
{
    // Only a found sign overwrites the stored name, so an impossible date keeps the previous one.
    if (const auto sign = SignForDate(monthPosition, dayPosition))
        currentSign() = SignName(*sign);
}

void ResetCurrentSunSign()
{
    currentSign().clear();
}

} // namespace tavrin
