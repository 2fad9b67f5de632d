// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/wire.h"

#include <sodium.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace zolba::net {

namespace {

using Json = nlohmann::json;

// The words are the table's own (platform.h), by the names the game tells them with.
constexpr WordOp kWordOps[] = {
    // The felt. A card goes by its handle; its face (0: unknown) when seat 4 may see it.
    {"clearCards", 0, 0},
    {"selectBack", 1, 0},      // design
    {"showPile", 1, 0},        // design
    {"showBackOnPile", 1, 0},  // design
    {"turnUpOnPile", 2, 0},    // handle, face
    {"dealCard", 5, 0},        // handle, seat, place, face, face up
    {"turnCard", 5, 0},        // handle, seat, place, face, face up
    {"takeCard", 3, 0},        // handle, seat, place
    {"wipeFelt", 0, 0},
    {"showInstruction", 1, 1},  // above the pile; the line
    {"showSeatName", 2, 1},     // seat, dealer; the name
    // The balloon.
    {"showWords", 1, 1},  // the speaker (0: an announcement); the words
    {"hideBalloon", 0, 0},
    // The panels.
    {"createPanels", 0, 0},
    {"showPoints", 1, 1},  // seat; the points as shown
    {"showBet", 2, 0},     // seat, chips
    {"showBank", 2, 0},    // seat, chips
    {"showPot", 1, 0},     // chips
    {"setPointsCaption", 0, 1},
    // The status line.
    {"showStatus", 3, 2},    // hand, hands in the round, pot; what happens next, the dealer
    {"showDeciding", 1, 0},  // seat (0: nobody)
    // Boxes and sounds.
    {"messageBox", 1, 2},  // icon; text, caption
    {"playWave", 1, 1},    // synchronous; the file
    {"alert", 0, 0},
    // A person's entry refused: seat, why (1: not a bet, 2: below the seat's bet), the number
    // entered, the seat's bet; the seat's name.
    {"refused", 4, 1},
};

struct KindName {
  Kind kind;
  const char* name;
};
constexpr KindName kKinds[] = {
    {Kind::Hello, "hello"},     {Kind::Join, "join"},         {Kind::Refused, "refused"},
    {Kind::Stream, "stream"},   {Kind::Box, "box"},           {Kind::Knock, "knock"},
    {Kind::Welcome, "welcome"}, {Kind::Ping, "ping"},         {Kind::Bet, "bet"},
    {Kind::Card, "card"},       {Kind::BetReply, "betReply"}, {Kind::CardReply, "cardReply"},
    {Kind::Words, "words"},     {Kind::End, "end"},
};

constexpr std::size_t kSaltBytes = 16, kNonceBytes = 32, kStreamBytes = 24;

const char* nameOf(Kind k) {
  for (const auto& e : kKinds)
    if (e.kind == k) return e.name;
  return "?";
}

std::string hex(const std::vector<std::uint8_t>& bytes) {
  std::string out(bytes.size() * 2 + 1, '\0');
  ::sodium_bin2hex(out.data(), out.size(), bytes.data(), bytes.size());
  out.pop_back();
  return out;
}

std::string base64(const std::vector<std::uint8_t>& bytes) {
  const auto variant = sodium_base64_VARIANT_ORIGINAL;
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), variant), '\0');
  ::sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(), variant);
  out.resize(std::strlen(out.c_str()));
  return out;
}

// Exactly `size` bytes written as lower or upper case hex, or nothing.
std::optional<std::vector<std::uint8_t>> fromHex(const std::string& text, std::size_t size) {
  if (text.size() != size * 2) return std::nullopt;
  std::vector<std::uint8_t> out(size);
  std::size_t written = 0;
  const char* end = nullptr;
  if (::sodium_hex2bin(out.data(), out.size(), text.data(), text.size(), nullptr, &written, &end) !=
          0 ||
      written != size || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> fromBase64(const std::string& text) {
  const auto variant = sodium_base64_VARIANT_ORIGINAL;
  if (text.empty() || text.size() > kMaxLine) return std::nullopt;
  std::vector<std::uint8_t> out(text.size() / 4 * 3 + 3);
  std::size_t written = 0;
  const char* end = nullptr;
  if (::sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &written, &end,
                          variant) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  out.resize(written);
  return out;
}

// How deep arrays and objects nest, strings skipped; a message is never deeper than three.
int nesting(std::string_view line) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : line) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
      if (deepest > 3) return deepest;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

// Readers of one field each: false when it is missing or not what it should be.
bool text(const Json& j, const char* key, std::string& out, std::size_t max = kMaxText) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return false;
  const auto& s = it->get_ref<const std::string&>();
  if (s.size() > max) return false;
  out = s;
  return true;
}

