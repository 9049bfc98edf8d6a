"""The parents' report's letters page and its buttons: a pale tile the page tints per letter, the swap
arrows between two letters a child mixes up, the target in front of the letters to practise, and the
round buttons for the letters page, export and import."""
from common import *
from ui import round_base, glyph_stroke, glyph_fill, shadow_e

def letter_tile():
    # pale on purpose: the page's colour for the letter tints it
    defs = linear('gTile', [(0, '#ffffff'), (0.7, '#f0f0f0'), (1, '#cfcfcf')])
    b = shadow_e(50, 94, 38, 5, 0.18)
    b += f'<rect x="6" y="6" width="88" height="84" rx="22" fill="url(#gTile)" stroke="{INK}" stroke-width="6"/>\n'
    b += '<rect x="18" y="14" width="40" height="10" rx="5" fill="#ffffff" opacity="0.8"/>\n'
    write('UI/report_letter_tile.svg', svg(100, 100, b, defs))

def swap():
    d = 'M 22 38 L 98 38 M 80 20 L 100 38 L 80 56 M 98 70 L 22 70 M 40 52 L 20 70 L 40 88'
    write('UI/report_swap.svg', svg(120, 108, glyph_stroke(d, 10)))

def practise():
    b = ''
    for r, col in ((46, '#ff6b6b'), (32, '#ffffff'), (18, '#ff6b6b')):
        b += f'<circle cx="54" cy="58" r="{r}" fill="{col}" stroke="{INK}" stroke-width="6"/>\n'
    b += glyph_stroke('M 54 58 L 100 18', 7) + glyph_fill('M 100 18 L 96 4 L 106 14 L 118 14 L 108 24 Z', 4)
    write('UI/report_practise.svg', svg(124, 112, b))

def buttons():
    # the letters page: a letter stone with a dot; export: an arrow leaving a tray; import: one entering
    tray = glyph_fill('M 40 92 L 52 92 L 52 106 L 108 106 L 108 92 L 120 92 L 120 116 L 40 116 Z', 5)
    pages = {
        'button_report_letters': ('#ff9f43', glyph_stroke('M 50 60 Q 50 92 80 92 Q 110 92 110 60', 12)
                                  + '<circle cx="80" cy="112" r="8" fill="#ffffff" stroke="#3b2a4a" stroke-width="5"/>\n'),
        'button_export': ('#4fc3e0', tray + glyph_stroke('M 80 90 L 80 38 M 60 56 L 80 36 L 100 56', 11)),
        'button_import': ('#a98cf0', tray + glyph_stroke('M 80 34 L 80 88 M 60 70 L 80 90 L 100 70', 11)),
    }
    for name, (col, glyph) in pages.items():
        defs, b = round_base(col)
        write(f'UI/{name}.svg', svg(160, 160, b + glyph, defs))

if __name__ == '__main__':
    letter_tile(); swap(); practise(); buttons()
