// The millisecond tick count since the machine started, and the short sleep of a long pause.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace zolba::ui {

class UiClock final : public platform::Clock {
 public:
  std::uint32_t tickCount() override;
  // Sleeps 10 ms at most and handles no input: the game's pauses hold clicks and keys, but what
  // needs repainting is repainted.
  void waitBriefly(std::uint32_t remainingMs) override;
  // Called at every wake-up of a pause: what moves on the table moves on.
  std::function<void()> onWait;
};

}  // namespace zolba::ui
