/*
 * Keeps one shared copy of the service pointers, all null until install replaces it.
 */
#include "platform/platform.h"

namespace zolba::platform {

namespace {
Services installed;
}

void install(const Services& services) { installed = services; }
const Services& services() { return installed; }

}  // namespace zolba::platform
