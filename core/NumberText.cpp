// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include "Errors.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

namespace quendrix {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

[[noreturn]] void rejectFloat(std::string_view text) {
    throw EConvertError(FailureCode::NotAFloat, text);
}

[[noreturn]] void rejectInteger(std::string_view text) {
    throw EConvertError(FailureCode::NotAnInteger, text);
}

// A number text that passed the grammar, rewritten for std::from_chars:
// no '+', '.' as the decimal point. Never longer than the text it came from
// (a separator becomes one '.', a '+' is dropped).
struct NumberSpelling {
    std::string_view plain;
    bool negative = false;
    // Decimal exponent of the first nonzero digit (saturated), when there is one.
    bool nonzero = false;
    std::int64_t leadingExponent = 0;
};

constexpr std::int64_t exponentCap = std::int64_t{1} << 50;

// Spells text into out, which holds at least text.size() characters.
NumberSpelling spell(std::string_view text, std::string_view decimalSeparator, char* out) {
    NumberSpelling s;
    char* const plainFrom = out;
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        s.negative = text[i] == '-';
        if (s.negative)
            *out++ = '-';
        ++i;
    }
    std::int64_t integerDigits = 0;
    std::int64_t fractionDigits = 0;
    std::int64_t firstNonzeroInteger = -1;  // index among the integer digits
    std::int64_t firstNonzeroFraction = -1; // index among the fraction digits
    bool separatorSeen = false;
    while (i < n) {
        const char c = text[i];
        if (isDigit(c)) {
            if (c != '0' && firstNonzeroInteger < 0 && firstNonzeroFraction < 0) {
                if (separatorSeen)
                    firstNonzeroFraction = fractionDigits;
                else
                    firstNonzeroInteger = integerDigits;
            }
            (separatorSeen ? fractionDigits : integerDigits) += 1;
            *out++ = c;
            ++i;
        } else if (!separatorSeen && !decimalSeparator.empty() &&
                   text.substr(i).starts_with(decimalSeparator)) {
            separatorSeen = true;
            *out++ = '.';
            i += decimalSeparator.size();
        } else {
            break;
        }
    }
    if (integerDigits + fractionDigits == 0)
        rejectFloat(text);

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        *out++ = 'e';
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            *out++ = text[i];
            ++i;
        }
        const std::size_t digitsFrom = i;
        while (i < n && isDigit(text[i])) {
            if (exponent < exponentCap)
                exponent = exponent * 10 + (text[i] - '0');
            *out++ = text[i];
            ++i;
        }
        if (i == digitsFrom)
            rejectFloat(text);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != n)
        rejectFloat(text);

    if (firstNonzeroInteger >= 0) {
        s.nonzero = true;
        s.leadingExponent = integerDigits - 1 - firstNonzeroInteger + exponent;
    } else if (firstNonzeroFraction >= 0) {
        s.nonzero = true;
        s.leadingExponent = -(firstNonzeroFraction + 1) + exponent;
    }
    s.plain = std::string_view(plainFrom, static_cast<std::size_t>(out - plainFrom));
    return s;
}

// Correctly rounded binary value of a decimal text of the grammar above.
template <typename Real> Real parseReal(std::string_view text, std::string_view decimalSeparator) {
    // Number texts are short: spelled on the stack, on the heap only when long.
    char small[64];
    std::unique_ptr<char[]> large;
    char* spelling = small;
    if (text.size() > sizeof small) {
        large = std::make_unique_for_overwrite<char[]>(text.size());
        spelling = large.get();
    }
    const NumberSpelling s = spell(text, decimalSeparator, spelling);
    Real value = 0;
    const char* first = s.plain.data();
    const char* last = first + s.plain.size();
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (end != last)
        rejectFloat(text);
    if (ec == std::errc::result_out_of_range) {
        // Out of range is either side: a text of magnitude 1 or more went
        // beyond the largest finite value, anything below 1 rounded to zero
        // (denormals come back as values, not as out of range).
        if (s.nonzero && s.leadingExponent >= 0)
            throw EOverflow();
        return s.negative ? -Real(0) : Real(0);
    }
    if (ec != std::errc())
        rejectFloat(text);
    return value;
}

