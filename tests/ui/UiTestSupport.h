// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the widget tests, linked into every widget test binary with
// UiTestMain.cpp.
//
// A modal widget that nobody closes would block a test for ever; the
// watchdog of UiTestMain.cpp fails the running test and closes such a widget
// once it has stayed open for modalGraceMs(). A test that opens a modal
// dialog on purpose closes it from the event loop well before that, for
// instance with handleNextModal().

#include "ErrorReport.h"
#include "Startup.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;
class TForm1;

namespace quendrix::test {

// How long a modal widget may stay open before the watchdog steps in
// (QUENDRIX_TEST_MODAL_GRACE_MS, 1500 ms by default).
int modalGraceMs();

// Starts the watchdog; UiTestMain.cpp calls it once the QApplication exists.
void startModalWatchdog();

// Error reports of the application, captured instead of shown, for the life
// of the object (the previous presenter is restored afterwards).
class ErrorCapture {
public:
    ErrorCapture();
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    // Every report text so far (full stop already applied), oldest first.
    const QStringList& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    QStringList messages_;
    ErrorPresenter previous_;
};

// Waits in the event loop (the one of a modal exec() included) for the next
// modal widget, at most timeoutMs, then calls inspect with it and closes it
// (reject() for a dialog, close() otherwise) unless inspect closed it itself.
// Returns at once; call it just before the code that opens the widget.
void handleNextModal(std::function<void(QWidget*)> inspect, int timeoutMs = 5000);

// A one-line description of a widget for failure messages: class, object
// name, window title and, for a message box, its text.
QString describeWidget(const QWidget* widget);

// Replaces a field's text the way a user does: select all, type.
void typeInto(QLineEdit* edit, const QString& text);

// Picks an entry of a drop-down list the way a user does, with the keyboard
// (Home, then Down), so the list's change event runs.
void pick(QComboBox* list, int index);

// Fixture's tests under regional settings with a decimal comma: the ctest
// entries ...CommaLocale run them in a process of their own with German
// settings (and QUENDRIX_REQUIRE_COMMA_LOCALE, which makes settings without
// a comma a failure); in any other process they are skipped.
template <typename Fixture> class InCommaLocale : public Fixture {
protected:
    void SetUp() override {
        if (QLocale::system().decimalPoint() != u',') {
            if (qEnvironmentVariableIsSet("QUENDRIX_REQUIRE_COMMA_LOCALE"))
                FAIL() << "QLocale::system() has no decimal comma";
            GTEST_SKIP() << "the regional settings have no decimal comma";
        }
        Fixture::SetUp();
    }
};

// The application's forms as start-up builds them (Startup.h), the main
// window shown, and every error report captured. Fixtures of the main
// window's tests derive from it.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the main window the active window, for tests of the keyboard
    // focus.
    void activate();

    ErrorCapture errors;
    TForm1* form = nullptr;

private:
    std::optional<ApplicationForms> forms_;
};

} // namespace quendrix::test
