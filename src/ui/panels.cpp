// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "ui/table_view.h"

namespace zolba::ui {

namespace {
const QColor kFace(224, 221, 212);
const QColor kCaption(84, 98, 122);
const QColor kBorder(60, 60, 60);
}  // namespace

PanelWidget::PanelWidget(QWidget* parent, const QString& caption, QSize sizeDu,
                         std::vector<Label> labels)
    : QWidget(parent), caption_(caption), sizeDu_(sizeDu), labels_(std::move(labels)) {
  // Shown for reading only: no input reaches it and nothing in it takes the focus.
  setEnabled(false);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(caption_);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setScale(1.0);
  baseSize_ = size();
}

void PanelWidget::setScale(qreal scale) {
  if (scale == scale_) return;
  scale_ = scale;
  // Below the scale its letters can be read at (on the screen's pixels: at device scale 2 the
  // letters have twice the pixels), the panel is laid out as at scale 1 and shown shrunk as a
  // picture, as the whole table is: its lines keep their places and proportions.
  shrink_ = scale * devicePixelRatioF() < kReadableScale ? scale : 1.0;
  if (shrink_ < 1.0) scale = 1.0;
  // The panel grows with its font: its sizes are dialog units of that font.
  font_ = dialogFont();
  font_.setPointSizeF(font_.pointSizeF() * scale);
  QSize size;
  // A small font rounds its letters up: below scale 1 the panel takes a smaller one until it is
  // no larger than the table's scale makes it, so that it keeps clear of the seats.
  for (int tries = 0; tries < 12; ++tries) {
    captionFont_ = font_;
    captionFont_.setBold(true);
    units_ = DialogUnits::of(font_);
    const QSize body(units_.x(sizeDu_.width()), units_.y(sizeDu_.height()));
    size = QSize(body.width() + 2, body.height() + captionHeight() + 2);
    if (scale >= 1.0 || baseSize_.isEmpty() || size.height() <= baseSize_.height() * scale + 1)
      break;
    font_.setPointSizeF(font_.pointSizeF() * 0.94);
  }
  laidOut_ = size;
  if (shrink_ < 1.0) {
    size = QSize(std::max(1, static_cast<int>(std::lround(size.width() * shrink_))),
                 std::max(1, static_cast<int>(std::lround(size.height() * shrink_))));
  }
  setFixedSize(size);
  update();
}

int PanelWidget::captionHeight() const { return QFontMetrics(captionFont_).height() + 3; }

void PanelWidget::setCaption(const QString& caption) {
  caption_ = caption;
  setAccessibleName(caption);
  update();
}

bool PanelWidget::hasField(int number) const {
  return std::any_of(labels_.begin(), labels_.end(),
                     [number](const Label& l) { return l.field == number; });
}

QString PanelWidget::field(int number) const {
  for (const Label& l : labels_)
    if (l.field == number) return l.text;
  return {};
}

void PanelWidget::setField(int number, const QString& text) {
  for (Label& l : labels_)
    if (l.field == number) l.text = text;
  update();
}

QRect PanelWidget::fieldRect(int number) const {
  for (const Label& l : labels_) {
    if (l.field != number) continue;
    const QRect r = units_.rect(l.du.x(), l.du.y(), l.du.width(), l.du.height())
                        .translated(1, 1 + captionHeight());
    if (shrink_ >= 1.0) return r;
    return QRectF(QPointF(r.topLeft()) * shrink_, QSizeF(r.size()) * shrink_).toAlignedRect();
  }
  return {};
}

void PanelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (shrink_ >= 1.0) {
    paintPanel(p);
    return;
  }
  // Painted at the scale it can be read at, then shrunk smoothly onto the widget.
  const qreal dpr = devicePixelRatioF();
  QImage whole(static_cast<int>(std::ceil(laidOut_.width() * dpr)),
               static_cast<int>(std::ceil(laidOut_.height() * dpr)), QImage::Format_RGB32);
  whole.setDevicePixelRatio(dpr);
  {
    QPainter wp(&whole);
    paintPanel(wp);
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(rect()), whole);
}

