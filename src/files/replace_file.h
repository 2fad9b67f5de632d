// A file replaced as a whole or not at all: the new contents go to a file of their own beside
// it, are flushed to the disk and then renamed over the old one, so that a crash at any moment
// leaves the old file or the new one, never a mix.
#pragma once

#include <string>

namespace zolba {

// False when the new file could not be written; the old one is then untouched.
bool replaceFile(const std::string& path, const std::string& bytes);

}  // namespace zolba
