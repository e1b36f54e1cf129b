#!/usr/bin/env python3
"""Compares thermo.tsv with the NIST-JANAF tables for gases and liquids (standard library only).

Second source: chemicals/Reactions/JANAF_1998.tsv of the `chemicals` library
(repository CalebBell/chemicals, MIT licence), the NIST-JANAF Thermochemical
Tables, 4th edition (M. W. Chase, 1998) at 298.15 K in J/mol and J/(mol·K).
Not shipped: give its path. Every substance of thermo.tsv in state g or l whose
formula JANAF lists in that state is compared, and every figure that differs
by more than the two sources' rounding (half a unit in the last printed
digit of each) is listed. data/README.md gives the list with the reasons.

Usage: python3 check_janaf.py JANAF_1998.tsv [thermo.tsv]
"""

import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
QUANTITIES = (("DeltaHf_kJ", "Hf", 1000.0, "ΔfH° kJ/mol"), ("DeltaGf_kJ", "Gf", 1000.0, "ΔfG° kJ/mol"),
              ("S_J", "S0", 1.0, "S° J/(mol·K)"))


def half_unit(text):
    """Half a unit in the last printed digit: '-74.6' -> 0.05, '0' -> 0.5."""
    decimals = len(text.split(".")[1]) if "." in text else 0
    return 0.5 * 10.0 ** -decimals


def rows(path):
    with open(path, encoding="utf-8") as handle:
        lines = [line for line in handle if not line.startswith("#")]
    return list(csv.DictReader(lines, delimiter="\t"))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    janaf = {}
    for row in rows(sys.argv[1]):
        janaf.setdefault(row["formula"], row)
    ours = rows(sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "thermo.tsv"))
    compared = disagreements = 0
    for row in ours:
        if row["State"] not in ("g", "l") or "^" in row["Formula"] or row["Preferred"] != "yes":
            continue
        other = janaf.get(row["Formula"])
        if other is None:
            continue
        suffix = row["State"]
        if not other.get("Hf" + suffix):
            continue
        compared += 1
        for column, prefix, scale, label in QUANTITIES:
            ours_text, theirs_text = row[column], other.get(prefix + suffix, "")
            if not ours_text or not theirs_text:
                continue
            theirs = float(theirs_text) / scale
            tolerance = half_unit(ours_text) + half_unit(theirs_text) / scale
            difference = float(ours_text) - theirs
            if abs(difference) > tolerance + 1e-9:
                disagreements += 1
                print(f"{row['Formula']}({suffix})\t{label}\tOpenStax {ours_text}\tJANAF {theirs:.6g}"
                      f"\tdifference {difference:+.3g}\tsource line {row['Source_line']}")
    print(f"# {compared} substances compared, {disagreements} figures differ by more than the rounding")


if __name__ == "__main__":
    main()
