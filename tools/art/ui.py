from common import *
from stones import sparkle_d

def shadow_e(cx, cy, rx, ry, op=0.2):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#2a1f3a" opacity="{op}"/>\n'

# ------------------------------------------------------------ thought bubble
BUBBLE_CONTENT = (130, 70, 550, 310)   # x0, y0, x1, y1 of the free area for the request, left version
def thought_bubble(mirror=False):
    M = (lambda x: 640 - x) if mirror else (lambda x: x)
    cx, cy, rx, ry = M(340), 190, 226, 122
    lobes = []
    n = 14
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 60 if i % 2 == 0 else 52
        lobes.append((cx + (rx - 14) * math.cos(a) * (-1 if mirror else 1), cy + (ry - 10) * math.sin(a), r))
    tail = [(M(x), y, r) for x, y, r in ((132, 378, 30), (76, 430, 19), (38, 462, 11))]
    shapes = [('e', cx, cy, rx, ry)] + [('c', x, y, r) for x, y, r in lobes]
    def el(s, attrs, dx=0, dy=0, shrink=0):
        if s[0] == 'e':
            return f'<ellipse cx="{f(s[1] + dx)}" cy="{f(s[2] + dy)}" rx="{f(s[3] - shrink)}" ry="{f(s[4] - shrink)}" {attrs}/>'
        return f'<circle cx="{f(s[1] + dx)}" cy="{f(s[2] + dy)}" r="{f(s[3] - shrink)}" {attrs}/>'
    b = ''
    b += '<g>' + ''.join(el(s, 'fill="#2a1f3a" opacity="0.10"', 8, 12) for s in shapes) + '</g>\n'
    b += ''.join(f'<circle cx="{x + 6}" cy="{y + 9}" r="{r}" fill="#2a1f3a" opacity="0.12"/>' for x, y, r in tail) + '\n'
    # outline pass, shade pass, then a white pass nudged to the top left: only the outer edge shows a line
    b += '<g>' + ''.join(el(s, f'fill="{INK}" stroke="{INK}" stroke-width="16"') for s in shapes) + '</g>\n'
    b += '<g>' + ''.join(el(s, 'fill="#e3e9f7"') for s in shapes) + '</g>\n'
    b += '<g>' + ''.join(el(s, 'fill="#ffffff"', -5, -8, 7) for s in shapes) + '</g>\n'
    b += f'<ellipse cx="{cx - 150}" cy="{cy - 88}" rx="34" ry="15" fill="#e3e9f7" transform="rotate(-30 {cx - 150} {cy - 88})"/>\n'
    for x, y, r in tail:
        b += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#e3e9f7" stroke="{INK}" stroke-width="8"/>\n'
        b += f'<circle cx="{f(x - r*0.12)}" cy="{f(y - r*0.16)}" r="{f(r*0.78)}" fill="#ffffff"/>\n'
    write('UI/thought_bubble_right.svg' if mirror else 'UI/thought_bubble_left.svg', svg(640, 480, b))

# ------------------------------------------------------------ round buttons
def round_base(col, gid='gBtn', cx=80, cy=76, r=66, sw=7):
    defs = radial(gid, [(0, lighten(col, 0.45)), (0.55, col), (1, darken(col, 0.18))], 0.38, 0.3, 0.8)
    b = shadow_e(cx + 3, cy + r + 4, r * 0.8, 8)
    b += f'<circle cx="{cx}" cy="{cy + 5}" r="{r}" fill="{darken(col, 0.3)}" stroke="{INK}" stroke-width="{sw}"/>\n'
    b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{gid})" stroke="{INK}" stroke-width="{sw}"/>\n'
    b += f'<ellipse cx="{f(cx - r*0.38)}" cy="{f(cy - r*0.5)}" rx="{f(r*0.3)}" ry="{f(r*0.15)}" fill="#ffffff" opacity="0.5" transform="rotate(-30 {f(cx - r*0.38)} {f(cy - r*0.5)})"/>\n'
    return defs, b

def glyph_stroke(d, w=14):
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{w + 8}" stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>\n')

def glyph_fill(d, sw=6):
    return f'<path d="{d}" fill="#ffffff" stroke="{INK}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"/>\n'

def speaker():
    return glyph_fill('M 38 64 L 56 64 L 80 44 Q 84 42 84 47 L 84 105 Q 84 110 80 108 L 56 88 L 38 88 Q 34 88 34 84 L 34 68 Q 34 64 38 64 Z')

