#!/usr/bin/env python3
"""Writes the letter shapes of the tracing game from one table of stroke centre lines.

For every letter: assets/Gameplay/Tracing/<name>.xml (the shape the game loads) and its pictures under
assets/Sprites/Tracing/<name>/ (the pale letter and one fill picture per stroke); and the index
assets/Gameplay/Tracing/shapes.xml, plus the shared pictures (start dot, numbers, win dialog).

Coordinates: the shape's own space, canvas units at scale 1, y up, the centre of a 560 x 560 box at the
origin. Strokes are listed right to left as a teacher writes them: the body first, then dots and marks.

    L(x0, y0, x1, y1)              a straight stroke from its start to its end
    W(x0, y0, x1, y1, bumps, h)    a straight stroke with teeth (seen, sheen): filled along its axis
    T(x0, y0, x1, y1, h, share)    a straight stroke with one tooth over the first share of its length
    A(cx, cy, r, a0, sweep)        an arc round (cx, cy) from angle a0 (degrees, 0 = right, 90 = up);
                                   sweep < 0 turns clockwise; |sweep| <= 270 unless a0 is 0/90/180/270
    E(cx, cy, rx, ry, a0, sweep)   the same on an ellipse (a flat loop): the angles are those seen from
                                   its centre, so the fill follows the finger round it
    D(x, y)                        a dot, filled by one touch
    M(x, y)                        a small mark (the little stroke inside kaf), filled by one touch
"""
import math
import os
import sys
import unicodedata
from xml.sax.saxutils import quoteattr

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'art'))
from common import INK, f, svg  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets')
SHAPES = os.path.join(ROOT, 'Gameplay', 'Tracing')
SPRITES = os.path.join(ROOT, 'Sprites', 'Tracing')

BOX = 560          # the shape's box
THICK = 46         # the fill's width: a child's finger fits in it
TRACK = 62         # the pale track under the fill, with its outline
BODY = 50          # half the width of the body colliders: the finger may wander a little
START_R = 44       # the start zone's radius
DOT_R = 30         # a dot's radius
COMPLETE = 0.85    # share of a stroke that counts as traced

def L(x0, y0, x1, y1):
    return ('line', (x0, y0), (x1, y1), [], 0)
def W(x0, y0, x1, y1, bumps, h):
    return ('line', (x0, y0), (x1, y1), [(k / bumps, (k + 1) / bumps, h) for k in range(bumps)] if bumps else [], h)
def T(x0, y0, x1, y1, h, share):
    return ('line', (x0, y0), (x1, y1), [(0, share, h)], h)
def TEETH(x0, y0, x1, y1, h, *spans):
    """A straight stroke with teeth over the given shares of its length; a share from -1 is a tooth
    begun at its top (the tooth of an initial beh, coming down into the line)."""
    return ('line', (x0, y0), (x1, y1), list(spans and [(a, b, h) for a, b in spans]), h)
def A(cx, cy, r, a0, sweep):
    return ('arc', (cx, cy), r, a0, sweep)
def E(cx, cy, rx, ry, a0, sweep):
    return ('arc', (cx, cy), (rx, ry), a0, sweep)
def D(x, y):
    return ('dot', (x, y))
def M(x, y):
    return ('mark', (x, y))

# Teeth body of seen and sheen, and the bowl after them.
SEEN = [W(230, 50, 40, 10, 3, 46), A(-90, 40, 130, -10, -160)]
# The bowl shared by beh, teh and theh.
BEH = [A(0, 120, 200, -30, -120)]
# The top stroke and the open bowl of jeem, hah and khah.
JEEM = [L(70, 150, -120, 112), A(-20, -20, 140, 130, 200)]
# Sad and dad: the flat loop, drawn clockwise from its left end along the top, then the little tooth
# under its left end, then the bowl.
SAD = [E(160, 80, 80, 40, 180, -360), T(80, 62, -70, 40, 34, 0.4), A(-160, 90, 103, -29, -140)]
TAH = [A(40, 10, 80, 180, -300), L(-30, 250, -30, 80)]
AIN = [A(20, 120, 62, 45, 225), A(30, -70, 120, 100, 230)]
# The heads of feh and qaf turn clockwise from their foot, as waw's does, so the finger comes round the
# head already going left into the body.
FEH_HEAD = A(150, 80, 50, 270, -360)
QAF_HEAD = A(110, 100, 52, 270, -360)

