#include "ui/card_art.h"

#include <QFont>
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <map>
#include <utility>

namespace zolba::ui {

namespace {

const QColor kRed(196, 20, 28);
const QColor kBlack(20, 20, 20);
const QColor kEdge(90, 90, 90);

QColor suitColour(Suit s) { return (s == Suit::Diamonds || s == Suit::Hearts) ? kRed : kBlack; }

QPainterPath heartUnit() {
  QPainterPath p;
  p.moveTo(0.5, 0.25);
  p.cubicTo(0.5, 0.02, 0.0, -0.02, 0.0, 0.34);
  p.cubicTo(0.0, 0.6, 0.33, 0.74, 0.5, 1.0);
  p.cubicTo(0.67, 0.74, 1.0, 0.6, 1.0, 0.34);
  p.cubicTo(1.0, -0.02, 0.5, 0.02, 0.5, 0.25);
  p.closeSubpath();
  return p;
}

QPainterPath stemUnit() {
  QPainterPath p;
  p.moveTo(0.5, 0.55);
  p.quadTo(0.52, 0.9, 0.3, 1.0);
  p.lineTo(0.7, 1.0);
  p.quadTo(0.48, 0.9, 0.5, 0.55);
  p.closeSubpath();
  return p;
}

// The suit symbol filling the unit square.
QPainterPath suitUnit(Suit s) {
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  switch (s) {
    case Suit::Hearts:
      p = heartUnit();
      break;
    case Suit::Diamonds:
      p.moveTo(0.5, 0.0);
      p.lineTo(0.88, 0.5);
      p.lineTo(0.5, 1.0);
      p.lineTo(0.12, 0.5);
      p.closeSubpath();
      break;
    case Suit::Spades: {
      // An upside-down heart over the stem.
      QTransform flip(1, 0, 0, -0.82, 0, 0.82);
      p = flip.map(heartUnit());
      p.setFillRule(Qt::WindingFill);
      p.addPath(stemUnit());
      break;
    }
    case Suit::Clubs:
      p.addEllipse(QPointF(0.5, 0.25), 0.225, 0.225);
      p.addEllipse(QPointF(0.26, 0.56), 0.225, 0.225);
      p.addEllipse(QPointF(0.74, 0.56), 0.225, 0.225);
      p.addRect(QRectF(0.45, 0.35, 0.1, 0.3));
      p.addPath(stemUnit());
      break;
  }
  return p;
}

// A pip of the given size centred on c; pips on the lower half stand upside down.
void pip(QPainter& p, Suit s, QPointF c, qreal w, qreal h, bool flipped) {
  QTransform t;
  t.translate(c.x(), c.y());
  if (flipped) t.rotate(180);
  t.translate(-w / 2, -h / 2);
  t.scale(w, h);
  p.fillPath(t.map(suitUnit(s)), suitColour(s));
}

QString rankText(int rank) {
  static const char* const texts[] = {"",  "A", "2", "3",  "4", "5", "6",
                                      "7", "8", "9", "10", "J", "Q", "K"};
  return QString::fromLatin1(texts[rank]);
}

void cardOutline(QPainter& p, const QColor& fill) {
  p.setPen(QPen(kEdge, 1));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(0.5, 0.5, kCardW - 1, kCardH - 1), 4, 4);
}

// Rank and small suit in the top left corner; the painter is turned for the other corner.
void cornerIndex(QPainter& p, int rank, Suit s) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(rank == 10 ? 11 : 12);
  f.setBold(true);
  if (rank == 10) f.setLetterSpacing(QFont::AbsoluteSpacing, -1.0);
  p.setFont(f);
  p.setPen(suitColour(s));
  p.drawText(QRectF(1, 2, 14, 13), Qt::AlignHCenter | Qt::AlignVCenter, rankText(rank));
  pip(p, s, QPointF(8, 20.5), 8, 9, false);
}

void courtPicture(QPainter& p, int rank, Suit s) {
  const QRectF frame(15.5, 13.5, 40, 69);
  const QColor colour = suitColour(s);
  p.setPen(QPen(colour, 1));
  p.setBrush(QColor(252, 240, 200));
  p.drawRect(frame);
  // A band of the suit's colour across the middle, the letter on it.
  const QColor band =
      s == Suit::Diamonds || s == Suit::Hearts ? QColor(250, 205, 205) : QColor(205, 215, 240);
  p.fillRect(QRectF(16, 34, 39, 28), band);
  p.setPen(QPen(QColor(212, 170, 40), 1));
  p.drawLine(QPointF(16, 34), QPointF(55, 34));
  p.drawLine(QPointF(16, 62), QPointF(55, 62));
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setPixelSize(26);
  f.setBold(true);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(QRectF(15, 33, 41, 30), Qt::AlignCenter, rankText(rank));
  pip(p, s, QPointF(35.5, 23.5), 13, 14, false);
  pip(p, s, QPointF(35.5, 72.5), 13, 14, true);
  // Small crowns for king and queen, a feather for the jack.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(212, 170, 40));
  if (rank != 11) {
    QPolygonF crown;
    crown << QPointF(19, 20) << QPointF(21, 15) << QPointF(23, 18) << QPointF(25, 15)
          << QPointF(27, 18) << QPointF(29, 15) << QPointF(31, 20);
    if (rank == 12) crown = QTransform().translate(0, 0).map(crown);
    p.drawPolygon(crown);
    p.drawPolygon(QTransform(-1, 0, 0, -1, 71, 96).map(crown));
  } else {
    p.drawEllipse(QRectF(19, 15, 6, 9));
    p.drawEllipse(QRectF(46, 72, 6, 9));
  }
}

