// SPDX-License-Identifier: GPL-3.0-or-later
// The game's texts as the window shows them: in the player's language, with their arguments
// in place. Names and phrases from the data files are shown as they stand.
#pragma once

#include <QString>

#include "platform/platform.h"
#include "platform/texts.h"

namespace zolba::ui {

QString shownText(const platform::Text& text);
// Words and a line of them, the inner words rendered first.
QString shownWords(const platform::Words& words);
QString shownLine(const platform::WordsLine& line);
// The Hint's line, put together from its parts in the same language.
QString shownHint(const platform::HintSaid& hint);

// The status line: the hand, the dealer, the pot and what happens next, as every window of the
// game shows it.
QString statusLineText(const platform::TableStatus& status);

}  // namespace zolba::ui
