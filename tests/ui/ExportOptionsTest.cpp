// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportOptions.h"
#include "Dispatch.h"
#include "ErrorReport.h"
#include "Errors.h"
#include "Exportexcel.h"
#include "Startup.h"
#include "UiTestSupport.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
// Without the common dialogs' control names (btn1, edt1, ...), which are the
// design's widget names too.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quendrix {

// Readable failures: the record field by field.
void PrintTo(const ExcelOp& o, std::ostream* os) {
    // Each byte-array text is printed inside double quotes, so empty texts and texts with edge
    // spaces (such as " -1000,5 ") stay visible in a failure message. Handle is printed only by
    // the number of its state, not by its value.
    auto text = [](const QByteArray& t) { return '"' + t.toStdString() + '"'; };
    *os << "{Handle " << static_cast<int>(o.Handle.state()) << ", Width " << o.Width << ", Height "
        << o.Height << ", ShowLegend " << o.ShowLegend << ", LegendIncludeInLayout "
        << o.LegendIncludeInLayout << ", ShowTitle " << o.ShowTitle << ", Title " << text(o.Title)
        << ", TitleFontSize " << o.TitleFontSize << ", ShowAxisLine " << o.ShowAxisLine
        << ", XAxisPosition " << text(o.XAxisPosition) << ", YAxisPosition "
        << text(o.YAxisPosition) << ", ShowAxisTitle " << o.ShowAxisTitle << ", XAxisTitle "
        << text(o.XAxisTitle) << ", YAxisTitle " << text(o.YAxisTitle) << ", TickLabelFontSize "
        << o.TickLabelFontSize << ", AxisFontSize " << o.AxisFontSize << ", LegendFontSize "
        << o.LegendFontSize << ", ReservedFlag " << o.ReservedFlag << ", ShowPlotAreaLine "
        << o.ShowPlotAreaLine << ", LineWeight " << o.LineWeight << ", LineColorMode "
        << o.LineColorMode << ", MarkerColorMode " << o.MarkerColorMode << ", ShowMarker "
        << o.ShowMarker << ", MarkerSize " << o.MarkerSize << ", MarkerStyle " << o.MarkerStyle
        << ", ExportMode " << o.ExportMode << "}";
}

} // namespace quendrix

using quendrix::ExcelOp;
using quendrix::Variant;

namespace {

// The record is value-initialised before SetDefaults, so any field SetDefaults leaves alone
// (MarkerColorMode, per the test below) starts at zero. Every comparison with defaults() therefore
// has one fixed reference.
ExcelOp defaults() {
    ExcelOp op{};
    op.SetDefaults();
    return op;
}

// The message of what f throws, checking its kind.
template <typename E> std::string thrownMessage(const std::function<void()>& f) {
    // If f throws an exception of kind E, its message is returned. An exception of another kind
    // passes through and fails the test as an uncaught exception.
    try {
        f();
    } catch (const E& e) {
        return e.message();
    }
    // Nothing was thrown: the failure is recorded, and the empty string makes the caller's message
    // comparison fail as well.
    ADD_FAILURE() << "nothing of the expected kind was thrown";
    return {};
}

// Swaps '.' for the system locale's decimal point, so a typed number parses the same under any
// locale. For example, "2.25" becomes "2,25" where the separator is a comma.
QString decimal(const char* pointText) {
    return QString::fromLatin1(pointText).replace(u'.', QLocale::system().decimalPoint());
}

} // namespace

// -- the record ------------------------------------------------------------

TEST(ExcelOp, ValueInitialisedRecordIsZeroed) {
    // A value-initialised Handle is empty, which is a state apart from null (see the Variant
    // test).
    const ExcelOp op{};
    EXPECT_TRUE(op.Handle.isEmpty());
    // Empty and null are told apart: the record starts empty, not null.
    EXPECT_FALSE(op.Handle.isNull());
    for (std::int32_t v : {op.Width, op.Height, op.TitleFontSize, op.TickLabelFontSize,
                           op.AxisFontSize, op.LegendFontSize, op.LineColorMode, op.MarkerColorMode,
                           op.MarkerSize, op.MarkerStyle, op.ExportMode})
        EXPECT_EQ(v, 0);
    for (bool b : {op.ShowLegend, op.LegendIncludeInLayout, op.ShowTitle, op.ShowAxisLine,
                   op.ShowAxisTitle, op.ReservedFlag, op.ShowPlotAreaLine, op.ShowMarker})
        EXPECT_FALSE(b);
    for (const QByteArray& t :
         {op.Title, op.XAxisPosition, op.YAxisPosition, op.XAxisTitle, op.YAxisTitle})
        EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(op.LineWeight, 0.0f);
}

