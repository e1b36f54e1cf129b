#!/usr/bin/env python3
"""Derives data/compounds/compounds.tsv from the identifier tables in source/.

Run by a maintainer when the source tables change (python3 derive.py, in this
folder); the build never runs it: it reads the committed compounds.tsv.

For every compound it writes the formula in the form students write it, the
name a reader expects, useful synonyms, the PubChem CID and the source file.
How each column is derived is described in data/README.md.
"""
import csv
import math
import re
import sys
from collections import Counter, OrderedDict
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOURCES = ["pubchem-small.tsv", "inorganic.tsv", "user-db.tsv"]

# IUPAC element sequence (Nomenclature of Inorganic Chemistry 2005, Table VI):
# in a binary compound the element met earlier is cited first.
SEQUENCE = """Rn Xe Kr Ar Ne He Og Fr Cs Rb K Na Li Ra Ba Sr Ca Mg Be
Lr No Md Fm Es Cf Bk Cm Am Pu Np U Pa Th Ac Lu Yb Tm Er Ho Dy Tb Gd Eu Sm Pm Nd Pr Ce La Y Sc
Rf Hf Zr Ti Db Ta Nb V Sg W Mo Cr Bh Re Tc Mn Hs Os Ru Fe Mt Ir Rh Co Ds Pt Pd Ni Rg Au Ag Cu
Cn Hg Cd Zn Nh Tl In Ga Al B Fl Pb Sn Ge Si C Mc Bi Sb As P N H Lv Po Te Se S Ts At I Br Cl O F""".split()
RANK = {s: i for i, s in enumerate(SEQUENCE)}
NONMETALS = set("H B C N O F Si P S Cl As Se Br Te I At He Ne Ar Kr Xe Rn".split())
METALS = set(SEQUENCE) - NONMETALS

ORGANIC_VALENCE = {"B": [3], "C": [4], "N": [3, 5], "O": [2], "P": [3, 5], "S": [2, 4, 6],
                   "F": [1], "Cl": [1], "Br": [1], "I": [1]}


class SmilesError(ValueError):
    pass


def smiles_parts(smiles):
    """Atom counts and net charge of every dot-separated part of a SMILES."""
    parts = []
    for text in smiles.split("."):
        if text:
            parts.append(smiles_part(text))
    return parts


def smiles_part(text):
    atoms = []  # [symbol, aromatic, explicit_h or None, charge, bond_sum]
    counts = Counter()
    i = 0
    prev = None
    stack = []
    rings = {}
    bond = None

    def add_bond(a, b, order):
        if order is None:
            order = 1.0 if atoms[a][1] and atoms[b][1] else 1.0
        atoms[a][4] += order
        atoms[b][4] += order

    orders = {"-": 1.0, "=": 2.0, "#": 3.0, "$": 4.0, ":": 1.0, "/": 1.0, "\\": 1.0}
    while i < len(text):
        c = text[i]
        if c == "[":
            j = text.index("]", i)
            inner = text[i + 1:j]
            m = re.fullmatch(r"(\d*)([A-Z][a-z]?|[a-z][a-z]?|\*)(@*(?:TH\d|AL\d|SP\d|TB\d+|OH\d+)?)(H\d*)?([+-]+\d*)?(:\d+)?", inner)
            if not m:
                raise SmilesError("bracket atom " + inner)
            sym = m.group(2)
            if sym == "*":
                raise SmilesError("wildcard")
            aromatic = sym.islower()
            sym = sym.capitalize()
            h = m.group(4)
            hcount = 0 if not h else (int(h[1:]) if len(h) > 1 else 1)
            ch = m.group(5) or ""
            if ch:
                sign = 1 if ch[0] == "+" else -1
                digits = ch.lstrip("+-")
                charge = sign * (int(digits) if digits else len(ch))
            else:
                charge = 0
            atoms.append([sym, aromatic, hcount, charge, 0.0])
            cur = len(atoms) - 1
            if prev is not None:
                add_bond(prev, cur, bond)
            bond = None
            prev = cur
            i = j + 1
            continue
        m = re.match(r"Cl|Br|[BCNOPSFI]|[bcnops]", text[i:])
        if m:
            sym = m.group(0)
            aromatic = sym.islower()
            atoms.append([sym.capitalize(), aromatic, None, 0, 0.0])
            cur = len(atoms) - 1
            if prev is not None:
                add_bond(prev, cur, bond)
            bond = None
            prev = cur
            i += len(sym)
            continue
        if c in orders:
            bond = orders[c]
            i += 1
            continue
        if c == "(":
            stack.append(prev)
            i += 1
            continue
        if c == ")":
            prev = stack.pop()
            i += 1
            continue
        if c.isdigit() or c == "%":
            if c == "%":
                label = text[i + 1:i + 3]
                i += 3
            else:
                label = c
                i += 1
            if label in rings:
                other, obond = rings.pop(label)
                add_bond(other, prev, bond if bond is not None else obond)
            else:
                rings[label] = (prev, bond)
            bond = None
            continue
        raise SmilesError("character " + c)
    if rings or stack:
        raise SmilesError("unclosed ring or branch")
    charge = 0
    for sym, aromatic, hcount, ch, bsum in atoms:
        counts[sym] += 1
        charge += ch
        if hcount is None:  # organic subset: implicit hydrogens
            used = bsum + (1 if aromatic else 0)
            valences = ORGANIC_VALENCE[sym]
            target = next((v for v in valences if v >= used), None)
            hcount = int(round(target - used)) if target is not None else 0
            hcount = max(hcount, 0)
        counts["H"] += hcount
    if counts["H"] == 0:
        del counts["H"]
    return counts, charge


def hill(counts):
    keys = sorted(counts)
    if "C" in counts:
        keys = ["C"] + (["H"] if "H" in counts else []) + [k for k in keys if k not in ("C", "H")]
    return "".join(k + (str(counts[k]) if counts[k] > 1 else "") for k in keys)


