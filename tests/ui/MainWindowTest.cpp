// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its start-up state, layout, menu and status bar, the
// single-point panel driven through real key and mouse events, and the error
// report with its dispatch layer.
#include "Deployment.h"
#include "Designer.h"
#include "Dispatch.h"
#include "ErrorReport.h"
#include "Errors.h"
#include "FieldLimit.h"
#include "Placement.h"
#include "StatusBar.h"
#include "UiTestSupport.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSizeGrip>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

// These PrintTo overloads sit inside Qt's namespace so that googletest finds them by
// argument-dependent lookup when it prints a failing QString, QRect, QSize or QPoint, including a
// Qt built with a namespace of its own.
QT_BEGIN_NAMESPACE
// Readable failures for Qt values.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
// A rectangle prints as position and size rather than two corners, in the same order as the
// QRect(x, y, width, height) literals of the tables below, so a failure can be read against the
// table entry.
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << "QSize(" << s.width() << " x " << s.height() << ')';
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "QPoint(" << p.x() << ", " << p.y() << ')';
}
QT_END_NAMESPACE

namespace {

using quendrix::test::ErrorCapture;

using quendrix::test::pick;
using quendrix::test::typeInto;

// The fixture adds only a few helpers; the window under test (form), the captured reports (errors)
// and activate() come from quendrix::test::MainWindowTest.
class MainWindow : public quendrix::test::MainWindowTest {
protected:
    // A real left click on btn1, at the button's centre by QTest's default, so the conversion runs
    // through the button's click handling just as it does for a user.
    void convert() { QTest::mouseClick(form->btn1, Qt::LeftButton); }

    // After "Convert": the result in edt3 and no report, or (with a message)
    // that one report and edt3 as it was before.
    void expectOutcome(const QString& result, const QString& message, const QString& before) {
        // An empty message marks a success case; the tables write {} for it. On a failure edt3
        // must still hold the text it had before, so a failed conversion never overwrites the
        // result field.
        if (message.isEmpty()) {
            EXPECT_EQ(errors.messages(), QStringList());
            EXPECT_EQ(form->edt3->text(), result);
        } else {
            EXPECT_EQ(errors.messages(), QStringList(message));
            EXPECT_EQ(form->edt3->text(), before);
        }
    }
};

// -- start-up ------------------------------------------------------------------

TEST_F(MainWindow, StartsWithCaptionUnitLabelsAndDesignValues) {
    EXPECT_EQ(form->windowTitle(), "Quendrix");
    EXPECT_EQ(form->lbl5->text(), "KN*(s/m)^Cexp");
    EXPECT_EQ(form->lbl9->text(), "KN*(s/mm)^Cexp");
    EXPECT_EQ(form->lbl14->text(), "KN*(s/m)^Cexp");
    EXPECT_EQ(form->edt1->text(), "0.4");
    EXPECT_EQ(form->edt2->text(), "2000");
    EXPECT_EQ(form->edt3->text(), "");
    EXPECT_EQ(form->edt6->text(), "0.4");
    EXPECT_EQ(form->edt4->text(), "2000:500:20000");
    // Each pair is a unit list and the entry it shows at start-up.
    const std::vector<std::pair<QComboBox*, QString>> lists = {
        {form->cbb1, "m"}, {form->cbb2, "KN"}, {form->cbb3, "mm"}, {form->cbb4, "KN"},
        {form->cbb5, "m"}, {form->cbb6, "KN"}, {form->cbb7, "mm"}, {form->cbb8, "KN"}};
    for (const auto& [list, selected] : lists) {
        SCOPED_TRACE(list->objectName().toStdString());
        EXPECT_FALSE(list->isEditable());
        EXPECT_EQ(list->currentText(), selected);
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        // Length and force lists are told apart by their entry count: three entries must be m, cm,
        // mm, and any other count must be N, KN.
        EXPECT_EQ(entries,
                  list->count() == 3 ? QStringList({"m", "cm", "mm"}) : QStringList({"N", "KN"}));
    }
    EXPECT_TRUE(errors.messages().isEmpty());
}

TEST_F(MainWindow, ClientAreaHasDesignSizeAndWindowIsCentred) {
    // The client area keeps the design size given by the TForm1 constants, whatever the menu bar
    // and frame add around it.
    EXPECT_EQ(form->clientArea()->size(), QSize(TForm1::ClientWidth, TForm1::ClientHeight));
    // bottom() is the menu bar's last pixel row, so the client area starts on the row after it.
    EXPECT_EQ(form->clientArea()->y(), form->menuBar()->geometry().bottom() + 1);
    const QRect available = form->screen()->availableGeometry();
    // Centring is only checked when the window fits the screen; a larger window is clamped instead
    // (see the next test), which would fail the offset check for an unrelated reason.
    ASSERT_TRUE(available.width() >= form->frameGeometry().width() &&
                available.height() >= form->frameGeometry().height())
        << "the test screen is too small to centre the window on";
    // A difference of one pixel is allowed because QRect::center() rounds down, and the frame and
    // the available area may differ in odd or even size.
    const QPoint offset = form->frameGeometry().center() - available.center();
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
}

TEST(CentredPosition, StaysInsideTheScreenWhenTheWindowIsLarger) {
    // Centred on the screen's available area itself.
    const auto centredPosition = [](QSize frame, QRect available) {
        // The available area is passed both as the area to centre on and as the bounds to stay
        // inside, so only that combination is pinned here.
        return quendrix::centredOn(available, frame, available);
    };
    // Frame 200x100 in a 1000x500 area at the origin: (1000-200)/2 = 400 and (500-100)/2 = 200.
    EXPECT_EQ(centredPosition({200, 100}, {0, 0, 1000, 500}), QPoint(400, 200));
    // The same sizes with the area moved to (100, 50): the offset is added, giving (500, 250).
    EXPECT_EQ(centredPosition({200, 100}, {100, 50, 1000, 500}), QPoint(500, 250));
    // A 1200x700 frame in a 1000x500 area at (10, 20) would centre at (-90, -80); the top-left is
    // instead kept at the area's own corner.
    EXPECT_EQ(centredPosition({1200, 700}, {10, 20, 1000, 500}), QPoint(10, 20));
}

TEST_F(MainWindow, FocusStartsAtCoefficientFieldAndTabFollowsDesignOrder) {
    // The window is activated first because keyboard focus, and so QApplication::focusWidget(),
    // belongs to the active window.
    activate();
    EXPECT_EQ(QApplication::focusWidget(), form->edt2);
    // The list starts where focus starts, and its last entry is edt2 again, so the chain must wrap
    // from btn2 back to the first field.
    const std::vector<QWidget*> order = {form->edt2, form->cbb1, form->cbb2, form->edt3,
                                         form->cbb3, form->cbb4, form->edt1, form->btn1,
                                         form->edt4, form->cbb5, form->cbb6, form->cbb7,
                                         form->cbb8, form->edt6, form->btn2, form->edt2};
    // The loop starts at the second entry because the first is the start focus checked just above;
    // each Tab press is sent to whichever widget holds focus at that moment.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // ASSERT rather than EXPECT: after one wrong step every later step would differ too, so
        // the loop stops at the first.
        ASSERT_EQ(QApplication::focusWidget(), order[i])
            << "after " << order[i - 1]->objectName().toStdString() << " came "
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : std::string("nothing"));
    }
    // And backwards.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // One Backtab from edt2, where the wrap left focus, must go back to btn2.
    EXPECT_EQ(QApplication::focusWidget(), form->btn2);
}

