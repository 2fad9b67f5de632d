// Pauses and the sound events of the game, each with what replaces it when sounds are off.
#include "game/game.h"
#include "platform/pause.h"

namespace zolba {

namespace {
constexpr std::int32_t kSilentFlipMs = 200;
}

void Game::pauseFor(std::int32_t ms) { platform::pauseFor(*os.clock, ms); }
std::uint16_t Game::secondsCount() { return platform::secondsCount(*os.clock); }

bool Game::playShuffleSound() { return os.sound->playWave("shuffle.wav", false, false); }

void Game::playFlipSound() {
  if (table.soundOn) {
    os.sound->playWave("flip.wav", true, true);
  } else {
    pauseFor(kSilentFlipMs);
  }
}

void Game::playBustSound() {
  if (table.soundOn) {
    os.sound->playWave("chord.wav", true, true);
  } else {
    os.sound->messageBeep();
  }
}

void Game::playDropSound() { playBustSound(); }

void Game::playFoldSound() {
  if (table.soundOn) {
    os.sound->playWave("chimes.wav", false, true);
  } else {
    os.sound->messageBeep();
  }
}

void Game::playShowdownSound() {
  if (table.soundOn) os.sound->playWave("tada.wav", false, true);
}

void Game::messageBeep() { os.sound->messageBeep(); }

}  // namespace zolba
