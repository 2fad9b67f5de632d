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
      [this](QSize size) { return besideSeatFour(size); });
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
      [this](QSize size) { return besideSeatFour(size); });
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
QPoint JoinWindow::besideSeatFour(QSize size) const {
  QRect name;
  for (const platform::TableItem& i : table_->items()) {
    if (i.kind == platform::TableItem::Text && i.seat == 4)
      name = QRect(i.rect.x, i.rect.y, i.rect.width, i.rect.height);
  }
  QRect near;
  const auto keep = tableKeepFree(
      *table_,
      [name](const platform::TableItem& i) {
        if (i.kind == platform::TableItem::Text) return i.seat == 4;
        if (i.kind != platform::TableItem::Card || name.isEmpty()) return false;
        return i.rect.y + i.rect.height <= name.y() + 4 &&
               i.rect.x + i.rect.width > name.x() - 40 && i.rect.x < name.x() + 420;
      },
      near);
  const QRect window(table_->mapToGlobal(QPoint(0, 0)), table_->size());
  const QScreen* shown = screen();
  return placeBeside(size, near, keep, window,
                     shown != nullptr ? shown->availableGeometry() : window);
}

CardId JoinWindow::shownFor(int handle, CardId face) {
  auto it = shown_.find(handle);
  const CardId now = it == shown_.end() ? 0 : it->second;
  if (face != 0 && now == face) return now;
  if (face == 0 && now != 0) return now;
  if (face != 0) {
    // The face is known now: a stand-in that used it moves to another table card.
    const int other = holder_[static_cast<std::size_t>(face)];
    if (other != 0 && other != handle) {
      const platform::CardTable::CardState was = table_->card(face);
      // What lay above the stand-in, bottom first, to lie above it again.
      std::vector<platform::TableItem> above;
      bool seen = false;
      for (const platform::TableItem& item : table_->items()) {
        if (seen && item.kind == platform::TableItem::Card) above.push_back(item);
        seen = seen || (item.kind == platform::TableItem::Card && item.card == face);
      }
      freeShown(other);
      const CardId moved = shownFor(other, 0);
      table_->erase(face);
      if (was.placed && moved != 0) {
        table_->setFaceUp(moved, false);
        table_->place(moved, was.x, was.y);
        // Laid again as they lay: a repaint would move a row's later cards aside.
        for (const platform::TableItem& item : above) {
          table_->place(item.card, item.rect.x, item.rect.y);
        }
      }
    }
    if (now != 0) {
      table_->erase(now);
      freeShown(handle);
    }
    shown_[handle] = face;
    holder_[static_cast<std::size_t>(face)] = handle;
    return face;
  }
  // A card whose face is not seen stands on a table card no face uses now.
  for (CardId c = kDeckSize; c >= 1; --c) {
    if (holder_[static_cast<std::size_t>(c)] == 0 && !table_->card(c).placed) {
      shown_[handle] = c;
      holder_[static_cast<std::size_t>(c)] = handle;
      return c;
    }
  }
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
  const int x = static_cast<int>(m.numbers[1]), y = static_cast<int>(m.numbers[2]);
  const auto face = static_cast<CardId>(m.numbers[3]);
  const bool up = m.numbers[4] != 0;
  if (handle < 1 || handle > kDeckSize || face < 0 || face > kDeckSize) return;
  // A card moved glides there as at the host; one still on its way lands first, or the next
  // card laid would be painted under it.
  table_->finishMotion();
  const CardId c = shownFor(handle, face);
  if (c == 0) return;
  // Seat 4's own hole card comes with its face but face down: a click shows it.
  secret_[static_cast<std::size_t>(c)] = up ? 0 : face;
  table_->setFaceUp(c, up);
  if (m.op == "cards.place") {
    table_->place(c, x, y);
  } else if (m.op == "cards.move") {
    table_->move(c, x, y);
  } else {
    table_->repaint(c, x, y);
  }
}

void JoinWindow::peek(int x, int y) {
  const CardId c = table_->cardAt(x, y);
  if (c <= 0 || c > kDeckSize || secret_[static_cast<std::size_t>(c)] == 0) return;
  if (table_->card(c).faceUp) return;
  const auto state = table_->card(c);
  table_->setFaceUp(c, true);
  table_->repaint(c, state.x, state.y);
  QTimer::singleShot(1000, this, [this, c] {
    // Still the same hidden card, where it lay.
    if (secret_[static_cast<std::size_t>(c)] == 0 || !table_->card(c).placed) return;
    const auto now = table_->card(c);
    table_->setFaceUp(c, false);
    table_->repaint(c, now.x, now.y);
  });
}

