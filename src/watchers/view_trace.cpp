// SPDX-License-Identifier: GPL-3.0-or-later
#include "watchers/view_trace.h"

#include <string_view>

namespace zolba {

// One line of the view trace, built in the trace's buffer and given to the sink when it goes.
class ViewTrace::Line {
 public:
  Line(ViewTrace& trace, std::string_view word) : t_(trace), s_(trace.buffer_) {
    s_.clear();
    s_ += "{\"w\":\"";
    s_ += word;
    s_ += '"';
  }
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;
  ~Line() {
    s_ += '}';
    if (t_.sink_) t_.sink_(s_);
  }
  Line& num(std::string_view key, long long v) {
    field(key);
    s_ += std::to_string(v);
    return *this;
  }
  Line& flag(std::string_view key, bool v) {
    field(key);
    s_ += v ? "true" : "false";
    return *this;
  }
  Line& str(std::string_view key, const std::string& v) {
    field(key);
    s_ += jsonString(v);
    return *this;
  }
  // A text: its id, its arguments and its English as shown.
  Line& text(const platform::Text& t) {
    field("id");
    s_ += '"';
    s_ += platform::textIdName(t.id);
    s_ += '"';
    if (t.id != platform::TextId::AsIs && !t.args[0].empty()) {
      std::size_t n = platform::Text::kMaxArgs;
      while (n > 0 && t.args[n - 1].empty()) --n;
      field("args");
      s_ += '[';
      for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) s_ += ',';
        s_ += jsonString(t.args[i]);
      }
      s_ += ']';
    }
    platform::english(t, t_.said_);
    return str("text", t_.said_);
  }
  Line& rect(const platform::TableRect& r) {
    field("at");
    s_ += '[' + std::to_string(r.x) + ',' + std::to_string(r.y) + ',' + std::to_string(r.width) +
          ',' + std::to_string(r.height) + ']';
    return *this;
  }

 private:
  void field(std::string_view key) {
    s_ += ",\"";
    s_ += key;
    s_ += "\":";
  }
  ViewTrace& t_;
  std::string& s_;
};

void ViewTrace::bare(std::string_view word) {
  const Line said(*this, word);  // a word with nothing more to it
}

ViewTrace::ViewTrace(const platform::Services& inner, LineSink sink, platform::ScreenMetrics table)
    : PassOn(inner), sink_(std::move(sink)), table_(table) {
  faceUp_.fill(true);
}

platform::Services ViewTrace::services() {
  platform::Services s = PassOn::services();
  s.watched = true;
  return s;
}

void ViewTrace::card(const char* op, CardId c, SeatNo s, int place, bool at) {
  Line l(*this, "card");
  l.str("op", op).num("card", c);
  if (s != 0) l.num("seat", s).num("place", place);
  if (at) {
    const platform::Place p =
        s == 0 ? platform::pileTop(table_.size()) : platform::cardPlace(s, place, table_.size());
    l.num("x", p.x).num("y", p.y);
  }
  if (c > 0 && c <= kDeckSize) l.flag("faceUp", faceUp_[static_cast<std::size_t>(c)]);
}

void ViewTrace::selectBack(int design) {
  PassOn::selectBack(design);
  Line(*this, "back").num("design", design);
}
void ViewTrace::showPile(int design) {
  PassOn::showPile(design);
  for (const platform::Place p : platform::pileBacks(table_.size()))
    Line(*this, "pileBack").num("design", design).num("x", p.x).num("y", p.y);
}
void ViewTrace::showBackOnPile(int design) {
  PassOn::showBackOnPile(design);
  const platform::Place p = platform::pilePlace(table_.size());
  Line(*this, "pileBack").num("design", design).num("x", p.x).num("y", p.y);
}
void ViewTrace::clearCards() {
  PassOn::clearCards();
  faceUp_.fill(true);
  onPile_ = 0;
  bare("cardsReset");
}
void ViewTrace::turnUpOnPile(CardId c) {
  PassOn::turnUpOnPile(c);
  onPile_ = c;
  card("place", c, 0, 0, true);
}
void ViewTrace::dealCard(CardId c, SeatNo s, int place, bool faceUp) {
  PassOn::dealCard(c, s, place, faceUp);
  if (c > 0 && c <= kDeckSize) faceUp_[static_cast<std::size_t>(c)] = faceUp;
  const bool fromPile = onPile_ == c;
  if (fromPile) onPile_ = 0;
  card(fromPile ? "move" : "place", c, s, place, true);
}
void ViewTrace::turnCard(CardId c, SeatNo s, int place, bool faceUp) {
  PassOn::turnCard(c, s, place, faceUp);
  if (c > 0 && c <= kDeckSize) faceUp_[static_cast<std::size_t>(c)] = faceUp;
  card("turn", c, s, place, true);
}
void ViewTrace::takeCard(CardId c, SeatNo s, int place) {
  PassOn::takeCard(c, s, place);
  card("takeAway", c, s, place, false);
}

