#!/usr/bin/env python3
"""How far apart the shipped letter sounds of letters a child must tell apart are.

    $(tools/voice-env.sh) tools/compare_letter_sounds.py       # needs numpy (the tools' environment)

For each pair (emphatic and plain, interdental and sibilant, pharyngeal and plain) and each of fatha,
kasra and sukun: the distance between the two clips' log-mel spectrograms (16 kHz, frames of 32 ms every
10 ms, 40 bands, the voiced frames only, each spectrogram less its mean), aligned by dynamic time
warping and averaged over the path. A pair no child mixes up, بَ/مَ, comes to about 12; near 0 the two
clips say the same sound. docs/voices.md keeps the figures.
"""
import os
import subprocess
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import voice_table  # noqa: E402

FOLDER = os.path.join(voice_table.ASSETS, "Sounds", "Voice", "LetterSounds")
PAIRS = [("ذ", "ظ"), ("ت", "ط"), ("د", "ض"), ("س", "ص"), ("ك", "ق"), ("ذ", "ز"), ("ث", "س"), ("ه", "ح"),
         ("ح", "خ"), ("ا", "ع"), ("ف", "ث"), ("ب", "م")]


def samples(clip):
    raw = subprocess.run(["sox", os.path.join(FOLDER, clip + ".ogg"), "-t", "s16", "-r", "16000", "-c", "1",
                          "-"], capture_output=True, check=True).stdout
    return np.frombuffer(raw, dtype=np.int16).astype(np.float32) / 32768


def log_mel(x, n=512, hop=160, bands=40):
    frames = np.array([x[i:i + n] * np.hanning(n) for i in range(0, len(x) - n, hop)])
    power = np.abs(np.fft.rfft(frames, axis=1)) ** 2
    hz = np.linspace(0, 8000, power.shape[1])
    mel = np.linspace(0, 2595 * np.log10(1 + 8000 / 700), bands + 2)
    edges = 700 * (10 ** (mel / 2595) - 1)
    bank = np.array([np.clip(np.minimum((hz - lo) / (mid - lo), (hi - hz) / (hi - mid)), 0, None)
                     for lo, mid, hi in zip(edges, edges[1:], edges[2:])])
    m = np.log(power @ bank.T + 1e-8)
    loud = m.max(axis=1)
    m = m[loud > loud.max() - 7]
    return m - m.mean()


def distance(a, b):
    cost = np.linalg.norm(a[:, None, :] - b[None, :, :], axis=2)
    acc = np.full((len(a) + 1, len(b) + 1), np.inf)
    acc[0, 0] = 0
    for i in range(1, len(a) + 1):
        for j in range(1, len(b) + 1):
            acc[i, j] = cost[i - 1, j - 1] + min(acc[i - 1, j], acc[i, j - 1], acc[i - 1, j - 1])
    return acc[-1, -1] / (len(a) + len(b))


def main():
    print("| pair | fatha | kasra | sukun |\n|---|---|---|---|")
    for a, b in PAIRS:
        cells = []
        for vowel in ("fatha", "kasra", "sukun"):
            if "ا" in (a, b) and vowel == "sukun":
                cells.append("-")
                continue
            cells.append(f"{distance(log_mel(samples(f'{a}_{vowel}')), log_mel(samples(f'{b}_{vowel}'))):.1f}")
        print(f"| {a} / {b} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
