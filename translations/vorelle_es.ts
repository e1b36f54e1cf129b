<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>This program is intended to serve as a reference and guide to solving chemical <byte value="xd"/>
problems, but it is not intended to be used as replacement for actual studying. <byte value="xd"/>
The author accepts no liability for decisions based on the <byte value="xd"/>
information contained or generated with this program.<byte value="xd"/>
</source>
        <translation>Este programa pretende servir como referencia y guía para resolver problemas <byte value="xd"/>
de química, pero no está pensado para sustituir el estudio real. <byte value="xd"/>
El autor no acepta ninguna responsabilidad por decisiones basadas en la <byte value="xd"/>
información contenida o generada con este programa.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Vorelle</source>
        <translation>Vorelle</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>The author of this program takes no reponsiblity for any usage of this program.</source>
        <translation>El autor de este programa no asume ninguna responsabilidad por el uso que se haga de él.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Vorelle program icon</source>
        <translation>Icono del programa Vorelle</translation>
    </message>
    <message>
        <source>Writes a mail to the author</source>
        <translation>Escribe un correo al autor</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Abre la página web del creador</translation>
    </message>
    <message>
        <source>Version: </source>
        <extracomment>followed by the program&apos;s version number</extracomment>
        <translation>Versión: </translation>
    </message>
</context>
<context>
    <name>AmountsSection</name>
    <message>
        <source>Amounts: type one or more; every other row follows.</source>
        <translation>Cantidades: escriba una o más; las demás filas se ajustan.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Masa molar</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Molarity (mol/L)</source>
        <translation>Molaridad (mol/L)</translation>
    </message>
    <message>
        <source>Limiting reagent:</source>
        <translation>Reactivo limitante:</translation>
    </message>
    <message>
        <source>Limiting reagent</source>
        <translation>Reactivo limitante</translation>
    </message>
    <message>
        <source>Amounts message</source>
        <translation>Mensaje sobre las cantidades</translation>
    </message>
    <message>
        <source>Actual yield of</source>
        <translatorcomment>rendimiento real, shortened: the caption has about 81 px on one line before the box</translatorcomment>
        <translation>Rend. real de</translation>
    </message>
    <message>
        <source>Actual yield</source>
        <translation>Rendimiento real</translation>
    </message>
    <message>
        <source>Percent yield:</source>
        <translatorcomment>rendimiento porcentual, shortened: the caption has about 73 px on one line</translatorcomment>
        <translation>Rend. (%):</translation>
    </message>
    <message>
        <source>Percent yield</source>
        <translation>Rendimiento porcentual</translation>
    </message>
    <message>
        <source>Amounts of the species</source>
        <translation>Cantidades de las especies</translation>
    </message>
    <message>
        <source>Product of the actual yield</source>
        <translation>Producto del rendimiento real</translation>
    </message>
    <message>
        <source>Show working</source>
        <translation>Mostrar el cálculo</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>no molar mass</source>
        <translation>sin masa molar</translation>
    </message>
    <message>
        <source>none: amounts of products only</source>
        <translation>ninguno: solo cantidades de productos</translation>
    </message>
    <message>
        <source>Reactant %1</source>
        <translation>Reactivo %1</translation>
    </message>
    <message>
        <source>Product %1</source>
        <translation>Producto %1</translation>
    </message>
    <message>
        <source>Amount of %1</source>
        <translation>Cantidad de %1</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unidad de %1</translation>
    </message>
    <message>
        <source>Molarity of %1 in mol/L</source>
        <translation>Molaridad de %1 en mol/L</translation>
    </message>
</context>
<context>
    <name>AromaticPicture</name>
    <message>
        <source>Hydrocarbon Reference Sheet</source>
        <translation>Hoja de referencia de hidrocarburos</translation>
    </message>
    <message>
        <source>Skeletal drawings of aromatic hydrocarbons, each named below: Benzene, Naphthalene, Anthracene; Phenanthrene, Pyrene, Coronene; Azulene.</source>
        <extracomment>the compound names are those drawn under the pictures, in English: keep them as written</extracomment>
        <translation>Fórmulas esqueléticas de hidrocarburos aromáticos, cada una con su nombre debajo: Benzene, Naphthalene, Anthracene; Phenanthrene, Pyrene, Coronene; Azulene.</translation>
    </message>
</context>
<context>
    <name>BalancerWindow</name>
    <message>
        <source>Unbalanced equation:</source>
        <translation>Ecuación sin ajustar:</translation>
    </message>
    <message>
        <source>Unbalanced equation</source>
        <translation>Ecuación sin ajustar</translation>
    </message>
    <message>
        <source>For example: Cu + O2 -&gt; Cu2O. Charges: Fe^3+, SO4^2-, e^-. States such as (aq) may follow. Coefficients you type are worked out afresh.</source>
        <translation>Por ejemplo: Cu + O2 -&gt; Cu2O. Cargas: Fe^3+, SO4^2-, e^-. Pueden seguir estados como (aq). Los coeficientes que escriba se calculan de nuevo.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Balanced equation:</source>
        <translation>Ecuación ajustada:</translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation>Ecuación ajustada</translation>
    </message>
</context>
<context>
    <name>ChemistryMain</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tabla periódica</translation>
    </message>
    <message>
        <source>Activates the Periodic Table</source>
        <translation>Activa la tabla periódica</translation>
    </message>
    <message>
        <source>Aromatic Hydrocarbons</source>
        <translation>Hidrocarburos aromáticos</translation>
    </message>
    <message>
        <source>Shows drawings of aromatic hydrocarbons</source>
        <translation>Muestra dibujos de hidrocarburos aromáticos</translation>
    </message>
    <message>
        <source>Chem Equation Solvers</source>
        <translation>Resolución de ecuaciones</translation>
    </message>
    <message>
        <source>Chemistry Tutorials</source>
        <translation>Tutoriales de química</translation>
    </message>
    <message>
        <source>Compound Name Searcher</source>
        <translation>Buscador de nombres de compuestos</translation>
    </message>
    <message>
        <source>Search for names of coupounds at the click of a button</source>
        <translation>Busque nombres de compuestos con un solo clic</translation>
    </message>
    <message>
        <source>Compound Symbol Searcher</source>
        <translation>Buscador de fórmulas de compuestos</translation>
    </message>
    <message>
        <source>Chemical Study Sheets</source>
        <translatorcomment>a tab of the main window&apos;s second row, the last one, which ends at the window&apos;s edge: keep it as short as this</translatorcomment>
        <translation>Fichas de química</translation>
    </message>
    <message>
        <source>Opens the Chemical Study Sheets</source>
        <translation>Abre las fichas de estudio de química</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Calculadora de masa molar</translation>
    </message>
    <message>
        <source>Activates Molar Mass Calculator</source>
        <translation>Activa la calculadora de masa molar</translation>
    </message>
    <message>
        <source>Calculating Molar Weight</source>
        <translation>Masa molar paso a paso</translation>
    </message>
    <message>
        <source>Measurement Conversion</source>
        <translation>Conversión de unidades</translation>
    </message>
    <message>
        <source>Convert various units of measurement</source>
        <translation>Convierta diversas unidades de medida</translation>
    </message>
    <message>
        <source>Chemical Equation Solvers</source>
        <translation>Resolución de ecuaciones químicas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>Foro de ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Practicar</translation>
    </message>
    <message>
        <source>Practice and Worksheets…</source>
        <translation>Prácticas y hojas de ejercicios…</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
</context>
<context>
    <name>ColourViews</name>
    <message>
        <source>Legend: </source>
        <translation>Leyenda: </translation>
    </message>
    <message>
        <source>Colour scale: </source>
        <translation>Escala de colores: </translation>
    </message>
    <message>
        <source>from %1 (dark purple) through blue and green to %2 (yellow); grey: no value known</source>
        <translation>de %1 (morado oscuro) pasando por azul y verde hasta %2 (amarillo); gris: valor desconocido</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Sin valor</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Temperatura en kelvin</translation>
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
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>Phase at %1: </source>
        <translation>Estado a %1: </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>No element has the symbol, atomic number or name &quot;%1&quot;.</source>
        <translation>Ningún elemento tiene el símbolo, número atómico o nombre &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>molar mass and composition by mass of each formula</source>
        <translation>masa molar y composición en masa de cada fórmula</translation>
    </message>
    <message>
        <source>the equation balanced with the smallest whole coefficients</source>
        <translation>la ecuación ajustada con los menores coeficientes enteros</translation>
    </message>
    <message>
        <source>the name of the compound with each formula</source>
        <translation>el nombre del compuesto de cada fórmula</translation>
    </message>
    <message>
        <source>the formula of the compound with this name</source>
        <translation>la fórmula del compuesto con este nombre</translation>
    </message>
    <message>
        <source>an element&apos;s details as the periodic table shows them</source>
        <translation>los datos de un elemento tal como los muestra la tabla periódica</translation>
    </message>
    <message>
        <source>vorelle: cannot write to standard output: %1
</source>
        <translation>vorelle: no se puede escribir en la salida estándar: %1
</translation>
    </message>
    <message>
        <source>Usage: vorelle [COMMAND [--json] ARGUMENT...]
Vorelle, a study aid for school chemistry. Without a command it opens its windows;
with one it prints the answer the windows give.

Commands:
</source>
        <translation>Uso: vorelle [ORDEN [--json] ARGUMENTO...]
Vorelle, una ayuda de estudio para la química escolar. Sin orden abre sus ventanas;
con una orden imprime la respuesta que darían las ventanas.

Órdenes:
</translation>
    </message>
    <message>
        <source>vorelle: %1
Try &quot;vorelle --help&quot;.
</source>
        <translation>vorelle: %1
Pruebe &quot;vorelle --help&quot;.
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se ha indicado ninguna orden</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>orden desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>every nuclide of an element: mass, abundance, half-life, decay</source>
        <translation>todos los núclidos de un elemento: masa, abundancia, periodo de semidesintegración, desintegración</translation>
    </message>
    <message>
        <source>the name by the rules of each structure, with the steps (--svg/--png FILE: its drawing)</source>
        <translation>el nombre según las reglas de cada estructura, con los pasos (--svg/--png FILE: su dibujo)</translation>
    </message>
    <message>
        <source>the structure a name stands for, its formulas and mass (--svg/--png FILE: its drawing)</source>
        <translation>la estructura que representa un nombre, sus fórmulas y su masa (--svg/--png FILE: su dibujo)</translation>
    </message>
    <message>
        <source>the fraction left after a time (90 min, 2 d, 11400 y) and the activity of one mole</source>
        <translation>la fracción que queda tras un tiempo (90 min, 2 d, 11400 y) y la actividad de un mol</translation>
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
Opciones:
  --json      un objeto JSON por respuesta, uno por línea (claves: véase la página del manual)
  -h, --help  esta ayuda
  --version   la versión del programa
  --          lo que sigue es un argumento, aunque empiece por &quot;--&quot;
Las opciones van antes o después de los argumentos, como --nombre valor o --nombre=valor, cada una una vez.
Un tiempo (decay --time) es un número escrito como en su idioma y una unidad: s, min, h, d, y
o una palabra de unidad (días, days, Tage, jours).

Ponga entre comillas un nombre o una ecuación que contenga espacios o &quot;&gt;&quot;: vorelle balance &quot;Cu + O2 -&gt; Cu2O&quot;.
Los archivos de referencia Elements.mdb, compoundnamedb.mdb y compoundsymboldb.mdb se leen
de la carpeta del programa.

Estado de salida: 0 todas las preguntas respondidas; 1 los datos de referencia no tienen respuesta;
2 entrada ilegible o línea de órdenes incomprensible;
3 falta un archivo de referencia o no se puede leer;
4 no se pudo escribir la respuesta o un archivo (salida estándar o disco llenos o cerrados;
un archivo existente queda entonces como estaba).
</translation>
    </message>
    <message>
        <source>ΔH°, ΔS°, ΔG and K of an equation from standard data, with the working (T: 500K, 25C)</source>
        <translation>ΔH°, ΔS°, ΔG y K de una ecuación a partir de datos estándar, con el desarrollo (T: 500K, 25C)</translation>
    </message>
    <message>
        <source>the exact pH of each solution (&quot;0.1 M CH3COOH + 0.1 M CH3COONa&quot;), its species and the classroom shortcut</source>
        <translation>el pH exacto de cada disolución (&quot;0.1 M CH3COOH + 0.1 M CH3COONa&quot;), sus especies y la aproximación escolar</translation>
    </message>
    <message>
        <source>a titration (&quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;): equivalence points, pKa, indicators</source>
        <translation>una valoración (&quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;): puntos de equivalencia, pKa, indicadores</translation>
    </message>
    <message>
        <source>the molar solubility of each salt from its Ksp, in water or with a common ion</source>
        <translation>la solubilidad molar de cada sal a partir de su Kps, en agua o con un ion común</translation>
    </message>
    <message>
        <source>a cell (&quot;Zn|Zn2+||Cu2+|Cu&quot;): E°, the positive electrode, the equation, ΔrG°</source>
        <translation>una pila (&quot;Zn|Zn2+||Cu2+|Cu&quot;): E°, el electrodo positivo, la ecuación, ΔrG°</translation>
    </message>
</context>
<context>
    <name>CompoundSearch</name>
    <message>
        <source>How to search:</source>
        <translation>Cómo buscar:</translation>
    </message>
    <message>
        <source>Search Results Here ---&gt;</source>
        <translation>Resultados aquí ---&gt;</translation>
    </message>
    <message>
        <source>Enter the compound in the search box below, for example: CoCl2. Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translatorcomment>followed by the mail address; room: 3 lines of 457 px at 12 pt, about 170 characters with the address</translatorcomment>
        <translation>Escriba el compuesto en el cuadro de abajo, por ejemplo: CoCl2, y pulse el botón de búsqueda. Si no está en la base de datos, escríbanos a </translation>
    </message>
    <message>
        <source>Enter Search Here ---&gt;</source>
        <translation>Escriba aquí ---&gt;</translation>
    </message>
    <message>
        <source>Enter Search Here</source>
        <translation>Escriba aquí la búsqueda</translation>
    </message>
    <message>
        <source>Click here to search</source>
        <translation>Haga clic aquí para buscar</translation>
    </message>
    <message>
        <source>Enter the compound name in the search box below, for example: Chromyl chloride Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translation>Escriba el nombre del compuesto en el cuadro de búsqueda de abajo, por ejemplo: Chromyl chloride. Después pulse el botón de búsqueda. Si no hay coincidencias en la base de datos, no dude en escribirnos a </translation>
    </message>
    <message>
        <source>Name suggestions</source>
        <translation>Sugerencias de nombres</translation>
    </message>
    <message>
        <source>Compound search</source>
        <translation>Búsqueda de compuestos</translation>
    </message>
    <message>
        <source>Sorry, no matches found.</source>
        <translation>Lo siento, no se encontraron coincidencias.</translation>
    </message>
    <message>
        <source>Search Results Here</source>
        <translation>Resultados aquí</translation>
    </message>
</context>
<context>
    <name>DistanceChart</name>
    <message>
        <source>Distance Conversion Chart</source>
        <translation>Tabla de conversión de distancias</translation>
    </message>
    <message>
        <source>inches (in) to centimeters (cm)</source>
        <translation>pulgadas (in) a centímetros (cm)</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulgada</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>feet (ft) to meters (m)</source>
        <translation>pies (ft) a metros (m)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>pie</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pies</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>yard (yd) to meters (m)</source>
        <extracomment>the chart&apos;s heading says &quot;yard&quot; in the singular</extracomment>
        <translation>yarda (yd) a metros (m)</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>yarda</translation>
    </message>
    <message>
        <source>yards</source>
        <translation>yardas</translation>
    </message>
    <message>
        <source>miles (mi) to kilometers (km)</source>
        <translation>millas (mi) a kilómetros (km)</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milla</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>millas</translation>
    </message>
</context>
<context>
    <name>ElementPanel</name>
    <message>
        <source>Element Name:</source>
        <extracomment>the label of the element&apos;s name in the periodic table&apos;s detail panel</extracomment>
        <translation>Nombre del elemento:</translation>
    </message>
    <message>
        <source>Atomic Number:</source>
        <translation>Número atómico:</translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol):</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation>Masa molar (g/mol):</translation>
    </message>
    <message>
        <source>Classification:</source>
        <extracomment>the element&apos;s family (alkali metals, halogens...)</extracomment>
        <translation>Clasificación:</translation>
    </message>
    <message>
        <source>Phase:</source>
        <extracomment>the element&apos;s state of matter at room temperature (solid, liquid, gas)</extracomment>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Electrons per shell:</source>
        <translation>Electrones por capa:</translation>
    </message>
    <message>
        <source>Electron Configuration:</source>
        <translation>Configuración electrónica:</translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translatorcomment>the line goes on with the value (&quot;629.88 K(356.73 °C, 674.11 °F)&quot;) and must end before the colour legend to its right: about 60 px for this caption</translatorcomment>
        <translation>Fusión:</translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translatorcomment>the line goes on with the value (&quot;629.88 K(356.73 °C, 674.11 °F)&quot;) and must end before the colour legend to its right: about 60 px for this caption</translatorcomment>
        <translation>Ebullición:</translation>
    </message>
    <message>
        <source>Half Life:</source>
        <extracomment>of the element&apos;s most stable isotopes</extracomment>
        <translatorcomment>periodo de semidesintegración, shortened: the caption and the element&apos;s value share one line of about 297 px, and the value needs most of it</translatorcomment>
        <translation>Per. semidesint.:</translation>
    </message>
</context>
<context>
    <name>ElementProperty</name>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Electronegatividad (Pauling)</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Radio covalente</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Primera energía de ionización</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Punto de fusión</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Punto de ebullición</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Año de descubrimiento</translation>
    </message>
</context>
<context>
    <name>ElementValue</name>
    <message>
        <source>unknown</source>
        <extracomment>the colour of an element</extracomment>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>conocido desde la Antigüedad</translation>
    </message>
    <message>
        <source>none (no solid at 101.325 kPa, liquid down to 0 K)</source>
        <translation>ninguno (no es sólido a 101.325 kPa, líquido hasta 0 K)</translation>
    </message>
    <message>
        <source>non-metal</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>no metal</translation>
    </message>
    <message>
        <source>noble gases</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>gases nobles</translation>
    </message>
    <message>
        <source>Alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Metales alcalinos</translation>
    </message>
    <message>
        <source>alkaline earth metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metales alcalinotérreos</translation>
    </message>
    <message>
        <source>metalloids</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metaloides</translation>
    </message>
    <message>
        <source>nonmetals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>no metales</translation>
    </message>
    <message>
        <source>Nonmetals, chalcogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>No metales, anfígenos</translation>
    </message>
    <message>
        <source>halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>halógenos</translation>
    </message>
    <message>
        <source>alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metales alcalinos</translation>
    </message>
    <message>
        <source>poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>otros metales</translation>
    </message>
    <message>
        <source>transition metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metales de transición</translation>
    </message>
    <message>
        <source>transition metals </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metales de transición </translation>
    </message>
    <message>
        <source>presumably poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>probablemente otros metales</translation>
    </message>
    <message>
        <source>presumably halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>probablemente halógenos</translation>
    </message>
    <message>
        <source>lanthanides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>lantánidos</translation>
    </message>
    <message>
        <source>lanthanides </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>lantánidos </translation>
    </message>
    <message>
        <source>actinides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>actínidos</translation>
    </message>
    <message>
        <source>gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>gas</translation>
    </message>
    <message>
        <source>soild</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>sólido</translation>
    </message>
    <message>
        <source>solid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>sólido</translation>
    </message>
    <message>
        <source>liquid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>líquido</translation>
    </message>
    <message>
        <source>probably liquid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>probablemente líquido</translation>
    </message>
    <message>
        <source>presumably a solid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>probablemente sólido</translation>
    </message>
    <message>
        <source>presumably a gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>probablemente gas</translation>
    </message>
    <message>
        <source>colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>incoloro</translation>
    </message>
    <message>
        <source>silvery white/grey</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanco plateado/gris</translation>
    </message>
    <message>
        <source>white-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris blanquecino metálico</translation>
    </message>
    <message>
        <source>black-brown</source>
        <extracomment>the colour of an element</extracomment>
        <translation>negro parduzco</translation>
    </message>
    <message>
        <source>black (graphite),colorless (diamond)</source>
        <extracomment>the colour of an element</extracomment>
        <translation>negro (grafito), incoloro (diamante)</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>amarillo pálido</translation>
    </message>
    <message>
        <source>silvery white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanco plateado metálico</translation>
    </message>
    <message>
        <source>shiny gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris brillante</translation>
    </message>
    <message>
        <source>silvery</source>
        <extracomment>the colour of an element</extracomment>
        <translation>plateado</translation>
    </message>
    <message>
        <source>dark gray with a bluish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris oscuro con tono azulado</translation>
    </message>
    <message>
        <source>waxy white/ red/black/ colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanco céreo/ rojo/negro/ incoloro</translation>
    </message>
    <message>
        <source>lemon yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>amarillo limón</translation>
    </message>
    <message>
        <source>yellowish green</source>
        <extracomment>the colour of an element</extracomment>
        <translation>verde amarillento</translation>
    </message>
    <message>
        <source>silvery white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanco plateado</translation>
    </message>
    <message>
        <source>silvery gray-white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanco grisáceo plateado metálico</translation>
    </message>
    <message>
        <source>silver-gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metal gris plateado</translation>
    </message>
    <message>
        <source>silvery metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>plateado metálico</translation>
    </message>
    <message>
        <source>lustrous metallic with a grayish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metálico brillante con tono grisáceo</translation>
    </message>
    <message>
        <source>metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris metálico</translation>
    </message>
    <message>
        <source>lustrous, metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>brillante, metálico</translation>
    </message>
    <message>
        <source>metallic pinkish red</source>
        <extracomment>the colour of an element</extracomment>
        <translation>rojo rosado metálico</translation>
    </message>
    <message>
        <source>bluish pale gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris pálido azulado</translation>
    </message>
    <message>
        <source>grayish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanco grisáceo</translation>
    </message>
    <message>
        <source>gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris metálico</translation>
    </message>
    <message>
        <source>gas/liquid: red-brown solid: metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gas/líquido: pardo rojizo; sólido: brillo metálico</translation>
    </message>
    <message>
        <source>gray white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanco grisáceo</translation>
    </message>
    <message>
        <source>shiny gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metal gris brillante</translation>
    </message>
    <message>
        <source>lustrous white metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metal blanco brillante</translation>
    </message>
    <message>
        <source>silvery bluish-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris azulado plateado metálico</translation>
    </message>
    <message>
        <source>silvery lustrous gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris plateado brillante</translation>
    </message>
    <message>
        <source>violet-dark gray, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation>violeta-gris oscuro, brillante</translation>
    </message>
    <message>
        <source>silvery gold</source>
        <extracomment>the colour of an element</extracomment>
        <translation>dorado plateado</translation>
    </message>
    <message>
        <source>silvery gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris plateado</translation>
    </message>
    <message>
        <source>gray steel</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris acero</translation>
    </message>
    <message>
        <source>gray blue</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris azulado</translation>
    </message>
    <message>
        <source>grayish white, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanco grisáceo, brillante</translation>
    </message>
    <message>
        <source>silvery, blue cast</source>
        <extracomment>the colour of an element</extracomment>
        <translation>plateado, con reflejo azul</translation>
    </message>
    <message>
        <source>metallic yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>amarillo metálico</translation>
    </message>
    <message>
        <source>bluish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanco azulado</translation>
    </message>
    <message>
        <source>lustrous silver</source>
        <extracomment>the colour of an element</extracomment>
        <translation>plateado brillante</translation>
    </message>
    <message>
        <source>metallic (presumed)</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metálico (supuesto)</translation>
    </message>
    <message>
        <source>, probably silvery white or  gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>, probablemente blanco plateado o  gris</translation>
    </message>
    <message>
        <source>probably silvery white or metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>probablemente blanco plateado o gris metálico</translation>
    </message>
    <message>
        <source>unknown, probably colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>desconocido, probablemente incoloro</translation>
    </message>
    <message>
        <source>silvery white, yellowish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>blanco plateado, tono amarillento</translation>
    </message>
    <message>
        <source>metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metálico</translation>
    </message>
    <message>
        <source>silvery, often with black tarnish</source>
        <extracomment>the colour of an element</extracomment>
        <translation>plateado, a menudo con pátina negra</translation>
    </message>
    <message>
        <source>bright, silvery metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation>brillo metálico plateado intenso</translation>
    </message>
    <message>
        <source>silvery gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gris plateado metálico</translation>
    </message>
    <message>
        <source>It&apos;s half life is so long it is considered stable.</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation>Su periodo de semidesintegración es tan largo que se considera estable.</translation>
    </message>
