"""Booster tiles, their outline rings, the effects they leave on a letter and the freeze gauge.

Each booster tile is a round token (viewBox 0 0 256 256, centre (128, 128), radius 104) whose picture
says what it does without words: ice for freeze, fire for burn, a storm cloud for the bad one, a magnet,
a snail for slow motion, an eye in a thought bubble for showing the request again, a gold coin for bonus
points and a shield. Run `python3 tools/art/boosters.py` to rewrite assets/Sprites/Boosters/.
"""
from common import *

C, R = 128, 104

# name: (token colour, ring colour)
LOOKS = {
    'frost': ('#7fd3f5', '#d8f4ff'),
    'fire': ('#ff8a3d', '#ffd36b'),
    'block': ('#5d5470', '#b9b0c9'),
    'magnet': ('#f4f0ff', '#ff6b6b'),
    'slow': ('#8fdc7a', '#e4ffd2'),
    'callout': ('#c9b6ff', '#ffffff'),
    'bonus': ('#ffd24d', '#fff2a8'),
    'shield': ('#6aa8ff', '#d9e9ff'),
}


def token(name):
    col, _ = LOOKS[name]
    defs = radial('gTok', [(0, lighten(col, 0.55)), (0.6, col), (1, darken(col, 0.22))], 0.36, 0.3, 0.8)
    b = f'<ellipse cx="{C + 4}" cy="{C + R + 10}" rx="{R * 0.78}" ry="12" fill="#2a1f3a" opacity="0.18"/>\n'
    b += f'<circle cx="{C}" cy="{C}" r="{R}" fill="url(#gTok)" stroke="{INK}" stroke-width="8"/>\n'
    b += f'<ellipse cx="{C - 40}" cy="{C - 58}" rx="30" ry="14" fill="#ffffff" opacity="0.45" transform="rotate(-30 {C - 40} {C - 58})"/>\n'
    return defs, b


def ring(name):
    _, col = LOOKS[name]
    b = f'<circle cx="{C}" cy="{C}" r="{R + 10}" fill="none" stroke="{col}" stroke-width="16" stroke-opacity="0.9"/>\n'
    b += f'<circle cx="{C}" cy="{C}" r="{R + 20}" fill="none" stroke="{col}" stroke-width="6" stroke-opacity="0.45"/>\n'
    write(f'Boosters/{name}_ring.svg', svg(256, 256, b))


def snowflake(cx, cy, r, sw, col='#ffffff'):
    s = ''
    for i in range(6):
        a = math.radians(90 + i * 60)
        x, y = cx + r * math.cos(a), cy - r * math.sin(a)
        s += f'<line x1="{f(cx)}" y1="{f(cy)}" x2="{f(x)}" y2="{f(y)}" stroke="{col}" stroke-width="{sw}" stroke-linecap="round"/>\n'
        for side in (-1, 1):
            bx, by = cx + r * 0.58 * math.cos(a), cy - r * 0.58 * math.sin(a)
            b2 = a + side * math.radians(45)
            ex, ey = bx + r * 0.34 * math.cos(b2), by - r * 0.34 * math.sin(b2)
            s += f'<line x1="{f(bx)}" y1="{f(by)}" x2="{f(ex)}" y2="{f(ey)}" stroke="{col}" stroke-width="{sw * 0.8}" stroke-linecap="round"/>\n'
    s += f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(sw * 0.9)}" fill="{col}"/>\n'
    return s


def frost():
    defs, b = token('frost')
    b += snowflake(C, C, 70, 16, '#3a8fc4')
    b += snowflake(C, C - 2, 68, 10)
    write('Boosters/frost.svg', svg(256, 256, b, defs))


def flame_d(cx, base, w, h):
    return (f'M {f(cx)} {f(base)} C {f(cx - w)} {f(base)} {f(cx - w * 1.05)} {f(base - h * 0.45)} {f(cx - w * 0.5)} {f(base - h * 0.7)} '
            f'C {f(cx - w * 0.45)} {f(base - h * 0.5)} {f(cx - w * 0.1)} {f(base - h * 0.55)} {f(cx - w * 0.05)} {f(base - h * 0.75)} '
            f'C {f(cx)} {f(base - h * 0.9)} {f(cx + w * 0.1)} {f(base - h)} {f(cx + w * 0.2)} {f(base - h)} '
            f'C {f(cx + w * 0.15)} {f(base - h * 0.8)} {f(cx + w * 1.1)} {f(base - h * 0.55)} {f(cx + w)} {f(base - h * 0.25)} '
            f'C {f(cx + w * 0.95)} {f(base)} {f(cx + w * 0.3)} {f(base)} {f(cx)} {f(base)} Z')


