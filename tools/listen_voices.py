#!/usr/bin/env python3
"""A listener no one here wrote: a speech recogniser transcribes every clip of the pronunciation table.

    $(tools/voice-env.sh) tools/listen_voices.py                    # the shipped clips
    $(tools/voice-env.sh) tools/listen_voices.py --assets DIR --report docs/voices-heard.md
    $(tools/voice-env.sh) tools/listen_voices.py --model openai/whisper-base --only Words/

Each clip is transcribed in Arabic by Whisper (openai/whisper-small by default, loaded by name through
transformers) and counts as recognised when the transcript, with harakat, hamza seats, taa marbuta,
punctuation and spacing set aside, is the table's text set aside the same way. It prints the share
recognised by kind of clip and every clip that failed, with its transcript and the phonemes the table
gives it, and with --report writes the same as a Markdown table. Takes a few minutes on four cores
(OMP_NUM_THREADS, default 4); it is a content tool, not part of the tests.
"""
import argparse
import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import voice_table  # noqa: E402

KINDS = ("Words", "Numbers", "Letters", "Feedbacks", "Instructions", "MiniGames")


def voice_of(path):
    """The voice recorded in the clip (its Vorbis comment), or '?'."""
    import subprocess
    out = subprocess.run(["vorbiscomment", "-l", path], capture_output=True, text=True).stdout
    for line in out.splitlines():
        if line.startswith("VOICE="):
            return line[len("VOICE="):]
    return "?"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--assets", default=voice_table.ASSETS, help="asset folder whose clips are heard")
    parser.add_argument("--model", default="openai/whisper-small", help="a Whisper model by hub id or folder")
    parser.add_argument("--only", default="", metavar="PREFIX", help="clips whose path starts so")
    parser.add_argument("--report", metavar="FILE", help="also write the figures as Markdown")
    args = parser.parse_args()

    threads = int(os.environ.setdefault("OMP_NUM_THREADS", "4"))
    import torch
    from transformers import pipeline
    torch.set_num_threads(threads)
    listener = pipeline("automatic-speech-recognition", model=args.model, device="cpu")

    rows = [r for r in voice_table.read() if r.clip.startswith(args.only) and r.kind in KINDS]
    heard = {k: [0, 0] for k in KINDS}
    failures = []
    voices = set()
    for r in rows:
        path = os.path.join(args.assets, r.asset + ".ogg")
        if not os.path.exists(path):
            failures.append((r, "(no clip)"))
            heard[r.kind][1] += 1
            continue
        voices.add(voice_of(path))
        said = listener(path, generate_kwargs={"language": "arabic", "task": "transcribe", "max_new_tokens": 32})["text"].strip()
        ok = voice_table.normalised(said) == voice_table.normalised(r.text)
        heard[r.kind][0] += ok
        heard[r.kind][1] += 1
        if not ok:
            failures.append((r, said))
        print(f"{'ok ' if ok else 'NO '} {r.clip}: {said}", flush=True)

    lines = [f"Heard by {args.model} on {datetime.date.today()}, clips made by: {', '.join(sorted(voices))}", "",
             "| kind | recognised | clips | share |", "|---|---|---|---|"]
    total = [0, 0]
    for kind, (good, count) in heard.items():
        if count:
            lines.append(f"| {kind} | {good} | {count} | {100 * good / count:.0f} % |")
            total = [total[0] + good, total[1] + count]
    lines.append(f"| all | {total[0]} | {total[1]} | {100 * total[0] / max(total[1], 1):.0f} % |")
    lines += ["", "| clip | text | transcript | phonemes |", "|---|---|---|---|"]
    lines += [f"| {r.clip} | {r.text} | {said} | `{r.sounds}` |" for r, said in failures]
    print("\n".join(lines))
    if args.report:
        with open(args.report, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