</context>
<context>
    <name>EnergeticsSection</name>
    <message>
        <source>Energetics ▴</source>
        <translation>Energética ▴</translation>
    </message>
    <message>
        <source>Energetics ▾</source>
        <translation>Energética ▾</translation>
    </message>
    <message>
        <source>Energetics</source>
        <translation>Energética</translation>
    </message>
    <message>
        <source>Opens the enthalpy, entropy and Gibbs energy of the equation below</source>
        <translation>Abre debajo la entalpía, la entropía y la energía de Gibbs de la ecuación</translation>
    </message>
    <message>
        <source>Energetics from standard data at 298 K: state of each species</source>
        <translation>Energética a partir de datos estándar a 298 K: estado de cada especie</translation>
    </message>
    <message>
        <source>States of the species</source>
        <translation>Estados de las especies</translation>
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
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>Energetics answer</source>
        <translation>Resultado energético</translation>
    </message>
    <message>
        <source>State of %1</source>
        <extracomment>%1 a species of the equation</extracomment>
        <translation>Estado de %1</translation>
    </message>
    <message>
        <source>Balance an equation first.</source>
        <translation>Ajuste primero una ecuación.</translation>
    </message>
</context>
<context>
    <name>Equation</name>
    <message>
        <source>Nothing stands before the arrow: write the reactants there.</source>
        <translation>No hay nada delante de la flecha: escriba ahí los reactivos.</translation>
    </message>
    <message>
        <source>Nothing stands after the arrow: write the products there.</source>
        <translation>No hay nada detrás de la flecha: escriba ahí los productos.</translation>
    </message>
    <message>
        <source>Type an equation first, such as Cu + O2 -&gt; Cu2O.</source>
        <translation>Escriba primero una ecuación, como Cu + O2 -&gt; Cu2O.</translation>
    </message>
    <message>
        <source>The equation has no arrow: write the reactants, then -&gt;, then the products.</source>
        <translation>La ecuación no tiene flecha: escriba los reactivos, después -&gt;, después los productos.</translation>
    </message>
    <message>
        <source>This equation cannot be balanced: no whole coefficients conserve every element and the charge with every species taking part. Check the formulas and the charges.</source>
        <translation>Esta ecuación no se puede ajustar: ningún conjunto de coeficientes enteros conserva todos los elementos y la carga con la participación de todas las especies. Revise las fórmulas y las cargas.</translation>
    </message>
    <message>
        <source>This equation mixes several reactions: it can be balanced in more than one independent way. Write each reaction as an equation of its own.</source>
        <translation>Esta ecuación mezcla varias reacciones: se puede ajustar de más de una forma independiente. Escriba cada reacción como una ecuación aparte.</translation>
    </message>
    <message>
        <source>The coefficients of this equation are too long to show.</source>
        <translation>Los coeficientes de esta ecuación son demasiado largos para mostrarlos.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an element symbol: symbols begin with a capital letter.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 en la posición %2 no es un símbolo de elemento: los símbolos empiezan por mayúscula.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an element symbol.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 en la posición %2 no es un símbolo de elemento.</translation>
    </message>
    <message>
        <source>The number %1 at character %2 must follow an element symbol or a closing bracket.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>El número %1 en la posición %2 debe ir detrás de un símbolo de elemento o de un paréntesis de cierre.</translation>
    </message>
    <message>
        <source>The count %1 at character %2 is not allowed: a count is a whole number from 1 to %3.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;); %3: the largest count allowed</extracomment>
        <translation>El subíndice %1 en la posición %2 no está permitido: un subíndice es un número entero de 1 a %3.</translation>
    </message>
    <message>
        <source>The brackets at character %1 are nested too deeply.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Los paréntesis en la posición %1 están anidados demasiado profundamente.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 has no matching &apos;%3&apos;.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;); %3: the bracket that would close it</extracomment>
        <translation>&apos;%1&apos; en la posición %2 no tiene su &apos;%3&apos; correspondiente.</translation>
    </message>
    <message>
        <source>The brackets at character %1 hold nothing.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Los paréntesis en la posición %1 no contienen nada.</translation>
    </message>
    <message>
        <source>The dot at character %1 stands inside brackets.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>El punto en la posición %1 está dentro de paréntesis.</translation>
    </message>
    <message>
        <source>Nothing stands before the dot at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>No hay nada delante del punto en la posición %1.</translation>
    </message>
    <message>
        <source>%1 at character %2 cannot stand in a formula.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 en la posición %2 no puede aparecer en una fórmula.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 is never closed.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>&apos;%1&apos; en la posición %2 nunca se cierra.</translation>
    </message>
    <message>
        <source>Nothing follows the dot at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>No hay nada detrás del punto en la posición %1.</translation>
    </message>
    <message>
        <source>%1 at character %2 holds no element symbol.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 en la posición %2 no contiene ningún símbolo de elemento.</translation>
    </message>
    <message>
        <source>%1 at character %2 holds more atoms than can be counted.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 en la posición %2 contiene más átomos de los que se pueden contar.</translation>
    </message>
    <message>
        <source>The charge %1 at character %2 is not a charge: write a caret, a number if it is not 1, and a sign, as in ^2+ or ^-.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>La carga %1 en la posición %2 no es una carga: escriba un acento circunflejo, un número si no es 1, y un signo, como en ^2+ o ^-.</translation>
    </message>
    <message>
        <source>The charge %1 at character %2 is not a charge.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>La carga %1 en la posición %2 no es una carga.</translation>
    </message>
    <message>
        <source>%1 at character %2 is ambiguous: write the charge after a caret, as in Fe^3+ or SO4^2-.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 en la posición %2 es ambiguo: escriba la carga detrás de un acento circunflejo, como en Fe^3+ o SO4^2-.</translation>
    </message>
    <message>
        <source>%1 at character %2 is a number, not a species.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 en la posición %2 es un número, no una especie.</translation>
    </message>
    <message>
        <source>Two numbers stand before the species at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Hay dos números delante de la especie en la posición %1.</translation>
    </message>
    <message>
        <source>%1 at character %2 has a blank inside it: write each species without blanks.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 en la posición %2 contiene un espacio: escriba cada especie sin espacios.</translation>
    </message>
    <message>
        <source>The charge at character %1 has no formula before it.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>La carga en la posición %1 no tiene ninguna fórmula delante.</translation>
    </message>
    <message>
        <source>The &apos;+&apos; at character %1 has no species before it.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>El &apos;+&apos; en la posición %1 no tiene ninguna especie delante.</translation>
    </message>
    <message>
        <source>The &apos;+&apos; at character %1 has no species after it.</source>
        <translation>El &apos;+&apos; en la posición %1 no tiene ninguna especie detrás.</translation>
    </message>
    <message numerus="yes">
        <source>The equation is longer than %n characters.</source>
        <translation>
            <numerusform>La ecuación tiene más de %n carácter.</numerusform>
            <numerusform>La ecuación tiene más de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>The equation has a second arrow at character %1: write one reaction with one arrow.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>La ecuación tiene una segunda flecha en la posición %1: escriba una sola reacción con una sola flecha.</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>no formula was entered.</source>
        <translation>no se ha introducido ninguna fórmula.</translation>
    </message>
    <message>
        <source>%1 is not an element symbol (a symbol is a capital letter, maybe followed by small letters).</source>
        <translation>%1 no es un símbolo de elemento (un símbolo es una letra mayúscula, quizá seguida de minúsculas).</translation>
    </message>
    <message>
        <source>%1 cannot stand here: an element symbol starts with a capital letter.</source>
        <translation>%1 no puede aparecer aquí: un símbolo de elemento empieza por mayúscula.</translation>
    </message>
    <message>
        <source>%1 cannot stand here: a count follows a symbol or a closing bracket.</source>
        <translation>%1 no puede aparecer aquí: un subíndice va detrás de un símbolo o de un paréntesis de cierre.</translation>
    </message>
    <message>
        <source>a blank cannot stand in a formula.</source>
        <translation>una fórmula no puede contener espacios.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a formula.</source>
        <translation>%1 no puede aparecer en una fórmula.</translation>
    </message>
    <message>
        <source>the count %1 is 0 or starts with 0.</source>
        <translation>el subíndice %1 es 0 o empieza por 0.</translation>
    </message>
    <message>
        <source>at %1 the formula counts more than %2 atoms of one element.</source>
        <translation>en %1 la fórmula cuenta más de %2 átomos de un mismo elemento.</translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation>%1 nunca se cierra.</translation>
    </message>
    <message>
        <source>%1 closes no parenthesis or bracket.</source>
        <translation>%1 no cierra ningún paréntesis ni corchete.</translation>
    </message>
    <message>
        <source>%1 does not match the bracket it closes.</source>
        <translation>%1 no corresponde al paréntesis que cierra.</translation>
    </message>
    <message>
        <source>the brackets closed by %1 hold nothing.</source>
        <translation>los paréntesis cerrados por %1 no contienen nada.</translation>
    </message>
    <message>
        <source>brackets are nested more than %1 deep.</source>
        <translation>los paréntesis están anidados más de %1 niveles.</translation>
    </message>
    <message>
        <source>the dot %1 must stand between two parts of a formula, as in CuSO4.5H2O.</source>
        <translation>el punto %1 debe estar entre dos partes de una fórmula, como en CuSO4.5H2O.</translation>
    </message>
    <message>
        <source>the number %1 is not followed by a formula.</source>
        <translation>el número %1 no va seguido de una fórmula.</translation>
    </message>
    <message>
        <source>No formula was entered.</source>
        <translation>No se ha introducido ninguna fórmula.</translation>
    </message>
    <message>
        <source>Character %1 of %2: %3</source>
        <translation>Carácter %1 de %2: %3</translation>
    </message>
</context>
<context>
    <name>FormulaMass</name>
    <message>
        <source>The atomic mass stored for &quot;%1&quot; is not a positive number: %2</source>
        <translation>La masa atómica guardada para &quot;%1&quot; no es un número positivo: %2</translation>
    </message>
    <message>
        <source>The formula cannot be read.<byte value="xd"/>
%1</source>
        <translation>No se puede leer la fórmula.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The element &quot;%1&quot; has no atomic mass in %2, so the mass of %3 cannot be calculated.</source>
        <translation>El elemento &quot;%1&quot; no tiene masa atómica en %2, así que no se puede calcular la masa de %3.</translation>
    </message>
    <message>
        <source>The mass of %1 is too large to calculate: the atomic mass of &quot;%2&quot; in %3, times its count, goes beyond the largest number the calculator holds.</source>
        <translation>La masa de %1 es demasiado grande para calcularla: la masa atómica de &quot;%2&quot; en %3, multiplicada por su número de átomos, supera el mayor número que admite la calculadora.</translation>
    </message>
    <message>
        <source>The atomic mass of &quot;%1&quot; could not be read from %2.<byte value="xd"/>
Description: %3<byte value="xd"/>
Number: %4</source>
        <translation>No se pudo leer la masa atómica de &quot;%1&quot; de %2.<byte value="xd"/>
Descripción: %3<byte value="xd"/>
Número: %4</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Átomos</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation>Masa (g/mol)</translation>
    </message>
    <message>
        <source>% by Mass</source>
        <translation>% en masa</translation>
    </message>
</context>
<context>
    <name>FormulaMassSection</name>
    <message>
        <source>Enter a Formula</source>
        <translation>Escriba una fórmula</translation>
    </message>
    <message>
        <source>Calculate Formula Mass</source>
        <translation>Calcular la masa fórmula</translation>
    </message>
    <message>
        <source>Formula Mass</source>
        <translation>Masa fórmula</translation>
    </message>
    <message>
        <source>Formula Mass in g/mol</source>
        <translation>Masa fórmula en g/mol</translation>
    </message>
    <message>
        <source>Composition by mass</source>
        <translation>Composición en masa</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Calculadora de masa molar</translation>
    </message>
    <message>
        <source>Ex: C10H16O3, Ca(OH)2, CuSO4·5H2O</source>
        <translation>Ej.: C10H16O3, Ca(OH)2, CuSO4·5H2O</translation>
    </message>
</context>
<context>
    <name>HalfLifeNote</name>
    <message>
        <source>31P is stable with 16 neutrons, 32P = %1, 33P = %2</source>
        <extracomment>a half-life note; %1 and %2: half-lives with their units (&quot;14.28 d&quot;)</extracomment>
        <translation>31P es estable con 16 neutrones, 32P = %1, 33P = %2</translation>
    </message>
    <message>
        <source>Most copper radioisotopes have half lives of minutes or less; the longest lived, 67Cu, has a half life of %1</source>
        <extracomment>a half-life note; %1: a half-life with its unit (&quot;61.8 h&quot;)</extracomment>
        <translation>La mayoría de los radioisótopos del cobre tienen periodos de semidesintegración de minutos o menos; el más duradero, 67Cu, tiene un periodo de semidesintegración de %1</translation>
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
        <translation>268Db = aprox. %1</translation>
    </message>
    <message>
        <source>271Sg = about %1</source>
        <translation>271Sg = aprox. %1</translation>
    </message>
    <message>
        <source>270Bh = about %1</source>
        <translation>270Bh = aprox. %1</translation>
    </message>
    <message>
        <source>269Hs = about %1</source>
        <translation>269Hs = aprox. %1</translation>
    </message>
    <message>
        <source>isotopes mass 279 and 281 are %1 and %2</source>
        <extracomment>a half-life note; %1, %2: half-lives with their units</extracomment>
        <translation>los isótopos de masa 279 y 281: %1 y %2</translation>
    </message>
    <message>
        <source>280Rg = %1</source>
        <translation>280Rg = %1</translation>
    </message>
    <message>
        <source>285Cn = about %1</source>
        <translation>285Cn = aprox. %1</translation>
    </message>
    <message>
        <source>284Nh = about %1</source>
        <translation>284Nh = aprox. %1</translation>
    </message>
    <message>
        <source>289Fl = about %1</source>
        <translation>289Fl = aprox. %1</translation>
    </message>
    <message>
        <source>288Mc = about %1</source>
        <translation>288Mc = aprox. %1</translation>
    </message>
    <message>
        <source>293Lv = about %1</source>
        <translation>293Lv = aprox. %1</translation>
    </message>
    <message>
        <source>294Ts = about %1</source>
        <translation>294Ts = aprox. %1</translation>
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
        <translation>239Pu: %1. El isótopo más estable es 244Pu, con un periodo de semidesintegración de unos %2</translation>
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
        <translation>266Lr = aprox. %1, 262Lr = %2</translation>
    </message>
    <message>
        <source>The most stable being 247Bk = %1, 248Bk = &gt;%2, 249Bk = %3</source>
        <extracomment>a half-life note; %1, %2, %3: half-lives with their units</extracomment>
        <translation>El más estable es 247Bk = %1, 248Bk = &gt;%2, 249Bk = %3</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>The choice of language could not be saved in %1; it holds for this session only.</source>
        <extracomment>%1: the settings file&apos;s path</extracomment>
        <translation>La elección del idioma no se pudo guardar en %1; solo vale para esta sesión.</translation>
    </message>
</context>
<context>
    <name>Lookups</name>
    <message>
        <source>The atomic mass stored for %1 is empty</source>
        <translation>La masa atómica guardada para %1 está vacía</translation>
    </message>
    <message>
        <source>The atomic mass stored for %1 is not a number: %2</source>
        <translation>La masa atómica guardada para %1 no es un número: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>The search could not read the file %1.<byte value="xd"/>
Description: %2<byte value="xd"/>
Number: %3</source>
        <translation>La búsqueda no pudo leer el archivo %1.<byte value="xd"/>
