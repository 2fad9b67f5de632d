// SPDX-License-Identifier: GPL-3.0-or-later
// The window's step driver: every step of the game starts here, every answer it waited for
// comes back here (a dialog's button, a box closed, the pause of the clock, the far seat), and
// when the step has ended what waited for it runs: the preferences the command changed, the
// window's own boxes, a command held back meanwhile, and the next cycle of a hand that plays on
// by itself. It holds the dialogs and boxes the step waits for, so that a step given up closes
// them unanswered.
#pragma once

#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/game.h"
#include "platform/later.h"
#include "platform/platform.h"

namespace zolba::ui {

class StepDriver {
 public:
  explicit StepDriver(Game& game) : game_(game) {}
  StepDriver(const StepDriver&) = delete;
  StepDriver& operator=(const StepDriver&) = delete;

  // What the window does around the steps. Each is set once, by the window.
  std::function<void()> onFirstStep;  // before the first step only
  std::function<void()> onSettled;    // after a step began or went on (the menu's state)
  // A step has ended: the menu command it ran, if any (its preferences are kept then), before
  // what waited for the step runs.
  std::function<void(std::optional<platform::Command>)> onEnded;
  std::function<void(platform::Command)> onHeld;  // then the command held meanwhile, or
  std::function<void()> onFree;                   // nothing held: the table is free
  // What a step failed with reached its top; the step is given up first.
  std::function<void(const std::exception&)> onFailed;

  // A step of the game; nothing when one is under way already.
  void step(Task<> what);
  // A menu command's step: what it chose is kept once the step has ended.
  void command(platform::Command command, Task<> what) {
    underWay_ = command;
    step(std::move(what));
  }
  bool busy() const { return game_.waiting(); }
  // Something the window tells by itself (a box): at once, or when the step under way has ended.
  void whenFree(std::function<void()> what);
  // A command given while a step is under way runs when it has ended (the last one given).
  void hold(platform::Command command) { held_ = command; }
  // An answer came from outside (the far seat): the step goes on.
  void replyCame();

  // The reply a dialog or box answers, as its callback holds it: empty once the reply has gone
  // unanswered with its step, so that a late answer reaches nothing.
  template <class T>
  using AnswerTo = std::shared_ptr<platform::Reply<T>*>;
  template <class T>
  static AnswerTo<T> answerTo(platform::Reply<T>& reply) {
    return std::make_shared<platform::Reply<T>*>(&reply);
  }
  // A dialog or box the step waits for: closed, unanswered, when the step is given up.
  template <class T>
  void asking(QWidget* w, platform::Reply<T>& reply, const AnswerTo<T>& to) {
    asking_.emplace_back(w);
    reply.answeredBy([to, shown = QPointer<QWidget>(w)] {
      *to = nullptr;
      delete shown.data();
    });
  }
  template <class T>
  void answer(const AnswerTo<T>& to, T value) {
    if (platform::Reply<T>* reply = *to) answer(*reply, std::move(value));
  }
  template <class T>
  void answer(platform::Reply<T>& reply, T value) {
    std::erase_if(asking_,
                  [](const QPointer<QWidget>& w) { return w.isNull() || !w->isVisible(); });
    reply.give(std::move(value));
    replyCame();
  }
  // The dialogs and boxes the step under way waits for (some may have closed).
  const std::vector<QPointer<QWidget>>& waitingFor() const { return asking_; }

  // The window closes: the step is given up, what it waits for is told, and nothing held runs.
  void giveUp();
  // What a step failed with: given up, and said through onFailed.
  void fail(const std::exception& e);

 private:
  void ended();
  Game& game_;
  std::vector<QPointer<QWidget>> asking_;  // the dialogs and boxes the step under way waits for
  std::vector<std::function<void()>> whenFree_;  // the window's boxes held for the step's end
  std::optional<platform::Command> held_;        // a command held for the step's end
  std::optional<platform::Command> underWay_;    // the menu command whose step runs
};

}  // namespace zolba::ui
