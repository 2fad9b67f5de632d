// How seats 1 and 4 answer their dialogs in the simulator: a script of answers, then the steady
// policy.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace zolba::sim {

// A script that does not fit: the message names the line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptAnswer {
  enum Kind { Bet, Fold, Yes, No } kind = Bet;
  std::string text;  // what a bet types
  int line = 0;      // its line in the script
};

// Reads a script; throws ScriptError for a line of any other form.
std::vector<ScriptAnswer> parseScript(const std::string& contents, const std::string& name);

class Humans {
 public:
  Humans() = default;
  Humans(std::vector<ScriptAnswer> script, std::string name)
      : script_(std::move(script)), name_(std::move(name)) {}

  platform::BetAnswer bet(const std::string& initialText);
  int card();

 private:
  const ScriptAnswer* next();
  std::vector<ScriptAnswer> script_;
  std::string name_;
  std::size_t used_ = 0;
};

}  // namespace zolba::sim
