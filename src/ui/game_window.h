// SPDX-License-Identifier: GPL-3.0-or-later
// The table window: the table, its panels, balloon and status line, and the services the game
// asks of them. What else the window shows has a class of its own that the window owns: the
// step driver (StepDriver), the menu (TableMenu), the dialog host (TableDialogs), the
// preferences (TablePreferences), the zoom (TableZoom) and the help (TableHelp).
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTextBrowser>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/game.h"
#include "net/seal.h"
#include "platform/platform.h"
#include "ui/hosted_table.h"
#include "ui/shown_text.h"
#include "ui/step_driver.h"
#include "ui/table_dialogs.h"
#include "ui/table_help.h"
#include "ui/table_hosting.h"
#include "ui/table_menu.h"
#include "ui/table_zoom.h"

namespace zolba::ui {

class CardImages;
class TableView;
class PanelsView;
class BalloonView;
class UiClock;
class TableRecords;
class LastHandWindow;

class GameWindow final : public QMainWindow,
                         public platform::WindowControl,
                         public platform::StatusLine,
                         public TableHost {
 public:
  // The sound is the caller's and must outlive the window.
  explicit GameWindow(platform::Sound* sound);
  ~GameWindow() override;

  // Shows the window maximised over the available screen, takes the table's size from it,
  // installs the services and runs the game's start-up. False when the start-up failed.
  bool start();

  QWidget* asWidget() override { return this; }
  Game& game() override { return game_; }
  TableView* table() const override { return table_; }
  // The pictures of the cards, in the deck chosen, for every table and dialog of the window.
  CardImages& pictures() const { return *pictures_; }
  PanelsView* panels() const override { return panels_.get(); }
  BalloonView* balloon() const { return balloon_; }
  QAction* action(platform::Command command) const { return menu_->action(command); }
  QTextBrowser* helpWindow() const { return help_.window(); }
  QLabel* statusText() const { return status_; }
  // The window's step driver; its onFirstStep is called once, before the player's first click,
  // key or command reaches the game: what the game will need soon (its sound) is made ready
  // then, not while the window opens.
  StepDriver& steps() { return steps_; }

  // View -> Zoom In / Zoom Out / Fit: steps the zoom (+1, -1) or sets "Fit" (0), and keeps it
  // in the preferences.
  void stepZoom(int direction) { zoom_.step(direction); }
  // View -> Last Hand: the table of the last showdown.
  LastHandWindow* lastHand() const { return lastHand_; }
  QAction* lastHandAction() const { return menu_->lastHand(); }
  QAction* zoomAction(int direction) const { return zoom_.action(direction); }
  // The boxes and dialogs the window shows for the game.
  TableDialogs& dialogs() const { return *dialogs_; }

  // A menu command as the player gives it: "Deal a New Game" in the middle of a hand asks first.
  void command(platform::Command command);
  // Brings the window to the front, for a second start of the game.
  void comeForward();
  // A step of the game is under way: it runs, or waits for a pause, a box or a person.
  bool inTurn() const { return steps_.busy(); }
  UiClock& clock() const { return *clock_; }
  // Something the window tells by itself (a box): at once, or when the step under way has ended.
  void whenFree(std::function<void()> what) { steps_.whenFree(std::move(what)); }
  TableRecords* records() const override { return records_.get(); }

  // TableHost. Seat 4 is played from another computer while a table is hosted; a table is hosted
  // between steps only. stopHosting tells the joiner and gives seat 4 back.
  std::string hostTable(int port, const std::string& code,
                        const net::TableSecret& secret) override {
    return hosting_.host(port, code, secret);
  }
  void stopHosting() override { hosting_.stop(); }
  HostedTable* hosted() const override { return hosting_.table(); }
  // The step goes on, and what waited for its end runs.
  void replyCame() override { steps_.replyCame(); }

  // StatusLine (and TableHost)
  void showStatus(const platform::TableStatus& status) override;
  void showDeciding(SeatNo s) override;
  // WindowControl
  void postClose() override;
  void askForDeal() override;
  void focusMainWindow() override;
  void showHelp() override;
  void closeHelp() override;
  void runAboutDialog(platform::Reply<platform::Done>& closed) override {
    dialogs_->runAboutDialog(closed);
  }
  void runNamesDialog(const platform::NamesRequest& request,
                      platform::Reply<platform::NamesReply>& reply) override {
    dialogs_->runNamesDialog(request, reply);
  }
  void runWinnersDialog(const std::string& text, platform::Reply<platform::Done>& closed) override {
    dialogs_->runWinnersDialog(text, closed);
  }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watchCardPictures();
  void buildMenu();
  void showLastHand();
  // What the window does around each step (the step driver's callbacks).
  void driveSteps();
  // What a step failed with reached its top: said in a box and in the table log, and the
  // table closes once the box is closed.
  void stepFailed(const std::exception& e);
  void schedulePlayOn();
  // The menu commands that change only a setting run even while a step is under way.
  static bool answersAtOnce(platform::Command command);
  void runCommand(platform::Command command);
  // The menu's check marks, greyed items and texts as the game's state says.
  void showMenuState() { menu_->show(game_.menuState()); }
  // What a press at x, y on the table is in the game's terms: the pile, a seat's hole card that
  // answers a click, or nothing.
  platform::TableSpot spotAt(int x, int y) const;
  void confirmThrowAway(const std::function<void()>& deal);
  bool waitsForPerson() const { return dialogs_->turnDialog() != nullptr; }
  // Utilities -> "Deal On": the table deals on by itself while both people's seats are the
  // computer's, until the player's next key or click (held until the player deals).
  bool demoPlays() const;
  void scheduleDealOn();
  QTimer* dealOnTimer_ = nullptr;
  bool demoHeld_ = false;
  class Watcher;
  void sayRefusal(SeatNo s, const std::string& entry, BetRefusal refusal);
  void clearRefusal();
  void placeRefusalNote();
  SeatNo refusalSeat_ = 0;
  QString refusalStatus_;
  QLabel* refusalNote_ = nullptr;
  platform::TableStatus lastStatus_;
  QString showdownNote(SeatNo s) const;
  QFont noteFont() const;
  void showShowdownNotes();
  void hideShowdownNotes();
  void placeShowdownNotes();
  std::array<QLabel*, kSeats + 1> showdownNotes_{};
  std::array<int, kSeats + 1> outCause_{-1, -1, -1, -1, -1, -1, -1};  // a DropCause, -1: in
  bool showingShowdown_ = false;
  // The table laid out again for the window and the zoom, when nothing of a hand is on it.
  void fitTable();
  bool tableIsFree() const;  // no hand in play and nothing on the table

  std::unique_ptr<CardImages> pictures_;  // made first: the table draws with them
  TableView* table_;
  std::unique_ptr<PanelsView> panels_;
  BalloonView* balloon_;
  std::unique_ptr<UiClock> clock_;
  platform::Sound* sound_;
  TableZoom zoom_{*table_, [this] { fitTable(); }};
  TableHelp help_;
  std::unique_ptr<TableMenu> menu_;
  QLabel* status_ = nullptr;
  QTimer* playOn_ = nullptr;
  LastHandWindow* lastHand_ = nullptr;
  Game game_;
  StepDriver steps_{game_};
  std::unique_ptr<TableDialogs> dialogs_;
  std::unique_ptr<TableRecords> records_;  // watches game_, so it goes first
  std::unique_ptr<Watcher> watcher_;       // one of the records' watchers
  TableHosting hosting_{*this, steps_};    // seat 4 and the game's services: goes before both
};

}  // namespace zolba::ui
