// SPDX-License-Identifier: GPL-3.0-or-later
// What seat 4 sees of a hosted table, sent to the computer that plays it: every card, panel,
// balloon, status line, box and sound the host shows, passed on to the host's own services as
// well. A card goes by a handle drawn anew each deal; its face goes with it only when seat 4
// may see it: face up and no other seat's hole card, or its own hole card (which it may peek
// at), and the others' hole cards from the showdown on. Texts go as message ids with their
// arguments, for the joining window to say in its own language.
//
// The words are gathered and sent together (flush()): when the step of the game waits or ends,
// and before seat 4 is asked. A value said again before then (a panel's, the status line's, the
// balloon's) is sent once, as it stands at the end.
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
#include "platform/platform.h"

namespace zolba::net {

class SeatView final : public platform::CardLibrary,
                       public platform::Sound,
                       public platform::MessageBoxes,
                       public platform::Panels,
                       public platform::Balloon,
                       public platform::TableDrawing,
                       public platform::StatusLine,
                       public GameEvents {
 public:
  // Told each message of words as it is sent.
  using Sink = std::function<void(const Message&)>;
  // inner: what the host shows itself (every pointer set; status may be null). seat: the seat
  // played at the far screen (4 at a hosted table; another in the tests).
  SeatView(const platform::Services& inner, Sink sink, SeatNo seat = kSeat);
  // The host's services with these in place of the table's own.
  platform::Services services();
  // The game whose hole cards are kept from seat 4; it watches the showdown through this.
  void look(const Game* game) { game_ = game; }
  static constexpr SeatNo kSeat = 4;
  SeatNo seat() const { return seat_; }

  // CardLibrary
  void attach() override { inner_.cards->attach(); }
  void selectBack(int design) override;
  void paintBack(int design, int x, int y) override;
  void resetAll() override;
  void setFaceUp(CardId card, bool faceUp) override;
  void setBlocked(CardId card, bool blocked) override { inner_.cards->setBlocked(card, blocked); }
  void place(CardId card, int x, int y) override;
  void move(CardId card, int x, int y) override;
  void repaint(CardId card, int x, int y) override;
  void erase(CardId card) override;
  int left(CardId card) override { return inner_.cards->left(card); }
  int top(CardId card) override { return inner_.cards->top(card); }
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
  void showWords(const platform::Text& text, SeatNo speaker,
                 const platform::TableRect& at) override;
  void hideBalloon() override;
  // TableDrawing
  platform::ScreenMetrics metrics() override { return inner_.drawing->metrics(); }
  void wipeTable() override;
  void drawText(int x, int y, const platform::Text& text) override;
  void drawSeatName(SeatNo s, int x, int y, const std::string& name, bool dealer) override;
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
  // Set, the table's size (width, height) goes before each new table or deal.
  std::function<std::pair<int, int>()> tableSize;
  // The host's table has a new size.
  void sendSize(int width, int height);

  // Seat 4 joins (or comes back) in the middle of a hand: everything it may see of the table as
  // it stands now, in the order the host's table holds it (the table's size first, then the
  // backs, texts and cards from the bottom up, the panels, the balloon, the status line).
  void sendWhole(const platform::CardTable& table, int width, int height);

  // The panels as they stood before this view was put in place (made, with these values).
  struct PanelsShown {
    platform::Text caption;
    std::array<std::string, kSeats + 1> points{};
    std::array<Chips, kSeats + 1> bets{}, banks{};
    Chips pot = 0;
  };
  void panelsShown(const PanelsShown& shown);

  // The table laid out again at a new size in the middle of a hand: each seat's things (0: the
  // pile's) move by a shift of their own, each card to a place of its own.
  struct Relayout {
    int width = 0, height = 0;
    std::array<platform::CardTable::Point, kSeats + 1> shift{};
    std::vector<std::pair<CardId, platform::CardTable::Point>> cards;
  };
  void relaid(const Relayout& r);

 private:
  void send(const char* op, std::vector<std::int64_t> numbers,
            std::vector<platform::Text> texts = {});
  void sendCard(const char* op, CardId card, int x, int y);
  void sizeFirst();
  void shuffleHandles();
  platform::Services inner_;
  Sink sink_;
  SeatNo seat_;
  const Game* game_ = nullptr;
  std::array<bool, kDeckSize + 1> faceUp_{};
  std::array<int, kDeckSize + 1> handle_{};
  bool revealed_ = false;
  // What the table shows besides its cards and texts, as last sent.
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
  // The texts drawn on the table since it was last wiped, where each was drawn.
  std::vector<std::pair<platform::CardTable::Point, platform::Text>> texts_;
};

}  // namespace zolba::net
