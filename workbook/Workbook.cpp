// SPDX-License-Identifier: GPL-3.0-or-later
#include "Workbook.h"

#include "AtomicFile.h"
#include "CNumbers.h"
#include "FileStream.h"
#include "NumberText.h"
#ifndef QUENDRIX_XLSXWRITER_EXACT_NUMBERS
#include "WorkbookPackage.h"
#endif

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

namespace quendrix {

namespace {

// -- temporary files ----------------------------------------------------------------

std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// A name nobody else uses in folder: prefix, random hexadecimal digits, suffix.
std::filesystem::path uniqueName(const std::filesystem::path& folder, const std::string& prefix,
                                 const std::string& suffix) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = folder / randomFileName(prefix, suffix);
        std::error_code ec;
        if (!std::filesystem::exists(candidate, ec) && !ec)
            return candidate;
    }
    throw EWorkbookError("No temporary file name is free in " + utf8(folder));
}

// Removes its file when it goes, unless released.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty()) {
            std::error_code ec;
            std::filesystem::remove(path_, ec);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void release() { path_.clear(); }

private:
    std::filesystem::path path_;
};

// -- the settings as the spreadsheet takes them --------------------------------------

template <class T> T clampTo(T value, T low, T high) {
    // A NaN line weight goes to the lower end.
    if (!(value >= low))
        return low;
    return value > high ? high : value;
}

std::uint8_t markerShape(std::int32_t style) {
    // Style 1 to 9 as the spreadsheet's own numbering of its marker styles
    // has them, 8 being the circle; the numbers it leaves free (4, 6, 7)
    // take the remaining shapes.
    static constexpr std::uint8_t shapes[] = {
        LXW_CHART_MARKER_SQUARE,    LXW_CHART_MARKER_DIAMOND, LXW_CHART_MARKER_TRIANGLE,
        LXW_CHART_MARKER_X,         LXW_CHART_MARKER_STAR,    LXW_CHART_MARKER_SHORT_DASH,
        LXW_CHART_MARKER_LONG_DASH, LXW_CHART_MARKER_CIRCLE,  LXW_CHART_MARKER_PLUS};
    return shapes[clampTo(style, 1, 9) - 1];
}

double fontSize(std::int32_t size) {
    return clampTo(size, ChartLimits::MinFontSize, ChartLimits::MaxFontSize);
}

// The window's own curve colour.
constexpr lxw_color_t CurveRed = 0xFF0000;
// The axis line and plot-area frame colour of the window's chart.
constexpr lxw_color_t FrameGrey = 0x404040;

// A text libxlsxwriter would take for a cell reference ("=Sheet1!A1").
std::string literalText(const std::string& text) {
    return !text.empty() && text.front() == '=' ? " " + text : text;
}

// The crossing of an axis position text, if it is a number.
bool axisPosition(const std::string& text, const std::string& separator, double& value) {
    try {
        value = ParseFloat(Trim(text), separator);
        return std::isfinite(value);
    } catch (const Exception&) {
        return false;
    }
}

// -- the workbook as libxlsxwriter writes it -------------------------------------------

void check(lxw_error error, const char* what) {
    if (error != LXW_NO_ERROR)
        throw EWorkbookError(std::string(what) + ": " + lxw_strerror(error));
}

