#include "ui/table_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>
#include <algorithm>
#include <cmath>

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
  CardTable::wipe();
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

namespace {
QRect toQRect(const platform::TableRect& r) { return QRect(r.x, r.y, r.width, r.height); }
}  // namespace

void TableView::drawItem(QPainter& p, const platform::TableItem& item) const {
  const qreal dpr = image_.devicePixelRatio();
  const QRect rect = toQRect(item.rect);
  CardImages& pictures = CardImages::instance();
  switch (item.kind) {
    case platform::TableItem::Back:
      p.drawImage(rect.topLeft(), pictures.back(item.design, rect.size(), dpr));
      break;
    case platform::TableItem::Card:
      p.drawImage(rect.topLeft(), item.faceUp ? pictures.face(item.card, rect.size(), dpr)
                                              : pictures.back(item.design, rect.size(), dpr));
      break;
    case platform::TableItem::Text: {
      // White letters on the bare felt (a text covers whatever lay beneath it); a deciding
      // seat's name in gold.
      drawFelt(p, rect);
      p.setFont(font_);
      p.setPen(item.seat != 0 && item.seat == lit_ ? kLitName : QColor(Qt::white));
      QRect letters = rect;
      if (item.dealer) {
        const int d = rect.height();
        const bool before = rect.left() > tableSize_.width() / 2;  // towards the centre
        const QRect disc = before ? QRect(rect.left(), rect.top(), d, d)
                                  : QRect(rect.right() - d + 1, rect.top(), d, d);
        paintDealerButton(p, QRectF(disc).center(), d - 2);
        letters = before ? letters.adjusted(d + kDealerGap, 0, 0, 0)
                         : letters.adjusted(0, 0, -d - kDealerGap, 0);
      }
      p.drawText(letters, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                 QString::fromStdString(item.text));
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
  const platform::TableRect area{r.x(), r.y(), r.width(), r.height()};
  for (const platform::TableItem& item : items()) {
    if (item.rect.intersects(area)) drawItem(p, item);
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

void TableView::changed(const platform::TableRect& area) {
  const QRect r = toQRect(area).intersected(QRect(QPoint(0, 0), tableSize_));
  recompose(r);
  showNow(r);
}

void TableView::wipeTable() { CardTable::wipe(); }

void TableView::drawText(int x, int y, const std::string& text) {
  addTextAt(x, y, text, 0, false);
}

void TableView::drawSeatName(SeatNo s, int x, int y, const std::string& name, bool dealer) {
  addTextAt(x, y, name, s, dealer);
}

void TableView::lightSeat(SeatNo s) {
  if (s == lit_) return;
  const SeatNo was = lit_;
  lit_ = s;
  for (const platform::TableItem& item : items()) {
    if (item.seat != 0 && (item.seat == was || item.seat == s)) changed(item.rect);
  }
}

void TableView::addTextAt(int x, int y, const std::string& text, SeatNo seat, bool dealer) {
  const QString shown = QString::fromStdString(text);
  const QFontMetrics fm(font_);
  const int width = fm.horizontalAdvance(shown);
  // A name written at a right-hand seat's first card would run off the table: it is moved in
  // just far enough to be read whole.
  if (x + width > tableSize_.width()) x = std::max(0, tableSize_.width() - width - 2);
  QRect rect(x, y, width, fm.height());
  // The dealer's name has the dealer's button beside it, on the side towards the table's centre.
  if (dealer) {
    rect.setWidth(width + fm.height() + kDealerGap);
    if (rect.right() >= tableSize_.width()) rect.moveRight(tableSize_.width() - 2);
  }
  addText(platform::TableRect{rect.x(), rect.y(), rect.width(), rect.height()}, text, seat,
          dealer);
}

}  // namespace zolba::ui
