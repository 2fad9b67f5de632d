#include "ui/table_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "game/layout.h"
#include "game/table.h"
#include "ui/card_art.h"
#include "ui/card_images.h"
#include "ui/table_surface.h"

namespace zolba::ui {

namespace {
constexpr int kDealerGap = 5;  // between the dealer's button and the name
const char* const kTableX = "zolbaTableX";
const char* const kTableY = "zolbaTableY";
}  // namespace

TableView::TableView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);
  font_ = QFont(QStringLiteral("DejaVu Sans"));
  font_.setPixelSize(14);
  font_.setBold(true);
  setAutoFillBackground(false);
}

void TableView::setTableSize(QSize size) {
  tableSize_ = size.expandedTo(QSize(1, 1));
  items_.clear();
  rebuildImage();
  for (QObject* child : children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w && w->property(kTableX).isValid())
      placeChild(w, QPoint(w->property(kTableX).toInt(), w->property(kTableY).toInt()));
  }
  QWidget::update();
}

void TableView::rebuildImage() {
  const qreal dpr = devicePixelRatioF();
  image_ = QImage(QSize(static_cast<int>(std::ceil(tableSize_.width() * dpr)),
                        static_cast<int>(std::ceil(tableSize_.height() * dpr))),
                  QImage::Format_RGB32);
  image_.setDevicePixelRatio(dpr);
  felt_ = QImage(image_.size(), QImage::Format_RGB32);
  felt_.setDevicePixelRatio(dpr);
  {
    QPainter p(&felt_);
    paintFelt(p, QRectF(QPointF(0, 0), QSizeF(tableSize_)));
  }
  recompose(QRect(QPoint(0, 0), tableSize_));
}

qreal TableView::scale() const {
  if (tableSize_.isEmpty()) return 1.0;
  const qreal sx = static_cast<qreal>(width()) / tableSize_.width();
  const qreal sy = static_cast<qreal>(height()) / tableSize_.height();
  return std::min<qreal>(1.0, std::min(sx, sy));
}

QPoint TableView::toTable(QPoint p) const {
  const qreal s = scale();
  return QPoint(static_cast<int>(std::floor(p.x() / s)), static_cast<int>(std::floor(p.y() / s)));
}

QRect TableView::toWidget(QRect r) const {
  const qreal s = scale();
  if (s >= 1.0) return r;
  const int l = static_cast<int>(std::floor(r.left() * s));
  const int t = static_cast<int>(std::floor(r.top() * s));
  const int rr = static_cast<int>(std::ceil((r.right() + 1) * s));
  const int b = static_cast<int>(std::ceil((r.bottom() + 1) * s));
  return QRect(QPoint(l, t), QPoint(rr, b)).adjusted(-1, -1, 1, 1);
}

void TableView::placeChild(QWidget* child, QPoint tablePoint) {
  child->setProperty(kTableX, tablePoint.x());
  child->setProperty(kTableY, tablePoint.y());
  const qreal s = scale();
  child->move(static_cast<int>(std::lround(tablePoint.x() * s)),
              static_cast<int>(std::lround(tablePoint.y() * s)));
}

// --- drawing ---

void TableView::drawItem(QPainter& p, const Item& item) const {
  const qreal dpr = image_.devicePixelRatio();
  CardImages& pictures = CardImages::instance();
  switch (item.kind) {
    case Item::Back:
      p.drawImage(item.rect.topLeft(), pictures.back(item.design, item.rect.size(), dpr));
      break;
    case Item::Card:
      p.drawImage(item.rect.topLeft(), item.faceUp
                                           ? pictures.face(item.card, item.rect.size(), dpr)
                                           : pictures.back(item.design, item.rect.size(), dpr));
      break;
    case Item::Text: {
      // White letters on the bare felt: a text covers whatever lay beneath it.
      drawFelt(p, item.rect);
      p.setFont(font_);
      p.setPen(Qt::white);
      QRect letters = item.rect;
      if (item.dealer) {
        const int d = item.rect.height();
        const bool before = item.rect.left() > tableSize_.width() / 2;  // towards the centre
        const QRect disc = before ? QRect(item.rect.left(), item.rect.top(), d, d)
                                  : QRect(item.rect.right() - d + 1, item.rect.top(), d, d);
        paintDealerButton(p, QRectF(disc).center(), d - 2);
        letters = before ? letters.adjusted(d + kDealerGap, 0, 0, 0)
                         : letters.adjusted(0, 0, -d - kDealerGap, 0);
      }
      p.drawText(letters, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, item.text);
      break;
    }
  }
}

