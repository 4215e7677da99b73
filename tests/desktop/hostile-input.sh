#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ten megabytes pasted through the real clipboard into every field of the
# real program on a small virtual screen (1366 x 768): the paste is cut at
# the field's limit and told, the End key and the button that reads the
# field answer at once, and every error box fits the screen with its OK
# button. Prints how long each step took.
#
#   tests/desktop/hostile-input.sh PATH/TO/Quendrix [OUTPUT-DIR]
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  sed -n '2,9p' "$0" >&2
  exit 2
fi
exe=$(realpath "$1")
out=$(mkdir -p "${2:-hostile-input}" && cd "${2:-hostile-input}" && pwd)

# shellcheck source=desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
desktop_init hostile-input 1366x768 xclip

screen_width=1366 screen_height=768
megabytes=${QUENDRIX_HOSTILE_MEGABYTES:-10}

# Words, not digits: the text is no number, so the button's report quotes it.
text=$desktop_tmp/paste.txt
head -c $((megabytes * 1024 * 1024)) \
  < <(yes 'Lorem ipsum dolor sit amet consectetur' | tr '\n' ' ') >"$text"

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }

click_client() { xdotool mousemove --window "$main" "$1" $(($2 + menu_height)) click 1; }

# The error box that has opened (its id in $box): a window of the program
# beside the main one; it must lie on the screen with its OK button.
report_box() { # what
  local x y w h
  box=$(wait_window --exclude "$main") || die "no error box after $1"
  read -r x y w h < <(window_geometry "$box")
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le $screen_width ] &&
    [ $((y + h)) -le $screen_height ] && pass "the box after $1 fits the screen (${w}x$h)" ||
    fail "the box after $1 does not fit the screen: ${w}x$h at $x,$y"
}
close_box() { # box what
  wait_focus "$1" || fail "the box after $2 does not take the keys"
  xdotool key Return
  wait_gone "$1" || die "Enter does not close the box after $2"
}

app_log=$out/hostile-input.log
app_start "$exe"
main=$(wait_window --name '^Quendrix$') || die "the main window did not open"
read -r _ _ _ main_height < <(window_geometry "$main")
menu_height=$((main_height - 555))

xclip -selection clipboard -i "$text"
log "$(stat -c %s "$text") bytes on the clipboard"

# field: name, x and y of a point inside it, and the button that reads it
# (client coordinates; a widget in a group adds the group's place).
fields=(
  "edt2 $((8 + 14 + 134 + 30)) $((8 + 57 + 63 + 10)) btn1"
  "edt1 $((8 + 147 + 30)) $((8 + 30 + 10)) btn1"
  "edt4 $((8 + 13 + 134 + 30)) $((279 + 57 + 63 + 10)) btn2"
  "edt6 $((8 + 147 + 30)) $((279 + 29 + 10)) btn2"
  "edt3 $((8 + 14 + 134 + 30)) $((8 + 159 + 57 + 10)) -"
)
declare -A buttons=(
  [btn1]="$((8 + 243 + 64)) $((8 + 27 + 12))"
  [btn2]="$((8 + 243 + 64)) $((279 + 26 + 12))"
)

shot=0
for entry in "${fields[@]}"; do
  read -r name fx fy button <<<"$entry"
  click_client "$fx" "$fy"
  xdotool key ctrl+a
  start=$(now)
  xdotool key ctrl+v
  report_box "the paste into $name"
  paste_time=$(since "$start")
  if [ $shot -eq 0 ]; then
    screenshot "$out/cut-report.png"
    echo "screenshot: $out/cut-report.png"
  fi
  close_box "$box" "the paste into $name"

  start=$(now)
  xdotool key End
  app_sync "$main" || die "the program did not answer the End key in $name"
  end_time=$(since "$start")

  button_time=-
  if [ "$button" != - ]; then
    start=$(now)
    read -r bx by <<<"${buttons[$button]}"
    click_client "$bx" "$by"
    report_box "$button read $name"
    button_time=$(since "$start")
    if [ $shot -eq 0 ]; then
      screenshot "$out/long-text-report.png"
      echo "screenshot: $out/long-text-report.png"
    fi
    close_box "$box" "$button read $name"
  fi
  shot=$((shot + 1))
  log "$name: paste of ${megabytes} MB told in ${paste_time} s, End ${end_time} s, $button ${button_time} s"
done

app_sync "$main" && pass "the window answers after every paste" || fail "the window no longer answers"
close_window "$main"
app_wait_end || die "the program did not end after its window was closed"
[ "$app_status" -eq 0 ] || fail "the program ended with status $app_status"
desktop_finish
