// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/remote_seat.h"

#include <algorithm>
#include <utility>

namespace zolba::net {

RemoteSeat::RemoteSeat(HostLink& link, SeatInput& computer) : link_(link), computer_(computer) {
  link_.onMessage = [this](const Message& m) { received(m); };
  link_.onLost = [this](const std::string& why) { lost(why); };
  link_.onJoined = [this] { joined(); };
}

platform::Later<BetAnswer> RemoteSeat::bet(platform::FrameArena& frames, const BetQuestion& q) {
  if (!link_.joined()) return computer_.bet(frames, q);
  return askBet(frames, q);
}

platform::Later<CardAnswer> RemoteSeat::card(platform::FrameArena& frames, const CardQuestion& q) {
  if (!link_.joined()) return computer_.card(frames, q);
  return askCard(frames, q);
}

platform::Task<BetAnswer> RemoteSeat::askBet(platform::FrameArena&, const BetQuestion& q) {
  Message m;
  m.kind = Kind::Bet;
  m.seat = q.seat;
  m.name = std::string(q.name);
  m.number = q.currentBet;
  m.preset = std::to_string(q.currentBet);
  m.refusal = q.refusal;
  if (q.sight != nullptr) m.sight = sightNumbers(*q.sight);
  preset_ = m.preset;
  platform::Reply<BetAnswer> answered;
  pendingBet_ = &answered;
  answered.answeredBy([this] { pendingBet_ = nullptr; });
  send(m);
  co_return co_await answered;
}

platform::Task<CardAnswer> RemoteSeat::askCard(platform::FrameArena&, const CardQuestion& q) {
  Message m;
  m.kind = Kind::Card;
  m.seat = q.seat;
  m.name = std::string(q.name);
  if (q.sight != nullptr) m.sight = sightNumbers(*q.sight);
  platform::Reply<CardAnswer> answered;
  pendingCard_ = &answered;
  answered.answeredBy([this] { pendingCard_ = nullptr; });
  send(m);
  co_return co_await answered;
}

void RemoteSeat::send(Message& question) {
  // What the table said before the question goes with it (or first, in the same write).
  if (wordsBeforeAsking) {
    const std::size_t room = kMaxSealed - std::min(kMaxSealed, writeMessage(question).size() + 64);
    link_.hold(true);
    question.words = wordsBeforeAsking(room);
    link_.hold(false);
  }
  link_.send(question);
}

RemoteSeat::~RemoteSeat() {
  // Gone before the step that asks: its reply no longer tells this seat anything.
  if (pendingBet_ != nullptr) pendingBet_->answeredBy(nullptr);
  if (pendingCard_ != nullptr) pendingCard_->answeredBy(nullptr);
}

void RemoteSeat::received(const Message& m) {
  if (m.kind == Kind::BetReply && pendingBet_ != nullptr) {
    BetAnswer a;
    a.kind = m.flag ? BetAnswer::Kind::Fold : BetAnswer::Kind::Entry;
    a.entry = m.text;
    std::exchange(pendingBet_, nullptr)->give(std::move(a));
  } else if (m.kind == Kind::CardReply && pendingCard_ != nullptr) {
    CardAnswer a;
    a.take = m.flag;
    std::exchange(pendingCard_, nullptr)->give(a);
  } else {
    // An answer nobody asked for breaks the protocol.
    link_.drop("the joiner answered a question it was not asked");
  }
}

void RemoteSeat::lost(const std::string& why) {
  if (onChange) onChange(false, why);
  // The question that waited is answered as its dialog would be at once: the field as preset,
  // or no card.
  if (pendingBet_ != nullptr) {
    BetAnswer a;
    a.kind = BetAnswer::Kind::Entry;
    a.entry = preset_;
    std::exchange(pendingBet_, nullptr)->give(std::move(a));
  } else if (pendingCard_ != nullptr) {
    std::exchange(pendingCard_, nullptr)->give(CardAnswer{});
  }
}

std::string RemoteSeat::changeText(bool joined, const std::string& why) {
  return joined ? "Seat 4 has joined from another computer"
                : "Seat 4 has left (" + why + "): the computer plays it from its next turn";
}

void RemoteSeat::joined() {
  if (onChange) onChange(true, {});
}

}  // namespace zolba::net
