#!/usr/bin/env python3
"""Composes the game's music and renders it to assets/Sounds/Music/<Name>.ogg.

The tunes are written below as chords and melody lines; the script turns each into a General MIDI
file (mido), renders that with fluidsynth and a General MIDI sound font, and encodes it as stereo
44100 Hz Ogg Vorbis (oggenc -q 3).

Loops join without a seam: each is rendered once, with two silent bars after it, and what still rings
past its last bar (notes, reverb) is added back onto its first bars, which is what they sound like when
the game plays the tune round again. The clip is then exactly a whole number of bars long, and the
last bar of every tune leads back into the first, its melody running on to the bar line, and no loop
falls silent at its end: a tune of struck and plucked notes only (marimba or glockenspiel over pizzicato) has a soft
string chord held under it from bar to bar (`tools/measure_sounds.py --seam` measures the join). The
fanfares are rendered once and keep their
ring-out, with a short fade at the very end. Generation is repeatable: the same tunes give the same
files.

Levels: one gain per clip, so that its integrated loudness (EBU R128, ffmpeg's meter, as the voices
are measured) meets a target without its peak passing a ceiling. The game plays its loops at volume
0.7 (3.1 dB down), so they are made at -26.9 LUFS (peak at most -9 dBFS) to be heard at -30 LUFS, 10 dB
under the voices' -20 LUFS; the fanfares play once at full volume and sit level with the voices, as the
effects do (-20 LUFS, peak at most -3 dBFS).

Usage: tools/make_music.py [OUTPUT_DIR]   (default: assets/Sounds/Music)
Needs python3-mido, fluidsynth, fluid-soundfont-gm, sox and vorbis-tools (apt packages); only to
compose the music again, not to build or play.
"""
import array
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import wave

try:
    import mido
except ImportError:
    # A Python from outside the system (pyenv, venv) does not see Debian's python3-mido.
    system = "/usr/bin/python3"
    if os.path.exists(system) and os.path.realpath(sys.executable) != os.path.realpath(system) \
            and not os.environ.get("MAKE_MUSIC_REEXEC"):
        os.environ["MAKE_MUSIC_REEXEC"] = "1"
        os.execv(system, [system, *sys.argv])
    mido = None

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_voices import LOUDNESS, loudness  # noqa: E402  (the music is levelled against the voices)

RATE = 44100
TPB = 480  # MIDI ticks per beat
SOUNDFONTS = ["/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2"]

# General MIDI programs (0-based) and percussion keys used below.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 8, 9, 10, 11, 12, 13
NYLON_GUITAR, ACOUSTIC_BASS, FINGERED_BASS = 24, 32, 33
PIZZICATO, HARP, STRINGS = 45, 46, 48
TRUMPET, TROMBONE, TUBA, BRASS, FLUTE, CLARINET, BASSOON = 56, 57, 58, 61, 73, 71, 70
KICK, SIDE_STICK, CLOSED_HAT, TAMBOURINE, SPLASH, SHAKER, TRIANGLE = 36, 37, 42, 54, 55, 82, 81

# A little width: the accompaniment a touch left, the colour voice and percussion a touch right.
PAN = {1: 44, 3: 84, 9: 76}

_SEMI = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi_note(name):
    """'C4' is 60; sharps and flats as 'F#5', 'Bb4'."""
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    return 12 * (int(m.group(3)) + 1) + _SEMI[m.group(1)] + {"": 0, "#": 1, "b": -1}[m.group(2)]


def chord_notes(name):
    """Root pitch class and the chord's intervals: 'C', 'Am', 'G7', 'F#m', 'Bb'."""
    m = re.fullmatch(r"([A-G][#b]?)(m?)(7?)", name)
    root = midi_note(m.group(1) + "0") % 12
    tones = [0, 3 if m.group(2) else 4, 7] + ([10] if m.group(3) else [])
    return root, tones


