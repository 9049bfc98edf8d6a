from common import *
import face

G = (256, 490)              # ground point the stages grow from
K = {1: 0.6, 2: 0.74, 3: 0.87, 4: 1.0}
SW = 8                      # outline width in design units

def stage_xf(stage):
    k = K[stage]
    return k, G[0] * (1 - k), G[1] * (1 - k)

def wrap(stage, inner):
    k, tx, ty = stage_xf(stage)
    return f'<g transform="matrix({f(k)} 0 0 {f(k)} {f(tx)} {f(ty)})">\n{inner}</g>\n'

def face_xf(stage, fc, fs):
    k, tx, ty = stage_xf(stage)
    return k * fs, tx + k * fc[0], ty + k * fc[1]

def sphere(gid, cx, cy, rx, ry, col, hl=True, sw=SW):
    s = f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="url(#{gid})" stroke="{INK}" stroke-width="{sw}"/>\n'
    if hl:
        s += highlight(cx, cy, rx, ry)
    return s

def highlight(cx, cy, rx, ry, op=0.45):
    hx_, hy = cx - 0.42 * rx, cy - 0.52 * ry
    return (f'<ellipse cx="{f(hx_)}" cy="{f(hy)}" rx="{f(0.32*rx)}" ry="{f(0.17*ry)}" fill="#ffffff" opacity="{op}" '
            f'transform="rotate(-32 {f(hx_)} {f(hy)})"/>\n'
            f'<circle cx="{f(hx_ + 0.36*rx)}" cy="{f(hy - 0.12*ry)}" r="{f(0.05*rx)}" fill="#ffffff" opacity="{op}"/>\n')

def shadow(cx, cy, rx, ry=20):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#2a1f3a" opacity="0.18"/>\n'

def foot(cx, cy, rx, ry, col):
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{col}" stroke="{INK}" stroke-width="{SW}"/>\n'
            f'<ellipse cx="{f(cx - rx*0.3)}" cy="{f(cy - ry*0.35)}" rx="{f(rx*0.35)}" ry="{f(ry*0.25)}" fill="#ffffff" opacity="0.3"/>\n')

def antenna(x0, y0, x1, y1, bend, tip_r, tip_col, gid):
    mx, my = (x0 + x1) / 2 + bend, (y0 + y1) / 2
    s = f'<path d="M {f(x0)} {f(y0)} Q {f(mx)} {f(my)} {f(x1)} {f(y1)}" fill="none" stroke="{INK}" stroke-width="{SW+10}" stroke-linecap="round"/>\n'
    s += f'<path d="M {f(x0)} {f(y0)} Q {f(mx)} {f(my)} {f(x1)} {f(y1)}" fill="none" stroke="{antenna.col}" stroke-width="10" stroke-linecap="round"/>\n'
    s += sphere(gid, x1, y1, tip_r, tip_r, tip_col)
    return s

def crown(cx, top, w, h):
    x0, x1 = cx - w / 2, cx + w / 2
    b = top + h
    d = (f'M {f(x0)} {f(b)} L {f(x0 - 6)} {f(top + h*0.15)} L {f(cx - w*0.25)} {f(top + h*0.5)} L {f(cx)} {f(top)} '
         f'L {f(cx + w*0.25)} {f(top + h*0.5)} L {f(x1 + 6)} {f(top + h*0.15)} L {f(x1)} {f(b)} Q {f(cx)} {f(b + 12)} {f(x0)} {f(b)} Z')
    s = f'<path d="{d}" fill="url(#gCrown)" stroke="{INK}" stroke-width="{SW}" stroke-linejoin="round"/>\n'
    for (px, py, r, c) in ((x0 - 6, top + h*0.15, 9, '#ff8fb1'), (cx, top, 11, '#8fd3ff'), (x1 + 6, top + h*0.15, 9, '#ff8fb1')):
        s += f'<circle cx="{f(px)}" cy="{f(py)}" r="{r}" fill="{c}" stroke="{INK}" stroke-width="5"/>\n'
    s += f'<circle cx="{f(cx)}" cy="{f(b - h*0.28)}" r="10" fill="#ff6f91" stroke="{INK}" stroke-width="4"/>\n'
    s += f'<path d="M {f(x0 + 8)} {f(b - 8)} Q {f(cx)} {f(b - 2)} {f(x1 - 8)} {f(b - 8)}" fill="none" stroke="#fff3b0" stroke-width="5" stroke-linecap="round" opacity="0.8"/>\n'
    return s

