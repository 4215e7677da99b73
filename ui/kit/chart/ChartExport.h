// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart's model and picture taken out of the program: as text for the
// clipboard, as CSV, and files written atomically.

#include "ChartModel.h"
#include "Errors.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace quendrix {

// A file that could not be written: "Could not write <path>: <reason>".
class EWriteError : public Exception {
public:
    using Exception::Exception;
};

// The field separator of CSV beside a decimal separator: ";" where the
// decimal separator is ",", else ",".
QString csvFieldSeparator(const QString& decimalSeparator);

// The model as text for the clipboard: a header line naming both axes by
// their titles, then one line per point, x and y separated by a tab, in full
// precision with decimalSeparator; lines end in "\n". With several series,
// their pairs of columns stand side by side under a first line of their
// names (ChartSeries::label), and a series' fields are empty in the rows
// below its last point.
QString modelClipboardText(const CurveModel& model, const QString& decimalSeparator);

// The same as CSV in UTF-8: fields separated by csvFieldSeparator(), a
// title quoted when it holds the separator, a quote or a line break; lines
// end in "\r\n". Written to device in blocks; false when a write fails.
bool writeModelCsv(QIODevice& device, const CurveModel& model, const QString& decimalSeparator);

// Writes the file at path through AtomicFile: write() fills the device and
// returns false when it fails. Only a complete file replaces what stood at
// path; on any failure, and when write() throws, nothing is left behind.
// EWriteError names the path and the reason, in the words Qt gives a
// file's failures.
void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

} // namespace quendrix