void TableView::recompose(QRect r) {
  r = r.intersected(QRect(QPoint(0, 0), tableSize_));
  if (r.isEmpty() || image_.isNull()) return;
  QPainter p(&image_);
  p.setClipRect(r);
  drawFelt(p, r);
  p.setRenderHint(QPainter::TextAntialiasing);
  for (const Item& item : items_) {
    if (item.rect.intersects(r)) drawItem(p, item);
  }
}

void TableView::drawFelt(QPainter& p, QRect r) const {
  const qreal dpr = felt_.devicePixelRatio();
  p.drawImage(QRectF(r), felt_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}

void TableView::redrawAll() {
  const QRect all(QPoint(0, 0), tableSize_);
  recompose(all);
  QWidget::update();
}

void TableView::showNow(QRect r) {
  if (isVisible() && !r.isEmpty()) QWidget::repaint(toWidget(r));
}

void TableView::paintEvent(QPaintEvent* event) {
  if (!image_.isNull() && !qFuzzyCompare(image_.devicePixelRatio(), devicePixelRatioF())) {
    rebuildImage();
  }
  QPainter p(this);
  const qreal s = scale();
  const QRectF shown(0, 0, tableSize_.width() * s, tableSize_.height() * s);
  // Whatever lies beyond the table (a window larger than it) is plain green.
  const QRegion outside = QRegion(event->rect()) - QRegion(shown.toAlignedRect());
  for (const QRect& r : outside) p.fillRect(r, kTableGreen);
  if (!image_.isNull()) {
    if (s < 1.0) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(shown, image_);
    } else {
      p.drawImage(event->rect(), image_,
                  QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                         QSizeF(event->rect().size()) * image_.devicePixelRatio()));
    }
    if (!firstPaintDone_) {
      firstPaintDone_ = true;
      if (onFirstPaint) onFirstPaint();
    }
  }
}

void TableView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (QObject* child : children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w && w->property(kTableX).isValid())
      placeChild(w, QPoint(w->property(kTableX).toInt(), w->property(kTableY).toInt()));
  }
}

void TableView::mousePressEvent(QMouseEvent* event) {
  // Only the left button has a use on the table.
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = toTable(event->position().toPoint());
  if (onLeftPress) onLeftPress(at.x(), at.y());
}

void TableView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat() &&
      event->modifiers() == Qt::NoModifier) {
    if (onSpace) onSpace();
    return;
  }
  QWidget::keyPressEvent(event);
}

// --- TableDrawing ---

platform::ScreenMetrics TableView::metrics() {
  platform::ScreenMetrics m;
  m.width = tableSize_.width();
  m.height = tableSize_.height();
  m.textHeight = QFontMetrics(font_).height();
  return m;
}

void TableView::wipeTable() {
  items_.clear();
  for (CardState& c : cards_) c.placed = false;
  const QRect all(QPoint(0, 0), tableSize_);
  recompose(all);
  showNow(all);
}