def note():
    return (glyph_fill('M 62 46 L 112 36 L 112 52 L 62 62 Z')
            + glyph_fill('M 56 52 L 68 50 L 68 98 L 56 98 Z', 5)
            + glyph_fill('M 106 42 L 118 40 L 118 88 L 106 88 Z', 5)
            + f'<ellipse cx="54" cy="100" rx="17" ry="13" fill="#ffffff" stroke="{INK}" stroke-width="6" transform="rotate(-20 54 100)"/>\n'
            + f'<ellipse cx="104" cy="90" rx="17" ry="13" fill="#ffffff" stroke="{INK}" stroke-width="6" transform="rotate(-20 104 90)"/>\n')

def retry_arrow():
    r, cx, cy = 32, 80, 78
    a0, a1 = math.radians(-55), math.radians(-118)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    d = f'M {f(x0)} {f(y0)} A {r} {r} 0 1 1 {f(x1)} {f(y1)}'
    tx, ty = -math.sin(a1), math.cos(a1)          # clockwise tangent at the end (the way the arrow goes)
    px, py = x1 + tx * 14, y1 + ty * 14            # arrow tip
    def back(rot):
        c, s_ = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        bx, by = -tx * c + ty * s_, -tx * s_ - ty * c
        return px + bx * 24, py + by * 24
    w1, w2 = back(40), back(-40)
    head = f'M {f(w1[0])} {f(w1[1])} L {f(px)} {f(py)} L {f(w2[0])} {f(w2[1])}'
    return glyph_stroke(d, 13) + glyph_stroke(head, 13)

BUTTONS = {
    'button_back':      ('#5fb4f5', lambda: glyph_stroke('M 110 76 L 52 76 M 76 50 L 50 76 L 76 102')),
    'button_next':      ('#5ccf6a', lambda: glyph_stroke('M 50 76 L 108 76 M 84 50 L 110 76 L 84 102')),
    'button_home':      ('#ffb347', lambda: glyph_fill('M 80 36 L 120 72 Q 122 76 116 76 L 110 76 L 110 110 Q 110 114 106 114 L 90 114 L 90 92 L 70 92 L 70 114 L 54 114 Q 50 114 50 110 L 50 76 L 44 76 Q 38 76 40 72 Z')),
    'button_map':       ('#4fcf9a', lambda: glyph_fill('M 36 50 L 62 40 L 98 52 L 124 42 L 124 102 L 98 112 L 62 100 L 36 110 Z')
                                           + f'<path d="M 62 40 L 62 100 M 98 52 L 98 112" stroke="{INK}" stroke-width="5"/>\n'
                                           + f'<path d="M 80 92 Q 64 72 64 62 A 16 16 0 1 1 96 62 Q 96 72 80 92 Z" fill="#ff6b6b" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
                                           + '<circle cx="80" cy="62" r="6" fill="#ffffff"/>\n'),
    'button_retry':     ('#ff9f43', retry_arrow),
    'button_pause':     ('#a98cf0', lambda: glyph_fill('M 54 46 Q 54 42 58 42 L 70 42 Q 74 42 74 46 L 74 106 Q 74 110 70 110 L 58 110 Q 54 110 54 106 Z')
                                           + glyph_fill('M 86 46 Q 86 42 90 42 L 102 42 Q 106 42 106 46 L 106 106 Q 106 110 102 110 L 90 110 Q 86 110 86 106 Z')),
    'button_play':      ('#5ccf6a', lambda: glyph_fill('M 62 44 Q 62 38 68 41 L 112 70 Q 118 76 112 82 L 68 111 Q 62 114 62 108 Z')),
    'button_sound_on':  ('#4fc3e0', lambda: speaker() + glyph_stroke('M 98 60 Q 106 76 98 92', 9) + glyph_stroke('M 110 50 Q 124 76 110 102', 9)),
    'button_sound_off': ('#b3abc6', lambda: speaker() + glyph_stroke('M 98 60 L 122 92 M 122 60 L 98 92', 9)),
    'button_music_on':  ('#f58fc0', note),
    'button_music_off': ('#b3abc6', lambda: note() + glyph_stroke('M 40 40 L 122 116', 10)),
    'button_close':     ('#ff7b8a', lambda: glyph_stroke('M 56 52 L 104 100 M 104 52 L 56 100', 15)),
    'button_ok':        ('#5ccf6a', lambda: glyph_stroke('M 48 78 L 72 102 L 114 54', 15)),
    # the parents' report: three bars rising
    'button_parents':   ('#7fa8f5', lambda: glyph_fill('M 40 88 Q 40 84 44 84 L 60 84 Q 64 84 64 88 L 64 110 L 40 110 Z', 5)
                                           + glyph_fill('M 68 68 Q 68 64 72 64 L 88 64 Q 92 64 92 68 L 92 110 L 68 110 Z', 5)
                                           + glyph_fill('M 96 46 Q 96 42 100 42 L 116 42 Q 120 42 120 46 L 120 110 L 96 110 Z', 5)),
}