def in_sequence(counts, first=(), last=()):
    keys = sorted(counts, key=lambda k: (k not in first, k in last, RANK[k]))
    return "".join(k + (str(counts[k]) if counts[k] > 1 else "") for k in keys)


def is_organic(counts):
    return "C" in counts and (counts["C"] > 1 or "H" in counts)


def neutral_form(counts):
    """A neutral molecule as written: organic molecules in Hill order, oxoacids
    H first and O last, hydroxides M(OH)n, everything else in IUPAC sequence."""
    elements = set(counts)
    if is_organic(counts) or ("C" in elements and elements <= {"C", "O", "S"}):
        return hill(counts)
    metals = elements & METALS
    if metals and elements - metals == {"O", "H"} and counts["O"] == counts["H"] and len(metals) == 1:
        metal = next(iter(metals))
        n = counts["O"]
        return metal + (str(counts[metal]) if counts[metal] > 1 else "") + ("OH" if n == 1 else "(OH)%d" % n)
    if not metals and "H" in elements and "O" in elements and len(elements) > 2:
        return in_sequence(counts, first=("H",), last=("O",))
    return in_sequence(counts)


def ion_form(counts):
    if len(counts) == 1:
        sym, n = next(iter(counts.items()))
        return sym + (str(n) if n > 1 else "")
    if dict(counts) == {"O": 1, "H": 1}:
        return "OH"
    if dict(counts) == {"S": 1, "C": 1, "N": 1}:
        return "SCN"
    if is_organic(counts) and counts["C"] > 1:
        return hill(counts)
    if "H" in counts and "O" in counts and "N" not in counts:
        return in_sequence(counts, first=("H",), last=("O",))  # HCO3, HSO4, H2PO4
    return in_sequence(counts, last=("O",))


def multiplied(form, counts, n):
    if n == 1:
        return form
    polyatomic = len(counts) > 1 or sum(counts.values()) > 1 and not form[-1].isdigit()
    if len(counts) > 1:
        return "(%s)%d" % (form, n)
    return form + str(n) if not form[-1].isdigit() else "(%s)%d" % (form, n)


HYDRATE_WORDS = {"mono": 1, "di": 2, "tri": 3, "tetra": 4, "penta": 5, "hexa": 6, "hepta": 7,
                 "octa": 8, "nona": 9, "deca": 10, "undeca": 11, "dodeca": 12, "hemi": None,
                 "sesqui": None}


def hydrate_count(name):
    m = re.search(r"\b(mono|di|tri|tetra|penta|hexa|hepta|octa|nona|deca|undeca|dodeca|hemi|sesqui)hydrate\b", name)
    if m:
        return HYDRATE_WORDS[m.group(1)] or -1
    if re.search(r"\bhydrate\b", name):
        return 0  # unknown number
    return None


def parse_hill(formula):
    counts = Counter()
    for sym, n in re.findall(r"([A-Z][a-z]?)(\d*)", formula):
        counts[sym] += int(n) if n else 1
    if hill(counts) != formula:
        raise ValueError("not a Hill formula: " + formula)
    return counts


def fallback(source_hill, name=""):
    """The source formula's own counts, cited as a neutral molecule is. A
    salt whose name counts hydrate water ("manganese sulfate monohydrate")
    but whose structure could not be read into its ions and water is dropped:
    its name would answer a formula without the hydrate's dot, and the
    source's counts for these rows do not add up to the hydrate either."""
    try:
        counts = parse_hill(source_hill)
    except ValueError:
        return None, "source formula with a charge or other text"
    if any(sym not in RANK for sym in counts):
        return None, "isotope symbol (D, T) in the formula"
    if (hydrate_count(name.lower()) or 0) > 0 and not is_organic(counts):
        return None, "hydrate name, formula without its water"
    return neutral_form(counts), "counts of the source formula"


def conventional(smiles, source_hill, name):
    """The conventional formula, or the source's Hill formula where the SMILES
    cannot be read or does not add up to the source formula."""
    try:
        parts = smiles_parts(smiles)
    except (SmilesError, ValueError, KeyError, IndexError):
        return fallback(source_hill, name)
    total = Counter()
    for counts, _ in parts:
        total.update(counts)
    water = [p for p in parts if dict(p[0]) == {"H": 2, "O": 1} and p[1] == 0]
    others = [p for p in parts if not (dict(p[0]) == {"H": 2, "O": 1} and p[1] == 0)]
    waters = len(water)
    named = hydrate_count(name)
    fixed = False
    if named is not None:
        if named in (0, -1):
            if waters == 0 or not others:
                return None, "hydrate of unknown count"
        elif named != waters and others:
            waters = named  # the source collapses hydrate water to one molecule
            fixed = True
    if not fixed and hill(total) != source_hill:
        return fallback(source_hill, name)
    if not others:
        return hill(total), "molecule"
    charges = [c for _, c in others]
    if sum(charges) != 0:
        return fallback(source_hill, name) if not fixed else (None, "unbalanced")
    groups = OrderedDict()
    for counts, charge in others:
        key = (tuple(sorted(counts.items())), charge)
        groups[key] = groups.get(key, 0) + 1
    if len(groups) == 1 and next(iter(groups))[1] == 0:
        (key, n), = groups.items()
        counts = Counter(dict(key[0]))
        for k in counts:
            counts[k] *= n
        body = neutral_form(counts)
    elif any(k[1] == 0 for k in groups):
        if fixed:
            return None, "mixed"
        return fallback(source_hill, name)
    else:
        cations = [(k, n) for k, n in groups.items() if k[1] > 0]
        anions = [(k, n) for k, n in groups.items() if k[1] < 0]
        cations.sort(key=lambda kn: RANK[min(dict(kn[0][0]), key=lambda s: RANK[s])])
        text = ""
        for key, n in cations + anions:
            counts = Counter(dict(key[0]))
            text += multiplied(ion_form(counts), counts, n)
        body = text
    if waters and (fixed or water):
        body += "\u00b7" + ("" if waters == 1 else str(waters)) + "H2O"
    return body, ("hydrate fixed from name" if fixed else "ions")


