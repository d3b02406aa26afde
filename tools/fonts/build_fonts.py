"""Writes the embedded fonts. Usage: build_fonts.py NODE_MODULES ICON_TABLE OUTPUT_DIR"""

import logging
import re
import sys
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

# Medium serves as the regular face, so that a label needs no weight of its own and "bold" is the only switch.
TEXT_FACES = {
    "Regular": "500Medium",
    "Italic": "500Medium_Italic",
    "Bold": "700Bold",
}


def write_text_face(packages, style, face, output):
    font = TTFont(packages / f"@expo-google-fonts/montserrat/{face}/Montserrat_{face}.ttf")
    names = font["name"]
    for typographic_name in (16, 17):
        names.removeNames(nameID=typographic_name)
    for record in names.names:
        record.string = {1: "Montserrat", 2: style}.get(record.nameID, record.string)
    font["OS/2"].usWeightClass = 700 if style == "Bold" else 400
    font.save(output / f"Montserrat-{style}.ttf")


def write_icon_font(packages, table, output):
    source = TTFont(packages / "@mdi/font/fonts/materialdesignicons-webfont.ttf")
    rows = re.findall(r'VZ_GLYPH\(\w+, 0x(\w+), "([\w-]+)"\)', table.read_text())
    styles = (packages / "@mdi/font/css/materialdesignicons.css").read_text()
    source_points = dict(re.findall(r'\.mdi-([\w-]+)::before {\s+content: "\\(\w+)"', styles))
    source_names = source.getBestCmap()
    shapes = {int(point, 16): source_names[int(source_points[shape], 16)] for point, shape in rows}
    used = sorted(set(shapes.values()))
    ascent, descent = source["hhea"].ascent, source["hhea"].descent

    builder = FontBuilder(source["head"].unitsPerEm, isTTF=True)
    builder.setupGlyphOrder([".notdef", *used])
    builder.setupCharacterMap(shapes)
    builder.setupGlyf({".notdef": TTGlyphPen(None).glyph(), **{name: source["glyf"][name] for name in used}})
    # The source gives every left bearing as 0, which would push narrow shapes off centre.
    metrics = {name: (source["hmtx"][name][0], source["glyf"][name].xMin) for name in used}
    builder.setupHorizontalMetrics({".notdef": (0, 0), **metrics})
    builder.setupHorizontalHeader(ascent=ascent, descent=descent)
    builder.setupNameTable({"familyName": "iconfont", "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=ascent, sTypoDescender=descent, usWinAscent=ascent, usWinDescent=-descent)
    builder.setupPost()
    builder.save(output / "iconfont.ttf")


def main():
    logging.disable(logging.WARNING)  # Remarks on the source fonts' time stamps.
    packages, table, output = map(Path, sys.argv[1:])
    output.mkdir(parents=True, exist_ok=True)
    for style, face in TEXT_FACES.items():
        write_text_face(packages, style, face, output)
    write_icon_font(packages, table, output)


if __name__ == "__main__":
    main()
