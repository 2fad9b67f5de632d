// SPDX-License-Identifier: GPL-3.0-or-later
// Where things lie on a table of a given size, in table pixels: pure functions of the seat, the
// card's place in the seat's row and the table's size, for every window, the headless twin, the
// far seat and the view trace alike. The game itself never sees a pixel: it tells its words
// (platform.h) and whoever draws them asks here where they go.
#pragma once

#include <array>

#include "platform/basics.h"

namespace zolba::platform {

struct TableSize {
  int width = 640;
  int height = 480;
  friend bool operator==(const TableSize&, const TableSize&) = default;
};

// A table of a given size with the height of its font's character cell (the names and the
// instructions on the felt lie by it).
struct ScreenMetrics {
  int width = 640;  // of the table area, pixels
  int height = 480;
  int textHeight = 16;
  TableSize size() const { return {width, height}; }
};

struct Place {
  int x = 0, y = 0;
  friend bool operator==(const Place&, const Place&) = default;
};

// A rectangle on the table, in table pixels.
struct TableRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool contains(int px, int py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
  bool intersects(const TableRect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  bool empty() const { return width <= 0 || height <= 0; }
  TableRect united(const TableRect& o) const;
};

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;
inline constexpr int kBalloonWidth = 70;
inline constexpr int kBalloonHeight = 93;

// The top left corner of the pile's middle back.
Place pilePlace(TableSize size);
// The pile's three backs, a little apart, bottom first (the last is the top one).
std::array<Place, 3> pileBacks(TableSize size);
// Where the pile's top card shows when it is turned up on it, before it is dealt.
Place pileTop(TableSize size);
// Whether a point lies on the pile (its middle back, the edges included).
bool onPile(Place at, TableSize size);
// Where seat s's hole card lies: the start of its row.
Place seatHome(SeatNo s, TableSize size);
// From the hole card to the first face-up card: +72 for the bottom and top seats, +36 on the
// left side, -36 on the right side; from one face-up card to the next: +14, or -14 on the right.
int holeStep(SeatNo s);
int faceUpStep(SeatNo s);
// The card at place `place` of seat s's row: 0 is the hole card, then the cards dealt face up.
Place cardPlace(SeatNo s, int place, TableSize size);
// Where seat s's name is written: above its row, seat 4's below it (a window moves a name that
// would run off the table in far enough to be read).
Place namePlace(SeatNo s, const ScreenMetrics& table);
// Where the felt's instructions are written: the line above the pile and the line below it.
Place instructionPlace(bool abovePile, const ScreenMetrics& table);
// Where the balloon shows a seat's words (0: an announcement over the pile).
TableRect balloonPlace(SeatNo speaker, TableSize size);

}  // namespace zolba::platform
