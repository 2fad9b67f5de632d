#!/usr/bin/env bash
# Writes the list of the window's functions that run while it starts and plays by itself
# (src/ui/hot-code.txt), which the linker lays side by side at the end of the program's code.
# A page of the program is in memory as soon as anything on it runs (and the kernel maps its
# neighbours with it), so code that runs in every game is kept together and code that seldom
# runs (hosting a table, the statistics window, reading a desktop deck) stays on the disk.
#
# The game plays under callgrind for SECONDS seconds (default 240: a few dealing rounds, boxes
# closed as a player would, and a "Game Over" box). Run it again when the code the table runs in
# play has changed much; a function missing from the list is only laid out with the rest.
# Usage: tools/ui/hot-code.sh ZOLBA_BINARY [SECONDS] [DISPLAY_NUMBER]
set -euo pipefail
bin=$(realpath "$1") secs=${2:-240} dn=${3:-98}
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
SELFPLAY_LAUNCH="valgrind --tool=callgrind --demangle=no --callgrind-out-file=$out/cg.%p" \
  "$root/tools/ui/selfplay.sh" "$bin" "$root/data" "$secs" "$dn" >/dev/null
python3 - "$bin" "$out" "$root/src/ui/hot-code.txt" <<'EOF'
import glob, re, sys

program, folder, target = sys.argv[1:4]
names = set()
for path in glob.glob(folder + "/cg.*"):
    objects, functions, current = {}, {}, None
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = re.match(r"^(c?)(ob|fn)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
            if not m:
                continue
            called, kind, key, name = m.groups()
            table = objects if kind == "ob" else functions
            if name:
                table[key] = name
            if called:
                continue
            if kind == "ob":
                current = objects.get(key)
            elif current == program:
                names.add(functions[key])
sections = set()
for name in names:
    name = re.sub(r"'\d+$", "", name)  # callgrind's mark of a recursive call
    if name.startswith("0x") or name.startswith("("):
        continue  # a stub with no name of its own
    if name.endswith(".cold"):
        sections.add(".text.unlikely." + name[: -len(".cold")])
    elif name == "main" or name.startswith("_GLOBAL__sub_I_"):
        sections.add(".text.startup." + name)
    else:
        sections.add(".text." + name)
        # A complete object's constructor or destructor is the base object's, under another name.
        base = re.sub(r"([CD])1E", r"\g<1>2E", name)
        if base != name:
            sections.add(".text." + base)
if len(sections) < 100:
    sys.exit(f"only {len(sections)} functions ran: the game did not play")
with open(target, "w", encoding="utf-8") as f:
    f.write("".join(s + "\n" for s in sorted(sections)))
print(f"{target}: {len(sections)} functions")
EOF
