#!/usr/bin/env python3
"""Synthesises the game's sound effects into assets/Sounds/Effects/<Name>.ogg.

Every clip is built from scratch with sox (sine, triangle, square, pluck and noise generators, pitch
sweeps, fades, filters, tremolo and a little reverb); nothing is sampled. The clips are mono 22050 Hz
Ogg Vorbis (oggenc -q 3). Generation is repeatable: sox runs with -R (fixed noise seed, no random
dither) and oggenc writes a fixed stream serial, so running the script again gives identical files.

Levels: each clip is trimmed to its length, faded in and out over a few milliseconds (no clicks), then
given one gain so that its integrated loudness (EBU R128, ffmpeg's meter) is the voices' own
(tools/make_voices.py LOUDNESS) without its peak going above -3 dBFS. A clip shorter than the
meter's 400 ms block is measured with silence after it. A few clips that should
sit under the others (the stone let go, the score tick) carry a small negative offset on that target.

Usage: tools/make_effects.py [OUTPUT_DIR [CLIP...]]   (default: assets/Sounds/Effects, every clip)
Needs sox, ffmpeg and oggenc (tools/deps.sh installs them).
"""
import os
import math
import re
import shutil
import subprocess
import sys
import tempfile

RATE = 22050
PEAK_DB = -3.0        # ceiling for every clip's peak
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_voices import LOUDNESS, loudness  # noqa: E402  (the effects sit level with the voices)
FLOAT = ["-r", str(RATE), "-c", "1", "-e", "floating-point", "-b", "32"]

# Equal-tempered note frequencies by name, for readability of the tunes below.
_SEMI = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
         "A": 0, "A#": 1, "B": 2}


def hz(note):
    m = re.fullmatch(r"([A-G]#?)(\d)", note)
    return 440.0 * 2 ** ((_SEMI[m.group(1)] + 12 * (int(m.group(2)) - 4)) / 12)


def need(tool, package):
    if shutil.which(tool) is None:
        sys.exit(f"make_effects: '{tool}' not found; install it with: sudo apt-get install {package}")


def run(args):
    subprocess.run([str(a) for a in args], check=True)


class Builder:
    """Makes temporary float WAV parts in a scratch directory and mixes them."""

    def __init__(self, scratch):
        self.scratch = scratch
        self.count = 0

    def _path(self):
        self.count += 1
        return os.path.join(self.scratch, f"part{self.count:04d}.wav")

    def tone(self, freq, dur, wave="sine", to=None, decay=None, attack=0.003, vol=0.3, fx=(),
             release=0.008):
        """One generator voice of length dur.

        freq/to: start and end frequency (exponential sweep when 'to' is given);
        decay: exponential decay rate in dB per second (None keeps the level steady);
        attack/release: quarter-sine fade-in and fade-out lengths; fx: further sox effects.
        """
        out = self._path()
        f = f"{freq:.2f}" if to is None else f"{freq:.2f}:{to:.2f}"
        args = ["sox", "-R", "-V1", "-n", *FLOAT, out, "synth", f"{dur}", wave, f]
        if attack:
            args += ["fade", "q", f"{attack}"]
        if decay:
            # sox's logarithmic fade falls 100 dB over its length.
            length = 100.0 / decay
            args += ["fade", "l", "0", f"{length:.4f}", f"{length:.4f}", "trim", "0", f"{dur}"]
        args += [*fx, "fade", "q", "0", f"{dur}", f"{min(release, dur / 3):.4f}", "vol", f"{vol}"]
        run(args)
        return out

    def noise(self, dur, colour="pinknoise", decay=None, attack=0.003, vol=0.3, fx=(),
              release=0.008):
        """A noise voice (white, pink or brown), shaped like tone()."""
        out = self._path()
        args = ["sox", "-R", "-V1", "-n", *FLOAT, out, "synth", f"{dur}", colour]
        if attack:
            args += ["fade", "q", f"{attack}"]
        if decay:
            length = 100.0 / decay
            args += ["fade", "l", "0", f"{length:.4f}", f"{length:.4f}", "trim", "0", f"{dur}"]
        args += [*fx, "fade", "q", "0", f"{dur}", f"{min(release, dur / 3):.4f}", "vol", f"{vol}"]
        run(args)
        return out

    def fx(self, src, *effects):
        out = self._path()
        run(["sox", "-R", "-V1", src, *FLOAT, out, *effects])
        return out

    def mix(self, parts, fx=()):
        """parts: list of (start time in seconds, path). Returns the mixed part."""
        placed = []
        for start, path in parts:
            placed.append(self.fx(path, "pad", f"{start}") if start > 0 else path)
        out = self._path()
        if len(placed) == 1:
            run(["sox", "-R", "-V1", placed[0], *FLOAT, out, *fx])
        else:
            args = ["sox", "-R", "-V1", "-m"]
            for p in placed:
                args += ["-v", "1", p]
            run([*args, *FLOAT, out, *fx])
        return out

    def bell(self, freq, dur, decay=20.0, vol=0.3, bright=1.0, attack=0.002):
        """A warm bell/chime: a sine with a few softer, faster-decaying upper partials."""
        partials = [(1.0, 1.0, 1.0), (2.0, 0.35 * bright, 1.6), (3.0, 0.12 * bright, 2.4),
                    (4.16, 0.05 * bright, 3.5)]
        voices = []
        for ratio, gain, faster in partials:
            if freq * ratio < RATE / 2 - 500:
                voices.append((0, self.tone(freq * ratio, dur, "sine", decay=decay * faster,
                                            attack=attack, vol=vol * gain, release=0.03)))
        return self.mix(voices)


