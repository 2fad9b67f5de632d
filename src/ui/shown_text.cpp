// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shown_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace zolba::ui {

namespace {

// Each id's text as a translator sees it: %1 .. %4 stand for its arguments, in the order the
// game gives them. Without a translation it reads as the game's own English.
const char* pattern(platform::TextId id) {
  using platform::TextId;
  switch (id) {
    case TextId::AsIs:
      return nullptr;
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
  }
  return nullptr;
}

}  // namespace

QString shownText(const platform::Text& text) {
  const char* p = pattern(text.id);
  if (p == nullptr) return QString::fromStdString(platform::english(text));
  QString shown = QCoreApplication::translate("GameText", p);
  // Each argument once, in one pass: an argument that holds "%2" stays as it is.
  QStringList args;
  for (const std::string& a : text.args) args << QString::fromStdString(a);
  QString out;
  out.reserve(shown.size());
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const QChar c = shown.at(i);
    if (c == QLatin1Char('%') && i + 1 < shown.size() && shown.at(i + 1) >= QLatin1Char('1') &&
        shown.at(i + 1) <= QLatin1Char('4')) {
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

}  // namespace zolba::ui
