// SPDX-License-Identifier: GPL-3.0-or-later
// What seat 4 sees of a hosted table, sent to the computer that plays it: the table's own words
// (the felt, the panels, the balloon, the status line, the boxes and the sounds), passed on to
// the host's own services as well. The joining window lays them out at its own size, as any
// window of the game does (table_places.h). A card goes by a handle drawn anew each deal; its
// face goes with it only when seat 4 may see it: face up and no other seat's hole card, or its
// own hole card (which it may peek at), and the others' hole cards from the showdown on. Texts go
// as message ids with their arguments, for the joining window to say in its own language.
//
// The words are gathered and sent together (flush()): when the step of the game waits or ends,
// and with the question when seat 4 is asked. A value said again before then (a panel's, the
// status line's, the balloon's) is sent once, as it stands at the end; one said as the joiner
// has it already is not sent.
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

namespace zolba::net {

class SeatView final : public platform::PassOn, public GameEvents {
 public:
  // Told each message of words as it is sent.
  using Sink = std::function<void(const Message&)>;
  // inner: what the host shows itself (every pointer set; status may be null). seat: the seat
  // played at the far screen (4 at a hosted table; another in the tests).
  SeatView(const platform::Services& inner, Sink sink, SeatNo seat = kSeat);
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
  void humanBet(SeatNo s, const std::string& entry, BetRefusal refusal) override;

  // The face seat 4 is sent for a card (0: its back only).
  CardId faceFor(CardId card) const;

  // The words gathered since the last flush go out, in as few messages as their bound allows.
  void flush();
  bool pending() const { return live_ > 0; }
  // The words gathered, to go with a question when they fit in room (its bytes); else they
  // go now, and nothing is given.
  std::vector<Word> takeWords(std::size_t room);
  // Told when a first word is gathered after a flush (a window flushes at its next turn).
  std::function<void()> onPending;

  // Seat 4 joins (or comes back) in the middle of a hand: everything it may see of the table as
  // it stands now, in the words that made it (the felt's from the last wipe, each card in the
  // order it came, the panels, the balloon, the status line).
  void sendWhole();

  // The panels as they stood before this view was put in place (made, with these values).
  struct PanelsShown {
    platform::Text caption;
    std::array<std::string, kSeats + 1> points{};
    std::array<Chips, kSeats + 1> bets{}, banks{};
    Chips pot = 0;
  };
  void panelsShown(const PanelsShown& shown);
  // The felt as it stood before this view was put in place: its cards (by their seat and
  // place, in the order they lie), its backs and names; the instructions as given.
  void feltShown(const platform::CardTable& table,
                 const std::vector<std::pair<bool, platform::Text>>& instructions);

 private:
  void send(const char* op, std::vector<std::int64_t> numbers,
            std::vector<platform::Text> texts = {});
  int handleOf(CardId card) const { return handle_[static_cast<std::size_t>(card)]; }
  void sendCard(const char* op, CardId card, SeatNo s, int place);
  void keepFelt(const char* op, std::vector<std::int64_t> numbers,
                std::vector<platform::Text> texts = {});
  void shuffleHandles();
  Sink sink_;
  SeatNo seat_;
  const Game* game_ = nullptr;
  std::array<bool, kDeckSize + 1> faceUp_{};
  std::array<int, kDeckSize + 1> handle_{};
  bool revealed_ = false;
  // The felt as the joiner has it: the words of the felt since the last wipe (the pile, the
  // names, the instructions), and where each card lies (seat 0: on the pile), in the order they
  // came.
  std::vector<Word> felt_;
  struct Lying {
    CardId card = 0;
    SeatNo seat = 0;
    int place = 0;
  };
  std::vector<Lying> lying_;
  int back_ = -1;
  bool panels_ = false;
  PanelsShown shown_;
  std::optional<Word> words_, status_;
  SeatNo deciding_ = 0;
  // The words gathered: one said again leaves an empty op behind, and where each value that is
  // said once stands (-1: not gathered).
  std::vector<Word> batch_;
  std::size_t live_ = 0;
  std::array<int, 32> slot_{};
  // Each value as the joiner will have it once the words gathered go, and as it has it now.
  std::array<std::optional<Word>, 32> said_, had_;
};

}  // namespace zolba::net
