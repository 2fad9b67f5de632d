// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "ui/app.h"
#include "ui/game_window.h"

// The table window playing by itself for the window benchmark: every dialog is answered, every
// box closed, and hands are dealt and played until the count is reached. Not part of the game.
namespace zolba::ui {
namespace {

void startAutoplay(GameWindow& window, int hands) {
  Game& game = window.game();
  game.begin(game.menuCommand(platform::Command::Fast));
  game.setPauseMs(20);  // the figures are about memory, not about waiting
  auto* timer = new QTimer(&window);
  auto played = std::make_shared<int>(0);
  auto busy = std::make_shared<bool>(false);
  QObject::connect(timer, &QTimer::timeout, &window, [&window, &game, timer, played, busy, hands] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (box->text().startsWith(QStringLiteral("The Low Winner"))) ++*played;
        box->button(QMessageBox::Ok)->click();
      } else if (modal->objectName() == QStringLiteral("betDialog")) {
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("betEdit"));
        if (edit->text() == QStringLiteral("0")) edit->setText(QStringLiteral("1"));
        modal->findChild<QPushButton*>(QStringLiteral("makeBet"))->click();
      } else if (modal->objectName() == QStringLiteral("cardDialog")) {
        modal->findChild<QPushButton*>(QStringLiteral("no"))->click();
      }
      return;
    }
    if (*busy) return;  // the game is between two of its dialogs
    if (*played >= hands) {
      timer->stop();
      std::fprintf(stderr, "zolba autoplay: %d hands played\n", *played);
      return;
    }
    // Run from a timer of its own: a timer's handler is not called again while it runs, and
    // this one must go on answering the dialogs the game opens meanwhile.
    *busy = true;
    QTimer::singleShot(0, &window, [&game, busy] {
      if (game.table().gameOver) {
        game.begin(game.menuCommand(platform::Command::Deal));
      } else {
        game.begin(game.press(platform::TableSpot::pile()));
      }
      *busy = false;
    });
  });
  timer->start(10);
}

}  // namespace
}  // namespace zolba::ui

int main(int argc, char** argv) {
  const int hands = std::max(1, qEnvironmentVariableIntValue("ZOLBA_BENCH_AUTOPLAY"));
  return zolba::ui::runTableApp(
      argc, argv, [hands](zolba::ui::GameWindow& w) { zolba::ui::startAutoplay(w, hands); });
}
