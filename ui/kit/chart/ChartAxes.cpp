// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartAxes.h"

#include "DoubleDouble.h"
#include "EngineText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace quendrix {

namespace {

// Magnitudes QCustomPlot ranges well in their true values.
constexpr int PlainExponentLimit = 332; // 2^332 is about 1e100

// Tick steps are Mantissa * 10^q; 2.5 is written 25 * 10^(q-1).
struct StepChoice {
    double value;        // the mantissa as a number, for choosing
    std::int64_t digits; // the mantissa as an integer
    int exponentShift;   // added to the power of ten
    int subTicks;        // sub-ticks between two ticks
};
constexpr std::array<StepChoice, 5> StepChoices{{
    {1, 1, 0, 4},
    {2, 2, 0, 3},
    {2.5, 25, -1, 4},
    {5, 5, 0, 4},
    {10, 1, 1, 4},
}};

// Labels up to 1e7 and down to 1e-4 are plain decimals.
constexpr int LargestPlainExponent = 6;
constexpr int SmallestPlainExponent = -4;
// Ticks beyond this many are not drawn (a range the doubles cannot split).
constexpr double MaxTicks = 1000;
// How far, in steps, a tick may lie outside the range and still count as on
// its end: far above the rounding of a step, far below a pixel.
constexpr double EndTolerance = 1e-9;
// Steps are 10^-330 to 10^310 (denormals to the whole double range), so their
// powers of five stay well inside the doubles.
constexpr int MaxPowerOfFive = 400;

// digits * 5^power rounded once: not std::pow, whose last bit differs
// between the math libraries (and moves the ticks off their labels).
double timesPowerOfFive(std::int64_t digits, int power) {
    if (std::abs(power) > MaxPowerOfFive)
        return 0;
    dd::Number result{1, 0};
    dd::Number base{5, 0};
    for (unsigned n = static_cast<unsigned>(std::abs(power)); n != 0; n >>= 1) {
        if ((n & 1) != 0)
            result = dd::mul(result, base);
        if (n > 1)
            base = dd::mul(base, base);
    }
    if (power < 0)
        result = dd::div({1, 0}, result);
    return dd::mul(result, static_cast<double>(digits)).hi;
}

int decimalDigits(std::uint64_t n) {
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

AxisScale AxisScale::withExponent(int exponent) {
    AxisScale scale;
    scale.exponent_ = exponent;
    const int half = exponent / 2;
    scale.down_ = std::ldexp(1.0, -half);
    scale.downRest_ = std::ldexp(1.0, -(exponent - half));
    scale.up_ = std::ldexp(1.0, half);
    scale.upRest_ = std::ldexp(1.0, exponent - half);
    return scale;
}

AxisScale AxisScale::forMagnitude(double magnitude) {
    if (!(magnitude > 0) || !std::isfinite(magnitude))
        return {};
    const int exponent = std::ilogb(magnitude);
    if (exponent >= -PlainExponentLimit && exponent <= PlainExponentLimit)
        return {};
    return withExponent(exponent);
}

QString tickLabel(std::int64_t mantissa, int exponent, bool scientific,
                  const QString& decimalSeparator) {
    if (mantissa == 0)
        return QStringLiteral("0");
    const bool negative = mantissa < 0;
    // The magnitude as an unsigned number, also for the most negative one.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(mantissa) : static_cast<std::uint64_t>(mantissa);
    while (magnitude % 10 == 0) {
        magnitude /= 10;
        ++exponent;
    }
    const QString digits = QString::number(magnitude);
    const auto count = static_cast<int>(digits.size());
    QString text = negative ? QStringLiteral("-") : QString();
    if (scientific) {
        text += digits.front();
        if (count > 1)
            text += decimalSeparator + digits.mid(1);
        text += u'E' + QString::number(exponent + count - 1);
    } else if (exponent >= 0) {
        text += digits + QString(exponent, u'0');
    } else {
        const int point = count + exponent; // digits before the separator
        if (point > 0)
            text += digits.left(point) + decimalSeparator + digits.mid(point);
        else
            text += u'0' + decimalSeparator + QString(-point, u'0') + digits;
    }
    return text;
}

TrueValueTicker::TrueValueTicker(const AxisScale* scale) : scale_(scale) {}

void TrueValueTicker::generate(const QCPRange& range, const QLocale&, QChar, int,
                               QVector<double>& ticks, QVector<double>* subTicks,
                               QVector<QString>* tickLabels) {
    ticks.clear();
    if (subTicks)
        subTicks->clear();
    if (tickLabels)
        tickLabels->clear();
    const double lower = range.lower;
    const double upper = range.upper;
    if (!(upper > lower) || !std::isfinite(upper - lower))
        return;

    // The step in true values: about a tickCount()-th of the range, rounded
    // to 1, 2, 2.5 or 5 times a power of ten. Worked out in logarithms, so
    // that a true range beyond the doubles (-1.7E308 .. 1.7E308) is no
    // problem.
    const int binary = scale_->exponent();
    const double rawStep =
        std::log10(upper - lower) + binary * std::log10(2.0) - std::log10(tickCount() + 1e-10);
    const double power = std::floor(rawStep);
    const double mantissa = std::pow(10.0, rawStep - power);
    const StepChoice* choice = &StepChoices.front();
    for (const StepChoice& c : StepChoices)
        if (std::abs(std::log(c.value / mantissa)) < std::abs(std::log(choice->value / mantissa)))
            choice = &c;
    const int decimal = static_cast<int>(power) + choice->exponentShift;
    // The step in axis coordinates: digits * 10^decimal * 2^-binary, with
    // 10^decimal = 5^decimal * 2^decimal so that no factor leaves the doubles.
    const double step = std::ldexp(timesPowerOfFive(choice->digits, decimal), decimal - binary);
    if (!(step > 0) || !std::isfinite(step))
        return;
    // A tick that falls on an end of the range, as the range's round ends
    // do, is kept however the step's last bit was rounded (the math
    // libraries' powers differ in it); it sits on that end.
    const double first = std::ceil(lower / step - EndTolerance);
    const double last = std::floor(upper / step + EndTolerance);
    constexpr double exactIntegers = 0x1p53;
    if (!(last - first < MaxTicks) || std::abs(first) > exactIntegers ||
        std::abs(last) > exactIntegers)
        return;

    int largest = std::numeric_limits<int>::min();
    for (double n = first; n <= last; ++n) {
        ticks.append(std::clamp(n * step, lower, upper));
        const auto k = static_cast<std::int64_t>(n) * choice->digits;
        if (k != 0)
            largest = std::max(
                largest, decimal + decimalDigits(static_cast<std::uint64_t>(k < 0 ? -k : k)) - 1);
    }
    if (tickLabels) {
        const bool scientific = largest != std::numeric_limits<int>::min() &&
                                (largest > LargestPlainExponent || largest < SmallestPlainExponent);
        const QString separator = QString::fromUtf8(decimalSeparator());
        for (double n = first; n <= last; ++n)
            tickLabels->append(tickLabel(static_cast<std::int64_t>(n) * choice->digits, decimal,
                                         scientific, separator));
    }
    if (subTicks) {
        const int parts = choice->subTicks + 1;
        for (double n = first - 1; n <= last; ++n)
            for (int j = 1; j < parts; ++j) {
                const double at = (n + static_cast<double>(j) / parts) * step;
                if (at >= lower && at <= upper)
                    subTicks->append(at);
            }
    }
}

} // namespace quendrix
