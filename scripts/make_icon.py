#!/usr/bin/env python3
"""Writes resources/orvane.png and, for Windows, resources/orvane.ico from the icon rows in
resources/app_icon.cpp, so the installed icon and the one the program shows are the same picture.
Standard library only."""
import pathlib
import re
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
PALETTE = {'k': (0, 0, 0), 'g': (0, 255, 100), 'G': (0, 180, 70), 'b': (0, 0, 255),
           'r': (255, 0, 0)}
WHITE = (250, 250, 250)
SCALE = 2  # the desktop gets a 64 x 64 picture of the 32 x 32 icon


def chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)


def ico(rows, scales):
    """A Windows icon file with one opaque 32-bit picture per scale (the 32 x 32 icon and its
    enlargements), for the program file, the Start menu and the installer."""
    images = []
    for scale in scales:
        width, height = len(rows[0]) * scale, len(rows) * scale
        pixels = bytearray()
        for row in reversed(rows):  # bottom-up, blue-green-red-alpha
            line = bytearray()
            for ch in row:
                r, g, b = PALETTE.get(ch, WHITE)
                line.extend(bytes((b, g, r, 255)) * scale)
            pixels.extend(bytes(line) * scale)
        mask = bytes(((width + 31) // 32) * 4 * height)  # all shown
        header = struct.pack('<IiiHHIIiiII', 40, width, height * 2, 1, 32, 0,
                             len(pixels) + len(mask), 0, 0, 0, 0)
        images.append((width, height, header + bytes(pixels) + mask))
    offset = 6 + 16 * len(images)
    out = bytearray(struct.pack('<HHH', 0, 1, len(images)))
    for width, height, data in images:
        out.extend(struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(data),
                               offset))
        offset += len(data)
    for _, _, data in images:
        out.extend(data)
    return bytes(out)


def main():
    source = (ROOT / 'resources' / 'app_icon.cpp').read_text()
    block = re.search(r'kRows\{(.*?)\};', source, re.S).group(1)
    rows = re.findall(r'"([^"]*)"', block)
    (ROOT / 'resources' / 'orvane.ico').write_bytes(ico(rows, (1, 2)))
    raw = bytearray()
    for row in rows:
        line = bytearray([0])
        for ch in row:
            line.extend(bytes(PALETTE.get(ch, WHITE)) * SCALE)
        raw.extend(bytes(line) * SCALE)
    width, height = len(rows[0]) * SCALE, len(rows) * SCALE
    png = (b'\x89PNG\r\n\x1a\n' +
           chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
           chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))
    (ROOT / 'resources' / 'orvane.png').write_bytes(png)


if __name__ == '__main__':
    main()
