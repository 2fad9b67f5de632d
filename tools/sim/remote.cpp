// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote.h"

#include <stdexcept>
#include <thread>

#include "game/table.h"

namespace zolba::sim {

namespace {
constexpr auto kTick = std::chrono::milliseconds(50);

std::optional<long long> whole(const std::string& text) {
  if (text.empty() || text.size() > 12) return std::nullopt;
  long long v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}
}  // namespace

bool isRemoteOption(const std::string& name) {
  return name == "--remote-seat" || name == "--listen" || name == "--join" || name == "--code" ||
         name == "--stall-ms" || name == "--join-wait-ms" || name == "--rejoin-wait-ms" ||
         name == "--capture" || name == "--leave-after" || name == "--stall-after" ||
         name == "--stall-for-ms";
}

bool remoteOption(const std::string& name, const std::string& value, RemoteOptions& o,
                  std::string& problem) {
  if (!isRemoteOption(name)) return false;
  const auto n = whole(value);
  if (name == "--remote-seat") {
    if (value != "4") problem = "--remote-seat takes 4: " + value;
  } else if (name == "--listen" || name == "--join") {
    if (!net::parseAddress(value)) problem = name + " takes ADDRESS:PORT: " + value;
    (name == "--listen" ? o.listen : o.join) = value;
  } else if (name == "--code") {
    const auto code = net::normalJoinCode(value);
    if (!code) {
      problem = std::string("--code takes a join code of ") + net::kCodeSymbolsText + "; " +
                net::joinCodeProblem(value) + ": " + value;
    }
    if (code) o.code = *code;
  } else if (name == "--capture") {
    if (value.empty()) problem = "--capture needs a file";
    o.capture = value;
  } else if (!n) {
    problem = name + " takes a whole number: " + value;
  } else if (name == "--stall-ms") {
    o.stall = std::chrono::milliseconds(*n);
  } else if (name == "--join-wait-ms") {
    o.joinWait = std::chrono::milliseconds(*n);
  } else if (name == "--rejoin-wait-ms") {
    o.rejoinWait = std::chrono::milliseconds(*n);
  } else if (name == "--leave-after") {
    o.leaveAfter = static_cast<long>(*n);
  } else if (name == "--stall-after") {
    o.stallAfter = static_cast<long>(*n);
  } else {
    o.stallFor = std::chrono::milliseconds(*n);
  }
  return true;
}

RemoteHost::RemoteHost(const RemoteOptions& o, const platform::Services& inner)
    : options_(o), inner_(inner), view_(inner, [this](const net::Message& m) {
        if (link_) link_->send(m);
      }) {
  if (!o.capture.empty()) {
    capture_ = std::fopen(o.capture.c_str(), "wb");
    if (capture_ == nullptr) throw std::runtime_error("cannot write the capture " + o.capture);
  }
  if (options_.code.empty()) {
    if (!net::startSecrecy()) throw std::runtime_error(net::sodiumProblem());
    options_.code = net::newJoinCode();
  }
  net::HostOptions ho;
  ho.stall = o.stall;
  ho.capture = capture_;
  const auto where = net::parseAddress(o.listen);
  link_ = std::make_unique<net::HostLink>(*where, options_.code, ho);
  const std::string at = net::addressText(net::Address{where->host, link_->port()});
  std::fprintf(stderr, "zolba-sim: hosting seat 4 on %s, join code %s\n", at.c_str(),
               options_.code.c_str());
}

RemoteHost::~RemoteHost() {
  remote_.reset();
  link_.reset();
  if (capture_ != nullptr) std::fclose(capture_);
}

void RemoteHost::seat(Game& game, EventFanOut& watchers) {
  standIn_.emplace(&game.points());
  remote_ = std::make_unique<net::RemoteSeat>(*link_, *standIn_);
  remote_->wordsBeforeAsking = [this](std::size_t room) { return view_.takeWords(room); };
  remote_->onChange = [&game](bool joined, const std::string& why) {
    const std::string text = net::RemoteSeat::changeText(joined, why);
    std::fprintf(stderr, "zolba-sim: %s\n", text.c_str());
    game.showStatus(platform::Text::asIs(text));
  };
  // Joined (or back) at any time: the table as it stands now, the hand under way with it.
  link_->onJoined = [this] {
    remote_->joined();
    view_.sendWhole();
  };
  game.setInput(4, remote_.get());
  view_.look(&game);
  watchers.add(&view_);
}

void RemoteHost::awaitJoiner(const volatile std::sig_atomic_t& stop) {
  // The join wait is before the first deal only: a table nobody came to is not held up again
  // (one who comes later is seated at once). The rejoin wait is for one who has gone.
  const auto wait = everJoined_  ? options_.rejoinWait
                    : firstDeal_ ? options_.joinWait
                                 : std::chrono::milliseconds(0);
  const auto until = net::Clock::now() + wait;
  while (!link_->joined() && stop == 0 && net::Clock::now() < until) link_->pump(kTick);
  // A pending knock that already came is taken before the deal.
  link_->pump(std::chrono::milliseconds(0));
  if (!link_->joined() && firstDeal_) {
    std::fprintf(stderr, "zolba-sim: nobody joined; the computer plays seat 4\n");
  }
  firstDeal_ = false;
  everJoined_ = everJoined_ || link_->joined();
}

void RemoteHost::drive(Game& game) {
  // What the step showed goes now that it waits or has ended.
  view_.flush();
  while (game.waiting()) {
    link_->pump(kTick);
    game.settle();
    view_.flush();
  }
}

int runJoiner(const RemoteOptions& o, Humans& humans) {
  const auto where = net::parseAddress(o.join);
  if (o.code.empty()) {
    std::fprintf(stderr, "zolba-sim: --join needs --code\n");
    return 2;
  }
  net::JoinLink link(*where, o.code);
  TableState mine;  // what the steady policy looks at: seat 4's own total and target
  humans.lookAt(&mine);
  long answers = 0;
  link.onMessage = [&](const net::Message& m) {
    // Past the answers it was told to give, the seat leaves or stalls before the next one.
    if (answers == o.leaveAfter || answers == o.stallAfter) return;
    net::Message reply;
    if (m.kind == net::Kind::Bet) {
      BetQuestion q;
      q.seat = m.seat;
      q.name = m.name;
      q.currentBet = m.number;
      q.refusal = m.refusal;
      const BetAnswer a = humans.answerBet(q);
      reply.kind = net::Kind::BetReply;
      reply.flag = a.kind == BetAnswer::Kind::Fold;
      reply.text = a.entry;
    } else if (m.kind == net::Kind::Card) {
      const TableSight sight = net::sightOf(m.sight);
      mine.seats[seatIndex(m.seat)].totalPoints = sight.me().totalPoints;
      mine.seats[seatIndex(m.seat)].target = sight.me().target;
      CardQuestion q;
      q.seat = m.seat;
      q.name = m.name;
      reply.kind = net::Kind::CardReply;
      reply.flag = humans.answerCard(q).take;
    } else {
      return;  // what seat 4 sees: nothing to do without a window
    }
    link.send(reply);
    ++answers;
  };
  const auto began = net::Clock::now();
  try {
    while (link.state() == net::JoinLink::State::Connecting ||
           link.state() == net::JoinLink::State::Joined) {
      if (link.state() == net::JoinLink::State::Connecting &&
          net::Clock::now() - began > std::chrono::seconds(60)) {
        std::fprintf(stderr, "zolba-sim: the host did not let seat 4 in\n");
        return 4;
      }
      if (answers == o.leaveAfter) {
        link.leave();
        std::fprintf(stderr, "zolba-sim: seat 4 left the table after %ld answers\n", answers);
        return 0;
      }
      if (answers == o.stallAfter) {
        std::this_thread::sleep_for(o.stallFor);
        std::fprintf(stderr, "zolba-sim: seat 4 stalled after %ld answers\n", answers);
        return 0;
      }
      link.pump(std::chrono::milliseconds(200));
    }
  } catch (const ScriptError& e) {
    std::fprintf(stderr, "zolba-sim: %s\n", e.what());
    return 2;
  }
  if (link.state() == net::JoinLink::State::Ended) return 0;
  std::fprintf(stderr, "zolba-sim: %s\n", link.why().c_str());
  return 4;
}

}  // namespace zolba::sim
