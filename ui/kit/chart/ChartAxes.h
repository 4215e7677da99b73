// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coordinates the chart hands QCustomPlot on each axis, and the tick
// marks and labels that read the true values.

#include <qcustomplot.h>

#include <QString>

#include <cstdint>

namespace quendrix {

// The coordinates of one axis: the true value times 2^-exponent.
//
// QCustomPlot refuses axis ranges wider than 1e250 or narrower than 1e-280,
// so a curve near 1E303 or 2E-297 cannot be ranged in its true values. Data
// whose largest magnitude lies outside 2^-332 .. 2^332 (about 1e-100 ..
// 1e100) is therefore drawn in coordinates near 1; everything else in the
// true values themselves (exponent 0). Scaling by a power of two is exact:
// a coordinate reads back as the very value it came from.
class AxisScale {
public:
    AxisScale() = default;

    // The scale for data whose largest magnitude is `magnitude` (0, an
    // infinity or NaN give exponent 0).
    static AxisScale forMagnitude(double magnitude);
    static AxisScale withExponent(int exponent);

    int exponent() const { return exponent_; }

    // value * 2^-exponent and coordinate * 2^exponent, each in two exact
    // steps so that no factor overflows (exponents reach -1074 .. 1023).
    double toAxis(double value) const { return value * down_ * downRest_; }
    double toValue(double coordinate) const { return coordinate * up_ * upRest_; }

    friend bool operator==(const AxisScale& a, const AxisScale& b) {
        return a.exponent_ == b.exponent_;
    }

private:
    int exponent_ = 0;
    double down_ = 1;
    double downRest_ = 1;
    double up_ = 1;
    double upRest_ = 1;
};

// The label of the tick mantissa * 10^exponent in the style of the result
// format: plain decimals ("2000", "0.25") or, when scientific, the shortest
// mantissa, "E" and a plain exponent ("1.5E303", "2E-297"); 0 is "0".
QString tickLabel(std::int64_t mantissa, int exponent, bool scientific,
                  const QString& decimalSeparator);

// Ticks at round true values, 1, 2, 2.5 or 5 times a power of ten apart,
// placed in the axis's scaled coordinates, with labels that read the true
// values (tickLabel, with the user's decimal separator): plain decimals
// while the largest label lies between 1e-4 and 1e7, the scientific form
// otherwise. Sub-ticks split each step into round parts.
class TrueValueTicker : public QCPAxisTicker {
public:
    // scale is the axis's; it must outlive the ticker's use.
    explicit TrueValueTicker(const AxisScale* scale);

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks,
                  QVector<QString>* tickLabels) override;

private:
    const AxisScale* scale_;
};

} // namespace quendrix
