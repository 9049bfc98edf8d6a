#!/usr/bin/env python3
"""Generates the game's voice clips with a speech synthesiser, at the paths the game loads them from.

    tools/make_voices.py [--words FILE] [--force]

Always made (under assets/, as .ogg):
  Sounds/Voice/Letters/<letter>        every letter of Gameplay/letters, named as the callout looks it
                                       up: decomposed (NFD), without the joining stroke U+0640
  Sounds/Voice/Numbers/1 .. 10         the numbers in Arabic, for count to ten
  Sounds/Voice/Feedbacks/Positive/...  the 16 praise clips, spoken in Arabic
  Sounds/Voice/Instructions/tumblewick the instruction heard when the first level shows how to play
  Sounds/Voice/Instructions/...        the popups' prompts and the monster's calls (PROMPTS)
  Sounds/Voice/MiniGames/...           the thanks after a won mini-game and the games' spoken titles (MINIGAMES)
With --words FILE (one word per line; "-" reads standard input):
  Sounds/Voice/Words/<word>            named like letters; words must be written in base letters

Existing clips are kept unless --force is given. Clips are mono, 22050 Hz, trimmed, peak-normalised
and encoded with a fixed stream serial, so the same text always gives the same file.

Needs espeak-ng (with its Arabic voice "ar"), sox and oggenc; only to regenerate voices, not to
build or play.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_letters  # noqa: E402  (spoken letter names)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")

TOOLS = {"espeak-ng": "espeak-ng", "sox": "sox", "oggenc": "vorbis-tools"}

NUMBERS = ["واحِد", "اِثْنان", "ثَلاثَة", "أَرْبَعَة", "خَمْسَة", "سِتَّة", "سَبْعَة", "ثَمانِيَة", "تِسْعَة", "عَشَرَة"]

# The praise clip names are fixed by the game; what they say is ours.
PRAISE = {
    "amazing work": "عَمَلٌ مُذْهِل",
    "amazing": "مُذْهِل",
    "fantastic answer": "إِجابَةٌ رائِعَة",
    "fantastic work": "عَمَلٌ رائِع",
    "fantastic1": "رائِع",
    "fantastic2": "رائِعٌ جِدّاً",
    "fantastic3": "ما أَرْوَعَك",
    "good answer": "إِجابَةٌ صَحيحَة",
    "good job": "أَحْسَنْت",
    "good work": "عَمَلٌ جَيِّد",
    "good1": "جَيِّد",
    "great1": "مُمْتاز",
    "great2": "مُمْتازٌ جِدّاً",
    "great3": "عَظيم",
    "well done 2": "أَحْسَنْتَ صُنْعاً",
    "well done 3": "أَحْسَنْتَ يا بَطَل",
}

# Heard while the pointing hand carries the right stones into the monster's mouth.
TUMBLEWICK = "اِسْحَبِ الحَرْفَ الصَّحيحَ إِلى فَمِ الوَحْش"

# Prompts of the popups and the lonely monster's calls, heard under the pictures that show them.
PROMPTS = {
    "WhoIsPlaying": "مَنْ يَلْعَبُ؟",
    "AreYouSure": "هَلْ أَنْتَ مُتَأَكِّد؟",
    "MonsterAngry": "أَنا غاضِب، تَعالَ الْعَبْ مَعي",
    "MonsterBored": "أَنا أَشْعُرُ بِالْمَلَل، تَعالَ الْعَبْ مَعي",
    "MonsterSad": "أَنا حَزين، تَعالَ الْعَبْ مَعي",
    "ChooseMonster": "اِخْتَرْ وَحْشَكَ وَاضْغَطْ عَلَيْه",
    "NewFriend": "صَديقٌ جَديد!",
}

# The monster's thanks when a mini-game is won, by how it felt before, and the games' spoken titles.
MINIGAMES = {
    "VictoryFromAngry": "شُكْراً، لَسْتُ غاضِباً الآن",
    "VictoryFromBored": "شُكْراً، كانَ ذٰلِكَ مُمْتِعاً",
    "VictoryFromSad": "شُكْراً، أَنا سَعيدٌ الآن",
    "TitleCountTo10": "لِنَعُدَّ إِلى عَشَرَة",
    "TitleMemoryGame": "جِدِ الصّورَتَيْنِ المُتَشابِهَتَيْن",
    "TitleMonsterPetting": "داعِبِ الوَحْش",
    "TitleLetterTracing": "اُكْتُبِ الحَرْف",
}

TATWEEL = "\u0640"


def check_tools():
    missing = [(t, pkg) for t, pkg in TOOLS.items() if shutil.which(t) is None]
    for tool, pkg in missing:
        print(f"missing {tool}: install it with 'sudo apt-get install {pkg}'", file=sys.stderr)
    return not missing


def clip_name(text):
    """The name the game looks a letter or word up by: NFD, then without the joining stroke."""
    return unicodedata.normalize("NFD", text).replace(TATWEEL, "")


def is_presentation_form(ch):
    return "\uFB50" <= ch <= "\uFDFF" or "\uFE70" <= ch <= "\uFEFF"


def safe_name(name):
    return name not in ("", ".", "..") and not any(c in name for c in "/\\\0")


def table_letters():
    """(content text, spoken text) for every row of the shipped letter table."""
    doc = ET.parse(os.path.join(ASSETS, "Gameplay", "letters.xml")).getroot()
    # A ligature row is written in content as the pair it replaces.
    written_as = {e.findtext("to"): e.findtext("from") for e in doc.iterfind("reaplace/letter")}
    spoken = dict(make_letters.content_letters())
    out = []
    for row in doc.iterfind("letters/letter"):
        text = written_as.get(row.findtext("r"), row.findtext("r"))
        out.append((text, spoken.get(text, text)))
    return out


def read_words(source):
    stream = sys.stdin if source == "-" else open(source, encoding="utf-8")
    with stream:
        words = [line.strip() for line in stream]
    return list(dict.fromkeys(w for w in words if w))


def synthesise(text, target, work):
    raw = os.path.join(work, "raw.wav")
    clean = os.path.join(work, "clean.wav")
    # The text goes through standard input, so nothing in it can read as an option.
    subprocess.run(["espeak-ng", "-v", "ar", "-s", "140", "--stdin", "-w", raw],
                   input=text.encode("utf-8"), check=True)
    subprocess.run(["sox", "-R", raw, "-r", "22050", "-c", "1", clean,
                    "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse",
                    "norm", "-1", "pad", "0.05", "0.1"], check=True)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    subprocess.run(["oggenc", "-Q", "-q", "2", "--serial", "1", "-o", target, clean], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--words", metavar="FILE", help="word list, one per line ('-' for stdin)")
    parser.add_argument("--force", action="store_true", help="regenerate clips that already exist")
    args = parser.parse_args()
    if not check_tools():
        return 1

    jobs = []  # (resource path without extension, spoken text)
    for text, spoken in table_letters():
        jobs.append((f"Sounds/Voice/Letters/{clip_name(text)}", spoken))
    for n, spoken in enumerate(NUMBERS, start=1):
        jobs.append((f"Sounds/Voice/Numbers/{n}", spoken))
    for name, spoken in PRAISE.items():
        jobs.append((f"Sounds/Voice/Feedbacks/Positive/{name}", spoken))
    jobs.append(("Sounds/Voice/Instructions/tumblewick", TUMBLEWICK))
    for name, spoken in PROMPTS.items():
        jobs.append((f"Sounds/Voice/Instructions/{name}", spoken))
    for name, spoken in MINIGAMES.items():
        jobs.append((f"Sounds/Voice/MiniGames/{name}", spoken))

    failed = 0
    if args.words:
        for word in read_words(args.words):
            name = clip_name(word)
            if any(is_presentation_form(c) for c in name) or not safe_name(name):
                print(f"skipped word '{word}': write it in base letters, without '/' or '\\'",
                      file=sys.stderr)
                failed += 1
                continue
            jobs.append((f"Sounds/Voice/Words/{name}", word.replace(TATWEEL, "")))

    made = 0
    with tempfile.TemporaryDirectory() as work:
        for path, spoken in jobs:
            target = os.path.join(ASSETS, path + ".ogg")
            if os.path.exists(target) and not args.force:
                continue
            try:
                synthesise(spoken, target, work)
                made += 1
            except subprocess.CalledProcessError as e:
                print(f"failed '{path}': {e}", file=sys.stderr)
                failed += 1
    print(f"{made} clips written, {len(jobs) - made} kept, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