bool whole(const Json& j, const char* key, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  const auto it = j.find(key);
  if (it == j.end() || !(it->is_number_integer())) return false;
  const std::int64_t v = it->is_number_unsigned()
                             ? (it->get<std::uint64_t>() > static_cast<std::uint64_t>(hi)
                                    ? hi + 1
                                    : static_cast<std::int64_t>(it->get<std::uint64_t>()))
                             : it->get<std::int64_t>();
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

bool seatField(const Json& j, int& out) {
  std::int64_t v = 0;
  if (!whole(j, "seat", 1, 6, v)) return false;
  out = static_cast<int>(v);
  return true;
}

bool flagField(const Json& j, const char* key, bool& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

bool onlyKeys(const Json& j, std::initializer_list<const char*> keys) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "v" || it.key() == "t") continue;
    if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }))
      return false;
  }
  return true;
}

bool bytesField(const Json& j, const char* key, std::size_t size, std::vector<std::uint8_t>& out) {
  std::string s;
  if (!text(j, key, s, size * 2)) return false;
  auto b = fromHex(s, size);
  if (!b) return false;
  out = std::move(*b);
  return true;
}

bool numbersField(const Json& j, const char* key, std::size_t most,
                  std::vector<std::int64_t>& out) {
  const auto n = j.find(key);
  if (n == j.end() || !n->is_array() || n->size() > most) return false;
  for (const auto& v : *n) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > kNumberBound) return false;
    const std::int64_t x = v.get<std::int64_t>();
    if (x < -kNumberBound || x > kNumberBound) return false;
    out.push_back(x);
  }
  return true;
}

// A text from its place in an array: the id's name, then as many arguments as it takes.
bool readText(const Json& a, std::size_t& at, platform::Text& out) {
  if (at >= a.size() || !a[at].is_string()) return false;
  const auto id = textIdNamed(a[at].get_ref<const std::string&>());
  if (!id) return false;
  ++at;
  out = platform::Text(*id);
  const int args = textArguments(*id);
  for (int i = 0; i < args; ++i, ++at) {
    if (at >= a.size() || !a[at].is_string()) return false;
    const auto& s = a[at].get_ref<const std::string&>();
    if (s.size() > kMaxText) return false;
    out.args[static_cast<std::size_t>(i)] = s;
  }
  return true;
}

void writeText(const platform::Text& t, Json& a) {
  a.push_back(std::string(platform::textIdName(t.id)));
  const int args = textArguments(t.id);
  for (int i = 0; i < args; ++i) {
    const std::string& s = t.args[static_cast<std::size_t>(i)];
    a.push_back(s.size() <= kMaxText ? s : s.substr(0, kMaxText));
  }
}

// A word: [op, its numbers, its texts].
bool readWord(const Json& a, Word& w) {
  if (!a.is_array() || a.empty() || !a[0].is_string()) return false;
  const auto& name = a[0].get_ref<const std::string&>();
  const WordOp* op = findWordOp(name);
  if (op == nullptr) return false;
  w.op = name;
  std::size_t at = 1;
  for (int i = 0; i < op->numbers; ++i, ++at) {
    if (at >= a.size() || !a[at].is_number_integer()) return false;
    const auto& v = a[at];
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > kNumberBound) return false;
    const std::int64_t x = v.get<std::int64_t>();
    if (x < -kNumberBound || x > kNumberBound) return false;
    w.numbers.push_back(x);
  }
  for (int i = 0; i < op->texts; ++i) {
    platform::Text t;
    if (!readText(a, at, t)) return false;
    w.texts.push_back(std::move(t));
  }
  return at == a.size();
}

bool wordsField(const Json& j, std::vector<Word>& out) {
  const auto w = j.find("w");
  if (w == j.end() || !w->is_array() || w->size() > kMaxWords) return false;
  out.reserve(w->size());
  for (const auto& a : *w) {
    Word word;
    if (!readWord(a, word)) return false;
    out.push_back(std::move(word));
  }
  return true;
}

Json wordsJson(const std::vector<Word>& words) {
  Json all = Json::array();
  for (const Word& w : words) {
    Json a = Json::array();
    a.push_back(w.op);
    for (const std::int64_t n : w.numbers) a.push_back(n);
    for (const platform::Text& t : w.texts) writeText(t, a);
    all.push_back(std::move(a));
  }
  return all;
}

