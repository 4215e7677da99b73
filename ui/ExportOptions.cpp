// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportOptions.h"

#include "Designer.h"
#include "Dispatch.h"
#include "EngineText.h"
#include "Errors.h"
#include "Exportexcel.h"
#include "FieldLimit.h"
#include "Placement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>

TExportOptionForm* ExportOptionForm = nullptr;

namespace {

using namespace quendrix;

// The rows of a group: a caption at the left, its field in the column
// right of it.
QLabel* rowLabel(QWidget* group, const char* name, const QString& caption, int top) {
    return makeLabel(group, name, caption, QRect(10, top + 3, 100, 15));
}

QRect fieldPlace(int top) {
    return {112, top, 92, 21};
}

QRect checkPlace(int top) {
    return {12, top, 180, 17};
}

QStringList numbers(int from, int to) {
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QString::number(i);
    return list;
}

} // namespace

TExportOptionForm::TExportOptionForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ExportOptionForm"));
    setWindowTitle(tr("Export Options"));
    setFont(designFont("Tahoma", 11));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    resize(463, 480);

    const QStringList colourModes{tr("Auto"), tr("Same as Plot Panel")};

    grp1 = makeGroup(this, "grp1", tr("Serie"), {8, 8, 217, 216});
    lbl1 = rowLabel(grp1, "lbl1", tr("Line Weight"), 24);
    const QStringList weights{
        QStringLiteral("0"), QStringLiteral("0.25"), QStringLiteral("0.5"), QStringLiteral("0.75"),
        QStringLiteral("1"), QStringLiteral("1.25"), QStringLiteral("1.5")};
    cbb1 = makeList(grp1, "cbb1", weights, 2, fieldPlace(24), true);
    lbl2 = rowLabel(grp1, "lbl2", tr("Line Color"), 55);
    cbb4 = makeList(grp1, "cbb4", colourModes, 0, fieldPlace(55));
    chk1 = makeCheckBox(grp1, "chk1", tr("Show Maker"), checkPlace(88), true);
    lbl3 = rowLabel(grp1, "lbl3", tr("Maker Style"), 117);
    cbb2 = makeList(grp1, "cbb2", numbers(1, 9), 7, fieldPlace(117));
    lbl4 = rowLabel(grp1, "lbl4", tr("Maker Size"), 148);
    cbb3 = makeList(grp1, "cbb3", numbers(2, 10), 2, fieldPlace(148), true);
    lbl5 = rowLabel(grp1, "lbl5", tr("Maker Color"), 179);
    cbb5 = makeList(grp1, "cbb5", colourModes, 0, fieldPlace(179));

    grp2 = makeGroup(this, "grp2", tr("Axis"), {8, 230, 217, 243});
    chk2 = makeCheckBox(grp2, "chk2", tr("Show Axis Title"), checkPlace(22), false);
    lbl6 = rowLabel(grp2, "lbl6", tr("X Axis Title"), 47);
    edt1 = makeEdit(grp2, "edt1", tr("X Axis"), fieldPlace(47));
    lbl7 = rowLabel(grp2, "lbl7", tr("Y Axis Title"), 74);
    edt2 = makeEdit(grp2, "edt2", tr("Y Axis"), fieldPlace(74));
    lbl8 = rowLabel(grp2, "lbl8", tr("Font Size"), 101);
    edt9 = makeEdit(grp2, "edt9", QStringLiteral("10"), fieldPlace(101));
    chk6 = makeCheckBox(grp2, "chk6", tr("Show Axis Line"), checkPlace(130), false);
    lbl9 = rowLabel(grp2, "lbl9", tr("X Axis Position"), 155);
    edt6 = makeEdit(grp2, "edt6", QStringLiteral("-1000"), fieldPlace(155));
    lbl10 = rowLabel(grp2, "lbl10", tr("Y Axis Position"), 182);
    edt7 = makeEdit(grp2, "edt7", QStringLiteral("-1000"), fieldPlace(182));
    lbl11 = rowLabel(grp2, "lbl11", tr("Ticklabel Font Size"), 209);
    edt8 = makeEdit(grp2, "edt8", QStringLiteral("10"), fieldPlace(209));

    grp4 = makeGroup(this, "grp4", tr("Lengend"), {238, 8, 214, 105});
    chk3 = makeCheckBox(grp4, "chk3", tr("Show Lengend"), checkPlace(22), true);
    chk4 = makeCheckBox(grp4, "chk4", tr("IncludeInLayout"), checkPlace(46), false);
    lbl12 = rowLabel(grp4, "lbl12", tr("Font Size"), 72);
    edt10 = makeEdit(grp4, "edt10", QStringLiteral("10"), fieldPlace(72));

    grp5 = makeGroup(this, "grp5", tr("Title"), {238, 119, 214, 112});
    chk5 = makeCheckBox(grp5, "chk5", tr("Show Graph Title"), checkPlace(22), false);
    lbl13 = rowLabel(grp5, "lbl13", tr("Title"), 50);
    edt5 = makeEdit(grp5, "edt5", tr("Graph Title"), fieldPlace(50));
    lbl14 = rowLabel(grp5, "lbl14", tr("Font Size"), 80);
    edt11 = makeEdit(grp5, "edt11", QStringLiteral("14"), fieldPlace(80));

    grp3 = makeGroup(this, "grp3", tr("Plot Area"), {237, 237, 214, 108});
    lbl15 = rowLabel(grp3, "lbl15", tr("Height"), 22);
    edt3 = makeEdit(grp3, "edt3", QStringLiteral("250"), fieldPlace(22));
    lbl16 = rowLabel(grp3, "lbl16", tr("Width"), 50);
    edt4 = makeEdit(grp3, "edt4", QStringLiteral("450"), fieldPlace(50));
    chk7 = makeCheckBox(grp3, "chk7", tr("Show Plot Area Line"), checkPlace(80), false);

    grp6 = makeGroup(this, "grp6", tr("Export Mode"), {237, 357, 215, 81});
    rb1 = makeRadioButton(grp6, "rb1", tr("Single Output"), checkPlace(22), true);
    rb2 = makeRadioButton(grp6, "rb2", tr("Combined Output"), checkPlace(48), false);

    // Every field, the editable lists' too, holds what a field holds.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        limitFieldLength(field);

    // No button is the dialog's default: Enter in a field does nothing.
    btn1 = makeButton(this, "btn1", tr("Update"), {237, 444, 96, 25});
    btn2 = makeButton(this, "btn2", tr("Close"), {348, 444, 104, 25});
    // Through the dispatch layer: a failing step reaches the one error report.
    connectHandler(btn1, &QPushButton::clicked, this, &TExportOptionForm::btn1Click);
    connectHandler(btn2, &QPushButton::clicked, this, &TExportOptionForm::btn2Click);

    // Every change of a widget may make the dialog differ from the record.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, [this] { updateNote(); });
    for (QComboBox* list : findChildren<QComboBox*>())
        connect(list, &QComboBox::currentTextChanged, this, [this] { updateNote(); });
    for (QAbstractButton* box : findChildren<QAbstractButton*>())
        if (box->isCheckable())
            connect(box, &QAbstractButton::toggled, this, [this] { updateNote(); });

    Options = nullptr;
}

