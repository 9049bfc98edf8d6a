"""The pronunciation table: every clip the game says, its fully vocalised text and what it sounds like.

The table is assets/Sounds/Voice/pronunciation.tsv, one clip a line, four columns split by tabs:

    clip     the clip's path under Sounds/Voice/, without ".ogg" ("Words/بطة")
    to       who the clip speaks to: "-" anyone, "boy" a boy, "girl" a girl; a girl's form is a row of its
             own under "Girl/" with the boy's clip name ("Girl/Feedbacks/Positive/good job")
    text     what is said, fully vocalised: every consonant with its vowel or sukun, the shadda written
             before its vowel, the pausal form where the speaker stops (a taa marbuta with sukun is read
             as haa, a final tanwin of fatha as a long a), the alef wasla (ٱ) where the hamza is not said
    sounds   the phonemes the synthesiser must say for the text (espeak-ng -v ar -x), clauses joined by
             a space: the check compares them with what the engine says today

Lines that start with "#" are comments. tools/make_voices.py renders from this table and nothing else;
`alifba-content voices` checks it against the game and against espeak-ng.
"""
import os
import subprocess
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
TABLE = os.path.join(ASSETS, "Sounds", "Voice", "pronunciation.tsv")
VOICE = "Sounds/Voice/"
GIRL = "Girl/"

SHADDA = "\u0651"
VOWELS = "\u064b\u064c\u064d\u064e\u064f\u0650"  # tanwins, fatha, damma, kasra


class Row:
    def __init__(self, clip, to, text, sounds):
        self.clip, self.to, self.text, self.sounds = clip, to, text, sounds

    @property
    def kind(self):
        """The first folder of the clip: Letters, LetterSounds, Words, Numbers, Feedbacks, Instructions,
        MiniGames; a girl's form is of its boy's kind."""
        clip = self.clip[len(GIRL):] if self.clip.startswith(GIRL) else self.clip
        return clip.split("/", 1)[0]

    @property
    def asset(self):
        """The path the game loads, under the asset folder, without extension."""
        return VOICE + self.clip


def read(path=TABLE):
    rows = []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, start=1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != 4:
                raise ValueError(f"{path}:{number}: four columns expected, found {len(cells)}")
            rows.append(Row(*cells))
    return rows


def write(rows, path=TABLE):
    """Rewrites the rows of the table in place, keeping its comments and its order."""
    by_clip = {r.clip: r for r in rows}
    out = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            cells = line.rstrip("\n").split("\t")
            if line.startswith("#") or len(cells) != 4 or cells[0] not in by_clip:
                out.append(line)
                continue
            r = by_clip[cells[0]]
            out.append(f"{r.clip}\t{r.to}\t{r.text}\t{r.sounds}\n")
    with open(path, "w", encoding="utf-8") as table:
        table.writelines(out)


def shadda_first(text):
    """Canonical ordering puts a vowel before the shadda; the engines read the shadda first."""
    chars = list(text)
    for i in range(len(chars) - 1):
        if chars[i] in VOWELS and chars[i + 1] == SHADDA:
            chars[i], chars[i + 1] = chars[i + 1], chars[i]
    return "".join(chars)


def engine_text(text):
    """The text as the synthesiser reads it: the pausal taa marbuta becomes the haa it is said as."""
    return text.replace("\u0629\u0652", "\u0647\u0652")


def espeak_sounds(text):
    """What espeak-ng's Arabic voice says for the text, in its phoneme notation, on one line."""
    out = subprocess.run(["espeak-ng", "-v", "ar", "-q", "-x", "--stdin"], input=engine_text(text).encode(),
                         capture_output=True, check=True).stdout.decode("utf-8")
    return " ".join(out.split())


def normalised(text):
    """Text compared by meaning, not by spelling: without harakat, hamza seats or taa marbuta."""
    text = unicodedata.normalize("NFKC", text)
    out = []
    for c in text:
        if unicodedata.category(c) == "Mn" or c == "\u0640":
            continue
        c = {"أ": "ا", "إ": "ا", "آ": "ا", "ٱ": "ا", "ؤ": "و", "ئ": "ي", "ى": "ي", "ة": "ه", "ء": ""}.get(c, c)
        out.append(c if c.isalnum() or c.isspace() else " ")
    return " ".join("".join(out).split())
