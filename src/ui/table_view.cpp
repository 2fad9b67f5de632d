// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "ui/card_art.h"
#include "ui/card_images.h"
#include "ui/card_marks.h"
#include "ui/table_surface.h"

namespace zolba::ui {

namespace {
constexpr int kDealerGap = 5;  // between the dealer's button and the name
constexpr int kMarkGap = 4;    // between a name and the computer's mark

// The computer's mark: a small screen on its stand, in the letters' colour.
void paintComputerMark(QPainter& p, QRectF r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = r.width();
  const QRectF screen(r.left() + w * 0.08, r.top() + w * 0.12, w * 0.84, w * 0.56);
  p.setPen(QPen(p.pen().color(), std::max<qreal>(1.0, w / 10)));
  p.setBrush(QColor(0, 90, 0));
  p.drawRoundedRect(screen, w * 0.06, w * 0.06);
  p.drawLine(QPointF(r.center().x(), screen.bottom()), QPointF(r.center().x(), r.top() + w * 0.84));
  p.drawLine(QPointF(r.left() + w * 0.28, r.top() + w * 0.86),
             QPointF(r.right() - w * 0.28, r.top() + w * 0.86));
  p.restore();
}
const char* const kTableX = "zolbaTableX";
const char* const kTableY = "zolbaTableY";
// "Fit" makes the table this many logical pixels wide; zooming in stops short of a table
// smaller than the smallest one the seats were laid out for.
constexpr int kFitWidth = 1024;
// A dealt card's glide from the pile and the fading of a seat's cards.
constexpr int kGlideMs = 180;
constexpr int kFrameMs = 20;       // 50 frames a second while a card moves
constexpr int kRelayFrameMs = 40;  // while the table laid out again glides
constexpr int kFadeMs = 320;
const QSize kSmallestTable(640, 480);
}  // namespace

QSize TableView::smallestShown() { return kSmallestTable * 5 / 8; }

TableView::TableView(CardImages& pictures, QWidget* parent) : QWidget(parent), pictures_(pictures) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);
  font_ = QFont(QStringLiteral("DejaVu Sans"));
  font_.setPixelSize(14);
  font_.setBold(true);
  setAutoFillBackground(false);
  motionClock_.start();
  // A box or a dialog the game opens waits for the player: the cards move on meanwhile.
  motionTimer_ = new QTimer(this);
  motionTimer_->setInterval(kFrameMs);
  connect(motionTimer_, &QTimer::timeout, this, [this] { advance(); });
}

void TableView::setTableSize(QSize size) {
  motions_.clear();
  tableSize_ = size.expandedTo(QSize(1, 1));
  CardTable::wipe();
  rescaled();
  QWidget::update();
}

void TableView::setZoom(qreal zoom) {
  const qreal was = scale();
  zoom_ = zoom;
  if (!tableSize_.isEmpty() && scale() != was) {
    rescaled();
    QWidget::update();
  }
}

qreal TableView::largestZoom(QSize area) {
  return std::max<qreal>(1.0, std::min(area.width() / qreal(kSmallestTable.width()),
                                       area.height() / qreal(kSmallestTable.height())));
}

qreal TableView::largestZoom() const { return largestZoom(size()); }

void TableView::relay(QSize size) {
  const platform::TableSize from{tableSize_.width(), tableSize_.height()};
  relayBy(size, [this, from] { relayout(from, {tableSize_.width(), tableSize_.height()}); });
}

void TableView::relay(QSize size, const std::function<Point(const platform::TableItem&)>& to) {
  relayBy(size, [this, &to] { relocate(to); });
}

void TableView::relayBy(QSize size, const std::function<void()>& moveItems) {
  finishMotion();
  // Where each card shows now, in widget pixels.
  std::vector<std::pair<CardId, QPointF>> shownAt;
  for (const platform::TableItem& item : items()) {
    if (item.kind == platform::TableItem::Card)
      shownAt.emplace_back(item.card, toWidgetF(QPointF(item.rect.x, item.rect.y)));
  }
  tableSize_ = size.expandedTo(QSize(1, 1));
  moveItems();
  const qreal s = scale();
  const QPointF o = origin();
  for (const auto& shown : shownAt) {
    const CardId c = shown.first;
    const QPointF at = shown.second;
    const auto now =
        std::find_if(items().begin(), items().end(), [c](const platform::TableItem& i) {
          return i.kind == platform::TableItem::Card && i.card == c;
        });
    const QPoint from = ((at - o) / s).toPoint();
    if (!isVisible() || now == items().end() || from == QPoint(now->rect.x, now->rect.y)) continue;
    Motion m;
    m.item = *now;
    m.from = from;
    m.start = motionClock_.elapsed();
    m.ms = kGlideMs;
    m.shown = toWidget(QRect(m.from, QSize(m.item.rect.width, m.item.rect.height)));
    motions_.push_back(m);
  }
  // The whole table glides at once: 25 frames a second (a dealt card's glide has 50) show it
  // as smoothly at half the painting.
  if (!motions_.empty()) {
    if (!motionTimer_->isActive()) motionTimer_->setInterval(kRelayFrameMs);
    motionTimer_->start();
  }
  rescaled();
  QWidget::update();
}

