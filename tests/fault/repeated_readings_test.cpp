// A long session in one process: many readings, each left with Back. Every
// reading builds a new main window and result window and Back destroys them,
// so the heap in use must come back to where it was.
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPixmapCache>

#include <gtest/gtest.h>

#include <cstddef>
#include <iostream>
#include <iterator>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRIN_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TAVRIN_UNDER_ASAN 1
#endif

#ifdef TAVRIN_UNDER_ASAN
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace tavrin {
namespace {

#ifdef TAVRIN_UNDER_ASAN
// A reading takes several times as long under the sanitizer; 300 rounds
// still show a leak of some 4 KB a reading.
constexpr int kRounds = 300;
#else
constexpr int kRounds = 1000;
#endif
// Enough for Qt's font and glyph caches to fill with the texts of every sign.
constexpr int kWarmUpRounds = 36;
// Far above the noise of a whole run (a few kilobytes), far below a window
// left behind (hundreds of kilobytes each) or a kilobyte kept per reading.
constexpr std::ptrdiff_t kAllowedGrowth = 1024 * 1024;

// The 15th of each month: twelve days of twelve different signs.
constexpr Day kDays[] = {{Jan, 15}, {Feb, 15}, {Mar, 15}, {Apr, 15}, {May, 15}, {Jun, 15},
                         {Jul, 15}, {Aug, 15}, {Sep, 15}, {Oct, 15}, {Nov, 15}, {Dec, 15}};

std::ptrdiff_t HeapInUse()
{
#ifdef TAVRIN_UNDER_ASAN
    return static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<std::ptrdiff_t>(mallinfo2().uordblks);
#endif
}

class RepeatedReadingsTest : public ProgramTest {
protected:
    // One reading of the sign of round `round`, and Back. Between the steps
    // the events they posted are handled, as the program's event loop does.
    // The name stays as typed once: retyping it would only grow the name
    // box's own undo history.
    void readAndGoBack(int round)
    {
        const Day day = kDays[round % std::size(kDays)];
        formChild<QComboBox>("cboDate")->setCurrentIndex(day.day - 1);
        formChild<QComboBox>("cboMonth")->setCurrentIndex(day.month);
        askForReading();
        QCoreApplication::processEvents();
        ASSERT_NE(mainWindow(), nullptr) << "round " << round << " shows no reading";
        back();
        QCoreApplication::processEvents();
        ASSERT_EQ(mainWindow(), nullptr) << "Back in round " << round << " left the reading";
    }
};

TEST_F(RepeatedReadingsTest, ReadingsWithBackInBetweenKeepTheHeapFlat)
{
    // Qt's style caches the pieces it draws under keys that name each new
    // window's palette, so every reading adds entries that Qt itself drops
    // only by size or by a timer every 30 s. Without that cache, what stays
    // is what the program holds.
    QPixmapCache::setCacheLimit(0);
    enter(QStringLiteral("ANN"), kDays[0]);
    for (int round = 0; round < kWarmUpRounds; ++round)
        ASSERT_NO_FATAL_FAILURE(readAndGoBack(round));
    const std::ptrdiff_t heapBefore = HeapInUse();
    const qsizetype widgetsBefore = QApplication::allWidgets().size();

    for (int round = 0; round < kRounds; ++round)
        ASSERT_NO_FATAL_FAILURE(readAndGoBack(round));

    const std::ptrdiff_t growth = HeapInUse() - heapBefore;
    std::cout << "[          ] heap in use grew by " << growth << " bytes over " << kRounds << " readings\n";
    EXPECT_LT(growth, kAllowedGrowth);
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore) << "widgets outlive their reading";
    EXPECT_TRUE(messages.empty()) << "a message was shown: " << messages.front().toStdString();
    EXPECT_EQ(ended, 0);
}

} // namespace
} // namespace tavrin
