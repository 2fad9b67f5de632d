// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pile and each card of a seat's row lie, at the table sizes the game is played at:
// the numbers the table has always been laid out with.
#include "platform/table_places.h"

#include <gtest/gtest.h>

#include <array>

namespace zolba::platform {
namespace {

TEST(TablePlaces, ThePileAndEverySeatsRowAtTwoSizes) {
  struct Case {
    TableSize size;
    SeatNo seat;
    int place;
    Place expected;
  };
  const Case cases[] = {
      // The smallest table: 640 x 480.
      {{640, 480}, 1, 0, {180, 345}},
      {{640, 480}, 1, 1, {252, 345}},
      {{640, 480}, 1, 3, {280, 345}},
      {{640, 480}, 2, 0, {5, 250}},
      {{640, 480}, 2, 1, {41, 250}},
      {{640, 480}, 3, 2, {55, 130}},
      {{640, 480}, 4, 0, {180, 5}},
      {{640, 480}, 4, 2, {266, 5}},
      {{640, 480}, 5, 0, {564, 130}},
      {{640, 480}, 5, 1, {528, 130}},
      {{640, 480}, 6, 2, {514, 250}},
      {{640, 480}, 6, 5, {472, 250}},
      // The simulator's and the lab's: 1024 x 728.
      {{1024, 728}, 1, 0, {372, 593}},
      {{1024, 728}, 1, 2, {458, 593}},
      {{1024, 728}, 2, 3, {69, 498}},
      {{1024, 728}, 3, 0, {5, 378}},
      {{1024, 728}, 3, 4, {83, 378}},
      {{1024, 728}, 4, 1, {444, 5}},
      {{1024, 728}, 5, 3, {884, 378}},
      {{1024, 728}, 6, 0, {948, 498}},
      {{1024, 728}, 6, 1, {912, 498}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.width << "x" << c.size.height << " seat " << c.seat
                                    << " place " << c.place);
    EXPECT_EQ(cardPlace(c.seat, c.place, c.size), c.expected);
  }
  EXPECT_EQ(pilePlace({640, 480}), (Place{284, 182}));
  EXPECT_EQ(pilePlace({1024, 728}), (Place{476, 306}));
  EXPECT_EQ(pilePlace({1280, 800}), (Place{604, 342}));
}

// The pile's backs and its top card, the names, the instructions and the balloon, where the
// table has always put them (the view trace's own example: 1024 x 728, a 16 pixel font).
TEST(TablePlaces, ThePileTheNamesTheInstructionsAndTheBalloon) {
  const ScreenMetrics sim{1024, 728, 16};
  EXPECT_EQ(pileBacks(sim.size()),
            (std::array<Place, 3>{Place{474, 308}, Place{476, 306}, Place{478, 304}}));
  EXPECT_EQ(pileTop(sim.size()), (Place{478, 304}));
  // A press on the pile: its middle back, the far edges included.
  const struct {
    Place at;
    bool onIt;
  } presses[] = {{{476, 306}, true},  {{547, 402}, true},  {{475, 306}, false},
                 {{476, 305}, false}, {{548, 350}, false}, {{500, 403}, false}};
  for (const auto& p : presses)
    EXPECT_EQ(onPile(p.at, sim.size()), p.onIt) << p.at.x << "," << p.at.y;
  // Names above their rows, seat 4's below; the instructions above and below the pile.
  EXPECT_EQ(namePlace(2, sim), (Place{5, 480}));
  EXPECT_EQ(namePlace(1, sim), (Place{372, 575}));
  EXPECT_EQ(namePlace(4, sim), (Place{372, 106}));
  EXPECT_EQ(namePlace(6, {1024, 728, 20}), (Place{948, 476}));
  EXPECT_EQ(instructionPlace(true, sim), (Place{416, 287}));
  EXPECT_EQ(instructionPlace(false, sim), (Place{416, 407}));
  // The balloon at the speaker's hole card, or over the pile for an announcement.
  const TableRect seat2 = balloonPlace(2, sim.size()), pile = balloonPlace(0, sim.size());
  EXPECT_EQ((std::array<int, 4>{seat2.x, seat2.y, seat2.width, seat2.height}),
            (std::array<int, 4>{5, 498, 70, 93}));
  EXPECT_EQ((std::array<int, 4>{pile.x, pile.y, pile.width, pile.height}),
            (std::array<int, 4>{478, 305, 70, 93}));
}

}  // namespace
}  // namespace zolba::platform
