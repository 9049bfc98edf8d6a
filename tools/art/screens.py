"""Pictures of the game's screens: splash, profiles, popups, map, monster status and transition.

Run `python3 tools/art/screens.py`; it writes under assets/Sprites/. Nothing here carries words:
a child who cannot read follows the screens by their pictures.
"""
from common import *
from stones import sparkle_d
from ui import round_base, glyph_stroke, glyph_fill, shadow_e
from backgrounds import cloud, sun, hills, wave_band, tuft, flower, round_tree, smooth


def eye(x, y, rx=9, ry=12, s=1.0):
    return (f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx * s)}" ry="{f(ry * s)}" fill="{INK}"/>'
            f'<circle cx="{f(x - rx * 0.35 * s)}" cy="{f(y - ry * 0.4 * s)}" r="{f(rx * 0.4 * s)}" fill="#ffffff"/>\n')


def cheeks(x0, x1, y, rx=12, ry=7):
    return ''.join(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{rx}" ry="{ry}" fill="#ff7f8f" opacity="0.45"/>' for x in (x0, x1)) + '\n'


def smile(x, y, w, sw=6, depth=0.55):
    return f'<path d="M {f(x - w)} {f(y)} Q {f(x)} {f(y + w * depth * 2)} {f(x + w)} {f(y)}" fill="none" stroke="{INK}" stroke-width="{sw}" stroke-linecap="round"/>\n'


def shine(x, y, rx, ry, op=0.5, rot=-30):
    return f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="#ffffff" opacity="{op}" transform="rotate({rot} {f(x)} {f(y)})"/>\n'


def monster_face(cx, cy, r, col='#a98cf0', gid='gMon', sw=8):
    """A round, friendly monster head with two horns and a toothy grin."""
    defs = ball_grad(gid, col, 0.4, 0.18)
    b = ''
    for side in (-1, 1):
        def p(x, y):
            return f'{f(cx + side * x * r)} {f(cy + y * r)}'
        b += (f'<path d="M {p(0.3, -0.8)} Q {p(0.42, -1.2)} {p(0.8, -1.28)} Q {p(0.74, -0.98)} {p(0.76, -0.56)} Z" '
              f'fill="#ffe08a" stroke="{INK}" stroke-width="{sw}" stroke-linejoin="round"/>\n')
    b += f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="url(#{gid})" stroke="{INK}" stroke-width="{sw}"/>\n'
    b += shine(cx - r * 0.45, cy - r * 0.55, r * 0.22, r * 0.11, 0.55)
    b += eye(cx - r * 0.34, cy - r * 0.18, r * 0.13, r * 0.17)
    b += eye(cx + r * 0.34, cy - r * 0.18, r * 0.13, r * 0.17)
    mw, my = r * 0.46, cy + r * 0.2
    b += (f'<path d="M {f(cx - mw)} {f(my)} Q {f(cx)} {f(my + r * 0.62)} {f(cx + mw)} {f(my)} Z" fill="#7a2d4a" stroke="{INK}" stroke-width="{f(sw * 0.8)}" stroke-linejoin="round"/>\n')
    b += f'<ellipse cx="{f(cx)}" cy="{f(my + r * 0.24)}" rx="{f(r * 0.2)}" ry="{f(r * 0.07)}" fill="#ff8fa8"/>\n'
    for dx in (-0.24, 0.24):
        tx = cx + dx * r
        b += f'<path d="M {f(tx - r * 0.09)} {f(my + 1)} L {f(tx)} {f(my + r * 0.14)} L {f(tx + r * 0.09)} {f(my + 1)} Z" fill="#ffffff" stroke="{INK}" stroke-width="{f(sw * 0.4)}" stroke-linejoin="round"/>\n'
    b += cheeks(cx - r * 0.62, cx + r * 0.62, cy + r * 0.18, r * 0.13, r * 0.08)
    return defs, b


# ------------------------------------------------------------ profile badges
def badge(col, gid):
    defs = radial(gid, [(0, lighten(col, 0.5)), (0.6, col), (1, darken(col, 0.15))], 0.38, 0.3, 0.8)
    b = shadow_e(132, 240, 90, 10)
    b += f'<circle cx="128" cy="128" r="112" fill="{darken(col, 0.3)}" stroke="{INK}" stroke-width="8" transform="translate(0 5)"/>\n'
    b += f'<circle cx="128" cy="128" r="112" fill="url(#{gid})" stroke="{INK}" stroke-width="8"/>\n'
    b += f'<circle cx="128" cy="128" r="98" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.45"/>\n'
    return defs, b


def lion():
    b = ''
    for i in range(14):
        a = 2 * math.pi * i / 14
        b += f'<circle cx="{f(128 + 66 * math.cos(a))}" cy="{f(136 + 62 * math.sin(a))}" r="26" fill="#d9691c" stroke="{INK}" stroke-width="6"/>\n'
    b += '<circle cx="128" cy="136" r="70" fill="#d9691c"/>\n'
    for x in (84, 172):
        b += f'<circle cx="{x}" cy="92" r="16" fill="#ffd36b" stroke="{INK}" stroke-width="6"/><circle cx="{x}" cy="92" r="7" fill="#f2a65a"/>\n'
    b += f'<circle cx="128" cy="138" r="56" fill="#ffd36b" stroke="{INK}" stroke-width="6"/>\n'
    b += shine(104, 108, 14, 7, 0.6)
    b += eye(106, 128, 8, 11) + eye(150, 128, 8, 11)
    b += f'<ellipse cx="128" cy="160" rx="24" ry="16" fill="#fff1c8"/>\n'
    b += f'<path d="M 118 150 L 138 150 Q 138 158 128 162 Q 118 158 118 150 Z" fill="#8a4a2a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n'
    b += f'<path d="M 128 162 L 128 168 M 116 168 Q 122 176 128 168 Q 134 176 140 168" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n'
    b += cheeks(96, 160, 156, 9, 6)
    return b


def frog():
    b = ''
    for x in (90, 166):
        b += f'<circle cx="{x}" cy="88" r="30" fill="#8fe05e" stroke="{INK}" stroke-width="6"/>\n'
        b += f'<circle cx="{x}" cy="88" r="18" fill="#ffffff"/>' + eye(x + 2, 90, 10, 11)
    b += f'<ellipse cx="128" cy="150" rx="86" ry="62" fill="#8fe05e" stroke="{INK}" stroke-width="6"/>\n'
    # cover the bottoms of the eye bulbs so they sit on the head
    for x in (90, 166):
        b += f'<ellipse cx="{x}" cy="112" rx="24" ry="12" fill="#8fe05e"/>\n'
    b += shine(80, 126, 16, 8, 0.5)
    b += f'<ellipse cx="128" cy="178" rx="50" ry="24" fill="#d7f5a8"/>\n'
    b += f'<path d="M 76 154 Q 128 200 180 154" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n'
    b += '<circle cx="116" cy="140" r="3.5" fill="#3b2a4a"/><circle cx="140" cy="140" r="3.5" fill="#3b2a4a"/>\n'
    b += cheeks(70, 186, 160, 12, 7)
    return b


def bunny():
    b = ''
    for side in (-1, 1):
        x = 128 + side * 30
        rot = side * 10
        b += f'<ellipse cx="{x}" cy="70" rx="22" ry="52" fill="#ffffff" stroke="{INK}" stroke-width="6" transform="rotate({rot} {x} 110)"/>\n'
        b += f'<ellipse cx="{x}" cy="72" rx="10" ry="38" fill="#ffb3cf" transform="rotate({rot} {x} 110)"/>\n'
    b += f'<ellipse cx="128" cy="160" rx="66" ry="58" fill="#ffffff" stroke="{INK}" stroke-width="6"/>\n'
    b += shine(98, 128, 16, 8, 0.9)
    b += eye(104, 152, 8, 11) + eye(152, 152, 8, 11)
    b += f'<path d="M 120 170 L 136 170 Q 136 176 128 180 Q 120 176 120 170 Z" fill="#ff7fa8" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n'
    b += f'<path d="M 128 180 L 128 186 M 116 186 Q 122 194 128 186 Q 134 194 140 186" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n'
    b += f'<rect x="121" y="190" width="14" height="12" rx="3" fill="#ffffff" stroke="{INK}" stroke-width="3"/>\n'
    b += cheeks(88, 168, 176, 11, 7)
    return b


def penguin():
    b = f'<ellipse cx="128" cy="138" rx="74" ry="72" fill="#3d4a6b" stroke="{INK}" stroke-width="6"/>\n'
    b += shine(90, 94, 16, 8, 0.35)
    b += (f'<path d="M 128 102 Q 104 82 84 104 Q 66 130 78 160 Q 94 196 128 198 Q 162 196 178 160 Q 190 130 172 104 Q 152 82 128 102 Z" '
          f'fill="#ffffff" stroke="{INK}" stroke-width="4"/>\n')
    b += eye(106, 134, 8, 11) + eye(150, 134, 8, 11)
    b += f'<path d="M 110 156 Q 128 146 146 156 Q 128 176 110 156 Z" fill="#ffa53a" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
    b += cheeks(92, 164, 164, 10, 6)
    # a little woolly hat pompom so the penguin is not just a dark blob
    b += f'<circle cx="128" cy="62" r="14" fill="#ff6b6b" stroke="{INK}" stroke-width="5"/>\n'
    return b


PROFILES = [('#ff9f43', lion), ('#4fcf7a', frog), ('#f58fc0', bunny), ('#5fb4f5', penguin)]


def profiles():
    for i, (col, animal) in enumerate(PROFILES):
        defs, b = badge(col, f'gBadge{i}')
        write(f'Profiles/profile_{i}.svg', svg(256, 256, b + animal(), defs))


# ------------------------------------------------------------ splash
def letter_stone(cx, cy, r, col, glyph, rot=0, gid='gSt'):
    """A round letter stone with a letter drawn as strokes (alif, ba, ta, tha)."""
    defs = ball_grad(gid, col, 0.45, 0.2)
    b = f'<g transform="rotate({rot} {f(cx)} {f(cy)})">\n'
    b += f'<ellipse cx="{f(cx + 4)}" cy="{f(cy + r * 0.95)}" rx="{f(r * 0.8)}" ry="{f(r * 0.14)}" fill="#2a1f3a" opacity="0.18"/>\n'
    b += f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="url(#{gid})" stroke="{INK}" stroke-width="8"/>\n'
    b += f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.82)}" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.5"/>\n'
    b += shine(cx - r * 0.42, cy - r * 0.5, r * 0.22, r * 0.1, 0.6)
    s = r / 80
    def dot(x, y):
        return f'<circle cx="{f(cx + x * s)}" cy="{f(cy + y * s)}" r="{f(9 * s)}" fill="#ffffff" stroke="{INK}" stroke-width="{f(4 * s)}"/>\n'
    if glyph == 'alif':
        d = f'M {f(cx + 4 * s)} {f(cy - 44 * s)} L {f(cx - 2 * s)} {f(cy + 40 * s)}'
        b += glyph_stroke(d, 16 * s)
    else:
        d = (f'M {f(cx - 44 * s)} {f(cy - 14 * s)} Q {f(cx - 46 * s)} {f(cy + 18 * s)} {f(cx)} {f(cy + 18 * s)} '
             f'Q {f(cx + 46 * s)} {f(cy + 18 * s)} {f(cx + 44 * s)} {f(cy - 14 * s)}')
        b += glyph_stroke(d, 15 * s)
        if glyph == 'ba':
            b += dot(0, 44)
        elif glyph == 'ta':
            b += dot(-12, -20) + dot(12, -20)
        else:
            b += dot(-14, -16) + dot(14, -16) + dot(0, -38)
    return defs, b + '</g>\n'


