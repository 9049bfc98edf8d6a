#!/usr/bin/env python3
"""Writes the level documents assets/Gameplay/Levels/level<i>.xml from the curriculum table below.

Run from the repository root:  python3 tools/make_levels.py
The table is the source; the XML is generated and committed beside it. Layout (spawn points, paths,
hiding, chance and boosters) is drawn from a generator seeded by the level index, so the output only
changes when the table or this script does.
"""
import os
import random
from xml.sax.saxutils import escape, quoteattr

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Gameplay", "Levels")
SPAWN_POINTS = 16  # must match kSpawnPointCount in src/content/SpawnPoints.h

# Six letter groups that together hold the 28 letters.
GROUPS = {
    1: "ا ب ت ث".split(),
    2: "ج ح خ د ذ".split(),
    3: "ر ز س ش".split(),
    4: "ص ض ط ظ ع".split(),
    5: "غ ف ق ك ل".split(),
    6: "م ن ه و ي".split(),
}

WORDS_FILE = os.path.join(os.path.dirname(__file__), "..", "assets", "Gameplay", "words.tsv")
HARAKAT = "\u064b\u064c\u064d\u064e\u064f\u0650\u0651\u0652\u0670"


def base(text):
    return "".join(c for c in text if c not in HARAKAT)


def read_words():
    """The level words, by their base letters: the vocalised form and what the word means."""
    words = {}
    with open(WORDS_FILE, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                vocalised, meaning = line.split("\t")
                words[base(vocalised)] = (vocalised, meaning)
    return words


WORDS = read_words()


def vocalised_letters(word):
    """The word's letters as the bubble shows them: each with the harakat written after it."""
    letters = []
    for c in WORDS[word][0]:
        if c in HARAKAT:
            letters[-1] += c
        else:
            letters.append(c)
    assert [base(l) for l in letters] == list(word), word
    return letters

BOOSTERS = ["FreezeTime", "BonusLetter", "SlowMovment", "Shield", "ShowCallout", "MagnetLetter",
            "FireWrongLetter", "LoseSegment", "monsterbooster"]

# The level that first shows each booster, alone, in its second segment (an easy one: the child has just
# played the level's first request without it), where what it does can be seen: points for the coin, a
# burning wrong letter, a still countdown, the bubble back in a level that hides it, slow stones on their
# paths, a second copy pulled to the dragged one, a drag across wrong stones, and the bad cloud.
INTRODUCED = {
    5: "BonusLetter", 8: "FireWrongLetter", 12: "FreezeTime", 16: "ShowCallout", 19: "SlowMovment",
    24: "MagnetLetter", 28: "Shield", 32: "LoseSegment",
}

# How the thought bubble hides in the levels of each kind, the first, the second... of that kind (the last
# value holds from there on): shown, then blinking three times, two, one, then (for the kinds that say
# the request again when the bubble is tapped) at once. Each step comes a level after the one before.
BUBBLE_RAMP = {
    "Letter": [-1, -1, -1, 3, 3, 2],
    "LetterInWord": [-1, -1, 3, 3, 2],
    "Word": [-1, -1, 3, 2, 2, 1],
    "SoundLetter": [-1, -1, 3, 2, 1],
    "SoundWord": [-1, -1, 3, 2, 1],
}

# The curriculum, one row per level index (0-based). Requests are letters for the letter kinds,
# word/place pairs for LetterInWord (the letter at that place of the word, counted from 0) and words for
# the word kinds. A word uses only letters the levels of its group or an earlier one have asked; a
# sound level only letters already asked where they are seen; the last level of a group mixes its
# letters with the earlier groups', and the closing levels review all 28. Features add movement and
# surprises, each coming in a level of its own: path, loop, hide, chance, booster, free (stones take the
# segment's spawn list), merge (several copies of the asked letter to merge).
#   kind            group  time  features                               requests                           extras
CURRICULUM = [
    # Group 1: ا ب ت ث
    ("Letter",        1, 12, [],                                     "ا ب ا ب ا",                       {}),
    ("Letter",        1, 12, [],                                     "ت ث ت ث ب",                       {}),
    ("LetterInWord",  1, 15, [],                                     "باب/0 باب/1 بابا/3 باب/2 بابا/2", {}),
    ("SoundLetter",   1, 12, ["path"],                               "ا ب ت ث ت",                       {}),
    ("Letter",        1, 11, ["merge"],                              "ث ت ا ث ب",                       {}),
    ("LetterInWord",  1, 15, ["path"],                               "بابا/0 باب/2 بابا/1 باب/1 بابا/3", {}),
    ("Letter",        1, 12, ["path"],                               "ب ث ت ا ث",                       {"shuffle": True}),
    # Group 2: ج ح خ د ذ
    ("Letter",        2, 12, ["path"],                               "ج ح خ ج ح",                       {}),
    ("Letter",        2, 12, ["path", "hide"],                       "د ذ خ د ذ",                       {}),
    ("LetterInWord",  2, 15, ["path"],                               "تاج/2 دب/0 دجاج/2 ذباب/0 دجاج/3", {}),
    ("SoundLetter",   2, 12, ["path", "hide"],                       "ح خ ذ ج د",                       {}),
    ("Word",          2, 20, ["loop"],                               "باب تاج دب بابا دجاج",            {"monster": "Magnet"}),
    ("Letter",        2, 10, ["merge", "path"],                      "ح خ د ذ ح",                       {}),
    ("SoundWord",     2, 20, ["path", "loop"],                       "باب تاج دب دجاج ذباب",            {}),
    ("Letter",        2, 12, ["path", "hide", "chance"],             "ح ب خ ث ذ",                       {"shuffle": True}),
    # Group 3: ر ز س ش
    ("Letter",        3, 12, ["path", "loop"],                       "ر ز ر ز س",                       {}),
    ("Letter",        3, 12, ["path", "hide", "chance"],             "س ش س ش ر",                       {}),
    ("LetterInWord",  3, 14, ["loop", "hide"],                       "بحر/2 خبز/2 جرس/1 جزر/1 جسر/1",   {}),
    ("SoundLetter",   3, 12, ["path", "chance", "booster"],          "ش س ز ر ش",                       {"shuffle": True}),
    ("Word",          3, 22, ["path", "loop"],                       "بحر خبز جرس جزر درج",             {"monster": "Fire"}),
    ("LetterInWord",  3, 14, ["path", "hide", "free"],               "جرس/2 خبز/0 بحر/1 درج/0 جسر/2",   {}),
    ("SoundWord",     3, 22, ["path", "loop", "booster"],            "جرس بحر خبز درج جسر",             {}),
    ("Letter",        3, 11, ["path", "loop", "chance"],             "ر ج ش ب ز",                       {"shuffle": True}),
    # Group 4: ص ض ط ظ ع
    ("Letter",        4, 11, ["path", "loop"],                       "ص ض ص ض ط",                       {}),
    ("Letter",        4, 11, ["path", "hide", "chance"],             "ط ظ ع ظ ع",                       {}),
    ("LetterInWord",  4, 14, ["path", "loop", "booster"],            "عش/0 عصا/1 بطاطا/1 ضرس/0 شارع/3", {}),
    ("SoundLetter",   4, 11, ["path", "chance", "booster"],          "ع ظ ط ض ص",                       {}),
    ("Word",          4, 22, ["path", "loop", "hide"],               "عش عصا بطاطا عطر شارع",           {"monster": "Hypnosis"}),
    ("Letter",        4, 10, ["merge", "loop", "chance"],            "ظ ص ض ط ظ",                       {"shuffle": True}),
    ("SoundWord",     4, 24, ["path", "loop", "booster"],            "عطر عش عصا ضرس بطاطا",            {}),
    ("Letter",        4, 11, ["path", "hide", "booster"],            "ص ظ ح س ع",                       {"shuffle": True}),
    # Group 5: غ ف ق ك ل
    ("Letter",        5, 11, ["path", "loop", "hide"],               "غ ف ق غ ف",                       {}),
    ("Letter",        5, 11, ["path", "loop", "chance"],             "ك ل ق ك ل",                       {}),
    ("LetterInWord",  5, 13, ["path", "loop", "booster"],            "غراب/0 ضفدع/1 صقر/1 كعك/2 جبل/2", {}),
    ("SoundLetter",   5, 11, ["loop", "hide", "chance", "booster"],  "ل ك ق ف غ",                       {"shuffle": True}),
    ("Word",          5, 22, ["path", "loop", "booster"],            "قرد كلب طبل قطار كتاب",           {"monster": "Ice"}),
    ("LetterInWord",  5, 13, ["path", "hide", "booster", "free"],    "ظفر/0 ثعلب/3 قفص/2 فلفل/2 عسل/2", {}),
    ("SoundWord",     5, 24, ["path", "loop", "chance", "booster"],  "جبل ثعلب صقر غراب ضفدع",          {}),
    ("Word",          5, 26, ["path", "loop", "hide", "booster"],    "غزال برتقال عسل فلفل قفص",        {}),
    ("Letter",        5, 11, ["path", "loop", "hide", "booster"],    "ق غ ز ط ف",                       {"shuffle": True}),
    # Group 6: م ن ه و ي, and ة after ه and ت
    ("Letter",        6, 10, ["path", "loop", "hide", "chance"],     "م ن م ن ه",                       {}),
    ("Letter",        6, 10, ["path", "loop", "booster"],            "و ي ه و ي",                       {}),
    ("Letter",        6, 10, ["path", "hide", "chance"],             "ة ه ة ت ة",                       {}),
    ("LetterInWord",  6, 13, ["path", "loop", "booster"],            "قمر/1 عين/2 وجه/2 ولد/0 بيت/1",   {}),
    ("SoundLetter",   6, 10, ["path", "loop", "chance", "booster"],  "ي و ه ن م",                       {"shuffle": True}),
    ("Word",          6, 22, ["path", "loop", "hide", "booster"],    "بيت توت تمر ثوم جمل",             {"monster": "Larva"}),
    ("LetterInWord",  6, 13, ["path", "hide", "chance", "booster"],  "شجرة/3 يد/0 هدية/0 نمر/0 ديك/1",  {}),
    ("SoundWord",     6, 24, ["path", "loop", "booster"],            "سمك شمس نمر قمر فيل",             {}),
    ("Word",          6, 24, ["path", "loop", "chance", "booster"],  "بطة قطة وردة زهرة نجمة",          {}),
    ("LetterInWord",  6, 13, ["path", "loop", "hide", "booster"],    "موز/1 فم/1 عنب/1 سيارة/4 ليمون/4", {}),
    ("SoundWord",     6, 24, ["path", "loop", "hide", "booster"],    "حليب ديك ولد يد موز",             {}),
    ("Word",          6, 26, ["path", "loop", "hide", "booster"],    "زرافة سيارة هدية حصان خروف",      {"monster": "Knight"}),
    ("SoundWord",     6, 26, ["path", "loop", "chance", "booster"],  "غيمة مفتاح كرة نظارة فراشة",      {"shuffle": True}),
    ("Word",          6, 26, ["path", "loop", "hide", "booster"],    "عصفور صابون صندوق عين عنب",       {}),
    # The closing review: all 28 letters, each level mixing two groups or more.
    ("Letter",        6, 10, ["path", "loop", "chance", "booster"],  "م ك ن ب ه",                       {"shuffle": True}),
    ("Letter",        6, 10, ["path", "loop", "hide", "booster"],    "ت ث ج ح خ",                       {"shuffle": True}),
    ("Letter",        6, 10, ["path", "loop", "chance", "booster"],  "د ذ ر ز س",                       {"shuffle": True}),
    ("Letter",        6, 10, ["path", "loop", "hide", "booster"],    "ش ص ض ط ظ",                       {"shuffle": True}),
    ("Letter",        6, 10, ["path", "loop", "chance", "booster"],  "ع غ ف ق ك",                       {"shuffle": True}),
    ("Letter",        6, 10, ["path", "loop", "hide", "booster"],    "ل و ي ا ن",                       {"shuffle": True}),
]


def fmt(x):
    return str(int(x)) if float(x).is_integer() else repr(float(x))


class Stone:
    def __init__(self, value, spawn=None):
        self.value = value
        self.spawnId = spawn
        self.bonusScore = None
        self.delayIn = 0
        self.delayRepet = 0
        self.speed = 0
        self.loop = False
        self.hideAfter = 0
        self.hideAfterBlinks = 0
        self.chanceToShow = 0

    def xml(self):
        attrs = []
        if self.spawnId is not None:
            attrs.append(("spawnId", self.spawnId))
        if self.bonusScore is not None:
            attrs.append(("bonusScore", self.bonusScore))
        attrs += [("delayIn", fmt(self.delayIn)), ("delayRepet", fmt(self.delayRepet)),
                  ("speed", fmt(self.speed)), ("loop", "true" if self.loop else "false"),
                  ("hideAfter", fmt(self.hideAfter)), ("hideAfterBlinks", str(self.hideAfterBlinks)),
                  ("chanceToShow", fmt(self.chanceToShow))]
        a = " ".join(f"{k}={quoteattr(v)}" for k, v in attrs)
        return f"<string {a}>{escape(self.value)}</string>"


def group_letters(group):
    return GROUPS[group]


def distractors(rng, group, avoid, count):
    # Letters of this group first, then of the earlier groups.
    pool = [l for l in group_letters(group) if l not in avoid]
    earlier = [l for g in range(1, group) for l in GROUPS[g] if l not in avoid]
    rng.shuffle(pool)
    rng.shuffle(earlier)
    return (pool + earlier)[:count]


def free_points(stones, mover):
    """Spawn points that no stone but `mover` uses, and not the mover's own."""
    used = {int(p) for s in stones for p in (s.spawnId or "").split(",") if p}
    return [i for i in range(SPAWN_POINTS) if i not in used]


def add_booster(rng, stones, free_ids, value):
    b = Stone(value)
    used = {int(p) for s in stones for p in (s.spawnId or "").split(",") if p} | set(free_ids)
    b.spawnId = str(rng.choice([i for i in range(SPAWN_POINTS) if i not in used]))
    if b.value == "BonusLetter":
        b.bonusScore = "300"
    stones.append(b)


def build_segment(rng, index, seg, kind, group, features, request, booster_turn):
    if kind in ("Letter", "SoundLetter"):
        letter = request
        copies = 3 if "merge" in features else (2 if index >= 3 and seg % 2 == 1 else 1)
        needed = [letter] * copies
        required, all_letters = [letter], []
        extra = distractors(rng, group, {letter}, 3 if index < 2 else 4)
    elif kind == "LetterInWord":
        name, place = request.split("/")
        word = list(name)
        at = int(place)
        letter = word[at]
        # The asked letter's harakat go with the "X" that stands for it.
        shown = vocalised_letters(name)
        all_letters = shown[:at] + ["X" + shown[at][1:]] + shown[at + 1:]
        required = [letter]
        needed = [letter]
        # The other letters of the word are the natural wrong choices.
        others = [l for l in dict.fromkeys(word) if l != letter]
        extra = others + distractors(rng, group, set(word), max(0, 4 - len(others)))
    else:
        word = list(request)
        required, all_letters = word, vocalised_letters(request)
        needed = list(word)
        extra = distractors(rng, group, set(word), 1 if len(word) >= 4 else 2)

    stones = [Stone(v) for v in needed] + [Stone(v) for v in extra]
    required_count = len(needed)
    ids = list(range(SPAWN_POINTS))
    rng.shuffle(ids)
    free_ids = []
    # The copies of a "merge" segment stand close together so merging is easy to try.
    if "merge" in features:
        for n, sid in enumerate(rng.sample([5, 6, 9, 10], required_count)):
            stones[n].spawnId = str(sid)
            ids.remove(sid)
    for stone in stones:
        if stone.spawnId is None:
            stone.spawnId = str(ids.pop())

    distractor_stones = stones[required_count:]
    if "path" in features and seg % 2 == 0 and stones:
        mover = stones[rng.randrange(len(stones))]
        a = int(mover.spawnId)
        # A travelling stone parks on a point no other stone holds, or it would hide that stone.
        b = rng.choice(free_points(stones, mover))
        mover.spawnId = f"{a},{b}"
        mover.speed = rng.choice([120, 160, 200])
        mover.delayIn = rng.choice([0, 0.5, 1])
    if "loop" in features and seg % 2 == 1 and stones:
        mover = stones[rng.randrange(len(stones))]
        a = int(mover.spawnId.split(",")[0])
        path = [a] + rng.sample(free_points(stones, mover), 2)
        mover.spawnId = ",".join(map(str, path))
        mover.speed = rng.choice([100, 150])
        mover.loop = True
        mover.delayRepet = 1
    if "hide" in features and distractor_stones and seg in (1, 3, 4):
        s = distractor_stones[0]
        s.hideAfter = rng.choice([4, 5, 6])
        s.hideAfterBlinks = 3
    if "chance" in features and len(distractor_stones) > 1 and seg in (0, 2, 4):
        distractor_stones[-1].chanceToShow = rng.choice([30, 40, 50])
    if "free" in features and distractor_stones and seg in (0, 3):
        # These stones take a free spawn point of the segment.
        used = {int(p) for s in stones for p in (s.spawnId or "").split(",") if p}
        free_ids = [i for i in range(SPAWN_POINTS) if i not in used][:3]
        for s in distractor_stones[:2]:
            s.spawnId = None
    if index in INTRODUCED and seg == 1:
        add_booster(rng, stones, free_ids, INTRODUCED[index])
    if "booster" in features and seg in (1, 3):
        add_booster(rng, stones, free_ids, BOOSTERS[booster_turn % len(BOOSTERS)])
        booster_turn += 1
    rng.shuffle(stones)
    return stones, required, all_letters, free_ids, booster_turn


def level_xml(index, row):
    kind, group, time, features, requests, extras = row
    rng = random.Random(1000 + index)
    attrs = [("monsterInputType", kind)]
    if "monster" in extras:
        attrs.append(("CollectableMonster", extras["monster"]))
    ramp = BUBBLE_RAMP[kind]
    earlier = sum(1 for row in CURRICULUM[:index] if row[0] == kind)
    hide = ramp[min(earlier, len(ramp) - 1)]
    attrs += [("HideCallout", str(hide)), ("ShuffleSegment", "true" if extras.get("shuffle") else "false"),
              ("SegmentTime", fmt(time)), ("StoneType", "1" if group <= 3 else "2"),
              ("LettersGroup", str(group))]
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<XMLLevel " + " ".join(f"{k}={quoteattr(v)}" for k, v in attrs) + ">",
             "  <Segments>"]
    booster_turn = index
    for seg, request in enumerate(requests.split()):
        stones, required, all_letters, free_ids, booster_turn = build_segment(
            rng, index, seg, kind, group, features, request, booster_turn)
        seg_attrs = []
        if free_ids:
            seg_attrs.append(("spawnIds", ",".join(map(str, free_ids))))
        # Long words get a little more time than the level gives.
        seg_time = time + 4 if kind in ("Word", "SoundWord") and len(required) >= 5 else 0
        seg_attrs.append(("SegmentTime", fmt(seg_time)))
        lines.append("    <Segment " + " ".join(f"{k}={quoteattr(v)}" for k, v in seg_attrs) + ">")
        lines.append("      <Stones>")
        lines += ["        " + s.xml() for s in stones]
        lines.append("      </Stones>")
        for name, items in (("MonsterRequiredLetters", required), ("MonsterAllLetters", all_letters)):
            if items:
                lines.append(f"      <{name}>")
                lines += [f"        <string>{escape(x)}</string>" for x in items]
                lines.append(f"      </{name}>")
            else:
                lines.append(f"      <{name} />")
        lines.append("    </Segment>")
    lines += ["  </Segments>", "</XMLLevel>", ""]
    return "\n".join(lines)


def main():
    os.makedirs(OUT, exist_ok=True)
    covered = set()
    for index, row in enumerate(CURRICULUM):
        covered.update(GROUPS[row[1]])
        with open(os.path.join(OUT, f"level{index}.xml"), "w", encoding="utf-8") as f:
            f.write(level_xml(index, row))
    assert len(covered) == 28, "the groups must hold all 28 letters"
    for row in CURRICULUM:
        if row[0] not in ("Letter", "SoundLetter"):
            for word in row[4].split():
                assert word.split("/")[0] in WORDS, f"{word} is not in {WORDS_FILE}"
    for name in os.listdir(OUT):
        if name.startswith("level") and name.endswith(".xml") and int(name[5:-4]) >= len(CURRICULUM):
            os.remove(os.path.join(OUT, name))
    print(f"{len(CURRICULUM)} levels written to {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
