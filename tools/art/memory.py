"""Pictures of the memory game: the word pictures of the couples, the card parts, the dimmer and the
titles of the memory game and of petting.

Run `python3 tools/art/memory.py` from anywhere; it writes under assets/Sprites/MemoryGame/ and
assets/Sprites/Petting/, and reads the couples from assets/Gameplay/MemoryGame/couples.xml (every
picture the table names must be drawn here). `--sheet FILE.png` also renders every picture on its
card, beside its letter stone, into one contact sheet (needs rsvg-convert, package librsvg2-bin).
"""
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

from common import *
from stones import PEBBLE, sparkle_d
from screens import eye, cheeks, smile, shine, monster_face, ribbon
from memory_kit import SW, ol, ground, dot_eye, limb
import memory_pictures

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
COUPLES = os.path.join(ROOT, 'assets', 'Gameplay', 'MemoryGame', 'couples.xml')

CARD_W, CARD_H, CARD_R = 220, 260, 28
PIC_BOX = (18, 38, 184)     # where a picture goes on the card face: left, top, size


# ------------------------------------------------------------------ animals
def rabbit():
    col, ear = '#f2eef6', '#ffb3c8'
    defs = ball_grad('gFur', col, 0.6, 0.16)
    b = ground(128, 236, 70)
    for sx, rot in ((-1, -10), (1, 12)):
        x = 128 + sx * 30
        b += f'<ellipse cx="{x}" cy="60" rx="24" ry="58" fill="url(#gFur)" {ol()} transform="rotate({rot} {x} 110)"/>\n'
        b += f'<ellipse cx="{x}" cy="64" rx="11" ry="40" fill="{ear}" transform="rotate({rot} {x} 110)"/>\n'
    b += f'<ellipse cx="128" cy="198" rx="66" ry="42" fill="url(#gFur)" {ol()}/>\n'
    for x in (92, 164):
        b += f'<ellipse cx="{x}" cy="228" rx="24" ry="12" fill="url(#gFur)" {ol()}/>\n'
    b += f'<circle cx="128" cy="136" r="60" fill="url(#gFur)" {ol()}/>\n'
    b += shine(100, 104, 16, 8, 0.8)
    b += dot_eye(106, 130, 9) + dot_eye(150, 130, 9)
    b += cheeks(92, 164, 154, 11, 7)
    b += f'<path d="M 120 148 Q 128 142 136 148 Q 128 160 120 148 Z" fill="#ff7f9f" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
    b += f'<path d="M 128 156 L 128 164 M 116 168 Q 128 176 128 164 Q 128 176 140 168" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
    b += f'<path d="M 122 170 L 122 180 L 134 180 L 134 170" fill="#ffffff" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>\n'
    for sx in (-1, 1):
        b += f'<path d="M {128 + sx * 22} 158 L {128 + sx * 56} 152 M {128 + sx * 22} 164 L {128 + sx * 54} 168" stroke="{INK}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>\n'
    return defs, b


def lion():
    mane, face = '#e0842a', '#ffc94d'
    defs = ball_grad('gMane', mane, 0.35, 0.2) + ball_grad('gFace', face, 0.25, 0.12)
    b = ground(128, 238, 80)
    pts = []
    n = 14
    for i in range(n):
        a = math.radians(i * 360 / n)
        pts.append((128 + 100 * math.cos(a), 124 + 100 * math.sin(a)))
    d = ''
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        am = math.radians((i + 0.5) * 360 / n)
        c = (128 + 122 * math.cos(am), 124 + 122 * math.sin(am))
        d += ('M' if i == 0 else 'L') + f' {f(p[0])} {f(p[1])} Q {f(c[0])} {f(c[1])} {f(q[0])} {f(q[1])} '
    b += f'<path d="{d}Z" fill="url(#gMane)" {ol()}/>\n'
    for sx in (-1, 1):
        b += f'<circle cx="{128 + sx * 52}" cy="70" r="20" fill="{face}" {ol()}/>\n'
        b += f'<circle cx="{128 + sx * 52}" cy="72" r="9" fill="#e89a3a"/>\n'
    b += f'<circle cx="128" cy="130" r="72" fill="url(#gFace)" {ol()}/>\n'
    b += shine(98, 90, 18, 8, 0.7)
    b += dot_eye(102, 118, 10) + dot_eye(154, 118, 10)
    b += f'<ellipse cx="128" cy="164" rx="38" ry="26" fill="#fff1c6" stroke="{INK}" stroke-width="4"/>\n'
    b += f'<path d="M 114 146 Q 128 140 142 146 Q 136 160 128 160 Q 120 160 114 146 Z" fill="#7a3b2a" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
    b += f'<path d="M 128 160 L 128 170 M 112 174 Q 120 184 128 172 Q 136 184 144 174" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
    b += cheeks(86, 170, 150, 11, 7)
    return defs, b


def duck():
    col = '#ffd84d'
    defs = ball_grad('gDuck', col, 0.55, 0.15) + linear('gWater', [(0, '#8fd8ff'), (1, '#4aa8e8')])
    b = f'<path d="M 18 206 Q 128 188 238 206 L 238 238 Q 128 250 18 238 Z" fill="url(#gWater)" {ol()}/>\n'
    # body with a tail tip to the right, head to the left
    b += f'<path d="M 56 170 Q 52 222 124 222 Q 200 222 214 184 Q 226 150 236 132 Q 200 146 180 146 Q 150 120 110 140 Q 60 140 56 170 Z" fill="url(#gDuck)" {ol()}/>\n'
    b += f'<path d="M 120 166 Q 156 150 192 170 Q 170 196 128 188 Z" fill="#f5b62e" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
    b += f'<circle cx="92" cy="96" r="50" fill="url(#gDuck)" {ol()}/>\n'
    b += shine(74, 70, 14, 7, 0.8)
    b += f'<path d="M 48 104 Q 14 98 10 112 Q 16 128 50 122 Z" fill="#ff9b3d" {ol()}/>\n'
    b += f'<path d="M 14 113 Q 30 114 48 113" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n'
    b += dot_eye(80, 88, 9)
    b += cheeks(98, 98, 112, 10, 6)
    b += '<path d="M 40 228 Q 60 222 80 228 M 170 232 Q 190 226 210 232" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>\n'
    return defs, b