# ---------------------------------------------------------------------------------------------
# The clips. Each function returns the path of a float WAV; finish() trims, fades and levels it.

def stone_appear(b):
    # A bubble-like pop: a quick upward sweep with a fast decay, over a tiny soft thump.
    body = b.tone(240, 0.15, "sine", to=820, decay=190, attack=0.002, vol=0.5)
    over = b.tone(480, 0.15, "triangle", to=1640, decay=260, attack=0.002, vol=0.08)
    thump = b.noise(0.03, "brownnoise", decay=600, attack=0.001, vol=0.25, fx=["lowpass", "700"])
    return b.mix([(0, body), (0, over), (0, thump)])


def stone_selected(b):
    # A light bright bloop: a short upward chirp around E6 with a thin octave on top.
    main = b.tone(hz("B5"), 0.12, "sine", to=hz("E6") * 1.05, decay=220, attack=0.002, vol=0.5)
    top = b.tone(hz("B6"), 0.12, "sine", to=hz("E7"), decay=380, attack=0.002, vol=0.08)
    return b.mix([(0, main), (0, top)])


def stone_unselected(b):
    # The softer, lower answer: a short downward bloop around A5, gentler attack.
    main = b.tone(hz("A5"), 0.12, "sine", to=hz("E5"), decay=200, attack=0.006, vol=0.5)
    low = b.tone(hz("A4"), 0.12, "triangle", to=hz("E4"), decay=240, attack=0.006, vol=0.08)
    return b.mix([(0, main), (0, low)])


def marge_letters(b):
    # A quick rising sparkle: five little bell notes up a major arpeggio, lightly reverberated.
    notes = ["C6", "E6", "G6", "C7", "E7"]
    parts = []
    for i, n in enumerate(notes):
        parts.append((0.045 * i, b.bell(hz(n), 0.22, decay=45, vol=0.25, bright=0.6)))
    shimmer = b.noise(0.3, "whitenoise", attack=0.12, decay=30, vol=0.03,
                      fx=["highpass", "5000", "tremolo", "30", "60"])
    parts.append((0.02, shimmer))
    return b.mix(parts, fx=["pad", "0", "0.2", "reverb", "20", "50", "30"])


def cancel_drag(b):
    # A gentle descending bonk: a soft wooden-ish tone falling an octave.
    body = b.tone(440, 0.3, "sine", to=210, decay=45, attack=0.003, vol=0.5)
    wood = b.tone(440, 0.3, "triangle", to=210, decay=90, attack=0.003, vol=0.12,
                  fx=["lowpass", "1800"])
    knock = b.noise(0.02, "brownnoise", decay=800, attack=0.001, vol=0.15, fx=["lowpass", "1200"])
    return b.mix([(0, body), (0, wood), (0, knock)])


def eat(b):
    # Munch, munch, gulp: two soft chomps (muffled noise and a low bloop), then a falling gulp.
    parts = []
    for t in (0.0, 0.12):
        parts.append((t, b.noise(0.07, "brownnoise", decay=120, attack=0.004, vol=0.5,
                                 fx=["lowpass", "900", "highpass", "120"])))
        parts.append((t, b.tone(210, 0.08, "sine", to=130, decay=110, attack=0.003, vol=0.35)))
    gulp = b.tone(330, 0.15, "sine", to=95, decay=40, attack=0.01, vol=0.5)
    gulp2 = b.tone(330, 0.15, "triangle", to=95, decay=60, attack=0.01, vol=0.1,
                   fx=["lowpass", "1000"])
    parts += [(0.24, gulp), (0.24, gulp2)]
    return b.mix(parts)


def correct_letter(b):
    # A happy short chime: G5 then C6, a little ring.
    a = b.bell(hz("G5"), 0.35, decay=32, vol=0.3)
    c = b.bell(hz("C6"), 0.28, decay=24, vol=0.35)
    return b.mix([(0, a), (0.07, c)], fx=["pad", "0", "0.2", "reverb", "15", "50", "25"])


