// SPDX-License-Identifier: GPL-3.0-or-later
// The full precision behind edt3's three decimals: its tooltip and the
// "Copy full precision" item of its context menu.
#include "ResultField.h"
#include "UiTestSupport.h"
#include "Unit1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using quendrix::test::pick;
using quendrix::test::typeInto;

class FullPrecision : public quendrix::test::MainWindowTest {
protected:
    void convert() { QTest::mouseClick(form->btn1, Qt::LeftButton); }

    // edt3's context menu, opened as the right button opens it.
    QMenu* openMenu() {
        const QPoint at = form->edt3->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, form->edt3->mapToGlobal(at));
        QCoreApplication::sendEvent(form->edt3, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // The menu's "Copy full precision", after the edit's own items.
    QAction* copyItem(QMenu* menu) {
        const QList<QAction*> actions = menu->actions();
        EXPECT_GT(actions.size(), 2);
        EXPECT_TRUE(actions.value(actions.size() - 2)->isSeparator());
        QAction* item = actions.back();
        EXPECT_EQ(item->text(), "Copy full precision");
        return item;
    }
};

TEST_F(FullPrecision, TooltipAndCopyShowTheDigitsTheThreeDecimalsHide) {
    // Before any result: no tooltip, the item disabled.
    EXPECT_EQ(form->edt3->toolTip(), "");
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(copyItem(menu)->isEnabled());
    EXPECT_TRUE(menu->actions().size() > 4) << "the edit's own items stay";
    menu->close();

    // 100 N*(s/m)^1 in KN*(s/mm)^1.
    typeInto(form->edt1, "1");
    typeInto(form->edt2, "100");
    pick(form->cbb1, 0);
    pick(form->cbb2, 0);
    pick(form->cbb3, 2);
    pick(form->cbb4, 1);
    convert();
    EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join('\n').toStdString();
    EXPECT_EQ(form->edt3->text(), "0.000");
    EXPECT_EQ(form->edt3->toolTip(), "1E-4 KN*(s/mm)^Cexp");
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QAction* copy = copyItem(menu);
    EXPECT_TRUE(copy->isEnabled());
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    menu->close();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1E-4");

    // A failing conversion leaves both as they were, like the text.
    typeInto(form->edt2, "abc");
    pick(form->cbb4, 0);
    convert();
    EXPECT_EQ(errors.messages().size(), 1);
    EXPECT_EQ(form->edt3->text(), "0.000");
    EXPECT_EQ(form->edt3->toolTip(), "1E-4 KN*(s/mm)^Cexp");
    auto* field = form->edt3->findChild<quendrix::FullPrecisionField*>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "1E-4");
}

TEST_F(FullPrecision, TheDesignValuesAndTheInfinities) {
    const struct {
        const char* alpha;
        const char* coefficient;
        int lengthIn, lengthOut;
        const char* text;
        const char* tooltip;
    } cases[] = {
        {"0.4", "2000", 0, 2, "126.191", "126.19146889603864 KN*(s/mm)^Cexp"},
        {"200", "2000", 2, 0, "INF", "INF KN*(s/m)^Cexp"},
        {"200", "-2000", 2, 0, "-INF", "-INF KN*(s/m)^Cexp"},
        {"1", "3e20", 0, 0, "3E20", "3E20 KN*(s/m)^Cexp"},
        {"1", "0.1", 0, 0, "0.100", "0.1 KN*(s/m)^Cexp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tooltip);
        typeInto(form->edt1, c.alpha);
        typeInto(form->edt2, c.coefficient);
        pick(form->cbb1, c.lengthIn);
        pick(form->cbb3, c.lengthOut);
        convert();
        EXPECT_EQ(form->edt3->text(), c.text);
        EXPECT_EQ(form->edt3->toolTip(), c.tooltip);
    }
    EXPECT_TRUE(errors.messages().isEmpty()) << errors.messages().join('\n').toStdString();
}

// Under regional settings with a decimal comma (the ctest entry
// mainwindow_tests.CommaLocale); skipped in any other process.
class FullPrecisionCommaLocale : public quendrix::test::InCommaLocale<FullPrecision> {};

TEST_F(FullPrecisionCommaLocale, TheDigitsTakeTheDecimalComma) {
    typeInto(form->edt1, "0,4");
    convert();
    EXPECT_EQ(form->edt3->text(), "126,191");
    EXPECT_EQ(form->edt3->toolTip(), "126,19146889603864 KN*(s/mm)^Cexp");
}

} // namespace
