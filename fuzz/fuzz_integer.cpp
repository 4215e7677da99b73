// SPDX-License-Identifier: GPL-3.0-or-later
// The integer parse against the C library: a recogniser of the integer
// grammar, then strtoll (decimal, within the 32-bit signed range) or strtoull
// (hexadecimal after "$", "x" or "0x": at most eight significant digits, the
// 32-bit pattern, negated modulo 2^32 after a minus sign). ParseInt gives the
// same value or rejects with the exact message.
#include "Errors.h"
#include "FuzzCheck.h"
#include "NumberText.h"
#include "ReferenceText.h"

#include <cstddef>
#include <cstdint>

using namespace quendrix;
using namespace quendrix::fuzz;

namespace {

void checkReference() {
    using reference::readInteger;
    const struct {
        const char* text;
        std::int64_t value; // INT64_MIN: rejected
    } cases[] = {
        {"0", 0},
        {"-0", 0},
        {"+12", 12},
        {"2147483647", 2147483647},
        {"+2147483647", 2147483647},
        {"-2147483648", -2147483648LL},
        {"00000000002147483647", 2147483647},
        {"2147483648", INT64_MIN},
        {"-2147483649", INT64_MIN},
        {"99999999999999999999", INT64_MIN},
        {"$FFFFFFFF", -1},
        {"-$FFFFFFFF", 1},
        {"$7fffffff", 2147483647},
        {"0x80000000", -2147483648LL},
        {"-$80000000", -2147483648LL},
        {"-0x7FFFFFFF", -2147483647},
        {"X1f", 31},
        {"-$10", -16},
        {"$000000001", 1},
        {"0x00000000FFFFFFFF", -1},
        {"$100000000", INT64_MIN},
        {"", INT64_MIN},
        {"+", INT64_MIN},
        {"$", INT64_MIN},
        {"0x", INT64_MIN},
        {"$-1", INT64_MIN},
        {"00x1", INT64_MIN},
        {"0x1G", INT64_MIN},
        {"4.5", INT64_MIN},
        {" 1", INT64_MIN},
        {"1 ", INT64_MIN},
        {"+-1", INT64_MIN},
    };
    for (const auto& c : cases) {
        const Outcome o = readInteger(c.text);
        if (c.value == INT64_MIN)
            FUZZ_CHECK(o.failure == Failure::ConvertError &&
                       o.message == "''" + std::string(c.text) + "'' is not a valid integer value");
        else
            FUZZ_CHECK(o.failure == Failure::None && o.value == static_cast<double>(c.value));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    checkReference();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK_SAME(outcomeOf([&] { return ParseInt(text); }), reference::readInteger(text));
    return 0;
}
