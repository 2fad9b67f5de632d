// The table: one image the size of the table holds everything drawn on it (the green, the names,
// the instruction lines, the pile and the cards), and the widget paints that image. The card
// library lives here too, since it draws on the same image.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "platform/platform.h"

namespace zolba::ui {

inline const QColor kTableGreen(0, 128, 0);

class TableView final : public QWidget,
                        public platform::CardLibrary,
                        public platform::TableDrawing {
 public:
  explicit TableView(QWidget* parent = nullptr);

  // Fixes the size of the table in pixels (once the window has its size) and clears it.
  void setTableSize(QSize size);
  QSize tableSize() const { return tableSize_; }
  const QImage& surface() const { return image_; }
  // The bare table, as it shows where nothing lies.
  const QImage& felt() const { return felt_; }
  // Draws everything again from what lies on the table (the card pictures have changed).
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

  // CardLibrary
  void attach() override;
  void selectBack(int design) override;
  void paintBack(int design, int x, int y) override;
  void resetAll() override;
  void setFaceUp(platform::CardId card, bool faceUp) override;
  void setBlocked(platform::CardId card, bool blocked) override;
  void place(platform::CardId card, int x, int y) override;
  void move(platform::CardId card, int x, int y) override;
  void repaint(platform::CardId card, int x, int y) override;
  void erase(platform::CardId card) override;
  platform::CardId hitTest(int x, int y) override;
  int left(platform::CardId card) override;
  int top(platform::CardId card) override;

  // TableDrawing
  platform::ScreenMetrics metrics() override;
  void wipeTable() override;
  void drawText(int x, int y, const std::string& text) override;

  using QWidget::repaint;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // What has been drawn since the last wipe, oldest first; a card appears at most once.
  struct Item {
    enum Kind { Back, Text, Card } kind = Back;
    QRect rect;
    int design = 0;  // Back, and a face-down Card
    int card = 0;
    bool faceUp = true;
    bool dealer = false;  // a Text with the dealer's button beside it
    QString text;
  };
  struct CardState {
    bool faceUp = true;
    bool blocked = false;
    bool placed = false;
    int x = 0, y = 0;
  };

  static bool valid(platform::CardId card) { return card >= 1 && card <= 52; }
  CardState& state(platform::CardId card) { return cards_[static_cast<std::size_t>(card)]; }
  Item cardItem(platform::CardId card, int x, int y) const;
  std::vector<Item>::iterator findCard(platform::CardId card);
  // Puts the card's picture on top at x, y; returns the rectangle it left.
  QRect putOnTop(platform::CardId card, int x, int y);
  void recompose(QRect tableRect);  // redraws that part of the image from the list
  void drawItem(QPainter& p, const Item& item) const;
  void drawFelt(QPainter& p, QRect tableRect) const;
  void showNow(QRect tableRect);  // the changed part reaches the screen before the game goes on
  void rebuildImage();

  QSize tableSize_;
  QImage image_;
  QImage felt_;
  QFont font_;
  std::vector<Item> items_;
  std::array<CardState, 53> cards_{};
  int selectedBack_ = 2;
  bool firstPaintDone_ = false;
};

}  // namespace zolba::ui
