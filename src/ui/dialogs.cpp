// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QFrame>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "ui/background_jobs.h"
#include "ui/card_images.h"
#include "ui/dialog_place.h"
#include "ui/dialog_units.h"
#include "ui/shown_text.h"

namespace zolba::ui {

namespace {

// A dialog laid out in dialog units. A turn dialog cannot be cancelled: Esc and the window's
// close do nothing, only its own buttons end it.
class UnitDialog : public QDialog {
 public:
  UnitDialog(QWidget* owner, bool cancellable, Qt::WindowFlags extra = {})
      : QDialog(owner, Qt::Dialog | extra), cancellable_(cancellable) {
    QFont f = dialogFont();
    const qreal scale = owner ? owner->property(kDialogScaleProperty).toReal() : 0.0;
    if (scale > 1.0) f.setPointSizeF(f.pointSizeF() * scale);
    setFont(f);
    units = DialogUnits::of(font());
    setModal(true);
  }
  // Never narrower than its caption needs.
  void sizeDu(int w, int h) {
    setFixedSize(std::max(units.x(w), captionRoom(windowTitle())), units.y(h));
  }
  QRect du(int x, int y, int w, int h) const { return units.rect(x, y, w, h); }
  QPushButton* button(const char* name, const char* text, QRect at, bool isDefault) {
    auto* b = new QPushButton(QCoreApplication::translate("Dialogs", text), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(at);
    b->setAutoDefault(isDefault);
    b->setDefault(isDefault);
    return b;
  }
  QLabel* label(const char* name, const QString& text, QRect at, Qt::Alignment align) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(at);
    l->setAlignment(align);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
  }
  void reject() override {
    if (cancellable_) QDialog::reject();
  }
  DialogUnits units;
  void makeRoom();

 protected:
  void showEvent(QShowEvent* e) override {
    makeRoom();
    QDialog::showEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    if (cancellable_) {
      QDialog::closeEvent(e);
    } else {
      e->ignore();
    }
  }

 private:
  bool cancellable_;
};

// Every label, list and button of a dialog laid out in dialog units gets the room its text needs
// at the font it is shown in (a larger zoom, another desktop font): a wrapped text grows down,
// any other grows to the right; the controls after it on its row, or below it, move on, and the
// dialog grows to hold them all.
void UnitDialog::makeRoom() {
  std::vector<QWidget*> ws;
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w->objectName() != QStringLiteral("caption") && w->objectName() != QStringLiteral("frame"))
      ws.push_back(w);
  }
  std::sort(ws.begin(), ws.end(), [](QWidget* a, QWidget* b) {
    return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
  });
  const auto rowsMeet = [](QRect a, QRect b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
  };
  const auto columnsMeet = [](QRect a, QRect b) {
    return a.left() <= b.right() && b.left() <= a.right();
  };
  for (QWidget* w : ws) {
    const QRect was = w->geometry();
    QSize need = was.size();
    auto* label = qobject_cast<QLabel*>(w);
    if (label != nullptr && label->wordWrap()) {
      need.setHeight(std::max(need.height(), label->heightForWidth(was.width())));
    } else if (label != nullptr || qobject_cast<QComboBox*>(w) != nullptr ||
               qobject_cast<QPushButton*>(w) != nullptr) {
      need = need.expandedTo(w->sizeHint());
    }
    const int dx = need.width() - was.width();
    const int dy = need.height() - was.height();
    if (dx <= 0 && dy <= 0) continue;
    w->resize(need);
    for (QWidget* o : ws) {
      const QRect g = o->geometry();
      if (o == w) continue;
      if (dx > 0 && g.left() > was.right() && rowsMeet(g, was)) o->move(g.x() + dx, g.y());
      if (dy > 0 && g.top() > was.bottom() && columnsMeet(g, was)) o->move(o->x(), o->y() + dy);
    }
  }
  QRect all;
  for (QWidget* w : ws) all |= w->geometry();
  const int margin = units.x(3);
  QSize size = this->size();
  if (all.right() >= size.width()) size.setWidth(all.right() + 1 + margin);
  if (all.bottom() >= size.height()) size.setHeight(all.bottom() + 1 + margin);
  if (size == this->size()) return;
  setFixedSize(size);
  if (auto* bar = findChild<QWidget*>(QStringLiteral("caption"), Qt::FindDirectChildrenOnly))
    bar->resize(size.width(), bar->height());
  if (auto* frame = findChild<QWidget*>(QStringLiteral("frame"), Qt::FindDirectChildrenOnly))
    frame->resize(size);
}

