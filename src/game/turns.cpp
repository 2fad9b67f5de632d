// SPDX-License-Identifier: GPL-3.0-or-later
// A seat's turn: its input is asked, and the answer is applied here, the same way whoever gave it.
#include "game/turns.h"

#include <algorithm>

#include "game/game.h"
#include "text/utf8.h"

namespace zolba {

namespace {

// A computer player's words at the first opening, in the game's English as the trace keeps
// them (the table is told their id).
const std::string& firstOpening() {
  static const std::string said =
      platform::english(platform::Text(platform::TextId::LetsStartWithOne));
  return said;
}
constexpr std::size_t kBetEntryMax = 3;  // characters of the bet field that are read
constexpr int kMaxPassesAsked = 2;       // a computer player is asked for cards up to this
constexpr int kPassesWhenStood = 3;      // a person is no longer asked after this many passes
}  // namespace

int betEntryValue(const std::string& entry) {
  const std::string read = cutUtf8(entry, kBetEntryMax);
  std::size_t i = 0;
  while (i < read.size() && (read[i] == ' ' || read[i] == '\t')) ++i;
  bool negative = false;
  if (i < read.size() && (read[i] == '+' || read[i] == '-')) {
    negative = read[i] == '-';
    ++i;
  }
  Chips value = 0;
  while (i < read.size() && read[i] >= '0' && read[i] <= '9') {
    value = value * 10 + (read[i] - '0');
    ++i;
  }
  return static_cast<int>(negative ? -value : value);
}

bool Game::betAsked() const {
  const SeatState& st = seat(table_.currentSeat);
  if (st.out) return false;
  // A person is asked at every turn; a computer player that has matched the level sits the
  // round out.
  return playedByPerson(table_.currentSeat) || st.bet < table_.currentBet || st.bet == 0;
}

bool Game::cardAsked() const {
  const SeatState& st = seat(table_.currentSeat);
  if (st.out) return false;
  return playedByPerson(table_.currentSeat) ? st.passCount < kPassesWhenStood
                                            : st.passCount <= kMaxPassesAsked;
}

Task<> Game::bettingTurn() {
  if (!betAsked()) co_return;
  const SeatNo s = table_.currentSeat;
  const SeatState& st = current();
  SeatInput& in = inputOf(s);
  BetQuestion q;
  q.seat = s;
  q.name = st.name;
  q.currentBet = table_.currentBet;
  // What the seat sees: a computer player decides by it; a seat played at another computer
  // has its hint worked out there from it.
  const TableSight sight = sightOf(s);
  q.sight = &sight;
  if (in.isPerson()) {
    q.refusal = std::move(refusals_[seatIndex(s)]);
    refusals_[seatIndex(s)] = platform::Text();
    q.hint = [this, s] { return hintWork(s, true); };
    presenter_.showTurn(s, false);
    presenter_.showDeciding(s);
    const BetAnswer answer = co_await in.bet(frames_, q);
    presenter_.showDeciding(0);
    applyPersonBet(answer);
    co_return;
  }
  q.chance = this;
  co_await applyComputerBet(co_await in.bet(frames_, q));
}

void Game::noteAct(std::uint8_t what) {
  SeatAct a;
  a.seat = static_cast<std::uint8_t>(table_.currentSeat);
  a.what = what;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const auto bit = static_cast<std::uint8_t>(1u << (s - 1));
    if (seat(s).target == kHighTarget) a.highSeats |= bit;
    if (seat(s).out) a.outSeats |= bit;
  }
  table_.acts.add(a);
}

namespace {
std::uint8_t betAct(Chips level) {
  return static_cast<std::uint8_t>(kActBet + std::min<Chips>(level, kActLevelMax));
}
}  // namespace

void Game::applyPersonBet(const BetAnswer& answer) {
  const SeatNo s = table_.currentSeat;
  SeatState& st = current();
  if (answer.kind == BetAnswer::Kind::Fold) {
    noteAct(kActDrop);
    st.bet = 0;
    events().humanFold(s);
    playFoldSound();
    dropOut(DropCause::Fold);
    services_.window->focusMainWindow();
    return;
  }
  // A bet below the seat's own or no bet at all changes nothing: the cycle asks again.
  const Chips n = betEntryValue(answer.entry);
  const Chips old = st.bet;
  const BetRefusal refusal = n <= 0    ? BetRefusal::NotABet
                             : n < old ? BetRefusal::BelowOwnBet
                                       : BetRefusal::None;
  const bool accepted = refusal == BetRefusal::None;
  if (!accepted) {
    refusals_[seatIndex(s)] = refusal == BetRefusal::NotABet
                                  ? platform::Text(platform::TextId::NotABet, std::to_string(n))
                                  : platform::Text(platform::TextId::BelowYourBet,
                                                   std::to_string(n), std::to_string(old));
  }
  if (accepted) {
    noteAct(betAct(n));
    st.bet = n;
    st.bank -= n - old;
    table_.pot += n - old;
    if (n > table_.currentBet) table_.currentBet = n;
    presenter_.writePot();
  }
  events().humanBet(s, answer.entry, refusal);
  presenter_.writeBet(s);
  presenter_.writeBank(s);
  presenter_.repaint(platform::Panel::Bets);
  presenter_.repaint(platform::Panel::Bank);
  presenter_.repaint(platform::Panel::Pot);
  services_.window->focusMainWindow();
}

