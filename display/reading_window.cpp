#include "display/reading_window.h"

#include "display/accessible_names.h"
#include "display/apply_setting.h"
#include "display/diagram_links.h"
#include "display/pane_links.h"
#include "display/sphere_keyboard.h"
#include "display/tab_control.h"
#include "display/text_look.h"
#include "display/tree_geometry.h"
#include "kit/look.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <array>

namespace tavrin {
namespace {

// Sizes and places in twips.
constexpr int kWindowWidth = 13995;
constexpr int kWindowHeight = 8415;
constexpr QRect kFrame1{0, -30, 5415, 8415};
constexpr QRect kFrame2{QPoint(60, 480), tree::kPanelSize};
constexpr QRect kTabControl{5430, 0, 8535, 8415};
constexpr int kTabBarHeight = 600; // the tab panels start this far down

struct TabRow {
    const char* caption;
    const char* panel;
};

constexpr std::array<TabRow, 3> kTabs = {{
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Attributes Of Sephiroths  Associated With Your Sun Sign"),
     "picSplit"},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Attributes Of The Path  Associated with Your Sun Sign"),
     "picSplitTwo"},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "About Your Sun Sign And Sephiroths "), "picSplitThree"},
}};

// Keys that show the next or the previous tab, round from the last to the
// first, wherever the focus is in the window. Shift+Tab comes from X11 as
// Backtab; a key event may also carry it as Tab with Shift.
struct TabKeyRow {
    QKeyCombination keys;
    int step;
};

constexpr std::array<TabKeyRow, 5> kTabKeys = {{
    {Qt::CTRL | Qt::Key_Tab, 1},
    {Qt::CTRL | Qt::Key_PageDown, 1},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
    {Qt::CTRL | Qt::Key_PageUp, -1},
}};

QWidget* makePanel(const char* name)
{
    auto* panel = new QWidget;
    Name(panel, QString::fromLatin1(name));
    SetBackground(panel, colour::kDarkBlue);
    return panel;
}

} // namespace

ReadingWindow::ReadingWindow(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    buildWindow();
    buildDiagramFrame();
    buildTabs();
    routeMouseMoves();
    letKeyboardWalkSpheres();
    leadIntoTheExplorer();
    letKeysSwitchTabs();
    Form_Load();
}

void ReadingWindow::buildWindow()
{
    Name(this, QStringLiteral("frmDisplay"));
    setFixedSize(Twips(kWindowWidth), Twips(kWindowHeight));
    SetBackground(this, colour::kDarkBlue);
}

void ReadingWindow::buildDiagramFrame()
{
    auto* frame1 = new QGroupBox(tr("Kabbalah Tree Of Life"), this);
    Name(frame1, QStringLiteral("Frame1"));
    ApplyLook(frame1, look::kFrameCaption);
    SetBackground(frame1, colour::kDarkBlue);
    frame1->setGeometry(TwipsRect(kFrame1));

    frame2_ = new QWidget(frame1);
    Name(frame2_, QStringLiteral("Frame2"));
    SetBackground(frame2_, colour::kDarkBlue);
    frame2_->setGeometry(TwipsRect(kFrame2));
    frame2_->setAccessibleName(frame1->title());
    diagram_ = BuildTreeDiagram(frame2_);
    clearing_.push_back(frame2_);
}

void ReadingWindow::buildTabs()
{
    const QRect area = TwipsRect(kTabControl);
    auto* tabs = new TabControl(area.size(), Twips(kTabBarHeight), this);
    tabs_ = tabs;
    Name(tabs_, QStringLiteral("SSTab1"));
    tabs_->setAccessibleName(tr("Your reading"));
    tabs_->findChild<QStackedWidget*>()->setAccessibleName(tr("Pages of your reading"));
    tabs_->move(area.topLeft());
    QTabBar* bar = tabs->wrappedTabBar();
    Name(bar, QStringLiteral("SSTab1Bar"));
    bar->setFont(VerdanaFont(points::kText, false));

    std::array<QWidget*, kTabs.size()> panels{};
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const QString caption = tr(kTabs[i].caption);
        panels[i] = makePanel(kTabs[i].panel);
        panels[i]->setAccessibleName(caption.simplified());
        tabs_->addTab(panels[i], caption);
    }
    BuildSpheresTab(panels[0]);
    BuildPathTab(panels[1]);
    signTab_ = BuildSignTab(panels[2]);

    clearing_.insert(clearing_.end(), {panels[0], panels[1], tabs_, bar, signTab_.sunSignDescription,
                                       signTab_.sphereDescription});
}