// A turn dialog draws its own title bar, which holds its caption and nothing else: no button of
// the window manager's can close it, or minimise it and hide the table behind it.
constexpr Qt::WindowFlags kTurnDialogFlags = Qt::FramelessWindowHint;

// The caption of a turn dialog, in the desktop's highlight colours; it moves the dialog when
// dragged.
class CaptionBar final : public QWidget {
 public:
  explicit CaptionBar(QDialog* dialog) : QWidget(dialog), dialog_(dialog) {
    setObjectName(QStringLiteral("caption"));
    QFont f = dialog->font();
    f.setBold(true);
    setFont(f);
  }
  QString text() const { return dialog_->windowTitle(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Highlight));
    p.setPen(palette().color(QPalette::HighlightedText));
    p.drawText(rect().adjusted(6, 0, -6, 0), Qt::AlignCenter,
               fontMetrics().elidedText(text(), Qt::ElideRight, width() - 12));
  }
  void mousePressEvent(QMouseEvent* e) override {
    grab_ = e->globalPosition().toPoint() - dialog_->pos();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (e->buttons() & Qt::LeftButton) dialog_->move(e->globalPosition().toPoint() - grab_);
  }

 private:
  QDialog* dialog_;
  QPoint grab_;
};

// Puts the caption bar on top of a finished turn dialog and a thin frame around it.
void addCaptionBar(QDialog& d) {
  auto* bar = new CaptionBar(&d);
  const int h = bar->fontMetrics().height() + 8;
  for (QWidget* w : d.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w != bar) w->move(w->pos() + QPoint(0, h));
  }
  const QSize size(d.width(), d.height() + h);
  d.setFixedSize(size);
  bar->setGeometry(0, 0, size.width(), h);
  auto* frame = new QFrame(&d);
  frame->setObjectName(QStringLiteral("frame"));
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  frame->setGeometry(QRect(QPoint(0, 0), size));
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  frame->raise();
}

// Keeps a box's caption bar as wide as the box, and its frame around it.
class CaptionFollower final : public QObject {
 public:
  CaptionFollower(QWidget* box, QWidget* bar, QWidget* frame)
      : QObject(box), bar_(bar), frame_(frame) {
    box->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
      const QSize size = static_cast<QWidget*>(o)->size();
      bar_->setGeometry(0, 0, size.width(), bar_->height());
      frame_->setGeometry(QRect(QPoint(0, 0), size));
      frame_->raise();
    }
    return false;
  }

 private:
  QWidget* bar_;
  QWidget* frame_;
};

// Centred on the screen and 20 pixels below the centre.
void centreLow(QDialog* d, QWidget* owner) {
  QScreen* screen = owner && owner->screen() ? owner->screen() : d->screen();
  const QRect s = screen->geometry();
  d->move(s.x() + s.width() / 2 - d->width() / 2, s.y() + s.height() / 2 - d->height() / 2 + 20);
}

// Where the owner wants it (beside the asking seat), else centred low on the screen.
void placeTurnDialog(QDialog* d, QWidget* owner, const std::function<QPoint(QSize)>& where) {
  if (where) {
    keepPlaced(d, where);
  } else {
    centreLow(d, owner);
  }
}

// At a place in dialog units from the table's top left corner.
// Wholly on the screen (and inside the table when it fits there).
void placeOnTable(UnitDialog* d, QWidget* table, int x, int y) {
  const QPoint origin = table->mapToGlobal(QPoint(0, 0));
  const QPoint at = origin + QPoint(d->units.x(x), d->units.y(y));
  const QRect window(origin, table->size());
  QScreen* screen = table->screen() != nullptr ? table->screen() : d->screen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : window;
  keepPlaced(d, [at, window, available](QSize size) {
    QRect bounds = window.intersected(available);
    if (bounds.width() < size.width() || bounds.height() < size.height()) bounds = available;
    return QPoint(std::clamp(at.x(), bounds.left(),
                             std::max(bounds.left(), bounds.right() + 1 - size.width())),
                  std::clamp(at.y(), bounds.top(),
                             std::max(bounds.top(), bounds.bottom() + 1 - size.height())));
  });
}

