<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>About</name>
    <message>
        <source>This program is intended to serve as a reference and guide to solving chemical <byte value="xd"/>
problems, but it is not intended to be used as replacement for actual studying. <byte value="xd"/>
The author accepts no liability for decisions based on the <byte value="xd"/>
information contained or generated with this program.<byte value="xd"/>
</source>
        <translation>Ten program ma służyć jako pomoc i przewodnik w rozwiązywaniu zadań <byte value="xd"/>
chemicznych, ale nie zastąpi prawdziwej nauki. <byte value="xd"/>
Autor nie ponosi odpowiedzialności za decyzje podjęte na podstawie <byte value="xd"/>
informacji zawartych w tym programie lub przez niego wygenerowanych.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Vorelle</source>
        <translation>Vorelle</translation>
    </message>
    <message>
        <source>Version: </source>
        <extracomment>followed by the program&apos;s version number</extracomment>
        <translation>Wersja: </translation>
    </message>
    <message>
        <source>Home Page</source>
        <translatorcomment>one line of the link</translatorcomment>
        <translation>Strona www</translation>
    </message>
    <message>
        <source>The author of this program takes no reponsiblity for any usage of this program.</source>
        <translation>Autor tego programu nie ponosi odpowiedzialności za jakiekolwiek jego użycie.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Zastrzeżenia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Vorelle program icon</source>
        <translation>Ikona programu Vorelle</translation>
    </message>
    <message>
        <source>Writes a mail to the author</source>
        <translation>Wysyła wiadomość e-mail do autora</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Otwiera stronę domową autora</translation>
    </message>
</context>
<context>
    <name>AmountsSection</name>
    <message>
        <source>no molar mass</source>
        <translation>brak masy molowej</translation>
    </message>
    <message>
        <source>none: amounts of products only</source>
        <translation>brak: tylko ilości produktów</translation>
    </message>
    <message>
        <source>Reactant %1</source>
        <translation>Substrat %1</translation>
    </message>
    <message>
        <source>Product %1</source>
        <translation>Produkt %1</translation>
    </message>
    <message>
        <source>Amount of %1</source>
        <translation>Ilość %1</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Jednostka dla %1</translation>
    </message>
    <message>
        <source>Molarity of %1 in mol/L</source>
        <translation>Stężenie molowe %1 w mol/L</translation>
    </message>
    <message>
        <source>Amounts: type one or more; every other row follows.</source>
        <translation>Ilości: wpisz jedną lub więcej; pozostałe wiersze zostaną obliczone.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Substancja</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Masa molowa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Molarity (mol/L)</source>
        <translatorcomment>molowe shortened: the column heading has about 97 px on one line</translatorcomment>
        <translation>Stęż. (mol/L)</translation>
    </message>
    <message>
        <source>Limiting reagent:</source>
        <translatorcomment>limitujący shortened: the caption has about 127 px on one line</translatorcomment>
        <translation>Odczynnik limit.:</translation>
    </message>
    <message>
        <source>Limiting reagent</source>
        <translation>Odczynnik limitujący</translation>
    </message>
    <message>
        <source>Amounts message</source>
        <translation>Komunikat o ilościach</translation>
    </message>
    <message>
        <source>Actual yield of</source>
        <translatorcomment>one line of about 81 px before the box</translatorcomment>
        <translation>Rzecz. ilość</translation>
    </message>
    <message>
        <source>Actual yield</source>
        <translatorcomment>one line of the column heading</translatorcomment>
        <translation>Rzeczywista ilość</translation>
    </message>
    <message>
        <source>Percent yield:</source>
        <translatorcomment>one line of the caption</translatorcomment>
        <translation>Wydajność %:</translation>
    </message>
    <message>
        <source>Percent yield</source>
        <translation>Wydajność procentowa</translation>
    </message>
    <message>
        <source>Amounts of the species</source>
        <translation>Ilości substancji</translation>
    </message>
    <message>
        <source>Product of the actual yield</source>
        <translation>Produkt, którego rzeczywistą ilość podano</translation>
    </message>
    <message>
        <source>Show working</source>
        <translation>Pokaż obliczenia</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Obliczenia</translation>
    </message>
</context>
<context>
    <name>AromaticPicture</name>
    <message>
        <source>Hydrocarbon Reference Sheet</source>
        <translation>Węglowodory – zestawienie</translation>
    </message>
    <message>
        <source>Skeletal drawings of aromatic hydrocarbons, each named below: Benzene, Naphthalene, Anthracene; Phenanthrene, Pyrene, Coronene; Azulene.</source>
        <extracomment>the compound names are those drawn under the pictures, in English: keep them as written</extracomment>
        <translation>Wzory szkieletowe węglowodorów aromatycznych, każdy z nazwą pod spodem: Benzene, Naphthalene, Anthracene; Phenanthrene, Pyrene, Coronene; Azulene.</translation>
    </message>
</context>
<context>
    <name>BalancerWindow</name>
    <message>
        <source>Unbalanced equation:</source>
        <translation>Równanie przed uzgodnieniem:</translation>
    </message>
    <message>
        <source>Unbalanced equation</source>
        <translation>Równanie przed uzgodnieniem</translation>
    </message>
    <message>
        <source>For example: Cu + O2 -&gt; Cu2O. Charges: Fe^3+, SO4^2-, e^-. States such as (aq) may follow. Coefficients you type are worked out afresh.</source>
        <translation>Na przykład: Cu + O2 -&gt; Cu2O. Ładunki: Fe^3+, SO4^2-, e^-. Mogą następować stany, np. (aq). Wpisane współczynniki są obliczane od nowa.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Uzgodnij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Balanced equation:</source>
        <translation>Uzgodnione równanie:</translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation>Uzgodnione równanie</translation>
    </message>
</context>
<context>
    <name>ChemistryMain</name>
    <message>
        <source>Periodic Table</source>
        <translation>Układ okresowy</translation>
    </message>
    <message>
        <source>Activates the Periodic Table</source>
        <translation>Otwiera układ okresowy pierwiastków</translation>
    </message>
    <message>
        <source>Aromatic Hydrocarbons</source>
        <translation>Węglowodory aromatyczne</translation>
    </message>
    <message>
        <source>Shows drawings of aromatic hydrocarbons</source>
        <translation>Pokazuje rysunki węglowodorów aromatycznych</translation>
    </message>
    <message>
        <source>Chem Equation Solvers</source>
        <translation>Kalkulatory równań</translation>
    </message>
    <message>
        <source>Chemistry Tutorials</source>
        <translation>Samouczki chemiczne</translation>
    </message>
    <message>
        <source>Compound Name Searcher</source>
        <translation>Wyszukiwarka nazw związków</translation>
    </message>
    <message>
        <source>Search for names of coupounds at the click of a button</source>
        <translation>Wyszukaj nazwy związków jednym kliknięciem</translation>
    </message>
    <message>
        <source>Compound Symbol Searcher</source>
        <translation>Wyszukiwarka wzorów związków</translation>
    </message>
    <message>
        <source>Chemical Study Sheets</source>
        <translation>Karty do nauki chemii</translation>
    </message>
    <message>
        <source>Opens the Chemical Study Sheets</source>
        <translation>Otwiera karty do nauki chemii</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Kalkulator masy molowej</translation>
    </message>
    <message>
        <source>Activates Molar Mass Calculator</source>
        <translation>Otwiera kalkulator masy molowej</translation>
    </message>
    <message>
        <source>Calculating Molar Weight</source>
        <translation>Obliczanie masy molowej</translation>
    </message>
    <message>
        <source>Measurement Conversion</source>
        <translation>Przeliczanie jednostek</translation>
    </message>
    <message>
        <source>Convert various units of measurement</source>
        <translation>Przeliczaj różne jednostki miary</translation>
    </message>
    <message>
        <source>Chemical Equation Solvers</source>
        <translation>Kalkulatory równań chemicznych</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>Forum pomocy</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>Ćwi&amp;czenia</translation>
    </message>
    <message>
        <source>Practice and Worksheets…</source>
        <translation>Ćwiczenia i karty pracy…</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
</context>
<context>
    <name>ColourViews</name>
    <message>
        <source>Legend: </source>
        <translation>Legenda: </translation>
    </message>
    <message>
        <source>Colour scale: </source>
        <translation>Skala barw: </translation>
    </message>
    <message>
        <source>from %1 (dark purple) through blue and green to %2 (yellow); grey: no value known</source>
        <translation>od %1 (ciemnofioletowy) przez niebieski i zielony do %2 (żółty); szary: brak znanej wartości</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Brak wartości</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Temperatura w kelwinach</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>Phase at %1: </source>
        <translation>Stan skupienia w temperaturze %1: </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>No element has the symbol, atomic number or name &quot;%1&quot;.</source>
        <translation>Żaden pierwiastek nie ma symbolu, liczby atomowej ani nazwy „%1”.</translation>
    </message>
    <message>
        <source>molar mass and composition by mass of each formula</source>
        <translation>masa molowa i skład procentowy (masowy) każdego wzoru</translation>
    </message>
    <message>
        <source>the equation balanced with the smallest whole coefficients</source>
        <translation>równanie uzgodnione najmniejszymi współczynnikami całkowitymi</translation>
    </message>
    <message>
        <source>the name of the compound with each formula</source>
        <translation>nazwa związku o każdym z podanych wzorów</translation>
    </message>
    <message>
        <source>the formula of the compound with this name</source>
        <translation>wzór związku o tej nazwie</translation>
    </message>
    <message>
        <source>an element&apos;s details as the periodic table shows them</source>
        <translation>dane pierwiastka, tak jak pokazuje je układ okresowy</translation>
    </message>
    <message>
        <source>every nuclide of an element: mass, abundance, half-life, decay</source>
        <translation>wszystkie nuklidy pierwiastka: masa, rozpowszechnienie w przyrodzie, okres półtrwania, rozpad</translation>
    </message>
    <message>
        <source>the name by the rules of each structure, with the steps (--svg/--png FILE: its drawing)</source>
        <translation>nazwa każdej struktury według reguł, z kolejnymi krokami (--svg/--png PLIK: jej rysunek)</translation>
    </message>
    <message>
        <source>the structure a name stands for, its formulas and mass (--svg/--png FILE: its drawing)</source>
        <translation>struktura, którą oznacza nazwa, jej wzory i masa (--svg/--png PLIK: jej rysunek)</translation>
    </message>
    <message>
        <source>vorelle: cannot write to standard output: %1
</source>
        <translation>vorelle: nie można pisać na standardowe wyjście: %1
</translation>
    </message>
    <message>
        <source>Usage: vorelle [COMMAND [--json] ARGUMENT...]
Vorelle, a study aid for school chemistry. Without a command it opens its windows;
with one it prints the answer the windows give.

Commands:
</source>
        <translation>Użycie: vorelle [POLECENIE [--json] ARGUMENT...]
Vorelle, pomoc w nauce chemii szkolnej. Bez polecenia otwiera swoje okna;
z poleceniem wypisuje odpowiedź, jaką dają okna.

Polecenia:
</translation>
    </message>
    <message>
        <source>vorelle: %1
Try &quot;vorelle --help&quot;.
</source>
        <translation>vorelle: %1
Spróbuj „vorelle --help”.
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 wymaga: %2</translation>
    </message>
    <message>
        <source>the fraction left after a time (90 min, 2 d, 11400 y) and the activity of one mole</source>
        <translation>ułamek pozostały po danym czasie (90 min, 2 d, 11400 y) i aktywność jednego mola</translation>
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
Opcje:
  --json      jeden obiekt JSON na odpowiedź, jeden na wiersz (klucze: zob. strona podręcznika)
  -h, --help  ta pomoc
  --version   wersja programu
  --          to, co następuje, jest argumentem, nawet jeśli zaczyna się od „--”
Opcje stoją przed argumentami lub po nich, jako --name wartość lub --name=wartość, każda jeden raz.
Czas (decay --time) to liczba zapisana tak jak w twoim języku i jednostka: s, min, h, d, y
albo słowo oznaczające jednostkę (days, Tage, jours, años).

Nazwę lub równanie zawierające spacje lub „&gt;” ujmij w cudzysłów: vorelle balance &quot;Cu + O2 -&gt; Cu2O&quot;.
Pliki danych Elements.mdb (pierwiastki), compoundnamedb.mdb i compoundsymboldb.mdb są wczytywane
z folderu programu.

Kod wyjścia: 0 każde pytanie ma odpowiedź; 1 dane nie zawierają odpowiedzi;
2 dane wejściowe, których nie można odczytać, lub niezrozumiały wiersz poleceń;
3 brak pliku danych lub nie można go odczytać;
4 nie udało się zapisać odpowiedzi lub pliku (standardowe wyjście lub dysk pełny albo zamknięty;
istniejący plik pozostaje wtedy bez zmian).
</translation>
    </message>
    <message>
        <source>ΔH°, ΔS°, ΔG and K of an equation from standard data, with the working (T: 500K, 25C)</source>
        <translation>ΔH°, ΔS°, ΔG i K równania z danych standardowych, z tokiem obliczeń (T: 500K, 25C)</translation>
    </message>
    <message>
        <source>the exact pH of each solution (&quot;0.1 M CH3COOH + 0.1 M CH3COONa&quot;), its species and the classroom shortcut</source>
        <translation>dokładne pH każdego roztworu (&quot;0.1 M CH3COOH + 0.1 M CH3COONa&quot;), obecne w nim substancje i szkolne przybliżenie</translation>
    </message>
    <message>
        <source>a titration (&quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;): equivalence points, pKa, indicators</source>
        <translation>miareczkowanie (&quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;): punkty równoważności, pKa, wskaźniki</translation>
    </message>
    <message>
        <source>the molar solubility of each salt from its Ksp, in water or with a common ion</source>
        <translation>rozpuszczalność molowa każdej soli z jej Kso, w wodzie lub ze wspólnym jonem</translation>
    </message>
    <message>
        <source>a cell (&quot;Zn|Zn2+||Cu2+|Cu&quot;): E°, the positive electrode, the equation, ΔrG°</source>
        <translation>ogniwo (&quot;Zn|Zn2+||Cu2+|Cu&quot;): E°, biegun dodatni, równanie, ΔrG°</translation>
    </message>
</context>
<context>
    <name>CompoundSearch</name>
    <message>
        <source>Sorry, no matches found.</source>
        <translation>Niestety nic nie znaleziono.</translation>
    </message>
    <message>
        <source>How to search:</source>
        <translation>Jak szukać:</translation>
    </message>
    <message>
        <source>Search Results Here ---&gt;</source>
        <translatorcomment>the caption has two short lines</translatorcomment>
        <translation>Wyniki tutaj ---&gt;</translation>
    </message>
    <message>
        <source>Search Results Here</source>
        <translation>Wyniki wyszukiwania tutaj</translation>
    </message>
    <message>
        <source>Enter the compound in the search box below, for example: CoCl2. Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translatorcomment>about four lines of the caption, the address follows</translatorcomment>
        <translation>Wpisz związek poniżej, np. CoCl2, i naciśnij przycisk wyszukiwania. Gdy baza go nie zna, napisz do nas: </translation>
    </message>
    <message>
        <source>Enter Search Here ---&gt;</source>
        <translatorcomment>the caption has two short lines</translatorcomment>
        <translation>Wpisz tekst ---&gt;</translation>
    </message>
    <message>
        <source>Enter Search Here</source>
        <translation>Wpisz tutaj szukany tekst</translation>
    </message>
    <message>
        <source>Click here to search</source>
        <translation>Kliknij tutaj, aby wyszukać</translation>
    </message>
    <message>
        <source>Enter the compound name in the search box below, for example: Chromyl chloride Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translation>Wpisz nazwę związku w polu wyszukiwania poniżej, na przykład: Chromyl chloride. Następnie naciśnij przycisk wyszukiwania. Jeśli w bazie nie ma dopasowania, napisz do nas na adres </translation>
    </message>
    <message>
        <source>Name suggestions</source>
        <translation>Podpowiedzi nazw</translation>
    </message>
    <message>
        <source>Compound search</source>
        <translation>Wyszukiwanie związków</translation>
    </message>
</context>
<context>
    <name>DistanceChart</name>
    <message>
        <source>inches (in) to centimeters (cm)</source>
        <translation>cale (in) na centymetry (cm)</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>cale</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centymetry</translation>
    </message>
    <message>
        <source>feet (ft) to meters (m)</source>
        <translation>stopy (ft) na metry (m)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>stopa</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>stopy</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>metry</translation>
    </message>
    <message>
        <source>yard (yd) to meters (m)</source>
        <extracomment>the chart&apos;s heading says &quot;yard&quot; in the singular</extracomment>
        <translation>jard (yd) na metry (m)</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>jard</translation>
    </message>
    <message>
        <source>yards</source>
        <translation>jardy</translation>
    </message>
    <message>
        <source>miles (mi) to kilometers (km)</source>
        <translation>mile (mi) na kilometry (km)</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mila</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>mile</translation>
    </message>
    <message>
        <source>Distance Conversion Chart</source>
        <translation>Tabela przeliczania długości</translation>
    </message>
</context>
<context>
    <name>ElementPanel</name>
    <message>
        <source>Element Name:</source>
        <extracomment>the label of the element&apos;s name in the periodic table&apos;s detail panel</extracomment>
        <translation>Nazwa pierwiastka:</translation>
    </message>
    <message>
        <source>Atomic Number:</source>
        <translation>Liczba atomowa:</translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol):</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation>Masa atomowa (g/mol):</translation>
    </message>
    <message>
        <source>Classification:</source>
        <extracomment>the element&apos;s family (alkali metals, halogens...)</extracomment>
        <translation>Klasyfikacja:</translation>
    </message>
    <message>
        <source>Phase:</source>
        <extracomment>the element&apos;s state of matter at room temperature (solid, liquid, gas)</extracomment>
        <translation>Stan skupienia:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Barwa:</translation>
    </message>
    <message>
        <source>Electrons per shell:</source>
        <translation>Elektrony na powłokach:</translation>
    </message>
    <message>
        <source>Electron Configuration:</source>
        <translation>Konfiguracja elektronowa:</translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translation>Temperatura topnienia:</translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translation>Temperatura wrzenia:</translation>
    </message>
    <message>
        <source>Half Life:</source>
        <extracomment>of the element&apos;s most stable isotopes</extracomment>
        <translation>Okres półtrwania:</translation>
    </message>
</context>
<context>
    <name>ElementProperty</name>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Elektroujemność (Pauling)</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Promień kowalencyjny</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Pierwsza energia jonizacji</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Temperatura topnienia</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Temperatura wrzenia</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Rok odkrycia</translation>
    </message>
</context>
<context>
    <name>ElementValue</name>
    <message>
        <source>unknown</source>
        <extracomment>the colour of an element</extracomment>
        <translation>nieznana</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>znany od starożytności</translation>
    </message>
    <message>
        <source>none (no solid at 101.325 kPa, liquid down to 0 K)</source>
        <translation>brak (przy 101,325 kPa nie tworzy ciała stałego, aż do 0 K pozostaje cieczą)</translation>
    </message>
    <message>
        <source>non-metal</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>niemetal</translation>
    </message>
    <message>
        <source>noble gases</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>gazy szlachetne</translation>
    </message>
    <message>
        <source>Alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Metale alkaliczne</translation>
    </message>
    <message>
        <source>alkaline earth metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metale ziem alkalicznych</translation>
    </message>
    <message>
        <source>metalloids</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>półmetale</translation>
    </message>
    <message>
        <source>nonmetals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>niemetale</translation>
    </message>
    <message>
        <source>Nonmetals, chalcogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Niemetale, tlenowce</translation>
    </message>
    <message>
        <source>halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>fluorowce</translation>
    </message>
    <message>
        <source>alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metale alkaliczne</translation>
    </message>
    <message>
        <source>poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metale bloku p</translation>
    </message>
    <message>
        <source>transition metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metale przejściowe</translation>
    </message>
    <message>
        <source>transition metals </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metale przejściowe </translation>
    </message>
    <message>
        <source>presumably poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>prawdopodobnie metale bloku p</translation>
    </message>
    <message>
        <source>presumably halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>prawdopodobnie fluorowce</translation>
    </message>
    <message>
        <source>lanthanides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>lantanowce</translation>
    </message>
    <message>
        <source>lanthanides </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>lantanowce </translation>
    </message>
    <message>
        <source>actinides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>aktynowce</translation>
    </message>
    <message>
        <source>gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>gazowy</translation>
    </message>
    <message>
        <source>soild</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>stały</translation>
    </message>
    <message>
        <source>solid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>stały</translation>
    </message>
    <message>
        <source>liquid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>ciekły</translation>
    </message>
    <message>
        <source>probably liquid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>prawdopodobnie ciekły</translation>
    </message>
    <message>
        <source>presumably a solid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>prawdopodobnie stały</translation>
    </message>
    <message>
        <source>presumably a gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>prawdopodobnie gazowy</translation>
    </message>
    <message>
        <source>colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>bezbarwny</translation>
    </message>
    <message>
        <source>silvery white/grey</source>
        <extracomment>the colour of an element</extracomment>
        <translation>srebrzystobiały/szary</translation>
    </message>
    <message>
        <source>white-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>białoszary, metaliczny</translation>
    </message>
    <message>
        <source>black-brown</source>
        <extracomment>the colour of an element</extracomment>
        <translation>czarnobrązowy</translation>
    </message>
    <message>
        <source>black (graphite),colorless (diamond)</source>
        <extracomment>the colour of an element</extracomment>
        <translation>czarny (grafit), bezbarwny (diament)</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>bladożółty</translation>
    </message>
    <message>
        <source>silvery white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>srebrzystobiały, metaliczny</translation>
    </message>
    <message>
        <source>shiny gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>lśniąco szary</translation>
    </message>
    <message>
        <source>silvery</source>
        <extracomment>the colour of an element</extracomment>
        <translation>srebrzysty</translation>
    </message>
    <message>
        <source>dark gray with a bluish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>ciemnoszary z niebieskawym odcieniem</translation>
    </message>
    <message>
        <source>waxy white/ red/black/ colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>woskowobiały/ czerwony/czarny/ bezbarwny</translation>
    </message>
    <message>
        <source>lemon yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cytrynowożółty</translation>
    </message>
    <message>
        <source>yellowish green</source>
        <extracomment>the colour of an element</extracomment>
        <translation>żółtozielony</translation>
    </message>
    <message>
        <source>silvery white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>srebrzystobiały</translation>
    </message>
    <message>
        <source>silvery gray-white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>srebrzysty szarobiały, metaliczny</translation>
    </message>
    <message>
        <source>silver-gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>srebrzystoszary metal</translation>
    </message>
    <message>
        <source>silvery metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>srebrzysty, metaliczny</translation>
    </message>
    <message>
        <source>lustrous metallic with a grayish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>lśniący, metaliczny, z szarawym odcieniem</translation>
    </message>
    <message>
        <source>metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metalicznie szary</translation>
    </message>
    <message>
        <source>lustrous, metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>lśniący, metaliczny</translation>
    </message>
    <message>
        <source>metallic pinkish red</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metalicznie różowoczerwony</translation>
    </message>
    <message>
        <source>bluish pale gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>niebieskawy, bladoszary</translation>
    </message>
    <message>
        <source>grayish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>szarawobiały</translation>
    </message>
    <message>
        <source>gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>szary, metaliczny</translation>
    </message>
    <message>
        <source>gas/liquid: red-brown solid: metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gaz/ciecz: czerwonobrązowy; ciało stałe: metaliczny połysk</translation>
    </message>
    <message>
        <source>gray white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>szarobiały</translation>
    </message>
    <message>
        <source>shiny gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>lśniący szary metal</translation>
    </message>
    <message>
        <source>lustrous white metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>lśniący biały metal</translation>
    </message>
    <message>
        <source>silvery bluish-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>srebrzysty niebieskawoszary, metaliczny</translation>
    </message>
    <message>
        <source>silvery lustrous gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>srebrzysty, lśniąco szary</translation>
    </message>
    <message>
        <source>violet-dark gray, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation>fioletowo-ciemnoszary, lśniący</translation>
    </message>
    <message>
        <source>silvery gold</source>
        <extracomment>the colour of an element</extracomment>
        <translation>srebrzystozłoty</translation>
    </message>
    <message>
        <source>silvery gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>srebrzystoszary</translation>
    </message>
    <message>
        <source>gray steel</source>
        <extracomment>the colour of an element</extracomment>
        <translation>stalowoszary</translation>
    </message>
    <message>
        <source>gray blue</source>
        <extracomment>the colour of an element</extracomment>
        <translation>szaroniebieski</translation>
    </message>
    <message>
        <source>grayish white, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation>szarawobiały, lśniący</translation>
    </message>
    <message>
        <source>silvery, blue cast</source>
        <extracomment>the colour of an element</extracomment>
        <translation>srebrzysty, z niebieskim odcieniem</translation>
    </message>
    <message>
        <source>metallic yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metalicznie żółty</translation>
    </message>
    <message>
        <source>bluish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>niebieskawobiały</translation>
    </message>
    <message>
        <source>lustrous silver</source>
        <extracomment>the colour of an element</extracomment>
        <translation>lśniąco srebrny</translation>
    </message>
    <message>
        <source>metallic (presumed)</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metaliczny (przypuszczalnie)</translation>
    </message>
    <message>
        <source>, probably silvery white or  gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>, prawdopodobnie srebrzystobiały lub szary</translation>
    </message>
    <message>
        <source>probably silvery white or metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>prawdopodobnie srebrzystobiały lub metalicznie szary</translation>
    </message>
    <message>
        <source>unknown, probably colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>nieznana, prawdopodobnie bezbarwny</translation>
    </message>
    <message>
        <source>silvery white, yellowish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>srebrzystobiały, z żółtawym odcieniem</translation>
    </message>
    <message>
        <source>metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metaliczny</translation>
    </message>
    <message>
        <source>silvery, often with black tarnish</source>
        <extracomment>the colour of an element</extracomment>
        <translation>srebrzysty, często z czarnym nalotem</translation>
    </message>
    <message>
        <source>bright, silvery metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation>jasny, srebrzysty metaliczny połysk</translation>
    </message>
    <message>
        <source>silvery gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>srebrzystoszary, metaliczny</translation>
    </message>
    <message>
        <source>It&apos;s half life is so long it is considered stable.</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation>Jego okres półtrwania jest tak długi, że uważa się go za trwały.</translation>
    </message>
