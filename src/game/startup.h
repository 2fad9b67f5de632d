// Start-up of the game, the menu commands and the mouse, as the table window hands them over.
#pragma once

#include <array>
#include <string>

namespace zolba {

// Everything the game sets up once the table window exists: seats, generator, the data files,
// the table metrics and pile, the panels, the balloon's text and the card library. Returns false
// when "zolba.cfg" could not be read (the window has then been asked to close).
bool startUp();

// A menu command by its number; false when it is not one of the game's.
bool onMenuCommand(int command);

// A left button press on the table at x, y (table coordinates).
void onLeftButtonDown(int x, int y);

// The names dialog: the design on show steps 1, 2, 3, 4, 5, 1, ... (any other design goes to 1)
// and is previewed on the pile; OK keeps at most 17 bytes of each name, sets the card back and
// rewrites "zolba.cfg" (a "File Error" box says so when that fails).
inline constexpr std::size_t kTypedNameMax = 17;
int configureChangeCards(int designOnShow);
void configureAccept(const std::array<std::string, 6>& names, int designOnShow);

inline const char* const kWindowTitle = "Ostrel (Zolba) Card Game";

}  // namespace zolba
