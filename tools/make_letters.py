#!/usr/bin/env python3
"""Writes the letter table assets/Gameplay/letters.xml: for every letter its joined forms, the letters
that do not join the next one, and the lam-alef ligatures. Run from the repository root."""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Gameplay", "letters.xml")

# Letter, first presentation form (isolated) and the number of forms. Four forms run isolated, final,
# initial, medial; two forms isolated, final.
LETTERS = [
    ("ء", 0xFE80, 1), ("آ", 0xFE81, 2), ("أ", 0xFE83, 2), ("ؤ", 0xFE85, 2), ("إ", 0xFE87, 2),
    ("ئ", 0xFE89, 4), ("ا", 0xFE8D, 2), ("ب", 0xFE8F, 4), ("ة", 0xFE93, 2), ("ت", 0xFE95, 4),
    ("ث", 0xFE99, 4), ("ج", 0xFE9D, 4), ("ح", 0xFEA1, 4), ("خ", 0xFEA5, 4), ("د", 0xFEA9, 2),
    ("ذ", 0xFEAB, 2), ("ر", 0xFEAD, 2), ("ز", 0xFEAF, 2), ("س", 0xFEB1, 4), ("ش", 0xFEB5, 4),
    ("ص", 0xFEB9, 4), ("ض", 0xFEBD, 4), ("ط", 0xFEC1, 4), ("ظ", 0xFEC5, 4), ("ع", 0xFEC9, 4),
    ("غ", 0xFECD, 4), ("ف", 0xFED1, 4), ("ق", 0xFED5, 4), ("ك", 0xFED9, 4), ("ل", 0xFEDD, 4),
    ("م", 0xFEE1, 4), ("ن", 0xFEE5, 4), ("ه", 0xFEE9, 4), ("و", 0xFEED, 2), ("ى", 0xFEEF, 2),
    ("ي", 0xFEF1, 4),
]
LIGATURES = [("لآ", 0xFEF5), ("لأ", 0xFEF7), ("لإ", 0xFEF9), ("لا", 0xFEFB)]


def forms(first, count):
    if count == 1:
        return chr(first), chr(first), chr(first)
    if count == 2:  # joins only from before: its "initial" is the isolated form
        return chr(first), chr(first + 1), chr(first + 1)
    return chr(first + 2), chr(first + 3), chr(first + 1)


def main():
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<XMLLetters>", "  <letters>"]
    for letter, first, count in LETTERS:
        f, m, l = forms(first, count)
        lines.append(f"    <letter><r>{letter}</r><f>{f}</f><m>{m}</m><l>{l}</l></letter>")
    lines += ["  </letters>", "  <exceptions>"]
    non_joining = [l for l, _, c in LETTERS if c <= 2] + [chr(code) for _, code in LIGATURES]
    lines += [f"    <l>{l}</l>" for l in non_joining]
    lines += ["  </exceptions>", "  <superExceptions />", "  <reaplace>"]
    lines += [f"    <letter><from>{src}</from><to>{chr(code)}</to></letter>" for src, code in LIGATURES]
    lines += ["  </reaplace>", "</XMLLetters>", ""]
    with open(OUT, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()