</context>
<context>
    <name>EnergeticsSection</name>
    <message>
        <source>Energetics ▴</source>
        <translation>Energetyka ▴</translation>
    </message>
    <message>
        <source>Energetics ▾</source>
        <translation>Energetyka ▾</translation>
    </message>
    <message>
        <source>Energetics</source>
        <translation>Energetyka</translation>
    </message>
    <message>
        <source>Opens the enthalpy, entropy and Gibbs energy of the equation below</source>
        <translation>Otwiera poniżej entalpię, entropię i entalpię swobodną równania</translation>
    </message>
    <message>
        <source>Energetics from standard data at 298 K: state of each species</source>
        <translation>Energetyka z danych standardowych w 298 K: stan każdej substancji</translation>
    </message>
    <message>
        <source>States of the species</source>
        <translation>Stany substancji</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>Energetics answer</source>
        <translation>Wynik energetyki</translation>
    </message>
    <message>
        <source>State of %1</source>
        <extracomment>%1 a species of the equation</extracomment>
        <translation>Stan substancji %1</translation>
    </message>
    <message>
        <source>Balance an equation first.</source>
        <translation>Najpierw uzgodnij równanie.</translation>
    </message>
</context>
<context>
    <name>Equation</name>
    <message>
        <source>Nothing stands before the arrow: write the reactants there.</source>
        <translation>Przed strzałką nic nie ma: wpisz tam substraty.</translation>
    </message>
    <message>
        <source>Nothing stands after the arrow: write the products there.</source>
        <translation>Za strzałką nic nie ma: wpisz tam produkty.</translation>
    </message>
    <message>
        <source>Type an equation first, such as Cu + O2 -&gt; Cu2O.</source>
        <translation>Najpierw wpisz równanie, np. Cu + O2 -&gt; Cu2O.</translation>
    </message>
    <message>
        <source>The equation has no arrow: write the reactants, then -&gt;, then the products.</source>
        <translation>Równanie nie ma strzałki: wpisz substraty, potem -&gt;, potem produkty.</translation>
    </message>
    <message>
        <source>This equation cannot be balanced: no whole coefficients conserve every element and the charge with every species taking part. Check the formulas and the charges.</source>
        <translation>Tego równania nie da się uzgodnić: żadne współczynniki całkowite nie zachowują każdego pierwiastka i ładunku, gdy w reakcji bierze udział każda substancja. Sprawdź wzory i ładunki.</translation>
    </message>
    <message>
        <source>This equation mixes several reactions: it can be balanced in more than one independent way. Write each reaction as an equation of its own.</source>
        <translation>To równanie łączy kilka reakcji: można je uzgodnić na więcej niż jeden niezależny sposób. Zapisz każdą reakcję jako osobne równanie.</translation>
    </message>
    <message>
        <source>The coefficients of this equation are too long to show.</source>
        <translation>Współczynniki tego równania są zbyt długie, by je wyświetlić.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an element symbol: symbols begin with a capital letter.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 na pozycji %2 nie jest symbolem pierwiastka: symbole zaczynają się wielką literą.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an element symbol.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 na pozycji %2 nie jest symbolem pierwiastka.</translation>
    </message>
    <message>
        <source>The number %1 at character %2 must follow an element symbol or a closing bracket.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Liczba %1 na pozycji %2 musi stać po symbolu pierwiastka lub po nawiasie zamykającym.</translation>
    </message>
    <message>
        <source>The count %1 at character %2 is not allowed: a count is a whole number from 1 to %3.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;); %3: the largest count allowed</extracomment>
        <translation>Indeks %1 na pozycji %2 jest niedozwolony: indeks to liczba całkowita od 1 do %3.</translation>
    </message>
    <message>
        <source>The brackets at character %1 are nested too deeply.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Nawiasy na pozycji %1 są zagnieżdżone zbyt głęboko.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 has no matching &apos;%3&apos;.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;); %3: the bracket that would close it</extracomment>
        <translation>Do „%1” na pozycji %2 brakuje pasującego „%3”.</translation>
    </message>
    <message>
        <source>The brackets at character %1 hold nothing.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Nawiasy na pozycji %1 nic nie zawierają.</translation>
    </message>
    <message>
        <source>The dot at character %1 stands inside brackets.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Kropka na pozycji %1 stoi wewnątrz nawiasów.</translation>
    </message>
    <message>
        <source>Nothing stands before the dot at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Przed kropką na pozycji %1 nic nie ma.</translation>
    </message>
    <message>
        <source>%1 at character %2 cannot stand in a formula.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 na pozycji %2 nie może występować we wzorze.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 is never closed.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Nawias „%1” na pozycji %2 nie został zamknięty.</translation>
    </message>
    <message>
        <source>Nothing follows the dot at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Po kropce na pozycji %1 nic nie ma.</translation>
    </message>
    <message>
        <source>%1 at character %2 holds no element symbol.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 na pozycji %2 nie zawiera symbolu pierwiastka.</translation>
    </message>
    <message>
        <source>%1 at character %2 holds more atoms than can be counted.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 na pozycji %2 zawiera więcej atomów, niż można policzyć.</translation>
    </message>
    <message>
        <source>The charge %1 at character %2 is not a charge: write a caret, a number if it is not 1, and a sign, as in ^2+ or ^-.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Ładunek %1 na pozycji %2 nie jest ładunkiem: wpisz daszek (^), liczbę, jeśli nie jest to 1, i znak, jak w ^2+ lub ^-.</translation>
    </message>
    <message>
        <source>The charge %1 at character %2 is not a charge.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Ładunek %1 na pozycji %2 nie jest ładunkiem.</translation>
    </message>
    <message>
        <source>%1 at character %2 is ambiguous: write the charge after a caret, as in Fe^3+ or SO4^2-.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 na pozycji %2 jest niejednoznaczne: wpisz ładunek po daszku (^), jak w Fe^3+ lub SO4^2-.</translation>
    </message>
    <message>
        <source>%1 at character %2 is a number, not a species.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 na pozycji %2 to liczba, a nie substancja.</translation>
    </message>
    <message>
        <source>Two numbers stand before the species at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Przed substancją na pozycji %1 stoją dwie liczby.</translation>
    </message>
    <message>
        <source>%1 at character %2 has a blank inside it: write each species without blanks.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 na pozycji %2 zawiera spację: każdą substancję wpisz bez spacji.</translation>
    </message>
    <message>
        <source>The charge at character %1 has no formula before it.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Przed ładunkiem na pozycji %1 nie ma wzoru.</translation>
    </message>
    <message>
        <source>The &apos;+&apos; at character %1 has no species before it.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Przed „+” na pozycji %1 nie ma substancji.</translation>
    </message>
    <message>
        <source>The &apos;+&apos; at character %1 has no species after it.</source>
        <translation>Po „+” na pozycji %1 nie ma substancji.</translation>
    </message>
    <message numerus="yes">
        <source>The equation is longer than %n characters.</source>
        <translation>
            <numerusform>Równanie jest dłuższe niż %n znak.</numerusform>
            <numerusform>Równanie jest dłuższe niż %n znaki.</numerusform>
            <numerusform>Równanie jest dłuższe niż %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>The equation has a second arrow at character %1: write one reaction with one arrow.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Równanie ma drugą strzałkę na pozycji %1: wpisz jedną reakcję z jedną strzałką.</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>no formula was entered.</source>
        <translation>nie wpisano wzoru.</translation>
    </message>
    <message>
        <source>%1 is not an element symbol (a symbol is a capital letter, maybe followed by small letters).</source>
        <translation>%1 nie jest symbolem pierwiastka (symbol to wielka litera, po której mogą być małe litery).</translation>
    </message>
    <message>
        <source>%1 cannot stand here: an element symbol starts with a capital letter.</source>
        <translation>%1 nie może tu stać: symbol pierwiastka zaczyna się wielką literą.</translation>
    </message>
    <message>
        <source>%1 cannot stand here: a count follows a symbol or a closing bracket.</source>
        <translation>%1 nie może tu stać: liczba atomów stoi po symbolu lub nawiasie zamykającym.</translation>
    </message>
    <message>
        <source>a blank cannot stand in a formula.</source>
        <translation>we wzorze nie może być spacji.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a formula.</source>
        <translation>%1 nie może wystąpić we wzorze.</translation>
    </message>
    <message>
        <source>the count %1 is 0 or starts with 0.</source>
        <translation>liczba atomów %1 wynosi 0 lub zaczyna się od 0.</translation>
    </message>
    <message>
        <source>at %1 the formula counts more than %2 atoms of one element.</source>
        <translation>przy %1 wzór liczy więcej niż %2 atomów jednego pierwiastka.</translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation>%1 nie został zamknięty.</translation>
    </message>
    <message>
        <source>%1 closes no parenthesis or bracket.</source>
        <translation>%1 nie zamyka żadnego nawiasu okrągłego ani kwadratowego.</translation>
    </message>
    <message>
        <source>%1 does not match the bracket it closes.</source>
        <translation>%1 nie pasuje do nawiasu, który zamyka.</translation>
    </message>
    <message>
        <source>the brackets closed by %1 hold nothing.</source>
        <translation>nawiasy zamknięte przez %1 są puste.</translation>
    </message>
    <message>
        <source>brackets are nested more than %1 deep.</source>
        <translation>nawiasy są zagnieżdżone głębiej niż %1 poziomów.</translation>
    </message>
    <message>
        <source>the dot %1 must stand between two parts of a formula, as in CuSO4.5H2O.</source>
        <translation>kropka %1 musi stać między dwiema częściami wzoru, jak w CuSO4.5H2O.</translation>
    </message>
    <message>
        <source>the number %1 is not followed by a formula.</source>
        <translation>po liczbie %1 nie ma wzoru.</translation>
    </message>
    <message>
        <source>No formula was entered.</source>
        <translation>Nie wpisano wzoru.</translation>
    </message>
    <message>
        <source>Character %1 of %2: %3</source>
        <translation>Znak %1 w %2: %3</translation>
    </message>
</context>
<context>
    <name>FormulaMass</name>
    <message>
        <source>The atomic mass stored for &quot;%1&quot; is not a positive number: %2</source>
        <translation>Masa atomowa zapisana dla „%1” nie jest liczbą dodatnią: %2</translation>
    </message>
    <message>
        <source>The formula cannot be read.<byte value="xd"/>
%1</source>
        <translation>Nie można odczytać wzoru.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The element &quot;%1&quot; has no atomic mass in %2, so the mass of %3 cannot be calculated.</source>
        <translation>Pierwiastek „%1” nie ma masy atomowej w %2, więc nie można obliczyć masy %3.</translation>
    </message>
    <message>
        <source>The mass of %1 is too large to calculate: the atomic mass of &quot;%2&quot; in %3, times its count, goes beyond the largest number the calculator holds.</source>
        <translation>Masa %1 jest zbyt duża do obliczenia: masa atomowa „%2” w %3 pomnożona przez liczbę atomów przekracza największą liczbę, jaką mieści kalkulator.</translation>
    </message>
    <message>
        <source>The atomic mass of &quot;%1&quot; could not be read from %2.<byte value="xd"/>
Description: %3<byte value="xd"/>
Number: %4</source>
        <translation>Nie udało się odczytać masy atomowej „%1” z %2.<byte value="xd"/>
Opis: %3<byte value="xd"/>
Numer: %4</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Pierwiastek</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba atomów</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation>Masa (g/mol)</translation>
    </message>
    <message>
        <source>% by Mass</source>
        <translation>% masowy</translation>
    </message>
</context>
<context>
    <name>FormulaMassSection</name>
    <message>
        <source>Enter a Formula</source>
        <translation>Wpisz wzór</translation>
    </message>
    <message>
        <source>Ex: C10H16O3, Ca(OH)2, CuSO4·5H2O</source>
        <translation>Np.: C10H16O3, Ca(OH)2, CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Calculate Formula Mass</source>
        <translation>Oblicz masę cząsteczkową</translation>
    </message>
    <message>
        <source>Formula Mass</source>
        <translatorcomment>two lines of the caption</translatorcomment>
        <translation>Masa molowa</translation>
    </message>
    <message>
        <source>Formula Mass in g/mol</source>
        <translation>Masa cząsteczkowa w g/mol</translation>
    </message>
    <message>
        <source>Composition by mass</source>
        <translation>Skład procentowy (masowy)</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Kalkulator masy molowej</translation>
    </message>
</context>
<context>
    <name>HalfLifeNote</name>
    <message>
        <source>31P is stable with 16 neutrons, 32P = %1, 33P = %2</source>
        <extracomment>a half-life note; %1 and %2: half-lives with their units (&quot;14.28 d&quot;)</extracomment>
        <translation>31P jest trwały (16 neutronów), 32P = %1, 33P = %2</translation>
    </message>
    <message>
        <source>Most copper radioisotopes have half lives of minutes or less; the longest lived, 67Cu, has a half life of %1</source>
        <extracomment>a half-life note; %1: a half-life with its unit (&quot;61.8 h&quot;)</extracomment>
        <translation>Większość radioizotopów miedzi ma okresy półtrwania rzędu minut lub krótsze; najtrwalszy, 67Cu, ma okres półtrwania %1</translation>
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
        <translation>268Db = ok. %1</translation>
    </message>
    <message>
        <source>271Sg = about %1</source>
        <translation>271Sg = ok. %1</translation>
    </message>
    <message>
        <source>270Bh = about %1</source>
        <translation>270Bh = ok. %1</translation>
    </message>
    <message>
        <source>269Hs = about %1</source>
        <translation>269Hs = ok. %1</translation>
    </message>
    <message>
        <source>isotopes mass 279 and 281 are %1 and %2</source>
        <extracomment>a half-life note; %1, %2: half-lives with their units</extracomment>
        <translation>izotopy o masie 279 i 281: %1 i %2</translation>
    </message>
    <message>
        <source>280Rg = %1</source>
        <translation>280Rg = %1</translation>
    </message>
    <message>
        <source>285Cn = about %1</source>
        <translation>285Cn = ok. %1</translation>
    </message>
    <message>
        <source>284Nh = about %1</source>
        <translation>284Nh = ok. %1</translation>
    </message>
    <message>
        <source>289Fl = about %1</source>
        <translation>289Fl = ok. %1</translation>
    </message>
    <message>
        <source>288Mc = about %1</source>
        <translation>288Mc = ok. %1</translation>
    </message>
    <message>
        <source>293Lv = about %1</source>
        <translation>293Lv = ok. %1</translation>
    </message>
    <message>
        <source>294Ts = about %1</source>
        <translation>294Ts = ok. %1</translation>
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
        <translation>239Pu: %1. Najtrwalszym izotopem jest 244Pu, o okresie półtrwania ok. %2</translation>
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
        <translation>266Lr = ok. %1, 262Lr = %2</translation>
    </message>
    <message>
        <source>The most stable being 247Bk = %1, 248Bk = &gt;%2, 249Bk = %3</source>
        <extracomment>a half-life note; %1, %2, %3: half-lives with their units</extracomment>
        <translation>Najtrwalsze są 247Bk = %1, 248Bk = &gt;%2, 249Bk = %3</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślny systemu</translation>
    </message>
    <message>
        <source>The choice of language could not be saved in %1; it holds for this session only.</source>
        <extracomment>%1: the settings file&apos;s path</extracomment>
        <translation>Nie udało się zapisać wyboru języka w %1; obowiązuje tylko w tej sesji.</translation>
    </message>
</context>
<context>
    <name>Lookups</name>
    <message>
        <source>The atomic mass stored for %1 is empty</source>
        <translation>Masa atomowa zapisana dla %1 jest pusta</translation>
    </message>
    <message>
        <source>The atomic mass stored for %1 is not a number: %2</source>
        <translation>Masa atomowa zapisana dla %1 nie jest liczbą: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… i jeszcze %1</translation>
    </message>
    <message>
        <source>The search could not read the file %1.<byte value="xd"/>
Description: %2<byte value="xd"/>
Number: %3</source>
        <translation>Wyszukiwanie nie mogło odczytać pliku %1.<byte value="xd"/>
