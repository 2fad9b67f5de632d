#include "ui/dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <array>

#include "game/layout.h"
#include "game/startup.h"
#include "game/table.h"
#include "platform/cardlib.h"
#include "ui/card_images.h"
#include "ui/dialog_units.h"

namespace zolba::ui {

namespace {

// A dialog laid out in dialog units. A turn dialog cannot be cancelled: Esc and the window's
// close do nothing, only its own buttons end it.
class UnitDialog : public QDialog {
 public:
  UnitDialog(QWidget* owner, bool cancellable, Qt::WindowFlags extra = {})
      : QDialog(owner, Qt::Dialog | extra), cancellable_(cancellable) {
    setFont(dialogFont());
    units = DialogUnits::of(font());
    setModal(true);
  }
  void sizeDu(int w, int h) { setFixedSize(units.x(w), units.y(h)); }
  QRect du(int x, int y, int w, int h) const { return units.rect(x, y, w, h); }
  QPushButton* button(const char* name, const char* text, QRect at, bool isDefault) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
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

 protected:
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

constexpr Qt::WindowFlags kNoCloseButton = Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Centred on the screen and 20 pixels below the centre.
void centreLow(QDialog* d, QWidget* owner) {
  QScreen* screen = owner && owner->screen() ? owner->screen() : d->screen();
  const QRect s = screen->geometry();
  d->move(s.x() + s.width() / 2 - d->width() / 2, s.y() + s.height() / 2 - d->height() / 2 + 20);
}

// At a place in dialog units from the table's top left corner.
void placeOnTable(UnitDialog* d, QWidget* table, int x, int y) {
  const QPoint origin = table->mapToGlobal(QPoint(0, 0));
  d->move(origin + QPoint(d->units.x(x), d->units.y(y)));
}

}  // namespace

platform::BetAnswer runBetDialog(QWidget* owner, const QString& caption, const QString& initial) {
  UnitDialog d(owner, false, kNoCloseButton);
  d.setObjectName(QStringLiteral("betDialog"));
  d.setWindowTitle(caption);
  d.sizeDu(46, 60);
  d.label("enterBet", QStringLiteral("Enter Bet:"), d.du(3, 5, 19, 15),
          Qt::AlignHCenter | Qt::AlignTop);
  auto* edit = new QLineEdit(initial, &d);
  edit->setObjectName(QStringLiteral("betEdit"));
  edit->setGeometry(d.du(25, 9, 16, 12).adjusted(0, -2, 4, 2));
  edit->selectAll();
  QPushButton* make = d.button("makeBet", "Make Bet", d.du(6, 25, 37, 14), true);
  QPushButton* fold = d.button("foldQuit", "Fold/Quit", d.du(5, 42, 38, 14), false);
  platform::BetAnswer answer;
  // Either button closes the dialog with its command and what the field holds.
  const auto answerWith = [&](int command) {
    return [&, command] {
      answer.command = command;
      answer.text = edit->text().toStdString();
      d.done(1);
    };
  };
  QObject::connect(make, &QPushButton::clicked, &d, answerWith(platform::kMakeBet));
  QObject::connect(fold, &QPushButton::clicked, &d, answerWith(platform::kFoldQuit));
  centreLow(&d, owner);
  edit->setFocus();
  d.exec();
  return answer;
}

int runCardDialog(QWidget* owner, const QString& caption) {
  UnitDialog d(owner, false, kNoCloseButton);
  d.setObjectName(QStringLiteral("cardDialog"));
  d.setWindowTitle(caption);
  d.sizeDu(49, 60);
  d.label("question", QStringLiteral("Do You Want another Card?"), d.du(0, 0, 47, 20),
          Qt::AlignLeft | Qt::AlignTop);
  QPushButton* yes = d.button("yes", "Yes", d.du(3, 25, 40, 14), false);
  QPushButton* no = d.button("no", "No", d.du(4, 42, 40, 14), false);
  // A focused button answers Enter, as the first one has the focus when the dialog opens.
  yes->setAutoDefault(true);
  no->setAutoDefault(true);
  int answer = platform::kNo;
  QObject::connect(yes, &QPushButton::clicked, &d, [&] {
    answer = platform::kYes;
    d.done(1);
  });
  QObject::connect(no, &QPushButton::clicked, &d, [&] {
    answer = platform::kNo;
    d.done(1);
  });
  centreLow(&d, owner);
  yes->setFocus();
  d.exec();
  return answer;
}

void runNamesDialog(QWidget* owner, QWidget* table) {
  UnitDialog d(owner, true);
  d.setObjectName(QStringLiteral("namesDialog"));
  d.setWindowTitle(QStringLiteral("Change Player's Names"));
  d.sizeDu(106, 144);
  std::array<QLineEdit*, 6> edits{};
  for (int i = 0; i < 6; ++i) {
    const int y = i * 15;
    d.label("playerLabel", QStringLiteral("Player %1").arg(i + 1), d.du(0, y, 30, i == 0 ? 10 : 11),
            Qt::AlignLeft | Qt::AlignVCenter);
    auto* e = new QLineEdit(QString::fromStdString(seat(i + 1).name), &d);
    e->setObjectName(QStringLiteral("name%1").arg(i + 1));
    e->setGeometry(d.du(35, y, 59, 12));
    edits[static_cast<std::size_t>(i)] = e;
  }
  int designOnShow = zolba::table.cardBack;
  QPushButton* change = d.button("changeCards", "Change Cards", d.du(26, 90, 50, 14), false);
  // The deck: our own or one of the desktop's. The table shows a deck as soon as it is chosen;
  // Cancel goes back to the one before.
  CardImages& pictures = CardImages::instance();
  const QString deckBefore = pictures.deckId();
  const bool deckBackBefore = pictures.deckBack();
  d.label("deckLabel", QStringLiteral("Card deck:"), d.du(0, 110, 34, 12),
          Qt::AlignLeft | Qt::AlignVCenter);
  auto* decks = new QComboBox(&d);
  decks->setObjectName(QStringLiteral("deck"));
  decks->setGeometry(d.du(35, 109, 66, 14));
  decks->addItem(QStringLiteral("Ostrel (our own)"), QString());
  for (const DeckInfo& deck : installedDecks()) decks->addItem(deck.name, deck.id);
  decks->setCurrentIndex(std::max(0, decks->findData(deckBefore)));
  // After the five designs an installed deck offers its own back as one more.
  bool deckBackOnShow = deckBackBefore && !deckBefore.isEmpty();
  QObject::connect(decks, &QComboBox::currentIndexChanged, &d, [&] {
    pictures.selectDeck(decks->currentData().toString());
    if (pictures.deckId().isEmpty()) deckBackOnShow = false;
  });
  QObject::connect(change, &QPushButton::clicked, &d, [&] {
    if (!deckBackOnShow && designOnShow == 5 && !pictures.deckId().isEmpty()) {
      deckBackOnShow = true;
      CardLibPaintBack(kDeckOwnBack, zolba::layout.pileX, zolba::layout.pileY);
      return;
    }
    deckBackOnShow = false;
    designOnShow = configureChangeCards(designOnShow);
  });
  QPushButton* ok = d.button("ok", "OK", d.du(50, 128, 50, 14), true);
  QPushButton* cancel = d.button("cancel", "Cancel", d.du(5, 128, 40, 14), false);
  QObject::connect(ok, &QPushButton::clicked, &d, [&] {
    std::array<std::string, 6> names;
    for (std::size_t i = 0; i < 6; ++i) names[i] = edits[i]->text().toStdString();
    pictures.setDeckBack(deckBackOnShow);
    pictures.savePreferences();
    configureAccept(names, designOnShow);
    d.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
  placeOnTable(&d, table, 53, 16);
  edits[0]->setFocus();
  if (d.exec() != QDialog::Accepted) {
    pictures.selectDeck(deckBefore);
    pictures.setDeckBack(deckBackBefore);
  }
  if (owner) owner->activateWindow();
}

void runAboutDialog(QWidget* owner, QWidget* table) {
  UnitDialog d(owner, true);
  d.setObjectName(QStringLiteral("aboutDialog"));
  d.setWindowTitle(QStringLiteral("About Tressik"));
  d.sizeDu(195, 133);
  d.label("aboutText", QStringLiteral("Ostrel Zolba Card Game - Version 1.0"), d.du(0, 5, 195, 13),
          Qt::AlignHCenter | Qt::AlignTop);
  QPushButton* ok = d.button("ok", "OK", d.du(140, 115, 50, 14), true);
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  placeOnTable(&d, table, 86, 78);
  d.exec();
}

void runWinnersDialog(QWidget* owner, QWidget* table, const QString& text) {
  UnitDialog d(owner, true);
  d.setObjectName(QStringLiteral("winnersDialog"));
  d.setWindowTitle(QStringLiteral("Past Champions"));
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
  QPushButton* ok = d.button("ok", "OK", okAt, true);
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  placeOnTable(&d, table, 120, 50);
  d.exec();
}

}  // namespace zolba::ui
