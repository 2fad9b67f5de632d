/*
 * Holds one process-wide watcher, never null: passing nullptr restores the do-nothing one.
 */
#include "game/events.h"

namespace zolba {

namespace {
GameEvents nobody;
GameEvents* watcher = &nobody;
}  // namespace

GameEvents& events() { return *watcher; }
void setEvents(GameEvents* w) { watcher = w != nullptr ? w : &nobody; }

}  // namespace zolba