def correct_letter_finish(b):
    # The word is complete: a brighter rising arpeggio that lands on a held top note.
    notes = ["C6", "E6", "G6", "C7"]
    parts = []
    for i, n in enumerate(notes):
        last = i == len(notes) - 1
        parts.append((0.065 * i, b.bell(hz(n), 0.6 - 0.065 * i, decay=9 if last else 22,
                                        vol=0.35 if last else 0.25, bright=1.2)))
    parts.append((0.195, b.bell(hz("G6"), 0.4, decay=14, vol=0.12, bright=0.5)))
    return b.mix(parts, fx=["pad", "0", "0.3", "reverb", "20", "50", "30"])


def _warm_note(b, freq, dur, vol, decay=6.0, attack=0.006):
    """A rounded lead voice: triangle plus a sine an octave up, softened by a low-pass."""
    tri = b.tone(freq, dur, "triangle", decay=decay, attack=attack, vol=vol, fx=["lowpass", "3500"])
    sine = b.tone(freq * 2, dur, "sine", decay=decay * 1.5, attack=attack, vol=vol * 0.25)
    return b.mix([(0, tri), (0, sine)], fx=["fade", "q", "0", f"{dur}", "0.02"])


def correct_answer1(b):
    # Ta-da-da-DAA in C: three quick rising notes, then a C major chord that rings out.
    parts = []
    for i, n in enumerate(["C5", "E5", "G5"]):
        parts.append((0.11 * i, _warm_note(b, hz(n), 0.1, 0.3, decay=12)))
    t = 0.33
    for n in ["C5", "E5", "G5"]:
        parts.append((t, _warm_note(b, hz(n), 0.62, 0.18, decay=8)))
    parts.append((t, b.bell(hz("C6"), 0.65, decay=8, vol=0.25, bright=0.8)))
    parts.append((t, b.tone(hz("C3"), 0.6, "sine", decay=8, attack=0.01, vol=0.25)))
    return b.mix(parts, fx=["tremolo", "6", "12", "pad", "0", "0.3", "reverb", "25", "50", "40"])


def correct_answer2(b):
    # A bouncier one in F, with plucked notes: up, a skip back, up again, and a bright chord.
    melody = [("F5", 0.0), ("A5", 0.1), ("C6", 0.2), ("A5", 0.3), ("C6", 0.4)]
    parts = []
    for n, t in melody:
        parts.append((t, b.tone(hz(n), 0.25, "pluck", decay=14, attack=0.002, vol=0.35,
                                release=0.06, fx=["lowpass", "4000"])))
        parts.append((t, b.tone(hz(n), 0.12, "sine", decay=30, attack=0.003, vol=0.1)))
    t = 0.52
    for n in ["F5", "A5", "C6", "F6"]:
        parts.append((t, b.bell(hz(n), 0.58, decay=7, vol=0.16, bright=1.1)))
    parts.append((t, b.tone(hz("F3"), 0.55, "sine", decay=7, attack=0.01, vol=0.25)))
    for i, n in enumerate(["F3", "C4", "F3", "C4"]):
        parts.append((0.1 * i, b.tone(hz(n), 0.1, "triangle", decay=25, attack=0.004, vol=0.12)))
    return b.mix(parts, fx=["pad", "0", "0.3", "reverb", "25", "50", "40"])


def wrong_answer(b):
    # "Uh-oh": two soft, rounded notes falling a minor third, the second sagging a little.
    uh = _warm_note(b, hz("G4"), 0.2, 0.35, decay=8, attack=0.02)
    oh = b.tone(hz("E4"), 0.3, "triangle", to=hz("E4") * 0.94, decay=10, attack=0.02, vol=0.35,
                fx=["lowpass", "2500"])
    oh2 = b.tone(hz("E5"), 0.3, "sine", to=hz("E5") * 0.94, decay=15, attack=0.02, vol=0.08)
    return b.mix([(0, uh), (0.2, oh), (0.2, oh2)], fx=["tremolo", "5", "15"])


def spits_meal(b):
    # "Pthh": a lip thump, then a fluttering burst of breath whose pitch drops, plus a comic
    # falling whistle under it.
    parts = [(0, b.tone(130, 0.04, "sine", to=70, decay=200, attack=0.001, vol=0.5))]
    for i, centre in enumerate([3600, 2600, 1800, 1200]):
        parts.append((0.015 + 0.075 * i,
                      b.noise(0.13, "pinknoise", attack=0.02, decay=25, vol=0.4, release=0.05,
                              fx=["bandpass", str(centre), "1.5q", "bandpass", str(centre), "1.5q",
                                  "tremolo", "28", "45"])))
    parts.append((0.02, b.tone(900, 0.3, "sine", to=220, decay=14, attack=0.02, vol=0.12)))
    return b.mix(parts)


