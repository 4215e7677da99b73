// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartStyle.h"

namespace quendrix::chartstyle {

namespace {

const QColor PanelGrey(234, 234, 234);
const QColor GridColour(169, 169, 169);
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

} // namespace

QFont font() {
    QFont font(ChartFontFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(ChartFontPixelSize);
    return font;
}

void apply(QCustomPlot& plot, const QFont& font) {
    plot.setFont(font);
    plot.setBackground(bottomToTopGradient(true));
    plot.axisRect()->setBackground(bottomToTopGradient(false));
    for (QCPAxis* axis : plot.axisRect()->axes())
        styleAxis(axis, font);

    // The legend in a column of its own right of the plot area.
    plot.axisRect()->insetLayout()->take(plot.legend);
    QCPLegend* defaultLegend = plot.legend;
    auto* shadowLegend = new ShadowLegend;
    auto* legendColumn = new QCPLayoutGrid;
    plot.plotLayout()->addElement(0, 1, legendColumn);
    legendColumn->addElement(0, 0, shadowLegend);
    legendColumn->addElement(1, 0, new QCPLayoutElement(&plot));
    legendColumn->setRowStretchFactor(0, 0.001);
    legendColumn->setMargins(QMargins(0, 12, 12 + LegendShadowOffset, 0));
    plot.plotLayout()->setColumnStretchFactor(1, 0.001);
    delete defaultLegend; // clears the legend pointer
    plot.legend = shadowLegend;
    QCPLegend* legend = plot.legend;
    legend->setLayer(QStringLiteral("legend"));
    legend->setFont(font);
    legend->setSelectedFont(font);
    legend->setBorderPen(QPen(Qt::black, 0));
    legend->setVisible(true);
    plot.setAutoAddPlottableToLegend(false);
    legendColumn->setMinimumMargins(QMargins(0, 0, 0, 0));
    legendColumn->setAutoMargins(QCP::msNone);
    // Keep the plot area's top and bottom edges where they would be without
    // the legend column.
    auto* group = new QCPMarginGroup(&plot);
    plot.axisRect()->setMarginGroup(QCP::msTop | QCP::msBottom, group);
}

QCPItemText* overlayText(QCustomPlot& plot, const QFont& font, const QColor& background,
                         const QMargins& padding) {
    auto* text = new QCPItemText(&plot);
    text->setLayer(Overlay);
    text->setFont(font);
    text->setPadding(padding);
    text->setBrush(QBrush(background));
    text->setPen(QPen(AxisLineColour, 0));
    text->setVisible(false);
    return text;
}

} // namespace quendrix::chartstyle
