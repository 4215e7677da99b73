// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartView.h"

#include "ChartExport.h"
#include "Dispatch.h"
#include "EngineText.h"
#include "FileDialog.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLocale>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quendrix {

namespace {

const QColor PanelGrey(234, 234, 234);
const QColor AxisLineColour(64, 64, 64);
const QColor GridColour(169, 169, 169);
const QColor SeriesColour(255, 0, 0);
const QColor LegendShadowColour(128, 128, 128);
const QColor NoteBackground(255, 255, 225);
const QColor ReadOutBackground(255, 255, 255);
const QString ChartFontFamily = QStringLiteral("Verdana");
const QString Overlay = QStringLiteral("overlay");
// 8 points at 96 pixels per inch.
constexpr int ChartFontPixelSize = 11;
constexpr int LegendShadowOffset = 3;
// Room for a whole marker and its outline beyond the outermost points.
constexpr double EndMargin = ChartView::MarkerSize / 2 + 2;
// Points this far beyond the plot area still count for the samples.
constexpr double SampleMargin = ChartView::MarkerSize + 4;
// The read-out looks for the nearest point among those this many pixels to
// either side of the pointer, and at most this many points each way.
constexpr double ReadOutReach = 24;
constexpr std::size_t ReadOutLook = 4096;
// The read-out's box keeps this distance from the marked point.
constexpr double ReadOutOffset = 12;
// A zoom stops where a pixel would be less than a few ulps wide.
constexpr double SmallestRelativeRange = 0x1p-40;
constexpr double SmallestRange = 1e-200;

QBrush bottomToTopGradient(bool greyUpToMiddle) {
    // The brush is laid over whatever rectangle it fills: 0 is the bottom
    // edge, 1 the top edge.
    QLinearGradient gradient(0.0, 1.0, 0.0, 0.0);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0.0, PanelGrey);
    if (greyUpToMiddle)
        gradient.setColorAt(0.5, PanelGrey);
    gradient.setColorAt(1.0, Qt::white);
    return QBrush(gradient);
}

// The legend box with an opaque drop shadow.
class ShadowLegend : public QCPLegend {
protected:
    void draw(QCPPainter* painter) override {
        painter->fillRect(mOuterRect.translated(LegendShadowOffset, LegendShadowOffset),
                          LegendShadowColour);
        QCPLegend::draw(painter);
    }
};

// The series' graph: its data are the samples of the line, and its markers
// are drawn where the samples put them, not at the line's vertices.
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

void styleAxis(QCPAxis* axis, const QFont& font) {
    axis->setBasePen(QPen(AxisLineColour, 0));
    axis->setTickPen(QPen(GridColour, 0));
    axis->setSubTickPen(QPen(GridColour, 0));
    axis->grid()->setPen(QPen(GridColour, 0, Qt::DotLine));
    axis->setTickLabelFont(font);
    axis->setLabelFont(font);
    axis->setSelectedTickLabelFont(font);
    axis->setSelectedLabelFont(font);
}

// Widens [lower, upper] so that marginPixels at either end fall outside it on
// an axis lengthPixels long.
QCPRange withPixelMargins(QCPRange range, double marginPixels, double lengthPixels) {
    if (!(range.size() > QCPRange::minRange) ||
        !std::isfinite(range.size())) { // a single value: centre it
        const double half = range.lower != 0 ? std::abs(range.lower) * 0.1 : 1.0;
        return {range.lower - half, range.upper + half};
    }
    const double usable = std::max(lengthPixels - 2 * marginPixels, marginPixels);
    const double pad = range.size() * marginPixels / usable;
    return {range.lower - pad, range.upper + pad};
}

// Hides the read-out for the life of the object (a picture of the chart
// shows the data, not the pointer's mark).
class ReadOutHidden {
public:
    ReadOutHidden(QCPAbstractItem* tracer, QCPAbstractItem* text)
        : tracer_(tracer), text_(text), tracerShown_(tracer->visible()),
          textShown_(text->visible()) {
        tracer_->setVisible(false);
        text_->setVisible(false);
    }
    ~ReadOutHidden() {
        tracer_->setVisible(tracerShown_);
        text_->setVisible(textShown_);
    }
    ReadOutHidden(const ReadOutHidden&) = delete;
    ReadOutHidden& operator=(const ReadOutHidden&) = delete;

private:
    QCPAbstractItem* tracer_;
    QCPAbstractItem* text_;
    bool tracerShown_;
    bool textShown_;
};

} // namespace

