#!/usr/bin/env python3
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT
"""Draws the program's icon at the sizes other than its 32 x 32 design.

The picture is the design's: graph paper in a black frame, a blue line and
a red one meeting it at a right angle. Every size is drawn on its own pixel
grid rather than scaled, so that frame and grid lines fall on whole pixels:
at 16, 22 and 24 without smoothing, from 48 up with the two lines smoothed
and a transparent margin around the paper.

Writes app/icons/hicolor/<size>.png, and app/icons/slopometer-<size>.h for
the sizes the windows carry beside the 32 x 32 design: the picture as the
program hands it to Qt, one colour index a pixel and a colour table, so that
nothing is decoded at start-up. Needs only
Python's standard library; run it again after changing the picture.
"""

import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "icons")
HICOLOR_SIZES = [16, 22, 24, 48, 64, 128, 256]
WINDOW_SIZES = [48, 64]

WHITE = (255, 255, 255)
GREY = (192, 192, 192)
BLACK = (0, 0, 0)
BLUE = (0, 0, 255)
RED = (255, 0, 0)


def layout(size):
    """Margin, frame, grid line and drawn line widths for one size, in pixels."""
    margin = 0 if size <= 32 else size // 16
    frame = 1 if size <= 64 else size // 64
    grid = 1 if size <= 128 else 2
    line = {16: 1.5, 22: 2, 24: 2}.get(size, round(size / 16))
    return margin, frame, grid, line


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    cx, cy = ax + t * dx, ay + t * dy
    return ((px - cx) ** 2 + (py - cy) ** 2) ** 0.5


def draw(size):
    """The picture as rows of (r, g, b, a)."""
    margin, frame, grid, line = layout(size)
    inner = size - 2 * margin
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]

    # Paper, frame and grid: whole pixels only.
    cells = 5
    grid_at = set()
    for k in range(1, cells):
        start = margin + round(k * inner / cells) - grid // 2
        grid_at.update(range(start, start + grid))
    for y in range(margin, size - margin):
        for x in range(margin, size - margin):
            edge = min(x - margin, y - margin, size - margin - 1 - x, size - margin - 1 - y)
            if edge < frame:
                colour = BLACK
            elif x in grid_at or y in grid_at:
                colour = GREY
            else:
                colour = WHITE
            pixels[y][x] = colour + (255,)

    # The two lines, in fractions of the paper: the blue one rising to the
    # right, the red one leaving it at a right angle (directions (5, -4)
    # and (4, 5)).
    def point(fx, fy):
        return margin + fx * inner, margin + fy * inner

    blue = (point(0.14, 0.80), point(0.86, 0.224))
    foot = (0.14 + 0.5 * 0.72, 0.80 - 0.5 * 0.576)
    red = (point(*foot), point(foot[0] + 0.32, foot[1] + 0.40))
    smooth = size >= 48
    samples = 4 if smooth else 1
    for (a, b), colour in ((blue, BLUE), (red, RED)):
        for y in range(margin + frame, size - margin - frame):
            for x in range(margin + frame, size - margin - frame):
                covered = 0
                for sy in range(samples):
                    for sx in range(samples):
                        px = x + (sx + 0.5) / samples
                        py = y + (sy + 0.5) / samples
                        if segment_distance(px, py, a[0], a[1], b[0], b[1]) <= line / 2:
                            covered += 1
                if covered:
                    share = covered / (samples * samples)
                    base = pixels[y][x]
                    pixels[y][x] = tuple(round(c * share + o * (1 - share)) for c, o in zip(colour, base[:3])) + (255,)
    return pixels


def write_png(path, pixels):
    size = len(pixels)
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def write_indexed(path, name, pixels):
    size = len(pixels)
    colours = sorted({pixel for row in pixels for pixel in row})
    index = {colour: i for i, colour in enumerate(colours)}

    def argb(colour):
        return 0 if colour[3] == 0 else (colour[3] << 24) | (colour[0] << 16) | (colour[1] << 8) | colour[2]

    lines = ["// Copyright (c) 2026 The Slopometer developers", "// SPDX-License-Identifier: MIT",
             "// Drawn by scripts/draw_icons.py: %d x %d, a colour index a pixel, row by row." % (size, size),
             "", "// clang-format off",
             "alignas(4) static const unsigned char %s_pixels[%d * %d] = {" % (name, size, size)]
    lines += ["    " + ",".join("%d" % index[pixel] for pixel in row) + "," for row in pixels]
    lines.append("};")
    lines.append("static const unsigned int %s_colours[%d] = {" % (name, len(colours)))
    lines += ["    0x%08X," % argb(colour) for colour in colours]
    lines += ["};", "// clang-format on"]
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")


def main():
    os.makedirs(os.path.join(HERE, "hicolor"), exist_ok=True)
    for size in HICOLOR_SIZES:
        pixels = draw(size)
        write_png(os.path.join(HERE, "hicolor", "%d.png" % size), pixels)
        if size in WINDOW_SIZES:
            write_indexed(os.path.join(HERE, "slopometer-%d.h" % size), "slopometer_%d" % size, pixels)


if __name__ == "__main__":
    main()