// A number formatted with '.' as its decimal point, sign included, before the
// separator goes in: at most 24 characters ("-2.2250738585072014E-308").
class Digits {
public:
    std::string_view view() const { return {first_, static_cast<std::size_t>(last_ - first_)}; }

    // Room for the longest text, and one carry digit in front of it.
    char* start() { return first_ = last_ = buffer_ + 2; }
    void setEnd(char* last) { last_ = last; }
    char* end() { return last_; }
    char* limit() { return buffer_ + sizeof buffer_; }
    void prepend(char c) { *--first_ = c; }
    void append(char c) { *last_++ = c; }

private:
    char buffer_[40];
    char* first_ = buffer_ + 2;
    char* last_ = buffer_ + 2;
};

// A value whose thousandths are an exact tie has 16 * value odd: those are
// the only binary fractions halfway between two thousandths.
bool isThousandthsTie(double magnitude) {
    const double sixteenths = magnitude * 16; // exact: a power-of-two scaling
    return sixteenths == std::trunc(sixteenths) && std::fmod(sixteenths, 2.0) == 1.0;
}

// Adds one unit in the last place of a decimal text of digits and one '.';
// true when it carries out of the first digit (the digits are then zeros).
bool incrementLastDigit(char* first, char* last) {
    while (last != first) {
        char& c = *--last;
        if (c == '.')
            continue;
        if (c != '9') {
            ++c;
            return false;
        }
        c = '0';
    }
    return true;
}

void fixedThousandths(double magnitude, Digits& digits) {
    // magnitude < 1e18: at most 18 digits, the point and three (or four) decimals.
    char* const first = digits.start();
    const bool tie = isThousandthsTie(magnitude);
    const auto [end, ec] =
        std::to_chars(first, digits.limit(), magnitude, std::chars_format::fixed, tie ? 4 : 3);
    digits.setEnd(ec == std::errc() ? end : first);
    if (tie && ec == std::errc()) {
        // Exactly "...d5": round the half away from zero.
        digits.setEnd(end - 1);
        if (incrementLastDigit(first, end - 1))
            digits.prepend('1');
    }
}

// Appends "E" and a decimal exponent as to_chars writes it ("+05", "-300"):
// a minus sign only, no leading zeros.
void appendExponent(Digits& digits, std::string_view exponent) {
    digits.append('E');
    if (exponent.starts_with('-')) {
        digits.append('-');
        exponent.remove_prefix(1);
    } else if (exponent.starts_with('+')) {
        exponent.remove_prefix(1);
    }
    while (exponent.size() > 1 && exponent.front() == '0')
        exponent.remove_prefix(1);
    for (const char c : exponent)
        digits.append(c);
}

// Copies a to_chars text of mantissa and "e" exponent into digits, the
// mantissa's trailing fraction zeros dropped when trimZeros is set.
void scientificDigits(std::string_view all, bool trimZeros, Digits& digits) {
    const auto e = all.find('e');
    std::string_view mantissa = all.substr(0, e);
    if (trimZeros && mantissa.find('.') != std::string_view::npos) {
        while (mantissa.ends_with('0'))
            mantissa.remove_suffix(1);
        if (mantissa.ends_with('.'))
            mantissa.remove_suffix(1);
    }
    char* out = digits.start();
    for (const char c : mantissa)
        *out++ = c;
    digits.setEnd(out);
    if (e != std::string_view::npos)
        appendExponent(digits, all.substr(e + 1));
}

void generalScientific(double magnitude, Digits& digits) {
    // Fifteen significant digits: "d.dddddddddddddde+XXX".
    char buffer[48];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string_view all(
        buffer, static_cast<std::size_t>((ec == std::errc() ? end : buffer) - buffer));
    scientificDigits(all, true, digits);
}

void resultDigits(double value, Digits& digits) {
    if (std::isnan(value) || std::isinf(value)) {
        char* out = digits.start();
        for (const char c : std::string_view(std::isnan(value) ? "NAN"
                                             : value > 0       ? "INF"
                                                               : "-INF"))
            *out++ = c;
        digits.setEnd(out);
        return;
    }
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e18)
        generalScientific(magnitude, digits);
    else
        fixedThousandths(magnitude, digits);
    // Every value below zero shows its sign, also when it rounds to 0.000;
    // negative zero does not.
    if (value < 0)
        digits.prepend('-');
}

