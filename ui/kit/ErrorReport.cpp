// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorReport.h"

#include "EngineText.h"
#include "Errors.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QStringView>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace quendrix {

namespace {

ErrorPresenter& presenter() {
    static ErrorPresenter current;
    return current;
}

// Characters shown of a long quoted text, at its beginning and at its end.
constexpr qsizetype ShownEnds = 100;

// Widest run of characters without a blank that the box's text may hold
// before it gets a place to break the line: QMessageBox wraps its text at
// about 500 pixels and breaks lines at blanks only.
constexpr int WidestRun = 480;

constexpr char16_t LeftToRightMark = 0x200e;

// A message with the report's full stop, %1 standing for the message.
QString fullStopWording() {
    return QCoreApplication::translate("quendrix::ErrorReport", "%1.",
                                       "a message with the report's full stop");
}
constexpr char16_t ZeroWidthSpace = 0x200b;
constexpr char16_t Ellipsis = 0x2026;

// The number of characters (code points) of text.
qsizetype characterCount(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!text[i].isLowSurrogate())
            ++count;
    return count;
}

// Index of the first UTF-16 unit after the first count characters of text.
qsizetype afterCharacters(QStringView text, qsizetype count) {
    qsizetype i = 0;
    for (; i < text.size() && count > 0; --count)
        i += text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    return i;
}

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) ||
           c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Line breaks as a return arrow and other control characters as their
// pictures (U+2400 onwards), so that none of them breaks a line or vanishes.
QString withVisibleControls(QStringView text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (isLineBreak(c))
            shown += QChar(0x21b5); // a return arrow
        else if (c.unicode() < 0x20)
            shown += QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7f)
            shown += QChar(0x2421);
        else
            shown += c;
    }
    return shown;
}

// Gives every run of characters without a blank that is wider than
// WidestRun a place to break the line, so the box never grows wider than
// the screen.
QString withLineBreaksInLongRuns(const QString& text, const QFontMetrics& metrics) {
    QString result;
    result.reserve(text.size());
    int runWidth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSpace()) {
            runWidth = 0;
        } else if (!c.isLowSurrogate()) {
            const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            runWidth += metrics.horizontalAdvance(text.mid(i, length));
            if (runWidth > WidestRun) {
                result += ZeroWidthSpace;
                runWidth = metrics.horizontalAdvance(text.mid(i, length));
            }
        }
        result += c;
    }
    return result;
}

QString readLeftToRight(const QString& text) {
    return text.isRightToLeft() ? QChar(LeftToRightMark) + text : text;
}

// A quoted text as the box shows it when it is long or holds a line break:
// its ends (or, when short, all of it) with its control characters as
// pictures; nothing when the box shows it as it stands.
std::optional<QString> shortened(QStringView quoted) {
    const qsizetype count = characterCount(quoted);
    const bool hasLineBreak = std::any_of(quoted.begin(), quoted.end(), isLineBreak);
    if (count <= LongQuotedText && !hasLineBreak)
        return std::nullopt;
    if (count <= LongQuotedText)
        return withVisibleControls(quoted);
    const qsizetype headEnd = afterCharacters(quoted, ShownEnds);
    const qsizetype tailStart = afterCharacters(quoted, count - ShownEnds);
    return withVisibleControls(quoted.first(headEnd)) + Ellipsis +
           withVisibleControls(quoted.sliced(tailStart));
}

} // namespace

ErrorBoxText errorBoxText(const ReportedError& report) {
    if (!report.failure)
        return {readLeftToRight(report.text), {}};
    // The texts the failure quotes ("'text' is not a valid floating point
    // value"), taken from the failure itself.
    const EngineFailure& failure = *report.failure;
    QStringList shown = failureArguments(failure);
    QString notes;
    for (std::size_t i = 0; i < failure.arguments.size(); ++i) {
        if (!std::holds_alternative<std::string>(failure.arguments[i]))
            continue;
        QString& argument = shown[static_cast<qsizetype>(i)];
        const std::optional<QString> cut = shortened(argument);
        if (!cut)
            continue;
        notes += QCoreApplication::translate("quendrix::ErrorReport",
                                             "\n\nThe text between the quotes has %1 characters; "
                                             "the whole message is under Show Details.")
                     .arg(QLocale().toString(characterCount(argument)));
        argument = *cut;
    }
    if (notes.isEmpty())
        return {readLeftToRight(report.text), {}};
    // The full stop as the whole message has it.
    QString text = failureText(failure.code, shown);
    if (report.text != report.message)
        text = fullStopWording().arg(text);
    return {readLeftToRight(text + notes), readLeftToRight(report.text)};
}

QString applicationTitleFor(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString applicationTitle() {
    return applicationTitleFor(QCoreApplication::applicationFilePath());
}

QString reportText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return fullStopWording().arg(message);
    return message;
}

ReportedError reportedError(std::exception_ptr error) {
    if (!error)
        return reportedError(QString());
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        if (const EngineFailure* failure = e.failure())
            return reportedError(*failure);
        return reportedError(QString::fromStdString(e.message()));
    } catch (...) {
        return reportedError(QString());
    }
}

ReportedError reportedError(const EngineFailure& failure) {
    ReportedError report = reportedError(failureText(failure));
    report.failure = failure;
    return report;
}

ReportedError reportedError(const QString& message) {
    return {message, reportText(message), std::nullopt};
}

QString messageOf(std::exception_ptr error) {
    return reportedError(error).message;
}

ErrorPresenter setErrorPresenter(ErrorPresenter next) {
    return std::exchange(presenter(), std::move(next));
}

QMessageBox* createErrorBox(const ReportedError& report, QWidget* parent) {
    const ErrorBoxText shown = errorBoxText(report);
    auto* box = new QMessageBox(QMessageBox::Critical, applicationTitle(), QString(),
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("errorReport"));
    box->setTextFormat(Qt::PlainText);
    box->setText(withLineBreaksInLongRuns(shown.text, box->fontMetrics()));
    if (!shown.details.isEmpty())
        box->setDetailedText(shown.details);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void showErrorBox(const ReportedError& report) {
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox* box = createErrorBox(report, parent);
    box->exec();
    delete box;
}

namespace {

void present(const ReportedError& report) {
    if (const ErrorPresenter& show = presenter())
        show(report);
    else
        showErrorBox(report);
}

} // namespace

void reportError(const QString& message) {
    present(reportedError(message));
}

void reportException(std::exception_ptr error) noexcept {
    try {
        present(reportedError(error));
    } catch (...) {
        // The report itself failed (out of memory, most likely): say so on
        // the console and carry on; nothing may escape into Qt.
        std::fputs("Quendrix: an error could not be reported\n", stderr);
    }
}

} // namespace quendrix
