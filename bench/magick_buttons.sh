#!/usr/bin/env bash
# The plain batch's work done by one ImageMagick process, to compare a batch with: for every row
# of a script ("name,caption"), a bevelled button of rings in a colour gradient with its
# caption and the caption's shadow, written into a folder, all by a single `convert`.
#
#   bench/magick_buttons.sh SCRIPT.txt OUT_FOLDER [bmp|png]
#
# Uses /usr/bin/convert (Debian's imagemagick); the shell only builds its command line.
set -euo pipefail
script="$1" folder="$2" format="${3:-bmp}" bevel=5 width=127 height=33
mkdir -p "$folder"
args=()
while IFS= read -r line || [ -n "$line" ]; do
  line="${line%$'\r'}"
  [ -z "$line" ] && break
  name="${line%%,*}" caption="${line#*,}"
  base="${name%.bmp}"; base="${base%.png}"
  args+=("(" -size "${width}x${height}" xc:cyan -fill none -strokewidth 1)
  for ((i = 0; i < bevel; i++)); do
    # From cyan at the edge to magenta inside on the lit sides, darker on the shaded ones.
    r=$((255 * i / (bevel - 1))) g=$((255 - 255 * i / (bevel - 1)))
    args+=(-stroke "rgb($r,$g,255)" -draw "polyline $i,$((height - 1 - i)) $i,$i $((width - 1 - i)),$i")
    args+=(-stroke "rgb($((r * 55 / 100)),$((g * 55 / 100)),140)"
           -draw "polyline $((width - 1 - i)),$i $((width - 1 - i)),$((height - 1 - i)) $i,$((height - 1 - i))")
  done
  args+=(-stroke none -font Liberation-Sans-Bold -pointsize 12 -gravity center
         -fill gray50 -annotate +1+1 "$caption" -fill black -annotate +0+0 "$caption")
  if [ "$format" = png ]; then args+=(-write "PNG24:$folder/$base.png"); else args+=(-type truecolor -write "BMP3:$folder/$base.bmp"); fi
  args+=(+delete ")")
done < "$script"
exec /usr/bin/convert "${args[@]}" -size 1x1 xc:none null:
