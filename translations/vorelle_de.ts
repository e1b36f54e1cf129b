<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>This program is intended to serve as a reference and guide to solving chemical <byte value="xd"/>
problems, but it is not intended to be used as replacement for actual studying. <byte value="xd"/>
The author accepts no liability for decisions based on the <byte value="xd"/>
information contained or generated with this program.<byte value="xd"/>
</source>
        <translation>Dieses Programm soll als Nachschlagewerk und Anleitung zum Lösen chemischer <byte value="xd"/>
Aufgaben dienen, es ist aber nicht als Ersatz für echtes Lernen gedacht. <byte value="xd"/>
Der Autor übernimmt keine Haftung für Entscheidungen, die auf den <byte value="xd"/>
Informationen beruhen, die dieses Programm enthält oder erzeugt.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Vorelle</source>
        <translation>Vorelle</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>The author of this program takes no reponsiblity for any usage of this program.</source>
        <translation>Der Autor dieses Programms übernimmt keine Verantwortung für jegliche Nutzung dieses Programms.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Vorelle program icon</source>
        <translation>Vorelle-Programmsymbol</translation>
    </message>
    <message>
        <source>Writes a mail to the author</source>
        <translation>Schreibt eine E-Mail an den Autor</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Öffnet die Homepage des Herstellers</translation>
    </message>
    <message>
        <source>Version: </source>
        <extracomment>followed by the program&apos;s version number</extracomment>
        <translation>Version: </translation>
    </message>
</context>
<context>
    <name>AmountsSection</name>
    <message>
        <source>Amounts: type one or more; every other row follows.</source>
        <translation>Mengen: eine oder mehrere eingeben; die anderen Zeilen folgen daraus.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Teilchen</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Molare Masse</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Molarity (mol/L)</source>
        <translatorcomment>Konzentration, abgekürzt: the column heading has about 97 px on one line</translatorcomment>
        <translation>Konz. (mol/L)</translation>
    </message>
    <message>
        <source>Limiting reagent:</source>
        <translation>Im Unterschuss:</translation>
    </message>
    <message>
        <source>Limiting reagent</source>
        <translation>Edukt im Unterschuss</translation>
    </message>
    <message>
        <source>Amounts message</source>
        <translation>Meldung zu den Mengen</translation>
    </message>
    <message>
        <source>Actual yield of</source>
        <translatorcomment>the amount obtained (tatsächliche Ausbeute), written &quot;Ausbeute&quot; as a lab report does, beside &quot;Ausbeute in %&quot;; room: about 81 px on one line</translatorcomment>
        <translation>Ausbeute an</translation>
    </message>
    <message>
        <source>Actual yield</source>
        <translation>Tatsächliche Ausbeute</translation>
    </message>
    <message>
        <source>Percent yield:</source>
        <translation>Ausbeute in %:</translation>
    </message>
    <message>
        <source>Percent yield</source>
        <translation>Ausbeute in Prozent</translation>
    </message>
    <message>
        <source>Amounts of the species</source>
        <translation>Mengen der Teilchen</translation>
    </message>
    <message>
        <source>Product of the actual yield</source>
        <translation>Produkt der tatsächlichen Ausbeute</translation>
    </message>
    <message>
        <source>Show working</source>
        <translation>Rechenweg zeigen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>no molar mass</source>
        <translation>keine molare Masse</translation>
    </message>
    <message>
        <source>none: amounts of products only</source>
        <translation>keines: nur Mengen von Produkten</translation>
    </message>
    <message>
        <source>Reactant %1</source>
        <translation>Edukt %1</translation>
    </message>
    <message>
        <source>Product %1</source>
        <translation>Produkt %1</translation>
    </message>
    <message>
        <source>Amount of %1</source>
        <translation>Menge von %1</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Einheit von %1</translation>
    </message>
    <message>
        <source>Molarity of %1 in mol/L</source>
        <translation>Konzentration von %1 in mol/L</translation>
    </message>
</context>
<context>
    <name>AromaticPicture</name>
    <message>
        <source>Hydrocarbon Reference Sheet</source>
        <translation>Übersicht Kohlenwasserstoffe</translation>
    </message>
    <message>
        <source>Skeletal drawings of aromatic hydrocarbons, each named below: Benzene, Naphthalene, Anthracene; Phenanthrene, Pyrene, Coronene; Azulene.</source>
        <extracomment>the compound names are those drawn under the pictures, in English: keep them as written</extracomment>
        <translation>Skelettformeln aromatischer Kohlenwasserstoffe, jede darunter benannt: Benzene, Naphthalene, Anthracene; Phenanthrene, Pyrene, Coronene; Azulene.</translation>
    </message>
</context>
<context>
    <name>BalancerWindow</name>
    <message>
        <source>Unbalanced equation:</source>
        <translation>Unausgeglichene Gleichung:</translation>
    </message>
    <message>
        <source>Unbalanced equation</source>
        <translation>Unausgeglichene Gleichung</translation>
    </message>
    <message>
        <source>For example: Cu + O2 -&gt; Cu2O. Charges: Fe^3+, SO4^2-, e^-. States such as (aq) may follow. Coefficients you type are worked out afresh.</source>
        <translation>Zum Beispiel: Cu + O2 -&gt; Cu2O. Ladungen: Fe^3+, SO4^2-, e^-. Zustände wie (aq) dürfen folgen. Eingegebene Koeffizienten werden neu berechnet.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ausgleichen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Balanced equation:</source>
        <translation>Ausgeglichene Gleichung:</translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation>Ausgeglichene Gleichung</translation>
    </message>
</context>
<context>
    <name>ChemistryMain</name>
    <message>
        <source>Periodic Table</source>
        <translation>Periodensystem</translation>
    </message>
    <message>
        <source>Activates the Periodic Table</source>
        <translation>Aktiviert das Periodensystem</translation>
    </message>
    <message>
        <source>Aromatic Hydrocarbons</source>
        <translation>Aromatische Kohlenwasserstoffe</translation>
    </message>
    <message>
        <source>Shows drawings of aromatic hydrocarbons</source>
        <translation>Zeigt Zeichnungen aromatischer Kohlenwasserstoffe</translation>
    </message>
    <message>
        <source>Chem Equation Solvers</source>
        <translation>Chemie-Rechner</translation>
    </message>
    <message>
        <source>Chemistry Tutorials</source>
        <translation>Chemie-Tutorials</translation>
    </message>
    <message>
        <source>Compound Name Searcher</source>
        <translation>Suche nach Verbindungsnamen</translation>
    </message>
    <message>
        <source>Search for names of coupounds at the click of a button</source>
        <translation>Namen von Verbindungen per Knopfdruck suchen</translation>
    </message>
    <message>
        <source>Compound Symbol Searcher</source>
        <translation>Suche nach Formeln</translation>
    </message>
    <message>
        <source>Chemical Study Sheets</source>
        <translation>Chemie-Lernblätter</translation>
    </message>
    <message>
        <source>Opens the Chemical Study Sheets</source>
        <translation>Öffnet die Chemie-Lernblätter</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Rechner für molare Masse</translation>
    </message>
    <message>
        <source>Activates Molar Mass Calculator</source>
        <translation>Aktiviert den Rechner für molare Masse</translation>
    </message>
    <message>
        <source>Calculating Molar Weight</source>
        <translation>Molare Masse: Rechenweg</translation>
    </message>
    <message>
        <source>Measurement Conversion</source>
        <translation>Einheiten umrechnen</translation>
    </message>
    <message>
        <source>Convert various units of measurement</source>
        <translation>Verschiedene Maßeinheiten umrechnen</translation>
    </message>
    <message>
        <source>Chemical Equation Solvers</source>
        <translation>Chemische Rechner</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>Support-Forum</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <source>Practice and Worksheets…</source>
        <translation>Übungen und Arbeitsblätter…</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>ColourViews</name>
    <message>
        <source>Legend: </source>
        <translation>Legende: </translation>
    </message>
    <message>
        <source>Colour scale: </source>
        <translation>Farbskala: </translation>
    </message>
    <message>
        <source>from %1 (dark purple) through blue and green to %2 (yellow); grey: no value known</source>
        <translation>von %1 (dunkelviolett) über Blau und Grün bis %2 (gelb); grau: kein Wert bekannt</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Kein Wert</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Temperatur in Kelvin</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Phase at %1: </source>
        <translation>Zustand bei %1: </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>No element has the symbol, atomic number or name &quot;%1&quot;.</source>
        <translation>Kein Element hat das Symbol, die Ordnungszahl oder den Namen „%1“.</translation>
    </message>
    <message>
        <source>molar mass and composition by mass of each formula</source>
        <translation>molare Masse und Massenanteile jeder Formel</translation>
    </message>
    <message>
        <source>the equation balanced with the smallest whole coefficients</source>
        <translation>die Gleichung, ausgeglichen mit den kleinsten ganzzahligen Koeffizienten</translation>
    </message>
    <message>
        <source>the name of the compound with each formula</source>
        <translation>der Name der Verbindung zu jeder Formel</translation>
    </message>
    <message>
        <source>the formula of the compound with this name</source>
        <translation>die Formel der Verbindung mit diesem Namen</translation>
    </message>
    <message>
        <source>an element&apos;s details as the periodic table shows them</source>
        <translation>die Angaben zu einem Element, wie sie das Periodensystem zeigt</translation>
    </message>
    <message>
        <source>vorelle: cannot write to standard output: %1
</source>
        <translation>vorelle: kann nicht in die Standardausgabe schreiben: %1
</translation>
    </message>
    <message>
        <source>Usage: vorelle [COMMAND [--json] ARGUMENT...]
Vorelle, a study aid for school chemistry. Without a command it opens its windows;
with one it prints the answer the windows give.

Commands:
</source>
        <translation>Aufruf: vorelle [BEFEHL [--json] ARGUMENT...]
Vorelle, eine Lernhilfe für Chemie in der Schule. Ohne Befehl öffnet es seine Fenster;
mit einem Befehl gibt es die Antwort aus, die die Fenster geben.

Befehle:
</translation>
    </message>
    <message>
        <source>vorelle: %1
Try &quot;vorelle --help&quot;.
</source>
        <translation>vorelle: %1
Versuchen Sie „vorelle --help“.
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>every nuclide of an element: mass, abundance, half-life, decay</source>
        <translation>jedes Nuklid eines Elements: Masse, Häufigkeit, Halbwertszeit, Zerfall</translation>
    </message>
    <message>
        <source>the name by the rules of each structure, with the steps (--svg/--png FILE: its drawing)</source>
        <translation>der Name jeder Struktur nach den Regeln, mit den Schritten (--svg/--png FILE: ihre Zeichnung)</translation>
    </message>
    <message>
        <source>the structure a name stands for, its formulas and mass (--svg/--png FILE: its drawing)</source>
        <translation>die Struktur, für die ein Name steht, ihre Formeln und Masse (--svg/--png FILE: ihre Zeichnung)</translation>
    </message>
    <message>
        <source>the fraction left after a time (90 min, 2 d, 11400 y) and the activity of one mole</source>
        <translation>der nach einer Zeit (90 min, 2 d, 11400 y) verbliebene Anteil und die Aktivität eines Mols</translation>
    </message>
    <message>
        <source>
Options:
  --json      one JSON object per answer, one per line (keys: see the manual page)
  -h, --help  this help
  --version   the program&apos;s version
  --          what follows is an argument, even when it starts with &quot;--&quot;
Options stand before or after the arguments, as --name value or --name=value, each once.
A time (decay --time) is a number as your language writes it and a unit: s, min, h, d, y
or a unit word (days, Tage, jours, años).

Quote a name or an equation that holds blanks or &quot;&gt;&quot;: vorelle balance &quot;Cu + O2 -&gt; Cu2O&quot;.
The reference files Elements.mdb, compoundnamedb.mdb and compoundsymboldb.mdb are read
from the program&apos;s folder.

Exit status: 0 every question answered; 1 the reference data hold no answer;
2 input that cannot be read or a command line that cannot be understood;
3 a reference file is missing or cannot be read;
4 the answer or a file could not be written (standard output or the disk full or closed;
an existing file is then left as it was).
</source>
        <translation>
Optionen:
  --json      ein JSON-Objekt pro Antwort, eines pro Zeile (Schlüssel: siehe Handbuchseite)
  -h, --help  diese Hilfe
  --version   die Version des Programms
  --          was folgt, ist ein Argument, auch wenn es mit „--“ beginnt
Optionen stehen vor oder nach den Argumenten, als --name Wert oder --name=Wert, jede einmal.
Eine Zeit (decay --time) ist eine Zahl, wie Ihre Sprache sie schreibt, und eine Einheit: s, min, h, d, y
oder ein Wort für die Einheit (Tage, days, jours, años).

Setzen Sie einen Namen oder eine Gleichung mit Leerzeichen oder „&gt;“ in Anführungszeichen: vorelle balance &quot;Cu + O2 -&gt; Cu2O&quot;.
Die Referenzdateien Elements.mdb, compoundnamedb.mdb und compoundsymboldb.mdb werden
aus dem Ordner des Programms gelesen.

Rückgabewert: 0 jede Frage beantwortet; 1 die Referenzdaten enthalten keine Antwort;
2 Eingabe, die nicht gelesen werden kann, oder eine unverständliche Befehlszeile;
3 eine Referenzdatei fehlt oder kann nicht gelesen werden;
4 die Antwort oder eine Datei konnte nicht geschrieben werden (Standardausgabe oder Datenträger voll
oder geschlossen; eine vorhandene Datei bleibt dann, wie sie war).
</translation>
    </message>
    <message>
        <source>ΔH°, ΔS°, ΔG and K of an equation from standard data, with the working (T: 500K, 25C)</source>
        <translation>ΔH°, ΔS°, ΔG und K einer Gleichung aus Standarddaten, mit dem Rechenweg (T: 500K, 25C)</translation>
    </message>
    <message>
        <source>the exact pH of each solution (&quot;0.1 M CH3COOH + 0.1 M CH3COONa&quot;), its species and the classroom shortcut</source>
        <translation>der genaue pH-Wert jeder Lösung (&quot;0.1 M CH3COOH + 0.1 M CH3COONa&quot;), ihre Teilchen und die Schulnäherung</translation>
    </message>
    <message>
        <source>a titration (&quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;): equivalence points, pKa, indicators</source>
        <translation>eine Titration (&quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;): Äquivalenzpunkte, pKs, Indikatoren</translation>
    </message>
    <message>
        <source>the molar solubility of each salt from its Ksp, in water or with a common ion</source>
        <translation>die molare Löslichkeit jedes Salzes aus seinem KL, in Wasser oder mit einem gleichionigen Zusatz</translation>
    </message>
    <message>
        <source>a cell (&quot;Zn|Zn2+||Cu2+|Cu&quot;): E°, the positive electrode, the equation, ΔrG°</source>
        <translation>eine galvanische Zelle (&quot;Zn|Zn2+||Cu2+|Cu&quot;): E°, der Pluspol, die Gleichung, ΔrG°</translation>
    </message>
</context>
<context>
    <name>CompoundSearch</name>
    <message>
        <source>How to search:</source>
        <translation>So suchen Sie:</translation>
    </message>
    <message>
        <source>Search Results Here ---&gt;</source>
        <translation>Suchergebnisse hier ---&gt;</translation>
    </message>
    <message>
        <source>Enter the compound in the search box below, for example: CoCl2. Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translation>Geben Sie die Verbindung unten ins Suchfeld ein, z. B. CoCl2. Drücken Sie dann die Suchtaste. Ohne Treffer in der Datenbank schreiben Sie uns gern an </translation>
    </message>
    <message>
        <source>Enter Search Here ---&gt;</source>
        <translation>Suche hier eingeben ---&gt;</translation>
    </message>
    <message>
        <source>Enter Search Here</source>
        <translation>Suche hier eingeben</translation>
    </message>
    <message>
        <source>Click here to search</source>
        <translation>Hier klicken zum Suchen</translation>
    </message>
    <message>
        <source>Enter the compound name in the search box below, for example: Chromyl chloride Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translation>Geben Sie den Namen der Verbindung in das Suchfeld unten ein, zum Beispiel: Chromyl chloride. Drücken Sie dann die Suchtaste. Gibt es keinen Treffer in der Datenbank, schreiben Sie uns gern eine E-Mail an </translation>
    </message>
    <message>
        <source>Name suggestions</source>
        <translation>Namensvorschläge</translation>
    </message>
    <message>
        <source>Compound search</source>
        <translation>Verbindungssuche</translation>
    </message>
    <message>
        <source>Sorry, no matches found.</source>
        <translation>Leider keine Treffer gefunden.</translation>
    </message>
    <message>
        <source>Search Results Here</source>
        <translation>Suchergebnisse hier</translation>
    </message>
</context>
<context>
    <name>DistanceChart</name>
    <message>
        <source>Distance Conversion Chart</source>
        <translation>Umrechnungstabelle für Längen</translation>
    </message>
    <message>
        <source>inches (in) to centimeters (cm)</source>
        <translation>Zoll (in) in Zentimeter (cm)</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>feet (ft) to meters (m)</source>
        <translation>Fuß (ft) in Meter (m)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>yard (yd) to meters (m)</source>
        <extracomment>the chart&apos;s heading says &quot;yard&quot; in the singular</extracomment>
        <translation>Yard (yd) in Meter (m)</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>miles (mi) to kilometers (km)</source>
        <translation>Meilen (mi) in Kilometer (km)</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>Meile</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>Meilen</translation>
    </message>
</context>
<context>
    <name>ElementPanel</name>
    <message>
        <source>Element Name:</source>
        <extracomment>the label of the element&apos;s name in the periodic table&apos;s detail panel</extracomment>
        <translation>Elementname:</translation>
    </message>
    <message>
        <source>Atomic Number:</source>
        <translation>Ordnungszahl:</translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol):</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation>Molare Masse (g/mol):</translation>
    </message>
    <message>
        <source>Classification:</source>
        <extracomment>the element&apos;s family (alkali metals, halogens...)</extracomment>
        <translation>Klassifizierung:</translation>
    </message>
    <message>
        <source>Phase:</source>
        <extracomment>the element&apos;s state of matter at room temperature (solid, liquid, gas)</extracomment>
        <translation>Zustand:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Electrons per shell:</source>
        <translation>Elektronen pro Schale:</translation>
    </message>
    <message>
        <source>Electron Configuration:</source>
        <translation>Elektronenkonfiguration:</translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translation>Schmelzpunkt:</translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translation>Siedepunkt:</translation>
    </message>
    <message>
        <source>Half Life:</source>
        <extracomment>of the element&apos;s most stable isotopes</extracomment>
        <translation>Halbwertszeit:</translation>
    </message>
</context>
<context>
    <name>ElementProperty</name>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Elektronegativität (Pauling)</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Kovalenzradius</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Erste Ionisierungsenergie</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Schmelzpunkt</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Siedepunkt</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Jahr der Entdeckung</translation>
    </message>
</context>
<context>
    <name>ElementValue</name>
    <message>
        <source>unknown</source>
        <extracomment>the colour of an element</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>seit dem Altertum bekannt</translation>
    </message>
    <message>
        <source>none (no solid at 101.325 kPa, liquid down to 0 K)</source>
        <translation>keiner (bei 101.325 kPa nicht fest, bis 0 K flüssig)</translation>
    </message>
    <message>
        <source>non-metal</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Nichtmetall</translation>
    </message>
    <message>
        <source>noble gases</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Edelgase</translation>
    </message>
    <message>
        <source>Alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Alkalimetalle</translation>
    </message>
    <message>
        <source>alkaline earth metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Erdalkalimetalle</translation>
    </message>
    <message>
        <source>metalloids</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Halbmetalle</translation>
    </message>
    <message>
        <source>nonmetals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Nichtmetalle</translation>
    </message>
    <message>
        <source>Nonmetals, chalcogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Nichtmetalle, Chalkogene</translation>
    </message>
    <message>
        <source>halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Halogene</translation>
    </message>
    <message>
        <source>alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Alkalimetalle</translation>
    </message>
    <message>
        <source>poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>andere Metalle</translation>
    </message>
    <message>
        <source>transition metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Übergangsmetalle</translation>
    </message>
    <message>
        <source>transition metals </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Übergangsmetalle </translation>
    </message>
    <message>
        <source>presumably poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>vermutlich andere Metalle</translation>
    </message>
    <message>
        <source>presumably halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>vermutlich Halogene</translation>
    </message>
    <message>
        <source>lanthanides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Lanthanoide</translation>
    </message>
    <message>
        <source>lanthanides </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Lanthanoide </translation>
    </message>
    <message>
        <source>actinides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Actinoide</translation>
    </message>
    <message>
        <source>gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>gasförmig</translation>
    </message>
    <message>
        <source>soild</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>fest</translation>
    </message>
    <message>
        <source>solid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>fest</translation>
    </message>
    <message>
        <source>liquid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>flüssig</translation>
    </message>
    <message>
        <source>probably liquid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>wahrscheinlich flüssig</translation>
    </message>
    <message>
        <source>presumably a solid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>vermutlich fest</translation>
    </message>
    <message>
        <source>presumably a gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>vermutlich gasförmig</translation>
    </message>
    <message>
        <source>colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>farblos</translation>
    </message>
    <message>
        <source>silvery white/grey</source>
        <extracomment>the colour of an element</extracomment>
        <translation>silbrig weiß/grau</translation>
    </message>
    <message>
        <source>white-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>weißgrau metallisch</translation>
    </message>
    <message>
        <source>black-brown</source>
        <extracomment>the colour of an element</extracomment>
        <translation>schwarzbraun</translation>
    </message>
    <message>
        <source>black (graphite),colorless (diamond)</source>
        <extracomment>the colour of an element</extracomment>
        <translation>schwarz (Graphit), farblos (Diamant)</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blassgelb</translation>
    </message>
    <message>
        <source>silvery white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>silbrig weiß metallisch</translation>
    </message>
    <message>
        <source>shiny gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>glänzend grau</translation>
    </message>
    <message>
        <source>silvery</source>
        <extracomment>the colour of an element</extracomment>
        <translation>silbrig</translation>
    </message>
    <message>
        <source>dark gray with a bluish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>dunkelgrau mit bläulichem Schimmer</translation>
    </message>
    <message>
        <source>waxy white/ red/black/ colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>wachsweiß/ rot/schwarz/ farblos</translation>
    </message>
    <message>
        <source>lemon yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>zitronengelb</translation>
    </message>
    <message>
        <source>yellowish green</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gelbgrün</translation>
    </message>
    <message>
        <source>silvery white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>silbrig weiß</translation>
    </message>
    <message>
        <source>silvery gray-white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>silbrig grauweiß metallisch</translation>
    </message>
    <message>
        <source>silver-gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>silbergraues Metall</translation>
    </message>
    <message>
        <source>silvery metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>silbrig metallisch</translation>
    </message>
    <message>
        <source>lustrous metallic with a grayish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metallisch glänzend, gräulicher Schimmer</translation>
    </message>
    <message>
        <source>metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metallisch grau</translation>
    </message>
    <message>
        <source>lustrous, metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>glänzend, metallisch</translation>
    </message>
    <message>
        <source>metallic pinkish red</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metallisch rosarot</translation>
    </message>
    <message>
        <source>bluish pale gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>bläulich blassgrau</translation>
    </message>
    <message>
        <source>grayish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grauweiß</translation>
    </message>
    <message>
        <source>gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grau metallisch</translation>
    </message>
    <message>
        <source>gas/liquid: red-brown solid: metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation>Gas/flüssig: rotbraun, fest: metallglänzend</translation>
    </message>
    <message>
        <source>gray white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grauweiß</translation>
    </message>
    <message>
        <source>shiny gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>glänzend graues Metall</translation>
    </message>
    <message>
        <source>lustrous white metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>glänzend weißes Metall</translation>
    </message>
    <message>
        <source>silvery bluish-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>silbrig blaugrau metallisch</translation>
    </message>
    <message>
        <source>silvery lustrous gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>silbrig glänzend grau</translation>
    </message>
    <message>
        <source>violet-dark gray, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation>violett-dunkelgrau, glänzend</translation>
    </message>
    <message>
        <source>silvery gold</source>
        <extracomment>the colour of an element</extracomment>
        <translation>silbrig golden</translation>
    </message>
    <message>
        <source>silvery gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>silbergrau</translation>
    </message>
    <message>
        <source>gray steel</source>
        <extracomment>the colour of an element</extracomment>
        <translation>stahlgrau</translation>
    </message>
    <message>
        <source>gray blue</source>
        <extracomment>the colour of an element</extracomment>
        <translation>graublau</translation>
    </message>
    <message>
        <source>grayish white, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grauweiß, glänzend</translation>
    </message>
    <message>
        <source>silvery, blue cast</source>
        <extracomment>the colour of an element</extracomment>
        <translation>silbrig, bläulicher Schimmer</translation>
    </message>
    <message>
        <source>metallic yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metallisch gelb</translation>
    </message>
    <message>
        <source>bluish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>bläulich weiß</translation>
    </message>
    <message>
        <source>lustrous silver</source>
        <extracomment>the colour of an element</extracomment>
        <translation>glänzend silbern</translation>
    </message>
    <message>
        <source>metallic (presumed)</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metallisch (vermutet)</translation>
    </message>
    <message>
        <source>, probably silvery white or  gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>, wahrscheinlich silbrig weiß oder grau</translation>
    </message>
    <message>
        <source>probably silvery white or metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>wohl silbrig weiß oder metallisch grau</translation>
    </message>
    <message>
        <source>unknown, probably colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>unbekannt, wahrscheinlich farblos</translation>
    </message>
    <message>
        <source>silvery white, yellowish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>silbrig weiß, gelblicher Schimmer</translation>
    </message>
    <message>
        <source>metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metallisch</translation>
    </message>
    <message>
        <source>silvery, often with black tarnish</source>
        <extracomment>the colour of an element</extracomment>
        <translation>silbrig, oft schwarz angelaufen</translation>
    </message>
    <message>
        <source>bright, silvery metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation>hell, silbrig metallisch glänzend</translation>
    </message>
    <message>
        <source>silvery gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>silbergrau metallisch</translation>
    </message>
    <message>
        <source>It&apos;s half life is so long it is considered stable.</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation>So lang, dass es als stabil gilt.</translation>
    </message>
