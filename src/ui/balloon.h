// The speech balloon: a small bordered box inside the table with its text centred and wrapped.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/platform.h"

namespace zolba::ui {

class TableView;

class BalloonView final : public QWidget, public platform::Balloon {
 public:
  explicit BalloonView(TableView* table);

  QString text() const { return text_; }

  SeatNo speaker() const { return speaker_; }

  void showWords(const std::string& text, SeatNo speaker, const platform::TableRect& at) override;
  void hideBalloon() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TableView* table_;
  QString text_;
  SeatNo speaker_ = 0;
};

}  // namespace zolba::ui