CROWN_DEF = linear('gCrown', [(0, '#fff0a0'), (0.5, '#ffd24d'), (1, '#f0a830')], 0, 0, 0.4, 1)

# ---------------------------------------------------------------- Larva
LARVA = '#9bd86a'
LARVA_FEET = '#74bd55'
LARVA_SPOT = '#f6e27a'
LARVA_HEAD = (200, 312, 150, 140)        # cx, cy, rx, ry in design units
LARVA_FACE = ((200, 304), 1.42)          # face centre and scale in design units

def larva_body(stage):
    defs = ball_grad('gBody', LARVA, 0.5, 0.22) + ball_grad('gSeg', darken(LARVA, 0.04), 0.45, 0.25)
    defs += ball_grad('gTip', '#ff8fb1', 0.5, 0.2) + CROWN_DEF
    defs += radial('gBelly', [(0, '#f4ffd8'), (1, '#d6f2a8')], 0.5, 0.3, 0.7)
    antenna.col = darken(LARVA, 0.1)
    hx_, hy, hrx, hry = LARVA_HEAD
    b = ''
    nseg = {1: 1, 2: 2, 3: 3, 4: 3}[stage]
    segs = [(352, 376, 88), (438, 398, 64), (462, 316, 38)][:nseg]
    b += shadow(270 if nseg > 1 else 235, 488, 235 if nseg > 1 else 185)
    # tail segments, farthest first
    for i in reversed(range(nseg)):
        cx, cy, r = segs[i]
        if stage >= 3:   # soft back spikes
            for a in (-120, -80, -40) if i < 2 else (-110, -60):
                ang = math.radians(a)
                tx_, ty_ = cx + (r + 26) * math.cos(ang), cy + (r + 26) * math.sin(ang)
                bx1, by1 = cx + r * math.cos(ang - 0.32), cy + r * math.sin(ang - 0.32)
                bx2, by2 = cx + r * math.cos(ang + 0.32), cy + r * math.sin(ang + 0.32)
                b += (f'<path d="M {f(bx1)} {f(by1)} Q {f(tx_)} {f(ty_)} {f(tx_)} {f(ty_)} Q {f(tx_)} {f(ty_)} {f(bx2)} {f(by2)} Z" '
                      f'fill="{LARVA_SPOT}" stroke="{INK}" stroke-width="{SW}" stroke-linejoin="round"/>\n')
        if cy + r < 470:
            b += foot(cx, cy + r + 4, r * 0.32, 14, LARVA_FEET)
        else:
            b += foot(cx - r * 0.4, 472, 24, 15, LARVA_FEET) + foot(cx + r * 0.35, 472, 24, 15, LARVA_FEET)
        b += sphere('gSeg', cx, cy, r, r, LARVA)
        if stage >= 2:
            b += f'<circle cx="{f(cx + r*0.15)}" cy="{f(cy - r*0.45)}" r="{f(r*0.2)}" fill="{LARVA_SPOT}" stroke="{INK}" stroke-width="5"/>\n'
            b += f'<circle cx="{f(cx + r*0.5)}" cy="{f(cy - r*0.05)}" r="{f(r*0.12)}" fill="{LARVA_SPOT}" stroke="{INK}" stroke-width="4"/>\n'
    # head feet
    b += foot(140, 470, 42, 22, LARVA_FEET) + foot(262, 470, 42, 22, LARVA_FEET)
    # antennae behind the head
    if stage == 2:
        b += antenna(150, 200, 128, 148, -6, 16, '#ff8fb1', 'gTip') + antenna(250, 200, 272, 148, 6, 16, '#ff8fb1', 'gTip')
    elif stage == 3:
        b += antenna(140, 205, 98, 100, -22, 21, '#ff8fb1', 'gTip') + antenna(260, 205, 302, 100, 22, 21, '#ff8fb1', 'gTip')
    elif stage == 4:
        b += antenna(125, 215, 66, 88, -30, 24, '#ff8fb1', 'gTip') + antenna(275, 215, 334, 88, 30, 24, '#ff8fb1', 'gTip')
    # head
    b += f'<ellipse cx="{hx_}" cy="{hy}" rx="{hrx}" ry="{hry}" fill="url(#gBody)" stroke="{INK}" stroke-width="{SW}"/>\n'
    # belly patch low on the face, below the mouth
    b += f'<path d="M {hx_-78} {hy+100} Q {hx_} {hy+70} {hx_+78} {hy+100} Q {hx_} {hy+150} {hx_-78} {hy+100} Z" fill="url(#gBelly)" opacity="0.85"/>\n'
    b += highlight(hx_, hy, hrx, hry, 0.5)
    if stage >= 3:   # head spots
        b += f'<circle cx="{hx_ + 95}" cy="{hy - 70}" r="13" fill="{LARVA_SPOT}" stroke="{INK}" stroke-width="5"/>\n'
        b += f'<circle cx="{hx_ + 118}" cy="{hy - 36}" r="8" fill="{LARVA_SPOT}" stroke="{INK}" stroke-width="4"/>\n'
        b += f'<circle cx="{hx_ - 30}" cy="{hy - 118}" r="9" fill="{LARVA_SPOT}" stroke="{INK}" stroke-width="4"/>\n'
    # blush
    fc, fs = LARVA_FACE
    for sx in (-1, 1):
        b += f'<ellipse cx="{f(fc[0] + sx*64*fs)}" cy="{f(fc[1] + 28*fs)}" rx="{f(16*fs)}" ry="{f(9*fs)}" fill="#ffb0c6" opacity="0.7"/>\n'
    if stage == 1:   # baby curl
        b += f'<path d="M {hx_-6} {hy-hry+4} Q {hx_-14} {hy-hry-40} {hx_+16} {hy-hry-36} Q {hx_+34} {hy-hry-26} {hx_+18} {hy-hry-14}" fill="none" stroke="{INK}" stroke-width="{SW+8}" stroke-linecap="round"/>\n'
        b += f'<path d="M {hx_-6} {hy-hry+4} Q {hx_-14} {hy-hry-40} {hx_+16} {hy-hry-36} Q {hx_+34} {hy-hry-26} {hx_+18} {hy-hry-14}" fill="none" stroke="{LARVA}" stroke-width="9" stroke-linecap="round"/>\n'
    if stage == 4:
        b += crown(hx_, hy - hry - 58, 108, 72)
    return defs, b

