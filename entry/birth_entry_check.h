#pragma once

#include <QString>

#include <optional>

namespace tavrin {

// Why a birth entry cannot be used; each reason has its own message.
enum class Refusal { MissingName, FebruaryDay, ThirtyDayMonthDay };

// Gregorian: every fourth year, except centuries not divisible by 400.
bool IsLeapYear(int year);

// Checks an entry in the order the user is told about it: the name first
// (any text, blanks included, counts as a name), then the day against its
// month. Positions are those of the lists: month 0 = January, day 0 = the 1st.
std::optional<Refusal> CheckBirthEntry(const QString& name, int year, int monthPosition, int dayPosition);

QString RefusalMessage(Refusal refusal);

} // namespace tavrin
