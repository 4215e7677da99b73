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

// Room for a whole marker and its outline beyond the outermost points.
constexpr double EndMargin = ChartView::MarkerSize / 2 + 2;
// Points this far beyond the plot area still count for the samples.
constexpr double SampleMargin = ChartView::MarkerSize + 4;
// A zoom stops where a pixel would be less than a few ulps wide.
constexpr double SmallestRelativeRange = 0x1p-40;
constexpr double SmallestRange = 1e-200;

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

double magnitude(const std::optional<QCPRange>& r) {
    return r ? std::max(std::abs(r->lower), std::abs(r->upper)) : 0.0;
}

} // namespace

ChartView::ChartView(QWidget* parent) : QCustomPlot(parent) {
    const QFont font = chartstyle::font();
    chartstyle::apply(*this, font);
    xAxis->setTicker(QSharedPointer<TrueValueTicker>::create(&keyScale_));
    yAxis->setTicker(QSharedPointer<TrueValueTicker>::create(&valueScale_));
    xAxis->setRange(0, 1);
    yAxis->setRange(0, 1);

    // Zoom with the wheel about the pointer, pan by dragging; the ranges the
    // user gives the axes are checked, and end the automatic view.
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    for (QCPAxis* axis : {xAxis, yAxis})
        connect(axis, qOverload<const QCPRange&, const QCPRange&>(&QCPAxis::rangeChanged), this,
                [this, axis](const QCPRange& range, const QCPRange& old) {
                    userRangeChanged(axis, range, old);
                });

    // The note about points not drawn, at the top of the plot area, and the
    // read-out. Both on the overlay layer, which is redrawn on its own
    // without the series.
    note_ = chartstyle::overlayText(*this, font, chartstyle::NoteBackground, QMargins(6, 3, 6, 3));
    note_->position->setType(QCPItemPosition::ptAxisRectRatio);
    note_->position->setCoords(0.5, 0.02);
    note_->setPositionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mark_ = std::make_unique<ReadOutMark>(*this, font);

    setMouseTracking(true);
    takeModel(nullptr);
}

ChartView::~ChartView() = default;

CurveModel ChartView::blankModel() {
    CurveModel model;
    model.x.title = tr("X AXIS");
    model.y.title = tr("Y AXIS");
    model.series.emplace_back(tr("Curve"));
    return model;
}

// -- the model ----------------------------------------------------------------------

void ChartView::setModel(CurveModel model) {
    setModel(std::make_shared<const CurveModel>(std::move(model)));
}

void ChartView::setModel(std::shared_ptr<const CurveModel> model) {
    takeModel(std::move(model));
    // The automatic view and the samples for it now, so the series hold what
    // they will draw; the redraw itself waits for the event loop.
    updateLayout();
    scheduleRedraw();
}

void ChartView::takeModel(std::shared_ptr<const CurveModel> model) {
    model_ = model ? std::move(model) : std::make_shared<const CurveModel>(blankModel());
    xAxis->setLabel(model_->x.title);
    yAxis->setLabel(model_->y.title);
    showSeries();

    extent_ = measure(*model_);
    keyScale_ = AxisScale::forMagnitude(magnitude(extent_.keys));
    valueScale_ = AxisScale::forMagnitude(magnitude(extent_.values));

    ++generation_;
    automaticView_ = true;
    mark_->hide();
    readOut_.reset();
    const QString text = note();
    note_->setText(text);
    note_->setVisible(!text.isEmpty());
    updateDescription();
}

void ChartView::showSeries() {
    const std::vector<ChartSeries>& shown = model_->series;
    const std::size_t count = std::max<std::size_t>(shown.size(), 1);
    series_.resize(std::min(series_.size(), count));
    while (series_.size() < count)
        series_.push_back(std::unique_ptr<LineSeries>(new LineSeries(*this)));
    std::vector<QCPAbstractPlottable*> entries;
    for (std::size_t i = 0; i < count; ++i) {
        LineSeries& line = *series_[i];
        line.show(i < shown.size() ? &shown[i] : nullptr);
        if (line.model() != nullptr)
            entries.push_back(line.plottable());
    }
    // The legend anew only where its entries change.
    bool same = legend->itemCount() == static_cast<int>(entries.size());
    for (int i = 0; same && i < legend->itemCount(); ++i) {
        auto* item = qobject_cast<QCPPlottableLegendItem*>(legend->item(i));
        same = item != nullptr && item->plottable() == entries[static_cast<std::size_t>(i)];
    }
    if (same)
        return;
    legend->clearItems();
    for (QCPAbstractPlottable* plottable : entries)
        legend->addItem(new QCPPlottableLegendItem(legend, plottable));
}

