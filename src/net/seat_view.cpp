// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/seat_view.h"

#include <sodium.h>

namespace zolba::net {

SeatView::SeatView(const platform::Services& inner, Sink sink, Shape shape, SeatNo seat)
    : PassOn(inner), sink_(std::move(sink)), shape_(std::move(shape)), seat_(seat) {
  faceUp_.fill(true);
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

void SeatView::sendWhole(const platform::CardTable& table, int width, int height) {
  send("table.size", {width, height});
  send("cards.reset", {});
  if (back_ >= 0) send("cards.back", {back_});
  if (panels_) {
    send("panels.create", {});
    send("panels.caption", {}, shown_.caption);
    for (SeatNo s = 1; s <= kSeats; ++s) {
      const auto i = static_cast<std::size_t>(s);
      send("panels.points", {s}, shown_.points[i]);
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
          send("table.name", {item.seat, r.x, r.y, item.dealer ? 1 : 0}, item.text);
        } else {
          send("table.text", {r.x, r.y}, item.text);
        }
        break;
      case platform::TableItem::Card:
        sendCard("cards.place", item.card, {r.x, r.y});
        break;
    }
  }
  if (words_ && sink_) sink_(*words_);
  if (status_ && sink_) sink_(*status_);
  if (deciding_ != 0) send("deciding", {deciding_});
}

void SeatView::panelsShown(const PanelsShown& shown) {
  panels_ = true;
  shown_ = shown;
}

void SeatView::relaid(platform::TableSize from, const platform::CardTable& table) {
  const platform::TableSize to = table.shape().size();
  const platform::Place pileFrom = platform::pilePlace(from), pileTo = platform::pilePlace(to);
  send("relay.seat", {0, pileTo.x - pileFrom.x, pileTo.y - pileFrom.y});
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const platform::Place a = platform::seatHome(s, from), b = platform::seatHome(s, to);
    send("relay.seat", {s, b.x - a.x, b.y - a.y});
  }
  for (const platform::TableItem& item : table.items()) {
    if (item.kind == platform::TableItem::Card && item.card > 0 && item.card <= kDeckSize)
      send("relay.card", {handle_[static_cast<std::size_t>(item.card)], item.rect.x, item.rect.y});
  }
  send("table.relay", {to.width, to.height});
}

void SeatView::send(const char* op, std::vector<std::int64_t> numbers, std::string text,
                    std::string name) {
  if (!sink_) return;
  Message m;
  m.kind = Kind::View;
  m.op = op;
  m.numbers = std::move(numbers);
  m.text = std::move(text);
  m.name = std::move(name);
  if (m.text.size() > kMaxText) m.text.resize(kMaxText);
  if (m.name.size() > kMaxText) m.name.resize(kMaxText);
  last_ = m;
  sink_(m);
}

void SeatView::sendCard(const char* op, CardId card, platform::Place at) {
  if (card <= 0 || card > kDeckSize) return;
  const CardId face = faceFor(card);
  const bool up = face != 0 && faceUp_[static_cast<std::size_t>(card)];
  send(op, {handle_[static_cast<std::size_t>(card)], at.x, at.y, face, up ? 1 : 0});
}

void SeatView::selectBack(int design) {
  PassOn::selectBack(design);
  back_ = design;
  send("cards.back", {design});
}
void SeatView::showPile(int design) {
  PassOn::showPile(design);
  for (const platform::Place p : platform::pileBacks(shape_().size()))
    send("cards.paintBack", {design, p.x, p.y});
}
void SeatView::showBackOnPile(int design) {
  PassOn::showBackOnPile(design);
  const platform::Place p = platform::pilePlace(shape_().size());
  send("cards.paintBack", {design, p.x, p.y});
}
void SeatView::clearCards() {
  PassOn::clearCards();
  faceUp_.fill(true);
  onPile_ = 0;
  revealed_ = false;
  shuffleHandles();
  send("cards.reset", {});
}
void SeatView::turnUpOnPile(CardId card) {
  PassOn::turnUpOnPile(card);
  onPile_ = card;
  sendCard("cards.place", card, platform::pileTop(shape_().size()));
}
void SeatView::dealCard(CardId card, SeatNo s, int place, bool faceUp) {
  PassOn::dealCard(card, s, place, faceUp);
  if (card > 0 && card <= kDeckSize) faceUp_[static_cast<std::size_t>(card)] = faceUp;
  const bool fromPile = onPile_ == card;
  if (fromPile) onPile_ = 0;
  sendCard(fromPile ? "cards.move" : "cards.place", card,
           platform::cardPlace(s, place, shape_().size()));
}
void SeatView::turnCard(CardId card, SeatNo s, int place, bool faceUp) {
  PassOn::turnCard(card, s, place, faceUp);
  if (card > 0 && card <= kDeckSize) faceUp_[static_cast<std::size_t>(card)] = faceUp;
  sendCard("cards.repaint", card, platform::cardPlace(s, place, shape_().size()));
}
void SeatView::takeCard(CardId card, SeatNo s, int place) {
  PassOn::takeCard(card, s, place);
  if (card > 0 && card <= kDeckSize) send("cards.erase", {handle_[static_cast<std::size_t>(card)]});
}

