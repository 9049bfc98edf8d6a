from common import *
W, H = 1280, 800
LAUNCHERS = {}

def cloud(x, y, s=1.0, op=0.95, col='#ffffff'):
    parts = [(-60, 10, 38), (-20, -14, 48), (30, -8, 42), (66, 12, 30), (0, 18, 40)]
    sh = ''.join(f'<circle cx="{f(x + dx*s)}" cy="{f(y + dy*s + 8*s)}" r="{f(r*s)}"/>' for dx, dy, r in parts)
    c = ''.join(f'<circle cx="{f(x + dx*s)}" cy="{f(y + dy*s)}" r="{f(r*s)}"/>' for dx, dy, r in parts)
    return (f'<g fill="#9fb8d8" opacity="0.25">{sh}</g>\n<g fill="{col}">{c}</g>\n'
            f'<ellipse cx="{f(x - 30*s)}" cy="{f(y - 26*s)}" rx="{f(20*s)}" ry="{f(9*s)}" fill="#ffffff" opacity="0.9"/>\n')

def sun(x, y, r, col='#fff2a8', halo='#fff8d0'):
    return (f'<circle cx="{x}" cy="{y}" r="{r*2.2}" fill="{halo}" opacity="0.18"/>\n'
            f'<circle cx="{x}" cy="{y}" r="{r*1.55}" fill="{halo}" opacity="0.3"/>\n'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="{col}"/>\n'
            f'<circle cx="{x - r*0.3}" cy="{y - r*0.3}" r="{r*0.45}" fill="#ffffff" opacity="0.45"/>\n')

