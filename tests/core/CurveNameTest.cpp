// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurveName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quendrix::CurveName;

TEST(CurveName, FillsTheWordingsPlacesOnce) {
    const struct {
        const char* name;
        double alpha;
        const char* from;
        const char* to;
        std::string_view wording;
        const char* separator;
        const char* expected;
    } cases[] = {
        {"the command line's", 0.4, "KN*(s/m)^Cexp", "KN*(s/mm)^Cexp", quendrix::CurveNameWording,
         ".", "Cexp = 0.4, KN*(s/m)^Cexp \u2192 KN*(s/mm)^Cexp"},
        {"the exponent in full precision", 0.1 + 0.2, "kip*(s/in)^Cexp", "kN*(s/mm)^Cexp",
         quendrix::CurveNameWording, ".",
         "Cexp = 0.30000000000000004, kip*(s/in)^Cexp \u2192 kN*(s/mm)^Cexp"},
        {"a translation with a full-width comma and a decimal comma", 0.5, "N*(s/m)^Cexp",
         "KN*(s/cm)^Cexp", "Cexp = %1\uff0c%2 \u2192 %3", ",",
         "Cexp = 0,5\uff0cN*(s/m)^Cexp \u2192 KN*(s/cm)^Cexp"},
        {"places in another order, a unit text with a place in it", 2, "%3", "b", "%3 <- %2 (%1)",
         ".", "b <- %3 (2)"},
        {"a percent sign before anything else", 1e-300, "a", "b", "%1 %% %4 %", ".",
         "1E-300 %% %4 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurveName(c.alpha, c.from, c.to, c.wording, c.separator), c.expected) << c.name;
}

} // namespace
