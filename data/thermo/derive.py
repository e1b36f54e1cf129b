#!/usr/bin/env python3
"""Writes thermo.tsv from the OpenStax appendix in source/ (standard library only).

Source: source/m68865-index.cnxml, the appendix "Standard Thermodynamic
Properties for Selected Substances" of OpenStax Chemistry 2e (CC BY 4.0),
unchanged; source/README.md says where the copy comes from. Its one table has
a heading row per element ("aluminum") and a row per substance: the formula
with its state in brackets, ΔfH° and ΔfG° in kJ/mol and S° in J/(mol·K), at
298.15 K and 1 bar.

Every substance row becomes a row of thermo.tsv, except the rows listed in
LEFT_OUT below (each with its reason). A few figures the source prints wrong
are mended by CORRECTIONS, each with its evidence (docs/corrections.md lists
them). A row met twice with the same figures (HF(g) under hydrogen and under
fluorine) is written once. The script stops with file:line at a row it
cannot read, and writes no table then.

Usage: python3 derive.py [SOURCE [OUTPUT]]
  (from any folder; by default reads source/m68865-index.cnxml and writes
  thermo.tsv beside itself)
"""

import math
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "source", "m68865-index.cnxml")
OUTPUT = os.path.join(HERE, "thermo.tsv")

CNXML = "{http://cnx.rice.edu/cnxml}"
COLUMNS = ["Formula", "State", "DeltaHf_kJ", "DeltaGf_kJ", "S_J", "Form", "Preferred", "Section", "Source_line"]
STATES = ("s", "l", "g", "aq")

# Rows left out, by the substance text as the source prints it (flattened) and
# its line: the reason is printed in data/README.md.
LEFT_OUT = {
    ("HNO3", 1075): "no state; HNO3(aq) is given under nitrogen",
    ("Hg 2+(aq)", 1449): "Hg2+(aq) twice with different figures; the second row's are those of Hg2 2+ in the NBS tables",
    ("Hg 2+(aq)", 1456): "Hg2+(aq) twice with different figures; its figures are those of Hg2 2+ in the NBS tables",
}
# Every row of the section "complexes" is left out: the coordination compounds
# are given without a state, several with ligand abbreviations (en).
LEFT_OUT_SECTIONS = {"complexes"}

# Figures the source prints wrong: (substance text, line) -> {column: value or
# None for "not given"}, with the evidence.
CORRECTIONS = {
    ("H2PO4 2–(aq)", 1749): ({"charge": -1},
        "dihydrogen phosphate is H2PO4−; the figures are the NBS tables' for H2PO4−(aq)"),
    ("IF(g)", 1111): ({"DeltaHf_kJ": "-95.65"},
        "ΔfH° printed without its minus sign: with +95.65 the row's own ΔfG° and S° would need ΔfS° = +718 J/(mol·K); the NBS tables give −95.65"),
    ("CaCO3(s) (calcite)", 483): ({"DeltaHf_kJ": "-1206.92", "DeltaGf_kJ": "-1128.79", "S_J": "92.9"},
        "the printed row (−1220.0, −1081.4, 110.0) contradicts itself: ΔfH° − 298.15 K·ΔfS° gives −1146.9, not −1081.4;"
        " the NBS tables (Wagman et al. 1982), which the appendix cites, give −1206.92, −1128.79 and 92.9"),
    ("I –(aq)", 1103): ({"S_J": "111.3"},
        "S° printed as 11.13 for 111.3 (the NBS tables' figure): with 11.13 ΔfH° − 298.15 K·ΔfS° gives −21.7, not the row's ΔfG° −51.57"),
    ("HgSO4(s)", 1500): ({"S_J": None},
        "S° printed as 0.00, which no substance has at 298 K; left as not given"),
}

