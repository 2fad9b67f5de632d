// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's words.
#pragma once

#include <string>

#include "game/hint.h"
#include "platform/texts.h"
#include "players/assessment.h"

namespace zolba {

// The hint's line for a finding, in its parts: the advice, the seat's hand as why rated it (at a
// shared screen only what the whole table sees), and what the fresh deals said. level: the bet
// to match; own: the seat's bet so far.
platform::HintSaid hintSaid(const HintFinding& finding, const Assessment& why, Chips level,
                            Chips own, bool shared);
// The same line in English.
std::string hintLine(const HintFinding& finding, const Assessment& why, Chips level, Chips own,
                     bool shared);

}  // namespace zolba
