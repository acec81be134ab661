/*
 * Builds the Explore menu from a fixed two-row table, so each item's object name, translatable
 * caption and index travel together. Captions are marked with QT_TRANSLATE_NOOP in the table and
 * translated only when the menu is built, under the same "ExploreMenu" context.
 */
#include "kit/explore_menu.h"

#include "kit/look.h"

#include <QCoreApplication>
#include <QMenuBar>

#include <array>

namespace tavrin {
namespace {

struct ExploreItem {
    const char* objectName;
    const char* caption;
    ExploreIndex index;
};

constexpr std::array<ExploreItem, 2> kItems = {{
    {"mnuExploreTree", QT_TRANSLATE_NOOP("ExploreMenu", "The &Tree of Life..."), ExploreIndex::Tree},
    {"mnuExploreBook", QT_TRANSLATE_NOOP("ExploreMenu", "The &Book of Changes..."), ExploreIndex::Book},
}};

QString translated(const char* text)
{
    return QCoreApplication::translate("ExploreMenu", text);
}

} // namespace

void AddExploreMenu(QMenuBar* bar, std::function<void(ExploreIndex)> open)
{
    QMenu* menu = bar->addMenu(translated(QT_TRANSLATE_NOOP("ExploreMenu", "E&xplore")));
    Name(menu, QStringLiteral("mnuExplore"), translated(QT_TRANSLATE_NOOP("ExploreMenu", "Explore")));
    for (const ExploreItem& item : kItems) {
        QAction* action = menu->addAction(translated(item.caption));
        action->setObjectName(QString::fromLatin1(item.objectName));
        // The lambda holds its own copy of open and the item's index; with the action as context,
        // the connection ends when the action is destroyed.
        QObject::connect(action, &QAction::triggered, action, [open, index = item.index] { open(index); });
    }
}

} // namespace tavrin
