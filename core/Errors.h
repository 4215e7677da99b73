// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Failure.h"

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quendrix {

// Every failure is one of these. A failure of the engine carries its code
// and arguments (failure()), and message() is its English text as the
// table of Failure.h words it; the main window's error report shows it in
// the user's language (plus the closing full stop). A failure told in words
// (the window's own, already in the user's language, or a library's or the
// system's reason) has no code, and the report shows message() as it stands.
class Exception : public std::exception {
public:
    explicit Exception(EngineFailure failure)
        : failure_(std::move(failure)), message_(englishText(*failure_)) {}
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const noexcept { return message_; }
    // The engine's failure; null for a failure told in words.
    const EngineFailure* failure() const noexcept { return failure_ ? &*failure_ : nullptr; }

private:
    std::optional<EngineFailure> failure_;
    std::string message_;
};

// A text that is not a number (NotAFloat) or not an integer (NotAnInteger)
// of the accepted grammar; the failure quotes the text.
class EConvertError : public Exception {
public:
    EConvertError(FailureCode code, std::string_view text)
        : Exception(EngineFailure{code, {FailureArgument(std::string(text))}}) {}
};

// The three floating-point errors of the arithmetic rule.
class EMathError : public Exception {
protected:
    explicit EMathError(FailureCode code) : Exception(EngineFailure{code, {}}) {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError(FailureCode::Overflow) {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(FailureCode::InvalidOp) {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(FailureCode::ZeroDivide) {}
};

// A field of a list that is not there, by its index.
class EListError : public Exception {
public:
    explicit EListError(std::size_t index)
        : Exception(EngineFailure{FailureCode::ListIndex,
                                  {FailureArgument(static_cast<std::int64_t>(index))}}) {}
};

// A unit index outside its table (a caller error): LengthUnitIndex or
// ForceUnitIndex.
class ERangeError : public Exception {
public:
    ERangeError(FailureCode code, int index)
        : Exception(EngineFailure{code, {FailureArgument(std::int64_t{index})}}) {}
};

// A range whose walk would not end within the point limit: SweepTooLong or
// SweepNeverEnds, naming the limit.
class ESweepLimit : public Exception {
public:
    ESweepLimit(FailureCode code, std::size_t limit)
        : Exception(EngineFailure{code, {FailureArgument(static_cast<std::int64_t>(limit))}}) {}
};

} // namespace quendrix
