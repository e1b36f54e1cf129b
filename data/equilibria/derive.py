#!/usr/bin/env python3
"""Writes the equilibrium tables from the OpenStax appendices in source/ (standard library only).

Source: the appendices of OpenStax, Chemistry 2e (Flowers, Theopold, Langley,
Robinson et al., Rice University, 2019), CNXML files kept unchanged in source/
(source/README.md says where they come from and under which licence):
  m68866.cnxml  Ionization Constants of Weak Acids    -> acids.tsv
  m68867.cnxml  Ionization Constants of Weak Bases    -> bases.tsv
  m68868.cnxml  Solubility Products                   -> solubility.tsv
  m68870.cnxml  Standard Electrode (Half-Cell) Potentials -> potentials.tsv

The script stops with file:line: reason at the first row it cannot read and
leaves no table behind. A few rows of the solubility table are not a salt of
one cation and one anion; LEFT_OUT names them with the reason.

Usage: python3 derive.py [SOURCE_FOLDER [OUTPUT_FOLDER]]
  (by default reads source/ and writes the tables beside this script)
"""

import math
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
M = "{http://www.w3.org/1998/Math/MathML}"
C = "{http://cnx.rice.edu/cnxml}"


class Malformed(Exception):
    def __init__(self, line, reason):
        super().__init__(reason)
        self.line = line


# The bases table shows each base as a drawing; its formula is ours.
BASE_FORMULAS = {
    "ammonia": "NH3",
    "dimethylamine": "(CH3)2NH",
    "methylamine": "CH3NH2",
    "phenylamine (aniline)": "C6H5NH2",
    "trimethylamine": "(CH3)3N",
}

# The weak acids whose formula the table shows as a drawing: the formula
# around its acidic hydrogens, and its charge.
DRAWN_ACIDS = {
    "hydrogen sulfate ion": ("", 1, "SO4", "^-"),
}

# Half-reactions the appendix prints wrongly: source line -> (as this script
# reads it, as it is meant, why). The table keeps the meant one.
POTENTIAL_FIXES = {
    45: ("[Ag(S2O3)2]^3+ + e^- -> Ag + 2S2O3^2-", "[Ag(S2O3)2]^3- + e^- -> Ag + 2S2O3^2-",
         "the complex of Ag+ with two S2O3^2- carries 3-, as the right side says"),
    85: ("Ce^3 + 3e^- -> Ce", "Ce^3+ + 3e^- -> Ce", "the charge's sign is set outside the superscript"),
    149: ("Co^3+ + e^- -> Co^2+(2mol//H2SO4)", "Co^3+ + e^- -> Co^2+",
          "the medium (2 mol/L H2SO4) is a note, not a species"),
    165: ("Cr^3 + 3e^- -> Cr", "Cr^3+ + 3e^- -> Cr", "the charge's sign is set outside the superscript"),
    442: ("Pu^3 + 3e^- -> Pu", "Pu^3+ + 3e^- -> Pu", "the charge's sign is set outside the superscript"),
    550: ("[Zn(OH)4]^2 + 2e^- -> Zn + 4OH^-", "[Zn(OH)4]^2- + 2e^- -> Zn + 4OH^-",
          "the charge's sign is missing; Zn(II) with four OH- is 2-"),
    558: ("Zr^4 + 4e^- -> Zr", "Zr^4+ + 4e^- -> Zr", "the charge's sign is set outside the superscript"),
}

# Anions a salt of the solubility table may hold, with their charge. The
# cation is what stands before the anion.
ANIONS = [
    ("OH", -1), ("CO3", -2), ("C2O4", -2), ("SO4", -2), ("CrO4", -2), ("F", -1), ("Cl", -1),
    ("Br", -1), ("I", -1), ("PO4", -3), ("AsO4", -3), ("S", -2), ("SCN", -1), ("CN", -1),
    ("HPO4", -2), ("ClO4", -1), ("PtCl6", -2), ("Fe(CN)6", -4), ("HC4H4O6", -1), ("O", -2),
]
# Salts of the solubility table that are not one cation and one anion, or whose
# figure is not a plain number.
LEFT_OUT = {
    "BiO(OH)": "an oxide hydroxide (BiO+ and OH-), not a salt of a metal ion",
    "BiOCl": "an oxychloride (BiO+ and Cl-), not a salt of a metal ion",
    "MgNH4PO4": "a salt of two cations",
    "Hg2O·H2O": "an oxide whose product is written with OH-",
    "MgCO3·3H2O": "the figure is approximate ('ca')",
    "21Ag2O(Ag++OH-)": "the product of Ag+ and OH- written over the oxide",
}