ROMAN = re.compile(r"\((i|ii|iii|iv|v|vi|vii|viii)\)")
# Prefixes printed in italics and kept in small letters (n-butane,
# tert-butanol, cis-2-butene, p-xylene, myo-inositol, alpha-pinene).
ITALIC_PREFIXES = {"n", "o", "m", "p", "sec", "tert", "cis", "trans", "iso", "neo", "myo", "scyllo", "epi",
                   "meso", "sym", "asym", "endo", "exo", "syn", "anti", "threo", "erythro", "rac", "rel",
                   "ortho", "meta", "para", "alpha", "beta", "gamma", "delta", "epsilon", "omega"}
# The chains an "n-" (normal) is put before; "n-" before anything else is the
# N-locant of a nitrogen (N-methylaniline).
NORMAL_CHAINS = re.compile(r"(prop|but|pent|hex|hept|oct|non|dec|undec|dodec|tridec|tetradec|pentadec|hexadec"
                           r"|heptadec|octadec|nonadec|eicos|icos|amyl|valer|capr|lauryl|myrist|palmit|stear)")
GREEK = re.compile(r"[\u03b1-\u03c9\u0391-\u03a9]")


def name_prefix(piece, following):
    """A piece before a hyphen written as a prefix, as a chemist writes it, or
    None when the piece is the start of the name's first word."""
    low = piece.lower()
    if re.fullmatch(r"[0-9][0-9a-z,'\u2032\u03b1-\u03c9\u0391-\u03a9]*", low):
        # locants: 2, 1,2, 4a, 5α; indicated hydrogen is a capital H (1H-imidazole)
        return re.sub(r"(?<=[0-9])h\b", "H", re.sub(r"[\u0391-\u03a9]", lambda m: m.group().lower(), piece.lower()))
    if re.fullmatch(r"\((?:[0-9]*[rsez]|[+\-\u00b1]|\+/-|\+-)(?:,(?:[0-9]*[rsez]|[+\-]))*\)", low):
        return low.upper()  # (2R), (E), (S,S), (+), (\u00b1)
    if low in ("d", "l", "dl", "d,l", "ld"):
        return low.upper()  # configuration descriptors: D-glucose, L-alanine, DL-malic acid
    if len(piece) == 1 and GREEK.match(piece):
        return piece.lower()  # \u03b1-pinene, \u03b2-D-fructofuranose
    if re.fullmatch(r"[nos]('|\u2032)*(,[nos]('|\u2032)*)+|[nos]('|\u2032)+", low):
        return piece.upper()  # N,N-dimethylformamide, O,O'-, N'-
    if low == "n":
        return "n" if NORMAL_CHAINS.match(following.lower()) else "N"
    if low in ("e", "z", "r", "s"):
        return piece.upper()  # E-, Z-, R-, S- descriptors, S-methyl
    if low in ITALIC_PREFIXES and piece in (low, low.capitalize()):
        return low
    return None


def reader_name(name):
    """A name as a reader writes it at the start of an answer: Roman oxidation
    states in capitals (Iron(III) oxide); a name that begins with a plain word
    with a capital (Ethanol, Sodium chloride, Di-n-butyl ether); a name that
    begins with a locant, bracket, stereo-descriptor, Greek letter or italic
    prefix with its prefixes as chemists write them (D, L, N, R, S, E, Z and
    the H of 1H in capitals; Greek letters and italic prefixes small) and its
    first word in small letters (2-methylpropan-1-ol, n-butane, L-gulose,
    \u03b2-D-fructofuranose, myo-inositol, (2R)-butan-2-ol, N,N-dimethylformamide)."""
    name = ROMAN.sub(lambda m: "(" + m.group(1).upper() + ")", name.strip())
    pieces = name.split("-")
    k = 0
    while k < len(pieces) - 1:
        written = name_prefix(pieces[k], pieces[k + 1])
        if written is None:
            break
        pieces[k] = written
        k += 1
    prefixed = k > 0 or not name[:1].isalpha() or GREEK.match(name[:1])
    text = "-".join(pieces)
    if not prefixed:
        text = text[:1].upper() + text[1:]
    else:
        # The first word: the first run of three or more letters with a small
        # one among them, past locants and descriptors such as 2,4(1H,3H),
        # (17\u03b2) or (TB-5-12); it may sit in a later piece
        # (2-(2-butoxyethoxy)ethanol). An abbreviation (ADP) is no word here.
        start = len("-".join(pieces[:k]))
        for m in re.finditer(r"[^\W\d_]{3,}", text[start:]):
            word = m.group()
            if any(c.islower() for c in word):
                if word[1].islower():
                    at = start + m.start()
                    text = text[:at] + word[0].lower() + text[at + 1:]
                break
    # Configuration descriptors inside the name too (2-deoxy-D-ribose).
    return re.sub(r"(?<=[-\s(])(d|l|dl)(?=-)", lambda m: m.group().upper(), text)