Descripción: %2<byte value="xd"/>
Número: %3</translation>
    </message>
    <message>
        <source>Sorry, no matches found.</source>
        <translation>Lo sentimos, no se han encontrado coincidencias.</translation>
    </message>
    <message numerus="yes">
        <source>%n compounds have the formula %1:</source>
        <extracomment>%n: how many compounds (two or more); %1: their formula</extracomment>
        <translation>
            <numerusform>%n compuesto tiene la fórmula %1:</numerusform>
            <numerusform>%n compuestos tienen la fórmula %1:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainPages</name>
    <message>
        <source>To begin a tutorial, click on its button below.</source>
        <translation>Para empezar un tutorial, haga clic en su botón de abajo.</translation>
    </message>
    <message>
        <source>Some IONS you SHOULD remember</source>
        <translation>Algunos IONES que DEBE recordar</translation>
    </message>
    <message>
        <source>SO42- is sulfate. (no sub/superscripts here) SO42- means there is 4 oxygen and a negative charge of 2</source>
        <translation>SO42- es el sulfato (aquí sin subíndices ni superíndices): SO42- significa 4 oxígenos y carga negativa de 2</translation>
    </message>
    <message>
        <source>NO3- is nitrate.</source>
        <translation>NO3- es el nitrato.</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation>¿Sabía que...?</translation>
    </message>
    <message>
        <source>Positively charged ions are called cations</source>
        <translation>Los iones positivos se llaman cationes</translation>
    </message>
    <message>
        <source>Negatively charged ions are called anions</source>
        <translation>Los iones negativos se llaman aniones</translation>
    </message>
    <message>
        <source>Valency: The number of bonds an atom can form</source>
        <translation>Valencia: número de enlaces que forma un átomo</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>To start a study sheet click on one below to start.</source>
        <translation>Para abrir una ficha de estudio, haga clic en una de las de abajo.</translation>
    </message>
    <message>
        <source>Avaliable Study Sheets</source>
        <translation>Fichas de estudio disponibles</translation>
    </message>
    <message>
        <source>List of Chemical Equations</source>
        <translation>Lista de ecuaciones químicas</translation>
    </message>
    <message>
        <source>Suppose for instance, you had a compound  and wanted to know the percentage of  particular element. You can do so here.</source>
        <translation>Supongamos, por ejemplo, que tiene un compuesto y quiere saber el porcentaje de un elemento concreto. Aquí puede hacerlo.</translation>
    </message>
    <message>
        <source>For ex: we have C10 H16 O3, and would like to know  the percentage of C (Carbon) that is in it.</source>
        <translation>Por ejemplo: tenemos C10 H16 O3 y queremos saber el porcentaje de C (carbono) que contiene.</translation>
    </message>
    <message>
        <source>The first thing we need to  find out is the molar weight of  the entire compound C10 H 16 O3. You can use the molar mass calculator included in this program to get the molar mass of each element and multiply it by how many there are of them.  </source>
        <translation>Lo primero que debemos averiguar es la masa molar de todo el compuesto C10 H 16 O3. Puede usar la calculadora de masa molar incluida en este programa para obtener la masa molar de cada elemento y multiplicarla por el número de átomos que hay de él.  </translation>
    </message>
    <message>
        <source>Once you have the molar  weight  of all  of a single element  in a compound, divide that by the total molar weight and muliply it by 100 to get the percentage. Below is an example.</source>
        <translatorcomment>room: 2 lines of 585 px, about 180 characters</translatorcomment>
        <translation>Con la masa molar de todos los átomos de un elemento del compuesto, divídala entre la masa molar total y multiplique por 100 para obtener el porcentaje. Abajo hay un ejemplo.</translation>
    </message>
    <message>
        <source>Phases / States of Matter</source>
        <translation>Fases / estados de la materia</translation>
    </message>
    <message>
        <source>How to balance Chemical Equations</source>
        <translation>Cómo ajustar ecuaciones químicas</translation>
    </message>
    <message>
        <source>Study Sheet of  Carboxylic Acids</source>
        <translation>Ficha de estudio de ácidos carboxílicos</translation>
    </message>
    <message>
        <source>Study Sheet of Aldehydes</source>
        <translation>Ficha de estudio de aldehídos</translation>
    </message>
    <message>
        <source>Study Sheet of Alcohols</source>
        <translation>Ficha de estudio de alcoholes</translation>
    </message>
    <message>
        <source>Study Sheet of Ethers</source>
        <translation>Ficha de estudio de éteres</translation>
    </message>
    <message>
        <source>Study Sheet of Ketones</source>
        <translation>Ficha de estudio de cetonas</translation>
    </message>
    <message>
        <source>Study Sheet of Hydrocarbons</source>
        <translation>Ficha de estudio de hidrocarburos</translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation>Relación entre la velocidad de la luz, la longitud de onda y la frecuencia </translation>
    </message>
    <message>
        <source>Linear Momentum </source>
        <translation>Cantidad de movimiento </translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation>Ley de Charles</translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation>Número de moles</translation>
    </message>
    <message>
        <source>Electric Current </source>
        <translation>Corriente eléctrica </translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation>Conversión de grados Celsius a kelvin </translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation>Ajustar una ecuación química</translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation>Ley de los gases ideales</translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation>Disoluciones: molaridad y dilución</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <translation>Incorrecto. La respuesta es %1.</translation>
    </message>
    <message>
        <source>A symbol is one capital letter, then small letters (Co is cobalt, CO is carbon monoxide).</source>
        <translation>Un símbolo es una letra mayúscula seguida de minúsculas (Co es el cobalto, CO es el monóxido de carbono).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number below a billion. %2</source>
        <translation>&quot;%1&quot; no es un número entero menor que mil millones. %2</translation>
    </message>
    <message>
        <source>Every substance takes part, so no coefficient is 0.</source>
        <translation>Todas las sustancias participan, así que ningún coeficiente es 0.</translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: divide by %1 to get %2. Not scored.</source>
        <translation>Ajustada, pero no con los menores números: divida entre %1 para obtener %2. No puntúa.</translation>
    </message>
    <message>
        <source>Symbols start with a capital letter, then small letters.</source>
        <translation>Los símbolos empiezan por una letra mayúscula, seguida de minúsculas.</translation>
    </message>
    <message>
        <source>That is not a formula. %1</source>
        <translation>Eso no es una fórmula. %1</translation>
    </message>
    <message>
        <source>Type an answer first.</source>
        <translation>Escriba primero una respuesta.</translation>
    </message>
    <message>
        <source>Press Enter to go on.</source>
        <translation>Pulse Intro para continuar.</translation>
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
        <translation>Cómo se corrigen las respuestas:
- Los símbolos de los elementos se escriben con una letra mayúscula seguida de minúsculas (Na, no na ni NA): las mayúsculas y minúsculas forman parte del símbolo (Co es el cobalto, CO es el monóxido de carbono).
- Los nombres se comparan sin tener en cuenta mayúsculas, minúsculas ni espacios de más; sulfur y sulphur, aluminium y aluminum, caesium y cesium valen ambos.
- Una masa molar es correcta si difiere como mucho 0.01 g/mol o un 0.1 % (lo que sea mayor) de la masa calculada con las masas atómicas del programa, así que las sumas de masas atómicas redondeadas a dos decimales son correctas; &quot;g/mol&quot; puede seguir al número, y se puede usar una coma como separador decimal.
- Coeficientes: un número entero por cada sustancia, en orden, separados por espacios (escriba 1 donde no se escribiría ningún número). Los menores números enteros son correctos, porque una ecuación ajustada se escribe con ellos. Un múltiplo entero de ellos conserva todos los átomos, por lo que se distingue de una respuesta incorrecta como ajustada pero no simplificada, pero no puntúa.
- Una fórmula es correcta si tiene los mismos átomos que la respuesta (H2O u OH2).
- Nombrar compuestos orgánicos: un nombre es correcto si se lee de vuelta como la misma estructura según las reglas de la IUPAC (un nombre que lo consigue pero no es el preferido es correcto, y se muestra el preferido); una fórmula es correcta si es una fórmula semidesarrollada o una cadena SMILES de la misma estructura (la fórmula molecular sola no basta: los isómeros la comparten). La clave es el nombre preferido; la resolución, sus pasos.
- Una respuesta vacía, o un texto donde se espera un número, no se corrige: la pregunta espera una respuesta válida.
Intro responde a una pregunta; otro Intro pasa a la siguiente. Una ronda tiene 10 preguntas.</translation>
    </message>
    <message>
        <source>Type the molar mass as a number, such as %1 (g/mol may follow).</source>
        <extracomment>%1: an example figure, already written with the user&apos;s decimal sign</extracomment>
        <translation>Escriba la masa molar como un número, como %1 (puede seguir g/mol).</translation>
    </message>
    <message numerus="yes">
        <source>Type %n whole numbers, one for each substance in order, separated by blanks (for example %1).</source>
        <extracomment>%n: how many numbers; %1: an example of them (&quot;1 1 1&quot;)</extracomment>
        <translation>
            <numerusform>Escriba %n número entero, uno por cada sustancia en orden, separados por espacios (por ejemplo %1).</numerusform>
            <numerusform>Escriba %n números enteros, uno por cada sustancia en orden, separados por espacios (por ejemplo %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This equation has %n substances.</source>
        <translation>
            <numerusform>Esta ecuación tiene %n sustancia.</numerusform>
            <numerusform>Esta ecuación tiene %n sustancias.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You typed %n numbers.</source>
        <translation>
            <numerusform>Ha escrito %n número.</numerusform>
            <numerusform>Ha escrito %n números.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That answer is too long: no answer here needs more than %n characters.</source>
        <translation>
            <numerusform>Esa respuesta es demasiado larga: ninguna respuesta necesita aquí más de %n carácter.</numerusform>
            <numerusform>Esa respuesta es demasiado larga: ninguna respuesta necesita aquí más de %n caracteres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MolarMassPage</name>
    <message>
        <source>Enter the element you wish to find the  mass for, and enter the quality you need  in the second textbox. The result will  go in the Result box below.</source>
        <translation>Escriba el elemento cuya masa busca y, en el segundo cuadro, la cantidad que necesita. El resultado aparecerá abajo, en el cuadro Resultado.</translation>
    </message>
    <message>
        <source>Hint: If you click on an element in the periodic table, the element symbol will automatically be entered here.</source>
        <translation>Consejo: si hace clic en un elemento de la tabla periódica, su símbolo se escribirá aquí automáticamente.</translation>
    </message>
    <message>
        <source>Enter Element Symbol</source>
        <translation>Símbolo del elemento</translation>
    </message>
    <message>
        <source>Element Name: Ex: He</source>
        <translation>Nombre del elemento: Ej.: He</translation>
    </message>
    <message>
        <source>Enter Element Quantity</source>
        <translation>Cantidad del elemento</translation>
    </message>
    <message>
        <source>Quantity: 2</source>
        <translation>Cantidad: 2</translation>
    </message>
    <message>
        <source>Result in g/mol</source>
        <translation>Resultado (g/mol)</translation>
    </message>
    <message>
        <source>Calculate Molar Mass</source>
        <translation>Calcular la masa molar</translation>
    </message>
    <message>
        <source>Clear all text box fields</source>
        <translation>Vaciar todos los cuadros de texto</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Calculadora de masa molar</translation>
    </message>
    <message>
        <source>Please enter the element quantity as a whole number from -32768 to 32767.<byte value="xd"/>
A fraction is rounded to the nearest whole number.</source>
        <translation>Escriba la cantidad del elemento como un número entero de -32768 a 32767.<byte value="xd"/>
Una fracción se redondea al número entero más próximo.</translation>
    </message>
    <message>
        <source>Error - Called from %1 Function - Extract_Mass</source>
        <translation>Error - llamado desde la función %1 - Extract_Mass</translation>
    </message>
    <message>
        <source>Description: %1<byte value="xd"/>
Number: %2</source>
        <translation>Descripción: %1<byte value="xd"/>
Número: %2</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; holds more than one comma or full stop, so it is not clear which is the decimal sign. Type the number without thousands separators, with one comma or one full stop for the decimals, such as 2,5 or 2.5.</source>
        <translation>&quot;%1&quot; contiene más de una coma o punto, así que no está claro cuál es el separador decimal. Escriba el número sin separadores de millares, con una sola coma o un solo punto para los decimales, como 2,5 o 2.5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a comma: type the number without thousands separators, with a full stop for the decimals, such as 1234.5.</source>
        <translation>&quot;%1&quot; contiene una coma: escriba el número sin separadores de millares, con un punto para los decimales, como 1234.5.</translation>
    </message>
    <message>
        <source>Type digits with a comma for the decimals, such as %1.</source>
        <extracomment>%1: an example number, already written with the decimal comma</extracomment>
        <translation>Escriba cifras con una coma como separador decimal, como %1.</translation>
    </message>
    <message>
        <source>Type digits with a full stop for the decimal point, such as %1.</source>
        <extracomment>%1: an example number, already written with the decimal point</extracomment>
        <translation>Escriba cifras con un punto como separador decimal, como %1.</translation>
    </message>
    <message>
        <source>Type digits with a comma for the decimals, such as %1 or %2.</source>
        <extracomment>%1 and %2: example numbers, already written with the decimal comma</extracomment>
        <translation>Escriba cifras con una coma como separador decimal, como %1 o %2.</translation>
    </message>
    <message>
        <source>Type digits with a full stop for the decimal point, such as %1 or %2.</source>
        <extracomment>%1 and %2: example numbers, already written with the decimal point</extracomment>
        <translation>Escriba cifras con un punto como separador decimal, como %1 o %2.</translation>
    </message>
</context>
<context>
    <name>PeriodicPage</name>
    <message>
        <source>Halogens</source>
        <translation>Halógenos</translation>
    </message>
    <message>
        <source>Legend: Halogens</source>
        <translation>Leyenda: halógenos</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Sin clasificar</translation>
    </message>
    <message>
        <source>Legend: Unclassified</source>
        <translation>Leyenda: sin clasificar</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Metaloides</translation>
    </message>
    <message>
        <source>Legend: Metalloids</source>
        <translation>Leyenda: metaloides</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantánidos</translation>
    </message>
    <message>
        <source>Legend: Lanthanides</source>
        <translation>Leyenda: lantánidos</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>Gases nobles</translation>
    </message>
    <message>
        <source>Legend: Noble gases</source>
        <translation>Leyenda: gases nobles</translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translation>Otros no metales</translation>
    </message>
    <message>
        <source>Legend: Other non-metals</source>
        <translation>Leyenda: otros no metales</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actínidos</translation>
    </message>
    <message>
        <source>Legend: Actinides</source>
        <translation>Leyenda: actínidos</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>No metales</translation>
    </message>
    <message>
        <source>Legend: Non-metals</source>
        <translation>Leyenda: no metales</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metales alcalinos</translation>
    </message>
    <message>
        <source>Legend: Alkali Metals</source>
        <translation>Leyenda: metales alcalinos</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translatorcomment>metales de transición, shortened: the legend button has about 89 px on one line</translatorcomment>
        <translation>M. de transición</translation>
    </message>
    <message>
        <source>Legend: Transition metal</source>
        <translation>Leyenda: metales de transición</translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation>Otros metales</translation>
    </message>
    <message>
        <source>Legend: Poor metals</source>
        <translation>Leyenda: otros metales</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>Alcalinotérreos</translation>
    </message>
    <message>
        <source>Legend: Alkaline earth metals</source>
        <translation>Leyenda: metales alcalinotérreos</translation>
    </message>
    <message>
        <source>57- 71</source>
        <translation>57- 71</translation>
    </message>
    <message>
        <source>Lanthanides 57 to 71, listed below</source>
        <translation>Lantánidos 57 a 71, en la lista de abajo</translation>
    </message>
    <message>
        <source>89- 103</source>
        <translation>89- 103</translation>
    </message>
    <message>
        <source>Actinides 89 to 103, listed below</source>
        <translation>Actínidos 89 a 103, en la lista de abajo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Period</source>
        <translatorcomment>room: 57 px on one line at 12 pt, about 7 characters; “Periodo” needs 60 px</translatorcomment>
        <translation>Per.</translation>
    </message>
    <message>
        <source>* Elements 57-71 are Lanthanides. </source>
        <translation>* Los elementos 57-71 son lantánidos. </translation>
    </message>
    <message>
        <source>* Elements 89-103 are Actinides.</source>
        <translation>* Los elementos 89-103 son actínidos.</translation>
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
        <translation>Datos del elemento</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>Nombre del elemento:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translatorcomment>the line goes on with the value (&quot;629.88 K(356.73 °C, 674.11 °F)&quot;) and must end before the colour legend to its right: about 60 px for this caption</translatorcomment>
        <translation>Fusión:</translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translatorcomment>the line goes on with the value (&quot;629.88 K(356.73 °C, 674.11 °F)&quot;) and must end before the colour legend to its right: about 60 px for this caption</translatorcomment>
        <translation>Ebullición:</translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Atomic Number: </source>
        <translation>Número atómico: </translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol): </source>
        <translation>Masa molar (g/mol): </translation>
    </message>
    <message>
        <source>Classification:</source>
        <translation>Clasificación:</translation>
    </message>
    <message>
        <source>Elections per shell:</source>
        <translation>Electrones por capa:</translation>
    </message>
    <message>
        <source>Election Configuration:</source>
        <translation>Configuración electrónica:</translation>
    </message>
    <message>
        <source>Half Life: </source>
        <translatorcomment>periodo de semidesintegración, shortened: the caption and the element&apos;s value share one line of about 297 px, and the value needs most of it</translatorcomment>
        <translation>Per. semidesint.: </translation>
    </message>
    <message>
        <source>Periodic Table Color Legend: Color Coded.</source>
        <translation>Leyenda de colores de la tabla periódica: por colores.</translation>
    </message>
    <message>
        <source>&amp;Colour by</source>
        <translation>&amp;Colorear según</translation>
    </message>
    <message>
        <source>Family (as designed)</source>
        <translation>Familia (predeterminado)</translation>
    </message>
    <message>
        <source>States at a temperature</source>
        <translation>Estados a una temperatura</translation>
    </message>
    <message>
        <source>Phase: %1 at %2</source>
        <extracomment>the phase of the element shown, at the temperature the slider sets: &quot;Phase: solid at 300 K&quot;</extracomment>
        <translation>Estado: %1 a %2</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periodo %1</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Name of the element: %1</source>
        <translation>Nombre del elemento: %1</translation>
    </message>
    <message>
        <source>Symbol of the element: %1</source>
        <translation>Símbolo del elemento: %1</translation>
    </message>
    <message>
        <source>%1 is the symbol of %2, atomic number %3.</source>
        <translation>%1 es el símbolo de %2, número atómico %3.</translation>
    </message>
    <message>
        <source>Molar mass of %1 (g/mol)</source>
        <translation>Masa molar de %1 (g/mol)</translation>
    </message>
    <message>
        <source>Name of the compound: %1</source>
        <translation>Nombre del compuesto: %1</translation>
    </message>
    <message>
        <source>Formula of: %1</source>
        <translation>Fórmula de: %1</translation>
    </message>
    <message>
        <source>%1 is %2.</source>
        <translation>%1 es %2.</translation>
    </message>
    <message>
        <source>Element names and symbols</source>
        <translation>Nombres y símbolos de los elementos</translation>
    </message>
    <message>
        <source>Molar mass of a formula</source>
        <translation>Masa molar de una fórmula</translation>
    </message>
    <message>
        <source>Balancing equations</source>
        <translation>Ajuste de ecuaciones</translation>
    </message>
    <message>
        <source>Compound names and formulas</source>
        <translation>Nombres y fórmulas de compuestos</translation>
    </message>
    <message>
        <source>First 20 elements</source>
        <translation>Primeros 20 elementos</translation>
    </message>
    <message>
        <source>Main-group elements</source>
        <translation>Elementos de los grupos principales</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Todos los elementos</translation>
    </message>
    <message>
        <source>Give the formula of: %1</source>
        <extracomment>a practice question; %1 is a condensed structural formula</extracomment>
        <translation>Escriba la fórmula de: %1</translation>
    </message>
    <message>
        <source>Name the compound: %1</source>
        <translation>Nombre el compuesto: %1</translation>
    </message>
    <message>
        <source>Name the compound / Give the formula</source>
        <translation>Nombrar el compuesto / Escribir la fórmula</translation>
    </message>
    <message numerus="yes">
        <source>Balance: %1 (%n coefficients)</source>
        <extracomment>%1: the equation to balance; %n: how many coefficients it needs</extracomment>
        <translation>
            <numerusform>Ajuste: %1 (%n coeficiente)</numerusform>
            <numerusform>Ajuste: %1 (%n coeficientes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Exercises</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation>Elementos:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semilla:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Nueva ronda</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation>Su respuesta:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Su respuesta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Questions on a worksheet:</source>
        <translation>Preguntas por hoja:</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <translation>Imprimir hoja de ejercicios…</translation>
    </message>
    <message>
        <source>How answers are marked</source>
        <translation>Cómo se corrigen las respuestas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Elements to practise</source>
        <translation>Elementos para practicar</translation>
    </message>
    <message>
        <source>Questions on a worksheet</source>
        <translation>Preguntas por hoja de ejercicios</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>Puntuación: %1 de %2</translation>
    </message>
    <message>
        <source>Round over (seed %1)</source>
        <translation>Ronda terminada (semilla %1)</translation>
    </message>
    <message>
        <source>You scored %1 of %2.</source>
        <translation>Ha obtenido %1 de %2.</translation>
    </message>
    <message>
        <source>Press Enter for a new round with the next seed.</source>
        <translation>Pulse Intro para una nueva ronda con la semilla siguiente.</translation>
    </message>
    <message>
        <source>Question %1 of %2 (seed %3)</source>
        <translation>Pregunta %1 de %2 (semilla %3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Type your answer and press Enter.</source>
        <translation>Escriba su respuesta y pulse Intro.</translation>
    </message>
    <message>
        <source>Choose at least one exercise.</source>
        <translation>Elija al menos un ejercicio.</translation>
    </message>
    <message>
        <source> No printer is set up on this computer, so it was not printed.</source>
        <translation> No hay ninguna impresora configurada en este equipo, así que no se imprimió.</translation>
    </message>
    <message>
        <source> Printing failed.</source>
        <translation> Error al imprimir.</translation>
    </message>
    <message>
        <source> It was sent to the printer.</source>
        <translation> Se envió a la impresora.</translation>
    </message>
    <message>
        <source>The worksheet could not be written to %1: %2</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>No se pudo escribir la hoja de ejercicios en %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The worksheet (seed %1, %n questions and the answer key) was saved to %2.</source>
        <extracomment>%1: the seed, a number; %n: how many questions; %2: the file&apos;s path</extracomment>
        <translation>
            <numerusform>La hoja de ejercicios (semilla %1, %n pregunta y las soluciones) se guardó en %2.</numerusform>
            <numerusform>La hoja de ejercicios (semilla %1, %n preguntas y las soluciones) se guardó en %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print worksheet</source>
        <translation>Imprimir hoja de ejercicios</translation>
    </message>
</context>
<context>
    <name>ReferenceDb</name>
    <message>
        <source>%1 is %2, not a database file</source>
        <translation>%1 es %2, no un archivo de base de datos</translation>
    </message>
    <message>
        <source>%1 in %2 is a %3, not a table</source>
        <translation>%1 en %2 es un %3, no una tabla</translation>
    </message>
    <message>
        <source>Reading %1 took longer than %2 ms and was stopped</source>
        <translation>La lectura de %1 tardó más de %2 ms y se detuvo</translation>
    </message>
    <message>
        <source>%1 is in use by another program; close it there and try again</source>
        <translation>%1 está en uso por otro programa; ciérrelo allí y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt SQL is not installed</source>
        <translation>El controlador SQLite de Qt SQL no está instalado</translation>
    </message>
    <message>
        <source>Invalid table or column name in a lookup of %1</source>
        <translation>Nombre de tabla o columna no válido en una consulta de %1</translation>
    </message>
</context>
<context>
    <name>RelationWindow</name>
    <message>
        <source>Formula of the solute</source>
        <translation>Fórmula del soluto</translation>
    </message>
    <message>
        <source>Molar mass of the solute</source>
        <translation>Masa molar del soluto</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Ideal gas law</source>
        <translation>Ley de los gases ideales</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molaridad</translation>
    </message>
    <message>
        <source>Molarity: c = m ÷ (M·V). Leave one of m, V, c empty.</source>
        <translation>Molaridad: c = m ÷ (M·V). Deje vacío uno de m, V, c.</translation>
    </message>
    <message>
        <source>Dilution</source>
        <translation>Dilución</translation>
    </message>
    <message>
        <source>Dilution: C1·V1 = C2·V2. Leave one box empty.</source>
        <translation>Dilución: C1·V1 = C2·V2. Deje un cuadro vacío.</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unidad de %1</translation>
    </message>
    <message>
        <source>Calculate %1</source>
        <translation>Calcular %1</translation>
    </message>
    <message>
        <source>Ideal gas law: P·V = n·R·T, with R = %1 L·kPa/(mol·K). Leave one box empty.</source>
        <extracomment>%1: the gas constant, 8.314462618, written by the program in the user&apos;s notation</extracomment>
        <translation>Ley de los gases ideales: P·V = n·R·T, con R = %1 L·kPa/(mol·K). Deje un cuadro vacío.</translation>
    </message>
</context>
<context>
    <name>Relations</name>
    <message>
        <source>pressure</source>
        <translation>presión</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volumen</translation>
    </message>
    <message>
        <source>amount of gas</source>
        <translation>cantidad de gas</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <source>mass of solute</source>
        <translation>masa de soluto</translation>
    </message>
    <message>
        <source>volume of solution</source>
        <translation>volumen de disolución</translation>
    </message>
    <message>
        <source>molarity</source>
        <translation>molaridad</translation>
    </message>
    <message>
        <source>concentration before dilution</source>
        <translatorcomment>shown as “C1 (…)”: room 177 px on one line with the “C1 ( )”, about 28 characters</translatorcomment>
        <translation>concentración inicial</translation>
    </message>
    <message>
        <source>volume before dilution</source>
        <translation>volumen antes de la dilución</translation>
    </message>
    <message>
        <source>concentration after dilution</source>
        <translatorcomment>shown as “C2 (…)”: room 177 px on one line with the “C2 ( )”, about 28 characters</translatorcomment>
        <translation>concentración final</translation>
    </message>
    <message>
        <source>volume after dilution</source>
        <translation>volumen después de la dilución</translation>
    </message>
    <message>
        <source>Fill in every box but one; the empty box is worked out.</source>
        <translation>Rellene todos los cuadros menos uno; el cuadro vacío se calcula.</translation>
    </message>
    <message>
        <source>The %1 is below zero. It must be zero or more.</source>
        <translation>El valor de %1 es negativo. Debe ser cero o mayor.</translation>
    </message>
    <message>
        <source>Division by zero: the %1 is 0, so the empty box has no value.</source>
        <translation>División por cero: el valor de %1 es 0, así que el cuadro vacío no tiene valor.</translation>
    </message>
    <message>
        <source>Type the formula of the solute, so that its molar mass is known.</source>
        <translation>Escriba la fórmula del soluto para que se conozca su masa molar.</translation>
    </message>
    <message>
        <source>The %1 goes beyond the largest number the calculator holds.</source>
        <translation>El valor de %1 supera el mayor número que admite la calculadora.</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultado</translation>
    </message>
    <message>
        <source>The answer has the significant figures of the least precise value you give, at least 3.</source>
        <translation>La respuesta tiene las cifras significativas del valor menos preciso que indique, como mínimo 3.</translation>
    </message>
    <message>
        <source>The %1 is below absolute zero (0 K, %2 °C).</source>
        <extracomment>%1: the quantity&apos;s symbol and name, &quot;T (temperature)&quot;; %2: -273.15 in the user&apos;s notation</extracomment>
        <translation>El valor de %1 está por debajo del cero absoluto (0 K, %2 °C).</translation>
    </message>
    <message>
        <source>The %1 (%2) is not a number. %3</source>
        <extracomment>%1: the quantity&apos;s symbol; %2: its name; %3: how to type a number (&quot;Type digits with a full stop ... such as 101.3 or 2.5E-3.&quot;)</extracomment>
        <translation>%1 (%2) no es un número. %3</translation>
    </message>
</context>
<context>
    <name>SolverWindow</name>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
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
        <translation>c (velocidad de la luz)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>λ (wavelength)</source>
        <translation>λ (longitud de onda)</translation>
    </message>
    <message>
        <source>v (frequency)</source>
        <translation>v (frecuencia)</translation>
    </message>
    <message>
        <source>Calculate </source>
        <translation>Calcular </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>p = mv</source>
        <translation>p = mv</translation>
    </message>
    <message>
        <source>p (linear momentum)</source>
        <translation>p (cantidad de movimiento)</translation>
    </message>
    <message>
        <source>m (mass)</source>
        <translation>m (masa)</translation>
    </message>
    <message>
        <source>v (velocity)</source>
        <translation>v (velocidad)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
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
        <translation>I (corriente eléctrica)</translation>
    </message>
    <message>
        <source>q (charge)</source>
        <translation>q (carga)</translation>
    </message>
    <message>
        <source>t (time)</source>
        <translation>t (tiempo)</translation>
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
        <translation>V (volumen)</translation>
    </message>
    <message>
        <source>t (temperature)</source>
        <translation>t (temperatura)</translation>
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
        <translation>n (número de moles)</translation>
    </message>
    <message>
        <source>M (molar mass)</source>
        <translation>M (masa molar)</translation>
    </message>
    <message>
        <source>K = (degrees celcius) + 273</source>
        <translation>K = (grados Celsius) + 273</translation>
    </message>
    <message>
        <source>K (temperature in Kelvin)</source>
        <translation>K (temperatura en kelvin)</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>grados Celsius</translation>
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
        <translation>gramos</translation>
    </message>
    <message>
        <source>moles</source>
        <translation>moles</translation>
    </message>
    <message>
        <source>particles</source>
        <extracomment>%1: the Avogadro constant, 6.02214076E+23 in the user&apos;s notation</extracomment>
        <translation>partículas</translation>
    </message>
    <message>
        <source>L at STP</source>
        <extracomment>%1: the molar volume, 22.711 in the user&apos;s notation</extracomment>
        <translation>L en TPE</translation>
    </message>
    <message>
        <source>L at 1 atm</source>
        <extracomment>%1: the molar volume, 22.414 in the user&apos;s notation</extracomment>
        <translation>L a 1 atm</translation>
    </message>
    <message>
        <source>mL of solution</source>
        <translation>mL de disolución</translation>
    </message>
    <message>
        <source>millilitres of a solution of the molarity given beside it</source>
        <translation>mililitros de una disolución de la molaridad indicada al lado</translation>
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
        <translation>rendimiento teórico: %1</translation>
    </message>
    <message>
        <source>limiting: %1 used up</source>
        <translation>limitante: %1 se agota</translation>
    </message>
    <message>
        <source>%1 used, %2 left over</source>
        <translation>usado: %1, sobrante: %2</translation>
    </message>
    <message>
        <source>%1 needed</source>
        <translation>necesario: %1</translation>
    </message>
    <message>
        <source>1. Each amount given, in moles:</source>
        <translation>1. Cada cantidad dada, en moles:</translation>
    </message>
    <message>
        <source>2. Moles ÷ coefficient for each reactant given; the smallest limits the reaction:</source>
        <translation>2. Moles ÷ coeficiente para cada reactivo dado; el menor limita la reacción:</translation>
    </message>
    <message>
        <source>   %1: %2 mol ÷ %3 = %4 mol</source>
        <translation>   %1: %2 mol ÷ %3 = %4 mol</translation>
    </message>
    <message>
        <source>   The limiting reagent is %1.</source>
        <translation>   El reactivo limitante es %1.</translation>
    </message>
    <message>
        <source>2. No reactant given: the reaction runs as far as %1 asks.</source>
        <translation>2. No se ha dado ningún reactivo: la reacción avanza hasta donde pide %1.</translation>
    </message>
    <message>
        <source>3. Mole ratios from the coefficients:</source>
        <translation>3. Relaciones molares a partir de los coeficientes:</translation>
    </message>
    <message>
        <source>   %1: %2 mol %3 × %4/%5 = %6 mol %1</source>
        <translation>   %1: %2 mol %3 × %4/%5 = %6 mol %1</translation>
    </message>
    <message>
        <source>4. Back to the units shown:</source>
        <translation>4. De vuelta a las unidades mostradas:</translation>
    </message>
    <message>
        <source>   %1 left over: %2 mol − %3 mol = %4</source>
        <translation>   Sobrante de %1: %2 mol − %3 mol = %4</translation>
    </message>
    <message>
        <source>Enter an amount for at least one species.</source>
        <translation>Introduzca una cantidad para al menos una especie.</translation>
    </message>
    <message>
        <source>The amount of %1 is below zero. An amount or a molarity is zero or more.</source>
        <translation>La cantidad de %1 es negativa. Una cantidad o una molaridad es cero o mayor.</translation>
    </message>
    <message>
        <source>%1 has no molar mass, so its amount cannot be in grams. Choose moles or particles.</source>
        <translation>%1 no tiene masa molar, así que su cantidad no puede ir en gramos. Elija moles o partículas.</translation>
    </message>
    <message>
        <source>Millilitres of a solution of %1 need its molarity (mol/L), above zero.</source>
        <translation>Los mililitros de una disolución de %1 necesitan su molaridad (mol/L), mayor que cero.</translation>
    </message>
    <message>
        <source>The amounts for %1 go beyond the largest number the calculator holds.</source>
        <translation>Las cantidades de %1 superan el mayor número que admite la calculadora.</translation>
    </message>
    <message>
        <source>The theoretical yield of %1 is zero, so no percent yield follows.</source>
        <translation>El rendimiento teórico de %1 es cero, así que no hay rendimiento porcentual.</translation>
    </message>
    <message>
        <source>Amounts typed for products are not used while reactants have amounts: the reactants decide.</source>
        <translation>Las cantidades escritas para productos no se usan cuando los reactivos tienen cantidades: deciden los reactivos.</translation>
    </message>
    <message>
        <source>particles (atoms, molecules or ions), %1 per mole</source>
        <translation>partículas (átomos, moléculas o iones), %1 por mol</translation>
    </message>
    <message>
        <source>litres of gas at STP, 0 °C and 100 kPa: %1 L/mol</source>
        <translation>litros de gas en TPE, 0 °C y 100 kPa: %1 L/mol</translation>
    </message>
    <message>
        <source>litres of gas at 0 °C and 1 atm: %1 L/mol</source>
        <translation>litros de gas a 0 °C y 1 atm: %1 L/mol</translation>
    </message>
    <message>
        <source>The amount of %1 is not a number. %2</source>
        <extracomment>%1: a formula; %2: how to type a number (&quot;Type digits with a full stop ... such as 10.0 or 2.5E-3.&quot;)</extracomment>
        <translation>La cantidad de %1 no es un número. %2</translation>
    </message>
    <message>
        <source>The actual yield is not a number. %1</source>
        <extracomment>%1: how to type a number (&quot;Type digits with a full stop for the decimal point, such as 25.0.&quot;)</extracomment>
        <translation>El rendimiento real no es un número. %1</translation>
    </message>
    <message>
        <source>Results have the significant figures of the least precise amount you give, at least %1. STP is 0 °C and 100 kPa (%2 L/mol); 0 °C and 1 atm is %3 L/mol.</source>
        <extracomment>%1: a count of figures; %2 and %3: molar volumes in L/mol, already in the user&apos;s notation</extracomment>
        <translation>Los resultados tienen las cifras significativas de la cantidad menos precisa que indique, como mínimo %1. TPE es 0 °C y 100 kPa (%2 L/mol); 0 °C y 1 atm es %3 L/mol.</translation>
    </message>
    <message numerus="yes">
        <source>Results are rounded to %n significant figures.</source>
        <translation>
            <numerusform>Los resultados se redondean a %n cifra significativa.</numerusform>
            <numerusform>Los resultados se redondean a %n cifras significativas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StructuralFormula</name>
    <message>
        <source>No formula was entered.</source>
        <translation>No se ha introducido ninguna fórmula.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a structural formula.</source>
        <translation>%1 no puede aparecer en una fórmula estructural.</translation>
    </message>
    <message>
        <source>%1 is not read as part of a structure (only C, H, N, O, S and the halogens are).</source>
        <translation>%1 no se lee como parte de una estructura (solo C, H, N, O, S y los halógenos).</translation>
    </message>
    <message>
        <source>%1 counts atoms that bond more than once: how they join is not written.</source>
        <translation>%1 cuenta átomos que forman más de un enlace: no se indica cómo se unen.</translation>
    </message>
    <message>
        <source>%1 gives an atom more bonds than its valence.</source>
        <translation>%1 da a un átomo más enlaces que su valencia.</translation>
    </message>
    <message>
        <source>%1 leaves an atom with a bond to nothing.</source>
        <translation>%1 deja un átomo con un enlace hacia nada.</translation>
    </message>
    <message>
        <source>%1 describes several molecules that no bond joins, not one compound.</source>
        <translation>%1 describe varias moléculas que ningún enlace une, no un solo compuesto.</translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation>%1 nunca se cierra.</translation>
    </message>
    <message>
        <source>%1 closes no parenthesis.</source>
        <translation>%1 no cierra ningún paréntesis.</translation>
    </message>
    <message>
        <source>%1 holds nothing.</source>
        <translation>%1 no contiene nada.</translation>
    </message>
    <message>
        <source>the bond %1 needs an atom on either side.</source>
        <translation>el enlace %1 necesita un átomo a cada lado.</translation>
    </message>
    <message>
        <source>%1 describes more atoms than a structural formula is read for.</source>
        <translation>%1 describe más átomos de los que se leen en una fórmula estructural.</translation>
    </message>
    <message>
        <source>%1 has no carbon: it is matched by its element counts.</source>
        <translation>%1 no tiene carbono: se compara por el número de átomos de cada elemento.</translation>
    </message>
    <message>
        <source>%1 does not say how sulfur and oxygen are bonded.</source>
        <translation>%1 no indica cómo están enlazados el azufre y el oxígeno.</translation>
    </message>
</context>
<context>
    <name>StudySheet</name>
    <message>
        <source>Close Me</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close  Me</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>Fórmula:</translation>
    </message>
    <message>
        <source>State in atmospheric conditions:</source>
        <extracomment>the column heading of the hydrocarbons&apos; states (gas, liquid, solid); one line of at most 32 narrow letters</extracomment>
        <translation>Estado a temperatura ambiente:</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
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
        <translation>años</translation>
    </message>
    <message>
        <source>million years</source>
        <extracomment>millions of years after a figure (&quot;4.21 million years&quot;)</extracomment>
        <translation>millones de años</translation>
    </message>
    <message>
        <source>billion years</source>
        <extracomment>thousands of millions of years after a figure (&quot;14.05 billion years&quot;)</extracomment>
        <translation>mil millones de años</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>What are states and phases of matter?</source>
        <translatorcomment>room: 281 px on one line, about 38 characters</translatorcomment>
        <translation>Estados y fases de la materia</translation>
    </message>
    <message>
        <source>A phase or otherwise known as a state, is matter that is in a single homogenous form that has no different parts within it. For example solid ice would not have gas inside of it, however there can be places where one state transforms into another. Such as ice becomming liquid, or vice versa. This is called a transitional phase.</source>
        <translation>Una fase, también llamada estado, es materia en una única forma homogénea, sin partes distintas en su interior. Por ejemplo, el hielo sólido no tiene gas dentro, aunque puede haber lugares donde un estado se transforma en otro, como el hielo que se convierte en líquido o al revés. Esto se llama cambio de estado.</translation>
    </message>
    <message>
        <source>There are 3 commonly accepted states / phases of matter. They are &quot;solid, liquid, and gas.</source>
        <translation>Hay 3 estados o fases de la materia comúnmente aceptados: sólido, líquido y gas.</translation>
    </message>
    <message>
        <source>What  is chemical equation balancing and how do I do it?</source>
        <translation>¿Qué es ajustar una ecuación química y cómo se hace?</translation>
    </message>
    <message>
        <source>What chemical equation balancing is, is numerically making both sides of an equation even. In other words making sure there are the same number of elements on both sides. For example...</source>
        <translatorcomment>room: 3 lines of 401 px, about 190 characters</translatorcomment>
        <translation>Ajustar una ecuación química es igualar numéricamente sus dos lados: que haya el mismo número de átomos de cada elemento en ambos lados. Por ejemplo...</translation>
    </message>
    <message>
        <source> To balance Cu + O2 ----&gt; Cu2O, these are the steps you would take.</source>
        <translation> Para ajustar Cu + O2 ----&gt; Cu2O, estos son los pasos que seguiría.</translation>
    </message>
    <message>
        <source>1) Identify how many of each element are on each side. In this case, on the left side, there is 1 Cu and 2 O. On the right side, there is 2 Cu and 1 O. Therefore if you put a 2 infront of the Cu on the Cu20 to become 2Cu2O, it would make 2O, however since there was a Cu2, and those numbers after and multipled by the number before ( in this case 2x2 = 4). We would end up with 4Cu.  Therefore, to make the left side Cu even, we would put a 4 infont of that Cu. So the final balanced equation would be 4Cu   +    O2 ----&gt;    2Cu2O. If you would like assistance doing hard equations, sign onto live help! </source>
        <translation>1) Cuente cuántos átomos de cada elemento hay en cada lado. En este caso, en el lado izquierdo hay 1 Cu y 2 O. En el lado derecho hay 2 Cu y 1 O. Por tanto, si pone un 2 delante del Cu2O para obtener 2Cu2O, tendrá 2 O; sin embargo, como había Cu2, los números que van detrás se multiplican por el número de delante (en este caso 2x2 = 4), así que tendríamos 4 Cu.  Por tanto, para igualar el Cu del lado izquierdo, pondríamos un 4 delante de ese Cu. Así, la ecuación ajustada final sería 4Cu   +    O2 ----&gt;    2Cu2O. Si quiere ayuda con ecuaciones difíciles, ¡conéctese a la ayuda en directo! </translation>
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
        <translation>Acerca de Vorelle</translation>
    </message>
    <message>
        <source>Compound Name Database Search </source>
        <translation>Búsqueda en la base de datos de nombres de compuestos </translation>
    </message>
    <message>
        <source>Compound Symbol Search</source>
        <translation>Búsqueda de fórmulas de compuestos</translation>
    </message>
    <message>
        <source>Vorelle| Measurement Conversions = Distances</source>
        <translation>Vorelle| Conversión de unidades = Distancias</translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation>Ajustar una ecuación química</translation>
    </message>
    <message>
        <source>Vorelle - Carboxylic Acids</source>
        <translation>Vorelle - Ácidos carboxílicos</translation>
    </message>
    <message>
        <source>Vorelle - Aldehydes</source>
        <translation>Vorelle - Aldehídos</translation>
    </message>
    <message>
        <source>Vorelle - Alcohols</source>
        <translation>Vorelle - Alcoholes</translation>
    </message>
    <message>
        <source>Vorelle - Ethers</source>
        <translation>Vorelle - Éteres</translation>
    </message>
    <message>
        <source>Vorelle - Ketones</source>
        <translation>Vorelle - Cetonas</translation>
    </message>
    <message>
        <source>Vorelle - Hydrocarbons</source>
        <translation>Vorelle - Hidrocarburos</translation>
    </message>
    <message>
        <source>Vorelle - Practice</source>
        <translation>Vorelle - Práctica</translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Matter Phases</source>
        <translation>Tutoriales de Vorelle| Fases de la materia</translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Balancing Chemical Equations</source>
        <translation>Tutoriales de Vorelle| Ajuste de ecuaciones químicas</translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation>Relación entre la velocidad de la luz, la longitud de onda y la frecuencia </translation>
    </message>
    <message>
        <source>Linear Momentum</source>
        <translation>Cantidad de movimiento</translation>
    </message>
    <message>
        <source>Electric Current</source>
        <translation>Corriente eléctrica</translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation>Ley de Charles</translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation>Número de moles</translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation>Conversión de grados Celsius a kelvin </translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation>Ley de los gases ideales</translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation>Disoluciones: molaridad y dilución</translation>
    </message>
    <message>
        <source>Vorelle - Plot</source>
        <translation>Vorelle - Gráfica</translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation>Nombrar y dibujar</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isótopos</translation>
    </message>
    <message>
        <source>Chart of the Nuclides</source>
        <translation>Tabla de núclidos</translation>
    </message>
    <message>
        <source>Radioactive Decay</source>
        <translation>Desintegración radiactiva</translation>
    </message>
