#include "players/talk.h"

#include "files/textio.h"
#include "game/table.h"
#include "platform/pause.h"
#include "platform/platform.h"

namespace zolba {

PhraseBook phraseBook;
std::string talkText;
std::array<int, kPhraseLists> phrasePos{};

namespace {
constexpr int kBalloonWidth = 70;
constexpr int kBalloonHeight = 93;
}  // namespace

int phraseReach(PhraseList list) {
  switch (list) {
    case dropPhrases:
      return 4;
    case bustPhrases:
      return 5;
    case takePhrases:
    case passPhrases:
      return 10;
    default:
      return 9;
  }
}

void nextPhrase(PhraseList list) {
  int& pos = phrasePos[static_cast<std::size_t>(list)];
  talkText = cutUtf8(phraseBook[list][static_cast<std::size_t>(pos)], kTalkMax);
  ++pos;
  if (pos >= phraseReach(list)) pos = 0;
}

void showBalloonText(const std::string& text, int x, int y, bool beep) {
  platform::Balloon& balloon = *platform::services().balloon;
  balloon.setBalloonText(text);
  balloon.moveBalloon(x, y, kBalloonWidth, kBalloonHeight);
  balloon.showBalloon();
  balloon.paintBalloon();
  if (beep) messageBeep();
  pauseFor(table.pauseMs);
  balloon.hideBalloon();
}

void showTalk(int x, int y, bool beep) { showBalloonText(talkText, x, y, beep); }

void resetPhrasePositions() { phrasePos.fill(0); }

}  // namespace zolba