TEST(ExcelOp, SetDefaultsGivesTheTableAndLeavesMarkerColorMode) {
    // Three fields are set away from their zero state first. This shows which ones SetDefaults
    // overwrites (Handle, ReservedFlag) and which one it leaves as it was (MarkerColorMode).
    ExcelOp op{};
    op.Handle.setValue(QVariant(42));
    op.MarkerColorMode = 1;
    op.ReservedFlag = true;
    op.SetDefaults();

    // SetDefaults turns the Handle from a value into null, not into empty.
    EXPECT_TRUE(op.Handle.isNull());
    EXPECT_FALSE(op.Handle.isEmpty());
    EXPECT_EQ(op.Width, 280);
    EXPECT_EQ(op.Height, 450);
    EXPECT_TRUE(op.ShowLegend);
    EXPECT_FALSE(op.LegendIncludeInLayout);
    EXPECT_FALSE(op.ShowTitle);
    EXPECT_EQ(op.Title, "Graph Title");
    EXPECT_EQ(op.TitleFontSize, 14);
    EXPECT_TRUE(op.ShowAxisLine);
    EXPECT_EQ(op.XAxisPosition, "-100000000000");
    EXPECT_EQ(op.YAxisPosition, "-100000000000");
    EXPECT_TRUE(op.ShowAxisTitle);
    EXPECT_EQ(op.XAxisTitle, "X Axis");
    EXPECT_EQ(op.YAxisTitle, "Y Axis");
    EXPECT_EQ(op.TickLabelFontSize, 10);
    EXPECT_EQ(op.AxisFontSize, 10);
    EXPECT_EQ(op.LegendFontSize, 10);
    EXPECT_FALSE(op.ReservedFlag);
    EXPECT_TRUE(op.ShowPlotAreaLine);
    EXPECT_EQ(op.LineWeight, 1.0f);
    EXPECT_EQ(op.LineColorMode, 0);
    EXPECT_EQ(op.MarkerColorMode, 1); // untouched
    EXPECT_FALSE(op.ShowMarker);
    EXPECT_EQ(op.MarkerSize, 4);
    EXPECT_EQ(op.MarkerStyle, 8);
    EXPECT_EQ(op.ExportMode, 0);

    // Through defaults() the field is 0 only because the storage was zeroed before SetDefaults
    // ran.
    EXPECT_EQ(defaults().MarkerColorMode, 0); // from zeroed storage
}

// Every field of the record goes into the workbook's settings and comes back
// as it was, through the one table of fields: each row changes one field
// away from its default. The texts are those of the system's code page (the
// record's) and UTF-8 (the settings'); the axis positions stay the texts
// typed, with the decimal separator to read them by.
TEST(ExcelOp, EveryFieldSurvivesTheRoundTripThroughTheChartSettings) {
    // Non-ASCII text in the local 8-bit encoding, the one the record's texts use.
    const QByteArray typed = QString::fromUtf8("Tr\xc3\xa4ger \xc3\xbc").toLocal8Bit();
    struct Row {
        const char* field;
        std::function<void(ExcelOp&)> change;
    };
    // clang-format off
    const std::vector<Row> rows{
        {"Width",                 [](ExcelOp& o) { o.Width = -7; }},
        {"Height",                [](ExcelOp& o) { o.Height = 2147483647; }},
        {"ShowLegend",            [](ExcelOp& o) { o.ShowLegend = false; }},
        {"LegendIncludeInLayout", [](ExcelOp& o) { o.LegendIncludeInLayout = true; }},
        {"ShowTitle",             [](ExcelOp& o) { o.ShowTitle = true; }},
        {"Title",                 [&](ExcelOp& o) { o.Title = typed; }},
        {"TitleFontSize",         [](ExcelOp& o) { o.TitleFontSize = 0; }},
        {"ShowAxisLine",          [](ExcelOp& o) { o.ShowAxisLine = false; }},
        {"XAxisPosition",         [](ExcelOp& o) { o.XAxisPosition = " -1000,5 "; }},
        {"YAxisPosition",         [](ExcelOp& o) { o.YAxisPosition = "left of centre"; }},
        {"ShowAxisTitle",         [](ExcelOp& o) { o.ShowAxisTitle = false; }},
        {"XAxisTitle",            [&](ExcelOp& o) { o.XAxisTitle = " " + typed; }},
        {"YAxisTitle",            [](ExcelOp& o) { o.YAxisTitle = ""; }},
        {"TickLabelFontSize",     [](ExcelOp& o) { o.TickLabelFontSize = 11; }},
        {"AxisFontSize",          [](ExcelOp& o) { o.AxisFontSize = 12; }},
        {"LegendFontSize",        [](ExcelOp& o) { o.LegendFontSize = 13; }},
        {"ShowPlotAreaLine",      [](ExcelOp& o) { o.ShowPlotAreaLine = false; }},
        {"LineWeight",            [](ExcelOp& o) { o.LineWeight = 0.1f; }},
        {"LineColorMode",         [](ExcelOp& o) { o.LineColorMode = 1; }},
        {"MarkerColorMode",       [](ExcelOp& o) { o.MarkerColorMode = 1; }},
        {"ShowMarker",            [](ExcelOp& o) { o.ShowMarker = true; }},
        {"MarkerSize",            [](ExcelOp& o) { o.MarkerSize = 72; }},
        {"MarkerStyle",           [](ExcelOp& o) { o.MarkerStyle = 9; }},
        {"ExportMode",            [](ExcelOp& o) { o.ExportMode = 1; }},
    };
    // clang-format on
    const quendrix::ChartSettings fromDefaults = quendrix::chartSettings(defaults(), ",");
    // Collects every row's change, so the second half can check all fields at once.
    ExcelOp all = defaults();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        ExcelOp op = defaults();
        row.change(op);
        row.change(all);
        // Guards that the row really moves its field away from the default. Without it, the round
        // trip below would pass trivially.
        ASSERT_NE(op, defaults());
        const quendrix::ChartSettings settings = quendrix::chartSettings(op, ",");
        // Shows that chartSettings carries this field. A field left out would leave the settings
        // equal to those of the defaults.
        EXPECT_NE(settings, fromDefaults); // the field reaches the settings
        EXPECT_EQ(settings.decimalSeparator, ",");
        // Starting from defaults, only the one changed field has to come back through
        // applyChartSettings.
        ExcelOp back = defaults();
        quendrix::applyChartSettings(settings, back);
        EXPECT_EQ(back, op);
    }
    // All of them at once; Handle and ReservedFlag, which have no setting,
    // are left as they are.
    const quendrix::ChartSettings settings = quendrix::chartSettings(all, ",");
    // The settings hold UTF-8 whatever the record's local code page is, so the expected bytes are
    // the UTF-8 source text.
    EXPECT_EQ(settings.title, "Tr\xc3\xa4ger \xc3\xbc");
    EXPECT_EQ(settings.xAxisTitle, " Tr\xc3\xa4ger \xc3\xbc");
    EXPECT_EQ(settings.xAxisPosition, " -1000,5 ");
    EXPECT_EQ(settings.lineWeight, 0.1f);
    // Starting from a zeroed record, applyChartSettings must write every field the settings carry,
    // not only those that differ from the defaults. Handle and ReservedFlag are preset so the test
    // can check they are left alone.
    ExcelOp back{};
    back.Handle.setValue(QVariant(42));
    back.ReservedFlag = true;
    quendrix::applyChartSettings(settings, back);
    ExcelOp expected = all;
    expected.Handle = back.Handle;
    expected.ReservedFlag = true;
    EXPECT_EQ(back, expected);
    // The Handle value given above is still there after the apply.
    EXPECT_EQ(back.Handle.value(), QVariant(42));

    // The defaults are the workbook's: the settings of a defaulted record
    // are a default ChartSettings.
    EXPECT_EQ(quendrix::chartSettings(defaults(), "."), quendrix::ChartSettings{});
}

