// SPDX-License-Identifier: GPL-3.0-or-later
// "Export to Excel…" and "Export options…" of the chart's context menu: the
// workbook written with the main window's record, as the dialog leaves it.

#include "ExportOptions.h"
#include "FileDialog.h"
#include "FileSizeCap.h"
#include "ModalDialog.h"
#include "ReadWorkbook.h"
#include "UiTestSupport.h"
#include "Unit1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using namespace quendrix;
using quendrix::test::numberFact;
using quendrix::test::readWorkbook;

// Cancels the first progress dialog that shows while it lives, and keeps its
// text.
struct CancelOnProgress {
    CancelOnProgress() {
        QObject::connect(&watch, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<QProgressDialog*>(w);
                    progress != nullptr && progress->isVisible() && !cancelled) {
                    cancelled = true;
                    text = progress->labelText();
                    progress->cancel();
                }
        });
        watch.start(20);
    }
    QTimer watch;
    bool cancelled = false;
    QString text;
};

class ExcelExportTest : public quendrix::test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        previous_ = setSaveFileChooser(
            [this](QWidget*, const SaveFileRequest& request) -> std::optional<SaveFileChoice> {
                requests.push_back(request);
                return SaveFileChoice{answer, request.nameFilters.value(0)};
            });
    }
    void TearDown() override {
        setSaveFileChooser(std::move(previous_));
        MainWindowTest::TearDown();
    }

    // The chart's context menu items by object name, in their order.
    QStringList menuItems(std::vector<bool>* enabled = nullptr) {
        std::unique_ptr<QMenu> menu(form->cht1->createContextMenu(form->cht1));
        QStringList names;
        for (QAction* a : menu->actions()) {
            names << a->objectName();
            if (enabled)
                enabled->push_back(a->isEnabled());
        }
        return names;
    }

    void trigger(const char* name) {
        std::unique_ptr<QMenu> menu(form->cht1->createContextMenu(form->cht1));
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(name)) {
                ASSERT_TRUE(a->isEnabled()) << name;
                a->trigger();
                return;
            }
        FAIL() << "no menu item " << name;
    }

    void plot(const QString& alpha = "0.4", const QString& range = "2000:500:3500") {
        test::typeInto(form->edt6, alpha);
        test::typeInto(form->edt4, range);
        form->btn2->click();
    }

    // Exports into name in the test's folder and reads the workbook back.
    test::WorkbookFacts exportAs(const QString& name) {
        answer = folder.filePath(name);
        trigger("mniExportExcel");
        return readWorkbook(answer.toStdString());
    }

    TExportOptionForm& openOptions() {
        trigger("mniExportOptions");
        return *ExportOptionForm;
    }

    QTemporaryDir folder;
    QString answer;
    std::vector<SaveFileRequest> requests;

private:
    SaveFileChooser previous_;
};

TEST_F(ExcelExportTest, MenuItemsAfterSaveDataExportDisabledWhileEmpty) {
    const QStringList order{"copyData",         "saveData",  "mniExportExcel",
                            "mniExportOptions", "saveImage", "resetView"};
    std::vector<bool> enabled;
    EXPECT_EQ(menuItems(&enabled), order);
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, true, false, true}));
    plot();
    enabled.clear();
    menuItems(&enabled);
    EXPECT_EQ(enabled, std::vector<bool>(6, true));
    EXPECT_EQ(form->mniExportExcel->text(), QString::fromUtf8("Export to Excel…"));
    EXPECT_EQ(form->mniExportOptions->text(), QString::fromUtf8("Export options…"));
}

// With the record's defaults: the curve's points bit for bit under its unit
// titles, one series named by exponent and units, no markers.
TEST_F(ExcelExportTest, WorkbookOfTheCurveWithTheRecordsSettings) {
    plot();
    answer = folder.filePath("curve"); // ".xlsx" is added
    trigger("mniExportExcel");
    ASSERT_TRUE(QFile::exists(folder.filePath("curve.xlsx")));
    const test::WorkbookFacts facts = readWorkbook(folder.filePath("curve.xlsx").toStdString());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fileName, "curve.xlsx");
    EXPECT_EQ(requests[0].nameFilters.value(0), "Excel workbook (*.xlsx)");

    EXPECT_EQ(facts.at("cell.A1"), "text:KN*(s/m)^Cexp");
    EXPECT_EQ(facts.at("cell.B1"), "text:KN*(s/mm)^Cexp");
    const auto& points = form->lnsrsSeries1->points();
    ASSERT_EQ(points.size(), 3u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string row = std::to_string(i + 2);
        EXPECT_EQ(facts.at("cell.A" + row), numberFact(points[i].x)) << row;
        EXPECT_EQ(facts.at("cell.B" + row), numberFact(points[i].y)) << row;
    }
    EXPECT_EQ(facts.at("series0.name"),
              QString::fromUtf8("Cexp = 0.4, KN*(s/m)^Cexp → KN*(s/mm)^Cexp").toStdString());
    EXPECT_EQ(facts.at("series0.y"), "Curve!$B$2:$B$4");
    EXPECT_EQ(facts.at("series0.marker"), "none");
    EXPECT_EQ(facts.at("series0.line.w"), "12700");
    EXPECT_EQ(facts.at("xaxis.title"), "KN*(s/m)^Cexp");
    EXPECT_EQ(facts.count("series1.name"), 0u);
    EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join("\n").toStdString();
}

