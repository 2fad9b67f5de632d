// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_preferences.h"

#include <QString>

#include "ui/preferences.h"

namespace zolba::ui {

namespace {

// The strength of the computer players as the preferences keep it ("standard", "strong",
// "expert"); an older preference kept only whether they were strong.
QString strengthPreference(platform::Strength strength) {
  switch (strength) {
    case platform::Strength::Strong:
      return QStringLiteral("strong");
    case platform::Strength::Expert:
      return QStringLiteral("expert");
    case platform::Strength::Standard:
      break;
  }
  return QStringLiteral("standard");
}

platform::Strength strengthFromPreference(const QString& kept, bool strongBefore) {
  if (kept == QStringLiteral("expert")) return platform::Strength::Expert;
  if (kept == QStringLiteral("strong")) return platform::Strength::Strong;
  if (kept == QStringLiteral("standard")) return platform::Strength::Standard;
  return strongBefore ? platform::Strength::Strong : platform::Strength::Standard;
}

}  // namespace

void TablePreferences::giveTo(Game& game) {
  Preferences prefs;
  for (const SeatNo seat : {1, 4}) {
    game.setPlayedByComputer(
        seat, prefs.value(QStringLiteral("seats/%1/playedByComputer").arg(seat), false).toBool());
  }
  game.setPlayOnWhenOut(prefs.value(QStringLiteral("play/playOnWhenOut"), true).toBool());
  // A person's hint looks for up to about half a second, on a worker thread.
  game.setHintBudget(HintBudget::timed());
  game.setStrength(
      strengthFromPreference(prefs.value(QStringLiteral("players/strength")).toString(),
                             prefs.value(QStringLiteral("players/strong"), false).toBool()));
}

void TablePreferences::keepAfter(platform::Command command, const Game& game) {
  Preferences prefs;
  if (command == platform::Command::PlayOn) {
    prefs.setValue(QStringLiteral("play/playOnWhenOut"), game.menuState().playOn);
  }
  if (command == platform::Command::Configure) {
    prefs.setValue(QStringLiteral("players/strength"), strengthPreference(game.strength()));
    prefs.remove(QStringLiteral("players/strong"));
    for (const SeatNo seat : {1, 4}) {
      prefs.setValue(QStringLiteral("seats/%1/playedByComputer").arg(seat),
                     !game.playedByPerson(seat));
    }
  }
}

qreal TablePreferences::zoom() {
  return zoomInRange(Preferences().value(QStringLiteral("view/zoom"), 0.0));
}

void TablePreferences::keepZoom(qreal zoom) {
  Preferences().setValue(QStringLiteral("view/zoom"), zoom);
}

bool TablePreferences::dealOn() {
  return Preferences().value(QStringLiteral("play/dealOn"), false).toBool();
}

void TablePreferences::keepDealOn(bool on) {
  Preferences().setValue(QStringLiteral("play/dealOn"), on);
}

bool TablePreferences::askBeforeThrowingHand() {
  return Preferences().value(QStringLiteral("play/askBeforeThrowingHand"), true).toBool();
}

void TablePreferences::neverAskBeforeThrowingHand() {
  Preferences().setValue(QStringLiteral("play/askBeforeThrowingHand"), false);
}

}  // namespace zolba::ui
