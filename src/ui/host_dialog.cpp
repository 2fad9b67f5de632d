// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/host_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <string>

#include "net/link.h"
#include "ui/background_jobs.h"
#include "ui/hosted_table.h"

namespace zolba::ui {

namespace {
// Lets the player host a table, see how to reach it and stop it again. The constructor builds the
// widgets, and refresh() sets them from the table hosted now, if there is one. A click on the host
// button runs host(), which hands the slow key work to a worker. Its end returns to keyDrawn() on
// the window's thread, and that asks the window to host and shows either the new state or the
// problem. The dialog holds no table itself: the window owns that, so a table outlives a closed
// dialog.
QString addresses() {
  QStringList out;
  for (const std::string& a : net::ownAddresses()) out << QString::fromStdString(a);
  return out.isEmpty() ? QCoreApplication::translate("Host", "(no network address found)")
                       : out.join(QStringLiteral(", "));
}
}  // namespace

QProgressBar* busyBar(QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(QStringLiteral("working"));
  // An empty range (0 to 0) makes Qt show a moving bar without a percentage, since the length of
  // the work is unknown.
  bar->setRange(0, 0);
  bar->setTextVisible(false);
  bar->hide();
  return bar;
}

// startSecrecy() has to succeed before a code is drawn; when it fails drawn_ stays empty, and
// refresh() takes that as "cannot host".
HostDialog::HostDialog(TableHost& window)
    : QDialog(window.asWidget()),
      window_(window),
      // The code is drawn when the dialog opens; a hosted table keeps its own.
      drawn_(net::startSecrecy() ? QString::fromStdString(net::newJoinCode()) : QString()),
      port_(new QSpinBox(this)),
      code_(new QLabel(this)),
      said_(new QLabel(this)),
      working_(busyBar(this)) {
  setObjectName(QStringLiteral("hostDialog"));
  setWindowTitle(QCoreApplication::translate("Host", "Host a Table"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* form = new QFormLayout;
  port_->setObjectName(QStringLiteral("port"));
  // The lowest value, 0, is displayed as the special text below, so 0 is how the player leaves the
  // port open.
  port_->setRange(0, 65535);
  port_->setSpecialValueText(QCoreApplication::translate("Host", "any free port"));
  port_->setValue(window.hosted() ? window.hosted()->port() : kDefaultTablePort);
  form->addRow(QCoreApplication::translate("Host", "Port:"), port_);
  auto* where = new QLabel(addresses(), this);
  where->setObjectName(QStringLiteral("addresses"));
  where->setTextInteractionFlags(Qt::TextSelectableByMouse);
  form->addRow(QCoreApplication::translate("Host", "This computer:"), where);
  code_->setObjectName(QStringLiteral("code"));
  code_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont big = code_->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  code_->setFont(big);
  form->addRow(QCoreApplication::translate("Host", "Join code:"), code_);
  said_->setObjectName(QStringLiteral("hostState"));
  said_->setWordWrap(true);
  said_->setMinimumWidth(420);
  auto* buttons = new QDialogButtonBox(this);
  host_ =
      buttons->addButton(QCoreApplication::translate("Host", "Host"), QDialogButtonBox::AcceptRole);
  host_->setObjectName(QStringLiteral("host"));
  host_->setDefault(true);
  stop_ = buttons->addButton(QCoreApplication::translate("Host", "Stop Hosting"),
                             QDialogButtonBox::DestructiveRole);
  stop_->setObjectName(QStringLiteral("stop"));
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setObjectName(QStringLiteral("close"));
  auto* all = new QVBoxLayout(this);
  all->setSizeConstraint(QLayout::SetMinimumSize);
  all->addLayout(form);
  all->addWidget(said_);
  all->addWidget(working_);
  all->addWidget(buttons);
  // Needs host_ and stop_, which have no value until the buttons above are made; fit() follows
  // because the text set here decides the height.
  refresh();
  fit();
  connect(host_, &QPushButton::clicked, this, &HostDialog::host);
  connect(stop_, &QPushButton::clicked, this, &HostDialog::stop);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void HostDialog::refresh() {
  HostedTable* t = window_.hosted();
  // A table hosted earlier shows the code it was hosted with, not the one this dialog has just
  // drawn.
  code_->setText(t ? QString::fromStdString(t->code()) : drawn_);
  port_->setEnabled(t == nullptr);
  host_->setEnabled(t == nullptr && !drawn_.isEmpty());
  stop_->setEnabled(t != nullptr);
  if (t) {
    // Shows the port the table reports, which matters when 0 was asked for.
    port_->setValue(t->port());
    //: %1 is the port the table listens on.
    QString text = QCoreApplication::translate(
                       "Host",
                       "Hosting on port %1. Seat 4 joins with Deal -> \"Join a Table…\" on the "
                       "other computer, with an address above, the port and the code.")
                       .arg(t->port());
    if (!t->announcedAs().isEmpty()) {
      //: %1 is the name the table is announced with on the local network.
      text += QLatin1Char(' ') +
              QCoreApplication::translate("Host", "The table is listed there as \u201c%1\u201d.")
                  .arg(t->announcedAs());
    }
    // With no table and a usable code neither branch runs, and the label keeps what it had.
    said_->setText(text);
  } else if (drawn_.isEmpty()) {
    //: %1 says why the secrecy library could not be started.
    said_->setText(QCoreApplication::translate("Host", "The table cannot be hosted: %1.")
                       .arg(QString::fromStdString(net::sodiumProblem())));
  }
}

void HostDialog::fit() {
  adjustSize();
  // The minimum follows the current text, so the player cannot shrink the dialog until words are
  // cut off.
  setMinimumSize(sizeHint());
}

// The key is drawn from the code on a worker thread (it takes a while on purpose), the window
// painting meanwhile; a dialog closed before it is ready throws it away with its watcher.
void HostDialog::host() {
  if (window_.hosted() != nullptr) return;
  // Both stay disabled while the key is drawn: no second click starts another drawing, and the
  // port read in keyDrawn() is the one chosen at the click.
  host_->setEnabled(false);
  port_->setEnabled(false);
  said_->setText(
      QCoreApplication::translate("Host", "Drawing the table's key from the code\u2026"));
  working_->show();
  fit();
  auto* drawing = new QFutureWatcher<std::optional<net::TableSecret>>(this);
  drawing->setObjectName(QStringLiteral("drawingKey"));
  // Connected before setFuture(), so that even a very quick drawing is noticed.
  connect(drawing, &QFutureWatcherBase::finished, this, [this, drawing] {
    const auto secret = drawing->result();
    // Deleted later, not here, because the watcher is still emitting the signal that runs this
    // lambda.
    drawing->deleteLater();
    keyDrawn(secret);
  });
  // The worker gets its own copy of the code and touches nothing of the dialog, which may be gone
  // before the key is ready.
  const std::string joinCode = drawn_.toStdString();
  drawing->setFuture(
      QtConcurrent::run(backgroundJobs(), [joinCode] { return net::drawTableSecret(joinCode); }));
}

void HostDialog::keyDrawn(const std::optional<net::TableSecret>& secret) {
  working_->hide();
  // An empty string means the table is hosted; any other text is the reason it is not, and is
  // shown as it stands.
  const std::string problem =
      secret ? window_.hostTable(port_->value(), drawn_.toStdString(), *secret)
             : QCoreApplication::translate("Host", "Not enough memory to draw the table's key.")
                   .toStdString();
  if (problem.empty()) {
    refresh();
  } else {
    said_->setText(QString::fromStdString(problem));
    // After a failure the player may change the port and try again; the code stays the same, but
    // its key is drawn anew.
    port_->setEnabled(true);
    host_->setEnabled(true);
  }
  fit();
}

void HostDialog::stop() {
  window_.stopHosting();
  close();
}

QDialog* openHostDialog(TableHost& window) {
  // The dialog deletes itself when closed, so the returned pointer is good only until then and the
  // caller must not delete it afterwards.
  auto* d = new HostDialog(window);
  d->setWindowModality(Qt::WindowModal);
  d->open();
  return d;
}

}  // namespace zolba::ui
