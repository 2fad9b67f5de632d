// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_place.h"

#include <QEvent>
#include <QObject>
#include <algorithm>
#include <limits>

#include "ui/panels.h"
#include "ui/table_view.h"

namespace zolba::ui {

namespace {

long long area(QRect r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height(); }

int gapBetween(QRect a, QRect b) {
  const int dx = std::max({0, a.left() - b.right() - 1, b.left() - a.right() - 1});
  const int dy = std::max({0, a.top() - b.bottom() - 1, b.top() - a.bottom() - 1});
  return dx + dy;
}

// A little room between a dialog and what it stands beside.
constexpr int kGap = 6;
constexpr int kGrid = 8;

}  // namespace

namespace {

struct Placed {
  QPoint at;
  long long must = 0;  // of the musts it covers (their area times their weight)
  long long soft = 0;  // of the instruction
  bool operator<(const Placed& o) const { return must != o.must ? must < o.must : soft < o.soft; }
};

Placed bestIn(QRect bounds, QSize size, QRect near, const std::vector<KeepFree>& keep,
              QRect window) {
  // Larger than the screen: its top left corner stays on it.
  const int maxX = std::max(bounds.left(), bounds.right() + 1 - size.width());
  const int maxY = std::max(bounds.top(), bounds.bottom() + 1 - size.height());
  const auto clampX = [&](int x) { return std::clamp(x, bounds.left(), maxX); };
  const auto clampY = [&](int y) { return std::clamp(y, bounds.top(), maxY); };
  std::vector<int> xs;
  std::vector<int> ys;
  for (int x = bounds.left(); x < maxX; x += kGrid) xs.push_back(x);
  for (int y = bounds.top(); y < maxY; y += kGrid) ys.push_back(y);
  xs.push_back(maxX);
  ys.push_back(maxY);
  if (!near.isEmpty()) {
    // Right beside it on each side, and lined up with its edges.
    for (const int x : {near.right() + 1 + kGap, near.left() - kGap - size.width(), near.left(),
                        near.right() + 1 - size.width(), near.center().x() - size.width() / 2})
      xs.push_back(clampX(x));
    for (const int y : {near.bottom() + 1 + kGap, near.top() - kGap - size.height(), near.top(),
                        near.bottom() + 1 - size.height(), near.center().y() - size.height() / 2})
      ys.push_back(clampY(y));
  }
  // Flush against each part to leave free (a tight room, as on a small screen, has no other
  // place that fits).
  for (const KeepFree& k : keep) {
    if (k.weight <= 0) continue;
    const QRect r = k.rect.adjusted(-2, -2, 2, 2);
    for (const int x : {r.right() + 1, r.left() - size.width()})
      if (x >= bounds.left() && x <= maxX) xs.push_back(x);
    for (const int y : {r.bottom() + 1, r.top() - size.height()})
      if (y >= bounds.top() && y <= maxY) ys.push_back(y);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  const QPoint target = near.isEmpty() ? window.center() : near.center();
  Placed best{QPoint(clampX(target.x() - size.width() / 2), clampY(target.y() - size.height() / 2)),
              std::numeric_limits<long long>::max(), std::numeric_limits<long long>::max()};
  long double bestScore = std::numeric_limits<long double>::max();
  for (const int x : xs) {
    for (const int y : ys) {
      const QRect r(QPoint(x, y), size);
      long long must = 0;
      long long soft = 0;
      long long other = 0;
      for (const KeepFree& k : keep) {
        const long long a = area(r.intersected(k.rect.adjusted(-2, -2, 2, 2)));
        if (k.soft) {
          soft += a * k.weight;
        } else if (k.weight > 0) {
          must += a * k.weight;
        } else {
          other += a;
        }
      }
      const int gap = near.isEmpty() ? gapBetween(r, QRect(target, QSize(1, 1))) / 4
                                     : std::max(0, gapBetween(r, near) - kGap);
      // Outside the window only as far as it must.
      const long long outside = area(r) - area(r.intersected(window));
      const long double score =
          static_cast<long double>(must) * 1e9L + static_cast<long double>(soft) * 1e6L +
          static_cast<long double>(other) * 4.0L + static_cast<long double>(outside) * 8.0L +
          static_cast<long double>(gap) * 40.0L;
      if (score < bestScore) {
        bestScore = score;
        best = Placed{r.topLeft(), must, soft};
      }
    }
  }
  return best;
}

}  // namespace

QPoint placeBeside(QSize size, QRect near, const std::vector<KeepFree>& keep, QRect window,
                   QRect screen) {
  if (screen.isEmpty()) screen = window;
  const QRect inside = window.intersected(screen);
  if (inside.width() >= size.width() && inside.height() >= size.height()) {
    const Placed in = bestIn(inside, size, near, keep, window);
    if (in.must == 0 && in.soft == 0) return in.at;
    // No room inside the window leaves the seat, the pile, the instruction and the panels free:
    // beside the window then, where the screen has room.
    const Placed out = bestIn(screen, size, near, keep, window);
    return out < in ? out.at : in.at;
  }
  return bestIn(screen, size, near, keep, window).at;
}

bool roomBeside(QSize size, QRect near, const std::vector<KeepFree>& keep, QRect window,
                QRect screen) {
  if (screen.isEmpty()) screen = window;
  const QRect inside = window.intersected(screen);
  if (inside.width() >= size.width() && inside.height() >= size.height() &&
      bestIn(inside, size, near, keep, window).must == 0)
    return true;
  return screen.width() >= size.width() && screen.height() >= size.height() &&
         bestIn(screen, size, near, keep, window).must == 0;
}

std::vector<KeepFree> tableKeepFree(const TableView& table,
                                    const std::function<bool(const platform::TableItem&)>& mine,
                                    QRect& near) {
  std::vector<KeepFree> keep;
  QRect pile;
  near = QRect();
  const auto global = [&table](const platform::TableRect& r) {
    const QRect w = table.toWidget(QRect(r.x, r.y, r.width, r.height));
    return QRect(table.mapToGlobal(w.topLeft()), w.size());
  };
  for (const platform::TableItem& i : table.items()) {
    const QRect g = global(i.rect);
    if (i.kind == platform::TableItem::Back) {
      pile |= g;
      keep.push_back({g, 2});
    } else if (i.kind == platform::TableItem::Text && i.seat == 0) {
      keep.push_back({g, 2, true});
    } else if (mine && mine(i)) {
      near |= g;
      keep.push_back({g, 3});
    } else {
      keep.push_back({g, 0});
    }
  }
  for (const QWidget* w : table.findChildren<QWidget*>()) {
    if (dynamic_cast<const PanelWidget*>(w) == nullptr || !w->isVisible()) continue;
    keep.push_back({QRect(w->mapToGlobal(QPoint(0, 0)), w->size()), 1});
  }
  if (near.isEmpty()) near = pile;
  return keep;
}

namespace {

class Placer final : public QObject {
 public:
  Placer(QWidget* box, std::function<QPoint(QSize)> where)
      : QObject(box), box_(box), where_(std::move(where)) {
    box->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != box_) return false;
    if (e->type() == QEvent::Show || (e->type() == QEvent::Resize && box_->size() != placedFor_)) {
      placedFor_ = box_->size();
      box_->move(where_(box_->size()));
    }
    return false;
  }

 private:
  QWidget* box_;
  std::function<QPoint(QSize)> where_;
  QSize placedFor_;
};

}  // namespace

void keepPlaced(QWidget* box, std::function<QPoint(QSize)> where) {
  box->move(where(box->size()));
  new Placer(box, std::move(where));
}

}  // namespace zolba::ui
