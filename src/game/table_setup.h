// SPDX-License-Identifier: GPL-3.0-or-later
// A game's state laid out by hand, behind its face: the expert's own table deals the unseen
// cards of each sample straight onto it and plays it out, and the engine's tests set up the
// position a case needs and call the rules one by one. The window, the tools and the watchers
// go through the game's face instead.
#pragma once

#include "game/game.h"

namespace zolba {

class TableSetUp {
 public:
  explicit TableSetUp(Game& game) : game_(game) {}

  // --- the state ---
  TableState& table() const { return game_.table_; }
  SeatState& seat(SeatNo s) const { return game_.seatAt(s); }
  SeatState& current() const { return game_.current(); }
  RandomState& random() const { return game_.random_; }
  PhraseBook& phrases() const { return game_.phrases_; }
  PointsTable& points() const { return game_.points_; }
  TableTalk& talk() const { return game_.talk_; }
  WinnersStore& winners() const { return game_.winners_; }
  bool& helpEnabled() const { return game_.helpEnabled_; }
  GameEvents& events() const { return game_.events(); }
  Chance& chance() const { return game_.chance(); }
  platform::FrameArena& frames() const { return game_.frames_; }
  // Who plays a seat, and the standard computer player.
  SeatInput& input(SeatNo s) const { return game_.inputOf(s); }
  ComputerInput& computer() const { return game_.computer_; }

  // --- the rules, one by one (the game's own files say what each does) ---
  Task<> dealHand() const { return game_.dealHand(); }
  Task<> runBettingCycle() const { return game_.runBettingCycle(); }
  Task<> runCardCycle() const { return game_.runCardCycle(); }
  Task<bool> handHasEnded() const { return game_.handHasEnded(); }
  Task<> playOutFrom(SeatNo s) const { return game_.playOutFrom(s); }
  Task<> bettingTurn() const { return game_.bettingTurn(); }
  Task<> cardTurn() const { return game_.cardTurn(); }
  Task<> applyComputerBet(const BetAnswer& a) const { return game_.applyComputerBet(a); }
  Task<> applyComputerCard(const CardAnswer& a) const { return game_.applyComputerCard(a); }
  Task<> showdown() const { return game_.showdown(); }
  Task<> advanceDealer() const { return game_.advanceDealer(); }
  void endDealingRound() const { game_.endDealingRound(); }
  Task<> dealFaceUpCard() const { return game_.dealFaceUpCard(); }
  void dropOut(DropCause cause) const { game_.dropOut(cause); }
  bool hasAce() const { return game_.hasAce(); }
  void addToHand(SeatNo s, CardId card) const { game_.addToHand(s, card); }
  Game::TopCard takeTopCard() const { return game_.takeTopCard(); }
  bool scoreFaceUpCard(CardId card) const { return game_.scoreFaceUpCard(card); }
  void leaveHand() const { game_.leaveHand(); }
  void shuffleDeck() const { game_.shuffleDeck(); }
  bool notInDeck(CardId card) const { return game_.notInDeck(card); }
  bool oneInFive() const { return game_.oneInFive(); }
  TableSight sightOf(SeatNo s) const { return game_.sightOf(s); }
  bool mayPeek(SeatNo s, platform::Screen at) const { return game_.mayPeek(s, at); }
  bool sharedScreen() const { return game_.sharedScreen(); }
  std::string betHint(SeatNo s) const { return game_.betHint(s); }
  std::string cardHint(SeatNo s) const { return game_.cardHint(s); }
  bool readSettings() const { return game_.readSettings(); }
  bool writeSettings() const { return game_.writeSettings(); }
  int configureChangeCards(int designOnShow) const {
    return game_.configureChangeCards(designOnShow);
  }
  void configureAccept(const std::array<std::string, kSeats>& names, int designOnShow) const {
    game_.configureAccept(names, designOnShow);
  }
  // What the table shows, awaited by a step of the test's own.
  auto showWords(const std::string& phrase, SeatNo speaker, bool beep = false) const {
    return game_.showWords(phrase, speaker, beep);
  }
  auto pauseFor(std::int32_t ms) const { return game_.pauseFor(ms); }

 private:
  Game& game_;
};

}  // namespace zolba
