// The strategy and phrase files "bets.txt", "cards.txt" and "points.txt", and what they hold:
// the computer players' phrases and their stand-limit table.
#pragma once

#include <array>
#include <string>

#include "platform/basics.h"

namespace zolba {

inline constexpr int kPhraseEntries = 10;
inline constexpr std::size_t kPhraseMax = 29;  // bytes kept of one phrase

// The eight lists, in the order of their rotation positions.
enum PhraseList : int {
  callPhrases,
  openPhrases,
  raise2Phrases,
  raise3Phrases,
  dropPhrases,
  bustPhrases,
  takePhrases,
  passPhrases,
  kPhraseLists
};

struct PhraseBook {
  // Every entry starts empty. (No "{}" here: clang 14, which builds the fuzz targets, crashes on
  // a nested array of strings with a default member initializer.)
  std::array<std::array<std::string, kPhraseEntries>, kPhraseLists> lists;
  std::array<std::string, kPhraseEntries>& operator[](PhraseList list) {
    return lists[static_cast<std::size_t>(list)];
  }
  const std::array<std::string, kPhraseEntries>& operator[](PhraseList list) const {
    return lists[static_cast<std::size_t>(list)];
  }
};

inline constexpr int kPointsRows = 13;

struct PointsRow {
  Points key = 0.0f;    // the best rival showing for which the row is chosen
  Points limit = 0.0f;  // the stand limit then used
};

struct PointsTable {
  std::array<PointsRow, kPointsRows> low{};   // seats playing for 7
  std::array<PointsRow, kPointsRows> high{};  // seats playing for 27
};

// The first of the three strategy files that could not be opened, if any.
enum class MissingStrategyFile { None, BetsFile, CardsFile, PointsFile };

// Fills the phrases and the points table from the three files in the current folder. A file
// that cannot be opened ends the loading and is the answer; what was loaded before it stays.
// The points table may come from a file of another name (a stronger or a trial table).
MissingStrategyFile loadStrategyFiles(PhraseBook& phrases, PointsTable& points,
                                      const char* pointsFile = "points.txt");

// Reads a points table from the named file, the way the game reads "points.txt" (rows the file
// does not reach are 0.0). False, and the table untouched, when the file cannot be opened.
bool readPointsFile(const char* path, PointsTable& points);

}  // namespace zolba