class Song:
    """Timed notes on MIDI channels; times and lengths in beats."""

    def __init__(self, tempo, meter):
        self.tempo, self.meter = tempo, meter
        self.events = []  # (start, length, channel, key, velocity)
        self.programs = {}
        self.bars = 0  # length of one pass, in bars

    def voice(self, channel, program):
        self.programs[channel] = program

    def note(self, channel, start, length, key, velocity):
        self.events.append((start, length, channel, key, velocity))

    def melody(self, channel, bars, velocity, start=0.0, octave=0):
        """bars: one string per bar, 'E5:1 G5:.5 -:.5 ...' (note or rest '-', length in beats)."""
        t = start
        for i, bar in enumerate(bars):
            used = 0.0
            for token in bar.split():
                name, length = token.split(":")
                length = float(length)
                if name != "-":
                    # A slight accent on the downbeat keeps the line lively.
                    accent = 8 if abs(used) < 1e-6 else 0
                    self.note(channel, t + used, length * 0.92, midi_note(name) + 12 * octave,
                              velocity + accent)
                used += length
            assert abs(used - self.meter) < 1e-6, f"bar {i + 1} has {used} beats: {bar}"
            t += self.meter
        self.bars = max(self.bars, round(t / self.meter))

    def accompany(self, chords, style, comp, bass, velocity=52, start=0.0):
        """A light accompaniment on the comp and bass channels, one chord per bar."""
        self.bars = max(self.bars, round(start / self.meter) + len(chords))
        for i, name in enumerate(chords):
            t = start + i * self.meter
            root, tones = chord_notes(name)
            low = 36 + root if root >= 4 else 48 + root  # bass root between E2 and D#3
            mid = [60 + (root + x) % 12 for x in tones[:3]]  # close chord around middle C
            mid.sort()
            fifth = low + 7
            if self.meter == 3:
                self.note(bass, t, 0.9, low, velocity + 10)
                for b in (1, 2):
                    for k in mid:
                        self.note(comp, t + b, 0.5, k, velocity - 6)
                continue
            self.note(bass, t, 1.4, low, velocity + 10)
            self.note(bass, t + 2, 1.4, fifth if i % 2 == 0 else low, velocity + 4)
            if style == "offbeat":
                for b in (1, 3):
                    for k in mid:
                        self.note(comp, t + b, 0.45, k, velocity - 4)
            else:  # "arp": broken chord in eighths, up and back
                seq = mid + [mid[0] + 12] + [mid[2], mid[1], mid[0] + 12, mid[1]]
                for j, k in enumerate(seq):
                    self.note(comp, t + 0.5 * j, 0.6, k, velocity - (0 if j % 2 == 0 else 8))

    def pad(self, channel, chords, velocity, start=0.0):
        """A soft chord held through each bar into the next, under tunes of plucked and struck notes
        that would otherwise fall nearly silent between beats and at the end of the loop."""
        for i, name in enumerate(chords):
            root, tones = chord_notes(name)
            for x in tones[:3]:
                self.note(channel, start + i * self.meter, self.meter, 53 + (root + x - 5) % 12,
                          velocity)

    def drums(self, bars, pattern, velocity=34, start=0.0):
        """Gentle percussion: pattern is a list of (beat, key, velocity offset), repeated each bar."""
        for i in range(bars):
            for beat, key, offset in pattern:
                self.note(9, start + i * self.meter + beat, 0.2, key, velocity + offset)

    def write(self, path):
        if not self.bars:  # a fanfare: as long as its notes
            self.bars = math.ceil(max(s + n for s, n, *_ in self.events) / self.meter - 1e-6)
        span = self.bars * self.meter
        timed = []
        for start, length, channel, key, velocity in self.events:
            on = round(start * TPB)
            timed.append((on, 1, mido.Message("note_on", channel=channel, note=key,
                                              velocity=min(velocity, 127))))
            timed.append((on + round(length * TPB), 0,
                          mido.Message("note_off", channel=channel, note=key, velocity=0)))
        timed.sort(key=lambda e: (e[0], e[1]))
        track = mido.MidiTrack()
        track.append(mido.MetaMessage("set_tempo", tempo=round(60_000_000 / self.tempo)))
        for channel, program in sorted({**self.programs, 9: 0}.items()):
            track.append(mido.Message("program_change", channel=channel, program=program))
            track.append(mido.Message("control_change", channel=channel, control=91, value=40))
            track.append(mido.Message("control_change", channel=channel, control=10,
                                      value=PAN.get(channel, 64)))
        now = 0
        for tick, _, msg in timed:
            track.append(msg.copy(time=tick - now))
            now = tick
        # Two silent bars let the last notes and the reverb ring out.
        track.append(mido.MetaMessage("end_of_track", time=round(2 * self.meter * TPB)))
        midi = mido.MidiFile(ticks_per_beat=TPB)
        midi.tracks.append(track)
        midi.save(path)
        return span * 60.0 / self.tempo  # seconds in one pass


