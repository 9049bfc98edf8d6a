"""More word pictures of the memory game, for the letters ح ذ ر ز ص ظ غ ف و ي: a horse, an ear of
corn, a pomegranate, a giraffe, a rocket, an envelope, a cloud, a butterfly, a rose and a hand.
tools/art/memory.py writes them with the others."""
from common import *
from screens import eye, cheeks, smile, shine
from memory_kit import SW, ol, ground, dot_eye, limb


def horse():
    col, mane = '#b8733a', '#5a3424'
    defs = ball_grad('gHorse', col, 0.4, 0.2)
    b = ground(126, 236, 96)
    outs, fills = '', ''
    for x, top in ((62, 150), (88, 156), (144, 156), (170, 150)):
        o, i = limb(x, top, x - 2, 222, darken(col, 0.06), 18)
        outs += o; fills += i
    b += outs + fills
    for x in (60, 86, 142, 168):
        b += f'<rect x="{x - 12}" y="216" width="24" height="14" rx="5" fill="{INK}"/>\n'
    # the tail, then the body and the neck rising to the right
    b += f'<path d="M 48 124 Q 18 140 24 196 Q 40 176 48 150 Z" fill="{mane}" {ol()}/>\n'
    body = ('M 40 138 Q 40 106 84 104 L 150 102 Q 160 74 176 52 L 206 62 Q 206 100 192 138 '
            'Q 190 176 150 176 L 84 176 Q 40 176 40 138 Z')
    b += f'<path d="{body}" fill="url(#gHorse)" {ol()}/>\n'
    # the head, its muzzle pointing down and to the right
    b += f'<path d="M 170 46 Q 186 28 212 40 Q 236 56 240 92 Q 242 110 226 112 Q 212 112 204 96 Q 196 80 178 72 Z" fill="url(#gHorse)" {ol()}/>\n'
    b += f'<ellipse cx="226" cy="100" rx="14" ry="12" fill="#e3a878" stroke="{INK}" stroke-width="4"/>\n'
    b += f'<circle cx="230" cy="98" r="3.5" fill="{INK}"/>\n'
    b += f'<path d="M 180 42 L 184 16 L 198 38 Z" fill="{col}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
    # the mane along the top of the neck
    b += (f'<path d="M 176 40 Q 160 46 156 62 Q 146 70 150 84 Q 138 94 146 104 Q 160 96 166 78 '
          f'Q 176 66 180 52 Z" fill="{mane}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n')
    b += dot_eye(200, 62, 7)
    b += f'<path d="M 214 110 Q 222 116 230 112" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n'
    b += shine(86, 122, 20, 8, 0.45, -10)
    return defs, b


