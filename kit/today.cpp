/*
 * A date a test sets is kept in one static that Today() returns ahead of the system date.
 */
#include "kit/today.h"

namespace tavrin {
namespace {

std::optional<QDate>& fixedDate()
{
    static std::optional<QDate> date;
    return date;
}

} // namespace

QDate Today()
{
    return fixedDate().value_or(QDate::currentDate());
}

void SetTodayForTesting(std::optional<QDate> date)
{
    fixedDate() = date;
}

} // namespace tavrin
