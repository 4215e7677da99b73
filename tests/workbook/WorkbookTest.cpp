// SPDX-License-Identifier: GPL-3.0-or-later
// Workbooks written and read back as a spreadsheet reads them: openpyxl for
// the cells, the chart's XML for the chart (read_workbook.py).

#include "Workbook.h"
#include "ReadWorkbook.h"
#include "WorkbookPackage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace quendrix;
using quendrix::test::readWorkbook;
namespace fs = std::filesystem;

using Facts = quendrix::test::WorkbookFacts;

std::string hex(double value) {
    return quendrix::test::numberFact(value);
}

class WorkbookFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("quendrix-workbook-test-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The curve's workbook with settings, read back.
    Facts write(const std::vector<WorkbookCurve>& curves, const ChartSettings& settings = {}) {
        const fs::path path = folder / "curve.xlsx";
        WorkbookContent content;
        content.curves = curves;
        content.settings = settings;
        saveWorkbook(path, content);
        return readWorkbook(path.string());
    }

    std::vector<fs::path> files() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename());
        return found;
    }

    fs::path folder;
};

const std::vector<WorkbookPoint> threePoints{
    {2000, 126.19146889603864}, {2500, 138.56406460551017}, {3000, 150.2998082593463}};

WorkbookCurve curveOf(const std::vector<WorkbookPoint>& points) {
    return {"Cexp = 0.4, KN*(s/m)^Cexp → KN*(s/mm)^Cexp", "KN*(s/m)^Cexp", "KN*(s/mm)^Cexp",
            points};
}

// Every number reads back as the same double, also those that need all 17
// digits (0.1 + 0.2) and under a locale whose decimal separator is a comma,
// the extremes and negative zero; infinities are texts, the chart's gaps.
TEST_F(WorkbookFile, NumbersReadBackBitForBit) {
    const double values[] = {0.1 + 0.2,
                             126.19146889603864,
                             1.0 / 3.0,
                             -2.2250738585072014e-308,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             1e22,
                             123456789012345680.0,
                             -0.0,
                             0.0,
                             5e-324 * 3,
                             9007199254740993.0,
                             0.30000000000000004 * 1e-300};
    std::vector<WorkbookPoint> points;
    for (const double v : values)
        points.push_back({v, -v / 7});
    const double inf = std::numeric_limits<double>::infinity();
    points.push_back({1, inf});
    points.push_back({2, -inf});

    // The C library prints with a comma here, when the system has the locale.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string restore = previous != nullptr ? previous : "C";
    const bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    ChartSettings crossing;
    crossing.xAxisPosition = "1234.5";
    const Facts facts = write({curveOf(points)}, crossing);
    std::setlocale(LC_ALL, restore.c_str());
    if (!comma)
        std::fprintf(stderr, "note: no de_DE.UTF-8 locale; the comma case is not covered\n");

    EXPECT_EQ(facts.at("cell.A1"), "text:KN*(s/m)^Cexp");
    EXPECT_EQ(facts.at("cell.B1"), "text:KN*(s/mm)^Cexp");
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string row = std::to_string(i + 2);
        SCOPED_TRACE("row " + row);
        EXPECT_EQ(facts.at("cell.A" + row), hex(points[i].x));
        if (std::isinf(points[i].y))
            EXPECT_EQ(facts.at("cell.B" + row), points[i].y > 0 ? "text:INF" : "text:-INF");
        else
            EXPECT_EQ(facts.at("cell.B" + row), hex(points[i].y));
    }
    // The chart draws a hidden copy of the columns whose infinite points are
    // empty cells (a text cell would be plotted as 0), and empty cells are
    // gaps: libxlsxwriter leaves that element out, whose absence means gaps.
    const std::string last = std::to_string(points.size() + 1);
    EXPECT_EQ(facts.at("series0.x"), "Curve!$C$2:$C$" + last);
    EXPECT_EQ(facts.at("series0.y"), "Curve!$D$2:$D$" + last);
    EXPECT_EQ(facts.at("hidden.columns"), "C,D");
    EXPECT_EQ(facts.at("hidden.plotted"), "yes");
    EXPECT_EQ(facts.at("cell.D1"), "text:KN*(s/mm)^Cexp");
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string row = std::to_string(i + 2);
        SCOPED_TRACE("chart's row " + row);
        if (std::isinf(points[i].y)) {
            EXPECT_EQ(facts.count("cell.C" + row), 0u);
            EXPECT_EQ(facts.count("cell.D" + row), 0u);
        } else {
            EXPECT_EQ(facts.at("cell.C" + row), hex(points[i].x));
            EXPECT_EQ(facts.at("cell.D" + row), hex(points[i].y));
        }
    }
    EXPECT_NE(facts.at("blanks"), "zero");
    EXPECT_NE(facts.at("blanks"), "span");
    // The y axis crosses the x axis at x = 1234.5, printed with a point.
    EXPECT_EQ(facts.at("yaxis.crossesAt"), "1234.5");
    EXPECT_EQ(facts.at("series0.cache"), "no");
}

