// SPDX-License-Identifier: GPL-3.0-or-later
// The walk and its guard: the guard passes a range exactly when its walk
// ends within MaxSweepPoints points; a passed walk hands over x = Start,
// then each x plus Step (IEEE addition), while x is below End, never more
// points than the limit, with y equal bit for bit to the MPFR model of the
// conversion (ConversionModel.h) on a sample of the points; a walk that fails
// fails with the error the model or the addition gives at the next x; a
// refused one hands over nothing.
#include "ConversionModel.h"
#include "Errors.h"
#include "FuzzCheck.h"
#include "Sweep.h"
#include "Units.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace quendrix;
using namespace quendrix::fuzz;

namespace {

double takeDouble(const std::uint8_t*& data, std::size_t& size) {
    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    return value;
}

// Points of the walk without any guard, counted up to one past the limit.
std::size_t unguardedCount(const SweepRange& r) {
    std::size_t n = 0;
    for (double x = r.Start; x < r.End && n <= MaxSweepPoints; x += r.Step)
        ++n;
    return n;
}

ConversionModel& model() {
    static ConversionModel m;
    return m;
}

// Which points have their y held against the model: the first ones, then a
// thin sample (the model costs far more than the walk).
bool sampled(std::size_t index) {
    return index < 32 || index % 4099 == 0;
}

// x + step under the arithmetic rule.
Outcome addition(double x, double step) {
    const double sum = x + step;
    if (std::isnan(x) || std::isnan(step) || std::isnan(sum))
        return invalidOpOutcome();
    if (std::isinf(sum) && std::isfinite(x) && std::isfinite(step))
        return overflowOutcome();
    return valueOutcome(sum);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const int units = data[0] % 36;
    const bool fromText = (data[1] & 1) == 0;
    data += 2;
    size -= 2;
    const UnitFactors factors =
        GetUnitFactors(units % 3, units / 3 % 2, units / 6 % 3, units / 18 % 2);
    const double alpha = takeDouble(data, size);

    SweepRange range{};
    if (fromText) {
        try {
            range =
                ParseSweepRange(std::string_view(reinterpret_cast<const char*>(data), size), ".");
        } catch (const Exception&) {
            return 0;
        }
    } else {
        range.Start = takeDouble(data, size);
        range.Step = takeDouble(data, size);
        range.End = takeDouble(data, size);
    }

    bool passed = true;
    try {
        CheckSweepRange(range);
    } catch (const ESweepLimit&) {
        passed = false;
    }
    const std::size_t expected = unguardedCount(range);
    if (std::isnan(range.Step) && range.Start < range.End)
        FUZZ_CHECK(!passed); // refused outright, although its walk would fail at once
    else
        FUZZ_CHECK(passed == (expected <= MaxSweepPoints));

    std::size_t count = 0;
    double previous = 0;
    Outcome failure;
    try {
        SweepPoints(range, alpha, factors, [&](double x, double y) {
            FUZZ_CHECK(count < MaxSweepPoints);
            const double expectedX = count == 0 ? range.Start : previous + range.Step;
            FUZZ_CHECK(sameBits(x, expectedX) && x < range.End);
            if (sampled(count))
                FUZZ_CHECK_SAME(valueOutcome(y), model().convert(alpha, x, factors));
            previous = x;
            ++count;
        });
    } catch (const ESweepLimit&) {
        FUZZ_CHECK(!passed && count == 0);
        return 0;
    } catch (const EMathError&) {
        failure = outcomeOf([&]() -> double { throw; });
    }
    FUZZ_CHECK(passed);
    if (failure.failure == Failure::None) {
        FUZZ_CHECK(count == expected);
        return 0;
    }
    // The walk stopped at the next x: its addition failed, or its conversion.
    FUZZ_CHECK(count <= expected);
    if (count == 0) {
        FUZZ_CHECK_SAME(failure, model().convert(alpha, range.Start, factors));
        return 0;
    }
    const Outcome next = addition(previous, range.Step);
    if (next.failure != Failure::None) {
        FUZZ_CHECK_SAME(failure, next);
        return 0;
    }
    FUZZ_CHECK(next.value < range.End);
    FUZZ_CHECK_SAME(failure, model().convert(alpha, next.value, factors));
    return 0;
}
