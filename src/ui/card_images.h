// SPDX-License-Identifier: GPL-3.0-or-later
// The card pictures a window draws: for each card, size and pixel ratio an image made once and
// kept while that ratio is shown (a new scale lets go of the deck's pictures made for the one
// before; our own are kept for the last few scales).
// Our own deck is painted when first asked for; an installed deck is read and rendered on a
// worker thread (all 53 pictures for a size at once, one size after the other), and until they
// are ready our own pictures stand in. When a deck's pictures arrive, or a deck fails,
// onChanged lets the window draw its cards again.
//
// A window owns one and hands it to its tables and dialogs. A read can be stopped: every read
// carries the generation it was started in, and the worker looks at the generation between
// cards. Another deck, a new scale or the window's close moves the generation on, waits for the
// card being rendered, and throws away whatever the stopped read gives.
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QSize>
#include <QString>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/platform.h"
#include "platform/table_places.h"
#include "ui/card_decks.h"

namespace zolba::ui {

class CardImages {
 public:
  CardImages();
  // A read under way is stopped: the card being rendered is the last.
  ~CardImages();
  CardImages(const CardImages&) = delete;
  CardImages& operator=(const CardImages&) = delete;

  // The deck to draw with: an installed deck's id, or empty for our own.
  void selectDeck(const QString& id);
  QString deckId() const { return deck_.id; }
  QString deckName() const { return deck_.name; }
  // Face-down cards show the deck's own back instead of the numbered design (for an installed
  // deck only).
  void setDeckBack(bool on);
  bool deckBack() const { return deckBack_; }

  // The pixel ratio the window's table shows a card at now (its scale times the screen's): a
  // deck chosen is read at that ratio first. A read at another ratio is stopped, the sizes
  // waiting forgotten, and the tables drawn again ask for what they still show.
  void setShownRatio(qreal ratio);

  const QImage& face(int card, QSize size, qreal dpr);
  // design 0..9, or kDeckOwnBack for the deck's own back.
  const QImage& back(int design, QSize size, qreal dpr);
  // At the size the table lays its cards out at.
  const QImage& face(int card, qreal dpr) {
    return face(card, QSize(platform::kCardWidth, platform::kCardHeight), dpr);
  }
  const QImage& back(int design, qreal dpr) {
    return back(design, QSize(platform::kCardWidth, platform::kCardHeight), dpr);
  }

  // No pictures are still being made.
  bool ready() const { return !job_ && waiting_.empty(); }
  // A read runs on the worker.
  bool reading() const { return job_ != nullptr; }
  // Waits for the pictures being made and takes them in.
  void waitUntilReady();
  // Stops the read under way and forgets the sizes waiting (the window closes): no picture of
  // them arrives.
  void stopReading();

  // How the last reads ended (the last eight): which deck, how many of its 53 cards were
  // rendered, and whether the read was stopped before its end.
  struct ReadEnd {
    QString deckId;
    int cards = 0;
    bool stopped = false;
  };
  const std::vector<ReadEnd>& readsEnded() const { return ended_; }

  std::function<void()> onChanged;
  std::function<void(const QString& deckName)> onDeckFailed;

  // The preferences that "zolba.cfg" has no room for: the deck and whether its back is used.
  void loadPreferences();
  void savePreferences() const;

 private:
  using SizeKey = std::tuple<int, int, int>;  // width, height, ratio in hundredths
  struct Job {
    SizeKey key;
    int generation = 0;
    QString deckId;
    std::unique_ptr<QFutureWatcher<DeckImages>> watcher;
  };
  static SizeKey keyOf(QSize size, qreal dpr);
  const QImage& own(int key, QSize size, qreal dpr);  // key: card 1..52, or -1 - design
  const QImage* fromDeck(int card, QSize size, qreal dpr);
  void startJob(QSize size, qreal dpr);
  void startWaiting();
  void finish(int generation);
  // Moves the generation on and waits for the read under way; true when one was stopped.
  bool stopJob();
  void ended(const QString& deckId, const DeckImages& result);
  // Lets go the pictures (the deck's and our own) made at scales other than the one shown and
  // keptRatio (in hundredths); true when some of the deck's went.
  bool forgetOtherScales(int keptRatio);

  DeckInfo deck_;
  bool deckBack_ = false;
  qreal shownRatio_ = 1.0;
  // The generation reads are started in; the worker reads it between cards.
  std::shared_ptr<std::atomic<int>> generation_;
  std::map<std::tuple<int, int, int, int>, QImage> own_;
  std::vector<int> ownRatios_;  // the last scales own pictures were made at, the latest first
  std::map<SizeKey, std::vector<QImage>> deckImages_;
  std::unique_ptr<Job> job_;  // one read at a time: a deck being read takes memory
  std::vector<std::pair<QSize, qreal>> waiting_;
  std::vector<ReadEnd> ended_;
};

}  // namespace zolba::ui
