// What draws a card: our own deck or one of the desktop's installed decks. Everything is painted
// into a rectangle in logical coordinates, so a card is sharp at any size and pixel ratio.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

namespace zolba::ui {

// The back designs 0..9 of the settings file, and the eleventh: the deck's own back.
inline constexpr int kBackDesigns = 10;
inline constexpr int kDeckOwnBack = 10;

class CardPainter {
 public:
  virtual ~CardPainter() = default;
  // Cards 1..52: clubs, diamonds, hearts, spades; ace first, king last.
  virtual void paintFace(QPainter& p, const QRectF& r, int card) = 0;
  virtual void paintBack(QPainter& p, const QRectF& r, int design) = 0;
};

}  // namespace zolba::ui
