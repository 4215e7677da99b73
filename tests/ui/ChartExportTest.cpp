// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the chart's data and picture out: the context menu, the clipboard,
// CSV, PNG and PDF files written atomically, failures reported with the
// path and the reason, and a save dialog that leaves no file behind.
#include "ChartExport.h"
#include "ChartView.h"
#include "FileDialog.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#ifndef _WIN32
#include "FileSizeCap.h"

#include <unistd.h>
#endif

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

// These PrintTo overloads sit in Qt's namespace so googletest finds them through
// argument-dependent lookup, and a failed comparison shows a QString or QByteArray as quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using quendrix::ChartPoint;
using quendrix::ChartView;
using quendrix::CurveModel;
using quendrix::SaveFileChoice;
using quendrix::SaveFileRequest;

// An infinite value in the sample shows how the exports write it: as "INF" in each file.
constexpr double Inf = std::numeric_limits<double>::infinity();

// The expected texts use '.' as the decimal separator, so tests that compare number text exactly
// skip under a locale with another separator.
bool decimalPoint() {
    return QLocale::system().decimalPoint() == u'.';
}

// The save dialog replaced by a chooser that answers with a given file (or
// cancels), and remembers what it was asked.
class ChooserStub {
public:
    // Installs the lambda as the save chooser and keeps what setSaveFileChooser returns, so that
    // the destructor can put it back. The lambda captures this, which is why copying is deleted: a
    // copy would restore the chooser twice.
    ChooserStub()
        : previous_(quendrix::setSaveFileChooser(
              [this](QWidget*, const SaveFileRequest& request) -> std::optional<SaveFileChoice> {
                  // Each request is recorded before the answer, so tests can check the caption,
                  // filters and suggested name that the code asked with.
                  requests.push_back(request);
                  // An empty answer is how a cancelled dialog is simulated.
                  return answer;
              })) {}
    ~ChooserStub() { quendrix::setSaveFileChooser(std::move(previous_)); }
    ChooserStub(const ChooserStub&) = delete;
    ChooserStub& operator=(const ChooserStub&) = delete;

    // Tests set this before triggering an item. The same answer is returned for every request
    // until it changes.
    std::optional<SaveFileChoice> answer;
    std::vector<SaveFileRequest> requests;

private:
    quendrix::SaveFileChooser previous_;
};

// The members are built in declaration order: errors, chooser and the folder all exist before the
// chart and outlive it. So the chooser is in place before any menu item can run.
class ChartExport : public ::testing::Test {
protected:
    ChartExport() {
        // The fixed size matters because the PNG test compares the image's size with chart.size().
        chart.resize(759, 514);
        chart.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
        // Every test starts from an empty model. In that state the three export items are
        // disabled.
        load({});
    }

    // A model of the unit titles with these points.
    void load(const std::vector<ChartPoint>& points, const QString& xTitle = "KN*(s/m)^Cexp") {
        // Points go into series[0], so the blank model must already have a first series.
        CurveModel model = ChartView::blankModel();
        model.x = {xTitle, xTitle};
        model.y = {"KN*(s/mm)^Cexp", "KN*(s/mm)^Cexp"};
        for (const ChartPoint& p : points)
            model.series[0].add(p.x, p.y);
        chart.setModel(std::move(model));
        // Lets the chart handle its redraw before a test reads, grabs or exports it.
        QCoreApplication::processEvents();
    }

    // The three values cover three formats: 126.19146889603864 needs all 17 significant digits to
    // round-trip, 2500 maps to INF, and -1e-4 is expected back as "-1E-4".
    void loadSample() { load({{2000, 126.19146889603864}, {2500, Inf}, {3000, -1e-4}}); }

