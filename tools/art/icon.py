# The desktop icon: a green monster with its mouth open, holding up a letter stone with baa on it.
# Run `python3 tools/art/icon.py`; it writes assets/icons/alifba.svg. The PNG sizes are rendered from it
# when the game is built.
import os
from common import *
import face
from monsters import LARVA, LARVA_FEET, ball_grad, highlight, sphere
from stones import PEBBLE

OUT_ICON = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'icons', 'alifba.svg')
STONE = '#ffb347'

# The letter baa, drawn as strokes (the game's pictures carry no text): the open bowl and its dot below.
BAA = ('<path d="M 62 104 Q 58 154 128 154 Q 200 154 196 98" fill="none" stroke="{ink}" stroke-width="20" '
       'stroke-linecap="round" stroke-linejoin="round"/>\n'
       '<circle cx="128" cy="190" r="14" fill="{ink}"/>\n')


def monster():
    s = '<ellipse cx="236" cy="474" rx="170" ry="22" fill="#2a1f3a" opacity="0.18"/>\n'
    for fx in (150, 322):
        s += (f'<ellipse cx="{fx}" cy="452" rx="54" ry="30" fill="{LARVA_FEET}" stroke="{INK}" stroke-width="8"/>\n'
              f'<ellipse cx="{fx - 16}" cy="442" rx="19" ry="8" fill="#ffffff" opacity="0.3"/>\n')
    s += sphere('gBody', 236, 300, 196, 170, LARVA)
    s += f'<ellipse cx="236" cy="360" rx="118" ry="84" fill="url(#gBelly)"/>\n'
    # two little horns
    for sx in (-1, 1):
        x = 236 + 112 * sx
        s += (f'<path d="M {x - 30 * sx} 168 Q {x + 4 * sx} 110 {x + 24 * sx} 92 Q {x + 40 * sx} 140 {x + 30 * sx} 180 Z" '
              f'fill="#f6e27a" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>\n')
    s += f'<g transform="matrix(1.35 0 0 1.35 236 280)">\n{face.eyes_open()}{face.mouth_open()}</g>\n'
    return s


def stone():
    # the pebble stone, tinted, lifted in the monster's hand at the lower right
    s = f'<g transform="matrix(0.92 0 0 0.92 282 250)">\n'
    s += f'<path d="{PEBBLE}" fill="url(#gStone)" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>\n'
    s += ('<path d="M 46 122 C 48 90 76 66 114 60 C 90 74 70 96 64 124 C 62 134 46 134 46 122 Z" '
          'fill="#ffffff" opacity="0.8"/>\n')
    s += BAA.format(ink=INK)
    s += '</g>\n'
    # the hand that holds it
    s += (f'<ellipse cx="356" cy="452" rx="40" ry="30" fill="{LARVA}" stroke="{INK}" stroke-width="8"/>\n'
          f'<ellipse cx="344" cy="442" rx="14" ry="7" fill="#ffffff" opacity="0.35"/>\n')
    return s


def build():
    defs = ball_grad('gBody', LARVA, 0.5, 0.22)
    defs += radial('gBelly', [(0, '#f4ffd8'), (1, '#d6f2a8')], 0.5, 0.3, 0.7)
    defs += radial('gStone', [(0, lighten(STONE, 0.7)), (0.5, STONE), (1, darken(STONE, 0.2))], 0.38, 0.32, 0.75)
    content = svg(512, 512, monster() + stone(), defs)
    os.makedirs(os.path.dirname(OUT_ICON), exist_ok=True)
    with open(OUT_ICON, 'w') as out:
        out.write(content)


if __name__ == '__main__':
    build()
