#!/usr/bin/env python3
"""Renders every voice clip of the game from the pronunciation table (tools/voice_table.py).

    tools/make_voices.py                        # every clip, with espeak-ng, into assets/
    tools/make_voices.py --only Words/          # the clips whose path starts so
    tools/make_voices.py --out /tmp/voices      # somewhere else, to listen first
    tools/make_voices.py --write-sounds         # fill the table's sounds column from espeak-ng
    $(tools/voice-env.sh) tools/make_voices.py --voice rhasspy/piper-voices:ar/ar_JO/kareem/medium/ar_JO-kareem-medium
    $(tools/voice-env.sh) tools/make_voices.py --voice ~/voices/ar-voice/   # a Piper voice in a folder

The voice is espeak-ng's Arabic unless --voice names a Piper voice: a hub id and the path of the voice
inside it (its .onnx and .onnx.json are downloaded by name), or a folder (or .onnx file) that holds
one. A Piper voice needs the tools' Python environment (tools/voice-env.sh); the voice is loaded
before any clip is written, so one that cannot be loaded leaves the shipped clips as they are, and
every clip is rendered into a scratch folder first and moved into place only when all of them were made.

Every clip is slowed to a young child's pace, trimmed, given the same integrated loudness (EBU R128,
LOUDNESS below, measured with ffmpeg) and encoded as mono Ogg Vorbis at a voice bitrate with a fixed
stream serial. The voice that made a clip is written into it (the Vorbis comment "VOICE"). espeak-ng,
sox, ffmpeg and oggenc are deterministic, so the same table gives the same files byte for byte; a Piper
voice's output is repeatable on one machine but may differ in its last bits on another.

Needs espeak-ng, sox, ffmpeg and vorbis-tools (tools/deps.sh installs them); only to make the
voices again, not to build, play or test.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import voice_table  # noqa: E402

TOOLS = {"espeak-ng": "espeak-ng", "sox": "sox", "ffmpeg": "ffmpeg", "oggenc": "vorbis-tools"}

RATE = 22050
LOUDNESS = -20.0          # LUFS, integrated, every voice clip
PEAK = -1.0               # dBFS: a clip whose peak would pass it is limited there
ESPEAK_SPEED = 95         # words a minute (espeak-ng's own default is 175)
ESPEAK_GAP = 4            # pause between words, in 10 ms
PIPER_LENGTH = 1.45
LEAST = {"Words": 0.62}   # seconds of speech at least, by the clip's folder       # Piper's length scale: how much slower than the voice's own pace
QUALITY = "1"             # oggenc quality: about 40 kbit/s for 22 kHz mono speech


def check_tools():
    missing = [(t, pkg) for t, pkg in TOOLS.items() if shutil.which(t) is None]
    for tool, pkg in missing:
        print(f"missing {tool}: install it with 'sudo apt-get install {pkg}' (or bash tools/deps.sh)",
              file=sys.stderr)
    return not missing


def run(args, **kw):
    return subprocess.run(args, check=True, **kw)


class Espeak:
    def __init__(self):
        version = run(["espeak-ng", "--version"], capture_output=True, text=True).stdout
        number = re.search(r"(\d+\.\d+(\.\d+)?)", version)
        self.name = f"espeak-ng {number.group(1) if number else '?'} ar, {ESPEAK_SPEED} wpm"

    def speak(self, text, wav):
        # The text goes through standard input, so nothing in it can read as an option.
        run(["espeak-ng", "-v", "ar", "-s", str(ESPEAK_SPEED), "-g", str(ESPEAK_GAP), "--stdin", "-w", wav],
            input=voice_table.engine_text(text).encode("utf-8"))


class Piper:
    """A Piper voice: a hub id and the voice's path inside it ("repo/name:dir/voice"), or a folder."""

    def __init__(self, where):
        try:
            from piper import PiperVoice, SynthesisConfig
        except ImportError:
            raise SystemExit("a Piper voice needs the tools' environment: $(tools/voice-env.sh) "
                             "tools/make_voices.py --voice ...")
        try:
            model = self.locate(where)
            self.voice = PiperVoice.load(model, config_path=model + ".json")
        except Exception as e:  # noqa: BLE001  (whatever the hub or the model says, nothing is written)
            raise SystemExit(f"{where}: the voice cannot be loaded ({type(e).__name__}: {e}); "
                             "the shipped clips are left as they are")
        self.config = SynthesisConfig(length_scale=PIPER_LENGTH)
        self.name = f"piper {where}, length {PIPER_LENGTH}"

    @staticmethod
    def locate(where):
        path = os.path.expanduser(where)
        if os.path.isfile(path) and path.endswith(".onnx"):
            return path
        if os.path.isdir(path):
            models = sorted(f for f in os.listdir(path) if f.endswith(".onnx"))
            if len(models) != 1:
                raise SystemExit(f"{where}: one .onnx voice expected in the folder, found {len(models)}")
            return os.path.join(path, models[0])
        if ":" not in where:
            raise SystemExit(f"{where}: neither a folder nor 'hub/id:path/to/voice'")
        from huggingface_hub import hf_hub_download
        repo, name = where.split(":", 1)
        hf_hub_download(repo, name + ".onnx.json")
        return hf_hub_download(repo, name + ".onnx")

    def speak(self, text, wav):
        import wave
        with wave.open(wav, "wb") as out:
            self.voice.synthesize_wav(voice_table.engine_text(text), out, syn_config=self.config)


