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
        <translation>Ce programme se veut un ouvrage de référence et un guide pour résoudre des problèmes <byte value="xd"/>
de chimie, mais il ne doit pas remplacer un vrai travail d&apos;étude. <byte value="xd"/>
L&apos;auteur décline toute responsabilité pour les décisions prises sur la base des <byte value="xd"/>
informations contenues dans ce programme ou produites avec lui.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Vorelle</source>
        <translation>Vorelle</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>The author of this program takes no reponsiblity for any usage of this program.</source>
        <translation>L&apos;auteur de ce programme décline toute responsabilité quant à son utilisation.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Vorelle program icon</source>
        <translation>Icône du programme Vorelle</translation>
    </message>
    <message>
        <source>Writes a mail to the author</source>
        <translation>Écrit un courriel à l&apos;auteur</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Ouvre la page d&apos;accueil de l&apos;auteur</translation>
    </message>
    <message>
        <source>Version: </source>
        <extracomment>followed by the program&apos;s version number</extracomment>
        <translation>Version : </translation>
    </message>
</context>
<context>
    <name>AmountsSection</name>
    <message>
        <source>Amounts: type one or more; every other row follows.</source>
        <translation>Quantités&#xa0;: saisissez-en une ou plus&#xa0;; les autres lignes suivent.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Masse molaire</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Molarity (mol/L)</source>
        <translatorcomment>concentration molaire, shortened: the column heading has about 97 px on one line</translatorcomment>
        <translation>Conc. (mol/L)</translation>
    </message>
    <message>
        <source>Limiting reagent:</source>
        <translation>Réactif limitant&#xa0;:</translation>
    </message>
    <message>
        <source>Limiting reagent</source>
        <translation>Réactif limitant</translation>
    </message>
    <message>
        <source>Amounts message</source>
        <translation>Message sur les quantités</translation>
    </message>
    <message>
        <source>Actual yield of</source>
        <translatorcomment>quantité obtenue, shortened: the caption has about 81 px on one line before the box</translatorcomment>
        <translation>Qté obtenue de</translation>
    </message>
    <message>
        <source>Actual yield</source>
        <translation>Quantité obtenue</translation>
    </message>
    <message>
        <source>Percent yield:</source>
        <translation>Rendement&#xa0;:</translation>
    </message>
    <message>
        <source>Percent yield</source>
        <translation>Rendement en pourcentage</translation>
    </message>
    <message>
        <source>Amounts of the species</source>
        <translation>Quantités des espèces</translation>
    </message>
    <message>
        <source>Product of the actual yield</source>
        <translation>Produit de la quantité obtenue</translation>
    </message>
    <message>
        <source>Show working</source>
        <translation>Afficher le calcul</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>no molar mass</source>
        <translation>pas de masse molaire</translation>
    </message>
    <message>
        <source>none: amounts of products only</source>
        <translation>aucun&#xa0;: quantités des produits seulement</translation>
    </message>
    <message>
        <source>Reactant %1</source>
        <translation>Réactif %1</translation>
    </message>
    <message>
        <source>Product %1</source>
        <translation>Produit %1</translation>
    </message>
    <message>
        <source>Amount of %1</source>
        <translation>Quantité de %1</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unité de %1</translation>
    </message>
    <message>
        <source>Molarity of %1 in mol/L</source>
        <translation>Concentration de %1 en mol/L</translation>
    </message>
</context>
<context>
    <name>AromaticPicture</name>
    <message>
        <source>Hydrocarbon Reference Sheet</source>
        <translation>Fiche de référence des hydrocarbures</translation>
    </message>
    <message>
        <source>Skeletal drawings of aromatic hydrocarbons, each named below: Benzene, Naphthalene, Anthracene; Phenanthrene, Pyrene, Coronene; Azulene.</source>
        <extracomment>the compound names are those drawn under the pictures, in English: keep them as written</extracomment>
        <translation>Formules topologiques d&apos;hydrocarbures aromatiques, chacune nommée en dessous : Benzene, Naphthalene, Anthracene ; Phenanthrene, Pyrene, Coronene ; Azulene.</translation>
    </message>
</context>
<context>
    <name>BalancerWindow</name>
    <message>
        <source>Unbalanced equation:</source>
        <translation>Équation non équilibrée&#xa0;:</translation>
    </message>
    <message>
        <source>Unbalanced equation</source>
        <translation>Équation non équilibrée</translation>
    </message>
    <message>
        <source>For example: Cu + O2 -&gt; Cu2O. Charges: Fe^3+, SO4^2-, e^-. States such as (aq) may follow. Coefficients you type are worked out afresh.</source>
        <translation>Par exemple&#xa0;: Cu + O2 -&gt; Cu2O. Charges&#xa0;: Fe^3+, SO4^2-, e^-. Des états comme (aq) peuvent suivre. Les coefficients saisis sont recalculés.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Balanced equation:</source>
        <translation>Équation équilibrée&#xa0;:</translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation>Équation équilibrée</translation>
    </message>
</context>
<context>
    <name>ChemistryMain</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tableau périodique</translation>
    </message>
    <message>
        <source>Activates the Periodic Table</source>
        <translation>Affiche le tableau périodique</translation>
    </message>
    <message>
        <source>Aromatic Hydrocarbons</source>
        <translation>Hydrocarbures aromatiques</translation>
    </message>
    <message>
        <source>Shows drawings of aromatic hydrocarbons</source>
        <translation>Montre des dessins d&apos;hydrocarbures aromatiques</translation>
    </message>
    <message>
        <source>Chem Equation Solvers</source>
        <translation>Résolution d&apos;équations</translation>
    </message>
    <message>
        <source>Chemistry Tutorials</source>
        <translation>Tutoriels de chimie</translation>
    </message>
    <message>
        <source>Compound Name Searcher</source>
        <translation>Recherche par nom de composé</translation>
    </message>
    <message>
        <source>Search for names of coupounds at the click of a button</source>
        <translation>Trouvez les noms de composés d&apos;un simple clic</translation>
    </message>
    <message>
        <source>Compound Symbol Searcher</source>
        <translation>Recherche par formule de composé</translation>
    </message>
    <message>
        <source>Chemical Study Sheets</source>
        <translation>Fiches de révision de chimie</translation>
    </message>
    <message>
        <source>Opens the Chemical Study Sheets</source>
        <translation>Ouvre les fiches de révision de chimie</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Calcul de masse molaire</translation>
    </message>
    <message>
        <source>Activates Molar Mass Calculator</source>
        <translation>Ouvre le calcul de masse molaire</translation>
    </message>
    <message>
        <source>Calculating Molar Weight</source>
        <translation>Masse molaire pas à pas</translation>
    </message>
    <message>
        <source>Measurement Conversion</source>
        <translation>Conversion d&apos;unités</translation>
    </message>
    <message>
        <source>Convert various units of measurement</source>
        <translation>Convertir diverses unités de mesure</translation>
    </message>
    <message>
        <source>Chemical Equation Solvers</source>
        <translation>Résolution d&apos;équations chimiques</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>Forum d&apos;entraide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>Practice and Worksheets…</source>
        <translation>Exercices et fiches d&apos;exercices…</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>ColourViews</name>
    <message>
        <source>Legend: </source>
        <translation>Légende&#xa0;: </translation>
    </message>
    <message>
        <source>Colour scale: </source>
        <translation>Échelle de couleurs&#xa0;: </translation>
    </message>
    <message>
        <source>from %1 (dark purple) through blue and green to %2 (yellow); grey: no value known</source>
        <translation>de %1 (violet foncé) à %2 (jaune) en passant par le bleu et le vert&#xa0;; gris&#xa0;: valeur inconnue</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Sans valeur</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Température en kelvins</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Température&#xa0;:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Phase at %1: </source>
        <translation>État à %1&#xa0;: </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>No element has the symbol, atomic number or name &quot;%1&quot;.</source>
        <translation>Aucun élément n&apos;a le symbole, le numéro atomique ou le nom «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>molar mass and composition by mass of each formula</source>
        <translation>masse molaire et composition massique de chaque formule</translation>
    </message>
    <message>
        <source>the equation balanced with the smallest whole coefficients</source>
        <translation>l&apos;équation équilibrée avec les plus petits coefficients entiers</translation>
    </message>
    <message>
        <source>the name of the compound with each formula</source>
        <translation>le nom du composé de chaque formule</translation>
    </message>
    <message>
        <source>the formula of the compound with this name</source>
        <translation>la formule du composé portant ce nom</translation>
    </message>
    <message>
        <source>an element&apos;s details as the periodic table shows them</source>
        <translation>les détails d&apos;un élément tels que le tableau périodique les affiche</translation>
    </message>
    <message>
        <source>vorelle: cannot write to standard output: %1
</source>
        <translation>vorelle&#xa0;: impossible d&apos;écrire sur la sortie standard&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Usage: vorelle [COMMAND [--json] ARGUMENT...]
Vorelle, a study aid for school chemistry. Without a command it opens its windows;
with one it prints the answer the windows give.

Commands:
</source>
        <translation>Utilisation&#xa0;: vorelle [COMMANDE [--json] ARGUMENT...]
Vorelle, une aide à l&apos;étude de la chimie au collège et au lycée. Sans commande, il ouvre ses fenêtres&#xa0;;
avec une commande, il affiche la réponse que donnent les fenêtres.

Commandes&#xa0;:
</translation>
    </message>
    <message>
        <source>vorelle: %1
Try &quot;vorelle --help&quot;.
</source>
        <translation>vorelle&#xa0;: %1