def fox():
    col = '#f2862e'
    defs = ball_grad('gFox', col, 0.45, 0.2)
    b = ground(128, 238, 76)
    for sx in (-1, 1):
        b += f'<path d="M {128 + sx * 30} 82 L {128 + sx * 74} 22 L {128 + sx * 88} 104 Z" fill="url(#gFox)" {ol()}/>\n'
        b += f'<path d="M {128 + sx * 48} 84 L {128 + sx * 72} 46 L {128 + sx * 78} 96 Z" fill="#5a3a3a"/>\n'
    # a wide face narrowing to the snout
    face = 'M 40 110 Q 50 70 128 70 Q 206 70 216 110 Q 222 150 170 186 Q 146 206 128 212 Q 110 206 86 186 Q 34 150 40 110 Z'
    b += f'<path d="{face}" fill="url(#gFox)" {ol()}/>\n'
    for sx in (-1, 1):
        b += f'<path d="M {128 + sx * 88} 124 Q {128 + sx * 60} 136 {128 + sx * 8} 172 Q {128 + sx * 4} 200 128 210 Q {128 + sx * 40} 196 {128 + sx * 72} 168 Q {128 + sx * 92} 146 {128 + sx * 88} 124 Z" fill="#fff8ee"/>\n'
    b += f'<path d="{face}" fill="none" {ol()}/>\n'
    b += shine(86, 90, 18, 8, 0.6)
    b += dot_eye(96, 124, 10) + dot_eye(160, 124, 10)
    b += f'<ellipse cx="128" cy="192" rx="14" ry="10" fill="{INK}"/>\n'
    b += '<circle cx="123" cy="188" r="4" fill="#ffffff" opacity="0.8"/>\n'
    b += f'<path d="M 116 206 Q 128 214 140 206" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n'
    b += cheeks(80, 176, 150, 11, 7)
    return defs, b


def camel():
    # the camel of the desert: one hump, a long neck curving up to the head on the right
    col = '#e0b070'
    defs = ball_grad('gCamel', col, 0.45, 0.2)
    b = ground(130, 238, 96)
    outs, fills = '', ''
    for x in (70, 96, 160, 186):
        o, i = limb(x, 160, x - 2, 228, darken(col, 0.08), 18)
        outs += o; fills += i
    b += outs + fills
    body = ('M 48 150 Q 42 112 78 106 Q 98 40 136 48 Q 170 58 176 108 Q 190 112 196 126 '
            'Q 204 110 200 80 Q 198 50 222 48 Q 246 50 244 70 Q 240 84 226 86 Q 222 130 210 162 '
            'Q 190 182 130 180 Q 60 184 48 150 Z')
    b += f'<path d="{body}" fill="url(#gCamel)" {ol()}/>\n'
    b += f'<path d="M 48 136 Q 30 144 32 168" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>\n'
    b += f'<path d="M 226 54 L 232 40 L 238 56" fill="{col}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
    b += dot_eye(226, 64, 6)
    b += f'<path d="M 240 76 Q 234 80 230 78" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n'
    b += shine(112, 74, 16, 7, 0.6)
    b += f'<path d="M 74 180 L 72 200 M 184 176 L 184 196" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.35"/>\n'
    return defs, b


def bear():
    col = '#b0703e'
    defs = ball_grad('gBear', col, 0.4, 0.22)
    b = ground(128, 238, 80)
    b += f'<ellipse cx="128" cy="196" rx="62" ry="44" fill="url(#gBear)" {ol()}/>\n'
    b += f'<ellipse cx="128" cy="204" rx="34" ry="26" fill="#e8c39a"/>\n'
    for sx in (-1, 1):
        b += f'<ellipse cx="{128 + sx * 44}" cy="228" rx="24" ry="14" fill="url(#gBear)" {ol()}/>\n'
        b += f'<circle cx="{128 + sx * 60}" cy="52" r="26" fill="url(#gBear)" {ol()}/>\n'
        b += f'<circle cx="{128 + sx * 60}" cy="54" r="12" fill="#e8c39a"/>\n'
    b += f'<circle cx="128" cy="112" r="70" fill="url(#gBear)" {ol()}/>\n'
    b += shine(98, 76, 18, 8, 0.55)
    b += dot_eye(102, 104, 10) + dot_eye(154, 104, 10)
    b += f'<ellipse cx="128" cy="144" rx="32" ry="24" fill="#f0d2ae" stroke="{INK}" stroke-width="4"/>\n'
    b += f'<ellipse cx="128" cy="134" rx="12" ry="9" fill="{INK}"/>\n'
    b += f'<path d="M 128 142 L 128 150 M 116 152 Q 128 162 140 152" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>\n'
    b += cheeks(88, 168, 134, 11, 7)
    return defs, b


