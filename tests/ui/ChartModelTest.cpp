// SPDX-License-Identifier: GPL-3.0-or-later
// The chart shows any model: series of its own names, titles, looks and
// order (a closed loop, a single marker), drawn, read out, and exported to
// CSV, PNG and an Excel workbook, each checked from the file.
#include "ChartView.h"
#include "ExcelExport.h"
#include "UiTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>

#ifdef QUENDRIX_READ_WORKBOOK
#include "ReadWorkbook.h"
#endif

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using namespace quendrix;

constexpr double Inf = std::numeric_limits<double>::infinity();
const QColor Blue(0, 0, 255);
const QColor Green(0, 160, 0);

// A damper's hysteresis loop, closed, with two forces at each displacement
// inside it, and its design point: the curves of a chart the main window
// never draws.
CurveModel loopModel() {
    CurveModel model;
    model.x = {QStringLiteral("Displacement (mm)"), QStringLiteral("mm")};
    model.y = {QStringLiteral("Force (kN)"), QStringLiteral("kN")};
    ChartSeries loop(QStringLiteral("Loop"), PointOrder::AsGiven);
    loop.name = QStringLiteral("Hysteresis loop");
    loop.look = SeriesLook::Line;
    loop.colour = Blue;
    for (const auto& [x, y] : {std::pair{-50.0, 0.0},
                               {-40.0, 600.0},
                               {0.0, 800.0},
                               {40.0, 600.0},
                               {50.0, 0.0},
                               {40.0, -600.0},
                               {0.0, -800.0},
                               {-40.0, -600.0},
                               {-50.0, 0.0}})
        loop.add(x, y);
    ChartSeries design(QStringLiteral("Design point"));
    design.look = SeriesLook::Markers;
    design.colour = Green;
    design.add(30, 300);
    model.series = {loop, design};
    return model;
}

class ChartModelTest : public ::testing::Test {
protected:
    ChartModelTest() {
        chart.resize(600, 400);
        chart.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
        chart.setModel(loopModel());
        QCoreApplication::processEvents(); // the redraw
    }

    QPointF pixelOf(double x, double y) const {
        return {chart.xAxis->coordToPixel(chart.keyScale().toAxis(x)),
                chart.yAxis->coordToPixel(chart.valueScale().toAxis(y))};
    }

    void hover(QPointF at) {
        QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&chart, &move);
    }

    // The pixels of image's plot area in colour, or near it where a line's
    // edge blends it with the background, counted in the area's upper and
    // lower half.
    std::pair<int, int> pixelsOf(const QImage& image, const QColor& colour) const {
        const QRect area = chart.axisRect()->rect();
        std::pair<int, int> count;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (near(QColor(image.pixel(x, y)), colour))
                    ++(y < area.center().y() ? count.first : count.second);
        return count;
    }
    static bool near(const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 60 && std::abs(a.green() - b.green()) <= 60 &&
               std::abs(a.blue() - b.blue()) <= 60;
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    test::ErrorCapture errors;
    QTemporaryDir folder;
    ChartView chart;
};

TEST_F(ChartModelTest, DrawsEachSeriesInItsLookWithItsLegendEntry) {
    ASSERT_EQ(chart.seriesCount(), 2);
    EXPECT_EQ(chart.bottomAxisTitle(), "Displacement (mm)");
    EXPECT_EQ(chart.leftAxisTitle(), "Force (kN)");
    ASSERT_EQ(chart.legend->itemCount(), 2);
    QStringList entries;
    for (int i = 0; i < 2; ++i)
        entries
            << qobject_cast<QCPPlottableLegendItem*>(chart.legend->item(i))->plottable()->name();
    EXPECT_EQ(entries, (QStringList{"Loop", "Design point"}));
    // The loop is a path in its own order, the design point a graph.
    EXPECT_NE(qobject_cast<QCPCurve*>(chart.series(0).plottable()), nullptr);
    EXPECT_EQ(chart.series(0).graph(), nullptr);
    EXPECT_NE(chart.series(1).graph(), nullptr);
    EXPECT_EQ(chart.series(0).point(8), (ChartPoint{-50, 0}));

    // Both halves of the loop in blue, each across the plot's width (a line
    // whose pixels are near blue in at least every other column); the
    // design point's marker in green; no red anywhere.
    const QImage image = chart.grab().toImage();
    const auto [upperBlue, lowerBlue] = pixelsOf(image, Blue);
    const int width = chart.axisRect()->width();
    EXPECT_GT(upperBlue, width / 2) << width;
    EXPECT_GT(lowerBlue, width / 2) << width;
    const QPoint marker = pixelOf(30, 300).toPoint();
    int green = 0;
    for (int y = marker.y() - 5; y <= marker.y() + 5; ++y)
        for (int x = marker.x() - 5; x <= marker.x() + 5; ++x)
            green += near(QColor(image.pixel(x, y)), Green);
    EXPECT_GT(green, 20);
    EXPECT_EQ(pixelsOf(image, QColor(255, 0, 0)), std::pair(0, 0));
    EXPECT_EQ(chart.accessibleDescription(),
              "Series: Hysteresis loop, Design point. 10 points. x (Displacement (mm)) from -50 "
              "to 50. y (Force (kN)) from -800 to 800.");
}

