#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The random-input test of the window (a self-playing table given random keys, clicks, menu
# commands, zooms and resizes) run for SECONDS (1800, half an hour, unless given) on a virtual X
# server under openbox, as a desktop would show it: the window manager places, resizes and
# focuses the windows. Each run of ZOLBA_RANDOM_RUN_SECONDS (300) draws a new seed; the script
# stops at the first failure and prints its seed and its last inputs.
#   tools/ui/random-input.sh [SECONDS] [WIDTHxHEIGHT]     (build/ unless ZOLBA_BUILD is set)
set -euo pipefail
total=${1:-1800}
size=${2:-1920x1080}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${ZOLBA_BUILD:-$root/build}")
test_bin=$build/tests/ui/zolba-ui-random-input-tests
[[ -x $test_bin ]] || { echo "no $test_bin: build the tests first" >&2; exit 1; }
run_seconds=${ZOLBA_RANDOM_RUN_SECONDS:-300}
# A run takes its whole time in one test function: more than the five minutes Qt allows one.
export QTEST_FUNCTION_TIMEOUT=$(((run_seconds + 120) * 1000))
t=$(mktemp -d)
n=$((190 + RANDOM % 9))
for _ in $(seq 40); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || break
  n=$((190 + RANDOM % 60))
done
display=:$n
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=
trap 'kill $wm $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$t"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy QT_FATAL_WARNINGS=0
export XDG_RUNTIME_DIR=$t XDG_CONFIG_HOME=$t/config ZOLBA_SOUND_MODULE_DIR=$build/src/ui
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
runs=0
start=$SECONDS
while ((SECONDS - start < total)); do
  left=$((total - (SECONDS - start)))
  secs=$((left < run_seconds ? left : run_seconds))
  ((secs > 0)) || break
  runs=$((runs + 1))
  if ! ZOLBA_RANDOM_SECONDS=$secs timeout $((secs + 120)) "$test_bin" randomInputNeverStopsTheTable \
      >"$t/run.log" 2>&1; then
    grep -v '^QWARN' "$t/run.log" | tail -60
    echo "random input: run $runs FAILED after $((SECONDS - start)) s" >&2
    exit 1
  fi
  grep -E 'seed|inputs,' "$t/run.log" | sed 's/^QINFO *: [^ ]* /    /'
done
echo "random input: $runs runs clean in $((SECONDS - start)) s at $size under openbox"