QString infiniteNote(std::size_t total, std::size_t positive, std::size_t negative) {
    if (positive == 0 && negative == 0)
        return {};
    if (positive + negative == total) {
        if (total == 1)
            return positive ? ChartView::tr("The only point is INF, not drawn")
                            : ChartView::tr("The only point is -INF, not drawn");
        if (negative == 0)
            return ChartView::tr("All %1 points are INF, not drawn").arg(total);
        if (positive == 0)
            return ChartView::tr("All %1 points are -INF, not drawn").arg(total);
        return ChartView::tr("All %1 points are INF or -INF (%2 INF, %3 -INF), not drawn")
            .arg(total)
            .arg(positive)
            .arg(negative);
    }
    if (negative == 0)
        return (positive == 1 ? ChartView::tr("%1 point is INF, not drawn")
                              : ChartView::tr("%1 points are INF, not drawn"))
            .arg(positive);
    if (positive == 0)
        return (negative == 1 ? ChartView::tr("%1 point is -INF, not drawn")
                              : ChartView::tr("%1 points are -INF, not drawn"))
            .arg(negative);
    QString note;
    if (positive == 1)
        note = negative == 1 ? ChartView::tr("%1 point is INF and %2 is -INF, not drawn")
                             : ChartView::tr("%1 point is INF and %2 are -INF, not drawn");
    else
        note = negative == 1 ? ChartView::tr("%1 points are INF and %2 is -INF, not drawn")
                             : ChartView::tr("%1 points are INF and %2 are -INF, not drawn");
    return note.arg(positive).arg(negative);
}

// -- LineSeries -------------------------------------------------------------

LineSeries::LineSeries(ChartView& chart)
    : chart_(chart), graph_(new SeriesGraph(chart.xAxis, chart.yAxis)) {
    graph_->setName(ChartView::tr("Curve"));
    graph_->setPen(QPen(SeriesColour, 1));
    graph_->setLineStyle(QCPGraph::lsLine);
    graph_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(SeriesColour, 1),
                                            QBrush(SeriesColour), ChartView::MarkerSize));
}

void LineSeries::Clear() {
    std::vector<ChartPoint>().swap(points_);
    chart_.seriesChanged();
}

QString LineSeries::title() const {
    return graph_->name();
}

void LineSeries::add(std::vector<ChartPoint>&& points, bool sorted) {
    if (points.empty())
        return;
    // A point whose x is below earlier ones goes before them; among equal x
    // the earlier point stays first.
    const auto byX = [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; };
    if (!sorted)
        std::stable_sort(points.begin(), points.end(), byX);
    if (points_.empty()) {
        points_ = std::move(points); // taken over as it is, without a copy
    } else {
        const auto middle = static_cast<std::ptrdiff_t>(points_.size());
        points_.insert(points_.end(), points.begin(), points.end());
        std::inplace_merge(points_.begin(), points_.begin() + middle, points_.end(), byX);
    }
    chart_.seriesChanged();
}

// -- LineSeries::Batch ------------------------------------------------------

LineSeries::Batch::Batch(LineSeries& series) : series_(series) {}

LineSeries::Batch::~Batch() {
    commit();
}

void LineSeries::Batch::commit() {
    series_.add(std::move(points_), sorted_);
    points_ = {};
    sorted_ = true;
}

// -- ChartView --------------------------------------------------------------

