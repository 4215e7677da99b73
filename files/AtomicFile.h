// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file written whole or not at all. The bytes go into a temporary file
// beside the target; only once it is complete and on the disk does it take
// the target's place. A failure or a cancel (the object destroyed before
// commit()) leaves the target as it was and no temporary file behind.
// Plain C++, no Qt: every file Quendrix writes goes through it, from the
// window and from quendrix-convert. The system calls are in
// AtomicFilePosix.cpp and AtomicFileWindows.cpp.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace quendrix {

// Why a target refuses to be replaced, beside the system's own errors.
enum class AtomicFileErrc {
    TargetIsFolder = 1,
    TargetNotWritable = 2,
};

} // namespace quendrix

template <> struct std::is_error_code_enum<quendrix::AtomicFileErrc> : std::true_type {};

namespace quendrix {

const std::error_category& atomicFileCategory();
std::error_code make_error_code(AtomicFileErrc e);

// A file that could not be written. code() is the system's error in
// std::system_category() (errno on Linux, Windows' own error code on
// Windows) or an AtomicFileErrc.
class FileWriteError : public std::system_error {
public:
    explicit FileWriteError(std::error_code code) : std::system_error(code) {}
};

// prefix, 16 random hexadecimal digits, suffix: a file name nobody else
// uses, for a file of one's own.
std::string randomFileName(std::string_view prefix, std::string_view suffix);

class AtomicFile {
public:
    // Creates the temporary file beside path. A link at path is followed:
    // its target is replaced and the link stays. A new file gets the
    // permissions any new file gets; a replaced one keeps its own. Throws
    // FileWriteError when path is a folder, an existing file that is not
    // writable, or the temporary file cannot be created.
    explicit AtomicFile(const std::filesystem::path& path);
    // Without commit(): the temporary file is removed, the target untouched.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False when the bytes could not be written; error() then says why, and
    // every later write() and seek() fails too.
    bool write(const char* data, std::size_t size);
    bool seek(std::uint64_t position);
    std::uint64_t position() const { return position_; }
    // The first failure of write() or seek(); empty while there is none.
    std::error_code error() const { return error_; }

    // Puts the bytes on the disk and the file in the target's place. Throws
    // FileWriteError (an earlier failure of write() or seek() included); the
    // target then stays as it was and the temporary file is gone.
    void commit();

private:
    bool flushBuffer();
    void discard() noexcept;

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::intptr_t handle_; // the platform's open file
    bool open_ = false;
    std::vector<char> buffer_;
    std::uint64_t position_ = 0;
    std::error_code error_;
};

} // namespace quendrix
