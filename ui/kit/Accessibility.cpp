// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "HoverLabel.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolTip>

namespace quendrix {

namespace {

// Interfaces are made once per widget and kept, from the first time anything
// asks for one (while the widget is being built, when assistive technology
// is running): what they report is read from the widget each time.

// A HoverLabel: a link (role Link, a press action that follows the link as
// a click does) when marked as one, plain text otherwise; named by its text
// without the blanks around it.
class HoverLabelAccessible : public QAccessibleWidget {
public:
    explicit HoverLabelAccessible(HoverLabel* label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override {
        return label()->isLink() ? QAccessible::Link : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text().simplified();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = label()->isLink();
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->isLink())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override {
        if (label()->isLink() && actionName == pressAction())
            emit label()->clicked();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    HoverLabel* label() const { return static_cast<HoverLabel*>(widget()); }
};

// A drop-down list named by its accessible name when it has one: Qt names a
// list by its selected entry on this platform (and leaves the caption to
// the label relation), which tells "m" and "KN" but not which unit they
// are. The value is the selected entry; the children are the list of
// entries and, for an editable list, its field; the list opens and closes
// by its actions.
class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value ||
            (t == QAccessible::Name && list()->accessibleName().isEmpty()))
            return list()->currentText();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return list()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->isEditable())
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr)
            return -1;
        if (child->object() == list()->view())
            return 0;
        if (list()->isEditable() && child->object() == list()->lineEdit())
            return 1;
        return -1;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.editable = list()->isEditable();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == showMenuAction() || actionName == pressAction()) {
            if (list()->view()->isVisible())
                list()->hidePopup();
            else
                list()->showPopup();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* accessibleFactory(const QString&, QObject* object) {
    if (auto* label = qobject_cast<HoverLabel*>(object))
        return new HoverLabelAccessible(label);
    if (auto* list = qobject_cast<QComboBox*>(object))
        return new ListAccessible(list);
    // A chart may be asked for while it is still being built, before it
    // is a ChartView: any plot is one.
    if (object->inherits("QCustomPlot"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    return nullptr;
}

// Shows a group box's tool tip over its title only: a tip asked for over
// the frame or over a field inside (which passes its request on to the
// group when it has no tip of its own) shows nothing.
class TitleToolTip : public QObject {
public:
    explicit TitleToolTip(QGroupBox* group) : QObject(group) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* group = static_cast<QGroupBox*>(watched);
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        if (title.contains(static_cast<QHelpEvent*>(event)->pos()))
            return false;
        QToolTip::hideText();
        event->accept();
        return true;
    }
};

} // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)installed;
}

void nameInEnglish(QWidget* widget, const QString& english) {
    widget->setAccessibleName(english);
    widget->setToolTip(english);
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->installEventFilter(new TitleToolTip(group));
}

} // namespace quendrix
