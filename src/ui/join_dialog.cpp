// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/join_dialog.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

#include "ui/background_jobs.h"
#include "ui/host_dialog.h"
#include "ui/hosted_table.h"
#include "ui/join_window.h"
#include "ui/nearby_tables.h"

namespace zolba::ui {

JoinDialog::Connection::~Connection() {
  if (fd >= 0) ::close(fd);
}

int JoinDialog::Connection::take() { return std::exchange(fd, -1); }

JoinDialog::JoinDialog(TableHost& window, platform::Sound* sound)
    : QDialog(window.asWidget()),
      sound_(sound),
      form_(new QFormLayout),
      address_(new QLineEdit(this)),
      code_(new QLineEdit(this)),
      nearby_(new QListWidget(this)),
      said_(new QLabel(this)),
      working_(busyBar(this)) {
  setObjectName(QStringLiteral("joinDialog"));
  setWindowTitle(QCoreApplication::translate("Join", "Join a Table"));
  setAttribute(Qt::WA_DeleteOnClose);
  address_->setObjectName(QStringLiteral("address"));
  address_->setPlaceholderText(QStringLiteral("192.168.1.20:%1").arg(kDefaultTablePort));
  form_->addRow(QCoreApplication::translate("Join", "Host's address:"), address_);
  code_->setObjectName(QStringLiteral("code"));
  code_->setPlaceholderText(QStringLiteral("XXXXX-XXXXX"));
  form_->addRow(QCoreApplication::translate("Join", "Join code:"), code_);
  // The tables heard of on the local network (when the Avahi daemon runs): one clicked gives
  // its address.
  nearby_->setObjectName(QStringLiteral("nearby"));
  nearby_->setMaximumHeight(nearby_->fontMetrics().height() * 5);
  form_->insertRow(0, QCoreApplication::translate("Join", "On this network:"), nearby_);
  form_->labelForField(nearby_)->hide();
  nearby_->hide();
  auto* finder = new TableFinder(this);
  finder->setObjectName(QStringLiteral("tableFinder"));
  finder->onFound = [this](const NearbyTable& t) { found(t); };
  finder->onGone = [this](const QString& name) { lost(name); };
  connect(nearby_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    address_->setText(item->data(Qt::UserRole).toString());
  });
  said_->setObjectName(QStringLiteral("joinProblem"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  join_ =
      buttons->addButton(QCoreApplication::translate("Join", "Join"), QDialogButtonBox::AcceptRole);
  join_->setObjectName(QStringLiteral("join"));
  join_->setDefault(true);
  auto* all = new QVBoxLayout(this);
  all->addLayout(form_);
  all->addWidget(said_);
  all->addWidget(working_);
  all->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  connect(join_, &QPushButton::clicked, this, &JoinDialog::join);
}

QListWidgetItem* JoinDialog::nearbyItem(const QString& name) const {
  for (int i = 0; i < nearby_->count(); ++i)
    if (nearby_->item(i)->data(Qt::UserRole + 1).toString() == name) return nearby_->item(i);
  return nullptr;
}

void JoinDialog::showNearby() {
  const bool any = nearby_->count() > 0;
  nearby_->setVisible(any);
  form_->labelForField(nearby_)->setVisible(any);
  adjustSize();
}

void JoinDialog::found(const NearbyTable& t) {
  QListWidgetItem* item = nearbyItem(t.name);
  if (item == nullptr) {
    item = new QListWidgetItem(nearby_);
    item->setData(Qt::UserRole + 1, t.name);
  } else if (t.host.contains(QLatin1Char(':')) &&
             !item->data(Qt::UserRole).toString().startsWith(QLatin1Char('['))) {
    return;  // heard on both: its IPv4 address is kept, the one to type on any network
  }
  item->setText(QStringLiteral("%1   (%2)").arg(t.name, t.address()));
  item->setData(Qt::UserRole, t.address());
  showNearby();
}

void JoinDialog::lost(const QString& name) {
  delete nearbyItem(name);
  showNearby();
}

void JoinDialog::enableEntry(bool on) {
  join_->setEnabled(on);
  address_->setEnabled(on);
  code_->setEnabled(on);
}

void JoinDialog::join() {
  if (!net::startSecrecy()) {
    //: %1 says why the secrecy library could not be started.
    said_->setText(QCoreApplication::translate("Join", "The table cannot be joined: %1.")
                       .arg(QString::fromStdString(net::sodiumProblem())));
    return;
  }
  // An address without a port is on the usual one.
  const std::string typed = address_->text().trimmed().toStdString();
  const auto where = net::parseAddress(typed, kDefaultTablePort);
  const auto normal = net::normalJoinCode(code_->text().toStdString());
  if (!where) {
    said_->setText(QCoreApplication::translate(
        "Join", "The address is not one (host, host:port, an IPv6 address or [v6]:port)."));
    return;
  }
  if (!normal) {
    //: %1 lists the symbols a code is made of, %2 says what is wrong with the one typed.
    said_->setText(
        QCoreApplication::translate("Join", "The join code is %1; %2.")
            .arg(QString::fromLatin1(net::kCodeSymbolsText),
                 QString::fromStdString(net::joinCodeProblem(code_->text().toStdString()))));
    return;
  }
  // Connected on a worker thread (a host far away takes a few seconds to answer, or not to);
  // the socket of an attempt given up (the dialog closed) is closed with its result.
  const net::Address& to = *where;
  const std::string& joinCode = *normal;
  enableEntry(false);
  //: %1 is the host's address, %2 its port.
  said_->setText(QCoreApplication::translate("Join", "Connecting to %1:%2\u2026")
                     .arg(QString::fromStdString(to.host))
                     .arg(to.port));
  working_->show();
  auto* connecting = new QFutureWatcher<std::shared_ptr<Connection>>(this);
  connecting->setObjectName(QStringLiteral("connecting"));
  connect(connecting, &QFutureWatcherBase::finished, this, [this, connecting, to, joinCode] {
    const std::shared_ptr<Connection> made = connecting->result();
    connecting->deleteLater();
    connected(made, to, joinCode);
  });
  connecting->setFuture(QtConcurrent::run(backgroundJobs(), [to] {
    auto made = std::make_shared<Connection>();
    made->fd = net::connectTo(to, made->why);
    return made;
  }));
}

void JoinDialog::connected(const std::shared_ptr<Connection>& made, const net::Address& to,
                           const std::string& code) {
  working_->hide();
  if (made->fd < 0) {
    said_->setText(QString::fromStdString(made->why) + QLatin1Char('.'));
    enableEntry(true);
    return;
  }
  auto* w = new JoinWindow(made->take(), to, code, sound_);
  w->show();
  close();
}

QDialog* openJoinDialog(TableHost& window, platform::Sound* sound) {
  auto* d = new JoinDialog(window, sound);
  d->setWindowModality(Qt::WindowModal);
  d->open();
  return d;
}

}  // namespace zolba::ui