</context>
<context>
    <name>WorkedExample</name>
    <message>
        <source>wt of C</source>
        <extracomment>&quot;wt&quot;: weight (mass); &quot;mol. wt&quot;: molecular weight (molar mass). C_10H_16O_3: keep as is (&quot;_&quot; starts a subscript). %1: a percentage figure, written by the program</extracomment>
        <translation>masa de C</translation>
    </message>
    <message>
        <source>mol. wt of C_10H_16O_3</source>
        <translation>masa molar de C_10H_16O_3</translation>
    </message>
    <message>
        <source>wt of H</source>
        <translation>masa de H</translation>
    </message>
    <message>
        <source>wt of O</source>
        <translation>masa de O</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is carbon.</source>
        <translation> x 100 % = el %1 % del compuesto es carbono.</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is hydrogen.</source>
        <translation> x 100 % = el %1 % del compuesto es hidrógeno.</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is oxygen.</source>
        <translation> x 100 % = el %1 % del compuesto es oxígeno.</translation>
    </message>
    <message>
        <source>Worked example: %C = (10 x %1) / %2 x 100% = %3% carbon; %H = (16 x %4) / %2 x 100% = %5% hydrogen; %O = (3 x %6) / %2 x 100% = %7% oxygen</source>
        <extracomment>the worked example read aloud; keep &quot;%C&quot;, &quot;%H&quot; and &quot;%O&quot; as they are. %1 to %7: figures written by the program (12.01, 184.2, 65.20, 1.008, 8.76, 16.00, 26.06)</extracomment>
        <translation>Ejemplo resuelto: %C = (10 x %1) / %2 x 100 % = %3 % de carbono; %H = (16 x %4) / %2 x 100 % = %5 % de hidrógeno; %O = (3 x %6) / %2 x 100 % = %7 % de oxígeno</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, semilla %2</translation>
    </message>
    <message>
        <source>Save worksheet as PDF</source>
        <translation>Guardar la hoja de ejercicios como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Vorelle practice worksheet</source>
        <translation>Hoja de ejercicios de Vorelle</translation>
    </message>
    <message>
        <source>Name: ______________________________    Date: ________________</source>
        <translation>Nombre: ______________________________    Fecha: ________________</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>The worksheet could not be drawn.</source>
        <translation>No se pudo dibujar la hoja de ejercicios.</translation>
    </message>
    <message numerus="yes">
        <source>Seed %1 · %n questions · %2</source>
        <extracomment>%1: the seed, a number; %n: how many questions; %2: the kinds of question, joined by commas</extracomment>
        <translation>
            <numerusform>Semilla %1 · %n pregunta · %2</numerusform>
            <numerusform>Semilla %1 · %n preguntas · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ChemistryMain</name>
    <message>
        <source>&amp;Name and Draw…</source>
        <translation>&amp;Nombrar y dibujar…</translation>
    </message>
    <message>
        <source>&amp;Plot properties…</source>
        <translation>&amp;Graficar propiedades…</translation>
    </message>
</context>
<context>
    <name>app::ViewMenu</name>
    <message>
        <source>Isotopes…</source>
        <translation>Isótopos…</translation>
    </message>
    <message>
        <source>Chart of the Nuclides…</source>
        <translation>Tabla de núclidos…</translation>
    </message>
    <message>
        <source>Radioactive Decay…</source>
        <translation>Desintegración radiactiva…</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation>%1 (la lectura se detuvo en el carácter %2)</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>no se pudo hacer el dibujo</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file, %2 the reason</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>name by the rules:</source>
        <translation>nombre según las reglas:</translation>
    </message>
    <message>
        <source>condensed formula:</source>
        <translation>fórmula semidesarrollada:</translation>
    </message>
    <message>
        <source>retained name:</source>
        <translation>nombre común:</translation>
    </message>
    <message>
        <source>molecular formula:</source>
        <translation>fórmula molecular:</translation>
    </message>
    <message>
        <source>molar mass:</source>
        <translation>masa molar:</translation>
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
        <translation>pasos:</translation>
    </message>
    <message>
        <source>Give the time with --time and a unit: vorelle decay C-14 --time 11400y.</source>
        <translation>Indique el tiempo con --time y una unidad: vorelle decay C-14 --time 11400y.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation>&quot;%1&quot; no es un núclido de la tabla. Escríbalo como C-14, 14C o carbon-14.</translation>
    </message>
    <message>
        <source>%1 (%2), stable</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14)</extracomment>
        <translation>%1 (%2), estable</translation>
    </message>
    <message>
        <source>%1 (%2), half-life %3</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14), %3 the half-life with its unit</extracomment>
        <translation>%1 (%2), periodo de semidesintegración %3</translation>
    </message>
    <message>
        <source>All of it is left after %1; one mole has no activity (0 Bq).</source>
        <translation>Después de %1 queda todo; un mol no tiene actividad (0 Bq).</translation>
    </message>
    <message>
        <source>The evaluation gives no half-life for %1 (%2).</source>
        <extracomment>%1 the nuclide&apos;s symbol, %2 what the table says of its half-life (unknown, particle-unstable)</extracomment>
        <translation>La evaluación no da ningún periodo de semidesintegración para %1 (%2).</translation>
    </message>
    <message>
        <source>After %1 (%2 half-lives): fraction left %3 (%4 %)</source>
        <translation>Después de %1 (%2 periodos de semidesintegración): fracción restante %3 (%4 %)</translation>
    </message>
    <message>
        <source>Decay constant: %1 per second</source>
        <translation>Constante de desintegración: %1 por segundo</translation>
    </message>
    <message>
        <source>Activity of one mole: %1 Bq at the start, %2 Bq after %3</source>
        <extracomment>%1 and %2 activities in becquerel, %3 the time with its unit</extracomment>
        <translation>Actividad de un mol: %1 Bq al principio, %2 Bq después de %3</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <extracomment>Column headings of the nuclides of an element; &quot;u&quot; is the atomic mass unit.</extracomment>
        <translation>Núclido</translation>
    </message>
    <message>
        <source>Mass (u)</source>
        <translation>Masa (u)</translation>
    </message>
    <message>
        <source>Abundance</source>
        <translation>Abundancia</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Periodo de semidesintegración</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Desintegración</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, Z = %3): %n nuclides
</source>
        <extracomment>%1 the element&apos;s name, %2 its symbol, %3 its atomic number, %n how many nuclides follow</extracomment>
        <translation>
            <numerusform>%1 (%2, Z = %3): %n núclido
</numerusform>
            <numerusform>%1 (%2, Z = %3): %n núclidos
</numerusform>
        </translation>
    </message>
    <message>
        <source>Relative atomic mass from abundances: %1 (standard atomic weight %2)</source>
        <translation>Masa atómica relativa a partir de las abundancias: %1 (peso atómico estándar %2)</translation>
    </message>
    <message>
        <source>vorelle plot: %1
Try &quot;vorelle plot --help&quot;.
</source>
        <translation>vorelle plot: %1
Pruebe &quot;vorelle plot --help&quot;.
</translation>
    </message>
    <message>
        <source>a property of the elements against another, as SVG, PNG or CSV (vorelle plot --help)</source>
        <translation>una propiedad de los elementos frente a otra, como SVG, PNG o CSV (vorelle plot --help)</translation>
    </message>
    <message>
        <source>%1 needs an atomic number from 1 to 118</source>
        <translation>%1 necesita un número atómico de 1 a 118</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>give one of --svg, --png and --csv</source>
        <translation>indique solo una de --svg, --png y --csv</translation>
    </message>
    <message>
        <source>give two quantities, X and Y (vorelle plot --list names them)</source>
        <translation>indique dos magnitudes, X e Y (vorelle plot --list las nombra)</translation>
    </message>
    <message>
        <source>unknown quantity &quot;%1&quot; (vorelle plot --list names them)</source>
        <translation>magnitud desconocida &quot;%1&quot; (vorelle plot --list nombra las magnitudes)</translation>
    </message>
    <message>
        <source>--from %1 lies above --to %2</source>
        <translation>--from %1 es mayor que --to %2</translation>
    </message>
    <message>
        <source>vorelle plot: %1
</source>
        <translation>vorelle plot: %1
</translation>
    </message>
    <message>
        <source>%1 needs a time: a number and a unit, such as 2 d</source>
        <translation>%1 necesita un tiempo: un número y una unidad, como 2 d</translation>
    </message>
    <message>
        <source>%1 needs a file name: standard output carries the answer</source>
        <extracomment>%1 --svg or --png</extracomment>
        <translation>%1 necesita un nombre de archivo: la salida estándar lleva la respuesta</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 the option as typed</extracomment>
        <translation>opción desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; for the %2 command</source>
        <translation>opción desconocida &quot;%1&quot; para la orden %2</translation>
    </message>
    <message>
        <source>%1 is given twice; give it once</source>
        <extracomment>%1 an option such as --from</extracomment>
        <translation>%1 se ha dado dos veces; dela una sola vez</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 an option such as --zero</extracomment>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to 8</source>
        <translation>%1 necesita un número entero de 1 a 8</translation>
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
Una propiedad de los elementos (Y) frente a otra (X), como la dibuja la ventana del gráfico.
Sin archivo, los puntos del gráfico se escriben en la salida estándar como CSV.

  --from Z, --to Z  el intervalo de números atómicos (de 1 a 118 si no se indica)
  --celsius         temperaturas en grados Celsius en lugar de kelvin (solo con una temperatura)
  --zero            los dos ejes llegan a cero
  --svg FILE        la imagen como SVG
  --png FILE        la imagen como PNG, con --scale N píxeles por píxel (de 1 a 8, 2 si no se indica)
  --csv FILE        los puntos del gráfico como CSV
  --list            las magnitudes y sus claves
FILE &quot;-&quot; es la salida estándar (una imagen PNG solo si no es un terminal). Cada opción una vez;
un FILE existente se reemplaza solo cuando el nuevo está escrito entero.
</translation>
    </message>
    <message>
        <source>vorelle plot: cannot write %1: %2
</source>
        <extracomment>%1 a file name, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>vorelle plot: no se puede escribir %1: %2
</translation>
    </message>
    <message>
        <source>vorelle plot: the picture could not be made
</source>
        <translation>vorelle plot: no se pudo crear la imagen
</translation>
    </message>
    <message>
        <source>%1 does not apply to the plot command (its CSV output is for scripts)</source>
        <extracomment>%1 --json or --version</extracomment>
        <translation>%1 no se aplica a la orden plot (su salida CSV es para scripts)</translation>
    </message>
    <message>
        <source>--scale applies only to a PNG picture (--png FILE)</source>
        <translation>--scale solo se aplica a una imagen PNG (--png FILE)</translation>
    </message>
    <message>
        <source>a PNG picture is not for a terminal: send standard output to a file or a program</source>
        <translation>una imagen PNG no es para un terminal: envíe la salida estándar a un archivo o a un programa</translation>
    </message>
    <message>
        <source>--celsius applies only to a temperature (melting-point, boiling-point)</source>
        <translation>--celsius solo se aplica a una temperatura (melting-point, boiling-point)</translation>
    </message>
    <message>
        <source>No standard data for %1: no totals are given.</source>
        <extracomment>%1 the species the data table lacks, joined by commas</extracomment>
        <translation>No hay datos estándar para %1: no se da ningún total.</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <extracomment>%1 what is wrong, %2 the position in the text (counted from 1)</extracomment>
        <translation>%1 (en el carácter %2)</translation>
    </message>
    <message>
        <source>pH %1, pOH %2, [H3O+] = %3 mol/L, [OH−] = %4 mol/L</source>
        <extracomment>%1 pH, %2 pOH, %3 and %4 concentrations in mol/L</extracomment>
        <translation>pH %1, pOH %2, [H3O+] = %3 mol/L, [OH−] = %4 mol/L</translation>
    </message>
    <message>
        <source>Classroom shortcut:</source>
        <translation>Aproximación escolar:</translation>
    </message>
    <message>
        <source>No classroom shortcut for this mixture: only the exact answer.</source>
        <translation>No hay aproximación escolar para esta mezcla: solo la respuesta exacta.</translation>
    </message>
    <message>
        <source>Give the titrant with --with: vorelle titrate &quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;.</source>
        <translation>Indique el valorante con --with: vorelle titrate &quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;.</translation>
    </message>
    <message>
        <source>Give the analyte&apos;s volume in mL first: &quot;25 mL 0.1 M CH3COOH&quot;.</source>
        <translation>Indique primero el volumen del analito en mL: &quot;25 mL 0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>Equivalence point: %1 mL, pH %2</source>
        <extracomment>%1 a volume in mL, %2 the pH</extracomment>
        <translation>Punto de equivalencia: %1 mL, pH %2</translation>
    </message>
    <message>
        <source>Half-equivalence: %1 mL, pH %2 (= pKa)</source>
        <extracomment>%1 a volume in mL, %2 the pH (= pKa)</extracomment>
        <translation>Semiequivalencia: %1 mL, pH %2 (= pKa)</translation>
    </message>
    <message>
        <source>Buffer region: %1 to %2 mL</source>
        <extracomment>%1 and %2 volumes in mL</extracomment>
        <translation>Zona tampón: de %1 a %2 mL</translation>
    </message>
    <message>
        <source>Indicators for the steep part: %1</source>
        <extracomment>the names of indicators follow, in English</extracomment>
        <translation>Indicadores para la parte abrupta: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Give the solution after --in as &quot;0.1 M NaCl&quot;.</source>
        <translation>Indique la disolución tras --in así: &quot;0.1 M NaCl&quot;.</translation>
    </message>
    <message>
        <source>%1 is not a salt whose ions are known.</source>
        <translation>%1 no es una sal de iones conocidos.</translation>
    </message>
    <message>
        <source>Name a salt: vorelle solubility AgCl.</source>
        <translation>Indique una sal: vorelle solubility AgCl.</translation>
    </message>
    <message>
        <source>%1 is not in the table of solubility products.</source>
        <translation>%1 no está en la tabla de productos de solubilidad.</translation>
    </message>
    <message>
        <source>%1: Ksp = %2, solubility %3 mol/L = %4 g/L</source>
        <extracomment>%1 the salt, %2 Ksp, %3 mol/L, %4 g/L</extracomment>
        <translation>%1: Kps = %2, solubilidad %3 mol/L = %4 g/L</translation>
    </message>
    <message>
        <source>E°cell = %1 V</source>
        <extracomment>%1 the voltage in volts</extracomment>
        <translation>E°(pila) = %1 V</translation>
    </message>
    <message>
        <source>Positive electrode: %1</source>
        <translation>Electrodo positivo: %1</translation>
    </message>
    <message>
        <source>It runs as written: %1</source>
        <translation>Funciona tal como está escrita: %1</translation>
    </message>
    <message>
        <source>It runs the other way: %1</source>
        <translation>Funciona en sentido contrario: %1</translation>
    </message>
    <message>
        <source>ΔrG° = −nFE° = %1 kJ/mol (n = %2)</source>
        <extracomment>%1 the number of electrons, %2 kJ/mol</extracomment>
        <translation>ΔrG° = −nFE° = %1 kJ/mol (n = %2)</translation>
    </message>
    <message>
        <source>%1 (PubChem&apos;s name)</source>
        <extracomment>%1 a compound&apos;s name as the compound tables (from PubChem) give it</extracomment>
        <translation>%1 (nombre de PubChem)</translation>
    </message>
    <message>
        <source>none (beyond the naming rules)</source>
        <translation>ninguno (fuera de las reglas de nomenclatura)</translation>
    </message>
    <message>
        <source>name in the compound tables (PubChem):</source>
        <translation>nombre en las tablas de compuestos (PubChem):</translation>
    </message>
    <message>
        <source>%1 needs a temperature: a number and K or °C, such as 500K</source>
        <translation>%1 necesita una temperatura: un número y K o °C, como 500K</translation>
    </message>
    <message>
        <source>%1 needs the titrant, such as &quot;0.1 M NaOH&quot;</source>
        <translation>%1 necesita el valorante, como &quot;0.1 M NaOH&quot;</translation>
    </message>
    <message>
        <source>%1 needs a solution, such as &quot;0.1 M NaCl&quot;</source>
        <translation>%1 necesita una disolución, como &quot;0.1 M NaCl&quot;</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>Press OK</source>
        <extracomment>The name a screen reader gives the picture of an &quot;OK&quot; button that closes a window</extracomment>
        <translation>Pulsar Aceptar</translation>
    </message>
    <message>
        <source>Compound names are given in English.</source>
        <extracomment>shown beside compound names, which are only available in English</extracomment>
        <translation>Los nombres de los compuestos se dan en inglés.</translation>
    </message>
</context>
<context>
    <name>decay</name>
    <message>
        <source>The starting amount must be a number greater than zero.</source>
        <translation>La cantidad inicial debe ser un número mayor que cero.</translation>
    </message>
    <message>
        <source>The amount left must be a number greater than zero.</source>
        <translation>La cantidad restante debe ser un número mayor que cero.</translation>
    </message>
    <message>
        <source>The time must be a number of zero or more; time does not run backwards.</source>
        <translation>El tiempo debe ser un número igual o mayor que cero; el tiempo no corre hacia atrás.</translation>
    </message>
    <message>
        <source>The half-life must be a number greater than zero.</source>
        <translation>El periodo de semidesintegración debe ser un número mayor que cero.</translation>
    </message>
    <message>
        <source>The amount left cannot be more than the starting amount.</source>
        <translation>La cantidad restante no puede ser mayor que la cantidad inicial.</translation>
    </message>
    <message>
        <source>Nothing has decayed, so the half-life cannot be worked out.</source>
        <translation>No se ha desintegrado nada, así que no se puede calcular el periodo de semidesintegración.</translation>
    </message>
    <message>
        <source>Some of it has decayed in no time: the half-life cannot be worked out.</source>
        <translation>Una parte se ha desintegrado en un tiempo nulo: no se puede calcular el periodo de semidesintegración.</translation>
    </message>
    <message>
        <source>The answer is too large for a number.</source>
        <translation>El resultado es demasiado grande para un número.</translation>
    </message>
    <message>
        <source>So many half-lives have passed that the amount left is too small for a number.</source>
        <translation>Han pasado tantos periodos de semidesintegración que la cantidad restante es demasiado pequeña para un número.</translation>
    </message>
    <message>
        <source>The half-life is too small for a number.</source>
        <translation>El periodo de semidesintegración es demasiado pequeño para un número.</translation>
    </message>
    <message>
        <source>The time is too large for a number.</source>
        <translation>El tiempo es demasiado grande para un número.</translation>
    </message>
    <message>
        <source>A time is a number and a unit: 11400y, 3d, 2.5h, 90min or 45s.</source>
        <translation>Un tiempo es un número y una unidad: 11400y, 3d, 2.5h, 90min o 45s.</translation>
    </message>
    <message>
        <source>The time needs a unit: s, min, h, d or y (11400y, 3d).</source>
        <translation>El tiempo necesita una unidad: s, min, h, d o y (11400y, 3d).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time: use s, min, h, d or y.</source>
        <translation>&quot;%1&quot; no es una unidad de tiempo: use s, min, h, d o y.</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 años</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 año</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 día</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 hora</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minuto</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 segundo</translation>
    </message>
</context>
<context>
    <name>drawing</name>
    <message>
        <source>The drawing module cannot be opened: %1</source>
        <translation>No se puede abrir el módulo de dibujo: %1</translation>
    </message>
</context>
<context>
    <name>equilibria</name>
    <message>
        <source>A half-cell is empty: write the cell as Zn|Zn2+||Cu2+|Cu.</source>
        <translation>Una semipila está vacía: escriba la pila así: Zn|Zn2+||Cu2+|Cu.</translation>
    </message>
    <message>
        <source>The table of electrode potentials has no half-cell %1.</source>
        <translation>La tabla de potenciales de electrodo no tiene la semipila %1.</translation>
    </message>
    <message>
        <source>A cell has two half-cells joined by ||: Zn|Zn2+||Cu2+|Cu.</source>
        <translation>Una pila tiene dos semipilas unidas por ||: Zn|Zn2+||Cu2+|Cu.</translation>
    </message>
    <message>
        <source>A strong acid gives all its protons: [H3O+] = %1 mol/L</source>
        <extracomment>%1 a concentration in mol/L</extracomment>
        <translation>Un ácido fuerte cede todos sus protones: [H3O+] = %1 mol/L</translation>
    </message>
    <message>
        <source>A strong base gives all its hydroxide: [OH−] = %1 mol/L</source>
        <translation>Una base fuerte libera todos sus iones hidróxido: [OH−] = %1 mol/L</translation>
    </message>
    <message>
        <source>x is small beside c: x = [H3O+] = √(Ka·c) = √(%1 × %2) = %3 mol/L</source>
        <extracomment>%1 Ka, %2 the concentration, %3 the result</extracomment>
        <translation>x es pequeño frente a c: x = [H3O+] = √(Ka·c) = √(%1 × %2) = %3 mol/L</translation>
    </message>
    <message>
        <source>Kb = Kw/Ka = %1</source>
        <extracomment>%1 Kb, %2 the concentration, %3 the result</extracomment>
        <translation>Kb = Kw/Ka = %1</translation>
    </message>
    <message>
        <source>x is small beside c: x = [OH−] = √(Kb·c) = √(%1 × %2) = %3 mol/L</source>
        <translation>x es pequeño frente a c: x = [OH−] = √(Kb·c) = √(%1 × %2) = %3 mol/L</translation>
    </message>
    <message>
        <source>Buffer (Henderson–Hasselbalch): pH = pKa + log(c(base)/c(acid)) = %1 + log(%2/%3) = %4</source>
        <extracomment>%1 pKa, %2 the base&apos;s concentration, %3 the acid&apos;s, %4 the result</extracomment>
        <translation>Tampón (Henderson-Hasselbalch): pH = pKa + log(c(base)/c(ácido)) = %1 + log(%2/%3) = %4</translation>
    </message>
    <message>
        <source>pH = −log[H3O+] = %1</source>
        <translation>pH = −log[H3O+] = %1</translation>
    </message>
    <message>
        <source>The shortcut holds: its [H3O+] is within %1 % of the exact one.</source>
        <extracomment>%1 the error in per cent</extracomment>
        <translation>La aproximación es válida: su [H3O+] difiere solo un %1 % del valor exacto.</translation>
    </message>
    <message>
        <source>The shortcut fails: its [H3O+] is %1 % away from the exact one.</source>
        <translation>La aproximación falla: su [H3O+] difiere un %1 % del valor exacto.</translation>
    </message>
    <message>
        <source>No solution given: write it as &quot;0.1 M CH3COOH&quot;.</source>
        <translation>No se ha dado ninguna disolución: escríbala así: &quot;0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a concentration and a formula, such as &quot;0.1 M CH3COOH&quot;.</source>
        <translation>«%1» no es una concentración seguida de una fórmula, como &quot;0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«%1» no es un número.</translation>
    </message>
    <message>
        <source>%1 is neither a strong acid or base nor an acid, base or salt of the tables.</source>
        <translation>%1 no es ni un ácido o base fuerte ni un ácido, base o sal de las tablas.</translation>
    </message>
    <message>
        <source>pOH = −log[OH−] = %1; pH = pKw − pOH = %2 − pOH</source>
        <translation>pOH = −log[OH−] = %1; pH = pKw − pOH = %2 − pOH</translation>
    </message>
    <message>
        <source>A concentration must be above zero and at most %1 mol/L.</source>
        <translation>Una concentración debe ser mayor que cero y como máximo %1 mol/L.</translation>
    </message>
