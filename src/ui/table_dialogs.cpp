// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "ui/dialog_place.h"
#include "ui/dialogs.h"
#include "ui/step_driver.h"
#include "ui/table_view.h"

namespace zolba::ui {

using platform::Done;

void TableDialogs::messageBox(const std::string& text, const std::string& caption,
                              platform::Icon icon, platform::Reply<platform::Done>* closed) {
  if (closed == nullptr && game_.waiting()) {
    steps_.whenFree([this, text, caption, icon] { messageBox(text, caption, icon, nullptr); });
    return;
  }
  QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
  if (icon == platform::Icon::Information) qtIcon = QMessageBox::Information;
  if (icon == platform::Icon::Stop) qtIcon = QMessageBox::Critical;
  auto* box = new QMessageBox(qtIcon, QString::fromStdString(caption), QString::fromStdString(text),
                              QMessageBox::Ok, window_.isVisible() ? &window_ : nullptr);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setTextFormat(Qt::PlainText);
  widenForCaption(*box);
  if (window_.isVisible()) placeBox(box);
  if (closed != nullptr) {
    const auto to = StepDriver::answerTo(*closed);
    steps_.asking(box, *closed, to);
    // Dealing on by itself, the table closes its winners and round boxes after a few seconds.
    if (dealsOn && dealsOn()) {
      QTimer::singleShot(3 * game_.table().pauseMs, box, [this, box] {
        if (dealsOn() && box->isVisible()) box->done(QMessageBox::Ok);
      });
    }
    QObject::connect(box, &QMessageBox::finished, &window_, [this, to] {
      steps_.answer(to, Done{});
      // The table is the active window again, not only the focus, so keys like F2 reach it;
      // unless the step went on into a dialog or a box, which keeps the keys.
      if (QApplication::activeModalWidget() == nullptr && focusTable) focusTable();
    });
  } else {
    ++openBoxes_;
    QObject::connect(box, &QMessageBox::finished, &window_, [this] {
      if (focusTable) focusTable();
      if (--openBoxes_ == 0 && closeAfterBoxes_) closeWindow();
    });
  }
  box->open();
}

void TableDialogs::askBet(const platform::BetRequest& request,
                          platform::Reply<platform::BetReply>& reply) {
  askForAttention();
  if (onBetAsked) onBetAsked(request.seat);
  const SeatNo s = request.seat;
  turnSeat_ = s;
  const auto to = StepDriver::answerTo(reply);
  QDialog* d = openBetDialog(
      &window_, request, [this, to](platform::BetReply r) { steps_.answer(to, std::move(r)); },
      [this, s](QSize size) { return besideSeat(size, s); },
      [this, s](QSize size) { return surroundings(s).room(size); });
  giveLiveActions(d);
  steps_.asking(d, reply, to);
}

void TableDialogs::askCard(const platform::CardRequest& request, platform::Reply<bool>& yes) {
  askForAttention();
  const SeatNo s = request.seat;
  turnSeat_ = s;
  const auto to = StepDriver::answerTo(yes);
  QDialog* d = openCardDialog(
      &window_, request, [this, to](bool take) { steps_.answer(to, take); },
      [this, s](QSize size) { return besideSeat(size, s); },
      [this, s](QSize size) { return surroundings(s).room(size); });
  giveLiveActions(d);
  steps_.asking(d, yes, to);
}

void TableDialogs::runAboutDialog(platform::Reply<platform::Done>& closed) {
  const auto to = StepDriver::answerTo(closed);
  steps_.asking(openAboutDialog(&window_, &table_, [this, to] { steps_.answer(to, Done{}); }),
                closed, to);
}

void TableDialogs::runNamesDialog(const platform::NamesRequest& request,
                                  platform::Reply<platform::NamesReply>& reply) {
  const auto to = StepDriver::answerTo(reply);
  steps_.asking(openNamesDialog(&window_, &table_, pictures_, request,
                                [this, to](platform::NamesReply r) {
                                  if (auto* owner = window_.window()) owner->activateWindow();
                                  steps_.answer(to, std::move(r));
                                }),
                reply, to);
}

void TableDialogs::runWinnersDialog(const std::string& text,
                                    platform::Reply<platform::Done>& closed) {
  const auto to = StepDriver::answerTo(closed);
  steps_.asking(openWinnersDialog(&window_, &table_, QString::fromStdString(text),
                                  [this, to] { steps_.answer(to, Done{}); }),
                closed, to);
}

void TableDialogs::closeWindow() {
  // The box that says why stays up until it is closed.
  if (openBoxes_ > 0) {
    closeAfterBoxes_ = true;
    return;
  }
  QTimer::singleShot(0, &window_, [this] { window_.close(); });
}

void TableDialogs::placeBox(QWidget* box) {
  box->adjustSize();
  keepPlaced(box, [this](QSize size) { return besideSeat(size, 0); });
}

QPoint TableDialogs::besideSeat(QSize size, SeatNo s) const { return surroundings(s).place(size); }

Surroundings TableDialogs::surroundings(SeatNo s) const {
  QRect near;
  auto keep = tableKeepFree(
      table_,
      [this, s](const platform::TableItem& i) {
        if (s == 0) return false;
        if (i.kind == platform::TableItem::Text) return i.seat == s;
        if (i.kind != platform::TableItem::Card) return false;
        const auto& hand = game_.seat(s).hand;
        return std::find(hand.begin(), hand.end(), i.card) != hand.end();
      },
      near);
  const QRect window(table_.mapToGlobal(QPoint(0, 0)), table_.size());
  const QScreen* shown = window_.screen();
  return Surroundings{near, std::move(keep), window,
                      shown != nullptr ? shown->availableGeometry() : window};
}

bool TableDialogs::isTurnDialog(const QWidget* w) {
  return w->objectName() == QStringLiteral("betDialog") ||
         w->objectName() == QStringLiteral("cardDialog");
}

QWidget* TableDialogs::turnDialog() const {
  for (const QPointer<QWidget>& w : steps_.waitingFor())
    if (w && w->isVisible() && isTurnDialog(w)) return w;
  return nullptr;
}

void TableDialogs::placeTurnDialogs() {
  for (const QPointer<QWidget>& w : steps_.waitingFor()) {
    if (w && w->isVisible() && isTurnDialog(w)) w->move(besideSeat(w->size(), turnSeat_));
  }
}

// While a person decides, the zoom, the full screen, Last Hand and Exit answer their keys from
// the dialog too (the table log's key is a letter, which the bet field takes).
void TableDialogs::giveLiveActions(QWidget* dialog) {
  for (QAction* a : liveActions)
    if (a != nullptr) dialog->addAction(a);
}

void TableDialogs::askForAttention() {
  if (!window_.isActiveWindow()) QApplication::alert(&window_);
}

}  // namespace zolba::ui
