// SPDX-License-Identifier: GPL-3.0-or-later
// The line reader and the block writer, at every split of their input.

#include "Streams.h"
#include "CliTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quendrix::cli;
using namespace quendrix::cli::test;

namespace {

std::vector<std::string> readLines(const std::string& input, std::size_t chunk,
                                   std::size_t capacity) {
    StringSource source(input, chunk);
    int beforeReads = 0;
    LineReader reader(
        source, [&] { ++beforeReads; }, capacity);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.next(line))
        lines.emplace_back(line);
    EXPECT_FALSE(reader.next(line)) << "again after the end";
    EXPECT_EQ(beforeReads, source.reads);
    return lines;
}

TEST(LineReader, SplitsAtEveryChunkAndBufferSize) {
    const std::string longLine(100, 'x');
    const struct {
        const char* name;
        std::string input;
        std::vector<std::string> lines;
    } cases[] = {
        {"Empty", "", {}},
        {"OneLineEnd", "\n", {""}},
        {"TwoLineEnds", "\n\n", {"", ""}},
        {"LastLineWithoutEnd", "a\nb", {"a", "b"}},
        {"CrLf", "a\r\nb\r\n\r\n", {"a", "b", ""}},
        {"CrLfAtTheVeryEnd", "a\r", {"a"}},
        {"OnlyTheLastCrGoes", "a\r\r\nb\rc\n", {"a\r", "b\rc"}},
        {"NulInside", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        {"LongerThanTheBuffer",
         "1\n" + longLine + "\n2\n" + longLine,
         {"1", longLine, "2", longLine}},
    };
    for (const auto& c : cases) {
        for (const std::size_t capacity : {std::size_t{16}, LineReader::defaultCapacity}) {
            for (const std::size_t chunk :
                 {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::string::npos}) {
                SCOPED_TRACE(::testing::Message()
                             << c.name << ", capacity " << capacity << ", chunk " << chunk);
                EXPECT_EQ(readLines(c.input, chunk, capacity), c.lines);
            }
        }
    }
}

TEST(OutputBuffer, WritesFullBlocks) {
    StringSink sink;
    OutputBuffer out(sink, 64);
    std::string expected;
    for (int i = 0; i < 100; ++i) {
        const char digit = static_cast<char>('0' + i % 10);
        out.append("line ");
        out.append(digit);
        out.append('\n');
        expected += "line " + std::string(1, digit) + "\n";
    }
    char* room = out.reserve(10);
    ASSERT_GE(out.reserveEnd() - room, 10);
    room[0] = '!';
    out.commit(room + 1);
    expected += "!";
    out.flush();
    out.flush(); // nothing more to write: no empty write
    EXPECT_EQ(sink.text, expected);
    ASSERT_EQ(sink.writes.size(), expected.size() / 60 + 1);
    for (std::size_t i = 0; i + 1 < sink.writes.size(); ++i) // all but the last
        EXPECT_GE(sink.writes[i], 60u) << "write " << i;     // full but for a piece
}

TEST(OutputBuffer, LongTextGoesStraightThroughInOrder) {
    StringSink sink;
    OutputBuffer out(sink, 64);
    const std::string big(200, 'b');
    out.append("before");
    out.append(big);
    out.append("after");
    out.flush();
    EXPECT_EQ(sink.text, "before" + big + "after");
    EXPECT_EQ(sink.writes, (std::vector<std::size_t>{6, 200, 5}));
}

} // namespace
