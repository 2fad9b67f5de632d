#include "trace.h"

#include <cerrno>
#include <cmath>

namespace zolba::sim {

namespace {

// The length of the valid UTF-8 sequence starting at i, or 0 when it is not one.
std::size_t utf8Length(const std::string& s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  unsigned minimum = 0;
  unsigned code = 0;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) {
    n = 2, minimum = 0x80, code = c & 0x1Fu;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3, minimum = 0x800, code = c & 0x0Fu;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4, minimum = 0x10000, code = c & 0x07u;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    code = (code << 6) | (d & 0x3Fu);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

std::string num(long long v) { return std::to_string(v); }

template <typename Fn>
std::string array6(Fn value) {
  std::string out = "[";
  for (SeatNo s = 1; s <= kSeats; ++s) {
    if (s > 1) out += ",";
    out += value(s);
  }
  return out + "]";
}

std::string seatList(const std::vector<SeatNo>& seats) {
  std::string out = "[";
  for (std::size_t i = 0; i < seats.size(); ++i) {
    if (i > 0) out += ",";
    out += num(seats[i]);
  }
  return out + "]";
}

const char* causeName(DropCause cause) {
  switch (cause) {
    case DropCause::Bust:
      return "bust";
    case DropCause::Drop:
      return "drop";
    case DropCause::Fold:
      return "fold";
  }
  return "";
}

}  // namespace

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t n = utf8Length(text, i);
    if (n == 0) {
      out += "\\ufffd";  // a byte that is no UTF-8
      ++i;
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
      out += buffer;
    } else {
      out.append(text, i, n);
    }
    i += n;
  }
  return out + "\"";
}

std::string jsonPoints(float value) {
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
}

void Watcher::line(const std::string& json) {
  if (out_ == nullptr || traceError_ != 0) return;  // after a failed write the trace is lost
  errno = 0;
  if (std::fputs(json.c_str(), out_) == EOF || std::fputc('\n', out_) == EOF) {
    traceError_ = errno != 0 ? errno : EIO;
  }
}

void Watcher::start() {
  if (out_ == nullptr) return;
  line("{\"ev\":\"start\",\"clockMs\":" + num(game_.os.clock->tickCount()) +
       ",\"pauseMs\":" + num(game_.table.pauseMs) + ",\"cardBack\":" + num(game_.table.cardBack) +
       ",\"names\":" + array6([this](SeatNo s) { return jsonString(seat(s).name); }) + "}");
}

void Watcher::dealt(std::uint32_t seededFromMs) {
  ++hand_;
  for (SeatNo s = 1; s <= kSeats; ++s) bankAtDeal_[static_cast<std::size_t>(s)] = seat(s).bank;
  if (out_ == nullptr) return;
  std::string deck = "[";
  for (std::size_t p = 0; p < game_.table.deck.size(); ++p) {
    if (p > 0) deck += ",";
    deck += num(game_.table.deck[p]);
  }
  deck += "]";
  line("{\"ev\":\"deal\",\"hand\":" + num(hand_) + ",\"dealer\":" + num(game_.table.dealer) +
       ",\"clockMs\":" + num(seededFromMs) + ",\"deck\":" + deck + "}");
}

void Watcher::faceUp(SeatNo s, CardId card, bool bust) {
  if (out_ == nullptr) return;
  const SeatState& st = seat(s);
  line("{\"ev\":\"faceUp\",\"seat\":" + num(s) + ",\"card\":" + num(card) +
       ",\"visiblePoints\":" + jsonPoints(st.visiblePoints) +
       ",\"totalPoints\":" + jsonPoints(st.totalPoints) + ",\"target\":" + num(st.target) +
       ",\"aceHigh\":" + num(st.aceHigh ? 1 : 0) + ",\"bust\":" + num(bust ? 1 : 0) + "}");
}

void Watcher::droppedOut(SeatNo s, DropCause cause) {
  auto& f = figures_[static_cast<std::size_t>(s)];
  if (cause == DropCause::Bust) {
    ++f.busts;
  } else {
    ++f.drops;
  }
  if (out_ == nullptr) return;
  std::string json =
      "{\"ev\":\"dropOut\",\"seat\":" + num(s) + ",\"cause\":\"" + causeName(cause) + "\"";
  if (cause == DropCause::Bust) json += ",\"talkText\":" + jsonString(game_.talk.text);
  line(json + "}");
}

