// SPDX-License-Identifier: GPL-3.0-or-later
#include "Convert.h"

#include "CheckedMath.h"

#include <cmath>

namespace quendrix {

// Factors that are not from the unit tables. Zeros, infinities and NaNs make
// the product exact (or invalid), so the plain checked sequence is right for
// them; for finite nonzero values the exponents are taken apart so that a
// product beyond the double range is no error when the quotient is inside it.
// The significands are rounded twice here (product, then quotient): only the
// table ratios 1, 1000 and 1/1000 are guaranteed a single rounding.
double PreparedConversion::scaleForceGeneral(double t1, double fi, double fo) {
    if (!std::isfinite(t1) || t1 == 0 || !std::isfinite(fi) || fi == 0)
        return checked::div(checked::mul(t1, fi), fo);
    // The product is finite and nonzero, possibly beyond the double range.
    if (std::isnan(fo))
        checked::raiseInvalidOp();
    if (fo == 0)
        checked::raiseZeroDivide();
    const bool negative = (std::signbit(t1) != std::signbit(fi)) != std::signbit(fo);
    if (std::isinf(fo))
        return negative ? -0.0 : 0.0;
    int ea = 0;
    int eb = 0;
    int ec = 0;
    const double a = std::frexp(t1, &ea);
    const double b = std::frexp(fi, &eb);
    const double c = std::frexp(fo, &ec);
    const double q = std::ldexp(a * b / c, ea + eb - ec);
    if (std::isinf(q))
        checked::raiseOverflow();
    return q;
}

double ConvertCoefficient(double alpha, double c, const UnitFactors& factors) {
    return PreparedConversion(alpha, factors)(c);
}

} // namespace quendrix
