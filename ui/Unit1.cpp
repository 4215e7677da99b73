// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "About.h"
#include "Accessibility.h"
#include "Convert.h"
#include "Deployment.h"
#include "Designer.h"
#include "Dispatch.h"
#include "DonationForm.h"
#include "EngineText.h"
#include "ExportOptions.h"
#include "FieldLimit.h"
#include "ModalDialog.h"
#include "Pictures.h"
#include "Placement.h"
#include "Sweep.h"
#include "Units.h"
#include "WebLinks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QShowEvent>

#include <algorithm>
#include <utility>

TForm1* Form1 = nullptr;

namespace {

using namespace quendrix;

// Distances of the chart's place to the client area's edges.
constexpr int ChartLeft = 403;
constexpr int ChartTop = 8;
constexpr int ChartRight = 11;
constexpr int ChartBottom = 33;

// The filters of the file dialogs: each description with its pattern.
const std::pair<const char*, const char*> FileFilters[] = {
    {QT_TRANSLATE_NOOP("TForm1", "CSV Files"), "*csv"},
    {QT_TRANSLATE_NOOP("TForm1", "TXT(*txt)"), "*txt"},
    {QT_TRANSLATE_NOOP("TForm1", "Excel 97-2003 工作簿(*.xls)"), "*.xls"},
    {QT_TRANSLATE_NOOP("TForm1", "Word 97-2003 工作簿(*.doc)"), "*.doc"},
};

// The window's font: every widget uses it unless it has its own.
QFont windowFont() {
    return designFont("Tahoma", 11);
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));

    // 1. Every widget with its design values.
    client_ = make<QWidget>(this, "client");
    client_->setFont(windowFont());
    setCentralWidget(client_);
    createMenu();
    createFileDialogs();
    createSinglePointPanel();
    createChartPlace();
    createCurvePanel();
    createStatusBar();
    for (QLineEdit* field : {edt1, edt2, edt3, edt4, edt6})
        limitFieldLength(field);
    arrangeTabOrder();
    describeForAccessibility();
    // A caption longer than its place (in a translation, or in a wider font
    // than the design's) keeps its field clear of its text.
    for (const auto& [caption, field] : captionedFields())
        keepFieldClearOfCaption(caption, field);
    connectHandlers();
    client_->installEventFilter(this);
    client_->setMinimumSize(MinimumClientWidth, MinimumClientHeight);
    resize(ClientWidth, ClientHeight + mm1->sizeHint().height());
    layoutAnchored();

    // 2. The export options record is zeroed with the window's storage
    //    (value-initialised member).

    // 3. Caption.
    setWindowTitle(QStringLiteral("Quendrix"));
    setWindowIcon(pictures::applicationIcon());

    // 4. The export options record's defaults.
    excelOp.SetDefaults();

    // 5. Both file dialogs start in the program's own directory.
    const QString programDir = QCoreApplication::applicationDirPath();
    dlgOpen1->setDirectory(programDir);
    dlgSave1->setDirectory(programDir);

    // 6. The three unit labels.
    UpdateUnitLabel(cbb1->currentText(), cbb2->currentText(), lbl5);
    UpdateUnitLabel(cbb3->currentText(), cbb4->currentText(), lbl9);
    UpdateUnitLabel(cbb5->currentText(), cbb6->currentText(), lbl14);
}

TForm1::~TForm1() {
    // The dialog outlives the window: it must not keep writing into this
    // window's record.
    if (ExportOptionForm != nullptr && ExportOptionForm->options() == &excelOp)
        ExportOptionForm->setOptions(nullptr);
}

