#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as a user gets it, under Wine on a private virtual X
# display: the installer run silently (/S) into a Wine prefix of the test's
# own; the installed files, Start-menu entry and "Apps & features" entry; a
# second install over the first; the
# installed Quendrix.exe started from Program Files: the design's conversion
# (2000 -> 126.191, read back through the clipboard), the curve drawn, the
# export options opened from the chart's menu at their design size, About
# opened from the Help menu, screenshots checked at 100 % and again at 150 %
# scaling; then the silent uninstall, which must leave no file in Program
# Files, no Start-menu entry and no uninstall entry.
#
#   tests/windows/installer.sh SETUP.EXE WINE-RUN [OUTPUT-DIR]
#
# WINE-RUN is the build's Wine runner (build/windows/wine-run); screenshots go
# to OUTPUT-DIR (default ./screenshots) as windows-*.png.
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,15p' "$0" >&2; exit 2; }
setup=$(realpath "$1")
winerun=$(realpath "$2")
out=$(mkdir -p "${3:-screenshots}" && cd "${3:-screenshots}" && pwd)

# shellcheck source=../desktop/desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/desktop.sh"
# shellcheck source=wine-prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh"
desktop_init windows-installer 1920x1200 xclip
[ -f "$setup" ] || die "no installer $setup (cmake --build --preset windows --target windows_packages)"

wine_prefix_init
program_dir="$drive_c/Program Files/Quendrix"
start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\example.quendrix.Quendrix'