QSize TableView::tableSizeFor(QSize area) const {
  if (area.isEmpty()) return area.expandedTo(QSize(1, 1));
  const qreal fit = std::max<qreal>(1.0, area.width() / qreal(kFitWidth));
  // Zoomed out further than Fit, the table keeps Fit's layout, shown smaller and centred
  // (scale()), so the seats stay together round the pile.
  qreal z = zoom_ > 0 ? std::max(zoom_, fit) : fit;
  // Never so large that the seats would run into each other.
  if (z > 1.0) z = std::min(z, largestZoom(area));
  // A window smaller than that shows the smallest table scaled down, never seats laid out on top
  // of each other.
  return QSize(std::max(kSmallestTable.width(), static_cast<int>(area.width() / z)),
               std::max(kSmallestTable.height(), static_cast<int>(area.height() / z)));
}

void TableView::rescaled() {
  pictures_.setShownRatio(devicePixelRatioF() * scale());
  for (QObject* child : children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w && w->property(kTableX).isValid())
      placeChild(w, QPoint(w->property(kTableX).toInt(), w->property(kTableY).toInt()));
  }
  if (onRescaled) onRescaled();
}

qreal TableView::scale() const {
  if (tableSize_.isEmpty() || size().isEmpty()) return 1.0;
  const qreal sx = static_cast<qreal>(width()) / tableSize_.width();
  const qreal sy = static_cast<qreal>(height()) / tableSize_.height();
  const qreal fits = std::min(sx, sy);
  // A zoom smaller than what fits shows the whole table at that zoom, in the middle.
  return zoom_ > 0 && zoom_ < fits ? zoom_ : fits;
}

QPointF TableView::origin() const {
  // Centred on whole pixels, so that the table's edge is never a blurred line.
  const qreal s = scale();
  return QPointF(std::floor((width() - tableSize_.width() * s) / 2),
                 std::floor((height() - tableSize_.height() * s) / 2));
}

QPoint TableView::toTable(QPoint p) const {
  const qreal s = scale();
  const QPointF o = origin();
  return QPoint(static_cast<int>(std::floor((p.x() - o.x()) / s)),
                static_cast<int>(std::floor((p.y() - o.y()) / s)));
}

QPointF TableView::toWidgetF(QPointF p) const { return origin() + p * scale(); }

QRect TableView::toWidget(QRect r) const {
  const QPointF tl = toWidgetF(QPointF(r.topLeft()));
  const QPointF br = toWidgetF(QPointF(r.left() + r.width(), r.top() + r.height()));
  return QRect(QPoint(static_cast<int>(std::floor(tl.x())), static_cast<int>(std::floor(tl.y()))),
               QPoint(static_cast<int>(std::ceil(br.x())), static_cast<int>(std::ceil(br.y()))))
      .adjusted(-1, -1, 1, 1);
}

void TableView::placeChild(QWidget* child, QPoint tablePoint) {
  child->setProperty(kTableX, tablePoint.x());
  child->setProperty(kTableY, tablePoint.y());
  child->move(toWidgetF(QPointF(tablePoint)).toPoint());
}

// --- drawing ---

namespace {
QRect toQRect(const platform::TableRect& r) { return QRect(r.x, r.y, r.width, r.height); }
}  // namespace

void TableView::drawPicture(QPainter& p, QRect rect, const QImage& picture) const {
  // A card picture is made at the resolution it is shown at: it goes onto whole device pixels
  // one for one, never resampled, so its lines stay sharp at any zoom.
  const qreal dpr = p.device()->devicePixelRatio();
  const QPointF at = p.transform().map(QPointF(rect.topLeft()));
  p.save();
  p.resetTransform();
  // One for one, smoothing has nothing to do; without it the picture is a straight copy.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QPointF snapped(std::round(at.x() * dpr) / dpr, std::round(at.y() * dpr) / dpr);
  p.drawImage(QRectF(snapped, QSizeF(picture.size()) / dpr), picture);
  p.restore();
}

