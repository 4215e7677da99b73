// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read-out: hovering marks the point of a chart's model nearest the
// pointer with a ring, and reads it out in full precision in a box beside it.

#include "ChartAxes.h"
#include "ChartModel.h"

#include <qcustomplot.h>

#include <QPointF>
#include <QRect>
#include <QString>

#include <cstddef>
#include <optional>

namespace quendrix {

// A point of a model: its series and its index there.
struct SeriesPoint {
    std::size_t series = 0;
    std::size_t index = 0;
    friend bool operator==(const SeriesPoint&, const SeriesPoint&) = default;
};

// Where the values of a model lie on a plot, in widget pixels.
class PlotPixels {
public:
    PlotPixels(const QCPAxis& keys, const QCPAxis& values, const AxisScale& keyScale,
               const AxisScale& valueScale, const QRect& area)
        : keys_(&keys), values_(&values), keyScale_(keyScale), valueScale_(valueScale),
          top_(area.top()), bottom_(area.bottom()) {}

    double keyPixel(double x) const { return keys_->coordToPixel(keyScale_.toAxis(x)); }
    // The vertical pixel of y: an infinity at the edge of the plot area it
    // points to, NaN for NaN.
    double valuePixel(double y) const;
    // The x under a horizontal pixel.
    double keyAt(double px) const { return keyScale_.toValue(keys_->pixelToCoord(px)); }

private:
    const QCPAxis* keys_;
    const QCPAxis* values_;
    AxisScale keyScale_;
    AxisScale valueScale_;
    double top_;
    double bottom_;
};

// The point of model nearest pos on the plot. In a series in ascending x it
// is looked for among the points within a few pixels of the pointer's column
// (else the nearer neighbour in x is taken), in a path among all its points;
// of the series' nearest, the nearest on the plot. None without points.
std::optional<SeriesPoint> nearestPoint(const CurveModel& model, QPointF pos,
                                        const PlotPixels& pixels);

// The read-out of a point: x and y in full precision, each with its axis's
// unit; on a chart of several series, under the series' name.
QString readOutText(const CurveModel& model, SeriesPoint at);

// The read-out's ring around the point and its box, on the overlay layer.
class ReadOutMark {
public:
    ReadOutMark(QCustomPlot& plot, const QFont& font);

    bool visible() const { return ring_->visible() || box_->visible(); }
    // Shows the ring at p (an infinite value at the edge it points to) and
    // the box with text beside it, on the side with the more room.
    void show(ChartPoint p, const QString& text, const AxisScale& keyScale,
              const AxisScale& valueScale);
    void hide();

    // Hides the mark for the life of the object: a picture of the chart
    // shows the data, not the pointer's mark.
    class Hidden {
    public:
        explicit Hidden(ReadOutMark& mark);
        ~Hidden();
        Hidden(const Hidden&) = delete;
        Hidden& operator=(const Hidden&) = delete;

    private:
        ReadOutMark& mark_;
        bool ringShown_;
        bool boxShown_;
    };

private:
    QCustomPlot& plot_;
    QCPItemTracer* ring_;
    QCPItemText* box_;
};

} // namespace quendrix
