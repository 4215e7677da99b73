// SPDX-License-Identifier: GPL-3.0-or-later
// The result formats against exact arithmetic. ResultFormat: the double's
// exact value (big integers), below 1e18 rounded half away from zero to
// thousandths, from 1e18 on rounded to 15 significant digits with trailing
// zeros dropped and a plain "E" exponent; "INF", "-INF"; a minus sign for
// every value below zero. FullPrecisionFormat: reads back bit for bit through
// strtod, has no more significant digits than needed (one fewer, correctly
// rounded by printf, does not read back) and is never longer than
// std::to_chars' shortest form.
#include "FuzzCheck.h"
#include "NumberText.h"
#include "ReferenceText.h"

#include <gmp.h>

#include <algorithm>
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

// Big integers kept from one input to the next.
struct Integers {
    mpz_t value, scaled, remainder, bound;
    Integers() { mpz_inits(value, scaled, remainder, bound, nullptr); }
    ~Integers() { mpz_clears(value, scaled, remainder, bound, nullptr); }
};

Integers& integers() {
    static Integers z;
    return z;
}

std::string decimalDigits(const mpz_t n) {
    std::string digits(mpz_sizeinbase(n, 10) + 2, '\0');
    mpz_get_str(digits.data(), 10, n);
    digits.resize(std::strlen(digits.c_str()));
    return digits;
}

