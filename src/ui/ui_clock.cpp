#include "ui/ui_clock.h"

#include <chrono>
#include <thread>

namespace zolba::ui {

std::uint32_t UiClock::tickCount() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void UiClock::waitBriefly(std::uint32_t remainingMs) {
  if (remainingMs == 0) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace zolba::ui
