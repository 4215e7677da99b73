// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Invariant checks for the fuzz targets: a failed check prints itself and
// aborts, which libFuzzer reports as a crash with the input that caused it.

#include "Errors.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "invariant failed: %s (%s:%d)\n", #condition, __FILE__,           \
                         __LINE__);                                                                \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// The engine's outcome against the reference's: the same failure with the
// same message, or the same value bit for bit. Prints both when they differ.
#define FUZZ_CHECK_SAME(engine, reference)                                                         \
    do {                                                                                           \
        const ::quendrix::fuzz::Outcome& engineOutcome_ = (engine);                                \
        const ::quendrix::fuzz::Outcome& referenceOutcome_ = (reference);                          \
        if (!::quendrix::fuzz::same(engineOutcome_, referenceOutcome_)) {                          \
            std::fprintf(stderr, "engine:    %s\nreference: %s\n(%s:%d)\n",                        \
                         ::quendrix::fuzz::describe(engineOutcome_).c_str(),                       \
                         ::quendrix::fuzz::describe(referenceOutcome_).c_str(), __FILE__,          \
                         __LINE__);                                                                \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace quendrix::fuzz {

inline constexpr std::string_view separators[] = {".", ",", "\xD9\xAB"};

// A text input: its first byte picks the decimal separator, the rest is the
// text. False for an empty input.
struct TextInput {
    std::string_view separator;
    std::string_view text;
};
inline bool readTextInput(const std::uint8_t* data, std::size_t size, TextInput& input) {
    if (size == 0)
        return false;
    input.separator = separators[data[0] % std::size(separators)];
    input.text = std::string_view(reinterpret_cast<const char*>(data + 1), size - 1);
    return true;
}

// The entry points of a target that checks texts: its reference checks
// itself once before the first input (referenceCheck()), then every input
// is a TextInput handed to check(text, separator).
#define FUZZ_TEXT_TARGET(referenceCheck, check)                                                    \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {                                           \
        referenceCheck();                                                                          \
        return 0;                                                                                  \
    }                                                                                              \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {            \
        if (::quendrix::fuzz::TextInput input; ::quendrix::fuzz::readTextInput(data, size, input)) \
            check(input.text, input.separator);                                                    \
        return 0;                                                                                  \
    }

inline bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The shortest text that reads back as value, with the given separator.
inline std::string shortestText(double value, std::string_view separator) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, separator);
    return text;
}

// What came of one call: a value, or a failure of one kind with its message.
enum class Failure { None, ConvertError, Overflow, InvalidOp, ZeroDivide, ListError, Other };

struct Outcome {
    Failure failure = Failure::None;
    double value = 0;
    std::string message;
};

inline Outcome valueOutcome(double value) {
    return {Failure::None, value, {}};
}
inline Outcome failureOutcome(Failure failure, std::string message) {
    return {failure, 0, std::move(message)};
}
inline Outcome overflowOutcome() {
    return failureOutcome(Failure::Overflow, "Floating point overflow");
}
inline Outcome invalidOpOutcome() {
    return failureOutcome(Failure::InvalidOp, "Invalid floating point operation");
}
inline Outcome zeroDivideOutcome() {
    return failureOutcome(Failure::ZeroDivide, "Floating point division by zero");
}

inline bool same(const Outcome& a, const Outcome& b) {
    return a.failure == b.failure && a.message == b.message &&
           (a.failure != Failure::None || sameBits(a.value, b.value));
}

inline std::string describe(const Outcome& o) {
    if (o.failure != Failure::None) {
        static constexpr const char* names[] = {"",           "EConvertError", "EOverflow",
                                                "EInvalidOp", "EZeroDivide",   "EListError",
                                                "Exception"};
        std::string text = names[static_cast<int>(o.failure)];
        // Long messages (a quoted text) are cut for the report.
        text += ": " + o.message.substr(0, 200);
        return text;
    }
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, o.value, std::chars_format::hex).ptr;
    return std::string(buffer, end) + " (" + shortestText(o.value, ".") + ")";
}

// Runs f() and records what came of it; the failure is told by its most
// derived class.
template <typename F> Outcome outcomeOf(F&& f) {
    try {
        return valueOutcome(static_cast<double>(f()));
    } catch (const EConvertError& e) {
        return failureOutcome(Failure::ConvertError, e.message());
    } catch (const EOverflow& e) {
        return failureOutcome(Failure::Overflow, e.message());
    } catch (const EInvalidOp& e) {
        return failureOutcome(Failure::InvalidOp, e.message());
    } catch (const EZeroDivide& e) {
        return failureOutcome(Failure::ZeroDivide, e.message());
    } catch (const EListError& e) {
        return failureOutcome(Failure::ListError, e.message());
    } catch (const Exception& e) {
        return failureOutcome(Failure::Other, e.message());
    }
}

} // namespace quendrix::fuzz
