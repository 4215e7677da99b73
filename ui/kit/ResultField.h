// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The full precision behind a result field's rounded text.

#include <QObject>
#include <QString>

class QLineEdit;
class QMenu;

namespace quendrix {

// Remembers the last result written into a field in full precision
// (formatFullPrecision): the field's tooltip shows it with its unit, for
// instance 1E-4 KN*(s/mm)^Cexp, and the field's context menu, the edit's own
// with "Copy full precision" below it, puts the number on the clipboard.
// Until the first result the tooltip is empty and the item disabled.
class FullPrecisionField : public QObject {
    Q_OBJECT
public:
    // Belongs to field.
    explicit FullPrecisionField(QLineEdit* field);

    void setResult(double value, const QString& unit);
    // The last result in full precision, without its unit; empty before the
    // first.
    QString text() const { return text_; }

    // The field's context menu, a child of the field.
    QMenu* createContextMenu();
    // "Copy full precision": text() onto the clipboard.
    void copy() const;

private:
    QLineEdit* field_;
    QString text_;
};

} // namespace quendrix
