#include "ui/bench_autoplay.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "game/layout.h"
#include "game/startup.h"
#include "game/table.h"
#include "platform/platform.h"
#include "ui/game_window.h"

namespace zolba::ui {

void startBenchAutoplay(GameWindow& window, int hands) {
  onMenuCommand(platform::kCmdFast);
  table.pauseMs = 20;  // the figures are about memory, not about waiting
  auto* timer = new QTimer(&window);
  auto played = std::make_shared<int>(0);
  auto busy = std::make_shared<bool>(false);
  QObject::connect(timer, &QTimer::timeout, &window, [&window, timer, played, busy, hands] {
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
    QTimer::singleShot(0, &window, [busy] {
      if (table.gameOver == 1) {
        onMenuCommand(platform::kCmdDeal);
      } else {
        onLeftButtonDown(layout.pileX, layout.pileY);
      }
      *busy = false;
    });
  });
  timer->start(10);
}

}  // namespace zolba::ui
