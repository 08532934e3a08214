#!/usr/bin/env python3
"""Draws icon 128 (a small display panel on a post) and writes it as 16-colour images.

Writes pelorin-16.png and pelorin-32.png (for Qt) and pelorin.ico (for Windows) next to this
script. Standard library only, so anyone can rerun it:  python3 res/make_icon.py
With --check it writes nothing and exits 1 when the stored files differ from what it draws.
The larger icons are drawn by the build from the scalable pelorin.svg, kept by hand beside it.
"""

import pathlib
import struct
import sys
import zlib

# The standard 16-colour palette, in its usual order.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, LIGHT_GREY, DARK_GREY, RED = 0, 7, 8, 9
# Magenta is not drawn with; it marks the see-through pixels (tRNS in PNG, the AND mask in ICO).
CLEAR = 13

# Segment-style glyphs, '#' lit. Rows 0, 4 and 8 of the large set are the horizontal segments.
LARGE_GLYPHS = {
    "M": [".....", "##.##", "#.#.#", "#.#.#", ".....", "#...#", "#...#", "#...#", "....."],
    "V": [".....", "#...#", "#...#", "#...#", ".....", "#...#", ".#.#.", "..#..", "....."],
    "4": ["....", "#..#", "#..#", "#..#", ".##.", "...#", "...#", "...#", "...."],
    "8": [".##.", "#..#", "#..#", "#..#", ".##.", "#..#", "#..#", "#..#", ".##."],
    "1": [".", "#", "#", "#", ".", "#", "#", "#", "."],
}
SMALL_GLYPHS = {
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "1": ["#", "#", "#", "#", "#"],
}


def blank(size):
    return [[CLEAR] * size for _ in range(size)]


def fill(img, x0, y0, x1, y1, colour):
    """Fills the rectangle with corners (x0, y0) and (x1, y1), both included."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = colour


def write_text(img, text, glyphs, x, y):
    for ch in text:
        rows = glyphs[ch]
        for dy, row in enumerate(rows):
            for dx, cell in enumerate(row):
                if cell == "#":
                    img[y + dy][x + dx] = RED
        x += len(rows[0]) + 1


def text_width(text, glyphs):
    return sum(len(glyphs[ch][0]) for ch in text) + len(text) - 1


def panel(size, top, bottom, post, text, glyphs):
    """A grey-framed black panel from row top to row bottom, the text centred in red, on a post."""
    img = blank(size)
    last = size - 1
    fill(img, 0, top, last, bottom, LIGHT_GREY)
    # A darker inner edge makes the frame read as a bezel.
    fill(img, 1, top + 1, last - 1, bottom - 1, DARK_GREY)
    fill(img, 2, top + 2, last - 2, bottom - 2, BLACK)
    height = len(next(iter(glyphs.values())))
    x = (size - text_width(text, glyphs)) // 2
    y = top + 2 + (bottom - top - 3 - height) // 2 + 1
    write_text(img, text, glyphs, x, y)
    post_x0, post_x1, base_x0, base_x1 = post
    fill(img, post_x0, bottom + 1, post_x1, last - 1, DARK_GREY)
    fill(img, base_x0, last, base_x1, last, LIGHT_GREY)
    return img


def large_image():
    return panel(32, 4, 21, (13, 18, 8, 23), "MV481", LARGE_GLYPHS)


def small_image():
    return panel(16, 1, 11, (6, 9, 3, 12), "481", SMALL_GLYPHS)


def png(img):
    size = len(img)
    raw = b"".join(
        b"\x00" + bytes((row[x] << 4) | row[x + 1] for x in range(0, size, 2)) for row in img
    )

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0)  # 4-bit palette image
    palette = b"".join(bytes(rgb) for rgb in PALETTE)
    alpha = bytes(0 if i == CLEAR else 255 for i in range(CLEAR + 1))
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"PLTE", palette)
        + chunk(b"tRNS", alpha)
        + chunk(b"IDAT", zlib.compress(raw, 9))
        + chunk(b"IEND", b"")
    )


def ico_image(img):
    """One 4-bit DIB with its AND mask, rows bottom-up, each row padded to 4 bytes."""
    size = len(img)
    xor_rows, and_rows = [], []
    for row in reversed(img):
        pixels = [0 if c == CLEAR else c for c in row]
        xor = bytes((pixels[x] << 4) | pixels[x + 1] for x in range(0, size, 2))
        xor_rows.append(xor + b"\x00" * (-len(xor) % 4))
        bits = 0
        for c in row:
            bits = (bits << 1) | (1 if c == CLEAR else 0)
        mask = bits.to_bytes(size // 8, "big")
        and_rows.append(mask + b"\x00" * (-len(mask) % 4))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    return header + palette + b"".join(xor_rows) + b"".join(and_rows)


def ico(images):
    entries, blobs = b"", b""
    offset = 6 + 16 * len(images)
    for img in images:
        blob = ico_image(img)
        size = len(img)
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(blob), offset)
        blobs += blob
        offset += len(blob)
    return struct.pack("<HHH", 0, 1, len(images)) + entries + blobs


def outputs():
    large, small = large_image(), small_image()
    return {
        "pelorin-32.png": png(large),
        "pelorin-16.png": png(small),
        "pelorin.ico": ico([large, small]),
    }


def main(argv):
    here = pathlib.Path(__file__).resolve().parent
    check = "--check" in argv[1:]
    stale = []
    for name, data in outputs().items():
        path = here / name
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(name)
        else:
            path.write_bytes(data)
    if stale:
        print("out of date: " + ", ".join(stale) + " (rerun res/make_icon.py)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
