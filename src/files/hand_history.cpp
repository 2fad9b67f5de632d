#include "files/hand_history.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/file_access.h"

namespace zolba {

namespace {

namespace fs = std::filesystem;

// A day's file: "YYYY-MM-DD.jsonl".
bool isDayFile(const fs::path& p) {
  const std::string name = p.filename().string();
  if (name.size() != 16 || p.extension() != ".jsonl") return false;
  for (std::size_t i = 0; i < 10; ++i) {
    const bool dash = i == 4 || i == 7;
    if (dash ? name[i] != '-' : (name[i] < '0' || name[i] > '9')) return false;
  }
  return true;
}

std::uintmax_t fileSize(const fs::path& p) {
  std::error_code error;
  const auto n = fs::file_size(p, error);
  return error ? 0 : n;
}

}  // namespace

std::uintmax_t HandHistoryFolder::size() const {
  std::uintmax_t total = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    if (entry.is_regular_file(error)) total += fileSize(entry.path());
  }
  return total;
}

void HandHistoryFolder::makeRoom(const std::string& dayFile, std::uintmax_t needed) {
  std::uintmax_t total = size();
  if (total + needed <= maxBytes_) return;
  std::vector<fs::path> days;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    if (entry.is_regular_file(error) && isDayFile(entry.path()) && entry.path() != dayFile)
      days.push_back(entry.path());
  }
  std::sort(days.begin(), days.end());  // the names sort by date
  for (const fs::path& day : days) {
    if (total + needed <= maxBytes_) return;
    const std::uintmax_t n = fileSize(day);
    if (fs::remove(day, error)) total -= std::min(total, n);
  }
  if (total + needed <= maxBytes_) return;
  // Only the day itself is left to give room: its oldest hands go, a whole hand at a time.
  std::ifstream in(dayFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  in.close();
  const std::string old = text.str();
  const std::uintmax_t over = total + needed - maxBytes_;
  std::size_t cut = 0;
  while (cut < old.size() && cut < over) {
    const std::size_t end = old.find('\n', cut);
    cut = end == std::string::npos ? old.size() : end + 1;
  }
  // The file starts again at a deal.
  while (cut < old.size() && old.compare(cut, 13, "{\"ev\":\"deal\",") != 0) {
    const std::size_t end = old.find('\n', cut);
    cut = end == std::string::npos ? old.size() : end + 1;
  }
  if (cut >= old.size()) {
    fs::remove(dayFile, error);
  } else {
    replaceFile(dayFile.c_str(), old.substr(cut));
  }
}

bool HandHistoryFolder::append(const std::string& day, const std::string& lines) {
  if (lines.empty()) return true;
  if (lines.size() > maxBytes_) return false;
  std::error_code error;
  fs::create_directories(folder_, error);
  const std::string dayFile = (fs::path(folder_) / (day + ".jsonl")).string();
  makeRoom(dayFile, lines.size());
  std::ofstream out(dayFile, std::ios::binary | std::ios::app);
  out << lines;
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace zolba
