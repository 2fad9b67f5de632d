// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/records.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>

#include "game/game.h"
#include "ui/log_view.h"
#include "ui/preferences.h"
#include "ui/shown_text.h"
#include "ui/startup_texts.h"
#include "ui/statistics_view.h"

namespace zolba::ui {

namespace {

constexpr int kDefaultLimitMB =
    static_cast<int>(kHandHistoryDefaultBytes / (std::size_t{1024} * 1024));

std::uintmax_t megabytes(int mb) { return static_cast<std::uintmax_t>(mb) * 1024 * 1024; }

}  // namespace

TableRecords::TableRecords(QMainWindow* window, Game& game)
    : window_(window),
      game_(game),
      log_(game),
      keeper_(game, stats_),
      history_(kHandHistoryFolder, kHandHistoryDefaultBytes),
      record_(game, history_),
      logView_(new LogView(window)) {
  fanOut_.add(&log_);
  fanOut_.add(&keeper_);
  fanOut_.add(&record_);
  game_.watch(&fanOut_);
  log_.onChange = [this](const platform::WordsLine* line) {
    if (line == nullptr) {
      logView_->clear();
    } else {
      logView_->addLine(shownLine(*line));
    }
  };
  record_.onFailed = [this](const std::string& dayFile) {
    game_.services().boxes->messageBox(
        platform::Text::asIs(
            //: A box: %1 the hand history's file of the day.
            QCoreApplication::translate("Table",
                                        "The hand history could not be written to %1; the hands "
                                        "that cannot be written are not kept.")
                .arg(QString::fromStdString(dayFile))
                .toStdString()),
        platform::Text(platform::TextId::FileError), platform::Icon::Stop);
  };
  keeper_.onCounted = [this] {
    saveStatistics();
    if (statisticsView_ && statisticsView_->isVisible()) statisticsView_->setFigures(stats_);
  };
  window_->addDockWidget(Qt::RightDockWidgetArea, logView_);
  logView_->hide();
  connect(logView_->historyLimit(), &QSpinBox::valueChanged, this, [this](int mb) {
    history_.setLimit(megabytes(mb));
    Preferences().setValue(QString::fromLatin1(kHistoryLimitKey), mb);
  });
}

TableRecords::~TableRecords() { game_.stopWatching(&fanOut_); }

void TableRecords::addMenuItems(QMenu* before) {
  QMenuBar* bar = window_->menuBar();
  // The View menu may hold other items already.
  QMenu* view = nullptr;
  for (QAction* a : bar->actions()) {
    if (a->menu() && a->menu()->objectName() == QStringLiteral("viewMenu")) view = a->menu();
  }
  if (view == nullptr) {
    view = new QMenu(QCoreApplication::translate("Menu", "&View"), bar);
    view->setObjectName(QStringLiteral("viewMenu"));
    bar->insertMenu(before ? before->menuAction() : nullptr, view);
  } else if (!view->actions().isEmpty()) {
    view->addSeparator();
  }
  logAction_ = logView_->toggleViewAction();
  logAction_->setText(QCoreApplication::translate("Menu", "&Table Log"));
  logAction_->setShortcut(QKeySequence(Qt::Key_L));
  logAction_->setShortcutContext(Qt::WindowShortcut);
  window_->addAction(logAction_);
  view->addAction(logAction_);
  statisticsAction_ = view->addAction(QCoreApplication::translate("Menu", "&Statistics"));
  connect(statisticsAction_, &QAction::triggered, this, [this] { showStatistics(); });
}

void TableRecords::start() {
  const QDir folder = QDir::current();
  statisticsPath_ = folder.absoluteFilePath(QString::fromLatin1(kStatisticsFile)).toStdString();
  history_ = HandHistoryFolder(
      folder.absoluteFilePath(QString::fromLatin1(kHandHistoryFolder)).toStdString(),
      history_.limit());
  logView_->historyLimit()->setValue(historyLimitInRange(
      Preferences().value(QString::fromLatin1(kHistoryLimitKey), kDefaultLimitMB),
      kDefaultLimitMB));
  history_.setLimit(megabytes(logView_->historyLimit()->value()));
  record_.start();
  LoadedStatistics loaded = loadStatistics(statisticsPath_);
  stats_ = std::move(loaded.stats);
  statisticsLeftAsItIs_ = loaded.leftAsItIs;
  if (!loaded.problem.empty()) {
    game_.services().boxes->messageBox(
        platform::Text::asIs(statisticsProblem(loaded, statisticsPath_).toStdString()),
        platform::Text::asIs(QCoreApplication::translate("Table", "Statistics").toStdString()),
        platform::Icon::Information);
  }
  // The preferences were read as the window was made: what stood in their place is said here.
  if (const QString problem = preferencesProblem(); !problem.isEmpty())
    game_.services().boxes->messageBox(
        platform::Text::asIs(problem.toStdString()),
        platform::Text::asIs(QCoreApplication::translate("Table", "Preferences").toStdString()),
        platform::Icon::Information);
}

void TableRecords::saveStatistics() {
  // Told once, at start: the damaged file stays as it is and the figures live in memory.
  if (statisticsLeftAsItIs_) return;
  // Said once a run: the next hands try again without another box.
  if (!zolba::saveStatistics(stats_, statisticsPath_) && !statisticsFailureTold_) {
    statisticsFailureTold_ = true;
    game_.services().boxes->messageBox(
        platform::Text::asIs(
            //: A box: %1 the statistics file.
            QCoreApplication::translate("Table", "The statistics could not be written to %1.")
                .arg(QString::fromStdString(statisticsPath_))
                .toStdString()),
        platform::Text(platform::TextId::FileError), platform::Icon::Stop);
  }
}

void TableRecords::showStatistics() {
  if (!statisticsView_) {
    statisticsView_ = new StatisticsView(window_, [this] { resetStatistics(); });
  }
  statisticsView_->setFigures(stats_);
  statisticsView_->show();
  statisticsView_->raise();
  statisticsView_->activateWindow();
}

void TableRecords::resetStatistics() {
  stats_ = {};
  saveStatistics();
  if (statisticsView_) statisticsView_->setFigures(stats_);
}

}  // namespace zolba::ui
