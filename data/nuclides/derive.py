#!/usr/bin/env python3
"""Writes nuclides.tsv from the NUBASE2020 table in source/ (standard library only).

Source: source/nubase_4.mas20.txt, the ASCII table of the NUBASE2020
evaluation, F.G. Kondev, M. Wang, W.J. Huang, S. Naimi and G. Audi,
Chin. Phys. C 45 (2021) 030001, unchanged. Its header describes the fixed
columns read below.

Kept: every ground state and every isomer or excited level the table lists
(its isomer digit 0 to 7). Left out: the isobaric analogue states (digit 8
or 9, letter i or j), which are excitations of another nucleus's state, not
nuclides a chart or a school meets, and the states once reported that the
evaluation shows not to exist (excitation "non-exist"). The script stops with file:line at a row
it cannot read, and prints how many rows it kept and left out.

Usage: python3 derive.py [SOURCE [OUTPUT]]
  (from any folder; by default reads source/nubase_4.mas20.txt and writes
  nuclides.tsv beside itself)
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "source", "nubase_4.mas20.txt")
OUTPUT = os.path.join(HERE, "nuclides.tsv")

# One year of the evaluation: 365.2422 days.
YEAR = 365.2422 * 86400
UNITS = {
    "ys": 1e-24, "zs": 1e-21, "as": 1e-18, "fs": 1e-15, "ps": 1e-12, "ns": 1e-9,
    "us": 1e-6, "ms": 1e-3, "s": 1.0, "m": 60.0, "h": 3600.0, "d": 86400.0,
    "y": YEAR, "ky": 1e3 * YEAR, "My": 1e6 * YEAR, "Gy": 1e9 * YEAR, "Ty": 1e12 * YEAR,
    "Py": 1e15 * YEAR, "Ey": 1e18 * YEAR, "Zy": 1e21 * YEAR, "Yy": 1e24 * YEAR,
}

COLUMNS = ["Z", "A", "Isomer", "State", "Symbol", "Mass_excess_keV", "Mass_excess_unc_keV",
           "Mass_estimated", "Excitation_keV", "Half_life_s", "Half_life_figure", "Half_life_unit",
           "Half_life_unc", "Half_life_estimated", "Spin_parity", "Abundance", "Abundance_unc",
           "Decays", "Discovery", "Source_line"]


class Malformed(Exception):
    pass


def number(text, what):
    try:
        value = float(text)
    except ValueError:
        raise Malformed(f"{what} {text!r} is no number")
    if not math.isfinite(value):
        raise Malformed(f"{what} {text!r} is not finite")
    return value


def field(line, first, last):
    """Columns first..last, counted from 1 as the header does."""
    return line[first - 1:last].strip()


def figure(text, what):
    """A figure with an optional '#' (from systematics): (text, estimated)."""
    estimated = "#" in text
    text = text.replace("#", "").strip()
    if text:
        number(text, what)
    return text, estimated


def uncertainty_in_last_digits(value_text, digits):
    """'99.2742' with '10' is 0.0010."""
    decimals = len(value_text.split(".")[1]) if "." in value_text and "e" not in value_text.lower() else 0
    return int(digits) * 10.0 ** -decimals


def decays_and_abundance(text):
    """The decay modes as 'CODE REL VALUE' items joined by ';', and the abundance."""
    abundance = abundance_unc = ""
    decays = []
    for item in (part.strip() for part in text.split(";")):
        if "[" in item:  # which states a branch feeds ("[gs=0,m=100]"): not kept
            item = item[:item.index("[")] + item[item.index("]") + 1:]
        if not item:
            continue
        split = None
        for index, char in enumerate(item):
            if char in "=~<>?" and index > 0:
                split = index
                break
        if split is None:
            raise Malformed(f"decay mode {item!r} has no relation")
        code = item[:split].strip()
        rest = item[split:]
        relation = ""
        while rest and rest[0] in "=~<>? ":  # "=?" and "= ?": seen, no figure
            relation += rest[0].strip()
            rest = rest[1:]
        parts = rest.split()
        value = parts[0] if parts else ""
        unc = parts[1] if len(parts) > 1 else ""
        if relation in ("=?", "?"):
            relation, value = "?", ""
        if value:
            value = value.replace("#", "")
            number(value, f"share of {code}")
        elif relation != "?":
            raise Malformed(f"decay mode {item!r} has no share")
        if relation not in ("=", "~", "<", ">", "<=", ">=", "?"):
            raise Malformed(f"decay mode {item!r} has relation {relation!r}")
        if code == "IS":
            abundance = value
            if unc and unc.isdigit():
                abundance_unc = f"{uncertainty_in_last_digits(value, unc):.6g}"
            continue
        if not all(c.isalnum() or c in "+-" for c in code):
            raise Malformed(f"decay mode code {code!r}")
        decays.append(f"{code} {relation} {value}".rstrip())
    return ";".join(decays), abundance, abundance_unc


def row_of(line):
    a = int(field(line, 1, 3))
    zzzi = field(line, 5, 8)
    z, isomer = int(zzzi[:-1]), int(zzzi[-1])
    name = field(line, 12, 16)
    state = line[16:17].strip()
    symbol = name.lstrip("0123456789")
    if name[:len(name) - len(symbol)] != str(a):
        raise Malformed(f"name {name!r} does not start with the mass number {a}")
    if symbol == "n" and z != 0:
        raise Malformed("the neutron with a charge")
    mass, mass_estimated = figure(field(line, 19, 31), "mass excess")
    dmass, _ = figure(field(line, 32, 42), "mass excess uncertainty")
    exc, _ = figure(field(line, 43, 54), "excitation energy")
    if not mass:
        raise Malformed("no mass excess")
    half = field(line, 70, 78)
    unit = field(line, 79, 80)
    dhalf = field(line, 82, 88)
    if half == "stbl":
        seconds, half, unit, half_estimated = "stable", "", "", False
    elif half == "p-unst":
        seconds, half, unit, half_estimated = "p-unst", "", "", False
    elif half == "":
        seconds, half_estimated = "unknown", False
    else:
        half_estimated = "#" in half
        half = half.replace("#", "").strip()
        if unit not in UNITS:
            raise Malformed(f"half-life unit {unit!r}")
        bare = half.lstrip("<>~")
        seconds = repr(number(bare, 'half-life') * UNITS[unit])
    spin = field(line, 89, 102)
    if "T=" in spin:  # the isospin of analogue states is not a spin
        spin = spin[:spin.index("T=")].strip()
    discovery = field(line, 115, 118)
    if discovery and not discovery.isdigit():
        raise Malformed(f"discovery year {discovery!r}")
    decays, abundance, abundance_unc = decays_and_abundance(line[119:].rstrip("\n"))
    return {
        "Z": str(z), "A": str(a), "Isomer": str(isomer), "State": state, "Symbol": symbol,
        "Mass_excess_keV": mass, "Mass_excess_unc_keV": dmass, "Mass_estimated": "#" if mass_estimated else "",
        "Excitation_keV": exc or "0", "Half_life_s": seconds, "Half_life_figure": half, "Half_life_unit": unit,
        "Half_life_unc": dhalf, "Half_life_estimated": "#" if half_estimated else "", "Spin_parity": spin,
        "Abundance": abundance, "Abundance_unc": abundance_unc, "Decays": decays, "Discovery": discovery,
    }


def main():
    global SOURCE, OUTPUT
    if len(sys.argv) > 1:
        SOURCE = sys.argv[1]
    if len(sys.argv) > 2:
        OUTPUT = sys.argv[2]
    rows = []
    left_out = 0
    refuted = 0
    entries = 0
    with open(SOURCE, encoding="ascii") as source:
        for number_of_line, line in enumerate(source, start=1):
            if line.startswith("#"):
                continue
            entries += 1
            try:
                if line[7:8] in "89" or line[16:17] in "ij":
                    left_out += 1
                    continue
                if field(line, 43, 54) == "non-exist":
                    refuted += 1
                    continue
                row = row_of(line)
            except (Malformed, ValueError, IndexError) as error:
                sys.exit(f"{SOURCE}:{number_of_line}: {error}")
            row["Source_line"] = str(number_of_line)
            rows.append(row)
    rows.sort(key=lambda r: (int(r["Z"]), int(r["A"]), int(r["Isomer"])))
    seen = set()
    for row in rows:
        key = (row["Z"], row["A"], row["Isomer"])
        if key in seen:
            sys.exit(f"{SOURCE}:{row['Source_line']}: Z={key[0]} A={key[1]} isomer {key[2]} twice")
        seen.add(key)
    with open(OUTPUT, "w", encoding="ascii", newline="\n") as out:
        out.write("# Written by data/nuclides/derive.py from source/nubase_4.mas20.txt (NUBASE2020,"
                  " Kondev et al., Chin. Phys. C 45 (2021) 030001). Do not edit.\n")
        out.write(f"# {len(rows)} rows: {sum(r['Isomer'] == '0' for r in rows)} ground states and"
                  f" {sum(r['Isomer'] != '0' for r in rows)} isomers and levels of {entries} entries;"
                  f" {left_out} isobaric analogue states and {refuted} states shown not to exist left out. Columns: see data/README.md.\n")
        out.write("\t".join(COLUMNS) + "\n")
        for row in rows:
            out.write("\t".join(row[c] for c in COLUMNS) + "\n")
    print(f"{entries} entries read, {len(rows)} written"
          f" ({sum(r['Isomer'] == '0' for r in rows)} ground states), {left_out} analogue states"
          f" and {refuted} states shown not to exist left out")


if __name__ == "__main__":
    main()
