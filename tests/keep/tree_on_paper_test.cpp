// The first page of every sign's saved reading rendered to pixels: it holds
// the Tree of Life, and the highlight colour lies on the reading's two
// spheres and its path, the ones the result window marks, and nowhere else.
#include "display/tree_geometry.h"
#include "kit/look.h"
#include "reading/control_names.h"
#include "reading/window_settings.h"
#include "tests/keep/saved_reading_fixture.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tavrin {
namespace {

constexpr int kDpi = 100;
constexpr int kTwipsPerPixel = 15; // on screen, where line widths are given
const QColor kHighlightColour(kHighlight.red, kHighlight.green, kHighlight.blue);

int difference(QRgb pixel, const QColor& colour)
{
    return std::max({std::abs(qRed(pixel) - colour.red()), std::abs(qGreen(pixel) - colour.green()),
                     std::abs(qBlue(pixel) - colour.blue())});
}

bool isHighlight(QRgb pixel)
{
    return difference(pixel, kHighlightColour) <= 60;
}

// What the result window marks for a sign: the circles it fills and the
// path line it colours in the highlight colour.
struct Marks {
    std::vector<int> circles;
    const tree::PathRow* path = nullptr;
};

Marks windowMarks(SunSign sign)
{
    Marks marks;
    for (const WindowSetting& setting : FillSettings(sign)) {
        const Rgb* colour = std::get_if<Rgb>(&setting.value);
        if (!colour || *colour != kHighlight)
            continue;
        if (setting.property == Property::FillColour)
            marks.circles.push_back(setting.index);
        for (const tree::PathRow& row : tree::kPaths) {
            if (setting.property == Property::LineColour &&
                control::PathLineName(row.upper(), row.lower()) == setting.control)
                marks.path = &row;
        }
    }
    return marks;
}

// The diagram as it lies on the rendered page: the box of its dark blue
// panel, into which its twips are mapped. Headings are dark blue too, but
// only the panel runs unbroken across more than an inch and a half.
class PageTree {
public:
    explicit PageTree(const QImage& page) : page_(page)
    {
        const int longRun = kDpi * 3 / 2;
        QRect box;
        for (int y = 0; y < page.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
            for (int x = 0; x < page.width();) {
                int end = x;
                while (end < page.width() && difference(row[end], colour::kDarkBlue) <= 4)
                    ++end;
                if (end - x >= longRun)
                    box |= QRect(x, y, end - x, 1);
                x = end + 1;
            }
        }
        box_ = QRectF(box);
    }

    QRectF box() const { return box_; }
    qreal scale() const { return box_.width() / tree::kPanelSize.width(); }
    QPointF map(QPointF twips) const { return box_.topLeft() + twips * scale(); }
    QRectF map(const QRect& twips) const { return {map(QPointF(twips.topLeft())), QSizeF(twips.size()) * scale()}; }
    QLineF map(const QLine& twips) const { return {map(QPointF(twips.p1())), map(QPointF(twips.p2()))}; }

    // The share of pixels in the middle of `circle` (twips) that `colour` matches.
    double shareInside(const QRect& circle, const std::function<bool(QRgb)>& matches) const
    {
        const QRectF area = map(circle);
        int inside = 0;
        int matching = 0;
        for (int y = int(area.top()); y <= int(area.bottom()); ++y) {
            for (int x = int(area.left()); x <= int(area.right()); ++x) {
                if (!inEllipse({x + 0.5, y + 0.5}, area, -0.25))
                    continue;
                ++inside;
                matching += matches(page_.pixel(x, y)) ? 1 : 0;
            }
        }
        return inside ? double(matching) / inside : 0;
    }

