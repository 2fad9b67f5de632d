#include "game/trace_writer.h"

#include <cmath>

namespace zolba {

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

// The reasons of a computer player's decision, the keys added after the classic ones: its side,
// its points, the best rival showing, the points table row of its stand limit (null for the
// fallback) and the help counts.
std::string reasons(const Assessment& why) {
  return ",\"side\":" + num(why.side) + ",\"visiblePoints\":" + jsonPoints(why.visiblePoints) +
         ",\"totalPoints\":" + jsonPoints(why.totalPoints) +
         ",\"rivalBest\":" + jsonPoints(why.rivalBest) +
         ",\"standRow\":" + (why.row < 0 ? std::string("null") : num(why.row)) +
         ",\"helpLimit\":" + num(why.helpLimit) + ",\"helpful\":" + num(why.helpful) +
         ",\"pileCount\":" + num(why.pileCount);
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

LineSink fileSink(std::FILE* file) {
  if (file == nullptr) return {};
  return [file](const std::string& line) {
    std::fputs(line.c_str(), file);
    std::fputc('\n', file);
  };
}

void TraceWriter::line(const std::string& json) {
  if (out_) out_(json);
}

void TraceWriter::start() {
  if (!out_) return;
  line("{\"ev\":\"start\",\"clockMs\":" + num(game_.os.clock->tickCount()) +
       ",\"pauseMs\":" + num(game_.table.pauseMs) + ",\"cardBack\":" + num(game_.table.cardBack) +
       ",\"names\":" + array6([this](SeatNo s) { return jsonString(seat(s).name); }) + "}");
}

void TraceWriter::dealt(std::uint32_t seededFromMs) {
  ++hand_;
  if (!out_) return;
  std::string deck = "[";
  for (std::size_t p = 0; p < game_.table.deck.size(); ++p) {
    if (p > 0) deck += ",";
    deck += num(game_.table.deck[p]);
  }
  deck += "]";
  line("{\"ev\":\"deal\",\"hand\":" + num(hand_) + ",\"dealer\":" + num(game_.table.dealer) +
       ",\"clockMs\":" + num(seededFromMs) + ",\"deck\":" + deck + "}");
}

void TraceWriter::faceUp(SeatNo s, CardId card, bool bust) {
  if (!out_) return;
  const SeatState& st = seat(s);
  line("{\"ev\":\"faceUp\",\"seat\":" + num(s) + ",\"card\":" + num(card) +
       ",\"visiblePoints\":" + jsonPoints(st.visiblePoints) +
       ",\"totalPoints\":" + jsonPoints(st.totalPoints) + ",\"target\":" + num(st.target) +
       ",\"aceHigh\":" + num(st.aceHigh ? 1 : 0) + ",\"bust\":" + num(bust ? 1 : 0) + "}");
}

void TraceWriter::droppedOut(SeatNo s, DropCause cause) {
  if (!out_) return;
  std::string json =
      "{\"ev\":\"dropOut\",\"seat\":" + num(s) + ",\"cause\":\"" + causeName(cause) + "\"";
  if (cause == DropCause::Bust) json += ",\"talkText\":" + jsonString(game_.talk.text);
  line(json + "}");
}

void TraceWriter::bet(SeatNo s, const BetChoice& choice, const Assessment& why) {
  if (!out_) return;
  const SeatState& st = seat(s);
  line("{\"ev\":\"bet\",\"seat\":" + num(s) + ",\"outcome\":\"" + betOutcomeName(choice.outcome) +
       "\",\"bet\":" + num(st.bet) + ",\"currentBet\":" + num(game_.table.currentBet) +
       ",\"bank\":" + num(st.bank) + ",\"pot\":" + num(game_.table.pot) +
       ",\"standLimit\":" + jsonPoints(why.standLimit) + ",\"aggression\":" + num(why.aggression) +
       ",\"talkText\":" + jsonString(game_.talk.text) + reasons(why) + ",\"rule\":\"" +
       betRuleName(choice.rule) + "\"}");
}

void TraceWriter::cardDecision(SeatNo s, const CardChoice& choice, const Assessment& why) {
  if (!out_) return;
  line("{\"ev\":\"cardDecision\",\"seat\":" + num(s) + ",\"outcome\":\"" +
       (choice.outcome == CardOutcome::Take ? "take" : "pass") + "\",\"passCount\":" +
       num(seat(s).passCount) + ",\"standLimit\":" + jsonPoints(why.standLimit) + ",\"talkText\":" +
       jsonString(game_.talk.text) + reasons(why) + ",\"aggression\":" + num(why.aggression) +
       ",\"rule\":\"" + cardRuleName(choice.rule) + "\"}");
}

void TraceWriter::humanBet(SeatNo s, const std::string& entry, bool accepted) {
  if (!out_) return;
  const SeatState& st = seat(s);
  line("{\"ev\":\"humanBet\",\"seat\":" + num(s) + ",\"entry\":" + jsonString(entry) +
       ",\"accepted\":" + num(accepted ? 1 : 0) + ",\"bet\":" + num(st.bet) +
       ",\"currentBet\":" + num(game_.table.currentBet) + ",\"bank\":" + num(st.bank) +
       ",\"pot\":" + num(game_.table.pot) + "}");
}

void TraceWriter::humanFold(SeatNo s) { line("{\"ev\":\"humanFold\",\"seat\":" + num(s) + "}"); }

void TraceWriter::humanCard(SeatNo s, bool yes) {
  if (!out_) return;
  line("{\"ev\":\"humanCard\",\"seat\":" + num(s) + ",\"answer\":\"" + (yes ? "yes" : "no") +
       "\",\"passCount\":" + num(seat(s).passCount) + "}");
}

void TraceWriter::announce(const std::string& text) {
  if (!out_) return;
  line("{\"ev\":\"announce\",\"text\":" + jsonString(text) + "}");
}

void TraceWriter::showdownPaid(const ShowdownResult& result) {
  if (!out_) return;
  line("{\"ev\":\"showdown\",\"totalPoints\":" + array6([&](SeatNo s) {
         return jsonPoints(result.totalPoints[static_cast<std::size_t>(s)]);
       }) +
       ",\"lowWinners\":" + seatList(result.lowWinners) +
       ",\"highWinners\":" + seatList(result.highWinners) +
       ",\"lowShare\":" + num(result.lowShare) + ",\"highShare\":" + num(result.highShare) +
       ",\"banks\":" + array6([this](SeatNo s) { return num(seat(s).bank); }) + "}");
}

void TraceWriter::roundEnded(SeatNo leader, Chips bank) {
  if (!out_) return;
  line("{\"ev\":\"round\",\"leader\":" + num(leader) + ",\"bank\":" + num(bank) + "}");
}

}  // namespace zolba
