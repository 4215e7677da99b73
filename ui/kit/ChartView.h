// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qcustomplot.h>

#include <QString>

#include <optional>
#include <vector>

namespace quendrix {

class ChartView;

// One point of the series: the input coefficient and the converted one.
struct ChartPoint {
    double x;
    double y;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// The chart's one line series: red line with circle markers on the bottom and
// left axes. It keeps its points exactly as they were added, infinite values
// included, in ascending order of x; the chart draws what can be drawn of
// them (an infinite or NaN value is a gap in the line).
class LineSeries {
public:
    // Buffers points and hands them to the series in one go when it is
    // committed or destroyed. The destructor commits too, so when the code
    // producing the points throws, the points produced before the failure are
    // on the chart all the same.
    class Batch {
    public:
        explicit Batch(LineSeries& series);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        void reserve(std::size_t count) { points_.reserve(count); }
        void add(double x, double y) {
            if (!points_.empty() && x < points_.back().x)
                sorted_ = false;
            points_.push_back({x, y});
        }
        // Hands the buffered points to the series and asks for one redraw.
        void commit();

    private:
        LineSeries& series_;
        std::vector<ChartPoint> points_;
        bool sorted_ = true;
    };

    // Removes all points and gives their memory back.
    void Clear();

    QString title() const;
    int count() const { return static_cast<int>(points_.size()); }
    // The point at index (0 ≤ index < count()), in ascending order of x.
    ChartPoint point(int index) const { return points_[static_cast<std::size_t>(index)]; }
    const std::vector<ChartPoint>& points() const { return points_; }

    // The graph that draws the series.
    QCPGraph* graph() const { return graph_; }

private:
    friend class ChartView;
    explicit LineSeries(ChartView& chart);
    // Merges points (in ascending order of x when sorted, in arrival order
    // otherwise) into the series.
    void add(std::vector<ChartPoint>&& points, bool sorted);

    ChartView& chart_;
    QCPGraph* graph_;
    std::vector<ChartPoint> points_;
};

// The chart of the parameter curve: one line series, gradient backgrounds,
// legend beside the plot area, axes that scale to the data with room for the
// first and last markers.
class ChartView : public QCustomPlot {
    Q_OBJECT

public:
    explicit ChartView(QWidget* parent = nullptr);
    ~ChartView() override;

    LineSeries& series() { return series_; }
    const LineSeries& series() const { return series_; }

    void setLeftAxisTitle(const QString& text);
    void setBottomAxisTitle(const QString& text);
    QString leftAxisTitle() const;
    QString bottomAxisTitle() const;

    // Diameter of the circle markers in pixels.
    static constexpr double MarkerSize = 8.0;

    // What the chart shows, in words, for assistive technology: the number
    // of points and the ranges of x and y with the axis titles. It is the
    // chart's accessible description and follows every change.
    QString describe() const;

protected:
    void updateLayout() override;

private:
    friend class LineSeries;
    // Hands the series' points to the graph and takes the data's extent;
    // asks for a redraw.
    void seriesChanged();
    // Asks for one redraw in the next pass of the event loop; several changes
    // in one handler share it.
    void scheduleRedraw();
    // Sets the axis ranges to the data's extent, widened so that markers at
    // the ends fit inside the plot area. True when a range changed.
    bool applyAxisRanges();
    // Sets the accessible description to describe().
    void updateDescription();

    LineSeries series_;
    // The extent of the data: the keys of every point, the values of the drawn
    // ones as the graph reports them; none while there is nothing there.
    std::optional<QCPRange> keyExtent_;
    std::optional<QCPRange> valueExtent_;
};

} // namespace quendrix
