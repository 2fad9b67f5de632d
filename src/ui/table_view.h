// SPDX-License-Identifier: GPL-3.0-or-later
// The table: it paints the card table (the cards, the backs and the texts, in the order they were
// drawn) straight onto the window, only where something changed or the window system asks; it
// keeps no picture of its own. The game lays the table out in logical pixels (the table size); the
// picture shows it scaled to fit the widget and centred, so cards, texts, panels and balloon keep
// their proportions at any zoom.
#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QTransform>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/card_table.h"
#include "platform/platform.h"
#include "ui/card_marks.h"
#include "ui/shown_text.h"
#include "ui/table_access.h"

namespace zolba::ui {

inline const QColor kTableGreen(0, 128, 0);
inline const QColor kLitName(255, 214, 64);  // a deciding seat's name

class CardImages;

class TableView final : public QWidget, public platform::CardTable {
 public:
  // The pictures are the window's, and outlive the view.
  explicit TableView(CardImages& pictures, QWidget* parent = nullptr);
  CardImages& pictures() const { return pictures_; }

  // Fixes the size of the table in logical pixels and clears it.
  void setTableSize(QSize size);
  // The table laid out again at a new size in the middle of a hand: every item moved to where
  // `to` says, the order kept, and the cards glide there from where they showed.
  void relay(QSize size, const std::function<Point(const platform::TableItem&)>& to);
  // ... each seat's cards and name with the seat, the pile's things with the pile
  // (CardTable::relayout).
  void relay(QSize size);
  // The window never shows the table smaller than this: every seat still lies apart.
  static QSize smallestShown();
  // The zoom asked for: 0 for "Fit" (the table 1024 logical pixels wide, never under 1.0 when
  // the widget is at least that wide), else the factor itself.
  // Zoomed out beyond Fit, the table shows smaller at once, its layout kept.
  void setZoom(qreal zoom);
  qreal zoom() const { return zoom_; }
  // The logical table size that zoom gives a widget of that size.
  QSize tableSizeFor(QSize area) const;
  QSize wantedTableSize() const { return tableSizeFor(size()); }
  QSize tableSize() const { return tableSize_; }
  // The same, as the places on the table are asked for it (table_places.h).
  platform::TableSize places() const { return {tableSize_.width(), tableSize_.height()}; }
  // The largest zoom the widget shows the smallest table at.
  qreal largestZoom() const;
  // What the widget shows, painted afresh into an image at the screen's resolution.
  QImage surface() const;
  // The same image with no card and no text: the bare felt.
  QImage felt() const;
  // Everything drawn again, as when the card pictures change.
  void redrawAll();
  QFont tableFont() const { return font_; }

  // The table is shown at this scale (the zoom, or what fits a window resized since the table
  // size was fixed), its top left corner at origin().
  qreal scale() const;
  QPointF origin() const;
  QPoint toTable(QPoint widgetPoint) const;
  QPointF toWidgetF(QPointF tablePoint) const;
  QRect toWidget(QRect tableRect) const;  // the widget pixels that rectangle touches
  // A child (balloon) kept at a table position whatever the scale.
  void placeChild(QWidget* child, QPoint tablePoint);
  // Called whenever the scale or the origin changes: the children are placed again.
  std::function<void()> onRescaled;
  // Called when the widget has its new size, before it is painted at it.
  std::function<void()> onResized;

  std::function<void(int x, int y)> onLeftPress;  // table coordinates
  // Whether a person's seat is played by the computer: its name is written with a mark.
  std::function<bool(SeatNo s)> playedByComputer;
  // What a screen reader is told of the seats and the pile (nothing when not given).
  TableSpeech speech;
  // Called just before the table is wiped, with everything still on it.
  std::function<void()> beforeWipe;
  // Everything of another table painted here as it lies there, at this table's size; a seat's
  // name followed by what `note` gives for the seat.
  void copyFrom(const TableView& other, const std::function<std::string(SeatNo s)>& note);
  std::function<void()> onSpace;
  std::function<void()> onFirstPaint;

