// SPDX-License-Identifier: GPL-3.0-or-later
// The window of the one who joins a table: seat 4's view of the host's table, drawn by the
// table widget of the main window from the same words the game tells it, laid out at this
// window's own size, its texts in this computer's language; seat 4's turn dialogs beside its
// cards, with the Hint worked out here from what seat 4 sees. Nothing of the game is decided
// here.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "game/hint_text.h"
#include "net/link.h"
#include "platform/card_table.h"
#include "platform/platform.h"
#include "ui/link_notifiers.h"

namespace zolba::ui {

class CardImages;
class TableView;
struct Surroundings;
class PanelsView;
class BalloonView;
class RefusalNote;

class JoinWindow final : public QMainWindow {
 public:
  // On a socket connected to the host at where (net::connectTo), which it owns; a failure is
  // said in a box over the window. The Hint plays seat 4 by the points tables of the game
  // folder it is opened in (the current folder); without them the dialogs have no Hint.
  JoinWindow(int connected, const net::Address& where, const std::string& code,
             platform::Sound* sound);
  ~JoinWindow() override;

  net::JoinLink::State state() const { return link_ ? link_->state() : ended_; }
  TableView* table() const { return table_; }
  PanelsView* panels() const { return panels_.get(); }
  BalloonView* balloon() const { return balloon_; }
  QLabel* statusText() const { return status_; }
  // The turn dialog open now (none: nullptr).
  QWidget* asking() const { return asking_.data(); }
  // What the Hint plays by (none: no Hint).
  void useHintTables(std::shared_ptr<const HintTables> tables) { hintTables_ = std::move(tables); }
  // What the link passes on from the host, checked already (net::HostCheck): the table's words,
  // a bet or a card question.
  void received(const net::Message& m);
  // One word of the table.
  void hear(const net::Word& w);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void pump();
  void drawKey(const net::Salt& salt);
  void askBet(const net::Message& m);
  void askCard(const net::Message& m);
  void card(const net::Word& w);
  void box(const net::Word& w);
  void gone();
  void fitTable();
  void peek(int x, int y);
  void showStatus();
  // Where a turn dialog of that size goes: beside seat 4's cards, inside this window.
  QPoint besideSeatFour(QSize size) const;
  Surroundings aroundSeatFour() const;
  CardId shownFor(int handle, CardId face);
  CardId spareCard() const;  // a table card that stands for no handle and lies nowhere
  void freeShown(int handle);

  std::string code_;
  std::unique_ptr<net::JoinLink> link_;
  net::JoinLink::State ended_ = net::JoinLink::State::Connecting;
  platform::Sound* sound_;
  std::unique_ptr<CardImages> pictures_;  // the window's own, in the deck the player chose
  TableView* table_;
  std::unique_ptr<PanelsView> panels_;
  BalloonView* balloon_;
  QLabel* status_;
  std::unique_ptr<RefusalNote> refusal_;
  std::shared_ptr<const HintTables> hintTables_;
  platform::TableStatus lastStatus_;
  QString joining_;  // what the status line says until the host's first status comes
  LinkNotifiers notifiers_;
  QPointer<QWidget> asking_;   // the turn dialog open now
  QPointer<QWidget> hostBox_;  // the host's box open now
  // A card is known by a handle; it lies on the table as its face, or (its face unknown) as a
  // stand-in that no shown face uses.
  std::map<int, CardId> shown_;
  std::array<int, kDeckSize + 1> holder_{};     // the handle each table card stands for
  std::array<CardId, kDeckSize + 1> secret_{};  // a face the seat may peek at, by table card
};

}  // namespace zolba::ui
