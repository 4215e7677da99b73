// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts both ways: the parsers of number fields and range fields, and
// the formats a result is written in.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quendrix {

// Drops every leading and trailing character of code 32 or below.
std::string_view Trim(std::string_view text);

// The locale-aware number parse. decimalSeparator is the user's regional
// setting ("." or ","; any UTF-8 text). Throws EConvertError NotAFloat
// ("'<text>' is not a valid floating point value") or EOverflow.
double ParseFloat(std::string_view text, std::string_view decimalSeparator);

// The same grammar, rounded once to the nearest 32-bit float; EOverflow
// beyond the float range.
float ParseSingle(std::string_view text, std::string_view decimalSeparator);

// A 32-bit signed integer: decimal, or hexadecimal after "$", "x" or "0x".
// Throws EConvertError NotAnInteger ("''<text>'' is not a valid integer
// value").
std::int32_t ParseInt(std::string_view text);

// The result format "0.000": a value below 1e18 in magnitude with exactly
// three decimals, exact ties rounded away from zero; from 1e18 on the general
// scientific form with up to 15 significant digits ("1.5E20"); "INF" and
// "-INF". Every value below zero shows its sign, negative zero does not.
std::string ResultFormat(double value, std::string_view decimalSeparator);

// Full precision: the shortest digits that read back as the same double
// (std::to_chars' shortest form, fixed or scientific, whichever is shorter),
// with "E" and a plain exponent for the scientific form ("126.19146889603864",
// "1E-4", "2.0000000000000002E303"); "INF" and "-INF"; negative zero as "0".
std::string FullPrecisionFormat(double value, std::string_view decimalSeparator);

// The longest text either format writes is FormattedNumberCapacity characters
// with a one-character separator; with a longer separator it grows by the
// separator's extra length.
inline constexpr std::size_t FormattedNumberCapacity = 24;

// ResultFormat and FullPrecisionFormat written into [first, last) without
// allocating, like std::to_chars: on success ptr is the end of the text; when
// the text does not fit, ec is std::errc::value_too_large, ptr is last and the
// range's contents are unspecified.
std::to_chars_result ResultFormatTo(char* first, char* last, double value,
                                    std::string_view decimalSeparator);
std::to_chars_result FullPrecisionFormatTo(char* first, char* last, double value,
                                           std::string_view decimalSeparator);

} // namespace quendrix
