// A new zoom or window size in the middle of a hand: the table is laid out again at once, the
// pile and the seats at their new places, and the cards glide there with their seats.
#pragma once

#include <QSize>

#include "game/game.h"

namespace zolba::ui {

class TableView;

void relayTable(TableView& view, Game& game, QSize size);

}  // namespace zolba::ui