def buttons():
    for name, (col, g) in BUTTONS.items():
        defs, b = round_base(col)
        write(f'UI/{name}.svg', svg(160, 160, b + g(), defs))
    defs, b = round_base('#ffffff')
    write('UI/button_round_blank.svg', svg(160, 160, b, defs))

# ------------------------------------------------------------ start button and ring
def start_button():
    defs, b = round_base('#5ccf6a', 'gStart', 128, 124, 90, 8)
    b += f'<circle cx="128" cy="124" r="72" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.35"/>\n'
    b += glyph_fill('M 106 80 Q 106 70 115 75 L 176 114 Q 186 124 176 134 L 115 173 Q 106 178 106 168 Z', 8)
    write('UI/start_button.svg', svg(256, 256, b, defs))
    write('UI/start_ring_track.svg', svg(256, 256, f'<circle cx="128" cy="128" r="116" fill="none" stroke="{INK}" stroke-width="18" stroke-opacity="0.25"/>\n'))
    write('UI/start_ring_fill.svg', svg(256, 256, '<circle cx="128" cy="128" r="116" fill="none" stroke="#ffffff" stroke-width="14"/>\n'
                                                  '<circle cx="128" cy="128" r="121" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.6"/>\n'))

# ------------------------------------------------------------ countdown bar
def countdown_bar():
    defs = linear('gTrack', [(0, '#d9ccb8'), (1, '#efe6d6')])
    b = shadow_e(404, 86, 380, 8, 0.15)
    b += f'<rect x="8" y="12" width="784" height="68" rx="34" fill="#fff6e6" stroke="{INK}" stroke-width="8"/>\n'
    b += '<rect x="24" y="26" width="752" height="40" rx="20" fill="url(#gTrack)"/>\n'
    b += '<path d="M 40 20 L 200 20" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>\n'
    write('UI/countdown_bar_frame.svg', svg(800, 96, b, defs))
    defs = linear('gFill', [(0, '#b4f08e'), (0.5, '#6cd35a'), (1, '#45b04a')])
    b = '<rect x="24" y="26" width="752" height="40" rx="20" fill="url(#gFill)"/>\n'
    b += '<rect x="34" y="31" width="732" height="10" rx="5" fill="#ffffff" opacity="0.45"/>\n'
    b += '<rect x="34" y="56" width="732" height="6" rx="3" fill="#2f7a34" opacity="0.25"/>\n'
    write('UI/countdown_bar_fill.svg', svg(800, 96, b, defs))

def tick_wheels():
    # Two flowers turn at the ends of the countdown bar as the time runs. They are flat, with no rim,
    # plate or shadow, and no gear: nothing about them asks for a tap.
    # daisy
    b = ''
    for i in range(10):
        a = 360 * i / 10
        b += f'<ellipse cx="64" cy="30" rx="10" ry="24" fill="#ffffff" stroke="{INK}" stroke-width="5" transform="rotate({a} 64 64)"/>\n'
    for i in range(10):
        a = 360 * i / 10
        b += f'<ellipse cx="64" cy="25" rx="3.5" ry="9" fill="#dcd3f0" transform="rotate({a} 64 64)"/>\n'
    b += f'<circle cx="64" cy="64" r="19" fill="#ffb13d" stroke="{INK}" stroke-width="5"/>\n'
    b += '<circle cx="58" cy="58" r="5" fill="#ffe08a" opacity="0.8"/>\n'
    write('UI/tick_wheel_daisy.svg', svg(128, 128, b))
    # flower
    b = ''
    for i in range(8):
        a = 360 * i / 8
        b += f'<ellipse cx="64" cy="30" rx="15" ry="26" fill="#ff9ec4" stroke="{INK}" stroke-width="5" transform="rotate({a} 64 64)"/>\n'
    for i in range(8):
        a = 360 * i / 8
        b += f'<ellipse cx="64" cy="24" rx="5" ry="10" fill="#ffd0e2" transform="rotate({a} 64 64)"/>\n'
    b += f'<circle cx="64" cy="64" r="20" fill="#ffd54f" stroke="{INK}" stroke-width="5"/>\n'
    b += '<circle cx="57" cy="57" r="6" fill="#ffffff" opacity="0.7"/>\n'
    write('UI/tick_wheel_flower.svg', svg(128, 128, b))

