// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator with seat 4 played from another process: the host's side (a link, the seat and
// its view, driven by a small poll loop between the steps) and the joiner's (answers by the
// same scripted or steady people as in one process).
#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "game/game.h"
#include "humans.h"
#include "net/link.h"
#include "net/remote_seat.h"
#include "net/seat_view.h"
#include "platform/card_table.h"
#include "watchers/event_fan_out.h"

namespace zolba::sim {

struct RemoteOptions {
  std::string listen;                         // host: ADDRESS:PORT
  std::string join;                           // joiner: ADDRESS:PORT
  std::string code;                           // normal form; the host draws one when empty
  std::chrono::milliseconds stall{15000};     // host: a joined seat silent that long has gone
  std::chrono::milliseconds joinWait{60000};  // host: before the first deal, for the joiner
  std::chrono::milliseconds rejoinWait{0};    // host: at a later deal, for one who has gone
  std::string capture;                        // every byte the socket writes and reads
  long leaveAfter = -1;                       // joiner: leaves after that many answers
  long stallAfter = -1;                       // joiner: goes silent after that many answers
  std::chrono::milliseconds stallFor{0};      // ... for that long, then leaves
};

// Reads one of the simulator's remote options; false when name is not one. A value that does
// not fit is reported through problem.
bool remoteOption(const std::string& name, const std::string& value, RemoteOptions& o,
                  std::string& problem);
bool isRemoteOption(const std::string& name);

// The host's side of one game, set up before the game is made: services() go to the game.
class RemoteHost {
 public:
  // Throws std::runtime_error (one line) when it cannot listen.
  RemoteHost(const RemoteOptions& o, const platform::Services& inner);
  ~RemoteHost();
  platform::Services services() { return view_.services(); }
  // Seat 4 goes to the link; the view watches the game.
  void seat(Game& game, EventFanOut& watchers);
  // At a deal: waits (up to the join or rejoin wait) while nobody plays seat 4 from the other
  // process.
  // A signal that asks the run to stop ends the wait.
  void awaitJoiner(const volatile std::sig_atomic_t& stop);
  // After a step was begun: the link is pumped until the step no longer waits.
  void drive(Game& game);
  void end(const std::string& why) {
    view_.flush();
    link_->end(why);
  }

 private:
  RemoteOptions options_;
  std::FILE* capture_ = nullptr;
  platform::Services inner_;
  std::unique_ptr<net::HostLink> link_;
  net::SeatView view_;
  std::optional<ComputerInput> standIn_;  // plays seat 4 while nobody plays it from afar
  std::unique_ptr<net::RemoteSeat> remote_;
  bool everJoined_ = false;
  bool firstDeal_ = true;
};

// The joiner's process: 0 when the host ended the table, 4 (with a line on standard error) for
// a refused code, a lost host or a broken protocol.
int runJoiner(const RemoteOptions& o, Humans& humans);

}  // namespace zolba::sim