// Adds one to a string of decimal digits; true when it grew a digit.
bool incrementDigits(std::string& digits) {
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

std::string referenceResultFormat(double value, std::string_view separator) {
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    // |value| = significand * 2^exponent exactly.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t biased = (bits >> 52) & 0x7ff;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t significand = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    const long exponent = biased == 0 ? -1074 : static_cast<long>(biased) - 1075;

    Integers& z = integers();
    mpz_set_ui(z.value, significand);
    // value >= 1e18 exactly: significand * 2^exponent against 10^18.
    mpz_ui_pow_ui(z.bound, 10, 18);
    if (exponent >= 0)
        mpz_mul_2exp(z.scaled, z.value, static_cast<mp_bitcnt_t>(exponent));
    else
        mpz_mul_2exp(z.bound, z.bound, static_cast<mp_bitcnt_t>(-exponent));
    const bool scientific =
        exponent >= 0 ? mpz_cmp(z.scaled, z.bound) >= 0 : mpz_cmp(z.value, z.bound) >= 0;

    std::string text;
    if (!scientific) {
        // Thousandths: significand * 1000 * 2^exponent, half away from zero.
        mpz_mul_ui(z.scaled, z.value, 1000);
        if (exponent >= 0) {
            mpz_mul_2exp(z.scaled, z.scaled, static_cast<mp_bitcnt_t>(exponent));
        } else {
            const auto shift = static_cast<mp_bitcnt_t>(-exponent);
            mpz_fdiv_r_2exp(z.remainder, z.scaled, shift);
            mpz_fdiv_q_2exp(z.scaled, z.scaled, shift);
            // Twice the remainder against the divisor: at least half rounds up.
            mpz_mul_2exp(z.remainder, z.remainder, 1);
            mpz_set_ui(z.bound, 1);
            mpz_mul_2exp(z.bound, z.bound, shift);
            if (mpz_cmp(z.remainder, z.bound) >= 0)
                mpz_add_ui(z.scaled, z.scaled, 1);
        }
        std::string digits = decimalDigits(z.scaled);
        if (digits.size() < 4)
            digits.insert(0, 4 - digits.size(), '0');
        text = digits.substr(0, digits.size() - 3);
        text += separator;
        text += digits.substr(digits.size() - 3);
    } else {
        // An integer of 19 digits or more: 15 significant digits, half away
        // from zero (no double of this size lies exactly halfway).
        const std::string all = decimalDigits(z.scaled);
        std::string digits = all.substr(0, 15);
        std::size_t power = all.size() - 1;
        if (all[15] >= '5' && incrementDigits(digits)) {
            digits.pop_back();
            ++power;
        }
        while (digits.size() > 1 && digits.back() == '0')
            digits.pop_back();
        text = digits.substr(0, 1);
        if (digits.size() > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += 'E' + std::to_string(power);
    }
    if (value < 0)
        text.insert(0, 1, '-');
    return text;
}

void checkResultFormat(double value, std::string_view separator) {
    const std::string shown = ResultFormat(value, separator);
    const std::string expected = referenceResultFormat(value, separator);
    if (shown != expected) {
        std::fprintf(stderr, "ResultFormat(%a) = \"%s\", expected \"%s\"\n", value, shown.c_str(),
                     expected.c_str());
        std::abort();
    }
}

// [-] digits [separator digits] [E [-] digits], the exponent without
// leading zeros; true when text has that shape.
bool fullPrecisionShape(std::string_view text, std::string_view separator) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - from;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    if (digits() == 0)
        return false;
    if (text.compare(i, separator.size(), separator) == 0) {
        i += separator.size();
        if (digits() == 0)
            return false;
    }
    if (i < text.size() && text[i] == 'E') {
        ++i;
        if (i < text.size() && text[i] == '-')
            ++i;
        if (i < text.size() && text[i] == '0')
            return false;
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

double readBack(const std::string& plain) {
    char* end = nullptr;
    const double value = strtod_l(plain.c_str(), &end, reference::cLocale());
    FUZZ_CHECK(end == plain.c_str() + plain.size());
    return value;
}

void checkFullPrecision(double value, std::string_view separator) {
    const std::string shown = FullPrecisionFormat(value, separator);
    if (std::isinf(value)) {
        FUZZ_CHECK(shown == (value > 0 ? "INF" : "-INF"));
        return;
    }
    if (value == 0) {
        FUZZ_CHECK(shown == "0");
        return;
    }
    FUZZ_CHECK(fullPrecisionShape(shown, separator));
    // As the C library writes it: '.' and 'e'.
    std::string plain = shown;
    if (const auto at = plain.find(separator); at != std::string::npos)
        plain.replace(at, separator.size(), ".");
    std::string significant;
    bool inExponent = false;
    for (char& c : plain) {
        if (c == 'E') {
            c = 'e';
            inExponent = true;
        } else if (!inExponent && c >= '0' && c <= '9') {
            significant += c;
        }
    }
    FUZZ_CHECK(sameBits(readBack(plain), value));

    // No shorter digit string reads back: the nearest one with a digit fewer
    // does not. (A plain integer keeps all its digits: "999999999999983616"
    // is shorter than any scientific form of it.)
    significant.erase(0, significant.find_first_not_of('0'));
    significant.erase(significant.find_last_not_of('0') + 1);
    const int count = static_cast<int>(significant.size());
    const bool integer = plain.find_first_of(".e") == std::string::npos;
    if (count >= 2 && !integer) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*e", count - 2, value);
        FUZZ_CHECK(!sameBits(readBack(buffer), value));
    }

    // Never longer than the shortest form of to_chars (a separator counting
    // as one character).
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const std::size_t length = plain.size();
    FUZZ_CHECK(length <= static_cast<std::size_t>(end - buffer));
}

// The value an input stands for: its first byte picks how the next eight
// bytes make a double, so that ties, near-ties and the edge of the scientific
// form come up often.
double valueOf(int how, std::uint64_t r) {
    const bool negative = (r & 1) != 0;
    double v = 0;
    switch (how) {
    case 0: // any double
        return std::bit_cast<double>(r);
    case 1: // an exact thousandths tie: an odd number of sixteenths
        v = std::ldexp(static_cast<double>((static_cast<std::int64_t>(r) >> 11) | 1), -4);
        return v;
    case 2: { // near a number of thousandths, or of halves of them
        const double thousandths = static_cast<double>(static_cast<std::int64_t>(r) >> 8);
        v = (r & 2) != 0 ? thousandths / 1000 : (2 * thousandths + 1) / 2000;
        break;
    }
    case 3: { // near a power of ten from 1e-5 to 1e308, 1e18 and 1e15 included
        char text[16];
        std::snprintf(text, sizeof text, "1e%d", static_cast<int>((r >> 8) % 314) - 5);
        v = readBack(text);
        break;
    }
    default: { // near 1e18
        v = 1e18;
        break;
    }
    }
    // A few steps either way of v, of its own spacing.
    const std::int64_t steps = static_cast<std::int64_t>(r >> 48 & 0xff) - 128;
    const std::uint64_t magnitude = std::bit_cast<std::uint64_t>(std::fabs(v));
    const std::uint64_t moved = magnitude + static_cast<std::uint64_t>(steps);
    v = std::bit_cast<double>(moved & ~(std::uint64_t{1} << 63));
    return negative ? -v : v;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Known answers of the reference.
    const struct {
        double value;
        const char* shown;
    } cases[] = {
        {0.0, "0.000"},
        {-0.0, "0.000"},
        {126.19146, "126.191"},
        {0.0625, "0.063"},
        {-0.0625, "-0.063"},
        {0.0005, "0.001"},
        {1.0005, "1.000"},
        {-1e-320, "-0.000"},
        {999999999999999872.0, "999999999999999872.000"},
        {1e18, "1E18"},
        {1.5e20, "1.5E20"},
        {1.23456789012345678e25, "1.23456789012346E25"},
        {9.999999999999999e22, "1E23"},
        {DBL_MAX, "1.79769313486232E308"},
        {-HUGE_VAL, "-INF"},
    };
    for (const auto& c : cases)
        FUZZ_CHECK(referenceResultFormat(c.value, ".") == c.shown);
    FUZZ_CHECK(referenceResultFormat(2.5, "\xD9\xAB") == "2\xD9\xAB"
                                                         "500");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const int how = data[0] % 5;
    const std::string_view separator = separators[data[0] / 5 % std::size(separators)];
    std::uint64_t r = 0;
    std::memcpy(&r, data + 1, std::min<std::size_t>(size - 1, sizeof r));
    const double value = valueOf(how, r);
    if (std::isnan(value))
        return 0;
    checkResultFormat(value, separator);
    checkFullPrecision(value, separator);
    return 0;
}
