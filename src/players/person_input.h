// A person at the screen: the bet and card dialogs ask, captioned with the seat's name.
#pragma once

#include "platform/platform.h"
#include "players/seat_input.h"

namespace zolba {

class DialogPerson final : public SeatInput {
 public:
  explicit DialogPerson(const platform::Services* services) : services_(services) {}
  bool isPerson() const override { return true; }
  BetAnswer bet(const BetQuestion& question) override;
  CardAnswer card(const CardQuestion& question) override;

 private:
  const platform::Services* services_;
};

}  // namespace zolba
