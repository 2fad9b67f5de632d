// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of a table played from two computers: anything read is whole and within its
// bounds, and written again it reads back the same.
#include "net/wire.h"

#include <string>

#include "promise.h"

using namespace zolba;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line = fuzz::bytesOf(data, size);
  const auto m = net::readMessage(line);
  if (!m) return 0;
  PROMISE(line.size() <= net::kMaxLine);
  PROMISE(m->name.size() <= net::kMaxText && m->text.size() <= net::kMaxText);
  PROMISE(m->preset.size() <= net::kMaxText);
  for (const std::string& a : m->refusal.args) PROMISE(a.size() <= net::kMaxText);
  PROMISE(m->kind != net::Kind::Box || (!m->data.empty() && m->data.size() <= net::kMaxLine));
  PROMISE(m->words.size() <= net::kMaxWords && m->sight.size() <= net::kMaxSight);
  for (const net::Word& w : m->words) {
    const net::WordOp* op = net::findWordOp(w.op);
    PROMISE(op != nullptr && w.numbers.size() == static_cast<std::size_t>(op->numbers));
    PROMISE(w.texts.size() == static_cast<std::size_t>(op->texts));
    for (const auto n : w.numbers) PROMISE(n >= -net::kNumberBound && n <= net::kNumberBound);
    for (const platform::Text& t : w.texts)
      for (const std::string& a : t.args) PROMISE(a.size() <= net::kMaxText);
  }
  if (m->kind == net::Kind::Knock || m->kind == net::Kind::Bet || m->kind == net::Kind::Card)
    PROMISE(m->seat >= 1 && m->seat <= 6);
  const std::string again = net::writeMessage(*m);
  const auto back = net::readMessage(again);
  PROMISE(back.has_value());
  PROMISE(net::writeMessage(*back) == again);
  return 0;
}