# (file name, letter, strokes)
LETTERS = [
    ('alef', 'ا', [L(0, 210, 0, -150)]),
    ('beh', 'ب', BEH + [D(0, -170)]),
    ('teh', 'ت', BEH + [D(40, 100), D(-40, 100)]),
    ('theh', 'ث', BEH + [D(55, 85), D(-55, 85), D(0, 170)]),
    ('jeem', 'ج', JEEM + [D(-20, -20)]),
    ('hah', 'ح', JEEM),
    ('khah', 'خ', JEEM + [D(-20, 225)]),
    ('dal', 'د', [L(-40, 160, 70, -30), L(70, -30, -120, -40)]),
    ('thal', 'ذ', [L(-40, 160, 70, -30), L(70, -30, -120, -40), D(-60, 240)]),
    ('reh', 'ر', [A(-140, 60, 200, 0, -80)]),
    ('zain', 'ز', [A(-140, 60, 200, 0, -80), D(40, 150)]),
    ('seen', 'س', SEEN),
    ('sheen', 'ش', SEEN + [D(195, 170), D(95, 170), D(145, 255)]),
    ('sad', 'ص', SAD),
    ('dad', 'ض', SAD + [D(110, 170)]),
    ('tah', 'ط', TAH),
    ('zah', 'ظ', TAH + [D(60, 160)]),
    ('ain', 'ع', AIN),
    ('ghain', 'غ', AIN + [D(20, 235)]),
    ('feh', 'ف', [FEH_HEAD, A(-20, 200, 240, -45, -110), D(150, 190)]),
    ('qaf', 'ق', [QAF_HEAD, A(-20, 25, 132, 10, -200), D(138, 205), D(82, 205)]),
    # The base from its tip on the right to the corner, then the upright drawn down onto it.
    ('kaf', 'ك', [A(0, 300, 350, 306.4, -60), L(-140, 210, -140, -20), M(20, 110)]),
    ('lam', 'ل', [L(80, 220, 80, -10), A(-30, 10, 110, -10, -190)]),
    # The loop from its left side round the bottom and back, going down into the tail.
    ('meem', 'م', [A(30, 40, 70, 180, 360), L(-40, 40, -50, -230)]),
    ('noon', 'ن', [A(0, 40, 140, -5, -170), D(0, 50)]),
    # The round from its top down the left side and round, then the little loop inside it.
    ('heh', 'ه', [E(0, 20, 100, 120, 90, 360), A(-10, 20, 45, 90, -300)]),
    ('waw', 'و', [A(40, 60, 55, 180, -300), A(-160, 40, 200, -5, -70)]),
    # A diagonal into a small turn down to the right, then the wide bowl back to the left.
    ('yeh', 'ي', [L(100, 150, -50, 60), A(10, 0, 85, 135, 165), A(-70, 110, 220.7, -56.3, -84), D(-40, -185),
                  D(-105, -185)]),
]

LETTERS_BY_NAME = {name: strokes for name, _, strokes in LETTERS}

# The joined forms, traced once the letter's own shape has been. The baseline is y = 0 unless the
# letter sits otherwise; a join from the letter before comes in from the right, a join to the letter
# after goes out to the left, both right to left.
def IN(x1, y1, x0=260, y0=None):
    """The join from the letter before, ending where the letter begins."""
    return L(x0, y1 if y0 is None else y0, x1, y1)
def OUT(x0, y0, x1=-240):
    """The join to the letter after."""
    return L(x0, y0, x1, y0)

TOOTH_INITIAL = [TEETH(70, 0, -220, 0, 80, (-1, 0.22))]      # down the tooth, then left
TOOTH_MEDIAL = [TEETH(240, 0, -240, 0, 80, (0.42, 0.58))]    # from the join over the tooth and on
BEH_FINAL = [IN(100, -53), A(0, 120, 200, -60, -90)]
JEEM_INITIAL = [L(70, 150, -120, 112), L(-120, 112, 40, 0), OUT(40, 0)]
JEEM_MEDIAL = [L(250, 10, 70, 150)] + JEEM_INITIAL
JEEM_FINAL = [L(250, 10, 70, 150)] + JEEM
DAL_FINAL = [IN(70, -30), L(-40, 160, 70, -30), L(70, -30, -120, -40)]
REH_FINAL = [IN(60, 60), A(-140, 60, 200, 0, -80)]
SEEN_INITIAL = [TEETH(250, 0, -240, 0, 46, (0, 0.13), (0.13, 0.26), (0.26, 0.39))]
SEEN_MEDIAL = [TEETH(270, 0, -260, 0, 46, (0.25, 0.37), (0.37, 0.49), (0.49, 0.61))]
SEEN_FINAL = [TEETH(270, 40, 40, 10, 46, (0.25, 0.5), (0.5, 0.75), (0.75, 1))] + SEEN[1:]
SAD_LOOP = E(160, 80, 80, 40, 180, -360)
SAD_INITIAL = [SAD_LOOP, T(80, 62, -230, 40, 34, 0.2)]
SAD_MEDIAL = [IN(80, 40, 270), SAD_LOOP, T(80, 62, -230, 40, 34, 0.2)]
SAD_FINAL = [IN(90, 45, 270), ] + SAD
TAH_INITIAL = [TAH[0], OUT(0, -60), TAH[1]]
TAH_LOOP_FROM_RIGHT = A(40, 10, 80, -60, 300)
TAH_MEDIAL = [IN(80, -60), TAH_LOOP_FROM_RIGHT, OUT(0, -60), TAH[1]]
TAH_FINAL = [IN(80, -60), TAH_LOOP_FROM_RIGHT, TAH[1]]
AIN_INITIAL = [A(40, 80, 62, 45, 150), L(-20, 64, -240, 0)]
AIN_MEDIAL = [IN(60, 0), A(20, 40, 40, 270, -360), OUT(20, 0)]
AIN_FINAL = [IN(60, 40), A(20, 80, 40, 270, -360), AIN[1]]
FEH_INITIAL = [A(120, 45, 45, 270, -360), OUT(120, 0)]
FEH_MEDIAL = [IN(90, 0), A(90, 45, 45, 270, -360), OUT(90, 0)]
FEH_FINAL = [IN(90, 30), A(90, 80, 50, 270, -360), A(-51.4, 171.4, 200, -45, -105)]
QAF_FINAL = [IN(90, 48), A(90, 100, 52, 270, -360), A(-40, 25, 132, 10, -200)]
KAF_INITIAL = [L(-40, 230, 130, 20), L(130, 20, -230, 0)]
KAF_MEDIAL = [IN(90, 0), L(-80, 230, 90, 5), OUT(90, 0)]
KAF_FINAL = [L(260, -20, -140, -20), L(-140, 210, -140, -20), M(40, 80)]
LAM_INITIAL = [L(80, 220, 80, 0), OUT(80, 0, -200)]
LAM_MEDIAL = [IN(80, 0), L(80, 230, 80, 0), OUT(80, 0, -200)]
LAM_FINAL = [IN(80, -10), L(80, 220, 80, -10), A(-30, 10, 110, -10, -190)]
MEEM_INITIAL = [A(60, 45, 45, 270, -360), OUT(60, 0)]
MEEM_MEDIAL = [IN(30, 0), A(30, -40, 40, 90, 360), OUT(30, 0)]
MEEM_FINAL = [IN(30, -30), A(30, 40, 70, 270, -360), L(30, -30, -40, -230)]
HEH_INITIAL = [A(40, 60, 38, 270, -360), E(40, 80, 100, 80, 270, -360), OUT(40, 0)]
HEH_MEDIAL = [IN(40, 0), A(40, 50, 50, 270, -360), A(40, -40, 40, 90, 360), OUT(40, 0)]
HEH_FINAL = [IN(30, 0), A(30, 60, 60, 270, -360), A(30, 58, 33, 270, -300)]
YEH_FINAL = [IN(-50, 60, 250)] + LETTERS_BY_NAME['yeh'][1:3]