Opis: %2<byte value="xd"/>
Numer: %3</translation>
    </message>
    <message>
        <source>Sorry, no matches found.</source>
        <translation>Niestety nic nie znaleziono.</translation>
    </message>
    <message numerus="yes">
        <source>%n compounds have the formula %1:</source>
        <extracomment>%n: how many compounds (two or more); %1: their formula</extracomment>
        <translation>
            <numerusform>%n związek ma wzór %1:</numerusform>
            <numerusform>%n związki mają wzór %1:</numerusform>
            <numerusform>%n związków ma wzór %1:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainPages</name>
    <message>
        <source>To begin a tutorial, click on its button below.</source>
        <translation>Aby rozpocząć samouczek, kliknij jego przycisk poniżej.</translation>
    </message>
    <message>
        <source>Some IONS you SHOULD remember</source>
        <translation>Kilka JONÓW, które POWINIENEŚ zapamiętać</translation>
    </message>
    <message>
        <source>SO42- is sulfate. (no sub/superscripts here) SO42- means there is 4 oxygen and a negative charge of 2</source>
        <translatorcomment>one line of the caption</translatorcomment>
        <translation>SO42- to anion siarczanowy(VI): 4 atomy tlenu, ładunek 2-</translation>
    </message>
    <message>
        <source>NO3- is nitrate.</source>
        <translation>NO3- to anion azotanowy(V).</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation>Czy wiesz, że…?</translation>
    </message>
    <message>
        <source>Positively charged ions are called cations</source>
        <translatorcomment>one line of the caption</translatorcomment>
        <translation>Jony dodatnie to kationy</translation>
    </message>
    <message>
        <source>Negatively charged ions are called anions</source>
        <translation>Jony naładowane ujemnie nazywamy anionami</translation>
    </message>
    <message>
        <source>Valency: The number of bonds an atom can form</source>
        <translatorcomment>one line of the caption</translatorcomment>
        <translation>Wartościowość: liczba wiązań atomu</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>To start a study sheet click on one below to start.</source>
        <translation>Aby otworzyć kartę do nauki, kliknij jedną z poniższych.</translation>
    </message>
    <message>
        <source>Avaliable Study Sheets</source>
        <translation>Dostępne karty do nauki</translation>
    </message>
    <message>
        <source>List of Chemical Equations</source>
        <translation>Lista równań chemicznych</translation>
    </message>
    <message>
        <source>Suppose for instance, you had a compound  and wanted to know the percentage of  particular element. You can do so here.</source>
        <translation>Załóżmy, że masz związek i chcesz poznać zawartość procentową danego pierwiastka. Tutaj możesz ją obliczyć.</translation>
    </message>
    <message>
        <source>For ex: we have C10 H16 O3, and would like to know  the percentage of C (Carbon) that is in it.</source>
        <translation>Np.: mamy C10 H16 O3 i chcemy poznać zawartość procentową C (węgla) w tym związku.</translation>
    </message>
    <message>
        <source>The first thing we need to  find out is the molar weight of  the entire compound C10 H 16 O3. You can use the molar mass calculator included in this program to get the molar mass of each element and multiply it by how many there are of them.  </source>
        <translation>Najpierw musimy wyznaczyć masę molową całego związku C10 H 16 O3. Kalkulatorem masy molowej z tego programu otrzymasz masę molową każdego pierwiastka; pomnóż ją przez liczbę jego atomów.  </translation>
    </message>
    <message>
        <source>Once you have the molar  weight  of all  of a single element  in a compound, divide that by the total molar weight and muliply it by 100 to get the percentage. Below is an example.</source>
        <translation>Gdy znasz masę wszystkich atomów jednego pierwiastka w związku, podziel ją przez całkowitą masę molową i pomnóż przez 100, aby otrzymać procent. Poniżej przykład.</translation>
    </message>
    <message>
        <source>Phases / States of Matter</source>
        <translation>Fazy / stany skupienia</translation>
    </message>
    <message>
        <source>How to balance Chemical Equations</source>
        <translation>Jak uzgadniać równania chemiczne</translation>
    </message>
    <message>
        <source>Study Sheet of  Carboxylic Acids</source>
        <translation>Karta do nauki: kwasy karboksylowe</translation>
    </message>
    <message>
        <source>Study Sheet of Aldehydes</source>
        <translation>Karta do nauki: aldehydy</translation>
    </message>
    <message>
        <source>Study Sheet of Alcohols</source>
        <translation>Karta do nauki: alkohole</translation>
    </message>
    <message>
        <source>Study Sheet of Ethers</source>
        <translation>Karta do nauki: etery</translation>
    </message>
    <message>
        <source>Study Sheet of Ketones</source>
        <translation>Karta do nauki: ketony</translation>
    </message>
    <message>
        <source>Study Sheet of Hydrocarbons</source>
        <translation>Karta do nauki: węglowodory</translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation>Prędkość światła, długość fali i częstotliwość </translation>
    </message>
    <message>
        <source>Linear Momentum </source>
        <translation>Pęd </translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation>Prawo Gay-Lussaca (przemiana izobaryczna)</translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation>Liczba moli</translation>
    </message>
    <message>
        <source>Electric Current </source>
        <translation>Natężenie prądu elektrycznego </translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation>Przeliczanie temperatury ze stopni Celsjusza na kelwiny </translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation>Uzgodnij równanie chemiczne</translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation>Równanie stanu gazu doskonałego</translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation>Roztwory: stężenie molowe i rozcieńczanie</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Right.</source>
        <translation>Dobrze.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <translation>Źle. Poprawna odpowiedź: %1.</translation>
    </message>
    <message>
        <source>A symbol is one capital letter, then small letters (Co is cobalt, CO is carbon monoxide).</source>
        <translation>Symbol to jedna wielka litera, potem małe litery (Co to kobalt, CO to tlenek węgla(II)).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number below a billion. %2</source>
        <translation>„%1” nie jest liczbą całkowitą mniejszą niż miliard. %2</translation>
    </message>
    <message>
        <source>Every substance takes part, so no coefficient is 0.</source>
        <translation>Każda substancja bierze udział w reakcji, więc żaden współczynnik nie jest równy 0.</translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: divide by %1 to get %2. Not scored.</source>
        <translation>Uzgodnione, ale współczynniki nie są najmniejsze: podziel przez %1, aby otrzymać %2. Bez punktu.</translation>
    </message>
    <message>
        <source>Symbols start with a capital letter, then small letters.</source>
        <translation>Symbole zaczynają się wielką literą, potem są małe litery.</translation>
    </message>
    <message>
        <source>That is not a formula. %1</source>
        <translation>To nie jest wzór. %1</translation>
    </message>
    <message>
        <source>Type an answer first.</source>
        <translation>Najpierw wpisz odpowiedź.</translation>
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
        <translation>Jak oceniane są odpowiedzi:
- Symbole pierwiastków trzeba pisać wielką literą, a potem małymi (Na, a nie na ani NA): wielkość liter należy do symbolu (Co to kobalt, CO to tlenek węgla(II)).
- Nazwy porównuje się bez względu na wielkość liter i dodatkowe spacje; sulfur i sulphur, aluminium i aluminum, caesium i cesium są tak samo dobre.
- Masa molowa jest dobra, jeśli różni się od masy obliczonej z mas atomowych programu najwyżej o 0,01 g/mol lub 0,1 % (liczy się większa z tych wartości), więc sumy mas atomowych zaokrąglonych do dwóch miejsc po przecinku są dobre; po liczbie może stać „g/mol”, a zamiast przecinka dziesiętnego może stać kropka.
- Współczynniki: po jednej liczbie całkowitej dla każdej substancji, po kolei, oddzielone spacjami (wpisz 1 tam, gdzie nie pisze się liczby). Dobre są najmniejsze liczby całkowite, bo nimi zapisuje się uzgodnione równanie. Ich całkowita wielokrotność zachowuje każdy atom, więc odróżnia się ją od złej odpowiedzi jako uzgodnioną, ale nieskróconą, lecz nie daje punktu.
- Wzór jest dobry, jeśli ma te same atomy co odpowiedź (H2O lub OH2).
- Nazewnictwo związków organicznych: nazwa jest dobra, jeśli według reguł IUPAC odpowiada tej samej strukturze (taka nazwa, która nie jest preferowana, jest dobra, a nazwa preferowana zostaje pokazana); wzór jest dobry, jeśli jest wzorem półstrukturalnym lub ciągiem SMILES tej samej struktury (sam wzór sumaryczny nie wystarczy: mają go wspólny izomery). Kluczem odpowiedzi jest nazwa preferowana, obliczeniami – jej kolejne kroki.
- Pusta odpowiedź lub tekst tam, gdzie oczekiwana jest liczba, nie jest oceniany: pytanie czeka na właściwą odpowiedź.
Enter zatwierdza odpowiedź; ponowny Enter przechodzi do następnego pytania. Runda ma 10 pytań.</translation>
    </message>
    <message>
        <source>Press Enter to go on.</source>
        <translation>Naciśnij Enter, aby przejść dalej.</translation>
    </message>
    <message>
        <source>Type the molar mass as a number, such as %1 (g/mol may follow).</source>
        <extracomment>%1: an example figure, already written with the user&apos;s decimal sign</extracomment>
        <translation>Wpisz masę molową jako liczbę, np. %1 (może po niej stać g/mol).</translation>
    </message>
    <message numerus="yes">
        <source>Type %n whole numbers, one for each substance in order, separated by blanks (for example %1).</source>
        <extracomment>%n: how many numbers; %1: an example of them (&quot;1 1 1&quot;)</extracomment>
        <translation>
            <numerusform>Wpisz %n liczbę całkowitą, po jednej dla każdej substancji po kolei, oddzielone spacjami (np. %1).</numerusform>
            <numerusform>Wpisz %n liczby całkowite, po jednej dla każdej substancji po kolei, oddzielone spacjami (np. %1).</numerusform>
            <numerusform>Wpisz %n liczb całkowitych, po jednej dla każdej substancji po kolei, oddzielonych spacjami (np. %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This equation has %n substances.</source>
        <translation>
            <numerusform>To równanie ma %n substancję.</numerusform>
            <numerusform>To równanie ma %n substancje.</numerusform>
            <numerusform>To równanie ma %n substancji.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You typed %n numbers.</source>
        <translation>
            <numerusform>Wpisano %n liczbę.</numerusform>
            <numerusform>Wpisano %n liczby.</numerusform>
            <numerusform>Wpisano %n liczb.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That answer is too long: no answer here needs more than %n characters.</source>
        <translation>
            <numerusform>Ta odpowiedź jest za długa: tutaj żadna odpowiedź nie ma więcej niż %n znak.</numerusform>
            <numerusform>Ta odpowiedź jest za długa: tutaj żadna odpowiedź nie ma więcej niż %n znaki.</numerusform>
            <numerusform>Ta odpowiedź jest za długa: tutaj żadna odpowiedź nie ma więcej niż %n znaków.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MolarMassPage</name>
    <message>
        <source>Enter the element you wish to find the  mass for, and enter the quality you need  in the second textbox. The result will  go in the Result box below.</source>
        <translatorcomment>two lines of the caption</translatorcomment>
        <translation>Wpisz pierwiastek, a w drugim polu liczbę atomów. Wynik pojawi się w polu „Wynik”.</translation>
    </message>
    <message>
        <source>Hint: If you click on an element in the periodic table, the element symbol will automatically be entered here.</source>
        <translation>Wskazówka: jeśli klikniesz pierwiastek w układzie okresowym, jego symbol zostanie tu wpisany automatycznie.</translation>
    </message>
    <message>
        <source>Enter Element Symbol</source>
        <translation>Wpisz symbol pierwiastka</translation>
    </message>
    <message>
        <source>Element Name: Ex: He</source>
        <translation>Nazwa pierwiastka: np. He</translation>
    </message>
    <message>
        <source>Enter Element Quantity</source>
        <translation>Wpisz liczbę atomów pierwiastka</translation>
    </message>
    <message>
        <source>Quantity: 2</source>
        <translation>Liczba atomów: 2</translation>
    </message>
    <message>
        <source>Result in g/mol</source>
        <translation>Wynik w g/mol</translation>
    </message>
    <message>
        <source>Calculate Molar Mass</source>
        <translation>Oblicz masę molową</translation>
    </message>
    <message>
        <source>Clear all text box fields</source>
        <translation>Wyczyść wszystkie pola tekstowe</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Kalkulator masy molowej</translation>
    </message>
    <message>
        <source>Please enter the element quantity as a whole number from -32768 to 32767.<byte value="xd"/>
A fraction is rounded to the nearest whole number.</source>
        <translation>Wpisz liczbę atomów pierwiastka jako liczbę całkowitą od -32768 do 32767.<byte value="xd"/>
Ułamek zostanie zaokrąglony do najbliższej liczby całkowitej.</translation>
    </message>
    <message>
        <source>Error - Called from %1 Function - Extract_Mass</source>
        <translation>Błąd – wywołany z funkcji %1 – Extract_Mass</translation>
    </message>
    <message>
        <source>Description: %1<byte value="xd"/>
Number: %2</source>
        <translation>Opis: %1<byte value="xd"/>
Numer: %2</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; holds more than one comma or full stop, so it is not clear which is the decimal sign. Type the number without thousands separators, with one comma or one full stop for the decimals, such as 2,5 or 2.5.</source>
        <translation>„%1” zawiera więcej niż jeden przecinek lub kropkę, więc nie wiadomo, który znak jest separatorem dziesiętnym. Wpisz liczbę bez separatorów tysięcy, z jednym przecinkiem lub jedną kropką przed częścią dziesiętną, np. 2,5 lub 2.5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a comma: type the number without thousands separators, with a full stop for the decimals, such as 1234.5.</source>
        <translation>„%1” zawiera przecinek: wpisz liczbę bez separatorów tysięcy, z kropką przed częścią dziesiętną, np. 1234.5.</translation>
    </message>
    <message>
        <source>Type digits with a comma for the decimals, such as %1.</source>
        <extracomment>%1: an example number, already written with the decimal comma</extracomment>
        <translation>Wpisz cyfry z przecinkiem dziesiętnym, np. %1.</translation>
    </message>
    <message>
        <source>Type digits with a full stop for the decimal point, such as %1.</source>
        <extracomment>%1: an example number, already written with the decimal point</extracomment>
        <translation>Wpisz cyfry z kropką dziesiętną, np. %1.</translation>
    </message>
    <message>
        <source>Type digits with a comma for the decimals, such as %1 or %2.</source>
        <extracomment>%1 and %2: example numbers, already written with the decimal comma</extracomment>
        <translation>Wpisz cyfry z przecinkiem dziesiętnym, np. %1 lub %2.</translation>
    </message>
    <message>
        <source>Type digits with a full stop for the decimal point, such as %1 or %2.</source>
        <extracomment>%1 and %2: example numbers, already written with the decimal point</extracomment>
        <translation>Wpisz cyfry z kropką dziesiętną, np. %1 lub %2.</translation>
    </message>
</context>
<context>
    <name>PeriodicPage</name>
    <message>
        <source>Halogens</source>
        <translation>Fluorowce</translation>
    </message>
    <message>
        <source>Legend: Halogens</source>
        <translation>Legenda: fluorowce</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Niesklasyfikowane</translation>
    </message>
    <message>
        <source>Legend: Unclassified</source>
        <translation>Legenda: niesklasyfikowane</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Półmetale</translation>
    </message>
    <message>
        <source>Legend: Metalloids</source>
        <translation>Legenda: półmetale</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanowce</translation>
    </message>
    <message>
        <source>Legend: Lanthanides</source>
        <translation>Legenda: lantanowce</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>Gazy szlachetne</translation>
    </message>
    <message>
        <source>Legend: Noble gases</source>
        <translation>Legenda: gazy szlachetne</translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translation>Inne niemetale</translation>
    </message>
    <message>
        <source>Legend: Other non-metals</source>
        <translation>Legenda: inne niemetale</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Aktynowce</translation>
    </message>
    <message>
        <source>Legend: Actinides</source>
        <translation>Legenda: aktynowce</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>Niemetale</translation>
    </message>
    <message>
        <source>Legend: Non-metals</source>
        <translation>Legenda: niemetale</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metale alkaliczne</translation>
    </message>
    <message>
        <source>Legend: Alkali Metals</source>
        <translation>Legenda: metale alkaliczne</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Metale przejściowe</translation>
    </message>
    <message>
        <source>Legend: Transition metal</source>
        <translation>Legenda: metale przejściowe</translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation>Metale bloku p</translation>
    </message>
    <message>
        <source>Legend: Poor metals</source>
        <translation>Legenda: metale bloku p</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>Metale ziem alkalicznych</translation>
    </message>
    <message>
        <source>Legend: Alkaline earth metals</source>
        <translation>Legenda: metale ziem alkalicznych</translation>
    </message>
    <message>
        <source>57- 71</source>
        <translation>57- 71</translation>
    </message>
    <message>
        <source>Lanthanides 57 to 71, listed below</source>
        <translation>Lantanowce 57–71, wymienione poniżej</translation>
    </message>
    <message>
        <source>89- 103</source>
        <translation>89- 103</translation>
    </message>
    <message>
        <source>Actinides 89 to 103, listed below</source>
        <translation>Aktynowce 89–103, wymienione poniżej</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupa %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Okres %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>* Elements 57-71 are Lanthanides. </source>
        <translation>* Pierwiastki 57–71 to lantanowce. </translation>
    </message>
    <message>
        <source>* Elements 89-103 are Actinides.</source>
        <translation>* Pierwiastki 89–103 to aktynowce.</translation>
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
        <translation>Informacje o pierwiastku</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>Nazwa pierwiastka:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Barwa:</translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translation>Temperatura topnienia:</translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translation>Temperatura wrzenia:</translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>Stan skupienia: </translation>
    </message>
    <message>
        <source>Atomic Number: </source>
        <translation>Liczba atomowa: </translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol): </source>
        <translation>Masa atomowa (g/mol): </translation>
    </message>
    <message>
        <source>Classification:</source>
        <translation>Klasyfikacja:</translation>
    </message>
    <message>
        <source>Elections per shell:</source>
        <translation>Elektrony na powłokach:</translation>
    </message>
    <message>
        <source>Election Configuration:</source>
        <translation>Konfiguracja elektronowa:</translation>
    </message>
    <message>
        <source>Half Life: </source>
        <translation>Okres półtrwania: </translation>
    </message>
    <message>
        <source>Periodic Table Color Legend: Color Coded.</source>
        <translation>Legenda barw układu okresowego: oznaczenie kolorami.</translation>
    </message>
    <message>
        <source>&amp;Colour by</source>
        <translation>&amp;Koloruj według</translation>
    </message>
    <message>
        <source>Family (as designed)</source>
        <translation>Rodzina pierwiastków (domyślnie)</translation>
    </message>
    <message>
        <source>States at a temperature</source>
        <translation>Stan skupienia w danej temperaturze</translation>
    </message>
    <message>
        <source>Phase: %1 at %2</source>
        <extracomment>the phase of the element shown, at the temperature the slider sets: &quot;Phase: solid at 300 K&quot;</extracomment>
        <translation>Stan skupienia w temperaturze %2: %1</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Name of the element: %1</source>
        <translation>Nazwa pierwiastka: %1</translation>
    </message>
    <message>
        <source>Symbol of the element: %1</source>
        <translation>Symbol pierwiastka: %1</translation>
    </message>
    <message>
        <source>%1 is the symbol of %2, atomic number %3.</source>
        <translation>%1 to symbol pierwiastka %2, liczba atomowa %3.</translation>
    </message>
    <message>
        <source>Molar mass of %1 (g/mol)</source>
        <translation>Masa molowa %1 (g/mol)</translation>
    </message>
    <message>
        <source>Name of the compound: %1</source>
        <translation>Nazwa związku: %1</translation>
    </message>
    <message>
        <source>Formula of: %1</source>
        <translation>Wzór związku: %1</translation>
    </message>
    <message>
        <source>%1 is %2.</source>
        <translation>%1 to %2.</translation>
    </message>
    <message>
        <source>Give the formula of: %1</source>
        <extracomment>a practice question; %1 is a condensed structural formula</extracomment>
        <translation>Podaj wzór związku: %1</translation>
    </message>
    <message>
        <source>Name the compound: %1</source>
        <translation>Nazwij związek: %1</translation>
    </message>
    <message>
        <source>Element names and symbols</source>
        <translation>Nazwy i symbole pierwiastków</translation>
    </message>
    <message>
        <source>Molar mass of a formula</source>
        <translation>Masa molowa ze wzoru</translation>
    </message>
    <message>
        <source>Balancing equations</source>
        <translation>Uzgadnianie równań</translation>
    </message>
    <message>
        <source>Compound names and formulas</source>
        <translation>Nazwy i wzory związków</translation>
    </message>
    <message>
        <source>Name the compound / Give the formula</source>
        <translation>Nazwij związek / podaj wzór</translation>
    </message>
    <message>
        <source>First 20 elements</source>
        <translation>Pierwsze 20 pierwiastków</translation>
    </message>
    <message>
        <source>Main-group elements</source>
        <translation>Pierwiastki grup głównych</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Wszystkie pierwiastki</translation>
    </message>
    <message numerus="yes">
        <source>Balance: %1 (%n coefficients)</source>
        <extracomment>%1: the equation to balance; %n: how many coefficients it needs</extracomment>
        <translation>
            <numerusform>Uzgodnij: %1 (%n współczynnik)</numerusform>
            <numerusform>Uzgodnij: %1 (%n współczynniki)</numerusform>
            <numerusform>Uzgodnij: %1 (%n współczynników)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Answer</source>
        <translation>Odpowiedz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Nowa runda</translation>
    </message>
    <message>
        <source>Type your answer and press Enter.</source>
        <translation>Wpisz odpowiedź i naciśnij Enter.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation>Pierwiastki:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Ziarno:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Ziarno</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translatorcomment>one line of about 100 px</translatorcomment>
        <translation>Odpowiedź:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Twoja odpowiedź</translation>
    </message>
    <message>
        <source>Questions on a worksheet:</source>
        <translation>Pytania na karcie pracy:</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <translation>Drukuj kartę pracy…</translation>
    </message>
    <message>
        <source>How answers are marked</source>
        <translation>Jak oceniane są odpowiedzi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Elements to practise</source>
        <translation>Pierwiastki do ćwiczeń</translation>
    </message>
    <message>
        <source>Questions on a worksheet</source>
        <translation>Pytania na karcie pracy</translation>
    </message>
    <message>
        <source>Choose at least one exercise.</source>
        <translation>Wybierz co najmniej jedno ćwiczenie.</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>Wynik: %1 z %2</translation>
    </message>
    <message>
        <source>Round over (seed %1)</source>
        <translation>Koniec rundy (ziarno %1)</translation>
    </message>
    <message>
        <source>You scored %1 of %2.</source>
        <translation>Zdobyto %1 z %2 punktów.</translation>
    </message>
    <message>
        <source>Press Enter for a new round with the next seed.</source>
        <translation>Naciśnij Enter, aby rozpocząć nową rundę z kolejnym ziarnem.</translation>
    </message>
    <message>
        <source>Question %1 of %2 (seed %3)</source>
        <translation>Pytanie %1 z %2 (ziarno %3)</translation>
    </message>
    <message>
        <source> No printer is set up on this computer, so it was not printed.</source>
        <translation> Na tym komputerze nie skonfigurowano drukarki, więc karta nie została wydrukowana.</translation>
    </message>
    <message>
        <source> Printing failed.</source>
        <translation> Drukowanie nie powiodło się.</translation>
    </message>
    <message>
        <source> It was sent to the printer.</source>
        <translation> Karta została wysłana do drukarki.</translation>
    </message>
    <message>
        <source>The worksheet could not be written to %1: %2</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Nie udało się zapisać karty pracy w %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The worksheet (seed %1, %n questions and the answer key) was saved to %2.</source>
        <extracomment>%1: the seed, a number; %n: how many questions; %2: the file&apos;s path</extracomment>
        <translation>
            <numerusform>Karta pracy (ziarno %1, %n pytanie i klucz odpowiedzi) została zapisana w %2.</numerusform>
            <numerusform>Karta pracy (ziarno %1, %n pytania i klucz odpowiedzi) została zapisana w %2.</numerusform>
            <numerusform>Karta pracy (ziarno %1, %n pytań i klucz odpowiedzi) została zapisana w %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print worksheet</source>
        <translation>Drukuj kartę pracy</translation>
    </message>
</context>
<context>
    <name>ReferenceDb</name>
    <message>
        <source>%1 is %2, not a database file</source>
        <translation>%1 to %2, a nie plik bazy danych</translation>
    </message>
    <message>
        <source>%1 in %2 is a %3, not a table</source>
        <translation>%1 w %2 jest typu %3, a nie tabelą</translation>
    </message>
    <message>
        <source>Reading %1 took longer than %2 ms and was stopped</source>
        <translation>Odczyt %1 trwał dłużej niż %2 ms i został przerwany</translation>
    </message>
    <message>
        <source>%1 is in use by another program; close it there and try again</source>
        <translation>%1 jest używany przez inny program; zamknij go tam i spróbuj ponownie</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt SQL is not installed</source>
        <translation>Sterownik SQLite modułu Qt SQL nie jest zainstalowany</translation>
    </message>
    <message>
        <source>Invalid table or column name in a lookup of %1</source>
        <translation>Nieprawidłowa nazwa tabeli lub kolumny w zapytaniu o %1</translation>
    </message>
