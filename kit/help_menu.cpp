#include "kit/help_menu.h"

#include "kit/look.h"
#include "kit/web_page.h"

#include <QMenuBar>

namespace tavrin {
namespace {

QAction* addPageCommand(QWidget* menu, const QString& objectName, const QString& caption, Page page)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(objectName);
    QObject::connect(action, &QAction::triggered, action, [page] { OpenWebPage(page); });
    menu->addAction(action);
    return action;
}

} // namespace

void SetUpMenuBar(QMenuBar* bar)
{
    bar->setFont(VerdanaFont(points::kText));
    bar->setAccessibleName(QStringLiteral("Menu bar"));
}

void AddHelpMenu(QMenuBar* bar, const HelpMenuSeparators& separators, std::function<void()> showAbout)
{
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    Name(help, QStringLiteral("mnuHelp"), QStringLiteral("Help"));
    addPageCommand(help, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help"), Page::Help);
    addPageCommand(help, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online"), Page::Home);
    help->addSeparator()->setObjectName(separators.first);
    addPageCommand(help, QStringLiteral("mnuUpdate"), QStringLiteral("Check for Software &Update"), Page::Download);
    help->addSeparator()->setObjectName(separators.second);
    QAction* about = help->addAction(QStringLiteral("&About Software"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    QObject::connect(about, &QAction::triggered, about, std::move(showAbout));

    // A command of its own on the menu bar, not a menu. "Make Money Online"
    // is not offered: its page is reached through the business offer's link.
    addPageCommand(bar, QStringLiteral("mnuDonate"), QStringLiteral("&Donate"), Page::Donate);
}

} // namespace tavrin