    // Within the ellipse in `area`, grown (or shrunk, below 0) by `grow`
    // times its radii.
    static bool inEllipse(QPointF point, const QRectF& area, double grow)
    {
        const QPointF d = point - area.center();
        const double rx = area.width() / 2 * (1 + grow);
        const double ry = area.height() / 2 * (1 + grow);
        return (d.x() * d.x()) / (rx * rx) + (d.y() * d.y()) / (ry * ry) <= 1;
    }

private:
    QImage page_;
    QRectF box_;
};

double distanceToSegment(QPointF point, const QLineF& line)
{
    const QPointF d = line.p2() - line.p1();
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(point - line.p1(), d) / length2, 0.0, 1.0) : 0;
    return QLineF(point, line.p1() + t * d).length();
}

using TreeOnPaper = SavedReading;

TEST_P(TreeOnPaper, MarksTheReadingsSpheresAndPathAndNothingElse)
{
    const Marks marks = windowMarks(GetParam().sign);
    ASSERT_EQ(marks.circles.size(), 2u);
    ASSERT_NE(marks.path, nullptr);

    const QImage page = testing::PdfPageImage(pdf(), 1, kDpi);
    ASSERT_FALSE(page.isNull());
    const PageTree tree(page);
    ASSERT_GT(tree.box().width(), 2.5 * kDpi) << "no Tree of Life on the first page";
    EXPECT_NEAR(tree.box().height() / tree.box().width(),
                double(tree::kPanelSize.height()) / tree::kPanelSize.width(), 0.02);

    // Where the colour may lie: the marked circles and the marked line with
    // its round caps, each with two pixels for the smoothed edges.
    const QLineF path = tree.map(marks.path->line);
    const double pathReach = tree::kPathWidth * kTwipsPerPixel / 2.0 * tree.scale() + 2;
    const auto allowed = [&](QPointF point) {
        for (const int index : marks.circles) {
            const QRectF circle = tree.map(tree::kSpheres[index].circle()).adjusted(-2, -2, 2, 2);
            if (PageTree::inEllipse(point, circle, 0))
                return true;
        }
        return distanceToSegment(point, path) <= pathReach;
    };
    int stray = 0;
    QPoint firstStray;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (isHighlight(page.pixel(x, y)) && !allowed({x + 0.5, y + 0.5}) && stray++ == 0)
                firstStray = {x, y};
        }
    }
    EXPECT_EQ(stray, 0) << "highlight off the reading's marks, first at " << firstStray.x() << "," << firstStray.y();

    // The marked circles are filled with it (their captions cover a little),
    // the others keep the design's grey.
    const auto grey = [](QRgb pixel) { return difference(pixel, tree::kUnmarked) <= 16; };
    for (int index = 0; index < tree::kSphereCount; ++index) {
        const QRect circle = tree::kSpheres[index].circle();
        const bool marked = std::ranges::count(marks.circles, index) > 0;
        EXPECT_GT(tree.shareInside(circle, marked ? std::function<bool(QRgb)>(isHighlight) : grey), 0.6)
            << tree::kSpheres[index].name << (marked ? " is not marked" : " is not grey");
    }

    // Along the marked path, outside the circles it joins, the line is
    // drawn in it; a trump name or a pointer line may lie over a part.
    int samples = 0;
    int coloured = 0;
    for (double t = 0; t <= 1; t += 0.01) {
        const QPointF point = path.pointAt(t);
        const bool underCircle = std::ranges::any_of(tree::kSpheres, [&](const tree::SphereRow& sphere) {
            return tree.map(sphere.circle()).adjusted(-3, -3, 3, 3).contains(point);
        });
        if (underCircle)
            continue;
        ++samples;
        coloured += isHighlight(page.pixel(point.toPoint())) ? 1 : 0;
    }
    ASSERT_GT(samples, 5);
    EXPECT_GT(double(coloured) / samples, 0.5) << coloured << " of " << samples << " points on the path";
}

INSTANTIATE_TEST_SUITE_P(EverySign, TreeOnPaper, ::testing::ValuesIn(kCases), caseName);

} // namespace
} // namespace tavrin
