from common import *
from monsters import *
import monsters

BLOB_HEAD = (256, 316, 165, 150)
BLOB_FACE = ((256, 296), 1.5)

def blob_body(col, feet_col, belly_col, feature):
    def fn(stage):
        hx_, hy, hrx, hry = BLOB_HEAD
        defs = ball_grad('gBody', col, 0.5, 0.22) + radial('gBelly', [(0, lighten(belly_col, 0.5)), (1, belly_col)], 0.5, 0.3, 0.7) + CROWN_DEF
        fdefs, behind, front = feature(stage)
        defs += fdefs
        b = shadow(hx_ + 10, 488, 190)
        b += behind
        b += foot(hx_ - 70, 472, 46, 22, feet_col) + foot(hx_ + 70, 472, 46, 22, feet_col)
        b += f'<ellipse cx="{hx_}" cy="{hy}" rx="{hrx}" ry="{hry}" fill="url(#gBody)" stroke="{INK}" stroke-width="{SW}"/>\n'
        b += f'<path d="M {hx_-88} {hy+96} Q {hx_} {hy+64} {hx_+88} {hy+96} Q {hx_} {hy+160} {hx_-88} {hy+96} Z" fill="url(#gBelly)" opacity="0.85"/>\n'
        b += highlight(hx_, hy, hrx, hry, 0.5)
        fc, fs = BLOB_FACE
        for sx in (-1, 1):
            b += f'<ellipse cx="{f(fc[0] + sx*64*fs)}" cy="{f(fc[1] + 28*fs)}" rx="{f(16*fs)}" ry="{f(9*fs)}" fill="#ffb0c6" opacity="0.7"/>\n'
        b += front
        return defs, b
    return fn

def top_point(ang_deg, out=0):
    """A point on the blob's outline at an angle (degrees, 0 = right, -90 = top), pushed outwards by `out`."""
    hx_, hy, hrx, hry = BLOB_HEAD
    a = math.radians(ang_deg)
    return hx_ + (hrx + out) * math.cos(a), hy + (hry + out) * math.sin(a)

# ------------------------------------------------ Magnet
def magnet_horn(x, y, s, tilt):
    """Horseshoe magnet standing on (x, y), opening upwards."""
    w, h = 34 * s, 70 * s
    d = f'M {f(x - w)} {f(y - h)} L {f(x - w)} {f(y - w*0.3)} A {f(w)} {f(w)} 0 0 0 {f(x + w)} {f(y - w*0.3)} L {f(x + w)} {f(y - h)}'
    g = f'<g transform="rotate({tilt} {f(x)} {f(y)})">\n'
    g += f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{f(26*s + 8)}" stroke-linejoin="round"/>\n'
    g += f'<path d="{d}" fill="none" stroke="#ff5a5f" stroke-width="{f(26*s)}" stroke-linejoin="round"/>\n'
    g += f'<path d="M {f(x - w - 6*s)} {f(y - w*0.1)} A {f(w)} {f(w)} 0 0 0 {f(x - 4*s)} {f(y + w*0.65)}" fill="none" stroke="#ffffff" stroke-width="{f(6*s)}" stroke-linecap="round" opacity="0.45"/>\n'
    for sx in (-1, 1):
        g += (f'<rect x="{f(x + sx*w - 13*s)}" y="{f(y - h - 4*s)}" width="{f(26*s)}" height="{f(24*s)}" rx="{f(4*s)}" '
              f'fill="#e8eef5" stroke="{INK}" stroke-width="6"/>\n')
    return g + '</g>\n'

def zap(x, y, s, rot):
    d = f'M {f(x)} {f(y)} L {f(x + 10*s)} {f(y - 14*s)} L {f(x + 2*s)} {f(y - 16*s)} L {f(x + 12*s)} {f(y - 32*s)}'
    return (f'<g transform="rotate({rot} {f(x)} {f(y)})"><path d="{d}" fill="none" stroke="{INK}" stroke-width="{f(9*s+4)}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffe066" stroke-width="{f(9*s)}" stroke-linecap="round" stroke-linejoin="round"/></g>\n')

