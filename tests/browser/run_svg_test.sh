#!/usr/bin/env bash
# Writes every shape, gradient and flat, and the looks beyond the bevel, in every state as an
# anti-aliased transparent PNG at 1x and 2x and as SVG by the real program, then compares them
# in Chromium.
# Usage: run_svg_test.sh TESSARO_BINARY. Exits 77 (skipped) where Chromium, node or
# playwright-core (installed by scripts/test) is absent.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tessaro="$1"
source "$here/browser_needs.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for shape in rectangle rounded-ends rounded-corners rounded-rect rectangle-gradient; do
    for bevel in gradient flat; do
        out="$work/sets/$shape-$bevel"
        design=(--shape "$shape" "--$bevel" --bevel 4 --inlay-colour '#1d4ed8' --bevel-colour '#3b82f6'
                --hilight-colour '#bfdbfe' --shadow-colour '#1e3a8a' --text-colour white --padding 6,2)
        states=(--states normal,hover,pressed,disabled)
        # One line and two lines (\n in a caption starts a line).
        for caption in 'pill:Sign up' 'two:Two\nlines'; do
            name="${caption%%:*}"
            TESSARO_HOME="$work/home" "$tessaro" render -c "${caption#*:}" "${design[@]}" "${states[@]}" \
                --antialias --transparent --scales 1,2 -o "$out/$name.png" 2>/dev/null
            TESSARO_HOME="$work/home" "$tessaro" render -c "${caption#*:}" "${design[@]}" "${states[@]}" \
                --transparent -o "$out/$name.svg" 2>/dev/null
        done
    done
done
# The looks beyond the bevel (looks.sh), each in a folder SHAPE-BEVEL.NAME.
source "$here/looks.sh"
for look in "${looks[@]}"; do
    read -r shape bevel field options <<<"$look"
    read -ra options <<<"$options"
    out="$work/sets/$shape-$bevel.$field"
    design=(--shape "$shape" "--$bevel" --bevel 4 --inlay-colour '#1d4ed8' --bevel-colour '#3b82f6'
            --hilight-colour '#bfdbfe' --shadow-colour '#1e3a8a' --text-colour white --padding 6,2 "${options[@]}")
    for caption in 'pill:Sign up' 'two:Two\nlines'; do
        name="${caption%%:*}"
        TESSARO_HOME="$work/home" "$tessaro" render -c "${caption#*:}" "${design[@]}" --states normal,hover,pressed,disabled \
            --antialias --transparent --scales 1,2 -o "$out/$name.png" 2>/dev/null
        TESSARO_HOME="$work/home" "$tessaro" render -c "${caption#*:}" "${design[@]}" --states normal,hover,pressed,disabled \
            --transparent -o "$out/$name.svg" 2>/dev/null
    done
done
# SVG_TEST_SETS=DIR keeps the sets written.
if [[ -n "${SVG_TEST_SETS:-}" ]]; then cp -r "$work/sets" "$SVG_TEST_SETS"; fi
# Every SVG is well-formed XML (where xmllint is installed).
if command -v xmllint >/dev/null; then xmllint --noout "$work"/sets/*/*.svg; fi
# librsvg draws each SVG too, at 1x and 2x (where rsvg-convert is installed), and is held to
# the same comparison.
if command -v rsvg-convert >/dev/null; then
    for svg in "$work"/sets/*/*.svg; do
        rsvg-convert -o "${svg%.svg}.rsvg.png" "$svg"
        rsvg-convert -z 2 -o "${svg%.svg}.rsvg@2x.png" "$svg"
    done
fi
node "$here/svg_test.js" "$work/sets"
