#pragma once

class QWidget;

namespace tavrin {

// At most once in any fifteen days, asks whether to look for a newer version
// and, on Yes, opens the download page. The first run only remembers the day.
void UpdateReminder(QWidget* parent = nullptr);

} // namespace tavrin