// Each curve its own pair of columns and its own series over its rows; a
// curve with an infinite point is drawn from its hidden copy, after all.
TEST_F(WorkbookFile, SeriesRangesAndNames) {
    const std::vector<WorkbookPoint> two{{1, 2}, {3, 4}};
    WorkbookCurve second{"second", "N*(s/cm)^Cexp", "N*(s/m)^Cexp", two};
    const std::vector<WorkbookPoint> infinite{{5, std::numeric_limits<double>::infinity()}, {6, 7}};
    WorkbookCurve third{"third", "N*(s/m)^Cexp", "KN*(s/m)^Cexp", infinite};
    const Facts facts = write({curveOf(threePoints), second, third});
    EXPECT_EQ(facts.at("sheet"), "Curve");
    EXPECT_EQ(facts.at("chart.type"), "scatter");
    EXPECT_EQ(facts.at("chart.style"), "lineMarker");
    EXPECT_EQ(facts.at("series0.name"), "Cexp = 0.4, KN*(s/m)^Cexp → KN*(s/mm)^Cexp");
    EXPECT_EQ(facts.at("series0.x"), "Curve!$A$2:$A$4");
    EXPECT_EQ(facts.at("series0.y"), "Curve!$B$2:$B$4");
    EXPECT_EQ(facts.at("series1.name"), "second");
    EXPECT_EQ(facts.at("series1.x"), "Curve!$C$2:$C$3");
    EXPECT_EQ(facts.at("series1.y"), "Curve!$D$2:$D$3");
    EXPECT_EQ(facts.at("cell.C1"), "text:N*(s/cm)^Cexp");
    EXPECT_EQ(facts.at("cell.D3"), hex(4));
    EXPECT_EQ(facts.count("cell.C4"), 0u);
    EXPECT_EQ(facts.at("series0.smooth"), "0");
    EXPECT_EQ(facts.at("series2.x"), "Curve!$G$2:$G$3");
    EXPECT_EQ(facts.at("series2.y"), "Curve!$H$2:$H$3");
    EXPECT_EQ(facts.at("cell.F2"), "text:INF");
    EXPECT_EQ(facts.count("cell.H2"), 0u);
    EXPECT_EQ(facts.at("cell.H3"), hex(7));
    EXPECT_EQ(facts.at("hidden.columns"), "G,H");
    EXPECT_EQ(facts.at("chart.column"), "9");
}

