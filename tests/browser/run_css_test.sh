#!/usr/bin/env bash
# Writes every shape, gradient and flat, and the looks beyond the bevel, with one caption of one
# line and one of two, in every state as anti-aliased transparent PNGs at 1x and 2x and as CSS
# buttons of the image-exact size (--css-size exact) by the real program, then compares them in
# Chromium.
# Usage: run_css_test.sh TESSARO_BINARY. Exits 77 (skipped) where Chromium, node or
# playwright-core (installed by scripts/test) is absent.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tessaro="$1"
source "$here/browser_needs.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for shape in rectangle rounded-ends rounded-corners rounded-rect rectangle-gradient; do
    for bevel in gradient flat; do
        design=(--shape "$shape" "--$bevel" --bevel 4 --inlay-colour '#1d4ed8' --bevel-colour '#3b82f6'
                --hilight-colour '#bfdbfe' --shadow-colour '#1e3a8a' --text-colour white
                --text-shadow-colour '#0f172a' --padding 6,2)
        # One line and two lines (\n in a caption starts a line), each set in a folder of its own.
        for caption in 'pill:Sign up' 'two:Two\nlines'; do
            name="${caption%%:*}"
            TESSARO_HOME="$work/home" "$tessaro" render -c "${caption#*:}" "${design[@]}" \
                --states normal,hover,pressed,disabled --antialias --transparent --scales 1,2 \
                --format png,css --css-size exact -o "$work/sets/$shape-$bevel.$name/$name" 2>/dev/null
        done
    done
done
# The looks beyond the bevel (looks.sh), each with each caption in a folder
# SHAPE-BEVEL.NAME.CAPTION.
source "$here/looks.sh"
for look in "${looks[@]}"; do
    read -r shape bevel field options <<<"$look"
    read -ra options <<<"$options"
    design=(--shape "$shape" "--$bevel" --bevel 4 --inlay-colour '#1d4ed8' --bevel-colour '#3b82f6'
            --hilight-colour '#bfdbfe' --shadow-colour '#1e3a8a' --text-colour white
            --text-shadow-colour '#0f172a' --padding 6,2 "${options[@]}")
    for caption in 'pill:Sign up' 'two:Two\nlines'; do
        name="${caption%%:*}"
        TESSARO_HOME="$work/home" "$tessaro" render -c "${caption#*:}" "${design[@]}" \
            --states normal,hover,pressed,disabled --antialias --transparent --scales 1,2 \
            --format png,css --css-size exact -o "$work/sets/$shape-$bevel.$field.$name/$name" 2>/dev/null
    done
done
# CSS_TEST_SETS=DIR keeps the sets written.
if [[ -n "${CSS_TEST_SETS:-}" ]]; then cp -r "$work/sets" "$CSS_TEST_SETS"; fi
node "$here/css_test.js" "$work/sets"
