/*
 * Checks the settings store's text scrambling and its form on disk. ScrambleText must shift each
 * character code up by 85 and drop any character whose code would then pass 255, and
 * UnscrambleText must shift back down. The store must keep the reminder date, scrambled, in an ini
 * file named after the application inside the fixture's settings folder. The store tests run in
 * SettingsFixture, so every file they write stays in that private folder.
 */
#include "settings_fixture.h"

#include "kit/settings_store.h"
#include "kit/update_reminder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace tavrin::testing {
namespace {

// Every printable ASCII character, from space (32) through tilde (126), in order; 126 + 85 = 211
// stays below 256, so none of them is dropped.
QString printableAscii()
{
    QString text;
    for (char c = 32; c <= 126; ++c)
        text.append(QLatin1Char(c));
    return text;
}

TEST(ScrambleTextTest, PrintableAsciiComesBackUnchangedCharacterByCharacter)
{
    const QString all = printableAscii();
    QString reversed = all;
    std::reverse(reversed.begin(), reversed.end());
    // The reversed copy checks that the result does not depend on order, and the empty string that
    // empty input gives empty output.
    const QString texts[] = {all, reversed, QStringLiteral("Duration"),
                             QStringLiteral("2026-03-10"), QString()};
    for (const QString& plain : texts) {
        const QString scrambled = ScrambleText(plain);
        ASSERT_EQ(scrambled.size(), plain.size()) << plain.toStdString();
        for (qsizetype i = 0; i < plain.size(); ++i)
            EXPECT_EQ(scrambled[i].unicode(), plain[i].unicode() + 85) << plain.toStdString() << " at " << i;
        EXPECT_EQ(UnscrambleText(scrambled), plain);
    }
}

TEST(ScrambleTextTest, LeavesOutCharactersWhoseCodeWouldOverflow)
{
    struct Case {
        QString text;
        QString scrambled;
        QString unscrambled;
    };
    const Case cases[] = {
        // 170 + 85 = 255 is the last code kept; 171 and above are left out.
        {QStringLiteral(u"a\u00AAb\u00ABc\u00FFd"), QStringLiteral(u"\u00B6\u00FF\u00B7\u00B8\u00B9"),
         QStringLiteral(u"\u000C\u0055\u000D\u0056\u000E\u00AA\u000F")},
        // No single-byte code at all.
        {QStringLiteral(u"x\u20ACy"), QStringLiteral(u"\u00CD\u00CE"), QStringLiteral(u"\u0023\u0024")},
        // 85 - 85 = 0 is the first code kept when unscrambling.
        {QStringLiteral(u"\u0054\u0055\u0056"), QStringLiteral(u"\u00A9\u00AA\u00AB"), QStringLiteral(u"\u0000\u0001")},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(ScrambleText(row.text), row.scrambled) << row.text.toStdString();
        // UnscrambleText is given the plain text here, not the scrambled one, so the rows also
        // test the downward shift: 'a' (97) becomes 12, and a code below 85, such as 'T' (84), is
        // dropped.
        EXPECT_EQ(UnscrambleText(row.text), row.unscrambled) << row.text.toStdString();
    }
}

using SettingsStoreTest = SettingsFixture;

TEST_F(SettingsStoreTest, KeepsTheReminderDateScrambledInTheUsersIniFile)
{
    // Run with the fixture's fixed today and no stored date, it writes today's date, which gives
    // the store a file to inspect.
    UpdateReminder();

    const QString fileName = SettingsStore().fileName();
    EXPECT_EQ(QFileInfo(fileName).absoluteFilePath(),
              QFileInfo(seams.settingsFolder() + u'/' + QCoreApplication::applicationName() + ".ini").absoluteFilePath());
    const QByteArray bytes = fileBytes(fileName);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.contains("[Settings]")) << bytes.constData();
    const QByteArray plainDate = kToday.toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    // Neither the key name nor the date may appear in plain form, in any letter case.
    for (const QByteArray& plain : {QByteArray("Duration"), plainDate})
        EXPECT_FALSE(bytes.toLower().contains(plain.toLower())) << bytes.constData();

    // A fresh reader of the file, not the writer's cache, gets the plain date.
    const QSettings reader(fileName, QSettings::IniFormat);
    // The value is found under the scrambled key name in the Settings group, so both the key and
    // the value are scrambled in the file.
    EXPECT_EQ(UnscrambleText(reader.value("Settings/" + ScrambleText(QStringLiteral("Duration"))).toString()),
              QString::fromLatin1(plainDate));
    EXPECT_EQ(ReadSetting(QStringLiteral("Duration")), QString::fromLatin1(plainDate));
}

TEST_F(SettingsStoreTest, AnAbsentKeyReadsAsEmpty)
{
    WriteSetting(QStringLiteral("Other"), QStringLiteral("value"));
    EXPECT_EQ(ReadSetting(QStringLiteral("Other")), QStringLiteral("value"));
    // A key that was never written reads as an empty string, and writing another key does not
    // create it.
    EXPECT_TRUE(ReadSetting(QStringLiteral("Duration")).isEmpty());
}

} // namespace
} // namespace tavrin::testing
