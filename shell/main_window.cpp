#include "shell/main_window.h"

#include "display/reading_window.h"
#include "keep/keep_commands.h"
#include "kit/end_application.h"
#include "kit/explore_menu.h"
#include "kit/focus_frame.h"
#include "kit/help_menu.h"
#include "kit/link_label.h"
#include "kit/look.h"
#include "shell/about_box.h"
#include "shell/reading_area.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace tavrin {
namespace {

// Strip heights and button widths, in twips.
constexpr int kBannerHeight = 615;
constexpr int kTitleHeight = 360;
constexpr int kCommandHeight = 855;
constexpr int kBackWidth = 1260;
constexpr int kExitWidth = 1335;
constexpr int kButtonHeight = 375;

const QColor kLightGreen{128, 255, 128};
const QColor kBannerText{255, 255, 0};

constexpr auto kBannerCaption = QT_TRANSLATE_NOOP(
    "tavrin::MainWindow", "Share your readings with others in our discussion forum - click here to visit our web site");

QWidget* strip(const QString& name, const QString& role, int heightTwips, const QColor& colour)
{
    auto* widget = new QWidget;
    Name(widget, name, role);
    widget->setFixedHeight(Twips(heightTwips));
    SetBackground(widget, colour);
    return widget;
}

QPushButton* stripButton(const QString& name, const QString& caption, int widthTwips, QWidget* parent)
{
    QPushButton* button = WhiteButton(name, caption, points::kText, parent);
    button->setFixedSize(Twips(widthTwips), Twips(kButtonHeight));
    button->setAutoFillBackground(true);
    return button;
}

void centreVertically(QWidget* child, int stripHeightTwips)
{
    child->move(child->x(), (Twips(stripHeightTwips) - child->height()) / 2);
}

// The last widget inside `part` that Tab stops at, in `window`'s focus chain.
QWidget* lastTabStop(QWidget* window, const QWidget* part)
{
    QWidget* last = nullptr;
    for (QWidget* next = window->nextInFocusChain(); next != window; next = next->nextInFocusChain()) {
        if (part->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus))
            last = next;
    }
    return last;
}

// Focus that does not scroll the area: a control the mouse clicked is seen
// already, and the focus a window takes back on activation leaves the view as
// it is.
const QSet<Qt::FocusReason> kNoScrollFocus{Qt::MouseFocusReason, Qt::ActiveWindowFocusReason, Qt::PopupFocusReason,
                                           Qt::MenuBarFocusReason};

// The left edge, in pixels, that centres `w` in a space `spaceTwips` wide;
// what is wider than the space keeps its left edge in it.
int centredLeft(int spaceTwips, const QWidget* w)
{
    return std::max(0, (spaceTwips - w->width() * 15) / 2 / 15);
}

// How far a view that shows [0, viewSize) must scroll to show [start, end)
// of a control; a control larger than the view shows its start.
int scrollToShow(int start, int end, int viewSize)
{
    const int past = std::max(0, end - viewSize);
    return std::min(past, start);
}

} // namespace

MainWindow::MainWindow(QWidget* entryForm)
    : entryForm_(entryForm)
{
    Name(this, QStringLiteral("frmMdi"));
    setWindowTitle(WindowCaption());
    setAttribute(Qt::WA_DeleteOnClose);

    buildMenus();

    // Only the client area is dark blue; the menu bar keeps the desktop's look.
    auto* central = new QWidget;
    SetBackground(central, colour::kDarkBlue);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildBannerStrip());
    column->addWidget(buildTitleStrip());
    area_ = new ReadingArea;
    column->addWidget(area_, 1);
    column->addWidget(buildCommandStrip());
    setCentralWidget(central);

    MDIForm_Load();
    orderTabStops();
    ShowKeyboardFocus(this);
}

void MainWindow::buildMenus()
{
    SetUpMenuBar(menuBar());
    QMenu* file = menuBar()->addMenu(tr("&File"));
    Name(file, QStringLiteral("mnuFile"), tr("File"));
    AddKeepCommands(file, this, [this]() -> std::optional<ReadingDocument> {
        if (!sign_)
            return std::nullopt;
        return ComposeReadingDocument(*sign_, entry_);
    });
    QAction* back = file->addAction(tr("&Back"), this, &MainWindow::cmdBack_Click);
    back->setObjectName(QStringLiteral("mnuBack"));
    QAction* exit = file->addAction(tr("E&xit"), this, &MainWindow::cmdMdiExit_Click);
    exit->setObjectName(QStringLiteral("mnuExit"));

    AddExploreMenu(menuBar(), [this](ExploreIndex index) { emit exploreRequested(index); });
    AddHelpMenu(menuBar(), {QStringLiteral("mnuSep1"), QStringLiteral("mnuSep2")}, [this] { ShowAboutBox(this); });
}

