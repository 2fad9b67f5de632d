// What happened, told to whoever watches the game (the simulator's trace). The game runs the
// same whether anyone watches or not.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/table.h"

namespace zolba {

enum class DropCause;
enum class BetOutcome;
enum class CardOutcome;

struct ShowdownResult {
  std::array<Points, kSeats + 1> totalPoints{};  // 1..6
  std::vector<SeatNo> lowWinners, highWinners;
  Chips lowShare = 0, highShare = 0;
};

class GameEvents {
 public:
  virtual ~GameEvents() = default;
  virtual void dealt(std::uint32_t seededFromMs) { (void)seededFromMs; }
  virtual void faceUp(SeatNo s, CardId card, int bust) { (void)s, (void)card, (void)bust; }
  virtual void droppedOut(SeatNo s, DropCause cause) { (void)s, (void)cause; }
  virtual void bet(SeatNo s, BetOutcome outcome) { (void)s, (void)outcome; }
  virtual void cardDecision(SeatNo s, CardOutcome outcome) { (void)s, (void)outcome; }
  virtual void humanBet(SeatNo s, const std::string& entry, int accepted) {
    (void)s, (void)entry, (void)accepted;
  }
  virtual void humanFold(SeatNo s) { (void)s; }
  virtual void humanCard(SeatNo s, int yes) { (void)s, (void)yes; }
  virtual void announce(const std::string& text) { (void)text; }
  virtual void showdownPaid(const ShowdownResult& result) { (void)result; }
  virtual void roundEnded(SeatNo leader, Chips bank) { (void)leader, (void)bank; }
  // After the round's leader has been recorded: whether "winners.hst" was written whole.
  virtual void historyWritten(bool whole) { (void)whole; }
};

GameEvents& events();
void setEvents(GameEvents* watcher);  // nullptr: nobody watches

}  // namespace zolba
