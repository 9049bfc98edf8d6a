#!/usr/bin/env python3
"""Measures the shipped sounds: length, integrated loudness (EBU R128) and size, by folder.

    tools/measure_sounds.py [ASSETS_DIR]     # default: assets/

One line per folder of Sounds/ (voices by kind, effects, music): how many clips, their lengths
(min / median / max, seconds, read from the file), their integrated loudness (min / max, LUFS, from
ffmpeg's ebur128 meter; measured as tools/make_voices.py measures) and their size on disk. Needs sox and ffmpeg.
"""
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_voices import loudness  # noqa: E402


def seconds(path):
    return float(subprocess.run(["soxi", "-D", path], capture_output=True, text=True, check=True).stdout)


def main():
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