def text_of(element):
    return "".join(element.itertext())


def squash(text):
    return re.sub(r"\s+", " ", text).strip()


def figure(text, line):
    """'1.8 × 10−5' -> '1.8e-5', checked to be a positive finite number."""
    text = squash(text).replace("\u2212", "-")
    found = re.fullmatch(r"([0-9]+(?:\.[0-9]+)?)(?: × 10(-?[0-9]+))?", text)
    if not found:
        raise Malformed(line, f"figure {text!r} is not a number like '1.8 × 10−5'")
    value = found.group(1) + ("e" + found.group(2) if found.group(2) else "")
    if not (math.isfinite(float(value)) and float(value) > 0):
        raise Malformed(line, f"figure {text!r} is not a positive number")
    return value


def rows(path):
    """(line, [entry elements]) for every body row of the file's table."""
    with open(path, encoding="utf-8") as handle:
        source = handle.read()
    starts = [m.start() for m in re.finditer(r"<row[ >]", source)]
    tree = ET.fromstring(source)
    found = tree.findall(f".//{C}tbody/{C}row")
    body_starts = [s for s in starts if s > source.index("<tbody>")]
    if len(body_starts) != len(found):
        raise Malformed(1, "the rows of the table could not be matched to their lines")
    for start, row in zip(body_starts, found):
        yield source.count("\n", 0, start) + 1, row.findall(f"{C}entry")


def plain_formula(entry):
    """An entry's formula with sub- and superscripts flattened: 'HSO4^-'."""
    out = [entry.text or ""]
    for child in entry:
        tag = child.tag.replace(C, "")
        inner = plain_formula(child)
        out.append("^" + inner if tag == "sup" else inner)
        out.append(child.tail or "")
    return squash("".join(out)).replace("\u2212", "-").replace(" ", "")


def acidic_hydrogens(entry, line):
    """The formula around its marked acidic hydrogens: (before, count, after)."""
    marked = entry.find(f"{C}emphasis")
    if marked is None:
        raise Malformed(line, "the acid's formula marks no acidic hydrogen")
    count_text = squash(text_of(marked))[1:] or "1"
    if not text_of(marked).strip().startswith("H") or not count_text.isdigit():
        raise Malformed(line, f"marked hydrogen {text_of(marked)!r} is not H or Hn")
    whole = plain_formula(entry)
    marked_text = plain_formula(marked)
    at = whole.index(marked_text)
    return whole[:at], int(count_text), whole[at + len(marked_text):]


def charged(before, count, after, charge):
    hydrogens = "" if count == 0 else "H" if count == 1 else f"H{count}"
    base = re.sub(r"\^.*$", "", before + hydrogens + after)
    sign = "" if charge == 0 else ("^-" if charge == -1 else f"^{-charge}-") if charge < 0 else "^+" if charge == 1 else f"^{charge}+"
    return base + sign


def derive_acids(path):
    table = []
    name = formula = None
    for line, entries in rows(path):
        first = entries[0] if entries else None
        is_name = (first is not None and first.find(f"{C}emphasis") is None and first.find(f"{C}media") is None
                   and re.fullmatch(r"[a-z][a-z ]*", squash(text_of(first))))
        if is_name and len(entries) >= 3:
            name = squash(text_of(first))
            if entries[1].find(f"{C}emphasis") is not None:
                before, count, after = acidic_hydrogens(entries[1], line)
                charge_mark = re.search(r"\^([0-9]*)([+\-–])$", plain_formula(entries[1]))
            elif name in DRAWN_ACIDS:
                before, count, after, charge_text = DRAWN_ACIDS[name]
                charge_mark = re.fullmatch(r"\^([0-9]*)([+\-])", charge_text)
            else:
                raise Malformed(line, f"acid {name!r}: its formula is a drawing not in DRAWN_ACIDS")
            charge = 0 if not charge_mark else int(charge_mark.group(1) or 1) * (1 if charge_mark.group(2) == "+" else -1)
            formula = [before, count, after, charge]
            step = 1
            ka = entries[2]
        elif name and first is not None and (first.find(f"{C}media") is not None or first.find(f"{C}emphasis") is not None):
            formula[1] -= 1
            formula[3] -= 1
            step += 1
            ka = entries[1]
        else:
            raise Malformed(line, "a row that is neither an acid nor a further step of one")
        if formula[1] < 1 and step == 1 or formula[1] < 0:
            raise Malformed(line, f"{name}: a step with no hydrogen left to give")
        table.append([name, charged(*formula), str(step), figure(text_of(ka), line), str(line)])
    return ["Name", "Formula", "Step", "Ka", "Source_line"], table


