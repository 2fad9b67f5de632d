// SPDX-License-Identifier: GPL-3.0-or-later
// One game: everything one table needs, from the deck to the services that show it. A fresh
// Game is a fresh game; a process may hold several, each on its own thread. Its state is its
// own: the outside looks at it through const views and changes it by the operations below; its
// presenter paints what the table shows.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "files/history.h"
#include "files/strategy.h"
#include "game/deck.h"
#include "game/events.h"
#include "game/hint.h"
#include "game/presenter.h"
#include "game/shuffle_book.h"
#include "game/table.h"
#include "platform/later.h"
#include "platform/platform.h"
#include "players/decisions.h"
#include "players/person_input.h"
#include "players/seat_input.h"
#include "players/talk.h"

namespace zolba {

using platform::Done;
using platform::HintWork;
using platform::Reply;
using platform::Task;

inline const char* const kWindowTitle = "Ostrel (Zolba) Card Game";
// A name typed in the names dialog keeps at most this many bytes.
inline constexpr std::size_t kTypedNameMax = 17;

class ExpertPlayer;

using platform::Strength;

class Game final : private Chance {
 public:
  // The services must be set before start-up; they must outlive the game.
  explicit Game(const platform::Services& services = {});
  ~Game() override;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The top card of the pile, as the rules take it.
  struct TopCard {
    int position = -1;  // -1 when the pile is empty
    CardId card = 0;
  };

  // --- what the game holds, to look at ---
  const TableState& table() const { return table_; }
  const SeatState& seat(SeatNo s) const { return table_.seats[seatIndex(s)]; }
  const PointsTable& points() const { return points_; }  // what the computer players stand by
  const TableTalk& talk() const { return talk_; }        // the words last said
  const platform::Services& services() const { return services_; }
  // Who plays seat s, and whether that is a person.
  const SeatInput& input(SeatNo s) const { return *inputs_[seatIndex(s)]; }
  bool playedByPerson(SeatNo s) const { return inputs_[seatIndex(s)]->isPerson(); }
  // When no person is in the hand any more, the cycles run by themselves to the showdown, one
  // each pause (the window times them): true when the next one is due.
  bool playsOnByItself() const { return playOnWhenOut_ && !table_.gameOver && !personInHand(); }
  Strength strength() const { return strength_; }
  // What the menu shows: the window reads it after each step.
  platform::MenuState menuState() const;
  // Whether start-up read "bets.txt", "cards.txt" and the points file (a missing one was said
  // in its box; the game plays on with what it has).
  bool strategyFilesRead() const { return strategyFilesRead_; }

  // --- what a program sets for its game (the window, the tools, the tests) ---
  // The services the game shows itself through from now on (a remote seat's view put in front
  // of the window's, and taken away again); they must outlive the game.
  void useServices(const platform::Services& services) { services_ = services; }
  // Shuffles and one-in-five answers worked out ahead, shared by games played side by side;
  // nullptr (or a seed the book has not worked out) draws them.
  void useShuffleBook(const ShuffleBook* book) { shuffleBook_ = book; }
  // The pause of the balloon's words and of a hand that plays on by itself; the speed
  // commands choose 500, 1200 or 2400 ms.
  void setPauseMs(int ms) { table_.pauseMs = ms; }
  // Whether the sounds play (without touching the menu: for a game that has no window).
  void setSoundOn(bool on) { table_.soundOn = on; }
  // The seat that deals the next hand.
  void setDealer(SeatNo s) { table_.dealer = s; }
  // Who sits at seat s and what its bank holds (a program that seats its own players: the
  // lab); the names dialog and "zolba.cfg" set them for the window.
  void setSeat(SeatNo s, std::string_view name, Chips bank) {
    SeatState& st = table_.seats[seatIndex(s)];
    st.name.assign(name);
    st.bank = bank;
  }
  // A game that records no rounds (many games side by side on one folder) writes no round's
  // leader to the winners history, and reads and writes no file.
  void recordRounds(bool records) { winners_.recordsRounds = records; }
  // A program that plays many rounds a second writes "winners.hst" whole at each round but
  // brings it to the disk only at flushWinners.
  void syncWinnersEachRound(bool sync) { winners_.syncEachRound = sync; }
  bool flushWinners();  // true when that worked or there was nothing to flush
  // Who watches: nullptr for nobody. A watcher that goes away while it still watches says so
  // with stopWatching (nothing happens when another has taken its place meanwhile).
  void watch(GameEvents* watcher) { watcher_ = watcher != nullptr ? watcher : &nobody_; }
  void stopWatching(const GameEvents* watcher) {
    if (watcher_ == watcher) watcher_ = &nobody_;
  }
  // nullptr gives the seat back to its default: a person at seats 1 and 4, else the computer.
  // What played the seat before is returned.
  SeatInput* setInput(SeatNo s, SeatInput* input);
  // Seats 1 and 4 may be given to the computer: it then plays them as it plays the others.
  void setPlayedByComputer(SeatNo s, bool byComputer) {
    setInput(s, byComputer ? &computerPlayer() : nullptr);
  }
  // Whether the cycles play on by themselves once no person is in the hand ("Play On When Out").
  void setPlayOnWhenOut(bool on) { playOnWhenOut_ = on; }
  // "Computer players: standard / strong / expert": the strong ones stand by
  // "points-strong.txt" in place of "points.txt" (which stays the player's own); the experts
  // play by the strong table and look ahead where it is unsure. Set before start-up, or later:
  // the table is read again at once; one that cannot be read leaves the strength as it was.
  void setStrength(Strength strength);
  // How long a turn dialog's hint may look: a number of deals by default (the same hint every
  // time for a sight), the window's up to about half a second.
  void setHintBudget(const HintBudget& budget) { hintBudget_ = budget; }