ELEMENT_NAMES = """hydrogen helium lithium beryllium boron carbon nitrogen oxygen fluorine neon sodium
magnesium aluminium aluminum silicon phosphorus sulfur sulphur chlorine argon potassium calcium scandium
titanium vanadium chromium manganese iron cobalt nickel copper zinc gallium germanium arsenic selenium
bromine krypton rubidium strontium yttrium zirconium niobium molybdenum technetium ruthenium rhodium
palladium silver cadmium indium tin antimony tellurium iodine xenon caesium cesium barium lanthanum cerium
praseodymium neodymium promethium samarium europium gadolinium terbium dysprosium holmium erbium thulium
ytterbium lutetium hafnium tantalum tungsten rhenium osmium iridium platinum gold mercury thallium lead
bismuth polonium astatine radon francium radium actinium thorium protactinium uranium neptunium plutonium
americium curium""".split()
CHEMICAL_ROOTS = re.compile(
    r"(" + "|".join(ELEMENT_NAMES) + r"|meth|eth|prop|but|pent|hex|hept|oct|non|dec|benz|phen|tolu|xyl|cyclo|chlor"
    r"|brom|iod|fluor|nitr|amin|amid|anil|hydr|sulf|sulph|thio|phosph|carb|ox|cyan|acet|form|glyc|gluc|fruct"
    r"|dextr|sacchar|lact|malt|sucr|vinyl|allyl|styr|naphth|anthr|pyr|furan|azan|aza)")
CHEMICAL_SUFFIX = re.compile(r"(ane|ene|yne|ol|al|one|ide|ate|ite|ine|ium|yl|ose|ic|ous|hydrin|amine|amide|oxide)$")
COMMON_WORDS = set("""table rock common salt salts gas natural spirit spirits oil of vitriol battery lime quick quicklime
slaked baking soda caustic potash muriatic marsh laughing dry ice heavy wood grain rubbing anhydrous glacial
solution aqueous fuming liquid white distilled acid alcohol ether ester water ammonia sugar corn vinegar and
hydrate lye borax alum chalk marble gypsum quartz sand rust bleach washing epsom blue green red yellow black
monohydrate dihydrate trihydrate pentahydrate hexahydrate heptahydrate decahydrate""".split())
FOREIGN = re.compile(r"\b(de|du|la|le|acide|acido|acidum|saeure|oxyde|hydroxyde|chlorure|sulfate de)\b|(?<!ac)id$|ique\b")
CODE = re.compile(r"\d{2,}-\d\d-\d|[a-z]{1,6} ?-?\d{2,}|\b(nsc|ccris|einecs|hsdb|un|fema|caswell|epa|rcra|brn|ai3|unii"
                  r"|dtxsid|dtxcid|chembl|mfcd|ec|inchi|smiles|zinc|schembl|akos|ncgc|bidd|cid|cpc|usp|acs|fcc|nf|bp|ep)\b")


def chemical_word(word):
    if not word or re.fullmatch(r"[0-9,'()]+|[nospmd]|[nos](,[nos])+|alpha|beta|gamma|cis|trans|sec|tert|iso|di|tri|tetra", word):
        return True
    if word in COMMON_WORDS or any(word.startswith(e) or word.endswith(e) for e in ELEMENT_NAMES):
        return True
    return bool(CHEMICAL_ROOTS.search(word)) and bool(CHEMICAL_SUFFIX.search(word))


def useful_synonym(text):
    """Names a reader may type: no codes, no inverted index names, no foreign
    spellings, and every word either a chemical word or a plain common one."""
    if not text or len(text) > 60 or ";" in text or ", " in text or text.endswith("-"):
        return False
    if CODE.search(text) or FOREIGN.search(text):
        return False
    if "(" in text and not ROMAN.search(text):
        return False
    if not re.fullmatch(r"[a-z0-9 ,'\-()]+", text):
        return False
    return all(chemical_word(w) for w in re.split(r"[ \-]+", ROMAN.sub("", text)))


def formula_counts(text):
    """Element counts of a formula as written here: symbols with counts,
    parenthesised groups, dotted parts with a leading multiplier."""
    total = Counter()
    for part in re.split("[\u00b7.]", text):
        m = re.match(r"\d*", part)
        times = int(m.group() or 1)
        counts, end = _group_counts(part, len(m.group()))
        if end != len(part) or not counts:
            raise ValueError("not a formula: " + text)
        for sym, n in counts.items():
            total[sym] += n * times
    return total


def _group_counts(text, i):
    counts = Counter()
    while i < len(text) and text[i] != ")":
        if text[i] == "(":
            inner, i = _group_counts(text, i + 1)
            if i >= len(text) or text[i] != ")" or not inner:
                raise ValueError("unbalanced: " + text)
            m = re.match(r"\d*", text[i + 1:])
            i += 1 + len(m.group())
            for sym, n in inner.items():
                counts[sym] += n * int(m.group() or 1)
            continue
        m = re.match(r"([A-Z][a-z]?)(\d*)", text[i:])
        if not m or m.group(1) not in RANK:
            raise ValueError("not a formula: " + text)
        counts[m.group(1)] += int(m.group(2) or 1)
        i += len(m.group())
    return counts, i


# A name that states its compound's formula in brackets: "Lead oxide (Pb2O3)",
# "Iron fluoride (FeF2), tetrahydrate", "Magnesium chloride (MgCl2) hydrate (1:6)".
# A bracket that names a parent acid ("Silicic acid (H4SiO4), thorium salt")
# is followed by more words and is not read as the compound's formula.
STATED = re.compile(r"^(?P<head>[^()]*?) \((?P<formula>[A-Z][A-Za-z0-9()]*)\)"
                    r"(?P<tail>(?:,? (?P<word>\w*)hydrate(?: \(1:(?P<ratio>\d+)\))?)?(?:, \([^()]*\)-)?(?: \(\d+CI(?:,\d+CI)*\))?)$")


def stated_formula(name):
    """The counts a name states for its compound, with its hydrate water, and
    whether the water count is stated; None when the name states no formula."""
    m = STATED.match(name)
    if not m or re.fullmatch(r"[IVX]+", m.group("formula")):
        return None
    try:
        counts = formula_counts(m.group("formula"))
    except ValueError:
        return None
    if sum(counts.values()) < 2:
        return None  # a one-atom bracket such as "(S)" is a descriptor, not a formula
    waters = None
    if m.group("tail") and "hydrate" in m.group("tail"):
        waters = int(m.group("ratio")) if m.group("ratio") else HYDRATE_WORDS.get(m.group("word"), None)
    else:
        waters = 0
    return counts, waters