def segments():
    b = f'<circle cx="32" cy="32" r="24" fill="#ffffff" fill-opacity="0.55" stroke="{INK}" stroke-width="5"/>\n'
    b += f'<circle cx="32" cy="32" r="14" fill="none" stroke="{INK}" stroke-width="3" stroke-opacity="0.25" stroke-dasharray="6 5"/>\n'
    write('UI/segment_empty.svg', svg(64, 64, b))
    # A won segment: a bright gold star, the shape of the level's stars, filling the whole marker.
    defs = radial('gSeg', [(0, '#fff7b0'), (0.5, '#ffd23f'), (1, '#f5a21f')], 0.38, 0.34, 0.75)
    d = rounded_star_path(32, 34, 29, 14, 5, -90, 0.28)
    b = f'<path d="{d}" fill="url(#gSeg)" stroke="{INK}" stroke-width="4.5" stroke-linejoin="round"/>\n'
    b += '<ellipse cx="22" cy="24" rx="5.5" ry="3" fill="#ffffff" opacity="0.75" transform="rotate(-30 22 24)"/>\n'
    write('UI/segment_full.svg', svg(64, 64, b, defs))
    # A lost segment: a small flat grey pebble lying low, smaller than the ring it fills and without
    # shine, so it reads as "played" but never as a prize; a star and a flat stone part by their
    # shape, whatever colours the eye sees.
    b = f'<path d="M 7 42 C 7 32 17 27 32 27 C 48 27 57 32 57 41 C 57 49 48 53 32 53 C 16 53 7 50 7 42 Z" fill="#a7a1b3" stroke="{INK}" stroke-width="4.5" stroke-linejoin="round"/>\n'
    b += '<path d="M 16 35 C 21 32 27 31 33 31" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.3"/>\n'
    write('UI/segment_lost.svg', svg(64, 64, b))

def stars():
    d = rounded_star_path(128, 136, 116, 56, 5, -90, 0.28)
    di = rounded_star_path(128, 138, 84, 40, 5, -90, 0.3)
    b = shadow_e(132, 236, 80, 10, 0.15)
    b += f'<path d="{d}" fill="#ddd5ea" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>\n'
    b += f'<path d="{di}" fill="#cbc1dd"/>\n'
    b += '<ellipse cx="84" cy="98" rx="18" ry="9" fill="#ffffff" opacity="0.5" transform="rotate(-30 84 98)"/>\n'
    write('UI/star_empty.svg', svg(256, 256, b))
    defs = radial('gStar', [(0, '#fff7b0'), (0.5, '#ffd23f'), (1, '#f5a21f')], 0.38, 0.34, 0.75)
    b = shadow_e(132, 236, 80, 10, 0.2)
    b += f'<path d="{d}" fill="url(#gStar)" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>\n'
    b += f'<path d="{di}" fill="#fff0a0" opacity="0.45"/>\n'
    b += '<ellipse cx="82" cy="96" rx="22" ry="11" fill="#ffffff" opacity="0.75" transform="rotate(-30 82 96)"/>\n'
    b += '<circle cx="112" cy="82" r="6" fill="#ffffff" opacity="0.75"/>\n'
    # a cheerful little face
    b += f'<ellipse cx="106" cy="132" rx="9" ry="12" fill="{INK}"/><ellipse cx="150" cy="132" rx="9" ry="12" fill="{INK}"/>\n'
    b += '<circle cx="103" cy="127" r="3.5" fill="#ffffff"/><circle cx="147" cy="127" r="3.5" fill="#ffffff"/>\n'
    b += f'<path d="M 110 156 Q 128 172 146 156" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n'
    b += '<ellipse cx="90" cy="154" rx="10" ry="6" fill="#ff8f6b" opacity="0.5"/><ellipse cx="166" cy="154" rx="10" ry="6" fill="#ff8f6b" opacity="0.5"/>\n'
    write('UI/star_filled.svg', svg(256, 256, b, defs))