TEST_F(MainWindow, EnterInAFieldDoesNotConvert) {
    activate();
    // Both Return and the keypad Enter go to every field; an untouched, empty edt3 shows that no
    // conversion ran, since converting the start-up values writes 126.191.
    for (QLineEdit* edit : {form->edt1, form->edt2, form->edt3}) {
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
    }
    EXPECT_EQ(form->edt3->text(), "");
    // A default or auto-default push button is one Enter can press, so both flags must be off on
    // both buttons.
    for (QPushButton* button : {form->btn1, form->btn2}) {
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
}

// -- layout ----------------------------------------------------------------------

struct Place {
    // The widget's object name, looked up anywhere under the window.
    const char* name;
    // The object name the widget's direct parent must have.
    const char* parent;
    QRect rect; // an empty size: a label, as large as its caption
};

// A field's design place, or, where its caption is wider in the font at hand
// than the design allows for (Wine's Tahoma is), that place with its left
// edge a pixel clear of the caption's text and its right edge kept.
QRect clearOfItsCaption(const QWidget* field, QRect place) {
    // Only labels directly under the field's own parent whose buddy is this field count as its
    // captions; with none, the place comes back unchanged.
    for (const QLabel* caption :
         field->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (caption->buddy() != field)
            continue;
        // Trailing blanks are dropped before measuring: they add advance width but draw nothing,
        // so they must not push the field right.
        QString shown = caption->text();
        while (!shown.isEmpty() && shown.back().isSpace())
            shown.chop(1);
        // The caption's text ends at its x position plus the text's advance width in the label's
        // own font.
        const int textEnd = caption->x() + QFontMetrics(caption->font()).horizontalAdvance(shown);
        // The left edge only ever moves right, and QRect::setLeft keeps the right edge. Example: a
        // caption at x 24 with text 70 pixels wide ends at 94, so a design left edge of 93 becomes
        // 95 and a 75-pixel field narrows to 73.
        place.setLeft(std::max(place.left(), textEnd + 1));
    }
    return place;
}

TEST_F(MainWindow, WidgetsHaveTheirDesignPlaces) {
    // A zero width and height mark a label, whose size comes from its caption; every other entry
    // is a full design rectangle.
    const Place places[] = {
        {"grp3", "client", {8, 8, 384, 265}},
        {"cht1", "client", {403, 8, 759, 514}},
        {"grp4", "client", {8, 279, 384, 242}},
        {"rzstsbr2", "client", {0, 531, 1173, 24}},
        // single-point panel
        {"lbl1", "grp3", {14, 33, 0, 0}},
        {"edt1", "grp3", {147, 30, 76, 21}},
        {"btn1", "grp3", {243, 27, 128, 25}},
        {"grp1", "grp3", {14, 57, 356, 96}},
        {"grp2", "grp3", {14, 159, 357, 93}},
        {"lbl2", "grp1", {24, 28, 0, 0}},
        {"cbb1", "grp1", {93, 24, 75, 21}},
        {"lbl3", "grp1", {197, 28, 0, 0}},
        {"cbb2", "grp1", {261, 24, 75, 21}},
        {"lbl4", "grp1", {24, 66, 0, 0}},
        {"edt2", "grp1", {134, 63, 75, 21}},
        {"lbl5", "grp1", {229, 66, 0, 0}},
        {"lbl7", "grp2", {24, 28, 0, 0}},
        {"cbb3", "grp2", {93, 24, 75, 21}},
        {"lbl8", "grp2", {192, 28, 0, 0}},
        {"cbb4", "grp2", {261, 24, 75, 21}},
        {"lbl6", "grp2", {24, 60, 0, 0}},
        {"edt3", "grp2", {134, 57, 75, 21}},
        {"lbl9", "grp2", {229, 60, 0, 0}},
        // curve panel
        {"lbl10", "grp4", {13, 32, 0, 0}},
        {"edt6", "grp4", {147, 29, 75, 21}},
        {"btn2", "grp4", {243, 26, 128, 25}},
        {"grp5", "grp4", {13, 57, 358, 115}},
        {"lbl12", "grp5", {24, 28, 0, 0}},
        {"cbb5", "grp5", {94, 25, 75, 21}},
        {"lbl13", "grp5", {193, 31, 0, 0}},
        {"cbb6", "grp5", {262, 28, 75, 21}},
        {"lbl11", "grp5", {25, 66, 0, 0}},
        {"edt4", "grp5", {134, 63, 203, 21}},
        {"lbl14", "grp5", {243, 90, 0, 0}},
        {"grp6", "grp4", {13, 178, 358, 55}},
        {"lbl16", "grp6", {24, 28, 0, 0}},
        {"cbb7", "grp6", {94, 24, 75, 21}},
        {"lbl17", "grp6", {199, 27, 0, 0}},
        {"cbb8", "grp6", {262, 24, 75, 21}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        // findChild searches all descendants, so the name alone locates the widget and the parent
        // is then checked separately.
        const auto* w = form->findChild<QWidget*>(QString::fromLatin1(p.name));
        // ASSERT returns from the whole test body, so one missing widget ends the test and the
        // entries after it go unchecked.
        ASSERT_NE(w, nullptr) << "no widget of that object name";
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(p.parent));
        EXPECT_TRUE(w->isVisible());
        // A label is checked for its position only, plus the size its caption asks for, so any
        // font passes.
        if (p.rect.isEmpty()) {
            EXPECT_EQ(w->pos(), p.rect.topLeft());
            EXPECT_EQ(w->size(), w->sizeHint()) << "a label takes the size of its caption";
        } else {
            // A field must sit at its design place, moved clear of a wider caption where the font
            // needs it.
            EXPECT_EQ(w->geometry(), clearOfItsCaption(w, p.rect));
        }
    }
}

TEST_F(MainWindow, ResizingMovesOnlyTheChartAndTheStatusBar) {
    // The group boxes and a sample of the controls inside them, which no resize may move or
    // stretch.
    const auto fixed = [this] {
        return std::vector<QRect>{form->grp3->geometry(), form->grp4->geometry(),
                                  form->grp1->geometry(), form->grp5->geometry(),
                                  form->btn1->geometry(), form->edt4->geometry()};
    };
    const std::vector<QRect> before = fixed();
    // A larger size, a smaller one, and finally the design size 1173x555, so the window also ends
    // as it began.
    const QSize sizes[] = {{1400, 700}, {900, 550}, {1173, 555}};
    for (const QSize& client : sizes) {
        SCOPED_TRACE(client.width());
        // The window is resized by the difference between the wanted and the current client size,
        // so the frame and menu bar around the client area need not be known.
        form->resize(form->size() + (client - form->clientArea()->size()));
        // Events are processed so that the resize and layout have been carried out before any
        // geometry is read.
        QCoreApplication::processEvents();
        ASSERT_EQ(form->clientArea()->size(), client);
        // The chart keeps its left and top at 403 and 8 with a right margin of 11 and a bottom
        // margin of 33. At 1173x555 that is 1173-403-11 = 759 wide and 555-8-33 = 514 high, its
        // design place.
        EXPECT_EQ(form->cht1->geometry(),
                  QRect(403, 8, client.width() - 403 - 11, client.height() - 8 - 33));
        // The status bar stays 24 high along the bottom at full width; at a height of 555 it
        // starts at 531.
        EXPECT_EQ(form->rzstsbr2->geometry(), QRect(0, client.height() - 24, client.width(), 24));
        EXPECT_EQ(fixed(), before);
    }
}

TEST_F(MainWindow, WindowFontIsElevenPixelTahoma) {
    // One widget of each kind, taken from both panels.
    for (QWidget* w : std::initializer_list<QWidget*>{form->grp3, form->edt2, form->cbb1,
                                                      form->btn1, form->lbl5, form->btn2}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->font().family(), "Tahoma");
        EXPECT_EQ(w->font().pixelSize(), 11);
        EXPECT_FALSE(w->font().bold());
    }
}

