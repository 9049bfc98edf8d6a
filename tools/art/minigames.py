# The mini-games' screen: the playroom behind the carousel, the gift of a game still to come (wrapped,
# with a padlock), what grows a monster that is still small (a letter stone going into its mouth) and
# the ribbon of a won game. Run: python3 tools/art/minigames.py
from common import *
from backgrounds import cloud, sun, hills, round_tree, flower, tuft, wave_band

W, H = 1280, 800


def bunting(y0, sag, n, cols):
    # A string of little flags across the sky, sagging in the middle.
    b = f'<path d="M-10 {y0} Q{W / 2} {y0 + 2 * sag} {W + 10} {y0}" fill="none" stroke="{INK}" stroke-width="4"/>\n'
    for i in range(n):
        t = (i + 0.5) / n
        x = -10 + t * (W + 20)
        y = y0 + 4 * sag * t * (1 - t)
        c = cols[i % len(cols)]
        b += (f'<path d="M{f(x - 26)} {f(y)} L{f(x + 26)} {f(y)} L{f(x)} {f(y + 54)} Z" fill="{c}" '
              f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
              f'<path d="M{f(x - 14)} {f(y + 6)} L{f(x - 2)} {f(y + 6)} L{f(x - 6)} {f(y + 24)} Z" fill="#ffffff" opacity="0.45"/>\n')
    return b


def balloon(x, y, r, col, gid):
    d = ball_grad(gid, col)
    b = (f'<path d="M{f(x)} {f(y + r * 1.15)} q{f(-r * 0.35)} {f(r * 0.9)} {f(r * 0.1)} {f(r * 1.9)}" fill="none" '
         f'stroke="{INK}" stroke-width="3"/>\n'
         f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * 1.18)}" fill="url(#{gid})" stroke="{INK}" stroke-width="5"/>\n'
         f'<path d="M{f(x - 9)} {f(y + r * 1.3)} L{f(x + 9)} {f(y + r * 1.3)} L{f(x)} {f(y + r * 1.12)} Z" fill="{col}" '
         f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
         f'<ellipse cx="{f(x - r * 0.35)}" cy="{f(y - r * 0.45)}" rx="{f(r * 0.2)}" ry="{f(r * 0.32)}" fill="#ffffff" opacity="0.6"/>\n')
    return b, d


def block(x, y, s, col, mark):
    # A toy block with a dot pattern on its face (no writing).
    b = (f'<rect x="{f(x)}" y="{f(y)}" width="{f(s)}" height="{f(s)}" rx="{f(s * 0.14)}" fill="{col}" stroke="{INK}" stroke-width="5"/>\n'
         f'<rect x="{f(x + s * 0.14)}" y="{f(y + s * 0.14)}" width="{f(s * 0.72)}" height="{f(s * 0.72)}" rx="{f(s * 0.1)}" '
         f'fill="#ffffff" opacity="0.35"/>\n')
    for dx, dy in mark:
        b += f'<circle cx="{f(x + s * dx)}" cy="{f(y + s * dy)}" r="{f(s * 0.09)}" fill="{INK}"/>\n'
    return b


def playroom(sky, second_cloud):
    # The mini-games' room under its bunting: sky, hills, trees, grass and the round rug the monster
    # stands on. Returns the picture's body and its definitions.
    defs = linear('sky', sky)
    defs += linear('ground', [(0, '#9edb77'), (1, '#78c257')])
    defs += radial('rug', [(0, '#ffe38a'), (0.7, '#ffc857'), (1, '#f2a93b')], cx=0.5, cy=0.4, r=0.7)
    b = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>\n'
    b += sun(1110, 150, 60, '#fff0a0', '#fff6cf')
    b += cloud(300, 170, 0.9) + cloud(*second_cloud, 0.7)
    b += bunting(30, 36, 13, ['#ff7aa2', '#ffd24d', '#6cc6ff', '#8be07a', '#c49bff'])
    b += hills(520, [(150, 60, 460), (620, 45, 420), (1100, 70, 480)], '#c4e8a0', hl='#ffffff')
    b += round_tree(90, 480, 0.7, '#86c95f') + round_tree(1200, 470, 0.65, '#86c95f')
    b += wave_band(600, 14, 700, 'url(#ground)')
    b += f'<ellipse cx="640" cy="705" rx="300" ry="62" fill="{INK}" opacity="0.18"/>\n'
    b += f'<ellipse cx="640" cy="695" rx="290" ry="58" fill="url(#rug)" stroke="{INK}" stroke-width="5"/>\n'
    b += f'<ellipse cx="640" cy="695" rx="230" ry="40" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.6" stroke-dasharray="18 14"/>\n'
    return b, defs


