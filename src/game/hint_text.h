// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's words.
#pragma once

#include <memory>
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

// The hint of a seat's turn from what it sees (its pile counted as a player counts it, or as
// the game has it: the hint deals the unseen cards itself), ready to run on any thread: its
// line, at a shared screen without the seat's hidden total.
platform::HintWork sightHint(const std::shared_ptr<const HintTables>& tables,
                             const TableSight& sight, bool bet, bool shared,
                             const HintBudget& budget);

}  // namespace zolba
