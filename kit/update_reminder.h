#pragma once

#include <QDate>
#include <QString>

class QWidget;

namespace tavrin {

// The day a stored reminder text names; an invalid date for a text the
// reminder cannot read.
QDate ReminderDate(const QString& stored);

// At most once in any fifteen days, asks whether to look for a newer version
// and, on Yes, opens the download page. The first run only remembers the day.
void UpdateReminder(QWidget* parent = nullptr);

} // namespace tavrin