def title_logo():
    W, H = 960, 400
    defs, b = '', ''
    # a soft cloud plaque behind everything
    plaque = ((170, 260, 100), (320, 220, 120), (480, 200, 140), (640, 220, 120), (790, 260, 100), (480, 270, 110))
    for x, y, r in plaque:
        b += f'<circle cx="{x + 6}" cy="{y + 10}" r="{r}" fill="#2a1f3a" opacity="0.08"/>\n'
    for x, y, r in plaque:
        b += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" opacity="0.75"/>\n'
    stones = [(130, 270, 78, '#ff6b6b', 'alif', -10), (300, 250, 84, '#ffb347', 'ba', 6),
              (660, 250, 84, '#4fc3e0', 'ta', -6), (830, 270, 78, '#5ccf6a', 'tha', 10)]
    for i, (x, y, r, col, g, rot) in enumerate(stones):
        d, s = letter_stone(x, y, r, col, g, rot, f'gLogo{i}')
        defs += d; b += s
    d, s = monster_face(480, 232, 118, '#a98cf0', 'gLogoMon', 9)
    defs += d; b += s
    for x, y, r in ((70, 120, 22), (900, 130, 26), (230, 110, 14), (740, 96, 16), (480, 384, 10)):
        b += f'<path d="{sparkle_d(x, y, r)}" fill="#fff3a0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
    write('UI/title_logo.svg', svg(W, H, b, defs))


