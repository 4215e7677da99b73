// SPDX-License-Identifier: GPL-3.0-or-later
// AtomicFile: a complete file replaces the target; a failure or a cancel
// leaves the old file byte for byte and no temporary file in the folder.

#include "AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include "FileSizeCap.h"

#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using namespace quendrix;
#ifndef _WIN32
using quendrix::test::FileSizeCap;
#endif
namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("quendrix-atomic-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // What a test made read-only can go again.
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
        for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ec);
        fs::remove_all(folder, ec);
    }

    // Every entry below the folder, sorted.
    std::vector<fs::path> listing() const {
        std::vector<fs::path> all;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            all.push_back(entry.path().lexically_relative(folder));
        std::sort(all.begin(), all.end());
        return all;
    }

    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void put(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path folder;
};

bool runsAsRoot() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}

// Bytes enough to pass through the buffer and straight to the system.
std::string bytes(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + i % 26);
    return text;
}

TEST_F(AtomicFileTest, ACompleteFileReplacesTheTargetAndNothingElseStays) {
    const fs::path path = folder / "curve.csv";
    const std::string big = bytes(300'000);
    for (const std::string& content : {std::string("new"), big, std::string()}) {
        SCOPED_TRACE(content.size());
        put(path, "the old file\n");
        AtomicFile file(path);
        // In small pieces and in one large one.
        for (std::size_t at = 0; at < content.size() && at < 1000; ++at)
            ASSERT_TRUE(file.write(content.data() + at, 1));
        if (content.size() > 1000) {
            ASSERT_TRUE(file.write(content.data() + 1000, content.size() - 1000));
        }
        EXPECT_EQ(file.position(), content.size());
        EXPECT_EQ(read(path), "the old file\n"); // not before commit()
        file.commit();
        EXPECT_EQ(read(path), content);
        EXPECT_EQ(listing(), std::vector<fs::path>{"curve.csv"});
    }
}

// As the workbook's package is written: sizes filled in afterwards.
TEST_F(AtomicFileTest, SeekingBackOverwritesInPlace) {
    const fs::path path = folder / "curve.xlsx";
    const std::string body = bytes(100'000);
    AtomicFile file(path);
    ASSERT_TRUE(file.write("????", 4));
    ASSERT_TRUE(file.write(body.data(), body.size()));
    ASSERT_TRUE(file.write("tail", 4));
    ASSERT_TRUE(file.seek(0));
    EXPECT_EQ(file.position(), 0u);
    ASSERT_TRUE(file.write("head", 4));
    ASSERT_TRUE(file.seek(4 + body.size() + 4));
    ASSERT_TRUE(file.write("!", 1));
    file.commit();
    EXPECT_EQ(read(path), "head" + body + "tail!");
}

// Failures and cancels, each over an old file (where there is one): the old
// bytes stay, and nothing else is in the folder.
TEST_F(AtomicFileTest, AFailureOrCancelLeavesTheOldFileAndNoTemporaryFile) {
    const std::string old = "the old file\n";
    const std::string big = bytes(300'000);
    struct Row {
        const char* name;
        fs::path path;
        // Writes (and commits) the file; throws what the row expects.
        std::function<void(const fs::path&)> write;
        std::optional<std::error_code> expected; // FileWriteError's code; none: no FileWriteError
    };
    const auto cancelled = [&big](const fs::path& path) {
        AtomicFile file(path);
        ASSERT_TRUE(file.write(big.data(), 1000));
        ASSERT_TRUE(file.write(big.data(), big.size()));
        // Gone without commit(), as when the writer stops.
    };
    const auto committed = [&big](const fs::path& path) {
        AtomicFile file(path);
        file.write(big.data(), big.size());
        file.commit();
    };
    fs::create_directory(folder / "a folder");
    put(folder / "read-only.csv", old);
    fs::permissions(folder / "read-only.csv",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    std::vector<Row> rows{
        {"cancelled after writing", folder / "kept.csv", cancelled, std::nullopt},
        {"cancelled, a new file", folder / "new.csv", cancelled, std::nullopt},
        {"a folder in the target's place", folder / "a folder", committed,
         make_error_code(AtomicFileErrc::TargetIsFolder)},
    };
    if (!runsAsRoot()) // root may write any file
        rows.push_back({"an existing file that is not writable", folder / "read-only.csv",
                        committed, make_error_code(AtomicFileErrc::TargetNotWritable)});
#ifndef _WIN32
    rows.push_back({"a folder that is gone", folder / "gone" / "curve.csv", committed,
                    std::error_code(ENOENT, std::system_category())});
    put(folder / "plain.txt", old);
    rows.push_back({"a file where a folder should be", folder / "plain.txt" / "curve.csv",
                    committed, std::error_code(ENOTDIR, std::system_category())});
#else
    rows.push_back({"a folder that is gone", folder / "gone" / "curve.csv", committed,
                    std::error_code(3, std::system_category())}); // ERROR_PATH_NOT_FOUND
#endif
    put(folder / "kept.csv", old);
    const std::vector<fs::path> before = listing();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            row.write(row.path);
            EXPECT_FALSE(row.expected) << "no FileWriteError";
        } catch (const FileWriteError& e) {
            ASSERT_TRUE(row.expected) << e.what();
            EXPECT_EQ(e.code(), *row.expected) << e.what();
        }
        EXPECT_EQ(listing(), before);
        EXPECT_EQ(read(folder / "kept.csv"), old);
        EXPECT_EQ(read(folder / "read-only.csv"), old);
    }
}

#ifndef _WIN32
// The failures as Linux has them: a full disk, a folder without write
// permission, permissions, links.

TEST_F(AtomicFileTest, AFullDiskOrAClosedFolderLeavesTheOldFile) {
    const fs::path path = folder / "kept.csv";
    put(path, "the old file\n");
    const std::string big = bytes(300'000);
    {
        // The write that fails says so, every later one too, and commit()
        // throws the system's reason.
        const FileSizeCap cap(4096);
        AtomicFile file(path);
        EXPECT_FALSE(file.write(big.data(), big.size()));
        EXPECT_EQ(file.error(), std::error_code(EFBIG, std::system_category()));
        EXPECT_FALSE(file.write("x", 1));
        EXPECT_FALSE(file.seek(0));
        try {
            file.commit();
            ADD_FAILURE() << "commit() after a failed write";
        } catch (const FileWriteError& e) {
            EXPECT_EQ(e.code(), std::error_code(EFBIG, std::system_category()));
            EXPECT_EQ(e.code().message(), "File too large");
        }
    }
    {
        // Only as much as the buffer holds: the failure shows at commit().
        const FileSizeCap cap(10);
        AtomicFile file(path);
        EXPECT_TRUE(file.write(big.data(), 100));
        EXPECT_THROW(file.commit(), FileWriteError);
    }
    EXPECT_EQ(listing(), std::vector<fs::path>{"kept.csv"});
    EXPECT_EQ(read(path), "the old file\n");

    if (!runsAsRoot()) { // root writes into any folder
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
        try {
            AtomicFile file(path);
            ADD_FAILURE() << "a temporary file in a folder without write permission";
        } catch (const FileWriteError& e) {
            EXPECT_EQ(e.code(), std::error_code(EACCES, std::system_category()));
        }
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(listing(), std::vector<fs::path>{"kept.csv"});
        EXPECT_EQ(read(path), "the old file\n");
    }
}

TEST_F(AtomicFileTest, PermissionsOfANewFileTheUmasksOfAReplacedOneItsOwn) {
    const mode_t umask = ::umask(027);
    const fs::path fresh = folder / "new.csv";
    AtomicFile(fresh).commit();
    struct stat status {};
    ASSERT_EQ(::stat(fresh.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);

    const fs::path kept = folder / "kept.csv";
    put(kept, "old");
    ASSERT_EQ(::chmod(kept.c_str(), 0604), 0);
    {
        AtomicFile file(kept);
        file.write("new", 3);
        file.commit();
    }
    ASSERT_EQ(::stat(kept.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0604u);
    EXPECT_EQ(read(kept), "new");
    ::umask(umask);
}

// A name as long as a folder takes (255 bytes on Linux) is written too: the
// temporary file's name is not longer.
TEST_F(AtomicFileTest, ANameAsLongAsAFolderTakes) {
    // "ää" across the byte where the temporary name cuts it.
    const std::string name =
        std::string(63, 'n') + "\xc3\xa4\xc3\xa4" + std::string(184, 'n') + ".csv";
    ASSERT_EQ(name.size(), 255u);
    const fs::path path = folder / std::u8string(name.begin(), name.end());
    AtomicFile file(path);
    ASSERT_TRUE(file.write("new", 3));
    file.commit();
    EXPECT_EQ(read(path), "new");
    EXPECT_EQ(listing().size(), 1u);
}

// A link is followed: its target gets the new bytes and the link stays.
TEST_F(AtomicFileTest, ALinkKeepsPointingAtTheReplacedFile) {
    fs::create_directory(folder / "data");
    put(folder / "data" / "curve.csv", "old");
    fs::create_symlink("data/curve.csv", folder / "link.csv");
    {
        AtomicFile file(folder / "link.csv");
        file.write("new", 3);
        file.commit();
    }
    EXPECT_TRUE(fs::is_symlink(folder / "link.csv"));
    EXPECT_EQ(read(folder / "data" / "curve.csv"), "new");
    EXPECT_EQ(listing(), (std::vector<fs::path>{"data", "data/curve.csv", "link.csv"}));
}
#endif

} // namespace
