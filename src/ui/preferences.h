// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own preferences, those "zolba.cfg" has no room for, in the desktop's settings
// (under the XDG config folder): which seats the computer plays, playing on, zoom, decks, ...
// The file is the player's to edit: every value is read through one of the checks below, which
// bring it into the range the game can use, so no edit can crash or hang the game.
#pragma once

#include <QSettings>
#include <QString>
#include <cmath>
#include <string>

namespace zolba::ui {

// Where the preferences live: $XDG_CONFIG_HOME/ostrel-zolba/ostrel-zolba.conf (by default
// ~/.config/...).
QString preferencesPath();

// The file the preferences are read from and written to, checked each time: preferencesPath()
// when nothing is there or a plain file that the game's reader opens (and the same for the
// ".lock" file the settings take beside it), else an empty file of this run's own, so that the
// game plays with its defaults and never opens what stands there (a pipe, a device, a link), and
// the settings never hang on it.
QString preferencesFile();

// What is wrong with the preferences file, for the box at start, in the player's language;
// empty when nothing is.
QString preferencesProblem();

class Preferences final : public QSettings {
 public:
  Preferences() : QSettings(preferencesFile(), QSettings::IniFormat) {}
};

// The zooms the table is shown at: 0 fits the table to the window, the rest from the least to
// the most.
inline constexpr qreal kZoomLeast = 0.5;
inline constexpr qreal kZoomMost = 3.0;
// The hand history's limit in megabytes, as the table log's field takes it.
inline constexpr int kHistoryLimitLeastMB = 1;
inline constexpr int kHistoryLimitMostMB = 10000;
// A deck's id is its folder's name: "svg-" and a name, never a path.
inline constexpr qsizetype kDeckIdMost = 255;

// A zoom in range: 0 (fit) for what is no number or not above 0, else within the least and most.
inline qreal zoomInRange(const QVariant& value) {
  bool ok = false;
  const double z = value.toDouble(&ok);
  if (!ok || !std::isfinite(z) || z <= 0) return 0;
  return z < kZoomLeast ? kZoomLeast : z > kZoomMost ? kZoomMost : z;
}

// A history limit in range; what is no whole number is the default.
inline int historyLimitInRange(const QVariant& value, int byDefault) {
  bool ok = false;
  const qlonglong mb = value.toLongLong(&ok);
  if (!ok) return byDefault;
  return static_cast<int>(mb < kHistoryLimitLeastMB  ? kHistoryLimitLeastMB
                          : mb > kHistoryLimitMostMB ? kHistoryLimitMostMB
                                                     : mb);
}

// A deck id as the preferences may hold one, or empty (the game's own cards).
inline QString deckIdInRange(const QVariant& value) {
  QString id = value.toString();
  if (id.size() > kDeckIdMost || !id.startsWith(QLatin1String("svg-")) ||
      id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\0')))
    return {};
  return id;
}

}  // namespace zolba::ui
