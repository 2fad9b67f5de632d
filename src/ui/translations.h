// SPDX-License-Identifier: GPL-3.0-or-later
// The window speaks the desktop's language: our own texts from the translations built into the
// program, Qt's own buttons and boxes from Qt's. English needs nothing.
#pragma once

#include <QLocale>
#include <QTranslator>

namespace zolba::ui {

// Installs the game's and Qt's translations for the first of the locale's languages that the
// game has (for the desktop's: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), owned by owner.
// Returns the language taken ("de"), or an empty string for English.
QString installTranslations(QObject& owner, const QLocale& locale = QLocale());
// The language the window speaks ("de"), as last installed while its translation is installed;
// empty for English.
QString shownLanguage();

// A language that marks every translatable text as ⟦text⟧, for finding the texts that are not.
class MarkingTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
  bool isEmpty() const override { return false; }
};

}  // namespace zolba::ui
