#include "shell/main_window.h"

#include "display/reading_window.h"
#include "keep/keep_commands.h"
#include "kit/end_application.h"
#include "kit/help_menu.h"
#include "kit/link_label.h"
#include "kit/look.h"
#include "shell/about_box.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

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

constexpr auto kBannerCaption =
    "Share your readings with others in our discussion forum - click here to visit our web site";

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
    area_ = new QMdiArea;
    Name(area_, QStringLiteral("mdiArea"), QStringLiteral("Reading area"));
    area_->setBackground(colour::kDarkBlue);
    area_->setFrameShape(QFrame::NoFrame);
    // A screen narrower than the result window can still reach all of it.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    column->addWidget(area_, 1);
    column->addWidget(buildCommandStrip());
    setCentralWidget(central);

    MDIForm_Load();
}

void MainWindow::buildMenus()
{
    SetUpMenuBar(menuBar());
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    Name(file, QStringLiteral("mnuFile"), QStringLiteral("File"));
    AddKeepCommands(file, this, [this]() -> std::optional<ReadingDocument> {
        if (!sign_)
            return std::nullopt;
        return ComposeReadingDocument(*sign_, entry_);
    });
    QAction* back = file->addAction(QStringLiteral("&Back"), this, &MainWindow::cmdBack_Click);
    back->setObjectName(QStringLiteral("mnuBack"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"), this, &MainWindow::cmdMdiExit_Click);
    exit->setObjectName(QStringLiteral("mnuExit"));

    AddHelpMenu(menuBar(), {QStringLiteral("mnuSep1"), QStringLiteral("mnuSep2")}, [this] { ShowAboutBox(this); });
}

QWidget* MainWindow::buildBannerStrip()
{
    QWidget* picture1 = strip(QStringLiteral("Picture1"), QStringLiteral("Banner"), kBannerHeight, colour::kDarkBlue);
    LinkLabel* banner = AddPageLink(QStringLiteral("lblCorvaneBanner"), QString::fromLatin1(kBannerCaption),
                                    points::kLarge, Page::Home, picture1);
    SetTextColour(banner, kBannerText);
    banner->adjustSize();
    centreVertically(banner, kBannerHeight);
    banner_ = banner;
    return picture1;
}

QWidget* MainWindow::buildTitleStrip()
{
    QWidget* picture3 = strip(QStringLiteral("Picture3"), QStringLiteral("Title"), kTitleHeight, kLightGreen);
    softwareName_ = new QLabel(QString::fromLatin1(kAppTitle), picture3);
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
        strip(QStringLiteral("Picture2"), QStringLiteral("Commands"), kCommandHeight, colour::kDarkBlue);
    LinkLabel* offer = AddPageLink(QStringLiteral("Label8"), QString::fromLatin1(kBusinessOffer) + kMoreDetails,
                                   points::kText, Page::FullyBranded, picture2);
    SetTextColour(offer, colour::kWhite);
    offer->setWordWrap(true);
    offer_ = offer;

    back_ = stripButton(QStringLiteral("cmdBack"), QStringLiteral("&Back"), kBackWidth, picture2);
    exit_ = stripButton(QStringLiteral("cmdMdiExit"), QStringLiteral("&Exit"), kExitWidth, picture2);
    centreVertically(back_, kCommandHeight);
    centreVertically(exit_, kCommandHeight);
    connect(back_, &QPushButton::clicked, this, &MainWindow::cmdBack_Click);
    connect(exit_, &QPushButton::clicked, this, &MainWindow::cmdMdiExit_Click);
    return picture2;
}

// Places the strips' contents against the width of the whole screen, which a
// maximized window shares, and loads the result window centred below them.
void MainWindow::MDIForm_Load()
{
    readingWindow_ = new ReadingWindow;
    QMdiSubWindow* child = area_->addSubWindow(readingWindow_, Qt::FramelessWindowHint);
    Name(child, QStringLiteral("frmDisplayFrame"));
    // Screen readers speak a subwindow by its title; frameless, it shows none.
    child->setWindowTitle(QStringLiteral("Reading"));
    // The frame itself is no stop for Tab: focus coming round to the first
    // sphere would otherwise be announced a second time as "Reading".
    child->setFocusPolicy(Qt::NoFocus);
    child->resize(readingWindow_->size());
    child->hide();

    const int screenTwips = screen()->geometry().width() * 15;
    const auto centredLeft = [screenTwips](const QWidget* w) { return (screenTwips - w->width() * 15) / 2 / 15; };
    banner_->move(centredLeft(banner_), banner_->y());
    softwareName_->move(centredLeft(softwareName_), softwareName_->y());
    exit_->move((screenTwips - (kExitWidth + 20)) / 15, exit_->y());
    back_->move((screenTwips - (kBackWidth + 1400)) / 15, back_->y());
    // A screen narrower than the result window keeps its left edge visible.
    child->move(std::max(0, centredLeft(readingWindow_)), 0);

    const int offerLeft = Twips(120);
    offer_->setGeometry(offerLeft, 0, std::max(0, back_->x() - offerLeft - Twips(240)), Twips(kCommandHeight));
}

void MainWindow::showReading()
{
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

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!goingBack_)
        EndApplication();
}

} // namespace tavrin
