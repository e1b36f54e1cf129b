#!/usr/bin/env python3
"""Writes the pseudo-language: a catalogue in which every text of a Vorelle
catalogue is marked, has accented letters and is 40 % longer, so a test can
see at once a text that does not go through the translator (it stays plain
English) and a control that has no room for a longer language.

Usage: pseudo.py CATALOGUE.ts PSEUDO.ts

Only the <source> texts of CATALOGUE are read, with their contexts,
disambiguating comments and plural ("numerus") flags; its translations are
ignored, so any language's catalogue serves as the template.

"Periodic Table" becomes "[Ṕéŕíóďíç Ţáƀĺé~~~~]": the brackets and the tildes
make the text 40 % longer (rounded up). Placeholders (%1, %n, %L1), HTML
tags and entities (<b>, &amp;), the letter after an & accelerator (so the
shortcut stays the same key), newlines and the blanks at either end are kept
as they are.
"""

import math
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "áƀçďéƒĝĥíĵķĺɱñóṕʠŕšţúṽŵẋýžÁƁÇĎÉƑĜĤÍĴĶĹṀÑÓṔɊŔŠŢÚṼŴẊÝŽ"))

TAG = r"(?:</?[A-Za-z][^<>]*>)"

# What is kept as it is: placeholders, rich-text tags, entities, and an
# accelerator (& and the letter after it; && is a literal ampersand).
KEPT = re.compile(
    r"%L?\d{1,2}|%L?n"                         # %1, %L1, %n, %Ln
    r"|</?[A-Za-z][^<>]*>|<!--.*?-->"            # <b>, </p>, <br/>, <a href="...">
    r"|&(?:#\d+|#x[0-9A-Fa-f]+|[A-Za-z]+);"    # &amp; &nbsp; &#160;
    r"|&&|&(?=\S)\S",                          # &&, &File's F
    re.S)

GROWTH = 0.4


def visible_length(text):
    """The length of the text a user sees: tags count for nothing, an entity
    or an accelerator's & and letter for one character each."""
    length = 0
    position = 0
    for match in KEPT.finditer(text):
        length += match.start() - position
        token = match.group()
        if not token.startswith("<"):
            length += 1
        position = match.end()
    return length + len(text) - position


def accent(text):
    """The text with its letters accented, the kept pieces unchanged."""
    out = []
    position = 0
    for match in KEPT.finditer(text):
        out.append("".join(ACCENTED.get(c, c) for c in text[position:match.start()]))
        out.append(match.group())
        position = match.end()
    out.append("".join(ACCENTED.get(c, c) for c in text[position:]))
    return "".join(out)


def pseudo(text):
    """The pseudo-translation of one source text."""
    core = text.strip()
    if not core:
        return text
    lead = text[:len(text) - len(text.lstrip())]
    trail = text[len(text.rstrip()):]
    # Tags at either end stay outside the brackets, so "<b>Name</b>" becomes
    # "<b>[Ñáɱé~]</b>" and the markup stays well formed.
    head = re.match(r"(?:\s*%s)*\s*" % TAG, core).group()
    tail = re.search(r"\s*(?:%s\s*)*$" % TAG, core[len(head):]).group()
    body = core[len(head):len(core) - len(tail)]
    if not body:
        return text
    extra = max(0, math.ceil(visible_length(body) * GROWTH) - 2)
    return lead + head + "[" + accent(body) + padding(extra) + "]" + tail + trail


def padding(length):
    """`length` tildes, every seventh a blank, so that a long text still wraps
    where a label wraps it: "~~~~~~ ~~~~~~ ~~"."""
    text = "".join(" " if i % 7 == 6 else "~" for i in range(length))
    return text[:-1] + "~" if text.endswith(" ") else text


def source_text(element):
    """The text of a <source>, with lupdate's <byte value="xd"/> characters."""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def xml_text(text):
    """Escaped for a catalogue; a control character (the CR of a CR LF) is
    written as lupdate writes it, since an XML reader would drop it."""
    out = []
    for c in text:
        if c in "\t\n" or ord(c) >= 0x20:
            out.append(escape(c, {'"': "&quot;", "'": "&apos;"}))
        else:
            out.append('<byte value="x%x"/>' % ord(c))
    return "".join(out)


def write_catalogue(root, out):
    out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
    out.write('<TS version="2.1" language="en" sourcelanguage="en">\n')
    for context in root.iter("context"):
        out.write("<context>\n    <name>%s</name>\n" % xml_text(context.findtext("name", "")))
        for message in context.iter("message"):
            numerus = message.get("numerus") == "yes"
            out.write('    <message%s>\n' % (' numerus="yes"' if numerus else ""))
            text = source_text(message.find("source"))
            out.write("        <source>%s</source>\n" % xml_text(text))
            comment = message.find("comment")
            if comment is not None:
                out.write("        <comment>%s</comment>\n" % xml_text(source_text(comment)))
            translation = xml_text(pseudo(text))
            if numerus:
                # English plural rules: one form for 1, one for the rest.
                forms = "".join("\n            <numerusform>%s</numerusform>" % translation for _ in range(2))
                out.write("        <translation>%s\n        </translation>\n" % forms)
            else:
                out.write("        <translation>%s</translation>\n" % translation)
            out.write("    </message>\n")
        out.write("</context>\n")
    out.write("</TS>\n")


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: pseudo.py CATALOGUE.ts PSEUDO.ts\n")
        return 2
    root = ET.parse(argv[1]).getroot()
    with open(argv[2], "w", encoding="utf-8", newline="\n") as out:
        write_catalogue(root, out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