def smooth(pts):
    """Catmull-Rom through the points, as cubic curves."""
    d = f'M {f(pts[0][0])} {f(pts[0][1])}'
    for i in range(len(pts) - 1):
        p0 = pts[max(i - 1, 0)]; p1 = pts[i]; p2 = pts[i + 1]; p3 = pts[min(i + 2, len(pts) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f' C {f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}'
    return d

def hills(y0, bumps, col, stroke=None, hl=None):
    """A band whose top is a smooth line over round bumps [(x, height, width)], down to the bottom edge."""
    pts = [(-40, y0)]
    for (bx, bh, bw) in bumps:
        pts += [(bx - bw / 2, y0), (bx, y0 - bh), ]
    pts += [(bumps[-1][0] + bumps[-1][2] / 2, y0), (W + 40, y0)]
    pts = sorted(pts)
    d = smooth(pts) + f' L {W + 40} {H + 20} L -40 {H + 20} Z'
    s = f'<path d="{d}" fill="{col}"/>\n'
    if hl:   # a soft lighter rim along the top
        s += f'<path d="{smooth(pts)}" fill="none" stroke="{hl}" stroke-width="6" stroke-opacity="0.35" transform="translate(0 6)"/>\n'
    return s

def wave_band(y, amp, period, col, op=1.0):
    d = f'M -20 {H + 20} L -20 {y}'
    x = -20
    up = True
    while x < W + 20:
        d += f' Q {f(x + period/4)} {f(y - amp if up else y + amp)} {f(x + period/2)} {y}'
        x += period / 2
        up = not up
    d += f' L {W + 20} {H + 20} Z'
    return f'<path d="{d}" fill="{col}" opacity="{op}"/>\n'

def tuft(x, y, s=1.0, col='#5fae45'):
    d = (f'M {f(x - 16*s)} {f(y)} Q {f(x - 14*s)} {f(y - 20*s)} {f(x - 22*s)} {f(y - 34*s)} Q {f(x - 6*s)} {f(y - 22*s)} {f(x - 2*s)} {f(y - 8*s)} '
         f'Q {f(x + 0*s)} {f(y - 30*s)} {f(x + 4*s)} {f(y - 42*s)} Q {f(x + 10*s)} {f(y - 24*s)} {f(x + 8*s)} {f(y - 8*s)} '
         f'Q {f(x + 14*s)} {f(y - 24*s)} {f(x + 26*s)} {f(y - 30*s)} Q {f(x + 18*s)} {f(y - 14*s)} {f(x + 16*s)} {f(y)} Z')
    return f'<path d="{d}" fill="{col}"/>\n'

def flower(x, y, s, petal, centre='#ffd54f', stem='#4f9a3a'):
    out = f'<path d="M {f(x)} {f(y)} Q {f(x - 4*s)} {f(y + 24*s)} {f(x)} {f(y + 44*s)}" fill="none" stroke="{stem}" stroke-width="{f(5*s)}" stroke-linecap="round"/>\n'
    out += f'<ellipse cx="{f(x + 10*s)}" cy="{f(y + 30*s)}" rx="{f(10*s)}" ry="{f(5*s)}" fill="{stem}" transform="rotate(-30 {f(x + 10*s)} {f(y + 30*s)})"/>\n'
    for i in range(5):
        a = math.radians(-90 + i * 72)
        px, py = x + 11 * s * math.cos(a), y + 11 * s * math.sin(a)
        out += f'<circle cx="{f(px)}" cy="{f(py)}" r="{f(9*s)}" fill="{petal}" stroke="{darken(petal, 0.25)}" stroke-width="{f(2.5*s)}"/>\n'
    out += f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(7*s)}" fill="{centre}" stroke="{darken(centre, 0.3)}" stroke-width="{f(2.5*s)}"/>\n'
    out += f'<circle cx="{f(x - 2*s)}" cy="{f(y - 2*s)}" r="{f(2.5*s)}" fill="#ffffff" opacity="0.7"/>\n'
    return out

def round_tree(x, y, s, crown, trunk='#9a6a48', hl=None):
    hl = hl or lighten(crown, 0.25)
    out = f'<path d="M {f(x - 12*s)} {f(y)} L {f(x - 8*s)} {f(y - 70*s)} L {f(x + 8*s)} {f(y - 70*s)} L {f(x + 12*s)} {f(y)} Z" fill="{trunk}"/>\n'
    for dx, dy, r in ((-34, -96, 40), (32, -100, 42), (0, -130, 50), (-6, -84, 38)):
        out += f'<circle cx="{f(x + dx*s)}" cy="{f(y + dy*s)}" r="{f(r*s)}" fill="{crown}"/>\n'
    out += f'<circle cx="{f(x - 18*s)}" cy="{f(y - 146*s)}" r="{f(18*s)}" fill="{hl}" opacity="0.6"/>\n'
    out += f'<circle cx="{f(x - 46*s)}" cy="{f(y - 104*s)}" r="{f(12*s)}" fill="{hl}" opacity="0.5"/>\n'
    return out

def hole_mound(cx, cy, mound, mound_d, rim, hole, w=150, h=70):
    """A mound with a dark hole on top; returns (svg, launcher point)."""
    out = f'<ellipse cx="{cx + 8}" cy="{cy + h*0.55}" rx="{w*0.75}" ry="{h*0.22}" fill="#2a1f3a" opacity="0.16"/>\n'
    out += (f'<path d="M {cx - w*0.72} {cy + h*0.5} Q {cx - w*0.5} {cy - h*0.55} {cx} {cy - h*0.6} '
            f'Q {cx + w*0.5} {cy - h*0.55} {cx + w*0.72} {cy + h*0.5} Q {cx} {cy + h*0.72} {cx - w*0.72} {cy + h*0.5} Z" '
            f'fill="{mound}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n')
    out += (f'<path d="M {cx + w*0.2} {cy + h*0.58} Q {cx + w*0.6} {cy + h*0.45} {cx + w*0.66} {cy + h*0.3} '
            f'Q {cx + w*0.5} {cy - h*0.3} {cx + w*0.3} {cy - h*0.42} Q {cx + w*0.5} {cy + h*0.1} {cx + w*0.2} {cy + h*0.58} Z" fill="{mound_d}" opacity="0.55"/>\n')
    out += f'<ellipse cx="{cx - w*0.3}" cy="{cy - h*0.2}" rx="{w*0.14}" ry="{h*0.1}" fill="#ffffff" opacity="0.3" transform="rotate(-25 {cx - w*0.3} {cy - h*0.2})"/>\n'
    hy = cy - h * 0.38
    out += f'<ellipse cx="{cx}" cy="{hy}" rx="{w*0.42}" ry="{h*0.26}" fill="{rim}" stroke="{INK}" stroke-width="5"/>\n'
    out += f'<ellipse cx="{cx}" cy="{hy + 2}" rx="{w*0.32}" ry="{h*0.18}" fill="{hole}"/>\n'
    out += f'<ellipse cx="{cx}" cy="{hy + 5}" rx="{w*0.2}" ry="{h*0.1}" fill="#000000" opacity="0.35"/>\n'
    return out, (cx, round(hy + 2))

def meadow():
    defs = linear('sky', [(0, '#7fc9f2'), (0.75, '#d4f0ff'), (1, '#e8f8ff')])
    defs += linear('ground', [(0, '#8ed26a'), (1, '#6cbb4e')])
    b = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>\n'
    b += sun(150, 120, 66)
    b += cloud(470, 120, 1.0) + cloud(880, 80, 0.8) + cloud(1150, 170, 1.1)
    b += hills(520, [(120, 70, 420), (520, 50, 460), (930, 80, 480), (1260, 55, 360)], '#b8e597', hl='#ffffff')
    b += round_tree(70, 470, 0.6, '#7cc45a') + round_tree(1190, 478, 0.7, '#7cc45a') + round_tree(1240, 488, 0.5, '#8fd06a')
    b += hills(590, [(260, 45, 560), (1010, 50, 620)], '#9bd878', hl='#ffffff')
    b += wave_band(640, 16, 640, 'url(#ground)')
    b += wave_band(700, 8, 520, '#65b347', 0.35)
    for (x, y, s) in ((40, 790, 1.2), (110, 760, 0.9), (470, 790, 1.0), (820, 780, 0.9), (1180, 790, 1.2), (1250, 740, 0.9), (380, 690, 0.7), (900, 690, 0.7)):
        b += tuft(x, y, s)
    b += flower(36, 690, 1.1, '#ff9ec4') + flower(92, 730, 0.9, '#ffffff') + flower(1236, 670, 1.0, '#b79cff') + flower(1190, 720, 1.1, '#ff9ec4')
    b += flower(430, 740, 0.8, '#ffe066', '#ff8a65') + flower(860, 736, 0.8, '#ffffff')
    m, lp = hole_mound(640, 716, '#c98b5a', '#8a5a38', '#a8714a', '#3a2430')
    b += m
    for (x, y, r) in ((560, 742, 7), (724, 748, 6), (708, 736, 4)):
        b += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#b0a8a0" stroke="{INK}" stroke-width="3"/>\n'
    LAUNCHERS['meadow'] = lp
    write('Backgrounds/bg_meadow.svg', svg(W, H, b, defs))

def gull(x, y, s):
    return f'<path d="M {f(x - 18*s)} {f(y)} Q {f(x - 8*s)} {f(y - 12*s)} {f(x)} {f(y)} Q {f(x + 8*s)} {f(y - 12*s)} {f(x + 18*s)} {f(y)}" fill="none" stroke="#5a5a7a" stroke-width="{f(4*s)}" stroke-linecap="round" stroke-linejoin="round"/>\n'

def starfish(x, y, s, col='#ff9a76'):
    return (f'<path d="{rounded_star_path(x, y, 26*s, 12*s, 5, -80, 0.35)}" fill="{col}" stroke="{INK}" stroke-width="{f(4*s)}" stroke-linejoin="round"/>\n'
            + ''.join(f'<circle cx="{f(x + 10*s*math.cos(math.radians(-80 + i*72)))}" cy="{f(y + 10*s*math.sin(math.radians(-80 + i*72)))}" r="{f(2.5*s)}" fill="#fff0e0"/>' for i in range(5)) + '\n')

def shell(x, y, s, col='#ffc6d9'):
    out = (f'<path d="M {f(x - 22*s)} {f(y)} Q {f(x - 24*s)} {f(y - 30*s)} {f(x)} {f(y - 32*s)} Q {f(x + 24*s)} {f(y - 30*s)} {f(x + 22*s)} {f(y)} '
           f'Q {f(x)} {f(y + 8*s)} {f(x - 22*s)} {f(y)} Z" fill="{col}" stroke="{INK}" stroke-width="{f(4*s)}" stroke-linejoin="round"/>\n')
    for dx in (-12, 0, 12):
        out += f'<path d="M {f(x + dx*0.4*s)} {f(y + 2*s)} L {f(x + dx*s)} {f(y - 26*s)}" stroke="{darken(col, 0.2)}" stroke-width="{f(3*s)}" stroke-linecap="round"/>\n'
    return out

def palm(x, y, s):
    out = ''
    # trunk leaning left
    out += (f'<path d="M {f(x)} {f(y)} Q {f(x - 10*s)} {f(y - 200*s)} {f(x - 80*s)} {f(y - 380*s)} L {f(x - 50*s)} {f(y - 384*s)} '
            f'Q {f(x + 22*s)} {f(y - 200*s)} {f(x + 36*s)} {f(y)} Z" fill="#c8925e" stroke="{INK}" stroke-width="{f(6*s)}" stroke-linejoin="round"/>\n')
    for i in range(1, 8):
        t = i / 8
        px = x + 18 * s - t * 80 * s
        py = y - t * 380 * s
        out += f'<path d="M {f(px - 16*s)} {f(py)} Q {f(px)} {f(py + 8*s)} {f(px + 16*s)} {f(py)}" fill="none" stroke="#9a6a40" stroke-width="{f(4*s)}" stroke-linecap="round"/>\n'
    tx, ty = x - 66 * s, y - 384 * s
    for ang, ln in ((-170, 170), (-135, 150), (-95, 120), (-45, 150), (-10, 170), (30, 130), (150, 130)):
        a = math.radians(ang)
        ex, ey = tx + ln * s * math.cos(a), ty + ln * s * math.sin(a) + 40 * s
        nx, ny = -math.sin(a), math.cos(a)
        mx, my = tx + ln * 0.5 * s * math.cos(a), ty + ln * 0.5 * s * math.sin(a) - 20 * s
        out += (f'<path d="M {f(tx)} {f(ty)} Q {f(mx + nx*30*s)} {f(my + ny*30*s)} {f(ex)} {f(ey)} Q {f(mx - nx*10*s)} {f(my - ny*10*s)} {f(tx)} {f(ty)} Z" '
                f'fill="#5cbf5a" stroke="{INK}" stroke-width="{f(5*s)}" stroke-linejoin="round"/>\n')
    out += f'<circle cx="{f(tx - 10*s)}" cy="{f(ty + 10*s)}" r="{f(14*s)}" fill="#8a5a34" stroke="{INK}" stroke-width="{f(4*s)}"/>\n'
    out += f'<circle cx="{f(tx + 12*s)}" cy="{f(ty + 14*s)}" r="{f(14*s)}" fill="#8a5a34" stroke="{INK}" stroke-width="{f(4*s)}"/>\n'
    return out

def beach():
    defs = linear('sky', [(0, '#86d4fb'), (0.8, '#fff1d6'), (1, '#fff1d6')], 0, 0, 0, 1)
    defs += linear('sea', [(0, '#7fd8f0'), (1, '#2ea6d4')])
    defs += linear('sand', [(0, '#ffe7ad'), (1, '#f4cc80')])
    b = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>\n'
    b += sun(160, 130, 70, '#fff0a0')
    b += cloud(520, 110, 0.9) + cloud(900, 150, 0.75) + gull(700, 190, 1.2) + gull(760, 220, 0.9) + gull(1010, 90, 1.0)
    b += f'<rect x="0" y="420" width="{W}" height="200" fill="url(#sea)"/>\n'
    b += f'<rect x="0" y="420" width="{W}" height="8" fill="#ffffff" opacity="0.5"/>\n'
    # little island far away
    b += '<path d="M 900 424 Q 960 392 1030 424 Z" fill="#9fd88a"/>\n'
    for (x, y, w) in ((140, 460, 90), (420, 470, 70), (760, 455, 80), (1100, 480, 100), (300, 510, 80), (960, 520, 90), (600, 500, 60)):
        b += f'<path d="M {x - w/2} {y} Q {x} {y - 10} {x + w/2} {y}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>\n'
    b += wave_band(562, 10, 260, '#ffffff', 0.85)
    b += wave_band(576, 8, 300, 'url(#sand)')
    b += wave_band(600, 6, 420, '#fff4cc', 0.4)
    b += palm(1232, 690, 1.0)
    b += starfish(70, 740, 1.0) + shell(150, 780, 0.9) + shell(1130, 770, 0.8, '#ffe0b0') + starfish(1220, 760, 0.8, '#ffb86b')
    b += starfish(420, 760, 0.6, '#ff8fb1') + shell(880, 765, 0.7)
    m, lp = hole_mound(640, 712, '#f0c070', '#c8964e', '#dca85e', '#5a3a2a')
    b += m
    LAUNCHERS['beach'] = lp
    write('Backgrounds/bg_beach.svg', svg(W, H, b, defs))

def firefly(x, y, r=5):
    return (f'<circle cx="{x}" cy="{y}" r="{r*4}" fill="#fff3a0" opacity="0.16"/>\n'
            f'<circle cx="{x}" cy="{y}" r="{r*2}" fill="#fff3a0" opacity="0.3"/>\n'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fffbe0"/>\n')

def twinkle(x, y, r, op=0.9):
    q = r * 0.25
    return (f'<path d="M {x} {y - r} Q {x + q} {y - q} {x + r} {y} Q {x + q} {y + q} {x} {y + r} Q {x - q} {y + q} {x - r} {y} '
            f'Q {x - q} {y - q} {x} {y - r} Z" fill="#fff8d8" opacity="{op}"/>\n')

def stump(cx, cy):
    out = f'<ellipse cx="{cx + 10}" cy="{cy + 62}" rx="120" ry="16" fill="#1f1830" opacity="0.22"/>\n'
    out += (f'<path d="M {cx - 78} {cy} L {cx - 84} {cy + 44} Q {cx - 110} {cy + 64} {cx - 118} {cy + 66} Q {cx - 60} {cy + 74} {cx} {cy + 72} '
            f'Q {cx + 60} {cy + 74} {cx + 120} {cy + 66} Q {cx + 100} {cy + 60} {cx + 84} {cy + 44} L {cx + 78} {cy} Z" '
            f'fill="#a0704c" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n')
    for dx in (-46, -10, 30, 60):
        out += f'<path d="M {cx + dx} {cy + 14} Q {cx + dx + 4} {cy + 40} {cx + dx - 2} {cy + 62}" fill="none" stroke="#7a5234" stroke-width="5" stroke-linecap="round"/>\n'
    out += f'<path d="M {cx + 30} {cy + 4} L {cx + 78} {cy} L {cx + 84} {cy + 44} Q {cx + 100} {cy + 60} {cx + 120} {cy + 66} Q {cx + 70} {cy + 72} {cx + 34} {cy + 70} Z" fill="#5a3a2a" opacity="0.3"/>\n'
    out += f'<ellipse cx="{cx}" cy="{cy}" rx="80" ry="26" fill="#e3b27e" stroke="{INK}" stroke-width="6"/>\n'
    out += f'<ellipse cx="{cx}" cy="{cy}" rx="60" ry="18" fill="none" stroke="#c08a5a" stroke-width="4"/>\n'
    out += f'<ellipse cx="{cx}" cy="{cy + 2}" rx="44" ry="13" fill="#3a2430"/>\n'
    out += f'<ellipse cx="{cx}" cy="{cy + 5}" rx="26" ry="7" fill="#000000" opacity="0.35"/>\n'
    # a mushroom and a leaf sprout
    out += f'<path d="M {cx - 104} {cy + 64} L {cx - 100} {cy + 40} L {cx - 92} {cy + 40} L {cx - 90} {cy + 66} Z" fill="#fff3e0" stroke="{INK}" stroke-width="4"/>\n'
    out += f'<path d="M {cx - 122} {cy + 44} Q {cx - 96} {cy + 8} {cx - 70} {cy + 44} Z" fill="#ff7a7a" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
    out += f'<circle cx="{cx - 104}" cy="{cy + 32}" r="4" fill="#ffffff"/><circle cx="{cx - 88}" cy="{cy + 36}" r="3" fill="#ffffff"/>\n'
    out += f'<path d="M {cx + 56} {cy - 16} Q {cx + 62} {cy - 40} {cx + 56} {cy - 54}" fill="none" stroke="#4f9a3a" stroke-width="5" stroke-linecap="round"/>\n'
    out += f'<ellipse cx="{cx + 70}" cy="{cy - 50}" rx="16" ry="8" fill="#6cc35a" stroke="{INK}" stroke-width="3" transform="rotate(-30 {cx + 70} {cy - 50})"/>\n'
    return out, (cx, cy + 2)

def dusk():
    defs = linear('sky', [(0, '#6a63c4'), (0.5, '#b98ccc'), (0.85, '#ffc39c'), (1, '#ffd6ae')])
    defs += linear('ground', [(0, '#66ad78'), (1, '#4b8f62')])
    b = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>\n'
    b += sun(170, 130, 58, '#fff4c8', '#fff0d0')
    for (x, y, r) in ((420, 80, 12), (560, 160, 8), (760, 70, 10), (940, 140, 9), (1100, 60, 12), (1200, 200, 8), (320, 220, 7), (660, 240, 6), (860, 230, 7)):
        b += twinkle(x, y, r)
    b += cloud(520, 300, 0.8, 1, '#e9c6df') + cloud(1000, 330, 0.9, 1, '#e4c0dc')
    b += hills(520, [(160, 80, 520), (640, 55, 520), (1120, 85, 520)], '#8a7cc0', hl='#ffffff')
    b += hills(580, [(330, 50, 640), (960, 55, 640)], '#6a9e98', hl='#ffffff')
    b += round_tree(60, 640, 1.1, '#3f8a74', '#7a5a48') + round_tree(1210, 640, 1.2, '#3f8a74', '#7a5a48') + round_tree(150, 620, 0.7, '#4f9a80', '#7a5a48')
    b += wave_band(640, 14, 700, 'url(#ground)')
    for (x, y, s) in ((40, 795, 1.1), (470, 790, 0.9), (820, 790, 0.9), (1240, 795, 1.1), (1120, 760, 0.8)):
        b += tuft(x, y, s, '#3f8a5a')
    b += flower(60, 700, 1.0, '#ffb3d1') + flower(1220, 700, 1.0, '#c8b0ff') + flower(440, 730, 0.8, '#ffffff') + flower(860, 726, 0.8, '#ffd180')
    for (x, y, r) in ((380, 420, 5), (900, 380, 5), (250, 560, 4), (1060, 540, 5), (560, 600, 4), (1150, 450, 4)):
        b += firefly(x, y, r)
    s, lp = stump(640, 690)
    b += s
    LAUNCHERS['dusk_garden'] = lp
    write('Backgrounds/bg_dusk_garden.svg', svg(W, H, b, defs))

def build():
    meadow(); beach(); dusk()
    return LAUNCHERS

if __name__ == '__main__':
    print(build())
