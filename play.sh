#!/usr/bin/env bash
# Installs what is missing, builds the game, prepares the player's game folder and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

"$here/tools/install-deps.sh" game
cmake -S "$here" -B "$here/build-release" -DCMAKE_BUILD_TYPE=Release -DZOLBA_BUILD_TESTS=OFF >/dev/null
cmake --build "$here/build-release" --target zolba -j"$(nproc)"

# The game keeps its files in the player's own folder; shipped files are copied in only where
# none is there yet, so the player's names and history are never overwritten.
game_dir="${XDG_DATA_HOME:-$HOME/.local/share}/ostrel-zolba"
mkdir -p "$game_dir/help"
for f in "$here"/data/*; do
  [ -f "$f" ] && [ ! -e "$game_dir/$(basename "$f")" ] && cp "$f" "$game_dir/"
done
for f in "$here"/data/help/*; do
  [ -f "$f" ] && cp "$f" "$game_dir/help/"
done
cd "$game_dir"
exec "$here/build-release/src/ui/zolba" "$@"