// Empty, null and a held value are three distinct states. A held 0 is neither empty nor null.
TEST(Variant, EmptyNullAndValueAreDistinct) {
    const Variant empty;
    const Variant null = Variant::null();
    const Variant zero(QVariant(0));
    EXPECT_NE(empty, null);
    EXPECT_NE(null, zero);
    EXPECT_NE(empty, zero);
    EXPECT_EQ(zero, Variant(QVariant(0)));
    EXPECT_NE(zero, Variant(QVariant(1)));
    EXPECT_TRUE(zero.hasValue());
    EXPECT_EQ(zero.value().toInt(), 0);

    // clear() returns a Variant to empty and setNull() makes it null, independently of what it
    // held.
    Variant v = zero;
    v.clear();
    EXPECT_TRUE(v.isEmpty());
    v.setNull();
    EXPECT_TRUE(v.isNull());
}

// -- the dialog ------------------------------------------------------------

class ExportDialog : public ::testing::Test {
protected:
    // Each test starts with the record at its defaults and attached to the dialog. The dialog's
    // widgets keep their design state, which differs from the defaults in nine settings.
    void SetUp() override {
        record = defaults();
        form.setOptions(&record);
    }

    TExportOptionForm form;
    ExcelOp record;
};

// A fresh dialog has no record attached until setOptions is called.
TEST(ExportDialogLayout, CaptionSizeFontAndPlaces) {
    TExportOptionForm form;
    EXPECT_EQ(form.windowTitle(), "Export Options");
    EXPECT_EQ(form.size(), QSize(463, 480));
    EXPECT_EQ(form.font().family(), "Tahoma");
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(form.options(), nullptr);
    EXPECT_FALSE(form.isVisible());

    struct Place {
        QWidget* widget;
        const char* name;
        QString text;
        QRect place;
    };
    const std::vector<Place> places{
        {form.grp1, "grp1", "Serie", {8, 8, 217, 216}},
        {form.grp2, "grp2", "Axis", {8, 230, 217, 243}},
        {form.grp4, "grp4", "Lengend", {238, 8, 214, 105}},
        {form.grp5, "grp5", "Title", {238, 119, 214, 112}},
        {form.grp3, "grp3", "Plot Area", {237, 237, 214, 108}},
        {form.grp6, "grp6", "Export Mode", {237, 357, 215, 81}},
        {form.btn1, "btn1", "Update", {237, 444, 96, 25}},
        {form.btn2, "btn2", "Close", {348, 444, 104, 25}},
    };
    // For each group box and button: its object name, that it is a direct child of the form, its
    // exact geometry, and its caption. Group boxes are checked by title, buttons by text.
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.widget->objectName(), p.name);
        EXPECT_EQ(p.widget->parentWidget(), &form);
        EXPECT_EQ(p.widget->geometry(), p.place);
        if (auto* g = qobject_cast<QGroupBox*>(p.widget)) {
            EXPECT_EQ(g->title(), p.text);
        } else {
            EXPECT_EQ(qobject_cast<QPushButton*>(p.widget)->text(), p.text);
        }
    }
    // Neither button is default or auto-default, so Return in an edit presses neither of them
    // (checked in the wiring tests).
    EXPECT_FALSE(form.btn1->isDefault() || form.btn1->autoDefault());
    EXPECT_FALSE(form.btn2->isDefault() || form.btn2->autoDefault());
    // Nothing stands outside the design's area.
    for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(form.rect().contains(w->geometry())) << w->objectName().toStdString();
}