void TForm1::createMenu() {
    mm1 = named(new QMenuBar(this), "mm1");
    setMenuBar(mm1);
    // "File" is a top-level item without entries; choosing it does nothing.
    mniImportData1 = named(mm1->addAction(tr("File")), "mniImportData1");
    mniAbout1 = named(mm1->addMenu(tr("Help")), "mniAbout1");

    const QString host = HomeHost();
    mniAbout2 = named(mniAbout1->addAction(tr("About")), "mniAbout2");
    mniDonation1 = named(mniAbout1->addAction(tr("Donation(捐助)")), "mniDonation1");
    mniVisitSite = named(mniAbout1->addAction(tr("访问 %1").arg(host)), "mniVisitSite");
    mniHowtouse1 = named(mniAbout1->addAction(tr("使用帮助 How to use?")), "mniHowtouse1");
    mniSoftwareBox = named(mniAbout1->addAction(tr("软件盒子(%1)").arg(host)), "mniSoftwareBox");
}

void TForm1::createFileDialogs() {
    QStringList parts;
    for (const auto& [description, pattern] : FileFilters)
        parts << tr(description) << QString::fromLatin1(pattern);
    const QStringList filters = qtNameFilters(parts.join(u'|'));
    dlgOpen1 = named(new FileDialog(QFileDialog::AcceptOpen, this), "dlgOpen1");
    dlgOpen1->setNameFilters(filters);
    dlgSave1 = named(new FileDialog(QFileDialog::AcceptSave, this), "dlgSave1");
    dlgSave1->setNameFilters(filters);
}

void TForm1::createSinglePointPanel() {
    const QStringList lengths = unitTexts(LengthUnits);
    const QStringList forces = unitTexts(ForceUnits);
    grp3 = makeGroup(client_, "grp3", tr("单点计算"), {8, 8, 384, 265});

    grp1 = makeGroup(grp3, "grp1", tr("Input"), {14, 57, 356, 96});
    lbl4 = makeLabel(grp1, "lbl4", tr("Damping coefficient"), {24, 66});
    lbl2 = makeLabel(grp1, "lbl2", tr("Length Unit"), {24, 28});
    lbl3 = makeLabel(grp1, "lbl3", tr("Force Unit"), {197, 28});
    lbl5 = makeLabel(grp1, "lbl5", QStringLiteral("Unit"), {229, 66});
    edt2 = makeEdit(grp1, "edt2", QStringLiteral("2000"), {134, 63, 75, 21});
    cbb1 = makeList(grp1, "cbb1", lengths, 0, {93, 24, 75, 21});
    cbb2 = makeList(grp1, "cbb2", forces, 1, {261, 24, 75, 21});

    grp2 = makeGroup(grp3, "grp2", tr("OutPut"), {14, 159, 357, 93});
    lbl6 = makeLabel(grp2, "lbl6", tr("Damping coefficient"), {24, 60});
    lbl7 = makeLabel(grp2, "lbl7", tr("Length Unit"), {24, 28});
    lbl8 = makeLabel(grp2, "lbl8", tr("Force Unit"), {192, 28});
    lbl9 = makeLabel(grp2, "lbl9", QStringLiteral("Unit"), {229, 60});
    edt3 = makeEdit(grp2, "edt3", QString(), {134, 57, 75, 21});
    edt3FullPrecision_ = new FullPrecisionField(edt3);
    cbb3 = makeList(grp2, "cbb3", lengths, 2, {93, 24, 75, 21});
    cbb4 = makeList(grp2, "cbb4", forces, 1, {261, 24, 75, 21});

    lbl1 = makeLabel(grp3, "lbl1", tr("Damping Exponent (Cexp)"), {14, 33});
    edt1 = makeEdit(grp3, "edt1", QStringLiteral("0.4"), {147, 30, 76, 21});
    btn1 = makeButton(grp3, "btn1", tr("Convert"), {243, 27, 128, 25});
}

void TForm1::createChartPlace() {
    cht1 = make<ChartView>(client_, "cht1");
    lnsrsSeries1 = &cht1->series();
    cht1->setFocusPolicy(Qt::NoFocus);
    cht1->setGeometry(ChartLeft, ChartTop, ClientWidth - ChartLeft - ChartRight,
                      ClientHeight - ChartTop - ChartBottom);
    mniExportExcel = named(new QAction(tr("Export to Excel…"), this), "mniExportExcel");
    mniExportOptions = named(new QAction(tr("Export options…"), this), "mniExportOptions");
    cht1->addMenuAction(mniExportExcel, true);
    cht1->addMenuAction(mniExportOptions, false);
}