TEST_F(ChartModelTest, ReadsOutTheNearestPointOfAnySeriesWithItsNameAndUnits) {
    // The top and the bottom of the loop share their x.
    hover(pixelOf(0, 800) + QPointF(2, 3));
    ASSERT_EQ(chart.readOutSeries(), std::optional<std::size_t>(0));
    EXPECT_EQ(chart.readOutIndex(), std::optional<std::size_t>(2));
    EXPECT_EQ(chart.readOutText(), "Hysteresis loop\nx = 0 mm\ny = 800 kN");
    hover(pixelOf(0, -800) + QPointF(-2, -3));
    EXPECT_EQ(chart.readOutIndex(), std::optional<std::size_t>(6));
    EXPECT_EQ(chart.readOutText(), "Hysteresis loop\nx = 0 mm\ny = -800 kN");
    hover(pixelOf(30, 300) + QPointF(3, 0));
    ASSERT_EQ(chart.readOutSeries(), std::optional<std::size_t>(1));
    EXPECT_EQ(chart.readOutText(), "Design point\nx = 30 mm\ny = 300 kN");
}

TEST_F(ChartModelTest, ExportsEverySeriesUnderItsNameToCsvPngAndWorkbook) {
    if (QLocale::system().decimalPoint() != u'.')
        GTEST_SKIP() << "these bytes are those of a decimal point";
    const QString csv = folder.filePath("loop.csv");
    chart.writeData(csv);
    EXPECT_EQ(read(csv), "Hysteresis loop,,Design point,\r\n"
                         "Displacement (mm),Force (kN),Displacement (mm),Force (kN)\r\n"
                         "-50,0,30,300\r\n"
                         "-40,600,,\r\n"
                         "0,800,,\r\n"
                         "40,600,,\r\n"
                         "50,0,,\r\n"
                         "40,-600,,\r\n"
                         "0,-800,,\r\n"
                         "-40,-600,,\r\n"
                         "-50,0,,\r\n");

    const QString png = folder.filePath("loop.png");
    chart.writeImage(png, ChartView::ImageFormat::Png);
    QImage image;
    ASSERT_TRUE(image.load(png, "PNG"));
    EXPECT_EQ(image.size(), chart.size());
    const auto [upperBlue, lowerBlue] = pixelsOf(image, Blue);
    EXPECT_GT(upperBlue + lowerBlue, chart.axisRect()->width());
    EXPECT_GT(pixelsOf(image, Green).first, 20);

#ifdef QUENDRIX_READ_WORKBOOK
    const QString xlsx = folder.filePath("loop.xlsx");
    ExcelExport excel;
    EXPECT_TRUE(excel.exportCurve(nullptr, xlsx, ChartSettings{}, chart.sharedModel()).written);
    const test::WorkbookFacts facts = test::readWorkbook(xlsx.toStdString());
    EXPECT_EQ(facts.at("cell.A1"), "text:Displacement (mm)");
    EXPECT_EQ(facts.at("cell.B1"), "text:Force (kN)");
    EXPECT_EQ(facts.at("cell.C1"), "text:Displacement (mm)");
    EXPECT_EQ(facts.at("cell.D1"), "text:Force (kN)");
    const ChartSeries& loop = chart.model().series[0];
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const std::string row = std::to_string(i + 2);
        EXPECT_EQ(facts.at("cell.A" + row), test::numberFact(loop.points()[i].x)) << row;
        EXPECT_EQ(facts.at("cell.B" + row), test::numberFact(loop.points()[i].y)) << row;
    }
    EXPECT_EQ(facts.at("cell.C2"), test::numberFact(30));
    EXPECT_EQ(facts.at("cell.D2"), test::numberFact(300));
    EXPECT_EQ(facts.at("series0.name"), "Hysteresis loop");
    EXPECT_EQ(facts.at("series0.y"), "Curve!$B$2:$B$10");
    EXPECT_EQ(facts.at("series1.name"), "Design point");
    EXPECT_EQ(facts.at("series1.x"), "Curve!$C$2");
#endif
    EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join('\n').toStdString();
}

// A path keeps its order, breaks its line at an infinite value and counts it
// in the note; the read-out marks it at the edge it points to.
TEST_F(ChartModelTest, APathBreaksAtAnInfiniteValueWhichTheNoteCounts) {
    CurveModel model = loopModel();
    std::vector<ChartPoint> points = model.series[0].points();
    points[2].y = Inf;
    model.series[0].setPoints(points);
    chart.setModel(std::move(model));
    QCoreApplication::processEvents();
    EXPECT_EQ(chart.note(), "1 point is INF, not drawn");
    const auto* curve = qobject_cast<QCPCurve*>(chart.series(0).plottable());
    ASSERT_NE(curve, nullptr);
    int gaps = 0;
    for (auto it = curve->data()->constBegin(); it != curve->data()->constEnd(); ++it)
        gaps += std::isnan(it->value);
    EXPECT_EQ(gaps, 1);
    EXPECT_EQ(chart.series(0).point(2).y, Inf);
    hover(QPointF(pixelOf(0, 0).x(), chart.axisRect()->rect().top() + 4));
    EXPECT_EQ(chart.readOutIndex(), std::optional<std::size_t>(2));
    EXPECT_EQ(chart.readOutText(), "Hysteresis loop\nx = 0 mm\ny = INF kN");
}

} // namespace
