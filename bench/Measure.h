// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks share: this process's resident sizes as Linux tells
// them in /proc/self, and a summary of timed runs.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace quendrix::bench {

// A kB figure of /proc/self/status ("VmHWM", "VmRSS"); -1 when missing.
inline long statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return -1;
}

// Starts a new peak: the peak resident size becomes the current one.
inline bool resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear);
}

inline double mb(long kb) {
    return static_cast<double>(kb) / 1024;
}

// Times in milliseconds.
struct Timing {
    double median;
    double best;
    double worst;
};

inline Timing summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

} // namespace quendrix::bench