def fish():
    col = '#ff8a3d'
    defs = ball_grad('gFish', col, 0.5, 0.18)
    b = f'<path d="M 178 128 L 236 82 Q 224 128 236 174 Z" fill="{darken(col, 0.1)}" {ol()}/>\n'
    b += f'<path d="M 92 80 Q 120 40 160 82 Z" fill="{darken(col, 0.1)}" {ol()}/>\n'
    b += f'<path d="M 110 174 Q 126 204 150 178 Z" fill="{darken(col, 0.1)}" {ol()}/>\n'
    b += f'<path d="M 24 128 Q 60 70 130 74 Q 180 80 192 128 Q 180 176 130 182 Q 60 186 24 128 Z" fill="url(#gFish)" {ol()}/>\n'
    for x, y in ((116, 112), (140, 128), (116, 146), (156, 106), (156, 150)):
        b += f'<path d="M {x} {y - 14} Q {x + 12} {y} {x} {y + 14}" fill="none" stroke="#ffd2a8" stroke-width="5" stroke-linecap="round"/>\n'
    b += f'<path d="M 90 86 Q 100 128 90 170" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round" opacity="0.6"/>\n'
    b += shine(70, 96, 14, 7, 0.7)
    b += dot_eye(62, 118, 10)
    b += f'<path d="M 30 138 Q 40 146 50 140" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
    for x, y, r in ((22, 70, 10), (40, 40, 7), (20, 20, 5)):
        b += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#d8f3ff" stroke="#4aa8e8" stroke-width="3"/>\n'
    return defs, b


def frog():
    col = '#5cc95a'
    defs = ball_grad('gFrog', col, 0.5, 0.2)
    b = ground(128, 236, 96)
    for sx in (-1, 1):
        b += f'<ellipse cx="{128 + sx * 70}" cy="214" rx="40" ry="20" fill="url(#gFrog)" {ol()}/>\n'
    b += f'<ellipse cx="128" cy="178" rx="74" ry="54" fill="url(#gFrog)" {ol()}/>\n'
    b += f'<ellipse cx="128" cy="192" rx="44" ry="32" fill="#d8f5a8"/>\n'
    for sx in (-1, 1):
        b += f'<ellipse cx="{128 + sx * 36}" cy="222" rx="20" ry="12" fill="url(#gFrog)" {ol()}/>\n'
    b += f'<ellipse cx="128" cy="122" rx="92" ry="58" fill="url(#gFrog)" {ol()}/>\n'
    for sx in (-1, 1):
        x = 128 + sx * 50
        b += f'<circle cx="{x}" cy="70" r="32" fill="url(#gFrog)" {ol()}/>\n'
        b += f'<circle cx="{x}" cy="70" r="20" fill="#ffffff" stroke="{INK}" stroke-width="4"/>\n'
        b += f'<circle cx="{x + sx * -2}" cy="74" r="11" fill="{INK}"/>\n'
        b += f'<circle cx="{x - 4}" cy="68" r="4" fill="#ffffff"/>\n'
    b += shine(72, 108, 14, 7, 0.6)
    b += f'<path d="M 66 128 Q 128 176 190 128" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n'
    b += cheeks(58, 198, 136, 12, 7)
    b += f'<circle cx="116" cy="106" r="3.5" fill="{INK}"/><circle cx="140" cy="106" r="3.5" fill="{INK}"/>\n'
    return defs, b


def cat():
    col = '#b9b2c8'
    defs = ball_grad('gCat', col, 0.5, 0.2)
    b = ground(128, 238, 80)
    b += f'<path d="M 196 214 Q 244 206 232 150 Q 228 136 216 140" fill="none" stroke="{INK}" stroke-width="{SW + 16}" stroke-linecap="round"/>\n'
    b += f'<path d="M 196 214 Q 244 206 232 150 Q 228 136 216 140" fill="none" stroke="{col}" stroke-width="16" stroke-linecap="round"/>\n'
    b += f'<ellipse cx="128" cy="196" rx="64" ry="42" fill="url(#gCat)" {ol()}/>\n'
    for sx in (-1, 1):
        b += f'<ellipse cx="{128 + sx * 32}" cy="230" rx="22" ry="12" fill="url(#gCat)" {ol()}/>\n'
        b += f'<path d="M {128 + sx * 26} 80 L {128 + sx * 66} 26 L {128 + sx * 76} 100 Z" fill="url(#gCat)" {ol()}/>\n'
        b += f'<path d="M {128 + sx * 40} 78 L {128 + sx * 62} 46 L {128 + sx * 66} 90 Z" fill="#ffb3c8"/>\n'
    b += f'<ellipse cx="128" cy="120" rx="74" ry="62" fill="url(#gCat)" {ol()}/>\n'
    for dx in (-14, 0, 14):
        b += f'<path d="M {128 + dx} 62 L {128 + dx} 80" stroke="#8a82a0" stroke-width="6" stroke-linecap="round"/>\n'
    b += shine(94, 86, 16, 8, 0.6)
    for sx in (-1, 1):
        x = 128 + sx * 30
        b += f'<ellipse cx="{x}" cy="114" rx="14" ry="17" fill="#b8e86a" stroke="{INK}" stroke-width="4"/>\n'
        b += f'<ellipse cx="{x}" cy="116" rx="5" ry="13" fill="{INK}"/>\n'
        b += f'<circle cx="{x - 4}" cy="108" r="3.5" fill="#ffffff"/>\n'
        b += f'<path d="M {128 + sx * 26} 148 L {128 + sx * 70} 138 M {128 + sx * 26} 156 L {128 + sx * 70} 160" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>\n'
    b += f'<path d="M 120 140 L 136 140 L 128 150 Z" fill="#ff7f9f" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
    b += f'<path d="M 128 150 L 128 156 M 116 158 Q 122 166 128 156 Q 134 166 140 158" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>\n'
    b += cheeks(86, 170, 146, 10, 6)
    return defs, b