ChartView::ChartView(QWidget* parent) : QCustomPlot(parent), series_(*this) {
    QFont font(ChartFontFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(ChartFontPixelSize);
    setFont(font);

    setBackground(bottomToTopGradient(true));
    axisRect()->setBackground(bottomToTopGradient(false));

    for (QCPAxis* axis : axisRect()->axes())
        styleAxis(axis, font);
    xAxis->setTicker(QSharedPointer<TrueValueTicker>::create(&keyScale_));
    yAxis->setTicker(QSharedPointer<TrueValueTicker>::create(&valueScale_));
    xAxis->setLabel(tr("X AXIS"));
    yAxis->setLabel(tr("Y AXIS"));
    xAxis->setRange(0, 1);
    yAxis->setRange(0, 1);

    // The legend sits right of the plot area, level with its top, so it can
    // never hide a part of the curve.
    axisRect()->insetLayout()->take(legend);
    QCPLegend* defaultLegend = legend;
    auto* shadowLegend = new ShadowLegend;
    auto* legendColumn = new QCPLayoutGrid;
    plotLayout()->addElement(0, 1, legendColumn);
    legendColumn->addElement(0, 0, shadowLegend);
    legendColumn->addElement(1, 0, new QCPLayoutElement(this));
    legendColumn->setRowStretchFactor(0, 0.001);
    legendColumn->setMargins(QMargins(0, 12, 12 + LegendShadowOffset, 0));
    plotLayout()->setColumnStretchFactor(1, 0.001);
    delete defaultLegend; // clears the legend pointer
    legend = shadowLegend;
    legend->setLayer(QStringLiteral("legend"));
    legend->setFont(font);
    legend->setSelectedFont(font);
    legend->setBorderPen(QPen(Qt::black, 0));
    legend->setVisible(true);
    legend->addItem(new QCPPlottableLegendItem(legend, series_.graph()));
    legendColumn->setMinimumMargins(QMargins(0, 0, 0, 0));
    legendColumn->setAutoMargins(QCP::msNone);
    // Keep the plot area's top and bottom edges where they would be without
    // the legend column.
    auto* group = new QCPMarginGroup(this);
    axisRect()->setMarginGroup(QCP::msTop | QCP::msBottom, group);

    // Zoom with the wheel about the pointer, pan by dragging; the ranges the
    // user gives the axes are checked, and end the automatic view.
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    for (QCPAxis* axis : {xAxis, yAxis})
        connect(axis, qOverload<const QCPRange&, const QCPRange&>(&QCPAxis::rangeChanged), this,
                [this, axis](const QCPRange& range, const QCPRange& old) {
                    userRangeChanged(axis, range, old);
                });

    // The note about points not drawn, at the top of the plot area; the
    // read-out, a ring around the point and a box with its values. All on the
    // overlay layer, which is redrawn on its own without the curve.
    note_ = new QCPItemText(this);
    note_->setLayer(Overlay);
    note_->position->setType(QCPItemPosition::ptAxisRectRatio);
    note_->position->setCoords(0.5, 0.02);
    note_->setPositionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    note_->setFont(font);
    note_->setPadding(QMargins(6, 3, 6, 3));
    note_->setBrush(QBrush(NoteBackground));
    note_->setPen(QPen(AxisLineColour, 0));
    note_->setVisible(false);

    tracer_ = new QCPItemTracer(this);
    tracer_->setLayer(Overlay);
    tracer_->setGraph(nullptr);
    tracer_->setStyle(QCPItemTracer::tsCircle);
    tracer_->setSize(MarkerSize + 6);
    tracer_->setPen(QPen(Qt::black, 1.5));
    tracer_->setBrush(Qt::NoBrush);
    tracer_->setVisible(false);

    readOut_ = new QCPItemText(this);
    readOut_->setLayer(Overlay);
    readOut_->position->setType(QCPItemPosition::ptAbsolute);
    readOut_->setFont(font);
    readOut_->setTextAlignment(Qt::AlignLeft);
    readOut_->setPadding(QMargins(6, 4, 6, 4));
    readOut_->setBrush(QBrush(ReadOutBackground));
    readOut_->setPen(QPen(AxisLineColour, 0));
    readOut_->setVisible(false);

    setMouseTracking(true);

    updateDescription();
}

ChartView::~ChartView() = default;

void ChartView::setLeftAxisTitle(const QString& text) {
    yAxis->setLabel(text);
    updateDescription();
    scheduleRedraw();
}

void ChartView::setBottomAxisTitle(const QString& text) {
    xAxis->setLabel(text);
    updateDescription();
    scheduleRedraw();
}

QString ChartView::leftAxisTitle() const {
    return yAxis->label();
}

QString ChartView::bottomAxisTitle() const {
    return xAxis->label();
}

void ChartView::scheduleRedraw() {
    replot(rpQueuedReplot);
}

QString ChartView::note() const {
    return infiniteNote(series_.points().size(), positiveInfinite_, negativeInfinite_);
}

void ChartView::seriesChanged() {
    // One pass: the values' extent and the infinite points.
    const std::vector<ChartPoint>& points = series_.points();
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    std::size_t positive = 0;
    std::size_t negative = 0;
    for (const ChartPoint& p : points) {
        if (std::isfinite(p.y)) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        } else if (p.y > 0) {
            ++positive;
        } else if (p.y < 0) {
            ++negative;
        }
    }
    positiveInfinite_ = positive;
    negativeInfinite_ = negative;
    valueExtent_ = low <= high ? std::optional(QCPRange(low, high)) : std::nullopt;
    // Every point has its place on the key axis, a gap too; the points are in
    // ascending order of x.
    const auto firstFinite = std::find_if(points.begin(), points.end(),
                                          [](const ChartPoint& p) { return std::isfinite(p.x); });
    const auto lastFinite = std::find_if(points.rbegin(), points.rend(),
                                         [](const ChartPoint& p) { return std::isfinite(p.x); });
    keyExtent_ = firstFinite == points.end()
                     ? std::nullopt
                     : std::optional(QCPRange(firstFinite->x, lastFinite->x));
    const auto magnitude = [](const std::optional<QCPRange>& r) {
        return r ? std::max(std::abs(r->lower), std::abs(r->upper)) : 0.0;
    };
    keyScale_ = AxisScale::forMagnitude(magnitude(keyExtent_));
    valueScale_ = AxisScale::forMagnitude(magnitude(valueExtent_));

    ++generation_;
    automaticView_ = true;
    tracer_->setVisible(false);
    readOut_->setVisible(false);
    readOutIndex_.reset();
    const QString text = note();
    note_->setText(text);
    note_->setVisible(!text.isEmpty());
    // The automatic view and the samples for it now, so the graph holds what
    // it will draw; the redraw itself waits for the event loop.
    updateLayout();
    updateDescription();
    scheduleRedraw();
}

