#!/usr/bin/env python3
"""Writes an icon file (.ico) that holds one PNG picture as it is, as Windows Vista and later
read icons: png_to_ico.py PICTURE.png ICON.ico. Used by cmake/WindowsProgram.cmake at build
time, so that no second copy of the program's icon is kept beside resources/zumpel.png."""

import os
import struct
import sys

# Samples per pixel by the PNG colour type: grey, RGB, palette index, grey with alpha, RGBA.
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: png_to_ico.py PICTURE.png ICON.ico")
    source, target = sys.argv[1], sys.argv[2]
    with open(source, "rb") as f:
        png = f.read()
    if png[:8] != b"\x89PNG\r\n\x1a\n" or png[12:16] != b"IHDR":
        sys.exit(f"error: {source} is not a PNG file")
    width, height, depth, colour = struct.unpack(">IIBB", png[16:26])
    if not (1 <= width <= 256 and 1 <= height <= 256) or colour not in CHANNELS:
        sys.exit(f"error: {source}: an icon is at most 256 by 256 pixels, in a PNG colour type")
    # ICONDIR (reserved, type 1 = icon, one image), then its ICONDIRENTRY: width and height
    # (0 stands for 256), no palette count, reserved, one plane, bits per pixel, the image's
    # size and where it starts, right after the entry.
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1,
                        depth * CHANNELS[colour], len(png), 6 + 16)
    partial = target + ".tmp"
    with open(partial, "wb") as f:
        f.write(header + entry + png)
    os.replace(partial, target)


if __name__ == "__main__":
    main()
