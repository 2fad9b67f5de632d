#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A host that is not a table, against the simulator's joiner: one without the code that floods
# the greeting is hung up on after a few kilobytes; one with the code that sends what no table
# can have (the words of a seat 9, a row of a hundred cards, a card at no seat, a card that is
# not one, a sound that is a path, thousands of texts, a question that shows another seat's hole
# total, a refusal at seat 9) is hung up on at once; a
# flood of boxes or of status lines is taken, a bounded amount at a time, and the joiner ends
# with the table.
# usage: false-host.sh ZOLBA_SIM DATA_DIR ZOLBA_INTRUDER
set -euo pipefail
export ZOLBA_SIM=$1 ZOLBA_INTRUDER=$3
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
work=$(mktemp -d)
trap '{ [ -n "${intruder_pid:-}" ] && kill "$intruder_pid"; } 2>/dev/null || true; rm -rf "$work"' EXIT
code=7KQ2M-X9D4B
for attack in flood balloon row place handle sound texts sight refused boxes views; do
  intruder_start "$work/$attack.out" host "$at:0" "$attack" "$code"
  status=0
  # (A sanitized joiner holds back what it frees for a while: it is told to hold back little.)
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=8" /usr/bin/time -f '%M' -o "$work/$attack.kb" \
    "$ZOLBA_SIM" --join "$at:$intruder_port" --code "$code" 2>"$work/$attack.err" || status=$?
  wait "$intruder_pid" || fail "$attack: the false host failed: $(cat "$work/$attack.out")"
  intruder_pid=
  said=$(tail -n 1 "$work/$attack.out")
  echo "$attack: $said; the joiner ended with $status, at most $(tail -n 1 "$work/$attack.kb") kB"
  case $attack in
    flood)
      [ "$status" -eq 4 ] || fail "flood: the joiner ended with $status"
      echo "$said" | grep -q 'hung up' || fail "flood: the joiner took it all"
      mb=$(echo "$said" | sed -n 's/^flooded \([0-9]*\)\..*/\1/p')
      [ "$mb" -lt 64 ] || fail "flood: $mb MB were taken before the joiner hung up"
      ;;
    boxes | views)
      [ "$status" -eq 0 ] || fail "$attack: the joiner ended with $status: $(cat "$work/$attack.err")"
      echo "$said" | grep -q 'the joiner stayed' || fail "$attack: the joiner went"
      ;;
    *)
      [ "$status" -eq 4 ] || fail "$attack: the joiner ended with $status"
      [ "$(cat "$work/$attack.err")" = "zolba-sim: the host broke the protocol" ] ||
        fail "$attack: the joiner said $(cat "$work/$attack.err")"
      echo "$said" | grep -q 'the joiner broke the link' || fail "$attack: the joiner stayed"
      ;;
  esac
  # Never more than a small program's memory, whatever came.
  [ "$(tail -n 1 "$work/$attack.kb")" -lt 150000 ] || fail "$attack: the joiner swelled"
done