void TForm1::createCurvePanel() {
    const QStringList lengths = unitTexts(LengthUnits);
    const QStringList forces = unitTexts(ForceUnits);
    grp4 = makeGroup(client_, "grp4", tr("参数曲线"), {8, 279, 384, 242});
    lbl10 = makeLabel(grp4, "lbl10", tr("Damping Exponent  (Cexp)"), {13, 32});

    grp5 = makeGroup(grp4, "grp5", tr("Input"), {13, 57, 358, 115});
    lbl11 = makeLabel(grp5, "lbl11", tr("Damping coefficients"), {25, 66});
    lbl12 = makeLabel(grp5, "lbl12", tr("Length Unit"), {24, 28});
    lbl13 = makeLabel(grp5, "lbl13", tr("Force Unit"), {193, 31});
    lbl14 = makeLabel(grp5, "lbl14", tr("Damping coefficient"), {243, 90});
    edt4 = makeEdit(grp5, "edt4", QStringLiteral("2000:500:20000"), {134, 63, 203, 21});
    cbb5 = makeList(grp5, "cbb5", lengths, 0, {94, 25, 75, 21});
    cbb6 = makeList(grp5, "cbb6", forces, 1, {262, 28, 75, 21});

    grp6 = makeGroup(grp4, "grp6", tr("OutPut"), {13, 178, 358, 55});
    lbl16 = makeLabel(grp6, "lbl16", tr("Length Unit"), {24, 28});
    lbl17 = makeLabel(grp6, "lbl17", tr("Force Unit"), {199, 27});
    cbb7 = makeList(grp6, "cbb7", lengths, 2, {94, 24, 75, 21});
    cbb8 = makeList(grp6, "cbb8", forces, 1, {262, 24, 75, 21});

    edt6 = makeEdit(grp4, "edt6", QStringLiteral("0.4"), {147, 29, 75, 21});
    btn2 = makeButton(grp4, "btn2", tr("绘制参数曲线"), {243, 26, 128, 25});
}

void TForm1::createStatusBar() {
    rzstsbr2 = make<StatusBar>(client_, "rzstsbr2");
    rzfldsts1 = named(new StatusPane, "rzfldsts1");
    rzfldsts2 = named(new StatusPane, "rzfldsts2");
    rzfldsts3 = named(new StatusPane, "rzfldsts3");

    rzfldsts3->setText(QStringLiteral("  ") + text(deployment::MakerShortName));
    rzfldsts3->setFont(designFont("Tahoma", 11, true));
    rzfldsts1->setText(tr("  Welcome to my Website :      "));
    rzfldsts1->setFont(designFont("MS Sans Serif", 11, true));
    rzfldsts2->setText(u' ' + HomeHost() + QStringLiteral("       "));
    rzfldsts2->setFont(designFont("MS Sans Serif", 11, true));
    setFontColor(rzfldsts2, Qt::black);
    rzfldsts2->setBorderWidth(3);

    rzstsbr2->addPane(rzfldsts3, 93);
    rzstsbr2->addPane(rzfldsts1, 167);
    rzstsbr2->addPane(rzfldsts2, 111);
}

void TForm1::arrangeTabOrder() {
    // grp3 (grp1, grp2, edt1, btn1), then the chart (takes no focus), then
    // grp4 (grp5, grp6, edt6, btn2).
    const QWidget* const order[] = {edt2, cbb1, cbb2, edt3, cbb3, cbb4, edt1, btn1,
                                    edt4, cbb5, cbb6, cbb7, cbb8, edt6, btn2};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
    // The first field in tab order has the focus when the window opens.
    edt2->setFocus(Qt::OtherFocusReason);
}