def magnet_feature(stage):
    behind = ''
    if stage == 1:
        x, y = top_point(-90, 12); behind += magnet_horn(x, y, 0.7, 0)
    else:
        s = {2: 0.75, 3: 0.95, 4: 1.1}[stage]
        for ang, tilt in ((-118, -24), (-62, 24)):
            x, y = top_point(ang, 18 * s); behind += magnet_horn(x, y, s, tilt)
    front = ''
    if stage >= 3:
        for (x, y, r) in ((392, 250, 10), (120, 250, 8)):
            front += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{lighten("#ff7b6b", 0.5)}" opacity="0.9"/>\n'
    if stage == 4:
        front += zap(60, 200, 1.3, -20) + zap(420, 130, 1.3, 20) + zap(96, 110, 1.0, -35)
    return '', behind, front

# ------------------------------------------------ Fire
def flame(x, y, h, w, tilt):
    d = (f'M {f(x - w)} {f(y)} C {f(x - w*1.1)} {f(y - h*0.5)} {f(x - w*0.2)} {f(y - h*0.6)} {f(x)} {f(y - h)} '
         f'C {f(x + w*0.3)} {f(y - h*0.7)} {f(x + w*1.2)} {f(y - h*0.45)} {f(x + w)} {f(y)} Z')
    di = (f'M {f(x - w*0.5)} {f(y)} C {f(x - w*0.6)} {f(y - h*0.3)} {f(x - w*0.1)} {f(y - h*0.4)} {f(x + w*0.05)} {f(y - h*0.62)} '
          f'C {f(x + w*0.2)} {f(y - h*0.4)} {f(x + w*0.65)} {f(y - h*0.25)} {f(x + w*0.5)} {f(y)} Z')
    return (f'<g transform="rotate({tilt} {f(x)} {f(y)})"><path d="{d}" fill="url(#gFlame)" stroke="{INK}" stroke-width="{SW}" stroke-linejoin="round"/>'
            f'<path d="{di}" fill="#fff3a0"/></g>\n')

def fire_feature(stage):
    defs = linear('gFlame', [(0, '#ffd54f'), (1, '#ff6a3d')], 0, 0, 0, 1)
    sets = {1: [(-90, 70, 34, 0)],
            2: [(-112, 62, 30, -20), (-90, 90, 38, 0), (-68, 62, 30, 20)],
            3: [(-120, 80, 36, -26), (-90, 116, 46, 0), (-60, 80, 36, 26)],
            4: [(-140, 70, 32, -44), (-115, 100, 40, -22), (-90, 140, 52, 0), (-65, 100, 40, 22), (-40, 70, 32, 44)]}
    behind = ''
    for ang, h, w, tilt in sets[stage]:
        x, y = top_point(ang, -30)
        behind += flame(x, y, h + 30, w, tilt)
    front = ''
    if stage >= 3:
        for (x, y, r) in ((380, 236, 9), (400, 270, 6), (132, 250, 7)):
            front += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffe27a" stroke="{INK}" stroke-width="3"/>\n'
    return defs, behind, front

# ------------------------------------------------ Hypnosis
def spiral_d(cx, cy, r, turns=2.5, n=60):
    pts = []
    for i in range(n + 1):
        t = i / n
        a = t * turns * 2 * math.pi
        rr = r * t
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return 'M ' + ' L '.join(f'{f(x)} {f(y)}' for x, y in pts)

def lolly(x0, y0, x1, y1, r, bend):
    mx, my = (x0 + x1) / 2 + bend, (y0 + y1) / 2
    s = f'<path d="M {f(x0)} {f(y0)} Q {f(mx)} {f(my)} {f(x1)} {f(y1)}" fill="none" stroke="{INK}" stroke-width="{SW+10}" stroke-linecap="round"/>\n'
    s += f'<path d="M {f(x0)} {f(y0)} Q {f(mx)} {f(my)} {f(x1)} {f(y1)}" fill="none" stroke="#9a70e0" stroke-width="10" stroke-linecap="round"/>\n'
    s += f'<circle cx="{f(x1)}" cy="{f(y1)}" r="{f(r)}" fill="#ffffff" stroke="{INK}" stroke-width="{SW}"/>\n'
    s += f'<path d="{spiral_d(x1, y1, r*0.8, 2.2)}" fill="none" stroke="#ff6fb5" stroke-width="{f(r*0.22)}" stroke-linecap="round" stroke-linejoin="round"/>\n'
    return s

