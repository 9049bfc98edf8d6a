from common import *

PEBBLE = ('M 28 136 C 22 92 58 52 112 46 C 166 40 222 66 230 116 '
          'C 238 166 202 208 140 214 C 80 220 34 184 28 136 Z')
C = (128, 128)

def scaled(d, s, c=C):
    return f'transform="matrix({f(s)} 0 0 {f(s)} {f(c[0]*(1-s))} {f(c[1]*(1-s))})"'

def stone_set(fam, shape_el, base_extra, hl, ice_shape):
    """shape_el(attrs) returns the stone outline element with the given attributes."""
    defs = radial('gBase', [(0, '#ffffff'), (0.45, '#f1f1f5'), (0.8, '#d9d9e2'), (1, '#bdbdcc')], 0.38, 0.32, 0.72)
    body = shape_el('fill="url(#gBase)"') + base_extra
    write(f'Stones/{fam}/base.svg', svg(256, 256, body, defs))
    # outline ring, white so the game's outline colour tints it
    write(f'Stones/{fam}/outline.svg', svg(256, 256, shape_el('fill="none" stroke="#ffffff" stroke-width="12" stroke-linejoin="round"')))
    write(f'Stones/{fam}/highlight.svg', svg(256, 256, hl))
    # selected glow: soft rings outside the stone
    g = ''
    for s, w, op in ((1.2, 14, 0.3), (1.13, 14, 0.5), (1.065, 12, 0.85)):
        g += f'<g {scaled(None, s)}>' + shape_el(f'fill="none" stroke="#fff3a0" stroke-width="{w}" stroke-opacity="{op}" stroke-linejoin="round"') + '</g>\n'
    g += shape_el('fill="none" stroke="#ffffff" stroke-width="5" stroke-opacity="0.9"')
    for (x, y, r) in ((30, 60, 9), (226, 196, 8), (214, 38, 6)):
        g += f'<path d="{sparkle_d(x, y, r)}" fill="#fffbe0" opacity="0.95"/>\n'
    write(f'Stones/{fam}/selected.svg', svg(256, 256, g))
    write(f'Stones/{fam}/ice.svg', svg(256, 256, ice_shape, ICE_DEFS))
    # soft ground shadow to put under the stone
    write(f'Stones/{fam}/shadow.svg', svg(256, 256, '<ellipse cx="134" cy="226" rx="86" ry="18" fill="#2a1f3a" opacity="0.22"/>\n'
                                           '<ellipse cx="134" cy="226" rx="62" ry="11" fill="#2a1f3a" opacity="0.14"/>\n'))

def sparkle_d(x, y, r):
    q = r * 0.22
    return (f'M {f(x)} {f(y-r)} Q {f(x+q)} {f(y-q)} {f(x+r)} {f(y)} Q {f(x+q)} {f(y+q)} {f(x)} {f(y+r)} '
            f'Q {f(x-q)} {f(y+q)} {f(x-r)} {f(y)} Q {f(x-q)} {f(y-q)} {f(x)} {f(y-r)} Z')

ICE_DEFS = linear('gIce', [(0, '#f2fbff', 0.75), (0.5, '#bfe9fb', 0.55), (1, '#8fd0f0', 0.65)], 0.2, 0, 0.8, 1)

def ice_block(pts, icicles):
    s = f'<polygon points="{poly(pts)}" fill="url(#gIce)" stroke="#6fb8dc" stroke-width="7" stroke-linejoin="round"/>\n'
    # facets
    s += f'<polyline points="{poly([pts[0], (96, 96), (160, 84), pts[2]])}" fill="none" stroke="#ffffff" stroke-width="4" stroke-opacity="0.7" stroke-linejoin="round"/>\n'
    s += f'<polyline points="{poly([(96, 96), (86, 170), pts[5]])}" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.5" stroke-linejoin="round"/>\n'
    s += f'<polyline points="{poly([(160, 84), (178, 160), pts[3]])}" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.5" stroke-linejoin="round"/>\n'
    # glints
    s += '<path d="M 60 92 L 82 64" stroke="#ffffff" stroke-width="9" stroke-linecap="round" opacity="0.85"/>\n'
    s += '<path d="M 58 118 L 64 110" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.7"/>\n'
    for (x, y, w, h) in icicles:
        s += (f'<path d="M {f(x-w)} {f(y)} L {f(x+w)} {f(y)} L {f(x)} {f(y+h)} Z" fill="#d8f3ff" fill-opacity="0.85" '
              f'stroke="#6fb8dc" stroke-width="4" stroke-linejoin="round"/>\n')
    for (x, y, r) in ((188, 64, 10), (62, 168, 8), (196, 176, 7)):
        s += f'<path d="{sparkle_d(x, y, r)}" fill="#ffffff" opacity="0.9"/>\n'
    return s

