#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The table in another language under a virtual X server with a window manager: a person's turn
# dialog with its Hint open, the Hint's line in that language.
#   tools/ui/language-shots.sh LANGUAGE OUTPUT.png [WIDTHxHEIGHT]
# LANGUAGE: de or fr (en: English). ZOLBA_BIN picks the program.
set -euo pipefail
language=${1:?usage: language-shots.sh LANGUAGE OUTPUT.png [WIDTHxHEIGHT]}
out=$(realpath -m "${2:?output file}")
size=${3:-1280x800}
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tools/ui/table-server.sh"
find_zolba build build-ui build-release
# The Hint's key letter in each language ("&Hint", "&Tipp", "&Conseil").
case $language in
  de) hint=alt+t ;;
  fr) hint=alt+c ;;
  *) hint=alt+h ;;
esac
export SDL_AUDIODRIVER=dummy LANGUAGE=$language
start_table_server 200 "$size"
deal_under_window_manager ""
person='^Player (Bottom|Top)$'
# The people bet what the field holds until a turn asks a person for a card, then the Hint.
for _ in $(seq 200); do
  if xdotool search --onlyvisible --name "$person" >/dev/null 2>&1; then
    break
  fi
  xdotool search --onlyvisible --name "$title" windowactivate --sync >/dev/null 2>&1 || true
  xdotool key space
  sleep 0.6
done
xdotool search --sync --onlyvisible --name "$person" windowactivate --sync >/dev/null 2>&1 || true
sleep 0.5
xdotool key "$hint"
sleep 2
import -window root "$out.full.png"
convert "$out.full.png" -strip +dither -colors 256 "$out"
rm -f "$out.full.png"
echo "saved $out"
