// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_hosting.h"

#include <QCoreApplication>
#include <exception>

#include "ui/step_driver.h"

namespace zolba::ui {

std::string TableHosting::host(int port, const std::string& code, const net::TableSecret& secret) {
  //: Why Host a Table cannot host one now.
  if (hosted_)
    return QCoreApplication::translate("Table", "A table is hosted already.").toStdString();
  // The game's services change hands between steps only.
  if (steps_.busy())
    //: Why Host a Table cannot host one now.
    return QCoreApplication::translate("Table",
                                       "Wait for the turn under way to end, then host the table.")
        .toStdString();
  try {
    hosted_ = std::make_unique<HostedTable>(window_, port, code, secret);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

void TableHosting::stop() {
  if (!hosted_) return;
  hosted_->end("hosting was stopped");
  steps_.whenFree([this] {
    hosted_.reset();
    window_.game().showNextStep();
  });
}

void TableHosting::leave() {
  if (hosted_) hosted_->leave("the host has closed the game");
  hosted_.reset();
}

}  // namespace zolba::ui
