// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name of a converted curve, as a workbook's chart names its series: the
// exponent and the two unit texts it was converted between.

#include <string>
#include <string_view>

namespace quendrix {

// How the name reads: %1 the exponent, %2 the input unit text, %3 the output
// unit text. The command line writes it as it stands; the window in the
// user's language.
inline constexpr std::string_view CurveNameWording = "Cexp = %1, %2 \u2192 %3";

// wording with its places filled in one pass: the exponent in full precision
// with decimalSeparator (FullPrecisionFormat), the unit texts as they stand;
// "Cexp = 0.4, KN*(s/m)^Cexp → KN*(s/mm)^Cexp". A "%" before anything but
// 1, 2 or 3 stays as it is, and nothing filled in is read again.
std::string CurveName(double alpha, std::string_view fromUnit, std::string_view toUnit,
                      std::string_view wording = CurveNameWording,
                      std::string_view decimalSeparator = ".");

} // namespace quendrix
