// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's hosted table (Deal -> "Host a Table…"): seat 4 played from another
// computer. A table is hosted between steps only, and given back once the step under way has
// ended; the window closing leaves it at once.
#pragma once

#include <memory>
#include <string>

#include "net/seal.h"
#include "ui/hosted_table.h"

namespace zolba::ui {

class StepDriver;

class TableHosting {
 public:
  TableHosting(TableHost& window, StepDriver& steps) : window_(window), steps_(steps) {}
  TableHosting(const TableHosting&) = delete;
  TableHosting& operator=(const TableHosting&) = delete;

  // Hosts the table on the port: a one-line reason when it cannot (nothing when it does).
  std::string host(int port, const std::string& code, const net::TableSecret& secret);
  // Tells the joiner; seat 4 and the game's services come back once the step under way has
  // ended, and the status line says what comes next.
  void stop();
  // The window closes: the question that waits is given up with its step, and the table ends.
  void leave();
  // The table hosted now (none: nullptr).
  HostedTable* table() const { return hosted_.get(); }

 private:
  TableHost& window_;
  StepDriver& steps_;
  std::unique_ptr<HostedTable> hosted_;
};

}  // namespace zolba::ui
