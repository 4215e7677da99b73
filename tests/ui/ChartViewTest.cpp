// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the parameter curve on its own: models, order, infinities,
// scaling and redraws.
#include "ChartView.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace quendrix {
// Defined in quendrix so that googletest finds it by argument-dependent lookup and prints
// ChartPoint mismatches as (x, y).
void PrintTo(const ChartPoint& p, std::ostream* os) {
    *os << '(' << p.x << ", " << p.y << ')';
}
} // namespace quendrix

namespace {

using quendrix::ChartPoint;
using quendrix::ChartUpdate;
using quendrix::ChartView;
using quendrix::CurveModel;

class ChartViewTest : public ::testing::Test {
protected:
    // No wait for exposure here: these tests read ranges and titles, not pixels. processEvents
    // runs the layout and first redraw.
    ChartViewTest() {
        chart.resize(759, 514);
        chart.show();
        QCoreApplication::processEvents();
    }

    // Reads the series back point by point, in the order it keeps them.
    std::vector<ChartPoint> points() const {
        std::vector<ChartPoint> result;
        for (int i = 0; i < chart.series().count(); ++i)
            result.push_back(chart.series().point(i));
        return result;
    }

    // The chart's blank model with the points added to its series in turn.
    void load(std::initializer_list<ChartPoint> list) {
        CurveModel model = ChartView::blankModel();
        for (const auto& p : list)
            model.series[0].add(p.x, p.y);
        chart.setModel(std::move(model));
    }

    // replot() draws at once and processEvents flushes what it queued, so the axis ranges read
    // afterwards are final.
    void redraw() {
        chart.replot();
        QCoreApplication::processEvents();
    }

    ChartView chart;
};

// One legend entry, named "Curve", for the series graph, drawn on the chart's x and y axes.
TEST_F(ChartViewTest, StartsEmptyWithPlaceholderTitlesAndOneLegendEntry) {
    EXPECT_EQ(chart.series().count(), 0);
    EXPECT_EQ(chart.bottomAxisTitle(), "X AXIS");
    EXPECT_EQ(chart.leftAxisTitle(), "Y AXIS");
    ASSERT_EQ(chart.legend->itemCount(), 1);
    auto* item = qobject_cast<QCPPlottableLegendItem*>(chart.legend->item(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->plottable()->name(), "Curve");
    EXPECT_EQ(chart.series().graph()->keyAxis(), chart.xAxis);
    EXPECT_EQ(chart.series().graph()->valueAxis(), chart.yAxis);
}

// The model shown before goes with its points before new ones are made; the
// points made reach the chart when the update ends.
TEST_F(ChartViewTest, AnUpdateShowsItsStartAtOnceAndWhatWasMadeWhenItEnds) {
    // owner receives the shared model the update hands to the chart.
    std::shared_ptr<const CurveModel> owner;
    load({{5, 6}});
    // A weak pointer, so that the check does not itself keep the old model alive.
    const std::weak_ptr<const CurveModel> before = chart.sharedModel();
    {
        CurveModel start = ChartView::blankModel();
        start.x.title = "start";
        // Constructing the update replaces the shown model at once: the old one is released, the
        // start titles show, and owner shares the chart's new model. Points added through
        // update.model() wait until the update is destroyed at the end of the block.
        ChartUpdate update(chart, owner, start);
        EXPECT_TRUE(before.expired());
        EXPECT_EQ(chart.series().count(), 0);
        EXPECT_EQ(chart.bottomAxisTitle(), "start");
        EXPECT_EQ(owner, chart.sharedModel());
        update.model().series[0].add(1, 2);
        update.model().series[0].add(3, 4);
        EXPECT_EQ(chart.series().count(), 0);
    }
    EXPECT_EQ(points(), (std::vector<ChartPoint>{{1, 2}, {3, 4}}));
    EXPECT_EQ(chart.bottomAxisTitle(), "start");
    EXPECT_EQ(owner, chart.sharedModel());
}

// The exception leaves the scope while unwinding; the update's destructor still delivers the two
// points already made.
TEST_F(ChartViewTest, PointsMadeBeforeAFailureReachTheSeries) {
    std::shared_ptr<const CurveModel> owner;
    auto walk = [&] {
        ChartUpdate update(chart, owner, ChartView::blankModel());
        update.model().series[0].add(1, 10);
        update.model().series[0].add(2, 20);
        throw std::runtime_error("inside the walk");
    };
    EXPECT_THROW(walk(), std::runtime_error);
    EXPECT_EQ(points(), (std::vector<ChartPoint>{{1, 10}, {2, 20}}));
}

// setModel replaces the series rather than appending to it.
TEST_F(ChartViewTest, ANewModelReplacesEveryPoint) {
    load({{1, 1}, {2, 2}});
    chart.setModel(ChartView::blankModel());
    EXPECT_EQ(chart.series().count(), 0);
    load({{3, 3}});
    EXPECT_EQ(points(), (std::vector<ChartPoint>{{3, 3}}));
}

// Equal keys keep the order in which they were added, so 1 → 10 comes before 1 → 11 and 7 → 70
// before 7 → 71.
TEST_F(ChartViewTest, KeepsXAscendingAndEqualXInArrivalOrder) {
    load({{5, 50}, {7, 70}, {6, 60}, {1, 10}, {7, 71}, {1, 11}});
    EXPECT_EQ(points(),
              (std::vector<ChartPoint>{{1, 10}, {1, 11}, {5, 50}, {6, 60}, {7, 70}, {7, 71}}));
}

// INF, -INF and NaN stay as points in the series. In the graph's data they become NaN gaps, and
// they play no part in the y range, which is fitted to 10..30.
TEST_F(ChartViewTest, InfiniteValueStaysAPointButIsNeitherDrawnNorScaled) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    load({{1, 10}, {2, inf}, {3, 30}, {4, -inf}, {5, nan}});
    const auto p = points();
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[1].x, 2);
    EXPECT_EQ(p[1].y, inf);
    EXPECT_EQ(p[3].y, -inf);
    EXPECT_TRUE(std::isnan(p[4].y));
    // What the graph draws: gaps, not infinities.
    EXPECT_TRUE(std::isnan(chart.series().graph()->data()->at(1)->value));
    redraw();
    const QCPRange y = chart.yAxis->range();
    EXPECT_TRUE(std::isfinite(y.lower) && std::isfinite(y.upper));
    EXPECT_LT(y.lower, 10);
    EXPECT_GT(y.upper, 30);
    EXPECT_LT(y.size(), 40); // scaled to 10..30 plus the marker margins only
}

