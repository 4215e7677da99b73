// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Between the texts of the widgets and the engine: the user's decimal
// separator, the number, integer and single-precision fields, the result
// text and the unit texts.

#include "Failure.h"
#include "Sweep.h"
#include "Units.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

namespace quendrix {

// The user's decimal separator (QLocale::system()), as UTF-8 for the engine.
QByteArray decimalSeparator();

// A field's text trimmed of every leading and trailing character of code 32
// and below.
QString trimmedText(const QString& text);

// A number field's text: trimmed, then parsed with the user's decimal
// separator. Throws EConvertError / EOverflow.
double parseNumberField(const QString& text);

// The same for a 32-bit float (ParseSingle) and a 32-bit integer (ParseInt).
float parseSingleField(const QString& text);
std::int32_t parseIntegerField(const QString& text);

// A range field's text: trimmed, then split and parsed with the user's
// decimal separator (ParseSweepRange).
SweepRange parseRangeField(const QString& text);

// ResultFormat() of value with the user's decimal separator.
QString formatResult(double value);

// FullPrecisionFormat() of value with the user's decimal separator: the
// shortest digits that read back as the same double ("126.19146889603864",
// "1E-4"), INF and -INF.
QString formatFullPrecision(double value);

// The coefficient unit text of a force and a length unit text, for instance
// KN*(s/m)^Cexp.
QString coefficientUnitText(const QString& force, const QString& length);

// A failure of the engine in the language of the interface: the wording of
// its code translated, its arguments shown as they stand (argumentText()).
// The one place where the window words a failure.
QString failureText(const EngineFailure& failure);

// The same with the arguments as they are to be shown (the error box shows a
// long quoted text shortened).
QString failureText(FailureCode code, const QStringList& arguments);

// The arguments of failure as failureText() shows them.
QStringList failureArguments(const EngineFailure& failure);

// The texts of a unit table, in its order.
template <std::size_t N> QStringList unitTexts(const std::array<UnitEntry, N>& table) {
    QStringList texts;
    for (const UnitEntry& unit : table)
        texts.append(QString::fromUtf8(unit.text.data(), static_cast<qsizetype>(unit.text.size())));
    return texts;
}

} // namespace quendrix
