/*
 * Fills a window's menu bar with the shared Help menu and a Donate command placed directly on the
 * bar. Each page command opens its web page through OpenWebPage when triggered, while About
 * Software calls back into the window. The separators' object names come from the caller because
 * they differ between windows.
 */
#include "kit/help_menu.h"

#include "kit/look.h"
#include "kit/web_page.h"

#include <QCoreApplication>
#include <QMenuBar>

namespace tavrin {
namespace {

// Takes a QWidget so the same helper can add a command both to a menu and to the menu bar itself;
// the action is parented to that widget, which owns it.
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
    bar->setAccessibleName(QCoreApplication::translate("tavrin::HelpMenu", "Menu bar"));
}

void AddHelpMenu(QMenuBar* bar, const HelpMenuSeparators& separators, std::function<void()> showAbout)
{
    QMenu* help = bar->addMenu(QCoreApplication::translate("tavrin::HelpMenu", "&Help"));
    Name(help, QStringLiteral("mnuHelp"), QCoreApplication::translate("tavrin::HelpMenu", "Help"));
    addPageCommand(help, QStringLiteral("mnuOnline"), QCoreApplication::translate("tavrin::HelpMenu", "&Online Help"),
                   Page::Help);
    addPageCommand(help, QStringLiteral("mnuVisit"),
                   QCoreApplication::translate("tavrin::HelpMenu", "&Visit Us Online"), Page::Home);
    // addSeparator returns the separator's own action, which is what receives the caller's name
    // here.
    help->addSeparator()->setObjectName(separators.first);
    addPageCommand(help, QStringLiteral("mnuUpdate"),
                   QCoreApplication::translate("tavrin::HelpMenu", "Check for Software &Update"), Page::Download);
    help->addSeparator()->setObjectName(separators.second);
    QAction* about = help->addAction(QCoreApplication::translate("tavrin::HelpMenu", "&About Software"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    // showAbout is moved into the connection; with the about action as context, the call stops
    // once that action is destroyed.
    QObject::connect(about, &QAction::triggered, about, std::move(showAbout));

    // A command of its own on the menu bar, not a menu. "Make Money Online"
    // is not offered: its page is reached through the business offer's link.
    addPageCommand(bar, QStringLiteral("mnuDonate"), QCoreApplication::translate("tavrin::HelpMenu", "&Donate"),
                   Page::Donate);
}

} // namespace tavrin
