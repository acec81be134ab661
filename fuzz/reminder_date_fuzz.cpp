// The update reminder over any settings file. The file is read through the
// real store, unscrambled and read as a date; whatever it holds, nothing
// fails. A recent date is left as it is; an absent, unreadable or stale one
// becomes today, so the reminder can read the store next time, unless the
// store reads nothing from the file at all and leaves it exactly as it was
// (a file that is not plain settings text is not the program's to rewrite).
// The question comes exactly when the file held a readable date 15 or more
// days away, and the download page opens only when it is answered Yes.
//
// Input: the bytes of the settings file. Files of odd length answer Yes.
#include "fuzz_check.h"
#include "kit/message_box.h"
#include "kit/settings_store.h"
#include "kit/today.h"
#include "kit/update_reminder.h"
#include "kit/web_page.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace tavrin::fuzz {
namespace {

const QDate kToday{2026, 3, 10};
const QString kKey = QStringLiteral("Duration");
constexpr int kQuietDays = 14;

struct Harness {
    Harness()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        fileName = SettingsStore().fileName();
        SetTodayForTesting(kToday);
        MessageBox::setHandler([this](const MessageBox::Message& message) {
            Check(message.buttons == MessageBox::Buttons::YesNo, "the reminder asks a Yes/No question",
                  [&] { return message.text; });
            ++questions;
            return answer;
        });
        SetPageOpener([this](const QString& address) { opened.append(address); });
    }

    QTemporaryDir folder;
    QString fileName;
    qint64 runs = 0;
    MessageBox::Answer answer = MessageBox::Answer::No;
    int questions = 0;
    QStringList opened;
};

Harness& harness()
{
    static Harness instance;
    return instance;
}

QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Run(Harness& h, const QByteArray& bytes)
{
    const QString& fileName = h.fileName;
    {
        QFile file(fileName);
        // QSettings keeps what it read of a file until its size or time
        // changes; a time of its own makes every input read afresh.
        const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
                             file.setFileTime(QDateTime::fromSecsSinceEpoch(++h.runs, Qt::UTC),
                                              QFileDevice::FileModificationTime);
        Check(written, "the settings file is written", [&] { return fileName; });
    }

    const QString stored = ReadSetting(kKey);
    const QDate last = ReminderDate(stored);
    h.answer = bytes.size() % 2 ? MessageBox::Answer::Yes : MessageBox::Answer::No;
    h.questions = 0;
    h.opened.clear();

    UpdateReminder();

    const QString after = ReadSetting(kKey);
    const bool untouched = FileBytes(fileName) == bytes;
    const auto detail = [&] {
        return QStringLiteral("stored %1\nafter %2\nquestions %3, pages %4")
            .arg(Codes(stored), Codes(after))
            .arg(h.questions)
            .arg(h.opened.join(u'|'));
    };
    const bool readable = last.isValid();
    const bool recent = readable && std::abs(kToday.daysTo(last)) <= kQuietDays;
    if (recent) {
        Check(untouched && after == stored, "a recent date is left as it is", detail);
    } else if (stored.isEmpty() && untouched && !bytes.isEmpty()) {
        // The store's way with a file it does not take for its own; an empty
        // file is a first run and must be written.
        Check(after.isEmpty(), "a file the store reads nothing from still reads as nothing", detail);
    } else {
        Check(ReminderDate(after) == kToday, "an absent, unreadable or stale date becomes today", detail);
    }
    const bool asked = readable && !recent;
    Check(h.questions == (asked ? 1 : 0), "the question comes exactly for a readable date 15 or more days away",
          detail);
    const bool yes = asked && h.answer == MessageBox::Answer::Yes;
    Check(h.opened == (yes ? QStringList{PageAddress(Page::Download)} : QStringList{}),
          "the download page opens exactly on Yes", detail);
}

} // namespace
} // namespace tavrin::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char name[] = "fuzz_reminder_date";
    static char* argv[] = {name, nullptr};
    // Kept until the process ends: destroyed among the exit handlers, it
    // would outlive parts of Qt.
    new QCoreApplication(argc, argv);
    tavrin::fuzz::harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tavrin::fuzz::Run(tavrin::fuzz::harness(),
                      QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