std::array<std::pair<QLabel*, QWidget*>, 13> TForm1::captionedFields() const {
    return {{
        {lbl1, edt1},
        {lbl4, edt2},
        {lbl2, cbb1},
        {lbl3, cbb2},
        {lbl6, edt3},
        {lbl7, cbb3},
        {lbl8, cbb4},
        {lbl10, edt6},
        {lbl11, edt4},
        {lbl12, cbb5},
        {lbl13, cbb6},
        {lbl16, cbb7},
        {lbl17, cbb8},
    }};
}

void TForm1::describeForAccessibility() {
    // Each caption is tied to its field, so assistive technology announces
    // the field by it. The captions carry no access key, and a buddy adds
    // none.
    for (const auto& [caption, field] : captionedFields())
        caption->setBuddy(field);

    // Both panels have fields of the same caption: the names tell them apart.
    const std::pair<QWidget*, const char*> names[] = {
        {edt1, QT_TR_NOOP("Single-point damping exponent (Cexp)")},
        {edt2, QT_TR_NOOP("Input damping coefficient")},
        {cbb1, QT_TR_NOOP("Input length unit")},
        {cbb2, QT_TR_NOOP("Input force unit")},
        {edt3, QT_TR_NOOP("Result: converted damping coefficient")},
        {cbb3, QT_TR_NOOP("Output length unit")},
        {cbb4, QT_TR_NOOP("Output force unit")},
        {edt6, QT_TR_NOOP("Curve damping exponent (Cexp)")},
        {edt4, QT_TR_NOOP("Curve damping coefficient range, start:step:end")},
        {cbb5, QT_TR_NOOP("Curve input length unit")},
        {cbb6, QT_TR_NOOP("Curve input force unit")},
        {cbb7, QT_TR_NOOP("Curve output length unit")},
        {cbb8, QT_TR_NOOP("Curve output force unit")},
    };
    for (const auto& [field, name] : names)
        field->setAccessibleName(tr(name));

    // A group inside a group is named by its own caption, not the outer one's.
    for (QGroupBox* group : {grp1, grp2, grp5, grp6})
        group->setAccessibleName(group->title());

    // The captions in Chinese only.
    nameInEnglish(grp3, tr("Single-point conversion"));
    nameInEnglish(grp4, tr("Parameter curve"));
    nameInEnglish(btn2, tr("Plot parameter curve"));

    // The chart tells its points in its description (ChartView::describe).
    cht1->setAccessibleName(tr("Parameter curve chart"));

    // The host name in the status bar is a link to the home page.
    rzfldsts2->setLink(true);
    rzfldsts2->setAccessibleDescription(tr("Opens the home page in the web browser"));
}

void TForm1::connectHandlers() {
    connectHandler(btn1, &QPushButton::clicked, this, &TForm1::btn1Click);
    connectHandler(cbb1, &QComboBox::activated, this, &TForm1::cbb1Change);
    connectHandler(cbb2, &QComboBox::activated, this, &TForm1::cbb2Change);
    connectHandler(cbb3, &QComboBox::activated, this, &TForm1::cbb3Change);
    connectHandler(cbb4, &QComboBox::activated, this, &TForm1::cbb4Change);
    connectHandler(cbb5, &QComboBox::activated, this, &TForm1::cbb5Change);
    connectHandler(cbb6, &QComboBox::activated, this, &TForm1::cbb6Change);
    connectHandler(btn2, &QPushButton::clicked, this, &TForm1::btn2Click);
    connectHandler(mniExportExcel, &QAction::triggered, this, &TForm1::mniExportExcelClick);
    connectHandler(mniExportOptions, &QAction::triggered, this, &TForm1::mniExportOptionsClick);
    connectHandler(mniAbout2, &QAction::triggered, this, &TForm1::mniAbout2Click);
    connectHandler(mniDonation1, &QAction::triggered, this, &TForm1::mniDonation1Click);
    connectHandler(mniVisitSite, &QAction::triggered, this, &TForm1::mniVisitSiteClick);
    connectHandler(mniHowtouse1, &QAction::triggered, this, &TForm1::mniHowtouse1Click);
    connectHandler(mniSoftwareBox, &QAction::triggered, this, &TForm1::mniSoftwareBoxClick);
    connectHandler(rzfldsts2, &StatusPane::clicked, this, &TForm1::rzfldsts2Click);
    connectHandler(rzfldsts2, &StatusPane::mouseMoved, this, &TForm1::rzfldsts2MouseMove);
    connectHandler(rzfldsts2, &StatusPane::mouseLeft, this, &TForm1::rzfldsts2MouseLeave);
}

