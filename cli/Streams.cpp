// SPDX-License-Identifier: GPL-3.0-or-later
#include "Streams.h"

#include <algorithm>
#include <utility>

namespace quendrix::cli {

OutputBuffer::OutputBuffer(ByteSink& sink, std::size_t capacity)
    : sink_(sink), capacity_(std::max<std::size_t>(capacity, 64)),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity_)) {}

void OutputBuffer::flush() {
    if (size_ == 0)
        return;
    sink_.write(std::string_view(buffer_.get(), size_));
    size_ = 0;
}

void OutputBuffer::appendLarge(std::string_view text) {
    flush();
    if (text.size() >= capacity_) {
        sink_.write(text);
        return;
    }
    std::memcpy(buffer_.get(), text.data(), text.size());
    size_ = text.size();
}

LineReader::LineReader(ByteSource& source, std::function<void()> beforeRead, std::size_t capacity)
    : source_(source), beforeRead_(std::move(beforeRead)),
      capacity_(std::max<std::size_t>(capacity, 16)),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity_)) {}

bool LineReader::next(std::string_view& line) {
    for (;;) {
        char* const data = buffer_.get();
        const auto* newline =
            static_cast<const char*>(std::memchr(data + scanned_, '\n', end_ - scanned_));
        std::size_t lineEnd = 0;
        if (newline) {
            lineEnd = static_cast<std::size_t>(newline - data);
            scanned_ = lineEnd + 1;
        } else if (atEnd_ && begin_ < end_) {
            lineEnd = end_; // the last line, without a line end
            scanned_ = end_;
        } else if (atEnd_) {
            return false;
        } else {
            scanned_ = end_;
            refill();
            continue;
        }
        line = std::string_view(data + begin_, lineEnd - begin_);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        begin_ = scanned_;
        return true;
    }
}

void LineReader::refill() {
    // The line begun so far moves to the front; a line as long as the whole
    // buffer makes it grow.
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        scanned_ -= begin_;
        begin_ = 0;
    }
    if (end_ == capacity_) {
        auto larger = std::make_unique_for_overwrite<char[]>(capacity_ * 2);
        std::memcpy(larger.get(), buffer_.get(), end_);
        buffer_ = std::move(larger);
        capacity_ *= 2;
    }
    if (beforeRead_)
        beforeRead_();
    const std::size_t got = source_.read(buffer_.get() + end_, capacity_ - end_);
    if (got == 0)
        atEnd_ = true;
    end_ += got;
}

} // namespace quendrix::cli
