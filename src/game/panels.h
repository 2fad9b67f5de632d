// The field numbers of the four panels and the writes the game makes to them.
#pragma once

#include <string>

#include "game/table.h"
#include "platform/platform.h"

namespace zolba {

inline constexpr int kPotField = 1022;
constexpr int pointsField(SeatNo s) { return 999 + s; }
constexpr int betField(SeatNo s) { return 1005 + s; }
constexpr int bankField(SeatNo s) { return 1022 + s; }

void writePoints(SeatNo s, const std::string& text);
void writeBet(SeatNo s);
void writeBank(SeatNo s);
void writePot();
void repaint(platform::PanelId panel);
void setPointsCaption(const std::string& caption);

}  // namespace zolba
