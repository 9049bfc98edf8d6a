"""The screens' ambient pictures: clouds that slide in and bob, the sparkle that twinkles over the splash
title, the finger-trail dot and the ring that spreads out under a touch. Soft, round and light, like the
clouds painted into the backgrounds, so that the moving ones sit among them."""
from common import *

SKY_SHADE = '#b8cdea'


def cloud(w, h, parts, gid):
    """A puffy cloud of overlapping circles (dx, dy, r), fitted into the picture with a small margin and
    lit from the top left: a soft blue shade underneath, a white body and a bright lick on top."""
    x0 = min(dx - r for dx, dy, r in parts); x1 = max(dx + r for dx, dy, r in parts)
    y0 = min(dy - r for dx, dy, r in parts); y1 = max(dy + r for dx, dy, r in parts) + 0.06
    k = min((w - 12) / (x1 - x0), (h - 12) / (y1 - y0))
    ox, oy = (w - (x1 - x0) * k) / 2 - x0 * k, (h - (y1 - y0) * k) / 2 - y0 * k
    circles = [(ox + dx * k, oy + dy * k, r * k) for dx, dy, r in parts]
    shade = ''.join(f'<circle cx="{f(x)}" cy="{f(y + 0.06 * k)}" r="{f(r)}"/>' for x, y, r in circles)
    body = ''.join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}"/>' for x, y, r in circles)
    lx, ly, lr = min(circles, key=lambda c: c[1] - c[2])
    defs = radial(gid, [(0, '#ffffff'), (0.7, '#ffffff'), (1, '#e9f1fb')], cx=0.4, cy=0.25, r=0.8)
    b = f'<g fill="{SKY_SHADE}" opacity="0.45">{shade}</g>\n'
    b += f'<g fill="url(#{gid})">{body}</g>\n'
    b += (f'<ellipse cx="{f(lx - lr * 0.25)}" cy="{f(ly - lr * 0.5)}" rx="{f(lr * 0.45)}" ry="{f(lr * 0.2)}" '
          f'fill="#ffffff" opacity="0.95"/>\n')
    return svg(w, h, b, defs)


def sparkle():
    """A four-pointed twinkle with a warm glow round it; the particle colours tint it."""
    s = 128
    c = s / 2
    def star(r, k):
        q = r * k
        return (f'M {f(c)} {f(c - r)} Q {f(c + q)} {f(c - q)} {f(c + r)} {f(c)} '
                f'Q {f(c + q)} {f(c + q)} {f(c)} {f(c + r)} Q {f(c - q)} {f(c + q)} {f(c - r)} {f(c)} '
                f'Q {f(c - q)} {f(c - q)} {f(c)} {f(c - r)} Z')
    defs = radial('glow', [(0, '#ffffff', 0.9), (0.45, '#fff4c8', 0.45), (1, '#fff4c8', 0)], cx=0.5, cy=0.5,
                  r=0.5)
    b = f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c)}" fill="url(#glow)"/>\n'
    b += f'<path d="{star(c * 0.94, 0.2)}" fill="#ffffff"/>\n'
    b += f'<path d="{star(c * 0.45, 0.22)}" fill="#ffffff"/>\n'
    return svg(s, s, b, defs)


def trail_dot():
    """A soft round light that fades to nothing at its edge: no hard rim to look like a thing to press."""
    s = 128
    defs = radial('dot', [(0, '#ffffff', 1), (0.35, '#fffbe8', 0.95), (0.7, '#ffe9a8', 0.45),
                          (1, '#ffd98a', 0)], cx=0.5, cy=0.5, r=0.5)
    b = f'<circle cx="64" cy="64" r="64" fill="url(#dot)"/>\n'
    b += '<circle cx="56" cy="54" r="14" fill="#ffffff" opacity="0.8"/>\n'
    return svg(s, s, b, defs)


def touch_ring():
    """A thin, friendly ring of light with a fainter halo inside it."""
    s = 256
    b = '<circle cx="128" cy="128" r="112" fill="#ffffff" opacity="0.12"/>\n'
    b += '<circle cx="128" cy="128" r="112" fill="none" stroke="#fff3c4" stroke-width="18" opacity="0.55"/>\n'
    b += '<circle cx="128" cy="128" r="112" fill="none" stroke="#ffffff" stroke-width="8"/>\n'
    return svg(s, s, b)


# The cloud pictures' aspect (2:1 and 5:2) is what the game sizes them by.
write('Ambient/cloud_big.svg', cloud(400, 200, [(-0.62, 0.02, 0.3), (-0.28, -0.16, 0.4), (0.14, -0.22, 0.44),
                                                (0.52, -0.04, 0.32), (0.74, 0.1, 0.2), (-0.84, 0.12, 0.18),
                                                (0.0, 0.06, 0.3)], 'cb'))
write('Ambient/cloud_small.svg', cloud(400, 160, [(-0.7, 0.04, 0.3), (-0.3, -0.18, 0.42), (0.16, -0.12, 0.4),
                                                  (0.6, 0.04, 0.3), (0.0, 0.08, 0.3)], 'cs'))
write('Ambient/sparkle.svg', sparkle())
write('Ambient/trail_dot.svg', trail_dot())
write('Ambient/touch_ring.svg', touch_ring())

if __name__ == '__main__':
    for p in written:
        print(p)
