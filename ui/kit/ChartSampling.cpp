// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartSampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quendrix {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Columns of the points just outside the window, which are never merged.
constexpr std::int64_t LeftOutside = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t RightOutside = std::numeric_limits<std::int64_t>::max();
// The column of a point whose position is not a number.
constexpr std::int64_t NoColumn = LeftOutside + 1;

// How many gaps one pixel column may split its line into; beyond them the
// column's points are kept apart, each on its own, so that no line is ever
// drawn across a gap and a column never gives more than a few vertices.
constexpr int SplitsPerColumn = 2;

// A vertex of the line: its place in pixels (x to the right from the plot
// area's left edge, y upwards from its bottom edge) and in axis
// coordinates, and the index of its point. A gap has a NaN pixel y.
struct Vertex {
    double px;
    double py;
    double ux;
    double uy;
    std::size_t index;
    bool gap() const { return std::isnan(py); }
};

// The line through the points of one pixel column after another: each
// column's unbroken run is kept as its first, lowest, highest and last
// point.
class ColumnReducer {
public:
    explicit ColumnReducer(std::vector<Vertex>& out) : out_(out) {}

    void point(const Vertex& v, std::int64_t column) {
        if (open_ && column == column_) {
            last_ = v;
            if (v.py < low_.py)
                low_ = v;
            if (v.py > high_.py)
                high_ = v;
            return;
        }
        flush();
        open_ = true;
        broken_ = false;
        column_ = column;
        first_ = last_ = low_ = high_ = v;
    }

    void gap(double ux, std::int64_t column) {
        if (column != splitColumn_) {
            splitColumn_ = column;
            splits_ = 0;
        }
        if (open_ && column == column_ && splits_ >= SplitsPerColumn) {
            broken_ = true;
            return;
        }
        flush();
        emitGap(ux);
        ++splits_;
    }

    void finish() { flush(); }

private:
    void flush() {
        if (!open_)
            return;
        open_ = false;
        std::array<Vertex, 4> kept{first_, low_, high_, last_};
        std::sort(kept.begin(), kept.end(),
                  [](const Vertex& a, const Vertex& b) { return a.index < b.index; });
        const auto end =
            std::unique(kept.begin(), kept.end(),
                        [](const Vertex& a, const Vertex& b) { return a.index == b.index; });
        for (auto it = kept.begin(); it != end; ++it) {
            if (broken_)
                emitGap(it->ux);
            out_.push_back(*it);
        }
        if (broken_)
            emitGap(last_.ux);
    }

    void emitGap(double ux) {
        if (!out_.empty() && !out_.back().gap())
            out_.push_back({NaN, NaN, ux, NaN, 0});
    }

    std::vector<Vertex>& out_;
    bool open_ = false;
    bool broken_ = false;
    std::int64_t column_ = 0;
    Vertex first_{};
    Vertex last_{};
    Vertex low_{};
    Vertex high_{};
    std::int64_t splitColumn_ = NoColumn;
    int splits_ = 0;
};

struct Rect {
    double left;
    double bottom;
    double right;
    double top;
    bool contains(double x, double y) const {
        return x >= left && x <= right && y >= bottom && y <= top;
    }
};

// Liang-Barsky: the part [t0, t1] of the segment a + t (b - a), 0 <= t <= 1,
// that lies inside r; false when none does.
bool clipSegment(const Vertex& a, const Vertex& b, const Rect& r, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double dx = b.px - a.px;
    const double dy = b.py - a.py;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.px - r.left, r.right - a.px, a.py - r.bottom, r.top - a.py};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

class Mapping {
public:
    explicit Mapping(const SampleFrame& frame)
        : keyLower_(frame.keys.lower), valueLower_(frame.values.lower),
          keyPerUnit_(frame.width / frame.keys.size()),
          valuePerUnit_(frame.height / frame.values.size()) {}

    double keyPixel(double ux) const { return (ux - keyLower_) * keyPerUnit_; }
    double valuePixel(double uy) const { return (uy - valueLower_) * valuePerUnit_; }
    double keyCoordinate(double px) const { return keyLower_ + px / keyPerUnit_; }
    double valueCoordinate(double py) const { return valueLower_ + py / valuePerUnit_; }

    // The point at t on the segment a-b, in both systems.
    Vertex along(const Vertex& a, const Vertex& b, double t) const {
        const double px = a.px + t * (b.px - a.px);
        const double py = a.py + t * (b.py - a.py);
        return {px, py, keyCoordinate(px), valueCoordinate(py), 0};
    }

private:
    double keyLower_;
    double valueLower_;
    double keyPerUnit_;
    double valuePerUnit_;
};

