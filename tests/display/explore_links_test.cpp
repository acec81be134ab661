// The result window's ways into the explorer: what each click, Enter or
// Space asks for, which follows the reading shown; and the diagram's lines
// drawn between the spheres the engine says each path joins.
#include "window_fixture.h"

#include "display/tree_geometry.h"
#include "kit/look.h"
#include "reading/explore_pages.h"
#include "reading/window_settings.h"

#include <QApplication>
#include <QLineF>

#include <cmath>
#include <iterator>
#include <ostream>

namespace tavrin::explore {

// googletest finds PrintTo by argument-dependent lookup in PageRef's namespace and uses it to
// print a PageRef in failure messages, for example "path 15" instead of raw bytes.
void PrintTo(const PageRef& ref, std::ostream* out)
{
    // Indexed by the kind's integer value, so this assumes the four kinds are numbered 0 to 3 in
    // this order; a kind outside that range would read past the array.
    static constexpr const char* kKinds[] = {"sphere", "path", "archangel", "hexagram"};
    *out << kKinds[static_cast<int>(ref.kind)] << ' ' << ref.key;
}

} // namespace tavrin::explore

namespace tavrin::testing {
namespace {

using explore::PageKind;
using explore::PageRef;

// Twips from a point to a sphere's circle (0 inside it).
double distanceToCircle(QPointF point, const QRect& circle)
{
    const QPointF centre = QRectF(circle).center();
    const double rx = circle.width() / 2.0;
    const double ry = circle.height() / 2.0;
    // Dividing by each radius maps the circle (or ellipse) onto a unit circle, so `scaled` is how
    // many radii the point lies from the centre.
    const double dx = (point.x() - centre.x()) / rx;
    const double dy = (point.y() - centre.y()) / ry;
    const double scaled = std::hypot(dx, dy);
    // Points inside give 0; outside, the excess over one radius is scaled back by the smaller
    // radius. For example, a 200 by 200 twip circle and a point 150 twips right of its centre give
    // scaled 1.5, so the result is 0.5 × 100 = 50 twips.
    return scaled <= 1 ? 0 : (scaled - 1) * std::min(rx, ry);
}

double distanceToSegment(QPointF point, const QLineF& line)
{
    const QPointF along = line.p2() - line.p1();
    // `t` is the point's projection along the segment as a fraction of its length, clamped so that
    // points beyond either end measure to that end. For (0,0)–(10,0) and the point (15,3): 150 /
    // 100 = 1.5, clamped to 1.
    const double t = std::clamp(QPointF::dotProduct(point - line.p1(), along) / QPointF::dotProduct(along, along), 0.0, 1.0);
    const QPointF nearest = line.p1() + t * along;
    // In that example the nearest point is (10,0) and the distance is hypot(5,3), about 5.83.
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

// The engine says which spheres a path joins; the diagram draws the line.
// Each line must run from one of those circles to the other.
TEST(DiagramLines, RunBetweenTheSpheresTheEngineSaysEachPathJoins)
{
    // Collects each row's number so that a repeated number collapses and the final count catches
    // it.
    std::set<int> numbers;
    for (const tree::PathRow& row : tree::kPaths) {
        SCOPED_TRACE("path " + std::to_string(row.number));
        numbers.insert(row.number);
        // upper() and lower() count spheres from 1 while kSpheres is indexed from 0, hence the −
        // 1.
        const QRect upper = tree::kSpheres[static_cast<std::size_t>(row.upper() - 1)].circle();
        const QRect lower = tree::kSpheres[static_cast<std::size_t>(row.lower() - 1)].circle();
        const QPointF ends[] = {row.line.p1(), row.line.p2()};
        constexpr double kNear = 60; // twips
        // The line may be stored in either direction, so both orders of its ends are accepted.
        const bool forwards = distanceToCircle(ends[0], upper) <= kNear && distanceToCircle(ends[1], lower) <= kNear;
        const bool backwards = distanceToCircle(ends[1], upper) <= kNear && distanceToCircle(ends[0], lower) <= kNear;
        EXPECT_TRUE(forwards || backwards) << "the line does not join positions " << row.upper() << " and "
                                           << row.lower();
        // The lookup by the pair of spheres must land on this very row, so no other row may join
        // the same two spheres ahead of it.
        EXPECT_EQ(tree::PathBetween(row.upper(), row.lower()), &row);
        // The engine's lookup for the same pair must name this path's page.
        EXPECT_EQ(explore::PathBetween(row.upper(), row.lower()), (PageRef{PageKind::Path, row.number}));
    }
    EXPECT_EQ(numbers.size(), 22u);
}

// A path's name label points at its own path's line.
TEST(DiagramLines, EveryPathNamePointsAtItsPath)
{
    for (const tree::PathNameRow& name : tree::kPathNames) {
        SCOPED_TRACE(name.name);
        // Finds the path row whose number matches the label's `path` field. The ASSERT stops the
        // test here if that number is not in the table.
        const auto path = std::ranges::find(tree::kPaths, name.path, &tree::PathRow::number);
        ASSERT_NE(path, tree::kPaths.end());
        const QLineF line(path->line);
        // Both the pointer and the path line come from the tree tables in twips. At least one end
        // of the pointer must come within 60 twips of the path's segment.
        EXPECT_LE(std::min(distanceToSegment(name.pointer.p1(), line), distanceToSegment(name.pointer.p2(), line)), 60);
    }
}

// Fixture that records every pageAsked signal of the shown window in `asked`, so each test can
// check exactly which pages a gesture asked for.
class ExploreLinks : public ShownWindowTest {
protected:
    void SetUp() override
    {
        ShownWindowTest::SetUp();
        // The lambda appends every signalled page in order, so two requests from one gesture show
        // up as two entries and fail a one-page comparison.
        QObject::connect(&window, &ReadingWindow::pageAsked, [this](PageRef page) { asked.push_back(page); });
    }

    // Puts the reading of `sign` into the window, filling the panes whose names act as links.
    void show(SunSign sign) { window.applySettings(FillSettings(sign)); }

    // A click through the window system at `local` on `target`.
    void clickAt(QWidget* target, QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        // Sending the click to the window handle at window coordinates lets Qt pick the widget
        // that is actually on top at that point, as a real click would. A covered or
        // mouse-transparent target therefore does not receive it.
        QTest::mouseClick(window.windowHandle(), button, Qt::NoModifier, target->mapTo(&window, local));
    }

    void click(QWidget* target) { clickAt(target, pointOn(target)); }

    // Shows the tab that holds `target`, so that the pointer can reach it.
    void bringForward(QWidget* target)
    {
        // Selects every tab whose page contains `target`, so the last such tab wins. A target
        // outside all tabs leaves the selection unchanged.
        for (int tab = 0; tab < tabs()->count(); ++tab) {
            if (tabs()->widget(tab)->isAncestorOf(target))
                tabs()->setCurrentIndex(tab);
        }
    }

    // The pages asked for since the last look.
    std::vector<PageRef> takeAsked() { return std::exchange(asked, {}); }

    std::vector<PageRef> asked;
};

// The expected result of a gesture that asks for exactly one page.
std::vector<PageRef> one(PageKind kind, int key)
{
    return {PageRef{kind, key}};
}

TEST_F(ExploreLinks, AClickOnASphereAsksForItsPage)
{
    for (int index = 0; index < kDiagramSphereCount; ++index) {
        click(label(QStringLiteral("lblClick"), index));
        // Each click must ask for exactly the sphere's own index, once.
        EXPECT_EQ(takeAsked(), one(PageKind::Sphere, index)) << "sphere " << index;
    }
}

QLineF inPixels(const QLine& twips)
{
    // Passes each twip coordinate of a table line through Twips, giving a line in the same panel
    // coordinates as the points it is compared with below.
    return QLineF(Twips(twips.x1()), Twips(twips.y1()), Twips(twips.x2()), Twips(twips.y2()));
}

// Two points on the edges of the drawn line, half its width either side of
// its middle, where the pointer meets the bare panel and no other line is
// near.
std::optional<std::pair<QPoint, QPoint>> edgePointsOf(QWidget& window, QWidget* panel, const tree::PathRow& row)
{
    const QLineF line = inPixels(row.line);
    // Unit normal to the line: its direction turned a quarter turn and divided by its length.
    const QPointF normal = QPointF(-line.dy(), line.dx()) / line.length();
    const double half = tree::kPathWidth / 2.0;
    // Tries t = 0.50, then 0.49 and 0.51, and so on out to 0.10 and 0.90. It starts at the middle
    // and never comes nearer than a tenth of the length to an end, where spheres and other lines
    // crowd.
    for (int step = 50; step >= 10; --step) {
        for (const double t : {step / 100.0, 1 - step / 100.0}) {
            const QPointF middle = line.pointAt(t);
            // One point half the drawn width on each side of the line's middle, so that a click on
            // either edge of the stroke is tested, not only its centre.
            const QPoint sides[] = {(middle + half * normal).toPoint(), (middle - half * normal).toPoint()};
            const bool clear = std::ranges::all_of(sides, [&](QPoint point) {
                // A side counts as clear only if the panel itself is the widget hit there, not a
                // label or circle over it, and no other path's line passes within 12 units of it.
                return window.childAt(panel->mapTo(&window, point)) == panel &&
                       std::ranges::none_of(tree::kPaths, [&](const tree::PathRow& other) {
                           return other.number != row.number && distanceToSegment(point, inPixels(other.line)) < 12;
                       });
            });
            if (clear)
                return std::pair(sides[0], sides[1]);
        }
    }
    // No spot between 10% and 90% of the line has both sides clear.
    return std::nullopt;
}

TEST_F(ExploreLinks, AClickOnAPathsLineAsksForThePath)
{
    // Frame2 is the panel the path lines are drawn on; all path clicks go to it.
    QWidget* panel = control(QStringLiteral("Frame2"));
    for (const tree::PathRow& row : tree::kPaths) {
        const auto edges = edgePointsOf(window, panel, row);
        ASSERT_TRUE(edges) << "no clear place on path " << row.number;
        for (const QPoint point : {edges->first, edges->second}) {
            // Each edge point must ask for the path on its own.
            clickAt(panel, point);
            EXPECT_EQ(takeAsked(), one(PageKind::Path, row.number)) << "path " << row.number;
        }
    }
    // Beside the lines, on the bare panel, nothing is asked.
    const QPoint bare(Twips(4800), Twips(7200));
    // Confirms that the bare point hits the panel and no child, so an empty result really means
    // the panel ignored the click.
    ASSERT_EQ(window.childAt(panel->mapTo(&window, bare)), panel);
    clickAt(panel, bare);
    EXPECT_TRUE(takeAsked().empty());
}

TEST_F(ExploreLinks, AClickOnAPathsNameAsksForThePathOfItsSign)
{
    // Each path-name label is paired with a sign. The expected path is taken from the engine's
    // reading for that sign, not from a fixed number.
    const std::pair<const char*, SunSign> names[] = {
        {"lblPathOfHe", SunSign::Aries},     {"lblPathOfVau", SunSign::Taurus},     {"lblPathOfZain", SunSign::Gemini},
        {"lblPathOfCheth", SunSign::Cancer}, {"lblPathOfTeth", SunSign::Leo},       {"lblPathOfYod", SunSign::Virgo},
        {"lblPathOfLamed", SunSign::Libra},  {"lblPathOfNun", SunSign::Scorpio},    {"lblPathOfSamekh", SunSign::Sagittarius},
        {"lblPathOfAyin", SunSign::Capricorn}, {"lblPathOfTzaddi", SunSign::Aquarius}, {"lblPathOfQoph", SunSign::Pisces},
    };
    for (const auto& [name, sign] : names) {
        click(label(QString::fromLatin1(name)));
        EXPECT_EQ(takeAsked(), one(PageKind::Path, ReadingFor(sign).path->number)) << name;
        // The label must also show the pointing-hand cursor, like the other links.
        EXPECT_EQ(label(QString::fromLatin1(name))->cursor().shape(), Qt::PointingHandCursor) << name;
    }
}

TEST_F(ExploreLinks, AClickOnTheShownTrumpAsksForThePathOfTheReading)
{
    // Sign and expected path number of the reading whose trump is clicked.
    const std::pair<SunSign, int> readings[] = {{SunSign::Aries, 15}, {SunSign::Libra, 22}, {SunSign::Pisces, 29}};
    for (const auto& [sign, number] : readings) {
        // Each reading gets its own window and its own recorder, shown and exposed before it is
        // clicked, instead of the fixture's window.
        ReadingWindow fresh;
        std::vector<PageRef> freshAsked;
        QObject::connect(&fresh, &ReadingWindow::pageAsked, [&](PageRef page) { freshAsked.push_back(page); });
        fresh.applySettings(FillSettings(sign));
        fresh.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
        // The trump label is named "lbl" followed by the sign's name, as in lblAries.
        auto* trump = fresh.findChild<QLabel*>(QStringLiteral("lbl") + QString::fromLatin1(SignName(sign).data()));
        // The trump must be visible, or the click through the window handle would land on whatever
        // lies there instead.
        ASSERT_TRUE(trump && trump->isVisible());
        QTest::mouseClick(fresh.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          trump->mapTo(&fresh, trump->rect().center()));
        EXPECT_EQ(freshAsked, one(PageKind::Path, number)) << SignName(sign);
    }
}

// The panes' names lead to the pages of what the reading shows.
struct PaneCase {
    // The sign whose reading is shown before the click.
    SunSign sign;
    // Object name of the label that acts as the link.
    const char* control;
    // The page the link must ask for under that reading.
    PageRef page;
};

// Expected targets per reading. PaneNames::cases picks out the rows of its own sign, so a sign
// with no rows here would test nothing.
const PaneCase kPaneCases[] = {
    {SunSign::Aries, "lblOneSphereHead", {PageKind::Sphere, 1}},
    {SunSign::Aries, "lblTwoSphereHead", {PageKind::Sphere, 5}},
    {SunSign::Aries, "lblOneArchangel", {PageKind::Archangel, 1}},
    {SunSign::Aries, "lblTwoArchangel", {PageKind::Archangel, 5}},
    {SunSign::Aries, "lbSephirothSOneCardName", {PageKind::Hexagram, 1}},
    {SunSign::Aries, "lbSephirothSTwoCardName", {PageKind::Hexagram, 61}},
    {SunSign::Aries, "lblPathName", {PageKind::Path, 15}},
    {SunSign::Aries, "lblPathsCardNameOne", {PageKind::Hexagram, 1}},
    {SunSign::Aries, "lblLiesPathName", {PageKind::Path, 15}},
    // the short card names and the archangel spelled the reading's way
    {SunSign::Capricorn, "lblOneSphereHead", {PageKind::Sphere, 5}},
    {SunSign::Capricorn, "lblTwoSphereHead", {PageKind::Sphere, 7}},
    {SunSign::Capricorn, "lblTwoArchangel", {PageKind::Archangel, 7}},
    {SunSign::Capricorn, "lbSephirothSOneCardName", {PageKind::Hexagram, 61}},
    {SunSign::Capricorn, "lbSephirothSTwoCardName", {PageKind::Hexagram, 52}},
    {SunSign::Capricorn, "lblPathName", {PageKind::Path, 26}},
    // two path cards
    {SunSign::Pisces, "lblPathsCardNameOne", {PageKind::Hexagram, 28}},
    {SunSign::Pisces, "lblPathsCardNameTwo", {PageKind::Hexagram, 61}},
    {SunSign::Pisces, "lblTwoSphereHead", {PageKind::Sphere, 9}},
    {SunSign::Pisces, "lblTwoArchangel", {PageKind::Archangel, 9}},
    {SunSign::Cancer, "lbSephirothSTwoCardName", {PageKind::Hexagram, 29}},
};

// One reading per window, as the program writes it.
class PaneNames : public ExploreLinks, public ::testing::WithParamInterface<SunSign> {
protected:
    // GetParam is static in WithParamInterface, which is why the filter lambda can call it without
    // capturing `this`.
    std::vector<PaneCase> cases() const
    {
        std::vector<PaneCase> ofSign;
        std::ranges::copy_if(kPaneCases, std::back_inserter(ofSign),
                             [](const PaneCase& c) { return c.sign == GetParam(); });
        return ofSign;
    }
};

// Runs each parameterised test once per listed sign. The name generator gives each instance the
// sign's name.
INSTANTIATE_TEST_SUITE_P(Readings, PaneNames,
                         ::testing::Values(SunSign::Aries, SunSign::Cancer, SunSign::Capricorn, SunSign::Pisces),
                         [](const auto& param) { return std::string(SignName(param.param)); });

TEST_P(PaneNames, AClickOnANameAsksForThePageOfWhatTheReadingShows)
{
    // Shows the reading once, then walks all of its cases in the same window.
    show(GetParam());
    for (const PaneCase& c : cases()) {
        QLabel* link = label(QString::fromLatin1(c.control));
        // The label must be on the selected tab for the pointer to reach it.
        bringForward(link);
        // The trace shows the label's current text, so a failure shows which name was clicked.
        SCOPED_TRACE(std::string(SignName(c.sign)) + " " + c.control + " \"" + link->text().toStdString() + "\"");
        click(link);
        EXPECT_EQ(takeAsked(), std::vector<PageRef>{c.page});
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        // Nor does a click of another button ask for anything.
        clickAt(link, pointOn(link), Qt::RightButton);
        // A right click on the same spot must ask for nothing.
        EXPECT_TRUE(takeAsked().empty());
    }
}

TEST_P(PaneNames, TabReachesANameAndEnterFollowsIt)
{
    show(GetParam());
    // The window must be active for key events to reach the focused label.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const PaneCase& c : cases()) {
        QLabel* link = label(QString::fromLatin1(c.control));
        bringForward(link);
        SCOPED_TRACE(std::string(SignName(c.sign)) + " " + c.control);
        // Names take focus from Tab but not from a click.
        EXPECT_EQ(link->focusPolicy(), Qt::TabFocus);
        link->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), link);
        // Focus is shown by giving the label a frame, which is taken away again when focus leaves.
        EXPECT_NE(link->frameShape(), QFrame::NoFrame) << "the focus shows";
        // Both the main Return key and keypad Enter must follow the link.
        QTest::keyClick(link, Qt::Key_Return);
        EXPECT_EQ(takeAsked(), std::vector<PageRef>{c.page});
        QTest::keyClick(link, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(takeAsked(), std::vector<PageRef>{c.page});
        link->clearFocus();
        EXPECT_EQ(link->frameShape(), QFrame::NoFrame);
    }
}

// Before a reading the names are empty: no stop on the Tab road, nothing to
// ask for.
TEST_F(ExploreLinks, AnEmptyNameIsNoLink)
{
    // No settings have been applied, so the heading has no text yet.
    QLabel* heading = label(QStringLiteral("lblOneSphereHead"));
    ASSERT_TRUE(heading->text().isEmpty());
    EXPECT_EQ(heading->focusPolicy(), Qt::NoFocus);
    // Even a click sent straight to the widget, bypassing the hit test, asks for nothing.
    QTest::mouseClick(heading, Qt::LeftButton);
    EXPECT_TRUE(takeAsked().empty());
}

TEST_F(ExploreLinks, EnterOrSpaceOnAFocusedSphereAsksForItsPage)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The first, a middle and the last sphere.
    for (const int index : {0, 3, 10}) {
        QLabel* sphere = label(QStringLiteral("lblClick"), index);
        sphere->setFocus(Qt::TabFocusReason);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            QTest::keyClick(sphere, key);
            EXPECT_EQ(takeAsked(), one(PageKind::Sphere, index)) << "sphere " << index << " key " << key;
            // Following a sphere must not move the focus off it.
            EXPECT_EQ(QApplication::focusWidget(), sphere) << "the focus stays";
        }
        QTest::keyClick(sphere, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_TRUE(takeAsked().empty()) << "Ctrl+Space is no Space";
    }
}

// Pointing never asks for a page; only a click does.
TEST_F(ExploreLinks, PointingAsksForNothing)
{
    // The reading is applied so that the path names and the trump are filled in like links.
    show(SunSign::Aries);
    for (const char* name : {"Frame2", "lblPathOfHe", "lblAries"})
        movePointerOver(control(QString::fromLatin1(name)));
    // Index 4 in the sphere order is Gevurah, so the hover display shows it. This proves the
    // pointer moves really took effect while `asked` stayed empty.
    movePointerOver(label(QStringLiteral("lblClick"), 4));
    EXPECT_EQ(shownSphereName(), QStringLiteral("Gevurah"));
    EXPECT_TRUE(asked.empty());
}

} // namespace
} // namespace tavrin::testing
