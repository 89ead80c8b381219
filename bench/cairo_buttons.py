#!/usr/bin/python3
"""The plain batch's work done by pycairo, to compare a batch with: for every row of a script
("name,caption"), a bevelled button of rings in a colour gradient with its caption and the
caption's shadow, written as a PNG into a folder. One process, one thread.

    /usr/bin/python3 bench/cairo_buttons.py SCRIPT.txt OUT_FOLDER [BEVEL]

(Debian's python3-cairo, for the system's python3.)
"""

import os
import sys

import cairo


def ring_colour(i, rings, lit):
    # From cyan at the edge to magenta inside on the lit sides, darker on the shaded ones.
    t = i / max(rings - 1, 1)
    r, g, b = t, 1.0 - t, 1.0
    return (r, g, b) if lit else (r * 0.55, g * 0.55, b * 0.55)


def button(caption, width, height, bevel):
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
    cr = cairo.Context(surface)
    cr.set_antialias(cairo.ANTIALIAS_NONE)
    cr.set_line_width(1)
    for i in range(bevel):
        # The lit top and left, then the shaded bottom and right, one pixel a ring.
        cr.set_source_rgb(*ring_colour(i, bevel, True))
        cr.move_to(i + 0.5, height - i - 0.5)
        cr.line_to(i + 0.5, i + 0.5)
        cr.line_to(width - i - 0.5, i + 0.5)
        cr.stroke()
        cr.set_source_rgb(*ring_colour(i, bevel, False))
        cr.move_to(width - i - 0.5, i + 0.5)
        cr.line_to(width - i - 0.5, height - i - 0.5)
        cr.line_to(i + 0.5, height - i - 0.5)
        cr.stroke()
    cr.set_source_rgb(0.0, 1.0, 1.0)
    cr.rectangle(bevel, bevel, width - 2 * bevel, height - 2 * bevel)
    cr.fill()
    cr.set_antialias(cairo.ANTIALIAS_DEFAULT)
    cr.select_font_face("Liberation Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    cr.set_font_size(12)
    extents = cr.text_extents(caption)
    x = (width - extents.width) / 2 - extents.x_bearing
    y = (height - extents.height) / 2 - extents.y_bearing
    cr.set_source_rgb(0.5, 0.5, 0.5)
    cr.move_to(x + 1, y + 1)
    cr.show_text(caption)
    cr.set_source_rgb(0.0, 0.0, 0.0)
    cr.move_to(x, y)
    cr.show_text(caption)
    return surface


def main():
    script, folder = sys.argv[1], sys.argv[2]
    bevel = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    os.makedirs(folder, exist_ok=True)
    with open(script, encoding="utf-8") as rows:
        for line in rows:
            line = line.rstrip("\r\n")
            if not line:
                break
            name, _, caption = line.partition(",")
            base = name[:-4] if name.lower().endswith((".bmp", ".png")) else name
            button(caption, 127, 33, bevel).write_to_png(os.path.join(folder, base + ".png"))


if __name__ == "__main__":
    main()
