// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter curve end to end, offscreen:
//  - press -> frame: from the press of the curve button to the chart's next
//    frame (the redraw the press asked for, then a grab of the widget), for
//    36, 10,000, 100,000 and 1,000,000 points; beside it the floor, the same
//    points precomputed and loaded into a plain QCustomPlot graph of the same
//    size and look in one call, then one frame (its axes already scaled to
//    the points);
//  - the peak memory of a second 1,000,000-point press, above the resident
//    size of the empty window, beside the size of the points themselves;
//  - one repaint after a resize of the window with 1,000,000 points;
//  - the read-out: one mouse move over the plot area with 1,000,000 points,
//    until the frame that shows it.
// Prints median and best (or median and worst) times in milliseconds.
//
//   curve_bench [repetitions]
#include "ChartView.h"
#include "Measure.h"
#include "Startup.h"
#include "Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace quendrix::bench;

struct Range {
    const char* text;
    int points;
};

const Range Ranges[] = {
    {"2000:500:20000", 36},
    {"0:1:10000", 10'000},
    {"0:1:100000", 100'000},
    {"0:1:1000000", 1'000'000},
};
const Range& Million = Ranges[3];

Timing measure(int repetitions, const std::function<void()>& run) {
    std::vector<double> ms;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return summarise(std::move(ms));
}

// The frame that follows a change: the queued redraw, then the widget drawn.
void nextFrame(QCustomPlot& chart) {
    QCoreApplication::processEvents();
    const QPixmap frame = chart.grab();
    if (frame.isNull())
        std::fprintf(stderr, "empty frame\n");
}

// Runs the event loop until the chart has drawn itself anew (at most 5 s).
void untilReplotted(QCustomPlot& chart, const std::function<void()>& change) {
    bool replotted = false;
    const QMetaObject::Connection c =
        QObject::connect(&chart, &QCustomPlot::afterReplot, [&] { replotted = true; });
    change();
    QElapsedTimer deadline;
    deadline.start();
    while (!replotted && deadline.elapsed() < 5000)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents(); // the paint that shows it
    QObject::disconnect(c);
    if (!replotted)
        std::fprintf(stderr, "no redraw within 5 s\n");
}

// A plain QCustomPlot with one graph of the series' look, for the floor.
class FloorPlot {
public:
    explicit FloorPlot(QSize size) {
        plot_.resize(size);
        graph_ = plot_.addGraph();
        graph_->setPen(QPen(Qt::red, 1));
        graph_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::red, 1),
                                                QBrush(Qt::red), quendrix::ChartView::MarkerSize));
        plot_.legend->setVisible(true);
    }

    // Scales the axes to the points, once, outside the measured part.
    void scaleTo(const QVector<double>& keys, const QVector<double>& values) {
        graph_->setData(keys, values, true);
        plot_.rescaleAxes();
    }

    // Loads the points in one call and draws one frame.
    void loadAndDraw(const QVector<double>& keys, const QVector<double>& values) {
        graph_->data()->clear();
        graph_->setData(keys, values, true);
        plot_.replot();
        nextFrame(plot_);
    }

private:
    QCustomPlot plot_;
    QCPGraph* graph_;
};

void press(TForm1& form, const char* range) {
    form.edt4->setText(QString::fromLatin1(range));
    form.btn2->click();
    nextFrame(*form.cht1);
}