# ---------------------------------------------------------------------------------------------
# The tunes. Channels: 0 lead, 1 comp, 2 bass, 3 extra colour, 3 or 4 held strings, 9 percussion.

SOFT_4 = [(0, SHAKER, 0), (0.5, SHAKER, -10), (1, SHAKER, -4), (1.5, SHAKER, -10), (2, SHAKER, 0),
          (2.5, SHAKER, -10), (3, SHAKER, -4), (3.5, SHAKER, -10), (0, KICK, 2), (2, KICK, -4)]


def menu():
    # A friendly celesta tune in C over marimba broken chords: A A' B A'', the last bar on G7.
    s = Song(100, 4)
    s.voice(0, CELESTA), s.voice(1, MARIMBA), s.voice(2, ACOUSTIC_BASS)
    chords = "C F C G  C F G C  Am F C G  C F Dm G7".split()
    s.melody(0, [
        "E5:1 G5:1 C6:1 G5:1", "A5:1 C6:1 A5:1 F5:1", "E5:1 G5:1 E5:1 C5:1", "D5:2 G4:2",
        "E5:1 G5:1 C6:1 G5:1", "A5:1 C6:1 D6:1 C6:1", "B5:1 D6:1 G5:1 B5:1", "C6:3 -:1",
        "A5:.5 B5:.5 C6:1 A5:1 E5:1", "F5:.5 G5:.5 A5:1 F5:1 C5:1", "E5:.5 F5:.5 G5:1 E5:1 C6:1",
        "B5:1 A5:1 G5:2",
        "E5:1 G5:1 C6:1 G5:1", "A5:1 C6:1 A5:1 F5:1", "D5:1 F5:1 A5:1 F5:1", "G5:1 F5:1 D5:1 B4:1",
    ], 78)
    s.accompany(chords, "arp", 1, 2, velocity=50)
    s.drums(len(chords), SOFT_4, velocity=30)
    return s


def map_tune():
    # A glockenspiel waltz in G over harp, for wandering the map.
    s = Song(108, 3)
    s.voice(0, GLOCKENSPIEL), s.voice(1, HARP), s.voice(2, PIZZICATO)
    chords = "G C G D G C D G  Em C G D Em C Am D  G C G D G C Am D7".split()
    a = ["D5:1 G5:1 B5:1", "C6:2 A5:1", "B5:1 G5:1 D5:1", "A5:2 F#5:1"]
    s.melody(0, a + ["G5:1 B5:1 D6:1", "E6:2 C6:1", "B5:1 A5:1 F#5:1", "G5:3"]
             + ["B5:1 G5:1 E5:1", "E5:1 G5:1 C6:1", "D6:1 B5:1 G5:1", "A5:2 D5:1",
                "E5:1 G5:1 B5:1", "C6:1 B5:1 A5:1", "C6:1 A5:1 E5:1", "A5:2 -:1"]
             + a + ["G5:1 B5:1 D6:1", "E6:2 C6:1", "C6:1 A5:1 E5:1", "C6:1 A5:1 F#5:1"], 70)
    s.accompany(chords, "waltz", 1, 2, velocity=50)
    s.drums(len(chords), [(0, SHAKER, 0), (1, SHAKER, -8), (2, SHAKER, -8)], velocity=28)
    return s


