// The card pictures the table draws: for each card, size and pixel ratio an image made once and
// kept. Our own deck is painted when first asked for; an installed deck is read and rendered on
// a worker thread (all 53 pictures for a size at once, one size after the other), and until
// they are ready our own pictures stand in. When a deck's pictures arrive, or a deck fails,
// onChanged lets the table draw its cards again.
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "ui/card_decks.h"

namespace zolba::ui {

class CardImages {
 public:
  static CardImages& instance();

  // The deck to draw with: an installed deck's id, or empty for our own.
  void selectDeck(const QString& id);
  QString deckId() const { return deck_.id; }
  QString deckName() const { return deck_.name; }
  // Face-down cards show the deck's own back instead of the numbered design (for an installed
  // deck only).
  void setDeckBack(bool on);
  bool deckBack() const { return deckBack_; }

  // The pixel ratio the table shows a card at now (its scale times the screen's): a deck chosen
  // is read at that ratio first.
  void setShownRatio(qreal ratio) { shownRatio_ = ratio > 0 ? ratio : 1.0; }

  const QImage& face(int card, QSize size, qreal dpr);
  // design 0..9, or kDeckOwnBack for the deck's own back.
  const QImage& back(int design, QSize size, qreal dpr);

  // No pictures are still being made.
  bool ready() const { return jobs_.empty() && waiting_.empty(); }
  // Waits for the pictures being made and takes them in.
  void waitUntilReady();

  std::function<void()> onChanged;
  std::function<void(const QString& deckName)> onDeckFailed;

  // The preferences that "zolba.cfg" has no room for: the deck and whether its back is used.
  void loadPreferences();
  void savePreferences() const;

 private:
  using SizeKey = std::tuple<int, int, int>;  // width, height, ratio in hundredths
  struct Job {
    int generation = 0;
    std::unique_ptr<QFutureWatcher<DeckImages>> watcher;
  };
  CardImages() = default;
  static SizeKey keyOf(QSize size, qreal dpr);
  const QImage& own(int key, QSize size, qreal dpr);  // key: card 1..52, or -1 - design
  const QImage* fromDeck(int card, QSize size, qreal dpr);
  void startJob(QSize size, qreal dpr);
  void startWaiting();
  void finish(SizeKey key, int generation);

  DeckInfo deck_;
  bool deckBack_ = false;
  qreal shownRatio_ = 1.0;
  int generation_ = 0;
  std::map<std::tuple<int, int, int, int>, QImage> own_;
  std::map<SizeKey, std::vector<QImage>> deckImages_;
  std::map<SizeKey, Job> jobs_;
  std::vector<std::pair<QSize, qreal>> waiting_;
};

}  // namespace zolba::ui
