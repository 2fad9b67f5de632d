// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preferences.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>

#include "system/file_access.h"

namespace zolba::ui {

namespace {

// Nothing there, or a plain file (not a link) that the game's reader opens.
bool missingOrPlain(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
  if (!S_ISREG(st.st_mode)) return false;
  // The settings read it whole: no more than any preferences file holds.
  const OpenedFile file = openRegularFile(name.constData());
  closeFile(file.fd);
  if (file.fd >= 0) return file.sizeHint <= kPreferencesFileMax;
  return file.state == FileBytes::State::Missing;
}

// A file of this run's own, empty at first, for preferences that cannot be kept.
QString ownFile() {
  static const QTemporaryDir folder;
  return folder.path() + QStringLiteral("/ostrel-zolba.conf");
}

}  // namespace

QString preferencesPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/ostrel-zolba/ostrel-zolba.conf");
}

QString preferencesFile() {
  const QString path = preferencesPath();
  return missingOrPlain(path) && missingOrPlain(path + QStringLiteral(".lock")) ? path : ownFile();
}

QString preferencesProblem() {
  const QString path = preferencesPath();
  for (const QString& file : {path, path + QStringLiteral(".lock")}) {
    if (!missingOrPlain(file))
      //: A box at start-up: %1 the preferences file (or the lock file beside it).
      return QCoreApplication::translate("Table",
                                         "The preferences file %1 is not a plain file that can be "
                                         "read (or larger than any). The game starts with its own "
                                         "settings and keeps none of your changes to them.")
          .arg(file);
  }
  return {};
}

}  // namespace zolba::ui
