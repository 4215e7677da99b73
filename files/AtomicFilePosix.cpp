// SPDX-License-Identifier: GPL-3.0-or-later
// AtomicFile's system calls on Linux (and any POSIX system).
#include "SystemFile.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendrix::systemfile {

namespace {

std::error_code lastError() {
    return {errno, std::system_category()};
}

int descriptor(Handle file) {
    return static_cast<int>(file);
}

} // namespace

Target inspect(const std::filesystem::path& path) {
    Target target;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return target;
    target.exists = true;
    target.folder = S_ISDIR(status.st_mode);
    target.writable = ::access(path.c_str(), W_OK) == 0;
    target.permissions = status.st_mode & 0777;
    return target;
}

std::error_code create(const std::filesystem::path& path, const Target& replaced, Handle& file,
                       bool& taken) {
    // A file that replaces another is kept to its owner until it has the
    // other's permissions.
    const mode_t mode = replaced.exists ? 0600 : 0666;
    int fd = -1;
    do
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        taken = errno == EEXIST;
        return lastError();
    }
    if (replaced.exists && ::fchmod(fd, static_cast<mode_t>(replaced.permissions)) != 0) {
        const std::error_code error = lastError();
        ::close(fd);
        ::unlink(path.c_str());
        return error;
    }
    file = fd;
    return {};
}

std::error_code write(Handle file, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor(file), data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return {};
}

std::error_code seek(Handle file, std::uint64_t position) {
    if (::lseek(descriptor(file), static_cast<off_t>(position), SEEK_SET) < 0)
        return lastError();
    return {};
}

std::error_code syncAndClose(Handle file) {
    int result = 0;
    do
        result = ::fsync(descriptor(file));
    while (result != 0 && errno == EINTR);
    std::error_code error = result == 0 ? std::error_code() : lastError();
    // A close that fails may have lost bytes (on a network file system):
    // that is a failed write too. Never closed twice, also after EINTR.
    if (::close(descriptor(file)) != 0 && !error && errno != EINTR)
        error = lastError();
    return error;
}

void close(Handle file) noexcept {
    ::close(descriptor(file));
}

std::error_code replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return lastError();
    return {};
}

void remove(const std::filesystem::path& path) noexcept {
    ::unlink(path.c_str());
}

} // namespace quendrix::systemfile
