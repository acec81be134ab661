/*
 * Tests ValidateBirthEntry and the reading command behind the Proceed button, its menu item and
 * Alt+K. The tests check which message an entry brings, where focus goes afterwards, and that a
 * good entry emits readingRequested once and sets the current sign. They also check that the form
 * keeps the last entry it accepted. Messages are recorded by the fixture, so each case can see
 * exactly which message appeared.
 */
#include "entry_form_fixture.h"

#include <QPushButton>
#include <QSignalSpy>

namespace tavrin {
namespace {

const QString kName = QStringLiteral("Please Enter  Your Name !");
// The February and thirty-day messages differ only by the space before "!", so comparing exact
// strings tells which check failed.
const QString kFebruary = QStringLiteral("Please Enter Correct Date Or Month!");
const QString kThirtyDays = QStringLiteral("Please Enter Correct Date Or Month !");

struct Case {
    const char* what;
    const char* name;
    int day;
    const char* month;
    int year;
    QString message; // empty when the entry is accepted
};

// The first case fails both checks yet expects only the name message, so the name is checked
// first. The leap-year cases accept 2000 and 2048 but refuse 1900 and 1901.
const std::vector<Case> kCases{
    {"empty name, impossible date", "", 31, "February", 1901, kName},
    {"three blanks are a name", "   ", 1, "January", 1900, {}},
    {"February 29 of 2000", "ANN", 29, "February", 2000, {}},
    {"February 29 of 1900, a century", "ANN", 29, "February", 1900, kFebruary},
    {"February 29 of 1901", "ANN", 29, "February", 1901, kFebruary},
    {"February 28 of 1901", "ANN", 28, "February", 1901, {}},
    {"February 29 of 2048", "ANN", 29, "February", 2048, {}},
    {"February 30 of 2000", "ANN", 30, "February", 2000, kFebruary},
    {"April 31", "ANN", 31, "April", 2000, kThirtyDays},
    {"June 31", "ANN", 31, "June", 1975, kThirtyDays},
    {"September 31", "ANN", 31, "September", 1975, kThirtyDays},
    {"November 31", "ANN", 31, "November", 1975, kThirtyDays},
    {"April 30", "ANN", 30, "April", 2000, {}},
    {"March 31", "ANN", 31, "March", 2000, {}},
    {"December 31", "ANN", 31, "December", 2050, {}},
};

TEST_F(EntryFormTest, ValidationShowsTheFirstFailingCheckOnlyAndKeepsTheEntry)
{
    for (const Case& entry : kCases) {
        messages.clear();
        name()->setText(QString::fromLatin1(entry.name));
        pickDate(entry.day, QString::fromLatin1(entry.month), entry.year);
        // Focus is put on the year list so the test can see whether validation moves it.
        list("cboYear")->setFocus();
        const Entries before = entries();

        // Validation is called directly, not through the button, so no reading is requested here.
        const bool accepted = form->ValidateBirthEntry();

        EXPECT_EQ(accepted, entry.message.isEmpty()) << entry.what;
        EXPECT_EQ(messages, entry.message.isEmpty() ? QStringList{} : QStringList{entry.message}) << entry.what;
        // Validation must never change what the user entered, whatever its outcome.
        EXPECT_TRUE(entries() == before) << entry.what;
        // Only the name message sends the user back to the name box.
        EXPECT_EQ(form->focusWidget(), entry.message == kName ? static_cast<QWidget*>(name()) : list("cboYear"))
            << entry.what;
    }
}

TEST_F(EntryFormTest, AnAcceptedEntryRequestsOneReadingForItsSign)
{
    struct Reading {
        int day;
        const char* month;
        const char* sign;
    };
    // January 3 would read as March 1 (Pisces) with day and month swapped.
    const std::vector<Reading> readings{{21, "March", "Aries"}, {3, "January", "Capricorn"}, {31, "December", "Capricorn"}};
    for (const Reading& reading : readings) {
        ResetCurrentSunSign();
        // A new spy on each pass counts only that pass's emissions.
        QSignalSpy requested(form.get(), &EntryForm::readingRequested);
        name()->setText(QStringLiteral("ANN"));
        pickDate(reading.day, QString::fromLatin1(reading.month), 1980);

        QTest::mouseClick(child<QPushButton>("cmdProceed"), Qt::LeftButton);

        EXPECT_EQ(requested.count(), 1) << reading.sign;
        EXPECT_EQ(CurrentSunSign(), reading.sign);
        EXPECT_TRUE(messages.isEmpty());
    }
}

TEST_F(EntryFormTest, TheMenuItemAndAltKRunTheReadingCommandToo)
{
    name()->setText(QStringLiteral("ANN"));
    pickDate(21, QStringLiteral("March"), 1980);
    QSignalSpy requested(form.get(), &EntryForm::readingRequested);

    form->findChild<QAction*>("mnuGetMyKabbalisticAstrology")->trigger();
    EXPECT_EQ(requested.count(), 1);
    // The button's mnemonic clicks it after a short press animation.
    QTest::keyClick(form.get(), Qt::Key_K, Qt::AltModifier);
    // qWaitFor keeps the event loop turning until the second emission arrives or its default
    // timeout passes.
    EXPECT_TRUE(QTest::qWaitFor([&requested] { return requested.count() == 2; }));
    EXPECT_EQ(CurrentSunSign(), "Aries");
}

// What the form accepted travels with the reading: the name as typed with
// its outer blanks trimmed, and the date as the lists showed it. A refused
// entry leaves the last accepted one as it was.
TEST_F(EntryFormTest, TheFormKeepsTheEntryItAccepted)
{
    // Before anything has been accepted, the kept entry equals a default BirthEntry.
    EXPECT_EQ(form->acceptedEntry(), BirthEntry{});
    name()->setText(QStringLiteral("  ANN  MARIE "));
    pickDate(29, QStringLiteral("February"), 2000);
    form->cmdProceed_Click();
    // The fields are name, year, month name and day. The outer blanks are trimmed, while the
    // double space inside the name stays.
    const BirthEntry accepted{"ANN  MARIE", 2000, "February", 29};
    EXPECT_EQ(form->acceptedEntry(), accepted);

    name()->setText(QStringLiteral("BO"));
    pickDate(31, QStringLiteral("April"), 1980);
    form->cmdProceed_Click();
    // April 31 is refused, so only the thirty-day message appears and the earlier accepted entry
    // stays in place.
    EXPECT_EQ(messages, QStringList{kThirtyDays});
    EXPECT_EQ(form->acceptedEntry(), accepted);
}

TEST_F(EntryFormTest, ARefusedEntryRequestsNothingAndLeavesTheSignAlone)
{
    QSignalSpy requested(form.get(), &EntryForm::readingRequested);
    pickDate(31, QStringLiteral("April"), 1980);
    name()->setText(QStringLiteral("ANN"));
    const Entries before = entries();

    QTest::mouseClick(child<QPushButton>("cmdProceed"), Qt::LeftButton);
    form->findChild<QAction*>("mnuGetMyKabbalisticAstrology")->trigger();

    EXPECT_EQ(requested.count(), 0);
    // Both the click and the menu item are refused, one message each.
    EXPECT_EQ(messages, (QStringList{kThirtyDays, kThirtyDays}));
    EXPECT_TRUE(entries() == before);
    // The sign is still empty because SetUp reset it and no accepted entry ever set it.
    EXPECT_EQ(CurrentSunSign(), "");
}

} // namespace
} // namespace tavrin
