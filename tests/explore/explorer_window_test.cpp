// The explorer's ways about: the index and its search, Back and Forward by
// keys, buttons, the menu and the mouse, and Copy Page.
#include "tests/explore/explorer_fixture.h"
#include "build_facts.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>

namespace tavrin::explore {
namespace {

// Fixed pages the tests open, search for and walk between, each named by its kind and its key
// within that kind; the search rows below rely on which of them a query finds and which it leaves
// out.
constexpr PageRef kKeter{PageKind::Sphere, 0};
constexpr PageRef kTiphereth{PageKind::Sphere, 5};
constexpr PageRef kAleph{PageKind::Path, 11};
constexpr PageRef kKan{PageKind::Hexagram, 29};
constexpr PageRef kMetatron{PageKind::Archangel, 0};

// The entry is read through the English of its words, so it matches the index only while no
// translation is loaded.
QString entryText(PageRef page)
{
    return Q(IndexEntry(page));
}

// What the index shows as one types: entries the query must find and
// entries it must leave out.
struct SearchRow {
    // Also the test's name in the instantiation below, so it must be a name googletest accepts:
    // letters, digits and underscores.
    const char* what;
    QString query;
    // Pages whose entries must stay in view after the query; `left` are those that must be hidden
    // by it.
    std::vector<PageRef> found;
    std::vector<PageRef> left;
};

// Found by googletest through the argument's namespace, so a failing row prints its name and
// query, not the struct's bytes.
void PrintTo(const SearchRow& row, std::ostream* out)
{
    *out << row.what << " \"" << row.query.toStdString() << '"';
}

class SearchTest : public ExplorerTest, public ::testing::WithParamInterface<SearchRow> {};

TEST_P(SearchTest, FiltersTheIndexAsOneTypes)
{
    const SearchRow& row = GetParam();
    // Typed key by key, so the index is filtered as each letter arrives, as it is for someone
    // typing.
    search(row.query);
    // Counts an entry only where both it and its heading are shown.
    const QStringList shown = shownEntries();
    for (const PageRef page : row.found)
        EXPECT_TRUE(shown.contains(entryText(page))) << entryText(page).toStdString() << " not found";
    for (const PageRef page : row.left)
        EXPECT_FALSE(shown.contains(entryText(page))) << entryText(page).toStdString() << " not left out";
    // Whatever the index shows is what the engine finds, and the kinds
    // without a match are hidden with their entries.
    for (int k = 0; k < index()->topLevelItemCount(); ++k) {
        const QTreeWidgetItem* heading = index()->topLevelItem(k);
        bool any = false;
        for (int i = 0; i < heading->childCount(); ++i)
            any = any || !heading->child(i)->isHidden();
        EXPECT_EQ(heading->isHidden(), !any) << heading->text(0).toStdString();
    }
    // Enter opens the first entry found.
    QTest::keyClick(child<QLineEdit>("txtSearch"), Qt::Key_Return);
    settle();
    // Checked after the key, since the comparison below reads the front of the list.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(title().isEmpty(), false);
    EXPECT_EQ(index()->currentItem()->text(0), shown.front());
}

// Each row tests one way of matching: by number, a word of a name, a letter's name in capitals,
// the start of an archangel's name, an accented letter sent as text with no key code, and a query
// of blanks that leaves the whole index.
INSTANTIATE_TEST_SUITE_P(
    Explorer, SearchTest,
    ::testing::Values(SearchRow{"Number", QStringLiteral("29"), {kKan}, {kAleph, kKeter}},
                      SearchRow{"NameWord", QStringLiteral("abysmal"), {kKan}, {kAleph, kKeter, kMetatron}},
                      SearchRow{"LetterName", QStringLiteral("ALEPH"), {kAleph}, {kKan, kKeter}},
                      SearchRow{"Archangel", QStringLiteral("metat"), {kMetatron}, {kKan, kAleph}},
                      SearchRow{"Accented", QStringLiteral("K\u00e9ter"), {kKeter}, {kKan, kAleph}},
                      SearchRow{"Blank", QStringLiteral("  "), {kKeter, kAleph, kMetatron, kKan}, {}}),
    [](const ::testing::TestParamInfo<SearchRow>& row) { return std::string(row.param.what); });

TEST_F(ExplorerTest, ClearingTheSearchShowsTheWholeIndexAgain)
{
    search(QStringLiteral("abysmal"));
    // 107 is the whole index, 11 + 22 + 10 + 64, so the query must have hidden some entries.
    ASSERT_LT(shownEntries().size(), 107);
    child<QLineEdit>("txtSearch")->clear();
    // The box is cleared with no key pressed, so the filter must follow the text itself, not the
    // keys.
    EXPECT_EQ(shownEntries().size(), 11 + 22 + 10 + 64);
}

TEST_F(ExplorerTest, TheIndexListsEveryPageUnderItsKind)
{
    // Headings stand in this order, and within each the entries follow the order PagesOf gives.
    const std::pair<const char*, PageKind> kinds[] = {{"Spheres", PageKind::Sphere},
                                                      {"Paths", PageKind::Path},
                                                      {"Archangels", PageKind::Archangel},
                                                      {"Hexagrams", PageKind::Hexagram}};
    ASSERT_EQ(index()->topLevelItemCount(), 4);
    for (int k = 0; k < 4; ++k) {
        const QTreeWidgetItem* heading = index()->topLevelItem(k);
        EXPECT_EQ(heading->text(0), kinds[k].first);
        QStringList expected;
        for (const PageRef page : PagesOf(kinds[k].second))
            expected.append(entryText(page));
        QStringList listed;
        for (int i = 0; i < heading->childCount(); ++i)
            listed.append(heading->child(i)->text(0));
        EXPECT_EQ(listed, expected) << kinds[k].first;
    }
}

TEST_F(ExplorerTest, AClickOrEnterOnAnEntryOpensItsPage)
{
    // The spot before scrolling is printed only on failure; the click uses the place after
    // scrollToItem, since an entry far down the 107 may lie below the viewport.
    QTreeWidgetItem* kan = entry(entryText(kKan));
    ASSERT_NE(kan, nullptr);
    const QRect spot = index()->visualItemRect(kan);
    index()->scrollToItem(kan);
    QTest::mouseClick(index()->viewport(), Qt::LeftButton, {}, index()->visualItemRect(kan).center());
    EXPECT_EQ(window->currentPage(), kKan) << spot.y();

    // Making an entry current only marks it; the page turns on a click or on Return.
    index()->setFocus();
    index()->setCurrentItem(entry(entryText(kAleph)));
    EXPECT_EQ(window->currentPage(), kKan) << "moving in the index turned the page";
    QTest::keyClick(index(), Qt::Key_Return);
    EXPECT_EQ(window->currentPage(), kAleph);
    EXPECT_EQ(index()->currentItem()->text(0), entryText(kAleph));
}

// The current page marks its entry, whichever way it was reached.
TEST_F(ExplorerTest, ThePageShownIsMarkedInTheIndex)
{
    // The mark follows the page whether it was reached by opening or by Back.
    open(kMetatron);
    EXPECT_EQ(index()->currentItem()->text(0), entryText(kMetatron));
    window->goBack();
    open(kKan);
    EXPECT_EQ(index()->currentItem()->text(0), entryText(kKan));
}

// A screen reader meets a link as a link, spoken by its text, that takes the
// focus and that it can follow.
TEST_F(ExplorerTest, LinksAreLinksToAScreenReader)
{
    // Tiphereth's page has links; the assertion below keeps the loop from passing on none.
    open(kTiphereth);
    const QList<PageLinkWidget*> onPage = links();
    ASSERT_FALSE(onPage.isEmpty());
    for (PageLinkWidget* link : onPage) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(link);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->role(), QAccessible::Link) << link->text().toStdString();
        EXPECT_EQ(reader->text(QAccessible::Name), link->text());
        EXPECT_FALSE(reader->text(QAccessible::Description).isEmpty());
        EXPECT_TRUE(reader->state().focusable);
        ASSERT_NE(reader->actionInterface(), nullptr);
        EXPECT_EQ(reader->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
    }
    // The last link is followed through the reader's press action, not a click; settle lets the
    // old page's views be deleted before the check.
    const PageRef target = onPage.back()->target();
    QAccessible::queryAccessibleInterface(onPage.back())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_EQ(window->currentPage(), target);
}

// The search box, the index and its entries, as a screen reader names them.
TEST_F(ExplorerTest, TheIndexAndSearchAreNamedForAScreenReader)
{
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(child<QLineEdit>("txtSearch"));
    EXPECT_EQ(box->text(QAccessible::Name), "Search");
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(index());
    EXPECT_EQ(tree->text(QAccessible::Name), "Index");
    // Only that these names are among the tree's children is checked, not their order or count.
    QStringList read;
    for (int i = 0; i < tree->childCount(); ++i)
        read.append(tree->child(i)->text(QAccessible::Name));
    for (const QString& expected : {QStringLiteral("Spheres"), QStringLiteral("Hexagrams"), entryText(kKan),
                                    entryText(kAleph), entryText(kMetatron)})
        EXPECT_TRUE(read.contains(expected)) << expected.toStdString();
}

// Back and Forward, each way of asking for them, through a history of
// pages opened from the index, a link and the reading.
class HistoryTest : public ExplorerTest {
protected:
    // Three pages visited, Kan last: two steps back and none forward at the start of each test.
    void SetUp() override
    {
        ExplorerTest::SetUp();
        open(kKeter);
        open(kAleph);
        open(kKan);
    }