def collection_background():
    b, defs = playroom([(0, '#ffc98a'), (0.55, '#ffe7b8'), (1, '#fff4da')], (760, 120))
    for i, (x, y, r, c) in enumerate(((180, 300, 44, '#ff6b8a'), (250, 250, 38, '#ffd24d'),
                                      (1040, 310, 42, '#6cc6ff'), (1110, 270, 36, '#9be07a'))):
        bb, d = balloon(x, y, r, c, f'bal{i}')
        b += bb
        defs += d
    b += block(60, 640, 96, '#ff9f6b', [(0.5, 0.5)]) + block(120, 560, 84, '#7fd0ff', [(0.3, 0.3), (0.7, 0.7)])
    b += block(1110, 650, 100, '#b99bff', [(0.3, 0.3), (0.5, 0.5), (0.7, 0.7)])
    b += block(1040, 690, 70, '#ffd24d', [(0.3, 0.3), (0.7, 0.3), (0.3, 0.7), (0.7, 0.7)])
    for (x, y, s) in ((330, 790, 1.0), (940, 790, 1.1), (420, 700, 0.7), (880, 710, 0.7)):
        b += tuft(x, y, s)
    b += flower(300, 730, 0.9, '#ff9ec4') + flower(980, 740, 0.9, '#ffffff') + flower(250, 780, 0.8, '#ffe066', '#ff8a65')
    write('Backgrounds/bg_collection.svg', svg(W, H, b, defs))


def coming_gift():
    # A wrapped present whose game is on its way: bow on top, a padlock on the ribbon, a sparkle.
    defs = linear('box', [(0, '#ff8fb1'), (1, '#e55a86')])
    defs += linear('lid', [(0, '#ffa8c4'), (1, '#f06d97')])
    defs += linear('lock', [(0, '#ffe38a'), (1, '#e8a92e')])
    b = f'<ellipse cx="128" cy="234" rx="92" ry="12" fill="{INK}" opacity="0.2"/>\n'
    b += f'<rect x="46" y="110" width="164" height="120" rx="12" fill="url(#box)" stroke="{INK}" stroke-width="7"/>\n'
    b += f'<rect x="112" y="110" width="32" height="120" fill="#7fd0ff" stroke="{INK}" stroke-width="5"/>\n'
    b += f'<rect x="36" y="82" width="184" height="42" rx="10" fill="url(#lid)" stroke="{INK}" stroke-width="7"/>\n'
    b += f'<rect x="112" y="82" width="32" height="42" fill="#7fd0ff" stroke="{INK}" stroke-width="5"/>\n'
    # The bow: two loops and the knot.
    b += (f'<path d="M128 82 C96 40 60 50 74 74 C82 86 108 86 128 82 Z" fill="#7fd0ff" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
          f'<path d="M128 82 C160 40 196 50 182 74 C174 86 148 86 128 82 Z" fill="#7fd0ff" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
          f'<circle cx="128" cy="80" r="12" fill="#5fb8ec" stroke="{INK}" stroke-width="6"/>\n')
    b += '<rect x="56" y="132" width="40" height="12" rx="6" fill="#ffffff" opacity="0.4"/>\n'
    # The padlock on the ribbon.
    b += (f'<path d="M108 168 V152 a20 20 0 0 1 40 0 V168" fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>\n'
          f'<path d="M108 168 V152 a20 20 0 0 1 40 0 V168" fill="none" stroke="#c8cbd6" stroke-width="7" stroke-linecap="round"/>\n'
          f'<rect x="96" y="164" width="64" height="52" rx="12" fill="url(#lock)" stroke="{INK}" stroke-width="6"/>\n'
          f'<circle cx="128" cy="184" r="7" fill="{INK}"/><rect x="125" y="186" width="6" height="16" rx="3" fill="{INK}"/>\n'
          '<rect x="104" y="170" width="18" height="8" rx="4" fill="#ffffff" opacity="0.5"/>\n')
    b += sparkle_star(214, 52, 18) + sparkle_star(36, 62, 11)
    write('UI/minigame_coming.svg', svg(256, 256, b, defs))