# The reference state of each element the table holds, as (formula, state,
# atoms in it): its ΔfH° and ΔfG° are 0, and its S° per atom is what the
# consistency check below subtracts.
REFERENCE = {
    "H": ("H2", "g", 2), "N": ("N2", "g", 2), "O": ("O2", "g", 2), "F": ("F2", "g", 2),
    "Cl": ("Cl2", "g", 2), "Br": ("Br2", "l", 2), "I": ("I2", "s", 2), "S": ("S8", "s", 8),
    "P": ("P4", "s", 4), "Hg": ("Hg", "l", 1),
}
# Elements whose reference solid is a molecule: a student writes "S" and "P";
# their rows per atom are written from the molecule's.
PER_ATOM = {"S8": 8, "P4": 4}


class Malformed(Exception):
    pass


def flat(element):
    """The text of an entry with its markup taken off; a superscript charge is
    kept after a blank ("CO3 2–"), as the source prints it."""
    parts = [element.text or ""]
    for child in element:
        inner = flat(child)
        if child.tag == CNXML + "sup":
            parts.append(" " + inner.strip() if parts and not parts[-1].endswith(" ") else inner.strip())
        else:
            parts.append(inner)
        parts.append(child.tail or "")
    return "".join(parts)


def figure(text, what):
    """A figure as printed ('–1676', '88.'), or None for '—' or nothing."""
    text = text.strip()
    if text in ("", "—"):
        return None
    if not re.fullmatch(r"[–-]?\d+(\.\d*)?", text):
        raise Malformed(f"{what} {text!r} is no number")
    value = text.replace("–", "-")
    if value.endswith("."):
        value = value[:-1]
    if not math.isfinite(float(value)):
        raise Malformed(f"{what} {text!r} is not finite")
    return value


ELEMENT = re.compile(r"[A-Z][a-z]?")


def composition(formula):
    """Element counts of a formula with brackets and one hydrate dot."""
    total = {}
    for part_index, part in enumerate(formula.split("·")):
        multiplier = 1
        match = re.match(r"\d+", part)
        if match and part_index > 0:
            multiplier = int(match.group())
            part = part[match.end():]
        stack = [{}]
        pos = 0
        while pos < len(part):
            char = part[pos]
            if char in "([":
                stack.append({})
                pos += 1
            elif char in ")]":
                if len(stack) == 1:
                    raise Malformed(f"formula {formula!r} closes a bracket it never opened")
                match = re.match(r"\d*", part[pos + 1:])
                count = int(match.group() or 1)
                inner = stack.pop()
                for symbol, n in inner.items():
                    stack[-1][symbol] = stack[-1].get(symbol, 0) + n * count
                pos += 1 + match.end()
            else:
                match = ELEMENT.match(part, pos)
                if not match:
                    raise Malformed(f"formula {formula!r} has {char!r} where an element symbol belongs")
                symbol = match.group()
                digits = re.match(r"\d*", part[match.end():]).group()
                stack[-1][symbol] = stack[-1].get(symbol, 0) + int(digits or 1)
                pos = match.end() + len(digits)
        if len(stack) != 1:
            raise Malformed(f"formula {formula!r} leaves a bracket open")
        for symbol, n in stack[0].items():
            total[symbol] = total.get(symbol, 0) + n * multiplier
    return total


def substance(text):
    """'CO3 2–(aq)' -> ('CO3', -2, 'aq', ''); 'C(s) (graphite)' -> ('C', 0, 's', 'graphite');
    'SiC(s, beta cubic)' -> ('SiC', 0, 's', 'beta cubic')."""
    match = re.fullmatch(r"(?P<formula>[A-Za-z0-9()\[\]·]+?)(?: (?P<charge>\d*[+–]))?"
                         r"\((?P<state>s|l|g|aq)(?:, (?P<inner>[a-z ]+))?\)(?: \((?P<form>[a-z]+)\))?", text)
    if not match:
        raise Malformed(f"substance {text!r} is not a formula with its state")
    formula = match.group("formula")
    charge_text = match.group("charge") or ""
    charge = 0
    if charge_text:
        size = int(charge_text[:-1] or 1)
        charge = size if charge_text.endswith("+") else -size
    composition(formula)
    return formula, charge, match.group("state"), match.group("inner") or match.group("form") or ""


