// SPDX-License-Identifier: GPL-3.0-or-later
// quendrix-convert on the process's standard streams.

#include "ConvertTool.h"

#include <cerrno>
#include <span>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace {

using quendrix::cli::ByteSink;
using quendrix::cli::ByteSource;

class FileSource : public ByteSource {
public:
    FileSource(int fd, const char* name) : fd_(fd), name_(name) {}

    std::size_t read(char* buffer, std::size_t size) override {
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, size);
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR)
                throw std::system_error(errno, std::generic_category(), name_);
        }
    }

private:
    int fd_;
    const char* name_;
};

class FileSink : public ByteSink {
public:
    FileSink(int fd, const char* name) : fd_(fd), name_(name) {}

    void write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
            if (put >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(put));
            else if (errno != EINTR)
                throw std::system_error(errno, std::generic_category(), name_);
        }
    }

private:
    int fd_;
    const char* name_;
};

} // namespace

int main(int argc, char** argv) {
    FileSource in(STDIN_FILENO, "standard input");
    FileSink out(STDOUT_FILENO, "standard output");
    FileSink err(STDERR_FILENO, "standard error");
    return quendrix::cli::runConvert(
        std::span<const char* const>(argv, static_cast<std::size_t>(argc)), in, out, err);
}