def angry(b):
    # A comic grumble: a low rounded buzz wobbling in level and sliding in pitch, "grr-rr".
    parts = []
    for start, f0, f1, dur in [(0.0, 150, 120, 0.22), (0.2, 135, 95, 0.3)]:
        parts.append((start, b.tone(f0, dur, "square", to=f1, attack=0.015, vol=0.25,
                                    fx=["lowpass", "650", "lowpass", "900", "tremolo", "11", "70",
                                        "fade", "q", "0", f"{dur}", "0.06"])))
        parts.append((start, b.tone(f0 / 2, dur, "sine", to=f1 / 2, attack=0.015, vol=0.3,
                                    fx=["tremolo", "11", "50", "fade", "q", "0", f"{dur}",
                                        "0.06"])))
    return b.mix(parts)


def timeup(b):
    # A gentle two-tone bell: ding (E5) - dong (C5), ringing softly.
    ding = b.bell(hz("E5"), 0.7, decay=10, vol=0.35, bright=0.9)
    dong = b.bell(hz("C5"), 0.42, decay=10, vol=0.35, bright=0.9)
    return b.mix([(0, ding), (0.28, dong)], fx=["pad", "0", "0.3", "reverb", "20", "50", "35"])


def score_count(b):
    # A very short soft tick that loops cleanly: a sine blip that starts and ends at silence.
    tick = b.tone(hz("G6"), 0.06, "sine", decay=160, attack=0.004, vol=0.4,
                  fx=["fade", "q", "0", "0.06", "0.035"])
    under = b.tone(hz("G5"), 0.06, "sine", decay=200, attack=0.004, vol=0.15,
                   fx=["fade", "q", "0", "0.06", "0.035"])
    return b.mix([(0, tick), (0, under)])


def swish(b):
    # An airy whoosh: pink noise swelling and fading while its band rises, like something
    # flying past and up.
    parts = []
    for i, centre in enumerate([700, 1100, 1700, 2600, 3800]):
        parts.append((0.05 * i, b.noise(0.12, "pinknoise", attack=0.05, vol=0.4, release=0.07,
                                        fx=["bandpass", str(centre), "1.4q",
                                            "bandpass", str(centre), "1.4q"])))
    return b.mix(parts, fx=["lowpass", "6000", "fade", "h", "0.12", "0.3", "0.14"])


def click(b):
    # A soft, short button click: a rounded wooden "tock" with a faint tick of air on top.
    tock = b.tone(hz("E5"), 0.08, "sine", to=hz("E5") * 0.8, decay=90, attack=0.001, vol=0.5)
    body = b.tone(hz("E4"), 0.08, "triangle", decay=120, attack=0.001, vol=0.2,
                  fx=["lowpass", "1800"])
    tick = b.noise(0.02, "pinknoise", decay=300, attack=0.001, vol=0.12,
                   fx=["bandpass", "3000", "2q"])
    return b.mix([(0, tock), (0, body), (0, tick)])


def evolve(b):
    # The monster grows: a shimmering sweep rises under a glittering run of bells and opens onto a
    # bright, held major chord, like a curtain lifting.
    parts = [(0, b.tone(hz("C4"), 1.0, "sine", to=hz("C6"), attack=0.3, vol=0.22,
                        fx=["tremolo", "9", "40"], release=0.2))]
    parts.append((0, b.noise(1.0, "pinknoise", attack=0.5, vol=0.12, release=0.25,
                             fx=["bandpass", "4000", "1q"])))
    for i, n in enumerate(["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"]):
        parts.append((0.08 + 0.09 * i, b.bell(hz(n), 0.3, decay=26, vol=0.14, bright=1.3)))
    t = 0.85
    for n in ["C5", "E5", "G5", "C6"]:
        parts.append((t, _warm_note(b, hz(n), 1.1, 0.16, decay=3)))
    parts.append((t, b.bell(hz("E6"), 1.1, decay=5, vol=0.22, bright=1.0)))
    parts.append((t, b.tone(hz("C3"), 1.0, "sine", decay=4, attack=0.01, vol=0.3)))
    return b.mix(parts, fx=["pad", "0", "0.3", "reverb", "40", "50", "60"])


def bar_full(b):
    # The gauge is full: a quick bright "ding-ding" on a fifth with a sparkle on top.
    low = b.bell(hz("G5"), 0.5, decay=14, vol=0.3, bright=1.2)
    high = b.bell(hz("D6"), 0.5, decay=10, vol=0.34, bright=1.2)
    sparkle = b.bell(hz("D7"), 0.3, decay=20, vol=0.1, bright=0.6)
    return b.mix([(0, low), (0.1, high), (0.14, sparkle)],
                 fx=["pad", "0", "0.2", "reverb", "25", "50", "35"])


