# Shared by the window's scripts: finds the program and gives it a virtual X server and a game
# folder of its own. Sourced, not run.

# find_zolba BUILD_DIR...: the first built program of those folders, or ZOLBA_BIN.
find_zolba() {
  bin=${ZOLBA_BIN:-}
  if [[ -z $bin ]]; then
    for b in "$@"; do
      if [[ -x $root/$b/src/ui/zolba ]]; then bin=$root/$b/src/ui/zolba; break; fi
    done
  fi
  [[ -x $bin ]] || { echo "no zolba program found (set ZOLBA_BIN)" >&2; exit 1; }
  bin=$(realpath "$bin")  # the game runs in a folder of its own
}

# start_table_server FIRST_DISPLAY: a fresh copy of the data as the game folder (and current
# folder), Xvfb at 1280x800 on one of nine displays from FIRST_DISPLAY, both gone at exit
# together with the game ($pid).
start_table_server() {
  game=$(mktemp -d)
  cp -r "$root/data/." "$game/"
  display=:$(($1 + RANDOM % 9))
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  pid=
  trap cleanup EXIT
  export DISPLAY=$display XDG_RUNTIME_DIR=$game ZOLBA_GAME_DIR=$game
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  cd "$game"
}

cleanup() {
  [[ -n ${pid:-} ]] && kill "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$game"
}