// Qt hands a pointer movement that a control ignores on to its parent. Here
// only the controls the hover display names react: a hover label shows its
// sphere, a clearing control empties the display, and every other control
// keeps the movement to itself, so that a value label lying on a clearing
// panel does not clear the display on the panel's behalf.
void ReadingWindow::routeMouseMoves()
{
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        widget->setMouseTracking(true);
        const bool hover = std::ranges::find(diagram_.hoverLabels, widget) != diagram_.hoverLabels.end();
        if (hover || std::ranges::find(clearing_, widget) != clearing_.end())
            widget->installEventFilter(this);
        else
            widget->setAttribute(Qt::WA_NoMousePropagation);
    }
}

void ReadingWindow::letKeyboardWalkSpheres()
{
    new SphereKeyboard(
        diagram_, [this](int index) { lblClick_MouseMove(index); },
        [this](int index) { emit pageAsked({explore::PageKind::Sphere, index}); }, this);
    // The window still opens with the focus on the tab strip, not on the
    // first sphere, which would mark it before the user has moved.
    tabs_->setFocus();
}

void ReadingWindow::leadIntoTheExplorer()
{
    auto* diagramLinks = new DiagramLinks(diagram_, frame2_, this);
    connect(diagramLinks, &DiagramLinks::pageAsked, this, &ReadingWindow::pageAsked);
    paneLinks_ = new PaneLinks(this);
    connect(paneLinks_, &PaneLinks::pageAsked, this, &ReadingWindow::pageAsked);
}

void ReadingWindow::letKeysSwitchTabs()
{
    for (const TabKeyRow& row : kTabKeys) {
        auto* shortcut = new QShortcut(QKeySequence(row.keys), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = row.step] { showTabBeside(step); });
    }
}

void ReadingWindow::showTabBeside(int step)
{
    // A control on the page that goes would hand the focus to whatever
    // follows it; the tabs take it instead, where the user sees the switch.
    const QWidget* focused = QApplication::focusWidget();
    if (focused && tabs_->currentWidget()->isAncestorOf(focused))
        tabs_->tabBar()->setFocus(Qt::ShortcutFocusReason);
    const int count = tabs_->count();
    tabs_->setCurrentIndex((tabs_->currentIndex() + step + count) % count);
}

void ReadingWindow::Form_Load()
{
    diagram_.hintPicture->move(Twips(240), Twips(5160));
    diagram_.hintCaption->move(Twips(0), Twips(5640));
    tabs_->setCurrentIndex(0);
}

bool ReadingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove)
        return QWidget::eventFilter(watched, event);
    const auto hover = std::ranges::find(diagram_.hoverLabels, watched);
    if (hover != diagram_.hoverLabels.end())
        lblClick_MouseMove(static_cast<int>(hover - diagram_.hoverLabels.begin()));
    else
        clearSphereDisplay();
    return true;
}

void ReadingWindow::lblClick_MouseMove(int index)
{
    diagram_.hintPicture->hide();
    diagram_.hintCaption->hide();
    signTab_.sphereDescription->setText(SphereDescription(index));
    signTab_.sphereName->setText(SphereName(index));
    refreshSphereDisplayNames();
}

void ReadingWindow::clearSphereDisplay()
{
    signTab_.sphereName->clear();
    signTab_.sphereDescription->clear();
    refreshSphereDisplayNames();
}

void ReadingWindow::refreshSphereDisplayNames()
{
    RefreshAccessibleName(signTab_.sphereName);
    RefreshAccessibleName(signTab_.sphereDescription);
}

std::vector<WindowSetting> ReadingWindow::applySettings(const std::vector<WindowSetting>& settings)
{
    std::vector<WindowSetting> skipped;
    for (const WindowSetting& setting : settings) {
        if (!ApplySetting(this, setting))
            skipped.push_back(setting);
    }
    // A card's picture frame reads the card's name, which may come later.
    for (QLabel* label : findChildren<QLabel*>())
        RefreshAccessibleName(label);
    paneLinks_->refresh();
    return skipped;
}

} // namespace tavrin