def grow_hint():
    # What grows a monster: a letter stone, as the levels bring them, flying into a monster's open mouth.
    # No writing: the stone carries the shape of a letter, and the arrow shows the way it goes. Wide, to
    # fill the thought bubble's free area.
    from stones import PEBBLE
    defs = radial('stone', [(0, '#fff7e0'), (0.5, '#ffe7a8'), (0.85, '#ffcf6a'), (1, '#f0a840')], 0.38, 0.32, 0.72)
    defs += ball_grad('head', '#8fd86a', 0.45, 0.18)
    hx, hy, hr = 236, 124, 64
    b = ''
    # The monster's head on the right, looking up with its mouth wide open for the stone.
    b += f'<ellipse cx="{hx}" cy="{hy + hr + 4}" rx="66" ry="9" fill="{INK}" opacity="0.18"/>\n'
    b += f'<circle cx="{hx}" cy="{hy}" r="{hr}" fill="url(#head)" stroke="{INK}" stroke-width="7"/>\n'
    b += f'<ellipse cx="{hx - 28}" cy="{hy - 42}" rx="14" ry="8" fill="#ffffff" opacity="0.45" transform="rotate(-30 {hx - 28} {hy - 42})"/>\n'
    for ex in (hx - 38, hx + 38):
        b += f'<path d="M {ex - 8} {hy + 12} Q {ex} {hy + 2} {ex + 8} {hy + 12}" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>\n'
        b += f'<ellipse cx="{ex}" cy="{hy + 28}" rx="8" ry="5" fill="#ff9f9f" opacity="0.6"/>\n'
    b += f'<ellipse cx="{hx}" cy="{hy - 4}" rx="28" ry="32" fill="#7a2346" stroke="{INK}" stroke-width="6"/>\n'
    b += f'<ellipse cx="{hx}" cy="{hy + 14}" rx="15" ry="9" fill="#ff8fae"/>\n'
    # The way the stone flies: a dotted arc from the stone over into the mouth, with its arrow head.
    (x0, y0), (cx, cy), (x1, y1) = (112, 52), (200, 6), (hx, hy - 50)
    b += (f'<path d="M {x0} {y0} Q {cx} {cy} {x1} {y1}" fill="none" stroke="{INK}" stroke-width="7" '
          f'stroke-linecap="round" stroke-dasharray="2 14"/>\n')
    # The head points the way the arc ends.
    n = math.hypot(x1 - cx, y1 - cy)
    dx, dy = (x1 - cx) / n, (y1 - cy) / n
    tx, ty = x1 + 8 * dx, y1 + 8 * dy
    bx, by = tx - 18 * dx, ty - 18 * dy
    b += (f'<path d="M {f(bx - 13 * dy)} {f(by + 13 * dx)} L {f(tx)} {f(ty)} L {f(bx + 13 * dy)} {f(by - 13 * dx)}" '
          f'fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>\n')
    # The letter stone on the left, with a letter's shape on it: a tall stroke that hooks at its foot.
    b += f'<g transform="matrix(0.5 0 0 0.5 2 50)">\n'
    b += f'<path d="{PEBBLE}" fill="url(#stone)" stroke="{INK}" stroke-width="13" stroke-linejoin="round"/>\n'
    b += (f'<path d="M 164 52 L 164 140 C 164 200 70 204 68 128" fill="none" stroke="{INK}" stroke-width="20" '
          f'stroke-linecap="round" stroke-linejoin="round"/>\n'
          '<path d="M 50 118 C 52 88 78 66 112 60" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round" opacity="0.8"/>\n')
    b += '</g>\n'
    b += sparkle_star(150, 150, 12) + sparkle_star(304, 40, 12)
    write('UI/minigame_grow.svg', svg(320, 200, b, defs))


def sparkle_star(cx, cy, r):
    d = (f'M{f(cx)} {f(cy - r)} Q{f(cx + r * 0.18)} {f(cy - r * 0.18)} {f(cx + r)} {f(cy)} '
         f'Q{f(cx + r * 0.18)} {f(cy + r * 0.18)} {f(cx)} {f(cy + r)} '
         f'Q{f(cx - r * 0.18)} {f(cy + r * 0.18)} {f(cx - r)} {f(cy)} '
         f'Q{f(cx - r * 0.18)} {f(cy - r * 0.18)} {f(cx)} {f(cy - r)} Z')
    return f'<path d="{d}" fill="#fff3a0" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n'


