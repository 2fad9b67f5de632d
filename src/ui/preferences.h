// The player's own preferences, those "zolba.cfg" has no room for, in the desktop's settings
// (under the XDG config folder): which seats the computer plays, playing on, zoom, decks, ...
#pragma once

#include <QSettings>

namespace zolba::ui {

class Preferences final : public QSettings {
 public:
  Preferences() : QSettings(QStringLiteral("ostrel-zolba"), QStringLiteral("ostrel-zolba")) {}
};

}  // namespace zolba::ui
