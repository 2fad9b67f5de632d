// SPDX-License-Identifier: GPL-3.0-or-later
// Everything outside the rules goes through these small interfaces, which speak of the game: a
// seat's bet, a seat's words, a card dealt to its place in a seat's row. The desktop front end
// implements them for real; the headless implementation (headless.h) records what was asked of
// it. Nothing here is a pixel: where things lie is table_places.h, for those who draw.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/basics.h"
#include "platform/later.h"
#include "platform/texts.h"

namespace zolba::platform {

// The game's clock: milliseconds since start-up, 32 bits, wrapping.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint32_t nowMs() = 0;
  // Called between readings of a long pause with what is left of it: a real clock sleeps a
  // little (never past the end), a virtual one moves on by the whole remainder.
  virtual void waitBriefly(std::uint32_t remainingMs) = 0;
  // A pause of the game: over is given when it has passed. Here at once, reading the clock until
  // the time has passed; a window's clock gives it from a timer, and the window lives meanwhile.
  virtual void pause(std::int32_t ms, Reply<Done>& over);
};

class Sound {
 public:
  virtual ~Sound() = default;
  // Plays a wave file given by its bare name. Synchronous calls return when the sound has ended.
  // With defaultAllowed a missing file plays the alert sound instead. False when nothing played.
  virtual bool playWave(const std::string& file, bool synchronous, bool defaultAllowed) = 0;
  virtual void alert() = 0;  // the desktop's alert sound
  // Starts a sound in the background and says how long it lasts in milliseconds (-1: nothing
  // plays). Here as a synchronous playWave that has ended when it returns.
  virtual std::int32_t playTimed(const std::string& file, bool defaultAllowed) {
    return playWave(file, true, defaultAllowed) ? 0 : -1;
  }
  // A synchronous sound that the game waits for: ended is given when it is over. The wait is a
  // pause of the clock, so a window lives on while it plays.
  void playToEnd(const std::string& file, bool defaultAllowed, Clock& clock, Reply<Done>& ended) {
    const std::int32_t ms = playTimed(file, defaultAllowed);
    if (ms > 0) {
      clock.pause(ms, ended);
    } else {
      ended.give({});
    }
  }
};

enum class Icon { None, Information, Stop };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // A box owned by the table with a single OK button; closed (when given) is given when the
  // player has closed it. A box nobody waits for simply stays up until it is closed.
  virtual void messageBox(const Text& text, const Text& caption, Icon icon,
                          Reply<Done>* closed = nullptr) = 0;
};

// The four corner panels.
enum class Panel { Points, Bets, Pot, Bank };

class Panels {
 public:
  virtual ~Panels() = default;
  virtual void createPanels() = 0;  // the four panels, visible, with their template texts
  virtual void showPoints(SeatNo s, const std::string& text) = 0;
  virtual void showBet(SeatNo s, Chips bet) = 0;  // decimal, with a minus sign when below 0
  virtual void showBank(SeatNo s, Chips bank) = 0;
  virtual void showPot(Chips pot) = 0;
  virtual void setPointsCaption(const Text& caption) = 0;
  virtual void repaintPanel(Panel panel) = 0;  // painted at once
};

// What lies on the felt, in the game's terms: the pile, each seat's row of cards (place 0 is the
// seat's hole card, then the cards dealt face up, in order), the seats' names and the
// instructions by the pile. Whoever draws it puts each thing where table_places.h says for the
// size of its own table; the game knows nothing of where that is.
class Felt {
 public:
  virtual ~Felt() = default;
  // A new deal: no card lies on the table any more, and every card is face up.
  virtual void clearCards() = 0;
  // Face-down cards show this back design from now on.
  virtual void selectBack(int design) = 0;
  // The pile shown: three backs of the design, a little apart.
  virtual void showPile(int design) = 0;
  // One back of the design shown on the pile, over what lies there, as a design is chosen.
  virtual void showBackOnPile(int design) = 0;
  // The pile's top card turned up on it, on its way to a seat (dealCard takes it from there).
  virtual void turnUpOnPile(CardId card) = 0;
  // A card lies at its place in seat s's row, face up or down: dealt to it (from the pile when
  // it was turned up there), or laid there again.
  virtual void dealCard(CardId card, SeatNo s, int place, bool faceUp) = 0;
  // A card of seat s's row turned where it lies, to face up or down.
  virtual void turnCard(CardId card, SeatNo s, int place, bool faceUp) = 0;
  // A card of seat s's row taken off the table.
  virtual void takeCard(CardId card, SeatNo s, int place) = 0;
  // The felt bare again: the pile, the names and the instructions gone, and the cards' pictures
  // with them (each card still answers a click where it lay until it is taken or cleared).
  virtual void wipeFelt() = 0;
  // An instruction by the pile: the line above it or the line below it.
  virtual void showInstruction(bool abovePile, const Text& text) = 0;
  // A seat's name by its row; the dealer's carries the dealer's button. A window can light it
  // while the seat decides.
  virtual void showSeatName(SeatNo s, const std::string& name, bool dealer) = 0;
};

// The speech balloon: a seat's words at its place, or an announcement over the pile.
class Balloon {
 public:
  virtual ~Balloon() = default;
  // Shown and painted at once, without taking the focus. speaker is 0 for an announcement.
  virtual void showWords(const Text& text, SeatNo speaker) = 0;
  virtual void hideBalloon() = 0;
};

