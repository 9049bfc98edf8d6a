# Face parts drawn in a local frame: head centre (0,0), head radius ~100.
from common import *
PLUM = '#6b2450'
THROAT = '#4a1838'
TONGUE = '#ff7f9f'
TONGUE_D = '#e0567c'
BLUSH = '#ffa3bf'
EYE_W = '#ffffff'
PUPIL = '#2d1f3d'

def eyes_open():
    s = ''
    for sx in (-1, 1):
        cx = 40 * sx
        s += f'<ellipse cx="{cx}" cy="-20" rx="28" ry="32" fill="{EYE_W}" stroke="{INK}" stroke-width="5.5"/>\n'
        px = cx - 3 * sx
        s += f'<ellipse cx="{px}" cy="-13" rx="17" ry="21" fill="{PUPIL}"/>\n'
        s += f'<circle cx="{px - 6}" cy="-21" r="6.5" fill="#ffffff"/>\n'
        s += f'<circle cx="{px + 6}" cy="-5" r="3" fill="#ffffff" opacity="0.9"/>\n'
    return s

def eyes_closed():
    s = ''
    for sx in (-1, 1):
        cx = 40 * sx
        s += f'<path d="M {cx-25} -16 Q {cx} 6 {cx+25} -16" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n'
        # little lashes on the outer side
        ox = cx + 25 * sx
        s += f'<path d="M {ox - 3*sx} -14 L {ox + 6*sx} -20" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
    return s

def eyes_happy():
    s = ''
    for sx in (-1, 1):
        cx = 40 * sx
        s += f'<path d="M {cx-24} -10 Q {cx} -44 {cx+24} -10" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>\n'
    return s

def eyes_sad():
    s = ''
    for sx in (-1, 1):
        cx = 40 * sx
        # eye white with a drooping top edge (outer corner low, inner corner high)
        ox, ix = cx + 27 * sx, cx - 25 * sx
        s += (f'<path d="M {ox} -10 L {ix} -30 C {ix - 6*sx} -8 {ix + 2*sx} 14 {cx} 14 '
              f'C {cx + 20*sx} 14 {ox + 4*sx} 4 {ox} -10 Z" fill="{EYE_W}" stroke="{INK}" stroke-width="5.5" stroke-linejoin="round"/>\n')
        px = cx - 2 * sx
        s += f'<ellipse cx="{px}" cy="0" rx="13" ry="12" fill="{PUPIL}"/>\n'
        s += f'<circle cx="{px - 4}" cy="-4" r="4.5" fill="#ffffff"/>\n'
        # worried brow, inner end raised
        s += f'<path d="M {cx + 26*sx} -38 Q {cx + 4*sx} -42 {cx - 20*sx} -56" fill="none" stroke="{INK}" stroke-width="6.5" stroke-linecap="round"/>\n'
    # a tear under the left eye
    s += ('<path d="M -60 16 C -66 28 -70 34 -70 40 C -70 47 -65 51 -60 51 C -55 51 -50 47 -50 40 '
          'C -50 34 -54 28 -60 16 Z" fill="#8fd3ff" stroke="#4a90c0" stroke-width="3"/>\n')
    s += '<ellipse cx="-63" cy="38" rx="3" ry="5" fill="#ffffff" opacity="0.85"/>\n'
    return s

def eyes_squint():
    s = ''
    for sx in (-1, 1):
        cx = 40 * sx
        s += (f'<path d="M {cx + 20*sx} -38 L {cx - 18*sx} -18 L {cx + 20*sx} 2" fill="none" stroke="{INK}" '
              f'stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>\n')
    return s

def mouth_idle():
    return (f'<path d="M -34 34 Q 0 68 34 34" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n'
            f'<path d="M -40 30 Q -36 36 -30 36" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n'
            f'<path d="M 40 30 Q 36 36 30 36" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n')

MOUTH_OPEN_CENTRE = (0, 46)
def mouth_open():
    s = f'<ellipse cx="0" cy="46" rx="42" ry="38" fill="{PLUM}"/>\n'
    s += f'<ellipse cx="0" cy="40" rx="25" ry="18" fill="{THROAT}"/>\n'
    s += f'<path d="M -26 72 Q 0 50 26 72 Q 14 82 0 83 Q -14 82 -26 72 Z" fill="{TONGUE}"/>\n'
    s += f'<path d="M 0 62 L 0 74" stroke="{TONGUE_D}" stroke-width="3" stroke-linecap="round"/>\n'
    s += '<path d="M -16 11 L -4 9 L -5 21 Q -11 24 -15 20 Z" fill="#ffffff"/>\n'
    s += '<path d="M 16 11 L 4 9 L 5 21 Q 11 24 15 20 Z" fill="#ffffff"/>\n'
    s += f'<ellipse cx="0" cy="46" rx="42" ry="38" fill="none" stroke="{INK}" stroke-width="6"/>\n'
    return s

def mouth_chew():
    s = ''
    for sx in (-1, 1):
        cx = 58 * sx
        s += f'<circle cx="{cx}" cy="34" r="26" fill="{BLUSH}" opacity="0.75"/>\n'
        s += f'<circle cx="{cx - 8}" cy="25" r="6" fill="#ffffff" opacity="0.7"/>\n'
        s += f'<path d="M {cx + 14*sx} 12 Q {cx + 34*sx} 34 {cx + 14*sx} 56" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
    s += f'<path d="M -22 44 Q -11 34 0 44 Q 11 54 22 44" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>\n'
    return s

def mouth_spit():
    s = f'<path d="M -36 36 Q 0 24 36 40 Q 24 58 2 56 Q -24 56 -36 36 Z" fill="{PLUM}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
    s += f'<path d="M -16 48 Q -20 86 2 88 Q 22 88 18 48 Z" fill="{TONGUE}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
    s += f'<path d="M 1 58 L 2 76" stroke="{TONGUE_D}" stroke-width="3.5" stroke-linecap="round"/>\n'
    s += '<circle cx="48" cy="66" r="6" fill="#bfe8ff" stroke="#4a90c0" stroke-width="2.5"/>\n'
    s += '<circle cx="60" cy="52" r="4" fill="#bfe8ff" stroke="#4a90c0" stroke-width="2"/>\n'
    s += '<circle cx="42" cy="82" r="3.5" fill="#bfe8ff" stroke="#4a90c0" stroke-width="2"/>\n'
    return s

def mouth_sad():
    return f'<path d="M -30 62 Q -16 44 0 45 Q 16 44 30 62" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n'

def mouth_happy():
    s = f'<path d="M -46 26 L 46 26 Q 46 88 0 88 Q -46 88 -46 26 Z" fill="{PLUM}"/>\n'
    s += '<path d="M -43 26 L 43 26 L 41 37 Q 0 43 -41 37 Z" fill="#ffffff"/>\n'
    s += f'<path d="M -26 78 Q 0 58 26 78 Q 14 86 0 87 Q -14 86 -26 78 Z" fill="{TONGUE}"/>\n'
    s += f'<path d="M -46 26 L 46 26 Q 46 88 0 88 Q -46 88 -46 26 Z" fill="none" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
    return s

PARTS = {
    'eyes_open': eyes_open, 'eyes_closed': eyes_closed, 'eyes_happy': eyes_happy, 'eyes_sad': eyes_sad, 'eyes_squint': eyes_squint,
    'mouth_idle': mouth_idle, 'mouth_open': mouth_open, 'mouth_chew': mouth_chew, 'mouth_spit': mouth_spit,
    'mouth_sad': mouth_sad, 'mouth_happy': mouth_happy,
}
