// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/texts.h"

namespace zolba::platform {

// Holds the English wording of the texts and fills in their arguments. englishPattern gives a
// sentence with numbered slots, and the english overloads build on one another: a Text is filled
// from its pattern, Words first turns its inner texts into arguments, a WordsLine joins its Words,
// and a HintSaid sets its rendered parts into HintLine. textIdName stands apart and gives an id's
// own name instead of its wording. Nothing is kept between calls. A slot's number is an index into
// the Text's args, so a pattern and the code that makes the Text must agree on the order.
std::string_view englishPattern(TextId id) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point out
  // an id added without a pattern.
  switch (id) {
    case TextId::AsIs:
      // Passes the first argument through unchanged, for words that are already complete.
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
      // This and PileHowToBelow are two halves of one sentence, so they have to be reworded
      // together.
      return "Click on pile with left button to";
    case TextId::PileHowToBelow:
      return "start bets or start asking for cards.";
    case TextId::VisiblePoints:
      return "Visible Points";
    case TextId::TotalPoints:
      return "TOTAL POINTS";
    case TextId::HumansCheckCard:
      // The line breaks are part of the pattern, and english copies them like other characters.
      return "HUMANS!\nCheck your bottom card now.\nBefore starting bet cycle.";
    case TextId::HiThere:
      return "Hi There";
    case TextId::Winners:
      // The two adjacent literals join into one string, so the space after "High is" is what
      // separates it from the number in {3}.
      return "The Low Winner(s):   {0}\nThe High Winner(s):  {1}\nThe Low Share is {2},  High is "
             "{3}";
    case TextId::WinnersCaption:
      return "Game Over - Here are the Winners";
    case TextId::RoundCompleted:
      // The 250 is fixed wording here, while LogRoundEnded takes its amount from an argument. A
      // different starting bank would need this text edited too.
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
      // Opening has a fixed amount, so this pattern, DeedOpen and LogOpens have no slot for it,
      // unlike those for calling and raising.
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
      // The Deed phrases are worded to stand inside the Found patterns' slots {4} and {5}:
      // "raising to 3 wins about 2 chips more than calling 2". A capital or a full stop here would
      // break such a sentence.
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
      // The slots keep the numbering of the other Hand patterns, {0} for the points and {1} for
      // the target, although {1} comes first in this sentence. The order of the arguments need not
      // follow the order of the words.
      return "you play for {1} and show {0}";
    case TextId::HandPlain:
      return "you hold {0} playing for {1}";
    case TextId::HandExactly:
      return "you hold {0} playing for {1}, exactly";
    case TextId::HandNoBust:
      return "you hold {0} playing for {1}; no card can bust you";
    case TextId::HandHelps:
      // Slot {4} appears before {2} and {3}. With 4, 20 and 38 in them the end reads "a card of 4
      // or less helps, 20 of the 38 left".
      return "you hold {0} playing for {1}; a card of {4} or less helps, {2} of the {3} left";
    case TextId::HandHelpsCourtOnly:
      // Slots {2} and {3} mean the same as in HandHelps. Only {4} is gone, because the value 0.5
      // is written into the sentence.
      return "you hold {0} playing for {1}; only a card of 0.5 helps, {2} of the {3} left";
    case TextId::FoundWins:
      return "; played out {0} times, {4} wins about {2} chips more than {5} (\u00b1 {3})";
    case TextId::FoundSaves:
      // Numbered like FoundWins, but worded for a choice whose gain is a smaller loss, so {2} is
      // how much less is lost and not the loss itself.
      return "; played out {0} times, {4} loses about {2} chips less than {5} (\u00b1 {3})";
    case TextId::FoundSame:
      // Uses only {0} and {5}. english(HintSaid) fills {4} all the same, and an argument without a
      // slot is simply not shown.
      return "; played out {0} times, nothing did clearly better; {5} came out the same";
    case TextId::FoundBehind:
      // Here and in FoundAhead the words "behind" and "ahead" give the direction, so {2} reads
      // properly only as an amount without a sign.
      return "; played out {0} times, nothing did clearly better; {5} came out {2} chips behind "
             "(\u00b1 {3})";
    case TextId::FoundAhead:
      return "; played out {0} times, nothing did clearly better; {5} came out {2} chips ahead "
             "(\u00b1 {3})";
    case TextId::FoundRivalBetter:
      // Of the Found patterns, this alone uses {1}: the number of last games, out of the {0}
      // played, on which the rival did better.
      return "; played out {0} times, but on the last {1} of them {5} did better, by about {2} "
             "chips (\u00b1 {3})";
    case TextId::HintLine:
      // No space stands between {1} and {2}: the finding brings its own "; ", and an empty finding
      // leaves no trailing blank.
      return "{0}: {1}{2}";
    case TextId::LogHand:
      return "Hand {0}, dealt by {1}.";
    case TextId::LogGets:
      return "{0} gets {1} and shows {2}.";
    case TextId::LogCard:
      // Joins a rank and a suit from the lower-case words below, giving "the ace of clubs", which
      // can stand in the middle of a log sentence.
      return "the {0} of {1}";
    case TextId::RankAce:
      return "ace";
    case TextId::Rank2:
      // The numbered ranks have ids of their own, like the court cards, so a rank can be named by
      // a TextId whichever card it is.
      return "2";
    case TextId::Rank3:
      return "3";
    case TextId::Rank4:
      return "4";
    case TextId::Rank5:
      return "5";
    case TextId::Rank6:
      return "6";
    case TextId::Rank7:
      return "7";
    case TextId::Rank8:
      return "8";
    case TextId::Rank9:
      return "9";
    case TextId::Rank10:
      return "10";
    case TextId::RankJack:
      return "jack";
    case TextId::RankQueen:
      return "queen";
    case TextId::RankKing:
      return "king";
    case TextId::SuitClubs:
      return "clubs";
    case TextId::SuitDiamonds:
      return "diamonds";
    case TextId::SuitHearts:
      return "hearts";
    case TextId::SuitSpades:
      return "spades";
    case TextId::LogNoCard:
      return "no card";
    case TextId::LogBust:
      return "{0} is bust and leaves the hand.";
    case TextId::LogStanding:
      // Opens a line that further fragments finish: an action, a reason, then LogPot or LogEnd.
      // After the colon it may go on "calls 2, " + "nobody else plays for 7" + ". Pot 12.". The
      // blank at the end is needed, since joining adds none.
      return "{0} plays for {1}, shows {2} and stands at {3} against a best rival showing {4}: ";
    case TextId::LogStandingNoRow:
      // Takes the same five arguments in the same order as LogStanding, so one set of values fits
      // either wording.
      return "{0} plays for {1}, shows {2} and stands at {3} (its table has no limit for a best "
             "rival showing {4}): ";
    case TextId::LogOpens:
      // The action fragments end in ", " so that a reason can follow directly.
      return "opens with 1, ";
    case TextId::LogCalls:
      return "calls {0}, ";
    case TextId::LogRaises:
      return "raises to {0}, ";
    case TextId::LogDropsOut:
      return "drops out, ";
    case TextId::LogTakes:
      return "takes a card, ";
    case TextId::LogPassesCard:
      // A fragment for use after LogStanding. LogPasses is the full sentence, with a name and a
      // full stop.
      return "passes, ";
    case TextId::ReasonFirstOpening:
      // The reasons have neither a capital nor a full stop, because they come in mid-sentence, and
      // LogPot or LogEnd supplies the stop.
      return "nobody has bet yet and no card has been taken";
    case TextId::ReasonHoldsTarget:
      return "holds exactly {0}";
    case TextId::ReasonSoleLowSeat:
      // The 7 is written out because this reason concerns the low side only, whereas
      // ReasonNoRivalOnSide serves both sides and takes the target as {0}.
      return "the only seat playing for 7";
    case TextId::ReasonLowAboveLimitBet:
      return "above its stand limit with the bet at 2 or less";
    case TextId::ReasonLowAboveLimitCard:
      return "above its stand limit after at most one pass";
    case TextId::ReasonNoRivalOnSide:
      return "nobody else plays for {0}";
    case TextId::ReasonJustBelowTarget:
      return "just below {0} with a lower stand limit";
    case TextId::ReasonLowShowingBluff:
      // The threshold and the odds are plain words here and in ReasonHighShowingBluff. They do not
      // follow the playing rules by themselves, so a changed rule needs changed wording.
      return "shows 3.5 or less and bluffs, one time in five";
    case TextId::ReasonHighShowingBluff:
      return "shows 23.5 or more and bluffs, one time in five";
    case TextId::ReasonHopesForHelp:
      // Slot {0} is shaped for a whole Help phrase: "hopes for help below 25: a fair chance of
      // help, 3 of 20 cards would help, best rival showing 24".
      return "hopes for help below 25: {0}, best rival showing {1}";
    case TextId::ReasonOtherwise:
      return "no rule calls for more";
    case TextId::ReasonMatchesHigher:
      return "a person bet higher, so it matches that instead of raising to 3";
    case TextId::ReasonLookedAhead:
      return "played the hand out and found it better than its table's answer";
    case TextId::ReasonBelowLimit:
      return "below its stand limit after passing";
    case TextId::ReasonFarFromTarget:
      // With points counted in halves, this band and ReasonNearTarget's meet without a gap. For a
      // target of 27, 22.5 points are 4.5 below and belong here, while 23 points are 4 below and
      // belong to the next.
      return "4.5 or more below {0}";
    case TextId::ReasonNearTarget:
      return "1.5 to 4 below {0}";
    case TextId::ReasonCloseAfterTwo:
      return "close to {0} after two passes";
    case TextId::ReasonCloseWaiting:
      return "close to {0}, waiting for two passes";
    case TextId::HelpPoorNone:
      // Each Help grade has a separate wording for no helping card, which avoids "0 of 20 cards
      // would help" and needs no arguments.
      return "a poor chance of help, no card can help";
    case TextId::HelpPoor:
      return "a poor chance of help, {0} of {1} cards would help";
    case TextId::HelpFairNone:
      return "a fair chance of help, no card can help";
    case TextId::HelpFair:
      return "a fair chance of help, {0} of {1} cards would help";
    case TextId::HelpGoodNone:
      return "a good chance of help, no card can help";
    case TextId::HelpGood:
      return "a good chance of help, {0} of {1} cards would help";
    case TextId::LogPot:
      // The leading full stop closes the sentence that the reason left open. LogEnd does the same
      // where no pot is told.
      return ". Pot {0}.";
    case TextId::LogEnd:
      return ".";
    case TextId::LogBets:
      return "{0} bets {1}. Pot {2}.";
    case TextId::LogRefusedNotABet:
      // The escaped quotes show where the entry begins and ends, so an empty or blank one can
      // still be seen in the log.
      return "{0} enters \"{1}\", refused: it is not a number of chips above 0.";
    case TextId::LogRefusedBelow:
      return "{0} enters \"{1}\", refused: it is below the {2} already bet.";
    case TextId::LogFolds:
      return "{0} folds and leaves the hand.";
    case TextId::LogTakesACard:
      return "{0} takes a card.";
    case TextId::LogPasses:
      return "{0} passes.";
    case TextId::LogShowdown:
      return "Showdown:";
    case TextId::LogShowdownFirst:
      // The first seat brings a blank and the later ones a comma, so the pieces join as "Showdown:
      // A 7, B out". Using a Next pattern first would put a comma right after the colon.
      return " {0} {1}";
    case TextId::LogShowdownFirstOut:
      return " {0} out";
    case TextId::LogShowdownNext:
      return ", {0} {1}";
    case TextId::LogShowdownNextOut:
      return ", {0} out";
    case TextId::LogNobodyLow:
      // The low half has no full stop, because the high half starts with "; " and ends the
      // sentence: "Nobody wins low; high: A nearest 27, 30 chips each."
      return "Nobody wins low";
    case TextId::LogLow:
      return "Low: {0} nearest 7, {1} chips each";
    case TextId::LogNobodyHigh:
      return "; nobody wins high.";
    case TextId::LogHigh:
      return "; high: {0} nearest 27, {1} chips each.";
    case TextId::LogOddChipNobody:
      // The odd-chip notes and LogPotAfter are sentences of their own after that full stop, hence
      // the blank in front.
      return " The odd chip goes to no one.";
    case TextId::LogOddChipHigh:
      return " The high share holds the odd chip.";
    case TextId::LogPotAfter:
      return " Pot {0}.";
    case TextId::NamesAnd:
      // Lists of names can be built by nesting: "A, B" from NamesComma, set as {0} here with C as
      // {1}, gives "A, B and C".
      return "{0} and {1}";
    case TextId::NamesComma:
      return "{0}, {1}";
    case TextId::LogRoundEnded:
      return "End of the dealing round: {0} leads with {1} chips. Every bank goes back to {2}.";
  }
  // Reached only by a value that has no case above. The empty pattern makes english return an
  // empty string.
  return "";
}