def written(formula, charge):
    """The formula as the program's equation reader takes it: 'SO4^2-', 'Na^+'."""
    if charge == 0:
        return formula
    size = "" if abs(charge) == 1 else str(abs(charge))
    return f"{formula}^{size}{'+' if charge > 0 else '-'}"


def rows_of(text):
    """(line, [entry elements], attributes of the first entry) for every table row."""
    for match in re.finditer(r"<row\b[^>]*>.*?</row>", text, re.S):
        line = text.count("\n", 0, match.start()) + 1
        fragment = match.group().replace("<row", f'<row xmlns="http://cnx.rice.edu/cnxml"'
                                         f' xmlns:m="http://www.w3.org/1998/Math/MathML"', 1)
        try:
            row = ET.fromstring(fragment)
        except ET.ParseError as error:
            raise Malformed(f"row is not well-formed: {error}") from None
        yield line, row.findall(CNXML + "entry")


def derive(source_text):
    body = source_text[source_text.index("<tbody>"):]
    offset = source_text.count("\n", 0, source_text.index("<tbody>"))
    rows, left_out, repeats, mended = [], [], 0, []
    section = None
    seen = {}
    for line, entries in rows_of(body):
        line += offset
        try:
            if len(entries) == 1 and entries[0].get("namest") == "c1" and entries[0].get("nameend") == "c4":
                section = flat(entries[0]).strip()
                if not section:
                    raise Malformed("empty section heading")
                continue
            if section is None:
                raise Malformed("substance before the first section heading")
            if len(entries) != 4:
                raise Malformed(f"{len(entries)} entries, not 4")
            name = " ".join(flat(entries[0]).split())
            if section in LEFT_OUT_SECTIONS:
                left_out.append((line, name, f"section {section}: coordination compounds without a state"))
                continue
            if (name, line) in LEFT_OUT:
                left_out.append((line, name, LEFT_OUT[(name, line)]))
                continue
            formula, charge, state, form = substance(name)
            values = {
                "DeltaHf_kJ": figure(flat(entries[1]), "ΔfH°"),
                "DeltaGf_kJ": figure(flat(entries[2]), "ΔfG°"),
                "S_J": figure(flat(entries[3]), "S°"),
            }
            if values["DeltaHf_kJ"] is None:
                raise Malformed("no ΔfH°")
            if (name, line) in CORRECTIONS:
                changes, reason = CORRECTIONS[(name, line)]
                for key, value in changes.items():
                    if key == "charge":
                        charge = value
                    else:
                        values[key] = value
                mended.append((line, name, reason))
            row = {"Formula": written(formula, charge), "State": state, "Form": form, "Section": section,
                   "Source_line": str(line), "Preferred": ""}
            row.update({key: value or "" for key, value in values.items()})
            key = (row["Formula"], state, form)
            if key in seen:
                earlier = seen[key]
                if all(earlier[c] == row[c] for c in ("DeltaHf_kJ", "DeltaGf_kJ", "S_J")):
                    repeats += 1
                    continue
                raise Malformed(f"{name} again, with other figures than line {earlier['Source_line']}")
            seen[key] = row
            rows.append(row)
        except (Malformed, ValueError) as error:
            raise Malformed(f"{line}: {error}") from None
    unused = [key for key in list(LEFT_OUT) + list(CORRECTIONS)
              if key[1] not in {r[0] for r in left_out} | {m[0] for m in mended}]
    if unused:
        raise Malformed(f"{unused[0][1]}: expected {unused[0][0]!r} there (the source has changed)")
    # Elements whose reference solid is a molecule, per atom.
    for row in list(rows):
        if row["Formula"] in PER_ATOM and row["State"] == "s":
            atoms = PER_ATOM[row["Formula"]]
            per_atom = dict(row, Formula=ELEMENT.match(row["Formula"]).group(),
                            S_J=f"{float(row['S_J']) / atoms:.2f}",
                            Form=f"{row['Formula']} ÷ {atoms}")
            rows.append(per_atom)
    # Several forms of one substance in one state: the most stable (lowest
    # ΔfG°, then ΔfH°) is the one the program takes.
    groups = {}
    for row in rows:
        groups.setdefault((row["Formula"], row["State"]), []).append(row)
    for group in groups.values():
        best = min(group, key=lambda r: (float(r["DeltaGf_kJ"] or "inf"), float(r["DeltaHf_kJ"])))
        best["Preferred"] = "yes"
    return rows, left_out, repeats, mended


