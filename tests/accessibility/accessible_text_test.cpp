// What a screen reader is given to read: no name or description anywhere in
// the accessibility tree of the entry form, the main window, the About box
// or a message box carries a control character (a line break shown on
// screen is read as a space), and the main window's reading area tells that
// it scrolls, with its scroll bars named.
#include "kit/message_box.h"
#include "kit/settings_store.h"
#include "kit/spoken_text.h"
#include "kit/today.h"
#include "kit/update_reminder.h"
#include "tests/support/print_qstring.h"
#include "tests/support/program_fixture.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace tavrin {
namespace {

// Walks the accessibility tree below `root` as a screen reader does, through
// each interface's children.
class TreeWalk {
public:
    explicit TreeWalk(QAccessibleInterface* root) { visit(root, QStringLiteral("window"), 0); }

    // Each name or description that holds a control character, with where
    // it was found.
    QStringList withControlCharacters;
    // The objects reached.
    std::set<const QObject*> reached;

private:
    void visit(QAccessibleInterface* node, const QString& path, int depth)
    {
        if (!node || depth > 40 || !visited_.insert(node).second)
            return;
        // Items of a list or a menu may have no object of their own.
        if (node->object())
            reached.insert(node->object());
        const QString here = path + QStringLiteral(" > ") +
                             (node->object() ? node->object()->objectName() : QStringLiteral("item")) +
                             QStringLiteral(" (role %1)").arg(int(node->role()));
        for (const auto kind : {QAccessible::Name, QAccessible::Description}) {
            const QString text = node->text(kind);
            if (HasControlCharacter(text))
                withControlCharacters << here + (kind == QAccessible::Name ? QStringLiteral(" name: ")
                                                                           : QStringLiteral(" description: ")) +
                                             text.toHtmlEscaped().replace(QLatin1Char('\r'), QLatin1String("\\r"));
        }
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i), here, depth + 1);
    }

    std::set<const QAccessibleInterface*> visited_;
};

TreeWalk walk(QObject* root)
{
    return TreeWalk(QAccessible::queryAccessibleInterface(root));
}

class AccessibleText : public ProgramTest {
protected:
    template <typename T = QWidget>
    static T* mainControl(const char* name, int index)
    {
        for (T* found : mainWindow()->findChildren<T*>(QString::fromLatin1(name))) {
            if (found->property("index").toInt() == index)
                return found;
        }
        return nullptr;
    }
};

TEST_F(AccessibleText, TheEntryFormAndTheAboutBoxSpeakNoControlCharacter)
{
    const TreeWalk onForm = walk(form.get());
    EXPECT_EQ(onForm.withControlCharacters, QStringList());
    EXPECT_TRUE(onForm.reached.contains(formChild("txtName")));
    EXPECT_TRUE(onForm.reached.contains(formChild("Label3")));

    form->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    const TreeWalk onBox = walk(box);
    EXPECT_EQ(onBox.withControlCharacters, QStringList());
    EXPECT_TRUE(onBox.reached.contains(box->findChild<QWidget*>(QStringLiteral("Label1"))));
    box->reject();
}

// Every sign's reading, and the hover display showing each sphere as the
// keyboard walks them: the texts hold paragraph breaks on screen.
TEST_F(AccessibleText, EveryReadingAndEverySphereShownSpeaksNoControlCharacter)
{
    const Day days[] = {{Mar, 21}, {Apr, 21}, {May, 21}, {Jun, 21}, {Jul, 21}, {Aug, 21},
                        {Sep, 21}, {Oct, 21}, {Nov, 21}, {Dec, 21}, {Jan, 20}, {Feb, 19}};
    for (const Day day : days) {
        enter(QStringLiteral("ANN"), day);
        askForReading();
        QMainWindow* main = mainWindow();
        ASSERT_NE(main, nullptr);
        const QString sign = mainChild<QLabel>("lblSunSignName")->text();
        SCOPED_TRACE(sign.toStdString());
        const TreeWalk reading = walk(main);
        EXPECT_EQ(reading.withControlCharacters, QStringList());
        for (const char* name : {"lblSunSignDesc", "txtPathDecs", "cmdMdiExit", "lblCorvaneBanner"})
            EXPECT_TRUE(reading.reached.contains(mainChild(name))) << name;
        back();
    }

    enter(QStringLiteral("ANN"), {Mar, 21});
    askForReading();
    QApplication::setActiveWindow(mainWindow());
    for (int sphere = 0; sphere < 11; ++sphere) {
        QWidget* label = mainControl("lblClick", sphere);
        ASSERT_NE(label, nullptr);
        label->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(mainChild<QLabel>("lblSphereDesc")->text().isEmpty()) << sphere;
        const TreeWalk reading = walk(mainWindow());
        EXPECT_EQ(reading.withControlCharacters, QStringList()) << "sphere " << sphere;
        EXPECT_TRUE(reading.reached.contains(label));
        EXPECT_TRUE(reading.reached.contains(mainChild("lblSphereDesc")));
    }
}

