// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurveName.h"

#include "NumberText.h"

namespace quendrix {

std::string CurveName(double alpha, std::string_view fromUnit, std::string_view toUnit,
                      std::string_view wording, std::string_view decimalSeparator) {
    const std::string exponent = FullPrecisionFormat(alpha, decimalSeparator);
    const std::string_view places[] = {exponent, fromUnit, toUnit};
    std::string name;
    name.reserve(wording.size() + exponent.size() + fromUnit.size() + toUnit.size());
    for (std::size_t i = 0; i < wording.size(); ++i) {
        const char next = i + 1 < wording.size() ? wording[i + 1] : '\0';
        if (wording[i] == '%' && next >= '1' && next <= '3') {
            name.append(places[next - '1']);
            ++i;
        } else {
            name.push_back(wording[i]);
        }
    }
    return name;
}

} // namespace quendrix
