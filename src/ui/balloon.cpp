#include "ui/balloon.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "game/layout.h"
#include "game/table.h"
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
  // The tail points to the speaker's name: above the cards, below them for the top seat; an
  // announcement over the pile has none.
  tail_ = speaker == 0 ? BalloonTail::None : speaker == 4 ? BalloonTail::Down : BalloonTail::Up;
  at_ = beside(speaker, at);
  rescale();
  show();
  raise();
  QWidget::update();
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
  shape_ = QImage();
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

void BalloonView::paintEvent(QPaintEvent* event) {
  // The table shows round the balloon: the window paints the table beneath it first, each time
  // a card passes near. The shape is drawn once for its size, with its shadow and soft edges
  // kept in a picture that goes back onto the table as a plain copy; the words go on it each
  // time, as the window's own text.
  const qreal dpr = devicePixelRatioF();
  const QSize pixels(static_cast<int>(std::ceil(width() * dpr)),
                     static_cast<int>(std::ceil(height() * dpr)));
  const QTransform toTable =
      QTransform::fromScale(width() / qreal(at_.width), height() / qreal(at_.height));
  const QRectF r(0, 0, at_.width, at_.height);
  if (shape_.size() != pixels || shape_.devicePixelRatio() != dpr || shapeTail_ != tail_ ||
      shapeFor_ != QSize(at_.width, at_.height)) {
    shape_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    shape_.setDevicePixelRatio(dpr);
    shape_.fill(Qt::transparent);
    QPainter sp(&shape_);
    // Drawn at its size on the table and scaled with it: the words keep their place in it.
    sp.setTransform(toTable);
    paintBalloonShape(sp, r, tail_);
    shapeTail_ = tail_;
    shapeFor_ = QSize(at_.width, at_.height);
  }
  QPainter p(this);
  // A rectangle at a time: under a plain rectangle the picture is a straight copy.
  for (const QRect& part : event->region()) {
    p.setClipRect(part);
    p.drawImage(QPointF(0, 0), shape_);
  }
  p.setClipping(false);
  p.setTransform(toTable);
  paintBalloonWords(p, r, tail_, text_);
}

}  // namespace zolba::ui
