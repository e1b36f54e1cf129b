#!/usr/bin/env python3
"""The pseudo-language script: what it keeps, what it changes, and the
catalogue it writes. Usage: test_pseudo.py [PSEUDO_SCRIPT]"""

import os
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "translations", "pseudo.py")
if len(sys.argv) > 1:
    SCRIPT = sys.argv.pop(1)
# The script is imported from its own folder, as the build runs it.
sys.path.insert(0, os.path.dirname(os.path.abspath(SCRIPT)))
import pseudo  # noqa: E402


def has_english_letter(text):
    return any("a" <= c.lower() <= "z" for c in text)


class PseudoText(unittest.TestCase):
    def test_marked_accented_and_forty_percent_longer(self):
        self.assertEqual(pseudo.pseudo("Periodic Table"), "[Ṕéŕíóďíç Ţáƀĺé~~~~]")
        for text in ["Mass", "Balance a Chemical Equation", "g", "Ok", "Moles of solute:"]:
            result = pseudo.pseudo(text)
            self.assertFalse(has_english_letter(result), result)
            self.assertGreaterEqual(len(result), len(text) * 1.4, result)
            self.assertTrue(result.startswith("[") and result.endswith("]"), result)

    def test_placeholders_kept(self):
        self.assertEqual(pseudo.pseudo("%1 of %2"), "[%1 óƒ %2~]")
        result = pseudo.pseudo("%L1 g is %n mol (%10)")
        for placeholder in ["%L1", "%n", "%10"]:
            self.assertIn(placeholder, result)
        # A per cent sign that is no placeholder is only a character.
        self.assertEqual(pseudo.pseudo("50 %"), "[50 %]")
        self.assertIn("%Ln", pseudo.pseudo("%Ln atoms"))

    def test_accelerators_keep_their_key(self):
        self.assertEqual(pseudo.pseudo("&File"), "[&Fíĺé]")
        self.assertEqual(pseudo.pseudo("Zoom &in"), "[Žóóɱ &iñ~]")
        # && is an ampersand shown, and an & before a blank is no accelerator.
        self.assertEqual(pseudo.pseudo("A && B"), "[Á && Ɓ]")
        self.assertEqual(pseudo.pseudo("Salt & water"), "[Šáĺţ & ŵáţéŕ~~~]")

    def test_entities_and_tags_kept(self):
        self.assertEqual(pseudo.pseudo("R&amp;D &lt; 5"), "[Ŕ&amp;Ď &lt; 5~]")
        self.assertEqual(pseudo.pseudo("&#160;mol"), "[&#160;ɱóĺ]")
        self.assertEqual(pseudo.pseudo("<b>Name</b>"), "<b>[Ñáɱé]</b>")
        result = pseudo.pseudo('<html><p>See <a href="http://example.org/x">the sheet</a>.</p></html>')
        self.assertTrue(result.startswith("<html><p>["), result)
        self.assertTrue(result.endswith("]</p></html>"), result)
        self.assertIn('<a href="http://example.org/x">', result)
        self.assertIn("</a>", result)
        # The tags are no part of the length the reader sees.
        self.assertEqual(pseudo.visible_length("<b>Name</b>"), 4)
        self.assertEqual(pseudo.visible_length("R&amp;D"), 3)
        # A less-than sign that opens no tag is a character.
        self.assertEqual(pseudo.pseudo("a < b"), "[á < ƀ]")

    def test_long_texts_still_wrap(self):
        # The padding is broken into words, so a label that wraps a long
        # text can wrap the padding too.
        result = pseudo.pseudo("word " * 40)
        self.assertNotIn("~" * 7, result)
        self.assertGreaterEqual(len(result.strip()), len(("word " * 40).strip()) * 1.4)
        self.assertEqual(pseudo.padding(15), "~~~~~~ ~~~~~~ ~")
        self.assertEqual(pseudo.padding(7), "~~~~~~~")

    def test_blanks_and_newlines_kept(self):
        self.assertEqual(pseudo.pseudo("  Name: "), "  [Ñáɱé:] ")
        self.assertEqual(pseudo.pseudo("one\ntwo"), "[óñé\nţŵó~]")
        self.assertEqual(pseudo.pseudo("line\r\n"), "[ĺíñé]\r\n")
        self.assertEqual(pseudo.pseudo(""), "")
        self.assertEqual(pseudo.pseudo("   "), "   ")
        self.assertEqual(pseudo.pseudo("<br/>"), "<br/>")


CATALOGUE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Window</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Mass</source>
        <comment>of a sample</comment>
        <extracomment>room: 40 px</extracomment>
        <translation>Masse</translation>
    </message>
    <message numerus="yes">
        <source>%n atoms</source>
        <translation>
            <numerusform>%n Atom</numerusform>
            <numerusform>%n Atome</numerusform>
        </translation>
    </message>
    <message>
        <source>first <byte value="xd"/>
second &lt;b&gt;</source>
        <translation>erste</translation>
    </message>
</context>
</TS>
"""


class PseudoCatalogue(unittest.TestCase):
    def convert(self, text):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "in.ts")
            target = os.path.join(folder, "out.ts")
            with open(source, "w", encoding="utf-8") as out:
                out.write(text)
            self.assertEqual(pseudo.main(["pseudo.py", source, target]), 0)
            with open(target, encoding="utf-8") as written:
                return written.read()

    def test_sources_contexts_comments_and_plurals(self):
        written = self.convert(CATALOGUE)
        root = ET.fromstring(written)
        messages = root.findall("context/message")
        self.assertEqual(root.find("context/name").text, "Window")
        self.assertEqual([m.findtext("source") for m in messages[:3]], ["&File", "Mass", "%n atoms"])
        self.assertEqual(messages[0].findtext("translation"), "[&Fíĺé]")
        # The comment tells two equal sources apart and is kept; the German
        # translations are not read.
        self.assertEqual(messages[1].findtext("comment"), "of a sample")
        self.assertEqual(messages[1].findtext("translation"), "[Ṁášš]")
        self.assertNotIn("Datei", written)
        forms = [f.text for f in messages[2].find("translation").findall("numerusform")]
        self.assertEqual(forms, ["[%n áţóɱš~]", "[%n áţóɱš~]"])
        self.assertEqual(messages[2].get("numerus"), "yes")

    def test_carriage_returns_written_as_lupdate_writes_them(self):
        written = self.convert(CATALOGUE)
        self.assertIn('<source>first <byte value="xd"/>\nsecond &lt;b&gt;</source>', written)
        # A tag at the end stays outside the brackets.
        self.assertIn('<translation>[ƒíŕšţ <byte value="xd"/>\nšéçóñď~~~~] &lt;b&gt;</translation>', written)


if __name__ == "__main__":
    unittest.main()
