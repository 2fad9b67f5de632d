// SPDX-License-Identifier: GPL-3.0-or-later
// What the joining side takes from the host is checked here, whole, before anything shows it:
// each message one the table could have sent, every number in the range the table can have
// (seats, places in a row, cards, designs, counts), every text one of the game's own. The wire's
// reader has bounded the line and each field's type already; this knows the table. A message that
// does not fit breaks the link: a host that sends one is not a table.
#pragma once

#include "net/wire.h"
#include "players/assessment.h"

namespace zolba::net {

// Texts, names and piles on the table between two wipes: a few for each seat and the pile.
inline constexpr int kMostTableItems = 256;

class HostCheck {
 public:
  // Whether the message (one the host sent after its welcome) fits; counts what it adds.
  bool fits(const Message& m);
  // Whether one word fits (counting what it adds), as fits() takes each word of a message.
  bool fits(const Word& w);

 private:
  int items_ = 0;  // texts, names and backs since the table was last wiped
};

// Whether a question's sight is one a table has for seat `asked`: every number in its range,
// each card once, the pile left out.
bool sightFits(const std::vector<std::int64_t>& numbers, SeatNo asked);
// The sight a question carries, once it fits (sightFits), its pile counted from the cards it
// does not show: what the seat has not seen may still come.
TableSight sightOf(const std::vector<std::int64_t>& numbers);

}  // namespace zolba::net
