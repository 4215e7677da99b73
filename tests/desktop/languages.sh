#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a Chinese and an English desktop: started with
# LANG=zh_CN.UTF-8 and LANG=en_US.UTF-8, it converts, draws the curve,
# opens both dialogs from the Help menu and the export options from the
# chart's menu, whose captions are in the desktop's language; the main window
# and the export options keep their design sizes.
#
#   tests/desktop/languages.sh PATH/TO/Quendrix [OUTPUT-DIR]
#
# Screenshots go to OUTPUT-DIR (default ./screenshots): languages-LANG-main.png,
# -about.png, -donation.png and -export-options.png, each cut to its window.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  sed -n '2,12p' "$0" >&2
  exit 2
fi
exe=$(realpath "$1")
out=$(mkdir -p "${2:-screenshots}" && cd "${2:-screenshots}" && pwd)

# shellcheck source=desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
desktop_init languages 1920x1080 convert

# Saves the screen cut to window ID as FILE, once the program has drawn.
window_shot() { # id file
  local x y w h
  app_sync "$main" || die "the program did not answer before $2"
  read -r x y w h < <(window_geometry "$1")
  screenshot "$desktop_tmp/screen.png"
  convert "$desktop_tmp/screen.png" -crop "${w}x$h+$x+$y" +repage "$2"
  echo "screenshot: $2"
}

# Opens the Nth entry of the Help menu (the menu bar's second item) and
# waits for the window captioned as PATTERN.
open_from_help() { # n pattern
  local keys=()
  for _ in $(seq "$1"); do keys+=(Down); done
  xdotool mousemove --window "$main" 45 10 click 1
  wait_popup >/dev/null || return 1
  xdotool key "${keys[@]}" Return
  wait_window --name "$2" --exclude "$main"
}

# One round in one language: LANG, file-name tag, About's, the donation
# dialog's and the export options' captions.
round() {
  local lang=$1 tag=$2 about_caption=$3 donation_caption=$4 options_caption=$5 x y w h dialog
  log "-- LANG=$lang"
  LANG=$lang LANGUAGE='' LC_ALL='' LC_MESSAGES='' app_start "$exe"
  main=$(wait_window --name '^Quendrix$') || die "no window \"Quendrix\" under $lang"
  read -r x y w h < <(window_geometry "$main")
  [ "$w" -eq 1173 ] && pass "$tag: the main window is 1173 wide" || fail "$tag: the main window is $w wide"
  local menu=$((h - 555))
  # "Convert" (btn1) at 243, 27 in grp3 at 8, 8; the curve button (btn2) at
  # 243, 26 in grp4 at 8, 279; both 128 x 25.
  xdotool mousemove --window "$main" $((8 + 243 + 64)) $((8 + 27 + 12 + menu)) click 1
  xdotool mousemove --window "$main" $((8 + 243 + 64)) $((279 + 26 + 12 + menu)) click 1
  xdotool mousemove --window "$main" 700 $((300 + menu))
  window_shot "$main" "$out/languages-$tag-main.png"

  dialog=$(open_from_help 1 "^$about_caption\$") &&
    pass "$tag: Help opens \"$about_caption\"" || die "$tag: no dialog \"$about_caption\""
  wait_focus "$dialog" || fail "$tag: \"$about_caption\" does not get the keyboard focus"
  window_shot "$dialog" "$out/languages-$tag-about.png"
  xdotool key Return
  wait_gone "$dialog" || fail "$tag: Enter does not close \"$about_caption\""

  dialog=$(open_from_help 2 "^$donation_caption\$") &&
    pass "$tag: Help opens \"$donation_caption\"" || die "$tag: no dialog \"$donation_caption\""
  window_shot "$dialog" "$out/languages-$tag-donation.png"
  close_window "$dialog"
  wait_gone "$dialog" || fail "$tag: the donation dialog does not close"

  # "Export options…", the fourth of the chart's six menu entries: the
  # dialog at its design size in every language.
  xdotool mousemove --window "$main" 700 $((300 + menu)) click 3
  wait_popup >/dev/null || die "$tag: no menu on the chart"
  xdotool key Down Down Down Down Return
  dialog=$(wait_window --name "^$options_caption\$" --exclude "$main") &&
    pass "$tag: the chart's menu opens \"$options_caption\"" || die "$tag: no dialog \"$options_caption\""
  read -r x y w h < <(window_geometry "$dialog")
  [ "$w x $h" = "463 x 480" ] && pass "$tag: \"$options_caption\" is 463 x 480" ||
    fail "$tag: \"$options_caption\" is $w x $h"
  window_shot "$dialog" "$out/languages-$tag-export-options.png"
  close_window "$dialog"
  wait_gone "$dialog" || fail "$tag: the export options do not close"

  close_window "$main"
  app_wait_end || die "$tag: the program did not end after its window was closed"
  [ "$app_status" -eq 0 ] || fail "$tag: the program ended with status $app_status"
}

main=
round zh_CN.UTF-8 zh_CN '关于' '捐助' '导出选项'
round en_US.UTF-8 en_US 'About' 'Donation' 'Export options'
desktop_finish