    // Read from the menu's actions; the buttons are checked beside them where it matters.
    bool backEnabled() const { return child<QAction>("mnuPageBack")->isEnabled(); }
    bool forwardEnabled() const { return child<QAction>("mnuPageForward")->isEnabled(); }
};

TEST_F(HistoryTest, BackAndForwardWalkThePagesVisited)
{
    struct Step {
        const char* how;
        std::function<void()> step;
        PageRef shown;
    };
    // Each step starts on the page the last one left, from Kan: Aleph, Keter, Aleph, Kan, Aleph,
    // Keter, Aleph, Keter, Aleph; reordering the rows changes every expected page after them.
    const std::vector<Step> steps{
        {"Alt+Left", [this] { QTest::keyClick(window.get(), Qt::Key_Left, Qt::AltModifier); }, kAleph},
        {"Back button", [this] { child<QPushButton>("cmdPageBack")->click(); }, kKeter},
        {"Alt+Right", [this] { QTest::keyClick(window.get(), Qt::Key_Right, Qt::AltModifier); }, kAleph},
        {"Forward button", [this] { child<QPushButton>("cmdPageForward")->click(); }, kKan},
        {"mouse back",
         [this] { QTest::mouseClick(element("lblPageTitle"), Qt::BackButton); }, kAleph},
        {"mouse back over the index",
         [this] { QTest::mouseClick(index()->viewport(), Qt::BackButton); }, kKeter},
        {"mouse forward", [this] { QTest::mouseClick(view(), Qt::ForwardButton); }, kAleph},
        {"menu Back", [this] { child<QAction>("mnuPageBack")->trigger(); }, kKeter},
        {"menu Forward", [this] { child<QAction>("mnuPageForward")->trigger(); }, kAleph},
    };
    for (const Step& step : steps) {
        step.step();
        // A step rebuilds the page; the title label is read only after the old views are gone.
        settle();
        EXPECT_EQ(window->currentPage(), step.shown) << step.how;
        EXPECT_EQ(title(), Q(BuildPage(step.shown).title)) << step.how;
        // The window's title is the page's title, " - Tavrin v" and the program's version.
        EXPECT_EQ(window->windowTitle(), title() + " - Tavrin v" TAVRIN_VERSION) << step.how;
    }
}

TEST_F(HistoryTest, TheEndsOfTheHistoryDisableTheirCommand)
{
    EXPECT_TRUE(backEnabled());
    EXPECT_FALSE(forwardEnabled());
    EXPECT_FALSE(child<QPushButton>("cmdPageForward")->isEnabled());
    // Two Backs reach Keter, the first page; a third leaves it there and Forward stays enabled.
    window->goBack();
    window->goBack();
    settle();
    EXPECT_EQ(window->currentPage(), kKeter);
    EXPECT_FALSE(backEnabled());
    EXPECT_FALSE(child<QPushButton>("cmdPageBack")->isEnabled());
    window->goBack();
    EXPECT_EQ(window->currentPage(), kKeter) << "Back went past the first page";
    EXPECT_TRUE(forwardEnabled());
}

TEST_F(HistoryTest, APageOpenedAfterBackForgetsThePagesAhead)
{
    // Back twice to Keter, then Metatron drops Aleph and Kan from the history, so Back and Forward
    // only move between Keter and Metatron.
    window->goBack();
    window->goBack();
    open(kMetatron);
    EXPECT_FALSE(forwardEnabled());
    window->goBack();
    EXPECT_EQ(window->currentPage(), kKeter);
    window->goForward();
    EXPECT_EQ(window->currentPage(), kMetatron);
}

TEST_F(HistoryTest, AFollowedLinkJoinsTheHistory)
{
    // The first link of Kan's page is followed by a click; Back must return to Kan.
    ASSERT_FALSE(links().isEmpty());
    PageLinkWidget* link = links().front();
    const PageRef target = link->target();
    link->click();
    settle();
    EXPECT_EQ(window->currentPage(), target);
    window->goBack();
    settle();
    EXPECT_EQ(window->currentPage(), kKan);
}

TEST_F(HistoryTest, TheSamePageAgainAddsNoStep)
{
    // Opening the page already on show adds no step, so one Back reaches Aleph, not Kan again.
    open(kKan);
    window->goBack();
    EXPECT_EQ(window->currentPage(), kAleph);
}

// Copy Page: the page as text in the style of a copied reading, by the menu
// and by Ctrl+C wherever nothing is selected; a selection is copied alone.
class CopyPageTest : public ExplorerTest {
protected:
    // The clipboard is cleared so that a copy that does nothing reads as empty, not as a leftover.
    void SetUp() override
    {
        ExplorerTest::SetUp();
        open(kTiphereth);
        QGuiApplication::clipboard()->clear();
    }

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(CopyPageTest, PutsThePageOnTheClipboardInTheStyleOfACopiedReading)
{
    // The copy is the title, a line of '=' as long as it (nine for Tiphereth), a blank line, one
    // "caption: value" line per field, links joined by ", ", then each text's heading and body.
    child<QAction>("mnuCopyPage")->trigger();
    const QString copied = clipboard();
    const Page page = BuildPage(kTiphereth);
    const QStringList lines = copied.split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], Q(page.title));
    EXPECT_EQ(lines[1], QString(lines[0].size(), '='));
    EXPECT_EQ(lines[2], "");
    for (std::size_t i = 0; i < page.fields.size(); ++i) {
        const PageField& field = page.fields[i];
        QStringList values;
        for (const PageLink& link : field.links)
            values.append(Q(link.text));
        const QString value = field.links.empty() ? Q(field.value) : values.join(", ");
        EXPECT_EQ(lines[3 + qsizetype(i)], Q(field.caption) + ": " + value);
    }
    for (const PageText& text : page.texts)
        EXPECT_TRUE(copied.contains(Q(text.heading) + '\n' + Q(text.body) + '\n')) << text.heading;
    // The copy ends with one line break, never a blank line.
    EXPECT_TRUE(copied.endsWith('\n'));
    EXPECT_FALSE(copied.endsWith("\n\n"));
}

