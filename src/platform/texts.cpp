// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/texts.h"

namespace zolba::platform {

std::string_view englishPattern(TextId id) {
  switch (id) {
    case TextId::AsIs:
      return "{0}";
    case TextId::IsBetting:
      return "{0} is betting";
    case TextId::IsAskedForCard:
      return "{0} is asked for a card";
    case TextId::DealNewGame:
      return "Deal a new game (F2)";
    case TextId::ClickPileBetting:
      return "Click the pile: betting cycle";
    case TextId::ClickPileCard:
      return "Click the pile: card cycle";
    case TextId::PlayingOnBetting:
      return "Playing on: betting cycle";
    case TextId::PlayingOnCard:
      return "Playing on: card cycle";
    case TextId::Showdown:
      return "Showdown";
    case TextId::StartingCardCycle:
      return "Starting Card Cycle now...";
    case TextId::StartingBettingCycle:
      return "Starting Betting Cycle now...";
    case TextId::PileHowTo:
      return "Click on pile with left button to";
    case TextId::PileHowToBelow:
      return "start bets or start asking for cards.";
    case TextId::VisiblePoints:
      return "Visible Points";
    case TextId::TotalPoints:
      return "TOTAL POINTS";
    case TextId::HumansCheckCard:
      return "HUMANS!\nCheck your bottom card now.\nBefore starting bet cycle.";
    case TextId::HiThere:
      return "Hi There";
    case TextId::Winners:
      return "The Low Winner(s):   {0}\nThe High Winner(s):  {1}\nThe Low Share is {2},  High is "
             "{3}";
    case TextId::WinnersCaption:
      return "Game Over - Here are the Winners";
    case TextId::RoundCompleted:
      return "That completes one round of deals.\nHow did you do??\n\nResetting the player's "
             "banks to 250 chips.";
    case TextId::RoundCompletedCaption:
      return "Dealing Round Completed";
    case TextId::FileError:
      return "File Error";
    case TextId::ErrorOpening:
      return "Error Opening {0}";
    case TextId::ErrorWriting:
      return "Error Writing {0}";
    case TextId::NotABet:
      return "{0} is not a bet";
    case TextId::BelowYourBet:
      return "{0} is below your bet of {1}";
    case TextId::LetsStartWithOne:
      return "Lets start with one";
    case TextId::HintOpen:
      return "Open with 1";
    case TextId::HintCall:
      return "Call {0}";
    case TextId::HintStay:
      return "Stay at {0}";
    case TextId::HintRaise:
      return "Raise to {0}";
    case TextId::HintFold:
      return "Fold";
    case TextId::HintTake:
      return "Take a card";
    case TextId::HintNoCard:
      return "No card";
    case TextId::DeedOpen:
      return "opening with 1";
    case TextId::DeedCall:
      return "calling {0}";
    case TextId::DeedStay:
      return "staying at {0}";
    case TextId::DeedRaise:
      return "raising to {0}";
    case TextId::DeedFold:
      return "folding";
    case TextId::DeedTake:
      return "taking a card";
    case TextId::DeedPass:
      return "passing";
    case TextId::HandShared:
      return "you play for {1} and show {0}";
    case TextId::HandPlain:
      return "you hold {0} playing for {1}";
    case TextId::HandExactly:
      return "you hold {0} playing for {1}, exactly";
    case TextId::HandNoBust:
      return "you hold {0} playing for {1}; no card can bust you";
    case TextId::HandHelps:
      return "you hold {0} playing for {1}; a card of {4} or less helps, {2} of the {3} left";
    case TextId::HandHelpsCourtOnly:
      return "you hold {0} playing for {1}; only a card of 0.5 helps, {2} of the {3} left";
    case TextId::FoundWins:
      return "; played out {0} times, {4} wins about {2} chips more than {5} (\u00b1 {3})";
    case TextId::FoundSaves:
      return "; played out {0} times, {4} loses about {2} chips less than {5} (\u00b1 {3})";
    case TextId::FoundSame:
      return "; played out {0} times, nothing did clearly better; {5} came out the same";
    case TextId::FoundBehind:
      return "; played out {0} times, nothing did clearly better; {5} came out {2} chips behind "
             "(\u00b1 {3})";
    case TextId::FoundAhead:
      return "; played out {0} times, nothing did clearly better; {5} came out {2} chips ahead "
             "(\u00b1 {3})";
    case TextId::FoundRivalBetter:
      return "; played out {0} times, but on the last {1} of them {5} did better, by about {2} "
             "chips (\u00b1 {3})";
    case TextId::HintLine:
      return "{0}: {1}{2}";
  }
  return "";
}

std::string_view textIdName(TextId id) {
  switch (id) {
    case TextId::AsIs:
      return "asIs";
    case TextId::IsBetting:
      return "isBetting";
    case TextId::IsAskedForCard:
      return "isAskedForCard";
    case TextId::DealNewGame:
      return "dealNewGame";
    case TextId::ClickPileBetting:
      return "clickPileBetting";
    case TextId::ClickPileCard:
      return "clickPileCard";
    case TextId::PlayingOnBetting:
      return "playingOnBetting";
    case TextId::PlayingOnCard:
      return "playingOnCard";
    case TextId::Showdown:
      return "showdown";
    case TextId::StartingCardCycle:
      return "startingCardCycle";
    case TextId::StartingBettingCycle:
      return "startingBettingCycle";
    case TextId::PileHowTo:
      return "pileHowTo";
    case TextId::PileHowToBelow:
      return "pileHowToBelow";
    case TextId::VisiblePoints:
      return "visiblePoints";
    case TextId::TotalPoints:
      return "totalPoints";
    case TextId::HumansCheckCard:
      return "humansCheckCard";
    case TextId::HiThere:
      return "hiThere";
    case TextId::Winners:
      return "winners";
    case TextId::WinnersCaption:
      return "winnersCaption";
    case TextId::RoundCompleted:
      return "roundCompleted";
    case TextId::RoundCompletedCaption:
      return "roundCompletedCaption";
    case TextId::FileError:
      return "fileError";
    case TextId::ErrorOpening:
      return "errorOpening";
    case TextId::ErrorWriting:
      return "errorWriting";
    case TextId::NotABet:
      return "notABet";
    case TextId::BelowYourBet:
      return "belowYourBet";
    case TextId::LetsStartWithOne:
      return "letsStartWithOne";
    case TextId::HintOpen:
      return "hintOpen";
    case TextId::HintCall:
      return "hintCall";
    case TextId::HintStay:
      return "hintStay";
    case TextId::HintRaise:
      return "hintRaise";
    case TextId::HintFold:
      return "hintFold";
    case TextId::HintTake:
      return "hintTake";
    case TextId::HintNoCard:
      return "hintNoCard";
    case TextId::DeedOpen:
      return "deedOpen";
    case TextId::DeedCall:
      return "deedCall";
    case TextId::DeedStay:
      return "deedStay";
    case TextId::DeedRaise:
      return "deedRaise";
    case TextId::DeedFold:
      return "deedFold";
    case TextId::DeedTake:
      return "deedTake";
    case TextId::DeedPass:
      return "deedPass";
    case TextId::HandShared:
      return "handShared";
    case TextId::HandPlain:
      return "handPlain";
    case TextId::HandExactly:
      return "handExactly";
    case TextId::HandNoBust:
      return "handNoBust";
    case TextId::HandHelps:
      return "handHelps";
    case TextId::HandHelpsCourtOnly:
      return "handHelpsCourtOnly";
    case TextId::FoundWins:
      return "foundWins";
    case TextId::FoundSaves:
      return "foundSaves";
    case TextId::FoundSame:
      return "foundSame";
    case TextId::FoundBehind:
      return "foundBehind";
    case TextId::FoundAhead:
      return "foundAhead";
    case TextId::FoundRivalBetter:
      return "foundRivalBetter";
    case TextId::HintLine:
      return "hintLine";
  }
  return "";
}

void english(const Text& text, std::string& out) {
  out.clear();
  const std::string_view pattern = englishPattern(text.id);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
        pattern[i + 1] >= '0' && pattern[i + 1] < '0' + static_cast<int>(Text::kMaxArgs)) {
      out += text.args[static_cast<std::size_t>(pattern[i + 1] - '0')];
      i += 2;
    } else {
      out += pattern[i];
    }
  }
}

std::string english(const Text& text) {
  std::string out;
  english(text, out);
  return out;
}

std::string english(const HintSaid& hint) {
  if (hint.empty()) return {};
  Text finding = hint.finding;
  if (!finding.empty()) {
    finding.args[4] = english(hint.deed);
    finding.args[5] = english(hint.rival);
  }
  return english(Text(TextId::HintLine, english(hint.advice), english(hint.hand),
                      finding.empty() ? std::string() : english(finding)));
}

}  // namespace zolba::platform