Essayez «&#xa0;vorelle --help&#xa0;».
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 nécessite %2</translation>
    </message>
    <message>
        <source>every nuclide of an element: mass, abundance, half-life, decay</source>
        <translation>tous les nucléides d&apos;un élément&#xa0;: masse, abondance, demi-vie, désintégration</translation>
    </message>
    <message>
        <source>the name by the rules of each structure, with the steps (--svg/--png FILE: its drawing)</source>
        <translation>le nom selon les règles de chaque structure, avec les étapes (--svg/--png FILE&#xa0;: son dessin)</translation>
    </message>
    <message>
        <source>the structure a name stands for, its formulas and mass (--svg/--png FILE: its drawing)</source>
        <translation>la structure que désigne un nom, ses formules et sa masse (--svg/--png FILE&#xa0;: son dessin)</translation>
    </message>
    <message>
        <source>the fraction left after a time (90 min, 2 d, 11400 y) and the activity of one mole</source>
        <translation>la fraction restante au bout d&apos;une durée (90 min, 2 d, 11400 y) et l&apos;activité d&apos;une mole</translation>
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
Options&#xa0;:
  --json      un objet JSON par réponse, un par ligne (clés&#xa0;: voir la page de manuel)
  -h, --help  cette aide
  --version   la version du programme
  --          ce qui suit est un argument, même s&apos;il commence par «&#xa0;--&#xa0;»
Les options se placent avant ou après les arguments, sous la forme --nom valeur ou --nom=valeur, chacune une fois.
Une durée (decay --time) est un nombre écrit comme dans votre langue et une unité&#xa0;: s, min, h, d, y
ou un mot d&apos;unité (jours, days, Tage, años).

Mettez entre guillemets un nom ou une équation qui contient des espaces ou «&#xa0;&gt;&#xa0;»&#xa0;: vorelle balance &quot;Cu + O2 -&gt; Cu2O&quot;.
Les fichiers de référence Elements.mdb, compoundnamedb.mdb et compoundsymboldb.mdb sont lus
dans le dossier du programme.

Code de sortie&#xa0;: 0 toutes les questions ont une réponse&#xa0;; 1 les données de référence n&apos;ont pas de réponse&#xa0;;
2 entrée illisible ou ligne de commande incompréhensible&#xa0;;
3 un fichier de référence est absent ou illisible&#xa0;;
4 la réponse ou un fichier n&apos;a pas pu être écrit (sortie standard ou disque plein ou fermé&#xa0;;
un fichier existant reste alors tel qu&apos;il était).
</translation>
    </message>
    <message>
        <source>ΔH°, ΔS°, ΔG and K of an equation from standard data, with the working (T: 500K, 25C)</source>
        <translation>ΔH°, ΔS°, ΔG et K d&apos;une équation à partir des données standard, avec le calcul (T : 500K, 25C)</translation>
    </message>
    <message>
        <source>the exact pH of each solution (&quot;0.1 M CH3COOH + 0.1 M CH3COONa&quot;), its species and the classroom shortcut</source>
        <translation>le pH exact de chaque solution (&quot;0.1 M CH3COOH + 0.1 M CH3COONa&quot;), ses espèces et l&apos;approximation scolaire</translation>
    </message>
    <message>
        <source>a titration (&quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;): equivalence points, pKa, indicators</source>
        <translation>un titrage (&quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;) : points d&apos;équivalence, pKa, indicateurs</translation>
    </message>
    <message>
        <source>the molar solubility of each salt from its Ksp, in water or with a common ion</source>
        <translation>la solubilité molaire de chaque sel d&apos;après son Ks, dans l&apos;eau ou avec un ion commun</translation>
    </message>
    <message>
        <source>a cell (&quot;Zn|Zn2+||Cu2+|Cu&quot;): E°, the positive electrode, the equation, ΔrG°</source>
        <translation>une pile (&quot;Zn|Zn2+||Cu2+|Cu&quot;) : E°, l&apos;électrode positive, l&apos;équation, ΔrG°</translation>
    </message>
</context>
<context>
    <name>CompoundSearch</name>
    <message>
        <source>How to search:</source>
        <translation>Mode d&apos;emploi&#xa0;:</translation>
    </message>
    <message>
        <source>Search Results Here ---&gt;</source>
        <translation>Résultats ici ---&gt;</translation>
    </message>
    <message>
        <source>Enter the compound in the search box below, for example: CoCl2. Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translation>Saisissez le composé ci-dessous, par exemple&#xa0;: CoCl2, puis cliquez sur le bouton de recherche. S&apos;il ne figure pas dans la base de données, écrivez-nous à </translation>
    </message>
    <message>
        <source>Enter Search Here ---&gt;</source>
        <translation>Saisir la recherche ---&gt;</translation>
    </message>
    <message>
        <source>Enter Search Here</source>
        <translation>Saisir la recherche ici</translation>
    </message>
    <message>
        <source>Click here to search</source>
        <translation>Cliquez ici pour chercher</translation>
    </message>
    <message>
        <source>Enter the compound name in the search box below, for example: Chromyl chloride Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translation>Saisissez le nom du composé ci-dessous, par exemple&#xa0;: Chromyl chloride, puis lancez la recherche. S&apos;il ne figure pas dans la base de données, écrivez-nous à </translation>
    </message>
    <message>
        <source>Name suggestions</source>
        <translation>Suggestions de noms</translation>
    </message>
    <message>
        <source>Compound search</source>
        <translation>Recherche de composés</translation>
    </message>
    <message>
        <source>Sorry, no matches found.</source>
        <translation>Désolé, aucun résultat trouvé.</translation>
    </message>
    <message>
        <source>Search Results Here</source>
        <translation>Résultats ici</translation>
    </message>
</context>
<context>
    <name>DistanceChart</name>
    <message>
        <source>Distance Conversion Chart</source>
        <translation>Tableau de conversion des distances</translation>
    </message>
    <message>
        <source>inches (in) to centimeters (cm)</source>
        <translation>pouces (in) en centimètres (cm)</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>feet (ft) to meters (m)</source>
        <translation>pieds (ft) en mètres (m)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>pied</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pieds</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>mètres</translation>
    </message>
    <message>
        <source>yard (yd) to meters (m)</source>
        <extracomment>the chart&apos;s heading says &quot;yard&quot; in the singular</extracomment>
        <translation>yard (yd) en mètres (m)</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>yard</translation>
    </message>
    <message>
        <source>yards</source>
        <translation>yards</translation>
    </message>
    <message>
        <source>miles (mi) to kilometers (km)</source>
        <translation>miles (mi) en kilomètres (km)</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mile</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>miles</translation>
    </message>
</context>
<context>
    <name>ElementPanel</name>
    <message>
        <source>Element Name:</source>
        <extracomment>the label of the element&apos;s name in the periodic table&apos;s detail panel</extracomment>
        <translation>Nom de l&apos;élément&#xa0;:</translation>
    </message>
    <message>
        <source>Atomic Number:</source>
        <translation>Numéro atomique&#xa0;:</translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol):</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation>Masse molaire&#xa0;:</translation>
    </message>
    <message>
        <source>Classification:</source>
        <extracomment>the element&apos;s family (alkali metals, halogens...)</extracomment>
        <translation>Famille&#xa0;:</translation>
    </message>
    <message>
        <source>Phase:</source>
        <extracomment>the element&apos;s state of matter at room temperature (solid, liquid, gas)</extracomment>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Electrons per shell:</source>
        <translation>Électrons par couche&#xa0;:</translation>
    </message>
    <message>
        <source>Electron Configuration:</source>
        <translation>Configuration électronique&#xa0;:</translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translatorcomment>the line goes on with the value (&quot;629.88 K(356.73 °C, 674.11 °F)&quot;) and must end before the colour legend to its right: about 60 px for this caption</translatorcomment>
        <translation>Fusion&#xa0;:</translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translatorcomment>the line goes on with the value (&quot;629.88 K(356.73 °C, 674.11 °F)&quot;) and must end before the colour legend to its right: about 60 px for this caption</translatorcomment>
        <translation>Ébullition&#xa0;:</translation>
    </message>
    <message>
        <source>Half Life:</source>
        <extracomment>of the element&apos;s most stable isotopes</extracomment>
        <translation>Demi-vie&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ElementProperty</name>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Électronégativité (Pauling)</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Rayon covalent</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Première énergie d&apos;ionisation</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Point d&apos;ébullition</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Année de découverte</translation>
    </message>
</context>
<context>
    <name>ElementValue</name>
    <message>
        <source>unknown</source>
        <extracomment>the colour of an element</extracomment>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>connu depuis l&apos;Antiquité</translation>
    </message>
    <message>
        <source>none (no solid at 101.325 kPa, liquid down to 0 K)</source>
        <translation>aucun (pas de solide à 101.325 kPa, liquide jusqu&apos;à 0 K)</translation>
    </message>
    <message>
        <source>non-metal</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>non-métal</translation>
    </message>
    <message>
        <source>noble gases</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>gaz nobles</translation>
    </message>
    <message>
        <source>Alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Métaux alcalins</translation>
    </message>
    <message>
        <source>alkaline earth metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>métaux alcalino-terreux</translation>
    </message>
    <message>
        <source>metalloids</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>métalloïdes</translation>
    </message>
    <message>
        <source>nonmetals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>non-métaux</translation>
    </message>
    <message>
        <source>Nonmetals, chalcogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Non-métaux, chalcogènes</translation>
    </message>
    <message>
        <source>halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>halogènes</translation>
    </message>
    <message>
        <source>alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>métaux alcalins</translation>
    </message>
    <message>
        <source>poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>métaux pauvres</translation>
    </message>
    <message>
        <source>transition metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>métaux de transition</translation>
    </message>
    <message>
        <source>transition metals </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>métaux de transition </translation>
    </message>
    <message>
        <source>presumably poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>probablement des métaux pauvres</translation>
    </message>
    <message>
        <source>presumably halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>probablement des halogènes</translation>
    </message>
    <message>
        <source>lanthanides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>lanthanides</translation>
    </message>
    <message>
        <source>lanthanides </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>lanthanides </translation>
    </message>
    <message>
        <source>actinides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>actinides</translation>
    </message>
    <message>
        <source>gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>gaz</translation>
    </message>
    <message>
        <source>soild</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>solide</translation>
    </message>
    <message>
        <source>solid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>solide</translation>
    </message>
    <message>
        <source>liquid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>liquide</translation>
    </message>
    <message>
        <source>probably liquid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>probablement liquide</translation>
    </message>
    <message>
        <source>presumably a solid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>probablement solide</translation>
    </message>
    <message>
        <source>presumably a gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>probablement gazeux</translation>
    </message>
    <message>
        <source>colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>incolore</translation>
    </message>
    <message>
        <source>silvery white/grey</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanc argenté/gris</translation>
    </message>
    <message>
        <source>white-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris-blanc métallique</translation>
    </message>
    <message>
        <source>black-brown</source>
        <extracomment>the colour of an element</extracomment>
        <translation>brun-noir</translation>
    </message>
    <message>
        <source>black (graphite),colorless (diamond)</source>
        <extracomment>the colour of an element</extracomment>
        <translation>noir (graphite),incolore (diamant)</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>jaune pâle</translation>
    </message>
    <message>
        <source>silvery white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanc argenté métallique</translation>
    </message>
    <message>
        <source>shiny gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris brillant</translation>
    </message>
    <message>
        <source>silvery</source>
        <extracomment>the colour of an element</extracomment>
        <translation>argenté</translation>
    </message>
    <message>
        <source>dark gray with a bluish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris foncé à reflets bleutés</translation>
    </message>
    <message>
        <source>waxy white/ red/black/ colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanc cireux/ rouge/noir/ incolore</translation>
    </message>
    <message>
        <source>lemon yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>jaune citron</translation>
    </message>
    <message>
        <source>yellowish green</source>
        <extracomment>the colour of an element</extracomment>
        <translation>vert jaunâtre</translation>
    </message>
    <message>
        <source>silvery white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanc argenté</translation>
    </message>
    <message>
        <source>silvery gray-white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris-blanc argenté métallique</translation>
    </message>
    <message>
        <source>silver-gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>métal gris argenté</translation>
    </message>
    <message>
        <source>silvery metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>argenté métallique</translation>
    </message>
    <message>
        <source>lustrous metallic with a grayish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>métallique brillant à reflets grisâtres</translation>
    </message>
    <message>
        <source>metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris métallique</translation>
    </message>
    <message>
        <source>lustrous, metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>brillant, métallique</translation>
    </message>
    <message>
        <source>metallic pinkish red</source>
        <extracomment>the colour of an element</extracomment>
        <translation>rouge rosé métallique</translation>
    </message>
    <message>
        <source>bluish pale gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris pâle bleuté</translation>
    </message>
    <message>
        <source>grayish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanc grisâtre</translation>
    </message>
    <message>
        <source>gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris métallique</translation>
    </message>
    <message>
        <source>gas/liquid: red-brown solid: metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gaz/liq.&#xa0;: brun-rouge, solide&#xa0;: métallique</translation>
    </message>
    <message>
        <source>gray white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanc gris</translation>
    </message>
    <message>
        <source>shiny gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>métal gris brillant</translation>
    </message>
    <message>
        <source>lustrous white metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>métal blanc brillant</translation>
    </message>
    <message>
        <source>silvery bluish-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris bleuté argenté métallique</translation>
    </message>
    <message>
        <source>silvery lustrous gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris argenté brillant</translation>
    </message>
    <message>
        <source>violet-dark gray, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris foncé violacé, brillant</translation>
    </message>
    <message>
        <source>silvery gold</source>
        <extracomment>the colour of an element</extracomment>
        <translation>or argenté</translation>
    </message>
    <message>
        <source>silvery gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris argenté</translation>
    </message>
    <message>
        <source>gray steel</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris acier</translation>
    </message>
    <message>
        <source>gray blue</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris bleu</translation>
    </message>
    <message>
        <source>grayish white, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanc grisâtre, brillant</translation>
    </message>
    <message>
        <source>silvery, blue cast</source>
        <extracomment>the colour of an element</extracomment>
        <translation>argenté, reflets bleus</translation>
    </message>
    <message>
        <source>metallic yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>jaune métallique</translation>
    </message>
    <message>
        <source>bluish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanc bleuté</translation>
    </message>
    <message>
        <source>lustrous silver</source>
        <extracomment>the colour of an element</extracomment>
        <translation>argent brillant</translation>
    </message>
    <message>
        <source>metallic (presumed)</source>
        <extracomment>the colour of an element</extracomment>
        <translation>métallique (présumé)</translation>
    </message>
    <message>
        <source>, probably silvery white or  gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>, probablement blanc argenté ou gris</translation>
    </message>
    <message>
        <source>probably silvery white or metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>prob. blanc argenté ou gris métallique</translation>
    </message>
    <message>
        <source>unknown, probably colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>inconnue, probablement incolore</translation>
    </message>
    <message>
        <source>silvery white, yellowish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanc argenté, reflets jaunâtres</translation>
    </message>
    <message>
        <source>metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>métallique</translation>
    </message>
    <message>
        <source>silvery, often with black tarnish</source>
        <extracomment>the colour of an element</extracomment>
        <translation>argenté, souvent terni de noir</translation>
    </message>
    <message>
        <source>bright, silvery metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation>éclat métallique argenté et vif</translation>
    </message>
    <message>
        <source>silvery gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris argenté métallique</translation>
    </message>
    <message>
        <source>It&apos;s half life is so long it is considered stable.</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation>si longue qu&apos;il est considéré comme stable.</translation>
    </message>
</context>
<context>
    <name>EnergeticsSection</name>
    <message>
        <source>Energetics ▴</source>
        <translation>Énergétique ▴</translation>
    </message>
    <message>
        <source>Energetics ▾</source>
        <translation>Énergétique ▾</translation>
    </message>
    <message>
        <source>Energetics</source>
        <translation>Énergétique</translation>
    </message>
    <message>
        <source>Opens the enthalpy, entropy and Gibbs energy of the equation below</source>
        <translation>Ouvre en dessous l&apos;enthalpie, l&apos;entropie et l&apos;enthalpie libre de l&apos;équation</translation>
    </message>
    <message>
        <source>Energetics from standard data at 298 K: state of each species</source>
        <translation>Énergétique à partir des données standard à 298 K : état de chaque espèce</translation>
    </message>
    <message>
        <source>States of the species</source>
        <translation>États des espèces</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Température :</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Energetics answer</source>
        <translation>Résultat énergétique</translation>
    </message>
    <message>
        <source>State of %1</source>
        <extracomment>%1 a species of the equation</extracomment>
        <translation>État de %1</translation>
    </message>
    <message>
        <source>Balance an equation first.</source>
        <translation>Équilibrez d&apos;abord une équation.</translation>
    </message>
</context>
<context>
    <name>Equation</name>
    <message>
        <source>Nothing stands before the arrow: write the reactants there.</source>
        <translation>Rien ne précède la flèche&#xa0;: écrivez-y les réactifs.</translation>
    </message>
    <message>
        <source>Nothing stands after the arrow: write the products there.</source>
        <translation>Rien ne suit la flèche&#xa0;: écrivez-y les produits.</translation>
    </message>
    <message>
        <source>Type an equation first, such as Cu + O2 -&gt; Cu2O.</source>
        <translation>Saisissez d&apos;abord une équation, comme Cu + O2 -&gt; Cu2O.</translation>
    </message>
    <message>
        <source>The equation has no arrow: write the reactants, then -&gt;, then the products.</source>
        <translation>L&apos;équation n&apos;a pas de flèche&#xa0;: écrivez les réactifs, puis -&gt;, puis les produits.</translation>
    </message>
    <message>
        <source>This equation cannot be balanced: no whole coefficients conserve every element and the charge with every species taking part. Check the formulas and the charges.</source>
        <translation>Cette équation ne peut pas être équilibrée&#xa0;: aucun jeu de coefficients entiers ne conserve chaque élément et la charge avec toutes les espèces présentes. Vérifiez les formules et les charges.</translation>
    </message>
    <message>
        <source>This equation mixes several reactions: it can be balanced in more than one independent way. Write each reaction as an equation of its own.</source>
        <translation>Cette équation mélange plusieurs réactions&#xa0;: elle peut être équilibrée de plusieurs façons indépendantes. Écrivez chaque réaction dans une équation distincte.</translation>
    </message>
    <message>
        <source>The coefficients of this equation are too long to show.</source>
        <translation>Les coefficients de cette équation sont trop longs pour être affichés.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an element symbol: symbols begin with a capital letter.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 à la position %2 n&apos;est pas un symbole d&apos;élément&#xa0;: un symbole commence par une majuscule.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an element symbol.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 à la position %2 n&apos;est pas un symbole d&apos;élément.</translation>
    </message>
    <message>
        <source>The number %1 at character %2 must follow an element symbol or a closing bracket.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Le nombre %1 à la position %2 doit suivre un symbole d&apos;élément ou une parenthèse fermante.</translation>
    </message>
    <message>
        <source>The count %1 at character %2 is not allowed: a count is a whole number from 1 to %3.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;); %3: the largest count allowed</extracomment>
        <translation>L&apos;indice %1 à la position %2 n&apos;est pas permis&#xa0;: un indice est un nombre entier de 1 à %3.</translation>
    </message>
    <message>
        <source>The brackets at character %1 are nested too deeply.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Les parenthèses à la position %1 sont trop imbriquées.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 has no matching &apos;%3&apos;.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;); %3: the bracket that would close it</extracomment>
        <translation>&apos;%1&apos; à la position %2 n&apos;a pas de &apos;%3&apos; correspondant.</translation>
    </message>
    <message>
        <source>The brackets at character %1 hold nothing.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Les parenthèses à la position %1 ne contiennent rien.</translation>
    </message>
    <message>
        <source>The dot at character %1 stands inside brackets.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Le point à la position %1 se trouve entre parenthèses.</translation>
    </message>
    <message>
        <source>Nothing stands before the dot at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Rien ne précède le point à la position %1.</translation>
    </message>
    <message>
        <source>%1 at character %2 cannot stand in a formula.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 à la position %2 ne peut pas figurer dans une formule.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 is never closed.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>&apos;%1&apos; à la position %2 n&apos;est jamais fermé.</translation>
    </message>
    <message>
        <source>Nothing follows the dot at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Rien ne suit le point à la position %1.</translation>
    </message>
    <message>
        <source>%1 at character %2 holds no element symbol.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 à la position %2 ne contient aucun symbole d&apos;élément.</translation>
    </message>
    <message>
        <source>%1 at character %2 holds more atoms than can be counted.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 à la position %2 contient plus d&apos;atomes qu&apos;on ne peut en compter.</translation>
    </message>
    <message>
        <source>The charge %1 at character %2 is not a charge: write a caret, a number if it is not 1, and a sign, as in ^2+ or ^-.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>La charge %1 à la position %2 n&apos;est pas une charge&#xa0;: écrivez un accent circonflexe, un nombre s&apos;il est différent de 1, puis un signe, comme ^2+ ou ^-.</translation>
    </message>
    <message>
        <source>The charge %1 at character %2 is not a charge.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>La charge %1 à la position %2 n&apos;est pas une charge.</translation>
    </message>
    <message>
        <source>%1 at character %2 is ambiguous: write the charge after a caret, as in Fe^3+ or SO4^2-.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 à la position %2 est ambigu&#xa0;: écrivez la charge après un accent circonflexe, comme Fe^3+ ou SO4^2-.</translation>
    </message>
    <message>
        <source>%1 at character %2 is a number, not a species.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 à la position %2 est un nombre, pas une espèce chimique.</translation>
    </message>
    <message>
        <source>Two numbers stand before the species at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Deux nombres précèdent l&apos;espèce à la position %1.</translation>
    </message>
    <message>
        <source>%1 at character %2 has a blank inside it: write each species without blanks.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 à la position %2 contient une espace&#xa0;: écrivez chaque espèce sans espace.</translation>
    </message>
    <message>
        <source>The charge at character %1 has no formula before it.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>La charge à la position %1 n&apos;est précédée d&apos;aucune formule.</translation>
    </message>
    <message>
        <source>The &apos;+&apos; at character %1 has no species before it.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Le &apos;+&apos; à la position %1 n&apos;est précédé d&apos;aucune espèce.</translation>
    </message>
    <message>
        <source>The &apos;+&apos; at character %1 has no species after it.</source>
        <translation>Le &apos;+&apos; à la position %1 n&apos;est suivi d&apos;aucune espèce.</translation>
    </message>
    <message numerus="yes">
        <source>The equation is longer than %n characters.</source>
        <translation>
            <numerusform>L&apos;équation dépasse %n caractère.</numerusform>
            <numerusform>L&apos;équation dépasse %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>The equation has a second arrow at character %1: write one reaction with one arrow.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>L&apos;équation a une deuxième flèche à la position %1&#xa0;: écrivez une seule réaction avec une seule flèche.</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>no formula was entered.</source>
        <translation>aucune formule n&apos;a été saisie.</translation>
    </message>
    <message>
        <source>%1 is not an element symbol (a symbol is a capital letter, maybe followed by small letters).</source>
        <translation>%1 n&apos;est pas un symbole d&apos;élément (un symbole est une majuscule, éventuellement suivie de minuscules).</translation>
    </message>
    <message>
        <source>%1 cannot stand here: an element symbol starts with a capital letter.</source>
        <translation>%1 ne peut pas figurer ici&#xa0;: un symbole d&apos;élément commence par une majuscule.</translation>
    </message>
    <message>
        <source>%1 cannot stand here: a count follows a symbol or a closing bracket.</source>
        <translation>%1 ne peut pas figurer ici&#xa0;: un indice suit un symbole ou une parenthèse fermante.</translation>
    </message>
    <message>
        <source>a blank cannot stand in a formula.</source>
        <translation>une espace ne peut pas figurer dans une formule.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a formula.</source>
        <translation>%1 ne peut pas figurer dans une formule.</translation>
    </message>
    <message>
        <source>the count %1 is 0 or starts with 0.</source>
        <translation>l&apos;indice %1 vaut 0 ou commence par 0.</translation>
    </message>
    <message>
        <source>at %1 the formula counts more than %2 atoms of one element.</source>
        <translation>à la position %1, la formule compte plus de %2 atomes d&apos;un même élément.</translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation>%1 n&apos;est jamais fermé.</translation>
    </message>
    <message>
        <source>%1 closes no parenthesis or bracket.</source>
        <translation>%1 ne ferme aucune parenthèse ni aucun crochet.</translation>
    </message>
    <message>
        <source>%1 does not match the bracket it closes.</source>
        <translation>%1 ne correspond pas à la parenthèse qu&apos;il ferme.</translation>
    </message>
    <message>
        <source>the brackets closed by %1 hold nothing.</source>
        <translation>les parenthèses fermées par %1 ne contiennent rien.</translation>
    </message>
    <message>
        <source>brackets are nested more than %1 deep.</source>
        <translation>les parenthèses sont imbriquées sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>the dot %1 must stand between two parts of a formula, as in CuSO4.5H2O.</source>
        <translation>le point %1 doit se trouver entre deux parties d&apos;une formule, comme dans CuSO4.5H2O.</translation>
    </message>
    <message>
        <source>the number %1 is not followed by a formula.</source>
        <translation>le nombre %1 n&apos;est pas suivi d&apos;une formule.</translation>
    </message>
    <message>
        <source>No formula was entered.</source>
        <translation>Aucune formule n&apos;a été saisie.</translation>
    </message>
    <message>
        <source>Character %1 of %2: %3</source>
        <translation>Caractère %1 sur %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>FormulaMass</name>
    <message>
        <source>The atomic mass stored for &quot;%1&quot; is not a positive number: %2</source>
        <translation>La masse atomique enregistrée pour «&#xa0;%1&#xa0;» n&apos;est pas un nombre positif&#xa0;: %2</translation>
    </message>
    <message>
        <source>The formula cannot be read.<byte value="xd"/>
%1</source>
        <translation>La formule ne peut pas être lue.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The element &quot;%1&quot; has no atomic mass in %2, so the mass of %3 cannot be calculated.</source>
        <translation>L&apos;élément «&#xa0;%1&#xa0;» n&apos;a pas de masse atomique dans %2, la masse de %3 ne peut donc pas être calculée.</translation>
    </message>
    <message>
        <source>The mass of %1 is too large to calculate: the atomic mass of &quot;%2&quot; in %3, times its count, goes beyond the largest number the calculator holds.</source>
        <translation>La masse de %1 est trop grande pour être calculée&#xa0;: la masse atomique de «&#xa0;%2&#xa0;» dans %3, multipliée par son nombre d&apos;atomes, dépasse le plus grand nombre que la calculatrice peut contenir.</translation>
    </message>
    <message>
        <source>The atomic mass of &quot;%1&quot; could not be read from %2.<byte value="xd"/>
Description: %3<byte value="xd"/>
Number: %4</source>
        <translation>La masse atomique de «&#xa0;%1&#xa0;» n&apos;a pas pu être lue dans %2.<byte value="xd"/>
Description&#xa0;: %3<byte value="xd"/>
Numéro&#xa0;: %4</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation>Masse (g/mol)</translation>
    </message>
    <message>
        <source>% by Mass</source>
        <translation>% en masse</translation>
    </message>
</context>
<context>
    <name>FormulaMassSection</name>
    <message>
        <source>Enter a Formula</source>
        <translation>Saisir une formule</translation>
    </message>
    <message>
        <source>Calculate Formula Mass</source>
        <translation>Calculer pour la formule</translation>
    </message>
    <message>
        <source>Formula Mass</source>
        <translation>Masse molaire</translation>
    </message>
    <message>
        <source>Formula Mass in g/mol</source>
        <translation>Masse molaire en g/mol</translation>
    </message>
    <message>
        <source>Composition by mass</source>
        <translation>Composition massique</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Calcul de masse molaire</translation>
    </message>
    <message>
        <source>Ex: C10H16O3, Ca(OH)2, CuSO4·5H2O</source>
        <translation>Ex. : C10H16O3, Ca(OH)2, CuSO4·5H2O</translation>
    </message>
</context>
<context>
    <name>HalfLifeNote</name>
    <message>
        <source>31P is stable with 16 neutrons, 32P = %1, 33P = %2</source>
        <extracomment>a half-life note; %1 and %2: half-lives with their units (&quot;14.28 d&quot;)</extracomment>
        <translation>31P stable (16 neutrons), 32P = %1, 33P = %2</translation>
    </message>
    <message>
        <source>Most copper radioisotopes have half lives of minutes or less; the longest lived, 67Cu, has a half life of %1</source>
        <extracomment>a half-life note; %1: a half-life with its unit (&quot;61.8 h&quot;)</extracomment>
        <translation>La plupart des radio-isotopes du cuivre ont des demi-vies de quelques minutes ou moins ; le plus durable, 67Cu, a une demi-vie de %1</translation>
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
        <translation>268Db = environ %1</translation>
    </message>
    <message>
        <source>271Sg = about %1</source>
        <translation>271Sg = environ %1</translation>
    </message>
    <message>
        <source>270Bh = about %1</source>
        <translation>270Bh = environ %1</translation>
    </message>
    <message>
        <source>269Hs = about %1</source>
        <translation>269Hs = environ %1</translation>
    </message>
    <message>
        <source>isotopes mass 279 and 281 are %1 and %2</source>
        <extracomment>a half-life note; %1, %2: half-lives with their units</extracomment>
        <translation>isotopes 279 et 281 : %1 et %2</translation>
    </message>
    <message>
        <source>280Rg = %1</source>
        <translation>280Rg = %1</translation>
    </message>
    <message>
        <source>285Cn = about %1</source>
        <translation>285Cn = environ %1</translation>
    </message>
    <message>
        <source>284Nh = about %1</source>
        <translation>284Nh = environ %1</translation>
    </message>
    <message>
        <source>289Fl = about %1</source>
        <translation>289Fl = environ %1</translation>
    </message>
    <message>
        <source>288Mc = about %1</source>
        <translation>288Mc = environ %1</translation>
    </message>
    <message>
        <source>293Lv = about %1</source>
        <translation>293Lv = environ %1</translation>
    </message>
    <message>
        <source>294Ts = about %1</source>
        <translation>294Ts = environ %1</translation>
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
        <translation>239Pu : %1. L&apos;isotope le plus stable est 244Pu, avec une demi-vie d&apos;environ %2</translation>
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
        <translation>266Lr = environ %1, 262Lr = %2</translation>
    </message>
    <message>
        <source>The most stable being 247Bk = %1, 248Bk = &gt;%2, 249Bk = %3</source>
        <extracomment>a half-life note; %1, %2, %3: half-lives with their units</extracomment>
        <translation>Le plus stable : 247Bk = %1, 248Bk = &gt;%2, 249Bk = %3</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The choice of language could not be saved in %1; it holds for this session only.</source>
        <extracomment>%1: the settings file&apos;s path</extracomment>
        <translation>Le choix de la langue n&apos;a pas pu être enregistré dans %1 ; il ne vaut que pour cette session.</translation>
    </message>
</context>
<context>
    <name>Lookups</name>
    <message>
        <source>The atomic mass stored for %1 is empty</source>
        <translation>La masse atomique enregistrée pour %1 est vide</translation>
    </message>
    <message>
        <source>The atomic mass stored for %1 is not a number: %2</source>
        <translation>La masse atomique enregistrée pour %1 n&apos;est pas un nombre&#xa0;: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>The search could not read the file %1.<byte value="xd"/>
Description: %2<byte value="xd"/>
Number: %3</source>
        <translation>La recherche n&apos;a pas pu lire le fichier %1.<byte value="xd"/>
Description&#xa0;: %2<byte value="xd"/>
Numéro&#xa0;: %3</translation>
    </message>
    <message>
        <source>Sorry, no matches found.</source>
        <translation>Désolé, aucun résultat trouvé.</translation>
    </message>
    <message numerus="yes">
        <source>%n compounds have the formula %1:</source>
        <extracomment>%n: how many compounds (two or more); %1: their formula</extracomment>
        <translation>
            <numerusform>%n composé a la formule %1 :</numerusform>
            <numerusform>%n composés ont la formule %1 :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainPages</name>
    <message>
        <source>To begin a tutorial, click on its button below.</source>
        <translation>Pour commencer un tutoriel, cliquez sur son bouton ci-dessous.</translation>
    </message>
    <message>
        <source>Some IONS you SHOULD remember</source>
        <translation>Quelques IONS à CONNAÎTRE</translation>
    </message>
    <message>
        <source>SO42- is sulfate. (no sub/superscripts here) SO42- means there is 4 oxygen and a negative charge of 2</source>
        <translation>SO42- est le sulfate. (pas d&apos;indices ici) SO42-&#xa0;: 4 atomes d&apos;oxygène et une charge négative de 2</translation>
    </message>
    <message>
        <source>NO3- is nitrate.</source>
        <translation>NO3- est l&apos;ion nitrate.</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation>Le saviez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Positively charged ions are called cations</source>
        <translation>Les ions positifs sont appelés cations</translation>
    </message>
    <message>
        <source>Negatively charged ions are called anions</source>
        <translation>Les ions négatifs sont appelés anions</translation>
    </message>
    <message>
        <source>Valency: The number of bonds an atom can form</source>
        <translation>Valence&#xa0;: le nombre de liaisons qu&apos;un atome peut former</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>To start a study sheet click on one below to start.</source>
        <translation>Pour ouvrir une fiche de révision, cliquez sur l&apos;une d&apos;elles ci-dessous.</translation>
    </message>
    <message>
        <source>Avaliable Study Sheets</source>
        <translation>Fiches de révision disponibles</translation>
    </message>
    <message>
        <source>List of Chemical Equations</source>
        <translation>Liste des équations chimiques</translation>
    </message>
    <message>
        <source>Suppose for instance, you had a compound  and wanted to know the percentage of  particular element. You can do so here.</source>
        <translation>Supposons par exemple que vous ayez un composé et vouliez connaître le pourcentage d&apos;un élément donné. Vous pouvez le faire ici.</translation>
    </message>
    <message>
        <source>For ex: we have C10 H16 O3, and would like to know  the percentage of C (Carbon) that is in it.</source>
        <translation>Par ex.&#xa0;: nous avons C10 H16 O3 et voulons connaître le pourcentage de C (carbone) qu&apos;il contient.</translation>
    </message>
    <message>
        <source>The first thing we need to  find out is the molar weight of  the entire compound C10 H 16 O3. You can use the molar mass calculator included in this program to get the molar mass of each element and multiply it by how many there are of them.  </source>
        <translation>Il faut d&apos;abord trouver la masse molaire du composé entier C10 H 16 O3. Vous pouvez utiliser le calcul de masse molaire de ce programme pour obtenir la masse molaire de chaque élément et la multiplier par son nombre d&apos;atomes.  </translation>
    </message>
    <message>
        <source>Once you have the molar  weight  of all  of a single element  in a compound, divide that by the total molar weight and muliply it by 100 to get the percentage. Below is an example.</source>
        <translation>Une fois la masse de tous les atomes d&apos;un même élément du composé connue, divisez-la par la masse molaire totale et multipliez par 100 pour obtenir le pourcentage. Voici un exemple.</translation>
    </message>
    <message>
        <source>Phases / States of Matter</source>
        <translation>Phases / états de la matière</translation>
    </message>
    <message>
        <source>How to balance Chemical Equations</source>
        <translation>Comment équilibrer une équation chimique</translation>
    </message>
    <message>
        <source>Study Sheet of  Carboxylic Acids</source>
        <translation>Fiche&#xa0;: acides carboxyliques</translation>
    </message>
    <message>
        <source>Study Sheet of Aldehydes</source>
        <translation>Fiche&#xa0;: aldéhydes</translation>
    </message>
    <message>
        <source>Study Sheet of Alcohols</source>
        <translation>Fiche&#xa0;: alcools</translation>
    </message>
    <message>
        <source>Study Sheet of Ethers</source>
        <translation>Fiche&#xa0;: éthers-oxydes</translation>
    </message>
    <message>
        <source>Study Sheet of Ketones</source>
        <translation>Fiche&#xa0;: cétones</translation>
    </message>
    <message>
        <source>Study Sheet of Hydrocarbons</source>
        <translation>Fiche&#xa0;: hydrocarbures</translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation>Vitesse de la lumière, longueur d&apos;onde et fréquence </translation>
    </message>
    <message>
        <source>Linear Momentum </source>
        <translation>Quantité de mouvement </translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation>Loi de Charles</translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation>Quantité de matière</translation>
    </message>
    <message>
        <source>Electric Current </source>
        <translation>Intensité du courant </translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation>Conversion des degrés Celsius en kelvins </translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation>Équilibrer une équation chimique</translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation>Loi des gaz parfaits</translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation>Solutions&#xa0;: concentration et dilution</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Right.</source>
        <translation>Juste.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <translation>Faux. La réponse est %1.</translation>
    </message>
    <message>
        <source>A symbol is one capital letter, then small letters (Co is cobalt, CO is carbon monoxide).</source>
        <translation>Un symbole est une majuscule suivie de minuscules (Co est le cobalt, CO le monoxyde de carbone).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number below a billion. %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier inférieur à un milliard. %2</translation>
    </message>
    <message>
        <source>Every substance takes part, so no coefficient is 0.</source>
        <translation>Chaque substance participe à la réaction, aucun coefficient ne vaut donc 0.</translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: divide by %1 to get %2. Not scored.</source>
        <translation>Équilibrée, mais pas avec les plus petits entiers&#xa0;: divisez par %1 pour obtenir %2. Pas de point.</translation>
    </message>
    <message>
        <source>Symbols start with a capital letter, then small letters.</source>
        <translation>Les symboles commencent par une majuscule, suivie de minuscules.</translation>
    </message>
    <message>
        <source>That is not a formula. %1</source>
        <translation>Ce n&apos;est pas une formule. %1</translation>
    </message>
    <message>
        <source>Type an answer first.</source>
        <translation>Tapez d&apos;abord une réponse.</translation>
    </message>
    <message>
        <source>Press Enter to go on.</source>
        <translation>Appuyez sur Entrée pour continuer.</translation>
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
        <translation>Comment les réponses sont corrigées&#xa0;:
- Les symboles des éléments doivent s&apos;écrire avec une majuscule suivie de minuscules (Na, et non na ou NA)&#xa0;: la casse fait partie du symbole (Co est le cobalt, CO le monoxyde de carbone).
- Les noms sont comparés sans tenir compte de la casse ni des espaces en trop&#xa0;; sulfur et sulphur, aluminium et aluminum, caesium et cesium sont tous deux acceptés.
- Une masse molaire est juste à 0,01 g/mol ou 0,1&#xa0;% près (la plus grande des deux tolérances) de la masse calculée avec les masses atomiques du programme&#xa0;: les sommes de masses atomiques arrondies à deux décimales sont donc justes&#xa0;; le nombre peut être suivi de «&#xa0;g/mol&#xa0;», et une virgule peut remplacer le point décimal.
- Coefficients&#xa0;: un nombre entier par substance, dans l&apos;ordre, séparés par des espaces (tapez 1 là où aucun nombre ne serait écrit). Les plus petits nombres entiers sont justes, car une équation équilibrée s&apos;écrit avec eux. Un multiple entier de ceux-ci conserve chaque atome&#xa0;: il est donc distingué d&apos;une réponse fausse comme équilibré mais non réduit, mais il ne rapporte pas de point.
- Une formule est juste si elle contient les mêmes atomes que la réponse (H2O ou OH2).
- Nommer des composés organiques&#xa0;: un nom est juste si, relu selon les règles de l&apos;UICPA, il donne la même structure (un nom qui y parvient sans être le nom préféré est juste, et le nom préféré est affiché)&#xa0;; une formule est juste si c&apos;est une formule semi-développée ou une chaîne SMILES de la même structure (la formule brute seule ne suffit pas&#xa0;: des isomères la partagent). Le corrigé donne le nom préféré, le calcul ses étapes.
- Une réponse vide, ou du texte là où un nombre est attendu, n&apos;est pas corrigée&#xa0;: la question attend une vraie réponse.
Entrée valide la réponse à une question&#xa0;; Entrée à nouveau passe à la suivante. Une série compte 10 questions.</translation>
    </message>
    <message>
        <source>Type the molar mass as a number, such as %1 (g/mol may follow).</source>
        <extracomment>%1: an example figure, already written with the user&apos;s decimal sign</extracomment>
        <translation>Tapez la masse molaire sous forme de nombre, par exemple %1 (g/mol peut suivre).</translation>
    </message>
    <message numerus="yes">
        <source>Type %n whole numbers, one for each substance in order, separated by blanks (for example %1).</source>
        <extracomment>%n: how many numbers; %1: an example of them (&quot;1 1 1&quot;)</extracomment>
        <translation>
            <numerusform>Tapez %n nombre entier, un par substance dans l&apos;ordre, séparés par des espaces (par exemple %1).</numerusform>
            <numerusform>Tapez %n nombres entiers, un par substance dans l&apos;ordre, séparés par des espaces (par exemple %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This equation has %n substances.</source>
        <translation>
            <numerusform>Cette équation a %n substance.</numerusform>
            <numerusform>Cette équation a %n substances.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You typed %n numbers.</source>
        <translation>
            <numerusform>Vous avez tapé %n nombre.</numerusform>
            <numerusform>Vous avez tapé %n nombres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That answer is too long: no answer here needs more than %n characters.</source>
        <translation>
            <numerusform>Cette réponse est trop longue : aucune réponse ici ne dépasse %n caractère.</numerusform>
            <numerusform>Cette réponse est trop longue : aucune réponse ici ne dépasse %n caractères.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MolarMassPage</name>
    <message>
        <source>Enter the element you wish to find the  mass for, and enter the quality you need  in the second textbox. The result will  go in the Result box below.</source>
        <translation>Saisissez l&apos;élément dont vous cherchez la masse, puis la quantité voulue dans la seconde zone de texte. Le résultat s&apos;affichera dans la zone Résultat ci-dessous.</translation>
    </message>
    <message>
        <source>Hint: If you click on an element in the periodic table, the element symbol will automatically be entered here.</source>
        <translation>Astuce&#xa0;: si vous cliquez sur un élément du tableau périodique, son symbole est saisi ici automatiquement.</translation>
    </message>
    <message>
        <source>Enter Element Symbol</source>
        <translation>Symbole de l&apos;élément</translation>
    </message>
    <message>
        <source>Element Name: Ex: He</source>
        <translation>Élément&#xa0;: ex. He</translation>
    </message>
    <message>
        <source>Enter Element Quantity</source>
        <translation>Quantité d&apos;élément</translation>
    </message>
    <message>
        <source>Quantity: 2</source>
        <translation>Quantité&#xa0;: 2</translation>
    </message>
    <message>
        <source>Result in g/mol</source>
        <translation>Résultat en g/mol</translation>
    </message>
    <message>
        <source>Calculate Molar Mass</source>
        <translation>Calculer la masse molaire</translation>
    </message>
    <message>
        <source>Clear all text box fields</source>
        <translation>Effacer toutes les zones de texte</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Calcul de masse molaire</translation>
    </message>
    <message>
        <source>Please enter the element quantity as a whole number from -32768 to 32767.<byte value="xd"/>
A fraction is rounded to the nearest whole number.</source>
        <translation>Veuillez saisir la quantité d&apos;élément sous forme de nombre entier de -32768 à 32767.<byte value="xd"/>
Une fraction est arrondie à l&apos;entier le plus proche.</translation>
    </message>
    <message>
        <source>Error - Called from %1 Function - Extract_Mass</source>
        <translation>Erreur - appelée depuis la fonction %1 - Extract_Mass</translation>
    </message>
    <message>
        <source>Description: %1<byte value="xd"/>
Number: %2</source>
        <translation>Description&#xa0;: %1<byte value="xd"/>
Numéro&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; holds more than one comma or full stop, so it is not clear which is the decimal sign. Type the number without thousands separators, with one comma or one full stop for the decimals, such as 2,5 or 2.5.</source>
        <translation>«&#xa0;%1&#xa0;» contient plus d&apos;une virgule ou d&apos;un point, on ne sait donc pas lequel est le séparateur décimal. Tapez le nombre sans séparateur de milliers, avec une seule virgule ou un seul point pour les décimales, par exemple 2,5 ou 2.5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a comma: type the number without thousands separators, with a full stop for the decimals, such as 1234.5.</source>
        <translation>«&#xa0;%1&#xa0;» contient une virgule&#xa0;: tapez le nombre sans séparateur de milliers, avec un point pour les décimales, par exemple 1234.5.</translation>
    </message>
    <message>
        <source>Type digits with a comma for the decimals, such as %1.</source>
        <extracomment>%1: an example number, already written with the decimal comma</extracomment>
        <translation>Tapez des chiffres avec une virgule comme séparateur décimal, par exemple %1.</translation>
    </message>
    <message>
        <source>Type digits with a full stop for the decimal point, such as %1.</source>
        <extracomment>%1: an example number, already written with the decimal point</extracomment>
        <translation>Tapez des chiffres avec un point comme séparateur décimal, par exemple %1.</translation>
    </message>
    <message>
        <source>Type digits with a comma for the decimals, such as %1 or %2.</source>
        <extracomment>%1 and %2: example numbers, already written with the decimal comma</extracomment>
        <translation>Tapez des chiffres avec une virgule comme séparateur décimal, par exemple %1 ou %2.</translation>
    </message>
    <message>
        <source>Type digits with a full stop for the decimal point, such as %1 or %2.</source>
        <extracomment>%1 and %2: example numbers, already written with the decimal point</extracomment>
        <translation>Tapez des chiffres avec un point comme séparateur décimal, par exemple %1 ou %2.</translation>
    </message>
</context>
<context>
    <name>PeriodicPage</name>
    <message>
        <source>Halogens</source>
        <translation>Halogènes</translation>
    </message>
    <message>
        <source>Legend: Halogens</source>
        <translation>Légende&#xa0;: halogènes</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Non classés</translation>
    </message>
    <message>
        <source>Legend: Unclassified</source>
        <translation>Légende&#xa0;: non classés</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Métalloïdes</translation>
    </message>
    <message>
        <source>Legend: Metalloids</source>
        <translation>Légende&#xa0;: métalloïdes</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanides</translation>
    </message>
    <message>
        <source>Legend: Lanthanides</source>
        <translation>Légende&#xa0;: lanthanides</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>Gaz nobles</translation>
    </message>
    <message>
        <source>Legend: Noble gases</source>
        <translation>Légende&#xa0;: gaz nobles</translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translatorcomment>autres non-métaux, shortened: the legend button has about 89 px on one line</translatorcomment>
        <translation>Autres non-mét.</translation>
    </message>
    <message>
        <source>Legend: Other non-metals</source>
        <translation>Légende&#xa0;: autres non-métaux</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinides</translation>
    </message>
    <message>
        <source>Legend: Actinides</source>
        <translation>Légende&#xa0;: actinides</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>Non-métaux</translation>
    </message>
    <message>
        <source>Legend: Non-metals</source>
        <translation>Légende&#xa0;: non-métaux</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Métaux alcalins</translation>
    </message>
    <message>
        <source>Legend: Alkali Metals</source>
        <translation>Légende&#xa0;: métaux alcalins</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translatorcomment>métaux de transition, shortened: the legend button has about 89 px on one line</translatorcomment>
        <translation>Mét. de transition</translation>
    </message>
    <message>
        <source>Legend: Transition metal</source>
        <translation>Légende&#xa0;: métaux de transition</translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation>Métaux pauvres</translation>
    </message>
    <message>
        <source>Legend: Poor metals</source>
        <translation>Légende&#xa0;: métaux pauvres</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>Alcalino-terreux</translation>
    </message>
    <message>
        <source>Legend: Alkaline earth metals</source>
        <translation>Légende&#xa0;: métaux alcalino-terreux</translation>
    </message>
    <message>
        <source>57- 71</source>
        <translation>57- 71</translation>
    </message>
    <message>
        <source>Lanthanides 57 to 71, listed below</source>
        <translation>Lanthanides 57 à 71, listés ci-dessous</translation>
    </message>
    <message>
        <source>89- 103</source>
        <translation>89- 103</translation>
    </message>
    <message>
        <source>Actinides 89 to 103, listed below</source>
        <translation>Actinides 89 à 103, listés ci-dessous</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Period</source>
        <translatorcomment>room: 57 px on one line at 12 pt, about 7 characters and no descender (the label is one line high: the tail of g, p, q is cut); “Période” needs 59 px</translatorcomment>
        <translation>Pér.</translation>
    </message>
    <message>
        <source>* Elements 57-71 are Lanthanides. </source>
        <translation>* Les éléments 57-71 sont les lanthanides. </translation>
    </message>
    <message>
        <source>* Elements 89-103 are Actinides.</source>
        <translation>* Les éléments 89-103 sont les actinides.</translation>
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
        <translation>Détails sur l&apos;élément</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>Nom de l&apos;élément&#xa0;:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translatorcomment>the line goes on with the value (&quot;629.88 K(356.73 °C, 674.11 °F)&quot;) and must end before the colour legend to its right: about 60 px for this caption</translatorcomment>
        <translation>Fusion&#xa0;:</translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translatorcomment>the line goes on with the value (&quot;629.88 K(356.73 °C, 674.11 °F)&quot;) and must end before the colour legend to its right: about 60 px for this caption</translatorcomment>
        <translation>Ébullition&#xa0;:</translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>État&#xa0;: </translation>
    </message>
    <message>
        <source>Atomic Number: </source>
        <translation>Numéro atomique&#xa0;: </translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol): </source>
        <translation>Masse molaire&#xa0;: </translation>
    </message>
    <message>
        <source>Classification:</source>
        <translation>Famille&#xa0;:</translation>
    </message>
    <message>
        <source>Elections per shell:</source>
        <translation>Électrons par couche&#xa0;:</translation>
    </message>
    <message>
        <source>Election Configuration:</source>
        <translation>Configuration électronique&#xa0;:</translation>
    </message>
    <message>
        <source>Half Life: </source>
        <translation>Demi-vie&#xa0;: </translation>
    </message>
    <message>
        <source>Periodic Table Color Legend: Color Coded.</source>
        <translation>Légende des couleurs du tableau périodique.</translation>
    </message>
    <message>
        <source>&amp;Colour by</source>
        <translation>&amp;Colorer selon</translation>
    </message>
    <message>
        <source>Family (as designed)</source>
        <translation>Famille (d&apos;origine)</translation>
    </message>
    <message>
        <source>States at a temperature</source>
        <translation>États à une température</translation>
    </message>
    <message>
        <source>Phase: %1 at %2</source>
        <extracomment>the phase of the element shown, at the temperature the slider sets: &quot;Phase: solid at 300 K&quot;</extracomment>
        <translation>État&#xa0;: %1 à %2</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Période %1</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Name of the element: %1</source>
        <translation>Nom de l&apos;élément&#xa0;: %1</translation>
    </message>
    <message>
        <source>Symbol of the element: %1</source>
        <translation>Symbole de l&apos;élément&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is the symbol of %2, atomic number %3.</source>
        <translation>%1 est le symbole de l&apos;élément %2, numéro atomique %3.</translation>
    </message>
    <message>
        <source>Molar mass of %1 (g/mol)</source>
        <translation>Masse molaire de %1 (g/mol)</translation>
    </message>
    <message>
        <source>Name of the compound: %1</source>
        <translation>Nom du composé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Formula of: %1</source>
        <translation>Formule de&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is %2.</source>
        <translation>%1 se nomme %2.</translation>
    </message>
    <message>
        <source>Element names and symbols</source>
        <translation>Noms et symboles des éléments</translation>
    </message>
    <message>
        <source>Molar mass of a formula</source>
        <translation>Masse molaire d&apos;une formule</translation>
    </message>
    <message>
        <source>Balancing equations</source>
        <translation>Équilibrer des équations</translation>
    </message>
    <message>
        <source>Compound names and formulas</source>
        <translation>Noms et formules des composés</translation>
    </message>
    <message>
        <source>First 20 elements</source>
        <translation>Les 20 premiers éléments</translation>
    </message>
    <message>
        <source>Main-group elements</source>
        <translation>Éléments des groupes principaux</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Tous les éléments</translation>
    </message>
    <message>
        <source>Give the formula of: %1</source>
        <extracomment>a practice question; %1 is a condensed structural formula</extracomment>
        <translation>Donnez la formule de&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name the compound: %1</source>
        <translation>Nommez le composé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name the compound / Give the formula</source>
        <translation>Nommer le composé / Donner la formule</translation>
    </message>
    <message numerus="yes">
        <source>Balance: %1 (%n coefficients)</source>
        <extracomment>%1: the equation to balance; %n: how many coefficients it needs</extracomment>
        <translation>
            <numerusform>Équilibrer : %1 (%n coefficient)</numerusform>
            <numerusform>Équilibrer : %1 (%n coefficients)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Exercises</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation>Éléments&#xa0;:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Graine&#xa0;:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Nouvelle série</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation>Votre réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Questions on a worksheet:</source>
        <translation>Questions par fiche&#xa0;:</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <translation>Imprimer la fiche…</translation>
    </message>
    <message>
        <source>How answers are marked</source>
        <translation>Comment les réponses sont corrigées</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Elements to practise</source>
        <translation>Éléments à travailler</translation>
    </message>
    <message>
        <source>Questions on a worksheet</source>
        <translation>Questions par fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>Score&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Round over (seed %1)</source>
        <translation>Série terminée (graine %1)</translation>
    </message>
    <message>
        <source>You scored %1 of %2.</source>
        <translation>Vous avez obtenu %1 sur %2.</translation>
    </message>
    <message>
        <source>Press Enter for a new round with the next seed.</source>
        <translation>Appuyez sur Entrée pour une nouvelle série avec la graine suivante.</translation>
    </message>
    <message>
        <source>Question %1 of %2 (seed %3)</source>
        <translation>Question %1 sur %2 (graine %3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Type your answer and press Enter.</source>
        <translation>Tapez votre réponse et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Choose at least one exercise.</source>
        <translation>Choisissez au moins un exercice.</translation>
    </message>
    <message>
        <source> No printer is set up on this computer, so it was not printed.</source>
        <translation> Aucune imprimante n&apos;est configurée sur cet ordinateur, elle n&apos;a donc pas été imprimée.</translation>
    </message>
    <message>
        <source> Printing failed.</source>
        <translation> L&apos;impression a échoué.</translation>
    </message>
    <message>
        <source> It was sent to the printer.</source>
        <translation> Elle a été envoyée à l&apos;imprimante.</translation>
    </message>
    <message>
        <source>The worksheet could not be written to %1: %2</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>La fiche d&apos;exercices n&apos;a pas pu être enregistrée dans %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>The worksheet (seed %1, %n questions and the answer key) was saved to %2.</source>
        <extracomment>%1: the seed, a number; %n: how many questions; %2: the file&apos;s path</extracomment>
        <translation>
            <numerusform>La fiche d&apos;exercices (graine %1, %n question et le corrigé) a été enregistrée dans %2.</numerusform>
            <numerusform>La fiche d&apos;exercices (graine %1, %n questions et le corrigé) a été enregistrée dans %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print worksheet</source>
        <translation>Imprimer la fiche d&apos;exercices</translation>
    </message>
</context>
<context>
    <name>ReferenceDb</name>
    <message>
        <source>%1 is %2, not a database file</source>
        <translation>%1 est %2, pas un fichier de base de données</translation>
    </message>
    <message>
        <source>%1 in %2 is a %3, not a table</source>
        <translation>%1 dans %2 est de type %3, pas une table</translation>
    </message>
    <message>
        <source>Reading %1 took longer than %2 ms and was stopped</source>
        <translation>La lecture de %1 a duré plus de %2 ms et a été interrompue</translation>
    </message>
    <message>
        <source>%1 is in use by another program; close it there and try again</source>
        <translation>%1 est utilisé par un autre programme&#xa0;; fermez-le dans ce programme et réessayez</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt SQL is not installed</source>
        <translation>Le pilote SQLite de Qt SQL n&apos;est pas installé</translation>
    </message>
    <message>
        <source>Invalid table or column name in a lookup of %1</source>
        <translation>Nom de table ou de colonne invalide dans une recherche de %1</translation>
    </message>
</context>
<context>
    <name>RelationWindow</name>
    <message>
        <source>Formula of the solute</source>
        <translation>Formule du soluté</translation>
    </message>
    <message>
        <source>Molar mass of the solute</source>
        <translation>Masse molaire du soluté</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Ideal gas law</source>
        <translation>Loi des gaz parfaits</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Molarity: c = m ÷ (M·V). Leave one of m, V, c empty.</source>
        <translation>Concentration&#xa0;: c = m ÷ (M·V). Laissez m, V ou c vide.</translation>
    </message>
    <message>
        <source>Dilution</source>
        <translation>Dilution</translation>
    </message>
    <message>
        <source>Dilution: C1·V1 = C2·V2. Leave one box empty.</source>
        <translation>Dilution&#xa0;: C1·V1 = C2·V2. Laissez une case vide.</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unité de %1</translation>
    </message>
    <message>
        <source>Calculate %1</source>
        <translation>Calculer %1</translation>
    </message>
    <message>
        <source>Ideal gas law: P·V = n·R·T, with R = %1 L·kPa/(mol·K). Leave one box empty.</source>
        <extracomment>%1: the gas constant, 8.314462618, written by the program in the user&apos;s notation</extracomment>
        <translation>Loi des gaz parfaits : P·V = n·R·T, avec R = %1 L·kPa/(mol·K). Laissez une case vide.</translation>
    </message>
</context>
<context>
    <name>Relations</name>
    <message>
        <source>pressure</source>
        <translation>pression</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>amount of gas</source>
        <translation>quantité de gaz</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>température</translation>
    </message>
    <message>
        <source>mass of solute</source>
        <translation>masse de soluté</translation>
    </message>
    <message>
        <source>volume of solution</source>
        <translation>volume de solution</translation>
    </message>
    <message>
        <source>molarity</source>
        <translation>concentration molaire</translation>
    </message>
    <message>
        <source>concentration before dilution</source>
        <translation>concentration avant dilution</translation>
    </message>
    <message>
        <source>volume before dilution</source>
        <translation>volume avant dilution</translation>
    </message>
    <message>
        <source>concentration after dilution</source>
        <translation>concentration après dilution</translation>
    </message>
    <message>
        <source>volume after dilution</source>
        <translation>volume après dilution</translation>
    </message>
    <message>
        <source>Fill in every box but one; the empty box is worked out.</source>
        <translation>Remplissez toutes les cases sauf une&#xa0;; la case vide est calculée.</translation>
    </message>
    <message>
        <source>The %1 is below zero. It must be zero or more.</source>
        <translation>La grandeur «&#xa0;%1&#xa0;» est négative. Elle doit être positive ou nulle.</translation>
    </message>
    <message>
        <source>Division by zero: the %1 is 0, so the empty box has no value.</source>
        <translation>Division par zéro&#xa0;: la grandeur «&#xa0;%1&#xa0;» vaut 0, la case vide n&apos;a donc pas de valeur.</translation>
    </message>
    <message>
        <source>Type the formula of the solute, so that its molar mass is known.</source>
        <translation>Tapez la formule du soluté pour que sa masse molaire soit connue.</translation>
    </message>
    <message>
        <source>The %1 goes beyond the largest number the calculator holds.</source>
        <translation>La grandeur «&#xa0;%1&#xa0;» dépasse le plus grand nombre que la calculatrice peut contenir.</translation>
    </message>
    <message>
        <source>result</source>
        <translation>résultat</translation>
    </message>
    <message>
        <source>The answer has the significant figures of the least precise value you give, at least 3.</source>
        <translation>La réponse a le nombre de chiffres significatifs de la valeur la moins précise donnée, au moins 3.</translation>
    </message>
    <message>
        <source>The %1 is below absolute zero (0 K, %2 °C).</source>
        <extracomment>%1: the quantity&apos;s symbol and name, &quot;T (temperature)&quot;; %2: -273.15 in the user&apos;s notation</extracomment>
        <translation>La grandeur « %1 » est inférieure au zéro absolu (0 K, %2 °C).</translation>
    </message>
    <message>
        <source>The %1 (%2) is not a number. %3</source>
        <extracomment>%1: the quantity&apos;s symbol; %2: its name; %3: how to type a number (&quot;Type digits with a full stop ... such as 101.3 or 2.5E-3.&quot;)</extracomment>
        <translation>La valeur de « %1 » (%2) n&apos;est pas un nombre. %3</translation>
    </message>
</context>
<context>
    <name>SolverWindow</name>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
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
        <translation>c (vitesse de la lumière)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>λ (wavelength)</source>
        <translation>λ (longueur d&apos;onde)</translation>
    </message>
    <message>
        <source>v (frequency)</source>
        <translation>v (fréquence)</translation>
    </message>
    <message>
        <source>Calculate </source>
        <translation>Calculer </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>p = mv</source>
        <translation>p = mv</translation>
    </message>
    <message>
        <source>p (linear momentum)</source>
        <translation>p (quantité de mouvement)</translation>
    </message>
    <message>
        <source>m (mass)</source>
        <translation>m (masse)</translation>
    </message>
    <message>
        <source>v (velocity)</source>
        <translation>v (vitesse)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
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
        <translation>I (intensité du courant)</translation>
    </message>
    <message>
        <source>q (charge)</source>
        <translation>q (charge)</translation>
    </message>
    <message>
        <source>t (time)</source>
        <translation>t (durée)</translation>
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
        <translation>t (température)</translation>
    </message>
    <message>
        <source>K (constant)</source>
        <translation>K (constante)</translation>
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
        <translation>n (quantité de matière)</translation>
    </message>
    <message>
        <source>M (molar mass)</source>
        <translation>M (masse molaire)</translation>
    </message>
    <message>
        <source>K = (degrees celcius) + 273</source>
        <translation>K = (degrés Celsius) + 273</translation>
    </message>
    <message>
        <source>K (temperature in Kelvin)</source>
        <translation>K (température en kelvins)</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>degrés Celsius</translation>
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
        <translation>grammes</translation>
    </message>
    <message>
        <source>moles</source>
        <translation>moles</translation>
    </message>
    <message>
        <source>particles</source>
        <extracomment>%1: the Avogadro constant, 6.02214076E+23 in the user&apos;s notation</extracomment>
        <translation>particules</translation>
    </message>
    <message>
        <source>L at STP</source>
        <extracomment>%1: the molar volume, 22.711 in the user&apos;s notation</extracomment>
        <translation>L (STP)</translation>
    </message>
    <message>
        <source>L at 1 atm</source>
        <extracomment>%1: the molar volume, 22.414 in the user&apos;s notation</extracomment>
        <translation>L à 1 atm</translation>
    </message>
    <message>
        <source>mL of solution</source>
        <translation>mL de solution</translation>
    </message>
    <message>
        <source>millilitres of a solution of the molarity given beside it</source>
        <translation>millilitres d&apos;une solution de la concentration indiquée à côté</translation>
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
        <translation>quantité théorique %1</translation>
    </message>
    <message>
        <source>limiting: %1 used up</source>
        <translation>limitant&#xa0;: %1 entièrement consommé</translation>
    </message>
    <message>
        <source>%1 used, %2 left over</source>
        <translation>%1 consommé, %2 en excès</translation>
    </message>
    <message>
        <source>%1 needed</source>
        <translation>%1 nécessaire</translation>
    </message>
    <message>
        <source>1. Each amount given, in moles:</source>
        <translation>1. Chaque quantité donnée, en moles&#xa0;:</translation>
    </message>
    <message>
        <source>2. Moles ÷ coefficient for each reactant given; the smallest limits the reaction:</source>
        <translation>2. Moles ÷ coefficient pour chaque réactif donné&#xa0;; le plus petit limite la réaction&#xa0;:</translation>
    </message>
    <message>
        <source>   %1: %2 mol ÷ %3 = %4 mol</source>
        <translation>   %1&#xa0;: %2 mol ÷ %3 = %4 mol</translation>
    </message>
    <message>
        <source>   The limiting reagent is %1.</source>
        <translation>   Le réactif limitant est %1.</translation>
    </message>
    <message>
        <source>2. No reactant given: the reaction runs as far as %1 asks.</source>
        <translation>2. Aucun réactif donné&#xa0;: la réaction va aussi loin que %1 le demande.</translation>
    </message>
    <message>
        <source>3. Mole ratios from the coefficients:</source>
        <translation>3. Rapports molaires d&apos;après les coefficients&#xa0;:</translation>
    </message>
    <message>
        <source>   %1: %2 mol %3 × %4/%5 = %6 mol %1</source>
        <translation>   %1&#xa0;: %2 mol %3 × %4/%5 = %6 mol %1</translation>
    </message>
    <message>
        <source>4. Back to the units shown:</source>
        <translation>4. Retour aux unités affichées&#xa0;:</translation>
    </message>
    <message>
        <source>   %1 left over: %2 mol − %3 mol = %4</source>
        <translation>   %1 en excès&#xa0;: %2 mol − %3 mol = %4</translation>
    </message>
    <message>
        <source>Enter an amount for at least one species.</source>
        <translation>Saisissez une quantité pour au moins une espèce.</translation>
    </message>
    <message>
        <source>The amount of %1 is below zero. An amount or a molarity is zero or more.</source>
        <translation>La quantité de %1 est négative. Une quantité ou une concentration est positive ou nulle.</translation>
    </message>
    <message>
        <source>%1 has no molar mass, so its amount cannot be in grams. Choose moles or particles.</source>
        <translation>%1 n&apos;a pas de masse molaire, sa quantité ne peut donc pas être en grammes. Choisissez moles ou particules.</translation>
    </message>
    <message>
        <source>Millilitres of a solution of %1 need its molarity (mol/L), above zero.</source>
        <translation>Des millilitres d&apos;une solution de %1 nécessitent sa concentration (mol/L), supérieure à zéro.</translation>
    </message>
    <message>
        <source>The amounts for %1 go beyond the largest number the calculator holds.</source>
        <translation>Les quantités de %1 dépassent le plus grand nombre que la calculatrice peut contenir.</translation>
    </message>
    <message>
        <source>The theoretical yield of %1 is zero, so no percent yield follows.</source>
        <translation>La quantité théorique de %1 est nulle, le rendement ne peut donc pas être calculé.</translation>
    </message>
    <message>
        <source>Amounts typed for products are not used while reactants have amounts: the reactants decide.</source>
        <translation>Les quantités saisies pour les produits ne sont pas utilisées quand des réactifs ont des quantités&#xa0;: ce sont les réactifs qui décident.</translation>
    </message>
    <message>
        <source>particles (atoms, molecules or ions), %1 per mole</source>
        <translation>particules (atomes, molécules ou ions), %1 par mole</translation>
    </message>
    <message>
        <source>litres of gas at STP, 0 °C and 100 kPa: %1 L/mol</source>
        <translation>litres de gaz en conditions standard (STP), 0 °C et 100 kPa : %1 L/mol</translation>
    </message>
    <message>
        <source>litres of gas at 0 °C and 1 atm: %1 L/mol</source>
        <translation>litres de gaz à 0 °C et 1 atm : %1 L/mol</translation>
    </message>
    <message>
        <source>The amount of %1 is not a number. %2</source>
        <extracomment>%1: a formula; %2: how to type a number (&quot;Type digits with a full stop ... such as 10.0 or 2.5E-3.&quot;)</extracomment>
        <translation>La quantité de %1 n&apos;est pas un nombre. %2</translation>
    </message>
    <message>
        <source>The actual yield is not a number. %1</source>
        <extracomment>%1: how to type a number (&quot;Type digits with a full stop for the decimal point, such as 25.0.&quot;)</extracomment>
        <translation>La quantité obtenue n&apos;est pas un nombre. %1</translation>
    </message>
    <message>
        <source>Results have the significant figures of the least precise amount you give, at least %1. STP is 0 °C and 100 kPa (%2 L/mol); 0 °C and 1 atm is %3 L/mol.</source>
        <extracomment>%1: a count of figures; %2 and %3: molar volumes in L/mol, already in the user&apos;s notation</extracomment>
        <translatorcomment>two lines of about 464 px</translatorcomment>
        <translation>Résultats : chiffres significatifs de la quantité la moins précise, au moins %1. STP : 0 °C et 100 kPa (%2 L/mol) ; 0 °C et 1 atm : %3 L/mol.</translation>
    </message>
    <message numerus="yes">
        <source>Results are rounded to %n significant figures.</source>
        <translation>
            <numerusform>Les résultats sont arrondis à %n chiffre significatif.</numerusform>
            <numerusform>Les résultats sont arrondis à %n chiffres significatifs.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StructuralFormula</name>
    <message>
        <source>No formula was entered.</source>
        <translation>Aucune formule n&apos;a été saisie.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a structural formula.</source>
        <translation>%1 ne peut pas figurer dans une formule développée.</translation>
    </message>
    <message>
        <source>%1 is not read as part of a structure (only C, H, N, O, S and the halogens are).</source>
        <translation>%1 n&apos;est pas lu comme partie d&apos;une structure (seuls C, H, N, O, S et les halogènes le sont).</translation>
    </message>
    <message>
        <source>%1 counts atoms that bond more than once: how they join is not written.</source>
        <translation>%1 compte des atomes qui forment plusieurs liaisons&#xa0;: la façon dont ils sont reliés n&apos;est pas écrite.</translation>
    </message>
    <message>
        <source>%1 gives an atom more bonds than its valence.</source>
        <translation>%1 donne à un atome plus de liaisons que sa valence.</translation>
    </message>
    <message>
        <source>%1 leaves an atom with a bond to nothing.</source>
        <translation>%1 laisse un atome avec une liaison vers rien.</translation>
    </message>
    <message>
        <source>%1 describes several molecules that no bond joins, not one compound.</source>
        <translation>%1 décrit plusieurs molécules qu&apos;aucune liaison ne relie, et non un seul composé.</translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation>%1 n&apos;est jamais fermé.</translation>
    </message>
    <message>
        <source>%1 closes no parenthesis.</source>
        <translation>%1 ne ferme aucune parenthèse.</translation>
    </message>
    <message>
        <source>%1 holds nothing.</source>
        <translation>%1 ne contient rien.</translation>
    </message>
    <message>
        <source>the bond %1 needs an atom on either side.</source>
        <translation>la liaison %1 nécessite un atome de chaque côté.</translation>
    </message>
    <message>
        <source>%1 describes more atoms than a structural formula is read for.</source>
        <translation>%1 décrit plus d&apos;atomes qu&apos;une formule développée ne peut en lire.</translation>
    </message>
    <message>
        <source>%1 has no carbon: it is matched by its element counts.</source>
        <translation>%1 ne contient pas de carbone&#xa0;: il est comparé par le nombre d&apos;atomes de chaque élément.</translation>
    </message>
    <message>
        <source>%1 does not say how sulfur and oxygen are bonded.</source>
        <translation>%1 n&apos;indique pas comment le soufre et l&apos;oxygène sont liés.</translation>
    </message>
</context>
<context>
    <name>StudySheet</name>
    <message>
        <source>Close Me</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close  Me</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Formule :</translation>
    </message>
    <message>
        <source>State in atmospheric conditions:</source>
        <extracomment>the column heading of the hydrocarbons&apos; states (gas, liquid, solid); one line of at most 32 narrow letters</extracomment>
        <translation>État à température ambiante :</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquide</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solide</translation>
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
        <translation>j</translation>
    </message>
    <message>
        <source>a</source>
        <extracomment>the year after a half-life (&quot;1600 a&quot;): the symbol &quot;a&quot; where school books of the language write years so (German), otherwise the language&apos;s word as its books write it after a figure (French &quot;ans&quot;, Spanish &quot;años&quot;)</extracomment>
        <translation>ans</translation>
    </message>
    <message>
        <source>million years</source>
        <extracomment>millions of years after a figure (&quot;4.21 million years&quot;)</extracomment>
        <translation>millions d&apos;années</translation>
    </message>
    <message>
        <source>billion years</source>
        <extracomment>thousands of millions of years after a figure (&quot;14.05 billion years&quot;)</extracomment>
        <translation>milliards d&apos;années</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>What are states and phases of matter?</source>
        <translation>Que sont les états de la matière&#xa0;?</translation>
    </message>
    <message>
        <source>A phase or otherwise known as a state, is matter that is in a single homogenous form that has no different parts within it. For example solid ice would not have gas inside of it, however there can be places where one state transforms into another. Such as ice becomming liquid, or vice versa. This is called a transitional phase.</source>
        <translation>Une phase, ou état, est de la matière sous une forme unique et homogène, sans parties différentes. Par exemple, de la glace solide ne contient pas de gaz&#xa0;; mais il peut y avoir des endroits où un état se transforme en un autre, comme la glace qui devient liquide, ou l&apos;inverse. C&apos;est ce qu&apos;on appelle un changement d&apos;état.</translation>
    </message>
    <message>
        <source>There are 3 commonly accepted states / phases of matter. They are &quot;solid, liquid, and gas.</source>
        <translation>Il existe 3 états (ou phases) de la matière communément admis&#xa0;: «&#xa0;solide, liquide et gaz&#xa0;».</translation>
    </message>
    <message>
        <source>What  is chemical equation balancing and how do I do it?</source>
        <translation>Équilibrer une équation chimique&#xa0;: comment&#xa0;?</translation>
    </message>
    <message>
        <source>What chemical equation balancing is, is numerically making both sides of an equation even. In other words making sure there are the same number of elements on both sides. For example...</source>
        <translation>Équilibrer une équation chimique, c&apos;est rendre ses deux côtés égaux&#xa0;: il doit y avoir le même nombre d&apos;atomes de chaque élément des deux côtés. Par exemple...</translation>
    </message>
    <message>
        <source> To balance Cu + O2 ----&gt; Cu2O, these are the steps you would take.</source>
        <translation> Pour équilibrer Cu + O2 ----&gt; Cu2O, voici les étapes à suivre.</translation>
    </message>
    <message>
        <source>1) Identify how many of each element are on each side. In this case, on the left side, there is 1 Cu and 2 O. On the right side, there is 2 Cu and 1 O. Therefore if you put a 2 infront of the Cu on the Cu20 to become 2Cu2O, it would make 2O, however since there was a Cu2, and those numbers after and multipled by the number before ( in this case 2x2 = 4). We would end up with 4Cu.  Therefore, to make the left side Cu even, we would put a 4 infont of that Cu. So the final balanced equation would be 4Cu   +    O2 ----&gt;    2Cu2O. If you would like assistance doing hard equations, sign onto live help! </source>
        <translation>1) Comptez les atomes de chaque élément de chaque côté. Ici, à gauche, il y a 1 Cu et 2 O. À droite, il y a 2 Cu et 1 O. Si l&apos;on place un 2 devant Cu2O pour obtenir 2Cu2O, on a bien 2 O&#xa0;; mais comme il y avait Cu2, les indices sont multipliés par le nombre placé devant (ici 2x2 = 4)&#xa0;: on obtient 4 Cu.  Pour que le Cu du côté gauche soit égal, on place donc un 4 devant ce Cu. L&apos;équation équilibrée finale est donc 4Cu   +    O2 ----&gt;    2Cu2O. Si vous voulez de l&apos;aide pour des équations difficiles, connectez-vous à l&apos;aide en direct&#xa0;! </translation>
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
        <translation>À propos de Vorelle</translation>
    </message>
    <message>
        <source>Compound Name Database Search </source>
        <translation>Recherche par nom de composé </translation>
    </message>
    <message>
        <source>Compound Symbol Search</source>
        <translation>Recherche par formule de composé</translation>
    </message>
    <message>
        <source>Vorelle| Measurement Conversions = Distances</source>
        <translation>Vorelle| Conversion d&apos;unités = Distances</translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation>Équilibrer une équation chimique</translation>
    </message>
    <message>
        <source>Vorelle - Carboxylic Acids</source>
        <translation>Vorelle - Acides carboxyliques</translation>
    </message>
    <message>
        <source>Vorelle - Aldehydes</source>
        <translation>Vorelle - Aldéhydes</translation>
    </message>
    <message>
        <source>Vorelle - Alcohols</source>
        <translation>Vorelle - Alcools</translation>
    </message>
    <message>
        <source>Vorelle - Ethers</source>
        <translation>Vorelle - Éthers-oxydes</translation>
    </message>
    <message>
        <source>Vorelle - Ketones</source>
        <translation>Vorelle - Cétones</translation>
    </message>
    <message>
        <source>Vorelle - Hydrocarbons</source>
        <translation>Vorelle - Hydrocarbures</translation>
    </message>
    <message>
        <source>Vorelle - Practice</source>
        <translation>Vorelle - Entraînement</translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Matter Phases</source>
        <translation>Tutoriels Vorelle| États de la matière</translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Balancing Chemical Equations</source>
        <translation>Tutoriels Vorelle| Équilibrer des équations chimiques</translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation>Vitesse de la lumière, longueur d&apos;onde et fréquence </translation>
    </message>
    <message>
        <source>Linear Momentum</source>
        <translation>Quantité de mouvement</translation>
    </message>
    <message>
        <source>Electric Current</source>
        <translation>Intensité du courant</translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation>Loi de Charles</translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation>Quantité de matière</translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation>Conversion des degrés Celsius en kelvins </translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation>Loi des gaz parfaits</translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation>Solutions&#xa0;: concentration et dilution</translation>
    </message>
    <message>
        <source>Vorelle - Plot</source>
        <translation>Vorelle - Graphique</translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation>Nommer et dessiner</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopes</translation>
    </message>
    <message>
        <source>Chart of the Nuclides</source>
        <translation>Carte des nucléides</translation>
    </message>
    <message>
        <source>Radioactive Decay</source>
        <translation>Décroissance radioactive</translation>
    </message>
</context>
<context>
    <name>WorkedExample</name>
    <message>
        <source>wt of C</source>
        <extracomment>&quot;wt&quot;: weight (mass); &quot;mol. wt&quot;: molecular weight (molar mass). C_10H_16O_3: keep as is (&quot;_&quot; starts a subscript). %1: a percentage figure, written by the program</extracomment>
        <translation>masse de C</translation>
    </message>
    <message>
        <source>mol. wt of C_10H_16O_3</source>
        <translation>masse molaire de C_10H_16O_3</translation>
    </message>
    <message>
        <source>wt of H</source>
        <translation>masse de H</translation>
    </message>
    <message>
        <source>wt of O</source>
        <translation>masse de O</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is carbon.</source>
        <translation> x 100 % = %1 % du composé est du carbone.</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is hydrogen.</source>
        <translation> x 100 % = %1 % du composé est de l&apos;hydrogène.</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is oxygen.</source>
        <translation> x 100 % = %1 % du composé est de l&apos;oxygène.</translation>
    </message>
    <message>
        <source>Worked example: %C = (10 x %1) / %2 x 100% = %3% carbon; %H = (16 x %4) / %2 x 100% = %5% hydrogen; %O = (3 x %6) / %2 x 100% = %7% oxygen</source>
        <extracomment>the worked example read aloud; keep &quot;%C&quot;, &quot;%H&quot; and &quot;%O&quot; as they are. %1 to %7: figures written by the program (12.01, 184.2, 65.20, 1.008, 8.76, 16.00, 26.06)</extracomment>
        <translation>Exemple résolu : %C = (10 x %1) / %2 x 100 % = %3 % de carbone ; %H = (16 x %4) / %2 x 100 % = %5 % d&apos;hydrogène ; %O = (3 x %6) / %2 x 100 % = %7 % d&apos;oxygène</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, graine %2</translation>
    </message>
    <message>
        <source>Save worksheet as PDF</source>
        <translation>Enregistrer la fiche d&apos;exercices en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Vorelle practice worksheet</source>
        <translation>Fiche d&apos;exercices Vorelle</translation>
    </message>
    <message>
        <source>Name: ______________________________    Date: ________________</source>
        <translation>Nom&#xa0;: ______________________________    Date&#xa0;: ________________</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>The worksheet could not be drawn.</source>
        <translation>La fiche d&apos;exercices n&apos;a pas pu être dessinée.</translation>
    </message>
    <message numerus="yes">
        <source>Seed %1 · %n questions · %2</source>
        <extracomment>%1: the seed, a number; %n: how many questions; %2: the kinds of question, joined by commas</extracomment>
        <translation>
            <numerusform>Graine %1 · %n question · %2</numerusform>
            <numerusform>Graine %1 · %n questions · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ChemistryMain</name>
    <message>
        <source>&amp;Name and Draw…</source>
        <translation>&amp;Nommer et dessiner…</translation>
    </message>
    <message>
        <source>&amp;Plot properties…</source>
        <translation>&amp;Graphique des propriétés…</translation>
    </message>
</context>
<context>
    <name>app::ViewMenu</name>
    <message>
        <source>Isotopes…</source>
        <translation>Isotopes…</translation>
    </message>
    <message>
        <source>Chart of the Nuclides…</source>
        <translation>Carte des nucléides…</translation>
    </message>
    <message>
        <source>Radioactive Decay…</source>
        <translation>Décroissance radioactive…</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation>%1 (lecture arrêtée au caractère %2)</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>le dessin n&apos;a pas pu être réalisé</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file, %2 the reason</extracomment>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>name by the rules:</source>
        <translation>nom selon les règles&#xa0;:</translation>
    </message>
    <message>
        <source>condensed formula:</source>
        <translation>formule semi-développée&#xa0;:</translation>
    </message>
    <message>
        <source>retained name:</source>
        <translation>nom usuel&#xa0;:</translation>
    </message>
    <message>
        <source>molecular formula:</source>
        <translation>formule brute&#xa0;:</translation>
    </message>
    <message>
        <source>molar mass:</source>
        <translation>masse molaire&#xa0;:</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>InChIKey:</source>
        <translation>InChIKey&#xa0;:</translation>
    </message>
    <message>
        <source>steps:</source>
        <translation>étapes&#xa0;:</translation>
    </message>
    <message>
        <source>Give the time with --time and a unit: vorelle decay C-14 --time 11400y.</source>
        <translation>Indiquez la durée avec --time et une unité&#xa0;: vorelle decay C-14 --time 11400y.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nucléide de la table. Écrivez-le C-14, 14C ou carbon-14.</translation>
    </message>
    <message>
        <source>%1 (%2), stable</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14)</extracomment>
        <translation>%1 (%2), stable</translation>
    </message>
    <message>
        <source>%1 (%2), half-life %3</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14), %3 the half-life with its unit</extracomment>
        <translation>%1 (%2), demi-vie %3</translation>
    </message>
    <message>
        <source>All of it is left after %1; one mole has no activity (0 Bq).</source>
        <translation>Tout reste après %1&#xa0;; une mole n&apos;a aucune activité (0 Bq).</translation>
    </message>
    <message>
        <source>The evaluation gives no half-life for %1 (%2).</source>
        <extracomment>%1 the nuclide&apos;s symbol, %2 what the table says of its half-life (unknown, particle-unstable)</extracomment>
        <translation>L&apos;évaluation ne donne pas de demi-vie pour %1 (%2).</translation>
    </message>
    <message>
        <source>After %1 (%2 half-lives): fraction left %3 (%4 %)</source>
        <translation>Après %1 (%2 demi-vies)&#xa0;: fraction restante %3 (%4 %)</translation>
    </message>
    <message>
        <source>Decay constant: %1 per second</source>
        <translation>Constante radioactive&#xa0;: %1 par seconde</translation>
    </message>
    <message>
        <source>Activity of one mole: %1 Bq at the start, %2 Bq after %3</source>
        <extracomment>%1 and %2 activities in becquerel, %3 the time with its unit</extracomment>
        <translation>Activité d&apos;une mole&#xa0;: %1 Bq au départ, %2 Bq après %3</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <extracomment>Column headings of the nuclides of an element; &quot;u&quot; is the atomic mass unit.</extracomment>
        <translation>Nucléide</translation>
    </message>
    <message>
        <source>Mass (u)</source>
        <translation>Masse (u)</translation>
    </message>
    <message>
        <source>Abundance</source>
        <translation>Abondance</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Demi-vie</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Désintégration</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, Z = %3): %n nuclides
