/*
 * Tests the About box opened from the entry form's Help menu: its caption, texts and modality, the
 * three ways it closes, and that its two links open their pages while it stays open. Every test
 * goes through VisitAboutBox. That helper queues a zero-delay callback and then triggers the menu
 * item, so the callback runs once an event loop turns, inside the box's modal loop. It hands the
 * open dialog to a function the test supplies and reports back in a Visit.
 */
#include "entry_form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace tavrin {
namespace {

// What became of an About box opened from the form's Help menu.
struct Visit {
    // This is set only when the callback finds a modal widget and it is a QDialog.
    bool opened = false;
    // This is true when the box was no longer visible after `use` returned.
    bool closedByUse = false;
};

// Opens the About box through the menu and runs `use` while it is open. A box
// that `use` leaves open is closed afterwards, so a failing test cannot hang.
Visit VisitAboutBox(EntryForm& form, const std::function<void(QDialog&)>& use)
{
    Visit visit;
    QObject scope; // cancels the timer should no box come up
    // The zero-delay callback can only run once an event loop turns, which here is the loop of the
    // box opened by the trigger below.
    QTimer::singleShot(0, &scope, [&] {
        // While the box is up, the active modal widget is the box itself. With no modal widget the
        // cast yields null and the callback does nothing.
        QPointer<QDialog> box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        visit.opened = true;
        use(*box);
        visit.closedByUse = !box->isVisible();
        if (!visit.closedByUse)
            box->reject();
    });
    // When the box runs a modal loop, trigger returns only after that loop has ended, so `visit`
    // already holds the callback's findings.
    form.findChild<QAction*>("mnuAbout")->trigger();
    return visit;
}

TEST_F(EntryFormTest, AboutBoxIsModalOverTheFormAndShowsItsTexts)
{
    const Visit visit = VisitAboutBox(*form, [this](QDialog& box) {
        EXPECT_EQ(box.objectName(), "frmAbout");
        EXPECT_EQ(box.windowTitle(), "Tavrin v1.20");
        // Any modality other than NonModal passes.
        EXPECT_NE(box.windowModality(), Qt::NonModal);
        EXPECT_EQ(box.parentWidget(), form.get());
        EXPECT_EQ(box.findChild<QLabel*>("Label2")->text(), "Tavrin v1.20");
        EXPECT_EQ(box.findChild<QLabel*>("Label3")->text(),
                  "Home Business Opportunity. Start your own Internet business and make money online. Get this "
                  "software fully branded for your website. ");
        EXPECT_EQ(box.findChild<QLabel*>("lblCoBrand")->text(), "Click here for more details.");
        // Only Label1's text and the icon's pixmap are required to exist; their contents are not
        // pinned.
        EXPECT_FALSE(box.findChild<QLabel*>("Label1")->text().isEmpty());
        EXPECT_FALSE(box.findChild<QLabel*>("picIcon")->pixmap().isNull());
        EXPECT_NE(box.findChild<QFrame*>("Line2"), nullptr);
        EXPECT_EQ(box.findChild<QPushButton*>("cmdOK")->text(), "&OK");
    });
    EXPECT_TRUE(visit.opened);
}

TEST_F(EntryFormTest, AboutBoxClosesOnOkEnterAndEsc)
{
    // Enter and Esc are sent to the box itself, not to its OK button.
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> closers{
        {"OK", [](QDialog& box) { QTest::mouseClick(box.findChild<QPushButton*>("cmdOK"), Qt::LeftButton); }},
        {"Enter", [](QDialog& box) { QTest::keyClick(&box, Qt::Key_Return); }},
        {"Esc", [](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
    };
    for (const auto& [what, closer] : closers) {
        const Visit visit = VisitAboutBox(*form, closer);
        EXPECT_TRUE(visit.opened) << what;
        EXPECT_TRUE(visit.closedByUse) << what;
    }
    EXPECT_TRUE(form->isVisible());
    // Closing the box must not end the program, and the form must stay up behind it.
    EXPECT_EQ(endings, 0);
}

TEST_F(EntryFormTest, AboutBoxLinksOpenTheirPagesAndLeaveTheBoxOpen)
{
    const std::vector<std::pair<const char*, Page>> links{{"lblCoBrand", Page::FullyBranded},
                                                                 {"lblHomePage", Page::Home}};
    for (const auto& [objectName, pageKey] : links) {
        // pages is cleared for each link, so each link's record is checked on its own.
        pages.clear();
        const Entries before = entries();
        bool openAfterClick = false;
        // objectName is copied by an init-capture because lambdas cannot capture structured
        // bindings before C++20.
        const Visit visit = VisitAboutBox(*form, [&, objectName = objectName](QDialog& box) {
            auto* link = box.findChild<QLabel*>(objectName);
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_TRUE(link->font().underline());
            QTest::mouseClick(link, Qt::LeftButton);
            // This is read inside the callback because, once VisitAboutBox returns, the box has
            // been rejected.
            openAfterClick = box.isVisible();
        });
        EXPECT_TRUE(visit.opened) << objectName;
        EXPECT_TRUE(openAfterClick) << objectName;
        EXPECT_EQ(pages, QStringList{PageAddress(pageKey)}) << objectName;
        // Following a link must leave the form's entries as they were before.
        EXPECT_TRUE(entries() == before) << objectName;
    }
}

} // namespace
} // namespace tavrin
