#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window as users of other desktops see it, in screenshots of the
# real program on a private virtual display:
#  - a dark theme: a desktop palette of dark colours (read by Qt from the
#    desktop's colour settings in a private configuration directory) and the
#    Fusion style. The status bar stays light with its black link; the
#    window itself is dark and its texts read.
#  - the light theme: the same places read as well.
#  - a 1366 x 768 laptop screen at 125 %: the window opens within the screen,
#    centred, with the status bar and both panels whole.
# Contrast is measured from the screenshots (tests/desktop/contrast.py) and
# must reach 4.5:1.
#
#   tests/desktop/themes-screens.sh EXECUTABLE [OUTPUT-DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
exe=$1
out=${2:-$PWD}

# A session bus of its own, so the program starts no bus of its own that
# would outlive the test.
if [ -z "${QUENDRIX_PRIVATE_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null ||
    { echo "themes-screens: dbus-run-session is missing (run scripts/bootstrap)" >&2; exit 1; }
  QUENDRIX_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

# shellcheck source=a11y-lib.sh
source "$here/a11y-lib.sh"
desktop_init themes-screens
mkdir -p "$out"

# contrast_at NAME SHOT X Y W H: the contrast of the text there, 4.5:1 at least.
contrast_at() {
  local name=$1 ratio
  shift
  ratio=$("$desktop_python" "$here/contrast.py" "$@")
  if awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }'; then
    pass "$name: contrast $ratio:1"
  else
    fail "$name: contrast $ratio:1, below 4.5:1"
  fi
}

# The status bar drawn: its bottom row is light (it is the window's last).
bar_drawn() { [ "$(grey "$1" $((wx + 200)) $((wy + wh - 3)))" -ge 200 ]; }
shot_until_drawn() {
  local file=$1
  drawn() { screenshot "$file" && bar_drawn "$file"; }
  wait_until "the status bar to be drawn" drawn
}

# The main window's texts in a screenshot: status bar panes (the bar is the
# window's last 24 rows), a caption and a field of the single-point panel.
# Window-relative places at the design scale: the panes at 0, 93 and 260,
# the client area below the menu bar.
check_texts() { # theme shot
  local theme=$1 shot=$2 bar=$((wy + wh - 24)) client=$((wy + wh - 555))
  contrast_at "$theme: status bar link" "$shot" $((wx + 263)) "$bar" 105 24
  contrast_at "$theme: status bar welcome" "$shot" $((wx + 93)) "$bar" 167 24
  contrast_at "$theme: status bar name" "$shot" $((wx + 0)) "$bar" 93 24
  # "Damping Exponent (Cexp)" (grp3 at 8, 8; lbl1 at 14, 33) and edt2
  # (grp1 at 14, 57 in grp3; edt2 at 134, 63 in grp1).
  contrast_at "$theme: caption" "$shot" $((wx + 22)) $((client + 40)) 120 15
  contrast_at "$theme: field" "$shot" $((wx + 160)) $((client + 131)) 65 15
}

# -- dark -------------------------------------------------------------------------
display_start 1920x1080
cat >"$XDG_CONFIG_HOME/kdeglobals" <<'COLOURS'
[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
COLOURS
XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 app_start "$exe" -style Fusion
main=$(wait_window '^Quendrix$') || die "the main window did not open (dark)"
read -r wx wy ww wh < <(window_geometry "$main")
shot_until_drawn "$out/theme-dark.png" || fail "dark: the status bar was not drawn"
check_texts dark "$out/theme-dark.png"
# The theme reached the window: its panels are dark.
if [ "$(grey "$out/theme-dark.png" $((wx + 200)) $((wy + wh - 555 + 12)))" -le 100 ]; then
  pass "dark: the window follows the dark theme"
else
  fail "dark: the window is not dark; the theme did not reach it"
fi
app_stop
rm -f "$XDG_CONFIG_HOME/kdeglobals"

# -- light ------------------------------------------------------------------------
app_start "$exe"
main=$(wait_window '^Quendrix$') || die "the main window did not open (light)"
read -r wx wy ww wh < <(window_geometry "$main")
shot_until_drawn "$out/theme-light.png" || fail "light: the status bar was not drawn"
check_texts light "$out/theme-light.png"
app_stop

# -- a small screen ---------------------------------------------------------------
display_start 1366x768
QT_SCALE_FACTOR=1.25 app_start "$exe"
main=$(wait_window '^Quendrix$') || die "the main window did not open (small screen)"
# The window manager's part is Qt's here: wait until the window stands where
# the program put it (its size is final then too).
placed() {
  read -r wx wy ww wh < <(window_geometry "$main")
  [ $((wx + ww)) -le 1366 ] && [ $((wy + wh)) -le 768 ]
}
if wait_until "the window to fit the screen" placed; then
  pass "small screen: the window (${ww}x${wh} at $wx,$wy) fits the 1366x768 screen"
else
  fail "small screen: the window (${ww}x${wh} at $wx,$wy) sticks out of the 1366x768 screen"
fi
left=$wx right=$((1366 - wx - ww)) top=$wy bottom=$((768 - wy - wh))
if [ $((left - right)) -ge -2 ] && [ $((left - right)) -le 2 ] &&
  [ $((top - bottom)) -ge -2 ] && [ $((top - bottom)) -le 2 ]; then
  pass "small screen: centred (margins $left, $right, $top, $bottom)"
else
  fail "small screen: not centred (margins left $left, right $right, top $top, bottom $bottom)"
fi
shot_until_drawn "$out/small-screen.png" || fail "small screen: the status bar was not drawn"
bar=$((wy + wh - 30)) # 24 rows at 125 %
contrast_at "small screen: status bar link" "$out/small-screen.png" $((wx + 329)) "$bar" 131 30
app_stop
desktop_finish