def hypno_feature(stage):
    behind = ''
    if stage == 1:
        x, y = top_point(-90, -10); behind += lolly(x, y, x, y - 46, 18, 0)
    elif stage == 2:
        x, y = top_point(-90, -10); behind += lolly(x, y, x + 10, y - 80, 26, -20)
    else:
        r = 28 if stage == 3 else 32
        for ang, dx, bend in ((-112, -56, -20), (-68, 56, 20)):
            x, y = top_point(ang, -14); behind += lolly(x, y, x + dx, y - (100 if stage == 3 else 120), r, bend)
    front = ''
    if stage >= 2:
        rr = {2: 18, 3: 24, 4: 28}[stage]
        for cx in (174, 338):
            front += f'<path d="{spiral_d(cx, 404, rr * 0.8, 2.3)}" fill="none" stroke="#8a5ad0" stroke-width="6" stroke-linecap="round" stroke-linejoin="round" opacity="0.85"/>\n'
    if stage == 4:
        front += crown(256, 116, 100, 64)
    return '', behind, front

# ------------------------------------------------ Ice
def crystal(x, y, h, w, tilt):
    pts = [(x - w, y), (x - w, y - h * 0.7), (x, y - h), (x + w, y - h * 0.7), (x + w, y)]
    g = f'<g transform="rotate({tilt} {f(x)} {f(y)})">'
    g += f'<polygon points="{poly(pts)}" fill="url(#gCrys)" stroke="{INK}" stroke-width="{SW}" stroke-linejoin="round"/>'
    g += f'<polygon points="{poly([(x - w*0.55, y - 6), (x - w*0.55, y - h*0.68), (x - w*0.05, y - h*0.9), (x - w*0.05, y - 6)])}" fill="#ffffff" opacity="0.55"/>'
    return g + '</g>\n'

def snowflake(cx, cy, r):
    s = ''
    for i in range(6):
        a = math.radians(i * 60 - 90)
        x1, y1 = cx + r * math.cos(a), cy + r * math.sin(a)
        s += f'<path d="M {f(cx)} {f(cy)} L {f(x1)} {f(y1)}" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>\n'
        mx, my = cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a)
        for da in (-0.7, 0.7):
            s += f'<path d="M {f(mx)} {f(my)} L {f(mx + r*0.3*math.cos(a + da))} {f(my + r*0.3*math.sin(a + da))}" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>\n'
    return s

def ice_feature(stage):
    defs = linear('gCrys', [(0, '#ffffff'), (0.5, '#c8efff'), (1, '#7fcaf0')], 0, 0, 1, 1)
    sets = {1: [(-90, 56, 20, 0)],
            2: [(-112, 56, 20, -22), (-90, 80, 26, 0), (-68, 56, 20, 22)],
            3: [(-122, 70, 24, -30), (-90, 104, 32, 0), (-58, 70, 24, 30)],
            4: [(-145, 64, 22, -48), (-118, 92, 28, -24), (-90, 130, 36, 0), (-62, 92, 28, 24), (-35, 64, 22, 48)]}
    behind = ''
    for ang, h, w, tilt in sets[stage]:
        x, y = top_point(ang, -24)
        behind += crystal(x, y, h + 24, w, tilt)
    front = ''
    # frosty cap on the crown of the head
    front += (f'<path d="M 150 214 Q 256 130 362 214 Q 340 226 322 212 Q 300 232 282 210 Q 260 232 240 210 Q 218 232 196 212 Q 176 228 150 214 Z" '
              f'fill="#f4fcff" opacity="0.8"/>\n') if stage >= 2 else ''
    if stage >= 3:
        for cx in (174, 338):
            front += snowflake(cx, 404, 18 if stage == 3 else 21)
    return defs, behind, front

