// SPDX-License-Identifier: GPL-3.0-or-later
// A table played from two computers, in the window: the host's side (seat 4 goes over the link
// while a table is hosted, the link driven by socket notifiers) and the joining window (seat 4's
// view of the host's table, its turn dialogs, nothing decided there).
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "net/link.h"
#include "net/remote_seat.h"
#include "net/seat_view.h"
#include "platform/platform.h"
#include "ui/nearby_tables.h"

namespace zolba::ui {

class CardImages;
class TableView;
class PanelsView;
class BalloonView;
class TableRecords;
class HostedTable;

// The port a table is hosted on unless the player picks another (the simulator's as well).
inline constexpr int kDefaultTablePort = 47119;

// The window a hosted table lives in: the game it plays, what it shows, and its hosting. The host's
// side reads and drives the window through this alone.
class TableHost {
 public:
  virtual ~TableHost() = default;
  // The window itself: the owner of the link's notifiers, the parent of the two dialogs.
  virtual QWidget* asWidget() = 0;
  virtual Game& game() = 0;
  virtual TableView* table() const = 0;
  virtual PanelsView* panels() const = 0;
  virtual TableRecords* records() const = 0;
  virtual void showStatus(const platform::TableStatus& status) = 0;
  // The question a step waited for was answered on the other computer: the step goes on.
  virtual void replyCame() = 0;
  // Deal -> "Host a Table…": a one-line reason when it cannot listen (nothing when it does).
  virtual std::string hostTable(int port, const std::string& code,
                                const net::TableSecret& secret) = 0;
  virtual void stopHosting() = 0;
  // The table hosted now (none: nullptr).
  virtual HostedTable* hosted() const = 0;
};

// Read notifiers on a link's descriptors and write notifiers on those with something to write,
// made again when the descriptors change; what they tell, and a slow tick for the link's own
// timeouts and pings, go to one callback.
class LinkNotifiers {
 public:
  LinkNotifiers(QObject* owner, std::function<void()> ready);
  ~LinkNotifiers();
  LinkNotifiers(const LinkNotifiers&) = delete;
  LinkNotifiers& operator=(const LinkNotifiers&) = delete;
  // The descriptors to watch now and whether each has something to write.
  void watch(const std::vector<net::HostLink::Watched>& fds);
  // One descriptor (-1: none).
  void watch(int fd, bool wantsToWrite);
  void stop();

 private:
  // What the notifiers and the clock call through, a child of the owner that goes with this
  // object: a call still queued when the table closes goes with it, instead of reaching a table
  // that is no more (the owner, the window, lives on).
  QPointer<QObject> context_;
  std::function<void()> ready_;
  std::map<int, std::unique_ptr<QSocketNotifier>> reads_, writes_;
  QTimer* tick_;
};

// Seat 4 of a hosted table: the host's window shows who it waits for while the other computer
// decides.
class HostedSeat final : public SeatInput {
 public:
  HostedSeat(net::RemoteSeat& remote, const net::HostLink& link,
             std::function<void(const std::string&)> say)
      : remote_(remote), link_(link), say_(std::move(say)) {}
  bool isPerson() const override { return remote_.isPerson(); }
  platform::Screen playedAt() const override { return platform::Screen::Far; }
  platform::Later<BetAnswer> bet(platform::FrameArena& frames, const BetQuestion& q) override;
  platform::Later<CardAnswer> card(platform::FrameArena& frames, const CardQuestion& q) override;

 private:
  net::RemoteSeat& remote_;
  const net::HostLink& link_;
  std::function<void(const std::string&)> say_;
};

// The host's side of a table hosted from a window. Made and ended while no step is under way.
class HostedTable {
 public:
  // Throws std::runtime_error (one line) when it cannot listen on the port.
  HostedTable(TableHost& window, int port, const std::string& code, const net::TableSecret& secret);
  ~HostedTable();
  HostedTable(const HostedTable&) = delete;
  HostedTable& operator=(const HostedTable&) = delete;

  std::uint16_t port() const { return link_->port(); }
  const std::string& code() const { return code_; }
  bool joined() const { return link_->joined(); }
  // The name the table is announced with on the local network; empty when it is not (no
  // Avahi daemon at hand).
  QString announcedAs() const { return announcer_ ? announcer_->name() : QString(); }
  // The joiner is told the table ends and nobody is listened to any more; the window's own
  // services and seat come back once the step under way has ended (finish()).
  void end(const std::string& why);
  void finish();
  // The window closes: the question that waits is given up with its step, and the table ends.
  void leave(const std::string& why);
  // The host's table was laid out again: the joining window's follows.
  void relaid(platform::TableSize from);
  void resized() { sendSize(); }

 private:
  void pump();
  void say(const std::string& text);
  void sendSize();
  TableHost& window_;
  std::string code_;
  platform::Services inner_;
  SeatInput* before_ = nullptr;  // who played seat 4 before the table was hosted
  ComputerInput standIn_;        // plays seat 4 while nobody plays it from the other computer
  std::unique_ptr<net::HostLink> link_;
  net::SeatView view_;
  std::unique_ptr<net::RemoteSeat> remote_;
  std::unique_ptr<HostedSeat> seat_;
  LinkNotifiers notifiers_;
  std::unique_ptr<TableAnnouncer> announcer_;
  bool ended_ = false;
};

// The window of the one who joins a table: seat 4's view, fed from the host's messages.
class JoinWindow final : public QMainWindow {
 public:
  // On a socket connected to the host at where (net::connectTo), which it owns; a failure is
  // said in a box over the window.
  JoinWindow(int connected, const net::Address& where, const std::string& code,
             platform::Sound* sound);
  ~JoinWindow() override;

  net::JoinLink::State state() const { return link_ ? link_->state() : ended_; }
  TableView* table() const { return table_; }
  PanelsView* panels() const { return panels_.get(); }
  BalloonView* balloon() const { return balloon_; }
  QLabel* statusText() const { return status_; }
  // What the link passes on from the host, checked already (net::HostCheck): a view, a bet or a
  // card question.
  void received(const net::Message& m);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void pump();
  void drawKey(const net::Salt& salt);
  void view(const net::Message& m);
  void card(const net::Message& m);
  void gone();
  void relay(QSize size);
  void peek(int x, int y);
  // Where a turn dialog of that size goes: beside seat 4's cards, inside this window.
  QPoint besideSeatFour(QSize size) const;
  CardId shownFor(int handle, CardId face);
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
  LinkNotifiers notifiers_;
  QPointer<QWidget> asking_;   // the turn dialog open now
  QPointer<QWidget> hostBox_;  // the host's box open now
  // A card is known by a handle; it lies on the table as its face, or (its face unknown) as a
  // stand-in that no shown face uses.
  std::map<int, CardId> shown_;
  std::array<int, kDeckSize + 1> holder_{};     // the handle each table card stands for
  std::array<CardId, kDeckSize + 1> secret_{};  // a face the seat may peek at, by table card
  // A relayout on its way: each seat's shift and each card's new place, by its handle.
  std::array<platform::CardTable::Point, kSeats + 1> shift_{};
  std::map<int, platform::CardTable::Point> relaid_;
};

// Deal -> "Host a Table…" and "Join a Table…": both open window-modal and return at once.
QDialog* openHostDialog(TableHost& window);
QDialog* openJoinDialog(TableHost& window, platform::Sound* sound);

}  // namespace zolba::ui
