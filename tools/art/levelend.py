# The level end popup: the win and lose irises around the monster, the growth gauge and its markers,
# and the growth flash. Run: python3 tools/art/levelend.py
from common import *

# The iris picture is 1400 canvas units square; its hole sits over the monster, a little above the
# middle (the zoomed camera shows the monster there).
IRIS = 1400
HOLE = (700, 645, 330)
EDGE = '#2b1d3f'


def circle_d(cx, cy, r):
    return (f'M{f(cx - r)} {f(cy)} a{f(r)} {f(r)} 0 1 0 {f(2 * r)} 0 '
            f'a{f(r)} {f(r)} 0 1 0 {f(-2 * r)} 0 Z')


def ring_with_hole(fill, r_extra=0):
    cx, cy, r = HOLE
    return (f'<path fill-rule="evenodd" fill="{fill}" d="M0 0 H{IRIS} V{IRIS} H0 Z '
            f'{circle_d(cx, cy, r + r_extra)}"/>\n')


def rays(n, r0, r1, width_deg, col, op, turn=0):
    cx, cy, _ = HOLE
    b = ''
    for i in range(n):
        a = math.radians(turn + i * 360 / n)
        w = math.radians(width_deg) / 2
        p = [(cx + r0 * math.cos(a - w / 3), cy + r0 * math.sin(a - w / 3)),
             (cx + r1 * math.cos(a - w), cy + r1 * math.sin(a - w)),
             (cx + r1 * math.cos(a + w), cy + r1 * math.sin(a + w)),
             (cx + r0 * math.cos(a + w / 3), cy + r0 * math.sin(a + w / 3))]
        d = 'M' + ' L'.join(f'{f(x)} {f(y)}' for x, y in p) + ' Z'
        b += f'<path d="{d}" fill="{col}" opacity="{op}"/>\n'
    return b


def sparkle(cx, cy, r, col, op=1.0):
    d = (f'M{f(cx)} {f(cy - r)} Q{f(cx + r * 0.15)} {f(cy - r * 0.15)} {f(cx + r)} {f(cy)} '
         f'Q{f(cx + r * 0.15)} {f(cy + r * 0.15)} {f(cx)} {f(cy + r)} '
         f'Q{f(cx - r * 0.15)} {f(cy + r * 0.15)} {f(cx - r)} {f(cy)} '
         f'Q{f(cx - r * 0.15)} {f(cy - r * 0.15)} {f(cx)} {f(cy - r)} Z')
    return f'<path d="{d}" fill="{col}" opacity="{op}"/>\n'


def iris(name, inner, rim, ray_col, ray_op, extras):
    cx, cy, r = HOLE
    g = radial('gIris', [(0, inner), (0.3, inner), (0.72, EDGE)], cx=cx / IRIS, cy=cy / IRIS, r=0.62)
    b = f'<path fill-rule="evenodd" fill="url(#gIris)" d="M0 0 H{IRIS} V{IRIS} H0 Z {circle_d(cx, cy, r)}"/>\n'
    b += rays(16, r + 26, 760, 9, ray_col, ray_op)
    b += extras
    # A soft shadow inside the rim, then the rim itself with a light edge at the top left.
    b += f'<circle cx="{cx}" cy="{cy}" r="{r + 4}" fill="none" stroke="#1b1129" stroke-width="14" opacity="0.35"/>\n'
    b += f'<circle cx="{cx}" cy="{cy}" r="{r + 14}" fill="none" stroke="{INK}" stroke-width="22"/>\n'
    b += f'<circle cx="{cx}" cy="{cy}" r="{r + 14}" fill="none" stroke="{rim}" stroke-width="12"/>\n'
    b += (f'<path d="M{f(cx - (r + 14) * 0.87)} {f(cy - (r + 14) * 0.5)} '
          f'A{r + 14} {r + 14} 0 0 1 {f(cx + (r + 14) * 0.2)} {f(cy - (r + 14) * 0.98)}" fill="none" '
          f'stroke="#ffffff" stroke-width="4" opacity="0.6" stroke-linecap="round"/>\n')
    write(f'UI/{name}.svg', svg(IRIS, IRIS, b, g))


def win_extras():
    cx, cy, r = HOLE
    b = ''
    spots = [(-0.62, -0.7, 30), (0.7, -0.55, 24), (-0.8, 0.2, 20), (0.85, 0.3, 28), (-0.4, 0.85, 18),
             (0.45, 0.88, 22), (0.1, -0.95, 16), (-0.95, -0.25, 14)]
    for sx, sy, sr in spots:
        b += sparkle(cx + sx * (r + 150), cy + sy * (r + 150), sr, '#ffe27a', 0.9)
    for sx, sy in [(-0.3, -0.98), (0.95, -0.1), (-0.9, 0.6), (0.7, 0.75)]:
        b += f'<circle cx="{f(cx + sx * (r + 90))}" cy="{f(cy + sy * (r + 90))}" r="7" fill="#fff4c4" opacity="0.8"/>\n'
    return b