def level1():
    # Marimba over pizzicato strings in F, light enough to think over.
    s = Song(105, 4)
    s.voice(0, MARIMBA), s.voice(1, PIZZICATO), s.voice(2, ACOUSTIC_BASS)
    chords = "F Bb C F F Bb Gm C  Dm Bb F C Dm Bb Gm C  F Bb C F Dm Gm C C7".split()
    a = ["A5:1 C6:1 A5:1 F5:1", "D5:1 F5:1 Bb5:2", "C6:1 Bb5:1 G5:1 E5:1", "F5:2 -:2"]
    s.melody(0, a + ["A5:.5 A5:.5 C6:1 A5:1 F5:1", "Bb5:.5 A5:.5 G5:1 F5:1 D5:1",
                     "G5:1 Bb5:1 D6:1 Bb5:1", "C6:2 -:2"]
             + ["D6:1 A5:1 F5:1 A5:1", "Bb5:1 F5:1 D5:1 F5:1", "A5:1 C6:1 A5:2", "G5:1 E5:1 C5:2",
                "D5:.5 E5:.5 F5:1 A5:1 D6:1", "D6:1 C6:1 Bb5:1 F5:1", "G5:1 A5:1 Bb5:1 D6:1",
                "C6:3 -:1"]
             + a + ["F5:1 A5:1 D6:1 A5:1", "Bb5:1 G5:1 D5:1 G5:1", "E5:1 G5:1 C6:1 G5:1",
                    "Bb5:1 G5:1 E5:1 G5:.5 Bb5:.5"], 72)
    s.accompany(chords, "offbeat", 1, 2, velocity=48)
    s.voice(3, STRINGS)
    s.pad(3, chords, 34)
    s.drums(len(chords), SOFT_4, velocity=26)
    return s


def level2():
    # The second level tune: vibraphone in D over a nylon guitar, so long play does not repeat one.
    s = Song(100, 4)
    s.voice(0, VIBRAPHONE), s.voice(1, NYLON_GUITAR), s.voice(2, FINGERED_BASS)
    chords = "D G A D Bm G Em A  G A F#m Bm G D Em A  D G A D Bm G Em A7".split()
    a = ["F#5:1 A5:1 D6:2", "B5:1 A5:1 G5:2", "E5:1 A5:1 C#6:1 A5:1", "D6:3 -:1"]
    s.melody(0, a + ["D6:.5 C#6:.5 B5:1 F#5:2", "G5:.5 A5:.5 B5:1 D6:2", "E6:1 D6:1 B5:1 G5:1",
                     "A5:3 -:1"]
             + ["B5:1 D6:1 B5:1 G5:1", "A5:1 C#6:1 E6:2", "C#6:1 A5:1 F#5:1 A5:1", "B5:3 -:1",
                "G5:.5 A5:.5 B5:1 G5:1 D5:1", "F#5:.5 G5:.5 A5:1 F#5:1 D5:1",
                "E5:1 G5:1 B5:1 E6:1", "C#6:2 A5:2"]
             + a + ["B5:1 D6:1 F#6:1 D6:1", "D6:1 B5:1 G5:1 B5:1", "G5:1 E5:1 B4:1 E5:1",
                    "G5:1 E5:1 C#5:1 E5:1"], 70)
    s.accompany(chords, "arp", 1, 2, velocity=50)
    s.drums(len(chords), [(0, KICK, 0), (1, SIDE_STICK, -8), (2, KICK, -6), (3, SIDE_STICK, -8),
                          (0.5, CLOSED_HAT, -14), (1.5, CLOSED_HAT, -14), (2.5, CLOSED_HAT, -14),
                          (3.5, CLOSED_HAT, -14)], velocity=28)
    return s


