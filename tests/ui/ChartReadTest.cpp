// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the chart: curves at every magnitude drawn across the plot, the
// note about infinite points, the hover read-out, zoom, pan and the
// automatic view.
#include "ChartView.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

// The overload sits in Qt's namespace so that googletest finds it by argument-dependent lookup and
// prints a failing QString as quoted text instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using quendrix::ChartPoint;
using quendrix::ChartView;
using quendrix::CurveModel;
using quendrix::infiniteNote;

// Used as the y of points that the chart must keep in its series but must not draw.
constexpr double Inf = std::numeric_limits<double>::infinity();
// The largest finite double; walk(-Max, Max / 20, 40, …) ends at 0.95 × Max, so every key of that
// case stays finite.
constexpr double Max = std::numeric_limits<double>::max();

// redBox compares pixels with this exact colour, so only fully red pixels count and blended edge
// pixels of the curve are ignored.
const QRgb Red = qRgb(255, 0, 0);

class ChartRead : public ::testing::Test {
protected:
    // 759 × 514 is the size the chart has on the panel. The window must be exposed before grab()
    // and the axis pixel mapping give laid-out results.
    ChartRead() {
        chart.resize(759, 514);
        chart.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
    }

    // A model of the chart's axis titles with these points.
    void load(const std::vector<ChartPoint>& points) {
        // Starting from the blank model but copying the current axis titles means only the points
        // change, so titles set by setTitles survive later loads.
        CurveModel model = ChartView::blankModel();
        model.x = chart.model().x;
        model.y = chart.model().y;
        for (const ChartPoint& p : points)
            model.series[0].add(p.x, p.y);
        chart.setModel(std::move(model));
        // setModel only schedules the redraw. Without this call the grabbed image and the axis
        // ranges would still show the previous model.
        QCoreApplication::processEvents(); // the redraw the change asked for
    }
    // No processEvents here: the titles reach the screen with the next load, which copies them
    // into its model.
    void setTitles(const QString& x, const QString& y) {
        CurveModel model = ChartView::blankModel();
        model.x = {x, x};
        model.y = {y, y};
        chart.setModel(std::move(model));
    }

    // The plot area in widget pixels; every pixel scan below stays inside it.
    QRect plotArea() const { return chart.axisRect()->rect(); }

    // The bounding box of the pure red pixels inside the plot area.
    QRect redBox() {
        // QRect's bottom() and right() are inclusive, so the loops also cover the last row and
        // column. If no pixel is red, box stays a null rect with width and height 0, and the 80%
        // checks fail.
        const QImage image = chart.grab().toImage();
        const QRect area = plotArea();
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixel(x, y) == Red)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    // Where a point is drawn, in widget pixels.
    QPointF pixelOf(const ChartPoint& p) const {
        // The axes hold scaled coordinates, not the raw doubles. toAxis maps a value into axis
        // units first, then coordToPixel gives the widget pixel. This is what lets values near
        // 1E308 sit on an axis at all.
        return {chart.xAxis->coordToPixel(chart.keyScale().toAxis(p.x)),
                chart.yAxis->coordToPixel(chart.valueScale().toAxis(p.y))};
    }

    // sendEvent delivers synchronously, so the chart's state can be read right after the call
    // without running the event loop.
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, chart.mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&chart, &event);
    }
    // A move with no button held, which the chart treats as hovering.
    void hover(QPointF at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void wheel(QPointF at, int steps) {
        // 120 units of angle delta make one wheel notch; positive steps zoom in and negative ones
        // zoom out, as the zoom tests use them. processEvents lets the replot that the zoom asks
        // for run before the ranges are read.
        QWheelEvent event(at, chart.mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&chart, &event);
        QCoreApplication::processEvents();
    }

    ChartView chart;
};

// Each x is computed as start + step × i rather than by adding step repeatedly, so no rounding
// drift builds up. For example, walk(2000, 500, 36, f) gives x = 2000, 2500, …, 19500.
std::vector<ChartPoint> walk(double start, double step, int count, double (*f)(double)) {
    std::vector<ChartPoint> points;
    for (int i = 0; i < count; ++i) {
        const double x = start + step * i;
        points.push_back({x, f(x)});
    }
    return points;
}