def derive_bases(path):
    table = []
    seen = set()
    for line, entries in rows(path):
        if len(entries) != 3:
            raise Malformed(line, f"{len(entries)} entries where a base has 3")
        name = squash(text_of(entries[0]))
        if name not in BASE_FORMULAS:
            raise Malformed(line, f"base {name!r} has no formula in BASE_FORMULAS")
        if name in seen:
            continue  # the appendix lists some bases twice, with the same figure
        seen.add(name)
        table.append([name, BASE_FORMULAS[name], figure(text_of(entries[2]), line), str(line)])
    return ["Name", "Formula", "Kb", "Source_line"], table


def split_salt(salt, line):
    """'Ca3(PO4)2' -> ('Ca^2+', 3, 'PO4^3-', 2)."""
    anhydrous = salt.split("·")[0]
    anhydrous = re.sub(r"\((?:α|β)\)$", "", anhydrous)
    for anion, anion_charge in sorted(ANIONS, key=lambda a: -len(a[0])):
        found = re.fullmatch(r"(Hg2|[A-Z][a-z]?)([0-9]*)(?:\(" + re.escape(anion) + r"\)([0-9]+)|" + re.escape(anion) + r"([0-9]*))", anhydrous)
        if found:
            cations = int(found.group(2) or 1)
            anions = int(found.group(3) or found.group(4) or 1)
            total = -anion_charge * anions
            if total % cations:
                raise Malformed(line, f"{salt}: the charges of its ions do not balance")
            cation_charge = total // cations
            sign = lambda q: ("+" if q == 1 else f"{q}+") if q > 0 else ("-" if q == -1 else f"{-q}-")
            return f"{found.group(1)}^{sign(cation_charge)}", cations, f"{anion}^{sign(anion_charge)}", anions
    raise Malformed(line, f"salt {salt!r} is not a metal ion with one anion of ANIONS")


def derive_solubility(path):
    table = []
    for line, entries in rows(path):
        if len(entries) == 1:
            continue  # a heading: the metal's name
        if len(entries) != 2:
            raise Malformed(line, f"{len(entries)} entries where a salt has 2")
        salt = plain_formula(entries[0]).replace("^", "")
        if salt in LEFT_OUT:
            continue
        cation, cations, anion, anions = split_salt(salt, line)
        table.append([salt, cation, str(cations), anion, str(anions), figure(text_of(entries[1]), line), str(line)])
    return ["Salt", "Cation", "Cations", "Anion", "Anions", "Ksp", "Source_line"], table


def math_text(node):
    """MathML flattened: 'Cu^2+ + 2e^- -> Cu'."""
    tag = node.tag.replace(M, "")
    kids = list(node)
    if tag == "msup":
        return math_text(kids[0]) + "^" + squash(text_of(kids[1])).replace(" ", "").replace("\u2212", "-")
    if tag == "mo" and node.text and node.text.strip() in ("⟶", "⇌", "→"):
        return " -> "
    if tag == "mo" and node.text and node.text.strip() == "+":
        return " + "
    if tag == "mspace":
        return ""
    if tag == "mfrac":
        return squash(text_of(kids[0])) + "/" + squash(text_of(kids[1])) + " "
    return (node.text or "").strip() + "".join(math_text(k) for k in kids)


