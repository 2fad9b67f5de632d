#include "files/history.h"

#include <array>
#include <cstdio>

#include "files/textio.h"

namespace zolba {

namespace {

constexpr const char* kHistoryFile = "winners.hst";
// One read of the history: up to and including the line end, at most 31 characters, so a chunk
// is normally one whole line.
constexpr std::size_t kChunkRead = 31;
constexpr std::size_t kNameColumns = 15;

}  // namespace

// The name field is 15 bytes wide, as the file has always had it: the name is cut to 15 bytes,
// never inside a UTF-8 character, and padded with spaces to 15 bytes. Counting bytes rather than
// characters keeps every line, whatever the name, within one 31-byte read, so one line is
// always one slot of the history.
std::string championLine(const std::string& name, Chips bank) {
  std::string line = cutUtf8(name, kNameColumns);
  line.append(kNameColumns - line.size(), ' ');
  line += " -> ";
  line += std::to_string(bank);
  line += " chips\n";
  return line;
}

void recordChampion(WinnersStore& winners, const std::string& name, Chips bank) {
  if (!winners.kept) return;
  auto& store = winners.lines;
  std::size_t position = 0;
  {
    TextReader reader(kHistoryFile);
    if (reader.isOpen()) {
      std::size_t filled = 0;
      std::string chunk;
      // A chunk during whose reading the file ended is not kept: a last line without its line
      // end is lost.
      while (filled < store.size() && reader.readChunk(chunk, kChunkRead, false) &&
             !reader.atEnd()) {
        store[filled++] = chunk;
      }
      position = 0;
      while (position < store.size() && !store[position].empty()) ++position;
      if (position == store.size()) {
        for (std::size_t i = 0; i + 1 < store.size(); ++i) store[i] = store[i + 1];
        position = store.size() - 1;
      }
    }
  }
  store[position] = championLine(name, bank);

  std::FILE* file = std::fopen(kHistoryFile, "wb");  // LF line ends, the Linux text form
  if (file == nullptr) return;  // the round carries on; the line stays in the store
  for (const std::string& line : store) {
    if (!line.empty()) std::fwrite(line.data(), 1, line.size(), file);
  }
  std::fclose(file);
}

std::string winnersText() {
  std::string text;
  TextReader reader(kHistoryFile);
  if (!reader.isOpen()) return text;
  std::string chunk;
  while (reader.readChunk(chunk, kChunkRead, false) && !reader.atEnd()) {
    if (text.size() + chunk.size() > kHistoryTextMax) break;  // the dialog's room is full
    text += chunk;
  }
  return text;
}

}  // namespace zolba
