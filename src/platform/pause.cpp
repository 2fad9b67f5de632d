#include "platform/pause.h"

#include "game/table.h"
#include "platform/platform.h"

namespace zolba {

namespace {
platform::Clock& clock() { return *platform::services().clock; }
platform::Sound& sound() { return *platform::services().sound; }
bool soundsOn() { return table.soundOn == 1; }
}  // namespace

void pauseFor(std::int32_t ms) {
  if (ms > 40) {
    const std::uint32_t length = static_cast<std::uint32_t>(ms);
    const std::uint32_t start = clock().tickCount();
    // Unsigned differences keep the pause whole when the count wraps.
    for (std::uint32_t passed = 0; passed < length; passed = clock().tickCount() - start) {
      clock().waitBriefly(length - passed);
    }
    return;
  }
  const std::int32_t reads = ms * 10;
  for (std::int32_t i = 0; i < reads; ++i) {
    (void)clock().tickCount();
  }
}

std::uint16_t secondsCount() { return static_cast<std::uint16_t>(clock().tickCount() / 1000u); }

bool playShuffleSound() { return sound().playWave("shuffle.wav", false, false); }

void playFlipSound() {
  if (soundsOn()) {
    sound().playWave("flip.wav", true, true);
  } else {
    pauseFor(200);
  }
}

namespace {
void playChordOrBeep() {
  if (soundsOn()) {
    sound().playWave("chord.wav", true, true);
  } else {
    sound().messageBeep();
  }
}
}  // namespace

void playBustSound() { playChordOrBeep(); }
void playDropSound() { playChordOrBeep(); }

void playFoldSound() {
  if (soundsOn()) {
    sound().playWave("chimes.wav", false, true);
  } else {
    sound().messageBeep();
  }
}

void playShowdownSound() {
  if (soundsOn()) {
    sound().playWave("tada.wav", false, true);
  }
}

void messageBeep() { sound().messageBeep(); }

}  // namespace zolba
