// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter-curve panel through the real button: the points the walk
// puts on the chart, the axis titles, the unit label, and what a failure
// leaves behind.
#include "ChartView.h"
#include "Convert.h"
#include "FileDialog.h"
#include "UiTestSupport.h"
#include "Unit1.h"
#include "Units.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

// In Qt's namespace so that googletest prints a failing QString as quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace quendrix {
// Lets googletest print ChartPoint values in failure messages.
void PrintTo(const ChartPoint& p, std::ostream* os) {
    *os << '(' << p.x << ", " << p.y << ')';
}
} // namespace quendrix

namespace {

using quendrix::ChartPoint;
using quendrix::test::pick;

constexpr double Inf = std::numeric_limits<double>::infinity();

// %1 receives the text that failed to parse, after trimming: a blank exponent gives the empty
// text, as does the empty middle of "2000::20000".
const QString NotANumber = QStringLiteral("'%1' is not a valid floating point value.");

// MainWindowTest supplies the form and the errors collector used throughout.
class CurvePanel : public quendrix::test::MainWindowTest {
protected:
    // Clicks the real button; the chart's redraw is deferred, so the events are processed before
    // anything is read.
    void press() {
        QTest::mouseClick(form->btn2, Qt::LeftButton);
        QCoreApplication::processEvents(); // the chart's redraw
    }

    std::vector<ChartPoint> points() const {
        std::vector<ChartPoint> result;
        for (int i = 0; i < form->lnsrsSeries1->count(); ++i)
            result.push_back(form->lnsrsSeries1->point(i));
        return result;
    }

    QString leftTitle() const { return form->cht1->leftAxisTitle(); }
    QString bottomTitle() const { return form->cht1->bottomAxisTitle(); }

    // The chart's data as "Copy data" and "Save data…" give it (the save
    // dialog answered with a file in a private folder).
    QString copied() {
        // Clearing first means a copy that puts nothing on the clipboard gives empty text, not
        // whatever was left there.
        QGuiApplication::clipboard()->clear();
        form->cht1->copyData();
        return QGuiApplication::clipboard()->text();
    }
    // The chooser is replaced by one that answers at once with a path in the temporary folder. The
    // previous chooser is put back, and the file is read before the folder is removed on return.
    QByteArray saved() {
        QTemporaryDir folder;
        const QString path = folder.filePath("curve.csv");
        const auto previous =
            quendrix::setSaveFileChooser([&](QWidget*, const quendrix::SaveFileRequest&) {
                return std::optional(quendrix::SaveFileChoice{path, "CSV files (*.csv)"});
            });
        form->cht1->saveData();
        quendrix::setSaveFileChooser(previous);
        QFile file(path);
        // An empty array if no file was written.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(CurvePanel, StartsWithoutPointsAndWithPlaceholderTitles) {
    EXPECT_EQ(form->cht1->objectName(), "cht1");
    EXPECT_EQ(form->cht1->parentWidget(), form->clientArea());
    // The same 759 × 514 size that the chart fixtures use.
    EXPECT_EQ(form->cht1->geometry(), QRect(403, 8, 759, 514));
    EXPECT_EQ(form->lnsrsSeries1, &form->cht1->series());
    EXPECT_EQ(form->lnsrsSeries1->count(), 0);
    EXPECT_EQ(bottomTitle(), "X AXIS");
    EXPECT_EQ(leftTitle(), "Y AXIS");
    EXPECT_EQ(form->lbl14->text(), "KN*(s/m)^Cexp");
}

// The range "2000:500:20000" stops before its end, giving x = 2000, 2500, …, 19500: 36 points.
// Each y must equal ConvertCoefficient with exponent 0.4 and these unit factors exactly.
TEST_F(CurvePanel, StartUpValuesDrawThirtySixPoints) {
    press();
    EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join('\n').toStdString();
    const auto p = points();
    ASSERT_EQ(p.size(), 36u);
    EXPECT_EQ(p.front().x, 2000);
    EXPECT_NEAR(p.front().y, 126.1914688960386, 1e-9);
    EXPECT_EQ(p.back().x, 19500);
    EXPECT_NEAR(p.back().y, 1230.366821736376, 1e-9);
    const auto factors = quendrix::GetUnitFactors(0, 1, 2, 1);
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].x, 2000 + 500.0 * static_cast<double>(i));
        EXPECT_EQ(p[i].y, quendrix::ConvertCoefficient(0.4, p[i].x, factors)) << i;
    }
    // The left title is the output unit and the bottom title the input unit, matching lbl14's
    // start-up text.
    EXPECT_EQ(leftTitle(), "KN*(s/mm)^Cexp");
    EXPECT_EQ(bottomTitle(), "KN*(s/m)^Cexp");

    // A second press replaces the curve.
    press();
    EXPECT_EQ(points(), p);
}

