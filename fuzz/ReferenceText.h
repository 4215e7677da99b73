// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Independent readings of the number, integer and range texts, written from
// their rules and built on the C library: a table-driven recogniser of each
// grammar, then strtod/strtof/strtoll/strtoull under the C locale for the
// value. The fuzz targets hold the engine's parsers against these.

#include "FuzzCheck.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctype.h>
#include <locale.h>
#include <optional>
#include <stdlib.h>
#include <string>
#include <string_view>
#include <vector>

namespace quendrix::fuzz::reference {

// The C locale, whatever the process's own locale is.
inline locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

// ---------------------------------------------------------------------------
// Number texts: [sign] digits [separator [digits]] | [sign] separator digits,
// then optionally (E|e) [sign] digits; nothing else, nothing around it.

namespace number {

enum Symbol { Sign, Digit, Separator, Mark, Other, symbolCount };
enum State {
    Begin,
    Signed,
    Whole,
    LonePoint,
    Fraction,
    ExponentMark,
    ExponentSign,
    Exponent,
    Dead
};

// next[state][symbol]
inline constexpr State next[Dead + 1][symbolCount] = {
    /* Begin        */ {Signed, Whole, LonePoint, Dead, Dead},
    /* Signed       */ {Dead, Whole, LonePoint, Dead, Dead},
    /* Whole        */ {Dead, Whole, Fraction, ExponentMark, Dead},
    /* LonePoint    */ {Dead, Fraction, Dead, Dead, Dead},
    /* Fraction     */ {Dead, Fraction, Dead, ExponentMark, Dead},
    /* ExponentMark */ {ExponentSign, Exponent, Dead, Dead, Dead},
    /* ExponentSign */ {Dead, Exponent, Dead, Dead, Dead},
    /* Exponent     */ {Dead, Exponent, Dead, Dead, Dead},
    /* Dead         */ {Dead, Dead, Dead, Dead, Dead},
};

inline bool accepting(State s) {
    return s == Whole || s == Fraction || s == Exponent;
}

} // namespace number

// The text as the C library writes a number ('.' for the separator), or
// nothing when the text is not a number text with this separator.
inline std::optional<std::string> numberForCLibrary(std::string_view text,
                                                    std::string_view separator) {
    using namespace number;
    std::string plain;
    plain.reserve(text.size());
    State state = Begin;
    std::size_t i = 0;
    while (i < text.size() && state != Dead) {
        Symbol symbol = Other;
        std::size_t length = 1;
        const char c = text[i];
        if (!separator.empty() && text.compare(i, separator.size(), separator) == 0) {
            symbol = Separator;
            length = separator.size();
            plain += '.';
        } else {
            if (c == '+' || c == '-')
                symbol = Sign;
            else if (c >= '0' && c <= '9')
                symbol = Digit;
            else if (c == 'e' || c == 'E')
                symbol = Mark;
            plain += c;
        }
        state = next[state][symbol];
        i += length;
    }
    if (!accepting(state))
        return std::nullopt;
    return plain;
}

inline std::string notAFloatMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

// strtod/strtof of a recognised text; an infinity is the overflow error.
template <typename Real> Outcome readReal(std::string_view text, std::string_view separator) {
    const std::optional<std::string> plain = numberForCLibrary(text, separator);
    if (!plain)
        return failureOutcome(Failure::ConvertError, notAFloatMessage(text));
    char* end = nullptr;
    Real value;
    if constexpr (sizeof(Real) == sizeof(float))
        value = strtof_l(plain->c_str(), &end, cLocale());
    else
        value = strtod_l(plain->c_str(), &end, cLocale());
    FUZZ_CHECK(end == plain->c_str() + plain->size()); // the C library read all of it
    if (std::isinf(value))
        return overflowOutcome();
    return valueOutcome(static_cast<double>(value));
}

inline Outcome readDouble(std::string_view text, std::string_view separator) {
    return readReal<double>(text, separator);
}

inline Outcome readSingle(std::string_view text, std::string_view separator) {
    return readReal<float>(text, separator);
}

// ---------------------------------------------------------------------------
// Integer texts: [sign] decimal digits within the 32-bit signed range, or
// [sign] ("$" | "x" | "X" | "0x" | "0X") hexadecimal digits, at most eight of
// them after leading zeros, taken as the 32-bit pattern and negated modulo
// 2^32 after a minus sign.

inline Outcome readInteger(std::string_view text) {
    const Outcome rejected = failureOutcome(
        Failure::ConvertError, "''" + std::string(text) + "'' is not a valid integer value");
    std::string_view body = text;
    const bool signed_ = !body.empty() && (body[0] == '+' || body[0] == '-');
    const bool minus = signed_ && body[0] == '-';
    if (signed_)
        body.remove_prefix(1);

    std::size_t prefix = 0;
    if (body.starts_with("0x") || body.starts_with("0X"))
        prefix = 2;
    else if (body.starts_with("$") || body.starts_with("x") || body.starts_with("X"))
        prefix = 1;
    const std::string_view digits = body.substr(prefix);
    if (digits.empty())
        return rejected;

    if (prefix > 0) {
        for (const char c : digits)
            if (!isxdigit_l(static_cast<unsigned char>(c), cLocale()))
                return rejected;
        const std::size_t firstSignificant = digits.find_first_not_of('0');
        const std::string significant(firstSignificant == std::string_view::npos
                                          ? std::string_view("0")
                                          : digits.substr(firstSignificant));
        if (significant.size() > 8)
            return rejected;
        errno = 0;
        const unsigned long long pattern = strtoull_l(significant.c_str(), nullptr, 16, cLocale());
        FUZZ_CHECK(errno == 0 && pattern <= 0xffffffffull);
        const std::uint32_t bits = static_cast<std::uint32_t>(pattern);
        return valueOutcome(static_cast<std::int32_t>(minus ? 0u - bits : bits));
    }

    for (const char c : digits)
        if (!isdigit_l(static_cast<unsigned char>(c), cLocale()))
            return rejected;
    const std::string decimal(text); // sign and digits, as strtoll reads them
    errno = 0;
    const long long value = strtoll_l(decimal.c_str(), nullptr, 10, cLocale());
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        return rejected;
    return valueOutcome(static_cast<double>(value));
}

// ---------------------------------------------------------------------------
// Range texts, split step by step:
//  1. skip blanks (codes 1 to 32, and NUL, which counts as a blank);
//  2. a field in double quotes runs to its closing quote, a doubled quote
//     inside standing for one (no closing quote: to the end); any other
//     field runs up to the first ':' or blank;
//  3. the field (maybe empty) is appended;
//  4. skip blanks;
//  5. a ':' is stepped over, with the blanks after it; a ':' that is the
//     last character appends one empty field first;
//  6. again from 2 until the end of the text.

inline bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

inline std::vector<std::string> splitRange(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && isBlank(text[at]))
            ++at;
    };
    skipBlanks(); // 1
    while (at < text.size()) {
        std::string field; // 2
        if (text[at] == '"') {
            std::size_t from = at + 1;
            for (;;) {
                const std::size_t quote = text.find('"', from);
                if (quote == std::string_view::npos) {
                    field.append(text.substr(from));
                    at = text.size();
                    break;
                }
                field.append(text.substr(from, quote - from));
                if (quote + 1 < text.size() && text[quote + 1] == '"') {
                    field += '"';
                    from = quote + 2;
                    continue;
                }
                at = quote + 1;
                break;
            }
        } else {
            std::size_t stop = at;
            while (stop < text.size() && text[stop] != ':' && !isBlank(text[stop]))
                ++stop;
            field.assign(text.substr(at, stop - at));
            at = stop;
        }
        fields.push_back(std::move(field));        // 3
        skipBlanks();                              // 4
        if (at < text.size() && text[at] == ':') { // 5
            if (at + 1 == text.size())
                fields.emplace_back();
            ++at;
            skipBlanks();
        }
    }
    return fields;
}

// The three numbers of a range text, fetched and read one at a time: the
// first missing field or the first bad one is the outcome.
struct RangeOutcome {
    Outcome failure; // Failure::None when all three were read
    double values[3] = {0, 0, 0};
};

inline RangeOutcome readRange(std::string_view text, std::string_view separator) {
    const std::vector<std::string> fields = splitRange(text);
    RangeOutcome result;
    for (std::size_t index = 0; index < 3; ++index) {
        if (index >= fields.size()) {
            result.failure = failureOutcome(Failure::ListError, "List index out of bounds (" +
                                                                    std::to_string(index) + ")");
            return result;
        }
        const Outcome field = readDouble(fields[index], separator);
        if (field.failure != Failure::None) {
            result.failure = field;
            return result;
        }
        result.values[index] = field.value;
    }
    return result;
}

} // namespace quendrix::fuzz::reference
