// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChartAxes.h"
#include "ChartExtent.h"
#include "ChartModel.h"
#include "ChartReadOut.h"
#include "ChartStyle.h"
#include "LineSeries.h"

#include <qcustomplot.h>

#include <QPointer>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace quendrix {

// A chart of a model (ChartModel.h): each series drawn in its look, gradient
// backgrounds, the legend beside the plot area, axes titled by the model
// that scale to the data with room for the outermost markers.
//
// Beyond that: every finite series is drawn at any magnitude (ChartAxes.h),
// a note in the plot area counts the infinite points, hovering marks the
// nearest point and reads it out in full precision, the wheel zooms about the
// pointer, dragging pans, a double click returns to the automatic view, and
// the context menu copies or saves the data and saves the picture.
class ChartView : public QCustomPlot {
    Q_OBJECT

public:
    explicit ChartView(QWidget* parent = nullptr);
    ~ChartView() override;

    // What a chart shows until it is given a model: the titles "X AXIS" and
    // "Y AXIS", and one series "Curve" without points, a red line with
    // circle markers.
    static CurveModel blankModel();

    // -- the model ---------------------------------------------------------------
    // Shows model (the blank model for none) in place of the one shown, and
    // keeps it while it shows it; returns to the automatic view and asks for
    // one redraw in the next pass of the event loop.
    void setModel(std::shared_ptr<const CurveModel> model);
    void setModel(CurveModel model);
    const CurveModel& model() const { return *model_; }
    const std::shared_ptr<const CurveModel>& sharedModel() const { return model_; }

    // The drawn series, one per series of the model; the first is there also
    // while the model has none.
    int seriesCount() const { return static_cast<int>(series_.size()); }
    LineSeries& series(int index = 0) { return *series_[static_cast<std::size_t>(index)]; }
    const LineSeries& series(int index = 0) const {
        return *series_[static_cast<std::size_t>(index)];
    }

    QString leftAxisTitle() const { return model_->y.title; }
    QString bottomAxisTitle() const { return model_->x.title; }

    // Diameter of the circle markers in pixels.
    static constexpr double MarkerSize = chartstyle::MarkerSize;

    // -- the view ---------------------------------------------------------------
    // Whether the axes show the automatic view: the data's extent, widened so
    // that the outermost markers are whole. Every new model returns to it;
    // zooming and panning leave it.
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
    // The point marked, if any: its index in its series, its series, and the
    // read-out's text (ChartReadOut.h).
    std::optional<std::size_t> readOutIndex() const;
    std::optional<std::size_t> readOutSeries() const;
    QString readOutText() const;

    // -- taking the data out ---------------------------------------------------------
    // The context menu: "Copy data", "Save data…", "Save image…", "Reset
    // view"; the first three disabled while the model has no points. The
    // caller owns it.
    QMenu* createContextMenu(QWidget* parent);
    // Adds action to the context menu after "Save data…", in the order
    // added; with needsData it is disabled while the model has no points.
    // The caller owns the action and runs its command.
    void addMenuAction(QAction* action, bool needsData);
    // The model as the clipboard takes it (modelClipboardText).
    QString dataText() const;
    // "Copy data": dataText() onto the clipboard.
    void copyData() const;
    // "Save data…", "Save image…": ask for a file (chooseSaveFile) and write
    // it; nothing when the user cancels. Throw EWriteError when the file
    // cannot be written.
    void saveData();
    void saveImage();
    // The files themselves, written atomically: CSV (writeModelCsv), and the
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
    // Everything of setModel but the layout and the redraw.
    void takeModel(std::shared_ptr<const CurveModel> model);
    // One drawn series per series of the model, in its order in the legend.
    void showSeries();
    // Asks for one redraw in the next pass of the event loop; several changes
    // in one handler share it.
    void scheduleRedraw();
    // Sets the axis ranges to the data's extent, widened so that markers at
    // the ends fit inside the plot area. True when a range changed.
    bool applyAxisRanges();
    // Hands the series the samples of their points for the present view,
    // unless they have them already.
    void resample();
    // A range the user's zoom or pan gave an axis: kept when the axis can show
    // it, else the old range is put back; either way the view is the user's.
    void userRangeChanged(QCPAxis* axis, const QCPRange& range, const QCPRange& old);
    bool rangeShowable(const QCPAxis* axis, const QCPRange& range) const;
    PlotPixels pixels() const;
    bool writePdf(QIODevice& device);

    // Sets the accessible description to describe().
    void updateDescription();

    std::shared_ptr<const CurveModel> model_;
    std::vector<std::unique_ptr<LineSeries>> series_;
    AxisScale keyScale_;
    AxisScale valueScale_;
    ModelExtent extent_;
    bool automaticView_ = true;
    // Set while the chart sets the axis ranges itself.
    bool settingRanges_ = false;

    // What the series' samples were made for.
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
    std::unique_ptr<ReadOutMark> mark_;
    std::optional<SeriesPoint> readOut_;
};

// A model made for a chart, shown twice: as it starts, at once (a copy, so
// start it without points), which lets the model shown before go with its
// points before new ones are made; and as made when the update ends, also
// when the code making it throws, so that what was made before a failure is
// shown all the same. Each time it becomes the owner's and the chart's.
class ChartUpdate {
public:
    ChartUpdate(ChartView& chart, std::shared_ptr<const CurveModel>& owner, CurveModel start);
    ~ChartUpdate();
    ChartUpdate(const ChartUpdate&) = delete;
    ChartUpdate& operator=(const ChartUpdate&) = delete;

    CurveModel& model() { return model_; }

private:
    ChartView& chart_;
    std::shared_ptr<const CurveModel>& owner_;
    CurveModel model_;
};

} // namespace quendrix