</context>
<context>
    <name>RelationWindow</name>
    <message>
        <source>Ideal gas law</source>
        <translation>Równanie stanu gazu doskonałego</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Stężenie molowe</translation>
    </message>
    <message>
        <source>Molarity: c = m ÷ (M·V). Leave one of m, V, c empty.</source>
        <translatorcomment>one line of the caption</translatorcomment>
        <translation>Stężenie molowe: c = m ÷ (M·V). Zostaw puste m, V lub c.</translation>
    </message>
    <message>
        <source>Dilution</source>
        <translation>Rozcieńczanie</translation>
    </message>
    <message>
        <source>Dilution: C1·V1 = C2·V2. Leave one box empty.</source>
        <translation>Rozcieńczanie: C1·V1 = C2·V2. Jedno pole zostaw puste.</translation>
    </message>
    <message>
        <source>Formula of the solute</source>
        <translation>Wzór substancji rozpuszczonej</translation>
    </message>
    <message>
        <source>Molar mass of the solute</source>
        <translation>Masa molowa substancji rozpuszczonej</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Jednostka %1</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Calculate %1</source>
        <translation>Oblicz: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Ideal gas law: P·V = n·R·T, with R = %1 L·kPa/(mol·K). Leave one box empty.</source>
        <extracomment>%1: the gas constant, 8.314462618, written by the program in the user&apos;s notation</extracomment>
        <translation>Równanie stanu gazu doskonałego: P·V = n·R·T, gdzie R = %1 L·kPa/(mol·K). Zostaw jedno pole puste.</translation>
    </message>
</context>
<context>
    <name>Relations</name>
    <message>
        <source>pressure</source>
        <translation>ciśnienie</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>objętość</translation>
    </message>
    <message>
        <source>amount of gas</source>
        <translation>liczba moli gazu</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <source>mass of solute</source>
        <translation>masa substancji rozpuszczonej</translation>
    </message>
    <message>
        <source>volume of solution</source>
        <translation>objętość roztworu</translation>
    </message>
    <message>
        <source>molarity</source>
        <translation>stężenie molowe</translation>
    </message>
    <message>
        <source>concentration before dilution</source>
        <translation>stężenie przed rozcieńczeniem</translation>
    </message>
    <message>
        <source>volume before dilution</source>
        <translation>objętość przed rozcieńczeniem</translation>
    </message>
    <message>
        <source>concentration after dilution</source>
        <translation>stężenie po rozcieńczeniu</translation>
    </message>
    <message>
        <source>volume after dilution</source>
        <translation>objętość po rozcieńczeniu</translation>
    </message>
    <message>
        <source>Fill in every box but one; the empty box is worked out.</source>
        <translation>Wypełnij wszystkie pola oprócz jednego; puste pole zostanie obliczone.</translation>
    </message>
    <message>
        <source>The %1 is below zero. It must be zero or more.</source>
        <translation>Wartość „%1” jest ujemna. Musi być równa zero lub większa.</translation>
    </message>
    <message>
        <source>Division by zero: the %1 is 0, so the empty box has no value.</source>
        <translation>Dzielenie przez zero: wartość „%1” wynosi 0, więc puste pole nie ma wartości.</translation>
    </message>
    <message>
        <source>Type the formula of the solute, so that its molar mass is known.</source>
        <translation>Wpisz wzór substancji rozpuszczonej, aby znana była jej masa molowa.</translation>
    </message>
    <message>
        <source>The %1 goes beyond the largest number the calculator holds.</source>
        <translation>Wartość „%1” przekracza największą liczbę, jaką mieści kalkulator.</translation>
    </message>
    <message>
        <source>result</source>
        <translation>wynik</translation>
    </message>
    <message>
        <source>The answer has the significant figures of the least precise value you give, at least 3.</source>
        <translation>Wynik ma tyle cyfr znaczących, ile najmniej dokładna podana wartość, co najmniej 3.</translation>
    </message>
    <message>
        <source>The %1 is below absolute zero (0 K, %2 °C).</source>
        <extracomment>%1: the quantity&apos;s symbol and name, &quot;T (temperature)&quot;; %2: -273.15 in the user&apos;s notation</extracomment>
        <translation>Wartość %1 jest poniżej zera bezwzględnego (0 K, %2 °C).</translation>
    </message>
    <message>
        <source>The %1 (%2) is not a number. %3</source>
        <extracomment>%1: the quantity&apos;s symbol; %2: its name; %3: how to type a number (&quot;Type digits with a full stop ... such as 101.3 or 2.5E-3.&quot;)</extracomment>
        <translation>Wartość %1 (%2) nie jest liczbą. %3</translation>
    </message>
</context>
<context>
    <name>SolverWindow</name>
    <message>
        <source>Division by zero</source>
        <translation>Dzielenie przez zero</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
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
        <translation>c (prędkość światła)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>λ (wavelength)</source>
        <translation>λ (długość fali)</translation>
    </message>
    <message>
        <source>v (frequency)</source>
        <translation>v (częstotliwość)</translation>
    </message>
    <message>
        <source>Calculate </source>
        <translation>Oblicz </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>p = mv</source>
        <translation>p = mv</translation>
    </message>
    <message>
        <source>p (linear momentum)</source>
        <translation>p (pęd)</translation>
    </message>
    <message>
        <source>m (mass)</source>
        <translation>m (masa)</translation>
    </message>
    <message>
        <source>v (velocity)</source>
        <translation>v (prędkość)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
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
        <translation>I (natężenie prądu)</translation>
    </message>
    <message>
        <source>q (charge)</source>
        <translation>q (ładunek)</translation>
    </message>
    <message>
        <source>t (time)</source>
        <translation>t (czas)</translation>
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
        <translation>V (objętość)</translation>
    </message>
    <message>
        <source>t (temperature)</source>
        <translation>t (temperatura)</translation>
    </message>
    <message>
        <source>K (constant)</source>
        <translation>K (stała)</translation>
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
        <translation>n (liczba moli)</translation>
    </message>
    <message>
        <source>M (molar mass)</source>
        <translation>M (masa molowa)</translation>
    </message>
    <message>
        <source>K = (degrees celcius) + 273</source>
        <translation>K = (stopnie Celsjusza) + 273</translation>
    </message>
    <message>
        <source>K (temperature in Kelvin)</source>
        <translation>K (temperatura w kelwinach)</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>stopnie Celsjusza</translation>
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
        <translation>gramy</translation>
    </message>
    <message>
        <source>moles</source>
        <translation>mole</translation>
    </message>
    <message>
        <source>particles</source>
        <extracomment>%1: the Avogadro constant, 6.02214076E+23 in the user&apos;s notation</extracomment>
        <translation>drobiny</translation>
    </message>
    <message>
        <source>L at STP</source>
        <extracomment>%1: the molar volume, 22.711 in the user&apos;s notation</extracomment>
        <translation>L w warunkach normalnych</translation>
    </message>
    <message>
        <source>L at 1 atm</source>
        <extracomment>%1: the molar volume, 22.414 in the user&apos;s notation</extracomment>
        <translation>L przy 1 atm</translation>
    </message>
    <message>
        <source>mL of solution</source>
        <translation>mL roztworu</translation>
    </message>
    <message>
        <source>millilitres of a solution of the molarity given beside it</source>
        <translation>mililitry roztworu o stężeniu molowym podanym obok</translation>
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
        <translation>teoretyczna ilość produktu %1</translation>
    </message>
    <message>
        <source>limiting: %1 used up</source>
        <translation>odczynnik limitujący: %1 zużyte</translation>
    </message>
    <message>
        <source>%1 used, %2 left over</source>
        <translation>zużyto %1, pozostało %2</translation>
    </message>
    <message>
        <source>%1 needed</source>
        <translation>potrzeba %1</translation>
    </message>
    <message>
        <source>1. Each amount given, in moles:</source>
        <translation>1. Każda podana ilość w molach:</translation>
    </message>
    <message>
        <source>2. Moles ÷ coefficient for each reactant given; the smallest limits the reaction:</source>
        <translation>2. Liczba moli ÷ współczynnik dla każdego podanego substratu; najmniejsza wartość ogranicza reakcję:</translation>
    </message>
    <message>
        <source>   %1: %2 mol ÷ %3 = %4 mol</source>
        <translation>   %1: %2 mol ÷ %3 = %4 mol</translation>
    </message>
    <message>
        <source>   The limiting reagent is %1.</source>
        <translation>   Odczynnikiem limitującym jest %1.</translation>
    </message>
    <message>
        <source>2. No reactant given: the reaction runs as far as %1 asks.</source>
        <translation>2. Nie podano substratu: reakcja przebiega w takim stopniu, jakiego wymaga %1.</translation>
    </message>
    <message>
        <source>3. Mole ratios from the coefficients:</source>
        <translation>3. Stosunki molowe ze współczynników:</translation>
    </message>
    <message>
        <source>   %1: %2 mol %3 × %4/%5 = %6 mol %1</source>
        <translation>   %1: %2 mol %3 × %4/%5 = %6 mol %1</translation>
    </message>
    <message>
        <source>4. Back to the units shown:</source>
        <translation>4. Z powrotem na pokazane jednostki:</translation>
    </message>
    <message>
        <source>   %1 left over: %2 mol − %3 mol = %4</source>
        <translation>   %1 pozostało: %2 mol − %3 mol = %4</translation>
    </message>
    <message>
        <source>Enter an amount for at least one species.</source>
        <translation>Wpisz ilość dla co najmniej jednej substancji.</translation>
    </message>
    <message>
        <source>The amount of %1 is below zero. An amount or a molarity is zero or more.</source>
        <translation>Ilość %1 jest ujemna. Ilość lub stężenie molowe jest równe zero lub większe.</translation>
    </message>
    <message>
        <source>%1 has no molar mass, so its amount cannot be in grams. Choose moles or particles.</source>
        <translation>%1 nie ma masy molowej, więc jego ilości nie można podać w gramach. Wybierz mole lub drobiny.</translation>
    </message>
    <message>
        <source>Millilitres of a solution of %1 need its molarity (mol/L), above zero.</source>
        <translation>Mililitry roztworu %1 wymagają jego stężenia molowego (mol/L) większego od zera.</translation>
    </message>
    <message>
        <source>The amounts for %1 go beyond the largest number the calculator holds.</source>
        <translation>Ilości %1 przekraczają największą liczbę, jaką mieści kalkulator.</translation>
    </message>
    <message>
        <source>The theoretical yield of %1 is zero, so no percent yield follows.</source>
        <translation>Teoretyczna ilość produktu %1 wynosi zero, więc nie można obliczyć wydajności procentowej.</translation>
    </message>
    <message>
        <source>Amounts typed for products are not used while reactants have amounts: the reactants decide.</source>
        <translation>Ilości wpisane dla produktów nie są używane, gdy substraty mają ilości: decydują substraty.</translation>
    </message>
    <message>
        <source>particles (atoms, molecules or ions), %1 per mole</source>
        <translation>drobiny (atomy, cząsteczki lub jony), %1 na mol</translation>
    </message>
    <message>
        <source>litres of gas at STP, 0 °C and 100 kPa: %1 L/mol</source>
        <translation>litry gazu w warunkach normalnych (STP), 0 °C i 100 kPa: %1 L/mol</translation>
    </message>
    <message>
        <source>litres of gas at 0 °C and 1 atm: %1 L/mol</source>
        <translation>litry gazu w 0 °C i pod ciśnieniem 1 atm: %1 L/mol</translation>
    </message>
    <message numerus="yes">
        <source>Results are rounded to %n significant figures.</source>
        <translation>
            <numerusform>Wyniki są zaokrąglone do %n cyfry znaczącej.</numerusform>
            <numerusform>Wyniki są zaokrąglone do %n cyfr znaczących.</numerusform>
            <numerusform>Wyniki są zaokrąglone do %n cyfr znaczących.</numerusform>
        </translation>
    </message>
    <message>
        <source>The amount of %1 is not a number. %2</source>
        <extracomment>%1: a formula; %2: how to type a number (&quot;Type digits with a full stop ... such as 10.0 or 2.5E-3.&quot;)</extracomment>
        <translation>Ilość %1 nie jest liczbą. %2</translation>
    </message>
    <message>
        <source>The actual yield is not a number. %1</source>
        <extracomment>%1: how to type a number (&quot;Type digits with a full stop for the decimal point, such as 25.0.&quot;)</extracomment>
        <translation>Rzeczywista ilość produktu nie jest liczbą. %1</translation>
    </message>
    <message>
        <source>Results have the significant figures of the least precise amount you give, at least %1. STP is 0 °C and 100 kPa (%2 L/mol); 0 °C and 1 atm is %3 L/mol.</source>
        <extracomment>%1: a count of figures; %2 and %3: molar volumes in L/mol, already in the user&apos;s notation</extracomment>
        <translatorcomment>two lines of about 464 px</translatorcomment>
        <translation>Cyfry znaczące jak w najmniej dokładnej ilości, co najmniej %1. STP: 0 °C i 100 kPa (%2 L/mol); 0 °C i 1 atm: %3 L/mol.</translation>
    </message>
</context>
<context>
    <name>StructuralFormula</name>
    <message>
        <source>No formula was entered.</source>
        <translation>Nie wpisano wzoru.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a structural formula.</source>
        <translation>%1 nie może wystąpić we wzorze strukturalnym.</translation>
    </message>
    <message>
        <source>%1 is not read as part of a structure (only C, H, N, O, S and the halogens are).</source>
        <translation>%1 nie jest odczytywany jako część struktury (tylko C, H, N, O, S i fluorowce).</translation>
    </message>
    <message>
        <source>%1 counts atoms that bond more than once: how they join is not written.</source>
        <translation>%1 liczy atomy tworzące więcej niż jedno wiązanie: nie zapisano, jak są połączone.</translation>
    </message>
    <message>
        <source>%1 gives an atom more bonds than its valence.</source>
        <translation>%1 daje atomowi więcej wiązań, niż wynosi jego wartościowość.</translation>
    </message>
    <message>
        <source>%1 leaves an atom with a bond to nothing.</source>
        <translation>%1 pozostawia atom z wiązaniem, które do niczego nie prowadzi.</translation>
    </message>
    <message>
        <source>%1 describes several molecules that no bond joins, not one compound.</source>
        <translation>%1 opisuje kilka cząsteczek niepołączonych żadnym wiązaniem, a nie jeden związek.</translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation>%1 nie został zamknięty.</translation>
    </message>
    <message>
        <source>%1 closes no parenthesis.</source>
        <translation>%1 nie zamyka żadnego nawiasu.</translation>
    </message>
    <message>
        <source>%1 holds nothing.</source>
        <translation>%1 jest pusty.</translation>
    </message>
    <message>
        <source>the bond %1 needs an atom on either side.</source>
        <translation>wiązanie %1 wymaga atomu po obu stronach.</translation>
    </message>
    <message>
        <source>%1 describes more atoms than a structural formula is read for.</source>
        <translation>%1 opisuje więcej atomów, niż odczytuje się we wzorze strukturalnym.</translation>
    </message>
    <message>
        <source>%1 has no carbon: it is matched by its element counts.</source>
        <translation>%1 nie zawiera węgla: dopasowuje się go według liczby atomów pierwiastków.</translation>
    </message>
    <message>
        <source>%1 does not say how sulfur and oxygen are bonded.</source>
        <translation>%1 nie określa, jak połączone są siarka i tlen.</translation>
    </message>
</context>
<context>
    <name>StudySheet</name>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Wzór:</translation>
    </message>
    <message>
        <source>State in atmospheric conditions:</source>
        <extracomment>the column heading of the hydrocarbons&apos; states (gas, liquid, solid); one line of at most 32 narrow letters</extracomment>
        <translation>Stan w warunkach otoczenia:</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Ciecz</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Ciało stałe</translation>
    </message>
    <message>
        <source>Close Me</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close  Me</source>
        <translation>Zamknij</translation>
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
        <translation>lat</translation>
    </message>
    <message>
        <source>million years</source>
        <extracomment>millions of years after a figure (&quot;4.21 million years&quot;)</extracomment>
        <translation>mln lat</translation>
    </message>
    <message>
        <source>billion years</source>
        <extracomment>thousands of millions of years after a figure (&quot;14.05 billion years&quot;)</extracomment>
        <translation>mld lat</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>What are states and phases of matter?</source>
        <translation>Czym są stany skupienia i fazy materii?</translation>
    </message>
    <message>
        <source>A phase or otherwise known as a state, is matter that is in a single homogenous form that has no different parts within it. For example solid ice would not have gas inside of it, however there can be places where one state transforms into another. Such as ice becomming liquid, or vice versa. This is called a transitional phase.</source>
        <translation>Faza, nazywana też stanem, to materia w jednej jednorodnej postaci, bez różniących się części. Na przykład lód, czyli woda w stanie stałym, nie zawiera w sobie gazu, choć mogą być miejsca, w których jeden stan przechodzi w drugi, np. gdy lód staje się cieczą lub odwrotnie. Nazywa się to przemianą fazową.</translation>
    </message>
    <message>
        <source>There are 3 commonly accepted states / phases of matter. They are &quot;solid, liquid, and gas.</source>
        <translation>Powszechnie wyróżnia się 3 stany skupienia materii: „stały, ciekły i gazowy”.</translation>
    </message>
    <message>
        <source>What  is chemical equation balancing and how do I do it?</source>
        <translation>Czym jest uzgadnianie równań chemicznych i jak to robić?</translation>
    </message>
    <message>
        <source>What chemical equation balancing is, is numerically making both sides of an equation even. In other words making sure there are the same number of elements on both sides. For example...</source>
        <translation>Uzgadnianie równania chemicznego to liczbowe wyrównanie obu jego stron. Inaczej mówiąc: trzeba zadbać, by po obu stronach było tyle samo atomów każdego pierwiastka. Na przykład...</translation>
    </message>
    <message>
        <source> To balance Cu + O2 ----&gt; Cu2O, these are the steps you would take.</source>
        <translation> Aby uzgodnić Cu + O2 ----&gt; Cu2O, wykonaj następujące kroki.</translation>
    </message>
    <message>
        <source>1) Identify how many of each element are on each side. In this case, on the left side, there is 1 Cu and 2 O. On the right side, there is 2 Cu and 1 O. Therefore if you put a 2 infront of the Cu on the Cu20 to become 2Cu2O, it would make 2O, however since there was a Cu2, and those numbers after and multipled by the number before ( in this case 2x2 = 4). We would end up with 4Cu.  Therefore, to make the left side Cu even, we would put a 4 infont of that Cu. So the final balanced equation would be 4Cu   +    O2 ----&gt;    2Cu2O. If you would like assistance doing hard equations, sign onto live help! </source>
        <translation>1) Ustal, ile atomów każdego pierwiastka jest po każdej stronie. Tutaj po lewej stronie jest 1 Cu i 2 O, a po prawej 2 Cu i 1 O. Jeśli więc postawisz 2 przed Cu2O, tak że powstanie 2Cu2O, otrzymasz 2 O; ponieważ jednak było tam Cu2, a liczby za symbolem mnoży się przez liczbę przed wzorem (tutaj 2x2 = 4), otrzymamy 4 Cu. Aby więc wyrównać Cu po lewej stronie, stawiamy 4 przed tym Cu. Ostatecznie uzgodnione równanie ma postać 4Cu   +    O2 ----&gt;    2Cu2O. Jeśli potrzebujesz pomocy przy trudnych równaniach, skorzystaj z pomocy na żywo! </translation>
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
        <translation>O programie Vorelle</translation>
    </message>
    <message>
        <source>Compound Name Database Search </source>
        <translation>Wyszukiwanie nazw związków w bazie danych </translation>
    </message>
    <message>
        <source>Compound Symbol Search</source>
        <translation>Wyszukiwanie wzorów związków</translation>
    </message>
    <message>
        <source>Vorelle| Measurement Conversions = Distances</source>
        <translation>Vorelle| Przeliczanie jednostek = długości</translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation>Uzgodnij równanie chemiczne</translation>
    </message>
    <message>
        <source>Vorelle - Carboxylic Acids</source>
        <translation>Vorelle - Kwasy karboksylowe</translation>
    </message>
    <message>
        <source>Vorelle - Aldehydes</source>
        <translation>Vorelle - Aldehydy</translation>
    </message>
    <message>
        <source>Vorelle - Alcohols</source>
        <translation>Vorelle - Alkohole</translation>
    </message>
    <message>
        <source>Vorelle - Ethers</source>
        <translation>Vorelle - Etery</translation>
    </message>
    <message>
        <source>Vorelle - Ketones</source>
        <translation>Vorelle - Ketony</translation>
    </message>
    <message>
        <source>Vorelle - Hydrocarbons</source>
        <translation>Vorelle - Węglowodory</translation>
    </message>
    <message>
        <source>Vorelle - Practice</source>
        <translation>Vorelle - Ćwiczenia</translation>
    </message>
    <message>
        <source>Vorelle - Plot</source>
        <translation>Vorelle - Wykres</translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation>Nazwij i narysuj</translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Matter Phases</source>
        <translation>Samouczki Vorelle| Stany skupienia</translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Balancing Chemical Equations</source>
        <translation>Samouczki Vorelle| Uzgadnianie równań chemicznych</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Izotopy</translation>
    </message>
    <message>
        <source>Chart of the Nuclides</source>
        <translation>Mapa nuklidów</translation>
    </message>
    <message>
        <source>Radioactive Decay</source>
        <translation>Rozpad promieniotwórczy</translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation>Równanie stanu gazu doskonałego</translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation>Roztwory: stężenie molowe i rozcieńczanie</translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation>Prędkość światła, długość fali i częstotliwość </translation>
    </message>
    <message>
        <source>Linear Momentum</source>
        <translation>Pęd</translation>
    </message>
    <message>
        <source>Electric Current</source>
        <translation>Natężenie prądu elektrycznego</translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation>Prawo Gay-Lussaca (przemiana izobaryczna)</translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation>Liczba moli</translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation>Przeliczanie temperatury ze stopni Celsjusza na kelwiny </translation>
    </message>