def consistency(rows):
    """Rows whose ΔfG° differs from ΔfH° − 298.15·ΔfS° by more than 1 kJ/mol,
    with ΔfS° from the S° of the elements in their reference states (and, for
    an ion of charge z, + z/2·S°(H2), the convention that fixes H+(aq) at 0)."""
    table = {(r["Formula"], r["State"]): r for r in rows if r["Preferred"]}
    reference = {}
    for symbol, (formula, state, atoms) in REFERENCE.items():
        if (formula, state) in table and table[(formula, state)]["S_J"]:
            reference[symbol] = float(table[(formula, state)]["S_J"]) / atoms
    for row in rows:
        if row["Preferred"] and row["State"] == "s" and ELEMENT.fullmatch(row["Formula"]) and row["S_J"]:
            reference.setdefault(row["Formula"], float(row["S_J"]))
    off = []
    for row in rows:
        if not (row["DeltaGf_kJ"] and row["S_J"]):
            continue
        formula, _, charge_text = row["Formula"].partition("^")
        counts = composition(formula)
        if any(reference.get(symbol) is None for symbol in counts):
            continue
        charge = 0
        if charge_text:
            charge = int(charge_text[:-1] or 1) * (1 if charge_text.endswith("+") else -1)
        delta_s = float(row["S_J"]) - sum(n * reference[s] for s, n in counts.items()) + charge / 2 * reference["H"] * 2
        expected = float(row["DeltaHf_kJ"]) - 298.15 * delta_s / 1000
        if abs(expected - float(row["DeltaGf_kJ"])) > 1.0:
            off.append((row, expected))
    return off


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else SOURCE
    output = sys.argv[2] if len(sys.argv) > 2 else OUTPUT
    with open(source, encoding="utf-8") as handle:
        text = handle.read()
    try:
        rows, left_out, repeats, mended = derive(text)
    except Malformed as error:
        sys.exit(f"{source}:{error}")
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        out.write("# Written by data/thermo/derive.py from source/m68865-index.cnxml (OpenStax Chemistry 2e,"
                  " appendix \"Standard Thermodynamic Properties for Selected Substances\", CC BY 4.0). Do not edit.\n")
        out.write(f"# {len(rows)} rows at 298.15 K and 1 bar: DeltaHf and DeltaGf in kJ/mol, S in J/(mol K);"
                  f" {len(left_out)} source rows left out, {repeats} repeats written once, {len(mended)} mended."
                  " Columns: see data/README.md.\n")
        out.write("\t".join(COLUMNS) + "\n")
        for row in rows:
            out.write("\t".join(row[c] for c in COLUMNS) + "\n")
    print(f"{len(rows)} rows written; {len(left_out)} left out, {repeats} repeats, {len(mended)} mended")
    for line, name, reason in mended:
        print(f"  mended  line {line}: {name}: {reason}")
    for line, name, reason in left_out:
        if not reason.startswith("section"):
            print(f"  left out line {line}: {name}: {reason}")
    for row, expected in consistency(rows):
        print(f"  check  line {row['Source_line']}: {row['Formula']}({row['State']}) ΔfG° {row['DeltaGf_kJ']}"
              f" but ΔfH° − TΔfS° gives {expected:.1f}")


if __name__ == "__main__":
    main()