    // Items are looked up by object name, not by their visible text. A missing one records a
    // failure that names it.
    QAction* menuAction(QMenu* menu, const char* name) {
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // Runs one item of the context menu, as a click on it does.
    void trigger(const char* name) {
        // A fresh menu is built for each call and deleted when the call returns, so enabled states
        // reflect the current model.
        std::unique_ptr<QMenu> menu(chart.createContextMenu(&chart));
        // QAction::trigger runs the connected handler synchronously, just as a click on the item
        // would.
        menuAction(menu.get(), name)->trigger();
    }

    // A missing or unreadable file reads as empty bytes. Callers therefore cannot tell "not
    // written" from "written empty".
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Collects the messages the code reports, so tests can assert that there are none, or exactly
    // one.
    quendrix::test::ErrorCapture errors;
    ChooserStub chooser;
    QTemporaryDir folder;
    ChartView chart;
};

TEST_F(ChartExport, MenuItemsInOrderTheFirstThreeDisabledWhileEmpty) {
    const QStringList texts = {"Copy data", QString::fromUtf8("Save data…"),
                               QString::fromUtf8("Save image…"), "Reset view"};
    const auto look = [&](bool withData) {
        std::unique_ptr<QMenu> menu(chart.createContextMenu(&chart));
        QStringList seen;
        for (const QAction* a : menu->actions()) {
            seen << a->text();
            // With no data, only "Reset view" stays enabled.
            EXPECT_EQ(a->isEnabled(), withData || a->text() == "Reset view")
                << a->text().toStdString();
        }
        EXPECT_EQ(seen, texts);
    };
    look(false);
    loadSample();
    look(true);
    // Emptying the model again disables the items once more, so their state follows the current
    // model rather than the first load.
    load({});
    look(false);

    // The right button opens it at the pointer.
    loadSample();
    // The event is placed at the centre of the plot area, in widget coordinates, with its global
    // position mapped from it.
    const QPoint at = chart.axisRect()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart.mapToGlobal(at));
    QCoreApplication::sendEvent(&chart, &event);
    // The menu opened by the event is expected to become the active popup. The test closes it so
    // that later tests start without a popup.
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), "chartMenu");
    EXPECT_EQ(popup->actions().size(), 4);
    popup->close();
}

TEST_F(ChartExport, CopyDataPutsTheSeriesOnTheClipboardInFullPrecision) {
    if (!decimalPoint())
        GTEST_SKIP() << "these texts are those of a decimal point";
    loadSample();
    // Clearing first ensures that stale clipboard text cannot satisfy the check.
    QGuiApplication::clipboard()->clear();
    trigger("copyData");
    // The clipboard form is tab-separated with LF line ends, with the two titles as a header line.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "KN*(s/m)^Cexp\tKN*(s/mm)^Cexp\n"
                                                    "2000\t126.19146889603864\n"
                                                    "2500\tINF\n"
                                                    "3000\t-1E-4\n");
    EXPECT_TRUE(errors.messages().isEmpty());
}

