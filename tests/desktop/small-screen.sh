#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a 1366 x 768 laptop screen at 125 % (QT_SCALE_FACTOR):
# the window, larger than the screen at its design size, opens fitted into
# it and centred, with the status bar whole at its bottom (the link read in
# the screenshot, tests/desktop/contrast.py).
#
#   tests/desktop/small-screen.sh EXECUTABLE [OUTPUT-DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
exe=$1
out=${2:-$PWD}

# shellcheck source=desktop.sh
source "$here/desktop.sh"
desktop_init small-screen 1366x768
mkdir -p "$out"

QT_SCALE_FACTOR=1.25 app_start "$exe"
main=$(wait_window --name '^Quendrix$') || die "the main window did not open"

# Where the window stands and how large it is, in the screen's pixels.
placed() {
  read -r wx wy ww wh < <(window_geometry "$main")
  [ $((wx + ww)) -le 1366 ] && [ $((wy + wh)) -le 768 ]
}
if wait_until "the window to fit the screen" placed; then
  pass "the window (${ww}x${wh} at $wx,$wy) fits the 1366x768 screen"
else
  fail "the window (${ww}x${wh} at $wx,$wy) sticks out of the 1366x768 screen"
fi
left=$wx right=$((1366 - wx - ww)) top=$wy bottom=$((768 - wy - wh))
if [ $((left - right)) -ge -2 ] && [ $((left - right)) -le 2 ] &&
  [ $((top - bottom)) -ge -2 ] && [ $((top - bottom)) -le 2 ]; then
  pass "centred (margins left $left, right $right, top $top, bottom $bottom)"
else
  fail "not centred (margins left $left, right $right, top $top, bottom $bottom)"
fi

# The status bar (24 rows at 125 %: 30) is whole at the window's bottom, and
# its link (at 260..371, so 325..464) reads.
link_reads() { # shot
  local ratio
  ratio=$("$desktop_python" "$here/contrast.py" "$1" $((wx + 329)) $((wy + wh - 30)) 131 30)
  if awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }'; then
    pass "the status bar link reads: contrast $ratio:1"
  else
    fail "the status bar link: contrast $ratio:1, below 4.5:1"
  fi
}
look "$out/small-screen.png" link_reads
app_stop
desktop_finish