TEST_F(CurvePanel, OutputForceInNewtonsMakesEveryValueAThousandTimesLarger) {
    press();
    const auto kn = points();
    pick(form->cbb8, 0);
    // Picking in cbb8 alone does not retitle; only the press does.
    EXPECT_EQ(leftTitle(), "KN*(s/mm)^Cexp") << "the list has no change event of its own";
    press();
    EXPECT_EQ(leftTitle(), "N*(s/mm)^Cexp");
    const auto n = points();
    ASSERT_EQ(n.size(), kn.size());
    for (std::size_t i = 0; i < n.size(); ++i) {
        EXPECT_EQ(n[i].x, kn[i].x);
        // Index 0 of cbb8 turns KN into N, so each y grows a thousandfold; EXPECT_DOUBLE_EQ allows
        // the few ulps that the conversion may differ by.
        EXPECT_DOUBLE_EQ(n[i].y, kn[i].y * 1000) << i;
    }
}

// cbb5 and cbb6 update lbl14 at once, while points and the bottom title wait for the next press.
TEST_F(CurvePanel, InputUnitListsChangeOnlyTheUnitLabelAtOnce) {
    press();
    const auto before = points();
    pick(form->cbb5, 1);
    EXPECT_EQ(form->lbl14->text(), "KN*(s/cm)^Cexp");
    pick(form->cbb6, 0);
    EXPECT_EQ(form->lbl14->text(), "N*(s/cm)^Cexp");
    EXPECT_EQ(points(), before);
    EXPECT_EQ(bottomTitle(), "KN*(s/m)^Cexp");
    press();
    EXPECT_EQ(bottomTitle(), "N*(s/cm)^Cexp");
    EXPECT_NE(points(), before);
}

TEST_F(CurvePanel, ExponentOfThisPanelIsTrimmedAndTheOtherPlaysNoPart) {
    press();
    const auto plain = points();
    // Blanks around the exponent are trimmed; edt1 holds text that would fail to parse, and no
    // message shows that it is not read by this panel.
    form->edt6->setText(" \t0.4  ");
    form->edt1->setText("abc");
    press();
    EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join('\n').toStdString();
    EXPECT_EQ(points(), plain);
}

struct Failure {
    const char* exponent;
    const char* range;
    QString message;
};

