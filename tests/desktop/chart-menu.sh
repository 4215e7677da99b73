#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The chart's context menu driven with the real mouse on the real program:
# after a press of the curve button, "Copy data" puts the points on the X
# clipboard, "Save data…" and "Save image…" write CSV, PDF and PNG through
# Qt's own save dialog, "Export options…" opens the export options at their
# design size, a write into a folder that is gone opens the error report,
# and "Reset view" brings back the picture the wheel zoomed away.
# The program runs under strace with a home and a temporary folder of its
# own: it may write only the chosen files (through their temporary
# neighbours) and the dialog's private settings folder, which is gone at the
# end; no Qt settings file appears anywhere.
#
#   tests/desktop/chart-menu.sh PATH/TO/Quendrix [OUTPUT-DIR]
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  sed -n '2,14p' "$0" >&2
  exit 2
fi
exe=$(realpath "$1")
out=$(mkdir -p "${2:-chart-menu}" && cd "${2:-chart-menu}" && pwd)

# shellcheck source=desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
desktop_init chart-menu 1920x1080 xclip strace

# strace holds the process; LeakSanitizer's own tracing at the end would
# fail under it (sanitizer builds only).
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# A home, documents and temporary folder of the program's own; the save
# dialog opens in the documents folder.
home=$desktop_tmp/home tmp=$desktop_tmp/tmp docs=$desktop_tmp/home/Documents
mkdir -p "$docs" "$tmp"
export HOME=$home TMPDIR=$tmp

trace=$out/chart-menu.strace
app_log=$out/chart-menu.log
tracer_pid=
# strace sees only the calls that create, open, rename or remove a file, in
# every thread and child (-f); its seccomp filter (--seccomp-bpf) stops the
# program at those calls alone, not at every call it makes, so the save
# dialog's walks through the file system and the fonts stay fast.
# ("?": a call this processor's system has no entry for, as arm64 has no open)
written_calls='?open,openat,openat2,?creat,?mkdir,mkdirat,?mknod,mknodat,?rename,renameat,renameat2'
written_calls+=',?unlink,unlinkat,?rmdir,?link,linkat,?symlink,symlinkat,truncate'
app_start strace -f --seccomp-bpf -qq -o "$trace" -e trace="$written_calls" -e signal=none "$exe"
tracer_pid=$app_pid
program_started() { app_pid=$(pgrep -P "$tracer_pid" | head -1) && [ -n "$app_pid" ]; }
wait_until "the program to start under strace" program_started || die "the program did not start"

main=$(wait_window --name '^Quendrix$') || die "the main window did not open"
read -r X Y _ HEIGHT < <(window_geometry "$main")
CX=$X CY=$((Y + HEIGHT - 555))
# The chart: 403, 8, 759 x 514 in the client area; its plot area lies left
# of the legend column.
KX=$((CX + 403)) KY=$((CY + 8)) KW=759 KH=514
PX=$((KX + 300)) PY=$((KY + 250)) # a place inside the plot area

xdotool mousemove $((CX + 8 + 243 + 64)) $((CY + 279 + 26 + 12)) click 1
curve_drawn() { # shot
  [ "$(count "$1" 600 "$KH" "$KX" "$KY" '#FF0000')" -gt 500 ] &&
    pass "the curve is drawn" || fail "no curve on the chart"
}
look "$out/chart-menu-curve.png" curve_drawn
convert "$out/chart-menu-curve.png" -crop "${KW}x${KH}+$KX+$KY" +repage "$desktop_tmp/before.png"

# Right button on the plot area, then a click on item n (1..6) of the menu,
# found in the menu's own window: six items of equal height (Copy data, Save
# data…, Export to Excel…, Export options…, Save image…, Reset view).
menu_item() { # n
  local popup x y w h
  xdotool mousemove "$PX" "$PY" click 3
  popup=$(wait_popup) || die "no context menu on the chart"
  read -r x y w h < <(window_geometry "$popup")
  [ "$1" != 1 ] || look "$out/chart-menu-open.png" menu_shown "$x" "$y" "$w" "$h"
  xdotool mousemove $((x + w / 2)) $((y + h * (2 * $1 - 1) / 12)) click 1
  wait_gone "$popup" || die "the menu stayed open"
}
menu_shown() { # shot x y w h
  [ "$5" -ge 60 ] && [ "$4" -ge 80 ] && pass "the menu opens at the pointer (${4}x$5)" ||
    fail "the menu is ${4}x$5"
}

