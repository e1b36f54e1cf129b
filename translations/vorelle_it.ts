<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <source>This program is intended to serve as a reference and guide to solving chemical <byte value="xd"/>
problems, but it is not intended to be used as replacement for actual studying. <byte value="xd"/>
The author accepts no liability for decisions based on the <byte value="xd"/>
information contained or generated with this program.<byte value="xd"/>
</source>
        <translation>Questo programma vuole essere un riferimento e una guida per risolvere problemi <byte value="xd"/>
di chimica, ma non è pensato per sostituire lo studio vero e proprio. <byte value="xd"/>
L&apos;autore non si assume alcuna responsabilità per decisioni basate sulle <byte value="xd"/>
informazioni contenute o prodotte con questo programma.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Vorelle</source>
        <translation>Vorelle</translation>
    </message>
    <message>
        <source>Version: </source>
        <extracomment>followed by the program&apos;s version number</extracomment>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>The author of this program takes no reponsiblity for any usage of this program.</source>
        <translation>L&apos;autore di questo programma declina ogni responsabilità per qualsiasi uso del programma.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Avvertenza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Vorelle program icon</source>
        <translation>Icona del programma Vorelle</translation>
    </message>
    <message>
        <source>Writes a mail to the author</source>
        <translation>Scrive una mail all&apos;autore</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Apre il sito web dell&apos;autore</translation>
    </message>
</context>
<context>
    <name>AmountsSection</name>
    <message>
        <source>no molar mass</source>
        <translation>nessuna massa molare</translation>
    </message>
    <message>
        <source>none: amounts of products only</source>
        <translation>nessuno: solo quantità di prodotti</translation>
    </message>
    <message>
        <source>Reactant %1</source>
        <translation>Reagente %1</translation>
    </message>
    <message>
        <source>Product %1</source>
        <translation>Prodotto %1</translation>
    </message>
    <message>
        <source>Amount of %1</source>
        <translation>Quantità di %1</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unità di %1</translation>
    </message>
    <message>
        <source>Molarity of %1 in mol/L</source>
        <translation>Molarità di %1 in mol/L</translation>
    </message>
    <message>
        <source>Amounts: type one or more; every other row follows.</source>
        <translation>Quantità: inseriscine una o più; le altre righe seguono.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Massa molare</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Molarity (mol/L)</source>
        <translation>Molarità (mol/L)</translation>
    </message>
    <message>
        <source>Limiting reagent:</source>
        <translation>Reagente limitante:</translation>
    </message>
    <message>
        <source>Limiting reagent</source>
        <translation>Reagente limitante</translation>
    </message>
    <message>
        <source>Amounts message</source>
        <translation>Messaggio sulle quantità</translation>
    </message>
    <message>
        <source>Actual yield of</source>
        <translation>Resa effettiva di</translation>
    </message>
    <message>
        <source>Actual yield</source>
        <translation>Resa effettiva</translation>
    </message>
    <message>
        <source>Percent yield:</source>
        <translatorcomment>one line beside its box, no wider than the English “Percent yield:” (about 12 characters)</translatorcomment>
        <translation>Resa (%):</translation>
    </message>
    <message>
        <source>Percent yield</source>
        <translation>Resa percentuale</translation>
    </message>
    <message>
        <source>Amounts of the species</source>
        <translation>Quantità delle specie</translation>
    </message>
    <message>
        <source>Product of the actual yield</source>
        <translation>Prodotto della resa effettiva</translation>
    </message>
    <message>
        <source>Show working</source>
        <translation>Mostra i passaggi</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Passaggi</translation>
    </message>
</context>
<context>
    <name>AromaticPicture</name>
    <message>
        <source>Hydrocarbon Reference Sheet</source>
        <translation>Scheda degli idrocarburi</translation>
    </message>
    <message>
        <source>Skeletal drawings of aromatic hydrocarbons, each named below: Benzene, Naphthalene, Anthracene; Phenanthrene, Pyrene, Coronene; Azulene.</source>
        <extracomment>the compound names are those drawn under the pictures, in English: keep them as written</extracomment>
        <translation>Formule scheletriche di idrocarburi aromatici, ciascuno col nome sotto: Benzene, Naphthalene, Anthracene; Phenanthrene, Pyrene, Coronene; Azulene.</translation>
    </message>
</context>
<context>
    <name>BalancerWindow</name>
    <message>
        <source>Unbalanced equation:</source>
        <translation>Equazione da bilanciare:</translation>
    </message>
    <message>
        <source>Unbalanced equation</source>
        <translation>Equazione da bilanciare</translation>
    </message>
    <message>
        <source>For example: Cu + O2 -&gt; Cu2O. Charges: Fe^3+, SO4^2-, e^-. States such as (aq) may follow. Coefficients you type are worked out afresh.</source>
        <translation>Per esempio: Cu + O2 -&gt; Cu2O. Cariche: Fe^3+, SO4^2-, e^-. Possono seguire stati come (aq). I coefficienti scritti vengono ricalcolati.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Bilancia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Balanced equation:</source>
        <translation>Equazione bilanciata:</translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation>Equazione bilanciata</translation>
    </message>
</context>
<context>
    <name>ChemistryMain</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tavola periodica</translation>
    </message>
    <message>
        <source>Activates the Periodic Table</source>
        <translation>Attiva la tavola periodica</translation>
    </message>
    <message>
        <source>Aromatic Hydrocarbons</source>
        <translation>Idrocarburi aromatici</translation>
    </message>
    <message>
        <source>Shows drawings of aromatic hydrocarbons</source>
        <translation>Mostra le formule degli idrocarburi aromatici</translation>
    </message>
    <message>
        <source>Chem Equation Solvers</source>
        <translation>Risolutori di equazioni</translation>
    </message>
    <message>
        <source>Chemistry Tutorials</source>
        <translation>Lezioni di chimica</translation>
    </message>
    <message>
        <source>Compound Name Searcher</source>
        <translation>Ricerca nomi composti</translation>
    </message>
    <message>
        <source>Search for names of coupounds at the click of a button</source>
        <translation>Cerca i nomi dei composti con un clic</translation>
    </message>
    <message>
        <source>Compound Symbol Searcher</source>
        <translation>Ricerca formule composti</translation>
    </message>
    <message>
        <source>Chemical Study Sheets</source>
        <translation>Schede di chimica</translation>
    </message>
    <message>
        <source>Opens the Chemical Study Sheets</source>
        <translation>Apre le schede di chimica</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Calcolo massa molare</translation>
    </message>
    <message>
        <source>Activates Molar Mass Calculator</source>
        <translation>Attiva il calcolo della massa molare</translation>
    </message>
    <message>
        <source>Calculating Molar Weight</source>
        <translation>Composizione percentuale</translation>
    </message>
    <message>
        <source>Measurement Conversion</source>
        <translation>Conversione di misure</translation>
    </message>
    <message>
        <source>Convert various units of measurement</source>
        <translation>Converte diverse unità di misura</translation>
    </message>
    <message>
        <source>Chemical Equation Solvers</source>
        <translation>Risolutori di equazioni chimiche</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>Forum di supporto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Esercizi</translation>
    </message>
    <message>
        <source>Practice and Worksheets…</source>
        <translation>Esercizi e schede di lavoro…</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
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
        <translation>Scala dei colori: </translation>
    </message>
    <message>
        <source>from %1 (dark purple) through blue and green to %2 (yellow); grey: no value known</source>
        <translation>da %1 (viola scuro) attraverso il blu e il verde fino a %2 (giallo); grigio: valore non noto</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Nessun valore</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Temperatura in kelvin</translation>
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
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>Phase at %1: </source>
        <translation>Stato a %1: </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>No element has the symbol, atomic number or name &quot;%1&quot;.</source>
        <translation>Nessun elemento ha il simbolo, il numero atomico o il nome &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>molar mass and composition by mass of each formula</source>
        <translation>massa molare e composizione in massa di ogni formula</translation>
    </message>
    <message>
        <source>the equation balanced with the smallest whole coefficients</source>
        <translation>l&apos;equazione bilanciata con i coefficienti interi più piccoli</translation>
    </message>
    <message>
        <source>the name of the compound with each formula</source>
        <translation>il nome del composto con ciascuna formula</translation>
    </message>
    <message>
        <source>the formula of the compound with this name</source>
        <translation>la formula del composto con questo nome</translation>
    </message>
    <message>
        <source>an element&apos;s details as the periodic table shows them</source>
        <translation>i dati di un elemento come li mostra la tavola periodica</translation>
    </message>
    <message>
        <source>every nuclide of an element: mass, abundance, half-life, decay</source>
        <translation>ogni nuclide di un elemento: massa, abbondanza, tempo di dimezzamento, decadimento</translation>
    </message>
    <message>
        <source>the name by the rules of each structure, with the steps (--svg/--png FILE: its drawing)</source>
        <translation>il nome secondo le regole di ogni struttura, con i passaggi (--svg/--png FILE: il disegno)</translation>
    </message>
    <message>
        <source>the structure a name stands for, its formulas and mass (--svg/--png FILE: its drawing)</source>
        <translation>la struttura indicata da un nome, le sue formule e la massa (--svg/--png FILE: il disegno)</translation>
    </message>
    <message>
        <source>vorelle: cannot write to standard output: %1
</source>
        <translation>vorelle: impossibile scrivere sullo standard output: %1
</translation>
    </message>
    <message>
        <source>Usage: vorelle [COMMAND [--json] ARGUMENT...]
Vorelle, a study aid for school chemistry. Without a command it opens its windows;
with one it prints the answer the windows give.

Commands:
</source>
        <translation>Uso: vorelle [COMANDO [--json] ARGOMENTO...]
Vorelle, un aiuto allo studio della chimica a scuola. Senza comando apre le sue finestre;
con un comando stampa la risposta che darebbero le finestre.

Comandi:
</translation>
    </message>
    <message>
        <source>vorelle: %1
Try &quot;vorelle --help&quot;.
</source>
        <translation>vorelle: %1
Provare &quot;vorelle --help&quot;.
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 richiede %2</translation>
    </message>
    <message>
        <source>the fraction left after a time (90 min, 2 d, 11400 y) and the activity of one mole</source>
        <translation>la frazione rimasta dopo un tempo (90 min, 2 d, 11400 y) e l&apos;attività di una mole</translation>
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
Opzioni:
  --json      un oggetto JSON per risposta, uno per riga (chiavi: vedi la pagina del manuale)
  -h, --help  questo aiuto
  --version   la versione del programma
  --          ciò che segue è un argomento, anche se inizia con &quot;--&quot;
Le opzioni stanno prima o dopo gli argomenti, come --name valore o --name=valore, ciascuna una sola volta.
Un tempo (decay --time) è un numero scritto come nella tua lingua e un&apos;unità: s, min, h, d, y
o il nome di un&apos;unità (days, Tage, jours, años).

Metti tra virgolette un nome o un&apos;equazione che contiene spazi o &quot;&gt;&quot;: vorelle balance &quot;Cu + O2 -&gt; Cu2O&quot;.
I file di riferimento Elements.mdb, compoundnamedb.mdb e compoundsymboldb.mdb vengono letti
dalla cartella del programma.

Stato di uscita: 0 ogni domanda ha avuto risposta; 1 i dati di riferimento non contengono la risposta;
2 un input che non si può leggere o una riga di comando incomprensibile;
3 un file di riferimento manca o non si può leggere;
4 non è stato possibile scrivere la risposta o un file (output standard o disco pieno o chiuso;
un file esistente resta allora com&apos;era).
</translation>
    </message>
    <message>
        <source>ΔH°, ΔS°, ΔG and K of an equation from standard data, with the working (T: 500K, 25C)</source>
        <translation>ΔH°, ΔS°, ΔG e K di un&apos;equazione dai dati standard, con il procedimento (T: 500K, 25C)</translation>
    </message>
    <message>
        <source>the exact pH of each solution (&quot;0.1 M CH3COOH + 0.1 M CH3COONa&quot;), its species and the classroom shortcut</source>
        <translation>il pH esatto di ogni soluzione (&quot;0.1 M CH3COOH + 0.1 M CH3COONa&quot;), le sue specie e l&apos;approssimazione scolastica</translation>
    </message>
    <message>
        <source>a titration (&quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;): equivalence points, pKa, indicators</source>
        <translation>una titolazione (&quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;): punti di equivalenza, pKa, indicatori</translation>
    </message>
    <message>
        <source>the molar solubility of each salt from its Ksp, in water or with a common ion</source>
        <translation>la solubilità molare di ogni sale dal suo Kps, in acqua o con uno ione comune</translation>
    </message>
    <message>
        <source>a cell (&quot;Zn|Zn2+||Cu2+|Cu&quot;): E°, the positive electrode, the equation, ΔrG°</source>
        <translation>una pila (&quot;Zn|Zn2+||Cu2+|Cu&quot;): E°, l&apos;elettrodo positivo, l&apos;equazione, ΔrG°</translation>
    </message>
</context>
<context>
    <name>CompoundSearch</name>
    <message>
        <source>Sorry, no matches found.</source>
        <translation>Nessun risultato trovato.</translation>
    </message>
    <message>
        <source>How to search:</source>
        <translation>Come cercare:</translation>
    </message>
    <message>
        <source>Search Results Here ---&gt;</source>
        <translation>Risultati qui ---&gt;</translation>
    </message>
    <message>
        <source>Search Results Here</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>Enter the compound in the search box below, for example: CoCl2. Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translation>Scrivi il composto nella casella qui sotto, per esempio: CoCl2, poi premi il pulsante di ricerca. Se non è nella banca dati, scrivici a </translation>
    </message>
    <message>
        <source>Enter Search Here ---&gt;</source>
        <translation>Scrivi qui ---&gt;</translation>
    </message>
    <message>
        <source>Enter Search Here</source>
        <translation>Testo da cercare</translation>
    </message>
    <message>
        <source>Click here to search</source>
        <translation>Fai clic qui per cercare</translation>
    </message>
    <message>
        <source>Enter the compound name in the search box below, for example: Chromyl chloride Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translation>Scrivi il nome del composto qui sotto, per esempio: Chromyl chloride, poi premi il pulsante di ricerca. Se non è nella banca dati, scrivici a </translation>
    </message>
    <message>
        <source>Name suggestions</source>
        <translation>Nomi suggeriti</translation>
    </message>
    <message>
        <source>Compound search</source>
        <translation>Ricerca di composti</translation>
    </message>
</context>
<context>
    <name>DistanceChart</name>
    <message>
        <source>inches (in) to centimeters (cm)</source>
        <translation>pollici (in) in centimetri (cm)</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pollice</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centimetri</translation>
    </message>
    <message>
        <source>feet (ft) to meters (m)</source>
        <translation>piedi (ft) in metri (m)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>piede</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>piedi</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>metri</translation>
    </message>
    <message>
        <source>yard (yd) to meters (m)</source>
        <extracomment>the chart&apos;s heading says &quot;yard&quot; in the singular</extracomment>
        <translation>iarda (yd) in metri (m)</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>iarda</translation>
    </message>
    <message>
        <source>yards</source>
        <translation>iarde</translation>
    </message>
    <message>
        <source>miles (mi) to kilometers (km)</source>
        <translation>miglia (mi) in chilometri (km)</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>miglio</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>miglia</translation>
    </message>
    <message>
        <source>Distance Conversion Chart</source>
        <translation>Tabella di conversione delle distanze</translation>
    </message>
</context>
<context>
    <name>ElementPanel</name>
    <message>
        <source>Element Name:</source>
        <extracomment>the label of the element&apos;s name in the periodic table&apos;s detail panel</extracomment>
        <translation>Nome dell&apos;elemento:</translation>
    </message>
    <message>
        <source>Atomic Number:</source>
        <translation>Numero atomico:</translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol):</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation>Massa molare (g/mol):</translation>
    </message>
    <message>
        <source>Classification:</source>
        <extracomment>the element&apos;s family (alkali metals, halogens...)</extracomment>
        <translation>Classificazione:</translation>
    </message>
    <message>
        <source>Phase:</source>
        <extracomment>the element&apos;s state of matter at room temperature (solid, liquid, gas)</extracomment>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Electrons per shell:</source>
        <translation>Elettroni per livello:</translation>
    </message>
    <message>
        <source>Electron Configuration:</source>
        <translation>Configurazione elettronica:</translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translation>Fusione:</translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translation>Ebollizione:</translation>
    </message>
    <message>
        <source>Half Life:</source>
        <extracomment>of the element&apos;s most stable isotopes</extracomment>
        <translation>Tempo di dimezzamento:</translation>
    </message>
</context>
<context>
    <name>ElementProperty</name>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Elettronegatività (Pauling)</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Raggio covalente</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Prima energia di ionizzazione</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Punto di fusione</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Punto di ebollizione</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Anno della scoperta</translation>
    </message>
</context>
<context>
    <name>ElementValue</name>
    <message>
        <source>unknown</source>
        <extracomment>the colour of an element</extracomment>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>noto fin dall&apos;antichità</translation>
    </message>
    <message>
        <source>none (no solid at 101.325 kPa, liquid down to 0 K)</source>
        <translation>nessuno (nessun solido a 101,325 kPa, liquido fino a 0 K)</translation>
    </message>
    <message>
        <source>non-metal</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>non metallo</translation>
    </message>
    <message>
        <source>noble gases</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>gas nobili</translation>
    </message>
    <message>
        <source>Alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Metalli alcalini</translation>
    </message>
    <message>
        <source>alkaline earth metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metalli alcalino-terrosi</translation>
    </message>
    <message>
        <source>metalloids</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>semimetalli</translation>
    </message>
    <message>
        <source>nonmetals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>non metalli</translation>
    </message>
    <message>
        <source>Nonmetals, chalcogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Non metalli, calcogeni</translation>
    </message>
    <message>
        <source>halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>alogeni</translation>
    </message>
    <message>
        <source>alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metalli alcalini</translation>
    </message>
    <message>
        <source>poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metalli poveri</translation>
    </message>
    <message>
        <source>transition metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metalli di transizione</translation>
    </message>
    <message>
        <source>transition metals </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metalli di transizione </translation>
    </message>
    <message>
        <source>presumably poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>presumibilmente metalli poveri</translation>
    </message>
    <message>
        <source>presumably halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>presumibilmente alogeni</translation>
    </message>
    <message>
        <source>lanthanides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>lantanidi</translation>
    </message>
    <message>
        <source>lanthanides </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>lantanidi </translation>
    </message>
    <message>
        <source>actinides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>attinidi</translation>
    </message>
    <message>
        <source>gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>gassoso</translation>
    </message>
    <message>
        <source>soild</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>solido</translation>
    </message>
    <message>
        <source>solid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>solido</translation>
    </message>
    <message>
        <source>liquid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>liquido</translation>
    </message>
    <message>
        <source>probably liquid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>probabilmente liquido</translation>
    </message>
    <message>
        <source>presumably a solid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>presumibilmente solido</translation>
    </message>
    <message>
        <source>presumably a gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>presumibilmente gassoso</translation>
    </message>
    <message>
        <source>colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>incolore</translation>
    </message>
    <message>
        <source>silvery white/grey</source>
        <extracomment>the colour of an element</extracomment>
        <translation>bianco argenteo/grigio</translation>
    </message>
    <message>
        <source>white-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grigio-bianco metallico</translation>
    </message>
    <message>
        <source>black-brown</source>
        <extracomment>the colour of an element</extracomment>
        <translation>bruno-nero</translation>
    </message>
    <message>
        <source>black (graphite),colorless (diamond)</source>
        <extracomment>the colour of an element</extracomment>
        <translation>nero (grafite), incolore (diamante)</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>giallo pallido</translation>
    </message>
    <message>
        <source>silvery white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>bianco argenteo metallico</translation>
    </message>
    <message>
        <source>shiny gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grigio lucente</translation>
    </message>
    <message>
        <source>silvery</source>
        <extracomment>the colour of an element</extracomment>
        <translation>argenteo</translation>
    </message>
    <message>
        <source>dark gray with a bluish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grigio scuro con riflessi bluastri</translation>
    </message>
    <message>
        <source>waxy white/ red/black/ colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>bianco ceroso/ rosso/nero/ incolore</translation>
    </message>
    <message>
        <source>lemon yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>giallo limone</translation>
    </message>
    <message>
        <source>yellowish green</source>
        <extracomment>the colour of an element</extracomment>
        <translation>verde giallastro</translation>
    </message>
    <message>
        <source>silvery white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>bianco argenteo</translation>
    </message>
    <message>
        <source>silvery gray-white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grigio-bianco argenteo metallico</translation>
    </message>
    <message>
        <source>silver-gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metallo grigio argenteo</translation>
    </message>
    <message>
        <source>silvery metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>argenteo metallico</translation>
    </message>
    <message>
        <source>lustrous metallic with a grayish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>lucente metallico con riflessi grigiastri</translation>
    </message>
    <message>
        <source>metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grigio metallico</translation>
    </message>
    <message>
        <source>lustrous, metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>lucente, metallico</translation>
    </message>
    <message>
        <source>metallic pinkish red</source>
        <extracomment>the colour of an element</extracomment>
        <translation>rosso rosato metallico</translation>
    </message>
    <message>
        <source>bluish pale gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grigio pallido bluastro</translation>
    </message>
    <message>
        <source>grayish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>bianco grigiastro</translation>
    </message>
    <message>
        <source>gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grigio metallico</translation>
    </message>
    <message>
        <source>gas/liquid: red-brown solid: metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gas/liquido: bruno-rosso; solido: lucentezza metallica</translation>
    </message>
    <message>
        <source>gray white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grigio-bianco</translation>
    </message>
    <message>
        <source>shiny gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metallo grigio lucente</translation>
    </message>
    <message>
        <source>lustrous white metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metallo bianco lucente</translation>
    </message>
    <message>
        <source>silvery bluish-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grigio-bluastro argenteo metallico</translation>
    </message>
    <message>
        <source>silvery lustrous gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grigio argenteo lucente</translation>
    </message>
    <message>
        <source>violet-dark gray, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grigio scuro violaceo, lucente</translation>
    </message>
    <message>
        <source>silvery gold</source>
        <extracomment>the colour of an element</extracomment>
        <translation>oro argenteo</translation>
    </message>
    <message>
        <source>silvery gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grigio argenteo</translation>
    </message>
    <message>
        <source>gray steel</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grigio acciaio</translation>
    </message>
    <message>
        <source>gray blue</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grigio-blu</translation>
    </message>
    <message>
        <source>grayish white, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation>bianco grigiastro, lucente</translation>
    </message>
    <message>
        <source>silvery, blue cast</source>
        <extracomment>the colour of an element</extracomment>
        <translation>argenteo, riflessi blu</translation>
    </message>
    <message>
        <source>metallic yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>giallo metallico</translation>
    </message>
    <message>
        <source>bluish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>bianco bluastro</translation>
    </message>
    <message>
        <source>lustrous silver</source>
        <extracomment>the colour of an element</extracomment>
        <translation>argento lucente</translation>
    </message>
    <message>
        <source>metallic (presumed)</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metallico (presunto)</translation>
    </message>
    <message>
        <source>, probably silvery white or  gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>, probabilmente bianco argenteo o grigio</translation>
    </message>
    <message>
        <source>probably silvery white or metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>probabilmente bianco argenteo o grigio metallico</translation>
    </message>
    <message>
        <source>unknown, probably colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>sconosciuto, probabilmente incolore</translation>
    </message>
    <message>
        <source>silvery white, yellowish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>bianco argenteo, riflessi gialli</translation>
    </message>
    <message>
        <source>metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metallico</translation>
    </message>
    <message>
        <source>silvery, often with black tarnish</source>
        <extracomment>the colour of an element</extracomment>
        <translation>argenteo, spesso con patina nera</translation>
    </message>
    <message>
        <source>bright, silvery metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation>lucentezza metallica argentea brillante</translation>
    </message>
    <message>
        <source>silvery gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>grigio argenteo metallico</translation>
    </message>
    <message>
        <source>It&apos;s half life is so long it is considered stable.</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation>Il suo tempo di dimezzamento è così lungo che è considerato stabile.</translation>
    </message>
