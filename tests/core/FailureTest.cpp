// SPDX-License-Identifier: GPL-3.0-or-later
// The failures as data: the exception carries the code and its arguments,
// and its English text is the table's wording filled in once.
#include "Failure.h"
#include "Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quendrix::FailureCode;

TEST(EngineFailure, AnExceptionCarriesItsCodeAndArgumentsAndTheirEnglishText) {
    struct Case {
        const char* name;
        quendrix::Exception thrown;
        FailureCode code;
        std::vector<quendrix::FailureArgument> arguments;
        const char* english;
    };
    const Case cases[] = {
        {"quoted text",
         quendrix::EConvertError(FailureCode::NotAFloat, "2 000"),
         FailureCode::NotAFloat,
         {std::string("2 000")},
         "'2 000' is not a valid floating point value"},
        {"no argument",
         quendrix::EZeroDivide(),
         FailureCode::ZeroDivide,
         {},
         "Floating point division by zero"},
        {"index",
         quendrix::EListError(2),
         FailureCode::ListIndex,
         {std::int64_t{2}},
         "List index out of bounds (2)"},
        {"negative index",
         quendrix::ERangeError(FailureCode::ForceUnitIndex, -1),
         FailureCode::ForceUnitIndex,
         {std::int64_t{-1}},
         "Force unit index out of range (-1)"},
        {"limit",
         quendrix::ESweepLimit(FailureCode::SweepTooLong, 1'000'000),
         FailureCode::SweepTooLong,
         {std::int64_t{1'000'000}},
         "The range start:step:end would give more than 1000000 points; choose a larger step or "
         "a shorter range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.thrown.failure(), nullptr);
        EXPECT_EQ(c.thrown.failure()->code, c.code);
        EXPECT_EQ(c.thrown.failure()->arguments, c.arguments);
        EXPECT_EQ(c.thrown.message(), c.english);
        EXPECT_STREQ(c.thrown.what(), c.english);
    }
    // A failure told in words has no code.
    EXPECT_EQ(quendrix::Exception("Cancelled").failure(), nullptr);
}

TEST(EngineFailure, PlaceholdersAreFilledInOnePass) {
    struct Case {
        const char* name;
        const char* wording;
        std::vector<std::string> arguments;
        const char* filled;
    };
    const Case cases[] = {
        {"argument with placeholders", "'%1' and %2", {"%2 %1", "x"}, "'%2 %1' and x"},
        {"twice and out of order", "%2 %1 %2", {"a", "b"}, "b a b"},
        {"placeholder without argument", "(%1, %2)", {"a"}, "(a, %2)"},
        {"no placeholder", "100% of %0 and %", {"a"}, "100% of %0 and %"},
        {"empty argument", "'%1'", {""}, "''"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quendrix::fillWording(c.wording, c.arguments), c.filled) << c.name;
}

} // namespace
