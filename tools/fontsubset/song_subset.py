#!/usr/bin/python3
"""Cuts the Song face down to the characters of the program's own texts, under a family name of its own.

Usage: song_subset.py OUTPUT_FOLDER RECORD FAMILY SOURCE_FOLDER REGULAR.ttc BOLD.ttc

Writes song-regular.otf, song-bold.otf and OFL.txt (the font's licence) into OUTPUT_FOLDER, and the
characters it kept into RECORD. The
characters are those of the C++ files under SOURCE_FOLDER plus printable ASCII; any other character
is drawn by the full face the program names after this one. Nothing is rewritten while the
characters stay the same, so a build after an edit that adds none costs a file scan.
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

REGION = "Noto Serif CJK SC"  # the face of the collection the program draws with
LICENCE = pathlib.Path(__file__).with_name("OFL-1.1.txt")


def characters(source: pathlib.Path) -> str:
    found = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted(source.rglob("*")):
        if path.suffix in (".cpp", ".h"):
            found |= set(path.read_text(encoding="utf-8", errors="ignore"))
    return "".join(sorted(c for c in found if c.isprintable() or c == "\u3000"))


def region_font(collection: pathlib.Path):
    for font in TTCollection(str(collection)).fonts:
        if font["name"].getDebugName(1) == REGION:
            return font
    sys.exit(f"{collection} holds no {REGION}")


def rename(font, family: str) -> None:
    style = font["name"].getDebugName(2)
    postscript = family.replace(" ", "") + "-" + style
    names = {1: family, 3: postscript, 4: f"{family} {style}", 6: postscript}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
    for record in [r for r in font["name"].names if r.nameID in (16, 17)]:
        font["name"].removeNames(nameID=record.nameID)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        top.FamilyName, top.FullName = family, f"{family} {style}"


def cut(collection: pathlib.Path, text: str, family: str, target: pathlib.Path) -> str:
    font = region_font(collection)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    # The writing systems the face declares decide where it may be used: keep them as they were.
    options.prune_unicode_ranges = False
    cutter = subset.Subsetter(options)
    cutter.populate(text=text)
    cutter.subset(font)
    rename(font, family)
    font.save(str(target))
    return font["name"].getDebugName(0) or ""


def main() -> None:
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    out, record, family = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
    source = pathlib.Path(sys.argv[4])
    faces = {"song-regular.otf": pathlib.Path(sys.argv[5]), "song-bold.otf": pathlib.Path(sys.argv[6])}
    text = characters(source)
    if record.exists() and record.read_text(encoding="utf-8") == text + family:
        if all((out / name).exists() for name in faces):
            for name in faces:
                (out / name).touch()
            return
    out.mkdir(parents=True, exist_ok=True)
    for name, collection in faces.items():
        notice = cut(collection, text, family, out / name)
    (out / "OFL.txt").write_text(
        f"{family}: the characters of this program's texts cut from {REGION}, renamed.\n"
        f"{notice}\nThis Font Software is licensed under the SIL Open Font License, Version 1.1.\n\n"
        + LICENCE.read_text(encoding="utf-8"),
        encoding="utf-8",
    )
    record.write_text(text + family, encoding="utf-8")


if __name__ == "__main__":
    main()
