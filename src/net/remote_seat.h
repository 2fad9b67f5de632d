// SPDX-License-Identifier: GPL-3.0-or-later
// Seat 4 played from another computer: its bet and card questions go over the link, and the
// answer comes when the joiner's reply arrives. The game applies it as it applies a dialog's
// (the same refusals). While nobody is joined, or from the turn after the joiner has gone, the
// computer plays the seat; it is a person's again from the turn after the joiner is back.
#pragma once

#include <functional>
#include <string>

#include "game/table.h"
#include "net/link.h"
#include "players/seat_input.h"

namespace zolba::net {

class RemoteSeat final : public SeatInput {
 public:
  RemoteSeat(HostLink& link, SeatInput& computer);
  ~RemoteSeat() override;
  RemoteSeat(const RemoteSeat&) = delete;
  RemoteSeat& operator=(const RemoteSeat&) = delete;

  bool isPerson() const override { return link_.joined(); }
  platform::Screen playedAt() const override { return platform::Screen::Far; }
  platform::Later<BetAnswer> bet(platform::FrameArena& frames, const BetQuestion& q) override;
  platform::Later<CardAnswer> card(platform::FrameArena& frames, const CardQuestion& q) override;

  // Whether a question waits for the joiner's answer now.
  bool asking() const { return pendingBet_ != nullptr || pendingCard_ != nullptr; }
  // Called just before the seat is asked: the words of the table said since the last went,
  // to go with the question when they fit in room (bytes), or sent before it.
  std::function<std::vector<Word>(std::size_t room)> wordsBeforeAsking;
  // The seat changes hands: the joiner has come (joined), or has gone (why not: the link's
  // reason) and the computer plays it from its next turn; the status line says so.
  std::function<void(bool joined, const std::string& why)> onChange;
  // That, in the simulator's English.
  static std::string changeText(bool joined, const std::string& why);
  // The link's messages and losses go here (set as the link's callbacks by the constructor).
  void received(const Message& m);
  void lost(const std::string& why);
  void joined();

 private:
  platform::Task<BetAnswer> askBet(platform::FrameArena& frames, const BetQuestion& q);
  platform::Task<CardAnswer> askCard(platform::FrameArena& frames, const CardQuestion& q);
  void send(Message& question);
  HostLink& link_;
  SeatInput& computer_;
  platform::Reply<BetAnswer>* pendingBet_ = nullptr;
  platform::Reply<CardAnswer>* pendingCard_ = nullptr;
  std::string preset_;  // what the bet field held: the answer when the joiner goes meanwhile
};

}  // namespace zolba::net