# ------------------------------------------------ Knight
def knight_feature(stage):
    defs = linear('gHelm', [(0, '#f4f7fb'), (0.6, '#c9d3e0'), (1, '#9aa8ba')], 0, 0, 0, 1)
    behind = ''
    # plume
    ph = {1: 40, 2: 70, 3: 100, 4: 130}[stage]
    x, y = top_point(-90, -10)
    for i, (dx, col) in enumerate(((-18, '#ff6b6b'), (18, '#ff6b6b'), (0, '#ff8f8f'))):
        h = ph * (0.85 if i < 2 else 1.0)
        d = f'M {f(x + dx - 16)} {f(y)} Q {f(x + dx - 30)} {f(y - h*0.6)} {f(x + dx*2.2)} {f(y - h)} Q {f(x + dx + 30)} {f(y - h*0.5)} {f(x + dx + 16)} {f(y)} Z'
        behind += f'<path d="{d}" fill="{col}" stroke="{INK}" stroke-width="{SW}" stroke-linejoin="round"/>\n'
    # helmet over the top of the head, above the eyes
    hx_, hy, hrx, hry = BLOB_HEAD
    yb = 204
    dx = hrx * math.sqrt(1 - ((yb - hy) / hry) ** 2) + 8
    front = (f'<path d="M {f(hx_ - dx)} {yb} A {hrx + 8} {hry + 8} 0 0 1 {f(hx_ + dx)} {yb} '
             f'Q {hx_} {yb + 22} {f(hx_ - dx)} {yb} Z" fill="url(#gHelm)" stroke="{INK}" stroke-width="{SW}" stroke-linejoin="round"/>\n')
    front += f'<path d="M {f(hx_ - dx + 14)} {yb - 4} Q {hx_} {yb + 14} {f(hx_ + dx - 14)} {yb - 4}" fill="none" stroke="#8a98ac" stroke-width="5" stroke-linecap="round"/>\n'
    front += f'<path d="M {hx_} {hy - hry + 4} L {hx_} {yb + 4}" stroke="#9aa8ba" stroke-width="10" stroke-linecap="round"/>\n' if stage < 3 else ''
    front += '<ellipse cx="190" cy="184" rx="26" ry="9" fill="#ffffff" opacity="0.7" transform="rotate(-20 190 184)"/>\n'
    if stage >= 2:
        for rx_ in (-1, 1):
            front += f'<circle cx="{f(hx_ + rx_*(dx - 30))}" cy="{yb - 6}" r="6" fill="#ffffff" stroke="{INK}" stroke-width="3"/>\n'
    if stage == 3:   # shield emblem on the helmet
        front += (f'<path d="M 238 166 L 274 166 L 274 182 Q 274 198 256 206 Q 238 198 238 182 Z" fill="#5fa8f0" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
                  f'<path d="M 256 172 L 256 198 M 244 180 L 268 180" stroke="#ffd54f" stroke-width="4" stroke-linecap="round"/>\n')
    if stage == 4:
        front += f'<path d="M {f(hx_ - dx + 10)} {yb + 2} Q {hx_} {yb + 20} {f(hx_ + dx - 10)} {yb + 2}" fill="none" stroke="#ffd54f" stroke-width="6" stroke-linecap="round"/>\n'
        front += f'<path d="{rounded_star_path(hx_, 180, 24, 11, 5, -90, 0.3)}" fill="#ffd54f" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
    return defs, behind, front

OTHERS = {
    'Magnet':   ('#ff8a7a', '#e0604e', '#ffe0d6', magnet_feature),
    'Fire':     ('#ffab55', '#ef8434', '#fff0b8', fire_feature),
    'Hypnosis': ('#b892f2', '#9068d8', '#efe4ff', hypno_feature),
    'Ice':      ('#9fdcf5', '#6fbde6', '#eefaff', ice_feature),
    'Knight':   ('#7fc4b8', '#55a496', '#e4f7f1', knight_feature),
}

def build_others():
    for name, (col, feet, belly, feat) in OTHERS.items():
        bf = blob_body(col, feet, belly, feat)
        af = lambda st, up, c=col: arms(st, up, BLOB_HEAD, c)
        for st in (1, 2, 3, 4):
            MOUTHS[(name, st)] = write_monster(name, st, bf, af, *BLOB_FACE)

if __name__ == '__main__':
    build_others()
    print(MOUTHS)