// Owns a workbook until it is closed.
class Workbook {
public:
    Workbook(const std::filesystem::path& path, const std::string& tmpdir) {
        lxw_workbook_options options{};
        // Rows go to the file as they are written, so memory stays flat
        // however long the curve; the chart then holds no copy of the data.
        options.constant_memory = LXW_TRUE;
        options.tmpdir = const_cast<char*>(tmpdir.c_str());
        workbook_ = workbook_new_opt(utf8(path).c_str(), &options);
        if (workbook_ == nullptr)
            throw EWorkbookError("The workbook could not be created");
    }
    ~Workbook() {
        if (workbook_ != nullptr)
            lxw_workbook_free(workbook_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return workbook_; }
    void close() {
        lxw_workbook* workbook = std::exchange(workbook_, nullptr);
        check(workbook_close(workbook), "The workbook could not be written");
    }

private:
    lxw_workbook* workbook_;
};

struct Layout {
    double chartWidth;  // pixels
    double chartHeight; // pixels
};

// The chart object's size: the plot area of the settings with room around it
// for the tick labels, the axis titles, the title and a legend beside it.
Layout chartLayout(const ChartSettings& s, std::span<const WorkbookCurve> curves) {
    const double plotWidth = clampTo(s.width, ChartLimits::MinPlotSize, ChartLimits::MaxPlotSize);
    const double plotHeight = clampTo(s.height, ChartLimits::MinPlotSize, ChartLimits::MaxPlotSize);
    const double tick = fontSize(s.tickLabelFontSize);
    const double axis = s.showAxisTitle ? 1.6 * fontSize(s.axisFontSize) : 0.0;
    double left = 12 + axis + 0.6 * tick * 9;
    double right = 14;
    double top = 14 + (s.showTitle ? 1.8 * fontSize(s.titleFontSize) : 0.0);
    double bottom = 12 + 1.5 * tick + axis;
    if (s.showLegend && s.legendIncludeInLayout) {
        std::size_t longest = 0;
        for (const WorkbookCurve& curve : curves)
            longest = std::max(longest, curve.name.size());
        right += 24 + 0.55 * fontSize(s.legendFontSize) * static_cast<double>(longest);
    }
    constexpr double pixelsPerPoint = 96.0 / 72.0;
    return {(left + plotWidth + right) * pixelsPerPoint,
            (top + plotHeight + bottom) * pixelsPerPoint};
}

void styleChart(lxw_chart* chart, const WorkbookContent& content,
                const std::vector<lxw_chart_series*>& series) {
    const ChartSettings& s = content.settings;

    lxw_chart_line line{};
    line.width = clampTo(s.lineWeight, ChartLimits::MinLineWeight, ChartLimits::MaxLineWeight);
    line.color = s.lineColorMode == 1 ? CurveRed : LXW_COLOR_UNSET;
    lxw_chart_fill markerFill{};
    lxw_chart_line markerLine{};
    const bool redMarkers = s.markerColorMode == 1;
    markerFill.color = CurveRed;
    markerLine.color = CurveRed;
    for (lxw_chart_series* one : series) {
        chart_series_set_line(one, &line);
        if (s.showMarker) {
            chart_series_set_marker_type(one, markerShape(s.markerStyle));
            chart_series_set_marker_size(
                one, static_cast<std::uint8_t>(clampTo(s.markerSize, ChartLimits::MinMarkerSize,
                                                       ChartLimits::MaxMarkerSize)));
            if (redMarkers) {
                chart_series_set_marker_fill(one, &markerFill);
                chart_series_set_marker_line(one, &markerLine);
            }
        } else {
            chart_series_set_marker_type(one, LXW_CHART_MARKER_NONE);
        }
    }

    // Title.
    if (s.showTitle && !s.title.empty()) {
        chart_title_set_name(chart, literalText(s.title).c_str());
        lxw_chart_font font{};
        font.size = fontSize(s.titleFontSize);
        font.bold = LXW_TRUE;
        chart_title_set_name_font(chart, &font);
    } else {
        chart_title_off(chart);
    }

    // Legend.
    if (!s.showLegend) {
        chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    } else {
        chart_legend_set_position(chart, s.legendIncludeInLayout ? LXW_CHART_LEGEND_RIGHT
                                                                 : LXW_CHART_LEGEND_OVERLAY_RIGHT);
        lxw_chart_font font{};
        font.size = fontSize(s.legendFontSize);
        chart_legend_set_font(chart, &font);
    }

    // Axes. A title left at its default names the newest curve's units.
    const ChartSettings defaults;
    const WorkbookCurve* newest = content.curves.empty() ? nullptr : &content.curves.back();
    const auto styleAxis = [&](lxw_chart_axis* axis, const std::string& title,
                               const std::string& defaultTitle, const std::string& unitTitle,
                               const std::string& position) {
        if (s.showAxisTitle) {
            const std::string& name = title == defaultTitle && newest ? unitTitle : title;
            if (!name.empty()) {
                chart_axis_set_name(axis, literalText(name).c_str());
                lxw_chart_font font{};
                font.size = fontSize(s.axisFontSize);
                font.bold = LXW_TRUE;
                chart_axis_set_name_font(axis, &font);
            }
        }
        lxw_chart_font numbers{};
        numbers.size = fontSize(s.tickLabelFontSize);
        chart_axis_set_num_font(axis, &numbers);
        lxw_chart_line axisLine{};
        if (s.showAxisLine)
            axisLine.color = FrameGrey;
        else
            axisLine.none = LXW_TRUE;
        chart_axis_set_line(axis, &axisLine);
        double crossing = 0;
        if (axisPosition(position, s.decimalSeparator, crossing))
            chart_axis_set_crossing(axis, crossing);
        chart_axis_major_gridlines_set_visible(axis, LXW_TRUE);
    };
    styleAxis(chart->x_axis, s.xAxisTitle, defaults.xAxisTitle, newest ? newest->xTitle : "",
              s.xAxisPosition);
    styleAxis(chart->y_axis, s.yAxisTitle, defaults.yAxisTitle, newest ? newest->yTitle : "",
              s.yAxisPosition);

    // Plot area frame.
    lxw_chart_line frame{};
    if (s.showPlotAreaLine)
        frame.color = FrameGrey;
    else
        frame.none = LXW_TRUE;
    chart_plotarea_set_line(chart, &frame);

    // An infinite value is a text cell: a gap in the line.
    chart_show_blanks_as(chart, LXW_CHART_BLANKS_AS_GAP);
}

// The rows of the sheet: one header row, then the longest curve's points.
std::uint64_t rowCount(std::span<const WorkbookCurve> curves) {
    std::size_t longest = 0;
    for (const WorkbookCurve& curve : curves)
        longest = std::max(longest, curve.points.size());
    return 1 + longest;
}

// The sheet's columns: each curve's x and y, then, for each curve with an
// infinite point (a text cell, which Excel would plot as 0), a hidden copy of
// its columns that leaves those points' cells empty. The chart draws the
// copy, so its line has a gap there in every spreadsheet.
struct SheetColumns {
    std::size_t curves = 0;
    std::vector<std::size_t> gapped; // the curves with a copy, in order