bool ChartView::applyAxisRanges() {
    const auto scaled = [](const AxisScale& scale, const QCPRange& r) {
        return QCPRange(scale.toAxis(r.lower), scale.toAxis(r.upper));
    };
    const QCPRange keys = keyExtent_ ? withPixelMargins(scaled(keyScale_, *keyExtent_), EndMargin,
                                                        axisRect()->width())
                                     : QCPRange(0, 1);
    const QCPRange values = valueExtent_ ? withPixelMargins(scaled(valueScale_, *valueExtent_),
                                                            EndMargin, axisRect()->height())
                                         : QCPRange(0, 1);
    const QCPRange oldKeys = xAxis->range();
    const QCPRange oldValues = yAxis->range();
    settingRanges_ = true;
    xAxis->setRange(keys);
    yAxis->setRange(values);
    settingRanges_ = false;
    return xAxis->range() != oldKeys || yAxis->range() != oldValues;
}

void ChartView::resample() {
    const SampledFor now{generation_, xAxis->range(), yAxis->range(), axisRect()->size()};
    if (now == sampledFor_)
        return;
    sampledFor_ = now;
    SampleFrame frame;
    frame.keys = now.keys;
    frame.values = now.values;
    frame.width = now.size.width();
    frame.height = now.size.height();
    frame.keyScale = keyScale_;
    frame.valueScale = valueScale_;
    frame.margin = SampleMargin;
    Samples samples = sampleSeries(series_.points(), frame);
    // A container of its own each time: an emptied series frees the old one.
    auto line = QSharedPointer<QCPGraphDataContainer>::create();
    line->set(samples.line, true);
    series_.graph_->setData(line);
    static_cast<SeriesGraph*>(series_.graph_)->setMarkers(std::move(samples.markers));
}

