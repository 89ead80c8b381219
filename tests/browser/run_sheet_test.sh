#!/usr/bin/env bash
# Exports a set with its page by the real program, then checks the page in Chromium.
# Usage: run_sheet_test.sh TESSARO_BINARY. Exits 77 (skipped) where Chromium, node or
# playwright-core (installed by scripts/test) is absent.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tessaro="$1"
source "$here/browser_needs.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'home,Home\r\nabout,About us\r\nshop,Shop & more\r\n' > "$work/nav.txt"
TESSARO_HOME="$work/home" "$tessaro" batch "$work/nav.txt" --shape rounded-ends --smooth --uniform-width \
    --format png --transparent --scales 1,2 --states normal,hover,pressed,disabled --sheet -o "$work/site"
node "$here/sheet_test.js" "$work/site"
# Names that percent-encode or mean something in HTML, and captions with markup, quotes and &.
printf '%s\r\n' 'faq?,Question name' 'c+d,Plus' 'a*b,Star' 'ab:c;d,Colon' 'lt<gt>,<script>alert(1)</script>' \
    'e=q,Say "hi"' 'hash#1,Tom & Jerry' 'pct%3F,Per %1 cent %2' 'amp&x,It'"'"'s' 'sp ace,Space' \
    "$(printf 'm\xc3\xbcnchen,Gr\xc3\xbc\xc3\x9fe')" > "$work/odd.txt"
TESSARO_HOME="$work/home" "$tessaro" batch "$work/odd.txt" --format png --scales 1,2 \
    --states normal,hover,pressed,disabled --sheet -o "$work/odd"
node "$here/sheet_test.js" "$work/odd" "$work/odd.txt"