# (file name, letter, form, strokes)
FORMS = [
    ('alef-final', 'ا', 'final', [IN(0, -150, 220), L(0, 210, 0, -150)]),
    ('beh-initial', 'ب', 'initial', TOOTH_INITIAL + [D(60, -80)]),
    ('beh-medial', 'ب', 'medial', TOOTH_MEDIAL + [D(0, -80)]),
    ('beh-final', 'ب', 'final', BEH_FINAL + [D(0, -160)]),
    ('teh-initial', 'ت', 'initial', TOOTH_INITIAL + [D(95, 160), D(35, 160)]),
    ('teh-medial', 'ت', 'medial', TOOTH_MEDIAL + [D(30, 160), D(-30, 160)]),
    ('teh-final', 'ت', 'final', BEH_FINAL + [D(40, 100), D(-40, 100)]),
    ('theh-initial', 'ث', 'initial', TOOTH_INITIAL + [D(95, 150), D(35, 150), D(65, 230)]),
    ('theh-medial', 'ث', 'medial', TOOTH_MEDIAL + [D(30, 150), D(-30, 150), D(0, 230)]),
    ('theh-final', 'ث', 'final', BEH_FINAL + [D(55, 85), D(-55, 85), D(0, 170)]),
    ('jeem-initial', 'ج', 'initial', JEEM_INITIAL + [D(-40, -80)]),
    ('jeem-medial', 'ج', 'medial', JEEM_MEDIAL + [D(-40, -80)]),
    ('jeem-final', 'ج', 'final', JEEM_FINAL + [D(-20, -20)]),
    ('hah-initial', 'ح', 'initial', JEEM_INITIAL),
    ('hah-medial', 'ح', 'medial', JEEM_MEDIAL),
    ('hah-final', 'ح', 'final', JEEM_FINAL),
    ('khah-initial', 'خ', 'initial', JEEM_INITIAL + [D(-20, 225)]),
    ('khah-medial', 'خ', 'medial', JEEM_MEDIAL + [D(-20, 225)]),
    ('khah-final', 'خ', 'final', JEEM_FINAL + [D(-20, 225)]),
    ('dal-final', 'د', 'final', DAL_FINAL),
    ('thal-final', 'ذ', 'final', DAL_FINAL + [D(-60, 240)]),
    ('reh-final', 'ر', 'final', REH_FINAL),
    ('zain-final', 'ز', 'final', REH_FINAL + [D(40, 150)]),
    ('seen-initial', 'س', 'initial', SEEN_INITIAL),
    ('seen-medial', 'س', 'medial', SEEN_MEDIAL),
    ('seen-final', 'س', 'final', SEEN_FINAL),
    ('sheen-initial', 'ش', 'initial', SEEN_INITIAL + [D(220, 120), D(160, 120), D(190, 200)]),
    ('sheen-medial', 'ش', 'medial', SEEN_MEDIAL + [D(45, 120), D(-15, 120), D(15, 200)]),
    ('sheen-final', 'ش', 'final', SEEN_FINAL + [D(195, 160), D(135, 160), D(165, 240)]),
    ('sad-initial', 'ص', 'initial', SAD_INITIAL),
    ('sad-medial', 'ص', 'medial', SAD_MEDIAL),
    ('sad-final', 'ص', 'final', SAD_FINAL),
    ('dad-initial', 'ض', 'initial', SAD_INITIAL + [D(160, 180)]),
    ('dad-medial', 'ض', 'medial', SAD_MEDIAL + [D(160, 180)]),
    ('dad-final', 'ض', 'final', SAD_FINAL + [D(160, 180)]),
    ('tah-initial', 'ط', 'initial', TAH_INITIAL),
    ('tah-medial', 'ط', 'medial', TAH_MEDIAL),
    ('tah-final', 'ط', 'final', TAH_FINAL),
    ('zah-initial', 'ظ', 'initial', TAH_INITIAL + [D(60, 160)]),
    ('zah-medial', 'ظ', 'medial', TAH_MEDIAL + [D(60, 160)]),
    ('zah-final', 'ظ', 'final', TAH_FINAL + [D(60, 160)]),
    ('ain-initial', 'ع', 'initial', AIN_INITIAL),
    ('ain-medial', 'ع', 'medial', AIN_MEDIAL),
    ('ain-final', 'ع', 'final', AIN_FINAL),
    ('ghain-initial', 'غ', 'initial', AIN_INITIAL + [D(30, 200)]),
    ('ghain-medial', 'غ', 'medial', AIN_MEDIAL + [D(20, 150)]),
    ('ghain-final', 'غ', 'final', AIN_FINAL + [D(20, 180)]),
    ('feh-initial', 'ف', 'initial', FEH_INITIAL + [D(120, 150)]),
    ('feh-medial', 'ف', 'medial', FEH_MEDIAL + [D(90, 150)]),
    ('feh-final', 'ف', 'final', FEH_FINAL + [D(90, 190)]),
    ('qaf-initial', 'ق', 'initial', FEH_INITIAL + [D(150, 150), D(90, 150)]),
    ('qaf-medial', 'ق', 'medial', FEH_MEDIAL + [D(120, 150), D(60, 150)]),
    ('qaf-final', 'ق', 'final', QAF_FINAL + [D(118, 205), D(62, 205)]),
    ('kaf-initial', 'ك', 'initial', KAF_INITIAL),
    ('kaf-medial', 'ك', 'medial', KAF_MEDIAL),
    ('kaf-final', 'ك', 'final', KAF_FINAL),
    ('lam-initial', 'ل', 'initial', LAM_INITIAL),
    ('lam-medial', 'ل', 'medial', LAM_MEDIAL),
    ('lam-final', 'ل', 'final', LAM_FINAL),
    ('meem-initial', 'م', 'initial', MEEM_INITIAL),
    ('meem-medial', 'م', 'medial', MEEM_MEDIAL),
    ('meem-final', 'م', 'final', MEEM_FINAL),
    ('noon-initial', 'ن', 'initial', TOOTH_INITIAL + [D(70, 160)]),
    ('noon-medial', 'ن', 'medial', TOOTH_MEDIAL + [D(0, 160)]),
    ('noon-final', 'ن', 'final', [IN(90, -20), A(-30, 40, 134, -26.6, -153.4), D(-30, 60)]),
    ('heh-initial', 'ه', 'initial', HEH_INITIAL),
    ('heh-medial', 'ه', 'medial', HEH_MEDIAL),
    ('heh-final', 'ه', 'final', HEH_FINAL),
    ('waw-final', 'و', 'final', [IN(40, 5), A(40, 60, 55, 270, -360), A(-160, 40, 200, -5, -70)]),
    ('yeh-initial', 'ي', 'initial', TOOTH_INITIAL + [D(95, -80), D(35, -80)]),
    ('yeh-medial', 'ي', 'medial', TOOTH_MEDIAL + [D(30, -80), D(-30, -80)]),
    ('yeh-final', 'ي', 'final', YEH_FINAL + [D(-40, -185), D(-105, -185)]),
]