void pipPicture(QPainter& p, int rank, Suit s) {
  if (rank == 1) {
    pip(p, s, QPointF(35.5, 48), 30, 32, false);
    return;
  }
  const qreal L = 22.5, M = 35.5, R = 48.5;
  auto Y = [](qreal f) { return 12.0 + f * 72.0; };  // rows between the corner indices
  std::vector<std::pair<qreal, qreal>> at;           // (x, row fraction)
  auto pair = [&](qreal f) {
    at.push_back({L, f});
    at.push_back({R, f});
  };
  switch (rank) {
    case 2:
      at = {{M, 0}, {M, 1}};
      break;
    case 3:
      at = {{M, 0}, {M, 0.5}, {M, 1}};
      break;
    case 4:
      pair(0), pair(1);
      break;
    case 5:
      pair(0), pair(1), at.push_back({M, 0.5});
      break;
    case 6:
      pair(0), pair(0.5), pair(1);
      break;
    case 7:
      pair(0), pair(0.5), pair(1), at.push_back({M, 0.25});
      break;
    case 8:
      pair(0), pair(0.5), pair(1), at.push_back({M, 0.25}), at.push_back({M, 0.75});
      break;
    case 9:
      pair(0), pair(1.0 / 3), pair(2.0 / 3), pair(1), at.push_back({M, 0.5});
      break;
    default:
      pair(0), pair(1.0 / 3), pair(2.0 / 3), pair(1), at.push_back({M, 1.0 / 6}),
          at.push_back({M, 5.0 / 6});
      break;
  }
  for (const auto& [x, f] : at) pip(p, s, QPointF(x, Y(f)), 11, 12, f > 0.5);
}

// --- backs ---

struct BackStyle {
  QColor base, ink;
};

const BackStyle kBackStyles[kBackDesigns] = {
    {QColor(30, 70, 160), QColor(140, 180, 255)},   // 0 blue lattice
    {QColor(170, 20, 30), QColor(255, 150, 150)},   // 1 red lattice
    {QColor(20, 60, 150), QColor(255, 255, 255)},   // 2 blue dots
    {QColor(20, 110, 50), QColor(120, 210, 140)},   // 3 green checks
    {QColor(100, 40, 140), QColor(220, 180, 255)},  // 4 purple diamonds
    {QColor(210, 110, 20), QColor(255, 220, 150)},  // 5 orange waves
    {QColor(0, 120, 125), QColor(170, 240, 235)},   // 6 teal rings
    {QColor(120, 25, 45), QColor(235, 190, 120)},   // 7 maroon stripes and oval
    {QColor(15, 30, 80), QColor(250, 230, 120)},    // 8 night sky with stars
    {QColor(25, 25, 25), QColor(215, 175, 55)},     // 9 black and gold
};

