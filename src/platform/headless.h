// SPDX-License-Identifier: GPL-3.0-or-later
// The platform without a window: a virtual clock, no sound device unless asked, message boxes
// closed at once, people answered by callbacks. It records every call, in order, so that tests
// can check what a player would have seen and heard.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/card_table.h"
#include "platform/platform.h"

namespace zolba::platform {

class Headless final : public CardTable,
                       public Clock,
                       public Sound,
                       public MessageBoxes,
                       public Panels,
                       public Balloon,
                       public HumanDialogs,
                       public WindowControl,
                       public StatusLine {
 public:
  Headless();
  Services services();  // this object as every service of a game

  // --- what tests and the simulator set ---
  bool recording = true;            // keep the call log
  bool soundDeviceWorks = false;    // every wave fails when false
  bool fileErrorsToStderr = false;  // "File Error" boxes printed to standard error
  ScreenMetrics screen{};
  std::uint32_t now = 0;        // the virtual clock, in milliseconds
  std::uint64_t tickReads = 0;  // how often the clock was read
  std::function<BetReply(const BetRequest& request)> betAnswer;
  std::function<bool(const std::string& seatName)> cardAnswer;
  std::vector<BetRequest> betRequests;    // every bet dialog asked, in order
  std::vector<CardRequest> cardRequests;  // every card dialog asked, in order
  std::function<NamesReply(const NamesRequest& request)> namesDialog;
  // The bet and card dialogs answer later, as a window's do: the reply waits here until a test
  // gives it.
  bool answerLater = false;
  Reply<BetReply>* pendingBet = nullptr;
  Reply<bool>* pendingCard = nullptr;

  // --- what was asked ---
  std::vector<std::string> log;
  int dealsAsked = 0;  // new deals asked for after the command under way
  bool closeRequested = false;
  bool balloonVisible = false;
  std::string balloonText;
  SeatNo balloonSpeaker = 0;
  TableRect balloonRect;                // where the balloon shows at the twin's size
  TableStatus status;                   // the status line as last shown
  SeatNo deciding = 0;                  // the seat whose name is lit
  std::vector<std::string> tableTexts;  // texts drawn since the last wipe

  struct PanelTexts {
    std::string pointsCaption;
    std::array<std::string, kSeats + 1> points{}, bets{}, banks{};  // by seat
    std::string pot;
  } panelTexts;

  // Log lines beginning with prefix, in order.
  std::vector<std::string> calls(const std::string& prefix) const;
  void clearLog() { log.clear(); }

  // Felt: laid out at `screen` (card_table.h), and logged in the game's words: "card dealt
  // CARD SEAT PLACE up|down", "card turned ...", "card taken CARD SEAT PLACE", "card onPile CARD",
  // "card clear", "card back DESIGN", "pile DESIGN", "pile preview DESIGN", "table wipe",
  // "table text above|below TEXT", "table name SEAT NAME [dealer]".
  ScreenMetrics shape() const override { return screen; }
  void clearCards() override;
  void selectBack(int design) override;
  void showPile(int design) override;
  void showBackOnPile(int design) override;
  void turnUpOnPile(CardId card) override;
  void dealCard(CardId card, SeatNo s, int place, bool faceUp) override;
  void turnCard(CardId card, SeatNo s, int place, bool faceUp) override;
  void takeCard(CardId card, SeatNo s, int place) override;
  void wipeFelt() override;
  void showInstruction(bool abovePile, const Text& text) override;
  void showSeatName(SeatNo s, const std::string& name, bool dealer) override;
  // Clock
  std::uint32_t nowMs() override;
  void waitBriefly(std::uint32_t remainingMs) override;
  // Sound
  bool playWave(const std::string& file, bool synchronous, bool defaultAllowed) override;
  void alert() override;
  // MessageBoxes
  void messageBox(const Text& text, const Text& caption, Icon icon, Reply<Done>* closed) override;
  // Panels
  void createPanels() override;
  void showPoints(SeatNo s, const std::string& text) override;
  void showBet(SeatNo s, Chips bet) override;
  void showBank(SeatNo s, Chips bank) override;
  void showPot(Chips pot) override;
  void setPointsCaption(const Text& caption) override;
  void repaintPanel(Panel panel) override;
  // Balloon
  void showWords(const Text& text, SeatNo speaker) override;
  void hideBalloon() override;
  // HumanDialogs
  void askBet(const BetRequest& request, Reply<BetReply>& reply) override;
  void askCard(const CardRequest& request, Reply<bool>& yes) override;
  // WindowControl
  void postClose() override;
  void askForDeal() override;
  void focusMainWindow() override;
  void showHelp() override;
  void closeHelp() override;
  void runAboutDialog(Reply<Done>& closed) override;
  void runNamesDialog(const NamesRequest& request, Reply<NamesReply>& reply) override;
  void runWinnersDialog(const std::string& text, Reply<Done>& closed) override;
  // StatusLine: kept, not logged
  void showStatus(const TableStatus& s) override { status = s; }
  void showDeciding(SeatNo s) override { deciding = s; }

 private:
  void note(std::string line);
};

}  // namespace zolba::platform
