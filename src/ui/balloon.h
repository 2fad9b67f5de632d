// SPDX-License-Identifier: GPL-3.0-or-later
// The speech balloon: a rounded box with a tail towards the speaker, inside the table, with its
// text centred and wrapped. Where the shape leaves room the table beneath shows.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "platform/platform.h"
#include "platform/table_places.h"
#include "ui/balloon_shape.h"
#include "ui/shown_text.h"

namespace zolba::ui {

class TableView;

class BalloonView final : public QWidget, public platform::Balloon {
 public:
  explicit BalloonView(TableView* table);

  QString text() const { return text_; }

  SeatNo speaker() const { return speaker_; }

  // The words at that spot of the table (the joining window is told where).
  void showWords(const std::string& text, SeatNo speaker, const platform::TableRect& at);
  // The words where they go on this table (table_places.h).
  void showWords(const platform::Text& text, SeatNo speaker) override;
  void hideBalloon() override;
  // Placed and sized again for the table's scale.
  void rescale();
  // Where a seat's cards lie on the table (empty: none): a seat's words go beside its cards
  // where the table has room, else to the spot the game gives.
  std::function<QRect(SeatNo s)> speakerCards;
  // Where the balloon lies on the table now.
  QRect tableRect() const { return QRect(at_.x, at_.y, at_.width, at_.height); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  platform::TableRect beside(SeatNo speaker, const platform::TableRect& at) const;
  TableView* table_;
  QString text_;
  SeatNo speaker_ = 0;
  BalloonTail tail_ = BalloonTail::None;
  platform::TableRect at_{0, 0, 70, 93};  // where it lies on the table
};

}  // namespace zolba::ui
