// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology learns about the main window and the dialogs,
// read through Qt's accessibility interface as the desktop's bridge reads
// it: names of the fields and lists, English names of the Chinese captions,
// the chart and its description, links announced as links.
#include "About.h"
#include "Deployment.h"
#include "DonationForm.h"
#include "LinkTestSupport.h"
#include "UiTestSupport.h"
#include "Unit1.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeySequence>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
    return iface;
}

QString accessibleName(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString accessibleDescription(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->text(QAccessible::Description) : QString();
}

QAccessible::Role accessibleRole(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->role() : QAccessible::NoRole;
}

using MainWindowAccessibility = quendrix::test::MainWindowTest;

TEST_F(MainWindowAccessibility, EveryFieldAndListIsNamedForWhatItHoldsAndLabelledByItsCaption) {
    struct Field {
        QWidget* field;
        QLabel* caption;
        const char* name;
    };
    const Field fields[] = {
        {form->edt1, form->lbl1, "Single-point damping exponent (Cexp)"},
        {form->edt2, form->lbl4, "Input damping coefficient"},
        {form->cbb1, form->lbl2, "Input length unit"},
        {form->cbb2, form->lbl3, "Input force unit"},
        {form->edt3, form->lbl6, "Result: converted damping coefficient"},
        {form->cbb3, form->lbl7, "Output length unit"},
        {form->cbb4, form->lbl8, "Output force unit"},
        {form->edt6, form->lbl10, "Curve damping exponent (Cexp)"},
        {form->edt4, form->lbl11, "Curve damping coefficient range, start:step:end"},
        {form->cbb5, form->lbl12, "Curve input length unit"},
        {form->cbb6, form->lbl13, "Curve input force unit"},
        {form->cbb7, form->lbl16, "Curve output length unit"},
        {form->cbb8, form->lbl17, "Curve output force unit"},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.field->objectName().toStdString());
        EXPECT_EQ(accessibleName(f.field), QString::fromLatin1(f.name));
        EXPECT_EQ(accessibleRole(f.field), qobject_cast<QLineEdit*>(f.field)
                                               ? QAccessible::EditableText
                                               : QAccessible::ComboBox);
        // The caption is the field's label for assistive technology ...
        EXPECT_EQ(f.caption->buddy(), f.field);
        bool labelled = false;
        for (const auto& [other, relation] : accessible(f.field)->relations(QAccessible::Label))
            labelled = labelled || other->object() == f.caption;
        EXPECT_TRUE(labelled) << "not labelled by " << f.caption->objectName().toStdString();
        // ... and gives it no access key.
        EXPECT_TRUE(QKeySequence::mnemonic(f.caption->text()).isEmpty());
    }
    // A unit list is not named by its selected unit.
    EXPECT_EQ(accessible(form->cbb2)->text(QAccessible::Value), "KN");
}

TEST_F(MainWindowAccessibility, ChineseCaptionsHaveEnglishNamesAndToolTips) {
    struct Captioned {
        QWidget* widget;
        const char* caption;
        const char* english;
    };
    const Captioned captioned[] = {
        {form->grp3, "单点计算", "Single-point conversion"},
        {form->grp4, "参数曲线", "Parameter curve"},
        {form->btn2, "绘制参数曲线", "Plot parameter curve"},
    };
    for (const Captioned& c : captioned) {
        SCOPED_TRACE(c.english);
        const auto* group = qobject_cast<QGroupBox*>(c.widget);
        const QString caption =
            group ? group->title() : static_cast<QPushButton*>(c.widget)->text();
        EXPECT_EQ(caption, QString::fromUtf8(c.caption)) << "the caption stays as designed";
        EXPECT_EQ(accessibleName(c.widget), QString::fromLatin1(c.english));
        EXPECT_EQ(c.widget->toolTip(), QString::fromLatin1(c.english));
    }
    // A group inside them is named by its own caption, not by theirs.
    for (QGroupBox* group : {form->grp1, form->grp2, form->grp5, form->grp6}) {
        SCOPED_TRACE(group->objectName().toStdString());
        EXPECT_EQ(accessibleName(group), group->title());
    }
}

