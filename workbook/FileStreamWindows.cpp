// SPDX-License-Identifier: GPL-3.0-or-later
// C files on Windows: wide paths, 64-bit offsets.
#include "FileStream.h"

#include <string>

namespace quendrix {

FileHandle openFile(const std::filesystem::path& path, const char* mode) {
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return FileHandle(_wfopen(path.c_str(), wideMode.c_str()));
}

std::int64_t tellFile(std::FILE* file) {
    return _ftelli64(file);
}

bool seekFile(std::FILE* file, std::int64_t offset, int whence) {
    return _fseeki64(file, offset, whence) == 0;
}

} // namespace quendrix