# ------------------------------------------------------------------ food
def apple():
    col = '#ff4f4f'
    defs = ball_grad('gApple', col, 0.5, 0.22) + ball_grad('gLeaf', '#6cc94e', 0.4, 0.2)
    b = ground(128, 236, 72)
    b += (f'<path d="M 128 70 Q 92 46 60 66 Q 22 96 34 150 Q 48 214 100 222 Q 116 224 128 214 '
          f'Q 140 224 156 222 Q 208 214 222 150 Q 234 96 196 66 Q 164 46 128 70 Z" fill="url(#gApple)" {ol()}/>\n')
    b += f'<path d="M 128 72 Q 126 48 138 28" fill="none" stroke="{INK}" stroke-width="{SW + 8}" stroke-linecap="round"/>\n'
    b += '<path d="M 128 72 Q 126 48 138 28" fill="none" stroke="#8a5a3a" stroke-width="8" stroke-linecap="round"/>\n'
    b += f'<path d="M 136 46 Q 162 14 200 28 Q 178 64 136 46 Z" fill="url(#gLeaf)" {ol()}/>\n'
    b += '<path d="M 142 44 Q 168 36 190 30" fill="none" stroke="#3f8a30" stroke-width="3" stroke-linecap="round"/>\n'
    b += shine(74, 104, 20, 10, 0.75)
    b += '<circle cx="96" cy="82" r="6" fill="#ffffff" opacity="0.7"/>\n'
    return defs, b


def bread():
    # round flatbread, the bread on the table at home: two loaves, the front one puffed and browned
    col = '#f0c888'
    defs = ball_grad('gBread', col, 0.45, 0.18) + ball_grad('gBread2', darken(col, 0.06), 0.4, 0.2)
    b = ground(128, 214, 110, 14)
    b += f'<ellipse cx="140" cy="112" rx="98" ry="58" fill="url(#gBread2)" {ol()}/>\n'
    b += f'<ellipse cx="118" cy="150" rx="106" ry="62" fill="url(#gBread)" {ol()}/>\n'
    b += f'<ellipse cx="118" cy="146" rx="84" ry="44" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.35"/>\n'
    for x, y, rx, ry in ((70, 136, 13, 8), (112, 120, 10, 6), (150, 142, 14, 8), (96, 168, 11, 7),
                         (160, 174, 9, 6), (126, 152, 7, 5), (176, 122, 8, 5), (52, 164, 8, 5)):
        b += f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#b8742e" opacity="0.55"/>\n'
    b += shine(72, 118, 18, 7, 0.55, -12)
    return defs, b


def grapes():
    col = '#9a5ad8'
    defs = ball_grad('gGrape', col, 0.55, 0.22) + ball_grad('gLeaf', '#6cc94e', 0.4, 0.2)
    b = ground(128, 240, 56)
    b += f'<path d="M 128 62 Q 124 36 140 18" fill="none" stroke="{INK}" stroke-width="{SW + 8}" stroke-linecap="round"/>\n'
    b += '<path d="M 128 62 Q 124 36 140 18" fill="none" stroke="#8a5a3a" stroke-width="8" stroke-linecap="round"/>\n'
    b += (f'<path d="M 132 44 Q 160 10 206 26 Q 200 44 214 56 Q 190 62 180 78 Q 160 60 132 44 Z" '
          f'fill="url(#gLeaf)" {ol()}/>\n')
    berries = [(100, 84), (156, 84), (128, 78), (74, 116), (128, 114), (182, 116), (100, 146), (156, 146),
               (128, 176), (128, 212)]
    for x, y in berries:
        b += f'<circle cx="{x}" cy="{y}" r="28" fill="url(#gGrape)" stroke="{INK}" stroke-width="6"/>\n'
        b += f'<ellipse cx="{x - 9}" cy="{y - 10}" rx="8" ry="5" fill="#ffffff" opacity="0.7" transform="rotate(-30 {x - 9} {y - 10})"/>\n'
    return defs, b


def lemon():
    col = '#ffe14d'
    defs = ball_grad('gLemon', col, 0.55, 0.18) + ball_grad('gLeaf', '#6cc94e', 0.4, 0.2)
    b = ground(128, 220, 84)
    b += (f'<path d="M 20 136 Q 30 128 38 120 Q 60 60 128 58 Q 196 60 218 120 Q 226 128 236 136 '
          f'Q 226 144 218 152 Q 196 206 128 206 Q 60 206 38 152 Q 30 144 20 136 Z" fill="url(#gLemon)" {ol()}/>\n')
    b += f'<path d="M 132 60 Q 150 20 196 22 Q 186 62 132 60 Z" fill="url(#gLeaf)" {ol()}/>\n'
    for x, y in ((90, 150), (150, 170), (176, 120), (110, 100), (140, 136)):
        b += f'<circle cx="{x}" cy="{y}" r="3.5" fill="#e0b020" opacity="0.6"/>\n'
    b += shine(82, 94, 22, 10, 0.8)
    return defs, b


