// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/log_view.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zolba::ui {

LogView::LogView(QWidget* parent)
    : QDockWidget(QCoreApplication::translate("Log", "Table Log"), parent),
      text_(new QPlainTextEdit),
      limit_(new QSpinBox) {
  setObjectName(QStringLiteral("tableLogDock"));
  // Docked only: a floating log would lie over the table.
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(4, 4, 4, 4);
  text_->setObjectName(QStringLiteral("tableLog"));
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setFocusPolicy(Qt::ClickFocus);
  column->addWidget(text_, 1);

  auto* row = new QHBoxLayout;
  auto* copy = new QPushButton(QCoreApplication::translate("Log", "&Copy Log"));
  copy->setObjectName(QStringLiteral("copyLog"));
  copy->setFocusPolicy(Qt::NoFocus);
  connect(copy, &QPushButton::clicked, this, [this] { copyAll(); });
  row->addWidget(copy);
  row->addStretch(1);
  row->addWidget(new QLabel(QCoreApplication::translate("Log", "Hand history up to")));
  limit_->setObjectName(QStringLiteral("historyLimit"));
  limit_->setRange(1, 10000);
  //: After the size of the hand history, in megabytes.
  limit_->setSuffix(QCoreApplication::translate("Log", " MB"));
  row->addWidget(limit_);
  column->addLayout(row);
  setWidget(body);
  setMinimumWidth(300);
}

void LogView::addLine(const QString& line) {
  text_->appendPlainText(line);
  text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
  // The game's pauses hold the event loop: the line is shown before the game goes on.
  if (isVisible()) text_->viewport()->update();
}

void LogView::clear() { text_->clear(); }

void LogView::copyAll() const { QApplication::clipboard()->setText(text_->toPlainText()); }

}  // namespace zolba::ui
