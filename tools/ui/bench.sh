#!/usr/bin/env bash
# Figures of the table window under a virtual X server (no window manager, no session bus):
#   (a) start to first painted table, (b) resident memory after a dealing round of six hands,
#   (c) processor time during a 1.2 s pause of the game, (d) processor time while idle for 5 s.
#   tools/ui/bench.sh            ZOLBA_BIN picks the program (default: the first built one)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tools/ui/table-server.sh"
find_zolba build-release build-ui build
echo "program: $bin"
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
start_table_server 80

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Waits up to $2 seconds for a line matching $1 in the file $3.
wait_line() {
  local deadline=$((SECONDS + $2))
  until grep -q "$1" "$3" 2>/dev/null; do
    ((SECONDS < deadline)) || { echo "timed out waiting for '$1'" >&2; return 1; }
    sleep 0.02
  done
}
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; pid=; }

# (a) The launch time is read on the monotonic clock just before the program is executed.
echo "(a) start to first painted table, 7 runs:"
times=()
for run in $(seq 7); do
  ZOLBA_REPORT_FIRST_PAINT=1 perl -MTime::HiRes=clock_gettime,CLOCK_MONOTONIC \
    -e 'printf STDERR "launch: %.3f\n", clock_gettime(CLOCK_MONOTONIC) * 1000; exec @ARGV or die' \
    "$bin" 2>"$game/a.err" &
  pid=$!
  wait_line "first paint" 10 "$game/a.err"
  ms=$(awk '/^launch:/ {l = $2} /first paint:/ {p = $4} END {printf "%.1f", p - l}' "$game/a.err")
  times+=("$ms")
  stop
done
echo "    ${times[*]} ms"
printf '    median %s ms (target < 120 ms)\n' "$(printf '%s\n' "${times[@]}" | sort -n | sed -n 4p)"

# (b) Six hands played by the program itself, then its resident memory.
autoplay="$(dirname "$bin")/../../bench/zolba-autoplay"
[ -x "$autoplay" ] || { echo "no $autoplay: build with the tests and benchmarks on" >&2; exit 1; }
ZOLBA_BENCH_AUTOPLAY=6 "$autoplay" 2>"$game/b.err" &
pid=$!
wait_line "autoplay: 6 hands" 240 "$game/b.err"
sleep 0.3
echo "(b) resident memory after six hands: $(awk '/VmRSS/ {printf "%.1f MB", $2 / 1024}' /proc/$pid/status) (target < 45 MB)"
stop

# (c) and (d): a fresh game at Medium speed.
"$bin" 2>"$game/c.err" &
pid=$!
xdotool search --sync --onlyvisible --name '^Ostrel \(Zolba\) Card Game$' >/dev/null
sleep 1
before=$(cpu_ticks "$pid")
sleep 5
after=$(cpu_ticks "$pid")
echo "(d) processor time while idle for 5 s: $(((after - before) * 1000 / hz)) ms (target none)"

xdotool key F2
xdotool search --sync --onlyvisible --name '^Hi There$' >/dev/null
sleep 0.3
xdotool key Return
sleep 0.5
# Seat 2 and seat 3 speak first, each balloon held for 1.2 s: the window from 0.2 s to 1.4 s
# after the click lies inside those pauses.
xdotool key space
sleep 0.2
before=$(cpu_ticks "$pid")
sleep 1.2
after=$(cpu_ticks "$pid")
used=$(((after - before) * 1000 / hz))
echo "(c) processor time during a 1.2 s pause: $used ms = $(awk -v u="$used" 'BEGIN {printf "%.1f", u / 12}') % (target < 2 %; the tick is $((1000 / hz)) ms)"
stop
