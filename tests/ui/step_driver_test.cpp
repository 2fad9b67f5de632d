// SPDX-License-Identifier: GPL-3.0-or-later
// The window's step driver on steps of the test's own that wait for an answer: what waits for a
// step's end runs once it has ended and in its order, a step given up takes no late answer and
// runs nothing that waited for it, a fault at the top gives the step up and is said once, and a
// second step while one waits is refused.
#include "ui/step_driver.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/headless.h"

namespace p = zolba::platform;
using zolba::Game;
using zolba::ui::StepDriver;

namespace {

// A step that waits for one answer, then (when asked) fails; each part it reaches is logged.
p::Task<> waitsOnce(p::FrameArena&, p::Reply<p::Done>*& held, std::vector<std::string>& log,
                    bool failsAfter) {
  log.emplace_back("asks");
  co_await p::asking<p::Done>([&held](p::Reply<p::Done>& r) { held = &r; });
  log.emplace_back("resumed");
  if (failsAfter) throw std::runtime_error("broken after the answer");
}

p::Task<> failsAtOnce(p::FrameArena&, std::vector<std::string>& log) {
  log.emplace_back("runs");
  throw std::runtime_error("broken at once");
  co_return;
}

// A game on the headless twin, its driver, and every callback of the driver logged.
struct Rig {
  p::Headless os;
  Game game{os.services()};
  StepDriver steps{game};
  p::FrameArena frames;
  p::Reply<p::Done>* held = nullptr;
  std::vector<std::string> log;
  Rig() {
    steps.onSettled = [this] { log.emplace_back("settled"); };
    steps.onEnded = [this](std::optional<p::Command> ran) {
      log.emplace_back(ran ? "ended " + std::to_string(static_cast<int>(*ran)) : "ended");
    };
    steps.onHeld = [this](p::Command c) {
      log.emplace_back("held " + std::to_string(static_cast<int>(c)));
    };
    steps.onFree = [this] { log.emplace_back("free"); };
    steps.onFailed = [this](const std::exception& e) {
      log.emplace_back(std::string("failed: ") + e.what());
    };
  }
  p::Task<> waiting(bool failsAfter = false) { return waitsOnce(frames, held, log, failsAfter); }
  static std::string number(p::Command c) { return std::to_string(static_cast<int>(c)); }
};

}  // namespace

class StepDriverTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void whatWaitsRunsWhenTheStepEnds() {
    Rig r;
    r.steps.command(p::Command::Configure, r.waiting());
    QVERIFY(r.steps.busy());
    r.steps.whenFree([&r] { r.log.emplace_back("box"); });
    r.steps.hold(p::Command::Deal);
    r.steps.hold(p::Command::ShowWinners);  // the last one given is the one held
    QCOMPARE(r.log, (std::vector<std::string>{"asks", "settled"}));
    r.steps.answer(*r.held, p::Done{});
    QVERIFY(!r.steps.busy());
    QCOMPARE(r.log, (std::vector<std::string>{"asks", "settled", "resumed", "settled",
                                              "ended " + Rig::number(p::Command::Configure), "box",
                                              "held " + Rig::number(p::Command::ShowWinners)}));
    // A step with nothing held frees the table, and remembers no command from before.
    r.log.clear();
    r.steps.step(r.waiting());
    r.steps.answer(*r.held, p::Done{});
    QCOMPARE(r.log,
             (std::vector<std::string>{"asks", "settled", "resumed", "settled", "ended", "free"}));
    // Between steps, what the window tells runs at once.
    r.log.clear();
    r.steps.whenFree([&r] { r.log.emplace_back("box"); });
    QCOMPARE(r.log, (std::vector<std::string>{"box"}));
  }

  void aStepGivenUpTakesNoLateAnswer() {
    Rig r;
    r.steps.command(p::Command::Deal, r.waiting());
    auto* box = new QWidget();
    const QPointer<QWidget> shown(box);
    const auto to = StepDriver::answerTo(*r.held);
    r.steps.asking(box, *r.held, to);
    QCOMPARE(r.steps.waitingFor().size(), std::size_t{1});
    r.steps.whenFree([&r] { r.log.emplace_back("box"); });
    r.steps.hold(p::Command::Configure);
    r.log.clear();
    r.steps.giveUp();
    QVERIFY(!r.steps.busy());
    QVERIFY2(shown.isNull(), "the box the step waited for is closed with it");
    QVERIFY(*to == nullptr);
    QVERIFY(r.steps.waitingFor().empty());
    // The box's late answer reaches nothing: no step resumes, nothing that waited runs.
    r.steps.answer(to, p::Done{});
    QCOMPARE(r.log, std::vector<std::string>{});
    // The next step starts afresh, with no command of the one given up.
    r.steps.step(r.waiting());
    r.steps.answer(*r.held, p::Done{});
    QCOMPARE(r.log,
             (std::vector<std::string>{"asks", "settled", "resumed", "settled", "ended", "free"}));
  }

  void aFaultAtTheTopGivesTheStepUp() {
    Rig r;
    r.steps.command(p::Command::Deal, r.waiting(true));
    r.steps.whenFree([&r] { r.log.emplace_back("box"); });
    r.steps.hold(p::Command::Configure);
    r.log.clear();
    r.steps.answer(*r.held, p::Done{});
    QVERIFY(!r.steps.busy());
    QCOMPARE(r.log, (std::vector<std::string>{"resumed", "failed: broken after the answer"}));
    // A step that fails before it waits is said the same way, and the driver goes on.
    r.log.clear();
    r.steps.step(failsAtOnce(r.frames, r.log));
    QCOMPARE(r.log, (std::vector<std::string>{"runs", "failed: broken at once"}));
    r.log.clear();
    r.steps.step(r.waiting());
    r.steps.answer(*r.held, p::Done{});
    QCOMPARE(r.log,
             (std::vector<std::string>{"asks", "settled", "resumed", "settled", "ended", "free"}));
  }

  void aSecondStepWhileOneWaitsIsRefused() {
    Rig r;
    int firstSteps = 0;
    r.steps.onFirstStep = [&firstSteps] { ++firstSteps; };
    r.steps.step(r.waiting());
    p::Reply<p::Done>* first = r.held;
    r.steps.step(r.waiting());
    QVERIFY2(r.held == first, "the second step never ran");
    QCOMPARE(r.log, (std::vector<std::string>{"asks", "settled"}));
    r.steps.answer(*first, p::Done{});
    QCOMPARE(r.log.back(), std::string("free"));
    QCOMPARE(firstSteps, 1);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  StepDriverTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "step_driver_test.moc"
