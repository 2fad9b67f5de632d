// zolba-write-loop: rewrites "zolba.cfg" or "winners.hst" in the current folder again and again,
// the way the game does, until it is killed. Tests kill it at random moments and look at what is
// left. After its first write it says "r" on standard output, so that a test knows it is under
// way. usage: zolba-write-loop cfg|hst [COUNT]   (COUNT writes, or for ever)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/history.h"
#include "files/settings.h"
#include "game/table.h"

int main(int argc, char** argv) {
  using namespace zolba;
  if (argc < 2) {
    std::fprintf(stderr, "usage: zolba-write-loop cfg|hst [COUNT]\n");
    return 2;
  }
  const std::string what = argv[1];
  const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : -1;
  initialiseSeats();
  for (long i = 0; count < 0 || i < count; ++i) {
    if (what == "cfg") {
      // Names of changing lengths, so that a torn file would show.
      for (SeatNo s = 1; s <= kSeats; ++s) {
        seat(s).name =
            std::string(static_cast<std::size_t>((i + s) % 12), static_cast<char>('a' + s - 1)) +
            "#" + std::to_string(i % 1000);
      }
      table.cardBack = static_cast<int>(i % 5) + 1;
      if (!saveSettings()) return 1;
    } else {
      seat(1).name = "Round " + std::to_string(i % 100000);
      seat(1).bank = static_cast<Chips>(i % 1500);
      recordChampion(1);
    }
    if (i == 0 && ::write(1, "r", 1) != 1) return 1;
  }
  return 0;
}
