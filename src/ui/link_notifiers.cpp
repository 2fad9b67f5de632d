// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/link_notifiers.h"

#include <algorithm>
#include <utility>

namespace zolba::ui {

namespace {
// The link's own clock: a joiner that went silent, a knock that never came, the pings.
constexpr int kTickMs = 250;
}  // namespace

LinkNotifiers::LinkNotifiers(QObject* owner, std::function<void()> ready)
    : context_(new QObject(owner)), ready_(std::move(ready)), tick_(new QTimer(context_)) {
  QObject::connect(tick_, &QTimer::timeout, context_, [this] { ready_(); });
}

LinkNotifiers::~LinkNotifiers() {
  reads_.clear();
  writes_.clear();
  delete context_
      .data();  // with the clock and every call queued for it, unless the owner went first
}

void LinkNotifiers::watch(const std::vector<net::HostLink::Watched>& fds) {
  const auto keep = [this, &fds](std::map<int, std::unique_ptr<QSocketNotifier>>& all, auto wanted,
                                 QSocketNotifier::Type type) {
    std::erase_if(all, [&](const auto& n) {
      return std::none_of(fds.begin(), fds.end(), [&](const net::HostLink::Watched& w) {
        return w.fd == n.first && wanted(w);
      });
    });
    for (const net::HostLink::Watched& w : fds) {
      if (w.fd < 0 || !wanted(w) || all.count(w.fd) != 0) continue;
      auto n = std::make_unique<QSocketNotifier>(w.fd, type);
      // Told later, from the loop: what the link does may remake this very notifier.
      QObject::connect(
          n.get(), &QSocketNotifier::activated, context_, [this] { ready_(); },
          Qt::QueuedConnection);
      all.emplace(w.fd, std::move(n));
    }
  };
  keep(
      reads_, [](const net::HostLink::Watched&) { return true; }, QSocketNotifier::Read);
  keep(
      writes_, [](const net::HostLink::Watched& w) { return w.write; }, QSocketNotifier::Write);
  if (!tick_->isActive()) tick_->start(kTickMs);
}

void LinkNotifiers::watch(int fd, bool wantsToWrite) {
  std::vector<net::HostLink::Watched> one;
  if (fd >= 0) one.push_back({fd, wantsToWrite});
  watch(one);
}

void LinkNotifiers::stop() {
  reads_.clear();
  writes_.clear();
  tick_->stop();
}

}  // namespace zolba::ui