void PanelWidget::paintPanel(QPainter& p) {
  const QRect all(QPoint(0, 0), laidOut_);
  p.fillRect(all, kFace);
  const int ch = captionHeight();
  p.fillRect(QRect(1, 1, all.width() - 2, ch), kCaption);
  p.setPen(kBorder);
  p.drawRect(all.adjusted(0, 0, -1, -1));
  p.setFont(captionFont_);
  p.setPen(Qt::white);
  p.drawText(QRect(4, 1, all.width() - 8, ch), Qt::AlignLeft | Qt::AlignVCenter, caption_);
  p.setFont(font_);
  p.setPen(Qt::black);
  p.translate(1, 1 + ch);
  // The lines of a label are 7.5 dialog units apart, so that "3>\n\n2>" stands beside the
  // fields 15 units apart; a field's text starts a little in, clear of its label, and may run
  // past its own width.
  const double line = units_.baseY * 15.0 / 16.0;
  const int ascent = QFontMetrics(font_).ascent();
  for (const Label& l : labels_) {
    const QRect r = units_.rect(l.du.x(), l.du.y(), l.du.width(), l.du.height());
    const int indent = l.field >= 0 ? 2 : 0;
    const QStringList lines = l.text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
      p.drawText(QPoint(r.left() + indent, r.top() + static_cast<int>(i * line) + ascent),
                 lines[i]);
  }
}

// --- the game's panels ---

namespace {
using L = PanelWidget::Label;
using platform::Panel;

std::vector<L> pointsLabels() {
  return {{{5, 15, 15, 25}, "3>\n\n2>"}, {{60, 15, 15, 25}, "5 >\n\n6 >"},
          {{35, 0, 10, 7}, "4>"},        {{35, 40, 10, 7}, "1>"},
          {{45, 0, 20, 7}, "0", 1003},   {{20, 15, 15, 7}, "0", 1002},
          {{20, 30, 15, 7}, "0", 1001},  {{75, 15, 15, 7}, "0", 1004},
          {{75, 30, 15, 7}, "0", 1005},  {{45, 40, 19, 7}, "0", 1000}};
}

std::vector<L> betsLabels() {
  return {{{5, 10, 10, 25}, "3>\n\n2>"}, {{65, 10, 15, 25}, "5 >\n\n6 >"},
          {{35, 0, 10, 7}, "4>"},        {{35, 40, 10, 8}, "1>"},
          {{50, 0, 10, 10}, "", 1009},   {{20, 10, 10, 10}, "", 1008},
          {{20, 25, 10, 9}, "", 1007},   {{80, 10, 10, 10}, "", 1010},
          {{80, 25, 10, 9}, "", 1011},   {{50, 40, 10, 10}, "", 1006}};
}

std::vector<L> potLabels() {
  return {{{20, 15, 25, 7}, "0", 1022},
          {{45, 15, 20, 8}, QCoreApplication::translate("Panels", "Chips")}};
}

std::vector<L> bankLabels() {
  return {{{0, 0, 15, 40}, "1.>\n\n2.>\n\n3.>"},
          {{44, 0, 16, 40}, "4.>\n\n5.>\n\n6.>"},
          {{15, 1, 26, 7}, "", 1023},
          {{15, 15, 26, 7}, "", 1024},
          {{15, 30, 26, 7}, "", 1025},
          {{60, 0, 26, 7}, "", 1026},
          {{60, 15, 26, 7}, "", 1027},
          {{60, 30, 26, 7}, "", 1028}};
}
}  // namespace

