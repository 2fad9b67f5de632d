// The game's sounds: SDL's playback, opened once the table is up, and the window system's bell
// for the alert when there is no playback device.
#pragma once

#include <QApplication>
#include <memory>

#include "ui/sdl_sound.h"

namespace zolba::ui {

class DesktopSound final : public platform::Sound {
 public:
  // Opens the playback device (at the latest on the first sound).
  void open() {
    if (!sdl_) sdl_ = std::make_unique<SdlSound>();
  }
  bool available() const { return sdl_ && sdl_->available(); }
  bool playWave(const std::string& file, bool synchronous, bool defaultAllowed) override {
    open();
    return sdl_->playWave(file, synchronous, defaultAllowed);
  }
  void messageBeep() override {
    open();
    if (sdl_->available()) {
      sdl_->messageBeep();
    } else {
      QApplication::beep();
    }
  }

 private:
  std::unique_ptr<SdlSound> sdl_;
};

}  // namespace zolba::ui