bool readBody(const Json& j, Message& m) {
  switch (m.kind) {
    case Kind::Hello:
      return onlyKeys(j, {"salt", "nonce"}) && bytesField(j, "salt", kSaltBytes, m.salt) &&
             bytesField(j, "nonce", kNonceBytes, m.nonce);
    case Kind::Join:
      return onlyKeys(j, {"nonce", "stream"}) && bytesField(j, "nonce", kNonceBytes, m.nonce) &&
             bytesField(j, "stream", kStreamBytes, m.stream);
    case Kind::Stream:
      return onlyKeys(j, {"stream"}) && bytesField(j, "stream", kStreamBytes, m.stream);
    case Kind::Refused:
    case Kind::Ping:
      return onlyKeys(j, {});
    case Kind::Box: {
      std::string s;
      if (!onlyKeys(j, {"data"}) || !text(j, "data", s, kMaxLine)) return false;
      auto b = fromBase64(s);
      if (!b || b->empty() || b->size() > kMaxSealedBytes) return false;
      m.data = std::move(*b);
      return true;
    }
    case Kind::Knock:
      return onlyKeys(j, {"seat"}) && seatField(j, m.seat);
    case Kind::Welcome:
      return onlyKeys(j, {"seat", "name"}) && seatField(j, m.seat) && text(j, "name", m.name);
    case Kind::Bet: {
      if (!onlyKeys(j, {"seat", "name", "level", "preset", "refusal", "sight", "w"}) ||
          !seatField(j, m.seat) || !text(j, "name", m.name) ||
          !whole(j, "level", 0, kNumberBound, m.number) || !text(j, "preset", m.preset) ||
          !numbersField(j, "sight", kMaxSight, m.sight) || !wordsField(j, m.words))
        return false;
      const auto r = j.find("refusal");
      std::size_t at = 0;
      return r != j.end() && r->is_array() && readText(*r, at, m.refusal) && at == r->size();
    }
    case Kind::Card:
      return onlyKeys(j, {"seat", "name", "sight", "w"}) && seatField(j, m.seat) &&
             text(j, "name", m.name) && numbersField(j, "sight", kMaxSight, m.sight) &&
             wordsField(j, m.words);
    case Kind::BetReply:
      return onlyKeys(j, {"fold", "text"}) && flagField(j, "fold", m.flag) &&
             text(j, "text", m.text);
    case Kind::CardReply:
      return onlyKeys(j, {"take"}) && flagField(j, "take", m.flag);
    case Kind::Words:
      return onlyKeys(j, {"w"}) && wordsField(j, m.words);
    case Kind::End:
      return onlyKeys(j, {"text"}) && text(j, "text", m.text);
  }
  return false;
}

}  // namespace

const WordOp* findWordOp(std::string_view op) {
  for (const auto& v : kWordOps)
    if (op == v.name) return &v;
  return nullptr;
}

std::optional<platform::TextId> textIdNamed(std::string_view name) {
  for (int i = 0; i <= 255; ++i) {
    const auto id = static_cast<platform::TextId>(i);
    const std::string_view known = platform::textIdName(id);
    if (known.empty()) continue;
    if (known == name) return id;
  }
  return std::nullopt;
}

int textArguments(platform::TextId id) {
  // The highest {n} of its English, plus one.
  const std::string_view p = platform::englishPattern(id);
  int most = 0;
  for (std::size_t i = 0; i + 2 < p.size(); ++i) {
    if (p[i] == '{' && p[i + 1] >= '0' && p[i + 1] <= '9' && p[i + 2] == '}')
      most = std::max(most, p[i + 1] - '0' + 1);
  }
  return std::min(most, static_cast<int>(platform::Text::kMaxArgs));
}

