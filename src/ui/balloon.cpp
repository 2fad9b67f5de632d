// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/balloon.h"

#include <QPainter>
#include <cmath>

#include "game/table.h"
#include "platform/table_places.h"
#include "ui/balloon_shape.h"
#include "ui/dialog_units.h"
#include "ui/table_view.h"

namespace zolba::ui {

BalloonView::BalloonView(TableView* table) : QWidget(table), table_(table) {
  setAttribute(Qt::WA_ShowWithoutActivating);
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
  // A screen reader reads the words the balloon holds.
  setAccessibleName(text_);
  // The tail points to the speaker's name: above the cards, below them for the top seat; an
  // announcement over the pile has none.
  tail_ = speaker == 0 ? BalloonTail::None : speaker == 4 ? BalloonTail::Down : BalloonTail::Up;
  at_ = beside(speaker, at);
  rescale();
  show();
  raise();
  QWidget::update();
}

void BalloonView::showWords(const platform::Text& text, SeatNo speaker) {
  const QSize size = table_->tableSize();
  showWords(shownText(text).toStdString(), speaker,
            platform::balloonPlace(speaker, {size.width(), size.height()}));
}

platform::TableRect BalloonView::beside(SeatNo speaker, const platform::TableRect& at) const {
  if (speaker == 0 || !speakerCards) return at;
  const QRect row = speakerCards(speaker);
  if (row.isEmpty()) return at;
  // Towards the table's middle: to the right of a row that grows to the right, to the left of
  // one on the right side; level with the row's top.
  constexpr int kGap = 4;
  const bool rightSide = speaker == 5 || speaker == 6;
  const QRect spot(rightSide ? row.left() - kGap - at.width : row.right() + 1 + kGap, row.top(),
                   at.width, at.height);
  if (!QRect(QPoint(0, 0), table_->tableSize()).contains(spot)) return at;
  // Room means no card, no back of the pile and no name beneath it.
  for (const platform::TableItem& item : table_->items()) {
    const QRect r(item.rect.x, item.rect.y, item.rect.width, item.rect.height);
    if (r.intersects(spot)) return at;
  }
  return platform::TableRect{spot.x(), spot.y(), spot.width(), spot.height()};
}

void BalloonView::hideBalloon() {
  const QRect was = geometry();
  hide();
  // The table under it is shown again at once: the game may pause right after this.
  if (table_->isVisible()) table_->QWidget::update(was);
}

void BalloonView::rescale() {
  const QPointF tl = table_->toWidgetF(QPointF(at_.x, at_.y));
  const qreal s = table_->scale();
  setGeometry(
      QRect(tl.toPoint(), QSize(std::max(1, static_cast<int>(std::lround(at_.width * s))),
                                std::max(1, static_cast<int>(std::lround(at_.height * s))))));
}

void BalloonView::paintEvent(QPaintEvent*) {
  // The table shows round the balloon: the window paints the table beneath it first.
  QPainter p(this);
  // Drawn at its size on the table and scaled with it: the words keep their place in the shape.
  p.scale(width() / qreal(at_.width), height() / qreal(at_.height));
  ui::paintBalloon(p, QRectF(0, 0, at_.width, at_.height), tail_, text_);
}

}  // namespace zolba::ui