// With x in 2000..19500, the first case gives y from 2E303 to 1.95E304 and the second from 2E-297
// to 1.95E-296. In the third, x reaches 1e300 + 35 × 4.7e306 ≈ 1.645e308, so y ends near 1.04e307.
TEST_F(ChartRead, EveryFiniteCurveSpansThePlotAtAnyMagnitude) {
    const struct {
        const char* name;
        std::vector<ChartPoint> points;
        const char* yLabelPart; // a text every y tick label holds but 0
    } cases[] = {
        {"near 1E303 (alpha 100, mm to m)", walk(2000, 500, 36, [](double x) { return x * 1e300; }),
         "E30"},
        {"near 2E-297 (alpha 100, m to mm)",
         walk(2000, 500, 36, [](double x) { return x * 1e-300; }), "E-29"},
        {"x from 1e300 to 1.7e308", walk(1e300, 4.7e306, 36, [](double x) { return x / 15.8; }),
         "E30"},
        {"across the whole double range", walk(-Max, Max / 20, 40, [](double x) { return x; }),
         "E30"},
        {"a relative width of 1e-14", walk(1e15, 1, 36, [](double x) { return x * 1e-5; }), ""},
        {"the start-up curve", walk(2000, 500, 36, [](double x) { return x * 0.0631; }), ""},
    };
    // All cases reuse one chart, so each load must fully replace the previous curve and its view.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.points);
        const QRect area = plotArea();
        const QRect red = redBox();
        // Covering at least 80% of both dimensions shows that the view fits the data: a curve
        // squeezed into a line or a corner by a bad range would fail one of these checks.
        EXPECT_GE(red.height(), area.height() * 0.8) << red.height() << " of " << area.height();
        EXPECT_GE(red.width(), area.width() * 0.8) << red.width() << " of " << area.width();
        // The series keeps the exact doubles.
        ASSERT_EQ(chart.series().count(), static_cast<int>(c.points.size()));
        for (std::size_t i = 0; i < c.points.size(); ++i)
            EXPECT_EQ(chart.series().point(static_cast<int>(i)), c.points[i]);
        // Ticks with labels on both axes, the vertical ones in the form of
        // the result format's large and small numbers.
        ASSERT_GE(chart.xAxis->tickVectorLabels().size(), 2);
        ASSERT_GE(chart.yAxis->tickVectorLabels().size(), 2);
        // Only the label "0" is exempt; every other y tick label must carry the case's exponent
        // text, such as "E30" for values around 1E303.
        for (const QString& label : chart.yAxis->tickVectorLabels()) {
            if (label == "0")
                continue;
            EXPECT_TRUE(label.contains(QString::fromLatin1(c.yLabelPart))) << label.toStdString();
        }
    }
}

