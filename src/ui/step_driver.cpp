// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/step_driver.h"

#include <utility>

namespace zolba::ui {

void StepDriver::step(Task<> what) {
  if (onFirstStep) std::exchange(onFirstStep, nullptr)();
  try {
    if (!game_.begin(std::move(what))) return;
  } catch (const std::exception& e) {
    fail(e);
    return;
  }
  if (onSettled) onSettled();
  if (!game_.waiting()) ended();
}

void StepDriver::replyCame() {
  bool done = false;
  try {
    done = game_.settle();
  } catch (const std::exception& e) {
    fail(e);
    return;
  }
  if (onSettled) onSettled();
  if (done) ended();
}

void StepDriver::whenFree(std::function<void()> what) {
  if (game_.waiting()) {
    whenFree_.push_back(std::move(what));
  } else {
    what();
  }
}

void StepDriver::ended() {
  asking_.clear();
  if (onEnded) onEnded(std::exchange(underWay_, std::nullopt));
  for (auto& told : std::exchange(whenFree_, {})) told();
  if (const auto c = std::exchange(held_, std::nullopt)) {
    if (onHeld) onHeld(*c);
    return;
  }
  if (onFree) onFree();
}

void StepDriver::giveUp() {
  game_.abandon();
  asking_.clear();
  whenFree_.clear();
  held_.reset();
  underWay_.reset();
}

void StepDriver::fail(const std::exception& e) {
  game_.abandon();
  whenFree_.clear();
  held_.reset();
  underWay_.reset();
  if (onFailed) onFailed(e);
}

}  // namespace zolba::ui
