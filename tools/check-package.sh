#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages from the sources as a distribution does (tools/build-package.sh:
# dpkg-buildpackage -us -uc -b), and checks them: lintian on every package made, at --pedantic,
# with no error and no warning; the installed desktop entry and software-centre description
# validated; the packages installed, the installed tools answering, the installed game started
# under a virtual X server as the desktop entry starts it (a fresh home, no runtime folder, no
# sound device, from a folder that holds none of its files), its table window seen with the
# game's icon and its game folder made; then the packages purged, leaving none of their files.
# As root (CI).
#   tools/check-package.sh [FOLDER]
# FOLDER (build-deb unless given) receives the packages and the build's log.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$here/build-deb}"

"$here/tools/build-package.sh" "$out" >/dev/null
out="$(cd "$out" && pwd)"
changes=$(ls "$out"/ostrel-zolba_*.changes)
mapfile -t debs < <(cd "$out" && ls ./*.deb)
echo "packages: ${debs[*]#./}"
deb=$(ls "$out"/ostrel-zolba_*.deb)
dbgsym=$(ls "$out"/ostrel-zolba-dbgsym_*.deb)
dpkg-deb -f "$deb" Package Section Depends Recommends Suggests

# lintian reads the .changes and every package it lists; its errors and warnings fail the check,
# its information and pedantic tags are shown.
status=0
lintian --pedantic --display-info --fail-on error,warning "$changes" >"$out/lintian.txt" 2>&1 ||
  status=$?
grep -v '^running with root privileges' "$out/lintian.txt" || true
[[ $status -eq 0 ]] || { echo "lintian: errors or warnings (status $status)" >&2; exit 1; }
echo "lintian --pedantic: no error, no warning in $(basename "$changes") and ${#debs[@]} packages"

# The debugging symbols are those of the programs in the package, by their build ids.
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
symbols=$(dpkg-deb -c "$dbgsym")
for f in usr/games/zolba usr/games/zolba-sim usr/games/zolba-lab \
  usr/lib/games/ostrel-zolba/libzolba-sound.so; do
  id=$(readelf -n "$unpacked/$f" | sed -n 's/.*Build ID: //p')
  [[ -n $id ]] || { echo "$f has no build id" >&2; exit 1; }
  grep -q "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug$" <<<"$symbols" ||
    { echo "the debugging symbols of $f ($id) are not in $(basename "$dbgsym")" >&2; exit 1; }
done
rm -rf "$unpacked"
echo "debugging symbols: one for each program and the sound module"

work=$(mktemp -d)
xvfb=
game=
installed=()
cleanup() {
  [[ -n $game ]] && kill "$game" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
  for p in ostrel-zolba-dbgsym ostrel-zolba; do
    if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      DEBIAN_FRONTEND=noninteractive apt-get purge -y "$p" >/dev/null
    fi
  done
}
trap cleanup EXIT

cp "$deb" "$dbgsym" "$work/"
(cd "$work" && DEBIAN_FRONTEND=noninteractive apt-get install -y \
  ./"$(basename "$deb")" ./"$(basename "$dbgsym")" 2>&1 >/dev/null | grep -v '^debconf: delaying' >&2 || true)
dpkg-query -W -f='${Status}' ostrel-zolba ostrel-zolba-dbgsym | grep -q "install ok installed" ||
  { echo "the packages did not install" >&2; exit 1; }
mapfile -t installed < <(dpkg-query -L ostrel-zolba ostrel-zolba-dbgsym)
for f in /usr/games/{zolba,ostrel-zolba,zolba-sim,zolba-lab} \
  /usr/lib/games/ostrel-zolba/libzolba-sound.so \
  /usr/share/man/man6/{zolba,ostrel-zolba,zolba-sim,zolba-lab}.6.gz \
  /usr/share/doc/ostrel-zolba/{copyright,changelog.gz} \
  /usr/share/ostrel-zolba/zolba.cfg /usr/share/ostrel-zolba/help/zolba-help{,_de,_fr}.html \
  /usr/share/applications/ostrel-zolba.desktop /usr/share/metainfo/ostrel-zolba.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/ostrel-zolba.svg \
  /usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/ostrel-zolba.png; do
  [[ -e $f ]] || { echo "not installed: $f" >&2; exit 1; }
done
desktop-file-validate /usr/share/applications/ostrel-zolba.desktop
appstreamcli validate --no-net /usr/share/metainfo/ostrel-zolba.metainfo.xml >/dev/null
echo "desktop entry and software-centre description: valid"
# The tools answer from where the package put them.
for tool in zolba-sim zolba-lab; do
  usage=$(/usr/games/$tool --help) || true
  [[ $usage == "usage: $tool"* ]] || { echo "$tool does not start: $usage" >&2; exit 1; }
  [[ $(/usr/games/$tool --version) == "$tool $(dpkg-query -W -f='${Version}' ostrel-zolba)" ]] ||
    { echo "$tool --version does not say the package's version" >&2; exit 1; }
done

# The installed game, started with the desktop entry's command.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/ostrel-zolba.desktop)
read -r -a command <<<"${exec_line//%[a-zA-Z]/}"
# The X server picks a free display and says which once it takes clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
read -r -t 60 number <"$work/display" || { echo "the X server did not start" >&2; exit 1; }
display=:$number
mkdir -p "$work/home"
(cd / && exec env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME="$work/home" \
  DISPLAY="$display" "${command[@]}" 2>"$work/stderr") &
game=$!
window=
for _ in $(seq 100); do
  window=$(xwininfo -display "$display" -root -tree 2>/dev/null |
    sed -n 's/^ *\(0x[0-9a-f]*\) "Ostrel (Zolba) Card Game".*/\1/p' | head -n 1)
  [[ -n $window ]] && break
  sleep 0.1
done
sleep 0.5
icon=
[[ -n $window ]] && icon=$(xprop -display "$display" -id "$window" _NET_WM_ICON 2>/dev/null | head -c 200)
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
game=
[[ -n $window ]] || { echo "the installed game showed no window" >&2; cat "$work/stderr" >&2; exit 1; }
echo "window: seen (started as \"$exec_line\")"
[[ $icon == *"_NET_WM_ICON(CARDINAL) = "* ]] || { echo "the window has no icon: $icon" >&2; exit 1; }
echo "window icon: set"
folder="$work/home/.local/share/ostrel-zolba"
for f in zolba.cfg bets.txt cards.txt points.txt shuffle.wav help/zolba-help{,_de,_fr}.html \
  .shipped-files; do
  [[ -f $folder/$f ]] || { echo "game folder lacks $f" >&2; exit 1; }
done
echo "game folder: made"
if [[ -s $work/stderr ]]; then
  echo "the installed game wrote to standard error:" >&2
  cat "$work/stderr" >&2
  exit 1
fi
echo "standard error: quiet"

# Purged, the packages leave none of their files or folders (the folders they share with other
# packages stay).
DEBIAN_FRONTEND=noninteractive apt-get purge -y ostrel-zolba-dbgsym ostrel-zolba >/dev/null
left=()
for f in "${installed[@]}"; do
  [[ -e $f && ! -d $f ]] && left+=("$f")
done
for d in /usr/share/ostrel-zolba /usr/lib/games/ostrel-zolba /usr/share/doc/ostrel-zolba \
  /usr/share/doc/ostrel-zolba-dbgsym; do
  [[ -e $d ]] && left+=("$d")
done
for p in ostrel-zolba ostrel-zolba-dbgsym; do
  if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -qv ' not-installed$'; then
    left+=("$p: $(dpkg-query -W -f='${Status}' "$p")")
  fi
done
[[ ${#left[@]} -eq 0 ]] || { printf 'left after the purge: %s\n' "${left[@]}" >&2; exit 1; }
echo "purge: clean"
echo "package check: $SECONDS s"
