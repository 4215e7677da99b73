#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI package as an administrator deploys it, under Wine on a private
# virtual X display, in a Wine prefix of the test's own: `msiexec /i /qn`
# installs exactly the zip's files into Program Files, the Start-menu entry
# and the "Apps & features" entry (name, publisher, version); the installed
# Quendrix.exe starts and shows its main window; a package of a newer version
# (the same files, built again by wixl with the version's last field raised)
# replaces it, and so does that package rebuilt, while the older package is
# refused over the newer one; `msiexec /x /qn` then leaves
# nothing in Program Files, in the Start menu or among the installed products.
#
#   tests/windows/msi.sh MSI ZIP WINE-RUN NAME PUBLISHER VERSION [OUTPUT-DIR]
#
# The installer.wxs and installer-files.wxs the package was built from lie in
# the windows/ folder beside it. WINE-RUN is the build's Wine runner;
# NAME, PUBLISHER and VERSION what "Apps & features" must show; the
# screenshot goes to OUTPUT-DIR (default ./screenshots) as windows-msi.png.
set -euo pipefail
[ $# -ge 6 ] || { sed -n '2,18p' "$0" >&2; exit 2; }
msi=$(realpath "$1")
zip=$(realpath "$2")
winerun=$(realpath "$3")
name=$4 publisher=$5 version=$6
out=$(mkdir -p "${7:-screenshots}" && cd "${7:-screenshots}" && pwd)
wxs_dir=$(dirname "$msi")/windows

# shellcheck source=../desktop/desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/desktop.sh"
# shellcheck source=wine-prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh"
desktop_init windows-msi 1600x1000 wixl unzip
[ -f "$msi" ] || die "no MSI package $msi (scripts/windows)"

wine_prefix_init
program_dir="$drive_c/Program Files/$name"
# Windows Installer puts a per-machine package's Start-menu entry into the
# start menu of all users; Wine's into the installing user's (its msi has
# ProgramMenuFolder follow the user whatever ALLUSERS says).
start_menus=("$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
  "$drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")

wine_quiet() { "$winerun" "$@" >/dev/null 2>&1; }
windows_path() { echo "Z:${1//\//\\}"; }
msiexec() { # /i or /x, package: its exit status once Wine is done
  local status=0
  wine_quiet msiexec "$1" "$(windows_path "$2")" /qn || status=$?
  "$wineserver" -w
  return "$status"
}
# The installed products named NAME, one "version publisher" a line.
products() {
  "$winerun" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | awk -v name="$name" '
      /^HKEY_/ { if (shown == name) print version, publisher; shown = version = publisher = "" }
      $1 == "DisplayName" { sub(/^ *DisplayName +REG_SZ +/, ""); shown = $0 }
      $1 == "DisplayVersion" { version = $3 }
      $1 == "Publisher" { sub(/^ *Publisher +REG_SZ +/, ""); publisher = $0 }
      END { if (shown == name) print version, publisher }'
}
start_menu_entry() {
  local menu
  for menu in "${start_menus[@]}"; do
    [ -f "$menu/$name.lnk" ] && return 0
  done
  return 1
}

# -- install --------------------------------------------------------------------
log "making the Wine prefix"
wine_quiet cmd /c exit 0 || die "Wine does not start"
begin=$SECONDS
msiexec /i "$msi" || fail "msiexec /i's exit status is not 0"
log "installed in $((SECONDS - begin)) s"
want=$(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | sort)
have=$(cd "$program_dir" 2>/dev/null && find . -type f | sed 's|^\./||' | sort)
[ -n "$have" ] && [ "$have" = "$want" ] && pass "the zip's $(wc -l <<<"$want") files are installed" ||
  fail "installed files differ from the zip's: $(diff <(echo "$want") <(echo "$have") | grep '^[<>]' | head -n 5)"
start_menu_entry && pass "Start-menu entry" || fail "no Start-menu entry"
[ "$(products)" = "$version $publisher" ] && pass "\"Apps & features\": $name $version, $publisher" ||
  fail "\"Apps & features\" has '$(products)' for $name, not '$version $publisher'"

# -- the installed program ----------------------------------------------------------
window_drawn() { # shot: black captions on the main window's light face
  local x y w h dark
  read -r x y w h < <(window_geometry "$main")
  dark=$(count "$1" "$w" "$h" "$x" "$y" '#000000')
  [ "$dark" -gt 300 ] && [ "$dark" -lt $((w * h / 4)) ] &&
    pass "the main window is drawn ($dark black pixels of $((w * h)))" ||
    fail "the main window is not drawn ($dark black pixels of $((w * h)))"
}
app_log=$out/windows-msi.log
app_start "$winerun" "C:\\Program Files\\$name\\$name.exe"
main=$(wait_window --name "^$name\$") || die "the installed program's window did not open"
pass "the installed program shows its main window"
look "$out/windows-msi.png" window_drawn
close_window "$main"
app_wait_end || die "the program did not end after its window was closed"
[ "$app_status" -eq 0 ] || fail "the program ended with status $app_status"

# -- a newer version ------------------------------------------------------------------
# Each round builds the package anew, with a product code of its own.
IFS=. read -r major minor build _ <<<"$version"
newer=$major.${minor:-0}.$((${build:-0} + 1))
for round in "version $newer" "version $newer rebuilt"; do
  (cd "$wxs_dir" && wixl --arch x64 --define "ProductVersion=$newer" \
    --output "$desktop_tmp/newer.msi" installer.wxs installer-files.wxs >/dev/null 2>&1) ||
    die "wixl built no package of version $newer"
  msiexec /i "$desktop_tmp/newer.msi" || fail "$round: msiexec /i's exit status is not 0"
  [ "$(products)" = "$newer $publisher" ] && pass "$round replaces the installed one" ||
    fail "$round: installed products: '$(products | tr '\n' ';')'"
  [ -f "$program_dir/$name.exe" ] && start_menu_entry && pass "$round: program and Start-menu entry" ||
    fail "$round: program or Start-menu entry missing"
done
# The older package does not go over the newer one.
! msiexec /i "$msi" && [ "$(products)" = "$newer $publisher" ] &&
  pass "version $version is refused over version $newer" ||
  fail "version $version over version $newer: installed products: '$(products | tr '\n' ';')'"

# -- uninstall ------------------------------------------------------------------------
msiexec /x "$desktop_tmp/newer.msi" || fail "msiexec /x's exit status is not 0"
left=$(find "$drive_c/Program Files" -path "*$name*" 2>/dev/null | head -n 5)
[ -z "$left" ] && pass "nothing left in Program Files" || fail "left in Program Files: $left"
! start_menu_entry && pass "the Start-menu entry is gone" || fail "the Start-menu entry is still there"
[ -z "$(products)" ] && pass "no product $name installed" || fail "still installed: $(products)"
desktop_finish
