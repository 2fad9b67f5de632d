// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/card_images.h"

#include <malloc.h>

#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>

#include "ui/background_jobs.h"
#include "ui/card_art.h"
#include "ui/preferences.h"

namespace zolba::ui {

namespace {
const char* const kDeckKey = "cards/deck";
const char* const kDeckBackKey = "cards/deckBack";
// The reads whose end is kept for whoever wants to know.
constexpr std::size_t kReadsKept = 8;
// The scales our own pictures are kept for.
constexpr std::size_t kOwnScalesKept = 4;
}  // namespace

CardImages::CardImages() : generation_(std::make_shared<std::atomic<int>>(0)) {}

CardImages::~CardImages() { stopReading(); }

CardImages::SizeKey CardImages::keyOf(QSize size, qreal dpr) {
  return {size.width(), size.height(), static_cast<int>(std::lround(dpr * 100))};
}

void CardImages::selectDeck(const QString& id) {
  const DeckInfo found = findDeck(id);
  if (found.id == deck_.id) return;
  // The pictures of the deck before are no longer wanted: its read ends before another begins.
  stopJob();
  waiting_.clear();
  deckImages_.clear();
  deck_ = found;
  // Read at once at the size the table shows its cards at, so that a damaged deck is told at
  // once too; other sizes are made when they are first asked for.
  if (!deck_.id.isEmpty())
    startJob(QSize(platform::kCardWidth, platform::kCardHeight), shownRatio_);
  if (onChanged) onChanged();
}

void CardImages::setDeckBack(bool on) {
  if (on == deckBack_) return;
  deckBack_ = on;
  if (!deck_.id.isEmpty() && onChanged) onChanged();
}

void CardImages::setShownRatio(qreal ratio) {
  ratio = ratio > 0 ? ratio : 1.0;
  const int hundredths = static_cast<int>(std::lround(ratio * 100));
  if (hundredths == static_cast<int>(std::lround(shownRatio_ * 100))) return;
  shownRatio_ = ratio;
  // What was asked for at the scale before is likely shown no more: a table that still shows it
  // asks again when it is drawn. The pictures made at other scales go at once, so that the ones
  // made next never live beside them.
  bool dropped = job_ && std::get<2>(job_->key) != hundredths && stopJob();
  if (!waiting_.empty()) {
    waiting_.clear();
    dropped = true;
  }
  dropped = forgetOtherScales(-1) || dropped;
  if (dropped && onChanged) onChanged();
}

bool CardImages::forgetOtherScales(int keptRatio) {
  const int shown = static_cast<int>(std::lround(shownRatio_ * 100));
  const auto other = [shown, keptRatio](int ratio) { return ratio != shown && ratio != keptRatio; };
  bool dropped = false;
  for (auto it = deckImages_.begin(); it != deckImages_.end();) {
    if (other(std::get<2>(it->first))) {
      it = deckImages_.erase(it);
      dropped = true;
    } else {
      ++it;
    }
  }
  // Our own pictures of the last few scales they were made at stay: a window resized to and fro
  // (or shown a moment at the scale between, before its table is laid out again) draws them
  // again at no cost. Those of a table's few cards at four scales take a few megabytes.
  const auto recent = [this](int ratio) {
    return std::find(ownRatios_.begin(), ownRatios_.end(), ratio) != ownRatios_.end();
  };
  for (auto it = own_.begin(); it != own_.end();) {
    const int ratio = std::get<3>(it->first);
    it = other(ratio) && !recent(ratio) ? own_.erase(it) : std::next(it);
  }
  if (dropped) ::malloc_trim(0);
  return dropped;
}

void CardImages::startJob(QSize size, qreal dpr) {
  const SizeKey key = keyOf(size, dpr);
  // One size at a time: a deck being read takes memory, two at once would take it twice. The
  // sizes asked for meanwhile wait their turn.
  if (job_) {
    if (job_->key != key &&
        std::find(waiting_.begin(), waiting_.end(), std::make_pair(size, dpr)) == waiting_.end())
      waiting_.emplace_back(size, dpr);
    return;
  }
  auto job = std::make_unique<Job>();
  job->key = key;
  job->generation = generation_->load();
  job->deckId = deck_.id;
  job->watcher = std::make_unique<QFutureWatcher<DeckImages>>();
  const int generation = job->generation;
  QObject::connect(job->watcher.get(), &QFutureWatcher<DeckImages>::finished, job->watcher.get(),
                   [this, generation] { finish(generation); });
  // The worker looks at the generation between cards: once it has moved on, the read ends.
  auto stop = [live = generation_, generation] {
    return live->load(std::memory_order_relaxed) != generation;
  };
  job->watcher->setFuture(
      QtConcurrent::run(backgroundJobs(), renderDeck, deck_.svgFile, size, dpr, stop));
  job_ = std::move(job);
}

bool CardImages::stopJob() {
  if (!job_) return false;
  generation_->fetch_add(1);
  // The worker ends after the card it renders; whatever it gives is thrown away.
  job_->watcher->waitForFinished();
  ended(job_->deckId, job_->watcher->result());
  job_.reset();
  ::malloc_trim(0);
  return true;
}

void CardImages::stopReading() {
  stopJob();
  waiting_.clear();
}

void CardImages::ended(const QString& deckId, const DeckImages& result) {
  if (ended_.size() >= kReadsKept) ended_.erase(ended_.begin());
  ended_.push_back(ReadEnd{deckId, static_cast<int>(result.cards.size()), result.stopped});
}

void CardImages::finish(int generation) {
  // A read of a deck or a size given up on since is no longer ours.
  if (!job_ || job_->generation != generation || generation != generation_->load()) return;
  DeckImages result = job_->watcher->result();
  const SizeKey key = job_->key;
  ended(job_->deckId, result);
  // The watcher is in its own signal: it goes once the signal is done.
  job_->watcher.release()->deleteLater();
  job_.reset();
  // What the reading took and gave back goes back to the system, not kept for later.
  ::malloc_trim(0);
  if (result.ok) {
    // One set of pictures a scale: those of a scale no table shows now are let go.
    forgetOtherScales(std::get<2>(key));
    // Our own faces stood in for these: they are not shown while the deck is.
    for (auto it = own_.begin(); it != own_.end();) {
      const auto& [card, w, h, ratio] = it->first;
      it = card > 0 && SizeKey{w, h, ratio} == key ? own_.erase(it) : std::next(it);
    }
    deckImages_[key] = std::move(result.cards);
    startWaiting();
    if (onChanged) onChanged();
    return;
  }
  const QString name = deck_.name;
  waiting_.clear();
  deckImages_.clear();
  deck_ = DeckInfo{};
  // The next start does not try it again.
  savePreferences();
  if (onChanged) onChanged();
  if (onDeckFailed) onDeckFailed(name);
}

void CardImages::startWaiting() {
  while (!job_ && !waiting_.empty()) {
    const auto [size, dpr] = waiting_.front();
    waiting_.erase(waiting_.begin());
    if (!deckImages_.count(keyOf(size, dpr))) startJob(size, dpr);
  }
}

void CardImages::waitUntilReady() {
  while (job_) {
    job_->watcher->waitForFinished();
    finish(job_->generation);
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
  if (std::find(ownRatios_.begin(), ownRatios_.end(), ratio) == ownRatios_.end()) {
    ownRatios_.insert(ownRatios_.begin(), ratio);
    if (ownRatios_.size() > kOwnScalesKept) ownRatios_.pop_back();
  }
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
  const Preferences s;
  deckBack_ = s.value(QLatin1String(kDeckBackKey), false).toBool();
  selectDeck(deckIdInRange(s.value(QLatin1String(kDeckKey))));
}

void CardImages::savePreferences() const {
  Preferences s;
  s.setValue(QLatin1String(kDeckKey), deck_.id);
  s.setValue(QLatin1String(kDeckBackKey), deckBack_);
}

}  // namespace zolba::ui
