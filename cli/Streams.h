// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The converter's input and output: byte sources and sinks (the process's
// standard streams, or strings in the tests), a writer that hands its sink
// large blocks, and a reader that hands out lines as views into its buffer.

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

namespace quendrix::cli {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to size bytes into buffer and returns how many; 0 only at the
    // end of the input. Throws std::system_error when reading fails.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Writes all of bytes (never empty). Throws std::system_error when it
    // cannot.
    virtual void write(std::string_view bytes) = 0;
};

// Collects text and writes it to its sink in blocks of its capacity: when
// full, and on flush(). Never flushes on its own destruction (a failing
// write must not throw from a destructor): call flush() at the end.
class OutputBuffer {
public:
    static constexpr std::size_t defaultCapacity = std::size_t{1} << 18;

    explicit OutputBuffer(ByteSink& sink, std::size_t capacity = defaultCapacity);

    void append(char c) {
        if (size_ == capacity_) [[unlikely]]
            flush();
        buffer_[size_++] = c;
    }

    void append(std::string_view text) {
        if (text.size() <= capacity_ - size_) [[likely]] {
            std::memcpy(buffer_.get() + size_, text.data(), text.size());
            size_ += text.size();
            return;
        }
        appendLarge(text);
    }

    // Room for at least size characters (at most the capacity) at the
    // returned position; commit() then keeps what was written there.
    char* reserve(std::size_t size) {
        if (size > capacity_ - size_) [[unlikely]]
            flush();
        return buffer_.get() + size_;
    }
    char* reserveEnd() const { return buffer_.get() + capacity_; }
    void commit(char* end) { size_ = static_cast<std::size_t>(end - buffer_.get()); }

    // Hands what is collected to the sink. After a failing write the text
    // stays collected, so a later flush() tries it again.
    void flush();

private:
    void appendLarge(std::string_view text);

    ByteSink& sink_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
};

// Splits a source into lines. A line ends at "\n" or "\r\n" (the line end is
// not part of it); the last line needs no line end; an empty input has no
// lines. Reads in large blocks into one buffer, which grows only for a line
// longer than it.
class LineReader {
public:
    static constexpr std::size_t defaultCapacity = std::size_t{1} << 18;

    // beforeRead runs every time the reader is about to read (and possibly
    // wait) for more input: the moment to hand finished output on.
    LineReader(ByteSource& source, std::function<void()> beforeRead,
               std::size_t capacity = defaultCapacity);

    // The next line, valid until the next call; false after the last line.
    bool next(std::string_view& line);

private:
    void refill();

    ByteSource& source_;
    std::function<void()> beforeRead_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;   // start of the next line
    std::size_t scanned_ = 0; // [begin_, scanned_) holds no '\n'
    std::size_t end_ = 0;     // end of the bytes read
    bool atEnd_ = false;      // the source has reported its end
};

} // namespace quendrix::cli
