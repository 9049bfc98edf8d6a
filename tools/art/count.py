# Count to ten's number stones: a big round pebble per number, each its own colour, with as many dots
# as its number along the bottom, so a child who cannot read the digit yet can count it. The game
# writes the digit itself in the upper middle. Run: python3 tools/art/count.py
from common import *
from backgrounds import flower, tuft
from minigames import W, H, playroom

# One colour per number, bright and far apart so two stones in a row never look alike.
COLOURS = ['#ff6b8a', '#ffb347', '#ffd84d', '#8be07a', '#4fd1c5',
           '#6cc6ff', '#8f9bff', '#c49bff', '#ff8fd8', '#ff7f50']

STONE = ('M 128 22 C 196 20 236 60 236 124 C 236 190 196 228 128 228 '
         'C 60 228 20 190 20 126 C 20 62 60 24 128 22 Z')


def pips(n):
    # Five to a row, the second row under the first, each row centred.
    rows = [min(n, 5)] + ([n - 5] if n > 5 else [])
    # Two rows are smaller, so they keep to the bottom under the digit.
    r = 12 if len(rows) == 1 else 10
    ys = [186] if len(rows) == 1 else [182, 206]
    s = ''
    for count, y in zip(rows, ys):
        step = 30 if len(rows) == 1 else 26
        x0 = 128 - (count - 1) * step / 2
        for i in range(count):
            x = x0 + i * step
            s += f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#ffffff" stroke="{INK}" stroke-width="4"/>\n'
    return s


def stone(n):
    col = COLOURS[n - 1]
    defs = radial('face', [(0, lighten(col, 0.5)), (0.55, col), (1, darken(col, 0.22))], 0.36, 0.3, 0.8)
    b = '<ellipse cx="132" cy="234" rx="92" ry="16" fill="#2a1f3a" opacity="0.22"/>\n'
    b += f'<path d="{STONE}" fill="url(#face)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>\n'
    # The light from the top left, and a darker rim at the bottom right.
    b += ('<path d="M 60 70 C 78 46 110 38 136 40" fill="none" stroke="#ffffff" stroke-width="12" '
          'stroke-linecap="round" opacity="0.7"/>\n')
    b += '<ellipse cx="56" cy="98" rx="9" ry="13" fill="#ffffff" opacity="0.55"/>\n'
    b += ('<path d="M 210 168 C 196 200 166 216 128 218" fill="none" stroke="#2a1f3a" stroke-width="8" '
          'stroke-linecap="round" opacity="0.16"/>\n')
    # A soft plate the digit stands on, so the white digit reads on every colour.
    b += f'<ellipse cx="128" cy="90" rx="68" ry="54" fill="{darken(col, 0.35)}" opacity="0.35"/>\n'
    b += pips(n)
    return svg(256, 256, b, defs)


def mark_todo():
    # The row at the top counts the numbers fed: a number still to come is the stone's outline, empty,
    # and takes its stone's picture once the monster has eaten it.
    b = (f'<path d="{STONE}" fill="#ffffff" fill-opacity="0.5" stroke="{INK}" stroke-width="10" '
         f'stroke-opacity="0.5" stroke-linejoin="round" stroke-dasharray="22 16"/>\n')
    return svg(256, 256, b)


def background():
    # The playroom of the mini-game screen with its toys put away: no balloons or dotted blocks that a
    # child could take for stones, and a calm sky the stones stand out on.
    b, defs = playroom([(0, '#bfe8ff'), (0.6, '#e4f6ff'), (1, '#f6fcff')], (800, 130))
    for (x, y, sc) in ((330, 790, 1.0), (940, 790, 1.1), (160, 760, 0.8), (1120, 770, 0.8)):
        b += tuft(x, y, sc)
    b += flower(300, 730, 0.9, '#ff9ec4') + flower(980, 740, 0.9, '#ffffff')
    write('Backgrounds/bg_count.svg', svg(W, H, b, defs))


def build():
    background()
    for n in range(1, 11):
        write(f'CountToTen/stone_{n}.svg', stone(n))
    write('CountToTen/mark_todo.svg', mark_todo())


if __name__ == '__main__':
    build()
    print('\n'.join(written))
