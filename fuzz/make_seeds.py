#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target from the shipped content: make_seeds.py ASSETS OUT.

OUT/<target>/ gets the level documents, the letter table, the words of every segment (pieces joined
with '|'), those words in label mark-up as the thought bubble writes it, and stores as the game writes
them (with and without a journal beside the file)."""
import os
import re
import shutil
import sqlite3
import sys
import tempfile

assets, out = sys.argv[1], sys.argv[2]
levels = os.path.join(assets, "Gameplay", "Levels")


def target(name):
    path = os.path.join(out, name)
    os.makedirs(path, exist_ok=True)
    return path


def write(name, seed, data):
    with open(os.path.join(target(name), seed), "wb") as f:
        f.write(data)


documents = sorted(f for f in os.listdir(levels) if f.endswith(".xml"))
words = []
for doc in documents:
    with open(os.path.join(levels, doc), "rb") as f:
        data = f.read()
    write("level_reader", doc, data)
    text = data.decode("utf-8")
    for segment in re.findall(r"<Segment\b.*?</Segment>", text, re.S):
        letters = re.findall(r"<string[^>]*>([^<]*)</string>", segment)
        words.append("|".join(letters))

with open(os.path.join(assets, "Gameplay", "letters.xml"), "rb") as f:
    write("letter_table", "letters.xml", f.read())

for i, word in enumerate(sorted(set(words))):
    write("shaper", "word%03d" % i, word.encode("utf-8"))
    pieces = word.split("|")
    marked = "".join(
        "<color=#%02X%02X%02X><size=%d>%s</size></color>" % (40 * j % 256, 200, 90, 110 + 10 * j, p)
        for j, p in enumerate(pieces)
    )
    write("rich_text", "bubble%03d" % i, ("<b>" + marked + "</b>").encode("utf-8"))

# Stores as the game writes them: the same table, a value of each kind, an id in the header.
rows = [("stars", "int", 3), ("LastLevel", "int", 12), ("name", "string", "Larva"), ("volume", "float", 0.5)]
with tempfile.TemporaryDirectory() as scratch:
    path = os.path.join(scratch, "progress.sqlite")
    db = sqlite3.connect(path)
    db.execute("PRAGMA journal_mode=WAL")
    db.execute("PRAGMA user_version=12345")
    db.execute("CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)")
    db.commit()
    for key, kind, value in rows:
        db.execute("INSERT INTO kv VALUES(?, ?, ?)", (key, kind, value))
        db.commit()
    # The file and its journal while the store is open, as a killed game leaves them.
    with open(path, "rb") as f:
        main = f.read()
    with open(path + "-wal", "rb") as f:
        journal = f.read()
    write("store_file", "with-journal", main + b"\n--wal--\n" + journal)
    db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
    db.close()
    with open(path, "rb") as f:
        write("store_file", "checkpointed", f.read())

# Documents nested deep (the readers must refuse them without recursion), from which the fuzzer grows
# deeper ones: a level and a letter table with a few hundred elements inside one another.
deep = "<a>" * 300 + "</a>" * 300
write("level_reader", "nested-deep",
      ("<XMLLevel><Segments><Segment>" + deep + "</Segment></Segments></XMLLevel>").encode())
write("level_reader", "nested-inside-stone",
      ("<XMLLevel><Segments><Segment><Stones><string>" + deep + "</string></Stones>"
       "<MonsterRequiredLetters><string>ب</string></MonsterRequiredLetters></Segment></Segments></XMLLevel>")
      .encode("utf-8"))
write("letter_table", "nested-deep", ("<XMLLetters><letters>" + deep + "</letters></XMLLetters>").encode())
