// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/remote_table.h"

#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ui/background_jobs.h"
#include "ui/balloon.h"
#include "ui/card_images.h"
#include "ui/dialog_place.h"
#include "ui/dialogs.h"
#include "ui/panels.h"
#include "ui/records.h"
#include "ui/table_view.h"

namespace zolba::ui {

namespace {
// The link's own clock: a joiner that went silent, a knock that never came, the pings.
constexpr int kTickMs = 250;
}  // namespace

// --- LinkNotifiers ---

LinkNotifiers::LinkNotifiers(QObject* owner, std::function<void()> ready)
    : context_(new QObject(owner)), ready_(std::move(ready)), tick_(new QTimer(context_)) {
  // The context object is the receiver here and in watch(), so deleting it cuts each connection at
  // once, even if the owner is still alive. ready_ is called straight from the clock, but by way
  // of a queued call from a notifier.
  QObject::connect(tick_, &QTimer::timeout, context_, [this] { ready_(); });
}

LinkNotifiers::~LinkNotifiers() {
  // The notifiers have no parent and belong to the two maps, so they are dropped here before the
  // context object they report to.
  reads_.clear();
  writes_.clear();
  delete context_
      .data();  // with the clock and every call queued for it, unless the owner went first
}

// Brings both maps into line with the list: notifiers no longer wanted go, matching ones stay as
// they are, missing ones are made. With {5, no write} and {7, write}, reads_ ends up holding 5 and
// 7 and writes_ only 7. An empty list drops every notifier but leaves the clock running.
void LinkNotifiers::watch(const std::vector<net::HostLink::Watched>& fds) {
  const auto keep = [this, &fds](std::map<int, std::unique_ptr<QSocketNotifier>>& all, auto wanted,
                                 QSocketNotifier::Type type) {
    std::erase_if(all, [&](const auto& n) {
      return std::none_of(fds.begin(), fds.end(), [&](const net::HostLink::Watched& w) {
        return w.fd == n.first && wanted(w);
      });
    });
    for (const net::HostLink::Watched& w : fds) {
      // A negative descriptor means there is no socket. One that already has a notifier is
      // skipped, so calling watch() after every pump neither remakes notifiers nor doubles them.
      if (w.fd < 0 || !wanted(w) || all.count(w.fd) != 0) continue;
      auto n = std::make_unique<QSocketNotifier>(w.fd, type);
      // Told later, from the loop: what the link does may remake this very notifier.
      QObject::connect(
          n.get(), &QSocketNotifier::activated, context_, [this] { ready_(); },
          Qt::QueuedConnection);
      all.emplace(w.fd, std::move(n));
    }
  };
  keep(
      reads_, [](const net::HostLink::Watched&) { return true; }, QSocketNotifier::Read);
  keep(
      writes_, [](const net::HostLink::Watched& w) { return w.write; }, QSocketNotifier::Write);
  // Started only when idle, because starting a running QTimer begins its interval again: with
  // traffic arriving faster than the interval, the clock would never fire.
  if (!tick_->isActive()) tick_->start(kTickMs);
}

// The form for a single socket, as the joining side has. A negative descriptor gives an empty
// list, which takes away the notifiers of the previous socket.
void LinkNotifiers::watch(int fd, bool wantsToWrite) {
  std::vector<net::HostLink::Watched> one;
  if (fd >= 0) one.push_back({fd, wantsToWrite});
  watch(one);
}

// A call already queued by a notifier can still arrive after this, as the context object lives on.
// The owners' pump() must therefore check for itself that there is still something to pump.
void LinkNotifiers::stop() {
  reads_.clear();
  writes_.clear();
  tick_->stop();
}

// --- the host ---

platform::Later<BetAnswer> HostedSeat::bet(platform::FrameArena& frames, const BetQuestion& q) {
  if (link_.joined()) say_("Waiting for " + std::string(q.name) + " on the other computer");
  return remote_.bet(frames, q);
}

platform::Later<CardAnswer> HostedSeat::card(platform::FrameArena& frames, const CardQuestion& q) {
  if (link_.joined()) say_("Waiting for " + std::string(q.name) + " on the other computer");
  return remote_.card(frames, q);
}

// The order matters: the link is made first because remote_ is built on it and seat_ on both, and
// only then is the game pointed at them. What is replaced in the game, the input of seat 4 and the
// services, is kept in before_ and inner_ so that finish() can put it back.
HostedTable::HostedTable(TableHost& window, int port, const std::string& code,
                         const net::TableSecret& secret)
    : window_(window),
      code_(code),
      inner_(window.game().services()),
      standIn_(&window.game().points()),
      view_(
          inner_,
          [this](const net::Message& m) {
            // A new table (or deal) tells the other window the table's size first.
            if (m.op == "cards.reset" || m.op == "table.wipe") sendSize();
            // view_ is built before link_ and is still there after finish() has reset it, so
            // messages at either end of the table's life are dropped here.
            if (link_) link_->send(m);
          },
          [&window] { return window.table()->shape(); }),
      notifiers_(window.asWidget(), [this] { pump(); }) {
  // Port 0 is the dialog's "any free port". The number in use is therefore read back from
  // link_->port() for the status line and the announcement, not taken from the argument. The
  // dialog's range of 0 to 65535 fits the cast.
  net::Address where;
  where.host = net::kEveryAddress;
  where.port = static_cast<std::uint16_t>(port);
  link_ = std::make_unique<net::HostLink>(where, secret);
  Game& game = window_.game();
  // While nobody plays seat 4 from the other computer the computer plays it, as the status line
  // says: never a dialog at the host for a seat it has handed over.
  remote_ = std::make_unique<net::RemoteSeat>(*link_, standIn_, game.table());
  remote_->onChange = [this](const std::string& text) { say(text); };
  // Joined (or back) at any time: the table as it stands now, the hand under way with it.
  link_->onJoined = [this] {
    remote_->joined();
    const QSize size = window_.table()->tableSize();
    view_.sendWhole(*window_.table(), size.width(), size.height());
  };
  seat_ = std::make_unique<HostedSeat>(*remote_, *link_,
                                       [this](const std::string& text) { say(text); });
  // The panels the window made before the table was hosted, for one who joins.
  if (PanelsView* panels = window_.panels(); panels->panel(platform::Panel::Points) != nullptr) {
    net::SeatView::PanelsShown shown;
    auto chips = [panels](platform::Panel id, int field) -> Chips {
      // The panels hold their amounts as text, so they are parsed back into chips. Text that is
      // not a plain number reads as 0.
      return panels->panel(id)->field(field).toLongLong();
    };
    shown.caption = panels->panel(platform::Panel::Points)->caption().toStdString();
    // Seats count from 1 and index the arrays directly, so entry 0 is not filled in.
    for (SeatNo s = 1; s <= kSeats; ++s) {
      const auto i = static_cast<std::size_t>(s);
      shown.points[i] =
          panels->panel(platform::Panel::Points)->field(PanelsView::pointsField(s)).toStdString();
      shown.bets[i] = chips(platform::Panel::Bets, PanelsView::betField(s));
      shown.banks[i] = chips(platform::Panel::Bank, PanelsView::bankField(s));
    }
    shown.pot = chips(platform::Panel::Pot, PanelsView::potField());
    view_.panelsShown(shown);
  }
  // setInput() hands back the input seat 4 had until now. From here on the game's questions to
  // seat 4 go through seat_, so remote_ and link_ must already exist.
  before_ = game.setInput(4, seat_.get());
  // The game's service calls now go to view_, which was built around inner_. This, look() and the
  // records watcher have to be in place before a joiner is let in by the first pump, or moves made
  // in between would be missed.
  game.useServices(view_.services());
  view_.look(&game);
  window_.records()->watchers().add(&view_);
  notifiers_.watch(link_->watched());
  say("Hosting a table on port " + std::to_string(link_->port()) + ": waiting for seat 4 to join");
  announcer_ = std::make_unique<TableAnnouncer>(tableNameHere(), link_->port());
  // A table that could not be announced is still hosted: the announcer is dropped and the joiner
  // types the address by hand.
  if (!announcer_->running()) announcer_.reset();
}

// The notifiers stop first, so that they start no pump() while finish() takes the link apart. No
// reason is given to the joiner here; leave() has to be called beforehand for that.
HostedTable::~HostedTable() {
  notifiers_.stop();
  finish();
}

// Hand, dealer and pot are read from the game again at each call, so a message about the link
// never stands beside figures from an earlier moment.
void HostedTable::say(const std::string& text) {
  const Game& game = window_.game();
  platform::TableStatus st;
  st.hand = game.table().dealer;
  st.dealer = game.seat(game.table().dealer).name;
  st.pot = game.table().pot;
  st.next = platform::Text::asIs(text);
  window_.showStatus(st);
}

// Nothing is sent while nobody is joined, and nothing is lost by it: onJoined sends the whole
// table, with the size of that moment.
void HostedTable::sendSize() {
  if (!link_ || !link_->joined()) return;
  net::Message m;
  m.kind = net::Kind::View;
  m.op = "table.size";
  const QSize size = window_.table()->tableSize();
  m.numbers = {size.width(), size.height()};
  link_->send(m);
}

// As with the size, a new layout is told only to someone who is joined. A later joiner gets the
// table as it then lies.
void HostedTable::relaid(platform::TableSize from) {
  if (link_ && link_->joined()) view_.relaid(from, *window_.table());
}

void HostedTable::pump() {
  // A queued notifier call can arrive after end() or finish(), and it stops here.
  if (ended_ || !link_) return;
  // Read before pumping, because only the change counts: true before and false after means the
  // answer came during this pump, and the game is told once. False on both sides means ordinary
  // traffic.
  const bool asking = remote_->asking();
  link_->pump(std::chrono::milliseconds(0));
  // Pumping can open or close sockets and change which of them have something to write, so the
  // watched set is renewed after each pump.
  notifiers_.watch(link_->watched());
  // The joiner answered (or went, and the seat's question was answered for it): the step goes on.
  if (asking && !remote_->asking()) window_.replyCame();
}

// ended_ is set before anything else, so a second call, or a pump() set off by what follows,
// returns at once. The seat, the services and the link object stay in place afterwards; taking
// them out is the work of finish().
void HostedTable::end(const std::string& why) {
  if (ended_) return;
  ended_ = true;
  notifiers_.stop();
  announcer_.reset();
  // A question that waits is answered as if the joiner had gone; then the table ends.
  const bool asking = remote_->asking();
  // asking was read beforehand because lost() settles the question. The game is told last, when
  // the link has already ended, so that a step going on from here finds the table closed.
  if (asking) remote_->lost(why);
  link_->end(why);
  if (asking) window_.replyCame();
}

void HostedTable::leave(const std::string& why) { end(why); }

// Undoes what the constructor did to the game and the records. link_ doubles as the mark that this
// is still to be done, so a second call, such as the destructor's after an earlier one, does
// nothing.
void HostedTable::finish() {
  if (!link_) return;
  Game& game = window_.game();
  window_.records()->watchers().remove(&view_);
  // The old input goes back only if seat 4 still has ours; one set by someone else in the meantime
  // is left alone.
  if (&game.input(4) == seat_.get()) game.setInput(4, before_);
  game.useServices(inner_);
  // remote_ was built on *link_, so it goes before the link does.
  remote_.reset();
  link_.reset();
}

// --- the joining window ---

JoinWindow::JoinWindow(int connected, const net::Address& where, const std::string& code,
                       platform::Sound* sound)
    : code_(code),
      sound_(sound),
      pictures_(std::make_unique<CardImages>()),
      table_(new TableView(*pictures_, this)),
      panels_(std::make_unique<PanelsView>(table_)),
      balloon_(new BalloonView(table_)),
      status_(new QLabel(this)),
      notifiers_(this, [this] { pump(); }) {
  // The join dialog makes this window without a parent and keeps no pointer to it, so closing it
  // is what frees it.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("joinWindow"));
  setWindowTitle(QStringLiteral("Ostrel (Zolba) Card Game: seat 4 at %1")
                     .arg(QString::fromStdString(where.host)));
  setCentralWidget(table_);
  status_->setObjectName(QStringLiteral("statusText"));
  statusBar()->addWidget(status_, 1);
  statusBar()->setSizeGripEnabled(false);
  // A size to start with, until the host sends its own as "table.size".
  table_->setTableSize(QSize(640, 440));
  // The panels and the balloon lie on the table and have to be placed again whenever its scale
  // changes. The scale is also left on the window as a property for the dialogs opened from here.
  table_->onRescaled = [this] {
    panels_->placePanels();
    balloon_->rescale();
    setProperty(kDialogScaleProperty, table_->scale());
  };
  table_->onLeftPress = [this](int x, int y) { peek(x, y); };
  pictures_->onChanged = [this] { table_->redrawAll(); };
  pictures_->loadPreferences();
  resize(800, 600);
  status_->setText(QStringLiteral("Joining the table at %1:%2")
                       .arg(QString::fromStdString(where.host))
                       .arg(where.port));
  // The socket was let go by the dialog's Connection just before this, so from here the link is
  // what holds it.
  link_ = std::make_unique<net::JoinLink>(connected, code);
  link_->onMessage = [this](const net::Message& m) { received(m); };
  link_->onKeyWanted = [this](const net::Salt& salt) { drawKey(salt); };
  // The link can have failed already while it was being made. gone() waits for the event loop,
  // because the caller shows the window only after this constructor returns and the box should
  // open over a visible window. Nothing is watched in that case.
  if (link_->state() != net::JoinLink::State::Connecting) {
    QTimer::singleShot(0, this, [this] { gone(); });
    return;
  }
  notifiers_.watch(link_->fd(), link_->wantsToWrite());
}

// The host's greeting came: the key is drawn from the code on a worker thread, the window
// painting meanwhile; a window closed first throws it away with its watcher.
void JoinWindow::drawKey(const net::Salt& salt) {
  status_->setText(QStringLiteral("Checking the join code\u2026"));
  auto* drawing = new QFutureWatcher<std::optional<net::Key>>(this);
  QObject::connect(drawing, &QFutureWatcherBase::finished, this, [this, drawing] {
    const auto key = drawing->result();
    drawing->deleteLater();
    // The drawing takes a while, and in the meantime the table may have been lost, which resets
    // link_, or the link may no longer be waiting for a key.
    if (!link_ || !link_->wantsKey()) return;
    status_->setText(QStringLiteral("Knocking at the table\u2026"));
    // The key is an optional and goes to the link even when it is empty, so the link is what deals
    // with a failed drawing. The pump after it moves the link on at once and renews the watch,
    // instead of waiting for the next tick.
    link_->giveKey(key);
    pump();
  });
  // The worker gets its own copies of the code and the salt and never touches the window, which
  // may be closed while it runs.
  const std::string code = code_;
  drawing->setFuture(
      QtConcurrent::run(backgroundJobs(), [code, salt] { return net::tableKey(code, salt); }));
}

// After an ordinary close link_ is already gone. This covers a window deleted without a close
// event, so that the host is still told.
JoinWindow::~JoinWindow() {
  notifiers_.stop();
  if (link_) link_->leave();
}

// Everything that could call back into the window is stopped before the link goes. The state is
// set to Ended here because the link can no longer be asked for it.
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
  // Messages are handled inside the pump above, through received() and drawKey(), so link_ is
  // looked at again before it is used.
  if (!link_) return;
  const auto s = link_->state();
  // Connecting and Joined are the two live states. Any other one is final and goes to gone(),
  // which words it for the player.
  if (s != net::JoinLink::State::Connecting && s != net::JoinLink::State::Joined) {
    gone();
    return;
  }
  notifiers_.watch(link_->fd(), link_->wantsToWrite());
}