def fire():
    defs, b = token('fire')
    b += f'<path d="{flame_d(C, 204, 66, 160)}" fill="#e8402a" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n'
    b += f'<path d="{flame_d(C, 198, 44, 110)}" fill="#ffb02e"/>\n'
    b += f'<path d="{flame_d(C, 194, 24, 62)}" fill="#fff2a0"/>\n'
    write('Boosters/fire.svg', svg(256, 256, b, defs))


def cloud(cx, cy, s, fill, stroke=True):
    parts = [(cx - 38 * s, cy + 6 * s, 30 * s), (cx, cy - 14 * s, 40 * s), (cx + 40 * s, cy + 4 * s, 30 * s)]
    out = ''
    if stroke:
        out += ''.join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{INK}" stroke="{INK}" stroke-width="14"/>' for x, y, r in parts)
        out += f'<rect x="{f(cx - 62 * s)}" y="{f(cy)}" width="{f(124 * s)}" height="{f(34 * s)}" rx="{f(17 * s)}" fill="{INK}" stroke="{INK}" stroke-width="14"/>\n'
    out += ''.join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{fill}"/>' for x, y, r in parts)
    out += f'<rect x="{f(cx - 62 * s)}" y="{f(cy)}" width="{f(124 * s)}" height="{f(34 * s)}" rx="{f(17 * s)}" fill="{fill}"/>\n'
    return out


def block():
    defs, b = token('block')
    bolt = [(134, 128), (104, 186), (126, 186), (112, 228), (160, 166), (136, 166), (154, 128)]
    b += f'<polygon points="{poly(bolt)}" fill="#ffe14d" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n'
    b += cloud(C, 96, 1.05, '#8a8399')
    b += f'<ellipse cx="{C - 20}" cy="{82}" rx="26" ry="12" fill="#aaa4b8"/>\n'
    # angry brows and eyes: a cloud that means trouble
    b += f'<line x1="96" y1="92" x2="118" y2="102" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n'
    b += f'<line x1="160" y1="92" x2="138" y2="102" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n'
    b += f'<circle cx="110" cy="112" r="6" fill="{INK}"/><circle cx="146" cy="112" r="6" fill="{INK}"/>\n'
    write('Boosters/block.svg', svg(256, 256, b, defs))


def magnet():
    defs, b = token('magnet')
    # a horseshoe: a thick red arc with silver tips, opening downwards
    b += (f'<path d="M 70 170 L 70 120 A 58 58 0 0 1 186 120 L 186 170" fill="none" stroke="{INK}" '
          f'stroke-width="50" stroke-linecap="butt"/>\n')
    b += (f'<path d="M 70 166 L 70 120 A 58 58 0 0 1 186 120 L 186 166" fill="none" stroke="#e8453c" '
          f'stroke-width="36" stroke-linecap="butt"/>\n')
    for x in (70, 186):
        b += f'<rect x="{x - 18}" y="162" width="36" height="30" fill="#d9dde6" stroke="{INK}" stroke-width="7"/>\n'
    b += f'<path d="M 60 116 A 68 68 0 0 1 96 66" fill="none" stroke="#ff9b8f" stroke-width="8" stroke-linecap="round"/>\n'
    # pull lines under the tips
    for x in (70, 186):
        for i, dy in enumerate((212, 228)):
            b += f'<line x1="{x - 12 + i * 4}" y1="{dy}" x2="{x + 12 - i * 4}" y2="{dy}" stroke="#3a8fc4" stroke-width="6" stroke-linecap="round"/>\n'
    write('Boosters/magnet.svg', svg(256, 256, b, defs))