def loading_indicator():
    defs = radial('gSun', [(0, '#fff7b0'), (0.55, '#ffd23f'), (1, '#f5a21f')], 0.38, 0.34, 0.8)
    b = ''
    for i in range(10):
        a = 360 * i / 10
        b += (f'<path d="M 128 16 Q 144 34 139 48 L 117 48 Q 112 34 128 16 Z" fill="#ffb627" stroke="{INK}" stroke-width="6" '
              f'stroke-linejoin="round" transform="rotate({a} 128 128)"/>\n')
    b += f'<circle cx="128" cy="128" r="80" fill="url(#gSun)" stroke="{INK}" stroke-width="8"/>\n'
    b += shine(96, 90, 20, 10, 0.7)
    b += eye(104, 120, 9, 12) + eye(152, 120, 9, 12)
    b += smile(128, 148, 24, 7)
    b += cheeks(88, 168, 148, 12, 7)
    write('UI/loading_indicator.svg', svg(256, 256, b, defs))


def gear_path(cx, cy, ro, ri, n, hole=0):
    d = ''
    for i in range(n):
        a = 2 * math.pi * i / n
        w = math.pi / n
        for j, (r, t) in enumerate(((ri, a - w * 0.75), (ro, a - w * 0.42), (ro, a + w * 0.42), (ri, a + w * 0.75))):
            d += ('M' if i == 0 and j == 0 else 'L') + f' {f(cx + r * math.cos(t))} {f(cy + r * math.sin(t))} '
        t2 = 2 * math.pi * (i + 1) / n - w * 0.75
        d += f'A {f(ri)} {f(ri)} 0 0 1 {f(cx + ri * math.cos(t2))} {f(cy + ri * math.sin(t2))} '
    return d + 'Z'


def round_buttons():
    # profile: a smiling child's head and shoulders
    defs, b = round_base('#3fc1b0')
    b += glyph_fill('M 42 118 Q 44 92 80 90 Q 116 92 118 118 Q 118 122 114 122 L 46 122 Q 42 122 42 118 Z')
    b += f'<circle cx="80" cy="62" r="26" fill="#ffffff" stroke="{INK}" stroke-width="6"/>\n'
    b += f'<path d="M 58 52 Q 66 34 86 38 Q 100 42 104 56 Q 90 46 80 50 Q 70 42 58 52 Z" fill="{INK}"/>\n'
    b += f'<circle cx="71" cy="64" r="4" fill="{INK}"/><circle cx="89" cy="64" r="4" fill="{INK}"/>\n'
    b += smile(80, 73, 8, 4)
    write('UI/button_profile.svg', svg(160, 160, b, defs))
    # settings: a gear
    defs, b = round_base('#8aa0c8')
    b += f'<path d="{gear_path(80, 76, 46, 34, 8)}" fill="#ffffff" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
    b += f'<circle cx="80" cy="76" r="14" fill="#8aa0c8" stroke="{INK}" stroke-width="6"/>\n'
    write('UI/button_settings.svg', svg(160, 160, b, defs))
    # monsters: a little monster face opens the monsters' games
    defs, b = round_base('#ffd24d')
    d, s = monster_face(80, 84, 40, '#a98cf0', 'gBtnMon', 6)
    write('UI/button_monsters.svg', svg(160, 160, b + s, defs + d))
    # yes and no, 200 px
    defs, b = round_base('#5ccf6a', 'gYes', 100, 94, 84, 8)
    b += glyph_stroke('M 56 98 L 86 128 L 142 66', 22)
    write('UI/button_yes.svg', svg(200, 200, b, defs))
    defs, b = round_base('#ff6b6b', 'gNo', 100, 94, 84, 8)
    b += glyph_stroke('M 66 60 L 134 128 M 134 60 L 66 128', 22)
    write('UI/button_no.svg', svg(200, 200, b, defs))


