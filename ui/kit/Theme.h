// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Surfaces whose designs put dark text (black, navy, purple) on the button
// face: the status bar and the information dialogs. Under a light desktop
// theme they take its face colour; under a dark one, whose face is too dark
// for such text, they keep a light face of their own.

#include <QColor>
#include <QPalette>

namespace quendrix {

// Relative luminance of a colour (0 for black, 1 for white), as contrast
// ratios of text and background are reckoned.
double relativeLuminance(const QColor& color);

// Contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The light button face of the designs (the classic system face).
QColor lightFace();

// Whether black text reads well on the palette's button face, a shade
// darker too: a contrast of 7:1 or more.
bool hasLightFace(const QPalette& palette);

// The colours of a light surface (face, its bevel shades, and black window
// and button text), set for every colour group; no other role is set, so a
// widget given it inherits the rest.
QPalette lightFaceRoles();

// palette itself when its face is light; otherwise palette with the roles
// of lightFaceRoles() replaced.
QPalette withLightFace(const QPalette& palette);

} // namespace quendrix
