// The contents of "bets.txt", "cards.txt" and "points.txt" read from their bytes, without
// touching the game.
#pragma once

#include <string_view>

#include "files/strategy.h"

namespace zolba {

// The six betting lists (call, open, raise to 2 and 3, drop, bust) as "bets.txt" fills them;
// the other lists stay empty. Every entry is valid UTF-8 of at most kPhraseMax bytes,
// never cut inside a character, without a line end; a Windows-1252 file's phrases are converted.
PhraseBook parseBets(std::string_view bytes);

// The take and pass lists as "cards.txt" fills them; the other lists stay empty.
PhraseBook parseCards(std::string_view bytes);

// The 13 low and 13 high rows of "points.txt"; rows the file does not reach stay 0.0.
PointsTable parsePoints(std::string_view bytes);
// How many of those 26 rows hold a key as a table writes it (a number alone in its columns): 26
// for a whole table, none for a file of another kind, which still reads as rows of 0.0.
int pointsRowsWithKey(std::string_view bytes);

}  // namespace zolba
