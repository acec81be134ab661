// Every page of the explorer, 11 spheres, 22 paths, 10 archangels and 64
// hexagrams, opened in the window: its title, its fields with their values
// or links, its picture and its texts, all shown in full, and every link
// reached by Tab and followed with Enter.
#include "display/hexagram_picture.h"
#include "tests/explore/explorer_fixture.h"
#include "build_facts.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace tavrin::explore {
namespace {

std::vector<PageRef> everyPage()
{
    std::vector<PageRef> pages;
    for (const PageKind kind : {PageKind::Sphere, PageKind::Path, PageKind::Archangel, PageKind::Hexagram}) {
        for (const PageRef page : PagesOf(kind))
            pages.push_back(page);
    }
    return pages;
}

class EveryPage : public ExplorerTest, public ::testing::WithParamInterface<PageRef> {
protected:
    // The label is as high as its text needs at its width, and lies inside
    // the page: nothing of it is cut.
    void expectShownInFull(const QLabel* label, const QString& what) const
    {
        ASSERT_NE(label, nullptr) << what.toStdString();
        EXPECT_TRUE(label->isVisibleTo(window.get())) << what.toStdString();
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << what.toStdString();
        const QRect onPage(label->mapTo(view(), QPoint()), label->size());
        EXPECT_TRUE(view()->rect().contains(onPage)) << what.toStdString();
    }

    // The picture as the figure shows it and as the reading's drawing
    // paints hexagram `number` at that size.
    static void expectPictureOf(HexagramFigure* figure, int number)
    {
        QImage shown(figure->size(), QImage::Format_RGB32);
        figure->render(&shown);
        QImage drawn(figure->size(), QImage::Format_RGB32);
        QPainter painter(&drawn);
        PaintHexagram(painter, number, QRectF(drawn.rect()));
        painter.end();
        EXPECT_EQ(shown, drawn) << "the picture is not hexagram " << number;
    }
};

TEST_P(EveryPage, ShowsItsTitleFieldsAndTextsInFull)
{
    const PageRef ref = GetParam();
    open(ref);
    const Page page = BuildPage(ref);
    ASSERT_EQ(window->currentPage(), ref);
    EXPECT_EQ(window->windowTitle(), Q(page.title) + " - Tavrin v" TAVRIN_VERSION);
    EXPECT_FALSE(page.title.empty());
    EXPECT_EQ(title(), Q(page.title));
    expectShownInFull(element("lblPageTitle"), "title");

    for (std::size_t i = 0; i < page.fields.size(); ++i) {
        const PageField& field = page.fields[i];
        const int at = static_cast<int>(i);
        const QString caption = Q(field.caption);
        ASSERT_NE(element("lblFieldCaption", at), nullptr) << field.caption;
        EXPECT_EQ(element("lblFieldCaption", at)->text(), caption);
        if (field.links.empty()) {
            EXPECT_EQ(element("lblFieldValue", at)->text(), Q(field.value)) << field.caption;
            EXPECT_FALSE(field.value.empty()) << field.caption << ": a field with neither value nor links";
            expectShownInFull(element("lblFieldValue", at), caption);
            continue;
        }
        QStringList shown;
        for (const PageLinkWidget* link : element<QWidget>("fraFieldLinks", at)->findChildren<PageLinkWidget*>())
            shown.append(link->text());
        QStringList expected;
        for (const PageLink& link : field.links)
            expected.append(Q(link.text));
        EXPECT_EQ(shown, expected) << field.caption;
    }

    if (ref.kind == PageKind::Hexagram) {
        EXPECT_EQ(page.hexagramPicture, ref.key);
    }
    auto* figure = view()->findChild<HexagramFigure*>();
    ASSERT_EQ(figure != nullptr, page.hexagramPicture != 0);
    if (figure)
        expectPictureOf(figure, page.hexagramPicture);

    for (std::size_t i = 0; i < page.texts.size(); ++i) {
        const PageText& text = page.texts[i];
        const int at = static_cast<int>(i);
        EXPECT_FALSE(text.body.empty()) << text.heading << ": a text shown empty";
        ASSERT_NE(element("lblText", at), nullptr) << text.heading;
        EXPECT_EQ(element("lblTextHeading", at)->text(), Q(text.heading));
        EXPECT_EQ(element("lblText", at)->text(), Q(text.body)) << text.heading;
        expectShownInFull(element("lblText", at), Q(text.heading));
    }
    EXPECT_EQ(element("lblText", static_cast<int>(page.texts.size())), nullptr) << "more texts shown than written";

    // A screen reader has a name for everything the page shows.
    EXPECT_FALSE(view()->accessibleName().isEmpty());
    for (const QWidget* part : view()->findChildren<QWidget*>())
        EXPECT_FALSE(part->accessibleName().isEmpty()) << part->objectName().toStdString();
}

// Tab from the search box walks every link of the page in order; Enter on
// each opens the page it names.
TEST_P(EveryPage, EveryLinkIsReachedByTabAndFollowedWithEnter)
{
    open(GetParam());
    const QList<PageLinkWidget*> onPage = links();
    child<QLineEdit>("txtSearch")->setFocus();
    std::vector<PageRef> reached;
    for (int press = 0; press < onPage.size() + 8 && reached.size() < std::size_t(onPage.size()); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (auto* link = qobject_cast<PageLinkWidget*>(QApplication::focusWidget()))
            reached.push_back(link->target());
    }
    std::vector<PageRef> expected;
    for (const PageLinkWidget* link : onPage)
        expected.push_back(link->target());
    ASSERT_EQ(reached, expected);

    for (std::size_t i = 0; i < expected.size(); ++i) {
        open(GetParam());
        PageLinkWidget* link = links()[qsizetype(i)];
        link->setFocus(Qt::TabFocusReason);
        QTest::keyClick(link, Qt::Key_Return);
        settle();
        ASSERT_TRUE(Exists(expected[i])) << "a dead link: " << link->text().toStdString();
        EXPECT_EQ(window->currentPage(), expected[i]) << link->text().toStdString();
        EXPECT_EQ(title(), Q(BuildPage(expected[i]).title));
    }
}

INSTANTIATE_TEST_SUITE_P(Explorer, EveryPage, ::testing::ValuesIn(everyPage()),
                         [](const ::testing::TestParamInfo<PageRef>& page) {
                             return KindName(page.param.kind) + std::to_string(page.param.key);
                         });

} // namespace
} // namespace tavrin::explore