wine_quiet() { "$winerun" "$@" >/dev/null 2>&1; }
# The value of one registry entry, or nothing.
reg_value() { # key name
  "$winerun" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# -- install --------------------------------------------------------------------
log "making the Wine prefix"
wine_quiet cmd /c exit 0 || die "Wine does not start"
log "installing silently"
begin=$SECONDS
wine_quiet "$setup" /S || fail "the installer's exit status is not 0"
"$wineserver" -w
log "installed in $((SECONDS - begin)) s"
for file in Quendrix.exe quendrix-convert.exe Uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
  Qt6PrintSupport.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll qt.conf LICENSE.txt; do
  [ -f "$program_dir/$file" ] || fail "not installed: $file"
done
[ -f "$start_menu/Quendrix.lnk" ] && pass "Start-menu entry" || fail "no Start-menu entry"
version=$(reg_value "$uninstall_key" DisplayVersion)
[ -n "$version" ] && pass "uninstall entry, version $version" || fail "no uninstall entry"
[ -n "$(reg_value "$uninstall_key" Publisher)" ] || fail "the uninstall entry names no publisher"
[[ "$(reg_value "$uninstall_key" DisplayIcon)" == *Quendrix.exe* ]] || fail "the uninstall entry has no icon"
size=$(reg_value "$uninstall_key" EstimatedSize)
[ -n "$size" ] && [ "$((size))" -gt 1000 ] && pass "installed size $((size)) KB" || fail "no size ($size)"

# Installing over an installed version replaces it in place: its uninstaller
# runs first, the files and the one uninstall entry are there after.
wine_quiet "$setup" /S || fail "the second installer's exit status is not 0"
"$wineserver" -w
[ -f "$program_dir/Quendrix.exe" ] && [ -f "$program_dir/Uninstall.exe" ] &&
  pass "installed over itself" || fail "the program is gone after installing over it"
[ "$(reg_value "$uninstall_key" DisplayVersion)" = "$version" ] ||
  fail "the uninstall entry is gone after installing over it"

# -- the installed program --------------------------------------------------------
# click_client X Y: clicks at X, Y of the main window's client area, in the
# design's coordinates, scaled by $scale percent.
click_client() {
  xdotool mousemove $((CX + $1 * scale / 100)) $((CY + $2 * scale / 100)) click 1
}
# The chart: 403, 8, 759 x 514 in the client area, the legend at its right.
curve_shown() { # shot
  local shot=$1 red kx ky kw kh
  kx=$((CX + 403 * scale / 100)) ky=$((CY + 8 * scale / 100))
  kw=$((619 * scale / 100)) kh=$((514 * scale / 100))
  red=$(count "$shot" "$kw" "$kh" "$kx" "$ky" '#FF0000')
  [ "$red" -gt $((500 * scale / 100)) ] && pass "the curve is drawn in red ($red pixels)" ||
    fail "only $red red pixels in the chart"
  [ "$(count "$shot" $((250 * scale / 100)) $((200 * scale / 100)) $((kx + 80 * scale / 100)) $((ky + 10 * scale / 100)) '#FF0000')" -eq 0 ] &&
    pass "the curve rises from the bottom left" || fail "red in the chart's upper left"
}
text_shown() { # shot: dark text in the single-point panel's captions
  local dark
  dark=$(count "$1" $((380 * scale / 100)) $((250 * scale / 100)) "$CX" "$CY" '#000000')
  [ "$dark" -gt $((300 * scale / 100)) ] && pass "the panel's texts are drawn ($dark black pixels)" ||
    fail "hardly any text in the panel ($dark black pixels)"
}

use_program() { # scale-percent
  scale=$1
  local main x y w h about options
  app_log=$out/windows-$scale.log
  begin=$SECONDS
  app_start "$winerun" 'C:\Program Files\Quendrix\Quendrix.exe'
  main=$(wait_window --name '^Quendrix$') || die "the installed program's window did not open"
  log "window shown $((SECONDS - begin)) s after the start"
  read -r x y w h < <(window_geometry "$main")
  log "main window at $x,$y, ${w}x$h"
  local want=$((1173 * scale / 100))
  [ "${w}" -ge $((want - 4)) ] && [ "${w}" -le $((want + 4)) ] &&
    pass "the window is $w wide at $scale %" || fail "the window is $w wide, not $want, at $scale %"
  CX=$x CY=$((y + h - 555 * scale / 100))
  look "$out/windows-$scale-start.png" text_shown

  # Convert (243, 27 in grp3 at 8, 8), then the result (edt3 at 134, 57 in
  # grp2 at 14, 159 in grp3) copied through the clipboard.
  click_client $((8 + 243 + 64)) $((8 + 27 + 12))
  app_sync "$main" || fail "no answer after Convert"
  result=
  read_result() {
    click_client $((8 + 14 + 134 + 30)) $((8 + 159 + 57 + 10))
    xdotool key ctrl+a ctrl+c
    result=$(xclip -selection clipboard -o 2>/dev/null || true)
    [ "$result" = 126.191 ]
  }
  wait_until "the result 126.191 on the clipboard" read_result &&
    pass "2000 converts to 126.191" || fail "the result reads '$result'"

  # The curve (243, 26 in grp4 at 8, 279).
  click_client $((8 + 243 + 64)) $((279 + 26 + 12))
  look "$out/windows-$scale-curve.png" curve_shown

  # "Export options…" from the chart's menu (its fourth of six entries): the
  # dialog at its design size, 463 x 480, "Close" (348, 444, 104 x 25) 11
  # above its bottom edge closes it.
  xdotool mousemove $((CX + (403 + 300) * scale / 100)) $((CY + 250 * scale / 100)) click 3
  if wait_popup >/dev/null; then
    xdotool key Down Down Down Down Return
    if options=$(wait_window --name '^Export [Oo]ptions$' --exclude "$main"); then
      options_shown() { # shot
        local ox oy ow oh
        read -r ox oy ow oh < <(window_geometry "$options")
        local want=$((463 * scale / 100))
        [ "$ow" -ge $((want - 4)) ] && [ "$ow" -le $((want + 4)) ] &&
          pass "Export Options is $ow wide at $scale %" || fail "Export Options is ${ow}x$oh, not $want wide"
        # Drawn over the chart: its texts, and none of the curve's red.
        [ "$(count "$1" "$ow" "$oh" "$ox" "$oy" '#000000')" -gt 100 ] &&
          [ "$(count "$1" "$ow" "$oh" "$ox" "$oy" '#FF0000')" -eq 0 ] &&
          pass "Export Options shows its texts" || fail "Export Options is not drawn"
      }
      look "$out/windows-$scale-export-options.png" options_shown
      local ox oy ow oh
      read -r ox oy ow oh < <(window_geometry "$options")
      xdotool mousemove $((ox + ow - (463 - 348 - 52) * scale / 100)) $((oy + oh - 24 * scale / 100)) click 1
      wait_gone "$options" && pass "\"Close\" sits at the bottom of Export Options and closes it" ||
        fail "no \"Close\" 24 above the bottom of Export Options"
    else
      fail "Export Options did not open"
    fi
  else
    fail "the chart's menu did not open"
  fi

  # About from the Help menu (the menu bar's second entry); OK closes it.
  xdotool mousemove $((x + 45 * scale / 100)) $((y + 10 * scale / 100)) click 1
  if wait_popup >/dev/null; then
    xdotool key Down Return
    if about=$(wait_window --name '^About$' --exclude "$main"); then
      pass "About opens from the Help menu"
      about_shown() { # shot
        local ax ay aw ah
        read -r ax ay aw ah < <(window_geometry "$about")
        [ "$aw" -ge $((820 * scale / 100)) ] && pass "About is ${aw}x$ah" || fail "About is ${aw}x$ah"
        [ "$(count "$1" "$aw" "$ah" "$ax" "$ay" '#000000')" -gt 100 ] &&
          pass "About shows its texts" || fail "About shows no text"
      }
      look "$out/windows-$scale-about.png" about_shown
      # Its OK button, centred at the bottom (no window manager here gives
      # Wine's windows the keyboard focus).
      local ax ay aw ah
      read -r ax ay aw ah < <(window_geometry "$about")
      xdotool mousemove $((ax + aw / 2)) $((ay + ah - 19 * scale / 100)) click 1
      wait_gone "$about" && pass "OK closes About" || fail "OK does not close About"
    else
      fail "About did not open"
    fi
  else
    fail "the Help menu did not open"
  fi

  close_window "$main"
  app_wait_end || die "the program did not end after its window was closed"
  [ "$app_status" -eq 0 ] || fail "the program ended with status $app_status"
}

use_program 100
# 150 %: Windows' display scaling, which the program follows per monitor.
wine_quiet reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f
wine_quiet reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d 144 /f
"$wineserver" -w
use_program 150

# -- uninstall --------------------------------------------------------------------
log "uninstalling silently"
wine_quiet 'C:\Program Files\Quendrix\Uninstall.exe' /S || fail "the uninstaller's exit status is not 0"
# The uninstaller runs on from a copy in the temporary folder.
"$wineserver" -w
left=$(find "$drive_c/Program Files" -path '*Quendrix*' 2>/dev/null | head -n 5)
[ -z "$left" ] && pass "nothing left in Program Files" || fail "left in Program Files: $left"
[ ! -e "$start_menu/Quendrix.lnk" ] && pass "the Start-menu entry is gone" ||
  fail "the Start-menu entry is still there"
[ -z "$(reg_value "$uninstall_key" DisplayName)" ] && pass "the uninstall entry is gone" ||
  fail "the uninstall entry is still there"
desktop_finish