def contradiction(formula, name):
    """Why a row's name and formula disagree, or None when they agree or the
    name states no formula."""
    stated = stated_formula(name)
    if stated is None:
        return None
    counts, waters = stated
    have = formula_counts(formula)
    water = Counter({"H": 2, "O": 1})
    if waters is None:  # "hydrate" without a count: compare the salt alone
        parts = re.split("[\u00b7.]", formula)
        have = formula_counts(parts[0])
    else:
        for _ in range(waters):
            counts = counts + water
    if have != counts:
        return "the name states %s, the formula is %s" % (hill(counts), hill(have))
    return None


def structure_counts(smiles):
    try:
        total = Counter()
        for counts, _ in smiles_parts(smiles):
            total.update(counts)
        return total
    except (SmilesError, ValueError, KeyError, IndexError):
        return None


# Ions a school syllabus lists, for the names of their salts (derive.py writes
# one row per cation and anion that form a known compound). Cations: formula,
# charge, Stock name, the older -ous/-ic name, and the anions it is combined
# with when that is not all of them.
HALIDES_OXIDE = ("F", "Cl", "Br", "I", "O")
OXIDISING = ("MnO4", "CrO4", "Cr2O7", "ClO3")
GROUP_1 = ("Li", "Na", "K", "Rb", "Cs")
GROUP_2 = ("Be", "Mg", "Ca", "Sr", "Ba")
CATIONS = [(sym, 1, name, None, None) for sym, name in
           zip(GROUP_1, ("Lithium", "Sodium", "Potassium", "Rubidium", "Caesium"))]
CATIONS += [(sym, 2, name, None, None) for sym, name in
            zip(GROUP_2, ("Beryllium", "Magnesium", "Calcium", "Strontium", "Barium"))]
CATIONS += [
    ("Al", 3, "Aluminium", None, None),
    ("NH4", 1, "Ammonium", None, None),
    ("Zn", 2, "Zinc", None, None),
    ("Ag", 1, "Silver", None, None),
    ("Fe", 2, "Iron(II)", "Ferrous", None),
    ("Fe", 3, "Iron(III)", "Ferric", None),
    ("Cu", 1, "Copper(I)", "Cuprous", ("Cl", "Br", "I", "O", "S")),
    ("Cu", 2, "Copper(II)", "Cupric", None),
    ("Pb", 2, "Lead(II)", "Plumbous", None),
    ("Pb", 4, "Lead(IV)", "Plumbic", ("O", "F", "Cl")),
    ("Sn", 2, "Tin(II)", "Stannous", None),
    ("Sn", 4, "Tin(IV)", "Stannic", ("O", "F", "Cl", "Br", "I", "S")),
    ("Mn", 2, "Manganese(II)", "Manganous", None),
    ("Cr", 3, "Chromium(III)", "Chromic", None),
    ("Co", 2, "Cobalt(II)", "Cobaltous", None),
    ("Ni", 2, "Nickel(II)", "Nickelous", None),
    ("Hg", 2, "Mercury(II)", "Mercuric", None),
    ("Hg2", 2, "Mercury(I)", "Mercurous", ("Cl", "Br", "I")),
]
# Anions: formula, charge, name, other names in use.
ANIONS = [
    ("F", -1, "fluoride", ()), ("Cl", -1, "chloride", ()), ("Br", -1, "bromide", ()), ("I", -1, "iodide", ()),
    ("O", -2, "oxide", ()), ("S", -2, "sulfide", ()), ("OH", -1, "hydroxide", ()),
    ("NO3", -1, "nitrate", ()), ("NO2", -1, "nitrite", ()), ("SO4", -2, "sulfate", ()), ("SO3", -2, "sulfite", ()),
    ("CO3", -2, "carbonate", ()), ("HCO3", -1, "hydrogencarbonate", ("hydrogen carbonate", "bicarbonate")),
    ("PO4", -3, "phosphate", ()), ("ClO3", -1, "chlorate", ()),
    ("MnO4", -1, "permanganate", ("manganate(VII)",)), ("CrO4", -2, "chromate", ()),
    ("Cr2O7", -2, "dichromate", ()), ("CH3COO", -1, "acetate", ("ethanoate",)),
]
# Pairs that form no compound a school meets (unstable, unknown, or only in
# solution as something else); the generator leaves them out.


def forms_compound(cation, charge, anion):
    weak_base = cation in ("Al", "Cr") or (cation, charge) in (("Fe", 3),)
    if anion in ("CO3", "HCO3", "SO3", "NO2") and weak_base:
        return False
    if anion == "HCO3" and cation not in GROUP_1 + ("NH4", "Mg", "Ca", "Sr", "Ba"):
        return False
    if anion in ("SO3", "NO2") and cation not in GROUP_1 + GROUP_2 + ("NH4", "Ag"):
        return False
    if anion in ("SO3", "CO3") and cation == "Be":
        return False
    if anion in OXIDISING and cation not in GROUP_1 + GROUP_2 + ("NH4", "Ag", "Zn") and (cation, charge) != ("Pb", 2):
        return False
    if anion == "CO3" and cation in ("Hg", "Sn"):
        return False
    if anion == "OH" and cation in ("Ag", "Hg"):
        return False
    if anion == "O" and cation == "NH4":
        return False
    if anion == "I" and (cation, charge) in (("Fe", 3), ("Cu", 2)):
        return False
    return True


