// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineText.h"

#include "NumberText.h"

#include <QCoreApplication>
#include <QLocale>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quendrix {

namespace {

std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The wording of code in the language of the interface (an English wording
// without a translation stands as it is), its placeholders filled.
QString filledWording(FailureCode code, std::span<const std::string> arguments) {
    const QByteArray wording =
        QCoreApplication::translate(FailureTranslationContext, failureWording(code).english.data())
            .toUtf8();
    return QString::fromStdString(fillWording(view(wording), arguments));
}

} // namespace

QStringList failureArguments(const EngineFailure& failure) {
    QStringList arguments;
    for (const FailureArgument& argument : failure.arguments)
        arguments.append(QString::fromStdString(argumentText(argument)));
    return arguments;
}

QString failureText(FailureCode code, const QStringList& arguments) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(arguments.size()));
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    return filledWording(code, texts);
}

QString failureText(const EngineFailure& failure) {
    // The arguments' bytes as they stand, so that the text is read as UTF-8
    // once, whole, as the English text is.
    std::vector<std::string> texts;
    texts.reserve(failure.arguments.size());
    for (const FailureArgument& argument : failure.arguments)
        texts.push_back(argumentText(argument));
    return filledWording(failure.code, texts);
}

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