</context>
<context>
    <name>EnergeticsSection</name>
    <message>
        <source>Energetics ▴</source>
        <translation>Energetik ▴</translation>
    </message>
    <message>
        <source>Energetics ▾</source>
        <translation>Energetik ▾</translation>
    </message>
    <message>
        <source>Energetics</source>
        <translation>Energetik</translation>
    </message>
    <message>
        <source>Opens the enthalpy, entropy and Gibbs energy of the equation below</source>
        <translation>Öffnet darunter Enthalpie, Entropie und Gibbs-Energie der Gleichung</translation>
    </message>
    <message>
        <source>Energetics from standard data at 298 K: state of each species</source>
        <translation>Energetik aus Standarddaten bei 298 K: Zustand jedes Teilchens</translation>
    </message>
    <message>
        <source>States of the species</source>
        <translation>Zustände der Teilchen</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Energetics answer</source>
        <translation>Energetik-Ergebnis</translation>
    </message>
    <message>
        <source>State of %1</source>
        <extracomment>%1 a species of the equation</extracomment>
        <translation>Zustand von %1</translation>
    </message>
    <message>
        <source>Balance an equation first.</source>
        <translation>Gleichen Sie zuerst eine Gleichung aus.</translation>
    </message>
</context>
<context>
    <name>Equation</name>
    <message>
        <source>Nothing stands before the arrow: write the reactants there.</source>
        <translation>Vor dem Pfeil steht nichts: Schreiben Sie dort die Edukte hin.</translation>
    </message>
    <message>
        <source>Nothing stands after the arrow: write the products there.</source>
        <translation>Nach dem Pfeil steht nichts: Schreiben Sie dort die Produkte hin.</translation>
    </message>
    <message>
        <source>Type an equation first, such as Cu + O2 -&gt; Cu2O.</source>
        <translation>Geben Sie zuerst eine Gleichung ein, etwa Cu + O2 -&gt; Cu2O.</translation>
    </message>
    <message>
        <source>The equation has no arrow: write the reactants, then -&gt;, then the products.</source>
        <translation>Die Gleichung hat keinen Pfeil: Schreiben Sie die Edukte, dann -&gt;, dann die Produkte.</translation>
    </message>
    <message>
        <source>This equation cannot be balanced: no whole coefficients conserve every element and the charge with every species taking part. Check the formulas and the charges.</source>
        <translation>Diese Gleichung lässt sich nicht ausgleichen: Keine ganzzahligen Koeffizienten erhalten jedes Element und die Ladung, wenn jedes Teilchen an der Reaktion teilnimmt. Prüfen Sie die Formeln und die Ladungen.</translation>
    </message>
    <message>
        <source>This equation mixes several reactions: it can be balanced in more than one independent way. Write each reaction as an equation of its own.</source>
        <translation>Diese Gleichung vermischt mehrere Reaktionen: Sie lässt sich auf mehr als eine unabhängige Weise ausgleichen. Schreiben Sie jede Reaktion als eigene Gleichung.</translation>
    </message>
    <message>
        <source>The coefficients of this equation are too long to show.</source>
        <translation>Die Koeffizienten dieser Gleichung sind zu lang für die Anzeige.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an element symbol: symbols begin with a capital letter.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 an Position %2 ist kein Elementsymbol: Symbole beginnen mit einem Großbuchstaben.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an element symbol.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 an Position %2 ist kein Elementsymbol.</translation>
    </message>
    <message>
        <source>The number %1 at character %2 must follow an element symbol or a closing bracket.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Die Zahl %1 an Position %2 muss auf ein Elementsymbol oder eine schließende Klammer folgen.</translation>
    </message>
    <message>
        <source>The count %1 at character %2 is not allowed: a count is a whole number from 1 to %3.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;); %3: the largest count allowed</extracomment>
        <translation>Die Anzahl %1 an Position %2 ist nicht erlaubt: Eine Anzahl ist eine ganze Zahl von 1 bis %3.</translation>
    </message>
    <message>
        <source>The brackets at character %1 are nested too deeply.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Die Klammern an Position %1 sind zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 has no matching &apos;%3&apos;.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;); %3: the bracket that would close it</extracomment>
        <translation>Zu &apos;%1&apos; an Position %2 gibt es kein passendes &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>The brackets at character %1 hold nothing.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Die Klammern an Position %1 enthalten nichts.</translation>
    </message>
    <message>
        <source>The dot at character %1 stands inside brackets.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Der Punkt an Position %1 steht innerhalb von Klammern.</translation>
    </message>
    <message>
        <source>Nothing stands before the dot at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Vor dem Punkt an Position %1 steht nichts.</translation>
    </message>
    <message>
        <source>%1 at character %2 cannot stand in a formula.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 an Position %2 darf nicht in einer Formel stehen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 is never closed.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>&apos;%1&apos; an Position %2 wird nie geschlossen.</translation>
    </message>
    <message>
        <source>Nothing follows the dot at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Auf den Punkt an Position %1 folgt nichts.</translation>
    </message>
    <message>
        <source>%1 at character %2 holds no element symbol.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 an Position %2 enthält kein Elementsymbol.</translation>
    </message>
    <message>
        <source>%1 at character %2 holds more atoms than can be counted.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 an Position %2 enthält mehr Atome, als gezählt werden können.</translation>
    </message>
    <message>
        <source>The charge %1 at character %2 is not a charge: write a caret, a number if it is not 1, and a sign, as in ^2+ or ^-.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Die Ladung %1 an Position %2 ist keine Ladung: Schreiben Sie ein Caret (^), eine Zahl, falls sie nicht 1 ist, und ein Vorzeichen, wie in ^2+ oder ^-.</translation>
    </message>
    <message>
        <source>The charge %1 at character %2 is not a charge.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Die Ladung %1 an Position %2 ist keine Ladung.</translation>
    </message>
    <message>
        <source>%1 at character %2 is ambiguous: write the charge after a caret, as in Fe^3+ or SO4^2-.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 an Position %2 ist mehrdeutig: Schreiben Sie die Ladung nach einem Caret (^), wie in Fe^3+ oder SO4^2-.</translation>
    </message>
    <message>
        <source>%1 at character %2 is a number, not a species.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 an Position %2 ist eine Zahl, kein Teilchen.</translation>
    </message>
    <message>
        <source>Two numbers stand before the species at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Vor dem Teilchen an Position %1 stehen zwei Zahlen.</translation>
    </message>
    <message>
        <source>%1 at character %2 has a blank inside it: write each species without blanks.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 an Position %2 enthält ein Leerzeichen: Schreiben Sie jedes Teilchen ohne Leerzeichen.</translation>
    </message>
    <message>
        <source>The charge at character %1 has no formula before it.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Vor der Ladung an Position %1 steht keine Formel.</translation>
    </message>
    <message>
        <source>The &apos;+&apos; at character %1 has no species before it.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Vor dem &apos;+&apos; an Position %1 steht kein Teilchen.</translation>
    </message>
    <message>
        <source>The &apos;+&apos; at character %1 has no species after it.</source>
        <translation>Nach dem &apos;+&apos; an Position %1 steht kein Teilchen.</translation>
    </message>
    <message numerus="yes">
        <source>The equation is longer than %n characters.</source>
        <translation>
            <numerusform>Die Gleichung ist länger als %n Zeichen.</numerusform>
            <numerusform>Die Gleichung ist länger als %n Zeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The equation has a second arrow at character %1: write one reaction with one arrow.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Die Gleichung hat an Position %1 einen zweiten Pfeil: Schreiben Sie eine Reaktion mit einem Pfeil.</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>no formula was entered.</source>
        <translation>es wurde keine Formel eingegeben.</translation>
    </message>
    <message>
        <source>%1 is not an element symbol (a symbol is a capital letter, maybe followed by small letters).</source>
        <translation>%1 ist kein Elementsymbol (ein Symbol ist ein Großbuchstabe, eventuell gefolgt von Kleinbuchstaben).</translation>
    </message>
    <message>
        <source>%1 cannot stand here: an element symbol starts with a capital letter.</source>
        <translation>%1 darf hier nicht stehen: Ein Elementsymbol beginnt mit einem Großbuchstaben.</translation>
    </message>
    <message>
        <source>%1 cannot stand here: a count follows a symbol or a closing bracket.</source>
        <translation>%1 darf hier nicht stehen: Eine Anzahl folgt auf ein Symbol oder eine schließende Klammer.</translation>
    </message>
    <message>
        <source>a blank cannot stand in a formula.</source>
        <translation>ein Leerzeichen darf nicht in einer Formel stehen.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a formula.</source>
        <translation>%1 darf nicht in einer Formel stehen.</translation>
    </message>
    <message>
        <source>the count %1 is 0 or starts with 0.</source>
        <translation>die Anzahl %1 ist 0 oder beginnt mit 0.</translation>
    </message>
    <message>
        <source>at %1 the formula counts more than %2 atoms of one element.</source>
        <translation>bei %1 zählt die Formel mehr als %2 Atome eines Elements.</translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation>%1 wird nie geschlossen.</translation>
    </message>
    <message>
        <source>%1 closes no parenthesis or bracket.</source>
        <translation>%1 schließt keine runde oder eckige Klammer.</translation>
    </message>
    <message>
        <source>%1 does not match the bracket it closes.</source>
        <translation>%1 passt nicht zu der Klammer, die es schließt.</translation>
    </message>
    <message>
        <source>the brackets closed by %1 hold nothing.</source>
        <translation>die von %1 geschlossenen Klammern enthalten nichts.</translation>
    </message>
    <message>
        <source>brackets are nested more than %1 deep.</source>
        <translation>Klammern sind mehr als %1-fach verschachtelt.</translation>
    </message>
    <message>
        <source>the dot %1 must stand between two parts of a formula, as in CuSO4.5H2O.</source>
        <translation>der Punkt %1 muss zwischen zwei Teilen einer Formel stehen, wie in CuSO4.5H2O.</translation>
    </message>
    <message>
        <source>the number %1 is not followed by a formula.</source>
        <translation>auf die Zahl %1 folgt keine Formel.</translation>
    </message>
    <message>
        <source>No formula was entered.</source>
        <translation>Es wurde keine Formel eingegeben.</translation>
    </message>
    <message>
        <source>Character %1 of %2: %3</source>
        <translation>Zeichen %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>FormulaMass</name>
    <message>
        <source>The atomic mass stored for &quot;%1&quot; is not a positive number: %2</source>
        <translation>Die für „%1“ gespeicherte Atommasse ist keine positive Zahl: %2</translation>
    </message>
    <message>
        <source>The formula cannot be read.<byte value="xd"/>
%1</source>
        <translation>Die Formel kann nicht gelesen werden.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The element &quot;%1&quot; has no atomic mass in %2, so the mass of %3 cannot be calculated.</source>
        <translation>Das Element „%1“ hat in %2 keine Atommasse, daher kann die Masse von %3 nicht berechnet werden.</translation>
    </message>
    <message>
        <source>The mass of %1 is too large to calculate: the atomic mass of &quot;%2&quot; in %3, times its count, goes beyond the largest number the calculator holds.</source>
        <translation>Die Masse von %1 ist zu groß für die Berechnung: Die Atommasse von „%2“ in %3, mal ihrer Anzahl, übersteigt die größte Zahl, die der Rechner fassen kann.</translation>
    </message>
    <message>
        <source>The atomic mass of &quot;%1&quot; could not be read from %2.<byte value="xd"/>
Description: %3<byte value="xd"/>
Number: %4</source>
        <translation>Die Atommasse von „%1“ konnte nicht aus %2 gelesen werden.<byte value="xd"/>
Beschreibung: %3<byte value="xd"/>
Nummer: %4</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation>Masse (g/mol)</translation>
    </message>
    <message>
        <source>% by Mass</source>
        <translation>Massen-%</translation>
    </message>
</context>
<context>
    <name>FormulaMassSection</name>
    <message>
        <source>Enter a Formula</source>
        <translation>Formel eingeben</translation>
    </message>
    <message>
        <source>Calculate Formula Mass</source>
        <translation>Formelmasse berechnen</translation>
    </message>
    <message>
        <source>Formula Mass</source>
        <translation>Formelmasse</translation>
    </message>
    <message>
        <source>Formula Mass in g/mol</source>
        <translation>Formelmasse in g/mol</translation>
    </message>
    <message>
        <source>Composition by mass</source>
        <translation>Massenanteile</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Rechner für molare Masse</translation>
    </message>
    <message>
        <source>Ex: C10H16O3, Ca(OH)2, CuSO4·5H2O</source>
        <translation>Bsp.: C10H16O3, Ca(OH)2, CuSO4·5H2O</translation>
    </message>
</context>
<context>
    <name>HalfLifeNote</name>
    <message>
        <source>31P is stable with 16 neutrons, 32P = %1, 33P = %2</source>
        <extracomment>a half-life note; %1 and %2: half-lives with their units (&quot;14.28 d&quot;)</extracomment>
        <translation>31P ist stabil (16 Neutronen), 32P = %1, 33P = %2</translation>
    </message>
    <message>
        <source>Most copper radioisotopes have half lives of minutes or less; the longest lived, 67Cu, has a half life of %1</source>
        <extracomment>a half-life note; %1: a half-life with its unit (&quot;61.8 h&quot;)</extracomment>
        <translation>Die meisten Radioisotope von Kupfer haben Halbwertszeiten von Minuten oder weniger; das langlebigste, 67Cu, hat eine Halbwertszeit von %1</translation>
    </message>
    <message>
        <source>97Tc = %1, 98Tc = %2, 99Tc = %3</source>
        <extracomment>a half-life note; %1, %2, %3: half-lives with their units</extracomment>
        <translation>97Tc = %1, 98Tc = %2, 99Tc = %3</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>a half-life note; %1: a half-life with its unit (&quot;4 × 10¹⁴ a&quot;)</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>209Bi = %1</source>
        <extracomment>a half-life note; %1: a half-life with its unit</extracomment>
        <translation>209Bi = %1</translation>
    </message>
    <message>
        <source>209Po = %1, 210Po = %2</source>
        <extracomment>a half-life note; %1, %2: half-lives with their units</extracomment>
        <translation>209Po = %1, 210Po = %2</translation>
    </message>
    <message>
        <source>222Rn = %1</source>
        <translation>222Rn = %1</translation>
    </message>
    <message>
        <source>223Fr = %1</source>
        <translation>223Fr = %1</translation>
    </message>
    <message>
        <source>226Ra = %1</source>
        <translation>226Ra = %1</translation>
    </message>
    <message>
        <source>268Db = about %1</source>
        <extracomment>a half-life note; %1: a half-life with its unit</extracomment>
        <translation>268Db = etwa %1</translation>
    </message>
    <message>
        <source>271Sg = about %1</source>
        <translation>271Sg = etwa %1</translation>
    </message>
    <message>
        <source>270Bh = about %1</source>
        <translation>270Bh = etwa %1</translation>
    </message>
    <message>
        <source>269Hs = about %1</source>
        <translation>269Hs = etwa %1</translation>
    </message>
    <message>
        <source>isotopes mass 279 and 281 are %1 and %2</source>
        <extracomment>a half-life note; %1, %2: half-lives with their units</extracomment>
        <translation>Isotope der Masse 279 und 281: %1 und %2</translation>
    </message>
    <message>
        <source>280Rg = %1</source>
        <translation>280Rg = %1</translation>
    </message>
    <message>
        <source>285Cn = about %1</source>
        <translation>285Cn = etwa %1</translation>
    </message>
    <message>
        <source>284Nh = about %1</source>
        <translation>284Nh = etwa %1</translation>
    </message>
    <message>
        <source>289Fl = about %1</source>
        <translation>289Fl = etwa %1</translation>
    </message>
    <message>
        <source>288Mc = about %1</source>
        <translation>288Mc = etwa %1</translation>
    </message>
    <message>
        <source>293Lv = about %1</source>
        <translation>293Lv = etwa %1</translation>
    </message>
    <message>
        <source>294Ts = about %1</source>
        <translation>294Ts = etwa %1</translation>
    </message>
    <message>
        <source>145Pm = %1, 146Pm = %2, 147Pm = %3</source>
        <translation>145Pm = %1, 146Pm = %2, 147Pm = %3</translation>
    </message>
    <message>
        <source>227Ac = %1</source>
        <translation>227Ac = %1</translation>
    </message>
    <message>
        <source>232Th = %1</source>
        <translation>232Th = %1</translation>
    </message>
    <message>
        <source>238U = %1, 235U = %2</source>
        <translation>238U = %1, 235U = %2</translation>
    </message>
    <message>
        <source>237Np = %1</source>
        <translation>237Np = %1</translation>
    </message>
    <message>
        <source>239Pu is %1. Most stable isotope is 244Pu, with a half-life of about %2</source>
        <extracomment>a half-life note; %1, %2: half-lives with their units</extracomment>
        <translation>239Pu: %1. Das stabilste Isotop ist 244Pu mit einer Halbwertszeit von etwa %2</translation>
    </message>
    <message>
        <source>243Am = %1, 241Am = %2</source>
        <translation>243Am = %1, 241Am = %2</translation>
    </message>
    <message>
        <source>247Cm = %1</source>
        <translation>247Cm = %1</translation>
    </message>
    <message>
        <source>248Cf = %1, 249Cf = %2, 250Cf = %3, 251Cf = %4, 252Cf = %5, 253Cf = %6, 254Cf = %7</source>
        <translation>248Cf = %1, 249Cf = %2, 250Cf = %3, 251Cf = %4, 252Cf = %5, 253Cf = %6, 254Cf = %7</translation>
    </message>
    <message>
        <source>252Es = %1, 253Es = %2, 254Es = %3, 255Es = %4</source>
        <translation>252Es = %1, 253Es = %2, 254Es = %3, 255Es = %4</translation>
    </message>
    <message>
        <source>257Fm = %1</source>
        <translation>257Fm = %1</translation>
    </message>
    <message>
        <source>258Md = %1</source>
        <translation>258Md = %1</translation>
    </message>
    <message>
        <source>253No = %1, 255No = %2, 259No = %3</source>
        <translation>253No = %1, 255No = %2, 259No = %3</translation>
    </message>
    <message>
        <source>266Lr = about %1, 262Lr = %2</source>
        <translation>266Lr = etwa %1, 262Lr = %2</translation>
    </message>
    <message>
        <source>The most stable being 247Bk = %1, 248Bk = &gt;%2, 249Bk = %3</source>
        <extracomment>a half-life note; %1, %2, %3: half-lives with their units</extracomment>
        <translation>Am stabilsten sind 247Bk = %1, 248Bk = &gt;%2, 249Bk = %3</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>The choice of language could not be saved in %1; it holds for this session only.</source>
        <extracomment>%1: the settings file&apos;s path</extracomment>
        <translation>Die Wahl der Sprache konnte nicht in %1 gespeichert werden; sie gilt nur für diese Sitzung.</translation>
    </message>
</context>
<context>
    <name>Lookups</name>
    <message>
        <source>The atomic mass stored for %1 is empty</source>
        <translation>Die für %1 gespeicherte Atommasse ist leer</translation>
    </message>
    <message>
        <source>The atomic mass stored for %1 is not a number: %2</source>
        <translation>Die für %1 gespeicherte Atommasse ist keine Zahl: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>The search could not read the file %1.<byte value="xd"/>
Description: %2<byte value="xd"/>
Number: %3</source>
        <translation>Die Suche konnte die Datei %1 nicht lesen.<byte value="xd"/>
