#include "files/textio.h"

namespace zolba {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// How many bytes the character led by this byte takes; 1 for ASCII and for a byte that cannot
// lead a character (such a stray byte is kept as it is, it is not part of any character).
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

}  // namespace

std::string cutUtf8(std::string_view text, std::size_t maxBytes) {
  const std::size_t limit = text.size() < maxBytes ? text.size() : maxBytes;
  std::size_t kept = 0;
  while (kept < limit) {
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text[kept]));
    if (length == 1) {
      ++kept;
      continue;
    }
    // The bytes of the character that are there at all must be continuation bytes; otherwise the
    // lead byte stands alone and is kept like any stray byte.
    const std::size_t present = text.size() - kept < length ? text.size() - kept : length;
    bool wellFormed = true;
    for (std::size_t i = 1; i < present; ++i) {
      if (!isContinuation(static_cast<unsigned char>(text[kept + i]))) wellFormed = false;
    }
    if (!wellFormed) {
      ++kept;
      continue;
    }
    if (kept + length > limit) break;  // the character does not fit whole, or is incomplete
    kept += length;
  }
  return std::string(text.substr(0, kept));
}

int ChunkReader::next() {
  if (pos_ >= bytes_.size()) return -1;
  const auto c = static_cast<unsigned char>(bytes_[pos_++]);
  if (c != '\r') return c;
  if (pos_ < bytes_.size() && bytes_[pos_] == '\n') {
    ++pos_;
    return '\n';
  }
  return '\r';  // a carriage return on its own is an ordinary character
}

bool ChunkReader::readChunk(std::string& out, std::size_t maxChars, bool dropRest) {
  out.clear();
  atEnd_ = false;
  while (out.size() < maxChars) {
    const int c = next();
    if (c < 0) {
      atEnd_ = true;
      break;
    }
    out.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  if (dropRest && !out.empty() && out.back() != '\n' && !atEnd_) {
    // The rest of an overlong line goes, its line end with it.
    for (;;) {
      const int c = next();
      if (c < 0) {
        atEnd_ = true;
        break;
      }
      if (c == '\n') break;
    }
  }
  return !out.empty();
}

TextReader::TextReader(const char* path) : file_(readDataFile(path)), chunks_(file_.bytes) {}

std::string withoutLineEnd(std::string line) {
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return line;
}

}  // namespace zolba