</context>
<context>
    <name>namecard</name>
    <message>
        <source>The name by the rules is %1.</source>
        <extracomment>after a formula found for a name that is not the preferred one; %1 the name by the rules</extracomment>
        <translation>El nombre según las reglas es %1.</translation>
    </message>
    <message>
        <source>(named by rule)</source>
        <extracomment>marks a compound search&apos;s answer made by the naming rules, not found in the compound files</extracomment>
        <translation>(nombrado según las reglas)</translation>
    </message>
    <message>
        <source>Type a condensed formula, a SMILES string or a name.</source>
        <translation>Escriba una fórmula semidesarrollada, una cadena SMILES o un nombre.</translation>
    </message>
    <message>
        <source>The name by the rules is %1: %2</source>
        <extracomment>%1 is the name the rules give, %2 the rule the typed name broke</extracomment>
        <translation>El nombre según las reglas es %1: %2</translation>
    </message>
    <message>
        <source>The structure carries isotope labels (%1); the names and masses here are those of the natural elements, so it is not named.</source>
        <extracomment>%1 the isotopes, as &quot;C-13, H-2&quot;</extracomment>
        <translation>La estructura lleva marcas de isótopos (%1); los nombres y las masas aquí son los de los elementos naturales, así que no se nombra.</translation>
    </message>
    <message>
        <source>The text is too long for a structure or a name (%1 characters; at most %2 are read): %3</source>
        <extracomment>%1 the text&apos;s length, %2 the most characters read, %3 the start of the text</extracomment>
        <translation>El texto es demasiado largo para una estructura o un nombre (%1 caracteres; se leen como máximo %2): %3</translation>
    </message>
    <message>
        <source>Beyond the naming rules: %1</source>
        <extracomment>a step line: %1 why the naming rules give no name</extracomment>
        <translation>Fuera de las reglas de nomenclatura: %1</translation>
    </message>
    <message>
        <source>The compound tables hold this compound as %1 (PubChem&apos;s name).</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>Las tablas de compuestos contienen este compuesto como %1 (nombre de PubChem).</translation>
    </message>
    <message>
        <source>The naming rules read this name as another structure (%1); the structure shown is the compound tables&apos;.</source>
        <extracomment>%1 the molecular formula of the structure the naming rules read</extracomment>
        <translation>Las reglas de nomenclatura leen este nombre como otra estructura (%1); la estructura mostrada es la de las tablas de compuestos.</translation>
    </message>
    <message>
        <source>From the compound tables: %1 (PubChem&apos;s name); the systematic name is the rules&apos; name of its structure.</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>De las tablas de compuestos: %1 (nombre de PubChem); el nombre sistemático es el que las reglas dan a su estructura.</translation>
    </message>
    <message>
        <source>From the compound tables: %1 (PubChem&apos;s name); the naming rules do not name it.</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>De las tablas de compuestos: %1 (nombre de PubChem); las reglas de nomenclatura no lo nombran.</translation>
    </message>
</context>
<context>
    <name>namedraw::NameDrawWindow</name>
    <message>
        <source>Save drawing</source>
        <translation>Guardar el dibujo</translation>
    </message>
    <message>
        <source>Number the chain</source>
        <translation>Numerar la cadena</translation>
    </message>
    <message>
        <source>Systematic name</source>
        <translation>Nombre sistemático</translation>
    </message>
    <message>
        <source>Retained name</source>
        <translation>Nombre común</translation>
    </message>
    <message>
        <source>Molecular formula</source>
        <translation>Fórmula molecular</translation>
    </message>
    <message>
        <source>Condensed formula</source>
        <translation>Fórmula semidesarrollada</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <extracomment>molar mass in grams per mole</extracomment>
        <translation>Masa molar</translation>
    </message>
    <message>
        <source>InChIKey</source>
        <translation>InChIKey</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>No structure drawn</source>
        <translation>Ninguna estructura dibujada</translation>
    </message>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation>%1 (la lectura se detuvo en el carácter %2)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Drawing of %1</source>
        <extracomment>%1 the compound&apos;s name and condensed formula</extracomment>
        <translation>Dibujo de %1</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dibujos SVG (*.svg)</translation>
    </message>
    <message>
        <source>The drawing was saved to %1.</source>
        <translation>El dibujo se guardó en %1.</translation>
    </message>
    <message>
        <source>Formula, SMILES or name:</source>
        <translation>Fórmula, SMILES o nombre:</translation>
    </message>
    <message>
        <source>Formula, SMILES or name</source>
        <translation>Fórmula, SMILES o nombre</translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation>Nombrar y dibujar</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Systematic:</source>
        <translation>Sistemático:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the systematic name</source>
        <translation>Copiar el nombre sistemático</translation>
    </message>
    <message>
        <source>Retained:</source>
        <translation>Nombre común:</translation>
    </message>
    <message>
        <source>Copy the retained name</source>
        <translation>Copiar el nombre común</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Fórmulas</translation>
    </message>
    <message>
        <source>Molecular:</source>
        <translation>Molecular:</translation>
    </message>
    <message>
        <source>Copy the molecular formula</source>
        <translation>Copiar la fórmula molecular</translation>
    </message>
    <message>
        <source>Condensed:</source>
        <translatorcomment>the condensed (semi-developed) formula, «fórmula semidesarrollada» shortened; room: 88 px on one line, about 12 characters</translatorcomment>
        <translation>Semidesarr.:</translation>
    </message>
    <message>
        <source>Copy the condensed formula</source>
        <translation>Copiar la fórmula semidesarrollada</translation>
    </message>
    <message>
        <source>Molar mass:</source>
        <translation>Masa molar:</translation>
    </message>
    <message>
        <source>InChIKey:</source>
        <translation>InChIKey:</translation>
    </message>
    <message>
        <source>Copy the InChIKey</source>
        <translation>Copiar el InChIKey</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>Guardar SVG…</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Guardar PNG…</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Copy steps</source>
        <translation>Copiar los pasos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>no se pudo crear el dibujo</translation>
    </message>
    <message>
        <source>The drawing could not be saved to %1: %2.</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>No se pudo guardar el dibujo en %1: %2.</translation>
    </message>
    <message>
        <source>%1 (PubChem&apos;s name; beyond the naming rules)</source>
        <extracomment>in the systematic name&apos;s place, for a compound the naming rules do not name; %1 the compound tables&apos; name</extracomment>
        <translation>%1 (nombre de PubChem; fuera de las reglas de nomenclatura)</translation>
    </message>
</context>
<context>
    <name>naming</name>
    <message>
        <source>The second word should name an anion (-oate).</source>
        <translation>La segunda palabra debe nombrar un anión (-oate).</translation>
    </message>
    <message>
        <source>Only esters of one acid group are read.</source>
        <translation>Solo se leen ésteres de un único grupo ácido.</translation>
    </message>
    <message>
        <source>The alkyl group was not read.</source>
        <translation>No se leyó el grupo alquilo.</translation>
    </message>
    <message>
        <source>The name was not read.</source>
        <translation>No se leyó el nombre.</translation>
    </message>
    <message>
        <source>Nothing to read.</source>
        <translation>No hay nada que leer.</translation>
    </message>
    <message>
        <source>A name has no &quot;%1&quot;.</source>
        <translation>Ningún nombre contiene &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The name gives a carbon atom more than four bonds.</source>
        <translation>El nombre da a un átomo de carbono más de cuatro enlaces.</translation>
    </message>
    <message>
        <source>The parent chain is not the longest chain: the longest chain has %1 carbon atoms.</source>
        <translation>La cadena principal no es la cadena más larga: la cadena más larga tiene %1 átomos de carbono.</translation>
    </message>
    <message>
        <source>The numbering or the order of the prefixes does not follow the rules (lowest locants: principal group, then multiple bonds, then prefixes; prefixes in alphabetical order).</source>
        <translation>La numeración o el orden de los prefijos no sigue las reglas (localizadores más bajos: grupo principal, luego enlaces múltiples, luego prefijos; prefijos en orden alfabético).</translation>
    </message>
    <message>
        <source>The chain is numbered from the wrong end: the rules give the lowest locants (principal group first, then multiple bonds, then prefixes).</source>
        <translation>La cadena está numerada desde el extremo equivocado: las reglas dan los localizadores más bajos (primero el grupo principal, luego los enlaces múltiples, luego los prefijos).</translation>
    </message>
    <message>
        <source>carboxylic acid</source>
        <translation>ácido carboxílico</translation>
    </message>
    <message>
        <source>carboxylate</source>
        <translation>carboxilato</translation>
    </message>
    <message>
        <source>ester</source>
        <translation>éster</translation>
    </message>
    <message>
        <source>acyl halide</source>
        <translation>haluro de acilo</translation>
    </message>
    <message>
        <source>amide</source>
        <translation>amida</translation>
    </message>
    <message>
        <source>nitrile</source>
        <translation>nitrilo</translation>
    </message>
    <message>
        <source>aldehyde</source>
        <translation>aldehído</translation>
    </message>
    <message>
        <source>ketone</source>
        <translation>cetona</translation>
    </message>
    <message>
        <source>alcohol</source>
        <translation>alcohol</translation>
    </message>
    <message>
        <source>amine</source>
        <translation>amina</translation>
    </message>
    <message>
        <source>it holds the most principal characteristic groups</source>
        <translation>contiene el mayor número de grupos característicos principales</translation>
    </message>
    <message>
        <source>a ring ranks before a chain</source>
        <translation>un anillo tiene prioridad sobre una cadena</translation>
    </message>
    <message>
        <source>it is the longest chain</source>
        <translation>es la cadena más larga</translation>
    </message>
    <message>
        <source>it has the most multiple bonds</source>
        <translation>tiene el mayor número de enlaces múltiples</translation>
    </message>
    <message>
        <source>it has the most double bonds</source>
        <translation>tiene el mayor número de dobles enlaces</translation>
    </message>
    <message>
        <source>it carries the most substituents</source>
        <translation>lleva el mayor número de sustituyentes</translation>
    </message>
    <message>
        <source>the free valence gets the lowest locant</source>
        <translation>la valencia libre recibe el localizador más bajo</translation>
    </message>
    <message>
        <source>the principal characteristic group gets the lowest locant</source>
        <translation>el grupo característico principal recibe el localizador más bajo</translation>
    </message>
    <message>
        <source>the multiple bonds get the lowest locants</source>
        <translation>los enlaces múltiples reciben los localizadores más bajos</translation>
    </message>
    <message>
        <source>the double bonds get the lowest locants</source>
        <translation>los dobles enlaces reciben los localizadores más bajos</translation>
    </message>
    <message>
        <source>the prefixes together get the lowest locants</source>
        <translation>los prefijos en conjunto reciben los localizadores más bajos</translation>
    </message>
    <message>
        <source>the prefix cited first in alphabetical order gets the lowest locant</source>
        <translation>el prefijo citado primero en orden alfabético recibe el localizador más bajo</translation>
    </message>
    <message>
        <source>every choice gives the same name</source>
        <translation>todas las opciones dan el mismo nombre</translation>
    </message>
    <message>
        <source>Principal characteristic group: %1, cited as the suffix &quot;-%2&quot;.</source>
        <translation>Grupo característico principal: %1, citado como el sufijo &quot;-%2&quot;.</translation>
    </message>
    <message>
        <source>No characteristic group is cited as a suffix: the parent is a hydrocarbon.</source>
        <translation>Ningún grupo característico se cita como sufijo: la estructura principal es un hidrocarburo.</translation>
    </message>
    <message>
        <source>benzene ring</source>
        <translation>anillo de benceno</translation>
    </message>
    <message numerus="yes">
        <source>ring of %n carbon atoms</source>
        <translation>
            <numerusform>anillo de %n átomo de carbono</numerusform>
            <numerusform>anillo de %n átomos de carbono</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>chain of %n carbon atoms</source>
        <translation>
            <numerusform>cadena de %n átomo de carbono</numerusform>
            <numerusform>cadena de %n átomos de carbono</numerusform>
        </translation>
    </message>
    <message>
        <source>Parent: the %1 (%2).</source>
        <translation>Estructura principal: %1 (%2).</translation>
    </message>
    <message>
        <source>It was chosen because %1.</source>
        <translation>Se eligió porque %1.</translation>
    </message>
    <message>
        <source>Numbering: %1.</source>
        <translation>Numeración: %1.</translation>
    </message>
    <message>
        <source>An ester is named as two words: the alkyl group on the oxygen (%1), then the acid&apos;s anion (%2).</source>
        <translation>Un éster se nombra con dos palabras: el grupo alquilo unido al oxígeno (%1) y después el anión del ácido (%2).</translation>
    </message>
    <message>
        <source>A salt is named as two words: the metal cation (%1), then the carboxylate anion (%2).</source>
        <translation>Una sal se nombra con dos palabras: el catión metálico (%1) y después el anión carboxilato (%2).</translation>
    </message>
    <message>
        <source>At locant %1: %2, from the priorities of the groups (atomic numbers, sphere by sphere).</source>
        <translation>En el localizador %1: %2, según las prioridades de los grupos (números atómicos, esfera por esfera).</translation>
    </message>
    <message>
        <source>Some of the stated arrangement is not cited: it lies off the parent, or the priorities do not decide it.</source>
        <translation>Parte de la disposición indicada no se cita: está fuera de la estructura principal, o las prioridades no la deciden.</translation>
    </message>
    <message>
        <source>The input states no spatial arrangement, so the name has no E/Z or R/S descriptor.</source>
        <translation>La entrada no indica ninguna disposición espacial, así que el nombre no lleva descriptor E/Z ni R/S.</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Retained or traditional name: %1</source>
        <translation>Nombre común o tradicional: %1</translation>
    </message>
    <message>
        <source>A branch must follow an atom.</source>
        <translation>Una ramificación debe seguir a un átomo.</translation>
    </message>
    <message>
        <source>This bracket closes no branch.</source>
        <translation>Este paréntesis no cierra ninguna ramificación.</translation>
    </message>
    <message>
        <source>Two bond signs in a row.</source>
        <translation>Dos signos de enlace seguidos.</translation>
    </message>
    <message>
        <source>A dot must stand between two complete parts.</source>
        <translation>Un punto debe estar entre dos partes completas.</translation>
    </message>
    <message>
        <source>A ring number must follow an atom.</source>
        <translation>Un número de anillo debe seguir a un átomo.</translation>
    </message>
    <message>
        <source>&quot;%&quot; needs two digits.</source>
        <translation>&quot;%&quot; necesita dos cifras.</translation>
    </message>
    <message>
        <source>A bond sign needs an atom before it.</source>
        <translation>Un signo de enlace necesita un átomo delante.</translation>
    </message>
    <message>
        <source>A bond sign needs an atom after it.</source>
        <translation>Un signo de enlace necesita un átomo detrás.</translation>
    </message>
    <message>
        <source>A branch is never closed.</source>
        <translation>Una ramificación no se cierra nunca.</translation>
    </message>
    <message>
        <source>This ring number is never closed.</source>
        <translation>Este número de anillo no se cierra nunca.</translation>
    </message>
    <message>
        <source>An atom cannot bond to itself.</source>
        <translation>Un átomo no puede enlazarse consigo mismo.</translation>
    </message>
    <message>
        <source>These two atoms are bonded twice.</source>
        <translation>Estos dos átomos están enlazados dos veces.</translation>
    </message>
    <message>
        <source>The two ends of this ring bond differ.</source>
        <translation>Los dos extremos de este enlace de anillo no coinciden.</translation>
    </message>
    <message>
        <source>No atom of a SMILES string starts here.</source>
        <translation>Aquí no empieza ningún átomo de una cadena SMILES.</translation>
    </message>
    <message>
        <source>An element symbol is missing here.</source>
        <translation>Aquí falta un símbolo de elemento.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an element symbol.</source>
        <translation>&quot;%1&quot; no es un símbolo de elemento.</translation>
    </message>
    <message>
        <source>&quot;]&quot; expected here.</source>
        <translation>Aquí se esperaba &quot;]&quot;.</translation>
    </message>
    <message>
        <source>The aromatic ring cannot be given alternating double bonds.</source>
        <translation>Al anillo aromático no se le pueden asignar dobles enlaces alternos.</translation>
    </message>
    <message>
        <source>The structure is too large.</source>
        <translation>La estructura es demasiado grande.</translation>
    </message>
    <message>
        <source>A parent chain (meth, eth, prop, but, ...) was expected here.</source>
        <translation>Aquí se esperaba una cadena principal (meth, eth, prop, but, ...).</translation>
    </message>
    <message>
        <source>Locants are needed for several multiple bonds.</source>
        <translation>Varios enlaces múltiples necesitan localizadores.</translation>
    </message>
    <message>
        <source>The number of locants does not match the multiplier.</source>
        <translation>El número de localizadores no coincide con el prefijo multiplicador.</translation>
    </message>
    <message>
        <source>&quot;an&quot;, &quot;en&quot; or &quot;yn&quot; was expected after the chain&apos;s stem.</source>
        <translation>Tras la raíz de la cadena se esperaba &quot;an&quot;, &quot;en&quot; o &quot;yn&quot;.</translation>
    </message>
    <message>
        <source>An acyl halide needs its halide: chloride, bromide, fluoride or iodide.</source>
        <translation>Un haluro de acilo necesita su haluro: chloride, bromide, fluoride o iodide.</translation>
    </message>
    <message>
        <source>The name should end here.</source>
        <translation>El nombre debería terminar aquí.</translation>
    </message>
    <message>
        <source>Locants were expected after the hyphen.</source>
        <translation>Tras el guion se esperaban localizadores.</translation>
    </message>
    <message>
        <source>A substituent name ends in &quot;yl&quot; here.</source>
        <translation>Aquí el nombre de un sustituyente termina en &quot;yl&quot;.</translation>
    </message>
    <message>
        <source>A suffix (ol, one, al, oic acid, amine, ...) or the end of the name was expected here.</source>
        <translation>Aquí se esperaba un sufijo (ol, one, al, oic acid, amine, ...) o el final del nombre.</translation>
    </message>
    <message>
        <source>A ring needs at least three atoms.</source>
        <translation>Un anillo necesita al menos tres átomos.</translation>
    </message>
    <message>
        <source>A double bond&apos;s locant does not fit the chain.</source>
        <translation>El localizador de un doble enlace no corresponde a la cadena.</translation>
    </message>
    <message>
        <source>A triple bond&apos;s locant does not fit the chain.</source>
        <translation>El localizador de un triple enlace no corresponde a la cadena.</translation>
    </message>
    <message>
        <source>Locants are needed for several groups.</source>
        <translation>Varios grupos necesitan localizadores.</translation>
    </message>
    <message>
        <source>This group can only sit at the end of the chain.</source>
        <translation>Este grupo solo puede estar al final de la cadena.</translation>
    </message>
    <message>
        <source>A locant is larger than the chain.</source>
        <translation>Un localizador es mayor que la cadena.</translation>
    </message>
    <message>
        <source>This bracket is never closed.</source>
        <translation>Este paréntesis nunca se cierra.</translation>
    </message>
    <message>
        <source>A prefix name was expected here.</source>
        <translation>Aquí se esperaba el nombre de un prefijo.</translation>
    </message>
    <message>
        <source>No prefix or parent name starts here.</source>
        <translation>Aquí no empieza ningún prefijo ni nombre de estructura principal.</translation>
    </message>
    <message>
        <source>A locant is larger than the parent chain or ring.</source>
        <translation>Un localizador es mayor que la cadena principal o el anillo.</translation>
    </message>
    <message>
        <source>More than twenty identical groups are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra más de veinte grupos idénticos.</translation>
    </message>
    <message>
        <source>Vorelle names rings that stand alone; fused, bridged and linked ring systems are beyond it.</source>
        <translation>Vorelle nombra anillos aislados; los sistemas de anillos fusionados, con puente o unidos quedan fuera de su alcance.</translation>
    </message>
    <message>
        <source>Rings with atoms other than carbon are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra anillos con átomos distintos del carbono.</translation>
    </message>
    <message>
        <source>Rings of this size are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra anillos de este tamaño.</translation>
    </message>
    <message>
        <source>Rings with a triple bond are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra anillos con un triple enlace.</translation>
    </message>
    <message>
        <source>Vorelle names compounds of carbon, hydrogen, oxygen, nitrogen and the halogens.</source>
        <translation>Vorelle nombra compuestos de carbono, hidrógeno, oxígeno, nitrógeno y halógenos.</translation>
    </message>
    <message>
        <source>Ions other than carboxylates are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra iones distintos de los carboxilatos.</translation>
    </message>
    <message>
        <source>An atom here has an unusual number of bonds (a radical or an unusual valence), which Vorelle does not name.</source>
        <translation>Aquí un átomo tiene un número inusual de enlaces (un radical o una valencia inusual), lo que Vorelle no nombra.</translation>
    </message>
    <message>
        <source>A halogen here is not bonded to carbon.</source>
        <translation>Aquí un halógeno no está unido a un carbono.</translation>
    </message>
    <message>
        <source>Peroxides and other oxygen-oxygen or oxygen-halogen bonds are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra peróxidos ni otros enlaces oxígeno-oxígeno u oxígeno-halógeno.</translation>
    </message>
    <message>
        <source>Water and lone oxygen atoms are not organic compounds.</source>
        <translation>El agua y los átomos de oxígeno aislados no son compuestos orgánicos.</translation>
    </message>
    <message>
        <source>Substituted amines, amides and other nitrogen groups are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra aminas ni amidas sustituidas ni otros grupos nitrogenados.</translation>
    </message>
    <message>
        <source>This nitrogen group is beyond what Vorelle names.</source>
        <translation>Vorelle no nombra este grupo nitrogenado.</translation>
    </message>
    <message>
        <source>Imines are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra iminas.</translation>
    </message>
    <message>
        <source>A carbon with two double-bonded oxygens (carbon dioxide) is not named here.</source>
        <translation>Aquí no se nombra un carbono con dos oxígenos unidos por doble enlace (dióxido de carbono).</translation>
    </message>
    <message>
        <source>This nitrile is beyond what Vorelle names.</source>
        <translation>Vorelle no nombra este nitrilo.</translation>
    </message>
    <message>
        <source>Carbonates, carbamates and other carbonyl groups with two heteroatoms are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra carbonatos, carbamatos ni otros grupos carbonilo con dos heteroátomos.</translation>
    </message>
    <message>
        <source>Ketenes and other cumulated carbonyl compounds are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra cetenas ni otros compuestos carbonílicos acumulados.</translation>
    </message>
    <message>
        <source>This group on a ring carbon is beyond what Vorelle names.</source>
        <translation>Vorelle no nombra este grupo sobre un carbono del anillo.</translation>
    </message>
    <message>
        <source>This ester is beyond what Vorelle names.</source>
        <translation>Vorelle no nombra este éster.</translation>
    </message>
    <message>
        <source>Alkoxides are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra alcóxidos.</translation>
    </message>
    <message>
        <source>This oxygen is beyond what Vorelle names.</source>
        <translation>Vorelle no nombra este oxígeno.</translation>
    </message>
    <message>
        <source>Anhydrides are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra anhídridos.</translation>
    </message>
    <message>
        <source>Chains longer than twenty carbons are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra cadenas de más de veinte carbonos.</translation>
    </message>
    <message>
        <source>This ion is beyond what Vorelle names.</source>
        <translation>Vorelle no nombra este ion.</translation>
    </message>
    <message>
        <source>An ester written as a prefix (acyloxy) is beyond what Vorelle names.</source>
        <translation>Vorelle no nombra un éster escrito como prefijo (aciloxi).</translation>
    </message>
    <message>
        <source>This group as a prefix is beyond what Vorelle names.</source>
        <translation>Vorelle no nombra este grupo como prefijo.</translation>
    </message>
    <message>
        <source>Substituents joined by a double bond (ylidene groups) are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra sustituyentes unidos por un doble enlace (grupos ilideno).</translation>
    </message>
    <message>
        <source>This substituent is beyond what Vorelle names.</source>
        <translation>Vorelle no nombra este sustituyente.</translation>
    </message>
    <message>
        <source>Unsaturated ring substituents are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra sustituyentes cíclicos insaturados.</translation>
    </message>
    <message>
        <source>This acyl halide is beyond what Vorelle names.</source>
        <translation>Vorelle no nombra este haluro de acilo.</translation>
    </message>
    <message>
        <source>Several acyl halide groups are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra varios grupos haluro de acilo.</translation>
    </message>
    <message>
        <source>Only one ester group at a time is named here.</source>
        <translation>Aquí solo se nombra un grupo éster a la vez.</translation>
    </message>
    <message>
        <source>There is no carbon chain or ring to name here.</source>
        <translation>Aquí no hay ninguna cadena de carbono ni anillo que nombrar.</translation>
    </message>
    <message>
        <source>Not every principal characteristic group lies on one chain or ring; such names are beyond Vorelle.</source>
        <translation>No todos los grupos característicos principales están en una misma cadena o anillo; Vorelle no forma esos nombres.</translation>
    </message>
    <message>
        <source>An ester beside a more senior group is beyond what Vorelle names.</source>
        <translation>Vorelle no nombra un éster junto a un grupo de mayor prioridad.</translation>
    </message>
    <message>
        <source>Cyclic esters (lactones) are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra ésteres cíclicos (lactonas).</translation>
    </message>
    <message>
        <source>This salt is beyond what Vorelle names.</source>
        <translation>Vorelle no nombra esta sal.</translation>
    </message>
    <message>
        <source>Salts of more than one acid are beyond what Vorelle names.</source>
        <translation>Vorelle no nombra sales de más de un ácido.</translation>
    </message>
    <message>
        <source>Only salts of a metal and a carboxylic acid are named here.</source>
        <translation>Aquí solo se nombran sales de un metal y un ácido carboxílico.</translation>
    </message>
    <message>
        <source>The charges of this salt do not add up to zero.</source>
        <translation>Las cargas de esta sal no suman cero.</translation>
    </message>
    <message>
        <source>Only salts of carboxylic acids are named here.</source>
        <translation>Aquí solo se nombran sales de ácidos carboxílicos.</translation>
    </message>
    <message>
        <source>There is no structure to name.</source>
        <translation>No hay ninguna estructura que nombrar.</translation>
    </message>
    <message>
        <source>Compounds without carbon are named by the rules for inorganic compounds, not here.</source>
        <translation>Los compuestos sin carbono se nombran según las reglas de los compuestos inorgánicos, no aquí.</translation>
    </message>
    <message>
        <source>Ions are beyond what Vorelle names; salts are named with their cation.</source>
        <translation>Vorelle no nombra iones; las sales se nombran con su catión.</translation>
    </message>
    <message>
        <source>The name describes a structure too large for Vorelle.</source>
        <translation>El nombre describe una estructura demasiado grande para Vorelle.</translation>
    </message>
    <message>
        <source>This name can be split into its parts in too many ways to read; brackets around each compound prefix tell them apart.</source>
        <translation>Este nombre se puede dividir en sus partes de demasiadas maneras; los paréntesis alrededor de cada prefijo compuesto las distinguen.</translation>
    </message>
    <message>
        <source>This name is too long to read: no name of a compound Vorelle names is this long.</source>
        <translation>Este nombre es demasiado largo para leerlo: ningún nombre de un compuesto que Vorelle nombra es tan largo.</translation>
    </message>
    <message>
        <source>Brackets nest too deeply here: no name Vorelle reads needs more than a few levels.</source>
        <translation>Los paréntesis se anidan aquí demasiado: ningún nombre que Vorelle lee necesita más de unos pocos niveles.</translation>
    </message>
    <message>
        <source>A ring of fewer than eight atoms cannot hold a triple bond or two double bonds on one atom: no such compound exists.</source>
        <translation>Un anillo de menos de ocho átomos no puede tener un triple enlace ni dos dobles enlaces en un mismo átomo: no existe tal compuesto.</translation>
    </message>
    <message>
        <source>The descriptor %1 names no double bond or stereocentre that Vorelle can place in this structure.</source>
        <translation>El descriptor %1 no designa ningún doble enlace ni estereocentro que Vorelle pueda situar en esta estructura.</translation>
    </message>
    <message>
        <source>The name is built on a retained parent, which IUPAC keeps for general use; the preferred name is built on benzene or phenol.</source>
        <translation>El nombre se construye sobre un compuesto principal conservado, que la IUPAC mantiene para el uso general; el nombre preferido se construye sobre el benceno o el fenol.</translation>
    </message>
    <message>
        <source>The locant of the multiple bond is left out, and here it matters: the name could mean %1.</source>
        <translation>Falta el localizador del enlace múltiple, y aquí importa: el nombre podría significar %1.</translation>
    </message>
    <message>
        <source>The locant of the multiple bond is left out, and on a chain of more than three carbons it matters.</source>
        <translation>Falta el localizador del enlace múltiple, y en una cadena de más de tres carbonos importa.</translation>
    </message>
    <message>
        <source>This prefix has no locant. If it belongs to the prefix before it, that compound prefix needs brackets, as in 2-(methylamino)ethanol.</source>
        <translation>Este prefijo no tiene localizador. Si pertenece al prefijo anterior, ese prefijo compuesto necesita paréntesis, como en 2-(methylamino)ethanol.</translation>
    </message>
    <message>
        <source>This prefix needs a locant: on this parent it could sit in more than one place.</source>
        <translation>Este prefijo necesita un localizador: en este compuesto principal podría estar en más de un lugar.</translation>
    </message>
    <message>
        <source>A ketone&apos;s carbonyl carbon needs carbon on both sides; here it would be an aldehyde&apos;s.</source>
        <translation>El carbono carbonílico de una cetona necesita carbono a ambos lados; aquí sería el de un aldehído.</translation>
    </message>
    <message>
        <source>A branch must hold at least one atom.</source>
        <translation>Una ramificación debe contener al menos un átomo.</translation>
    </message>
    <message>
        <source>A ring number cannot stand alone in a branch.</source>
        <translation>Un número de anillo no puede estar solo en una ramificación.</translation>
    </message>
    <message>
        <source>No isotope has so large a mass number.</source>
        <translation>Ningún isótopo tiene un número másico tan grande.</translation>
    </message>
    <message>
        <source>The mass number %1 is smaller than the number of protons of %2.</source>
        <extracomment>%1 a mass number, %2 an element symbol: &quot;[1C]&quot; has fewer nucleons than protons</extracomment>
        <translation>El número másico %1 es menor que el número de protones de %2.</translation>
    </message>
    <message>
        <source>No atom carries so large a charge.</source>
        <translation>Ningún átomo lleva una carga tan grande.</translation>
    </message>
    <message>
        <source>The aromatic rings are too many to be given alternating double bonds.</source>
        <translation>Los anillos aromáticos son demasiados para darles dobles enlaces alternos.</translation>
    </message>
    <message>
        <source>An aromatic atom (a small letter) must lie in a ring of aromatic atoms.</source>
        <translation>Un átomo aromático (una letra minúscula) debe estar en un anillo de átomos aromáticos.</translation>
    </message>
    <message>
        <source>This %1 atom has more bonds than its valence allows.</source>
        <extracomment>%1 the element symbol</extracomment>
        <translation>Este átomo de %1 tiene más enlaces de los que permite su valencia.</translation>
    </message>
    <message>
        <source>A triple bond cannot lie in a ring of fewer than eight atoms.</source>
        <translation>Un triple enlace no puede estar en un anillo de menos de ocho átomos.</translation>
    </message>
    <message>
        <source>An atom with two double bonds (an allene) cannot lie in a ring of fewer than eight atoms.</source>
        <translation>Un átomo con dos dobles enlaces (un aleno) no puede estar en un anillo de menos de ocho átomos.</translation>
    </message>
