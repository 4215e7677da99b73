// SPDX-License-Identifier: GPL-3.0-or-later
// --xlsx: the converted points as a workbook, read back with openpyxl.

#include "CliTestSupport.h"
#include "Convert.h"
#include "FileSizeCap.h"
#include "ReadWorkbook.h"
#include "Sweep.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace quendrix;
using namespace quendrix::cli::test;
using quendrix::test::numberFact;
using quendrix::test::readWorkbook;
namespace fs = std::filesystem;

class XlsxOption : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("quendrix-xlsx-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

// The range's points as the curve walks them, and the same output as without
// --xlsx; the chart in the export settings' default style.
TEST_F(XlsxOption, RangeIntoAWorkbook) {
    const std::string path = (folder / "curve.xlsx").string();
    const RunResult plain = runInProcess(
        {"--alpha", "0.4", "--from", "KN,m", "--to", "KN,mm", "--range", "2000:500:4000"});
    const RunResult run = runInProcess({"--alpha", "0.4", "--from", "KN,m", "--to", "KN,mm",
                                        "--range", "2000:500:4000", "--xlsx", path});
    EXPECT_EQ(run, plain);
    const auto facts = readWorkbook(path);
    EXPECT_EQ(facts.at("cell.A1"), "text:kN*(s/m)^Cexp");
    EXPECT_EQ(facts.at("cell.B1"), "text:kN*(s/mm)^Cexp");
    std::size_t row = 2;
    SweepPoints(ParseSweepRange("2000:500:4000", "."), 0.4, GetUnitFactors(0, 1, 2, 1),
                [&](double x, double y) {
                    EXPECT_EQ(facts.at("cell.A" + std::to_string(row)), numberFact(x));
                    EXPECT_EQ(facts.at("cell.B" + std::to_string(row)), numberFact(y));
                    ++row;
                });
    EXPECT_EQ(row, 6u);
    EXPECT_EQ(facts.at("series0.name"), "Cexp = 0.4, kN*(s/m)^Cexp \u2192 kN*(s/mm)^Cexp");
    EXPECT_EQ(facts.at("series0.marker"), "none");
    EXPECT_EQ(facts.at("series0.line.w"), "12700");
}

// Values from standard input: x the value, y its result; a value that fails
// is no point, and the exit status says so.
TEST_F(XlsxOption, InputLinesIntoAWorkbook) {
    const std::string path = (folder / "values.xlsx").string();
    const RunResult run = runInProcess(
        {"--alpha", "1", "--from", "N,m", "--to", "KN,m", "--xlsx", path}, "0.1\nabc\n3\n");
    EXPECT_EQ(run.status, 1);
    const auto facts = readWorkbook(path);
    EXPECT_EQ(facts.at("cell.A2"), numberFact(0.1));
    EXPECT_EQ(facts.at("cell.B2"), numberFact(0.1 / 1000));
    EXPECT_EQ(facts.at("cell.A3"), numberFact(3));
    EXPECT_EQ(facts.count("cell.A4"), 0u);
}

TEST_F(XlsxOption, AFileThatCannotBeWritten) {
    const std::string path = (folder / "missing" / "curve.xlsx").string();
    const RunResult run =
        runInProcess({"--alpha", "0.4", "--from", "KN,m", "--to", "KN,mm", "--xlsx", path, "5"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("--xlsx: could not write " + path + ": ", 0), 0u) << run.err;
    EXPECT_FALSE(fs::exists(path));
}

// A workbook that cannot be written, where an old one stands or nothing
// does: the exit status, the message with the system's reason, the old file
// byte for byte and nothing else in the folder.
TEST_F(XlsxOption, AFailedWriteLeavesTheOldFileAndNoOther) {
    const std::string old = "the old workbook\n";
    const auto put = [](const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    };
    const auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const auto listing = [this] {
        std::vector<fs::path> all;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            all.push_back(entry.path());
        std::sort(all.begin(), all.end());
        return all;
    };
    put(folder / "kept.xlsx", old);
    put(folder / "read-only.xlsx", old);
    fs::permissions(folder / "read-only.xlsx", fs::perms::owner_read);
    fs::create_directory(folder / "a folder");
    struct Row {
        const char* name;
        fs::path path;
        std::string reason;
        bool fullDisk = false;
    };
    std::vector<Row> rows{
        {"a folder that is gone", folder / "missing" / "curve.xlsx", "No such file or directory"},
        {"a full disk, over an old file", folder / "kept.xlsx", "", true},
        {"a folder in the file's place", folder / "a folder", "Is a directory"},
    };
    if (::geteuid() != 0) // root may write any file
        rows.push_back({"an old file that is not writable", folder / "read-only.xlsx",
                        "The existing file is not writable"});
    const std::vector<fs::path> before = listing();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = row.path.string();
        RunResult run;
        {
            std::optional<quendrix::test::FileSizeCap> cap;
            if (row.fullDisk)
                cap.emplace(4096);
            run = runInProcess({"--alpha", "0.4", "--from", "KN,m", "--to", "KN,mm", "--range",
                                "1:1:20000", "--xlsx", path});
        }
        EXPECT_EQ(run.status, 1);
        const std::string prefix = "--xlsx: could not write " + path + ": ";
        EXPECT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
        if (!row.reason.empty()) {
            EXPECT_EQ(run.err, prefix + row.reason + "\n");
        }
        EXPECT_EQ(listing(), before);
        EXPECT_EQ(read(folder / "kept.xlsx"), old);
        EXPECT_EQ(read(folder / "read-only.xlsx"), old);
    }
    fs::permissions(folder / "read-only.xlsx", fs::perms::owner_all);
}

} // namespace
