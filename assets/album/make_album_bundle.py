#!/usr/bin/env python3
"""Writes android_album12.bundle: the album's pictures as a gzip tar bundle.

The bundle holds bundle.json (format "gondel-bundle/1"), the template
"BundleImage12" whose QuarloAlbumSpritePlaceholder names every picture, and
placeholder pictures for six sets of ten cards: the album background and
title, the two prize box backgrounds, a set icon and a set title per set and
a card picture per set and place. Each picture is a flat colour of its set
with a darker frame, so that the sets tell apart at a glance. The output is
the same on every run (no time stamps, fixed entry order).

    python3 assets/album/make_album_bundle.py
"""

import gzip
import io
import json
import os
import sys
import tarfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import pngfile  # noqa: E402

SETS = 6
CARDS_PER_SET = 10
OUTPUT = os.path.join(HERE, "android_album12.bundle")

# One colour per set, then the album's own.
SET_COLOURS = [(214, 84, 72), (232, 160, 60), (226, 204, 74), (96, 178, 98),
               (70, 142, 212), (150, 100, 200)]
ALBUM_COLOUR = (52, 70, 110)


def framed(width, height, colour, frame=3):
    dark = tuple(c // 2 for c in colour)

    def pixel(x, y):
        edge = x < frame or y < frame or x >= width - frame or y >= height - frame
        return (dark if edge else colour) + (255,)
    return pngfile.from_function(width, height, pixel)


def pictures():
    """(asset name, file, PNG bytes) in manifest order."""
    out = [("AlbumBG", "img/AlbumBG.png", framed(160, 90, ALBUM_COLOUR)),
           ("AlbumTitle", "img/AlbumTitle.png", framed(128, 32, (230, 200, 120))),
           ("PrizesBoxBG", "img/PrizesBoxBG.png", framed(96, 48, (120, 80, 50))),
           ("PrizesInnerBoxBG", "img/PrizesInnerBoxBG.png", framed(80, 32, (190, 150, 100)))]
    for n in range(1, SETS + 1):
        colour = SET_COLOURS[n - 1]
        out.append((f"set_icon_{n}", f"img/set_icon_{n}.png", framed(48, 48, colour)))
        out.append((f"headerTitle_{n}", f"img/headerTitle_{n}.png", framed(128, 32, colour)))
    for n in range(1, SETS + 1):
        colour = SET_COLOURS[n - 1]
        for place in range(CARDS_PER_SET):
            # Lighter toward the set's last places.
            shade = tuple(min(255, c + place * 8) for c in colour)
            out.append((f"card_{n}_{place}", f"img/card_{n}_{place}.png", framed(48, 64, shade)))
    return out


def template():
    ref = lambda name: {"asset": name}  # noqa: E731
    fields = {
        "albumBg": ref("AlbumBG"),
        "albumTitle": ref("AlbumTitle"),
        "albumPrizesBoxBg": ref("PrizesBoxBG"),
        "albumPrizesBoxInnerBg": ref("PrizesInnerBoxBG"),
        "cards": [ref(f"card_{n}_{p}") for n in range(1, SETS + 1) for p in range(CARDS_PER_SET)],
        "setsImage": [ref(f"set_icon_{n}") for n in range(1, SETS + 1)],
        "setsTitle": [ref(f"headerTitle_{n}") for n in range(1, SETS + 1)],
    }
    return {"format": "gondel-template/1",
            "root": {"name": "BundleImage12",
                     "components": [{"type": "QuarloAlbumSpritePlaceholder", "fields": fields}]}}


def main():
    images = pictures()
    manifest = {"format": "gondel-bundle/1", "name": "android_album12",
                "assets": [{"name": "BundleImage12", "type": "Template",
                            "file": "BundleImage12.json"}] +
                          [{"name": name, "type": "Sprite", "file": file}
                           for name, file, _ in images]}
    entries = [("bundle.json", json.dumps(manifest, indent=1).encode() + b"\n"),
               ("BundleImage12.json", json.dumps(template(), indent=1).encode() + b"\n")]
    entries += [(file, data) for _, file, data in images]

    raw = io.BytesIO()
    with tarfile.open(fileobj=raw, mode="w", format=tarfile.USTAR_FORMAT) as tar:
        for name, data in entries:
            info = tarfile.TarInfo(name)
            info.size = len(data)
            info.mtime = 0
            info.mode = 0o644
            tar.addfile(info, io.BytesIO(data))
    with open(OUTPUT, "wb") as out:
        with gzip.GzipFile(filename="", mode="wb", fileobj=out, mtime=0) as gz:
            gz.write(raw.getvalue())
    print(f"wrote {OUTPUT} ({len(images)} pictures)")


if __name__ == "__main__":
    main()
