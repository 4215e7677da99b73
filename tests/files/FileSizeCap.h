// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A full disk, as a writer on Linux sees it, also for root: the size of the
// files this process writes capped, SIGXFSZ ignored, while one lives (the
// writes beyond the cap fail with EFBIG, "File too large").

#include <csignal>

#include <sys/resource.h>

namespace quendrix::test {

class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit capped = previous_;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

} // namespace quendrix::test
