/*
 * Tests the entry form's ways out. Each link menu item or link label opens its own page once and
 * leaves the entries alone, and the two link labels show a pointing hand and underline. The Exit
 * button, the Exit menu item and the close box each end the program exactly once. The fixture
 * records pages and counts endings, so nothing leaves the test process.
 */
#include "entry_form_fixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace tavrin {
namespace {

TEST_F(EntryFormTest, EveryLinkOpensItsOwnPageOnceAndChangesNothingElse)
{
    struct Link {
        const char* objectName;
        Page pageKey;
    };
    const std::vector<Link> links{
        {"mnuOnline", Page::Help},    {"mnuVisit", Page::Home},    {"mnuUpdate", Page::Download},
        {"mnuDonate", Page::Donate},  {"Label61", Page::Home},     {"Label8", Page::FullyBranded},
    };
    // A filled-in entry makes any change a link causes visible in entries().
    name()->setText(QStringLiteral("ANN"));
    pickDate(12, QStringLiteral("May"), 1964);
    const Entries before = entries();

    for (const Link& link : links) {
        pages.clear();
        // Menu items are reached by their action. Names with no action by that name are labels,
        // and those are clicked.
        if (auto* action = form->findChild<QAction*>(link.objectName))
            action->trigger();
        else
            QTest::mouseClick(child<QLabel>(link.objectName), Qt::LeftButton);

        EXPECT_EQ(pages, QStringList{PageAddress(link.pageKey)}) << link.objectName;
        EXPECT_TRUE(entries() == before) << link.objectName;
        EXPECT_TRUE(messages.isEmpty()) << link.objectName;
        EXPECT_EQ(endings, 0) << link.objectName;
    }
}

TEST_F(EntryFormTest, LinkLabelsShowAPointingHand)
{
    for (const char* objectName : {"Label61", "Label8"}) {
        EXPECT_EQ(child<QLabel>(objectName)->cursor().shape(), Qt::PointingHandCursor) << objectName;
        EXPECT_TRUE(child<QLabel>(objectName)->font().underline()) << objectName;
    }
}

TEST_F(EntryFormTest, ExitButtonMenuAndCloseBoxEndTheProgramOnce)
{
    const std::vector<std::pair<const char*, std::function<void(EntryForm&)>>> exits{
        {"cmdExit", [this](EntryForm&) { QTest::mouseClick(child<QPushButton>("cmdExit"), Qt::LeftButton); }},
        {"mnuExit", [](EntryForm& f) { f.findChild<QAction*>("mnuExit")->trigger(); }},
        {"close box", [](EntryForm& f) { f.close(); }},
    };
    for (const auto& [what, exit] : exits) {
        endings = 0;
        // Replacing the form destroys the previous one. The new form is shown without Form_Load,
        // and endings was reset just above so it counts only this way out.
        form = std::make_unique<EntryForm>();
        form->show();
        exit(*form);
        EXPECT_EQ(endings, 1) << what;
        EXPECT_FALSE(form->isVisible()) << what;
    }
}

TEST_F(EntryFormTest, EndingTheProgramWhileTheFormIsHiddenClosesItWithoutEndingAgain)
{
    form->hide();
    // With the form already hidden, ending the program must count once; closing the form must not
    // add a second ending.
    EndApplication();
    EXPECT_EQ(endings, 1);
}

} // namespace
} // namespace tavrin
