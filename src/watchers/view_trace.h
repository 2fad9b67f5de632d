// SPDX-License-Identifier: GPL-3.0-or-later
// The table's words as JSON Lines, one object a word: every card laid, moved, turned or taken
// away (with its seat and place in the seat's row, and where table_places.h puts it), each panel's
// text as shown, the balloon's words, the status line, the boxes and the sounds. Put in front
// of the services a game shows itself through, it passes every word on to them as well, so that
// what a screen would show can be checked without one (zolba-sim --view-trace).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/pass_on.h"
#include "platform/table_places.h"
#include "watchers/trace_writer.h"

namespace zolba {

class ViewTrace final : public platform::PassOn {
 public:
  // inner: what the words go on to (every pointer set but status, which may be null). table:
  // the size of the table the words are laid out at, for where each thing lies.
  ViewTrace(const platform::Services& inner, LineSink sink, platform::ScreenMetrics table);
  // The inner services with these in place of the table's own, looked at.
  platform::Services services();

  // Felt
  void clearCards() override;
  void selectBack(int design) override;
  void showPile(int design) override;
  void showBackOnPile(int design) override;
  void turnUpOnPile(CardId card) override;
  void dealCard(CardId card, SeatNo s, int place, bool faceUp) override;
  void turnCard(CardId card, SeatNo s, int place, bool faceUp) override;
  void takeCard(CardId card, SeatNo s, int place) override;
  void wipeFelt() override;
  void showInstruction(bool abovePile, const platform::Text& text) override;
  void showSeatName(SeatNo s, const std::string& name, bool dealer) override;
  // Sound
  bool playWave(const std::string& file, bool synchronous, bool defaultAllowed) override;
  void alert() override;
  std::int32_t playTimed(const std::string& file, bool defaultAllowed) override;
  // MessageBoxes
  void messageBox(const platform::Text& text, const platform::Text& caption, platform::Icon icon,
                  platform::Reply<platform::Done>* closed) override;
  // Panels
  void createPanels() override;
  void showPoints(SeatNo s, const std::string& text) override;
  void showBet(SeatNo s, Chips bet) override;
  void showBank(SeatNo s, Chips bank) override;
  void showPot(Chips pot) override;
  void setPointsCaption(const platform::Text& caption) override;
  // Balloon
  void showWords(const platform::Text& text, SeatNo speaker) override;
  void hideBalloon() override;
  // StatusLine
  void showStatus(const platform::TableStatus& status) override;
  void showDeciding(SeatNo s) override;

 private:
  class Line;
  void bare(std::string_view word);
  // A card's line: on the pile (seat 0) or at its place in seat s's row (place -1: no place
  // shown, the card is taken away).
  void card(const char* op, CardId card, SeatNo s, int place, bool at);
  void panel(const char* which, SeatNo s, const std::string& text);
  LineSink sink_;
  platform::ScreenMetrics table_;
  std::string buffer_, said_;
  std::array<bool, kDeckSize + 1> faceUp_{};
  CardId onPile_ = 0;  // the card turned up on the pile, on its way to a seat
};

}  // namespace zolba
