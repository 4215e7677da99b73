// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One series of a chart's model as the chart draws it: a QCustomPlot graph
// for a series in ascending x, a curve for a path, in the series' look and
// colour, with its legend entry. The plottable holds what is drawn of the
// points (ChartSampling.h), never the points themselves: those stay in the
// model.

#include "ChartModel.h"
#include "ChartSampling.h"

#include <qcustomplot.h>

#include <QString>

#include <vector>

namespace quendrix {

class ChartView;

class LineSeries {
public:
    ~LineSeries();
    LineSeries(const LineSeries&) = delete;
    LineSeries& operator=(const LineSeries&) = delete;

    // The legend's entry.
    QString title() const;
    int count() const { return static_cast<int>(points().size()); }
    // The point at index (0 ≤ index < count()), in the series' order.
    ChartPoint point(int index) const { return points()[static_cast<std::size_t>(index)]; }
    // The model's points; none while the model has no series here.
    const std::vector<ChartPoint>& points() const;
    // The model's series drawn, or null.
    const ChartSeries* model() const { return model_; }

    // What draws the series: the graph of a series in ascending x (null for
    // a path), the plottable either way.
    QCPGraph* graph() const { return qobject_cast<QCPGraph*>(plottable_); }
    QCPAbstractPlottable* plottable() const { return plottable_; }

private:
    friend class ChartView;
    explicit LineSeries(QCustomPlot& chart);
    // Draws series (nothing for null, and no legend entry) in its look.
    void show(const ChartSeries* series);
    // Hands the plottable the samples of the points for frame.
    void resample(const SampleFrame& frame);

    QCustomPlot& chart_;
    const ChartSeries* model_ = nullptr;
    QCPAbstractPlottable* plottable_ = nullptr;
};

} // namespace quendrix
