// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>

namespace zolba::ui {

namespace {
QPointer<QTranslator> installed;  // the game's own translation in use
}  // namespace

QString installTranslations(QObject& owner, const QLocale& locale) {
  auto* ours = new QTranslator(&owner);
  if (!ours->load(locale, QStringLiteral("ostrel-zolba"), QStringLiteral("_"),
                  QStringLiteral(":/i18n"))) {
    delete ours;
    return {};
  }
  QCoreApplication::installTranslator(ours);
  installed = ours;
  // Qt's own texts (the buttons of a box, a line edit's menu) in the same language, when the
  // desktop has them.
  auto* qt = new QTranslator(&owner);
  if (qt->load(QLocale(ours->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
  return ours->language();
}

QString shownLanguage() { return installed ? installed->language() : QString(); }

QString MarkingTranslator::translate(const char* context, const char* sourceText,
                                     const char* disambiguation, int n) const {
  Q_UNUSED(context);
  Q_UNUSED(disambiguation);
  Q_UNUSED(n);
  if (sourceText == nullptr || *sourceText == '\0') return {};
  return QStringLiteral("⟦") + QString::fromUtf8(sourceText) + QStringLiteral("⟧");
}

}  // namespace zolba::ui
