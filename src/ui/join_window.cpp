// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/join_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>
#include <vector>

#include "files/strategy.h"
#include "net/host_check.h"
#include "ui/background_jobs.h"
#include "ui/balloon.h"
#include "ui/card_images.h"
#include "ui/dialog_place.h"
#include "ui/dialogs.h"
#include "ui/panels.h"
#include "ui/refusal_note.h"
#include "ui/shown_text.h"
#include "ui/table_view.h"
#include "ui/turn_note.h"

namespace zolba::ui {

JoinWindow::JoinWindow(int connected, const net::Address& where, const std::string& code,
                       platform::Sound* sound)
    : code_(code),
      sound_(sound),
      pictures_(std::make_unique<CardImages>()),
      table_(new TableView(*pictures_, this)),
      panels_(std::make_unique<PanelsView>(table_)),
      balloon_(new BalloonView(table_)),
      status_(new QLabel(this)),
      refusal_(std::make_unique<RefusalNote>(*table_)),
      notifiers_(this, [this] { pump(); }) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("joinWindow"));
  //: The joining window's title: %1 is the host's address.
  setWindowTitle(QCoreApplication::translate("Join", "Ostrel (Zolba) Card Game: seat 4 at %1")
                     .arg(QString::fromStdString(where.host)));
  setCentralWidget(table_);
  status_->setObjectName(QStringLiteral("statusText"));
  statusBar()->addWidget(status_, 1);
  statusBar()->setSizeGripEnabled(false);
  table_->setTableSize(QSize(640, 440));
  table_->onRescaled = [this] {
    panels_->placePanels();
    balloon_->rescale();
    refusal_->place();
    setProperty(kDialogScaleProperty, table_->scale());
    // A window resized lays its table out again, in the middle of a hand too.
    QTimer::singleShot(0, this, [this] { fitTable(); });
  };
  table_->onLeftPress = [this](int x, int y) { peek(x, y); };
  pictures_->onChanged = [this] { table_->redrawAll(); };
  pictures_->loadPreferences();
  resize(800, 600);
  joining_ = QCoreApplication::translate("Join", "Joining the table at %1:%2")
                 .arg(QString::fromStdString(where.host))
                 .arg(where.port);
  status_->setText(joining_);
  // The Hint plays the seat by the strong table, the others by the computer players' own.
  auto tables = std::make_shared<HintTables>();
  const bool others = readPointsFile("points.txt", tables->others);
  if (!readPointsFile("points-strong.txt", tables->own)) tables->own = tables->others;
  if (others) hintTables_ = std::move(tables);
  link_ = std::make_unique<net::JoinLink>(connected, code);
  link_->onMessage = [this](const net::Message& m) { received(m); };
  link_->onKeyWanted = [this](const net::Salt& salt) { drawKey(salt); };
  if (link_->state() != net::JoinLink::State::Connecting) {
    QTimer::singleShot(0, this, [this] { gone(); });
    return;
  }
  notifiers_.watch(link_->fd(), link_->wantsToWrite());
}

// The host's greeting came: the key is drawn from the code on a worker thread, the window
// painting meanwhile; a window closed first throws it away with its watcher.
void JoinWindow::drawKey(const net::Salt& salt) {
  status_->setText(QCoreApplication::translate("Join", "Checking the join code\u2026"));
  auto* drawing = new QFutureWatcher<std::optional<net::Key>>(this);
  QObject::connect(drawing, &QFutureWatcherBase::finished, this, [this, drawing] {
    const auto key = drawing->result();
    drawing->deleteLater();
    if (!link_ || !link_->wantsKey()) return;
    status_->setText(QCoreApplication::translate("Join", "Knocking at the table\u2026"));
    link_->giveKey(key);
    pump();
  });
  const std::string code = code_;
  drawing->setFuture(
      QtConcurrent::run(backgroundJobs(), [code, salt] { return net::tableKey(code, salt); }));
}

JoinWindow::~JoinWindow() {
  notifiers_.stop();
  if (link_) link_->leave();
}

void JoinWindow::closeEvent(QCloseEvent* event) {
  notifiers_.stop();
  pictures_->stopReading();
  if (asking_) delete asking_.data();
  if (link_) {
    link_->leave();
    ended_ = net::JoinLink::State::Ended;
    link_.reset();
  }
  event->accept();
}

void JoinWindow::pump() {
  if (!link_) return;
  link_->pump(std::chrono::milliseconds(0));
  if (!link_) return;
  const auto s = link_->state();
  if (s != net::JoinLink::State::Connecting && s != net::JoinLink::State::Joined) {
    gone();
    return;
  }
  notifiers_.watch(link_->fd(), link_->wantsToWrite());
}