def monster_discovered(b):
    # A new friend: a bouncy rising "ta-da" (G C E G, the last one held on a bright major chord), a
    # little glitter run over it and a soft drum thump on the downbeat.
    parts = []
    for i, n in enumerate(["G4", "C5", "E5"]):
        parts.append((0.11 * i, _warm_note(b, hz(n), 0.22, 0.22, decay=9)))
        parts.append((0.11 * i, b.bell(hz(n) * 2, 0.2, decay=22, vol=0.1, bright=1.1)))
    t = 0.36
    for n in ["C5", "E5", "G5", "C6"]:
        parts.append((t, _warm_note(b, hz(n), 0.9, 0.15, decay=3.5)))
    parts.append((t, b.bell(hz("G6"), 0.9, decay=6, vol=0.2, bright=1.2)))
    parts.append((t, b.tone(hz("C3"), 0.5, "sine", to=hz("C3") * 0.7, decay=9, attack=0.004, vol=0.35)))
    for i, n in enumerate(["C7", "E7", "G7", "C8", "G7", "C8"]):
        parts.append((t + 0.05 + 0.07 * i, b.bell(hz(n), 0.25, decay=28, vol=0.07, bright=0.6)))
    return b.mix(parts, fx=["pad", "0", "0.25", "reverb", "30", "50", "45"])


def card_flip(b):
    # A card turning over: a short papery flick (a band of noise sweeping up) with a soft snap.
    parts = []
    for i, centre in enumerate([1800, 3000, 4500]):
        parts.append((0.02 * i, b.noise(0.06, "pinknoise", attack=0.008, decay=60, vol=0.35,
                                        release=0.03, fx=["bandpass", str(centre), "1.5q"])))
    parts.append((0.07, b.tone(hz("A5"), 0.06, "sine", to=hz("D6"), decay=150, attack=0.002,
                               vol=0.25)))
    return b.mix(parts)


def card_match(b):
    # Two cards that belong together: a bright two-note "ding-ding" up a fourth, a little sparkle.
    a = b.bell(hz("C6"), 0.4, decay=20, vol=0.3, bright=1.1)
    c = b.bell(hz("F6"), 0.45, decay=14, vol=0.34, bright=1.1)
    sparkle = b.bell(hz("C7"), 0.3, decay=24, vol=0.1, bright=0.6)
    return b.mix([(0, a), (0.09, c), (0.15, sparkle)],
                 fx=["pad", "0", "0.2", "reverb", "20", "50", "30"])


def card_not_match(b):
    # Two cards that do not: a soft, wobbly "boop-boop" falling a step, never harsh.
    one = _warm_note(b, hz("D5"), 0.14, 0.3, decay=14, attack=0.01)
    two = b.tone(hz("C5"), 0.22, "triangle", to=hz("C5") * 0.95, decay=14, attack=0.01, vol=0.3,
                 fx=["lowpass", "2500", "tremolo", "14", "30"])
    return b.mix([(0, one), (0.15, two)])


def petting_pat(b):
    # A pat on the monster: a soft, round, padded thump with a tiny squeak of delight.
    thump = b.tone(180, 0.12, "sine", to=110, decay=60, attack=0.004, vol=0.5)
    pad = b.noise(0.05, "brownnoise", decay=200, attack=0.003, vol=0.25, fx=["lowpass", "600"])
    squeak = b.tone(hz("E6"), 0.1, "sine", to=hz("A6"), decay=60, attack=0.01, vol=0.1)
    return b.mix([(0, thump), (0, pad), (0.06, squeak)])


def petting_stroke(b):
    # A stroke along the fur: a long soft brush of noise swelling and fading, with a purring hum.
    brush = b.noise(0.6, "pinknoise", attack=0.15, vol=0.3, release=0.25,
                    fx=["bandpass", "2200", "0.8q", "tremolo", "9", "30"])
    purr = b.tone(70, 0.6, "sine", attack=0.12, vol=0.3, release=0.2,
                  fx=["tremolo", "24", "80"])
    return b.mix([(0, brush), (0, purr)])


def cheering(b):
    # The monster cheers: a quick, happy "yay" of rising warm notes over a little trill of bells.
    parts = []
    for i, n in enumerate(["G5", "C6", "E6"]):
        parts.append((0.07 * i, _warm_note(b, hz(n), 0.14, 0.28, decay=10)))
    parts.append((0.21, _warm_note(b, hz("G6"), 0.4, 0.3, decay=6)))
    for i, n in enumerate(["C7", "E7", "G7", "E7"]):
        parts.append((0.22 + 0.05 * i, b.bell(hz(n), 0.2, decay=30, vol=0.08, bright=0.6)))
    return b.mix(parts, fx=["tremolo", "7", "15", "pad", "0", "0.2", "reverb", "20", "50", "30"])