// A dialog shown window-modal over the table: the table repaints behind it and the game waits
// for its answer without an event loop of its own.
void showOpen(QDialog* d) {
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->open();
}

// A turn dialog stays above the table but blocks none of its window: the menus, the zoom, the
// full screen and the window's close answer while the person decides (the table itself takes no
// game input until the turn is answered).
void showTurnDialog(QDialog* d) {
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->setModal(false);
  d->setWindowModality(Qt::NonModal);
  d->show();
  d->raise();
  d->activateWindow();
  // A window manager may give the focus back to the table, whose own request came just before
  // (the answer to the turn before): the dialog asks once more when it has settled.
  QTimer::singleShot(150, d, [d] {
    if (d->isVisible() && !d->isActiveWindow()) {
      d->raise();
      d->activateWindow();
    }
  });
}

// The dialog closes, and then its answer is given: the game may open the next one at once.
void closeWith(QDialog* d, const std::function<void()>& answer) {
  // Answered once: a second click in the same moment does nothing.
  if (d->property("zolbaAnswered").toBool()) return;
  d->setProperty("zolbaAnswered", true);
  QObject::disconnect(d, &QDialog::rejected, nullptr, nullptr);
  if (d->isVisible()) d->done(QDialog::Accepted);
  answer();
}

// A dialog that OK, Esc or the window's close end, each with the same answer.
void closedBy(QDialog* d, QPushButton* ok, std::function<void()> closed) {
  QObject::connect(ok, &QPushButton::clicked, d, [d, closed] { closeWith(d, closed); });
  QObject::connect(d, &QDialog::rejected, d,
                   [d, closed = std::move(closed)] { closeWith(d, closed); });
}

}  // namespace

namespace {

// The head of a turn dialog: whose turn it is, in bold, and a line or two more. The controls of
// the classic dialog follow below it, shifted down by the head's height and centred in the
// width, which grows to hold the head and the caption.
struct TurnHead {
  int height = 0;
  int width = 0;
};

TurnHead addTurnHead(UnitDialog& d, const QString& name, QStringList lines,
                     const QString& warning) {
  // The owner's note for the seat (its own total, when only one person plays) comes last.
  if (QWidget* owner = d.parentWidget()) {
    const QString note = owner->property(kTurnNoteProperty).toString();
    if (!note.isEmpty()) lines << note;
  }
  const int margin = d.units.x(4);
  QFont bold = d.font();
  bold.setBold(true);
  const QFontMetrics fm(d.font());
  const QFontMetrics fb(bold);
  int width = fb.horizontalAdvance(name);
  for (const QString& l : lines) width = std::max(width, fm.horizontalAdvance(l));
  if (!warning.isEmpty()) width = std::max(width, fm.horizontalAdvance(warning));
  // The caption, in the bold letters of the dialog's own title bar, whole between its margins
  // (the bar holds nothing else): a dialog no wider than it must be has room on a small screen.
  width = std::max(width + 2 * margin, fb.horizontalAdvance(d.windowTitle()) + 16);
  int y = margin;
  QLabel* who = d.label("seatName", name, QRect(margin, y, width - 2 * margin, fb.height()),
                        Qt::AlignHCenter | Qt::AlignTop);
  who->setFont(bold);
  who->setWordWrap(false);
  y += fb.height() + 2;
  for (const QString& l : lines) {
    QLabel* line = d.label("turnLine", l, QRect(margin, y, width - 2 * margin, fm.height()),
                           Qt::AlignHCenter | Qt::AlignTop);
    line->setWordWrap(false);
    y += fm.height() + 2;
  }
  if (!warning.isEmpty()) {
    QLabel* why = d.label("refusal", warning, QRect(margin, y, width - 2 * margin, fm.height()),
                          Qt::AlignHCenter | Qt::AlignTop);
    why->setWordWrap(false);
    QPalette pal = why->palette();
    pal.setColor(QPalette::WindowText, QColor(170, 20, 20));
    why->setPalette(pal);
    y += fm.height() + 2;
  }
  return TurnHead{y + margin / 2, width};
}

// The classic controls, sized in dialog units, placed under the head and centred.
void fitUnderHead(UnitDialog& d, const TurnHead& head, int wDu, int hDu) {
  const int classicW = d.units.x(wDu);
  const int width = std::max(classicW, head.width);
  const int dx = (width - classicW) / 2;
  for (QWidget* w : d.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w->objectName() == QStringLiteral("seatName") ||
        w->objectName() == QStringLiteral("caption") ||
        w->objectName() == QStringLiteral("turnLine") ||
        w->objectName() == QStringLiteral("refusal"))
      continue;
    w->move(w->pos() + QPoint(dx, head.height));
  }
  d.setFixedSize(width, d.units.y(hDu) + head.height);
}