QString ChartView::describe() const {
    // Numbers as the user's locale writes them, six significant digits, no
    // group separators: as a screen reader reads the fields.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto number = [&locale](double v) { return locale.toString(v, 'g', 6); };
    const auto range = [&number](const QString& axis, const QString& title, const QCPRange& r) {
        return tr("%1 (%2) from %3 to %4.").arg(axis, title, number(r.lower), number(r.upper));
    };
    const int count = series_.count();
    if (count == 0)
        return tr("No points. x: %1, y: %2.").arg(xAxis->label(), yAxis->label());
    QString text = count == 1 ? tr("1 point. ") : tr("%1 points. ").arg(count);
    text += keyExtent_ ? range(tr("x"), xAxis->label(), *keyExtent_)
                       : tr("x (%1): no finite value.").arg(xAxis->label());
    text += u' ';
    text += valueExtent_ ? range(tr("y"), yAxis->label(), *valueExtent_)
                         : tr("y (%1): no finite value.").arg(yAxis->label());
    return text;
}

void ChartView::updateDescription() {
    setAccessibleDescription(describe());
}

void ChartView::updateLayout() {
    // The margins depend on the plot area's size, which depends on the tick
    // labels of the ranges: lay out, scale, and lay out again while the
    // ranges move, so that the automatic view depends on the data and the
    // size alone. Then the samples for what the plot area shows.
    // A few rounds at most: new labels rarely move the edge a second time.
    QCustomPlot::updateLayout();
    for (int round = 0; round < 3 && automaticView_ && applyAxisRanges(); ++round)
        QCustomPlot::updateLayout();
    resample();
}

void ChartView::resetView() {
    automaticView_ = true;
    hideReadOut();
    scheduleRedraw();
}

bool ChartView::rangeShowable(const QCPAxis* axis, const QCPRange& range) const {
    const AxisScale& scale = axis == xAxis ? keyScale_ : valueScale_;
    // Within the doubles, and wide enough for a pixel to span a few of them.
    if (!std::isfinite(scale.toValue(range.lower)) || !std::isfinite(scale.toValue(range.upper)))
        return false;
    const double magnitude = std::max(std::abs(range.lower), std::abs(range.upper));
    return range.size() >= std::max(SmallestRange, magnitude * SmallestRelativeRange);
}

void ChartView::userRangeChanged(QCPAxis* axis, const QCPRange& range, const QCPRange& old) {
    if (settingRanges_)
        return;
    if (!rangeShowable(axis, range)) {
        settingRanges_ = true;
        axis->setRange(old);
        settingRanges_ = false;
        return;
    }
    automaticView_ = false;
}

// -- the read-out -------------------------------------------------------------------

double ChartView::valuePixel(double y) const {
    if (std::isfinite(y))
        return yAxis->coordToPixel(valueScale_.toAxis(y));
    if (std::isnan(y))
        return std::numeric_limits<double>::quiet_NaN();
    return y > 0 ? axisRect()->top() : axisRect()->bottom();
}

