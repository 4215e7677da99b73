// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a chart shows and every export of it reads: series of points under
// two axes, each axis with its title and unit, each series with its name and
// look. A plain value: the form that makes it owns it, and the chart it hands
// it to keeps a reference to the same, unchangeable value (never a copy of
// its points).

#include "CurvePoint.h"

#include <QColor>
#include <QString>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace quendrix {

// One point of a series (CurvePoint.h): x and y as exact doubles; an
// infinite or NaN y is a point the chart cannot draw, a gap in the line.
using ChartPoint = CurvePoint;

// How a series is drawn, in its colour.
enum class SeriesLook {
    LineAndMarkers, // a line through the points and a circle on each
    Markers,        // the circles alone
    Line,           // the line alone
};

// How the points of a series follow one another.
enum class PointOrder {
    // Ascending x, a function of x: the line runs from left to right. A point
    // added with an x below earlier ones goes before them, after those of
    // the same x.
    AscendingX,
    // As given: a path that may turn back on itself, a closed loop for
    // instance (two values of y for one x).
    AsGiven,
};

// One series: its points, its names and its look.
class ChartSeries {
public:
    ChartSeries() = default;
    explicit ChartSeries(QString legendTitle, PointOrder order = PointOrder::AscendingX)
        : title(std::move(legendTitle)), order_(order) {}

    // The legend's entry.
    QString title;
    // The curve's name where more than the legend names it: the series of
    // a workbook's chart, the read-out of a chart of several series. Empty:
    // the title.
    QString name;
    // The exponent of the curve, where it has one.
    std::optional<double> exponent;
    SeriesLook look = SeriesLook::LineAndMarkers;
    QColor colour = QColor(255, 0, 0);

    // The name, or the title where there is none.
    QString label() const { return name.isEmpty() ? title : name; }

    PointOrder order() const { return order_; }
    const std::vector<ChartPoint>& points() const { return points_; }
    std::size_t size() const { return points_.size(); }

    // Room for count points, so that adding them never moves those there.
    void reserve(std::size_t count) { points_.reserve(count); }
    // Adds a point in the series' order.
    void add(double x, double y) {
        if (!points_.empty() && x < points_.back().x && order_ == PointOrder::AscendingX)
            insertInOrder({x, y});
        else
            points_.push_back({x, y});
    }
    // The points replaced by points, taken over without a copy (in ascending
    // x: sorted first, equal x keeping their order).
    void setPoints(std::vector<ChartPoint> points);

private:
    // A point whose x is below the last one's, at its place in ascending x.
    void insertInOrder(ChartPoint point);

    PointOrder order_ = PointOrder::AscendingX;
    std::vector<ChartPoint> points_;
};

// An axis: the title drawn beside it, which also heads its column in an
// export, and the unit that follows a value of it in the read-out (none
// where it is empty).
struct AxisText {
    QString title;
    QString unit;
};

// A chart's content.
struct CurveModel {
    AxisText x; // the bottom axis
    AxisText y; // the left axis
    std::vector<ChartSeries> series;

    // The points of every series.
    std::size_t pointCount() const;
};

} // namespace quendrix