  // --- steps: a command, a press on the table, the start, a deal, the pile ---
  // A step runs until it ends or has to wait for an answer (a dialog, a box, a pause of the
  // window). While one waits, the next is refused: begin returns false and nothing is done.
  // Without a window every answer comes at once, and every step has ended when begin returns.
  bool begin(Task<> step);
  bool waiting() const { return running_.valid() && !running_.done(); }
  // After an answer was given later: a step that has ended now is put away (and what it failed
  // with thrown). True when nothing waits any more.
  bool settle();
  // The step that waits is given up: its frames go, its answers are never taken (the window
  // closes in the middle of a turn).
  void abandon() { running_.reset(); }
  // Start-up (startup.cpp): seats, generator, the data files, the
  // panels and the card back. False when "zolba.cfg" could not be read (the window has been
  // asked to close, once the box that says so is closed). Its boxes are not waited for.
  bool startUp();
  // A menu command (commands.cpp).
  Task<> menuCommand(platform::Command command);
  // A press on the table at a screen: the pile plays the next cycle, a seat's hole card shows
  // its face for a moment when that seat is a person's played at that screen; nothing else.
  Task<> press(platform::TableSpot spot, platform::Screen at = platform::Screen::Here);
  // A new hand dealt, and the next cycle of the hand under way (a click on the pile): the steps
  // of a program that plays hands without a window (hand_flow.cpp).
  Task<> startNewDeal();
  Task<> onPileClick();
  // The status line: the hand, the dealer, the pot and what happens next (the pile's cycle, or
  // the deal; or what the program says, a far seat's host that waits for its joiner).
  void showNextStep() { presenter_.showNextStep(playsOnByItself()); }
  void showStatus(platform::Text next) { presenter_.showStatus(std::move(next)); }

 private:
  // Lays the state below out by hand: the expert's own table and the engine's tests.
  friend class TableSetUp;
  // A step's frames come from its game's arena (platform/later.h finds it so).
  friend platform::FrameArena& stepFrames(Game& game) { return game.frames_; }

  // The rules behind the steps; the engine's tests and the expert's own table reach them through
  // TableSetUp.
  GameEvents& events() { return *watcher_; }
  SeatInput& inputOf(SeatNo s) { return *inputs_[seatIndex(s)]; }
  SeatState& seatAt(SeatNo s) { return table_.seats[seatIndex(s)]; }
  SeatState& current() { return seatAt(table_.currentSeat); }
  // Whether a person still plays in the hand under way.
  bool personInHand() const;
  const char* pointsFile() const {
    return strength_ == Strength::Standard ? "points.txt" : "points-strong.txt";
  }
  // Who plays a computer seat at this strength.
  SeatInput& computerPlayer();
  // Seats 1 and 4 both played by people at this screen: each sees the other's dialogs.
  bool sharedScreen() const;
  // Whether a screen may look at seat s's hole card: only a person's seat played there (the
  // host's person never at the far seat's card).
  bool mayPeek(SeatNo s, platform::Screen at) const;

