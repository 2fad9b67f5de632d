// Table talk: the phrase book, the rotation of the phrases and the speech balloon.
#pragma once

#include <array>
#include <string>

namespace zolba {

inline constexpr int kPhraseEntries = 10;
inline constexpr std::size_t kPhraseMax = 29;  // bytes kept of one phrase
inline constexpr std::size_t kTalkMax = 49;    // bytes kept of the talk text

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
};

extern PhraseBook phraseBook;
extern std::string talkText;
extern std::array<int, kPhraseLists> phrasePos;

// How many entries of a list are said before its position comes back to 0.
int phraseReach(PhraseList list);

// The phrase at the list's position goes into talkText and the position moves on.
void nextPhrase(PhraseList list);

// Shows talkText in the balloon at x, y for pauseMs, beeping first when asked, then hides it.
void showTalk(int x, int y, bool beep = false);

// The same steps with a fixed text that does not go through talkText (the cycle announcements).
void showBalloonText(const std::string& text, int x, int y, bool beep);

// Sets every rotation position back to 0.
void resetPhrasePositions();

}  // namespace zolba
