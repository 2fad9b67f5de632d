#include "game/humans.h"

#include "files/textio.h"
#include "game/deal.h"
#include "game/events.h"
#include "game/panels.h"
#include "platform/cardlib.h"
#include "platform/pause.h"
#include "platform/platform.h"

namespace zolba {

namespace {
constexpr std::size_t kBetEntryMax = 3;  // characters of the bet field that are read

platform::HumanDialogs& dialogs() { return *platform::services().humans; }
void focusTable() { platform::services().window->focusMainWindow(); }
}  // namespace

int betEntryValue(const std::string& entry) {
  const std::string read = cutUtf8(entry, kBetEntryMax);
  std::size_t i = 0;
  while (i < read.size() && (read[i] == ' ' || read[i] == '\t')) ++i;
  bool negative = false;
  if (i < read.size() && (read[i] == '+' || read[i] == '-')) {
    negative = read[i] == '-';
    ++i;
  }
  Chips value = 0;
  while (i < read.size() && read[i] >= '0' && read[i] <= '9') {
    value = value * 10 + (read[i] - '0');
    ++i;
  }
  return static_cast<int>(negative ? -value : value);
}

void humanBetTurn() {
  const SeatNo s = table.currentSeat;
  SeatState& st = current();
  const platform::BetAnswer answer =
      dialogs().runBetDialog(st.name, std::to_string(table.currentBet));
  if (answer.command == platform::kFoldQuit) {
    st.bet = 0;
    events().humanFold(s);
    playFoldSound();
    dropOut(DropCause::Fold);
    focusTable();
    return;
  }
  const Chips n = betEntryValue(answer.text);
  const Chips old = st.bet;
  const bool accepted = n > 0 && n >= old;
  if (accepted) {
    st.bet = n;
    st.bank -= n - old;
    table.pot += n - old;
    if (n > table.currentBet) table.currentBet = n;
    writePot();
  }
  events().humanBet(s, answer.text, accepted ? 1 : 0);
  writeBet(s);
  writeBank(s);
  repaint(platform::PanelId::Bets);
  repaint(platform::PanelId::Bank);
  repaint(platform::PanelId::Pot);
  focusTable();
}

void humanCardTurn() {
  SeatState& st = current();
  if (st.passCount >= 3) return;
  const bool yes = dialogs().runCardDialog(st.name) == platform::kYes;
  if (yes) {
    st.passCount = 0;
  } else {
    st.passCount += 1;
  }
  events().humanCard(table.currentSeat, yes ? 1 : 0);
  if (yes) dealFaceUpCard();
}

void peekHoleCard(int x, int y) {
  const CardId card = CardLibHitTest(x, y);
  if (card <= 0) return;
  const int left = CardLibLeft(card);
  const int top = CardLibTop(card);
  CardLibSetFaceUp(card, 1);
  CardLibErase(card);
  CardLibPlace(card, left, top);
  pauseFor(1000);
  CardLibErase(card);
  CardLibSetFaceUp(card, 0);
  CardLibPlace(card, left, top);
}

}  // namespace zolba
