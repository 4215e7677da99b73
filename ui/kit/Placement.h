// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window opens: centred over another window or over the screen, and
// always inside the screen's available area, so its title bar can be
// reached.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quendrix {

// Top-left corner of a window frame of size frame centred on over (a
// window's frame or a screen's available area), moved inside available
// where it would stick out; a frame larger than available goes to its top
// left.
QPoint centredOn(const QRect& over, const QSize& frame, const QRect& available);

// Size of a window whose frame is frame, with the frame margins margins
// (frame less the window's own size), made to fit into available: each side
// that sticks out shrinks to fit, but not below minimum (the window's
// minimum size); a side that fits keeps its size.
QSize fittedSize(const QSize& frame, const QSize& margins, const QSize& minimum,
                 const QRect& available);

// Shrinks window, about to be shown, so that its frame fits into its
// screen's available area, as far as its minimum size allows. A window that
// fits is left as it is.
void fitIntoScreen(QWidget& window);

// Moves window, about to be shown, so that its frame is centred on over's
// frame, or on its screen's available area when over is null. A window
// that the window manager has not framed yet has no frame margins of its
// own; it is taken to get those of over (Qt's own guess, 10 x 40 pixels,
// would put it off centre).
void centreWindow(QWidget& window, const QWidget* over);

} // namespace quendrix
