#include "explore/explorer_window.h"

#include "explore/engine_text.h"
#include "explore/page_index.h"
#include "explore/page_text.h"
#include "explore/page_view.h"
#include "kit/help_menu.h"
#include "kit/look.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

namespace tavrin::explore {
namespace {

// What the window opens at: room for the index and a page beside it, on a
// screen of 1024x600 as much as that leaves.
constexpr QSize kOpeningSize{960, 680};
constexpr QSize kSmallest{560, 360};
constexpr int kFrameRoom = 60; // the window manager's title bar and borders
constexpr int kIndexWidth = 300;

PageKind kindOf(ExploreIndex index)
{
    return index == ExploreIndex::Tree ? PageKind::Sphere : PageKind::Hexagram;
}

// The search box of the program's forms: white, black regular type.
QLineEdit* searchBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setFont(VerdanaFont(points::kText, false));
    box->setClearButtonEnabled(true);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, colour::kWhite);
    colours.setColor(QPalette::Text, Qt::black);
    box->setPalette(colours);
    return box;
}

} // namespace

ExplorerWindow::ExplorerWindow(QWidget* parent)
    : QMainWindow(parent)
{
    Name(this, QStringLiteral("frmExplorer"));
    setWindowTitle(WindowCaption());
    buildMenus();

    auto* central = new QWidget;
    SetBackground(central, colour::kDarkBlue);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(6, 6, 6, 6);
    auto* splitter = new QSplitter(Qt::Horizontal);
    Name(splitter, QStringLiteral("splExplorer"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(buildIndexColumn());
    splitter->addWidget(buildPageColumn());
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kIndexWidth, kOpeningSize.width() - kIndexWidth});
    row->addWidget(splitter);
    setCentralWidget(central);

    setMinimumSize(kSmallest);
    fitScreen();
    // The mouse's back and forward buttons step wherever the pointer is in
    // the window, over controls that would keep the press to themselves.
    qApp->installEventFilter(this);
    updateCommands();
}

// A screen with no room for the window at its opening size and its frame
// (1024x600, or a larger one scaled) gets it maximized: the window manager
// then fits it, frame and all, into what the desktop leaves free.
void ExplorerWindow::fitScreen()
{
    resize(kOpeningSize);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize room = screen->availableGeometry().size();
    if (room.width() < kOpeningSize.width() || room.height() < kOpeningSize.height() + kFrameRoom) {
        resize(kOpeningSize.boundedTo(room));
        setWindowState(Qt::WindowMaximized);
        return;
    }
    // In the middle of the screen, as the entry form opens: a window
    // manager's own placement may leave its lower edge below the screen.
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size() + QSize(0, kFrameRoom), screen->availableGeometry())
             .topLeft());
}

void ExplorerWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    SetUpMenuBar(bar);
    QMenu* page = bar->addMenu(tr("&Page"));
    Name(page, QStringLiteral("mnuPage"), tr("Page"));
    QAction* copy = page->addAction(tr("&Copy Page"), this, &ExplorerWindow::copyPage);
    copy->setObjectName(QStringLiteral("mnuCopyPage"));
    copy->setShortcuts(QKeySequence::Copy);
    page->addSeparator()->setObjectName(QStringLiteral("mnuPageSep1"));
    back_ = page->addAction(tr("&Back"), this, &ExplorerWindow::goBack);
    back_->setObjectName(QStringLiteral("mnuPageBack"));
    back_->setShortcuts(QKeySequence::Back);
    forward_ = page->addAction(tr("&Forward"), this, &ExplorerWindow::goForward);
    forward_->setObjectName(QStringLiteral("mnuPageForward"));
    forward_->setShortcuts(QKeySequence::Forward);
    page->addSeparator()->setObjectName(QStringLiteral("mnuPageSep2"));
    QAction* close = page->addAction(tr("C&lose"), this, &QWidget::close);
    close->setObjectName(QStringLiteral("mnuPageClose"));
    close->setShortcuts(QKeySequence::Close);

    AddExploreMenu(bar, [this](ExploreIndex index) { showIndex(index); });
}

