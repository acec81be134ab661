/*
 * Tests the About box that the entry form's Help menu opens. It must come up modal over the form,
 * show the build's version and its fixed texts, and close on OK, Enter or Esc without ending the
 * form. Its two link labels must each record their page while the box stays open. Every test gets
 * its box from openAboutBox, which first clears boxes closed earlier so that exactly one box by
 * that name can be counted, and each round ends by rejecting its box.
 */
#include "shell/entry_commands.h"
#include "tests/entry/entry_form_fixture.h"
#include "build_facts.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace tavrin {
namespace {

// The entry form as the application wires it, About Software included.
class AboutBoxTest : public EntryFormTest {
protected:
    // The base SetUp runs first so that the form exists before it is connected.
    void SetUp() override
    {
        EntryFormTest::SetUp();
        ConnectEntryForm(*form);
    }

    // Opens the About box through the form's Help menu; the box that came up.
    QPointer<QDialog> openAboutBox() const
    {
        // A box closed earlier is deleted once the event loop comes round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The test goes on right after trigger() returns and expects the box to be visible, so the
        // action must show the box without blocking in its own loop.
        form->findChild<QAction*>("mnuAbout")->trigger();
        // Boxes are counted by object name, so a leftover hidden box would make two and fail the
        // expectation, although the first one is still returned.
        const auto boxes = form->findChildren<QDialog*>("frmAbout");
        EXPECT_EQ(boxes.size(), 1) << "one About box at a time";
        return boxes.isEmpty() ? nullptr : boxes.front();
    }

    // A QPointer turns null once the box is deleted, so a box counts as closed whether it was
    // deleted or only hidden.
    static bool isClosed(const QPointer<QDialog>& box) { return !box || !box->isVisible(); }
};

TEST_F(AboutBoxTest, IsModalOverTheFormAndShowsItsTexts)
{
    const QPointer<QDialog> box = openAboutBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // Because the box is the active modal widget, input to the form below is blocked.
    EXPECT_EQ(QApplication::activeModalWidget(), box.data()) << "the form below takes no input";
    EXPECT_EQ(box->windowTitle(), "Tavrin v" TAVRIN_VERSION);
    // Either window-modal or application-modal passes.
    EXPECT_NE(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(box->parentWidget(), form.get());
    EXPECT_EQ(box->findChild<QLabel*>("Label2")->text(), "Tavrin v" TAVRIN_VERSION);
    EXPECT_EQ(box->findChild<QLabel*>("Label3")->text(),
              "Home Business Opportunity. Start your own Internet business and make money online. Get this "
              "software fully branded for your website. ");
    EXPECT_EQ(box->findChild<QLabel*>("lblCoBrand")->text(), "Click here for more details.");
    EXPECT_FALSE(box->findChild<QLabel*>("Label1")->text().isEmpty());
    EXPECT_FALSE(box->findChild<QLabel*>("picIcon")->pixmap().isNull());
    EXPECT_NE(box->findChild<QFrame*>("Line2"), nullptr);
    EXPECT_EQ(box->findChild<QPushButton*>("cmdOK")->text(), "&OK");
    // Closes the box so that no modal box is left over the form when the test ends.
    box->reject();
}

TEST_F(AboutBoxTest, ClosesOnOkEnterAndEsc)
{
    // Each closer acts on a freshly opened box, so the three ways of closing are tested on their
    // own.
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> closers{
        {"OK", [](QDialog& box) { QTest::mouseClick(box.findChild<QPushButton*>("cmdOK"), Qt::LeftButton); }},
        {"Enter", [](QDialog& box) { QTest::keyClick(&box, Qt::Key_Return); }},
        {"Esc", [](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
    };
    for (const auto& [what, closer] : closers) {
        const QPointer<QDialog> box = openAboutBox();
        ASSERT_NE(box, nullptr) << what;
        closer(*box);
        EXPECT_TRUE(isClosed(box)) << what;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << what;
        // Rejects a box that a failing closer left open, so the later rounds still find a single
        // box.
        if (box)
            box->reject();
    }
    EXPECT_TRUE(form->isVisible());
    // No ending was counted: closing the box did not close the form.
    EXPECT_EQ(endings, 0);
}

TEST_F(AboutBoxTest, LinksOpenTheirPagesAndLeaveTheBoxOpen)
{
    const std::vector<std::pair<const char*, Page>> links{{"lblCoBrand", Page::FullyBranded},
                                                          {"lblHomePage", Page::Home}};
    for (const auto& [objectName, page] : links) {
        // The page list is cleared each round so that only this click's page is compared.
        pages.clear();
        // Taken before the click, to show that opening a page changes no entries.
        const Entries before = entries();
        const QPointer<QDialog> box = openAboutBox();
        ASSERT_NE(box, nullptr) << objectName;
        auto* link = box->findChild<QLabel*>(objectName);
        ASSERT_NE(link, nullptr) << objectName;
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(link->font().underline());
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_FALSE(isClosed(box)) << objectName;
        // Exactly one page is opened, and it is the address of this row's page.
        EXPECT_EQ(pages, QStringList{PageAddress(page)}) << objectName;
        EXPECT_TRUE(entries() == before) << objectName;
        box->reject();
    }
}

} // namespace
} // namespace tavrin