bool SeatView::playWave(const std::string& file, bool synchronous, bool defaultAllowed) {
  send("sound", {synchronous ? 1 : 0}, file);
  return PassOn::playWave(file, synchronous, defaultAllowed);
}
void SeatView::alert() {
  send("beep", {});
  PassOn::alert();
}
std::int32_t SeatView::playTimed(const std::string& file, bool defaultAllowed) {
  send("sound", {1}, file);
  return PassOn::playTimed(file, defaultAllowed);
}

void SeatView::messageBox(const platform::Text& text, const platform::Text& caption,
                          platform::Icon icon, platform::Reply<platform::Done>* closed) {
  send("box", {static_cast<int>(icon)}, platform::english(text), platform::english(caption));
  PassOn::messageBox(text, caption, icon, closed);
}

void SeatView::createPanels() {
  PassOn::createPanels();
  panels_ = true;
  send("panels.create", {});
}
void SeatView::showPoints(SeatNo s, const std::string& text) {
  PassOn::showPoints(s, text);
  if (s >= 1 && s <= kSeats) shown_.points[static_cast<std::size_t>(s)] = text;
  send("panels.points", {s}, text);
}
void SeatView::showBet(SeatNo s, Chips bet) {
  PassOn::showBet(s, bet);
  if (s >= 1 && s <= kSeats) shown_.bets[static_cast<std::size_t>(s)] = bet;
  send("panels.bet", {s, bet});
}
void SeatView::showBank(SeatNo s, Chips bank) {
  PassOn::showBank(s, bank);
  if (s >= 1 && s <= kSeats) shown_.banks[static_cast<std::size_t>(s)] = bank;
  send("panels.bank", {s, bank});
}
void SeatView::showPot(Chips pot) {
  PassOn::showPot(pot);
  shown_.pot = pot;
  send("panels.pot", {pot});
}
void SeatView::setPointsCaption(const platform::Text& caption) {
  PassOn::setPointsCaption(caption);
  shown_.caption = platform::english(caption);
  send("panels.caption", {}, shown_.caption);
}
void SeatView::repaintPanel(platform::Panel panel) {
  PassOn::repaintPanel(panel);
  send("panels.repaint", {static_cast<int>(panel)});
}

void SeatView::showWords(const platform::Text& text, SeatNo speaker) {
  PassOn::showWords(text, speaker);
  const platform::TableRect at = platform::balloonPlace(speaker, shape_().size());
  send("words", {speaker, at.x, at.y, at.width, at.height}, platform::english(text));
  words_ = last_;
}
void SeatView::hideBalloon() {
  PassOn::hideBalloon();
  send("words.hide", {});
  words_.reset();
}

void SeatView::wipeFelt() {
  PassOn::wipeFelt();
  send("table.wipe", {});
}
void SeatView::showInstruction(bool abovePile, const platform::Text& text) {
  PassOn::showInstruction(abovePile, text);
  const platform::Place p = platform::instructionPlace(abovePile, shape_());
  send("table.text", {p.x, p.y}, platform::english(text));
}
void SeatView::showSeatName(SeatNo s, const std::string& name, bool dealer) {
  PassOn::showSeatName(s, name, dealer);
  const platform::Place p = platform::namePlace(s, shape_());
  send("table.name", {s, p.x, p.y, dealer ? 1 : 0}, name);
}

void SeatView::showStatus(const platform::TableStatus& status) {
  PassOn::showStatus(status);
  send("status", {status.hand, status.handsInRound, status.pot}, platform::english(status.next),
       status.dealer);
  status_ = last_;
}
void SeatView::showDeciding(SeatNo s) {
  PassOn::showDeciding(s);
  send("deciding", {s});
  deciding_ = s;
}

}  // namespace zolba::net
