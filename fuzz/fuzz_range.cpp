// SPDX-License-Identifier: GPL-3.0-or-later
// The range text against an independent splitter of its rules (quotes,
// doubled quotes, blanks of codes 1 to 32 and NUL, a colon at the very end)
// and the C library's reading of each field: ParseSweepRange gives the same
// three numbers bit for bit, or the same failure with the same message,
// naming the same missing field index or quoting the same field.
#include "Errors.h"
#include "FuzzCheck.h"
#include "ReferenceText.h"
#include "Sweep.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace quendrix;
using namespace quendrix::fuzz;

namespace {

void checkReference() {
    using reference::readRange;
    using reference::splitRange;
    using Fields = std::vector<std::string>;
    FUZZ_CHECK(splitRange("2000:500:20000") == (Fields{"2000", "500", "20000"}));
    FUZZ_CHECK(splitRange(" 2000 : 500\t20000 ") == (Fields{"2000", "500", "20000"}));
    FUZZ_CHECK(splitRange("\"2000\":\"5\"\"00\":20000:") == (Fields{"2000", "5\"00", "20000", ""}));
    FUZZ_CHECK(splitRange("1::2") == (Fields{"1", "", "2"}));
    FUZZ_CHECK(splitRange("1:") == (Fields{"1", ""}));
    FUZZ_CHECK(splitRange("1: ") == (Fields{"1"}));
    FUZZ_CHECK(splitRange(":") == (Fields{"", ""}));
    FUZZ_CHECK(splitRange("").empty() && splitRange(" \t").empty());
    FUZZ_CHECK(splitRange("\"a") == (Fields{"a"}));
    FUZZ_CHECK(splitRange("\"a\"b") == (Fields{"a", "b"}));
    FUZZ_CHECK(splitRange("a\"b c") == (Fields{"a\"b", "c"}));
    FUZZ_CHECK(splitRange("\"\"\"\"") == (Fields{"\""}));
    FUZZ_CHECK(splitRange("\" 1:2 \"") == (Fields{" 1:2 "}));
    FUZZ_CHECK(splitRange(std::string_view("1\0 2", 4)) == (Fields{"1", "2"}));
    FUZZ_CHECK(splitRange(std::string_view("\0:1", 3)) == (Fields{"", "1"}));

    FUZZ_CHECK(readRange("", ".").failure.message == "List index out of bounds (0)");
    FUZZ_CHECK(readRange("1", ".").failure.message == "List index out of bounds (1)");
    FUZZ_CHECK(readRange("1 2", ".").failure.message == "List index out of bounds (2)");
    FUZZ_CHECK(readRange("1:abc", ".").failure.message ==
               "'abc' is not a valid floating point value");
    FUZZ_CHECK(readRange("1:2:", ".").failure.message == "'' is not a valid floating point value");
    FUZZ_CHECK(readRange("1:1e400", ".").failure.failure == Failure::Overflow);
    const auto ok = readRange("0,5 : 0,25 : 1:x", ",");
    FUZZ_CHECK(ok.failure.failure == Failure::None && ok.values[0] == 0.5 && ok.values[1] == 0.25 &&
               ok.values[2] == 1);
}

// Checks one text with one separator.
void checkRange(std::string_view text, std::string_view separator) {
    SweepRange range{};
    const Outcome engine = outcomeOf([&] {
        range = ParseSweepRange(text, separator);
        return 0;
    });
    const reference::RangeOutcome expected = reference::readRange(text, separator);
    if (expected.failure.failure != Failure::None) {
        FUZZ_CHECK_SAME(engine, expected.failure);
        return;
    }
    FUZZ_CHECK_SAME(engine, valueOutcome(0));
    FUZZ_CHECK_SAME(valueOutcome(range.Start), valueOutcome(expected.values[0]));
    FUZZ_CHECK_SAME(valueOutcome(range.Step), valueOutcome(expected.values[1]));
    FUZZ_CHECK_SAME(valueOutcome(range.End), valueOutcome(expected.values[2]));
}

} // namespace

FUZZ_TEXT_TARGET(checkReference, checkRange)
