// SPDX-License-Identifier: GPL-3.0-or-later
// Our own deck: the 52 faces and the ten back designs, drawn as vectors into any rectangle.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "game/card_names.h"
#include "platform/platform.h"
#include "platform/table_places.h"
#include "ui/card_painter.h"

namespace zolba::ui {

// Our own pictures, painted to fill r.
void paintOwnFace(QPainter& p, const QRectF& r, int card);
void paintOwnBack(QPainter& p, const QRectF& r, int design);

class OwnDeck final : public CardPainter {
 public:
  void paintFace(QPainter& p, const QRectF& r, int card) override { paintOwnFace(p, r, card); }
  void paintBack(QPainter& p, const QRectF& r, int design) override { paintOwnBack(p, r, design); }
};

}  // namespace zolba::ui
