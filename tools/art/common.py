import os, math
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'Sprites')
INK = '#3b2a4a'

def hx(c):
    c = c.lstrip('#'); return [int(c[i:i+2], 16) for i in (0, 2, 4)]
def tohex(v):
    return '#' + ''.join('%02x' % max(0, min(255, int(round(x)))) for x in v)
def lighten(c, f):
    return tohex([x + (255 - x) * f for x in hx(c)])
def darken(c, f):
    return tohex([x * (1 - f) for x in hx(c)])

def svg(w, h, body, defs=''):
    s = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
    if defs:
        s += '<defs>\n' + defs + '</defs>\n'
    return s + body + '</svg>\n'

written = []
def write(rel, content):
    p = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, 'w') as f:
        f.write(content)
    written.append(p)

def pc(v):
    # nanosvg reads bare fractions as user units, so bounding-box values go as percentages
    return f(v * 100) + '%'

def radial(gid, stops, cx=0.36, cy=0.3, r=0.78):
    s = f'<radialGradient id="{gid}" cx="{pc(cx)}" cy="{pc(cy)}" r="{pc(r)}">\n'
    for off, col, *op in stops:
        o = f' stop-opacity="{op[0]}"' if op else ''
        s += f'  <stop offset="{pc(off)}" stop-color="{col}"{o}/>\n'
    return s + '</radialGradient>\n'

def linear(gid, stops, x1=0, y1=0, x2=0, y2=1, units=None):
    u = f' gradientUnits="{units}"' if units else ''
    if units:
        s = f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{u}>\n'
    else:
        s = f'<linearGradient id="{gid}" x1="{pc(x1)}" y1="{pc(y1)}" x2="{pc(x2)}" y2="{pc(y2)}">\n'
    for off, col, *op in stops:
        o = f' stop-opacity="{op[0]}"' if op else ''
        s += f'  <stop offset="{pc(off)}" stop-color="{col}"{o}/>\n'
    return s + '</linearGradient>\n'

def ball_grad(gid, col, light=0.45, dark=0.2):
    return radial(gid, [(0, lighten(col, light)), (0.5, col), (1, darken(col, dark))])

def f(v):
    return ('%.3f' % v).rstrip('0').rstrip('.')

def star_points(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts

def rounded_star_path(cx, cy, ro, ri, n=5, rot=-90, round_=0.25):
    """Star with softened tips using quadratic curves through each point."""
    pts = star_points(cx, cy, ro, ri, n, rot)
    m = len(pts)
    d = ''
    for i in range(m):
        p0 = pts[i - 1]; p1 = pts[i]; p2 = pts[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * round_, p1[1] + (p0[1] - p1[1]) * round_)
        b = (p1[0] + (p2[0] - p1[0]) * round_, p1[1] + (p2[1] - p1[1]) * round_)
        d += ('M' if i == 0 else 'L') + f' {f(a[0])} {f(a[1])} Q {f(p1[0])} {f(p1[1])} {f(b[0])} {f(b[1])} '
    return d + 'Z'

def poly(pts):
    return ' '.join(f'{f(x)},{f(y)}' for x, y in pts)
