// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/card_table.h"

#include <algorithm>

namespace zolba::platform {

namespace {
TableRect cardRect(int x, int y) { return TableRect{x, y, kCardWidth, kCardHeight}; }
}  // namespace

void CardTable::wipe() {
  items_.clear();
  changed(TableRect{0, 0, 1 << 20, 1 << 20});
}

void CardTable::addText(const TableRect& rect, const std::string& text, SeatNo seat, bool dealer,
                        bool byComputer) {
  TableItem item;
  item.kind = TableItem::Text;
  item.rect = rect;
  item.text = text;
  item.seat = seat;
  item.dealer = dealer;
  item.byComputer = byComputer;
  items_.push_back(std::move(item));
  changed(rect);
}

void CardTable::relocate(const std::function<Point(const TableItem& item)>& to) {
  for (CardId c = 1; c <= kDeckSize; ++c) {
    CardState& s = cards_[index(c)];
    if (!s.placed) continue;
    const Point p = to(cardItem(c, s.x, s.y));
    s.x = p.x;
    s.y = p.y;
  }
  for (TableItem& item : items_) {
    const Point p = to(item);
    item.rect.x = p.x;
    item.rect.y = p.y;
  }
}

void CardTable::relayout(TableSize from, TableSize to) {
  // Each seat's things (0: the pile's) move by the shift of its home.
  std::array<Point, kSeats + 1> shift{};
  const Place pileFrom = pilePlace(from), pileTo = pilePlace(to);
  shift[0] = {pileTo.x - pileFrom.x, pileTo.y - pileFrom.y};
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const Place a = seatHome(s, from), b = seatHome(s, to);
    shift[seatIndex(s)] = {b.x - a.x, b.y - a.y};
  }
  relocate([this, &shift](const TableItem& item) {
    SeatNo s = item.kind == TableItem::Text ? item.seat : 0;
    if (item.kind == TableItem::Card) s = cards_[index(item.card)].seat;
    const Point d = s >= 1 && s <= kSeats ? shift[seatIndex(s)] : shift[0];
    return Point{item.rect.x + d.x, item.rect.y + d.y};
  });
}

SeatNo CardTable::holeCardAt(int x, int y) const {
  const CardId c = cardAt(x, y);
  if (c == 0) return 0;
  const CardState& s = cards_[index(c)];
  return s.place == 0 ? s.seat : 0;
}

// --- the words ---

void CardTable::clearCards() {
  resetAll();
  onPile_ = 0;
}

void CardTable::showPile(int design) {
  for (const Place p : pileBacks(shape().size())) paintBack(design, p.x, p.y);
}

void CardTable::showBackOnPile(int design) {
  const Place p = pilePlace(shape().size());
  paintBack(design, p.x, p.y);
}

void CardTable::turnUpOnPile(CardId c) {
  if (!valid(c)) return;
  const Place p = pileTop(shape().size());
  place(c, p.x, p.y);
  cards_[index(c)].seat = 0;
  onPile_ = c;
}

void CardTable::dealCard(CardId c, SeatNo s, int k, bool faceUp) {
  if (!valid(c)) return;
  setFaceUp(c, faceUp);
  const Place p = cardPlace(s, k, shape().size());
  // The card turned up on the pile glides from there; any other is laid at its place.
  if (onPile_ == c) {
    onPile_ = 0;
    move(c, p.x, p.y);
  } else {
    place(c, p.x, p.y);
  }
  CardState& st = cards_[index(c)];
  st.seat = s;
  st.place = k;
  // Only a hole card answers a click: whether its seat may look at it is the game's to say.
  st.blocked = k != 0;
}

void CardTable::turnCard(CardId c, SeatNo s, int k, bool faceUp) {
  if (!valid(c)) return;
  setFaceUp(c, faceUp);
  const Place p = cardPlace(s, k, shape().size());
  repaint(c, p.x, p.y);
}

