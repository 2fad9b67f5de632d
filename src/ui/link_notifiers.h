// SPDX-License-Identifier: GPL-3.0-or-later
// A link's sockets watched from the window's event loop: the host's side and the joining
// window's alike.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "net/link.h"

namespace zolba::ui {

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

}  // namespace zolba::ui
