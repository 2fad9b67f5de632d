#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every byte the host's socket wrote and read during a dealing round: after the two lines of the
# greeting and the host's stream header, nothing but sealed boxes, and no card, seat name or
# message of the game in clear.
# usage: capture.sh ZOLBA_SIM DATA_DIR
set -euo pipefail
export ZOLBA_SIM=$1
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/table"
cp "$2"/* "$work/table/"
"$here/play-remote.sh" --hands 6 --dir "$work/table" --uptime-ms 5000000 --speed fast \
  --trace "$work/trace.jsonl" --capture "$work/wire" 2>"$work/err" || { cat "$work/err"; exit 1; }
lines=$(wc -l <"$work/wire")
[ "$lines" -gt 100 ] || fail "only $lines lines captured"
sed -n 1p "$work/wire" | grep -Eq '^\{"nonce":"[0-9a-f]{64}","salt":"[0-9a-f]{32}","t":"hello","v":3\}$' ||
  fail "the first line is not the greeting: $(sed -n 1p "$work/wire")"
sed -n 2p "$work/wire" | grep -Eq '^\{"nonce":"[0-9a-f]{64}","stream":"[0-9a-f]{48}","t":"join","v":3\}$' ||
  fail "the second line is not the answer to it: $(sed -n 2p "$work/wire")"
streams=$(grep -Ec '^\{"stream":"[0-9a-f]{48}","t":"stream","v":3\}$' "$work/wire" || true)
[ "$streams" -eq 1 ] || fail "$streams stream headers from the host, not one"
others=$(tail -n +3 "$work/wire" | grep -Ev '^\{"stream":"[0-9a-f]{48}","t":"stream","v":3\}$' |
  grep -Evc '^\{"data":"[A-Za-z0-9+/]+={0,2}","t":"box","v":3\}$' || true)
[ "$others" -eq 0 ] || fail "$others lines are not sealed"
# What the sealed messages hold, in the words they are written in.
for clear in cards. '"face"' '"op"' '"n":[' '"seat"' humanBet "Player Top" "Player Bottom" \
    "Aunt Hetty" '"t":"bet"' '"t":"card"' "is betting"; do
  if grep -qF -- "$clear" "$work/wire"; then fail "\"$clear\" crossed the wire in clear"; fi
done
# And the trace's own cards, as the trace writes them, are not on the wire either.
if grep -oE '"card":[0-9]+' "$work/trace.jsonl" | sort -u | grep -qFf - "$work/wire"; then
  fail "a card of the trace crossed the wire in clear"
fi
echo "$lines lines on the wire, all sealed after the greeting"

# Every sealed line is padded to whole blocks: its length says how many blocks it holds and
# nothing finer, in a session with other cards (another shuffle) as well.
mkdir "$work/table2"
cp "$2"/* "$work/table2/"
"$here/play-remote.sh" --hands 6 --dir "$work/table2" --uptime-ms 7300000 --speed fast \
  --trace "$work/trace2.jsonl" --capture "$work/wire2" 2>"$work/err" || { cat "$work/err"; exit 1; }
cards() { grep -oE '"card":[0-9]+' "$1" | head -n 40 | tr '\n' ' '; }
[ "$(cards "$work/trace.jsonl")" != "$(cards "$work/trace2.jsonl")" ] || fail "the same cards twice"
# A box line of k blocks: {"data":"...","t":"box","v":3}, its data the 512 k bytes sealed with
# the seal's own 17, in base64.
blocks() {
  grep -F '"t":"box"' "$1" | awk '{
    n = length($0) - 27
    k = (n / 4 * 3 - 17) / 512
    if (n % 4 != 0 || k < 1 || k > 18 || 4 * int((512 * int(k + 0.99) + 17 + 2) / 3) != n) bad++
    else print int(k + 0.99)
  } END { if (bad) print "not whole: " bad }' | sort -n | uniq -c | awk '{ printf "%s x %s blocks, ", $1, $2 }'
}
one=$(blocks "$work/wire")
two=$(blocks "$work/wire2")
echo "sealed lines: $one/ $two"
case "$one$two" in *"not whole"*) fail "a sealed line is not of whole blocks: $one / $two" ;; esac
