// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomicFile.h"

#include "SystemFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <random>
#include <stdexcept>
#include <utility>

namespace quendrix {

namespace {

class AtomicFileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "quendrix.file"; }
    std::string message(int value) const override {
        switch (static_cast<AtomicFileErrc>(value)) {
        case AtomicFileErrc::TargetIsFolder:
            return "Is a directory";
        case AtomicFileErrc::TargetNotWritable:
            return "The existing file is not writable";
        }
        return "Unknown error";
    }
};

// Bytes are gathered into blocks of this size before they go to the system.
constexpr std::size_t BufferBytes = std::size_t{1} << 16;

// How many links are followed to the file they name, as far as QSaveFile
// follows them.
constexpr int MaxLinks = 128;

// The file a path names: a link followed to its final target.
std::filesystem::path finalTarget(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    std::error_code ec;
    for (int depth = 0; depth < MaxLinks; ++depth) {
        if (!std::filesystem::is_symlink(target, ec))
            return target;
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec)
            return path;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return path; // a loop, or a chain too long: the path itself
}

// The target's name as the temporary file's name begins: a long one cut
// (between characters) so that the temporary name stays within what a
// folder takes wherever the target's does.
std::string temporaryStem(const std::filesystem::path& target) {
    constexpr std::size_t MaxStemBytes = 64;
    const std::u8string name = target.filename().u8string();
    std::size_t end = std::min(name.size(), MaxStemBytes);
    while (end > 0 && end < name.size() && (name[end] & 0xC0) == 0x80)
        --end; // not inside a UTF-8 sequence
    return {name.begin(), name.begin() + static_cast<std::ptrdiff_t>(end)};
}

} // namespace

const std::error_category& atomicFileCategory() {
    static const AtomicFileCategory category;
    return category;
}

std::error_code make_error_code(AtomicFileErrc e) {
    return {static_cast<int>(e), atomicFileCategory()};
}

std::string randomFileName(std::string_view prefix, std::string_view suffix) {
    // The program writes from one thread.
    static std::mt19937_64 random{std::random_device{}()};
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(random()));
    std::string name(prefix);
    name += digits;
    name += suffix;
    return name;
}

AtomicFile::AtomicFile(const std::filesystem::path& path) : target_(finalTarget(path)), handle_(0) {
    const systemfile::Target target = systemfile::inspect(target_);
    if (target.exists && !target.writable)
        throw FileWriteError(AtomicFileErrc::TargetNotWritable);
    if (target.folder)
        throw FileWriteError(AtomicFileErrc::TargetIsFolder);

    const std::filesystem::path folder =
        target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
    const std::string prefix = "." + temporaryStem(target_) + ".";
    for (int attempt = 0;; ++attempt) {
        const std::string candidate = randomFileName(prefix, ".part");
        temporary_ = folder / std::u8string(candidate.begin(), candidate.end());
        bool taken = false;
        const std::error_code error = systemfile::create(temporary_, target, handle_, taken);
        if (!error)
            break;
        if (!taken || attempt == 99)
            throw FileWriteError(error);
    }
    open_ = true;
    buffer_.reserve(BufferBytes);
}

AtomicFile::~AtomicFile() {
    discard();
}

void AtomicFile::discard() noexcept {
    if (!open_)
        return;
    systemfile::close(handle_);
    systemfile::remove(temporary_);
    open_ = false;
}

bool AtomicFile::flushBuffer() {
    if (error_)
        return false;
    if (buffer_.empty())
        return true;
    error_ = systemfile::write(handle_, buffer_.data(), buffer_.size());
    buffer_.clear();
    return !error_;
}

bool AtomicFile::write(const char* data, std::size_t size) {
    if (error_ || !open_)
        return false;
    if (buffer_.size() + size > BufferBytes) {
        if (!flushBuffer())
            return false;
        if (size >= BufferBytes) {
            error_ = systemfile::write(handle_, data, size);
            if (error_)
                return false;
            position_ += size;
            return true;
        }
    }
    buffer_.insert(buffer_.end(), data, data + size);
    position_ += size;
    return true;
}

bool AtomicFile::seek(std::uint64_t position) {
    if (error_ || !open_ || !flushBuffer())
        return false;
    error_ = systemfile::seek(handle_, position);
    if (error_)
        return false;
    position_ = position;
    return true;
}

void AtomicFile::commit() {
    if (!open_)
        throw std::logic_error("AtomicFile: commit() after the file was closed");
    flushBuffer();
    if (error_) {
        discard();
        throw FileWriteError(error_);
    }
    open_ = false;
    std::error_code error = systemfile::syncAndClose(handle_);
    if (!error)
        error = systemfile::replace(temporary_, target_);
    if (error) {
        systemfile::remove(temporary_);
        throw FileWriteError(error);
    }
}

} // namespace quendrix
