<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
    <name>CompoundSearch</name>
    <message>
        <source>How to search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Results Here ---&gt;</source>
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
</context>
<context>
    <name>DistanceChart</name>
    <message>
        <source>Distance Conversion Chart</source>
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
        <source>Ex: C10H16O3, Ca(OH)2, CuSO4୵H2O</source>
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
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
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
</context>
<context>
    <name>PracticeWindow</name>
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
        <source>New round</source>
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
        <source>Answer</source>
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
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print worksheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RelationWindow</name>
    <message>
        <source>Formula of the solute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molar mass of the solute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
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
    <name>StudySheet</name>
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
        <source>Vorelle Tutorials| Matter Phases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Balancing Chemical Equations</source>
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
    <name>Worksheet</name>
    <message>
        <source>%1, seed %2</source>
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
</context>
</TS>
