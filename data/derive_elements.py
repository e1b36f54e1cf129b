#!/usr/bin/env python3
"""Writes data/elements.tsv from Debian's bodr package (apt-get install bodr).

Run by a maintainer (python3 derive_elements.py, in this folder); the build
reads the committed elements.tsv and never needs bodr or Python.
"""
import re
from pathlib import Path

SOURCE = Path("/usr/share/bodr/elements.xml")
# Elements named since the package's data: today's symbol and name, and the
# systematic placeholder symbol, which stays as a row of its own.
NAMED = {112: ("Cn", "Copernicium", "Uub"), 113: ("Nh", "Nihonium", "Uut"), 114: ("Fl", "Flerovium", "Uuq"),
         115: ("Mc", "Moscovium", "Uup"), 116: ("Lv", "Livermorium", "Uuh"), 117: ("Ts", "Tennessine", "Uus"),
         118: ("Og", "Oganesson", "Uuo")}

rows = []
for m in re.finditer(r'<atom id="(\w+)">(.*?)</atom>', SOURCE.read_text(encoding="utf-8"), re.S):
    body = m.group(2)
    number = int(re.search(r'atomicNumber">(\d+)<', body).group(1))
    if number == 0:  # the dummy atom
        continue
    symbol = re.search(r'bo:symbol" value="(\w+)"', body).group(1)
    name = re.search(r'bo:name" xml:lang="en" value="([^"]*)"', body).group(1)
    mass = re.search(r'bo:mass"[^>]*>([^<]*)<', body).group(1).strip()
    basis = "standard atomic weight" if "." in mass else "mass number of the longest-lived isotope"
    if number in NAMED:
        symbol, name, old = NAMED[number]
        rows.append((number, symbol, name, mass, basis))
        rows.append((number, old, name, mass, basis + "; systematic placeholder symbol used before the element was named"))
    else:
        rows.append((number, symbol, name, mass, basis))

with open(Path(__file__).resolve().parent / "elements.tsv", "w", encoding="utf-8") as out:
    out.write("# Number\tSymbol\tName\tAtomic_Mass\tBasis\n")
    out.write("# From /usr/share/bodr/elements.xml of Debian's bodr 10-2 (Blue Obelisk Data Repository, MIT licence;"
              " IUPAC/CIAAW values). See data/README.md.\n")
    for row in rows:
        out.write("\t".join(map(str, row)) + "\n")
