#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// The twelve signs in zodiac order; the order is the one in which a reading
// is looked up by name.
enum class SunSign { Aries, Taurus, Gemini, Cancer, Leo, Virgo, Libra, Scorpio, Sagittarius, Capricorn, Aquarius, Pisces };

inline constexpr std::array<SunSign, 12> kAllSigns = {
    SunSign::Aries, SunSign::Taurus,  SunSign::Gemini,      SunSign::Cancer,    SunSign::Leo,      SunSign::Virgo,
    SunSign::Libra, SunSign::Scorpio, SunSign::Sagittarius, SunSign::Capricorn, SunSign::Aquarius, SunSign::Pisces,
};

std::string_view SignName(SunSign sign);

// The first sign, in zodiac order, whose name equals `name` exactly
// (case-sensitive); none for any other text, the empty one included.
std::optional<SunSign> SignNamed(std::string_view name);

// The sign of a birth date given as list positions: month 0 = January ..
// 11 = December, day 0 = the 1st .. 30 = the 31st. Any month position outside
// 0..10 (nothing picked is -1) reads as December. None when the day lies in no
// range of its month (April 31, February 30).
std::optional<SunSign> SignForDate(int monthPosition, int dayPosition);

// The one value the whole program shares: the name of the last sign
// determined, empty until the first determination.
const std::string& CurrentSunSign();

// Looks up the sign of the date and, when there is one, stores its name as the
// current sun sign; otherwise the current sun sign keeps its value.
void DetermineSunSign(int monthPosition, int dayPosition);

// Empties the current sun sign, as at program start. For tests.
void ResetCurrentSunSign();

} // namespace tavrin
