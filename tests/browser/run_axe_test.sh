#!/usr/bin/env bash
# Writes the pages of a set in every format (images alone, the states without normal, SVG, CSS
# buttons as links and as buttons, all three side by side in another language) by the real
# program, then checks every page with axe-core in Chromium.
# Usage: run_axe_test.sh TESSARO_BINARY. Exits 77 (skipped) where Chromium, node,
# playwright-core or axe-core (installed by scripts/test) is absent.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tessaro="$1"
source "$here/browser_needs.sh"
if [ ! -e "$here/node_modules/axe-core/axe.min.js" ]; then
    echo "skipped: the accessibility test needs axe-core in tests/browser/node_modules (scripts/test installs it)"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'home,Home\r\nabout,About us\r\n1 & <b>,Fish & chips\r\n' > "$work/script.txt"
design=(--shape rounded-ends --inlay-colour '#1d4ed8' --bevel-colour '#3b82f6' --text-colour white)
set_of() {
    local name="$1"; shift
    TESSARO_HOME="$work/home" "$tessaro" batch "$work/script.txt" "${design[@]}" --sheet -o "$work/pages/$name" "$@" \
        2>/dev/null
}
set_of images --format png --transparent --scales 1,2 --states normal,hover,pressed,disabled
set_of no-normal --format png --states hover,pressed
set_of svg --format svg --states normal,disabled
set_of css --format css --states normal,hover,pressed,disabled
set_of all --format png,svg,css --element button --lang fr --states normal,hover,disabled
node "$here/axe_test.js" "$work/pages"