# The save dialog: Qt's own, titled as asked; a file name typed into it.
save_as() { # title name
  local dialog
  dialog=$(wait_window --name "^$1\$" --exclude "$main") || die "no dialog \"$1\""
  wait_focus "$dialog" || fail "the dialog \"$1\" does not take the keys"
  xdotool key ctrl+a
  xdotool type --delay 20 -- "$2"
  xdotool key Return
  wait_gone "$dialog" || die "the dialog \"$1\" stayed open"
}
file_there() { [ -s "$1" ]; }

# -- Copy data ----------------------------------------------------------------------
menu_item 1
clipboard_has_the_curve() {
  xclip -o -selection clipboard 2>/dev/null | head -2 | tr '\t' '|' >"$desktop_tmp/clip" &&
    [ "$(head -1 "$desktop_tmp/clip")" = 'KN*(s/m)^Cexp|KN*(s/mm)^Cexp' ] &&
    [ "$(sed -n 2p "$desktop_tmp/clip")" = '2000|126.19146889603864' ]
}
wait_until "the points on the clipboard" clipboard_has_the_curve &&
  pass "Copy data: the points on the clipboard in full precision" ||
  fail "Copy data: the clipboard holds $(head -c 200 "$desktop_tmp/clip" 2>/dev/null)"

# -- Save data… ---------------------------------------------------------------------
menu_item 2
save_as 'Save data' 'points.csv'
if wait_until "the CSV file" file_there "$docs/points.csv"; then
  [ "$(head -2 "$docs/points.csv")" = $'KN*(s/m)^Cexp,KN*(s/mm)^Cexp\r\n2000,126.19146889603864\r' ] &&
    [ "$(wc -l <"$docs/points.csv")" -eq 37 ] &&
    pass "Save data: 36 points and a header in points.csv" ||
    fail "Save data: points.csv holds $(head -c 200 "$docs/points.csv")"
else
  fail "Save data: no points.csv"
fi

# -- Export to Excel… -------------------------------------------------------------------
menu_item 3
save_as 'Export to Excel' 'curve' # the workbook's extension is added
if wait_until "the workbook" file_there "$docs/curve.xlsx"; then
  "$(dirname "${BASH_SOURCE[0]}")/../workbook/read_workbook.py" "$docs/curve.xlsx" >"$desktop_tmp/workbook" || true
  grep -qx 'cell.B2=number:405f8c4106c1abfb' "$desktop_tmp/workbook" &&
    grep -qx 'cell.A37=number:40d30b0000000000' "$desktop_tmp/workbook" &&
    grep -qxF "series0.y=Curve!\$B\$2:\$B\$37" "$desktop_tmp/workbook" &&
    pass "Export to Excel: the 36 points exact in curve.xlsx, and their chart" ||
    fail "Export to Excel: curve.xlsx holds $(head -c 300 "$desktop_tmp/workbook")"
else
  fail "Export to Excel: no curve.xlsx"
fi

# -- Export options… -------------------------------------------------------------------
# The dialog at its design size, nothing below its buttons; "Update"'s tool
# tip tells that the export uses other settings than those shown.
menu_item 4
if options=$(wait_window --name '^Export Options$' --exclude "$main"); then
  read -r OX OY OW OH < <(window_geometry "$options")
  [ "$OW x $OH" = "463 x 480" ] && pass "Export options: the dialog is 463 x 480" ||
    fail "Export options: the dialog is $OW x $OH"
  # "Update" at 237, 444 (96 x 25), "Close" at 348, 444 (104 x 25).
  UX=$((OX + 237 + 48)) UY=$((OY + 444 + 12))
  xdotool mousemove "$UX" "$UY" mousemove $((UX + 2)) $((UY + 1))
  update_hint() { # shot
    shows "$1" 400 60 $((UX - 100)) $((UY + 5)) '#FFFFDC' &&
      pass "Export options: \"Update\" has its tool tip" || fail "Export options: no tool tip on \"Update\""
  }
  look "$out/chart-menu-export-options.png" update_hint
  xdotool mousemove $((OX + 348 + 52)) $((OY + 444 + 12)) click 1
  wait_gone "$options" && pass "Export options: \"Close\" closes it" || fail "Export options: \"Close\" left it open"
else
  fail "Export options: no dialog"
fi