// The cases cover each wording: no text when nothing is infinite, singular and plural counts,
// "All" when every point is infinite, a split count when both signs fill the series, and "The only
// point" for a series of one.
TEST(InfiniteNote, CountsThePointsNotDrawn) {
    const struct {
        std::size_t total, positive, negative;
        const char* expected;
    } cases[] = {
        {36, 0, 0, ""},
        {36, 1, 0, "1 point is INF, not drawn"},
        {40, 36, 0, "36 points are INF, not drawn"},
        {40, 0, 2, "2 points are -INF, not drawn"},
        {40, 2, 1, "2 points are INF and 1 is -INF, not drawn"},
        {40, 1, 3, "1 point is INF and 3 are -INF, not drawn"},
        {1000000, 1000000, 0, "All 1000000 points are INF, not drawn"},
        {2, 0, 2, "All 2 points are -INF, not drawn"},
        {5, 2, 3, "All 5 points are INF or -INF (2 INF, 3 -INF), not drawn"},
        {1, 1, 0, "The only point is INF, not drawn"},
        {1, 0, 1, "The only point is -INF, not drawn"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(infiniteNote(c.total, c.positive, c.negative), QString::fromLatin1(c.expected));
}

// Points 2 and 5 are INF and point 4 is -INF, which gives the two-and-one wording checked next.
TEST_F(ChartRead, InfinitePointsAreToldInThePlotArea) {
    load({{1, 10}, {2, Inf}, {3, 30}, {4, -Inf}, {5, Inf}, {6, 20}});
    EXPECT_EQ(chart.note(), "2 points are INF and 1 is -INF, not drawn");
    // The note's box, at the top of the plot area.
    const QImage image = chart.grab().toImage();
    const QRect area = plotArea();
    int noteBackground = 0;
    // Counts pixels of the note's pale background in the top 40 rows of the plot area. More than
    // 300 of them means a box was drawn, not just text.
    for (int y = area.top(); y < area.top() + 40; ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            noteBackground += QColor(image.pixel(x, y)) == QColor(255, 255, 225);
    EXPECT_GT(noteBackground, 300);

    // All infinite: sensible axes and the note says so.
    load({});
    EXPECT_EQ(chart.note(), "");
    // Even with no finite y, the test expects a finite, non-empty y range, and an x range around
    // the keys 1000..3000 that is less than 3000 wide, i.e. fitted to them rather than to some
    // default.
    load({{1000, Inf}, {2000, Inf}, {3000, Inf}});
    EXPECT_EQ(chart.note(), "All 3 points are INF, not drawn");
    const QCPRange x = chart.xAxis->range();
    const QCPRange y = chart.yAxis->range();
    EXPECT_TRUE(std::isfinite(y.lower) && std::isfinite(y.upper) && y.size() > 0);
    EXPECT_TRUE(x.contains(1000) && x.contains(3000));
    EXPECT_LT(x.size(), 3000);
    EXPECT_FALSE(chart.grab().isNull());
}

TEST_F(ChartRead, HoverMarksTheNearestPointAndReadsItOutOnItsOwnLayer) {
    setTitles("KN*(s/m)^Cexp", "KN*(s/mm)^Cexp");
    std::vector<ChartPoint> points = walk(2000, 500, 36, [](double x) { return x * 0.0631; });
    // A value with 17 significant digits, to prove that the read-out prints full precision.
    points[0].y = 126.19146889603864;
    // Point 9 has x = 2000 + 9 × 500 = 6500, the x that the INF read-out below shows.
    points[9].y = Inf;
    load(points);
    // afterReplot fires only on full redraws; the hover mark is expected on its own layer, so the
    // count must stay 0.
    QSignalSpy replots(&chart, &QCustomPlot::afterReplot);

    // A ring around the point, drawn without redrawing the curve.
    hover(pixelOf(points[17]) + QPointF(-2, 3));
    ASSERT_EQ(chart.readOutIndex(), std::optional<std::size_t>(17));
    QCoreApplication::processEvents();
    EXPECT_EQ(replots.count(), 0);
    const QImage image = chart.grab().toImage();
    const QPoint ring = pixelOf(points[17]).toPoint();
    // Counts near-black pixels in a 21 × 21 square around the point. More than 20 indicates the
    // ring, since the curve itself is red.
    int dark = 0;
    for (int y = ring.y() - 10; y <= ring.y() + 10; ++y)
        for (int x = ring.x() - 10; x <= ring.x() + 10; ++x)
            dark += qGray(image.pixel(x, y)) < 60;
    EXPECT_GT(dark, 20);

    // x and y in full precision with the axes' unit texts.
    hover(pixelOf(points[0]) + QPointF(2, -3));
    ASSERT_EQ(chart.readOutIndex(), std::optional<std::size_t>(0));
    EXPECT_EQ(chart.readOutText(), "x = 2000 KN*(s/m)^Cexp\ny = 126.19146889603864 KN*(s/mm)^Cexp");

    // Nearer the fifth point than the fourth.
    const QPointF fourth = pixelOf(points[3]);
    const QPointF fifth = pixelOf(points[4]);
    // 60% of the way from point 3 to point 4, so point 4 is nearer.
    hover(fourth + (fifth - fourth) * 0.6);
    EXPECT_EQ(chart.readOutIndex(), std::optional<std::size_t>(4));

    // An infinite point reads as INF, marked at the top edge.
    hover(QPointF(pixelOf({points[9].x, 0}).x(), plotArea().top() + 5));
    ASSERT_EQ(chart.readOutIndex(), std::optional<std::size_t>(9));
    EXPECT_EQ(chart.readOutText(), "x = 6500 KN*(s/m)^Cexp\ny = INF KN*(s/mm)^Cexp");

    // Leaving the plot area, or the chart, takes the mark away.
    hover(QPointF(plotArea().left() - 20, plotArea().center().y()));
    EXPECT_EQ(chart.readOutIndex(), std::nullopt);
    hover(pixelOf(points[20]));
    EXPECT_EQ(chart.readOutIndex(), std::optional<std::size_t>(20));
    // Leaving the widget clears both the index and the text, again without a full replot.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&chart, &leave);
    EXPECT_EQ(chart.readOutIndex(), std::nullopt);
    EXPECT_EQ(chart.readOutText(), "");
    QCoreApplication::processEvents();
    EXPECT_EQ(replots.count(), 0);
}

TEST_F(ChartRead, WheelZoomsAboutThePointerDragPansDoubleClickReturns) {
    load(walk(2000, 500, 36, [](double x) { return x * 0.0631; }));
    // The automatic ranges, which the double click must restore exactly.
    const QCPRange keys = chart.xAxis->range();
    const QCPRange values = chart.yAxis->range();
    ASSERT_TRUE(chart.automaticView());

    // A point off centre, 30% across and 60% down, so that zooming about the pointer differs from
    // zooming about the middle.
    const QPointF at(plotArea().left() + plotArea().width() * 0.3,
                     plotArea().top() + plotArea().height() * 0.6);
    const double xAt = chart.xAxis->pixelToCoord(at.x());
    const double yAt = chart.yAxis->pixelToCoord(at.y());
    wheel(at, 3);
    EXPECT_FALSE(chart.automaticView());
    EXPECT_LT(chart.xAxis->range().size(), keys.size() * 0.8);
    EXPECT_LT(chart.yAxis->range().size(), values.size() * 0.8);
    // The value under the pointer may move by at most one pixel's worth of axis units: the zoom
    // keeps the point under the pointer fixed.
    EXPECT_NEAR(chart.xAxis->pixelToCoord(at.x()), xAt,
                chart.xAxis->range().size() / plotArea().width());
    EXPECT_NEAR(chart.yAxis->pixelToCoord(at.y()), yAt,
                chart.yAxis->range().size() / plotArea().height());
    // The graph was handed the view's samples only.
    const auto data = chart.series().graph()->data();
    ASSERT_FALSE(data->isEmpty());
    EXPECT_LT(data->size(), 36);

    const QCPRange zoomed = chart.xAxis->range();
    // A 50 pixel drag to the right. The range shifts left by 50 / width of its size, moving the
    // content with the pointer, while its size stays unchanged.
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, at + QPointF(50, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at + QPointF(50, 0), Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
    const double moved = zoomed.size() * 50 / plotArea().width();
    EXPECT_NEAR(chart.xAxis->range().lower, zoomed.lower - moved, zoomed.size() * 0.01);
    EXPECT_NEAR(chart.xAxis->range().size(), zoomed.size(), zoomed.size() * 1e-9);

    // Press, release, double click, release is the sequence Qt delivers for a double click; the
    // chart must end in its automatic view with the exact earlier ranges.
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(chart.automaticView());
    EXPECT_EQ(chart.xAxis->range(), keys);
    EXPECT_EQ(chart.yAxis->range(), values);

    // A new series starts from the automatic view too.
    wheel(at, -2);
    EXPECT_FALSE(chart.automaticView());
    load(walk(2000, 500, 36, [](double x) { return x * 0.0631; }));
    EXPECT_TRUE(chart.automaticView());
    EXPECT_EQ(chart.xAxis->range(), keys);
}

TEST_F(ChartRead, ZoomStopsAtTheDoublesEdgesAndAtTheirResolution) {
    // The same curve with y near 1E303, near 1, and near 1E-297.
    for (const double scale : {1e300, 1.0, 1e-300}) {
        SCOPED_TRACE(scale);
        std::vector<ChartPoint> points = walk(2000, 500, 36, [](double x) { return x; });
        for (ChartPoint& p : points)
            p.y *= scale;
        load(points);
        const QPointF at = plotArea().center();
        // 60 × 5 notches out. Zoom must stop before the range, mapped back to values, leaves the
        // finite doubles.
        for (int i = 0; i < 60; ++i)
            wheel(at, -5); // out
        for (const QCPAxis* axis : {chart.xAxis, chart.yAxis}) {
            // Each axis is paired with its own scale, because the range is in axis units.
            const auto& s = axis == chart.xAxis ? chart.keyScale() : chart.valueScale();
            EXPECT_TRUE(std::isfinite(s.toValue(axis->range().lower)));
            EXPECT_TRUE(std::isfinite(s.toValue(axis->range().upper)));
        }
        // 1000 notches in. Each range must stay wider than 1e-13 of its largest bound, so zoom
        // stops before the doubles' resolution.
        for (int i = 0; i < 200; ++i)
            wheel(at, 5); // in
        for (const QCPAxis* axis : {chart.xAxis, chart.yAxis}) {
            const QCPRange r = axis->range();
            EXPECT_GT(r.size(), std::max(std::abs(r.lower), std::abs(r.upper)) * 1e-13);
        }
        // After both extremes the chart still renders.
        EXPECT_FALSE(chart.grab().isNull());
    }
}

} // namespace