def form_letter(letter, form):
    """The presentation character of a letter's joined form."""
    return unicodedata.lookup(unicodedata.name(letter) + ' ' + form.upper() + ' FORM')


PENCIL = '#5cb8ff'


def rot(p, deg):
    r = math.radians(deg)
    return (p[0] * math.cos(r) - p[1] * math.sin(r), p[0] * math.sin(r) + p[1] * math.cos(r))


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def guide_of(s, n=24):
    """The stroke's centre line as points in shape space."""
    kind = s[0]
    if kind == 'line':
        _, p0, p1, bumps, h = s
        d = sub(p1, p0)
        length = math.hypot(*d)
        u = (d[0] / length, d[1] / length)
        nrm = (-u[1], u[0])  # the teeth stand up
        if nrm[1] < 0:
            nrm = (-nrm[0], -nrm[1])
        count = 2 if not bumps else 49
        pts = []
        for i in range(count):
            t = i / (count - 1)
            off = 0
            for a, b, th in bumps:
                if a < 0 and t <= b:  # a tooth begun at its top
                    off = th * math.cos(math.pi / 2 * t / b)
                elif a <= t <= b:
                    off = th * math.sin(math.pi * (t - a) / (b - a))
            pts.append((p0[0] + d[0] * t + nrm[0] * off, p0[1] + d[1] * t + nrm[1] * off))
        return pts
    if kind == 'arc':
        _, c, r, a0, sweep = s
        steps = max(8, int(abs(sweep) / 8))
        return [(c[0] + radius_at(r, a0 + sweep * i / steps) * math.cos(math.radians(a0 + sweep * i / steps)),
                 c[1] + radius_at(r, a0 + sweep * i / steps) * math.sin(math.radians(a0 + sweep * i / steps)))
                for i in range(steps + 1)]
    return [s[1]]


