// What the update reminder does with a settings file it finds damaged: a file
// it cannot read whole as settings is left byte for byte as it was and reads
// as empty, without a question; one it can read keeps every other value.
#include "tests/kit/settings_fixture.h"

#include "kit/settings_store.h"
#include "kit/update_reminder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tavrin::testing {
namespace {

QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int code = 0; code < 256; ++code)
        bytes.append(char(code));
    return bytes;
}

struct DamageCase {
    const char* name;
    QByteArray bytes;       // what the file holds
    bool staleDateFirst;    // the store held a date 40 days ago before `bytes` was added
    bool usable;            // false: left as it was; true: today written, every other value kept

    friend void PrintTo(const DamageCase& row, std::ostream* out) { *out << row.name; }
};

const DamageCase kDamageCases[] = {
    {"text", "hello\n", false, false},
    {"comment line", "; a note\n[Other]\nname=value\n", false, false},
    {"header without its end", "[Other\nname=value\n", false, false},
    {"binary bytes", everyByteValue(), false, false},
    {"value not UTF-8", "[Other]\nname=\xff\xfe\n", false, false},
    {"text after a stale date", "hello\n", true, false},
    {"empty", "", false, true},
    {"blank lines only", "\n \n\n", false, true},
    {"other sections", "[Other]\nname=value\n", false, true},
    {"CRLF line ends", "[Other]\r\nname=value\r\n", false, true},
};

class DamagedStoreTest : public SettingsFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, LeavesWhatItCannotReadAndKeepsWhatItCan)
{
    const DamageCase& row = GetParam();
    const QString fileName = SettingsStore().fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fileName).path()));
    if (row.staleDateFirst)
        WriteSetting(QStringLiteral("Duration"), kToday.addDays(-40).toString(QStringLiteral("yyyy-MM-dd")));
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_EQ(file.write(row.bytes), row.bytes.size());
    }
    const QByteArray before = fileBytes(fileName);

    UpdateReminder();

    EXPECT_TRUE(questions.empty());
    if (!row.usable) {
        EXPECT_EQ(fileBytes(fileName), before) << "the damaged file was written over";
        EXPECT_TRUE(ReadSetting(QStringLiteral("Duration")).isEmpty());
        return;
    }
    EXPECT_EQ(ReadSetting(QStringLiteral("Duration")), kToday.toString(QStringLiteral("yyyy-MM-dd")));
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
    EXPECT_TRUE(ReadSetting(QStringLiteral("Duration")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& test) { return CaseName(test.param.name); });

} // namespace
} // namespace tavrin::testing