void TableView::drawItem(QPainter& p, const platform::TableItem& item, qreal ratio) const {
  const QRect rect = toQRect(item.rect);
  CardImages& pictures = pictures_;
  switch (item.kind) {
    case platform::TableItem::Back:
      drawPicture(p, rect, pictures.back(item.design, rect.size(), ratio));
      break;
    case platform::TableItem::Card:
      drawPicture(p, rect,
                  item.faceUp ? pictures.face(item.card, rect.size(), ratio)
                              : pictures.back(item.design, rect.size(), ratio));
      break;
    case platform::TableItem::Text:
      drawTextItem(p, item);
      break;
  }
}

// A text's picture: the felt under it and its letters, the dealer's button and the computer's
// mark, made once at the scale shown and copied, pixel for pixel, whenever its place is painted
// again (a card gliding past it, a balloon closing): its letters are not laid out, nor its
// marks drawn, again.
void TableView::drawTextItem(QPainter& p, const platform::TableItem& item) const {
  const QRect rect = toQRect(item.rect);
  const QRect w = p.transform().mapRect(QRectF(rect)).toAlignedRect();
  if (w.isEmpty()) return;
  const qreal dpr = p.device()->devicePixelRatio();
  const bool lit = item.seat != 0 && item.seat == lit_;
  const TextPictureKey key{item.text,        item.rect.x, item.rect.y, item.rect.width,
                           item.rect.height, lit,         item.dealer, item.byComputer};
  const TextPictures::View view{size(), p.transform(), dpr};
  if (!(textPictures_.view == view) || textPictures_.made.size() > 64) {
    textPictures_.made.clear();
    textPictures_.view = view;
  }
  auto it = textPictures_.made.find(key);
  if (it == textPictures_.made.end()) {
    QImage picture(static_cast<int>(std::lround(w.width() * dpr)),
                   static_cast<int>(std::lround(w.height() * dpr)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(dpr);
    QPainter tp(&picture);
    // Painted as the table itself would paint it there: in widget coordinates moved to the
    // picture's corner.
    tp.translate(-w.topLeft());
    drawFeltImage(tp);
    tp.setRenderHints(p.renderHints());
    tp.setTransform(p.transform() * QTransform::fromTranslate(-w.x(), -w.y()));
    paintText(tp, item, lit);
    tp.end();
    it = textPictures_.made.emplace(key, std::move(picture)).first;
  }
  p.save();
  p.resetTransform();
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QPointF(w.topLeft()), it->second);
  p.restore();
}

void TableView::paintText(QPainter& p, const platform::TableItem& item, bool lit) const {
  // White letters on the bare felt (a text covers whatever lay beneath it); a deciding seat's
  // name in gold.
  const QRect rect = toQRect(item.rect);
  p.setFont(font_);
  p.setPen(lit ? kLitName : QColor(Qt::white));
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
  if (item.byComputer) {
    const int d = rect.height();
    const int after =
        letters.left() + QFontMetrics(font_).horizontalAdvance(QString::fromStdString(item.text));
    paintComputerMark(p, QRectF(after + kMarkGap, rect.top(), d, d));
  }
}

void TableView::paintTable(QPainter& p, const QRegion& area, bool withItems) const {
  // A card whose index lies under the next one shows its rank and suit on its strip: found once
  // for the whole area.
  const std::vector<CardMark> marks = withItems ? coveredIndexes(items()) : std::vector<CardMark>();
  // Each rectangle of the area under a clip of its own: inside a plain rectangle the felt and
  // the card pictures go onto the window's image as straight copies, where a clip of several
  // rectangles blends them row by row and hands the rows to the painter's helper threads.
  for (const QRect& r : area.intersected(rect())) paintRect(p, r, withItems, marks);
}

void TableView::paintRect(QPainter& p, QRect w, bool withItems,
                          const std::vector<CardMark>& allMarks) const {
  p.save();
  p.setClipRect(w);
  // The felt covers the whole widget, so a table shown smaller than it has no edge.
  drawFeltImage(p);
  if (withItems) {
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal s = scale();
    const QPointF o = origin();
    p.translate(o);
    p.scale(s, s);
    // Every item that touches those widget pixels, in table coordinates.
    const QRectF back(QPointF(w.topLeft() - o) / s, QSizeF(w.size()) / s);
    const QRect t = back.toAlignedRect().adjusted(-1, -1, 1, 1);
    const platform::TableRect touched{t.x(), t.y(), t.width(), t.height()};
    const qreal ratio = p.device()->devicePixelRatio() * s;
    for (const platform::TableItem& item : items()) {
      // A gliding card is painted where it is on its way, in its place in the order.
      if (const Motion* m = item.kind == platform::TableItem::Card ? glideOf(item.card) : nullptr) {
        if (motionRect(*m).intersects(t)) drawMotion(p, *m, ratio);
        continue;
      }
      if (item.rect.intersects(touched)) drawItem(p, item, ratio);
    }
    // The marks on the strips in these pixels.
    std::vector<CardMark> marks;
    for (const CardMark& m : allMarks)
      if (m.strip.intersects(t) && glideOf(m.card) == nullptr) marks.push_back(m);
    if (!marks.empty()) paintCardMarks(p, marks, font_);
    // The fading cards over what lies beneath them.
    for (const Motion& m : motions_)
      if (m.fade && toQRect(m.item.rect).intersects(t)) drawMotion(p, m, ratio);
  }
  p.restore();
}

QImage TableView::picture(bool withItems) const {
  const qreal dpr = devicePixelRatioF();
  const QSize shown = size().expandedTo(QSize(1, 1));
  QImage image(static_cast<int>(std::ceil(shown.width() * dpr)),
               static_cast<int>(std::ceil(shown.height() * dpr)), QImage::Format_RGB32);
  image.setDevicePixelRatio(dpr);
  QPainter p(&image);
  paintTable(p, QRegion(QRect(QPoint(0, 0), shown)), withItems);
  return image;
}

QImage TableView::surface() const { return picture(true); }

QImage TableView::felt() const { return picture(false); }

void TableView::repaintWidget(const QRegion& area) {
  if (isVisible() && !area.isEmpty()) QWidget::update(area.intersected(rect()));
}

void TableView::drawFelt(QPainter& p, QRect r) const {
  // The felt as it lies under that rectangle: the same light whatever part is painted.
  const QRect w = p.transform().mapRect(QRectF(r)).toAlignedRect();
  p.save();
  p.resetTransform();
  p.setClipRect(w, Qt::IntersectClip);
  drawFeltImage(p);
  p.restore();
}

void TableView::redrawAll() { QWidget::update(); }

// The felt's light is so soft (one shade of green in some thirty pixels) that a picture of it at
// an eighth of the widget's size, made once per size and scaled up plainly, looks the same as the
// gradient and costs a fraction of it: about 60 kB at 1280 x 800. (A smooth scaling would look no
// different and would wake the painter's helper threads at every paint.)
void TableView::drawFeltImage(QPainter& p) const {
  const QSize whole = size().expandedTo(QSize(1, 1));
  const QSize small((whole.width() + kFeltShrink - 1) / kFeltShrink,
                    (whole.height() + kFeltShrink - 1) / kFeltShrink);
  if (felt_.size() != small || feltFor_ != whole) {
    felt_ = QImage(small, QImage::Format_RGB32);
    QPainter fp(&felt_);
    paintFelt(fp, QRectF(QPointF(0, 0), QSizeF(small)));
    feltFor_ = whole;
  }
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QRectF(QPointF(0, 0), QSizeF(whole)), felt_);
  p.restore();
}

