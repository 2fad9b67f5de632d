// SPDX-License-Identifier: GPL-3.0-or-later
// The table window: menu, table, panels, balloon, dialogs, message boxes and help, and the
// services the game asks of them.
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

namespace zolba::ui {

class CardImages;
class TableView;
class PanelsView;
class BalloonView;
class UiClock;
class TableRecords;
class LastHandWindow;

class GameWindow final : public QMainWindow,
                         public platform::MessageBoxes,
                         public platform::HumanDialogs,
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
  QAction* action(platform::Command command) const;
  QTextBrowser* helpWindow() const { return help_; }
  QLabel* statusText() const { return status_; }
  // Called once, before the player's first click, key or command reaches the game: what the
  // game will need soon (its sound) is made ready then, not while the window opens.
  std::function<void()> onFirstStep;

  // View -> Zoom In / Zoom Out / Fit: steps the zoom (+1, -1) or sets "Fit" (0), and keeps it
  // in the preferences.
  void stepZoom(int direction);
  // View -> Last Hand: the table of the last showdown.
  LastHandWindow* lastHand() const { return lastHand_; }
  QAction* lastHandAction() const { return lastHandAction_; }
  QAction* zoomAction(int direction) const {
    return zoom_[static_cast<std::size_t>(direction) + 1];
  }

  // A menu command as the player gives it: "Deal a New Game" in the middle of a hand asks first.
  void command(platform::Command command);
  // Brings the window to the front, for a second start of the game.
  void comeForward();
  // A step of the game is under way: it runs, or waits for a pause, a box or a person.
  bool inTurn() const { return game_.waiting(); }
  UiClock& clock() const { return *clock_; }
  // Something the window tells by itself (a box): at once, or when the step under way has ended.
  void whenFree(std::function<void()> what);
  TableRecords* records() const override { return records_.get(); }

  // TableHost. Seat 4 is played from another computer while a table is hosted; a table is hosted
  // between steps only. stopHosting tells the joiner and gives seat 4 back.
  std::string hostTable(int port, const std::string& code, const net::TableSecret& secret) override;
  void stopHosting() override;
  HostedTable* hosted() const override { return hosted_.get(); }
  // The step goes on, and what waited for its end runs.
  void replyCame() override;

  // MessageBoxes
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
  // StatusLine (and TableHost)
  void showStatus(const platform::TableStatus& status) override;
  void showDeciding(SeatNo s) override;
  // WindowControl
  void postClose() override;
  void askForDeal() override;
  void focusMainWindow() override;
  void showHelp() override;
  void closeHelp() override;
  void runAboutDialog(platform::Reply<platform::Done>& closed) override;
  void runNamesDialog(const platform::NamesRequest& request,
                      platform::Reply<platform::NamesReply>& reply) override;
  void runWinnersDialog(const std::string& text, platform::Reply<platform::Done>& closed) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watchCardPictures();
  void buildMenu();
  // Every step of the game starts here and every answer it waited for comes back through
  // answer(): when the step has ended, what waited for it runs (a queued command, the window's
  // own boxes, the next cycle of a hand that plays on by itself).
  void step(Task<> what);
  template <class T>
  void answer(platform::Reply<T>& reply, T value);
  void stepEnded();
  // What a step failed with reached its top: said in a box and in the table log, and the
  // table closes once the box is closed.
  void stepFailed(const std::exception& e);
  // The reply a dialog or box answers, as its callback holds it: empty once the reply has gone
  // unanswered with its step, so that a late answer reaches nothing.
  template <class T>
  using AnswerTo = std::shared_ptr<platform::Reply<T>*>;
  template <class T>
  static AnswerTo<T> answerTo(platform::Reply<T>& reply);
  template <class T>
  void answer(const AnswerTo<T>& to, T value);
  // A dialog or box the step waits for: closed, unanswered, when the step is given up.
  template <class T>
  void asking(QWidget* w, platform::Reply<T>& reply, const AnswerTo<T>& to);
  void schedulePlayOn();
  // The menu commands that change only a setting run even while a step is under way.
  static bool answersAtOnce(platform::Command command);
  void runCommand(platform::Command command);
  void keepPreferences(platform::Command command);
  // The menu's check marks, greyed items and texts as the game's state says.
  void showMenuState();
  // What a press at x, y on the table is in the game's terms: the pile, a seat's hole card that
  // answers a click, or nothing.
  platform::TableSpot spotAt(int x, int y) const;
  void confirmThrowAway(const std::function<void()>& deal);
  void askForAttention();
  // Where a dialog of that size goes beside seat s (0: a box, beside the pile), on the screen.
  QPoint besideSeat(QSize size, SeatNo s) const;
  void placeBox(QWidget* box);
  // The turn dialog the step waits for, if any.
  static bool isTurnDialog(const QWidget* w);
  QWidget* turnDialog() const;
  bool waitsForPerson() const;
  void giveLiveActions(QWidget* dialog);
  SeatNo turnSeat_ = 0;
  // Utilities -> "Deal On": the table deals on by itself while both people's seats are the
  // computer's, until the player's next key or click (held until the player deals).
  bool demoPlays() const;
  void scheduleDealOn();
  QAction* dealOn_ = nullptr;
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
  // The zoom a step of Zoom In (+1) or Out (-1) goes to, 0 when no step is left that way; the
  // two items greyed when so.
  qreal nextZoom(int direction) const;
  void updateZoomActions();
  bool tableIsFree() const;  // no hand in play and nothing on the table
  QAction* addCommand(QWidget* menu, platform::Command command, const char* text,
                      bool checkable = false);

  std::unique_ptr<CardImages> pictures_;  // made first: the table draws with them
  TableView* table_;
  std::unique_ptr<PanelsView> panels_;
  BalloonView* balloon_;
  std::unique_ptr<UiClock> clock_;
  platform::Sound* sound_;
  std::map<platform::Command, QAction*> actions_;
  std::vector<QPointer<QWidget>> asking_;  // the dialogs and boxes the step under way waits for
  QMenu* helpMenu_ = nullptr;
  QPointer<QTextBrowser> help_;
  QLabel* status_ = nullptr;
  QTimer* playOn_ = nullptr;
  std::vector<std::function<void()>> whenFree_;       // the window's boxes held for the step's end
  std::optional<platform::Command> queued_;           // a command held for the step's end
  std::optional<platform::Command> commandUnderWay_;  // the menu command whose step runs
  int openBoxes_ = 0;                                 // boxes nobody waits for, still open
  bool closeAfterBoxes_ = false;
  std::array<QAction*, 3> zoom_{};  // out, fit, in
  LastHandWindow* lastHand_ = nullptr;
  QAction* lastHandAction_ = nullptr;
  Game game_;
  std::unique_ptr<TableRecords> records_;  // watches game_, so it goes first
  std::unique_ptr<Watcher> watcher_;       // one of the records' watchers
  std::unique_ptr<HostedTable> hosted_;    // seat 4 and the game's services: goes before both
};

}  // namespace zolba::ui