// The host ended the table, refused the code, or went: said in a box, and nothing runs on.
void JoinWindow::gone() {
  if (!link_) return;
  notifiers_.stop();
  const auto s = link_->state();
  QString text;
  if (s == net::JoinLink::State::Refused && link_->why() == net::kSeatTaken) {
    text = QCoreApplication::translate("Join", "The table already has a player at seat 4.");
  } else if (s == net::JoinLink::State::Refused) {
    text = QCoreApplication::translate("Join", "The host did not take the join code.");
  } else if (s == net::JoinLink::State::Ended && !link_->why().empty()) {
    //: %1 is the host's reason, as the host's program gives it.
    text = QCoreApplication::translate("Join", "The host has ended the table: %1.")
               .arg(QString::fromStdString(link_->why()));
  } else if (s == net::JoinLink::State::Ended) {
    text = QCoreApplication::translate("Join", "The host has ended the table.");
  } else {
    //: %1 says how the connection was lost.
    text = QCoreApplication::translate("Join", "The table is lost: %1.")
               .arg(QString::fromStdString(link_->why()));
  }
  ended_ = s;
  link_->leave();
  link_.reset();
  if (asking_) delete asking_.data();
  status_->setText(text);
  auto* box =
      new QMessageBox(QMessageBox::Information, QCoreApplication::translate("Join", "Join a Table"),
                      text, QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("tableEndedBox"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setTextFormat(Qt::PlainText);
  box->open();
}

void JoinWindow::received(const net::Message& m) {
  // What the table said before a question, then the question.
  for (const net::Word& w : m.words) hear(w);
  if (m.kind == net::Kind::Bet) {
    askBet(m);
  } else if (m.kind == net::Kind::Card) {
    askCard(m);
  }
}

namespace {
// The Hint of seat 4's turn, worked out on this computer from what the host says seat 4 sees;
// seat 4 is alone at this screen, so it may say the seat's own total.
std::function<platform::HintWork()> hintOf(const std::shared_ptr<const HintTables>& tables,
                                           const TableSight& sight, bool bet) {
  if (!tables || sight.me().out) return nullptr;
  return [tables, sight, bet] { return sightHint(tables, sight, bet, false, HintBudget::timed()); };
}
}  // namespace

void JoinWindow::askBet(const net::Message& m) {
  const TableSight sight = net::sightOf(m.sight);
  platform::BetRequest r;
  r.seat = m.seat;
  r.seatName = m.name;
  r.preset = m.preset;
  r.toStay = m.number;
  r.refusal = m.refusal;
  r.hint = hintOf(hintTables_, sight, true);
  // Asked again: the note of the entry refused before goes, the dialog says it.
  if (refusal_->seat() == m.seat) {
    refusal_->clear();
    showStatus();
  }
  setProperty(kTurnNoteProperty, ownTotalNote(sight.me().totalPoints, sight.me().target));
  if (!isActiveWindow()) QApplication::alert(this);
  if (asking_) delete asking_.data();
  asking_ = openBetDialog(
      this, r,
      [this](const platform::BetReply& reply) {
        if (!link_) return;
        net::Message answer;
        answer.kind = net::Kind::BetReply;
        answer.flag = reply.fold;
        answer.text = reply.text;
        link_->send(answer);
        pump();
      },
      [this](QSize size) { return besideSeatFour(size); },
      [this](QSize size) { return aroundSeatFour().room(size); });
}

void JoinWindow::askCard(const net::Message& m) {
  const TableSight sight = net::sightOf(m.sight);
  platform::CardRequest request;
  request.seat = m.seat;
  request.seatName = m.name;
  request.hint = hintOf(hintTables_, sight, false);
  setProperty(kTurnNoteProperty, ownTotalNote(sight.me().totalPoints, sight.me().target));
  if (!isActiveWindow()) QApplication::alert(this);
  if (asking_) delete asking_.data();
  asking_ = openCardDialog(
      this, request,
      [this](bool take) {
        if (!link_) return;
        net::Message answer;
        answer.kind = net::Kind::CardReply;
        answer.flag = take;
        link_->send(answer);
        pump();
      },
      [this](QSize size) { return besideSeatFour(size); },
      [this](QSize size) { return aroundSeatFour().room(size); });
}

void JoinWindow::showStatus() {
  const QString line = statusLineText(lastStatus_);
  status_->setText(refusal_->status().isEmpty()
                       ? line
                       : refusal_->status() + QStringLiteral("   \u00b7   ") + line);
}

void JoinWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  refusal_->place();
}

// Seat 4 sits at the top: its row lies above its name, in the name's stretch of the table.
QPoint JoinWindow::besideSeatFour(QSize size) const { return aroundSeatFour().place(size); }

Surroundings JoinWindow::aroundSeatFour() const {
  QRect near;
  auto keep = tableKeepFree(
      *table_,
      [this](const platform::TableItem& i) {
        if (i.kind == platform::TableItem::Text) return i.seat == 4;
        return i.kind == platform::TableItem::Card && table_->card(i.card).seat == 4;
      },
      near);
  const QRect window(table_->mapToGlobal(QPoint(0, 0)), table_->size());
  const QScreen* shown = screen();
  return Surroundings{near, std::move(keep), window,
                      shown != nullptr ? shown->availableGeometry() : window};
}

CardId JoinWindow::shownFor(int handle, CardId face) {
  auto it = shown_.find(handle);
  const CardId now = it == shown_.end() ? 0 : it->second;
  if (face != 0 && now == face) return now;
  if (face == 0 && now != 0) return now;
  if (face != 0) {
    // The face is known now: a stand-in that used it becomes another card, where it lies.
    if (const int other = holder_[static_cast<std::size_t>(face)]; other != 0 && other != handle) {
      const CardId spare = spareCard();
      if (spare == 0) return 0;
      table_->renameCard(face, spare);
      shown_[other] = spare;
      holder_[static_cast<std::size_t>(spare)] = other;
      secret_[static_cast<std::size_t>(spare)] = secret_[static_cast<std::size_t>(face)];
      secret_[static_cast<std::size_t>(face)] = 0;
    }
    if (now != 0) {
      // This card's stand-in takes its face where it lies.
      table_->renameCard(now, face);
      holder_[static_cast<std::size_t>(now)] = 0;
      secret_[static_cast<std::size_t>(now)] = 0;
    }
    shown_[handle] = face;
    holder_[static_cast<std::size_t>(face)] = handle;
    return face;
  }
  // A card whose face is not seen stands on a table card no face uses now.
  const CardId spare = spareCard();
  if (spare == 0) return 0;
  shown_[handle] = spare;
  holder_[static_cast<std::size_t>(spare)] = handle;
  return spare;
}

CardId JoinWindow::spareCard() const {
  for (CardId c = kDeckSize; c >= 1; --c)
    if (holder_[static_cast<std::size_t>(c)] == 0 && !table_->card(c).placed) return c;
  return 0;
}

void JoinWindow::freeShown(int handle) {
  auto it = shown_.find(handle);
  if (it == shown_.end()) return;
  holder_[static_cast<std::size_t>(it->second)] = 0;
  secret_[static_cast<std::size_t>(it->second)] = 0;
  shown_.erase(it);
}

void JoinWindow::card(const net::Word& m) {
  const int handle = static_cast<int>(m.numbers[0]);
  const auto s = static_cast<SeatNo>(m.numbers[1]);
  const int place = static_cast<int>(m.numbers[2]);
  const auto face = static_cast<CardId>(m.numbers[3]);
  const bool up = m.numbers[4] != 0 && face != 0;
  // A card on its way lands first, or the next card laid would be painted under it.
  table_->finishMotion();
  const CardId c = shownFor(handle, face);
  if (c == 0) return;
  // Seat 4's own hole card comes with its face but face down: a click shows it.
  secret_[static_cast<std::size_t>(c)] = up ? 0 : face;
  if (m.op == "dealCard") {
    table_->dealCard(c, s, place, up);
  } else {
    table_->turnCard(c, s, place, up);
  }
}

void JoinWindow::peek(int x, int y) {
  const CardId c = table_->cardAt(x, y);
  if (c <= 0 || c > kDeckSize || secret_[static_cast<std::size_t>(c)] == 0) return;
  const platform::CardTable::CardState st = table_->card(c);
  if (st.faceUp || st.seat == 0) return;
  table_->turnCard(c, st.seat, st.place, true);
  QTimer::singleShot(1000, this, [this, c] {
    // Still the same hidden card, where it lay.
    if (secret_[static_cast<std::size_t>(c)] == 0 || !table_->card(c).placed) return;
    const platform::CardTable::CardState now = table_->card(c);
    table_->turnCard(c, now.seat, now.place, false);
  });
}

// The window's table at the size its window gives it, as the main window's: laid out again in
// the middle of a hand, each card gliding to its place in its seat's row.
void JoinWindow::fitTable() {
  const QSize wanted = table_->wantedTableSize();
  if (wanted == table_->tableSize() || wanted.isEmpty()) return;
  if (table_->items().empty()) {
    table_->setTableSize(wanted);
  } else {
    table_->relay(wanted);
  }
  refusal_->place();
}

void JoinWindow::box(const net::Word& m) {
  // The host's box, for seat 4 to read; the host closes its own.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  if (m.numbers[0] == static_cast<int>(platform::Icon::Information))
    icon = QMessageBox::Information;
  if (m.numbers[0] == static_cast<int>(platform::Icon::Stop)) icon = QMessageBox::Critical;
  // One box at a time: the host's next box takes the place of one still open here.
  if (hostBox_) hostBox_->close();
  auto* box =
      new QMessageBox(icon, shownText(m.texts[1]), shownText(m.texts[0]), QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("hostBox"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setTextFormat(Qt::PlainText);
  box->setWindowModality(Qt::NonModal);
  box->show();
  hostBox_ = box;
}

void JoinWindow::hear(const net::Word& m) {
  const std::string& op = m.op;
  const auto& n = m.numbers;
  auto num = [&n](std::size_t i) { return static_cast<int>(n[i]); };
  // The argument of a text the host says as it stands (a name, a phrase, a panel's figure).
  auto asIs = [&m](std::size_t i) { return platform::english(m.texts[i]); };
  if (op == "clearCards") {
    table_->finishMotion();
    table_->clearCards();
    shown_.clear();
    holder_.fill(0);
    secret_.fill(0);
    // A new deal: an entry refused in the hand before is no longer news.
    if (refusal_->seat() != 0) {
      refusal_->clear();
      showStatus();
    }
  } else if (op == "selectBack") {
    table_->selectBack(num(0));
  } else if (op == "showPile") {
    table_->finishMotion();
    table_->showPile(num(0));
  } else if (op == "showBackOnPile") {
    table_->finishMotion();
    table_->showBackOnPile(num(0));
  } else if (op == "turnUpOnPile") {
    table_->finishMotion();
    const auto face = static_cast<CardId>(n[1]);
    const CardId c = shownFor(num(0), face);
    if (c != 0) {
      table_->turnUpOnPile(c);
      if (face == 0) table_->turnCard(c, 0, 0, false);
    }
  } else if (op == "dealCard" || op == "turnCard") {
    card(m);
  } else if (op == "takeCard") {
    auto it = shown_.find(num(0));
    if (it != shown_.end()) {
      table_->takeCard(it->second, static_cast<SeatNo>(num(1)), num(2));
      freeShown(num(0));
    }
  } else if (op == "wipeFelt") {
    table_->finishMotion();
    table_->wipeFelt();
  } else if (op == "showInstruction") {
    table_->showInstruction(num(0) != 0, m.texts[0]);
  } else if (op == "showSeatName") {
    table_->showSeatName(static_cast<SeatNo>(num(0)), asIs(0), num(1) != 0);
    if (num(0) == refusal_->seat()) refusal_->place();
  } else if (op == "showWords") {
    balloon_->showWords(m.texts[0], static_cast<SeatNo>(num(0)));
  } else if (op == "hideBalloon") {
    balloon_->hideBalloon();
  } else if (op == "createPanels") {
    panels_->createPanels();
  } else if (op == "showPoints") {
    panels_->showPoints(static_cast<SeatNo>(num(0)), asIs(0));
  } else if (op == "showBet") {
    panels_->showBet(static_cast<SeatNo>(num(0)), n[1]);
  } else if (op == "showBank") {
    panels_->showBank(static_cast<SeatNo>(num(0)), n[1]);
  } else if (op == "showPot") {
    panels_->showPot(n[0]);
  } else if (op == "setPointsCaption") {
    panels_->setPointsCaption(m.texts[0]);
  } else if (op == "showStatus") {
    lastStatus_.hand = num(0);
    lastStatus_.handsInRound = num(1);
    lastStatus_.pot = n[2];
    lastStatus_.next = m.texts[0];
    lastStatus_.dealer = asIs(1);
    showStatus();
  } else if (op == "showDeciding") {
    table_->lightSeat(static_cast<SeatNo>(num(0)));
  } else if (op == "messageBox") {
    box(m);
  } else if (op == "playWave") {
    if (sound_ != nullptr) sound_->playWave(asIs(0), false, true);
  } else if (op == "alert") {
    if (sound_ != nullptr) sound_->alert();
  } else if (op == "refused") {
    // Said at once, as the host's window says its own people's.
    refusal_->say(static_cast<SeatNo>(num(0)), QString::fromStdString(asIs(0)), num(1) == 1, n[2],
                  n[3]);
    showStatus();
  }
}

}  // namespace zolba::ui