// -- menu and status bar -------------------------------------------------------------

TEST_F(MainWindow, MenuHasItsCaptionsAndFileHasNoEntries) {
    const QList<QAction*> top = form->mm1->actions();
    ASSERT_EQ(top.size(), 2);
    // File is the action named mniImportData1 and has no submenu, so choosing it opens nothing.
    EXPECT_EQ(top[0], form->mniImportData1);
    EXPECT_EQ(top[0]->text(), "File");
    EXPECT_EQ(top[0]->menu(), nullptr);
    EXPECT_EQ(top[1]->text(), "Help");
    // Help's submenu is the menu named mniAbout1.
    EXPECT_EQ(top[1]->menu(), form->mniAbout1);

    // The home host comes from the deployment constants and is spliced into two Help captions.
    const QString host = QString::fromLatin1(quendrix::deployment::HomeHost);
    const std::vector<std::pair<QAction*, QString>> items = {
        {form->mniAbout2, "About"},
        {form->mniDonation1, QString::fromUtf8("Donation(捐助)")},
        {form->mniVisitSite, QString::fromUtf8("访问 ") + host},
        {form->mniHowtouse1, QString::fromUtf8("使用帮助 How to use?")},
        {form->mniSoftwareBox, QString::fromUtf8("软件盒子(") + host + u')'},
    };
    const QList<QAction*> help = form->mniAbout1->actions();
    // The sizes are asserted equal first, because the loop indexes both lists by the same
    // position.
    ASSERT_EQ(help.size(), static_cast<qsizetype>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(help[static_cast<qsizetype>(i)], items[i].first);
        EXPECT_EQ(items[i].first->text(), items[i].second);
    }
    // Choosing "File" does nothing.
    form->mniImportData1->trigger();
    EXPECT_TRUE(errors.messages().isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindow, NoCaptionCarriesAnAccessKey) {
    // In Qt an '&' in a caption marks an access key, so none may appear in a menu, button or group
    // title.
    QList<QAction*> actions = form->mm1->actions() + form->mniAbout1->actions();
    for (const QAction* action : actions)
        EXPECT_FALSE(action->text().contains(u'&')) << action->text().toStdString();
    // findChildren is recursive, so buttons inside nested group boxes are included.
    for (const QAbstractButton* button : form->clientArea()->findChildren<QAbstractButton*>())
        EXPECT_FALSE(button->text().contains(u'&')) << button->text().toStdString();
    for (const QGroupBox* group : form->clientArea()->findChildren<QGroupBox*>())
        EXPECT_FALSE(group->title().contains(u'&')) << group->title().toStdString();
}

TEST_F(MainWindow, StatusBarHasThreePanesDockedLeftAndASizeGrip) {
    struct Pane {
        quendrix::StatusPane* pane;
        int left, width;
        QString caption;
        const char* family;
    };
    const QString host = QString::fromLatin1(quendrix::deployment::HomeHost);
    // The panes lie left to right without gaps: 0 + 93 = 93 and 93 + 167 = 260.
    const Pane panes[] = {
        {form->rzfldsts3, 0, 93,
         QStringLiteral("  ") + QString::fromUtf8(quendrix::deployment::MakerShortName), "Tahoma"},
        {form->rzfldsts1, 93, 167, QStringLiteral("  Welcome to my Website :      "),
         "MS Sans Serif"},
        {form->rzfldsts2, 260, 111, u' ' + host + QStringLiteral("       "), "MS Sans Serif"},
    };
    // The count is asserted first because panes() is indexed in the loop.
    ASSERT_EQ(form->rzstsbr2->panes().size(), 3);
    for (std::size_t i = 0; i < std::size(panes); ++i) {
        const Pane& p = panes[i];
        SCOPED_TRACE(p.pane->objectName().toStdString());
        EXPECT_EQ(form->rzstsbr2->panes()[static_cast<qsizetype>(i)], p.pane);
        EXPECT_EQ(p.pane->geometry(), QRect(p.left, 0, p.width, 24));
        EXPECT_EQ(p.pane->text(), p.caption);
        EXPECT_EQ(p.pane->font().family(), QString::fromLatin1(p.family));
        EXPECT_TRUE(p.pane->font().bold());
        EXPECT_EQ(p.pane->font().pixelSize(), 11);
    }
    // Text colour and border width are checked on the last pane only.
    EXPECT_EQ(quendrix::fontColor(form->rzfldsts2), QColor(Qt::black));
    EXPECT_EQ(form->rzfldsts2->borderWidth(), 3);
    ASSERT_NE(form->rzstsbr2->sizeGrip(), nullptr);
    EXPECT_TRUE(form->rzstsbr2->sizeGrip()->isVisible());
    // right() is the grip's last pixel column, so the grip reaches the status bar's right edge, at
    // width - 1.
    EXPECT_EQ(form->rzstsbr2->sizeGrip()->geometry().right(), form->rzstsbr2->width() - 1);
}

TEST_F(MainWindow, FileDialogsStartInTheProgramsDirectoryAndStayClosed) {
    // The filters are compared as an exact, ordered list, text for text.
    const QStringList filters = {"CSV Files (*csv)", "TXT(*txt) (*txt)",
                                 QString::fromUtf8("Excel 97-2003 工作簿(*.xls) (*.xls)"),
                                 QString::fromUtf8("Word 97-2003 工作簿(*.doc) (*.doc)")};
    // Both dialogs exist from start-up without ever being shown.
    for (const quendrix::FileDialog* dialog : {form->dlgOpen1, form->dlgSave1}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        EXPECT_EQ(dialog->directory().absolutePath(), QCoreApplication::applicationDirPath());
        EXPECT_EQ(dialog->nameFilters(), filters);
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_EQ(form->dlgOpen1->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(form->dlgSave1->acceptMode(), QFileDialog::AcceptSave);
}

// Quendrix keeps nothing between runs: building, showing and closing the
// window leaves no Qt settings file behind (a QFileDialog that merely exists
// writes one). Each ctest entry is a process of its own with a settings
// directory of its own (UiTestMain.cpp), so the settings paths are still
// unread when this runs.
TEST(MainWindowSettings, WindowWritesNoSettingsFile) {
    // The file a QFileDialog writes its settings to, under the generic config location.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/QtProject.conf");
    // Any file left from before is removed, so only a file written during this test can be found.
    QFile::remove(file);
    {
        // The window lives in an inner block, so it is destroyed before the check after the block
        // and anything written while closing it is caught too.
        TForm1 window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // While the window is shown, no object of type QFileDialog may be among its children.
        EXPECT_TRUE(window.findChildren<QFileDialog*>().isEmpty());
    }
    EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
}

// Opened (no command does), a file dialog is a real one with its settings.
TEST_F(MainWindow, FileDialogOpensWithItsSettingsAndIsGoneAfterwards) {
    // The opened dialog keeps its history in a private settings folder that
    // goes with it (ChartExportTest.cpp checks that nothing is left).
    struct Seen {
        // Set to true only by the handler, so the test can tell whether the dialog was seen at
        // all.
        bool shown = false;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        QStringList filters;
        QString directory;
        // Whether dlgSave1 itself reports being visible while its opened dialog runs.
        bool visibleMeanwhile = false;
    } seen;
    // The handler is registered before exec() and runs on the next modal widget, from inside the
    // event loop exec() starts below.
    quendrix::test::handleNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // An ASSERT inside the lambda returns from the lambda only; seen.shown then stays false,
        // and the check after exec() reports it.
        ASSERT_NE(dialog, nullptr) << quendrix::test::describeWidget(modal).toStdString();
        seen = {true, dialog->acceptMode(), dialog->nameFilters(),
                dialog->directory().absolutePath(), form->dlgSave1->isVisible()};
        // Rejecting ends exec() with QDialog::Rejected and selects no file.
        dialog->reject();
    });
    EXPECT_EQ(form->dlgSave1->exec(), QDialog::Rejected);

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.mode, QFileDialog::AcceptSave);
    EXPECT_EQ(seen.filters, form->dlgSave1->nameFilters());
    EXPECT_EQ(seen.directory, QCoreApplication::applicationDirPath());
    EXPECT_TRUE(seen.visibleMeanwhile);
    EXPECT_FALSE(form->dlgSave1->isVisible());
    EXPECT_TRUE(form->dlgSave1->selectedFiles().isEmpty());
    // The dialog opened for exec() must be gone afterwards, leaving no QFileDialog child behind.
    EXPECT_TRUE(form->findChildren<QFileDialog*>().isEmpty());
}