// Each name is its enumerator with the first letter in lower case, and does not depend on the
// wording. The ids stand in the same order as in englishPattern, which makes the two lists easy to
// compare; a new id needs a case in both. The view points at a string literal, so it stays valid
// for the whole run.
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
    case TextId::LogHand:
      return "logHand";
    case TextId::LogGets:
      return "logGets";
    case TextId::LogCard:
      return "logCard";
    case TextId::RankAce:
      return "rankAce";
    case TextId::Rank2:
      return "rank2";
    case TextId::Rank3:
      return "rank3";
    case TextId::Rank4:
      return "rank4";
    case TextId::Rank5:
      return "rank5";
    case TextId::Rank6:
      return "rank6";
    case TextId::Rank7:
      return "rank7";
    case TextId::Rank8:
      return "rank8";
    case TextId::Rank9:
      return "rank9";
    case TextId::Rank10:
      return "rank10";
    case TextId::RankJack:
      return "rankJack";
    case TextId::RankQueen:
      return "rankQueen";
    case TextId::RankKing:
      return "rankKing";
    case TextId::SuitClubs:
      return "suitClubs";
    case TextId::SuitDiamonds:
      return "suitDiamonds";
    case TextId::SuitHearts:
      return "suitHearts";
    case TextId::SuitSpades:
      return "suitSpades";
    case TextId::LogNoCard:
      return "logNoCard";
    case TextId::LogBust:
      return "logBust";
    case TextId::LogStanding:
      return "logStanding";
    case TextId::LogStandingNoRow:
      return "logStandingNoRow";
    case TextId::LogOpens:
      return "logOpens";
    case TextId::LogCalls:
      return "logCalls";
    case TextId::LogRaises:
      return "logRaises";
    case TextId::LogDropsOut:
      return "logDropsOut";
    case TextId::LogTakes:
      return "logTakes";
    case TextId::LogPassesCard:
      return "logPassesCard";
    case TextId::ReasonFirstOpening:
      return "reasonFirstOpening";
    case TextId::ReasonHoldsTarget:
      return "reasonHoldsTarget";
    case TextId::ReasonSoleLowSeat:
      return "reasonSoleLowSeat";
    case TextId::ReasonLowAboveLimitBet:
      return "reasonLowAboveLimitBet";
    case TextId::ReasonLowAboveLimitCard:
      return "reasonLowAboveLimitCard";
    case TextId::ReasonNoRivalOnSide:
      return "reasonNoRivalOnSide";
    case TextId::ReasonJustBelowTarget:
      return "reasonJustBelowTarget";
    case TextId::ReasonLowShowingBluff:
      return "reasonLowShowingBluff";
    case TextId::ReasonHighShowingBluff:
      return "reasonHighShowingBluff";
    case TextId::ReasonHopesForHelp:
      return "reasonHopesForHelp";
    case TextId::ReasonOtherwise:
      return "reasonOtherwise";
    case TextId::ReasonMatchesHigher:
      return "reasonMatchesHigher";
    case TextId::ReasonLookedAhead:
      return "reasonLookedAhead";
    case TextId::ReasonBelowLimit:
      return "reasonBelowLimit";
    case TextId::ReasonFarFromTarget:
      return "reasonFarFromTarget";
    case TextId::ReasonNearTarget:
      return "reasonNearTarget";
    case TextId::ReasonCloseAfterTwo:
      return "reasonCloseAfterTwo";
    case TextId::ReasonCloseWaiting:
      return "reasonCloseWaiting";
    case TextId::HelpPoorNone:
      return "helpPoorNone";
    case TextId::HelpPoor:
      return "helpPoor";
    case TextId::HelpFairNone:
      return "helpFairNone";
    case TextId::HelpFair:
      return "helpFair";
    case TextId::HelpGoodNone:
      return "helpGoodNone";
    case TextId::HelpGood:
      return "helpGood";
    case TextId::LogPot:
      return "logPot";
    case TextId::LogEnd:
      return "logEnd";
    case TextId::LogBets:
      return "logBets";
    case TextId::LogRefusedNotABet:
      return "logRefusedNotABet";
    case TextId::LogRefusedBelow:
      return "logRefusedBelow";
    case TextId::LogFolds:
      return "logFolds";
    case TextId::LogTakesACard:
      return "logTakesACard";
    case TextId::LogPasses:
      return "logPasses";
    case TextId::LogShowdown:
      return "logShowdown";
    case TextId::LogShowdownFirst:
      return "logShowdownFirst";
    case TextId::LogShowdownFirstOut:
      return "logShowdownFirstOut";
    case TextId::LogShowdownNext:
      return "logShowdownNext";
    case TextId::LogShowdownNextOut:
      return "logShowdownNextOut";
    case TextId::LogNobodyLow:
      return "logNobodyLow";
    case TextId::LogLow:
      return "logLow";
    case TextId::LogNobodyHigh:
      return "logNobodyHigh";
    case TextId::LogHigh:
      return "logHigh";
    case TextId::LogOddChipNobody:
      return "logOddChipNobody";
    case TextId::LogOddChipHigh:
      return "logOddChipHigh";
    case TextId::LogPotAfter:
      return "logPotAfter";
    case TextId::NamesAnd:
      return "namesAnd";
    case TextId::NamesComma:
      return "namesComma";
    case TextId::LogRoundEnded:
      return "logRoundEnded";
  }
  // An id without a case gives an empty name, not an error.
  return "";
}