# -- Save image… ----------------------------------------------------------------------
menu_item 5
save_as 'Save image' 'chart.pdf'
wait_until "the PDF file" file_there "$docs/chart.pdf" &&
  [ "$(head -c 5 "$docs/chart.pdf")" = '%PDF-' ] &&
  pass "Save image: chart.pdf is a PDF" || fail "Save image: no PDF in chart.pdf"
menu_item 5
save_as 'Save image' 'chart' # the PNG filter's extension is added
if wait_until "the PNG file" file_there "$docs/chart.png"; then
  [ "$(identify -format '%m %wx%h' "$docs/chart.png")" = "PNG ${KW}x$KH" ] &&
    pass "Save image: chart.png is the chart at its size" ||
    fail "Save image: chart.png is $(identify -format '%m %wx%h' "$docs/chart.png")"
else
  fail "Save image: no chart.png"
fi

# -- a folder that is gone: the error report -------------------------------------------
menu_item 2
save_as 'Save data' 'gone/points.csv'
if box=$(wait_window --name '^Quendrix$' --exclude "$main"); then
  look "$out/chart-menu-error.png" true
  pass "a write into a folder that is gone opens the error report"
  wait_focus "$box" || fail "the error report does not take the keys"
  xdotool key Return
  wait_gone "$box" || die "the error report stayed open"
else
  fail "no error report for a folder that is gone"
fi
[ ! -e "$docs/gone" ] && pass "nothing written for the failed save" || fail "the failed save left $docs/gone"

# -- Reset view -----------------------------------------------------------------------
xdotool mousemove "$PX" "$PY" click 4 click 4 click 4
app_sync "$main" || die "the program did not answer"
zoomed() { # shot
  convert "$1" -crop "${KW}x${KH}+$KX+$KY" +repage "$desktop_tmp/zoomed.png"
  [ "$(compare -metric AE "$desktop_tmp/before.png" "$desktop_tmp/zoomed.png" null: 2>&1)" -gt 1000 ] &&
    pass "the wheel zooms in" || fail "the wheel changed nothing"
}
look "$out/chart-menu-zoomed.png" zoomed
menu_item 6
reset() { # shot
  convert "$1" -crop "${KW}x${KH}+$KX+$KY" +repage "$desktop_tmp/reset.png"
  [ "$(compare -metric AE "$desktop_tmp/before.png" "$desktop_tmp/reset.png" null: 2>&1)" -eq 0 ] &&
    pass "Reset view: the chart as the press drew it" || fail "Reset view: the chart differs"
}
xdotool mousemove $((CX + 100)) $((CY + 100)) # the read-out away
look "$out/chart-menu-reset.png" reset

# -- what was written -------------------------------------------------------------------
close_window "$main"
tracer_ended() { ! kill -0 "$tracer_pid" 2>/dev/null; }
wait_until "the program and strace to end" tracer_ended || die "the program did not end"
app_pid=$tracer_pid
app_wait_end || true

# Every file the program opened for writing, created, renamed or removed
# (strace's lines: pid, call, arguments, result).
written=$(grep -E '^[0-9]+ +((open|openat|openat2)\(.*O_(WRONLY|RDWR|CREAT)|(creat|mkdir|mkdirat|mknod|mknodat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate)\()' "$trace" |
  grep -v '= -1 ' | grep -oE '"[^"]*"' | tr -d '"' | sort -u)
# (a folder itself: a file made in it without a name, O_TMPFILE, then given
# its name by linkat from /proc/self/fd/N, as QSaveFile and QSettings do)
unexpected=$(grep -vE "^($docs|$tmp)(/|$)|^/dev/|^/proc/self/fd/[0-9]+$" <<<"$written" || true)
[ -z "$unexpected" ] && pass "the program wrote only into the chosen folder and its temporary one" ||
  fail "the program wrote elsewhere: $unexpected"
grep -q "^$tmp/" <<<"$written" && pass "the save dialog's settings went to a private folder" ||
  fail "no private settings folder seen"
left=$(find "$tmp" "$home" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" -mindepth 1 \
  ! -path "$docs" ! -path "$docs/*")
[ -z "$left" ] && pass "no settings file and no temporary file left" || fail "files left behind: $left"
saved=$(find "$docs" -mindepth 1 -printf '%P\n' | sort | tr '\n' ' ')
[ "$saved" = "chart.pdf chart.png curve.xlsx points.csv " ] &&
  pass "the chosen files and nothing else in the folder" || fail "the folder holds $saved"
desktop_finish
