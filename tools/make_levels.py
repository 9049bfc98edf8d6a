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

# Words young children know, by meaning (all spelled in base letters).
WORDS = {
    "door": "باب", "house": "بيت", "dates": "تمر", "berries": "توت", "fox": "ثعلب", "garlic": "ثوم",
    "snow": "ثلج", "camel": "جمل", "mountain": "جبل", "chicken": "دجاجة", "horse": "حصان", "milk": "حليب",
    "sea": "بحر", "bread": "خبز", "sheep": "خروف", "bear": "دب", "rooster": "ديك", "boy": "ولد",
    "corn": "ذرة", "tail": "ذيل", "gold": "ذهب", "pomegranate": "رمان", "monkey": "قرد", "giraffe": "زرافة",
    "flower": "زهرة", "banana": "موز", "fish": "سمك", "car": "سيارة", "bed": "سرير", "sun": "شمس",
    "tree": "شجرة", "falcon": "صقر", "soap": "صابون", "box": "صندوق", "frog": "ضفدع", "drum": "طبل",
    "bird": "طير", "duck": "بطة", "cat": "قطة", "envelope": "ظرف", "shadow": "ظل", "deer": "ظبي",
    "eye": "عين", "grapes": "عنب", "honey": "عسل", "sparrow": "عصفور", "cloud": "غيمة", "gazelle": "غزال",
    "crow": "غراب", "elephant": "فيل", "mouth": "فم", "butterfly": "فراشة", "pen": "قلم", "moon": "قمر",
    "dog": "كلب", "book": "كتاب", "ball": "كرة", "lemon": "ليمون", "milk2": "لبن", "key": "مفتاح",
    "fire": "نار", "tiger": "نمر", "star": "نجمة", "gift": "هدية", "crescent": "هلال", "rose": "وردة",
    "face": "وجه", "hand": "يد", "day": "يوم",
}

BOOSTERS = ["FreezeTime", "BonusLetter", "SlowMovment", "Shield", "ShowCallout", "MagnetLetter",
            "FireWrongLetter", "LoseSegment", "monsterbooster"]

# The level that first shows each booster, alone, in its second segment (an easy one: the child has just
# played the level's first request without it), where what it does can be seen: points for the coin, a
# burning wrong letter, a still countdown, the bubble back in a level that hides it, slow stones on their
# paths, a second copy pulled to the dragged one, a drag across wrong stones, and the bad cloud.
INTRODUCED = {
    3: "BonusLetter", 5: "FireWrongLetter", 6: "FreezeTime", 7: "ShowCallout", 8: "SlowMovment",
    11: "MagnetLetter", 14: "Shield", 15: "LoseSegment",
}

