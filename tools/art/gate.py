"""The grown-ups' gate: the slot each tapped digit fills."""
from common import *


def gate_slot():
    b = f'<rect x="10" y="16" width="172" height="198" rx="30" fill="#2a1f3a" opacity="0.12"/>\n'
    b += f'<rect x="6" y="6" width="172" height="198" rx="30" fill="#fff8ea" stroke="{INK}" stroke-width="8"/>\n'
    b += '<rect x="26" y="22" width="80" height="14" rx="7" fill="#ffffff" opacity="0.9"/>\n'
    write('UI/gate_slot.svg', svg(192, 220, b))


if __name__ == '__main__':
    gate_slot()
