// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartReadOut.h"

#include "ChartStyle.h"
#include "EngineText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quendrix {

namespace {

// In a series in ascending x the read-out looks for the nearest point among
// those this many pixels to either side of the pointer, and at most this
// many points each way.
constexpr double ReadOutReach = 24;
constexpr std::size_t ReadOutLook = 4096;
// The box keeps this distance from the marked point.
constexpr double ReadOutOffset = 12;

// A series' point nearest the pointer and its squared distance in pixels.
struct Candidate {
    std::size_t index;
    double distance;
};

// The squared distance of a point's pixel from pos, dx being its horizontal
// part; a NaN value counts as level with the pointer.
double squaredDistance(const PlotPixels& pixels, QPointF pos, const ChartPoint& p, double dx) {
    const double py = pixels.valuePixel(p.y);
    const double dy = std::isnan(py) ? 0 : py - pos.y();
    return dx * dx + dy * dy;
}

// A search on the sorted x, then the nearest on the plot among the points
// within reach of the pointer's column.
std::optional<Candidate> nearestInAscendingX(const std::vector<ChartPoint>& points, QPointF pos,
                                             const PlotPixels& pixels) {
    if (points.empty())
        return std::nullopt;
    const double x = pixels.keyAt(pos.x());
    const auto split = static_cast<std::size_t>(
        std::lower_bound(points.begin(), points.end(), x,
                         [](const ChartPoint& p, double value) { return p.x < value; }) -
        points.begin());
    const auto horizontal = [&](std::size_t i) { return pixels.keyPixel(points[i].x) - pos.x(); };
    std::size_t best = points.size();
    double bestDistance = std::numeric_limits<double>::infinity();
    const auto consider = [&](std::size_t i) {
        const double dx = horizontal(i);
        if (!(std::abs(dx) <= ReadOutReach))
            return false;
        const double distance = squaredDistance(pixels, pos, points[i], dx);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
        return true;
    };
    for (std::size_t i = split; i < points.size() && i - split < ReadOutLook; ++i)
        if (!consider(i))
            break;
    for (std::size_t i = split; i > 0 && split - i < ReadOutLook; --i)
        if (!consider(i - 1))
            break;
    if (best < points.size())
        return Candidate{best, bestDistance};
    // Nothing within reach: the nearer neighbour in x.
    std::size_t index = split;
    if (split == points.size())
        index = split - 1;
    else if (split > 0 && std::abs(horizontal(split - 1)) <= std::abs(horizontal(split)))
        index = split - 1;
    return Candidate{index, squaredDistance(pixels, pos, points[index], horizontal(index))};
}

// Every point of a path.
std::optional<Candidate> nearestOnPath(const std::vector<ChartPoint>& points, QPointF pos,
                                       const PlotPixels& pixels) {
    std::optional<Candidate> best;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double dx = pixels.keyPixel(points[i].x) - pos.x();
        const double distance = squaredDistance(pixels, pos, points[i], dx);
        if (!best || distance < best->distance)
            best = Candidate{i, distance};
    }
    return best;
}

QString withUnit(double value, const QString& unit) {
    const QString number = formatFullPrecision(value);
    return unit.isEmpty() ? number : number + u' ' + unit;
}

} // namespace

double PlotPixels::valuePixel(double y) const {
    if (std::isfinite(y))
        return values_->coordToPixel(valueScale_.toAxis(y));
    if (std::isnan(y))
        return std::numeric_limits<double>::quiet_NaN();
    return y > 0 ? top_ : bottom_;
}

std::optional<SeriesPoint> nearestPoint(const CurveModel& model, QPointF pos,
                                        const PlotPixels& pixels) {
    std::optional<SeriesPoint> nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t s = 0; s < model.series.size(); ++s) {
        const ChartSeries& series = model.series[s];
        const std::optional<Candidate> candidate =
            series.order() == PointOrder::AscendingX
                ? nearestInAscendingX(series.points(), pos, pixels)
                : nearestOnPath(series.points(), pos, pixels);
        if (candidate && (!nearest || candidate->distance < nearestDistance)) {
            nearest = SeriesPoint{s, candidate->index};
            nearestDistance = candidate->distance;
        }
    }
    return nearest;
}

QString readOutText(const CurveModel& model, SeriesPoint at) {
    const ChartSeries& series = model.series[at.series];
    const ChartPoint p = series.points()[at.index];
    const QString values = QCoreApplication::translate("quendrix::ChartView", "x = %1\ny = %2")
                               .arg(withUnit(p.x, model.x.unit), withUnit(p.y, model.y.unit));
    return model.series.size() > 1 ? series.label() + u'\n' + values : values;
}

// -- the mark -----------------------------------------------------------------

ReadOutMark::ReadOutMark(QCustomPlot& plot, const QFont& font)
    : plot_(plot), ring_(new QCPItemTracer(&plot)),
      box_(chartstyle::overlayText(plot, font, chartstyle::ReadOutBackground,
                                   QMargins(6, 4, 6, 4))) {
    ring_->setLayer(chartstyle::Overlay);
    ring_->setGraph(nullptr);
    ring_->setStyle(QCPItemTracer::tsCircle);
    ring_->setSize(chartstyle::MarkerSize + 6);
    ring_->setPen(QPen(Qt::black, 1.5));
    ring_->setBrush(Qt::NoBrush);
    ring_->setVisible(false);
    box_->position->setType(QCPItemPosition::ptAbsolute);
    box_->setTextAlignment(Qt::AlignLeft);
}

void ReadOutMark::show(ChartPoint p, const QString& text, const AxisScale& keyScale,
                       const AxisScale& valueScale) {
    // The ring sits on the point; an infinite value at the edge it points to.
    QCPItemPosition* at = ring_->position;
    at->setTypeX(QCPItemPosition::ptPlotCoords);
    if (std::isfinite(p.y)) {
        at->setTypeY(QCPItemPosition::ptPlotCoords);
        at->setCoords(keyScale.toAxis(p.x), valueScale.toAxis(p.y));
    } else {
        at->setTypeY(QCPItemPosition::ptAxisRectRatio);
        at->setCoords(keyScale.toAxis(p.x), std::isnan(p.y) ? 0.5 : p.y > 0 ? 0.0 : 1.0);
    }
    ring_->setVisible(true);

    // The box beside the ring, on the side with the more room.
    box_->setText(text);
    const QPointF ring = at->pixelPosition();
    const QRect area = plot_.axisRect()->rect();
    const bool right = ring.x() > area.center().x();
    const bool lower = ring.y() > area.center().y();
    box_->setPositionAlignment((right ? Qt::AlignRight : Qt::AlignLeft) |
                               (lower ? Qt::AlignBottom : Qt::AlignTop));
    box_->position->setPixelPosition(ring + QPointF(right ? -ReadOutOffset : ReadOutOffset,
                                                    lower ? -ReadOutOffset : ReadOutOffset));
    box_->setVisible(true);
}

void ReadOutMark::hide() {
    ring_->setVisible(false);
    box_->setVisible(false);
}

ReadOutMark::Hidden::Hidden(ReadOutMark& mark)
    : mark_(mark), ringShown_(mark.ring_->visible()), boxShown_(mark.box_->visible()) {
    mark_.hide();
}

ReadOutMark::Hidden::~Hidden() {
    mark_.ring_->setVisible(ringShown_);
    mark_.box_->setVisible(boxShown_);
}

} // namespace quendrix
