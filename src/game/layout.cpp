#include "game/layout.h"

#include "platform/cardlib.h"
#include "platform/platform.h"

namespace zolba {

TableLayout layout;

namespace {
platform::TableDrawing& drawing() { return *platform::services().drawing; }
std::size_t at(SeatNo s) { return static_cast<std::size_t>(s); }
bool onRightSide(SeatNo s) { return s == 5 || s == 6; }
}  // namespace

void computePileAnchor() {
  layout.pileX = layout.screenWidth / 2 - 36;
  layout.pileY = layout.screenHeight / 2 - 58;
}

void computeSeatAnchors() {
  const int w = layout.screenWidth;
  const int h = layout.screenHeight;
  struct Anchor {
    int x, y;
  };
  const Anchor anchors[kSeats + 1] = {
      {0, 0},           {w / 2 - 140, h - 135}, {5, h - 230},      {5, h - 350},
      {w / 2 - 140, 5}, {w - 76, h - 350},      {w - 76, h - 230},
  };
  for (SeatNo s = 1; s <= kSeats; ++s) {
    layout.homeX[at(s)] = layout.cardX[at(s)] = anchors[s].x;
    layout.homeY[at(s)] = layout.cardY[at(s)] = anchors[s].y;
  }
}

int holeStep(SeatNo s) {
  if (isHuman(s)) return 72;
  return onRightSide(s) ? -36 : 36;
}

int faceUpStep(SeatNo s) { return onRightSide(s) ? -14 : 14; }

bool insidePile(int x, int y) {
  return layout.pileX <= x && x <= layout.pileX + 71 && layout.pileY <= y && y <= layout.pileY + 96;
}

void wipeTable() { drawing().wipeTable(); }

void drawPile() {
  CardLibPaintBack(table.cardBack, layout.pileX - 2, layout.pileY + 2);
  CardLibPaintBack(table.cardBack, layout.pileX, layout.pileY);
  CardLibPaintBack(table.cardBack, layout.pileX + 2, layout.pileY - 2);
}

void drawInstructions() {
  drawing().drawText(layout.pileX - 60, layout.pileY - layout.textHeight - 3,
                     "Click on pile with left button to");
  drawing().drawText(layout.pileX - 60, layout.pileY + 101,
                     "start bets or start asking for cards.");
}

void drawNameLabel(SeatNo s) {
  // Seat 4 writes its name below its cards, every other seat above them.
  const int x = layout.homeX[at(s)];
  const int y = s == 4 ? layout.homeY[at(s)] + 101 : layout.homeY[at(s)] - layout.textHeight - 2;
  drawing().drawText(x, y, seat(s).name);
}

int seatBalloonX(SeatNo s) { return layout.homeX[at(s)]; }
int seatBalloonY(SeatNo s) { return layout.homeY[at(s)] + 39; }
int pileBalloonX() { return layout.pileX + 2; }
int pileBalloonY() { return layout.pileY + 38; }

}  // namespace zolba
