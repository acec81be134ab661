// What a screen reader hears: every control of the entry form, the About box
// and the main window with a reading shown has an accessible name.
#include "kit/link_label.h"
#include "tests/support/print_qstring.h"
#include "tests/support/program_fixture.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace tavrin {
namespace {

QString Describe(const QWidget* widget)
{
    const auto one = [](const QWidget* w) {
        return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
    };
    const QWidget* parent = widget->parentWidget();
    return parent ? one(widget) + QStringLiteral(" in ") + one(parent) : one(widget);
}

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Widgets that say nothing by themselves and may go unnamed, kept few:
// - holders that only place others (a main window's central widget, a scroll
//   area's viewport, a tab widget's page stack): Qt reports them as a plain
//   client area, pane, grouping or layered pane. Only while they never take
//   the keyboard focus; anything on the Tab road must say what it is.
// - a scroll area's own scroll bars, parts of a box that is named itself.
// - rule lines, drawn as frames, which are decoration.
bool SaysNothingByItself(QWidget* widget, QAccessibleInterface* iface)
{
    static const QList<QAccessible::Role> kHolderRoles{QAccessible::Client, QAccessible::Pane, QAccessible::Grouping,
                                                       QAccessible::LayeredPane};
    if (kHolderRoles.contains(iface->role()))
        return widget->focusPolicy() == Qt::NoFocus;
    if (iface->role() == QAccessible::ScrollBar)
        return qobject_cast<QAbstractScrollArea*>(widget->parentWidget()->parentWidget()) != nullptr;
    const auto* frame = qobject_cast<QFrame*>(widget);
    return frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

// A menu is hidden until opened; it counts when a visible menu bar or menu
// carries the entry that opens it.
bool IsReachableMenu(QMenu* menu)
{
    const QList<QObject*> carriers = menu->menuAction()->associatedObjects();
    return std::any_of(carriers.begin(), carriers.end(), [](QObject* carrier) {
        auto* widget = qobject_cast<QWidget*>(carrier);
        return widget && (widget->isVisible() || qobject_cast<QMenu*>(widget));
    });
}

// Menu entries are actions, not widgets; they are reached through the
// accessible children of the menu bar and of each menu. Separators say
// nothing by design.
void CollectUnnamedItems(QAccessibleInterface* menu, const QString& where, QStringList& unnamed)
{
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        if (item && item->role() != QAccessible::Separator && item->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("item %1 of %2").arg(i).arg(where);
    }
}

// Every widget of `window` a user can see or reach, with no accessible name.
QStringList UnnamedControls(QWidget* window)
{
    QStringList unnamed;
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (menu ? !IsReachableMenu(menu) : !widget->isVisible())
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        if (!iface) {
            unnamed << Describe(widget) + QStringLiteral(" (no accessible interface)");
            continue;
        }
        if (SaysNothingByItself(widget, iface))
            continue;
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (role %2)").arg(Describe(widget)).arg(int(iface->role()));
        if (menu || iface->role() == QAccessible::MenuBar)
            CollectUnnamedItems(iface, Describe(widget), unnamed);
    }
    return unnamed;
}

// The names a screen reader speaks for the controls a user fills in and presses.
struct NameCase {
    const char* objectName;
    const char* accessibleName;
};

class AccessibleNames : public ProgramTest {
protected:
    // Fills the form with a valid entry and asks for the reading.
    QWidget* showReading()
    {
        enter(QStringLiteral("ANN"), {Mar, 21});
        askForReading();
        return mainWindow();
    }

    // Runs `use` on the About box, opened from the form's Help menu, then
    // closes it; a box that does not come up leaves `opened` false.
    bool withAboutBox(const std::function<void(QDialog&)>& use)
    {
        form->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return false;
        use(*box);
        box->reject();
        return true;
    }

    static void expectNames(QWidget* window, std::initializer_list<NameCase> cases)
    {
        for (const NameCase& c : cases) {
            QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(c.objectName));
            ASSERT_NE(control, nullptr) << c.objectName;
            EXPECT_EQ(AccessibleName(control), QString::fromUtf8(c.accessibleName)) << c.objectName;
        }
    }

    // Clickable labels tell a screen reader that they open a web page.
    static void expectLinksDescribed(QWidget* window)
    {
        const QList<LinkLabel*> links = window->findChildren<LinkLabel*>();
        EXPECT_FALSE(links.isEmpty());
        for (LinkLabel* link : links) {
            const QString description =
                QAccessible::queryAccessibleInterface(link)->text(QAccessible::Description);
            EXPECT_TRUE(description.startsWith(QLatin1String("Opens ")) &&
                        description.endsWith(QLatin1String(" in your web browser")))
                << link->objectName().toStdString() << ": \"" << description.toStdString() << '"';
        }
    }
};

TEST_F(AccessibleNames, EveryControlOfTheEntryFormIsNamed)
{
    EXPECT_EQ(UnnamedControls(form.get()), QStringList());
    expectNames(form.get(), {{"txtName", "Name"},
                             {"cmdProceed", "Get My Kabbalah IChing Reading"},
                             {"cmdExit", "Exit"},
                             {"Frame3", "Your Details"},
                             {"Frame2", "Banner"}});
    expectLinksDescribed(form.get());
}

// The captions label the name box and the lists, which is how screen readers
// on Linux name a list: Qt speaks a list by the entry it shows. The group box
// around them labels them as well. Elsewhere the accessible name is spoken.
TEST_F(AccessibleNames, NameBoxAndListsAreLabelledByTheirCaptions)
{
    const struct {
        const char* box;
        const char* caption;
        const char* name;
    } kLabelled[] = {{"txtName", "Label1", "Name"},
                     {"cboDate", "Label5", "Date"},
                     {"cboMonth", "Label7", "Month"},
                     {"cboYear", "Label6", "Year"}};
    form->findChild<QComboBox*>(QStringLiteral("cboMonth"))->setCurrentIndex(5);
    for (const auto& c : kLabelled) {
        QWidget* box = form->findChild<QWidget*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr) << c.box;
        EXPECT_EQ(box->accessibleName(), QString::fromLatin1(c.name)) << c.box;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        QStringList labels;
        for (const auto& [label, relation] : iface->relations(QAccessible::Label))
            labels << label->object()->objectName() + QLatin1Char('=') + label->text(QAccessible::Name);
        EXPECT_TRUE(labels.contains(QStringLiteral("%1=%2").arg(QLatin1String(c.caption), QLatin1String(c.name))))
            << c.box << " labelled by " << labels.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(AccessibleNames, EveryControlOfTheAboutBoxIsNamed)
{
    const bool opened = withAboutBox([](QDialog& box) {
        EXPECT_EQ(UnnamedControls(&box), QStringList());
        expectNames(&box, {{"picIcon", "Tavrin icon"},
                           {"cmdOK", "OK"},
                           {"lblHomePage", "Visit our web site for more readings and news"}});
        expectLinksDescribed(&box);
    });
    EXPECT_TRUE(opened);
}

TEST_F(AccessibleNames, EveryControlOfTheMainWindowAndItsReadingIsNamed)
{
    QWidget* main = showReading();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(UnnamedControls(main), QStringList());
    expectNames(main, {{"cmdBack", "Back"},
                       {"cmdMdiExit", "Exit"},
                       {"lblSoftwareName", "Tavrin"},
                       {"Picture1", "Banner"},
                       {"frmDisplayFrame", "Reading"}});
    expectLinksDescribed(main);
}

} // namespace
} // namespace tavrin
