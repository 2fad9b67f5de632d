// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_menu.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <array>
#include <utility>

#include "ui/desktop_items.h"
#include "ui/table_preferences.h"
#include "ui/table_zoom.h"

namespace zolba::ui {

using platform::Command;

namespace {
// A menu item in the player's language; the letter after "&" is its key with Alt.
QString menuText(const char* text) { return QCoreApplication::translate("Menu", text); }
}  // namespace

QAction* TableMenu::addCommand(QWidget* menu, Command command, const char* text, bool checkable) {
  auto* a = new QAction(menuText(text), &window_);
  a->setCheckable(checkable);
  menu->addAction(a);
  actions_[command] = a;
  QObject::connect(a, &QAction::triggered, &window_, [this, a, command, checkable](bool checked) {
    // The game sets the check marks itself; the click must not move one first.
    if (checkable) a->setChecked(!checked);
    handlers_.command(command);
  });
  return a;
}

TableMenu::TableMenu(QMainWindow& window, TableZoom& zoom, Handlers handlers)
    : window_(window), handlers_(std::move(handlers)) {
  QMenuBar* bar = window_.menuBar();
  // F10 opens the menu bar at its first menu, as on other desktops' windows.
  auto* f10 = new QAction(&window_);
  f10->setShortcut(QKeySequence(Qt::Key_F10));
  window_.addAction(f10);
  QObject::connect(f10, &QAction::triggered, &window_, [bar] {
    if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().constFirst());
  });
  QMenu* file = bar->addMenu(menuText(QT_TRANSLATE_NOOP("Menu", "&File")));
  addCommand(file, Command::Exit, QT_TRANSLATE_NOOP("Menu", "E&xit"))
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  QMenu* deal = bar->addMenu(menuText(QT_TRANSLATE_NOOP("Menu", "&Deal")));
  addCommand(deal, Command::Deal, QT_TRANSLATE_NOOP("Menu", "&Deal a New Game"))
      ->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)});
  addCommand(deal, Command::DealFaceUp, QT_TRANSLATE_NOOP("Menu", "Deal &Humans Face Up"));
  addCommand(deal, Command::ClearTable, QT_TRANSLATE_NOOP("Menu", "&Clear Table"));
  // A person's own hole card from the keys: 1 for the bottom seat, 4 for the top one. The game
  // decides whether this screen may look at it, as for a click on the card.
  for (const SeatNo s : {SeatNo{1}, SeatNo{4}}) {
    QAction* peek =
        deal->addAction(menuText(s == 1 ? QT_TRANSLATE_NOOP("Menu", "Look at Seat &1's Card")
                                        : QT_TRANSLATE_NOOP("Menu", "Look at Seat &4's Card")));
    peek->setObjectName(QStringLiteral("peekSeat%1").arg(s));
    peek->setShortcut(QKeySequence(s == 1 ? Qt::Key_1 : Qt::Key_4));
    QObject::connect(peek, &QAction::triggered, &window_, [this, s] { handlers_.peek(s); });
  }
  deal->addSeparator();
  QAction* hostTable = deal->addAction(menuText(QT_TRANSLATE_NOOP("Menu", "H&ost a Table…")));
  hostTable->setObjectName(QStringLiteral("hostTable"));
  QObject::connect(hostTable, &QAction::triggered, &window_, [this] { handlers_.hostTable(); });
  QAction* joinTable = deal->addAction(menuText(QT_TRANSLATE_NOOP("Menu", "&Join a Table…")));
  joinTable->setObjectName(QStringLiteral("joinTable"));
  QObject::connect(joinTable, &QAction::triggered, &window_, [this] { handlers_.joinTable(); });
  QMenu* utilities = bar->addMenu(menuText(QT_TRANSLATE_NOOP("Menu", "&Utilities")));
  QMenu* speed = utilities->addMenu(menuText(QT_TRANSLATE_NOOP("Menu", "Program &Speed")));
  for (auto [command, text] : {std::pair{Command::Fast, QT_TRANSLATE_NOOP("Menu", "&Fast")},
                               std::pair{Command::Medium, QT_TRANSLATE_NOOP("Menu", "&Medium")},
                               std::pair{Command::Slow, QT_TRANSLATE_NOOP("Menu", "S&low ")}}) {
    addCommand(speed, command, text, true);
  }
  addCommand(utilities, Command::Sounds, QT_TRANSLATE_NOOP("Menu", "Disable S&ounds"));
  addCommand(utilities, Command::PlayOn, QT_TRANSLATE_NOOP("Menu", "&Play On When Out"), true);
  // "Deal On": with both people's seats given to the computer the table deals and plays hand
  // after hand by itself, its boxes closing after a few seconds, until a key or a click.
  dealOn_ = utilities->addAction(menuText(QT_TRANSLATE_NOOP("Menu", "Deal O&n")));
  dealOn_->setObjectName(QStringLiteral("dealOn"));
  dealOn_->setCheckable(true);
  dealOn_->setChecked(TablePreferences::dealOn());
  QObject::connect(dealOn_, &QAction::toggled, &window_, [this](bool on) {
    TablePreferences::keepDealOn(on);
    handlers_.dealOn(on);
  });
  addCommand(utilities, Command::Configure, QT_TRANSLATE_NOOP("Menu", "&Configure"));
  addCommand(bar, Command::ShowWinners, QT_TRANSLATE_NOOP("Menu", "Show &Winners"));
  QMenu* view = bar->addMenu(menuText(QT_TRANSLATE_NOOP("Menu", "&View")));
  view->setObjectName(QStringLiteral("viewMenu"));
  zoom.addTo(view);
  addFullScreen(&window_, view);
  view->addSeparator();
  lastHand_ = view->addAction(menuText(QT_TRANSLATE_NOOP("Menu", "&Last Hand")));
  lastHand_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  lastHand_->setEnabled(false);  // until a hand has reached its showdown
  QObject::connect(lastHand_, &QAction::triggered, &window_, [this] { handlers_.lastHand(); });
  QMenu* help = bar->addMenu(menuText(QT_TRANSLATE_NOOP("Menu", "&Help")));
  helpMenu_ = help;
  addCommand(help, Command::Help, QT_TRANSLATE_NOOP("Menu", "Ostrel General &Help"))
      ->setShortcut(QKeySequence(Qt::Key_F1));
  help->addSeparator();
  addCommand(help, Command::About, QT_TRANSLATE_NOOP("Menu", "&About Tressik"));
  addAboutOstrel(&window_, help);
}

QAction* TableMenu::action(Command command) const {
  auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

void TableMenu::show(const platform::MenuState& m) {
  action(Command::Help)->setEnabled(m.helpEnabled);
  for (const Command speed : {Command::Fast, Command::Medium, Command::Slow})
    action(speed)->setChecked(m.speedChecked && m.speed == speed);
  action(Command::Sounds)
      ->setText(menuText(m.soundOn ? QT_TRANSLATE_NOOP("Menu", "Disable S&ounds")
                                   : QT_TRANSLATE_NOOP("Menu", "Enable S&ounds")));
  action(Command::PlayOn)->setChecked(m.playOn);
}

}  // namespace zolba::ui
