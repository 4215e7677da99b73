// SPDX-License-Identifier: GPL-3.0-or-later
// C files on Linux (and any POSIX system): narrow paths, 64-bit offsets.
#include "FileStream.h"

#include <sys/types.h>

namespace quendrix {

FileHandle openFile(const std::filesystem::path& path, const char* mode) {
    return FileHandle(std::fopen(path.c_str(), mode));
}

std::int64_t tellFile(std::FILE* file) {
    return static_cast<std::int64_t>(ftello(file));
}

bool seekFile(std::FILE* file, std::int64_t offset, int whence) {
    return fseeko(file, static_cast<off_t>(offset), whence) == 0;
}

} // namespace quendrix
