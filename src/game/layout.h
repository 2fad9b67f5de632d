// Where everything lies on the table, and the table's own drawing.
#pragma once

#include <array>

#include "game/table.h"

namespace zolba {

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

struct TableLayout {
  int screenWidth = 640;
  int screenHeight = 480;
  int textHeight = 16;
  int pileX = 0;
  int pileY = 0;
  std::array<int, kSeats + 1> homeX{}, homeY{}, cardX{}, cardY{};
};

extern TableLayout layout;

void computePileAnchor();   // once at start-up, from the screen size
void computeSeatAnchors();  // at every new deal

int holeStep(SeatNo s);    // +72 humans, +36 left side, -36 right side
int faceUpStep(SeatNo s);  // +14, or -14 on the right side

bool insidePile(int x, int y);

void wipeTable();
void drawPile();
void drawInstructions();
void drawNameLabel(SeatNo s);

// The balloon's spots, in the balloon's own coordinates.
int seatBalloonX(SeatNo s);
int seatBalloonY(SeatNo s);
int pileBalloonX();
int pileBalloonY();

}  // namespace zolba
