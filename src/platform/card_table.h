// SPDX-License-Identifier: GPL-3.0-or-later
// The card table as those who draw it keep it: per card its face, its clickable flag, its seat
// and place in the seat's row and where it lies, and the ordered list of everything painted on
// the table since the last wipe (the backs, the texts and the cards), oldest first. It hears the
// game's words about the felt and lays each card where table_places.h puts it at the table's
// size. A window paints the list; the headless twin only keeps it. A wipe clears the list and
// keeps the cards' places, so a card still answers a click where it was placed until it is
// taken away.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/table_places.h"

namespace zolba::platform {

struct TableItem {
  enum Kind { Back, Text, Card } kind = Back;
  TableRect rect;
  int design = 0;           // a back, and a face-down card
  CardId card = 0;          // a card
  bool faceUp = true;       // a card
  std::string text;         // a text
  SeatNo seat = 0;          // a text that is this seat's name
  bool dealer = false;      // the dealer's name, with the dealer's button beside it
  bool byComputer = false;  // a person's seat played by the computer: its name carries a mark
};

class CardTable : public Felt {
 public:
  struct CardState {
    bool faceUp = true;
    bool blocked = false;
    bool placed = false;
    int x = 0, y = 0;
    long z = 0;       // later placings lie on top
    SeatNo seat = 0;  // the seat whose row it lies in (0: none, the pile's top card)
    int place = 0;    // its place in that row
  };

  const std::vector<TableItem>& items() const { return items_; }
  const CardState& card(CardId c) const { return cards_[index(c)]; }
  int selectedBack() const { return selectedBack_; }

  // The table green again; the cards keep their places.
  void wipe();
  // The table's size and the height of its font, that the words are laid out at.
  virtual ScreenMetrics shape() const = 0;

  // The table laid out anew: every item and every placed card moved to the top left that `to`
  // gives for it (a placed card that the table no longer shows is asked as a card item at its
  // place), in the same order. Whoever lays the table out shows it again.
  struct Point {
    int x = 0, y = 0;
  };
  void relocate(const std::function<Point(const TableItem& item)>& to);
  // The table laid out again from one size to another in the middle of a hand: a seat's cards
  // and name go with the seat, each card to its place at the new size (a card moved aside
  // keeps its distance), the pile, its backs and the instructions with the pile.
  void relayout(TableSize from, TableSize to);
  // A text painted at rect (its size measured by whoever paints it).
  void addText(const TableRect& rect, const std::string& text, SeatNo seat = 0, bool dealer = false,
               bool byComputer = false);
  // The seat whose hole card lies unblocked on top at that point (0: none).
  SeatNo holeCardAt(int x, int y) const;

  // Felt: each word laid out at shape() (the texts are the drawer's own).
  void clearCards() override;
  void selectBack(int design) override { selectedBack_ = design; }
  void showPile(int design) override;
  void showBackOnPile(int design) override;
  void turnUpOnPile(CardId card) override;
  void dealCard(CardId card, SeatNo s, int place, bool faceUp) override;
  void turnCard(CardId card, SeatNo s, int place, bool faceUp) override;
  void takeCard(CardId card, SeatNo s, int place) override;
  void wipeFelt() override { wipe(); }

  // The table in pixels, as the words are drawn (and as a window that is told pixels draws).
  void paintBack(int design, int x, int y);
  void resetAll();
  void setFaceUp(CardId card, bool faceUp);
  void setBlocked(CardId card, bool blocked);
  virtual void place(CardId card, int x, int y);    // painted on top; x, y becomes its place
  virtual void move(CardId card, int x, int y);     // leaves its place, painted on top at x, y
  virtual void repaint(CardId card, int x, int y);  // painted at x, y in its face state
  virtual void erase(CardId card);                  // off the table, no longer hit
  CardId cardAt(int x, int y) const;  // the unblocked card placed on top there, else 0
  // A card known by another id from now on, where it lies, as it lies (a window that showed a
  // card it did not know the face of, once it learns it); `to` must lie nowhere.
  void renameCard(CardId from, CardId to);

 protected:
  // What changed on the table: a painter shows that part again.
  virtual void changed(const TableRect& area) { (void)area; }

 private:
  static bool valid(CardId c) { return c >= 1 && c <= kDeckSize; }
  static std::size_t index(CardId c) { return valid(c) ? static_cast<std::size_t>(c) : 0; }
  TableItem cardItem(CardId card, int x, int y) const;
  // The card's picture moved to the top of the list at x, y; the area that changed.
  TableRect drawOnTop(CardId card, int x, int y);
  void putOnTop(CardId card, int x, int y);  // painted on top of all, x, y its place
  std::vector<TableItem>::iterator findCard(CardId card);

  std::vector<TableItem> items_;
  std::array<CardState, kDeckSize + 1> cards_{};
  long nextZ_ = 0;
  int selectedBack_ = 2;
  CardId onPile_ = 0;  // the card turned up on the pile, on its way to a seat
};

}  // namespace zolba::platform
