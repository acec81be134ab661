/*
 * Checks the entry form as it stands right after loading. The tests cover the list contents and
 * starting selections, the fixed and centred window, the tab order, the label and button captions,
 * and the menus with their separators. Each test runs on the fixture's form after Form_Load and
 * show, so every check reads the state those two calls leave behind.
 */
#include "entry_form_fixture.h"
#include "build_facts.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace tavrin {
namespace {

// Copies a combo box's item texts in order, so a whole list can be compared in one step.
QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int index = 0; index < list->count(); ++index)
        items.append(list->itemText(index));
    return items;
}

// Both ends are inclusive: Numbers(1, 31) gives the 31 strings "1" through "31".
QStringList Numbers(int first, int last)
{
    QStringList numbers;
    for (int number = first; number <= last; ++number)
        numbers.append(QString::number(number));
    return numbers;
}

TEST_F(EntryFormTest, OpensOnTheFirstDayOf1900WithAnEmptyNameAndFullLists)
{
    EXPECT_EQ(name()->text(), QString());
    // The current index of each list is 0, which is its first item, so the form opens on 1 January
    // 1900.
    EXPECT_EQ(Items(list("cboDate")), Numbers(1, 31));
    EXPECT_EQ(Items(list("cboMonth")),
              (QStringList{"January", "February", "March", "April", "May", "June", "July", "August", "September",
                           "October", "November", "December"}));
    EXPECT_EQ(Items(list("cboYear")), Numbers(1900, 2050));
    for (const char* objectName : {"cboDate", "cboMonth", "cboYear"}) {
        EXPECT_EQ(list(objectName)->currentIndex(), 0) << objectName;
        // The lists are not editable, so only the listed values can be picked.
        EXPECT_FALSE(list(objectName)->isEditable()) << objectName;
    }
    // On failure the recorded messages are printed joined by "|".
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_TRUE(pages.isEmpty());
}

TEST_F(EntryFormTest, IsAFixedCentredWindowWithItsCaption)
{
    EXPECT_EQ(form->objectName(), "frmMain");
    // Adjacent string literals concatenate, so the expected title carries the TAVRIN_VERSION value
    // from build_facts.h.
    EXPECT_EQ(form->windowTitle(), "Tavrin v" TAVRIN_VERSION);
    // This is the size of the central widget, not of the window frame.
    EXPECT_EQ(form->centralWidget()->size(), QSize(496, 353));
    // Equal minimum and maximum sizes leave the user nothing to resize.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The centres may differ by one pixel, which allows for halving an odd width or height.
    EXPECT_LE(std::abs(form->geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(form->geometry().center().y() - screen.center().y()), 1);
}

TEST_F(EntryFormTest, TabMovesThroughNameDateMonthYearReadingAndExit)
{
    name()->setFocus();
    // After Exit, focus wraps back to txtName, so these six presses go once round the whole cycle.
    const QStringList expected{"cboDate", "cboMonth", "cboYear", "cmdProceed", "cmdExit", "txtName"};
    for (const QString& next : expected) {
        // Each Tab is sent to whichever widget holds focus at that moment, as a real keyboard
        // would send it.
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
        // If focus leaves the form, the test stops here instead of dereferencing null.
        ASSERT_NE(form->focusWidget(), nullptr);
        EXPECT_EQ(form->focusWidget()->objectName(), next);
    }
}

TEST_F(EntryFormTest, CarriesTheCaptionsOfItsControls)
{
    const std::vector<std::pair<const char*, const char*>> captions{
        {"Label1", "Name"},
        {"Label2", "Date Of Birth"},
        {"Label5", "Date"},
        {"Label7", "Month"},
        {"Label6", "Year"},
        {"Label4", "Enter Your Name and Date of Birth and Get Your Kabbalah IChing Reading."},
        {"Label3", "Welcome to Tavrin. This software aims to give you a better idea about the relationship of your "
                   "sun sign shares with the Kabbalah Tree of Life and the corresponding IChing hexagram"},
        {"Label8", "Home Business Opportunity. Start your own Internet business and make money online. Get this "
                   "software fully branded for your website. Click here for more details."},
    };
    for (const auto& [objectName, caption] : captions)
        EXPECT_EQ(child<QLabel>(objectName)->text(), caption) << objectName;
    EXPECT_EQ(child<QPushButton>("cmdProceed")->text(), "Get My &Kabbalah IChing Reading");
    EXPECT_EQ(child<QPushButton>("cmdExit")->text(), "&Exit");
    // Label61 only has to carry some text.
    EXPECT_FALSE(child<QLabel>("Label61")->text().isEmpty());
}

TEST_F(EntryFormTest, MenusCarryTheirCaptionsAndSeparatorsInOrder)
{
    struct Item {
        const char* objectName;
        const char* caption; // empty for a separator
    };
    const std::vector<std::pair<const char*, std::vector<Item>>> menus{
        {"mnuFile", {{"mnuGetMyKabbalisticAstrology", "Get My &Kabbalah IChing  Reading"}, {"mnuExit", "E&xit"}}},
        {"mnuHelp",
         {{"mnuOnline", "&Online Help"},
          {"mnuVisit", "&Visit Us Online"},
          {"mnuHelp1", ""},
          {"mnuUpdate", "Check for Software &Update"},
          {"mnuHelp2", ""},
          {"mnuAbout", "&About Software"}}},
    };
    for (const auto& [menuName, items] : menus) {
        const QList<QAction*> actions = child<QMenu>(menuName)->actions();
        // Stopping on a count mismatch keeps the index into items below within both lists.
        ASSERT_EQ(actions.size(), qsizetype(items.size())) << menuName;
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const Item& item = items[std::size_t(i)];
            EXPECT_EQ(actions[i]->objectName(), item.objectName);
            // An item is a separator exactly when its expected caption is empty. Separators are
            // also checked below to have empty text.
            EXPECT_EQ(actions[i]->isSeparator(), *item.caption == '\0') << item.objectName;
            EXPECT_EQ(actions[i]->text(), item.caption) << item.objectName;
        }
    }

    QStringList bar;
    for (const QAction* action : form->menuBar()->actions())
        bar.append(action->text());
    // These are the top-level menu titles in order, mnemonics included.
    EXPECT_EQ(bar, (QStringList{"&File", "E&xplore", "&Help", "&Donate"}));
    // Donate has no submenu, so triggering it acts at once.
    EXPECT_EQ(form->findChild<QAction*>("mnuDonate")->menu(), nullptr);
}

} // namespace
} // namespace tavrin
