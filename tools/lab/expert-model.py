#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes src/game/expert_model_rows.inc, how often an expert leaves its table's answer, from
# simulator traces of experts among experts:
#   for i in 1 2 3 4 5 6; do zolba-sim --dir DIR$i --hands 1800 --uptime-ms $((i*7777777)) \
#     --strength 1=expert,2=expert,3=expert,4=expert,5=expert,6=expert --trace DIR$i/t.txt; done
#   tools/lab/expert-model.py DIR*/t.txt > src/game/expert_model_rows.inc
# A row is keyed by the decision (1 a bet, 2 a card), the table's answer, the side, the seat's
# points in half points, whether it has a bet in this cycle already and how many seats are still
# in (each of the last three may be any); it holds how many decisions it was counted on and, per
# 255, how often each answer was given. Rows counted on fewer decisions than their key needs are
# left out.
import collections
import json
import sys

BETS = ["firstOpening", "open", "call", "raise2", "raise3", "drop"]
CARDS = ["take", "pass"]
ANY = 255
NEED = {0: 40, 1: 40, 2: 30, 3: 1}  # by how many parts of the key are "any"


def main(paths):
    counts = collections.defaultdict(collections.Counter)
    for path in paths:
        with open(path, encoding="utf-8") as f:
            bets, out, cards = {}, set(), False
            for line in f:
                d = json.loads(line)
                ev = d["ev"]
                if ev == "deal":
                    bets, out, cards = {}, set(), False
                    continue
                if ev == "dropOut":
                    out.add(d["seat"])
                    continue
                if ev not in ("bet", "cardDecision"):
                    continue
                if ev == "bet" and cards:
                    bets, cards = {}, False  # a betting cycle after a card cycle starts afresh
                if ev == "cardDecision":
                    cards = True
                seat = d["seat"]
                if d.get("lookedAhead") == 1:
                    names = BETS if ev == "bet" else CARDS
                    kind = 1 if ev == "bet" else 2
                    first = names.index(d["playedOut"][0])
                    chosen = names.index(d["chosen"])
                    half = int(round(d["totalPoints"] * 2))
                    have = 1 if ev == "bet" and bets.get(seat, 0) > 0 else 0
                    seats_in = 6 - len(out - {seat})  # its own drop is told before it
                    for key in ((kind, first, d["side"], half, have, seats_in),
                                (kind, first, d["side"], half, have, ANY),
                                (kind, first, d["side"], half, ANY, ANY),
                                (kind, first, d["side"], ANY, ANY, ANY)):
                        counts[key][chosen] += 1
                if ev == "bet":
                    bets[seat] = d["bet"]
    out_rows = []
    for key in sorted(counts):
        c = counts[key]
        n = sum(c.values())
        if n < NEED[sum(1 for k in key[3:] if k == ANY)]:
            continue
        share = ", ".join(str(round(255 * c[i] / n)) for i in range(6))
        out_rows.append("{%d, %d, %d, %d, %d, %d, %d, {%s}}," % (key + (min(n, 65535), share)))
    print("// SPDX-License-Identifier: GPL-3.0-or-later")
    print("// Made by tools/lab/expert-model.py from %d simulator traces; do not edit." % len(paths))
    print("\n".join(out_rows))


if __name__ == "__main__":
    main(sys.argv[1:])