def panel():
    W, H = 800, 600
    b = f'<rect x="18" y="26" width="{W - 28}" height="{H - 34}" rx="60" fill="#2a1f3a" opacity="0.18"/>\n'
    b += f'<rect x="8" y="8" width="{W - 24}" height="{H - 28}" rx="60" fill="#ffbf5e" stroke="{INK}" stroke-width="8"/>\n'
    b += f'<rect x="20" y="16" width="{W - 60}" height="22" rx="11" fill="#ffdfa0" opacity="0.8"/>\n'
    b += f'<rect x="40" y="40" width="{W - 88}" height="{H - 92}" rx="36" fill="#fff8ea" stroke="#e39a3a" stroke-width="6"/>\n'
    b += f'<rect x="56" y="56" width="{W - 120}" height="{H - 124}" rx="26" fill="none" stroke="#f3d9b0" stroke-width="4" stroke-dasharray="14 10"/>\n'
    for (x, y) in ((24, 24), (W - 40, 24), (24, H - 44), (W - 40, H - 44)):
        b += f'<circle cx="{x}" cy="{y}" r="7" fill="#fff0c8" stroke="{INK}" stroke-width="3"/>\n'
    write('UI/panel_frame.svg', svg(W, H, b))

def hole_button():
    b = '<ellipse cx="160" cy="90" rx="150" ry="60" fill="#8a5a3a" stroke="#3b2a4a" stroke-width="7"/>\n'
    b += '<ellipse cx="160" cy="84" rx="128" ry="46" fill="#b07a50"/>\n'
    b += '<ellipse cx="160" cy="92" rx="108" ry="36" fill="#3a2430"/>\n'
    b += '<ellipse cx="160" cy="98" rx="74" ry="20" fill="#000000" opacity="0.35"/>\n'
    b += '<path d="M 70 70 Q 110 50 160 48" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.35"/>\n'
    write('UI/hole_button.svg', svg(320, 160, b))

HAND_TIP = None
def hand():
    global HAND_TIP
    skin = '#ffd9b8'
    shapes = [
        f'<path d="M 110 40 L 110 130" stroke-width="{{w}}" stroke-linecap="round" fill="none" stroke="{{c}}"/>',
        f'<rect x="90" y="108" width="100" height="96" rx="36" fill="{{c}}" stroke="{{c}}" stroke-width="{{s}}"/>',
        f'<ellipse cx="84" cy="160" rx="20" ry="34" fill="{{c}}" stroke="{{c}}" stroke-width="{{s}}" transform="rotate(-30 84 160)"/>',
    ]
    inner = ''
    for sh in shapes:   # outline pass
        inner += sh.replace('{w}', '56').replace('{c}', INK).replace('{s}', '16') + '\n'
    for sh in shapes:   # fill pass
        inner += sh.replace('{w}', '40').replace('{c}', skin).replace('{s}', '0') + '\n'
    # folded fingers
    for (x, y) in ((144, 118), (168, 124)):
        inner += f'<path d="M {x - 12} {y + 10} Q {x} {y - 14} {x + 12} {y + 10}" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
    inner += f'<path d="M 176 150 Q 186 150 188 160" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
    inner += f'<path d="M 102 56 Q 104 46 110 44" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.6"/>\n'
    inner += '<ellipse cx="112" cy="136" rx="14" ry="8" fill="#ffffff" opacity="0.35"/>\n'
    inner += f'<path d="M 96 34 Q 110 22 124 34" fill="#fff3ea" stroke="{INK}" stroke-width="3"/>\n'
    # sleeve cuff
    inner += f'<rect x="100" y="192" width="96" height="46" rx="16" fill="#7ab8f5" stroke="{INK}" stroke-width="7"/>\n'
    inner += '<rect x="110" y="200" width="72" height="8" rx="4" fill="#ffffff" opacity="0.5"/>\n'
    ang = -25
    a = math.radians(ang)
    dx, dy = 110 - 140, 20 - 140
    HAND_TIP = (round(140 + dx * math.cos(a) - dy * math.sin(a)), round(140 + dx * math.sin(a) + dy * math.cos(a)))
    b = f'<g transform="rotate({ang} 140 140)">\n{inner}</g>\n'
    write('UI/hand_pointer.svg', svg(256, 256, b))

def tap_ring():
    # Two waves around the fingertip while the hand rests on a spot: "touch here".
    b = ''
    for (r, w, o) in ((34, 10, 0.95), (56, 8, 0.6)):
        b += f'<circle cx="64" cy="64" r="{r}" fill="none" stroke="{INK}" stroke-width="{w + 6}" opacity="{o * 0.5}"/>\n'
        b += f'<circle cx="64" cy="64" r="{r}" fill="none" stroke="#fff3a0" stroke-width="{w}" opacity="{o}"/>\n'
    write('UI/hand_tap_ring.svg', svg(128, 128, b))

