// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hosted_table.h"

#include <QCoreApplication>
#include <QSize>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/table_places.h"
#include "ui/panels.h"
#include "ui/records.h"
#include "ui/shown_text.h"
#include "ui/table_view.h"

namespace zolba::ui {

namespace {
// What the host's status line says while seat 4 decides on the other computer.
std::string waitingFor(std::string_view name) {
  //: The host's status line while seat 4 decides: %1 is the seat's name.
  return QCoreApplication::translate("Host", "Waiting for %1 on the other computer")
      .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
      .toStdString();
}
}  // namespace

platform::Later<BetAnswer> HostedSeat::bet(platform::FrameArena& frames, const BetQuestion& q) {
  if (link_.joined()) say_(waitingFor(q.name));
  return remote_.bet(frames, q);
}

platform::Later<CardAnswer> HostedSeat::card(platform::FrameArena& frames, const CardQuestion& q) {
  if (link_.joined()) say_(waitingFor(q.name));
  return remote_.card(frames, q);
}

HostedTable::HostedTable(TableHost& window, int port, const std::string& code,
                         const net::TableSecret& secret)
    : window_(window),
      code_(code),
      inner_(window.game().services()),
      standIn_(&window.game().points()),
      view_(inner_,
            [this](const net::Message& m) {
              if (link_) link_->send(m);
            }),
      notifiers_(window.asWidget(), [this] { pump(); }) {
  flush_.setSingleShot(true);
  flush_.setInterval(0);
  QObject::connect(&flush_, &QTimer::timeout, [this] { view_.flush(); });
  view_.onPending = [this] { flush_.start(); };
  net::Address where;
  where.host = net::kEveryAddress;
  where.port = static_cast<std::uint16_t>(port);
  link_ = std::make_unique<net::HostLink>(where, secret);
  Game& game = window_.game();
  // While nobody plays seat 4 from the other computer the computer plays it, as the status line
  // says: never a dialog at the host for a seat it has handed over.
  remote_ = std::make_unique<net::RemoteSeat>(*link_, standIn_);
  remote_->onChange = [this](bool joined, const std::string& why) {
    say(joined ? QCoreApplication::translate("Host", "Seat 4 has joined from another computer")
                     .toStdString()
               //: The host's status line: %1 says how the joiner was lost.
               : QCoreApplication::translate(
                     "Host", "Seat 4 has left (%1): the computer plays it from its next turn")
                     .arg(QString::fromStdString(why))
                     .toStdString());
  };
  remote_->wordsBeforeAsking = [this](std::size_t room) { return view_.takeWords(room); };
  // Joined (or back) at any time: the table as it stands now, the hand under way with it.
  link_->onJoined = [this] {
    remote_->joined();
    view_.sendWhole();
  };
  seat_ = std::make_unique<HostedSeat>(*remote_, *link_,
                                       [this](const std::string& text) { say(text); });
  // The panels the window made before the table was hosted, for one who joins.
  if (PanelsView* panels = window_.panels(); panels->panel(platform::Panel::Points) != nullptr) {
    net::SeatView::PanelsShown shown;
    auto chips = [panels](platform::Panel id, int field) -> Chips {
      return panels->panel(id)->field(field).toLongLong();
    };
    // The caption as the game said it, for the joiner to say in its own language.
    const QString caption = panels->panel(platform::Panel::Points)->caption();
    shown.caption = platform::Text::asIs(caption.toStdString());
    for (const auto id : {platform::TextId::VisiblePoints, platform::TextId::TotalPoints})
      if (caption == shownText(platform::Text(id))) shown.caption = platform::Text(id);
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
  // And the felt, with its instructions as the game said them (the window keeps their words).
  const TableView& table = *window_.table();
  const platform::Place above = platform::instructionPlace(true, table.shape());
  std::vector<std::pair<bool, platform::Text>> instructions;
  for (const platform::TableItem& item : table.items()) {
    if (item.kind != platform::TableItem::Text || item.seat != 0) continue;
    platform::Text said = platform::Text::asIs(item.text);
    for (const auto id : {platform::TextId::PileHowTo, platform::TextId::PileHowToBelow})
      if (QString::fromStdString(item.text) == shownText(platform::Text(id)))
        said = platform::Text(id);
    instructions.emplace_back(item.rect.y <= above.y, said);
  }
  view_.feltShown(table, instructions);
  before_ = game.setInput(4, seat_.get());
  game.useServices(view_.services());
  view_.look(&game);
  window_.records()->watchers().add(&view_);
  notifiers_.watch(link_->watched());
  //: The host's status line: %1 is the port the table listens on.
  say(QCoreApplication::translate("Host", "Hosting a table on port %1: waiting for seat 4 to join")
          .arg(link_->port())
          .toStdString());
  announcer_ = std::make_unique<TableAnnouncer>(tableNameHere(), link_->port());
  if (!announcer_->running()) announcer_.reset();
}

HostedTable::~HostedTable() {
  notifiers_.stop();
  flush_.stop();
  finish();
}

void HostedTable::say(const std::string& text) {
  const Game& game = window_.game();
  platform::TableStatus st;
  st.hand = game.table().dealer;
  st.dealer = game.seat(game.table().dealer).name;
  st.pot = game.table().pot;
  st.next = platform::Text::asIs(text);
  window_.showStatus(st);
}

void HostedTable::pump() {
  if (ended_ || !link_) return;
  const bool asking = remote_->asking();
  link_->pump(std::chrono::milliseconds(0));
  notifiers_.watch(link_->watched());
  // The joiner answered (or went, and the seat's question was answered for it): the step goes on.
  if (asking && !remote_->asking()) window_.replyCame();
}

void HostedTable::end(const std::string& why) {
  if (ended_) return;
  ended_ = true;
  notifiers_.stop();
  announcer_.reset();
  // A question that waits is answered as if the joiner had gone; then the table ends.
  const bool asking = remote_->asking();
  if (asking) remote_->lost(why);
  view_.flush();
  link_->end(why);
  if (asking) window_.replyCame();
}

void HostedTable::leave(const std::string& why) { end(why); }

void HostedTable::finish() {
  if (!link_) return;
  Game& game = window_.game();
  window_.records()->watchers().remove(&view_);
  if (&game.input(4) == seat_.get()) game.setInput(4, before_);
  game.useServices(inner_);
  remote_.reset();
  link_.reset();
}

}  // namespace zolba::ui
