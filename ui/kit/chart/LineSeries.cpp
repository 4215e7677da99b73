// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineSeries.h"

#include "ChartStyle.h"

#include <utility>

namespace quendrix {

namespace {

// A graph whose data are the samples of the line, and whose markers are
// drawn where the samples put them, not at the line's vertices.
class SeriesGraph : public QCPGraph {
public:
    SeriesGraph(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPGraph(keyAxis, valueAxis) {
        // The samples are made for the pixels already.
        setAdaptiveSampling(false);
    }

    void setMarkers(QVector<QCPGraphData> markers) { markers_ = std::move(markers); }

protected:
    void getOptimizedScatterData(QVector<QCPGraphData>* scatterData,
                                 QCPGraphDataContainer::const_iterator,
                                 QCPGraphDataContainer::const_iterator) const override {
        *scatterData = markers_;
    }

private:
    QVector<QCPGraphData> markers_;
};

const std::vector<ChartPoint> NoPoints;

} // namespace

LineSeries::LineSeries(QCustomPlot& chart) : chart_(chart) {}

LineSeries::~LineSeries() {
    if (plottable_ != nullptr)
        chart_.removePlottable(plottable_);
}

QString LineSeries::title() const {
    return plottable_->name();
}

const std::vector<ChartPoint>& LineSeries::points() const {
    return model_ != nullptr ? model_->points() : NoPoints;
}

void LineSeries::show(const ChartSeries* series) {
    model_ = series;
    // A path needs a curve, which keeps the points' order; a graph sorts them
    // by x.
    const bool path = series != nullptr && series->order() == PointOrder::AsGiven;
    if (plottable_ == nullptr || path != (graph() == nullptr)) {
        if (plottable_ != nullptr)
            chart_.removePlottable(plottable_);
        if (path)
            plottable_ = new QCPCurve(chart_.xAxis, chart_.yAxis);
        else
            plottable_ = new SeriesGraph(chart_.xAxis, chart_.yAxis);
    }
    if (series == nullptr) {
        plottable_->setVisible(false);
        return;
    }
    plottable_->setVisible(true);
    plottable_->setName(series->title);
    plottable_->setPen(QPen(series->colour, 1));
    const bool line = series->look != SeriesLook::Markers;
    const QCPScatterStyle markers =
        series->look == SeriesLook::Line
            ? QCPScatterStyle()
            : QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(series->colour, 1),
                              QBrush(series->colour), chartstyle::MarkerSize);
    if (auto* g = graph()) {
        g->setLineStyle(line ? QCPGraph::lsLine : QCPGraph::lsNone);
        g->setScatterStyle(markers);
    } else {
        auto* curve = static_cast<QCPCurve*>(plottable_);
        curve->setLineStyle(line ? QCPCurve::lsLine : QCPCurve::lsNone);
        curve->setScatterStyle(markers);
    }
}

void LineSeries::resample(const SampleFrame& frame) {
    const std::vector<ChartPoint>& all = points();
    if (auto* g = static_cast<SeriesGraph*>(graph())) {
        Samples samples = sampleSeries(all, frame);
        // A container of its own each time: an emptied series frees the old one.
        auto line = QSharedPointer<QCPGraphDataContainer>::create();
        line->set(samples.line, true);
        g->setData(line);
        g->setMarkers(std::move(samples.markers));
    } else {
        auto path = QSharedPointer<QCPCurveDataContainer>::create();
        path->set(samplePath(all, frame), true);
        static_cast<QCPCurve*>(plottable_)->setData(path);
    }
}

} // namespace quendrix