void TForm1::layoutAnchored() {
    // The panels stay at the top left; the chart keeps its distance to all
    // four edges; the status bar is docked at the bottom over the full width.
    const int w = client_->width();
    const int h = client_->height();
    const QSize chart(std::max(0, w - ChartLeft - ChartRight),
                      std::max(0, h - ChartTop - ChartBottom));
    cht1->setGeometry(ChartLeft, ChartTop, chart.width(), chart.height());
    // Near the minimum size the chart has no room at all: it is not drawn.
    cht1->setVisible(!chart.isEmpty());
    rzstsbr2->setGeometry(0, h - StatusBar::DefaultHeight, w, StatusBar::DefaultHeight);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize)
        layoutAnchored();
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event) {
    if (!shownOnce_ && !event->spontaneous()) {
        shownOnce_ = true;
        // On a screen smaller than the design the window opens fitted into
        // it: the chart takes what is left.
        fitIntoScreen(*this);
        centreWindow(*this, nullptr);
    }
    QMainWindow::showEvent(event);
}

void TForm1::UpdateUnitLabel(const QString& lengthUnit, const QString& forceUnit, QLabel* label) {
    label->setText(coefficientUnitText(forceUnit, lengthUnit));
    label->adjustSize();
}

// -- single-point panel -------------------------------------------------------

void TForm1::btn1Click(QObject*) {
    const UnitFactors factors = GetUnitFactors(cbb1->currentIndex(), cbb2->currentIndex(),
                                               cbb3->currentIndex(), cbb4->currentIndex());
    // The exponent is read first: with both texts wrong only its text is told.
    const double alpha = parseNumberField(edt1->text());
    const double c = parseNumberField(edt2->text());
    const double result = ConvertCoefficient(alpha, c, factors);
    edt3->setText(formatResult(result));
    // The digits the three decimals hide, in edt3's tooltip and context menu.
    edt3FullPrecision_->setResult(result,
                                  coefficientUnitText(cbb4->currentText(), cbb3->currentText()));
}

void TForm1::cbb1Change(QObject*) {
    UpdateUnitLabel(cbb1->currentText(), cbb2->currentText(), lbl5);
}

void TForm1::cbb2Change(QObject*) {
    UpdateUnitLabel(cbb1->currentText(), cbb2->currentText(), lbl5);
}

void TForm1::cbb3Change(QObject*) {
    UpdateUnitLabel(cbb3->currentText(), cbb4->currentText(), lbl9);
}

void TForm1::cbb4Change(QObject*) {
    UpdateUnitLabel(cbb3->currentText(), cbb4->currentText(), lbl9);
}

// -- parameter-curve panel ----------------------------------------------------

void TForm1::cbb5Change(QObject*) {
    UpdateUnitLabel(cbb5->currentText(), cbb6->currentText(), lbl14);
}

void TForm1::cbb6Change(QObject*) {
    UpdateUnitLabel(cbb5->currentText(), cbb6->currentText(), lbl14);
}

// -- chart --------------------------------------------------------------------

