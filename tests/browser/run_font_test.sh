#!/usr/bin/env bash
# Writes one button as SVG and as a CSS button for each of a table of hostile font names
# (quotes, backslashes, semicolons, angle brackets, "</style>", non-ASCII) by the real program,
# then reads the caption's font family of both in Chromium.
# Usage: run_font_test.sh TESSARO_BINARY. Exits 77 (skipped) where Chromium, node or
# playwright-core (installed by scripts/test) is absent.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tessaro="$1"
source "$here/browser_needs.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The command line takes no commas or line breaks in a font name; the unit tests hold those.
names=("O'Brien Sans" 'Say "hi"' 'Back\slash\' '\' "'" 'a\'"'"'b"c' 'Semi;colon; color: red'
       '<b>Angle</b>' '</style><script>x</script>' 'Ünïcödé 字体 🙂' 'x\3c y' '&amp; &lt;')
i=0
for name in "${names[@]}"; do
    mkdir -p "$work/sets/$i"
    printf '%s' "$name" > "$work/sets/$i/name.txt"
    TESSARO_HOME="$work/home" "$tessaro" render -c Go --font "$name" --format svg,css \
        -o "$work/sets/$i/b" 2>/dev/null
    i=$((i + 1))
done
node "$here/font_test.js" "$work/sets"