def game_win():
    # After a won level: a bouncy glockenspiel and xylophone tune in G, a little quicker.
    s = Song(120, 4)
    s.voice(0, GLOCKENSPIEL), s.voice(3, XYLOPHONE), s.voice(1, PIZZICATO), s.voice(2, ACOUSTIC_BASS)
    chords = "G C D G Em C Am D  G C D G C G Am D7".split()
    a = ["D5:.5 G5:.5 B5:.5 D6:.5 B5:1 G5:1", "E6:1 C6:1 G5:1 E5:1",
         "F#5:.5 A5:.5 D6:.5 F#6:.5 D6:1 A5:1"]
    bars = (a + ["G5:.5 A5:.5 B5:.5 A5:.5 G5:2", "B5:1 G5:1 E5:1 G5:1", "C6:1 E6:1 G6:1 E6:1",
                 "C6:1 A5:1 E5:1 A5:1", "D6:3 -:1"]
            + a + ["G5:.5 B5:.5 D6:.5 G6:.5 D6:2", "E6:.5 D6:.5 C6:1 G5:1 E5:1",
                   "D6:.5 C6:.5 B5:1 G5:1 D5:1", "C6:1 B5:1 A5:1 E5:1", "F#5:1 A5:1 C6:1 A5:.5 F#5:.5"])
    s.melody(0, bars, 70)
    s.melody(3, bars, 42, octave=-1)
    s.accompany(chords, "offbeat", 1, 2, velocity=52)
    s.voice(4, STRINGS)
    s.pad(4, chords, 34)
    s.drums(len(chords), SOFT_4 + [(1, TAMBOURINE, -12), (3, TAMBOURINE, -12)], velocity=30)
    return s


def bonus_puzzle():
    # A calm music box tune in A over harp arpeggios, for puzzling; no drums but a soft shaker.
    s = Song(90, 4)
    s.voice(0, MUSIC_BOX), s.voice(1, HARP), s.voice(2, PIZZICATO)
    chords = "A D E A F#m D Bm E  A D E A F#m D Bm E7".split()
    a = ["C#6:1 E6:1 A5:2", "D6:1 F#6:1 D6:1 A5:1", "B5:1 G#5:1 E5:1 B5:1"]
    s.melody(0, a + ["A5:3 -:1", "A5:.5 B5:.5 C#6:1 A5:1 F#5:1", "F#5:.5 A5:.5 D6:1 A5:1 F#5:1",
                     "D6:1 C#6:1 B5:1 F#5:1", "E5:1 G#5:1 B5:2"]
             + a + ["A5:2 C#6:2", "C#6:1 A5:1 F#5:1 C#6:1", "D6:1 A5:1 F#5:1 D6:1",
                    "B5:1 D6:1 F#6:1 D6:1", "D6:1 B5:1 G#5:1 E5:1"], 72)
    s.accompany(chords, "arp", 1, 2, velocity=44)
    s.drums(len(chords), [(0, SHAKER, 0), (1, SHAKER, -8), (2, SHAKER, -4), (3, SHAKER, -8)],
            velocity=24)
    return s