def popup_window():
    W, H = 900, 640
    b = f'<rect x="16" y="24" width="{W - 24}" height="{H - 30}" rx="54" fill="#2a1f3a" opacity="0.18"/>\n'
    b += f'<rect x="6" y="6" width="{W - 20}" height="{H - 22}" rx="54" fill="#8f7ae6" stroke="{INK}" stroke-width="8"/>\n'
    b += f'<rect x="20" y="14" width="{W - 48}" height="18" rx="9" fill="#b9aaf5" opacity="0.9"/>\n'
    b += f'<rect x="34" y="36" width="{W - 76}" height="{H - 80}" rx="30" fill="#fffaf0" stroke="#6c57c4" stroke-width="6"/>\n'
    b += f'<rect x="48" y="50" width="{W - 104}" height="{H - 108}" rx="20" fill="none" stroke="#ece4ff" stroke-width="4"/>\n'
    for (x, y) in ((24, 24), (W - 30, 24), (24, H - 32), (W - 30, H - 32)):
        b += f'<circle cx="{x}" cy="{y}" r="8" fill="#ffe08a" stroke="{INK}" stroke-width="3"/>\n'
    write('UI/popup_window.svg', svg(W, H, b))


def bg_splash():
    W, H = 1280, 800
    defs = linear('skyS', [(0, '#8fd3ff'), (0.7, '#dff4ff'), (1, '#f2fbff')])
    defs += linear('groundS', [(0, '#8ed26a'), (1, '#62b447')])
    b = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#skyS)"/>\n'
    # a rainbow low behind the hills, its top well above the middle area
    for i, col in enumerate(('#ff8a8a', '#ffc36b', '#fff08a', '#9be58a', '#8ccfff', '#b9a2ff')):
        r = 640 - i * 34
        b += f'<path d="M {640 - r} 660 A {r} {r} 0 0 1 {640 + r} 660" fill="none" stroke="{col}" stroke-width="34" opacity="0.55"/>\n'
    b += sun(130, 110, 60)
    b += cloud(380, 90, 0.9) + cloud(1120, 120, 1.1) + cloud(860, 60, 0.6) + cloud(90, 330, 0.7) + cloud(1200, 350, 0.6)
    b += hills(560, [(100, 80, 420), (500, 40, 480), (900, 50, 440), (1220, 90, 400)], '#b8e597', hl='#ffffff')
    b += round_tree(80, 520, 0.8, '#7cc45a') + round_tree(180, 560, 0.55, '#8fd06a')
    b += round_tree(1200, 520, 0.85, '#7cc45a') + round_tree(1090, 566, 0.55, '#8fd06a')
    b += hills(640, [(220, 50, 600), (1060, 50, 600)], '#9bd878', hl='#ffffff')
    b += wave_band(690, 14, 640, 'url(#groundS)')
    for (x, y, s) in ((40, 790, 1.2), (300, 770, 0.9), (620, 790, 1.0), (980, 780, 0.9), (1240, 790, 1.2)):
        b += tuft(x, y, s)
    for (x, y, s, c) in ((60, 720, 1.1, '#ff9ec4'), (150, 750, 0.9, '#ffffff'), (1130, 740, 1.0, '#b79cff'),
                         (1220, 716, 1.1, '#ffe066'), (420, 752, 0.8, '#ff9ec4'), (860, 752, 0.8, '#ffffff')):
        b += flower(x, y, s, c)
    # a few letter stones resting in the grass at the sides
    for i, (x, y, r, col, g, rot) in enumerate(((260, 712, 40, '#ff6b6b', 'alif', -12), (1010, 716, 42, '#4fc3e0', 'ta', 10),
                                                (340, 742, 30, '#ffb347', 'ba', 8))):
        d, s = letter_stone(x, y, r, col, g, rot, f'gSpl{i}')
        defs += d; b += s
    write('Backgrounds/bg_splash.svg', svg(W, H, b, defs))


# ------------------------------------------------------------ map
MAP_GRASS = '#8fd46c'


def bush(x, y, s, col='#5fb04a'):
    out = f'<ellipse cx="{f(x + 4 * s)}" cy="{f(y + 6 * s)}" rx="{f(54 * s)}" ry="{f(12 * s)}" fill="#2a1f3a" opacity="0.14"/>\n'
    for dx, dy, r in ((-30, -14, 26), (0, -28, 32), (30, -14, 26)):
        out += f'<circle cx="{f(x + dx * s)}" cy="{f(y + dy * s)}" r="{f(r * s)}" fill="{col}" stroke="{INK}" stroke-width="{f(5 * s)}"/>\n'
    out += f'<rect x="{f(x - 54 * s)}" y="{f(y - 16 * s)}" width="{f(108 * s)}" height="{f(18 * s)}" rx="{f(9 * s)}" fill="{col}"/>\n'
    out += f'<path d="M {f(x - 56 * s)} {f(y)} L {f(x + 56 * s)} {f(y)}" stroke="{INK}" stroke-width="{f(5 * s)}" stroke-linecap="round"/>\n'
    out += f'<circle cx="{f(x - 8 * s)}" cy="{f(y - 40 * s)}" r="{f(9 * s)}" fill="#ffffff" opacity="0.3"/>\n'
    for dx, dy in ((-26, -18), (14, -30), (32, -10)):
        out += f'<circle cx="{f(x + dx * s)}" cy="{f(y + dy * s)}" r="{f(5 * s)}" fill="#ff6b6b"/>\n'
    return out


def map_tree(x, y, s, crown='#6cbf4e'):
    out = f'<ellipse cx="{f(x + 6 * s)}" cy="{f(y + 4 * s)}" rx="{f(60 * s)}" ry="{f(14 * s)}" fill="#2a1f3a" opacity="0.15"/>\n'
    out += f'<path d="M {f(x - 12 * s)} {f(y)} L {f(x - 8 * s)} {f(y - 60 * s)} L {f(x + 8 * s)} {f(y - 60 * s)} L {f(x + 12 * s)} {f(y)} Z" fill="#a0704a" stroke="{INK}" stroke-width="{f(5 * s)}" stroke-linejoin="round"/>\n'
    out += f'<circle cx="{f(x)}" cy="{f(y - 110 * s)}" r="{f(62 * s)}" fill="{crown}" stroke="{INK}" stroke-width="{f(6 * s)}"/>\n'
    out += f'<circle cx="{f(x - 20 * s)}" cy="{f(y - 134 * s)}" r="{f(22 * s)}" fill="#ffffff" opacity="0.22"/>\n'
    out += f'<circle cx="{f(x + 24 * s)}" cy="{f(y - 96 * s)}" r="{f(18 * s)}" fill="{darken(crown, 0.15)}" opacity="0.5"/>\n'
    return out


