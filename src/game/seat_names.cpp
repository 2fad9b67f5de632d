// SPDX-License-Identifier: GPL-3.0-or-later
// "Change Player's Names": the six names and the card back.
#include "game/game.h"
#include "text/utf8.h"

namespace zolba {

Task<> Game::runNamesDialog() {
  platform::NamesRequest request;
  for (SeatNo s = 1; s <= kSeats; ++s) request.names[seatIndex(s) - 1] = seat(s).name;
  request.design = table_.cardBack;
  for (const SeatNo s : {1, 4}) request.byComputer[seatIndex(s)] = !playedByPerson(s);
  request.strength = strength();
  request.changeCards = [this](int designOnShow) { return configureChangeCards(designOnShow); };
  request.previewBack = [this](int design) { services_.felt->showBackOnPile(design); };
  Reply<platform::NamesReply> answered;
  services_.window->runNamesDialog(request, answered);
  const platform::NamesReply reply = co_await answered;
  if (!reply.accepted) co_return;
  for (const SeatNo s : {1, 4}) setPlayedByComputer(s, reply.byComputer[seatIndex(s)]);
  setStrength(reply.strength);
  configureAccept(reply.names, reply.design);
}

int Game::configureChangeCards(int designOnShow) {
  const int design = designOnShow >= 1 && designOnShow <= 4 ? designOnShow + 1 : 1;
  services_.felt->showBackOnPile(design);
  return design;
}

void Game::configureAccept(const std::array<std::string, kSeats>& names, int designOnShow) {
  for (SeatNo s = 1; s <= kSeats; ++s) {
    // A name is one line of the settings file: what follows a pasted line end is not kept.
    const std::string& typed = names[seatIndex(s) - 1];
    seatAt(s).name = cutUtf8(typed.substr(0, typed.find_first_of("\r\n")), kTypedNameMax);
  }
  services_.window->focusMainWindow();
  table_.cardBack = designOnShow;
  services_.felt->selectBack(table_.cardBack);
  // The names and the card back stay as chosen for this run; the file keeps what it held.
  if (!writeSettings()) {
    services_.boxes->messageBox(platform::Text(platform::TextId::ErrorWriting, "ZOLBA.CFG"),
                                platform::Text(platform::TextId::FileError), platform::Icon::Stop);
  }
}

}  // namespace zolba