</context>
<context>
    <name>EnergeticsSection</name>
    <message>
        <source>Energetics ▴</source>
        <translation>Energetica ▴</translation>
    </message>
    <message>
        <source>Energetics ▾</source>
        <translation>Energetica ▾</translation>
    </message>
    <message>
        <source>Energetics</source>
        <translation>Energetica</translation>
    </message>
    <message>
        <source>Opens the enthalpy, entropy and Gibbs energy of the equation below</source>
        <translation>Apre sotto l&apos;entalpia, l&apos;entropia e l&apos;energia di Gibbs dell&apos;equazione</translation>
    </message>
    <message>
        <source>Energetics from standard data at 298 K: state of each species</source>
        <translation>Energetica dai dati standard a 298 K: stato di ogni specie</translation>
    </message>
    <message>
        <source>States of the species</source>
        <translation>Stati delle specie</translation>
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
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>Energetics answer</source>
        <translation>Risultato dell&apos;energetica</translation>
    </message>
    <message>
        <source>State of %1</source>
        <extracomment>%1 a species of the equation</extracomment>
        <translation>Stato di %1</translation>
    </message>
    <message>
        <source>Balance an equation first.</source>
        <translation>Prima bilancia un&apos;equazione.</translation>
    </message>
</context>
<context>
    <name>Equation</name>
    <message>
        <source>Nothing stands before the arrow: write the reactants there.</source>
        <translation>Non c&apos;è nulla prima della freccia: scrivi lì i reagenti.</translation>
    </message>
    <message>
        <source>Nothing stands after the arrow: write the products there.</source>
        <translation>Non c&apos;è nulla dopo la freccia: scrivi lì i prodotti.</translation>
    </message>
    <message>
        <source>Type an equation first, such as Cu + O2 -&gt; Cu2O.</source>
        <translation>Scrivi prima un&apos;equazione, come Cu + O2 -&gt; Cu2O.</translation>
    </message>
    <message>
        <source>The equation has no arrow: write the reactants, then -&gt;, then the products.</source>
        <translation>L&apos;equazione non ha la freccia: scrivi i reagenti, poi -&gt;, poi i prodotti.</translation>
    </message>
    <message>
        <source>This equation cannot be balanced: no whole coefficients conserve every element and the charge with every species taking part. Check the formulas and the charges.</source>
        <translation>Questa equazione non si può bilanciare: nessun insieme di coefficienti interi conserva ogni elemento e la carica con tutte le specie presenti. Controlla le formule e le cariche.</translation>
    </message>
    <message>
        <source>This equation mixes several reactions: it can be balanced in more than one independent way. Write each reaction as an equation of its own.</source>
        <translation>Questa equazione mescola più reazioni: si può bilanciare in più modi indipendenti. Scrivi ogni reazione come un&apos;equazione a sé.</translation>
    </message>
    <message>
        <source>The coefficients of this equation are too long to show.</source>
        <translation>I coefficienti di questa equazione sono troppo lunghi da mostrare.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an element symbol: symbols begin with a capital letter.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 al carattere %2 non è un simbolo di elemento: i simboli iniziano con una lettera maiuscola.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an element symbol.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 al carattere %2 non è un simbolo di elemento.</translation>
    </message>
    <message>
        <source>The number %1 at character %2 must follow an element symbol or a closing bracket.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Il numero %1 al carattere %2 deve seguire un simbolo di elemento o una parentesi chiusa.</translation>
    </message>
    <message>
        <source>The count %1 at character %2 is not allowed: a count is a whole number from 1 to %3.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;); %3: the largest count allowed</extracomment>
        <translation>L&apos;indice %1 al carattere %2 non è ammesso: un indice è un numero intero da 1 a %3.</translation>
    </message>
    <message>
        <source>The brackets at character %1 are nested too deeply.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Le parentesi al carattere %1 sono annidate troppo in profondità.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 has no matching &apos;%3&apos;.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;); %3: the bracket that would close it</extracomment>
        <translation>&apos;%1&apos; al carattere %2 non ha una &apos;%3&apos; corrispondente.</translation>
    </message>
    <message>
        <source>The brackets at character %1 hold nothing.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Le parentesi al carattere %1 non contengono nulla.</translation>
    </message>
    <message>
        <source>The dot at character %1 stands inside brackets.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Il punto al carattere %1 si trova dentro le parentesi.</translation>
    </message>
    <message>
        <source>Nothing stands before the dot at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Non c&apos;è nulla prima del punto al carattere %1.</translation>
    </message>
    <message>
        <source>%1 at character %2 cannot stand in a formula.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 al carattere %2 non può stare in una formula.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 is never closed.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>&apos;%1&apos; al carattere %2 non viene mai chiusa.</translation>
    </message>
    <message>
        <source>Nothing follows the dot at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Non c&apos;è nulla dopo il punto al carattere %1.</translation>
    </message>
    <message>
        <source>%1 at character %2 holds no element symbol.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 al carattere %2 non contiene alcun simbolo di elemento.</translation>
    </message>
    <message>
        <source>%1 at character %2 holds more atoms than can be counted.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 al carattere %2 contiene più atomi di quanti se ne possano contare.</translation>
    </message>
    <message>
        <source>The charge %1 at character %2 is not a charge: write a caret, a number if it is not 1, and a sign, as in ^2+ or ^-.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>La carica %1 al carattere %2 non è una carica: scrivi un accento circonflesso (^), un numero se non è 1 e un segno, come in ^2+ o ^-.</translation>
    </message>
    <message>
        <source>The charge %1 at character %2 is not a charge.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>La carica %1 al carattere %2 non è una carica.</translation>
    </message>
    <message>
        <source>%1 at character %2 is ambiguous: write the charge after a caret, as in Fe^3+ or SO4^2-.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 al carattere %2 è ambiguo: scrivi la carica dopo un accento circonflesso (^), come in Fe^3+ o SO4^2-.</translation>
    </message>
    <message>
        <source>%1 at character %2 is a number, not a species.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 al carattere %2 è un numero, non una specie.</translation>
    </message>
    <message>
        <source>Two numbers stand before the species at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Prima della specie al carattere %1 ci sono due numeri.</translation>
    </message>
    <message>
        <source>%1 at character %2 has a blank inside it: write each species without blanks.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 al carattere %2 contiene uno spazio: scrivi ogni specie senza spazi.</translation>
    </message>
    <message>
        <source>The charge at character %1 has no formula before it.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>La carica al carattere %1 non ha una formula prima di sé.</translation>
    </message>
    <message>
        <source>The &apos;+&apos; at character %1 has no species before it.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Il &apos;+&apos; al carattere %1 non ha una specie prima di sé.</translation>
    </message>
    <message>
        <source>The &apos;+&apos; at character %1 has no species after it.</source>
        <translation>Il &apos;+&apos; al carattere %1 non ha una specie dopo di sé.</translation>
    </message>
    <message numerus="yes">
        <source>The equation is longer than %n characters.</source>
        <translation>
            <numerusform>L&apos;equazione è più lunga di %n carattere.</numerusform>
            <numerusform>L&apos;equazione è più lunga di %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>The equation has a second arrow at character %1: write one reaction with one arrow.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>L&apos;equazione ha una seconda freccia al carattere %1: scrivi una sola reazione con una sola freccia.</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>no formula was entered.</source>
        <translation>non è stata inserita nessuna formula.</translation>
    </message>
    <message>
        <source>%1 is not an element symbol (a symbol is a capital letter, maybe followed by small letters).</source>
        <translation>%1 non è un simbolo di elemento (un simbolo è una lettera maiuscola, seguita a volte da lettere minuscole).</translation>
    </message>
    <message>
        <source>%1 cannot stand here: an element symbol starts with a capital letter.</source>
        <translation>%1 non può stare qui: un simbolo di elemento inizia con una lettera maiuscola.</translation>
    </message>
    <message>
        <source>%1 cannot stand here: a count follows a symbol or a closing bracket.</source>
        <translation>%1 non può stare qui: un indice segue un simbolo o una parentesi chiusa.</translation>
    </message>
    <message>
        <source>a blank cannot stand in a formula.</source>
        <translation>uno spazio non può stare in una formula.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a formula.</source>
        <translation>%1 non può stare in una formula.</translation>
    </message>
    <message>
        <source>the count %1 is 0 or starts with 0.</source>
        <translation>l&apos;indice %1 è 0 o inizia con 0.</translation>
    </message>
    <message>
        <source>at %1 the formula counts more than %2 atoms of one element.</source>
        <translation>in %1 la formula conta più di %2 atomi di un elemento.</translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation>%1 non viene mai chiusa.</translation>
    </message>
    <message>
        <source>%1 closes no parenthesis or bracket.</source>
        <translation>%1 non chiude nessuna parentesi.</translation>
    </message>
    <message>
        <source>%1 does not match the bracket it closes.</source>
        <translation>%1 non corrisponde alla parentesi che chiude.</translation>
    </message>
    <message>
        <source>the brackets closed by %1 hold nothing.</source>
        <translation>le parentesi chiuse da %1 non contengono nulla.</translation>
    </message>
    <message>
        <source>brackets are nested more than %1 deep.</source>
        <translation>le parentesi sono annidate oltre %1 livelli.</translation>
    </message>
    <message>
        <source>the dot %1 must stand between two parts of a formula, as in CuSO4.5H2O.</source>
        <translation>il punto %1 deve stare tra due parti di una formula, come in CuSO4.5H2O.</translation>
    </message>
    <message>
        <source>the number %1 is not followed by a formula.</source>
        <translation>il numero %1 non è seguito da una formula.</translation>
    </message>
    <message>
        <source>No formula was entered.</source>
        <translation>Non è stata inserita nessuna formula.</translation>
    </message>
    <message>
        <source>Character %1 of %2: %3</source>
        <translation>Carattere %1 di %2: %3</translation>
    </message>
</context>
<context>
    <name>FormulaMass</name>
    <message>
        <source>The atomic mass stored for &quot;%1&quot; is not a positive number: %2</source>
        <translation>La massa atomica registrata per &quot;%1&quot; non è un numero positivo: %2</translation>
    </message>
    <message>
        <source>The formula cannot be read.<byte value="xd"/>
%1</source>
        <translation>La formula non si può leggere.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The element &quot;%1&quot; has no atomic mass in %2, so the mass of %3 cannot be calculated.</source>
        <translation>L&apos;elemento &quot;%1&quot; non ha massa atomica in %2, quindi la massa di %3 non si può calcolare.</translation>
    </message>
    <message>
        <source>The mass of %1 is too large to calculate: the atomic mass of &quot;%2&quot; in %3, times its count, goes beyond the largest number the calculator holds.</source>
        <translation>La massa di %1 è troppo grande da calcolare: la massa atomica di &quot;%2&quot; in %3, per il suo indice, supera il numero più grande che la calcolatrice può contenere.</translation>
    </message>
    <message>
        <source>The atomic mass of &quot;%1&quot; could not be read from %2.<byte value="xd"/>
Description: %3<byte value="xd"/>
Number: %4</source>
        <translation>Non è stato possibile leggere la massa atomica di &quot;%1&quot; da %2.<byte value="xd"/>
Descrizione: %3<byte value="xd"/>
Numero: %4</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation>Massa (g/mol)</translation>
    </message>
    <message>
        <source>% by Mass</source>
        <translation>% in massa</translation>
    </message>
</context>
<context>
    <name>FormulaMassSection</name>
    <message>
        <source>Enter a Formula</source>
        <translation>Inserisci una formula</translation>
    </message>
    <message>
        <source>Ex: C10H16O3, Ca(OH)2, CuSO4·5H2O</source>
        <translation>Es.: C10H16O3, Ca(OH)2, CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Calculate Formula Mass</source>
        <translation>Calcola la massa della formula</translation>
    </message>
    <message>
        <source>Formula Mass</source>
        <translation>Massa della formula</translation>
    </message>
    <message>
        <source>Formula Mass in g/mol</source>
        <translation>Massa della formula in g/mol</translation>
    </message>
    <message>
        <source>Composition by mass</source>
        <translation>Composizione in massa</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Calcolo della massa molare</translation>
    </message>
</context>
<context>
    <name>HalfLifeNote</name>
    <message>
        <source>31P is stable with 16 neutrons, 32P = %1, 33P = %2</source>
        <extracomment>a half-life note; %1 and %2: half-lives with their units (&quot;14.28 d&quot;)</extracomment>
        <translation>31P è stabile con 16 neutroni, 32P = %1, 33P = %2</translation>
    </message>
    <message>
        <source>Most copper radioisotopes have half lives of minutes or less; the longest lived, 67Cu, has a half life of %1</source>
        <extracomment>a half-life note; %1: a half-life with its unit (&quot;61.8 h&quot;)</extracomment>
        <translation>La maggior parte dei radioisotopi del rame ha tempi di dimezzamento di minuti o meno; il più longevo, 67Cu, ha un tempo di dimezzamento di %1</translation>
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
        <translation>268Db = circa %1</translation>
    </message>
    <message>
        <source>271Sg = about %1</source>
        <translation>271Sg = circa %1</translation>
    </message>
    <message>
        <source>270Bh = about %1</source>
        <translation>270Bh = circa %1</translation>
    </message>
    <message>
        <source>269Hs = about %1</source>
        <translation>269Hs = circa %1</translation>
    </message>
    <message>
        <source>isotopes mass 279 and 281 are %1 and %2</source>
        <extracomment>a half-life note; %1, %2: half-lives with their units</extracomment>
        <translation>isotopi di massa 279 e 281: %1 e %2</translation>
    </message>
    <message>
        <source>280Rg = %1</source>
        <translation>280Rg = %1</translation>
    </message>
    <message>
        <source>285Cn = about %1</source>
        <translation>285Cn = circa %1</translation>
    </message>
    <message>
        <source>284Nh = about %1</source>
        <translation>284Nh = circa %1</translation>
    </message>
    <message>
        <source>289Fl = about %1</source>
        <translation>289Fl = circa %1</translation>
    </message>
    <message>
        <source>288Mc = about %1</source>
        <translation>288Mc = circa %1</translation>
    </message>
    <message>
        <source>293Lv = about %1</source>
        <translation>293Lv = circa %1</translation>
    </message>
    <message>
        <source>294Ts = about %1</source>
        <translation>294Ts = circa %1</translation>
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
        <translation>239Pu: %1. L&apos;isotopo più stabile è 244Pu, con un tempo di dimezzamento di circa %2</translation>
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
        <translation>266Lr = circa %1, 262Lr = %2</translation>
    </message>
    <message>
        <source>The most stable being 247Bk = %1, 248Bk = &gt;%2, 249Bk = %3</source>
        <extracomment>a half-life note; %1, %2, %3: half-lives with their units</extracomment>
        <translation>I più stabili sono 247Bk = %1, 248Bk = &gt;%2, 249Bk = %3</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>The choice of language could not be saved in %1; it holds for this session only.</source>
        <extracomment>%1: the settings file&apos;s path</extracomment>
        <translation>Non è stato possibile salvare la scelta della lingua in %1; vale solo per questa sessione.</translation>
    </message>
</context>
<context>
    <name>Lookups</name>
    <message>
        <source>The atomic mass stored for %1 is empty</source>
        <translation>La massa atomica registrata per %1 è vuota</translation>
    </message>
    <message>
        <source>The atomic mass stored for %1 is not a number: %2</source>
        <translation>La massa atomica registrata per %1 non è un numero: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e altri %1</translation>
    </message>
    <message>
        <source>The search could not read the file %1.<byte value="xd"/>
Description: %2<byte value="xd"/>
Number: %3</source>
        <translation>La ricerca non ha potuto leggere il file %1.<byte value="xd"/>
Descrizione: %2<byte value="xd"/>
Numero: %3</translation>
    </message>
    <message>
        <source>Sorry, no matches found.</source>
        <translation>Nessun risultato trovato.</translation>
    </message>
    <message numerus="yes">
        <source>%n compounds have the formula %1:</source>
        <extracomment>%n: how many compounds (two or more); %1: their formula</extracomment>
        <translation>
            <numerusform>%n composto ha la formula %1:</numerusform>
            <numerusform>%n composti hanno la formula %1:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainPages</name>
    <message>
        <source>To begin a tutorial, click on its button below.</source>
        <translation>Per iniziare una lezione, fai clic sul suo pulsante qui sotto.</translation>
    </message>
    <message>
        <source>Some IONS you SHOULD remember</source>
        <translation>Alcuni IONI che DEVI ricordare</translation>
    </message>
    <message>
        <source>SO42- is sulfate. (no sub/superscripts here) SO42- means there is 4 oxygen and a negative charge of 2</source>
        <translation>SO42- è il solfato (qui niente pedici/apici). SO42- indica 4 atomi di ossigeno e una carica negativa di 2</translation>
    </message>
    <message>
        <source>NO3- is nitrate.</source>
        <translation>NO3- è il nitrato.</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation>Lo sapevi?</translation>
    </message>
    <message>
        <source>Positively charged ions are called cations</source>
        <translatorcomment>one line, no wider than the English text (about 40 characters)</translatorcomment>
        <translation>Gli ioni positivi si chiamano cationi</translation>
    </message>
    <message>
        <source>Negatively charged ions are called anions</source>
        <translatorcomment>one line, no wider than the English text (about 40 characters)</translatorcomment>
        <translation>Gli ioni negativi si chiamano anioni</translation>
    </message>
    <message>
        <source>Valency: The number of bonds an atom can form</source>
        <translation>Valenza: il numero di legami che un atomo può formare</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>To start a study sheet click on one below to start.</source>
        <translation>Per aprire una scheda di studio fai clic su una qui sotto.</translation>
    </message>
    <message>
        <source>Avaliable Study Sheets</source>
        <translation>Schede di studio disponibili</translation>
    </message>
    <message>
        <source>List of Chemical Equations</source>
        <translation>Elenco di equazioni chimiche</translation>
    </message>
    <message>
        <source>Suppose for instance, you had a compound  and wanted to know the percentage of  particular element. You can do so here.</source>
        <translation>Supponi di avere un composto e di voler sapere la percentuale di un certo elemento. Puoi farlo qui.</translation>
    </message>
    <message>
        <source>For ex: we have C10 H16 O3, and would like to know  the percentage of C (Carbon) that is in it.</source>
        <translation>Es.: abbiamo C10 H16 O3 e vogliamo sapere la percentuale di C (carbonio) che contiene.</translation>
    </message>
    <message>
        <source>The first thing we need to  find out is the molar weight of  the entire compound C10 H 16 O3. You can use the molar mass calculator included in this program to get the molar mass of each element and multiply it by how many there are of them.  </source>
        <translation>Per prima cosa troviamo la massa molare dell&apos;intero composto C10 H16 O3. Con il calcolo della massa molare del programma trovi la massa molare di ogni elemento e la moltiplichi per il numero dei suoi atomi.  </translation>
    </message>
    <message>
        <source>Once you have the molar  weight  of all  of a single element  in a compound, divide that by the total molar weight and muliply it by 100 to get the percentage. Below is an example.</source>
        <translation>Ottenuta la massa molare di tutti gli atomi di un elemento del composto, dividila per la massa molare totale e moltiplica per 100 per avere la percentuale. Ecco un esempio.</translation>
    </message>
    <message>
        <source>Phases / States of Matter</source>
        <translatorcomment>a button of one line, no wider than the English “Phases / States of Matter”</translatorcomment>
        <translation>Stati di aggregazione</translation>
    </message>
    <message>
        <source>How to balance Chemical Equations</source>
        <translation>Come bilanciare le equazioni chimiche</translation>
    </message>
    <message>
        <source>Study Sheet of  Carboxylic Acids</source>
        <translation>Scheda degli acidi carbossilici</translation>
    </message>
    <message>
        <source>Study Sheet of Aldehydes</source>
        <translation>Scheda delle aldeidi</translation>
    </message>
    <message>
        <source>Study Sheet of Alcohols</source>
        <translation>Scheda degli alcoli</translation>
    </message>
    <message>
        <source>Study Sheet of Ethers</source>
        <translation>Scheda degli eteri</translation>
    </message>
    <message>
        <source>Study Sheet of Ketones</source>
        <translation>Scheda dei chetoni</translation>
    </message>
    <message>
        <source>Study Sheet of Hydrocarbons</source>
        <translation>Scheda degli idrocarburi</translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation>Velocità della luce, lunghezza d&apos;onda e frequenza </translation>
    </message>
    <message>
        <source>Linear Momentum </source>
        <translation>Quantità di moto </translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation>Legge di Charles</translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation>Numero di moli</translation>
    </message>
    <message>
        <source>Electric Current </source>
        <translation>Corrente elettrica </translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation>Temperatura in kelvin dai gradi Celsius </translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation>Bilancia un&apos;equazione chimica</translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation>Legge dei gas ideali</translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation>Soluzioni: molarità e diluizione</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Right.</source>
        <translation>Giusto.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <translation>Sbagliato. La risposta è %1.</translation>
    </message>
    <message>
        <source>A symbol is one capital letter, then small letters (Co is cobalt, CO is carbon monoxide).</source>
        <translation>Un simbolo è una lettera maiuscola, poi lettere minuscole (Co è il cobalto, CO il monossido di carbonio).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number below a billion. %2</source>
        <translation>&quot;%1&quot; non è un numero intero inferiore a un miliardo. %2</translation>
    </message>
    <message>
        <source>Every substance takes part, so no coefficient is 0.</source>
        <translation>Ogni sostanza partecipa, quindi nessun coefficiente è 0.</translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: divide by %1 to get %2. Not scored.</source>
        <translation>Bilanciata, ma non con i numeri più piccoli: dividi per %1 e ottieni %2. Senza punteggio.</translation>
    </message>
    <message>
        <source>Symbols start with a capital letter, then small letters.</source>
        <translation>I simboli iniziano con una lettera maiuscola, poi lettere minuscole.</translation>
    </message>
    <message>
        <source>That is not a formula. %1</source>
        <translation>Questa non è una formula. %1</translation>
    </message>
    <message>
        <source>Type an answer first.</source>
        <translation>Scrivi prima una risposta.</translation>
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
        <translation>Come vengono valutate le risposte:
