#include "ui/card_images.h"

#include <malloc.h>

#include <QSettings>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>

#include "ui/card_art.h"
#include "ui/preferences.h"

namespace zolba::ui {

namespace {
const char* const kDeckKey = "cards/deck";
const char* const kDeckBackKey = "cards/deckBack";

const QString kOrgAndApp = QStringLiteral("ostrel-zolba");
}  // namespace

CardImages& CardImages::instance() {
  // Kept to the end of the process: pictures may still be on their way when the window closes.
  static CardImages* images = new CardImages;
  return *images;
}

CardImages::SizeKey CardImages::keyOf(QSize size, qreal dpr) {
  return {size.width(), size.height(), static_cast<int>(std::lround(dpr * 100))};
}

void CardImages::selectDeck(const QString& id) {
  const DeckInfo found = findDeck(id);
  if (found.id == deck_.id) return;
  ++generation_;  // pictures of the deck before are no longer wanted
  jobs_.clear();
  waiting_.clear();
  deckImages_.clear();
  deck_ = found;
  // Read at once at the size the table shows its cards at, so that a damaged deck is told at
  // once too; other sizes are made when they are first asked for.
  if (!deck_.id.isEmpty()) startJob(QSize(kCardW, kCardH), shownRatio_);
  if (onChanged) onChanged();
}

void CardImages::setDeckBack(bool on) {
  if (on == deckBack_) return;
  deckBack_ = on;
  if (!deck_.id.isEmpty() && onChanged) onChanged();
}

void CardImages::startJob(QSize size, qreal dpr) {
  const SizeKey key = keyOf(size, dpr);
  if (jobs_.count(key)) return;
  // One size at a time: a deck being read takes memory, two at once would take it twice. The
  // sizes asked for meanwhile wait their turn.
  if (!jobs_.empty()) {
    if (std::find(waiting_.begin(), waiting_.end(), std::make_pair(size, dpr)) == waiting_.end())
      waiting_.emplace_back(size, dpr);
    return;
  }
  Job job;
  job.generation = generation_;
  job.watcher = std::make_unique<QFutureWatcher<DeckImages>>();
  const int generation = generation_;
  QObject::connect(job.watcher.get(), &QFutureWatcher<DeckImages>::finished, job.watcher.get(),
                   [this, key, generation] { finish(key, generation); });
  job.watcher->setFuture(QtConcurrent::run(renderDeck, deck_.svgFile, size, dpr));
  jobs_.emplace(key, std::move(job));
}

void CardImages::finish(SizeKey key, int generation) {
  auto it = jobs_.find(key);
  if (it == jobs_.end() || it->second.generation != generation || generation != generation_) return;
  DeckImages result = it->second.watcher->result();
  // The watcher is in its own signal: it goes once the signal is done.
  it->second.watcher.release()->deleteLater();
  jobs_.erase(it);
  // What the reading took and gave back goes back to the system, not kept for later.
  ::malloc_trim(0);
  if (result.ok) {
    deckImages_[key] = std::move(result.cards);
    startWaiting();
    if (onChanged) onChanged();
    return;
  }
  const QString name = deck_.name;
  ++generation_;
  jobs_.clear();
  waiting_.clear();
  deckImages_.clear();
  deck_ = DeckInfo{};
  // The next start does not try it again.
  savePreferences();
  if (onChanged) onChanged();
  if (onDeckFailed) onDeckFailed(name);
}

void CardImages::startWaiting() {
  while (jobs_.empty() && !waiting_.empty()) {
    const auto [size, dpr] = waiting_.front();
    waiting_.erase(waiting_.begin());
    if (!deckImages_.count(keyOf(size, dpr))) startJob(size, dpr);
  }
}

void CardImages::waitUntilReady() {
  while (!jobs_.empty()) {
    auto it = jobs_.begin();
    it->second.watcher->waitForFinished();
    finish(it->first, it->second.generation);
  }
}

const QImage* CardImages::fromDeck(int card, QSize size, qreal dpr) {
  if (deck_.id.isEmpty()) return nullptr;
  const SizeKey key = keyOf(size, dpr);
  auto it = deckImages_.find(key);
  if (it != deckImages_.end()) return &it->second[static_cast<std::size_t>(card)];
  startJob(size, dpr);
  return nullptr;
}

const QImage& CardImages::own(int key, QSize size, qreal dpr) {
  const auto [w, h, ratio] = keyOf(size, dpr);
  auto it = own_.find({key, w, h, ratio});
  if (it != own_.end()) return it->second;
  QImage img = paintedCard(size, dpr, [key](QPainter& p, const QRectF& r) {
    if (key > 0) {
      paintOwnFace(p, r, key);
    } else {
      paintOwnBack(p, r, -1 - key);
    }
  });
  return own_.emplace(std::make_tuple(key, w, h, ratio), std::move(img)).first->second;
}

const QImage& CardImages::face(int card, QSize size, qreal dpr) {
  if (card < 1 || card > 52) card = 1;
  if (const QImage* img = fromDeck(card, size, dpr)) return *img;
  return own(card, size, dpr);
}

const QImage& CardImages::back(int design, QSize size, qreal dpr) {
  if (design == kDeckOwnBack || deckBack_) {
    if (const QImage* img = fromDeck(0, size, dpr)) return *img;
  }
  design = ((design % kBackDesigns) + kBackDesigns) % kBackDesigns;
  return own(-1 - design, size, dpr);
}

void CardImages::loadPreferences() {
  const QSettings s(kOrgAndApp, kOrgAndApp);
  deckBack_ = s.value(QLatin1String(kDeckBackKey), false).toBool();
  selectDeck(deckIdInRange(s.value(QLatin1String(kDeckKey))));
}

void CardImages::savePreferences() const {
  QSettings s(kOrgAndApp, kOrgAndApp);
  s.setValue(QLatin1String(kDeckKey), deck_.id);
  s.setValue(QLatin1String(kDeckBackKey), deckBack_);
}

const QImage& faceImage(int card, qreal dpr) {
  return CardImages::instance().face(card, QSize(kCardW, kCardH), dpr);
}

const QImage& backImage(int design, qreal dpr) {
  return CardImages::instance().back(design, QSize(kCardW, kCardH), dpr);
}

}  // namespace zolba::ui
