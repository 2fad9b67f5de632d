// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/seat_view.h"

#include <sodium.h>

#include <algorithm>

#include "game/turns.h"

namespace zolba::net {

namespace {

// Which value a word sets, when it sets one that a later word of the same kind replaces whole
// (-1: none, every such word counts).
int valueOf(std::string_view op, const std::vector<std::int64_t>& n) {
  const auto seat = [&n] {
    return n.empty() || n[0] < 1 || n[0] > kSeats ? -1 : static_cast<int>(n[0]);
  };
  if (op == "showStatus") return 0;
  if (op == "showDeciding") return 1;
  if (op == "showPot") return 2;
  if (op == "setPointsCaption") return 3;
  if (op == "showWords" || op == "hideBalloon") return 4;
  if (op == "showPoints") return seat() < 0 ? -1 : 4 + seat();
  if (op == "showBet") return seat() < 0 ? -1 : 4 + kSeats + seat();
  if (op == "showBank") return seat() < 0 ? -1 : 4 + 2 * kSeats + seat();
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
    : PassOn(inner), sink_(std::move(sink)), seat_(seat) {
  faceUp_.fill(true);
  slot_.fill(-1);
  shuffleHandles();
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

void SeatView::sendWhole() {
  // What was gathered meanwhile is in the whole table, and the joiner has nothing yet.
  batch_.clear();
  live_ = 0;
  slot_.fill(-1);
  for (auto& v : said_) v.reset();
  for (auto& v : had_) v.reset();
  send("clearCards", {});
  send("wipeFelt", {});
  if (back_ >= 0) send("selectBack", {back_});
  if (panels_) {
    send("createPanels", {});
    send("setPointsCaption", {}, {shown_.caption});
    for (SeatNo s = 1; s <= kSeats; ++s) {
      const auto i = static_cast<std::size_t>(s);
      send("showPoints", {s}, {platform::Text::asIs(shown_.points[i])});
      send("showBet", {s, shown_.bets[i]});
      send("showBank", {s, shown_.banks[i]});
    }
    send("showPot", {shown_.pot});
  }
  for (const Word& w : felt_) send(w.op.c_str(), w.numbers, w.texts);
  for (const Lying& l : lying_) {
    if (l.seat == 0) {
      send("turnUpOnPile", {handleOf(l.card), faceFor(l.card)});
    } else {
      sendCard("dealCard", l.card, l.seat, l.place);
    }
  }
  if (words_) send(words_->op.c_str(), words_->numbers, words_->texts);
  if (status_) send("showStatus", status_->numbers, status_->texts);
  if (deciding_ != 0) send("showDeciding", {deciding_});
  flush();
}

void SeatView::panelsShown(const PanelsShown& shown) {
  panels_ = true;
  shown_ = shown;
}

void SeatView::feltShown(const platform::CardTable& table,
                         const std::vector<std::pair<bool, platform::Text>>& instructions) {
  felt_.clear();
  lying_.clear();
  back_ = table.selectedBack();
  bool pile = false;
  for (const platform::TableItem& item : table.items()) {
    if (item.kind == platform::TableItem::Back && !pile) {
      pile = true;
      felt_.push_back(Word{"showPile", {item.design}, {}});
    } else if (item.kind == platform::TableItem::Text && item.seat >= 1 && item.seat <= kSeats) {
      felt_.push_back(Word{
          "showSeatName", {item.seat, item.dealer ? 1 : 0}, {platform::Text::asIs(item.text)}});
    } else if (item.kind == platform::TableItem::Card && item.card >= 1 && item.card <= kDeckSize) {
      const platform::CardTable::CardState& st = table.card(item.card);
      faceUp_[static_cast<std::size_t>(item.card)] = st.faceUp;
      lying_.push_back({item.card, st.seat, st.place});
    }
  }
  for (const auto& [above, text] : instructions)
    felt_.push_back(Word{"showInstruction", {above ? 1 : 0}, {text}});
}

void SeatView::send(const char* op, std::vector<std::int64_t> numbers,
                    std::vector<platform::Text> texts) {
  if (!sink_) return;
  Word w;
  w.op = op;
  w.numbers = std::move(numbers);
  w.texts = std::move(texts);
  if (w.op == "createPanels") {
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

void SeatView::humanBet(SeatNo s, const std::string& entry, BetRefusal refusal) {
  if (s != seat_ || refusal == BetRefusal::None || game_ == nullptr) return;
  // The far screen says at once why, as the host's does for its own people.
  const std::int64_t typed = betEntryValue(entry);
  const SeatState& st = game_->seat(s);
  send("refused", {s, refusal == BetRefusal::NotABet ? 1 : 2, typed, st.bet},
       {platform::Text::asIs(st.name)});
}

void SeatView::sendCard(const char* op, CardId card, SeatNo s, int place) {
  const CardId face = faceFor(card);
  const bool up = face != 0 && faceUp_[static_cast<std::size_t>(card)];
  send(op, {handleOf(card), s, place, face, up ? 1 : 0});
}

// A word of the felt that a later one does not undo before the next wipe: one who joins is told
// it again.
void SeatView::keepFelt(const char* op, std::vector<std::int64_t> numbers,
                        std::vector<platform::Text> texts) {
  if (felt_.size() < 64) felt_.push_back(Word{op, numbers, texts});
  send(op, std::move(numbers), std::move(texts));
}

void SeatView::clearCards() {
  PassOn::clearCards();
  faceUp_.fill(true);
  revealed_ = false;
  lying_.clear();
  shuffleHandles();
  send("clearCards", {});
}
void SeatView::selectBack(int design) {
  PassOn::selectBack(design);
  back_ = design;
  send("selectBack", {design});
}
void SeatView::showPile(int design) {
  PassOn::showPile(design);
  keepFelt("showPile", {design});
}
void SeatView::showBackOnPile(int design) {
  PassOn::showBackOnPile(design);
  keepFelt("showBackOnPile", {design});
}
void SeatView::turnUpOnPile(CardId card) {
  PassOn::turnUpOnPile(card);
  if (card <= 0 || card > kDeckSize) return;
  std::erase_if(lying_, [card](const Lying& l) { return l.card == card; });
  lying_.push_back({card, 0, 0});
  send("turnUpOnPile", {handleOf(card), faceFor(card)});
}
void SeatView::dealCard(CardId card, SeatNo s, int place, bool faceUp) {
  PassOn::dealCard(card, s, place, faceUp);
  if (card <= 0 || card > kDeckSize) return;
  faceUp_[static_cast<std::size_t>(card)] = faceUp;
  std::erase_if(lying_, [card](const Lying& l) { return l.card == card; });
  lying_.push_back({card, s, place});
  sendCard("dealCard", card, s, place);
}
void SeatView::turnCard(CardId card, SeatNo s, int place, bool faceUp) {
  PassOn::turnCard(card, s, place, faceUp);
  if (card <= 0 || card > kDeckSize) return;
  faceUp_[static_cast<std::size_t>(card)] = faceUp;
  sendCard("turnCard", card, s, place);
}
void SeatView::takeCard(CardId card, SeatNo s, int place) {
  PassOn::takeCard(card, s, place);
  if (card <= 0 || card > kDeckSize) return;
  std::erase_if(lying_, [card](const Lying& l) { return l.card == card; });
  send("takeCard", {handleOf(card), s, place});
}
void SeatView::wipeFelt() {
  PassOn::wipeFelt();
  felt_.clear();
  send("wipeFelt", {});
}
void SeatView::showInstruction(bool abovePile, const platform::Text& text) {
  PassOn::showInstruction(abovePile, text);
  keepFelt("showInstruction", {abovePile ? 1 : 0}, {text});
}
void SeatView::showSeatName(SeatNo s, const std::string& name, bool dealer) {
  PassOn::showSeatName(s, name, dealer);
  keepFelt("showSeatName", {s, dealer ? 1 : 0}, {platform::Text::asIs(name)});
}

bool SeatView::playWave(const std::string& file, bool synchronous, bool defaultAllowed) {
  send("playWave", {synchronous ? 1 : 0}, {platform::Text::asIs(file)});
  return PassOn::playWave(file, synchronous, defaultAllowed);
}
void SeatView::alert() {
  send("alert", {});
  PassOn::alert();
}
std::int32_t SeatView::playTimed(const std::string& file, bool defaultAllowed) {
  send("playWave", {1}, {platform::Text::asIs(file)});
  return PassOn::playTimed(file, defaultAllowed);
}

void SeatView::messageBox(const platform::Text& text, const platform::Text& caption,
                          platform::Icon icon, platform::Reply<platform::Done>* closed) {
  send("messageBox", {static_cast<int>(icon)}, {text, caption});
  PassOn::messageBox(text, caption, icon, closed);
}

void SeatView::createPanels() {
  PassOn::createPanels();
  panels_ = true;
  send("createPanels", {});
}
void SeatView::showPoints(SeatNo s, const std::string& text) {
  PassOn::showPoints(s, text);
  if (s >= 1 && s <= kSeats) shown_.points[static_cast<std::size_t>(s)] = text;
  send("showPoints", {s}, {platform::Text::asIs(text)});
}
void SeatView::showBet(SeatNo s, Chips bet) {
  PassOn::showBet(s, bet);
  if (s >= 1 && s <= kSeats) shown_.bets[static_cast<std::size_t>(s)] = bet;
  send("showBet", {s, bet});
}
void SeatView::showBank(SeatNo s, Chips bank) {
  PassOn::showBank(s, bank);
  if (s >= 1 && s <= kSeats) shown_.banks[static_cast<std::size_t>(s)] = bank;
  send("showBank", {s, bank});
}
void SeatView::showPot(Chips pot) {
  PassOn::showPot(pot);
  shown_.pot = pot;
  send("showPot", {pot});
}
void SeatView::setPointsCaption(const platform::Text& caption) {
  PassOn::setPointsCaption(caption);
  shown_.caption = caption;
  send("setPointsCaption", {}, {caption});
}
// The joining window paints a panel when its value changes: nothing to send.
void SeatView::repaintPanel(platform::Panel panel) { PassOn::repaintPanel(panel); }

void SeatView::showWords(const platform::Text& text, SeatNo speaker) {
  PassOn::showWords(text, speaker);
  words_ = Word{"showWords", {speaker}, {text}};
  send("showWords", words_->numbers, words_->texts);
}
void SeatView::hideBalloon() {
  PassOn::hideBalloon();
  words_.reset();
  send("hideBalloon", {});
}

void SeatView::showStatus(const platform::TableStatus& status) {
  PassOn::showStatus(status);
  status_ = Word{"showStatus",
                 {status.hand, status.handsInRound, status.pot},
                 {status.next, platform::Text::asIs(status.dealer)}};
  send("showStatus", status_->numbers, status_->texts);
}
void SeatView::showDeciding(SeatNo s) {
  PassOn::showDeciding(s);
  deciding_ = s;
  send("showDeciding", {s});
}

}  // namespace zolba::net