// The line cut to r: segments that leave r end on its edge, followed by a
// gap; a segment wholly outside is a gap.
void clipLine(const std::vector<Vertex>& in, const Rect& r, const Mapping& map,
              QVector<QCPGraphData>& out) {
    out.reserve(static_cast<qsizetype>(in.size()) + 8);
    const auto push = [&out](const Vertex& v) { out.append(QCPGraphData(v.ux, v.uy)); };
    const auto pushGap = [&out](double ux) {
        if (!out.isEmpty() && !std::isnan(out.back().value))
            out.append(QCPGraphData(ux, NaN));
    };
    for (std::size_t k = 0; k < in.size(); ++k) {
        const Vertex& v = in[k];
        if (v.gap()) {
            pushGap(v.ux);
            continue;
        }
        const bool inside = r.contains(v.px, v.py);
        if (k == 0 || in[k - 1].gap()) {
            if (inside)
                push(v);
            continue;
        }
        const Vertex& prev = in[k - 1];
        const bool prevInside = r.contains(prev.px, prev.py);
        if (prevInside && inside) {
            push(v);
            continue;
        }
        double t0 = 0;
        double t1 = 1;
        if (!clipSegment(prev, v, r, t0, t1)) {
            pushGap(prev.ux);
            continue;
        }
        if (!prevInside) {
            const Vertex entry = map.along(prev, v, t0);
            pushGap(entry.ux);
            push(entry);
        }
        if (inside) {
            push(v);
        } else {
            const Vertex exit = map.along(prev, v, t1);
            push(exit);
            pushGap(exit.ux);
        }
    }
}

} // namespace

Samples sampleSeries(const std::vector<ChartPoint>& points, const SampleFrame& frame) {
    Samples samples;
    const double keySize = frame.keys.size();
    const double valueSize = frame.values.size();
    if (points.empty() || !(keySize > 0) || !(valueSize > 0) || !std::isfinite(keySize) ||
        !std::isfinite(valueSize) || !(frame.width > 0) || !(frame.height > 0))
        return samples;
    const Mapping map(frame);
    const double margin = std::max(frame.margin, 0.0);
    const Rect area{-margin, -margin, frame.width + margin, frame.height + margin};

    // The points within the margin of the plot area's width, and one more on
    // either side for the line that leaves it.
    const double fromX = frame.keyScale.toValue(map.keyCoordinate(area.left));
    const double toX = frame.keyScale.toValue(map.keyCoordinate(area.right));
    const auto first = static_cast<std::size_t>(
        std::lower_bound(points.begin(), points.end(), fromX,
                         [](const ChartPoint& p, double x) { return p.x < x; }) -
        points.begin());
    const auto last = static_cast<std::size_t>(
        std::upper_bound(points.begin(), points.end(), toX,
                         [](double x, const ChartPoint& p) { return x < p.x; }) -
        points.begin());
    const std::size_t from = first > 0 ? first - 1 : 0;
    const std::size_t to = last < points.size() ? last + 1 : points.size();

    // The pixel column that last put a marker into each pixel row.
    const auto rows = static_cast<std::size_t>(std::ceil(area.top - area.bottom)) + 1;
    std::vector<std::int64_t> markedBy(rows, NoColumn);

    std::vector<Vertex> line;
    ColumnReducer reducer(line);
    for (std::size_t i = from; i < to; ++i) {
        const ChartPoint& p = points[i];
        const double ux = frame.keyScale.toAxis(p.x);
        const double uy = frame.valueScale.toAxis(p.y);
        const double px = map.keyPixel(ux);
        const double py = map.valuePixel(uy);
        const bool inWindow = i >= first && i < last;
        std::int64_t column = i < first ? LeftOutside : RightOutside;
        if (inWindow)
            column = std::isfinite(px) ? static_cast<std::int64_t>(std::floor(px)) : NoColumn;
        if (!std::isfinite(px) || !std::isfinite(py)) {
            reducer.gap(ux, column);
            continue;
        }
        reducer.point({px, py, ux, uy, i}, column);
        if (inWindow && py >= area.bottom && py <= area.top) {
            const auto row = static_cast<std::size_t>(py - area.bottom);
            if (markedBy[row] != column) {
                markedBy[row] = column;
                samples.markers.append(QCPGraphData(ux, uy));
            }
        }
    }
    reducer.finish();
    clipLine(line, area, map, samples.line);
    return samples;
}

} // namespace quendrix