// The settings as the chart shows them; out-of-range numbers clamped to the
// nearest the spreadsheet takes.
TEST_F(WorkbookFile, SettingsStyleTheChart) {
    struct Row {
        const char* name;
        void (*change)(ChartSettings&);
        Facts expected;
    };
    const std::vector<Row> rows{
        {"defaults",
         [](ChartSettings&) {},
         {{"hidden.columns", ""},
          {"hidden.plotted", "no"},
          {"series0.line.w", "12700"},
          {"series0.line.colour", "auto"},
          {"series0.marker", "none"},
          {"legend", "r"},
          {"legend.overlay", "1"},
          {"legend.size", "1000"},
          {"title", "none"},
          {"xaxis.title", "KN*(s/m)^Cexp"},
          {"yaxis.title", "KN*(s/mm)^Cexp"},
          {"xaxis.title.size", "1000"},
          {"xaxis.tick.size", "1000"},
          {"xaxis.line", "404040"},
          {"plotarea.line", "404040"},
          {"xaxis.crossesAt", "-100000000000"},
          {"yaxis.crossesAt", "-100000000000"},
          {"chart.column", "3"}}},
        {"red markers, style 8 a circle",
         [](ChartSettings& s) {
             s.showMarker = true;
             s.markerColorMode = 1;
             s.lineColorMode = 1;
             s.lineWeight = 0.5f;
         },
         {{"series0.marker", "circle"},
          {"series0.marker.size", "4"},
          {"series0.marker.fill", "FF0000"},
          {"series0.marker.line", "FF0000"},
          {"series0.line.colour", "FF0000"},
          {"series0.line.w", "6350"}}},
        {"marker styles 1 and 9, sizes clamped",
         [](ChartSettings& s) {
             s.showMarker = true;
             s.markerStyle = 1;
             s.markerSize = 500;
         },
         {{"series0.marker", "square"},
          {"series0.marker.size", "72"},
          {"series0.marker.fill", "auto"}}},
        {"marker style beyond 9, size below 2",
         [](ChartSettings& s) {
             s.showMarker = true;
             s.markerStyle = 40;
             s.markerSize = -3;
         },
         {{"series0.marker", "plus"}, {"series0.marker.size", "2"}}},
        {"line weight 0 and font sizes out of range",
         [](ChartSettings& s) {
             s.lineWeight = 0;
             s.tickLabelFontSize = -3;
             s.axisFontSize = 1000;
             s.legendFontSize = 0;
         },
         {{"series0.line.w", "3175"},
          {"xaxis.tick.size", "100"},
          {"xaxis.title.size", "40900"},
          {"legend.size", "100"}}},
        {"title, legend beside, own axis titles, crossings",
         [](ChartSettings& s) {
             s.showTitle = true;
             s.title = "Damper 7";
             s.titleFontSize = 20;
             s.legendIncludeInLayout = true;
             s.xAxisTitle = "velocity";
             s.yAxisTitle = "";
             s.xAxisPosition = " 5 ";
             s.yAxisPosition = "abc";
         },
         {{"title", "Damper 7"},
          {"title.size", "2000"},
          {"legend", "r"},
          {"legend.overlay", "0"},
          {"xaxis.title", "velocity"},
          {"yaxis.title", "none"},
          {"yaxis.crossesAt", "5"},
          {"xaxis.crossesAt", "none"},
          {"xaxis.crosses", "autoZero"}}},
        {"nothing shown",
         [](ChartSettings& s) {
             s.showLegend = false;
             s.showAxisTitle = false;
             s.showAxisLine = false;
             s.showPlotAreaLine = false;
         },
         {{"legend", "none"},
          {"xaxis.title", "none"},
          {"yaxis.title", "none"},
          {"xaxis.line", "none"},
          {"yaxis.line", "none"},
          {"plotarea.line", "none"}}},
    };
    std::map<std::string, std::pair<double, double>> sizes;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChartSettings settings;
        row.change(settings);
        const Facts facts = write({curveOf(threePoints)}, settings);
        for (const auto& [key, value] : row.expected) {
            ASSERT_TRUE(facts.count(key)) << key;
            EXPECT_EQ(facts.at(key), value) << key;
        }
        sizes[row.name] = {std::stod(facts.at("chart.width")), std::stod(facts.at("chart.height"))};
    }
    // The chart object holds the plot area (points, 4/3 pixel each) with
    // room around it: a taller plot area, a taller chart by as much; a width
    // of 0, the smallest plot area.
    ChartSettings tall;
    tall.height = 900;
    tall.width = 0;
    const Facts facts = write({curveOf(threePoints)}, tall);
    const auto [width, height] = sizes["defaults"];
    EXPECT_NEAR(std::stod(facts.at("chart.height")) - height, 450 * 4.0 / 3, 2);
    EXPECT_NEAR(width - std::stod(facts.at("chart.width")), (280 - 10) * 4.0 / 3, 2);
    EXPECT_GT(height, 450 * 4.0 / 3);
    EXPECT_GT(width, 280 * 4.0 / 3);
    // The legend beside the plot area widens the chart.
    EXPECT_GT(sizes["title, legend beside, own axis titles, crossings"].first, width + 20);
}