def banana():
    col = '#ffd93d'
    defs = ball_grad('gBan', col, 0.5, 0.2)
    b = ground(128, 226, 90)
    d = ('M 40 60 Q 34 170 128 196 Q 192 210 230 168 Q 236 158 226 156 Q 186 176 138 160 '
         'Q 72 136 62 58 Q 60 46 50 48 Q 40 50 40 60 Z')
    b += f'<path d="{d}" fill="url(#gBan)" {ol()}/>\n'
    b += '<path d="M 52 80 Q 66 150 130 178 Q 180 194 220 170" fill="none" stroke="#e8b020" stroke-width="5" stroke-linecap="round" opacity="0.7"/>\n'
    b += f'<path d="M 42 50 L 38 30 Q 48 24 56 30 L 58 48 Z" fill="#8a6a2a" {ol()}/>\n'
    b += f'<circle cx="230" cy="162" r="7" fill="#6a4a1a"/>\n'
    b += shine(60, 110, 8, 22, 0.6, -20)
    return defs, b


# ------------------------------------------------------------------ things
def house():
    defs = linear('gWall', [(0, '#fff4d8'), (1, '#f0d8a8')]) + linear('gRoof', [(0, '#ff7a6a'), (1, '#d8473e')])
    b = ground(128, 236, 104)
    b += f'<path d="M 172 56 L 172 24 L 196 24 L 196 80 Z" fill="#c9826a" {ol()}/>\n'
    b += f'<path d="M 46 112 L 46 228 L 210 228 L 210 112 Z" fill="url(#gWall)" {ol()}/>\n'
    b += f'<path d="M 20 124 L 128 30 L 236 124 Q 240 134 228 134 L 28 134 Q 16 134 20 124 Z" fill="url(#gRoof)" {ol()}/>\n'
    b += '<path d="M 56 112 L 128 50" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.45"/>\n'
    b += f'<path d="M 106 228 L 106 172 Q 106 152 128 152 Q 150 152 150 172 L 150 228 Z" fill="#8a5a3a" {ol()}/>\n'
    b += '<circle cx="140" cy="194" r="5" fill="#ffd84d"/>\n'
    for x in (60, 164):
        b += f'<rect x="{x}" y="152" width="34" height="34" rx="4" fill="#8fd8ff" {ol()}/>\n'
        b += f'<path d="M {x + 17} 152 L {x + 17} 186 M {x} 169 L {x + 34} 169" stroke="{INK}" stroke-width="4"/>\n'
    b += '<circle cx="128" cy="98" r="12" fill="#8fd8ff" stroke="#3b2a4a" stroke-width="5"/>\n'
    return defs, b


def flower():
    defs = ball_grad('gPetal', '#ff7fb0', 0.5, 0.15) + ball_grad('gMid', '#ffd84d', 0.5, 0.2)
    defs += ball_grad('gLeaf', '#6cc94e', 0.4, 0.2)
    b = ground(128, 240, 50)
    b += f'<path d="M 128 120 Q 120 180 128 236" fill="none" stroke="{INK}" stroke-width="{SW + 10}" stroke-linecap="round"/>\n'
    b += '<path d="M 128 120 Q 120 180 128 236" fill="none" stroke="#4caf50" stroke-width="10" stroke-linecap="round"/>\n'
    b += f'<path d="M 124 200 Q 80 170 56 196 Q 88 226 124 200 Z" fill="url(#gLeaf)" {ol()}/>\n'
    b += f'<path d="M 128 184 Q 170 150 200 172 Q 170 206 128 184 Z" fill="url(#gLeaf)" {ol()}/>\n'
    for i in range(5):
        a = math.radians(-90 + i * 72)
        x, y = 128 + 46 * math.cos(a), 92 + 46 * math.sin(a)
        b += f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="32" ry="36" fill="url(#gPetal)" {ol()} transform="rotate({f(i * 72)} {f(x)} {f(y)})"/>\n'
    b += f'<circle cx="128" cy="92" r="28" fill="url(#gMid)" {ol()}/>\n'
    b += eye(118, 88, 4.5, 5.5) + eye(138, 88, 4.5, 5.5)
    b += smile(128, 100, 8, 4)
    return defs, b


def sun():
    defs = ball_grad('gSun', '#ffd84d', 0.5, 0.15)
    b = ''
    for i in range(12):
        a = math.radians(i * 30)
        x0, y0 = 128 + 78 * math.cos(a), 128 + 78 * math.sin(a)
        x1, y1 = 128 + 118 * math.cos(a), 128 + 118 * math.sin(a)
        b += f'<path d="M {f(x0)} {f(y0)} L {f(x1)} {f(y1)}" stroke="{INK}" stroke-width="{SW + 14}" stroke-linecap="round"/>\n'
        b += f'<path d="M {f(x0)} {f(y0)} L {f(x1)} {f(y1)}" stroke="#ffb52e" stroke-width="14" stroke-linecap="round"/>\n'
    b += f'<circle cx="128" cy="128" r="76" fill="url(#gSun)" {ol()}/>\n'
    b += shine(100, 96, 18, 9, 0.7)
    b += dot_eye(104, 120, 9) + dot_eye(152, 120, 9)
    b += smile(128, 146, 24, 6, 0.5)
    b += cheeks(88, 168, 146, 11, 7)
    return defs, b


def star():
    defs = ball_grad('gStar', '#ffd84d', 0.5, 0.15)
    b = ground(128, 236, 70)
    b += f'<path d="{rounded_star_path(128, 134, 118, 52, 5, -90, 0.2)}" fill="url(#gStar)" {ol()}/>\n'
    b += shine(96, 108, 16, 8, 0.7)
    b += dot_eye(110, 134, 8) + dot_eye(146, 134, 8)
    b += smile(128, 154, 14, 5, 0.5)
    b += cheeks(96, 160, 154, 9, 6)
    return defs, b


