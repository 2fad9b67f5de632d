#include "platform/headless.h"

#include <cstdio>

namespace zolba::platform {

namespace {
std::string str(long long v) { return std::to_string(v); }

int panelIndex(PanelId id) {
  switch (id) {
    case PanelId::Points:
      return 0;
    case PanelId::Bets:
      return 1;
    case PanelId::Pot:
      return 2;
    case PanelId::Bank:
      return 3;
  }
  return 0;
}

const char* panelName(PanelId id) {
  static const char* const names[] = {"points", "bets", "pot", "bank"};
  return names[panelIndex(id)];
}

// Field numbers of a panel start at these.
int panelBase(PanelId id) {
  static const int bases[] = {1000, 1006, 1022, 1022};
  return bases[panelIndex(id)];
}

const char* iconName(Icon icon) {
  switch (icon) {
    case Icon::None:
      return "none";
    case Icon::Information:
      return "information";
    case Icon::Stop:
      return "stop";
  }
  return "none";
}

bool validCard(CardId card) { return card >= 1 && card <= 52; }
}  // namespace

Headless::Headless() {
  menuItem(kCmdHelp).text = "Ostrel General Help";
  menuItem(kCmdSounds).text = "Disable Sounds";
}

void Headless::installAll() {
  Services s;
  s.cards = this;
  s.clock = this;
  s.sound = this;
  s.boxes = this;
  s.panels = this;
  s.balloon = this;
  s.drawing = this;
  s.menu = this;
  s.humans = this;
  s.window = this;
  install(s);
}

void Headless::note(std::string line) {
  if (recording) log.push_back(std::move(line));
}

std::vector<std::string> Headless::calls(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& line : log) {
    if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
  }
  return out;
}

Headless::PanelState& Headless::panel(PanelId id) {
  return panels[static_cast<std::size_t>(panelIndex(id))];
}

std::string Headless::field(PanelId id, int fieldNumber) {
  const int index = fieldNumber - panelBase(id);
  if (index < 0 || index >= 40) return {};
  return panel(id).fields[static_cast<std::size_t>(index)];
}

Headless::MenuItem& Headless::menuItem(int command) {
  const int index = command - 40000;
  return menuItems[static_cast<std::size_t>(index >= 0 && index < 20 ? index : 0)];
}

// --- CardLibrary ---
void Headless::attach() {
  if (recording) note("card attach");
}
void Headless::selectBack(int design) {
  selectedBack = design;
  if (recording) note("card selectBack " + str(design));
}
void Headless::paintBack(int design, int x, int y) {
  if (recording) note("card paintBack " + str(design) + " " + str(x) + " " + str(y));
}
void Headless::resetAll() {
  cardStates.fill(CardState{});
  if (recording) note("card resetAll");
}
void Headless::setFaceUp(CardId card, bool faceUp) {
  if (validCard(card)) cardStates[static_cast<std::size_t>(card)].faceUp = faceUp;
  if (recording) note("card setFaceUp " + str(card) + " " + str(faceUp));
}
void Headless::setBlocked(CardId card, bool blocked) {
  if (validCard(card)) cardStates[static_cast<std::size_t>(card)].blocked = blocked;
  if (recording) note("card setBlocked " + str(card) + " " + str(blocked));
}
void Headless::putAt(CardId card, int x, int y) {
  if (!validCard(card)) return;
  auto& c = cardStates[static_cast<std::size_t>(card)];
  c.placed = true;
  c.x = x;
  c.y = y;
  c.z = ++nextZ;
}
void Headless::place(CardId card, int x, int y) {
  putAt(card, x, y);
  if (recording) note("card place " + str(card) + " " + str(x) + " " + str(y));
}
void Headless::move(CardId card, int x, int y) {
  putAt(card, x, y);
  if (recording) note("card move " + str(card) + " " + str(x) + " " + str(y));
}
void Headless::repaint(CardId card, int x, int y) {
  if (recording) note("card repaint " + str(card) + " " + str(x) + " " + str(y));
}
void Headless::erase(CardId card) {
  if (validCard(card)) cardStates[static_cast<std::size_t>(card)].placed = false;
  if (recording) note("card erase " + str(card));
}
CardId Headless::hitTest(int x, int y) {
  // Of the unblocked cards under the point, the one placed last lies on top.
  CardId found = 0;
  long foundZ = -1;
  for (CardId card = 1; card <= 52; ++card) {
    const auto& c = cardStates[static_cast<std::size_t>(card)];
    const bool under = x >= c.x && x < c.x + 71 && y >= c.y && y < c.y + 96;
    if (c.placed && !c.blocked && under && c.z > foundZ) {
      foundZ = c.z;
      found = card;
    }
  }
  return found;
}
int Headless::left(CardId card) {
  return validCard(card) ? cardStates[static_cast<std::size_t>(card)].x : 0;
}
int Headless::top(CardId card) {
  return validCard(card) ? cardStates[static_cast<std::size_t>(card)].y : 0;
}

