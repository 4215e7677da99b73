// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartModel.h"

#include <algorithm>

namespace quendrix {

namespace {

// Compares x alone, so points of equal x keep the order they came in under stable_sort and
// upper_bound.
bool byX(const ChartPoint& a, const ChartPoint& b) {
    return a.x < b.x;
}

} // namespace

void ChartSeries::setPoints(std::vector<ChartPoint> points) {
    // Sorting keeps equal x in their given order: (2,a),(1,b),(2,c) becomes (1,b),(2,a),(2,c).
    if (order_ == PointOrder::AscendingX && !std::is_sorted(points.begin(), points.end(), byX))
        std::stable_sort(points.begin(), points.end(), byX);
    points_ = std::move(points);
}

void ChartSeries::insertInOrder(ChartPoint point) {
    // upper_bound puts the point after every point of the same x.
    points_.insert(std::upper_bound(points_.begin(), points_.end(), point, byX), point);
}

std::size_t CurveModel::pointCount() const {
    std::size_t count = 0;
    for (const ChartSeries& s : series)
        count += s.size();
    return count;
}

} // namespace quendrix