def coming_soon(b):
    # A gift whose game is on its way: a soft music-box "not yet" that still smiles, three little notes
    # rising and a sleepy one falling back, with a faint rattle of the parcel.
    parts = []
    for t, n in ((0.0, "E6"), (0.16, "G6"), (0.32, "C7"), (0.56, "G6")):
        parts.append((t, b.bell(hz(n), 0.5, decay=9, vol=0.22, bright=0.8)))
    parts.append((0.0, b.noise(0.25, "pinknoise", decay=18, attack=0.004, vol=0.06,
                               fx=["bandpass", "1800", "2q", "tremolo", "22", "90"])))
    return b.mix(parts, fx=["pad", "0", "0.3", "reverb", "30", "50", "40"])


def start_tracing(b):
    # The letter is in the middle and waits for the finger: a soft pencil stroke on paper and two gentle
    # rising bell notes, quiet enough for the letter's spoken name to stand out over it.
    scratch = b.noise(0.22, "pinknoise", attack=0.03, decay=10, vol=0.08,
                      fx=["bandpass", "3200", "1.5q", "tremolo", "38", "40"])
    low = b.bell(hz("D6"), 0.4, decay=14, vol=0.2, bright=0.6)
    high = b.bell(hz("A6"), 0.35, decay=12, vol=0.22, bright=0.6)
    return b.mix([(0, scratch), (0.12, low), (0.24, high)],
                 fx=["pad", "0", "0.2", "reverb", "25", "50", "35"])


def chest_open(b):
    # The treasure chest opens: a wooden creak of the lid rising, a soft thump as it falls back, and a
    # shimmering run of bells as the light pours out.
    creak = b.tone(160, 0.35, "sawtooth", to=260, attack=0.03, vol=0.12, release=0.08,
                   fx=["lowpass", "1400", "tremolo", "30", "60"])
    thump = b.tone(150, 0.15, "sine", to=90, decay=40, attack=0.003, vol=0.45)
    parts = [(0, creak), (0.33, thump)]
    for i, n in enumerate(["C6", "E6", "G6", "C7", "E7", "G7"]):
        parts.append((0.36 + 0.06 * i, b.bell(hz(n), 0.45, decay=12, vol=0.16, bright=0.9)))
    return b.mix(parts, fx=["pad", "0", "0.3", "reverb", "35", "50", "45"])


def bonus_stone_tap(b):
    # A gem caught in flight: a bright glassy "ting" with a tiny upward sparkle.
    ting = b.bell(hz("A6"), 0.3, decay=22, vol=0.3, bright=1.3)
    flick = b.tone(hz("E7"), 0.08, "sine", to=hz("A7"), decay=60, attack=0.002, vol=0.1)
    return b.mix([(0, ting), (0.03, flick)], fx=["pad", "0", "0.1", "reverb", "15", "50", "25"])


def chest_score(b):
    # The chest's points: a cascade of coins falling into a heap, then a happy rising "ta-da".
    parts = []
    for i in range(9):
        f0 = hz("E7") * (1.0 + 0.07 * ((i * 5) % 7))
        parts.append((0.04 * i, b.bell(f0, 0.12, decay=45, vol=0.12, bright=1.4)))
    for i, n in enumerate(["G5", "C6", "E6"]):
        parts.append((0.4 + 0.09 * i, _warm_note(b, hz(n), 0.18, 0.24, decay=10)))
    for n in ["C6", "E6", "G6"]:
        parts.append((0.67, _warm_note(b, hz(n), 0.5, 0.15, decay=4)))
    return b.mix(parts, fx=["pad", "0", "0.2", "reverb", "25", "50", "35"])


# name, builder, duration in seconds, loudness offset in dB
# ---- boosters: each says what it does, the helpful ones bright, the bad one a grumbling storm

def booster_frost(b):
    # Ice cracking into place: a crisp noise snap, then glassy bells tumbling down.
    parts = [(0, b.noise(0.05, "whitenoise", decay=300, attack=0.001, vol=0.35, fx=["highpass", "3000"]))]
    for i, n in enumerate(["E7", "B6", "G6", "E6"]):
        parts.append((0.04 + 0.06 * i, b.bell(hz(n), 0.4, decay=20, vol=0.22, bright=1.3)))
    return b.mix(parts, fx=["pad", "0", "0.2", "reverb", "30", "50", "60"])