# The curriculum, one row per level index (0-based). Requests are letters for the letter kinds,
# (letter, word meaning) pairs for LetterInWord and word meanings for the word kinds. Features add
# movement and surprises: path, loop, hide, chance, booster, free (stones take the segment's spawn
# list), merge (several copies of the asked letter to merge).
#   kind            group  time  features                               requests                           extras
CURRICULUM = [
    ("Letter",        1, 12, [],                                     "ا ب ا ب ا",                       {}),
    ("Letter",        1, 12, [],                                     "ب ت ب ت ا",                       {}),
    ("LetterInWord",  1, 15, [],                                     "ب:door ت:house ب:house ا:door ت:dates", {}),
    ("SoundLetter",   1, 12, ["path"],                               "ا ب ت ث ب",                       {}),
    ("Word",          1, 20, [],                                     "door house dates berries door",   {"monster": "Magnet"}),
    ("LetterInWord",  1, 14, ["path", "hide"],                       "ث:fox ث:garlic ت:berries ب:door ث:snow", {}),
    ("SoundWord",     1, 20, ["path"],                               "house door dates fox garlic",     {}),
    ("Letter",        2, 12, ["path", "hide"],                       "ج ح خ ج د",                       {}),
    ("LetterInWord",  2, 14, ["path", "loop"],                       "ج:camel ح:horse خ:bread د:bear ذ:corn", {}),
    ("Letter",        2, 10, ["merge", "path"],                      "ح خ د ذ ج",                       {}),
    ("Word",          2, 20, ["path", "loop", "booster"],            "camel bear bread sea rooster",    {"monster": "Fire"}),
    ("SoundLetter",   2, 12, ["path", "hide", "chance"],             "ذ د خ ح ج",                       {}),
    ("LetterInWord",  2, 14, ["loop", "hide", "booster"],            "ح:milk خ:sheep ج:mountain ذ:tail د:rooster", {"shuffle": True}),
    ("SoundWord",     2, 22, ["path", "booster"],                    "camel horse sheep gold boy",      {}),
    ("Letter",        3, 11, ["path", "loop", "chance"],             "ر ز س ش ر",                       {}),
    ("LetterInWord",  3, 14, ["path", "hide", "free"],               "ر:pomegranate ز:flower س:fish ش:sun ز:giraffe", {}),
    ("Word",          3, 22, ["path", "loop", "booster"],            "sun fish bed monkey banana",      {"monster": "Hypnosis"}),
    ("SoundLetter",   3, 11, ["loop", "hide", "chance", "booster"],  "ش س ز ر ش",                       {"shuffle": True}),
    ("LetterInWord",  3, 13, ["path", "loop", "chance"],             "س:car ش:tree ر:bed ز:banana س:sun", {}),
    ("Word",          3, 24, ["path", "hide", "booster", "free"],    "tree car flower giraffe sun",     {}),
    ("Letter",        4, 11, ["path", "loop", "hide"],               "ص ض ط ظ ع",                       {}),
    ("LetterInWord",  4, 14, ["path", "loop", "booster"],            "ص:falcon ض:frog ط:drum ظ:shadow ع:eye", {}),
    ("SoundLetter",   4, 11, ["path", "chance", "booster"],          "ع ظ ط ض ص",                       {}),
    ("Word",          4, 22, ["path", "loop", "hide", "booster"],    "falcon drum cat duck eye",        {"monster": "Ice"}),
    ("Letter",        4, 10, ["merge", "loop", "chance"],            "ط ظ ص ع ض",                       {"shuffle": True}),
    ("SoundWord",     4, 24, ["path", "loop", "booster"],            "soap frog envelope honey grapes", {}),
    ("Word",          4, 26, ["path", "hide", "chance", "booster"],  "sparrow box bird deer shadow",    {}),
    ("Letter",        5, 11, ["path", "loop", "hide", "booster"],    "غ ف ق ك ل",                       {}),
    ("LetterInWord",  5, 13, ["path", "loop", "chance"],             "غ:cloud ف:elephant ق:pen ك:dog ل:lemon", {}),
    ("Word",          5, 22, ["path", "loop", "booster"],            "pen dog moon elephant mouth",     {"monster": "Larva"}),
    ("SoundLetter",   5, 11, ["loop", "hide", "chance", "booster"],  "ل ك ق ف غ",                       {"shuffle": True}),
    ("LetterInWord",  5, 13, ["path", "hide", "booster", "free"],    "ق:moon ك:book ف:butterfly غ:gazelle ل:milk2", {}),
    ("SoundWord",     5, 24, ["path", "loop", "chance", "booster"],  "ball book crow gazelle cloud",    {}),
    ("Word",          5, 26, ["path", "loop", "hide", "booster"],    "butterfly lemon cat moon ball",   {}),
    ("Letter",        6, 10, ["path", "loop", "hide", "chance"],     "م ن ه و ي",                       {}),
    ("LetterInWord",  6, 13, ["path", "loop", "booster"],            "م:banana ن:fire ه:gift و:rose ي:hand", {}),
    ("Word",          6, 22, ["path", "loop", "hide", "booster"],    "fire tiger hand day face",        {"monster": "Knight"}),
    ("SoundLetter",   6, 10, ["path", "loop", "chance", "booster"],  "ي و ه ن م",                       {"shuffle": True}),
    ("Word",          6, 24, ["path", "loop", "chance", "booster"],  "star gift rose key crescent",     {}),
    ("SoundWord",     6, 26, ["path", "loop", "hide", "booster"],    "star key tiger crescent rose",    {"shuffle": True}),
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
        letter, meaning = request.split(":")
        word = list(WORDS[meaning])
        assert letter in word, (index, request)
        at = word.index(letter)
        all_letters = word[:at] + ["X"] + word[at + 1:]
        required = [letter]
        needed = [letter]
        # The other letters of the word are the natural wrong choices.
        others = [l for l in dict.fromkeys(word) if l != letter]
        extra = others + distractors(rng, group, set(word), max(0, 4 - len(others)))
    else:
        word = list(WORDS[request])
        required, all_letters = word, []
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
    hide = -1 if index < 7 else (2 if kind in ("Letter", "LetterInWord") else 0)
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
    for name in os.listdir(OUT):
        if name.startswith("level") and name.endswith(".xml") and int(name[5:-4]) >= len(CURRICULUM):
            os.remove(os.path.join(OUT, name))
    print(f"{len(CURRICULUM)} levels written to {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
