#pragma once

#include <QDate>

#include <optional>

namespace tavrin {

// Today's date from the system clock, unless a test has fixed it.
QDate Today();
void SetTodayForTesting(std::optional<QDate> date);

} // namespace tavrin