// Fills the pattern in one pass from left to right. Whatever out held is dropped first, so a
// caller can use one string again and again, but out must not be one of text's own arguments,
// which would be emptied before it is read.
void english(const Text& text, std::string& out) {
  out.clear();
  const std::string_view pattern = englishPattern(text.id);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // The length is tested before the characters after the brace are read, so a brace near the end
    // cannot lead past it. A slot is exactly one digit below kMaxArgs between braces; anything
    // else that starts with a brace is copied as it stands.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
        pattern[i + 1] >= '0' && pattern[i + 1] < '0' + static_cast<int>(Text::kMaxArgs)) {
      // The argument goes straight to out and is not scanned again, so an entry typed as "{1}"
      // shows as those three characters.
      out += text.args[static_cast<std::size_t>(pattern[i + 1] - '0')];
      // Together with the loop's own step this passes the three characters of the slot.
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

// Fills the inner texts first and the outer one last, so a phrase that has slots of its own can
// serve as an argument.
std::string english(const Words& words) {
  // With nothing nested, the text can be used directly and need not be copied.
  if (words.inner.empty()) return english(words.text);
  // words is const, so the arguments are replaced in a copy.
  Text filled = words.text;
  // An inner text overrides what its argument held before, and if two name the same argument the
  // later one stays. An index of kMaxArgs or more is passed over, since it would write outside
  // args.
  for (const auto& [arg, inner] : words.inner)
    if (arg < Text::kMaxArgs) filled.args[arg] = english(inner);
  return english(filled);
}

// Adds no separator: the blanks and punctuation all come from the patterns, so the order of the
// pieces decides whether the line reads properly. An empty line gives an empty string.
std::string english(const WordsLine& line) {
  std::string out;
  for (const Words& w : line) out += english(w);
  return out;
}

// Builds the line from the inside out: deed and rival go into the finding, then advice, hand and
// finding go into HintLine.
std::string english(const HintSaid& hint) {
  // Without this an empty hint could still show HintLine's own ": ".
  if (hint.empty()) return {};
  Text finding = hint.finding;
  if (!finding.empty()) {
    // Slots {4} and {5} of the finding are set here, over anything they held. The numbers in {0}
    // to {3} have to be in the finding already.
    finding.args[4] = english(hint.deed);
    finding.args[5] = english(hint.rival);
  }
  // An empty finding becomes an empty third argument. Advice "Call 2" and hand "you hold 5 playing
  // for 7" then give "Call 2: you hold 5 playing for 7".
  return english(Text(TextId::HintLine, english(hint.advice), english(hint.hand),
                      finding.empty() ? std::string() : english(finding)));
}

}  // namespace zolba::platform