Beschreibung: %2<byte value="xd"/>
Nummer: %3</translation>
    </message>
    <message>
        <source>Sorry, no matches found.</source>
        <translation>Leider keine Treffer gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n compounds have the formula %1:</source>
        <extracomment>%n: how many compounds (two or more); %1: their formula</extracomment>
        <translation>
            <numerusform>%n Verbindung hat die Formel %1:</numerusform>
            <numerusform>%n Verbindungen haben die Formel %1:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainPages</name>
    <message>
        <source>To begin a tutorial, click on its button below.</source>
        <translation>Um ein Tutorial zu beginnen, klicken Sie unten auf seine Schaltfläche.</translation>
    </message>
    <message>
        <source>Some IONS you SHOULD remember</source>
        <translation>Einige IONEN, die Sie sich MERKEN SOLLTEN</translation>
    </message>
    <message>
        <source>SO42- is sulfate. (no sub/superscripts here) SO42- means there is 4 oxygen and a negative charge of 2</source>
        <translation>SO42- ist Sulfat. (hier ohne Hoch-/Tiefstellung) SO42- bedeutet 4 Sauerstoffatome und 2 negative Ladungen</translation>
    </message>
    <message>
        <source>NO3- is nitrate.</source>
        <translation>NO3- ist Nitrat.</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation>Schon gewusst?</translation>
    </message>
    <message>
        <source>Positively charged ions are called cations</source>
        <translation>Positiv geladene Ionen heißen Kationen</translation>
    </message>
    <message>
        <source>Negatively charged ions are called anions</source>
        <translation>Negativ geladene Ionen heißen Anionen</translation>
    </message>
    <message>
        <source>Valency: The number of bonds an atom can form</source>
        <translation>Wertigkeit: Zahl der Bindungen, die ein Atom eingeht</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>To start a study sheet click on one below to start.</source>
        <translation>Um ein Lernblatt zu öffnen, klicken Sie unten auf eines.</translation>
    </message>
    <message>
        <source>Avaliable Study Sheets</source>
        <translation>Verfügbare Lernblätter</translation>
    </message>
    <message>
        <source>List of Chemical Equations</source>
        <translation>Liste chemischer Gleichungen</translation>
    </message>
    <message>
        <source>Suppose for instance, you had a compound  and wanted to know the percentage of  particular element. You can do so here.</source>
        <translation>Angenommen, Sie haben eine Verbindung und möchten den Prozentanteil eines bestimmten Elements wissen. Das geht hier.</translation>
    </message>
    <message>
        <source>For ex: we have C10 H16 O3, and would like to know  the percentage of C (Carbon) that is in it.</source>
        <translation>Bsp.: Wir haben C10 H16 O3 und möchten den Prozentanteil von C (Kohlenstoff) wissen.</translation>
    </message>
    <message>
        <source>The first thing we need to  find out is the molar weight of  the entire compound C10 H 16 O3. You can use the molar mass calculator included in this program to get the molar mass of each element and multiply it by how many there are of them.  </source>
        <translation>Zuerst müssen wir die molare Masse der gesamten Verbindung C10 H 16 O3 bestimmen. Mit dem Rechner für molare Masse in diesem Programm erhalten Sie die molare Masse jedes Elements; multiplizieren Sie sie mit der Anzahl seiner Atome.  </translation>
    </message>
    <message>
        <source>Once you have the molar  weight  of all  of a single element  in a compound, divide that by the total molar weight and muliply it by 100 to get the percentage. Below is an example.</source>
        <translation>Haben Sie die Masse aller Atome eines Elements in der Verbindung, teilen Sie sie durch die gesamte molare Masse und multiplizieren Sie mit 100. Unten ein Beispiel.</translation>
    </message>
    <message>
        <source>Phases / States of Matter</source>
        <translation>Phasen / Aggregatzustände</translation>
    </message>
    <message>
        <source>How to balance Chemical Equations</source>
        <translation>Gleichungen ausgleichen</translation>
    </message>
    <message>
        <source>Study Sheet of  Carboxylic Acids</source>
        <translation>Lernblatt Carbonsäuren</translation>
    </message>
    <message>
        <source>Study Sheet of Aldehydes</source>
        <translation>Lernblatt Aldehyde</translation>
    </message>
    <message>
        <source>Study Sheet of Alcohols</source>
        <translation>Lernblatt Alkohole</translation>
    </message>
    <message>
        <source>Study Sheet of Ethers</source>
        <translation>Lernblatt Ether</translation>
    </message>
    <message>
        <source>Study Sheet of Ketones</source>
        <translation>Lernblatt Ketone</translation>
    </message>
    <message>
        <source>Study Sheet of Hydrocarbons</source>
        <translation>Lernblatt Kohlenwasserstoffe</translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation>Lichtgeschwindigkeit, Wellenlänge und Frequenz </translation>
    </message>
    <message>
        <source>Linear Momentum </source>
        <translation>Impuls </translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation>Gesetz von Gay-Lussac</translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation>Stoffmenge</translation>
    </message>
    <message>
        <source>Electric Current </source>
        <translation>Elektrische Stromstärke </translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation>Umrechnung von Grad Celsius in Kelvin </translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation>Chemische Gleichung ausgleichen</translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation>Ideales Gasgesetz</translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation>Lösungen: Konzentration und Verdünnung</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <translation>Falsch. Die Antwort ist %1.</translation>
    </message>
    <message>
        <source>A symbol is one capital letter, then small letters (Co is cobalt, CO is carbon monoxide).</source>
        <translation>Ein Symbol besteht aus einem Großbuchstaben und dann Kleinbuchstaben (Co ist Cobalt, CO ist Kohlenstoffmonoxid).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number below a billion. %2</source>
        <translation>„%1“ ist keine ganze Zahl unter einer Milliarde. %2</translation>
    </message>
    <message>
        <source>Every substance takes part, so no coefficient is 0.</source>
        <translation>Jeder Stoff nimmt teil, also ist kein Koeffizient 0.</translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: divide by %1 to get %2. Not scored.</source>
        <translation>Ausgeglichen, aber nicht gekürzt: Teilen Sie durch %1, um %2 zu erhalten. Nicht gewertet.</translation>
    </message>
    <message>
        <source>Symbols start with a capital letter, then small letters.</source>
        <translation>Symbole beginnen mit einem Großbuchstaben, dann folgen Kleinbuchstaben.</translation>
    </message>
    <message>
        <source>That is not a formula. %1</source>
        <translation>Das ist keine Formel. %1</translation>
    </message>
    <message>
        <source>Type an answer first.</source>
        <translation>Geben Sie zuerst eine Antwort ein.</translation>
    </message>
    <message>
        <source>Press Enter to go on.</source>
        <translation>Drücken Sie Enter, um weiterzumachen.</translation>
    </message>
    <message>
        <source>How answers are marked:
- Element symbols must be written with a capital letter and then small letters (Na, not na or NA): the letter case is part of the symbol (Co is cobalt, CO is carbon monoxide).
- Names are compared without regard to letter case and extra blanks; sulfur and sulphur, aluminium and aluminum, caesium and cesium are both right.
- A molar mass is right within 0.01 g/mol or 0.1 %, whichever is larger, of the mass from the program&apos;s atomic masses, so sums of atomic masses rounded to two decimals are right; &quot;g/mol&quot; may follow the number, and a comma may stand for the decimal point.
- Coefficients: one whole number for each substance, in order, separated by blanks (type 1 where no number would be written). The smallest whole numbers are right, since a balanced equation is written with them. A whole multiple of them conserves every atom, so it is told apart from a wrong answer as balanced but not in lowest terms, but it does not score.
- A formula is right when it has the same atoms as the answer (H2O or OH2).
- Naming organic compounds: a name is right when it reads back into the same structure by the IUPAC rules (a name that does so but is not the preferred one is right, and the preferred one is shown); a formula is right when it is a condensed structural formula or SMILES string of the same structure (its molecular formula alone is not enough: isomers share it). The key is the preferred name, the working its steps.
- An empty answer, or text where a number is wanted, is not marked: the question waits for a proper answer.
Enter answers a question; Enter again goes on to the next. A round has 10 questions.</source>
        <translation>So werden Antworten bewertet:
