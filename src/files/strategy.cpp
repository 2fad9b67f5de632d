#include "files/strategy.h"

#include "files/file_access.h"
#include "files/strategy_format.h"
#include "platform/platform.h"
#include "players/assessment.h"
#include "players/talk.h"

namespace zolba {

namespace {

void reportMissing(const char* text) {
  platform::services().boxes->messageBox(text, "File Error", platform::Icon::Stop);
}

}  // namespace

void loadStrategyFiles() {
  const FileBytes bets = readDataFile("bets.txt");
  if (!bets.opened()) {
    reportMissing("Error Opening BETS.TXT");
    return;
  }
  const PhraseBook betLists = parseBets(bets.bytes);
  for (const PhraseList list :
       {callPhrases, openPhrases, raise2Phrases, raise3Phrases, dropPhrases, bustPhrases}) {
    phraseBook[list] = betLists.lists[static_cast<std::size_t>(list)];
  }
  const FileBytes cards = readDataFile("cards.txt");
  if (!cards.opened()) {
    reportMissing("Error Opening CARDS.TXT");
    return;
  }
  const PhraseBook cardLists = parseCards(cards.bytes);
  for (const PhraseList list : {takePhrases, passPhrases}) {
    phraseBook[list] = cardLists.lists[static_cast<std::size_t>(list)];
  }
  const FileBytes points = readDataFile("points.txt");
  if (!points.opened()) {
    reportMissing("Error Opening POINTS.TXT");
    return;
  }
  pointsTable = parsePoints(points.bytes);
}

}  // namespace zolba