// Each end point's marker must lie wholly inside the plot area, using half of MarkerSize as its
// radius, while the range exceeds the data by less than 1000 on either side.
TEST_F(ChartViewTest, AxesScaleToTheDataWithWholeMarkersAtBothEnds) {
    load({{2000, 126.19}, {2500, 150.2}, {19500, 1230.37}});
    redraw();
    const QRect area = chart.axisRect()->rect();
    const double radius = ChartView::MarkerSize / 2;
    for (const ChartPoint p : {ChartPoint{2000, 126.19}, ChartPoint{19500, 1230.37}}) {
        const double px = chart.xAxis->coordToPixel(p.x);
        const double py = chart.yAxis->coordToPixel(p.y);
        EXPECT_GE(px - radius, area.left()) << p.x;
        EXPECT_LE(px + radius, area.right()) << p.x;
        EXPECT_GE(py - radius, area.top()) << p.y;
        EXPECT_LE(py + radius, area.bottom()) << p.y;
    }
    // ...and no more than a little beyond them.
    EXPECT_GT(chart.xAxis->range().lower, 1000);
    EXPECT_LT(chart.xAxis->range().upper, 20500);

    // Scaling follows the new data, also for a single point.
    load({{-5, -7}});
    redraw();
    EXPECT_TRUE(chart.xAxis->range().contains(-5));
    EXPECT_TRUE(chart.yAxis->range().contains(-7));
    EXPECT_GT(chart.xAxis->range().size(), 0);
}

// The legend must be visible, inside the widget, and outside the plot area, so it never covers the
// curve.
TEST_F(ChartViewTest, LegendLiesOutsideThePlotArea) {
    load({{0, 0}, {1, 1}});
    redraw();
    EXPECT_TRUE(chart.legend->visible());
    EXPECT_FALSE(chart.legend->outerRect().intersects(chart.axisRect()->rect()));
    EXPECT_TRUE(chart.rect().contains(chart.legend->outerRect()));
}

// Two setModel calls in the same handler cause no replot until the event loop runs, and then
// exactly one.
TEST_F(ChartViewTest, ModelsGivenInOneHandlerShareOneRedraw) {
    QSignalSpy replots(&chart, &QCustomPlot::afterReplot);
    CurveModel titled = ChartView::blankModel();
    titled.x.title = "bottom";
    titled.y.title = "left";
    chart.setModel(titled);
    titled.series[0].add(1, 1);
    titled.series[0].add(2, 2);
    chart.setModel(titled);
    EXPECT_EQ(replots.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(replots.count(), 1);
    EXPECT_EQ(chart.leftAxisTitle(), "left");
    EXPECT_EQ(chart.bottomAxisTitle(), "bottom");
}

} // namespace