- I simboli degli elementi si scrivono con una lettera maiuscola e poi lettere minuscole (Na, non na o NA): le maiuscole fanno parte del simbolo (Co è il cobalto, CO il monossido di carbonio).
- I nomi si confrontano senza badare a maiuscole e spazi in più; sulfur e sulphur, aluminium e aluminum, caesium e cesium sono entrambi giusti.
- Una massa molare è giusta se si scosta al massimo di 0,01 g/mol o dello 0,1 % (il valore maggiore) dalla massa calcolata con le masse atomiche del programma, quindi le somme di masse atomiche arrotondate a due decimali sono giuste; dopo il numero può seguire &quot;g/mol&quot; e la virgola può fare da separatore decimale.
- Coefficienti: un numero intero per ogni sostanza, nell&apos;ordine, separati da spazi (scrivi 1 dove non si scriverebbe nessun numero). Sono giusti i numeri interi più piccoli, perché un&apos;equazione bilanciata si scrive con quelli. Un loro multiplo intero conserva ogni atomo, quindi si distingue da una risposta sbagliata come bilanciata ma non con i numeri più piccoli, però non dà punti.
- Una formula è giusta se ha gli stessi atomi della risposta (H2O oppure OH2).
- Nomenclatura dei composti organici: un nome è giusto se, riletto secondo le regole IUPAC, dà la stessa struttura (un nome che lo fa ma non è quello preferito è giusto, e viene mostrato quello preferito); una formula è giusta se è una formula di struttura condensata o una stringa SMILES della stessa struttura (la sola formula molecolare non basta: gli isomeri la condividono). La soluzione è il nome preferito, i passaggi sono quelli per ottenerlo.
- Una risposta vuota, o un testo dove serve un numero, non viene valutata: la domanda attende una risposta valida.
Invio risponde a una domanda; Invio di nuovo passa alla successiva. Un turno ha 10 domande.</translation>
    </message>
    <message>
        <source>Press Enter to go on.</source>
        <translation>Premi Invio per proseguire.</translation>
    </message>
    <message>
        <source>Type the molar mass as a number, such as %1 (g/mol may follow).</source>
        <extracomment>%1: an example figure, already written with the user&apos;s decimal sign</extracomment>
        <translation>Scrivi la massa molare come numero, ad esempio %1 (puoi aggiungere g/mol).</translation>
    </message>
    <message numerus="yes">
        <source>Type %n whole numbers, one for each substance in order, separated by blanks (for example %1).</source>
        <extracomment>%n: how many numbers; %1: an example of them (&quot;1 1 1&quot;)</extracomment>
        <translation>
            <numerusform>Scrivi %n numero intero, uno per ogni sostanza nell&apos;ordine, separati da spazi (ad esempio %1).</numerusform>
            <numerusform>Scrivi %n numeri interi, uno per ogni sostanza nell&apos;ordine, separati da spazi (ad esempio %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This equation has %n substances.</source>
        <translation>
            <numerusform>Questa equazione ha %n sostanza.</numerusform>
            <numerusform>Questa equazione ha %n sostanze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You typed %n numbers.</source>
        <translation>
            <numerusform>Hai scritto %n numero.</numerusform>
            <numerusform>Hai scritto %n numeri.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That answer is too long: no answer here needs more than %n characters.</source>
        <translation>
            <numerusform>Questa risposta è troppo lunga: qui nessuna risposta richiede più di %n carattere.</numerusform>
            <numerusform>Questa risposta è troppo lunga: qui nessuna risposta richiede più di %n caratteri.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MolarMassPage</name>
    <message>
        <source>Enter the element you wish to find the  mass for, and enter the quality you need  in the second textbox. The result will  go in the Result box below.</source>
        <translation>Inserisci l&apos;elemento di cui vuoi la massa e nella seconda casella la quantità che ti serve. Il risultato comparirà nella casella Risultato qui sotto.</translation>
    </message>
    <message>
        <source>Hint: If you click on an element in the periodic table, the element symbol will automatically be entered here.</source>
        <translation>Suggerimento: se fai clic su un elemento della tavola periodica, il suo simbolo viene inserito qui automaticamente.</translation>
    </message>
    <message>
        <source>Enter Element Symbol</source>
        <translation>Simbolo dell&apos;elemento</translation>
    </message>
    <message>
        <source>Element Name: Ex: He</source>
        <translation>Simbolo dell&apos;elemento: es. He</translation>
    </message>
    <message>
        <source>Enter Element Quantity</source>
        <translation>Quantità dell&apos;elemento</translation>
    </message>
    <message>
        <source>Quantity: 2</source>
        <translation>Quantità: 2</translation>
    </message>
    <message>
        <source>Result in g/mol</source>
        <translation>Risultato in g/mol</translation>
    </message>
    <message>
        <source>Calculate Molar Mass</source>
        <translation>Calcola la massa molare</translation>
    </message>
    <message>
        <source>Clear all text box fields</source>
        <translation>Svuota tutte le caselle di testo</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Calcolo della massa molare</translation>
    </message>
    <message>
        <source>Please enter the element quantity as a whole number from -32768 to 32767.<byte value="xd"/>
A fraction is rounded to the nearest whole number.</source>
        <translation>Inserisci la quantità dell&apos;elemento come numero intero da -32768 a 32767.<byte value="xd"/>
Una frazione viene arrotondata al numero intero più vicino.</translation>
    </message>
    <message>
        <source>Error - Called from %1 Function - Extract_Mass</source>
        <translation>Errore - chiamato dalla funzione %1 - Extract_Mass</translation>
    </message>
    <message>
        <source>Description: %1<byte value="xd"/>
Number: %2</source>
        <translation>Descrizione: %1<byte value="xd"/>
Numero: %2</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; holds more than one comma or full stop, so it is not clear which is the decimal sign. Type the number without thousands separators, with one comma or one full stop for the decimals, such as 2,5 or 2.5.</source>
        <translation>&quot;%1&quot; contiene più di una virgola o di un punto, quindi non è chiaro quale sia il separatore decimale. Scrivi il numero senza separatori delle migliaia, con una sola virgola o un solo punto per i decimali, per esempio 2,5 o 2.5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a comma: type the number without thousands separators, with a full stop for the decimals, such as 1234.5.</source>
        <translation>&quot;%1&quot; contiene una virgola: scrivi il numero senza separatori delle migliaia, con un punto per i decimali, per esempio 1234.5.</translation>
    </message>
    <message>
        <source>Type digits with a comma for the decimals, such as %1.</source>
        <extracomment>%1: an example number, already written with the decimal comma</extracomment>
        <translation>Scrivi le cifre con la virgola per i decimali, ad esempio %1.</translation>
    </message>
    <message>
        <source>Type digits with a full stop for the decimal point, such as %1.</source>
        <extracomment>%1: an example number, already written with the decimal point</extracomment>
        <translation>Scrivi le cifre con il punto per i decimali, ad esempio %1.</translation>
    </message>
    <message>
        <source>Type digits with a comma for the decimals, such as %1 or %2.</source>
        <extracomment>%1 and %2: example numbers, already written with the decimal comma</extracomment>
        <translation>Scrivi le cifre con la virgola per i decimali, ad esempio %1 o %2.</translation>
    </message>
    <message>
        <source>Type digits with a full stop for the decimal point, such as %1 or %2.</source>
        <extracomment>%1 and %2: example numbers, already written with the decimal point</extracomment>
        <translation>Scrivi le cifre con il punto per i decimali, ad esempio %1 o %2.</translation>
    </message>
</context>
<context>
    <name>PeriodicPage</name>
    <message>
        <source>Halogens</source>
        <translation>Alogeni</translation>
    </message>
    <message>
        <source>Legend: Halogens</source>
        <translation>Legenda: alogeni</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Non classificati</translation>
    </message>
    <message>
        <source>Legend: Unclassified</source>
        <translation>Legenda: non classificati</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Semimetalli</translation>
    </message>
    <message>
        <source>Legend: Metalloids</source>
        <translation>Legenda: semimetalli</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanidi</translation>
    </message>
    <message>
        <source>Legend: Lanthanides</source>
        <translation>Legenda: lantanidi</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>Gas nobili</translation>
    </message>
    <message>
        <source>Legend: Noble gases</source>
        <translation>Legenda: gas nobili</translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translation>Altri non metalli</translation>
    </message>
    <message>
        <source>Legend: Other non-metals</source>
        <translation>Legenda: altri non metalli</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Attinidi</translation>
    </message>
    <message>
        <source>Legend: Actinides</source>
        <translation>Legenda: attinidi</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>Non metalli</translation>
    </message>
    <message>
        <source>Legend: Non-metals</source>
        <translation>Legenda: non metalli</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metalli alcalini</translation>
    </message>
    <message>
        <source>Legend: Alkali Metals</source>
        <translation>Legenda: metalli alcalini</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Metalli di transizione</translation>
    </message>
    <message>
        <source>Legend: Transition metal</source>
        <translation>Legenda: metalli di transizione</translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation>Metalli poveri</translation>
    </message>
    <message>
        <source>Legend: Poor metals</source>
        <translation>Legenda: metalli poveri</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>Metalli alcalino-terrosi</translation>
    </message>
    <message>
        <source>Legend: Alkaline earth metals</source>
        <translation>Legenda: metalli alcalino-terrosi</translation>
    </message>
    <message>
        <source>57- 71</source>
        <translation>57- 71</translation>
    </message>
    <message>
        <source>Lanthanides 57 to 71, listed below</source>
        <translation>Lantanidi da 57 a 71, elencati sotto</translation>
    </message>
    <message>
        <source>89- 103</source>
        <translation>89- 103</translation>
    </message>
    <message>
        <source>Actinides 89 to 103, listed below</source>
        <translation>Attinidi da 89 a 103, elencati sotto</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periodo %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translatorcomment>room: 57 px on one line at 12 pt, about 5 characters; “Gruppo” needs 58 px</translatorcomment>
        <translation>Gr.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Per.</translation>
    </message>
    <message>
        <source>* Elements 57-71 are Lanthanides. </source>
        <translation>* Gli elementi 57-71 sono i lantanidi. </translation>
    </message>
    <message>
        <source>* Elements 89-103 are Actinides.</source>
        <translation>* Gli elementi 89-103 sono gli attinidi.</translation>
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
        <translation>Dati dell&apos;elemento</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>Nome dell&apos;elemento:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translation>Fusione:</translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translation>Ebollizione:</translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>Stato: </translation>
    </message>
    <message>
        <source>Atomic Number: </source>
        <translation>Numero atomico: </translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol): </source>
        <translation>Massa molare (g/mol): </translation>
    </message>
    <message>
        <source>Classification:</source>
        <translation>Classificazione:</translation>
    </message>
    <message>
        <source>Elections per shell:</source>
        <translation>Elettroni per livello:</translation>
    </message>
    <message>
        <source>Election Configuration:</source>
        <translation>Configurazione elettronica:</translation>
    </message>
    <message>
        <source>Half Life: </source>
        <translation>Tempo di dimezzamento: </translation>
    </message>
    <message>
        <source>Periodic Table Color Legend: Color Coded.</source>
        <translation>Legenda dei colori della tavola periodica.</translation>
    </message>
    <message>
        <source>&amp;Colour by</source>
        <translation>&amp;Colora per</translation>
    </message>
    <message>
        <source>Family (as designed)</source>
        <translation>Famiglia (come da progetto)</translation>
    </message>
    <message>
        <source>States at a temperature</source>
        <translation>Stati a una temperatura</translation>
    </message>
    <message>
        <source>Phase: %1 at %2</source>
        <extracomment>the phase of the element shown, at the temperature the slider sets: &quot;Phase: solid at 300 K&quot;</extracomment>
        <translation>Stato: %1 a %2</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Name of the element: %1</source>
        <translation>Nome dell&apos;elemento: %1</translation>
    </message>
    <message>
        <source>Symbol of the element: %1</source>
        <translation>Simbolo dell&apos;elemento: %1</translation>
    </message>
    <message>
        <source>%1 is the symbol of %2, atomic number %3.</source>
        <translation>%1 è il simbolo di %2, numero atomico %3.</translation>
    </message>
    <message>
        <source>Molar mass of %1 (g/mol)</source>
        <translation>Massa molare di %1 (g/mol)</translation>
    </message>
    <message>
        <source>Name of the compound: %1</source>
        <translation>Nome del composto: %1</translation>
    </message>
    <message>
        <source>Formula of: %1</source>
        <translation>Formula di: %1</translation>
    </message>
    <message>
        <source>%1 is %2.</source>
        <translation>%1 è %2.</translation>
    </message>
    <message>
        <source>Give the formula of: %1</source>
        <extracomment>a practice question; %1 is a condensed structural formula</extracomment>
        <translation>Scrivi la formula di: %1</translation>
    </message>
    <message>
        <source>Name the compound: %1</source>
        <translation>Dai il nome al composto: %1</translation>
    </message>
    <message>
        <source>Element names and symbols</source>
        <translation>Nomi e simboli degli elementi</translation>
    </message>
    <message>
        <source>Molar mass of a formula</source>
        <translation>Massa molare di una formula</translation>
    </message>
    <message>
        <source>Balancing equations</source>
        <translation>Bilanciamento di equazioni</translation>
    </message>
    <message>
        <source>Compound names and formulas</source>
        <translation>Nomi e formule dei composti</translation>
    </message>
    <message>
        <source>Name the compound / Give the formula</source>
        <translation>Nomenclatura: nome / formula</translation>
    </message>
    <message>
        <source>First 20 elements</source>
        <translation>Primi 20 elementi</translation>
    </message>
    <message>
        <source>Main-group elements</source>
        <translation>Elementi dei gruppi principali</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Tutti gli elementi</translation>
    </message>
    <message numerus="yes">
        <source>Balance: %1 (%n coefficients)</source>
        <extracomment>%1: the equation to balance; %n: how many coefficients it needs</extracomment>
        <translation>
            <numerusform>Bilancia: %1 (%n coefficiente)</numerusform>
            <numerusform>Bilancia: %1 (%n coefficienti)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Nuovo turno</translation>
    </message>
    <message>
        <source>Type your answer and press Enter.</source>
        <translation>Scrivi la risposta e premi Invio.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Domande</translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation>Elementi:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Seme:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seme</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation>La tua risposta:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Questions on a worksheet:</source>
        <translation>Domande in una scheda:</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <translation>Stampa scheda di esercizi…</translation>
    </message>
    <message>
        <source>How answers are marked</source>
        <translation>Come vengono valutate le risposte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Elements to practise</source>
        <translation>Elementi su cui esercitarsi</translation>
    </message>
    <message>
        <source>Questions on a worksheet</source>
        <translation>Domande in una scheda</translation>
    </message>
    <message>
        <source>Choose at least one exercise.</source>
        <translation>Scegli almeno un esercizio.</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>Punteggio: %1 su %2</translation>
    </message>
    <message>
        <source>Round over (seed %1)</source>
        <translation>Turno finito (seme %1)</translation>
    </message>
    <message>
        <source>You scored %1 of %2.</source>
        <translation>Hai totalizzato %1 su %2.</translation>
    </message>
    <message>
        <source>Press Enter for a new round with the next seed.</source>
        <translation>Premi Invio per un nuovo turno con il seme successivo.</translation>
    </message>
    <message>
        <source>Question %1 of %2 (seed %3)</source>
        <translation>Domanda %1 di %2 (seme %3)</translation>
    </message>
    <message>
        <source> No printer is set up on this computer, so it was not printed.</source>
        <translation> Su questo computer non è configurata nessuna stampante, quindi non è stata stampata.</translation>
    </message>
    <message>
        <source> Printing failed.</source>
        <translation> Stampa non riuscita.</translation>
    </message>
    <message>
        <source> It was sent to the printer.</source>
        <translation> È stata inviata alla stampante.</translation>
    </message>
    <message>
        <source>The worksheet could not be written to %1: %2</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Non è stato possibile salvare la scheda di esercizi in %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The worksheet (seed %1, %n questions and the answer key) was saved to %2.</source>
        <extracomment>%1: the seed, a number; %n: how many questions; %2: the file&apos;s path</extracomment>
        <translation>
            <numerusform>La scheda di esercizi (seme %1, %n domanda e le soluzioni) è stata salvata in %2.</numerusform>
            <numerusform>La scheda di esercizi (seme %1, %n domande e le soluzioni) è stata salvata in %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print worksheet</source>
        <translation>Stampa scheda di esercizi</translation>
    </message>
</context>
<context>
    <name>ReferenceDb</name>
    <message>
        <source>%1 is %2, not a database file</source>
        <translation>%1 è %2, non un file di banca dati</translation>
    </message>
    <message>
        <source>%1 in %2 is a %3, not a table</source>
        <translation>%1 in %2 è un %3, non una tabella</translation>
    </message>
    <message>
        <source>Reading %1 took longer than %2 ms and was stopped</source>
        <translation>La lettura di %1 ha superato %2 ms ed è stata interrotta</translation>
    </message>
    <message>
        <source>%1 is in use by another program; close it there and try again</source>
        <translation>%1 è in uso da un altro programma; chiudilo lì e riprova</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt SQL is not installed</source>
        <translation>Il driver SQLite di Qt SQL non è installato</translation>
    </message>
    <message>
        <source>Invalid table or column name in a lookup of %1</source>
        <translation>Nome di tabella o di colonna non valido nella ricerca di %1</translation>
    </message>
</context>
<context>
    <name>RelationWindow</name>
    <message>
        <source>Ideal gas law</source>
        <translation>Legge dei gas ideali</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molarità</translation>
    </message>
    <message>
        <source>Molarity: c = m ÷ (M·V). Leave one of m, V, c empty.</source>
        <translation>Molarità: c = m ÷ (M·V). Lascia vuota una tra m, V, c.</translation>
    </message>
    <message>
        <source>Dilution</source>
        <translation>Diluizione</translation>
    </message>
    <message>
        <source>Dilution: C1·V1 = C2·V2. Leave one box empty.</source>
        <translation>Diluizione: C1·V1 = C2·V2. Lascia vuota una casella.</translation>
    </message>
    <message>
        <source>Formula of the solute</source>
        <translation>Formula del soluto</translation>
    </message>
    <message>
        <source>Molar mass of the solute</source>
        <translation>Massa molare del soluto</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unità di %1</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Calculate %1</source>
        <translation>Calcola %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Ideal gas law: P·V = n·R·T, with R = %1 L·kPa/(mol·K). Leave one box empty.</source>
        <extracomment>%1: the gas constant, 8.314462618, written by the program in the user&apos;s notation</extracomment>
        <translation>Legge dei gas ideali: P·V = n·R·T, con R = %1 L·kPa/(mol·K). Lascia vuota una casella.</translation>
    </message>
