// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system calls of AtomicFile, one file of them per platform
// (AtomicFilePosix.cpp, AtomicFileWindows.cpp). Errors are the system's own
// codes in std::system_category().

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace quendrix::systemfile {

// An open file: a descriptor on Linux, a handle on Windows.
using Handle = std::intptr_t;

// What stands at a path.
struct Target {
    bool exists = false;
    bool folder = false;
    // Whether this program may write it (as QFileInfo::isWritable tells).
    bool writable = true;
    // Its permission bits, where the platform has them.
    std::uint32_t permissions = 0;
};
Target inspect(const std::filesystem::path& path);

// Creates a new file at path for writing, with the permissions of replaced
// when it exists. taken is set when something already stands at path.
std::error_code create(const std::filesystem::path& path, const Target& replaced, Handle& file,
                       bool& taken);
std::error_code write(Handle file, const char* data, std::size_t size);
std::error_code seek(Handle file, std::uint64_t position);
// Puts the file's bytes on the disk and closes it (also when that fails).
std::error_code syncAndClose(Handle file);
void close(Handle file) noexcept;
// Moves from over to, which may exist, in one step.
std::error_code replace(const std::filesystem::path& from, const std::filesystem::path& to);
void remove(const std::filesystem::path& path) noexcept;

} // namespace quendrix::systemfile