def ion_part(formula, count):
    polyatomic = len(re.findall(r"[A-Z]", formula)) > 1 or formula == "Hg2"
    if count == 1:
        return formula
    return "(%s)%d" % (formula, count) if polyatomic else formula + str(count)


def spellings(name):
    """The name in its other spellings: sulfate/sulphate, aluminium/aluminum, caesium/cesium."""
    variants = []
    for a, b in (("sulf", "sulph"), ("Sulf", "Sulph"), ("aluminium", "aluminum"), ("Aluminium", "Aluminum"),
                 ("caesium", "cesium"), ("Caesium", "Cesium")):
        for x, y in ((a, b), (b, a)):
            if x in name and not (x == "sulf" and "sulph" in name) and not (x == "Sulf" and "Sulph" in name):
                variants.append(name.replace(x, y))
    return variants


def school_salts():
    """Formula, name and other names of every salt of the listed ions."""
    for cation, charge, stock, old, only in CATIONS:
        for anion, anion_charge, anion_name, anion_others in ANIONS:
            if only is not None and anion not in only or not forms_compound(cation, charge, anion):
                continue
            g = math.gcd(charge, -anion_charge)
            n_cation, n_anion = -anion_charge // g, charge // g
            if cation == "Hg2":
                n_cation = 1
            formula = ion_part(cation, n_cation) + ion_part(anion, n_anion)
            name = "%s %s" % (stock, anion_name)
            others = ["%s %s" % (stock, other) for other in anion_others]
            if old:
                others += ["%s %s" % (old, a) for a in (anion_name,) + tuple(anion_others)]
            if "(" in stock and not any(c[2].split("(")[0] == stock.split("(")[0] and c[2] != stock
                                        and (c[4] is None or anion in c[4]) and forms_compound(c[0], c[1], anion)
                                        for c in CATIONS):
                # no other charge of the metal forms this salt: the name without it is unambiguous (lead iodide)
                others.append("%s %s" % (stock.split("(")[0], anion_name))
            yield formula, name, others


def smiles_graph(smiles):
    """Atoms (symbol, hydrogens) and bonds of an acyclic, uncharged SMILES of
    the organic subset; None for anything else (rings, brackets, aromatics)."""
    if re.search(r"[\[\]\d.%@/\\:a-z]", smiles.replace("Cl", "").replace("Br", "")):
        return None
    atoms, bonds, stack, prev, order = [], [], [], None, 1
    for token in re.findall(r"Cl|Br|[CNOSFIP]|[=#()\-]", smiles):
        if token in "=#-":
            order = {"=": 2, "#": 3, "-": 1}[token]
        elif token == "(":
            stack.append(prev)
        elif token == ")":
            prev = stack.pop()
        else:
            atoms.append([token, 0])
            if prev is not None:
                bonds.append((prev, len(atoms) - 1, order))
            prev, order = len(atoms) - 1, 1
    if "".join(re.findall(r"Cl|Br|[CNOSFIP]|[=#()\-]", smiles)) != smiles:
        return None
    used = Counter()
    for a, b, o in bonds:
        used[a] += o
        used[b] += o
    for k, atom in enumerate(atoms):
        valence = ORGANIC_VALENCE.get(atom[0], [0])[0]
        if used[k] > valence:
            return None
        atom[1] = valence - used[k]
    return atoms, bonds


def condensed(smiles):
    """The condensed structural formula a textbook prints for a small
    unbranched molecule (CH3CH2OH, CH3COOH, CH3COOCH2CH3), written
    along its chain of carbon, oxygen and nitrogen atoms, a carbonyl oxygen and
    halogens after their carbon; None where the chain branches or is long."""
    graph = smiles_graph(smiles)
    if graph is None:
        return None
    atoms, bonds = graph
    if not any(a[0] == "C" for a in atoms):
        return None
    decor = {}  # carbonyl O and halogens, written after their atom
    chain_bonds = []
    for a, b, o in bonds:
        for x, y in ((a, b), (b, a)):
            if atoms[y][0] == "O" and o == 2 and atoms[x][0] == "C" or atoms[y][0] in ("F", "Cl", "Br", "I"):
                decor.setdefault(x, []).append(y)
                break
        else:
            chain_bonds.append((a, b, o))
    decorated = {y for ys in decor.values() for y in ys}
    chain = [k for k in range(len(atoms)) if k not in decorated]
    if not 2 <= len(chain) <= 8 or any(atoms[k][0] not in "CON" for k in chain):
        return None
    neighbours = {k: [] for k in chain}
    for a, b, o in chain_bonds:
        neighbours[a].append((b, o))
        neighbours[b].append((a, o))
    if any(o > 1 for _, _, o in chain_bonds):
        return None  # "=" and "≡" are no formula characters; such molecules keep the Hill form
    ends = [k for k in chain if len(neighbours[k]) == 1]
    if len(ends) != 2 or any(len(n) > 2 for n in neighbours.values()):
        return None  # branched (or a single atom with its decorations)

    def write(start):
        text, prev, k, order = "", None, start, 1
        while k is not None:
            symbol, h = atoms[k]
            if k == start and symbol == "C" and h == 1 and decor.get(k) and any(atoms[y][0] == "O" for y in decor[k]):
                piece = "HC"  # HCOOH, HCHO as books write them
            elif k == start and symbol in "ON" and h:
                piece = "H" + (str(h) if h > 1 else "") + symbol  # HOCH2CH2OH, H2NCH2...
            else:
                piece = symbol + ("H" + (str(h) if h > 1 else "") if h else "")
            for y in decor.get(k, []):
                piece += atoms[y][0]
            halogens = Counter(atoms[y][0] for y in decor.get(k, []) if atoms[y][0] != "O")
            if halogens:
                piece = symbol + ("H" + (str(h) if h > 1 else "") if h else "") + "".join(
                    x + (str(n) if n > 1 else "") for x, n in halogens.items()) + "O" * sum(
                    1 for y in decor.get(k, []) if atoms[y][0] == "O")
            text += piece
            following = [(b, o) for b, o in neighbours[k] if b != prev]
            prev, (k, order) = k, (following[0] if following else (None, 1))
        return text

    texts = [write(ends[0]), write(ends[1])]
    # Books write the carbon end first, the acid or alcohol group last (CH3COOH, not HOOCCH3).
    texts.sort(key=lambda t: (t.startswith("O") or t.startswith("HO") or t.startswith("N") or t.startswith("H2N"),
                              "COO" not in t and "OOC" in t, -t.count("COO")))
    return texts[0]