def radius_at(r, deg):
    """A circle's radius, or an ellipse's (rx, ry) seen from its centre at that angle."""
    if not isinstance(r, tuple):
        return r
    rx, ry = r
    t = math.radians(deg)
    return rx * ry / math.hypot(ry * math.cos(t), rx * math.sin(t))


def length_of(pts):
    return sum(math.hypot(*sub(pts[i], pts[i - 1])) for i in range(1, len(pts)))


def body_polygons(pts):
    """Quads along the centre line, each a little longer than its piece so the joints stay covered."""
    if len(pts) == 1:
        x, y = pts[0]
        return [[(x + BODY * math.cos(k * math.pi / 4), y + BODY * math.sin(k * math.pi / 4)) for k in range(8)]]
    out = []
    for a, b in zip(pts, pts[1:]):
        d = sub(b, a)
        length = math.hypot(*d)
        if length < 1e-6:
            continue
        u = (d[0] / length, d[1] / length)
        n = (-u[1] * BODY, u[0] * BODY)
        ext = (u[0] * BODY * 0.6, u[1] * BODY * 0.6)
        a2 = sub(a, ext)
        b2 = (b[0] + ext[0], b[1] + ext[1])
        out.append([(a2[0] + n[0], a2[1] + n[1]), (b2[0] + n[0], b2[1] + n[1]),
                    (b2[0] - n[0], b2[1] - n[1]), (a2[0] - n[0], a2[1] - n[1])])
    return out


def points_attr(pts):
    return ' '.join(f'{f(x)},{f(y)}' for x, y in pts)


def stroke_layout(s):
    """The path's place, rectangle, rotation and fill settings, and the guide in the path's own space."""
    kind = s[0]
    pts = guide_of(s)
    if kind == 'line':
        _, p0, p1, _, _ = s
        d = sub(p1, p0)
        length = math.hypot(*d)
        phi = math.degrees(math.atan2(d[1], d[0]))
        rotation = phi + 90  # a vertical path turned so that it runs from its start to its end
        centre = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
        local = [rot(sub(p, centre), -rotation) for p in pts]
        half_w = max(abs(x) for x, _ in local) + THICK / 2 + 4
        return dict(fillMethod='Linear', type='Vertical', x=centre[0], y=centre[1], width=THICK,
                    height=length, rotation=rotation, fillKind='Vertical', fillOrigin=1, fillClockwise=True,
                    fillWidth=2 * half_w, fillHeight=length + THICK + 8, local=local, completeOffset=COMPLETE)
    if kind == 'arc':
        _, c, r, a0, sweep = s
        clockwise = sweep < 0
        # The fill starts at a side of the picture (bottom, right, top, left); the path is turned so
        # that side lies on the arc's start, and the angle before it is taken off the finger's angle.
        cards = {0: 1, 90: 2, 180: 3, 270: 0}  # side angle -> fill origin
        a = a0 % 360
        if clockwise:
            side = math.ceil(a / 90 - 1e-9) * 90 % 360
            delta = (side - a) % 360
            rotation = -delta
        else:
            side = math.floor(a / 90 + 1e-9) * 90 % 360
            delta = (a - side) % 360
            rotation = delta
        assert delta + abs(sweep) <= 360, s
        local = [rot(sub(p, c), -rotation) for p in pts]
        size = 2 * (max(r) if isinstance(r, tuple) else r) + THICK + 12
        return dict(fillMethod='Radial', type='Vertical', x=c[0], y=c[1], width=size, height=size,
                    rotation=rotation, fillKind='Radial360', fillOrigin=cards[side], fillClockwise=clockwise,
                    fillWidth=size, fillHeight=size, local=local, radialAngleOffset=delta,
                    completeOffset=round(COMPLETE * abs(sweep) / 360, 4))
    x, y = s[1]
    size = 2 * DOT_R + 12
    return dict(fillMethod='Point', type='Vertical', x=x, y=y, width=size, height=size, rotation=0,
                fillKind='Radial360', fillOrigin=2, fillClockwise=True, fillWidth=size, fillHeight=size,
                local=[(0, 0)], completeOffset=COMPLETE)


def polyline_d(pts, w, h):
    return 'M ' + ' L '.join(f'{f(x + w / 2)} {f(h / 2 - y)}' for x, y in pts)


