// SPDX-License-Identifier: GPL-3.0-or-later
// The table log at the side of the table: the current dealing round in plain words, to read
// and to copy. It sits in a dock, so it takes its room from the table and never covers it.
#pragma once

#include <QDockWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <string>

namespace zolba::ui {

class LogView final : public QDockWidget {
 public:
  explicit LogView(QWidget* parent);

  void addLine(const QString& line);  // as shown, in the window's language
  void clear();
  QString text() const { return text_->toPlainText(); }
  QPlainTextEdit* textView() const { return text_; }
  void copyAll() const;  // the whole log to the clipboard
  // The hand history limit in megabytes, as the preferences hold it.
  QSpinBox* historyLimit() const { return limit_; }

 private:
  QPlainTextEdit* text_;
  QSpinBox* limit_;
};

}  // namespace zolba::ui
