// SPDX-License-Identifier: GPL-3.0-or-later
// The number parse against the C library: a table-driven recogniser of the
// grammar decides whether a text is a number, strtod and strtof under the C
// locale (on the text with '.' for the separator) give its value. ParseFloat
// and ParseSingle agree with them bit for bit, reject with the exact message,
// and overflow exactly where the C library gives an infinity; with ".", ","
// and a two-byte separator; for the input itself and for a text near a double
// or halfway between two (printf's digits) made from its first bytes. Trim
// drops exactly the codes 0 to 32 at both ends.
#include "Errors.h"
#include "FuzzCheck.h"
#include "NumberText.h"
#include "ReferenceText.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

using namespace quendrix;
using namespace quendrix::fuzz;

namespace {

void checkParse(std::string_view text, std::string_view separator) {
    FUZZ_CHECK_SAME(outcomeOf([&] { return ParseFloat(text, separator); }),
                    reference::readDouble(text, separator));
    FUZZ_CHECK_SAME(outcomeOf([&] { return ParseSingle(text, separator); }),
                    reference::readSingle(text, separator));
}

// A text near a double, or near the point halfway between two neighbouring
// doubles or floats (the hardest texts to round), as printf writes it with 1
// to 40 significant digits; made from the first bytes of the input, so that
// every run passes such texts whatever its corpus holds.
void checkNearHalfway(std::string_view bytes, std::string_view separator) {
    if (bytes.size() < 10)
        return;
    std::uint64_t bits = 0;
    std::memcpy(&bits, bytes.data(), sizeof bits);
    const double v = std::bit_cast<double>(bits);
    if (!std::isfinite(v))
        return;
    // The halfway points are exact in long double: 64 significant bits.
    long double target = v;
    switch (static_cast<unsigned char>(bytes[9]) % 3) {
    case 1: {
        const long double next = v == DBL_MAX ? 0x1p1024L : std::nextafter(v, HUGE_VAL);
        target = (target + next) / 2;
        break;
    }
    case 2: {
        const float f = static_cast<float>(v);
        if (std::isinf(f))
            return;
        const long double next = f == FLT_MAX ? 0x1p128L : std::nextafter(f, HUGE_VALF);
        target = (static_cast<long double>(f) + next) / 2;
        break;
    }
    default:
        break;
    }
    char buffer[64];
    const int digits = static_cast<unsigned char>(bytes[8]) % 40;
    std::snprintf(buffer, sizeof buffer, "%.*Le", digits, target);
    std::string text;
    for (const char* p = buffer; *p != 0; ++p) {
        if (*p == '.')
            text += separator;
        else
            text += *p;
    }
    checkParse(text, separator);
}

void checkTrim(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    FUZZ_CHECK(trimmed.data() >= text.data() &&
               trimmed.data() + trimmed.size() <= text.data() + text.size());
    const std::size_t before = static_cast<std::size_t>(trimmed.data() - text.data());
    const std::size_t after = text.size() - before - trimmed.size();
    for (std::size_t i = 0; i < before; ++i)
        FUZZ_CHECK(reference::isBlank(text[i]));
    for (std::size_t i = text.size() - after; i < text.size(); ++i)
        FUZZ_CHECK(reference::isBlank(text[i]));
    FUZZ_CHECK(trimmed.empty() ||
               (!reference::isBlank(trimmed.front()) && !reference::isBlank(trimmed.back())));
}

// The reference's own known answers, so that a fault in it cannot hide one
// in the engine.
void checkReference() {
    using namespace reference;
    const auto isValue = [](const Outcome& o, double v) {
        return o.failure == Failure::None && sameBits(o.value, v);
    };
    const auto isRejected = [](const Outcome& o) { return o.failure == Failure::ConvertError; };
    FUZZ_CHECK(isValue(readDouble("2000", "."), 2000));
    FUZZ_CHECK(isValue(readDouble("-.25e1", "."), -2.5));
    FUZZ_CHECK(isValue(readDouble("5.", "."), 5));
    FUZZ_CHECK(isValue(readDouble("0,5", ","), 0.5));
    FUZZ_CHECK(isValue(readDouble("1\xD9\xAB"
                                  "5",
                                  "\xD9\xAB"),
                       1.5));
    FUZZ_CHECK(isValue(readDouble("-1e-999", "."), -0.0));
    FUZZ_CHECK(isValue(readDouble("1.7976931348623158e308", "."), DBL_MAX));
    FUZZ_CHECK(isValue(readDouble("9007199254740993", "."), 0x1p53));
    FUZZ_CHECK(readDouble("1e400", ".").failure == Failure::Overflow);
    FUZZ_CHECK(readDouble("-1.7976931348623159e308", ".").failure == Failure::Overflow);
    FUZZ_CHECK(isValue(readSingle("1.0000000596046447753906251", "."), 0x1.000002p+0));
    FUZZ_CHECK(isValue(readSingle("3.4028235e38", "."), FLT_MAX));
    FUZZ_CHECK(readSingle("3.40282357e38", ".").failure == Failure::Overflow);
    for (const char* text : {"", "+", ".", "-.", "e5", ".e5", "1e", "1e+", "1..1", "1.2.3", "--1",
                             " 1", "1 ", "inf", "nan", "0x10", "1,5", "1e5.5", "1f"})
        FUZZ_CHECK(isRejected(readDouble(text, ".")));
    FUZZ_CHECK(isRejected(readDouble("1.5", ",")));
    FUZZ_CHECK(isRejected(readDouble("1\xD9"
                                     "5",
                                     "\xD9\xAB")));
    FUZZ_CHECK(readDouble("1x", ".").message == "'1x' is not a valid floating point value");
}

// Checks one text with one separator.
void checkText(std::string_view text, std::string_view separator) {
    checkTrim(text);
    checkParse(text, separator);
    checkNearHalfway(text, separator);
    if (separator != ".") {
        // The same text with this separator where it has a point.
        std::string swapped;
        for (const char c : text) {
            if (c == '.')
                swapped += separator;
            else
                swapped += c;
        }
        checkParse(swapped, separator);
    }
}

} // namespace

FUZZ_TEXT_TARGET(checkReference, checkText)