// A label that wraps at spaces in a box made for the English words: a word of another language
// that is wider than the box is drawn in a font small enough to fit (down to 70 %), not cut.
void fitWidestWord(QLabel& label) {
  QString text = label.text();
  text.remove(QLatin1Char('&'));
  const QFontMetricsF metrics(label.font());
  qreal widest = 0;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    widest = std::max(widest, metrics.horizontalAdvance(word));
  const qreal room = label.contentsRect().width();
  if (widest <= room || widest <= 0) return;
  QFont smaller = label.font();
  smaller.setPointSizeF(smaller.pointSizeF() * std::max(0.7, room / widest));
  label.setFont(smaller);
}

// The frame and the caption bar follow a dialog that grows.
void growTo(QDialog& d, QSize size) {
  d.setFixedSize(size);
  for (QWidget* w : d.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w->objectName() == QStringLiteral("frame")) w->setGeometry(QRect(QPoint(0, 0), size));
    if (w->objectName() == QStringLiteral("caption")) w->resize(size.width(), w->height());
  }
}

// A hint's work on a worker thread, for as long as its dialog: a dialog answered or closed first
// stops the work and waits the moment it takes to end (a batch of deals), so that no work
// outlives its window and the program.
class HintJob final : public QObject {
 public:
  HintJob(QObject* dialog, platform::HintWork work, const std::function<void(const QString&)>& done)
      : QObject(dialog), stop_(std::make_shared<std::atomic<bool>>(false)) {
    setObjectName(QStringLiteral("hintJob"));
    QObject::connect(&watcher_, &QFutureWatcherBase::finished, this, [this, done] {
      const QString text = shownHint(watcher_.result());
      deleteLater();
      done(text);
    });
    watcher_.setFuture(QtConcurrent::run(
        backgroundJobs(), [work = std::move(work), stop = stop_] { return work(*stop); }));
  }
  ~HintJob() override {
    stop_->store(true);
    watcher_.disconnect();
    watcher_.waitForFinished();
  }
  HintJob(const HintJob&) = delete;
  HintJob& operator=(const HintJob&) = delete;

 private:
  std::shared_ptr<std::atomic<bool>> stop_;
  QFutureWatcher<platform::HintSaid> watcher_;
};

