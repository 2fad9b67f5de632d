// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of a table played from two windows: the host's window with its "Host a Table"
// dialog, the host waiting for seat 4, and the joining window with seat 4's bet dialog. Both
// windows run in this one process on the display it is given; each shot is the whole screen
// (`import -window root`) with that window in front.
//   zolba-two-tables-shots OUT_FOLDER   (run in a game folder, under an X server with a window
//   manager)
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "ui/desktop_sound.h"
#include "ui/game_window.h"
#include "ui/host_dialog.h"
#include "ui/hosted_table.h"
#include "ui/join_dialog.h"
#include "ui/join_window.h"
#include "ui/table_view.h"

namespace ui = zolba::ui;

namespace {
QString out;

// The loop runs for a while (a tool, not the game: it waits as a person would).
void wait(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool waitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) wait(20);
  return done();
}

QWidget* openDialog(QWidget* owner, const char* name) {
  for (QWidget* w : owner->findChildren<QWidget*>(QString::fromLatin1(name)))
    if (w->isVisible()) return w;
  return nullptr;
}

void shot(QWidget* front, const char* name) {
  front->raise();
  front->activateWindow();
  wait(700);
  const QString file = out + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png");
  const QByteArray command = "import -window root '" + file.toLocal8Bit() + "'";
  if (std::system(command.constData()) != 0) std::fprintf(stderr, "import failed: %s\n", name);
  std::fprintf(stderr, "saved %s\n", qPrintable(file));
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: zolba-two-tables-shots OUT_FOLDER\n");
    return 2;
  }
  out = QString::fromLocal8Bit(argv[1]);
  ui::DesktopSound sound;
  ui::GameWindow host(&sound);
  if (!host.start()) return 1;
  wait(1500);

  QDialog* d = ui::openHostDialog(host);
  wait(300);
  d->findChild<QPushButton*>(QStringLiteral("host"))->click();
  // The key is drawn on a worker thread: the window goes on meanwhile.
  if (!waitFor([&] { return host.hosted() != nullptr; }, 10000)) {
    std::fprintf(stderr, "cannot host: %s\n",
                 qPrintable(d->findChild<QLabel*>(QStringLiteral("hostState"))->text()));
    return 1;
  }
  const QString code = d->findChild<QLabel*>(QStringLiteral("code"))->text();
  const int port = host.hosted()->port();
  shot(d, "host-dialog");
  d->close();
  wait(300);

  // The Join dialog lists the tables heard of through Avahi (when its daemon runs): this one.
  QDialog* j = ui::openJoinDialog(host, &sound);
  if (!waitFor([&] { return j->findChild<QListWidget*>(QStringLiteral("nearby"))->count() > 0; },
               5000))
    std::fprintf(stderr, "no table heard of on the local network (no Avahi daemon?)\n");
  shot(j, "join-dialog");
  j->close();
  wait(300);

  zolba::net::Address where{"127.0.0.1", static_cast<std::uint16_t>(port)};
  std::string why;
  const int connected = zolba::net::connectTo(where, why);
  if (connected < 0) {
    std::fprintf(stderr, "cannot join: %s\n", why.c_str());
    return 1;
  }
  auto* joined = new ui::JoinWindow(connected, where, code.toStdString(), &sound);
  joined->setGeometry(120, 60, 1040, 700);
  joined->show();
  if (!waitFor([&] { return host.hosted()->joined(); }, 10000)) return 1;

  host.game().setPauseMs(150);
  host.raise();
  host.activateWindow();
  host.action(zolba::platform::Command::Deal)->trigger();
  // The host plays seat 1 until seat 4 is asked for a bet on the joining window.
  QElapsedTimer t;
  t.start();
  while (!openDialog(joined, "betDialog") && t.elapsed() < 60000) {
    for (QMessageBox* b : host.findChildren<QMessageBox*>())
      if (b->isVisible()) b->button(QMessageBox::Ok)->click();
    for (QMessageBox* b : joined->findChildren<QMessageBox*>())
      if (b->isVisible()) b->close();
    if (QWidget* bet = openDialog(&host, "betDialog")) {
      auto* edit = bet->findChild<QLineEdit*>(QStringLiteral("betEdit"));
      if (edit->text() == QStringLiteral("0")) edit->setText(QStringLiteral("2"));
      bet->findChild<QPushButton*>(QStringLiteral("makeBet"))->click();
    } else if (!host.inTurn()) {
      const QSize size = host.table()->tableSize();
      const zolba::platform::Place l = zolba::platform::pilePlace({size.width(), size.height()});
      host.table()->onLeftPress(l.x + 30, l.y + 40);
    }
    wait(100);
  }
  QWidget* theirs = openDialog(joined, "betDialog");
  if (!theirs) return 1;
  // The joining window out of the way while the host's is shot.
  joined->showMinimized();
  shot(&host, "host-waiting");
  joined->showNormal();
  shot(joined, "join-bet");

  // Seat 4 goes and comes back in the same hand: the joining window shows the whole table.
  joined->close();
  if (!waitFor([&] { return !host.hosted()->joined(); }, 10000)) return 1;
  t.restart();
  int steps = 0;
  while (steps < 3 && t.elapsed() < 30000) {
    for (QMessageBox* b : host.findChildren<QMessageBox*>())
      if (b->isVisible()) b->button(QMessageBox::Ok)->click();
    if (QWidget* bet = openDialog(&host, "betDialog")) {
      bet->findChild<QPushButton*>(QStringLiteral("makeBet"))->click();
    } else if (QWidget* card = openDialog(&host, "cardDialog")) {
      card->findChild<QPushButton*>(QStringLiteral("no"))->click();
    } else if (!host.inTurn()) {
      const QSize size = host.table()->tableSize();
      const zolba::platform::Place l = zolba::platform::pilePlace({size.width(), size.height()});
      host.table()->onLeftPress(l.x + 30, l.y + 40);
      ++steps;
    }
    wait(100);
  }
  const int again = zolba::net::connectTo(where, why);
  if (again < 0) return 1;
  joined = new ui::JoinWindow(again, where, code.toStdString(), &sound);
  joined->setGeometry(120, 60, 1040, 700);
  joined->show();
  if (!waitFor([&] { return host.hosted()->joined(); }, 10000)) return 1;
  shot(joined, "join-again");
  host.stopHosting();
  wait(500);
  shot(joined, "join-ended");
  return 0;
}
