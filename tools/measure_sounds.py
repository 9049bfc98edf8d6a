#!/usr/bin/env python3
"""Measures the shipped sounds: length, integrated loudness (EBU R128) and size, by folder.

    tools/measure_sounds.py [ASSETS_DIR]     # default: assets/
    tools/measure_sounds.py --seam LOOP.ogg... [--picture DIR]

One line per folder of Sounds/ (voices by kind, effects, music): how many clips, their lengths
(min / median / max, seconds, read from the file), their integrated loudness (min / max, LUFS, from
ffmpeg's ebur128 meter; measured as tools/make_voices.py measures) and their size on disk. Needs sox and ffmpeg.

With --seam, each loop is played twice back to back (sox) and measured across the join: the RMS of
its last and first quarter second against the whole loop's (a fade or a hole at the join shows as
many dB under), and the RMS in 50 ms steps from a second before the join to a second after. With
--picture, a spectrogram of three seconds either side of the join is written to DIR/<name>-seam.png
(the join at the middle, up to 8 kHz).
"""
import array
import math
import tempfile
import wave
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_voices import loudness  # noqa: E402


def seconds(path):
    return float(subprocess.run(["soxi", "-D", path], capture_output=True, text=True, check=True).stdout)


def rms_db(data, channels, start, end):
    part = data[start * channels:end * channels]
    return 10 * math.log10(max(sum(v * v for v in part) / max(len(part), 1), 1e-9) / 32768 ** 2)


def seam(path, picture_dir):
    name = os.path.basename(path).rsplit(".", 1)[0]
    with tempfile.TemporaryDirectory() as scratch:
        twice = os.path.join(scratch, "twice.wav")
        subprocess.run(["sox", path, path, "-b", "16", twice], check=True)
        with wave.open(twice) as w:
            channels, rate = w.getnchannels(), w.getframerate()
            data = array.array("h", w.readframes(w.getnframes()))
        if picture_dir:
            os.makedirs(picture_dir, exist_ok=True)
            join = len(data) // channels / 2 / rate
            subprocess.run(["sox", twice, "-n", "remix", "-", "trim", f"{join - 3:.3f}", "6",
                            "rate", "16k", "spectrogram", "-x", "900", "-y", "257", "-z", "80",
                            "-t", f"{name}: the join at 3 s", "-o",
                            os.path.join(picture_dir, f"{name}-seam.png")], check=True)
    n = len(data) // channels // 2
    quarter, step = rate // 4, rate // 20
    body = rms_db(data, channels, 0, n)
    print(f"{name}: loop {n / rate:.2f} s, RMS {body:.1f} dBFS; last 0.25 s {rms_db(data, channels, n - quarter, n) - body:+.1f} dB, "
          f"first 0.25 s {rms_db(data, channels, n, n + quarter) - body:+.1f} dB")
    levels = [rms_db(data, channels, n + k * step, n + (k + 1) * step) for k in range(-20, 20)]
    print("  50 ms RMS, dBFS, -1 s .. +1 s: " + " ".join(f"{v:.0f}" for v in levels))


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--seam":
        args = sys.argv[2:]
        picture_dir = None
        if "--picture" in args:
            i = args.index("--picture")
            picture_dir = args[i + 1]
            del args[i:i + 2]
        for path in args:
            seam(path, picture_dir)
        return
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    sounds = os.path.join(assets, "Sounds")
    groups = {}
    for folder, _, files in sorted(os.walk(sounds)):
        for name in sorted(f for f in files if f.endswith(".ogg")):
            path = os.path.join(folder, name)
            key = os.path.relpath(folder, sounds)
            length = seconds(path)
            groups.setdefault(key, []).append((length, loudness(path)[0], os.path.getsize(path)))
    print(f"{'folder':34} {'clips':>5} {'length s (min/median/max)':>27} {'LUFS (min/max)':>15} {'KiB':>6}")
    for key, clips in groups.items():
        lengths = [c[0] for c in clips]
        levels = [c[1] for c in clips]
        print(f"{key:34} {len(clips):5} {min(lengths):8.2f} {statistics.median(lengths):8.2f} "
              f"{max(lengths):8.2f} {min(levels):7.1f} {max(levels):7.1f} {sum(c[2] for c in clips) / 1024:6.0f}")


if __name__ == "__main__":
    main()
