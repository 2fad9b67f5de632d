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

void BalloonView::showWords(const std::string& text, SeatNo speaker,
                            const platform::TableRect& at) {
  text_ = QString::fromStdString(text);
  speaker_ = speaker;
  resize(at.width, at.height);
  table_->placeChild(this, QPoint(at.x, at.y));
  show();
  raise();
  QWidget::repaint();
}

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
