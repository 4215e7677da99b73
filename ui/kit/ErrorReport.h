// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one error report of the application: a modal message box with the
// error icon and an OK button, its caption the application's title. What an
// event handler lets escape reaches it through the dispatch layer
// (Dispatch.h).

#include "Failure.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>

class QMessageBox;
class QWidget;

namespace quendrix {

// The application's title as the report's caption shows it: the
// executable's file name without its directory, cut at its first ".", every
// character after the first in lower case ("Quendrix" for Quendrix.exe).
QString applicationTitle();
QString applicationTitleFor(const QString& executablePath);

// The text the report shows for a message: a full stop is appended when the
// message is not empty and its last character has a code above that of "."
// (46); a message ending in ".", ")", a blank or a control character stays
// as it is.
QString reportText(const QString& message);

// What a report tells: the message, the text the report shows for it
// (reportText() of the message) and, when it tells of a failure of the
// engine, that failure, whose arguments the box takes from it (never from
// the text).
struct ReportedError {
    QString message;
    QString text;
    std::optional<EngineFailure> failure;
};

// The report of a thrown object: of a quendrix::Exception, the engine's
// failure in the language of the interface (failureText()) or the message
// of a failure told in words (UTF-8); an empty message for anything else.
ReportedError reportedError(std::exception_ptr error);
// The report of a failure of the engine, and of a message of the window's
// own (already in the user's language).
ReportedError reportedError(const EngineFailure& failure);
ReportedError reportedError(const QString& message);

// The message the report shows for a thrown object (reportedError()).
QString messageOf(std::exception_ptr error);

// Receives the finished report. The real presenter shows the modal message
// box; tests install their own.
using ErrorPresenter = std::function<void(const ReportedError& report)>;

// Installs a presenter and returns the previous one. An empty function
// restores the message box.
ErrorPresenter setErrorPresenter(ErrorPresenter presenter);

// How the box shows a report. An ordinary text stands as it is. Where a text
// the failure quotes (a text argument: what the user typed) has more than
// LongQuotedText characters or holds a line break, the box shows its
// beginning and end with "…" between, control characters as their visible
// pictures, and its character count; details then holds the whole text. A
// text that would be read right to left is marked to be read left to right,
// as the message is.
struct ErrorBoxText {
    QString text;
    QString details; // empty when the text is shown whole
};
inline constexpr int LongQuotedText = 200;
ErrorBoxText errorBoxText(const ReportedError& report);

// Builds the report's message box: the text (as errorBoxText() shows it,
// never wider or taller than the screen can hold), the error icon, one OK
// button, the application's title as caption, modal to parent (may be
// null). The caller owns the box.
QMessageBox* createErrorBox(const ReportedError& report, QWidget* parent);

// The real presenter: createErrorBox() over the active window, shown modally.
void showErrorBox(const ReportedError& report);

// Reports a message of the window's own (reportedError() of it).
void reportError(const QString& message);

// Reports a thrown object (reportedError() of it). Never throws.
void reportException(std::exception_ptr error) noexcept;

} // namespace quendrix