def pond(cx, cy, rx, ry):
    out = f'<ellipse cx="{cx}" cy="{cy}" rx="{rx + 16}" ry="{ry + 12}" fill="#c9b48a" stroke="{INK}" stroke-width="6"/>\n'
    out += f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#5cc3ea"/>\n'
    out += f'<ellipse cx="{cx + 10}" cy="{cy + 10}" rx="{rx - 30}" ry="{ry - 24}" fill="#3fa9d6" opacity="0.6"/>\n'
    for dx, dy, w in ((-60, -30, 40), (30, 20, 50), (-10, 44, 30)):
        out += f'<path d="M {cx + dx - w / 2} {cy + dy} Q {cx + dx} {cy + dy - 8} {cx + dx + w / 2} {cy + dy}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>\n'
    for dx, dy in ((70, -24), (-80, 30)):
        x, y = cx + dx, cy + dy
        out += f'<path d="M {x} {y} L {x + 22} {y - 8} A 24 16 0 1 1 {x + 22} {y + 8} Z" fill="#6cbf4e" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
    out += flower(cx + 70, cy - 30, 0.6, '#ff9ec4')
    return out


def rock(x, y, s):
    return (f'<path d="M {f(x - 30 * s)} {f(y)} Q {f(x - 32 * s)} {f(y - 26 * s)} {f(x - 6 * s)} {f(y - 30 * s)} Q {f(x + 30 * s)} {f(y - 30 * s)} {f(x + 32 * s)} {f(y)} Z" '
            f'fill="#b9b2c4" stroke="{INK}" stroke-width="{f(5 * s)}" stroke-linejoin="round"/>\n'
            + shine(x - 12 * s, y - 20 * s, 8 * s, 4 * s, 0.6))


def map_section():
    W, H = 1280, 1600
    b = f'<rect x="0" y="0" width="{W}" height="{H}" fill="{MAP_GRASS}"/>\n'
    # soft lighter meadows and darker patches, all inside the section so the edges stay plain grass
    for x, y, rx, ry, col in ((250, 300, 240, 150, '#a3de80'), (1030, 700, 260, 170, '#a3de80'), (300, 1200, 260, 160, '#a3de80'),
                              (1000, 1380, 200, 110, '#82c960'), (640, 820, 180, 90, '#9ad977')):
        b += f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{col}"/>\n'
    # gentle hills at the sides
    for x, y, w, h, col in ((120, 620, 300, 160, '#7cc45a'), (1160, 1100, 320, 170, '#7cc45a'), (1180, 260, 260, 130, '#86cc63')):
        # a grassy knoll seen from above and a little from the front
        b += f'<ellipse cx="{x + 8}" cy="{y - h * 0.4 + 12}" rx="{w / 2}" ry="{h * 0.6}" fill="#2a1f3a" opacity="0.1"/>\n'
        b += f'<ellipse cx="{x}" cy="{y - h * 0.4}" rx="{w / 2}" ry="{h * 0.6}" fill="{col}" stroke="{INK}" stroke-width="5" stroke-opacity="0.45"/>\n'
        b += f'<ellipse cx="{x - w * 0.08}" cy="{y - h * 0.55}" rx="{w * 0.36}" ry="{h * 0.38}" fill="#ffffff" opacity="0.12"/>\n'
        b += f'<path d="M {x - w / 3} {y - h * 0.72} Q {x - w / 8} {y - h * 0.98} {x + w / 8} {y - h * 0.96}" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.35"/>\n'
    b += pond(1050, 720, 150, 90)
    for x, y, s, c in ((90, 300, 0.9, '#6cbf4e'), (200, 250, 0.7, '#7fcc5a'), (1200, 480, 0.8, '#6cbf4e'), (120, 1000, 1.0, '#5fb04a'),
                       (220, 1060, 0.7, '#7fcc5a'), (1180, 1500, 0.8, '#6cbf4e'), (80, 1480, 0.75, '#7fcc5a'), (1110, 180, 0.7, '#5fb04a')):
        b += map_tree(x, y, s, c)
    for x, y, s in ((330, 700, 0.8), (1000, 1000, 0.7), (260, 1420, 0.8), (980, 380, 0.6)):
        b += bush(x, y, s)
    for x, y, s in ((420, 140, 0.7), (880, 1240, 0.8), (160, 800, 0.6), (1220, 900, 0.6)):
        b += rock(x, y, s)
    for x, y, s in ((60, 130, 0.9), (460, 560, 0.8), (840, 560, 0.8), (380, 980, 0.8), (900, 1520, 0.9), (1240, 620, 0.8), (40, 1300, 0.9), (620, 1300, 0.7), (700, 200, 0.7)):
        b += tuft(x, y, s, '#5fae45')
    cols = ('#ff9ec4', '#ffffff', '#ffe066', '#b79cff')
    for i, (x, y, s) in enumerate(((150, 420, 0.8), (380, 380, 0.7), (880, 880, 0.8), (1230, 1240, 0.8), (520, 1120, 0.6), (760, 1460, 0.7),
                                   (60, 740, 0.7), (1160, 1020, 0.6), (300, 1540, 0.7), (820, 120, 0.6), (1240, 80, 0.7), (500, 760, 0.6))):
        b += flower(x, y, s, cols[i % 4])
    write('Map/map_section.svg', svg(W, H, b))


def path_dot():
    defs = radial('gDot', [(0, '#fbf3e4'), (0.6, '#e5d6bd'), (1, '#c7b390')], 0.36, 0.3, 0.8)
    b = '<ellipse cx="34" cy="42" rx="26" ry="14" fill="#2a1f3a" opacity="0.2"/>\n'
    b += f'<ellipse cx="32" cy="34" rx="26" ry="20" fill="url(#gDot)" stroke="{INK}" stroke-width="5"/>\n'
    b += shine(22, 27, 8, 4, 0.7, -20)
    write('Map/path_dot.svg', svg(64, 64, b, defs))