def build():
    # family 1: pebble
    def pebble(attrs):
        return f'<path d="{PEBBLE}" {attrs}/>\n'
    extra = ''
    extra += ('<path d="M 60 184 C 96 210 170 212 208 178 C 222 164 230 142 230 120 C 226 170 190 200 136 202 '
              'C 104 204 78 196 60 184 Z" fill="#9a9aae" opacity="0.25"/>\n')
    for (x, y, r) in ((62, 156, 5), (84, 180, 3.5), (190, 86, 4), (204, 146, 5), (164, 192, 3.5), (100, 70, 3), (52, 110, 3)):
        extra += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#a9a9bb" opacity="0.45"/>\n'
    hl = ('<path d="M 46 122 C 48 90 76 66 114 60 C 90 74 70 96 64 124 C 62 134 46 134 46 122 Z" fill="#ffffff" opacity="0.85"/>\n'
          '<circle cx="134" cy="60" r="8" fill="#ffffff" opacity="0.8"/>\n'
          '<path d="M 190 190 C 204 180 212 166 214 150" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.35"/>\n')
    ice = ice_block([(18, 118), (72, 34), (176, 26), (240, 96), (230, 196), (132, 232), (26, 196)],
                    [(96, 222, 9, 22), (150, 226, 7, 16), (196, 206, 6, 14)])
    stone_set('LetterPrefab_1', pebble, extra, hl, ice)

    # family 2: round bubble / candy
    def bubble(attrs):
        return f'<circle cx="128" cy="128" r="96" {attrs}/>\n'
    extra = ('<circle cx="128" cy="128" r="76" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.8"/>\n'
             '<path d="M 58 164 A 80 80 0 0 0 198 164 A 96 96 0 0 1 58 164 Z" fill="#9a9aae" opacity="0.2"/>\n'
             '<circle cx="128" cy="128" r="68" fill="none" stroke="#b8b8c8" stroke-width="3" opacity="0.45"/>\n')
    hl = ('<path d="M 52 118 A 76 76 0 0 1 112 52" fill="none" stroke="#ffffff" stroke-width="16" stroke-linecap="round" opacity="0.9"/>\n'
          '<circle cx="136" cy="50" r="8" fill="#ffffff" opacity="0.85"/>\n'
          '<path d="M 186 184 A 80 80 0 0 0 206 146" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.4"/>\n')
    ice = ice_block([(22, 112), (72, 28), (176, 20), (240, 94), (232, 196), (132, 236), (24, 196)],
                    [(94, 224, 9, 20), (146, 228, 7, 16), (194, 208, 6, 14)])
    stone_set('LetterPrefab_2', bubble, extra, hl, ice)

    # score bubble
    defs = radial('gScore', [(0, '#fff6b8'), (0.55, '#ffd45c'), (1, '#f5a623')], 0.38, 0.32, 0.75)
    b = ('<ellipse cx="132" cy="222" rx="70" ry="12" fill="#2a1f3a" opacity="0.15"/>\n'
         f'<circle cx="128" cy="124" r="92" fill="url(#gScore)" stroke="{INK}" stroke-width="8"/>\n'
         '<circle cx="128" cy="124" r="74" fill="none" stroke="#fff3b0" stroke-width="6" opacity="0.7"/>\n'
         '<path d="M 58 112 A 72 72 0 0 1 112 54" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round" opacity="0.85"/>\n'
         '<circle cx="134" cy="50" r="7" fill="#ffffff" opacity="0.8"/>\n')
    for (x, y, r) in ((26, 44, 12), (226, 60, 9), (222, 196, 10)):
        b += f'<path d="{sparkle_d(x, y, r)}" fill="#fff6c8" stroke="#e8a020" stroke-width="2"/>\n'
    write('UI/score_bubble.svg', svg(256, 256, b, defs))

if __name__ == '__main__':
    build()
