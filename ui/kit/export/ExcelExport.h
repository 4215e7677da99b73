// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart's model into an Excel workbook: the model alone, or after every
// model exported the same way before it in this run (Combined Output).

#include "ChartModel.h"
#include "Workbook.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <deque>
#include <memory>

class QWidget;

namespace quendrix {

// The legend name of a curve of exponent alpha between two unit texts, for
// instance "Cexp = 0.4, KN*(s/m)^Cexp → KN*(s/mm)^Cexp" (CurveName, in the
// user's language and with the user's decimal separator).
QString curveName(double alpha, const QString& fromUnit, const QString& toUnit);

class ExcelExport {
    Q_DECLARE_TR_FUNCTIONS(ExcelExport)

public:
    // Combined Output keeps at most this many curves (series), and at most
    // this many points in all (16 bytes each); the oldest models go first to
    // make room.
    static constexpr std::size_t MaxCombinedCurves = 8;
    static constexpr std::size_t MaxCombinedPoints = 4'000'000;

    // What an export did.
    struct Result {
        bool written = false;
        // The names of the combined curves left out to make room.
        QStringList dropped;
    };

    // Writes the workbook of curve at path with settings: each series a pair
    // of columns under the model's axis titles and a series of the chart
    // named by its label (ChartSeries::label). In Single Output
    // (settings.exportMode 0) the model alone; in Combined Output (1) the
    // models kept from earlier combined exports and then this one, which is
    // kept in turn once the file is written. Only a complete file replaces
    // path (writeFileAtomically). A progress dialog with Cancel shows over
    // parent when the export takes more than about half a second, with note
    // below its text; cancelling writes nothing and keeps nothing. Throws
    // EWriteError when the file cannot be written.
    Result exportCurve(QWidget* parent, const QString& path, const ChartSettings& settings,
                       std::shared_ptr<const CurveModel> curve, const QString& note = QString());

    // The models a Combined Output export writes before the new one.
    const std::deque<std::shared_ptr<const CurveModel>>& combinedCurves() const {
        return combined_;
    }

private:
    std::deque<std::shared_ptr<const CurveModel>> combined_;
};

} // namespace quendrix