def fill_svg(s, lay):
    w, h = lay['fillWidth'], lay['fillHeight']
    if s[0] in ('dot', 'mark'):
        return svg(f(w), f(h), mark_body(s[0], w / 2, h / 2))
    d = polyline_d(lay['local'], w, h)
    body = (f'<path d="{d}" fill="none" stroke="#d9dde3" stroke-width="{THICK}" '
            'stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{THICK - 16}" '
            'stroke-linecap="round" stroke-linejoin="round"/>\n')
    return svg(f(w), f(h), body)


def mark_d(cx, cy, r):
    """The little wave inside kaf, in picture coordinates (y down)."""
    return (f'M {f(cx + r)} {f(cy - r * 0.6)} Q {f(cx)} {f(cy - r)} {f(cx - r * 0.3)} {f(cy - r * 0.1)} '
            f'Q {f(cx - r * 0.6)} {f(cy + r * 0.7)} {f(cx - r)} {f(cy + r * 0.6)}')


def mark_body(kind, cx, cy, r=DOT_R, colour='#d9dde3', inner='#ffffff'):
    if kind == 'mark':
        d = mark_d(cx, cy, r)
        return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{r * 0.9:.1f}" stroke-linecap="round"/>\n'
                f'<path d="{d}" fill="none" stroke="{inner}" stroke-width="{r * 0.45:.1f}" stroke-linecap="round"/>\n')
    return (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{colour}"/>\n'
            f'<circle cx="{f(cx - r * 0.15)}" cy="{f(cy - r * 0.15)}" r="{f(r * 0.6)}" fill="{inner}"/>\n')


def outline_svg(strokes):
    """The pale letter the strokes are traced on: a soft shadow, an ink rim and a cream track."""
    half = BOX / 2
    layers = [('#2a1f3a', TRACK + 6, 0.12, 6, -8), (INK, TRACK + 8, 1, 0, 0), ('#fff6e6', TRACK - 4, 1, 0, 0),
              ('#ffffff', TRACK - 26, 0.7, -3, 3)]
    body = ''
    for colour, width, opacity, dx, dy in layers:
        for s in strokes:
            pts = [(x + dx, y + dy) for x, y in guide_of(s)]
            if s[0] == 'mark':
                x, y = pts[0]
                d = mark_d(x + half, half - y, DOT_R)
                body += (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f(width - 12)}" '
                         f'stroke-linecap="round" stroke-linejoin="round" opacity="{opacity}"/>\n')
            elif s[0] == 'dot':
                x, y = pts[0]
                r = DOT_R + (width - TRACK) / 2 + 8
                body += f'<circle cx="{f(x + half)}" cy="{f(half - y)}" r="{f(r)}" fill="{colour}" opacity="{opacity}"/>\n'
            else:
                body += (f'<path d="{polyline_d(pts, BOX, BOX)}" fill="none" stroke="{colour}" '
                         f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round" opacity="{opacity}"/>\n')
    return svg(BOX, BOX, body)


def start_and_number(s, pts):
    start = pts[0]
    if len(pts) == 1:
        return start, (start[0] + 58, start[1] + 40)
    d = sub(pts[1], pts[0])
    length = math.hypot(*d) or 1
    u = (d[0] / length, d[1] / length)
    n = (-u[1], u[0])
    return start, (start[0] - u[0] * 52 + n[0] * 52, start[1] - u[1] * 52 + n[1] * 52)


def shape_xml(name, letter, strokes, spoken=None):
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             '<!-- Generated by tools/make_tracing.py; edit the table there. -->',
             f'<TracingShape name="{name}" letter="{letter}" clip="Sounds/Voice/Letters/{spoken or letter}" '
             f'outline="Sprites/Tracing/{name}/outline" width="{BOX}" height="{BOX}">', '  <Paths>']
    for i, s in enumerate(strokes, 1):
        lay = stroke_layout(s)
        pts = guide_of(s)
        start, number = start_and_number(s, pts)
        attrs = dict(name=f'Path{i}', fillMethod=lay['fillMethod'], type=lay['type'],
                     completeOffset=lay['completeOffset'], radialAngleOffset=lay.get('radialAngleOffset', 0),
                     x=lay['x'], y=lay['y'], width=lay['width'], height=lay['height'], rotation=lay['rotation'],
                     fill=f'Sprites/Tracing/{name}/path{i}', fillKind=lay['fillKind'],
                     fillOrigin=lay['fillOrigin'], fillClockwise='true' if lay['fillClockwise'] else 'false',
                     fillWidth=lay['fillWidth'], fillHeight=lay['fillHeight'], startX=start[0], startY=start[1],
                     startRadius=START_R, number=f'Sprites/Tracing/number_{min(i, 9)}', numberX=number[0],
                     numberY=number[1], guide=points_attr(pts))
        text = ' '.join(f'{k}={quoteattr(v if isinstance(v, str) else f(v))}' for k, v in attrs.items())
        lines.append(f'    <Path {text}>')
        lines.append('      <Body>')
        for polygon in body_polygons(pts):
            lines.append(f'        <Polygon>{points_attr(polygon)}</Polygon>')
        lines.append('      </Body>')
        lines.append('    </Path>')
        with open(os.path.join(SPRITES, name, f'path{i}.svg'), 'w') as out:
            out.write(fill_svg(s, lay))
    lines += ['  </Paths>', '</TracingShape>', '']
    return '\n'.join(lines)


