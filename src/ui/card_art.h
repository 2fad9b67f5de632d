// Our own card pictures: the 52 faces and the ten back designs, drawn with QPainter at the
// classic 71 x 96 pixels (sharp at any device pixel ratio).
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace zolba::ui {

inline constexpr int kCardW = 71;
inline constexpr int kCardH = 96;
inline constexpr int kBackDesigns = 10;

enum class Suit { Clubs, Diamonds, Hearts, Spades };

// Cards 1..13 are clubs, 14..26 diamonds, 27..39 hearts, 40..52 spades; ace first, king last.
Suit suitOf(int card);
int rankOf(int card);

// Painted with the card's top left at the origin of the painter.
void paintFace(QPainter& p, int card);
void paintBack(QPainter& p, int design);

// The same pictures as images of 71 x 96 logical pixels at the given ratio, kept once made.
const QImage& faceImage(int card, qreal dpr);
const QImage& backImage(int design, qreal dpr);

}  // namespace zolba::ui