def pin(col, gid, locked=False):
    cx, cy, r = 100, 112, 70
    defs = radial(gid, [(0, lighten(col, 0.5)), (0.6, col), (1, darken(col, 0.2))], 0.38, 0.3, 0.8)
    b = shadow_e(104, cy + r + 8, r * 0.85, 10, 0.22)
    b += f'<circle cx="{cx}" cy="{cy + 8}" r="{r}" fill="{darken(col, 0.35)}" stroke="{INK}" stroke-width="8"/>\n'
    b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{gid})" stroke="{INK}" stroke-width="8"/>\n'
    inner = '#e6e2ec' if locked else '#fffaf0'
    b += f'<circle cx="{cx}" cy="{cy}" r="48" fill="{inner}" stroke="{darken(col, 0.3)}" stroke-width="5"/>\n'
    b += shine(cx - 38, cy - 44, 16, 8, 0.6)
    if not locked:
        for a in (0, 90, 180, 270):
            x, y = cx + 59 * math.cos(math.radians(a + 45)), cy + 59 * math.sin(math.radians(a + 45))
            b += f'<circle cx="{f(x)}" cy="{f(y)}" r="5" fill="#ffffff" opacity="0.7"/>\n'
    return defs, b


def map_pins():
    defs, b = pin('#ffb627', 'gPin')
    write('Map/pin_open.svg', svg(200, 200, b, defs))
    defs, b = pin('#b3abc6', 'gPinL', True)
    write('Map/pin_locked.svg', svg(200, 200, b, defs))
    defs = linear('gLock', [(0, '#ffe58a'), (1, '#f0a82a')])
    b = shadow_e(50, 88, 30, 5, 0.2)
    b += f'<path d="M 30 46 L 30 32 A 18 18 0 0 1 66 32 L 66 46" fill="none" stroke="{INK}" stroke-width="18" stroke-linecap="round"/>\n'
    b += f'<path d="M 30 46 L 30 32 A 18 18 0 0 1 66 32 L 66 46" fill="none" stroke="#c9c3d6" stroke-width="8" stroke-linecap="round"/>\n'
    b += f'<rect x="16" y="42" width="64" height="44" rx="12" fill="url(#gLock)" stroke="{INK}" stroke-width="6"/>\n'
    b += f'<circle cx="48" cy="60" r="7" fill="{INK}"/><path d="M 48 62 L 48 74" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>\n'
    b += '<rect x="22" y="47" width="24" height="6" rx="3" fill="#ffffff" opacity="0.6"/>\n'
    write('Map/lock.svg', svg(96, 96, b, defs))


def castle(cx, base):
    wall, roof = '#f3e6ff', '#ff7b8a'
    out = f'<ellipse cx="{cx + 10}" cy="{base + 6}" rx="300" ry="26" fill="#2a1f3a" opacity="0.15"/>\n'

    def tower(x, w, h, rc):
        t = f'<rect x="{x - w / 2}" y="{base - h}" width="{w}" height="{h}" fill="{wall}" stroke="{INK}" stroke-width="7"/>\n'
        t += f'<rect x="{x + w / 2 - 22}" y="{base - h + 4}" width="18" height="{h - 8}" fill="#d8c6ee" opacity="0.7"/>\n'
        t += f'<path d="M {x - w / 2 - 16} {base - h} L {x} {base - h - w * 1.1} L {x + w / 2 + 16} {base - h} Z" fill="{rc}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n'
        t += f'<path d="M {x} {base - h - w * 1.1} L {x} {base - h - w * 1.1 - 50}" stroke="{INK}" stroke-width="5"/>\n'
        t += f'<path d="M {x} {base - h - w * 1.1 - 50} L {x + 40} {base - h - w * 1.1 - 38} L {x} {base - h - w * 1.1 - 26} Z" fill="#ffd24d" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
        t += f'<path d="M {x - 12} {base - h + 60} L {x - 12} {base - h + 44} A 12 12 0 0 1 {x + 12} {base - h + 44} L {x + 12} {base - h + 60} Z" fill="#6c57c4" stroke="{INK}" stroke-width="4"/>\n'
        return t
    out += tower(cx - 210, 110, 260, '#8ccfff') + tower(cx + 210, 110, 260, '#8ccfff')
    out += f'<rect x="{cx - 170}" y="{base - 200}" width="340" height="200" fill="{wall}" stroke="{INK}" stroke-width="7"/>\n'
    for i in range(6):
        x = cx - 170 + i * 62
        out += f'<rect x="{x}" y="{base - 232}" width="36" height="36" fill="{wall}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n'
    out += tower(cx, 130, 330, roof)
    out += f'<path d="M {cx - 60} {base} L {cx - 60} {base - 80} A 60 60 0 0 1 {cx + 60} {base - 80} L {cx + 60} {base} Z" fill="#a0704a" stroke="{INK}" stroke-width="7"/>\n'
    out += f'<path d="M {cx} {base - 138} L {cx} {base}" stroke="{INK}" stroke-width="4" opacity="0.5"/>\n'
    out += f'<circle cx="{cx - 14}" cy="{base - 60}" r="5" fill="#ffd24d"/><circle cx="{cx + 14}" cy="{base - 60}" r="5" fill="#ffd24d"/>\n'
    out += f'<path d="{rounded_star_path(cx, base - 160, 26, 12)}" fill="#ffd24d" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
    return out