bool ViewTrace::playWave(const std::string& file, bool synchronous, bool defaultAllowed) {
  Line(*this, "sound").str("file", file).flag("toEnd", synchronous);
  return PassOn::playWave(file, synchronous, defaultAllowed);
}
void ViewTrace::alert() {
  bare("alert");
  PassOn::alert();
}
std::int32_t ViewTrace::playTimed(const std::string& file, bool defaultAllowed) {
  Line(*this, "sound").str("file", file).flag("toEnd", true);
  return PassOn::playTimed(file, defaultAllowed);
}

void ViewTrace::messageBox(const platform::Text& text, const platform::Text& caption,
                           platform::Icon icon, platform::Reply<platform::Done>* closed) {
  {
    Line l(*this, "box");
    l.text(text);
    platform::english(caption, said_);
    l.str("caption", said_).num("icon", static_cast<int>(icon)).flag("waited", closed != nullptr);
  }
  PassOn::messageBox(text, caption, icon, closed);
}

void ViewTrace::panel(const char* which, SeatNo s, const std::string& text) {
  Line l(*this, "panel");
  l.str("panel", which);
  if (s != 0) l.num("seat", s);
  l.str("text", text);
}
void ViewTrace::createPanels() {
  PassOn::createPanels();
  bare("panels");
}
void ViewTrace::showPoints(SeatNo s, const std::string& text) {
  PassOn::showPoints(s, text);
  panel("points", s, text);
}
void ViewTrace::showBet(SeatNo s, Chips bet) {
  PassOn::showBet(s, bet);
  panel("bets", s, std::to_string(bet));
}
void ViewTrace::showBank(SeatNo s, Chips bank) {
  PassOn::showBank(s, bank);
  panel("bank", s, std::to_string(bank));
}
void ViewTrace::showPot(Chips pot) {
  PassOn::showPot(pot);
  panel("pot", 0, std::to_string(pot));
}
void ViewTrace::setPointsCaption(const platform::Text& caption) {
  PassOn::setPointsCaption(caption);
  Line(*this, "panel").str("panel", "pointsCaption").text(caption);
}

void ViewTrace::showWords(const platform::Text& text, SeatNo speaker) {
  PassOn::showWords(text, speaker);
  Line(*this, "words")
      .num("seat", speaker)
      .text(text)
      .rect(platform::balloonPlace(speaker, table_.size()));
}
void ViewTrace::hideBalloon() {
  PassOn::hideBalloon();
  bare("wordsGone");
}

void ViewTrace::wipeFelt() {
  PassOn::wipeFelt();
  bare("wipe");
}
void ViewTrace::showInstruction(bool abovePile, const platform::Text& text) {
  PassOn::showInstruction(abovePile, text);
  const platform::Place p = platform::instructionPlace(abovePile, table_);
  Line(*this, "text").text(text).num("x", p.x).num("y", p.y);
}
void ViewTrace::showSeatName(SeatNo s, const std::string& name, bool dealer) {
  PassOn::showSeatName(s, name, dealer);
  const platform::Place p = platform::namePlace(s, table_);
  Line(*this, "name")
      .num("seat", s)
      .str("text", name)
      .flag("dealer", dealer)
      .num("x", p.x)
      .num("y", p.y);
}

void ViewTrace::showStatus(const platform::TableStatus& st) {
  PassOn::showStatus(st);
  Line(*this, "status")
      .num("hand", st.hand)
      .num("of", st.handsInRound)
      .str("dealer", st.dealer)
      .num("pot", st.pot)
      .text(st.next);
}
void ViewTrace::showDeciding(SeatNo s) {
  PassOn::showDeciding(s);
  Line(*this, "deciding").num("seat", s);
}

}  // namespace zolba