// -- single-point panel ------------------------------------------------------------

TEST_F(MainWindow, DefaultValuesConvertTo126_191) {
    // With 0.4, 2000, m and KN in, mm and KN out, the expected 126.191 equals 2000 / 1000^0.4 to
    // three decimals.
    convert();
    EXPECT_EQ(form->edt3->text(), "126.191");
    EXPECT_TRUE(errors.messages().isEmpty());
}

struct ListCase {
    const char* list;
    int index;
    const char* label;
    const char* text;
};

// Every list writes its own label at once, and nothing else: not the other
// label, not the result.
TEST_F(MainWindow, UnitListsUpdateTheirLabelAndLeaveTheResultAlone) {
    // The cases build on each other, each keeping the previous picks. After cbb2 goes to N the
    // label reads N*(s/m)^Cexp, then cbb1 to mm gives N*(s/mm)^Cexp with N kept, so reordering
    // them changes the expected texts.
    const ListCase cases[] = {
        {"cbb2", 0, "lbl5", "N*(s/m)^Cexp"},  {"cbb1", 2, "lbl5", "N*(s/mm)^Cexp"},
        {"cbb1", 1, "lbl5", "N*(s/cm)^Cexp"}, {"cbb2", 1, "lbl5", "KN*(s/cm)^Cexp"},
        {"cbb3", 0, "lbl9", "KN*(s/m)^Cexp"}, {"cbb4", 0, "lbl9", "N*(s/m)^Cexp"},
        {"cbb3", 1, "lbl9", "N*(s/cm)^Cexp"}, {"cbb4", 1, "lbl9", "KN*(s/cm)^Cexp"},
    };
    // A result is produced first so the test can see that picking a unit leaves it alone.
    convert();
    ASSERT_EQ(form->edt3->text(), "126.191");
    for (const ListCase& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " -> " + c.text);
        auto* list = form->findChild<QComboBox*>(QString::fromLatin1(c.list));
        auto* label = form->findChild<QLabel*>(QString::fromLatin1(c.label));
        // Whichever of the two unit labels this case does not target.
        QLabel* other = label == form->lbl5 ? form->lbl9 : form->lbl5;
        const QString otherBefore = other->text();
        pick(list, c.index);
        EXPECT_EQ(label->text(), QString::fromLatin1(c.text));
        // The label is resized to its new caption at once.
        EXPECT_EQ(label->size(), label->sizeHint());
        EXPECT_EQ(other->text(), otherBefore);
        EXPECT_EQ(form->edt3->text(), "126.191");
    }
    EXPECT_TRUE(errors.messages().isEmpty());
}

