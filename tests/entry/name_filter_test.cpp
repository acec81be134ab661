/*
 * Tests the filter on the name box. Letters come out in upper case, and any other character is
 * refused with one message while the text stays as it was. Modified keys let no character in, and
 * no paste path reaches the box. Presses are built by hand with the text each window system
 * attaches, so the filter is tested on the key and text it actually receives.
 */
#include "entry_form_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace tavrin {
namespace {

// The refusal message must match this text exactly.
const QString kOnlyLetters = QStringLiteral("Please Enter only Letters");

struct Press {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text; // as window systems deliver it
};

TEST_F(EntryFormTest, TypedLettersAppearInUpperCase)
{
    QTest::keyClicks(name(), "john smith");
    EXPECT_EQ(name()->text(), "JOHN SMITH");
    // The shifted Q is typed and then removed by Backspace, so the text ends as it was before.
    QTest::keyClicks(name(), "Q", Qt::ShiftModifier);
    QTest::keyClick(name(), Qt::Key_Backspace);
    EXPECT_EQ(name()->text(), "JOHN SMITH");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(EntryFormTest, EveryOtherCharacterIsRefusedWithAMessageAndTypingGoesOn)
{
    const std::vector<Press> refused{
        {"digit", Qt::Key_7, Qt::NoModifier, "7"},
        {"apostrophe", Qt::Key_Apostrophe, Qt::NoModifier, "'"},
        {"hyphen", Qt::Key_Minus, Qt::NoModifier, "-"},
        {"accented letter", Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9")},
        {"key the window system could not name", 0, Qt::NoModifier, QStringLiteral("\u00e9")},
        {"letter outside Latin-1", 0x0416, Qt::NoModifier, QStringLiteral("\u0436")},
        {"Ctrl+V as offscreen delivers it", Qt::Key_V, Qt::ControlModifier, "v"},
        {"Ctrl+V as X11 delivers it", Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "a"},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")},
    };
    // The clipboard holds text so that a Ctrl+V slipping through would visibly change the box.
    QGuiApplication::clipboard()->setText(QStringLiteral("PASTED"));
    // Typing through the filter first gives each refused press the same starting text, AB.
    QTest::keyClicks(name(), "ab");
    for (const Press& press : refused) {
        messages.clear();
        // Only a key press is sent, with no release. sendEvent delivers it synchronously, so any
        // message is already recorded before the checks.
        QKeyEvent down(QEvent::KeyPress, press.key, press.modifiers, press.text);
        QApplication::sendEvent(name(), &down);
        // Each refused press must give exactly one message, not zero and not two.
        EXPECT_EQ(messages, QStringList{kOnlyLetters}) << press.what;
        EXPECT_EQ(name()->text(), "AB") << press.what;
    }
    messages.clear();
    // After all the refusals, ordinary typing still works and adds no message.
    QTest::keyClicks(name(), "c");
    EXPECT_EQ(name()->text(), "ABC");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(EntryFormTest, ModifiedKeysLetNoCharacterIn)
{
    // Window systems deliver these with the key's own character as their text.
    const std::vector<Press> commands{
        {"Alt+A", Qt::Key_A, Qt::AltModifier, "a"},
        {"Alt+1", Qt::Key_1, Qt::AltModifier, "1"},
        {"Meta+C", Qt::Key_C, Qt::MetaModifier, "c"},
        {"Alt+Shift+B", Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier, "B"},
        {"Ctrl+Shift+H, the Backspace code", Qt::Key_H,
         Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier, "h"},
    };
    QTest::keyClicks(name(), "ab");
    for (const Press& press : commands) {
        QKeyEvent down(QEvent::KeyPress, press.key, press.modifiers, press.text);
        QApplication::sendEvent(name(), &down);
        // These combinations add no character, and the check below shows they add no message
        // either.
        EXPECT_EQ(name()->text(), "AB") << press.what;
    }
    EXPECT_TRUE(messages.isEmpty());

    // Editing keys still edit.
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    // Home puts the cursor at the start, so Delete then removes A and leaves B.
    QApplication::sendEvent(name(), &home);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(name(), &del);
    EXPECT_EQ(name()->text(), "B");
}

TEST_F(EntryFormTest, NoPasteReachesTheNameBox)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("1234"));
    // Shift+Insert is the other paste shortcut. The box starts empty, so any pasted text would
    // show.
    QTest::keyClick(name(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(name()->text(), QString());

    QStringList offered;
    QObject scope; // cancels the timer should no menu come up
    // The callback runs inside the context menu's own event loop. It records the offered items and
    // closes the menu so that sendEvent returns.
    QTimer::singleShot(0, &scope, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions())
            offered.append(action->text().section(QLatin1Char('\t'), 0, 0));
        menu->close();
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), name()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(name(), &request);
    // Copy must be present, which proves the menu really opened, while Paste must be absent.
    EXPECT_TRUE(offered.contains("&Copy")) << offered.join('|').toStdString();
    EXPECT_FALSE(offered.contains("&Paste")) << offered.join('|').toStdString();
}

} // namespace
} // namespace tavrin
