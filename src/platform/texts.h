// SPDX-License-Identifier: GPL-3.0-or-later
// What the game says, as a message id with its arguments: the game names what it means, and the
// one who shows it (the window, the far seat, a trace, a screen reader) renders it. english()
// is the game's own English, the texts the table has always shown; names and phrases from the
// data files travel as they stand (TextId::AsIs).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolba::platform {

enum class TextId : std::uint8_t {
  AsIs,  // {0}: a name, a phrase or a line of the data files, as it stands
  // The status line.
  IsBetting,       // {0}: the seat's name
  IsAskedForCard,  // {0}: the seat's name
  DealNewGame,
  ClickPileBetting,
  ClickPileCard,
  PlayingOnBetting,
  PlayingOnCard,
  Showdown,
  // Announced over the pile.
  StartingCardCycle,
  StartingBettingCycle,
  // On the felt and the panels.
  PileHowTo,       // the line above the pile
  PileHowToBelow,  // ... and the one below it
  VisiblePoints,
  TotalPoints,
  // Boxes.
  HumansCheckCard,
  HiThere,
  Winners,  // {0} the low winners, {1} the high winners, {2} the low share, {3} the high share
  WinnersCaption,
  RoundCompleted,
  RoundCompletedCaption,
  FileError,
  ErrorOpening,  // {0}: the file as the box names it
  ErrorWriting,  // {0}: the file as the box names it
  // A person's bet refused.
  NotABet,       // {0}: the number entered
  BelowYourBet,  // {0}: the number entered, {1}: the seat's bet
  // A computer player's first opening.
  LetsStartWithOne,
  // The Hint's line, in parts (HintSaid). The advice:
  HintOpen,
  HintCall,   // {0}: the bet to match
  HintStay,   // {0}: the seat's own bet, which is the bet to match
  HintRaise,  // {0}: the bet raised to
  HintFold,
  HintTake,
  HintNoCard,
  // The same answers as deeds, said inside a finding.
  DeedOpen,
  DeedCall,   // {0}: the bet to match
  DeedStay,   // {0}: the seat's own bet
  DeedRaise,  // {0}: the bet raised to
  DeedFold,
  DeedTake,
  DeedPass,
  // The seat's hand: {0} its total, {1} the side it plays for, {2} the cards that help,
  // {3} the cards left in the pile, {4} the highest card that helps.
  HandShared,  // {0}: the points it shows, {1}: the side (what the whole table sees)
  HandPlain,
  HandExactly,
  HandNoBust,
  HandHelps,
  HandHelpsCourtOnly,
  // What the deals played out found: {0} the deals played out, {1} the fresh ones, {2} the
  // figure in chips, {3} its error, {4} the advice as a deed, {5} the best other answer.
  FoundWins,
  FoundSaves,
  FoundSame,
  FoundBehind,
  FoundAhead,
  FoundRivalBetter,
  // The line: {0} the advice, {1} the hand, {2} the finding (or nothing).
  HintLine,
  // The table log's lines, in parts (Words): what each seat did and why, the showdown and the
  // round. Their arguments are told in englishPattern() and beside their translations.
  LogHand,
  LogGets,
  LogCard,
  RankAce,
  Rank2,
  Rank3,
  Rank4,
  Rank5,
  Rank6,
  Rank7,
  Rank8,
  Rank9,
  Rank10,
  RankJack,
  RankQueen,
  RankKing,
  SuitClubs,
  SuitDiamonds,
  SuitHearts,
  SuitSpades,
  LogNoCard,
  LogBust,
  LogStanding,
  LogStandingNoRow,
  LogOpens,
  LogCalls,
  LogRaises,
  LogDropsOut,
  LogTakes,
  LogPassesCard,
  ReasonFirstOpening,
  ReasonHoldsTarget,
  ReasonSoleLowSeat,
  ReasonLowAboveLimitBet,
  ReasonLowAboveLimitCard,
  ReasonNoRivalOnSide,
  ReasonJustBelowTarget,
  ReasonLowShowingBluff,
  ReasonHighShowingBluff,
  ReasonHopesForHelp,
  ReasonOtherwise,
  ReasonMatchesHigher,
  ReasonLookedAhead,
  ReasonBelowLimit,
  ReasonFarFromTarget,
  ReasonNearTarget,
  ReasonCloseAfterTwo,
  ReasonCloseWaiting,
  HelpPoorNone,
  HelpPoor,
  HelpFairNone,
  HelpFair,
  HelpGoodNone,
  HelpGood,
  LogPot,
  LogEnd,
  LogBets,
  LogRefusedNotABet,
  LogRefusedBelow,
  LogFolds,
  LogTakesACard,
  LogPasses,
  LogShowdown,
  LogShowdownFirst,
  LogShowdownFirstOut,
  LogShowdownNext,
  LogShowdownNextOut,
  LogNobodyLow,
  LogLow,
  LogNobodyHigh,
  LogHigh,
  LogOddChipNobody,
  LogOddChipHigh,
  LogPotAfter,
  NamesAnd,
  NamesComma,
  LogRoundEnded,
};