def particles():
    write('Particles/particle_sparkle.svg', svg(64, 64,
          f'<path d="{sparkle_d(32, 32, 30)}" fill="#fff6c0"/>\n<path d="{sparkle_d(32, 32, 16)}" fill="#ffffff"/>\n'))
    write('Particles/particle_star.svg', svg(64, 64,
          f'<path d="{rounded_star_path(32, 34, 30, 14, 5, -90, 0.3)}" fill="#ffd23f" stroke="#f0a020" stroke-width="3" stroke-linejoin="round"/>\n'
          '<ellipse cx="24" cy="24" rx="6" ry="3" fill="#ffffff" opacity="0.8" transform="rotate(-30 24 24)"/>\n'))
    write('Particles/particle_circle.svg', svg(64, 64, '<circle cx="32" cy="32" r="30" fill="url(#gDot)"/>\n',
          radial('gDot', [(0, '#ffffff', 1), (0.45, '#ffffff', 0.85), (1, '#ffffff', 0)], 0.5, 0.5, 0.5)))
    write('Particles/particle_leaf.svg', svg(64, 64,
          '<path d="M 8 54 Q 6 18 54 8 Q 52 52 8 54 Z" fill="#7ccf5a" stroke="#3f8f3a" stroke-width="3" stroke-linejoin="round"/>\n'
          '<path d="M 10 52 Q 30 30 46 16" fill="none" stroke="#3f8f3a" stroke-width="3" stroke-linecap="round"/>\n'
          '<path d="M 20 22 Q 30 14 40 14" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.6"/>\n'))
    write('Particles/particle_confetti.svg', svg(64, 64,
          '<rect x="18" y="8" width="28" height="48" rx="8" fill="#ffffff" transform="rotate(20 32 32)"/>\n'
          '<rect x="22" y="14" width="6" height="30" rx="3" fill="#e6e6ee" transform="rotate(20 32 32)"/>\n'))
    write('Particles/particle_heart.svg', svg(64, 64,
          '<path d="M 32 56 C 10 42 4 30 6 20 C 8 8 24 4 32 18 C 40 4 56 8 58 20 C 60 30 54 42 32 56 Z" fill="#ff7fa8" stroke="#d94f7c" stroke-width="3" stroke-linejoin="round"/>\n'
          '<ellipse cx="18" cy="20" rx="6" ry="4" fill="#ffffff" opacity="0.7" transform="rotate(-30 18 20)"/>\n'))

def bubble_sound():
    defs = radial('gSpk', [(0, '#d8c8ff'), (0.6, '#a98cf0'), (1, '#8a6ad8')], 0.36, 0.3, 0.8)
    b = (f'<path d="M 54 100 L 92 100 L 138 60 Q 146 54 146 64 L 146 192 Q 146 202 138 196 L 92 156 L 54 156 '
         f'Q 46 156 46 148 L 46 108 Q 46 100 54 100 Z" fill="url(#gSpk)" stroke="{INK}" stroke-width="9" stroke-linejoin="round"/>\n')
    b += '<ellipse cx="84" cy="114" rx="14" ry="6" fill="#ffffff" opacity="0.6"/>\n'
    for (r, w) in ((34, 12), (64, 12)):
        a0, a1 = math.radians(-45), math.radians(45)
        x0, y0 = 150 + r * math.cos(a0), 128 + r * math.sin(a0)
        x1, y1 = 150 + r * math.cos(a1), 128 + r * math.sin(a1)
        d = f'M {f(x0)} {f(y0)} A {r} {r} 0 0 1 {f(x1)} {f(y1)}'
        b += f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{w + 8}" stroke-linecap="round"/>\n'
        b += f'<path d="{d}" fill="none" stroke="#ffb347" stroke-width="{w}" stroke-linecap="round"/>\n'
    write('UI/bubble_sound.svg', svg(256, 256, b, defs))