- Elementsymbole müssen mit einem Großbuchstaben und dann Kleinbuchstaben geschrieben werden (Na, nicht na oder NA): Die Groß- und Kleinschreibung gehört zum Symbol (Co ist Cobalt, CO ist Kohlenstoffmonoxid).
- Namen werden ohne Rücksicht auf Groß- und Kleinschreibung und zusätzliche Leerzeichen verglichen; sulfur und sulphur, aluminium und aluminum, caesium und cesium sind jeweils beide richtig.
- Eine molare Masse ist richtig, wenn sie höchstens 0.01 g/mol oder 0.1 % (der größere Wert gilt) von der Masse aus den Atommassen des Programms abweicht; Summen von Atommassen, die auf zwei Dezimalstellen gerundet sind, sind also richtig. „g/mol“ darf auf die Zahl folgen, und ein Komma darf für den Dezimalpunkt stehen.
- Koeffizienten: eine ganze Zahl für jeden Stoff, in der Reihenfolge der Gleichung, durch Leerzeichen getrennt (geben Sie 1 ein, wo keine Zahl geschrieben würde). Die kleinsten ganzen Zahlen sind richtig, denn eine ausgeglichene Gleichung wird mit ihnen geschrieben. Ein ganzzahliges Vielfaches davon erhält jedes Atom; es wird daher von einer falschen Antwort unterschieden als ausgeglichen, aber nicht gekürzt, zählt jedoch nicht als richtig.
- Eine Formel ist richtig, wenn sie dieselben Atome wie die Lösung hat (H2O oder OH2).
- Benennen organischer Verbindungen: Ein Name ist richtig, wenn er nach den IUPAC-Regeln wieder dieselbe Struktur ergibt (ein solcher Name, der nicht der bevorzugte ist, ist richtig, und der bevorzugte wird angezeigt); eine Formel ist richtig, wenn sie eine Halbstrukturformel oder ein SMILES-String derselben Struktur ist (die Summenformel allein genügt nicht: Isomere haben dieselbe). Die Lösung ist der bevorzugte Name, der Rechenweg seine Schritte.
- Eine leere Antwort oder Text, wo eine Zahl verlangt ist, wird nicht bewertet: Die Frage wartet auf eine richtige Eingabe.
Enter beantwortet eine Frage; erneutes Enter geht zur nächsten. Eine Runde hat 10 Fragen.</translation>
    </message>
    <message>
        <source>Type the molar mass as a number, such as %1 (g/mol may follow).</source>
        <extracomment>%1: an example figure, already written with the user&apos;s decimal sign</extracomment>
        <translation>Geben Sie die molare Masse als Zahl ein, etwa %1 (g/mol darf folgen).</translation>
    </message>
    <message numerus="yes">
        <source>Type %n whole numbers, one for each substance in order, separated by blanks (for example %1).</source>
        <extracomment>%n: how many numbers; %1: an example of them (&quot;1 1 1&quot;)</extracomment>
        <translation>
            <numerusform>Geben Sie %n ganze Zahl ein, eine für jeden Stoff der Reihe nach, getrennt durch Leerzeichen (zum Beispiel %1).</numerusform>
            <numerusform>Geben Sie %n ganze Zahlen ein, eine für jeden Stoff der Reihe nach, getrennt durch Leerzeichen (zum Beispiel %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This equation has %n substances.</source>
        <translation>
            <numerusform>Diese Gleichung hat %n Stoff.</numerusform>
            <numerusform>Diese Gleichung hat %n Stoffe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You typed %n numbers.</source>
        <translation>
            <numerusform>Sie haben %n Zahl eingegeben.</numerusform>
            <numerusform>Sie haben %n Zahlen eingegeben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That answer is too long: no answer here needs more than %n characters.</source>
        <translation>
            <numerusform>Diese Antwort ist zu lang: Keine Antwort hier braucht mehr als %n Zeichen.</numerusform>
            <numerusform>Diese Antwort ist zu lang: Keine Antwort hier braucht mehr als %n Zeichen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MolarMassPage</name>
    <message>
        <source>Enter the element you wish to find the  mass for, and enter the quality you need  in the second textbox. The result will  go in the Result box below.</source>
        <translation>Geben Sie das Element ein, dessen Masse Sie suchen, und im zweiten Textfeld die benötigte Anzahl. Das Ergebnis erscheint unten im Feld „Ergebnis“.</translation>
    </message>
    <message>
        <source>Hint: If you click on an element in the periodic table, the element symbol will automatically be entered here.</source>
        <translation>Tipp: Wenn Sie im Periodensystem auf ein Element klicken, wird sein Symbol hier automatisch eingetragen.</translation>
    </message>
    <message>
        <source>Enter Element Symbol</source>
        <translatorcomment>a caption on one line to the left of its box, with &quot;Enter Quantity&quot; just below it: about 120 px</translatorcomment>
        <translation>Elementsymbol</translation>
    </message>
    <message>
        <source>Element Name: Ex: He</source>
        <translation>Elementname: Bsp.: He</translation>
    </message>
    <message>
        <source>Enter Element Quantity</source>
        <translation>Anzahl der Atome</translation>
    </message>
    <message>
        <source>Quantity: 2</source>
        <translation>Anzahl: 2</translation>
    </message>
    <message>
        <source>Result in g/mol</source>
        <translation>Ergebnis in g/mol</translation>
    </message>
    <message>
        <source>Calculate Molar Mass</source>
        <translation>Molare Masse berechnen</translation>
    </message>
    <message>
        <source>Clear all text box fields</source>
        <translation>Alle Textfelder leeren</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Rechner für molare Masse</translation>
    </message>
    <message>
        <source>Please enter the element quantity as a whole number from -32768 to 32767.<byte value="xd"/>
A fraction is rounded to the nearest whole number.</source>
        <translation>Bitte geben Sie die Anzahl der Atome des Elements als ganze Zahl von -32768 bis 32767 ein.<byte value="xd"/>
Ein Bruch wird auf die nächste ganze Zahl gerundet.</translation>
    </message>
    <message>
        <source>Error - Called from %1 Function - Extract_Mass</source>
        <translation>Fehler - aufgerufen aus Funktion %1 - Extract_Mass</translation>
    </message>
    <message>
        <source>Description: %1<byte value="xd"/>
Number: %2</source>
        <translation>Beschreibung: %1<byte value="xd"/>
Nummer: %2</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; holds more than one comma or full stop, so it is not clear which is the decimal sign. Type the number without thousands separators, with one comma or one full stop for the decimals, such as 2,5 or 2.5.</source>
        <translation>„%1“ enthält mehr als ein Komma oder einen Punkt, daher ist unklar, welches das Dezimalzeichen ist. Geben Sie die Zahl ohne Tausendertrennzeichen ein, mit einem Komma oder einem Punkt für die Dezimalstellen, etwa 2,5 oder 2.5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a comma: type the number without thousands separators, with a full stop for the decimals, such as 1234.5.</source>
        <translation>„%1“ enthält ein Komma: Geben Sie die Zahl ohne Tausendertrennzeichen ein, mit einem Punkt für die Dezimalstellen, etwa 1234.5.</translation>
    </message>
    <message>
        <source>Type digits with a comma for the decimals, such as %1.</source>
        <extracomment>%1: an example number, already written with the decimal comma</extracomment>
        <translation>Geben Sie Ziffern mit einem Komma als Dezimaltrennzeichen ein, etwa %1.</translation>
    </message>
    <message>
        <source>Type digits with a full stop for the decimal point, such as %1.</source>
        <extracomment>%1: an example number, already written with the decimal point</extracomment>
        <translation>Geben Sie Ziffern mit einem Punkt als Dezimaltrennzeichen ein, etwa %1.</translation>
    </message>
    <message>
        <source>Type digits with a comma for the decimals, such as %1 or %2.</source>
        <extracomment>%1 and %2: example numbers, already written with the decimal comma</extracomment>
        <translation>Geben Sie Ziffern mit einem Komma als Dezimaltrennzeichen ein, etwa %1 oder %2.</translation>
    </message>
    <message>
        <source>Type digits with a full stop for the decimal point, such as %1 or %2.</source>
        <extracomment>%1 and %2: example numbers, already written with the decimal point</extracomment>
        <translation>Geben Sie Ziffern mit einem Punkt als Dezimaltrennzeichen ein, etwa %1 oder %2.</translation>
    </message>
</context>
<context>
    <name>PeriodicPage</name>
    <message>
        <source>Halogens</source>
        <translation>Halogene</translation>
    </message>
    <message>
        <source>Legend: Halogens</source>
        <translation>Legende: Halogene</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Nicht klassifiziert</translation>
    </message>
    <message>
        <source>Legend: Unclassified</source>
        <translation>Legende: Nicht klassifiziert</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Halbmetalle</translation>
    </message>
    <message>
        <source>Legend: Metalloids</source>
        <translation>Legende: Halbmetalle</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanoide</translation>
    </message>
    <message>
        <source>Legend: Lanthanides</source>
        <translation>Legende: Lanthanoide</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>Edelgase</translation>
    </message>
    <message>
        <source>Legend: Noble gases</source>
        <translation>Legende: Edelgase</translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translatorcomment>übrige Nichtmetalle, abgekürzt: the legend button has about 89 px on one line</translatorcomment>
        <translation>Übr. Nichtmetalle</translation>
    </message>
    <message>
        <source>Legend: Other non-metals</source>
        <translation>Legende: Übrige Nichtmetalle</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinoide</translation>
    </message>
    <message>
        <source>Legend: Actinides</source>
        <translation>Legende: Actinoide</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>Nichtmetalle</translation>
    </message>
    <message>
        <source>Legend: Non-metals</source>
        <translation>Legende: Nichtmetalle</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Alkalimetalle</translation>
    </message>
    <message>
        <source>Legend: Alkali Metals</source>
        <translation>Legende: Alkalimetalle</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Übergangsmetalle</translation>
    </message>
    <message>
        <source>Legend: Transition metal</source>
        <translation>Legende: Übergangsmetalle</translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation>Andere Metalle</translation>
    </message>
    <message>
        <source>Legend: Poor metals</source>
        <translation>Legende: Andere Metalle</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>Erdalkalimetalle</translation>
    </message>
    <message>
        <source>Legend: Alkaline earth metals</source>
        <translation>Legende: Erdalkalimetalle</translation>
    </message>
    <message>
        <source>57- 71</source>
        <translation>57- 71</translation>
    </message>
    <message>
        <source>Lanthanides 57 to 71, listed below</source>
        <translation>Lanthanoide 57 bis 71, unten aufgeführt</translation>
    </message>
    <message>
        <source>89- 103</source>
        <translation>89- 103</translation>
    </message>
    <message>
        <source>Actinides 89 to 103, listed below</source>
        <translation>Actinoide 89 bis 103, unten aufgeführt</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Period</source>
        <translatorcomment>room: 57 px on one line at 12 pt, about 7 characters; “Periode” needs 59 px</translatorcomment>
        <translation>Per.</translation>
    </message>
    <message>
        <source>* Elements 57-71 are Lanthanides. </source>
        <translation>* Die Elemente 57-71 sind Lanthanoide. </translation>
    </message>
    <message>
        <source>* Elements 89-103 are Actinides.</source>
        <translation>* Die Elemente 89-103 sind Actinoide.</translation>
    </message>
    <message>
        <source>57-71</source>
        <translation>57-71</translation>
    </message>
    <message>
        <source>89-103</source>
        <translation>89-103</translation>
    </message>
    <message>
        <source>Details About The Element</source>
        <translation>Details zum Element</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>Elementname:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translation>Schmelzpunkt:</translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translation>Siedepunkt:</translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>Zustand: </translation>
    </message>
    <message>
        <source>Atomic Number: </source>
        <translation>Ordnungszahl: </translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol): </source>
        <translation>Molare Masse (g/mol): </translation>
    </message>
    <message>
        <source>Classification:</source>
        <translation>Klassifizierung:</translation>
    </message>
    <message>
        <source>Elections per shell:</source>
        <translation>Elektronen pro Schale:</translation>
    </message>
    <message>
        <source>Election Configuration:</source>
        <translation>Elektronenkonfiguration:</translation>
    </message>
    <message>
        <source>Half Life: </source>
        <translation>Halbwertszeit: </translation>
    </message>
    <message>
        <source>Periodic Table Color Legend: Color Coded.</source>
        <translation>Farblegende des Periodensystems: nach Farben.</translation>
    </message>
    <message>
        <source>&amp;Colour by</source>
        <translation>&amp;Färben nach</translation>
    </message>
    <message>
        <source>Family (as designed)</source>
        <translation>Elementfamilie (Standard)</translation>
    </message>
    <message>
        <source>States at a temperature</source>
        <translation>Aggregatzustand bei einer Temperatur</translation>
    </message>
    <message>
        <source>Phase: %1 at %2</source>
        <extracomment>the phase of the element shown, at the temperature the slider sets: &quot;Phase: solid at 300 K&quot;</extracomment>
        <translation>Zustand: %1 bei %2</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periode %1</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Name of the element: %1</source>
        <translation>Name des Elements: %1</translation>
    </message>
    <message>
        <source>Symbol of the element: %1</source>
        <translation>Symbol des Elements: %1</translation>
    </message>
    <message>
        <source>%1 is the symbol of %2, atomic number %3.</source>
        <translation>%1 ist das Symbol von %2, Ordnungszahl %3.</translation>
    </message>
    <message>
        <source>Molar mass of %1 (g/mol)</source>
        <translation>Molare Masse von %1 (g/mol)</translation>
    </message>
    <message>
        <source>Name of the compound: %1</source>
        <translation>Name der Verbindung: %1</translation>
    </message>
    <message>
        <source>Formula of: %1</source>
        <translation>Formel von: %1</translation>
    </message>
    <message>
        <source>%1 is %2.</source>
        <translation>%1 ist %2.</translation>
    </message>
    <message>
        <source>Element names and symbols</source>
        <translation>Elementnamen und -symbole</translation>
    </message>
    <message>
        <source>Molar mass of a formula</source>
        <translation>Molare Masse einer Formel</translation>
    </message>
    <message>
        <source>Balancing equations</source>
        <translation>Gleichungen ausgleichen</translation>
    </message>
    <message>
        <source>Compound names and formulas</source>
        <translation>Namen und Formeln von Verbindungen</translation>
    </message>
    <message>
        <source>First 20 elements</source>
        <translation>Die ersten 20 Elemente</translation>
    </message>
    <message>
        <source>Main-group elements</source>
        <translation>Hauptgruppenelemente</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Alle Elemente</translation>
    </message>
    <message>
        <source>Give the formula of: %1</source>
        <extracomment>a practice question; %1 is a condensed structural formula</extracomment>
        <translation>Geben Sie die Formel an: %1</translation>
    </message>
    <message>
        <source>Name the compound: %1</source>
        <translation>Benennen Sie die Verbindung: %1</translation>
    </message>
    <message>
        <source>Name the compound / Give the formula</source>
        <translation>Verbindung benennen / Formel angeben</translation>
    </message>
    <message numerus="yes">
        <source>Balance: %1 (%n coefficients)</source>
        <extracomment>%1: the equation to balance; %n: how many coefficients it needs</extracomment>
        <translation>
            <numerusform>Ausgleichen: %1 (%n Koeffizient)</numerusform>
            <numerusform>Ausgleichen: %1 (%n Koeffizienten)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Exercises</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation>Elemente:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Neue Runde</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation>Ihre Antwort:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Questions on a worksheet:</source>
        <translation>Fragen pro Arbeitsblatt:</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <translation>Arbeitsblatt drucken…</translation>
    </message>
    <message>
        <source>How answers are marked</source>
        <translation>So wird bewertet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Elements to practise</source>
        <translation>Elemente zum Üben</translation>
    </message>
    <message>
        <source>Questions on a worksheet</source>
        <translation>Fragen pro Arbeitsblatt</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>Punkte: %1 von %2</translation>
    </message>
    <message>
        <source>Round over (seed %1)</source>
        <translation>Runde beendet (Startwert %1)</translation>
    </message>
    <message>
        <source>You scored %1 of %2.</source>
        <translation>Sie haben %1 von %2 Punkten erreicht.</translation>
    </message>
    <message>
        <source>Press Enter for a new round with the next seed.</source>
        <translation>Drücken Sie Enter für eine neue Runde mit dem nächsten Startwert.</translation>
    </message>
    <message>
        <source>Question %1 of %2 (seed %3)</source>
        <translation>Frage %1 von %2 (Startwert %3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Type your answer and press Enter.</source>
        <translation>Geben Sie Ihre Antwort ein und drücken Sie Enter.</translation>
    </message>
    <message>
        <source>Choose at least one exercise.</source>
        <translation>Wählen Sie mindestens eine Übung.</translation>
    </message>
    <message>
        <source> No printer is set up on this computer, so it was not printed.</source>
        <translation> Auf diesem Computer ist kein Drucker eingerichtet, daher wurde es nicht gedruckt.</translation>
    </message>
    <message>
        <source> Printing failed.</source>
        <translation> Das Drucken ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source> It was sent to the printer.</source>
        <translation> Es wurde an den Drucker gesendet.</translation>
    </message>
    <message>
        <source>The worksheet could not be written to %1: %2</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Das Arbeitsblatt konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>The worksheet (seed %1, %n questions and the answer key) was saved to %2.</source>
        <extracomment>%1: the seed, a number; %n: how many questions; %2: the file&apos;s path</extracomment>
        <translation>
            <numerusform>Das Arbeitsblatt (Startwert %1, %n Frage und die Lösungen) wurde in %2 gespeichert.</numerusform>
            <numerusform>Das Arbeitsblatt (Startwert %1, %n Fragen und die Lösungen) wurde in %2 gespeichert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print worksheet</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
</context>
<context>
    <name>ReferenceDb</name>
    <message>
        <source>%1 is %2, not a database file</source>
        <translation>%1 ist %2, keine Datenbankdatei</translation>
    </message>
    <message>
        <source>%1 in %2 is a %3, not a table</source>
        <translation>%1 in %2 ist vom Typ %3, keine Tabelle</translation>
    </message>
    <message>
        <source>Reading %1 took longer than %2 ms and was stopped</source>
        <translation>Das Lesen von %1 dauerte länger als %2 ms und wurde abgebrochen</translation>
    </message>
    <message>
        <source>%1 is in use by another program; close it there and try again</source>
        <translation>%1 wird von einem anderen Programm verwendet; schließen Sie es dort und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt SQL is not installed</source>
        <translation>Der SQLite-Treiber von Qt SQL ist nicht installiert</translation>
    </message>
    <message>
        <source>Invalid table or column name in a lookup of %1</source>
        <translation>Ungültiger Tabellen- oder Spaltenname bei einer Abfrage von %1</translation>
    </message>
</context>
<context>
    <name>RelationWindow</name>
    <message>
        <source>Formula of the solute</source>
        <translation>Formel des gelösten Stoffs</translation>
    </message>
    <message>
        <source>Molar mass of the solute</source>
        <translation>Molare Masse des gelösten Stoffs</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Ideal gas law</source>
        <translation>Ideales Gasgesetz</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Stoffmengenkonzentration</translation>
    </message>
    <message>
        <source>Molarity: c = m ÷ (M·V). Leave one of m, V, c empty.</source>
        <translatorcomment>room: 384 px on one line, about 62 characters</translatorcomment>
        <translation>Konzentration: c = m ÷ (M·V). Eines von m, V, c leer lassen.</translation>
    </message>
    <message>
        <source>Dilution</source>
        <translation>Verdünnung</translation>
    </message>
    <message>
        <source>Dilution: C1·V1 = C2·V2. Leave one box empty.</source>
        <translation>Verdünnung: C1·V1 = C2·V2. Lassen Sie ein Feld leer.</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Einheit von %1</translation>
    </message>
    <message>
        <source>Calculate %1</source>
        <translation>%1 berechnen</translation>
    </message>
    <message>
        <source>Ideal gas law: P·V = n·R·T, with R = %1 L·kPa/(mol·K). Leave one box empty.</source>
        <extracomment>%1: the gas constant, 8.314462618, written by the program in the user&apos;s notation</extracomment>
        <translation>Ideales Gasgesetz: P·V = n·R·T mit R = %1 L·kPa/(mol·K). Lassen Sie ein Feld leer.</translation>
    </message>
</context>
<context>
    <name>Relations</name>
    <message>
        <source>pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>amount of gas</source>
        <translation>Stoffmenge des Gases</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>mass of solute</source>
        <translation>Masse des gelösten Stoffs</translation>
    </message>
    <message>
        <source>volume of solution</source>
        <translation>Volumen der Lösung</translation>
    </message>
    <message>
        <source>molarity</source>
        <translation>Stoffmengenkonzentration</translation>
    </message>
    <message>
        <source>concentration before dilution</source>
        <translation>Konzentration vorher</translation>
    </message>
    <message>
        <source>volume before dilution</source>
        <translation>Volumen vor der Verdünnung</translation>
    </message>
    <message>
        <source>concentration after dilution</source>
        <translation>Konzentration nachher</translation>
    </message>
    <message>
        <source>volume after dilution</source>
        <translation>Volumen nach der Verdünnung</translation>
    </message>
    <message>
        <source>Fill in every box but one; the empty box is worked out.</source>
        <translation>Füllen Sie alle Felder bis auf eines aus; das leere Feld wird berechnet.</translation>
    </message>
    <message>
        <source>The %1 is below zero. It must be zero or more.</source>
        <translation>Der Wert für „%1“ ist kleiner als null. Er muss null oder größer sein.</translation>
    </message>
    <message>
        <source>Division by zero: the %1 is 0, so the empty box has no value.</source>
        <translation>Division durch null: Der Wert für „%1“ ist 0, daher hat das leere Feld keinen Wert.</translation>
    </message>
    <message>
        <source>Type the formula of the solute, so that its molar mass is known.</source>
        <translation>Geben Sie die Formel des gelösten Stoffs ein, damit seine molare Masse bekannt ist.</translation>
    </message>
    <message>
        <source>The %1 goes beyond the largest number the calculator holds.</source>
        <translation>Der Wert für „%1“ übersteigt die größte Zahl, die der Rechner fassen kann.</translation>
    </message>
    <message>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>The answer has the significant figures of the least precise value you give, at least 3.</source>
        <translation>Das Ergebnis hat so viele gültige Ziffern wie der ungenaueste eingegebene Wert, mindestens 3.</translation>
    </message>
    <message>
        <source>The %1 is below absolute zero (0 K, %2 °C).</source>
        <extracomment>%1: the quantity&apos;s symbol and name, &quot;T (temperature)&quot;; %2: -273.15 in the user&apos;s notation</extracomment>
        <translation>Der Wert für „%1“ liegt unter dem absoluten Nullpunkt (0 K, %2 °C).</translation>
    </message>
    <message>
        <source>The %1 (%2) is not a number. %3</source>
        <extracomment>%1: the quantity&apos;s symbol; %2: its name; %3: how to type a number (&quot;Type digits with a full stop ... such as 101.3 or 2.5E-3.&quot;)</extracomment>
        <translation>Der Wert für „%1“ (%2) ist keine Zahl. %3</translation>
    </message>
</context>
<context>
    <name>SolverWindow</name>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>c =</source>
        <translation>c =</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>c (speed of light)</source>
        <translation>c (Lichtgeschwindigkeit)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>λ (wavelength)</source>
        <translation>λ (Wellenlänge)</translation>
    </message>
    <message>
        <source>v (frequency)</source>
        <translation>v (Frequenz)</translation>
    </message>
    <message>
        <source>Calculate </source>
        <translation>Berechnen </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>p = mv</source>
        <translation>p = mv</translation>
    </message>
    <message>
        <source>p (linear momentum)</source>
        <translation>p (Impuls)</translation>
    </message>
    <message>
        <source>m (mass)</source>
        <translation>m (Masse)</translation>
    </message>
    <message>
        <source>v (velocity)</source>
        <translation>v (Geschwindigkeit)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>I = </source>
        <translation>I = </translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>I (electric current)</source>
        <translation>I (Stromstärke)</translation>
    </message>
    <message>
        <source>q (charge)</source>
        <translation>q (Ladung)</translation>
    </message>
    <message>
        <source>t (time)</source>
        <translation>t (Zeit)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>= K</source>
        <translation>= K</translation>
    </message>
    <message>
        <source>V (volume)</source>
        <translation>V (Volumen)</translation>
    </message>
    <message>
        <source>t (temperature)</source>
        <translation>t (Temperatur)</translation>
    </message>
    <message>
        <source>K (constant)</source>
        <translation>K (Konstante)</translation>
    </message>
    <message>
        <source>n =</source>
        <translation>n =</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>n (number of moles)</source>
        <translation>n (Stoffmenge)</translation>
    </message>
    <message>
        <source>M (molar mass)</source>
        <translation>M (molare Masse)</translation>
    </message>
    <message>
        <source>K = (degrees celcius) + 273</source>
        <translation>K = (Grad Celsius) + 273</translation>
    </message>
    <message>
        <source>K (temperature in Kelvin)</source>
        <translation>K (Temperatur in Kelvin)</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>Grad Celsius</translation>
    </message>
    <message>
        <source> + 273</source>
        <translation> + 273</translation>
    </message>
</context>
<context>
    <name>Stoichiometry</name>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>moles</source>
        <translation>Mol</translation>
    </message>
    <message>
        <source>particles</source>
        <extracomment>%1: the Avogadro constant, 6.02214076E+23 in the user&apos;s notation</extracomment>
        <translation>Teilchen</translation>
    </message>
    <message>
        <source>L at STP</source>
        <extracomment>%1: the molar volume, 22.711 in the user&apos;s notation</extracomment>
        <translation>L bei STP</translation>
    </message>
    <message>
        <source>L at 1 atm</source>
        <extracomment>%1: the molar volume, 22.414 in the user&apos;s notation</extracomment>
        <translation>L bei 1 atm</translation>
    </message>
    <message>
        <source>mL of solution</source>
        <translation>mL Lösung</translation>
    </message>
    <message>
        <source>millilitres of a solution of the molarity given beside it</source>
        <translation>Milliliter einer Lösung mit der daneben angegebenen Konzentration</translation>
    </message>
    <message>
        <source>n = N ÷ NA = %1 ÷ %2 /mol = %3</source>
        <translation>n = N ÷ NA = %1 ÷ %2 /mol = %3</translation>
    </message>
    <message>
        <source>n = V ÷ Vm = %1 L ÷ %2 L/mol = %3</source>
        <translation>n = V ÷ Vm = %1 L ÷ %2 L/mol = %3</translation>
    </message>
    <message>
        <source>n = c × V = %1 mol/L × %2 mL ÷ 1000 mL/L = %3</source>
        <translation>n = c × V = %1 mol/L × %2 mL ÷ 1000 mL/L = %3</translation>
    </message>
    <message>
        <source>N = n × NA = %1 × %2 /mol = %3</source>
        <translation>N = n × NA = %1 × %2 /mol = %3</translation>
    </message>
    <message>
        <source>V = n × Vm = %1 × %2 L/mol = %3</source>
        <translation>V = n × Vm = %1 × %2 L/mol = %3</translation>
    </message>
    <message>
        <source>V = n ÷ c = %1 ÷ %2 mol/L × 1000 mL/L = %3</source>
        <translation>V = n ÷ c = %1 ÷ %2 mol/L × 1000 mL/L = %3</translation>
    </message>
    <message>
        <source>theoretical yield %1</source>
        <translation>theoretische Ausbeute %1</translation>
    </message>
    <message>
        <source>limiting: %1 used up</source>
        <translation>im Unterschuss: %1 verbraucht</translation>
    </message>
    <message>
        <source>%1 used, %2 left over</source>
        <translation>%1 verbraucht, %2 übrig</translation>
    </message>
    <message>
        <source>%1 needed</source>
        <translation>%1 benötigt</translation>
    </message>
    <message>
        <source>1. Each amount given, in moles:</source>
        <translation>1. Jede gegebene Menge in Mol:</translation>
    </message>
    <message>
        <source>2. Moles ÷ coefficient for each reactant given; the smallest limits the reaction:</source>
        <translation>2. Mol ÷ Koeffizient für jedes gegebene Edukt; der kleinste Wert begrenzt die Reaktion:</translation>
    </message>
    <message>
        <source>   %1: %2 mol ÷ %3 = %4 mol</source>
        <translation>   %1: %2 mol ÷ %3 = %4 mol</translation>
    </message>
    <message>
        <source>   The limiting reagent is %1.</source>
        <translation>   Das Edukt im Unterschuss ist %1.</translation>
    </message>
    <message>
        <source>2. No reactant given: the reaction runs as far as %1 asks.</source>
        <translation>2. Kein Edukt gegeben: Die Reaktion läuft so weit, wie %1 verlangt.</translation>
    </message>
    <message>
        <source>3. Mole ratios from the coefficients:</source>
        <translation>3. Stoffmengenverhältnisse aus den Koeffizienten:</translation>
    </message>
    <message>
        <source>   %1: %2 mol %3 × %4/%5 = %6 mol %1</source>
        <translation>   %1: %2 mol %3 × %4/%5 = %6 mol %1</translation>
    </message>
    <message>
        <source>4. Back to the units shown:</source>
        <translation>4. Zurück in die angezeigten Einheiten:</translation>
    </message>
    <message>
        <source>   %1 left over: %2 mol − %3 mol = %4</source>
        <translation>   %1 übrig: %2 mol − %3 mol = %4</translation>
    </message>
    <message>
        <source>Enter an amount for at least one species.</source>
        <translation>Geben Sie für mindestens ein Teilchen eine Menge ein.</translation>
    </message>
    <message>
        <source>The amount of %1 is below zero. An amount or a molarity is zero or more.</source>
        <translation>Die Menge von %1 ist kleiner als null. Eine Menge oder eine Konzentration ist null oder größer.</translation>
    </message>
    <message>
        <source>%1 has no molar mass, so its amount cannot be in grams. Choose moles or particles.</source>
        <translation>%1 hat keine molare Masse, daher kann seine Menge nicht in Gramm angegeben werden. Wählen Sie Mol oder Teilchen.</translation>
    </message>
    <message>
        <source>Millilitres of a solution of %1 need its molarity (mol/L), above zero.</source>
        <translation>Milliliter einer Lösung von %1 brauchen ihre Konzentration (mol/L), größer als null.</translation>
    </message>
    <message>
        <source>The amounts for %1 go beyond the largest number the calculator holds.</source>
        <translation>Die Mengen für %1 übersteigen die größte Zahl, die der Rechner fassen kann.</translation>
    </message>
    <message>
        <source>The theoretical yield of %1 is zero, so no percent yield follows.</source>
        <translation>Die theoretische Ausbeute von %1 ist null, daher gibt es keine Ausbeute in Prozent.</translation>
    </message>
    <message>
        <source>Amounts typed for products are not used while reactants have amounts: the reactants decide.</source>
        <translation>Für Produkte eingegebene Mengen werden nicht verwendet, solange Edukte Mengen haben: Die Edukte entscheiden.</translation>
    </message>
    <message>
        <source>particles (atoms, molecules or ions), %1 per mole</source>
        <translation>Teilchen (Atome, Moleküle oder Ionen), %1 pro Mol</translation>
    </message>
    <message>
        <source>litres of gas at STP, 0 °C and 100 kPa: %1 L/mol</source>
        <translation>Liter Gas bei STP, 0 °C und 100 kPa: %1 L/mol</translation>
    </message>
    <message>
        <source>litres of gas at 0 °C and 1 atm: %1 L/mol</source>
        <translation>Liter Gas bei 0 °C und 1 atm: %1 L/mol</translation>
    </message>
    <message>
        <source>The amount of %1 is not a number. %2</source>
        <extracomment>%1: a formula; %2: how to type a number (&quot;Type digits with a full stop ... such as 10.0 or 2.5E-3.&quot;)</extracomment>
        <translation>Die Menge von %1 ist keine Zahl. %2</translation>
    </message>
    <message>
        <source>The actual yield is not a number. %1</source>
        <extracomment>%1: how to type a number (&quot;Type digits with a full stop for the decimal point, such as 25.0.&quot;)</extracomment>
        <translation>Die tatsächliche Ausbeute ist keine Zahl. %1</translation>
    </message>
    <message>
        <source>Results have the significant figures of the least precise amount you give, at least %1. STP is 0 °C and 100 kPa (%2 L/mol); 0 °C and 1 atm is %3 L/mol.</source>
        <extracomment>%1: a count of figures; %2 and %3: molar volumes in L/mol, already in the user&apos;s notation</extracomment>
        <translation>Die Ergebnisse haben so viele gültige Ziffern wie die ungenaueste eingegebene Menge, mindestens %1. STP ist 0 °C und 100 kPa (%2 L/mol); 0 °C und 1 atm ergibt %3 L/mol.</translation>
    </message>
    <message numerus="yes">
        <source>Results are rounded to %n significant figures.</source>
        <translation>
            <numerusform>Die Ergebnisse sind auf %n gültige Ziffer gerundet.</numerusform>
            <numerusform>Die Ergebnisse sind auf %n gültige Ziffern gerundet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StructuralFormula</name>
    <message>
        <source>No formula was entered.</source>
        <translation>Es wurde keine Formel eingegeben.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a structural formula.</source>
        <translation>%1 darf nicht in einer Strukturformel stehen.</translation>
    </message>
    <message>
        <source>%1 is not read as part of a structure (only C, H, N, O, S and the halogens are).</source>
        <translation>%1 wird nicht als Teil einer Struktur gelesen (nur C, H, N, O, S und die Halogene).</translation>
    </message>
    <message>
        <source>%1 counts atoms that bond more than once: how they join is not written.</source>
        <translation>%1 zählt Atome, die mehr als eine Bindung eingehen: Wie sie verknüpft sind, steht nicht da.</translation>
    </message>
    <message>
        <source>%1 gives an atom more bonds than its valence.</source>
        <translation>%1 gibt einem Atom mehr Bindungen, als seine Wertigkeit zulässt.</translation>
    </message>
    <message>
        <source>%1 leaves an atom with a bond to nothing.</source>
        <translation>%1 lässt ein Atom mit einer Bindung ins Leere zurück.</translation>
    </message>
    <message>
        <source>%1 describes several molecules that no bond joins, not one compound.</source>
        <translation>%1 beschreibt mehrere Moleküle, die keine Bindung verknüpft, nicht eine Verbindung.</translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation>%1 wird nie geschlossen.</translation>
    </message>
    <message>
        <source>%1 closes no parenthesis.</source>
        <translation>%1 schließt keine Klammer.</translation>
    </message>
    <message>
        <source>%1 holds nothing.</source>
        <translation>%1 enthält nichts.</translation>
    </message>
    <message>
        <source>the bond %1 needs an atom on either side.</source>
        <translation>die Bindung %1 braucht auf beiden Seiten ein Atom.</translation>
    </message>
    <message>
        <source>%1 describes more atoms than a structural formula is read for.</source>
        <translation>%1 beschreibt mehr Atome, als für eine Strukturformel gelesen werden.</translation>
    </message>
    <message>
        <source>%1 has no carbon: it is matched by its element counts.</source>
        <translation>%1 enthält keinen Kohlenstoff: Es wird über die Anzahl seiner Elemente zugeordnet.</translation>
    </message>
    <message>
        <source>%1 does not say how sulfur and oxygen are bonded.</source>
        <translation>%1 gibt nicht an, wie Schwefel und Sauerstoff gebunden sind.</translation>
    </message>
</context>
<context>
    <name>StudySheet</name>
    <message>
        <source>Close Me</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close  Me</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Formel:</translation>
    </message>
    <message>
        <source>State in atmospheric conditions:</source>
        <extracomment>the column heading of the hydrocarbons&apos; states (gas, liquid, solid); one line of at most 32 narrow letters</extracomment>
        <translation>Zustand bei Raumtemperatur:</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Flüssig</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fest</translation>
    </message>
</context>
<context>
    <name>TimeUnit</name>
    <message>
        <source>ms</source>
        <extracomment>the symbol of the millisecond after a half-life (&quot;180 ms&quot;)</extracomment>
        <translation>ms</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>the symbol of the second after a half-life (&quot;11.1 s&quot;)</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>the symbol of the minute after a half-life (&quot;22 min&quot;)</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>h</source>
        <extracomment>the symbol of the hour after a half-life (&quot;61.8 h&quot;)</extracomment>
        <translation>h</translation>
    </message>
    <message>
        <source>d</source>
        <extracomment>the symbol of the day after a half-life (&quot;3.82 d&quot;); the SI symbol &quot;d&quot; unless school books of the language write days otherwise (French &quot;j&quot;)</extracomment>
        <translation>d</translation>
    </message>
    <message>
        <source>a</source>
        <extracomment>the year after a half-life (&quot;1600 a&quot;): the symbol &quot;a&quot; where school books of the language write years so (German), otherwise the language&apos;s word as its books write it after a figure (French &quot;ans&quot;, Spanish &quot;años&quot;)</extracomment>
        <translation>a</translation>
    </message>
    <message>
        <source>million years</source>
        <extracomment>millions of years after a figure (&quot;4.21 million years&quot;)</extracomment>
        <translation>Millionen Jahre</translation>
    </message>
    <message>
        <source>billion years</source>
        <extracomment>thousands of millions of years after a figure (&quot;14.05 billion years&quot;)</extracomment>
        <translation>Milliarden Jahre</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>What are states and phases of matter?</source>
        <translation>Was sind Aggregatzustände (Phasen)?</translation>
    </message>
    <message>
        <source>A phase or otherwise known as a state, is matter that is in a single homogenous form that has no different parts within it. For example solid ice would not have gas inside of it, however there can be places where one state transforms into another. Such as ice becomming liquid, or vice versa. This is called a transitional phase.</source>
        <translation>Eine Phase, auch Zustand genannt, ist Materie in einer einzigen, einheitlichen Form ohne unterschiedliche Bereiche. Festes Eis enthält zum Beispiel kein Gas, doch an manchen Stellen kann ein Zustand in einen anderen übergehen, etwa wenn Eis flüssig wird oder umgekehrt. Das nennt man eine Änderung des Aggregatzustands.</translation>
    </message>
    <message>
        <source>There are 3 commonly accepted states / phases of matter. They are &quot;solid, liquid, and gas.</source>
        <translation>Es gibt 3 allgemein anerkannte Aggregatzustände der Materie. Sie lauten „fest, flüssig und gasförmig“.</translation>
    </message>
    <message>
        <source>What  is chemical equation balancing and how do I do it?</source>
        <translation>Was heißt Gleichungen ausgleichen, und wie geht das?</translation>
    </message>
    <message>
        <source>What chemical equation balancing is, is numerically making both sides of an equation even. In other words making sure there are the same number of elements on both sides. For example...</source>
        <translation>Ausgleichen heißt, beide Seiten einer Gleichung zahlenmäßig gleich zu machen: Auf beiden Seiten stehen gleich viele Atome jedes Elements. Zum Beispiel...</translation>
    </message>
    <message>
        <source> To balance Cu + O2 ----&gt; Cu2O, these are the steps you would take.</source>
        <translation> Um Cu + O2 ----&gt; Cu2O auszugleichen, gehen Sie so vor.</translation>
    </message>
    <message>
        <source>1) Identify how many of each element are on each side. In this case, on the left side, there is 1 Cu and 2 O. On the right side, there is 2 Cu and 1 O. Therefore if you put a 2 infront of the Cu on the Cu20 to become 2Cu2O, it would make 2O, however since there was a Cu2, and those numbers after and multipled by the number before ( in this case 2x2 = 4). We would end up with 4Cu.  Therefore, to make the left side Cu even, we would put a 4 infont of that Cu. So the final balanced equation would be 4Cu   +    O2 ----&gt;    2Cu2O. If you would like assistance doing hard equations, sign onto live help! </source>
        <translation>1) Stellen Sie fest, wie viele Atome jedes Elements auf jeder Seite stehen. Hier stehen links 1 Cu und 2 O, rechts 2 Cu und 1 O. Schreibt man also eine 2 vor das Cu2O, sodass 2Cu2O entsteht, ergibt das 2 O; da dort aber Cu2 stand und die Zahlen dahinter mit der Zahl davor multipliziert werden (hier 2x2 = 4), erhält man 4 Cu. Damit auch das Cu auf der linken Seite stimmt, schreibt man deshalb eine 4 vor dieses Cu. Die fertig ausgeglichene Gleichung lautet also 4Cu   +    O2 ----&gt;    2Cu2O. Wenn Sie Hilfe bei schwierigen Gleichungen möchten, melden Sie sich bei der Live-Hilfe an! </translation>
    </message>