    // The first of the two columns the chart takes curve c from.
    std::size_t chartColumn(std::size_t c) const {
        const auto at = std::find(gapped.begin(), gapped.end(), c);
        return at == gapped.end() ? 2 * c
                                  : 2 * curves + 2 * static_cast<std::size_t>(at - gapped.begin());
    }
    // The curve whose x or y column is column.
    std::optional<std::size_t> curveOfColumn(std::size_t column) const {
        if (column < 2 * curves)
            return column / 2;
        const std::size_t k = (column - 2 * curves) / 2;
        if (k < gapped.size())
            return gapped[k];
        return std::nullopt;
    }
};

SheetColumns sheetColumns(std::span<const WorkbookCurve> curves) {
    SheetColumns layout;
    layout.curves = curves.size();
    for (std::size_t c = 0; c < curves.size(); ++c)
        if (std::any_of(
                curves[c].points.begin(), curves[c].points.end(),
                [](const WorkbookPoint& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); }))
            layout.gapped.push_back(c);
    return layout;
}

// Writes the workbook at path with libxlsxwriter's own number texts.
void writeDraft(const std::filesystem::path& path, const WorkbookContent& content,
                const SheetColumns& plan, const std::function<bool(std::uint64_t)>& rowsDone) {
    Workbook workbook(path, utf8(std::filesystem::temp_directory_path()));
    lxw_workbook* wb = workbook.get();

    std::string sheetName = content.sheetName;
    if (workbook_validate_sheet_name(wb, sheetName.c_str()) != LXW_NO_ERROR)
        sheetName = "Sheet1";
    lxw_worksheet* sheet = workbook_add_worksheet(wb, sheetName.c_str());
    if (sheet == nullptr)
        throw EWorkbookError("The sheet could not be added");

    // Printed, the data and the chart beside it go across one page.
    worksheet_set_landscape(sheet);
    worksheet_fit_to_pages(sheet, 1, 0);

    const std::span<const WorkbookCurve> curves = content.curves;
    const auto dataColumns = static_cast<lxw_col_t>(2 * curves.size());
    const auto columns = static_cast<lxw_col_t>(dataColumns + 2 * plan.gapped.size());
    if (dataColumns > 0)
        check(worksheet_set_column(sheet, 0, static_cast<lxw_col_t>(dataColumns - 1), 24, nullptr),
              "The columns could not be sized");
    if (columns > dataColumns) {
        lxw_row_col_options hidden{};
        hidden.hidden = LXW_TRUE;
        check(worksheet_set_column_opt(sheet, dataColumns, static_cast<lxw_col_t>(columns - 1), 24,
                                       nullptr, &hidden),
              "The columns could not be sized");
    }

    lxw_format* header = workbook_add_format(wb);
    format_set_bold(header);
    const auto headers = [&](lxw_col_t col, const WorkbookCurve& curve) {
        check(worksheet_write_string(sheet, 0, col, curve.xTitle.c_str(), header),
              "A header could not be written");
        check(worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(col + 1),
                                     curve.yTitle.c_str(), header),
              "A header could not be written");
    };
    for (std::size_t c = 0; c < curves.size(); ++c)
        headers(static_cast<lxw_col_t>(2 * c), curves[c]);
    for (std::size_t k = 0; k < plan.gapped.size(); ++k)
        headers(static_cast<lxw_col_t>(dataColumns + 2 * k), curves[plan.gapped[k]]);

    const std::uint64_t rows = rowCount(curves);
    const auto cell = [sheet](lxw_row_t row, lxw_col_t col, double value) {
        lxw_error error;
        if (std::isfinite(value))
            error = worksheet_write_number(sheet, row, col, value, nullptr);
        else
            error = worksheet_write_string(sheet, row, col,
                                           std::isnan(value) ? "NaN"
                                           : value > 0       ? "INF"
                                                             : "-INF",
                                           nullptr);
        check(error, "A cell could not be written");
    };
    for (std::uint64_t r = 1; r < rows; ++r) {
        const auto index = static_cast<std::size_t>(r - 1);
        for (std::size_t c = 0; c < curves.size(); ++c) {
            if (index >= curves[c].points.size())
                continue;
            const WorkbookPoint& p = curves[c].points[index];
            cell(static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(2 * c), p.x);
            cell(static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(2 * c + 1), p.y);
        }
        // The chart's copy leaves an infinite point's cells empty.
        for (std::size_t k = 0; k < plan.gapped.size(); ++k) {
            const WorkbookCurve& curve = curves[plan.gapped[k]];
            if (index >= curve.points.size())
                continue;
            const WorkbookPoint& p = curve.points[index];
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                continue;
            const auto col = static_cast<lxw_col_t>(dataColumns + 2 * k);
            cell(static_cast<lxw_row_t>(r), col, p.x);
            cell(static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(col + 1), p.y);
        }
        if ((r & 0x3FFF) == 0 && !rowsDone(r))
            throw EWorkbookCancelled();
    }

    const bool markers = content.settings.showMarker;
    lxw_chart* chart = workbook_add_chart(wb, markers ? LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS
                                                      : LXW_CHART_SCATTER_STRAIGHT);
    if (chart == nullptr)
        throw EWorkbookError("The chart could not be added");
    std::vector<lxw_chart_series*> series;
    for (std::size_t c = 0; c < curves.size(); ++c) {
        lxw_chart_series* one = chart_add_series(chart, nullptr, nullptr);
        if (one == nullptr)
            throw EWorkbookError("A series could not be added");
        // An empty curve still names a (blank) row, so the series is valid.
        const auto last = static_cast<lxw_row_t>(std::max<std::size_t>(curves[c].points.size(), 1));
        const auto col = static_cast<lxw_col_t>(plan.chartColumn(c));
        chart_series_set_categories(one, sheetName.c_str(), 1, col, last, col);
        chart_series_set_values(one, sheetName.c_str(), 1, static_cast<lxw_col_t>(col + 1), last,
                                static_cast<lxw_col_t>(col + 1));
        chart_series_set_name(one, literalText(curves[c].name).c_str());
        series.push_back(one);
    }
    styleChart(chart, content, series);
    if (!plan.gapped.empty())
        chart_show_hidden_data(chart);

    const Layout layout = chartLayout(content.settings, curves);
    lxw_chart_options place{};
    place.x_offset = 10;
    place.y_offset = 10;
    // libxlsxwriter's chart is 480 x 288 pixels at scale 1.
    place.x_scale = layout.chartWidth / 480.0;
    place.y_scale = layout.chartHeight / 288.0;
    // One empty column between the data and the chart.
    check(worksheet_insert_chart_opt(sheet, 0, static_cast<lxw_col_t>(columns + 1), chart, &place),
          "The chart could not be placed");

    workbook.close();
}

