// SPDX-License-Identifier: GPL-3.0-or-later
// The table log: the hand told in plain words, one line an event, from the game's own events.
// Both people at the table read it, so a person's hole card and total never show before the
// showdown; a computer player's reasons are told in full.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/events.h"
#include "platform/texts.h"

namespace zolba {

class Game;

class TableLog final : public GameEvents {
 public:
  explicit TableLog(const Game& game) : game_(game) {}

  // The lines of the current dealing round, oldest first, in English; a deal after the end of a
  // round starts the log afresh.
  const std::vector<std::string>& lines() const { return lines_; }
  // The same lines as words, for whoever shows them in another language.
  const std::vector<platform::WordsLine>& said() const { return said_; }
  std::string text() const;  // every line with its line end, ready to copy
  // Called with each new line; called with no line (nullptr) when the log starts afresh.
  std::function<void(const platform::WordsLine* line)> onChange;

  void dealt(std::uint32_t seededFromMs) override;
  void faceUp(SeatNo s, CardId card, bool bust) override;
  void droppedOut(SeatNo s, DropCause cause) override;
  void bet(SeatNo s, const BetChoice& choice, const Assessment& why) override;
  void cardDecision(SeatNo s, const CardChoice& choice, const Assessment& why) override;
  void humanBet(SeatNo s, const std::string& entry, BetRefusal refusal) override;
  void humanFold(SeatNo s) override;
  void humanCard(SeatNo s, bool yes) override;
  void announce(const std::string& text) override;
  void showdownPaid(const ShowdownResult& result) override;
  void roundEnded(SeatNo leader, Chips bank) override;

 private:
  void add(platform::WordsLine line);
  const std::string& name(SeatNo s) const;
  const Game& game_;
  std::vector<std::string> lines_;
  std::vector<platform::WordsLine> said_;
  int hand_ = 0;
  bool roundOver_ = false;
};

// The pieces of the log, also for whoever checks it (in English, and as words).
platform::Words cardWords(CardId card);
platform::Words betReasonWords(const BetChoice& choice, const Assessment& why);
platform::Words cardReasonWords(const CardChoice& choice, const Assessment& why);
std::string cardName(CardId card);                                        // "the queen of hearts"
std::string logPoints(Points value);                                      // "3.5", "5.0"
std::string betReason(const BetChoice& choice, const Assessment& why);    // why the rule fired
std::string cardReason(const CardChoice& choice, const Assessment& why);  // why the rule fired

}  // namespace zolba
