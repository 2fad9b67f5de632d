#include "ui/ui_clock.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <thread>

namespace zolba::ui {

namespace {
// How long the pause sleeps between two readings of the clock at most. Each wake-up costs the
// processor something, so the pause wakes a hundred times a second, and ends on its millisecond.
constexpr std::uint32_t kLongestNapMs = 10;
}  // namespace

std::uint32_t UiClock::tickCount() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void UiClock::waitBriefly(std::uint32_t remainingMs) {
  if (remainingMs == 0) return;
  // What the window system asks to repaint (a dialog just closed over the table) is painted;
  // clicks and keys wait in the queue until the pause is over.
  if (onWait) onWait();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                  QEventLoop::ExcludeSocketNotifiers);
  std::this_thread::sleep_for(std::chrono::milliseconds(std::min(remainingMs, kLongestNapMs)));
}

}  // namespace zolba::ui