def victory_ribbon():
    # The won game: a ribbon with a big heart between two stars, cheering like the level's stars.
    Wr, Hr = 620, 230
    defs = linear('band', [(0, '#ff8fb1'), (1, '#e0507c')])
    defs += linear('tail', [(0, '#d8487a'), (1, '#b8335f')])
    defs += radial('heart', [(0, '#ff9aa8'), (0.6, '#ff5470'), (1, '#d8324e')])
    defs += radial('gold', [(0, '#fff3a8'), (0.6, '#ffd24d'), (1, '#f0a020')])
    b = ''
    for side in (-1, 1):
        x0 = 310 + side * 250
        b += (f'<path d="M{f(x0)} 120 L{f(x0 + side * 60)} 118 L{f(x0 + side * 40)} 150 L{f(x0 + side * 62)} 184 '
              f'L{f(x0)} 182 Z" fill="url(#tail)" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n')
    b += (f'<path d="M70 110 Q310 80 550 110 L550 176 Q310 146 70 176 Z" fill="url(#band)" stroke="{INK}" '
          f'stroke-width="7" stroke-linejoin="round"/>\n'
          '<path d="M90 124 Q310 96 530 124" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.45"/>\n')
    for cx, cy, r in ((160, 128, 44), (460, 128, 44)):
        b += (f'<path d="{rounded_star_path(cx, cy, r, r * 0.48)}" fill="url(#gold)" stroke="{INK}" stroke-width="6" '
              f'stroke-linejoin="round"/>\n')
    hx_, hy = 310, 118
    b += (f'<path d="M{hx_} {hy + 86} C{hx_ - 120} {hy + 10} {hx_ - 70} {hy - 92} {hx_} {hy - 40} '
          f'C{hx_ + 70} {hy - 92} {hx_ + 120} {hy + 10} {hx_} {hy + 86} Z" fill="url(#heart)" stroke="{INK}" '
          f'stroke-width="8" stroke-linejoin="round"/>\n'
          f'<ellipse cx="{hx_ - 40}" cy="{hy - 34}" rx="18" ry="11" fill="#ffffff" opacity="0.6" transform="rotate(-30 {hx_ - 40} {hy - 34})"/>\n')
    b += sparkle_star(250, 40, 16) + sparkle_star(388, 30, 12) + sparkle_star(96, 60, 12) + sparkle_star(530, 64, 14)
    write('UI/minigame_victory.svg', svg(Wr, Hr, b, defs))


def badge(gid, col):
    # The round plaque every game's title picture sits on.
    return (radial(gid, [(0, lighten(col, 0.5)), (0.6, col), (1, darken(col, 0.15))]),
            f'<circle cx="128" cy="132" r="116" fill="{INK}" opacity="0.18"/>\n'
            f'<circle cx="128" cy="126" r="114" fill="url(#{gid})" stroke="{INK}" stroke-width="7"/>\n'
            '<ellipse cx="92" cy="66" rx="42" ry="18" fill="#ffffff" opacity="0.35"/>\n')