bool check(const TForm1& form, const Range& r) {
    if (form.lnsrsSeries1->count() == r.points)
        return true;
    std::fprintf(stderr, "%s gave %d points, not %d\n", r.text, form.lnsrsSeries1->count(),
                 r.points);
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // Offscreen on a 1920 x 1080 screen at 96 dpi, as the window is laid out
    // for (on the offscreen platform's own 800 x 600 screen the window would
    // open fitted into it, with a smaller chart).
    QTemporaryDir screenDir;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QFile config(screenDir.filePath(QStringLiteral("offscreen.json")));
        if (screenDir.isValid() && config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [{"name": "Screen0", "x": 0, "y": 0, "width": 1920,)"
                         R"( "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM",
                    "offscreen:configfile=" + QFile::encodeName(config.fileName()));
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

    QApplication app(argc, argv);
    quendrix::initialiseApplication();
    const quendrix::ApplicationForms forms;
    TForm1& form = forms.mainWindow();
    form.show();
    QCoreApplication::processEvents();
    quendrix::ChartView& chart = *form.cht1;

    // -- memory, first, while the allocator has seen nothing larger ------------
    // The empty window after one empty press, then two presses of 1,000,000
    // points; the peak of the second above the empty window.
    press(form, "0:1:0");
    const long empty = statusKb("VmRSS");
    press(form, Million.text);
    if (!check(form, Million))
        return 1;
    const long afterFirst = statusKb("VmRSS");
    const bool reset = resetPeak();
    press(form, Million.text);
    const long peak = statusKb("VmHWM");
    const long afterSecond = statusKb("VmRSS");
    const double dataMb = static_cast<double>(form.lnsrsSeries1->count()) *
                          static_cast<double>(sizeof(quendrix::ChartPoint)) / (1024 * 1024);
    std::printf("memory (MB): empty window %.1f; after a 1000000-point press %.1f; second press: "
                "peak %.1f%s, after %.1f\n",
                mb(empty), mb(afterFirst), mb(peak), reset ? "" : " (of the whole run: no reset)",
                mb(afterSecond));
    std::printf("  second press above the empty window: peak %.1f MB = %.2f x the %.1f MB of the "
                "points; kept %.1f MB = %.2f x\n",
                mb(peak - empty), mb(peak - empty) / dataMb, dataMb, mb(afterSecond - empty),
                mb(afterSecond - empty) / dataMb);

    // -- press -> frame ---------------------------------------------------------
    std::printf("chart %d x %d, %d repetitions, times in ms (median / best)\n", chart.width(),
                chart.height(), repetitions);
    std::printf("%10s  %20s  %20s  %6s\n", "points", "press -> frame", "floor: one setData",
                "ratio");
    FloorPlot floor(chart.size());
    for (const Range& r : Ranges) {
        // One warm-up press, which also gives the points for the floor.
        press(form, r.text);
        if (!check(form, r))
            return 1;
        QVector<double> keys;
        QVector<double> values;
        keys.reserve(r.points);
        values.reserve(r.points);
        for (const quendrix::ChartPoint& p : chart.series().points()) {
            keys.append(p.x);
            values.append(p.y);
        }
        const Timing pressed = measure(repetitions, [&] {
            form.btn2->click();
            nextFrame(chart);
        });
        floor.scaleTo(keys, values);
        floor.loadAndDraw(keys, values); // warm-up
        const Timing floorTiming = measure(repetitions, [&] { floor.loadAndDraw(keys, values); });
        std::printf("%10d  %9.2f / %8.2f  %9.2f / %8.2f  %6.2f\n", r.points, pressed.median,
                    pressed.best, floorTiming.median, floorTiming.best,
                    pressed.median / floorTiming.median);
    }

    // -- with 1,000,000 points on the chart ----------------------------------------
    press(form, Million.text);
    const QSize size = form.size();
    int step = 0;
    const Timing resized = measure(repetitions, [&] {
        const int grow = (++step % 2) * 40;
        untilReplotted(chart, [&] { form.resize(size.width() + grow, size.height() + grow); });
    });
    form.resize(size);
    nextFrame(chart);
    std::printf("1000000 points: one repaint after a resize of the window: %.2f / %.2f ms "
                "(median / best)\n",
                resized.median, resized.best);

    // The pointer across the plot area, one pixel column at a time.
    const QRect area = chart.axisRect()->rect();
    std::vector<double> moves;
    for (int x = area.left() + 1; x < area.right(); x += 2) {
        const QPointF at(x, area.center().y());
        QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::sendEvent(&chart, &move);
        QCoreApplication::processEvents(); // the frame that shows the read-out
        moves.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    const Timing readOut = summarise(moves);
    std::printf("1000000 points: read-out per mouse move (%zu moves): %.3f / %.3f ms (median / "
                "worst)\n",
                moves.size(), readOut.median, readOut.worst);
    return 0;
}
