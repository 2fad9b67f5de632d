// The settings file "zolba.cfg": the six names and the card back design.
#pragma once

#include <array>
#include <string>

#include "platform/basics.h"

namespace zolba {

inline constexpr std::size_t kNameMax = 18;  // bytes kept of a seat's name

struct Settings {
  bool soundOn = true;  // written, never read: the sounds start on at every run
  int cardBack = 2;
  std::array<std::string, kSeats> names{};  // seats 1..6
};

// Reads "zolba.cfg" into the card back and the names the file sets; the rest stays as given.
// False when the file could not be opened.
bool loadSettings(Settings& settings);

// Rewrites "zolba.cfg", all or nothing. False when it could not be written; the old file is
// then as it was.
bool saveSettings(const Settings& settings);

}  // namespace zolba