def school_iupac(text):
    """An IUPAC name as a syllabus prints it (propan-2-ol, propane-1,2,3-triol),
    not one of the machine-made forms with "-anyl" and "-idene" parts."""
    return (len(text) <= 40 and re.fullmatch(r"[a-z0-9,\- ]+", text) is not None
            and not re.search(r"anyl|idene|ylidyne|\d{3,}", text))


def main():
    rows = []
    for order, source in enumerate(SOURCES):
        with open(HERE / "source" / source, newline="", encoding="utf-8") as f:
            for line_no, fields in enumerate(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE), 1):
                if len(fields) < 9:
                    sys.exit("%s:%d: %d columns" % (source, line_no, len(fields)))
                cid = int(fields[0])
                rows.append((cid if cid > 0 else 10**12, order, line_no, source, fields))
    rows.sort()
    seen = set()
    out = []
    skipped = Counter()
    how = Counter()
    main_names = set()
    dropped = []
    for _, _, _, _, f in rows:
        main_names.add((f[8] or f[7]).strip())
    for cid, _, line_no, source, f in rows:
        cas, source_hill, smiles, iupac, common = f[1], f[2], f[4], f[7], f[8]
        key = f[6] or cas
        if key in seen or cas in seen:
            skipped["duplicate"] += 1
            continue
        seen.add(key)
        seen.add(cas)
        name = common or iupac
        if not name or not source_hill:
            skipped["no name or formula"] += 1
            continue
        formula, way = conventional(smiles, source_hill, name)
        if formula is None:
            skipped[way] += 1
            continue
        why = contradiction(formula, name)
        if why:
            # The name's own formula, where the source's structure agrees with
            # it; otherwise the row is dropped: a wrong formula is worse than none.
            m = STATED.match(name)
            if structure_counts(smiles) == formula_counts(m.group("formula")) and stated_formula(name)[1] == 0:
                formula = m.group("formula")
                how["formula from the name"] += 1
            else:
                dropped.append("%s:%d (CID %s) %s: %s" % (source, line_no, cid if cid < 10**12 else "none", name, why))
                continue
        if way == "ions" and is_organic(formula_counts(formula)) and formula == hill(formula_counts(formula)):
            written = condensed(smiles)
            if written and formula_counts(written) == formula_counts(formula):
                formula, way = written, "condensed"
        how[way] += 1
        synonyms = []
        for s in [iupac] + f[9:]:
            s = s.strip()
            if s != name and s not in main_names and (useful_synonym(s) or s == iupac and school_iupac(s)) and s not in synonyms:
                synonyms.append(s)
        out.append((formula, reader_name(name), "|".join(reader_name(s) for s in synonyms),
                    str(cid if cid < 10**12 else -1), "%s:%d" % (source, line_no), source_hill, f[6]))
    add_school_salts(out)
    add_oxidation_states(out)
    for k, row in enumerate(out):
        names = [row[1]] + (row[2].split("|") if row[2] else [])
        variants = list(dict.fromkeys(v for n in names for v in spellings(n) if v not in names))
        if variants:
            out[k] = (row[0], row[1], "|".join(names[1:] + variants), *row[3:])
    out = one_compound_per_name(out)
    check(out)
    with open(HERE / "compounds.tsv", "w", encoding="utf-8", newline="") as f:
        f.write("# Compound\tName\tSynonyms\tCID\tSource row\tSource formula\tInChIKey\n")
        f.write("# Derived by data/compounds/derive.py from source/ (MIT, Caleb Bell; PubChem identifiers, public domain).\n")
        for r in out:
            f.write("\t".join(r) + "\n")
    print("written", len(out), "skipped", dict(skipped), "forms", dict(how), file=sys.stderr)
    print("dropped, the name states another formula (%d):" % len(dropped), file=sys.stderr)
    for line in dropped:
        print("  " + line, file=sys.stderr)