void TableView::showNow(QRect r) {
  if (!r.isEmpty()) repaintWidget(toWidget(r));
}

void TableView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  paintTable(p, event->region());
  if (!firstPaintDone_) {
    firstPaintDone_ = true;
    if (onFirstPaint) onFirstPaint();
  }
}

void TableView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The table laid out for the new size before anything is painted at it: the window paints the
  // table once, not once as it was and again as it is laid out.
  if (onResized) onResized();
  rescaled();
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

platform::ScreenMetrics TableView::shape() const {
  platform::ScreenMetrics m;
  m.width = tableSize_.width();
  m.height = tableSize_.height();
  m.textHeight = QFontMetrics(font_).height();
  return m;
}

void TableView::changed(const platform::TableRect& area) {
  const QRect r = toQRect(area);
  showNow(r.intersected(QRect(QPoint(0, 0), tableSize_)));
  // A card laid over another's index marks that one on its strip, outside the changed part.
  for (const CardMark& m : coveredIndexes(items())) {
    const QRect card = toQRect(std::find_if(items().begin(), items().end(), [&m](const auto& i) {
                                 return i.kind == platform::TableItem::Card && i.card == m.card;
                               })->rect);
    if (card.intersects(r) && !r.contains(m.strip)) showNow(m.strip);
  }
}

