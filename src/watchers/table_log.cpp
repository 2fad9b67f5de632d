// SPDX-License-Identifier: GPL-3.0-or-later
#include "watchers/table_log.h"

#include <algorithm>
#include <cstdio>

#include "game/card_names.h"
#include "game/game.h"

namespace zolba {

namespace {

using platform::Text;
using platform::TextId;
using platform::Words;
using platform::WordsLine;

std::string num(long long v) { return std::to_string(v); }

std::string sideText(int side) { return num(side); }

// What a computer player's bet does, in words, before why.
Words betDeed(BetOutcome outcome, Chips level) {
  switch (outcome) {
    case BetOutcome::FirstOpening:
    case BetOutcome::Open:
      return Text(TextId::LogOpens);
    case BetOutcome::Call:
      return Text(TextId::LogCalls, num(level));
    case BetOutcome::Raise2:
      return Text(TextId::LogRaises, "2");
    case BetOutcome::Raise3:
      return Text(TextId::LogRaises, "3");
    case BetOutcome::Drop:
      return Text(TextId::LogDropsOut);
  }
  return {};
}

// The seat's side, what it shows and where it stands, as the decision saw them. Its total stays
// hidden: the people at the screen play against it, and learn it at the showdown.
Words standing(const std::string& name, const Assessment& why) {
  Text text(why.row < 0 ? TextId::LogStandingNoRow : TextId::LogStanding, name, sideText(why.side),
            logPoints(why.visiblePoints));
  text.args[3] = logPoints(why.standLimit);
  text.args[4] = logPoints(why.rivalBest);
  return text;
}

Words helpText(const Assessment& why) {
  static constexpr TextId none[] = {TextId::HelpPoorNone, TextId::HelpPoorNone,
                                    TextId::HelpFairNone, TextId::HelpGoodNone};
  static constexpr TextId some[] = {TextId::HelpPoor, TextId::HelpPoor, TextId::HelpFair,
                                    TextId::HelpGood};
  const auto chance = static_cast<std::size_t>(std::clamp(why.aggression, 1, 3));
  if (why.helpLimit == 0) return Text(none[chance]);
  return Text(some[chance], num(why.helpful), num(why.pileCount));
}

// The names of seats as one list: "Ann", "Ann and Bob", "Ann, Bob and Cy".
Words nameList(const std::vector<std::string>& names, std::size_t from = 0) {
  if (from + 1 >= names.size()) return from < names.size() ? Text::asIs(names[from]) : Words();
  if (from + 2 == names.size()) return Text(TextId::NamesAnd, names[from], names[from + 1]);
  return Words(Text(TextId::NamesComma, names[from])).with(1, nameList(names, from + 1));
}

// The announcements the log knows by their id (the game says them in its English).
Words announcement(const std::string& text) {
  for (const TextId id : {TextId::StartingCardCycle, TextId::StartingBettingCycle})
    if (text == platform::englishPattern(id)) return Text(id);
  return Text::asIs(text);
}

}  // namespace

Words cardWords(CardId card) {
  if (card < 1 || card > kDeckSize) return Text(TextId::LogNoCard);
  static constexpr TextId ranks[] = {
      TextId::RankAce,  TextId::Rank2,     TextId::Rank3,   TextId::Rank4, TextId::Rank5,
      TextId::Rank6,    TextId::Rank7,     TextId::Rank8,   TextId::Rank9, TextId::Rank10,
      TextId::RankJack, TextId::RankQueen, TextId::RankKing};
  static constexpr TextId suits[] = {TextId::SuitClubs, TextId::SuitDiamonds, TextId::SuitHearts,
                                     TextId::SuitSpades};
  return Words(Text(TextId::LogCard))
      .with(0, Text(ranks[cardRank(card) - 1]))
      .with(1, Text(suits[static_cast<std::size_t>(cardSuit(card))]));
}

std::string cardName(CardId card) { return platform::english(cardWords(card)); }

std::string logPoints(Points value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
  return buffer;
}

Words betReasonWords(const BetChoice& choice, const Assessment& why) {
  const std::string side = sideText(why.side);
  switch (choice.rule) {
    case BetRule::FirstOpening:
      return Text(TextId::ReasonFirstOpening);
    case BetRule::HoldsTarget:
      return Text(TextId::ReasonHoldsTarget, side);
    case BetRule::SoleLowSeat:
      return Text(TextId::ReasonSoleLowSeat);
    case BetRule::LowAboveLimit:
      return Text(TextId::ReasonLowAboveLimitBet);
    case BetRule::NoRivalOnSide:
      return Text(TextId::ReasonNoRivalOnSide, side);
    case BetRule::JustBelowTarget:
      return Text(TextId::ReasonJustBelowTarget, side);
    case BetRule::LowShowingBluff:
      return Text(TextId::ReasonLowShowingBluff);
    case BetRule::HighShowingBluff:
      return Text(TextId::ReasonHighShowingBluff);
    case BetRule::HighHopingForHelp:
      return Words(Text(TextId::ReasonHopesForHelp, std::string(), logPoints(why.rivalBest)))
          .with(0, helpText(why));
    case BetRule::Otherwise:
      return Text(TextId::ReasonOtherwise);
    case BetRule::MatchesHigherLevel:
      return Text(TextId::ReasonMatchesHigher);
    case BetRule::LookedAhead:
      return Text(TextId::ReasonLookedAhead);
  }
  return {};
}

Words cardReasonWords(const CardChoice& choice, const Assessment& why) {
  const std::string side = sideText(why.side);
  switch (choice.rule) {
    case CardRule::HoldsTarget:
      return Text(TextId::ReasonHoldsTarget, side);
    case CardRule::SoleLowSeat:
      return Text(TextId::ReasonSoleLowSeat);
    case CardRule::LowAboveLimit:
      return Text(TextId::ReasonLowAboveLimitCard);
    case CardRule::NoRivalOnSide:
      return Text(TextId::ReasonNoRivalOnSide, side);
    case CardRule::JustBelowTarget:
      return Text(TextId::ReasonJustBelowTarget, side);
    case CardRule::BelowLimit:
      return Text(TextId::ReasonBelowLimit);
    case CardRule::FarFromTarget:
      return Text(TextId::ReasonFarFromTarget, side);
    case CardRule::NearTarget:
      return Text(TextId::ReasonNearTarget, side);
    case CardRule::ThirdChance:
      return Text(choice.outcome == CardOutcome::Take ? TextId::ReasonCloseAfterTwo
                                                      : TextId::ReasonCloseWaiting,
                  side);
    case CardRule::LookedAhead:
      return Text(TextId::ReasonLookedAhead);
  }
  return {};
}

std::string betReason(const BetChoice& choice, const Assessment& why) {
  return platform::english(betReasonWords(choice, why));
}

std::string cardReason(const CardChoice& choice, const Assessment& why) {
  return platform::english(cardReasonWords(choice, why));
}

const std::string& TableLog::name(SeatNo s) const { return game_.seat(s).name; }

void TableLog::add(WordsLine line) {
  lines_.push_back(platform::english(line));
  said_.push_back(std::move(line));
  if (onChange) onChange(&said_.back());
}

std::string TableLog::text() const {
  std::string out;
  for (const std::string& l : lines_) out += l + "\n";
  return out;
}

void TableLog::dealt(std::uint32_t) {
  ++hand_;
  if (roundOver_) {
    roundOver_ = false;
    lines_.clear();
    said_.clear();
    if (onChange) onChange(nullptr);
  }
  add({Text(TextId::LogHand, num(hand_), name(game_.table().dealer))});
}

void TableLog::faceUp(SeatNo s, CardId card, bool) {
  add({Words(Text(TextId::LogGets, name(s), std::string(), logPoints(game_.seat(s).visiblePoints)))
           .with(1, cardWords(card))});
}

void TableLog::droppedOut(SeatNo s, DropCause cause) {
  // A drop and a fold are told with the decision that made them.
  if (cause == DropCause::Bust) add({Text(TextId::LogBust, name(s))});
}

void TableLog::bet(SeatNo s, const BetChoice& choice, const Assessment& why) {
  add({standing(name(s), why), betDeed(choice.outcome, game_.seat(s).bet),
       betReasonWords(choice, why), Text(TextId::LogPot, num(game_.table().pot))});
}

void TableLog::cardDecision(SeatNo s, const CardChoice& choice, const Assessment& why) {
  add({standing(name(s), why),
       Text(choice.outcome == CardOutcome::Take ? TextId::LogTakes : TextId::LogPassesCard),
       cardReasonWords(choice, why), Text(TextId::LogEnd)});
}

void TableLog::humanBet(SeatNo s, const std::string& entry, BetRefusal refusal) {
  const SeatState& st = game_.seat(s);
  if (refusal == BetRefusal::None) {
    add({Text(TextId::LogBets, name(s), num(st.bet), num(game_.table().pot))});
    return;
  }
  if (refusal == BetRefusal::NotABet) {
    add({Text(TextId::LogRefusedNotABet, name(s), entry)});
  } else {
    add({Text(TextId::LogRefusedBelow, name(s), entry, num(st.bet))});
  }
}

void TableLog::humanFold(SeatNo s) { add({Text(TextId::LogFolds, name(s))}); }

void TableLog::humanCard(SeatNo s, bool yes) {
  add({Text(yes ? TextId::LogTakesACard : TextId::LogPasses, name(s))});
}

void TableLog::announce(const std::string& text) { add({announcement(text)}); }

void TableLog::showdownPaid(const ShowdownResult& r) {
  WordsLine totals{Text(TextId::LogShowdown)};
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const Points t = r.totalPoints[seatIndex(s)];
    if (t > 0.0f) {
      totals.emplace_back(
          Text(s > 1 ? TextId::LogShowdownNext : TextId::LogShowdownFirst, name(s), logPoints(t)));
    } else {
      totals.emplace_back(
          Text(s > 1 ? TextId::LogShowdownNextOut : TextId::LogShowdownFirstOut, name(s)));
    }
  }
  totals.emplace_back(Text(TextId::LogEnd));
  add(std::move(totals));
  const auto names = [this](const std::vector<SeatNo>& seats) {
    std::vector<std::string> out;
    out.reserve(seats.size());
    for (const SeatNo s : seats) out.push_back(name(s));
    return nameList(out);
  };
  WordsLine line;
  if (r.lowWinners.empty()) {
    line.emplace_back(Text(TextId::LogNobodyLow));
  } else {
    line.push_back(
        Words(Text(TextId::LogLow, std::string(), num(r.lowShare))).with(0, names(r.lowWinners)));
  }
  if (r.highWinners.empty()) {
    line.emplace_back(Text(TextId::LogNobodyHigh));
  } else {
    line.push_back(Words(Text(TextId::LogHigh, std::string(), num(r.highShare)))
                       .with(0, names(r.highWinners)));
  }
  if (r.oddChip)
    line.emplace_back(
        Text(r.highWinners.empty() ? TextId::LogOddChipNobody : TextId::LogOddChipHigh));
  line.emplace_back(Text(TextId::LogPotAfter, num(game_.table().pot)));
  add(std::move(line));
}

void TableLog::roundEnded(SeatNo leader, Chips bank) {
  roundOver_ = true;
  add({Text(TextId::LogRoundEnded, name(leader), num(bank), num(kStartingBank))});
}

}  // namespace zolba