// "Hint" under the dialog's own controls, which keep their places. Pressed, it shows a short
// "Thinking..." under it while the hint's work runs on a worker thread (the window painting and
// answering meanwhile), then the line the work gave, wrapped in the dialog's width with the
// dialog growing downward to hold it. Where the screen has no room for the dialog grown so (`room`
// says no: a small screen, the panels and the pile in the way), the line stands beside the
// controls instead, as wide as it must be to leave room, and the dialog grows to the right and,
// for a long line, downward. A dialog answered or closed first throws the work's line away with
// its watcher.
void addHint(UnitDialog& d, const std::function<platform::HintWork()>& hint,
             const std::function<bool(QSize)>& room) {
  if (!hint) return;
  const int margin = d.units.x(4);
  const QRect size = d.du(0, 0, 40, 14);
  const int top = d.height();
  QPushButton* button =
      d.button("hint", QT_TRANSLATE_NOOP("Dialogs", "&Hint"),
               QRect((d.width() - size.width()) / 2, top, size.width(), size.height()), false);
  d.setFixedSize(d.width(), top + size.height() + margin);
  // The dialog's size without the line, taken when the line first shows.
  auto bare = std::make_shared<QSize>();
  const auto show = [dialog = &d, button, margin, room, bare](const QString& text) {
    auto* line = dialog->findChild<QLabel*>(QStringLiteral("hintLine"));
    if (line == nullptr) {
      *bare = dialog->size();
      line = dialog->label("hintLine", QString(), QRect(), Qt::AlignLeft | Qt::AlignTop);
      line->setWordWrap(true);
    }
    line->setText(text);
    // The line wraps in the dialog's width: the dialog grows downward.
    int width = bare->width() - 2 * margin;
    QRect at(margin, button->geometry().bottom() + 1 + margin / 2, width,
             line->heightForWidth(width));
    QSize grownTo(bare->width(), std::max(bare->height(), at.bottom() + 1 + margin));
    if (room && !room(grownTo)) {
      // Beside the controls, from under the caption: the narrowest column, from half their
      // width to three times it, that leaves room.
      const auto* bar = dialog->findChild<QWidget*>(QStringLiteral("caption"));
      const int under = (bar != nullptr ? bar->height() : 0) + margin;
      for (int quarters = 2; quarters <= 12; ++quarters) {
        width = bare->width() * quarters / 4 - margin;
        const QRect beside(bare->width(), under, width, line->heightForWidth(width));
        const QSize grown(beside.right() + 1 + margin,
                          std::max(bare->height(), beside.bottom() + 1 + margin));
        if (room(grown)) {
          at = beside;
          grownTo = grown;
          break;
        }
      }
    }
    line->setGeometry(at);
    line->show();
    growTo(*dialog, grownTo);
  };
  QObject::connect(button, &QPushButton::clicked, &d, [dialog = &d, hint, show] {
    // One search at a time; a press while one runs waits for its line.
    if (dialog->findChild<HintJob*>(QStringLiteral("hintJob")) != nullptr) return;
    platform::HintWork work = hint();
    if (!work) return;
    show(QCoreApplication::translate("Dialogs", "Thinking…"));
    new HintJob(dialog, std::move(work), show);
  });
}

}  // namespace

void giveTurnCaption(QDialog& box) {
  box.setWindowFlags(Qt::Dialog | kTurnDialogFlags);
  auto* bar = new CaptionBar(&box);
  const int h = bar->fontMetrics().height() + 8;
  bar->resize(box.width(), h);
  const QMargins m = box.contentsMargins();
  box.setContentsMargins(m.left(), m.top() + h, m.right(), m.bottom());
  auto* frame = new QFrame(&box);
  frame->setObjectName(QStringLiteral("frame"));
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  new CaptionFollower(&box, bar, frame);
}

void widenForCaption(QMessageBox& box) {
  // No buttons of the window manager's on a box, as on the turn dialogs.
  giveTurnCaption(box);
  const int wanted = captionRoom(box.windowTitle());
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
}