def corn():
    defs = ball_grad('gCob', '#ffd23f', 0.5, 0.15) + ball_grad('gHusk', '#7fcf52', 0.35, 0.22)
    b = ground(128, 238, 58)
    b += f'<ellipse cx="128" cy="118" rx="42" ry="94" fill="url(#gCob)" {ol()}/>\n'
    # the kernels, in rows that follow the cob's curve
    for row in range(11):
        y = 40 + row * 15
        half = 42 * math.sqrt(max(0.0, 1 - ((y - 118) / 94) ** 2)) - 8
        n = max(1, int(half * 2 // 15))
        for k in range(n):
            x = 128 - half + 8 + k * (2 * half - 16) / max(1, n - 1) if n > 1 else 128
            b += f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="6" ry="5.5" fill="#fff0a0" opacity="0.75"/>\n'
    b += shine(108, 70, 9, 24, 0.6, 8)
    # the husk leaves open around the bottom of the cob
    b += f'<path d="M 128 236 Q 70 220 62 140 Q 60 110 74 92 Q 86 170 128 208 Z" fill="url(#gHusk)" {ol()}/>\n'
    b += f'<path d="M 128 236 Q 186 220 194 140 Q 196 110 182 92 Q 170 170 128 208 Z" fill="url(#gHusk)" {ol()}/>\n'
    b += f'<path d="M 110 236 Q 128 190 146 236 Z" fill="#5fb040" {ol()}/>\n'
    return defs, b


def pomegranate():
    col = '#d8283c'
    defs = ball_grad('gPom', col, 0.45, 0.25)
    b = ground(128, 236, 84)
    # the whole fruit with its crown
    b += f'<path d="M 98 52 L 92 26 L 110 40 L 120 18 L 130 40 L 146 24 L 144 54 Z" fill="{darken(col, 0.15)}" {ol()}/>\n'
    b += f'<circle cx="120" cy="122" r="80" fill="url(#gPom)" {ol()}/>\n'
    b += shine(86, 86, 22, 11, 0.6)
    b += '<circle cx="72" cy="118" r="6" fill="#ffffff" opacity="0.5"/>\n'
    # a half cut open in front, its seeds showing
    b += f'<path d="M 128 186 A 58 46 0 0 0 244 186 Z" fill="#fff2d8" {ol()}/>\n'
    b += f'<path d="M 138 190 A 48 36 0 0 0 234 190 Z" fill="#ffe0c0"/>\n'
    for x, y in ((150, 198), (166, 200), (182, 201), (198, 200), (214, 198), (226, 194), (158, 210), (174, 214),
                 (190, 216), (206, 213), (220, 206), (144, 194), (182, 226), (198, 224), (166, 222)):
        b += f'<ellipse cx="{x}" cy="{y}" rx="6.5" ry="7.5" fill="#e8223f" stroke="#9a1020" stroke-width="1.5"/>\n'
        b += f'<circle cx="{x - 2}" cy="{y - 3}" r="2" fill="#ffffff" opacity="0.7"/>\n'
    b += f'<path d="M 128 186 L 244 186" stroke="{darken(col, 0.2)}" stroke-width="8" stroke-linecap="round"/>\n'
    b += f'<path d="M 128 186 L 244 186" fill="none" {ol()}/>\n'
    return defs, b


def giraffe():
    col, spot = '#ffc845', '#c8742e'
    defs = ball_grad('gGir', col, 0.45, 0.15)
    b = ground(112, 238, 78)
    outs, fills = '', ''
    for x in (62, 84, 134, 156):
        o, i = limb(x, 176, x, 226, darken(col, 0.05), 16)
        outs += o; fills += i
    b += outs + fills
    for x in (62, 84, 134, 156):
        b += f'<rect x="{x - 10}" y="222" width="20" height="12" rx="5" fill="{INK}"/>\n'
    b += f'<path d="M 48 160 Q 32 170 36 196" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>\n'
    # one shape for the body and the long neck up to the head on the right
    body = ('M 46 168 Q 44 134 84 130 L 142 128 Q 160 110 170 64 L 198 66 Q 192 132 172 168 '
            'Q 160 194 110 194 Q 50 196 46 168 Z')
    b += f'<path d="{body}" fill="url(#gGir)" {ol()}/>\n'
    for x, y, r in ((74, 152, 11), (102, 146, 9), (130, 156, 12), (98, 174, 10), (156, 156, 9), (176, 108, 8),
                    (166, 136, 8), (186, 84, 7), (68, 178, 7)):
        b += f'<rect x="{x - r}" y="{y - r * 0.8}" width="{2 * r}" height="{f(1.6 * r)}" rx="{f(r * 0.5)}" fill="{spot}" opacity="0.9"/>\n'
    # the head with its two horns
    for x in (176, 198):
        o, i = limb(x, 40, x + 2, 20, col, 6)
        b += o + i
        b += f'<circle cx="{x + 2}" cy="18" r="7" fill="{spot}" stroke="{INK}" stroke-width="4"/>\n'
    b += f'<ellipse cx="196" cy="54" rx="32" ry="22" fill="url(#gGir)" {ol()}/>\n'
    b += f'<ellipse cx="214" cy="62" rx="16" ry="12" fill="#f0a85a"/>\n'
    b += f'<circle cx="218" cy="60" r="3" fill="{INK}"/>\n'
    b += f'<path d="M 164 46 L 150 38 L 164 60 Z" fill="{col}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
    b += dot_eye(190, 48, 6)
    b += f'<path d="M 206 70 Q 214 74 222 70" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>\n'
    return defs, b


def rocket():
    defs = linear('gBody', [(0, '#c8d4e8'), (0.45, '#ffffff'), (1, '#aab8d0')], 0, 0, 1, 0)
    defs += ball_grad('gNose', '#ff4f5a', 0.4, 0.2) + ball_grad('gWin', '#6cc8ff', 0.5, 0.25)
    defs += radial('gFlame', [(0, '#fff3a0'), (0.5, '#ffb52e'), (1, '#ff6a2e')], 0.5, 0.2, 0.8)
    b = ''
    b += f'<path d="M 106 196 Q 128 252 150 196 Z" fill="url(#gFlame)" {ol()}/>\n'
    for sx in (-1, 1):
        b += (f'<path d="M {128 + sx * 30} 140 Q {128 + sx * 70} 160 {128 + sx * 66} 214 '
              f'Q {128 + sx * 50} 196 {128 + sx * 30} 194 Z" fill="url(#gNose)" {ol()}/>\n')
    b += (f'<path d="M 128 10 Q 176 50 174 128 Q 172 176 160 200 L 96 200 Q 84 176 82 128 '
          f'Q 80 50 128 10 Z" fill="url(#gBody)" {ol()}/>\n')
    b += f'<path d="M 128 10 Q 156 34 164 62 L 92 62 Q 100 34 128 10 Z" fill="url(#gNose)" {ol()}/>\n'
    b += f'<circle cx="128" cy="112" r="26" fill="#8fa0c0" {ol()}/>\n'
    b += '<circle cx="128" cy="112" r="17" fill="url(#gWin)"/>\n'
    b += shine(120, 104, 7, 4, 0.8)
    b += f'<path d="M 126 200 L 126 180 M 110 168 L 146 168" fill="none" stroke="#ff4f5a" stroke-width="6" stroke-linecap="round"/>\n'
    b += f'<path d="M 14 46 L 20 40 M 228 92 L 236 86" stroke="#ffd84d" stroke-width="6" stroke-linecap="round"/>\n'
    for x, y in ((32, 120), (222, 40), (212, 170), (44, 200)):
        b += f'<circle cx="{x}" cy="{y}" r="5" fill="#ffd84d"/>\n'
    return defs, b


def envelope():
    col = '#fdf6e6'
    defs = linear('gEnv', [(0, '#ffffff'), (1, '#ecdcbc')])
    b = ground(128, 224, 100)
    b += '<g transform="rotate(-6 128 140)">\n'
    b += f'<rect x="24" y="66" width="208" height="144" rx="14" fill="url(#gEnv)" {ol()}/>\n'
    b += f'<path d="M 30 200 L 108 136 M 226 200 L 148 136" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round" opacity="0.55"/>\n'
    b += f'<path d="M 28 74 L 118 146 Q 128 154 138 146 L 228 74" fill="{darken(col, 0.05)}" {ol()}/>\n'
    # a red heart seal where the flap closes, and a stamp in the corner
    b += f'<path d="M 128 170 C 92 146 104 116 128 132 C 152 116 164 146 128 170 Z" fill="#ff4f6a" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
    b += shine(118, 138, 5, 3, 0.8)
    b += f'<rect x="182" y="84" width="34" height="40" rx="3" fill="#6cc8ff" stroke="{INK}" stroke-width="4" stroke-dasharray="4 3"/>\n'
    b += '<circle cx="199" cy="104" r="9" fill="#ffd84d"/>\n'
    b += '</g>\n'
    return defs, b


def cloud():
    defs = radial('gCloud', [(0, '#ffffff'), (0.6, '#f2f8ff'), (1, '#b8d6f2')], 0.4, 0.3, 0.8)
    b = ground(128, 214, 80, 9)
    d = ('M 52 184 Q 12 184 16 150 Q 20 118 54 120 Q 50 82 88 72 Q 118 64 134 90 Q 150 54 190 66 '
         'Q 224 78 218 116 Q 246 122 242 152 Q 238 184 206 184 Z')
    b += f'<path d="{d}" fill="url(#gCloud)" {ol()}/>\n'
    b += shine(86, 96, 20, 9, 0.9)
    b += dot_eye(108, 138, 9) + dot_eye(156, 138, 9)
    b += smile(132, 158, 18, 6, 0.5)
    b += cheeks(90, 174, 158, 11, 7)
    return defs, b


def butterfly():
    defs = ball_grad('gWingA', '#ff8fc0', 0.45, 0.2) + ball_grad('gWingB', '#a98cf0', 0.45, 0.2)
    defs += ball_grad('gBody', '#6a4a8a', 0.3, 0.2)
    b = ground(128, 236, 60)
    for sx in (-1, 1):
        b += (f'<path d="M 128 110 Q {128 + sx * 60} 20 {128 + sx * 110} 40 Q {128 + sx * 124} 90 '
              f'{128 + sx * 90} 126 Q {128 + sx * 50} 136 128 118 Z" fill="url(#gWingA)" {ol()}/>\n')
        b += (f'<path d="M 128 126 Q {128 + sx * 96} 130 {128 + sx * 92} 184 Q {128 + sx * 80} 218 '
              f'{128 + sx * 40} 202 Q {128 + sx * 14} 180 128 130 Z" fill="url(#gWingB)" {ol()}/>\n')
        b += f'<circle cx="{128 + sx * 72}" cy="72" r="16" fill="#ffd84d" stroke="{INK}" stroke-width="4"/>\n'
        b += f'<circle cx="{128 + sx * 58}" cy="172" r="11" fill="#ffffff" stroke="{INK}" stroke-width="4"/>\n'
        b += f'<path d="M 124 78 Q {128 + sx * 14} 40 {128 + sx * 30} 28" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
        b += f'<circle cx="{128 + sx * 31}" cy="27" r="7" fill="{INK}"/>\n'
    b += f'<ellipse cx="128" cy="146" rx="14" ry="62" fill="url(#gBody)" {ol()}/>\n'
    b += f'<circle cx="128" cy="84" r="22" fill="url(#gBody)" {ol()}/>\n'
    b += eye(120, 82, 4, 5) + eye(136, 82, 4, 5)
    b += f'<path d="M 120 92 Q 128 100 136 92" fill="none" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round"/>\n'
    return defs, b


def rose():
    col = '#e8283c'
    defs = ball_grad('gRose', col, 0.4, 0.25) + ball_grad('gLeaf', '#5fb040', 0.4, 0.2)
    b = ground(128, 240, 44)
    o, i = limb(128, 140, 124, 232, '#3f9a38', 10)
    b += o + i
    b += f'<path d="M 126 196 L 112 190 L 124 184 Z M 125 164 L 138 158 L 127 154 Z" fill="#3f9a38" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n'
    b += f'<path d="M 124 206 Q 76 178 56 204 Q 90 232 124 206 Z" fill="url(#gLeaf)" {ol()}/>\n'
    b += f'<path d="M 126 176 Q 172 146 198 170 Q 168 202 126 176 Z" fill="url(#gLeaf)" {ol()}/>\n'
    b += f'<path d="M 70 200 Q 96 200 118 206 M 188 170 Q 160 172 134 176" fill="none" stroke="#2f7a28" stroke-width="3" stroke-linecap="round"/>\n'
    # the green cup the bloom sits in
    b += f'<path d="M 92 124 Q 128 160 164 124 Q 146 150 128 152 Q 110 150 92 124 Z" fill="#3f9a38" {ol()}/>\n'
    # the bloom: a cup of outer petals, the inner petals wrapped in a spiral
    b += (f'<path d="M 128 146 Q 70 142 68 92 Q 66 56 92 44 Q 108 60 128 40 Q 148 60 164 44 '
          f'Q 190 56 188 92 Q 186 142 128 146 Z" fill="url(#gRose)" {ol()}/>\n')
    b += f'<path d="M 92 60 Q 104 90 128 92 Q 152 90 164 60" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
    b += f'<path d="M 128 92 Q 104 86 110 66 Q 124 50 142 62 Q 150 76 134 80 Q 124 76 128 68" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
    b += f'<path d="M 78 100 Q 96 136 128 136 Q 160 136 178 100" fill="none" stroke="{darken(col, 0.3)}" stroke-width="4" stroke-linecap="round"/>\n'
    b += shine(90, 82, 12, 6, 0.5)
    return defs, b


def hand():
    skin = '#f5c69a'
    defs = ball_grad('gSkin', skin, 0.4, 0.15)
    b = ''
    fingers = ((100, 118, 92, 48, 26), (124, 114, 124, 34, 27), (148, 118, 156, 44, 26),
               (170, 132, 186, 78, 23), (90, 168, 46, 126, 28))
    outs, fills = '', ''
    for x0, y0, x1, y1, w in fingers:
        o, i = limb(x0, y0, x1, y1, skin, w)
        outs += o; fills += i
    palm = 'M 80 130 Q 80 112 128 112 Q 184 112 184 138 L 178 196 Q 170 238 128 238 Q 86 238 80 200 Z'
    b += outs
    b += f'<path d="{palm}" fill="{skin}" {ol()}/>\n'
    b += fills
    b += f'<path d="{palm}" fill="url(#gSkin)"/>\n'
    for x0, y0, x1, y1, w in fingers:
        # a nail at each fingertip
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy)
        nx, ny = x1 - dx / n * 4, y1 - dy / n * 4
        ang = math.degrees(math.atan2(dy, dx)) + 90
        b += f'<ellipse cx="{f(nx)}" cy="{f(ny)}" rx="{f(w * 0.28)}" ry="{f(w * 0.34)}" fill="#ffe4d0" opacity="0.9" transform="rotate({f(ang)} {f(nx)} {f(ny)})"/>\n'
    b += f'<path d="M 104 176 Q 124 196 150 186 M 112 150 Q 136 156 164 146" fill="none" stroke="{darken(skin, 0.25)}" stroke-width="4" stroke-linecap="round"/>\n'
    b += shine(108, 134, 14, 7, 0.55)
    return defs, b


PICTURES = {
    'horse': horse, 'corn': corn, 'pomegranate': pomegranate, 'giraffe': giraffe, 'rocket': rocket,
    'envelope': envelope, 'cloud': cloud, 'butterfly': butterfly, 'rose': rose, 'hand': hand,
}