std::vector<std::int64_t> sightNumbers(const TableSight& s) {
  std::vector<std::int64_t> n;
  n.reserve(64);
  const auto halves = [](Points p) { return static_cast<std::int64_t>(std::lround(p * 2.0f)); };
  n.insert(n.end(), {s.self, s.currentBet, s.nothingDrawnYet ? 1 : 0, s.dealer, s.pot,
                     s.cardCycle ? 1 : 0, s.holeCard, s.acts.cut ? 1 : 0});
  for (SeatNo seat = 1; seat <= kSeats; ++seat) {
    const SeatView& v = s.seats[seatIndex(seat)];
    n.insert(n.end(), {halves(v.visiblePoints), halves(v.totalPoints), v.target, v.passCount, v.bet,
                       v.out ? 1 : 0});
  }
  for (SeatNo seat = 1; seat <= kSeats; ++seat) {
    const ShownCards& shown = s.shown[seatIndex(seat)];
    const auto count = std::find(shown.begin(), shown.end(), CardId{0}) - shown.begin();
    n.push_back(count);
    n.insert(n.end(), shown.begin(), shown.begin() + count);
  }
  n.push_back(s.acts.count);
  for (int i = 0; i < s.acts.count; ++i) {
    const SeatAct& a = s.acts.acts[static_cast<std::size_t>(i)];
    n.push_back(a.seat + 8 * a.what + 2048 * a.highSeats + 131072 * a.outSeats);
  }
  return n;
}

namespace {
// A box line as the general writer writes it (its keys in order, nothing to escape), written
// and read without it: most of what crosses the wire is these.
constexpr std::string_view kBoxHead = R"({"data":")";
std::string boxTail() { return R"(","t":"box","v":)" + std::to_string(kProtocolVersion) + "}"; }

bool base64Only(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/' || c == '=';
  });
}
}  // namespace

std::string writeMessage(const Message& m) {
  if (m.kind == Kind::Box) return std::string(kBoxHead) + base64(m.data) + boxTail();
  Json j;
  j["v"] = kProtocolVersion;
  j["t"] = nameOf(m.kind);
  switch (m.kind) {
    case Kind::Hello:
      j["salt"] = hex(m.salt);
      j["nonce"] = hex(m.nonce);
      break;
    case Kind::Join:
      j["nonce"] = hex(m.nonce);
      j["stream"] = hex(m.stream);
      break;
    case Kind::Stream:
      j["stream"] = hex(m.stream);
      break;
    case Kind::Refused:
    case Kind::Ping:
      break;
    case Kind::Box:
      j["data"] = base64(m.data);
      break;
    case Kind::Knock:
      j["seat"] = m.seat;
      break;
    case Kind::Welcome:
      j["seat"] = m.seat;
      j["name"] = m.name;
      break;
    case Kind::Bet: {
      j["seat"] = m.seat;
      j["name"] = m.name;
      j["level"] = m.number;
      j["preset"] = m.preset;
      Json r = Json::array();
      writeText(m.refusal, r);
      j["refusal"] = std::move(r);
      j["sight"] = m.sight;
      j["w"] = wordsJson(m.words);
      break;
    }
    case Kind::Card:
      j["seat"] = m.seat;
      j["name"] = m.name;
      j["sight"] = m.sight;
      j["w"] = wordsJson(m.words);
      break;
    case Kind::BetReply:
      j["fold"] = m.flag;
      j["text"] = m.text;
      break;
    case Kind::CardReply:
      j["take"] = m.flag;
      break;
    case Kind::Words:
      j["w"] = wordsJson(m.words);
      break;
    case Kind::End:
      j["text"] = m.text;
      break;
  }
  // Texts are the game's own UTF-8; anything else is replaced rather than thrown over.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Message> readMessage(std::string_view line) {
  if (line.empty() || line.size() > kMaxLine) return std::nullopt;
  static const std::string tail = boxTail();
  const std::string_view data =
      line.size() > kBoxHead.size() + tail.size() && line.substr(0, kBoxHead.size()) == kBoxHead &&
              line.substr(line.size() - tail.size()) == tail
          ? line.substr(kBoxHead.size(), line.size() - kBoxHead.size() - tail.size())
          : std::string_view();
  if (!data.empty() && base64Only(data)) {
    // The data of a box line, read as the general reader reads it.
    auto b = fromBase64(std::string(data));
    if (!b || b->empty() || b->size() > kMaxSealedBytes) return std::nullopt;
    Message m;
    m.kind = Kind::Box;
    m.data = std::move(*b);
    return m;
  }
  if (nesting(line) > 3) return std::nullopt;
  const Json j = Json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  std::int64_t version = 0;
  if (!whole(j, "v", 0, 1000, version) || version != kProtocolVersion) return std::nullopt;
  std::string type;
  if (!text(j, "t", type, 16)) return std::nullopt;
  Message m;
  const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                 [&](const KindName& k) { return type == k.name; });
  if (kind == std::end(kKinds)) return std::nullopt;
  m.kind = kind->kind;
  if (!readBody(j, m)) return std::nullopt;
  return m;
}

}  // namespace zolba::net
