#!/usr/bin/env python3
"""Makes the hand-damaged JPEG seeds of the fuzz corpus from resources/logo.jpg.

Run from the repository's root:  python3 tests/fuzz/corpus/make_damaged.py

huge.jpg          the frame header claims 65500 x 65500 pixels; the data is the logo's.
wide.jpg          the frame header claims 65500 x 1 pixels.
progressive.jpg   the baseline frame marker turned into a progressive one.
arithmetic.jpg    the frame marker turned into an arithmetic-coded one.
twelve-bit.jpg    the frame header claims 12-bit samples.
gray-header.jpg   the frame header claims one component and keeps the others' bytes.
soi-eoi.jpg       start and end markers only.
empty.jpg         no bytes at all.
no-tables.jpg     the quantisation tables cut out.
"""

import pathlib
import struct

root = pathlib.Path(__file__).resolve().parents[3]
logo = (root / "resources" / "logo.jpg").read_bytes()
out = root / "tests" / "fuzz" / "corpus" / "jpeg"

segments = {}
pos = 2
while True:
    marker = logo[pos + 1]
    (length,) = struct.unpack(">H", logo[pos + 2 : pos + 4])
    segments.setdefault(marker, []).append((pos, 2 + length))
    if marker == 0xDA:
        break
    pos += 2 + length
frame = segments[0xC0][0][0]


def patched(offset, data):
    return logo[:offset] + data + logo[offset + len(data) :]


# Frame header: FF C0, length (2), precision (1), height (2), width (2), components (1).
(out / "huge.jpg").write_bytes(patched(frame + 5, struct.pack(">HH", 65500, 65500)))
(out / "wide.jpg").write_bytes(patched(frame + 5, struct.pack(">HH", 1, 65500)))
(out / "progressive.jpg").write_bytes(patched(frame + 1, b"\xc2"))
(out / "arithmetic.jpg").write_bytes(patched(frame + 1, b"\xc9"))
(out / "twelve-bit.jpg").write_bytes(patched(frame + 4, b"\x0c"))
(out / "gray-header.jpg").write_bytes(patched(frame + 9, b"\x01"))
(out / "soi-eoi.jpg").write_bytes(b"\xff\xd8\xff\xd9")
(out / "empty.jpg").write_bytes(b"")
start = segments[0xDB][0][0]
end = segments[0xDB][-1][0] + segments[0xDB][-1][1]
(out / "no-tables.jpg").write_bytes(logo[:start] + logo[end:])
