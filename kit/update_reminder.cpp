#include "kit/update_reminder.h"

#include "kit/message_box.h"
#include "kit/settings_store.h"
#include "kit/today.h"
#include "kit/web_page.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdlib>

namespace tavrin {
namespace {

constexpr auto kReminderKey = "Duration";
// One fixed format for writing and reading, so a change of regional settings
// can never leave a date the program cannot read back.
constexpr auto kDateFormat = "yyyy-MM-dd";
constexpr int kQuietDays = 14;

void rememberToday()
{
    WriteSetting(QLatin1String(kReminderKey), Today().toString(QLatin1String(kDateFormat)));
}

} // namespace

QDate ReminderDate(const QString& stored)
{
    return QDate::fromString(stored, QLatin1String(kDateFormat));
}

void UpdateReminder(QWidget* parent)
{
    const QDate last = ReminderDate(ReadSetting(QLatin1String(kReminderKey)));
    // Absent, empty or unreadable: start counting from today without asking,
    // so a damaged value heals instead of silencing the reminder for good.
    if (!last.isValid()) {
        rememberToday();
        return;
    }
    if (std::abs(Today().daysTo(last)) <= kQuietDays)
        return;

    const auto answer =
        MessageBox::ask(parent, QCoreApplication::translate("tavrin::UpdateReminder",
                                                            "There maybe an update to this software available\r"
                                                            "Do you want to check for an update?"));
    rememberToday();
    if (answer == MessageBox::Answer::Yes)
        OpenWebPage(Page::Download);
}

} // namespace tavrin