# Digits drawn as strokes (the rasteriser draws no text), in a 128 box.
DIGITS = {
    1: 'M 50 44 L 68 32 L 68 98',
    2: 'M 44 48 Q 50 30 66 30 Q 86 30 84 50 Q 82 66 46 98 L 88 98',
    3: 'M 44 40 Q 64 22 82 38 Q 90 58 64 62 Q 92 66 84 88 Q 66 108 42 92',
    4: 'M 76 98 L 76 30 L 40 78 L 92 78',
    5: 'M 84 32 L 50 32 L 46 60 Q 66 52 80 62 Q 92 80 78 94 Q 60 106 42 94',
    6: 'M 80 34 Q 50 34 46 64 Q 44 98 66 98 Q 86 98 86 78 Q 84 60 64 62 Q 50 64 46 74',
    7: 'M 42 32 L 88 32 L 58 98',
    8: 'M 64 62 Q 42 56 46 42 Q 52 30 64 30 Q 78 30 82 42 Q 86 56 64 62 Q 40 68 44 84 Q 48 98 64 98 Q 80 98 84 84 Q 88 68 64 62',
    9: 'M 82 56 Q 78 72 62 70 Q 44 68 44 50 Q 46 30 64 30 Q 84 32 82 56 Q 80 90 50 96',
}


def shared_pictures():
    start = (f'<circle cx="64" cy="68" r="58" fill="#2a1f3a" opacity="0.15"/>\n'
             f'<circle cx="64" cy="64" r="56" fill="#ffffff" stroke="{INK}" stroke-width="6"/>\n'
             '<circle cx="64" cy="64" r="40" fill="#5ccf6a"/>\n'
             '<circle cx="50" cy="50" r="11" fill="#ffffff" opacity="0.6"/>\n')
    write_svg('start_dot.svg', svg(128, 128, start))
    for n, d in DIGITS.items():
        body = (f'<circle cx="64" cy="68" r="56" fill="#2a1f3a" opacity="0.15"/>\n'
                f'<circle cx="64" cy="64" r="54" fill="#ff9f43" stroke="{INK}" stroke-width="6"/>\n'
                f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="13" stroke-linecap="round" '
                'stroke-linejoin="round"/>\n')
        write_svg(f'number_{n}.svg', svg(128, 128, body))
    # The win dialog: a sunny plaque under a rainbow arch; the stars land on it.
    rays = ''
    for k in range(16):
        a0 = math.radians(k * 22.5)
        a1 = math.radians(k * 22.5 + 11)
        rays += (f'<path d="M 416 300 L {f(416 + 420 * math.cos(a0))} {f(300 - 420 * math.sin(a0))} '
                 f'L {f(416 + 420 * math.cos(a1))} {f(300 - 420 * math.sin(a1))} Z" fill="#fff3b0" opacity="0.55"/>\n')
    body = (f'<ellipse cx="416" cy="300" rx="400" ry="240" fill="#fff7d6" opacity="0.5"/>\n' + rays +
            '<path d="M 96 300 A 320 240 0 0 1 736 300" fill="none" stroke="#ff6b6b" stroke-width="26"/>\n'
            '<path d="M 122 300 A 294 214 0 0 1 710 300" fill="none" stroke="#ffd24d" stroke-width="26"/>\n'
            '<path d="M 148 300 A 268 188 0 0 1 684 300" fill="none" stroke="#5ccf6a" stroke-width="26"/>\n'
            '<path d="M 174 300 A 242 162 0 0 1 658 300" fill="none" stroke="#5cb8ff" stroke-width="26"/>\n'
            '<rect x="136" y="270" width="560" height="190" rx="80" fill="#2a1f3a" opacity="0.15"/>\n'
            f'<rect x="128" y="256" width="576" height="190" rx="84" fill="#ffffff" stroke="{INK}" stroke-width="10"/>\n'
            '<rect x="152" y="276" width="528" height="70" rx="35" fill="#eef8ff"/>\n'
            # a smiling face in the middle of the plaque
            f'<circle cx="416" cy="360" r="58" fill="#ffd24d" stroke="{INK}" stroke-width="8"/>\n'
            f'<circle cx="394" cy="346" r="8" fill="{INK}"/><circle cx="438" cy="346" r="8" fill="{INK}"/>\n'
            f'<path d="M 386 372 Q 416 402 446 372" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>\n'
            '<circle cx="376" cy="378" r="9" fill="#ff9f9f" opacity="0.7"/><circle cx="456" cy="378" r="9" fill="#ff9f9f" opacity="0.7"/>\n')
    write_svg('win_dialog.svg', svg(832, 520, body))
    write_svg('title_tracing.svg', title_svg())
    write_svg('stone.svg', stone_svg())


