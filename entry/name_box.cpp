#include "entry/name_box.h"

#include "entry/typed_character.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <memory>

namespace tavrin {

NameBox::NameBox(KeyFilter filter, QWidget* parent)
    : QLineEdit(parent), filter_(std::move(filter))
{
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void NameBox::keyPressEvent(QKeyEvent* event)
{
    const std::optional<int> typed = TypedCharacter(event->key(), event->modifiers(), event->text());
    if (!typed) {
        // Shift+Insert types nothing but would paste.
        if (event->matches(QKeySequence::Paste))
            return;
        QLineEdit::keyPressEvent(event);
        return;
    }
    int keyAscii = *typed;
    filter_(keyAscii);
    if (keyAscii == 0)
        return;
    if (keyAscii < ' ') {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The box shows the filter's character, whatever Caps Lock made of the key.
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(QChar(keyAscii)));
    QLineEdit::keyPressEvent(&replaced);
}

void NameBox::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // Paste is the one standard action that skips the filter. Qt captions it
    // with the line edit's own translation of "&Paste" and its shortcut.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(paste))
            menu->removeAction(action);
    }
    menu->exec(event->globalPos());
}

void NameBox::mouseReleaseEvent(QMouseEvent* event)
{
    // On X11 the middle button pastes the selection.
    if (event->button() == Qt::MiddleButton)
        return;
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace tavrin
