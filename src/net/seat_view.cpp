// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/seat_view.h"

#include <sodium.h>

#include "game/turns.h"

namespace zolba::net {

namespace {

// Which value a word sets, when it sets one that a later word of the same kind replaces whole
// (-1: none, every such word counts).
int valueOf(std::string_view op, const std::vector<std::int64_t>& n) {
  const auto seat = [&n] {
    return n.empty() || n[0] < 1 || n[0] > kSeats ? -1 : static_cast<int>(n[0]);
  };
  if (op == "status") return 0;
  if (op == "deciding") return 1;
  if (op == "panels.pot") return 2;
  if (op == "panels.caption") return 3;
  if (op == "words" || op == "words.hide") return 4;
  if (op == "panels.points") return seat() < 0 ? -1 : 4 + seat();
  if (op == "panels.bet") return seat() < 0 ? -1 : 4 + kSeats + seat();
  if (op == "panels.bank") return seat() < 0 ? -1 : 4 + 2 * kSeats + seat();
  return -1;
}

// The bytes of a message of words before it is sealed, near enough to keep under the bound.
std::size_t sizeOf(const Word& w) {
  std::size_t n = w.op.size() + 6 + 12 * w.numbers.size();
  for (const platform::Text& t : w.texts) {
    n += 24;
    for (const std::string& a : t.args) n += 4 + 2 * a.size();  // escapes, at worst doubled
  }
  return n;
}

}  // namespace

SeatView::SeatView(const platform::Services& inner, Sink sink, SeatNo seat)
    : inner_(inner), sink_(std::move(sink)), seat_(seat) {
  faceUp_.fill(true);
  slot_.fill(-1);
  shuffleHandles();
}

platform::Services SeatView::services() {
  platform::Services s = inner_;
  s.cards = this;
  s.sound = this;
  s.boxes = this;
  s.panels = this;
  s.balloon = this;
  s.drawing = this;
  s.status = this;
  return s;
}

void SeatView::shuffleHandles() {
  // Handles 1..52 in an order nobody at the other computer can work out.
  for (int i = 1; i <= kDeckSize; ++i) handle_[static_cast<std::size_t>(i)] = i;
  for (int i = kDeckSize; i > 1; --i) {
    const int j = 1 + static_cast<int>(::randombytes_uniform(static_cast<std::uint32_t>(i)));
    std::swap(handle_[static_cast<std::size_t>(i)], handle_[static_cast<std::size_t>(j)]);
  }
}

CardId SeatView::faceFor(CardId card) const {
  if (card <= 0 || card > kDeckSize) return 0;
  if (game_ != nullptr) {
    for (SeatNo s = 1; s <= kSeats; ++s) {
      if (holeCard(game_->table(), s) != card) continue;
      // The far screen may peek at its own seat's hole card, as the host's may at its own.
      if (s == seat_) return card;
      if (!revealed_) return 0;
    }
  }
  return faceUp_[static_cast<std::size_t>(card)] ? card : 0;
}

void SeatView::sendWhole(const platform::CardTable& table, int width, int height) {
  // What was gathered meanwhile is in the whole table, and the joiner has nothing yet.
  batch_.clear();
  live_ = 0;
  slot_.fill(-1);
  for (auto& v : said_) v.reset();
  for (auto& v : had_) v.reset();
  send("table.size", {width, height});
  send("cards.reset", {});
  if (back_ >= 0) send("cards.back", {back_});
  if (panels_) {
    send("panels.create", {});
    send("panels.caption", {}, {shown_.caption});
    for (SeatNo s = 1; s <= kSeats; ++s) {
      const auto i = static_cast<std::size_t>(s);
      send("panels.points", {s}, {platform::Text::asIs(shown_.points[i])});
      send("panels.bet", {s, shown_.bets[i]});
      send("panels.bank", {s, shown_.banks[i]});
    }
    send("panels.pot", {shown_.pot});
  }
  for (const platform::TableItem& item : table.items()) {
    const platform::TableRect& r = item.rect;
    switch (item.kind) {
      case platform::TableItem::Back:
        send("cards.paintBack", {item.design, r.x, r.y});
        break;
      case platform::TableItem::Text:
        if (item.seat != 0) {
          send("table.name", {item.seat, r.x, r.y, item.dealer ? 1 : 0},
               {platform::Text::asIs(item.text)});
        } else {
          // Said as the host was told it, in the joiner's language; else as it stands.
          platform::Text said = platform::Text::asIs(item.text);
          for (const auto& [at, text] : texts_)
            if (at.x == r.x && at.y == r.y) said = text;
          send("table.text", {r.x, r.y}, {said});
        }
        break;
      case platform::TableItem::Card:
        sendCard("cards.place", item.card, r.x, r.y);
        break;
    }
  }
  if (words_) send(words_->op.c_str(), words_->numbers, words_->texts);
  if (status_) send("status", status_->numbers, status_->texts);
  if (deciding_ != 0) send("deciding", {deciding_});
  flush();
}

void SeatView::panelsShown(const PanelsShown& shown) {
  panels_ = true;
  shown_ = shown;
}

void SeatView::relaid(const Relayout& r) {
  for (SeatNo s = 0; s <= kSeats; ++s) {
    const platform::CardTable::Point& d = r.shift[static_cast<std::size_t>(s)];
    send("relay.seat", {s, d.x, d.y});
  }
  for (const auto& [card, to] : r.cards) {
    if (card > 0 && card <= kDeckSize)
      send("relay.card", {handle_[static_cast<std::size_t>(card)], to.x, to.y});
  }
  send("table.relay", {r.width, r.height});
}

void SeatView::send(const char* op, std::vector<std::int64_t> numbers,
                    std::vector<platform::Text> texts) {
  if (!sink_) return;
  Word w;
  w.op = op;
  w.numbers = std::move(numbers);
  w.texts = std::move(texts);
  if (w.op == "panels.create") {
    // The panels start again from their templates: every value of theirs is said anew.
    for (std::size_t v = 2; v < said_.size(); ++v) {
      if (v == 4) continue;
      said_[v].reset();
      had_[v].reset();
    }
  }
  const int value = valueOf(op, w.numbers);
  if (value >= 0) {
    const auto v = static_cast<std::size_t>(value);
    // As it stands already (or will once the words go): nothing to say.
    if (said_[v] == w) return;
    said_[v] = w;
    // Said again before it went: the earlier word goes, and this one too when it says what
    // the joiner has already.
    int& at = slot_[v];
    if (at >= 0) {
      batch_[static_cast<std::size_t>(at)].op.clear();
      --live_;
      at = -1;
      if (had_[v] == w) return;
    }
    at = static_cast<int>(batch_.size());
  }
  batch_.push_back(std::move(w));
  if (live_++ == 0 && onPending) onPending();
}

void SeatView::flush() {
  if (live_ == 0) {
    batch_.clear();
    slot_.fill(-1);
    had_ = said_;
    return;
  }
  std::vector<Word> words = std::move(batch_);
  batch_.clear();
  live_ = 0;
  slot_.fill(-1);
  had_ = said_;
  Message m;
  m.kind = Kind::Words;
  std::size_t bytes = 0;
  // Each message holds what its bound allows, and the next one the rest.
  constexpr std::size_t kRoom = kMaxSealed - 256;
  for (Word& w : words) {
    if (w.op.empty()) continue;
    const std::size_t size = sizeOf(w);
    if (!m.words.empty() && (bytes + size > kRoom || m.words.size() == kMaxWords)) {
      sink_(m);
      m.words.clear();
      bytes = 0;
    }
    bytes += size;
    m.words.push_back(std::move(w));
  }
  if (!m.words.empty()) sink_(m);
}

std::vector<Word> SeatView::takeWords(std::size_t room) {
  std::size_t bytes = 0;
  for (const Word& w : batch_)
    if (!w.op.empty()) bytes += sizeOf(w);
  if (bytes > room || live_ > kMaxWords) {
    flush();
    return {};
  }
  std::vector<Word> words;
  words.reserve(live_);
  for (Word& w : batch_)
    if (!w.op.empty()) words.push_back(std::move(w));
  batch_.clear();
  live_ = 0;
  slot_.fill(-1);
  had_ = said_;
  return words;
}

void SeatView::sizeFirst() {
  if (!tableSize) return;
  const auto [width, height] = tableSize();
  send("table.size", {width, height});
}

void SeatView::sendSize(int width, int height) { send("table.size", {width, height}); }

void SeatView::humanBet(SeatNo s, const std::string& entry, BetRefusal refusal) {
  if (s != seat_ || refusal == BetRefusal::None || game_ == nullptr) return;
  // The far screen says at once why, as the host's does for its own people.
  const std::int64_t typed = betEntryValue(entry);
  const SeatState& st = game_->seat(s);
  send("refused", {s, refusal == BetRefusal::NotABet ? 1 : 2, typed, st.bet},
       {platform::Text::asIs(st.name)});
}

void SeatView::sendCard(const char* op, CardId card, int x, int y) {
  if (card <= 0 || card > kDeckSize) return;
  const CardId face = faceFor(card);
  const bool up = face != 0 && faceUp_[static_cast<std::size_t>(card)];
  send(op, {handle_[static_cast<std::size_t>(card)], x, y, face, up ? 1 : 0});
}

void SeatView::selectBack(int design) {
  inner_.cards->selectBack(design);
  back_ = design;
  send("cards.back", {design});
}
void SeatView::paintBack(int design, int x, int y) {
  inner_.cards->paintBack(design, x, y);
  send("cards.paintBack", {design, x, y});
}
void SeatView::resetAll() {
  inner_.cards->resetAll();
  faceUp_.fill(true);
  revealed_ = false;
  shuffleHandles();
  sizeFirst();
  send("cards.reset", {});
}
void SeatView::setFaceUp(CardId card, bool faceUp) {
  inner_.cards->setFaceUp(card, faceUp);
  if (card > 0 && card <= kDeckSize) faceUp_[static_cast<std::size_t>(card)] = faceUp;
}
void SeatView::place(CardId card, int x, int y) {
  inner_.cards->place(card, x, y);
  sendCard("cards.place", card, x, y);
}
void SeatView::move(CardId card, int x, int y) {
  inner_.cards->move(card, x, y);
  sendCard("cards.move", card, x, y);
}
void SeatView::repaint(CardId card, int x, int y) {
  inner_.cards->repaint(card, x, y);
  sendCard("cards.repaint", card, x, y);
}
void SeatView::erase(CardId card) {
  inner_.cards->erase(card);
  if (card > 0 && card <= kDeckSize) send("cards.erase", {handle_[static_cast<std::size_t>(card)]});
}

bool SeatView::playWave(const std::string& file, bool synchronous, bool defaultAllowed) {
  send("sound", {synchronous ? 1 : 0}, {platform::Text::asIs(file)});
  return inner_.sound->playWave(file, synchronous, defaultAllowed);
}
void SeatView::alert() {
  send("beep", {});
  inner_.sound->alert();
}
std::int32_t SeatView::playTimed(const std::string& file, bool defaultAllowed) {
  send("sound", {1}, {platform::Text::asIs(file)});
  return inner_.sound->playTimed(file, defaultAllowed);
}

void SeatView::messageBox(const platform::Text& text, const platform::Text& caption,
                          platform::Icon icon, platform::Reply<platform::Done>* closed) {
  send("box", {static_cast<int>(icon)}, {text, caption});
  inner_.boxes->messageBox(text, caption, icon, closed);
}

void SeatView::createPanels() {
  inner_.panels->createPanels();
  panels_ = true;
  send("panels.create", {});
}
void SeatView::showPoints(SeatNo s, const std::string& text) {
  inner_.panels->showPoints(s, text);
  if (s >= 1 && s <= kSeats) shown_.points[static_cast<std::size_t>(s)] = text;
  send("panels.points", {s}, {platform::Text::asIs(text)});
}
void SeatView::showBet(SeatNo s, Chips bet) {
  inner_.panels->showBet(s, bet);
  if (s >= 1 && s <= kSeats) shown_.bets[static_cast<std::size_t>(s)] = bet;
  send("panels.bet", {s, bet});
}
void SeatView::showBank(SeatNo s, Chips bank) {
  inner_.panels->showBank(s, bank);
  if (s >= 1 && s <= kSeats) shown_.banks[static_cast<std::size_t>(s)] = bank;
  send("panels.bank", {s, bank});
}
void SeatView::showPot(Chips pot) {
  inner_.panels->showPot(pot);
  shown_.pot = pot;
  send("panels.pot", {pot});
}
void SeatView::setPointsCaption(const platform::Text& caption) {
  inner_.panels->setPointsCaption(caption);
  shown_.caption = caption;
  send("panels.caption", {}, {caption});
}
// The joining window paints a panel when its value changes: nothing to send.
void SeatView::repaintPanel(platform::Panel panel) { inner_.panels->repaintPanel(panel); }

void SeatView::showWords(const platform::Text& text, SeatNo speaker,
                         const platform::TableRect& at) {
  inner_.balloon->showWords(text, speaker, at);
  words_ = Word{"words", {speaker, at.x, at.y, at.width, at.height}, {text}};
  send("words", words_->numbers, words_->texts);
}
void SeatView::hideBalloon() {
  inner_.balloon->hideBalloon();
  send("words.hide", {});
  words_.reset();
}

void SeatView::wipeTable() {
  inner_.drawing->wipeTable();
  texts_.clear();
  sizeFirst();
  send("table.wipe", {});
}
void SeatView::drawText(int x, int y, const platform::Text& text) {
  inner_.drawing->drawText(x, y, text);
  if (texts_.size() < 64) texts_.emplace_back(platform::CardTable::Point{x, y}, text);
  send("table.text", {x, y}, {text});
}
void SeatView::drawSeatName(SeatNo s, int x, int y, const std::string& name, bool dealer) {
  inner_.drawing->drawSeatName(s, x, y, name, dealer);
  send("table.name", {s, x, y, dealer ? 1 : 0}, {platform::Text::asIs(name)});
}

void SeatView::showStatus(const platform::TableStatus& status) {
  if (inner_.status != nullptr) inner_.status->showStatus(status);
  status_ = Word{"status",
                 {status.hand, status.handsInRound, status.pot},
                 {status.next, platform::Text::asIs(status.dealer)}};
  send("status", status_->numbers, status_->texts);
}
void SeatView::showDeciding(SeatNo s) {
  if (inner_.status != nullptr) inner_.status->showDeciding(s);
  send("deciding", {s});
  deciding_ = s;
}

}  // namespace zolba::net
