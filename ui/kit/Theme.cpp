// SPDX-License-Identifier: GPL-3.0-or-later
#include "Theme.h"

#include <algorithm>
#include <cmath>

namespace quendrix {

namespace {

double linearChannel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

constexpr QPalette::ColorRole FaceRoles[] = {
    QPalette::Window,     QPalette::WindowText, QPalette::Button,
    QPalette::ButtonText, QPalette::Light,      QPalette::Midlight,
    QPalette::Mid,        QPalette::Dark,       QPalette::Shadow,
};

constexpr QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive,
                                           QPalette::Disabled};

} // namespace

double relativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor lightFace() {
    return {240, 240, 240};
}

bool hasLightFace(const QPalette& palette) {
    return contrastRatio(Qt::black, palette.color(QPalette::Active, QPalette::Button)) >= 7.0;
}

QPalette lightFaceRoles() {
    // A palette made from a light button colour: black text, bevel shades
    // derived from the face.
    const QPalette light(lightFace());
    QPalette roles;
    for (const QPalette::ColorGroup group : Groups)
        for (const QPalette::ColorRole role : FaceRoles)
            roles.setColor(group, role, light.color(group, role));
    return roles;
}

QPalette withLightFace(const QPalette& palette) {
    if (hasLightFace(palette))
        return palette;
    return lightFaceRoles().resolve(palette);
}

} // namespace quendrix
