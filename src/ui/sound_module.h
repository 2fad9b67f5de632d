// The sound module "libzolba-sound.so": the two entry points the desktop sound looks up in it.
#pragma once

#include "platform/platform.h"

// The sound module's two entry points, looked up by name once the module is loaded; everything
// else in it stays hidden. zolba_open_sound gives a new SdlSound with its playback device open,
// or nullptr when there is no device (SDL is then shut down again, so the module can be
// unloaded). zolba_close_sound ends a sound given by zolba_open_sound.
extern "C" {
[[gnu::visibility("default")]] zolba::platform::Sound* zolba_open_sound();
[[gnu::visibility("default")]] void zolba_close_sound(zolba::platform::Sound* sound);
}
