// Everything outside the rules goes through these small interfaces: the card images, the clock,
// the sounds and the window services. The desktop front end implements them for real; the
// headless implementation (headless.h) records what was asked of it.
#pragma once

#include <cstdint>
#include <string>

namespace zolba::platform {

using CardId = int;
using Chips = std::int64_t;

// The cards on the table: per card its face, its clickable flag and its place.
class CardLibrary {
 public:
  virtual ~CardLibrary() = default;
  virtual void attach() = 0;                               // the library may draw on the table
  virtual void selectBack(int design) = 0;                 // back of face-down cards from now on
  virtual void paintBack(int design, int x, int y) = 0;    // a back painted, top left at x, y
  virtual void resetAll() = 0;                             // all 52: face up, not placed
  virtual void setFaceUp(CardId card, bool faceUp) = 0;    // for the card's next painting
  virtual void setBlocked(CardId card, bool blocked) = 0;  // blocked cards are never hit
  virtual void place(CardId card, int x, int y) = 0;       // painted; x, y becomes its place
  virtual void move(CardId card, int x, int y) = 0;        // leaves its place, painted at x, y
  virtual void repaint(CardId card, int x, int y) = 0;     // painted at x, y in its face state
  virtual void erase(CardId card) = 0;                     // off the table, no longer hit
  virtual CardId hitTest(int x, int y) = 0;                // placed unblocked card there, else 0
  virtual int left(CardId card) = 0;                       // x of its place
  virtual int top(CardId card) = 0;                        // y of its place
  virtual int rank(CardId card) { return ((card - 1) % 13) + 1; }  // ace 1 .. king 13
};

// The millisecond tick count since start-up, 32 bits, wrapping.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint32_t tickCount() = 0;
  // Called between readings of a long pause with what is left of it: a real clock sleeps a
  // little (never past the end), a virtual one moves on by the whole remainder.
  virtual void waitBriefly(std::uint32_t remainingMs) = 0;
};

class Sound {
 public:
  virtual ~Sound() = default;
  // Plays a wave file given by its bare name. Synchronous calls return when the sound has ended.
  // With defaultAllowed a missing file plays the alert sound instead. False when nothing played.
  virtual bool playWave(const std::string& file, bool synchronous, bool defaultAllowed) = 0;
  virtual void messageBeep() = 0;  // the standard alert sound
};

enum class Icon { None, Information, Stop };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // A modal box owned by the table with a single OK button; returns when it is closed.
  virtual void messageBox(const std::string& text, const std::string& caption, Icon icon) = 0;
};

// The four corner panels, by dialog number, and their fields, by control number.
enum class PanelId { Points = 101, Bets = 102, Pot = 103, Bank = 108 };

class Panels {
 public:
  virtual ~Panels() = default;
  virtual void createPanels() = 0;  // the four panels, visible, with their template texts
  virtual void setPanelNumber(PanelId panel, int field, Chips value) = 0;  // decimal, minus sign
  virtual void setPanelText(PanelId panel, int field, const std::string& text) = 0;
  virtual void setPanelCaption(PanelId panel, const std::string& caption) = 0;
  virtual void repaintPanel(PanelId panel) = 0;  // painted at once
};

// The speech balloon. Its places are given the way the game has always given them: as screen
// positions of a window whose caption and menu take the top kBalloonFrameTop pixels, so the
// table point under the balloon's corner is (x, y - kBalloonFrameTop).
inline constexpr int kBalloonFrameTop = 39;

class Balloon {
 public:
  virtual ~Balloon() = default;
  virtual void setBalloonText(const std::string& text) = 0;
  virtual void moveBalloon(int x, int y, int width, int height) = 0;  // without repainting
  virtual void showBalloon() = 0;                                     // without taking the focus
  virtual void paintBalloon() = 0;                                    // at once
  virtual void hideBalloon() = 0;
};

struct ScreenMetrics {
  int width = 640;  // of the table area, pixels
  int height = 480;
  int textHeight = 16;  // character cell height of the table's font
};

// What the game draws on the table itself (the cards go through the CardLibrary).
class TableDrawing {
 public:
  virtual ~TableDrawing() = default;
  virtual ScreenMetrics metrics() = 0;
  virtual void wipeTable() = 0;  // the whole table filled with the green, all cards gone
  // White text on green cells, top left at x, y.
  virtual void drawText(int x, int y, const std::string& text) = 0;
};

// Menu command numbers.
enum Command : int {
  kCmdExit = 40001,
  kCmdAbout = 40002,
  kCmdDeal = 40004,
  kCmdFast = 40007,
  kCmdMedium = 40008,
  kCmdSlow = 40009,
  kCmdConfigure = 40011,
  kCmdHelp = 40014,
  kCmdDealFaceUp = 40015,
  kCmdClearTable = 40016,
  kCmdShowWinners = 40017,
  kCmdSounds = 40018,
};

class Menu {
 public:
  virtual ~Menu() = default;
  virtual void enableMenuItem(int command, bool enabled) = 0;  // disabled items are greyed
  virtual void checkMenuItem(int command, bool checked) = 0;
  virtual void setMenuItemText(int command, const std::string& text) = 0;
  virtual void drawMenuBar() = 0;
};

// Dialog commands of the two human dialogs.
enum DialogCommand : int {
  kMakeBet = 1,
  kFoldQuit = 1029,
  kYes = 1018,
  kNo = 1019,
};

struct BetAnswer {
  int command = kMakeBet;  // kMakeBet or kFoldQuit
  std::string text;        // what the edit field holds when the button is pressed
};

class HumanDialogs {
 public:
  virtual ~HumanDialogs() = default;
  // Bet dialog 109, captioned with the seat's name, the field preset to initialText.
  virtual BetAnswer runBetDialog(const std::string& caption, const std::string& initialText) = 0;
  // Card dialog 104: returns kYes or kNo.
  virtual int runCardDialog(const std::string& caption) = 0;
};

// The rest of what the game asks of its window.
class WindowControl {
 public:
  virtual ~WindowControl() = default;
  virtual void postClose() = 0;               // close the table once the current message is done
  virtual void postCommand(int command) = 0;  // a menu command handled after the current one
  virtual void focusMainWindow() = 0;
  virtual void showHelp() = 0;  // the help at its contents
  virtual void closeHelp() = 0;
  virtual void runAboutDialog() = 0;
  virtual void runNamesDialog() = 0;  // drives configureChangeCards / configureAccept
  virtual void runWinnersDialog(const std::string& text) = 0;  // "Past Champions"
};

// The implementations in use. Every pointer must be set before start-up.
struct Services {
  CardLibrary* cards = nullptr;
  Clock* clock = nullptr;
  Sound* sound = nullptr;
  MessageBoxes* boxes = nullptr;
  Panels* panels = nullptr;
  Balloon* balloon = nullptr;
  TableDrawing* drawing = nullptr;
  Menu* menu = nullptr;
  HumanDialogs* humans = nullptr;
  WindowControl* window = nullptr;
};

void install(const Services& services);
const Services& services();

}  // namespace zolba::platform