def title_count():
    # Count to ten: ten pebbles in two rows of five, the last one just dropped in.
    defs, b = badge('bgC', '#8fd7ff')
    cols = ['#ff7aa2', '#ffd24d', '#8be07a', '#c49bff', '#ff9f6b']
    for i in range(10):
        x = 56 + (i % 5) * 36
        y = 108 + (i // 5) * 44 + (-14 if i == 9 else 0)
        b += f'<circle cx="{x}" cy="{y}" r="15" fill="{cols[i % 5]}" stroke="{INK}" stroke-width="5"/>\n'
        b += f'<circle cx="{x - 5}" cy="{y - 5}" r="4" fill="#ffffff" opacity="0.6"/>\n'
    b += sparkle_star(206, 74, 14)
    write('UI/minigame_title_count.svg', svg(256, 256, b, defs))


def title_memory():
    # The memory cards: two turned up with the same heart, one still face down.
    defs, b = badge('bgM', '#c9a8ff')
    defs += linear('back', [(0, '#7fd0ff'), (1, '#4aa8e0')])
    b += (f'<rect x="96" y="62" width="64" height="88" rx="10" fill="url(#back)" stroke="{INK}" stroke-width="5" '
          f'transform="rotate(-4 128 106)"/>\n'
          f'<circle cx="128" cy="106" r="14" fill="#ffffff" opacity="0.5"/>\n')
    for cx, ang in ((76, -14), (180, 14)):
        b += (f'<g transform="rotate({ang} {cx} 140)"><rect x="{cx - 34}" y="94" width="68" height="92" rx="10" '
              f'fill="#fffaf0" stroke="{INK}" stroke-width="5"/>'
              f'<path d="M{cx} 160 C{cx - 26} 144 {cx - 18} 118 {cx} 130 C{cx + 18} 118 {cx + 26} 144 {cx} 160 Z" '
              f'fill="#ff5470" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/></g>\n')
    write('UI/minigame_title_memory.svg', svg(256, 256, b, defs))


def title_petting():
    # Petting: a soft open hand and the hearts it brings out.
    defs, b = badge('bgP', '#ffb3cf')
    b += (f'<path d="M78 178 C70 150 72 124 84 118 C92 114 98 122 98 132 L100 92 C100 80 116 80 116 92 '
          f'L118 84 C118 72 134 72 134 84 L136 90 C136 78 152 78 152 90 L152 104 C154 94 168 94 168 106 '
          f'L166 150 C164 176 148 192 124 194 C102 196 84 190 78 178 Z" fill="#ffe0c2" stroke="{INK}" '
          f'stroke-width="6" stroke-linejoin="round"/>\n')
    for hx_, hy, r in ((190, 80, 16), (60, 80, 11), (206, 130, 10)):
        b += (f'<path d="M{hx_} {hy + r} C{hx_ - r * 1.6} {hy} {hx_ - r} {hy - r * 1.2} {hx_} {hy - r * 0.4} '
              f'C{hx_ + r} {hy - r * 1.2} {hx_ + r * 1.6} {hy} {hx_} {hy + r} Z" fill="#ff5470" stroke="{INK}" '
              f'stroke-width="4" stroke-linejoin="round"/>\n')
    write('UI/minigame_title_petting.svg', svg(256, 256, b, defs))


def title_tracing():
    # Tracing: a pencil that has drawn the first part of a dotted stroke from its green start dot.
    defs, b = badge('bgT', '#a8e88f')
    p0, p1, p2, p3 = (58, 176), (64, 90), (170, 60), (200, 168)

    def split(t):
        # de Casteljau: the first part of the curve, up to t.
        lerp = lambda a, c, u: (a[0] + (c[0] - a[0]) * u, a[1] + (c[1] - a[1]) * u)
        q0, q1, q2 = lerp(p0, p1, t), lerp(p1, p2, t), lerp(p2, p3, t)
        r0, r1 = lerp(q0, q1, t), lerp(q1, q2, t)
        return q0, r0, lerp(r0, r1, t)

    c1, c2, end = split(0.45)
    curve = lambda a, b_, c, d: f'M{f(a[0])} {f(a[1])} C{f(b_[0])} {f(b_[1])} {f(c[0])} {f(c[1])} {f(d[0])} {f(d[1])}'
    b += (f'<path d="{curve(p0, p1, p2, p3)}" fill="none" stroke="#ffffff" stroke-width="10" '
          'stroke-linecap="round" stroke-dasharray="4 18" opacity="0.9"/>\n')
    b += f'<path d="{curve(p0, c1, c2, end)}" fill="none" stroke="#5a7bff" stroke-width="13" stroke-linecap="round"/>\n'
    b += f'<circle cx="{p0[0]}" cy="{p0[1]}" r="14" fill="#5ccf6a" stroke="{INK}" stroke-width="5"/>\n'
    # The pencil, drawn pointing down with its tip at (0, 0), turned and put on the stroke's end.
    b += (f'<g transform="translate({f(end[0])} {f(end[1])}) rotate(35)"><rect x="-16" y="-100" width="32" height="70" rx="6" '
          f'fill="#ffd24d" stroke="{INK}" stroke-width="5"/><rect x="-16" y="-100" width="32" height="18" rx="6" '
          f'fill="#ff9ec4" stroke="{INK}" stroke-width="5"/><path d="M-16 -30 L0 0 L16 -30 Z" fill="#ffe7c2" '
          f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/><path d="M-6 -11 L0 0 L6 -11 Z" fill="{INK}"/></g>\n')
    write('UI/minigame_title_tracing.svg', svg(256, 256, b, defs))


if __name__ == '__main__':
    collection_background()
    coming_gift()
    grow_hint()
    victory_ribbon()
    title_count()
    title_memory()
    title_petting()
    title_tracing()
    print('\n'.join(written))
