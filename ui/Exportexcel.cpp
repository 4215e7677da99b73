// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exportexcel.h"

#include <QString>

#include <variant>

namespace quendrix {

namespace {

// A field of the record and the workbook's setting it is.
template <class Record, class Setting> struct Field {
    Record ExcelOp::*record;
    Setting ChartSettings::*setting;
};
using AnyField = std::variant<Field<std::int32_t, std::int32_t>, Field<bool, bool>,
                              Field<float, float>, Field<QByteArray, std::string>>;

template <class Record, class Setting>
constexpr AnyField field(Record ExcelOp::*record, Setting ChartSettings::*setting) {
    return Field<Record, Setting>{record, setting};
}

// Every field of the record but Handle and ReservedFlag, which have no
// setting, in the record's order. Both directions go through it.
// clang-format off
const AnyField Fields[] = {
    field(&ExcelOp::Width,                 &ChartSettings::width),
    field(&ExcelOp::Height,                &ChartSettings::height),
    field(&ExcelOp::ShowLegend,            &ChartSettings::showLegend),
    field(&ExcelOp::LegendIncludeInLayout, &ChartSettings::legendIncludeInLayout),
    field(&ExcelOp::ShowTitle,             &ChartSettings::showTitle),
    field(&ExcelOp::Title,                 &ChartSettings::title),
    field(&ExcelOp::TitleFontSize,         &ChartSettings::titleFontSize),
    field(&ExcelOp::ShowAxisLine,          &ChartSettings::showAxisLine),
    field(&ExcelOp::XAxisPosition,         &ChartSettings::xAxisPosition),
    field(&ExcelOp::YAxisPosition,         &ChartSettings::yAxisPosition),
    field(&ExcelOp::ShowAxisTitle,         &ChartSettings::showAxisTitle),
    field(&ExcelOp::XAxisTitle,            &ChartSettings::xAxisTitle),
    field(&ExcelOp::YAxisTitle,            &ChartSettings::yAxisTitle),
    field(&ExcelOp::TickLabelFontSize,     &ChartSettings::tickLabelFontSize),
    field(&ExcelOp::AxisFontSize,          &ChartSettings::axisFontSize),
    field(&ExcelOp::LegendFontSize,        &ChartSettings::legendFontSize),
    field(&ExcelOp::ShowPlotAreaLine,      &ChartSettings::showPlotAreaLine),
    field(&ExcelOp::LineWeight,            &ChartSettings::lineWeight),
    field(&ExcelOp::LineColorMode,         &ChartSettings::lineColorMode),
    field(&ExcelOp::MarkerColorMode,       &ChartSettings::markerColorMode),
    field(&ExcelOp::ShowMarker,            &ChartSettings::showMarker),
    field(&ExcelOp::MarkerSize,            &ChartSettings::markerSize),
    field(&ExcelOp::MarkerStyle,           &ChartSettings::markerStyle),
    field(&ExcelOp::ExportMode,            &ChartSettings::exportMode),
};
// clang-format on

// Numbers and flags are the same in both; the record's texts are in the
// system's code page, the settings' in UTF-8.
template <class T> T converted(const T& value) {
    return value;
}
std::string converted(const QByteArray& local8Bit) {
    return QString::fromLocal8Bit(local8Bit).toStdString();
}
QByteArray converted(const std::string& utf8) {
    return QString::fromStdString(utf8).toLocal8Bit();
}

} // namespace

void ExcelOp::SetDefaults() {
    // The workbook's settings hold the defaults, for the command line too;
    // MarkerColorMode is left as it is.
    const std::int32_t markerColorMode = MarkerColorMode;
    applyChartSettings(ChartSettings{}, *this);
    MarkerColorMode = markerColorMode;
    Handle.setNull();
    ReservedFlag = false;
}

ChartSettings chartSettings(const ExcelOp& op, const QString& decimalSeparator) {
    ChartSettings settings;
    for (const AnyField& any : Fields)
        std::visit([&](const auto& f) { settings.*f.setting = converted(op.*f.record); }, any);
    settings.decimalSeparator = decimalSeparator.toStdString();
    return settings;
}

void applyChartSettings(const ChartSettings& settings, ExcelOp& op) {
    for (const AnyField& any : Fields)
        std::visit([&](const auto& f) { op.*f.record = converted(settings.*f.setting); }, any);
}

} // namespace quendrix
