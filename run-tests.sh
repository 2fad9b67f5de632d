#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in a normal build and in an
# AddressSanitizer + LeakSanitizer + UndefinedBehaviorSanitizer build of the engine, the window
# and its GUI tests. Then runs every fuzz target of the readers of outside input
# (ZOLBA_FUZZ_SECONDS each, 60 unless set; 0 skips them) and checks the formatting.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
jobs="$(nproc)"

"$here/tools/install-deps.sh" tests

# The gcc build is warning-free, and stays so: a warning fails it.
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-Werror >/dev/null
cmake --build "$here/build" -j"$jobs"
ctest --test-dir "$here/build" --output-on-failure -j"$jobs"

cmake -S "$here" -B "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZOLBA_SANITIZE=ON \
  -DZOLBA_BUILD_UI=ON >/dev/null
cmake --build "$here/build-asan" -j"$jobs"
# Leaks of other people's libraries are listed in tests/lsan.supp; ours fail the run.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS="suppressions=$here/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$here/build-asan" --output-on-failure -j"$jobs"
# The same build's game on an X display, with ALSA and no sound device: no leak, no warning.
"$here/tools/ui/sanitized-start.sh" "$here/build-asan"

fuzz_seconds="${ZOLBA_FUZZ_SECONDS:-60}"
if [ "$fuzz_seconds" != 0 ]; then
  "$here/fuzz/run.sh" "$fuzz_seconds"
fi

cd "$here"
tools/check-layers.sh
git ls-files -co --exclude-standard -- '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "formatting: clean"