void CardTable::takeCard(CardId c, SeatNo, int) { erase(c); }

void CardTable::renameCard(CardId from, CardId to) {
  if (!valid(from) || !valid(to) || from == to || cards_[index(to)].placed) return;
  cards_[index(to)] = cards_[index(from)];
  cards_[index(from)] = CardState{};
  if (onPile_ == from) onPile_ = to;
  for (TableItem& item : items_) {
    if (item.kind != TableItem::Card || item.card != from) continue;
    item.card = to;
    changed(item.rect);
  }
}

// --- pixels ---

void CardTable::paintBack(int design, int x, int y) {
  TableItem item;
  item.kind = TableItem::Back;
  item.design = design;
  item.rect = cardRect(x, y);
  items_.push_back(item);
  changed(item.rect);
}

void CardTable::resetAll() {
  cards_.fill(CardState{});
  nextZ_ = 0;
}

void CardTable::setFaceUp(CardId c, bool faceUp) {
  if (valid(c)) cards_[index(c)].faceUp = faceUp;
}

void CardTable::setBlocked(CardId c, bool blocked) {
  if (valid(c)) cards_[index(c)].blocked = blocked;
}

TableItem CardTable::cardItem(CardId c, int x, int y) const {
  TableItem item;
  item.kind = TableItem::Card;
  item.card = c;
  item.faceUp = cards_[index(c)].faceUp;
  item.design = selectedBack_;
  item.rect = cardRect(x, y);
  return item;
}

std::vector<TableItem>::iterator CardTable::findCard(CardId c) {
  return std::find_if(items_.begin(), items_.end(),
                      [c](const TableItem& i) { return i.kind == TableItem::Card && i.card == c; });
}

void CardTable::place(CardId c, int x, int y) { putOnTop(c, x, y); }

TableRect CardTable::drawOnTop(CardId c, int x, int y) {
  TableRect area = cardRect(x, y);
  if (auto it = findCard(c); it != items_.end()) {
    area = area.united(it->rect);
    items_.erase(it);
  }
  items_.push_back(cardItem(c, x, y));
  return area;
}

void CardTable::putOnTop(CardId c, int x, int y) {
  if (!valid(c)) return;
  const TableRect area = drawOnTop(c, x, y);
  CardState& s = cards_[index(c)];
  s.placed = true;
  s.x = x;
  s.y = y;
  s.z = ++nextZ_;
  changed(area);
}

void CardTable::move(CardId c, int x, int y) { putOnTop(c, x, y); }

void CardTable::repaint(CardId c, int x, int y) {
  if (!valid(c)) return;
  // Painted again where it lies in the order: a hole card turned up at the showdown stays under
  // the cards dealt after it, so that every card of the row keeps its strip. A card the table
  // no longer shows (after a wipe) comes back on top. Its place for the hit test stays the one
  // it was placed at.
  auto it = findCard(c);
  if (it == items_.end()) {
    changed(drawOnTop(c, x, y));
    return;
  }
  const TableRect was = it->rect;
  *it = cardItem(c, x, y);
  changed(was.united(it->rect));
}

void CardTable::erase(CardId c) {
  if (!valid(c)) return;
  cards_[index(c)].placed = false;
  auto it = findCard(c);
  if (it == items_.end()) return;
  const TableRect left = it->rect;
  items_.erase(it);
  changed(left);
}

CardId CardTable::cardAt(int x, int y) const {
  // Of the unblocked cards placed under the point, the one placed last lies on top.
  CardId found = 0;
  long foundZ = -1;
  for (CardId c = 1; c <= kDeckSize; ++c) {
    const CardState& s = cards_[index(c)];
    if (s.placed && !s.blocked && cardRect(s.x, s.y).contains(x, y) && s.z > foundZ) {
      foundZ = s.z;
      found = c;
    }
  }
  return found;
}

}  // namespace zolba::platform