def freeze_gauge(b):
    # The gauge freezing over: a soft high shimmer that swells and settles.
    air = b.noise(0.7, "whitenoise", attack=0.15, decay=6, vol=0.1, fx=["highpass", "6000", "tremolo", "18", "50"])
    glass = b.tone(hz("B6"), 0.7, "sine", to=hz("E6"), decay=5, attack=0.08, vol=0.2, fx=["tremolo", "9", "30"])
    return b.mix([(0, air), (0, glass)], fx=["pad", "0", "0.2", "reverb", "30", "50", "60"])


def booster_fire(b):
    # Whoomph and crackle: a low rushing swell with a few pops on top.
    rush = b.noise(0.5, "brownnoise", attack=0.06, decay=10, vol=0.6, fx=["lowpass", "1500", "highpass", "80"])
    parts = [(0, rush)]
    for i, t in enumerate((0.08, 0.17, 0.23, 0.34)):
        parts.append((t, b.noise(0.02, "whitenoise", decay=600, attack=0.001, vol=0.25 - 0.03 * i,
                                 fx=["bandpass", "2500", "2q"])))
    return b.mix(parts)


def booster_block(b):
    # A storm cloud: a rolling rumble under a sagging "uh-oh".
    rumble = b.noise(0.8, "brownnoise", attack=0.05, decay=5, vol=0.7, fx=["lowpass", "300", "tremolo", "7", "60"])
    uh = b.tone(hz("D4"), 0.22, "triangle", decay=8, attack=0.02, vol=0.3, fx=["lowpass", "2000"])
    oh = b.tone(hz("A3"), 0.35, "triangle", to=hz("A3") * 0.92, decay=8, attack=0.02, vol=0.3, fx=["lowpass", "2000"])
    return b.mix([(0, rumble), (0.1, uh), (0.32, oh)])


def booster_magnet(b):
    # Zwoop: a rising sweep with a humming buzz, then a little clink as it sticks.
    sweep = b.tone(220, 0.4, "sine", to=880, attack=0.02, vol=0.35)
    hum = b.tone(110, 0.4, "square", to=220, attack=0.02, vol=0.05, fx=["lowpass", "900", "tremolo", "25", "40"])
    clink = b.bell(hz("A6"), 0.2, decay=40, vol=0.25)
    return b.mix([(0, sweep), (0, hum), (0.38, clink)])


def booster_slow(b):
    # Slowing down: a long wobbling tone that sags like a tape running down.
    wob = b.tone(hz("C5"), 0.8, "triangle", to=hz("C4"), decay=3, attack=0.02, vol=0.35,
                 fx=["lowpass", "2500", "tremolo", "4", "60"])
    low = b.tone(hz("C4"), 0.8, "sine", to=hz("C3"), decay=4, attack=0.02, vol=0.2)
    return b.mix([(0, wob), (0, low)])


def booster_show_callout(b):
    # Look again: a bubble pop and two bright dings.
    pop = b.tone(500, 0.06, "sine", to=1400, decay=60, attack=0.002, vol=0.4)
    ding1 = b.bell(hz("E6"), 0.3, decay=18, vol=0.25)
    ding2 = b.bell(hz("A6"), 0.35, decay=15, vol=0.25)
    return b.mix([(0, pop), (0.08, ding1), (0.2, ding2)], fx=["pad", "0", "0.2", "reverb", "15", "50", "25"])


def booster_bonus(b):
    # A coin: the classic two-note bling, B5 then E6, bright and ringing.
    first = b.tone(hz("B5"), 0.08, "square", attack=0.002, vol=0.15, fx=["lowpass", "5000"])
    second = b.tone(hz("E6"), 0.45, "square", decay=10, attack=0.002, vol=0.15, fx=["lowpass", "5000"])
    shine = b.bell(hz("E7"), 0.4, decay=14, vol=0.12)
    return b.mix([(0, first), (0.08, second), (0.08, shine)])


def booster_shield(b):
    # A shield going up: a bright shimmering swell that rings on a major chord.
    parts = [(0, b.noise(0.3, "whitenoise", attack=0.2, decay=12, vol=0.08, fx=["highpass", "4000"]))]
    for n in ("C6", "E6", "G6"):
        parts.append((0.12, b.bell(hz(n), 0.55, decay=9, vol=0.16, bright=1.1)))
    parts.append((0.05, b.tone(hz("C5"), 0.4, "sine", to=hz("C6"), attack=0.05, vol=0.2)))
    return b.mix(parts, fx=["pad", "0", "0.2", "reverb", "20", "50", "40"])


