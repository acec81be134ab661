#pragma once

#include <string>

namespace tavrin {

// An entry the entry form accepted: the name as typed, blanks trimmed, and
// the date of birth as its lists showed it.
struct BirthEntry {
    std::string name;
    int year = 0;
    std::string month; // the month list's text: "January" .. "December", or their translation
    int day = 0;

    bool operator==(const BirthEntry&) const = default;
};

// The date of birth as a kept reading writes it: "21 March 1980".
inline std::string BirthDateText(const BirthEntry& entry)
{
    return std::to_string(entry.day) + ' ' + entry.month + ' ' + std::to_string(entry.year);
}

} // namespace tavrin