</source>
        <extracomment>%1 the element&apos;s name, %2 its symbol, %3 its atomic number, %n how many nuclides follow</extracomment>
        <translation>
            <numerusform>%1 (%2, Z = %3)&#xa0;: %n nucléide
</numerusform>
            <numerusform>%1 (%2, Z = %3)&#xa0;: %n nucléides
</numerusform>
        </translation>
    </message>
    <message>
        <source>Relative atomic mass from abundances: %1 (standard atomic weight %2)</source>
        <translation>Masse atomique relative d&apos;après les abondances&#xa0;: %1 (masse atomique standard %2)</translation>
    </message>
    <message>
        <source>vorelle plot: %1
Try &quot;vorelle plot --help&quot;.
</source>
        <translation>vorelle plot&#xa0;: %1
Essayez «&#xa0;vorelle plot --help&#xa0;».
</translation>
    </message>
    <message>
        <source>a property of the elements against another, as SVG, PNG or CSV (vorelle plot --help)</source>
        <translation>une propriété des éléments en fonction d&apos;une autre, en SVG, PNG ou CSV (vorelle plot --help)</translation>
    </message>
    <message>
        <source>%1 needs an atomic number from 1 to 118</source>
        <translation>%1 attend un numéro atomique de 1 à 118</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 attend un nom de fichier</translation>
    </message>
    <message>
        <source>give one of --svg, --png and --csv</source>
        <translation>indiquez une seule option parmi --svg, --png et --csv</translation>
    </message>
    <message>
        <source>give two quantities, X and Y (vorelle plot --list names them)</source>
        <translation>indiquez deux grandeurs, X et Y (vorelle plot --list les nomme)</translation>
    </message>
    <message>
        <source>unknown quantity &quot;%1&quot; (vorelle plot --list names them)</source>
        <translation>grandeur inconnue «&#xa0;%1&#xa0;» (vorelle plot --list nomme les grandeurs)</translation>
    </message>
    <message>
        <source>--from %1 lies above --to %2</source>
        <translation>--from %1 est supérieur à --to %2</translation>
    </message>
    <message>
        <source>vorelle plot: %1