def fanfare_won():
    # Ta-da-da-DAA: a rising call on soft brass and glockenspiel, landing on a G major chord. It is
    # in G and has mostly rung out by the time the after-win tune (also in G) comes in over it.
    s = Song(120, 4)
    s.voice(0, TRUMPET), s.voice(3, GLOCKENSPIEL), s.voice(1, STRINGS), s.voice(2, TUBA)
    call = [("D4", 0, .25), ("G4", .25, .25), ("B4", .5, .25), ("D5", .75, .5), ("B4", 1.25, .25),
            ("D5", 1.5, .25), ("G5", 1.75, 1.25)]
    for name, t, length in call:
        s.note(0, t, length * 0.9, midi_note(name), 84)
        s.note(3, t, min(length, 1.0), midi_note(name) + 12, 70)
    for name in ["G3", "B3", "D4", "G4"]:
        s.note(1, 1.75, 1.25, midi_note(name), 70)
    s.note(2, 1.75, 1.25, midi_note("G2"), 80)
    s.note(9, 1.75, 0.5, SPLASH, 50)
    s.note(9, 1.75, 0.5, TRIANGLE, 60)
    return s


def fanfare_lost():
    # A kind "oh well": a soft trombone sliding down to a plain C major, and a little pluck after.
    s = Song(100, 4)
    s.voice(0, TROMBONE), s.voice(1, PIZZICATO), s.voice(2, TUBA)
    for name, t, length in [("G4", 0, .9), ("F#4", 1, .9), ("F4", 2, .9), ("E4", 3, 2.0)]:
        s.note(0, t, length, midi_note(name) - 12, 72)
    for t, name in [(0, "C3"), (1, "B2"), (2, "Bb2"), (3, "A2")]:
        s.note(2, t, 0.8, midi_note(name) - 12, 60)
    s.note(1, 5.0, 0.4, midi_note("C5"), 62)
    s.note(1, 5.0, 0.4, midi_note("G4"), 56)
    s.note(1, 5.0, 0.4, midi_note("E4"), 56)
    return s


# The game plays its music at volume 0.7 (the panels' music, the tune after a win), 3.1 dB down, and
# the loops are levelled so that what is heard then sits 10 dB under the voices. The fanfares play
# once at full volume, as the effects do, and sit level with the voices as the effects do.
GAME_MUSIC_VOLUME = 0.7
UNDER_VOICES = 10.0
LOOP_LEVEL = (LOUDNESS - UNDER_VOICES - 20 * math.log10(GAME_MUSIC_VOLUME), -9.0)  # LUFS, dBFS peak
FANFARE_LEVEL = (LOUDNESS, -3.0)

# name, composer, loops?
TUNES = [
    ("Menu", menu, True),
    ("Map", map_tune, True),
    ("Level1", level1, True),
    ("Level2", level2, True),
    ("GameWinMusic", game_win, True),
    ("BonusPuzzle", bonus_puzzle, True),
    ("GameWonFanfare", fanfare_won, False),
    ("GameLostFanfare", fanfare_lost, False),
]


# ---------------------------------------------------------------------------------------------

def need_tools():
    missing = []
    if mido is None:
        missing.append("python3-mido")
    for tool, package in [("fluidsynth", "fluidsynth"), ("sox", "sox"), ("oggenc", "vorbis-tools")]:
        if shutil.which(tool) is None:
            missing.append(package)
    if not any(os.path.exists(f) for f in SOUNDFONTS):
        missing.append("fluid-soundfont-gm")
    if missing:
        sys.exit("make_music: missing packages; install them with: sudo apt-get install "
                 + " ".join(missing))
    return next(f for f in SOUNDFONTS if os.path.exists(f))


def run(args):
    subprocess.run([str(a) for a in args], check=True)


def read_wav(path):
    with wave.open(path) as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 2
        data = array.array("h", w.readframes(w.getnframes()))
    return data


def write_wav(path, data):
    with wave.open(path, "wb") as w:
        w.setnchannels(2), w.setsampwidth(2), w.setframerate(RATE)
        w.writeframes(data.tobytes())


def db(x):
    return 20 * math.log10(max(x, 1e-9) / 32768)


def rms(data):
    return math.sqrt(sum(v * v for v in data) / max(len(data), 1))


