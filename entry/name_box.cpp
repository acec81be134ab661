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
    // Shift+Insert types nothing but would paste.
    if (!typed && event->matches(QKeySequence::Paste))
        return;
    int keyAscii = typed.value_or(0);
    if (typed) {
        filter_(keyAscii);
        if (keyAscii == 0)
            return;
    }
    // The box shows the filter's character, whatever Caps Lock made of the
    // key. Every other key still edits (arrows, Backspace, Enter, undo) but
    // leaves its text out: X11 brings "a" with Alt+A and "1" with Meta+1, a
    // Ctrl+H (Backspace) may bring "h", and the line edit would insert any of
    // them past the filter.
    const QString text = keyAscii >= ' ' ? QString(QChar(keyAscii)) : QString();
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), text);
    QLineEdit::keyPressEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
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
