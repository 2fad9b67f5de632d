// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QStringList>
#include <QUrl>
#include <algorithm>

#include "ui/translations.h"

namespace zolba::ui {

namespace {
//: The help window when its page is missing (HTML).
const char* const kBuiltInHelp = QT_TRANSLATE_NOOP(
    "Table",
    "<h1>Ostrel Zolba</h1><p>Six seats play for the pot: get your card points as close as "
    "possible to 7 or to 27. Deal with F2 or \"Deal a New Game\", then click the pile (or press "
    "the space bar) to run a betting cycle and a card cycle in turn.</p><p>The full help, "
    "help/zolba-help.html, was not found in the game's folder.</p>");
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
    // The page in the window's language ("help/zolba-help_de.html"), else the English one. Only
    // a plain file: a pipe or a device in its place would hold the window.
    QStringList pages;
    if (const QString language = shownLanguage(); !language.isEmpty())
      pages << QStringLiteral("help/zolba-help_%1.html").arg(language);
    pages << QStringLiteral("help/zolba-help.html");
    QString file;
    for (const QString& name : pages) {
      const QString path = QDir::current().absoluteFilePath(name);
      if (QFileInfo(path).isFile()) {
        file = path;
        break;
      }
    }
    if (!file.isEmpty()) {
      help_->setSource(QUrl::fromLocalFile(file));
    } else {
      help_->setHtml(QCoreApplication::translate("Table", kBuiltInHelp));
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