void TableView::wipeTable() {
  if (beforeWipe) beforeWipe();
  motions_.clear();
  CardTable::wipe();
}

void TableView::drawText(int x, int y, const std::string& text) { addTextAt(x, y, text, 0, false); }

void TableView::showInstruction(bool abovePile, const platform::Text& text) {
  const platform::Place p = platform::instructionPlace(abovePile, shape());
  drawText(p.x, p.y, shownText(text).toStdString());
}

void TableView::showSeatName(SeatNo s, const std::string& name, bool dealer) {
  const platform::Place p = platform::namePlace(s, shape());
  drawSeatName(s, p.x, p.y, name, dealer);
}

void TableView::repaint(CardId c, int x, int y) {
  CardTable::repaint(c, x, y);
  const auto it = std::find_if(items().begin(), items().end(), [c](const platform::TableItem& i) {
    return i.kind == platform::TableItem::Card && i.card == c;
  });
  if (it == items().end() || !it->faceUp) return;
  const QRect turned = toQRect(it->rect);
  // The cards of its row painted after it, each on the one before: the first lies on it.
  std::vector<platform::TableItem> over;
  QRect row = turned;
  for (auto later = it + 1; later != items().end(); ++later) {
    if (later->kind == platform::TableItem::Card && later->rect.y == turned.y() &&
        toQRect(later->rect).intersects(row)) {
      over.push_back(*later);
      row |= toQRect(later->rect);
    }
  }
  if (over.empty()) return;
  const bool leftwards = over.front().rect.x < turned.x();
  constexpr int kGap = 1;
  const int dx = leftwards ? turned.left() - kGap - (over.front().rect.x + over.front().rect.width)
                           : turned.right() + 1 + kGap - over.front().rect.x;
  // Room: the moved cards stay on the table and off everything else on it.
  const QRect table(QPoint(0, 0), tableSize_);
  for (const platform::TableItem& o : over) {
    const QRect to = toQRect(o.rect).translated(dx, 0);
    if (!table.contains(to)) return;
    for (const platform::TableItem& i : items()) {
      const bool ofTheRow =
          i.kind == platform::TableItem::Card &&
          (i.card == c || std::any_of(over.begin(), over.end(), [&i](const platform::TableItem& m) {
             return m.card == i.card;
           }));
      if (!ofTheRow && toQRect(i.rect).intersects(to)) return;
    }
  }
  for (const platform::TableItem& o : over) move(o.card, o.rect.x + dx, o.rect.y);
}

// --- motion ---

void TableView::move(CardId c, int x, int y) {
  const CardState was = card(c);
  const auto shown =
      std::find_if(items().begin(), items().end(), [c](const platform::TableItem& i) {
        return i.kind == platform::TableItem::Card && i.card == c;
      });
  const bool glides =
      isVisible() && was.placed && shown != items().end() && (was.x != x || was.y != y);
  std::erase_if(motions_, [c](const Motion& m) { return m.item.card == c; });
  if (glides) {
    Motion m;
    m.item = *shown;
    m.item.rect.x = x;
    m.item.rect.y = y;
    m.from = QPoint(was.x, was.y);
    m.start = motionClock_.elapsed();
    m.ms = kGlideMs;
    m.shown = toWidget(QRect(m.from, QSize(m.item.rect.width, m.item.rect.height)));
    motions_.push_back(m);
    motionTimer_->setInterval(kFrameMs);
    motionTimer_->start();
  }
  CardTable::move(c, x, y);
}

void TableView::erase(CardId c) {
  std::erase_if(motions_, [c](const Motion& m) { return m.item.card == c; });
  const auto shown =
      std::find_if(items().begin(), items().end(), [c](const platform::TableItem& i) {
        return i.kind == platform::TableItem::Card && i.card == c;
      });
  if (isVisible() && shown != items().end()) {
    Motion m;
    m.item = *shown;
    m.fade = true;
    m.start = motionClock_.elapsed();
    m.ms = kFadeMs;
    m.shown = toWidget(toQRect(m.item.rect));
    motions_.push_back(m);
    motionTimer_->setInterval(kFrameMs);
    motionTimer_->start();
  }
  CardTable::erase(c);
}

