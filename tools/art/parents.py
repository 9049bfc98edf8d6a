"""The parents' report's letters page and its buttons: a pale tile the page tints per letter, the swap
arrows between two letters a child mixes up, the target in front of the letters to practise, and the
round buttons for the letters page, export and import. The settings page's choices: a boy's and a
girl's face, and the ring round the choice in force."""
from common import *
from ui import round_base, glyph_stroke, glyph_fill, shadow_e, speaker
from screens import eye, cheeks, smile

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

SKIN = '#ffd9b8'
HAIR = '#6b3f24'

def microphone(cx=80, cy=70, s=1.0):
    # a microphone on its stand: the head, the cradle under it, the foot
    d = lambda v: f(v * s)
    b = glyph_fill(f'M {f(cx - 16*s)} {f(cy - 28*s)} Q {f(cx - 16*s)} {f(cy - 44*s)} {cx} {f(cy - 44*s)} Q {f(cx + 16*s)} {f(cy - 44*s)} {f(cx + 16*s)} {f(cy - 28*s)} L {f(cx + 16*s)} {f(cy + 4*s)} Q {f(cx + 16*s)} {f(cy + 20*s)} {cx} {f(cy + 20*s)} Q {f(cx - 16*s)} {f(cy + 20*s)} {f(cx - 16*s)} {f(cy + 4*s)} Z', 6)
    b += glyph_stroke(f'M {f(cx - 28*s)} {f(cy - 2*s)} Q {f(cx - 28*s)} {f(cy + 32*s)} {cx} {f(cy + 32*s)} Q {f(cx + 28*s)} {f(cy + 32*s)} {f(cx + 28*s)} {f(cy - 2*s)} M {cx} {f(cy + 32*s)} L {cx} {f(cy + 50*s)} M {f(cx - 18*s)} {f(cy + 50*s)} L {f(cx + 18*s)} {f(cy + 50*s)}', 7)
    return b

def recording_buttons():
    # the family's own voice: the settings line and the record button show a microphone, stop a square,
    # and the take is heard through a speaker with a heart (your own voice)
    heart = glyph_fill('M 112 52 Q 112 40 122 40 Q 132 40 132 52 Q 132 40 142 40 Q 152 40 152 52 Q 152 66 132 80 Q 112 66 112 52 Z', 5)
    pages = {
        'button_voices': ('#a98cf0', microphone()),
        'button_record': ('#ff6b6b', microphone()),
        'button_stop': ('#ff6b6b', glyph_fill('M 54 50 L 106 50 L 106 102 L 54 102 Z', 7)),
        'button_take': ('#5ccf6a', speaker() + glyph_stroke('M 96 56 Q 108 76 96 96', 8) +
                        '<path d="M 110 34 Q 110 24 119 24 Q 128 24 128 34 Q 128 24 137 24 Q 146 24 146 34 Q 146 46 128 58 Q 110 46 110 34 Z" fill="#ff4f8b" stroke="#3b2a4a" stroke-width="5" stroke-linejoin="round"/>\n'),
    }
    for name, (col, glyph) in pages.items():
        defs, b = round_base(col)
        write(f'UI/{name}.svg', svg(160, 160, b + glyph, defs))
    # the mark of a clip said in the family's voice: a small red microphone badge
    defs, b = round_base('#ff6b6b', 'gMark', 40, 38, 32, 5)
    write('UI/recorded_mark.svg', svg(80, 84, b + microphone(40, 40, 0.5), defs))

def language_button():
    # the grown-ups' language: a globe, its rim, its equator, two parallels and a meridian's oval
    defs, b = round_base('#4fc3e0')
    b += '<circle cx="80" cy="76" r="40" fill="#ffffff" stroke="#3b2a4a" stroke-width="7"/>\n'
    globe = ('M 80 36 Q 56 76 80 116 M 80 36 Q 104 76 80 116 M 40 76 L 120 76 '
             'M 46 56 Q 80 64 114 56 M 46 96 Q 80 88 114 96')
    b += f'<path d="{globe}" fill="none" stroke="#3b2a4a" stroke-width="6" stroke-linecap="round"/>\n'
    write('UI/button_language.svg', svg(160, 160, b, defs))

def child_face(girl):
    # a child's head on a round button: the boy with short hair, the girl with two bunches and a bow,
    # so that a parent tells them apart at a glance
    defs, b = round_base('#5cb8ff' if not girl else '#ff8fc0')
    cx, cy, r = 80, 80, 34
    if girl:
        for x in (cx - 38, cx + 38):
            b += f'<circle cx="{x}" cy="{cy + 4}" r="16" fill="{HAIR}" stroke="{INK}" stroke-width="5"/>\n'
    b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{SKIN}" stroke="{INK}" stroke-width="6"/>\n'
    if girl:
        # a fringe over the forehead and a bow on top
        b += f'<path d="M {cx - 33} {cy - 6} Q {cx - 30} {cy - 36} {cx} {cy - 36} Q {cx + 30} {cy - 36} {cx + 33} {cy - 6} Q {cx + 14} {cy - 22} {cx} {cy - 16} Q {cx - 14} {cy - 22} {cx - 33} {cy - 6} Z" fill="{HAIR}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
        b += f'<path d="M {cx} {cy - 38} L {cx - 18} {cy - 50} L {cx - 18} {cy - 28} Z M {cx} {cy - 38} L {cx + 18} {cy - 50} L {cx + 18} {cy - 28} Z" fill="#ff4f8b" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
        b += f'<circle cx="{cx}" cy="{cy - 38}" r="6" fill="#ff4f8b" stroke="{INK}" stroke-width="4"/>\n'
    else:
        # short hair, a tuft standing up
        b += f'<path d="M {cx - 34} {cy - 2} Q {cx - 34} {cy - 38} {cx} {cy - 38} Q {cx + 34} {cy - 38} {cx + 34} {cy - 2} Q {cx + 20} {cy - 20} {cx - 4} {cy - 20} Q {cx - 22} {cy - 20} {cx - 34} {cy - 2} Z" fill="{HAIR}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
        b += f'<path d="M {cx - 4} {cy - 36} Q {cx + 2} {cy - 52} {cx + 14} {cy - 48} Q {cx + 6} {cy - 44} {cx + 8} {cy - 36} Z" fill="{HAIR}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
    b += eye(cx - 12, cy + 2, 5, 7) + eye(cx + 12, cy + 2, 5, 7)
    b += cheeks(cx - 20, cx + 20, cy + 14, 7, 4)
    b += smile(cx, cy + 14, 9, 4)
    write(f'UI/settings_{"girl" if girl else "boy"}.svg', svg(160, 160, b, defs))

def ring():
    # a sunny ring behind the choice in force
    b = '<circle cx="80" cy="80" r="70" fill="none" stroke="#3b2a4a" stroke-width="18"/>\n'
    b += '<circle cx="80" cy="80" r="70" fill="none" stroke="#ffd24d" stroke-width="10"/>\n'
    write('UI/settings_ring.svg', svg(160, 160, b))

if __name__ == '__main__':
    letter_tile(); swap(); practise(); buttons(); child_face(False); child_face(True); ring()
    recording_buttons()
    language_button()
