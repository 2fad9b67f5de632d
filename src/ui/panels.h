// The four corner panels: captioned frames that take no input, showing the points, the bets, the
// pot and the banks in fields numbered as the game numbers them.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <vector>

#include "platform/platform.h"
#include "ui/dialog_units.h"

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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int captionHeight() const;
  QString caption_;
  std::vector<Label> labels_;
  QFont font_;
  QFont captionFont_;
  DialogUnits units_;
};

class PanelsView final : public platform::Panels {
 public:
  explicit PanelsView(TableView* table) : table_(table) {}

  void createPanels() override;
  void setPanelNumber(platform::PanelId panel, int field, platform::Chips value) override;
  void setPanelText(platform::PanelId panel, int field, const std::string& text) override;
  void setPanelCaption(platform::PanelId panel, const std::string& caption) override;
  void repaintPanel(platform::PanelId panel) override;

  PanelWidget* panel(platform::PanelId id) const;

 private:
  TableView* table_;
  std::map<platform::PanelId, PanelWidget*> panels_;
};

}  // namespace zolba::ui
