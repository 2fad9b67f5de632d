#include "files/settings.h"

#include <string>

#include "files/file_access.h"
#include "files/settings_format.h"
#include "game/table.h"
#include "platform/platform.h"

namespace zolba {

namespace {

constexpr const char* kSettingsFile = "zolba.cfg";

}  // namespace

bool loadSettings() {
  table.cardBack = 2;
  const FileBytes file = readDataFile(kSettingsFile);
  if (!file.opened()) {
    const auto& os = platform::services();
    os.boxes->messageBox("Error Opening ZOLBA.CFG", "File Error", platform::Icon::Stop);
    os.window->postClose();
    return false;
  }
  const SettingsData data = parseSettings(file.bytes);
  if (data.cardBack) table.cardBack = *data.cardBack;
  for (SeatNo s = 1; s <= kSeats; ++s) {
    const auto& name = data.names[static_cast<std::size_t>(s - 1)];
    if (name) seat(s).name = *name;
  }
  return true;
}

bool saveSettings() {
  std::array<std::string, kSeats> names;
  for (SeatNo s = 1; s <= kSeats; ++s) names[static_cast<std::size_t>(s - 1)] = seat(s).name;
  // All or nothing: a failed write leaves the old file whole.
  return replaceFile(kSettingsFile, settingsText(table.soundOn != 0, table.cardBack, names));
}

}  // namespace zolba