</source>
        <translation>vorelle plot&#xa0;: %1
</translation>
    </message>
    <message>
        <source>%1 needs a time: a number and a unit, such as 2 d</source>
        <translation>%1 attend une durée&#xa0;: un nombre et une unité, par exemple 2 d</translation>
    </message>
    <message>
        <source>%1 needs a file name: standard output carries the answer</source>
        <extracomment>%1 --svg or --png</extracomment>
        <translation>%1 attend un nom de fichier&#xa0;: la sortie standard porte la réponse</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 the option as typed</extracomment>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; for the %2 command</source>
        <translation>option inconnue «&#xa0;%1&#xa0;» pour la commande %2</translation>
    </message>
    <message>
        <source>%1 is given twice; give it once</source>
        <extracomment>%1 an option such as --from</extracomment>
        <translation>%1 est donnée deux fois&#xa0;; donnez-la une seule fois</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 an option such as --zero</extracomment>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to 8</source>
        <translation>%1 attend un nombre entier de 1 à 8</translation>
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
        <translation>Usage&#xa0;: vorelle plot X Y [--from Z] [--to Z] [--celsius] [--zero] [--svg FILE | --png FILE [--scale N] | --csv FILE]
        vorelle plot --list
Une propriété des éléments (Y) en fonction d&apos;une autre (X), comme la fenêtre du graphique la trace.
Sans fichier, les points du graphique sont écrits sur la sortie standard au format CSV.

  --from Z, --to Z  l&apos;intervalle des numéros atomiques (de 1 à 118 sauf indication)
  --celsius         les températures en degrés Celsius plutôt qu&apos;en kelvins (seulement pour une température)
  --zero            les deux axes vont jusqu&apos;à zéro
  --svg FILE        l&apos;image au format SVG
  --png FILE        l&apos;image au format PNG, à --scale N pixels par pixel (de 1 à 8, 2 sauf indication)
  --csv FILE        les points du graphique au format CSV
  --list            les grandeurs et leurs clés
