/*
 * Builds the About dialog from small factory functions, each making one widget parented to the
 * box: wrapped text labels, the drawn icon, a white rule and the OK button. These are placed in a
 * two-column grid with the icon on the left and everything else on the right. ShowAboutBox opens
 * the box without waiting and hands back its pointer; the box is deleted once it closes.
 */
#include "shell/about_box.h"

#include "kit/app_icon.h"
#include "kit/focus_frame.h"
#include "kit/link_label.h"
#include "kit/look.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tavrin {
namespace {

constexpr int kIconSize = 48;
constexpr int kTextWidth = 330;

// Word wrap plus a minimum width of 330 makes long text grow taller rather than wider, and the
// fixed-size grid then adopts that height.
QLabel* Text(const QString& objectName, const QString& text, double pointSize, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    Name(label, objectName);
    label->setFont(VerdanaFont(pointSize));
    label->setWordWrap(true);
    label->setMinimumWidth(kTextWidth);
    return label;
}

QLabel* Icon(QWidget* parent)
{
    auto* label = new QLabel(parent);
    Name(label, QStringLiteral("picIcon"), QCoreApplication::translate("tavrin::AboutBox", "Tavrin icon"));
    // The icon is drawn in device pixels and tagged with the ratio. At ratio 2 the image is 96
    // pixels yet lays out as 48, and at 1.5 it is qRound(72) = 72.
    const qreal ratio = parent->devicePixelRatioF();
    QPixmap icon = QPixmap::fromImage(DrawAppIcon(qRound(kIconSize * ratio)));
    icon.setDevicePixelRatio(ratio);
    label->setPixmap(icon);
    label->setFixedSize(kIconSize, kIconSize);
    return label;
}

QFrame* Rule(QWidget* parent)
{
    auto* line = new QFrame(parent);
    Name(line, QStringLiteral("Line2"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    // A plain line is drawn in the palette's WindowText colour, so setting that role to white
    // colours the rule.
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, colour::kWhite);
    line->setPalette(palette);
    return line;
}

QPushButton* OkButton(QDialog* box)
{
    QPushButton* ok = WhiteButton(QStringLiteral("cmdOK"), QCoreApplication::translate("tavrin::AboutBox", "&OK"),
                                  points::kText, box);
    // Default for Enter; Esc rejects the dialog, which closes it the same way.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    // Accepting ends the dialog, and with WA_DeleteOnClose set the box is then deleted.
    QObject::connect(ok, &QPushButton::clicked, box, &QDialog::accept);
    return ok;
}

} // namespace

QDialog* ShowAboutBox(QWidget* parent)
{
    auto* box = new QDialog(parent);
    // The box owns its own lifetime from here, so the returned pointer must not be used after the
    // box closes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    Name(box, QStringLiteral("frmAbout"));
    box->setWindowTitle(WindowCaption());
    box->setWindowModality(Qt::ApplicationModal);
    SetBackground(box, colour::kDarkBlue);
    SetTextColour(box, colour::kWhite);

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(14, 14, 14, 12);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(8);
    // The dialog is fixed at the layout's size hint: the user cannot resize it, and it follows its
    // content.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // The icon spans rows 0 and 1 of the left column. Every text sits in column 1 beside it, and
    // the rule and the button span both columns.
    grid->addWidget(Icon(box), 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(Text(QStringLiteral("Label2"), WindowCaption(), points::kLarge, box), 0, 1);
    grid->addWidget(Text(QStringLiteral("Label1"),
                         QCoreApplication::translate(
                             "tavrin::AboutBox",
                             "Tavrin relates your sun sign to the Kabbalah Tree of Life: the two spheres "
                             "its path joins, the path itself and the corresponding I Ching hexagrams. "
                             "Read what they say about your strengths, your character and the way "
                             "your life's path leads you."),
                         points::kText, box),
                    1, 1);
    grid->addWidget(Rule(box), 2, 0, 1, 2);
    grid->addWidget(Text(QStringLiteral("Label3"), SharedText(kBusinessOffer), points::kText, box), 3, 1);
    grid->addWidget(AddPageLink(QStringLiteral("lblCoBrand"), SharedText(kMoreDetails), points::kText,
                                Page::FullyBranded, box),
                    4, 1, Qt::AlignLeft);
    grid->addWidget(AddPageLink(QStringLiteral("lblHomePage"),
                                QCoreApplication::translate("tavrin::AboutBox",
                                                            "Visit our web site for more readings and news"),
                                points::kText, Page::Home, box),
                    5, 1, Qt::AlignLeft);
    grid->addWidget(OkButton(box), 6, 0, 1, 2, Qt::AlignRight);
    ShowKeyboardFocus(box);

    // open() shows the box and returns at once, so the caller does not wait for the user.
    box->open();
    return box;
}

} // namespace tavrin