</context>
<context>
    <name>WindowTitle</name>
    <message>
        <source>Vorelle</source>
        <translation>Vorelle</translation>
    </message>
    <message>
        <source>About Vorelle</source>
        <translation>Über Vorelle</translation>
    </message>
    <message>
        <source>Compound Name Database Search </source>
        <translation>Datenbanksuche nach Verbindungsnamen </translation>
    </message>
    <message>
        <source>Compound Symbol Search</source>
        <translation>Suche nach Formeln</translation>
    </message>
    <message>
        <source>Vorelle| Measurement Conversions = Distances</source>
        <translation>Vorelle| Einheiten umrechnen = Längen</translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation>Chemische Gleichung ausgleichen</translation>
    </message>
    <message>
        <source>Vorelle - Carboxylic Acids</source>
        <translation>Vorelle - Carbonsäuren</translation>
    </message>
    <message>
        <source>Vorelle - Aldehydes</source>
        <translation>Vorelle - Aldehyde</translation>
    </message>
    <message>
        <source>Vorelle - Alcohols</source>
        <translation>Vorelle - Alkohole</translation>
    </message>
    <message>
        <source>Vorelle - Ethers</source>
        <translation>Vorelle - Ether</translation>
    </message>
    <message>
        <source>Vorelle - Ketones</source>
        <translation>Vorelle - Ketone</translation>
    </message>
    <message>
        <source>Vorelle - Hydrocarbons</source>
        <translation>Vorelle - Kohlenwasserstoffe</translation>
    </message>
    <message>
        <source>Vorelle - Practice</source>
        <translation>Vorelle - Üben</translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Matter Phases</source>
        <translation>Vorelle-Tutorials| Aggregatzustände</translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Balancing Chemical Equations</source>
        <translation>Vorelle-Tutorials| Chemische Gleichungen ausgleichen</translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation>Lichtgeschwindigkeit, Wellenlänge und Frequenz </translation>
    </message>
    <message>
        <source>Linear Momentum</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Electric Current</source>
        <translation>Elektrische Stromstärke</translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation>Gesetz von Gay-Lussac</translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation>Stoffmenge</translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation>Umrechnung von Grad Celsius in Kelvin </translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation>Ideales Gasgesetz</translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation>Lösungen: Konzentration und Verdünnung</translation>
    </message>
    <message>
        <source>Vorelle - Plot</source>
        <translation>Vorelle - Diagramm</translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation>Benennen und Zeichnen</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotope</translation>
    </message>
    <message>
        <source>Chart of the Nuclides</source>
        <translation>Nuklidkarte</translation>
    </message>
    <message>
        <source>Radioactive Decay</source>
        <translation>Radioaktiver Zerfall</translation>
    </message>
</context>
<context>
    <name>WorkedExample</name>
    <message>
        <source>wt of C</source>
        <extracomment>&quot;wt&quot;: weight (mass); &quot;mol. wt&quot;: molecular weight (molar mass). C_10H_16O_3: keep as is (&quot;_&quot; starts a subscript). %1: a percentage figure, written by the program</extracomment>
        <translation>Masse von C</translation>
    </message>
    <message>
        <source>mol. wt of C_10H_16O_3</source>
        <translation>molare Masse von C_10H_16O_3</translation>
    </message>
    <message>
        <source>wt of H</source>
        <translation>Masse von H</translation>
    </message>
    <message>
        <source>wt of O</source>
        <translation>Masse von O</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is carbon.</source>
        <translation> x 100 % = %1 % der Verbindung sind Kohlenstoff.</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is hydrogen.</source>
        <translation> x 100 % = %1 % der Verbindung sind Wasserstoff.</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is oxygen.</source>
        <translation> x 100 % = %1 % der Verbindung sind Sauerstoff.</translation>
    </message>
    <message>
        <source>Worked example: %C = (10 x %1) / %2 x 100% = %3% carbon; %H = (16 x %4) / %2 x 100% = %5% hydrogen; %O = (3 x %6) / %2 x 100% = %7% oxygen</source>
        <extracomment>the worked example read aloud; keep &quot;%C&quot;, &quot;%H&quot; and &quot;%O&quot; as they are. %1 to %7: figures written by the program (12.01, 184.2, 65.20, 1.008, 8.76, 16.00, 26.06)</extracomment>
        <translation>Rechenbeispiel: %C = (10 x %1) / %2 x 100 % = %3 % Kohlenstoff; %H = (16 x %4) / %2 x 100 % = %5 % Wasserstoff; %O = (3 x %6) / %2 x 100 % = %7 % Sauerstoff</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, Startwert %2</translation>
    </message>
    <message>
        <source>Save worksheet as PDF</source>
        <translation>Arbeitsblatt als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Vorelle practice worksheet</source>
        <translation>Vorelle-Arbeitsblatt zum Üben</translation>
    </message>
    <message>
        <source>Name: ______________________________    Date: ________________</source>
        <translation>Name: ______________________________    Datum: ________________</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>The worksheet could not be drawn.</source>
        <translation>Das Arbeitsblatt konnte nicht gezeichnet werden.</translation>
    </message>
    <message numerus="yes">
        <source>Seed %1 · %n questions · %2</source>
        <extracomment>%1: the seed, a number; %n: how many questions; %2: the kinds of question, joined by commas</extracomment>
        <translation>
            <numerusform>Startwert %1 · %n Frage · %2</numerusform>
            <numerusform>Startwert %1 · %n Fragen · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ChemistryMain</name>
    <message>
        <source>&amp;Name and Draw…</source>
        <translation>&amp;Benennen und Zeichnen…</translation>
    </message>
    <message>
        <source>&amp;Plot properties…</source>
        <translation>Eigenschaften als &amp;Diagramm…</translation>
    </message>
</context>
<context>
    <name>app::ViewMenu</name>
    <message>
        <source>Isotopes…</source>
        <translation>Isotope…</translation>
    </message>
    <message>
        <source>Chart of the Nuclides…</source>
        <translation>Nuklidkarte…</translation>
    </message>
    <message>
        <source>Radioactive Decay…</source>
        <translation>Radioaktiver Zerfall…</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation>%1 (Lesen bei Zeichen %2 abgebrochen)</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>die Zeichnung konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file, %2 the reason</extracomment>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>name by the rules:</source>
        <translation>Name nach den Regeln:</translation>
    </message>
    <message>
        <source>condensed formula:</source>
        <translation>Halbstrukturformel:</translation>
    </message>
    <message>
        <source>retained name:</source>
        <translation>Trivialname:</translation>
    </message>
    <message>
        <source>molecular formula:</source>
        <translation>Summenformel:</translation>
    </message>
    <message>
        <source>molar mass:</source>
        <translation>molare Masse:</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>InChIKey:</source>
        <translation>InChIKey:</translation>
    </message>
    <message>
        <source>steps:</source>
        <translation>Schritte:</translation>
    </message>
    <message>
        <source>Give the time with --time and a unit: vorelle decay C-14 --time 11400y.</source>
        <translation>Geben Sie die Zeit mit --time und einer Einheit an: vorelle decay C-14 --time 11400y.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation>„%1“ ist kein Nuklid der Tabelle. Schreiben Sie es als C-14, 14C oder carbon-14.</translation>
    </message>
    <message>
        <source>%1 (%2), stable</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14)</extracomment>
        <translation>%1 (%2), stabil</translation>
    </message>
    <message>
        <source>%1 (%2), half-life %3</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14), %3 the half-life with its unit</extracomment>
        <translation>%1 (%2), Halbwertszeit %3</translation>
    </message>
    <message>
        <source>All of it is left after %1; one mole has no activity (0 Bq).</source>
        <translation>Vergangene Zeit: %1 – es ist noch alles vorhanden; ein Mol hat keine Aktivität (0 Bq).</translation>
    </message>
    <message>
        <source>The evaluation gives no half-life for %1 (%2).</source>
        <extracomment>%1 the nuclide&apos;s symbol, %2 what the table says of its half-life (unknown, particle-unstable)</extracomment>
        <translation>Die Auswertung nennt keine Halbwertszeit für %1 (%2).</translation>
    </message>
    <message>
        <source>After %1 (%2 half-lives): fraction left %3 (%4 %)</source>
        <translation>Vergangene Zeit: %1 (%2 Halbwertszeiten) – verbliebener Anteil %3 (%4 %)</translation>
    </message>
    <message>
        <source>Decay constant: %1 per second</source>
        <translation>Zerfallskonstante: %1 pro Sekunde</translation>
    </message>
    <message>
        <source>Activity of one mole: %1 Bq at the start, %2 Bq after %3</source>
        <extracomment>%1 and %2 activities in becquerel, %3 the time with its unit</extracomment>
        <translation>Aktivität eines Mols: %1 Bq am Anfang, %2 Bq am Ende der Zeit (%3)</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <extracomment>Column headings of the nuclides of an element; &quot;u&quot; is the atomic mass unit.</extracomment>
        <translation>Nuklid</translation>
    </message>
    <message>
        <source>Mass (u)</source>
        <translation>Masse (u)</translation>
    </message>
    <message>
        <source>Abundance</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Halbwertszeit</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Zerfall</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, Z = %3): %n nuclides
</source>
        <extracomment>%1 the element&apos;s name, %2 its symbol, %3 its atomic number, %n how many nuclides follow</extracomment>
        <translation>
            <numerusform>%1 (%2, Z = %3): %n Nuklid
</numerusform>
            <numerusform>%1 (%2, Z = %3): %n Nuklide
</numerusform>
        </translation>
    </message>
    <message>
        <source>Relative atomic mass from abundances: %1 (standard atomic weight %2)</source>
        <translation>Relative Atommasse aus den Häufigkeiten: %1 (Standardatomgewicht %2)</translation>
    </message>
    <message>
        <source>vorelle plot: %1
Try &quot;vorelle plot --help&quot;.
</source>
        <translation>vorelle plot: %1
Versuchen Sie „vorelle plot --help“.
</translation>
    </message>
    <message>
        <source>a property of the elements against another, as SVG, PNG or CSV (vorelle plot --help)</source>
        <translation>eine Eigenschaft der Elemente gegen eine andere, als SVG, PNG oder CSV (vorelle plot --help)</translation>
    </message>
    <message>
        <source>%1 needs an atomic number from 1 to 118</source>
        <translation>%1 braucht eine Ordnungszahl von 1 bis 118</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>give one of --svg, --png and --csv</source>
        <translation>geben Sie nur eine von --svg, --png und --csv an</translation>
    </message>
    <message>
        <source>give two quantities, X and Y (vorelle plot --list names them)</source>
        <translation>geben Sie zwei Größen an, X und Y (vorelle plot --list nennt sie)</translation>
    </message>
    <message>
        <source>unknown quantity &quot;%1&quot; (vorelle plot --list names them)</source>
        <translation>unbekannte Größe „%1“ (vorelle plot --list nennt die Größen)</translation>
    </message>
    <message>
        <source>--from %1 lies above --to %2</source>
        <translation>--from %1 liegt über --to %2</translation>
    </message>
    <message>
        <source>vorelle plot: %1
</source>
        <translation>vorelle plot: %1
</translation>
    </message>
    <message>
        <source>%1 needs a time: a number and a unit, such as 2 d</source>
        <translation>%1 braucht eine Zeit: eine Zahl und eine Einheit, etwa 2 d</translation>
    </message>
    <message>
        <source>%1 needs a file name: standard output carries the answer</source>
        <extracomment>%1 --svg or --png</extracomment>
        <translation>%1 braucht einen Dateinamen: die Standardausgabe trägt die Antwort</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 the option as typed</extracomment>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; for the %2 command</source>
        <translation>unbekannte Option „%1“ für den Befehl %2</translation>
    </message>
    <message>
        <source>%1 is given twice; give it once</source>
        <extracomment>%1 an option such as --from</extracomment>
        <translation>%1 ist zweimal angegeben; geben Sie die Option einmal an</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 an option such as --zero</extracomment>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to 8</source>
        <translation>%1 braucht eine ganze Zahl von 1 bis 8</translation>
    </message>
    <message>
        <source>Usage: vorelle plot X Y [--from Z] [--to Z] [--celsius] [--zero] [--svg FILE | --png FILE [--scale N] | --csv FILE]
       vorelle plot --list
A property of the elements (Y) against another (X), as the plot window draws it.
Without a file the plotted points are written to standard output as CSV.

  --from Z, --to Z  the range of atomic numbers (1 to 118 unless given)
  --celsius         temperatures in degrees Celsius rather than kelvin (only with a temperature)
  --zero            both axes reach zero
  --svg FILE        the picture as SVG
  --png FILE        the picture as PNG, at --scale N pixels per pixel (1 to 8, 2 unless given)
  --csv FILE        the plotted points as CSV
  --list            the quantities and their keys
FILE &quot;-&quot; is standard output (a PNG picture only when it is not a terminal). Each option once;
an existing FILE is replaced only once the new one is written whole.
</source>
        <extracomment>Keep the command, the option names (--from, --svg ...) and FILE, X, Y, Z, N as they are.</extracomment>
        <translation>Aufruf: vorelle plot X Y [--from Z] [--to Z] [--celsius] [--zero] [--svg FILE | --png FILE [--scale N] | --csv FILE]
        vorelle plot --list
Eine Eigenschaft der Elemente (Y) gegen eine andere (X), wie das Diagrammfenster sie zeichnet.
Ohne Datei werden die Punkte des Diagramms als CSV auf die Standardausgabe geschrieben.

  --from Z, --to Z  der Bereich der Ordnungszahlen (1 bis 118, wenn nicht angegeben)
  --celsius         Temperaturen in Grad Celsius statt in Kelvin (nur bei einer Temperatur)
  --zero            beide Achsen reichen bis null
  --svg FILE        das Bild als SVG
  --png FILE        das Bild als PNG, mit --scale N Pixeln je Pixel (1 bis 8, 2 wenn nicht angegeben)
  --csv FILE        die Punkte des Diagramms als CSV
  --list            die Größen und ihre Schlüssel
FILE „-“ ist die Standardausgabe (ein PNG-Bild nur, wenn sie kein Terminal ist). Jede Option einmal;
eine vorhandene FILE wird erst ersetzt, wenn die neue ganz geschrieben ist.
</translation>
    </message>
    <message>
        <source>vorelle plot: cannot write %1: %2
</source>
        <extracomment>%1 a file name, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>vorelle plot: %1 kann nicht geschrieben werden: %2
</translation>
    </message>
    <message>
        <source>vorelle plot: the picture could not be made
</source>
        <translation>vorelle plot: das Bild konnte nicht erstellt werden
</translation>
    </message>
    <message>
        <source>%1 does not apply to the plot command (its CSV output is for scripts)</source>
        <extracomment>%1 --json or --version</extracomment>
        <translation>%1 gilt nicht für den Befehl plot (seine CSV-Ausgabe ist für Skripte)</translation>
    </message>
    <message>
        <source>--scale applies only to a PNG picture (--png FILE)</source>
        <translation>--scale gilt nur für ein PNG-Bild (--png FILE)</translation>
    </message>
    <message>
        <source>a PNG picture is not for a terminal: send standard output to a file or a program</source>
        <translation>ein PNG-Bild ist nichts für ein Terminal: leiten Sie die Standardausgabe in eine Datei oder ein Programm</translation>
    </message>
    <message>
        <source>--celsius applies only to a temperature (melting-point, boiling-point)</source>
        <translation>--celsius gilt nur für eine Temperatur (melting-point, boiling-point)</translation>
    </message>
    <message>
        <source>No standard data for %1: no totals are given.</source>
        <extracomment>%1 the species the data table lacks, joined by commas</extracomment>
        <translation>Keine Standarddaten für %1: Es werden keine Summen angegeben.</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <extracomment>%1 what is wrong, %2 the position in the text (counted from 1)</extracomment>
        <translation>%1 (bei Zeichen %2)</translation>
    </message>
    <message>
        <source>pH %1, pOH %2, [H3O+] = %3 mol/L, [OH−] = %4 mol/L</source>
        <extracomment>%1 pH, %2 pOH, %3 and %4 concentrations in mol/L</extracomment>
        <translation>pH %1, pOH %2, [H3O+] = %3 mol/L, [OH−] = %4 mol/L</translation>
    </message>
    <message>
        <source>Classroom shortcut:</source>
        <translation>Schulnäherung:</translation>
    </message>
    <message>
        <source>No classroom shortcut for this mixture: only the exact answer.</source>
        <translation>Für dieses Gemisch gibt es keine Schulnäherung, nur die genaue Lösung.</translation>
    </message>
    <message>
        <source>Give the titrant with --with: vorelle titrate &quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;.</source>
        <translation>Geben Sie die Maßlösung mit --with an: vorelle titrate &quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;.</translation>
    </message>
    <message>
        <source>Give the analyte&apos;s volume in mL first: &quot;25 mL 0.1 M CH3COOH&quot;.</source>
        <translation>Geben Sie zuerst das Volumen der Probelösung in mL an: &quot;25 mL 0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>Equivalence point: %1 mL, pH %2</source>
        <extracomment>%1 a volume in mL, %2 the pH</extracomment>
        <translation>Äquivalenzpunkt: %1 mL, pH %2</translation>
    </message>
    <message>
        <source>Half-equivalence: %1 mL, pH %2 (= pKa)</source>
        <extracomment>%1 a volume in mL, %2 the pH (= pKa)</extracomment>
        <translation>Halbäquivalenzpunkt: %1 mL, pH %2 (= pKs)</translation>
    </message>
    <message>
        <source>Buffer region: %1 to %2 mL</source>
        <extracomment>%1 and %2 volumes in mL</extracomment>
        <translation>Pufferbereich: %1 bis %2 mL</translation>
    </message>
    <message>
        <source>Indicators for the steep part: %1</source>
        <extracomment>the names of indicators follow, in English</extracomment>
        <translation>Indikatoren für den steilen Teil: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Give the solution after --in as &quot;0.1 M NaCl&quot;.</source>
        <translation>Geben Sie die Lösung nach --in so an: &quot;0.1 M NaCl&quot;.</translation>
    </message>
    <message>
        <source>%1 is not a salt whose ions are known.</source>
        <translation>%1 ist kein Salz mit bekannten Ionen.</translation>
    </message>
    <message>
        <source>Name a salt: vorelle solubility AgCl.</source>
        <translation>Nennen Sie ein Salz: vorelle solubility AgCl.</translation>
    </message>
    <message>
        <source>%1 is not in the table of solubility products.</source>
        <translation>%1 steht nicht in der Tabelle der Löslichkeitsprodukte.</translation>
    </message>
    <message>
        <source>%1: Ksp = %2, solubility %3 mol/L = %4 g/L</source>
        <extracomment>%1 the salt, %2 Ksp, %3 mol/L, %4 g/L</extracomment>
        <translation>%1: KL = %2, Löslichkeit %3 mol/L = %4 g/L</translation>
    </message>
    <message>
        <source>E°cell = %1 V</source>
        <extracomment>%1 the voltage in volts</extracomment>
        <translation>E°(Zelle) = %1 V</translation>
    </message>
    <message>
        <source>Positive electrode: %1</source>
        <translation>Pluspol: %1</translation>
    </message>
    <message>
        <source>It runs as written: %1</source>
        <translation>Sie läuft wie geschrieben: %1</translation>
    </message>
    <message>
        <source>It runs the other way: %1</source>
        <translation>Sie läuft in der Gegenrichtung: %1</translation>
    </message>
    <message>
        <source>ΔrG° = −nFE° = %1 kJ/mol (n = %2)</source>
        <extracomment>%1 the number of electrons, %2 kJ/mol</extracomment>
        <translation>ΔrG° = −nFE° = %1 kJ/mol (n = %2)</translation>
    </message>
    <message>
        <source>%1 (PubChem&apos;s name)</source>
        <extracomment>%1 a compound&apos;s name as the compound tables (from PubChem) give it</extracomment>
        <translation>%1 (Name bei PubChem)</translation>
    </message>
    <message>
        <source>none (beyond the naming rules)</source>
        <translation>keiner (jenseits der Benennungsregeln)</translation>
    </message>
    <message>
        <source>name in the compound tables (PubChem):</source>
        <translation>Name in den Verbindungstabellen (PubChem):</translation>
    </message>
    <message>
        <source>%1 needs a temperature: a number and K or °C, such as 500K</source>
        <translation>%1 braucht eine Temperatur: eine Zahl und K oder °C, etwa 500K</translation>
    </message>
    <message>
        <source>%1 needs the titrant, such as &quot;0.1 M NaOH&quot;</source>
        <translation>%1 braucht die Maßlösung, etwa &quot;0.1 M NaOH&quot;</translation>
    </message>
    <message>
        <source>%1 needs a solution, such as &quot;0.1 M NaCl&quot;</source>
        <translation>%1 braucht eine Lösung, etwa &quot;0.1 M NaCl&quot;</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>Press OK</source>
        <extracomment>The name a screen reader gives the picture of an &quot;OK&quot; button that closes a window</extracomment>
        <translation>OK drücken</translation>
    </message>
    <message>
        <source>Compound names are given in English.</source>
        <extracomment>shown beside compound names, which are only available in English</extracomment>
        <translation>Verbindungsnamen werden auf Englisch angegeben.</translation>
    </message>
</context>
<context>
    <name>decay</name>
    <message>
        <source>The starting amount must be a number greater than zero.</source>
        <translation>Die Anfangsmenge muss eine Zahl größer als null sein.</translation>
    </message>
    <message>
        <source>The amount left must be a number greater than zero.</source>
        <translation>Die verbliebene Menge muss eine Zahl größer als null sein.</translation>
    </message>
    <message>
        <source>The time must be a number of zero or more; time does not run backwards.</source>
        <translation>Die Zeit muss eine Zahl von null oder mehr sein; die Zeit läuft nicht rückwärts.</translation>
    </message>
    <message>
        <source>The half-life must be a number greater than zero.</source>
        <translation>Die Halbwertszeit muss eine Zahl größer als null sein.</translation>
    </message>
    <message>
        <source>The amount left cannot be more than the starting amount.</source>
        <translation>Die verbliebene Menge kann nicht größer sein als die Anfangsmenge.</translation>
    </message>
    <message>
        <source>Nothing has decayed, so the half-life cannot be worked out.</source>
        <translation>Nichts ist zerfallen, daher lässt sich die Halbwertszeit nicht berechnen.</translation>
    </message>
    <message>
        <source>Some of it has decayed in no time: the half-life cannot be worked out.</source>
        <translation>Ein Teil ist in null Zeit zerfallen: Die Halbwertszeit lässt sich nicht berechnen.</translation>
    </message>
    <message>
        <source>The answer is too large for a number.</source>
        <translation>Das Ergebnis ist zu groß für eine Zahl.</translation>
    </message>
    <message>
        <source>So many half-lives have passed that the amount left is too small for a number.</source>
        <translation>Es sind so viele Halbwertszeiten vergangen, dass die verbliebene Menge zu klein für eine Zahl ist.</translation>
    </message>
    <message>
        <source>The half-life is too small for a number.</source>
        <translation>Die Halbwertszeit ist zu klein für eine Zahl.</translation>
    </message>
    <message>
        <source>The time is too large for a number.</source>
        <translation>Die Zeit ist zu groß für eine Zahl.</translation>
    </message>
    <message>
        <source>A time is a number and a unit: 11400y, 3d, 2.5h, 90min or 45s.</source>
        <translation>Eine Zeit ist eine Zahl mit einer Einheit: 11400y, 3d, 2.5h, 90min oder 45s.</translation>
    </message>
    <message>
        <source>The time needs a unit: s, min, h, d or y (11400y, 3d).</source>
        <translation>Die Zeit braucht eine Einheit: s, min, h, d oder y (11400y, 3d).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time: use s, min, h, d or y.</source>
        <translation>„%1“ ist keine Zeiteinheit: Verwenden Sie s, min, h, d oder y.</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 Jahr</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 Stunde</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 Minute</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 Sekunde</translation>
    </message>
