# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The few helpers of the accessibility, theme and small-screen desktop tests:
# a private virtual X display of a given size, the program started on it,
# polling waits and the tally of checks. Sourced by accessibility.sh and
# themes-screens.sh. The names and behaviour are those of the shared desktop
# test library, so the tests move onto it by sourcing that instead.
#
# Every wait polls its condition until it holds or QUENDRIX_DESKTOP_TIMEOUT
# seconds (default 30) have passed; none sleeps for a fixed time.

desktop_timeout=${QUENDRIX_DESKTOP_TIMEOUT:-30}
desktop_poll=0.1
desktop_name=desktop
desktop_tmp=
desktop_xvfb=
failures=0
app_pid=
app_log=
# The system's interpreter, which has the accessibility bindings.
desktop_python=/usr/bin/python3

log() { echo "$desktop_name: $*"; }
fail() {
  echo "$desktop_name: FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() { echo "$desktop_name: ok: $*"; }
die() {
  echo "$desktop_name: FAILED: $*" >&2
  exit 1
}

# desktop_init NAME TOOL...: checks the tools, makes the private directories
# (XDG runtime, config, cache and data) and arranges the clean-up.
desktop_init() {
  desktop_name=$1
  shift
  local tool
  for tool in Xvfb xdotool xwininfo import convert "$desktop_python" "$@"; do
    command -v "$tool" >/dev/null || die "$tool is missing (run scripts/bootstrap)"
  done
  desktop_tmp=$(mktemp -d "${TMPDIR:-/tmp}/quendrix-desktop.XXXXXX")
  trap desktop_cleanup EXIT
  trap 'exit 1' INT TERM HUP
  mkdir -m 0700 "$desktop_tmp/runtime"
  mkdir "$desktop_tmp/config" "$desktop_tmp/cache" "$desktop_tmp/data"
  export XDG_RUNTIME_DIR=$desktop_tmp/runtime XDG_CONFIG_HOME=$desktop_tmp/config
  export XDG_CACHE_HOME=$desktop_tmp/cache XDG_DATA_HOME=$desktop_tmp/data
}

# display_start WIDTHxHEIGHT: a new Xvfb on a display it picks itself
# (-displayfd), in place of the one before.
display_start() {
  display_stop
  rm -f "$desktop_tmp/displayfd"
  mkfifo "$desktop_tmp/displayfd"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset \
    3>"$desktop_tmp/displayfd" >"$desktop_tmp/xvfb.log" 2>&1 &
  desktop_xvfb=$!
  local number
  if ! read -r -t "$desktop_timeout" number <"$desktop_tmp/displayfd" || [ -z "$number" ]; then
    cat "$desktop_tmp/xvfb.log" >&2
    die "Xvfb did not start within ${desktop_timeout}s"
  fi
  export DISPLAY=:$number
  log "display $DISPLAY ($1)"
}

display_stop() {
  if [ -n "$desktop_xvfb" ]; then
    kill "$desktop_xvfb" 2>/dev/null || true
    wait "$desktop_xvfb" 2>/dev/null || true
    desktop_xvfb=
  fi
}

desktop_cleanup() {
  local status=$?
  app_stop
  if [ "$status" -ne 0 ] && [ -n "$app_log" ] && [ -s "$app_log" ]; then
    echo "---- the program's output ($app_log)" >&2
    tail -n 40 "$app_log" >&2
  fi
  display_stop
  [ -z "$desktop_tmp" ] || rm -rf "$desktop_tmp"
  exit "$status"
}

desktop_finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$desktop_name: $failures check(s) failed" >&2
    exit 1
  fi
  log "passed"
  exit 0
}

# app_start EXECUTABLE [ARGUMENT...]: the program on the display; its pid in
# $app_pid, its output in $app_log.
app_start() {
  app_log=$desktop_tmp/program.log
  QT_QPA_PLATFORM=xcb "$@" >"$app_log" 2>&1 &
  app_pid=$!
  log "started $1 (pid $app_pid)"
}

app_running() { [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; }
app_ended() { ! app_running; }

app_stop() {
  [ -n "$app_pid" ] || return 0
  kill -TERM "$app_pid" 2>/dev/null || true
  wait_until "the program to end after TERM" app_ended 2>/dev/null ||
    kill -KILL "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

# wait_until WHAT COMMAND...: runs COMMAND until it succeeds; after the
# deadline says what it waited for and returns 1.
wait_until() {
  local what=$1 deadline=$((SECONDS + desktop_timeout))
  shift
  until "$@"; do
    if [ $SECONDS -ge $deadline ]; then
      echo "$desktop_name: waited ${desktop_timeout}s for $what" >&2
      return 1
    fi
    sleep "$desktop_poll"
  done
}

# wait_window REGEX: waits for a visible window of the program whose name
# matches and prints its id.
wait_window() {
  local id
  window_of() { id=$(xdotool search --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null | tail -n 1) && [ -n "$id" ]; }
  wait_until "a window named $1" window_of "$1" || return 1
  echo "$id"
}

# Geometry of window ID: "X Y WIDTH HEIGHT" in root coordinates.
window_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { print x, y, w, h }'
}

screenshot() { import -window root "$1"; }

# The grey level (0..255) of one pixel of a screenshot.
grey() { # file x y
  convert "$1" -format "%[fx:int(255*p{$2,$3}.intensity)]" info:
}
