#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window under a dark desktop theme and under the light one, in
# screenshots of the real program on a private virtual display. The dark
# theme is a desktop palette of dark colours, which Qt reads from the
# desktop's colour settings (kdeglobals in the private configuration
# directory), with the Fusion style. Under it the status bar stays light with
# its black link, the window itself turns dark, and every text measured reads:
# contrast of text against its background, taken from the screenshot by
# tests/desktop/contrast.py, at least 4.5:1.
#
#   tests/desktop/themes.sh EXECUTABLE [OUTPUT-DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
exe=$1
out=${2:-$PWD}

# shellcheck source=desktop.sh
source "$here/desktop.sh"
desktop_init themes 1920x1080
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

# The texts of the main window (at wx, wy, size ww x wh): the status bar's
# three panes (the bar is the window's last 24 rows; the panes start at 0, 93
# and 260), the caption "Damping Exponent (Cexp)" and the field edt2 of the
# single-point panel (in the client area, the window's last 555 rows).
texts_read() { # shot theme
  local shot=$1 theme=$2 bar=$((wy + wh - 24)) client=$((wy + wh - 555))
  contrast_at "$theme: status bar link" "$shot" $((wx + 263)) "$bar" 105 24
  contrast_at "$theme: status bar welcome" "$shot" $((wx + 93)) "$bar" 167 24
  contrast_at "$theme: status bar name" "$shot" "$wx" "$bar" 93 24
  contrast_at "$theme: caption" "$shot" $((wx + 22)) $((client + 40)) 120 15
  contrast_at "$theme: field" "$shot" $((wx + 160)) $((client + 131)) 65 15
  # The window's face behind the single-point panel: dark or light.
  local face
  face=$(grey "$shot" $((wx + 200)) $((client + 12)))
  if [ "$theme" = dark ] && [ "$face" -le 100 ]; then
    pass "dark: the window follows the theme (grey $face)"
  elif [ "$theme" = dark ]; then
    fail "dark: the window's face is not dark (grey $face): the theme did not reach it"
  elif [ "$face" -ge 200 ]; then
    pass "light: the window's face is light (grey $face)"
  else
    fail "light: the window's face is not light (grey $face)"
  fi
}

# -- dark -------------------------------------------------------------------------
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
main=$(wait_window --name '^Quendrix$') || die "the main window did not open (dark theme)"
read -r wx wy _ wh < <(window_geometry "$main")
look "$out/theme-dark.png" texts_read dark
app_stop
rm -f "$XDG_CONFIG_HOME/kdeglobals"

# -- light ------------------------------------------------------------------------
app_start "$exe"
main=$(wait_window --name '^Quendrix$') || die "the main window did not open (light theme)"
read -r wx wy _ wh < <(window_geometry "$main")
look "$out/theme-light.png" texts_read light
app_stop
desktop_finish
