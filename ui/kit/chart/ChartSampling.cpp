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

// No pixel column.
constexpr std::int64_t NoColumn = std::numeric_limits<std::int64_t>::min();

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

// The line and the markers of the points, one pixel column after another:
// each column's unbroken run is kept as its first, lowest, highest and last
// point, and a marker for each pixel row its points fall in.
class Sampler {
public:
    Sampler(const std::vector<ChartPoint>& points, const SampleFrame& frame, const Rect& area,
            Samples& samples)
        : points_(points), frame_(frame), map_(frame), area_(area), samples_(samples),
          markedBy_(static_cast<std::size_t>(std::ceil(area.top - area.bottom)) + 1, NoColumn) {}

    // A point just outside the window: a column of its own, no marker.
    void outside(std::size_t i) {
        flush();
        const Vertex v = vertex(i);
        if (!std::isfinite(v.px) || !std::isfinite(v.py)) {
            emitGap(v.ux);
            return;
        }
        line_.push_back(v);
    }

    // The points [begin, end) of the window.
    void window(std::size_t begin, std::size_t end) {
        const auto byX = [](const ChartPoint& p, double x) { return p.x < x; };
        std::size_t i = begin;
        while (i < end) {
            const double px = map_.keyPixel(frame_.keyScale.toAxis(points_[i].x));
            if (!std::isfinite(px)) {
                flush();
                emitGap(frame_.keyScale.toAxis(points_[i].x));
                ++i;
                continue;
            }
            // The column's points run up to the first x at its right edge.
            const double column = std::floor(px);
            const double edge = frame_.keyScale.toValue(map_.keyCoordinate(column + 1));
            const auto next = static_cast<std::size_t>(
                std::lower_bound(points_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                 points_.begin() + static_cast<std::ptrdiff_t>(end), edge, byX) -
                points_.begin());
            columnOf(i, next, static_cast<std::int64_t>(column));
            i = next;
        }
    }

    // The line, cut a little beyond the plot area.
    void finish() {
        flush();
        clipLine(line_, area_, map_, samples_.line);
    }

private:
    void columnOf(std::size_t begin, std::size_t end, std::int64_t column) {
        const AxisScale& values = frame_.valueScale;
        int splits = 0;
        std::size_t lastRow = markedBy_.size();
        for (std::size_t k = begin; k < end; ++k) {
            const double uy = values.toAxis(points_[k].y);
            const double py = map_.valuePixel(uy);
            if (!std::isfinite(py)) {
                if (open_ && splits >= SplitsPerColumn) {
                    broken_ = true;
                    continue;
                }
                flush();
                emitGap(frame_.keyScale.toAxis(points_[k].x));
                ++splits;
                continue;
            }
            if (!open_) {
                open_ = true;
                broken_ = false;
                first_ = last_ = low_ = high_ = k;
                lowPy_ = highPy_ = py;
            } else {
                last_ = k;
                if (py < lowPy_) {
                    low_ = k;
                    lowPy_ = py;
                } else if (py > highPy_) {
                    high_ = k;
                    highPy_ = py;
                }
            }
            if (py >= area_.bottom && py <= area_.top) {
                const auto row = static_cast<std::size_t>(py - area_.bottom);
                if (row != lastRow) {
                    lastRow = row;
                    if (markedBy_[row] != column) {
                        markedBy_[row] = column;
                        samples_.markers.append(
                            QCPGraphData(frame_.keyScale.toAxis(points_[k].x), uy));
                    }
                }
            }
        }
        flush();
    }

    Vertex vertex(std::size_t i) const {
        const double ux = frame_.keyScale.toAxis(points_[i].x);
        const double uy = frame_.valueScale.toAxis(points_[i].y);
        return {map_.keyPixel(ux), map_.valuePixel(uy), ux, uy, i};
    }

    // Ends the open run: its first, lowest, highest and last point in the
    // order of the series; a broken run's points each on its own.
    void flush() {
        if (!open_)
            return;
        open_ = false;
        std::array<std::size_t, 4> kept{first_, low_, high_, last_};
        std::sort(kept.begin(), kept.end());
        const auto end = std::unique(kept.begin(), kept.end());
        for (auto it = kept.begin(); it != end; ++it) {
            const Vertex v = vertex(*it);
            if (broken_)
                emitGap(v.ux);
            line_.push_back(v);
        }
        if (broken_)
            emitGap(line_.back().ux);
    }

    void emitGap(double ux) {
        if (!line_.empty() && !line_.back().gap())
            line_.push_back({NaN, NaN, ux, NaN, 0});
    }

    const std::vector<ChartPoint>& points_;
    const SampleFrame& frame_;
    Mapping map_;
    Rect area_;
    Samples& samples_;
    std::vector<Vertex> line_;
    // The pixel column that last put a marker into each pixel row.
    std::vector<std::int64_t> markedBy_;
    // The open run of the present column.
    bool open_ = false;
    bool broken_ = false;
    std::size_t first_ = 0;
    std::size_t last_ = 0;
    std::size_t low_ = 0;
    std::size_t high_ = 0;
    double lowPy_ = 0;
    double highPy_ = 0;
};

// A plot area of some size with ranges of some width.
bool drawable(const SampleFrame& frame) {
    const double keySize = frame.keys.size();
    const double valueSize = frame.values.size();
    return keySize > 0 && valueSize > 0 && std::isfinite(keySize) && std::isfinite(valueSize) &&
           frame.width > 0 && frame.height > 0;
}

} // namespace

Samples sampleSeries(const std::vector<ChartPoint>& points, const SampleFrame& frame) {
    Samples samples;
    if (points.empty() || !drawable(frame))
        return samples;
    const Mapping map(frame);
    const double margin = std::max(frame.margin, 0.0);
    const Rect area{-margin, -margin, frame.width + margin, frame.height + margin};

    // The window: the points within the margin of the plot area's width; and
    // one more on either side for the line that leaves it.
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

    Sampler sampler(points, frame, area, samples);
    if (first > 0)
        sampler.outside(first - 1);
    sampler.window(first, last);
    if (last < points.size())
        sampler.outside(last);
    sampler.finish();
    return samples;
}

QVector<QCPCurveData> samplePath(const std::vector<ChartPoint>& points, const SampleFrame& frame) {
    QVector<QCPCurveData> path;
    if (points.empty() || !drawable(frame))
        return path;
    const Mapping map(frame);
    // The pixel the last point kept fell in; a NaN column after a break.
    double column = NaN;
    double row = NaN;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double ux = frame.keyScale.toAxis(points[i].x);
        const double uy = frame.valueScale.toAxis(points[i].y);
        const double t = static_cast<double>(i);
        if (!std::isfinite(ux) || !std::isfinite(uy)) {
            // A break: a point without a value, at a key within the view,
            // where the curve keeps it (it leaves out what lies beyond).
            if (!path.isEmpty() && !std::isnan(path.back().value))
                path.append(QCPCurveData(t, frame.keys.center(), NaN));
            column = row = NaN;
            continue;
        }
        const double px = std::floor(map.keyPixel(ux));
        const double py = std::floor(map.valuePixel(uy));
        // The last point of a path is kept, so that a closed loop closes.
        if (px == column && py == row && i + 1 < points.size())
            continue;
        column = px;
        row = py;
        path.append(QCPCurveData(t, ux, uy));
    }
    return path;
}

} // namespace quendrix