TEST_F(CopyPageTest, CtrlCCopiesThePageWhereNothingIsSelected)
{
    // The menu's copy is the measure for each Ctrl+C below.
    const QString whole = [this] {
        child<QAction>("mnuCopyPage")->trigger();
        return clipboard();
    }();
    // The index, the empty search box and a link, each with nothing selected, must all copy the
    // whole page.
    for (QWidget* focus : {static_cast<QWidget*>(index()), static_cast<QWidget*>(child<QLineEdit>("txtSearch")),
                           static_cast<QWidget*>(links().front())}) {
        QGuiApplication::clipboard()->clear();
        focus->setFocus();
        // Sent to the widget that has the focus, where the shortcut is met.
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Copy);
        EXPECT_EQ(clipboard(), whole) << focus->objectName().toStdString();
    }
}

TEST_F(CopyPageTest, CtrlCCopiesASelectionAlone)
{
    auto* box = child<QLineEdit>("txtSearch");
    // Three letters selected in the box copy as "Hex" alone, not the page.
    box->setText(QStringLiteral("Hexagram"));
    box->setFocus();
    box->setSelection(0, 3);
    QTest::keySequence(box, QKeySequence::Copy);
    EXPECT_EQ(clipboard(), "Hex");

    QLabel* titleLabel = element("lblPageTitle");
    titleLabel->setFocus();
    // The title label's text can be selected, and its first four letters are copied by themselves.
    titleLabel->setSelection(0, 4);
    QTest::keySequence(titleLabel, QKeySequence::Copy);
    EXPECT_EQ(clipboard(), title().left(4));
}

} // namespace
} // namespace tavrin::explore
