// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// In-memory standard streams for quendrix-convert, and a way to run one
// invocation in-process and see what it wrote and returned.

#include "ConvertTool.h"
#include "Streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quendrix::cli::test {

// Hands out a text at most chunk bytes per read; onRead sees each read
// before it is answered.
class StringSource : public ByteSource {
public:
    explicit StringSource(std::string text,
                          std::size_t chunk = std::numeric_limits<std::size_t>::max())
        : text_(std::move(text)), chunk_(chunk) {}

    std::function<void()> onRead;
    int reads = 0;

    std::size_t read(char* buffer, std::size_t size) override {
        ++reads;
        if (onRead)
            onRead();
        const std::size_t n = std::min({size, chunk_, text_.size() - position_});
        text_.copy(buffer, n, position_);
        position_ += n;
        return n;
    }

private:
    std::string text_;
    std::size_t chunk_;
    std::size_t position_ = 0;
};

class StringSink : public ByteSink {
public:
    std::string text;
    std::vector<std::size_t> writes; // the size of every write

    void write(std::string_view bytes) override {
        EXPECT_FALSE(bytes.empty()) << "an empty write";
        writes.push_back(bytes.size());
        text.append(bytes);
    }
};

struct RunResult {
    std::string out;
    std::string err;
    int status = -1;

    friend bool operator==(const RunResult&, const RunResult&) = default;
    friend void PrintTo(const RunResult& r, std::ostream* os) {
        *os << "status " << r.status << "\n--- out ---\n"
            << r.out << "\n--- err ---\n"
            << r.err << "\n---";
    }
};

inline RunResult runInProcess(const std::vector<std::string>& args, ByteSource& in) {
    std::vector<const char*> argv{"quendrix-convert"};
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    StringSink out;
    StringSink err;
    RunResult run;
    run.status = runConvert(argv, in, out, err);
    run.out = std::move(out.text);
    run.err = std::move(err.text);
    return run;
}

inline RunResult runInProcess(const std::vector<std::string>& args, const std::string& input = {},
                              std::size_t chunk = std::numeric_limits<std::size_t>::max()) {
    StringSource in(input, chunk);
    return runInProcess(args, in);
}

} // namespace quendrix::cli::test