</context>
<context>
    <name>Relations</name>
    <message>
        <source>pressure</source>
        <translation>pressione</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>amount of gas</source>
        <translation>quantità di gas</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <source>mass of solute</source>
        <translation>massa del soluto</translation>
    </message>
    <message>
        <source>volume of solution</source>
        <translation>volume della soluzione</translation>
    </message>
    <message>
        <source>molarity</source>
        <translation>molarità</translation>
    </message>
    <message>
        <source>concentration before dilution</source>
        <translation>concentrazione iniziale</translation>
    </message>
    <message>
        <source>volume before dilution</source>
        <translation>volume iniziale</translation>
    </message>
    <message>
        <source>concentration after dilution</source>
        <translation>concentrazione finale</translation>
    </message>
    <message>
        <source>volume after dilution</source>
        <translation>volume finale</translation>
    </message>
    <message>
        <source>Fill in every box but one; the empty box is worked out.</source>
        <translation>Riempi tutte le caselle tranne una; quella vuota viene calcolata.</translation>
    </message>
    <message>
        <source>The %1 is below zero. It must be zero or more.</source>
        <translation>%1: valore sotto zero. Deve essere zero o più.</translation>
    </message>
    <message>
        <source>Division by zero: the %1 is 0, so the empty box has no value.</source>
        <translation>Divisione per zero: %1 vale 0, quindi la casella vuota non ha valore.</translation>
    </message>
    <message>
        <source>Type the formula of the solute, so that its molar mass is known.</source>
        <translation>Scrivi la formula del soluto, così se ne conosce la massa molare.</translation>
    </message>
    <message>
        <source>The %1 goes beyond the largest number the calculator holds.</source>
        <translation>%1: valore oltre il numero più grande che la calcolatrice può contenere.</translation>
    </message>
    <message>
        <source>result</source>
        <translation>risultato</translation>
    </message>
    <message>
        <source>The answer has the significant figures of the least precise value you give, at least 3.</source>
        <translation>La risposta ha le cifre significative del valore meno preciso inserito, almeno 3.</translation>
    </message>
    <message>
        <source>The %1 is below absolute zero (0 K, %2 °C).</source>
        <extracomment>%1: the quantity&apos;s symbol and name, &quot;T (temperature)&quot;; %2: -273.15 in the user&apos;s notation</extracomment>
        <translation>Il valore di %1 è sotto lo zero assoluto (0 K, %2 °C).</translation>
    </message>
    <message>
        <source>The %1 (%2) is not a number. %3</source>
        <extracomment>%1: the quantity&apos;s symbol; %2: its name; %3: how to type a number (&quot;Type digits with a full stop ... such as 101.3 or 2.5E-3.&quot;)</extracomment>
        <translation>Il valore di %1 (%2) non è un numero. %3</translation>
    </message>
</context>
<context>
    <name>SolverWindow</name>
    <message>
        <source>Division by zero</source>
        <translation>Divisione per zero</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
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
        <translation>c (velocità della luce)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>λ (wavelength)</source>
        <translation>λ (lunghezza d&apos;onda)</translation>
    </message>
    <message>
        <source>v (frequency)</source>
        <translation>v (frequenza)</translation>
    </message>
    <message>
        <source>Calculate </source>
        <translation>Calcola </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>p = mv</source>
        <translation>p = mv</translation>
    </message>
    <message>
        <source>p (linear momentum)</source>
        <translation>p (quantità di moto)</translation>
    </message>
    <message>
        <source>m (mass)</source>
        <translation>m (massa)</translation>
    </message>
    <message>
        <source>v (velocity)</source>
        <translation>v (velocità)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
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
        <translation>I (corrente elettrica)</translation>
    </message>
    <message>
        <source>q (charge)</source>
        <translation>q (carica)</translation>
    </message>
    <message>
        <source>t (time)</source>
        <translation>t (tempo)</translation>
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
        <translation>V (volume)</translation>
    </message>
    <message>
        <source>t (temperature)</source>
        <translation>t (temperatura)</translation>
    </message>
    <message>
        <source>K (constant)</source>
        <translation>K (costante)</translation>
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
        <translation>n (numero di moli)</translation>
    </message>
    <message>
        <source>M (molar mass)</source>
        <translation>M (massa molare)</translation>
    </message>
    <message>
        <source>K = (degrees celcius) + 273</source>
        <translation>K = (gradi Celsius) + 273</translation>
    </message>
    <message>
        <source>K (temperature in Kelvin)</source>
        <translation>K (temperatura in kelvin)</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>gradi Celsius</translation>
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
        <translation>grammi</translation>
    </message>
    <message>
        <source>moles</source>
        <translation>moli</translation>
    </message>
    <message>
        <source>particles</source>
        <extracomment>%1: the Avogadro constant, 6.02214076E+23 in the user&apos;s notation</extracomment>
        <translation>particelle</translation>
    </message>
    <message>
        <source>L at STP</source>
        <extracomment>%1: the molar volume, 22.711 in the user&apos;s notation</extracomment>
        <translation>L (STP)</translation>
    </message>
    <message>
        <source>L at 1 atm</source>
        <extracomment>%1: the molar volume, 22.414 in the user&apos;s notation</extracomment>
        <translation>L a 1 atm</translation>
    </message>
    <message>
        <source>mL of solution</source>
        <translation>mL di soluzione</translation>
    </message>
    <message>
        <source>millilitres of a solution of the molarity given beside it</source>
        <translation>millilitri di una soluzione della molarità indicata accanto</translation>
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
        <translation>resa teorica %1</translation>
    </message>
    <message>
        <source>limiting: %1 used up</source>
        <translation>limitante: %1 consumato</translation>
    </message>
    <message>
        <source>%1 used, %2 left over</source>
        <translation>%1 consumati, %2 in eccesso</translation>
    </message>
    <message>
        <source>%1 needed</source>
        <translation>%1 necessari</translation>
    </message>
    <message>
        <source>1. Each amount given, in moles:</source>
        <translation>1. Ogni quantità data, in moli:</translation>
    </message>
    <message>
        <source>2. Moles ÷ coefficient for each reactant given; the smallest limits the reaction:</source>
        <translation>2. Moli ÷ coefficiente per ogni reagente dato; il più piccolo limita la reazione:</translation>
    </message>
    <message>
        <source>   %1: %2 mol ÷ %3 = %4 mol</source>
        <translation>   %1: %2 mol ÷ %3 = %4 mol</translation>
    </message>
    <message>
        <source>   The limiting reagent is %1.</source>
        <translation>   Il reagente limitante è %1.</translation>
    </message>
    <message>
        <source>2. No reactant given: the reaction runs as far as %1 asks.</source>
        <translation>2. Nessun reagente dato: la reazione procede fin dove richiede %1.</translation>
    </message>
    <message>
        <source>3. Mole ratios from the coefficients:</source>
        <translation>3. Rapporti molari dai coefficienti:</translation>
    </message>
    <message>
        <source>   %1: %2 mol %3 × %4/%5 = %6 mol %1</source>
        <translation>   %1: %2 mol %3 × %4/%5 = %6 mol %1</translation>
    </message>
    <message>
        <source>4. Back to the units shown:</source>
        <translation>4. Ritorno alle unità mostrate:</translation>
    </message>
    <message>
        <source>   %1 left over: %2 mol − %3 mol = %4</source>
        <translation>   %1 in eccesso: %2 mol − %3 mol = %4</translation>
    </message>
    <message>
        <source>Enter an amount for at least one species.</source>
        <translation>Inserisci una quantità per almeno una specie.</translation>
    </message>
    <message>
        <source>The amount of %1 is below zero. An amount or a molarity is zero or more.</source>
        <translation>La quantità di %1 è sotto zero. Una quantità o una molarità è zero o più.</translation>
    </message>
    <message>
        <source>%1 has no molar mass, so its amount cannot be in grams. Choose moles or particles.</source>
        <translation>%1 non ha massa molare, quindi la sua quantità non può essere in grammi. Scegli moli o particelle.</translation>
    </message>
    <message>
        <source>Millilitres of a solution of %1 need its molarity (mol/L), above zero.</source>
        <translation>I millilitri di una soluzione di %1 richiedono la sua molarità (mol/L), maggiore di zero.</translation>
    </message>
    <message>
        <source>The amounts for %1 go beyond the largest number the calculator holds.</source>
        <translation>Le quantità di %1 superano il numero più grande che la calcolatrice può contenere.</translation>
    </message>
    <message>
        <source>The theoretical yield of %1 is zero, so no percent yield follows.</source>
        <translation>La resa teorica di %1 è zero, quindi non si ha una resa percentuale.</translation>
    </message>
    <message>
        <source>Amounts typed for products are not used while reactants have amounts: the reactants decide.</source>
        <translation>Le quantità scritte per i prodotti non vengono usate se i reagenti hanno quantità: decidono i reagenti.</translation>
    </message>
    <message>
        <source>particles (atoms, molecules or ions), %1 per mole</source>
        <translation>particelle (atomi, molecole o ioni), %1 per mole</translation>
    </message>
    <message>
        <source>litres of gas at STP, 0 °C and 100 kPa: %1 L/mol</source>
        <translation>litri di gas in condizioni STP, 0 °C e 100 kPa: %1 L/mol</translation>
    </message>
    <message>
        <source>litres of gas at 0 °C and 1 atm: %1 L/mol</source>
        <translation>litri di gas a 0 °C e 1 atm: %1 L/mol</translation>
    </message>
    <message numerus="yes">
        <source>Results are rounded to %n significant figures.</source>
        <translation>
            <numerusform>Cifre significative nei risultati arrotondati: %n.</numerusform>
            <numerusform>Cifre significative nei risultati arrotondati: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The amount of %1 is not a number. %2</source>
        <extracomment>%1: a formula; %2: how to type a number (&quot;Type digits with a full stop ... such as 10.0 or 2.5E-3.&quot;)</extracomment>
        <translation>La quantità di %1 non è un numero. %2</translation>
    </message>
    <message>
        <source>The actual yield is not a number. %1</source>
        <extracomment>%1: how to type a number (&quot;Type digits with a full stop for the decimal point, such as 25.0.&quot;)</extracomment>
        <translation>La resa effettiva non è un numero. %1</translation>
    </message>
    <message>
        <source>Results have the significant figures of the least precise amount you give, at least %1. STP is 0 °C and 100 kPa (%2 L/mol); 0 °C and 1 atm is %3 L/mol.</source>
        <extracomment>%1: a count of figures; %2 and %3: molar volumes in L/mol, already in the user&apos;s notation</extracomment>
        <translation>I risultati hanno le cifre significative della quantità meno precisa che inserisci, almeno %1. STP è 0 °C e 100 kPa (%2 L/mol); a 0 °C e 1 atm sono %3 L/mol.</translation>
    </message>
</context>
<context>
    <name>StructuralFormula</name>
    <message>
        <source>No formula was entered.</source>
        <translation>Non è stata inserita nessuna formula.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a structural formula.</source>
        <translation>%1 non può stare in una formula di struttura.</translation>
    </message>
    <message>
        <source>%1 is not read as part of a structure (only C, H, N, O, S and the halogens are).</source>
        <translation>%1 non viene letto come parte di una struttura (lo sono solo C, H, N, O, S e gli alogeni).</translation>
    </message>
    <message>
        <source>%1 counts atoms that bond more than once: how they join is not written.</source>
        <translation>%1 conta atomi che formano più legami: non è scritto come si uniscono.</translation>
    </message>
    <message>
        <source>%1 gives an atom more bonds than its valence.</source>
        <translation>%1 dà a un atomo più legami della sua valenza.</translation>
    </message>
    <message>
        <source>%1 leaves an atom with a bond to nothing.</source>
        <translation>%1 lascia un atomo con un legame verso nulla.</translation>
    </message>
    <message>
        <source>%1 describes several molecules that no bond joins, not one compound.</source>
        <translation>%1 descrive più molecole non unite da alcun legame, non un solo composto.</translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation>%1 non viene mai chiusa.</translation>
    </message>
    <message>
        <source>%1 closes no parenthesis.</source>
        <translation>%1 non chiude nessuna parentesi.</translation>
    </message>
    <message>
        <source>%1 holds nothing.</source>
        <translation>%1 non contiene nulla.</translation>
    </message>
    <message>
        <source>the bond %1 needs an atom on either side.</source>
        <translation>il legame %1 richiede un atomo da entrambi i lati.</translation>
    </message>
    <message>
        <source>%1 describes more atoms than a structural formula is read for.</source>
        <translation>%1 descrive più atomi di quanti se ne leggano in una formula di struttura.</translation>
    </message>
    <message>
        <source>%1 has no carbon: it is matched by its element counts.</source>
        <translation>%1 non ha carbonio: viene confrontata per numero di atomi di ciascun elemento.</translation>
    </message>
    <message>
        <source>%1 does not say how sulfur and oxygen are bonded.</source>
        <translation>%1 non dice come sono legati zolfo e ossigeno.</translation>
    </message>
</context>
<context>
    <name>StudySheet</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Formula:</translation>
    </message>
    <message>
        <source>State in atmospheric conditions:</source>
        <extracomment>the column heading of the hydrocarbons&apos; states (gas, liquid, solid); one line of at most 32 narrow letters</extracomment>
        <translation>Stato in condizioni ambiente:</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquido</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solido</translation>
    </message>
    <message>
        <source>Close Me</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close  Me</source>
        <translation>Chiudi</translation>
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
        <translation>anni</translation>
    </message>
    <message>
        <source>million years</source>
        <extracomment>millions of years after a figure (&quot;4.21 million years&quot;)</extracomment>
        <translation>milioni di anni</translation>
    </message>
    <message>
        <source>billion years</source>
        <extracomment>thousands of millions of years after a figure (&quot;14.05 billion years&quot;)</extracomment>
        <translation>miliardi di anni</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>What are states and phases of matter?</source>
        <translatorcomment>the tutorial&apos;s heading: room 281 px on one line, about 36 characters</translatorcomment>
        <translation>Cosa sono gli stati della materia?</translation>
    </message>
    <message>
        <source>A phase or otherwise known as a state, is matter that is in a single homogenous form that has no different parts within it. For example solid ice would not have gas inside of it, however there can be places where one state transforms into another. Such as ice becomming liquid, or vice versa. This is called a transitional phase.</source>
        <translation>Uno stato di aggregazione (o fase) è materia in una forma omogenea, senza parti diverse al suo interno. Per esempio il ghiaccio solido non contiene gas, ma ci possono essere punti in cui uno stato si trasforma in un altro, come il ghiaccio che diventa liquido, o viceversa. Questo si chiama passaggio di stato.</translation>
    </message>
    <message>
        <source>There are 3 commonly accepted states / phases of matter. They are &quot;solid, liquid, and gas.</source>
        <translation>Gli stati di aggregazione comunemente riconosciuti sono 3: solido, liquido e gassoso.</translation>
    </message>
    <message>
        <source>What  is chemical equation balancing and how do I do it?</source>
        <translatorcomment>the tutorial&apos;s heading: one line, no wider than the English one (about 50 characters)</translatorcomment>
        <translation>Come si bilancia un&apos;equazione chimica?</translation>
    </message>
    <message>
        <source>What chemical equation balancing is, is numerically making both sides of an equation even. In other words making sure there are the same number of elements on both sides. For example...</source>
        <translation>Bilanciare un&apos;equazione chimica significa rendere uguali i due membri dell&apos;equazione, cioè fare in modo che ci sia lo stesso numero di atomi di ogni elemento da entrambe le parti. Per esempio...</translation>
    </message>
    <message>
        <source> To balance Cu + O2 ----&gt; Cu2O, these are the steps you would take.</source>
        <translation> Per bilanciare Cu + O2 ----&gt; Cu2O, ecco i passaggi da seguire.</translation>
    </message>
    <message>
        <source>1) Identify how many of each element are on each side. In this case, on the left side, there is 1 Cu and 2 O. On the right side, there is 2 Cu and 1 O. Therefore if you put a 2 infront of the Cu on the Cu20 to become 2Cu2O, it would make 2O, however since there was a Cu2, and those numbers after and multipled by the number before ( in this case 2x2 = 4). We would end up with 4Cu.  Therefore, to make the left side Cu even, we would put a 4 infont of that Cu. So the final balanced equation would be 4Cu   +    O2 ----&gt;    2Cu2O. If you would like assistance doing hard equations, sign onto live help! </source>
        <translation>1) Conta quanti atomi di ogni elemento ci sono in ciascun membro. Qui a sinistra ci sono 1 Cu e 2 O; a destra 2 Cu e 1 O. Se metti un 2 davanti a Cu2O, ottieni 2Cu2O con 2 O; ma in Cu2 l&apos;indice si moltiplica per il coefficiente davanti (qui 2x2 = 4), quindi ci sono 4 Cu. Per pareggiare Cu a sinistra metti un 4 davanti a quel Cu. L&apos;equazione bilanciata finale è 4Cu   +    O2 ----&gt;    2Cu2O. Se vuoi aiuto con le equazioni difficili, collegati all&apos;assistenza in linea! </translation>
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
        <translation>Informazioni su Vorelle</translation>
    </message>
    <message>
        <source>Compound Name Database Search </source>
        <translation>Ricerca nella banca dati dei nomi dei composti </translation>
    </message>
    <message>
        <source>Compound Symbol Search</source>
        <translation>Ricerca delle formule dei composti</translation>
    </message>
    <message>
        <source>Vorelle| Measurement Conversions = Distances</source>
        <translation>Vorelle| Conversioni di misura = distanze</translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation>Bilancia un&apos;equazione chimica</translation>
    </message>
    <message>
        <source>Vorelle - Carboxylic Acids</source>
        <translation>Vorelle - Acidi carbossilici</translation>
    </message>
    <message>
        <source>Vorelle - Aldehydes</source>
        <translation>Vorelle - Aldeidi</translation>
    </message>
    <message>
        <source>Vorelle - Alcohols</source>
        <translation>Vorelle - Alcoli</translation>
    </message>
    <message>
        <source>Vorelle - Ethers</source>
        <translation>Vorelle - Eteri</translation>
    </message>
    <message>
        <source>Vorelle - Ketones</source>
        <translation>Vorelle - Chetoni</translation>
    </message>
    <message>
        <source>Vorelle - Hydrocarbons</source>
        <translation>Vorelle - Idrocarburi</translation>
    </message>
    <message>
        <source>Vorelle - Practice</source>
        <translation>Vorelle - Esercizi</translation>
    </message>
    <message>
        <source>Vorelle - Plot</source>
        <translation>Vorelle - Grafico</translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation>Nomi e strutture</translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Matter Phases</source>
        <translation>Lezioni di Vorelle| Stati della materia</translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Balancing Chemical Equations</source>
        <translation>Lezioni di Vorelle| Bilanciare le equazioni chimiche</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopi</translation>
    </message>
    <message>
        <source>Chart of the Nuclides</source>
        <translation>Carta dei nuclidi</translation>
    </message>
    <message>
        <source>Radioactive Decay</source>
        <translation>Decadimento radioattivo</translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation>Legge dei gas ideali</translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation>Soluzioni: molarità e diluizione</translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation>Velocità della luce, lunghezza d&apos;onda e frequenza </translation>
    </message>
    <message>
        <source>Linear Momentum</source>
        <translation>Quantità di moto</translation>
    </message>
    <message>
        <source>Electric Current</source>
        <translation>Corrente elettrica</translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation>Legge di Charles</translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation>Numero di moli</translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation>Temperatura in kelvin dai gradi Celsius </translation>
    </message>
</context>
<context>
    <name>WorkedExample</name>
    <message>
        <source>wt of C</source>
        <extracomment>&quot;wt&quot;: weight (mass); &quot;mol. wt&quot;: molecular weight (molar mass). C_10H_16O_3: keep as is (&quot;_&quot; starts a subscript). %1: a percentage figure, written by the program</extracomment>
        <translation>massa di C</translation>
    </message>
    <message>
        <source>mol. wt of C_10H_16O_3</source>
        <translation>massa molare di C_10H_16O_3</translation>
    </message>
    <message>
        <source>wt of H</source>
        <translation>massa di H</translation>
    </message>
    <message>
        <source>wt of O</source>
        <translation>massa di O</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is carbon.</source>
        <translation> x 100% = %1% del composto è carbonio.</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is hydrogen.</source>
        <translation> x 100% = %1% del composto è idrogeno.</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is oxygen.</source>
        <translation> x 100% = %1% del composto è ossigeno.</translation>
    </message>
    <message>
        <source>Worked example: %C = (10 x %1) / %2 x 100% = %3% carbon; %H = (16 x %4) / %2 x 100% = %5% hydrogen; %O = (3 x %6) / %2 x 100% = %7% oxygen</source>
        <extracomment>the worked example read aloud; keep &quot;%C&quot;, &quot;%H&quot; and &quot;%O&quot; as they are. %1 to %7: figures written by the program (12.01, 184.2, 65.20, 1.008, 8.76, 16.00, 26.06)</extracomment>
        <translation>Esempio svolto: %C = (10 x %1) / %2 x 100% = %3% carbonio; %H = (16 x %4) / %2 x 100% = %5% idrogeno; %O = (3 x %6) / %2 x 100% = %7% ossigeno</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Save worksheet as PDF</source>
        <translation>Salva la scheda come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, seme %2</translation>
    </message>
    <message>
        <source>Vorelle practice worksheet</source>
        <translation>Scheda di esercizi di Vorelle</translation>
    </message>
    <message>
        <source>Name: ______________________________    Date: ________________</source>
        <translation>Nome: ______________________________    Data: ________________</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluzioni</translation>
    </message>
    <message numerus="yes">
        <source>Seed %1 · %n questions · %2</source>
        <extracomment>%1: the seed, a number; %n: how many questions; %2: the kinds of question, joined by commas</extracomment>
        <translation>
            <numerusform>Seme %1 · %n domanda · %2</numerusform>
            <numerusform>Seme %1 · %n domande · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The worksheet could not be drawn.</source>
        <translation>Non è stato possibile disegnare la scheda di esercizi.</translation>
    </message>
