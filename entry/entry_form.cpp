/*
 * The program's entry window: a fixed-size green client holding three dark blue panels (a banner
 * with a forum link, the details with the name box, three pick lists and the reading button, and a
 * footer with an offer link and Exit), below menus that lead to the same commands. Form_Load fills
 * the lists after construction. Each typed name character passes txtName_KeyPress through NameBox.
 * The reading command checks the entry with CheckBirthEntry, stores it, sets up the reference
 * texts and the sun sign, then emits readingRequested. Closing the visible form ends the program,
 * with ending_ keeping that to a single EndApplication call.
 */
#include "entry/entry_form.h"

#include "entry/birth_entry_check.h"
#include "entry/name_box.h"
#include "kit/end_application.h"
#include "kit/explore_menu.h"
#include "kit/focus_frame.h"
#include "kit/help_menu.h"
#include "kit/link_label.h"
#include "kit/look.h"
#include "kit/message_box.h"
#include "kit/update_reminder.h"
#include "kit/wrapped_label.h"
#include "reading/reference_texts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <array>

namespace tavrin {
namespace {

// The form's background; the cyan is the invitation line's text and the dark red the name box's
// text.
const QColor kFormGreen{192, 255, 192};
const QColor kCyan{0, 255, 255};
const QColor kNameRed{64, 0, 0};

// Inclusive bounds of the year list, 151 entries with 1900 at index 0.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2050;

// Month names in list order, so a month's index is the monthPosition CheckBirthEntry expects (0 =
// January); Form_Load translates them with tr as it adds them.
constexpr std::array kMonths{
    QT_TRANSLATE_NOOP("tavrin::EntryForm", "January"),   QT_TRANSLATE_NOOP("tavrin::EntryForm", "February"),
    QT_TRANSLATE_NOOP("tavrin::EntryForm", "March"),     QT_TRANSLATE_NOOP("tavrin::EntryForm", "April"),
    QT_TRANSLATE_NOOP("tavrin::EntryForm", "May"),       QT_TRANSLATE_NOOP("tavrin::EntryForm", "June"),
    QT_TRANSLATE_NOOP("tavrin::EntryForm", "July"),      QT_TRANSLATE_NOOP("tavrin::EntryForm", "August"),
    QT_TRANSLATE_NOOP("tavrin::EntryForm", "September"), QT_TRANSLATE_NOOP("tavrin::EntryForm", "October"),
    QT_TRANSLATE_NOOP("tavrin::EntryForm", "November"),  QT_TRANSLATE_NOOP("tavrin::EntryForm", "December")};

// Decimal texts from first to last inclusive, none when first > last; (1, 31) gives "1".."31", so
// index i shows day i + 1.
QStringList NumberTexts(int first, int last)
{
    QStringList texts;
    for (int number = first; number <= last; ++number)
        texts.append(QString::number(number));
    return texts;
}

// Only A-Z and a-z count; Latin-1 letters such as accented ones do not, so txtName_KeyPress
// refuses them.
bool IsAsciiLetter(int code)
{
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

// A dark blue panel whose labels are white unless they say otherwise.
QFrame* DarkFrame(const QString& objectName, const QString& role, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    Name(frame, objectName, role);
    SetBackground(frame, colour::kDarkBlue);
    SetTextColour(frame, colour::kWhite);
    return frame;
}

// Names a label of the form and gives it the form's bold text.
QLabel* Bold(QLabel* label, const QString& objectName, bool underline)
{
    Name(label, objectName);
    label->setFont(VerdanaFont(points::kText, true, underline));
    return label;
}

QLabel* Caption(const QString& objectName, const QString& text, bool underline, QWidget* parent)
{
    return Bold(new QLabel(text, parent), objectName, underline);
}

// Wrapping text that keeps the height it needs for the width it gets.
QLabel* Paragraph(const QString& objectName, const QString& text, QWidget* parent)
{
    QLabel* label = Bold(new WrappedLabel(text, parent), objectName, false);
    label->setWordWrap(true);
    return label;
}

// A pick-only list in regular type on white. Screen readers name it by its
// caption; left to itself a list is spoken by the entry it shows.
QComboBox* PickList(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    Name(list, objectName, caption);
    list->setFont(VerdanaFont(points::kText, false));
    // Both field and button roles are set because styles paint a combo box as either one.
    QPalette palette = list->palette();
    for (const auto role : {QPalette::Base, QPalette::Button})
        palette.setColor(role, colour::kWhite);
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(role, Qt::black);
    list->setPalette(palette);
    return list;
}

} // namespace

EntryForm::EntryForm(QWidget* parent)
    : QMainWindow(parent)
{
    Name(this, QStringLiteral("frmMain"));
    setWindowTitle(WindowCaption());
    buildMenus();

    auto* client = new QWidget(this);
    SetBackground(client, kFormGreen);
    client->setFixedSize(Twips(7440), Twips(5295));
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(buildBanner());
    // Only the details panel stretches, so the banner and footer keep their natural heights and
    // the details take the rest of the fixed client height.
    column->addWidget(buildDetails(), 1);
    column->addWidget(buildFooter());
    setCentralWidget(client);

    // Tab follows the order in which the entry is filled in: name, day, month, year, then the two
    // buttons.
    setTabOrder(txtName_, cboDate_);
    setTabOrder(cboDate_, cboMonth_);
    setTabOrder(cboMonth_, cboYear_);
    setTabOrder(cboYear_, cmdProceed_);
    setTabOrder(cmdProceed_, cmdExit_);
    ShowKeyboardFocus(this);
    // Runs last because it freezes the size that adjustSize computes from the finished layout.
    centreOnScreen();
}

void EntryForm::buildMenus()
{
    QMenuBar* bar = menuBar();
    SetUpMenuBar(bar);

    QMenu* file = bar->addMenu(tr("&File"));
    Name(file, QStringLiteral("mnuFile"), tr("File"));
    QAction* reading = file->addAction(tr("Get My &Kabbalah IChing  Reading"));
    reading->setObjectName(QStringLiteral("mnuGetMyKabbalisticAstrology"));
    // The menu item and the button share cmdProceed_Click, so both validate the entry the same
    // way.
    connect(reading, &QAction::triggered, this, &EntryForm::cmdProceed_Click);
    QAction* exit = file->addAction(tr("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    // Exit only closes the window; closeEvent is what ends the program.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    // These menus only emit signals; the form opens neither the explorer nor the about box itself.
    AddExploreMenu(bar, [this](ExploreIndex index) { emit exploreRequested(index); });
    AddHelpMenu(bar, {QStringLiteral("mnuHelp1"), QStringLiteral("mnuHelp2")}, [this] { emit aboutRequested(); });
}

QWidget* EntryForm::buildBanner()
{
    QFrame* frame = DarkFrame(QStringLiteral("Frame2"), tr("Banner"), this);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(6, 5, 6, 5);
    LinkLabel* forum = AddPageLink(QStringLiteral("Label61"),
                                   tr("Talk it over in our discussion forum - visit our web site"),
                                   points::kHeading, Page::Home, frame);
    row->addWidget(forum, 0, Qt::AlignCenter);
    return frame;
}

QWidget* EntryForm::buildDetails()
{
    QFrame* frame = DarkFrame(QStringLiteral("Frame1"), tr("Entry"), this);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(6);

    auto* details = new QGroupBox(tr("Your Details"), frame);
    Name(details, QStringLiteral("Frame3"));
    details->setFont(VerdanaFont(points::kHeading));
    auto* grid = new QGridLayout(details);
    grid->setContentsMargins(10, 6, 10, 8);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(3);

    // Each typed character code goes to txtName_KeyPress, which may change it or set it to 0 to
    // drop it.
    auto* name = new NameBox([this](int& keyAscii) { txtName_KeyPress(keyAscii); }, details);
    Name(name, QStringLiteral("txtName"), tr("Name"));
    name->setFont(VerdanaFont(points::kText, false));
    QPalette namePalette = name->palette();
    namePalette.setColor(QPalette::Base, colour::kWhite);
    namePalette.setColor(QPalette::Text, kNameRed);
    name->setPalette(namePalette);
    // Kept as a QLineEdit pointer; NameBox is one.
    txtName_ = name;
    cboDate_ = PickList(QStringLiteral("cboDate"), tr("Date"), details);
    cboMonth_ = PickList(QStringLiteral("cboMonth"), tr("Month"), details);
    cboYear_ = PickList(QStringLiteral("cboYear"), tr("Year"), details);

    // Each caption shows the name its box is spoken by and labels the box.
    const auto captionOf = [details](const char* objectName, QWidget* box) {
        QLabel* caption = Caption(QString::fromLatin1(objectName), box->accessibleName(), true, details);
        caption->setBuddy(box);
        return caption;
    };
    // Row 0 holds the name, spanning columns 1-3; row 1 is a 6-pixel gap; row 2 puts each list's
    // caption above its list in row 3, and column 0 holds the row captions.
    grid->addWidget(captionOf("Label1", txtName_), 0, 0);
    grid->addWidget(txtName_, 0, 1, 1, 3);
    grid->setRowMinimumHeight(1, 6);
    grid->addWidget(captionOf("Label5", cboDate_), 2, 1);
    grid->addWidget(captionOf("Label7", cboMonth_), 2, 2);
    grid->addWidget(captionOf("Label6", cboYear_), 2, 3);
    grid->addWidget(Caption(QStringLiteral("Label2"), tr("Date Of Birth"), true, details), 3, 0);
    grid->addWidget(cboDate_, 3, 1);
    grid->addWidget(cboMonth_, 3, 2);
    grid->addWidget(cboYear_, 3, 3);
    // Stretches of 2:3:2 make the month column, with the longest entries, the widest.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 3);
    grid->setColumnStretch(3, 2);
    column->addWidget(details);

    cmdProceed_ = WhiteButton(QStringLiteral("cmdProceed"), tr("Get My &Kabbalah IChing Reading"),
                              points::kHeading, frame);
    connect(cmdProceed_, &QPushButton::clicked, this, &EntryForm::cmdProceed_Click);
    column->addWidget(cmdProceed_);

    QLabel* invitation = Paragraph(
        QStringLiteral("Label4"),
        tr("Enter Your Name and Date of Birth and Get Your Kabbalah IChing Reading."), frame);
    SetTextColour(invitation, kCyan);
    column->addWidget(invitation);
    column->addWidget(Paragraph(
        QStringLiteral("Label3"),
        tr("Welcome to Tavrin. This software aims to give you a better idea about the relationship of "
           "your sun sign shares with the Kabbalah Tree of Life and the corresponding IChing hexagram"),
        frame));
    column->addStretch();
    return frame;
}

QWidget* EntryForm::buildFooter()
{
    QFrame* frame = DarkFrame(QStringLiteral("Frame5"), tr("Footer"), this);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(10);
    LinkLabel* offer = AddPageLink(QStringLiteral("Label8"), SharedText(kBusinessOffer) + SharedText(kMoreDetails),
                                   points::kText, Page::FullyBranded, frame);
    offer->setWordWrap(true);
    row->addWidget(offer, 1);
    cmdExit_ = WhiteButton(QStringLiteral("cmdExit"), tr("&Exit"), points::kText, frame);
    connect(cmdExit_, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(cmdExit_, 0, Qt::AlignRight | Qt::AlignVCenter);
    return frame;
}

void EntryForm::centreOnScreen()
{
    // The window takes the size its layout asks for and can then not be resized; with no primary
    // screen it keeps its default position.
    adjustSize();
    setFixedSize(size());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void EntryForm::Form_Load()
{
    // The reminder's question is answered before the form has anything in it.
    UpdateReminder(this);
    // Every month offers days 1-31; impossible dates such as 31 April (day index 30, month 3) are
    // refused only by ValidateBirthEntry, as ThirtyDayMonthDay.
    cboDate_->addItems(NumberTexts(1, 31));
    for (const char* month : kMonths)
        cboMonth_->addItem(tr(month));
    cboYear_->addItems(NumberTexts(kFirstYear, kLastYear));
    // The default entry is therefore 1 January 1900.
    for (QComboBox* list : {cboDate_, cboMonth_, cboYear_})
        list->setCurrentIndex(0);
}

void EntryForm::txtName_KeyPress(int& keyAscii)
{
    constexpr int kBackspace = 8;
    constexpr int kEnter = 13;
    constexpr int kBlank = 32;
    // Letters are made capitals, so 'a' (97) becomes 'A' (65) and the box holds only capitals and
    // blanks.
    if (IsAsciiLetter(keyAscii)) {
        keyAscii = QChar::toUpper(char32_t(keyAscii));
        return;
    }
    if (keyAscii == kBackspace || keyAscii == kEnter || keyAscii == kBlank)
        return;
    // Digits, punctuation, Escape (27) and Ctrl+letter codes other than 8 and 13 land here;
    // setting 0 tells NameBox to insert nothing.
    MessageBox::inform(this, tr("Please Enter only Letters"));
    keyAscii = 0;
}

bool EntryForm::ValidateBirthEntry()
{
    // The year goes as its shown number, since February's length depends on it, while month and
    // day go as list positions. The name is not trimmed here, so a name of blanks alone passes.
    const std::optional<Refusal> refusal = CheckBirthEntry(
        txtName_->text(), cboYear_->currentText().trimmed().toInt(), cboMonth_->currentIndex(), cboDate_->currentIndex());
    if (!refusal)
        return true;
    MessageBox::inform(this, RefusalMessage(*refusal));
    // Only a missing name moves the focus; a refused date leaves it where it was.
    if (*refusal == Refusal::MissingName)
        txtName_->setFocus();
    return false;
}

void EntryForm::cmdProceed_Click()
{
    if (!ValidateBirthEntry())
        return;
    // The entry is stored before the signal, so acceptedEntry() already holds it for any receiver
    // of readingRequested; the month is kept as its shown, translated name.
    accepted_ = {txtName_->text().trimmed().toStdString(), cboYear_->currentText().trimmed().toInt(),
                 cboMonth_->currentText().toStdString(), cboDate_->currentText().trimmed().toInt()};
    // Puts the long texts in place before the reading needs them.
    ReferenceTexts::Get();
    // List positions again, as CheckBirthEntry takes them, not the day number shown.
    DetermineSunSign(cboMonth_->currentIndex(), cboDate_->currentIndex());
    emit readingRequested(SignNamed(CurrentSunSign()));
}

void EntryForm::closeEvent(QCloseEvent* event)
{
    // The close itself is never refused.
    event->accept();
    // Closing the visible form ends the program. EndApplication closes every
    // window, this one included; a hidden form is closed only that way.
    if (isVisible() && !ending_) {
        // EndApplication closes this window again; that nested closeEvent finds ending_ set and
        // does not end the program a second time.
        ending_ = true;
        EndApplication();
    }
}

} // namespace tavrin
