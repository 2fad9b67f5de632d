#include "game/panels.h"

namespace zolba {

namespace {
platform::Panels& panels() { return *platform::services().panels; }
}  // namespace

void writePoints(SeatNo s, const std::string& text) {
  panels().setPanelText(platform::PanelId::Points, pointsField(s), text);
}
void writeBet(SeatNo s) {
  panels().setPanelNumber(platform::PanelId::Bets, betField(s), seat(s).bet);
}
void writeBank(SeatNo s) {
  panels().setPanelNumber(platform::PanelId::Bank, bankField(s), seat(s).bank);
}
void writePot() { panels().setPanelNumber(platform::PanelId::Pot, kPotField, table.pot); }
void repaint(platform::PanelId panel) { panels().repaintPanel(panel); }
void setPointsCaption(const std::string& caption) {
  panels().setPanelCaption(platform::PanelId::Points, caption);
}

}  // namespace zolba
