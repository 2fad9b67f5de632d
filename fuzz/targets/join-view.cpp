// SPDX-License-Identifier: GPL-3.0-or-later
// The joining window fed what a host may send, a line a message: each message of words the
// joining side's check lets through (net::HostCheck, as the link applies it) is shown by the
// window, whatever its numbers; each question's sight it lets through is read back whole.
// Nothing it lets through overflows, crashes or swells the window (under the sanitizers).
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>

#include "net/host_check.h"
#include "net/wire.h"
#include "promise.h"
#include "ui/join_window.h"
#include "ui/table_view.h"

namespace {

struct Window {
  std::unique_ptr<QTemporaryDir> home;
  std::unique_ptr<QApplication> app;
  zolba::ui::JoinWindow* window = nullptr;
  int other = -1;
};

// Made once and kept to the end: Qt is not taken down while the process exits.
Window& window() {
  static Window* w = [] {
    auto* made = new Window;
    made->home = std::make_unique<QTemporaryDir>();
    setenv("HOME", made->home->path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", made->home->path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz-join-view";
    static char* argv[] = {name, nullptr};
    made->app = std::make_unique<QApplication>(argc, argv);
    // A connection that never says anything: the window's link waits for the greeting.
    int ends[2] = {-1, -1};
    PROMISE(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0);
    made->other = ends[1];
    made->window =
        new zolba::ui::JoinWindow(ends[0], zolba::net::Address{"127.0.0.1", 1}, "", nullptr);
    made->window->setAttribute(Qt::WA_DeleteOnClose, false);
    made->window->resize(800, 600);
    return made;
  }();
  return *w;
}

zolba::net::Message wordsOf(std::vector<zolba::net::Word> words) {
  zolba::net::Message m;
  m.kind = zolba::net::Kind::Words;
  m.words = std::move(words);
  return m;
}

}  // namespace

// The font library keeps what it caches past the end, as it does in any Qt program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace net = zolba::net;
  Window& w = window();
  // Each input starts at a table of the usual size, wiped.
  net::HostCheck check;
  const auto start = wordsOf({{"clearCards", {}, {}}, {"wipeFelt", {}, {}}});
  PROMISE(check.fits(start));
  w.window->received(start);
  const std::string_view all = zolba::fuzz::bytesOf(data, size);
  std::size_t from = 0;
  while (from < all.size()) {
    std::size_t end = all.find('\n', from);
    if (end == std::string_view::npos) end = all.size();
    const auto m = net::readMessage(all.substr(from, end - from));
    from = end + 1;
    if (!m || !check.fits(*m)) continue;
    if (m->kind == net::Kind::Bet || m->kind == net::Kind::Card) {
      // A question opens a dialog, which the window tests cover; what it says seat 4 sees is
      // read back as the Hint reads it, every card of the pile counted once.
      const zolba::TableSight sight = net::sightOf(m->sight);
      int pile = 0;
      for (const int n : sight.pileRanks) {
        PROMISE(n >= 0 && n <= 4);
        pile += n;
      }
      PROMISE(pile <= zolba::kDeckSize);
      continue;
    }
    w.window->received(*m);
  }
  // Whatever came, the window shows at most one of the host's boxes.
  int boxes = 0;
  for (const QMessageBox* b : w.window->findChildren<QMessageBox*>())
    if (b->isVisible()) ++boxes;
  PROMISE(boxes <= 1);
  PROMISE(w.window->table()->items().size() <= static_cast<std::size_t>(net::kMostTableItems) + 52);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
