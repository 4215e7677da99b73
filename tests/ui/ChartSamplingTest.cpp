// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart hands QCustomPlot: the visible part of the series reduced
// to the plot area's pixels, with the same extent in every pixel column, a
// marker in every pixel that holds a point, no line across a gap and nothing
// far outside the plot area.
#include "ChartSampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using quendrix::AxisScale;
using quendrix::ChartPoint;
using quendrix::SampleFrame;
using quendrix::sampleSeries;

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Width = 620;
constexpr double Height = 460;
constexpr double Margin = 12;

// The frame that shows all finite points, with a little room around them.
SampleFrame frameFor(const std::vector<ChartPoint>& points) {
    double xLow = Inf, xHigh = -Inf, yLow = Inf, yHigh = -Inf;
    for (const ChartPoint& p : points) {
        xLow = std::min(xLow, p.x);
        xHigh = std::max(xHigh, p.x);
        if (std::isfinite(p.y)) {
            yLow = std::min(yLow, p.y);
            yHigh = std::max(yHigh, p.y);
        }
    }
    SampleFrame f;
    f.keyScale = AxisScale::forMagnitude(std::max(std::abs(xLow), std::abs(xHigh)));
    f.valueScale = AxisScale::forMagnitude(std::max(std::abs(yLow), std::abs(yHigh)));
    const auto padded = [](const AxisScale& s, double low, double high) {
        const double a = s.toAxis(low);
        const double b = s.toAxis(high);
        return QCPRange(a - (b - a) * 0.02, b + (b - a) * 0.02);
    };
    f.keys = padded(f.keyScale, xLow, xHigh);
    f.values = padded(f.valueScale, yLow, yHigh);
    f.width = Width;
    f.height = Height;
    f.margin = Margin;
    return f;
}

// A place in the frame's pixels (y upwards), as the sampler maps it.
struct Pixel {
    double x;
    double y;
};
Pixel pixelOf(const SampleFrame& f, double ux, double uy) {
    return {(ux - f.keys.lower) * (f.width / f.keys.size()),
            (uy - f.values.lower) * (f.height / f.values.size())};
}

bool inArea(const Pixel& p) {
    return p.x >= -Margin && p.x <= Width + Margin && p.y >= -Margin && p.y <= Height + Margin;
}

TEST(ChartSampling, FewPointsPassUnchanged) {
    std::vector<ChartPoint> points;
    for (int i = 0; i < 36; ++i)
        points.push_back({2000.0 + 500 * i, 126.19 + 31.3 * i});
    const auto s = sampleSeries(points, frameFor(points));
    ASSERT_EQ(s.line.size(), 36);
    ASSERT_EQ(s.markers.size(), 36);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto k = static_cast<qsizetype>(i);
        EXPECT_EQ(s.line[k].key, points[i].x);
        EXPECT_EQ(s.line[k].value, points[i].y);
        EXPECT_EQ(s.markers[k].key, points[i].x);
        EXPECT_EQ(s.markers[k].value, points[i].y);
    }
}

TEST(ChartSampling, AMillionPointsKeepEveryColumnsExtentAndEveryMarkedPixel) {
    // A rising saw: 1000 teeth, each of 1000 points, so that each pixel
    // column spans much of the height.
    std::vector<ChartPoint> points;
    points.reserve(1'000'000);
    for (int i = 0; i < 1'000'000; ++i)
        points.push_back({static_cast<double>(i), (i % 1000) * 0.5 + i * 0.001});
    const SampleFrame f = frameFor(points);
    const auto s = sampleSeries(points, f);

    // At most four vertices per column.
    EXPECT_LE(s.line.size(), 4 * static_cast<qsizetype>(Width + 2 * Margin + 2));
    std::map<std::int64_t, std::pair<double, double>> want, got;
    const auto extend = [](auto& columns, const Pixel& p) {
        const auto c = static_cast<std::int64_t>(std::floor(p.x));
        auto [it, fresh] = columns.try_emplace(c, p.y, p.y);
        it->second = {std::min(it->second.first, p.y), std::max(it->second.second, p.y)};
    };
    std::set<std::pair<std::int64_t, std::int64_t>> cells;
    for (const ChartPoint& p : points) {
        const Pixel px = pixelOf(f, p.x, p.y);
        extend(want, px);
        cells.insert({static_cast<std::int64_t>(std::floor(px.x)),
                      static_cast<std::int64_t>(std::floor(px.y + Margin))});
    }
    for (const QCPGraphData& d : s.line) {
        ASSERT_FALSE(std::isnan(d.value));
        extend(got, pixelOf(f, d.key, d.value));
    }
    EXPECT_EQ(got, want);

    // One marker per pixel that holds points, and a point behind each.
    std::set<std::pair<std::int64_t, std::int64_t>> marked;
    for (const QCPGraphData& m : s.markers) {
        const Pixel px = pixelOf(f, m.key, m.value);
        marked.insert({static_cast<std::int64_t>(std::floor(px.x)),
                       static_cast<std::int64_t>(std::floor(px.y + Margin))});
    }
    EXPECT_EQ(marked, cells);
    EXPECT_EQ(static_cast<std::size_t>(s.markers.size()), cells.size());
}

