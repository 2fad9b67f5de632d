#include "ui/game_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include "ui/balloon.h"
#include "ui/card_art.h"
#include "ui/dialogs.h"
#include "ui/panels.h"
#include "ui/records.h"
#include "ui/table_view.h"
#include "ui/ui_clock.h"

namespace zolba::ui {

namespace {
// Menu texts are shown as they stand: an ampersand is a letter, not a mnemonic.
QString menuText(const char* text) {
  return QString::fromUtf8(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

const char* const kBuiltInHelp =
    "<h1>Ostrel Zolba</h1><p>Six seats play for the pot: get your card points as close as "
    "possible to 7 or to 27. Deal with F2 or \"Deal a New Game\", then click the pile (or press "
    "the space bar) to run a betting cycle and a card cycle in turn.</p><p>The full help, "
    "help/zolba-help.html, was not found in the game's folder.</p>";
}  // namespace

GameWindow::GameWindow(platform::Sound* sound)
    : table_(new TableView(this)),
      panels_(std::make_unique<PanelsView>(table_)),
      balloon_(new BalloonView(table_)),
      clock_(std::make_unique<UiClock>()),
      sound_(sound) {
  setWindowTitle(QString::fromUtf8(kWindowTitle));
  setCentralWidget(table_);
  buildMenu();
  records_ = std::make_unique<TableRecords>(this, game_);
  records_->addMenuItems(helpMenu_);
  table_->onLeftPress = [this](int x, int y) { game_.onLeftButtonDown(x, y); };
  // The space bar is a click on the pile.
  table_->onSpace = [this] { game_.onLeftButtonDown(game_.layout.pileX, game_.layout.pileY); };
}

GameWindow::~GameWindow() { closeHelp(); }

QAction* GameWindow::addCommand(QWidget* menu, int command, const char* text, bool checkable) {
  auto* a = new QAction(menuText(text), this);
  a->setCheckable(checkable);
  menu->addAction(a);
  actions_[command] = a;
  connect(a, &QAction::triggered, this, [this, a, command, checkable](bool checked) {
    // The game sets the check marks itself; the click must not move one first.
    if (checkable) a->setChecked(!checked);
    game_.onMenuCommand(command);
  });
  return a;
}

void GameWindow::buildMenu() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(QStringLiteral("File"));
  addCommand(file, platform::kCmdExit, "Exit to Windows");
  QMenu* deal = bar->addMenu(QStringLiteral("Deal"));
  addCommand(deal, platform::kCmdDeal, "Deal a New Game")->setShortcut(QKeySequence(Qt::Key_F2));
  addCommand(deal, platform::kCmdDealFaceUp, "Deal Humans Face Up");
  addCommand(deal, platform::kCmdClearTable, "Clear Table");
  QMenu* utilities = bar->addMenu(QStringLiteral("Utilities"));
  QMenu* speed = utilities->addMenu(QStringLiteral("Program Speed"));
  for (auto [command, text] :
       {std::pair{platform::kCmdFast, "Fast"}, std::pair{platform::kCmdMedium, "Medium"},
        std::pair{platform::kCmdSlow, "Slow "}}) {
    addCommand(speed, command, text, true);
  }
  addCommand(utilities, platform::kCmdSounds, "Disable Sounds");
  addCommand(utilities, platform::kCmdConfigure, "Configure");
  addCommand(bar, platform::kCmdShowWinners, "Show Winners");
  QMenu* help = bar->addMenu(QStringLiteral("Help"));
  helpMenu_ = help;
  addCommand(help, platform::kCmdHelp, "Ostrel General Help");
  help->addSeparator();
  addCommand(help, platform::kCmdAbout, "About Tressik");
}

QAction* GameWindow::action(int command) const {
  auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

bool GameWindow::start() {
  // Without a window manager nothing maximises the window, so it is given the whole available
  // screen first; with one, the maximised state does the same.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(screen->availableGeometry());
    // The table as it will most likely be, so that the window's first paint already shows it.
    table_->setTableSize(
        QSize(screen->availableGeometry().width(),
              screen->availableGeometry().height() - menuBar()->sizeHint().height()));
  }
  showMaximized();
  QElapsedTimer waited;
  waited.start();
  while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  QCoreApplication::processEvents();
  if (table_->size() != table_->tableSize()) table_->setTableSize(table_->size());

  platform::Services s;
  s.cards = table_;
  s.clock = clock_.get();
  s.sound = sound_;
  s.boxes = this;
  s.panels = panels_.get();
  s.balloon = balloon_;
  s.drawing = table_;
  s.menu = this;
  s.humans = this;
  s.window = this;
  game_.os = s;

  activateWindow();
  table_->setFocus();
  const bool ok = game_.startUp();
  if (ok) records_->start();
  table_->QWidget::repaint();
  // The icon, a card back, is drawn once the table is up.
  QTimer::singleShot(0, this,
                     [this] { setWindowIcon(QIcon(QPixmap::fromImage(backImage(9, 1.0)))); });
  return ok;
}

// --- Menu ---

void GameWindow::enableMenuItem(int command, bool enabled) {
  if (QAction* a = action(command)) a->setEnabled(enabled);
}

void GameWindow::checkMenuItem(int command, bool checked) {
  if (QAction* a = action(command)) a->setChecked(checked);
}

void GameWindow::setMenuItemText(int command, const std::string& text) {
  if (QAction* a = action(command)) a->setText(menuText(text.c_str()));
}

void GameWindow::drawMenuBar() { menuBar()->update(); }

// --- MessageBoxes ---

void GameWindow::messageBox(const std::string& text, const std::string& caption,
                            platform::Icon icon) {
  QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
  if (icon == platform::Icon::Information) qtIcon = QMessageBox::Information;
  if (icon == platform::Icon::Stop) qtIcon = QMessageBox::Critical;
  QMessageBox box(qtIcon, QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok, isVisible() ? this : nullptr);
  box.setTextFormat(Qt::PlainText);
  box.exec();
  // The table is the active window again, not only the focus, so keys like F2 reach it.
  focusMainWindow();
}

// --- HumanDialogs ---

platform::BetReply GameWindow::runBetDialog(const platform::BetRequest& request) {
  return ui::runBetDialog(this, request);
}

bool GameWindow::runCardDialog(const std::string& seatName) {
  return ui::runCardDialog(this, QString::fromStdString(seatName));
}

// --- WindowControl ---

void GameWindow::postClose() {
  QTimer::singleShot(0, this, [this] { close(); });
}

void GameWindow::postCommand(int command) {
  QTimer::singleShot(0, this, [this, command] { game_.onMenuCommand(command); });
}

void GameWindow::focusMainWindow() {
  activateWindow();
  table_->setFocus();
}

void GameWindow::showHelp() {
  if (!help_) {
    help_ = new QTextBrowser();
    help_->setAttribute(Qt::WA_DeleteOnClose);
    help_->setObjectName(QStringLiteral("helpWindow"));
    help_->setWindowTitle(QStringLiteral("Ostrel General Help"));
    help_->setOpenExternalLinks(false);
    help_->resize(640, 560);
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("help/zolba-help.html"));
    if (QFile::exists(file)) {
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

void GameWindow::closeHelp() {
  if (help_) help_->close();
}

void GameWindow::runAboutDialog() { ui::runAboutDialog(this, table_); }

platform::NamesReply GameWindow::runNamesDialog(const platform::NamesRequest& request) {
  return ui::runNamesDialog(this, table_, request);
}

void GameWindow::runWinnersDialog(const std::string& text) {
  ui::runWinnersDialog(this, table_, QString::fromStdString(text));
}

void GameWindow::closeEvent(QCloseEvent* event) {
  records_->flush();
  closeHelp();
  balloon_->hide();
  event->accept();
}

}  // namespace zolba::ui
