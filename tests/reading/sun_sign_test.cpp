/*
 * Checks that DetermineSunSign maps a zero-based month position and a zero-based day position to a
 * sign name, which CurrentSunSign then returns. The sign is shared state that persists between
 * calls, so the fixture resets it before and after each test. An impossible day leaves the last
 * sign in place, and a month position outside 0 to 10 reads as December. SignForDate and SignNamed
 * return optionals that are empty when nothing matches.
 */
#include "reading/sun_sign.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

// Jan is 0, so these values are the zero-based month positions DetermineSunSign takes.
enum Month { Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec };

struct DateCase {
    int month; // list position
    int day;   // day of the month, 1-based as a person reads it
    const char* sign;
};

// The days on both sides of every kind of boundary, read as a person would
// read a calendar.
const DateCase kDates[] = {
    {Jan, 1, "Capricorn"},   {Jan, 19, "Capricorn"}, {Jan, 20, "Aquarius"}, {Jan, 31, "Aquarius"},
    {Feb, 18, "Aquarius"},   {Feb, 19, "Pisces"},    {Feb, 29, "Pisces"},   {Mar, 20, "Pisces"},
    {Mar, 21, "Aries"},      {Apr, 20, "Aries"},     {Apr, 21, "Taurus"},   {Apr, 30, "Taurus"},
    {Jul, 20, "Cancer"},     {Jul, 21, "Leo"},       {Aug, 20, "Leo"},      {Aug, 21, "Virgo"},
    {Sep, 20, "Virgo"},      {Sep, 21, "Libra"},     {Oct, 21, "Scorpio"},  {Nov, 20, "Scorpio"},
    {Nov, 21, "Sagittarius"}, {Dec, 20, "Sagittarius"}, {Dec, 21, "Capricorn"}, {Dec, 31, "Capricorn"},
};

class SunSignTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCurrentSunSign(); }
    void TearDown() override { ResetCurrentSunSign(); }
};

TEST_F(SunSignTest, EachDateGivesItsSign)
{
    for (const DateCase& date : kDates) {
        // Subtracting one turns the calendar day into the zero-based day position the function
        // expects.
        DetermineSunSign(date.month, date.day - 1);
        EXPECT_EQ(CurrentSunSign(), date.sign) << "month " << date.month + 1 << ", day " << date.day;
    }
}

TEST_F(SunSignTest, StartsEmpty)
{
    EXPECT_EQ(CurrentSunSign(), "");
}

TEST_F(SunSignTest, DayInNoRangeKeepsThePreviousSign)
{
    // Month position Jul with day position 22 is July 23, which falls in Leo.
    DetermineSunSign(Jul, 22);
    ASSERT_EQ(CurrentSunSign(), "Leo");
    // The sign field here holds the expected result, which stays Leo because each of these dates
    // matches no range.
    for (const DateCase& impossible : {DateCase{Apr, 31, "Leo"}, DateCase{Feb, 30, "Leo"}, DateCase{Feb, 31, "Leo"},
                                       DateCase{Nov, 31, "Leo"}}) {
        DetermineSunSign(impossible.month, impossible.day - 1);
        EXPECT_EQ(CurrentSunSign(), impossible.sign) << "month " << impossible.month + 1;
    }
}

TEST_F(SunSignTest, MonthOutsideTheListReadsAsDecember)
{
    for (int month : {-1, 11, 12, 200}) {
        ResetCurrentSunSign();
        // Day position 4 is the fifth, before the boundary at day 21, giving Sagittarius; position
        // 25 is the twenty-sixth, giving Capricorn.
        DetermineSunSign(month, 4);
        EXPECT_EQ(CurrentSunSign(), "Sagittarius") << "month position " << month;
        DetermineSunSign(month, 25);
        EXPECT_EQ(CurrentSunSign(), "Capricorn") << "month position " << month;
    }
}

TEST_F(SunSignTest, DayPositionOutsideTheListMatchesNothing)
{
    for (int day : {-1, 31}) {
        // Position 31 would be a 32nd day, and -1 is before the first day, so neither matches any
        // range.
        EXPECT_FALSE(SignForDate(Mar, day).has_value()) << "day position " << day;
    }
}

TEST(SunSignNames, LookUpIsExactAndInZodiacOrder)
{
    for (SunSign sign : kAllSigns)
        EXPECT_EQ(SignNamed(SignName(sign)), sign);
    EXPECT_EQ(SignName(SunSign::Aries), "Aries");
    EXPECT_EQ(SignName(SunSign::Pisces), "Pisces");
    // Lookup is case-sensitive and doesn't trim spaces, so only the exact name finds a sign.
    for (const char* other : {"", "aries", "ARIES", "Aries ", "Ophiuchus"})
        EXPECT_FALSE(SignNamed(other).has_value()) << '"' << other << '"';
}

} // namespace
} // namespace tavrin