TEST_F(ChartExport, SaveDataWritesCsvToTheChosenFileOnly) {
    if (!decimalPoint())
        GTEST_SKIP() << "these bytes are those of a decimal point";
    loadSample();
    const QString path = folder.filePath("points.csv");
    chooser.answer = SaveFileChoice{path, "CSV files (*.csv)"};
    trigger("saveData");
    EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join('\n').toStdString();
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].caption, "Save data");
    EXPECT_EQ(chooser.requests[0].nameFilters.value(0), "CSV files (*.csv)");
    // The dialog suggests "curve.csv", but the file goes to whatever path the chooser answers,
    // here "points.csv".
    EXPECT_EQ(chooser.requests[0].fileName, "curve.csv");
    // The file form is comma-separated with CRLF line ends.
    EXPECT_EQ(read(path), "KN*(s/m)^Cexp,KN*(s/mm)^Cexp\r\n"
                          "2000,126.19146889603864\r\n"
                          "2500,INF\r\n"
                          "3000,-1E-4\r\n");
    // The folder must hold only the chosen file, with no leftover partial or temporary file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"points.csv"});

    // A title holding the field separator is quoted.
    load(chart.series().points(), "a,\"b\"");
    // writeData writes straight to a path without the dialog, replacing the file from the first
    // export.
    chart.writeData(path);
    EXPECT_TRUE(read(path).startsWith("\"a,\"\"b\"\"\",KN*(s/mm)^Cexp\r\n2000,"));

    // Cancelled: nothing written.
    chooser.answer.reset();
    // Removing the file means an empty folder afterwards proves that the cancelled save wrote
    // nothing.
    QFile::remove(path);
    trigger("saveData");
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ChartExport, SaveImageWritesPngOrPdfByExtensionAndFilter) {
    load({{2000, 126.2}, {2500, 150.1}, {19500, 1230.4}});
    const QString png = "PNG image (*.png)";
    const QString pdf = "PDF document (*.pdf)";
    // Each case has the name the user typed, the filter chosen, the file expected, and whether PDF
    // is expected. An extension is kept whatever its letter case. Only a name without .png or .pdf
    // gets the filter's extension appended; "notes.txt" becomes "notes.txt.pdf".
    const struct {
        const char* chosen;
        QString filter;
        const char* written;
        bool isPdf;
    } cases[] = {
        {"chart.png", png, "chart.png", false},
        {"chart.pdf", png, "chart.pdf", true}, // the extension decides
        {"LOUD.PNG", pdf, "LOUD.PNG", false},
        {"picture", pdf, "picture.pdf", true}, // no extension: the filter's
        {"picture", png, "picture.png", false},
        {"notes.txt", pdf, "notes.txt.pdf", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        chooser.answer = SaveFileChoice{folder.filePath(c.chosen), c.filter};
        trigger("saveImage");
        EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join('\n').toStdString();
        const QByteArray bytes = read(folder.filePath(c.written));
        ASSERT_FALSE(bytes.isEmpty());
        if (c.isPdf) {
            EXPECT_TRUE(bytes.startsWith("%PDF-"));
            EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
        } else {
            QImage image;
            ASSERT_TRUE(image.loadFromData(bytes, "PNG"));
            EXPECT_EQ(image.size(), chart.size());
            // The curve is in the picture.
            int red = 0;
            // Only exactly pure red pixels are counted. More than 100 of them means the curve was
            // drawn into the picture.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    red += image.pixel(x, y) == qRgb(255, 0, 0);
            EXPECT_GT(red, 100);
        }
    }
    // The first request comes from the first case. It offers PNG before PDF and suggests
    // "curve.png".
    EXPECT_EQ(chooser.requests.front().caption, "Save image");
    EXPECT_EQ(chooser.requests.front().nameFilters, (QStringList{png, pdf}));
    EXPECT_EQ(chooser.requests.front().fileName, "curve.png");
}

// Writers that fail part-way or stop, and targets that refuse to be
// replaced: the old file byte for byte, nothing else in the folder, and the
// report in the words Qt gives a file's failures.
TEST_F(ChartExport, AFailingOrStoppedWriterKeepsTheOldFile) {
    const QByteArray old = "the old file\n";
    // Writers that output this 300000-byte block before failing leave partial data behind, which
    // must not remain in the folder.
    const QByteArray block(300'000, 'x');
    const auto put = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const QString kept = folder.filePath("kept.csv");
    const QString readOnly = folder.filePath("read-only.csv");
    const QString aFolder = folder.filePath("a folder");
    put(kept, old);
    put(readOnly, old);
    // Read permission only, for owner, group and others, so replacing this file must fail.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // A directory sitting where the target file should be.
    QDir(folder.path()).mkdir("a folder");
    // Stop is an exception type of this test's own. It checks that writeFileAtomically lets other
    // exceptions pass, still without leaving files behind.
    struct Stop {};
    struct Row {
        const char* name;
        QString path;
        std::function<bool(QIODevice&)> write;
        QString reason; // empty: no report, Stop goes through
    };
    std::vector<Row> rows{
        {"fails at once", kept, [](QIODevice&) { return false; }, "Unknown error"},
        {"fails part-way", kept,
         [&block](QIODevice& device) {
             device.write(block);
             return false;
         },
         "Unknown error"},
        {"stops part-way", kept,
         [&block](QIODevice& device) -> bool {
             device.write(block);
             throw Stop();
         },
         QString()},
        {"a folder in the file's place", aFolder, [](QIODevice&) { return true; },
         "Filename refers to a directory"},
    };
#ifndef _WIN32
    // The effective user id 0 bypasses file permissions, so this row is only added for other
    // users.
    if (::geteuid() != 0) // root may write any file
#endif
        rows.push_back({"a file that is not writable", readOnly,
                        [](QIODevice& device) { return device.write("new") == 3; },
                        "Existing file " + readOnly + " is not writable"});
    // The snapshot includes hidden entries, so a hidden temporary file left behind would change
    // it.
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            // Every row is expected to throw. Reaching the next line means the write succeeded.
            quendrix::writeFileAtomically(row.path, row.write);
            ADD_FAILURE() << "written";
        } catch (const quendrix::EWriteError& e) {
            // The thrown message is "Could not write <native path>: <reason>" with no final
            // period. The reports checked in later tests do end with one.
            EXPECT_EQ(QString::fromStdString(e.message()),
                      "Could not write " + QDir::toNativeSeparators(row.path) + ": " + row.reason);
        } catch (const Stop&) {
            EXPECT_TRUE(row.reason.isEmpty());
        }
        // Checked after every row, so one row's leftovers cannot hide behind the next.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        EXPECT_EQ(read(kept), old);
        EXPECT_EQ(read(readOnly), old);
    }
    // Gives the owner write permission on the file back.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner);
}