// "Update" then export: the dialog's values; "Update"'s tool tip tells
// whether the record holds what the dialog shows.
TEST_F(ExcelExportTest, UpdateThenExportUsesTheDialogsValues) {
    plot();
    TExportOptionForm& dialog = openOptions();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.options(), &form->excelOp);
    EXPECT_TRUE(dialog.btn1->toolTip().contains("Update")) << dialog.btn1->toolTip().toStdString();
    dialog.btn1->click();
    EXPECT_EQ(dialog.btn1->toolTip(), "The export uses the settings shown here.");
    EXPECT_TRUE(dialog.isVisible()); // "Update" does not close it
    const test::WorkbookFacts facts = exportAs("updated.xlsx");
    EXPECT_EQ(facts.at("series0.marker"), "circle");
    EXPECT_EQ(facts.at("series0.marker.size"), "4");
    EXPECT_EQ(facts.at("series0.line.w"), "6350"); // 0.5 pt
    EXPECT_EQ(facts.at("xaxis.line"), "none");
    EXPECT_EQ(facts.at("xaxis.title"), "none");
    EXPECT_EQ(facts.at("plotarea.line"), "none");
    EXPECT_EQ(facts.at("yaxis.crossesAt"), "-1000");
    // Typing makes them differ again.
    test::typeInto(dialog.edt4, "451");
    EXPECT_TRUE(dialog.btn1->toolTip().contains("Update"));
    dialog.btn2->click();
}

// "Close" then export: the record's values; the widgets keep what was typed.
TEST_F(ExcelExportTest, CloseThenExportUsesTheRecord) {
    plot();
    TExportOptionForm& dialog = openOptions();
    test::typeInto(dialog.edt4, "999");
    dialog.btn2->click();
    EXPECT_FALSE(dialog.isVisible());
    const test::WorkbookFacts facts = exportAs("closed.xlsx");
    EXPECT_EQ(facts.at("series0.marker"), "none");
    EXPECT_EQ(facts.at("series0.line.w"), "12700");
    EXPECT_EQ(facts.at("yaxis.crossesAt"), "-100000000000");
    openOptions();
    EXPECT_EQ(dialog.edt4->text(), "999");
    dialog.btn2->click();
}

// A failing "Update" with the dialog attached: the error report, the steps
// before the failure written, the rest not; the export follows the record.
TEST_F(ExcelExportTest, FailedUpdateWritesTheStepsBeforeIt) {
    plot();
    TExportOptionForm& dialog = openOptions();
    dialog.cbb3->setEditText("4.5");
    dialog.btn1->click();
    ASSERT_EQ(errors.messages().size(), 1);
    EXPECT_EQ(errors.messages()[0], "''4.5'' is not a valid integer value.");
    EXPECT_EQ(form->excelOp.Width, 450);
    EXPECT_EQ(form->excelOp.LineWeight, 0.5f);
    EXPECT_FALSE(form->excelOp.ShowMarker);
    EXPECT_TRUE(dialog.btn1->toolTip().contains("Update"));
    const test::WorkbookFacts facts = exportAs("partial.xlsx");
    EXPECT_EQ(facts.at("series0.line.w"), "6350");
    EXPECT_EQ(facts.at("series0.marker"), "none");
    dialog.btn2->click();
}

// Combined Output: every curve so exported in this run, each its own pair
// of columns and series; beyond the limit the oldest go, and the user is told.
TEST_F(ExcelExportTest, CombinedOutputKeepsTheCurvesAndDropsTheOldest) {
    form->excelOp.ExportMode = 1;
    plot("0.4");
    exportAs("first.xlsx");
    plot("0.5", "2000:500:3000");
    test::WorkbookFacts facts = exportAs("second.xlsx");
    EXPECT_EQ(facts.at("series0.name"),
              QString::fromUtf8("Cexp = 0.4, KN*(s/m)^Cexp → KN*(s/mm)^Cexp").toStdString());
    EXPECT_EQ(facts.at("series1.name"),
              QString::fromUtf8("Cexp = 0.5, KN*(s/m)^Cexp → KN*(s/mm)^Cexp").toStdString());
    EXPECT_EQ(facts.at("series1.x"), "Curve!$C$2:$C$3");
    EXPECT_EQ(facts.at("cell.C2"), numberFact(2000));

    QStringList told;
    const ModalRunner previous = setModalRunner([&told](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            told << box->text();
    });
    for (int i = 0; i < 6; ++i)
        exportAs("more.xlsx");
    EXPECT_TRUE(told.isEmpty());
    plot("0.9");
    facts = exportAs("ninth.xlsx");
    setModalRunner(previous);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QString::fromUtf8("Cexp = 0.4,"))) << told[0].toStdString();
    EXPECT_EQ(facts.at("series0.name").substr(0, 11), "Cexp = 0.5,");
    EXPECT_EQ(facts.at("series7.name").substr(0, 11), "Cexp = 0.9,");
    EXPECT_EQ(facts.count("series8.name"), 0u);
    EXPECT_EQ(form->excelOp.ExportMode, 1);
}

