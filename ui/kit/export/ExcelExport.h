// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's exports into Excel workbooks: the curve on screen alone,
// or with every curve exported the same way before it in this run.

#include "Workbook.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <deque>
#include <vector>

class QWidget;

namespace quendrix {

struct ExcelOp;

// One curve as it goes into a workbook: the series' name and the titles of
// its two columns.
struct ExportCurve {
    QString name;
    QString xTitle;
    QString yTitle;
    std::vector<WorkbookPoint> points;
};

// The legend name of a curve of exponent alpha between two unit texts, for
// instance "Cexp = 0.4, KN*(s/m)^Cexp → KN*(s/mm)^Cexp".
QString curveName(double alpha, const QString& fromUnit, const QString& toUnit);

class ExcelExport {
    Q_DECLARE_TR_FUNCTIONS(ExcelExport)

public:
    // Combined Output keeps at most this many curves, and at most this many
    // points in all (16 bytes each); the oldest go first to make room.
    static constexpr std::size_t MaxCombinedCurves = 8;
    static constexpr std::size_t MaxCombinedPoints = 4'000'000;

    // What an export did.
    struct Result {
        bool written = false;
        // The names of the combined curves left out to make room.
        QStringList dropped;
    };

    // Writes the workbook of curve at path with the record's settings, in
    // its export mode: Single Output the curve alone, Combined Output the
    // curves kept from earlier combined exports and then this one, which is
    // kept in turn once the file is written. Only a complete file replaces
    // path (QSaveFile). A progress dialog with Cancel shows over parent when
    // the export takes more than about half a second; cancelling writes
    // nothing and keeps nothing. Throws EWriteError when the file cannot be
    // written.
    Result exportCurve(QWidget* parent, const QString& path, const ExcelOp& op, ExportCurve curve);

    // The curves a Combined Output export writes before the new one.
    const std::deque<ExportCurve>& combinedCurves() const { return combined_; }

private:
    std::deque<ExportCurve> combined_;
};

} // namespace quendrix
