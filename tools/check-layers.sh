#!/usr/bin/env bash
# The layers of src/ include one way only:
#   ui -> net -> watchers -> game -> players -> files -> platform -> system -> text
# A folder may include its own headers and those of the folders after it; all but ui are
# standard C++ only (no Qt). Prints every include against that order and
# fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
order=(ui net watchers game players files platform system text)
rank() {
  local i
  for i in "${!order[@]}"; do [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}
bad=0
for dir in "${order[@]}"; do
  [ -d "$root/src/$dir" ] || continue
  mine=$(rank "$dir")
  while IFS= read -r -d '' file; do
    while IFS= read -r line; do
      inc=$(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([a-z_]+)\/.*".*/\1/p' <<<"$line")
      if [ -n "$inc" ]; then
        theirs=$(rank "$inc")
        if [ "$theirs" -lt 0 ] || [ "$theirs" -lt "$mine" ]; then
          echo "${file#"$root"/}: $line (src/$dir may not include src/$inc)"
          bad=1
        fi
      fi
      if [ "$dir" != ui ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' <<<"$line"; then
        echo "${file#"$root"/}: $line (src/$dir is standard C++ only)"
        bad=1
      fi
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file")
  done < <(find "$root/src/$dir" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done
[ "$bad" -eq 0 ] && echo "layers: every include goes one way"
exit "$bad"