</context>
<context>
    <name>WorkedExample</name>
    <message>
        <source>wt of C</source>
        <extracomment>&quot;wt&quot;: weight (mass); &quot;mol. wt&quot;: molecular weight (molar mass). C_10H_16O_3: keep as is (&quot;_&quot; starts a subscript). %1: a percentage figure, written by the program</extracomment>
        <translation>masa C</translation>
    </message>
    <message>
        <source>mol. wt of C_10H_16O_3</source>
        <translation>masa molowa C_10H_16O_3</translation>
    </message>
    <message>
        <source>wt of H</source>
        <translation>masa H</translation>
    </message>
    <message>
        <source>wt of O</source>
        <translation>masa O</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is carbon.</source>
        <translation> x 100% = %1% masy związku to węgiel.</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is hydrogen.</source>
        <translation> x 100% = %1% masy związku to wodór.</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is oxygen.</source>
        <translation> x 100% = %1% masy związku to tlen.</translation>
    </message>
    <message>
        <source>Worked example: %C = (10 x %1) / %2 x 100% = %3% carbon; %H = (16 x %4) / %2 x 100% = %5% hydrogen; %O = (3 x %6) / %2 x 100% = %7% oxygen</source>
        <extracomment>the worked example read aloud; keep &quot;%C&quot;, &quot;%H&quot; and &quot;%O&quot; as they are. %1 to %7: figures written by the program (12.01, 184.2, 65.20, 1.008, 8.76, 16.00, 26.06)</extracomment>
        <translation>Przykład rozwiązania: %C = (10 x %1) / %2 x 100% = %3% węgla; %H = (16 x %4) / %2 x 100% = %5% wodoru; %O = (3 x %6) / %2 x 100% = %7% tlenu</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Save worksheet as PDF</source>
        <translation>Zapisz kartę pracy jako PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, ziarno %2</translation>
    </message>
    <message>
        <source>Vorelle practice worksheet</source>
        <translation>Karta pracy z ćwiczeniami Vorelle</translation>
    </message>
    <message>
        <source>Name: ______________________________    Date: ________________</source>
        <translation>Imię i nazwisko: ______________________________    Data: ________________</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Klucz odpowiedzi</translation>
    </message>
    <message numerus="yes">
        <source>Seed %1 · %n questions · %2</source>
        <extracomment>%1: the seed, a number; %n: how many questions; %2: the kinds of question, joined by commas</extracomment>
        <translation>
            <numerusform>Ziarno %1 · %n pytanie · %2</numerusform>
            <numerusform>Ziarno %1 · %n pytania · %2</numerusform>
            <numerusform>Ziarno %1 · %n pytań · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The worksheet could not be drawn.</source>
        <translation>Nie udało się narysować karty pracy.</translation>
    </message>
</context>
<context>
    <name>app::ChemistryMain</name>
    <message>
        <source>&amp;Name and Draw…</source>
        <translation>&amp;Nazwij i narysuj…</translation>
    </message>
    <message>
        <source>&amp;Plot properties…</source>
        <translation>&amp;Wykres właściwości…</translation>
    </message>
</context>
<context>
    <name>app::ViewMenu</name>
    <message>
        <source>Isotopes…</source>
        <translation>Izotopy…</translation>
    </message>
    <message>
        <source>Chart of the Nuclides…</source>
        <translation>Mapa nuklidów…</translation>
    </message>
    <message>
        <source>Radioactive Decay…</source>
        <translation>Rozpad promieniotwórczy…</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Give the time with --time and a unit: vorelle decay C-14 --time 11400y.</source>
        <translation>Podaj czas opcją --time z jednostką: vorelle decay C-14 --time 11400y.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation>„%1” nie jest nuklidem z tabeli. Zapisz go jako C-14, 14C lub carbon-14.</translation>
    </message>
    <message>
        <source>%1 (%2), stable</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14)</extracomment>
        <translation>%1 (%2), trwały</translation>
    </message>
    <message>
        <source>%1 (%2), half-life %3</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14), %3 the half-life with its unit</extracomment>
        <translation>%1 (%2), okres półtrwania %3</translation>
    </message>
    <message>
        <source>All of it is left after %1; one mole has no activity (0 Bq).</source>
        <translation>Po czasie %1 pozostaje całość; jeden mol nie ma aktywności (0 Bq).</translation>
    </message>
    <message>
        <source>The evaluation gives no half-life for %1 (%2).</source>
        <extracomment>%1 the nuclide&apos;s symbol, %2 what the table says of its half-life (unknown, particle-unstable)</extracomment>
        <translation>Ocena danych nie podaje okresu półtrwania dla %1 (%2).</translation>
    </message>
    <message>
        <source>After %1 (%2 half-lives): fraction left %3 (%4 %)</source>
        <translation>Po czasie %1 (okresy półtrwania: %2): pozostała część %3 (%4 %)</translation>
    </message>
    <message>
        <source>Decay constant: %1 per second</source>
        <translation>Stała rozpadu: %1 na sekundę</translation>
    </message>
    <message>
        <source>Activity of one mole: %1 Bq at the start, %2 Bq after %3</source>
        <extracomment>%1 and %2 activities in becquerel, %3 the time with its unit</extracomment>
        <translation>Aktywność jednego mola: %1 Bq na początku, %2 Bq po czasie %3</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <extracomment>Column headings of the nuclides of an element; &quot;u&quot; is the atomic mass unit.</extracomment>
        <translation>Nuklid</translation>
    </message>
    <message>
        <source>Mass (u)</source>
        <translation>Masa (u)</translation>
    </message>
    <message>
        <source>Abundance</source>
        <translation>Rozpowszechnienie</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Okres półtrwania</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Rozpad</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, Z = %3): %n nuclides
</source>
        <extracomment>%1 the element&apos;s name, %2 its symbol, %3 its atomic number, %n how many nuclides follow</extracomment>
        <translation>
            <numerusform>%1 (%2, Z = %3): %n nuklid
</numerusform>
            <numerusform>%1 (%2, Z = %3): %n nuklidy
</numerusform>
            <numerusform>%1 (%2, Z = %3): %n nuklidów
</numerusform>
        </translation>
    </message>
    <message>
        <source>Relative atomic mass from abundances: %1 (standard atomic weight %2)</source>
        <translation>Względna masa atomowa z rozpowszechnienia izotopów: %1 (standardowa masa atomowa %2)</translation>
    </message>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation>%1 (odczyt przerwany na znaku %2)</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>nie udało się wykonać rysunku</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file, %2 the reason</extracomment>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>name by the rules:</source>
        <translation>nazwa według reguł:</translation>
    </message>
    <message>
        <source>condensed formula:</source>
        <translation>wzór półstrukturalny:</translation>
    </message>
    <message>
        <source>retained name:</source>
        <translation>nazwa zwyczajowa:</translation>
    </message>
    <message>
        <source>molecular formula:</source>
        <translation>wzór sumaryczny:</translation>
    </message>
    <message>
        <source>molar mass:</source>
        <translation>masa molowa:</translation>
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
        <translation>kroki:</translation>
    </message>
    <message>
        <source>vorelle plot: %1
Try &quot;vorelle plot --help&quot;.
</source>
        <translation>vorelle plot: %1
Spróbuj „vorelle plot --help”.
</translation>
    </message>
    <message>
        <source>a property of the elements against another, as SVG, PNG or CSV (vorelle plot --help)</source>
        <translation>właściwość pierwiastków w zależności od innej, jako SVG, PNG lub CSV (vorelle plot --help)</translation>
    </message>
    <message>
        <source>%1 needs an atomic number from 1 to 118</source>
        <translation>%1 wymaga liczby atomowej od 1 do 118</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>give one of --svg, --png and --csv</source>
        <translation>podaj tylko jedną z opcji --svg, --png i --csv</translation>
    </message>
    <message>
        <source>give two quantities, X and Y (vorelle plot --list names them)</source>
        <translation>podaj dwie wielkości, X i Y (vorelle plot --list je wymienia)</translation>
    </message>
    <message>
        <source>unknown quantity &quot;%1&quot; (vorelle plot --list names them)</source>
        <translation>nieznana wielkość „%1” (vorelle plot --list wymienia wielkości)</translation>
    </message>
    <message>
        <source>--from %1 lies above --to %2</source>
        <translation>--from %1 jest większe niż --to %2</translation>
    </message>
    <message>
        <source>vorelle plot: %1
</source>
        <translation>vorelle plot: %1
</translation>
    </message>
    <message>
        <source>%1 needs a time: a number and a unit, such as 2 d</source>
        <translation>%1 wymaga czasu: liczby i jednostki, np. 2 d</translation>
    </message>
    <message>
        <source>%1 needs a file name: standard output carries the answer</source>
        <extracomment>%1 --svg or --png</extracomment>
        <translation>%1 wymaga nazwy pliku: standardowe wyjście zawiera odpowiedź</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 the option as typed</extracomment>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; for the %2 command</source>
        <translation>nieznana opcja „%1” dla polecenia %2</translation>
    </message>
    <message>
        <source>%1 is given twice; give it once</source>
        <extracomment>%1 an option such as --from</extracomment>
        <translation>%1 podano dwa razy; podaj ją raz</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 an option such as --zero</extracomment>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to 8</source>
        <translation>%1 wymaga liczby całkowitej od 1 do 8</translation>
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
        <translation>Użycie: vorelle plot X Y [--from Z] [--to Z] [--celsius] [--zero] [--svg FILE | --png FILE [--scale N] | --csv FILE]
        vorelle plot --list
Właściwość pierwiastków (Y) w zależności od innej (X), tak jak rysuje ją okno wykresów.
Bez pliku punkty wykresu są wypisywane na standardowe wyjście w formacie CSV.

  --from Z, --to Z  zakres liczb atomowych (od 1 do 118, jeśli nie podano)
  --celsius         temperatury w stopniach Celsjusza zamiast w kelwinach (tylko dla temperatury)
  --zero            obie osie sięgają zera
  --svg FILE        rysunek w formacie SVG
  --png FILE        rysunek w formacie PNG, w skali --scale N pikseli na piksel (od 1 do 8, domyślnie 2)
  --csv FILE        punkty wykresu w formacie CSV
  --list            wielkości i ich klucze
FILE „-” oznacza standardowe wyjście (rysunek PNG tylko wtedy, gdy nie jest ono terminalem). Każda opcja raz;
istniejący FILE zostaje zastąpiony dopiero wtedy, gdy nowy zostanie zapisany w całości.
</translation>
    </message>
    <message>
        <source>vorelle plot: cannot write %1: %2
</source>
        <extracomment>%1 a file name, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>vorelle plot: nie można zapisać %1: %2
</translation>
    </message>
    <message>
        <source>vorelle plot: the picture could not be made
</source>
        <translation>vorelle plot: nie udało się utworzyć rysunku
</translation>
    </message>
    <message>
        <source>%1 does not apply to the plot command (its CSV output is for scripts)</source>
        <extracomment>%1 --json or --version</extracomment>
        <translation>%1 nie dotyczy polecenia plot (jego wyjście CSV jest przeznaczone dla skryptów)</translation>
    </message>
    <message>
        <source>--scale applies only to a PNG picture (--png FILE)</source>
        <translation>--scale dotyczy tylko rysunku PNG (--png FILE)</translation>
    </message>
    <message>
        <source>a PNG picture is not for a terminal: send standard output to a file or a program</source>
        <translation>rysunek PNG nie jest przeznaczony dla terminala: skieruj standardowe wyjście do pliku lub programu</translation>
    </message>
    <message>
        <source>--celsius applies only to a temperature (melting-point, boiling-point)</source>
        <translation>--celsius dotyczy tylko temperatury (melting-point, boiling-point)</translation>
    </message>
    <message>
        <source>%1 needs a temperature: a number and K or °C, such as 500K</source>
        <translation>%1 wymaga temperatury: liczby i K lub °C, na przykład 500K</translation>
    </message>
    <message>
        <source>%1 needs the titrant, such as &quot;0.1 M NaOH&quot;</source>
        <translation>%1 wymaga titranta, na przykład &quot;0.1 M NaOH&quot;</translation>
    </message>
    <message>
        <source>%1 needs a solution, such as &quot;0.1 M NaCl&quot;</source>
        <translation>%1 wymaga roztworu, na przykład &quot;0.1 M NaCl&quot;</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <extracomment>%1 what is wrong, %2 the position in the text (counted from 1)</extracomment>
        <translation>%1 (przy znaku %2)</translation>
    </message>
    <message>
        <source>pH %1, pOH %2, [H3O+] = %3 mol/L, [OH−] = %4 mol/L</source>
        <extracomment>%1 pH, %2 pOH, %3 and %4 concentrations in mol/L</extracomment>
        <translation>pH %1, pOH %2, [H3O+] = %3 mol/L, [OH−] = %4 mol/L</translation>
    </message>
    <message>
        <source>Classroom shortcut:</source>
        <translation>Szkolne przybliżenie:</translation>
    </message>
    <message>
        <source>No classroom shortcut for this mixture: only the exact answer.</source>
        <translation>Dla tej mieszaniny nie ma szkolnego przybliżenia: tylko dokładny wynik.</translation>
    </message>
    <message>
        <source>Give the titrant with --with: vorelle titrate &quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;.</source>
        <translation>Podaj titrant po --with: vorelle titrate &quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;.</translation>
    </message>
    <message>
        <source>Give the analyte&apos;s volume in mL first: &quot;25 mL 0.1 M CH3COOH&quot;.</source>
        <translation>Najpierw podaj objętość roztworu miareczkowanego w mL: &quot;25 mL 0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>Equivalence point: %1 mL, pH %2</source>
        <extracomment>%1 a volume in mL, %2 the pH</extracomment>
        <translation>Punkt równoważności: %1 mL, pH %2</translation>
    </message>
    <message>
        <source>Half-equivalence: %1 mL, pH %2 (= pKa)</source>
        <extracomment>%1 a volume in mL, %2 the pH (= pKa)</extracomment>
        <translation>Połowa zobojętnienia: %1 mL, pH %2 (= pKa)</translation>
    </message>
    <message>
        <source>Buffer region: %1 to %2 mL</source>
        <extracomment>%1 and %2 volumes in mL</extracomment>
        <translation>Obszar buforowy: od %1 do %2 mL</translation>
    </message>
    <message>
        <source>Indicators for the steep part: %1</source>
        <extracomment>the names of indicators follow, in English</extracomment>
        <translation>Wskaźniki dla stromej części krzywej: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Give the solution after --in as &quot;0.1 M NaCl&quot;.</source>
        <translation>Podaj roztwór po --in w postaci &quot;0.1 M NaCl&quot;.</translation>
    </message>
    <message>
        <source>%1 is not a salt whose ions are known.</source>
        <translation>%1 nie jest solą o znanych jonach.</translation>
    </message>
    <message>
        <source>Name a salt: vorelle solubility AgCl.</source>
        <translation>Podaj sól: vorelle solubility AgCl.</translation>
    </message>
    <message>
        <source>%1 is not in the table of solubility products.</source>
        <translation>%1 nie występuje w tabeli iloczynów rozpuszczalności.</translation>
    </message>
    <message>
        <source>%1: Ksp = %2, solubility %3 mol/L = %4 g/L</source>
        <extracomment>%1 the salt, %2 Ksp, %3 mol/L, %4 g/L</extracomment>
        <translation>%1: Kso = %2, rozpuszczalność %3 mol/L = %4 g/L</translation>
    </message>
    <message>
        <source>E°cell = %1 V</source>
        <extracomment>%1 the voltage in volts</extracomment>
        <translation>E°ogniwa = %1 V</translation>
    </message>
    <message>
        <source>Positive electrode: %1</source>
        <translation>Biegun dodatni: %1</translation>
    </message>
    <message>
        <source>It runs as written: %1</source>
        <translation>Ogniwo pracuje zgodnie z zapisem: %1</translation>
    </message>
    <message>
        <source>It runs the other way: %1</source>
        <translation>Ogniwo pracuje w przeciwnym kierunku: %1</translation>
    </message>
    <message>
        <source>ΔrG° = −nFE° = %1 kJ/mol (n = %2)</source>
        <extracomment>%1 the number of electrons, %2 kJ/mol</extracomment>
        <translation>ΔrG° = −nFE° = %1 kJ/mol (n = %2)</translation>
    </message>
    <message>
        <source>%1 (PubChem&apos;s name)</source>
        <extracomment>%1 a compound&apos;s name as the compound tables (from PubChem) give it</extracomment>
        <translation>%1 (nazwa w PubChem)</translation>
    </message>
    <message>
        <source>none (beyond the naming rules)</source>
        <translation>brak (poza regułami nazewnictwa)</translation>
    </message>
    <message>
        <source>name in the compound tables (PubChem):</source>
        <translation>nazwa w tabelach związków (PubChem):</translation>
    </message>
    <message>
        <source>No standard data for %1: no totals are given.</source>
        <extracomment>%1 the species the data table lacks, joined by commas</extracomment>
        <translation>Brak danych standardowych dla %1: sumy nie są podawane.</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>Press OK</source>
        <extracomment>The name a screen reader gives the picture of an &quot;OK&quot; button that closes a window</extracomment>
        <translation>Naciśnij OK</translation>
    </message>
    <message>
        <source>Compound names are given in English.</source>
        <extracomment>shown beside compound names, which are only available in English</extracomment>
        <translation>Nazwy związków są podawane po angielsku.</translation>
    </message>
</context>
<context>
    <name>decay</name>
    <message>
        <source>The starting amount must be a number greater than zero.</source>
        <translation>Ilość początkowa musi być liczbą większą od zera.</translation>
    </message>
    <message>
        <source>The amount left must be a number greater than zero.</source>
        <translation>Ilość pozostała musi być liczbą większą od zera.</translation>
    </message>
    <message>
        <source>The time must be a number of zero or more; time does not run backwards.</source>
        <translation>Czas musi być liczbą równą zero lub większą; czas nie płynie wstecz.</translation>
    </message>
    <message>
        <source>The half-life must be a number greater than zero.</source>
        <translation>Okres półtrwania musi być liczbą większą od zera.</translation>
    </message>
    <message>
        <source>The amount left cannot be more than the starting amount.</source>
        <translation>Ilość pozostała nie może być większa niż ilość początkowa.</translation>
    </message>
    <message>
        <source>Nothing has decayed, so the half-life cannot be worked out.</source>
        <translation>Nic się nie rozpadło, więc nie można obliczyć okresu półtrwania.</translation>
    </message>
    <message>
        <source>Some of it has decayed in no time: the half-life cannot be worked out.</source>
        <translation>Część rozpadła się w zerowym czasie: nie można obliczyć okresu półtrwania.</translation>
    </message>
    <message>
        <source>The answer is too large for a number.</source>
        <translation>Wynik jest zbyt duży, by zapisać go jako liczbę.</translation>
    </message>
    <message>
        <source>So many half-lives have passed that the amount left is too small for a number.</source>
        <translation>Minęło tyle okresów półtrwania, że pozostała ilość jest zbyt mała, by zapisać ją jako liczbę.</translation>
    </message>
    <message>
        <source>The half-life is too small for a number.</source>
        <translation>Okres półtrwania jest zbyt mały, by zapisać go jako liczbę.</translation>
    </message>
    <message>
        <source>The time is too large for a number.</source>
        <translation>Czas jest zbyt duży, by zapisać go jako liczbę.</translation>
    </message>
    <message>
        <source>A time is a number and a unit: 11400y, 3d, 2.5h, 90min or 45s.</source>
        <translation>Czas to liczba i jednostka: 11400y, 3d, 2.5h, 90min lub 45s.</translation>
    </message>
    <message>
        <source>The time needs a unit: s, min, h, d or y (11400y, 3d).</source>
        <translation>Czas wymaga jednostki: s, min, h, d lub y (11400y, 3d).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time: use s, min, h, d or y.</source>
        <translation>„%1” nie jest jednostką czasu: użyj s, min, h, d lub y.</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 a</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 rok</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 doba</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 godzina</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minuta</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 sekunda</translation>
    </message>
</context>
<context>
    <name>drawing</name>
    <message>
        <source>The drawing module cannot be opened: %1</source>
        <translation>Nie można otworzyć modułu rysowania: %1</translation>
    </message>
</context>
<context>
    <name>equilibria</name>
    <message>
        <source>A half-cell is empty: write the cell as Zn|Zn2+||Cu2+|Cu.</source>
        <translation>Półogniwo jest puste: zapisz ogniwo jako Zn|Zn2+||Cu2+|Cu.</translation>
    </message>
    <message>
        <source>The table of electrode potentials has no half-cell %1.</source>
        <translation>Tabela potencjałów elektrodowych nie zawiera półogniwa %1.</translation>
    </message>
    <message>
        <source>A cell has two half-cells joined by ||: Zn|Zn2+||Cu2+|Cu.</source>
        <translation>Ogniwo ma dwa półogniwa połączone znakiem ||: Zn|Zn2+||Cu2+|Cu.</translation>
    </message>
    <message>
        <source>A strong acid gives all its protons: [H3O+] = %1 mol/L</source>
        <extracomment>%1 a concentration in mol/L</extracomment>
        <translation>Mocny kwas oddaje wszystkie protony: [H3O+] = %1 mol/L</translation>
    </message>
    <message>
        <source>A strong base gives all its hydroxide: [OH−] = %1 mol/L</source>
        <translation>Mocna zasada oddaje wszystkie jony wodorotlenkowe: [OH−] = %1 mol/L</translation>
    </message>
    <message>
        <source>pOH = −log[OH−] = %1; pH = pKw − pOH = %2 − pOH</source>
        <translation>pOH = −log[OH−] = %1; pH = pKw − pOH = %2 − pOH</translation>
    </message>
    <message>
        <source>x is small beside c: x = [H3O+] = √(Ka·c) = √(%1 × %2) = %3 mol/L</source>
        <extracomment>%1 Ka, %2 the concentration, %3 the result</extracomment>
        <translation>x jest małe w porównaniu z c: x = [H3O+] = √(Ka·c) = √(%1 × %2) = %3 mol/L</translation>
    </message>
    <message>
        <source>Kb = Kw/Ka = %1</source>
        <extracomment>%1 Kb, %2 the concentration, %3 the result</extracomment>
        <translation>Kb = Kw/Ka = %1</translation>
    </message>
    <message>
        <source>x is small beside c: x = [OH−] = √(Kb·c) = √(%1 × %2) = %3 mol/L</source>
        <translation>x jest małe w porównaniu z c: x = [OH−] = √(Kb·c) = √(%1 × %2) = %3 mol/L</translation>
    </message>
    <message>
        <source>Buffer (Henderson–Hasselbalch): pH = pKa + log(c(base)/c(acid)) = %1 + log(%2/%3) = %4</source>
        <extracomment>%1 pKa, %2 the base&apos;s concentration, %3 the acid&apos;s, %4 the result</extracomment>
        <translation>Bufor (Henderson–Hasselbalch): pH = pKa + log(c(zasady)/c(kwasu)) = %1 + log(%2/%3) = %4</translation>
    </message>
    <message>
        <source>pH = −log[H3O+] = %1</source>
        <translation>pH = −log[H3O+] = %1</translation>
    </message>
    <message>
        <source>The shortcut holds: its [H3O+] is within %1 % of the exact one.</source>
        <extracomment>%1 the error in per cent</extracomment>
        <translation>Przybliżenie jest dobre: jego [H3O+] różni się od dokładnego o mniej niż %1 %.</translation>
    </message>
    <message>
        <source>The shortcut fails: its [H3O+] is %1 % away from the exact one.</source>
        <translation>Przybliżenie zawodzi: jego [H3O+] różni się od dokładnego o %1 %.</translation>
    </message>
    <message>
        <source>No solution given: write it as &quot;0.1 M CH3COOH&quot;.</source>
        <translation>Nie podano roztworu: zapisz go jako &quot;0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a concentration and a formula, such as &quot;0.1 M CH3COOH&quot;.</source>
        <translation>&quot;%1&quot; to nie stężenie ze wzorem, takie jak &quot;0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; to nie liczba.</translation>
    </message>
    <message>
        <source>A concentration must be above zero and at most %1 mol/L.</source>
        <translation>Stężenie musi być większe od zera i wynosić najwyżej %1 mol/L.</translation>
    </message>
    <message>
        <source>%1 is neither a strong acid or base nor an acid, base or salt of the tables.</source>
        <translation>%1 nie jest ani mocnym kwasem lub zasadą, ani kwasem, zasadą czy solą z tabel.</translation>
    </message>