// --- Clock ---
std::uint32_t Headless::tickCount() {
  ++tickReads;
  return now;
}
void Headless::waitBriefly(std::uint32_t remainingMs) { now += remainingMs; }

// --- Sound ---
bool Headless::playWave(const std::string& file, bool synchronous, bool defaultAllowed) {
  if (recording)
    note("sound " + file + (synchronous ? " sync" : " async") + (defaultAllowed ? " default" : ""));
  return soundDeviceWorks;
}
void Headless::messageBeep() {
  if (recording) note("beep");
}

// --- MessageBoxes ---
void Headless::messageBox(const std::string& text, const std::string& caption, Icon icon) {
  if (fileErrorsToStderr && caption == "File Error") {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  if (recording) note("box [" + caption + "] " + iconName(icon) + " " + text);
}

// --- Panels ---
void Headless::createPanels() {
  panel(PanelId::Points).caption = "Visible Points";
  panel(PanelId::Bets).caption = "Bet Levels in Chips";
  panel(PanelId::Pot).caption = "Total Pot";
  panel(PanelId::Bank).caption = "Player's Bank";
  const std::string zero = "0";
  for (int s = 1; s <= 6; ++s)
    panel(PanelId::Points).fields[static_cast<std::size_t>(s - 1)] = zero;
  panel(PanelId::Pot).fields[0] = zero;
  if (recording) note("panels create");
}
void Headless::setPanelNumber(PanelId id, int fieldNumber, Chips value) {
  setPanelText(id, fieldNumber, std::to_string(value));
}
void Headless::setPanelText(PanelId id, int fieldNumber, const std::string& text) {
  const int index = fieldNumber - panelBase(id);
  if (index >= 0 && index < 40) panel(id).fields[static_cast<std::size_t>(index)] = text;
  if (recording) note(std::string("panel ") + panelName(id) + " " + str(fieldNumber) + " " + text);
}
void Headless::setPanelCaption(PanelId id, const std::string& caption) {
  panel(id).caption = caption;
  if (recording) note(std::string("panel ") + panelName(id) + " caption " + caption);
}
void Headless::repaintPanel(PanelId id) {
  if (recording) note(std::string("panel ") + panelName(id) + " repaint");
}

// --- Balloon ---
void Headless::setBalloonText(const std::string& text) {
  balloonText = text;
  if (recording) note("balloon text " + text);
}
void Headless::moveBalloon(int x, int y, int width, int height) {
  balloonX = x;
  balloonY = y;
  if (recording)
    note("balloon move " + str(x) + " " + str(y) + " " + str(width) + " " + str(height));
}
void Headless::showBalloon() {
  balloonVisible = true;
  if (recording) note("balloon show");
}
void Headless::paintBalloon() {
  if (recording) note("balloon paint");
}
void Headless::hideBalloon() {
  balloonVisible = false;
  if (recording) note("balloon hide");
}

// --- TableDrawing ---
ScreenMetrics Headless::metrics() { return screen; }
void Headless::wipeTable() {
  tableTexts.clear();
  if (recording) note("table wipe");
}
void Headless::drawText(int x, int y, const std::string& text) {
  if (recording) tableTexts.push_back(text);
  if (recording) note("table text " + str(x) + " " + str(y) + " " + text);
}

// --- Menu ---
void Headless::enableMenuItem(int command, bool enabled) {
  menuItem(command).enabled = enabled;
  if (recording) note("menu enable " + str(command) + " " + str(enabled));
}
void Headless::checkMenuItem(int command, bool checked) {
  menuItem(command).checked = checked;
  if (recording) note("menu check " + str(command) + " " + str(checked));
}
void Headless::setMenuItemText(int command, const std::string& text) {
  menuItem(command).text = text;
  if (recording) note("menu text " + str(command) + " " + text);
}
void Headless::drawMenuBar() {
  if (recording) note("menu draw");
}

// --- HumanDialogs ---
BetAnswer Headless::runBetDialog(const std::string& caption, const std::string& initialText) {
  if (recording) note("dialog bet [" + caption + "] " + initialText);
  if (betAnswer) return betAnswer(caption, initialText);
  return BetAnswer{kMakeBet, initialText};
}
int Headless::runCardDialog(const std::string& caption) {
  if (recording) note("dialog card [" + caption + "]");
  return cardAnswer ? cardAnswer(caption) : kNo;
}

// --- WindowControl ---
void Headless::postClose() {
  closeRequested = true;
  if (recording) note("window close");
}
void Headless::postCommand(int command) {
  postedCommands.push_back(command);
  if (recording) note("window post " + str(command));
}
void Headless::focusMainWindow() {
  if (recording) note("window focus");
}
void Headless::showHelp() {
  if (recording) note("help show");
}
void Headless::closeHelp() {
  if (recording) note("help close");
}
void Headless::runAboutDialog() {
  if (recording) note("dialog about");
}
void Headless::runNamesDialog() {
  if (recording) note("dialog names");
  if (namesDialog) namesDialog();
}
void Headless::runWinnersDialog(const std::string& text) {
  if (recording) note("dialog winners " + text);
}

}  // namespace zolba::platform
