// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless.h"

#include <cstdio>

namespace zolba::platform {

namespace {
std::string str(long long v) { return std::to_string(v); }

const char* panelName(Panel panel) {
  switch (panel) {
    case Panel::Points:
      return "points";
    case Panel::Bets:
      return "bets";
    case Panel::Pot:
      return "pot";
    case Panel::Bank:
      return "bank";
  }
  return "";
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

bool validSeat(SeatNo s) { return s >= 1 && s <= kSeats; }
}  // namespace

Headless::Headless() = default;

Services Headless::services() {
  Services s;
  s.felt = this;
  s.clock = this;
  s.sound = this;
  s.boxes = this;
  s.panels = this;
  s.balloon = this;
  s.humans = this;
  s.window = this;
  s.status = this;
  return s;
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

// --- Felt ---
void Headless::clearCards() {
  CardTable::clearCards();
  if (recording) note("card clear");
}
void Headless::selectBack(int design) {
  CardTable::selectBack(design);
  if (recording) note("card back " + str(design));
}
void Headless::showPile(int design) {
  if (recording) {
    CardTable::showPile(design);
    note("pile " + str(design));
  }
}
void Headless::showBackOnPile(int design) {
  if (recording) {
    CardTable::showBackOnPile(design);
    note("pile preview " + str(design));
  }
}
void Headless::turnUpOnPile(CardId card) {
  CardTable::turnUpOnPile(card);
  if (recording) note("card onPile " + str(card));
}
void Headless::dealCard(CardId card, SeatNo s, int place, bool faceUp) {
  CardTable::dealCard(card, s, place, faceUp);
  if (recording)
    note("card dealt " + str(card) + " " + str(s) + " " + str(place) + (faceUp ? " up" : " down"));
}
void Headless::turnCard(CardId card, SeatNo s, int place, bool faceUp) {
  CardTable::turnCard(card, s, place, faceUp);
  if (recording)
    note("card turned " + str(card) + " " + str(s) + " " + str(place) + (faceUp ? " up" : " down"));
}
void Headless::takeCard(CardId card, SeatNo s, int place) {
  CardTable::takeCard(card, s, place);
  if (recording) note("card taken " + str(card) + " " + str(s) + " " + str(place));
}
void Headless::wipeFelt() {
  CardTable::wipeFelt();
  tableTexts.clear();
  if (recording) note("table wipe");
}
void Headless::showInstruction(bool abovePile, const Text& said) {
  if (recording) {
    const std::string text = english(said);
    tableTexts.push_back(text);
    note(std::string("table text ") + (abovePile ? "above " : "below ") + text);
  }
}
void Headless::showSeatName(SeatNo s, const std::string& name, bool dealer) {
  if (recording) {
    tableTexts.push_back(name);
    note("table name " + str(s) + " " + name + (dealer ? " dealer" : ""));
  }
}

// --- Clock ---
std::uint32_t Headless::nowMs() {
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
void Headless::alert() {
  if (recording) note("beep");
}

// --- MessageBoxes ---
void Headless::messageBox(const Text& said, const Text& titled, Icon icon, Reply<Done>* closed) {
  const std::string text = english(said), caption = english(titled);
  if (fileErrorsToStderr && caption == english(Text(TextId::FileError))) {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  if (recording) note("box [" + caption + "] " + iconName(icon) + " " + text);
  if (closed != nullptr) closed->give({});
}

// --- Panels ---
void Headless::createPanels() {
  panelTexts = PanelTexts{};
  panelTexts.pointsCaption = "Visible Points";
  // Copied from one string: gcc 12 sees overlap where there is none in a short literal
  // assigned in a loop (-Wrestrict at -O3).
  const std::string zero(1, '0');
  for (SeatNo s = 1; s <= kSeats; ++s) panelTexts.points[seatIndex(s)] = zero;
  panelTexts.pot = zero;
  if (recording) note("panels create");
}
void Headless::showPoints(SeatNo s, const std::string& text) {
  if (validSeat(s)) panelTexts.points[seatIndex(s)] = text;
  if (recording) note("panel points " + str(s) + " " + text);
}
void Headless::showBet(SeatNo s, Chips bet) {
  if (validSeat(s)) panelTexts.bets[seatIndex(s)] = str(bet);
  if (recording) note("panel bets " + str(s) + " " + str(bet));
}
void Headless::showBank(SeatNo s, Chips bank) {
  if (validSeat(s)) panelTexts.banks[seatIndex(s)] = str(bank);
  if (recording) note("panel bank " + str(s) + " " + str(bank));
}
void Headless::showPot(Chips pot) {
  panelTexts.pot = str(pot);
  if (recording) note("panel pot " + str(pot));
}
void Headless::setPointsCaption(const Text& caption) {
  english(caption, panelTexts.pointsCaption);
  if (recording) note("panel points caption " + panelTexts.pointsCaption);
}
void Headless::repaintPanel(Panel panel) {
  if (recording) note(std::string("panel ") + panelName(panel) + " repaint");
}

// --- Balloon ---
void Headless::showWords(const Text& text, SeatNo speaker) {
  const TableRect r = balloonPlace(speaker, screen.size());
  english(text, balloonText);
  balloonSpeaker = speaker;
  balloonRect = r;
  balloonVisible = true;
  if (recording) {
    note("balloon text " + balloonText);
    note("balloon move " + str(r.x) + " " + str(r.y) + " " + str(r.width) + " " + str(r.height));
    note("balloon show");
    note("balloon paint");
  }
}
void Headless::hideBalloon() {
  balloonVisible = false;
  if (recording) note("balloon hide");
}

// --- HumanDialogs ---
void Headless::askBet(const BetRequest& request, Reply<BetReply>& reply) {
  if (recording) {
    note("dialog bet [" + request.seatName + "] " + request.preset);
    betRequests.push_back(request);
  }
  if (answerLater) {
    pendingBet = &reply;
    reply.answeredBy([this] { pendingBet = nullptr; });
    return;
  }
  reply.give(betAnswer ? betAnswer(request) : BetReply{false, request.preset});
}
void Headless::askCard(const CardRequest& request, Reply<bool>& yes) {
  if (recording) {
    note("dialog card [" + request.seatName + "]");
    cardRequests.push_back(request);
  }
  if (answerLater) {
    pendingCard = &yes;
    yes.answeredBy([this] { pendingCard = nullptr; });
    return;
  }
  yes.give(cardAnswer ? cardAnswer(request.seatName) : false);
}

// --- WindowControl ---
void Headless::postClose() {
  closeRequested = true;
  if (recording) note("window close");
}
void Headless::askForDeal() {
  ++dealsAsked;
  if (recording) note("window deal");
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
void Headless::runAboutDialog(Reply<Done>& closed) {
  if (recording) note("dialog about");
  closed.give({});
}
void Headless::runNamesDialog(const NamesRequest& request, Reply<NamesReply>& reply) {
  if (recording) note("dialog names");
  reply.give(namesDialog ? namesDialog(request) : NamesReply{});
}
void Headless::runWinnersDialog(const std::string& text, Reply<Done>& closed) {
  if (recording) note("dialog winners " + text);
  closed.give({});
}

}  // namespace zolba::platform
