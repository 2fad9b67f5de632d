#include "ui/balloon.h"

#include <QPainter>

#include "ui/dialog_units.h"
#include "ui/table_view.h"

namespace zolba::ui {

BalloonView::BalloonView(TableView* table) : QWidget(table), table_(table) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  QFont f = dialogFont();
  f.setPointSizeF(9.0);
  setFont(f);
  resize(70, 93);
  hide();
}

void BalloonView::setBalloonText(const std::string& text) { text_ = QString::fromStdString(text); }

void BalloonView::moveBalloon(int x, int y, int width, int height) {
  // The game gives the place as a window's screen position below a caption and menu of
  // kBalloonFrameTop pixels; on the table that is the point just as far up.
  resize(width, height);
  table_->placeChild(this, QPoint(x, y - platform::kBalloonFrameTop));
}

void BalloonView::showBalloon() {
  show();
  raise();
}

void BalloonView::paintBalloon() { QWidget::repaint(); }

void BalloonView::hideBalloon() {
  const QRect was = geometry();
  hide();
  // The table under it is shown again at once: the game may pause right after this.
  if (table_->isVisible()) table_->QWidget::repaint(was);
}

void BalloonView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(255, 253, 231));
  p.setPen(QColor(40, 40, 40));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setPen(Qt::black);
  p.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, text_);
}

}  // namespace zolba::ui
