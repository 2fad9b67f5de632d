// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_zoom.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <algorithm>
#include <utility>

#include "ui/table_preferences.h"
#include "ui/table_view.h"

namespace zolba::ui {

namespace {
// Each step makes the cards a fifth larger or smaller: a step of less than 15 % is none.
constexpr std::array<qreal, 11> kZoomSteps{0.5,  0.6,  0.72, 0.85, 1.0, 1.2,
                                           1.44, 1.73, 2.07, 2.5,  3.0};
constexpr qreal kLeastStep = 1.15;
}  // namespace

void TableZoom::addTo(QMenu* view) {
  const std::array<std::pair<const char*, QKeySequence>, 3> zooms{
      {{QT_TRANSLATE_NOOP("Menu", "Zoom &Out"), QKeySequence::ZoomOut},
       {QT_TRANSLATE_NOOP("Menu", "&Fit"), QKeySequence(Qt::CTRL | Qt::Key_0)},
       {QT_TRANSLATE_NOOP("Menu", "Zoom &In"), QKeySequence::ZoomIn}}};
  for (int d : {1, -1, 0}) {
    QAction* a = view->addAction(
        QCoreApplication::translate("Menu", zooms[static_cast<std::size_t>(d) + 1].first));
    a->setShortcut(zooms[static_cast<std::size_t>(d) + 1].second);
    QObject::connect(a, &QAction::triggered, view, [this, d] { step(d); });
    actions_[static_cast<std::size_t>(d) + 1] = a;
  }
}

qreal TableZoom::next(int direction) const {
  // From the zoom the table is shown at now, the next step in that direction, as far as the
  // window lets the table grow; 0 when there is none.
  const qreal now = table_.scale();
  qreal zoom = 0;
  for (const qreal z : kZoomSteps) {
    if (direction > 0 && z >= now * kLeastStep) {
      zoom = std::min(z, table_.largestZoom());
      break;
    }
    if (direction < 0 && z * kLeastStep <= now) zoom = z;
  }
  if (direction > 0 && zoom < now * kLeastStep) return 0;
  return zoom;
}

void TableZoom::update() {
  for (const int d : {-1, 1})
    if (QAction* a = action(d)) a->setEnabled(next(d) > 0);
}

void TableZoom::step(int direction) {
  qreal zoom = 0;  // Fit
  if (direction != 0) {
    zoom = next(direction);
    if (zoom <= 0) return;
  }
  table_.setZoom(zoom);
  TablePreferences::keepZoom(zoom);
  fit_();
  update();
}

}  // namespace zolba::ui