void TForm1::btn2Click(QObject*) {
    // 1.-3. Each press replaces the whole curve: the chart shows a new one
    //       without points, titled with the units selected now, before
    //       anything is parsed. The points go onto it when the handler ends,
    //       however it ends: after a failure those made before it stay.
    const QString inputUnit = coefficientUnitText(cbb6->currentText(), cbb5->currentText());
    const QString outputUnit = coefficientUnitText(cbb8->currentText(), cbb7->currentText());
    CurveModel start = ChartView::blankModel();
    start.x = {inputUnit, inputUnit};
    start.y = {outputUnit, outputUnit};
    ChartUpdate update(*cht1, curve_, std::move(start));
    ChartSeries& series = update.model().series.front();

    // 4. The factors of the same lists.
    const UnitFactors factors = GetUnitFactors(cbb5->currentIndex(), cbb6->currentIndex(),
                                               cbb7->currentIndex(), cbb8->currentIndex());

    // 5. The exponent of this panel, which names the curve.
    const double alpha = parseNumberField(edt6->text());
    series.exponent = alpha;
    series.name = curveName(alpha, inputUnit, outputUnit);

    // 6. The range.
    const SweepRange range = parseRangeField(edt4->text());

    // 7. The walk, its points straight into the curve. The range's point
    //    count (checked as the walk checks it) is reserved first, so the
    //    points are never moved while they are added.
    series.reserve(SweepPointCount(range));
    SweepPoints(range, alpha, factors, [&series](double x, double y) { series.add(x, y); });
}

// -- export -------------------------------------------------------------------

void TForm1::mniExportExcelClick(QObject*) {
    if (!curve_ || curve_->pointCount() == 0)
        return;
    const QString filter = tr("Excel workbook (*.xlsx)");
    const std::optional<SaveFileChoice> choice = chooseSaveFile(
        this, {tr("Export to Excel"), {filter, tr("All files (*)")}, QStringLiteral("curve.xlsx")});
    if (!choice)
        return;
    QString path = choice->path;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xlsx");

    // The export options dialog, open beside the window, may show other
    // settings than the record holds: the export's messages say so.
    QString note;
    if (ExportOptionForm != nullptr && ExportOptionForm->isVisible() &&
        ExportOptionForm->options() == &excelOp && ExportOptionForm->showsOtherSettings())
        note = tr("This export uses the settings last applied with Update, not those the "
                  "Export Options dialog shows.");
    const ExcelExport::Result result = excelExport_.exportCurve(
        this, path, chartSettings(excelOp, QString::fromUtf8(decimalSeparator())), curve_, note);
    if (!result.dropped.isEmpty()) {
        QString text = tr("A combined workbook holds at most %1 curves and %2 points, so the "
                          "oldest were left out: %3")
                           .arg(ExcelExport::MaxCombinedCurves)
                           .arg(ExcelExport::MaxCombinedPoints)
                           .arg(result.dropped.join(QStringLiteral("; ")));
        if (!note.isEmpty())
            text += QStringLiteral("\n\n") + note;
        QMessageBox box(QMessageBox::Information, tr("Export to Excel"), text, QMessageBox::Ok,
                        this);
        runModal(box);
    }
}

void TForm1::mniExportOptionsClick(QObject*) {
    if (ExportOptionForm == nullptr)
        return;
    ExportOptionForm->setOptions(&excelOp);
    ExportOptionForm->showDialog();
}

// -- web links and information dialogs -----------------------------------------

void TForm1::mniAbout2Click(QObject*) {
    ShowAbout(this);
}

void TForm1::mniDonation1Click(QObject*) {
    ShowDonation(this);
}

void TForm1::mniVisitSiteClick(QObject*) {
    OpenWebPage(this, HomePage());
}

void TForm1::mniHowtouse1Click(QObject*) {
    // There is no help page of its own: the home page.
    OpenWebPage(this, HomePage());
}

void TForm1::mniSoftwareBoxClick(QObject*) {
    OpenWebPage(this, SoftwareBoxPage());
}

void TForm1::rzfldsts2Click(QObject*) {
    // The pane shows the host name and opens it as it stands.
    OpenWebPage(this, HomeHost());
}

void TForm1::rzfldsts2MouseMove(QObject*, Qt::KeyboardModifiers, int, int) {
    ShowLinkHover(rzfldsts2);
}

void TForm1::rzfldsts2MouseLeave(QObject*) {
    ShowLinkNormal(rzfldsts2, linkBlack());
}