void Watcher::bet(SeatNo s, const BetChoice& choice, const Assessment& why) {
  if (out_ == nullptr) return;
  const SeatState& st = seat(s);
  line("{\"ev\":\"bet\",\"seat\":" + num(s) + ",\"outcome\":\"" + betOutcomeName(choice.outcome) +
       "\",\"bet\":" + num(st.bet) + ",\"currentBet\":" + num(game_.table.currentBet) +
       ",\"bank\":" + num(st.bank) + ",\"pot\":" + num(game_.table.pot) +
       ",\"standLimit\":" + jsonPoints(why.standLimit) + ",\"aggression\":" + num(why.aggression) +
       ",\"talkText\":" + jsonString(game_.talk.text) + "}");
}

void Watcher::cardDecision(SeatNo s, const CardChoice& choice, const Assessment& why) {
  if (out_ == nullptr) return;
  line("{\"ev\":\"cardDecision\",\"seat\":" + num(s) + ",\"outcome\":\"" +
       (choice.outcome == CardOutcome::Take ? "take" : "pass") + "\",\"passCount\":" +
       num(seat(s).passCount) + ",\"standLimit\":" + jsonPoints(why.standLimit) +
       ",\"talkText\":" + jsonString(game_.talk.text) + "}");
}

void Watcher::humanBet(SeatNo s, const std::string& entry, bool accepted) {
  if (out_ == nullptr) return;
  const SeatState& st = seat(s);
  line("{\"ev\":\"humanBet\",\"seat\":" + num(s) + ",\"entry\":" + jsonString(entry) +
       ",\"accepted\":" + num(accepted ? 1 : 0) + ",\"bet\":" + num(st.bet) +
       ",\"currentBet\":" + num(game_.table.currentBet) + ",\"bank\":" + num(st.bank) +
       ",\"pot\":" + num(game_.table.pot) + "}");
}

void Watcher::humanFold(SeatNo s) { line("{\"ev\":\"humanFold\",\"seat\":" + num(s) + "}"); }

void Watcher::humanCard(SeatNo s, bool yes) {
  if (out_ == nullptr) return;
  line("{\"ev\":\"humanCard\",\"seat\":" + num(s) + ",\"answer\":\"" + (yes ? "yes" : "no") +
       "\",\"passCount\":" + num(seat(s).passCount) + "}");
}

void Watcher::announce(const std::string& text) {
  if (out_ == nullptr) return;
  line("{\"ev\":\"announce\",\"text\":" + jsonString(text) + "}");
}

void Watcher::showdownPaid(const ShowdownResult& result) {
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const auto i = static_cast<std::size_t>(s);
    figures_[i].net += seat(s).bank - bankAtDeal_[i];
  }
  for (const SeatNo s : result.lowWinners) ++figures_[static_cast<std::size_t>(s)].lowWins;
  for (const SeatNo s : result.highWinners) ++figures_[static_cast<std::size_t>(s)].highWins;
  if (out_ == nullptr) return;
  line("{\"ev\":\"showdown\",\"totalPoints\":" + array6([&](SeatNo s) {
         return jsonPoints(result.totalPoints[static_cast<std::size_t>(s)]);
       }) +
       ",\"lowWinners\":" + seatList(result.lowWinners) +
       ",\"highWinners\":" + seatList(result.highWinners) +
       ",\"lowShare\":" + num(result.lowShare) + ",\"highShare\":" + num(result.highShare) +
       ",\"banks\":" + array6([this](SeatNo s) { return num(seat(s).bank); }) + "}");
}

void Watcher::historyWritten(bool whole) {
  if (!whole) ++historyFailures_;
}

void Watcher::roundEnded(SeatNo leader, Chips bank) {
  ++rounds_;
  if (out_ == nullptr) return;
  line("{\"ev\":\"round\",\"leader\":" + num(leader) + ",\"bank\":" + num(bank) + "}");
}

}  // namespace zolba::sim
