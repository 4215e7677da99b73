#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Contrast of the text in a rectangle of a screenshot against its background.

  contrast.py FILE X Y WIDTH HEIGHT   -> prints the ratio, such as 15.32

The background of a row is its commonest colour, the text colour the pixel
that stands out most from its row's background; the ratio is that colour's
contrast against the background of the row, among those holding text, where
it is lowest (the darkest row of a gradient, say). Pixels are read with
ImageMagick.
"""
import collections
import re
import subprocess
import sys


def luminance(rgb):
    def channel(v):
        v /= 255.0
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def main():
    path, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:6])
    text = subprocess.run(
        ["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "txt:-"],
        check=True, capture_output=True, text=True).stdout
    rows = collections.defaultdict(list)
    pixel = re.compile(r"^(\d+),(\d+):\s*\((\d+),(\d+),(\d+)")
    for line in text.splitlines():
        m = pixel.match(line)
        if m:
            rows[int(m.group(2))].append(tuple(int(v) for v in m.group(3, 4, 5)))
    best, text_colour, backgrounds = 1.0, None, []
    for _, pixels in sorted(rows.items()):
        background = collections.Counter(pixels).most_common(1)[0][0]
        row_best = 1.0
        for p in pixels:
            c = contrast(p, background)
            row_best = max(row_best, c)
            if c > best:
                best, text_colour = c, p
        backgrounds.append((background, row_best >= 1.5))
    if text_colour is None:
        print("1.00")
        return
    lowest = min(contrast(text_colour, b) for b, holds in backgrounds if holds)
    print(f"{lowest:.2f}")


if __name__ == "__main__":
    main()