TEST_F(AccessibleText, EveryMessageBoxSpeaksItsTextWithoutControlCharacters)
{
    // The messages the program shows, taken as it shows them: the update
    // question, the name box's refusal, the three refusals of an entry.
    WriteSetting(QStringLiteral("Duration"), Today().addDays(-40).toString(QStringLiteral("yyyy-MM-dd")));
    UpdateReminder(nullptr);
    QTest::keyClicks(formChild("txtName"), QStringLiteral("1"));
    const struct {
        const char* name;
        Day day;
    } refused[] = {{"", {Jan, 1}}, {"ANN", {Feb, 30}}, {"ANN", {Apr, 31}}};
    for (const auto& entry : refused) {
        enter(QString::fromLatin1(entry.name), entry.day, 1901);
        askForReading();
    }
    std::vector<MessageBox::Message> shown = seams.questions;
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].buttons, MessageBox::Buttons::YesNo);
    ASSERT_TRUE(shown[0].text.contains(QLatin1Char('\r')));
    // Whatever a message may hold in the future.
    shown.push_back({QStringLiteral("Tabs\tand\nbreaks\r\nof\x01 every kind\x7f"), MessageBox::Buttons::Ok});

    for (const MessageBox::Message& message : shown) {
        SCOPED_TRACE(message.text.toStdString());
        const std::unique_ptr<QMessageBox> box = MessageBox::build(nullptr, message);
        const TreeWalk tree = walk(box.get());
        EXPECT_EQ(tree.withControlCharacters, QStringList());
        // The text on screen is the message exactly, its breaks kept, and
        // the reader hears it whole.
        QLabel* text = nullptr;
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == message.text)
                text = label;
        }
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(tree.reached.contains(text));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name), SpokenText(message.text));
    }
    const std::unique_ptr<QMessageBox> question = MessageBox::build(nullptr, shown[0]);
    EXPECT_EQ(question->text(), QStringLiteral("There maybe an update to this software available\r"
                                               "Do you want to check for an update?"));
}

// Waits up to two seconds for `condition`, letting the window system's
// events (a new size) arrive.
template <typename Condition>
bool eventually(Condition condition)
{
    for (int i = 0; i < 200 && !condition(); ++i)
        QTest::qWait(10);
    return condition();
}

struct ScrollCase {
    QSize window;
    bool vertical;
    bool horizontal;
};

// A 1024x600 screen shows less than the result window's height; a narrower
// one less than its width too; a large one all of it.
const ScrollCase kScrollCases[] = {
    {{1024, 600}, true, false},
    {{800, 500}, true, true},
    {{1280, 1024}, false, false},
};

TEST_F(AccessibleText, TheReadingAreaSaysItScrollsAndNamesItsScrollBars)
{
    enter(QStringLiteral("ANN"), {Jan, 25});
    askForReading();
    QMainWindow* main = mainWindow();
    ASSERT_NE(main, nullptr);
    auto* area = mainChild<QAbstractScrollArea>("mdiArea");
    ASSERT_NE(area, nullptr);
    const struct {
        QScrollBar* bar;
        const char* name;
        bool ScrollCase::*shown;
    } bars[] = {
        {area->verticalScrollBar(), "Reading, vertical scroll bar", &ScrollCase::vertical},
        {area->horizontalScrollBar(), "Reading, horizontal scroll bar", &ScrollCase::horizontal},
    };

    for (const ScrollCase& row : kScrollCases) {
        SCOPED_TRACE(::testing::Message() << row.window.width() << "x" << row.window.height());
        main->showNormal();
        main->resize(row.window);
        ASSERT_TRUE(eventually([&] { return main->size() == row.window; }));
        QCoreApplication::processEvents();

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(area);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Pane);
        EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Reading area"));
        EXPECT_EQ(face->text(QAccessible::Description).isEmpty(), !row.vertical && !row.horizontal);

        // The area's parts: the view of the reading, and each scroll bar
        // shown in its holder, each reading the area as its parent.
        QStringList parts;
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface* part = face->child(i);
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->parent()->object(), area);
            EXPECT_EQ(face->indexOfChild(part), i);
            parts << part->text(QAccessible::Name);
        }
        for (const auto& expected : bars) {
            const bool shown = row.*expected.shown;
            EXPECT_EQ(expected.bar->isVisible(), shown) << expected.name;
            EXPECT_EQ(parts.contains(QString::fromLatin1(expected.name)), shown) << expected.name;
            QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(expected.bar);
            EXPECT_EQ(bar->role(), QAccessible::ScrollBar);
            EXPECT_EQ(bar->text(QAccessible::Name), QString::fromLatin1(expected.name));
            if (shown) {
                // The reader finds the bar under its holder in the area, and
                // reads how far it goes.
                EXPECT_EQ(bar->parent()->parent()->object(), area) << expected.name;
                ASSERT_NE(bar->valueInterface(), nullptr);
                EXPECT_GT(bar->valueInterface()->maximumValue().toInt(), 0) << expected.name;
            }
        }
    }
}

} // namespace
} // namespace tavrin