def slow():
    defs, b = token('slow')
    # a snail: a swirl shell on a soft body with eye stalks
    b += f'<path d="M 52 190 Q 60 166 96 164 L 190 164 Q 214 164 218 190 Z" fill="#ffd9a0" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n'
    b += f'<line x1="196" y1="166" x2="206" y2="118" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>\n'
    b += f'<line x1="182" y1="166" x2="184" y2="122" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>\n'
    b += f'<circle cx="206" cy="116" r="9" fill="#ffffff" stroke="{INK}" stroke-width="5"/><circle cx="184" cy="120" r="9" fill="#ffffff" stroke="{INK}" stroke-width="5"/>\n'
    b += f'<circle cx="207" cy="117" r="3.5" fill="{INK}"/><circle cx="185" cy="121" r="3.5" fill="{INK}"/>\n'
    b += f'<circle cx="122" cy="126" r="54" fill="#c27a3a" stroke="{INK}" stroke-width="7"/>\n'
    b += (f'<path d="M 122 126 m -6 0 a 6 6 0 1 1 12 0 a 14 14 0 1 1 -28 0 a 24 24 0 1 1 48 0 a 34 34 0 1 1 -68 0" '
          f'fill="none" stroke="#7a4520" stroke-width="7" stroke-linecap="round"/>\n')
    b += f'<ellipse cx="100" cy="96" rx="16" ry="8" fill="#e7ad76" transform="rotate(-30 100 96)"/>\n'
    write('Boosters/slow.svg', svg(256, 256, b, defs))


def eye(cx, cy, s):
    out = f'<path d="M {f(cx - 50 * s)} {f(cy)} Q {f(cx)} {f(cy - 42 * s)} {f(cx + 50 * s)} {f(cy)} Q {f(cx)} {f(cy + 42 * s)} {f(cx - 50 * s)} {f(cy)} Z" fill="#ffffff" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n'
    out += f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(19 * s)}" fill="#4a8be0" stroke="{INK}" stroke-width="4"/>\n'
    out += f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(9 * s)}" fill="{INK}"/>\n'
    out += f'<circle cx="{f(cx - 6 * s)}" cy="{f(cy - 7 * s)}" r="{f(5 * s)}" fill="#ffffff"/>\n'
    return out


def callout():
    defs, b = token('callout')
    b += cloud(C + 4, 110, 1.05, '#ffffff')
    for x, y, r in ((76, 178, 14), (56, 204, 9)):
        b += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" stroke="{INK}" stroke-width="6"/>\n'
    b += eye(C + 4, 118, 0.95)
    write('Boosters/callout.svg', svg(256, 256, b, defs))


def bonus():
    defs, b = token('bonus')
    defs += radial('gCoin', [(0, '#fff6b0'), (0.6, '#ffc933'), (1, '#d99a00')], 0.36, 0.3, 0.8)
    b += f'<circle cx="{C}" cy="{C}" r="72" fill="url(#gCoin)" stroke="{INK}" stroke-width="7"/>\n'
    b += f'<circle cx="{C}" cy="{C}" r="56" fill="none" stroke="#e0a400" stroke-width="6"/>\n'
    b += f'<path d="{rounded_star_path(C, C + 3, 44, 19)}" fill="#ffffff" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
    for x, y, r in ((52, 62, 14), (206, 70, 11), (212, 196, 9)):
        b += f'<path d="{sparkle_path(x, y, r)}" fill="#ffffff"/>\n'
    write('Boosters/bonus.svg', svg(256, 256, b, defs))


def sparkle_path(x, y, r):
    q = r * 0.22
    return (f'M {f(x)} {f(y-r)} Q {f(x+q)} {f(y-q)} {f(x+r)} {f(y)} Q {f(x+q)} {f(y+q)} {f(x)} {f(y+r)} '
            f'Q {f(x-q)} {f(y+q)} {f(x-r)} {f(y)} Q {f(x-q)} {f(y-q)} {f(x)} {f(y-r)} Z')


def shield_d(cx, top, w, h):
    return (f'M {f(cx)} {f(top)} Q {f(cx + w * 0.5)} {f(top + h * 0.12)} {f(cx + w)} {f(top + h * 0.1)} '
            f'Q {f(cx + w * 1.02)} {f(top + h * 0.75)} {f(cx)} {f(top + h)} '
            f'Q {f(cx - w * 1.02)} {f(top + h * 0.75)} {f(cx - w)} {f(top + h * 0.1)} '
            f'Q {f(cx - w * 0.5)} {f(top + h * 0.12)} {f(cx)} {f(top)} Z')


