// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quendrix-convert: converts damping coefficients between units on the
// command line, with the engine's rules, result format and sweep.

#include "Streams.h"

#include <span>

namespace quendrix::cli {

// Exit statuses.
inline constexpr int exitSuccess = 0;
inline constexpr int exitValueFailed = 1; // a value (or reading/writing) failed
inline constexpr int exitUsage = 2;       // the command line is wrong

// Runs the program with its command line (args[0] is the program's name),
// reading standard input from in only when no VALUE and no --range is
// given, writing results to out and messages to err. Returns the exit status.
int runConvert(std::span<const char* const> args, ByteSource& in, ByteSink& out, ByteSink& err);

} // namespace quendrix::cli