def lose_extras():
    cx, cy, r = HOLE
    b = ''
    for k, op in [(70, 0.16), (150, 0.1), (240, 0.06)]:
        b += f'<circle cx="{cx}" cy="{cy}" r="{r + k}" fill="none" stroke="#b8c6e6" stroke-width="6" opacity="{op}"/>\n'
    return b


def gauge():
    # The frame: a dark pill with an ink outline; the fill: a juicy green-to-gold pill with a shine.
    w, h = 520, 54
    g = linear('gTrack', [(0, '#3a2c52'), (1, '#57467a')])
    b = f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{(h - 6) / 2}" fill="url(#gTrack)" stroke="{INK}" stroke-width="6"/>\n'
    b += f'<rect x="14" y="10" width="{w - 28}" height="8" rx="4" fill="#1d1430" opacity="0.45"/>\n'
    write('UI/gage_frame.svg', svg(w, h, b, g))
    w, h = 496, 34
    g = linear('gFill', [(0, '#7ed957'), (0.55, '#c9e84a'), (1, '#ffd23f')], x2=1, y2=0)
    b = f'<rect x="0" y="0" width="{w}" height="{h}" rx="{h / 2}" fill="url(#gFill)"/>\n'
    b += f'<rect x="10" y="5" width="{w - 20}" height="9" rx="4.5" fill="#ffffff" opacity="0.45"/>\n'
    b += f'<rect x="6" y="{h - 8}" width="{w - 12}" height="5" rx="2.5" fill="#3f7a1e" opacity="0.25"/>\n'
    write('UI/gage_fill.svg', svg(w, h, b, g))


def marker(n, on):
    # A round badge with n leaves of a sprout: the growth level being filled. On: gold and glowing.
    s = 110
    c = s / 2
    base = '#ffc93c' if on else '#8d84a3'
    defs = ball_grad('gMark', base, 0.5, 0.25)
    b = ''
    if on:
        b += f'<circle cx="{c}" cy="{c}" r="52" fill="#fff3b0" opacity="0.55"/>\n'
    b += f'<circle cx="{c}" cy="{c}" r="44" fill="url(#gMark)" stroke="{INK}" stroke-width="6"/>\n'
    leaf = '#5dbb3a' if on else '#c9c3d6'
    b += f'<path d="M{c} 82 L{c} 44" stroke="{INK if on else "#6f6789"}" stroke-width="5" stroke-linecap="round"/>\n'
    angles = {1: [0], 2: [-40, 40], 3: [-52, 0, 52]}[n]
    for a in angles:
        t = math.radians(a - 90)
        lx, ly = c + 20 * math.cos(t), 44 + 20 * math.sin(t)
        b += (f'<ellipse cx="{f(lx)}" cy="{f(ly)}" rx="9" ry="15" fill="{leaf}" stroke="{INK}" stroke-width="3.5" '
              f'transform="rotate({a} {f(lx)} {f(ly)})"/>\n')
    b += f'<ellipse cx="38" cy="34" rx="12" ry="7" fill="#ffffff" opacity="0.45" transform="rotate(-30 38 34)"/>\n'
    write(f'UI/gage_marker_{"on" if on else "off"}_{n}.svg', svg(s, s, b, defs))


def flash():
    # A white sun: a soft glow with turning rays; drawn on a plain white-gold field by the template.
    s = 512
    c = s / 2
    g = radial('gGlow', [(0, '#ffffff'), (0.35, '#fffbe6'), (1, '#fff2b3', 0)], cx=0.5, cy=0.5, r=0.5)
    b = f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#gGlow)"/>\n'
    for i in range(14):
        a = math.radians(i * 360 / 14)
        w = math.radians(7)
        p = [(c, c), (c + c * math.cos(a - w), c + c * math.sin(a - w)), (c + c * math.cos(a + w), c + c * math.sin(a + w))]
        d = 'M' + ' L'.join(f'{f(x)} {f(y)}' for x, y in p) + ' Z'
        b += f'<path d="{d}" fill="#ffffff" opacity="0.7"/>\n'
    b += f'<circle cx="{c}" cy="{c}" r="90" fill="#ffffff"/>\n'
    write('UI/flash_burst.svg', svg(s, s, b, g))


if __name__ == '__main__':
    iris('levelend_win_screen', '#8e4fc0', '#ffd45a', '#ffd45a', 0.22, win_extras())
    iris('levelend_lose_screen', '#51638c', '#a9b8d8', '#a9b8d8', 0.1, lose_extras())
    gauge()
    for n in (1, 2, 3):
        marker(n, True)
        marker(n, False)
    flash()
    for p in written:
        print(os.path.relpath(p))
