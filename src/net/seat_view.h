// SPDX-License-Identifier: GPL-3.0-or-later
// What seat 4 sees of a hosted table, sent to the computer that plays it: every word of the felt,
// the panels, the balloon, the status line, the boxes and the sounds the host hears, passed on to
// the host's own services as well, and sent as the drawing it makes at the host's table size
// (table_places.h). A card goes by a handle drawn anew each deal; its face goes with it only when
// seat 4 may see it: face up and no other seat's hole card, or its own hole card (which it may peek
// at), and the others' hole cards from the showdown on.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/events.h"
#include "game/game.h"
#include "net/wire.h"
#include "platform/card_table.h"
#include "platform/pass_on.h"
#include "platform/table_places.h"

namespace zolba::net {

class SeatView final : public platform::PassOn, public GameEvents {
 public:
  using Sink = std::function<void(const Message&)>;
  // The host's table as it stands: its size and its font's height, that the words are laid
  // out at for the far screen.
  using Shape = std::function<platform::ScreenMetrics()>;
  // inner: what the host shows itself (every pointer set; status may be null). seat: the seat
  // played at the far screen (4 at a hosted table; another in the tests).
  SeatView(const platform::Services& inner, Sink sink, Shape shape, SeatNo seat = kSeat);
  // The game whose hole cards are kept from seat 4; it watches the showdown through this.
  void look(const Game* game) { game_ = game; }
  static constexpr SeatNo kSeat = 4;
  SeatNo seat() const { return seat_; }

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
  void repaintPanel(platform::Panel panel) override;
  // Balloon
  void showWords(const platform::Text& text, SeatNo speaker) override;
  void hideBalloon() override;
  // StatusLine
  void showStatus(const platform::TableStatus& status) override;
  void showDeciding(SeatNo s) override;
  // GameEvents
  void showdownPaid(const ShowdownResult&) override { revealed_ = true; }

  // The face seat 4 is sent for a card (0: its back only).
  CardId faceFor(CardId card) const;

  // Seat 4 joins (or comes back) in the middle of a hand: everything it may see of the table as
  // it stands now, in the order the host's table holds it (the table's size first, then the
  // backs, texts and cards from the bottom up, the panels, the balloon, the status line).
  void sendWhole(const platform::CardTable& table, int width, int height);

  // The panels as they stood before this view was put in place (made, with these values).
  struct PanelsShown {
    std::string caption;
    std::array<std::string, kSeats + 1> points{};
    std::array<Chips, kSeats + 1> bets{}, banks{};
    Chips pot = 0;
  };
  void panelsShown(const PanelsShown& shown);

  // The host's table was laid out again in the middle of a hand, from the size `from` to its
  // own: each seat's things (0: the pile's) move by the shift of the seat's home, each card to
  // where the host's table now shows it.
  void relaid(platform::TableSize from, const platform::CardTable& table);

 private:
  void send(const char* op, std::vector<std::int64_t> numbers, std::string text = {},
            std::string name = {});
  void sendCard(const char* op, CardId card, platform::Place at);
  void shuffleHandles();
  Sink sink_;
  Shape shape_;
  SeatNo seat_;
  const Game* game_ = nullptr;
  std::array<bool, kDeckSize + 1> faceUp_{};
  std::array<int, kDeckSize + 1> handle_{};
  CardId onPile_ = 0;  // the card turned up on the pile, on its way to a seat
  bool revealed_ = false;
  // What the table shows besides its cards and texts, as last sent.
  int back_ = -1;
  bool panels_ = false;
  PanelsShown shown_;
  std::optional<Message> words_, status_, last_;
  SeatNo deciding_ = 0;
};

}  // namespace zolba::net
