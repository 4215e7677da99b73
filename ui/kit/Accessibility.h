// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology (a screen reader) learns about our widgets
// beyond what Qt tells it by itself: link labels announced as links that can
// be followed, drop-down lists by their accessible names, the chart as a
// chart, and English names for captions that exist in Chinese only.

#include <QString>

class QWidget;

namespace quendrix {

// Lets Qt's accessibility layer describe our own widgets: a HoverLabel
// marked as a link (HoverLabel::setLink) as a link whose press action
// clicks it, a drop-down list by its accessible name (its selected entry is
// its value), the chart as a chart. Call once after the application object
// exists; later calls do nothing.
void installAccessibleInterfaces();

// Gives a widget whose caption is in Chinese only its English name: the
// accessible name, and a tool tip. A group box shows the tip over its title
// only, not over the fields inside it.
void nameInEnglish(QWidget* widget, const QString& english);

} // namespace quendrix
