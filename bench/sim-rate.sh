#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The simulator's rate in hands a second: with its folder on a disk and in memory (/dev/shm), the
# same hands and data, winners.hst replaced at every round; and with the trace written to
# /dev/null. The simulator is one thread: every figure is the rate on one core. Each figure is
# the best of five runs (the machine is shared: other work only ever slows a run down). Then
# seat 4 played from a second process over the loopback (the joiner's steady people), against
# the same hands with seat 4's steady people in one process: the host's rate both ways.
# usage: bench/sim-rate.sh BUILD_DIR [HANDS] [DISK_FOLDER] [LOOPBACK_HANDS]
#   HANDS: per run (30000); DISK_FOLDER: where the disk folder is made (BUILD_DIR);
#   LOOPBACK_HANDS: per run over the loopback (3000)
set -euo pipefail
build=${1:?usage: sim-rate.sh BUILD_DIR [HANDS] [DISK_FOLDER]}
hands=${2:-30000}
disk_parent=${3:-$build}
loopback_hands=${4:-3000}
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
data="$here/../data"
sim="$build/zolba-sim"
[ -x "$sim" ] || { echo "no simulator at $sim" >&2; exit 2; }
[ -d /dev/shm ] || { echo "no /dev/shm on this machine" >&2; exit 2; }

disk=$(mktemp -d "$disk_parent/zolba-sim-rate-XXXXXX")
memory=$(mktemp -d /dev/shm/zolba-sim-rate-XXXXXX)
trap 'rm -rf "$disk" "$memory"' EXIT

# One run's rate, from the summary on standard error; a fresh copy of the data each time.
rate() {
  local folder=$1
  shift
  rm -rf "${folder:?}"/*
  cp "$data"/*.txt "$data"/zolba.cfg "$folder"/
  "$@" --hands "$hands" --uptime-ms 5000000 --dir "$folder" 2>&1 >/dev/null |
    sed -n 's/^hands per second: //p'
}
best() {
  local b=0 r
  for _ in 1 2 3 4 5; do
    r=$("$@")
    [ "$r" -gt "$b" ] && b=$r
  done
  echo "$b"
}

echo "zolba-sim, $hands hands a run, best of five; disk folder under $(df --output=source,fstype "$disk" | tail -1)"
# Disk and memory runs take turns, so that a change in the machine's load hits both alike.
disk_best=0 memory_best=0
for _ in 1 2 3 4 5; do
  r=$(rate "$disk" "$sim"); [ "$r" -gt "$disk_best" ] && disk_best=$r
  r=$(rate "$memory" "$sim"); [ "$r" -gt "$memory_best" ] && memory_best=$r
done
trace_best=$(best rate "$memory" "$sim" --trace /dev/null)
ratio=$(awk -v d="$disk_best" -v m="$memory_best" 'BEGIN { printf "%.2f", d / m }')
printf 'folder on the disk:              %8d hands/s\n' "$disk_best"
printf 'folder in memory (/dev/shm):     %8d hands/s\n' "$memory_best"
printf 'disk / memory:                   %8s   (goal: at least 0.80)\n' "$ratio"
printf 'in memory, trace to /dev/null:   %8d hands/s   (goal: at least 10,000)\n' "$trace_best"

# Seat 4 over the loopback: the host's rate, the joiner in a process of its own.
. "$here/../tests/remote/lib.sh"
ZOLBA_SIM="$sim"
remote_rate() {
  rm -rf "${memory:?}"/*
  cp "$data"/*.txt "$data"/zolba.cfg "$memory"/
  host_start "$memory/host.err" --hands "$loopback_hands" --uptime-ms 5000000 --dir "$memory" \
    --humans steady
  "$sim" --join "$at:$port" --code "$code" --humans steady 2>/dev/null || true
  wait "$host_pid" || true
  sed -n 's/^hands per second: //p' "$memory/host.err"
}
one_rate() {
  rm -rf "${memory:?}"/*
  cp "$data"/*.txt "$data"/zolba.cfg "$memory"/
  "$sim" --hands "$loopback_hands" --uptime-ms 5000000 --dir "$memory" --humans steady 2>&1 \
    >/dev/null | sed -n 's/^hands per second: //p'
}
remote_best=0 one_best=0
for _ in 1 2 3 4 5; do
  r=$(remote_rate); [ "${r:-0}" -gt "$remote_best" ] && remote_best=$r
  r=$(one_rate); [ "${r:-0}" -gt "$one_best" ] && one_best=$r
done
lratio=$(awk -v r="$remote_best" -v o="$one_best" 'BEGIN { printf "%.3f", r / o }')
echo "seat 4's steady people, $loopback_hands hands a run, best of five, in memory:"
printf 'seat 4 over the loopback:        %8d hands/s\n' "$remote_best"
printf 'seat 4 in one process:           %8d hands/s\n' "$one_best"
printf 'loopback / one process:          %8s   (goal: at least 0.25)\n' "$lratio"