def map_top():
    W, H = 1280, 800
    defs = linear('skyT', [(0, '#7fc9f2'), (0.6, '#d4f0ff'), (1, '#eef9ff')])
    b = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#skyT)"/>\n'
    for i, col in enumerate(('#ff8a8a', '#ffc36b', '#fff08a', '#9be58a', '#8ccfff', '#b9a2ff')):
        r = 560 - i * 36
        b += f'<path d="M {640 - r} 600 A {r} {r} 0 0 1 {640 + r} 600" fill="none" stroke="{col}" stroke-width="36"/>\n'
    b += cloud(120, 560, 1.4) + cloud(1160, 560, 1.4) + cloud(260, 150, 0.8) + cloud(1030, 120, 0.9)
    b += sun(1180, 90, 44)
    b += hills(640, [(140, 60, 420), (640, 110, 700), (1140, 60, 420)], '#a3de80', hl='#ffffff')
    # the last strip is plain map grass so the map below runs straight into it
    b += f'<path d="M -20 {H + 20} L -20 700 Q 320 660 640 680 Q 960 700 1300 670 L 1300 {H + 20} Z" fill="{MAP_GRASS}"/>\n'
    b += f'<rect x="0" y="740" width="{W}" height="60" fill="{MAP_GRASS}"/>\n'
    b += castle(640, 640)
    # a short road out of the gate; the stepping stones from the last pin lead up to its end
    b += f'<path d="M 602 640 Q 592 700 610 752 A 30 24 0 0 0 670 752 Q 688 700 678 640 Z" fill="#e5d6bd" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
    b += round_tree(230, 700, 0.6, '#6cbf4e') + round_tree(1060, 700, 0.65, '#6cbf4e')
    b += flower(380, 720, 0.9, '#ff9ec4') + flower(900, 726, 0.9, '#ffe066') + flower(520, 760, 0.7, '#ffffff') + flower(780, 760, 0.7, '#b79cff')
    for x, y, r in ((440, 300, 16), (840, 280, 18), (640, 90, 14)):
        b += f'<path d="{sparkle_d(x, y, r)}" fill="#fff6c0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
    write('Map/map_top.svg', svg(W, H, b, defs))


