// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/refusal_note.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "ui/table_view.h"

namespace zolba::ui {

void RefusalNote::say(SeatNo s, const QString& name, bool notABet, long long typed, Chips bet) {
  const QString why =
      notABet
          ? QCoreApplication::translate("Table", "%1 is not a bet").arg(typed)
          : QCoreApplication::translate("Table", "%1 is below the bet of %2").arg(typed).arg(bet);
  seat_ = s;
  status_ =
      QCoreApplication::translate("Table", "%1: %2, asked again at the next pass").arg(name, why);
  if (note_ == nullptr) {
    note_ = new QLabel(&table_);
    note_->setObjectName(QStringLiteral("refusalNote"));
    note_->setAttribute(Qt::WA_TransparentForMouseEvents);
    note_->setTextFormat(Qt::PlainText);
    note_->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(0, 0, 0, 150); color: rgb(255, 214, 64); padding: 1px 4px; "
        "border-radius: 3px; }"));
  }
  note_->setText(QCoreApplication::translate("Table", "%1: asked again").arg(why));
  place();
  if (note_->isHidden()) return;  // no name to put it by
  note_->raise();
}

void RefusalNote::clear() {
  seat_ = 0;
  status_.clear();
  if (note_ != nullptr) note_->hide();
}

void RefusalNote::place() {
  if (note_ == nullptr || seat_ == 0) return;
  QRect name;
  for (const platform::TableItem& i : table_.items()) {
    if (i.kind == platform::TableItem::Text && i.seat == seat_)
      name = QRect(i.rect.x, i.rect.y, i.rect.width, i.rect.height);
  }
  if (name.isEmpty()) {
    note_->hide();
    return;
  }
  // The table's letters, a little smaller, at the table's scale.
  QFont f = table_.tableFont();
  const int px = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
  f.setPixelSize(std::max(7, static_cast<int>(std::lround(px * 0.85 * table_.scale()))));
  note_->setFont(f);
  note_->adjustSize();
  table_.placeChild(note_, QPoint(name.right() + 10, name.y()));
  note_->show();
}

}  // namespace zolba::ui