def drum():
    defs = linear('gDrum', [(0, '#ff6b6b'), (0.5, '#e84848'), (1, '#b83030')], 0, 0, 1, 0)
    defs += linear('gSkin', [(0, '#fffaf0'), (1, '#f0e2c8')])
    b = ground(128, 226, 96)
    for x0, y0, x1, y1 in ((96, 92, 30, 16), (160, 92, 226, 16)):
        b += f'<path d="M {x0} {y0} L {x1} {y1}" stroke="{INK}" stroke-width="{SW + 10}" stroke-linecap="round"/>\n'
        b += f'<path d="M {x0} {y0} L {x1} {y1}" stroke="#c98a4a" stroke-width="10" stroke-linecap="round"/>\n'
        b += f'<circle cx="{x1}" cy="{y1}" r="13" fill="#f5d6a8" {ol()}/>\n'
    b += f'<path d="M 36 110 L 36 190 Q 128 232 220 190 L 220 110 Z" fill="url(#gDrum)" {ol()}/>\n'
    # the cord zigzags between the top and the bottom rim
    pts = []
    for i in range(9):
        x = 40 + i * 22
        top = 124 + math.sin(math.pi * (x - 36) / 184) * 20
        bot = 186 + math.sin(math.pi * (x - 36) / 184) * 20
        pts.append((x, top if i % 2 == 0 else bot))
    b += f'<polyline points="{poly(pts)}" fill="none" stroke="#fff0a8" stroke-width="6" stroke-linejoin="round"/>\n'
    b += f'<path d="M 36 190 Q 128 232 220 190 L 220 180 Q 128 222 36 180 Z" fill="#ffd84d" {ol()}/>\n'
    b += f'<ellipse cx="128" cy="110" rx="92" ry="30" fill="url(#gSkin)" {ol()}/>\n'
    b += f'<ellipse cx="128" cy="110" rx="92" ry="30" fill="none" stroke="#ffd84d" stroke-width="5" opacity="0.9"/>\n'
    b += shine(92, 104, 22, 6, 0.8, -6)
    return defs, b


def ball():
    defs = radial('gBall', [(0, '#ffffff', 0.45), (0.35, '#ffffff', 0), (1, '#3b2a4a', 0.3)], 0.36, 0.3, 0.8)
    b = ground(128, 236, 74)
    cx, cy, r = 128, 124, 98
    b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffffff"/>\n'
    # a beach ball: coloured wedges between white ones
    for i, c in enumerate(['#ff5a5f', '#ffd84d', '#4aa8e8']):
        a0, a1 = math.radians(i * 120 - 90), math.radians(i * 120 - 30)
        p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
        b += f'<path d="M {cx} {cy} L {f(p0[0])} {f(p0[1])} A {r} {r} 0 0 1 {f(p1[0])} {f(p1[1])} Z" fill="{c}"/>\n'
    b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#gBall)" {ol()}/>\n'
    b += f'<circle cx="{cx}" cy="{cy}" r="16" fill="#ffffff" stroke="{INK}" stroke-width="5"/>\n'
    b += shine(88, 76, 24, 11, 0.8)
    return defs, b


def gift():
    defs = linear('gBox', [(0, '#5fd0ff'), (1, '#2f9ad8')]) + linear('gLid', [(0, '#8fe0ff'), (1, '#4ab0e8')])
    b = ground(128, 236, 100)
    b += f'<rect x="44" y="118" width="168" height="110" rx="10" fill="url(#gBox)" {ol()}/>\n'
    b += f'<rect x="112" y="118" width="32" height="110" fill="#ff5a7f" {ol()}/>\n'
    for sx in (-1, 1):
        b += (f'<path d="M 128 84 Q {128 + sx * 40} 20 {128 + sx * 78} 44 Q {128 + sx * 94} 70 {128 + sx * 40} 86 Z" '
              f'fill="#ff5a7f" {ol()}/>\n')
        b += f'<path d="M 128 84 Q {128 + sx * 46} 44 {128 + sx * 66} 56" fill="none" stroke="#c93a5f" stroke-width="5" stroke-linecap="round"/>\n'
    b += f'<rect x="32" y="84" width="192" height="40" rx="10" fill="url(#gLid)" {ol()}/>\n'
    b += f'<rect x="110" y="84" width="36" height="40" fill="#ff5a7f" {ol()}/>\n'
    b += f'<circle cx="128" cy="84" r="16" fill="#ff7f9f" {ol()}/>\n'
    b += '<path d="M 44 96 L 100 96" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.6"/>\n'
    for x, y in ((70, 160), (186, 190), (80, 206), (176, 146)):
        b += f'<circle cx="{x}" cy="{y}" r="7" fill="#fff3a0" opacity="0.9"/>\n'
    return defs, b


PICTURES = {
    'rabbit': rabbit, 'lion': lion, 'duck': duck, 'house': house, 'apple': apple, 'fox': fox,
    'camel': camel, 'bread': bread, 'bear': bear,
    'flower': flower, 'fish': fish, 'sun': sun,
    'grapes': grapes, 'frog': frog, 'drum': drum,
    'cat': cat, 'ball': ball, 'lemon': lemon,
    'banana': banana, 'star': star, 'gift': gift,
    **memory_pictures.PICTURES,
}


# ------------------------------------------------------------------ cards
def card_shape(inset=0):
    i = inset
    return f'x="{i}" y="{i}" width="{CARD_W - 2 * i}" height="{CARD_H - 2 * i}" rx="{CARD_R - i}"'


COVERS = [  # (main colour, pattern colour, pattern)
    ('#8a6ad8', '#b49cf0', 'dots'),
    ('#ff8a5c', '#ffb48f', 'stripes'),
    ('#3fb58a', '#7ad8b0', 'stars'),
]