# ------------------------------------------------------------ monster status
def puff_cloud(cx, cy, s, col, gid, puffs=None):
    puffs = puffs or [(-56, 10, 40), (-24, -22, 48), (24, -18, 44), (58, 12, 36), (0, 18, 46)]
    defs = radial(gid, [(0, lighten(col, 0.45)), (0.6, col), (1, darken(col, 0.15))], 0.35, 0.25, 0.9)
    b = ''.join(f'<circle cx="{f(cx + dx * s)}" cy="{f(cy + dy * s + 8 * s)}" r="{f(r * s)}" fill="#2a1f3a" opacity="0.12"/>' for dx, dy, r in puffs) + '\n'
    b += ''.join(f'<circle cx="{f(cx + dx * s)}" cy="{f(cy + dy * s)}" r="{f(r * s)}" fill="{INK}" stroke="{INK}" stroke-width="{f(14 * s)}"/>' for dx, dy, r in puffs) + '\n'
    b += ''.join(f'<circle cx="{f(cx + dx * s)}" cy="{f(cy + dy * s)}" r="{f(r * s)}" fill="{col}"/>' for dx, dy, r in puffs) + '\n'
    b += f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(80 * s)}" ry="{f(50 * s)}" fill="url(#{gid})"/>\n'
    b += shine(cx - 34 * s, cy - 40 * s, 16 * s, 8 * s, 0.6)
    return defs, b


def emotion(kind, cx=128, cy=None, s=1.0, tag=''):
    """An emotion cloud centred near (cx, cy) at scale s; returns (defs, body)."""
    # the steam and the zzz rise above the cloud, the rain falls below it
    cy = cy if cy is not None else (136 if kind == 'sad' else 150)
    col = {'angry': '#ff6b5b', 'bored': '#b8aee0', 'sad': '#6fb0f0'}[kind]
    defs, b = '', ''
    if kind == 'angry':
        for dx, rot in ((-58, -18), (0, 0), (58, 18)):
            x, y = cx + dx * s, cy - 70 * s
            d = f'M {f(x)} {f(y)} Q {f(x - 11 * s)} {f(y - 11 * s)} {f(x)} {f(y - 22 * s)} Q {f(x + 11 * s)} {f(y - 33 * s)} {f(x)} {f(y - 44 * s)}'
            b += f'<g transform="rotate({rot} {f(x)} {f(y)})">' + glyph_stroke(d, 8 * s) + '</g>\n'
    d, c = puff_cloud(cx, cy, s, col, 'gEmo' + kind + tag)
    defs += d; b += c
    ink = f'stroke="{INK}" stroke-width="{f(7 * s)}" stroke-linecap="round" fill="none"'
    ex, ey, mx, my = 26 * s, cy - 2 * s, cx, cy + 24 * s
    if kind == 'angry':
        b += eye(cx - ex, ey + 4 * s, 8, 10, s) + eye(cx + ex, ey + 4 * s, 8, 10, s)
        b += f'<path d="M {f(cx - ex - 14 * s)} {f(ey - 16 * s)} L {f(cx - ex + 12 * s)} {f(ey - 6 * s)} M {f(cx + ex + 14 * s)} {f(ey - 16 * s)} L {f(cx + ex - 12 * s)} {f(ey - 6 * s)}" {ink}/>\n'
        b += f'<path d="M {f(mx - 18 * s)} {f(my + 8 * s)} Q {f(mx)} {f(my - 6 * s)} {f(mx + 18 * s)} {f(my + 8 * s)}" {ink}/>\n'
    elif kind == 'bored':
        b += f'<path d="M {f(cx - ex - 10 * s)} {f(ey)} L {f(cx - ex + 10 * s)} {f(ey)} M {f(cx + ex - 10 * s)} {f(ey)} L {f(cx + ex + 10 * s)} {f(ey)}" {ink}/>\n'
        b += f'<path d="M {f(cx - ex - 12 * s)} {f(ey - 6 * s)} Q {f(cx - ex)} {f(ey + 4 * s)} {f(cx - ex + 12 * s)} {f(ey - 6 * s)} M {f(cx + ex - 12 * s)} {f(ey - 6 * s)} Q {f(cx + ex)} {f(ey + 4 * s)} {f(cx + ex + 12 * s)} {f(ey - 6 * s)}" {ink}/>\n'
        b += f'<ellipse cx="{f(mx)}" cy="{f(my + 4 * s)}" rx="{f(11 * s)}" ry="{f(14 * s)}" fill="#7a2d4a" stroke="{INK}" stroke-width="{f(5 * s)}"/>\n'
        # zzz, drawn as three zigzags of growing size, rising to the right
        for zx, zy, zs in ((44, -66, 10), (70, -92, 13), (100, -120, 16)):
            x, y, z = cx + zx * s, cy + zy * s, zs * s
            d = f'M {f(x - z)} {f(y - z)} L {f(x + z)} {f(y - z)} L {f(x - z)} {f(y + z)} L {f(x + z)} {f(y + z)}'
            b += glyph_stroke(d, 6 * s)
    else:
        b += eye(cx - ex, ey, 8, 11, s) + eye(cx + ex, ey, 8, 11, s)
        b += f'<path d="M {f(cx - ex - 12 * s)} {f(ey - 18 * s)} L {f(cx - ex + 10 * s)} {f(ey - 24 * s)} M {f(cx + ex + 12 * s)} {f(ey - 18 * s)} L {f(cx + ex - 10 * s)} {f(ey - 24 * s)}" {ink}/>\n'
        b += f'<path d="M {f(mx - 16 * s)} {f(my + 8 * s)} Q {f(mx)} {f(my - 4 * s)} {f(mx + 16 * s)} {f(my + 8 * s)}" {ink}/>\n'
        for dx, dy in ((-44, 76), (0, 90), (44, 76)):
            x, y = cx + dx * s, cy + dy * s
            b += (f'<path d="M {f(x)} {f(y - 18 * s)} Q {f(x + 12 * s)} {f(y)} {f(x + 10 * s)} {f(y + 6 * s)} A {f(10 * s)} {f(10 * s)} 0 0 1 {f(x - 10 * s)} {f(y + 6 * s)} '
                  f'Q {f(x - 12 * s)} {f(y)} {f(x)} {f(y - 18 * s)} Z" fill="#8fd0ff" stroke="{INK}" stroke-width="{f(5 * s)}" stroke-linejoin="round"/>\n')
    if kind != 'bored':
        b += cheeks(cx - 50 * s, cx + 50 * s, cy + 16 * s, 10 * s, 6 * s)
    return defs, b


RIBBONS = {'angry': '#ff8a5c', 'bored': '#9d8fe0', 'sad': '#5fa8f0'}


def ribbon(col, W=640, y0=80, h=100):
    dk = darken(col, 0.3)
    b = ''
    for side in (-1, 1):
        xo = 0 if side < 0 else W
        xi = 90 if side < 0 else W - 90
        b += (f'<path d="M {xo + side * -8} {y0 + 20} L {xi} {y0 + 20} L {xi} {y0 + h + 20} L {xo + side * -8} {y0 + h + 20} L {xo + side * -40} {y0 + h / 2 + 20} Z" '
              f'fill="{dk}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n')
        xf = 60 if side < 0 else W - 60
        b += f'<path d="M {xf} {y0 + h} L {xf + side * -30} {y0 + h + 20} L {xf + side * -30} {y0 + h} Z" fill="{darken(col, 0.5)}"/>\n'
    b += (f'<path d="M 60 {y0} Q {W / 2} {y0 - 24} {W - 60} {y0} L {W - 60} {y0 + h} Q {W / 2} {y0 + h - 24} 60 {y0 + h} Z" '
          f'fill="{col}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n')
    b += f'<path d="M 90 {y0 + 14} Q {W / 2} {y0 - 8} {W - 90} {y0 + 14}" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.45"/>\n'
    return b


def status():
    for kind in ('angry', 'bored', 'sad'):
        defs, b = emotion(kind)
        write(f'UI/emotion_{kind}.svg', svg(256, 256, b, defs))
        rb = ribbon(RIBBONS[kind], 640, 80, 92)
        for x, y, r in ((140, 126, 14), (500, 126, 14), (200, 124, 9), (440, 124, 9)):
            rb += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" opacity="0.5"/>\n'
        d, c = emotion(kind, 320, 104 if kind == 'sad' else 118, 0.72, 'T')
        write(f'UI/status_title_{kind}.svg', svg(640, 200, rb + c, d))


# ------------------------------------------------------------ transition
def transition_cover():
    W, H = 1280, 800
    defs = radial('gCover', [(0, '#c6b6ff'), (0.6, '#a98cf0'), (1, '#8a6ad8')], 0.5, 0.45, 0.75)
    b = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#gCover)"/>\n'
    # polka dots and soft clouds at the edges, the face in the middle
    for row in range(6):
        for col in range(9):
            x, y = col * 160 + (80 if row % 2 else 0), row * 160 + 40
            b += f'<circle cx="{x}" cy="{y}" r="{18 + (row + col) % 3 * 6}" fill="#ffffff" opacity="0.12"/>\n'
    for x, y, s in ((110, 90, 1.5), (1170, 100, 1.4), (120, 720, 1.5), (1160, 720, 1.6), (640, 790, 1.6), (640, 10, 1.4)):
        b += cloud(x, y, s, 0.9, '#efe8ff')
    d, c = monster_face(640, 440, 250, '#ffb347', 'gCoverMon', 12)
    defs += d; b += c
    write('UI/transition_cover.svg', svg(W, H, b, defs))


def build():
    profiles(); title_logo(); loading_indicator(); round_buttons(); popup_window(); bg_splash()
    map_section(); path_dot(); map_pins(); map_top(); status(); transition_cover()


if __name__ == '__main__':
    build()