QDialog* openBetDialog(QWidget* owner, const platform::BetRequest& request,
                       const std::function<void(platform::BetReply)>& answered,
                       const std::function<QPoint(QSize)>& where,
                       const std::function<bool(QSize)>& room) {
  const QString caption = QString::fromStdString(request.seatName);
  const QString initial = QString::fromStdString(request.preset);
  auto* dialog = new UnitDialog(owner, false, kTurnDialogFlags);
  UnitDialog& d = *dialog;
  d.setObjectName(QStringLiteral("betDialog"));
  d.setWindowTitle(caption);
  QLabel* enterBet = d.label("enterBet", QCoreApplication::translate("Dialogs", "&Enter Bet:"),
                             d.du(3, 5, 19, 15), Qt::AlignHCenter | Qt::AlignTop);
  enterBet->setTextFormat(Qt::AutoText);
  fitWidestWord(*enterBet);
  auto* edit = new QLineEdit(initial, &d);
  // The field is named by its label, for the keys (Alt+E) and for a screen reader.
  enterBet->setBuddy(edit);
  edit->setObjectName(QStringLiteral("betEdit"));
  edit->setGeometry(d.du(25, 9, 16, 12).adjusted(0, -2, 4, 2));
  edit->selectAll();
  QPushButton* make =
      d.button("makeBet", QT_TRANSLATE_NOOP("Dialogs", "&Make Bet"), d.du(6, 25, 37, 14), true);
  QPushButton* fold =
      d.button("foldQuit", QT_TRANSLATE_NOOP("Dialogs", "&Fold/Quit"), d.du(5, 42, 38, 14), false);
  const QString toStay =
      QCoreApplication::translate("Dialogs", "To stay in: %1").arg(request.toStay);
  const TurnHead head = addTurnHead(d, caption, {toStay}, shownText(request.refusal));
  // A screen reader announces the dialog by the seat's name and what it asks.
  d.setAccessibleDescription(enterBet->text().remove(QLatin1Char('&')) + QLatin1Char(' ') + toStay);
  fitUnderHead(d, head, 46, 60);
  addHint(d, request.hint, room);
  addCaptionBar(d);
  // Either button closes the dialog with its answer and what the field holds.
  const auto answerWith = [dialog, edit, answered](bool folds) {
    return [dialog, edit, answered, folds] {
      platform::BetReply answer;
      answer.fold = folds;
      answer.text = edit->text().toStdString();
      closeWith(dialog, [answered, answer] { answered(answer); });
    };
  };
  QObject::connect(make, &QPushButton::clicked, &d, answerWith(false));
  QObject::connect(fold, &QPushButton::clicked, &d, answerWith(true));
  placeTurnDialog(&d, owner, where);
  showTurnDialog(&d);
  edit->setFocus();
  return dialog;
}

QDialog* openCardDialog(QWidget* owner, const platform::CardRequest& request,
                        const std::function<void(bool)>& answered,
                        const std::function<QPoint(QSize)>& where,
                        const std::function<bool(QSize)>& room) {
  const QString caption = QString::fromStdString(request.seatName);
  auto* dialog = new UnitDialog(owner, false, kTurnDialogFlags);
  UnitDialog& d = *dialog;
  d.setObjectName(QStringLiteral("cardDialog"));
  d.setWindowTitle(caption);
  d.setAccessibleDescription(QCoreApplication::translate("Dialogs", "Do You Want another Card?"));
  d.label("question", QCoreApplication::translate("Dialogs", "Do You Want another Card?"),
          d.du(0, 0, 47, 20), Qt::AlignLeft | Qt::AlignTop);
  QPushButton* yes =
      d.button("yes", QT_TRANSLATE_NOOP("Dialogs", "&Yes"), d.du(3, 25, 40, 14), false);
  QPushButton* no = d.button("no", QT_TRANSLATE_NOOP("Dialogs", "&No"), d.du(4, 42, 40, 14), false);
  const TurnHead head = addTurnHead(d, caption, {}, QString());
  fitUnderHead(d, head, 49, 60);
  addHint(d, request.hint, room);
  addCaptionBar(d);
  // A focused button answers Enter, as the first one has the focus when the dialog opens.
  yes->setAutoDefault(true);
  no->setAutoDefault(true);
  for (auto [button, take] : {std::pair{yes, true}, std::pair{no, false}}) {
    QObject::connect(button, &QPushButton::clicked, &d, [dialog, answered, take = take] {
      closeWith(dialog, [answered, take] { answered(take); });
    });
  }
  placeTurnDialog(&d, owner, where);
  showTurnDialog(&d);
  yes->setFocus();
  return dialog;
}

