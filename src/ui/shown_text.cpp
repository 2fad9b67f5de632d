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
