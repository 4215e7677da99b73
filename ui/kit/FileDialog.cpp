// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileDialog.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace quendrix {

namespace {

// For its life, Qt's user settings (where a QFileDialog reads and, when it
// is destroyed, writes its history) live in a private temporary folder,
// removed afterwards with whatever was written into it. Quendrix itself
// never uses QSettings, so nothing else is redirected. (Settings files are
// Qt's user settings on the XDG desktops this build is for; the folder put
// back afterwards is Qt's default there.)
class PrivateQtSettings {
public:
    PrivateQtSettings() {
        // Without a temporary folder, a path below a device that cannot hold
        // one: the settings then cannot be written at all.
        const QString path = folder_.isValid() ? folder_.path() : QStringLiteral("/dev/null/qt");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    }
    ~PrivateQtSettings() {
        // Qt's own default for the user scope.
        const QString standard =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, standard);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, standard);
    }
    PrivateQtSettings(const PrivateQtSettings&) = delete;
    PrivateQtSettings& operator=(const PrivateQtSettings&) = delete;

private:
    QTemporaryDir folder_;
};

SaveFileChooser& installedChooser() {
    static SaveFileChooser chooser;
    return chooser;
}

// The suffix a filter's first pattern names ("csv" for "CSV files (*.csv)").
QString filterSuffix(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

std::optional<SaveFileChoice> runSaveDialog(QWidget* parent, const SaveFileRequest& request) {
    // The folder last saved into during this run; nothing of it is kept.
    static QString lastFolder;
    if (lastFolder.isEmpty() || !QFileInfo(lastFolder).isDir()) {
        lastFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (lastFolder.isEmpty() || !QFileInfo(lastFolder).isDir())
            lastFolder = QDir::homePath();
    }
    FileDialog dialog(QFileDialog::AcceptSave, parent);
    dialog.setWindowTitle(request.caption);
    dialog.setNameFilters(request.nameFilters);
    dialog.setDirectory(lastFolder);
    dialog.selectFile(request.fileName);
    if (!request.nameFilters.isEmpty()) {
        dialog.selectNameFilter(request.nameFilters.front());
        dialog.setDefaultSuffix(filterSuffix(request.nameFilters.front()));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    SaveFileChoice choice{dialog.selectedFiles().front(), dialog.selectedNameFilter()};
    lastFolder = QFileInfo(choice.path).absolutePath();
    return choice;
}

} // namespace

QStringList qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        filters.append(parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters;
}

FileDialog::FileDialog(QFileDialog::AcceptMode mode, QObject* parent)
    : QObject(parent), mode_(mode) {}

FileDialog::~FileDialog() = default;

bool FileDialog::isVisible() const {
    return open_ && open_->isVisible();
}

int FileDialog::exec() {
    // Made before the dialog and gone after it: the dialog reads and writes
    // its settings in the private folder only.
    const PrivateQtSettings settings;
    auto dialog = std::make_unique<QFileDialog>(qobject_cast<QWidget*>(parent()));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode_);
    if (!title_.isEmpty())
        dialog->setWindowTitle(title_);
    dialog->setNameFilters(nameFilters_);
    if (!selectedFilter_.isEmpty())
        dialog->selectNameFilter(selectedFilter_);
    dialog->setDefaultSuffix(defaultSuffix_);
    dialog->setDirectory(directory_);
    if (!fileName_.isEmpty())
        dialog->selectFile(fileName_);
    open_ = dialog.get();
    const int result = dialog->exec();
    selected_ = result == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
    if (result == QDialog::Accepted)
        selectedFilter_ = dialog->selectedNameFilter();
    return result;
}

SaveFileChooser setSaveFileChooser(SaveFileChooser chooser) {
    return std::exchange(installedChooser(), std::move(chooser));
}

std::optional<SaveFileChoice> chooseSaveFile(QWidget* parent, const SaveFileRequest& request) {
    if (const SaveFileChooser& chooser = installedChooser())
        return chooser(parent, request);
    return runSaveDialog(parent, request);
}

} // namespace quendrix