def stone_svg():
    """The tracing game's letter stone: a smooth round pebble in pale greys that the game tints, with a
    soft shine at the top left; wide enough that a letter's box fits on its face."""
    body = ('<defs><radialGradient id="gFace" cx="38%" cy="30%" r="75%">'
            '<stop offset="0%" stop-color="#ffffff"/><stop offset="60%" stop-color="#f2f2f6"/>'
            '<stop offset="100%" stop-color="#d4d4de"/></radialGradient></defs>\n'
            '<ellipse cx="260" cy="272" rx="238" ry="228" fill="#2a1f3a" opacity="0.18"/>\n'
            f'<ellipse cx="256" cy="256" rx="236" ry="226" fill="url(#gFace)" stroke="{INK}" stroke-width="10"/>\n'
            '<ellipse cx="256" cy="262" rx="206" ry="192" fill="none" stroke="#ffffff" stroke-width="8" '
            'opacity="0.55"/>\n'
            '<ellipse cx="160" cy="124" rx="62" ry="30" fill="#ffffff" opacity="0.7" '
            'transform="rotate(-30 160 124)"/>\n'
            '<circle cx="236" cy="96" r="12" fill="#ffffff" opacity="0.6"/>\n')
    return svg(512, 512, body)


def title_svg():
    """The tracing game's title: a ribbon with a pencil drawing a wavy line and a start dot, no writing."""
    body = ('<path d="M 40 120 L 100 96 L 100 176 L 40 160 L 64 140 Z" fill="#e0568a" stroke="%s" stroke-width="8" '
            'stroke-linejoin="round"/>\n' % INK +
            '<path d="M 600 120 L 540 96 L 540 176 L 600 160 L 576 140 Z" fill="#e0568a" stroke="%s" '
            'stroke-width="8" stroke-linejoin="round"/>\n' % INK +
            '<rect x="86" y="52" width="468" height="112" rx="30" fill="#2a1f3a" opacity="0.15"/>\n'
            f'<rect x="80" y="40" width="480" height="112" rx="30" fill="#ff7aa8" stroke="{INK}" stroke-width="8"/>\n'
            '<rect x="100" y="54" width="440" height="30" rx="15" fill="#ffffff" opacity="0.35"/>\n'
            '<path d="M 150 110 Q 190 70 230 110 T 310 110 T 390 110" fill="none" stroke="#fff6e6" '
            'stroke-width="26" stroke-linecap="round"/>\n'
            '<path d="M 150 110 Q 190 70 230 110 T 310 110" fill="none" stroke="#5cb8ff" stroke-width="16" '
            'stroke-linecap="round"/>\n'
            f'<circle cx="150" cy="110" r="16" fill="#5ccf6a" stroke="{INK}" stroke-width="5"/>\n'
            # the pencil, its tip on the end of the traced line
            '<g transform="rotate(-35 310 110)">'
            f'<rect x="316" y="92" width="150" height="36" fill="#ffd24d" stroke="{INK}" stroke-width="6"/>'
            f'<rect x="446" y="92" width="34" height="36" rx="8" fill="#ff9f9f" stroke="{INK}" stroke-width="6"/>'
            f'<path d="M 316 92 L 286 110 L 316 128 Z" fill="#f5d6a8" stroke="{INK}" stroke-width="6" '
            'stroke-linejoin="round"/>'
            f'<path d="M 296 104 L 286 110 L 296 116 Z" fill="{INK}"/></g>\n')
    return svg(640, 200, body)


def write_svg(rel, content):
    path = os.path.join(SPRITES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as out:
        out.write(content)


def main():
    os.makedirs(SHAPES, exist_ok=True)
    shared_pictures()
    index = ['<?xml version="1.0" encoding="utf-8"?>',
             '<!-- Generated by tools/make_tracing.py; edit the table there. -->', '<TracingShapes>', '  <Shapes>']
    # A joined form is spoken as its letter.
    shapes = [(name, letter, strokes, None, None) for name, letter, strokes in LETTERS]
    shapes += [(name, form_letter(letter, form), strokes, letter, form) for name, letter, form, strokes in FORMS]
    for name, letter, strokes, of, form in shapes:
        os.makedirs(os.path.join(SPRITES, name), exist_ok=True)
        for s in strokes:
            if s[0] in ('line', 'arc') and length_of(guide_of(s)) < 160:
                sys.exit(f'{name}: a stroke shorter than a letter stone is wide: {s}')
        write_svg(f'{name}/outline.svg', outline_svg(strokes))
        with open(os.path.join(SHAPES, f'{name}.xml'), 'w') as out:
            out.write(shape_xml(name, letter, strokes, of))
        extra = f' of="{of}" form="{form}"' if of else ''
        index.append(f'    <Shape letter="{letter}" file="{name}"{extra}/>')
    index += ['  </Shapes>', '</TracingShapes>', '']
    with open(os.path.join(SHAPES, 'shapes.xml'), 'w') as out:
        out.write('\n'.join(index))
    print(f'{len(LETTERS)} letter shapes and {len(FORMS)} joined forms written to {os.path.relpath(SHAPES)}')


if __name__ == '__main__':
    main()
