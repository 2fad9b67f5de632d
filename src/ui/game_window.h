// The table window: menu, table, panels, balloon, dialogs, message boxes and help, and the
// services the game asks of them.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QPointer>
#include <QTextBrowser>
#include <map>
#include <memory>

#include "platform/platform.h"

namespace zolba::ui {

class TableView;
class PanelsView;
class BalloonView;
class UiClock;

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

  TableView* table() const { return table_; }
  PanelsView* panels() const { return panels_.get(); }
  BalloonView* balloon() const { return balloon_; }
  QAction* action(int command) const;
  QTextBrowser* helpWindow() const { return help_; }

  // Menu
  void enableMenuItem(int command, bool enabled) override;
  void checkMenuItem(int command, bool checked) override;
  void setMenuItemText(int command, const std::string& text) override;
  void drawMenuBar() override;
  // MessageBoxes
  void messageBox(const std::string& text, const std::string& caption,
                  platform::Icon icon) override;
  // HumanDialogs
  platform::BetAnswer runBetDialog(const std::string& caption,
                                   const std::string& initialText) override;
  int runCardDialog(const std::string& caption) override;
  // WindowControl
  void postClose() override;
  void postCommand(int command) override;
  void focusMainWindow() override;
  void showHelp() override;
  void closeHelp() override;
  void runAboutDialog() override;
  void runNamesDialog() override;
  void runWinnersDialog(const std::string& text) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void watchCardPictures();
  void buildMenu();
  QAction* addCommand(QWidget* menu, int command, const char* text, bool checkable = false);

  TableView* table_;
  std::unique_ptr<PanelsView> panels_;
  BalloonView* balloon_;
  std::unique_ptr<UiClock> clock_;
  platform::Sound* sound_;
  std::map<int, QAction*> actions_;
  QPointer<QTextBrowser> help_;
};

}  // namespace zolba::ui
