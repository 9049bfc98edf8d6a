"""Pictures of the screen that meets the child with a new monster friend: a warm sunny burst behind
the monster, rays that turn slowly, a glow, and a round grassy stage with flowers under its feet; and
the white star of the celebration confetti, which the game tints.
Nothing here carries words. Run: python3 tools/art/discover.py
"""
from common import *
from stones import sparkle_d
from backgrounds import cloud, tuft, flower

W, H = 1280, 800
# The monster stands over the middle, a little above the screen's centre; its feet are on the stage.
CX, CY = 640, 360


def back():
    defs = radial('gBurst', [(0, '#fffbe0'), (0.22, '#ffe9a0'), (0.55, '#ffc36b'), (1, '#ff8fa6')],
                  cx=CX / W, cy=CY / H, r=0.75)
    b = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#gBurst)"/>\n'
    # Soft rings of light around the middle.
    for r, op in ((520, 0.10), (400, 0.12), (290, 0.16)):
        b += f'<circle cx="{CX}" cy="{CY}" r="{r}" fill="#fffbe6" opacity="{op}"/>\n'
    # Clouds at the corners, as on the other screens.
    b += cloud(120, 90, 1.1, 0.9)
    b += cloud(1150, 110, 0.9, 0.9)
    b += cloud(90, 690, 1.3, 0.7)
    b += cloud(1190, 680, 1.2, 0.7)
    # Bright dots of confetti scattered about, kept away from the monster.
    dots = [(230, 240, '#ff6fa0'), (1030, 250, '#6cc7ff'), (300, 520, '#8bd46e'), (980, 540, '#b48cff'),
            (180, 400, '#ffd23f'), (1110, 410, '#ff9a4d'), (420, 120, '#6cc7ff'), (860, 110, '#ff6fa0'),
            (400, 650, '#ffd23f'), (880, 660, '#8bd46e')]
    for i, (x, y, col) in enumerate(dots):
        if i % 2:
            b += f'<circle cx="{x}" cy="{y}" r="11" fill="{col}" opacity="0.85"/>\n'
        else:
            b += (f'<rect x="{x - 7}" y="{y - 16}" width="14" height="32" rx="6" fill="{col}" opacity="0.85" '
                  f'transform="rotate({(i * 37) % 90 - 45} {x} {y})"/>\n')
    for x, y, r in ((320, 170, 20), (960, 180, 24), (250, 600, 16), (1040, 610, 18)):
        b += f'<path d="{sparkle_d(x, y, r)}" fill="#ffffff" opacity="0.9"/>\n'
    write('UI/discover_back.svg', svg(W, H, b, defs))


def rays():
    # Transparent around light rays, turned by the screen; square so turning never shows a corner.
    S = 1600
    c = S / 2
    b = ''
    n = 18
    for i in range(n):
        a = math.radians(i * 360 / n)
        w = math.radians(360 / n) * 0.28
        p = [(c + 40 * math.cos(a), c + 40 * math.sin(a)),
             (c + 800 * math.cos(a - w), c + 800 * math.sin(a - w)),
             (c + 800 * math.cos(a + w), c + 800 * math.sin(a + w))]
        b += f'<polygon points="{poly(p)}" fill="#fffbe6" opacity="0.42"/>\n'
    write('UI/discover_rays.svg', svg(S, S, b))


def glow():
    defs = radial('gGlow', [(0, '#ffffff', 0.95), (0.45, '#fffbe0', 0.6), (1, '#fff3c0', 0)],
                  cx=0.5, cy=0.5, r=0.5)
    write('UI/discover_glow.svg', svg(512, 512, '<rect x="0" y="0" width="512" height="512" fill="url(#gGlow)"/>\n', defs))


def stage():
    # A round grassy hill top seen a little from above, with a lighter top and flowers at its rim.
    Wd, Hd = 640, 220
    defs = linear('gSide', [(0, '#6cbf4e'), (1, '#3f8f34')])
    defs += radial('gTop', [(0, '#b6ec8a'), (0.7, '#8fd764'), (1, '#74c452')], cx=0.45, cy=0.4, r=0.7)
    b = f'<ellipse cx="320" cy="130" rx="300" ry="78" fill="url(#gSide)" stroke="{INK}" stroke-width="8"/>\n'
    b += f'<ellipse cx="320" cy="104" rx="296" ry="70" fill="url(#gTop)" stroke="{INK}" stroke-width="8"/>\n'
    b += f'<ellipse cx="250" cy="84" rx="150" ry="22" fill="#ffffff" opacity="0.25"/>\n'
    for x, y, s in ((60, 118, 0.9), (120, 150, 1.1), (520, 150, 1.0), (585, 116, 0.9), (330, 168, 1.0)):
        b += tuft(x, y, s, '#4f9a3a')
    for x, y, s, col in ((92, 96, 0.55, '#ff7fa8'), (548, 92, 0.55, '#ffd23f'), (190, 150, 0.5, '#b48cff'),
                         (450, 152, 0.5, '#6cc7ff')):
        b += flower(x, y - 30 * s, s, col)
    write('UI/discover_stage.svg', svg(Wd, Hd, b, defs))


def celebration_star():
    # White, so the confetti's colours tint it; the soft edge comes out a shade darker than the fill.
    d = rounded_star_path(32, 33, 29, 13, round_=0.3)
    b = f'<path d="{d}" fill="#ffffff" stroke="#cdbfe0" stroke-width="3" stroke-linejoin="round"/>\n'
    b += '<ellipse cx="24" cy="24" rx="6" ry="3" fill="#ffffff" transform="rotate(-30 24 24)"/>\n'
    write('Particles/particle_celebration_star.svg', svg(64, 64, b))


def build():
    celebration_star()
    back()
    rays()
    glow()
    stage()


if __name__ == '__main__':
    build()