// Each case first draws the 36-point curve, then switches units and enters bad input. A failure
// before the walk must leave an empty series yet show the new unit titles, so titles are set
// before parsing ends.
TEST_F(CurvePanel, FailuresBeforeTheWalkLeaveNoPointsAndTheNewTitles) {
    // The index in the out-of-bounds message is the first missing part of start:step:end. The step
    // guard fires for step 0 or 1e-300, and "0:1:1000001" would give 1000001 points, since the end
    // is excluded.
    const Failure failures[] = {
        {"abc", "2000:500:20000", NotANumber.arg("abc")},
        {"  ", "2000:500:20000", NotANumber.arg("")},
        {"0.4", "", "List index out of bounds (0)"},
        {"0.4", "  ", "List index out of bounds (0)"},
        {"0.4", "2000", "List index out of bounds (1)"},
        {"0.4", "2000:500", "List index out of bounds (2)"},
        {"0.4", "2000:abc", NotANumber.arg("abc")},
        {"0.4", "2000::20000", NotANumber.arg("")},
        {"0.4", "1e400:500:20000", "Floating point overflow."},
        // the guard against walks that never end or end too late
        {"0.4", "0:0:1",
         "The range start:step:end never reaches its end: its step must be greater than 0; "
         "a curve has at most 1000000 points."},
        {"0.4", "0:1e-300:1",
         "The range start:step:end would give more than 1000000 points; choose a larger step "
         "or a shorter range."},
        {"0.4", "0:1:1000001",
         "The range start:step:end would give more than 1000000 points; choose a larger step "
         "or a shorter range."},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(std::string(f.exponent) + " / " + f.range);
        form->edt6->setText("0.4");
        form->edt4->setText("2000:500:20000");
        pick(form->cbb5, 0);
        pick(form->cbb7, 2);
        press();
        ASSERT_EQ(form->lnsrsSeries1->count(), 36);
        errors.clear();

        pick(form->cbb5, 1);
        pick(form->cbb7, 0);
        form->edt6->setText(f.exponent);
        form->edt4->setText(f.range);
        press();
        EXPECT_EQ(errors.messages(), QStringList{f.message});
        EXPECT_EQ(form->lnsrsSeries1->count(), 0);
        EXPECT_EQ(leftTitle(), "KN*(s/m)^Cexp");
        EXPECT_EQ(bottomTitle(), "KN*(s/cm)^Cexp");
    }
}

// Start not below end gives no points and no message, even with step 0 in "2000:0:2000", so this
// check comes before the step guard. The title still follows the N picked earlier.
TEST_F(CurvePanel, StartNotBelowEndDrawsNothingAndTellsNothing) {
    press();
    pick(form->cbb8, 0);
    for (const char* range : {"20000:500:2000", "2000:500:2000", "2000:0:2000"}) {
        SCOPED_TRACE(range);
        form->edt4->setText(range);
        press();
        EXPECT_TRUE(errors.messages().isEmpty());
        EXPECT_EQ(form->lnsrsSeries1->count(), 0);
        EXPECT_EQ(leftTitle(), "N*(s/mm)^Cexp");
    }
}

// The kept points are exactly those computed before the walk failed, and a single message tells
// the failure.
TEST_F(CurvePanel, FailureInsideTheWalkKeepsThePointsBeforeIt) {
    struct Case {
        const char* exponent;
        int lengthIn, forceIn, lengthOut, forceOut;
        const char* range;
        std::vector<ChartPoint> kept;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        // KN -> N: the converted value overflows at x = 2e305
        {"0.4", 0, 1, 0, 0, "1e305:5e304:1e306", {{1e305, 1e308}, {1.5e305, 1.5e308}},
         "Floating point overflow."},
        // the running value overflows after the first point
        {"0.4", 0, 1, 0, 1, "1e308:1e308:1.7e308", {{1e308, 1e308}}, "Floating point overflow."},
        // mm -> m with the power infinite: -inf until C = 0, which has no value
        {"200", 2, 1, 0, 1, "-2000:1000:3000", {{-2000, -Inf}, {-1000, -Inf}},
         "Invalid floating point operation."},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        errors.clear();
        form->edt6->setText(c.exponent);
        form->edt4->setText(c.range);
        pick(form->cbb5, c.lengthIn);
        pick(form->cbb6, c.forceIn);
        pick(form->cbb7, c.lengthOut);
        pick(form->cbb8, c.forceOut);
        press();
        EXPECT_EQ(errors.messages(), QStringList{c.message});
        const auto p = points();
        // With KN to N, x = 2e305 would give 2e308, beyond the doubles, so only x = 1e305 and
        // 1.5e305 are kept.
        ASSERT_EQ(p.size(), c.kept.size());
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].x, c.kept[i].x) << i;
            EXPECT_DOUBLE_EQ(p[i].y, c.kept[i].y) << i;
        }
    }
}