def loudness(wav):
    """Integrated loudness (LUFS) and true peak (dBFS) of a file, by ffmpeg's EBU R128 meter. The clip is
    measured with 0.4 s of silence after it, so that one shorter than the meter's 400 ms block is
    measured too; every sound of the game is measured so."""
    err = run(["ffmpeg", "-nostats", "-hide_banner", "-i", wav, "-af", "apad=pad_dur=0.4,ebur128=peak=true",
               "-f", "null", "-"], capture_output=True, text=True).stderr
    summary = err[err.rfind("Summary:"):]
    integrated = float(re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", summary).group(1))
    peak = float(re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary).group(1))
    return integrated, peak


def seconds(wav):
    return float(run(["soxi", "-D", wav], capture_output=True, text=True).stdout)


def finish(raw, target, voice_name, work, least=0.0):
    """Trims the voice's clip, draws out speech shorter than `least` seconds, levels and encodes it."""
    cut = os.path.join(work, "cut.wav")
    trimmed = os.path.join(work, "trimmed.wav")
    level = os.path.join(work, "level.wav")
    run(["sox", "-R", "-V1", raw, "-r", str(RATE), "-c", "1", "-b", "16", cut,
         "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse"])
    said = seconds(cut)
    # A short word drawn out, as one says it to a small child; the pitch stays.
    stretch = ["tempo", "-s", f"{said / least:.3f}"] if said < least else []
    run(["sox", "-R", "-V1", cut, trimmed, *stretch, "pad", "0.08", "0.15"])
    integrated, peak = loudness(trimmed)
    gain = LOUDNESS - integrated
    os.makedirs(os.path.dirname(target), exist_ok=True)
    # The encoder moves the loudness a little, the shortest clips most: measured again on the file and
    # put right once.
    for _ in range(2):
        if peak + gain > PEAK:
            print(f"  {os.path.basename(target)}: held at a peak of {PEAK} dBFS, "
                  f"{peak + gain - PEAK:.1f} dB under the loudness", file=sys.stderr)
            gain = PEAK - peak
        run(["sox", "-R", "-V1", trimmed, level, "gain", f"{gain:.2f}"])
        run(["oggenc", "-Q", "-q", QUALITY, "--serial", "1", "-c", f"VOICE={voice_name}", "-o", target,
             level])
        gain += LOUDNESS - loudness(target)[0]


def write_sounds(rows):
    changed = 0
    for r in rows:
        heard = voice_table.espeak_sounds(r.text)
        if heard != r.sounds:
            print(f"{r.clip}: {r.sounds or '(empty)'} -> {heard}")
            r.sounds = heard
            changed += 1
    voice_table.write(rows)
    print(f"{changed} rows changed of {len(rows)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--voice", default="espeak", help="'espeak' (default), a Piper hub id:path or folder")
    parser.add_argument("--only", default="", metavar="PREFIX", help="clips whose path starts so")
    parser.add_argument("--out", default=voice_table.ASSETS, metavar="DIR", help="asset folder to write")
    parser.add_argument("--write-sounds", action="store_true", help="refresh the table's sounds column")
    args = parser.parse_args()
    if not check_tools():
        return 1
    rows = [r for r in voice_table.read() if r.clip.startswith(args.only)]
    if args.write_sounds:
        write_sounds(rows)
        return 0
    voice = Espeak() if args.voice == "espeak" else Piper(args.voice)

    failed = 0
    with tempfile.TemporaryDirectory() as work:
        made = []
        for r in rows:
            staged = os.path.join(work, "out", r.asset + ".ogg")
            raw = os.path.join(work, "raw.wav")
            try:
                voice.speak(r.text, raw)
                finish(raw, staged, voice.name, work, LEAST.get(r.kind, 0.0))
                made.append((staged, os.path.join(args.out, r.asset + ".ogg")))
            except (subprocess.CalledProcessError, RuntimeError, ValueError, AttributeError) as e:
                print(f"failed '{r.clip}': {e}", file=sys.stderr)
                failed += 1
        if failed:
            print(f"{failed} clips failed; nothing was written", file=sys.stderr)
            return 1
        for staged, target in made:
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.move(staged, target)
    print(f"{len(made)} clips written with {voice.name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
