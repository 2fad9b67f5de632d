// SPDX-License-Identifier: GPL-3.0-or-later
// The four corner panels: captioned frames that take no input, showing the points, the bets, the
// pot and the banks.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <vector>

#include "platform/platform.h"
#include "ui/dialog_units.h"
#include "ui/shown_text.h"

namespace zolba::ui {

class TableView;

class PanelWidget final : public QWidget {
 public:
  struct Label {
    QRect du;  // place and size in dialog units
    QString text;
    int field = -1;  // -1 for a fixed label
  };
  PanelWidget(QWidget* parent, const QString& caption, QSize sizeDu, std::vector<Label> labels);

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  QString field(int number) const;
  void setField(int number, const QString& text);
  bool hasField(int number) const;
  // Where a field's text starts inside the panel, in pixels (for tests and tools).
  QRect fieldRect(int number) const;
  // The panel's size at scale 1, and its font (and so its size) at a scale.
  QSize baseSize() const { return baseSize_; }
  void setScale(qreal scale);
  // The smallest scale the panel's letters are drawn at (times the screen's pixel ratio): below
  // it the panel is a picture of itself at scale 1, shrunk as the table is.
  static constexpr qreal kReadableScale = 0.8;
  bool shrunk() const { return shrink_ < 1.0; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int captionHeight() const;
  void paintPanel(QPainter& p);
  QString caption_;
  QSize sizeDu_;
  QSize baseSize_;
  qreal scale_ = 0;
  qreal shrink_ = 1.0;  // the picture's shrinking below the readable scale
  QSize laidOut_;       // the size the panel is laid out and painted at
  std::vector<Label> labels_;
  QFont font_;
  QFont captionFont_;
  DialogUnits units_;
};

class PanelsView final : public platform::Panels {
 public:
  explicit PanelsView(TableView* table) : table_(table) {}

  void createPanels() override;
  void showPoints(SeatNo s, const std::string& text) override;
  void showBet(SeatNo s, Chips bet) override;
  void showBank(SeatNo s, Chips bank) override;
  void showPot(Chips pot) override;
  void setPointsCaption(const std::string& caption);
  void setPointsCaption(const platform::Text& caption) override {
    setPointsCaption(shownText(caption).toStdString());
  }
  void repaintPanel(platform::Panel panel) override;
  // Sized and placed in the table's corners again, as the table is shown now.
  void placePanels();

  PanelWidget* panel(platform::Panel id) const;
  // The panels' fields are numbered as the panel templates have always numbered them.
  static int pointsField(SeatNo s);
  static int betField(SeatNo s);
  static int bankField(SeatNo s);
  static int potField();

 private:
  void setField(platform::Panel id, int field, const QString& text);
  TableView* table_;
  std::map<platform::Panel, PanelWidget*> panels_;
};

}  // namespace zolba::ui