// The host ended the table, refused the code, or went: said in a box, and nothing runs on.
void JoinWindow::gone() {
  // link_ is reset further down, so the end of a table is told only once, however many calls were
  // on their way. The state and the reason are read from the link before that reset.
  if (!link_) return;
  notifiers_.stop();
  const auto s = link_->state();
  QString text;
  if (s == net::JoinLink::State::Refused && link_->why() == net::kSeatTaken) {
    text = QStringLiteral("The table already has a player at seat 4.");
  } else if (s == net::JoinLink::State::Refused) {
    text = QStringLiteral("The host did not take the join code.");
  } else if (s == net::JoinLink::State::Ended) {
    text = QStringLiteral("The host has ended the table");
    // With the reason "closing" the text becomes "The host has ended the table: closing."; with no
    // reason it is "The host has ended the table."
    if (!link_->why().empty()) text += QStringLiteral(": ") + QString::fromStdString(link_->why());
    text += QLatin1Char('.');
  } else {
    text = QStringLiteral("The table is lost: %1.").arg(QString::fromStdString(link_->why()));
  }
  ended_ = s;
  link_->leave();
  link_.reset();
  // A question still open can no longer be answered, so its dialog goes before the box appears.
  // asking_ turns null by itself if the dialog has been closed already.
  if (asking_) delete asking_.data();
  status_->setText(text);
  auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Join a Table"), text,
                              QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("tableEndedBox"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  // The text can hold words sent by the host. Left to itself, QMessageBox would take anything that
  // looks like markup for rich text.
  box->setTextFormat(Qt::PlainText);
  box->open();
}

// View messages go to view() for drawing. Bet and Card open a dialog without waiting for it: the
// reply is sent later from the dialog's callback, and messages keep being handled in the meantime.
// Other kinds are ignored.
void JoinWindow::received(const net::Message& m) {
  if (m.kind == net::Kind::View) {
    view(m);
  } else if (m.kind == net::Kind::Bet) {
    platform::BetRequest r;
    r.seat = m.seat;
    r.seatName = m.name;
    r.preset = m.preset;
    r.toStay = m.number;
    r.refusal = m.refusal.empty() ? platform::Text() : platform::Text::asIs(m.refusal);
    // The game at the host waits for this answer, so a window in the background asks for
    // attention.
    if (!isActiveWindow()) QApplication::alert(this);
    asking_ = openBetDialog(
        this, r,
        [this](const platform::BetReply& reply) {
          // The table can be lost while the dialog is open, and an answer given after that has
          // nowhere to go.
          if (!link_) return;
          net::Message answer;
          answer.kind = net::Kind::BetReply;
          answer.flag = reply.fold;
          answer.text = reply.text;
          link_->send(answer);
          // Pumping right after the send gets the answer moving and renews the write watch, where
          // otherwise it could lie until the next tick.
          pump();
        },
        [this](QSize size) { return besideSeatFour(size); });
  } else if (m.kind == net::Kind::Card) {
    if (!isActiveWindow()) QApplication::alert(this);
    platform::CardRequest request;
    request.seat = m.seat;
    request.seatName = m.name;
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
        // Keeps the cards that belong to the name's row. With the name at x 200 and y 100, a card
        // counts if its bottom edge is at 104 or above, its right edge is beyond 160 and its left
        // edge is before 620. With no name on the table, no card counts.
        return i.rect.y + i.rect.height <= name.y() + 4 &&
               i.rect.x + i.rect.width > name.x() - 40 && i.rect.x < name.x() + 420;
      },
      near);
  const QRect window(table_->mapToGlobal(QPoint(0, 0)), table_->size());
  const QScreen* shown = screen();
  // Without a screen to ask, the table's own rectangle is the space the dialog has to stay within.
  return placeBeside(size, near, keep, window,
                     shown != nullptr ? shown->availableGeometry() : window);
}