CLIPS = [
    ("StoneAppear", stone_appear, 0.15, -1.0),
    ("StoneSelected", stone_selected, 0.12, 0.0),
    ("StoneUnselected", stone_unselected, 0.12, -3.0),
    ("MargeLetters", marge_letters, 0.35, 0.0),
    ("CancelDrag", cancel_drag, 0.30, -1.0),
    ("Eat", eat, 0.40, 0.0),
    ("CorrectLetter", correct_letter, 0.35, 0.0),
    ("CorrectLetterFinish", correct_letter_finish, 0.60, 0.0),
    ("CorrectAnswer1", correct_answer1, 1.00, 0.0),
    ("CorrectAnswer2", correct_answer2, 1.10, 0.0),
    ("WrongAnswer", wrong_answer, 0.50, -1.0),
    ("SpitsMeal", spits_meal, 0.35, 0.0),
    ("Angry", angry, 0.50, -1.0),
    ("Timeup", timeup, 0.70, 0.0),
    ("ScoreCount", score_count, 0.06, -6.0),
    ("Swish", swish, 0.30, -2.0),
    ("Click", click, 0.08, -4.0),
    ("Evolve", evolve, 2.00, 0.0),
    ("BarFull", bar_full, 0.70, -1.0),
    ("MonsterDiscovered", monster_discovered, 1.50, 0.0),
    ("CardFlip", card_flip, 0.15, -3.0),
    ("CardMatch", card_match, 0.60, 0.0),
    ("CardNotMatch", card_not_match, 0.45, -1.0),
    ("PettingPat", petting_pat, 0.18, -1.0),
    ("PettingStroke", petting_stroke, 0.60, -3.0),
    ("Cheering", cheering, 0.70, 0.0),
    ("ComingSoon", coming_soon, 1.10, -2.0),
    ("StartTracing", start_tracing, 0.60, -4.0),
    ("BoosterFrost", booster_frost, 0.60, 0.0),
    ("FreezeGauge", freeze_gauge, 0.90, -4.0),
    ("BoosterFire", booster_fire, 0.50, -1.0),
    ("BoosterBlock", booster_block, 0.80, -1.0),
    ("BoosterMagnet", booster_magnet, 0.60, -1.0),
    ("BoosterSlowMovment", booster_slow, 0.80, -2.0),
    ("BoosterShowCallout", booster_show_callout, 0.60, -1.0),
    ("BoosterBonus", booster_bonus, 0.55, -1.0),
    ("BoosterShield", booster_shield, 0.75, -1.0),
    ("ChestOpen", chest_open, 1.10, 0.0),
    ("BonusStoneTap", bonus_stone_tap, 0.30, -2.0),
    ("ChestScore", chest_score, 1.20, 0.0),
]


def stats(path):
    """(peak dBFS, RMS dBFS, length in seconds) of an audio file, from sox's stat effect."""
    res = subprocess.run(["sox", "-V1", path, "-n", "stat"], capture_output=True, text=True,
                         check=True).stderr
    def field(label):
        return float(re.search(label + r"\s*:\s*(\S+)", res).group(1))
    peak = max(field(r"Maximum amplitude"), -field(r"Minimum amplitude"))
    rms = field(r"RMS\s+amplitude")
    return 20 * math.log10(peak), 20 * math.log10(rms), field(r"Length \(seconds\)")


def finish(b, src, dur, offset, out_ogg):
    edge_in, edge_out = min(0.004, dur / 10), max(0.008, min(0.12, dur / 4))
    shaped = b.fx(src, "pad", "0", f"{dur}", "trim", "0", f"{dur}",
                  "fade", "q", f"{edge_in}", f"{dur}", f"{edge_out}")
    peak, _, _ = stats(shaped)
    gain = min(PEAK_DB - peak, LOUDNESS + offset - loudness(shaped)[0])
    wav = os.path.join(b.scratch, "final.wav")
    run(["sox", "-R", "-V1", shaped, "-r", str(RATE), "-c", "1", "-b", "16", "-D", wav,
         "gain", f"{gain:.3f}"])
    run(["oggenc", "-Q", "-q", "3", "--serial", "1", "-o", out_ogg, wav])


def main():
    need("sox", "sox")
    need("oggenc", "vorbis-tools")
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "Sounds", "Effects")
    os.makedirs(out_dir, exist_ok=True)
    print(f"{'clip':<22}{'length':>8}{'peak dB':>9}{'RMS dB':>8}")
    only = set(sys.argv[2:])
    for name, build, dur, offset in CLIPS:
        if only and name not in only:
            continue
        with tempfile.TemporaryDirectory() as scratch:
            b = Builder(scratch)
            out = os.path.join(out_dir, name + ".ogg")
            finish(b, build(b), dur, offset, out)
            peak, rms, length = stats(out)
            print(f"{name:<22}{length:>8.3f}{peak:>9.1f}{rms:>8.1f}")


if __name__ == "__main__":
    main()