void fullPrecisionDigits(double value, Digits& digits) {
    if (std::isnan(value) || std::isinf(value)) {
        resultDigits(value, digits);
        return;
    }
    // Negative zero reads as 0, as in ResultFormat.
    const double shown = value == 0 ? 0.0 : value;
    char buffer[32]; // the longest shortest form, "-2.2250738585072014e-308", is 24
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, shown);
    const std::string_view all(
        buffer, static_cast<std::size_t>((ec == std::errc() ? end : buffer) - buffer));
    scientificDigits(all, false, digits);
}

std::size_t withSeparatorSize(std::string_view digits, std::string_view decimalSeparator) {
    return digits.find('.') == std::string_view::npos ? digits.size()
                                                      : digits.size() - 1 + decimalSeparator.size();
}

// The digits with the separator for '.', into [first, last).
std::to_chars_result writeDigits(char* first, char* last, std::string_view digits,
                                 std::string_view decimalSeparator) {
    if (static_cast<std::size_t>(last - first) < withSeparatorSize(digits, decimalSeparator))
        return {last, std::errc::value_too_large};
    for (const char c : digits) {
        if (c == '.') {
            std::memcpy(first, decimalSeparator.data(), decimalSeparator.size());
            first += decimalSeparator.size();
        } else {
            *first++ = c;
        }
    }
    return {first, std::errc()};
}

std::string digitsText(std::string_view digits, std::string_view decimalSeparator) {
    std::string text(withSeparatorSize(digits, decimalSeparator), '\0');
    writeDigits(text.data(), text.data() + text.size(), digits, decimalSeparator);
    return text;
}

} // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
        text.remove_suffix(1);
    return text;
}

double ParseFloat(std::string_view text, std::string_view decimalSeparator) {
    return parseReal<double>(text, decimalSeparator);
}

float ParseSingle(std::string_view text, std::string_view decimalSeparator) {
    return parseReal<float>(text, decimalSeparator);
}

std::int32_t ParseInt(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == n)
        rejectInteger(text);

    std::uint32_t magnitude = 0;
    if (hex) {
        int significant = 0;
        for (; i < n; ++i) {
            const int digit = hexValue(text[i]);
            if (digit < 0)
                rejectInteger(text);
            if (significant > 0 || digit != 0)
                ++significant;
            if (significant > 8)
                rejectInteger(text);
            magnitude = (magnitude << 4) | static_cast<std::uint32_t>(digit);
        }
        // The digits are the 32-bit pattern; a sign negates it modulo 2^32.
    } else {
        const std::uint64_t limit = negative ? 0x80000000u : 0x7fffffffu;
        std::uint64_t value = 0;
        for (; i < n; ++i) {
            if (!isDigit(text[i]))
                rejectInteger(text);
            value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
            if (value > limit)
                rejectInteger(text);
        }
        magnitude = static_cast<std::uint32_t>(value);
    }
    const std::uint32_t pattern = negative ? 0u - magnitude : magnitude;
    return static_cast<std::int32_t>(pattern);
}

std::string ResultFormat(double value, std::string_view decimalSeparator) {
    Digits digits;
    resultDigits(value, digits);
    return digitsText(digits.view(), decimalSeparator);
}

std::string FullPrecisionFormat(double value, std::string_view decimalSeparator) {
    Digits digits;
    fullPrecisionDigits(value, digits);
    return digitsText(digits.view(), decimalSeparator);
}

std::to_chars_result ResultFormatTo(char* first, char* last, double value,
                                    std::string_view decimalSeparator) {
    Digits digits;
    resultDigits(value, digits);
    return writeDigits(first, last, digits.view(), decimalSeparator);
}

std::to_chars_result FullPrecisionFormatTo(char* first, char* last, double value,
                                           std::string_view decimalSeparator) {
    Digits digits;
    fullPrecisionDigits(value, digits);
    return writeDigits(first, last, digits.view(), decimalSeparator);
}

} // namespace quendrix
