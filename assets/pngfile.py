"""8-bit RGBA PNG files for the placeholder-art generators under assets/.

A generator in a sub-folder finds this module with
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
"""

import struct
import zlib


def _chunk(tag, data):
    body = tag + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def encode(width, height, scanlines, level=9):
    """A PNG of scanlines: each row its filter byte (0) then width RGBA pixels."""
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) +
            _chunk(b"IDAT", zlib.compress(scanlines, level)) + _chunk(b"IEND", b""))


def from_rows(rows, level=9):
    """A PNG of rows of (r, g, b, a) tuples, all rows of one length."""
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)
    return encode(len(rows[0]), len(rows), raw, level)


def from_bytes_rows(rows, width, level=9):
    """A PNG of rows already packed as RGBA bytes."""
    return encode(width, len(rows), b"".join(b"\x00" + bytes(row) for row in rows), level)


def from_function(width, height, pixel, level=9):
    """A PNG whose pixel(x, y) gives (r, g, b, a)."""
    rows = []
    for y in range(height):
        row = bytearray(b"\x00")
        for x in range(width):
            row += bytes(pixel(x, y))
        rows.append(bytes(row))
    return encode(width, height, b"".join(rows), level)