def card_cover(col, pat_col, pat):
    defs = radial('gCover', [(0, lighten(col, 0.25)), (0.7, col), (1, darken(col, 0.15))], 0.35, 0.25, 0.9)
    b = f'<rect {card_shape(4)} fill="url(#gCover)" stroke="{INK}" stroke-width="8"/>\n'
    b += f'<rect {card_shape(18)} fill="none" stroke="#ffffff" stroke-width="5" opacity="0.7"/>\n'
    if pat == 'dots':
        for yi, y in enumerate(range(46, CARD_H - 30, 34)):
            for x in range(44 + (yi % 2) * 17, CARD_W - 30, 34):
                b += f'<circle cx="{x}" cy="{y}" r="7" fill="{pat_col}"/>\n'
    elif pat == 'stripes':
        for y in range(46, CARD_H - 26, 28):
            b += f'<path d="M 30 {y} Q 70 {y - 12} 110 {y} Q 150 {y + 12} 190 {y}" fill="none" stroke="{pat_col}" stroke-width="8" stroke-linecap="round"/>\n'
    else:
        for (x, y, r) in ((60, 60, 14), (160, 60, 14), (60, 200, 14), (160, 200, 14), (110, 130, 16)):
            b += f'<path d="{rounded_star_path(x, y, r, r * 0.45)}" fill="{pat_col}"/>\n'
    # a round plaque with a sparkle in the middle, the same on every cover
    b += f'<circle cx="110" cy="130" r="46" fill="{darken(col, 0.2)}" stroke="{INK}" stroke-width="6"/>\n'
    b += f'<circle cx="110" cy="130" r="36" fill="#ffffff" opacity="0.9"/>\n'
    b += f'<path d="{sparkle_d(110, 130, 26)}" fill="#ffd84d" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
    b += shine(54, 44, 20, 8, 0.5)
    return defs, b


def card_face():
    defs = linear('gFace', [(0, '#fffdf6'), (1, '#f4ead4')])
    b = f'<rect {card_shape(4)} fill="url(#gFace)" stroke="{INK}" stroke-width="8"/>\n'
    b += f'<rect {card_shape(14)} fill="none" stroke="#ffd84d" stroke-width="5" opacity="0.8"/>\n'
    for x, y in ((30, 30), (CARD_W - 30, 30), (30, CARD_H - 30), (CARD_W - 30, CARD_H - 30)):
        b += f'<path d="{sparkle_d(x, y, 8)}" fill="#ffd84d"/>\n'
    return defs, b


def card_shadow():
    return '', f'<rect {card_shape(4)} fill="#2a1f3a" opacity="0.28"/>\n'


def letter_stone():
    """The stone of the letter's card: a pebble like the play stones, in warm amber; the game writes
    the couple's letter on it, inside about 140 x 120 around (128, 128)."""
    defs = radial('gBase', [(0, '#fff7e0'), (0.5, '#ffe7a8'), (0.85, '#ffcf6a'), (1, '#f0a840')], 0.38, 0.32, 0.72)
    b = '<ellipse cx="134" cy="226" rx="86" ry="16" fill="#2a1f3a" opacity="0.2"/>\n'
    b += f'<path d="{PEBBLE}" fill="url(#gBase)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>\n'
    b += f'<g transform="matrix(0.9 0 0 0.9 12.8 12.8)"><path d="{PEBBLE}" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.7"/></g>\n'
    b += ('<path d="M 46 122 C 48 90 76 66 114 60 C 90 74 70 96 64 124 C 62 134 46 134 46 122 Z" fill="#ffffff" opacity="0.85"/>\n'
          '<circle cx="134" cy="60" r="8" fill="#ffffff" opacity="0.8"/>\n')
    return defs, b


def dimmer():
    return '', '<rect x="0" y="0" width="64" height="64" fill="#1c1030" opacity="0.6"/>\n'


# ------------------------------------------------------------------ titles
def mini_card(x, y, s, rot, inner_defs, inner, tag):
    """A small card at (x, y) (its centre), scale s, showing `inner` (a 256 picture) or a cover."""
    d = re.sub(r'id="(\w+)"', lambda m: f'id="{m.group(1)}{tag}"', inner_defs)
    c = re.sub(r'url\(#(\w+)\)', lambda m: f'url(#{m.group(1)}{tag})', inner)
    g = f'<g transform="translate({f(x)} {f(y)}) rotate({rot}) scale({f(s)}) translate({-CARD_W / 2} {-CARD_H / 2})">\n{c}</g>\n'
    return d, g


def picture_on_face(name):
    fd, fb = card_face()
    pd, pb = PICTURES[name]()
    px, py, ps = PIC_BOX
    k = ps / 256
    return fd + pd, fb + f'<g transform="matrix({f(k)} 0 0 {f(k)} {px} {py})">\n{pb}</g>\n'


def title_memory():
    b = ribbon('#3fb58a', 640, 80, 92)
    defs = ''
    cd, cb = card_cover(*COVERS[0])
    d, g = mini_card(250, 112, 0.62, -12, cd, cb, 'A')
    defs += d; b += g
    pd, pb = picture_on_face('apple')
    d, g = mini_card(390, 112, 0.62, 12, pd, pb, 'B')
    defs += d; b += g
    for x, y, r in ((320, 40, 14), (150, 124, 12), (490, 124, 12), (320, 178, 10)):
        b += f'<path d="{sparkle_d(x, y, r)}" fill="#fff3a0" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n'
    return defs, b


