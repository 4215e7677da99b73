// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart's points and picture taken out of the program: as text for the
// clipboard, as CSV, and files written atomically.

#include "ChartSampling.h"
#include "Errors.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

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

// The series as text for the clipboard: a header line naming both axes by
// their titles, then one line per point, x and y separated by a tab, in full
// precision with decimalSeparator; lines end in "\n".
QString seriesClipboardText(const std::vector<ChartPoint>& points, const QString& xTitle,
                            const QString& yTitle, const QString& decimalSeparator);

// The same as CSV in UTF-8: fields separated by csvFieldSeparator(), a
// title quoted when it holds the separator, a quote or a line break; lines
// end in "\r\n". Written to device in blocks; false when a write fails.
bool writeSeriesCsv(QIODevice& device, const std::vector<ChartPoint>& points, const QString& xTitle,
                    const QString& yTitle, const QString& decimalSeparator);

// Writes the file at path through QSaveFile: write() fills the device and
// returns false when it fails. Only a complete file replaces what stood at
// path; on any failure nothing is left behind and EWriteError names the
// path and the reason.
void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

} // namespace quendrix
