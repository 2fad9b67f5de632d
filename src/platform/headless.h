// The platform without a window: a virtual clock, no sound device unless asked, message boxes
// closed at once, humans answered by callbacks. It records every call, in order, so that tests
// can check what a player would have seen and heard.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace zolba::platform {

class Headless final : public CardLibrary,
                       public Clock,
                       public Sound,
                       public MessageBoxes,
                       public Panels,
                       public Balloon,
                       public TableDrawing,
                       public Menu,
                       public HumanDialogs,
                       public WindowControl {
 public:
  Headless();
  void installAll();  // makes this object every service of the game

  // --- what tests and the simulator set ---
  bool recording = true;            // keep the call log
  bool soundDeviceWorks = false;    // every wave fails when false
  bool fileErrorsToStderr = false;  // "File Error" boxes printed to standard error
  ScreenMetrics screen{};
  std::uint32_t now = 0;        // the virtual tick count
  std::uint64_t tickReads = 0;  // how often the tick count was read
  std::function<BetAnswer(const std::string& caption, const std::string& initial)> betAnswer;
  std::function<int(const std::string& caption)> cardAnswer;
  std::function<void()> namesDialog;  // run when the game opens the names dialog

  // --- what was asked ---
  std::vector<std::string> log;
  std::vector<int> postedCommands;
  bool closeRequested = false;
  bool balloonVisible = false;
  std::string balloonText;
  int balloonX = 0, balloonY = 0;

  struct CardState {
    bool faceUp = true;
    bool blocked = false;
    bool placed = false;
    int x = 0, y = 0;
    long z = 0;  // later placings lie on top
  };
  std::array<CardState, 53> cardStates{};
  long nextZ = 0;
  int selectedBack = -1;
  std::vector<std::string> tableTexts;  // texts drawn since the last wipe

  struct PanelState {
    std::string caption;
    std::array<std::string, 40> fields{};  // field number - panel base
  };
  PanelState& panel(PanelId id);
  std::string field(PanelId id, int fieldNumber);
  std::array<PanelState, 4> panels{};

  struct MenuItem {
    bool enabled = true;
    bool checked = false;
    std::string text;
  };
  MenuItem& menuItem(int command);
  std::array<MenuItem, 20> menuItems{};

  // Log lines beginning with prefix, in order.
  std::vector<std::string> calls(const std::string& prefix) const;
  void clearLog() { log.clear(); }

  // CardLibrary
  void attach() override;
  void selectBack(int design) override;
  void paintBack(int design, int x, int y) override;
  void resetAll() override;
  void setFaceUp(CardId card, bool faceUp) override;
  void setBlocked(CardId card, bool blocked) override;
  void place(CardId card, int x, int y) override;
  void move(CardId card, int x, int y) override;
  void repaint(CardId card, int x, int y) override;
  void erase(CardId card) override;
  CardId hitTest(int x, int y) override;
  int left(CardId card) override;
  int top(CardId card) override;
  // Clock
  std::uint32_t tickCount() override;
  void waitBriefly(std::uint32_t remainingMs) override;
  // Sound
  bool playWave(const std::string& file, bool synchronous, bool defaultAllowed) override;
  void messageBeep() override;
  // MessageBoxes
  void messageBox(const std::string& text, const std::string& caption, Icon icon) override;
  // Panels
  void createPanels() override;
  void setPanelNumber(PanelId panel, int field, Chips value) override;
  void setPanelText(PanelId panel, int field, const std::string& text) override;
  void setPanelCaption(PanelId panel, const std::string& caption) override;
  void repaintPanel(PanelId panel) override;
  // Balloon
  void setBalloonText(const std::string& text) override;
  void moveBalloon(int x, int y, int width, int height) override;
  void showBalloon() override;
  void paintBalloon() override;
  void hideBalloon() override;
  // TableDrawing
  ScreenMetrics metrics() override;
  void wipeTable() override;
  void drawText(int x, int y, const std::string& text) override;
  // Menu
  void enableMenuItem(int command, bool enabled) override;
  void checkMenuItem(int command, bool checked) override;
  void setMenuItemText(int command, const std::string& text) override;
  void drawMenuBar() override;
  // HumanDialogs
  BetAnswer runBetDialog(const std::string& caption, const std::string& initialText) override;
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

 private:
  void note(std::string line);
  void putAt(CardId card, int x, int y);  // placed on top of the others
};

}  // namespace zolba::platform
