#!/usr/bin/env bash
# Writes SVGs of Arabic, Hebrew and Latin captions by the real program and checks in Chromium,
# and in librsvg (rsvg-convert) where installed, that each caption's ink is centred on its line's
# box within 1 px, whatever the font the renderer picks.
# Usage: run_svg_caption_test.sh TESSARO_BINARY. Exits 77 (skipped) where Chromium, node or
# playwright-core is absent.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tessaro="$1"
source "$here/browser_needs.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/sets"
for shape in rounded-ends rectangle; do
    for caption in 'arabic:اشترك الآن' 'hebrew:הרשמה עכשיו' 'latin:Sign up now'; do
        name="${caption%%:*}-$shape"
        TESSARO_HOME="$work/home" "$tessaro" render -c "${caption#*:}" --shape "$shape" --bevel 4 \
            --inlay-colour '#1d4ed8' --text-colour white -o "$work/sets/$name.svg" 2>/dev/null
    done
done
# Each the same without the caption's lines (the ink is where the two differ).
for svg in "$work"/sets/*.svg; do sed '/<text /d' "$svg" >"${svg%.svg}.bare.svg"; done
if command -v rsvg-convert >/dev/null; then
    for svg in "$work"/sets/*.svg; do
        [[ "$svg" == *.bare.svg ]] && continue
        rsvg-convert -o "${svg%.svg}.rsvg.png" "$svg"
        rsvg-convert -o "${svg%.svg}.bare.rsvg.png" "${svg%.svg}.bare.svg"
    done
else
    echo "rsvg-convert is not installed: librsvg's drawing is not checked"
fi
node "$here/svg_caption_test.js" "$work/sets"