def level(data, target, scratch):
    """One gain for the clip so that its integrated loudness reaches the target unless the peak
    ceiling forbids it. The clip is measured scaled into 16 bits (a folded loop may overshoot)."""
    want, ceiling = target
    peak = max(abs(v) for v in data)
    scale = min(1.0, 32767 / max(peak, 1))
    probe = os.path.join(scratch, "probe.wav")
    write_wav(probe, array.array("h", (round(v * scale) for v in data)))
    gain_db = min(want - (loudness(probe)[0] - 20 * math.log10(scale)), ceiling - db(peak))
    g = 10 ** (gain_db / 20)
    return array.array("h", (max(-32768, min(32767, round(v * g))) for v in data))


def render(song, scratch, soundfont):
    mid, wav = os.path.join(scratch, "tune.mid"), os.path.join(scratch, "render.wav")
    seconds = song.write(mid)
    run(["fluidsynth", "-ni", "-q", "-r", RATE, "-g", "0.5", "-F", wav, "-T", "wav", "-O", "s16",
         "-o", "synth.reverb.room-size=0.45", "-o", "synth.reverb.level=0.5",
         "-o", "synth.chorus.active=0", soundfont, mid])
    return seconds, read_wav(wav)


def join_report(data):
    """Loudness of the last and first 50 ms (the first has the downbeat in it), and the step
    between the samples either side of the join against the largest step inside the clip: a click
    would show as a join step near or above that."""
    n = round(0.05 * RATE) * 2
    tail, head = rms(data[-n:]), rms(data[:n])
    step = max(abs(data[0] - data[-2]), abs(data[1] - data[-1]))
    typical = max(abs(data[i] - data[i - 2]) for i in range(2, len(data)))
    return f"{db(tail):6.1f}/{db(head):6.1f} dB, step {step} of {typical}"


def make(name, compose, loops, scratch, soundfont, out_dir):
    song = compose()
    if loops:
        seconds, data = render(song, scratch, soundfont)
        n = 2 * round(seconds * RATE)
        # Fold what rings on past the last bar back onto the first: sound adds up, so this is what
        # the start of the tune sounds like when it comes round again.
        clip = list(data[:n]) + [0] * max(0, n - len(data))
        for i in range(n, len(data)):
            clip[i % n] += data[i]
        clip = level(clip, LOOP_LEVEL, scratch)
        note = f"loop, {join_report(clip)}"
    else:
        _, data = render(song, scratch, soundfont)
        end = len(data)
        while end > 2 and abs(data[end - 1]) < 4 and abs(data[end - 2]) < 4:
            end -= 2
        clip = data[:end]
        fade = min(round(0.3 * RATE), len(clip) // 2) // 2 * 2
        for i in range(fade):
            k = len(clip) - fade + i
            clip[k] = round(clip[k] * math.cos(0.5 * math.pi * (i // 2) / (fade // 2)))
        clip = level(clip, FANFARE_LEVEL, scratch)
        note = "fanfare"
    wav = os.path.join(scratch, "final.wav")
    write_wav(wav, clip)
    out = os.path.join(out_dir, name + ".ogg")
    run(["oggenc", "-Q", "-q", "3", "--serial", "1", "-o", out, wav])
    peak = max(abs(v) for v in clip)
    print(f"{name:<16}{len(clip) / 2 / RATE:>7.2f}s{db(peak):>8.1f}{loudness(out)[0]:>8.1f}"
          f"{os.path.getsize(out) // 1024:>6} KiB  {note}")


def main():
    soundfont = need_tools()
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "Sounds", "Music")
    os.makedirs(out_dir, exist_ok=True)
    print(f"{'tune':<16}{'length':>8}{'peak dB':>8}{'LUFS':>8}{'size':>10}")
    for name, compose, loops in TUNES:
        with tempfile.TemporaryDirectory() as scratch:
            make(name, compose, loops, scratch, soundfont, out_dir)


if __name__ == "__main__":
    main()
