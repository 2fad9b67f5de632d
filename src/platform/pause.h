// Pauses and the sound events of the game.
#pragma once

#include <cstdint>

namespace zolba {

// Waits ms milliseconds on the tick count without handling any input. Lengths of 40 or less
// only read the tick count ms x 10 times; 0 and below return at once.
void pauseFor(std::int32_t ms);

// The seconds count the generator is seeded from: the tick count / 1000, modulo 65536.
std::uint16_t secondsCount();

// The sound events, each with what replaces it when sounds are off.
bool playShuffleSound();   // async, no default; false when it could not be played
void playFlipSound();      // sync; off: pauseFor(200)
void playBustSound();      // "chord.wav" sync; off: beep
void playDropSound();      // "chord.wav" sync; off: beep
void playFoldSound();      // "chimes.wav" async; off: beep
void playShowdownSound();  // "tada.wav" async; off: nothing
void messageBeep();        // always sounds, whatever soundOn says

}  // namespace zolba
