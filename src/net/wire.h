// SPDX-License-Identifier: GPL-3.0-or-later
// The messages between a hosted table and the window (or simulator) that plays seat 4 from
// another computer: one JSON object a line, each with the protocol's version. A line is bounded
// before it is parsed, and a message is checked whole (its kind, every field's type and range)
// before anything reads it; anything else is refused and ends the connection.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/texts.h"
#include "players/assessment.h"

namespace zolba::net {

inline constexpr int kProtocolVersion = 3;
// A line on the wire, its end excluded; a sealed message's text before it is sealed.
inline constexpr std::size_t kMaxLine = 16 * 1024;
inline constexpr std::size_t kMaxSealed = 8 * 1024;
// A sealed message's bytes: its text padded to whole blocks, with the seal's own bytes.
inline constexpr std::size_t kMaxSealedBytes = kMaxSealed + 1024;
inline constexpr std::size_t kMaxText = 1024;  // any text field
inline constexpr int kMaxNumbers = 6;          // of a word
inline constexpr std::int64_t kNumberBound = 1'000'000'000;
// Words in one message: as many as its bound holds, and never more than these.
inline constexpr std::size_t kMaxWords = 1024;
// The numbers of a question's sight (sightNumbers), at most.
inline constexpr std::size_t kMaxSight =
    8 + 6 * kSeats + kSeats * (1 + kShownMax) + 1 + static_cast<std::size_t>(kActsKept);

enum class Kind {
  // In the clear, before the keys are agreed: what no one learns anything from.
  Hello,    // host: salt, nonce (the host's for this connection)
  Join,     // joiner: nonce (its own), stream (its sealed stream's header)
  Refused,  // host: the code did not open the joiner's first message
  Stream,   // host, once the joiner's first message opened: stream (its own header)
  Box,      // a sealed message: data
  // Sealed.
  Knock,    // joiner's first: the seat it plays
  Welcome,  // host: seat, name
  Ping,     // either, while idle
  // The questions carry the words of the step so far as well, shown before the question.
  Bet,        // host: seat, name, number (the level to match), preset, refusal, sight, words
  Card,       // host: seat, name, sight, words
  BetReply,   // joiner: fold, text
  CardReply,  // joiner: take
  Words,      // host: words: what seat 4 sees of the table since the last of these
  End,        // host: the table ends; text says why
};

// One thing seat 4 sees of the table: what it is (op), its numbers and its texts, as many of
// each as the op has (findWordOp). Texts go as their message id with its arguments, and the
// joining window says them in its own language.
struct Word {
  std::string op;
  std::vector<std::int64_t> numbers;
  std::vector<platform::Text> texts;
  friend bool operator==(const Word&, const Word&) = default;
};

struct Message {
  Kind kind = Kind::Ping;
  int seat = 0;
  std::string name;
  std::int64_t number = 0;  // Bet: the level to match
  std::string preset, text;
  platform::Text refusal;  // Bet: why the entry before was refused (empty the first time)
  bool flag = false;       // BetReply: fold; CardReply: take
  std::vector<Word> words;
  // Bet and Card: what the seat asked sees of the table, for its hint, as numbers
  // (sightNumbers; read back by HostCheck's sightOf once checked).
  std::vector<std::int64_t> sight;
  // Hello, Join, Stream and Box: bytes as sent (hex or base64 decoded).
  std::vector<std::uint8_t> salt, nonce, stream, data;
};

// The one line of a message, without its line end.
std::string writeMessage(const Message& m);
// The message of one line (its end already cut), or nothing when it breaks the protocol.
std::optional<Message> readMessage(std::string_view line);

// The words seat 4 hears and how many numbers and texts each carries.
struct WordOp {
  const char* name;
  int numbers;
  int texts;
};
const WordOp* findWordOp(std::string_view op);

// What a seat sees of the table, as the numbers a question carries: the seat, the bet to match,
// whether nothing was drawn yet, the dealer, the pot, whether a card cycle is under way, the
// seat's hole card and whether its acts were cut; then for each seat its visible and total
// points (in halves), target, passes, bet and whether it is out; then for each seat how many
// cards it shows and those cards; then how many acts and each act (seat + 8 * what + 2048 *
// high seats + 131072 * seats out). Its pile is not sent: the joining side counts what it has
// not seen.
std::vector<std::int64_t> sightNumbers(const TableSight& sight);

// A message id by its name ("isBetting"), and how many arguments its text takes.
std::optional<platform::TextId> textIdNamed(std::string_view name);
int textArguments(platform::TextId id);

}  // namespace zolba::net