struct ConvertCase {
    const char* name;
    QString alpha;
    QString coefficient;
    // Indexes into the unit lists, in the order length in, force in, length out, force out; the
    // meaning of each index is noted above the table.
    int lengthIn, forceIn, lengthOut, forceOut; // list indexes
    QString result;                             // edt3 after a success
    QString message;                            // the one report of a failure (then edt3 is kept)
};

// The case's name in test names and failures.
void PrintTo(const ConvertCase& c, std::ostream* os) {
    *os << c.name;
}

// Units: length 0 m, 1 cm, 2 mm; force 0 N, 1 KN.
// clang-format off
const ConvertCase convertCases[] = {
    {"Design", "0.4", "2000", 0, 1, 2, 1, "126.191", {}},
    {"SameUnitsKeepTheValue", "0.7", "2000", 0, 1, 0, 1, "2000.000", {}},
    {"SameUnitsSmallUnits", "3", "2000", 2, 0, 2, 0, "2000.000", {}},
    {"BlanksAroundAreTrimmed", "  0.4 ", "  2000  ", 0, 1, 2, 1, "126.191", {}},
    {"SignAndExponentForms", "+4e-1", "2e3", 0, 1, 2, 1, "126.191", {}},
    {"NegativeCoefficient", "0.4", "-2000", 0, 1, 2, 1, "-126.191", {}},
    {"NegativeExponent", "-0.4", "2000", 0, 1, 2, 1, "31697.864", {}},
    {"ZeroExponentIgnoresLength", "0", "2000", 0, 1, 1, 0, "2000000.000", {}},
    {"BlankInside", "0.4", "2 000", 0, 1, 2, 1, {}, "'2 000' is not a valid floating point value."},
    {"EmptyCoefficient", "0.4", "", 0, 1, 2, 1, {}, "'' is not a valid floating point value."},
    {"BlanksOnly", "0.4", "    ", 0, 1, 2, 1, {}, "'' is not a valid floating point value."},
    {"ExponentCheckedFirst", "x", "y", 0, 1, 2, 1, {}, "'x' is not a valid floating point value."},
    {"ReportedTextIsTrimmed", "  x ", "2000", 0, 1, 2, 1, {}, "'x' is not a valid floating point value."},
    {"CommaUnderPointLocale", "0.4", "1,5", 0, 1, 2, 1, {}, "'1,5' is not a valid floating point value."},
    {"NoInfinityWord", "0.4", "inf", 0, 1, 2, 1, {}, "'inf' is not a valid floating point value."},
    {"NoHexadecimal", "0.4", "0x10", 0, 1, 2, 1, {}, "'0x10' is not a valid floating point value."},
    {"CoefficientTooLarge", "0.4", "1e400", 0, 1, 2, 1, {}, "Floating point overflow."},
    {"ExponentTooLargeBeforeBadCoefficient", "1e400", "y", 0, 1, 2, 1, {}, "Floating point overflow."},
    {"PowerOverflowsToInfinity", "200", "2000", 2, 1, 0, 1, "INF", {}},
    {"PowerOverflowsToMinusInfinity", "200", "-2000", 2, 1, 0, 1, "-INF", {}},
    {"InfinityTimesZero", "200", "0", 2, 1, 0, 1, {}, "Invalid floating point operation."},
    {"InfinityOverInfinity", "200", "2000", 2, 1, 2, 1, {}, "Invalid floating point operation."},
    {"PowerUnderflowsToZero", "-200", "2000", 0, 1, 2, 1, {}, "Floating point division by zero."},
};
// clang-format on

