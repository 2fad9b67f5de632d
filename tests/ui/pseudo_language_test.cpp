// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a language that marks every translatable text as ⟦text⟧: played through a
// hand with its dialogs and boxes opened, every text it shows is marked (the table log's lines
// and the Hint's too), but for the players' names and phrases, numbers and the game's own name.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "game/game.h"
#include "test_files.h"
#include "ui/desktop_sound.h"
#include "ui/game_window.h"
#include "ui/preferences.h"
#include "ui/table_view.h"
#include "ui/translations.h"
#include "ui/ui_clock.h"
#include "window_test_steps.h"

namespace p = zolba::platform;
namespace ui = zolba::ui;

class PseudoLanguageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ui::DesktopSound> sound_;
  std::unique_ptr<ui::GameWindow> window_;
  std::unique_ptr<zolba::test::ModalAnswerer> answer_;
  QStringList unmarked_;
  QStringList hintLines_;  // the Hint's lines that were not translated

  zolba::Game& game() { return window_->game(); }

  void settle() {
    QElapsedTimer waited;
    waited.start();
    while ((window_->inTurn() || QApplication::activeModalWidget() != nullptr) &&
           waited.elapsed() < 30000) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }

  // What is left of a text once its marked parts, the players' names, the game's name and its
  // numbers are taken out: letters there were never translated.
  bool isMarked(QString text) {
    // Innermost first: a translated text may hold others (the Hint's answers in its line).
    static const QRegularExpression marked(QStringLiteral("⟦[^⟦⟧]*⟧"));
    for (qsizetype was = -1; was != text.size();) {
      was = text.size();
      text.remove(marked);
    }
    for (zolba::SeatNo s = 1; s <= 6; ++s) text.remove(QString::fromStdString(game().seat(s).name));
    text.remove(QStringLiteral("Ostrel Zolba"));
    for (const QChar c : text)
      if (c.isLetter()) return false;
    return true;
  }
  void note(const QString& where, const QString& text) {
    if (!isMarked(text) &&
        !unmarked_.contains(where + QStringLiteral(": \"") + text + QLatin1Char('"')))
      unmarked_ << where + QStringLiteral(": \"") + text + QLatin1Char('"');
  }
  void readActions(const QString& where, const QList<QAction*>& actions) {
    for (QAction* a : actions) {
      if (a->isSeparator()) continue;
      note(where, a->text());
      if (a->menu() != nullptr)
        readActions(where + QStringLiteral(" / ") + a->text(), a->menu()->actions());
    }
  }
  // Every text a window shows: its title, its labels, buttons and lists.
  void readWindow(QWidget* w) {
    const QString where = w->objectName();
    note(where + QStringLiteral(" title"), w->windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(w)) note(where, box->text());
    for (QWidget* c : w->findChildren<QWidget*>()) {
      if (!c->isVisible()) continue;
      if (auto* l = qobject_cast<QLabel*>(c))
        note(where + QLatin1Char('/') + c->objectName(), l->text());
      if (auto* b = qobject_cast<QAbstractButton*>(c))
        note(where + QLatin1Char('/') + c->objectName(), b->text());
      if (auto* d = qobject_cast<QDockWidget*>(c))
        note(where + QLatin1Char('/') + c->objectName(), d->windowTitle());
      if (auto* combo = qobject_cast<QComboBox*>(c)) {
        // The deck list names the installed decks after our own: names, as they stand.
        const int ours = combo->objectName() == QStringLiteral("deck") ? 1 : combo->count();
        for (int i = 0; i < ours; ++i)
          note(where + QLatin1Char('/') + c->objectName(), combo->itemText(i));
      }
      if (auto* text = qobject_cast<QPlainTextEdit*>(c)) {
        // The table log: every line of it.
        for (const QString& line : text->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
          note(where + QLatin1Char('/') + c->objectName(), line);
      }
      if (auto* table = qobject_cast<QTableWidget*>(c)) {
        for (int i = 0; i < table->columnCount(); ++i)
          note(where + QStringLiteral("/column"), table->horizontalHeaderItem(i)->text());
      }
    }
  }

 private Q_SLOTS:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(zolba::test::playInOwnFolder(*dir_, QStringLiteral(ZOLBA_DATA_DIR), ZOLBA_TEST_DECKS));
    sound_ = std::make_unique<ui::DesktopSound>();
    window_ = std::make_unique<ui::GameWindow>(sound_.get());
    window_->clock().runOnVirtualTime(5000000);
    QVERIFY(window_->start());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    answer_ = std::make_unique<zolba::test::ModalAnswerer>();
    window_->action(p::Command::Fast)->trigger();
    game().setPauseMs(20);
    unmarked_.clear();
    hintLines_.clear();
  }

  void cleanup() {
    ui::Preferences().clear();
    answer_.reset();
    window_.reset();
    sound_.reset();
    QDir::setCurrent(QDir::tempPath());
    dir_.reset();
  }

  void everyTextShownIsTranslatable() {
    QStringList seen;
    answer_->policy = [&](QWidget* m) {
      seen << m->objectName() + QLatin1Char(':') + m->windowTitle();
      readWindow(m);
      if (auto* box = qobject_cast<QMessageBox*>(m)) {
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
      } else if (m->objectName() == QStringLiteral("betDialog")) {
        // The hint's line too, once it has come.
        zolba::test::click(m, "hint");
        QTRY_VERIFY_WITH_TIMEOUT(m->findChild<QLabel*>(QStringLiteral("hintLine")) != nullptr,
                                 20000);
        readWindow(m);
        auto* hint = m->findChild<QLabel*>(QStringLiteral("hintLine"));
        QTRY_VERIFY_WITH_TIMEOUT(!hint->text().contains(QStringLiteral("Thinking")), 20000);
        if (!isMarked(hint->text())) hintLines_ << hint->text();
        zolba::test::enterBet(m);
      } else if (m->objectName() == QStringLiteral("cardDialog")) {
        zolba::test::click(m, "no");
      } else if (auto* d = qobject_cast<QDialog*>(m)) {
        d->reject();
      }
    };
    readActions(QStringLiteral("menu"), window_->menuBar()->actions());
    QTest::keyClick(window_.get(), Qt::Key_F2);
    settle();
    for (int clicks = 0; clicks < 60 && game().table().gameOver == 0; ++clicks) {
      readWindow(window_.get());
      QTest::keyClick(window_->table(), Qt::Key_Space);
      settle();
    }
    QCOMPARE(game().table().gameOver, 1);
    readWindow(window_.get());
    // The menu's own windows and boxes.
    for (const p::Command c : {p::Command::Configure, p::Command::About, p::Command::ShowWinners}) {
      window_->action(c)->trigger();
      settle();
    }
    // About Ostrel Zolba: a box of its own, not a step's.
    auto* about = window_->findChild<QAction*>(QStringLiteral("aboutOstrel"));
    QVERIFY(about != nullptr);
    about->trigger();
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = window_->findChild<QMessageBox*>(QStringLiteral("aboutOstrelBox"))) !=
                nullptr);
    seen << box->objectName();
    readWindow(box);
    box->close();
    // The View menu's windows: the table log, the statistics and the last hand.
    for (QAction* a : window_->findChildren<QAction*>()) {
      const QString t = a->text();
      if (t.endsWith(QStringLiteral("Table Log⟧")) || t.endsWith(QStringLiteral("Statistics⟧")) ||
          t.endsWith(QStringLiteral("Last Hand⟧"))) {
        seen << t;
        a->trigger();
        settle();
      }
    }
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) readWindow(w);
    const QString all = seen.join(QLatin1Char(' '));
    for (const char* want : {"Table Log", "Statistics", "Last Hand", "betDialog", "cardDialog",
                             "namesDialog", "aboutDialog", "winnersDialog", "aboutOstrelBox"})
      QVERIFY2(all.contains(QString::fromLatin1(want)), qPrintable(all));
    QVERIFY2(unmarked_.isEmpty(), qPrintable(unmarked_.join(QLatin1Char('\n'))));
    QVERIFY2(hintLines_.isEmpty(), qPrintable(hintLines_.join(QLatin1Char('\n'))));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::MarkingTranslator marks;
  QCoreApplication::installTranslator(&marks);
  PseudoLanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "pseudo_language_test.moc"
