# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the Windows desktop tests after desktop_init: a Wine prefix of
# the test's own in its private folder, used by the build's Wine runner
# ($winerun), and the wineserver that serves it. Whatever the prefix still
# runs ends with the test, whose exit status stays.
#
#   wine_prefix_init   sets WINEPREFIX (and QUENDRIX_WINEPREFIX, which the
#                      runner passes on), wineserver and drive_c

# shellcheck disable=SC2034,SC2154 # the test's own $desktop_tmp and $winerun; it uses drive_c
wine_prefix_init() {
  export QUENDRIX_WINEPREFIX=$desktop_tmp/wine
  export WINEPREFIX=$QUENDRIX_WINEPREFIX
  wineserver=$(dirname "$(sed -n "s/^wine='\(.*\)'$/\1/p" "$winerun")")/wineserver
  drive_c=$WINEPREFIX/drive_c
  trap windows_cleanup EXIT
}

windows_cleanup() {
  local status=$?
  set +e
  "$wineserver" -k 2>/dev/null
  (exit "$status")
  desktop_cleanup
}
