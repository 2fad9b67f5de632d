// The simulator's watcher: the JSON Lines trace and the figures of the summary.
#pragma once

#include <array>
#include <cstdio>

#include "game/game.h"
#include "game/trace_writer.h"

namespace zolba::sim {

struct SeatFigures {
  Chips net = 0;
  int lowWins = 0, highWins = 0, busts = 0, drops = 0;
};

class Watcher final : public TraceWriter {
 public:
  Watcher(const Game& game, std::FILE* trace) : TraceWriter(game, fileSink(trace)), game_(game) {}

  int roundsPlayed() const { return rounds_; }
  const std::array<SeatFigures, kSeats + 1>& figures() const { return figures_; }

  void dealt(std::uint32_t seededFromMs) override;
  void droppedOut(SeatNo s, DropCause cause) override;
  void showdownPaid(const ShowdownResult& result) override;
  void roundEnded(SeatNo leader, Chips bank) override;

 private:
  const Game& game_;
  int rounds_ = 0;
  std::array<Chips, kSeats + 1> bankAtDeal_{};
  std::array<SeatFigures, kSeats + 1> figures_{};
};

}  // namespace zolba::sim