void ChartView::scheduleRedraw() {
    replot(rpQueuedReplot);
}

QString ChartView::note() const {
    return infiniteNote(extent_.total, extent_.positiveInfinite, extent_.negativeInfinite);
}

// -- the view -------------------------------------------------------------------------

bool ChartView::applyAxisRanges() {
    const auto scaled = [](const AxisScale& scale, const QCPRange& r) {
        return QCPRange(scale.toAxis(r.lower), scale.toAxis(r.upper));
    };
    const QCPRange keys = extent_.keys ? withPixelMargins(scaled(keyScale_, *extent_.keys),
                                                          EndMargin, axisRect()->width())
                                       : QCPRange(0, 1);
    const QCPRange values = extent_.values ? withPixelMargins(scaled(valueScale_, *extent_.values),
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
    for (const auto& line : series_)
        line->resample(frame);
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
    const auto count = static_cast<qsizetype>(extent_.total);
    if (count == 0)
        return tr("No points. x: %1, y: %2.").arg(xAxis->label(), yAxis->label());
    QString text = count == 1 ? tr("1 point. ") : tr("%1 points. ").arg(count);
    if (model_->series.size() > 1) {
        QStringList names;
        for (const ChartSeries& series : model_->series)
            names << series.label();
        text = tr("Series: %1. ").arg(names.join(QStringLiteral(", "))) + text;
    }
    text += extent_.keys ? range(tr("x"), xAxis->label(), *extent_.keys)
                         : tr("x (%1): no finite value.").arg(xAxis->label());
    text += u' ';
    text += extent_.values ? range(tr("y"), yAxis->label(), *extent_.values)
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

PlotPixels ChartView::pixels() const {
    return PlotPixels(*xAxis, *yAxis, keyScale_, valueScale_, axisRect()->rect());
}

void ChartView::readOutAt(QPointF pos) {
    if (!axisRect()->rect().contains(pos.toPoint())) {
        hideReadOut();
        return;
    }
    const std::optional<SeriesPoint> at = nearestPoint(*model_, pos, pixels());
    if (!at) {
        hideReadOut();
        return;
    }
    if (at == readOut_ && mark_->visible())
        return;
    readOut_ = at;
    mark_->show(model_->series[at->series].points()[at->index], readOutText(), keyScale_,
                valueScale_);
    layer(chartstyle::Overlay)->replot();
}

void ChartView::hideReadOut() {
    if (!mark_->visible())
        return;
    mark_->hide();
    readOut_.reset();
    layer(chartstyle::Overlay)->replot();
}

std::optional<std::size_t> ChartView::readOutIndex() const {
    return readOut_ ? std::optional(readOut_->index) : std::nullopt;
}

std::optional<std::size_t> ChartView::readOutSeries() const {
    return readOut_ ? std::optional(readOut_->series) : std::nullopt;
}

QString ChartView::readOutText() const {
    return readOut_ ? quendrix::readOutText(*model_, *readOut_) : QString();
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
    const bool hasData = extent_.total > 0;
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
    return modelClipboardText(*model_, QString::fromUtf8(decimalSeparator()));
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
    writeFileAtomically(
        path, [&](QIODevice& device) { return writeModelCsv(device, *model_, separator); });
}

void ChartView::writeImage(const QString& path, ImageFormat format) {
    const ReadOutMark::Hidden hidden(*mark_);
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

// -- ChartUpdate ---------------------------------------------------------------------

ChartUpdate::ChartUpdate(ChartView& chart, std::shared_ptr<const CurveModel>& owner,
                         CurveModel start)
    : chart_(chart), owner_(owner) {
    owner_ = std::make_shared<const CurveModel>(start);
    chart_.setModel(owner_);
    model_ = std::move(start);
}

ChartUpdate::~ChartUpdate() {
    owner_ = std::make_shared<const CurveModel>(std::move(model_));
    chart_.setModel(owner_);
}

} // namespace quendrix