// The range excludes 3000, so only x = 1000 and 2000 are walked; both give INF without any
// message.
TEST_F(CurvePanel, PointsAtInfinityAreKeptAndTheChartStaysDrawable) {
    // mm -> m with alpha 200: the power of 1000 is beyond the double range.
    form->edt6->setText("200");
    form->edt4->setText("1000:1000:3000");
    pick(form->cbb5, 2);
    pick(form->cbb7, 0);
    press();
    EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join('\n').toStdString();
    EXPECT_EQ(points(), (std::vector<ChartPoint>{{1000, Inf}, {2000, Inf}}));
    const QCPRange x = form->cht1->xAxis->range();
    const QCPRange y = form->cht1->yAxis->range();
    // The test expects a finite y range even when no point is finite.
    EXPECT_TRUE(std::isfinite(y.lower) && std::isfinite(y.upper));
    EXPECT_TRUE(x.contains(1000) && x.contains(2000));
    EXPECT_FALSE(form->cht1->grab().isNull());
}

TEST_F(CurvePanel, EveryPressStartsFromTheAutomaticView) {
    press();
    const QCPRange keys = form->cht1->xAxis->range();
    const QCPRange values = form->cht1->yAxis->range();
    const QPointF at = form->cht1->axisRect()->rect().center();
    // 360 units are three notches of zoom.
    QWheelEvent wheel(at, form->cht1->mapToGlobal(at), QPoint(), QPoint(0, 360), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(form->cht1, &wheel);
    QCoreApplication::processEvents();
    ASSERT_FALSE(form->cht1->automaticView());
    ASSERT_NE(form->cht1->xAxis->range(), keys);
    // A press must undo any zoom and show the automatic ranges again.
    press();
    EXPECT_TRUE(form->cht1->automaticView());
    EXPECT_EQ(form->cht1->xAxis->range(), keys);
    EXPECT_EQ(form->cht1->yAxis->range(), values);
}

TEST_F(CurvePanel, CurvesAtTheEdgesOfTheDoublesAreDrawnAndTold) {
    // alpha 100, mm to m: every y near 1E303, drawn across the plot area.
    form->edt6->setText("100");
    pick(form->cbb5, 2);
    pick(form->cbb7, 0);
    press();
    EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join('\n').toStdString();
    ASSERT_EQ(form->lnsrsSeries1->count(), 36);
    EXPECT_EQ(form->lnsrsSeries1->point(0).y,
              quendrix::ConvertCoefficient(100, 2000, quendrix::GetUnitFactors(2, 1, 0, 1)));
    const QImage image = form->cht1->grab().toImage();
    const QRect area = form->cht1->axisRect()->rect();
    // top and bottom start crossed, so an image with no red pixel gives a negative span and fails
    // the check.
    int top = area.bottom();
    int bottom = area.top();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 0)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GE(bottom - top, area.height() * 0.8);
    EXPECT_TRUE(form->cht1->yAxis->tickVectorLabels().join(' ').contains("E30"));
    // No point is infinite here, so no note shows.
    EXPECT_EQ(form->cht1->note(), "");

    // alpha 200, mm to m, a million points: all infinite, and told so.
    form->edt6->setText("200");
    // The end is excluded, so 1..1000000 gives exactly the 1000000 points the guard allows.
    form->edt4->setText("1:1:1000001");
    press();
    EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join('\n').toStdString();
    EXPECT_EQ(form->lnsrsSeries1->count(), 1000000);
    EXPECT_EQ(form->cht1->note(), "All 1000000 points are INF, not drawn");
    const QCPRange y = form->cht1->yAxis->range();
    EXPECT_TRUE(std::isfinite(y.lower) && std::isfinite(y.upper));
}

