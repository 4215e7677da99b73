// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook of a 1,000,000-point curve (the walk's limit): the time to
// write it, the peak memory above the points themselves, and the file's size.
// Measures and prints; asserts nothing.
//
//   build/default/bench/workbook_bench [runs] [points]

#include "Convert.h"
#include "Measure.h"
#include "Sweep.h"
#include "Units.h"
#include "Workbook.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace quendrix;
using namespace quendrix::bench;

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::size_t count = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1'000'000;

    // The curve of the window's start-up units, 1,000,000 points from 2000.
    std::vector<WorkbookPoint> points;
    points.reserve(count);
    const SweepRange range{2000, 1, 2000 + static_cast<double>(count)};
    SweepPoints(range, 0.4, GetUnitFactors(0, 1, 2, 1), [&points](double x, double y) {
        points.push_back({x, y});
    });
    const WorkbookCurve curve{"Cexp = 0.4, KN*(s/m)^Cexp → KN*(s/mm)^Cexp", "KN*(s/m)^Cexp",
                              "KN*(s/mm)^Cexp", points};
    WorkbookContent content;
    content.curves = {&curve, 1};
    content.settings.showMarker = true;

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "quendrix-workbook-bench.xlsx";
    std::vector<double> ms;
    long peakAbove = 0;
    const long before = statusKb("VmRSS");
    const bool reset = resetPeak();
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        saveWorkbook(path, content);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        peakAbove = std::max(peakAbove, statusKb("VmHWM") - before);
    }
    const Timing time = summarise(ms);
    const auto size = std::filesystem::file_size(path);
    std::filesystem::remove(path);
    std::printf("workbook of %zu points, %d runs\n", points.size(), runs);
    std::printf("  time: median %.0f ms, best %.0f ms, worst %.0f ms\n", time.median, time.best,
                time.worst);
    std::printf("  peak memory above the %.1f MB of points: %.1f MB%s\n",
                static_cast<double>(points.size() * sizeof(WorkbookPoint)) / (1024 * 1024),
                mb(peakAbove), reset ? "" : " (of the whole run: no reset)");
    std::printf("  file: %.1f MB (%llu bytes)\n", static_cast<double>(size) / (1024 * 1024),
                static_cast<unsigned long long>(size));
    return 0;
}
