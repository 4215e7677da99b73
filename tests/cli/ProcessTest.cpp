// SPDX-License-Identifier: GPL-3.0-or-later
// The real quendrix-convert run as a process: the command line as the shell
// hands it over, standard input from a file, and the exit status.

#include "CliTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace quendrix::cli::test;

namespace {

class Process : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "quendrix-convert-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern + "/";
    }
    void TearDown() override {
        for (const char* name : {"in", "out", "err"})
            std::remove((dir_ + name).c_str());
        ::rmdir(dir_.c_str());
    }

    // Runs the executable with args, standard input from stdinPath (a file
    // holding input when empty).
    RunResult run(const std::vector<std::string>& args, const std::string& input = {},
                  std::string stdinPath = {}) {
        if (stdinPath.empty()) {
            stdinPath = dir_ + "in";
            std::ofstream(stdinPath, std::ios::binary) << input;
        }
        std::vector<char*> argv{const_cast<char*>(QUENDRIX_CONVERT_EXECUTABLE)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const std::string outPath = dir_ + "out";
        const std::string errPath = dir_ + "err";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, stdinPath.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        RunResult result;
        EXPECT_EQ(spawned, 0) << "cannot start " << argv[0];
        if (spawned != 0)
            return result;
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = readFile(outPath);
        result.err = readFile(errPath);
        return result;
    }

    static std::string readFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    std::string dir_;
};

TEST_F(Process, ValuesIncludingNegativeOnes) {
    EXPECT_EQ(run({"--alpha", "0.4", "--from", "KN,m", "--to", "KN,mm", "2000", "-2000", "abc",
                   "--", "-.5"}),
              (RunResult{"126.191\n-126.191\n\n-0.032\n",
                         "argument 3: 'abc' is not a valid floating point value\n", 1}));
}

TEST_F(Process, StandardInput) {
    EXPECT_EQ(
        run({"--alpha", "0.4", "--from", "KN,m", "--to", "KN,mm"}, "2000\tA\n\nabc\n2500;B\r\n"),
        (RunResult{"2000\tA\t126.191\n\nabc\t\n2500;B\t157.739\n",
                   "line 3: 'abc' is not a valid floating point value\n", 1}));
}

TEST_F(Process, ManyLinesAsInProcess) {
    std::ostringstream input;
    for (int i = 0; i < 200000; ++i)
        input << i * 0.125 << (i % 1000 == 7 ? ";x\n" : "\n");
    const std::vector<std::string> args{"--alpha", "0.3", "--from", "N,mm", "--to", "KN,m"};
    const RunResult process = run(args, input.str());
    EXPECT_EQ(process.status, 0);
    EXPECT_EQ(process.err, "");
    EXPECT_EQ(std::count(process.out.begin(), process.out.end(), '\n'), 200000);
    EXPECT_TRUE(process.out == runInProcess(args, input.str()).out) << "outputs differ";
}

TEST_F(Process, Range) {
    EXPECT_EQ(
        run({"--alpha", "0.4", "--from", "KN,m", "--to", "KN,mm", "--range", "-2000:2000:2000"}),
        (RunResult{"-2000\t-126.191\n0\t0.000\n", "", 0}));
}

TEST_F(Process, UsageErrorsAndVersion) {
    const RunResult missing = run({"--from", "KN,m", "--to", "KN,mm", "2000"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "--alpha is required\nRun with --help for more information.\n");

    EXPECT_EQ(run({"--version"}),
              (RunResult{std::string("quendrix-convert ") + QUENDRIX_VERSION + "\n", "", 0}));
    const RunResult help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: quendrix-convert"), std::string::npos);
}

TEST_F(Process, UnreadableStandardInput) {
    const RunResult result = run({"--alpha", "0.4", "--from", "KN,m", "--to", "KN,mm"}, {}, "/");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "quendrix-convert: standard input: Is a directory\n");
}

} // namespace
