// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Curves into a spreadsheet workbook (.xlsx): a sheet with the points of
// every curve and a native scatter chart of them, styled by the chart-export
// settings. Plain C++ on libxlsxwriter; used by the window and by
// quendrix-convert.

#include "CurvePoint.h"
#include "Errors.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace quendrix {

// The chart-export settings as the workbook takes them. Texts are UTF-8.
// The member initialisers are the settings' defaults, the one definition of
// them: the window's export options record starts from these too.
struct ChartSettings {
    std::int32_t width = 280;  // plot area, points
    std::int32_t height = 450; // plot area, points
    bool showLegend = true;
    // The legend beside the plot area, at its right (true), or over the plot
    // area's right edge.
    bool legendIncludeInLayout = false;
    bool showTitle = false;
    std::string title = "Graph Title";
    std::int32_t titleFontSize = 14;
    bool showAxisLine = true;
    // Where the other axis crosses this one, a number text read with
    // decimalSeparator; any other text leaves the crossing automatic.
    std::string xAxisPosition = "-100000000000";
    std::string yAxisPosition = "-100000000000";
    bool showAxisTitle = true;
    // Left at these defaults, an axis is titled with the curve's unit text.
    std::string xAxisTitle = "X Axis";
    std::string yAxisTitle = "Y Axis";
    std::int32_t tickLabelFontSize = 10;
    std::int32_t axisFontSize = 10;
    std::int32_t legendFontSize = 10;
    bool showPlotAreaLine = true;
    float lineWeight = 1.0f; // points
    // 0: the spreadsheet's automatic colour; 1: the window's own red.
    std::int32_t lineColorMode = 0;
    std::int32_t markerColorMode = 0;
    bool showMarker = false;
    std::int32_t markerSize = 4;
    // 1 square, 2 diamond, 3 triangle, 4 x, 5 star, 6 short dash, 7 long
    // dash, 8 circle, 9 plus.
    std::int32_t markerStyle = 8;
    // 0: the curve on screen alone; 1: every curve exported so in this run.
    std::int32_t exportMode = 0;

    // The decimal separator of the axis position texts.
    std::string decimalSeparator = ".";

    friend bool operator==(const ChartSettings&, const ChartSettings&) = default;
};

// The settings with every number brought into what the spreadsheet takes:
// sizes, font sizes, line weight, marker size and style clamped to the
// nearest value it accepts.
struct ChartLimits {
    static constexpr std::int32_t MinPlotSize = 10;
    static constexpr std::int32_t MaxPlotSize = 4000;
    static constexpr std::int32_t MinFontSize = 1;
    static constexpr std::int32_t MaxFontSize = 409;
    static constexpr float MinLineWeight = 0.25f;
    static constexpr float MaxLineWeight = 1584.0f;
    static constexpr std::int32_t MinMarkerSize = 2;
    static constexpr std::int32_t MaxMarkerSize = 72;
};

// One point of a curve; infinite values are allowed. The chart's points are
// the same, so a workbook reads them where they are.
using WorkbookPoint = CurvePoint;

// One curve: a pair of columns headed by its axis titles, and one series of
// the chart named name.
struct WorkbookCurve {
    std::string name;
    std::string xTitle;
    std::string yTitle;
    std::span<const WorkbookPoint> points;
};

// What goes into a workbook.
struct WorkbookContent {
    // The sheet's name; one the spreadsheet cannot take becomes "Sheet1".
    std::string sheetName = "Curve";
    std::span<const WorkbookCurve> curves;
    ChartSettings settings;
};

// The most points of one curve: the rows of a sheet below its header.
inline constexpr std::size_t MaxWorkbookPoints = 1'048'575;

// A workbook that could not be written; message() says why.
class EWorkbookError : public Exception {
public:
    using Exception::Exception;
};

// The progress callback asked to stop.
class EWorkbookCancelled : public Exception {
public:
    EWorkbookCancelled() : Exception("Cancelled") {}
};

// Where the finished workbook goes: a byte device that can go back to fill
// in sizes (the zip package needs that).
class WorkbookOutput {
public:
    virtual ~WorkbookOutput() = default;
    // False when the bytes could not be written.
    virtual bool write(const char* data, std::size_t size) = 0;
    virtual bool seek(std::uint64_t position) = 0;
    virtual std::uint64_t position() const = 0;
};

// Told how far the writing is (done of total, total fixed); returns false
// to stop it.
using WorkbookProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// Writes the workbook into output. Every number cell holds the shortest text
// that reads back as the same double; an infinite value is the text "INF" or
// "-INF", which the chart leaves out as a gap. Throws EWorkbookError (also
// when a curve has more than MaxWorkbookPoints points) or EWorkbookCancelled;
// what was written to output by then is no workbook.
void writeWorkbook(WorkbookOutput& output, const WorkbookContent& content,
                   const WorkbookProgress& progress = {});

// writeWorkbook into the file at path, written whole or not at all
// (AtomicFile): a failure or a cancel leaves path as it was and no temporary
// file behind. The system's reason for a file that cannot be written comes
// as EWorkbookError.
void saveWorkbook(const std::filesystem::path& path, const WorkbookContent& content,
                  const WorkbookProgress& progress = {});

} // namespace quendrix