</context>
<context>
    <name>naming::Namer</name>
    <message>
        <source>Prefix %1 at %2: %3</source>
        <translation>Prefijo %1 en %2: %3</translation>
    </message>
</context>
<context>
    <name>nuclear</name>
    <message>
        <source>electron capture</source>
        <translation>captura electrónica</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fisión espontánea</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>desintegración α</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>desintegración β−</translation>
    </message>
    <message>
        <source>β+ decay (positron emission)</source>
        <translation>desintegración β+ (emisión de positrones)</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>emisión de neutrones</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>emisión de protones</translation>
    </message>
    <message>
        <source>γ emission</source>
        <translation>emisión γ</translation>
    </message>
    <message>
        <source>nuclear fission</source>
        <translation>fisión nuclear</translation>
    </message>
    <message>
        <source>nuclear fusion</source>
        <translation>fusión nuclear</translation>
    </message>
    <message>
        <source>The products already have a larger mass number than the reactants: no particle has a negative mass number.</source>
        <translation>Los productos ya tienen un número másico mayor que los reactivos: ninguna partícula tiene número másico negativo.</translation>
    </message>
    <message>
        <source>No particle has mass number %1 and charge %2.</source>
        <translation>Ninguna partícula tiene número másico %1 y carga %2.</translation>
    </message>
    <message>
        <source>The missing particle would have mass number %1 and atomic number %2, which is no known nuclide.</source>
        <translation>La partícula que falta tendría número másico %1 y número atómico %2, que no es ningún núclido conocido.</translation>
    </message>
    <message>
        <source>A side of the equation has an empty place between two plus signs, or no species at all.</source>
        <translation>Un lado de la ecuación tiene un hueco vacío entre dos signos más, o ninguna especie.</translation>
    </message>
    <message>
        <source>Only one unknown &quot;?&quot; can be worked out.</source>
        <translation>Solo se puede calcular una incógnita &quot;?&quot;.</translation>
    </message>
    <message>
        <source>The mass number is not conserved: %1 on the left, %2 on the right.</source>
        <translation>El número másico no se conserva: %1 a la izquierda, %2 a la derecha.</translation>
    </message>
    <message>
        <source>The charge (atomic number) is not conserved: %1 on the left, %2 on the right.</source>
        <translation>La carga (número atómico) no se conserva: %1 a la izquierda, %2 a la derecha.</translation>
    </message>
    <message>
        <source>Both sides hold the same nuclei: nothing changes, so this is no nuclear reaction.</source>
        <translation>Ambos miembros contienen los mismos núcleos: nada cambia, así que esto no es una reacción nuclear.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the &quot;?&quot; stands for the whole unknown, its count included, so it is written alone.</source>
        <translation>&quot;%1&quot;: el &quot;?&quot; representa toda la incógnita, su número incluido, así que se escribe solo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the count in front of a particle is a whole number from 1 to %2.</source>
        <extracomment>%1 the species as typed, %2 the largest count</extracomment>
        <translation>&quot;%1&quot;: el número delante de una partícula es un entero de 1 a %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chemical formula: a &quot;?&quot; is worked out only in nuclear equations. For a chemical equation leave the &quot;?&quot; out; the balancer finds the coefficients.</source>
        <extracomment>%1 a chemical formula typed in an equation with a &quot;?&quot;</extracomment>
        <translation>&quot;%1&quot; es una fórmula química: un &quot;?&quot; solo se calcula en ecuaciones nucleares. En una ecuación química omita el &quot;?&quot;; el ajustador encuentra los coeficientes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chemical formula, and a nuclear equation holds only nuclides and particles.</source>
        <translation>&quot;%1&quot; es una fórmula química, y una ecuación nuclear solo contiene núclidos y partículas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a nuclide or particle. Write nuclides as U-238, 238U or uranium-238, and particles as n, p, e-, e+, α (or He-4), γ, νe (or v) and ν̄e (or antinu).</source>
        <translation>&quot;%1&quot; no es un núclido ni una partícula. Escriba los núclidos como U-238, 238U o uranium-238, y las partículas como n, p, e-, e+, α (o He-4), γ, νe (o v) y ν̄e (o antinu).</translation>
    </message>
    <message>
        <source>A nuclear reaction goes one way only: write its arrow as -&gt;, not as an equilibrium arrow such as &lt;-&gt;.</source>
        <translation>Una reacción nuclear va en un solo sentido: escriba su flecha como -&gt;, no como una flecha de equilibrio como &lt;-&gt;.</translation>
    </message>
    <message>
        <source>%1 is not in the nuclide table (NUBASE2020): no such nuclide or excited state is known.</source>
        <extracomment>%1 a nuclide as typed, such as C-14m</extracomment>
        <translation>%1 no está en la tabla de núclidos (NUBASE2020): no se conoce tal núclido ni tal estado excitado.</translation>
    </message>
    <message>
        <source>The lepton number is not conserved: %1 on the left, %2 on the right.</source>
        <extracomment>e− and νe count +1, e+ and ν̄e −1</extracomment>
        <translation>El número leptónico no se conserva: %1 a la izquierda, %2 a la derecha.</translation>
    </message>
    <message>
        <source>The equation is complete without the &quot;?&quot;: %1.</source>
        <extracomment>%1 the equation as typed without its &quot;?&quot;, and the kind of its step</extracomment>
        <translation>La ecuación está completa sin el &quot;?&quot;: %1.</translation>
    </message>
    <message>
        <source>double β− decay</source>
        <translation>desintegración β− doble</translation>
    </message>
    <message>
        <source>double β+ decay</source>
        <translation>desintegración β+ doble</translation>
    </message>
    <message>
        <source>cluster decay</source>
        <translation>desintegración por emisión de clústeres</translation>
    </message>
    <message>
        <source>%1 is not in the nuclide table.</source>
        <translation>%1 no está en la tabla de núclidos.</translation>
    </message>
    <message>
        <source>%1 is stable: it does not decay.</source>
        <translation>%1 es estable: no se desintegra.</translation>
    </message>
    <message>
        <source>The table knows no decay of %1.</source>
        <translation>La tabla no conoce ninguna desintegración de %1.</translation>
    </message>
    <message>
        <source>This is not one step of the decay of %1, which the nuclide table lists as: %2.</source>
        <translation>Esto no es un solo paso de la desintegración de %1, que la tabla de núclidos indica así: %2.</translation>
    </message>
    <message>
        <source>photodisintegration</source>
        <translation>fotodesintegración</translation>
    </message>
    <message>
        <source>A γ that breaks a nucleus up leaves more than one particle, which one &quot;?&quot; cannot stand for: write them out, such as %1 -&gt; %2.</source>
        <translation>Un γ que rompe un núcleo deja más de una partícula, que un solo &quot;?&quot; no puede representar: escríbalas, por ejemplo %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>The same nuclei stand on both sides: no nucleus changes, so this is no nuclear reaction.</source>
        <translation>Los mismos núcleos están en ambos miembros: ningún núcleo cambia, así que esto no es una reacción nuclear.</translation>
    </message>
    <message>
        <source>No nucleus or nucleon stands before the arrow, so this is no nuclear reaction.</source>
        <translation>No hay ningún núcleo ni nucleón antes de la flecha, así que esto no es una reacción nuclear.</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not become %2 in one step: its decay series leads there by %3 α and %n β− decays.</source>
        <extracomment>%1 the parent, %2 the product, %3 how many α decays; %n how many β− decays</extracomment>
        <translation>
            <numerusform>%1 no se convierte en %2 en un paso: su serie radiactiva lleva allí con %3 desintegraciones α y %n desintegración β−.</numerusform>
            <numerusform>%1 no se convierte en %2 en un paso: su serie radiactiva lleva allí con %3 desintegraciones α y %n desintegraciones β−.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 does not become %2 in one step: a decay series would lead there by %3 α and %n β+ decays or electron captures.</source>
        <extracomment>%1 the parent, %2 the product, %3 how many α decays; %n how many β+ decays or electron captures</extracomment>
        <translation>
            <numerusform>%1 no se convierte en %2 en un paso: una serie radiactiva llevaría allí con %3 desintegraciones α y %n desintegración β+ o captura electrónica.</numerusform>
            <numerusform>%1 no se convierte en %2 en un paso: una serie radiactiva llevaría allí con %3 desintegraciones α y %n desintegraciones β+ o capturas electrónicas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nucleus</name>
    <message>
        <source>stable</source>
        <translation>estable</translation>
    </message>
    <message>
        <source>chain ends here</source>
        <extracomment>The chain stops at a nuclide whose decay leads to no single daughter in the table.</extracomment>
        <translation>la cadena termina aquí</translation>
    </message>
    <message>
        <source>Protons: %1, neutrons: %2, mass number: %3</source>
        <translation>Protones: %1, neutrones: %2, número másico: %3</translation>
    </message>
    <message>
        <source>Atomic mass: %1 u</source>
        <translation>Masa atómica: %1 u</translation>
    </message>
    <message>
        <source>Half-life: %1</source>
        <translation>Periodo de semidesintegración: %1</translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation>Desintegración: %1</translation>
    </message>
    <message>
        <source>Natural abundance: %1</source>
        <translation>Abundancia natural: %1</translation>
    </message>
    <message>
        <source>Spin and parity: %1</source>
        <translation>Espín y paridad: %1</translation>
    </message>
    <message>
        <source>Isomers: %1</source>
        <translation>Isómeros: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation>&quot;%1&quot; no designa ningún núclido de la tabla. Escríbalo como C-14, 14C o carbon-14.</translation>
    </message>
    <message>
        <source>%1 is stable: it has no half-life.</source>
        <translation>%1 es estable: no tiene periodo de semidesintegración.</translation>
    </message>
    <message>
        <source>The half-life of %1 is not known (%2).</source>
        <translation>No se conoce el periodo de semidesintegración de %1 (%2).</translation>
    </message>
</context>
<context>
    <name>nucleus::Chart</name>
    <message>
        <source>stable</source>
        <translation>estable</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>desintegración β−</translation>
    </message>
    <message>
        <source>β+ decay or electron capture</source>
        <translation>desintegración β+ o captura electrónica</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>desintegración α</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fisión espontánea</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>emisión de protones</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>emisión de neutrones</translation>
    </message>
    <message>
        <source>other decay</source>
        <translation>otra desintegración</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>desintegración desconocida</translation>
    </message>