FILE «&#xa0;-&#xa0;» est la sortie standard (une image PNG seulement si ce n&apos;est pas un terminal). Chaque option une fois&#xa0;;
un FILE existant n&apos;est remplacé qu&apos;une fois le nouveau écrit en entier.
</translation>
    </message>
    <message>
        <source>vorelle plot: cannot write %1: %2
</source>
        <extracomment>%1 a file name, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>vorelle plot&#xa0;: impossible d&apos;écrire %1&#xa0;: %2
</translation>
    </message>
    <message>
        <source>vorelle plot: the picture could not be made
</source>
        <translation>vorelle plot&#xa0;: l&apos;image n&apos;a pas pu être créée
</translation>
    </message>
    <message>
        <source>%1 does not apply to the plot command (its CSV output is for scripts)</source>
        <extracomment>%1 --json or --version</extracomment>
        <translation>%1 ne s&apos;applique pas à la commande plot (sa sortie CSV est faite pour les scripts)</translation>
    </message>
    <message>
        <source>--scale applies only to a PNG picture (--png FILE)</source>
        <translation>--scale ne s&apos;applique qu&apos;à une image PNG (--png FILE)</translation>
    </message>
    <message>
        <source>a PNG picture is not for a terminal: send standard output to a file or a program</source>
        <translation>une image PNG n&apos;est pas faite pour un terminal&#xa0;: envoyez la sortie standard vers un fichier ou un programme</translation>
    </message>
    <message>
        <source>--celsius applies only to a temperature (melting-point, boiling-point)</source>
        <translation>--celsius ne s&apos;applique qu&apos;à une température (melting-point, boiling-point)</translation>
    </message>
    <message>
        <source>No standard data for %1: no totals are given.</source>
        <extracomment>%1 the species the data table lacks, joined by commas</extracomment>
        <translation>Aucune donnée standard pour %1 : aucun total n&apos;est donné.</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <extracomment>%1 what is wrong, %2 the position in the text (counted from 1)</extracomment>
        <translation>%1 (au caractère %2)</translation>
    </message>
    <message>
        <source>pH %1, pOH %2, [H3O+] = %3 mol/L, [OH−] = %4 mol/L</source>
        <extracomment>%1 pH, %2 pOH, %3 and %4 concentrations in mol/L</extracomment>
        <translation>pH %1, pOH %2, [H3O+] = %3 mol/L, [OH−] = %4 mol/L</translation>
    </message>
    <message>
        <source>Classroom shortcut:</source>
        <translation>Approximation scolaire :</translation>
    </message>
    <message>
        <source>No classroom shortcut for this mixture: only the exact answer.</source>
        <translation>Pas d&apos;approximation scolaire pour ce mélange : seulement la réponse exacte.</translation>
    </message>
    <message>
        <source>Give the titrant with --with: vorelle titrate &quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;.</source>
        <translation>Indiquez le réactif titrant avec --with : vorelle titrate &quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;.</translation>
    </message>
    <message>
        <source>Give the analyte&apos;s volume in mL first: &quot;25 mL 0.1 M CH3COOH&quot;.</source>
        <translation>Indiquez d&apos;abord le volume de la solution titrée en mL : &quot;25 mL 0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>Equivalence point: %1 mL, pH %2</source>
        <extracomment>%1 a volume in mL, %2 the pH</extracomment>
        <translation>Point d&apos;équivalence : %1 mL, pH %2</translation>
    </message>
    <message>
        <source>Half-equivalence: %1 mL, pH %2 (= pKa)</source>
        <extracomment>%1 a volume in mL, %2 the pH (= pKa)</extracomment>
        <translation>Demi-équivalence : %1 mL, pH %2 (= pKa)</translation>
    </message>
    <message>
        <source>Buffer region: %1 to %2 mL</source>
        <extracomment>%1 and %2 volumes in mL</extracomment>
        <translation>Zone tampon : de %1 à %2 mL</translation>
    </message>
    <message>
        <source>Indicators for the steep part: %1</source>
        <extracomment>the names of indicators follow, in English</extracomment>
        <translation>Indicateurs pour la partie raide : %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Give the solution after --in as &quot;0.1 M NaCl&quot;.</source>
        <translation>Indiquez la solution après --in ainsi : &quot;0.1 M NaCl&quot;.</translation>
    </message>
    <message>
        <source>%1 is not a salt whose ions are known.</source>
        <translation>%1 n&apos;est pas un sel dont les ions sont connus.</translation>
    </message>
    <message>
        <source>Name a salt: vorelle solubility AgCl.</source>
        <translation>Nommez un sel : vorelle solubility AgCl.</translation>
    </message>
    <message>
        <source>%1 is not in the table of solubility products.</source>
        <translation>%1 n&apos;est pas dans la table des produits de solubilité.</translation>
    </message>
    <message>
        <source>%1: Ksp = %2, solubility %3 mol/L = %4 g/L</source>
        <extracomment>%1 the salt, %2 Ksp, %3 mol/L, %4 g/L</extracomment>
        <translation>%1 : Ks = %2, solubilité %3 mol/L = %4 g/L</translation>
    </message>
    <message>
        <source>E°cell = %1 V</source>
        <extracomment>%1 the voltage in volts</extracomment>
        <translation>E°(pile) = %1 V</translation>
    </message>
    <message>
        <source>Positive electrode: %1</source>
        <translation>Électrode positive : %1</translation>
    </message>
    <message>
        <source>It runs as written: %1</source>
        <translation>Elle fonctionne comme écrite : %1</translation>
    </message>
    <message>
        <source>It runs the other way: %1</source>
        <translation>Elle fonctionne en sens inverse : %1</translation>
    </message>
    <message>
        <source>ΔrG° = −nFE° = %1 kJ/mol (n = %2)</source>
        <extracomment>%1 the number of electrons, %2 kJ/mol</extracomment>
        <translation>ΔrG° = −nFE° = %1 kJ/mol (n = %2)</translation>
    </message>
    <message>
        <source>%1 (PubChem&apos;s name)</source>
        <extracomment>%1 a compound&apos;s name as the compound tables (from PubChem) give it</extracomment>
        <translation>%1 (nom PubChem)</translation>
    </message>
    <message>
        <source>none (beyond the naming rules)</source>
        <translation>aucun (au-delà des règles de nomenclature)</translation>
    </message>
    <message>
        <source>name in the compound tables (PubChem):</source>
        <translation>nom dans les tables de composés (PubChem)&#xa0;:</translation>
    </message>
    <message>
        <source>%1 needs a temperature: a number and K or °C, such as 500K</source>
        <translation>%1 attend une température&#xa0;: un nombre et K ou °C, par exemple 500K</translation>
    </message>
    <message>
        <source>%1 needs the titrant, such as &quot;0.1 M NaOH&quot;</source>
        <translation>%1 attend le réactif titrant, par exemple &quot;0.1 M NaOH&quot;</translation>
    </message>
    <message>
        <source>%1 needs a solution, such as &quot;0.1 M NaCl&quot;</source>
        <translation>%1 attend une solution, par exemple &quot;0.1 M NaCl&quot;</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>Press OK</source>
        <extracomment>The name a screen reader gives the picture of an &quot;OK&quot; button that closes a window</extracomment>
        <translation>Appuyez sur OK</translation>
    </message>
    <message>
        <source>Compound names are given in English.</source>
        <extracomment>shown beside compound names, which are only available in English</extracomment>
        <translation>Les noms des composés sont donnés en anglais.</translation>
    </message>
</context>
<context>
    <name>decay</name>
    <message>
        <source>The starting amount must be a number greater than zero.</source>
        <translation>La quantité de départ doit être un nombre supérieur à zéro.</translation>
    </message>
    <message>
        <source>The amount left must be a number greater than zero.</source>
        <translation>La quantité restante doit être un nombre supérieur à zéro.</translation>
    </message>
    <message>
        <source>The time must be a number of zero or more; time does not run backwards.</source>
        <translation>La durée doit être un nombre positif ou nul&#xa0;: le temps ne s&apos;écoule pas à rebours.</translation>
    </message>
    <message>
        <source>The half-life must be a number greater than zero.</source>
        <translation>La demi-vie doit être un nombre supérieur à zéro.</translation>
    </message>
    <message>
        <source>The amount left cannot be more than the starting amount.</source>
        <translation>La quantité restante ne peut pas dépasser la quantité de départ.</translation>
    </message>
    <message>
        <source>Nothing has decayed, so the half-life cannot be worked out.</source>
        <translation>Rien ne s&apos;est désintégré&#xa0;: la demi-vie ne peut donc pas être calculée.</translation>
    </message>
    <message>
        <source>Some of it has decayed in no time: the half-life cannot be worked out.</source>
        <translation>Une partie s&apos;est désintégrée en un temps nul&#xa0;: la demi-vie ne peut pas être calculée.</translation>
    </message>
    <message>
        <source>The answer is too large for a number.</source>
        <translation>Le résultat est trop grand pour être représenté par un nombre.</translation>
    </message>
    <message>
        <source>So many half-lives have passed that the amount left is too small for a number.</source>
        <translation>Il s&apos;est écoulé tant de demi-vies que la quantité restante est trop petite pour être représentée par un nombre.</translation>
    </message>
    <message>
        <source>The half-life is too small for a number.</source>
        <translation>La demi-vie est trop petite pour être représentée par un nombre.</translation>
    </message>
    <message>
        <source>The time is too large for a number.</source>
        <translation>La durée est trop grande pour être représentée par un nombre.</translation>
    </message>
    <message>
        <source>A time is a number and a unit: 11400y, 3d, 2.5h, 90min or 45s.</source>
        <translation>Une durée s&apos;écrit avec un nombre et une unité&#xa0;: 11400y, 3d, 2.5h, 90min ou 45s.</translation>
    </message>
    <message>
        <source>The time needs a unit: s, min, h, d or y (11400y, 3d).</source>
        <translation>La durée doit avoir une unité&#xa0;: s, min, h, d ou y (11400y, 3d).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time: use s, min, h, d or y.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une unité de temps&#xa0;: utilisez s, min, h, d ou y.</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 an</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 jour</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 heure</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minute</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 seconde</translation>
    </message>
</context>
<context>
    <name>drawing</name>
    <message>
        <source>The drawing module cannot be opened: %1</source>
        <translation>Le module de dessin ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>equilibria</name>
    <message>
        <source>A half-cell is empty: write the cell as Zn|Zn2+||Cu2+|Cu.</source>
        <translation>Une demi-pile est vide : écrivez la pile ainsi : Zn|Zn2+||Cu2+|Cu.</translation>
    </message>
    <message>
        <source>The table of electrode potentials has no half-cell %1.</source>
        <translation>La table des potentiels d&apos;électrode n&apos;a pas de demi-pile %1.</translation>
    </message>
    <message>
        <source>A cell has two half-cells joined by ||: Zn|Zn2+||Cu2+|Cu.</source>
        <translation>Une pile a deux demi-piles reliées par || : Zn|Zn2+||Cu2+|Cu.</translation>
    </message>
    <message>
        <source>A strong acid gives all its protons: [H3O+] = %1 mol/L</source>
        <extracomment>%1 a concentration in mol/L</extracomment>
        <translation>Un acide fort cède tous ses protons : [H3O+] = %1 mol/L</translation>
    </message>
    <message>
        <source>A strong base gives all its hydroxide: [OH−] = %1 mol/L</source>
        <translation>Une base forte libère tous ses ions hydroxyde : [OH−] = %1 mol/L</translation>
    </message>
    <message>
        <source>x is small beside c: x = [H3O+] = √(Ka·c) = √(%1 × %2) = %3 mol/L</source>
        <extracomment>%1 Ka, %2 the concentration, %3 the result</extracomment>
        <translation>x est petit devant c : x = [H3O+] = √(Ka·c) = √(%1 × %2) = %3 mol/L</translation>
    </message>
    <message>
        <source>Kb = Kw/Ka = %1</source>
        <extracomment>%1 Kb, %2 the concentration, %3 the result</extracomment>
        <translation>Kb = Ke/Ka = %1</translation>
    </message>
    <message>
        <source>x is small beside c: x = [OH−] = √(Kb·c) = √(%1 × %2) = %3 mol/L</source>
        <translation>x est petit devant c : x = [OH−] = √(Kb·c) = √(%1 × %2) = %3 mol/L</translation>
    </message>
    <message>
        <source>Buffer (Henderson–Hasselbalch): pH = pKa + log(c(base)/c(acid)) = %1 + log(%2/%3) = %4</source>
        <extracomment>%1 pKa, %2 the base&apos;s concentration, %3 the acid&apos;s, %4 the result</extracomment>
        <translation>Tampon (Henderson-Hasselbalch) : pH = pKa + log(c(base)/c(acide)) = %1 + log(%2/%3) = %4</translation>
    </message>
    <message>
        <source>pH = −log[H3O+] = %1</source>
        <translation>pH = −log[H3O+] = %1</translation>
    </message>
    <message>
        <source>The shortcut holds: its [H3O+] is within %1 % of the exact one.</source>
        <extracomment>%1 the error in per cent</extracomment>
        <translation>L&apos;approximation est valable : son [H3O+] s&apos;écarte de %1 % seulement de la valeur exacte.</translation>
    </message>
    <message>
        <source>The shortcut fails: its [H3O+] is %1 % away from the exact one.</source>
        <translation>L&apos;approximation échoue : son [H3O+] s&apos;écarte de %1 % de la valeur exacte.</translation>
    </message>
    <message>
        <source>No solution given: write it as &quot;0.1 M CH3COOH&quot;.</source>
        <translation>Aucune solution donnée : écrivez-la ainsi : &quot;0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a concentration and a formula, such as &quot;0.1 M CH3COOH&quot;.</source>
        <translation>« %1 » n&apos;est pas une concentration suivie d&apos;une formule, comme &quot;0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>« %1 » n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>%1 is neither a strong acid or base nor an acid, base or salt of the tables.</source>
        <translation>%1 n&apos;est ni un acide ou une base forte, ni un acide, une base ou un sel des tables.</translation>
    </message>
    <message>
        <source>pOH = −log[OH−] = %1; pH = pKw − pOH = %2 − pOH</source>
        <translation>pOH = −log[OH−] = %1 ; pH = pKe − pOH = %2 − pOH</translation>
    </message>
    <message>
        <source>A concentration must be above zero and at most %1 mol/L.</source>
        <translation>Une concentration doit être supérieure à zéro et d&apos;au plus %1 mol/L.</translation>
    </message>
