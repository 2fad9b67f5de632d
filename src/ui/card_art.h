// Our own deck: the 52 faces and the ten back designs, drawn as vectors into any rectangle.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "ui/card_painter.h"

namespace zolba::ui {

// The size the table lays cards out at, in logical pixels.
inline constexpr int kCardW = 71;
inline constexpr int kCardH = 96;

enum class Suit { Clubs, Diamonds, Hearts, Spades };

Suit suitOf(int card);
int rankOf(int card);

// Our own pictures, painted to fill r.
void paintOwnFace(QPainter& p, const QRectF& r, int card);
void paintOwnBack(QPainter& p, const QRectF& r, int design);

class OwnDeck final : public CardPainter {
 public:
  void paintFace(QPainter& p, const QRectF& r, int card) override { paintOwnFace(p, r, card); }
  void paintBack(QPainter& p, const QRectF& r, int design) override { paintOwnBack(p, r, design); }
};

// The pictures of the deck in use, as images of 71 x 96 logical pixels at the given ratio (see
// CardImages for other sizes).
const QImage& faceImage(int card, qreal dpr);
const QImage& backImage(int design, qreal dpr);

}  // namespace zolba::ui
