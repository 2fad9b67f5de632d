// SPDX-License-Identifier: GPL-3.0-or-later
// A table hosted from the window: while it is hosted seat 4 goes over the link, the link driven
// by socket notifiers, and what seat 4 sees goes to the joining window as the table's words,
// gathered over a turn of the event loop (when the step under way waits or has ended) and sent
// with seat 4's questions. The joining window lays them out at its own size.
#pragma once

#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "game/game.h"
#include "net/link.h"
#include "net/remote_seat.h"
#include "net/seat_view.h"
#include "platform/platform.h"
#include "ui/link_notifiers.h"
#include "ui/nearby_tables.h"

class QWidget;

namespace zolba::ui {

class TableView;
class PanelsView;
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

 private:
  void pump();
  void say(const std::string& text);
  TableHost& window_;
  std::string code_;
  platform::Services inner_;
  SeatInput* before_ = nullptr;  // who played seat 4 before the table was hosted
  ComputerInput standIn_;        // plays seat 4 while nobody plays it from the other computer
  std::unique_ptr<net::HostLink> link_;
  net::SeatView view_;
  // The words gathered go at the next turn of the event loop: the step has waited or ended.
  QTimer flush_;
  std::unique_ptr<net::RemoteSeat> remote_;
  std::unique_ptr<HostedSeat> seat_;
  LinkNotifiers notifiers_;
  std::unique_ptr<TableAnnouncer> announcer_;
  bool ended_ = false;
};

}  // namespace zolba::ui
