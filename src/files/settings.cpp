#include "files/settings.h"

#include <cstdio>
#include <string>

#include "files/textio.h"

namespace zolba {

namespace {

constexpr const char* kSettingsFile = "zolba.cfg";
// One read of the settings file: 27 characters, the line end counted as one. The rest of a
// longer line comes back as a line of its own.
constexpr std::size_t kSettingsRead = 27;

// The character at a 1-based position of a line, or -1 when the line is shorter than that.
int columnAt(const std::string& line, std::size_t position) {
  return position <= line.size() ? static_cast<unsigned char>(line[position - 1]) : -1;
}

void applyLine(const std::string& line, Settings& settings) {
  const int first = columnAt(line, 1);
  if (first == '[' || first == '/') return;  // a comment
  if (first == 'C' && columnAt(line, 5) == 'B') {
    // Only the tenth character counts; anything but 1 to 9 (or no tenth character) gives 0.
    const int digit = columnAt(line, 10);
    settings.cardBack = digit >= '1' && digit <= '9' ? digit - '0' : 0;
    return;
  }
  const int seatDigit = columnAt(line, 7);
  if (first == 'P' && seatDigit >= '1' && seatDigit <= '6') {
    // The name runs from the ninth character to the end of the read. Only a line end is dropped,
    // so a last line without one keeps its last letter; a name never exceeds 18 bytes and is
    // never cut inside a character.
    const std::string value = line.size() > 8 ? withoutLineEnd(line.substr(8)) : std::string();
    settings.names[static_cast<std::size_t>(seatDigit - '1')] = cutUtf8(value, kNameMax);
  }
}

}  // namespace

bool loadSettings(Settings& settings) {
  settings.cardBack = 2;
  TextReader reader(kSettingsFile);
  if (!reader.isOpen()) return false;
  std::string line;
  while (reader.readChunk(line, kSettingsRead, false)) applyLine(line, settings);
  return true;
}

bool saveSettings(const Settings& settings) {
  std::FILE* file = std::fopen(kSettingsFile, "wb");  // LF line ends, the Linux text form
  if (file == nullptr) return false;
  bool written = std::fprintf(file, "Sound=%s\n", settings.soundOn ? "TRUE" : "FALSE") >= 0;
  written = std::fprintf(file, "CardBack=%d\n", settings.cardBack) >= 0 && written;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    // The name is data, never a format, and is written byte for byte as stored.
    const std::string& name = settings.names[static_cast<std::size_t>(s - 1)];
    written = std::fprintf(file, "Player%d=", s) >= 0 && written;
    written = std::fwrite(name.data(), 1, name.size(), file) == name.size() && written;
    written = std::fputc('\n', file) != EOF && written;
  }
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace zolba
