#!/usr/bin/env python3
"""Draws every tracing shape on one sheet, to look at as a teacher would: each stroke's centre line in
its own colour with arrows along the way it is traced, its number at its start, dots and marks as
numbered rings; the letter as a Naskh font writes it in the corner of the cell.

    tools/tracing_sheet.py OUT.png [ASSETS_DIR] [WORD]    (WORD: only the shapes whose file names hold it)

Needs rsvg-convert (librsvg2-bin).
"""
import math
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

CELL = 220
COLUMNS = 7
SCALE = CELL / 620          # the shape's 560 box with a margin
COLOURS = ['#e0443e', '#2b7de9', '#1f9e4a', '#c45ad6', '#e08a1e', '#16a3a3', '#8a5a2b']


def points(text):
    out = []
    for pair in text.split():
        x, y = pair.split(',')
        out.append((float(x), float(y)))
    return out


def arrow(x, y, dx, dy, colour):
    length = math.hypot(dx, dy) or 1
    ux, uy = dx / length, dy / length
    size = 9
    left = (x - ux * size - uy * size * 0.6, y - uy * size + ux * size * 0.6)
    right = (x - ux * size + uy * size * 0.6, y - uy * size - ux * size * 0.6)
    return (f'<path d="M {x:.1f} {y:.1f} L {left[0]:.1f} {left[1]:.1f} L {right[0]:.1f} {right[1]:.1f} Z" '
            f'fill="{colour}"/>')


def cell(doc, ox, oy):
    root = ET.fromstring(doc)
    def at(p):
        return ox + CELL / 2 + p[0] * SCALE, oy + CELL / 2 - p[1] * SCALE
    body = [f'<rect x="{ox + 2}" y="{oy + 2}" width="{CELL - 4}" height="{CELL - 4}" rx="10" fill="#ffffff" '
            'stroke="#c8c8d0"/>',
            f'<text x="{ox + 10}" y="{oy + 22}" font-family="Noto Naskh Arabic" font-size="24" '
            f'fill="#9090a0">{root.get("letter")}</text>',
            f'<text x="{ox + CELL - 8}" y="{oy + CELL - 8}" font-family="DejaVu Sans" font-size="11" '
            f'text-anchor="end" fill="#9090a0">{root.get("name")}</text>']
    paths = root.find('Paths')
    for path in paths:
        guide = [at(p) for p in points(path.get('guide'))]
        body.append('<polyline points="' + ' '.join(f'{x:.1f},{y:.1f}' for x, y in guide) +
                    '" fill="none" stroke="#ece6da" stroke-width="18" stroke-linecap="round" '
                    'stroke-linejoin="round"/>')
    for k, path in enumerate(paths):
        colour = COLOURS[k % len(COLOURS)]
        guide = [at(p) for p in points(path.get('guide'))]
        if len(guide) == 1:
            x, y = guide[0]
            body.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="9" fill="none" stroke="{colour}" stroke-width="3"/>')
        else:
            body.append('<polyline points="' + ' '.join(f'{x:.1f},{y:.1f}' for x, y in guide) +
                        f'" fill="none" stroke="{colour}" stroke-width="3" stroke-linejoin="round"/>')
            total = sum(math.dist(guide[i - 1], guide[i]) for i in range(1, len(guide)))
            walked, next_arrow = 0, 28
            for i in range(1, len(guide)):
                piece = math.dist(guide[i - 1], guide[i])
                while piece > 0 and walked + piece >= next_arrow and next_arrow < total - 4:
                    t = (next_arrow - walked) / piece
                    x = guide[i - 1][0] + (guide[i][0] - guide[i - 1][0]) * t
                    y = guide[i - 1][1] + (guide[i][1] - guide[i - 1][1]) * t
                    body.append(arrow(x, y, guide[i][0] - guide[i - 1][0], guide[i][1] - guide[i - 1][1], colour))
                    next_arrow += 34
                walked += piece
            end = guide[-1]
            body.append(arrow(end[0], end[1], end[0] - guide[-2][0], end[1] - guide[-2][1], colour))
        x, y = guide[0]
        body.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="8" fill="{colour}"/>'
                    f'<text x="{x:.1f}" y="{y + 4:.1f}" font-family="DejaVu Sans" font-size="11" font-weight="bold" '
                    f'text-anchor="middle" fill="#ffffff">{k + 1}</text>')
    return '\n'.join(body)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    out = sys.argv[1]
    assets = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..',
                                                                 'assets')
    folder = os.path.join(assets, 'Gameplay', 'Tracing')
    index = ET.parse(os.path.join(folder, 'shapes.xml')).getroot()
    files = [s.get('file') for s in index.iter('Shape')]
    if len(sys.argv) > 3:
        files = [f for f in files if sys.argv[3] in f]
    rows = (len(files) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * CELL, rows * CELL
    body = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">',
            f'<rect width="{width}" height="{height}" fill="#f4f4f8"/>']
    for i, name in enumerate(files):
        with open(os.path.join(folder, name + '.xml'), encoding='utf-8') as f:
            doc = f.read()
        # Right to left, as the alphabet is read.
        body.append(cell(doc.encode('utf-8'), (COLUMNS - 1 - i % COLUMNS) * CELL, (i // COLUMNS) * CELL))
    body.append('</svg>')
    svg_path = out + '.svg'
    with open(svg_path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(body))
    subprocess.run(['rsvg-convert', '-o', out, svg_path], check=True)
    os.remove(svg_path)
    print(f'{len(files)} shapes drawn on {out}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
