// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartExtent.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quendrix {

namespace {

// The lowest and highest of values, grown by value.
void widen(std::optional<QCPRange>& range, double value) {
    if (!range)
        range = QCPRange(value, value);
    else
        range->expand(value);
}

} // namespace

ModelExtent measure(const CurveModel& model) {
    ModelExtent extent;
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    double low = Infinity;
    double high = -Infinity;
    for (const ChartSeries& series : model.series) {
        const std::vector<ChartPoint>& points = series.points();
        extent.total += points.size();
        for (const ChartPoint& p : points) {
            if (std::isfinite(p.y)) {
                low = std::min(low, p.y);
                high = std::max(high, p.y);
            } else if (p.y > 0) {
                ++extent.positiveInfinite;
            } else if (p.y < 0) {
                ++extent.negativeInfinite;
            }
        }
        const auto finiteX = [](const ChartPoint& p) { return std::isfinite(p.x); };
        if (series.order() == PointOrder::AscendingX) {
            const auto first = std::find_if(points.begin(), points.end(), finiteX);
            if (first != points.end()) {
                widen(extent.keys, first->x);
                widen(extent.keys, std::find_if(points.rbegin(), points.rend(), finiteX)->x);
            }
        } else {
            for (const ChartPoint& p : points)
                if (finiteX(p))
                    widen(extent.keys, p.x);
        }
    }
    if (low <= high)
        extent.values = QCPRange(low, high);
    return extent;
}

QString infiniteNote(std::size_t total, std::size_t positive, std::size_t negative) {
    if (positive == 0 && negative == 0)
        return {};
    if (positive + negative == total) {
        if (total == 1)
            return positive ? QCoreApplication::translate("quendrix::ChartView",
                                                          "The only point is INF, not drawn")
                            : QCoreApplication::translate("quendrix::ChartView",
                                                          "The only point is -INF, not drawn");
        if (negative == 0)
            return QCoreApplication::translate("quendrix::ChartView",
                                               "All %1 points are INF, not drawn")
                .arg(total);
        if (positive == 0)
            return QCoreApplication::translate("quendrix::ChartView",
                                               "All %1 points are -INF, not drawn")
                .arg(total);
        return QCoreApplication::translate(
                   "quendrix::ChartView",
                   "All %1 points are INF or -INF (%2 INF, %3 -INF), not drawn")
            .arg(total)
            .arg(positive)
            .arg(negative);
    }
    if (negative == 0)
        return (positive == 1 ? QCoreApplication::translate("quendrix::ChartView",
                                                            "%1 point is INF, not drawn")
                              : QCoreApplication::translate("quendrix::ChartView",
                                                            "%1 points are INF, not drawn"))
            .arg(positive);
    if (positive == 0)
        return (negative == 1 ? QCoreApplication::translate("quendrix::ChartView",
                                                            "%1 point is -INF, not drawn")
                              : QCoreApplication::translate("quendrix::ChartView",
                                                            "%1 points are -INF, not drawn"))
            .arg(negative);
    QString note;
    if (positive == 1)
        note = negative == 1
                   ? QCoreApplication::translate("quendrix::ChartView",
                                                 "%1 point is INF and %2 is -INF, not drawn")
                   : QCoreApplication::translate("quendrix::ChartView",
                                                 "%1 point is INF and %2 are -INF, not drawn");
    else
        note = negative == 1
                   ? QCoreApplication::translate("quendrix::ChartView",
                                                 "%1 points are INF and %2 is -INF, not drawn")
                   : QCoreApplication::translate("quendrix::ChartView",
                                                 "%1 points are INF and %2 are -INF, not drawn");
    return note.arg(positive).arg(negative);
}

} // namespace quendrix
