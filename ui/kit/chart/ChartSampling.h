// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the chart hands QCustomPlot to draw: the part of the series that the
// plot area shows, reduced to the plot area's pixels.
//
// The series keeps its points as exact doubles (a million of them at most);
// the graph receives only what it draws. Per pixel column the line keeps the
// first, lowest, highest and last point of each unbroken run, which draws
// the same pixels as every point would; a marker is kept for every pixel a
// point falls in, so markers are drawn wherever points are; an infinite or
// NaN value breaks the line. Segments that leave the plot area are cut a
// little beyond its edge, so no coordinate handed on is far outside it. The
// samples are made anew whenever the view or the plot area's size changes.

#include "ChartAxes.h"
#include "ChartModel.h"

#include <qcustomplot.h>

#include <cstddef>
#include <vector>

namespace quendrix {

// The plot area the samples are made for.
struct SampleFrame {
    QCPRange keys;   // the horizontal range, in axis coordinates
    QCPRange values; // the vertical range, in axis coordinates
    double width = 0;
    double height = 0;
    AxisScale keyScale;
    AxisScale valueScale;
    // How far beyond the plot area, in pixels, points still count (more
    // than a marker's radius).
    double margin = 0;
};

struct Samples {
    // The line, in axis coordinates and ascending order of key; an entry
    // with a NaN value breaks it.
    QVector<QCPGraphData> line;
    // One marker per pixel that points fall in, in axis coordinates.
    QVector<QCPGraphData> markers;
};

// The samples of points (in ascending order of x) for frame.
Samples sampleSeries(const std::vector<ChartPoint>& points, const SampleFrame& frame);

// The samples of a path (points in their own order, ChartModel.h) for frame,
// in axis coordinates: every point but those that fall into the pixel of the
// point before them, the last point always (a closed loop closes), and a
// break (a NaN value) for each run of infinite or NaN values. The curve
// draws its markers on them and cuts its line to the plot area itself.
QVector<QCPCurveData> samplePath(const std::vector<ChartPoint>& points, const SampleFrame& frame);

} // namespace quendrix
