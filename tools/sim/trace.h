// The simulator's watcher: the JSON Lines trace and the figures of the summary.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "game/game.h"

namespace zolba::sim {

struct SeatFigures {
  Chips net = 0;
  int lowWins = 0, highWins = 0, busts = 0, drops = 0;
};

class Watcher final : public GameEvents {
 public:
  Watcher(const Game& game, std::FILE* trace) : game_(game), out_(trace) {}

  void start();  // the start event, at the end of start-up
  // 0 while every line of the trace went out whole (fputs and fputc checked), else the error of
  // the first that did not; the lines after it are not written.
  int traceError() const { return traceError_; }
  // How many times "winners.hst" could not be written whole.
  int historyFailures() const { return historyFailures_; }
  int handsDealt() const { return hand_; }
  int roundsPlayed() const { return rounds_; }
  const std::array<SeatFigures, kSeats + 1>& figures() const { return figures_; }

  void dealt(std::uint32_t seededFromMs) override;
  void faceUp(SeatNo s, CardId card, bool bust) override;
  void droppedOut(SeatNo s, DropCause cause) override;
  void bet(SeatNo s, const BetChoice& choice, const Assessment& why) override;
  void cardDecision(SeatNo s, const CardChoice& choice, const Assessment& why) override;
  void humanBet(SeatNo s, const std::string& entry, bool accepted) override;
  void humanFold(SeatNo s) override;
  void humanCard(SeatNo s, bool yes) override;
  void announce(const std::string& text) override;
  void showdownPaid(const ShowdownResult& result) override;
  void roundEnded(SeatNo leader, Chips bank) override;
  void historyWritten(bool whole) override;

 private:
  void line(const std::string& json);
  const SeatState& seat(SeatNo s) const { return game_.seat(s); }
  const Game& game_;
  std::FILE* out_;
  int traceError_ = 0;
  int historyFailures_ = 0;
  int hand_ = 0;
  int rounds_ = 0;
  std::array<Chips, kSeats + 1> bankAtDeal_{};
  std::array<SeatFigures, kSeats + 1> figures_{};
};

// JSON pieces.
std::string jsonString(const std::string& text);  // quoted, escaped, valid UTF-8
std::string jsonPoints(float value);

}  // namespace zolba::sim
