// The game's calls into the card library, by the names the game has always used for them.
#pragma once

#include "platform/platform.h"

namespace zolba {

// Asks services() anew on each call, so nothing here keeps a pointer that could go stale. The
// cards pointer is dereferenced unchecked, so it must be set before any of the wrappers below is
// called.
inline platform::CardLibrary& cardLibrary() { return *platform::services().cards; }

inline void CardLibAttach() { cardLibrary().attach(); }
inline void CardLibSelectBack(int design) { cardLibrary().selectBack(design); }
inline void CardLibPaintBack(int design, int x, int y) { cardLibrary().paintBack(design, x, y); }
inline void CardLibResetAll() { cardLibrary().resetAll(); }
// The flag is an int on the game's side: 0 means face down and anything else, 2 or -1 as much as
// 1, means face up.
inline void CardLibSetFaceUp(int card, int flag) { cardLibrary().setFaceUp(card, flag != 0); }
inline void CardLibSetBlocked(int card, int flag) { cardLibrary().setBlocked(card, flag != 0); }
inline void CardLibPlace(int card, int x, int y) { cardLibrary().place(card, x, y); }
inline void CardLibMove(int card, int x, int y) { cardLibrary().move(card, x, y); }
inline void CardLibRepaint(int card, int x, int y) { cardLibrary().repaint(card, x, y); }
inline void CardLibErase(int card) { cardLibrary().erase(card); }
inline int CardLibHitTest(int x, int y) { return cardLibrary().hitTest(x, y); }
inline int CardLibLeft(int card) { return cardLibrary().left(card); }
inline int CardLibTop(int card) { return cardLibrary().top(card); }
inline int CardLibRank(int card) { return cardLibrary().rank(card); }

}  // namespace zolba
