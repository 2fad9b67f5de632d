#include "files/strategy.h"

#include "files/strategy_format.h"
#include "system/file_access.h"

namespace zolba {

bool readPointsFile(const char* path, PointsTable& points) {
  const FileBytes file = readDataFile(path);
  if (!file.opened()) return false;
  points = parsePoints(file.bytes);
  return true;
}

void loadStrategyFiles(PhraseBook& phrases, PointsTable& points, platform::MessageBoxes& boxes,
                       const char* pointsFile) {
  const auto reportMissing = [&boxes](const char* text) {
    boxes.messageBox(text, "File Error", platform::Icon::Stop);
  };
  const FileBytes bets = readDataFile("bets.txt");
  if (!bets.opened()) {
    reportMissing("Error Opening BETS.TXT");
    return;
  }
  const PhraseBook betLists = parseBets(bets.bytes);
  for (const PhraseList list :
       {callPhrases, openPhrases, raise2Phrases, raise3Phrases, dropPhrases, bustPhrases}) {
    phrases[list] = betLists[list];
  }
  const FileBytes cards = readDataFile("cards.txt");
  if (!cards.opened()) {
    reportMissing("Error Opening CARDS.TXT");
    return;
  }
  const PhraseBook cardLists = parseCards(cards.bytes);
  for (const PhraseList list : {takePhrases, passPhrases}) phrases[list] = cardLists[list];
  if (!readPointsFile(pointsFile, points)) reportMissing("Error Opening POINTS.TXT");
}

}  // namespace zolba