// Checks the widget defaults and, below, each widget's list items and caption label.
TEST(ExportDialogLayout, WidgetsSitInTheirGroupsWithTheirInitialState) {
    TExportOptionForm form;
    struct Row {
        QWidget* widget;
        QGroupBox* group;
        const char* name;
        // For line edits and combo boxes this is the shown text; check boxes and radio buttons
        // give "1" when checked.
        QString state; // text, or "1"/"0" for a check box or radio button
    };
    const std::vector<Row> rows{
        {form.cbb1, form.grp1, "cbb1", "0.5"},
        {form.cbb4, form.grp1, "cbb4", "Auto"},
        {form.chk1, form.grp1, "chk1", "1"},
        {form.cbb2, form.grp1, "cbb2", "8"},
        {form.cbb3, form.grp1, "cbb3", "4"},
        {form.cbb5, form.grp1, "cbb5", "Auto"},
        {form.chk2, form.grp2, "chk2", "0"},
        {form.edt1, form.grp2, "edt1", "X Axis"},
        {form.edt2, form.grp2, "edt2", "Y Axis"},
        {form.edt9, form.grp2, "edt9", "10"},
        {form.chk6, form.grp2, "chk6", "0"},
        {form.edt6, form.grp2, "edt6", "-1000"},
        {form.edt7, form.grp2, "edt7", "-1000"},
        {form.edt8, form.grp2, "edt8", "10"},
        {form.chk3, form.grp4, "chk3", "1"},
        {form.chk4, form.grp4, "chk4", "0"},
        {form.edt10, form.grp4, "edt10", "10"},
        {form.chk5, form.grp5, "chk5", "0"},
        {form.edt5, form.grp5, "edt5", "Graph Title"},
        {form.edt11, form.grp5, "edt11", "14"},
        {form.edt3, form.grp3, "edt3", "250"},
        {form.edt4, form.grp3, "edt4", "450"},
        {form.chk7, form.grp3, "chk7", "0"},
        {form.rb1, form.grp6, "rb1", "1"},
        {form.rb2, form.grp6, "rb2", "0"},
    };
    // Casts are tried in order: line edit, then combo box, then QAbstractButton, which covers both
    // check boxes and radio buttons.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.widget->objectName(), r.name);
        EXPECT_EQ(r.widget->parentWidget(), r.group);
        EXPECT_TRUE(r.group->rect().contains(r.widget->geometry()));
        if (auto* e = qobject_cast<QLineEdit*>(r.widget)) {
            EXPECT_EQ(e->text(), r.state);
        } else if (auto* c = qobject_cast<QComboBox*>(r.widget)) {
            EXPECT_EQ(c->currentText(), r.state);
        } else if (auto* b = qobject_cast<QAbstractButton*>(r.widget)) {
            EXPECT_EQ(b->isChecked() ? "1" : "0", r.state);
        }
    }

    // Only the line-weight and marker-size lists take free text. This is why steps 5 and 6 can
    // fail to parse, while the fixed lists cannot.
    EXPECT_TRUE(form.cbb1->isEditable());
    EXPECT_TRUE(form.cbb3->isEditable());
    for (QComboBox* list : {form.cbb2, form.cbb4, form.cbb5})
        EXPECT_FALSE(list->isEditable());
    auto items = [](QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    };
    EXPECT_EQ(items(form.cbb1), QStringList({"0", "0.25", "0.5", "0.75", "1", "1.25", "1.5"}));
    // Index 2 of cbb1 is "0.5". Likewise cbb2's index 7 is "8" and cbb3's index 2 is "4", matching
    // the states above.
    EXPECT_EQ(form.cbb1->currentIndex(), 2);
    EXPECT_EQ(items(form.cbb2), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(form.cbb2->currentIndex(), 7);
    EXPECT_EQ(items(form.cbb3), QStringList({"2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(form.cbb3->currentIndex(), 2);
    EXPECT_EQ(items(form.cbb4), QStringList({"Auto", "Same as Plot Panel"}));
    EXPECT_EQ(items(form.cbb5), QStringList({"Auto", "Same as Plot Panel"}));

    // Every caption label sits left of its widget on the same row.
    // clang-format off
    const std::vector<std::pair<QString, QWidget*>> captions{
        {"Line Weight", form.cbb1},  {"Line Color", form.cbb4},
        {"Maker Style", form.cbb2},  {"Maker Size", form.cbb3},
        {"Maker Color", form.cbb5},  {"X Axis Title", form.edt1},
        {"Y Axis Title", form.edt2}, {"Font Size", form.edt9},
        {"X Axis Position", form.edt6}, {"Y Axis Position", form.edt7},
        {"Ticklabel Font Size", form.edt8}, {"Font Size", form.edt10},
        {"Title", form.edt5},        {"Font Size", form.edt11},
        {"Height", form.edt3},       {"Width", form.edt4},
    };
    // clang-format on
    for (const auto& [caption, widget] : captions) {
        // A label counts if it has the caption text, lies wholly left of the widget, and has its
        // vertical centre within the widget's top and bottom. The search stays inside the widget's
        // own group, so each "Font Size" caption is looked for next to its own edit.
        SCOPED_TRACE(caption.toStdString());
        QLabel* found = nullptr;
        for (QLabel* l : widget->parentWidget()->findChildren<QLabel*>()) {
            const QRect g = l->geometry();
            if (l->text() == caption && g.right() < widget->x() && g.center().y() >= widget->y() &&
                g.center().y() <= widget->geometry().bottom())
                found = l;
        }
        EXPECT_NE(found, nullptr);
    }
}

// Each of the nine fields here comes from the design state. For example, edt4 "450" gives Width
// 450, edt3 "250" gives Height 250, and the unchecked chk6, chk2 and chk7 clear ShowAxisLine,
// ShowAxisTitle and ShowPlotAreaLine. The other widgets already match the defaults; for instance
// cbb2 "8" equals MarkerStyle 8.
TEST_F(ExportDialog, UpdateOnTheInitialStateTakesTheNineDifferingSettings) {
    form.btn1Click(nullptr);

    ExcelOp expected = defaults();
    expected.Width = 450;
    expected.Height = 250;
    expected.LineWeight = 0.5f;
    expected.ShowMarker = true;
    expected.ShowAxisLine = false;
    expected.ShowAxisTitle = false;
    expected.ShowPlotAreaLine = false;
    expected.XAxisPosition = "-1000";
    expected.YAxisPosition = "-1000";
    EXPECT_EQ(record, expected);
    // The Handle has no widget, so Update leaves it null.
    EXPECT_TRUE(record.Handle.isNull());
    // The fixture never shows the form, so this checks that Update does not show it.
    EXPECT_FALSE(form.isVisible()); // "Update" neither shows nor hides
}

// The title and numeric texts are trimmed before they are stored. Axis titles and axis positions
// are stored exactly as typed, spaces and tabs included.
TEST_F(ExportDialog, TitleAndNumbersTrimmedAxisTextsKeptAsTyped) {
    const QString title = QString::fromUtf8("\t Titel \xc3\xbc ");
    form.edt5->setText(title);
    form.edt1->setText("  X axis ");
    form.edt2->setText(" Y\t");
    form.edt6->setText(" 12 ");
    form.edt7->setText("\t-3");
    form.edt4->setText(" \t 640 ");
    form.edt11->setText("  9");
    // Leading and trailing spaces around the number; decimal() supplies the separator the dialog
    // reads.
    form.cbb1->setEditText(decimal(" 2.5  "));
    form.cbb3->setEditText(" 7 ");

    form.btn1Click(nullptr);

    // Stored trimmed and converted to the local 8-bit encoding.
    EXPECT_EQ(record.Title, QString::fromUtf8("Titel \xc3\xbc").toLocal8Bit());
    EXPECT_EQ(record.XAxisTitle, "  X axis ");
    EXPECT_EQ(record.YAxisTitle, " Y\t");
    EXPECT_EQ(record.XAxisPosition, " 12 ");
    EXPECT_EQ(record.YAxisPosition, "\t-3");
    EXPECT_EQ(record.Width, 640);
    EXPECT_EQ(record.TitleFontSize, 9);
    EXPECT_EQ(record.LineWeight, 2.5f);
    EXPECT_EQ(record.MarkerSize, 7);
    // Nothing is written back into the widgets.
    EXPECT_EQ(form.edt5->text(), title);
    EXPECT_EQ(form.edt4->text(), " \t 640 ");
}

// The record's 8-bit texts are in the system's code page: UTF-8 on Linux,
// the ANSI code page on Windows (1252 under an English Wine); the workbook
// gets the text back as it was typed.
TEST_F(ExportDialog, TextsAreStoredInTheSystemsCodePage) {
    const QString title = QString::fromUtf8("Tr\xc3\xa4ger \xc3\xbc");
    form.edt5->setText(title);
    form.edt1->setText(title);
    form.btn1Click(nullptr);
#ifdef Q_OS_WIN
    // Under code page 1252 each accented letter is one byte in the record. Under other code pages
    // only the conversion back to UTF-8 is checked.
    if (GetACP() == 1252) {
        EXPECT_EQ(record.Title, QByteArray("Tr\xe4ger \xfc"));
        EXPECT_EQ(record.XAxisTitle, QByteArray("Tr\xe4ger \xfc"));
    } else {
        std::printf("note: ANSI code page %u, not 1252: only the round trip is checked\n",
                    GetACP());
    }
#else
    EXPECT_EQ(record.Title, QByteArray("Tr\xc3\xa4ger \xc3\xbc"));
#endif
    // chartSettings converts the record's local 8-bit texts back to UTF-8, so the settings hold
    // the text as typed.
    const quendrix::ChartSettings settings = quendrix::chartSettings(record, QStringLiteral("."));
    EXPECT_EQ(settings.title, title.toStdString());
    EXPECT_EQ(settings.xAxisTitle, title.toStdString());
}

// Axis positions are not parsed at all: any text, including an empty one, is stored unchanged.
TEST_F(ExportDialog, AxisPositionsThatAreNoNumbersAreStoredAsTheyAre) {
    form.edt6->setText("left of centre");
    form.edt7->setText("");
    form.btn1Click(nullptr);
    EXPECT_EQ(record.XAxisPosition, "left of centre");
    EXPECT_EQ(record.YAxisPosition, "");
}

// The accepted integer forms: an optional sign, surrounding spaces, and "$", "0x" or "x" for hex.
// For example, " $1F " trims to "$1F" and gives 31. "xFFFFFFFF" wraps to -1 as a 32-bit value, and
// INT32_MIN is accepted while 2147483648 fails (see step 2 below).
TEST_F(ExportDialog, IntegerTextsFollowTheEngineGrammar) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    for (const Case& c :
         std::vector<Case>{{"0", 0},
                           {"+17", 17},
                           {"-2147483648", std::numeric_limits<std::int32_t>::min()},
                           {" $1F ", 31},
                           {"0x10", 16},
                           {"xFFFFFFFF", -1}}) {
        SCOPED_TRACE(c.text);
        // edt10 feeds LegendFontSize at step 11; no earlier step fails here, because the other
        // widgets keep valid texts.
        form.edt10->setText(c.text);
        form.btn1Click(nullptr);
        EXPECT_EQ(record.LegendFontSize, c.value);
    }
}

// An all-space width trims to empty and fails at step 1. The message shows the trimmed text in
// doubled quotes, so an empty text appears as four quote marks.
TEST_F(ExportDialog, EmptyWidthFailsAtTheFirstStepWithNothingChanged) {
    form.edt4->setText("  ");
    form.chk3->setChecked(false); // would change ShowLegend at step 3
    const ExcelOp before = record;
    EXPECT_EQ(thrownMessage<quendrix::EConvertError>([&] { form.btn1Click(nullptr); }),
              "'''' is not a valid integer value");
    // No step ran, so even the unchecked legend box at step 3 left ShowLegend untouched.
    EXPECT_EQ(record, before);
}

// "4.5" is not an integer and fails at step 6, MarkerSize. Steps 1 to 5 have stored Width 450,
// Height 250, ShowLegend, LegendIncludeInLayout (from chk4) and LineWeight 0.5. ShowMarker, which
// belongs to step 7, keeps false even though chk1 is checked.
TEST_F(ExportDialog, MarkerSizeWithFractionFailsAtStepSix) {
    form.cbb3->setEditText("4.5");
    form.chk4->setChecked(true);
    form.chk1->setChecked(true);
    const ExcelOp before = record;

    // The thrown message has no final period; the error report adds one (see the wiring tests).
    EXPECT_EQ(thrownMessage<quendrix::EConvertError>([&] { form.btn1Click(nullptr); }),
              "''4.5'' is not a valid integer value");

    ExcelOp expected = before;
    expected.Width = 450;
    expected.Height = 250;
    expected.ShowLegend = true;
    expected.LegendIncludeInLayout = true;
    expected.LineWeight = 0.5f;
    EXPECT_EQ(record, expected);
    EXPECT_FALSE(record.ShowMarker);
    // A failed Update leaves the offending text in the widget for the user to correct.
    EXPECT_EQ(form.cbb3->currentText(), "4.5");
}

// Every fallible step in its turn: the steps before it have stored their
// values, it and every later step have not.
TEST_F(ExportDialog, AFailingStepLeavesExactlyTheEarlierStepsStored) {
    // Widgets set apart from the record's values, so every step shows.
    form.edt4->setText("101");
    // Each widget is set to a value different from the record's default, so a stored step is
    // always visible in the record.
    form.edt3->setText("102");
    form.chk3->setChecked(false);
    form.chk4->setChecked(true);
    form.cbb1->setEditText(decimal("2.25"));
    form.cbb3->setEditText("6");
    form.chk1->setChecked(true);
    form.cbb2->setCurrentIndex(2);
    form.edt8->setText("11");
    form.edt9->setText("12");
    form.edt10->setText("13");
    form.chk5->setChecked(true);
    form.edt5->setText("T");
    form.edt11->setText("15");
    form.chk6->setChecked(false);
    form.edt6->setText("6");
    form.edt7->setText("7");
    form.chk2->setChecked(false);
    form.edt1->setText("x");
    form.edt2->setText("y");
    form.chk7->setChecked(false);
    form.cbb4->setCurrentIndex(1);
    form.cbb5->setCurrentIndex(1);
    form.rb2->setChecked(true);

    // What each of the 24 steps stores, in order.
    const std::vector<std::function<void(ExcelOp&)>> steps{
        [](ExcelOp& o) { o.Width = 101; },
        [](ExcelOp& o) { o.Height = 102; },
        [](ExcelOp& o) { o.ShowLegend = false; },
        [](ExcelOp& o) { o.LegendIncludeInLayout = true; },
        [](ExcelOp& o) { o.LineWeight = 2.25f; },
        [](ExcelOp& o) { o.MarkerSize = 6; },
        [](ExcelOp& o) { o.ShowMarker = true; },
        [](ExcelOp& o) { o.MarkerStyle = 3; },
        [](ExcelOp& o) { o.TickLabelFontSize = 11; },
        [](ExcelOp& o) { o.AxisFontSize = 12; },
        [](ExcelOp& o) { o.LegendFontSize = 13; },
        [](ExcelOp& o) { o.ShowTitle = true; },
        [](ExcelOp& o) { o.Title = "T"; },
        [](ExcelOp& o) { o.TitleFontSize = 15; },
        [](ExcelOp& o) { o.ShowAxisLine = false; },
        [](ExcelOp& o) { o.XAxisPosition = "6"; },
        [](ExcelOp& o) { o.YAxisPosition = "7"; },
        [](ExcelOp& o) { o.ShowAxisTitle = false; },
        [](ExcelOp& o) { o.XAxisTitle = "x"; },
        [](ExcelOp& o) { o.YAxisTitle = "y"; },
        [](ExcelOp& o) { o.ShowPlotAreaLine = false; },
        [](ExcelOp& o) { o.LineColorMode = 1; },
        [](ExcelOp& o) { o.MarkerColorMode = 1; },
        [](ExcelOp& o) { o.ExportMode = 1; },
    };

    // One entry per fallible step. breakIt puts an unparsable text into that step's widget; mendIt
    // restores the valid text so later cases get past it.
    struct Failing {
        int step; // 1-based
        std::function<void()> breakIt;
        std::function<void()> mendIt;
        std::string message;
    };
    // Only steps that parse text can fail: the integer steps and the line weight. Titles and axis
    // positions are stored unparsed, and check boxes, lists and radio buttons cannot fail. Integer
    // messages double the quotes around the raw text, while the float message single-quotes the
    // trimmed text.
    const std::vector<Failing> failing{
        {1, [&] { form.edt4->setText("1e3"); }, [&] { form.edt4->setText("101"); },
         "''1e3'' is not a valid integer value"},
        {2, [&] { form.edt3->setText("2147483648"); }, [&] { form.edt3->setText("102"); },
         "''2147483648'' is not a valid integer value"},
        {5, [&] { form.cbb1->setEditText(" thin "); },
         [&] { form.cbb1->setEditText(decimal("2.25")); },
         "'thin' is not a valid floating point value"},
        {6, [&] { form.cbb3->setEditText("six"); }, [&] { form.cbb3->setEditText("6"); },
         "''six'' is not a valid integer value"},
        {9, [&] { form.edt8->setText("1 1"); }, [&] { form.edt8->setText("11"); },
         "''1 1'' is not a valid integer value"},
        {10, [&] { form.edt9->setText(""); }, [&] { form.edt9->setText("12"); },
         "'''' is not a valid integer value"},
        {11, [&] { form.edt10->setText("--13"); }, [&] { form.edt10->setText("13"); },
         "''--13'' is not a valid integer value"},
        {14, [&] { form.edt11->setText("15px"); }, [&] { form.edt11->setText("15"); },
         "''15px'' is not a valid integer value"},
    };

    // The record is reset for each case, because the previous case left its earlier steps stored.
    for (const Failing& f : failing) {
        SCOPED_TRACE("step " + std::to_string(f.step));
        record = defaults();
        ExcelOp expected = record;
        // For a failure at step n, the first n-1 steps are applied. For example, step 6 applies
        // steps 1 to 5, ending with LineWeight 2.25.
        for (int i = 0; i < f.step - 1; ++i)
            steps[static_cast<std::size_t>(i)](expected);

        f.breakIt();
        // The message must also match, which shows the failure happened at the intended step and
        // not at an earlier one.
        EXPECT_EQ(thrownMessage<quendrix::EConvertError>([&] { form.btn1Click(nullptr); }),
                  f.message);
        EXPECT_EQ(record, expected);
        // Must come after the check, so the next case's earlier steps all parse.
        f.mendIt();
    }

    // With every text mended all 24 steps store.
    record = defaults();
    ExcelOp expected = record;
    for (const auto& step : steps)
        step(expected);
    // With every widget valid, one Update stores all 24 steps in the order listed.
    form.btn1Click(nullptr);
    EXPECT_EQ(record, expected);
}

// The text is parsed once and rounded to the nearest float. The stored value equals 0.1f but not
// the double 0.1, so no second rounding through another type took place.
TEST_F(ExportDialog, LineWeightIsRoundedOnceToTheNearestFloat) {
    form.cbb1->setEditText(decimal("0.1"));
    form.btn1Click(nullptr);
    EXPECT_EQ(record.LineWeight, 0.1f);
    EXPECT_NE(static_cast<double>(record.LineWeight), 0.1);
}

// 1e39 lies above the largest float, so step 5 throws EOverflow instead of a conversion error.
// Steps 1 and 2 stored Width 450 and Height 7; steps 3 and 4 match the defaults, so nothing else
// differs. The text contains no decimal separator, so decimal() is not needed.
TEST_F(ExportDialog, LineWeightBeyondTheFloatRangeIsAnOverflowAtItsStep) {
    form.cbb1->setEditText("1e39");
    form.edt3->setText("7");
    const ExcelOp before = record;
    EXPECT_EQ(thrownMessage<quendrix::EOverflow>([&] { form.btn1Click(nullptr); }),
              "Floating point overflow");
    ExcelOp expected = before;
    expected.Width = 450;
    expected.Height = 7;
    EXPECT_EQ(record, expected);
}

TEST_F(ExportDialog, BothExportModes) {
    // The two radio buttons are exclusive: checking one unchecks the other.
    form.rb2->setChecked(true);
    EXPECT_FALSE(form.rb1->isChecked());
    form.btn1Click(nullptr);
    EXPECT_EQ(record.ExportMode, 1);
    form.rb1->setChecked(true);
    EXPECT_FALSE(form.rb2->isChecked());
    // Update writes ExportMode every time, so it can go back from 1 to 0.
    form.btn1Click(nullptr);
    EXPECT_EQ(record.ExportMode, 0);
}

// "Update"'s tool tip and accessible description tell whether the export
// uses what the dialog shows; without a record they say nothing.
TEST_F(ExportDialog, UpdatesToolTipTellsWhetherTheExportUsesWhatIsShown) {
    // The two texts shown on Update's tool tip and accessible description.
    const QString other = "The export uses other settings than those shown here: press Update "
                          "to use these.";
    const QString same = "The export uses the settings shown here.";
    // The initial state and the defaults differ by design.
    EXPECT_TRUE(form.showsOtherSettings());
    EXPECT_EQ(form.btn1->toolTip(), other);
    EXPECT_EQ(form.btn1->accessibleDescription(), other);
    form.btn1Click(nullptr);
    EXPECT_FALSE(form.showsOtherSettings());
    EXPECT_EQ(form.btn1->toolTip(), same);
    EXPECT_EQ(form.btn1->accessibleDescription(), same);
    // Each kind of widget, changed and changed back.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> changes{
        {"edit", [this](bool on) { form.edt4->setText(on ? "451" : "450"); }},
        {"editable list", [this](bool on) { form.cbb1->setEditText(on ? "0.75" : "0.5"); }},
        {"list", [this](bool on) { form.cbb4->setCurrentIndex(on ? 1 : 0); }},
        {"check box", [this](bool on) { form.chk4->setChecked(on); }},
        {"radio button", [this](bool on) { (on ? form.rb2 : form.rb1)->setChecked(true); }},
    };
    for (const auto& [kind, change] : changes) {
        SCOPED_TRACE(kind);
        change(true);
        EXPECT_EQ(form.btn1->toolTip(), other);
        change(false);
        EXPECT_EQ(form.btn1->toolTip(), same);
    }
    // A width that cannot parse counts as differing from the record.
    form.edt4->clear(); // a text "Update" cannot take
    EXPECT_EQ(form.btn1->toolTip(), other);
    // Without a record there is nothing to compare against: no difference is reported, and both
    // texts are cleared.
    form.setOptions(nullptr);
    EXPECT_FALSE(form.showsOtherSettings());
    EXPECT_TRUE(form.btn1->toolTip().isEmpty());
    EXPECT_TRUE(form.btn1->accessibleDescription().isEmpty());
}

// Close only hides the dialog: it neither writes the record nor resets the widgets, and the record
// stays attached.
TEST_F(ExportDialog, CloseLeavesRecordAndWidgetsAsTheyAre) {
    form.showDialog();
    ASSERT_TRUE(form.isVisible());
    form.edt4->setText("999");
    form.chk5->setChecked(true);
    const ExcelOp before = record;

    form.btn2Click(nullptr);

    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(record, before);
    EXPECT_EQ(form.edt4->text(), "999");
    EXPECT_TRUE(form.chk5->isChecked());
    EXPECT_EQ(form.options(), &record);
}

TEST_F(ExportDialog, CloseEndsAModalShowingWithTheCancelResult) {
    // The zero-delay timer fires only once exec() has entered its event loop. Close then ends that
    // loop with the Rejected result.
    QTimer::singleShot(0, &form, [this] { form.btn2Click(nullptr); });
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
}

// The record is detached after the edit, so Update must throw instead of writing through a stale
// pointer. Both the record and the widget stay as they were.
TEST(ExportDialogNoRecord, UpdateWithoutARecordChangesNothingAndSaysSo) {
    TExportOptionForm form;
    ExcelOp record = defaults();
    form.setOptions(&record);
    form.edt4->setText("1");
    form.setOptions(nullptr);
    const ExcelOp before = record;

    EXPECT_EQ(thrownMessage<quendrix::Exception>([&] { form.btn1Click(nullptr); }),
              "No export options record is attached to the dialog");
    EXPECT_EQ(record, before);
    EXPECT_EQ(form.edt4->text(), "1");
}

// -- wiring ----------------------------------------------------------------

TEST(ExportOptionsWiring, MainWindowHoldsTheDefaultsFromConstruction) {
    // Constructing the main window gives excelOp the defaults, MarkerColorMode zero included.
    TForm1 window;
    EXPECT_EQ(window.excelOp, defaults());
    EXPECT_TRUE(window.excelOp.Handle.isNull());
    EXPECT_EQ(window.excelOp.MarkerColorMode, 0);
}

TEST(ExportOptionsWiring, PressedButtonsGoThroughTheErrorReport) {
    QStringList reports;
    // setErrorPresenter returns the presenter it replaces, which is restored at the end. A real
    // click routes the thrown error to the presenter instead of out of the event loop.
    const auto previous = quendrix::setErrorPresenter(
        [&](const quendrix::ReportedError& report) { reports.append(report.text); });
    TExportOptionForm form;
    ExcelOp record = defaults();
    form.setOptions(&record);
    form.edt4->setText("  ");
    form.edt3->setText("7");

    QTest::mouseClick(form.btn1, Qt::LeftButton);
    // The reported text ends with a period, unlike the thrown message.
    EXPECT_EQ(reports, QStringList{"'''' is not a valid integer value."});
    EXPECT_EQ(record, defaults()); // failed at the first step

    form.edt4->setText("12");
    QTest::mouseClick(form.btn1, Qt::LeftButton);
    // The second click succeeds, so no further report is added.
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(record.Width, 12);
    EXPECT_EQ(record.Height, 7);
    quendrix::setErrorPresenter(previous);
}

// Return, Enter and Escape in an edit neither close the dialog nor run Update. Only the Close
// button hides it, and none of this reports an error.
TEST(ExportOptionsWiring, CloseButtonHidesEnterAndEscapeDoNothing) {
    quendrix::test::ErrorCapture errors;
    TExportOptionForm form;
    ExcelOp record = defaults();
    form.setOptions(&record);
    form.showDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    form.edt4->setFocus();
    QTest::keyClick(form.edt4, Qt::Key_Return);
    QTest::keyClick(form.edt4, Qt::Key_Enter);
    QTest::keyClick(form.edt4, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(record, defaults());

    QTest::mouseClick(form.btn2, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(record, defaults());
    EXPECT_TRUE(errors.messages().isEmpty());
}

// A real click with no record attached goes to the error report as one message ending with a
// period.
TEST(ExportOptionsWiring, UpdateWithoutARecordIsReported) {
    quendrix::test::ErrorCapture errors;
    TExportOptionForm form;
    QTest::mouseClick(form.btn1, Qt::LeftButton);
    EXPECT_EQ(errors.messages(),
              QStringList{"No export options record is attached to the dialog."});
}

TEST(ExportOptionsWiring, ShownCentredOverTheMainWindow) {
    TForm1 window;
    window.move(40, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TExportOptionForm form;
    form.showDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The dialog and the main window must share a centre within 2 pixels of Manhattan distance,
    // leaving room for rounding.
    const QPoint offset = form.frameGeometry().center() - window.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    form.close();
}

// Start-up as the entry function runs it: the main window into Form1, then
// the dialog into ExportOptionForm, then the main window shown by the loop.
TEST(ExportOptionsStartUp, DialogExistsAfterStartUpAndIsNeverShown) {
    // Held in an optional built in place, so the forms can be destroyed at a chosen point with
    // reset() and the globals checked afterwards.
    std::optional<quendrix::ApplicationForms> forms(std::in_place);
    TForm1* window = &forms->mainWindow();
    TExportOptionForm* dialog = &forms->exportOptions();
    // Start-up publishes both forms through the globals Form1 and ExportOptionForm.
    ASSERT_EQ(Form1, window);
    ASSERT_EQ(ExportOptionForm, dialog);

    // Counts every Show event the dialog receives. It returns false, so the events still reach the
    // dialog.
    struct ShowCounter : QObject {
        int shows = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show)
                ++shows;
            return false;
        }
    } counter;
    dialog->installEventFilter(&counter);

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Lets pending events run, so a show queued during start-up would also be counted.
    QTest::qWait(50);

    ASSERT_NE(ExportOptionForm, nullptr);
    EXPECT_FALSE(ExportOptionForm->isVisible());
    EXPECT_EQ(counter.shows, 0);
    EXPECT_EQ(ExportOptionForm->options(), nullptr);
    // The dialog has no parent widget: it is a top-level window of its own.
    EXPECT_EQ(ExportOptionForm->parentWidget(), nullptr); // the application's
    EXPECT_EQ(window->excelOp, defaults());
    EXPECT_NE(QApplication::activeModalWidget(), dialog);

    dialog->removeEventFilter(&counter);
    // Destroying the forms must clear both globals, so nothing is left pointing at a deleted form.
    forms.reset();
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(ExportOptionForm, nullptr);
}
