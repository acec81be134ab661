/*
 * Runs UpdateReminder through a table of stored dates, program starts and answers, and checks how
 * often it asks, which pages it opens and what date it leaves in the store. Each row seeds the
 * Duration key, then for each start moves the fixture's today and calls UpdateReminder; the
 * fixture answers every question with the row's answer and records it. By the rows, a date 15 or
 * more days from today in either direction asks once and stores today. A date 14 days away asks
 * nothing and stays untouched, and an absent, empty or unreadable value is replaced by today
 * without asking.
 */
#include "settings_fixture.h"

#include "kit/settings_store.h"
#include "kit/update_reminder.h"

#include <optional>
#include <vector>

namespace tavrin::testing {
namespace {

using Answer = MessageBox::Answer;

// The date `daysFromToday` days from kToday in the store's yyyy-MM-dd form; a negative count gives
// a past day.
QString dayText(int daysFromToday)
{
    return kToday.addDays(daysFromToday).toString(QStringLiteral("yyyy-MM-dd"));
}

struct ReminderCase {
    const char* name;
    std::optional<QString> stored;    // plain stored text; nullopt: no key at all
    std::vector<int> starts;          // days from today on which the program starts
    Answer answer;
    // How many questions all the row's starts together must have asked.
    int questions;
    std::optional<int> storedAfter;   // day the store holds afterwards; nullopt: untouched
};

const ReminderCase kReminderCases[] = {
    {"absent", std::nullopt, {0}, Answer::Yes, 0, 0},
    {"present but empty", QString(), {0}, Answer::Yes, 0, 0},
    {"14 days before", dayText(-14), {0}, Answer::Yes, 0, std::nullopt},
    {"15 days before, No", dayText(-15), {0}, Answer::No, 1, 0},
    {"15 days before, Yes", dayText(-15), {0}, Answer::Yes, 1, 0},
    {"14 days after", dayText(14), {0}, Answer::Yes, 0, std::nullopt},
    {"15 days after, No", dayText(15), {0}, Answer::No, 1, 0},
    {"15 days after, Yes", dayText(15), {0}, Answer::Yes, 1, 0},
    {"regional format heals", QStringLiteral("10/03/2026"), {0}, Answer::Yes, 0, 0},
    {"not a date heals", QStringLiteral("someday"), {0}, Answer::Yes, 0, 0},
    {"healed value counts again", QStringLiteral("someday"), {0, 15}, Answer::No, 1, 15},
    {"two starts on the same day", dayText(-40), {0, 0}, Answer::Yes, 1, 0},
    {"after No, quiet for 14 days", dayText(-15), {0, 14}, Answer::No, 1, 0},
    {"after No, asks again on day 15", dayText(-15), {0, 15}, Answer::No, 2, 15},
};

class UpdateReminderTest : public SettingsFixture, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(UpdateReminderTest, AsksAtMostOnceInFifteenDaysAndRemembersTheDay)
{
    const ReminderCase& row = GetParam();
    answer = row.answer;
    if (row.stored)
        WriteSetting(QStringLiteral("Duration"), *row.stored);
    const QString fileName = SettingsStore().fileName();

    // What the store holds at the moment the page is opened.
    std::vector<QByteArray> bytesWhenOpened;
    // Takes a snapshot of the store file each time a page is opened, so the loop below can check
    // that the date was saved before the browser was asked.
    SetPageOpener([&](const QString& address) {
        opened.push_back(address);
        bytesWhenOpened.push_back(fileBytes(fileName));
    });

    for (const int day : row.starts) {
        SetTodayForTesting(kToday.addDays(day));
        const qsizetype openedBefore = opened.size();
        UpdateReminder();
        // Only the pages opened during this start are compared with the file as it stands after
        // the call.
        for (qsizetype i = openedBefore; i < opened.size(); ++i)
            EXPECT_EQ(bytesWhenOpened[static_cast<std::size_t>(i)], fileBytes(fileName)) << "page opened before the date was written";
    }

    ASSERT_EQ(static_cast<int>(questions.size()), row.questions);
    for (const auto& question : questions) {
        EXPECT_EQ(question.text, QStringLiteral("There maybe an update to this software available\r"
                                                "Do you want to check for an update?"));
        EXPECT_EQ(question.buttons, MessageBox::Buttons::YesNo);
    }
    // Each question answered Yes opens the download page once; after No, no page opens.
    const size_t pages = row.answer == Answer::Yes ? questions.size() : 0;
    EXPECT_EQ(opened, QStringList(QList<QString>(pages, PageAddress(Page::Download))));
    // With storedAfter unset, the store must still hold the seeded text; every row that leaves
    // storedAfter unset seeds a value.
    EXPECT_EQ(ReadSetting(QStringLiteral("Duration")), row.storedAfter ? dayText(*row.storedAfter) : *row.stored);
}

// CaseName makes each row's name a valid gtest name; for example "15 days before, No" becomes
// "15_days_before__No".
INSTANTIATE_TEST_SUITE_P(Starts, UpdateReminderTest, ::testing::ValuesIn(kReminderCases),
                         [](const auto& test) { return CaseName(test.param.name); });

} // namespace
} // namespace tavrin::testing