// Finds the table card that stands for a host's handle, giving it one if needed. shown_ goes from
// handle to card and holder_ from card back to handle, with 0 for none; the two must be changed
// together. A face of 0 means the host has not said which card it is. The result is 0 when no card
// is free.
CardId JoinWindow::shownFor(int handle, CardId face) {
  auto it = shown_.find(handle);
  const CardId now = it == shown_.end() ? 0 : it->second;
  if (face != 0 && now == face) return now;
  // A handle that already has a card keeps it when a message comes without a face. If handle 5
  // stands on card 12 and is sent again with face 0, it stays on 12.
  if (face == 0 && now != 0) return now;
  if (face != 0) {
    // The face is known now: a stand-in that used it moves to another table card.
    const int other = holder_[static_cast<std::size_t>(face)];
    if (other != 0 && other != handle) {
      // Copied before the erase below, as the place is needed again for the card that takes over.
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

// Clears the three records of a handle but not the picture, so a caller that wants the card off
// the table must erase it itself. An unknown handle is ignored.
void JoinWindow::freeShown(int handle) {
  auto it = shown_.find(handle);
  if (it == shown_.end()) return;
  holder_[static_cast<std::size_t>(it->second)] = 0;
  secret_[static_cast<std::size_t>(it->second)] = 0;
  shown_.erase(it);
}

void JoinWindow::card(const net::Message& m) {
  const int handle = static_cast<int>(m.numbers[0]);
  const int x = static_cast<int>(m.numbers[1]), y = static_cast<int>(m.numbers[2]);
  const auto face = static_cast<CardId>(m.numbers[3]);
  const bool up = m.numbers[4] != 0;
  // Both values become array indices or table cards, so anything outside the deck is dropped. A
  // face of 0 is let through, since it stands for a card not shown to seat 4, whereas handles
  // start at 1.
  if (handle < 1 || handle > kDeckSize || face < 0 || face > kDeckSize) return;
  // A card moved glides there as at the host; one still on its way lands first, or the next
  // card laid would be painted under it.
  table_->finishMotion();
  const CardId c = shownFor(handle, face);
  if (c == 0) return;
  // Seat 4's own hole card comes with its face but face down: a click shows it.
  secret_[static_cast<std::size_t>(c)] = up ? 0 : face;
  // The side is set before the card is laid, so that it is painted the right way up from the
  // start.
  table_->setFaceUp(c, up);
  if (m.op == "cards.place") {
    table_->place(c, x, y);
  } else if (m.op == "cards.move") {
    table_->move(c, x, y);
  } else {
    table_->repaint(c, x, y);
  }
}

// Turns seat 4's own hidden card up for one second. Only cards with an entry in secret_ react; a
// hidden card that came without its face has 0 there, and clicking it does nothing.
void JoinWindow::peek(int x, int y) {
  const CardId c = table_->cardAt(x, y);
  if (c <= 0 || c > kDeckSize || secret_[static_cast<std::size_t>(c)] == 0) return;
  // A second click during the second is ignored, so that only one timer runs for the card.
  if (table_->card(c).faceUp) return;
  const auto state = table_->card(c);
  table_->setFaceUp(c, true);
  table_->repaint(c, state.x, state.y);
  QTimer::singleShot(1000, this, [this, c] {
    // Still the same hidden card, where it lay.
    if (secret_[static_cast<std::size_t>(c)] == 0 || !table_->card(c).placed) return;
    // The place is read again because the card may have moved during that second. If the host has
    // turned it up meanwhile, card() has cleared its secret_ entry, and the check above leaves it
    // face up.
    const auto now = table_->card(c);
    table_->setFaceUp(c, false);
    table_->repaint(c, now.x, now.y);
  });
}

// The host laid its table out again: every card goes where the host put it, a seat's name
// with its seat and the rest with the pile, and the cards glide there as at the host.
void JoinWindow::relay(QSize size) {
  if (size.width() <= 0 || size.height() <= 0) return;
  // Gives each item its new place. A card is traced through holder_ to its handle and takes the
  // place sent for it. Anything else is shifted: a name of seat 2 at (100, 50) with the shift (30,
  // -10) goes to (130, 40), and an item without a seat uses entry 0.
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
  // Places and shifts hold for one relay only. Left standing, they would move cards and names that
  // the next relay does not mention.
  relaid_.clear();
  shift_.fill({});
}

// What the numbers mean depends on the op, by position. The "relay.seat" and "relay.card" messages
// only collect places, and nothing moves until "table.relay" uses them, so they have to come
// first. An unknown op is ignored.
void JoinWindow::view(const net::Message& m) {
  const std::string& op = m.op;
  const auto& n = m.numbers;
  // Narrows to int, which suits places, seats and flags. Chip amounts are taken from n directly
  // below, so that large ones keep their full width.
  auto num = [&n](std::size_t i) { return static_cast<int>(n[i]); };
  if (op == "table.size") {
    if (num(0) > 0 && num(1) > 0) table_->setTableSize(QSize(num(0), num(1)));
  } else if (op == "relay.seat") {
    // The seat is an index into shift_, so it is checked. 0 is allowed and stands for everything
    // that belongs to no seat.
    if (num(0) >= 0 && num(0) <= kSeats)
      shift_[static_cast<std::size_t>(num(0))] = {num(1), num(2)};
  } else if (op == "relay.card") {
    relaid_[num(0)] = {num(1), num(2)};
  } else if (op == "table.relay") {
    relay(QSize(num(0), num(1)));
  } else if (op == "cards.reset") {
    // Cards still gliding land before the table is emptied. The three records are cleared along
    // with it, as handles from the old table must not find cards on the new one.
    table_->finishMotion();
    table_->resetAll();
    shown_.clear();
    holder_.fill(0);
    secret_.fill(0);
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
    panels_->showPoints(num(0), m.text);
  } else if (op == "panels.bet") {
    panels_->showBet(num(0), n[1]);
  } else if (op == "panels.bank") {
    panels_->showBank(num(0), n[1]);
  } else if (op == "panels.pot") {
    panels_->showPot(n[0]);
  } else if (op == "panels.caption") {
    panels_->setPointsCaption(m.text);
  } else if (op == "panels.repaint") {
    panels_->repaintPanel(static_cast<platform::Panel>(num(0)));
  } else if (op == "words") {
    balloon_->showWords(m.text, num(0), platform::TableRect{num(1), num(2), num(3), num(4)});
  } else if (op == "words.hide") {
    balloon_->hideBalloon();
  } else if (op == "table.wipe") {
    table_->finishMotion();
    table_->wipeTable();
  } else if (op == "table.text") {
    table_->drawText(num(0), num(1), m.text);
  } else if (op == "table.name") {
    table_->drawSeatName(num(0), num(1), num(2), m.text, num(3) != 0);
  } else if (op == "status") {
    QStringList parts;
    // With the numbers 3, 8, 120, the name "East" and the text "Your bet", the line reads "Hand 3
    // of 8 · Dealer: East · Pot: 120 · Your bet". Hand 0 and an empty name leave out their parts;
    // the pot is shown even when it is 0.
    if (num(0) > 0) parts << QStringLiteral("Hand %1 of %2").arg(num(0)).arg(num(1));
    if (!m.name.empty()) parts << QStringLiteral("Dealer: %1").arg(QString::fromStdString(m.name));
    parts << QStringLiteral("Pot: %1").arg(n[2]);
    parts << QString::fromStdString(m.text);
    status_->setText(parts.join(QStringLiteral("   \u00b7   ")));
  } else if (op == "deciding") {
    table_->lightSeat(num(0));
  } else if (op == "box") {
    // The host's box, for seat 4 to read; the host closes its own.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if (num(0) == static_cast<int>(platform::Icon::Information)) icon = QMessageBox::Information;
    if (num(0) == static_cast<int>(platform::Icon::Stop)) icon = QMessageBox::Critical;
    // One box at a time: the host's next box takes the place of one still open here.
    if (hostBox_) hostBox_->close();
    auto* box = new QMessageBox(icon, QString::fromStdString(m.name),
                                QString::fromStdString(m.text), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("hostBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    // Not modal, so that seat 4 can go on answering questions while the box is open.
    box->setWindowModality(Qt::NonModal);
    box->show();
    hostBox_ = box;
  } else if (op == "sound") {
    // The window can be opened without a sound device, and the host's sounds are then skipped.
    if (sound_ != nullptr) sound_->playWave(m.text, false, true);
  } else if (op == "beep") {
    if (sound_ != nullptr) sound_->alert();
  }
}

// --- the two dialogs ---

namespace {
// A bar that moves while a dialog works on something (hidden otherwise).
QProgressBar* busyBar(QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(QStringLiteral("working"));
  // An equal minimum and maximum is what makes Qt draw a bar that keeps moving instead of a
  // percentage.
  bar->setRange(0, 0);
  bar->setTextVisible(false);
  bar->hide();
  return bar;
}

// A socket connected on a worker thread: closed with the result unless taken.
struct Connection {
  int fd = -1;
  std::string why;
  Connection() = default;
  // Not copyable, since two copies would close the same descriptor. The future's result has to be
  // copyable, so it carries the Connection in a shared_ptr.
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    if (fd >= 0) ::close(fd);
  }
  // Hands the descriptor to the caller and leaves -1 behind, so the destructor then closes
  // nothing.
  int take() { return std::exchange(fd, -1); }
};

QString addresses() {
  QStringList out;
  for (const std::string& a : net::ownAddresses()) out << QString::fromStdString(a);
  return out.isEmpty() ? QStringLiteral("(no network address found)")
                       : out.join(QStringLiteral(", "));
}
}  // namespace

// Builds the dialog, opens it and returns at once. The dialog deletes itself when closed, so the
// returned pointer is good only until then. One dialog serves both states, hosting or not, and
// refresh() sets its fields for whichever applies.
QDialog* openHostDialog(TableHost& window) {
  auto* d = new QDialog(window.asWidget());
  d->setObjectName(QStringLiteral("hostDialog"));
  d->setWindowTitle(QStringLiteral("Host a Table"));
  d->setAttribute(Qt::WA_DeleteOnClose);
  auto* form = new QFormLayout;
  auto* port = new QSpinBox(d);
  port->setObjectName(QStringLiteral("port"));
  port->setRange(0, 65535);
  // Qt shows this text in place of the lowest value, so 0 reads as "any free port".
  port->setSpecialValueText(QStringLiteral("any free port"));
  port->setValue(window.hosted() ? window.hosted()->port() : kDefaultTablePort);
  form->addRow(QStringLiteral("Port:"), port);
  auto* where = new QLabel(addresses(), d);
  where->setObjectName(QStringLiteral("addresses"));
  where->setTextInteractionFlags(Qt::TextSelectableByMouse);
  form->addRow(QStringLiteral("This computer:"), where);
  auto* code = new QLabel(d);
  code->setObjectName(QStringLiteral("code"));
  code->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont big = code->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  code->setFont(big);
  form->addRow(QStringLiteral("Join code:"), code);
  auto* said = new QLabel(d);
  said->setObjectName(QStringLiteral("hostState"));
  said->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(d);
  QPushButton* host = buttons->addButton(QStringLiteral("Host"), QDialogButtonBox::AcceptRole);
  host->setObjectName(QStringLiteral("host"));
  host->setDefault(true);
  QPushButton* stop =
      buttons->addButton(QStringLiteral("Stop Hosting"), QDialogButtonBox::DestructiveRole);
  stop->setObjectName(QStringLiteral("stop"));
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setObjectName(QStringLiteral("close"));
  said->setMinimumWidth(420);
  auto* working = busyBar(d);
  auto* all = new QVBoxLayout(d);
  all->setSizeConstraint(QLayout::SetMinimumSize);
  all->addLayout(form);
  all->addWidget(said);
  all->addWidget(working);
  all->addWidget(buttons);
  // The code is drawn when the dialog opens; a hosted table keeps its own.
  const QString drawn =
      net::startSecrecy() ? QString::fromStdString(net::newJoinCode()) : QString();
  // Asks the window afresh each time, so the same call fits the opening of the dialog and the
  // moment after hosting begins. An empty drawn code means the cryptography could not be started:
  // the Host button stays off and the reason is shown instead.
  auto refresh = [&window, port, code, said, host, stop, drawn] {
    HostedTable* t = window.hosted();
    code->setText(t ? QString::fromStdString(t->code()) : drawn);
    port->setEnabled(t == nullptr);
    host->setEnabled(t == nullptr && !drawn.isEmpty());
    stop->setEnabled(t != nullptr);
    if (t) {
      port->setValue(t->port());
      QString text = QStringLiteral(
                         "Hosting on port %1. Seat 4 joins with Deal -> \"Join a "
                         "Table…\" on the other computer, with an address above, "
                         "the port and the code.")
                         .arg(t->port());
      if (!t->announcedAs().isEmpty()) {
        text +=
            QStringLiteral(" The table is listed there as \u201c%1\u201d.").arg(t->announcedAs());
      }
      said->setText(text);
    } else if (drawn.isEmpty()) {
      said->setText(QStringLiteral("The table cannot be hosted: %1.")
                        .arg(QString::fromStdString(net::sodiumProblem())));
    }
  };
  // Room for all it says, once it has said it.
  auto fit = [d] {
    d->adjustSize();
    d->setMinimumSize(d->sizeHint());
  };
  refresh();
  fit();
  // The key is drawn from the code on a worker thread (it takes a while on purpose), the window
  // painting meanwhile; a dialog closed before it is ready throws it away with its watcher.
  QObject::connect(
      host, &QPushButton::clicked, d, [&window, d, port, drawn, said, working, host, refresh, fit] {
        // The table may have been hosted by another way since the dialog opened. The button goes
        // off next, so that a second click cannot start a second drawing.
        if (window.hosted() != nullptr) return;
        host->setEnabled(false);
        port->setEnabled(false);
        said->setText(QStringLiteral("Drawing the table's key from the code\u2026"));
        working->show();
        fit();
        auto* drawing = new QFutureWatcher<std::optional<net::TableSecret>>(d);
        drawing->setObjectName(QStringLiteral("drawingKey"));
        QObject::connect(drawing, &QFutureWatcherBase::finished, d,
                         [&window, drawing, port, drawn, said, working, host, refresh, fit] {
                           const auto secret = drawing->result();
                           drawing->deleteLater();
                           working->hide();
                           const std::string problem =
                               secret
                                   ? window.hostTable(port->value(), drawn.toStdString(), *secret)
                                   : "Not enough memory to draw the table's key.";
                           // hostTable() returns an empty text on success and otherwise the
                           // problem. After a problem the port and the button come back, so
                           // another port can be tried with the same code.
                           if (problem.empty()) {
                             refresh();
                           } else {
                             said->setText(QString::fromStdString(problem));
                             port->setEnabled(true);
                             host->setEnabled(true);
                           }
                           fit();
                         });
        // The worker takes the code by value, as the dialog and its strings may be gone before it
        // is done.
        const std::string joinCode = drawn.toStdString();
        drawing->setFuture(QtConcurrent::run(
            backgroundJobs(), [joinCode] { return net::drawTableSecret(joinCode); }));
      });
  QObject::connect(stop, &QPushButton::clicked, d, [&window, d] {
    window.stopHosting();
    d->close();
  });
  QObject::connect(close, &QPushButton::clicked, d, &QDialog::close);
  d->setWindowModality(Qt::WindowModal);
  d->open();
  return d;
}

// Checks what was typed, connects on a worker, and on success hands the socket to a new JoinWindow
// and closes itself. Like the host dialog it returns at once and is deleted when closed.
QDialog* openJoinDialog(TableHost& window, platform::Sound* sound) {
  auto* d = new QDialog(window.asWidget());
  d->setObjectName(QStringLiteral("joinDialog"));
  d->setWindowTitle(QStringLiteral("Join a Table"));
  d->setAttribute(Qt::WA_DeleteOnClose);
  auto* form = new QFormLayout;
  auto* address = new QLineEdit(d);
  address->setObjectName(QStringLiteral("address"));
  address->setPlaceholderText(QStringLiteral("192.168.1.20:%1").arg(kDefaultTablePort));
  form->addRow(QStringLiteral("Host's address:"), address);
  auto* code = new QLineEdit(d);
  code->setObjectName(QStringLiteral("code"));
  code->setPlaceholderText(QStringLiteral("XXXXX-XXXXX"));
  form->addRow(QStringLiteral("Join code:"), code);
  // The tables heard of on the local network (when the Avahi daemon runs): one clicked gives
  // its address.
  auto* nearby = new QListWidget(d);
  nearby->setObjectName(QStringLiteral("nearby"));
  nearby->setMaximumHeight(nearby->fontMetrics().height() * 5);
  form->insertRow(0, QStringLiteral("On this network:"), nearby);
  // The list and its label stay hidden until a first table is heard of, so a network without
  // announcements shows only the two fields.
  form->labelForField(nearby)->hide();
  nearby->hide();
  auto* finder = new TableFinder(d);
  finder->setObjectName(QStringLiteral("tableFinder"));
  auto shown = [d, form, nearby] {
    const bool any = nearby->count() > 0;
    nearby->setVisible(any);
    form->labelForField(nearby)->setVisible(any);
    d->adjustSize();
  };
  // Each item carries the table's name under UserRole + 1, by which it is found again, and its
  // address under UserRole, which is what a click copies into the field.
  auto itemOf = [nearby](const QString& name) -> QListWidgetItem* {
    for (int i = 0; i < nearby->count(); ++i)
      if (nearby->item(i)->data(Qt::UserRole + 1).toString() == name) return nearby->item(i);
    return nullptr;
  };
  finder->onFound = [nearby, shown, itemOf](const NearbyTable& t) {
    // A table is listed once by name, however often it is heard. An IPv6 address never replaces an
    // IPv4 one, but an IPv4 address heard later does replace an IPv6 one, which is known by its
    // opening bracket.
    QListWidgetItem* item = itemOf(t.name);
    if (item == nullptr) {
      item = new QListWidgetItem(nearby);
      item->setData(Qt::UserRole + 1, t.name);
    } else if (t.host.contains(QLatin1Char(':')) &&
               !item->data(Qt::UserRole).toString().startsWith(QLatin1Char('['))) {
      return;  // heard on both: its IPv4 address is kept, the one to type on any network
    }
    item->setText(QStringLiteral("%1   (%2)").arg(t.name, t.address()));
    item->setData(Qt::UserRole, t.address());
    shown();
  };
  finder->onGone = [shown, itemOf](const QString& name) {
    // Deleting an item also takes it out of its list, and deleting null does nothing when the name
    // was never listed. If the list is empty after this, shown() hides it.
    delete itemOf(name);
    shown();
  };
  QObject::connect(nearby, &QListWidget::itemClicked, address, [address](QListWidgetItem* item) {
    address->setText(item->data(Qt::UserRole).toString());
  });
  auto* said = new QLabel(d);
  said->setObjectName(QStringLiteral("joinProblem"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, d);
  QPushButton* join = buttons->addButton(QStringLiteral("Join"), QDialogButtonBox::AcceptRole);
  join->setObjectName(QStringLiteral("join"));
  join->setDefault(true);
  auto* working = busyBar(d);
  auto* all = new QVBoxLayout(d);
  all->addLayout(form);
  all->addWidget(said);
  all->addWidget(working);
  all->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::close);
  QObject::connect(join, &QPushButton::clicked, d, [d, address, code, said, working, join, sound] {
    if (!net::startSecrecy()) {
      said->setText(QStringLiteral("The table cannot be joined: %1.")
                        .arg(QString::fromStdString(net::sodiumProblem())));
      return;
    }
    // An address without a port is on the usual one.
    const std::string typed = address->text().trimmed().toStdString();
    // Address and code are both checked before anything is switched off, so after a mistake in
    // either one the fields can simply be corrected and Join pressed again.
    const auto where = net::parseAddress(typed, kDefaultTablePort);
    const auto normal = net::normalJoinCode(code->text().toStdString());
    if (!where) {
      said->setText(QStringLiteral(
          "The address is not one (host, host:port, an IPv6 address or [v6]:port)."));
      return;
    }
    if (!normal) {
      said->setText(
          QStringLiteral("The join code is %1; %2.")
              .arg(QString::fromLatin1(net::kCodeSymbolsText),
                   QString::fromStdString(net::joinCodeProblem(code->text().toStdString()))));
      return;
    }
    // Connected on a worker thread (a host far away takes a few seconds to answer, or not to);
    // the socket of an attempt given up (the dialog closed) is closed with its result.
    const net::Address& to = *where;
    // These two are references into locals of this handler, which ends before the connection is
    // made. The lambdas below capture them by value and so keep copies of their own.
    const std::string& joinCode = *normal;
    join->setEnabled(false);
    address->setEnabled(false);
    code->setEnabled(false);
    said->setText(QStringLiteral("Connecting to %1:%2\u2026")
                      .arg(QString::fromStdString(to.host))
                      .arg(to.port));
    working->show();
    auto* connecting = new QFutureWatcher<std::shared_ptr<Connection>>(d);
    connecting->setObjectName(QStringLiteral("connecting"));
    QObject::connect(connecting, &QFutureWatcherBase::finished, d,
                     [d, connecting, to, joinCode, address, code, said, working, join, sound] {
                       const std::shared_ptr<Connection> made = connecting->result();
                       connecting->deleteLater();
                       working->hide();
                       // No socket: the reason stored by the worker is shown, and the fields come
                       // back on for another attempt.
                       if (made->fd < 0) {
                         said->setText(QString::fromStdString(made->why) + QLatin1Char('.'));
                         join->setEnabled(true);
                         address->setEnabled(true);
                         code->setEnabled(true);
                         return;
                       }
                       // take() moves the socket out before the shared result is dropped, which
                       // would otherwise close it. The window gets no parent, because it has to
                       // outlive this dialog.
                       auto* w = new JoinWindow(made->take(), to, joinCode, sound);
                       w->show();
                       d->close();
                     });
    connecting->setFuture(QtConcurrent::run(backgroundJobs(), [to] {
      auto made = std::make_shared<Connection>();
      // Runs on the worker and touches only the Connection and its own copy of the address. The
      // reason for a failure is written into why, next to the descriptor it explains.
      made->fd = net::connectTo(to, made->why);
      return made;
    }));
  });
  d->setWindowModality(Qt::WindowModal);
  d->open();
  return d;
}

}  // namespace zolba::ui