</context>
<context>
    <name>app::ChemistryMain</name>
    <message>
        <source>&amp;Name and Draw…</source>
        <translation>&amp;Nomi e strutture…</translation>
    </message>
    <message>
        <source>&amp;Plot properties…</source>
        <translation>&amp;Grafico delle proprietà…</translation>
    </message>
</context>
<context>
    <name>app::ViewMenu</name>
    <message>
        <source>Isotopes…</source>
        <translation>Isotopi…</translation>
    </message>
    <message>
        <source>Chart of the Nuclides…</source>
        <translation>Carta dei nuclidi…</translation>
    </message>
    <message>
        <source>Radioactive Decay…</source>
        <translation>Decadimento radioattivo…</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Give the time with --time and a unit: vorelle decay C-14 --time 11400y.</source>
        <translation>Indica il tempo con --time e un&apos;unità: vorelle decay C-14 --time 11400y.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation>&quot;%1&quot; non è un nuclide della tabella. Scrivilo come C-14, 14C o carbon-14.</translation>
    </message>
    <message>
        <source>%1 (%2), stable</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14)</extracomment>
        <translation>%1 (%2), stabile</translation>
    </message>
    <message>
        <source>%1 (%2), half-life %3</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14), %3 the half-life with its unit</extracomment>
        <translation>%1 (%2), tempo di dimezzamento %3</translation>
    </message>
    <message>
        <source>All of it is left after %1; one mole has no activity (0 Bq).</source>
        <translation>Dopo %1 non è decaduto nulla; una mole non ha attività (0 Bq).</translation>
    </message>
    <message>
        <source>The evaluation gives no half-life for %1 (%2).</source>
        <extracomment>%1 the nuclide&apos;s symbol, %2 what the table says of its half-life (unknown, particle-unstable)</extracomment>
        <translation>La valutazione non dà alcun tempo di dimezzamento per %1 (%2).</translation>
    </message>
    <message>
        <source>After %1 (%2 half-lives): fraction left %3 (%4 %)</source>
        <translation>Dopo %1 (%2 tempi di dimezzamento): frazione rimasta %3 (%4 %)</translation>
    </message>
    <message>
        <source>Decay constant: %1 per second</source>
        <translation>Costante di decadimento: %1 al secondo</translation>
    </message>
    <message>
        <source>Activity of one mole: %1 Bq at the start, %2 Bq after %3</source>
        <extracomment>%1 and %2 activities in becquerel, %3 the time with its unit</extracomment>
        <translation>Attività di una mole: %1 Bq all&apos;inizio, %2 Bq dopo %3</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <extracomment>Column headings of the nuclides of an element; &quot;u&quot; is the atomic mass unit.</extracomment>
        <translation>Nuclide</translation>
    </message>
    <message>
        <source>Mass (u)</source>
        <translation>Massa (u)</translation>
    </message>
    <message>
        <source>Abundance</source>
        <translation>Abbondanza</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Tempo di dimezzamento</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Decadimento</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, Z = %3): %n nuclides
</source>
        <extracomment>%1 the element&apos;s name, %2 its symbol, %3 its atomic number, %n how many nuclides follow</extracomment>
        <translation>
            <numerusform>%1 (%2, Z = %3): %n nuclide
</numerusform>
            <numerusform>%1 (%2, Z = %3): %n nuclidi
</numerusform>
        </translation>
    </message>
    <message>
        <source>Relative atomic mass from abundances: %1 (standard atomic weight %2)</source>
        <translation>Massa atomica relativa dalle abbondanze: %1 (peso atomico standard %2)</translation>
    </message>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation>%1 (lettura interrotta al carattere %2)</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>non è stato possibile fare il disegno</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file, %2 the reason</extracomment>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>name by the rules:</source>
        <translation>nome secondo le regole:</translation>
    </message>
    <message>
        <source>condensed formula:</source>
        <translation>formula condensata:</translation>
    </message>
    <message>
        <source>retained name:</source>
        <translation>nome tradizionale:</translation>
    </message>
    <message>
        <source>molecular formula:</source>
        <translation>formula molecolare:</translation>
    </message>
    <message>
        <source>molar mass:</source>
        <translation>massa molare:</translation>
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
        <translation>passaggi:</translation>
    </message>
    <message>
        <source>vorelle plot: %1
Try &quot;vorelle plot --help&quot;.
</source>
        <translation>vorelle plot: %1
Provare &quot;vorelle plot --help&quot;.
</translation>
    </message>
    <message>
        <source>a property of the elements against another, as SVG, PNG or CSV (vorelle plot --help)</source>
        <translation>una proprietà degli elementi in funzione di un&apos;altra, in SVG, PNG o CSV (vorelle plot --help)</translation>
    </message>
    <message>
        <source>%1 needs an atomic number from 1 to 118</source>
        <translation>%1 richiede un numero atomico da 1 a 118</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 richiede un nome di file</translation>
    </message>
    <message>
        <source>give one of --svg, --png and --csv</source>
        <translation>indicare uno tra --svg, --png e --csv</translation>
    </message>
    <message>
        <source>give two quantities, X and Y (vorelle plot --list names them)</source>
        <translation>indicare due grandezze, X e Y (vorelle plot --list le elenca)</translation>
    </message>
    <message>
        <source>unknown quantity &quot;%1&quot; (vorelle plot --list names them)</source>
        <translation>grandezza sconosciuta &quot;%1&quot; (vorelle plot --list le elenca)</translation>
    </message>
    <message>
        <source>--from %1 lies above --to %2</source>
        <translation>--from %1 è maggiore di --to %2</translation>
    </message>
    <message>
        <source>vorelle plot: %1
</source>
        <translation>vorelle plot: %1
</translation>
    </message>
    <message>
        <source>%1 needs a time: a number and a unit, such as 2 d</source>
        <translation>%1 richiede un tempo: un numero e un&apos;unità, ad esempio 2 d</translation>
    </message>
    <message>
        <source>%1 needs a file name: standard output carries the answer</source>
        <extracomment>%1 --svg or --png</extracomment>
        <translation>%1 richiede un nome di file: l&apos;output standard porta la risposta</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 the option as typed</extracomment>
        <translation>opzione sconosciuta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; for the %2 command</source>
        <translation>opzione sconosciuta &quot;%1&quot; per il comando %2</translation>
    </message>
    <message>
        <source>%1 is given twice; give it once</source>
        <extracomment>%1 an option such as --from</extracomment>
        <translation>%1 è indicata due volte; indicala una volta sola</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 an option such as --zero</extracomment>
        <translation>%1 non accetta un valore</translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to 8</source>
        <translation>%1 richiede un numero intero da 1 a 8</translation>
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
        <translation>Uso: vorelle plot X Y [--from Z] [--to Z] [--celsius] [--zero] [--svg FILE | --png FILE [--scale N] | --csv FILE]
     vorelle plot --list
Una proprietà degli elementi (Y) in funzione di un&apos;altra (X), come la disegna la finestra dei grafici.
Senza un file i punti del grafico vengono scritti sull&apos;output standard in formato CSV.

  --from Z, --to Z  l&apos;intervallo dei numeri atomici (da 1 a 118 se non indicato)
  --celsius         temperature in gradi Celsius invece che in kelvin (solo con una temperatura)
  --zero            entrambi gli assi arrivano a zero
  --svg FILE        l&apos;immagine in SVG
  --png FILE        l&apos;immagine in PNG, con --scale N pixel per pixel (da 1 a 8, 2 se non indicato)
  --csv FILE        i punti del grafico in CSV
  --list            le grandezze e le loro chiavi
FILE &quot;-&quot; è l&apos;output standard (un&apos;immagine PNG solo quando non è un terminale). Ogni opzione una volta;
un FILE esistente viene sostituito solo quando il nuovo è stato scritto per intero.
</translation>
    </message>
    <message>
        <source>vorelle plot: cannot write %1: %2
</source>
        <extracomment>%1 a file name, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>vorelle plot: impossibile scrivere %1: %2
</translation>
    </message>
    <message>
        <source>vorelle plot: the picture could not be made
</source>
        <translation>vorelle plot: non è stato possibile creare l&apos;immagine
</translation>
    </message>
    <message>
        <source>%1 does not apply to the plot command (its CSV output is for scripts)</source>
        <extracomment>%1 --json or --version</extracomment>
        <translation>%1 non vale per il comando plot (il suo output CSV è pensato per gli script)</translation>
    </message>
    <message>
        <source>--scale applies only to a PNG picture (--png FILE)</source>
        <translation>--scale vale solo per un&apos;immagine PNG (--png FILE)</translation>
    </message>
    <message>
        <source>a PNG picture is not for a terminal: send standard output to a file or a program</source>
        <translation>un&apos;immagine PNG non è adatta a un terminale: manda l&apos;output standard a un file o a un programma</translation>
    </message>
    <message>
        <source>--celsius applies only to a temperature (melting-point, boiling-point)</source>
        <translation>--celsius vale solo per una temperatura (melting-point, boiling-point)</translation>
    </message>
    <message>
        <source>%1 needs a temperature: a number and K or °C, such as 500K</source>
        <translation>%1 richiede una temperatura: un numero e K o °C, per esempio 500K</translation>
    </message>
    <message>
        <source>%1 needs the titrant, such as &quot;0.1 M NaOH&quot;</source>
        <translation>%1 richiede il titolante, per esempio &quot;0.1 M NaOH&quot;</translation>
    </message>
    <message>
        <source>%1 needs a solution, such as &quot;0.1 M NaCl&quot;</source>
        <translation>%1 richiede una soluzione, per esempio &quot;0.1 M NaCl&quot;</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <extracomment>%1 what is wrong, %2 the position in the text (counted from 1)</extracomment>
        <translation>%1 (al carattere %2)</translation>
    </message>
    <message>
        <source>pH %1, pOH %2, [H3O+] = %3 mol/L, [OH−] = %4 mol/L</source>
        <extracomment>%1 pH, %2 pOH, %3 and %4 concentrations in mol/L</extracomment>
        <translation>pH %1, pOH %2, [H3O+] = %3 mol/L, [OH−] = %4 mol/L</translation>
    </message>
    <message>
        <source>Classroom shortcut:</source>
        <translation>Approssimazione scolastica:</translation>
    </message>
    <message>
        <source>No classroom shortcut for this mixture: only the exact answer.</source>
        <translation>Nessuna approssimazione scolastica per questa miscela: solo il risultato esatto.</translation>
    </message>
    <message>
        <source>Give the titrant with --with: vorelle titrate &quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;.</source>
        <translation>Indica il titolante con --with: vorelle titrate &quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;.</translation>
    </message>
    <message>
        <source>Give the analyte&apos;s volume in mL first: &quot;25 mL 0.1 M CH3COOH&quot;.</source>
        <translation>Indica prima il volume dell&apos;analita in mL: &quot;25 mL 0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>Equivalence point: %1 mL, pH %2</source>
        <extracomment>%1 a volume in mL, %2 the pH</extracomment>
        <translation>Punto di equivalenza: %1 mL, pH %2</translation>
    </message>
    <message>
        <source>Half-equivalence: %1 mL, pH %2 (= pKa)</source>
        <extracomment>%1 a volume in mL, %2 the pH (= pKa)</extracomment>
        <translation>Semiequivalenza: %1 mL, pH %2 (= pKa)</translation>
    </message>
    <message>
        <source>Buffer region: %1 to %2 mL</source>
        <extracomment>%1 and %2 volumes in mL</extracomment>
        <translation>Zona tampone: da %1 a %2 mL</translation>
    </message>
    <message>
        <source>Indicators for the steep part: %1</source>
        <extracomment>the names of indicators follow, in English</extracomment>
        <translation>Indicatori per il tratto ripido: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Give the solution after --in as &quot;0.1 M NaCl&quot;.</source>
        <translation>Indica la soluzione dopo --in così: &quot;0.1 M NaCl&quot;.</translation>
    </message>
    <message>
        <source>%1 is not a salt whose ions are known.</source>
        <translation>%1 non è un sale di cui si conoscono gli ioni.</translation>
    </message>
    <message>
        <source>Name a salt: vorelle solubility AgCl.</source>
        <translation>Indica un sale: vorelle solubility AgCl.</translation>
    </message>
    <message>
        <source>%1 is not in the table of solubility products.</source>
        <translation>%1 non è nella tabella dei prodotti di solubilità.</translation>
    </message>
    <message>
        <source>%1: Ksp = %2, solubility %3 mol/L = %4 g/L</source>
        <extracomment>%1 the salt, %2 Ksp, %3 mol/L, %4 g/L</extracomment>
        <translation>%1: Kps = %2, solubilità %3 mol/L = %4 g/L</translation>
    </message>
    <message>
        <source>E°cell = %1 V</source>
        <extracomment>%1 the voltage in volts</extracomment>
        <translation>E°pila = %1 V</translation>
    </message>
    <message>
        <source>Positive electrode: %1</source>
        <translation>Elettrodo positivo: %1</translation>
    </message>
    <message>
        <source>It runs as written: %1</source>
        <translation>La reazione procede come è scritta: %1</translation>
    </message>
    <message>
        <source>It runs the other way: %1</source>
        <translation>La reazione procede nel verso opposto: %1</translation>
    </message>
    <message>
        <source>ΔrG° = −nFE° = %1 kJ/mol (n = %2)</source>
        <extracomment>%1 the number of electrons, %2 kJ/mol</extracomment>
        <translation>ΔrG° = −nFE° = %1 kJ/mol (n = %2)</translation>
    </message>
    <message>
        <source>%1 (PubChem&apos;s name)</source>
        <extracomment>%1 a compound&apos;s name as the compound tables (from PubChem) give it</extracomment>
        <translation>%1 (nome in PubChem)</translation>
    </message>
    <message>
        <source>none (beyond the naming rules)</source>
        <translation>nessuno (oltre le regole di nomenclatura)</translation>
    </message>
    <message>
        <source>name in the compound tables (PubChem):</source>
        <translation>nome nelle tabelle dei composti (PubChem):</translation>
    </message>
    <message>
        <source>No standard data for %1: no totals are given.</source>
        <extracomment>%1 the species the data table lacks, joined by commas</extracomment>
        <translation>Nessun dato standard per %1: non si danno totali.</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>Press OK</source>
        <extracomment>The name a screen reader gives the picture of an &quot;OK&quot; button that closes a window</extracomment>
        <translation>Premi OK</translation>
    </message>
    <message>
        <source>Compound names are given in English.</source>
        <extracomment>shown beside compound names, which are only available in English</extracomment>
        <translation>I nomi dei composti sono in inglese.</translation>
    </message>
</context>
<context>
    <name>decay</name>
    <message>
        <source>The starting amount must be a number greater than zero.</source>
        <translation>La quantità iniziale deve essere un numero maggiore di zero.</translation>
    </message>
    <message>
        <source>The amount left must be a number greater than zero.</source>
        <translation>La quantità rimasta deve essere un numero maggiore di zero.</translation>
    </message>
    <message>
        <source>The time must be a number of zero or more; time does not run backwards.</source>
        <translation>Il tempo deve essere un numero uguale o maggiore di zero; il tempo non scorre all&apos;indietro.</translation>
    </message>
    <message>
        <source>The half-life must be a number greater than zero.</source>
        <translation>Il tempo di dimezzamento deve essere un numero maggiore di zero.</translation>
    </message>
    <message>
        <source>The amount left cannot be more than the starting amount.</source>
        <translation>La quantità rimasta non può superare la quantità iniziale.</translation>
    </message>
    <message>
        <source>Nothing has decayed, so the half-life cannot be worked out.</source>
        <translation>Non è decaduto nulla, quindi il tempo di dimezzamento non si può calcolare.</translation>
    </message>
    <message>
        <source>Some of it has decayed in no time: the half-life cannot be worked out.</source>
        <translation>Una parte è decaduta in un tempo nullo: il tempo di dimezzamento non si può calcolare.</translation>
    </message>
    <message>
        <source>The answer is too large for a number.</source>
        <translation>La risposta è troppo grande per un numero.</translation>
    </message>
    <message>
        <source>So many half-lives have passed that the amount left is too small for a number.</source>
        <translation>Sono passati così tanti tempi di dimezzamento che la quantità rimasta è troppo piccola per un numero.</translation>
    </message>
    <message>
        <source>The half-life is too small for a number.</source>
        <translation>Il tempo di dimezzamento è troppo piccolo per un numero.</translation>
    </message>
    <message>
        <source>The time is too large for a number.</source>
        <translation>Il tempo è troppo grande per un numero.</translation>
    </message>
    <message>
        <source>A time is a number and a unit: 11400y, 3d, 2.5h, 90min or 45s.</source>
        <translation>Un tempo è un numero e un&apos;unità: 11400y, 3d, 2.5h, 90min o 45s.</translation>
    </message>
    <message>
        <source>The time needs a unit: s, min, h, d or y (11400y, 3d).</source>
        <translation>Il tempo richiede un&apos;unità: s, min, h, d o y (11400y, 3d).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time: use s, min, h, d or y.</source>
        <translation>&quot;%1&quot; non è un&apos;unità di tempo: usa s, min, h, d o y.</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 anni</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 anno</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 giorno</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 ore</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 ora</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minuto</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 secondo</translation>
    </message>
</context>
<context>
    <name>drawing</name>
    <message>
        <source>The drawing module cannot be opened: %1</source>
        <translation>Impossibile aprire il modulo di disegno: %1</translation>
    </message>
</context>
<context>
    <name>equilibria</name>
    <message>
        <source>A half-cell is empty: write the cell as Zn|Zn2+||Cu2+|Cu.</source>
        <translation>Una semicella è vuota: scrivi la pila come Zn|Zn2+||Cu2+|Cu.</translation>
    </message>
    <message>
        <source>The table of electrode potentials has no half-cell %1.</source>
        <translation>La tabella dei potenziali di elettrodo non ha la semicella %1.</translation>
    </message>
    <message>
        <source>A cell has two half-cells joined by ||: Zn|Zn2+||Cu2+|Cu.</source>
        <translation>Una pila ha due semicelle unite da ||: Zn|Zn2+||Cu2+|Cu.</translation>
    </message>
    <message>
        <source>A strong acid gives all its protons: [H3O+] = %1 mol/L</source>
        <extracomment>%1 a concentration in mol/L</extracomment>
        <translation>Un acido forte cede tutti i suoi protoni: [H3O+] = %1 mol/L</translation>
    </message>
    <message>
        <source>A strong base gives all its hydroxide: [OH−] = %1 mol/L</source>
        <translation>Una base forte cede tutti i suoi ioni idrossido: [OH−] = %1 mol/L</translation>
    </message>
    <message>
        <source>pOH = −log[OH−] = %1; pH = pKw − pOH = %2 − pOH</source>
        <translation>pOH = −log[OH−] = %1; pH = pKw − pOH = %2 − pOH</translation>
    </message>
    <message>
        <source>x is small beside c: x = [H3O+] = √(Ka·c) = √(%1 × %2) = %3 mol/L</source>
        <extracomment>%1 Ka, %2 the concentration, %3 the result</extracomment>
        <translation>x è piccolo rispetto a c: x = [H3O+] = √(Ka·c) = √(%1 × %2) = %3 mol/L</translation>
    </message>
    <message>
        <source>Kb = Kw/Ka = %1</source>
        <extracomment>%1 Kb, %2 the concentration, %3 the result</extracomment>
        <translation>Kb = Kw/Ka = %1</translation>
    </message>
    <message>
        <source>x is small beside c: x = [OH−] = √(Kb·c) = √(%1 × %2) = %3 mol/L</source>
        <translation>x è piccolo rispetto a c: x = [OH−] = √(Kb·c) = √(%1 × %2) = %3 mol/L</translation>
    </message>
    <message>
        <source>Buffer (Henderson–Hasselbalch): pH = pKa + log(c(base)/c(acid)) = %1 + log(%2/%3) = %4</source>
        <extracomment>%1 pKa, %2 the base&apos;s concentration, %3 the acid&apos;s, %4 the result</extracomment>
        <translation>Tampone (Henderson–Hasselbalch): pH = pKa + log(c(base)/c(acido)) = %1 + log(%2/%3) = %4</translation>
    </message>
    <message>
        <source>pH = −log[H3O+] = %1</source>
        <translation>pH = −log[H3O+] = %1</translation>
    </message>
    <message>
        <source>The shortcut holds: its [H3O+] is within %1 % of the exact one.</source>
        <extracomment>%1 the error in per cent</extracomment>
        <translation>L&apos;approssimazione vale: la sua [H3O+] differisce da quella esatta per meno del %1 %.</translation>
    </message>
    <message>
        <source>The shortcut fails: its [H3O+] is %1 % away from the exact one.</source>
        <translation>L&apos;approssimazione non vale: la sua [H3O+] differisce del %1 % da quella esatta.</translation>
    </message>
    <message>
        <source>No solution given: write it as &quot;0.1 M CH3COOH&quot;.</source>
        <translation>Nessuna soluzione indicata: scrivila come &quot;0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a concentration and a formula, such as &quot;0.1 M CH3COOH&quot;.</source>
        <translation>&quot;%1&quot; non è una concentrazione seguita da una formula, come &quot;0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; non è un numero.</translation>
    </message>
    <message>
        <source>A concentration must be above zero and at most %1 mol/L.</source>
        <translation>Una concentrazione deve essere maggiore di zero e al massimo %1 mol/L.</translation>
    </message>
    <message>
        <source>%1 is neither a strong acid or base nor an acid, base or salt of the tables.</source>
        <translation>%1 non è né un acido o una base forte né un acido, una base o un sale delle tabelle.</translation>
    </message>