TEST_F(MainWindowAccessibility, GroupToolTipShowsOverItsTitleOnlyNotOverItsFields) {
    const auto askToolTip = [](QWidget* widget, QPoint pos) {
        // A tip hides a moment after it is told to.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
        QHelpEvent event(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
        QCoreApplication::sendEvent(widget, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QStyleOptionGroupBox option;
    option.initFrom(form->grp4);
    option.text = form->grp4->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QRect title = form->grp4->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                            QStyle::SC_GroupBoxLabel, form->grp4);
    EXPECT_EQ(askToolTip(form->grp4, title.center()), "Parameter curve");
    // A field without a tip of its own, and the group's frame, show none.
    EXPECT_EQ(askToolTip(form->edt4, form->edt4->rect().center()), "");
    EXPECT_EQ(askToolTip(form->grp4, {form->grp4->width() / 2, form->grp4->height() - 4}), "");
    QToolTip::hideText();
}

TEST_F(MainWindowAccessibility, ChartIsNamedAndItsDescriptionTellsPointsAndRanges) {
    EXPECT_EQ(accessibleRole(form->cht1), QAccessible::Chart);
    EXPECT_EQ(accessibleName(form->cht1), "Parameter curve chart");
    EXPECT_EQ(accessibleDescription(form->cht1), "No points. x: X AXIS, y: Y AXIS.");

    QTest::mouseClick(form->btn2, Qt::LeftButton);
    EXPECT_EQ(accessibleDescription(form->cht1), "36 points. x (KN*(s/m)^Cexp) from 2000 to 19500. "
                                                 "y (KN*(s/mm)^Cexp) from 126.191 to 1230.37.");

    // A failed press leaves no points, and the titles of the units now selected.
    quendrix::test::pick(form->cbb8, 0);
    quendrix::test::typeInto(form->edt6, QStringLiteral("abc"));
    QTest::mouseClick(form->btn2, Qt::LeftButton);
    EXPECT_EQ(errors.messages().size(), 1);
    EXPECT_EQ(accessibleDescription(form->cht1), "No points. x: KN*(s/m)^Cexp, y: N*(s/mm)^Cexp.");

    // One point, and points whose y is infinite (drawn as a gap).
    quendrix::test::typeInto(form->edt6, QStringLiteral("0.4"));
    quendrix::test::typeInto(form->edt4, QStringLiteral("2000:500:2400"));
    QTest::mouseClick(form->btn2, Qt::LeftButton);
    EXPECT_EQ(accessibleDescription(form->cht1),
              "1 point. x (KN*(s/m)^Cexp) from 2000 to 2000. y (N*(s/mm)^Cexp) from 126191 to "
              "126191.");
    {
        quendrix::CurveModel model = form->cht1->model();
        model.series[0] = quendrix::ChartSeries(model.series[0].title);
        model.series[0].add(1, std::numeric_limits<double>::infinity());
        model.series[0].add(2, std::numeric_limits<double>::infinity());
        form->cht1->setModel(std::move(model));
    }
    EXPECT_EQ(accessibleDescription(form->cht1),
              "2 points. x (KN*(s/m)^Cexp) from 1 to 2. y (N*(s/mm)^Cexp): no finite value.");
}

TEST_F(MainWindowAccessibility, StatusBarLinkIsALinkThatCanBeFollowed) {
    quendrix::test::PageRecorder pages;
    const QString host = QString::fromLatin1(quendrix::deployment::HomeHost);
    QAccessibleInterface* link = accessible(form->rzfldsts2);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), host);
    EXPECT_TRUE(link->state().linked);
    EXPECT_FALSE(link->state().focusable) << "the pane takes no focus";
    EXPECT_EQ(form->rzfldsts2->text(), u' ' + host + QStringLiteral("       "));

    QAccessibleActionInterface* actions = link->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(pages.requests().size(), 1);
    EXPECT_EQ(pages.requests()[0].address, host);
    EXPECT_EQ(pages.requests()[0].window, form);

    // The other panes are plain text.
    EXPECT_EQ(accessibleRole(form->rzfldsts1), QAccessible::StaticText);
    EXPECT_EQ(accessibleRole(form->rzfldsts3), QAccessible::StaticText);
}

TEST(DialogAccessibility, LinksAreAnnouncedAsLinksAndTheButtonsStayTheOnlyFocusableControls) {
    quendrix::test::PageRecorder pages;
    const auto about = std::make_unique<TAboutBox>(nullptr);
    for (QWidget* label :
         {static_cast<QWidget*>(about->lbl6), static_cast<QWidget*>(about->lbl9),
          static_cast<QWidget*>(about->lbl11), static_cast<QWidget*>(about->lbl14)}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(accessibleRole(label), QAccessible::Link);
        EXPECT_EQ(accessibleName(label), static_cast<QLabel*>(label)->text().simplified());
    }
    EXPECT_EQ(accessibleRole(about->lbl7), QAccessible::StaticText);
    for (const QWidget* w : about->findChildren<QWidget*>())
        EXPECT_EQ(w->focusPolicy() != Qt::NoFocus, w == about->OKButton)
            << w->objectName().toStdString();

    const auto donation = std::make_unique<TDonationBox>(nullptr);
    EXPECT_EQ(accessibleRole(donation->lbl11), QAccessible::Link);
    accessible(donation->lbl11)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(pages.requests().size(), 1);
    EXPECT_EQ(pages.requests()[0].address, donation->lbl11->text());
    for (const QWidget* w : donation->findChildren<QWidget*>())
        EXPECT_EQ(w->focusPolicy() != Qt::NoFocus, w == donation->btn1)
            << w->objectName().toStdString();
}

} // namespace
