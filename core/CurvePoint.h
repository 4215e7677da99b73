// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quendrix {

// One point of a curve: x and y as exact doubles. An infinite or NaN value
// is a point all the same, one that a chart cannot draw (a gap in its line).
struct CurvePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

} // namespace quendrix
