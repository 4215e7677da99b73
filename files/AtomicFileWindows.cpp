// SPDX-License-Identifier: GPL-3.0-or-later
// AtomicFile's system calls on Windows: wide paths, Windows' own error codes.
#include "SystemFile.h"

#include <algorithm>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace quendrix::systemfile {

namespace {

std::error_code lastError() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}

HANDLE native(Handle file) {
    return reinterpret_cast<HANDLE>(file);
}

} // namespace

Target inspect(const std::filesystem::path& path) {
    Target target;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return target;
    target.exists = true;
    target.folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    target.writable = (attributes & FILE_ATTRIBUTE_READONLY) == 0;
    return target;
}

std::error_code create(const std::filesystem::path& path, const Target&, Handle& file,
                       bool& taken) {
    // Not shared while it is written; the folder's permissions, as any new
    // file, which the move keeps.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const std::error_code error = lastError();
        taken = error.value() == ERROR_FILE_EXISTS || error.value() == ERROR_ALREADY_EXISTS;
        return error;
    }
    file = reinterpret_cast<Handle>(handle);
    return {};
}

std::error_code write(Handle file, const char* data, std::size_t size) {
    while (size > 0) {
        const DWORD part = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(native(file), data, part, &written, nullptr))
            return lastError();
        data += written;
        size -= written;
    }
    return {};
}

std::error_code seek(Handle file, std::uint64_t position) {
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(position);
    if (!SetFilePointerEx(native(file), to, nullptr, FILE_BEGIN))
        return lastError();
    return {};
}

std::error_code syncAndClose(Handle file) {
    std::error_code error;
    if (!FlushFileBuffers(native(file)))
        error = lastError();
    if (!CloseHandle(native(file)) && !error)
        error = lastError();
    return error;
}

void close(Handle file) noexcept {
    CloseHandle(native(file));
}

std::error_code replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return lastError();
    return {};
}

void remove(const std::filesystem::path& path) noexcept {
    DeleteFileW(path.c_str());
}

} // namespace quendrix::systemfile