QWidget* ExplorerWindow::buildIndexColumn()
{
    auto* column = new QWidget;
    Name(column, QStringLiteral("fraIndex"), tr("Index"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    search_ = searchBox(column);
    Name(search_, QStringLiteral("txtSearch"), tr("Search"));
    search_->setPlaceholderText(tr("Number, name, letter, planet ..."));
    auto* caption = new QLabel(tr("&Search"), column);
    Name(caption, QStringLiteral("lblSearch"));
    caption->setFont(VerdanaFont(points::kText, true, true));
    SetTextColour(caption, colour::kWhite);
    caption->setBuddy(search_);
    index_ = new PageIndex(column);

    layout->addWidget(caption);
    layout->addWidget(search_);
    layout->addWidget(index_, 1);

    connect(search_, &QLineEdit::textChanged, index_, &PageIndex::filter);
    connect(search_, &QLineEdit::returnPressed, this, &ExplorerWindow::openFirstMatch);
    connect(index_, &PageIndex::pageChosen, this, &ExplorerWindow::visit);
    auto* find = new QAction(this);
    find->setShortcuts(QKeySequence::Find);
    connect(find, &QAction::triggered, search_, [this] { search_->setFocus(Qt::ShortcutFocusReason); });
    addAction(find);
    return column;
}

QWidget* ExplorerWindow::buildPageColumn()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto* commands = new QHBoxLayout;
    backButton_ = WhiteButton(QStringLiteral("cmdPageBack"), tr("Back"), points::kText, column);
    forwardButton_ = WhiteButton(QStringLiteral("cmdPageForward"), tr("Forward"), points::kText, column);
    for (QPushButton* button : {backButton_, forwardButton_}) {
        // A step that is not there shows greyed, as the menu's does.
        QPalette colours = button->palette();
        colours.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
        button->setPalette(colours);
        commands->addWidget(button);
    }
    commands->addStretch();
    backButton_->setToolTip(QKeySequence(QKeySequence::Back).toString(QKeySequence::NativeText));
    forwardButton_->setToolTip(QKeySequence(QKeySequence::Forward).toString(QKeySequence::NativeText));
    connect(backButton_, &QPushButton::clicked, this, &ExplorerWindow::goBack);
    connect(forwardButton_, &QPushButton::clicked, this, &ExplorerWindow::goForward);

    scroller_ = new QScrollArea(column);
    Name(scroller_, QStringLiteral("scrPage"), tr("Page"));
    scroller_->setWidgetResizable(true);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetBackground(scroller_->viewport(), colour::kDarkBlue);

    layout->addLayout(commands);
    layout->addWidget(scroller_, 1);
    return column;
}

void ExplorerWindow::showIndex(ExploreIndex index)
{
    const PageKind kind = kindOf(index);
    if (!history_.current())
        visit(PagesOf(kind).front());
    // The whole index of the kind asked for, whatever was searched before.
    search_->clear();
    index_->showKind(kind);
    index_->setFocus(Qt::OtherFocusReason);
    bringForward();
}

void ExplorerWindow::showPage(PageRef page)
{
    if (!Exists(page))
        return;
    visit(page);
    bringForward();
}

void ExplorerWindow::visit(PageRef page)
{
    history_.visit(page);
    display(page);
}

void ExplorerWindow::goBack()
{
    if (history_.canGoBack())
        display(*history_.back());
}

void ExplorerWindow::goForward()
{
    if (history_.canGoForward())
        display(*history_.forward());
}

// Puts `page` in the view. The view shown before may be the sender of the
// link that asked for this one, so it goes once its signal is over.
void ExplorerWindow::display(PageRef page)
{
    const bool focusInPage = view_ && view_->isAncestorOf(QApplication::focusWidget());
    view_ = new PageView(BuildPage(page));
    connect(view_, &PageView::linkFollowed, this, &ExplorerWindow::visit);
    if (QWidget* previous = scroller_->takeWidget())
        previous->deleteLater();
    scroller_->setWidget(view_);
    scroller_->verticalScrollBar()->setValue(0);
    scroller_->horizontalScrollBar()->setValue(0);
    const QString title = EngineWords(view_->page().title);
    scroller_->setAccessibleDescription(title);
    setWindowTitle(tr("%1 - %2").arg(title, WindowCaption()));
    index_->mark(page);
    updateCommands();
    // A link followed by the keyboard leaves the focus on the new page, where
    // the next Tab finds its first link.
    if (focusInPage)
        scroller_->setFocus(Qt::OtherFocusReason);
}

void ExplorerWindow::updateCommands()
{
    back_->setEnabled(history_.canGoBack());
    forward_->setEnabled(history_.canGoForward());
    backButton_->setEnabled(history_.canGoBack());
    forwardButton_->setEnabled(history_.canGoForward());
}

void ExplorerWindow::bringForward()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void ExplorerWindow::openFirstMatch()
{
    if (const std::optional<PageRef> page = index_->firstShown())
        visit(*page);
}

// Copies the text selected in a label of the page, or else the whole page.
void ExplorerWindow::copyPage()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto* label = qobject_cast<const QLabel*>(QApplication::focusWidget());
    if (label && label->window() == this && label->hasSelectedText())
        clipboard->setText(label->selectedText());
    else if (view_)
        clipboard->setText(PagePlainText(view_->page()));
}

bool ExplorerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (stepByMouse(watched, event))
        return true;
    if (letCopyPass(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// The mouse's back and forward buttons, pressed anywhere in the window.
bool ExplorerWindow::stepByMouse(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this)
        return false;
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (button == Qt::BackButton)
        goBack();
    else if (button == Qt::ForwardButton)
        goForward();
    else
        return false;
    return true;
}

// The search box claims Ctrl+C even with nothing selected in it; then the
// key is Copy Page's.
bool ExplorerWindow::letCopyPass(QObject* watched, QEvent* event) const
{
    return watched == search_ && event->type() == QEvent::ShortcutOverride &&
           static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !search_->hasSelectedText();
}

} // namespace tavrin::explore
