// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusBar.h"

#include "Theme.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QSizeGrip>

namespace quendrix {

StatusPane::StatusPane(QWidget* parent) : HoverLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWordWrap(false);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_Hover, false);
}

void StatusPane::setBorderWidth(int width) {
    borderWidth_ = width;
    setContentsMargins(width, width, width, width);
}

StatusBar::StatusBar(QWidget* parent)
    : QWidget(parent), layout_(new QHBoxLayout(this)), grip_(new QSizeGrip(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addStretch(1);
    layout_->addWidget(grip_, 0, Qt::AlignRight | Qt::AlignBottom);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    followFace();
}

void StatusBar::changeEvent(QEvent* event) {
    // The palette changes when the window's (or the desktop's) does, or
    // when the bar moves to another parent.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        followFace();
    QWidget::changeEvent(event);
}

void StatusBar::followFace() {
    if (followingFace_)
        return;
    const QPalette inherited =
        parentWidget() != nullptr ? parentWidget()->palette() : QApplication::palette(this);
    followingFace_ = true;
    // An empty palette inherits every role; the light face's roles replace
    // the inherited ones.
    setPalette(hasLightFace(inherited) ? QPalette() : lightFaceRoles());
    followingFace_ = false;
}

void StatusBar::addPane(StatusPane* pane, int width) {
    pane->setParent(this);
    pane->setFixedWidth(width);
    pane->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    layout_->insertWidget(static_cast<int>(panes_.size()), pane);
    panes_.append(pane);
}

QSize StatusBar::sizeHint() const {
    return {QWidget::sizeHint().width(), DefaultHeight};
}

void StatusBar::paintEvent(QPaintEvent*) {
    // A soft vertical gradient of the button face, no frame.
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, face.lighter(112));
    gradient.setColorAt(1.0, face.darker(110));
    painter.fillRect(rect(), gradient);
}

} // namespace quendrix
