// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dispatch layer between Qt and every event handler.
//
// Handlers throw. Qt must never see an exception unwind through its own
// frames, so every handler is connected through connectHandler() (or run
// through dispatch()), which catches whatever escapes and hands it to the
// error report: a quendrix::Exception with its message, anything else with an
// empty one.

#include "ErrorReport.h"

#include <QMetaObject>
#include <QObject>

#include <utility>

namespace quendrix {

// Runs a handler; whatever it throws is reported and goes no further.
template <typename Handler> void dispatch(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        reportException(std::current_exception());
    }
}

// Connects sender's signal to a handler of form, through dispatch().
// The handler takes the sender first, then whatever of the signal's
// arguments it names (for instance the modifiers and position of a mouse
// move); signal arguments beyond those are dropped.
template <typename Sender, typename Signal, typename Form, typename... Args>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, Form* form,
                                       void (Form::*handler)(QObject*, Args...)) {
    return QObject::connect(sender, signal, form, [sender, form, handler](Args... args) {
        dispatch([&] { (form->*handler)(sender, args...); });
    });
}

} // namespace quendrix