# ------------------------------------------------------------ praise badges
# A sunburst behind a round cloud plaque; the game writes the praise word on the plaque at run time.
FEEDBACK_TEXT_AREA = (130, 130, 510, 280)   # x0, y0, x1, y1 in the 640 x 400 badge
FEEDBACK_COLOURS = {'green': '#5ccf6a', 'blue': '#4fa8ff', 'pink': '#ff7fa8', 'orange': '#ff9f43'}
def feedback_badges():
    cx, cy = 320, 205
    for name, col in FEEDBACK_COLOURS.items():
        b = shadow_e(cx + 6, 384, 220, 10, 0.15)
        n = 14
        for i in range(n):
            am = 2 * math.pi * (i + 0.5) / n - math.pi / 2
            half = math.pi / n * 0.62
            ro = 186 if i % 2 == 0 else 164
            # a soft wedge from under the plaque, its tip rounded by a curve
            ray = lambda a, r: (cx + r * 1.55 * math.cos(a), cy + r * 0.95 * math.sin(a))
            p0, p1 = ray(am - half * 0.5, 60), ray(am - half, ro)
            tip, p2, p3 = ray(am, ro * 1.16), ray(am + half, ro), ray(am + half * 0.5, 60)
            d = (f'M {f(p0[0])} {f(p0[1])} L {f(p1[0])} {f(p1[1])} Q {f(tip[0])} {f(tip[1])} {f(p2[0])} {f(p2[1])} '
                 f'L {f(p3[0])} {f(p3[1])} Z')
            fill = col if i % 2 == 0 else lighten(col, 0.4)
            b += f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
        # the plaque, a cloud: outline pass, shade pass, then a light pass nudged to the top left
        rx, ry = 226, 104
        lobes = [(cx + (rx - 10) * math.cos(2 * math.pi * i / 18), cy + (ry - 6) * math.sin(2 * math.pi * i / 18),
                  34 if i % 2 == 0 else 28) for i in range(18)]
        def shapes(attrs, dx=0, dy=0, shrink=0):
            out = f'<ellipse cx="{cx + dx}" cy="{cy + dy}" rx="{rx - shrink}" ry="{ry - shrink}" {attrs}/>'
            return '<g>' + out + ''.join(f'<circle cx="{f(x + dx)}" cy="{f(y + dy)}" r="{r - shrink}" {attrs}/>'
                                         for x, y, r in lobes) + '</g>\n'
        b += shapes(f'fill="{INK}" stroke="{INK}" stroke-width="14"')
        b += shapes(f'fill="{lighten(col, 0.62)}"')
        b += shapes(f'fill="{lighten(col, 0.9)}"', -5, -8, 7)
        b += f'<ellipse cx="{cx - 150}" cy="{cy - 74}" rx="40" ry="14" fill="#ffffff" opacity="0.9" transform="rotate(-20 {cx - 150} {cy - 74})"/>\n'
        for x, y, r in ((64, 70, 26), (586, 84, 20), (574, 330, 24), (70, 322, 18)):
            b += f'<path d="{sparkle_d(x, y, r)}" fill="#fff6c0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
        write(f'UI/feedback_badge_{name}.svg', svg(640, 400, b))

# ------------------------------------------------------------ parents' report
def report_stone(cx, cy, col, gid):
    # a pebble with a letter-like stroke and dot: a bowl with a dot under it
    defs = ball_grad(gid, col)
    b = shadow_e(cx + 2, cy + 40, 40, 7, 0.18)
    b += f'<ellipse cx="{cx}" cy="{cy}" rx="44" ry="40" fill="url(#{gid})" stroke="{INK}" stroke-width="6"/>\n'
    b += f'<ellipse cx="{cx - 16}" cy="{cy - 22}" rx="12" ry="6" fill="#ffffff" opacity="0.55" transform="rotate(-25 {cx - 16} {cy - 22})"/>\n'
    b += f'<path d="M {cx - 22} {cy - 6} Q {cx - 22} {cy + 12} {cx} {cy + 12} Q {cx + 22} {cy + 12} {cx + 22} {cy - 6}" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>\n'
    b += f'<circle cx="{cx}" cy="{cy + 26}" r="5" fill="#ffffff"/>\n'
    return defs, b