</context>
<context>
    <name>namecard</name>
    <message>
        <source>The name by the rules is %1.</source>
        <extracomment>after a formula found for a name that is not the preferred one; %1 the name by the rules</extracomment>
        <translation>Nazwa według reguł to %1.</translation>
    </message>
    <message>
        <source>(named by rule)</source>
        <extracomment>marks a compound search&apos;s answer made by the naming rules, not found in the compound files</extracomment>
        <translation>(nazwa utworzona według reguł)</translation>
    </message>
    <message>
        <source>Type a condensed formula, a SMILES string or a name.</source>
        <translation>Wpisz wzór półstrukturalny, ciąg SMILES lub nazwę.</translation>
    </message>
    <message>
        <source>The name by the rules is %1: %2</source>
        <extracomment>%1 is the name the rules give, %2 the rule the typed name broke</extracomment>
        <translation>Nazwa według reguł to %1: %2</translation>
    </message>
    <message>
        <source>The structure carries isotope labels (%1); the names and masses here are those of the natural elements, so it is not named.</source>
        <extracomment>%1 the isotopes, as &quot;C-13, H-2&quot;</extracomment>
        <translation>Struktura zawiera znaczniki izotopów (%1); nazwy i masy dotyczą tu pierwiastków naturalnych, dlatego nie zostaje nazwana.</translation>
    </message>
    <message>
        <source>The text is too long for a structure or a name (%1 characters; at most %2 are read): %3</source>
        <extracomment>%1 the text&apos;s length, %2 the most characters read, %3 the start of the text</extracomment>
        <translation>Tekst jest za długi na strukturę lub nazwę (%1 znaków; czytanych jest najwyżej %2): %3</translation>
    </message>
    <message>
        <source>Beyond the naming rules: %1</source>
        <extracomment>a step line: %1 why the naming rules give no name</extracomment>
        <translation>Poza regułami nazewnictwa: %1</translation>
    </message>
    <message>
        <source>The compound tables hold this compound as %1 (PubChem&apos;s name).</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>Tabele związków podają ten związek jako %1 (nazwa w PubChem).</translation>
    </message>
    <message>
        <source>The naming rules read this name as another structure (%1); the structure shown is the compound tables&apos;.</source>
        <extracomment>%1 the molecular formula of the structure the naming rules read</extracomment>
        <translation>Reguły nazewnictwa odczytują tę nazwę jako inną strukturę (%1); pokazana struktura pochodzi z tabel związków.</translation>
    </message>
    <message>
        <source>From the compound tables: %1 (PubChem&apos;s name); the systematic name is the rules&apos; name of its structure.</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>Z tabel związków: %1 (nazwa w PubChem); nazwa systematyczna to nazwa, jaką reguły nadają jego strukturze.</translation>
    </message>
    <message>
        <source>From the compound tables: %1 (PubChem&apos;s name); the naming rules do not name it.</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>Z tabel związków: %1 (nazwa w PubChem); reguły nazewnictwa go nie nazywają.</translation>
    </message>
</context>
<context>
    <name>namedraw::NameDrawWindow</name>
    <message>
        <source>Formula, SMILES or name:</source>
        <translation>Wzór, SMILES lub nazwa:</translation>
    </message>
    <message>
        <source>Formula, SMILES or name</source>
        <translation>Wzór, SMILES lub nazwa</translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation>Nazwij i narysuj</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nazwy</translation>
    </message>
    <message>
        <source>Systematic:</source>
        <translation>Systematyczna:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy the systematic name</source>
        <translation>Kopiuj nazwę systematyczną</translation>
    </message>
    <message>
        <source>Retained:</source>
        <translation>Zwyczajowa:</translation>
    </message>
    <message>
        <source>Copy the retained name</source>
        <translation>Kopiuj nazwę zwyczajową</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Wzory</translation>
    </message>
    <message>
        <source>Molecular:</source>
        <translation>Sumaryczny:</translation>
    </message>
    <message>
        <source>Copy the molecular formula</source>
        <translation>Kopiuj wzór sumaryczny</translation>
    </message>
    <message>
        <source>Condensed:</source>
        <translation>Półstrukturalny:</translation>
    </message>
    <message>
        <source>Copy the condensed formula</source>
        <translation>Kopiuj wzór półstrukturalny</translation>
    </message>
    <message>
        <source>Molar mass:</source>
        <translation>Masa molowa:</translation>
    </message>
    <message>
        <source>InChIKey:</source>
        <translation>InChIKey:</translation>
    </message>
    <message>
        <source>Copy the InChIKey</source>
        <translation>Kopiuj InChIKey</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Rysunek</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>Zapisz SVG…</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Zapisz PNG…</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Kroki</translation>
    </message>
    <message>
        <source>Copy steps</source>
        <translation>Kopiuj kroki</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save drawing</source>
        <translation>Zapisz rysunek</translation>
    </message>
    <message>
        <source>Number the chain</source>
        <translation>Numeruj łańcuch</translation>
    </message>
    <message>
        <source>Systematic name</source>
        <translation>Nazwa systematyczna</translation>
    </message>
    <message>
        <source>Retained name</source>
        <translation>Nazwa zwyczajowa</translation>
    </message>
    <message>
        <source>Molecular formula</source>
        <translation>Wzór sumaryczny</translation>
    </message>
    <message>
        <source>Condensed formula</source>
        <translation>Wzór półstrukturalny</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <extracomment>molar mass in grams per mole</extracomment>
        <translation>Masa molowa</translation>
    </message>
    <message>
        <source>InChIKey</source>
        <translation>InChIKey</translation>
    </message>
    <message>
        <source>No structure drawn</source>
        <translation>Nie narysowano struktury</translation>
    </message>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation>%1 (odczyt przerwany na znaku %2)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Drawing of %1</source>
        <extracomment>%1 the compound&apos;s name and condensed formula</extracomment>
        <translation>Rysunek %1</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Rysunki SVG (*.svg)</translation>
    </message>
    <message>
        <source>The drawing was saved to %1.</source>
        <translation>Rysunek został zapisany w %1.</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>nie udało się utworzyć rysunku</translation>
    </message>
    <message>
        <source>The drawing could not be saved to %1: %2.</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Nie udało się zapisać rysunku w %1: %2.</translation>
    </message>
    <message>
        <source>%1 (PubChem&apos;s name; beyond the naming rules)</source>
        <extracomment>in the systematic name&apos;s place, for a compound the naming rules do not name; %1 the compound tables&apos; name</extracomment>
        <translation>%1 (nazwa w PubChem; poza regułami nazewnictwa)</translation>
    </message>
</context>
<context>
    <name>naming</name>
    <message>
        <source>A parent chain (meth, eth, prop, but, ...) was expected here.</source>
        <translation>Oczekiwano tu łańcucha głównego (meth, eth, prop, but, ...).</translation>
    </message>
    <message>
        <source>Locants are needed for several multiple bonds.</source>
        <translation>Przy kilku wiązaniach wielokrotnych potrzebne są lokanty.</translation>
    </message>
    <message>
        <source>The number of locants does not match the multiplier.</source>
        <translation>Liczba lokantów nie zgadza się z przedrostkiem zwielokrotniającym.</translation>
    </message>
    <message>
        <source>&quot;an&quot;, &quot;en&quot; or &quot;yn&quot; was expected after the chain&apos;s stem.</source>
        <translation>Po rdzeniu nazwy łańcucha oczekiwano „an”, „en” lub „yn”.</translation>
    </message>
    <message>
        <source>An acyl halide needs its halide: chloride, bromide, fluoride or iodide.</source>
        <translation>Halogenek acylu wymaga nazwy halogenku: chloride, bromide, fluoride lub iodide.</translation>
    </message>
    <message>
        <source>The name should end here.</source>
        <translation>Nazwa powinna się tu kończyć.</translation>
    </message>
    <message>
        <source>Locants were expected after the hyphen.</source>
        <translation>Po łączniku oczekiwano lokantów.</translation>
    </message>
    <message>
        <source>A substituent name ends in &quot;yl&quot; here.</source>
        <translation>Nazwa podstawnika kończy się tu na „yl”.</translation>
    </message>
    <message>
        <source>A suffix (ol, one, al, oic acid, amine, ...) or the end of the name was expected here.</source>
        <translation>Oczekiwano tu przyrostka (ol, one, al, oic acid, amine, ...) lub końca nazwy.</translation>
    </message>
    <message>
        <source>A ring needs at least three atoms.</source>
        <translation>Pierścień wymaga co najmniej trzech atomów.</translation>
    </message>
    <message>
        <source>A double bond&apos;s locant does not fit the chain.</source>
        <translation>Lokant wiązania podwójnego nie pasuje do łańcucha.</translation>
    </message>
    <message>
        <source>A triple bond&apos;s locant does not fit the chain.</source>
        <translation>Lokant wiązania potrójnego nie pasuje do łańcucha.</translation>
    </message>
    <message>
        <source>Locants are needed for several groups.</source>
        <translation>Przy kilku grupach potrzebne są lokanty.</translation>
    </message>
    <message>
        <source>This group can only sit at the end of the chain.</source>
        <translation>Ta grupa może stać tylko na końcu łańcucha.</translation>
    </message>
    <message>
        <source>A locant is larger than the chain.</source>
        <translation>Lokant jest większy niż długość łańcucha.</translation>
    </message>
    <message>
        <source>This bracket is never closed.</source>
        <translation>Ten nawias nie został zamknięty.</translation>
    </message>
    <message>
        <source>A prefix name was expected here.</source>
        <translation>Oczekiwano tu nazwy przedrostka.</translation>
    </message>
    <message>
        <source>No prefix or parent name starts here.</source>
        <translation>Nie zaczyna się tu żaden przedrostek ani nazwa macierzysta.</translation>
    </message>
    <message>
        <source>A locant is larger than the parent chain or ring.</source>
        <translation>Lokant jest większy niż łańcuch główny lub pierścień.</translation>
    </message>
    <message>
        <source>The second word should name an anion (-oate).</source>
        <translation>Drugie słowo powinno być nazwą anionu (-oate).</translation>
    </message>
    <message>
        <source>Only esters of one acid group are read.</source>
        <translation>Odczytywane są tylko estry z jedną grupą kwasową.</translation>
    </message>
    <message>
        <source>The alkyl group was not read.</source>
        <translation>Nie odczytano grupy alkilowej.</translation>
    </message>
    <message>
        <source>The name was not read.</source>
        <translation>Nie odczytano nazwy.</translation>
    </message>
    <message>
        <source>Nothing to read.</source>
        <translation>Nie ma nic do odczytania.</translation>
    </message>
    <message>
        <source>A name has no &quot;%1&quot;.</source>
        <translation>Nazwa nie zawiera „%1”.</translation>
    </message>
    <message>
        <source>The name gives a carbon atom more than four bonds.</source>
        <translation>Nazwa daje atomowi węgla więcej niż cztery wiązania.</translation>
    </message>
    <message>
        <source>The parent chain is not the longest chain: the longest chain has %1 carbon atoms.</source>
        <translation>Łańcuch główny nie jest najdłuższym łańcuchem: najdłuższy łańcuch ma atomów węgla: %1.</translation>
    </message>
    <message>
        <source>The numbering or the order of the prefixes does not follow the rules (lowest locants: principal group, then multiple bonds, then prefixes; prefixes in alphabetical order).</source>
        <translation>Numeracja lub kolejność przedrostków nie jest zgodna z regułami (najniższe lokanty: grupa charakterystyczna główna, potem wiązania wielokrotne, potem przedrostki; przedrostki w kolejności alfabetycznej).</translation>
    </message>
    <message>
        <source>The chain is numbered from the wrong end: the rules give the lowest locants (principal group first, then multiple bonds, then prefixes).</source>
        <translation>Łańcuch jest numerowany od złego końca: reguły dają najniższe lokanty (najpierw grupa charakterystyczna główna, potem wiązania wielokrotne, potem przedrostki).</translation>
    </message>
    <message>
        <source>More than twenty identical groups are beyond what Vorelle names.</source>
        <translation>Więcej niż dwudziestu jednakowych grup Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Vorelle names rings that stand alone; fused, bridged and linked ring systems are beyond it.</source>
        <translation>Vorelle nazywa pojedyncze pierścienie; układy pierścieni skondensowanych, mostkowych i połączonych wykraczają poza jego możliwości.</translation>
    </message>
    <message>
        <source>Rings with atoms other than carbon are beyond what Vorelle names.</source>
        <translation>Pierścieni z atomami innymi niż węgiel Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Rings of this size are beyond what Vorelle names.</source>
        <translation>Pierścieni tej wielkości Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Rings with a triple bond are beyond what Vorelle names.</source>
        <translation>Pierścieni z wiązaniem potrójnym Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Vorelle names compounds of carbon, hydrogen, oxygen, nitrogen and the halogens.</source>
        <translation>Vorelle nazywa związki węgla, wodoru, tlenu, azotu i fluorowców.</translation>
    </message>
    <message>
        <source>Ions other than carboxylates are beyond what Vorelle names.</source>
        <translation>Jonów innych niż karboksylany Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>An atom here has an unusual number of bonds (a radical or an unusual valence), which Vorelle does not name.</source>
        <translation>Atom ma tu nietypową liczbę wiązań (rodnik lub nietypowa wartościowość), czego Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>A halogen here is not bonded to carbon.</source>
        <translation>Fluorowiec nie jest tu związany z węglem.</translation>
    </message>
    <message>
        <source>Peroxides and other oxygen-oxygen or oxygen-halogen bonds are beyond what Vorelle names.</source>
        <translation>Nadtlenków i innych wiązań tlen–tlen lub tlen–fluorowiec Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Water and lone oxygen atoms are not organic compounds.</source>
        <translation>Woda i pojedyncze atomy tlenu nie są związkami organicznymi.</translation>
    </message>
    <message>
        <source>Substituted amines, amides and other nitrogen groups are beyond what Vorelle names.</source>
        <translation>Podstawionych amin, amidów i innych grup azotowych Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>This nitrogen group is beyond what Vorelle names.</source>
        <translation>Tej grupy azotowej Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Imines are beyond what Vorelle names.</source>
        <translation>Imin Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>A carbon with two double-bonded oxygens (carbon dioxide) is not named here.</source>
        <translation>Atom węgla z dwoma atomami tlenu połączonymi wiązaniem podwójnym (tlenek węgla(IV)) nie jest tu nazywany.</translation>
    </message>
    <message>
        <source>This nitrile is beyond what Vorelle names.</source>
        <translation>Tego nitrylu Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Carbonates, carbamates and other carbonyl groups with two heteroatoms are beyond what Vorelle names.</source>
        <translation>Węglanów, karbaminianów i innych grup karbonylowych z dwoma heteroatomami Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Ketenes and other cumulated carbonyl compounds are beyond what Vorelle names.</source>
        <translation>Ketenów i innych kumulowanych związków karbonylowych Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>This group on a ring carbon is beyond what Vorelle names.</source>
        <translation>Tej grupy przy węglu pierścienia Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>This ester is beyond what Vorelle names.</source>
        <translation>Tego estru Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Alkoxides are beyond what Vorelle names.</source>
        <translation>Alkoholanów Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>This oxygen is beyond what Vorelle names.</source>
        <translation>Tego atomu tlenu Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Anhydrides are beyond what Vorelle names.</source>
        <translation>Bezwodników Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>carboxylic acid</source>
        <translation>kwas karboksylowy</translation>
    </message>
    <message>
        <source>carboxylate</source>
        <translation>karboksylan</translation>
    </message>
    <message>
        <source>ester</source>
        <translation>ester</translation>
    </message>
    <message>
        <source>acyl halide</source>
        <translation>halogenek acylu</translation>
    </message>
    <message>
        <source>amide</source>
        <translation>amid</translation>
    </message>
    <message>
        <source>nitrile</source>
        <translation>nitryl</translation>
    </message>
    <message>
        <source>aldehyde</source>
        <translation>aldehyd</translation>
    </message>
    <message>
        <source>ketone</source>
        <translation>keton</translation>
    </message>
    <message>
        <source>alcohol</source>
        <translation>alkohol</translation>
    </message>
    <message>
        <source>amine</source>
        <translation>amina</translation>
    </message>
    <message>
        <source>Chains longer than twenty carbons are beyond what Vorelle names.</source>
        <translation>Łańcuchów dłuższych niż dwadzieścia atomów węgla Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>This ion is beyond what Vorelle names.</source>
        <translation>Tego jonu Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>An ester written as a prefix (acyloxy) is beyond what Vorelle names.</source>
        <translation>Estru zapisanego jako przedrostek (acyloksy) Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>This group as a prefix is beyond what Vorelle names.</source>
        <translation>Tej grupy jako przedrostka Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Substituents joined by a double bond (ylidene groups) are beyond what Vorelle names.</source>
        <translation>Podstawników połączonych wiązaniem podwójnym (grup ylidenowych) Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>This substituent is beyond what Vorelle names.</source>
        <translation>Tego podstawnika Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Unsaturated ring substituents are beyond what Vorelle names.</source>
        <translation>Nienasyconych podstawników pierścieniowych Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>This acyl halide is beyond what Vorelle names.</source>
        <translation>Tego halogenku acylu Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Several acyl halide groups are beyond what Vorelle names.</source>
        <translation>Kilku grup halogenku acylu Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>it holds the most principal characteristic groups</source>
        <translation>zawiera najwięcej grup charakterystycznych głównych</translation>
    </message>
    <message>
        <source>a ring ranks before a chain</source>
        <translation>pierścień ma pierwszeństwo przed łańcuchem</translation>
    </message>
    <message>
        <source>it is the longest chain</source>
        <translation>jest najdłuższym łańcuchem</translation>
    </message>
    <message>
        <source>it has the most multiple bonds</source>
        <translation>ma najwięcej wiązań wielokrotnych</translation>
    </message>
    <message>
        <source>it has the most double bonds</source>
        <translation>ma najwięcej wiązań podwójnych</translation>
    </message>
    <message>
        <source>it carries the most substituents</source>
        <translation>ma najwięcej podstawników</translation>
    </message>
    <message>
        <source>the free valence gets the lowest locant</source>
        <translation>wolna wartościowość otrzymuje najniższy lokant</translation>
    </message>
    <message>
        <source>the principal characteristic group gets the lowest locant</source>
        <translation>grupa charakterystyczna główna otrzymuje najniższy lokant</translation>
    </message>
    <message>
        <source>the multiple bonds get the lowest locants</source>
        <translation>wiązania wielokrotne otrzymują najniższe lokanty</translation>
    </message>
    <message>
        <source>the double bonds get the lowest locants</source>
        <translation>wiązania podwójne otrzymują najniższe lokanty</translation>
    </message>
    <message>
        <source>the prefixes together get the lowest locants</source>
        <translation>przedrostki razem otrzymują najniższe lokanty</translation>
    </message>
    <message>
        <source>the prefix cited first in alphabetical order gets the lowest locant</source>
        <translation>przedrostek wymieniany jako pierwszy w kolejności alfabetycznej otrzymuje najniższy lokant</translation>
    </message>
    <message>
        <source>every choice gives the same name</source>
        <translation>każdy wybór daje tę samą nazwę</translation>
    </message>
    <message>
        <source>Only one ester group at a time is named here.</source>
        <translation>Nazywana jest tu tylko jedna grupa estrowa naraz.</translation>
    </message>
    <message>
        <source>There is no carbon chain or ring to name here.</source>
        <translation>Nie ma tu łańcucha węglowego ani pierścienia do nazwania.</translation>
    </message>
    <message>
        <source>Not every principal characteristic group lies on one chain or ring; such names are beyond Vorelle.</source>
        <translation>Nie wszystkie grupy charakterystyczne główne leżą w jednym łańcuchu lub pierścieniu; takie nazwy wykraczają poza możliwości Vorelle.</translation>
    </message>
    <message>
        <source>Principal characteristic group: %1, cited as the suffix &quot;-%2&quot;.</source>
        <translation>Grupa charakterystyczna główna: %1, wyrażona przyrostkiem „-%2”.</translation>
    </message>
    <message>
        <source>No characteristic group is cited as a suffix: the parent is a hydrocarbon.</source>
        <translation>Żadna grupa charakterystyczna nie jest wyrażona przyrostkiem: związek macierzysty to węglowodór.</translation>
    </message>
    <message>
        <source>benzene ring</source>
        <translation>pierścień benzenowy</translation>
    </message>
    <message numerus="yes">
        <source>ring of %n carbon atoms</source>
        <translation>
            <numerusform>pierścień z %n atomu węgla</numerusform>
            <numerusform>pierścień z %n atomów węgla</numerusform>
            <numerusform>pierścień z %n atomów węgla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>chain of %n carbon atoms</source>
        <translation>
            <numerusform>łańcuch z %n atomu węgla</numerusform>
            <numerusform>łańcuch z %n atomów węgla</numerusform>
            <numerusform>łańcuch z %n atomów węgla</numerusform>
        </translation>
    </message>
    <message>
        <source>Parent: the %1 (%2).</source>
        <translation>Struktura macierzysta: %1 (%2).</translation>
    </message>
    <message>
        <source>It was chosen because %1.</source>
        <translation>Wybrano ją, ponieważ %1.</translation>
    </message>
    <message>
        <source>Numbering: %1.</source>
        <translation>Numeracja: %1.</translation>
    </message>
    <message>
        <source>An ester beside a more senior group is beyond what Vorelle names.</source>
        <translation>Estru obok grupy o wyższym starszeństwie Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Cyclic esters (lactones) are beyond what Vorelle names.</source>
        <translation>Estrów cyklicznych (laktonów) Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>An ester is named as two words: the alkyl group on the oxygen (%1), then the acid&apos;s anion (%2).</source>
        <translation>Ester nazywa się dwoma słowami: grupa alkilowa przy tlenie (%1), potem anion kwasu (%2).</translation>
    </message>
    <message>
        <source>This salt is beyond what Vorelle names.</source>
        <translation>Tej soli Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Salts of more than one acid are beyond what Vorelle names.</source>
        <translation>Soli więcej niż jednego kwasu Vorelle nie nazywa.</translation>
    </message>
    <message>
        <source>Only salts of a metal and a carboxylic acid are named here.</source>
        <translation>Nazywane są tu tylko sole metalu i kwasu karboksylowego.</translation>
    </message>
    <message>
        <source>The charges of this salt do not add up to zero.</source>
        <translation>Ładunki tej soli nie sumują się do zera.</translation>
    </message>
    <message>
        <source>Only salts of carboxylic acids are named here.</source>
        <translation>Nazywane są tu tylko sole kwasów karboksylowych.</translation>
    </message>
    <message>
        <source>A salt is named as two words: the metal cation (%1), then the carboxylate anion (%2).</source>
        <translation>Sól nazywa się dwoma słowami: kation metalu (%1), potem anion karboksylanowy (%2).</translation>
    </message>
    <message>
        <source>There is no structure to name.</source>
        <translation>Nie ma struktury do nazwania.</translation>
    </message>
    <message>
        <source>The structure is too large.</source>
        <translation>Struktura jest zbyt duża.</translation>
    </message>
    <message>
        <source>Compounds without carbon are named by the rules for inorganic compounds, not here.</source>
        <translation>Związki bez węgla nazywa się według reguł dla związków nieorganicznych, nie tutaj.</translation>
    </message>
    <message>
        <source>Ions are beyond what Vorelle names; salts are named with their cation.</source>
        <translation>Jonów Vorelle nie nazywa; sole nazywa się wraz z ich kationem.</translation>
    </message>
    <message>
        <source>At locant %1: %2, from the priorities of the groups (atomic numbers, sphere by sphere).</source>
        <translation>Przy lokancie %1: %2, według pierwszeństwa grup (liczby atomowe, sfera po sferze).</translation>
    </message>
    <message>
        <source>Some of the stated arrangement is not cited: it lies off the parent, or the priorities do not decide it.</source>
        <translation>Część podanego układu przestrzennego nie jest wymieniona: leży poza strukturą macierzystą albo pierwszeństwo grup go nie rozstrzyga.</translation>
    </message>
    <message>
        <source>The input states no spatial arrangement, so the name has no E/Z or R/S descriptor.</source>
        <translation>Dane wejściowe nie określają układu przestrzennego, więc nazwa nie ma deskryptora E/Z ani R/S.</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nazwa: %1</translation>
    </message>
    <message>
        <source>Retained or traditional name: %1</source>
        <translation>Nazwa zwyczajowa lub tradycyjna: %1</translation>
    </message>
    <message>
        <source>A branch must follow an atom.</source>
        <translation>Rozgałęzienie musi następować po atomie.</translation>
    </message>
    <message>
        <source>A bond sign needs an atom after it.</source>
        <translation>Po znaku wiązania musi stać atom.</translation>
    </message>
    <message>
        <source>This bracket closes no branch.</source>
        <translation>Ten nawias nie zamyka żadnego rozgałęzienia.</translation>
    </message>
    <message>
        <source>Two bond signs in a row.</source>
        <translation>Dwa znaki wiązania z rzędu.</translation>
    </message>
    <message>
        <source>A dot must stand between two complete parts.</source>
        <translation>Kropka musi stać między dwiema pełnymi częściami.</translation>
    </message>
    <message>
        <source>A ring number must follow an atom.</source>
        <translation>Numer pierścienia musi następować po atomie.</translation>
    </message>
    <message>
        <source>&quot;%&quot; needs two digits.</source>
        <translation>„%” wymaga dwóch cyfr.</translation>
    </message>
    <message>
        <source>A bond sign needs an atom before it.</source>
        <translation>Przed znakiem wiązania musi stać atom.</translation>
    </message>
    <message>
        <source>A branch is never closed.</source>
        <translation>Rozgałęzienie nie zostało zamknięte.</translation>
    </message>
    <message>
        <source>This ring number is never closed.</source>
        <translation>Ten numer pierścienia nie został zamknięty.</translation>
    </message>
    <message>
        <source>An atom cannot bond to itself.</source>
        <translation>Atom nie może tworzyć wiązania sam ze sobą.</translation>
    </message>
    <message>
        <source>These two atoms are bonded twice.</source>
        <translation>Te dwa atomy są połączone dwukrotnie.</translation>
    </message>
    <message>
        <source>The two ends of this ring bond differ.</source>
        <translation>Oba końce tego wiązania pierścieniowego różnią się.</translation>
    </message>
    <message>
        <source>No atom of a SMILES string starts here.</source>
        <translation>Nie zaczyna się tu żaden atom ciągu SMILES.</translation>
    </message>
    <message>
        <source>An element symbol is missing here.</source>
        <translation>Brakuje tu symbolu pierwiastka.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an element symbol.</source>
        <translation>„%1” nie jest symbolem pierwiastka.</translation>
    </message>
    <message>
        <source>&quot;]&quot; expected here.</source>
        <translation>Oczekiwano tu „]”.</translation>
    </message>
    <message>
        <source>The aromatic ring cannot be given alternating double bonds.</source>
        <translation>Pierścieniowi aromatycznemu nie można przypisać naprzemiennych wiązań podwójnych.</translation>
    </message>
    <message>
        <source>This name is too long to read: no name of a compound Vorelle names is this long.</source>
        <translation>Ta nazwa jest za długa do odczytania: żaden związek nazywany przez Vorelle nie ma tak długiej nazwy.</translation>
    </message>
    <message>
        <source>Brackets nest too deeply here: no name Vorelle reads needs more than a few levels.</source>
        <translation>Nawiasy są tu zagnieżdżone zbyt głęboko: żadna nazwa odczytywana przez Vorelle nie wymaga więcej niż kilku poziomów.</translation>
    </message>
    <message>
        <source>A ring of fewer than eight atoms cannot hold a triple bond or two double bonds on one atom: no such compound exists.</source>
        <translation>Pierścień z mniej niż ośmiu atomów nie może zawierać wiązania potrójnego ani dwóch wiązań podwójnych przy jednym atomie: taki związek nie istnieje.</translation>
    </message>
    <message>
        <source>The descriptor %1 names no double bond or stereocentre that Vorelle can place in this structure.</source>
        <translation>Deskryptor %1 nie wskazuje żadnego wiązania podwójnego ani centrum stereogenicznego, które Vorelle może umieścić w tej strukturze.</translation>
    </message>
    <message>
        <source>The name is built on a retained parent, which IUPAC keeps for general use; the preferred name is built on benzene or phenol.</source>
        <translation>Nazwa opiera się na zwyczajowej nazwie macierzystej, którą IUPAC zachowuje do ogólnego użytku; nazwa preferowana opiera się na benzenie lub fenolu.</translation>
    </message>
    <message>
        <source>This name can be split into its parts in too many ways to read; brackets around each compound prefix tell them apart.</source>
        <translation>Tę nazwę można podzielić na części na zbyt wiele sposobów; nawiasy wokół każdego przedrostka złożonego je rozróżniają.</translation>
    </message>
    <message>
        <source>The locant of the multiple bond is left out, and here it matters: the name could mean %1.</source>
        <translation>Brak lokantu wiązania wielokrotnego, a tutaj ma on znaczenie: nazwa mogłaby oznaczać %1.</translation>
    </message>
    <message>
        <source>The locant of the multiple bond is left out, and on a chain of more than three carbons it matters.</source>
        <translation>Brak lokantu wiązania wielokrotnego, a w łańcuchu o więcej niż trzech atomach węgla ma on znaczenie.</translation>
    </message>
    <message>
        <source>This prefix has no locant. If it belongs to the prefix before it, that compound prefix needs brackets, as in 2-(methylamino)ethanol.</source>
        <translation>Ten przedrostek nie ma lokantu. Jeśli należy do przedrostka przed nim, ten przedrostek złożony wymaga nawiasów, jak w 2-(methylamino)ethanol.</translation>
    </message>
    <message>
        <source>This prefix needs a locant: on this parent it could sit in more than one place.</source>
        <translation>Ten przedrostek wymaga lokantu: w tym układzie macierzystym mógłby stać w więcej niż jednym miejscu.</translation>
    </message>
    <message>
        <source>The name describes a structure too large for Vorelle.</source>
        <translation>Nazwa opisuje strukturę za dużą dla Vorelle.</translation>
    </message>
    <message>
        <source>A ketone&apos;s carbonyl carbon needs carbon on both sides; here it would be an aldehyde&apos;s.</source>
        <translation>Karbonylowy atom węgla ketonu potrzebuje węgla po obu stronach; tutaj byłby to atom aldehydu.</translation>
    </message>
    <message>
        <source>A branch must hold at least one atom.</source>
        <translation>Rozgałęzienie musi zawierać co najmniej jeden atom.</translation>
    </message>
    <message>
        <source>A ring number cannot stand alone in a branch.</source>
        <translation>Numer pierścienia nie może stać sam w rozgałęzieniu.</translation>
    </message>
    <message>
        <source>No isotope has so large a mass number.</source>
        <translation>Żaden izotop nie ma tak dużej liczby masowej.</translation>
    </message>
    <message>
        <source>The mass number %1 is smaller than the number of protons of %2.</source>
        <extracomment>%1 a mass number, %2 an element symbol: &quot;[1C]&quot; has fewer nucleons than protons</extracomment>
        <translation>Liczba masowa %1 jest mniejsza niż liczba protonów %2.</translation>
    </message>
    <message>
        <source>No atom carries so large a charge.</source>
        <translation>Żaden atom nie ma tak dużego ładunku.</translation>
    </message>
    <message>
        <source>The aromatic rings are too many to be given alternating double bonds.</source>
        <translation>Pierścieni aromatycznych jest za dużo, by nadać im naprzemienne wiązania podwójne.</translation>
    </message>
    <message>
        <source>An aromatic atom (a small letter) must lie in a ring of aromatic atoms.</source>
        <translation>Atom aromatyczny (mała litera) musi leżeć w pierścieniu z atomów aromatycznych.</translation>
    </message>
    <message>
        <source>This %1 atom has more bonds than its valence allows.</source>
        <extracomment>%1 the element symbol</extracomment>
        <translation>Ten atom %1 ma więcej wiązań, niż pozwala jego wartościowość.</translation>
    </message>
    <message>
        <source>A triple bond cannot lie in a ring of fewer than eight atoms.</source>
        <translation>Wiązanie potrójne nie może leżeć w pierścieniu z mniej niż ośmiu atomów.</translation>
    </message>
    <message>
        <source>An atom with two double bonds (an allene) cannot lie in a ring of fewer than eight atoms.</source>
        <translation>Atom z dwoma wiązaniami podwójnymi (allen) nie może leżeć w pierścieniu z mniej niż ośmiu atomów.</translation>
    </message>
