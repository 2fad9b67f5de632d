// SPDX-License-Identifier: GPL-3.0-or-later
// "ostrel-zolba.conf": whatever the preferences file holds, the settings read it and every value
// the game takes from it comes through its check in range.
#include "ui/preferences.h"

#include <stdlib.h>

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <filesystem>

#include "promise.h"

using namespace zolba;

namespace {

// The preferences of the run in a folder of their own, gone at the end.
struct ScratchFolder {
  std::string path;
  ScratchFolder() {
    path = (std::filesystem::temp_directory_path() / "zolba-fuzz-preferences-XXXXXX").string();
    PROMISE(::mkdtemp(path.data()) != nullptr);
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the fuzzer's only thread, before any settings
    ::setenv("XDG_CONFIG_HOME", path.c_str(), 1);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

QString preferencesFileOfTheRun() {
  static const ScratchFolder made;
  static const QString file = ui::preferencesPath();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString path = preferencesFileOfTheRun();
  std::filesystem::create_directories(std::filesystem::path(path.toStdString()).parent_path());
  {
    QFile out(path);
    PROMISE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    PROMISE(out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
            static_cast<qint64>(size));
  }
  // A plain file: the settings are given the file itself.
  PROMISE(ui::preferencesFile() == path);
  PROMISE(ui::preferencesProblem().isEmpty());
  const ui::Preferences prefs;
  const qreal zoom = ui::zoomInRange(prefs.value(QStringLiteral("view/zoom"), 0.0));
  PROMISE(zoom == 0 || (zoom >= ui::kZoomLeast && zoom <= ui::kZoomMost));
  const int mb =
      ui::historyLimitInRange(prefs.value(QStringLiteral("handHistory/limitMB"), 20), 20);
  PROMISE(mb >= ui::kHistoryLimitLeastMB && mb <= ui::kHistoryLimitMostMB);
  const QString deck = ui::deckIdInRange(prefs.value(QStringLiteral("cards/deck")));
  PROMISE(deck.isEmpty() || (deck.startsWith(QStringLiteral("svg-")) &&
                             deck.size() <= ui::kDeckIdMost && !deck.contains(QLatin1Char('/'))));
  for (const QString& key : prefs.allKeys()) {
    const QVariant value = prefs.value(key);
    (void)value.toBool();
    (void)value.toString();
  }
  return 0;
}
