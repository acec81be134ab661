#include "shell/about_box.h"

#include "shell/app_icon.h"
#include "shell/link_label.h"
#include "shell/look.h"
#include "web/web_page.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tavrin {
namespace {

constexpr double kTextPoints = 8.25;
constexpr double kTitlePoints = 9.75;
constexpr int kIconSize = 48;
constexpr int kTextWidth = 330;

QLabel* Text(const QString& objectName, const QString& text, double points, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    Name(label, objectName);
    label->setFont(VerdanaFont(points));
    label->setWordWrap(true);
    label->setMinimumWidth(kTextWidth);
    return label;
}

QLabel* Icon(QWidget* parent)
{
    auto* label = new QLabel(parent);
    Name(label, QStringLiteral("picIcon"), QStringLiteral("Tavrin icon"));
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
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, colour::kWhite);
    line->setPalette(palette);
    return line;
}

LinkLabel* Link(const QString& objectName, const QString& text, const char* pageKey, const QString& pageName,
                QWidget* parent)
{
    auto* link = new LinkLabel(objectName, text, kTextPoints, parent);
    DescribeLink(link, pageName);
    const QString key = QString::fromLatin1(pageKey);
    QObject::connect(link, &LinkLabel::clicked, parent, [key] { OpenWebPage(key); });
    return link;
}

QPushButton* OkButton(QDialog* box)
{
    auto* ok = new QPushButton(QStringLiteral("&OK"), box);
    Name(ok, QStringLiteral("cmdOK"));
    ok->setFont(VerdanaFont(kTextPoints));
    QPalette palette = ok->palette();
    palette.setColor(QPalette::Button, colour::kWhite);
    palette.setColor(QPalette::ButtonText, Qt::black);
    ok->setPalette(palette);
    // Default for Enter; Esc rejects the dialog, which closes it the same way.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QObject::connect(ok, &QPushButton::clicked, box, &QDialog::accept);
    return ok;
}

} // namespace

void ShowAboutBox(QWidget* parent)
{
    QDialog box(parent);
    Name(&box, QStringLiteral("frmAbout"));
    box.setWindowTitle(QString::fromLatin1(kWindowCaption));
    box.setWindowModality(Qt::ApplicationModal);
    SetBackground(&box, colour::kDarkBlue);
    SetTextColour(&box, colour::kWhite);

    auto* grid = new QGridLayout(&box);
    grid->setContentsMargins(14, 14, 14, 12);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(8);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    grid->addWidget(Icon(&box), 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(Text(QStringLiteral("Label2"), QString::fromLatin1(kWindowCaption), kTitlePoints, &box), 0, 1);
    grid->addWidget(Text(QStringLiteral("Label1"),
                         QStringLiteral("Tavrin relates your sun sign to the Kabbalah Tree of Life: the two spheres "
                                        "its path joins, the path itself and the corresponding I Ching hexagrams. "
                                        "Read what they say about your strengths, your character and the way "
                                        "your life's path leads you."),
                         kTextPoints, &box),
                    1, 1);
    grid->addWidget(Rule(&box), 2, 0, 1, 2);
    grid->addWidget(Text(QStringLiteral("Label3"), QString::fromLatin1(kBusinessOffer), kTextPoints, &box),
                    3, 1);
    grid->addWidget(Link(QStringLiteral("lblCoBrand"), QString::fromLatin1(kMoreDetails),
                         page::kFullyBranded, QStringLiteral("the offer of this software fully branded"), &box),
                    4, 1, Qt::AlignLeft);
    grid->addWidget(Link(QStringLiteral("lblHomePage"), QStringLiteral("Visit our web site for more readings and news"),
                         page::kHome, QStringLiteral("our web site"), &box),
                    5, 1, Qt::AlignLeft);
    grid->addWidget(OkButton(&box), 6, 0, 1, 2, Qt::AlignRight);

    box.exec();
}

} // namespace tavrin