void backPattern(QPainter& p, int design, const QRectF& r) {
  const BackStyle& st = kBackStyles[design];
  p.fillRect(r, st.base);
  p.setPen(QPen(st.ink, 1));
  p.setBrush(Qt::NoBrush);
  switch (design) {
    case 0:
    case 1:
      for (qreal d = -kCardH; d < kCardW + kCardH; d += 6) {
        p.drawLine(QPointF(d, 0), QPointF(d + kCardH, kCardH));
        p.drawLine(QPointF(d, kCardH), QPointF(d + kCardH, 0));
      }
      break;
    case 2:
      p.setPen(Qt::NoPen);
      p.setBrush(st.ink);
      for (qreal y = r.top() + 3; y < r.bottom(); y += 6)
        for (qreal x = r.left() + 3 + (static_cast<int>(y) / 6 % 2) * 3; x < r.right(); x += 6)
          p.drawEllipse(QPointF(x, y), 1.3, 1.3);
      break;
    case 3:
      for (int y = 0; y * 6 < r.height(); ++y)
        for (int x = 0; x * 6 < r.width(); ++x)
          if ((x + y) % 2 == 0) p.fillRect(QRectF(r.left() + x * 6, r.top() + y * 6, 6, 6), st.ink);
      break;
    case 4:
      p.setPen(Qt::NoPen);
      p.setBrush(st.ink);
      for (qreal y = r.top(); y < r.bottom() + 8; y += 10)
        for (qreal x = r.left() + (static_cast<int>((y - r.top()) / 10) % 2) * 5; x < r.right() + 5;
             x += 10) {
          QPolygonF d;
          d << QPointF(x, y - 4) << QPointF(x + 3, y) << QPointF(x, y + 4) << QPointF(x - 3, y);
          p.drawPolygon(d);
        }
      break;
    case 5:
      p.setPen(QPen(st.ink, 1.5));
      for (qreal y = r.top() + 2; y < r.bottom(); y += 7) {
        QPainterPath w;
        w.moveTo(r.left(), y);
        for (qreal x = r.left(); x < r.right(); x += 8) {
          w.quadTo(x + 2, y - 3, x + 4, y);
          w.quadTo(x + 6, y + 3, x + 8, y);
        }
        p.drawPath(w);
      }
      break;
    case 6:
      for (qreal rad = 3; rad < 60; rad += 5) p.drawEllipse(r.center(), rad, rad);
      break;
    case 7:
      for (qreal x = r.left() + 2; x < r.right(); x += 5)
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
      p.setBrush(st.base);
      p.setPen(QPen(st.ink, 2));
      p.drawEllipse(r.center(), 18, 28);
      p.drawEllipse(r.center(), 10, 18);
      break;
    case 8: {
      p.setPen(Qt::NoPen);
      p.setBrush(st.ink);
      int n = 0;
      for (qreal y = r.top() + 5; y < r.bottom(); y += 11)
        for (qreal x = r.left() + 5 + (n++ % 2) * 5; x < r.right(); x += 11) {
          QPolygonF star;
          for (int i = 0; i < 10; ++i) {
            const qreal a = i * 3.14159265 / 5 - 3.14159265 / 2;
            const qreal rr = i % 2 ? 1.4 : 3.4;
            star << QPointF(x + rr * std::cos(a), y + rr * std::sin(a));
          }
          p.drawPolygon(star);
        }
      p.setBrush(QColor(250, 250, 220));
      p.drawEllipse(QPointF(r.right() - 14, r.top() + 14), 7, 7);
      p.setBrush(kBackStyles[8].base);
      p.drawEllipse(QPointF(r.right() - 11, r.top() + 12), 6, 6);
      break;
    }
    default: {
      p.setPen(QPen(st.ink, 1));
      for (int i = 0; i < 3; ++i)
        p.drawRect(r.adjusted(3 + i * 3, 3 + i * 3, -3 - i * 3, -3 - i * 3));
      QFont f(QStringLiteral("DejaVu Serif"));
      f.setPixelSize(30);
      f.setBold(true);
      p.setFont(f);
      p.setPen(st.ink);
      p.drawText(r, Qt::AlignCenter, QStringLiteral("Z"));
      break;
    }
  }
}

std::map<std::pair<int, int>, QImage>& cache() {
  static std::map<std::pair<int, int>, QImage> images;
  return images;
}

template <typename Paint>
const QImage& cached(int key, qreal dpr, Paint paint) {
  const int ratioKey = static_cast<int>(std::lround(dpr * 100));
  auto& images = cache();
  auto it = images.find({key, ratioKey});
  if (it != images.end()) return it->second;
  QImage img(static_cast<int>(std::ceil(kCardW * dpr)), static_cast<int>(std::ceil(kCardH * dpr)),
             QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p);
  }
  return images.emplace(std::make_pair(key, ratioKey), std::move(img)).first->second;
}

}  // namespace

Suit suitOf(int card) { return static_cast<Suit>(((card - 1) / 13) % 4); }
int rankOf(int card) { return ((card - 1) % 13) + 1; }

void paintFace(QPainter& p, int card) {
  if (card < 1 || card > 52) card = 1;
  const Suit s = suitOf(card);
  const int rank = rankOf(card);
  p.save();
  cardOutline(p, Qt::white);
  cornerIndex(p, rank, s);
  p.save();
  p.translate(kCardW, kCardH);
  p.rotate(180);
  cornerIndex(p, rank, s);
  p.restore();
  if (rank > 10) {
    courtPicture(p, rank, s);
  } else {
    pipPicture(p, rank, s);
  }
  p.restore();
}

void paintBack(QPainter& p, int design) {
  design = ((design % kBackDesigns) + kBackDesigns) % kBackDesigns;
  p.save();
  cardOutline(p, Qt::white);
  const QRectF inner(4, 4, kCardW - 8, kCardH - 8);
  QPainterPath clip;
  clip.addRoundedRect(inner, 2, 2);
  p.setClipPath(clip);
  backPattern(p, design, inner);
  p.setClipping(false);
  p.setPen(QPen(kBackStyles[design].base.darker(150), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(inner.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
  p.restore();
}

const QImage& faceImage(int card, qreal dpr) {
  return cached(card, dpr, [card](QPainter& p) { paintFace(p, card); });
}

const QImage& backImage(int design, qreal dpr) {
  design = ((design % kBackDesigns) + kBackDesigns) % kBackDesigns;
  return cached(-1 - design, dpr, [design](QPainter& p) { paintBack(p, design); });
}

}  // namespace zolba::ui
