// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's dialog host: the boxes the game shows (MessageBoxes), a person's bet and
// card dialogs (HumanDialogs) and the names, winners and About dialogs of the menu, each opened
// window-modal beside its seat or the pile and answered through the window's step driver, so
// that a step given up closes them unanswered.
#pragma once

#include <QAction>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/platform.h"
#include "ui/shown_text.h"

namespace zolba::ui {

class CardImages;
class StepDriver;
class TableView;
struct Surroundings;

class TableDialogs final : public platform::MessageBoxes, public platform::HumanDialogs {
 public:
  // The dialogs open over window, beside the seats of table; the game is only read.
  TableDialogs(QWidget& window, TableView& table, const Game& game, StepDriver& steps,
               CardImages& pictures)
      : window_(window), table_(table), game_(game), steps_(steps), pictures_(pictures) {}
  TableDialogs(const TableDialogs&) = delete;
  TableDialogs& operator=(const TableDialogs&) = delete;

  // What the window tells its dialogs, set once by the window.
  std::function<bool()> dealsOn;           // the table deals on by itself: its boxes close
  std::function<void()> focusTable;        // the table takes the keys again
  std::function<void(SeatNo)> onBetAsked;  // a person's bet dialog opens for that seat
  std::vector<QAction*> liveActions;       // what answers its keys from a turn dialog too

  // MessageBoxes. A box nobody waits for, raised while a step is under way, is the window's own
  // news (the statistics could not be written): it waits until the step has ended.
  void messageBox(const std::string& text, const std::string& caption, platform::Icon icon,
                  platform::Reply<platform::Done>* closed);
  void messageBox(const platform::Text& text, const platform::Text& caption, platform::Icon icon,
                  platform::Reply<platform::Done>* closed) override {
    messageBox(shownText(text).toStdString(), shownText(caption).toStdString(), icon, closed);
  }
  // HumanDialogs
  void askBet(const platform::BetRequest& request,
              platform::Reply<platform::BetReply>& reply) override;
  void askCard(const platform::CardRequest& request, platform::Reply<bool>& yes) override;
  // The menu's dialogs (for the window's WindowControl).
  void runAboutDialog(platform::Reply<platform::Done>& closed);
  void runNamesDialog(const platform::NamesRequest& request,
                      platform::Reply<platform::NamesReply>& reply);
  void runWinnersDialog(const std::string& text, platform::Reply<platform::Done>& closed);

  // The window is to close: at once, or once the boxes nobody waits for (the one that says
  // why) are closed.
  void closeWindow();
  // Where a dialog of that size goes beside seat s (0: a box, beside the pile), on the screen.
  QPoint besideSeat(QSize size, SeatNo s) const;
  Surroundings surroundings(SeatNo s) const;
  // A box beside the pile, clear of the cards, the panels and the instruction.
  void placeBox(QWidget* box);
  // The turn dialog the step waits for, if any, and the turn dialogs placed again beside their
  // seat (the table was laid out anew).
  QWidget* turnDialog() const;
  void placeTurnDialogs();

 private:
  static bool isTurnDialog(const QWidget* w);
  void giveLiveActions(QWidget* dialog);
  // A person's turn while the table is behind another window: the desktop is asked to show it.
  void askForAttention();
  QWidget& window_;
  TableView& table_;
  const Game& game_;
  StepDriver& steps_;
  CardImages& pictures_;
  SeatNo turnSeat_ = 0;
  int openBoxes_ = 0;  // boxes nobody waits for, still open
  bool closeAfterBoxes_ = false;
};

}  // namespace zolba::ui