#ifndef _WIN32
// The failures as Linux reports them (its reasons, a file size limit for a
// full disk, folder permissions).
using quendrix::test::FileSizeCap;

TEST_F(ChartExport, AFailedWriteIsReportedWithPathAndReasonAndLeavesNoFile) {
    std::vector<ChartPoint> points;
    // 5000 rows make the CSV far larger than the 4096-byte cap used below, so the write fails
    // part-way.
    for (int i = 0; i < 5000; ++i)
        points.push_back({2000.0 + i, 126.19146889603864 + i});
    load(points);
    QFile existing(folder.filePath("kept.csv"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("the old file\n");
    existing.close();
    QFile plain(folder.filePath("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString readOnly = folder.filePath("read-only");
    QDir(folder.path()).mkdir("read-only");
    // The owner can enter and list the folder but cannot create files in it.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);

    const struct {
        const char* name;
        QString path;
        QString reason;
        bool full = false; // on a full disk
        bool needsPermissions = false;
    } cases[] = {
        {"a folder that is gone", folder.filePath("gone/curve.csv"), "No such file or directory"},
        {"a file where a folder should be", folder.filePath("plain.txt/curve.csv"),
         "Not a directory"},
        {"a full disk", folder.filePath("curve.csv"), "File too large", true},
        {"a full disk, over an existing file", folder.filePath("kept.csv"), "File too large", true},
        {"a folder without write permission", readOnly + "/curve.csv", "Permission denied", false,
         true},
    };
    // Recursive, sorted full paths, so entries inside subfolders such as "read-only" are compared
    // too.
    const auto listing = [&] {
        QStringList all;
        QDirIterator it(folder.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all << it.next();
        all.sort();
        return all;
    };
    const QStringList before = listing();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsPermissions && ::geteuid() == 0)
            continue; // root writes into any folder
        // Cleared per case, so each case's check sees only its own report.
        errors.clear();
        chooser.answer = SaveFileChoice{c.path, "CSV files (*.csv)"};
        {
            // The cap lives only in this block. It is gone before the listing and the reads below.
            std::optional<FileSizeCap> cap;
            if (c.full)
                cap.emplace(4096);
            trigger("saveData");
        }
        // Exactly one report, naming the path as chosen, then the system's reason and a period.
        EXPECT_EQ(errors.messages(),
                  QStringList{"Could not write " + c.path + ": " + c.reason + "."});
        EXPECT_EQ(listing(), before);
        // Holds in every case, including the full disk over kept.csv itself.
        EXPECT_EQ(read(folder.filePath("kept.csv")), "the old file\n");
    }
    // Gives the owner write permission on the folder back.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Every kind of file the chart writes, over an old one on a full disk: the
// report, the old file byte for byte, nothing else in the folder.
TEST_F(ChartExport, AFullDiskKeepsTheOldFileOfEveryKind) {
    std::vector<ChartPoint> points;
    for (int i = 0; i < 5000; ++i)
        points.push_back({2000.0 + i, 126.19146889603864 + i});
    load(points);
    const QByteArray old = "the old file\n";
    // Each kind of export is written over an existing file under the same 4096-byte cap. It fails
    // with the same report and leaves the old bytes unchanged.
    const struct {
        const char* name;
        const char* item;
        const char* filter;
    } kinds[] = {
        {"curve.csv", "saveData", "CSV files (*.csv)"},
        {"curve.png", "saveImage", "PNG image (*.png)"},
        {"curve.pdf", "saveImage", "PDF document (*.pdf)"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QString path = folder.filePath(kind.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
        errors.clear();
        chooser.answer = SaveFileChoice{path, kind.filter};
        {
            // The cap is held only while the item runs.
            const FileSizeCap cap(4096);
            trigger(kind.item);
        }
        EXPECT_EQ(errors.messages(), QStringList{"Could not write " + path + ": File too large."});
        EXPECT_EQ(read(path), old);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }
}
#endif

#ifndef _WIN32
// Qt's settings and the XDG folders of a Linux desktop; on Windows the
// shell keeps its own record of the folders a file dialog shows.

// The files below the folders, with their sizes and times.
std::map<QString, QString> filesBelow(const QStringList& folders) {
    // Maps each absolute path to "size time", with milliseconds. Equal maps mean no file below the
    // folders was added, removed, resized or touched.
    std::map<QString, QString> files;
    for (const QString& folder : folders) {
        QDirIterator it(folder,
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            files[info.absoluteFilePath()] = QString::number(info.size()) + ' ' +
                                             info.lastModified().toString(Qt::ISODateWithMs);
        }
    }
    return files;
}

// The real save dialog: Qt's own, and it writes nothing but the chosen file
// (no Qt settings file, no temporary folder left).
TEST_F(ChartExport, TheSaveDialogLeavesNoFileBehind) {
    loadSample();
    // An empty chooser is installed here; the test's comment calls this the real dialog. The
    // returned chooser is kept so the end of the test can restore it.
    const auto previous = quendrix::setSaveFileChooser({}); // the real dialog
    // TMPDIR is pointed at a fresh watched folder, so any temporary file the dialog makes lands
    // where the comparison sees it.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    QTemporaryDir tmp;
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    const QStringList watched = {
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        tmp.path(),
        folder.path(),
    };
    // The home folder itself, where the dialog may open: its entries' names.
    const auto homeEntries = [] {
        return QDir::home().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList homeBefore = homeEntries();
    const auto before = filesBelow(watched);
    const QString target = folder.filePath("chosen.csv");

    // native starts true so that an unrun handler cannot pass the "not native" check. fileDialog
    // shows whether the handler ran at all.
    struct Seen {
        bool fileDialog = false;
        bool native = true;
        QString title;
        QStringList filters;
        QStringList selected;
    };
    const auto open = [&](bool accept) {
        Seen seen;
        // The handler is registered before the item runs and receives the next modal widget the
        // dialog opens.
        quendrix::test::handleNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr) << quendrix::test::describeWidget(modal).toStdString();
            // Native means the DontUseNativeDialog option is not set.
            seen = {true, !dialog->testOption(QFileDialog::DontUseNativeDialog),
                    dialog->windowTitle(), dialog->nameFilters(), dialog->selectedFiles()};
            if (accept) {
                dialog->selectFile(target);
                // Invokes the accept slot by name, as a press of the Save button would.
                QMetaObject::invokeMethod(dialog, "accept"); // as the Save button does
            }
        });
        trigger("saveData");
        return seen;
    };

    const Seen cancelled = open(false);
    ASSERT_TRUE(cancelled.fileDialog);
    EXPECT_FALSE(cancelled.native);
    EXPECT_EQ(cancelled.title, "Save data");
    // The real dialog offers "All files (*)" besides the CSV filter.
    EXPECT_EQ(cancelled.filters, (QStringList{"CSV files (*.csv)", "All files (*)"}));
    ASSERT_EQ(cancelled.selected.size(), 1);
    // The suggested name "curve.csv" is preselected inside some folder.
    EXPECT_TRUE(cancelled.selected.front().endsWith("/curve.csv"));
    // Cancelling must leave every watched folder exactly as it was.
    EXPECT_EQ(filesBelow(watched), before);

    const Seen accepted = open(true);
    ASSERT_TRUE(accepted.fileDialog);
    EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join('\n').toStdString();
    auto after = filesBelow(watched);
    ASSERT_EQ(after.count(target), 1u);
    // Only the chosen file may be new; everything else must match the snapshot.
    after.erase(target);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(read(target).isEmpty());
    // Only the names in the home folder are compared, not their sizes or times.
    EXPECT_EQ(homeEntries(), homeBefore);

    // An empty saved value is treated as "was unset", and TMPDIR is removed rather than set empty.
    if (oldTmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp);
    quendrix::setSaveFileChooser(previous);
}
#endif

} // namespace