qreal TableView::progress(const Motion& m) const {
  return std::clamp<qreal>(qreal(motionClock_.elapsed() - m.start) / m.ms, 0.0, 1.0);
}

QRect TableView::motionRect(const Motion& m) const {
  const QRect to = toQRect(m.item.rect);
  if (m.fade) return to;
  const qreal t = progress(m);
  const qreal eased = 1 - (1 - t) * (1 - t);  // quick off the pile, slowing into place
  const QPoint at(static_cast<int>(std::lround(m.from.x() + (to.x() - m.from.x()) * eased)),
                  static_cast<int>(std::lround(m.from.y() + (to.y() - m.from.y()) * eased)));
  return QRect(at, to.size());
}

const TableView::Motion* TableView::glideOf(CardId c) const {
  for (const Motion& m : motions_)
    if (!m.fade && m.item.card == c) return &m;
  return nullptr;
}

void TableView::drawMotion(QPainter& p, const Motion& m, qreal ratio) const {
  platform::TableItem item = m.item;
  const QRect r = motionRect(m);
  item.rect = platform::TableRect{r.x(), r.y(), r.width(), r.height()};
  p.save();
  if (m.fade) p.setOpacity(1.0 - progress(m));
  drawItem(p, item, ratio);
  p.restore();
}

void TableView::advance() {
  if (motions_.empty()) {
    motionTimer_->stop();
    return;
  }
  QRegion dirty;
  for (Motion& m : motions_) {
    const QRect now = toWidget(motionRect(m));
    dirty += m.shown.united(now);
    m.shown = now;
  }
  std::erase_if(motions_, [this](const Motion& m) { return progress(m) >= 1.0; });
  if (motions_.empty()) motionTimer_->stop();
  repaintWidget(dirty);
}

void TableView::finishMotion() {
  if (motions_.empty()) return;
  QRegion dirty;
  for (const Motion& m : motions_) dirty += m.shown.united(toWidget(toQRect(m.item.rect)));
  motions_.clear();
  motionTimer_->stop();
  repaintWidget(dirty);
}

void TableView::drawSeatName(SeatNo s, int x, int y, const std::string& name, bool dealer) {
  addTextAt(x, y, name, s, dealer, playedByComputer && playedByComputer(s));
}

void TableView::copyFrom(const TableView& other, const std::function<std::string(SeatNo s)>& note) {
  setTableSize(other.tableSize());
  resetAll();
  selectBack(other.selectedBack());
  for (const platform::TableItem& item : other.items()) {
    switch (item.kind) {
      case platform::TableItem::Back:
        paintBack(item.design, item.rect.x, item.rect.y);
        break;
      case platform::TableItem::Card:
        selectBack(item.design);
        setFaceUp(item.card, item.faceUp);
        place(item.card, item.rect.x, item.rect.y);
        break;
      case platform::TableItem::Text:
        if (item.seat != 0) {
          addTextAt(item.rect.x, item.rect.y, item.text + note(item.seat), item.seat, item.dealer,
                    item.byComputer);
        } else {
          addTextAt(item.rect.x, item.rect.y, item.text, 0, false);
        }
        break;
    }
  }
}

void TableView::lightSeat(SeatNo s) {
  if (s == lit_) return;
  const SeatNo was = lit_;
  lit_ = s;
  for (const platform::TableItem& item : items()) {
    if (item.seat != 0 && (item.seat == was || item.seat == s)) changed(item.rect);
  }
}

void TableView::addTextAt(int x, int y, const std::string& text, SeatNo seat, bool dealer,
                          bool byComputer) {
  const QString shown = QString::fromStdString(text);
  const QFontMetrics fm(font_);
  // The computer's mark follows the name.
  const int width = fm.horizontalAdvance(shown) + (byComputer ? kMarkGap + fm.height() : 0);
  // A name written at a right-hand seat's first card would run off the table: it is moved in
  // just far enough to be read whole.
  if (x + width > tableSize_.width()) x = std::max(0, tableSize_.width() - width - 2);
  QRect rect(x, y, width, fm.height());
  // The dealer's name has the dealer's button beside it, on the side towards the table's centre.
  if (dealer) {
    rect.setWidth(width + fm.height() + kDealerGap);
    if (rect.right() >= tableSize_.width()) rect.moveRight(tableSize_.width() - 2);
  }
  addText(platform::TableRect{rect.x(), rect.y(), rect.width(), rect.height()}, text, seat, dealer,
          byComputer);
}

}  // namespace zolba::ui