std::optional<std::size_t> ChartView::nearestPoint(QPointF pos) const {
    const std::vector<ChartPoint>& points = series_.points();
    if (points.empty())
        return std::nullopt;
    // A search on the sorted x, then the nearest on the plot among the points
    // within reach of the pointer's column.
    const double x = keyScale_.toValue(xAxis->pixelToCoord(pos.x()));
    const auto split = static_cast<std::size_t>(
        std::lower_bound(points.begin(), points.end(), x,
                         [](const ChartPoint& p, double value) { return p.x < value; }) -
        points.begin());
    const auto horizontal = [&](std::size_t i) {
        return xAxis->coordToPixel(keyScale_.toAxis(points[i].x)) - pos.x();
    };
    std::optional<std::size_t> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    const auto consider = [&](std::size_t i) {
        const double dx = horizontal(i);
        if (!(std::abs(dx) <= ReadOutReach))
            return false;
        const double py = valuePixel(points[i].y);
        const double dy = std::isnan(py) ? 0 : py - pos.y();
        const double distance = dx * dx + dy * dy;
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
    if (best)
        return best;
    // Nothing within reach: the nearer neighbour in x.
    if (split == points.size())
        return split - 1;
    if (split == 0)
        return 0;
    return std::abs(horizontal(split - 1)) <= std::abs(horizontal(split)) ? split - 1 : split;
}

void ChartView::readOutAt(QPointF pos) {
    if (!axisRect()->rect().contains(pos.toPoint())) {
        hideReadOut();
        return;
    }
    const std::optional<std::size_t> index = nearestPoint(pos);
    if (!index) {
        hideReadOut();
        return;
    }
    if (index == readOutIndex_ && tracer_->visible())
        return;
    readOutIndex_ = index;
    const ChartPoint p = series_.points()[*index];
    // The ring sits on the point; an infinite value at the edge it points to.
    QCPItemPosition* at = tracer_->position;
    at->setTypeX(QCPItemPosition::ptPlotCoords);
    if (std::isfinite(p.y)) {
        at->setTypeY(QCPItemPosition::ptPlotCoords);
        at->setCoords(keyScale_.toAxis(p.x), valueScale_.toAxis(p.y));
    } else {
        at->setTypeY(QCPItemPosition::ptAxisRectRatio);
        at->setCoords(keyScale_.toAxis(p.x), std::isnan(p.y) ? 0.5 : p.y > 0 ? 0.0 : 1.0);
    }
    tracer_->setVisible(true);

    // The box beside the ring, on the side with the more room.
    readOut_->setText(readOutText());
    const QPointF ring = at->pixelPosition();
    const QRect area = axisRect()->rect();
    const bool right = ring.x() > area.center().x();
    const bool lower = ring.y() > area.center().y();
    readOut_->setPositionAlignment((right ? Qt::AlignRight : Qt::AlignLeft) |
                                   (lower ? Qt::AlignBottom : Qt::AlignTop));
    readOut_->position->setPixelPosition(ring + QPointF(right ? -ReadOutOffset : ReadOutOffset,
                                                        lower ? -ReadOutOffset : ReadOutOffset));
    readOut_->setVisible(true);
    layer(Overlay)->replot();
}

void ChartView::hideReadOut() {
    if (!tracer_->visible() && !readOut_->visible())
        return;
    tracer_->setVisible(false);
    readOut_->setVisible(false);
    readOutIndex_.reset();
    layer(Overlay)->replot();
}

QString ChartView::readOutText() const {
    if (!readOutIndex_)
        return {};
    const ChartPoint p = series_.points()[*readOutIndex_];
    return tr("x = %1 %2\ny = %3 %4")
        .arg(formatFullPrecision(p.x), bottomAxisTitle(), formatFullPrecision(p.y),
             leftAxisTitle());
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    QCustomPlot::mouseMoveEvent(event);
    if (event->buttons() == Qt::NoButton)
        readOutAt(event->position());
    else
        hideReadOut();
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    hideReadOut();
    QCustomPlot::mousePressEvent(event);
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    QCustomPlot::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        resetView();
}

void ChartView::wheelEvent(QWheelEvent* event) {
    hideReadOut();
    const QPointF pos = event->position();
    if (!axisRect()->rect().contains(pos.toPoint()) || event->angleDelta().y() == 0) {
        QCustomPlot::wheelEvent(event);
        return;
    }
    // Zoom about the pointer: the coordinates under it stay under it, also
    // when the tick labels of the new ranges move the plot area's edges.
    const double steps = event->angleDelta().y() / 120.0;
    const double x = xAxis->pixelToCoord(pos.x());
    const double y = yAxis->pixelToCoord(pos.y());
    xAxis->scaleRange(std::pow(axisRect()->rangeZoomFactor(Qt::Horizontal), steps), x);
    yAxis->scaleRange(std::pow(axisRect()->rangeZoomFactor(Qt::Vertical), steps), y);
    QCustomPlot::updateLayout();
    xAxis->moveRange(x - xAxis->pixelToCoord(pos.x()));
    yAxis->moveRange(y - yAxis->pixelToCoord(pos.y()));
    scheduleRedraw();
    event->accept();
}

void ChartView::leaveEvent(QEvent* event) {
    hideReadOut();
    QCustomPlot::leaveEvent(event);
}

void ChartView::contextMenuEvent(QContextMenuEvent* event) {
    hideReadOut();
    QMenu* menu = createContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

// -- taking the data out --------------------------------------------------------------

QMenu* ChartView::createContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("chartMenu"));
    const bool hasData = series_.count() > 0;
    const auto add = [&](const QString& text, const char* name, bool enabled, auto command) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [command] { dispatch(command); });
    };
    add(tr("Copy data"), "copyData", hasData, [this] { copyData(); });
    add(tr("Save data…"), "saveData", hasData, [this] { saveData(); });
    for (const auto& [action, needsData] : menuActions_) {
        if (action.isNull())
            continue;
        action->setEnabled(!needsData || hasData);
        menu->addAction(action);
    }
    add(tr("Save image…"), "saveImage", hasData, [this] { saveImage(); });
    add(tr("Reset view"), "resetView", true, [this] { resetView(); });
    return menu;
}

