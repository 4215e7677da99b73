// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include "Errors.h"

#include <charconv>
#include <cmath>
#include <cstdint>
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
    std::string message;
    message.reserve(text.size() + 40);
    message.append("'").append(text).append("' is not a valid floating point value");
    throw EConvertError(std::move(message));
}

[[noreturn]] void rejectInteger(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message.append("''").append(text).append("'' is not a valid integer value");
    throw EConvertError(std::move(message));
}

// A number text that passed the grammar, rewritten for std::from_chars:
// no '+', '.' as the decimal point.
struct NumberSpelling {
    std::string plain;
    bool negative = false;
    // Decimal exponent of the first nonzero digit (saturated), when there is one.
    bool nonzero = false;
    std::int64_t leadingExponent = 0;
};

constexpr std::int64_t exponentCap = std::int64_t{1} << 50;

NumberSpelling spell(std::string_view text, std::string_view decimalSeparator) {
    NumberSpelling s;
    s.plain.reserve(text.size() + 1);
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        s.negative = text[i] == '-';
        if (s.negative)
            s.plain += '-';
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
            s.plain += c;
            ++i;
        } else if (!separatorSeen && !decimalSeparator.empty() &&
                   text.substr(i).starts_with(decimalSeparator)) {
            separatorSeen = true;
            s.plain += '.';
            i += decimalSeparator.size();
        } else {
            break;
        }
    }
    if (integerDigits + fractionDigits == 0)
        rejectFloat(text);

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        s.plain += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            s.plain += text[i];
            ++i;
        }
        const std::size_t digitsFrom = i;
        while (i < n && isDigit(text[i])) {
            if (exponent < exponentCap)
                exponent = exponent * 10 + (text[i] - '0');
            s.plain += text[i];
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
    return s;
}

// Correctly rounded binary value of a decimal text of the grammar above.
template <typename Real> Real parseReal(std::string_view text, std::string_view decimalSeparator) {
    const NumberSpelling s = spell(text, decimalSeparator);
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

void replaceDecimalPoint(std::string& text, std::string_view decimalSeparator) {
    const auto pos = text.find('.');
    if (pos != std::string::npos)
        text.replace(pos, 1, decimalSeparator);
}

// A value whose thousandths are an exact tie has 16 * value odd: those are
// the only binary fractions halfway between two thousandths.
bool isThousandthsTie(double magnitude) {
    const double sixteenths = magnitude * 16; // exact: a power-of-two scaling
    return sixteenths == std::trunc(sixteenths) && std::fmod(sixteenths, 2.0) == 1.0;
}

// Adds one unit in the last place of a decimal text of digits and one '.'.
void incrementLastDigit(std::string& digits) {
    for (auto i = digits.size(); i-- > 0;) {
        char& c = digits[i];
        if (c == '.')
            continue;
        if (c != '9') {
            ++c;
            return;
        }
        c = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string fixedThousandths(double magnitude) {
    // magnitude < 1e18: at most 18 digits, the point and three decimals.
    char buffer[48];
    const bool tie = isThousandthsTie(magnitude);
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                         std::chars_format::fixed, tie ? 4 : 3);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    if (tie) {
        // Exactly "...d5": round the half away from zero.
        text.pop_back();
        incrementLastDigit(text);
    }
    return text;
}

// Appends "E" and a decimal exponent as to_chars writes it ("+05", "-300"):
// a minus sign only, no leading zeros.
void appendExponent(std::string& text, std::string_view exponent) {
    text += 'E';
    if (exponent.starts_with('-')) {
        text += '-';
        exponent.remove_prefix(1);
    } else if (exponent.starts_with('+')) {
        exponent.remove_prefix(1);
    }
    while (exponent.size() > 1 && exponent.front() == '0')
        exponent.remove_prefix(1);
    text += exponent;
}

std::string generalScientific(double magnitude) {
    // Fifteen significant digits: "d.dddddddddddddde+XXX".
    char buffer[48];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string_view all(
        buffer, static_cast<std::size_t>((ec == std::errc() ? end : buffer) - buffer));
    const auto e = all.find('e');
    std::string_view mantissa = all.substr(0, e);
    std::string_view exponent =
        e == std::string_view::npos ? std::string_view("0") : all.substr(e + 1);
    if (mantissa.find('.') != std::string_view::npos) {
        while (mantissa.ends_with('0'))
            mantissa.remove_suffix(1);
        if (mantissa.ends_with('.'))
            mantissa.remove_suffix(1);
    }
    std::string text(mantissa);
    appendExponent(text, exponent);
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
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    const double magnitude = std::fabs(value);
    std::string text =
        magnitude >= 1e18 ? generalScientific(magnitude) : fixedThousandths(magnitude);
    replaceDecimalPoint(text, decimalSeparator);
    // Every value below zero shows its sign, also when it rounds to 0.000;
    // negative zero does not.
    if (value < 0)
        text.insert(0, 1, '-');
    return text;
}

std::string FullPrecisionFormat(double value, std::string_view decimalSeparator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    // Negative zero reads as 0, as in ResultFormat.
    const double shown = value == 0 ? 0.0 : value;
    char buffer[32]; // the longest shortest form, "-2.2250738585072014e-308", is 24
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, shown);
    const std::string_view all(
        buffer, static_cast<std::size_t>((ec == std::errc() ? end : buffer) - buffer));
    const auto e = all.find('e');
    std::string text(all.substr(0, e));
    if (e != std::string_view::npos)
        appendExponent(text, all.substr(e + 1));
    replaceDecimalPoint(text, decimalSeparator);
    return text;
}

} // namespace quendrix