</context>
<context>
    <name>naming::Namer</name>
    <message>
        <source>Prefix %1 at %2: %3</source>
        <translation>Przedrostek %1 w położeniu %2: %3</translation>
    </message>
</context>
<context>
    <name>nuclear</name>
    <message>
        <source>electron capture</source>
        <translation>wychwyt elektronu</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>rozszczepienie spontaniczne</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>rozpad α</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>rozpad β−</translation>
    </message>
    <message>
        <source>β+ decay (positron emission)</source>
        <translation>rozpad β+ (emisja pozytonu)</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>emisja neutronu</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>emisja protonu</translation>
    </message>
    <message>
        <source>γ emission</source>
        <translation>emisja γ</translation>
    </message>
    <message>
        <source>nuclear fission</source>
        <translation>rozszczepienie jądra</translation>
    </message>
    <message>
        <source>nuclear fusion</source>
        <translation>synteza jądrowa</translation>
    </message>
    <message>
        <source>The products already have a larger mass number than the reactants: no particle has a negative mass number.</source>
        <translation>Produkty mają już większą liczbę masową niż substraty: żadna cząstka nie ma ujemnej liczby masowej.</translation>
    </message>
    <message>
        <source>No particle has mass number %1 and charge %2.</source>
        <translation>Żadna cząstka nie ma liczby masowej %1 i ładunku %2.</translation>
    </message>
    <message>
        <source>The missing particle would have mass number %1 and atomic number %2, which is no known nuclide.</source>
        <translation>Brakująca cząstka miałaby liczbę masową %1 i liczbę atomową %2, a nie ma takiego znanego nuklidu.</translation>
    </message>
    <message>
        <source>A side of the equation has an empty place between two plus signs, or no species at all.</source>
        <translation>Po jednej stronie równania jest puste miejsce między dwoma plusami albo nie ma żadnej substancji.</translation>
    </message>
    <message>
        <source>Only one unknown &quot;?&quot; can be worked out.</source>
        <translation>Można obliczyć tylko jedną niewiadomą „?”.</translation>
    </message>
    <message>
        <source>The mass number is not conserved: %1 on the left, %2 on the right.</source>
        <translation>Liczba masowa nie jest zachowana: %1 po lewej stronie, %2 po prawej.</translation>
    </message>
    <message>
        <source>The charge (atomic number) is not conserved: %1 on the left, %2 on the right.</source>
        <translation>Ładunek (liczba atomowa) nie jest zachowany: %1 po lewej stronie, %2 po prawej.</translation>
    </message>
    <message>
        <source>Both sides hold the same nuclei: nothing changes, so this is no nuclear reaction.</source>
        <translation>Obie strony zawierają te same jądra: nic się nie zmienia, więc nie jest to reakcja jądrowa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the &quot;?&quot; stands for the whole unknown, its count included, so it is written alone.</source>
        <translation>„%1”: „?” oznacza całą niewiadomą razem z jej liczbą, więc zapisuje się go osobno.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the count in front of a particle is a whole number from 1 to %2.</source>
        <extracomment>%1 the species as typed, %2 the largest count</extracomment>
        <translation>„%1”: liczba przed cząstką to liczba całkowita od 1 do %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chemical formula: a &quot;?&quot; is worked out only in nuclear equations. For a chemical equation leave the &quot;?&quot; out; the balancer finds the coefficients.</source>
        <extracomment>%1 a chemical formula typed in an equation with a &quot;?&quot;</extracomment>
        <translation>„%1” to wzór chemiczny: „?” jest wyznaczany tylko w równaniach reakcji jądrowych. W równaniu reakcji chemicznej pomiń „?”; program sam dobierze współczynniki.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chemical formula, and a nuclear equation holds only nuclides and particles.</source>
        <translation>„%1” to wzór chemiczny, a równanie reakcji jądrowej zawiera tylko nuklidy i cząstki.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a nuclide or particle. Write nuclides as U-238, 238U or uranium-238, and particles as n, p, e-, e+, α (or He-4), γ, νe (or v) and ν̄e (or antinu).</source>
        <translation>„%1” nie jest nuklidem ani cząstką. Nuklidy zapisuj jako U-238, 238U lub uranium-238, a cząstki jako n, p, e-, e+, α (lub He-4), γ, νe (lub v) i ν̄e (lub antinu).</translation>
    </message>
    <message>
        <source>A nuclear reaction goes one way only: write its arrow as -&gt;, not as an equilibrium arrow such as &lt;-&gt;.</source>
        <translation>Reakcja jądrowa przebiega tylko w jedną stronę: zapisz jej strzałkę jako -&gt;, a nie jako strzałkę równowagi, np. &lt;-&gt;.</translation>
    </message>
    <message>
        <source>%1 is not in the nuclide table (NUBASE2020): no such nuclide or excited state is known.</source>
        <extracomment>%1 a nuclide as typed, such as C-14m</extracomment>
        <translation>%1 nie ma w tabeli nuklidów (NUBASE2020): nie jest znany taki nuklid ani stan wzbudzony.</translation>
    </message>
    <message>
        <source>The lepton number is not conserved: %1 on the left, %2 on the right.</source>
        <extracomment>e− and νe count +1, e+ and ν̄e −1</extracomment>
        <translation>Liczba leptonowa nie jest zachowana: %1 po lewej, %2 po prawej stronie.</translation>
    </message>
    <message>
        <source>The equation is complete without the &quot;?&quot;: %1.</source>
        <extracomment>%1 the equation as typed without its &quot;?&quot;, and the kind of its step</extracomment>
        <translation>Równanie jest pełne bez „?”: %1.</translation>
    </message>
    <message>
        <source>double β− decay</source>
        <translation>podwójny rozpad β−</translation>
    </message>
    <message>
        <source>double β+ decay</source>
        <translation>podwójny rozpad β+</translation>
    </message>
    <message>
        <source>cluster decay</source>
        <translation>rozpad klastrowy</translation>
    </message>
    <message>
        <source>%1 is not in the nuclide table.</source>
        <translation>%1 nie ma w tabeli nuklidów.</translation>
    </message>
    <message>
        <source>%1 is stable: it does not decay.</source>
        <translation>%1 jest trwały: nie ulega rozpadowi.</translation>
    </message>
    <message>
        <source>The table knows no decay of %1.</source>
        <translation>Tabela nie zna żadnego rozpadu %1.</translation>
    </message>
    <message>
        <source>This is not one step of the decay of %1, which the nuclide table lists as: %2.</source>
        <translation>To nie jest pojedynczy etap rozpadu %1, który tabela nuklidów podaje jako: %2.</translation>
    </message>
    <message>
        <source>photodisintegration</source>
        <translation>fotodezintegracja</translation>
    </message>
    <message>
        <source>A γ that breaks a nucleus up leaves more than one particle, which one &quot;?&quot; cannot stand for: write them out, such as %1 -&gt; %2.</source>
        <translation>Kwant γ, który rozbija jądro, pozostawia więcej niż jedną cząstkę, a jeden „?” nie może ich zastąpić: wypisz je, np. %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>The same nuclei stand on both sides: no nucleus changes, so this is no nuclear reaction.</source>
        <translation>Po obu stronach stoją te same jądra: żadne jądro się nie zmienia, więc to nie jest reakcja jądrowa.</translation>
    </message>
    <message>
        <source>No nucleus or nucleon stands before the arrow, so this is no nuclear reaction.</source>
        <translation>Przed strzałką nie ma jądra ani nukleonu, więc to nie jest reakcja jądrowa.</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not become %2 in one step: its decay series leads there by %3 α and %n β− decays.</source>
        <extracomment>%1 the parent, %2 the product, %3 how many α decays; %n how many β− decays</extracomment>
        <translation>
            <numerusform>%1 nie przechodzi w %2 w jednym etapie: jego szereg promieniotwórczy prowadzi tam przez rozpady α (%3) i %n rozpad β−.</numerusform>
            <numerusform>%1 nie przechodzi w %2 w jednym etapie: jego szereg promieniotwórczy prowadzi tam przez rozpady α (%3) i %n rozpady β−.</numerusform>
            <numerusform>%1 nie przechodzi w %2 w jednym etapie: jego szereg promieniotwórczy prowadzi tam przez rozpady α (%3) i %n rozpadów β−.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 does not become %2 in one step: a decay series would lead there by %3 α and %n β+ decays or electron captures.</source>
        <extracomment>%1 the parent, %2 the product, %3 how many α decays; %n how many β+ decays or electron captures</extracomment>
        <translation>
            <numerusform>%1 nie przechodzi w %2 w jednym etapie: szereg rozpadów prowadziłby tam przez rozpady α (%3) i %n rozpad β+ lub wychwyt elektronu.</numerusform>
            <numerusform>%1 nie przechodzi w %2 w jednym etapie: szereg rozpadów prowadziłby tam przez rozpady α (%3) i %n rozpady β+ lub wychwyty elektronu.</numerusform>
            <numerusform>%1 nie przechodzi w %2 w jednym etapie: szereg rozpadów prowadziłby tam przez rozpady α (%3) i %n rozpadów β+ lub wychwytów elektronu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nucleus</name>
    <message>
        <source>stable</source>
        <translation>trwały</translation>
    </message>
    <message>
        <source>chain ends here</source>
        <extracomment>The chain stops at a nuclide whose decay leads to no single daughter in the table.</extracomment>
        <translation>tu kończy się łańcuch</translation>
    </message>
    <message>
        <source>Protons: %1, neutrons: %2, mass number: %3</source>
        <translation>Protony: %1, neutrony: %2, liczba masowa: %3</translation>
    </message>
    <message>
        <source>Atomic mass: %1 u</source>
        <translation>Masa atomowa: %1 u</translation>
    </message>
    <message>
        <source>Half-life: %1</source>
        <translation>Okres półtrwania: %1</translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation>Rozpad: %1</translation>
    </message>
    <message>
        <source>Natural abundance: %1</source>
        <translation>Rozpowszechnienie w przyrodzie: %1</translation>
    </message>
    <message>
        <source>Spin and parity: %1</source>
        <translation>Spin i parzystość: %1</translation>
    </message>
    <message>
        <source>Isomers: %1</source>
        <translation>Izomery jądrowe: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation>„%1” nie oznacza żadnego nuklidu z tabeli. Zapisz go jako C-14, 14C lub carbon-14.</translation>
    </message>
    <message>
        <source>%1 is stable: it has no half-life.</source>
        <translation>%1 jest trwały: nie ma okresu półtrwania.</translation>
    </message>
    <message>
        <source>The half-life of %1 is not known (%2).</source>
        <translation>Okres półtrwania %1 nie jest znany (%2).</translation>
    </message>
</context>
<context>
    <name>nucleus::Chart</name>
    <message>
        <source>stable</source>
        <translation>trwały</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>rozpad β−</translation>
    </message>
    <message>
        <source>β+ decay or electron capture</source>
        <translation>rozpad β+ lub wychwyt elektronu</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>rozpad α</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>rozszczepienie spontaniczne</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>emisja protonu</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>emisja neutronu</translation>
    </message>
    <message>
        <source>other decay</source>
        <translation>inny rozpad</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>rozpad nieznany</translation>
    </message>
</context>
<context>
    <name>nucleus::ChartWindow</name>
    <message>
        <source>&amp;Go to nuclide:</source>
        <translation>&amp;Przejdź do nuklidu:</translation>
    </message>
    <message>
        <source>Go to nuclide</source>
        <translation>Przejdź do nuklidu</translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation>na przykład C-14</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Przejdź</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>Kolor: %1</translation>
    </message>
    <message>
        <source>Double lines: magic numbers 2, 8, 20, 28, 50, 82, 126</source>
        <translation>Podwójne linie: liczby magiczne 2, 8, 20, 28, 50, 82, 126</translation>
    </message>
    <message>
        <source>Chart of the nuclides, scrolled</source>
        <translation>Mapa nuklidów, przewijana</translation>
    </message>
    <message>
        <source>Click a nuclide, or move to it with the arrow keys and press Enter, to see its details and decay chain.</source>
        <translation>Kliknij nuklid albo przejdź do niego klawiszami strzałek i naciśnij Enter, aby zobaczyć jego dane i łańcuch rozpadów.</translation>
    </message>
    <message>
        <source>No nuclide &quot;%1&quot; in the chart.</source>
        <translation>Na mapie nie ma nuklidu „%1”.</translation>
    </message>
