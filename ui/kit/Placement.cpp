// SPDX-License-Identifier: GPL-3.0-or-later
#include "Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quendrix {

QPoint centredOn(const QRect& over, const QSize& frame, const QRect& available) {
    const int x = over.x() + (over.width() - frame.width()) / 2;
    const int y = over.y() + (over.height() - frame.height()) / 2;
    return {std::max(available.left(), std::min(x, available.right() + 1 - frame.width())),
            std::max(available.top(), std::min(y, available.bottom() + 1 - frame.height()))};
}

QSize fittedSize(const QSize& frame, const QSize& margins, const QSize& minimum,
                 const QRect& available) {
    const auto fit = [](int frameSide, int margin, int minimumSide, int availableSide) {
        const int side = frameSide - margin;
        if (frameSide <= availableSide)
            return side;
        return std::max(minimumSide, availableSide - margin);
    };
    return {fit(frame.width(), margins.width(), minimum.width(), available.width()),
            fit(frame.height(), margins.height(), minimum.height(), available.height())};
}

void fitIntoScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect frame = window.frameGeometry();
    const QSize margins = frame.size() - window.size();
    const QSize size =
        fittedSize(frame.size(), margins, window.minimumSizeHint().expandedTo(window.minimumSize()),
                   screen->availableGeometry());
    if (size != window.size())
        window.resize(size);
}

void centreWindow(QWidget& window, const QWidget* over) {
    const QScreen* screen = over != nullptr ? over->screen() : window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    if (over == nullptr) {
        window.move(centredOn(available, window.frameGeometry().size(), available));
        return;
    }
    const QRect overFrame = over->frameGeometry();
    const QSize margins = overFrame.size() - over->geometry().size();
    window.move(centredOn(overFrame, window.size() + margins, available));
}

} // namespace quendrix
