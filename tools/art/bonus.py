"""Pictures of the treasure chest and its bonus puzzle: a big friendly wooden chest with gold bands,
closed (with a smiling face and a keyhole) and open (lid thrown back, gold light and coins inside);
three shiny faceted gems that fly out of it, cut and coloured unlike any letter stone; and the title
ribbon with three gold stars. Nothing here carries words. Run: python3 tools/art/bonus.py
"""
from common import *
from stones import sparkle_d

# The chest's viewBox: 440 x 360, as large as the chest is drawn on the canvas.
CW, CH = 440, 360
WOOD, WOOD_DARK, GOLD = '#c9803f', '#8f5127', '#ffc93c'


def chest_defs():
    return (linear('gWood', [(0, lighten(WOOD, 0.25)), (0.6, WOOD), (1, darken(WOOD, 0.25))])
            + linear('gGold', [(0, '#fff2a8'), (0.5, GOLD), (1, '#e09a1c')])
            + radial('gShine', [(0, '#fffbe0', 0.95), (0.5, '#ffe27a', 0.7), (1, '#ffc93c', 0)],
                     cx=0.5, cy=0.6, r=0.55))


def shadow():
    return f'<ellipse cx="220" cy="338" rx="190" ry="18" fill="{INK}" opacity="0.22"/>\n'


def body():
    # The box: rounded wood with two gold bands, and gold corners.
    b = (f'<rect x="40" y="160" width="360" height="170" rx="26" fill="url(#gWood)" stroke="{INK}" '
         f'stroke-width="8"/>\n')
    for x in (40, 110, 180, 250, 320):
        b += f'<line x1="{x + 35}" y1="172" x2="{x + 35}" y2="318" stroke="{WOOD_DARK}" stroke-width="3" opacity="0.35"/>\n'
    for x in (92, 318):
        b += (f'<rect x="{x}" y="160" width="30" height="170" fill="url(#gGold)" stroke="{INK}" '
              f'stroke-width="6"/>\n')
    return b


def face():
    # A happy face on the front: round eyes with a glint, rosy cheeks and a wide smile.
    b = ''
    for x in (185, 255):
        b += f'<ellipse cx="{x}" cy="225" rx="15" ry="19" fill="{INK}"/>\n'
        b += f'<circle cx="{x + 5}" cy="218" r="6" fill="#ffffff"/>\n'
    for x in (160, 280):
        b += f'<ellipse cx="{x}" cy="262" rx="17" ry="10" fill="#ff8fa6" opacity="0.7"/>\n'
    b += (f'<path d="M 188 262 Q 220 298 252 262" fill="#a8323e" stroke="{INK}" stroke-width="6" '
          f'stroke-linecap="round" stroke-linejoin="round"/>\n')
    b += f'<path d="M 203 278 Q 220 290 237 278 Q 220 284 203 278 Z" fill="#ff7f8a"/>\n'
    return b


def chest_closed():
    b = shadow() + body()
    # The lid: a rounded dome over the box, with its band and a gold clasp.
    b += (f'<path d="M 30 170 L 30 120 Q 30 40 220 40 Q 410 40 410 120 L 410 170 Z" fill="url(#gWood)" '
          f'stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>\n')
    for x in (92, 318):
        b += (f'<path d="M {x} 170 L {x} {62 if x < 200 else 62} L {x + 30} {58} L {x + 30} 170 Z" '
              f'fill="url(#gGold)" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n')
    b += f'<rect x="26" y="150" width="388" height="28" rx="12" fill="url(#gGold)" stroke="{INK}" stroke-width="6"/>\n'
    # The clasp with its keyhole hangs over the lid's edge.
    b += f'<rect x="194" y="138" width="52" height="62" rx="14" fill="url(#gGold)" stroke="{INK}" stroke-width="6"/>\n'
    b += f'<circle cx="220" cy="160" r="8" fill="{INK}"/><rect x="216" y="162" width="8" height="20" rx="3" fill="{INK}"/>\n'
    b += f'<path d="M 70 100 Q 120 60 200 56" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" opacity="0.45"/>\n'
    b += face()
    # A glint of treasure escaping at the seam.
    for x, y, r in ((60, 150, 14), (380, 146, 11)):
        b += f'<path d="{sparkle_d(x, y, r)}" fill="#fffbe0"/>\n'
    write('Bonus/chest_closed.svg', svg(CW, CH, b, chest_defs()))


