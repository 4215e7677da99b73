// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartView.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quendrix {

namespace {

const QColor PanelGrey(234, 234, 234);
const QColor AxisLineColour(64, 64, 64);
const QColor GridColour(169, 169, 169);
const QColor SeriesColour(255, 0, 0);
const QColor LegendShadowColour(128, 128, 128);
const QString ChartFontFamily = QStringLiteral("Verdana");
// 8 points at 96 pixels per inch.
constexpr int ChartFontPixelSize = 11;
constexpr int LegendShadowOffset = 3;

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

} // namespace

// -- LineSeries -------------------------------------------------------------

LineSeries::LineSeries(ChartView& chart)
    : chart_(chart), graph_(chart.addGraph(chart.xAxis, chart.yAxis)) {
    graph_->setName(QStringLiteral("Curve"));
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
    xAxis->setLabel(QStringLiteral("X AXIS"));
    yAxis->setLabel(QStringLiteral("Y AXIS"));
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

void ChartView::seriesChanged() {
    // The graph draws a gap where a value is not finite.
    const std::vector<ChartPoint>& points = series_.points();
    QVector<QCPGraphData> drawn;
    drawn.reserve(static_cast<qsizetype>(points.size()));
    for (const ChartPoint& p : points)
        drawn.append(QCPGraphData(p.x, std::isfinite(p.y) ? p.y : qQNaN()));
    // A container of its own each time: emptying the series frees the old
    // one instead of keeping its capacity.
    auto container = QSharedPointer<QCPGraphDataContainer>::create();
    container->set(drawn, true);
    series_.graph_->setData(container);

    // Every point has its place on the key axis, a gap too; the points are in
    // ascending order of x.
    keyExtent_ =
        points.empty() ? std::nullopt : std::optional(QCPRange(points.front().x, points.back().x));
    bool found = false;
    const QCPRange values = series_.graph_->getValueRange(found);
    valueExtent_ = found ? std::optional(values) : std::nullopt;
    updateDescription();
    scheduleRedraw();
}

bool ChartView::applyAxisRanges() {
    // Room for a whole marker and its outline beyond the outermost points.
    const double margin = MarkerSize / 2 + 2;
    const QCPRange keys =
        keyExtent_ ? withPixelMargins(*keyExtent_, margin, axisRect()->width()) : QCPRange(0, 1);
    const QCPRange values = valueExtent_
                                ? withPixelMargins(*valueExtent_, margin, axisRect()->height())
                                : QCPRange(0, 1);
    const QCPRange oldKeys = xAxis->range();
    const QCPRange oldValues = yAxis->range();
    xAxis->setRange(keys);
    yAxis->setRange(values);
    return xAxis->range() != oldKeys || yAxis->range() != oldValues;
}

QString ChartView::describe() const {
    // Numbers as the user's locale writes them, six significant digits, no
    // group separators: as a screen reader reads the fields.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto number = [&locale](double v) { return locale.toString(v, 'g', 6); };
    const auto range = [&number](const char* axis, const QString& title, const QCPRange& r) {
        return QStringLiteral("%1 (%2) from %3 to %4.")
            .arg(QLatin1String(axis), title, number(r.lower), number(r.upper));
    };
    const int count = series_.count();
    if (count == 0)
        return QStringLiteral("No points. x: %1, y: %2.").arg(xAxis->label(), yAxis->label());
    QString text =
        count == 1 ? QStringLiteral("1 point. ") : QStringLiteral("%1 points. ").arg(count);
    text += range("x", xAxis->label(), *keyExtent_);
    text += u' ';
    text += valueExtent_ ? range("y", yAxis->label(), *valueExtent_)
                         : QStringLiteral("y (%1): no finite value.").arg(yAxis->label());
    return text;
}

void ChartView::updateDescription() {
    setAccessibleDescription(describe());
}

void ChartView::updateLayout() {
    // The margins depend on the plot area's size, which depends on the tick
    // labels of the ranges: lay out, scale, and lay out again when the
    // ranges moved.
    QCustomPlot::updateLayout();
    if (applyAxisRanges())
        QCustomPlot::updateLayout();
}

} // namespace quendrix