QDialog* openNamesDialog(QWidget* owner, QWidget* table, CardImages& pictures,
                         const platform::NamesRequest& request,
                         const std::function<void(platform::NamesReply)>& answered) {
  auto* dialog = new UnitDialog(owner, true);
  UnitDialog& d = *dialog;
  d.setObjectName(QStringLiteral("namesDialog"));
  d.setWindowTitle(QCoreApplication::translate("Dialogs", "Change Player's Names"));
  d.sizeDu(180, 144);
  // What the dialog's buttons change while it is open lives as long as the dialog.
  struct Choices {
    platform::NamesRequest request;
    int designOnShow = 0;
    bool deckBackOnShow = false;
    QString deckBefore;
    bool deckBackBefore = false;
    std::array<QLineEdit*, 6> edits{};
    std::array<QComboBox*, 7> players{};
  };
  auto state = std::make_shared<Choices>();
  state->request = request;
  state->designOnShow = request.design;
  for (int i = 0; i < 6; ++i) {
    const int y = i * 15;
    d.label("playerLabel", QCoreApplication::translate("Dialogs", "Player %1").arg(i + 1),
            d.du(0, y, 30, i == 0 ? 10 : 11), Qt::AlignLeft | Qt::AlignVCenter);
    auto* e = new QLineEdit(QString::fromStdString(request.names[static_cast<std::size_t>(i)]), &d);
    e->setObjectName(QStringLiteral("name%1").arg(i + 1));
    e->setGeometry(d.du(35, y, 59, 12));
    state->edits[static_cast<std::size_t>(i)] = e;
    // The bottom and top seats may be given to the computer.
    if (i == 0 || i == 3) {
      auto* c = new QComboBox(&d);
      c->setObjectName(QStringLiteral("playedBy%1").arg(i + 1));
      c->addItems({QCoreApplication::translate("Dialogs", "played by a person"),
                   QCoreApplication::translate("Dialogs", "played by the computer")});
      c->setCurrentIndex(request.byComputer[static_cast<std::size_t>(i) + 1] ? 1 : 0);
      c->setGeometry(d.du(98, std::max(0, y - 1), 78, 13));
      state->players[static_cast<std::size_t>(i) + 1] = c;
    }
  }
  QPushButton* change = d.button("changeCards", QT_TRANSLATE_NOOP("Dialogs", "C&hange Cards"),
                                 d.du(26, 90, 50, 14), false);
  // The deck: our own or one of the desktop's. The table shows a deck as soon as it is chosen;
  // Cancel goes back to the one before.
  state->deckBefore = pictures.deckId();
  state->deckBackBefore = pictures.deckBack();
  d.label("deckLabel", QCoreApplication::translate("Dialogs", "Card deck:"), d.du(0, 110, 34, 12),
          Qt::AlignLeft | Qt::AlignVCenter);
  auto* decks = new QComboBox(&d);
  decks->setObjectName(QStringLiteral("deck"));
  decks->setGeometry(d.du(35, 109, 66, 14));
  decks->addItem(QCoreApplication::translate("Dialogs", "Ostrel (our own)"), QString());
  for (const DeckInfo& deck : installedDecks()) decks->addItem(deck.name, deck.id);
  decks->setCurrentIndex(std::max(0, decks->findData(state->deckBefore)));
  // After the five designs an installed deck offers its own back as one more.
  state->deckBackOnShow = state->deckBackBefore && !state->deckBefore.isEmpty();
  QObject::connect(decks, &QComboBox::currentIndexChanged, &d, [state, decks, &pictures] {
    pictures.selectDeck(decks->currentData().toString());
    if (pictures.deckId().isEmpty()) state->deckBackOnShow = false;
  });
  QObject::connect(change, &QPushButton::clicked, &d, [state, &pictures] {
    if (!state->deckBackOnShow && state->designOnShow == 5 && !pictures.deckId().isEmpty()) {
      state->deckBackOnShow = true;
      state->request.previewBack(kDeckOwnBack);
      return;
    }
    state->deckBackOnShow = false;
    state->designOnShow = state->request.changeCards(state->designOnShow);
  });
  // How strong the computer players are: the standard table, the stronger one, or experts.
  auto* strength = new QComboBox(&d);
  strength->setObjectName(QStringLiteral("computerPlayers"));
  strength->addItems({QCoreApplication::translate("Dialogs", "Computer players: standard"),
                      QCoreApplication::translate("Dialogs", "Computer players: strong"),
                      QCoreApplication::translate("Dialogs", "Computer players: expert")});
  strength->setCurrentIndex(static_cast<int>(request.strength));
  strength->setGeometry(d.du(105, 109, 71, 14));
  QPushButton* ok =
      d.button("ok", QT_TRANSLATE_NOOP("Dialogs", "OK"), d.du(124, 128, 50, 14), true);
  QPushButton* cancel =
      d.button("cancel", QT_TRANSLATE_NOOP("Dialogs", "Cancel"), d.du(79, 128, 40, 14), false);
  QObject::connect(ok, &QPushButton::clicked, &d, [dialog, state, strength, answered, &pictures] {
    platform::NamesReply reply;
    reply.accepted = true;
    for (std::size_t i = 0; i < 6; ++i) reply.names[i] = state->edits[i]->text().toStdString();
    reply.design = state->designOnShow;
    for (const std::size_t s : {1u, 4u}) {
      reply.byComputer[s] = state->players[s]->currentIndex() == 1;
    }
    reply.strength = static_cast<platform::Strength>(strength->currentIndex());
    pictures.setDeckBack(state->deckBackOnShow);
    pictures.savePreferences();
    closeWith(dialog, [answered, reply] { answered(reply); });
  });
  // Cancel, Esc and the window's close go back to the deck before and answer "not accepted".
  QObject::connect(dialog, &QDialog::rejected, dialog, [dialog, state, answered, &pictures] {
    pictures.selectDeck(state->deckBefore);
    pictures.setDeckBack(state->deckBackBefore);
    closeWith(dialog, [answered] { answered(platform::NamesReply{}); });
  });
  QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
  placeOnTable(&d, table, 53, 16);
  showOpen(&d);
  state->edits[0]->setFocus();
  return dialog;
}

