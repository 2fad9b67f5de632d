// The settings file "zolba.cfg": the six names and the card back design.
#pragma once

namespace zolba {

// Reads "zolba.cfg" into cardBack and the names. A missing file gives the game's message and
// a close request to the table window. Returns false when the file could not be opened.
bool loadSettings();

// Rewrites "zolba.cfg" from soundOn, cardBack and the six names, all or nothing. False when it
// could not be written; the old file is then as it was.
bool saveSettings();

}  // namespace zolba
