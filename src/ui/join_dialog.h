// SPDX-License-Identifier: GPL-3.0-or-later
// Deal -> "Join a Table…": the host's address (or a table heard of on the local network) and the
// join code; "Join" connects on a worker thread and opens the joining window.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <string>

#include "net/link.h"
#include "platform/platform.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

namespace zolba::ui {

class TableHost;
struct NearbyTable;

class JoinDialog final : public QDialog {
 public:
  JoinDialog(TableHost& window, platform::Sound* sound);

  // A socket connected on a worker thread: closed with the result unless taken.
  struct Connection {
    int fd = -1;
    std::string why;
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();
    int take();
  };

 private:
  // The tables heard of on the local network: one more, or one gone.
  void found(const NearbyTable& table);
  void lost(const QString& name);
  void showNearby();
  QListWidgetItem* nearbyItem(const QString& name) const;
  // "Join": the address and the code checked, then the connection made on a worker thread.
  void join();
  // The connection is made (or why not): the joining window opens and the dialog closes.
  void connected(const std::shared_ptr<Connection>& made, const net::Address& to,
                 const std::string& code);
  void enableEntry(bool on);

  platform::Sound* sound_;
  QFormLayout* form_;
  QLineEdit* address_;
  QLineEdit* code_;
  QListWidget* nearby_;
  QLabel* said_;
  QPushButton* join_;
  QProgressBar* working_;
};

// Opens it window-modal over the window; returns at once.
QDialog* openJoinDialog(TableHost& window, platform::Sound* sound);

}  // namespace zolba::ui