void ChartView::addMenuAction(QAction* action, bool needsData) {
    menuActions_.emplace_back(action, needsData);
}

QString ChartView::dataText() const {
    return seriesClipboardText(series_.points(), bottomAxisTitle(), leftAxisTitle(),
                               QString::fromUtf8(decimalSeparator()));
}

void ChartView::copyData() const {
    QGuiApplication::clipboard()->setText(dataText());
}

void ChartView::saveData() {
    const std::optional<SaveFileChoice> choice = chooseSaveFile(
        this, {tr("Save data"), {tr("CSV files (*.csv)"), tr("All files (*)")}, tr("curve.csv")});
    if (choice)
        writeData(choice->path);
}

void ChartView::saveImage() {
    const QString png = tr("PNG image (*.png)");
    const QString pdf = tr("PDF document (*.pdf)");
    const std::optional<SaveFileChoice> choice =
        chooseSaveFile(this, {tr("Save image"), {png, pdf}, tr("curve.png")});
    if (!choice)
        return;
    // The file name's extension decides; without one of ours, the filter,
    // whose extension is then added.
    QString path = choice->path;
    const QString suffix = QFileInfo(path).suffix().toLower();
    ImageFormat format = ImageFormat::Png;
    if (suffix == QStringLiteral("pdf")) {
        format = ImageFormat::Pdf;
    } else if (suffix != QStringLiteral("png")) {
        format = choice->nameFilter == pdf ? ImageFormat::Pdf : ImageFormat::Png;
        path += format == ImageFormat::Pdf ? QStringLiteral(".pdf") : QStringLiteral(".png");
    }
    writeImage(path, format);
}

void ChartView::writeData(const QString& path) const {
    const QString separator = QString::fromUtf8(decimalSeparator());
    writeFileAtomically(path, [&](QIODevice& device) {
        return writeSeriesCsv(device, series_.points(), bottomAxisTitle(), leftAxisTitle(),
                              separator);
    });
}

void ChartView::writeImage(const QString& path, ImageFormat format) {
    const ReadOutHidden hidden(tracer_, readOut_);
    if (format == ImageFormat::Png) {
        const QImage image = toPixmap(width(), height()).toImage();
        writeFileAtomically(path, [&image](QIODevice& device) {
            QImageWriter writer(&device, "png");
            return writer.write(image);
        });
    } else {
        writeFileAtomically(path, [this](QIODevice& device) { return writePdf(device); });
    }
}

bool ChartView::writePdf(QIODevice& device) {
    // As QCustomPlot's own PDF export does it: one page of the chart's size
    // in points, drawn in vectors.
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Quendrix"));
    writer.setResolution(96);
    QPageLayout page;
    page.setMode(QPageLayout::FullPageMode);
    page.setOrientation(QPageLayout::Portrait);
    page.setMargins(QMarginsF(0, 0, 0, 0));
    page.setPageSize(
        QPageSize(QSizeF(width(), height()), QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageLayout(page);
    QCPPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.setWindow(viewport());
    if (mBackgroundBrush.style() != Qt::NoBrush)
        painter.fillRect(viewport(), mBackgroundBrush);
    draw(&painter);
    return painter.end();
}

} // namespace quendrix