  // The table's size and its font's height, that the game's words are laid out at.
  platform::ScreenMetrics shape() const override;
  platform::ScreenMetrics metrics() const { return shape(); }
  // Felt: the texts, measured in the table's font (the cards are the card table's).
  void wipeFelt() override { wipeTable(); }
  void showInstruction(bool abovePile, const platform::Text& text) override;
  void showSeatName(SeatNo s, const std::string& name, bool dealer) override;
  // The same in pixels, as the joining window is told them.
  void wipeTable();
  void drawText(int x, int y, const std::string& text);
  void drawSeatName(SeatNo s, int x, int y, const std::string& name, bool dealer);

  // The seat whose name is lit while it decides (0: none).
  void lightSeat(SeatNo s);
  SeatNo litSeat() const { return lit_; }

  // A card moved on the table glides there, an erased one fades away; the card table's state
  // (places for the hit test, the order) is final at once, only the picture follows in time.
  void move(CardId card, int x, int y) override;
  void erase(CardId card) override;
  // Moves the gliding and fading cards on by the time passed (the game's pauses call it).
  void advance();
  // Every card where it ends (the game goes on without a pause).
  void finishMotion();
  bool inMotion() const { return !motions_.empty(); }

  // A card painted again face up: when it lies under the cards dealt after it in its row (a
  // computer player's hole card at the showdown), those move aside, away from it, so that it
  // shows whole beside them, as far as the table has room; else it shows in its strip.
  void repaint(CardId card, int x, int y) override;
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
  // Paints the felt and everything that touches those widget pixels; p paints on the widget
  // or on an image of its size, in widget coordinates.
  void paintTable(QPainter& p, const QRegion& widgetArea, bool withItems = true) const;
  void paintRect(QPainter& p, QRect widgetRect, bool withItems,
                 const std::vector<CardMark>& marks) const;
  QImage picture(bool withItems) const;
  void repaintWidget(const QRegion& widgetArea);
  void drawItem(QPainter& p, const platform::TableItem& item, qreal ratio) const;
  void drawPicture(QPainter& p, QRect rect, const QImage& picture) const;
  void rescaled();
  // The table at its new size, its items moved there by moveItems; the cards glide.
  void relayBy(QSize size, const std::function<void()>& moveItems);
  void showNow(QRect tableRect);  // the changed part reaches the screen before the game goes on

  struct Motion {
    platform::TableItem item;  // the card as it will lie (a glide) or as it lay (a fade)
    QPoint from;               // a glide's start
    qint64 start = 0;
    int ms = 0;
    bool fade = false;
    QRect shown;  // the widget pixels it was last painted on
  };
  qreal progress(const Motion& m) const;
  QRect motionRect(const Motion& m) const;  // table coordinates, where it shows now
  const Motion* glideOf(CardId card) const;
  void drawMotion(QPainter& p, const Motion& m, qreal ratio) const;
  std::vector<Motion> motions_;
  QElapsedTimer motionClock_;
  QTimer* motionTimer_ = nullptr;

  CardImages& pictures_;
  QSize tableSize_;
  qreal zoom_ = 0;
  QFont font_;
  bool firstPaintDone_ = false;
  SeatNo lit_ = 0;
  void addTextAt(int x, int y, const std::string& text, SeatNo seat, bool dealer,
                 bool byComputer = false);
  void drawFelt(QPainter& p, QRect tableRect) const;  // p: in table coordinates
  static qreal largestZoom(QSize area);
  void drawFeltImage(QPainter& p) const;  // p: in widget coordinates, clipped
  void drawTextItem(QPainter& p, const platform::TableItem& item) const;
  void paintText(QPainter& p, const platform::TableItem& item, bool lit) const;
  using TextPictureKey = std::tuple<std::string, int, int, int, int, bool, bool, bool>;
  struct TextPictures {
    struct View {  // what the pictures were made for: the widget's size, the scale, the screen's
      QSize size;
      QTransform transform;
      qreal dpr = 0;
      bool operator==(const View&) const = default;
    } view;
    std::map<TextPictureKey, QImage> made;
  };
  mutable TextPictures textPictures_;
  static constexpr int kFeltShrink = 8;
  mutable QImage felt_;    // the felt at an eighth of the widget's size
  mutable QSize feltFor_;  // the widget size it was made for
};

}  // namespace zolba::ui