#ifdef QUENDRIX_XLSXWRITER_EXACT_NUMBERS
// The file at path into output as it is.
void copyInto(const std::filesystem::path& path, WorkbookOutput& output) {
    const FileHandle in = openFile(path, "rb");
    if (!in)
        throw EWorkbookError("The draft workbook could not be read");
    std::vector<char> buffer(std::size_t{1} << 16);
    for (;;) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in.get());
        if (got > 0 && !output.write(buffer.data(), got))
            throw EWorkbookError("The workbook could not be written");
        if (got < buffer.size())
            break;
    }
    if (std::ferror(in.get()))
        throw EWorkbookError("The draft workbook could not be read");
}
#endif

} // namespace

void writeWorkbook(WorkbookOutput& output, const WorkbookContent& content,
                   const WorkbookProgress& progress) {
    for (const WorkbookCurve& curve : content.curves)
        if (curve.points.size() > MaxWorkbookPoints)
            throw EWorkbookError("A curve of " + std::to_string(curve.points.size()) +
                                 " points does not fit on a sheet, which holds " +
                                 std::to_string(MaxWorkbookPoints));
    const SheetColumns plan = sheetColumns(content.curves);
    // A sheet has 16384 columns; the chart's corner stands one empty column
    // right of the curves' columns.
    if (2 * (plan.curves + plan.gapped.size()) > 16382)
        throw EWorkbookError("More curves than a sheet has columns for");

    // The draft's rows are the first half of the work, the exact numbers
    // written into the package the second.
    const std::uint64_t rows = rowCount(content.curves);
    const std::uint64_t total = 2 * rows;
    const auto report = [&progress, total](std::uint64_t done) {
        return !progress || progress(std::min(done, total), total);
    };
    if (!report(0))
        throw EWorkbookCancelled();

    const TemporaryFile draft(
        uniqueName(std::filesystem::temp_directory_path(), "quendrix-", ".xlsx"));
    {
        const CNumbers numbers;
        writeDraft(draft.path(), content, plan, report);
    }
    if (!report(rows))
        throw EWorkbookCancelled();

#ifdef QUENDRIX_XLSXWRITER_EXACT_NUMBERS
    // This libxlsxwriter writes exact numbers itself: the draft is the
    // workbook.
    copyInto(draft.path(), output);
#else
    // libxlsxwriter writes a number with 16 significant digits, one short of
    // what some doubles need to read back the same; every number cell of the
    // sheet gets the shortest exact text instead.
    const auto exact = [&content, &plan](std::size_t row, std::size_t column, std::string& text) {
        const std::optional<std::size_t> c = plan.curveOfColumn(column);
        if (row < 2 || !c)
            return false;
        const WorkbookCurve& curve = content.curves[*c];
        const std::size_t index = row - 2;
        if (index >= curve.points.size())
            return false;
        const double value = column % 2 == 0 ? curve.points[index].x : curve.points[index].y;
        if (!std::isfinite(value))
            return false;
        // Negative zero keeps its sign.
        text = value == 0 && std::signbit(value) ? "-0.0" : FullPrecisionFormat(value, ".");
        return true;
    };
    rewriteSheetNumbers(
        draft.path(), "xl/worksheets/sheet1.xml", output, exact, [&](double fraction) {
            return report(rows + static_cast<std::uint64_t>(fraction * static_cast<double>(rows)));
        });
#endif
    if (!report(total))
        throw EWorkbookCancelled();
}

namespace {

// The workbook into a file written whole or not at all.
class AtomicFileOutput : public WorkbookOutput {
public:
    explicit AtomicFileOutput(AtomicFile& file) : file_(file) {}
    bool write(const char* data, std::size_t size) override { return file_.write(data, size); }
    bool seek(std::uint64_t position) override { return file_.seek(position); }
    std::uint64_t position() const override { return file_.position(); }

private:
    AtomicFile& file_;
};

} // namespace

void saveWorkbook(const std::filesystem::path& path, const WorkbookContent& content,
                  const WorkbookProgress& progress) {
    try {
        AtomicFile file(path);
        AtomicFileOutput output(file);
        writeWorkbook(output, content, progress);
        file.commit();
    } catch (const FileWriteError& e) {
        throw EWorkbookError(e.code().message());
    }
}

} // namespace quendrix