Task<> Game::applyComputerBet(const BetAnswer& answer) {
  SeatState& s = current();
  const SeatNo seatNo = table_.currentSeat;
  const Chips oldBet = s.bet;
  const BetOutcome outcome = answer.choice.outcome;
  const bool beep = outcome == BetOutcome::Raise3 && table_.currentBet < 3;
  noteAct(outcome == BetOutcome::Drop ? kActDrop
                                      : betAct(outcome == BetOutcome::Call     ? table_.currentBet
                                               : outcome == BetOutcome::Raise2 ? 2
                                               : outcome == BetOutcome::Raise3 ? 3
                                                                               : 1));
  switch (outcome) {
    case BetOutcome::FirstOpening:
    case BetOutcome::Open:
      s.bet = 1;
      table_.currentBet = 1;
      break;
    case BetOutcome::Call:
      s.bet = table_.currentBet;
      break;
    case BetOutcome::Raise2:
      s.bet = 2;
      table_.currentBet = 2;
      break;
    case BetOutcome::Raise3:
      s.bet = 3;
      table_.currentBet = 3;
      break;
    case BetOutcome::Drop:
      s.bet = 0;
      break;
  }
  switch (outcome) {
    case BetOutcome::FirstOpening:
      talk_.text = firstOpening();
      break;
    case BetOutcome::Open:
      talk_.nextPhrase(phrases_, openPhrases);
      break;
    case BetOutcome::Call:
      talk_.nextPhrase(phrases_, callPhrases);
      break;
    case BetOutcome::Raise2:
      talk_.nextPhrase(phrases_, raise2Phrases);
      break;
    case BetOutcome::Raise3:
      talk_.nextPhrase(phrases_, raise3Phrases);
      break;
    case BetOutcome::Drop:
      talk_.nextPhrase(phrases_, dropPhrases);
      co_await playDropSound();
      dropOut(DropCause::Drop);
      break;
  }
  co_await showWords(talk_.text, seatNo, beep,
                     outcome == BetOutcome::FirstOpening ? platform::TextId::LetsStartWithOne
                                                         : platform::TextId::AsIs);
  if (s.bet > 0) {
    s.bank -= s.bet - oldBet;
    table_.pot += s.bet - oldBet;
  }
  presenter_.writeBet(seatNo);
  presenter_.writeBank(seatNo);
  presenter_.writePot();
  if (answer.look.present) events().lookedAhead(seatNo, answer.look);
  events().bet(seatNo, answer.choice, answer.why);
}

Task<> Game::cardTurn() {
  if (!cardAsked()) co_return;
  const SeatNo s = table_.currentSeat;
  SeatState& st = current();
  SeatInput& in = inputOf(s);
  CardQuestion q;
  q.seat = s;
  q.name = st.name;
  const TableSight sight = sightOf(s);
  q.sight = &sight;
  if (in.isPerson()) {
    presenter_.showTurn(s, true);
    q.hint = [this, s] { return hintWork(s, false); };
    presenter_.showDeciding(s);
    const CardAnswer answer = co_await in.card(frames_, q);
    presenter_.showDeciding(0);
    co_await applyPersonCard(answer);
    co_return;
  }
  co_await applyComputerCard(co_await in.card(frames_, q));
}

Task<> Game::applyPersonCard(const CardAnswer& a) {
  SeatState& st = current();
  noteAct(a.take ? kActTake : kActPass);
  st.passCount = a.take ? 0 : st.passCount + 1;
  events().humanCard(table_.currentSeat, a.take);
  if (a.take) co_await dealFaceUpCard();
}

Task<> Game::applyComputerCard(const CardAnswer& a) {
  const SeatNo s = table_.currentSeat;
  SeatState& st = current();
  noteAct(a.take ? kActTake : kActPass);
  if (a.take) {
    st.passCount = 0;
    talk_.nextPhrase(phrases_, takePhrases);
  } else {
    st.passCount += 1;
    talk_.nextPhrase(phrases_, passPhrases);
  }
  co_await showWords(talk_.text, s);
  if (a.look.present) events().lookedAhead(s, a.look);
  events().cardDecision(s, a.choice, a.why);
  if (a.take) co_await dealFaceUpCard();
}

}  // namespace zolba
