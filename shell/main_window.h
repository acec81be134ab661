#pragma once

#include "kit/explore_menu.h"
#include "reading/birth_entry.h"
#include "reading/sun_sign.h"

#include <QMainWindow>

#include <optional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QKeyEvent;
class QPushButton;
class QWheelEvent;

namespace tavrin {

class ReadingWindow;

// The frame of a shown reading: banner, title and Back/Exit strips around a
// multiple-document area whose only child is the result window. It exists
// only while a reading is shown and is destroyed by Back.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `entryForm` is the hidden form that Back shows again.
    explicit MainWindow(QWidget* entryForm);

    ReadingWindow* readingWindow() const { return readingWindow_; }

    // Shows the main window maximized with the result window inside.
    void showReading();

    // The reading the result window shows and the entry it was asked for,
    // which the File menu's commands keep.
    void setReading(SunSign sign, const BirthEntry& entry);

    void cmdBack_Click();
    void cmdMdiExit_Click();

signals:
    // An item of the Explore menu was chosen: the explorer on that index.
    void exploreRequested(tavrin::ExploreIndex index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    QWidget* buildBannerStrip();
    QWidget* buildTitleStrip();
    QWidget* buildCommandStrip();
    void MDIForm_Load();
    void orderTabStops();
    void placeStrips();
    void centreReading();
    void scrollIntoView(QWidget* focused);
    bool passWheel(QWidget* control, QWheelEvent* wheel);
    bool passTab(const QKeyEvent* key);

    QWidget* entryForm_;
    QMdiArea* area_ = nullptr;
    ReadingWindow* readingWindow_ = nullptr;
    QMdiSubWindow* readingFrame_ = nullptr;
    QLabel* banner_ = nullptr;
    QLabel* softwareName_ = nullptr;
    QLabel* offer_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* exit_ = nullptr;
    bool goingBack_ = false;
    bool passingWheel_ = false;
    std::optional<SunSign> sign_;
    BirthEntry entry_;
};

} // namespace tavrin
