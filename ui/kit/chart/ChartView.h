// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChartAxes.h"
#include "ChartSampling.h"

#include <qcustomplot.h>

#include <QPointer>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace quendrix {

class ChartView;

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

        // Room for count points, so that adding them never moves the ones
        // already buffered.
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

    // The graph that draws the series. It holds what is drawn of the points
    // (ChartSampling.h), not the points themselves.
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
//
// Beyond that: every finite curve is drawn at any magnitude (ChartAxes.h),
// a note in the plot area counts the infinite points, hovering marks the
// nearest point and reads it out in full precision, the wheel zooms about the
// pointer, dragging pans, a double click returns to the automatic view, and
// the context menu copies or saves the data and saves the picture.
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

    // -- the view ---------------------------------------------------------------
    // Whether the axes show the automatic view: the data's extent, widened so
    // that the outermost markers are whole. Every change of the series
    // returns to it; zooming and panning leave it.
    bool automaticView() const { return automaticView_; }
    // Back to the automatic view (double click, "Reset view").
    void resetView();
    // The scales of the axes' coordinates (ChartAxes.h).
    const AxisScale& keyScale() const { return keyScale_; }
    const AxisScale& valueScale() const { return valueScale_; }

    // The note in the plot area about the points that are not drawn, for
    // instance "36 points are INF, not drawn"; empty when there is none.
    QString note() const;

    // -- the read-out -------------------------------------------------------------
    // The point marked by hovering at pos (widget pixels), read out; the
    // mark goes when pos leaves the plot area. Mouse moves call it.
    void readOutAt(QPointF pos);
    void hideReadOut();
    // The index of the point marked, if any, and the read-out's text: x and y
    // in full precision, each with its axis title.
    std::optional<std::size_t> readOutIndex() const { return readOutIndex_; }
    QString readOutText() const;

    // -- taking the data out ---------------------------------------------------------
    // The context menu: "Copy data", "Save data…", "Save image…", "Reset
    // view"; the first three disabled while the series is empty. The caller
    // owns it.
    QMenu* createContextMenu(QWidget* parent);
    // Adds action to the context menu after "Save data…", in the order
    // added; with needsData it is disabled while the series is empty. The
    // caller owns the action and runs its command.
    void addMenuAction(QAction* action, bool needsData);
    // The series as the clipboard takes it (seriesClipboardText).
    QString dataText() const;
    // "Copy data": dataText() onto the clipboard.
    void copyData() const;
    // "Save data…", "Save image…": ask for a file (chooseSaveFile) and write
    // it; nothing when the user cancels. Throw EWriteError when the file
    // cannot be written.
    void saveData();
    void saveImage();
    // The files themselves, written atomically: CSV (writeSeriesCsv), and the
    // chart as shown at its size as PNG or PDF.
    enum class ImageFormat { Png, Pdf };
    void writeData(const QString& path) const;
    void writeImage(const QString& path, ImageFormat format);

    // What the chart shows, in words, for assistive technology: the number
    // of points and the ranges of x and y with the axis titles. It is the
    // chart's accessible description and follows every change.
    QString describe() const;

protected:
    void updateLayout() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class LineSeries;
    // Takes the extent and the infinite points of the series, returns to the
    // automatic view, samples the series for it and asks for a redraw.
    void seriesChanged();
    // Asks for one redraw in the next pass of the event loop; several changes
    // in one handler share it.
    void scheduleRedraw();
    // Sets the axis ranges to the data's extent, widened so that markers at
    // the ends fit inside the plot area. True when a range changed.
    bool applyAxisRanges();
    // Hands the graph the samples of the series for the present view, unless
    // it has them already.
    void resample();
    // A range the user's zoom or pan gave an axis: kept when the axis can show
    // it, else the old range is put back; either way the view is the user's.
    void userRangeChanged(QCPAxis* axis, const QCPRange& range, const QCPRange& old);
    bool rangeShowable(const QCPAxis* axis, const QCPRange& range) const;
    std::optional<std::size_t> nearestPoint(QPointF pos) const;
    // The vertical pixel of y on the plot (an infinity at the plot area's edge).
    double valuePixel(double y) const;
    bool writePdf(QIODevice& device);

    // Sets the accessible description to describe().
    void updateDescription();

    LineSeries series_;
    AxisScale keyScale_;
    AxisScale valueScale_;
    // The extent of the data in true values: the keys of every point, the
    // values of the finite ones; none while there is nothing there.
    std::optional<QCPRange> keyExtent_;
    std::optional<QCPRange> valueExtent_;
    std::size_t positiveInfinite_ = 0;
    std::size_t negativeInfinite_ = 0;
    bool automaticView_ = true;
    // Set while the chart sets the axis ranges itself.
    bool settingRanges_ = false;

    // What the graph's samples were made for.
    struct SampledFor {
        std::uint64_t generation = 0;
        QCPRange keys;
        QCPRange values;
        QSize size;
        friend bool operator==(const SampledFor&, const SampledFor&) = default;
    };
    std::uint64_t generation_ = 1;
    SampledFor sampledFor_;

    std::vector<std::pair<QPointer<QAction>, bool>> menuActions_;

    QCPItemText* note_;
    QCPItemTracer* tracer_;
    QCPItemText* readOut_;
    std::optional<std::size_t> readOutIndex_;
};

// The note about points not drawn: total points, of which positive are INF
// and negative -INF ("36 points are INF, not drawn"); empty when none is.
QString infiniteNote(std::size_t total, std::size_t positive, std::size_t negative);

} // namespace quendrix