def hand_written_names():
    """Every name the hand-written tables give (supplement.tsv: names and
    synonyms; everyday.tsv: names), letter case aside. makedb gives them
    before the derived synonyms."""
    names = set()
    with open(HERE / "supplement.tsv", encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                fields = line.rstrip("\n").split("\t")
                names.update(n.casefold() for n in [fields[1]] + fields[2].split("|") if n)
    with open(HERE / "everyday.tsv", encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                names.add(line.split("\t")[0].casefold())
    return names


def water_count(formula):
    """The hydrate water of a formula as written here (CuSO4\u00b75H2O: 5), 0 without."""
    m = re.search("\u00b7(\\d*)H2O$", formula)
    return (int(m.group(1) or 1)) if m else 0


# A name of an acid salt ("magnesium bisulfate", "sodium hydrogensulfate"),
# which the tables sometimes list for the normal salt.
HYDROGEN_SALT = re.compile(r"(?i)\b(bi(sulf|sulph|carbonate|phosphate|sulfite|sulphite)|hydrogen ?(sulf|sulph|carbonate|phosphate))")


def one_compound_per_name(out):
    """Each derived synonym finds the compound it is given to: a synonym that
    is a compound's own name, a name of the hand-written tables, or a synonym
    of an earlier compound (lower CID) is dropped, and so is one that states a
    hydrate count the compound does not have ("magnesium sulfate heptahydrate"
    for MgSO4, "Epsom salt" goes to the hydrate through everyday.tsv) or
    names an acid salt where the compound has no hydrogen."""
    taken = {row[1].casefold() for row in out} | hand_written_names()
    result = []
    dropped = Counter()
    for row in out:
        kept = []
        for s in (row[2].split("|") if row[2] else []):
            key = s.casefold()
            count = hydrate_count(s.lower())
            if key in taken:
                dropped["name of another compound or given before"] += 1
            elif count is not None and (count != water_count(row[0]) if count else not water_count(row[0])):
                dropped["hydrate count not the compound's"] += 1
            elif HYDROGEN_SALT.search(s) and "H" not in formula_counts(row[0]):
                dropped["hydrogen salt's name for a salt without hydrogen"] += 1
            else:
                kept.append(s)
                taken.add(key)
        result.append((row[0], row[1], "|".join(kept), *row[3:]))
    print("synonyms kept %d, dropped %s" % (sum(len(r[2].split("|")) for r in result if r[2]), dict(dropped)),
          file=sys.stderr)
    return result


# Metals a school meets in one oxidation state only, with it: their salts are
# named without it (Sodium chloride), and the form with it (Sodium(I)
# chloride) is another name, as the Stock names of the other metals are.
ONE_STATE = {"Lithium": ("Li", "I"), "Sodium": ("Na", "I"), "Potassium": ("K", "I"), "Rubidium": ("Rb", "I"),
             "Caesium": ("Cs", "I"), "Cesium": ("Cs", "I"), "Beryllium": ("Be", "II"), "Magnesium": ("Mg", "II"),
             "Calcium": ("Ca", "II"), "Strontium": ("Sr", "II"), "Barium": ("Ba", "II"),
             "Aluminium": ("Al", "III"), "Aluminum": ("Al", "III"), "Zinc": ("Zn", "II"), "Silver": ("Ag", "I")}
ONE_STATE_SALT = re.compile(r"^(%s) ([a-z][a-z ]*(?:ide|ate|(?<!wh)ite))$" % "|".join(ONE_STATE))


def add_oxidation_states(out):
    """Gives every salt of a metal with one common oxidation state the name
    with that state as a further name: Sodium(I) chloride, Magnesium(II)
    sulfate heptahydrate, Aluminium(III) oxide."""
    added = 0
    for k, row in enumerate(out):
        names = [row[1]] + (row[2].split("|") if row[2] else [])
        more = []
        for n in names:
            m = ONE_STATE_SALT.match(n)
            if m and re.search(ONE_STATE[m.group(1)][0] + "(?![a-z])", row[0]):
                more.append("%s(%s) %s" % (m.group(1), ONE_STATE[m.group(1)][1], m.group(2)))
        more = [n for n in dict.fromkeys(more) if n not in names]
        if more:
            out[k] = (row[0], row[1], "|".join(names[1:] + more), *row[3:])
            added += len(more)
    print("oxidation-state names added: %d" % added, file=sys.stderr)


def add_school_salts(out):
    """Names the salts of the listed ions by their Stock names. A compound in
    the tables with the same formula (the first, lowest CID) takes the Stock
    name as its own and keeps its former name as another name; a salt the
    tables lack is added."""
    index = {}
    for k, row in enumerate(out):
        if "\u00b7" not in row[0]:
            index.setdefault(hill(formula_counts(row[0])), k)
    named = {row[1].lower(): hill(formula_counts(row[0])) for row in out}
    with open(HERE / "supplement.tsv", encoding="utf-8") as f:  # written by hand; it comes first
        supplemented = {hill(formula_counts(line.split("\t")[0])) for line in f if line.strip() and not line.startswith("#")}
    added = skipped = 0
    for formula, name, others in school_salts():
        key = hill(formula_counts(formula))
        if key in supplemented:
            continue
        if named.get(name.lower(), key) != key:
            skipped += 1  # the tables give this name to another formula ("Ammonium phosphate" to (NH4)2HPO4)
            continue
        if key in index:
            k = index[key]
            old = out[k]
            former = [old[1]] + (old[2].split("|") if old[2] else [])
            names = [n for n in others + former if n.lower() != name.lower()]
            out[k] = (formula, name, "|".join(dict.fromkeys(names)), *old[3:])
        else:
            out.append((formula, name, "|".join(others), "-1", "derive.py: Stock name from the ions' charges", key, ""))
            index[key] = len(out) - 1
            added += 1
    print("school salts: %d named, %d added, %d left out (name taken)" % (len(list(school_salts())) - added - skipped, added, skipped),
          file=sys.stderr)


def check(out):
    """Stops at the first row that contradicts itself, naming its source row:
    a name stating another formula, a formula whose element counts are not the
    source's (hydrate water taken from the name aside), one name with two
    formulas."""
    formulas = {}
    for formula, name, _, _, where, source_hill, _ in out:
        why = contradiction(formula, name)
        if why:
            sys.exit("%s: %s" % (where, why))
        difference = formula_counts(formula)
        difference.subtract(parse_hill(source_hill) if re.fullmatch(r"([A-Z][a-z]?\d*)+", source_hill) else Counter())
        extra = +difference
        if -difference or (extra and not ("hydrate" in name.lower() and extra["O"] * 2 == extra["H"]
                                          and set(extra) <= {"H", "O"})):
            sys.exit("%s: the formula %s does not have the counts of the source formula %s" % (where, formula, source_hill))
        key = name.casefold()
        if key in formulas and formula_counts(formulas[key][0]) != formula_counts(formula):
            sys.exit("%s: the name %s is also given to %s (%s)" % (where, name, formulas[key][0], formulas[key][1]))
        formulas.setdefault(key, (formula, where))


if __name__ == "__main__":
    main()
