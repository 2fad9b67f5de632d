#include "humans.h"

#include "game/table.h"

namespace zolba::sim {

namespace {
std::string where(const std::string& name, int line) {
  return name + ":" + std::to_string(line) + ": ";
}
}  // namespace

std::vector<ScriptAnswer> parseScript(const std::string& contents, const std::string& name) {
  std::vector<ScriptAnswer> answers;
  std::size_t start = 0;
  int lineNo = 0;
  while (start < contents.size()) {
    std::size_t end = contents.find('\n', start);
    if (end == std::string::npos) end = contents.size();
    std::string line = contents.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
    ScriptAnswer a;
    a.line = lineNo;
    if (line == "bet") {
      a.kind = ScriptAnswer::Bet;
    } else if (line.rfind("bet ", 0) == 0) {
      a.kind = ScriptAnswer::Bet;
      a.text = line.substr(4);
    } else if (line == "fold") {
      a.kind = ScriptAnswer::Fold;
    } else if (line == "yes") {
      a.kind = ScriptAnswer::Yes;
    } else if (line == "no") {
      a.kind = ScriptAnswer::No;
    } else {
      throw ScriptError(where(name, lineNo) + "not an answer (bet TEXT, fold, yes, no): " + line);
    }
    answers.push_back(std::move(a));
  }
  return answers;
}

const ScriptAnswer* Humans::next() {
  if (used_ >= script_.size()) return nullptr;
  return &script_[used_++];
}

platform::BetAnswer Humans::bet(const std::string& initialText) {
  if (const ScriptAnswer* a = next()) {
    switch (a->kind) {
      case ScriptAnswer::Bet:
        return {platform::kMakeBet, a->text};
      case ScriptAnswer::Fold:
        return {platform::kFoldQuit, {}};
      default:
        throw ScriptError(where(name_, a->line) + "a card answer given to the bet dialog");
    }
  }
  // The steady policy: match an open level as preset, or open with 1.
  if (table.currentBet > 0) return {platform::kMakeBet, initialText};
  return {platform::kMakeBet, "1"};
}

int Humans::card() {
  if (const ScriptAnswer* a = next()) {
    switch (a->kind) {
      case ScriptAnswer::Yes:
        return platform::kYes;
      case ScriptAnswer::No:
        return platform::kNo;
      default:
        throw ScriptError(where(name_, a->line) + "a bet answer given to the card dialog");
    }
  }
  const SeatState& s = current();
  return s.totalPoints <= static_cast<Points>(s.target) - 4.5f ? platform::kYes : platform::kNo;
}

}  // namespace zolba::sim
