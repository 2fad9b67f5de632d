// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shown_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdlib>

namespace zolba::ui {

namespace {

// Each id's text as a translator sees it: %1 .. %6 stand for its arguments, in the order the
// game gives them, and %n (a text with plural forms) for the one that counts. Without a
// translation it reads as the game's own English.
struct Pattern {
  const char* source = nullptr;
  int count = -1;  // the argument shown as %n, or none
  Pattern() = default;
  Pattern(const char* s) : source(s) {}  // NOLINT(google-explicit-constructor)
  Pattern(const char* s, int n) : source(s), count(n) {}
};

Pattern pattern(platform::TextId id) {
  using platform::TextId;
  switch (id) {
    case TextId::AsIs:
      return {};
    case TextId::IsBetting:
      //: The status line: %1 is the seat's name.
      return QT_TRANSLATE_NOOP("GameText", "%1 is betting");
    case TextId::IsAskedForCard:
      //: The status line: %1 is the seat's name.
      return QT_TRANSLATE_NOOP("GameText", "%1 is asked for a card");
    case TextId::DealNewGame:
      return QT_TRANSLATE_NOOP("GameText", "Deal a new game (F2)");
    case TextId::ClickPileBetting:
      return QT_TRANSLATE_NOOP("GameText", "Click the pile: betting cycle");
    case TextId::ClickPileCard:
      return QT_TRANSLATE_NOOP("GameText", "Click the pile: card cycle");
    case TextId::PlayingOnBetting:
      return QT_TRANSLATE_NOOP("GameText", "Playing on: betting cycle");
    case TextId::PlayingOnCard:
      return QT_TRANSLATE_NOOP("GameText", "Playing on: card cycle");
    case TextId::Showdown:
      return QT_TRANSLATE_NOOP("GameText", "Showdown");
    case TextId::StartingCardCycle:
      //: Said over the pile when a card cycle starts.
      return QT_TRANSLATE_NOOP("GameText", "Starting Card Cycle now...");
    case TextId::StartingBettingCycle:
      //: Said over the pile when a betting cycle starts.
      return QT_TRANSLATE_NOOP("GameText", "Starting Betting Cycle now...");
    case TextId::PileHowTo:
      //: The first of two lines on the felt above the pile.
      return QT_TRANSLATE_NOOP("GameText", "Click on pile with left button to");
    case TextId::PileHowToBelow:
      //: The second of two lines on the felt above the pile.
      return QT_TRANSLATE_NOOP("GameText", "start bets or start asking for cards.");
    case TextId::VisiblePoints:
      return QT_TRANSLATE_NOOP("GameText", "Visible Points");
    case TextId::TotalPoints:
      return QT_TRANSLATE_NOOP("GameText", "TOTAL POINTS");
    case TextId::HumansCheckCard:
      //: The box after a deal: the people look at their face-down card.
      return QT_TRANSLATE_NOOP("GameText",
                               "HUMANS!\nCheck your bottom card now.\nBefore starting bet cycle.");
    case TextId::HiThere:
      return QT_TRANSLATE_NOOP("GameText", "Hi There");
    case TextId::Winners:
      //: %1 the low winners' names, %2 the high winners' names, %3 and %4 their shares in chips.
      return QT_TRANSLATE_NOOP("GameText",
                               "The Low Winner(s):   %1\nThe High Winner(s):  %2\nThe Low Share "
                               "is %3,  High is %4");
    case TextId::WinnersCaption:
      return QT_TRANSLATE_NOOP("GameText", "Game Over - Here are the Winners");
    case TextId::RoundCompleted:
      return QT_TRANSLATE_NOOP("GameText",
                               "That completes one round of deals.\nHow did you do??\n\nResetting "
                               "the player's banks to 250 chips.");
    case TextId::RoundCompletedCaption:
      return QT_TRANSLATE_NOOP("GameText", "Dealing Round Completed");
    case TextId::FileError:
      return QT_TRANSLATE_NOOP("GameText", "File Error");
    case TextId::ErrorOpening:
      //: %1 is the file's name.
      return QT_TRANSLATE_NOOP("GameText", "Error Opening %1");
    case TextId::ErrorWriting:
      //: %1 is the file's name.
      return QT_TRANSLATE_NOOP("GameText", "Error Writing %1");
    case TextId::NotABet:
      //: %1 is what the person typed.
      return QT_TRANSLATE_NOOP("GameText", "%1 is not a bet");
    case TextId::BelowYourBet:
      //: %1 is what the person typed, %2 the seat's bet.
      return QT_TRANSLATE_NOOP("GameText", "%1 is below your bet of %2");
    case TextId::LetsStartWithOne:
      //: A computer player's words when it opens the betting.
      return QT_TRANSLATE_NOOP("GameText", "Lets start with one");
    // The Hint's line, put together from its parts by shownHint().
    case TextId::HintOpen:
      //: The Hint's advice, at the start of its line.
      return QT_TRANSLATE_NOOP("GameText", "Open with 1");
    case TextId::HintCall:
      //: The Hint's advice: match the bet of %1 chips.
      return QT_TRANSLATE_NOOP("GameText", "Call %1");
    case TextId::HintStay:
      //: The Hint's advice: the seat has already bet %1 chips, the bet to match, and stays there.
      return QT_TRANSLATE_NOOP("GameText", "Stay at %1");
    case TextId::HintRaise:
      //: The Hint's advice: raise the bet to %1 chips.
      return QT_TRANSLATE_NOOP("GameText", "Raise to %1");
    case TextId::HintFold:
      //: The Hint's advice: leave the hand.
      return QT_TRANSLATE_NOOP("GameText", "Fold");
    case TextId::HintTake:
      //: The Hint's advice: answer Yes to "another card?".
      return QT_TRANSLATE_NOOP("GameText", "Take a card");
    case TextId::HintNoCard:
      //: The Hint's advice: answer No to "another card?".
      return QT_TRANSLATE_NOOP("GameText", "No card");
    case TextId::DeedOpen:
      //: An answer as a deed, the subject of a sentence ("opening with 1 wins about …").
      return QT_TRANSLATE_NOOP("GameText", "opening with 1");
    case TextId::DeedCall:
      //: An answer as a deed, the subject of a sentence: matching the bet of %1 chips.
      return QT_TRANSLATE_NOOP("GameText", "calling %1");
    case TextId::DeedStay:
      //: An answer as a deed, the subject of a sentence: staying at one's own bet of %1.
      return QT_TRANSLATE_NOOP("GameText", "staying at %1");
    case TextId::DeedRaise:
      //: An answer as a deed, the subject of a sentence: raising the bet to %1 chips.
      return QT_TRANSLATE_NOOP("GameText", "raising to %1");
    case TextId::DeedFold:
      //: An answer as a deed, the subject of a sentence: leaving the hand.
      return QT_TRANSLATE_NOOP("GameText", "folding");
    case TextId::DeedTake:
      //: An answer as a deed, the subject of a sentence: taking another card.
      return QT_TRANSLATE_NOOP("GameText", "taking a card");
    case TextId::DeedPass:
      //: An answer as a deed, the subject of a sentence: taking no card.
      return QT_TRANSLATE_NOOP("GameText", "passing");
    case TextId::HandShared:
      //: The Hint at a shared screen, after the advice: %2 the side played for (7 or 27), %1 the
      //: points the seat shows.
      return QT_TRANSLATE_NOOP("GameText", "you play for %2 and show %1");
    case TextId::HandPlain:
      //: The Hint, after the advice: %1 the seat's points, %2 the side played for (7 or 27).
      return QT_TRANSLATE_NOOP("GameText", "you hold %1 playing for %2");
    case TextId::HandExactly:
      //: The Hint, after the advice: %1 the seat's points, exactly the side %2 played for.
      return QT_TRANSLATE_NOOP("GameText", "you hold %1 playing for %2, exactly");
    case TextId::HandNoBust:
      //: The Hint, after the advice: %1 the seat's points, %2 the side played for.
      return QT_TRANSLATE_NOOP("GameText", "you hold %1 playing for %2; no card can bust you");
    case TextId::HandHelps:
      //: The Hint, after the advice: %1 the seat's points, %2 the side played for; a card of %5
      //: points or less helps, and %n of the %4 cards left in the pile are such cards.
      return {QT_TRANSLATE_N_NOOP("GameText",
                                  "you hold %1 playing for %2; a card of %5 or less "
                                  "helps, %n of the %4 left"),
              2};
    case TextId::HandHelpsCourtOnly:
      //: The Hint, after the advice: %1 the seat's points, %2 the side played for; only a court
      //: card (half a point) helps, and %n of the %4 cards left in the pile are such cards.
      return {QT_TRANSLATE_N_NOOP("GameText",
                                  "you hold %1 playing for %2; only a card of 0.5 "
                                  "helps, %n of the %4 left"),
              2};
    case TextId::FoundWins:
      //: The end of the Hint's line: the hand was played out %n times; %5 (the advice, as a deed)
      //: wins about %3 chips more than %6 (the best other answer), %4 the standard error.
      return {QT_TRANSLATE_N_NOOP("GameText",
                                  "; played out %n times, %5 wins about %3 chips more "
                                  "than %6 (± %4)"),
              0};
    case TextId::FoundSaves:
      //: The end of the Hint's line: the hand was played out %n times; %5 (the advice, as a deed,
      //: often folding) loses about %3 chips less than %6 (the best other answer), %4 the
      //: standard error. It never says that folding wins chips.
      return {QT_TRANSLATE_N_NOOP("GameText",
                                  "; played out %n times, %5 loses about %3 chips "
                                  "less than %6 (± %4)"),
              0};
    case TextId::FoundSame:
      //: The end of the Hint's line: the hand was played out %n times; no other answer was
      //: ahead by two standard errors, and %6 (the best other answer) gave the same on every
      //: deal.
      return {QT_TRANSLATE_N_NOOP("GameText",
                                  "; played out %n times, nothing did clearly better; "
                                  "%6 came out the same"),
              0};
    case TextId::FoundBehind:
      //: The end of the Hint's line: the hand was played out %n times; no other answer was
      //: ahead by two standard errors; %6 (the best other answer) came out %3 chips behind the
      //: advice, %4 the standard error.
      return {QT_TRANSLATE_N_NOOP("GameText",
                                  "; played out %n times, nothing did clearly better; "
                                  "%6 came out %3 chips behind (± %4)"),
              0};
    case TextId::FoundAhead:
      //: The end of the Hint's line: the hand was played out %n times; no other answer was
      //: ahead by two standard errors; %6 (the best other answer) came out %3 chips ahead of the
      //: advice, less than two errors (%4 the standard error).
      return {QT_TRANSLATE_N_NOOP("GameText",
                                  "; played out %n times, nothing did clearly better; "
                                  "%6 came out %3 chips ahead (± %4)"),
              0};
    case TextId::FoundRivalBetter:
      //: The end of the Hint's line: the hand was played out %n times, but on the last %2 of
      //: those deals (fresh ones, not those that chose the advice) %6 (another answer, as a
      //: deed) did better by about %3 chips, %4 the standard error.
      return {QT_TRANSLATE_N_NOOP("GameText",
                                  "; played out %n times, but on the last %2 of them "
                                  "%6 did better, by about %3 chips (± %4)"),
              0};
    case TextId::HintLine:
      //: The Hint's whole line: %1 the advice ("Call 1"), %2 the seat's hand ("you hold …"),
      //: %3 what the deals played out found (it starts with its own "; "), or nothing.
      return QT_TRANSLATE_NOOP("GameText", "%1: %2%3");
    case TextId::LogHand:
      //: The table log: %1 the hand's number, %2 the dealer's name.
      return QT_TRANSLATE_NOOP("GameText", "Hand %1, dealt by %2.");
    case TextId::LogGets:
      //: The table log: %1 a seat's name, %2 the card it got ("the queen of hearts"), %3 the points
      //: it now shows.
      return QT_TRANSLATE_NOOP("GameText", "%1 gets %2 and shows %3.");
    case TextId::LogCard:
      //: A card in the table log: %1 its rank, %2 its suit.
      return QT_TRANSLATE_NOOP("GameText", "the %1 of %2");
    case TextId::RankAce:
      //: A card's rank in the table log.
      return QT_TRANSLATE_NOOP("GameText", "ace");
    case TextId::Rank2:
      //: A card's rank in the table log.
      return QT_TRANSLATE_NOOP("GameText", "2");
    case TextId::Rank3:
      //: A card's rank in the table log.
      return QT_TRANSLATE_NOOP("GameText", "3");
    case TextId::Rank4:
      //: A card's rank in the table log.
      return QT_TRANSLATE_NOOP("GameText", "4");
    case TextId::Rank5:
      //: A card's rank in the table log.
      return QT_TRANSLATE_NOOP("GameText", "5");
    case TextId::Rank6:
      //: A card's rank in the table log.
      return QT_TRANSLATE_NOOP("GameText", "6");
    case TextId::Rank7:
      //: A card's rank in the table log.
      return QT_TRANSLATE_NOOP("GameText", "7");
    case TextId::Rank8:
      //: A card's rank in the table log.
      return QT_TRANSLATE_NOOP("GameText", "8");
    case TextId::Rank9:
      //: A card's rank in the table log.
      return QT_TRANSLATE_NOOP("GameText", "9");
    case TextId::Rank10:
      //: A card's rank in the table log.
      return QT_TRANSLATE_NOOP("GameText", "10");
    case TextId::RankJack:
      //: A card's rank in the table log.
      return QT_TRANSLATE_NOOP("GameText", "jack");
    case TextId::RankQueen:
      //: A card's rank in the table log.
      return QT_TRANSLATE_NOOP("GameText", "queen");
    case TextId::RankKing:
      //: A card's rank in the table log.
      return QT_TRANSLATE_NOOP("GameText", "king");
    case TextId::SuitClubs:
      //: A card's suit in the table log.
      return QT_TRANSLATE_NOOP("GameText", "clubs");
    case TextId::SuitDiamonds:
      //: A card's suit in the table log.
      return QT_TRANSLATE_NOOP("GameText", "diamonds");
    case TextId::SuitHearts:
      //: A card's suit in the table log.
      return QT_TRANSLATE_NOOP("GameText", "hearts");
    case TextId::SuitSpades:
      //: A card's suit in the table log.
      return QT_TRANSLATE_NOOP("GameText", "spades");
    case TextId::LogNoCard:
      //: The table log: where a card would be named, none.
      return QT_TRANSLATE_NOOP("GameText", "no card");
    case TextId::LogBust:
      //: The table log: %1 a seat's name.
      return QT_TRANSLATE_NOOP("GameText", "%1 is bust and leaves the hand.");
    case TextId::LogStanding:
      //: The table log, before a computer player's deed: %1 its name, %2 its side (7 or 27), %3 the
      //: points it shows, %4 its stand limit, %5 what its best rival shows.
      return QT_TRANSLATE_NOOP(
          "GameText",
          "%1 plays for %2, shows %3 and stands at %4 against a best rival showing %5: ");
    case TextId::LogStandingNoRow:
      //: The table log, before a computer player's deed: %1 its name, %2 its side, %3 the points it
      //: shows, %4 its stand limit, %5 what its best rival shows.
      return QT_TRANSLATE_NOOP("GameText",
                               "%1 plays for %2, shows %3 and stands at %4 (its table has no limit "
                               "for a best rival showing %5): ");
    case TextId::LogOpens:
      //: The table log: a computer player's deed, then why.
      return QT_TRANSLATE_NOOP("GameText", "opens with 1, ");
    case TextId::LogCalls:
      //: The table log: a computer player's deed (matching the bet of %1), then why.
      return QT_TRANSLATE_NOOP("GameText", "calls %1, ");
    case TextId::LogRaises:
      //: The table log: a computer player's deed, then why.
      return QT_TRANSLATE_NOOP("GameText", "raises to %1, ");
    case TextId::LogDropsOut:
      //: The table log: a computer player's deed, then why.
      return QT_TRANSLATE_NOOP("GameText", "drops out, ");
    case TextId::LogTakes:
      //: The table log: a computer player's deed, then why.
      return QT_TRANSLATE_NOOP("GameText", "takes a card, ");
    case TextId::LogPassesCard:
      //: The table log: a computer player's deed (no card), then why.
      return QT_TRANSLATE_NOOP("GameText", "passes, ");
    case TextId::ReasonFirstOpening:
      //: The table log: why a computer player bet as it did.
      return QT_TRANSLATE_NOOP("GameText", "nobody has bet yet and no card has been taken");
    case TextId::ReasonHoldsTarget:
      //: The table log: why a computer player did what it did; %1 its side (7 or 27).
      return QT_TRANSLATE_NOOP("GameText", "holds exactly %1");
    case TextId::ReasonSoleLowSeat:
      //: The table log: why a computer player did what it did.
      return QT_TRANSLATE_NOOP("GameText", "the only seat playing for 7");
    case TextId::ReasonLowAboveLimitBet:
      //: The table log: why a computer player bet as it did.
      return QT_TRANSLATE_NOOP("GameText", "above its stand limit with the bet at 2 or less");
    case TextId::ReasonLowAboveLimitCard:
      //: The table log: why a computer player took a card or not.
      return QT_TRANSLATE_NOOP("GameText", "above its stand limit after at most one pass");
    case TextId::ReasonNoRivalOnSide:
      //: The table log: why a computer player did what it did; %1 its side.
      return QT_TRANSLATE_NOOP("GameText", "nobody else plays for %1");
    case TextId::ReasonJustBelowTarget:
      //: The table log: why a computer player did what it did; %1 its side.
      return QT_TRANSLATE_NOOP("GameText", "just below %1 with a lower stand limit");
    case TextId::ReasonLowShowingBluff:
      //: The table log: why a computer player bet as it did.
      return QT_TRANSLATE_NOOP("GameText", "shows 3.5 or less and bluffs, one time in five");
    case TextId::ReasonHighShowingBluff:
      //: The table log: why a computer player bet as it did.
      return QT_TRANSLATE_NOOP("GameText", "shows 23.5 or more and bluffs, one time in five");
    case TextId::ReasonHopesForHelp:
      //: The table log: why a computer player bet as it did; %1 its chance of help, %2 what its
      //: best rival shows.
      return QT_TRANSLATE_NOOP("GameText", "hopes for help below 25: %1, best rival showing %2");
    case TextId::ReasonOtherwise:
      //: The table log: why a computer player bet as it did.
      return QT_TRANSLATE_NOOP("GameText", "no rule calls for more");
    case TextId::ReasonMatchesHigher:
      //: The table log: why a computer player bet as it did.
      return QT_TRANSLATE_NOOP("GameText",
                               "a person bet higher, so it matches that instead of raising to 3");
    case TextId::ReasonLookedAhead:
      //: The table log: why an expert did what it did.
      return QT_TRANSLATE_NOOP("GameText",
                               "played the hand out and found it better than its table's answer");
    case TextId::ReasonBelowLimit:
      //: The table log: why a computer player took a card or not.
      return QT_TRANSLATE_NOOP("GameText", "below its stand limit after passing");
    case TextId::ReasonFarFromTarget:
      //: The table log: why a computer player took a card or not; %1 its side.
      return QT_TRANSLATE_NOOP("GameText", "4.5 or more below %1");
    case TextId::ReasonNearTarget:
      //: The table log: why a computer player took a card or not; %1 its side.
      return QT_TRANSLATE_NOOP("GameText", "1.5 to 4 below %1");
    case TextId::ReasonCloseAfterTwo:
      //: The table log: why a computer player took a card; %1 its side.
      return QT_TRANSLATE_NOOP("GameText", "close to %1 after two passes");
    case TextId::ReasonCloseWaiting:
      //: The table log: why a computer player passed; %1 its side.
      return QT_TRANSLATE_NOOP("GameText", "close to %1, waiting for two passes");
    case TextId::HelpPoorNone:
      //: The table log: a computer player's chance of help from the pile.
      return QT_TRANSLATE_NOOP("GameText", "a poor chance of help, no card can help");
    case TextId::HelpPoor:
      //: The table log: a computer player's chance of help from the pile; %n of the %2 cards left
      //: would help.
      return {QT_TRANSLATE_N_NOOP("GameText", "a poor chance of help, %n of %2 cards would help"),
              0};
    case TextId::HelpFairNone:
      //: The table log: a computer player's chance of help from the pile.
      return QT_TRANSLATE_NOOP("GameText", "a fair chance of help, no card can help");
    case TextId::HelpFair:
      //: The table log: a computer player's chance of help from the pile; %n of the %2 cards left
      //: would help.
      return {QT_TRANSLATE_N_NOOP("GameText", "a fair chance of help, %n of %2 cards would help"),
              0};
    case TextId::HelpGoodNone:
      //: The table log: a computer player's chance of help from the pile.
      return QT_TRANSLATE_NOOP("GameText", "a good chance of help, no card can help");
    case TextId::HelpGood:
      //: The table log: a computer player's chance of help from the pile; %n of the %2 cards left
      //: would help.
      return {QT_TRANSLATE_N_NOOP("GameText", "a good chance of help, %n of %2 cards would help"),
              0};
    case TextId::LogPot:
      //: The table log: the end of a computer player's bet; %1 the chips in the pot.
      return QT_TRANSLATE_NOOP("GameText", ". Pot %1.");
    case TextId::LogEnd:
      //: The table log: the end of a line.
      return QT_TRANSLATE_NOOP("GameText", ".");
    case TextId::LogBets:
      //: The table log: %1 a person's seat, %2 its bet, %3 the chips in the pot.
      return QT_TRANSLATE_NOOP("GameText", "%1 bets %2. Pot %3.");
    case TextId::LogRefusedNotABet:
      //: The table log: %1 a person's seat, %2 what was typed.
      return QT_TRANSLATE_NOOP("GameText",
                               "%1 enters \"%2\", refused: it is not a number of chips above 0.");
    case TextId::LogRefusedBelow:
      //: The table log: %1 a person's seat, %2 what was typed, %3 its bet so far.
      return QT_TRANSLATE_NOOP("GameText",
                               "%1 enters \"%2\", refused: it is below the %3 already bet.");
    case TextId::LogFolds:
      //: The table log: %1 a person's seat.
      return QT_TRANSLATE_NOOP("GameText", "%1 folds and leaves the hand.");
    case TextId::LogTakesACard:
      //: The table log: %1 a person's seat.
      return QT_TRANSLATE_NOOP("GameText", "%1 takes a card.");
    case TextId::LogPasses:
      //: The table log: %1 a person's seat (no card).
      return QT_TRANSLATE_NOOP("GameText", "%1 passes.");
    case TextId::LogShowdown:
      //: The table log: the start of the showdown's line, every seat's total after it.
      return QT_TRANSLATE_NOOP("GameText", "Showdown:");
    case TextId::LogShowdownFirst:
      //: The table log, at the showdown: %1 the first seat's name, %2 its total.
      return QT_TRANSLATE_NOOP("GameText", " %1 %2");
    case TextId::LogShowdownFirstOut:
      //: The table log, at the showdown: %1 the first seat's name; it left the hand.
      return QT_TRANSLATE_NOOP("GameText", " %1 out");
    case TextId::LogShowdownNext:
      //: The table log, at the showdown: %1 a seat's name, %2 its total.
      return QT_TRANSLATE_NOOP("GameText", ", %1 %2");
    case TextId::LogShowdownNextOut:
      //: The table log, at the showdown: %1 a seat's name; it left the hand.
      return QT_TRANSLATE_NOOP("GameText", ", %1 out");
    case TextId::LogNobodyLow:
      //: The table log: the start of the winners' line.
      return QT_TRANSLATE_NOOP("GameText", "Nobody wins low");
    case TextId::LogLow:
      //: The table log: the start of the winners' line; %1 the low winners' names, %n chips each.
      return {QT_TRANSLATE_N_NOOP("GameText", "Low: %1 nearest 7, %n chips each"), 1};
    case TextId::LogNobodyHigh:
      //: The table log: the winners' line, after the low winners.
      return QT_TRANSLATE_NOOP("GameText", "; nobody wins high.");
    case TextId::LogHigh:
      //: The table log: the winners' line, after the low winners; %1 the high winners' names, %n
      //: chips each.
      return {QT_TRANSLATE_N_NOOP("GameText", "; high: %1 nearest 27, %n chips each."), 1};
    case TextId::LogOddChipNobody:
      //: The table log: the winners' line, the chip the split left over.
      return QT_TRANSLATE_NOOP("GameText", " The odd chip goes to no one.");
    case TextId::LogOddChipHigh:
      //: The table log: the winners' line, the chip the split left over.
      return QT_TRANSLATE_NOOP("GameText", " The high share holds the odd chip.");
    case TextId::LogPotAfter:
      //: The table log: the end of the winners' line; %1 the chips left in the pot.
      return QT_TRANSLATE_NOOP("GameText", " Pot %1.");
    case TextId::NamesAnd:
      //: A list of names in the table log: the last two.
      return QT_TRANSLATE_NOOP("GameText", "%1 and %2");
    case TextId::NamesComma:
      //: A list of names in the table log: a name, then the rest.
      return QT_TRANSLATE_NOOP("GameText", "%1, %2");
    case TextId::LogRoundEnded:
      //: The table log: %1 the leader's name, %n its chips, %3 the chips every bank starts with.
      return {QT_TRANSLATE_N_NOOP(
                  "GameText",
                  "End of the dealing round: %1 leads with %n chips. Every bank goes back to %3."),
              1};
  }
  return {};
}

}  // namespace

QString shownText(const platform::Text& text) {
  const Pattern p = pattern(text.id);
  if (p.source == nullptr) return QString::fromStdString(platform::english(text));
  const int n = p.count < 0 ? -1 : std::atoi(text.args[static_cast<std::size_t>(p.count)].c_str());
  const QString shown = QCoreApplication::translate("GameText", p.source, nullptr, n);
  // Each argument once, in one pass: an argument that holds "%2" stays as it is.
  QStringList args;
  for (const std::string& a : text.args) args << QString::fromStdString(a);
  QString out;
  out.reserve(shown.size());
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const QChar c = shown.at(i);
    if (c == QLatin1Char('%') && i + 1 < shown.size() && shown.at(i + 1) >= QLatin1Char('1') &&
        shown.at(i + 1) < QLatin1Char('1' + static_cast<int>(platform::Text::kMaxArgs))) {
      out += args.at(shown.at(i + 1).unicode() - '1');
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

QString statusLineText(const platform::TableStatus& st) {
  QStringList parts;
  if (st.hand > 0)
    parts
        << QCoreApplication::translate("Table", "Hand %1 of %2").arg(st.hand).arg(st.handsInRound);
  if (!st.dealer.empty())
    parts << QCoreApplication::translate("Table", "Dealer: %1")
                 .arg(QString::fromStdString(st.dealer));
  parts << QCoreApplication::translate("Table", "Pot: %1").arg(st.pot);
  parts << shownText(st.next);
  return parts.join(QStringLiteral("   \u00b7   "));
}

QString shownWords(const platform::Words& words) {
  if (words.inner.empty()) return shownText(words.text);
  platform::Text filled = words.text;
  for (const auto& [arg, inner] : words.inner)
    if (arg < platform::Text::kMaxArgs) filled.args[arg] = shownWords(inner).toStdString();
  return shownText(filled);
}

QString shownLine(const platform::WordsLine& line) {
  QString out;
  for (const platform::Words& w : line) out += shownWords(w);
  return out;
}

QString shownHint(const platform::HintSaid& hint) {
  if (hint.empty()) return {};
  platform::Text finding = hint.finding;
  if (!finding.empty()) {
    finding.args[4] = shownText(hint.deed).toStdString();
    finding.args[5] = shownText(hint.rival).toStdString();
  }
  return shownText(
      platform::Text(platform::TextId::HintLine, shownText(hint.advice).toStdString(),
                     shownText(hint.hand).toStdString(),
                     finding.empty() ? std::string() : shownText(finding).toStdString()));
}

}  // namespace zolba::ui
