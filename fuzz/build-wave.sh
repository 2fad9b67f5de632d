#!/usr/bin/env bash
# Builds the wave check's fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer:  fuzz/build-wave.sh [OUT_FOLDER]   (default: build-fuzz)
# Then, for example:  build-fuzz/wave_fuzz -runs=10000000 fuzz/corpus/wave
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$here/build-fuzz}"
mkdir -p "$out"
cxx="${CXX_FUZZ:-clang++}"
"$cxx" -std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
  -fno-sanitize-recover=undefined -I"$here/src" \
  "$here/fuzz/wave_fuzz.cpp" "$here/src/platform/wave_check.cpp" -o "$out/wave_fuzz"
echo "built $out/wave_fuzz"
