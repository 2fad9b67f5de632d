#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Strangers cannot keep seat 4 empty: while one holds six connections open (each opened again as
# soon as the host lets it go) and another tries wrong codes in a loop, each from an address of
# its own, the one with the code is seated within 5 seconds; a second one with the code is told
# the seat is taken. A joiner with the code that floods the host with pings does not hold the
# host's loop: another connection is greeted meanwhile, at once (each connection is read a
# bounded amount, for a bounded time, each turn of the host's loop).
# usage: strangers.sh ZOLBA_SIM DATA_DIR ZOLBA_INTRUDER
set -euo pipefail
export ZOLBA_SIM=$1 ZOLBA_INTRUDER=$3
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}" "${host_pid:-}"; do [ -n "$p" ] && { kill "$p" 2>/dev/null || true; }; done; rm -rf "$work"' EXIT
mkdir "$work/table"
cp "$2"/* "$work/table/"
host_start "$work/host.err" --hands 30 --dir "$work/table" --uptime-ms 5000000 --speed fast \
  --trace "$work/trace.jsonl" --join-wait-ms 60000

"$ZOLBA_INTRUDER" idle "$at:$port" 6 9 127.0.0.2 >"$work/idle.out" 2>&1 &
pids+=($!)
"$ZOLBA_INTRUDER" wrong-codes "$at:$port" 9 127.0.0.3 >"$work/wrong.out" 2>&1 &
pids+=($!)
sleep 2  # both well under way

began=$(date +%s%N)
# It holds its seat (silent for a while after a few answers) while the second one knocks.
"$ZOLBA_SIM" --join "$at:$port" --code "$code" --stall-after 3 --stall-for-ms 4000 \
  2>"$work/join.err" &
joiner=$!
pids+=($joiner)
for i in $(seq 1 200); do
  grep -q 'Seat 4 has joined' "$work/host.err" && break
  sleep 0.05
done
took=$((($(date +%s%N) - began) / 1000000))
grep -q 'Seat 4 has joined' "$work/host.err" || fail "the joiner was not seated in 10 s"
echo "seated in $took ms beside six idle connections and a loop of wrong codes"
[ "$took" -lt 5000 ] || fail "the joiner waited $took ms"

status=0
"$ZOLBA_SIM" --join "$at:$port" --code "$code" 2>"$work/second.err" || status=$?
[ "$status" -eq 4 ] || fail "a second joiner ended with $status"
[ "$(cat "$work/second.err")" = "zolba-sim: the table already has a player at seat 4" ] ||
  fail "the second joiner was told: $(cat "$work/second.err")"

for p in "${pids[@]:0:2}"; do wait "$p" || fail "an intruder failed: $(cat "$work/idle.out" "$work/wrong.out")"; done
cat "$work/idle.out" "$work/wrong.out"
grep -Eq '^[0-9]+ wrong codes tried, [0-9]+ refused$' "$work/wrong.out" || fail "no wrong codes tried"
wait "$joiner" || fail "the joiner failed: $(cat "$work/join.err")"
wait "$host_pid" || fail "the host failed: $(cat "$work/host.err")"
host_pid=
grep -q '"ev":"humanBet","seat":4' "$work/trace.jsonl" || fail "seat 4 was not played by its joiner"

# The ping flood, at a table of its own.
host_start "$work/host2.err" --hands 2 --dir "$work/table" --uptime-ms 5000000 --speed fast \
  --trace "$work/trace2.jsonl" --join-wait-ms 60000
"$ZOLBA_INTRUDER" ping-flood "$at:$port" "$code" 15 >"$work/flood.out" 2>&1 ||
  fail "the flood failed: $(cat "$work/flood.out")"
cat "$work/flood.out"
grep -q 'still joined: yes' "$work/flood.out" || fail "the flood was cut off"
greeted=$(sed -n 's/.*greeted in \([0-9.]*\) ms$/\1/p' "$work/flood.out")
flooded=$(sed -n 's/.* in \([0-9]*\) ms, still joined.*/\1/p' "$work/flood.out")
[ -n "$greeted" ] && [ -n "$flooded" ] || fail "the other connection was not greeted"
# Greeted at once, while the flood went on, not once it was over (it came a fifth of the way
# in). The figure itself, a few milliseconds, is bench/table-attacks.sh's.
awk -v g="$greeted" -v f="$flooded" 'BEGIN { exit !(g >= 0 && g < f / 4 && g < 500) }' ||
  fail "the other connection waited $greeted ms of the flood's $flooded"
wait "$host_pid" || fail "the second host failed: $(cat "$work/host2.err")"
host_pid=