</context>
<context>
    <name>namecard</name>
    <message>
        <source>The name by the rules is %1.</source>
        <extracomment>after a formula found for a name that is not the preferred one; %1 the name by the rules</extracomment>
        <translation>Il nome secondo le regole è %1.</translation>
    </message>
    <message>
        <source>(named by rule)</source>
        <extracomment>marks a compound search&apos;s answer made by the naming rules, not found in the compound files</extracomment>
        <translation>(nome secondo le regole)</translation>
    </message>
    <message>
        <source>Type a condensed formula, a SMILES string or a name.</source>
        <translation>Scrivi una formula condensata, una stringa SMILES o un nome.</translation>
    </message>
    <message>
        <source>The name by the rules is %1: %2</source>
        <extracomment>%1 is the name the rules give, %2 the rule the typed name broke</extracomment>
        <translation>Il nome secondo le regole è %1: %2</translation>
    </message>
    <message>
        <source>The structure carries isotope labels (%1); the names and masses here are those of the natural elements, so it is not named.</source>
        <extracomment>%1 the isotopes, as &quot;C-13, H-2&quot;</extracomment>
        <translation>La struttura porta marcature isotopiche (%1); i nomi e le masse qui sono quelli degli elementi naturali, perciò non le si dà un nome.</translation>
    </message>
    <message>
        <source>The text is too long for a structure or a name (%1 characters; at most %2 are read): %3</source>
        <extracomment>%1 the text&apos;s length, %2 the most characters read, %3 the start of the text</extracomment>
        <translation>Il testo è troppo lungo per una struttura o un nome (%1 caratteri; se ne leggono al massimo %2): %3</translation>
    </message>
    <message>
        <source>Beyond the naming rules: %1</source>
        <extracomment>a step line: %1 why the naming rules give no name</extracomment>
        <translation>Oltre le regole di nomenclatura: %1</translation>
    </message>
    <message>
        <source>The compound tables hold this compound as %1 (PubChem&apos;s name).</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>Le tabelle dei composti riportano questo composto come %1 (nome in PubChem).</translation>
    </message>
    <message>
        <source>The naming rules read this name as another structure (%1); the structure shown is the compound tables&apos;.</source>
        <extracomment>%1 the molecular formula of the structure the naming rules read</extracomment>
        <translation>Le regole di nomenclatura leggono questo nome come un&apos;altra struttura (%1); la struttura mostrata è quella delle tabelle dei composti.</translation>
    </message>
    <message>
        <source>From the compound tables: %1 (PubChem&apos;s name); the systematic name is the rules&apos; name of its structure.</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>Dalle tabelle dei composti: %1 (nome in PubChem); il nome sistematico è quello che le regole danno alla sua struttura.</translation>
    </message>
    <message>
        <source>From the compound tables: %1 (PubChem&apos;s name); the naming rules do not name it.</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>Dalle tabelle dei composti: %1 (nome in PubChem); le regole di nomenclatura non gli danno un nome.</translation>
    </message>
</context>
<context>
    <name>namedraw::NameDrawWindow</name>
    <message>
        <source>Formula, SMILES or name:</source>
        <translation>Formula, SMILES o nome:</translation>
    </message>
    <message>
        <source>Formula, SMILES or name</source>
        <translation>Formula, SMILES o nome</translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation>Nomi e strutture</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Systematic:</source>
        <translation>Sistematico:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy the systematic name</source>
        <translation>Copia il nome sistematico</translation>
    </message>
    <message>
        <source>Retained:</source>
        <translation>Tradizionale:</translation>
    </message>
    <message>
        <source>Copy the retained name</source>
        <translation>Copia il nome tradizionale</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Molecular:</source>
        <translation>Molecolare:</translation>
    </message>
    <message>
        <source>Copy the molecular formula</source>
        <translation>Copia la formula molecolare</translation>
    </message>
    <message>
        <source>Condensed:</source>
        <translation>Condensata:</translation>
    </message>
    <message>
        <source>Copy the condensed formula</source>
        <translation>Copia la formula condensata</translation>
    </message>
    <message>
        <source>Molar mass:</source>
        <translation>Massa molare:</translation>
    </message>
    <message>
        <source>InChIKey:</source>
        <translation>InChIKey:</translation>
    </message>
    <message>
        <source>Copy the InChIKey</source>
        <translation>Copia l&apos;InChIKey</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>Salva SVG…</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Salva PNG…</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passaggi</translation>
    </message>
    <message>
        <source>Copy steps</source>
        <translation>Copia i passaggi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save drawing</source>
        <translation>Salva il disegno</translation>
    </message>
    <message>
        <source>Number the chain</source>
        <translation>Numera la catena</translation>
    </message>
    <message>
        <source>Systematic name</source>
        <translation>Nome sistematico</translation>
    </message>
    <message>
        <source>Retained name</source>
        <translation>Nome tradizionale</translation>
    </message>
    <message>
        <source>Molecular formula</source>
        <translation>Formula molecolare</translation>
    </message>
    <message>
        <source>Condensed formula</source>
        <translation>Formula condensata</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <extracomment>molar mass in grams per mole</extracomment>
        <translation>Massa molare</translation>
    </message>
    <message>
        <source>InChIKey</source>
        <translation>InChIKey</translation>
    </message>
    <message>
        <source>No structure drawn</source>
        <translation>Nessuna struttura disegnata</translation>
    </message>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation>%1 (lettura interrotta al carattere %2)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Drawing of %1</source>
        <extracomment>%1 the compound&apos;s name and condensed formula</extracomment>
        <translation>Disegno di %1</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Disegni SVG (*.svg)</translation>
    </message>
    <message>
        <source>The drawing was saved to %1.</source>
        <translation>Il disegno è stato salvato in %1.</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>non è stato possibile creare il disegno</translation>
    </message>
    <message>
        <source>The drawing could not be saved to %1: %2.</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Non è stato possibile salvare il disegno in %1: %2.</translation>
    </message>
    <message>
        <source>%1 (PubChem&apos;s name; beyond the naming rules)</source>
        <extracomment>in the systematic name&apos;s place, for a compound the naming rules do not name; %1 the compound tables&apos; name</extracomment>
        <translation>%1 (nome in PubChem; oltre le regole di nomenclatura)</translation>
    </message>
</context>
<context>
    <name>naming</name>
    <message>
        <source>A parent chain (meth, eth, prop, but, ...) was expected here.</source>
        <translation>Qui era attesa una catena principale (met, et, prop, but, ...).</translation>
    </message>
    <message>
        <source>Locants are needed for several multiple bonds.</source>
        <translation>Con più legami multipli servono i locanti.</translation>
    </message>
    <message>
        <source>The number of locants does not match the multiplier.</source>
        <translation>Il numero di locanti non corrisponde al prefisso moltiplicativo.</translation>
    </message>
    <message>
        <source>&quot;an&quot;, &quot;en&quot; or &quot;yn&quot; was expected after the chain&apos;s stem.</source>
        <translation>Dopo la radice della catena era atteso &quot;an&quot;, &quot;en&quot; o &quot;in&quot;.</translation>
    </message>
    <message>
        <source>An acyl halide needs its halide: chloride, bromide, fluoride or iodide.</source>
        <translation>Un alogenuro acilico richiede il suo alogenuro: cloruro, bromuro, fluoruro o ioduro.</translation>
    </message>
    <message>
        <source>The name should end here.</source>
        <translation>Il nome dovrebbe finire qui.</translation>
    </message>
    <message>
        <source>Locants were expected after the hyphen.</source>
        <translation>Dopo il trattino erano attesi dei locanti.</translation>
    </message>
    <message>
        <source>A substituent name ends in &quot;yl&quot; here.</source>
        <translation>Qui il nome di un sostituente termina in &quot;il&quot;.</translation>
    </message>
    <message>
        <source>A suffix (ol, one, al, oic acid, amine, ...) or the end of the name was expected here.</source>
        <translation>Qui era atteso un suffisso (olo, one, ale, acido -oico, ammina, ...) o la fine del nome.</translation>
    </message>
    <message>
        <source>A ring needs at least three atoms.</source>
        <translation>Un anello richiede almeno tre atomi.</translation>
    </message>
    <message>
        <source>A double bond&apos;s locant does not fit the chain.</source>
        <translation>Il locante di un doppio legame non è compatibile con la catena.</translation>
    </message>
    <message>
        <source>A triple bond&apos;s locant does not fit the chain.</source>
        <translation>Il locante di un triplo legame non è compatibile con la catena.</translation>
    </message>
    <message>
        <source>Locants are needed for several groups.</source>
        <translation>Con più gruppi servono i locanti.</translation>
    </message>
    <message>
        <source>This group can only sit at the end of the chain.</source>
        <translation>Questo gruppo può stare solo all&apos;estremità della catena.</translation>
    </message>
    <message>
        <source>A locant is larger than the chain.</source>
        <translation>Un locante è maggiore della catena.</translation>
    </message>
    <message>
        <source>This bracket is never closed.</source>
        <translation>Questa parentesi non viene mai chiusa.</translation>
    </message>
    <message>
        <source>A prefix name was expected here.</source>
        <translation>Qui era atteso il nome di un prefisso.</translation>
    </message>
    <message>
        <source>No prefix or parent name starts here.</source>
        <translation>Qui non inizia nessun prefisso né nome della catena principale.</translation>
    </message>
    <message>
        <source>A locant is larger than the parent chain or ring.</source>
        <translation>Un locante è maggiore della catena principale o dell&apos;anello.</translation>
    </message>
    <message>
        <source>The second word should name an anion (-oate).</source>
        <translation>La seconda parola dovrebbe indicare un anione (-oato).</translation>
    </message>
    <message>
        <source>Only esters of one acid group are read.</source>
        <translation>Si leggono solo esteri di un solo gruppo acido.</translation>
    </message>
    <message>
        <source>The alkyl group was not read.</source>
        <translation>Il gruppo alchilico non è stato letto.</translation>
    </message>
    <message>
        <source>The name was not read.</source>
        <translation>Il nome non è stato letto.</translation>
    </message>
    <message>
        <source>Nothing to read.</source>
        <translation>Niente da leggere.</translation>
    </message>
    <message>
        <source>A name has no &quot;%1&quot;.</source>
        <translation>Un nome non contiene &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The name gives a carbon atom more than four bonds.</source>
        <translation>Il nome dà a un atomo di carbonio più di quattro legami.</translation>
    </message>
    <message>
        <source>The parent chain is not the longest chain: the longest chain has %1 carbon atoms.</source>
        <translation>La catena principale non è la catena più lunga: la catena più lunga ha %1 atomi di carbonio.</translation>
    </message>
    <message>
        <source>The numbering or the order of the prefixes does not follow the rules (lowest locants: principal group, then multiple bonds, then prefixes; prefixes in alphabetical order).</source>
        <translation>La numerazione o l&apos;ordine dei prefissi non segue le regole (locanti più bassi: gruppo caratteristico principale, poi legami multipli, poi prefissi; prefissi in ordine alfabetico).</translation>
    </message>
    <message>
        <source>The chain is numbered from the wrong end: the rules give the lowest locants (principal group first, then multiple bonds, then prefixes).</source>
        <translation>La catena è numerata dall&apos;estremità sbagliata: le regole danno i locanti più bassi (prima il gruppo caratteristico principale, poi i legami multipli, poi i prefissi).</translation>
    </message>
    <message>
        <source>More than twenty identical groups are beyond what Vorelle names.</source>
        <translation>Più di venti gruppi identici vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Vorelle names rings that stand alone; fused, bridged and linked ring systems are beyond it.</source>
        <translation>Vorelle nomina anelli isolati; i sistemi di anelli condensati, a ponte o collegati vanno oltre.</translation>
    </message>
    <message>
        <source>Rings with atoms other than carbon are beyond what Vorelle names.</source>
        <translation>Gli anelli con atomi diversi dal carbonio vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Rings of this size are beyond what Vorelle names.</source>
        <translation>Gli anelli di queste dimensioni vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Rings with a triple bond are beyond what Vorelle names.</source>
        <translation>Gli anelli con un triplo legame vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Vorelle names compounds of carbon, hydrogen, oxygen, nitrogen and the halogens.</source>
        <translation>Vorelle nomina composti di carbonio, idrogeno, ossigeno, azoto e alogeni.</translation>
    </message>
    <message>
        <source>Ions other than carboxylates are beyond what Vorelle names.</source>
        <translation>Gli ioni diversi dai carbossilati vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>An atom here has an unusual number of bonds (a radical or an unusual valence), which Vorelle does not name.</source>
        <translation>Qui un atomo ha un numero insolito di legami (un radicale o una valenza insolita), che Vorelle non nomina.</translation>
    </message>
    <message>
        <source>A halogen here is not bonded to carbon.</source>
        <translation>Qui un alogeno non è legato al carbonio.</translation>
    </message>
    <message>
        <source>Peroxides and other oxygen-oxygen or oxygen-halogen bonds are beyond what Vorelle names.</source>
        <translation>I perossidi e gli altri legami ossigeno-ossigeno o ossigeno-alogeno vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Water and lone oxygen atoms are not organic compounds.</source>
        <translation>L&apos;acqua e gli atomi di ossigeno isolati non sono composti organici.</translation>
    </message>
    <message>
        <source>Substituted amines, amides and other nitrogen groups are beyond what Vorelle names.</source>
        <translation>Ammine sostituite, ammidi e altri gruppi azotati vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>This nitrogen group is beyond what Vorelle names.</source>
        <translation>Questo gruppo azotato va oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Imines are beyond what Vorelle names.</source>
        <translation>Le immine vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>A carbon with two double-bonded oxygens (carbon dioxide) is not named here.</source>
        <translation>Un carbonio con due ossigeni legati con doppio legame (diossido di carbonio) non viene nominato qui.</translation>
    </message>
    <message>
        <source>This nitrile is beyond what Vorelle names.</source>
        <translation>Questo nitrile va oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Carbonates, carbamates and other carbonyl groups with two heteroatoms are beyond what Vorelle names.</source>
        <translation>Carbonati, carbammati e altri gruppi carbonilici con due eteroatomi vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Ketenes and other cumulated carbonyl compounds are beyond what Vorelle names.</source>
        <translation>Cheteni e altri composti carbonilici cumulati vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>This group on a ring carbon is beyond what Vorelle names.</source>
        <translation>Questo gruppo su un carbonio dell&apos;anello va oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>This ester is beyond what Vorelle names.</source>
        <translation>Questo estere va oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Alkoxides are beyond what Vorelle names.</source>
        <translation>Gli alcossidi vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>This oxygen is beyond what Vorelle names.</source>
        <translation>Questo ossigeno va oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Anhydrides are beyond what Vorelle names.</source>
        <translation>Le anidridi vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>carboxylic acid</source>
        <translation>acido carbossilico</translation>
    </message>
    <message>
        <source>carboxylate</source>
        <translation>carbossilato</translation>
    </message>
    <message>
        <source>ester</source>
        <translation>estere</translation>
    </message>
    <message>
        <source>acyl halide</source>
        <translation>alogenuro acilico</translation>
    </message>
    <message>
        <source>amide</source>
        <translation>ammide</translation>
    </message>
    <message>
        <source>nitrile</source>
        <translation>nitrile</translation>
    </message>
    <message>
        <source>aldehyde</source>
        <translation>aldeide</translation>
    </message>
    <message>
        <source>ketone</source>
        <translation>chetone</translation>
    </message>
    <message>
        <source>alcohol</source>
        <translation>alcol</translation>
    </message>
    <message>
        <source>amine</source>
        <translation>ammina</translation>
    </message>
    <message>
        <source>Chains longer than twenty carbons are beyond what Vorelle names.</source>
        <translation>Le catene di più di venti atomi di carbonio vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>This ion is beyond what Vorelle names.</source>
        <translation>Questo ione va oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>An ester written as a prefix (acyloxy) is beyond what Vorelle names.</source>
        <translation>Un estere scritto come prefisso (acilossi) va oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>This group as a prefix is beyond what Vorelle names.</source>
        <translation>Questo gruppo come prefisso va oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Substituents joined by a double bond (ylidene groups) are beyond what Vorelle names.</source>
        <translation>I sostituenti uniti da un doppio legame (gruppi ilidene) vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>This substituent is beyond what Vorelle names.</source>
        <translation>Questo sostituente va oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Unsaturated ring substituents are beyond what Vorelle names.</source>
        <translation>I sostituenti ad anello insaturi vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>This acyl halide is beyond what Vorelle names.</source>
        <translation>Questo alogenuro acilico va oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Several acyl halide groups are beyond what Vorelle names.</source>
        <translation>Più gruppi alogenuro acilico vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>it holds the most principal characteristic groups</source>
        <translation>contiene il maggior numero di gruppi caratteristici principali</translation>
    </message>
    <message>
        <source>a ring ranks before a chain</source>
        <translation>un anello ha la precedenza su una catena</translation>
    </message>
    <message>
        <source>it is the longest chain</source>
        <translation>è la catena più lunga</translation>
    </message>
    <message>
        <source>it has the most multiple bonds</source>
        <translation>ha il maggior numero di legami multipli</translation>
    </message>
    <message>
        <source>it has the most double bonds</source>
        <translation>ha il maggior numero di doppi legami</translation>
    </message>
    <message>
        <source>it carries the most substituents</source>
        <translation>porta il maggior numero di sostituenti</translation>
    </message>
    <message>
        <source>the free valence gets the lowest locant</source>
        <translation>la valenza libera riceve il locante più basso</translation>
    </message>
    <message>
        <source>the principal characteristic group gets the lowest locant</source>
        <translation>il gruppo caratteristico principale riceve il locante più basso</translation>
    </message>
    <message>
        <source>the multiple bonds get the lowest locants</source>
        <translation>i legami multipli ricevono i locanti più bassi</translation>
    </message>
    <message>
        <source>the double bonds get the lowest locants</source>
        <translation>i doppi legami ricevono i locanti più bassi</translation>
    </message>
    <message>
        <source>the prefixes together get the lowest locants</source>
        <translation>i prefissi insieme ricevono i locanti più bassi</translation>
    </message>
    <message>
        <source>the prefix cited first in alphabetical order gets the lowest locant</source>
        <translation>il prefisso citato per primo in ordine alfabetico riceve il locante più basso</translation>
    </message>
    <message>
        <source>every choice gives the same name</source>
        <translation>ogni scelta dà lo stesso nome</translation>
    </message>
    <message>
        <source>Only one ester group at a time is named here.</source>
        <translation>Qui si nomina un solo gruppo estere alla volta.</translation>
    </message>
    <message>
        <source>There is no carbon chain or ring to name here.</source>
        <translation>Qui non c&apos;è nessuna catena o anello di carbonio da nominare.</translation>
    </message>
    <message>
        <source>Not every principal characteristic group lies on one chain or ring; such names are beyond Vorelle.</source>
        <translation>Non tutti i gruppi caratteristici principali stanno su una stessa catena o anello; questi nomi vanno oltre Vorelle.</translation>
    </message>
    <message>
        <source>Principal characteristic group: %1, cited as the suffix &quot;-%2&quot;.</source>
        <translation>Gruppo caratteristico principale: %1, citato come suffisso &quot;-%2&quot;.</translation>
    </message>
    <message>
        <source>No characteristic group is cited as a suffix: the parent is a hydrocarbon.</source>
        <translation>Nessun gruppo caratteristico è citato come suffisso: la catena principale è un idrocarburo.</translation>
    </message>
    <message>
        <source>benzene ring</source>
        <translation>anello benzenico</translation>
    </message>
    <message numerus="yes">
        <source>ring of %n carbon atoms</source>
        <translation>
            <numerusform>anello di %n atomo di carbonio</numerusform>
            <numerusform>anello di %n atomi di carbonio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>chain of %n carbon atoms</source>
        <translation>
            <numerusform>catena di %n atomo di carbonio</numerusform>
            <numerusform>catena di %n atomi di carbonio</numerusform>
        </translation>
    </message>
    <message>
        <source>Parent: the %1 (%2).</source>
        <translation>Catena principale: %1 (%2).</translation>
    </message>
    <message>
        <source>It was chosen because %1.</source>
        <translation>È stata scelta perché %1.</translation>
    </message>
    <message>
        <source>Numbering: %1.</source>
        <translation>Numerazione: %1.</translation>
    </message>
    <message>
        <source>An ester beside a more senior group is beyond what Vorelle names.</source>
        <translation>Un estere accanto a un gruppo di rango superiore va oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Cyclic esters (lactones) are beyond what Vorelle names.</source>
        <translation>Gli esteri ciclici (lattoni) vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>An ester is named as two words: the alkyl group on the oxygen (%1), then the acid&apos;s anion (%2).</source>
        <translation>Un estere si nomina con due parole (nell&apos;inglese dei nomi): il gruppo alchilico sull&apos;ossigeno (%1), poi l&apos;anione dell&apos;acido (%2).</translation>
    </message>
    <message>
        <source>This salt is beyond what Vorelle names.</source>
        <translation>Questo sale va oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Salts of more than one acid are beyond what Vorelle names.</source>
        <translation>I sali di più di un acido vanno oltre ciò che Vorelle sa nominare.</translation>
    </message>
    <message>
        <source>Only salts of a metal and a carboxylic acid are named here.</source>
        <translation>Qui si nominano solo i sali di un metallo e di un acido carbossilico.</translation>
    </message>
    <message>
        <source>The charges of this salt do not add up to zero.</source>
        <translation>Le cariche di questo sale non danno somma zero.</translation>
    </message>
    <message>
        <source>Only salts of carboxylic acids are named here.</source>
        <translation>Qui si nominano solo i sali degli acidi carbossilici.</translation>
    </message>
    <message>
        <source>A salt is named as two words: the metal cation (%1), then the carboxylate anion (%2).</source>
        <translation>Un sale si nomina con due parole (nell&apos;inglese dei nomi): il catione metallico (%1), poi l&apos;anione carbossilato (%2).</translation>
    </message>
    <message>
        <source>There is no structure to name.</source>
        <translation>Non c&apos;è nessuna struttura da nominare.</translation>
    </message>
    <message>
        <source>The structure is too large.</source>
        <translation>La struttura è troppo grande.</translation>
    </message>
    <message>
        <source>Compounds without carbon are named by the rules for inorganic compounds, not here.</source>
        <translation>I composti senza carbonio si nominano con le regole dei composti inorganici, non qui.</translation>
    </message>
    <message>
        <source>Ions are beyond what Vorelle names; salts are named with their cation.</source>
        <translation>Gli ioni vanno oltre ciò che Vorelle sa nominare; i sali si nominano col loro catione.</translation>
    </message>
    <message>
        <source>At locant %1: %2, from the priorities of the groups (atomic numbers, sphere by sphere).</source>
        <translation>Al locante %1: %2, dalle priorità dei gruppi (numeri atomici, sfera per sfera).</translation>
    </message>
    <message>
        <source>Some of the stated arrangement is not cited: it lies off the parent, or the priorities do not decide it.</source>
        <translation>Una parte della disposizione indicata non viene citata: sta fuori dalla catena principale, o le priorità non la decidono.</translation>
    </message>
    <message>
        <source>The input states no spatial arrangement, so the name has no E/Z or R/S descriptor.</source>
        <translation>L&apos;input non indica nessuna disposizione spaziale, quindi il nome non ha descrittori E/Z o R/S.</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Retained or traditional name: %1</source>
        <translation>Nome tradizionale: %1</translation>
    </message>
    <message>
        <source>A branch must follow an atom.</source>
        <translation>Una ramificazione deve seguire un atomo.</translation>
    </message>
    <message>
        <source>A bond sign needs an atom after it.</source>
        <translation>Un segno di legame richiede un atomo dopo.</translation>
    </message>
    <message>
        <source>This bracket closes no branch.</source>
        <translation>Questa parentesi non chiude nessuna ramificazione.</translation>
    </message>
    <message>
        <source>Two bond signs in a row.</source>
        <translation>Due segni di legame di seguito.</translation>
    </message>
    <message>
        <source>A dot must stand between two complete parts.</source>
        <translation>Un punto deve stare tra due parti complete.</translation>
    </message>
    <message>
        <source>A ring number must follow an atom.</source>
        <translation>Un numero di anello deve seguire un atomo.</translation>
    </message>
    <message>
        <source>&quot;%&quot; needs two digits.</source>
        <translation>&quot;%&quot; richiede due cifre.</translation>
    </message>
    <message>
        <source>A bond sign needs an atom before it.</source>
        <translation>Un segno di legame richiede un atomo prima.</translation>
    </message>
    <message>
        <source>A branch is never closed.</source>
        <translation>Una ramificazione non viene mai chiusa.</translation>
    </message>
    <message>
        <source>This ring number is never closed.</source>
        <translation>Questo numero di anello non viene mai chiuso.</translation>
    </message>
    <message>
        <source>An atom cannot bond to itself.</source>
        <translation>Un atomo non può legarsi a sé stesso.</translation>
    </message>
    <message>
        <source>These two atoms are bonded twice.</source>
        <translation>Questi due atomi sono legati due volte.</translation>
    </message>
    <message>
        <source>The two ends of this ring bond differ.</source>
        <translation>Le due estremità di questo legame d&apos;anello non coincidono.</translation>
    </message>
    <message>
        <source>No atom of a SMILES string starts here.</source>
        <translation>Qui non inizia nessun atomo di una stringa SMILES.</translation>
    </message>
    <message>
        <source>An element symbol is missing here.</source>
        <translation>Qui manca un simbolo di elemento.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an element symbol.</source>
        <translation>&quot;%1&quot; non è un simbolo di elemento.</translation>
    </message>
    <message>
        <source>&quot;]&quot; expected here.</source>
        <translation>Qui era atteso &quot;]&quot;.</translation>
    </message>
    <message>
        <source>The aromatic ring cannot be given alternating double bonds.</source>
        <translation>All&apos;anello aromatico non si possono dare doppi legami alterni.</translation>
    </message>
    <message>
        <source>This name is too long to read: no name of a compound Vorelle names is this long.</source>
        <translation>Questo nome è troppo lungo da leggere: nessun nome di un composto a cui Vorelle dà un nome è così lungo.</translation>
    </message>
    <message>
        <source>Brackets nest too deeply here: no name Vorelle reads needs more than a few levels.</source>
        <translation>Qui le parentesi sono annidate troppo in profondità: nessun nome che Vorelle legge richiede più di pochi livelli.</translation>
    </message>
    <message>
        <source>A ring of fewer than eight atoms cannot hold a triple bond or two double bonds on one atom: no such compound exists.</source>
        <translation>Un anello di meno di otto atomi non può contenere un triplo legame né due doppi legami su un atomo: un composto così non esiste.</translation>
    </message>
    <message>
        <source>The descriptor %1 names no double bond or stereocentre that Vorelle can place in this structure.</source>
        <translation>Il descrittore %1 non indica alcun doppio legame o stereocentro che Vorelle possa collocare in questa struttura.</translation>
    </message>
    <message>
        <source>The name is built on a retained parent, which IUPAC keeps for general use; the preferred name is built on benzene or phenol.</source>
        <translation>Il nome è costruito su un nome tradizionale che la IUPAC conserva per l&apos;uso generale; il nome preferito è costruito sul benzene o sul fenolo.</translation>
    </message>
    <message>
        <source>This name can be split into its parts in too many ways to read; brackets around each compound prefix tell them apart.</source>
        <translation>Questo nome si può scomporre nelle sue parti in troppi modi per leggerlo; le parentesi attorno a ogni prefisso composto le distinguono.</translation>
    </message>
    <message>
        <source>The locant of the multiple bond is left out, and here it matters: the name could mean %1.</source>
        <translation>Manca il locante del legame multiplo, e qui conta: il nome potrebbe indicare %1.</translation>
    </message>
    <message>
        <source>The locant of the multiple bond is left out, and on a chain of more than three carbons it matters.</source>
        <translation>Manca il locante del legame multiplo, e in una catena di più di tre atomi di carbonio conta.</translation>
    </message>
    <message>
        <source>This prefix has no locant. If it belongs to the prefix before it, that compound prefix needs brackets, as in 2-(methylamino)ethanol.</source>
        <translation>Questo prefisso non ha locante. Se appartiene al prefisso che lo precede, quel prefisso composto richiede le parentesi, come in 2-(methylamino)ethanol.</translation>
    </message>
    <message>
        <source>This prefix needs a locant: on this parent it could sit in more than one place.</source>
        <translation>Questo prefisso richiede un locante: su questa struttura principale potrebbe stare in più di una posizione.</translation>
    </message>
    <message>
        <source>The name describes a structure too large for Vorelle.</source>
        <translation>Il nome descrive una struttura troppo grande per Vorelle.</translation>
    </message>
    <message>
        <source>A ketone&apos;s carbonyl carbon needs carbon on both sides; here it would be an aldehyde&apos;s.</source>
        <translation>Il carbonio carbonilico di un chetone richiede carbonio da entrambi i lati; qui sarebbe quello di un&apos;aldeide.</translation>
    </message>
    <message>
        <source>A branch must hold at least one atom.</source>
        <translation>Una ramificazione deve contenere almeno un atomo.</translation>
    </message>
    <message>
        <source>A ring number cannot stand alone in a branch.</source>
        <translation>Un numero di anello non può stare da solo in una ramificazione.</translation>
    </message>
    <message>
        <source>No isotope has so large a mass number.</source>
        <translation>Nessun isotopo ha un numero di massa così grande.</translation>
    </message>
    <message>
        <source>The mass number %1 is smaller than the number of protons of %2.</source>
        <extracomment>%1 a mass number, %2 an element symbol: &quot;[1C]&quot; has fewer nucleons than protons</extracomment>
        <translation>Il numero di massa %1 è minore del numero di protoni di %2.</translation>
    </message>
    <message>
        <source>No atom carries so large a charge.</source>
        <translation>Nessun atomo porta una carica così grande.</translation>
    </message>
    <message>
        <source>The aromatic rings are too many to be given alternating double bonds.</source>
        <translation>Gli anelli aromatici sono troppi per ricevere doppi legami alternati.</translation>
    </message>
    <message>
        <source>An aromatic atom (a small letter) must lie in a ring of aromatic atoms.</source>
        <translation>Un atomo aromatico (una lettera minuscola) deve trovarsi in un anello di atomi aromatici.</translation>
    </message>
    <message>
        <source>This %1 atom has more bonds than its valence allows.</source>
        <extracomment>%1 the element symbol</extracomment>
        <translation>Questo atomo di %1 ha più legami di quanti ne consenta la sua valenza.</translation>
    </message>
    <message>
        <source>A triple bond cannot lie in a ring of fewer than eight atoms.</source>
        <translation>Un triplo legame non può trovarsi in un anello di meno di otto atomi.</translation>
    </message>
    <message>
        <source>An atom with two double bonds (an allene) cannot lie in a ring of fewer than eight atoms.</source>
        <translation>Un atomo con due doppi legami (un allene) non può trovarsi in un anello di meno di otto atomi.</translation>
    </message>