  // --- the coach (coach.cpp) ---
  // What to do in seat s's place at its bet or card turn, and why, in one line; from that
  // seat's sight alone, without drawing on the game's chance or clock. The work is made here
  // and may run on any thread (nothing when the seat has no turn to weigh); the hints are that
  // work run at once.
  HintWork hintWork(SeatNo s, bool bet);
  std::string betHint(SeatNo s);
  std::string cardHint(SeatNo s);

  // --- "zolba.cfg" (saved_settings.cpp): the card back and the names it sets (a missing file
  // is reported and closes the table), and the file rewritten from the sound, the card back and
  // the names.
  bool readSettings();
  bool writeSettings();

  // --- the names dialog (names_dialog.cpp) ---
  // The design on show steps 1, 2, 3, 4, 5, 1, ... (any other design goes to 1) and is
  // previewed on the pile; OK keeps at most 17 bytes of each name, sets the card back and
  // rewrites "zolba.cfg".
  Task<> runNamesDialog();
  int configureChangeCards(int designOnShow);
  void configureAccept(const std::array<std::string, kSeats>& names, int designOnShow);

  // --- the flow of a hand (hand_flow.cpp) ---
  Task<> dealHand();
  Task<> runBettingCycle();
  Task<> runCardCycle();
  Task<bool> handHasEnded();  // the end test; it calls the showdown
  // The rest of the hand from seat s's turn in the cycle under way (a card cycle when
  // cardCycleNext is set, else a betting cycle), played as the clicks on the pile would play it,
  // to the showdown: how a player that looks ahead tries its answers on a table of its own.
  Task<> playOutFrom(SeatNo s);

  // --- the turns (turns.cpp) ---
  // The current seat's turn: its input is asked when the rules say so, and the answer applied.
  bool betAsked() const;   // whether the current seat is asked for a bet now
  bool cardAsked() const;  // ... or whether it wants a card
  Task<> bettingTurn();
  Task<> cardTurn();
  // A seat's answer applied to the current seat, the same way whoever gave it.
  void applyPersonBet(const BetAnswer& answer);
  // Writes what the seat under way did into the hand's log of acts, which every seat sees.
  void noteAct(std::uint8_t what);
  Task<> applyComputerBet(const BetAnswer& answer);
  Task<> applyPersonCard(const CardAnswer& answer);
  Task<> applyComputerCard(const CardAnswer& answer);
  Chance& chance() { return *this; }

  // --- the showdown, the dealer's move and the dealing round (showdown.cpp) ---
  Task<> showdown();
  Task<> advanceDealer();
  void endDealingRound();

  // --- dealing a face-up card and leaving the hand (deal.cpp) ---
  Task<> dealFaceUpCard();  // current seat
  void dropOut(DropCause cause);

  // --- points (points.cpp) ---
  bool hasAce();  // current seat
  void addToHand(SeatNo s, CardId card);
  int cardsHeld(SeatNo s) const;  // the cards in seat s's row: the next card's place there
  TopCard takeTopCard();
  bool scoreFaceUpCard(CardId card);  // current seat; true when it is now bust
  void leaveHand();                   // current seat

  // --- the deck (shuffle.cpp) ---
  void shuffleDeck();  // reseeds from the seconds count, refills deck and pile
  bool notInDeck(CardId card) const;
  bool oneInFive() override;  // reseeds from the seconds count

  // --- what the computer players see (sight.cpp) ---
  TableSight sightOf(SeatNo s) const;

