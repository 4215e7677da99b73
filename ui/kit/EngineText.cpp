// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineText.h"

#include "NumberText.h"

#include <QLocale>

#include <string_view>

namespace quendrix {

namespace {

std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

QByteArray decimalSeparator() {
    return QLocale::system().decimalPoint().toUtf8();
}

QString trimmedText(const QString& text) {
    // Every character of code 32 or below is one byte in UTF-8, and no byte
    // of another character is that low.
    const QByteArray utf8 = text.toUtf8();
    const std::string_view trimmed = Trim(view(utf8));
    return QString::fromUtf8(trimmed.data(), static_cast<qsizetype>(trimmed.size()));
}

double parseNumberField(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return ParseFloat(Trim(view(utf8)), view(decimalSeparator()));
}

float parseSingleField(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return ParseSingle(Trim(view(utf8)), view(decimalSeparator()));
}

std::int32_t parseIntegerField(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return ParseInt(Trim(view(utf8)));
}

SweepRange parseRangeField(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return ParseSweepRange(Trim(view(utf8)), view(decimalSeparator()));
}

QString formatResult(double value) {
    return QString::fromStdString(ResultFormat(value, view(decimalSeparator())));
}

QString formatFullPrecision(double value) {
    return QString::fromStdString(FullPrecisionFormat(value, view(decimalSeparator())));
}

QString coefficientUnitText(const QString& force, const QString& length) {
    return QString::fromStdString(CoefficientUnitText(force.toStdString(), length.toStdString()));
}

} // namespace quendrix