QWidget* MainWindow::buildBannerStrip()
{
    QWidget* picture1 = strip(QStringLiteral("Picture1"), tr("Banner"), kBannerHeight, colour::kDarkBlue);
    LinkLabel* banner = AddPageLink(QStringLiteral("lblCorvaneBanner"), tr(kBannerCaption),
                                    points::kLarge, Page::Home, picture1);
    SetTextColour(banner, kBannerText);
    banner->setFocusPolicy(Qt::TabFocus);
    banner->adjustSize();
    centreVertically(banner, kBannerHeight);
    banner_ = banner;
    return picture1;
}

QWidget* MainWindow::buildTitleStrip()
{
    QWidget* picture3 = strip(QStringLiteral("Picture3"), tr("Title"), kTitleHeight, kLightGreen);
    softwareName_ = new QLabel(SharedText(kAppTitle), picture3);
    Name(softwareName_, QStringLiteral("lblSoftwareName"));
    softwareName_->setFont(VerdanaFont(points::kTitle));
    SetTextColour(softwareName_, colour::kDarkRed);
    softwareName_->adjustSize();
    centreVertically(softwareName_, kTitleHeight);
    return picture3;
}

QWidget* MainWindow::buildCommandStrip()
{
    QWidget* picture2 =
        strip(QStringLiteral("Picture2"), tr("Commands"), kCommandHeight, colour::kDarkBlue);
    LinkLabel* offer = AddPageLink(QStringLiteral("Label8"), SharedText(kBusinessOffer) + SharedText(kMoreDetails),
                                   points::kText, Page::FullyBranded, picture2);
    SetTextColour(offer, colour::kWhite);
    offer->setWordWrap(true);
    offer->setFocusPolicy(Qt::TabFocus);
    offer_ = offer;

    back_ = stripButton(QStringLiteral("cmdBack"), tr("&Back"), kBackWidth, picture2);
    exit_ = stripButton(QStringLiteral("cmdMdiExit"), tr("&Exit"), kExitWidth, picture2);
    centreVertically(back_, kCommandHeight);
    centreVertically(exit_, kCommandHeight);
    connect(back_, &QPushButton::clicked, this, &MainWindow::cmdBack_Click);
    connect(exit_, &QPushButton::clicked, this, &MainWindow::cmdMdiExit_Click);
    return picture2;
}

// Loads the result window into the area, then places everything.
void MainWindow::MDIForm_Load()
{
    readingWindow_ = new ReadingWindow;
    readingFrame_ = area_->addSubWindow(readingWindow_, Qt::FramelessWindowHint);
    Name(readingFrame_, QStringLiteral("frmDisplayFrame"));
    // Screen readers speak a subwindow by its title; frameless, it shows none.
    readingFrame_->setWindowTitle(tr("Reading"));
    // The frame itself is no stop for Tab: focus coming round to the first
    // sphere would otherwise be announced a second time as "Reading".
    readingFrame_->setFocusPolicy(Qt::NoFocus);
    readingFrame_->resize(readingWindow_->size());
    readingFrame_->hide();
    // On a small screen, a control that the keyboard focuses may lie outside
    // the area's visible part, and the wheel must scroll the area wherever
    // the pointer stands; and Tab must lead out of the reading: the filter
    // sees to all three.
    for (QWidget* control : readingWindow_->findChildren<QWidget*>())
        control->installEventFilter(this);
    area_->viewport()->installEventFilter(this);

    placeStrips();
    centreReading();
}