def heart_d(cx, cy, s):
    return (f'M {f(cx)} {f(cy + 34 * s)} C {f(cx - 60 * s)} {f(cy - 6 * s)} {f(cx - 40 * s)} {f(cy - 56 * s)} {f(cx)} {f(cy - 30 * s)} '
            f'C {f(cx + 40 * s)} {f(cy - 56 * s)} {f(cx + 60 * s)} {f(cy - 6 * s)} {f(cx)} {f(cy + 34 * s)} Z')


def title_petting():
    b = ribbon('#ff7fb0', 640, 80, 92)
    defs, face = monster_face(320, 112, 62, '#9bd86a', 'gMonT')
    b += face
    defs += ball_grad('gHeart', '#ff5a7f', 0.5, 0.15)
    for x, y, s in ((190, 110, 0.62), (450, 110, 0.62), (398, 44, 0.38), (242, 44, 0.38)):
        b += f'<path d="{heart_d(x, y, s)}" fill="url(#gHeart)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
        b += shine(x - 16 * s, y - 22 * s, 9 * s, 5 * s, 0.7)
    return defs, b


def pat_hearts():
    # Petting counts its pats in a row of hearts: an empty one for each pat still to give, a full one
    # for each pat given. The empty heart is only an outline the sky shows through.
    d = heart_d(64, 72, 1.3)
    empty = (f'<path d="{d}" fill="#ffffff" fill-opacity="0.45" stroke="{INK}" stroke-width="6" '
             f'stroke-opacity="0.6" stroke-linejoin="round" stroke-dasharray="10 7"/>\n')
    defs = ball_grad('gPat', '#ff5a7f', 0.5, 0.15)
    full = (f'<path d="{d}" fill="url(#gPat)" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
            + shine(44, 44, 12, 7, 0.75))
    return (svg(128, 128, empty), svg(128, 128, full, defs))


# ------------------------------------------------------------------ couples table and sheet
def read_couples():
    doc = ET.parse(COUPLES).getroot()
    rows = []
    for g in doc.iterfind('group'):
        for c in g.iterfind('couple'):
            rows.append((int(g.get('id')), c.get('letter'), c.get('word'), c.get('picture'), c.get('voice')))
    return rows


def contact_sheet(png):
    rows = read_couples()
    cols, cw, ch = 6, 2 * CARD_W + 40, CARD_H + 60
    W = cols * cw + 20
    H = ((len(rows) + cols - 1) // cols) * ch + 20
    defs, body = '', f'<rect width="{W}" height="{H}" fill="#cfe9c6"/>\n'
    for i, (group, letter, word, pic, _) in enumerate(rows):
        x0, y0 = 20 + (i % cols) * cw, 20 + (i // cols) * ch
        name = pic.rsplit('/', 1)[1]
        fd, fb = card_face()
        sd, sb = letter_stone()
        k = PIC_BOX[2] / 256
        stone = fb + f'<g transform="matrix({f(k)} 0 0 {f(k)} {PIC_BOX[0]} {PIC_BOX[1]})">{sb}</g>\n'
        d, g = mini_card(x0 + CARD_W / 2, y0 + CARD_H / 2, 1, 0, fd + sd, stone, f'S{i}')
        defs += d; body += g
        # the sheet alone may carry text: the game writes the letter on its stone itself
        body += (f'<text x="{x0 + CARD_W / 2}" y="{y0 + 38 + 92 + 30}" font-family="Noto Naskh Arabic, Noto Sans Arabic" '
                 f'font-size="84" text-anchor="middle" fill="{INK}">{letter}</text>\n')
        pd, pb = picture_on_face(name)
        d, g = mini_card(x0 + CARD_W * 1.5 + 10, y0 + CARD_H / 2, 1, 0, pd, pb, f'P{i}')
        defs += d; body += g
        body += (f'<text x="{x0 + CARD_W + 5}" y="{y0 + CARD_H + 36}" font-family="Noto Sans Arabic, Noto Sans" '
                 f'font-size="26" text-anchor="middle" fill="{INK}">{group}: {word} ({name})</text>\n')
    src = png[:-4] + '.svg'
    with open(src, 'w') as fh:
        fh.write(svg(W, H, body, defs))
    subprocess.run(['rsvg-convert', '-o', png, src], check=True)
    print('sheet:', png)


def build():
    names = {r[3].rsplit('/', 1)[1] for r in read_couples()}
    missing = names - set(PICTURES)
    if missing:
        sys.exit(f'memory.py: the couples table names pictures that are not drawn: {sorted(missing)}')
    for name in sorted(names):
        d, b = PICTURES[name]()
        write(f'MemoryGame/Pictures/{name}.svg', svg(256, 256, b, d))
    for i, cover in enumerate(COVERS, start=1):
        d, b = card_cover(*cover)
        write(f'MemoryGame/card_cover_{i}.svg', svg(CARD_W, CARD_H, b, d))
    for name, fn in (('card_face', card_face), ('card_shadow', card_shadow)):
        d, b = fn()
        write(f'MemoryGame/{name}.svg', svg(CARD_W, CARD_H, b, d))
    d, b = letter_stone()
    write('MemoryGame/letter_stone.svg', svg(256, 256, b, d))
    d, b = dimmer()
    write('MemoryGame/dimmer.svg', svg(64, 64, b, d))
    d, b = title_memory()
    write('MemoryGame/title.svg', svg(640, 200, b, d))
    d, b = title_petting()
    write('Petting/title.svg', svg(640, 200, b, d))
    empty, full = pat_hearts()
    write('Petting/heart_empty.svg', empty)
    write('Petting/heart_full.svg', full)


if __name__ == '__main__':
    build()
    if len(sys.argv) > 2 and sys.argv[1] == '--sheet':
        contact_sheet(sys.argv[2])