void TExportOptionForm::setOptions(ExcelOp* options) {
    Options = options;
    updateNote();
}

bool TExportOptionForm::showsOtherSettings() const {
    if (Options == nullptr)
        return false;
    // What "Update" would make of the record, without touching it.
    try {
        ExcelOp shown = *Options;
        writeWidgets(shown);
        return !(shown == *Options);
    } catch (const Exception&) {
        return true;
    }
}

void TExportOptionForm::updateNote() {
    QString note;
    if (Options != nullptr)
        note = showsOtherSettings() ? tr("The export uses other settings than those shown here: "
                                         "press Update to use these.")
                                    : tr("The export uses the settings shown here.");
    btn1->setToolTip(note);
    btn1->setAccessibleDescription(note);
}

void TExportOptionForm::showDialog() {
    show();
    raise();
    activateWindow();
}

void TExportOptionForm::btn1Click(QObject*) {
    if (Options == nullptr)
        throw Exception(tr("No export options record is attached to the dialog").toStdString());
    // The note follows the record, also when a step fails part-way.
    struct Refresh {
        TExportOptionForm* form;
        ~Refresh() { form->updateNote(); }
    } refresh{this};
    writeWidgets(*Options);
}

void TExportOptionForm::writeWidgets(ExcelOp& o) const {
    o.Width = parseIntegerField(edt4->text());
    o.Height = parseIntegerField(edt3->text());
    o.ShowLegend = chk3->isChecked();
    o.LegendIncludeInLayout = chk4->isChecked();
    o.LineWeight = parseSingleField(cbb1->currentText());
    o.MarkerSize = parseIntegerField(cbb3->currentText());
    o.ShowMarker = chk1->isChecked();
    o.MarkerStyle = parseIntegerField(cbb2->currentText());
    o.TickLabelFontSize = parseIntegerField(edt8->text());
    o.AxisFontSize = parseIntegerField(edt9->text());
    o.LegendFontSize = parseIntegerField(edt10->text());
    o.ShowTitle = chk5->isChecked();
    o.Title = trimmedText(edt5->text()).toLocal8Bit();
    o.TitleFontSize = parseIntegerField(edt11->text());
    o.ShowAxisLine = chk6->isChecked();
    o.XAxisPosition = edt6->text().toLocal8Bit();
    o.YAxisPosition = edt7->text().toLocal8Bit();
    o.ShowAxisTitle = chk2->isChecked();
    o.XAxisTitle = edt1->text().toLocal8Bit();
    o.YAxisTitle = edt2->text().toLocal8Bit();
    o.ShowPlotAreaLine = chk7->isChecked();
    o.LineColorMode = cbb4->currentIndex();
    o.MarkerColorMode = cbb5->currentIndex();
    o.ExportMode = rb1->isChecked() ? 0 : 1;
}

void TExportOptionForm::btn2Click(QObject*) {
    close();
}

void TExportOptionForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Centred over the main window (the owner's window, or the application's
    // visible main window), or over the screen when there is none.
    const QWidget* over = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (over == nullptr) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow*>(w) != nullptr && w->isVisible()) {
                over = w;
                break;
            }
        }
    }
    centreWindow(*this, over);
    updateNote();
}

void TExportOptionForm::keyPressEvent(QKeyEvent* event) {
    // Neither Enter nor Escape does anything here; only the buttons act.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