void PanelsView::createPanels() {
  auto make = [this](Panel id, const char* caption, QSize du, std::vector<L> labels) {
    auto* w = new PanelWidget(table_, QCoreApplication::translate("Panels", caption), du,
                              std::move(labels));
    panels_[id] = w;
    return w;
  };
  PanelWidget* points =
      make(Panel::Points, QT_TRANSLATE_NOOP("Panels", "Visible Points"), {93, 53}, pointsLabels());
  PanelWidget* bets =
      make(Panel::Bets, QT_TRANSLATE_NOOP("Panels", "Bet Levels in Chips"), {93, 53}, betsLabels());
  PanelWidget* pot =
      make(Panel::Pot, QT_TRANSLATE_NOOP("Panels", "Total Pot"), {92, 40}, potLabels());
  PanelWidget* bank =
      make(Panel::Bank, QT_TRANSLATE_NOOP("Panels", "Player's Bank"), {92, 40}, bankLabels());
  placePanels();
  for (PanelWidget* w : {points, bets, pot, bank}) w->show();
}

void PanelsView::placePanels() {
  if (panels_.empty()) return;
  // The corners of the table as it is shown: the left panels from their left edge, the right
  // ones from their right edge, the lower ones from their bottom edge, so that a panel never
  // runs off the table whatever its font makes of its size.
  const qreal s = table_->scale();
  const QSize t = table_->tableSize();
  const DialogUnits u = DialogUnits::of(dialogFont());
  auto at = [this](int x, int y) { return table_->toWidgetF(QPointF(x, y)).toPoint(); };
  for (auto& [id, w] : panels_) w->setScale(s);
  const int bottom = t.height() - 40;
  panel(Panel::Points)->move(at(u.x(1), 0));
  PanelWidget* bets = panel(Panel::Bets);
  bets->move(at(t.width() - 1, 0) - QPoint(bets->width(), 0));
  // The lower panels stay under the side seats' rows, which end 134 pixels above the table's
  // bottom, however much their font (never smaller than the desktop's own) makes of them.
  const int underRows = at(0, t.height() - 133).y();
  PanelWidget* pot = panel(Panel::Pot);
  pot->move(at(0, 0).x(), std::max(underRows, at(0, bottom).y() - pot->height()));
  PanelWidget* bank = panel(Panel::Bank);
  bank->move(at(t.width() - 1, 0).x() - bank->width(),
             std::max(underRows, at(0, bottom).y() - bank->height()));
}

PanelWidget* PanelsView::panel(Panel id) const {
  auto it = panels_.find(id);
  return it == panels_.end() ? nullptr : it->second;
}

int PanelsView::pointsField(SeatNo s) { return 999 + s; }
int PanelsView::betField(SeatNo s) { return 1005 + s; }
int PanelsView::bankField(SeatNo s) { return 1022 + s; }
int PanelsView::potField() { return 1022; }

void PanelsView::setField(Panel id, int field, const QString& text) {
  PanelWidget* w = panel(id);
  if (w == nullptr) return;
  w->setField(field, text);
  // A screen reader reads the panel seat by seat.
  QStringList parts;
  if (id == Panel::Pot) {
    parts << w->field(potField());
  } else {
    for (SeatNo s = 1; s <= kSeats; ++s) {
      const int f = id == Panel::Points ? pointsField(s)
                    : id == Panel::Bets ? betField(s)
                                        : bankField(s);
      //: A panel for a screen reader: %1 the seat's number, %2 its figure.
      parts << QCoreApplication::translate("Access", "seat %1: %2").arg(s).arg(w->field(f));
    }
  }
  w->setAccessibleDescription(parts.join(QStringLiteral("; ")));
}

void PanelsView::showPoints(SeatNo s, const std::string& text) {
  setField(Panel::Points, pointsField(s), QString::fromStdString(text));
}
void PanelsView::showBet(SeatNo s, Chips bet) {
  setField(Panel::Bets, betField(s), QString::number(bet));
}
void PanelsView::showBank(SeatNo s, Chips bank) {
  setField(Panel::Bank, bankField(s), QString::number(bank));
}
void PanelsView::showPot(Chips pot) { setField(Panel::Pot, potField(), QString::number(pot)); }

void PanelsView::setPointsCaption(const std::string& caption) {
  if (PanelWidget* w = panel(Panel::Points)) w->setCaption(QString::fromStdString(caption));
}

void PanelsView::repaintPanel(Panel id) {
  if (PanelWidget* w = panel(id)) w->update();
}

}  // namespace zolba::ui
