#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
"""Turns the program's Qt Linguist catalogues into the browser's, as lrelease turns them into .qm
files for the desktop's: one file for each translated language, CATALOGUES/LANGUAGE.json, with
every finished translation by context and source text and the layout direction of the language,
which a page in that language alone fetches; and OUTPUT.cpp, the list of the catalogues' names
that the program chooses from (English's texts are its sources). For each language whose texts
need a face of their own (their Chinese characters, kana, Hangul,
Bengali, Devanagari, or the Vietnamese letters Liberation Sans lacks) it also writes
every character its texts use into CUTS/LANGUAGE.txt, from which web/site.sh cuts that language's
own face, so that a browser fetches the characters of its language alone; and CUTS/faces.json,
the faces each catalogue's page fetches at once (web/start.js). The faces are the core's
(SCRIPTFACES.json, as scriptfaces prints its table of scripts to faces).
Usage: catalogues.py OUTPUT.cpp CATALOGUES CUTS SCRIPTFACES.json TS..."""
import json
import pathlib
import subprocess
import sys
import unicodedata

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "translations"))
import catalogues as reader  # noqa: E402  the one reader of the catalogues


def literal(text):
    # JSON's escapes are C++'s for everything a catalogue holds; UTF-8 bytes pass as they are.
    return json.dumps(text, ensure_ascii=False)


# The faces a language's texts may need beyond the Latin and Arabic ones every page carries, each
# cut to that language's own characters: one for each row of the core's table of scripts to faces
# (common/fontstandins.cpp, as scriptfaces prints it) whose face is none of those. Each is the
# page's "Self-rating Script" (a page fetches the face of its own language alone), with the face's
# file for each weight (and its number in a collection) as fontconfig finds it, the characters it
# serves (the page's unicode-range) and the name of the files the site keeps it in.
def fontconfig_file(face, weight):
    found = subprocess.run(["fc-match", "-f", "%{file}\t%{index}\t%{family}", f"{face}:{weight}"],
                           check=True, capture_output=True, text=True).stdout.split("\t")
    assert found[2].split(",")[0] == face, f"no face {face} is installed (fc-match gives {found})"
    return found[0], int(found[1])


def script_faces(table):
    faces = []
    for row in table["scripts"]:
        if not row["face"] or row["face"] in table["latin"]:
            continue
        files = {"normal": fontconfig_file(row["face"], "regular")}
        bold = fontconfig_file(row["face"], "bold")
        if bold != files["normal"]:
            files["bold"] = bold
        ranges = [tuple(r) for r in row["ranges"]]
        faces.append({"family": "Self-rating Script", "files": files, "ranges": ranges,
                      "keep": kept(ranges), "name": row["face"].replace(" ", "")})
    return faces


def kept(ranges):
    # What a cut keeps of its face beside its language's texts: the face's punctuation, spaces and
    # joiners, and the dotted circle on which a shaper draws a mark that has no letter to sit on.
    chosen = [[c, c] for lo, hi in ranges for c in range(lo, hi + 1)
              if unicodedata.category(chr(c))[0] in "PZ" or unicodedata.category(chr(c)) == "Cf"
              or c == 0x25CC]
    merged = []
    for lo, hi in chosen:
        if merged and merged[-1][1] + 1 == lo:
            merged[-1][1] = hi
        else:
            merged.append([lo, hi])
    return unicode_range({"ranges": merged}).replace(" ", "")


# Vietnamese letters that Liberation Sans lacks (ơ, ư, ạ, ế, ...), from DejaVu Sans as on the
# desktop: more of the page's own "Self-rating Wide", which the pages' fonts name already.
VIETNAMESE = {"family": "Self-rating Wide",
              "files": {"normal": ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0),
                        "bold": ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0)},
              "keep": "U+01A0-01A1,U+01AF-01B0",
              "ranges": [(0x01A0, 0x01B0), (0x1EA0, 0x1EF9)],
              "name": "DejaVuSansVietnamese"}