class Conversion : public MainWindow, public ::testing::WithParamInterface<ConvertCase> {};

TEST_P(Conversion, WritesTheResultOrReportsOneMessageAndKeepsTheOutput) {
    const ConvertCase& c = GetParam();
    // The units are set before the numbers are typed, so nothing typed is left with a unit change
    // still to follow.
    pick(form->cbb1, c.lengthIn);
    pick(form->cbb2, c.forceIn);
    pick(form->cbb3, c.lengthOut);
    pick(form->cbb4, c.forceOut);
    typeInto(form->edt1, c.alpha);
    typeInto(form->edt2, c.coefficient);
    // edt3 gets a text by hand first, so that a failure can be seen to leave it as it was.
    typeInto(form->edt3, "typed by hand");
    // The labels are read after the units are picked, so the conversion itself must not change
    // them.
    const QString label5 = form->lbl5->text();
    const QString label9 = form->lbl9->text();

    convert();

    expectOutcome(c.result, c.message, "typed by hand");
    // Nothing but edt3 changes.
    EXPECT_EQ(form->edt1->text(), c.alpha);
    EXPECT_EQ(form->edt2->text(), c.coefficient);
    EXPECT_EQ(form->lbl5->text(), label5);
    EXPECT_EQ(form->lbl9->text(), label9);
}

// Each case's name becomes its test name suffix; googletest requires those names to be unique and
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SinglePoint, Conversion, ::testing::ValuesIn(convertCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MainWindow, ControlCharactersAroundTheTextAreTrimmed) {
    // setText rather than typing, so control characters reach the field as a paste would bring
    // them.
    form->edt2->setText(QStringLiteral("\t2000\r\n")); // as pasted
    // The literal is split in two because a hex escape takes every hex digit after it: written
    // together, "\x1f0" would be a single character.
    form->edt1->setText(QStringLiteral("\x1f"
                                       "0.4\x01"));
    convert();
    EXPECT_EQ(form->edt3->text(), "126.191");
    EXPECT_TRUE(errors.messages().isEmpty());
}

// Only characters up to code 32 are trimmed; anything else, a no-break
// space or full-width digits included, is part of the text and is reported
// exactly as it stands.
TEST_F(MainWindow, NonAsciiTextIsNotTrimmedAndReportedAsItStands) {
    // A no-break space after and before the digits, full-width digits, and a thin space.
    const QString texts[] = {QString::fromUtf8("2000\u00a0"), QString::fromUtf8("\u00a02000"),
                             QString::fromUtf8("\uff12\uff10\uff10\uff10"),
                             QString::fromUtf8("2000\u2009")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Reports are cleared on each pass so that each check sees this text's report alone.
        errors.clear();
        form->edt2->setText(text); // as pasted
        convert();
        EXPECT_EQ(
            errors.messages(),
            QStringList(u'\'' + text + QStringLiteral("' is not a valid floating point value.")));
        // edt3 was never filled, so a kept output here is the empty string.
        EXPECT_EQ(form->edt3->text(), "");
    }
}

TEST_F(MainWindow, AfterAFailureTheUserCorrectsTheTextAndConvertsAgain) {
    typeInto(form->edt3, "mine");
    // The letter o in place of a zero makes the text fail to convert.
    typeInto(form->edt2, "20o0");
    convert();
    EXPECT_EQ(errors.messages(), QStringList("'20o0' is not a valid floating point value."));
    EXPECT_EQ(form->edt3->text(), "mine");
    EXPECT_TRUE(form->isVisible());

    typeInto(form->edt2, "2000");
    convert();
    EXPECT_EQ(form->edt3->text(), "126.191");
    // The earlier report is still there and was not cleared; the second, successful conversion
    // adds none.
    EXPECT_EQ(errors.messages().size(), 1);
}

// -- error report ------------------------------------------------------------------

TEST(ReportText, FullStopOnlyAfterCharactersAboveTheFullStop) {
    // The full stop is code 46: a full stop is added only when the last character's code is above
    // it. A closing bracket, blank and tab lie below, and a full stop itself is not above, so
    // those texts stay as they are; an empty text stays empty.
    const std::pair<QString, QString> cases[] = {
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"Floating point overflow", "Floating point overflow."},
        {"List index out of bounds (2)", "List index out of bounds (2)"},
        {"Done.", "Done."},
        {"trailing blank ", "trailing blank "},
        {"tab\t", "tab\t"},
        {"a-", "a-"},  // 45
        {"a,", "a,"},  // 44
        {"a/", "a/."}, // 47
        {"x0", "x0."},
        {QString::fromUtf8("单点"), QString::fromUtf8("单点.")},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(quendrix::reportText(message), shown) << message.toStdString();
}

TEST(Dispatch, ReportsOurMessageAndAnEmptyOneForAnythingElse) {
    ErrorCapture errors;
    // A quendrix exception is reported with its own message.
    quendrix::dispatch([] { throw quendrix::EZeroDivide(); });
    // A standard exception and a thrown int are each still reported, as an empty message.
    quendrix::dispatch([] { throw std::runtime_error("not ours"); });
    quendrix::dispatch([] { throw 42; });
    // A handler that throws nothing reports nothing, so four calls leave three messages.
    quendrix::dispatch([] {});
    EXPECT_EQ(errors.messages(),
              QStringList({"Floating point division by zero.", QString(), QString()}));
}

TEST(Dispatch, HandlerIsAbandonedAtTheFailure) {
    ErrorCapture errors;
    int steps = 0;
    quendrix::dispatch([&] {
        ++steps;
        // The NotAFloat code puts the given text between quotes in the report.
        throw quendrix::EConvertError(quendrix::FailureCode::NotAFloat, "q");
        ++steps; // never reached
    });
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(errors.messages(), QStringList("'q' is not a valid floating point value."));
}