</context>
<context>
    <name>nucleus::DecayChainView</name>
    <message>
        <source>Decay chain</source>
        <translation>Łańcuch rozpadów</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuklid</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Rozpad</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Okres półtrwania</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udział</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>trwały</translation>
    </message>
</context>
<context>
    <name>nucleus::DecayWindow</name>
    <message>
        <source>atoms</source>
        <extracomment>The unit of a number of atoms in the decay calculator.</extracomment>
        <translation>atomy</translation>
    </message>
    <message>
        <source>Radioactive decay: N = N0 · (1/2)^(t ÷ T½). Leave one of N0, N, t and T½ empty.</source>
        <translation>Rozpad promieniotwórczy: N = N0 · (1/2)^(t ÷ T½). Zostaw puste jedno z pól N0, N, t i T½.</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuklid</translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation>na przykład C-14</translation>
    </message>
    <message>
        <source>N&amp;uclide:</source>
        <translation>N&amp;uklid:</translation>
    </message>
    <message>
        <source>Use its &amp;half-life</source>
        <translation>Użyj jego &amp;okresu półtrwania</translation>
    </message>
    <message>
        <source>Use its half-life</source>
        <translation>Użyj jego okresu półtrwania</translation>
    </message>
    <message>
        <source>N0 and N as</source>
        <translation>N0 i N jako</translation>
    </message>
    <message>
        <source>amount of substance</source>
        <translation>liczba moli</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>masa</translation>
    </message>
    <message>
        <source>activity</source>
        <translation>aktywność</translation>
    </message>
    <message>
        <source>number of atoms</source>
        <translation>liczba atomów</translation>
    </message>
    <message>
        <source>N0 and N &amp;as:</source>
        <translation>N0 i N &amp;jako:</translation>
    </message>
    <message>
        <source>N0 (at the start)</source>
        <translation>N0 (na początku)</translation>
    </message>
    <message>
        <source>N (left after the time t)</source>
        <translation>N (pozostałe po czasie t)</translation>
    </message>
    <message>
        <source>t (time passed)</source>
        <translation>t (czas, który upłynął)</translation>
    </message>
    <message>
        <source>T½ (half-life)</source>
        <translation>T½ (okres półtrwania)</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Jednostka %1</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>O&amp;blicz</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Show the &amp;decay chain of the nuclide</source>
        <translation>Pokaż łańcuch &amp;rozpadów nuklidu</translation>
    </message>
    <message>
        <source>Show the decay chain of the nuclide</source>
        <translation>Pokaż łańcuch rozpadów nuklidu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 holds no number.</source>
        <translation>%1 nie zawiera liczby.</translation>
    </message>
    <message>
        <source>Leave exactly one of the four boxes empty: that one is worked out.</source>
        <translation>Zostaw puste dokładnie jedno z czterech pól: zostanie ono obliczone.</translation>
    </message>
    <message>
        <source>Decay constant λ = ln 2 ÷ T½ = %1 s⁻¹</source>
        <translation>Stała rozpadu λ = ln 2 ÷ T½ = %1 s⁻¹</translation>
    </message>
    <message>
        <source> (%1 per %2)</source>
        <translation> (%1 na %2)</translation>
    </message>
    <message>
        <source>%1 is %2 atoms</source>
        <translation>%1 to %2 atomów</translation>
    </message>
    <message>
        <source>%1 has an activity of %2 Bq</source>
        <translation>%1 ma aktywność %2 Bq</translation>
    </message>
    <message>
        <source>(molar mass of %1: %2 g/mol)</source>
        <translation>(masa molowa %1: %2 g/mol)</translation>
    </message>
    <message>
        <source>For the activity of a mass, take the half-life from a nuclide: its molar mass is needed.</source>
        <translation>Aby obliczyć aktywność masy, weź okres półtrwania z nuklidu: potrzebna jest jego masa molowa.</translation>
    </message>
</context>
<context>
    <name>nucleus::IsotopesWindow</name>
    <message>
        <source>&amp;Element:</source>
        <translation>&amp;Pierwiastek:</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Pierwiastek</translation>
    </message>
    <message>
        <source>&amp;Sort by:</source>
        <translation>&amp;Sortuj według:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortuj według</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Malejąco</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Malejąco</translation>
    </message>
    <message>
        <source>Mass number</source>
        <translation>Liczba masowa</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuklid</translation>
    </message>
    <message>
        <source>Atomic mass (u)</source>
        <translation>Masa atomowa (u)</translation>
    </message>
    <message>
        <source>Natural abundance</source>
        <translation>Rozpowszechnienie w przyrodzie</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Okres półtrwania</translation>
    </message>
    <message>
        <source>Decay modes</source>
        <translation>Rodzaje rozpadu</translation>
    </message>
    <message>
        <source>Spin and parity</source>
        <translation>Spin i parzystość</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Relative atomic mass from abundances</source>
        <translation>&amp;Względna masa atomowa z rozpowszechnienia izotopów</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Isotopes of %1 (Z = %2)</source>
        <translation>Izotopy: %1 (Z = %2)</translation>
    </message>
    <message>
        <source>Isotopes of %1</source>
        <translation>Izotopy: %1</translation>
    </message>
    <message>
        <source>“Relative atomic mass from abundances” works it out from this table.</source>
        <translation>„Względna masa atomowa z rozpowszechnienia izotopów” oblicza ją z tej tabeli.</translation>
    </message>
    <message>
        <source>%1 has no isotope found in nature with a known abundance, so its relative atomic mass cannot be worked from abundances.</source>
        <translation>%1 nie ma występującego w przyrodzie izotopu o znanym rozpowszechnieniu, więc jego względnej masy atomowej nie można obliczyć z rozpowszechnienia izotopów.</translation>
    </message>
    <message numerus="yes">
        <source>Relative atomic mass of %1 from the abundances of its isotopes in nature (%n in all): Σ(abundance × mass) ÷ Σ abundance = %2.</source>
        <translation>
            <numerusform>Względna masa atomowa %1 z rozpowszechnienia w przyrodzie jego izotopów (łącznie %n): Σ(rozpowszechnienie × masa) ÷ Σ rozpowszechnienie = %2.</numerusform>
            <numerusform>Względna masa atomowa %1 z rozpowszechnienia w przyrodzie jego izotopów (łącznie %n): Σ(rozpowszechnienie × masa) ÷ Σ rozpowszechnienie = %2.</numerusform>
            <numerusform>Względna masa atomowa %1 z rozpowszechnienia w przyrodzie jego izotopów (łącznie %n): Σ(rozpowszechnienie × masa) ÷ Σ rozpowszechnienie = %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The standard atomic weight is %1; the difference is %2.</source>
        <translation>Standardowa masa atomowa wynosi %1; różnica wynosi %2.</translation>
    </message>
</context>
<context>
    <name>nucleus::NuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Mapa nuklidów</translation>
    </message>
</context>
<context>
    <name>nuclides</name>
    <message>
        <source>%1 years</source>
        <translation>%1 a</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 rok</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 doba</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 godzina</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minuta</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 sekunda</translation>
    </message>
    <message>
        <source>%1 milliseconds</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 millisecond</source>
        <translation>%1 milisekunda</translation>
    </message>
    <message>
        <source>%1 microseconds</source>
        <translation>%1 µs</translation>
    </message>
    <message>
        <source>%1 microsecond</source>
        <translation>%1 mikrosekunda</translation>
    </message>
    <message>
        <source>%1 nanoseconds</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>%1 nanosecond</source>
        <translation>%1 nanosekunda</translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation>Neutron</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>trwały</translation>
    </message>
    <message>
        <source>particle-unstable</source>
        <translation>nietrwały wobec emisji nukleonu</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>ponad %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>poniżej %1</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>około %1</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <extracomment>A half-life from the trends of neighbouring nuclides, not measured.</extracomment>
        <translation>%1 (szacunkowo)</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>rozpad β−</translation>
    </message>
    <message>
        <source>β+ decay</source>
        <translation>rozpad β+</translation>
    </message>
    <message>
        <source>electron capture</source>
        <translation>wychwyt elektronu</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>rozpad α</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>rozszczepienie spontaniczne</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>emisja protonu</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>emisja neutronu</translation>
    </message>
    <message>
        <source>isomeric transition</source>
        <translation>przejście izomeryczne</translation>
    </message>
    <message>
        <source>other decay</source>
        <translation>inny rozpad</translation>
    </message>
    <message>
        <source>share unknown</source>
        <extracomment>A decay mode that has been seen but whose share is not known.</extracomment>
        <translation>udział nieznany</translation>
    </message>
    <message>
        <source>%1, stable</source>
        <translation>%1, trwały</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>rozpad nieznany</translation>
    </message>
    <message>
        <source>%1, %2, half-life %3</source>
        <translation>%1, %2, okres półtrwania %3</translation>
    </message>
</context>
<context>
    <name>periodic::PeriodicPage</name>
    <message>
        <source>Isotopes of %1…</source>
        <translation>Izotopy: %1…</translation>
    </message>
</context>
<context>
    <name>plots</name>
    <message>
        <source>%1 against %2</source>
        <extracomment>The plot&apos;s title: the quantity on the Y axis against the one on the X axis.</extracomment>
        <translation>%1 w zależności od: %2</translation>
    </message>
</context>
<context>
    <name>plots::PlotView</name>
    <message>
        <source>Plot</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>No element has values for both axes.</source>
        <translation>Żaden pierwiastek nie ma wartości dla obu osi.</translation>
    </message>
</context>
<context>
    <name>plots::PlotWindow</name>
    <message>
        <source>X axis</source>
        <translation>Oś X</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Oś Y</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>From atomic number</source>
        <translation>Od liczby atomowej</translation>
    </message>
    <message>
        <source>To atomic number</source>
        <translation>Do liczby atomowej</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <extracomment>Sets the range of atomic numbers back to every element, 1 to 118.</extracomment>
        <translation>&amp;Wszystkie</translation>
    </message>
    <message>
        <source>All atomic numbers</source>
        <translation>Wszystkie liczby atomowe</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>Axes from &amp;zero</source>
        <translation>Osie od &amp;zera</translation>
    </message>
    <message>
        <source>Axes from zero</source>
        <translation>Osie od zera</translation>
    </message>
    <message>
        <source>&amp;X axis:</source>
        <translation>Oś &amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y axis:</source>
        <translation>Oś &amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Pokaż:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Od:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Do:</translation>
    </message>
    <message>
        <source>T&amp;emperatures in:</source>
        <translation>&amp;Temperatury w:</translation>
    </message>
    <message>
        <source>Data table</source>
        <translation>Tabela danych</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Elements to plot</source>
        <translation>Pierwiastki na wykresie</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Widoki</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Ticked elements</source>
        <extracomment>A list of every element with a tick box; the ticked ones are plotted when &quot;Show&quot; is &quot;Ticked elements&quot;.</extracomment>
        <translation>Zaznaczone pierwiastki</translation>
    </message>
    <message>
        <source>PNG resolution</source>
        <translation>Rozdzielczość PNG</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Rozdzielczość:</translation>
    </message>
    <message>
        <source>Save &amp;PNG…</source>
        <translation>Zapisz P&amp;NG…</translation>
    </message>
    <message>
        <source>Save S&amp;VG…</source>
        <translation>Zapisz S&amp;VG…</translation>
    </message>
    <message>
        <source>Save &amp;CSV…</source>
        <translation>Zapisz &amp;CSV…</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Save plot as PNG</source>
        <translation>Zapisz wykres jako PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Save plot as SVG</source>
        <translation>Zapisz wykres jako SVG</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Obrazy SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save plotted points as CSV</source>
        <translation>Zapisz punkty wykresu jako CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Wszystkie pierwiastki</translation>
    </message>
    <message>
        <source>%1-block</source>
        <extracomment>%1 is the block&apos;s letter: s, p, d or f.</extracomment>
        <translation>blok %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Okres %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupa %1</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Pierwiastek</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>szacunek</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Plot copied</source>
        <translation>Wykres skopiowany</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>Nie udało się utworzyć rysunku.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Nie udało się zapisać pliku %1: %2</translation>
    </message>
</context>
<context>
    <name>plotting</name>
    <message>
        <source>Atomic number</source>
        <translation>Liczba atomowa</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>liczba atomowa</translation>
    </message>
    <message>
        <source>Atomic mass</source>
        <translation>Masa atomowa</translation>
    </message>
    <message>
        <source>atomic mass</source>
        <translation>masa atomowa</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Elektroujemność (Pauling)</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>elektroujemność</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Promień kowalencyjny</translation>
    </message>
    <message>
        <source>covalent radius</source>
        <translation>promień kowalencyjny</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Pierwsza energia jonizacji</translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation>pierwsza energia jonizacji</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>density</source>
        <translation>gęstość</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Temperatura topnienia</translation>
    </message>
    <message>
        <source>melting point</source>
        <translation>temperatura topnienia</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Temperatura wrzenia</translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation>temperatura wrzenia</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Rok odkrycia</translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation>rok odkrycia</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metale alkaliczne</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>Metale ziem alkalicznych</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Metale przejściowe</translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation>Metale bloku p</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Półmetale</translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translation>Inne niemetale</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>Niemetale</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Fluorowce</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>Gazy szlachetne</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanowce</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Aktynowce</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Niesklasyfikowane</translation>
    </message>
    <message>
        <source>No value: %1</source>
        <extracomment>Followed by the symbols of the elements the plot leaves out, for want of a figure.</extracomment>
        <translation>Brak wartości: %1</translation>
    </message>
    <message>
        <source>(estimate)</source>
        <translation>(szacunek)</translation>
    </message>
    <message>
        <source>%1 (g/cm³; gases at 0 °C and %2 kPa)</source>
        <extracomment>The unit of the density axis; the gases&apos; densities are those at standard temperature and pressure. %1: the axis&apos;s quantity; %2: 101.325 in the user&apos;s notation</extracomment>
        <translation>%1 (g/cm³; gazy w 0 °C i pod ciśnieniem %2 kPa)</translation>
    </message>
    <message>
        <source>(gas at 0 °C and %1 kPa)</source>
        <extracomment>%1: 101.325 in the user&apos;s notation</extracomment>
        <translation>(gaz w 0 °C i pod ciśnieniem %1 kPa)</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>Your name cannot be read: %1</source>
        <extracomment>%1 why a typed name cannot be read</extracomment>
        <translation>Nie można odczytać twojej nazwy: %1</translation>
    </message>
    <message>
        <source>Your name gives the same structure; the preferred name is %1.</source>
        <extracomment>%1 the preferred name</extracomment>
        <translation>Twoja nazwa daje tę samą strukturę; nazwa preferowana to %1.</translation>
    </message>
    <message>
        <source>These are the right atoms, but write the condensed structural formula, which shows how they join.</source>
        <translation>To są właściwe atomy, ale napisz wzór półstrukturalny, który pokazuje, jak są połączone.</translation>
    </message>
    <message>
        <source>Type the condensed structural formula, such as CH3CH(OH)CH3.</source>
        <translation>Wpisz wzór półstrukturalny, np. CH3CH(OH)CH3.</translation>
    </message>
</context>
<context>
    <name>thermo</name>
    <message>
        <source>A temperature is a number with K or °C: %1.</source>
        <extracomment>%1 examples of temperatures as typed</extracomment>
        <translation>Temperatura to liczba z K lub °C: %1.</translation>
    </message>
    <message>
        <source>The temperature must be above absolute zero.</source>
        <translation>Temperatura musi być wyższa od zera bezwzględnego.</translation>
    </message>
    <message>
        <source>The temperature must be at most %1: standard data say nothing of a reaction so far from %2.</source>
        <extracomment>%1 the highest temperature taken, %2 the temperature of the data</extracomment>
        <translation>Temperatura może wynosić najwyżej %1: dane standardowe nic nie mówią o reakcji tak odległej od %2.</translation>
    </message>
    <message>
        <source>A nuclear equation has no enthalpy of formation data: type a chemical equation.</source>
        <translation>Dla równania jądrowego nie ma danych o entalpii tworzenia: wpisz równanie chemiczne.</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>stały</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>ciekły</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gazowy</translation>
    </message>
    <message>
        <source>aqueous</source>
        <translation>w roztworze wodnym</translation>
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
        <translation>brak danych</translation>
    </message>
    <message>
        <source>Products:</source>
        <translation>Produkty:</translation>
    </message>
    <message>
        <source>Reactants:</source>
        <translation>Substraty:</translation>
    </message>
    <message>
        <source>  %1 × %2: ΔfH° %3, ΔfG° %4, S° %5</source>
        <extracomment>one row of the working: %1 the coefficient, %2 the species with its state, %3 ΔfH°, %4 ΔfG°, %5 S°, each with its unit or &quot;no data&quot;</extracomment>
        <translation>  %1 × %2: ΔfH° %3, ΔfG° %4, S° %5</translation>
    </message>
    <message>
        <source>%1 = Σν(products) − Σν(reactants) = %2 − (%3) = %4 %5</source>
        <extracomment>%1 ΔrH°, ΔrS° or ΔrG°, %2 Σν of the products, %3 Σν of the reactants, %4 the difference, %5 its unit</extracomment>
        <translation>%1 = Σν(produkty) − Σν(substraty) = %2 − (%3) = %4 %5</translation>
    </message>
    <message>
        <source>The table holds no standard data for %1: no total that needs them is given.</source>
        <extracomment>%1 the species the data table lacks, joined by commas</extracomment>
        <translation>Tabela nie zawiera danych standardowych dla %1: nie podano sum, które ich wymagają.</translation>
    </message>
    <message>
        <source>The table gives only some figures for %1.</source>
        <extracomment>%1 a species with its state</extracomment>
        <translation>Tabela podaje dla %1 tylko część wartości.</translation>
    </message>
    <message>
        <source>exothermic, heat is given out to the surroundings.</source>
        <translation>egzotermiczna, ciepło jest oddawane do otoczenia.</translation>
    </message>
    <message>
        <source>endothermic, heat is taken in from the surroundings.</source>
        <translation>endotermiczna, ciepło jest pobierane z otoczenia.</translation>
    </message>
    <message>
        <source>neither exothermic nor endothermic.</source>
        <translation>ani egzotermiczna, ani endotermiczna.</translation>
    </message>
    <message>
        <source>ΔrG° = %1 at %2</source>
        <extracomment>%1 ΔrG° with its unit %2 the standard temperature, 298.15 K</extracomment>
        <translation>ΔrG° = %1 w %2</translation>
    </message>
    <message>
        <source>At %1: ΔrG ≈ ΔrH° − T·ΔrS° = %2 (taking ΔrH° and ΔrS° as they are at %3).</source>
        <extracomment>%1 the temperature, %2 ΔrG there with its unit, %3 the temperature of the data (298 K)</extracomment>
        <translation>W %1: ΔrG ≈ ΔrH° − T·ΔrS° = %2 (przyjmując ΔrH° i ΔrS° takie jak w %3).</translation>
    </message>
    <message>
        <source>%1 at %2, from K = exp(−ΔrG/RT)</source>
        <extracomment>%1 the equilibrium constant (K = 6.1 × 10⁵), %2 the temperature</extracomment>
        <translation>%1 w %2, z K = exp(−ΔrG/RT)</translation>
    </message>
    <message>
        <source>Feasible at %1: ΔrG is negative.</source>
        <translation>Samorzutna w %1: ΔrG jest ujemne.</translation>
    </message>
    <message>
        <source>Not feasible at %1: ΔrG is positive.</source>
        <translation>Niesamorzutna w %1: ΔrG jest dodatnie.</translation>
    </message>
    <message>
        <source>At equilibrium at %1: ΔrG is zero.</source>
        <translation>W stanie równowagi w %1: ΔrG jest równe zeru.</translation>
    </message>
    <message>
        <source>ΔrG changes sign at %1: the reaction is feasible above this temperature.</source>
        <translation>ΔrG zmienia znak w %1: reakcja jest samorzutna powyżej tej temperatury.</translation>
    </message>
    <message>
        <source>ΔrG changes sign at %1: the reaction is feasible below this temperature.</source>
        <translation>ΔrG zmienia znak w %1: reakcja jest samorzutna poniżej tej temperatury.</translation>
    </message>
    <message>
        <source>ΔrH° is negative and ΔrS° is not: feasible at every temperature.</source>
        <translation>ΔrH° jest ujemne, a ΔrS° nie: reakcja samorzutna w każdej temperaturze.</translation>
    </message>
    <message>
        <source>ΔrH° is positive and ΔrS° is not: feasible at no temperature.</source>
        <translation>ΔrH° jest dodatnie, a ΔrS° nie: reakcja niesamorzutna w żadnej temperaturze.</translation>
    </message>
</context>
<context>
    <name>timetext</name>
    <message>
        <source>The time %1 is too large for a number.</source>
        <extracomment>%1 the time as typed</extracomment>
        <translation>Czas %1 jest za duży, by zapisać go jako liczbę.</translation>
    </message>
    <message>
        <source>%1 is not a time: write a number and a unit, such as 90 min, 2 d or 11400 y.</source>
        <extracomment>%1 the time as typed. Keep the units&apos; symbols (min, d, y).</extracomment>
        <translation>%1 nie jest czasem: wpisz liczbę i jednostkę, np. 90 min, 2 d lub 11400 y.</translation>
    </message>
    <message>
        <source>The time %1 is negative; time does not run backwards.</source>
        <extracomment>%1 the time as typed</extracomment>
        <translation>Czas %1 jest ujemny; czas nie płynie wstecz.</translation>
    </message>
    <message>
        <source>The time %1 has no unit: add s, min, h, d or y (2 d, 11400 y).</source>
        <extracomment>%1 the time as typed. Keep the units&apos; symbols (s, min, h, d, y).</extracomment>
        <translation>Czas %1 nie ma jednostki: dodaj s, min, h, d lub y (2 d, 11400 y).</translation>
    </message>
    <message>
        <source>%1 is not a time: %2 is no unit of time; use s, min, h, d or y.</source>
        <extracomment>%1 the time as typed, %2 the part of it that is no unit. Keep the units&apos; symbols.</extracomment>
        <translation>%1 nie jest czasem: %2 nie jest jednostką czasu; użyj s, min, h, d lub y.</translation>
    </message>
</context>
</TS>