</context>
<context>
    <name>naming::Namer</name>
    <message>
        <source>Prefix %1 at %2: %3</source>
        <translation>Prefisso %1 in %2: %3</translation>
    </message>
</context>
<context>
    <name>nuclear</name>
    <message>
        <source>electron capture</source>
        <translation>cattura elettronica</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fissione spontanea</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>decadimento α</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>decadimento β−</translation>
    </message>
    <message>
        <source>β+ decay (positron emission)</source>
        <translation>decadimento β+ (emissione di positroni)</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>emissione di neutroni</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>emissione di protoni</translation>
    </message>
    <message>
        <source>γ emission</source>
        <translation>emissione γ</translation>
    </message>
    <message>
        <source>nuclear fission</source>
        <translation>fissione nucleare</translation>
    </message>
    <message>
        <source>nuclear fusion</source>
        <translation>fusione nucleare</translation>
    </message>
    <message>
        <source>The products already have a larger mass number than the reactants: no particle has a negative mass number.</source>
        <translation>I prodotti hanno già un numero di massa maggiore dei reagenti: nessuna particella ha numero di massa negativo.</translation>
    </message>
    <message>
        <source>No particle has mass number %1 and charge %2.</source>
        <translation>Nessuna particella ha numero di massa %1 e carica %2.</translation>
    </message>
    <message>
        <source>The missing particle would have mass number %1 and atomic number %2, which is no known nuclide.</source>
        <translation>La particella mancante avrebbe numero di massa %1 e numero atomico %2: nessun nuclide noto è così.</translation>
    </message>
    <message>
        <source>A side of the equation has an empty place between two plus signs, or no species at all.</source>
        <translation>Un membro dell&apos;equazione ha un posto vuoto tra due segni più, o nessuna specie.</translation>
    </message>
    <message>
        <source>Only one unknown &quot;?&quot; can be worked out.</source>
        <translation>Si può calcolare una sola incognita &quot;?&quot;.</translation>
    </message>
    <message>
        <source>The mass number is not conserved: %1 on the left, %2 on the right.</source>
        <translation>Il numero di massa non si conserva: %1 a sinistra, %2 a destra.</translation>
    </message>
    <message>
        <source>The charge (atomic number) is not conserved: %1 on the left, %2 on the right.</source>
        <translation>La carica (numero atomico) non si conserva: %1 a sinistra, %2 a destra.</translation>
    </message>
    <message>
        <source>Both sides hold the same nuclei: nothing changes, so this is no nuclear reaction.</source>
        <translation>I due membri contengono gli stessi nuclei: non cambia nulla, quindi non è una reazione nucleare.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the &quot;?&quot; stands for the whole unknown, its count included, so it is written alone.</source>
        <translation>&quot;%1&quot;: il &quot;?&quot; sta per l&apos;intera incognita, compreso il suo numero, quindi si scrive da solo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the count in front of a particle is a whole number from 1 to %2.</source>
        <extracomment>%1 the species as typed, %2 the largest count</extracomment>
        <translation>&quot;%1&quot;: il numero davanti a una particella è un intero da 1 a %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chemical formula: a &quot;?&quot; is worked out only in nuclear equations. For a chemical equation leave the &quot;?&quot; out; the balancer finds the coefficients.</source>
        <extracomment>%1 a chemical formula typed in an equation with a &quot;?&quot;</extracomment>
        <translation>&quot;%1&quot; è una formula chimica: un &quot;?&quot; si calcola solo nelle equazioni nucleari. In un&apos;equazione chimica togli il &quot;?&quot;: il bilanciatore trova i coefficienti.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chemical formula, and a nuclear equation holds only nuclides and particles.</source>
        <translation>&quot;%1&quot; è una formula chimica, e un&apos;equazione nucleare contiene solo nuclidi e particelle.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a nuclide or particle. Write nuclides as U-238, 238U or uranium-238, and particles as n, p, e-, e+, α (or He-4), γ, νe (or v) and ν̄e (or antinu).</source>
        <translation>&quot;%1&quot; non è un nuclide né una particella. Scrivi i nuclidi come U-238, 238U o uranium-238, e le particelle come n, p, e-, e+, α (o He-4), γ, νe (o v) e ν̄e (o antinu).</translation>
    </message>
    <message>
        <source>A nuclear reaction goes one way only: write its arrow as -&gt;, not as an equilibrium arrow such as &lt;-&gt;.</source>
        <translation>Una reazione nucleare procede in un solo verso: scrivi la freccia come -&gt;, non come una freccia di equilibrio come &lt;-&gt;.</translation>
    </message>
    <message>
        <source>%1 is not in the nuclide table (NUBASE2020): no such nuclide or excited state is known.</source>
        <extracomment>%1 a nuclide as typed, such as C-14m</extracomment>
        <translation>%1 non è nella tabella dei nuclidi (NUBASE2020): non si conosce un tale nuclide o stato eccitato.</translation>
    </message>
    <message>
        <source>The lepton number is not conserved: %1 on the left, %2 on the right.</source>
        <extracomment>e− and νe count +1, e+ and ν̄e −1</extracomment>
        <translation>Il numero leptonico non si conserva: %1 a sinistra, %2 a destra.</translation>
    </message>
    <message>
        <source>The equation is complete without the &quot;?&quot;: %1.</source>
        <extracomment>%1 the equation as typed without its &quot;?&quot;, and the kind of its step</extracomment>
        <translation>L&apos;equazione è completa senza il &quot;?&quot;: %1.</translation>
    </message>
    <message>
        <source>double β− decay</source>
        <translation>doppio decadimento β−</translation>
    </message>
    <message>
        <source>double β+ decay</source>
        <translation>doppio decadimento β+</translation>
    </message>
    <message>
        <source>cluster decay</source>
        <translation>decadimento a cluster</translation>
    </message>
    <message>
        <source>%1 is not in the nuclide table.</source>
        <translation>%1 non è nella tabella dei nuclidi.</translation>
    </message>
    <message>
        <source>%1 is stable: it does not decay.</source>
        <translation>%1 è stabile: non decade.</translation>
    </message>
    <message>
        <source>The table knows no decay of %1.</source>
        <translation>La tabella non conosce alcun decadimento di %1.</translation>
    </message>
    <message>
        <source>This is not one step of the decay of %1, which the nuclide table lists as: %2.</source>
        <translation>Questo non è un singolo passaggio del decadimento di %1, che la tabella dei nuclidi riporta come: %2.</translation>
    </message>
    <message>
        <source>photodisintegration</source>
        <translation>fotodisintegrazione</translation>
    </message>
    <message>
        <source>A γ that breaks a nucleus up leaves more than one particle, which one &quot;?&quot; cannot stand for: write them out, such as %1 -&gt; %2.</source>
        <translation>Un γ che spezza un nucleo lascia più di una particella, che un solo &quot;?&quot; non può rappresentare: scrivile tutte, ad esempio %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>The same nuclei stand on both sides: no nucleus changes, so this is no nuclear reaction.</source>
        <translation>Ci sono gli stessi nuclei da entrambi i lati: nessun nucleo cambia, quindi questa non è una reazione nucleare.</translation>
    </message>
    <message>
        <source>No nucleus or nucleon stands before the arrow, so this is no nuclear reaction.</source>
        <translation>Prima della freccia non c&apos;è nessun nucleo né nucleone, quindi questa non è una reazione nucleare.</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not become %2 in one step: its decay series leads there by %3 α and %n β− decays.</source>
        <extracomment>%1 the parent, %2 the product, %3 how many α decays; %n how many β− decays</extracomment>
        <translation>
            <numerusform>%1 non diventa %2 in un solo passaggio: la sua serie di decadimento ci arriva con %3 decadimenti α e con il decadimento β− ripetuto %n volta.</numerusform>
            <numerusform>%1 non diventa %2 in un solo passaggio: la sua serie di decadimento ci arriva con %3 decadimenti α e con il decadimento β− ripetuto %n volte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 does not become %2 in one step: a decay series would lead there by %3 α and %n β+ decays or electron captures.</source>
        <extracomment>%1 the parent, %2 the product, %3 how many α decays; %n how many β+ decays or electron captures</extracomment>
        <translation>
            <numerusform>%1 non diventa %2 in un solo passaggio: una serie di decadimento ci arriverebbe con %3 decadimenti α e %n decadimento β+ o cattura elettronica.</numerusform>
            <numerusform>%1 non diventa %2 in un solo passaggio: una serie di decadimento ci arriverebbe con %3 decadimenti α e %n decadimenti β+ o eventi di cattura elettronica.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nucleus</name>
    <message>
        <source>stable</source>
        <translation>stabile</translation>
    </message>
    <message>
        <source>chain ends here</source>
        <extracomment>The chain stops at a nuclide whose decay leads to no single daughter in the table.</extracomment>
        <translation>la catena finisce qui</translation>
    </message>
    <message>
        <source>Protons: %1, neutrons: %2, mass number: %3</source>
        <translation>Protoni: %1, neutroni: %2, numero di massa: %3</translation>
    </message>
    <message>
        <source>Atomic mass: %1 u</source>
        <translation>Massa atomica: %1 u</translation>
    </message>
    <message>
        <source>Half-life: %1</source>
        <translation>Tempo di dimezzamento: %1</translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation>Decadimento: %1</translation>
    </message>
    <message>
        <source>Natural abundance: %1</source>
        <translation>Abbondanza naturale: %1</translation>
    </message>
    <message>
        <source>Spin and parity: %1</source>
        <translation>Spin e parità: %1</translation>
    </message>
    <message>
        <source>Isomers: %1</source>
        <translation>Isomeri: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation>&quot;%1&quot; non indica nessun nuclide della tabella. Scrivilo come C-14, 14C o carbon-14.</translation>
    </message>
    <message>
        <source>%1 is stable: it has no half-life.</source>
        <translation>%1 è stabile: non ha tempo di dimezzamento.</translation>
    </message>
    <message>
        <source>The half-life of %1 is not known (%2).</source>
        <translation>Il tempo di dimezzamento di %1 non è noto (%2).</translation>
    </message>
</context>
<context>
    <name>nucleus::Chart</name>
    <message>
        <source>stable</source>
        <translation>stabile</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>decadimento β−</translation>
    </message>
    <message>
        <source>β+ decay or electron capture</source>
        <translation>decadimento β+ o cattura elettronica</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>decadimento α</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fissione spontanea</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>emissione di protoni</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>emissione di neutroni</translation>
    </message>
    <message>
        <source>other decay</source>
        <translation>altro decadimento</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>decadimento sconosciuto</translation>
    </message>
</context>
<context>
    <name>nucleus::ChartWindow</name>
    <message>
        <source>&amp;Go to nuclide:</source>
        <translation>&amp;Vai al nuclide:</translation>
    </message>
    <message>
        <source>Go to nuclide</source>
        <translation>Vai al nuclide</translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation>per esempio C-14</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>Colore di %1</translation>
    </message>
    <message>
        <source>Double lines: magic numbers 2, 8, 20, 28, 50, 82, 126</source>
        <translation>Linee doppie: numeri magici 2, 8, 20, 28, 50, 82, 126</translation>
    </message>
    <message>
        <source>Chart of the nuclides, scrolled</source>
        <translation>Carta dei nuclidi, scorrevole</translation>
    </message>
    <message>
        <source>Click a nuclide, or move to it with the arrow keys and press Enter, to see its details and decay chain.</source>
        <translation>Fai clic su un nuclide, o raggiungilo con i tasti freccia e premi Invio, per vederne i dati e la catena di decadimento.</translation>
    </message>
    <message>
        <source>No nuclide &quot;%1&quot; in the chart.</source>
        <translation>Nessun nuclide &quot;%1&quot; nella carta.</translation>
    </message>