// The real report: a modal message box over the window, error icon, one OK
// button, the application's title as caption.
TEST_F(MainWindow, FailureShowsTheRealMessageBox) {
    // setErrorPresenter returns the presenter it replaces; an empty one selects the real box, and
    // the one returned is put back after the conversion.
    const auto presenter = quendrix::setErrorPresenter({}); // the real box
    struct Seen {
        bool shown = false;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        qsizetype buttonCount = 0;
        bool modal = false;
        QWidget* parent = nullptr;
    } seen;
    quendrix::test::handleNextModal([&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << quendrix::test::describeWidget(modal).toStdString();
        seen = {true,           box->windowTitle(),     box->text(),
                box->icon(),    box->standardButtons(), box->buttons().size(),
                box->isModal(), box->parentWidget()};
        // Clicking OK closes the box, which lets the conversion, and so convert(), return.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    activate();
    typeInto(form->edt3, "kept");
    typeInto(form->edt2, "abc");
    convert(); // returns once the box is closed
    quendrix::setErrorPresenter(presenter);

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(seen.title, quendrix::applicationTitle());
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen.buttonCount, 1);
    EXPECT_TRUE(seen.modal);
    // The box's parent is the main window itself.
    EXPECT_EQ(seen.parent, form);
    EXPECT_EQ(form->edt3->text(), "kept");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A text too long for a box, or one that holds line breaks or is read right
// to left, is shown so that the box fits the screen and reads left to
// right; the whole message is under "Show Details...". Ordinary texts stand
// as they are.
TEST(ErrorBoxText, OrdinaryTextsStandLongOnesShowTheirEndsAndCount) {
    const QString phrase = QStringLiteral("' is not a valid floating point value.");
    // 200 is the longest text between the quotes that still stands as it is.
    const QString digits200(200, u'7');
    // 201 characters: 100 ones, a single 5, then 100 nines. Cut down, the first and last 100
    // remain with an ellipsis where the 5 was.
    const QString digits201 = QString(100, u'1') + u'5' + QString(100, u'9');
    using quendrix::FailureCode;
    // Builds a failure from a code and the one text the message quotes.
    const auto quoting = [](FailureCode code, const QString& text) {
        return quendrix::EngineFailure{code, {text.toStdString()}};
    };
    const auto notAFloat = [&quoting](const QString& text) {
        return quoting(FailureCode::NotAFloat, text);
    };
    struct Case {
        const char* name;
        quendrix::EngineFailure failure;
        QString report;
        QString shown;   // empty: the report itself
        bool hasDetails; // the whole report under "Show Details..."
    };
    // "exactly 200" passes unchanged while 201 is cut, so the limit is inclusive. For line breaks,
    // 20, newline, 00, tab, 1 count 7 characters, and each break is drawn as a visible sign. A
    // leading right-to-left mark only gets a left-to-right mark put before the whole text, with no
    // details.
    const Case cases[] = {
        {"ordinary", notAFloat("abc"), "'abc' is not a valid floating point value.", {}, false},
        {"other message", {FailureCode::Overflow, {}}, "Floating point overflow.", {}, false},
        {"integer message",
         quoting(FailureCode::NotAnInteger, "4.5"),
         "''4.5'' is not a valid integer value.",
         {},
         false},
        {"exactly 200 characters", notAFloat(digits200), u'\'' + digits200 + phrase, {}, false},
        {"201 characters", notAFloat(digits201), u'\'' + digits201 + phrase,
         u'\'' + QString(100, u'1') + QChar(0x2026) + QString(100, u'9') + phrase +
             QStringLiteral("\n\nThe text between the quotes has 201 characters; the whole "
                            "message is under Show Details."),
         true},
        {"line breaks shown as signs", notAFloat(QStringLiteral("20\n00\t1")),
         QStringLiteral("'20\n00\t1' is not a valid floating point value."),
         QString::fromUtf8("'20\u21b500\u24091' is not a valid floating point value.\n\nThe text "
                           "between the quotes has 7 characters; the whole message is under "
                           "Show Details."),
         true},
        {"right to left mark", notAFloat(QString::fromUtf8("\u200f2000")),
         QString::fromUtf8("'\u200f2000' is not a valid floating point value."),
         QString::fromUtf8("\u200e'\u200f2000' is not a valid floating point value."), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const quendrix::ErrorBoxText box =
            quendrix::errorBoxText(quendrix::reportedError(c.failure));
        // An empty expected text means the box shows the report itself.
        EXPECT_EQ(box.text, c.shown.isEmpty() ? c.report : c.shown);
        EXPECT_EQ(box.details, c.hasDetails ? c.report : QString());
        // No shown text may read right to left, the case with a right-to-left mark included.
        EXPECT_FALSE(box.text.isRightToLeft());
    }
    // Characters, not UTF-16 units, are counted and cut: a pair is never
    // split.
    const QString astral = QString::fromUtf8("\U0001d7ce"); // mathematical bold zero
    // 300 such characters are 600 UTF-16 units, since each one is a surrogate pair.
    QString wide;
    for (int i = 0; i < 300; ++i)
        wide += astral;
    const QString shown = quendrix::errorBoxText(quendrix::reportedError(notAFloat(wide))).text;
    // wide.left(200) is 200 UTF-16 units, 100 characters; both kept ends are 100 characters long
    // and, the characters being identical, equal to it.
    EXPECT_TRUE(shown.startsWith(u'\'' + wide.left(200) + QChar(0x2026) + wide.left(200) + phrase));
    // The count is 300 characters, not 600 code units.
    EXPECT_TRUE(shown.contains(QStringLiteral("has 300 characters")));
}

// The real box for texts of every size: it fits the screen with its OK
// button, and shows up at once.
TEST(ErrorBoxText, TheBoxFitsTheScreenWithItsOkButton) {
    const QString quoted[] = {
        QString(150, u'8'),                                      // one long word
        QString(32767, u'7'),                                    // a full field
        QString(1 << 20, u'7'),                                  // a megabyte
        QString(20000, u'\n'),                                   // many lines
        QString::fromUtf8("\u05d0\u05d1") + QString(5000, u'x'), // right to left
    };
    for (const QString& text : quoted) {
        SCOPED_TRACE(text.size());
        // The box has no parent and is owned by the unique_ptr, which deletes it at the end of
        // each pass.
        std::unique_ptr<QMessageBox> box(
            quendrix::createErrorBox(quendrix::reportedError(quendrix::EngineFailure{
                                         quendrix::FailureCode::NotAFloat, {text.toStdString()}}),
                                     nullptr));
        // Made non-modal and shown with show() rather than exec(), so the test goes on while the
        // box is open and can measure it.
        box->setWindowModality(Qt::NonModal);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        const QRect available = box->screen()->availableGeometry();
        EXPECT_TRUE(available.contains(box->frameGeometry()))
            << box->size().width() << " x " << box->size().height();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isVisible());
        // The OK button's rectangle in screen coordinates must also lie inside the available area,
        // not just the frame.
        EXPECT_TRUE(available.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        EXPECT_EQ(box->text().isRightToLeft(), false);
    }
}

// A field holds MaxFieldLength characters: a paste beyond is cut there and
// the user is told once, after the paste; typing at the limit is told too.
TEST_F(MainWindow, AFieldTellsOfTextCutAtItsLimit) {
    ASSERT_EQ(form->edt2->maxLength(), quendrix::MaxFieldLength);
    // The expected report is the cut message with a full stop added.
    const QString told = QString::fromLatin1(quendrix::fieldCutMessage()) + u'.';
    activate();
    form->edt2->setFocus(Qt::OtherFocusReason);
    form->edt2->selectAll();
    // A paste far longer than the field allows, replacing the whole selected text.
    QGuiApplication::clipboard()->setText(QString(40000, u'7'));
    QTest::keyClick(form->edt2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(errors.messages().isEmpty()) << "told only once the paste is done";
    // The report is queued and only delivered once events are processed after the paste.
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.messages(), QStringList{told});
    // The text is cut to exactly MaxFieldLength characters.
    EXPECT_EQ(form->edt2->text(), QString(quendrix::MaxFieldLength, u'7'));

    errors.clear();
    // After the paste the field is full with the cursor at its end, so each of the three keys is
    // rejected and only one report results.
    QTest::keyClicks(form->edt2, "123"); // at the limit: three rejections, one report
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.messages(), QStringList{told});

    errors.clear();
    form->edt2->selectAll();
    // A short paste over the full, selected text fits and reports nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("2000"));
    QTest::keyClick(form->edt2, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(errors.messages().isEmpty());
    EXPECT_EQ(form->edt2->text(), "2000");
    for (QLineEdit* field : {form->edt1, form->edt3, form->edt4, form->edt6})
        EXPECT_EQ(field->maxLength(), quendrix::MaxFieldLength)
            << field->objectName().toStdString();
}

// -- regional settings with a decimal comma -----------------------------------------
//
// These run in a process of their own with LANG and LC_ALL set to German
// (the ctest entry ...CommaLocale); in any other process they are skipped.

class CommaLocale : public MainWindow {
protected:
    void SetUp() override {
        // With this variable set a missing decimal comma is a failure; without it the test is only
        // skipped.
        const bool required = qEnvironmentVariableIsSet("QUENDRIX_REQUIRE_COMMA_LOCALE");
        if (QLocale::system().decimalPoint() != u',') {
            if (required)
                FAIL() << "QLocale::system() (" << QLocale::system().name().toStdString()
                       << ") has no decimal comma";
            // A skip in SetUp skips the test body, and the base SetUp below is then never run, so
            // no window is built.
            GTEST_SKIP() << "the regional settings have no decimal comma";
        }
        // QCoreApplication has set the C library's locale from the
        // environment too (on Windows the test does, from the user's
        // regional settings): a conversion that leaned on it would go wrong
        // here.
#ifdef _WIN32
        std::setlocale(LC_ALL, "");
#endif
        // The C library's decimal point is checked too, so a conversion that relied on the C
        // locale would be caught going wrong here.
        if (required) {
            ASSERT_STREQ(std::localeconv()->decimal_point, ",")
                << "the C library has no German locale (LOCPATH?)";
        }
        // The base setup runs last, so the window is built only after the locale checks have
        // passed.
        MainWindow::SetUp();
    }
};

TEST_F(CommaLocale, PointFailsCommaConvertsAndTheResultShowsAComma) {
    // With a decimal comma, a point fails while a comma and the exponent form convert, and the
    // result is written with a comma: 2000,5 gives 126,223.
    const struct {
        QString alpha, coefficient, result, message;
    } cases[] = {
        {"0.4", "2000", {}, "'0.4' is not a valid floating point value."},
        {"0,4", "2000", "126,191", {}},
        {"0,4", "2000,5", "126,223", {}},
        {"0,4", "2e3", "126,191", {}},
        {"-0,4", "2000", "31697,864", {}},
        {"0,4", "1.5", {}, "'1.5' is not a valid floating point value."},
        {"0,4", "1,5,0", {}, "'1,5,0' is not a valid floating point value."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.alpha + u' ' + c.coefficient).toStdString());
        errors.clear();
        // edt3 is reset on each pass, so a failure must leave "before" in it.
        typeInto(form->edt3, "before");
        typeInto(form->edt1, c.alpha);
        typeInto(form->edt2, c.coefficient);
        convert();
        expectOutcome(c.result, c.message, "before");
    }
}

TEST(ApplicationTitle, OfTheShippedExecutableIsQuendrix) {
    // QUENDRIX_EXECUTABLE comes from the build; QStringLiteral takes only a literal, so the macro
    // must expand to a string literal.
    EXPECT_EQ(quendrix::applicationTitleFor(QStringLiteral(QUENDRIX_EXECUTABLE)), "Quendrix");
}

} // namespace
