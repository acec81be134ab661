#include "entry/birth_entry_check.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace tavrin {
namespace {

constexpr int kFebruary = 1;
// April, June, September, November.
constexpr std::array<int, 4> kThirtyDayMonths{3, 5, 8, 10};
constexpr int kThirtyFirst = 30;

// The last day position February allows.
int LastFebruaryDay(int year)
{
    return IsLeapYear(year) ? 28 : 27;
}

} // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::optional<Refusal> CheckBirthEntry(const QString& name, int year, int monthPosition, int dayPosition)
{
    if (name.isEmpty())
        return Refusal::MissingName;
    if (monthPosition == kFebruary && dayPosition > LastFebruaryDay(year))
        return Refusal::FebruaryDay;
    if (std::ranges::find(kThirtyDayMonths, monthPosition) != kThirtyDayMonths.end() && dayPosition == kThirtyFirst)
        return Refusal::ThirtyDayMonthDay;
    return std::nullopt;
}

QString RefusalMessage(Refusal refusal)
{
    // The two date messages differ by the blank before "!"; users have seen
    // both, so both stay as they are.
    switch (refusal) {
    case Refusal::MissingName:
        return QCoreApplication::translate("tavrin::EntryForm", "Please Enter  Your Name !");
    case Refusal::FebruaryDay:
        return QCoreApplication::translate("tavrin::EntryForm", "Please Enter Correct Date Or Month!");
    case Refusal::ThirtyDayMonthDay:
        return QCoreApplication::translate("tavrin::EntryForm", "Please Enter Correct Date Or Month !");
    }
    return {};
}

} // namespace tavrin