</context>
<context>
    <name>drawing</name>
    <message>
        <source>The drawing module cannot be opened: %1</source>
        <translation>Das Zeichenmodul kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>equilibria</name>
    <message>
        <source>A half-cell is empty: write the cell as Zn|Zn2+||Cu2+|Cu.</source>
        <translation>Eine Halbzelle ist leer: Schreiben Sie die Zelle als Zn|Zn2+||Cu2+|Cu.</translation>
    </message>
    <message>
        <source>The table of electrode potentials has no half-cell %1.</source>
        <translation>Die Tabelle der Elektrodenpotentiale enthält keine Halbzelle %1.</translation>
    </message>
    <message>
        <source>A cell has two half-cells joined by ||: Zn|Zn2+||Cu2+|Cu.</source>
        <translation>Eine Zelle hat zwei Halbzellen, verbunden durch ||: Zn|Zn2+||Cu2+|Cu.</translation>
    </message>
    <message>
        <source>A strong acid gives all its protons: [H3O+] = %1 mol/L</source>
        <extracomment>%1 a concentration in mol/L</extracomment>
        <translation>Eine starke Säure gibt alle Protonen ab: [H3O+] = %1 mol/L</translation>
    </message>
    <message>
        <source>A strong base gives all its hydroxide: [OH−] = %1 mol/L</source>
        <translation>Eine starke Base gibt alle Hydroxid-Ionen ab: [OH−] = %1 mol/L</translation>
    </message>
    <message>
        <source>x is small beside c: x = [H3O+] = √(Ka·c) = √(%1 × %2) = %3 mol/L</source>
        <extracomment>%1 Ka, %2 the concentration, %3 the result</extracomment>
        <translation>x ist klein gegen c: x = [H3O+] = √(Ks·c) = √(%1 × %2) = %3 mol/L</translation>
    </message>
    <message>
        <source>Kb = Kw/Ka = %1</source>
        <extracomment>%1 Kb, %2 the concentration, %3 the result</extracomment>
        <translation>Kb = Kw/Ks = %1</translation>
    </message>
    <message>
        <source>x is small beside c: x = [OH−] = √(Kb·c) = √(%1 × %2) = %3 mol/L</source>
        <translation>x ist klein gegen c: x = [OH−] = √(Kb·c) = √(%1 × %2) = %3 mol/L</translation>
    </message>
    <message>
        <source>Buffer (Henderson–Hasselbalch): pH = pKa + log(c(base)/c(acid)) = %1 + log(%2/%3) = %4</source>
        <extracomment>%1 pKa, %2 the base&apos;s concentration, %3 the acid&apos;s, %4 the result</extracomment>
        <translation>Puffer (Henderson-Hasselbalch): pH = pKs + lg(c(Base)/c(Säure)) = %1 + lg(%2/%3) = %4</translation>
    </message>
    <message>
        <source>pH = −log[H3O+] = %1</source>
        <translation>pH = −lg[H3O+] = %1</translation>
    </message>
    <message>
        <source>The shortcut holds: its [H3O+] is within %1 % of the exact one.</source>
        <extracomment>%1 the error in per cent</extracomment>
        <translation>Die Näherung gilt: ihr [H3O+] weicht nur %1 % vom genauen Wert ab.</translation>
    </message>
    <message>
        <source>The shortcut fails: its [H3O+] is %1 % away from the exact one.</source>
        <translation>Die Näherung versagt: ihr [H3O+] weicht %1 % vom genauen Wert ab.</translation>
    </message>
    <message>
        <source>No solution given: write it as &quot;0.1 M CH3COOH&quot;.</source>
        <translation>Keine Lösung angegeben: Schreiben Sie sie als &quot;0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a concentration and a formula, such as &quot;0.1 M CH3COOH&quot;.</source>
        <translation>„%1“ ist keine Konzentration mit Formel wie &quot;0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 is neither a strong acid or base nor an acid, base or salt of the tables.</source>
        <translation>%1 ist weder eine starke Säure oder Base noch eine Säure, Base oder ein Salz der Tabellen.</translation>
    </message>
    <message>
        <source>pOH = −log[OH−] = %1; pH = pKw − pOH = %2 − pOH</source>
        <translation>pOH = −lg[OH−] = %1; pH = pKw − pOH = %2 − pOH</translation>
    </message>
    <message>
        <source>A concentration must be above zero and at most %1 mol/L.</source>
        <translation>Eine Konzentration muss größer als null und höchstens %1 mol/L sein.</translation>
    </message>
</context>
<context>
    <name>namecard</name>
    <message>
        <source>The name by the rules is %1.</source>
        <extracomment>after a formula found for a name that is not the preferred one; %1 the name by the rules</extracomment>
        <translation>Der Name nach den Regeln ist %1.</translation>
    </message>
    <message>
        <source>(named by rule)</source>
        <extracomment>marks a compound search&apos;s answer made by the naming rules, not found in the compound files</extracomment>
        <translation>(nach Regeln benannt)</translation>
    </message>
    <message>
        <source>Type a condensed formula, a SMILES string or a name.</source>
        <translation>Geben Sie eine Halbstrukturformel, einen SMILES-String oder einen Namen ein.</translation>
    </message>
    <message>
        <source>The name by the rules is %1: %2</source>
        <extracomment>%1 is the name the rules give, %2 the rule the typed name broke</extracomment>
        <translation>Der Name nach den Regeln ist %1: %2</translation>
    </message>
    <message>
        <source>The structure carries isotope labels (%1); the names and masses here are those of the natural elements, so it is not named.</source>
        <extracomment>%1 the isotopes, as &quot;C-13, H-2&quot;</extracomment>
        <translation>Die Struktur trägt Isotopenmarkierungen (%1); Namen und Massen gelten hier für die natürlichen Elemente, daher wird sie nicht benannt.</translation>
    </message>
    <message>
        <source>The text is too long for a structure or a name (%1 characters; at most %2 are read): %3</source>
        <extracomment>%1 the text&apos;s length, %2 the most characters read, %3 the start of the text</extracomment>
        <translation>Der Text ist zu lang für eine Struktur oder einen Namen (%1 Zeichen; höchstens %2 werden gelesen): %3</translation>
    </message>
    <message>
        <source>Beyond the naming rules: %1</source>
        <extracomment>a step line: %1 why the naming rules give no name</extracomment>
        <translation>Jenseits der Benennungsregeln: %1</translation>
    </message>
    <message>
        <source>The compound tables hold this compound as %1 (PubChem&apos;s name).</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>Die Verbindungstabellen führen diese Verbindung als %1 (Name bei PubChem).</translation>
    </message>
    <message>
        <source>The naming rules read this name as another structure (%1); the structure shown is the compound tables&apos;.</source>
        <extracomment>%1 the molecular formula of the structure the naming rules read</extracomment>
        <translation>Die Benennungsregeln lesen diesen Namen als eine andere Struktur (%1); gezeigt wird die Struktur der Verbindungstabellen.</translation>
    </message>
    <message>
        <source>From the compound tables: %1 (PubChem&apos;s name); the systematic name is the rules&apos; name of its structure.</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>Aus den Verbindungstabellen: %1 (Name bei PubChem); der systematische Name ist der Name seiner Struktur nach den Regeln.</translation>
    </message>
    <message>
        <source>From the compound tables: %1 (PubChem&apos;s name); the naming rules do not name it.</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>Aus den Verbindungstabellen: %1 (Name bei PubChem); die Benennungsregeln benennen sie nicht.</translation>
    </message>
</context>
<context>
    <name>namedraw::NameDrawWindow</name>
    <message>
        <source>Save drawing</source>
        <translation>Zeichnung speichern</translation>
    </message>
    <message>
        <source>Number the chain</source>
        <translation>Kette nummerieren</translation>
    </message>
    <message>
        <source>Systematic name</source>
        <translation>Systematischer Name</translation>
    </message>
    <message>
        <source>Retained name</source>
        <translation>Trivialname</translation>
    </message>
    <message>
        <source>Molecular formula</source>
        <translation>Summenformel</translation>
    </message>
    <message>
        <source>Condensed formula</source>
        <translation>Halbstrukturformel</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <extracomment>molar mass in grams per mole</extracomment>
        <translation>Molare Masse</translation>
    </message>
    <message>
        <source>InChIKey</source>
        <translation>InChIKey</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>No structure drawn</source>
        <translation>Keine Struktur gezeichnet</translation>
    </message>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation>%1 (Lesen bei Zeichen %2 abgebrochen)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Drawing of %1</source>
        <extracomment>%1 the compound&apos;s name and condensed formula</extracomment>
        <translation>Zeichnung von %1</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>The drawing was saved to %1.</source>
        <translation>Die Zeichnung wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Formula, SMILES or name:</source>
        <translation>Formel, SMILES oder Name:</translation>
    </message>
    <message>
        <source>Formula, SMILES or name</source>
        <translation>Formel, SMILES oder Name</translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation>Benennen und Zeichnen</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Systematic:</source>
        <translation>Systematisch:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the systematic name</source>
        <translation>Den systematischen Namen kopieren</translation>
    </message>
    <message>
        <source>Retained:</source>
        <translation>Trivialname:</translation>
    </message>
    <message>
        <source>Copy the retained name</source>
        <translation>Den Trivialnamen kopieren</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formeln</translation>
    </message>
    <message>
        <source>Molecular:</source>
        <translation>Summenformel:</translation>
    </message>
    <message>
        <source>Copy the molecular formula</source>
        <translation>Die Summenformel kopieren</translation>
    </message>
    <message>
        <source>Condensed:</source>
        <translation>Halbstruktur:</translation>
    </message>
    <message>
        <source>Copy the condensed formula</source>
        <translation>Die Halbstrukturformel kopieren</translation>
    </message>
    <message>
        <source>Molar mass:</source>
        <translation>Molare Masse:</translation>
    </message>
    <message>
        <source>InChIKey:</source>
        <translation>InChIKey:</translation>
    </message>
    <message>
        <source>Copy the InChIKey</source>
        <translation>Den InChIKey kopieren</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translatorcomment>the button saves the drawing as an SVG file; room: 70 px on one line, about 10 characters</translatorcomment>
        <translation>Als SVG…</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translatorcomment>the button saves the drawing as a PNG file; room: 66 px on one line, about 10 characters</translatorcomment>
        <translation>Als PNG…</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Copy steps</source>
        <translation>Schritte kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>die Zeichnung konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The drawing could not be saved to %1: %2.</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Die Zeichnung konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 (PubChem&apos;s name; beyond the naming rules)</source>
        <extracomment>in the systematic name&apos;s place, for a compound the naming rules do not name; %1 the compound tables&apos; name</extracomment>
        <translation>%1 (Name bei PubChem; jenseits der Benennungsregeln)</translation>
    </message>
</context>
<context>
    <name>naming</name>
    <message>
        <source>The second word should name an anion (-oate).</source>
        <translation>Das zweite Wort sollte ein Anion benennen (-oate).</translation>
    </message>
    <message>
        <source>Only esters of one acid group are read.</source>
        <translation>Nur Ester mit einer Säuregruppe werden gelesen.</translation>
    </message>
    <message>
        <source>The alkyl group was not read.</source>
        <translation>Die Alkylgruppe wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>The name was not read.</source>
        <translation>Der Name wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>Nothing to read.</source>
        <translation>Nichts zu lesen.</translation>
    </message>
    <message>
        <source>A name has no &quot;%1&quot;.</source>
        <translation>Ein Name enthält kein „%1“.</translation>
    </message>
    <message>
        <source>The name gives a carbon atom more than four bonds.</source>
        <translation>Der Name gibt einem Kohlenstoffatom mehr als vier Bindungen.</translation>
    </message>
    <message>
        <source>The parent chain is not the longest chain: the longest chain has %1 carbon atoms.</source>
        <translation>Die Hauptkette ist nicht die längste Kette: Die längste Kette hat %1 Kohlenstoffatome.</translation>
    </message>
    <message>
        <source>The numbering or the order of the prefixes does not follow the rules (lowest locants: principal group, then multiple bonds, then prefixes; prefixes in alphabetical order).</source>
        <translation>Die Nummerierung oder die Reihenfolge der Präfixe folgt nicht den Regeln (niedrigste Lokanten: ranghöchste funktionelle Gruppe, dann Mehrfachbindungen, dann Präfixe; Präfixe in alphabetischer Reihenfolge).</translation>
    </message>
    <message>
        <source>The chain is numbered from the wrong end: the rules give the lowest locants (principal group first, then multiple bonds, then prefixes).</source>
        <translation>Die Kette ist vom falschen Ende her nummeriert: Die Regeln verlangen die niedrigsten Lokanten (zuerst die ranghöchste funktionelle Gruppe, dann Mehrfachbindungen, dann Präfixe).</translation>
    </message>
    <message>
        <source>carboxylic acid</source>
        <translation>Carbonsäure</translation>
    </message>
    <message>
        <source>carboxylate</source>
        <translation>Carboxylat</translation>
    </message>
    <message>
        <source>ester</source>
        <translation>Ester</translation>
    </message>
    <message>
        <source>acyl halide</source>
        <translation>Acylhalogenid</translation>
    </message>
    <message>
        <source>amide</source>
        <translation>Amid</translation>
    </message>
    <message>
        <source>nitrile</source>
        <translation>Nitril</translation>
    </message>
    <message>
        <source>aldehyde</source>
        <translation>Aldehyd</translation>
    </message>
    <message>
        <source>ketone</source>
        <translation>Keton</translation>
    </message>
    <message>
        <source>alcohol</source>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>amine</source>
        <translation>Amin</translation>
    </message>
    <message>
        <source>it holds the most principal characteristic groups</source>
        <translation>sie enthält die meisten ranghöchsten funktionellen Gruppen</translation>
    </message>
    <message>
        <source>a ring ranks before a chain</source>
        <translation>ein Ring hat Vorrang vor einer Kette</translation>
    </message>
    <message>
        <source>it is the longest chain</source>
        <translation>sie ist die längste Kette</translation>
    </message>
    <message>
        <source>it has the most multiple bonds</source>
        <translation>sie hat die meisten Mehrfachbindungen</translation>
    </message>
    <message>
        <source>it has the most double bonds</source>
        <translation>sie hat die meisten Doppelbindungen</translation>
    </message>
    <message>
        <source>it carries the most substituents</source>
        <translation>sie trägt die meisten Substituenten</translation>
    </message>
    <message>
        <source>the free valence gets the lowest locant</source>
        <translation>die freie Valenz erhält den niedrigsten Lokanten</translation>
    </message>
    <message>
        <source>the principal characteristic group gets the lowest locant</source>
        <translation>die ranghöchste funktionelle Gruppe erhält den niedrigsten Lokanten</translation>
    </message>
    <message>
        <source>the multiple bonds get the lowest locants</source>
        <translation>die Mehrfachbindungen erhalten die niedrigsten Lokanten</translation>
    </message>
    <message>
        <source>the double bonds get the lowest locants</source>
        <translation>die Doppelbindungen erhalten die niedrigsten Lokanten</translation>
    </message>
    <message>
        <source>the prefixes together get the lowest locants</source>
        <translation>die Präfixe erhalten zusammen die niedrigsten Lokanten</translation>
    </message>
    <message>
        <source>the prefix cited first in alphabetical order gets the lowest locant</source>
        <translation>das in alphabetischer Reihenfolge zuerst genannte Präfix erhält den niedrigsten Lokanten</translation>
    </message>
    <message>
        <source>every choice gives the same name</source>
        <translation>jede Wahl ergibt denselben Namen</translation>
    </message>
    <message>
        <source>Principal characteristic group: %1, cited as the suffix &quot;-%2&quot;.</source>
        <translation>Ranghöchste funktionelle Gruppe: %1, angegeben als Suffix „-%2“.</translation>
    </message>
    <message>
        <source>No characteristic group is cited as a suffix: the parent is a hydrocarbon.</source>
        <translation>Keine funktionelle Gruppe wird als Suffix angegeben: Die Stammverbindung ist ein Kohlenwasserstoff.</translation>
    </message>
    <message>
        <source>benzene ring</source>
        <translation>Benzolring</translation>
    </message>
    <message numerus="yes">
        <source>ring of %n carbon atoms</source>
        <translation>
            <numerusform>Ring aus %n Kohlenstoffatom</numerusform>
            <numerusform>Ring aus %n Kohlenstoffatomen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>chain of %n carbon atoms</source>
        <translation>
            <numerusform>Kette aus %n Kohlenstoffatom</numerusform>
            <numerusform>Kette aus %n Kohlenstoffatomen</numerusform>
        </translation>
    </message>
    <message>
        <source>Parent: the %1 (%2).</source>
        <translation>Stammstruktur: %1 (%2).</translation>
    </message>
    <message>
        <source>It was chosen because %1.</source>
        <translation>Sie wurde gewählt, denn %1.</translation>
    </message>
    <message>
        <source>Numbering: %1.</source>
        <translation>Nummerierung: %1.</translation>
    </message>
    <message>
        <source>An ester is named as two words: the alkyl group on the oxygen (%1), then the acid&apos;s anion (%2).</source>
        <translation>Ein Ester wird mit zwei Wörtern benannt: zuerst die Alkylgruppe am Sauerstoff (%1), dann das Anion der Säure (%2).</translation>
    </message>
    <message>
        <source>A salt is named as two words: the metal cation (%1), then the carboxylate anion (%2).</source>
        <translation>Ein Salz wird mit zwei Wörtern benannt: zuerst das Metallkation (%1), dann das Carboxylat-Anion (%2).</translation>
    </message>
    <message>
        <source>At locant %1: %2, from the priorities of the groups (atomic numbers, sphere by sphere).</source>
        <translation>An Lokant %1: %2, aus den Prioritäten der Gruppen (Ordnungszahlen, Sphäre für Sphäre).</translation>
    </message>
    <message>
        <source>Some of the stated arrangement is not cited: it lies off the parent, or the priorities do not decide it.</source>
        <translation>Ein Teil der angegebenen räumlichen Anordnung wird nicht genannt: Er liegt außerhalb der Stammstruktur, oder die Prioritäten entscheiden ihn nicht.</translation>
    </message>
    <message>
        <source>The input states no spatial arrangement, so the name has no E/Z or R/S descriptor.</source>
        <translation>Die Eingabe gibt keine räumliche Anordnung an, daher hat der Name keinen E/Z- oder R/S-Deskriptor.</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Retained or traditional name: %1</source>
        <translation>Trivialname oder traditioneller Name: %1</translation>
    </message>
    <message>
        <source>A branch must follow an atom.</source>
        <translation>Eine Verzweigung muss auf ein Atom folgen.</translation>
    </message>
    <message>
        <source>This bracket closes no branch.</source>
        <translation>Diese Klammer schließt keine Verzweigung.</translation>
    </message>
    <message>
        <source>Two bond signs in a row.</source>
        <translation>Zwei Bindungszeichen hintereinander.</translation>
    </message>
    <message>
        <source>A dot must stand between two complete parts.</source>
        <translation>Ein Punkt muss zwischen zwei vollständigen Teilen stehen.</translation>
    </message>
    <message>
        <source>A ring number must follow an atom.</source>
        <translation>Eine Ringnummer muss auf ein Atom folgen.</translation>
    </message>
    <message>
        <source>&quot;%&quot; needs two digits.</source>
        <translation>„%“ braucht zwei Ziffern.</translation>
    </message>
    <message>
        <source>A bond sign needs an atom before it.</source>
        <translation>Ein Bindungszeichen braucht ein Atom davor.</translation>
    </message>
    <message>
        <source>A bond sign needs an atom after it.</source>
        <translation>Ein Bindungszeichen braucht ein Atom danach.</translation>
    </message>
    <message>
        <source>A branch is never closed.</source>
        <translation>Eine Verzweigung wird nie geschlossen.</translation>
    </message>
    <message>
        <source>This ring number is never closed.</source>
        <translation>Diese Ringnummer wird nie geschlossen.</translation>
    </message>
    <message>
        <source>An atom cannot bond to itself.</source>
        <translation>Ein Atom kann nicht an sich selbst binden.</translation>
    </message>
    <message>
        <source>These two atoms are bonded twice.</source>
        <translation>Diese beiden Atome sind doppelt miteinander verbunden.</translation>
    </message>
    <message>
        <source>The two ends of this ring bond differ.</source>
        <translation>Die beiden Enden dieser Ringbindung stimmen nicht überein.</translation>
    </message>
    <message>
        <source>No atom of a SMILES string starts here.</source>
        <translation>Hier beginnt kein Atom eines SMILES-Strings.</translation>
    </message>
    <message>
        <source>An element symbol is missing here.</source>
        <translation>Hier fehlt ein Elementsymbol.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an element symbol.</source>
        <translation>„%1“ ist kein Elementsymbol.</translation>
    </message>
    <message>
        <source>&quot;]&quot; expected here.</source>
        <translation>Hier wird „]“ erwartet.</translation>
    </message>
    <message>
        <source>The aromatic ring cannot be given alternating double bonds.</source>
        <translation>Dem aromatischen Ring lassen sich keine abwechselnden Doppelbindungen zuordnen.</translation>
    </message>
    <message>
        <source>The structure is too large.</source>
        <translation>Die Struktur ist zu groß.</translation>
    </message>
    <message>
        <source>A parent chain (meth, eth, prop, but, ...) was expected here.</source>
        <translation>Hier wurde eine Hauptkette (meth, eth, prop, but, ...) erwartet.</translation>
    </message>
    <message>
        <source>Locants are needed for several multiple bonds.</source>
        <translation>Für mehrere Mehrfachbindungen sind Lokanten nötig.</translation>
    </message>
    <message>
        <source>The number of locants does not match the multiplier.</source>
        <translation>Die Zahl der Lokanten passt nicht zum Zahlwort.</translation>
    </message>
    <message>
        <source>&quot;an&quot;, &quot;en&quot; or &quot;yn&quot; was expected after the chain&apos;s stem.</source>
        <translation>Nach dem Stamm der Kette wurde „an“, „en“ oder „yn“ erwartet.</translation>
    </message>
    <message>
        <source>An acyl halide needs its halide: chloride, bromide, fluoride or iodide.</source>
        <translation>Ein Acylhalogenid braucht sein Halogenid: chloride, bromide, fluoride oder iodide.</translation>
    </message>
    <message>
        <source>The name should end here.</source>
        <translation>Der Name sollte hier enden.</translation>
    </message>
    <message>
        <source>Locants were expected after the hyphen.</source>
        <translation>Nach dem Bindestrich wurden Lokanten erwartet.</translation>
    </message>
    <message>
        <source>A substituent name ends in &quot;yl&quot; here.</source>
        <translation>Der Name eines Substituenten endet hier auf „yl“.</translation>
    </message>
    <message>
        <source>A suffix (ol, one, al, oic acid, amine, ...) or the end of the name was expected here.</source>
        <translation>Hier wurde ein Suffix (ol, one, al, oic acid, amine, ...) oder das Ende des Namens erwartet.</translation>
    </message>
    <message>
        <source>A ring needs at least three atoms.</source>
        <translation>Ein Ring braucht mindestens drei Atome.</translation>
    </message>
    <message>
        <source>A double bond&apos;s locant does not fit the chain.</source>
        <translation>Der Lokant einer Doppelbindung passt nicht zur Kette.</translation>
    </message>
    <message>
        <source>A triple bond&apos;s locant does not fit the chain.</source>
        <translation>Der Lokant einer Dreifachbindung passt nicht zur Kette.</translation>
    </message>
    <message>
        <source>Locants are needed for several groups.</source>
        <translation>Für mehrere Gruppen sind Lokanten nötig.</translation>
    </message>
    <message>
        <source>This group can only sit at the end of the chain.</source>
        <translation>Diese Gruppe kann nur am Ende der Kette stehen.</translation>
    </message>
    <message>
        <source>A locant is larger than the chain.</source>
        <translation>Ein Lokant ist größer als die Kette.</translation>
    </message>
    <message>
        <source>This bracket is never closed.</source>
        <translation>Diese Klammer wird nie geschlossen.</translation>
    </message>
    <message>
        <source>A prefix name was expected here.</source>
        <translation>Hier wurde der Name eines Präfixes erwartet.</translation>
    </message>
    <message>
        <source>No prefix or parent name starts here.</source>
        <translation>Hier beginnt weder ein Präfix noch der Name eines Stammsystems.</translation>
    </message>
    <message>
        <source>A locant is larger than the parent chain or ring.</source>
        <translation>Ein Lokant ist größer als die Hauptkette oder der Ring.</translation>
    </message>
    <message>
        <source>More than twenty identical groups are beyond what Vorelle names.</source>
        <translation>Mehr als zwanzig gleiche Gruppen benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Vorelle names rings that stand alone; fused, bridged and linked ring systems are beyond it.</source>
        <translation>Vorelle benennt einzeln stehende Ringe; kondensierte, überbrückte und verknüpfte Ringsysteme benennt es nicht.</translation>
    </message>
    <message>
        <source>Rings with atoms other than carbon are beyond what Vorelle names.</source>
        <translation>Ringe mit anderen Atomen als Kohlenstoff benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Rings of this size are beyond what Vorelle names.</source>
        <translation>Ringe dieser Größe benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Rings with a triple bond are beyond what Vorelle names.</source>
        <translation>Ringe mit einer Dreifachbindung benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Vorelle names compounds of carbon, hydrogen, oxygen, nitrogen and the halogens.</source>
        <translation>Vorelle benennt Verbindungen aus Kohlenstoff, Wasserstoff, Sauerstoff, Stickstoff und den Halogenen.</translation>
    </message>
    <message>
        <source>Ions other than carboxylates are beyond what Vorelle names.</source>
        <translation>Andere Ionen als Carboxylate benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>An atom here has an unusual number of bonds (a radical or an unusual valence), which Vorelle does not name.</source>
        <translation>Ein Atom hat hier eine ungewöhnliche Zahl von Bindungen (ein Radikal oder eine ungewöhnliche Wertigkeit); das benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>A halogen here is not bonded to carbon.</source>
        <translation>Ein Halogen ist hier nicht an Kohlenstoff gebunden.</translation>
    </message>
    <message>
        <source>Peroxides and other oxygen-oxygen or oxygen-halogen bonds are beyond what Vorelle names.</source>
        <translation>Peroxide und andere Sauerstoff-Sauerstoff- oder Sauerstoff-Halogen-Bindungen benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Water and lone oxygen atoms are not organic compounds.</source>
        <translation>Wasser und einzelne Sauerstoffatome sind keine organischen Verbindungen.</translation>
    </message>
    <message>
        <source>Substituted amines, amides and other nitrogen groups are beyond what Vorelle names.</source>
        <translation>Substituierte Amine, Amide und andere Stickstoffgruppen benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>This nitrogen group is beyond what Vorelle names.</source>
        <translation>Diese Stickstoffgruppe benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Imines are beyond what Vorelle names.</source>
        <translation>Imine benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>A carbon with two double-bonded oxygens (carbon dioxide) is not named here.</source>
        <translation>Ein Kohlenstoffatom mit zwei doppelt gebundenen Sauerstoffatomen (Kohlenstoffdioxid) wird hier nicht benannt.</translation>
    </message>
    <message>
        <source>This nitrile is beyond what Vorelle names.</source>
        <translation>Dieses Nitril benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Carbonates, carbamates and other carbonyl groups with two heteroatoms are beyond what Vorelle names.</source>
        <translation>Carbonate, Carbamate und andere Carbonylgruppen mit zwei Heteroatomen benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Ketenes and other cumulated carbonyl compounds are beyond what Vorelle names.</source>
        <translation>Ketene und andere kumulierte Carbonylverbindungen benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>This group on a ring carbon is beyond what Vorelle names.</source>
        <translation>Diese Gruppe an einem Ringkohlenstoff benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>This ester is beyond what Vorelle names.</source>
        <translation>Diesen Ester benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Alkoxides are beyond what Vorelle names.</source>
        <translation>Alkoholate benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>This oxygen is beyond what Vorelle names.</source>
        <translation>Dieses Sauerstoffatom benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Anhydrides are beyond what Vorelle names.</source>
        <translation>Anhydride benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Chains longer than twenty carbons are beyond what Vorelle names.</source>
        <translation>Ketten mit mehr als zwanzig Kohlenstoffatomen benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>This ion is beyond what Vorelle names.</source>
        <translation>Dieses Ion benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>An ester written as a prefix (acyloxy) is beyond what Vorelle names.</source>
        <translation>Einen als Präfix geschriebenen Ester (Acyloxy) benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>This group as a prefix is beyond what Vorelle names.</source>
        <translation>Diese Gruppe als Präfix benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Substituents joined by a double bond (ylidene groups) are beyond what Vorelle names.</source>
        <translation>Durch eine Doppelbindung gebundene Substituenten (Yliden-Gruppen) benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>This substituent is beyond what Vorelle names.</source>
        <translation>Diesen Substituenten benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Unsaturated ring substituents are beyond what Vorelle names.</source>
        <translation>Ungesättigte Ring-Substituenten benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>This acyl halide is beyond what Vorelle names.</source>
        <translation>Dieses Acylhalogenid benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Several acyl halide groups are beyond what Vorelle names.</source>
        <translation>Mehrere Acylhalogenid-Gruppen benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Only one ester group at a time is named here.</source>
        <translation>Hier wird nur eine Estergruppe auf einmal benannt.</translation>
    </message>
    <message>
        <source>There is no carbon chain or ring to name here.</source>
        <translation>Hier gibt es keine Kohlenstoffkette und keinen Ring zu benennen.</translation>
    </message>
    <message>
        <source>Not every principal characteristic group lies on one chain or ring; such names are beyond Vorelle.</source>
        <translation>Nicht alle ranghöchsten funktionellen Gruppen liegen an einer Kette oder einem Ring; solche Namen bildet Vorelle nicht.</translation>
    </message>
    <message>
        <source>An ester beside a more senior group is beyond what Vorelle names.</source>
        <translation>Einen Ester neben einer ranghöheren Gruppe benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Cyclic esters (lactones) are beyond what Vorelle names.</source>
        <translation>Cyclische Ester (Lactone) benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>This salt is beyond what Vorelle names.</source>
        <translation>Dieses Salz benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Salts of more than one acid are beyond what Vorelle names.</source>
        <translation>Salze aus mehr als einer Säure benennt Vorelle nicht.</translation>
    </message>
    <message>
        <source>Only salts of a metal and a carboxylic acid are named here.</source>
        <translation>Hier werden nur Salze aus einem Metall und einer Carbonsäure benannt.</translation>
    </message>
    <message>
        <source>The charges of this salt do not add up to zero.</source>
        <translation>Die Ladungen dieses Salzes ergeben zusammen nicht null.</translation>
    </message>
    <message>
        <source>Only salts of carboxylic acids are named here.</source>
        <translation>Hier werden nur Salze von Carbonsäuren benannt.</translation>
    </message>
    <message>
        <source>There is no structure to name.</source>
        <translation>Es gibt keine Struktur zu benennen.</translation>
    </message>
    <message>
        <source>Compounds without carbon are named by the rules for inorganic compounds, not here.</source>
        <translation>Verbindungen ohne Kohlenstoff werden nach den Regeln für anorganische Verbindungen benannt, nicht hier.</translation>
    </message>
    <message>
        <source>Ions are beyond what Vorelle names; salts are named with their cation.</source>
        <translation>Ionen benennt Vorelle nicht; Salze werden mit ihrem Kation benannt.</translation>
    </message>
    <message>
        <source>The name describes a structure too large for Vorelle.</source>
        <translation>Der Name beschreibt eine Struktur, die für Vorelle zu groß ist.</translation>
    </message>
    <message>
        <source>This name can be split into its parts in too many ways to read; brackets around each compound prefix tell them apart.</source>
        <translation>Dieser Name lässt sich auf zu viele Arten in seine Teile zerlegen; Klammern um jedes zusammengesetzte Präfix machen sie eindeutig.</translation>
    </message>
    <message>
        <source>This name is too long to read: no name of a compound Vorelle names is this long.</source>
        <translation>Dieser Name ist zu lang zum Lesen: Kein Name einer Verbindung, die Vorelle benennt, ist so lang.</translation>
    </message>
    <message>
        <source>Brackets nest too deeply here: no name Vorelle reads needs more than a few levels.</source>
        <translation>Die Klammern sind hier zu tief verschachtelt: Kein Name, den Vorelle liest, braucht mehr als einige Ebenen.</translation>
    </message>
    <message>
        <source>A ring of fewer than eight atoms cannot hold a triple bond or two double bonds on one atom: no such compound exists.</source>
        <translation>Ein Ring mit weniger als acht Atomen kann keine Dreifachbindung und keine zwei Doppelbindungen an einem Atom tragen: Eine solche Verbindung gibt es nicht.</translation>
    </message>
    <message>
        <source>The descriptor %1 names no double bond or stereocentre that Vorelle can place in this structure.</source>
        <translation>Der Deskriptor %1 bezeichnet keine Doppelbindung und kein Stereozentrum, das Vorelle in dieser Struktur festlegen kann.</translation>
    </message>
    <message>
        <source>The name is built on a retained parent, which IUPAC keeps for general use; the preferred name is built on benzene or phenol.</source>
        <translation>Der Name baut auf einem beibehaltenen Stammnamen auf, den die IUPAC für den allgemeinen Gebrauch behält; der bevorzugte Name baut auf Benzol oder Phenol auf.</translation>
    </message>
    <message>
        <source>The locant of the multiple bond is left out, and here it matters: the name could mean %1.</source>
        <translation>Der Lokant der Mehrfachbindung fehlt, und hier kommt es auf ihn an: Der Name könnte %1 bedeuten.</translation>
    </message>
    <message>
        <source>The locant of the multiple bond is left out, and on a chain of more than three carbons it matters.</source>
        <translation>Der Lokant der Mehrfachbindung fehlt, und bei einer Kette mit mehr als drei Kohlenstoffatomen kommt es auf ihn an.</translation>
    </message>
    <message>
        <source>This prefix has no locant. If it belongs to the prefix before it, that compound prefix needs brackets, as in 2-(methylamino)ethanol.</source>
        <translation>Dieses Präfix hat keinen Lokanten. Gehört es zum Präfix davor, braucht dieses zusammengesetzte Präfix Klammern, wie in 2-(methylamino)ethanol.</translation>
    </message>
    <message>
        <source>This prefix needs a locant: on this parent it could sit in more than one place.</source>
        <translation>Dieses Präfix braucht einen Lokanten: An diesem Stammsystem könnte es an mehr als einer Stelle stehen.</translation>
    </message>
    <message>
        <source>A ketone&apos;s carbonyl carbon needs carbon on both sides; here it would be an aldehyde&apos;s.</source>
        <translation>Das Carbonylkohlenstoffatom eines Ketons braucht auf beiden Seiten Kohlenstoff; hier wäre es das eines Aldehyds.</translation>
    </message>
    <message>
        <source>A branch must hold at least one atom.</source>
        <translation>Eine Verzweigung muss mindestens ein Atom enthalten.</translation>
    </message>
    <message>
        <source>A ring number cannot stand alone in a branch.</source>
        <translation>Eine Ringnummer kann nicht allein in einer Verzweigung stehen.</translation>
    </message>
    <message>
        <source>No isotope has so large a mass number.</source>
        <translation>Kein Isotop hat eine so große Massenzahl.</translation>
    </message>
    <message>
        <source>The mass number %1 is smaller than the number of protons of %2.</source>
        <extracomment>%1 a mass number, %2 an element symbol: &quot;[1C]&quot; has fewer nucleons than protons</extracomment>
        <translation>Die Massenzahl %1 ist kleiner als die Protonenzahl von %2.</translation>
    </message>
    <message>
        <source>No atom carries so large a charge.</source>
        <translation>Kein Atom trägt eine so große Ladung.</translation>
    </message>
    <message>
        <source>The aromatic rings are too many to be given alternating double bonds.</source>
        <translation>Die aromatischen Ringe sind zu viele, um ihnen abwechselnde Doppelbindungen zu geben.</translation>
    </message>
    <message>
        <source>An aromatic atom (a small letter) must lie in a ring of aromatic atoms.</source>
        <translation>Ein aromatisches Atom (ein Kleinbuchstabe) muss in einem Ring aus aromatischen Atomen liegen.</translation>
    </message>
    <message>
        <source>This %1 atom has more bonds than its valence allows.</source>
        <extracomment>%1 the element symbol</extracomment>
        <translation>Dieses %1-Atom hat mehr Bindungen, als seine Wertigkeit zulässt.</translation>
    </message>
    <message>
        <source>A triple bond cannot lie in a ring of fewer than eight atoms.</source>
        <translation>Eine Dreifachbindung kann nicht in einem Ring aus weniger als acht Atomen liegen.</translation>
    </message>
    <message>
        <source>An atom with two double bonds (an allene) cannot lie in a ring of fewer than eight atoms.</source>
        <translation>Ein Atom mit zwei Doppelbindungen (ein Allen) kann nicht in einem Ring aus weniger als acht Atomen liegen.</translation>
    </message>
