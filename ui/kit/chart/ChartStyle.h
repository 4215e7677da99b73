// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart's look: gradient backgrounds, grey axes with dotted grids, Verdana
// at 8 points, the legend with a drop shadow beside the plot area, and the
// boxes of the note and the read-out on the overlay layer.

#include <qcustomplot.h>

#include <QColor>
#include <QFont>
#include <QString>

namespace quendrix::chartstyle {

inline const QColor AxisLineColour(64, 64, 64);
inline const QColor NoteBackground(255, 255, 225);
inline const QColor ReadOutBackground(255, 255, 255);
// The layer of the note and the read-out, redrawn on its own without the
// series.
inline const QString Overlay = QStringLiteral("overlay");

// Diameter of the circle markers in pixels.
inline constexpr double MarkerSize = 8.0;

// The chart's font: Verdana, 8 points at 96 pixels per inch.
QFont font();

// Gives plot its backgrounds, its axes' pens and fonts, and the legend its
// place: right of the plot area, level with its top, so it can never hide a
// part of a series. Its items are added by the series.
void apply(QCustomPlot& plot, const QFont& font);

// A text box on the overlay layer: padding, background and a thin frame.
QCPItemText* overlayText(QCustomPlot& plot, const QFont& font, const QColor& background,
                         const QMargins& padding);

} // namespace quendrix::chartstyle