void TableView::drawText(int x, int y, const std::string& text) {
  Item item;
  item.kind = Item::Text;
  item.text = QString::fromStdString(text);
  const QFontMetrics fm(font_);
  const int width = fm.horizontalAdvance(item.text);
  // A name written at a right-hand seat's first card would run off the table: it is moved in
  // just far enough to be read whole.
  if (x + width > tableSize_.width()) x = std::max(0, tableSize_.width() - width - 2);
  item.rect = QRect(x, y, width, fm.height());
  // The dealer's name has the dealer's button beside it, on the side towards the table's centre.
  const SeatNo dealer = zolba::table.dealer;
  if (dealer >= 1 && dealer <= kSeats) {
    const auto at = static_cast<std::size_t>(dealer);
    const int labelY = dealer == 4 ? zolba::layout.homeY[at] + 101
                                   : zolba::layout.homeY[at] - zolba::layout.textHeight - 2;
    if (y == labelY && item.rect.left() <= zolba::layout.homeX[at] &&
        zolba::layout.homeX[at] <= item.rect.right() + 1) {
      item.dealer = true;
      const int extra = fm.height() + kDealerGap;
      item.rect.setWidth(width + extra);
      if (item.rect.right() >= tableSize_.width()) item.rect.moveRight(tableSize_.width() - 2);
    }
  }
  items_.push_back(item);
  recompose(item.rect);
  showNow(item.rect);
}

// --- CardLibrary ---

void TableView::attach() {}

void TableView::selectBack(int design) { selectedBack_ = design; }

void TableView::paintBack(int design, int x, int y) {
  Item item;
  item.kind = Item::Back;
  item.design = design;
  item.rect = QRect(x, y, kCardW, kCardH);
  items_.push_back(item);
  recompose(item.rect);
  showNow(item.rect);
}

void TableView::resetAll() {
  for (CardState& c : cards_) c = CardState{};
}

void TableView::setFaceUp(platform::CardId card, bool faceUp) {
  if (valid(card)) state(card).faceUp = faceUp;
}

void TableView::setBlocked(platform::CardId card, bool blocked) {
  if (valid(card)) state(card).blocked = blocked;
}

TableView::Item TableView::cardItem(platform::CardId card, int x, int y) const {
  Item item;
  item.kind = Item::Card;
  item.card = card;
  item.faceUp = cards_[static_cast<std::size_t>(card)].faceUp;
  item.design = selectedBack_;
  item.rect = QRect(x, y, kCardW, kCardH);
  return item;
}

std::vector<TableView::Item>::iterator TableView::findCard(platform::CardId card) {
  return std::find_if(items_.begin(), items_.end(),
                      [card](const Item& i) { return i.kind == Item::Card && i.card == card; });
}

QRect TableView::putOnTop(platform::CardId card, int x, int y) {
  QRect left;
  auto it = findCard(card);
  if (it != items_.end()) {
    left = it->rect;
    items_.erase(it);
  }
  items_.push_back(cardItem(card, x, y));
  return left;
}

void TableView::place(platform::CardId card, int x, int y) {
  if (!valid(card)) return;
  const QRect left = putOnTop(card, x, y);
  CardState& c = state(card);
  c.placed = true;
  c.x = x;
  c.y = y;
  const QRect changed = left.united(items_.back().rect);
  recompose(changed);
  showNow(changed);
}

void TableView::move(platform::CardId card, int x, int y) { place(card, x, y); }

void TableView::repaint(platform::CardId card, int x, int y) {
  if (!valid(card)) return;
  // A card already on the table is painted again where it lies in the pile of pictures, so the
  // cards dealt after it stay over it; one that had left the table comes back on top.
  QRect changed(x, y, kCardW, kCardH);
  auto it = findCard(card);
  if (it != items_.end()) {
    changed = changed.united(it->rect);
    *it = cardItem(card, x, y);
  } else {
    items_.push_back(cardItem(card, x, y));
  }
  recompose(changed);
  showNow(changed);
}

void TableView::erase(platform::CardId card) {
  if (!valid(card)) return;
  state(card).placed = false;
  auto it = findCard(card);
  if (it == items_.end()) return;
  const QRect left = it->rect;
  items_.erase(it);
  recompose(left);
  showNow(left);
}

platform::CardId TableView::hitTest(int x, int y) {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->kind != Item::Card || !it->rect.contains(x, y)) continue;
    const CardState& c = cards_[static_cast<std::size_t>(it->card)];
    if (c.placed && !c.blocked) return it->card;
  }
  return 0;
}

int TableView::left(platform::CardId card) { return valid(card) ? state(card).x : 0; }
int TableView::top(platform::CardId card) { return valid(card) ? state(card).y : 0; }

}  // namespace zolba::ui
