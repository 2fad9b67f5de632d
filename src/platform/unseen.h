// SPDX-License-Identifier: GPL-3.0-or-later
// The table when nobody looks at it (the lab, the simulator without a view trace): every word of
// the felt, the panels and the balloon is heard and forgotten, so that a game without a window
// builds no view.
#pragma once

#include "platform/platform.h"

namespace zolba::platform {

class Unseen final : public Felt, public Panels, public Balloon {
 public:
  // Felt
  void clearCards() override {}
  void selectBack(int) override {}
  void showPile(int) override {}
  void showBackOnPile(int) override {}
  void turnUpOnPile(CardId) override {}
  void dealCard(CardId, SeatNo, int, bool) override {}
  void turnCard(CardId, SeatNo, int, bool) override {}
  void takeCard(CardId, SeatNo, int) override {}
  void wipeFelt() override {}
  void showInstruction(bool, const Text&) override {}
  void showSeatName(SeatNo, const std::string&, bool) override {}
  // Panels
  void createPanels() override {}
  void showPoints(SeatNo, const std::string&) override {}
  void showBet(SeatNo, Chips) override {}
  void showBank(SeatNo, Chips) override {}
  void showPot(Chips) override {}
  void setPointsCaption(const Text&) override {}
  void repaintPanel(Panel) override {}
  // Balloon
  void showWords(const Text&, SeatNo) override {}
  void hideBalloon() override {}
};

// The services with nothing to show: the clock, the sound, the boxes, the dialogs and the
// window control of from, the table of nobody.
inline Services unseenTable(const Services& from, Unseen& nobody) {
  Services s = from;
  s.felt = &nobody;
  s.panels = &nobody;
  s.balloon = &nobody;
  s.status = nullptr;
  s.watched = false;
  return s;
}

}  // namespace zolba::platform
