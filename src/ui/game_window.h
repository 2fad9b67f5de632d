// The table window: menu, table, panels, balloon, dialogs, message boxes and help, and the
// services the game asks of them.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QPointer>
#include <QTextBrowser>
#include <map>
#include <memory>

#include "game/game.h"
#include "platform/platform.h"

namespace zolba::ui {

class TableView;
class PanelsView;
class BalloonView;
class UiClock;
class TableRecords;

class GameWindow final : public QMainWindow,
                         public platform::Menu,
                         public platform::MessageBoxes,
                         public platform::HumanDialogs,
                         public platform::WindowControl {
 public:
  // The sound is the caller's and must outlive the window.
  explicit GameWindow(platform::Sound* sound);
  ~GameWindow() override;

  // Shows the window maximised over the available screen, takes the table's size from it,
  // installs the services and runs the game's start-up. False when the start-up failed.
  bool start();

  Game& game() { return game_; }
  TableView* table() const { return table_; }
  PanelsView* panels() const { return panels_.get(); }
  BalloonView* balloon() const { return balloon_; }
  QAction* action(int command) const;
  QTextBrowser* helpWindow() const { return help_; }
  TableRecords* records() const { return records_.get(); }

  // Menu
  void enableMenuItem(int command, bool enabled) override;
  void checkMenuItem(int command, bool checked) override;
  void setMenuItemText(int command, const std::string& text) override;
  void drawMenuBar() override;
  // MessageBoxes
  void messageBox(const std::string& text, const std::string& caption,
                  platform::Icon icon) override;
  // HumanDialogs
  platform::BetReply runBetDialog(const platform::BetRequest& request) override;
  bool runCardDialog(const std::string& seatName) override;
  // WindowControl
  void postClose() override;
  void postCommand(int command) override;
  void focusMainWindow() override;
  void showHelp() override;
  void closeHelp() override;
  void runAboutDialog() override;
  platform::NamesReply runNamesDialog(const platform::NamesRequest& request) override;
  void runWinnersDialog(const std::string& text) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenu();
  QAction* addCommand(QWidget* menu, int command, const char* text, bool checkable = false);

  TableView* table_;
  std::unique_ptr<PanelsView> panels_;
  BalloonView* balloon_;
  std::unique_ptr<UiClock> clock_;
  platform::Sound* sound_;
  std::map<int, QAction*> actions_;
  QMenu* helpMenu_ = nullptr;
  QPointer<QTextBrowser> help_;
  Game game_;
  std::unique_ptr<TableRecords> records_;  // watches game_, so it goes first
};

}  // namespace zolba::ui