</context>
<context>
    <name>naming::Namer</name>
    <message>
        <source>Prefix %1 at %2: %3</source>
        <translation>Präfix %1 an Position %2: %3</translation>
    </message>
</context>
<context>
    <name>nuclear</name>
    <message>
        <source>electron capture</source>
        <translation>Elektroneneinfang</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>Spontanspaltung</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>α-Zerfall</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>β−-Zerfall</translation>
    </message>
    <message>
        <source>β+ decay (positron emission)</source>
        <translation>β+-Zerfall (Positronenemission)</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>Neutronenemission</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>Protonenemission</translation>
    </message>
    <message>
        <source>γ emission</source>
        <translation>γ-Emission</translation>
    </message>
    <message>
        <source>nuclear fission</source>
        <translation>Kernspaltung</translation>
    </message>
    <message>
        <source>nuclear fusion</source>
        <translation>Kernfusion</translation>
    </message>
    <message>
        <source>The products already have a larger mass number than the reactants: no particle has a negative mass number.</source>
        <translation>Die Produkte haben bereits eine größere Massenzahl als die Edukte: Kein Teilchen hat eine negative Massenzahl.</translation>
    </message>
    <message>
        <source>No particle has mass number %1 and charge %2.</source>
        <translation>Kein Teilchen hat die Massenzahl %1 und die Ladung %2.</translation>
    </message>
    <message>
        <source>The missing particle would have mass number %1 and atomic number %2, which is no known nuclide.</source>
        <translation>Das fehlende Teilchen hätte die Massenzahl %1 und die Ordnungszahl %2; das ist kein bekanntes Nuklid.</translation>
    </message>
    <message>
        <source>A side of the equation has an empty place between two plus signs, or no species at all.</source>
        <translation>Eine Seite der Gleichung hat eine leere Stelle zwischen zwei Pluszeichen oder gar kein Teilchen.</translation>
    </message>
    <message>
        <source>Only one unknown &quot;?&quot; can be worked out.</source>
        <translation>Nur ein unbekanntes „?“ kann berechnet werden.</translation>
    </message>
    <message>
        <source>The mass number is not conserved: %1 on the left, %2 on the right.</source>
        <translation>Die Massenzahl bleibt nicht erhalten: %1 links, %2 rechts.</translation>
    </message>
    <message>
        <source>The charge (atomic number) is not conserved: %1 on the left, %2 on the right.</source>
        <translation>Die Ladung (Ordnungszahl) bleibt nicht erhalten: %1 links, %2 rechts.</translation>
    </message>
    <message>
        <source>Both sides hold the same nuclei: nothing changes, so this is no nuclear reaction.</source>
        <translation>Beide Seiten enthalten dieselben Kerne: Nichts ändert sich, also ist dies keine Kernreaktion.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the &quot;?&quot; stands for the whole unknown, its count included, so it is written alone.</source>
        <translation>„%1“: Das „?“ steht für das ganze Unbekannte samt seiner Anzahl und wird daher allein geschrieben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the count in front of a particle is a whole number from 1 to %2.</source>
        <extracomment>%1 the species as typed, %2 the largest count</extracomment>
        <translation>„%1“: Die Anzahl vor einem Teilchen ist eine ganze Zahl von 1 bis %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chemical formula: a &quot;?&quot; is worked out only in nuclear equations. For a chemical equation leave the &quot;?&quot; out; the balancer finds the coefficients.</source>
        <extracomment>%1 a chemical formula typed in an equation with a &quot;?&quot;</extracomment>
        <translation>„%1“ ist eine chemische Formel: Ein „?“ wird nur in Kerngleichungen berechnet. Lassen Sie bei einer chemischen Gleichung das „?“ weg; der Ausgleicher findet die Koeffizienten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chemical formula, and a nuclear equation holds only nuclides and particles.</source>
        <translation>„%1“ ist eine chemische Formel, und eine Kerngleichung enthält nur Nuklide und Teilchen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a nuclide or particle. Write nuclides as U-238, 238U or uranium-238, and particles as n, p, e-, e+, α (or He-4), γ, νe (or v) and ν̄e (or antinu).</source>
        <translation>„%1“ ist kein Nuklid und kein Teilchen. Schreiben Sie Nuklide als U-238, 238U oder uranium-238 und Teilchen als n, p, e-, e+, α (oder He-4), γ, νe (oder v) und ν̄e (oder antinu).</translation>
    </message>
    <message>
        <source>A nuclear reaction goes one way only: write its arrow as -&gt;, not as an equilibrium arrow such as &lt;-&gt;.</source>
        <translation>Eine Kernreaktion verläuft nur in eine Richtung: Schreiben Sie ihren Pfeil als -&gt;, nicht als Gleichgewichtspfeil wie &lt;-&gt;.</translation>
    </message>
    <message>
        <source>%1 is not in the nuclide table (NUBASE2020): no such nuclide or excited state is known.</source>
        <extracomment>%1 a nuclide as typed, such as C-14m</extracomment>
        <translation>%1 steht nicht in der Nuklidtabelle (NUBASE2020): Ein solches Nuklid oder ein solcher angeregter Zustand ist nicht bekannt.</translation>
    </message>
    <message>
        <source>The lepton number is not conserved: %1 on the left, %2 on the right.</source>
        <extracomment>e− and νe count +1, e+ and ν̄e −1</extracomment>
        <translation>Die Leptonenzahl bleibt nicht erhalten: %1 links, %2 rechts.</translation>
    </message>
    <message>
        <source>The equation is complete without the &quot;?&quot;: %1.</source>
        <extracomment>%1 the equation as typed without its &quot;?&quot;, and the kind of its step</extracomment>
        <translation>Die Gleichung ist ohne das „?“ vollständig: %1.</translation>
    </message>
    <message>
        <source>double β− decay</source>
        <translation>doppelter β−-Zerfall</translation>
    </message>
    <message>
        <source>double β+ decay</source>
        <translation>doppelter β+-Zerfall</translation>
    </message>
    <message>
        <source>cluster decay</source>
        <translation>Clusterzerfall</translation>
    </message>
    <message>
        <source>%1 is not in the nuclide table.</source>
        <translation>%1 steht nicht in der Nuklidtabelle.</translation>
    </message>
    <message>
        <source>%1 is stable: it does not decay.</source>
        <translation>%1 ist stabil: Es zerfällt nicht.</translation>
    </message>
    <message>
        <source>The table knows no decay of %1.</source>
        <translation>Die Tabelle kennt keinen Zerfall von %1.</translation>
    </message>
    <message>
        <source>This is not one step of the decay of %1, which the nuclide table lists as: %2.</source>
        <translation>Dies ist kein einzelner Schritt des Zerfalls von %1; die Nuklidtabelle nennt für ihn: %2.</translation>
    </message>
    <message>
        <source>photodisintegration</source>
        <translation>Kernphotoeffekt</translation>
    </message>
    <message>
        <source>A γ that breaks a nucleus up leaves more than one particle, which one &quot;?&quot; cannot stand for: write them out, such as %1 -&gt; %2.</source>
        <translation>Ein γ, das einen Kern zerlegt, hinterlässt mehr als ein Teilchen, für die ein einzelnes „?“ nicht stehen kann: Schreiben Sie sie aus, etwa %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>The same nuclei stand on both sides: no nucleus changes, so this is no nuclear reaction.</source>
        <translation>Auf beiden Seiten stehen dieselben Kerne: Kein Kern ändert sich, also ist dies keine Kernreaktion.</translation>
    </message>
    <message>
        <source>No nucleus or nucleon stands before the arrow, so this is no nuclear reaction.</source>
        <translation>Vor dem Pfeil steht kein Kern und kein Nukleon, also ist dies keine Kernreaktion.</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not become %2 in one step: its decay series leads there by %3 α and %n β− decays.</source>
        <extracomment>%1 the parent, %2 the product, %3 how many α decays; %n how many β− decays</extracomment>
        <translation>
            <numerusform>%1 wird nicht in einem Schritt zu %2: Seine Zerfallsreihe führt über %3 α- und %n β−-Zerfall dorthin.</numerusform>
            <numerusform>%1 wird nicht in einem Schritt zu %2: Seine Zerfallsreihe führt über %3 α- und %n β−-Zerfälle dorthin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 does not become %2 in one step: a decay series would lead there by %3 α and %n β+ decays or electron captures.</source>
        <extracomment>%1 the parent, %2 the product, %3 how many α decays; %n how many β+ decays or electron captures</extracomment>
        <translation>
            <numerusform>%1 wird nicht in einem Schritt zu %2: Eine Zerfallsreihe führte über %3 α-Zerfälle und %n β+-Zerfall oder Elektroneneinfang dorthin.</numerusform>
            <numerusform>%1 wird nicht in einem Schritt zu %2: Eine Zerfallsreihe führte über %3 α-Zerfälle und %n β+-Zerfälle oder Elektroneneinfänge dorthin.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nucleus</name>
    <message>
        <source>stable</source>
        <translation>stabil</translation>
    </message>
    <message>
        <source>chain ends here</source>
        <extracomment>The chain stops at a nuclide whose decay leads to no single daughter in the table.</extracomment>
        <translation>Reihe endet hier</translation>
    </message>
    <message>
        <source>Protons: %1, neutrons: %2, mass number: %3</source>
        <translation>Protonen: %1, Neutronen: %2, Massenzahl: %3</translation>
    </message>
    <message>
        <source>Atomic mass: %1 u</source>
        <translation>Atommasse: %1 u</translation>
    </message>
    <message>
        <source>Half-life: %1</source>
        <translation>Halbwertszeit: %1</translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation>Zerfall: %1</translation>
    </message>
    <message>
        <source>Natural abundance: %1</source>
        <translation>Natürliche Häufigkeit: %1</translation>
    </message>
    <message>
        <source>Spin and parity: %1</source>
        <translation>Spin und Parität: %1</translation>
    </message>
    <message>
        <source>Isomers: %1</source>
        <translation>Isomere: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation>„%1“ bezeichnet kein Nuklid der Tabelle. Schreiben Sie es als C-14, 14C oder carbon-14.</translation>
    </message>
    <message>
        <source>%1 is stable: it has no half-life.</source>
        <translation>%1 ist stabil: Es hat keine Halbwertszeit.</translation>
    </message>
    <message>
        <source>The half-life of %1 is not known (%2).</source>
        <translation>Die Halbwertszeit von %1 ist nicht bekannt (%2).</translation>
    </message>
</context>
<context>
    <name>nucleus::Chart</name>
    <message>
        <source>stable</source>
        <translation>stabil</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>β−-Zerfall</translation>
    </message>
    <message>
        <source>β+ decay or electron capture</source>
        <translation>β+-Zerfall oder Elektroneneinfang</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>α-Zerfall</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>Spontanspaltung</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>Protonenemission</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>Neutronenemission</translation>
    </message>
    <message>
        <source>other decay</source>
        <translation>anderer Zerfall</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>Zerfall unbekannt</translation>
    </message>