def report():
    # letters: one stone; letters inside words: two; words: three in a row
    cols = ['#ff9f43', '#4fc3e0', '#a98cf0']
    for name, n in (('letters', 1), ('syllables', 2), ('words', 3)):
        W = 100 + 84 * (n - 1) + 12
        defs, body = '', ''
        for i in range(n):
            d, b = report_stone(56 + 84 * i, 56, cols[i], f'gRep{i}')
            defs += d; body += b
        write(f'UI/report_{name}.svg', svg(W, 112, body, defs))
    # the bar: the countdown's frame, a longer track; the fill is pale so the bar's colour tints it
    defs = linear('gTrack', [(0, '#d9ccb8'), (1, '#efe6d6')])
    b = shadow_e(404, 86, 380, 8, 0.15)
    b += f'<rect x="8" y="12" width="784" height="68" rx="34" fill="#fff6e6" stroke="{INK}" stroke-width="8"/>\n'
    b += '<rect x="24" y="26" width="752" height="40" rx="20" fill="url(#gTrack)"/>\n'
    b += '<path d="M 40 20 L 200 20" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>\n'
    write('UI/report_bar_frame.svg', svg(800, 96, b, defs))
    defs = linear('gFill', [(0, '#ffffff'), (0.6, '#e6e6e6'), (1, '#bdbdbd')])
    b = '<rect x="0" y="0" width="752" height="40" rx="20" fill="url(#gFill)"/>\n'
    b += '<rect x="10" y="5" width="732" height="10" rx="5" fill="#ffffff" opacity="0.6"/>\n'
    write('UI/report_bar_fill.svg', svg(752, 40, b, defs))
    defs = radial('gBadge', [(0, '#ffffff'), (0.6, '#eeeeee'), (1, '#c4c4c4')], 0.38, 0.3, 0.8)
    b = shadow_e(66, 118, 44, 7, 0.18)
    b += f'<circle cx="64" cy="64" r="54" fill="url(#gBadge)" stroke="{INK}" stroke-width="7"/>\n'
    b += '<ellipse cx="42" cy="36" rx="14" ry="7" fill="#ffffff" opacity="0.8" transform="rotate(-30 42 36)"/>\n'
    write('UI/report_score_badge.svg', svg(128, 128, b, defs))

# ------------------------------------------------------------ monster selection
def selection():
    """The carousel's arrows, its big OK button, and the growth gauge with the markers of its levels."""
    col = '#ffb347'
    for name, mirror in (('arrow_left', True), ('arrow_right', False)):
        M = (lambda x: 160 - x) if mirror else (lambda x: x)
        pts = [(30, 78), (82, 78), (82, 36), (140, 100), (82, 164), (82, 122), (30, 122)]
        d = 'M ' + ' L '.join(f'{M(x)} {y}' for x, y in pts) + ' Z'
        shade = 'M ' + ' L '.join(f'{M(x)} {y + 7}' for x, y in pts) + ' Z'
        defs = linear('gArrow', [(0, lighten(col, 0.4)), (1, darken(col, 0.12))])
        b = shadow_e(88, 184, 52, 8)
        b += f'<path d="{shade}" fill="{darken(col, 0.3)}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>\n'
        b += f'<path d="{d}" fill="url(#gArrow)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>\n'
        b += f'<path d="M {M(40)} 88 L {M(86)} 88" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.5"/>\n'
        write(f'UI/{name}.svg', svg(160, 200, b, defs))
    green = '#5ccf6a'
    defs = linear('gOk', [(0, lighten(green, 0.4)), (1, darken(green, 0.15))])
    b = shadow_e(160, 128, 130, 9)
    b += f'<rect x="14" y="18" width="292" height="104" rx="52" fill="{darken(green, 0.3)}" stroke="{INK}" stroke-width="8"/>\n'
    b += f'<rect x="14" y="10" width="292" height="104" rx="52" fill="url(#gOk)" stroke="{INK}" stroke-width="8"/>\n'
    b += '<rect x="52" y="22" width="150" height="18" rx="9" fill="#ffffff" opacity="0.45"/>\n'
    b += glyph_stroke('M 118 64 L 148 92 L 204 36', 16)
    write('UI/button_select.svg', svg(320, 140, b, defs))
    b = f'<rect x="6" y="6" width="388" height="48" rx="24" fill="#fff8ea" stroke="{INK}" stroke-width="8"/>\n'
    write('UI/gauge_track.svg', svg(400, 60, b))
    defs = linear('gGauge', [(0, '#9be87a'), (1, '#3fae4f')])
    b = '<rect x="12" y="12" width="376" height="36" rx="18" fill="url(#gGauge)"/>\n'
    b += '<rect x="26" y="16" width="300" height="10" rx="5" fill="#ffffff" opacity="0.45"/>\n'
    write('UI/gauge_fill.svg', svg(400, 60, b, defs))
    for level in (1, 2, 3):
        defs, b = round_base('#a98cf0', 'gLevel')
        for i in range(level):
            x = 80 + (i - (level - 1) / 2) * 34
            b += f'<path d="{rounded_star_path(x, 78, 18, 8)}" fill="#ffe066" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
        write(f'UI/gauge_level_{level}.svg', svg(160, 160, b, defs))

def build():
    thought_bubble(); thought_bubble(True); buttons(); start_button(); countdown_bar(); tick_wheels(); segments(); stars(); panel(); hole_button(); hand(); tap_ring(); particles(); bubble_sound(); feedback_badges(); report(); selection()
    print('hand tip', HAND_TIP)

if __name__ == '__main__':
    build()
