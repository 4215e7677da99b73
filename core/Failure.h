// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's failures as data: a code and its arguments (the text that is
// not a number, the missing field's index, the point limit), never a
// sentence. The English wording of every code stands in one table here; the
// command-line tools print it as it stands, and the window shows its
// translation (EngineText.h in the kit), so nobody ever reads a sentence back.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Markers that lupdate reads as Qt's Q_DECLARE_TR_FUNCTIONS and QT_TR_NOOP
// (its -tr-function-alias option, in ui/CMakeLists.txt and
// scripts/check-translations): the wordings below are the source of their
// translations, with no copy of them anywhere else.
#define QUENDRIX_TRANSLATION_CONTEXT(context)
#define QUENDRIX_WORDING(text) text

namespace quendrix {

namespace failures {
QUENDRIX_TRANSLATION_CONTEXT(quendrix::Engine)

// Every failure of the engine, one line each: its code and its English
// wording, %1 and %2 standing for its first and second argument. An argument
// is shown as it stands in every language: a text the user gave (which the
// wording quotes) or a number. A failure that names something in words has
// a code, and a wording, for each name.
// clang-format off
#define QUENDRIX_FAILURES(FAILURE)                                                                 \
    FAILURE(NotAFloat,       QUENDRIX_WORDING("'%1' is not a valid floating point value"))        \
    FAILURE(NotAnInteger,    QUENDRIX_WORDING("''%1'' is not a valid integer value"))             \
    FAILURE(Overflow,        QUENDRIX_WORDING("Floating point overflow"))                         \
    FAILURE(InvalidOp,       QUENDRIX_WORDING("Invalid floating point operation"))                \
    FAILURE(ZeroDivide,      QUENDRIX_WORDING("Floating point division by zero"))                 \
    FAILURE(ListIndex,       QUENDRIX_WORDING("List index out of bounds (%1)"))                   \
    FAILURE(SweepTooLong,    QUENDRIX_WORDING("The range start:step:end would give more than %1 " \
                                              "points; choose a larger step or a shorter range")) \
    FAILURE(SweepNeverEnds,  QUENDRIX_WORDING("The range start:step:end never reaches its end: "   \
                                              "its step must be greater than 0; a curve has at "  \
                                              "most %1 points"))                                  \
    FAILURE(LengthUnitIndex, QUENDRIX_WORDING("Length unit index out of range (%1)"))             \
    FAILURE(ForceUnitIndex,  QUENDRIX_WORDING("Force unit index out of range (%1)"))
// clang-format on
} // namespace failures

enum class FailureCode : std::uint8_t {
#define QUENDRIX_FAILURE_CODE(code, wording) code,
    QUENDRIX_FAILURES(QUENDRIX_FAILURE_CODE)
#undef QUENDRIX_FAILURE_CODE
};

// A row of the table.
struct FailureWording {
    FailureCode code;
    std::string_view name;    // the code's name ("NotAFloat")
    std::string_view english; // the wording, with %1, %2 for the arguments
};

// The table, in the order of the codes.
inline constexpr FailureWording FailureWordings[] = {
#define QUENDRIX_FAILURE_ROW(code, wording) FailureWording{FailureCode::code, #code, wording},
    QUENDRIX_FAILURES(QUENDRIX_FAILURE_ROW)
#undef QUENDRIX_FAILURE_ROW
};

// The translation context of the wordings (the one the marker above names).
inline constexpr const char* FailureTranslationContext = "quendrix::Engine";

constexpr const FailureWording& failureWording(FailureCode code) {
    return FailureWordings[static_cast<std::size_t>(code)];
}

// An argument of a failure: a text the user gave (UTF-8, exactly as given)
// or a number.
using FailureArgument = std::variant<std::string, std::int64_t>;

// What failed: the code and its arguments, in the order of the wording's
// placeholders.
struct EngineFailure {
    FailureCode code{};
    std::vector<FailureArgument> arguments;
};

// An argument as a wording shows it: a text as it stands, a number in plain
// decimal digits.
std::string argumentText(const FailureArgument& argument);

// wording with each %1 to %9 replaced by that argument, in one pass (an
// argument that holds "%2" stays as it is); a placeholder without an
// argument stays as it stands.
std::string fillWording(std::string_view wording, std::span<const std::string> arguments);

// The failure in English, as the table words it.
std::string englishText(const EngineFailure& failure);

} // namespace quendrix
