// What the update reminder does with a settings file it finds damaged: a file
// QSettings cannot read is moved aside byte for byte and the store starts
// afresh with today, without a question; one it can read keeps every byte,
// and so every other value and every comment line.
#include "tests/kit/settings_fixture.h"

#include "kit/settings_store.h"
#include "kit/update_reminder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tavrin::testing {
namespace {

// Each of the 256 byte values once, in order from 0, so the file holds a NUL and bytes that never
// form UTF-8.
QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int code = 0; code < 256; ++code)
        bytes.append(char(code));
    return bytes;
}

// The two ends a row can expect: the file moved aside and the store rewritten, or every byte kept
// with the reminder's section added after them.
enum class Outcome { MovedAside, Kept };

struct DamageCase {
    const char* name;
    QByteArray bytes;       // what the file holds
    bool staleDateFirst;    // the store held a date 40 days ago before `bytes` was added
    Outcome outcome;

    // Lets GoogleTest show a failing row by its name instead of dumping its bytes.
    friend void PrintTo(const DamageCase& row, std::ostream* out) { *out << row.name; }
};

// The first seven rows must be moved aside, the rest kept. "zero bytes" is built with
// QByteArray(4096, '\0') because a literal would end at its first NUL. "text after a stale date"
// checks that an old Duration written before the damage does not survive it.
const DamageCase kDamageCases[] = {
    {"text", "hello\n", false, Outcome::MovedAside},
    {"header without its end", "[Other\nname=value\n", false, Outcome::MovedAside},
    {"binary bytes", everyByteValue(), false, Outcome::MovedAside},
    {"value not UTF-8", "[Other]\nname=\xff\xfe\n", false, Outcome::MovedAside},
    {"a character cut off at the end", "[Other]\nname=\xc3", false, Outcome::MovedAside},
    {"zero bytes", QByteArray(4096, '\0'), false, Outcome::MovedAside},
    {"text after a stale date", "hello\n", true, Outcome::MovedAside},
    {"empty", "", false, Outcome::Kept},
    {"blank lines only", "\n \n\n", false, Outcome::Kept},
    {"other sections", "[Other]\nname=value\n", false, Outcome::Kept},
    {"CRLF line ends", "[Other]\r\nname=value\r\n", false, Outcome::Kept},
    {"CR line ends", "[Other]\rname=value\r; a note\r", false, Outcome::Kept},
    {"comment line", "; a note\n[Other]\nname=value\n", false, Outcome::Kept},
    {"hash comment line", "# a note\n[Other]\nname=value\n", false, Outcome::Kept},
    {"byte order mark", "\xef\xbb\xbf[Other]\nname=value\n", false, Outcome::Kept},
    {"quoted value over two lines", "[Other]\nname=\"two\nlines\"\n", false, Outcome::Kept},
    {"value continued after a backslash", "[Other]\nname=con\\\ntinued\n", false, Outcome::Kept},
};

// The comment lines of a file, trimmed, in their order.
QList<QByteArray> commentLines(const QByteArray& bytes)
{
    QList<QByteArray> comments;
    // Lone CRs become LFs first, so CR-only, CRLF and LF files split into the same lines; the copy
    // is needed because replace changes the array it is called on.
    for (const QByteArray& line : QByteArray(bytes).replace('\r', '\n').split('\n'))
        if (line.trimmed().startsWith(';') || line.trimmed().startsWith('#'))
            comments.append(line.trimmed());
    return comments;
}

class DamagedStoreTest : public SettingsFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, MovesAsideWhatItCannotReadAndKeepsWhatItCan)
{
    const DamageCase& row = GetParam();
    const QString fileName = SettingsStore().fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fileName).path()));
    // Written through the store, so the file already holds a [Settings] section with the old date
    // before the row's bytes are appended after it.
    if (row.staleDateFirst)
        WriteSetting(QStringLiteral("Duration"), kToday.addDays(-40).toString(QStringLiteral("yyyy-MM-dd")));
    {
        QFile file(fileName);
        // Append keeps the stale date, when there is one, ahead of the damaged bytes; the
        // enclosing block closes the file before it is read back.
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_EQ(file.write(row.bytes), row.bytes.size());
    }
    // The exact bytes the reminder finds, compared later with the moved-aside copy or with the
    // start of the kept file.
    const QByteArray before = fileBytes(fileName);

    UpdateReminder();

    EXPECT_TRUE(questions.empty());
    // Holds in every row: a damaged file is replaced, and a kept one gains a section with today,
    // whether or not a stale date came first.
    EXPECT_EQ(ReadSetting(QStringLiteral("Duration")), kToday.toString(QStringLiteral("yyyy-MM-dd")));
    const QStringList moved = movedAside(fileName);
    if (row.outcome == Outcome::MovedAside) {
        // Exactly one moved-aside file, holding the damaged bytes whole, and a store with nothing
        // but the section and today's line.
        ASSERT_EQ(moved.size(), 1) << moved.join(u' ').toStdString();
        EXPECT_EQ(fileBytes(moved[0]), before) << "the damaged file was not moved aside whole";
        EXPECT_EQ(fileBytes(fileName), "[Settings]\n" + ReminderLine(kToday) + '\n') << "the store did not start afresh";
        return;
    }
    EXPECT_TRUE(moved.isEmpty()) << moved.join(u' ').toStdString();
    // None of these holds a [Settings] section: it is added after every byte.
    EXPECT_TRUE(fileBytes(fileName).startsWith(before)) << fileBytes(fileName).toStdString();
    // Compared as ordered lists, so a comment dropped, changed or moved fails too.
    EXPECT_EQ(commentLines(fileBytes(fileName)), commentLines(before));
    // The old bytes go into a separate file so QSettings can parse them apart from the store;
    // every key they held must read the same now. An empty or blank file gives no keys, and the
    // loop checks nothing.
    const QString beforeName = seams.settingsFolder() + QStringLiteral("/before.ini");
    QFile copy(beforeName);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(before);
    copy.close();
    const QSettings old(beforeName, QSettings::IniFormat);
    const QSettings now(fileName, QSettings::IniFormat);
    for (const QString& key : old.allKeys())
        EXPECT_EQ(now.value(key), old.value(key)) << key.toStdString();
}

using DamagedStoreFolderTest = SettingsFixture;

TEST_F(DamagedStoreFolderTest, AFolderInPlaceOfTheFileIsLeftAsItWas)
{
    const QString fileName = SettingsStore().fileName();
    // A folder stands at the store's path, holding one file, so the store can neither read nor
    // replace it.
    ASSERT_TRUE(QDir().mkpath(fileName));
    QFile inside(fileName + QStringLiteral("/note"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.write("note");
    inside.close();

    UpdateReminder();

    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(QFileInfo(fileName).isDir());
    EXPECT_EQ(QDir(fileName).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("note")});
    EXPECT_EQ(fileBytes(inside.fileName()), QByteArray("note"));
    // Nothing could be written, so no date is read back either.
    EXPECT_TRUE(ReadSetting(QStringLiteral("Duration")).isEmpty());
}

// Each instance is named from its row's name through CaseName.
INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& test) { return CaseName(test.param.name); });

} // namespace
} // namespace tavrin::testing