</context>
<context>
    <name>nucleus::DecayChainView</name>
    <message>
        <source>Decay chain</source>
        <translation>Catena di decadimento</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuclide</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Decadimento</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Tempo di dimezzamento</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stabile</translation>
    </message>
</context>
<context>
    <name>nucleus::DecayWindow</name>
    <message>
        <source>atoms</source>
        <extracomment>The unit of a number of atoms in the decay calculator.</extracomment>
        <translation>atomi</translation>
    </message>
    <message>
        <source>Radioactive decay: N = N0 · (1/2)^(t ÷ T½). Leave one of N0, N, t and T½ empty.</source>
        <translation>Decadimento radioattivo: N = N0 · (1/2)^(t ÷ T½). Lascia vuota una tra N0, N, t e T½.</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuclide</translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation>per esempio C-14</translation>
    </message>
    <message>
        <source>N&amp;uclide:</source>
        <translation>N&amp;uclide:</translation>
    </message>
    <message>
        <source>Use its &amp;half-life</source>
        <translation>Usa il suo &amp;tempo di dimezzamento</translation>
    </message>
    <message>
        <source>Use its half-life</source>
        <translation>Usa il suo tempo di dimezzamento</translation>
    </message>
    <message>
        <source>N0 and N as</source>
        <translation>N0 e N come</translation>
    </message>
    <message>
        <source>amount of substance</source>
        <translation>quantità di sostanza</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>massa</translation>
    </message>
    <message>
        <source>activity</source>
        <translation>attività</translation>
    </message>
    <message>
        <source>number of atoms</source>
        <translation>numero di atomi</translation>
    </message>
    <message>
        <source>N0 and N &amp;as:</source>
        <translation>N0 e N co&amp;me:</translation>
    </message>
    <message>
        <source>N0 (at the start)</source>
        <translation>N0 (all&apos;inizio)</translation>
    </message>
    <message>
        <source>N (left after the time t)</source>
        <translation>N (rimasto dopo il tempo t)</translation>
    </message>
    <message>
        <source>t (time passed)</source>
        <translation>t (tempo trascorso)</translation>
    </message>
    <message>
        <source>T½ (half-life)</source>
        <translation>T½ (tempo di dimezzamento)</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unità di %1</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcola</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Show the &amp;decay chain of the nuclide</source>
        <translation>Mostra la catena di &amp;decadimento del nuclide</translation>
    </message>
    <message>
        <source>Show the decay chain of the nuclide</source>
        <translation>Mostra la catena di decadimento del nuclide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 holds no number.</source>
        <translation>%1 non contiene nessun numero.</translation>
    </message>
    <message>
        <source>Leave exactly one of the four boxes empty: that one is worked out.</source>
        <translation>Lascia vuota esattamente una delle quattro caselle: quella viene calcolata.</translation>
    </message>
    <message>
        <source>Decay constant λ = ln 2 ÷ T½ = %1 s⁻¹</source>
        <translation>Costante di decadimento λ = ln 2 ÷ T½ = %1 s⁻¹</translation>
    </message>
    <message>
        <source> (%1 per %2)</source>
        <translation> (%1 per %2)</translation>
    </message>
    <message>
        <source>%1 is %2 atoms</source>
        <translation>%1 sono %2 atomi</translation>
    </message>
    <message>
        <source>%1 has an activity of %2 Bq</source>
        <translation>%1 ha un&apos;attività di %2 Bq</translation>
    </message>
    <message>
        <source>(molar mass of %1: %2 g/mol)</source>
        <translation>(massa molare di %1: %2 g/mol)</translation>
    </message>
    <message>
        <source>For the activity of a mass, take the half-life from a nuclide: its molar mass is needed.</source>
        <translation>Per l&apos;attività di una massa, prendi il tempo di dimezzamento da un nuclide: serve la sua massa molare.</translation>
    </message>
</context>
<context>
    <name>nucleus::IsotopesWindow</name>
    <message>
        <source>&amp;Element:</source>
        <translation>&amp;Elemento:</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>&amp;Sort by:</source>
        <translation>&amp;Ordina per:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Decrescente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Mass number</source>
        <translation>Numero di massa</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuclide</translation>
    </message>
    <message>
        <source>Atomic mass (u)</source>
        <translation>Massa atomica (u)</translation>
    </message>
    <message>
        <source>Natural abundance</source>
        <translation>Abbondanza naturale</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Tempo di dimezzamento</translation>
    </message>
    <message>
        <source>Decay modes</source>
        <translation>Modi di decadimento</translation>
    </message>
    <message>
        <source>Spin and parity</source>
        <translation>Spin e parità</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>&amp;Relative atomic mass from abundances</source>
        <translation>Massa atomica &amp;relativa dalle abbondanze</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Isotopes of %1 (Z = %2)</source>
        <translation>Isotopi di %1 (Z = %2)</translation>
    </message>
    <message>
        <source>Isotopes of %1</source>
        <translation>Isotopi di %1</translation>
    </message>
    <message>
        <source>“Relative atomic mass from abundances” works it out from this table.</source>
        <translation>“Massa atomica relativa dalle abbondanze” la calcola da questa tabella.</translation>
    </message>
    <message>
        <source>%1 has no isotope found in nature with a known abundance, so its relative atomic mass cannot be worked from abundances.</source>
        <translation>%1 non ha isotopi presenti in natura con abbondanza nota, quindi la sua massa atomica relativa non si può calcolare dalle abbondanze.</translation>
    </message>
    <message numerus="yes">
        <source>Relative atomic mass of %1 from the abundances of its isotopes in nature (%n in all): Σ(abundance × mass) ÷ Σ abundance = %2.</source>
        <translation>
            <numerusform>Massa atomica relativa di %1 dalle abbondanze dei suoi isotopi in natura (%n in tutto): Σ(abbondanza × massa) ÷ Σ abbondanza = %2.</numerusform>
            <numerusform>Massa atomica relativa di %1 dalle abbondanze dei suoi isotopi in natura (%n in tutto): Σ(abbondanza × massa) ÷ Σ abbondanza = %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The standard atomic weight is %1; the difference is %2.</source>
        <translation>Il peso atomico standard è %1; la differenza è %2.</translation>
    </message>
</context>
<context>
    <name>nucleus::NuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carta dei nuclidi</translation>
    </message>
</context>
<context>
    <name>nuclides</name>
    <message>
        <source>%1 years</source>
        <translation>%1 anni</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 anno</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 giorno</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 ore</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 ora</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minuto</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 secondo</translation>
    </message>
    <message>
        <source>%1 milliseconds</source>
        <translation>%1 millisecondi</translation>
    </message>
    <message>
        <source>%1 millisecond</source>
        <translation>%1 millisecondo</translation>
    </message>
    <message>
        <source>%1 microseconds</source>
        <translation>%1 microsecondi</translation>
    </message>
    <message>
        <source>%1 microsecond</source>
        <translation>%1 microsecondo</translation>
    </message>
    <message>
        <source>%1 nanoseconds</source>
        <translation>%1 nanosecondi</translation>
    </message>
    <message>
        <source>%1 nanosecond</source>
        <translation>%1 nanosecondo</translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation>Neutrone</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stabile</translation>
    </message>
    <message>
        <source>particle-unstable</source>
        <translation>instabile per emissione di particelle</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>più di %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>meno di %1</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>circa %1</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <extracomment>A half-life from the trends of neighbouring nuclides, not measured.</extracomment>
        <translation>%1 (stimato)</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>decadimento β−</translation>
    </message>
    <message>
        <source>β+ decay</source>
        <translation>decadimento β+</translation>
    </message>
    <message>
        <source>electron capture</source>
        <translation>cattura elettronica</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>decadimento α</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fissione spontanea</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>emissione di protoni</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>emissione di neutroni</translation>
    </message>
    <message>
        <source>isomeric transition</source>
        <translation>transizione isomerica</translation>
    </message>
    <message>
        <source>other decay</source>
        <translation>altro decadimento</translation>
    </message>
    <message>
        <source>share unknown</source>
        <extracomment>A decay mode that has been seen but whose share is not known.</extracomment>
        <translation>quota sconosciuta</translation>
    </message>
    <message>
        <source>%1, stable</source>
        <translation>%1, stabile</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>decadimento sconosciuto</translation>
    </message>
    <message>
        <source>%1, %2, half-life %3</source>
        <translation>%1, %2, tempo di dimezzamento %3</translation>
    </message>
</context>
<context>
    <name>periodic::PeriodicPage</name>
    <message>
        <source>Isotopes of %1…</source>
        <translation>Isotopi di %1…</translation>
    </message>
</context>
<context>
    <name>plots</name>
    <message>
        <source>%1 against %2</source>
        <extracomment>The plot&apos;s title: the quantity on the Y axis against the one on the X axis.</extracomment>
        <translation>%1 in funzione di %2</translation>
    </message>
</context>
<context>
    <name>plots::PlotView</name>
    <message>
        <source>Plot</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>No element has values for both axes.</source>
        <translation>Nessun elemento ha valori per entrambi gli assi.</translation>
    </message>
</context>
<context>
    <name>plots::PlotWindow</name>
    <message>
        <source>X axis</source>
        <translation>Asse X</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Asse Y</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>From atomic number</source>
        <translation>Dal numero atomico</translation>
    </message>
    <message>
        <source>To atomic number</source>
        <translation>Al numero atomico</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <extracomment>Sets the range of atomic numbers back to every element, 1 to 118.</extracomment>
        <translation>T&amp;utti</translation>
    </message>
    <message>
        <source>All atomic numbers</source>
        <translation>Tutti i numeri atomici</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>Axes from &amp;zero</source>
        <translation>Assi da &amp;zero</translation>
    </message>
    <message>
        <source>Axes from zero</source>
        <translation>Assi da zero</translation>
    </message>
    <message>
        <source>&amp;X axis:</source>
        <translation>Asse &amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y axis:</source>
        <translation>Asse &amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostra:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Da:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;A:</translation>
    </message>
    <message>
        <source>T&amp;emperatures in:</source>
        <translation>T&amp;emperature in:</translation>
    </message>
    <message>
        <source>Data table</source>
        <translation>Tabella dei dati</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Elements to plot</source>
        <translation>Elementi da rappresentare</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Viste</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Ticked elements</source>
        <extracomment>A list of every element with a tick box; the ticked ones are plotted when &quot;Show&quot; is &quot;Ticked elements&quot;.</extracomment>
        <translation>Elementi spuntati</translation>
    </message>
    <message>
        <source>PNG resolution</source>
        <translation>Risoluzione PNG</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Risoluzione:</translation>
    </message>
    <message>
        <source>Save &amp;PNG…</source>
        <translation>Salva &amp;PNG…</translation>
    </message>
    <message>
        <source>Save S&amp;VG…</source>
        <translation>Salva S&amp;VG…</translation>
    </message>
    <message>
        <source>Save &amp;CSV…</source>
        <translation>Salva &amp;CSV…</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>Save plot as PNG</source>
        <translation>Salva il grafico come PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>Save plot as SVG</source>
        <translation>Salva il grafico come SVG</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Immagini SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save plotted points as CSV</source>
        <translation>Salva i punti del grafico come CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Tutti gli elementi</translation>
    </message>
    <message>
        <source>%1-block</source>
        <extracomment>%1 is the block&apos;s letter: s, p, d or f.</extracomment>
        <translation>Blocco %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periodo %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>stima</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato %1</translation>
    </message>
    <message>
        <source>Plot copied</source>
        <translation>Grafico copiato</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>Non è stato possibile creare l&apos;immagine.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Non è stato possibile scrivere il file %1: %2</translation>
    </message>
</context>
<context>
    <name>plotting</name>
    <message>
        <source>Atomic number</source>
        <translation>Numero atomico</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>numero atomico</translation>
    </message>
    <message>
        <source>Atomic mass</source>
        <translation>Massa atomica</translation>
    </message>
    <message>
        <source>atomic mass</source>
        <translation>massa atomica</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Elettronegatività (Pauling)</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>elettronegatività</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Raggio covalente</translation>
    </message>
    <message>
        <source>covalent radius</source>
        <translation>raggio covalente</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Prima energia di ionizzazione</translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation>prima energia di ionizzazione</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>density</source>
        <translation>densità</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Punto di fusione</translation>
    </message>
    <message>
        <source>melting point</source>
        <translation>punto di fusione</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Punto di ebollizione</translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation>punto di ebollizione</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Anno della scoperta</translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation>anno della scoperta</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metalli alcalini</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>Metalli alcalino-terrosi</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Metalli di transizione</translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation>Metalli poveri</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Semimetalli</translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translation>Altri non metalli</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>Non metalli</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Alogeni</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>Gas nobili</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanidi</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Attinidi</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Non classificati</translation>
    </message>
    <message>
        <source>No value: %1</source>
        <extracomment>Followed by the symbols of the elements the plot leaves out, for want of a figure.</extracomment>
        <translation>Nessun valore: %1</translation>
    </message>
    <message>
        <source>(estimate)</source>
        <translation>(stima)</translation>
    </message>
    <message>
        <source>%1 (g/cm³; gases at 0 °C and %2 kPa)</source>
        <extracomment>The unit of the density axis; the gases&apos; densities are those at standard temperature and pressure. %1: the axis&apos;s quantity; %2: 101.325 in the user&apos;s notation</extracomment>
        <translation>%1 (g/cm³; gas a 0 °C e %2 kPa)</translation>
    </message>
    <message>
        <source>(gas at 0 °C and %1 kPa)</source>
        <extracomment>%1: 101.325 in the user&apos;s notation</extracomment>
        <translation>(gas a 0 °C e %1 kPa)</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>Your name cannot be read: %1</source>
        <extracomment>%1 why a typed name cannot be read</extracomment>
        <translation>Il tuo nome non si può leggere: %1</translation>
    </message>
    <message>
        <source>Your name gives the same structure; the preferred name is %1.</source>
        <extracomment>%1 the preferred name</extracomment>
        <translation>Il tuo nome dà la stessa struttura; il nome preferito è %1.</translation>
    </message>
    <message>
        <source>These are the right atoms, but write the condensed structural formula, which shows how they join.</source>
        <translation>Sono gli atomi giusti, ma scrivi la formula di struttura condensata, che mostra come si uniscono.</translation>
    </message>
    <message>
        <source>Type the condensed structural formula, such as CH3CH(OH)CH3.</source>
        <translation>Scrivi la formula di struttura condensata, per esempio CH3CH(OH)CH3.</translation>
    </message>
</context>
<context>
    <name>thermo</name>
    <message>
        <source>A temperature is a number with K or °C: %1.</source>
        <extracomment>%1 examples of temperatures as typed</extracomment>
        <translation>Una temperatura è un numero con K o °C: %1.</translation>
    </message>
    <message>
        <source>The temperature must be above absolute zero.</source>
        <translation>La temperatura deve essere superiore allo zero assoluto.</translation>
    </message>
    <message>
        <source>The temperature must be at most %1: standard data say nothing of a reaction so far from %2.</source>
        <extracomment>%1 the highest temperature taken, %2 the temperature of the data</extracomment>
        <translation>La temperatura deve essere al massimo %1: i dati standard non dicono nulla di una reazione così lontana da %2.</translation>
    </message>
    <message>
        <source>A nuclear equation has no enthalpy of formation data: type a chemical equation.</source>
        <translation>Un&apos;equazione nucleare non ha dati di entalpia di formazione: scrivi un&apos;equazione chimica.</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>solido</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>liquido</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gassoso</translation>
    </message>
    <message>
        <source>aqueous</source>
        <translation>in soluzione acquosa</translation>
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
        <translation>nessun dato</translation>
    </message>
    <message>
        <source>Products:</source>
        <translation>Prodotti:</translation>
    </message>
    <message>
        <source>Reactants:</source>
        <translation>Reagenti:</translation>
    </message>
    <message>
        <source>  %1 × %2: ΔfH° %3, ΔfG° %4, S° %5</source>
        <extracomment>one row of the working: %1 the coefficient, %2 the species with its state, %3 ΔfH°, %4 ΔfG°, %5 S°, each with its unit or &quot;no data&quot;</extracomment>
        <translation>  %1 × %2: ΔfH° %3, ΔfG° %4, S° %5</translation>
    </message>
    <message>
        <source>%1 = Σν(products) − Σν(reactants) = %2 − (%3) = %4 %5</source>
        <extracomment>%1 ΔrH°, ΔrS° or ΔrG°, %2 Σν of the products, %3 Σν of the reactants, %4 the difference, %5 its unit</extracomment>
        <translation>%1 = Σν(prodotti) − Σν(reagenti) = %2 − (%3) = %4 %5</translation>
    </message>
    <message>
        <source>The table holds no standard data for %1: no total that needs them is given.</source>
        <extracomment>%1 the species the data table lacks, joined by commas</extracomment>
        <translation>La tabella non ha dati standard per %1: non si dà nessun totale che ne abbia bisogno.</translation>
    </message>
    <message>
        <source>The table gives only some figures for %1.</source>
        <extracomment>%1 a species with its state</extracomment>
        <translation>La tabella dà solo alcuni valori per %1.</translation>
    </message>
    <message>
        <source>exothermic, heat is given out to the surroundings.</source>
        <translation>esotermica, il calore è ceduto all&apos;ambiente.</translation>
    </message>
    <message>
        <source>endothermic, heat is taken in from the surroundings.</source>
        <translation>endotermica, il calore è assorbito dall&apos;ambiente.</translation>
    </message>
    <message>
        <source>neither exothermic nor endothermic.</source>
        <translation>né esotermica né endotermica.</translation>
    </message>
    <message>
        <source>ΔrG° = %1 at %2</source>
        <extracomment>%1 ΔrG° with its unit %2 the standard temperature, 298.15 K</extracomment>
        <translation>ΔrG° = %1 a %2</translation>
    </message>
    <message>
        <source>At %1: ΔrG ≈ ΔrH° − T·ΔrS° = %2 (taking ΔrH° and ΔrS° as they are at %3).</source>
        <extracomment>%1 the temperature, %2 ΔrG there with its unit, %3 the temperature of the data (298 K)</extracomment>
        <translation>A %1: ΔrG ≈ ΔrH° − T·ΔrS° = %2 (prendendo ΔrH° e ΔrS° come sono a %3).</translation>
    </message>
    <message>
        <source>%1 at %2, from K = exp(−ΔrG/RT)</source>
        <extracomment>%1 the equilibrium constant (K = 6.1 × 10⁵), %2 the temperature</extracomment>
        <translation>%1 a %2, da K = exp(−ΔrG/RT)</translation>
    </message>
    <message>
        <source>Feasible at %1: ΔrG is negative.</source>
        <translation>Spontanea a %1: ΔrG è negativo.</translation>
    </message>
    <message>
        <source>Not feasible at %1: ΔrG is positive.</source>
        <translation>Non spontanea a %1: ΔrG è positivo.</translation>
    </message>
    <message>
        <source>At equilibrium at %1: ΔrG is zero.</source>
        <translation>All&apos;equilibrio a %1: ΔrG è zero.</translation>
    </message>
    <message>
        <source>ΔrG changes sign at %1: the reaction is feasible above this temperature.</source>
        <translation>ΔrG cambia segno a %1: la reazione è spontanea al di sopra di questa temperatura.</translation>
    </message>
    <message>
        <source>ΔrG changes sign at %1: the reaction is feasible below this temperature.</source>
        <translation>ΔrG cambia segno a %1: la reazione è spontanea al di sotto di questa temperatura.</translation>
    </message>
    <message>
        <source>ΔrH° is negative and ΔrS° is not: feasible at every temperature.</source>
        <translation>ΔrH° è negativo e ΔrS° non lo è: spontanea a ogni temperatura.</translation>
    </message>
    <message>
        <source>ΔrH° is positive and ΔrS° is not: feasible at no temperature.</source>
        <translation>ΔrH° è positivo e ΔrS° non lo è: non spontanea a nessuna temperatura.</translation>
    </message>
</context>
<context>
    <name>timetext</name>
    <message>
        <source>The time %1 is too large for a number.</source>
        <extracomment>%1 the time as typed</extracomment>
        <translation>Il tempo %1 è troppo grande per un numero.</translation>
    </message>
    <message>
        <source>%1 is not a time: write a number and a unit, such as 90 min, 2 d or 11400 y.</source>
        <extracomment>%1 the time as typed. Keep the units&apos; symbols (min, d, y).</extracomment>
        <translation>%1 non è un tempo: scrivi un numero e un&apos;unità, ad esempio 90 min, 2 d o 11400 y.</translation>
    </message>
    <message>
        <source>The time %1 is negative; time does not run backwards.</source>
        <extracomment>%1 the time as typed</extracomment>
        <translation>Il tempo %1 è negativo; il tempo non scorre all&apos;indietro.</translation>
    </message>
    <message>
        <source>The time %1 has no unit: add s, min, h, d or y (2 d, 11400 y).</source>
        <extracomment>%1 the time as typed. Keep the units&apos; symbols (s, min, h, d, y).</extracomment>
        <translation>Il tempo %1 non ha unità: aggiungi s, min, h, d o y (2 d, 11400 y).</translation>
    </message>
    <message>
        <source>%1 is not a time: %2 is no unit of time; use s, min, h, d or y.</source>
        <extracomment>%1 the time as typed, %2 the part of it that is no unit. Keep the units&apos; symbols.</extracomment>
        <translation>%1 non è un tempo: %2 non è un&apos;unità di tempo; usa s, min, h, d o y.</translation>
    </message>
</context>
</TS>
