#!/usr/bin/env bash
# Writes a set with its sprite sheets (PNG and WebP, 1x and 2x, every state) by the real
# program, then checks in Chromium that each sprite button shows exactly its single image.
# Usage: run_sprite_test.sh TESSARO_BINARY. Exits 77 (skipped) where Chromium, node or
# playwright-core (installed by scripts/test) is absent.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tessaro="$1"
source "$here/browser_needs.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'home,Home\r\nabout,About us\r\ncontact,Contact\r\n' > "$work/script.txt"
for formats in png png,webp; do
    TESSARO_HOME="$work/home" "$tessaro" batch "$work/script.txt" --shape rounded-ends --antialias --padding 6 \
        --transparent --scales 1,2 --states normal,hover,pressed,disabled --format "$formats" --sprite --sheet \
        -o "$work/sets/$formats" 2>/dev/null
done
node "$here/sprite_test.js" "$work/sets"
