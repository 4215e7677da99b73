#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end smoke test on a virtual X display: starts the real Quendrix,
# waits for its window, takes screenshots, runs the steps below and closes the
# window the way a window manager's close button does.
#
#   tests/desktop/smoke.sh PATH/TO/Quendrix [OUTPUT-DIR]
#
# Screenshots (PNG) and the application's log go to OUTPUT-DIR (default
# ./smoke); every screenshot's path is printed. The test runs on a private
# 1920 x 1080 Xvfb display (tests/desktop/desktop.sh).
#
# Adding a step: write a function step_<name> in the STEPS section (the
# helpers of desktop.sh and below find windows, click, type and take
# screenshots) and add <name> to the `steps` list. Steps run in order while
# the main window is open; a step fails the test by calling `fail MESSAGE`
# (the test goes on), `die MESSAGE` (it ends) or by returning non-zero.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  sed -n '2,17p' "$0" >&2
  exit 2
fi
exe=$(realpath "$1")
out=$(mkdir -p "${2:-smoke}" && cd "${2:-smoke}" && pwd)

# shellcheck source=desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
desktop_init smoke 1920x1080

# -- helpers -----------------------------------------------------------------------
# Clicks at X, Y relative to window ID's top-left corner (below the window
# frame; a main window's client area starts below its menu bar).
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Presses keys (xdotool names: Tab, Return, ctrl+a ...) or types text, as the
# keyboard does: into the window that has the input focus (Qt gives it to a
# newly shown window, a modal box included: wait_focus before typing there).
press_keys() { xdotool key --delay 30 "$@"; }
type_text() { xdotool type --delay 20 "$1"; }

# Saves the whole screen as NAME.png once the program has handled the input
# so far and drawn its answer.
shot() {
  app_sync "$main_window" || die "the program did not answer before the screenshot $1"
  screenshot "$out/$1.png"
  echo "screenshot: $out/$1.png"
}

# -- STEPS -------------------------------------------------------------------------
main_window=   # the main window's id, set by the first step
menu_height=0  # the menu bar's height: the client area starts below it

# Clicks at X, Y of the main window's client area, the coordinates of the
# window's layout (a widget in a group: add the group's Left and Top).
click_client() { click_at "$main_window" "$1" $(($2 + menu_height)); }

# The main window appears with its caption, at its design size, centred, and
# is the application's only visible window (the export options stay hidden).
step_main_window() {
  main_window=$(wait_window --name '^Quendrix$') || die "no window \"Quendrix\""
  [ "$(xdotool getwindowname "$main_window")" = Quendrix ] || fail "caption is not \"Quendrix\""
  local x y w h
  read -r x y w h < <(window_geometry "$main_window")
  log "main window $main_window at $x,$y size ${w}x$h"
  [ "$w" -eq 1173 ] || fail "window width $w, not 1173"
  [ "$h" -gt 555 ] && [ "$h" -lt 600 ] || fail "window height $h, not 555 plus a menu bar"
  menu_height=$((h - 555))
  local dx=$((x - (1920 - w) / 2)) dy=$((y - (1080 - h) / 2))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "window not centred (off by $dx,$dy)"
  shot main-window
  local visible
  visible=$(app_windows | wc -l)
  [ "$visible" -eq 1 ] || fail "$visible visible windows, expected the main window alone"
}

# The single-point panel converts the design values (the result is seen in
# the screenshot) and a bad text opens the error report, closed with Enter.
step_convert() {
  # "Convert" (btn1, 128 x 25) at 243, 27 in grp3 at 8, 8.
  click_client $((8 + 243 + 64)) $((8 + 27 + 12))
  shot converted
  # The coefficient field edt2 at 134, 63 in grp1 at 14, 57 in grp3.
  click_client $((8 + 14 + 134 + 30)) $((8 + 57 + 63 + 10))
  press_keys ctrl+a
  type_text "2 000"
  click_client $((8 + 243 + 64)) $((8 + 27 + 12))
  local box
  box=$(wait_window --name '^Quendrix$' --exclude "$main_window") || die "no error report for \"2 000\""
  shot error-report
  wait_focus "$box" || fail "the error report does not have the focus"
  press_keys Return
  wait_gone "$box" || fail "Enter does not close the error report"
}

# More steps (the curve button, the Help menu's dialogs ...) go here, before
# the window is closed.
steps=(main_window convert)

# -- run ---------------------------------------------------------------------------
app_log=$out/quendrix.log
app_start "$exe"

for step in "${steps[@]}"; do
  log "step $step"
  "step_$step"
done

log "closing the main window"
close_window "$main_window"
app_wait_end || die "the application did not end after its window was closed"
[ "$app_status" -eq 0 ] || fail "the application ended with status $app_status"
desktop_finish
