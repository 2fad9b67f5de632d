// The sound module's entry points. The module owns SDL in the program: it is started with the
// first sound and shut down in full when the sound ends or no device is found.
#include <SDL.h>
#include <dlfcn.h>

#include <new>

#include "ui/sdl_sound.h"

namespace {

// SDL shut down before the module goes. ALSA keeps the configuration it has read in a global of
// its own, which nothing would reach once the library is unloaded with the module: it is freed
// here (and read again should the sound ever be opened anew).
void endSdl() {
  SDL_Quit();
  if (void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD)) {
    if (const auto freeConfig =
            reinterpret_cast<int (*)()>(::dlsym(alsa, "snd_config_update_free_global")))
      freeConfig();
    ::dlclose(alsa);
  }
}

}  // namespace

zolba::platform::Sound* zolba_open_sound() {
  auto* sound = new (std::nothrow) zolba::ui::SdlSound();
  if (sound != nullptr && sound->available()) return sound;
  delete sound;
  endSdl();
  return nullptr;
}

void zolba_close_sound(zolba::platform::Sound* sound) {
  delete sound;
  endSdl();
}