</context>
<context>
    <name>nucleus::ChartWindow</name>
    <message>
        <source>&amp;Go to nuclide:</source>
        <translation>&amp;Ir al núclido:</translation>
    </message>
    <message>
        <source>Go to nuclide</source>
        <translation>Ir al núclido</translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation>por ejemplo C-14</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Chart of the nuclides, scrolled</source>
        <translation>Tabla de núclidos, desplazable</translation>
    </message>
    <message>
        <source>Click a nuclide, or move to it with the arrow keys and press Enter, to see its details and decay chain.</source>
        <translation>Haga clic en un núclido, o llegue a él con las teclas de flecha y pulse Intro, para ver sus datos y su cadena de desintegración.</translation>
    </message>
    <message>
        <source>No nuclide &quot;%1&quot; in the chart.</source>
        <translation>No hay ningún núclido &quot;%1&quot; en la tabla.</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>Color de %1</translation>
    </message>
    <message>
        <source>Double lines: magic numbers 2, 8, 20, 28, 50, 82, 126</source>
        <translation>Líneas dobles: números mágicos 2, 8, 20, 28, 50, 82, 126</translation>
    </message>
</context>
<context>
    <name>nucleus::DecayChainView</name>
    <message>
        <source>Decay chain</source>
        <translation>Cadena de desintegración</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Núclido</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Desintegración</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Periodo de semidesintegración</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>estable</translation>
    </message>
</context>
<context>
    <name>nucleus::DecayWindow</name>
    <message>
        <source>atoms</source>
        <extracomment>The unit of a number of atoms in the decay calculator.</extracomment>
        <translation>átomos</translation>
    </message>
    <message>
        <source>Radioactive decay: N = N0 · (1/2)^(t ÷ T½). Leave one of N0, N, t and T½ empty.</source>
        <translation>Desintegración radiactiva: N = N0 · (1/2)^(t ÷ T½). Deje vacío uno de N0, N, t y T½.</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Núclido</translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation>por ejemplo C-14</translation>
    </message>
    <message>
        <source>N&amp;uclide:</source>
        <translation>&amp;Núclido:</translation>
    </message>
    <message>
        <source>Use its &amp;half-life</source>
        <translation>Usar su &amp;periodo de semidesintegración</translation>
    </message>
    <message>
        <source>Use its half-life</source>
        <translation>Usar su periodo de semidesintegración</translation>
    </message>
    <message>
        <source>N0 and N as</source>
        <translation>N0 y N como</translation>
    </message>
    <message>
        <source>amount of substance</source>
        <translation>cantidad de sustancia</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>masa</translation>
    </message>
    <message>
        <source>activity</source>
        <translation>actividad</translation>
    </message>
    <message>
        <source>number of atoms</source>
        <translation>número de átomos</translation>
    </message>
    <message>
        <source>N0 and N &amp;as:</source>
        <translation>N0 y N c&amp;omo:</translation>
    </message>
    <message>
        <source>N0 (at the start)</source>
        <translation>N0 (al principio)</translation>
    </message>
    <message>
        <source>N (left after the time t)</source>
        <translation>N (lo que queda tras el tiempo t)</translation>
    </message>
    <message>
        <source>t (time passed)</source>
        <translation>t (tiempo transcurrido)</translation>
    </message>
    <message>
        <source>T½ (half-life)</source>
        <translation>T½ (periodo de semidesintegración)</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unidad de %1</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Show the &amp;decay chain of the nuclide</source>
        <translation>Mostrar la cadena de &amp;desintegración del núclido</translation>
    </message>
    <message>
        <source>Show the decay chain of the nuclide</source>
        <translation>Mostrar la cadena de desintegración del núclido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 holds no number.</source>
        <translation>%1 no contiene ningún número.</translation>
    </message>
    <message>
        <source>Leave exactly one of the four boxes empty: that one is worked out.</source>
        <translation>Deje vacía exactamente una de las cuatro casillas: esa es la que se calcula.</translation>
    </message>
    <message>
        <source>Decay constant λ = ln 2 ÷ T½ = %1 s⁻¹</source>
        <translation>Constante de desintegración λ = ln 2 ÷ T½ = %1 s⁻¹</translation>
    </message>
    <message>
        <source> (%1 per %2)</source>
        <translation> (%1 por %2)</translation>
    </message>
    <message>
        <source>%1 is %2 atoms</source>
        <translation>%1 son %2 átomos</translation>
    </message>
    <message>
        <source>%1 has an activity of %2 Bq</source>
        <translation>%1 tiene una actividad de %2 Bq</translation>
    </message>
    <message>
        <source>(molar mass of %1: %2 g/mol)</source>
        <translation>(masa molar de %1: %2 g/mol)</translation>
    </message>
    <message>
        <source>For the activity of a mass, take the half-life from a nuclide: its molar mass is needed.</source>
        <translation>Para la actividad de una masa, tome el periodo de semidesintegración de un núclido: se necesita su masa molar.</translation>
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
        <translation>&amp;Ordenar por:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Descendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Mass number</source>
        <translation>Número másico</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Núclido</translation>
    </message>
    <message>
        <source>Atomic mass (u)</source>
        <translation>Masa atómica (u)</translation>
    </message>
    <message>
        <source>Natural abundance</source>
        <translation>Abundancia natural</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Periodo de semidesintegración</translation>
    </message>
    <message>
        <source>Decay modes</source>
        <translation>Modos de desintegración</translation>
    </message>
    <message>
        <source>Spin and parity</source>
        <translation>Espín y paridad</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>&amp;Relative atomic mass from abundances</source>
        <translation>Masa atómica &amp;relativa a partir de las abundancias</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Isotopes of %1 (Z = %2)</source>
        <translation>Isótopos de %1 (Z = %2)</translation>
    </message>
    <message>
        <source>Isotopes of %1</source>
        <translation>Isótopos de %1</translation>
    </message>
    <message>
        <source>“Relative atomic mass from abundances” works it out from this table.</source>
        <translation>«Masa atómica relativa a partir de las abundancias» la calcula a partir de esta tabla.</translation>
    </message>
    <message>
        <source>%1 has no isotope found in nature with a known abundance, so its relative atomic mass cannot be worked from abundances.</source>
        <translation>%1 no tiene ningún isótopo natural de abundancia conocida, así que su masa atómica relativa no se puede calcular a partir de las abundancias.</translation>
    </message>
    <message numerus="yes">
        <source>Relative atomic mass of %1 from the abundances of its isotopes in nature (%n in all): Σ(abundance × mass) ÷ Σ abundance = %2.</source>
        <translation>
            <numerusform>Masa atómica relativa de %1 a partir de las abundancias naturales de sus isótopos (%n en total): Σ(abundancia × masa) ÷ Σ abundancia = %2.</numerusform>
            <numerusform>Masa atómica relativa de %1 a partir de las abundancias naturales de sus isótopos (%n en total): Σ(abundancia × masa) ÷ Σ abundancia = %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The standard atomic weight is %1; the difference is %2.</source>
        <translation>El peso atómico estándar es %1; la diferencia es %2.</translation>
    </message>
</context>
<context>
    <name>nucleus::NuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Tabla de núclidos</translation>
    </message>
</context>
<context>
    <name>nuclides</name>
    <message>
        <source>%1 years</source>
        <translation>%1 años</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 año</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 día</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 hora</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minuto</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 segundo</translation>
    </message>
    <message>
        <source>%1 milliseconds</source>
        <translation>%1 milisegundos</translation>
    </message>
    <message>
        <source>%1 millisecond</source>
        <translation>%1 milisegundo</translation>
    </message>
    <message>
        <source>%1 microseconds</source>
        <translation>%1 microsegundos</translation>
    </message>
    <message>
        <source>%1 microsecond</source>
        <translation>%1 microsegundo</translation>
    </message>
    <message>
        <source>%1 nanoseconds</source>
        <translation>%1 nanosegundos</translation>
    </message>
    <message>
        <source>%1 nanosecond</source>
        <translation>%1 nanosegundo</translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation>Neutrón</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>estable</translation>
    </message>
    <message>
        <source>particle-unstable</source>
        <translation>inestable ante emisión de partículas</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>más de %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>menos de %1</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>alrededor de %1</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <extracomment>A half-life from the trends of neighbouring nuclides, not measured.</extracomment>
        <translation>%1 (estimada)</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>desintegración β−</translation>
    </message>
    <message>
        <source>β+ decay</source>
        <translation>desintegración β+</translation>
    </message>
    <message>
        <source>electron capture</source>
        <translation>captura electrónica</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>desintegración α</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fisión espontánea</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>emisión de protones</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>emisión de neutrones</translation>
    </message>
    <message>
        <source>isomeric transition</source>
        <translation>transición isomérica</translation>
    </message>
    <message>
        <source>other decay</source>
        <translation>otra desintegración</translation>
    </message>
    <message>
        <source>share unknown</source>
        <extracomment>A decay mode that has been seen but whose share is not known.</extracomment>
        <translation>proporción desconocida</translation>
    </message>
    <message>
        <source>%1, stable</source>
        <translation>%1, estable</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>desintegración desconocida</translation>
    </message>
    <message>
        <source>%1, %2, half-life %3</source>
        <translation>%1, %2, periodo de semidesintegración %3</translation>
    </message>
</context>
<context>
    <name>periodic::PeriodicPage</name>
    <message>
        <source>Isotopes of %1…</source>
        <translation>Isótopos de %1…</translation>
    </message>
</context>
<context>
    <name>plots</name>
    <message>
        <source>%1 against %2</source>
        <extracomment>The plot&apos;s title: the quantity on the Y axis against the one on the X axis.</extracomment>
        <translation>%1 frente a %2</translation>
    </message>
</context>
<context>
    <name>plots::PlotView</name>
    <message>
        <source>Plot</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>No element has values for both axes.</source>
        <translation>Ningún elemento tiene valores para ambos ejes.</translation>
    </message>
</context>
<context>
    <name>plots::PlotWindow</name>
    <message>
        <source>X axis</source>
        <translation>Eje X</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Eje Y</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>From atomic number</source>
        <translation>Desde el número atómico</translation>
    </message>
    <message>
        <source>To atomic number</source>
        <translation>Hasta el número atómico</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <extracomment>Sets the range of atomic numbers back to every element, 1 to 118.</extracomment>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>All atomic numbers</source>
        <translation>Todos los números atómicos</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>Axes from &amp;zero</source>
        <translation>E&amp;jes desde cero</translation>
    </message>
    <message>
        <source>Axes from zero</source>
        <translation>Ejes desde cero</translation>
    </message>
    <message>
        <source>&amp;X axis:</source>
        <translation>Eje &amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y axis:</source>
        <translation>Eje &amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>T&amp;emperatures in:</source>
        <translation>T&amp;emperaturas en:</translation>
    </message>
    <message>
        <source>Data table</source>
        <translation>Tabla de datos</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Elements to plot</source>
        <translation>Elementos que representar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>Ticked elements</source>
        <extracomment>A list of every element with a tick box; the ticked ones are plotted when &quot;Show&quot; is &quot;Ticked elements&quot;.</extracomment>
        <translation>Elementos marcados</translation>
    </message>
    <message>
        <source>PNG resolution</source>
        <translation>Resolución PNG</translation>
    </message>
    <message>
        <source>Save &amp;PNG…</source>
        <translation>Guardar &amp;PNG…</translation>
    </message>
    <message>
        <source>Save S&amp;VG…</source>
        <translation>Guardar S&amp;VG…</translation>
    </message>
    <message>
        <source>Save &amp;CSV…</source>
        <translation>Guardar &amp;CSV…</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Resolución:</translation>
    </message>
    <message>
        <source>Save plot as PNG</source>
        <translation>Guardar la gráfica como PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Save plot as SVG</source>
        <translation>Guardar la gráfica como SVG</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save plotted points as CSV</source>
        <translation>Guardar los puntos representados como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Todos los elementos</translation>
    </message>
    <message>
        <source>%1-block</source>
        <extracomment>%1 is the block&apos;s letter: s, p, d or f.</extracomment>
        <translation>Bloque %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periodo %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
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
        <translation>estimación</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Plot copied</source>
        <translation>Gráfica copiada</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>No se pudo crear la imagen.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>plotting</name>
    <message>
        <source>Atomic number</source>
        <translation>Número atómico</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>número atómico</translation>
    </message>
    <message>
        <source>Atomic mass</source>
        <translation>Masa atómica</translation>
    </message>
    <message>
        <source>atomic mass</source>
        <translation>masa atómica</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Electronegatividad (Pauling)</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>electronegatividad</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Radio covalente</translation>
    </message>
    <message>
        <source>covalent radius</source>
        <translation>radio covalente</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Primera energía de ionización</translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation>primera energía de ionización</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>density</source>
        <translation>densidad</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Punto de fusión</translation>
    </message>
    <message>
        <source>melting point</source>
        <translation>punto de fusión</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Punto de ebullición</translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation>punto de ebullición</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Año de descubrimiento</translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation>año de descubrimiento</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metales alcalinos</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>Metales alcalinotérreos</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Metales de transición</translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation>Otros metales</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Metaloides</translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translation>Otros no metales</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>No metales</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halógenos</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>Gases nobles</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantánidos</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actínidos</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Sin clasificar</translation>
    </message>
    <message>
        <source>No value: %1</source>
        <extracomment>Followed by the symbols of the elements the plot leaves out, for want of a figure.</extracomment>
        <translation>Sin valor: %1</translation>
    </message>
    <message>
        <source>(estimate)</source>
        <translation>(estimación)</translation>
    </message>
    <message>
        <source>%1 (g/cm³; gases at 0 °C and %2 kPa)</source>
        <extracomment>The unit of the density axis; the gases&apos; densities are those at standard temperature and pressure. %1: the axis&apos;s quantity; %2: 101.325 in the user&apos;s notation</extracomment>
        <translation>%1 (g/cm³; gases a 0 °C y %2 kPa)</translation>
    </message>
    <message>
        <source>(gas at 0 °C and %1 kPa)</source>
        <extracomment>%1: 101.325 in the user&apos;s notation</extracomment>
        <translation>(gas a 0 °C y %1 kPa)</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>Your name cannot be read: %1</source>
        <extracomment>%1 why a typed name cannot be read</extracomment>
        <translation>No se puede leer su nombre: %1</translation>
    </message>
    <message>
        <source>Your name gives the same structure; the preferred name is %1.</source>
        <extracomment>%1 the preferred name</extracomment>
        <translation>Su nombre da la misma estructura; el nombre preferido es %1.</translation>
    </message>
    <message>
        <source>These are the right atoms, but write the condensed structural formula, which shows how they join.</source>
        <translation>Los átomos son correctos, pero escriba la fórmula semidesarrollada, que muestra cómo se unen.</translation>
    </message>
    <message>
        <source>Type the condensed structural formula, such as CH3CH(OH)CH3.</source>
        <translation>Escriba la fórmula semidesarrollada, como CH3CH(OH)CH3.</translation>
    </message>
</context>
<context>
    <name>thermo</name>
    <message>
        <source>A nuclear equation has no enthalpy of formation data: type a chemical equation.</source>
        <translation>Una ecuación nuclear no tiene datos de entalpía de formación: escriba una ecuación química.</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>sólido</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>líquido</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gaseoso</translation>
    </message>
    <message>
        <source>aqueous</source>
        <translation>en disolución acuosa</translation>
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
        <translation>sin datos</translation>
    </message>
    <message>
        <source>Products:</source>
        <translation>Productos:</translation>
    </message>
    <message>
        <source>Reactants:</source>
        <translation>Reactivos:</translation>
    </message>
    <message>
        <source>%1 = Σν(products) − Σν(reactants) = %2 − (%3) = %4 %5</source>
        <extracomment>%1 ΔrH°, ΔrS° or ΔrG°, %2 Σν of the products, %3 Σν of the reactants, %4 the difference, %5 its unit</extracomment>
        <translation>%1 = Σν(productos) − Σν(reactivos) = %2 − (%3) = %4 %5</translation>
    </message>
    <message>
        <source>The table holds no standard data for %1: no total that needs them is given.</source>
        <extracomment>%1 the species the data table lacks, joined by commas</extracomment>
        <translation>La tabla no contiene datos estándar para %1: no se da ningún total que los necesite.</translation>
    </message>
    <message>
        <source>The table gives only some figures for %1.</source>
        <extracomment>%1 a species with its state</extracomment>
        <translation>La tabla da solo algunos de los valores para %1.</translation>
    </message>
    <message>
        <source>exothermic, heat is given out to the surroundings.</source>
        <translation>exotérmica, se desprende calor al entorno.</translation>
    </message>
    <message>
        <source>endothermic, heat is taken in from the surroundings.</source>
        <translation>endotérmica, se absorbe calor del entorno.</translation>
    </message>
    <message>
        <source>neither exothermic nor endothermic.</source>
        <translation>ni exotérmica ni endotérmica.</translation>
    </message>
    <message>
        <source>%1 at %2, from K = exp(−ΔrG/RT)</source>
        <extracomment>%1 the equilibrium constant (K = 6.1 × 10⁵), %2 the temperature</extracomment>
        <translation>%1 a %2, de K = exp(−ΔrG/RT)</translation>
    </message>
    <message>
        <source>Feasible at %1: ΔrG is negative.</source>
        <translation>Posible a %1: ΔrG es negativo.</translation>
    </message>
    <message>
        <source>Not feasible at %1: ΔrG is positive.</source>
        <translation>No es posible a %1: ΔrG es positivo.</translation>
    </message>
    <message>
        <source>At equilibrium at %1: ΔrG is zero.</source>
        <translation>En equilibrio a %1: ΔrG es cero.</translation>
    </message>
    <message>
        <source>ΔrG changes sign at %1: the reaction is feasible above this temperature.</source>
        <translation>ΔrG cambia de signo a %1: la reacción es posible por encima de esta temperatura.</translation>
    </message>
    <message>
        <source>ΔrG changes sign at %1: the reaction is feasible below this temperature.</source>
        <translation>ΔrG cambia de signo a %1: la reacción es posible por debajo de esta temperatura.</translation>
    </message>
    <message>
        <source>ΔrH° is negative and ΔrS° is not: feasible at every temperature.</source>
        <translation>ΔrH° es negativo y ΔrS° no: posible a cualquier temperatura.</translation>
    </message>
    <message>
        <source>ΔrH° is positive and ΔrS° is not: feasible at no temperature.</source>
        <translation>ΔrH° es positivo y ΔrS° no: no es posible a ninguna temperatura.</translation>
    </message>
    <message>
        <source>A temperature is a number with K or °C: %1.</source>
        <extracomment>%1 examples of temperatures as typed</extracomment>
        <translation>Una temperatura es un número con K o °C: %1.</translation>
    </message>
    <message>
        <source>The temperature must be above absolute zero.</source>
        <translation>La temperatura debe estar por encima del cero absoluto.</translation>
    </message>
    <message>
        <source>The temperature must be at most %1: standard data say nothing of a reaction so far from %2.</source>
        <extracomment>%1 the highest temperature taken, %2 the temperature of the data</extracomment>
        <translation>La temperatura debe ser como máximo %1: los datos estándar no dicen nada de una reacción tan lejos de %2.</translation>
    </message>
    <message>
        <source>  %1 × %2: ΔfH° %3, ΔfG° %4, S° %5</source>
        <extracomment>one row of the working: %1 the coefficient, %2 the species with its state, %3 ΔfH°, %4 ΔfG°, %5 S°, each with its unit or &quot;no data&quot;</extracomment>
        <translation>  %1 × %2: ΔfH° %3, ΔfG° %4, S° %5</translation>
    </message>
    <message>
        <source>ΔrG° = %1 at %2</source>
        <extracomment>%1 ΔrG° with its unit %2 the standard temperature, 298.15 K</extracomment>
        <translation>ΔrG° = %1 a %2</translation>
    </message>
    <message>
        <source>At %1: ΔrG ≈ ΔrH° − T·ΔrS° = %2 (taking ΔrH° and ΔrS° as they are at %3).</source>
        <extracomment>%1 the temperature, %2 ΔrG there with its unit, %3 the temperature of the data (298 K)</extracomment>
        <translation>A %1: ΔrG ≈ ΔrH° − T·ΔrS° = %2 (tomando ΔrH° y ΔrS° como son a %3).</translation>
    </message>
</context>
<context>
    <name>timetext</name>
    <message>
        <source>The time %1 is too large for a number.</source>
        <extracomment>%1 the time as typed</extracomment>
        <translation>El tiempo %1 es demasiado grande para un número.</translation>
    </message>
    <message>
        <source>%1 is not a time: write a number and a unit, such as 90 min, 2 d or 11400 y.</source>
        <extracomment>%1 the time as typed. Keep the units&apos; symbols (min, d, y).</extracomment>
        <translation>%1 no es un tiempo: escriba un número y una unidad, como 90 min, 2 d o 11400 y.</translation>
    </message>
    <message>
        <source>The time %1 is negative; time does not run backwards.</source>
        <extracomment>%1 the time as typed</extracomment>
        <translation>El tiempo %1 es negativo; el tiempo no corre hacia atrás.</translation>
    </message>
    <message>
        <source>The time %1 has no unit: add s, min, h, d or y (2 d, 11400 y).</source>
        <extracomment>%1 the time as typed. Keep the units&apos; symbols (s, min, h, d, y).</extracomment>
        <translation>El tiempo %1 no tiene unidad: añada s, min, h, d o y (2 d, 11400 y).</translation>
    </message>
    <message>
        <source>%1 is not a time: %2 is no unit of time; use s, min, h, d or y.</source>
        <extracomment>%1 the time as typed, %2 the part of it that is no unit. Keep the units&apos; symbols.</extracomment>
        <translation>%1 no es un tiempo: %2 no es una unidad de tiempo; use s, min, h, d o y.</translation>
    </message>
</context>
</TS>
