// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An open or save file dialog that holds its settings and builds the real
// dialog only while it is open.
//
// A QFileDialog that merely exists reads the user's Qt settings file when it
// is made, writes it (directory history included) when it is destroyed, and
// starts a file-information thread and a directory watcher. Quendrix keeps
// no settings and runs on one thread, so the window's file dialogs are these.
// While a dialog is open, Qt's user settings point at a private temporary
// folder that is removed with the dialog, so opening one leaves no settings
// file behind either; the dialog is Qt's own (never the desktop's native
// one, which records recently used files).

#include <QDir>
#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace quendrix {

// A "Description|pattern;pattern|..." filter as the name filters of a file
// dialog ("Description (pattern pattern)").
QStringList qtNameFilters(const QString& filter);

class FileDialog : public QObject {
    Q_OBJECT
public:
    // parent, when a widget, owns the opened dialog too.
    explicit FileDialog(QFileDialog::AcceptMode mode, QObject* parent = nullptr);
    ~FileDialog() override;

    QFileDialog::AcceptMode acceptMode() const { return mode_; }

    // Filters in QFileDialog's syntax ("Description (pattern pattern)").
    QStringList nameFilters() const { return nameFilters_; }
    void setNameFilters(const QStringList& filters) { nameFilters_ = filters; }

    // The directory the dialog opens in.
    QDir directory() const { return QDir(directory_); }
    void setDirectory(const QString& directory) { directory_ = directory; }

    // The caption; empty for Qt's own.
    void setWindowTitle(const QString& title) { title_ = title; }
    // The file name the dialog proposes, in its directory.
    void selectFile(const QString& name) { fileName_ = name; }
    // The filter selected when the dialog opens (one of nameFilters()).
    void selectNameFilter(const QString& filter) { selectedFilter_ = filter; }
    // Appended to a typed file name without a suffix (save dialogs).
    void setDefaultSuffix(const QString& suffix) { defaultSuffix_ = suffix; }

    // Whether the dialog is open right now.
    bool isVisible() const;

    // Opens the dialog modally over the parent widget. Returns
    // QDialog::Accepted or QDialog::Rejected; the chosen files are then in
    // selectedFiles().
    int exec();
    QStringList selectedFiles() const { return selected_; }
    // The filter selected when the dialog was accepted.
    QString selectedNameFilter() const { return selectedFilter_; }

private:
    QFileDialog::AcceptMode mode_;
    QStringList nameFilters_;
    QString directory_;
    QString title_;
    QString fileName_;
    QString selectedFilter_;
    QString defaultSuffix_;
    QStringList selected_;
    QPointer<QFileDialog> open_;
};

// A question for a file to save into: the dialog's caption, its filters
// (QFileDialog syntax, the first selected) and the file name it proposes.
struct SaveFileRequest {
    QString caption;
    QStringList nameFilters;
    QString fileName;
};

// The user's answer: the file and the filter selected with it.
struct SaveFileChoice {
    QString path;
    QString nameFilter;
};

// Asks for a file to save into; nothing when the user cancels. The real one
// opens a FileDialog in the folder last saved into during this run (the
// user's documents folder at first); tests install their own.
using SaveFileChooser =
    std::function<std::optional<SaveFileChoice>(QWidget* parent, const SaveFileRequest& request)>;

// Installs a chooser and returns the previous one; an empty function
// restores the dialog.
SaveFileChooser setSaveFileChooser(SaveFileChooser chooser);

// Asks through the installed chooser.
std::optional<SaveFileChoice> chooseSaveFile(QWidget* parent, const SaveFileRequest& request);

} // namespace quendrix
