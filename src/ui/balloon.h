// The speech balloon: a rounded box with a tail towards the speaker, inside the table, with its
// text centred and wrapped. Where the shape leaves room the table beneath shows.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/platform.h"
#include "ui/balloon_shape.h"

namespace zolba::ui {

class TableView;

class BalloonView final : public QWidget, public platform::Balloon {
 public:
  explicit BalloonView(TableView* table);

  QString text() const { return text_; }

  SeatNo speaker() const { return speaker_; }

  void showWords(const std::string& text, SeatNo speaker, const platform::TableRect& at) override;
  void hideBalloon() override;
  // Placed and sized again for the table's scale.
  void rescale();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TableView* table_;
  QString text_;
  SeatNo speaker_ = 0;
  BalloonTail tail_ = BalloonTail::None;
  platform::TableRect at_{0, 0, 70, 93};  // where it lies on the table
};

}  // namespace zolba::ui
