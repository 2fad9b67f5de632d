// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/seat_view.h"

#include <sodium.h>

namespace zolba::net {

SeatView::SeatView(const platform::Services& inner, Sink sink, SeatNo seat)
    : inner_(inner), sink_(std::move(sink)), seat_(seat) {
  faceUp_.fill(true);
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
        sendCard("cards.place", item.card, r.x, r.y);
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
  send("sound", {synchronous ? 1 : 0}, file);
  return inner_.sound->playWave(file, synchronous, defaultAllowed);
}
void SeatView::alert() {
  send("beep", {});
  inner_.sound->alert();
}
std::int32_t SeatView::playTimed(const std::string& file, bool defaultAllowed) {
  send("sound", {1}, file);
  return inner_.sound->playTimed(file, defaultAllowed);
}

void SeatView::messageBox(const platform::Text& text, const platform::Text& caption,
                          platform::Icon icon, platform::Reply<platform::Done>* closed) {
  send("box", {static_cast<int>(icon)}, platform::english(text), platform::english(caption));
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
  send("panels.points", {s}, text);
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
  shown_.caption = platform::english(caption);
  send("panels.caption", {}, shown_.caption);
}
void SeatView::repaintPanel(platform::Panel panel) {
  inner_.panels->repaintPanel(panel);
  send("panels.repaint", {static_cast<int>(panel)});
}

void SeatView::showWords(const platform::Text& text, SeatNo speaker,
                         const platform::TableRect& at) {
  inner_.balloon->showWords(text, speaker, at);
  send("words", {speaker, at.x, at.y, at.width, at.height}, platform::english(text));
  words_ = last_;
}
void SeatView::hideBalloon() {
  inner_.balloon->hideBalloon();
  send("words.hide", {});
  words_.reset();
}

void SeatView::wipeTable() {
  inner_.drawing->wipeTable();
  send("table.wipe", {});
}
void SeatView::drawText(int x, int y, const platform::Text& text) {
  inner_.drawing->drawText(x, y, text);
  send("table.text", {x, y}, platform::english(text));
}
void SeatView::drawSeatName(SeatNo s, int x, int y, const std::string& name, bool dealer) {
  inner_.drawing->drawSeatName(s, x, y, name, dealer);
  send("table.name", {s, x, y, dealer ? 1 : 0}, name);
}

void SeatView::showStatus(const platform::TableStatus& status) {
  if (inner_.status != nullptr) inner_.status->showStatus(status);
  send("status", {status.hand, status.handsInRound, status.pot}, platform::english(status.next),
       status.dealer);
  status_ = last_;
}
void SeatView::showDeciding(SeatNo s) {
  if (inner_.status != nullptr) inner_.status->showDeciding(s);
  send("deciding", {s});
  deciding_ = s;
}

}  // namespace zolba::net
