"""What every memory game picture is drawn with: the outline, the ground shadow and the eyes."""
from common import *
from screens import eye

SW = 7                      # outline width of the pictures (256 viewBox, drawn about 184 px wide)


def ol(extra=''):
    return f'stroke="{INK}" stroke-width="{SW}" stroke-linejoin="round" stroke-linecap="round"{extra}'


def ground(cx=128, cy=232, rx=78, ry=11):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#2a1f3a" opacity="0.16"/>\n'


def dot_eye(x, y, r=9):
    return eye(x, y, r, r * 1.2)


def limb(x0, y0, x1, y1, col, w=18):
    """A leg, finger or stem: a round-ended band with its outline, drawn as two strokes."""
    d = f'M {f(x0)} {f(y0)} L {f(x1)} {f(y1)}'
    return (f'<path d="{d}" stroke="{INK}" stroke-width="{f(w + SW * 2)}" stroke-linecap="round"/>\n',
            f'<path d="{d}" stroke="{col}" stroke-width="{f(w)}" stroke-linecap="round"/>\n')