// What the players see of the hand beside the table: the status line and whose turn it is.
struct TableStatus {
  int hand = 0;  // in the dealing round, 1..6; 0 before the first deal
  int handsInRound = kSeats;
  std::string dealer;
  Chips pot = 0;
  Text next;  // what happens next, in a few words
};

class StatusLine {
 public:
  virtual ~StatusLine() = default;
  virtual void showStatus(const TableStatus& status) = 0;
  // A person's seat that is deciding now (0: nobody); its name is lit on the table.
  virtual void showDeciding(SeatNo s) = 0;
};

// What the player chooses from the menu.
enum class Command {
  Exit,
  About,
  Deal,
  Fast,
  Medium,
  Slow,
  Configure,
  Help,
  DealFaceUp,
  ClearTable,
  ShowWinners,
  Sounds,
  PlayOn,  // "Play On When Out"
};

// What the menu shows of the game's state: the window reads it after each step.
struct MenuState {
  bool helpEnabled = true;          // greyed while a deal is under way
  Command speed = Command::Medium;  // the speed item checked
  bool speedChecked = true;         // false when the pause is none of the three speeds
  bool soundOn = true;              // the sound item offers "Disable Sounds" (else "Enable")
  bool playOn = true;               // "Play On When Out" checked
};

// Which screen a seat is played at: this computer's, or the one that joined the table.
enum class Screen { Here, Far };

// Where a press on the table landed, in the game's terms: the window finds it, the game decides
// what it means now.
struct TableSpot {
  enum class Kind { Nothing, Pile, HoleCard } kind = Kind::Nothing;
  SeatNo seat = 0;  // HoleCard: whose
  static TableSpot pile() { return {Kind::Pile, 0}; }
  static TableSpot holeCard(SeatNo s) { return {Kind::HoleCard, s}; }
};

// The work behind a turn dialog's "Hint": the line it says, in its parts. It looks at stop now
// and then and ends soon after it is set (its line then thrown away).
using HintWork = std::function<HintSaid(const std::atomic<bool>& stop)>;

// What a person's bet dialog is told, and what it answers.
struct BetRequest {
  SeatNo seat = 0;
  std::string seatName;  // the dialog's caption
  std::string preset;    // what the field holds when the dialog opens
  Chips toStay = 0;      // the level to match
  Text refusal;          // why the entry before was refused; empty the first time
  // "Hint": asked on the game's thread, it gives the work that finds what to do in the seat
  // and why, in one line (unset, or giving no work: no hint). The work holds all it needs: it
  // may run on any thread and for up to about half a second.
  std::function<HintWork()> hint;
};
// What a person's card dialog is told.
struct CardRequest {
  SeatNo seat = 0;
  std::string seatName;  // the dialog's caption
  std::function<HintWork()> hint;
};
struct BetReply {
  bool fold = false;  // "Fold/Quit"; otherwise "Make Bet" with the field's text
  std::string text;
};

class HumanDialogs {
 public:
  virtual ~HumanDialogs() = default;
  // The bet dialog: reply is given when the person has answered.
  virtual void askBet(const BetRequest& request, Reply<BetReply>& reply) = 0;
  // "Do You Want another Card?": true for "Yes".
  virtual void askCard(const CardRequest& request, Reply<bool>& yes) = 0;
};

// How strong the computer players are: by the shipped table, by the strong one, or experts that
// play by the strong table and look ahead where it is unsure.
enum class Strength { Standard, Strong, Expert };

// The names dialog: the six names and the card back design on show, and what OK gives back.
struct NamesRequest {
  std::array<std::string, kSeats> names;
  int design = 0;
  std::array<bool, kSeats + 1> byComputer{};  // seats 1 and 4: played by the computer
  Strength strength = Strength::Standard;     // of the computer players
  // "Change Cards": the design on show goes in, the next one comes back (and is previewed).
  std::function<int(int)> changeCards;
  // A back shown on the pile for a moment, as the design is chosen.
  std::function<void(int)> previewBack;
};
struct NamesReply {
  bool accepted = false;
  std::array<std::string, kSeats> names;
  int design = 0;
  std::array<bool, kSeats + 1> byComputer{};
  Strength strength = Strength::Standard;
};

// The rest of what the game asks of its window.
class WindowControl {
 public:
  virtual ~WindowControl() = default;
  virtual void postClose() = 0;  // close the table once the current message is done
  // A new deal, as if the player chose it from the menu once the command under way is done.
  virtual void askForDeal() = 0;
  virtual void focusMainWindow() = 0;
  virtual void showHelp() = 0;  // the help at its contents
  virtual void closeHelp() = 0;
  // The dialogs of the menu: each reply is given when its dialog is closed.
  virtual void runAboutDialog(Reply<Done>& closed) = 0;
  virtual void runNamesDialog(const NamesRequest& request, Reply<NamesReply>& reply) = 0;
  virtual void runWinnersDialog(const std::string& text,
                                Reply<Done>& closed) = 0;  // "Past Champions"
};

// The implementations one game uses. Every pointer must be set before start-up.
struct Services {
  Felt* felt = nullptr;
  Clock* clock = nullptr;
  Sound* sound = nullptr;
  MessageBoxes* boxes = nullptr;
  Panels* panels = nullptr;
  Balloon* balloon = nullptr;
  HumanDialogs* humans = nullptr;
  WindowControl* window = nullptr;
  StatusLine* status = nullptr;  // may stay unset: nobody looks
  // False when nobody looks at the table at all (unseen.h): the game then builds no text that
  // only the table would show.
  bool watched = true;
};

}  // namespace zolba::platform
