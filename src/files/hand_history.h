// The hand history folder: one JSON Lines file a day, "YYYY-MM-DD.jsonl", that never grows past
// its limit in all; the oldest days go first.
#pragma once

#include <cstdint>
#include <string>

namespace zolba {

inline const char* const kHandHistoryFolder = "logs";
inline constexpr std::uintmax_t kHandHistoryDefaultBytes = 20ull * 1024 * 1024;

class HandHistoryFolder {
 public:
  HandHistoryFolder(std::string folder, std::uintmax_t maxBytes)
      : folder_(std::move(folder)), maxBytes_(maxBytes) {}
  void setLimit(std::uintmax_t maxBytes) { maxBytes_ = maxBytes; }
  std::uintmax_t limit() const { return maxBytes_; }
  const std::string& folder() const { return folder_; }

  // Adds the lines (each with its line end) to the file of the day, after making room for them:
  // whole days go first, oldest first, then the oldest hands of the day itself. False when the
  // lines could not be written or are larger than the whole limit.
  bool append(const std::string& day, const std::string& lines);
  // The bytes the folder holds now.
  std::uintmax_t size() const;

 private:
  void makeRoom(const std::string& dayFile, std::uintmax_t needed);
  std::string folder_;
  std::uintmax_t maxBytes_;
};

}  // namespace zolba
