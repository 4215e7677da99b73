// SPDX-License-Identifier: GPL-3.0-or-later
// The integer parse against the C library: a recogniser of the integer
// grammar, then strtoll (decimal, within the 32-bit signed range) or strtoull
// (hexadecimal after "$", "x" or "0x": at most eight significant digits, the
// 32-bit pattern, negated modulo 2^32 after a minus sign). ParseInt gives the
// same value or rejects with the exact message, for the input itself and for
// texts near the edges of the 32-bit range made from its first bytes.
#include "Errors.h"
#include "FuzzCheck.h"
#include "NumberText.h"
#include "ReferenceText.h"

#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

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

void check(std::string_view text) {
    FUZZ_CHECK_SAME(outcomeOf([&] { return ParseInt(text); }), reference::readInteger(text));
}

// Texts at the edges of the 32-bit range, made from the input's first bytes,
// so that every run passes the edges whatever its corpus holds: a number near
// 0, 2^31 - 1, -2^31, 2^32 - 1 or 2^36, in decimal and in hexadecimal, with
// or without a sign and leading zeros.
void checkNearEdges(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return;
    static constexpr std::int64_t edges[] = {0, INT32_MAX, INT32_MIN, UINT32_MAX,
                                             std::int64_t{1} << 36};
    const std::int64_t value =
        edges[data[0] % std::size(edges)] + static_cast<std::int8_t>(data[1]);
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string sign = value < 0 ? "-" : (data[2] & 1) != 0 ? "+" : "";
    const std::string zeros(data[2] >> 1 & 3, '0');
    check(sign + zeros + std::to_string(magnitude));

    static constexpr const char* prefixes[] = {"$", "x", "X", "0x", "0X"};
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude, 16).ptr;
    std::string hex(digits, end);
    if ((data[3] & 1) != 0)
        for (char& c : hex)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    check(sign + prefixes[(data[3] >> 1) % std::size(prefixes)] + zeros + hex);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    checkReference();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    check(std::string_view(reinterpret_cast<const char*>(data), size));
    checkNearEdges(data, size);
    return 0;
}
