// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What of a model a chart can draw: the extent of its values, and the note
// about the points it cannot draw.

#include "ChartModel.h"

#include <qcustomplot.h>

#include <QString>

#include <cstddef>
#include <optional>

namespace quendrix {

struct ModelExtent {
    // In true values: the x of every point with a finite x (a gap has its
    // place on the key axis too), the finite y; none where there is none.
    std::optional<QCPRange> keys;
    std::optional<QCPRange> values;
    // The points of every series, and those whose y is INF and -INF.
    std::size_t total = 0;
    std::size_t positiveInfinite = 0;
    std::size_t negativeInfinite = 0;
};

// One pass over the y of every point; the x of a series in ascending x from
// its ends.
ModelExtent measure(const CurveModel& model);

// The note about points not drawn: total points, of which positive are INF
// and negative -INF ("36 points are INF, not drawn"); empty when none is.
QString infiniteNote(std::size_t total, std::size_t positive, std::size_t negative);

} // namespace quendrix
