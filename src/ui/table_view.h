// The table: it paints the card table (the cards, the backs and the texts, in the order they were
// drawn) into one image the size of the table, and the widget shows that image.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "platform/card_table.h"
#include "platform/platform.h"

namespace zolba::ui {

inline const QColor kTableGreen(0, 128, 0);
inline const QColor kLitName(255, 214, 64);  // a deciding seat's name

class TableView final : public QWidget, public platform::CardTable, public platform::TableDrawing {
 public:
  explicit TableView(QWidget* parent = nullptr);

  // Fixes the size of the table in pixels (once the window has its size) and clears it.
  void setTableSize(QSize size);
  QSize tableSize() const { return tableSize_; }
  const QImage& surface() const { return image_; }
  const QImage& felt() const { return felt_; }
  // Everything drawn again, as when the card pictures change.
  void redrawAll();
  QFont tableFont() const { return font_; }

  // The table is shown at this scale (1 unless the window is smaller than the table).
  qreal scale() const;
  QPoint toTable(QPoint widgetPoint) const;
  QRect toWidget(QRect tableRect) const;
  // A child (panel, balloon) kept at a table position whatever the scale.
  void placeChild(QWidget* child, QPoint tablePoint);

  std::function<void(int x, int y)> onLeftPress;  // table coordinates
  std::function<void()> onSpace;
  std::function<void()> onFirstPaint;

  // TableDrawing
  platform::ScreenMetrics metrics() override;
  void wipeTable() override;
  void drawText(int x, int y, const std::string& text) override;
  void drawSeatName(SeatNo s, int x, int y, const std::string& name, bool dealer) override;

  // The seat whose name is lit while it decides (0: none).
  void lightSeat(SeatNo s);
  SeatNo litSeat() const { return lit_; }

  using platform::CardTable::move;
  using platform::CardTable::repaint;
  using QWidget::move;
  using QWidget::repaint;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 protected:
  void changed(const platform::TableRect& area) override;

 private:
  void recompose(QRect tableRect);  // redraws that part of the image from the card table
  void drawItem(QPainter& p, const platform::TableItem& item) const;
  void showNow(QRect tableRect);  // the changed part reaches the screen before the game goes on
  void rebuildImage();

  QSize tableSize_;
  QImage image_;
  QFont font_;
  bool firstPaintDone_ = false;
  SeatNo lit_ = 0;
  void addTextAt(int x, int y, const std::string& text, SeatNo seat, bool dealer);
  void drawFelt(QPainter& p, QRect tableRect) const;
  QImage felt_;
};

}  // namespace zolba::ui