</context>
<context>
    <name>namecard</name>
    <message>
        <source>The name by the rules is %1.</source>
        <extracomment>after a formula found for a name that is not the preferred one; %1 the name by the rules</extracomment>
        <translation>Le nom selon les règles est %1.</translation>
    </message>
    <message>
        <source>(named by rule)</source>
        <extracomment>marks a compound search&apos;s answer made by the naming rules, not found in the compound files</extracomment>
        <translation>(nommé selon les règles)</translation>
    </message>
    <message>
        <source>Type a condensed formula, a SMILES string or a name.</source>
        <translation>Tapez une formule semi-développée, une chaîne SMILES ou un nom.</translation>
    </message>
    <message>
        <source>The name by the rules is %1: %2</source>
        <extracomment>%1 is the name the rules give, %2 the rule the typed name broke</extracomment>
        <translation>Le nom selon les règles est %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The structure carries isotope labels (%1); the names and masses here are those of the natural elements, so it is not named.</source>
        <extracomment>%1 the isotopes, as &quot;C-13, H-2&quot;</extracomment>
        <translation>La structure porte des marquages d&apos;isotopes (%1)&#xa0;; les noms et les masses sont ici ceux des éléments naturels, elle n&apos;est donc pas nommée.</translation>
    </message>
    <message>
        <source>The text is too long for a structure or a name (%1 characters; at most %2 are read): %3</source>
        <extracomment>%1 the text&apos;s length, %2 the most characters read, %3 the start of the text</extracomment>
        <translation>Le texte est trop long pour une structure ou un nom (%1 caractères&#xa0;; %2 au plus sont lus)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Beyond the naming rules: %1</source>
        <extracomment>a step line: %1 why the naming rules give no name</extracomment>
        <translation>Au-delà des règles de nomenclature&#xa0;: %1</translation>
    </message>
    <message>
        <source>The compound tables hold this compound as %1 (PubChem&apos;s name).</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>Les tables de composés contiennent ce composé sous le nom %1 (nom PubChem).</translation>
    </message>
    <message>
        <source>The naming rules read this name as another structure (%1); the structure shown is the compound tables&apos;.</source>
        <extracomment>%1 the molecular formula of the structure the naming rules read</extracomment>
        <translation>Les règles de nomenclature lisent ce nom comme une autre structure (%1)&#xa0;; la structure affichée est celle des tables de composés.</translation>
    </message>
    <message>
        <source>From the compound tables: %1 (PubChem&apos;s name); the systematic name is the rules&apos; name of its structure.</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>D&apos;après les tables de composés&#xa0;: %1 (nom PubChem)&#xa0;; le nom systématique est celui que les règles donnent à sa structure.</translation>
    </message>
    <message>
        <source>From the compound tables: %1 (PubChem&apos;s name); the naming rules do not name it.</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>D&apos;après les tables de composés&#xa0;: %1 (nom PubChem)&#xa0;; les règles de nomenclature ne le nomment pas.</translation>
    </message>
</context>
<context>
    <name>namedraw::NameDrawWindow</name>
    <message>
        <source>Save drawing</source>
        <translation>Enregistrer le dessin</translation>
    </message>
    <message>
        <source>Number the chain</source>
        <translation>Numéroter la chaîne</translation>
    </message>
    <message>
        <source>Systematic name</source>
        <translation>Nom systématique</translation>
    </message>
    <message>
        <source>Retained name</source>
        <translation>Nom usuel</translation>
    </message>
    <message>
        <source>Molecular formula</source>
        <translation>Formule brute</translation>
    </message>
    <message>
        <source>Condensed formula</source>
        <translation>Formule semi-développée</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <extracomment>molar mass in grams per mole</extracomment>
        <translation>Masse molaire</translation>
    </message>
    <message>
        <source>InChIKey</source>
        <translation>InChIKey</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>No structure drawn</source>
        <translation>Aucune structure dessinée</translation>
    </message>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation>%1 (lecture arrêtée au caractère %2)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Drawing of %1</source>
        <extracomment>%1 the compound&apos;s name and condensed formula</extracomment>
        <translation>Dessin de %1</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dessins SVG (*.svg)</translation>
    </message>
    <message>
        <source>The drawing was saved to %1.</source>
        <translation>Le dessin a été enregistré dans %1.</translation>
    </message>
    <message>
        <source>Formula, SMILES or name:</source>
        <translation>Formule, SMILES ou nom&#xa0;:</translation>
    </message>
    <message>
        <source>Formula, SMILES or name</source>
        <translation>Formule, SMILES ou nom</translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation>Nommer et dessiner</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Systematic:</source>
        <translation>Systématique&#xa0;:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the systematic name</source>
        <translation>Copier le nom systématique</translation>
    </message>
    <message>
        <source>Retained:</source>
        <translation>Nom usuel&#xa0;:</translation>
    </message>
    <message>
        <source>Copy the retained name</source>
        <translation>Copier le nom usuel</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formules</translation>
    </message>
    <message>
        <source>Molecular:</source>
        <translation>Brute&#xa0;:</translation>
    </message>
    <message>
        <source>Copy the molecular formula</source>
        <translation>Copier la formule brute</translation>
    </message>
    <message>
        <source>Condensed:</source>
        <translatorcomment>the condensed (semi-developed) formula; room: 88 px on one line, about 12 characters</translatorcomment>
        <translation>Semi-dév.&#xa0;:</translation>
    </message>
    <message>
        <source>Copy the condensed formula</source>
        <translation>Copier la formule semi-développée</translation>
    </message>
    <message>
        <source>Molar mass:</source>
        <translation>Masse molaire&#xa0;:</translation>
    </message>
    <message>
        <source>InChIKey:</source>
        <translation>InChIKey&#xa0;:</translation>
    </message>
    <message>
        <source>Copy the InChIKey</source>
        <translation>Copier l’InChIKey</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>Enregistrer en SVG…</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Enregistrer en PNG…</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Copy steps</source>
        <translation>Copier les étapes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>le dessin n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>The drawing could not be saved to %1: %2.</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Le dessin n&apos;a pas pu être enregistré dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 (PubChem&apos;s name; beyond the naming rules)</source>
        <extracomment>in the systematic name&apos;s place, for a compound the naming rules do not name; %1 the compound tables&apos; name</extracomment>
        <translation>%1 (nom PubChem&#xa0;; au-delà des règles de nomenclature)</translation>
    </message>
</context>
<context>
    <name>naming</name>
    <message>
        <source>The second word should name an anion (-oate).</source>
        <translation>Le deuxième mot doit nommer un anion (-oate).</translation>
    </message>
    <message>
        <source>Only esters of one acid group are read.</source>
        <translation>Seuls les esters d&apos;un seul groupe acide sont lus.</translation>
    </message>
    <message>
        <source>The alkyl group was not read.</source>
        <translation>Le groupe alkyle n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>The name was not read.</source>
        <translation>Le nom n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>Nothing to read.</source>
        <translation>Rien à lire.</translation>
    </message>
    <message>
        <source>A name has no &quot;%1&quot;.</source>
        <translation>Aucun nom ne contient «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The name gives a carbon atom more than four bonds.</source>
        <translation>Le nom donne à un atome de carbone plus de quatre liaisons.</translation>
    </message>
    <message>
        <source>The parent chain is not the longest chain: the longest chain has %1 carbon atoms.</source>
        <translation>La chaîne principale choisie n&apos;est pas la plus longue&#xa0;: la chaîne la plus longue compte %1 atomes de carbone.</translation>
    </message>
    <message>
        <source>The numbering or the order of the prefixes does not follow the rules (lowest locants: principal group, then multiple bonds, then prefixes; prefixes in alphabetical order).</source>
        <translation>La numérotation ou l&apos;ordre des préfixes ne suit pas les règles (locants les plus bas&#xa0;: d&apos;abord le groupe principal, puis les liaisons multiples, puis les préfixes&#xa0;; préfixes par ordre alphabétique).</translation>
    </message>
    <message>
        <source>The chain is numbered from the wrong end: the rules give the lowest locants (principal group first, then multiple bonds, then prefixes).</source>
        <translation>La chaîne est numérotée à partir de la mauvaise extrémité&#xa0;: les règles donnent les locants les plus bas (d&apos;abord le groupe principal, puis les liaisons multiples, puis les préfixes).</translation>
    </message>
    <message>
        <source>carboxylic acid</source>
        <translation>acide carboxylique</translation>
    </message>
    <message>
        <source>carboxylate</source>
        <translation>carboxylate</translation>
    </message>
    <message>
        <source>ester</source>
        <translation>ester</translation>
    </message>
    <message>
        <source>acyl halide</source>
        <translation>halogénure d&apos;acyle</translation>
    </message>
    <message>
        <source>amide</source>
        <translation>amide</translation>
    </message>
    <message>
        <source>nitrile</source>
        <translation>nitrile</translation>
    </message>
    <message>
        <source>aldehyde</source>
        <translation>aldéhyde</translation>
    </message>
    <message>
        <source>ketone</source>
        <translation>cétone</translation>
    </message>
    <message>
        <source>alcohol</source>
        <translation>alcool</translation>
    </message>
    <message>
        <source>amine</source>
        <translation>amine</translation>
    </message>
    <message>
        <source>it holds the most principal characteristic groups</source>
        <translation>elle porte le plus de groupes caractéristiques principaux</translation>
    </message>
    <message>
        <source>a ring ranks before a chain</source>
        <translation>un cycle passe avant une chaîne</translation>
    </message>
    <message>
        <source>it is the longest chain</source>
        <translation>c&apos;est la chaîne la plus longue</translation>
    </message>
    <message>
        <source>it has the most multiple bonds</source>
        <translation>elle a le plus de liaisons multiples</translation>
    </message>
    <message>
        <source>it has the most double bonds</source>
        <translation>elle a le plus de liaisons doubles</translation>
    </message>
    <message>
        <source>it carries the most substituents</source>
        <translation>elle porte le plus de substituants</translation>
    </message>
    <message>
        <source>the free valence gets the lowest locant</source>
        <translation>la valence libre reçoit le locant le plus bas</translation>
    </message>
    <message>
        <source>the principal characteristic group gets the lowest locant</source>
        <translation>le groupe caractéristique principal reçoit le locant le plus bas</translation>
    </message>
    <message>
        <source>the multiple bonds get the lowest locants</source>
        <translation>les liaisons multiples reçoivent les locants les plus bas</translation>
    </message>
    <message>
        <source>the double bonds get the lowest locants</source>
        <translation>les liaisons doubles reçoivent les locants les plus bas</translation>
    </message>
    <message>
        <source>the prefixes together get the lowest locants</source>
        <translation>l&apos;ensemble des préfixes reçoit les locants les plus bas</translation>
    </message>
    <message>
        <source>the prefix cited first in alphabetical order gets the lowest locant</source>
        <translation>le préfixe cité en premier par ordre alphabétique reçoit le locant le plus bas</translation>
    </message>
    <message>
        <source>every choice gives the same name</source>
        <translation>tous les choix donnent le même nom</translation>
    </message>
    <message>
        <source>Principal characteristic group: %1, cited as the suffix &quot;-%2&quot;.</source>
        <translation>Groupe caractéristique principal&#xa0;: %1, cité comme suffixe «&#xa0;-%2&#xa0;».</translation>
    </message>
    <message>
        <source>No characteristic group is cited as a suffix: the parent is a hydrocarbon.</source>
        <translation>Aucun groupe caractéristique n&apos;est cité comme suffixe&#xa0;: la structure parente est un hydrocarbure.</translation>
    </message>
    <message>
        <source>benzene ring</source>
        <translation>cycle benzénique</translation>
    </message>
    <message numerus="yes">
        <source>ring of %n carbon atoms</source>
        <translation>
            <numerusform>cycle de %n atome de carbone</numerusform>
            <numerusform>cycle de %n atomes de carbone</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>chain of %n carbon atoms</source>
        <translation>
            <numerusform>chaîne de %n atome de carbone</numerusform>
            <numerusform>chaîne de %n atomes de carbone</numerusform>
        </translation>
    </message>
    <message>
        <source>Parent: the %1 (%2).</source>
        <translation>Structure parente&#xa0;: %1 (%2).</translation>
    </message>
    <message>
        <source>It was chosen because %1.</source>
        <translation>Elle a été choisie car %1.</translation>
    </message>
    <message>
        <source>Numbering: %1.</source>
        <translation>Numérotation&#xa0;: %1.</translation>
    </message>
    <message>
        <source>An ester is named as two words: the alkyl group on the oxygen (%1), then the acid&apos;s anion (%2).</source>
        <translation>Un ester se nomme en deux mots&#xa0;: le groupe alkyle porté par l&apos;oxygène (%1), puis l&apos;anion de l&apos;acide (%2).</translation>
    </message>
    <message>
        <source>A salt is named as two words: the metal cation (%1), then the carboxylate anion (%2).</source>
        <translation>Un sel se nomme en deux mots&#xa0;: le cation métallique (%1), puis l&apos;anion carboxylate (%2).</translation>
    </message>
    <message>
        <source>At locant %1: %2, from the priorities of the groups (atomic numbers, sphere by sphere).</source>
        <translation>Au locant %1&#xa0;: %2, d&apos;après les priorités des groupes (numéros atomiques, sphère par sphère).</translation>
    </message>
    <message>
        <source>Some of the stated arrangement is not cited: it lies off the parent, or the priorities do not decide it.</source>
        <translation>Une partie de l&apos;arrangement indiqué n&apos;est pas citée&#xa0;: elle se trouve hors de la structure parente, ou les priorités ne permettent pas de la décider.</translation>
    </message>
    <message>
        <source>The input states no spatial arrangement, so the name has no E/Z or R/S descriptor.</source>
        <translation>L&apos;entrée n&apos;indique aucun arrangement spatial&#xa0;: le nom n&apos;a donc pas de descripteur E/Z ou R/S.</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Retained or traditional name: %1</source>
        <translation>Nom usuel ou traditionnel&#xa0;: %1</translation>
    </message>
    <message>
        <source>A branch must follow an atom.</source>
        <translation>Une ramification doit suivre un atome.</translation>
    </message>
    <message>
        <source>This bracket closes no branch.</source>
        <translation>Cette parenthèse ne ferme aucune ramification.</translation>
    </message>
    <message>
        <source>Two bond signs in a row.</source>
        <translation>Deux signes de liaison à la suite.</translation>
    </message>
    <message>
        <source>A dot must stand between two complete parts.</source>
        <translation>Un point doit se trouver entre deux parties complètes.</translation>
    </message>
    <message>
        <source>A ring number must follow an atom.</source>
        <translation>Un numéro de cycle doit suivre un atome.</translation>
    </message>
    <message>
        <source>&quot;%&quot; needs two digits.</source>
        <translation>«&#xa0;%&#xa0;» demande deux chiffres.</translation>
    </message>
    <message>
        <source>A bond sign needs an atom before it.</source>
        <translation>Un signe de liaison doit être précédé d&apos;un atome.</translation>
    </message>
    <message>
        <source>A bond sign needs an atom after it.</source>
        <translation>Un signe de liaison doit être suivi d&apos;un atome.</translation>
    </message>
    <message>
        <source>A branch is never closed.</source>
        <translation>Une ramification n&apos;est jamais fermée.</translation>
    </message>
    <message>
        <source>This ring number is never closed.</source>
        <translation>Ce numéro de cycle n&apos;est jamais fermé.</translation>
    </message>
    <message>
        <source>An atom cannot bond to itself.</source>
        <translation>Un atome ne peut pas être lié à lui-même.</translation>
    </message>
    <message>
        <source>These two atoms are bonded twice.</source>
        <translation>Ces deux atomes sont liés deux fois.</translation>
    </message>
    <message>
        <source>The two ends of this ring bond differ.</source>
        <translation>Les deux extrémités de cette liaison de cycle diffèrent.</translation>
    </message>
    <message>
        <source>No atom of a SMILES string starts here.</source>
        <translation>Aucun atome d&apos;une chaîne SMILES ne commence ici.</translation>
    </message>
    <message>
        <source>An element symbol is missing here.</source>
        <translation>Il manque ici un symbole d&apos;élément.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an element symbol.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un symbole d&apos;élément.</translation>
    </message>
    <message>
        <source>&quot;]&quot; expected here.</source>
        <translation>«&#xa0;]&#xa0;» attendu ici.</translation>
    </message>
    <message>
        <source>The aromatic ring cannot be given alternating double bonds.</source>
        <translation>Le cycle aromatique ne peut pas recevoir de liaisons doubles alternées.</translation>
    </message>
    <message>
        <source>The structure is too large.</source>
        <translation>La structure est trop grande.</translation>
    </message>
    <message>
        <source>A parent chain (meth, eth, prop, but, ...) was expected here.</source>
        <translation>Une chaîne principale (meth, eth, prop, but, ...) était attendue ici.</translation>
    </message>
    <message>
        <source>Locants are needed for several multiple bonds.</source>
        <translation>Plusieurs liaisons multiples demandent des locants.</translation>
    </message>
    <message>
        <source>The number of locants does not match the multiplier.</source>
        <translation>Le nombre de locants ne correspond pas au préfixe multiplicatif.</translation>
    </message>
    <message>
        <source>&quot;an&quot;, &quot;en&quot; or &quot;yn&quot; was expected after the chain&apos;s stem.</source>
        <translation>«&#xa0;an&#xa0;», «&#xa0;en&#xa0;» ou «&#xa0;yn&#xa0;» était attendu après la racine de la chaîne.</translation>
    </message>
    <message>
        <source>An acyl halide needs its halide: chloride, bromide, fluoride or iodide.</source>
        <translation>Un halogénure d&apos;acyle demande son halogénure&#xa0;: chloride, bromide, fluoride ou iodide.</translation>
    </message>
    <message>
        <source>The name should end here.</source>
        <translation>Le nom devrait s&apos;arrêter ici.</translation>
    </message>
    <message>
        <source>Locants were expected after the hyphen.</source>
        <translation>Des locants étaient attendus après le trait d&apos;union.</translation>
    </message>
    <message>
        <source>A substituent name ends in &quot;yl&quot; here.</source>
        <translation>Le nom d&apos;un substituant se termine ici par «&#xa0;yl&#xa0;».</translation>
    </message>
    <message>
        <source>A suffix (ol, one, al, oic acid, amine, ...) or the end of the name was expected here.</source>
        <translation>Un suffixe (ol, one, al, oic acid, amine, ...) ou la fin du nom était attendu ici.</translation>
    </message>
    <message>
        <source>A ring needs at least three atoms.</source>
        <translation>Un cycle demande au moins trois atomes.</translation>
    </message>
    <message>
        <source>A double bond&apos;s locant does not fit the chain.</source>
        <translation>Le locant d&apos;une double liaison ne convient pas à la chaîne.</translation>
    </message>
    <message>
        <source>A triple bond&apos;s locant does not fit the chain.</source>
        <translation>Le locant d&apos;une triple liaison ne convient pas à la chaîne.</translation>
    </message>
    <message>
        <source>Locants are needed for several groups.</source>
        <translation>Plusieurs groupes demandent des locants.</translation>
    </message>
    <message>
        <source>This group can only sit at the end of the chain.</source>
        <translation>Ce groupe ne peut se trouver qu&apos;en bout de chaîne.</translation>
    </message>
    <message>
        <source>A locant is larger than the chain.</source>
        <translation>Un locant dépasse la longueur de la chaîne.</translation>
    </message>
    <message>
        <source>This bracket is never closed.</source>
        <translation>Cette parenthèse n&apos;est jamais fermée.</translation>
    </message>
    <message>
        <source>A prefix name was expected here.</source>
        <translation>Un nom de préfixe était attendu ici.</translation>
    </message>
    <message>
        <source>No prefix or parent name starts here.</source>
        <translation>Aucun préfixe ni nom de structure parente ne commence ici.</translation>
    </message>
    <message>
        <source>A locant is larger than the parent chain or ring.</source>
        <translation>Un locant dépasse la chaîne principale ou le cycle.</translation>
    </message>
    <message>
        <source>More than twenty identical groups are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas plus de vingt groupes identiques.</translation>
    </message>
    <message>
        <source>Vorelle names rings that stand alone; fused, bridged and linked ring systems are beyond it.</source>
        <translation>Vorelle nomme les cycles isolés&#xa0;; les systèmes cycliques fusionnés, pontés ou reliés lui échappent.</translation>
    </message>
    <message>
        <source>Rings with atoms other than carbon are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas les cycles contenant d&apos;autres atomes que le carbone.</translation>
    </message>
    <message>
        <source>Rings of this size are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas les cycles de cette taille.</translation>
    </message>
    <message>
        <source>Rings with a triple bond are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas les cycles comportant une triple liaison.</translation>
    </message>
    <message>
        <source>Vorelle names compounds of carbon, hydrogen, oxygen, nitrogen and the halogens.</source>
        <translation>Vorelle nomme les composés du carbone, de l&apos;hydrogène, de l&apos;oxygène, de l&apos;azote et des halogènes.</translation>
    </message>
    <message>
        <source>Ions other than carboxylates are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas d&apos;autres ions que les carboxylates.</translation>
    </message>
    <message>
        <source>An atom here has an unusual number of bonds (a radical or an unusual valence), which Vorelle does not name.</source>
        <translation>Un atome a ici un nombre inhabituel de liaisons (un radical ou une valence inhabituelle), ce que Vorelle ne nomme pas.</translation>
    </message>
    <message>
        <source>A halogen here is not bonded to carbon.</source>
        <translation>Un halogène n&apos;est pas lié ici à un carbone.</translation>
    </message>
    <message>
        <source>Peroxides and other oxygen-oxygen or oxygen-halogen bonds are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas les peroxydes ni les autres liaisons oxygène-oxygène ou oxygène-halogène.</translation>
    </message>
    <message>
        <source>Water and lone oxygen atoms are not organic compounds.</source>
        <translation>L&apos;eau et les atomes d&apos;oxygène isolés ne sont pas des composés organiques.</translation>
    </message>
    <message>
        <source>Substituted amines, amides and other nitrogen groups are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas les amines et amides substitués ni les autres groupes azotés.</translation>
    </message>
    <message>
        <source>This nitrogen group is beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas ce groupe azoté.</translation>
    </message>
    <message>
        <source>Imines are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas les imines.</translation>
    </message>
    <message>
        <source>A carbon with two double-bonded oxygens (carbon dioxide) is not named here.</source>
        <translation>Un carbone portant deux oxygènes doublement liés (dioxyde de carbone) n&apos;est pas nommé ici.</translation>
    </message>
    <message>
        <source>This nitrile is beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas ce nitrile.</translation>
    </message>
    <message>
        <source>Carbonates, carbamates and other carbonyl groups with two heteroatoms are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas les carbonates, carbamates et autres groupes carbonyle portant deux hétéroatomes.</translation>
    </message>
    <message>
        <source>Ketenes and other cumulated carbonyl compounds are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas les cétènes ni les autres composés carbonylés cumulés.</translation>
    </message>
    <message>
        <source>This group on a ring carbon is beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas ce groupe porté par un carbone du cycle.</translation>
    </message>
    <message>
        <source>This ester is beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas cet ester.</translation>
    </message>
    <message>
        <source>Alkoxides are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas les alcoolates.</translation>
    </message>
    <message>
        <source>This oxygen is beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas cet oxygène.</translation>
    </message>
    <message>
        <source>Anhydrides are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas les anhydrides.</translation>
    </message>
    <message>
        <source>Chains longer than twenty carbons are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas les chaînes de plus de vingt carbones.</translation>
    </message>
    <message>
        <source>This ion is beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas cet ion.</translation>
    </message>
    <message>
        <source>An ester written as a prefix (acyloxy) is beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas un ester écrit comme préfixe (acyloxy).</translation>
    </message>
    <message>
        <source>This group as a prefix is beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas ce groupe en tant que préfixe.</translation>
    </message>
    <message>
        <source>Substituents joined by a double bond (ylidene groups) are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas les substituants liés par une double liaison (groupes ylidène).</translation>
    </message>
    <message>
        <source>This substituent is beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas ce substituant.</translation>
    </message>
    <message>
        <source>Unsaturated ring substituents are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas les substituants cycliques insaturés.</translation>
    </message>
    <message>
        <source>This acyl halide is beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas cet halogénure d&apos;acyle.</translation>
    </message>
    <message>
        <source>Several acyl halide groups are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas plusieurs groupes halogénure d&apos;acyle.</translation>
    </message>
    <message>
        <source>Only one ester group at a time is named here.</source>
        <translation>Un seul groupe ester à la fois est nommé ici.</translation>
    </message>
    <message>
        <source>There is no carbon chain or ring to name here.</source>
        <translation>Il n&apos;y a ici ni chaîne carbonée ni cycle à nommer.</translation>
    </message>
    <message>
        <source>Not every principal characteristic group lies on one chain or ring; such names are beyond Vorelle.</source>
        <translation>Les groupes caractéristiques principaux ne sont pas tous sur une même chaîne ou un même cycle&#xa0;; Vorelle ne forme pas de tels noms.</translation>
    </message>
    <message>
        <source>An ester beside a more senior group is beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas un ester à côté d&apos;un groupe prioritaire.</translation>
    </message>
    <message>
        <source>Cyclic esters (lactones) are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas les esters cycliques (lactones).</translation>
    </message>
    <message>
        <source>This salt is beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas ce sel.</translation>
    </message>
    <message>
        <source>Salts of more than one acid are beyond what Vorelle names.</source>
        <translation>Vorelle ne nomme pas les sels de plusieurs acides.</translation>
    </message>
    <message>
        <source>Only salts of a metal and a carboxylic acid are named here.</source>
        <translation>Seuls les sels d&apos;un métal et d&apos;un acide carboxylique sont nommés ici.</translation>
    </message>
    <message>
        <source>The charges of this salt do not add up to zero.</source>
        <translation>Les charges de ce sel ne s&apos;annulent pas.</translation>
    </message>
    <message>
        <source>Only salts of carboxylic acids are named here.</source>
        <translation>Seuls les sels d&apos;acides carboxyliques sont nommés ici.</translation>
    </message>
    <message>
        <source>There is no structure to name.</source>
        <translation>Il n&apos;y a aucune structure à nommer.</translation>
    </message>
    <message>
        <source>Compounds without carbon are named by the rules for inorganic compounds, not here.</source>
        <translation>Les composés sans carbone se nomment selon les règles des composés inorganiques, pas ici.</translation>
    </message>
    <message>
        <source>Ions are beyond what Vorelle names; salts are named with their cation.</source>
        <translation>Vorelle ne nomme pas les ions&#xa0;; les sels sont nommés avec leur cation.</translation>
    </message>
    <message>
        <source>The name describes a structure too large for Vorelle.</source>
        <translation>Le nom décrit une structure trop grande pour Vorelle.</translation>
    </message>
    <message>
        <source>This name can be split into its parts in too many ways to read; brackets around each compound prefix tell them apart.</source>
        <translation>Ce nom se découpe en ses parties de trop de façons pour être lu ; des parenthèses autour de chaque préfixe composé les distinguent.</translation>
    </message>
    <message>
        <source>This name is too long to read: no name of a compound Vorelle names is this long.</source>
        <translation>Ce nom est trop long pour être lu : aucun nom d&apos;un composé que Vorelle nomme n&apos;est aussi long.</translation>
    </message>
    <message>
        <source>Brackets nest too deeply here: no name Vorelle reads needs more than a few levels.</source>
        <translation>Les parenthèses sont ici trop imbriquées : aucun nom que Vorelle lit n&apos;a besoin de plus de quelques niveaux.</translation>
    </message>
    <message>
        <source>A ring of fewer than eight atoms cannot hold a triple bond or two double bonds on one atom: no such compound exists.</source>
        <translation>Un cycle de moins de huit atomes ne peut porter ni triple liaison ni deux doubles liaisons sur un même atome : un tel composé n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The descriptor %1 names no double bond or stereocentre that Vorelle can place in this structure.</source>
        <translation>Le descripteur %1 ne désigne aucune double liaison ni aucun stéréocentre que Vorelle puisse placer dans cette structure.</translation>
    </message>
    <message>
        <source>The name is built on a retained parent, which IUPAC keeps for general use; the preferred name is built on benzene or phenol.</source>
        <translation>Le nom est construit sur un parent conservé, que l&apos;IUPAC garde pour l&apos;usage général ; le nom préféré est construit sur le benzène ou le phénol.</translation>
    </message>
    <message>
        <source>The locant of the multiple bond is left out, and here it matters: the name could mean %1.</source>
        <translation>Le locant de la liaison multiple manque, et ici il compte : le nom pourrait désigner %1.</translation>
    </message>
    <message>
        <source>The locant of the multiple bond is left out, and on a chain of more than three carbons it matters.</source>
        <translation>Le locant de la liaison multiple manque, et sur une chaîne de plus de trois carbones il compte.</translation>
    </message>
    <message>
        <source>This prefix has no locant. If it belongs to the prefix before it, that compound prefix needs brackets, as in 2-(methylamino)ethanol.</source>
        <translation>Ce préfixe n&apos;a pas de locant. S&apos;il appartient au préfixe qui le précède, ce préfixe composé doit être entre parenthèses, comme dans 2-(methylamino)ethanol.</translation>
    </message>
    <message>
        <source>This prefix needs a locant: on this parent it could sit in more than one place.</source>
        <translation>Ce préfixe a besoin d&apos;un locant : sur ce parent, il pourrait se trouver à plus d&apos;une place.</translation>
    </message>
    <message>
        <source>A ketone&apos;s carbonyl carbon needs carbon on both sides; here it would be an aldehyde&apos;s.</source>
        <translation>Le carbone du carbonyle d&apos;une cétone doit avoir du carbone des deux côtés ; ici ce serait celui d&apos;un aldéhyde.</translation>
    </message>
    <message>
        <source>A branch must hold at least one atom.</source>
        <translation>Une ramification doit contenir au moins un atome.</translation>
    </message>
    <message>
        <source>A ring number cannot stand alone in a branch.</source>
        <translation>Un numéro de cycle ne peut pas être seul dans une ramification.</translation>
    </message>
    <message>
        <source>No isotope has so large a mass number.</source>
        <translation>Aucun isotope n&apos;a un nombre de masse aussi grand.</translation>
    </message>
    <message>
        <source>The mass number %1 is smaller than the number of protons of %2.</source>
        <extracomment>%1 a mass number, %2 an element symbol: &quot;[1C]&quot; has fewer nucleons than protons</extracomment>
        <translation>Le nombre de masse %1 est inférieur au nombre de protons de %2.</translation>
    </message>
    <message>
        <source>No atom carries so large a charge.</source>
        <translation>Aucun atome ne porte une charge aussi grande.</translation>
    </message>
    <message>
        <source>The aromatic rings are too many to be given alternating double bonds.</source>
        <translation>Les cycles aromatiques sont trop nombreux pour recevoir des doubles liaisons alternées.</translation>
    </message>
    <message>
        <source>An aromatic atom (a small letter) must lie in a ring of aromatic atoms.</source>
        <translation>Un atome aromatique (une lettre minuscule) doit se trouver dans un cycle d&apos;atomes aromatiques.</translation>
    </message>
    <message>
        <source>This %1 atom has more bonds than its valence allows.</source>
        <extracomment>%1 the element symbol</extracomment>
        <translation>Cet atome %1 a plus de liaisons que sa valence ne le permet.</translation>
    </message>
    <message>
        <source>A triple bond cannot lie in a ring of fewer than eight atoms.</source>
        <translation>Une triple liaison ne peut pas se trouver dans un cycle de moins de huit atomes.</translation>
    </message>
    <message>
        <source>An atom with two double bonds (an allene) cannot lie in a ring of fewer than eight atoms.</source>
        <translation>Un atome à deux doubles liaisons (un allène) ne peut pas se trouver dans un cycle de moins de huit atomes.</translation>
    </message>
</context>
<context>
    <name>naming::Namer</name>
    <message>
        <source>Prefix %1 at %2: %3</source>
        <translation>Préfixe %1 en %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>nuclear</name>
    <message>
        <source>electron capture</source>
        <translation>capture électronique</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fission spontanée</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>désintégration α</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>désintégration β−</translation>
    </message>
    <message>
        <source>β+ decay (positron emission)</source>
        <translation>désintégration β+ (émission de positon)</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>émission de neutron</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>émission de proton</translation>
    </message>
    <message>
        <source>γ emission</source>
        <translation>émission γ</translation>
    </message>
    <message>
        <source>nuclear fission</source>
        <translation>fission nucléaire</translation>
    </message>
    <message>
        <source>nuclear fusion</source>
        <translation>fusion nucléaire</translation>
    </message>
    <message>
        <source>The products already have a larger mass number than the reactants: no particle has a negative mass number.</source>
        <translation>Les produits ont déjà un nombre de masse plus grand que les réactifs&#xa0;: aucune particule n&apos;a un nombre de masse négatif.</translation>
    </message>
    <message>
        <source>No particle has mass number %1 and charge %2.</source>
        <translation>Aucune particule n&apos;a un nombre de masse de %1 et une charge de %2.</translation>
    </message>
    <message>
        <source>The missing particle would have mass number %1 and atomic number %2, which is no known nuclide.</source>
        <translation>La particule manquante aurait un nombre de masse de %1 et un numéro atomique de %2, ce qui ne correspond à aucun nucléide connu.</translation>
    </message>
    <message>
        <source>A side of the equation has an empty place between two plus signs, or no species at all.</source>
        <translation>Un membre de l&apos;équation a une place vide entre deux signes plus, ou aucune espèce.</translation>
    </message>
    <message>
        <source>Only one unknown &quot;?&quot; can be worked out.</source>
        <translation>Une seule inconnue «&#xa0;?&#xa0;» peut être calculée.</translation>
    </message>
    <message>
        <source>The mass number is not conserved: %1 on the left, %2 on the right.</source>
        <translation>Le nombre de masse n&apos;est pas conservé&#xa0;: %1 à gauche, %2 à droite.</translation>
    </message>
    <message>
        <source>The charge (atomic number) is not conserved: %1 on the left, %2 on the right.</source>
        <translation>La charge (numéro atomique) n&apos;est pas conservée&#xa0;: %1 à gauche, %2 à droite.</translation>
    </message>
    <message>
        <source>Both sides hold the same nuclei: nothing changes, so this is no nuclear reaction.</source>
        <translation>Les deux membres contiennent les mêmes noyaux&#xa0;: rien ne change, ce n’est donc pas une réaction nucléaire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the &quot;?&quot; stands for the whole unknown, its count included, so it is written alone.</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: le «&#xa0;?&#xa0;» représente toute l&apos;inconnue, nombre compris, il s&apos;écrit donc seul.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the count in front of a particle is a whole number from 1 to %2.</source>
        <extracomment>%1 the species as typed, %2 the largest count</extracomment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: le nombre devant une particule est un entier de 1 à %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chemical formula: a &quot;?&quot; is worked out only in nuclear equations. For a chemical equation leave the &quot;?&quot; out; the balancer finds the coefficients.</source>
        <extracomment>%1 a chemical formula typed in an equation with a &quot;?&quot;</extracomment>
        <translation>«&#xa0;%1&#xa0;» est une formule chimique&#xa0;: un «&#xa0;?&#xa0;» n&apos;est calculé que dans les équations nucléaires. Pour une équation chimique, omettez le «&#xa0;?&#xa0;»&#xa0;; l&apos;équilibrage trouve les coefficients.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chemical formula, and a nuclear equation holds only nuclides and particles.</source>
        <translation>«&#xa0;%1&#xa0;» est une formule chimique, et une équation nucléaire ne contient que des nucléides et des particules.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a nuclide or particle. Write nuclides as U-238, 238U or uranium-238, and particles as n, p, e-, e+, α (or He-4), γ, νe (or v) and ν̄e (or antinu).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni un nucléide ni une particule. Écrivez les nucléides sous la forme U-238, 238U ou uranium-238, et les particules sous la forme n, p, e-, e+, α (ou He-4), γ, νe (ou v) et ν̄e (ou antinu).</translation>
    </message>
    <message>
        <source>A nuclear reaction goes one way only: write its arrow as -&gt;, not as an equilibrium arrow such as &lt;-&gt;.</source>
        <translation>Une réaction nucléaire ne va que dans un sens&#xa0;: écrivez sa flèche -&gt;, et non une flèche d&apos;équilibre comme &lt;-&gt;.</translation>
    </message>
    <message>
        <source>%1 is not in the nuclide table (NUBASE2020): no such nuclide or excited state is known.</source>
        <extracomment>%1 a nuclide as typed, such as C-14m</extracomment>
        <translation>%1 ne figure pas dans la table des nucléides (NUBASE2020)&#xa0;: aucun nucléide ni état excité de ce nom n&apos;est connu.</translation>
    </message>
    <message>
        <source>The lepton number is not conserved: %1 on the left, %2 on the right.</source>
        <extracomment>e− and νe count +1, e+ and ν̄e −1</extracomment>
        <translation>Le nombre leptonique n&apos;est pas conservé&#xa0;: %1 à gauche, %2 à droite.</translation>
    </message>
    <message>
        <source>The equation is complete without the &quot;?&quot;: %1.</source>
        <extracomment>%1 the equation as typed without its &quot;?&quot;, and the kind of its step</extracomment>
        <translation>L&apos;équation est complète sans le «&#xa0;?&#xa0;»&#xa0;: %1.</translation>
    </message>
    <message>
        <source>double β− decay</source>
        <translation>double désintégration β−</translation>
    </message>
    <message>
        <source>double β+ decay</source>
        <translation>double désintégration β+</translation>
    </message>
    <message>
        <source>cluster decay</source>
        <translation>radioactivité de cluster</translation>
    </message>
    <message>
        <source>%1 is not in the nuclide table.</source>
        <translation>%1 ne figure pas dans la table des nucléides.</translation>
    </message>
    <message>
        <source>%1 is stable: it does not decay.</source>
        <translation>%1 est stable&#xa0;: il ne se désintègre pas.</translation>
    </message>
    <message>
        <source>The table knows no decay of %1.</source>
        <translation>La table ne connaît aucune désintégration de %1.</translation>
    </message>
    <message>
        <source>This is not one step of the decay of %1, which the nuclide table lists as: %2.</source>
        <translation>Ce n&apos;est pas une étape unique de la désintégration de %1, que la table des nucléides décrit ainsi&#xa0;: %2.</translation>
    </message>
    <message>
        <source>photodisintegration</source>
        <translation>photodésintégration</translation>
    </message>
    <message>
        <source>A γ that breaks a nucleus up leaves more than one particle, which one &quot;?&quot; cannot stand for: write them out, such as %1 -&gt; %2.</source>
        <translation>Un γ qui brise un noyau laisse plus d&apos;une particule, ce qu&apos;un seul «&#xa0;?&#xa0;» ne peut représenter&#xa0;: écrivez-les, par exemple %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>The same nuclei stand on both sides: no nucleus changes, so this is no nuclear reaction.</source>
        <translation>Les mêmes noyaux figurent dans les deux membres&#xa0;: aucun noyau ne change, ce n’est donc pas une réaction nucléaire.</translation>
    </message>
    <message>
        <source>No nucleus or nucleon stands before the arrow, so this is no nuclear reaction.</source>
        <translation>Aucun noyau ni nucléon ne figure avant la flèche, ce n’est donc pas une réaction nucléaire.</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not become %2 in one step: its decay series leads there by %3 α and %n β− decays.</source>
        <extracomment>%1 the parent, %2 the product, %3 how many α decays; %n how many β− decays</extracomment>
        <translation>
            <numerusform>%1 ne devient pas %2 en une étape&#xa0;: sa famille radioactive y mène par %3 désintégrations α et %n désintégration β−.</numerusform>
            <numerusform>%1 ne devient pas %2 en une étape&#xa0;: sa famille radioactive y mène par %3 désintégrations α et %n désintégrations β−.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 does not become %2 in one step: a decay series would lead there by %3 α and %n β+ decays or electron captures.</source>
        <extracomment>%1 the parent, %2 the product, %3 how many α decays; %n how many β+ decays or electron captures</extracomment>
        <translation>
            <numerusform>%1 ne devient pas %2 en une étape&#xa0;: une famille radioactive y mènerait par %3 désintégrations α et %n désintégration β+ ou capture électronique.</numerusform>
            <numerusform>%1 ne devient pas %2 en une étape&#xa0;: une famille radioactive y mènerait par %3 désintégrations α et %n désintégrations β+ ou captures électroniques.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nucleus</name>
    <message>
        <source>stable</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>chain ends here</source>
        <extracomment>The chain stops at a nuclide whose decay leads to no single daughter in the table.</extracomment>
        <translation>fin de la chaîne</translation>
    </message>
    <message>
        <source>Protons: %1, neutrons: %2, mass number: %3</source>
        <translation>Protons&#xa0;: %1, neutrons&#xa0;: %2, nombre de masse&#xa0;: %3</translation>
    </message>
    <message>
        <source>Atomic mass: %1 u</source>
        <translation>Masse atomique&#xa0;: %1 u</translation>
    </message>
    <message>
        <source>Half-life: %1</source>
        <translation>Demi-vie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation>Désintégration&#xa0;: %1</translation>
    </message>
    <message>
        <source>Natural abundance: %1</source>
        <translation>Abondance naturelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Spin and parity: %1</source>
        <translation>Spin et parité&#xa0;: %1</translation>
    </message>
    <message>
        <source>Isomers: %1</source>
        <translation>Isomères&#xa0;: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation>«&#xa0;%1&#xa0;» ne désigne aucun nucléide de la table. Écrivez-le sous la forme C-14, 14C ou carbon-14.</translation>
    </message>
    <message>
        <source>%1 is stable: it has no half-life.</source>
        <translation>%1 est stable&#xa0;: il n&apos;a pas de demi-vie.</translation>
    </message>
    <message>
        <source>The half-life of %1 is not known (%2).</source>
        <translation>La demi-vie de %1 n&apos;est pas connue (%2).</translation>
    </message>
</context>
<context>
    <name>nucleus::Chart</name>
    <message>
        <source>stable</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>désintégration β−</translation>
    </message>
    <message>
        <source>β+ decay or electron capture</source>
        <translation>désintégration β+ ou capture électronique</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>désintégration α</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fission spontanée</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>émission de proton</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>émission de neutron</translation>
    </message>
    <message>
        <source>other decay</source>
        <translation>autre désintégration</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>désintégration inconnue</translation>
    </message>
</context>
<context>
    <name>nucleus::ChartWindow</name>
    <message>
        <source>&amp;Go to nuclide:</source>
        <translation>&amp;Aller au nucléide&#xa0;:</translation>
    </message>
    <message>
        <source>Go to nuclide</source>
        <translation>Aller au nucléide</translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation>par exemple C-14</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Chart of the nuclides, scrolled</source>
        <translation>Carte des nucléides (zone de défilement)</translation>
    </message>
    <message>
        <source>Click a nuclide, or move to it with the arrow keys and press Enter, to see its details and decay chain.</source>
        <translation>Cliquez sur un nucléide, ou atteignez-le avec les flèches et appuyez sur Entrée, pour voir ses détails et sa chaîne de désintégration.</translation>
    </message>
    <message>
        <source>No nuclide &quot;%1&quot; in the chart.</source>
        <translation>Aucun nucléide «&#xa0;%1&#xa0;» dans la carte.</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>Couleur de %1</translation>
    </message>
    <message>
        <source>Double lines: magic numbers 2, 8, 20, 28, 50, 82, 126</source>
        <translation>Lignes doubles&#xa0;: nombres magiques 2, 8, 20, 28, 50, 82, 126</translation>
    </message>
</context>
<context>
    <name>nucleus::DecayChainView</name>
    <message>
        <source>Decay chain</source>
        <translation>Chaîne de désintégration</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nucléide</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Désintégration</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Demi-vie</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Proportion</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stable</translation>
    </message>
</context>
<context>
    <name>nucleus::DecayWindow</name>
    <message>
        <source>atoms</source>
        <extracomment>The unit of a number of atoms in the decay calculator.</extracomment>
        <translation>atomes</translation>
    </message>
    <message>
        <source>Radioactive decay: N = N0 · (1/2)^(t ÷ T½). Leave one of N0, N, t and T½ empty.</source>
        <translation>Décroissance radioactive&#xa0;: N = N0 · (1/2)^(t ÷ T½). Laissez vide une seule des cases N0, N, t et T½.</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nucléide</translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation>par exemple C-14</translation>
    </message>
    <message>
        <source>N&amp;uclide:</source>
        <translation>N&amp;ucléide&#xa0;:</translation>
    </message>
    <message>
        <source>Use its &amp;half-life</source>
        <translation>Utiliser sa demi-&amp;vie</translation>
    </message>
    <message>
        <source>Use its half-life</source>
        <translation>Utiliser sa demi-vie</translation>
    </message>
    <message>
        <source>N0 and N as</source>
        <translation>N0 et N en</translation>
    </message>
    <message>
        <source>amount of substance</source>
        <translation>quantité de matière</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>masse</translation>
    </message>
    <message>
        <source>activity</source>
        <translation>activité</translation>
    </message>
    <message>
        <source>number of atoms</source>
        <translation>nombre d&apos;atomes</translation>
    </message>
    <message>
        <source>N0 and N &amp;as:</source>
        <translation>N0 et N &amp;en&#xa0;:</translation>
    </message>
    <message>
        <source>N0 (at the start)</source>
        <translation>N0 (au départ)</translation>
    </message>
    <message>
        <source>N (left after the time t)</source>
        <translation>N (restant au bout de la durée t)</translation>
    </message>
    <message>
        <source>t (time passed)</source>
        <translation>t (durée écoulée)</translation>
    </message>
    <message>
        <source>T½ (half-life)</source>
        <translation>T½ (demi-vie)</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unité de %1</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Show the &amp;decay chain of the nuclide</source>
        <translation>Afficher la c&amp;haîne de désintégration du nucléide</translation>
    </message>
    <message>
        <source>Show the decay chain of the nuclide</source>
        <translation>Afficher la chaîne de désintégration du nucléide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 holds no number.</source>
        <translation>%1 ne contient aucun nombre.</translation>
    </message>
    <message>
        <source>Leave exactly one of the four boxes empty: that one is worked out.</source>
        <translation>Laissez vide exactement une des quatre cases&#xa0;: c&apos;est elle qui est calculée.</translation>
    </message>
    <message>
        <source>Decay constant λ = ln 2 ÷ T½ = %1 s⁻¹</source>
        <translation>Constante radioactive λ = ln 2 ÷ T½ = %1 s⁻¹</translation>
    </message>
    <message>
        <source> (%1 per %2)</source>
        <translation> (%1 par %2)</translation>
    </message>
    <message>
        <source>%1 is %2 atoms</source>
        <translation>%1 correspond à %2 atomes</translation>
    </message>
    <message>
        <source>%1 has an activity of %2 Bq</source>
        <translation>%1 a une activité de %2 Bq</translation>
    </message>
    <message>
        <source>(molar mass of %1: %2 g/mol)</source>
        <translation>(masse molaire de %1&#xa0;: %2 g/mol)</translation>
    </message>
    <message>
        <source>For the activity of a mass, take the half-life from a nuclide: its molar mass is needed.</source>
        <translation>Pour l&apos;activité d&apos;une masse, prenez la demi-vie d&apos;un nucléide&#xa0;: sa masse molaire est nécessaire.</translation>
    </message>
</context>
<context>
    <name>nucleus::IsotopesWindow</name>
    <message>
        <source>&amp;Element:</source>
        <translation>É&amp;lément&#xa0;:</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>&amp;Sort by:</source>
        <translation>&amp;Trier par&#xa0;:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Décroissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Mass number</source>
        <translation>Nombre de masse</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nucléide</translation>
    </message>
    <message>
        <source>Atomic mass (u)</source>
        <translation>Masse atomique (u)</translation>
    </message>
    <message>
        <source>Natural abundance</source>
        <translation>Abondance naturelle</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Demi-vie</translation>
    </message>
    <message>
        <source>Decay modes</source>
        <translation>Modes de désintégration</translation>
    </message>
    <message>
        <source>Spin and parity</source>
        <translation>Spin et parité</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>&amp;Relative atomic mass from abundances</source>
        <translation>&amp;Masse atomique relative d&apos;après les abondances</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Isotopes of %1 (Z = %2)</source>
        <translation>Isotopes de %1 (Z = %2)</translation>
    </message>
    <message>
        <source>Isotopes of %1</source>
        <translation>Isotopes de %1</translation>
    </message>
    <message>
        <source>“Relative atomic mass from abundances” works it out from this table.</source>
        <translation>«&#xa0;Masse atomique relative d&apos;après les abondances&#xa0;» la calcule à partir de ce tableau.</translation>
    </message>
    <message>
        <source>%1 has no isotope found in nature with a known abundance, so its relative atomic mass cannot be worked from abundances.</source>
        <translation>%1 n&apos;a aucun isotope présent dans la nature avec une abondance connue&#xa0;: sa masse atomique relative ne peut donc pas être calculée à partir des abondances.</translation>
    </message>
    <message numerus="yes">
        <source>Relative atomic mass of %1 from the abundances of its isotopes in nature (%n in all): Σ(abundance × mass) ÷ Σ abundance = %2.</source>
        <translation>
            <numerusform>Masse atomique relative de %1 d&apos;après les abondances naturelles de ses isotopes (%n au total)&#xa0;: Σ(abondance × masse) ÷ Σ abondance = %2.</numerusform>
            <numerusform>Masse atomique relative de %1 d&apos;après les abondances naturelles de ses isotopes (%n au total)&#xa0;: Σ(abondance × masse) ÷ Σ abondance = %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The standard atomic weight is %1; the difference is %2.</source>
        <translation>La masse atomique standard est %1&#xa0;; l&apos;écart est de %2.</translation>
    </message>
</context>
<context>
    <name>nucleus::NuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carte des nucléides</translation>
    </message>
</context>
<context>
    <name>nuclides</name>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 an</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 jour</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 heure</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minute</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 seconde</translation>
    </message>
    <message>
        <source>%1 milliseconds</source>
        <translation>%1 millisecondes</translation>
    </message>
    <message>
        <source>%1 millisecond</source>
        <translation>%1 milliseconde</translation>
    </message>
    <message>
        <source>%1 microseconds</source>
        <translation>%1 microsecondes</translation>
    </message>
    <message>
        <source>%1 microsecond</source>
        <translation>%1 microseconde</translation>
    </message>
    <message>
        <source>%1 nanoseconds</source>
        <translation>%1 nanosecondes</translation>
    </message>
    <message>
        <source>%1 nanosecond</source>
        <translation>%1 nanoseconde</translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation>Neutron</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>particle-unstable</source>
        <translation>instable par émission de particules</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>moins de %1</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>environ %1</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <extracomment>A half-life from the trends of neighbouring nuclides, not measured.</extracomment>
        <translation>%1 (estimée)</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>désintégration β−</translation>
    </message>
    <message>
        <source>β+ decay</source>
        <translation>désintégration β+</translation>
    </message>
    <message>
        <source>electron capture</source>
        <translation>capture électronique</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>désintégration α</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fission spontanée</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>émission de proton</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>émission de neutron</translation>
    </message>
    <message>
        <source>isomeric transition</source>
        <translation>transition isomérique</translation>
    </message>
    <message>
        <source>other decay</source>
        <translation>autre désintégration</translation>
    </message>
    <message>
        <source>share unknown</source>
        <extracomment>A decay mode that has been seen but whose share is not known.</extracomment>
        <translation>proportion inconnue</translation>
    </message>
    <message>
        <source>%1, stable</source>
        <translation>%1, stable</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>désintégration inconnue</translation>
    </message>
    <message>
        <source>%1, %2, half-life %3</source>
        <translation>%1, %2, demi-vie %3</translation>
    </message>
</context>
<context>
    <name>periodic::PeriodicPage</name>
    <message>
        <source>Isotopes of %1…</source>
        <translation>Isotopes de %1…</translation>
    </message>
</context>
<context>
    <name>plots</name>
    <message>
        <source>%1 against %2</source>
        <extracomment>The plot&apos;s title: the quantity on the Y axis against the one on the X axis.</extracomment>
        <translation>%1 – abscisse&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>plots::PlotView</name>
    <message>
        <source>Plot</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>No element has values for both axes.</source>
        <translation>Aucun élément n&apos;a de valeurs pour les deux axes.</translation>
    </message>
</context>
<context>
    <name>plots::PlotWindow</name>
    <message>
        <source>X axis</source>
        <translation>Axe X</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>From atomic number</source>
        <translation>À partir du numéro atomique</translation>
    </message>
    <message>
        <source>To atomic number</source>
        <translation>Jusqu&apos;au numéro atomique</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <extracomment>Sets the range of atomic numbers back to every element, 1 to 118.</extracomment>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>All atomic numbers</source>
        <translation>Tous les numéros atomiques</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Axes from &amp;zero</source>
        <translation>Axes à partir de &amp;zéro</translation>
    </message>
    <message>
        <source>Axes from zero</source>
        <translation>Axes à partir de zéro</translation>
    </message>
    <message>
        <source>&amp;X axis:</source>
        <translation>Axe &amp;X&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Y axis:</source>
        <translation>Axe &amp;Y&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Afficher&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Jusqu&apos;à&#xa0;:</translation>
    </message>
    <message>
        <source>T&amp;emperatures in:</source>
        <translation>Te&amp;mpératures en&#xa0;:</translation>
    </message>
    <message>
        <source>Data table</source>
        <translation>Tableau de données</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Elements to plot</source>
        <translation>Éléments à représenter</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Ticked elements</source>
        <extracomment>A list of every element with a tick box; the ticked ones are plotted when &quot;Show&quot; is &quot;Ticked elements&quot;.</extracomment>
        <translation>Éléments cochés</translation>
    </message>
    <message>
        <source>PNG resolution</source>
        <translation>Résolution PNG</translation>
    </message>
    <message>
        <source>Save &amp;PNG…</source>
        <translation>Enregistrer en &amp;PNG…</translation>
    </message>
    <message>
        <source>Save S&amp;VG…</source>
        <translation>Enregistrer en S&amp;VG…</translation>
    </message>
    <message>
        <source>Save &amp;CSV…</source>
        <translation>Enregistrer en &amp;CSV…</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>Save plot as PNG</source>
        <translation>Enregistrer le graphique en PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Save plot as SVG</source>
        <translation>Enregistrer le graphique en SVG</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save plotted points as CSV</source>
        <translation>Enregistrer les points tracés en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Tous les éléments</translation>
    </message>
    <message>
        <source>%1-block</source>
        <extracomment>%1 is the block&apos;s letter: s, p, d or f.</extracomment>
        <translation>Bloc %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Période %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimation</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Plot copied</source>
        <translation>Graphique copié</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>L&apos;image n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>plotting</name>
    <message>
        <source>Atomic number</source>
        <translation>Numéro atomique</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>numéro atomique</translation>
    </message>
    <message>
        <source>Atomic mass</source>
        <translation>Masse atomique</translation>
    </message>
    <message>
        <source>atomic mass</source>
        <translation>masse atomique</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Électronégativité (Pauling)</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>électronégativité</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Rayon covalent</translation>
    </message>
    <message>
        <source>covalent radius</source>
        <translation>rayon covalent</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Première énergie d&apos;ionisation</translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation>première énergie d&apos;ionisation</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>density</source>
        <translation>masse volumique</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>melting point</source>
        <translation>point de fusion</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Point d&apos;ébullition</translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation>point d&apos;ébullition</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Année de découverte</translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation>année de découverte</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Métaux alcalins</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>Métaux alcalino-terreux</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Métaux de transition</translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation>Métaux pauvres</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Métalloïdes</translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translation>Autres non-métaux</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>Non-métaux</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogènes</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>Gaz nobles</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanides</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinides</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Non classés</translation>
    </message>
    <message>
        <source>No value: %1</source>
        <extracomment>Followed by the symbols of the elements the plot leaves out, for want of a figure.</extracomment>
        <translation>Aucune valeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>(estimate)</source>
        <translation>(estimation)</translation>
    </message>
    <message>
        <source>%1 (g/cm³; gases at 0 °C and %2 kPa)</source>
        <extracomment>The unit of the density axis; the gases&apos; densities are those at standard temperature and pressure. %1: the axis&apos;s quantity; %2: 101.325 in the user&apos;s notation</extracomment>
        <translation>%1 (g/cm³ ; gaz à 0 °C et %2 kPa)</translation>
    </message>
    <message>
        <source>(gas at 0 °C and %1 kPa)</source>
        <extracomment>%1: 101.325 in the user&apos;s notation</extracomment>
        <translation>(gaz à 0 °C et %1 kPa)</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>Your name cannot be read: %1</source>
        <extracomment>%1 why a typed name cannot be read</extracomment>
        <translation>Votre nom ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your name gives the same structure; the preferred name is %1.</source>
        <extracomment>%1 the preferred name</extracomment>
        <translation>Votre nom donne la même structure&#xa0;; le nom préféré est %1.</translation>
    </message>
    <message>
        <source>These are the right atoms, but write the condensed structural formula, which shows how they join.</source>
        <translation>Ce sont les bons atomes, mais écrivez la formule semi-développée, qui montre comment ils sont liés.</translation>
    </message>
    <message>
        <source>Type the condensed structural formula, such as CH3CH(OH)CH3.</source>
        <translation>Tapez la formule semi-développée, par exemple CH3CH(OH)CH3.</translation>
    </message>
</context>
<context>
    <name>thermo</name>
    <message>
        <source>A nuclear equation has no enthalpy of formation data: type a chemical equation.</source>
        <translation>Une équation nucléaire n&apos;a pas de données d&apos;enthalpie de formation : saisissez une équation chimique.</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>solide</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>liquide</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gazeux</translation>
    </message>
    <message>
        <source>aqueous</source>
        <translation>en solution aqueuse</translation>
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
        <translation>pas de données</translation>
    </message>
    <message>
        <source>Products:</source>
        <translation>Produits :</translation>
    </message>
    <message>
        <source>Reactants:</source>
        <translation>Réactifs :</translation>
    </message>
    <message>
        <source>%1 = Σν(products) − Σν(reactants) = %2 − (%3) = %4 %5</source>
        <extracomment>%1 ΔrH°, ΔrS° or ΔrG°, %2 Σν of the products, %3 Σν of the reactants, %4 the difference, %5 its unit</extracomment>
        <translation>%1 = Σν(produits) − Σν(réactifs) = %2 − (%3) = %4 %5</translation>
    </message>
    <message>
        <source>The table holds no standard data for %1: no total that needs them is given.</source>
        <extracomment>%1 the species the data table lacks, joined by commas</extracomment>
        <translation>La table ne contient pas de données standard pour %1 : aucun total qui en a besoin n&apos;est donné.</translation>
    </message>
    <message>
        <source>The table gives only some figures for %1.</source>
        <extracomment>%1 a species with its state</extracomment>
        <translation>La table ne donne qu&apos;une partie des valeurs pour %1.</translation>
    </message>
    <message>
        <source>exothermic, heat is given out to the surroundings.</source>
        <translation>exothermique, de la chaleur est cédée au milieu extérieur.</translation>
    </message>
    <message>
        <source>endothermic, heat is taken in from the surroundings.</source>
        <translation>endothermique, de la chaleur est prise au milieu extérieur.</translation>
    </message>
    <message>
        <source>neither exothermic nor endothermic.</source>
        <translation>ni exothermique ni endothermique.</translation>
    </message>
    <message>
        <source>%1 at %2, from K = exp(−ΔrG/RT)</source>
        <extracomment>%1 the equilibrium constant (K = 6.1 × 10⁵), %2 the temperature</extracomment>
        <translation>%1 à %2, d&apos;après K = exp(−ΔrG/RT)</translation>
    </message>
    <message>
        <source>Feasible at %1: ΔrG is negative.</source>
        <translation>Possible à %1 : ΔrG est négatif.</translation>
    </message>
    <message>
        <source>Not feasible at %1: ΔrG is positive.</source>
        <translation>Impossible à %1 : ΔrG est positif.</translation>
    </message>
    <message>
        <source>At equilibrium at %1: ΔrG is zero.</source>
        <translation>À l&apos;équilibre à %1 : ΔrG est nul.</translation>
    </message>
    <message>
        <source>ΔrG changes sign at %1: the reaction is feasible above this temperature.</source>
        <translation>ΔrG change de signe à %1 : la réaction est possible au-dessus de cette température.</translation>
    </message>
    <message>
        <source>ΔrG changes sign at %1: the reaction is feasible below this temperature.</source>
        <translation>ΔrG change de signe à %1 : la réaction est possible au-dessous de cette température.</translation>
    </message>
    <message>
        <source>ΔrH° is negative and ΔrS° is not: feasible at every temperature.</source>
        <translation>ΔrH° est négatif et ΔrS° ne l&apos;est pas : possible à toute température.</translation>
    </message>
    <message>
        <source>ΔrH° is positive and ΔrS° is not: feasible at no temperature.</source>
        <translation>ΔrH° est positif et ΔrS° ne l&apos;est pas : impossible à toute température.</translation>
    </message>
    <message>
        <source>A temperature is a number with K or °C: %1.</source>
        <extracomment>%1 examples of temperatures as typed</extracomment>
        <translation>Une température est un nombre suivi de K ou °C : %1.</translation>
    </message>
    <message>
        <source>The temperature must be above absolute zero.</source>
        <translation>La température doit être supérieure au zéro absolu.</translation>
    </message>
    <message>
        <source>The temperature must be at most %1: standard data say nothing of a reaction so far from %2.</source>
        <extracomment>%1 the highest temperature taken, %2 the temperature of the data</extracomment>
        <translation>La température doit être au plus %1 : les données standard ne disent rien d&apos;une réaction si loin de %2.</translation>
    </message>
    <message>
        <source>  %1 × %2: ΔfH° %3, ΔfG° %4, S° %5</source>
        <extracomment>one row of the working: %1 the coefficient, %2 the species with its state, %3 ΔfH°, %4 ΔfG°, %5 S°, each with its unit or &quot;no data&quot;</extracomment>
        <translation>  %1 × %2 : ΔfH° %3, ΔfG° %4, S° %5</translation>
    </message>
    <message>
        <source>ΔrG° = %1 at %2</source>
        <extracomment>%1 ΔrG° with its unit %2 the standard temperature, 298.15 K</extracomment>
        <translation>ΔrG° = %1 à %2</translation>
    </message>
    <message>
        <source>At %1: ΔrG ≈ ΔrH° − T·ΔrS° = %2 (taking ΔrH° and ΔrS° as they are at %3).</source>
        <extracomment>%1 the temperature, %2 ΔrG there with its unit, %3 the temperature of the data (298 K)</extracomment>
        <translation>À %1 : ΔrG ≈ ΔrH° − T·ΔrS° = %2 (en prenant ΔrH° et ΔrS° tels qu&apos;ils sont à %3).</translation>
    </message>
</context>
<context>
    <name>timetext</name>
    <message>
        <source>The time %1 is too large for a number.</source>
        <extracomment>%1 the time as typed</extracomment>
        <translation>La durée %1 est trop grande pour un nombre.</translation>
    </message>
    <message>
        <source>%1 is not a time: write a number and a unit, such as 90 min, 2 d or 11400 y.</source>
        <extracomment>%1 the time as typed. Keep the units&apos; symbols (min, d, y).</extracomment>
        <translation>%1 n&apos;est pas une durée&#xa0;: écrivez un nombre et une unité, par exemple 90 min, 2 d ou 11400 y.</translation>
    </message>
    <message>
        <source>The time %1 is negative; time does not run backwards.</source>
        <extracomment>%1 the time as typed</extracomment>
        <translation>La durée %1 est négative&#xa0;: le temps ne s&apos;écoule pas à rebours.</translation>
    </message>
    <message>
        <source>The time %1 has no unit: add s, min, h, d or y (2 d, 11400 y).</source>
        <extracomment>%1 the time as typed. Keep the units&apos; symbols (s, min, h, d, y).</extracomment>
        <translation>La durée %1 n&apos;a pas d&apos;unité&#xa0;: ajoutez s, min, h, d ou y (2 d, 11400 y).</translation>
    </message>
    <message>
        <source>%1 is not a time: %2 is no unit of time; use s, min, h, d or y.</source>
        <extracomment>%1 the time as typed, %2 the part of it that is no unit. Keep the units&apos; symbols.</extracomment>
        <translation>%1 n&apos;est pas une durée&#xa0;: %2 n&apos;est pas une unité de temps&#xa0;; utilisez s, min, h, d ou y.</translation>
    </message>
</context>
</TS>
