// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup_texts.h"

#include <QCoreApplication>
#include <system_error>

namespace zolba::ui {

// Why the game folder has no lock, in the player's language.
QString lockProblem(const sys::GameLock& lock) {
  using Trouble = sys::GameLock::Trouble;
  const QString file = QString::fromStdString(lock.path());
  const QString error =
      QString::fromStdString(std::error_code(lock.error(), std::generic_category()).message());
  QString why;
  switch (lock.trouble()) {
    case Trouble::NotPlain:
      //: Why the game folder cannot be locked: %1 the lock file.
      why = QCoreApplication::translate("Table", "the lock file %1 is not a plain file").arg(file);
      break;
    case Trouble::CannotOpen:
      //: Why the game folder cannot be locked: %1 the lock file, %2 the system's reason.
      why = QCoreApplication::translate("Table", "the lock file %1 cannot be opened: %2")
                .arg(file, error);
      break;
    case Trouble::CannotWrite:
      //: Why the game folder cannot be locked: %1 the lock file, %2 the system's reason.
      why = QCoreApplication::translate("Table", "the lock file %1 cannot be written: %2")
                .arg(file, error);
      break;
    case Trouble::None:
      why = QString::fromStdString(lock.problem());
      break;
  }
  //: A box at start-up: %1 says why the game folder has no lock.
  return QCoreApplication::translate("Table",
                                     "The game folder cannot be locked: %1. Another game may play "
                                     "in this folder at the same time.")
      .arg(why);
}

// What was wrong with the statistics file at start, in the player's language.
QString statisticsProblem(const LoadedStatistics& loaded, const std::string& path) {
  const QString file = QString::fromStdString(path);
  switch (loaded.trouble) {
    case LoadedStatistics::Trouble::Refused:
      //: A box at start-up: %1 the statistics file.
      return QCoreApplication::translate(
                 "Table",
                 "The statistics file %1 is not a plain file that can be read. Counting "
                 "starts again.")
          .arg(file);
    case LoadedStatistics::Trouble::DamagedLeft:
      //: A box at start-up: %1 the statistics file.
      return QCoreApplication::translate(
                 "Table",
                 "The statistics file %1 is damaged and could not be set aside, so it is left as "
                 "it is and never written. Counting starts again and is kept only until the game "
                 "ends.")
          .arg(file);
    case LoadedStatistics::Trouble::DamagedSetAside:
      //: A box at start-up: %1 the statistics file, %2 the name it was kept under.
      return QCoreApplication::translate("Table",
                                         "The statistics file %1 is damaged. It has been kept as "
                                         "%2 and counting starts again.")
          .arg(file, QString::fromStdString(loaded.aside));
    case LoadedStatistics::Trouble::None:
      break;
  }
  return QString::fromStdString(loaded.problem);
}

}  // namespace zolba::ui