struct Text {
  static constexpr std::size_t kMaxArgs = 6;
  TextId id = TextId::AsIs;
  std::array<std::string, kMaxArgs> args{};

  Text() = default;
  explicit Text(TextId i) : id(i) {}
  Text(TextId i, std::string a0) : id(i) { args[0] = std::move(a0); }
  Text(TextId i, std::string a0, std::string a1) : id(i) {
    args[0] = std::move(a0);
    args[1] = std::move(a1);
  }
  Text(TextId i, std::string a0, std::string a1, std::string a2, std::string a3) : id(i) {
    args[0] = std::move(a0);
    args[1] = std::move(a1);
    args[2] = std::move(a2);
    args[3] = std::move(a3);
  }
  Text(TextId i, std::string a0, std::string a1, std::string a2) : id(i) {
    args[0] = std::move(a0);
    args[1] = std::move(a1);
    args[2] = std::move(a2);
  }
  static Text asIs(std::string s) { return Text(TextId::AsIs, std::move(s)); }
  bool empty() const { return id == TextId::AsIs && args[0].empty(); }
  friend bool operator==(const Text&, const Text&) = default;
};

// The Hint's line as its parts, each a text of its own, put together by whoever shows it in
// its own language: line = HintLine(advice, hand, finding), where finding's {4} and {5} are the
// deed and the rival as shown (left empty here). No advice: no hint.
struct HintSaid {
  Text advice;   // "Call 1"
  Text hand;     // "you hold 5.5 playing for 7; a card of 1 or less helps, 16 of the 36 left"
  Text finding;  // "; played out 1280 times, {4} wins about 2.0 chips more than {5} (± 1.0)"
  Text deed;     // the advice as a deed: "calling 1"
  Text rival;    // the best other answer as a deed: "folding"
  bool empty() const { return advice.empty(); }
  friend bool operator==(const HintSaid&, const HintSaid&) = default;
};

// Words put together from texts: a text whose arguments may be texts of their own (inner: the
// argument's number and the words that fill it, as shown), as in "{0} gets {1} and shows {2}."
// with {1} the card "the {0} of {1}" with its rank and suit. Whoever shows them renders the inner
// words first, in the same language.
struct Words {
  Text text;
  std::vector<std::pair<std::size_t, Words>> inner;
  Words() = default;
  Words(Text t) : text(std::move(t)) {}  // NOLINT(google-explicit-constructor)
  Words& with(std::size_t arg, Words words) {
    inner.emplace_back(arg, std::move(words));
    return *this;
  }
  friend bool operator==(const Words&, const Words&) = default;
};
// A line said as a row of words, one after the other (a line of the table log).
using WordsLine = std::vector<Words>;

// The English pattern of a message id ({0} .. {5} stand for its arguments), and a text in it.
std::string_view englishPattern(TextId id);
std::string english(const Text& text);
// The same, into out (which keeps its room from one call to the next).
void english(const Text& text, std::string& out);
// The Hint's line in English.
std::string english(const HintSaid& hint);
// Words, and a line of them, in English.
std::string english(const Words& words);
std::string english(const WordsLine& line);
// The id's name as the view trace writes it ("isBetting").
std::string_view textIdName(TextId id);

}  // namespace zolba::platform