</context>
<context>
    <name>nucleus::ChartWindow</name>
    <message>
        <source>&amp;Go to nuclide:</source>
        <translation>&amp;Gehe zu Nuklid:</translation>
    </message>
    <message>
        <source>Go to nuclide</source>
        <translation>Gehe zu Nuklid</translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation>zum Beispiel C-14</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Chart of the nuclides, scrolled</source>
        <translation>Nuklidkarte, verschiebbar</translation>
    </message>
    <message>
        <source>Click a nuclide, or move to it with the arrow keys and press Enter, to see its details and decay chain.</source>
        <translation>Klicken Sie auf ein Nuklid oder gehen Sie mit den Pfeiltasten dorthin und drücken Sie Enter, um seine Angaben und seine Zerfallsreihe zu sehen.</translation>
    </message>
    <message>
        <source>No nuclide &quot;%1&quot; in the chart.</source>
        <translation>Kein Nuklid „%1“ in der Karte.</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>Farbe für %1</translation>
    </message>
    <message>
        <source>Double lines: magic numbers 2, 8, 20, 28, 50, 82, 126</source>
        <translation>Doppellinien: magische Zahlen 2, 8, 20, 28, 50, 82, 126</translation>
    </message>
</context>
<context>
    <name>nucleus::DecayChainView</name>
    <message>
        <source>Decay chain</source>
        <translation>Zerfallsreihe</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuklid</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Zerfall</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Halbwertszeit</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stabil</translation>
    </message>
</context>
<context>
    <name>nucleus::DecayWindow</name>
    <message>
        <source>atoms</source>
        <extracomment>The unit of a number of atoms in the decay calculator.</extracomment>
        <translation>Atome</translation>
    </message>
    <message>
        <source>Radioactive decay: N = N0 · (1/2)^(t ÷ T½). Leave one of N0, N, t and T½ empty.</source>
        <translation>Radioaktiver Zerfall: N = N0 · (1/2)^(t ÷ T½). Lassen Sie eines von N0, N, t und T½ leer.</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuklid</translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation>zum Beispiel C-14</translation>
    </message>
    <message>
        <source>N&amp;uclide:</source>
        <translation>N&amp;uklid:</translation>
    </message>
    <message>
        <source>Use its &amp;half-life</source>
        <translation>Seine &amp;Halbwertszeit verwenden</translation>
    </message>
    <message>
        <source>Use its half-life</source>
        <translation>Seine Halbwertszeit verwenden</translation>
    </message>
    <message>
        <source>N0 and N as</source>
        <translation>N0 und N als</translation>
    </message>
    <message>
        <source>amount of substance</source>
        <translation>Stoffmenge</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>number of atoms</source>
        <translation>Anzahl der Atome</translation>
    </message>
    <message>
        <source>N0 and N &amp;as:</source>
        <translation>N0 und N &amp;als:</translation>
    </message>
    <message>
        <source>N0 (at the start)</source>
        <translation>N0 (zu Beginn)</translation>
    </message>
    <message>
        <source>N (left after the time t)</source>
        <translation>N (nach der Zeit t übrig)</translation>
    </message>
    <message>
        <source>t (time passed)</source>
        <translation>t (vergangene Zeit)</translation>
    </message>
    <message>
        <source>T½ (half-life)</source>
        <translation>T½ (Halbwertszeit)</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Einheit von %1</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Show the &amp;decay chain of the nuclide</source>
        <translation>&amp;Zerfallsreihe des Nuklids zeigen</translation>
    </message>
    <message>
        <source>Show the decay chain of the nuclide</source>
        <translation>Zerfallsreihe des Nuklids zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 holds no number.</source>
        <translation>%1 enthält keine Zahl.</translation>
    </message>
    <message>
        <source>Leave exactly one of the four boxes empty: that one is worked out.</source>
        <translation>Lassen Sie genau eines der vier Felder leer: Dieses wird berechnet.</translation>
    </message>
    <message>
        <source>Decay constant λ = ln 2 ÷ T½ = %1 s⁻¹</source>
        <translation>Zerfallskonstante λ = ln 2 ÷ T½ = %1 s⁻¹</translation>
    </message>
    <message>
        <source> (%1 per %2)</source>
        <translation> (%1 pro %2)</translation>
    </message>
    <message>
        <source>%1 is %2 atoms</source>
        <translation>%1 sind %2 Atome</translation>
    </message>
    <message>
        <source>%1 has an activity of %2 Bq</source>
        <translation>%1 hat eine Aktivität von %2 Bq</translation>
    </message>
    <message>
        <source>(molar mass of %1: %2 g/mol)</source>
        <translation>(molare Masse von %1: %2 g/mol)</translation>
    </message>
    <message>
        <source>For the activity of a mass, take the half-life from a nuclide: its molar mass is needed.</source>
        <translation>Für die Aktivität einer Masse nehmen Sie die Halbwertszeit von einem Nuklid: Dessen molare Masse wird gebraucht.</translation>
    </message>
</context>
<context>
    <name>nucleus::IsotopesWindow</name>
    <message>
        <source>&amp;Element:</source>
        <translation>&amp;Element:</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>&amp;Sort by:</source>
        <translation>&amp;Sortieren nach:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Absteigend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Mass number</source>
        <translation>Massenzahl</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuklid</translation>
    </message>
    <message>
        <source>Atomic mass (u)</source>
        <translation>Atommasse (u)</translation>
    </message>
    <message>
        <source>Natural abundance</source>
        <translation>Natürliche Häufigkeit</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Halbwertszeit</translation>
    </message>
    <message>
        <source>Decay modes</source>
        <translation>Zerfallsarten</translation>
    </message>
    <message>
        <source>Spin and parity</source>
        <translation>Spin und Parität</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Relative atomic mass from abundances</source>
        <translation>&amp;Relative Atommasse aus Häufigkeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Isotopes of %1 (Z = %2)</source>
        <translation>Isotope von %1 (Z = %2)</translation>
    </message>
    <message>
        <source>Isotopes of %1</source>
        <translation>Isotope von %1</translation>
    </message>
    <message>
        <source>“Relative atomic mass from abundances” works it out from this table.</source>
        <translation>„Relative Atommasse aus Häufigkeiten“ berechnet sie aus dieser Tabelle.</translation>
    </message>
    <message>
        <source>%1 has no isotope found in nature with a known abundance, so its relative atomic mass cannot be worked from abundances.</source>
        <translation>%1 hat kein in der Natur vorkommendes Isotop mit bekannter Häufigkeit, daher lässt sich seine relative Atommasse nicht aus Häufigkeiten berechnen.</translation>
    </message>
    <message numerus="yes">
        <source>Relative atomic mass of %1 from the abundances of its isotopes in nature (%n in all): Σ(abundance × mass) ÷ Σ abundance = %2.</source>
        <translation>
            <numerusform>Relative Atommasse von %1 aus den Häufigkeiten seiner Isotope in der Natur (%n insgesamt): Σ(Häufigkeit × Masse) ÷ Σ Häufigkeit = %2.</numerusform>
            <numerusform>Relative Atommasse von %1 aus den Häufigkeiten seiner Isotope in der Natur (%n insgesamt): Σ(Häufigkeit × Masse) ÷ Σ Häufigkeit = %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The standard atomic weight is %1; the difference is %2.</source>
        <translation>Das Standardatomgewicht ist %1; der Unterschied beträgt %2.</translation>
    </message>
</context>
<context>
    <name>nucleus::NuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Nuklidkarte</translation>
    </message>
</context>
<context>
    <name>nuclides</name>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 Jahr</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 Stunde</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 Minute</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 Sekunde</translation>
    </message>
    <message>
        <source>%1 milliseconds</source>
        <translation>%1 Millisekunden</translation>
    </message>
    <message>
        <source>%1 millisecond</source>
        <translation>%1 Millisekunde</translation>
    </message>
    <message>
        <source>%1 microseconds</source>
        <translation>%1 Mikrosekunden</translation>
    </message>
    <message>
        <source>%1 microsecond</source>
        <translation>%1 Mikrosekunde</translation>
    </message>
    <message>
        <source>%1 nanoseconds</source>
        <translation>%1 Nanosekunden</translation>
    </message>
    <message>
        <source>%1 nanosecond</source>
        <translation>%1 Nanosekunde</translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation>Neutron</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stabil</translation>
    </message>
    <message>
        <source>particle-unstable</source>
        <translation>teilcheninstabil</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>weniger als %1</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <extracomment>A half-life from the trends of neighbouring nuclides, not measured.</extracomment>
        <translation>%1 (geschätzt)</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>β−-Zerfall</translation>
    </message>
    <message>
        <source>β+ decay</source>
        <translation>β+-Zerfall</translation>
    </message>
    <message>
        <source>electron capture</source>
        <translation>Elektroneneinfang</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>α-Zerfall</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>Spontanspaltung</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>Protonenemission</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>Neutronenemission</translation>
    </message>
    <message>
        <source>isomeric transition</source>
        <translation>Isomerieübergang</translation>
    </message>
    <message>
        <source>other decay</source>
        <translation>anderer Zerfall</translation>
    </message>
    <message>
        <source>share unknown</source>
        <extracomment>A decay mode that has been seen but whose share is not known.</extracomment>
        <translation>Anteil unbekannt</translation>
    </message>
    <message>
        <source>%1, stable</source>
        <translation>%1, stabil</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>Zerfall unbekannt</translation>
    </message>
    <message>
        <source>%1, %2, half-life %3</source>
        <translation>%1, %2, Halbwertszeit %3</translation>
    </message>
</context>
<context>
    <name>periodic::PeriodicPage</name>
    <message>
        <source>Isotopes of %1…</source>
        <translation>Isotope von %1…</translation>
    </message>
</context>
<context>
    <name>plots</name>
    <message>
        <source>%1 against %2</source>
        <extracomment>The plot&apos;s title: the quantity on the Y axis against the one on the X axis.</extracomment>
        <translation>%1 gegen %2</translation>
    </message>
</context>
<context>
    <name>plots::PlotView</name>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>No element has values for both axes.</source>
        <translation>Kein Element hat Werte für beide Achsen.</translation>
    </message>
</context>
<context>
    <name>plots::PlotWindow</name>
    <message>
        <source>X axis</source>
        <translation>X-Achse</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>From atomic number</source>
        <translation>Ab Ordnungszahl</translation>
    </message>
    <message>
        <source>To atomic number</source>
        <translation>Bis Ordnungszahl</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <extracomment>Sets the range of atomic numbers back to every element, 1 to 118.</extracomment>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>All atomic numbers</source>
        <translation>Alle Ordnungszahlen</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Axes from &amp;zero</source>
        <translation>Achsen ab &amp;Null</translation>
    </message>
    <message>
        <source>Axes from zero</source>
        <translation>Achsen ab Null</translation>
    </message>
    <message>
        <source>&amp;X axis:</source>
        <translation>&amp;X-Achse:</translation>
    </message>
    <message>
        <source>&amp;Y axis:</source>
        <translation>&amp;Y-Achse:</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>An&amp;zeigen:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>T&amp;emperatures in:</source>
        <translation>T&amp;emperaturen in:</translation>
    </message>
    <message>
        <source>Data table</source>
        <translation>Datentabelle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Elements to plot</source>
        <translation>Elemente im Diagramm</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Ticked elements</source>
        <extracomment>A list of every element with a tick box; the ticked ones are plotted when &quot;Show&quot; is &quot;Ticked elements&quot;.</extracomment>
        <translation>Angekreuzte Elemente</translation>
    </message>
    <message>
        <source>PNG resolution</source>
        <translation>PNG-Auflösung</translation>
    </message>
    <message>
        <source>Save &amp;PNG…</source>
        <translation>&amp;PNG speichern…</translation>
    </message>
    <message>
        <source>Save S&amp;VG…</source>
        <translation>SV&amp;G speichern…</translation>
    </message>
    <message>
        <source>Save &amp;CSV…</source>
        <translation>&amp;CSV speichern…</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>Auf&amp;lösung:</translation>
    </message>
    <message>
        <source>Save plot as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Save plot as SVG</source>
        <translation>Diagramm als SVG speichern</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>Save plotted points as CSV</source>
        <translation>Gezeichnete Punkte als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Alle Elemente</translation>
    </message>
    <message>
        <source>%1-block</source>
        <extracomment>%1 is the block&apos;s letter: s, p, d or f.</extracomment>
        <translation>%1-Block</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periode %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>Schätzwert</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Plot copied</source>
        <translation>Diagramm kopiert</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>Das Bild konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>plotting</name>
    <message>
        <source>Atomic number</source>
        <translation>Ordnungszahl</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>Ordnungszahl</translation>
    </message>
    <message>
        <source>Atomic mass</source>
        <translation>Atommasse</translation>
    </message>
    <message>
        <source>atomic mass</source>
        <translation>Atommasse</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Elektronegativität (Pauling)</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>Elektronegativität</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Kovalenzradius</translation>
    </message>
    <message>
        <source>covalent radius</source>
        <translation>Kovalenzradius</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Erste Ionisierungsenergie</translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation>erste Ionisierungsenergie</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Schmelzpunkt</translation>
    </message>
    <message>
        <source>melting point</source>
        <translation>Schmelzpunkt</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Siedepunkt</translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation>Siedepunkt</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Jahr der Entdeckung</translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation>Jahr der Entdeckung</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Alkalimetalle</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>Erdalkalimetalle</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Übergangsmetalle</translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation>Andere Metalle</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Halbmetalle</translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translation>Übrige Nichtmetalle</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>Nichtmetalle</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogene</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>Edelgase</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanoide</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinoide</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Nicht klassifiziert</translation>
    </message>
    <message>
        <source>No value: %1</source>
        <extracomment>Followed by the symbols of the elements the plot leaves out, for want of a figure.</extracomment>
        <translation>Kein Wert: %1</translation>
    </message>
    <message>
        <source>(estimate)</source>
        <translation>(Schätzwert)</translation>
    </message>
    <message>
        <source>%1 (g/cm³; gases at 0 °C and %2 kPa)</source>
        <extracomment>The unit of the density axis; the gases&apos; densities are those at standard temperature and pressure. %1: the axis&apos;s quantity; %2: 101.325 in the user&apos;s notation</extracomment>
        <translation>%1 (g/cm³; Gase bei 0 °C und %2 kPa)</translation>
    </message>
    <message>
        <source>(gas at 0 °C and %1 kPa)</source>
        <extracomment>%1: 101.325 in the user&apos;s notation</extracomment>
        <translation>(Gas bei 0 °C und %1 kPa)</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>Your name cannot be read: %1</source>
        <extracomment>%1 why a typed name cannot be read</extracomment>
        <translation>Ihr Name kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Your name gives the same structure; the preferred name is %1.</source>
        <extracomment>%1 the preferred name</extracomment>
        <translation>Ihr Name ergibt dieselbe Struktur; der bevorzugte Name ist %1.</translation>
    </message>
    <message>
        <source>These are the right atoms, but write the condensed structural formula, which shows how they join.</source>
        <translation>Das sind die richtigen Atome, aber schreiben Sie die Halbstrukturformel, die zeigt, wie sie verbunden sind.</translation>
    </message>
    <message>
        <source>Type the condensed structural formula, such as CH3CH(OH)CH3.</source>
        <translation>Geben Sie die Halbstrukturformel ein, etwa CH3CH(OH)CH3.</translation>
    </message>
</context>
<context>
    <name>thermo</name>
    <message>
        <source>A nuclear equation has no enthalpy of formation data: type a chemical equation.</source>
        <translation>Für eine Kerngleichung gibt es keine Bildungsenthalpien: Geben Sie eine chemische Gleichung ein.</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>fest</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>flüssig</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gasförmig</translation>
    </message>
    <message>
        <source>aqueous</source>
        <translation>gelöst in Wasser</translation>
    </message>
    <message>
        <source>%1 kJ/mol</source>
        <extracomment>%1 an energy per mole of reaction</extracomment>
        <translation>%1 kJ/mol</translation>
    </message>
    <message>
        <source>%1 J/(mol·K)</source>
        <extracomment>%1 an entropy change per mole of reaction</extracomment>
        <translation>%1 J/(mol·K)</translation>
    </message>
    <message>
        <source>%1 K (%2 °C)</source>
        <extracomment>%1 a temperature in kelvin, %2 the same in degrees Celsius</extracomment>
        <translation>%1 K (%2 °C)</translation>
    </message>
    <message>
        <source>log₁₀ K = %1</source>
        <extracomment>%1 the decimal logarithm of an equilibrium constant too large or small to write out</extracomment>
        <translation>log₁₀ K = %1</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
    <message>
        <source>Products:</source>
        <translation>Produkte:</translation>
    </message>
    <message>
        <source>Reactants:</source>
        <translation>Edukte:</translation>
    </message>
    <message>
        <source>%1 = Σν(products) − Σν(reactants) = %2 − (%3) = %4 %5</source>
        <extracomment>%1 ΔrH°, ΔrS° or ΔrG°, %2 Σν of the products, %3 Σν of the reactants, %4 the difference, %5 its unit</extracomment>
        <translation>%1 = Σν(Produkte) − Σν(Edukte) = %2 − (%3) = %4 %5</translation>
    </message>
    <message>
        <source>The table holds no standard data for %1: no total that needs them is given.</source>
        <extracomment>%1 the species the data table lacks, joined by commas</extracomment>
        <translation>Die Tabelle enthält keine Standarddaten für %1: Keine Summe, die sie braucht, wird angegeben.</translation>
    </message>
    <message>
        <source>The table gives only some figures for %1.</source>
        <extracomment>%1 a species with its state</extracomment>
        <translation>Die Tabelle gibt für %1 nur einen Teil der Werte an.</translation>
    </message>
    <message>
        <source>exothermic, heat is given out to the surroundings.</source>
        <translation>exotherm, Wärme wird an die Umgebung abgegeben.</translation>
    </message>
    <message>
        <source>endothermic, heat is taken in from the surroundings.</source>
        <translation>endotherm, Wärme wird aus der Umgebung aufgenommen.</translation>
    </message>
    <message>
        <source>neither exothermic nor endothermic.</source>
        <translation>weder exotherm noch endotherm.</translation>
    </message>
    <message>
        <source>%1 at %2, from K = exp(−ΔrG/RT)</source>
        <extracomment>%1 the equilibrium constant (K = 6.1 × 10⁵), %2 the temperature</extracomment>
        <translation>%1 bei %2, aus K = exp(−ΔrG/RT)</translation>
    </message>
    <message>
        <source>Feasible at %1: ΔrG is negative.</source>
        <translation>Bei %1 freiwillig möglich: ΔrG ist negativ.</translation>
    </message>
    <message>
        <source>Not feasible at %1: ΔrG is positive.</source>
        <translation>Bei %1 nicht freiwillig möglich: ΔrG ist positiv.</translation>
    </message>
    <message>
        <source>At equilibrium at %1: ΔrG is zero.</source>
        <translation>Bei %1 im Gleichgewicht: ΔrG ist null.</translation>
    </message>
    <message>
        <source>ΔrG changes sign at %1: the reaction is feasible above this temperature.</source>
        <translation>ΔrG wechselt bei %1 das Vorzeichen: Oberhalb dieser Temperatur läuft die Reaktion freiwillig ab.</translation>
    </message>
    <message>
        <source>ΔrG changes sign at %1: the reaction is feasible below this temperature.</source>
        <translation>ΔrG wechselt bei %1 das Vorzeichen: Unterhalb dieser Temperatur läuft die Reaktion freiwillig ab.</translation>
    </message>
    <message>
        <source>ΔrH° is negative and ΔrS° is not: feasible at every temperature.</source>
        <translation>ΔrH° ist negativ und ΔrS° nicht: bei jeder Temperatur freiwillig möglich.</translation>
    </message>
    <message>
        <source>ΔrH° is positive and ΔrS° is not: feasible at no temperature.</source>
        <translation>ΔrH° ist positiv und ΔrS° nicht: bei keiner Temperatur freiwillig möglich.</translation>
    </message>
    <message>
        <source>A temperature is a number with K or °C: %1.</source>
        <extracomment>%1 examples of temperatures as typed</extracomment>
        <translation>Eine Temperatur ist eine Zahl mit K oder °C: %1.</translation>
    </message>
    <message>
        <source>The temperature must be above absolute zero.</source>
        <translation>Die Temperatur muss über dem absoluten Nullpunkt liegen.</translation>
    </message>
    <message>
        <source>The temperature must be at most %1: standard data say nothing of a reaction so far from %2.</source>
        <extracomment>%1 the highest temperature taken, %2 the temperature of the data</extracomment>
        <translation>Die Temperatur darf höchstens %1 betragen: Standarddaten sagen nichts über eine Reaktion so weit von %2 entfernt.</translation>
    </message>
    <message>
        <source>  %1 × %2: ΔfH° %3, ΔfG° %4, S° %5</source>
        <extracomment>one row of the working: %1 the coefficient, %2 the species with its state, %3 ΔfH°, %4 ΔfG°, %5 S°, each with its unit or &quot;no data&quot;</extracomment>
        <translation>  %1 × %2: ΔfH° %3, ΔfG° %4, S° %5</translation>
    </message>
    <message>
        <source>ΔrG° = %1 at %2</source>
        <extracomment>%1 ΔrG° with its unit %2 the standard temperature, 298.15 K</extracomment>
        <translation>ΔrG° = %1 bei %2</translation>
    </message>
    <message>
        <source>At %1: ΔrG ≈ ΔrH° − T·ΔrS° = %2 (taking ΔrH° and ΔrS° as they are at %3).</source>
        <extracomment>%1 the temperature, %2 ΔrG there with its unit, %3 the temperature of the data (298 K)</extracomment>
        <translation>Bei %1: ΔrG ≈ ΔrH° − T·ΔrS° = %2 (mit ΔrH° und ΔrS°, wie sie bei %3 sind).</translation>
    </message>
</context>
<context>
    <name>timetext</name>
    <message>
        <source>The time %1 is too large for a number.</source>
        <extracomment>%1 the time as typed</extracomment>
        <translation>Die Zeit %1 ist zu groß für eine Zahl.</translation>
    </message>
    <message>
        <source>%1 is not a time: write a number and a unit, such as 90 min, 2 d or 11400 y.</source>
        <extracomment>%1 the time as typed. Keep the units&apos; symbols (min, d, y).</extracomment>
        <translation>%1 ist keine Zeitangabe: Schreiben Sie eine Zahl und eine Einheit, etwa 90 min, 2 d oder 11400 y.</translation>
    </message>
    <message>
        <source>The time %1 is negative; time does not run backwards.</source>
        <extracomment>%1 the time as typed</extracomment>
        <translation>Die Zeit %1 ist negativ; die Zeit läuft nicht rückwärts.</translation>
    </message>
    <message>
        <source>The time %1 has no unit: add s, min, h, d or y (2 d, 11400 y).</source>
        <extracomment>%1 the time as typed. Keep the units&apos; symbols (s, min, h, d, y).</extracomment>
        <translation>Die Zeit %1 hat keine Einheit: Fügen Sie s, min, h, d oder y an (2 d, 11400 y).</translation>
    </message>
    <message>
        <source>%1 is not a time: %2 is no unit of time; use s, min, h, d or y.</source>
        <extracomment>%1 the time as typed, %2 the part of it that is no unit. Keep the units&apos; symbols.</extracomment>
        <translation>%1 ist keine Zeitangabe: %2 ist keine Zeiteinheit; verwenden Sie s, min, h, d oder y.</translation>
    </message>
</context>
</TS>