def chest_open():
    b = shadow()
    # The lid thrown back: its inside shows behind the box.
    b += (f'<path d="M 40 150 L 52 40 Q 220 4 388 40 L 400 150 Z" fill="{darken(WOOD, 0.35)}" '
          f'stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>\n')
    b += f'<path d="M 60 130 L 70 52 Q 220 22 370 52 L 380 130 Z" fill="{darken(WOOD, 0.5)}"/>\n'
    # Light pouring out of the box.
    b += f'<ellipse cx="220" cy="130" rx="205" ry="125" fill="url(#gShine)"/>\n'
    # Gold coins and gems heaped up inside, just above the rim.
    coins = [(110, 168, 22), (150, 152, 24), (195, 146, 26), (245, 146, 26), (290, 152, 24), (330, 168, 22),
             (170, 172, 22), (270, 172, 22), (220, 164, 24)]
    for x, y, r in coins:
        b += f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#gGold)" stroke="{INK}" stroke-width="5"/>\n'
        b += f'<circle cx="{x}" cy="{y}" r="{r * 0.55:.1f}" fill="none" stroke="#e09a1c" stroke-width="3"/>\n'
    for x, y, col in ((132, 140, '#ff5f8f'), (308, 138, '#4fb6ff'), (220, 128, '#52d27a')):
        b += (f'<polygon points="{poly([(x, y - 20), (x + 18, y), (x, y + 20), (x - 18, y)])}" fill="{col}" '
              f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n')
        b += f'<polygon points="{poly([(x, y - 13), (x + 7, y - 2), (x, y + 2), (x - 7, y - 2)])}" fill="#ffffff" opacity="0.7"/>\n'
    b += body()
    b += f'<rect x="26" y="150" width="388" height="28" rx="12" fill="url(#gGold)" stroke="{INK}" stroke-width="6"/>\n'
    b += face().replace('ry="19"', 'ry="13"').replace('cy="218"', 'cy="221"')
    for x, y, r in ((70, 70, 22), (372, 60, 18), (220, 26, 20), (130, 30, 12), (320, 16, 12)):
        b += f'<path d="{sparkle_d(x, y, r)}" fill="#ffffff"/>\n'
    write('Bonus/chest_open.svg', svg(CW, CH, b, chest_defs()))


# The gems: a brilliant cut seen from above, an octagon with facets, a bright rim and a sparkle.
GEMS = [('#ff5f8f', 1), ('#3fa9ff', 2), ('#3fd07a', 3)]


def gem(col, n):
    c, R = 128, 100
    pts = [(c + R * math.cos(math.radians(22.5 + 45 * i)), c + R * math.sin(math.radians(22.5 + 45 * i)))
           for i in range(8)]
    inner = [(c + 52 * math.cos(math.radians(22.5 + 45 * i)), c + 52 * math.sin(math.radians(22.5 + 45 * i)))
             for i in range(8)]
    defs = radial('gGem', [(0, lighten(col, 0.55)), (0.55, col), (1, darken(col, 0.3))], cx=0.35, cy=0.3)
    # A soft golden halo says "take me".
    defs += radial('gHalo', [(0, '#fff6c0', 0.9), (0.7, '#ffe27a', 0.35), (1, '#ffe27a', 0)], cx=0.5, cy=0.5,
                   r=0.5)
    b = f'<circle cx="{c}" cy="{c}" r="126" fill="url(#gHalo)"/>\n'
    b += (f'<polygon points="{poly(pts)}" fill="url(#gGem)" stroke="{INK}" stroke-width="9" '
          f'stroke-linejoin="round"/>\n')
    # Facets: light on the upper left, shade on the lower right.
    for i in range(8):
        a, bb = pts[i], pts[(i + 1) % 8]
        ia, ib = inner[i], inner[(i + 1) % 8]
        shade = '#ffffff' if i in (4, 5, 6) else darken(col, 0.35)
        op = 0.35 if i in (4, 5, 6) else 0.25
        b += f'<polygon points="{poly([a, bb, ib, ia])}" fill="{shade}" opacity="{op}"/>\n'
    b += (f'<polygon points="{poly(inner)}" fill="{lighten(col, 0.25)}" stroke="#ffffff" stroke-width="4" '
          f'stroke-opacity="0.7" stroke-linejoin="round"/>\n')
    b += f'<polygon points="{poly([inner[5], inner[6], (c, c)])}" fill="#ffffff" opacity="0.55"/>\n'
    b += f'<path d="{sparkle_d(88, 78, 30)}" fill="#ffffff"/>\n'
    b += f'<path d="{sparkle_d(176, 170, 14)}" fill="#ffffff" opacity="0.9"/>\n'
    write(f'Bonus/bonus_stone_{n}.svg', svg(256, 256, b, defs))


def title():
    # A ribbon banner with folded ends and three gold stars on it.
    W, H = 620, 200
    defs = linear('gRibbon', [(0, '#ff8fb8'), (1, '#e8467f')]) + linear('gStar', [(0, '#fff2a8'), (1, '#ffb21c')])
    b = ''
    for side in (1, -1):
        x0 = 310 - side * 300
        x1 = 310 - side * 220
        b += (f'<polygon points="{poly([(x0, 70), (x1, 70), (x1, 170), (x0, 170), (x0 + side * 30, 120)])}" '
              f'fill="#c23469" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n')
    b += (f'<path d="M 70 50 Q 310 10 550 50 L 550 150 Q 310 110 70 150 Z" fill="url(#gRibbon)" '
          f'stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>\n')
    b += f'<path d="M 100 64 Q 310 30 520 64" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.5"/>\n'
    for x, y, r in ((200, 92, 38), (310, 80, 48), (420, 92, 38)):
        b += (f'<path d="{rounded_star_path(x, y, r, r * 0.48)}" fill="url(#gStar)" stroke="{INK}" '
              f'stroke-width="6" stroke-linejoin="round"/>\n')
    for x, y, r in ((40, 30, 16), (585, 34, 14), (130, 185, 12), (495, 185, 12)):
        b += f'<path d="{sparkle_d(x, y, r)}" fill="#ffe27a"/>\n'
    write('Bonus/bonus_title.svg', svg(W, H, b, defs))


if __name__ == '__main__':
    chest_closed()
    chest_open()
    for col, n in GEMS:
        gem(col, n)
    title()
    for p in written:
        print(p)
