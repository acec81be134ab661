// The update reminder over any settings file. The file is read through the
// real store, unscrambled and read as a date; whatever it holds, nothing
// fails. A file QSettings cannot read (not UTF-8, or with a line it can make
// nothing of) is moved aside byte for byte and the store starts afresh;
// every other file is the store's. A recent date is left as it is; an
// absent, unreadable or stale one becomes today, so the reminder can read the
// store next time, and every comment line of the file survives the write.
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
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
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
        SetSettingsFolderForTesting(folder.path());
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

// The files the store `fileName` was moved aside to.
QStringList MovedAside(const QString& fileName)
{
    const QFileInfo info(fileName);
    QStringList names = info.dir().entryList({info.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
    for (QString& name : names)
        name = info.dir().filePath(name);
    return names;
}

// What QSettings cannot read whole: bytes that are not UTF-8, or a file it
// reports a format error for.
bool QSettingsCannotRead(const QString& fileName, const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return true;
    QSettings settings(fileName, QSettings::IniFormat);
    [[maybe_unused]] const QStringList keys = settings.allKeys();
    return settings.status() == QSettings::FormatError;
}

// The lines QSettings skips as comments and the store keeps: ";" lines, and
// "#" lines that neither read as a key nor run on into the next line.
QList<QByteArray> CommentLines(QByteArray bytes)
{
    QList<QByteArray> comments;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    for (const QByteArray& line : bytes.replace('\r', '\n').split('\n')) {
        const QByteArray trimmed = line.trimmed();
        const bool hashComment = trimmed.startsWith('#') && !trimmed.contains('=') && !trimmed.contains('"') &&
                                 !trimmed.contains('\\');
        if (trimmed.startsWith(';') || hashComment)
            comments.append(trimmed);
    }
    return comments;
}

void Run(Harness& h, const QByteArray& bytes)
{
    const QString& fileName = h.fileName;
    {
        QFile file(fileName);
        const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
        Check(written, "the settings file is written", [&] { return fileName; });
    }

    // The store as the reminder finds it: a damaged file is moved aside first.
    const QString stored = ReadSetting(kKey);
    const QStringList moved = MovedAside(fileName);
    const QDate last = ReminderDate(stored);
    h.answer = bytes.size() % 2 ? MessageBox::Answer::Yes : MessageBox::Answer::No;
    h.questions = 0;
    h.opened.clear();

    UpdateReminder();

    const QString after = ReadSetting(kKey);
    const QByteArray now = FileBytes(fileName);
    const auto detail = [&] {
        return QStringLiteral("stored %1\nafter %2\nquestions %3, pages %4\nmoved aside: %5")
            .arg(Codes(stored), Codes(after))
            .arg(h.questions)
            .arg(h.opened.join(u'|'), moved.join(u' '));
    };
    if (!moved.isEmpty()) {
        Check(moved.size() == 1, "a damaged file is moved aside once", detail);
        Check(FileBytes(moved[0]) == bytes, "a damaged file is moved aside whole", detail);
        Check(QSettingsCannotRead(moved[0], bytes), "only a file QSettings cannot read is moved aside", detail);
        Check(stored.isEmpty(), "the store starts afresh", detail);
        QFile::remove(moved[0]);
    }
    const bool readable = last.isValid();
    const bool recent = readable && std::abs(kToday.daysTo(last)) <= kQuietDays;
    if (recent)
        Check(now == bytes && after == stored, "a recent date is left as it is", detail);
    else
        Check(ReminderDate(after) == kToday, "an absent, unreadable or stale date becomes today", detail);
    if (moved.isEmpty()) {
        const QList<QByteArray> kept = CommentLines(now);
        for (const QByteArray& comment : CommentLines(bytes))
            Check(kept.contains(comment), "every comment line is kept",
                  [&] { return detail() + QStringLiteral("\nlost: ") + QString::fromUtf8(comment); });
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
