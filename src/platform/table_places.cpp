// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/table_places.h"

#include <algorithm>

namespace zolba::platform {

namespace {
// Turns a seat number and a table size into pixel positions by plain arithmetic, with no stored
// state. Two anchors carry the rest: pilePlace feeds the backs, the hit test, the instructions and
// the announcement balloon, while seatHome feeds the card rows, the names and the seats' balloons.
// Moving an anchor therefore moves what hangs on it.
bool onRightSide(SeatNo s) { return s == 5 || s == 6; }
bool atBottomOrTop(SeatNo s) { return s == 1 || s == 4; }
}  // namespace

// An empty rectangle is skipped, as its corner, often {0, 0}, would otherwise stretch the result.
TableRect TableRect::united(const TableRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  const int l = std::min(x, o.x);
  const int t = std::min(y, o.y);
  const int r = std::max(x + width, o.x + o.width);
  const int b = std::max(y + height, o.y + o.height);
  return TableRect{l, t, r - l, b - t};
}

Place pilePlace(TableSize size) { return {size.width / 2 - 36, size.height / 2 - 58}; }

std::array<Place, 3> pileBacks(TableSize size) {
  const Place p = pilePlace(size);
  return {Place{p.x - 2, p.y + 2}, p, Place{p.x + 2, p.y - 2}};
}

Place pileTop(TableSize size) { return pileBacks(size)[2]; }

bool onPile(Place at, TableSize size) {
  const Place p = pilePlace(size);
  // Both far edges count, unlike in TableRect::contains, which leaves them out.
  return p.x <= at.x && at.x <= p.x + kCardWidth && p.y <= at.y && at.y <= p.y + kCardHeight;
}

Place seatHome(SeatNo s, TableSize size) {
  const int w = size.width, h = size.height;
  switch (s) {
    case 1:
      return {w / 2 - 140, h - 135};
    case 2:
      return {5, h - 230};
    case 3:
      return {5, h - 350};
    case 4:
      return {w / 2 - 140, 5};
    case 5:
      return {w - 76, h - 350};
    case 6:
      return {w - 76, h - 230};
    // A seat outside 1 to 6 gets {0, 0}.
    default:
      return {};
  }
}

int holeStep(SeatNo s) {
  if (atBottomOrTop(s)) return 72;
  return onRightSide(s) ? -36 : 36;
}

int faceUpStep(SeatNo s) { return onRightSide(s) ? -14 : 14; }

Place cardPlace(SeatNo s, int place, TableSize size) {
  Place p = seatHome(s, size);
  // Seat 5, place 2, width 640: 564 - 36 - 14 = 514.
  if (place > 0) p.x += holeStep(s) + (place - 1) * faceUpStep(s);
  return p;
}

Place namePlace(SeatNo s, const ScreenMetrics& table) {
  const Place home = seatHome(s, table.size());
  // Seat 4's cards span y 5 to 101, so its name starts at 106.
  return {home.x, s == 4 ? home.y + 101 : home.y - table.textHeight - 2};
}

Place instructionPlace(bool abovePile, const ScreenMetrics& table) {
  const Place pile = pilePlace(table.size());
  return {pile.x - 60, abovePile ? pile.y - table.textHeight - 3 : pile.y + 101};
}

TableRect balloonPlace(SeatNo speaker, TableSize size) {
  if (speaker == 0) {
    const Place pile = pilePlace(size);
    return {pile.x + 2, pile.y - 1, kBalloonWidth, kBalloonHeight};
  }
  const Place home = seatHome(speaker, size);
  return {home.x, home.y, kBalloonWidth, kBalloonHeight};
}

}  // namespace zolba::platform
