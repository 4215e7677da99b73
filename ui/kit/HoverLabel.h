// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text control that reports clicks, pointer moves and the pointer leaving
// it: the status bar's panes and the information dialogs' link labels.

#include <QLabel>

namespace quendrix {

class HoverLabel : public QLabel {
    Q_OBJECT
public:
    explicit HoverLabel(QWidget* parent = nullptr);

    // A label that links to a page is announced as a link that assistive
    // technology can follow (Accessibility.h).
    bool isLink() const { return link_; }
    void setLink(bool link) { link_ = link; }

signals:
    // A left press and release inside the label.
    void clicked();
    // The pointer moved over the label (the modifiers held and the
    // position in the label's coordinates).
    void mouseMoved(Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseLeft();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool pressed_ = false;
    bool link_ = false;
};

} // namespace quendrix
