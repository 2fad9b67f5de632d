// SPDX-License-Identifier: GPL-3.0-or-later
// Deal -> "Host a Table…": the port, this computer's addresses and the join code; "Host" draws
// the table's key from the code on a worker thread and hosts the table, "Stop Hosting" ends it.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "net/seal.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace zolba::ui {

class TableHost;

class HostDialog final : public QDialog {
 public:
  explicit HostDialog(TableHost& window);

 private:
  // What the dialog shows of the table hosted now (or of none).
  void refresh();
  // Room for all it says, once it has said it.
  void fit();
  // "Host": the key is drawn from the code, the window painting meanwhile.
  void host();
  // The key is drawn (nothing: there was no memory for it): the table is hosted, or why not.
  void keyDrawn(const std::optional<net::TableSecret>& secret);
  // "Stop Hosting".
  void stop();

  TableHost& window_;
  QString drawn_;  // the code drawn when the dialog opened (empty: no secrecy library)
  QSpinBox* port_;
  QLabel* code_;
  QLabel* said_;
  QPushButton* host_;
  QPushButton* stop_;
  QProgressBar* working_;
};

// Opens it window-modal over the window; returns at once.
QDialog* openHostDialog(TableHost& window);

// A bar that moves while a dialog works on something (hidden otherwise).
QProgressBar* busyBar(QWidget* parent);

}  // namespace zolba::ui