// Cancel in the progress dialog of a long export: no file, nothing left in
// the folder, no error, and the cancelled curve is not kept for Combined
// Output.
TEST_F(ExcelExportTest, CancelWritesNothingAndKeepsNothing) {
    form->excelOp.ExportMode = 1;
    plot("0.4", "1:1:300000");
    bool cancelled = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&cancelled] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w);
                progress != nullptr && progress->isVisible() && !cancelled) {
                cancelled = true;
                progress->cancel();
            }
    });
    watch.start(20);
    answer = folder.filePath("cancelled.xlsx");
    trigger("mniExportExcel");
    watch.stop();
    ASSERT_TRUE(cancelled) << "no progress dialog showed";
    EXPECT_TRUE(errors.messages().isEmpty());
    EXPECT_TRUE(QDir(folder.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());

    plot("0.5", "2000:500:3000");
    const test::WorkbookFacts facts = exportAs("after.xlsx");
    EXPECT_EQ(facts.at("series0.name").substr(0, 11), "Cexp = 0.5,");
    EXPECT_EQ(facts.count("series1.name"), 0u);
}

// A workbook that is cancelled or cannot be written over an old one: the old
// file byte for byte, nothing else in the folder.
TEST_F(ExcelExportTest, ACancelledOrFailedWorkbookKeepsTheOldFile) {
    const QString path = folder.filePath("kept.xlsx");
    const QByteArray old = "the old workbook\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const auto listing = [this] {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList before = listing();
    const struct {
        const char* name;
        const char* range; // long enough for the progress dialog, or short
        std::function<void()> write;
        bool reported;
    } rows[] = {
        {"cancelled in the progress dialog", "1:1:300000",
         [this] {
             const CancelOnProgress cancel;
             trigger("mniExportExcel");
             EXPECT_TRUE(cancel.cancelled) << "no progress dialog showed";
         },
         false},
        {"a full disk", "1:1:2000",
         [this] {
             const test::FileSizeCap cap(4096);
             trigger("mniExportExcel");
         },
         true},
    };
    answer = path;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        plot("0.4", row.range);
        errors.clear();
        row.write();
        ASSERT_EQ(errors.messages().size(), row.reported ? 1 : 0);
        if (row.reported) {
            EXPECT_TRUE(errors.messages()[0].startsWith("Could not write " + path + ": "))
                << errors.messages()[0].toStdString();
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        EXPECT_EQ(listing(), before);
    }
}

// With the export options dialog open and showing other settings than the
// record, the export's messages say the export used the record's: the
// progress dialog's text, and the message on curves left out.
TEST_F(ExcelExportTest, TheExportsMessagesTellWhenTheOpenDialogShowsOtherSettings) {
    const QString note = "This export uses the settings last applied with Update, not those the "
                         "Export Options dialog shows.";
    form->excelOp.ExportMode = 1;
    TExportOptionForm& dialog = openOptions();
    ASSERT_TRUE(dialog.showsOtherSettings());
    plot("0.4", "1:1:300000");
    {
        const CancelOnProgress cancel;
        answer = folder.filePath("long.xlsx");
        trigger("mniExportExcel");
        ASSERT_TRUE(cancel.cancelled) << "no progress dialog showed";
        EXPECT_EQ(cancel.text, QString::fromUtf8("Exporting to Excel…\n") + note);
    }

    QStringList told;
    const ModalRunner previous = setModalRunner([&told](QDialog& box) {
        if (auto* message = qobject_cast<QMessageBox*>(&box))
            told << message->text();
    });
    plot("0.5", "2000:500:3000");
    for (int i = 0; i < 9; ++i)
        exportAs("combined.xlsx");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].endsWith("\n\n" + note)) << told[0].toStdString();
    // Closed, the dialog shows nothing: no note.
    dialog.btn2->click();
    exportAs("combined.xlsx");
    ASSERT_EQ(told.size(), 2);
    EXPECT_FALSE(told[1].contains(note));
    // Open and the same as the record: no note.
    openOptions();
    dialog.rb2->setChecked(true);
    dialog.btn1->click();
    ASSERT_FALSE(dialog.showsOtherSettings());
    exportAs("combined.xlsx");
    setModalRunner(previous);
    ASSERT_EQ(told.size(), 3);
    EXPECT_FALSE(told[2].contains(note));
    dialog.btn2->click();
    EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join("\n").toStdString();
}

// A file that cannot be written: the one error report, no file.
TEST_F(ExcelExportTest, WriteFailureIsReported) {
    plot();
    answer = folder.filePath("missing/curve.xlsx");
    trigger("mniExportExcel");
    ASSERT_EQ(errors.messages().size(), 1);
    EXPECT_TRUE(errors.messages()[0].startsWith("Could not write"))
        << errors.messages()[0].toStdString();
    EXPECT_FALSE(QFile::exists(answer));
}

} // namespace
