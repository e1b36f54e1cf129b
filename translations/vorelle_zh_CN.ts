<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>This program is intended to serve as a reference and guide to solving chemical <byte value="xd"/>
problems, but it is not intended to be used as replacement for actual studying. <byte value="xd"/>
The author accepts no liability for decisions based on the <byte value="xd"/>
information contained or generated with this program.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: </source>
        <extracomment>followed by the program&apos;s version number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The author of this program takes no reponsiblity for any usage of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle program icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes a mail to the author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmountsSection</name>
    <message>
        <source>no molar mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: amounts of products only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactant %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molarity of %1 in mol/L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amounts: type one or more; every other row follows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molarity (mol/L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiting reagent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiting reagent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amounts message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual yield of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent yield:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amounts of the species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product of the actual yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AromaticPicture</name>
    <message>
        <source>Hydrocarbon Reference Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skeletal drawings of aromatic hydrocarbons, each named below: Benzene, Naphthalene, Anthracene; Phenanthrene, Pyrene, Coronene; Azulene.</source>
        <extracomment>the compound names are those drawn under the pictures, in English: keep them as written</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BalancerWindow</name>
    <message>
        <source>Unbalanced equation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbalanced equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example: Cu + O2 -&gt; Cu2O. Charges: Fe^3+, SO4^2-, e^-. States such as (aq) may follow. Coefficients you type are worked out afresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced equation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChemistryMain</name>
    <message>
        <source>Periodic Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activates the Periodic Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aromatic Hydrocarbons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows drawings of aromatic hydrocarbons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chem Equation Solvers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemistry Tutorials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Name Searcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for names of coupounds at the click of a button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Symbol Searcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Study Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the Chemical Study Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activates Molar Mass Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Molar Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert various units of measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Equation Solvers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice and Worksheets…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourViews</name>
    <message>
        <source>Legend: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour scale: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1 (dark purple) through blue and green to %2 (yellow); grey: no value known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase at %1: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>No element has the symbol, atomic number or name &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>molar mass and composition by mass of each formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the equation balanced with the smallest whole coefficients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of the compound with each formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the formula of the compound with this name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an element&apos;s details as the periodic table shows them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every nuclide of an element: mass, abundance, half-life, decay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fraction left after a time (s, min, h, d, y) and the activity of one mole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name by the rules of each structure, with the steps (--svg/--png FILE: its drawing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the structure a name stands for, its formulas and mass (--svg/--png FILE: its drawing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vorelle: cannot write to standard output: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: vorelle [COMMAND [--json] ARGUMENT...]
Vorelle, a study aid for school chemistry. Without a command it opens its windows;
with one it prints the answer the windows give.

Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Options:
  --json      one JSON object per answer, one per line (keys: see the manual page)
  -h, --help  this help
  --version   the program&apos;s version
  --          what follows is an argument, even when it starts with &quot;--&quot;

Quote a name or an equation that holds blanks or &quot;&gt;&quot;: vorelle balance &quot;Cu + O2 -&gt; Cu2O&quot;.
The reference files Elements.mdb, compoundnamedb.mdb and compoundsymboldb.mdb are read
from the program&apos;s folder.

Exit status: 0 every question answered; 1 the reference data hold no answer;
2 input that cannot be read or a command line that cannot be understood;
3 a reference file is missing or cannot be read;
4 the answer could not be written (standard output full or closed).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vorelle: %1
Try &quot;vorelle --help&quot;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompoundSearch</name>
    <message>
        <source>Sorry, no matches found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Results Here ---&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Results Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the compound in the search box below, for example: CoCl2. Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Search Here ---&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Search Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the compound name in the search box below, for example: Chromyl chloride Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DistanceChart</name>
    <message>
        <source>inches (in) to centimeters (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feet (ft) to meters (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yard (yd) to meters (m)</source>
        <extracomment>the chart&apos;s heading says &quot;yard&quot; in the singular</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miles (mi) to kilometers (km)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Conversion Chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElementPanel</name>
    <message>
        <source>Element Name:</source>
        <extracomment>the label of the element&apos;s name in the periodic table&apos;s detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol):</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification:</source>
        <extracomment>the element&apos;s family (alkali metals, halogens...)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase:</source>
        <extracomment>the element&apos;s state of matter at room temperature (solid, liquid, gas)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrons per shell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electron Configuration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Life:</source>
        <extracomment>of the element&apos;s most stable isotopes</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElementProperty</name>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElementValue</name>
    <message>
        <source>unknown</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none (no solid at 101.325 kPa, liquid down to 0 K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non-metal</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noble gases</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alkaline earth metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metalloids</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nonmetals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nonmetals, chalcogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transition metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transition metals </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presumably poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presumably halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lanthanides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lanthanides </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>actinides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soild</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liquid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>probably liquid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presumably a solid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presumably a gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silvery white/grey</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black-brown</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black (graphite),colorless (diamond)</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pale yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silvery white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shiny gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silvery</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark gray with a bluish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waxy white/ red/black/ colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lemon yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellowish green</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silvery white</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silvery gray-white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silver-gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silvery metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lustrous metallic with a grayish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lustrous, metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metallic pinkish red</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bluish pale gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grayish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gas/liquid: red-brown solid: metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gray white</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shiny gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lustrous white metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silvery bluish-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silvery lustrous gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>violet-dark gray, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silvery gold</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silvery gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gray steel</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gray blue</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grayish white, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silvery, blue cast</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metallic yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bluish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lustrous silver</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metallic (presumed)</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, probably silvery white or  gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>probably silvery white or metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown, probably colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silvery white, yellowish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silvery, often with black tarnish</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bright, silvery metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silvery gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>31P is stable with 16 neutrons, 32P = 14.28 d, 33P = 25.3 d </source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most copper radioisotopes have half lives of minutes or less; the longest lived, 67Cu, has a half life of 61.8 hours</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>97Tc = 4.21 million years, 98Tc = 4.2 million years, 99Tc = 211,100 years</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4×10 to the 14th power, years</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s half life is so long it is considered stable.</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>209Bi = 2.01×10 to the 19th power, years</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>209Po = 124 years, 210Po = 138.4 days</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>222Rn = 3.82 days</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>223Fr = 22 minutes</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>226Ra = 1600 years</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48 minutes</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>268Db = about 1 day</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>271Sg = about 2 minutes</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>270Bh = about 1 minute</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>269Hs = about 10 seconds</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 seconds</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>isotopes mass 279 and 281 are 180 milliseconds and 11.1 seconds</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>280Rg = 3.6 seconds</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>285Cn = about 30 seconds</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>284Nh = about 0.5 seconds</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>289Fl = about 2 seconds</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>288Mc = about 90 milliseconds</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>293Lv = about 60 milliseconds</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>294Ts = about 80 milliseconds</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>145Pm = 17.7 years, 146Pm = 5.53 years, 147Pm = 2.62 years</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>227Ac = 21.77 years</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>232Th = 14.05 billion years</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>238U = 4.468 billion years, 235U = 704 million years</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>237Np = 2.14 million years</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>239Pu is 24,110 years. Most stable isotope is 244Pu, with a half-life of about 80 million years</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>243Am = 7370 years, 241Am = 432.2 years</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>247Cm = 15.6 million years</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>248Cf = 333.5 d, 249Cf = 351 y, 250Cf = 13.08 y, 251Cf = 898 y, 252Cf = 2.645 y, 253Cf = 17.81 d, 254Cf = 60.5 d</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>252Es = 471.7 d, 253Es = 20.47 d, 254Es = 275.7 d, 255Es = 39.8 d</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>257Fm = 100.5 days</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>258Md = 51.5 days</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>253No = 1.7 m, 255No = 3.1 m, 259No = 58 m </source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>266Lr = about 11 hours, 262Lr = 3.6 hours</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Life The most stable being 247Bk = 1380 years, 248Bk = &gt;9 years, 249Bk = 330 days </source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Equation</name>
    <message>
        <source>character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 is not an element symbol: symbols begin with a capital letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 is not an element symbol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number %1 at %2 must follow an element symbol or a closing bracket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The count %1 at %2 is not allowed: a count is a whole number from 1 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The brackets at %1 are nested too deeply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 has no matching &apos;%3&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The brackets at %1 hold nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dot at %1 stands inside brackets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing stands before the dot at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 cannot stand in a formula.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 is never closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing follows the dot at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 holds no element symbol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 holds more atoms than can be counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charge %1 at %2 is not a charge: write a caret, a number if it is not 1, and a sign, as in ^2+ or ^-.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charge %1 at %2 is not a charge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 is ambiguous: write the charge after a caret, as in Fe^3+ or SO4^2-.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 is a number, not a species.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two numbers stand before the species at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 has a blank inside it: write each species without blanks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charge at %1 has no formula before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing stands before the arrow: write the reactants there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing stands after the arrow: write the products there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;+&apos; at %1 has no species before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;+&apos; at %1 has no species after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The equation is longer than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type an equation first, such as Cu + O2 -&gt; Cu2O.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The equation has no arrow: write the reactants, then -&gt;, then the products.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The equation has a second arrow at %1: write one reaction with one arrow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This equation cannot be balanced: no whole coefficients conserve every element and the charge with every species taking part. Check the formulas and the charges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This equation mixes several reactions: it can be balanced in more than one independent way. Write each reaction as an equation of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coefficients of this equation are too long to show.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>no formula was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an element symbol (a symbol is a capital letter, maybe followed by small letters).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot stand here: an element symbol starts with a capital letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot stand here: a count follows a symbol or a closing bracket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a blank cannot stand in a formula.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot stand in a formula.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count %1 is 0 or starts with 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at %1 the formula counts more than %2 atoms of one element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 closes no parenthesis or bracket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not match the bracket it closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the brackets closed by %1 hold nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brackets are nested more than %1 deep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the dot %1 must stand between two parts of a formula, as in CuSO4.5H2O.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number %1 is not followed by a formula.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No formula was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaMass</name>
    <message>
        <source>The atomic mass stored for &quot;%1&quot; is not a positive number: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The formula cannot be read.<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The element &quot;%1&quot; has no atomic mass in %2, so the mass of %3 cannot be calculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mass of %1 is too large to calculate: the atomic mass of &quot;%2&quot; in %3, times its count, goes beyond the largest number the calculator holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The atomic mass of &quot;%1&quot; could not be read from %2.<byte value="xd"/>
Description: %3<byte value="xd"/>
Number: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% by Mass</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaMassSection</name>
    <message>
        <source>Enter a Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex: C10H16O3, Ca(OH)2, CuSO4·5H2O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Formula Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula Mass in g/mol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition by mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
</context>
<context>
    <name>Lookups</name>
    <message>
        <source>The atomic mass stored for %1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The atomic mass stored for %1 is not a number: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 compounds have the formula %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search could not read the file %1.<byte value="xd"/>
Description: %2<byte value="xd"/>
Number: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, no matches found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainPages</name>
    <message>
        <source>To begin a tutorial, click on its button below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some IONS you SHOULD remember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SO42- is sulfate. (no sub/superscripts here) SO42- means there is 4 oxygen and a negative charge of 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO3- is nitrate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positively charged ions are called cations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negatively charged ions are called anions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valency: The number of bonds an atom can form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To start a study sheet click on one below to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avaliable Study Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of Chemical Equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppose for instance, you had a compound  and wanted to know the percentage of  particular element. You can do so here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For ex: we have C10 H16 O3, and would like to know  the percentage of C (Carbon) that is in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first thing we need to  find out is the molar weight of  the entire compound C10 H 16 O3. You can use the molar mass calculator included in this program to get the molar mass of each element and multiply it by how many there are of them.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once you have the molar  weight  of all  of a single element  in a compound, divide that by the total molar weight and muliply it by 100 to get the percentage. Below is an example.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phases / States of Matter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to balance Chemical Equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study Sheet of  Carboxylic Acids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study Sheet of Aldehydes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study Sheet of Alcohols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study Sheet of Ethers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study Sheet of Ketones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study Sheet of Hydrocarbons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear Momentum </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Current </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A symbol is one capital letter, then small letters (Co is cobalt, CO is carbon monoxide).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the molar mass as a number, such as 58.44 (g/mol may follow).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type %1 whole numbers, one for each substance in order, separated by blanks (for example %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number below a billion. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This equation has %1 substances, you typed %2 numbers. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every substance takes part, so no coefficient is 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: divide by %1 to get %2. Not scored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols start with a capital letter, then small letters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not a formula. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That answer is too long: no answer here needs more than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type an answer first.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Enter to go on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MolarMassPage</name>
    <message>
        <source>Enter the element you wish to find the  mass for, and enter the quality you need  in the second textbox. The result will  go in the Result box below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: If you click on an element in the periodic table, the element symbol will automatically be entered here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Element Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element Name: Ex: He</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Element Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity: 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result in g/mol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Molar Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all text box fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the element quantity as a whole number from -32768 to 32767.<byte value="xd"/>
A fraction is rounded to the nearest whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - Called from %1 Function - Extract_Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description: %1<byte value="xd"/>
Number: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; holds more than one comma or full stop, so it is not clear which is the decimal sign. Type the number without thousands separators, with one comma or one full stop for the decimals, such as 2,5 or 2.5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a comma: type the number without thousands separators, with a full stop for the decimals, such as 1234.5.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeriodicPage</name>
    <message>
        <source>Halogens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend: Halogens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend: Unclassified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend: Metalloids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend: Lanthanides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend: Noble gases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend: Other non-metals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend: Actinides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend: Non-metals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend: Alkali Metals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend: Transition metal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend: Poor metals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend: Alkaline earth metals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>57- 71</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lanthanides 57 to 71, listed below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>89- 103</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actinides 89 to 103, listed below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Elements 57-71 are Lanthanides. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Elements 89-103 are Actinides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>57-71</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>89-103</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details About The Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic Number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elections per shell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Election Configuration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Life: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic Table Color Legend: Color Coded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colour by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family (as designed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>States at a temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase: %1 at %2</source>
        <extracomment>the phase of the element shown, at the temperature the slider sets: &quot;Phase: solid at 300 K&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Name of the element: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol of the element: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the symbol of %2, atomic number %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molar mass of %1 (g/mol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance: %1 (%2 coefficients)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the compound: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula of: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the formula of: %1</source>
        <extracomment>a practice question; %1 is a condensed structural formula</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the compound: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element names and symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molar mass of a formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balancing equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound names and formulas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the compound / Give the formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First 20 elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main-group elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All elements</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your answer and press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions on a worksheet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How answers are marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elements to practise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions on a worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose at least one exercise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round over (seed %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You scored %1 of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Enter for a new round with the next seed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 of %2 (seed %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheet could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheet (seed %1, %2 questions and the answer key) was saved to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No printer is set up on this computer, so it was not printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Printing failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> It was sent to the printer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print worksheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReferenceDb</name>
    <message>
        <source>%1 is %2, not a database file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2 is a %3, not a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1 took longer than %2 ms and was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program; close it there and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SQLite driver of Qt SQL is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid table or column name in a lookup of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RelationWindow</name>
    <message>
        <source>Ideal gas law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal gas law: P·V = n·R·T, with R = 8.314462618 L·kPa/(mol·K). Leave one box empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molarity: c = m ÷ (M·V). Leave one of m, V, c empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilution: C1·V1 = C2·V2. Leave one box empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula of the solute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molar mass of the solute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Relations</name>
    <message>
        <source>pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amount of gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mass of solute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volume of solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>concentration before dilution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volume before dilution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>concentration after dilution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volume after dilution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in every box but one; the empty box is worked out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is below zero. It must be zero or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is below absolute zero (0 K, -273.15 °C).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division by zero: the %1 is 0, so the empty box has no value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the formula of the solute, so that its molar mass is known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 goes beyond the largest number the calculator holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 (%2) is not a number. Type digits with a full stop for the decimal point, such as 101.3 or 2.5E-3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer has the significant figures of the least precise value you give, at least 3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolverWindow</name>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c (speed of light)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>λ (wavelength)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v (frequency)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p = mv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p (linear momentum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m (mass)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v (velocity)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I (electric current)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q (charge)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t (time)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V (volume)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t (temperature)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K (constant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n (number of moles)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M (molar mass)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K = (degrees celcius) + 273</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K (temperature in Kelvin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> + 273</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Stoichiometry</name>
    <message>
        <source>grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>particles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>particles (atoms, molecules or ions), 6.02214076E+23 per mole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L at STP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>litres of gas at STP, 0 °C and 100 kPa: 22.711 L/mol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L at 1 atm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>litres of gas at 0 °C and 1 atm: 22.414 L/mol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL of solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millilitres of a solution of the molarity given beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n = N ÷ NA = %1 ÷ %2 /mol = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n = V ÷ Vm = %1 L ÷ %2 L/mol = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n = c × V = %1 mol/L × %2 mL ÷ 1000 mL/L = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N = n × NA = %1 × %2 /mol = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V = n × Vm = %1 × %2 L/mol = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V = n ÷ c = %1 ÷ %2 mol/L × 1000 mL/L = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>theoretical yield %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limiting: %1 used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 used, %2 left over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Each amount given, in moles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Moles ÷ coefficient for each reactant given; the smallest limits the reaction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   %1: %2 mol ÷ %3 = %4 mol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   The limiting reagent is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. No reactant given: the reaction runs as far as %1 asks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Mole ratios from the coefficients:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   %1: %2 mol %3 × %4/%5 = %6 mol %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Back to the units shown:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   %1 left over: %2 mol − %3 mol = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results are rounded to %1 significant figures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an amount for at least one species.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount of %1 is not a number. Type digits with a full stop for the decimal point, such as 10.0 or 2.5E-3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount of %1 is below zero. An amount or a molarity is zero or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no molar mass, so its amount cannot be in grams. Choose moles or particles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millilitres of a solution of %1 need its molarity (mol/L), above zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amounts for %1 go beyond the largest number the calculator holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The actual yield is not a number. Type digits with a full stop for the decimal point, such as 25.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The theoretical yield of %1 is zero, so no percent yield follows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amounts typed for products are not used while reactants have amounts: the reactants decide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results have the significant figures of the least precise amount you give, at least %1. STP is 0 °C and 100 kPa (22.711 L/mol); 0 °C and 1 atm is 22.414 L/mol.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StructuralFormula</name>
    <message>
        <source>No formula was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot stand in a structural formula.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not read as part of a structure (only C, H, N, O, S and the halogens are).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 counts atoms that bond more than once: how they join is not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gives an atom more bonds than its valence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 leaves an atom with a bond to nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 describes several molecules that no bond joins, not one compound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 closes no parenthesis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bond %1 needs an atom on either side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 describes more atoms than a structural formula is read for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no carbon: it is matched by its element counts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not say how sulfur and oxygen are bonded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StudySheet</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State in atmospheric conditions:</source>
        <extracomment>the column heading of the hydrocarbons&apos; states (gas, liquid, solid); one line of at most 32 narrow letters</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close  Me</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>What are states and phases of matter?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A phase or otherwise known as a state, is matter that is in a single homogenous form that has no different parts within it. For example solid ice would not have gas inside of it, however there can be places where one state transforms into another. Such as ice becomming liquid, or vice versa. This is called a transitional phase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are 3 commonly accepted states / phases of matter. They are &quot;solid, liquid, and gas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What  is chemical equation balancing and how do I do it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What chemical equation balancing is, is numerically making both sides of an equation even. In other words making sure there are the same number of elements on both sides. For example...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> To balance Cu + O2 ----&gt; Cu2O, these are the steps you would take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1) Identify how many of each element are on each side. In this case, on the left side, there is 1 Cu and 2 O. On the right side, there is 2 Cu and 1 O. Therefore if you put a 2 infront of the Cu on the Cu20 to become 2Cu2O, it would make 2O, however since there was a Cu2, and those numbers after and multipled by the number before ( in this case 2x2 = 4). We would end up with 4Cu.  Therefore, to make the left side Cu even, we would put a 4 infont of that Cu. So the final balanced equation would be 4Cu   +    O2 ----&gt;    2Cu2O. If you would like assistance doing hard equations, sign onto live help! </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowTitle</name>
    <message>
        <source>Vorelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Vorelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Name Database Search </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Symbol Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle| Measurement Conversions = Distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle - Carboxylic Acids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle - Aldehydes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle - Alcohols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle - Ethers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle - Ketones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle - Hydrocarbons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle - Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle - Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Matter Phases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Balancing Chemical Equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the Nuclides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radioactive Decay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear Momentum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkedExample</name>
    <message>
        <source>wt of C</source>
        <extracomment>&quot;wt&quot;: weight (mass); &quot;mol. wt&quot;: molecular weight (molar mass). C_10H_16O_3: keep as is (&quot;_&quot; starts a subscript)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mol. wt of C_10H_16O_3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> x 100% = 65.20% of the compound is carbon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wt of H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> x 100% = 8.76 of the compound is hydrogen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wt of O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> x 100% = 26.06% of the compound is oxygen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worked example: %C = (10 x 12.01) / 184.2 x 100% = 65.20% carbon; %H = (16 x 1.008) / 184.2 x 100% = 8.76 hydrogen; %O = (3 x 16.00) / 184.2 x 100% = 26.06% oxygen</source>
        <extracomment>the worked example read aloud; keep the figures, &quot;%C&quot;, &quot;%H&quot; and &quot;%O&quot; as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Save worksheet as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle practice worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed %1 · %2 questions · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: ______________________________    Date: ________________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::ChemistryMain</name>
    <message>
        <source>&amp;Name and Draw…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plot properties…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::ViewMenu</name>
    <message>
        <source>Isotopes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the Nuclides…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radioactive Decay…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Give the time with --time and a unit: vorelle decay C-14 --time 11400y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2), stable</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2), half-life %3</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14), %3 the half-life with its unit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All of it is left after %1; one mole has no activity (0 Bq).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The evaluation gives no half-life for %1 (%2).</source>
        <extracomment>%1 the nuclide&apos;s symbol, %2 what the table says of its half-life (unknown, particle-unstable)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After %1 (%2 half-lives): fraction left %3 (%4 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decay constant: %1 per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity of one mole: %1 Bq at the start, %2 Bq after %3</source>
        <extracomment>%1 and %2 activities in becquerel, %3 the time with its unit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuclide</source>
        <extracomment>Column headings of the nuclides of an element; &quot;u&quot; is the atomic mass unit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass (u)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abundance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decay</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, Z = %3): %n nuclides
</source>
        <extracomment>%1 the element&apos;s name, %2 its symbol, %3 its atomic number, %n how many nuclides follow</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Relative atomic mass from abundances: %1 (standard atomic weight %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file, %2 the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name by the rules:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>condensed formula:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>retained name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>molecular formula:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>molar mass:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InChIKey:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>steps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vorelle plot: %1
Try &quot;vorelle plot --help&quot;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vorelle plot: cannot write %1
</source>
        <extracomment>%1 a file name, or &quot;standard output&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: vorelle plot X Y [--from Z] [--to Z] [--celsius] [--zero] [--svg FILE | --png FILE [--scale N] | --csv FILE]
       vorelle plot --list
A property of the elements (Y) against another (X), as the plot window draws it.
Without a file the plotted points are written to standard output as CSV.

  --from Z, --to Z  the range of atomic numbers (1 to 118 unless given)
  --celsius         temperatures in degrees Celsius rather than kelvin
  --zero            both axes reach zero
  --svg FILE        the picture as SVG
  --png FILE        the picture as PNG, at --scale N pixels per pixel (1 to 8, 2 unless given)
  --csv FILE        the plotted points as CSV (&quot;-&quot;: standard output)
  --list            the quantities and their keys
</source>
        <extracomment>Keep the command, the option names (--from, --svg ...) and FILE, X, Y, Z, N as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a property of the elements against another, as SVG, PNG or CSV (vorelle plot --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs an atomic number from 1 to 118</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give one of --svg, --png and --csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale needs a whole number from 1 to 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give two quantities, X and Y (vorelle plot --list names them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown quantity &quot;%1&quot; (vorelle plot --list names them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from %1 lies above --to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vorelle plot: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>Press OK</source>
        <extracomment>The name a screen reader gives the picture of an &quot;OK&quot; button that closes a window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound names are given in English.</source>
        <extracomment>shown beside compound names, which are only available in English</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>decay</name>
    <message>
        <source>The starting amount must be a number greater than zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount left must be a number greater than zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time must be a number of zero or more; time does not run backwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The half-life must be a number greater than zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount left cannot be more than the starting amount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has decayed, so the half-life cannot be worked out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of it has decayed in no time: the half-life cannot be worked out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer is too large for a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So many half-lives have passed that the amount left is too small for a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The half-life is too small for a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time is too large for a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A time is a number and a unit: 11400y, 3d, 2.5h, 90min or 45s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time needs a unit: s, min, h, d or y (11400y, 3d).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time: use s, min, h, d or y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>drawing</name>
    <message>
        <source>The drawing module cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>namecard</name>
    <message>
        <source>The name by the rules is %1.</source>
        <extracomment>after a formula found for a name that is not the preferred one; %1 the name by the rules</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(named by rule)</source>
        <extracomment>marks a compound search&apos;s answer made by the naming rules, not found in the compound files</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a condensed formula, a SMILES string or a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name by the rules is %1: %2</source>
        <extracomment>%1 is the name the rules give, %2 the rule the typed name broke</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>namedraw::NameDrawWindow</name>
    <message>
        <source>Formula, SMILES or name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula, SMILES or name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systematic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the systematic name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retained:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the retained name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molecular:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the molecular formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the condensed formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molar mass:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InChIKey:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the InChIKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number the chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systematic name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retained name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molecular formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensed formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molar mass</source>
        <extracomment>molar mass in grams per mole</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InChIKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No structure drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing of %1</source>
        <extracomment>%1 the compound&apos;s name and condensed formula</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawing was saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawing could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>naming</name>
    <message>
        <source>A parent chain (meth, eth, prop, but, ...) was expected here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locants are needed for several multiple bonds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of locants does not match the multiplier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;an&quot;, &quot;en&quot; or &quot;yn&quot; was expected after the chain&apos;s stem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An acyl halide needs its halide: chloride, bromide, fluoride or iodide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name should end here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locants were expected after the hyphen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A substituent name ends in &quot;yl&quot; here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A suffix (ol, one, al, oic acid, amine, ...) or the end of the name was expected here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ring needs at least three atoms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A double bond&apos;s locant does not fit the chain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A triple bond&apos;s locant does not fit the chain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locants are needed for several groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group can only sit at the end of the chain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A locant is larger than the chain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bracket is never closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A prefix name was expected here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No prefix or parent name starts here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This prefix needs a locant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This prefix needs locants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A locant is larger than the parent chain or ring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second word should name an anion (-oate).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only esters of one acid group are read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alkyl group was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name has no &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name gives a carbon atom more than four bonds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parent chain is not the longest chain: the longest chain has %1 carbon atoms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbering or the order of the prefixes does not follow the rules (lowest locants: principal group, then multiple bonds, then prefixes; prefixes in alphabetical order).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chain is numbered from the wrong end: the rules give the lowest locants (principal group first, then multiple bonds, then prefixes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than twenty identical groups are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle names rings that stand alone; fused, bridged and linked ring systems are beyond it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rings with atoms other than carbon are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rings of this size are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rings with a triple bond are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle names compounds of carbon, hydrogen, oxygen, nitrogen and the halogens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ions other than carboxylates are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An atom here has an unusual number of bonds (a radical or an unusual valence), which Vorelle does not name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A halogen here is not bonded to carbon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peroxides and other oxygen-oxygen or oxygen-halogen bonds are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water and lone oxygen atoms are not organic compounds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substituted amines, amides and other nitrogen groups are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This nitrogen group is beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imines are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A carbon with two double-bonded oxygens (carbon dioxide) is not named here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This nitrile is beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbonates, carbamates and other carbonyl groups with two heteroatoms are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ketenes and other cumulated carbonyl compounds are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group on a ring carbon is beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This ester is beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alkoxides are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This oxygen is beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anhydrides are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carboxylic acid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carboxylate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>acyl halide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nitrile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aldehyde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ketone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alcohol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chains longer than twenty carbons are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This ion is beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An ester written as a prefix (acyloxy) is beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group as a prefix is beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substituents joined by a double bond (ylidene groups) are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This substituent is beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaturated ring substituents are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This acyl halide is beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several acyl halide groups are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds the most principal characteristic groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a ring ranks before a chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is the longest chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has the most multiple bonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has the most double bonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it carries the most substituents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the free valence gets the lowest locant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the principal characteristic group gets the lowest locant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the multiple bonds get the lowest locants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the double bonds get the lowest locants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the prefixes together get the lowest locants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the prefix cited first in alphabetical order gets the lowest locant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every choice gives the same name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one ester group at a time is named here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no carbon chain or ring to name here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not every principal characteristic group lies on one chain or ring; such names are beyond Vorelle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal characteristic group: %1, cited as the suffix &quot;-%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No characteristic group is cited as a suffix: the parent is a hydrocarbon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>benzene ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>ring of %n carbon atoms</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>chain of %n carbon atoms</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Parent: the %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was chosen because %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbering: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An ester beside a more senior group is beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclic esters (lactones) are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An ester is named as two words: the alkyl group on the oxygen (%1), then the acid&apos;s anion (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This salt is beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salts of more than one acid are beyond what Vorelle names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only salts of a metal and a carboxylic acid are named here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charges of this salt do not add up to zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only salts of carboxylic acids are named here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A salt is named as two words: the metal cation (%1), then the carboxylate anion (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no structure to name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The structure is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compounds without carbon are named by the rules for inorganic compounds, not here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ions are beyond what Vorelle names; salts are named with their cation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At locant %1: %2, from the priorities of the groups (atomic numbers, sphere by sphere).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of the stated arrangement is not cited: it lies off the parent, or the priorities do not decide it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input states no spatial arrangement, so the name has no E/Z or R/S descriptor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retained or traditional name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A branch must follow an atom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bond sign needs an atom after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bracket closes no branch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bond signs in a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dot must stand between two complete parts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ring number must follow an atom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%&quot; needs two digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bond sign needs an atom before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A branch is never closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This ring number is never closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An atom cannot bond to itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These two atoms are bonded twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two ends of this ring bond differ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No atom of a SMILES string starts here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An element symbol is missing here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an element symbol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;]&quot; expected here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aromatic ring cannot be given alternating double bonds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>naming::Namer</name>
    <message>
        <source>Prefix %1 at %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nuclear</name>
    <message>
        <source>electron capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α decay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>β+ decay (positron emission)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>γ emission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nuclear fission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nuclear fusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The products already have a larger mass number than the reactants: no particle has a negative mass number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No particle has mass number %1 and charge %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The missing particle would have mass number %1 and atomic number %2, which is no known nuclide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A side of the equation has an empty place between two plus signs, or no species at all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a nuclide or particle. Write nuclides as U-238, 238U or uranium-238, and particles as n, p, e-, e+, α (or He-4) or γ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one unknown &quot;?&quot; can be worked out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mass number is not conserved: %1 on the left, %2 on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charge (atomic number) is not conserved: %1 on the left, %2 on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both sides hold the same nuclei: nothing changes, so this is no nuclear reaction.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nucleus</name>
    <message>
        <source>stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chain ends here</source>
        <extracomment>The chain stops at a nuclide whose decay leads to no single daughter in the table.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protons: %1, neutrons: %2, mass number: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic mass: %1 u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-life: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural abundance: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin and parity: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isomers: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is stable: it has no half-life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The half-life of %1 is not known (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nucleus::Chart</name>
    <message>
        <source>stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>β+ decay or electron capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α decay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other decay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nucleus::ChartWindow</name>
    <message>
        <source>&amp;Go to nuclide:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to nuclide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double lines: magic numbers 2, 8, 20, 28, 50, 82, 126</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the nuclides, scrolled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a nuclide, or move to it with the arrow keys and press Enter, to see its details and decay chain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No nuclide &quot;%1&quot; in the chart.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nucleus::DecayChainView</name>
    <message>
        <source>Decay chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nucleus::DecayWindow</name>
    <message>
        <source>atoms</source>
        <extracomment>The unit of a number of atoms in the decay calculator.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radioactive decay: N = N0 · (1/2)^(t ÷ T½). Leave one of N0, N, t and T½ empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;uclide:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use its &amp;half-life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use its half-life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N0 and N as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amount of substance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of atoms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N0 and N &amp;as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N0 (at the start)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N (left after the time t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t (time passed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T½ (half-life)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;decay chain of the nuclide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the decay chain of the nuclide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave exactly one of the four boxes empty: that one is worked out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decay constant λ = ln 2 ÷ T½ = %1 s⁻¹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 per %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 atoms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an activity of %2 Bq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(molar mass of %1: %2 g/mol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the activity of a mass, take the half-life from a nuclide: its molar mass is needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nucleus::IsotopesWindow</name>
    <message>
        <source>&amp;Element:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic mass (u)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural abundance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decay modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin and parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Relative atomic mass from abundances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isotopes of %1 (Z = %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isotopes of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“Relative atomic mass from abundances” works it out from this table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no isotope found in nature with a known abundance, so its relative atomic mass cannot be worked from abundances.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Relative atomic mass of %1 from the abundances of its isotopes in nature (%n in all): Σ(abundance × mass) ÷ Σ abundance = %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The standard atomic weight is %1; the difference is %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nucleus::NuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nuclides</name>
    <message>
        <source>%1 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 millisecond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 microseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 microsecond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nanoseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nanosecond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>particle-unstable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <extracomment>A half-life from the trends of neighbouring nuclides, not measured.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>β+ decay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α decay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>isomeric transition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other decay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>share unknown</source>
        <extracomment>A decay mode that has been seen but whose share is not known.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, half-life %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>periodic::PeriodicPage</name>
    <message>
        <source>Isotopes of %1…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plots</name>
    <message>
        <source>%1 against %2</source>
        <extracomment>The plot&apos;s title: the quantity on the Y axis against the one on the X axis.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plots::PlotView</name>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No element has values for both axes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plots::PlotWindow</name>
    <message>
        <source>X axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From atomic number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To atomic number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <extracomment>Sets the range of atomic numbers back to every element, 1 to 118.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All atomic numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axes from &amp;zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axes from zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;X axis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Y axis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;emperatures in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elements to plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticked elements</source>
        <extracomment>A list of every element with a tick box; the ticked ones are plotted when &quot;Show&quot; is &quot;Ticked elements&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;PNG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save S&amp;VG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save plot as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save plot as SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save plotted points as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-block</source>
        <extracomment>%1 is the block&apos;s letter: s, p, d or f.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plotting</name>
    <message>
        <source>Atomic number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>covalent radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>melting point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (g/cm³; gases at 0 °C and 101.325 kPa)</source>
        <extracomment>The unit of the density axis; the gases&apos; densities are those at standard temperature and pressure.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No value: %1</source>
        <extracomment>Followed by the symbols of the elements the plot leaves out, for want of a figure.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(estimate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(gas at 0 °C and 101.325 kPa)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>Your name cannot be read: %1</source>
        <extracomment>%1 why a typed name cannot be read</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name gives the same structure; the preferred name is %1.</source>
        <extracomment>%1 the preferred name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are the right atoms, but write the condensed structural formula, which shows how they join.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the condensed structural formula, such as CH3CH(OH)CH3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
