#!/usr/bin/env bash
# Writes fluid CSS buttons (the default of --format css) beside the anti-aliased PNGs of the same
# designs by the real program: every shape, gradient and flat, the looks beyond the bevel
# (looks.sh) and every preset of the gallery, each in every state, then checks them in Chromium
# (fluid_test.js): the image's size and pixels, growing with the text, every state of a real
# element, forced colours, the focus ring, a hostile page and axe-core.
# Usage: run_fluid_test.sh TESSARO_BINARY. Exits 77 (skipped) where Chromium, node or
# playwright-core (installed by scripts/test) is absent.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tessaro="$1"
source "$here/browser_needs.sh"
if [ ! -e "$here/node_modules/axe-core/axe.min.js" ]; then
    echo "skipped: the fluid CSS test needs axe-core in tests/browser/node_modules (scripts/test installs it)"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# write FOLDER DESIGN OPTION...: the button "Sign up" as PNGs and as a fluid CSS button.
write() {
    local folder="$1"; shift
    TESSARO_HOME="$work/home" "$tessaro" render -c 'Sign up' "$@" \
        --states normal,hover,pressed,disabled --antialias --transparent \
        --format png,css -o "$work/sets/$folder/pill" 2>/dev/null
}
base=(--bevel 4 --inlay-colour '#1d4ed8' --bevel-colour '#3b82f6' --hilight-colour '#bfdbfe'
      --shadow-colour '#1e3a8a' --text-colour white --text-shadow-colour '#0f172a' --padding 6,2)
for shape in rectangle rounded-ends rounded-corners rounded-rect rectangle-gradient; do
    for bevel in gradient flat; do
        write "$shape-$bevel" --shape "$shape" "--$bevel" "${base[@]}"
    done
done
source "$here/looks.sh"
for look in "${looks[@]}"; do
    read -r shape bevel field options <<<"$look"
    read -ra options <<<"$options"
    write "$shape-$bevel.$field" --shape "$shape" "--$bevel" "${base[@]}" "${options[@]}"
done
while read -r name _; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    write "preset.$name" -t "$name"
done < "$here/../../data/Presets/presets.txt"
# FLUID_TEST_SETS=DIR keeps the sets written; FLUID_TEST_SHOTS=DIR keeps the screenshots.
if [[ -n "${FLUID_TEST_SETS:-}" ]]; then cp -r "$work/sets" "$FLUID_TEST_SETS"; fi
node "$here/fluid_test.js" "$work/sets"