def shield():
    defs, b = token('shield')
    defs += linear('gShield', [(0, '#ffffff'), (1, '#c6d3e6')])
    b += f'<path d="{shield_d(C, 40, 74, 176)}" fill="url(#gShield)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>\n'
    b += f'<path d="{shield_d(C, 62, 50, 128)}" fill="#3f7fe0"/>\n'
    b += f'<path d="{rounded_star_path(C, 118, 30, 13)}" fill="#ffe066" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
    write('Boosters/shield.svg', svg(256, 256, b, defs))


# ---- effects left on a letter (viewBox 0 0 256 256, drawn around a stone of about 200)

def effects():
    # a soap bubble round the stone: the shield
    defs = radial('gBub', [(0, '#ffffff', 0), (0.75, '#bfe0ff', 0.15), (1, '#6aa8ff', 0.55)], 0.5, 0.5, 0.5)
    b = f'<circle cx="{C}" cy="{C}" r="122" fill="url(#gBub)" stroke="#6aa8ff" stroke-width="6" stroke-opacity="0.8"/>\n'
    b += f'<path d="M 46 96 A 90 90 0 0 1 110 28" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" stroke-opacity="0.9"/>\n'
    write('Boosters/effect_shield.svg', svg(256, 256, b, defs))
    # red and blue pull arcs: the magnet waits on this stone
    b = ''
    for i, col in enumerate(('#e8453c', '#3a8fc4')):
        a0 = 200 + i * 180
        for k in range(3):
            r = 102 + k * 10
            a1, a2 = math.radians(a0 - 40 + k * 6), math.radians(a0 + 40 - k * 6)
            x1, y1 = C + r * math.cos(a1), C + r * math.sin(a1)
            x2, y2 = C + r * math.cos(a2), C + r * math.sin(a2)
            b += f'<path d="M {f(x1)} {f(y1)} A {r} {r} 0 0 1 {f(x2)} {f(y2)}" fill="none" stroke="{col}" stroke-width="7" stroke-linecap="round" stroke-opacity="{0.9 - k * 0.25}"/>\n'
    write('Boosters/effect_magnet.svg', svg(256, 256, b))
    # a slow green halo with a little snail trail
    b = f'<circle cx="{C}" cy="{C}" r="116" fill="none" stroke="#8fdc7a" stroke-width="10" stroke-opacity="0.7" stroke-dasharray="28 18"/>\n'
    write('Boosters/effect_slow.svg', svg(256, 256, b))
    # sparkles round the stone: the request shows again
    b = ''
    for i in range(6):
        a = math.radians(i * 60 - 90)
        b += f'<path d="{sparkle_path(C + 112 * math.cos(a), C + 112 * math.sin(a), 16)}" fill="#fff4a8" stroke="#e6b800" stroke-width="2"/>\n'
    write('Boosters/effect_callout.svg', svg(256, 256, b))
    # one flame for the burn's burst
    b = f'<path d="{flame_d(32, 60, 22, 56)}" fill="#ff7a2e"/>\n<path d="{flame_d(32, 58, 12, 30)}" fill="#ffe07a"/>\n'
    write('Particles/particle_flame.svg', svg(64, 64, b))


# ---- the freeze gauge (viewBox 0 0 120 440): a tube of ice under a snowflake cap

def gauge():
    b = f'<rect x="30" y="74" width="60" height="352" rx="30" fill="#eaf6fc" stroke="{INK}" stroke-width="8"/>\n'
    b += f'<circle cx="60" cy="56" r="50" fill="#7fd3f5" stroke="{INK}" stroke-width="8"/>\n'
    b += snowflake(60, 56, 34, 8)
    write('Boosters/gauge_frame.svg', svg(120, 440, b))
    defs = linear('gFill', [(0, '#c9f1ff'), (1, '#3aa6e0')], 0, 0, 1, 0)
    b = f'<rect x="38" y="112" width="44" height="306" rx="22" fill="url(#gFill)"/>\n'
    b += f'<rect x="46" y="124" width="10" height="270" rx="5" fill="#ffffff" opacity="0.55"/>\n'
    write('Boosters/gauge_fill.svg', svg(120, 440, b, defs))


def build():
    frost(); fire(); block(); magnet(); slow(); callout(); bonus(); shield()
    for name in LOOKS:
        ring(name)
    effects(); gauge()


if __name__ == '__main__':
    build()