// The host laid its table out again: every card goes where the host put it, a seat's name
// with its seat and the rest with the pile, and the cards glide there as at the host.
void JoinWindow::relay(QSize size) {
  if (size.width() <= 0 || size.height() <= 0) return;
  const auto to = [this](const platform::TableItem& item) {
    if (item.kind == platform::TableItem::Card) {
      const int handle = item.card > 0 && item.card <= kDeckSize
                             ? holder_[static_cast<std::size_t>(item.card)]
                             : 0;
      if (auto it = relaid_.find(handle); handle != 0 && it != relaid_.end()) return it->second;
    }
    const SeatNo s = item.kind == platform::TableItem::Text && item.seat >= 1 && item.seat <= kSeats
                         ? item.seat
                         : 0;
    const platform::CardTable::Point d = shift_[static_cast<std::size_t>(s)];
    return platform::CardTable::Point{item.rect.x + d.x, item.rect.y + d.y};
  };
  table_->relay(size, to);
  relaid_.clear();
  shift_.fill({});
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
  if (op == "table.size") {
    if (num(0) > 0 && num(1) > 0) table_->setTableSize(QSize(num(0), num(1)));
  } else if (op == "relay.seat") {
    if (num(0) >= 0 && num(0) <= kSeats)
      shift_[static_cast<std::size_t>(num(0))] = {num(1), num(2)};
  } else if (op == "relay.card") {
    relaid_[num(0)] = {num(1), num(2)};
  } else if (op == "table.relay") {
    relay(QSize(num(0), num(1)));
    refusal_->place();
  } else if (op == "cards.reset") {
    table_->finishMotion();
    table_->resetAll();
    shown_.clear();
    holder_.fill(0);
    secret_.fill(0);
    // A new deal: an entry refused in the hand before is no longer news.
    if (refusal_->seat() != 0) {
      refusal_->clear();
      showStatus();
    }
  } else if (op == "cards.back") {
    table_->selectBack(num(0));
  } else if (op == "cards.paintBack") {
    table_->finishMotion();
    table_->paintBack(num(0), num(1), num(2));
  } else if (op == "cards.place" || op == "cards.move" || op == "cards.repaint") {
    card(m);
  } else if (op == "cards.erase") {
    auto it = shown_.find(num(0));
    if (it != shown_.end()) {
      table_->erase(it->second);
      freeShown(num(0));
    }
  } else if (op == "panels.create") {
    panels_->createPanels();
  } else if (op == "panels.points") {
    panels_->showPoints(num(0), asIs(0));
  } else if (op == "panels.bet") {
    panels_->showBet(num(0), n[1]);
  } else if (op == "panels.bank") {
    panels_->showBank(num(0), n[1]);
  } else if (op == "panels.pot") {
    panels_->showPot(n[0]);
  } else if (op == "panels.caption") {
    panels_->setPointsCaption(m.texts[0]);
  } else if (op == "words") {
    balloon_->showWords(m.texts[0], num(0), platform::TableRect{num(1), num(2), num(3), num(4)});
  } else if (op == "words.hide") {
    balloon_->hideBalloon();
  } else if (op == "table.wipe") {
    table_->finishMotion();
    table_->wipeTable();
  } else if (op == "table.text") {
    table_->drawText(num(0), num(1), m.texts[0]);
  } else if (op == "table.name") {
    table_->drawSeatName(num(0), num(1), num(2), asIs(0), num(3) != 0);
    if (num(0) == refusal_->seat()) refusal_->place();
  } else if (op == "status") {
    lastStatus_.hand = num(0);
    lastStatus_.handsInRound = num(1);
    lastStatus_.pot = n[2];
    lastStatus_.next = m.texts[0];
    lastStatus_.dealer = asIs(1);
    showStatus();
  } else if (op == "deciding") {
    table_->lightSeat(num(0));
  } else if (op == "box") {
    box(m);
  } else if (op == "sound") {
    if (sound_ != nullptr) sound_->playWave(asIs(0), false, true);
  } else if (op == "beep") {
    if (sound_ != nullptr) sound_->alert();
  } else if (op == "refused") {
    // Said at once, as the host's window says its own people's.
    refusal_->say(num(0), QString::fromStdString(asIs(0)), num(1) == 1, n[2], n[3]);
    showStatus();
  }
}

}  // namespace zolba::ui