def arms(stage, up, head, col):
    defs = ball_grad('gArm', col, 0.45, 0.22)
    hx_, hy, hrx, hry = head
    b = ''
    for sx in (-1, 1):
        dy = -25 if up else 62
        edge = hrx * math.sqrt(1 - (dy / hry) ** 2)
        if up:
            ex, ey, ang = hx_ + sx * (edge + 14), hy + dy - 34, sx * 38
        else:
            ex, ey, ang = hx_ + sx * (edge + 4), hy + dy + 14, -sx * 18
        b += (f'<ellipse cx="{f(ex)}" cy="{f(ey)}" rx="23" ry="40" fill="url(#gArm)" stroke="{INK}" stroke-width="{SW}" '
              f'transform="rotate({ang} {f(ex)} {f(ey)})"/>\n')
        b += f'<ellipse cx="{f(ex - 7)}" cy="{f(ey - 15)}" rx="6" ry="11" fill="#ffffff" opacity="0.4" transform="rotate({ang} {f(ex)} {f(ey)})"/>\n'
    return defs, b

def larva_arms(stage, up):
    return arms(stage, up, LARVA_HEAD, LARVA)

def write_monster(name, stage, body_fn, arms_fn, face_c, face_s):
    k, tx, ty = stage_xf(stage)
    defs, b = body_fn(stage)
    write(f'Monsters/{name}/{stage}/body.svg', svg(512, 512, wrap(stage, b), defs))
    for up, nm in ((False, 'arms_rest'), (True, 'arms_up')):
        d, a = arms_fn(stage, up)
        write(f'Monsters/{name}/{stage}/{nm}.svg', svg(512, 512, wrap(stage, a), d))
    s, X, Y = face_xf(stage, face_c, face_s)
    for part, fn in face.PARTS.items():
        g = f'<g transform="matrix({f(s)} 0 0 {f(s)} {f(X)} {f(Y)})">\n{fn()}</g>\n'
        write(f'Monsters/{name}/{stage}/{part}.svg', svg(512, 512, g))
    mx, my = face.MOUTH_OPEN_CENTRE
    return (round(X + s * mx), round(Y + s * my))

MOUTHS = {}
def build_larva():
    for st in (1, 2, 3, 4):
        MOUTHS[('Larva', st)] = write_monster('Larva', st, larva_body, larva_arms, *LARVA_FACE)

if __name__ == '__main__':
    build_larva()
    print(MOUTHS)