  // --- what the table shows (presenter.cpp) ---
  // Shows the words in the balloon at the speaker's place (0: over the pile) for the pause of
  // the current speed, beeping first when asked, then hides it.
  // The words are a seat's phrase (from the data files), said as they stand, or the game's own
  // words (own: their id; phrase then holds them in English).
  auto showWords(const std::string& phrase, SeatNo speaker, bool beep = false,
                 platform::TextId own = platform::TextId::AsIs) {
    return platform::asking<Done>(
        [this, &phrase, speaker, beep, own](Reply<Done>& over) {
          if (services_.watched)
            presenter_.showWords(
                own == platform::TextId::AsIs ? platform::Text::asIs(phrase) : platform::Text(own),
                speaker);
          if (beep) alert();
          services_.clock->pause(table_.pauseMs, over);
        },
        [this] { presenter_.hideWords(); });
  }
  // The same for an announcement over the pile.
  auto announceOverPile(platform::TextId said) {
    return platform::asking<Done>(
        [this, said](Reply<Done>& over) {
          if (services_.watched) presenter_.showWords(platform::Text(said), 0);
          services_.clock->pause(table_.pauseMs, over);
        },
        [this] { presenter_.hideWords(); });
  }
  // The status line: the hand, the dealer, the pot and what happens next.
  void showStatus(platform::TextId next) { presenter_.showStatus(platform::Text(next)); }

  // --- pauses, boxes and sounds (sounds.cpp) ---
  // Awaited, each asks and the step goes on when the pause has passed, the box is closed.
  auto pauseFor(std::int32_t ms) {
    return platform::asking<Done>(
        [this, ms](Reply<Done>& over) { services_.clock->pause(ms, over); });
  }
  // A box with a single OK button.
  auto messageBox(const platform::Text& text, const platform::Text& caption, platform::Icon icon) {
    return platform::asking<Done>([this, &text, &caption, icon](Reply<Done>& closed) {
      services_.boxes->messageBox(text, caption, icon, &closed);
    });
  }
  std::uint16_t secondsCount();
  bool playShuffleSound();   // async, no default; false when it could not be played
  Task<> playFlipSound();    // sync; off: a 200 ms pause
  Task<> playBustSound();    // "chord.wav" sync; off: beep
  Task<> playDropSound();    // "chord.wav" sync; off: beep
  void playFoldSound();      // "chimes.wav" async; off: beep
  void playShowdownSound();  // "tada.wav" async; off: nothing
  void alert();              // always sounds

  // The cycles from the current seat on: the betting cycle until everyone matched, the card
  // cycle's turns after the first turnsTaken.
  Task<> bettingCycleOn();
  Task<> cardCycleOn(int turnsTaken);
  void afterCardCycle();  // the bets cleared once a card cycle is over
  Task<> peekHoleCard(SeatNo s);
  const PointsTable& coachTable();
  auto playToEnd(const char* wave) {
    return platform::asking<Done>([this, wave](Reply<Done>& ended) {
      services_.sound->playToEnd(wave, true, *services_.clock, ended);
    });
  }
  // The game's state, shown by the presenter and watched through the events.
  TableState table_;
  RandomState random_;
  PhraseBook phrases_;
  PointsTable points_;
  TableTalk talk_;
  WinnersStore winners_;
  platform::Services services_;
  const ShuffleBook* shuffleBook_ = nullptr;
  bool playOnWhenOut_ = true;
  bool helpEnabled_ = true;  // the help is greyed while a deal is under way
  TablePresenter presenter_{table_, services_};
  platform::FrameArena frames_;
  Task<> running_;  // the step that waits for an answer, or one that has ended
  // Why a person's last entry was refused, told when the seat is asked again.
  std::array<platform::Text, kSeats + 1> refusals_{};
  Strength strength_ = Strength::Standard;
  bool started_ = false;
  bool strategyFilesRead_ = false;
  GameEvents nobody_;
  GameEvents* watcher_ = &nobody_;
  ComputerInput computer_{&points_};
  std::unique_ptr<ExpertPlayer> expert_;      // made when first needed
  std::unique_ptr<PointsTable> coachPoints_;  // the strong table, for the hints
  HintBudget hintBudget_;
  DialogPerson person_{&services_};
  std::array<SeatInput*, kSeats + 1> inputs_{};
  // Kept from one showdown to the next, so that paying out reuses their room.
  ShowdownResult paid_;
  std::string lowNames_, highNames_;
  platform::Text winnersSaid_{platform::TextId::Winners};  // the showdown's box, its room kept
};

}  // namespace zolba