# The letters of the faces every page carries that Liberation Sans lacks, which DejaVu Sans alone
# draws (the rows of the core's table whose face is one of those): a page in a language written
# in them fetches DejaVu Sans Bold (the bold weight of the page's "Self-rating Wide") at once too,
# as it fetches the regular weight.
def wide_letters(table):
    return [tuple(r) for row in table["scripts"] if row["face"] in table["latin"]
            for r in row["ranges"]]


def script_face(texts, faces):
    # By the letters alone: the joiners and punctuation that a face keeps for its script (U+200C,
    # the danda) serve Persian and Bengali too.
    for face in faces:
        if any(lo <= ord(c) <= hi for text in texts for c in text if c.isalpha()
               for lo, hi in face["ranges"]):
            return face
    return None


def unicode_range(face):
    return ", ".join(f"U+{lo:04X}" if lo == hi else f"U+{lo:04X}-{hi:04X}"
                     for lo, hi in face["ranges"])


output, folder, cuts, table = (pathlib.Path(argument) for argument in sys.argv[1:5])
catalogues = sys.argv[5:]
table = json.loads(table.read_text(encoding="utf-8"))
SCRIPT_FACES = script_faces(table) + [VIETNAMESE]
WIDE_LETTERS = wide_letters(table)
cuts.mkdir(parents=True, exist_ok=True)
folder.mkdir(parents=True, exist_ok=True)
names = []
faces = {}
for path in sorted(catalogues):
    catalogue = reader.read(path)
    # The catalogue's own name ("pt_BR"): two catalogues of one language are told apart by it.
    language = catalogue.language
    names.append(language)
    shown = [m for m in catalogue.messages if m.finished and m.source != "QT_LAYOUT_DIRECTION"]
    if language == reader.SOURCE_LANGUAGE:
        # The program's own texts are English's: it fetches no catalogue for it.
        assert not shown, f"{path}: the source language's catalogue has translations"
        continue
    messages = {}
    for m in shown:
        messages.setdefault(m.context, {})[m.source] = m.translation
    texts = [m.translation for m in shown]
    face = script_face(texts, SCRIPT_FACES)
    if face:
        # What web/site.sh cuts, a line for each weight: the face, its number, the characters
        # always kept, the site's file; and beside it the characters of the language's texts.
        (cuts / f"{language}.txt").write_text("\n".join(texts) + "\n", encoding="utf-8")
        paths = {weight: f"fonts/{language}/{face['name']}-{weight}.woff2"
                 for weight in face["files"]}
        (cuts / f"{language}.face").write_text("".join(
            f"{file}\t{number}\t{face['keep']}\t{paths[weight]}\n"
            for weight, (file, number) in face["files"].items()), encoding="utf-8")
        faces[language] = {"family": face["family"], "range": unicode_range(face), "files": paths}
    if any(lo <= ord(c) <= hi for text in texts for c in text if c.isalpha()
           for lo, hi in WIDE_LETTERS):
        faces.setdefault(language, {})["load"] = ['bold 16px "Self-rating Wide"']
    (folder / f"{language}.json").write_text(json.dumps(
        {"rightToLeft": catalogue.right_to_left, "messages": messages},
        ensure_ascii=False, separators=(",", ":"), sort_keys=True) + "\n", encoding="utf-8")
(cuts / "faces.json").write_text(json.dumps(faces, sort_keys=True) + "\n", encoding="utf-8")
lines = [
    "// Made by web/catalogues.py from translations/*.ts: do not edit.",
    '#include "web/catalogues.h"',
    "namespace {",
    "constexpr const char *kNames[] = {",
    *[f"    {literal(name)}," for name in names],
    "};",
    "} // namespace",
    "std::span<const char *const> CatalogueNames() { return kNames; }",
    "",
]
output.write_text("\n".join(lines), encoding="utf-8")