QDialog* openAboutDialog(QWidget* owner, QWidget* table, std::function<void()> closed) {
  auto* dialog = new UnitDialog(owner, true);
  UnitDialog& d = *dialog;
  d.setObjectName(QStringLiteral("aboutDialog"));
  d.setWindowTitle(QCoreApplication::translate("Dialogs", "About Tressik"));
  d.sizeDu(195, 133);
  d.label("aboutText",
          QCoreApplication::translate("Dialogs", "Ostrel Zolba Card Game - Version 1.0"),
          d.du(0, 5, 195, 13), Qt::AlignHCenter | Qt::AlignTop);
  QPushButton* ok =
      d.button("ok", QT_TRANSLATE_NOOP("Dialogs", "OK"), d.du(140, 115, 50, 14), true);
  closedBy(dialog, ok, std::move(closed));
  placeOnTable(&d, table, 86, 78);
  showOpen(&d);
  return dialog;
}

QDialog* openWinnersDialog(QWidget* owner, QWidget* table, const QString& text,
                           std::function<void()> closed) {
  auto* dialog = new UnitDialog(owner, true);
  UnitDialog& d = *dialog;
  d.setObjectName(QStringLiteral("winnersDialog"));
  d.setWindowTitle(QCoreApplication::translate("Dialogs", "Past Champions"));
  // The lines are laid out in columns, so they are shown in a fixed-pitch font; the box grows
  // to hold a whole line when that font is wider than the dialog's own.
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setStyleHint(QFont::Monospace);
  mono.setFixedPitch(true);
  mono.setPointSizeF(8.0);
  const QFontMetrics fm(mono);
  const int lineWidth = fm.horizontalAdvance(QString(32, QLatin1Char('M')));
  const int textWidth = std::max(d.units.x(115), lineWidth);
  const int textHeight = std::max(d.units.y(165), fm.lineSpacing() * 21);
  QLabel* l = d.label("winnersText", text, QRect(d.units.x(5), d.units.y(5), textWidth, textHeight),
                      Qt::AlignLeft | Qt::AlignTop);
  l->setFont(mono);
  l->setWordWrap(false);
  const int extraW = textWidth - d.units.x(115);
  const int extraH = textHeight - d.units.y(165);
  d.setFixedSize(d.units.x(121) + extraW, d.units.y(179) + extraH);
  QRect okAt = d.du(40, 165, 50, 14).translated(extraW / 2, extraH);
  QPushButton* ok = d.button("ok", QT_TRANSLATE_NOOP("Dialogs", "OK"), okAt, true);
  closedBy(dialog, ok, std::move(closed));
  placeOnTable(&d, table, 120, 50);
  showOpen(&d);
  return dialog;
}

}  // namespace zolba::ui
