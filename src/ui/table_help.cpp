// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QUrl>
#include <algorithm>

namespace zolba::ui {

namespace {
const char* const kBuiltInHelp =
    "<h1>Ostrel Zolba</h1><p>Six seats play for the pot: get your card points as close as "
    "possible to 7 or to 27. Deal with F2 or \"Deal a New Game\", then click the pile (or press "
    "the space bar) to run a betting cycle and a card cycle in turn.</p><p>The full help, "
    "help/zolba-help.html, was not found in the game's folder.</p>";
}  // namespace

void TableHelp::show() {
  if (!help_) {
    help_ = new QTextBrowser();
    help_->setAttribute(Qt::WA_DeleteOnClose);
    help_->setObjectName(QStringLiteral("helpWindow"));
    help_->setWindowTitle(QCoreApplication::translate("Table", "Ostrel General Help"));
    help_->setOpenExternalLinks(false);
    // Wholly on the screen, over the table.
    const QWidget* owner = table_->window();
    const QScreen* shown = owner->screen();
    const QRect area = shown != nullptr ? shown->availableGeometry() : owner->frameGeometry();
    const QSize size = QSize(640, 560).boundedTo(area.size() - QSize(16, 48));
    help_->resize(size);
    const QRect table(table_->mapToGlobal(QPoint(0, 0)), table_->size());
    help_->move(std::clamp(table.center().x() - size.width() / 2, area.left(),
                           std::max(area.left(), area.right() - 8 - size.width())),
                std::clamp(table.center().y() - size.height() / 2, area.top() + 32,
                           std::max(area.top() + 32, area.bottom() - 40 - size.height())));
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("help/zolba-help.html"));
    // Only a plain file: a pipe or a device in its place would hold the window.
    if (QFileInfo(file).isFile()) {
      help_->setSource(QUrl::fromLocalFile(file));
    } else {
      help_->setHtml(QString::fromUtf8(kBuiltInHelp));
    }
  }
  // Opened at its contents: the top of the document.
  help_->scrollToAnchor(QStringLiteral("contents"));
  help_->moveCursor(QTextCursor::Start);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void TableHelp::close() {
  if (help_) help_->close();
}

}  // namespace zolba::ui