// Tab and Shift+Tab go through the window as it reads: the banner, the
// reading (its diagram, then its tabs and what the shown tab holds), the
// offer, Back and Exit, and round again: the bottom strip goes after the
// reading, which holds the only stops between it and the banner.
void MainWindow::orderTabStops()
{
    QWidget* previous = lastTabStop(this, readingFrame_);
    for (QWidget* next : std::array<QWidget*, 3>{offer_, back_, exit_}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

// Places the strips' contents against the width the client area really has,
// which a dock or panel beside the maximized window makes narrower than the
// screen. Exit stands 20 twips from the right edge and Back 45 twips to its
// left; the titles are centred.
void MainWindow::placeStrips()
{
    const int clientTwips = centralWidget()->width() * 15;
    banner_->move(centredLeft(clientTwips, banner_), banner_->y());
    softwareName_->move(centredLeft(clientTwips, softwareName_), softwareName_->y());
    exit_->move((clientTwips - (kExitWidth + 20)) / 15, exit_->y());
    back_->move((clientTwips - (kBackWidth + 1400)) / 15, back_->y());

    // The offer takes the room left of Back, as much of it as its text
    // needs, centred in the strip: the focus frame hugs the text.
    const int offerLeft = Twips(120);
    const QRect room(offerLeft, 0, std::max(0, back_->x() - offerLeft - Twips(240)), Twips(kCommandHeight));
    const QRect text = offer_->fontMetrics().boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                                          offer_->text());
    offer_->setGeometry(offerLeft, text.y(), std::min(room.width(), text.width()), text.height());
}

// Centres the result window in the area's visible part, which shrinks when a
// scroll bar appears. The area scrolls by moving its subwindow: the left edge
// wanted is counted from the part scrolled away.
void MainWindow::centreReading()
{
    const int left = centredLeft(area_->viewport()->width() * 15, readingFrame_);
    readingFrame_->move(left - area_->horizontalScrollBar()->value(), readingFrame_->y());
}

// Scrolls the area until `focused`, a control of the result window, is seen
// with the focus frame around it.
void MainWindow::scrollIntoView(QWidget* focused)
{
    const QWidget* view = area_->viewport();
    const QRect control = QRect(focused->mapTo(view, QPoint(0, 0)), focused->size())
                              .adjusted(-kFocusFrameWidth, -kFocusFrameWidth, kFocusFrameWidth, kFocusFrameWidth);
    QScrollBar* across = area_->horizontalScrollBar();
    QScrollBar* down = area_->verticalScrollBar();
    across->setValue(across->value() + scrollToShow(control.left(), control.right() + 1, view->width()));
    down->setValue(down->value() + scrollToShow(control.top(), control.bottom() + 1, view->height()));
}

void MainWindow::showReading()
{
    // The reading's names become links once it is written; the strip's stops
    // go after the last of them.
    orderTabStops();
    showMaximized();
    for (QMdiSubWindow* child : area_->subWindowList())
        child->show();
    readingWindow_->show();
}

void MainWindow::setReading(SunSign sign, const BirthEntry& entry)
{
    sign_ = sign;
    entry_ = entry;
}

void MainWindow::cmdBack_Click()
{
    goingBack_ = true;
    close();
    entryForm_->show();
}

void MainWindow::cmdMdiExit_Click()
{
    EndApplication();
}

// A maximized window gets its final size only after it is shown, and a
// window can be resized at any time.
void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeStrips();
}

// The area's visible part changes with the window and with its scroll bars.
// A control of the result window that the keyboard (or a screen reader)
// focuses is scrolled into view, the wheel scrolls the area over any
// control that has no use for it, so that nothing is out of reach for good,
// and Tab leads on out of the reading.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == area_->viewport()) {
        if (event->type() == QEvent::Resize)
            centreReading();
    } else if (event->type() == QEvent::FocusIn) {
        if (!kNoScrollFocus.contains(static_cast<QFocusEvent*>(event)->reason()))
            scrollIntoView(static_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::Wheel && !passingWheel_) {
        return passWheel(static_cast<QWidget*>(watched), static_cast<QWheelEvent*>(event));
    } else if (event->type() == QEvent::KeyPress && passTab(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Qt keeps Tab inside a window of a multiple-document area, going round its
// controls; here the reading is one part of the main window, so Tab and
// Shift+Tab go on from its last or first control to the window's next one.
bool MainWindow::passTab(const QKeyEvent* key)
{
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
}

// The result window keeps pointer events to the control under the pointer
// (a label must not clear the sphere display on its panel's behalf), and Qt
// stops the wheel there too. The control takes the wheel first, as a text
// box does that scrolls its text; a turn it leaves scrolls the area.
bool MainWindow::passWheel(QWidget* control, QWheelEvent* wheel)
{
    passingWheel_ = true;
    wheel->ignore();
    QCoreApplication::sendEvent(control, wheel);
    passingWheel_ = false;
    if (!wheel->isAccepted()) {
        QWidget* view = area_->viewport();
        QWheelEvent toArea(view->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(), wheel->pixelDelta(),
                           wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                           wheel->inverted(), wheel->source());
        QCoreApplication::sendEvent(view, &toArea);
    }
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!goingBack_)
        EndApplication();
}

} // namespace tavrin