// Only a complete workbook replaces the file; nothing else is left behind.
TEST_F(WorkbookFile, FailureOrCancelLeavesTheFileAsItWas) {
    const fs::path path = folder / "curve.xlsx";
    std::ofstream(path) << "old";
    WorkbookContent content;
    const std::vector<WorkbookCurve> curves{curveOf(threePoints)};
    content.curves = curves;
    EXPECT_THROW(saveWorkbook(path, content, [](std::uint64_t, std::uint64_t) { return false; }),
                 EWorkbookCancelled);
    const std::vector<WorkbookPoint> many(MaxWorkbookPoints + 1);
    const std::vector<WorkbookCurve> tooLong{curveOf(many)};
    content.curves = tooLong;
    EXPECT_THROW(saveWorkbook(path, content), EWorkbookError);
    EXPECT_EQ(files(), std::vector<fs::path>{"curve.xlsx"});
    std::ifstream in(path);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "old");
    content.curves = curves;
    EXPECT_THROW(saveWorkbook(folder / "missing" / "curve.xlsx", content), EWorkbookError);
}

// Cancelled at any point of the writing (the draft, the package), the old
// file stays byte for byte and no other file is left.
TEST_F(WorkbookFile, CancelledPartWayLeavesTheOldFileByteForByte) {
    const fs::path path = folder / "curve.xlsx";
    const std::string old = "the old workbook\n";
    std::vector<WorkbookPoint> points;
    for (int i = 0; i < 100'000; ++i)
        points.push_back({i + 0.5, i / 3.0});
    const std::vector<WorkbookCurve> curves{curveOf(points)};
    WorkbookContent content;
    content.curves = curves;
    // Where it is cancelled, in quarters of the work.
    for (const std::uint64_t quarters : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(quarters);
        std::ofstream(path, std::ios::binary) << old;
        bool asked = false;
        EXPECT_THROW(saveWorkbook(path, content,
                                  [quarters, &asked](std::uint64_t done, std::uint64_t total) {
                                      asked = asked || 4 * done >= quarters * total;
                                      return !asked;
                                  }),
                     EWorkbookCancelled);
        EXPECT_EQ(files(), std::vector<fs::path>{"curve.xlsx"});
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                  old);
    }
}

#ifndef QUENDRIX_XLSXWRITER_EXACT_NUMBERS
// Only number cells change; the texts are those of exact.
TEST(SheetNumbers, OnlyNumberCellsTakeTheExactText) {
    const auto exact = [](std::size_t row, std::size_t column, std::string& text) {
        if (row == 9)
            return false;
        text = std::to_string(row) + "/" + std::to_string(column);
        return true;
    };
    EXPECT_EQ(replaceNumberTexts(R"(<row r="2"><c r="A2"><v>0.3</v></c>)"
                                 R"(<c r="AB2" s="1"><v>1E+20</v></c>)"
                                 R"(<c r="C2" t="inlineStr"><is><t>INF</t></is></c>)"
                                 R"(<c r="D9"><v>5</v></c></row>)",
                                 exact),
              R"(<row r="2"><c r="A2"><v>2/0</v></c>)"
              R"(<c r="AB2" s="1"><v>2/27</v></c>)"
              R"(<c r="C2" t="inlineStr"><is><t>INF</t></is></c>)"
              R"(<c r="D9"><v>5</v></c></row>)");
}
#endif

} // namespace
