// SPDX-License-Identifier: GPL-3.0-or-later
// A listener put in front of the services a game shows itself through: it hears every word of
// the felt, the balloon, the panels, the status line, the boxes and the sounds, and passes each
// on to them unchanged. The view trace and the far seat are made of it: each overrides the words
// it writes down or sends, and passes them on as well.
#pragma once

#include "platform/platform.h"

namespace zolba::platform {

class PassOn : public Felt,
               public Sound,
               public MessageBoxes,
               public Panels,
               public Balloon,
               public StatusLine {
 public:
  // inner: what the words go on to (every pointer set but status, which may be null).
  explicit PassOn(const Services& inner) : inner_(inner) {}
  PassOn(const PassOn&) = delete;
  PassOn& operator=(const PassOn&) = delete;
  // The inner services with this listener in place of the table's own.
  Services services() {
    Services s = inner_;
    s.felt = this;
    s.sound = this;
    s.boxes = this;
    s.panels = this;
    s.balloon = this;
    s.status = this;
    return s;
  }
  const Services& inner() const { return inner_; }

  // Felt
  void clearCards() override { inner_.felt->clearCards(); }
  void selectBack(int design) override { inner_.felt->selectBack(design); }
  void showPile(int design) override { inner_.felt->showPile(design); }
  void showBackOnPile(int design) override { inner_.felt->showBackOnPile(design); }
  void turnUpOnPile(CardId card) override { inner_.felt->turnUpOnPile(card); }
  void dealCard(CardId card, SeatNo s, int place, bool faceUp) override {
    inner_.felt->dealCard(card, s, place, faceUp);
  }
  void turnCard(CardId card, SeatNo s, int place, bool faceUp) override {
    inner_.felt->turnCard(card, s, place, faceUp);
  }
  void takeCard(CardId card, SeatNo s, int place) override {
    inner_.felt->takeCard(card, s, place);
  }
  void wipeFelt() override { inner_.felt->wipeFelt(); }
  void showInstruction(bool abovePile, const Text& text) override {
    inner_.felt->showInstruction(abovePile, text);
  }
  void showSeatName(SeatNo s, const std::string& name, bool dealer) override {
    inner_.felt->showSeatName(s, name, dealer);
  }
  // Sound
  bool playWave(const std::string& file, bool synchronous, bool defaultAllowed) override {
    return inner_.sound->playWave(file, synchronous, defaultAllowed);
  }
  void alert() override { inner_.sound->alert(); }
  std::int32_t playTimed(const std::string& file, bool defaultAllowed) override {
    return inner_.sound->playTimed(file, defaultAllowed);
  }
  // MessageBoxes
  void messageBox(const Text& text, const Text& caption, Icon icon, Reply<Done>* closed) override {
    inner_.boxes->messageBox(text, caption, icon, closed);
  }
  // Panels
  void createPanels() override { inner_.panels->createPanels(); }
  void showPoints(SeatNo s, const std::string& text) override {
    inner_.panels->showPoints(s, text);
  }
  void showBet(SeatNo s, Chips bet) override { inner_.panels->showBet(s, bet); }
  void showBank(SeatNo s, Chips bank) override { inner_.panels->showBank(s, bank); }
  void showPot(Chips pot) override { inner_.panels->showPot(pot); }
  void setPointsCaption(const Text& caption) override { inner_.panels->setPointsCaption(caption); }
  void repaintPanel(Panel panel) override { inner_.panels->repaintPanel(panel); }
  // Balloon
  void showWords(const Text& text, SeatNo speaker) override {
    inner_.balloon->showWords(text, speaker);
  }
  void hideBalloon() override { inner_.balloon->hideBalloon(); }
  // StatusLine
  void showStatus(const TableStatus& status) override {
    if (inner_.status != nullptr) inner_.status->showStatus(status);
  }
  void showDeciding(SeatNo s) override {
    if (inner_.status != nullptr) inner_.status->showDeciding(s);
  }

 protected:
  Services inner_;
};

}  // namespace zolba::platform
