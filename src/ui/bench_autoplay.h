// For the benchmark only (ZOLBA_BENCH_AUTOPLAY=hands): plays the given number of hands by itself,
// answering every dialog, then says so on standard error and waits.
#pragma once

namespace zolba::ui {

class GameWindow;
void startBenchAutoplay(GameWindow& window, int hands);

}  // namespace zolba::ui