TEST_F(CurvePanel, DataLeavesInFullPrecision) {
    // The expected texts use a decimal point, so other locales skip the test.
    if (QLocale::system().decimalPoint() != u'.')
        GTEST_SKIP() << "these texts are those of a decimal point";
    press();
    // A header row of bottom and left titles, then one row per point. 37 newlines means the header
    // plus 36 rows, each y with its full 17 digits.
    const QString text = copied();
    EXPECT_TRUE(text.startsWith("KN*(s/m)^Cexp\tKN*(s/mm)^Cexp\n2000\t126.19146889603864\n"))
        << text.left(80).toStdString();
    EXPECT_EQ(text.count(u'\n'), 37);
    // The file uses commas and CRLF line ends, with the same header and rows as the clipboard.
    const QByteArray csv = saved();
    EXPECT_TRUE(csv.startsWith("KN*(s/m)^Cexp,KN*(s/mm)^Cexp\r\n2000,126.19146889603864\r\n"))
        << csv.left(80).toStdString();
    EXPECT_EQ(csv.count("\r\n"), 37);
    EXPECT_TRUE(csv.endsWith("\r\n19500,1230.3668217363768\r\n")) << csv.right(40).toStdString();
    EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join('\n').toStdString();
}

// Under regional settings with a decimal comma (the ctest entry
// curve_tests.CommaLocale); skipped in any other process.
class CurveCommaLocale : public quendrix::test::InCommaLocale<CurvePanel> {};

// Under the comma locale, blanks around the colons are accepted and "500,5" parses, giving x =
// 2000 and 2500.5 before 3000.
TEST_F(CurveCommaLocale, ExponentAndRangeTakeTheDecimalComma) {
    form->edt6->setText("0,4");
    form->edt4->setText("2000 : 500,5 : 3000");
    press();
    EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join('\n').toStdString();
    ASSERT_EQ(form->lnsrsSeries1->count(), 2);
    EXPECT_EQ(form->lnsrsSeries1->point(1).x, 2500.5);

    // A decimal point is rejected here, with the same message as any other non-number.
    form->edt6->setText("0.4");
    press();
    EXPECT_EQ(errors.messages(), QStringList{NotANumber.arg("0.4")});
    errors.clear();
    form->edt6->setText("0,4");
    form->edt4->setText("2000:500.5:3000");
    press();
    // The failed range clears the series drawn by the earlier press.
    EXPECT_EQ(errors.messages(), QStringList{NotANumber.arg("500.5")});
    EXPECT_EQ(form->lnsrsSeries1->count(), 0);
}

TEST_F(CurveCommaLocale, DataAndTickLabelsTakeTheDecimalComma) {
    form->edt6->setText("0,4");
    press();
    const QString text = copied();
    EXPECT_TRUE(text.startsWith("KN*(s/m)^Cexp\tKN*(s/mm)^Cexp\n2000\t126,19146889603864\n"))
        << text.left(80).toStdString();
    const QByteArray csv = saved();
    // The file switches to ';' as its separator because the comma is taken by the decimal comma.
    EXPECT_TRUE(csv.startsWith("KN*(s/m)^Cexp;KN*(s/mm)^Cexp\r\n2000;126,19146889603864\r\n"))
        << csv.left(80).toStdString();
    EXPECT_EQ(csv.count("\r\n"), 37);
    EXPECT_TRUE(csv.endsWith("\r\n19500;1230,3668217363768\r\n")) << csv.right(40).toStdString();

    form->edt6->setText("100");
    pick(form->cbb5, 2);
    pick(form->cbb7, 0);
    press();
    // Tick labels follow the locale too, as in "1,5E304".
    EXPECT_TRUE(form->cht1->yAxis->tickVectorLabels().contains("1,5E304"))
        << form->cht1->yAxis->tickVectorLabels().join(' ').toStdString();
    EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join('\n').toStdString();
}

} // namespace
