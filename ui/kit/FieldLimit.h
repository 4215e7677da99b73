// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The length a text field holds.
//
// Qt lays a field's whole text out as one line: a field of megabytes keeps
// the window busy for minutes at every key. A field therefore holds at most
// MaxFieldLength characters, far above any number text; text that goes
// beyond (a paste, a drop, typing at the limit) is cut there, and the cut is
// told through the error report, never made silently.

class QLineEdit;

namespace quendrix {

// Qt's own default limit: a line of this length lays out in milliseconds.
inline constexpr int MaxFieldLength = 32767;

// The message that tells of a cut.
const char* fieldCutMessage();

// Gives field the limit and tells of every cut once the edit is done.
void limitFieldLength(QLineEdit* field);

} // namespace quendrix
