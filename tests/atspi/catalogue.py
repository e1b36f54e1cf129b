"""The texts the walk looks for, in the language the program speaks.

The walk names every control by its English text; tr(context, english) turns
it into what the program shows in the language of the run, read from the
program's own translation catalogue (translations/vorelle_<code>.ts: context
and source text -> translation), so one walk serves every language. Element
names come from data/elementnames.tsv, numbers take the language's decimal
comma. In English every text is the source text itself.

A text the catalogue lacks is noted in `missing` and looked for in English,
so the rest of the walk still runs; walk.py counts each as a failure in a
translated run (a control a reader hears in English).
"""

import os
import xml.etree.ElementTree as ET

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

language = "en"
missing = []
_texts = {}
_elements = {}


def use(code):
    """Reads the catalogue and the element names of the language `code`."""
    global language
    language = code
    _texts.clear()
    _elements.clear()
    if code == "en":
        return
    root = ET.parse(os.path.join(SOURCE, "translations", f"vorelle_{code}.ts")).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = translation.findall("numerusform")
            # A text with %n: the walk only meets its plural ("%n in all" > 1).
            text = forms[-1].text if forms else translation.text
            _texts[(name, message.findtext("source"))] = text or ""
    columns = {}  # language code -> column, from the table's header line
    with open(os.path.join(SOURCE, "data", "elementnames.tsv"), encoding="utf-8") as table:
        for line in table:
            fields = line.rstrip("\n").split("\t")
            if line.startswith("# Number\t"):
                columns = {name: index for index, name in enumerate(fields)}
            if line.startswith("#") or not line.strip():
                continue
            _elements[fields[columns["en"]]] = fields[columns[code]]


def strip_accelerator(text):
    """"&View" -> "View", "Salt && pepper" -> "Salt & pepper": the accessible
    name of a control has no accelerator marks."""
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


def tr(context, english, *arguments):
    """The text the program shows for `english` in its translation context,
    accelerator marks taken out and %1, %2... filled with `arguments`."""
    text = english
    if language != "en":
        text = _texts.get((context, english))
        if text is None:
            missing.append(f"{context}: {english!r}")
            text = english
    text = strip_accelerator(text)
    for number, argument in enumerate(arguments, 1):
        text = text.replace(f"%{number}", str(argument))
    return text


def shown(context, english, *arguments):
    """The accessible name of a control named by the text it shows: the
    text with its blanks simplified, as the program names it (runs of blanks,
    no-break spaces included, become one space; none at either end)."""
    return " ".join(tr(context, english, *arguments).split())


def element(english):
    """An element's name in the language of the run: "Mercury" -> "Quecksilber"."""
    return _elements.get(english, english) if language != "en" else english


def number(english):
    """A number as the program writes it in the language of the run:
    "22.7" -> "22,7" (German, French and Spanish write a decimal comma).
    For figures without thousands marks: the calculators write none."""
    return english.replace(".", ",") if language in ("de", "fr", "es") else english


def figure(english):
    """A figure with thousands marks as the program writes it in the
    language of the run, from its English writing: "5,700" -> "5.700" in
    German and Spanish, "5 700" (narrow no-break space) in French."""
    if language == "en":
        return english
    group = "\u202f" if language == "fr" else "."
    return english.replace(",", "\0").replace(".", ",").replace("\0", group)