// No line joins two points across an infinite one, however the gaps fall.
TEST(ChartSampling, InfiniteValuesBreakTheLineAndNoSegmentCrossesThem) {
    const struct {
        const char* name;
        int count;
        int positiveEvery;
        int negativeEvery;
    } cases[] = {
        {"a few sparse gaps", 400, 97, 101},
        {"gaps in every column", 1'000'000, 7, 13},
        {"every other point", 100'000, 2, 1'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ChartPoint> points;
        std::vector<double> gaps;
        for (int i = 0; i < c.count; ++i) {
            double y = std::sin(i * 0.001) * 100;
            if (i % c.positiveEvery == 0)
                y = Inf;
            else if (i % c.negativeEvery == 0)
                y = -Inf;
            points.push_back({static_cast<double>(i), y});
            if (!std::isfinite(y))
                gaps.push_back(i);
        }
        const SampleFrame f = frameFor(points);
        const auto s = sampleSeries(points, f);
        EXPECT_LE(s.line.size(), 24 * static_cast<qsizetype>(Width + 2 * Margin + 2));
        ASSERT_FALSE(s.line.isEmpty());
        for (qsizetype i = 1; i < s.line.size(); ++i) {
            const QCPGraphData& a = s.line[i - 1];
            const QCPGraphData& b = s.line[i];
            EXPECT_LE(a.key, b.key);
            if (std::isnan(a.value) || std::isnan(b.value))
                continue;
            const auto gap = std::lower_bound(gaps.begin(), gaps.end(), a.key);
            EXPECT_FALSE(gap != gaps.end() && *gap <= b.key)
                << "segment " << a.key << ".." << b.key << " crosses the gap at " << *gap;
        }
        for (const QCPGraphData& m : s.markers)
            EXPECT_TRUE(std::isfinite(m.value));
    }
}

TEST(ChartSampling, ZoomedInTheLineIsCutAtTheEdgesAndStillCrossesTheView) {
    std::vector<ChartPoint> points;
    for (int i = 0; i < 1'000'000; ++i)
        points.push_back({static_cast<double>(i), i * 1e6});
    SampleFrame f = frameFor(points);
    // A few points of the middle, with the view far narrower in y than the
    // line's rise: most segments leave it at the top and the bottom.
    f.keys = QCPRange(400'000, 400'010);
    f.values = QCPRange(4.00004e11, 4.00006e11);
    const auto s = sampleSeries(points, f);
    ASSERT_FALSE(s.line.isEmpty());
    double lowest = Inf, highest = -Inf;
    for (const QCPGraphData& d : s.line) {
        if (std::isnan(d.value))
            continue;
        const Pixel p = pixelOf(f, d.key, d.value);
        EXPECT_TRUE(inArea({std::round(p.x), std::round(p.y)})) << p.x << ", " << p.y;
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    EXPECT_LE(lowest, 0);
    EXPECT_GE(highest, Height);
    // The points off the view's height have no marker.
    for (const QCPGraphData& m : s.markers)
        EXPECT_TRUE(inArea(pixelOf(f, m.key, m.value)));
}

TEST(ChartSampling, ExtremeMagnitudesInScaledCoordinates) {
    std::vector<ChartPoint> points;
    for (int i = 0; i < 36; ++i) {
        const double x = 1e300 + 4.7e306 * i;
        points.push_back({x, x * 1e-300 * 2e-297});
    }
    const SampleFrame f = frameFor(points);
    ASSERT_NE(f.keyScale.exponent(), 0);
    ASSERT_NE(f.valueScale.exponent(), 0);
    const auto s = sampleSeries(points, f);
    ASSERT_EQ(s.markers.size(), 36);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QCPGraphData& m = s.markers[static_cast<qsizetype>(i)];
        EXPECT_EQ(f.keyScale.toValue(m.key), points[i].x);
        EXPECT_EQ(f.valueScale.toValue(m.value), points[i].y);
    }
}

TEST(ChartSampling, NothingForAnEmptySeriesOrAnEmptyFrame) {
    SampleFrame f;
    f.keys = QCPRange(0, 1);
    f.values = QCPRange(0, 1);
    f.width = Width;
    f.height = Height;
    EXPECT_TRUE(sampleSeries({}, f).line.isEmpty());
    f.width = 0;
    const auto s = sampleSeries({{0.5, 0.5}}, f);
    EXPECT_TRUE(s.line.isEmpty());
    EXPECT_TRUE(s.markers.isEmpty());
}

} // namespace