def side(text, line):
    """' 2Ag + CrO4^2-' -> ['2 Ag', 'CrO4^2-'] without the electrons, and their count."""
    species, electrons = [], 0
    for term in text.split(" + "):
        term = term.strip().replace("\u2212", "-")
        found = re.fullmatch(r"([0-9]+(?:/[0-9]+)?)?\s*([A-Z\[e][^\s]*)", term)
        if not found:
            raise Malformed(line, f"term {term!r} is no species")
        count, what = found.group(1) or "1", found.group(2)
        if what in ("e^-", "e"):
            electrons += int(count)
        else:
            species.append(what if count == "1" else f"{count} {what}")
    return species, electrons


def charge_of(term, line):
    """'2 SO4^2-' -> -4; '1/2 H2' -> 0."""
    count, _, what = term.rpartition(" ")
    numerator, _, denominator = (count or "1").partition("/")
    found = re.search(r"\^([0-9]*)([+-])$", what)
    if "^" in what and not found:
        raise Malformed(line, f"charge of {what!r} has no sign")
    charge = 0 if not found else int(found.group(1) or 1) * (1 if found.group(2) == "+" else -1)
    return charge * int(numerator) / int(denominator or 1)


def derive_potentials(path):
    table = []
    for line, entries in rows(path):
        if len(entries) != 2:
            raise Malformed(line, f"{len(entries)} entries where a half-reaction has 2")
        maths = entries[0].find(f"{M}math")
        if maths is None:
            raise Malformed(line, "the half-reaction is not written in MathML")
        text = squash(math_text(maths)).replace("\u2212", "-")
        if line in POTENTIAL_FIXES:
            read, corrected, _reason = POTENTIAL_FIXES[line]
            if text != read:
                raise Malformed(line, f"half-reaction {text!r} is not the {read!r} that POTENTIAL_FIXES mends")
            text = corrected
        if text.count(" -> ") != 1:
            raise Malformed(line, f"half-reaction {text!r} has no single arrow")
        left, right = text.split(" -> ")
        oxidised, n = side(left, line)
        reduced, n_right = side(right, line)
        if n < 1 or n_right:
            raise Malformed(line, f"half-reaction {text!r} does not take its electrons on the left")
        left_charge = sum(charge_of(t, line) for t in oxidised) - n
        right_charge = sum(charge_of(t, line) for t in reduced)
        if abs(left_charge - right_charge) > 1e-9:
            raise Malformed(line, f"half-reaction {text!r}: charges {left_charge:g} and {right_charge:g} do not balance")
        potential = squash(text_of(entries[1])).replace("\u2212", "-")
        if not re.fullmatch(r"[+-]?[0-9]+\.[0-9]+", potential):
            raise Malformed(line, f"potential {potential!r} is not a number of volts")
        table.append([" + ".join(oxidised), str(n), " + ".join(reduced), str(float(potential)), str(line)])
    return ["Oxidised", "Electrons", "Reduced", "E0_V", "Source_line"], table


TABLES = [
    ("m68866.cnxml", "acids.tsv", derive_acids),
    ("m68867.cnxml", "bases.tsv", derive_bases),
    ("m68868.cnxml", "solubility.tsv", derive_solubility),
    ("m68870.cnxml", "potentials.tsv", derive_potentials),
]


def main(argv):
    source = argv[1] if len(argv) > 1 else os.path.join(HERE, "source")
    output = argv[2] if len(argv) > 2 else HERE
    written = []
    for source_name, output_name, derive in TABLES:
        path = os.path.join(source, source_name)
        try:
            columns, table = derive(path)
        except Malformed as error:
            sys.stderr.write(f"{path}:{error.line}: {error}\n")
            return 1
        except ET.ParseError as error:
            sys.stderr.write(f"{path}:{error.position[0]}: not well-formed XML\n")
            return 1
        written.append((output_name, source_name, columns, table))
    for output_name, source_name, columns, table in written:
        with open(os.path.join(output, output_name), "w", encoding="utf-8", newline="\n") as out:
            out.write(f"# Written by derive.py from source/{source_name} (OpenStax, Chemistry 2e, CC BY 4.0). Do not edit.\n")
            out.write("\t".join(columns) + "\n")
            for row in table:
                out.write("\t".join(row) + "\n")
        print(f"{output_name}: {len(table)} rows")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
