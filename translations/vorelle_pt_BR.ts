<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>This program is intended to serve as a reference and guide to solving chemical <byte value="xd"/>
problems, but it is not intended to be used as replacement for actual studying. <byte value="xd"/>
The author accepts no liability for decisions based on the <byte value="xd"/>
information contained or generated with this program.<byte value="xd"/>
</source>
        <translation>Este programa pretende servir de referência e guia para resolver problemas <byte value="xd"/>
de química, mas não deve substituir o estudo de verdade. <byte value="xd"/>
O autor não se responsabiliza por decisões tomadas com base nas <byte value="xd"/>
informações contidas neste programa ou geradas com ele.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Vorelle</source>
        <translation>Vorelle</translation>
    </message>
    <message>
        <source>Version: </source>
        <extracomment>followed by the program&apos;s version number</extracomment>
        <translation>Versão: </translation>
    </message>
    <message>
        <source>Home Page</source>
        <translatorcomment>one line under the version, no wider than the English “Home Page”</translatorcomment>
        <translation>Site</translation>
    </message>
    <message>
        <source>The author of this program takes no reponsiblity for any usage of this program.</source>
        <translation>O autor deste programa não se responsabiliza por qualquer uso deste programa.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Vorelle program icon</source>
        <translation>Ícone do programa Vorelle</translation>
    </message>
    <message>
        <source>Writes a mail to the author</source>
        <translation>Escreve um e-mail ao autor</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Abre a página do autor</translation>
    </message>
</context>
<context>
    <name>AmountsSection</name>
    <message>
        <source>no molar mass</source>
        <translation>sem massa molar</translation>
    </message>
    <message>
        <source>none: amounts of products only</source>
        <translation>nenhum: só quantidades de produtos</translation>
    </message>
    <message>
        <source>Reactant %1</source>
        <translation>Reagente %1</translation>
    </message>
    <message>
        <source>Product %1</source>
        <translation>Produto %1</translation>
    </message>
    <message>
        <source>Amount of %1</source>
        <translation>Quantidade de %1</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unidade de %1</translation>
    </message>
    <message>
        <source>Molarity of %1 in mol/L</source>
        <translation>Molaridade de %1 em mol/L</translation>
    </message>
    <message>
        <source>Amounts: type one or more; every other row follows.</source>
        <translation>Quantidades: digite uma ou mais; as outras linhas acompanham.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Espécie</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Massa molar</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Molarity (mol/L)</source>
        <translation>Molaridade (mol/L)</translation>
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
        <translation>Mensagem das quantidades</translation>
    </message>
    <message>
        <source>Actual yield of</source>
        <translatorcomment>one line beside its box, no wider than the English “Actual yield of” (about 14 characters)</translatorcomment>
        <translation>Rend. real de</translation>
    </message>
    <message>
        <source>Actual yield</source>
        <translation>Rendimento real</translation>
    </message>
    <message>
        <source>Percent yield:</source>
        <translatorcomment>one line beside its box, no wider than the English “Percent yield:” (about 12 characters)</translatorcomment>
        <translation>Rend. (%):</translation>
    </message>
    <message>
        <source>Percent yield</source>
        <translation>Rendimento percentual</translation>
    </message>
    <message>
        <source>Amounts of the species</source>
        <translation>Quantidades das espécies</translation>
    </message>
    <message>
        <source>Product of the actual yield</source>
        <translation>Produto do rendimento real</translation>
    </message>
    <message>
        <source>Show working</source>
        <translation>Mostrar a resolução</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Resolução</translation>
    </message>
</context>
<context>
    <name>AromaticPicture</name>
    <message>
        <source>Hydrocarbon Reference Sheet</source>
        <translation>Ficha de hidrocarbonetos</translation>
    </message>
    <message>
        <source>Skeletal drawings of aromatic hydrocarbons, each named below: Benzene, Naphthalene, Anthracene; Phenanthrene, Pyrene, Coronene; Azulene.</source>
        <extracomment>the compound names are those drawn under the pictures, in English: keep them as written</extracomment>
        <translation>Fórmulas em bastão de hidrocarbonetos aromáticos, cada um com o nome embaixo: Benzene, Naphthalene, Anthracene; Phenanthrene, Pyrene, Coronene; Azulene.</translation>
    </message>
</context>
<context>
    <name>BalancerWindow</name>
    <message>
        <source>Unbalanced equation:</source>
        <translation>Equação não balanceada:</translation>
    </message>
    <message>
        <source>Unbalanced equation</source>
        <translation>Equação não balanceada</translation>
    </message>
    <message>
        <source>For example: Cu + O2 -&gt; Cu2O. Charges: Fe^3+, SO4^2-, e^-. States such as (aq) may follow. Coefficients you type are worked out afresh.</source>
        <translation>Por exemplo: Cu + O2 -&gt; Cu2O. Cargas: Fe^3+, SO4^2-, e^-. Estados como (aq) podem vir depois. Os coeficientes digitados são recalculados.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balancear</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Balanced equation:</source>
        <translation>Equação balanceada:</translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation>Equação balanceada</translation>
    </message>
</context>
<context>
    <name>ChemistryMain</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tabela periódica</translation>
    </message>
    <message>
        <source>Activates the Periodic Table</source>
        <translation>Ativa a tabela periódica</translation>
    </message>
    <message>
        <source>Aromatic Hydrocarbons</source>
        <translation>Hidrocarbonetos aromáticos</translation>
    </message>
    <message>
        <source>Shows drawings of aromatic hydrocarbons</source>
        <translation>Mostra fórmulas de hidrocarbonetos aromáticos</translation>
    </message>
    <message>
        <source>Chem Equation Solvers</source>
        <translation>Resolução de equações</translation>
    </message>
    <message>
        <source>Chemistry Tutorials</source>
        <translation>Tutoriais de química</translation>
    </message>
    <message>
        <source>Compound Name Searcher</source>
        <translation>Busca de nomes de compostos</translation>
    </message>
    <message>
        <source>Search for names of coupounds at the click of a button</source>
        <translation>Busca nomes de compostos com um clique</translation>
    </message>
    <message>
        <source>Compound Symbol Searcher</source>
        <translation>Busca de fórmulas de compostos</translation>
    </message>
    <message>
        <source>Chemical Study Sheets</source>
        <translation>Fichas de química</translation>
    </message>
    <message>
        <source>Opens the Chemical Study Sheets</source>
        <translation>Abre as fichas de química</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Calculadora de massa molar</translation>
    </message>
    <message>
        <source>Activates Molar Mass Calculator</source>
        <translation>Ativa a calculadora de massa molar</translation>
    </message>
    <message>
        <source>Calculating Molar Weight</source>
        <translation>Composição percentual</translation>
    </message>
    <message>
        <source>Measurement Conversion</source>
        <translation>Conversão de medidas</translation>
    </message>
    <message>
        <source>Convert various units of measurement</source>
        <translation>Converte várias unidades de medida</translation>
    </message>
    <message>
        <source>Chemical Equation Solvers</source>
        <translation>Resolução de equações químicas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>Fórum de suporte</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Praticar</translation>
    </message>
    <message>
        <source>Practice and Worksheets…</source>
        <translation>Exercícios e folhas de exercícios…</translation>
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
        <translation>Legenda: </translation>
    </message>
    <message>
        <source>Colour scale: </source>
        <translation>Escala de cores: </translation>
    </message>
    <message>
        <source>from %1 (dark purple) through blue and green to %2 (yellow); grey: no value known</source>
        <translation>de %1 (roxo escuro) passando por azul e verde até %2 (amarelo); cinza: valor desconhecido</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Sem valor</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Temperatura em kelvin</translation>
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
        <translation>Unidade de temperatura</translation>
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
        <translation>Nenhum elemento tem o símbolo, o número atômico ou o nome &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>molar mass and composition by mass of each formula</source>
        <translation>massa molar e composição em massa de cada fórmula</translation>
    </message>
    <message>
        <source>the equation balanced with the smallest whole coefficients</source>
        <translation>a equação balanceada com os menores coeficientes inteiros</translation>
    </message>
    <message>
        <source>the name of the compound with each formula</source>
        <translation>o nome do composto de cada fórmula</translation>
    </message>
    <message>
        <source>the formula of the compound with this name</source>
        <translation>a fórmula do composto com este nome</translation>
    </message>
    <message>
        <source>an element&apos;s details as the periodic table shows them</source>
        <translation>os dados de um elemento como a tabela periódica os mostra</translation>
    </message>
    <message>
        <source>every nuclide of an element: mass, abundance, half-life, decay</source>
        <translation>cada nuclídeo de um elemento: massa, abundância, meia-vida, decaimento</translation>
    </message>
    <message>
        <source>the name by the rules of each structure, with the steps (--svg/--png FILE: its drawing)</source>
        <translation>o nome pelas regras de cada estrutura, com as etapas (--svg/--png FILE: o desenho)</translation>
    </message>
    <message>
        <source>the structure a name stands for, its formulas and mass (--svg/--png FILE: its drawing)</source>
        <translation>a estrutura que um nome representa, suas fórmulas e massa (--svg/--png FILE: o desenho)</translation>
    </message>
    <message>
        <source>vorelle: cannot write to standard output: %1
</source>
        <translation>vorelle: não é possível escrever na saída padrão: %1
</translation>
    </message>
    <message>
        <source>Usage: vorelle [COMMAND [--json] ARGUMENT...]
Vorelle, a study aid for school chemistry. Without a command it opens its windows;
with one it prints the answer the windows give.

Commands:
</source>
        <translation>Uso: vorelle [COMANDO [--json] ARGUMENTO...]
Vorelle, um auxílio para o estudo de química na escola. Sem comando, abre suas janelas;
com um comando, imprime a resposta que as janelas dão.

Comandos:
</translation>
    </message>
    <message>
        <source>vorelle: %1
Try &quot;vorelle --help&quot;.
</source>
        <translation>vorelle: %1
Tente &quot;vorelle --help&quot;.
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando informado</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 precisa de %2</translation>
    </message>
    <message>
        <source>the fraction left after a time (90 min, 2 d, 11400 y) and the activity of one mole</source>
        <translation>a fração que resta após um tempo (90 min, 2 d, 11400 y) e a atividade de um mol</translation>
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
Opções:
  --json      um objeto JSON por resposta, um por linha (chaves: veja a página do manual)
  -h, --help  esta ajuda
  --version   a versão do programa
  --          o que vem depois é um argumento, mesmo que comece com &quot;--&quot;
As opções ficam antes ou depois dos argumentos, como --name valor ou --name=valor, cada uma uma só vez.
Um tempo (decay --time) é um número escrito como no seu idioma e uma unidade: s, min, h, d, y
ou o nome de uma unidade (days, Tage, jours, años).

Ponha entre aspas um nome ou uma equação que contenha espaços ou &quot;&gt;&quot;: vorelle balance &quot;Cu + O2 -&gt; Cu2O&quot;.
Os arquivos de referência Elements.mdb, compoundnamedb.mdb e compoundsymboldb.mdb são lidos
da pasta do programa.

Código de saída: 0 todas as perguntas respondidas; 1 os dados de referência não contêm a resposta;
2 entrada que não pode ser lida ou linha de comando que não pode ser entendida;
3 um arquivo de referência está faltando ou não pode ser lido;
4 a resposta ou um arquivo não pôde ser gravado (saída padrão ou disco cheio ou fechado;
um arquivo existente fica então como estava).
</translation>
    </message>
    <message>
        <source>ΔH°, ΔS°, ΔG and K of an equation from standard data, with the working (T: 500K, 25C)</source>
        <translation>ΔH°, ΔS°, ΔG e K de uma equação a partir de dados-padrão, com a resolução (T: 500K, 25C)</translation>
    </message>
    <message>
        <source>the exact pH of each solution (&quot;0.1 M CH3COOH + 0.1 M CH3COONa&quot;), its species and the classroom shortcut</source>
        <translation>o pH exato de cada solução (&quot;0.1 M CH3COOH + 0.1 M CH3COONa&quot;), suas espécies e a aproximação escolar</translation>
    </message>
    <message>
        <source>a titration (&quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;): equivalence points, pKa, indicators</source>
        <translation>uma titulação (&quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;): pontos de equivalência, pKa, indicadores</translation>
    </message>
    <message>
        <source>the molar solubility of each salt from its Ksp, in water or with a common ion</source>
        <translation>a solubilidade molar de cada sal a partir do seu Kps, em água ou com um íon comum</translation>
    </message>
    <message>
        <source>a cell (&quot;Zn|Zn2+||Cu2+|Cu&quot;): E°, the positive electrode, the equation, ΔrG°</source>
        <translation>uma pilha (&quot;Zn|Zn2+||Cu2+|Cu&quot;): E°, o eletrodo positivo, a equação, ΔrG°</translation>
    </message>
</context>
<context>
    <name>CompoundSearch</name>
    <message>
        <source>Sorry, no matches found.</source>
        <translation>Nenhum resultado encontrado.</translation>
    </message>
    <message>
        <source>How to search:</source>
        <translation>Como buscar:</translation>
    </message>
    <message>
        <source>Search Results Here ---&gt;</source>
        <translation>Resultados aqui ---&gt;</translation>
    </message>
    <message>
        <source>Search Results Here</source>
        <translation>Resultados da busca</translation>
    </message>
    <message>
        <source>Enter the compound in the search box below, for example: CoCl2. Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translation>Digite o composto na caixa abaixo, por exemplo: CoCl2, e clique no botão de busca. Se ele não estiver no banco de dados, escreva para </translation>
    </message>
    <message>
        <source>Enter Search Here ---&gt;</source>
        <translation>Digite aqui ---&gt;</translation>
    </message>
    <message>
        <source>Enter Search Here</source>
        <translation>Texto da busca</translation>
    </message>
    <message>
        <source>Click here to search</source>
        <translation>Clique aqui para buscar</translation>
    </message>
    <message>
        <source>Enter the compound name in the search box below, for example: Chromyl chloride Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translation>Digite o nome do composto abaixo, por exemplo: Chromyl chloride, e clique no botão de busca. Se ele não estiver no banco de dados, escreva para </translation>
    </message>
    <message>
        <source>Name suggestions</source>
        <translation>Sugestões de nomes</translation>
    </message>
    <message>
        <source>Compound search</source>
        <translation>Busca de compostos</translation>
    </message>
</context>
<context>
    <name>DistanceChart</name>
    <message>
        <source>inches (in) to centimeters (cm)</source>
        <translation>polegadas (in) para centímetros (cm)</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>polegada</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>polegadas</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>feet (ft) to meters (m)</source>
        <translation>pés (ft) para metros (m)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>pé</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pés</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>yard (yd) to meters (m)</source>
        <extracomment>the chart&apos;s heading says &quot;yard&quot; in the singular</extracomment>
        <translation>jarda (yd) para metros (m)</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>jarda</translation>
    </message>
    <message>
        <source>yards</source>
        <translation>jardas</translation>
    </message>
    <message>
        <source>miles (mi) to kilometers (km)</source>
        <translation>milhas (mi) para quilômetros (km)</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milha</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>milhas</translation>
    </message>
    <message>
        <source>Distance Conversion Chart</source>
        <translation>Tabela de conversão de distâncias</translation>
    </message>
</context>
<context>
    <name>ElementPanel</name>
    <message>
        <source>Element Name:</source>
        <extracomment>the label of the element&apos;s name in the periodic table&apos;s detail panel</extracomment>
        <translation>Nome do elemento:</translation>
    </message>
    <message>
        <source>Atomic Number:</source>
        <translation>Número atômico:</translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol):</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation>Massa molar (g/mol):</translation>
    </message>
    <message>
        <source>Classification:</source>
        <extracomment>the element&apos;s family (alkali metals, halogens...)</extracomment>
        <translation>Classificação:</translation>
    </message>
    <message>
        <source>Phase:</source>
        <extracomment>the element&apos;s state of matter at room temperature (solid, liquid, gas)</extracomment>
        <translation>Estado físico:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Electrons per shell:</source>
        <translation>Elétrons por camada:</translation>
    </message>
    <message>
        <source>Electron Configuration:</source>
        <translation>Configuração eletrônica:</translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translation>Fusão:</translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translation>Ebulição:</translation>
    </message>
    <message>
        <source>Half Life:</source>
        <extracomment>of the element&apos;s most stable isotopes</extracomment>
        <translation>Meia-vida:</translation>
    </message>
</context>
<context>
    <name>ElementProperty</name>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Eletronegatividade (Pauling)</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Raio covalente</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Primeira energia de ionização</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Ponto de fusão</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Ponto de ebulição</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Ano da descoberta</translation>
    </message>
</context>
<context>
    <name>ElementValue</name>
    <message>
        <source>unknown</source>
        <extracomment>the colour of an element</extracomment>
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>conhecido desde a Antiguidade</translation>
    </message>
    <message>
        <source>none (no solid at 101.325 kPa, liquid down to 0 K)</source>
        <translation>nenhum (não há sólido a 101,325 kPa, líquido até 0 K)</translation>
    </message>
    <message>
        <source>non-metal</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>ametal</translation>
    </message>
    <message>
        <source>noble gases</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>gases nobres</translation>
    </message>
    <message>
        <source>Alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Metais alcalinos</translation>
    </message>
    <message>
        <source>alkaline earth metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metais alcalinoterrosos</translation>
    </message>
    <message>
        <source>metalloids</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>semimetais</translation>
    </message>
    <message>
        <source>nonmetals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>ametais</translation>
    </message>
    <message>
        <source>Nonmetals, chalcogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>Ametais, calcogênios</translation>
    </message>
    <message>
        <source>halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>halogênios</translation>
    </message>
    <message>
        <source>alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metais alcalinos</translation>
    </message>
    <message>
        <source>poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metais pós-transição</translation>
    </message>
    <message>
        <source>transition metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metais de transição</translation>
    </message>
    <message>
        <source>transition metals </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>metais de transição </translation>
    </message>
    <message>
        <source>presumably poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>provavelmente metais pós-transição</translation>
    </message>
    <message>
        <source>presumably halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>provavelmente halogênios</translation>
    </message>
    <message>
        <source>lanthanides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>lantanídeos</translation>
    </message>
    <message>
        <source>lanthanides </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>lantanídeos </translation>
    </message>
    <message>
        <source>actinides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>actinídeos</translation>
    </message>
    <message>
        <source>gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>gasoso</translation>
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
        <translation>provavelmente líquido</translation>
    </message>
    <message>
        <source>presumably a solid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>provavelmente sólido</translation>
    </message>
    <message>
        <source>presumably a gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>provavelmente gasoso</translation>
    </message>
    <message>
        <source>colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>incolor</translation>
    </message>
    <message>
        <source>silvery white/grey</source>
        <extracomment>the colour of an element</extracomment>
        <translation>branco prateado/cinza</translation>
    </message>
    <message>
        <source>white-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cinza-esbranquiçado metálico</translation>
    </message>
    <message>
        <source>black-brown</source>
        <extracomment>the colour of an element</extracomment>
        <translation>preto-acastanhado</translation>
    </message>
    <message>
        <source>black (graphite),colorless (diamond)</source>
        <extracomment>the colour of an element</extracomment>
        <translation>preto (grafite), incolor (diamante)</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>amarelo-claro</translation>
    </message>
    <message>
        <source>silvery white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>branco prateado metálico</translation>
    </message>
    <message>
        <source>shiny gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cinza brilhante</translation>
    </message>
    <message>
        <source>silvery</source>
        <extracomment>the colour of an element</extracomment>
        <translation>prateado</translation>
    </message>
    <message>
        <source>dark gray with a bluish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cinza-escuro com tom azulado</translation>
    </message>
    <message>
        <source>waxy white/ red/black/ colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>branco ceroso/ vermelho/preto/ incolor</translation>
    </message>
    <message>
        <source>lemon yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>amarelo-limão</translation>
    </message>
    <message>
        <source>yellowish green</source>
        <extracomment>the colour of an element</extracomment>
        <translation>verde-amarelado</translation>
    </message>
    <message>
        <source>silvery white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>branco prateado</translation>
    </message>
    <message>
        <source>silvery gray-white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cinza-esbranquiçado prateado metálico</translation>
    </message>
    <message>
        <source>silver-gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metal cinza-prateado</translation>
    </message>
    <message>
        <source>silvery metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>prateado metálico</translation>
    </message>
    <message>
        <source>lustrous metallic with a grayish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>brilho metálico com tom acinzentado</translation>
    </message>
    <message>
        <source>metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cinza metálico</translation>
    </message>
    <message>
        <source>lustrous, metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>brilhante, metálico</translation>
    </message>
    <message>
        <source>metallic pinkish red</source>
        <extracomment>the colour of an element</extracomment>
        <translation>vermelho-rosado metálico</translation>
    </message>
    <message>
        <source>bluish pale gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cinza-claro azulado</translation>
    </message>
    <message>
        <source>grayish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>branco-acinzentado</translation>
    </message>
    <message>
        <source>gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cinza metálico</translation>
    </message>
    <message>
        <source>gas/liquid: red-brown solid: metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation>gás/líquido: vermelho-acastanhado; sólido: brilho metálico</translation>
    </message>
    <message>
        <source>gray white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cinza-esbranquiçado</translation>
    </message>
    <message>
        <source>shiny gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metal cinza brilhante</translation>
    </message>
    <message>
        <source>lustrous white metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metal branco brilhante</translation>
    </message>
    <message>
        <source>silvery bluish-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cinza-azulado prateado metálico</translation>
    </message>
    <message>
        <source>silvery lustrous gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cinza prateado brilhante</translation>
    </message>
    <message>
        <source>violet-dark gray, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cinza-escuro violáceo, brilhante</translation>
    </message>
    <message>
        <source>silvery gold</source>
        <extracomment>the colour of an element</extracomment>
        <translation>dourado prateado</translation>
    </message>
    <message>
        <source>silvery gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cinza prateado</translation>
    </message>
    <message>
        <source>gray steel</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cinza-aço</translation>
    </message>
    <message>
        <source>gray blue</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cinza-azulado</translation>
    </message>
    <message>
        <source>grayish white, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation>branco-acinzentado, brilhante</translation>
    </message>
    <message>
        <source>silvery, blue cast</source>
        <extracomment>the colour of an element</extracomment>
        <translation>prateado, tom azulado</translation>
    </message>
    <message>
        <source>metallic yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>amarelo metálico</translation>
    </message>
    <message>
        <source>bluish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>branco-azulado</translation>
    </message>
    <message>
        <source>lustrous silver</source>
        <extracomment>the colour of an element</extracomment>
        <translation>prata brilhante</translation>
    </message>
    <message>
        <source>metallic (presumed)</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metálico (presumido)</translation>
    </message>
    <message>
        <source>, probably silvery white or  gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>, provavelmente branco prateado ou cinza</translation>
    </message>
    <message>
        <source>probably silvery white or metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>provavelmente branco prateado ou cinza metálico</translation>
    </message>
    <message>
        <source>unknown, probably colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>desconhecida, provavelmente incolor</translation>
    </message>
    <message>
        <source>silvery white, yellowish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>branco prateado, tom amarelado</translation>
    </message>
    <message>
        <source>metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>metálico</translation>
    </message>
    <message>
        <source>silvery, often with black tarnish</source>
        <extracomment>the colour of an element</extracomment>
        <translation>prateado, muitas vezes com manchas pretas</translation>
    </message>
    <message>
        <source>bright, silvery metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation>brilho metálico prateado intenso</translation>
    </message>
    <message>
        <source>silvery gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>cinza prateado metálico</translation>
    </message>
    <message>
        <source>It&apos;s half life is so long it is considered stable.</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation>Sua meia-vida é tão longa que ele é considerado estável.</translation>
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
        <translation>Abre abaixo a entalpia, a entropia e a energia de Gibbs da equação</translation>
    </message>
    <message>
        <source>Energetics from standard data at 298 K: state of each species</source>
        <translation>Energética a partir de dados-padrão a 298 K: estado de cada espécie</translation>
    </message>
    <message>
        <source>States of the species</source>
        <translation>Estados das espécies</translation>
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
        <translation>Unidade de temperatura</translation>
    </message>
    <message>
        <source>Energetics answer</source>
        <translation>Resultado da energética</translation>
    </message>
    <message>
        <source>State of %1</source>
        <extracomment>%1 a species of the equation</extracomment>
        <translation>Estado de %1</translation>
    </message>
    <message>
        <source>Balance an equation first.</source>
        <translation>Primeiro balanceie uma equação.</translation>
    </message>
</context>
<context>
    <name>Equation</name>
    <message>
        <source>Nothing stands before the arrow: write the reactants there.</source>
        <translation>Não há nada antes da seta: escreva ali os reagentes.</translation>
    </message>
    <message>
        <source>Nothing stands after the arrow: write the products there.</source>
        <translation>Não há nada depois da seta: escreva ali os produtos.</translation>
    </message>
    <message>
        <source>Type an equation first, such as Cu + O2 -&gt; Cu2O.</source>
        <translation>Digite primeiro uma equação, como Cu + O2 -&gt; Cu2O.</translation>
    </message>
    <message>
        <source>The equation has no arrow: write the reactants, then -&gt;, then the products.</source>
        <translation>A equação não tem seta: escreva os reagentes, depois -&gt;, depois os produtos.</translation>
    </message>
    <message>
        <source>This equation cannot be balanced: no whole coefficients conserve every element and the charge with every species taking part. Check the formulas and the charges.</source>
        <translation>Esta equação não pode ser balanceada: nenhum conjunto de coeficientes inteiros conserva todos os elementos e a carga com todas as espécies participando. Confira as fórmulas e as cargas.</translation>
    </message>
    <message>
        <source>This equation mixes several reactions: it can be balanced in more than one independent way. Write each reaction as an equation of its own.</source>
        <translation>Esta equação mistura várias reações: ela pode ser balanceada de mais de um modo independente. Escreva cada reação como uma equação separada.</translation>
    </message>
    <message>
        <source>The coefficients of this equation are too long to show.</source>
        <translation>Os coeficientes desta equação são longos demais para mostrar.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an element symbol: symbols begin with a capital letter.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 no caractere %2 não é um símbolo de elemento: os símbolos começam com letra maiúscula.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an element symbol.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 no caractere %2 não é um símbolo de elemento.</translation>
    </message>
    <message>
        <source>The number %1 at character %2 must follow an element symbol or a closing bracket.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>O número %1 no caractere %2 deve vir depois de um símbolo de elemento ou de um parêntese de fechamento.</translation>
    </message>
    <message>
        <source>The count %1 at character %2 is not allowed: a count is a whole number from 1 to %3.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;); %3: the largest count allowed</extracomment>
        <translation>O índice %1 no caractere %2 não é permitido: um índice é um número inteiro de 1 a %3.</translation>
    </message>
    <message>
        <source>The brackets at character %1 are nested too deeply.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Os parênteses no caractere %1 estão aninhados demais.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 has no matching &apos;%3&apos;.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;); %3: the bracket that would close it</extracomment>
        <translation>&apos;%1&apos; no caractere %2 não tem o &apos;%3&apos; correspondente.</translation>
    </message>
    <message>
        <source>The brackets at character %1 hold nothing.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Os parênteses no caractere %1 não contêm nada.</translation>
    </message>
    <message>
        <source>The dot at character %1 stands inside brackets.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>O ponto no caractere %1 está dentro de parênteses.</translation>
    </message>
    <message>
        <source>Nothing stands before the dot at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Não há nada antes do ponto no caractere %1.</translation>
    </message>
    <message>
        <source>%1 at character %2 cannot stand in a formula.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 no caractere %2 não pode estar em uma fórmula.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 is never closed.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>&apos;%1&apos; no caractere %2 nunca é fechado.</translation>
    </message>
    <message>
        <source>Nothing follows the dot at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Não há nada depois do ponto no caractere %1.</translation>
    </message>
    <message>
        <source>%1 at character %2 holds no element symbol.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 no caractere %2 não contém nenhum símbolo de elemento.</translation>
    </message>
    <message>
        <source>%1 at character %2 holds more atoms than can be counted.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 no caractere %2 contém mais átomos do que é possível contar.</translation>
    </message>
    <message>
        <source>The charge %1 at character %2 is not a charge: write a caret, a number if it is not 1, and a sign, as in ^2+ or ^-.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>A carga %1 no caractere %2 não é uma carga: escreva um acento circunflexo (^), um número se ela não for 1 e um sinal, como em ^2+ ou ^-.</translation>
    </message>
    <message>
        <source>The charge %1 at character %2 is not a charge.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>A carga %1 no caractere %2 não é uma carga.</translation>
    </message>
    <message>
        <source>%1 at character %2 is ambiguous: write the charge after a caret, as in Fe^3+ or SO4^2-.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 no caractere %2 é ambíguo: escreva a carga depois de um acento circunflexo (^), como em Fe^3+ ou SO4^2-.</translation>
    </message>
    <message>
        <source>%1 at character %2 is a number, not a species.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 no caractere %2 é um número, não uma espécie.</translation>
    </message>
    <message>
        <source>Two numbers stand before the species at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>Há dois números antes da espécie no caractere %1.</translation>
    </message>
    <message>
        <source>%1 at character %2 has a blank inside it: write each species without blanks.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>%1 no caractere %2 tem um espaço: escreva cada espécie sem espaços.</translation>
    </message>
    <message>
        <source>The charge at character %1 has no formula before it.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>A carga no caractere %1 não tem fórmula antes dela.</translation>
    </message>
    <message>
        <source>The &apos;+&apos; at character %1 has no species before it.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>O &apos;+&apos; no caractere %1 não tem espécie antes dele.</translation>
    </message>
    <message>
        <source>The &apos;+&apos; at character %1 has no species after it.</source>
        <translation>O &apos;+&apos; no caractere %1 não tem espécie depois dele.</translation>
    </message>
    <message numerus="yes">
        <source>The equation is longer than %n characters.</source>
        <translation>
            <numerusform>A equação tem mais de %n caractere.</numerusform>
            <numerusform>A equação tem mais de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>The equation has a second arrow at character %1: write one reaction with one arrow.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>A equação tem uma segunda seta no caractere %1: escreva uma reação com uma só seta.</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>no formula was entered.</source>
        <translation>nenhuma fórmula foi digitada.</translation>
    </message>
    <message>
        <source>%1 is not an element symbol (a symbol is a capital letter, maybe followed by small letters).</source>
        <translation>%1 não é um símbolo de elemento (um símbolo é uma letra maiúscula, às vezes seguida de letras minúsculas).</translation>
    </message>
    <message>
        <source>%1 cannot stand here: an element symbol starts with a capital letter.</source>
        <translation>%1 não pode estar aqui: um símbolo de elemento começa com letra maiúscula.</translation>
    </message>
    <message>
        <source>%1 cannot stand here: a count follows a symbol or a closing bracket.</source>
        <translation>%1 não pode estar aqui: um índice vem depois de um símbolo ou de um parêntese de fechamento.</translation>
    </message>
    <message>
        <source>a blank cannot stand in a formula.</source>
        <translation>um espaço não pode estar em uma fórmula.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a formula.</source>
        <translation>%1 não pode estar em uma fórmula.</translation>
    </message>
    <message>
        <source>the count %1 is 0 or starts with 0.</source>
        <translation>o índice %1 é 0 ou começa com 0.</translation>
    </message>
    <message>
        <source>at %1 the formula counts more than %2 atoms of one element.</source>
        <translation>em %1 a fórmula conta mais de %2 átomos de um elemento.</translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation>%1 nunca é fechado.</translation>
    </message>
    <message>
        <source>%1 closes no parenthesis or bracket.</source>
        <translation>%1 não fecha nenhum parêntese ou colchete.</translation>
    </message>
    <message>
        <source>%1 does not match the bracket it closes.</source>
        <translation>%1 não corresponde ao parêntese que fecha.</translation>
    </message>
    <message>
        <source>the brackets closed by %1 hold nothing.</source>
        <translation>os parênteses fechados por %1 não contêm nada.</translation>
    </message>
    <message>
        <source>brackets are nested more than %1 deep.</source>
        <translation>os parênteses estão aninhados em mais de %1 níveis.</translation>
    </message>
    <message>
        <source>the dot %1 must stand between two parts of a formula, as in CuSO4.5H2O.</source>
        <translation>o ponto %1 deve ficar entre duas partes de uma fórmula, como em CuSO4.5H2O.</translation>
    </message>
    <message>
        <source>the number %1 is not followed by a formula.</source>
        <translation>o número %1 não é seguido de uma fórmula.</translation>
    </message>
    <message>
        <source>No formula was entered.</source>
        <translation>Nenhuma fórmula foi digitada.</translation>
    </message>
    <message>
        <source>Character %1 of %2: %3</source>
        <translation>Caractere %1 de %2: %3</translation>
    </message>
</context>
<context>
    <name>FormulaMass</name>
    <message>
        <source>The atomic mass stored for &quot;%1&quot; is not a positive number: %2</source>
        <translation>A massa atômica registrada para &quot;%1&quot; não é um número positivo: %2</translation>
    </message>
    <message>
        <source>The formula cannot be read.<byte value="xd"/>
%1</source>
        <translation>A fórmula não pode ser lida.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The element &quot;%1&quot; has no atomic mass in %2, so the mass of %3 cannot be calculated.</source>
        <translation>O elemento &quot;%1&quot; não tem massa atômica em %2, então a massa de %3 não pode ser calculada.</translation>
    </message>
    <message>
        <source>The mass of %1 is too large to calculate: the atomic mass of &quot;%2&quot; in %3, times its count, goes beyond the largest number the calculator holds.</source>
        <translation>A massa de %1 é grande demais para calcular: a massa atômica de &quot;%2&quot; em %3, vezes seu índice, passa do maior número que a calculadora comporta.</translation>
    </message>
    <message>
        <source>The atomic mass of &quot;%1&quot; could not be read from %2.<byte value="xd"/>
Description: %3<byte value="xd"/>
Number: %4</source>
        <translation>Não foi possível ler a massa atômica de &quot;%1&quot; em %2.<byte value="xd"/>
Descrição: %3<byte value="xd"/>
Número: %4</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation>Massa (g/mol)</translation>
    </message>
    <message>
        <source>% by Mass</source>
        <translation>% em massa</translation>
    </message>
</context>
<context>
    <name>FormulaMassSection</name>
    <message>
        <source>Enter a Formula</source>
        <translation>Digite uma fórmula</translation>
    </message>
    <message>
        <source>Ex: C10H16O3, Ca(OH)2, CuSO4·5H2O</source>
        <translation>Ex.: C10H16O3, Ca(OH)2, CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Calculate Formula Mass</source>
        <translation>Calcular a massa da fórmula</translation>
    </message>
    <message>
        <source>Formula Mass</source>
        <translation>Massa da fórmula</translation>
    </message>
    <message>
        <source>Formula Mass in g/mol</source>
        <translation>Massa da fórmula em g/mol</translation>
    </message>
    <message>
        <source>Composition by mass</source>
        <translation>Composição em massa</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Calculadora de massa molar</translation>
    </message>
</context>
<context>
    <name>HalfLifeNote</name>
    <message>
        <source>31P is stable with 16 neutrons, 32P = %1, 33P = %2</source>
        <extracomment>a half-life note; %1 and %2: half-lives with their units (&quot;14.28 d&quot;)</extracomment>
        <translation>31P é estável com 16 nêutrons, 32P = %1, 33P = %2</translation>
    </message>
    <message>
        <source>Most copper radioisotopes have half lives of minutes or less; the longest lived, 67Cu, has a half life of %1</source>
        <extracomment>a half-life note; %1: a half-life with its unit (&quot;61.8 h&quot;)</extracomment>
        <translation>A maioria dos radioisótopos do cobre tem meias-vidas de minutos ou menos; o de vida mais longa, 67Cu, tem meia-vida de %1</translation>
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
        <translation>268Db = cerca de %1</translation>
    </message>
    <message>
        <source>271Sg = about %1</source>
        <translation>271Sg = cerca de %1</translation>
    </message>
    <message>
        <source>270Bh = about %1</source>
        <translation>270Bh = cerca de %1</translation>
    </message>
    <message>
        <source>269Hs = about %1</source>
        <translation>269Hs = cerca de %1</translation>
    </message>
    <message>
        <source>isotopes mass 279 and 281 are %1 and %2</source>
        <extracomment>a half-life note; %1, %2: half-lives with their units</extracomment>
        <translation>isótopos de massa 279 e 281: %1 e %2</translation>
    </message>
    <message>
        <source>280Rg = %1</source>
        <translation>280Rg = %1</translation>
    </message>
    <message>
        <source>285Cn = about %1</source>
        <translation>285Cn = cerca de %1</translation>
    </message>
    <message>
        <source>284Nh = about %1</source>
        <translation>284Nh = cerca de %1</translation>
    </message>
    <message>
        <source>289Fl = about %1</source>
        <translation>289Fl = cerca de %1</translation>
    </message>
    <message>
        <source>288Mc = about %1</source>
        <translation>288Mc = cerca de %1</translation>
    </message>
    <message>
        <source>293Lv = about %1</source>
        <translation>293Lv = cerca de %1</translation>
    </message>
    <message>
        <source>294Ts = about %1</source>
        <translation>294Ts = cerca de %1</translation>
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
        <translation>239Pu: %1. O isótopo mais estável é o 244Pu, com meia-vida de cerca de %2</translation>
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
        <translation>266Lr = cerca de %1, 262Lr = %2</translation>
    </message>
    <message>
        <source>The most stable being 247Bk = %1, 248Bk = &gt;%2, 249Bk = %3</source>
        <extracomment>a half-life note; %1, %2, %3: half-lives with their units</extracomment>
        <translation>Os mais estáveis são 247Bk = %1, 248Bk = &gt;%2, 249Bk = %3</translation>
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
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>The choice of language could not be saved in %1; it holds for this session only.</source>
        <extracomment>%1: the settings file&apos;s path</extracomment>
        <translation>Não foi possível salvar a escolha do idioma em %1; ela vale só para esta sessão.</translation>
    </message>
</context>
<context>
    <name>Lookups</name>
    <message>
        <source>The atomic mass stored for %1 is empty</source>
        <translation>A massa atômica registrada para %1 está vazia</translation>
    </message>
    <message>
        <source>The atomic mass stored for %1 is not a number: %2</source>
        <translation>A massa atômica registrada para %1 não é um número: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e mais %1</translation>
    </message>
    <message>
        <source>The search could not read the file %1.<byte value="xd"/>
Description: %2<byte value="xd"/>
Number: %3</source>
        <translation>A busca não conseguiu ler o arquivo %1.<byte value="xd"/>
Descrição: %2<byte value="xd"/>
Número: %3</translation>
    </message>
    <message>
        <source>Sorry, no matches found.</source>
        <translation>Nenhum resultado encontrado.</translation>
    </message>
    <message numerus="yes">
        <source>%n compounds have the formula %1:</source>
        <extracomment>%n: how many compounds (two or more); %1: their formula</extracomment>
        <translation>
            <numerusform>%n composto tem a fórmula %1:</numerusform>
            <numerusform>%n compostos têm a fórmula %1:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainPages</name>
    <message>
        <source>To begin a tutorial, click on its button below.</source>
        <translation>Para começar um tutorial, clique no botão dele abaixo.</translation>
    </message>
    <message>
        <source>Some IONS you SHOULD remember</source>
        <translation>Alguns ÍONS que você DEVE lembrar</translation>
    </message>
    <message>
        <source>SO42- is sulfate. (no sub/superscripts here) SO42- means there is 4 oxygen and a negative charge of 2</source>
        <translation>SO42- é o sulfato (sem subscritos/sobrescritos aqui). SO42- indica 4 oxigênios e uma carga negativa de 2</translation>
    </message>
    <message>
        <source>NO3- is nitrate.</source>
        <translation>NO3- é o nitrato.</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation>Você sabia?</translation>
    </message>
    <message>
        <source>Positively charged ions are called cations</source>
        <translatorcomment>one line, no wider than the English text (about 40 characters)</translatorcomment>
        <translation>Íons positivos são chamados cátions</translation>
    </message>
    <message>
        <source>Negatively charged ions are called anions</source>
        <translatorcomment>one line, no wider than the English text (about 40 characters)</translatorcomment>
        <translation>Íons negativos são chamados ânions</translation>
    </message>
    <message>
        <source>Valency: The number of bonds an atom can form</source>
        <translatorcomment>one line, no wider than the English text (about 45 characters)</translatorcomment>
        <translation>Valência: quantas ligações um átomo pode formar</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>To start a study sheet click on one below to start.</source>
        <translation>Para abrir uma ficha de estudo, clique em uma abaixo.</translation>
    </message>
    <message>
        <source>Avaliable Study Sheets</source>
        <translation>Fichas de estudo disponíveis</translation>
    </message>
    <message>
        <source>List of Chemical Equations</source>
        <translation>Lista de equações químicas</translation>
    </message>
    <message>
        <source>Suppose for instance, you had a compound  and wanted to know the percentage of  particular element. You can do so here.</source>
        <translation>Suponha que você tenha um composto e queira saber a porcentagem de um certo elemento. Você pode fazer isso aqui.</translation>
    </message>
    <message>
        <source>For ex: we have C10 H16 O3, and would like to know  the percentage of C (Carbon) that is in it.</source>
        <translation>Ex.: temos C10 H16 O3 e queremos saber a porcentagem de C (carbono) que ele contém.</translation>
    </message>
    <message>
        <source>The first thing we need to  find out is the molar weight of  the entire compound C10 H 16 O3. You can use the molar mass calculator included in this program to get the molar mass of each element and multiply it by how many there are of them.  </source>
        <translation>Primeiro precisamos achar a massa molar do composto inteiro C10 H16 O3. Com a calculadora de massa molar deste programa, obtenha a massa molar de cada elemento e multiplique pelo número de átomos dele.  </translation>
    </message>
    <message>
        <source>Once you have the molar  weight  of all  of a single element  in a compound, divide that by the total molar weight and muliply it by 100 to get the percentage. Below is an example.</source>
        <translation>Com a massa molar de todos os átomos de um elemento do composto, divida pela massa molar total e multiplique por 100 para obter a porcentagem. Veja um exemplo abaixo.</translation>
    </message>
    <message>
        <source>Phases / States of Matter</source>
        <translation>Estados físicos da matéria</translation>
    </message>
    <message>
        <source>How to balance Chemical Equations</source>
        <translation>Como balancear equações químicas</translation>
    </message>
    <message>
        <source>Study Sheet of  Carboxylic Acids</source>
        <translation>Ficha de ácidos carboxílicos</translation>
    </message>
    <message>
        <source>Study Sheet of Aldehydes</source>
        <translation>Ficha de aldeídos</translation>
    </message>
    <message>
        <source>Study Sheet of Alcohols</source>
        <translation>Ficha de álcoois</translation>
    </message>
    <message>
        <source>Study Sheet of Ethers</source>
        <translation>Ficha de éteres</translation>
    </message>
    <message>
        <source>Study Sheet of Ketones</source>
        <translation>Ficha de cetonas</translation>
    </message>
    <message>
        <source>Study Sheet of Hydrocarbons</source>
        <translation>Ficha de hidrocarbonetos</translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation>Velocidade da luz, comprimento de onda e frequência </translation>
    </message>
    <message>
        <source>Linear Momentum </source>
        <translation>Quantidade de movimento </translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation>Lei de Charles</translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation>Número de mols</translation>
    </message>
    <message>
        <source>Electric Current </source>
        <translation>Corrente elétrica </translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation>Temperatura em kelvin a partir de graus Celsius </translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation>Balancear uma equação química</translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation>Lei dos gases ideais</translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation>Soluções: molaridade e diluição</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Right.</source>
        <translation>Certo.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <translation>Errado. A resposta é %1.</translation>
    </message>
    <message>
        <source>A symbol is one capital letter, then small letters (Co is cobalt, CO is carbon monoxide).</source>
        <translation>Um símbolo é uma letra maiúscula e depois letras minúsculas (Co é o cobalto, CO é o monóxido de carbono).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number below a billion. %2</source>
        <translation>&quot;%1&quot; não é um número inteiro menor que um bilhão. %2</translation>
    </message>
    <message>
        <source>Every substance takes part, so no coefficient is 0.</source>
        <translation>Todas as substâncias participam, então nenhum coeficiente é 0.</translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: divide by %1 to get %2. Not scored.</source>
        <translation>Balanceada, mas não com os menores números: divida por %1 para obter %2. Não pontua.</translation>
    </message>
    <message>
        <source>Symbols start with a capital letter, then small letters.</source>
        <translation>Os símbolos começam com letra maiúscula, depois letras minúsculas.</translation>
    </message>
    <message>
        <source>That is not a formula. %1</source>
        <translation>Isso não é uma fórmula. %1</translation>
    </message>
    <message>
        <source>Type an answer first.</source>
        <translation>Digite uma resposta primeiro.</translation>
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
        <translation>Como as respostas são corrigidas:
- Os símbolos dos elementos são escritos com uma letra maiúscula e depois letras minúsculas (Na, não na nem NA): maiúsculas e minúsculas fazem parte do símbolo (Co é o cobalto, CO é o monóxido de carbono).
- Os nomes são comparados sem considerar maiúsculas e espaços a mais; sulfur e sulphur, aluminium e aluminum, caesium e cesium estão todos certos.
- Uma massa molar está certa se estiver a no máximo 0,01 g/mol ou 0,1 % (o que for maior) da massa calculada com as massas atômicas do programa, então somas de massas atômicas arredondadas a duas casas decimais estão certas; &quot;g/mol&quot; pode vir depois do número, e uma vírgula pode servir de separador decimal.
- Coeficientes: um número inteiro para cada substância, na ordem, separados por espaços (digite 1 onde nenhum número seria escrito). Os menores números inteiros estão certos, pois uma equação balanceada é escrita com eles. Um múltiplo inteiro deles conserva todos os átomos, então é diferenciado de uma resposta errada como balanceado mas não com os menores números, porém não pontua.
- Uma fórmula está certa quando tem os mesmos átomos da resposta (H2O ou OH2).
- Nomenclatura de compostos orgânicos: um nome está certo quando, lido de volta pelas regras da IUPAC, dá a mesma estrutura (um nome que faz isso mas não é o preferido está certo, e o preferido é mostrado); uma fórmula está certa quando é uma fórmula estrutural condensada ou uma string SMILES da mesma estrutura (só a fórmula molecular não basta: os isômeros a compartilham). O gabarito é o nome preferido, a resolução são as etapas até ele.
- Uma resposta vazia, ou um texto onde se pede um número, não é corrigida: a pergunta espera uma resposta válida.
Enter responde a uma pergunta; Enter de novo passa para a próxima. Uma rodada tem 10 perguntas.</translation>
    </message>
    <message>
        <source>Press Enter to go on.</source>
        <translation>Pressione Enter para continuar.</translation>
    </message>
    <message>
        <source>Type the molar mass as a number, such as %1 (g/mol may follow).</source>
        <extracomment>%1: an example figure, already written with the user&apos;s decimal sign</extracomment>
        <translation>Digite a massa molar como um número, por exemplo %1 (pode vir seguida de g/mol).</translation>
    </message>
    <message numerus="yes">
        <source>Type %n whole numbers, one for each substance in order, separated by blanks (for example %1).</source>
        <extracomment>%n: how many numbers; %1: an example of them (&quot;1 1 1&quot;)</extracomment>
        <translation>
            <numerusform>Digite %n número inteiro, um para cada substância na ordem, separados por espaços (por exemplo %1).</numerusform>
            <numerusform>Digite %n números inteiros, um para cada substância na ordem, separados por espaços (por exemplo %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This equation has %n substances.</source>
        <translation>
            <numerusform>Esta equação tem %n substância.</numerusform>
            <numerusform>Esta equação tem %n substâncias.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You typed %n numbers.</source>
        <translation>
            <numerusform>Você digitou %n número.</numerusform>
            <numerusform>Você digitou %n números.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That answer is too long: no answer here needs more than %n characters.</source>
        <translation>
            <numerusform>Essa resposta é longa demais: nenhuma resposta aqui precisa de mais de %n caractere.</numerusform>
            <numerusform>Essa resposta é longa demais: nenhuma resposta aqui precisa de mais de %n caracteres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MolarMassPage</name>
    <message>
        <source>Enter the element you wish to find the  mass for, and enter the quality you need  in the second textbox. The result will  go in the Result box below.</source>
        <translation>Digite o elemento cuja massa você quer e, na segunda caixa, a quantidade de que precisa. O resultado aparecerá na caixa Resultado abaixo.</translation>
    </message>
    <message>
        <source>Hint: If you click on an element in the periodic table, the element symbol will automatically be entered here.</source>
        <translation>Dica: se você clicar em um elemento da tabela periódica, o símbolo dele será digitado aqui automaticamente.</translation>
    </message>
    <message>
        <source>Enter Element Symbol</source>
        <translation>Símbolo do elemento</translation>
    </message>
    <message>
        <source>Element Name: Ex: He</source>
        <translation>Símbolo do elemento: ex. He</translation>
    </message>
    <message>
        <source>Enter Element Quantity</source>
        <translation>Quantidade do elemento</translation>
    </message>
    <message>
        <source>Quantity: 2</source>
        <translation>Quantidade: 2</translation>
    </message>
    <message>
        <source>Result in g/mol</source>
        <translation>Resultado em g/mol</translation>
    </message>
    <message>
        <source>Calculate Molar Mass</source>
        <translation>Calcular a massa molar</translation>
    </message>
    <message>
        <source>Clear all text box fields</source>
        <translation>Limpar todas as caixas de texto</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>Calculadora de massa molar</translation>
    </message>
    <message>
        <source>Please enter the element quantity as a whole number from -32768 to 32767.<byte value="xd"/>
A fraction is rounded to the nearest whole number.</source>
        <translation>Digite a quantidade do elemento como número inteiro de -32768 a 32767.<byte value="xd"/>
Uma fração é arredondada para o inteiro mais próximo.</translation>
    </message>
    <message>
        <source>Error - Called from %1 Function - Extract_Mass</source>
        <translation>Erro - chamado pela função %1 - Extract_Mass</translation>
    </message>
    <message>
        <source>Description: %1<byte value="xd"/>
Number: %2</source>
        <translation>Descrição: %1<byte value="xd"/>
Número: %2</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; holds more than one comma or full stop, so it is not clear which is the decimal sign. Type the number without thousands separators, with one comma or one full stop for the decimals, such as 2,5 or 2.5.</source>
        <translation>&quot;%1&quot; tem mais de uma vírgula ou ponto, então não fica claro qual é o separador decimal. Digite o número sem separadores de milhar, com uma só vírgula ou um só ponto para os decimais, por exemplo 2,5 ou 2.5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a comma: type the number without thousands separators, with a full stop for the decimals, such as 1234.5.</source>
        <translation>&quot;%1&quot; tem uma vírgula: digite o número sem separadores de milhar, com ponto para os decimais, por exemplo 1234.5.</translation>
    </message>
    <message>
        <source>Type digits with a comma for the decimals, such as %1.</source>
        <extracomment>%1: an example number, already written with the decimal comma</extracomment>
        <translation>Digite os algarismos com vírgula para os decimais, por exemplo %1.</translation>
    </message>
    <message>
        <source>Type digits with a full stop for the decimal point, such as %1.</source>
        <extracomment>%1: an example number, already written with the decimal point</extracomment>
        <translation>Digite os algarismos com ponto para os decimais, por exemplo %1.</translation>
    </message>
    <message>
        <source>Type digits with a comma for the decimals, such as %1 or %2.</source>
        <extracomment>%1 and %2: example numbers, already written with the decimal comma</extracomment>
        <translation>Digite os algarismos com vírgula para os decimais, por exemplo %1 ou %2.</translation>
    </message>
    <message>
        <source>Type digits with a full stop for the decimal point, such as %1 or %2.</source>
        <extracomment>%1 and %2: example numbers, already written with the decimal point</extracomment>
        <translation>Digite os algarismos com ponto para os decimais, por exemplo %1 ou %2.</translation>
    </message>
</context>
<context>
    <name>PeriodicPage</name>
    <message>
        <source>Halogens</source>
        <translation>Halogênios</translation>
    </message>
    <message>
        <source>Legend: Halogens</source>
        <translation>Legenda: halogênios</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Não classificados</translation>
    </message>
    <message>
        <source>Legend: Unclassified</source>
        <translation>Legenda: não classificados</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Semimetais</translation>
    </message>
    <message>
        <source>Legend: Metalloids</source>
        <translation>Legenda: semimetais</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanídeos</translation>
    </message>
    <message>
        <source>Legend: Lanthanides</source>
        <translation>Legenda: lantanídeos</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>Gases nobres</translation>
    </message>
    <message>
        <source>Legend: Noble gases</source>
        <translation>Legenda: gases nobres</translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translation>Outros ametais</translation>
    </message>
    <message>
        <source>Legend: Other non-metals</source>
        <translation>Legenda: outros ametais</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinídeos</translation>
    </message>
    <message>
        <source>Legend: Actinides</source>
        <translation>Legenda: actinídeos</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>Ametais</translation>
    </message>
    <message>
        <source>Legend: Non-metals</source>
        <translation>Legenda: ametais</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metais alcalinos</translation>
    </message>
    <message>
        <source>Legend: Alkali Metals</source>
        <translation>Legenda: metais alcalinos</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Metais de transição</translation>
    </message>
    <message>
        <source>Legend: Transition metal</source>
        <translation>Legenda: metais de transição</translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation>Metais pós-transição</translation>
    </message>
    <message>
        <source>Legend: Poor metals</source>
        <translation>Legenda: metais pós-transição</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>Metais alcalinoterrosos</translation>
    </message>
    <message>
        <source>Legend: Alkaline earth metals</source>
        <translation>Legenda: metais alcalinoterrosos</translation>
    </message>
    <message>
        <source>57- 71</source>
        <translation>57- 71</translation>
    </message>
    <message>
        <source>Lanthanides 57 to 71, listed below</source>
        <translation>Lantanídeos de 57 a 71, listados abaixo</translation>
    </message>
    <message>
        <source>89- 103</source>
        <translation>89- 103</translation>
    </message>
    <message>
        <source>Actinides 89 to 103, listed below</source>
        <translation>Actinídeos de 89 a 103, listados abaixo</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Período %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Per.</translation>
    </message>
    <message>
        <source>* Elements 57-71 are Lanthanides. </source>
        <translation>* Os elementos 57-71 são os lantanídeos. </translation>
    </message>
    <message>
        <source>* Elements 89-103 are Actinides.</source>
        <translation>* Os elementos 89-103 são os actinídeos.</translation>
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
        <translation>Dados do elemento</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>Nome do elemento:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translation>Fusão:</translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translation>Ebulição:</translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>Estado físico: </translation>
    </message>
    <message>
        <source>Atomic Number: </source>
        <translation>Número atômico: </translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol): </source>
        <translation>Massa molar (g/mol): </translation>
    </message>
    <message>
        <source>Classification:</source>
        <translation>Classificação:</translation>
    </message>
    <message>
        <source>Elections per shell:</source>
        <translation>Elétrons por camada:</translation>
    </message>
    <message>
        <source>Election Configuration:</source>
        <translation>Configuração eletrônica:</translation>
    </message>
    <message>
        <source>Half Life: </source>
        <translation>Meia-vida: </translation>
    </message>
    <message>
        <source>Periodic Table Color Legend: Color Coded.</source>
        <translation>Legenda de cores da tabela periódica.</translation>
    </message>
    <message>
        <source>&amp;Colour by</source>
        <translation>&amp;Colorir por</translation>
    </message>
    <message>
        <source>Family (as designed)</source>
        <translation>Família (como no projeto)</translation>
    </message>
    <message>
        <source>States at a temperature</source>
        <translation>Estados a uma temperatura</translation>
    </message>
    <message>
        <source>Phase: %1 at %2</source>
        <extracomment>the phase of the element shown, at the temperature the slider sets: &quot;Phase: solid at 300 K&quot;</extracomment>
        <translation>Estado físico: %1 a %2</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Name of the element: %1</source>
        <translation>Nome do elemento: %1</translation>
    </message>
    <message>
        <source>Symbol of the element: %1</source>
        <translation>Símbolo do elemento: %1</translation>
    </message>
    <message>
        <source>%1 is the symbol of %2, atomic number %3.</source>
        <translation>%1 é o símbolo de %2, número atômico %3.</translation>
    </message>
    <message>
        <source>Molar mass of %1 (g/mol)</source>
        <translation>Massa molar de %1 (g/mol)</translation>
    </message>
    <message>
        <source>Name of the compound: %1</source>
        <translation>Nome do composto: %1</translation>
    </message>
    <message>
        <source>Formula of: %1</source>
        <translation>Fórmula de: %1</translation>
    </message>
    <message>
        <source>%1 is %2.</source>
        <translation>%1 é %2.</translation>
    </message>
    <message>
        <source>Give the formula of: %1</source>
        <extracomment>a practice question; %1 is a condensed structural formula</extracomment>
        <translation>Dê a fórmula de: %1</translation>
    </message>
    <message>
        <source>Name the compound: %1</source>
        <translation>Dê o nome do composto: %1</translation>
    </message>
    <message>
        <source>Element names and symbols</source>
        <translation>Nomes e símbolos dos elementos</translation>
    </message>
    <message>
        <source>Molar mass of a formula</source>
        <translation>Massa molar de uma fórmula</translation>
    </message>
    <message>
        <source>Balancing equations</source>
        <translation>Balanceamento de equações</translation>
    </message>
    <message>
        <source>Compound names and formulas</source>
        <translation>Nomes e fórmulas de compostos</translation>
    </message>
    <message>
        <source>Name the compound / Give the formula</source>
        <translation>Nomenclatura: nome / fórmula</translation>
    </message>
    <message>
        <source>First 20 elements</source>
        <translation>Primeiros 20 elementos</translation>
    </message>
    <message>
        <source>Main-group elements</source>
        <translation>Elementos representativos</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Todos os elementos</translation>
    </message>
    <message numerus="yes">
        <source>Balance: %1 (%n coefficients)</source>
        <extracomment>%1: the equation to balance; %n: how many coefficients it needs</extracomment>
        <translation>
            <numerusform>Balancear: %1 (%n coeficiente)</numerusform>
            <numerusform>Balancear: %1 (%n coeficientes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>Nova rodada</translation>
    </message>
    <message>
        <source>Type your answer and press Enter.</source>
        <translation>Digite sua resposta e pressione Enter.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercícios</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation>Elementos:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semente:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semente</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation>Sua resposta:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Questions on a worksheet:</source>
        <translation>Perguntas na folha:</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <translation>Imprimir folha de exercícios…</translation>
    </message>
    <message>
        <source>How answers are marked</source>
        <translation>Como as respostas são corrigidas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Elements to practise</source>
        <translation>Elementos para praticar</translation>
    </message>
    <message>
        <source>Questions on a worksheet</source>
        <translation>Perguntas na folha de exercícios</translation>
    </message>
    <message>
        <source>Choose at least one exercise.</source>
        <translation>Escolha pelo menos um exercício.</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>Pontos: %1 de %2</translation>
    </message>
    <message>
        <source>Round over (seed %1)</source>
        <translation>Rodada encerrada (semente %1)</translation>
    </message>
    <message>
        <source>You scored %1 of %2.</source>
        <translation>Você fez %1 de %2.</translation>
    </message>
    <message>
        <source>Press Enter for a new round with the next seed.</source>
        <translation>Pressione Enter para uma nova rodada com a próxima semente.</translation>
    </message>
    <message>
        <source>Question %1 of %2 (seed %3)</source>
        <translation>Pergunta %1 de %2 (semente %3)</translation>
    </message>
    <message>
        <source> No printer is set up on this computer, so it was not printed.</source>
        <translation> Não há impressora configurada neste computador, então ela não foi impressa.</translation>
    </message>
    <message>
        <source> Printing failed.</source>
        <translation> A impressão falhou.</translation>
    </message>
    <message>
        <source> It was sent to the printer.</source>
        <translation> Ela foi enviada para a impressora.</translation>
    </message>
    <message>
        <source>The worksheet could not be written to %1: %2</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Não foi possível salvar a folha de exercícios em %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The worksheet (seed %1, %n questions and the answer key) was saved to %2.</source>
        <extracomment>%1: the seed, a number; %n: how many questions; %2: the file&apos;s path</extracomment>
        <translation>
            <numerusform>A folha de exercícios (semente %1, %n questão e o gabarito) foi salva em %2.</numerusform>
            <numerusform>A folha de exercícios (semente %1, %n questões e o gabarito) foi salva em %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print worksheet</source>
        <translation>Imprimir folha de exercícios</translation>
    </message>
</context>
<context>
    <name>ReferenceDb</name>
    <message>
        <source>%1 is %2, not a database file</source>
        <translation>%1 é %2, não um arquivo de banco de dados</translation>
    </message>
    <message>
        <source>%1 in %2 is a %3, not a table</source>
        <translation>%1 em %2 é um(a) %3, não uma tabela</translation>
    </message>
    <message>
        <source>Reading %1 took longer than %2 ms and was stopped</source>
        <translation>A leitura de %1 passou de %2 ms e foi interrompida</translation>
    </message>
    <message>
        <source>%1 is in use by another program; close it there and try again</source>
        <translation>%1 está em uso por outro programa; feche-o lá e tente de novo</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt SQL is not installed</source>
        <translation>O driver SQLite do Qt SQL não está instalado</translation>
    </message>
    <message>
        <source>Invalid table or column name in a lookup of %1</source>
        <translation>Nome de tabela ou coluna inválido em uma consulta de %1</translation>
    </message>
</context>
<context>
    <name>RelationWindow</name>
    <message>
        <source>Ideal gas law</source>
        <translation>Lei dos gases ideais</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molaridade</translation>
    </message>
    <message>
        <source>Molarity: c = m ÷ (M·V). Leave one of m, V, c empty.</source>
        <translation>Molaridade: c = m ÷ (M·V). Deixe vazio um de m, V, c.</translation>
    </message>
    <message>
        <source>Dilution</source>
        <translation>Diluição</translation>
    </message>
    <message>
        <source>Dilution: C1·V1 = C2·V2. Leave one box empty.</source>
        <translation>Diluição: C1·V1 = C2·V2. Deixe uma caixa vazia.</translation>
    </message>
    <message>
        <source>Formula of the solute</source>
        <translation>Fórmula do soluto</translation>
    </message>
    <message>
        <source>Molar mass of the solute</source>
        <translation>Massa molar do soluto</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unidade de %1</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Calculate %1</source>
        <translation>Calcular %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Ideal gas law: P·V = n·R·T, with R = %1 L·kPa/(mol·K). Leave one box empty.</source>
        <extracomment>%1: the gas constant, 8.314462618, written by the program in the user&apos;s notation</extracomment>
        <translation>Lei dos gases ideais: P·V = n·R·T, com R = %1 L·kPa/(mol·K). Deixe um campo vazio.</translation>
    </message>
</context>
<context>
    <name>Relations</name>
    <message>
        <source>pressure</source>
        <translation>pressão</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>amount of gas</source>
        <translation>quantidade de gás</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <source>mass of solute</source>
        <translation>massa do soluto</translation>
    </message>
    <message>
        <source>volume of solution</source>
        <translation>volume da solução</translation>
    </message>
    <message>
        <source>molarity</source>
        <translation>molaridade</translation>
    </message>
    <message>
        <source>concentration before dilution</source>
        <translation>concentração inicial</translation>
    </message>
    <message>
        <source>volume before dilution</source>
        <translation>volume inicial</translation>
    </message>
    <message>
        <source>concentration after dilution</source>
        <translation>concentração final</translation>
    </message>
    <message>
        <source>volume after dilution</source>
        <translation>volume final</translation>
    </message>
    <message>
        <source>Fill in every box but one; the empty box is worked out.</source>
        <translation>Preencha todas as caixas menos uma; a caixa vazia é calculada.</translation>
    </message>
    <message>
        <source>The %1 is below zero. It must be zero or more.</source>
        <translation>%1: valor abaixo de zero. Deve ser zero ou mais.</translation>
    </message>
    <message>
        <source>Division by zero: the %1 is 0, so the empty box has no value.</source>
        <translation>Divisão por zero: %1 vale 0, então a caixa vazia não tem valor.</translation>
    </message>
    <message>
        <source>Type the formula of the solute, so that its molar mass is known.</source>
        <translation>Digite a fórmula do soluto, para que a massa molar dele seja conhecida.</translation>
    </message>
    <message>
        <source>The %1 goes beyond the largest number the calculator holds.</source>
        <translation>%1: valor além do maior número que a calculadora comporta.</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultado</translation>
    </message>
    <message>
        <source>The answer has the significant figures of the least precise value you give, at least 3.</source>
        <translation>A resposta tem os algarismos significativos do valor menos preciso que você der, no mínimo 3.</translation>
    </message>
    <message>
        <source>The %1 is below absolute zero (0 K, %2 °C).</source>
        <extracomment>%1: the quantity&apos;s symbol and name, &quot;T (temperature)&quot;; %2: -273.15 in the user&apos;s notation</extracomment>
        <translation>O valor de %1 está abaixo do zero absoluto (0 K, %2 °C).</translation>
    </message>
    <message>
        <source>The %1 (%2) is not a number. %3</source>
        <extracomment>%1: the quantity&apos;s symbol; %2: its name; %3: how to type a number (&quot;Type digits with a full stop ... such as 101.3 or 2.5E-3.&quot;)</extracomment>
        <translation>O valor de %1 (%2) não é um número. %3</translation>
    </message>
</context>
<context>
    <name>SolverWindow</name>
    <message>
        <source>Division by zero</source>
        <translation>Divisão por zero</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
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
        <translation>c (velocidade da luz)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>λ (wavelength)</source>
        <translation>λ (comprimento de onda)</translation>
    </message>
    <message>
        <source>v (frequency)</source>
        <translation>v (frequência)</translation>
    </message>
    <message>
        <source>Calculate </source>
        <translation>Calcular </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>p = mv</source>
        <translation>p = mv</translation>
    </message>
    <message>
        <source>p (linear momentum)</source>
        <translation>p (quantidade de movimento)</translation>
    </message>
    <message>
        <source>m (mass)</source>
        <translation>m (massa)</translation>
    </message>
    <message>
        <source>v (velocity)</source>
        <translation>v (velocidade)</translation>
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
        <translation>I (corrente elétrica)</translation>
    </message>
    <message>
        <source>q (charge)</source>
        <translation>q (carga)</translation>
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
        <translation>n (número de mols)</translation>
    </message>
    <message>
        <source>M (molar mass)</source>
        <translation>M (massa molar)</translation>
    </message>
    <message>
        <source>K = (degrees celcius) + 273</source>
        <translation>K = (graus Celsius) + 273</translation>
    </message>
    <message>
        <source>K (temperature in Kelvin)</source>
        <translation>K (temperatura em kelvin)</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>graus Celsius</translation>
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
        <translation>gramas</translation>
    </message>
    <message>
        <source>moles</source>
        <translation>mols</translation>
    </message>
    <message>
        <source>particles</source>
        <extracomment>%1: the Avogadro constant, 6.02214076E+23 in the user&apos;s notation</extracomment>
        <translation>partículas</translation>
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
        <translation>mL de solução</translation>
    </message>
    <message>
        <source>millilitres of a solution of the molarity given beside it</source>
        <translation>mililitros de uma solução da molaridade indicada ao lado</translation>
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
        <translation>rendimento teórico %1</translation>
    </message>
    <message>
        <source>limiting: %1 used up</source>
        <translation>limitante: %1 consumido</translation>
    </message>
    <message>
        <source>%1 used, %2 left over</source>
        <translation>%1 consumidos, %2 em excesso</translation>
    </message>
    <message>
        <source>%1 needed</source>
        <translation>%1 necessários</translation>
    </message>
    <message>
        <source>1. Each amount given, in moles:</source>
        <translation>1. Cada quantidade dada, em mols:</translation>
    </message>
    <message>
        <source>2. Moles ÷ coefficient for each reactant given; the smallest limits the reaction:</source>
        <translation>2. Mols ÷ coeficiente de cada reagente dado; o menor limita a reação:</translation>
    </message>
    <message>
        <source>   %1: %2 mol ÷ %3 = %4 mol</source>
        <translation>   %1: %2 mol ÷ %3 = %4 mol</translation>
    </message>
    <message>
        <source>   The limiting reagent is %1.</source>
        <translation>   O reagente limitante é %1.</translation>
    </message>
    <message>
        <source>2. No reactant given: the reaction runs as far as %1 asks.</source>
        <translation>2. Nenhum reagente dado: a reação vai até onde %1 pede.</translation>
    </message>
    <message>
        <source>3. Mole ratios from the coefficients:</source>
        <translation>3. Proporções em mols a partir dos coeficientes:</translation>
    </message>
    <message>
        <source>   %1: %2 mol %3 × %4/%5 = %6 mol %1</source>
        <translation>   %1: %2 mol %3 × %4/%5 = %6 mol %1</translation>
    </message>
    <message>
        <source>4. Back to the units shown:</source>
        <translation>4. De volta às unidades mostradas:</translation>
    </message>
    <message>
        <source>   %1 left over: %2 mol − %3 mol = %4</source>
        <translation>   %1 em excesso: %2 mol − %3 mol = %4</translation>
    </message>
    <message>
        <source>Enter an amount for at least one species.</source>
        <translation>Digite uma quantidade para pelo menos uma espécie.</translation>
    </message>
    <message>
        <source>The amount of %1 is below zero. An amount or a molarity is zero or more.</source>
        <translation>A quantidade de %1 está abaixo de zero. Uma quantidade ou molaridade é zero ou mais.</translation>
    </message>
    <message>
        <source>%1 has no molar mass, so its amount cannot be in grams. Choose moles or particles.</source>
        <translation>%1 não tem massa molar, então sua quantidade não pode estar em gramas. Escolha mols ou partículas.</translation>
    </message>
    <message>
        <source>Millilitres of a solution of %1 need its molarity (mol/L), above zero.</source>
        <translation>Mililitros de uma solução de %1 precisam da molaridade dela (mol/L), acima de zero.</translation>
    </message>
    <message>
        <source>The amounts for %1 go beyond the largest number the calculator holds.</source>
        <translation>As quantidades de %1 passam do maior número que a calculadora comporta.</translation>
    </message>
    <message>
        <source>The theoretical yield of %1 is zero, so no percent yield follows.</source>
        <translation>O rendimento teórico de %1 é zero, então não há rendimento percentual.</translation>
    </message>
    <message>
        <source>Amounts typed for products are not used while reactants have amounts: the reactants decide.</source>
        <translation>Quantidades digitadas para produtos não são usadas enquanto os reagentes têm quantidades: os reagentes decidem.</translation>
    </message>
    <message>
        <source>particles (atoms, molecules or ions), %1 per mole</source>
        <translation>partículas (átomos, moléculas ou íons), %1 por mol</translation>
    </message>
    <message>
        <source>litres of gas at STP, 0 °C and 100 kPa: %1 L/mol</source>
        <translation>litros de gás nas condições STP, 0 °C e 100 kPa: %1 L/mol</translation>
    </message>
    <message>
        <source>litres of gas at 0 °C and 1 atm: %1 L/mol</source>
        <translation>litros de gás a 0 °C e 1 atm: %1 L/mol</translation>
    </message>
    <message numerus="yes">
        <source>Results are rounded to %n significant figures.</source>
        <translation>
            <numerusform>Algarismos significativos nos resultados arredondados: %n.</numerusform>
            <numerusform>Algarismos significativos nos resultados arredondados: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The amount of %1 is not a number. %2</source>
        <extracomment>%1: a formula; %2: how to type a number (&quot;Type digits with a full stop ... such as 10.0 or 2.5E-3.&quot;)</extracomment>
        <translation>A quantidade de %1 não é um número. %2</translation>
    </message>
    <message>
        <source>The actual yield is not a number. %1</source>
        <extracomment>%1: how to type a number (&quot;Type digits with a full stop for the decimal point, such as 25.0.&quot;)</extracomment>
        <translation>O rendimento real não é um número. %1</translation>
    </message>
    <message>
        <source>Results have the significant figures of the least precise amount you give, at least %1. STP is 0 °C and 100 kPa (%2 L/mol); 0 °C and 1 atm is %3 L/mol.</source>
        <extracomment>%1: a count of figures; %2 and %3: molar volumes in L/mol, already in the user&apos;s notation</extracomment>
        <translatorcomment>two lines of about 464 px</translatorcomment>
        <translation>Resultados com os algarismos significativos da quantidade menos precisa, no mínimo %1. STP: 0 °C e 100 kPa (%2 L/mol); 0 °C e 1 atm: %3 L/mol.</translation>
    </message>
</context>
<context>
    <name>StructuralFormula</name>
    <message>
        <source>No formula was entered.</source>
        <translation>Nenhuma fórmula foi digitada.</translation>
    </message>
    <message>
        <source>%1 cannot stand in a structural formula.</source>
        <translation>%1 não pode estar em uma fórmula estrutural.</translation>
    </message>
    <message>
        <source>%1 is not read as part of a structure (only C, H, N, O, S and the halogens are).</source>
        <translation>%1 não é lido como parte de uma estrutura (só C, H, N, O, S e os halogênios são).</translation>
    </message>
    <message>
        <source>%1 counts atoms that bond more than once: how they join is not written.</source>
        <translation>%1 conta átomos que fazem mais de uma ligação: como eles se unem não está escrito.</translation>
    </message>
    <message>
        <source>%1 gives an atom more bonds than its valence.</source>
        <translation>%1 dá a um átomo mais ligações do que sua valência.</translation>
    </message>
    <message>
        <source>%1 leaves an atom with a bond to nothing.</source>
        <translation>%1 deixa um átomo com uma ligação para nada.</translation>
    </message>
    <message>
        <source>%1 describes several molecules that no bond joins, not one compound.</source>
        <translation>%1 descreve várias moléculas não unidas por nenhuma ligação, não um só composto.</translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation>%1 nunca é fechado.</translation>
    </message>
    <message>
        <source>%1 closes no parenthesis.</source>
        <translation>%1 não fecha nenhum parêntese.</translation>
    </message>
    <message>
        <source>%1 holds nothing.</source>
        <translation>%1 não contém nada.</translation>
    </message>
    <message>
        <source>the bond %1 needs an atom on either side.</source>
        <translation>a ligação %1 precisa de um átomo de cada lado.</translation>
    </message>
    <message>
        <source>%1 describes more atoms than a structural formula is read for.</source>
        <translation>%1 descreve mais átomos do que uma fórmula estrutural pode ter aqui.</translation>
    </message>
    <message>
        <source>%1 has no carbon: it is matched by its element counts.</source>
        <translation>%1 não tem carbono: é comparada pelo número de átomos de cada elemento.</translation>
    </message>
    <message>
        <source>%1 does not say how sulfur and oxygen are bonded.</source>
        <translation>%1 não diz como o enxofre e o oxigênio estão ligados.</translation>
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
        <translation>Fórmula:</translation>
    </message>
    <message>
        <source>State in atmospheric conditions:</source>
        <extracomment>the column heading of the hydrocarbons&apos; states (gas, liquid, solid); one line of at most 32 narrow letters</extracomment>
        <translatorcomment>the column heading of the hydrocarbons&apos; states: one line of at most 32 narrow letters</translatorcomment>
        <translation>Estado no ambiente:</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gás</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Close Me</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close  Me</source>
        <translation>Fechar</translation>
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
        <translation>anos</translation>
    </message>
    <message>
        <source>million years</source>
        <extracomment>millions of years after a figure (&quot;4.21 million years&quot;)</extracomment>
        <translation>milhões de anos</translation>
    </message>
    <message>
        <source>billion years</source>
        <extracomment>thousands of millions of years after a figure (&quot;14.05 billion years&quot;)</extracomment>
        <translation>bilhões de anos</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>What are states and phases of matter?</source>
        <translatorcomment>the tutorial&apos;s heading: room 281 px on one line, about 36 characters</translatorcomment>
        <translation>O que são os estados da matéria?</translation>
    </message>
    <message>
        <source>A phase or otherwise known as a state, is matter that is in a single homogenous form that has no different parts within it. For example solid ice would not have gas inside of it, however there can be places where one state transforms into another. Such as ice becomming liquid, or vice versa. This is called a transitional phase.</source>
        <translation>Um estado físico (ou fase) é matéria numa forma homogênea, sem partes diferentes dentro dela. Por exemplo, o gelo sólido não tem gás dentro dele, mas pode haver lugares onde um estado se transforma em outro, como o gelo virando líquido, ou o contrário. Isso se chama mudança de estado.</translation>
    </message>
    <message>
        <source>There are 3 commonly accepted states / phases of matter. They are &quot;solid, liquid, and gas.</source>
        <translation>Há 3 estados físicos da matéria comumente aceitos: sólido, líquido e gasoso.</translation>
    </message>
    <message>
        <source>What  is chemical equation balancing and how do I do it?</source>
        <translation>O que é balancear uma equação química e como se faz?</translation>
    </message>
    <message>
        <source>What chemical equation balancing is, is numerically making both sides of an equation even. In other words making sure there are the same number of elements on both sides. For example...</source>
        <translation>Balancear uma equação química é igualar numericamente os dois lados da equação, ou seja, garantir que haja o mesmo número de átomos de cada elemento nos dois lados. Por exemplo...</translation>
    </message>
    <message>
        <source> To balance Cu + O2 ----&gt; Cu2O, these are the steps you would take.</source>
        <translation> Para balancear Cu + O2 ----&gt; Cu2O, estes são os passos a seguir.</translation>
    </message>
    <message>
        <source>1) Identify how many of each element are on each side. In this case, on the left side, there is 1 Cu and 2 O. On the right side, there is 2 Cu and 1 O. Therefore if you put a 2 infront of the Cu on the Cu20 to become 2Cu2O, it would make 2O, however since there was a Cu2, and those numbers after and multipled by the number before ( in this case 2x2 = 4). We would end up with 4Cu.  Therefore, to make the left side Cu even, we would put a 4 infont of that Cu. So the final balanced equation would be 4Cu   +    O2 ----&gt;    2Cu2O. If you would like assistance doing hard equations, sign onto live help! </source>
        <translation>1) Conte quantos átomos de cada elemento há em cada lado. Aqui, no lado esquerdo há 1 Cu e 2 O; no lado direito há 2 Cu e 1 O. Se você puser um 2 na frente de Cu2O, fica 2Cu2O com 2 O; mas em Cu2 o índice é multiplicado pelo coeficiente da frente (aqui 2x2 = 4), então ficamos com 4 Cu. Para igualar o Cu do lado esquerdo, ponha um 4 na frente desse Cu. A equação balanceada final é 4Cu   +    O2 ----&gt;    2Cu2O. Se quiser ajuda com equações difíceis, entre na ajuda on-line! </translation>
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
        <translation>Sobre o Vorelle</translation>
    </message>
    <message>
        <source>Compound Name Database Search </source>
        <translation>Busca no banco de dados de nomes de compostos </translation>
    </message>
    <message>
        <source>Compound Symbol Search</source>
        <translation>Busca de fórmulas de compostos</translation>
    </message>
    <message>
        <source>Vorelle| Measurement Conversions = Distances</source>
        <translation>Vorelle| Conversão de medidas = distâncias</translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation>Balancear uma equação química</translation>
    </message>
    <message>
        <source>Vorelle - Carboxylic Acids</source>
        <translation>Vorelle - Ácidos carboxílicos</translation>
    </message>
    <message>
        <source>Vorelle - Aldehydes</source>
        <translation>Vorelle - Aldeídos</translation>
    </message>
    <message>
        <source>Vorelle - Alcohols</source>
        <translation>Vorelle - Álcoois</translation>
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
        <translation>Vorelle - Hidrocarbonetos</translation>
    </message>
    <message>
        <source>Vorelle - Practice</source>
        <translation>Vorelle - Exercícios</translation>
    </message>
    <message>
        <source>Vorelle - Plot</source>
        <translation>Vorelle - Gráfico</translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation>Nomear e desenhar</translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Matter Phases</source>
        <translation>Tutoriais do Vorelle| Estados da matéria</translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Balancing Chemical Equations</source>
        <translation>Tutoriais do Vorelle| Balanceamento de equações químicas</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isótopos</translation>
    </message>
    <message>
        <source>Chart of the Nuclides</source>
        <translation>Carta de nuclídeos</translation>
    </message>
    <message>
        <source>Radioactive Decay</source>
        <translation>Decaimento radioativo</translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation>Lei dos gases ideais</translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation>Soluções: molaridade e diluição</translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation>Velocidade da luz, comprimento de onda e frequência </translation>
    </message>
    <message>
        <source>Linear Momentum</source>
        <translation>Quantidade de movimento</translation>
    </message>
    <message>
        <source>Electric Current</source>
        <translation>Corrente elétrica</translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation>Lei de Charles</translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation>Número de mols</translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation>Temperatura em kelvin a partir de graus Celsius </translation>
    </message>
</context>
<context>
    <name>WorkedExample</name>
    <message>
        <source>wt of C</source>
        <extracomment>&quot;wt&quot;: weight (mass); &quot;mol. wt&quot;: molecular weight (molar mass). C_10H_16O_3: keep as is (&quot;_&quot; starts a subscript). %1: a percentage figure, written by the program</extracomment>
        <translation>massa de C</translation>
    </message>
    <message>
        <source>mol. wt of C_10H_16O_3</source>
        <translation>massa molar de C_10H_16O_3</translation>
    </message>
    <message>
        <source>wt of H</source>
        <translation>massa de H</translation>
    </message>
    <message>
        <source>wt of O</source>
        <translation>massa de O</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is carbon.</source>
        <translation> x 100% = %1% do composto é carbono.</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is hydrogen.</source>
        <translation> x 100% = %1% do composto é hidrogênio.</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is oxygen.</source>
        <translation> x 100% = %1% do composto é oxigênio.</translation>
    </message>
    <message>
        <source>Worked example: %C = (10 x %1) / %2 x 100% = %3% carbon; %H = (16 x %4) / %2 x 100% = %5% hydrogen; %O = (3 x %6) / %2 x 100% = %7% oxygen</source>
        <extracomment>the worked example read aloud; keep &quot;%C&quot;, &quot;%H&quot; and &quot;%O&quot; as they are. %1 to %7: figures written by the program (12.01, 184.2, 65.20, 1.008, 8.76, 16.00, 26.06)</extracomment>
        <translation>Exemplo resolvido: %C = (10 x %1) / %2 x 100% = %3% de carbono; %H = (16 x %4) / %2 x 100% = %5% de hidrogênio; %O = (3 x %6) / %2 x 100% = %7% de oxigênio</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Save worksheet as PDF</source>
        <translation>Salvar folha de exercícios como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, semente %2</translation>
    </message>
    <message>
        <source>Vorelle practice worksheet</source>
        <translation>Folha de exercícios do Vorelle</translation>
    </message>
    <message>
        <source>Name: ______________________________    Date: ________________</source>
        <translation>Nome: ______________________________    Data: ________________</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Gabarito</translation>
    </message>
    <message numerus="yes">
        <source>Seed %1 · %n questions · %2</source>
        <extracomment>%1: the seed, a number; %n: how many questions; %2: the kinds of question, joined by commas</extracomment>
        <translation>
            <numerusform>Semente %1 · %n questão · %2</numerusform>
            <numerusform>Semente %1 · %n questões · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The worksheet could not be drawn.</source>
        <translation>Não foi possível desenhar a folha de exercícios.</translation>
    </message>
</context>
<context>
    <name>app::ChemistryMain</name>
    <message>
        <source>&amp;Name and Draw…</source>
        <translation>&amp;Nomear e desenhar…</translation>
    </message>
    <message>
        <source>&amp;Plot properties…</source>
        <translation>&amp;Gráfico de propriedades…</translation>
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
        <translation>Carta de nuclídeos…</translation>
    </message>
    <message>
        <source>Radioactive Decay…</source>
        <translation>Decaimento radioativo…</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Give the time with --time and a unit: vorelle decay C-14 --time 11400y.</source>
        <translation>Informe o tempo com --time e uma unidade: vorelle decay C-14 --time 11400y.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation>&quot;%1&quot; não é um nuclídeo da tabela. Escreva como C-14, 14C ou carbon-14.</translation>
    </message>
    <message>
        <source>%1 (%2), stable</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14)</extracomment>
        <translation>%1 (%2), estável</translation>
    </message>
    <message>
        <source>%1 (%2), half-life %3</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14), %3 the half-life with its unit</extracomment>
        <translation>%1 (%2), meia-vida %3</translation>
    </message>
    <message>
        <source>All of it is left after %1; one mole has no activity (0 Bq).</source>
        <translation>Tudo continua lá depois de %1; um mol não tem atividade (0 Bq).</translation>
    </message>
    <message>
        <source>The evaluation gives no half-life for %1 (%2).</source>
        <extracomment>%1 the nuclide&apos;s symbol, %2 what the table says of its half-life (unknown, particle-unstable)</extracomment>
        <translation>A avaliação não dá meia-vida para %1 (%2).</translation>
    </message>
    <message>
        <source>After %1 (%2 half-lives): fraction left %3 (%4 %)</source>
        <translation>Depois de %1 (%2 meias-vidas): fração restante %3 (%4 %)</translation>
    </message>
    <message>
        <source>Decay constant: %1 per second</source>
        <translation>Constante de decaimento: %1 por segundo</translation>
    </message>
    <message>
        <source>Activity of one mole: %1 Bq at the start, %2 Bq after %3</source>
        <extracomment>%1 and %2 activities in becquerel, %3 the time with its unit</extracomment>
        <translation>Atividade de um mol: %1 Bq no início, %2 Bq depois de %3</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <extracomment>Column headings of the nuclides of an element; &quot;u&quot; is the atomic mass unit.</extracomment>
        <translation>Nuclídeo</translation>
    </message>
    <message>
        <source>Mass (u)</source>
        <translation>Massa (u)</translation>
    </message>
    <message>
        <source>Abundance</source>
        <translation>Abundância</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Meia-vida</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Decaimento</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, Z = %3): %n nuclides
</source>
        <extracomment>%1 the element&apos;s name, %2 its symbol, %3 its atomic number, %n how many nuclides follow</extracomment>
        <translation>
            <numerusform>%1 (%2, Z = %3): %n nuclídeo
</numerusform>
            <numerusform>%1 (%2, Z = %3): %n nuclídeos
</numerusform>
        </translation>
    </message>
    <message>
        <source>Relative atomic mass from abundances: %1 (standard atomic weight %2)</source>
        <translation>Massa atômica relativa pelas abundâncias: %1 (peso atômico padrão %2)</translation>
    </message>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation>%1 (leitura interrompida no caractere %2)</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>não foi possível fazer o desenho</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file, %2 the reason</extracomment>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>name by the rules:</source>
        <translation>nome pelas regras:</translation>
    </message>
    <message>
        <source>condensed formula:</source>
        <translation>fórmula condensada:</translation>
    </message>
    <message>
        <source>retained name:</source>
        <translation>nome usual:</translation>
    </message>
    <message>
        <source>molecular formula:</source>
        <translation>fórmula molecular:</translation>
    </message>
    <message>
        <source>molar mass:</source>
        <translation>massa molar:</translation>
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
        <translation>etapas:</translation>
    </message>
    <message>
        <source>vorelle plot: %1
Try &quot;vorelle plot --help&quot;.
</source>
        <translation>vorelle plot: %1
Tente &quot;vorelle plot --help&quot;.
</translation>
    </message>
    <message>
        <source>a property of the elements against another, as SVG, PNG or CSV (vorelle plot --help)</source>
        <translation>uma propriedade dos elementos em função de outra, em SVG, PNG ou CSV (vorelle plot --help)</translation>
    </message>
    <message>
        <source>%1 needs an atomic number from 1 to 118</source>
        <translation>%1 precisa de um número atômico de 1 a 118</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>give one of --svg, --png and --csv</source>
        <translation>informe um de --svg, --png e --csv</translation>
    </message>
    <message>
        <source>give two quantities, X and Y (vorelle plot --list names them)</source>
        <translation>informe duas grandezas, X e Y (vorelle plot --list as lista)</translation>
    </message>
    <message>
        <source>unknown quantity &quot;%1&quot; (vorelle plot --list names them)</source>
        <translation>grandeza desconhecida &quot;%1&quot; (vorelle plot --list as lista)</translation>
    </message>
    <message>
        <source>--from %1 lies above --to %2</source>
        <translation>--from %1 é maior que --to %2</translation>
    </message>
    <message>
        <source>vorelle plot: %1
</source>
        <translation>vorelle plot: %1
</translation>
    </message>
    <message>
        <source>%1 needs a time: a number and a unit, such as 2 d</source>
        <translation>%1 precisa de um tempo: um número e uma unidade, por exemplo 2 d</translation>
    </message>
    <message>
        <source>%1 needs a file name: standard output carries the answer</source>
        <extracomment>%1 --svg or --png</extracomment>
        <translation>%1 precisa de um nome de arquivo: a saída padrão leva a resposta</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 the option as typed</extracomment>
        <translation>opção desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; for the %2 command</source>
        <translation>opção desconhecida &quot;%1&quot; para o comando %2</translation>
    </message>
    <message>
        <source>%1 is given twice; give it once</source>
        <extracomment>%1 an option such as --from</extracomment>
        <translation>%1 foi dada duas vezes; dê uma só vez</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 an option such as --zero</extracomment>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to 8</source>
        <translation>%1 precisa de um número inteiro de 1 a 8</translation>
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
Uma propriedade dos elementos (Y) em função de outra (X), como a janela de gráficos a desenha.
Sem arquivo, os pontos do gráfico são escritos na saída padrão em CSV.

  --from Z, --to Z  o intervalo de números atômicos (1 a 118 se não for dado)
  --celsius         temperaturas em graus Celsius em vez de kelvin (só com uma temperatura)
  --zero            os dois eixos chegam a zero
  --svg FILE        a imagem em SVG
  --png FILE        a imagem em PNG, com --scale N pixels por pixel (1 a 8, 2 se não for dado)
  --csv FILE        os pontos do gráfico em CSV
  --list            as grandezas e suas chaves
FILE &quot;-&quot; é a saída padrão (uma imagem PNG só quando ela não é um terminal). Cada opção uma vez;
um FILE existente só é substituído depois que o novo foi gravado por inteiro.
</translation>
    </message>
    <message>
        <source>vorelle plot: cannot write %1: %2
</source>
        <extracomment>%1 a file name, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>vorelle plot: não é possível gravar %1: %2
</translation>
    </message>
    <message>
        <source>vorelle plot: the picture could not be made
</source>
        <translation>vorelle plot: não foi possível criar a imagem
</translation>
    </message>
    <message>
        <source>%1 does not apply to the plot command (its CSV output is for scripts)</source>
        <extracomment>%1 --json or --version</extracomment>
        <translation>%1 não se aplica ao comando plot (a saída CSV dele é para scripts)</translation>
    </message>
    <message>
        <source>--scale applies only to a PNG picture (--png FILE)</source>
        <translation>--scale só se aplica a uma imagem PNG (--png FILE)</translation>
    </message>
    <message>
        <source>a PNG picture is not for a terminal: send standard output to a file or a program</source>
        <translation>uma imagem PNG não é para um terminal: envie a saída padrão para um arquivo ou um programa</translation>
    </message>
    <message>
        <source>--celsius applies only to a temperature (melting-point, boiling-point)</source>
        <translation>--celsius só se aplica a uma temperatura (melting-point, boiling-point)</translation>
    </message>
    <message>
        <source>%1 needs a temperature: a number and K or °C, such as 500K</source>
        <translation>%1 precisa de uma temperatura: um número e K ou °C, como 500K</translation>
    </message>
    <message>
        <source>%1 needs the titrant, such as &quot;0.1 M NaOH&quot;</source>
        <translation>%1 precisa do titulante, como &quot;0.1 M NaOH&quot;</translation>
    </message>
    <message>
        <source>%1 needs a solution, such as &quot;0.1 M NaCl&quot;</source>
        <translation>%1 precisa de uma solução, como &quot;0.1 M NaCl&quot;</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <extracomment>%1 what is wrong, %2 the position in the text (counted from 1)</extracomment>
        <translation>%1 (no caractere %2)</translation>
    </message>
    <message>
        <source>pH %1, pOH %2, [H3O+] = %3 mol/L, [OH−] = %4 mol/L</source>
        <extracomment>%1 pH, %2 pOH, %3 and %4 concentrations in mol/L</extracomment>
        <translation>pH %1, pOH %2, [H3O+] = %3 mol/L, [OH−] = %4 mol/L</translation>
    </message>
    <message>
        <source>Classroom shortcut:</source>
        <translation>Aproximação escolar:</translation>
    </message>
    <message>
        <source>No classroom shortcut for this mixture: only the exact answer.</source>
        <translation>Não há aproximação escolar para esta mistura: só o resultado exato.</translation>
    </message>
    <message>
        <source>Give the titrant with --with: vorelle titrate &quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;.</source>
        <translation>Informe o titulante com --with: vorelle titrate &quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;.</translation>
    </message>
    <message>
        <source>Give the analyte&apos;s volume in mL first: &quot;25 mL 0.1 M CH3COOH&quot;.</source>
        <translation>Informe primeiro o volume do titulado em mL: &quot;25 mL 0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>Equivalence point: %1 mL, pH %2</source>
        <extracomment>%1 a volume in mL, %2 the pH</extracomment>
        <translation>Ponto de equivalência: %1 mL, pH %2</translation>
    </message>
    <message>
        <source>Half-equivalence: %1 mL, pH %2 (= pKa)</source>
        <extracomment>%1 a volume in mL, %2 the pH (= pKa)</extracomment>
        <translation>Meia-equivalência: %1 mL, pH %2 (= pKa)</translation>
    </message>
    <message>
        <source>Buffer region: %1 to %2 mL</source>
        <extracomment>%1 and %2 volumes in mL</extracomment>
        <translation>Região tampão: de %1 a %2 mL</translation>
    </message>
    <message>
        <source>Indicators for the steep part: %1</source>
        <extracomment>the names of indicators follow, in English</extracomment>
        <translation>Indicadores para a parte íngreme: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Give the solution after --in as &quot;0.1 M NaCl&quot;.</source>
        <translation>Informe a solução depois de --in assim: &quot;0.1 M NaCl&quot;.</translation>
    </message>
    <message>
        <source>%1 is not a salt whose ions are known.</source>
        <translation>%1 não é um sal cujos íons sejam conhecidos.</translation>
    </message>
    <message>
        <source>Name a salt: vorelle solubility AgCl.</source>
        <translation>Informe um sal: vorelle solubility AgCl.</translation>
    </message>
    <message>
        <source>%1 is not in the table of solubility products.</source>
        <translation>%1 não está na tabela de produtos de solubilidade.</translation>
    </message>
    <message>
        <source>%1: Ksp = %2, solubility %3 mol/L = %4 g/L</source>
        <extracomment>%1 the salt, %2 Ksp, %3 mol/L, %4 g/L</extracomment>
        <translation>%1: Kps = %2, solubilidade %3 mol/L = %4 g/L</translation>
    </message>
    <message>
        <source>E°cell = %1 V</source>
        <extracomment>%1 the voltage in volts</extracomment>
        <translation>E°pilha = %1 V</translation>
    </message>
    <message>
        <source>Positive electrode: %1</source>
        <translation>Eletrodo positivo: %1</translation>
    </message>
    <message>
        <source>It runs as written: %1</source>
        <translation>A reação ocorre como está escrita: %1</translation>
    </message>
    <message>
        <source>It runs the other way: %1</source>
        <translation>A reação ocorre no sentido inverso: %1</translation>
    </message>
    <message>
        <source>ΔrG° = −nFE° = %1 kJ/mol (n = %2)</source>
        <extracomment>%1 the number of electrons, %2 kJ/mol</extracomment>
        <translation>ΔrG° = −nFE° = %1 kJ/mol (n = %2)</translation>
    </message>
    <message>
        <source>%1 (PubChem&apos;s name)</source>
        <extracomment>%1 a compound&apos;s name as the compound tables (from PubChem) give it</extracomment>
        <translation>%1 (nome no PubChem)</translation>
    </message>
    <message>
        <source>none (beyond the naming rules)</source>
        <translation>nenhum (além das regras de nomenclatura)</translation>
    </message>
    <message>
        <source>name in the compound tables (PubChem):</source>
        <translation>nome nas tabelas de compostos (PubChem):</translation>
    </message>
    <message>
        <source>No standard data for %1: no totals are given.</source>
        <extracomment>%1 the species the data table lacks, joined by commas</extracomment>
        <translation>Sem dados-padrão para %1: nenhum total é dado.</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>Press OK</source>
        <extracomment>The name a screen reader gives the picture of an &quot;OK&quot; button that closes a window</extracomment>
        <translation>Pressione OK</translation>
    </message>
    <message>
        <source>Compound names are given in English.</source>
        <extracomment>shown beside compound names, which are only available in English</extracomment>
        <translation>Os nomes dos compostos estão em inglês.</translation>
    </message>
</context>
<context>
    <name>decay</name>
    <message>
        <source>The starting amount must be a number greater than zero.</source>
        <translation>A quantidade inicial deve ser um número maior que zero.</translation>
    </message>
    <message>
        <source>The amount left must be a number greater than zero.</source>
        <translation>A quantidade restante deve ser um número maior que zero.</translation>
    </message>
    <message>
        <source>The time must be a number of zero or more; time does not run backwards.</source>
        <translation>O tempo deve ser um número igual ou maior que zero; o tempo não anda para trás.</translation>
    </message>
    <message>
        <source>The half-life must be a number greater than zero.</source>
        <translation>A meia-vida deve ser um número maior que zero.</translation>
    </message>
    <message>
        <source>The amount left cannot be more than the starting amount.</source>
        <translation>A quantidade restante não pode ser maior que a quantidade inicial.</translation>
    </message>
    <message>
        <source>Nothing has decayed, so the half-life cannot be worked out.</source>
        <translation>Nada decaiu, então a meia-vida não pode ser calculada.</translation>
    </message>
    <message>
        <source>Some of it has decayed in no time: the half-life cannot be worked out.</source>
        <translation>Parte decaiu em tempo nenhum: a meia-vida não pode ser calculada.</translation>
    </message>
    <message>
        <source>The answer is too large for a number.</source>
        <translation>A resposta é grande demais para um número.</translation>
    </message>
    <message>
        <source>So many half-lives have passed that the amount left is too small for a number.</source>
        <translation>Passaram tantas meias-vidas que a quantidade restante é pequena demais para um número.</translation>
    </message>
    <message>
        <source>The half-life is too small for a number.</source>
        <translation>A meia-vida é pequena demais para um número.</translation>
    </message>
    <message>
        <source>The time is too large for a number.</source>
        <translation>O tempo é grande demais para um número.</translation>
    </message>
    <message>
        <source>A time is a number and a unit: 11400y, 3d, 2.5h, 90min or 45s.</source>
        <translation>Um tempo é um número e uma unidade: 11400y, 3d, 2.5h, 90min ou 45s.</translation>
    </message>
    <message>
        <source>The time needs a unit: s, min, h, d or y (11400y, 3d).</source>
        <translation>O tempo precisa de uma unidade: s, min, h, d ou y (11400y, 3d).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time: use s, min, h, d or y.</source>
        <translation>&quot;%1&quot; não é uma unidade de tempo: use s, min, h, d ou y.</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 anos</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 ano</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 dia</translation>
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
        <translation>Não é possível abrir o módulo de desenho: %1</translation>
    </message>
</context>
<context>
    <name>equilibria</name>
    <message>
        <source>A half-cell is empty: write the cell as Zn|Zn2+||Cu2+|Cu.</source>
        <translation>Uma semicélula está vazia: escreva a pilha como Zn|Zn2+||Cu2+|Cu.</translation>
    </message>
    <message>
        <source>The table of electrode potentials has no half-cell %1.</source>
        <translation>A tabela de potenciais de eletrodo não tem a semicélula %1.</translation>
    </message>
    <message>
        <source>A cell has two half-cells joined by ||: Zn|Zn2+||Cu2+|Cu.</source>
        <translation>Uma pilha tem duas semicélulas unidas por ||: Zn|Zn2+||Cu2+|Cu.</translation>
    </message>
    <message>
        <source>A strong acid gives all its protons: [H3O+] = %1 mol/L</source>
        <extracomment>%1 a concentration in mol/L</extracomment>
        <translation>Um ácido forte cede todos os seus prótons: [H3O+] = %1 mol/L</translation>
    </message>
    <message>
        <source>A strong base gives all its hydroxide: [OH−] = %1 mol/L</source>
        <translation>Uma base forte libera todo o seu hidróxido: [OH−] = %1 mol/L</translation>
    </message>
    <message>
        <source>pOH = −log[OH−] = %1; pH = pKw − pOH = %2 − pOH</source>
        <translation>pOH = −log[OH−] = %1; pH = pKw − pOH = %2 − pOH</translation>
    </message>
    <message>
        <source>x is small beside c: x = [H3O+] = √(Ka·c) = √(%1 × %2) = %3 mol/L</source>
        <extracomment>%1 Ka, %2 the concentration, %3 the result</extracomment>
        <translation>x é pequeno diante de c: x = [H3O+] = √(Ka·c) = √(%1 × %2) = %3 mol/L</translation>
    </message>
    <message>
        <source>Kb = Kw/Ka = %1</source>
        <extracomment>%1 Kb, %2 the concentration, %3 the result</extracomment>
        <translation>Kb = Kw/Ka = %1</translation>
    </message>
    <message>
        <source>x is small beside c: x = [OH−] = √(Kb·c) = √(%1 × %2) = %3 mol/L</source>
        <translation>x é pequeno diante de c: x = [OH−] = √(Kb·c) = √(%1 × %2) = %3 mol/L</translation>
    </message>
    <message>
        <source>Buffer (Henderson–Hasselbalch): pH = pKa + log(c(base)/c(acid)) = %1 + log(%2/%3) = %4</source>
        <extracomment>%1 pKa, %2 the base&apos;s concentration, %3 the acid&apos;s, %4 the result</extracomment>
        <translation>Tampão (Henderson–Hasselbalch): pH = pKa + log(c(base)/c(ácido)) = %1 + log(%2/%3) = %4</translation>
    </message>
    <message>
        <source>pH = −log[H3O+] = %1</source>
        <translation>pH = −log[H3O+] = %1</translation>
    </message>
    <message>
        <source>The shortcut holds: its [H3O+] is within %1 % of the exact one.</source>
        <extracomment>%1 the error in per cent</extracomment>
        <translation>A aproximação vale: sua [H3O+] difere da exata em menos de %1 %.</translation>
    </message>
    <message>
        <source>The shortcut fails: its [H3O+] is %1 % away from the exact one.</source>
        <translation>A aproximação falha: sua [H3O+] difere %1 % da exata.</translation>
    </message>
    <message>
        <source>No solution given: write it as &quot;0.1 M CH3COOH&quot;.</source>
        <translation>Nenhuma solução informada: escreva-a como &quot;0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a concentration and a formula, such as &quot;0.1 M CH3COOH&quot;.</source>
        <translation>&quot;%1&quot; não é uma concentração seguida de uma fórmula, como &quot;0.1 M CH3COOH&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; não é um número.</translation>
    </message>
    <message>
        <source>A concentration must be above zero and at most %1 mol/L.</source>
        <translation>Uma concentração deve ser maior que zero e no máximo %1 mol/L.</translation>
    </message>
    <message>
        <source>%1 is neither a strong acid or base nor an acid, base or salt of the tables.</source>
        <translation>%1 não é nem um ácido ou base forte nem um ácido, base ou sal das tabelas.</translation>
    </message>
</context>
<context>
    <name>namecard</name>
    <message>
        <source>The name by the rules is %1.</source>
        <extracomment>after a formula found for a name that is not the preferred one; %1 the name by the rules</extracomment>
        <translation>O nome pelas regras é %1.</translation>
    </message>
    <message>
        <source>(named by rule)</source>
        <extracomment>marks a compound search&apos;s answer made by the naming rules, not found in the compound files</extracomment>
        <translation>(nomeado pelas regras)</translation>
    </message>
    <message>
        <source>Type a condensed formula, a SMILES string or a name.</source>
        <translation>Digite uma fórmula condensada, uma string SMILES ou um nome.</translation>
    </message>
    <message>
        <source>The name by the rules is %1: %2</source>
        <extracomment>%1 is the name the rules give, %2 the rule the typed name broke</extracomment>
        <translation>O nome pelas regras é %1: %2</translation>
    </message>
    <message>
        <source>The structure carries isotope labels (%1); the names and masses here are those of the natural elements, so it is not named.</source>
        <extracomment>%1 the isotopes, as &quot;C-13, H-2&quot;</extracomment>
        <translation>A estrutura tem marcações de isótopos (%1); os nomes e as massas aqui são os dos elementos naturais, por isso ela não recebe nome.</translation>
    </message>
    <message>
        <source>The text is too long for a structure or a name (%1 characters; at most %2 are read): %3</source>
        <extracomment>%1 the text&apos;s length, %2 the most characters read, %3 the start of the text</extracomment>
        <translation>O texto é longo demais para uma estrutura ou um nome (%1 caracteres; são lidos no máximo %2): %3</translation>
    </message>
    <message>
        <source>Beyond the naming rules: %1</source>
        <extracomment>a step line: %1 why the naming rules give no name</extracomment>
        <translation>Além das regras de nomenclatura: %1</translation>
    </message>
    <message>
        <source>The compound tables hold this compound as %1 (PubChem&apos;s name).</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>As tabelas de compostos registram este composto como %1 (nome no PubChem).</translation>
    </message>
    <message>
        <source>The naming rules read this name as another structure (%1); the structure shown is the compound tables&apos;.</source>
        <extracomment>%1 the molecular formula of the structure the naming rules read</extracomment>
        <translation>As regras de nomenclatura leem este nome como outra estrutura (%1); a estrutura mostrada é a das tabelas de compostos.</translation>
    </message>
    <message>
        <source>From the compound tables: %1 (PubChem&apos;s name); the systematic name is the rules&apos; name of its structure.</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>Das tabelas de compostos: %1 (nome no PubChem); o nome sistemático é o que as regras dão à sua estrutura.</translation>
    </message>
    <message>
        <source>From the compound tables: %1 (PubChem&apos;s name); the naming rules do not name it.</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>Das tabelas de compostos: %1 (nome no PubChem); as regras de nomenclatura não lhe dão nome.</translation>
    </message>
</context>
<context>
    <name>namedraw::NameDrawWindow</name>
    <message>
        <source>Formula, SMILES or name:</source>
        <translation>Fórmula, SMILES ou nome:</translation>
    </message>
    <message>
        <source>Formula, SMILES or name</source>
        <translation>Fórmula, SMILES ou nome</translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation>Nomear e desenhar</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomes</translation>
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
        <translation>Copiar o nome sistemático</translation>
    </message>
    <message>
        <source>Retained:</source>
        <translation>Usual:</translation>
    </message>
    <message>
        <source>Copy the retained name</source>
        <translation>Copiar o nome usual</translation>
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
        <translation>Copiar a fórmula molecular</translation>
    </message>
    <message>
        <source>Condensed:</source>
        <translation>Condensada:</translation>
    </message>
    <message>
        <source>Copy the condensed formula</source>
        <translation>Copiar a fórmula condensada</translation>
    </message>
    <message>
        <source>Molar mass:</source>
        <translation>Massa molar:</translation>
    </message>
    <message>
        <source>InChIKey:</source>
        <translation>InChIKey:</translation>
    </message>
    <message>
        <source>Copy the InChIKey</source>
        <translation>Copiar o InChIKey</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>Salvar SVG…</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Salvar PNG…</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Etapas</translation>
    </message>
    <message>
        <source>Copy steps</source>
        <translation>Copiar as etapas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save drawing</source>
        <translation>Salvar o desenho</translation>
    </message>
    <message>
        <source>Number the chain</source>
        <translation>Numerar a cadeia</translation>
    </message>
    <message>
        <source>Systematic name</source>
        <translation>Nome sistemático</translation>
    </message>
    <message>
        <source>Retained name</source>
        <translation>Nome usual</translation>
    </message>
    <message>
        <source>Molecular formula</source>
        <translation>Fórmula molecular</translation>
    </message>
    <message>
        <source>Condensed formula</source>
        <translation>Fórmula condensada</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <extracomment>molar mass in grams per mole</extracomment>
        <translation>Massa molar</translation>
    </message>
    <message>
        <source>InChIKey</source>
        <translation>InChIKey</translation>
    </message>
    <message>
        <source>No structure drawn</source>
        <translation>Nenhuma estrutura desenhada</translation>
    </message>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation>%1 (leitura interrompida no caractere %2)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Drawing of %1</source>
        <extracomment>%1 the compound&apos;s name and condensed formula</extracomment>
        <translation>Desenho de %1</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Desenhos SVG (*.svg)</translation>
    </message>
    <message>
        <source>The drawing was saved to %1.</source>
        <translation>O desenho foi salvo em %1.</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>não foi possível criar o desenho</translation>
    </message>
    <message>
        <source>The drawing could not be saved to %1: %2.</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Não foi possível salvar o desenho em %1: %2.</translation>
    </message>
    <message>
        <source>%1 (PubChem&apos;s name; beyond the naming rules)</source>
        <extracomment>in the systematic name&apos;s place, for a compound the naming rules do not name; %1 the compound tables&apos; name</extracomment>
        <translation>%1 (nome no PubChem; além das regras de nomenclatura)</translation>
    </message>
</context>
<context>
    <name>naming</name>
    <message>
        <source>A parent chain (meth, eth, prop, but, ...) was expected here.</source>
        <translation>Aqui era esperada uma cadeia principal (met, et, prop, but, ...).</translation>
    </message>
    <message>
        <source>Locants are needed for several multiple bonds.</source>
        <translation>Com várias ligações múltiplas, são necessários localizadores.</translation>
    </message>
    <message>
        <source>The number of locants does not match the multiplier.</source>
        <translation>O número de localizadores não corresponde ao prefixo multiplicativo.</translation>
    </message>
    <message>
        <source>&quot;an&quot;, &quot;en&quot; or &quot;yn&quot; was expected after the chain&apos;s stem.</source>
        <translation>Depois do radical da cadeia era esperado &quot;an&quot;, &quot;en&quot; ou &quot;in&quot;.</translation>
    </message>
    <message>
        <source>An acyl halide needs its halide: chloride, bromide, fluoride or iodide.</source>
        <translation>Um haleto de acila precisa do seu haleto: cloreto, brometo, fluoreto ou iodeto.</translation>
    </message>
    <message>
        <source>The name should end here.</source>
        <translation>O nome deveria terminar aqui.</translation>
    </message>
    <message>
        <source>Locants were expected after the hyphen.</source>
        <translation>Depois do hífen eram esperados localizadores.</translation>
    </message>
    <message>
        <source>A substituent name ends in &quot;yl&quot; here.</source>
        <translation>Aqui o nome de um substituinte termina em &quot;il&quot;.</translation>
    </message>
    <message>
        <source>A suffix (ol, one, al, oic acid, amine, ...) or the end of the name was expected here.</source>
        <translation>Aqui era esperado um sufixo (ol, ona, al, ácido -oico, amina, ...) ou o fim do nome.</translation>
    </message>
    <message>
        <source>A ring needs at least three atoms.</source>
        <translation>Um anel precisa de pelo menos três átomos.</translation>
    </message>
    <message>
        <source>A double bond&apos;s locant does not fit the chain.</source>
        <translation>O localizador de uma ligação dupla não cabe na cadeia.</translation>
    </message>
    <message>
        <source>A triple bond&apos;s locant does not fit the chain.</source>
        <translation>O localizador de uma ligação tripla não cabe na cadeia.</translation>
    </message>
    <message>
        <source>Locants are needed for several groups.</source>
        <translation>Com vários grupos, são necessários localizadores.</translation>
    </message>
    <message>
        <source>This group can only sit at the end of the chain.</source>
        <translation>Este grupo só pode ficar na ponta da cadeia.</translation>
    </message>
    <message>
        <source>A locant is larger than the chain.</source>
        <translation>Um localizador é maior que a cadeia.</translation>
    </message>
    <message>
        <source>This bracket is never closed.</source>
        <translation>Este parêntese nunca é fechado.</translation>
    </message>
    <message>
        <source>A prefix name was expected here.</source>
        <translation>Aqui era esperado o nome de um prefixo.</translation>
    </message>
    <message>
        <source>No prefix or parent name starts here.</source>
        <translation>Aqui não começa nenhum prefixo nem nome de cadeia principal.</translation>
    </message>
    <message>
        <source>A locant is larger than the parent chain or ring.</source>
        <translation>Um localizador é maior que a cadeia principal ou o anel.</translation>
    </message>
    <message>
        <source>The second word should name an anion (-oate).</source>
        <translation>A segunda palavra deveria indicar um ânion (-oato).</translation>
    </message>
    <message>
        <source>Only esters of one acid group are read.</source>
        <translation>Só são lidos ésteres de um grupo ácido.</translation>
    </message>
    <message>
        <source>The alkyl group was not read.</source>
        <translation>O grupo alquila não foi lido.</translation>
    </message>
    <message>
        <source>The name was not read.</source>
        <translation>O nome não foi lido.</translation>
    </message>
    <message>
        <source>Nothing to read.</source>
        <translation>Nada para ler.</translation>
    </message>
    <message>
        <source>A name has no &quot;%1&quot;.</source>
        <translation>Um nome não tem &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The name gives a carbon atom more than four bonds.</source>
        <translation>O nome dá a um átomo de carbono mais de quatro ligações.</translation>
    </message>
    <message>
        <source>The parent chain is not the longest chain: the longest chain has %1 carbon atoms.</source>
        <translation>A cadeia principal não é a cadeia mais longa: a cadeia mais longa tem %1 átomos de carbono.</translation>
    </message>
    <message>
        <source>The numbering or the order of the prefixes does not follow the rules (lowest locants: principal group, then multiple bonds, then prefixes; prefixes in alphabetical order).</source>
        <translation>A numeração ou a ordem dos prefixos não segue as regras (menores localizadores: grupo característico principal, depois ligações múltiplas, depois prefixos; prefixos em ordem alfabética).</translation>
    </message>
    <message>
        <source>The chain is numbered from the wrong end: the rules give the lowest locants (principal group first, then multiple bonds, then prefixes).</source>
        <translation>A cadeia está numerada pela ponta errada: as regras dão os menores localizadores (primeiro o grupo característico principal, depois as ligações múltiplas, depois os prefixos).</translation>
    </message>
    <message>
        <source>More than twenty identical groups are beyond what Vorelle names.</source>
        <translation>Mais de vinte grupos idênticos vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Vorelle names rings that stand alone; fused, bridged and linked ring systems are beyond it.</source>
        <translation>O Vorelle nomeia anéis isolados; sistemas de anéis fundidos, em ponte ou ligados vão além dele.</translation>
    </message>
    <message>
        <source>Rings with atoms other than carbon are beyond what Vorelle names.</source>
        <translation>Anéis com átomos que não são de carbono vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Rings of this size are beyond what Vorelle names.</source>
        <translation>Anéis deste tamanho vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Rings with a triple bond are beyond what Vorelle names.</source>
        <translation>Anéis com ligação tripla vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Vorelle names compounds of carbon, hydrogen, oxygen, nitrogen and the halogens.</source>
        <translation>O Vorelle nomeia compostos de carbono, hidrogênio, oxigênio, nitrogênio e halogênios.</translation>
    </message>
    <message>
        <source>Ions other than carboxylates are beyond what Vorelle names.</source>
        <translation>Íons que não sejam carboxilatos vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>An atom here has an unusual number of bonds (a radical or an unusual valence), which Vorelle does not name.</source>
        <translation>Aqui um átomo tem um número incomum de ligações (um radical ou uma valência incomum), que o Vorelle não nomeia.</translation>
    </message>
    <message>
        <source>A halogen here is not bonded to carbon.</source>
        <translation>Aqui um halogênio não está ligado a carbono.</translation>
    </message>
    <message>
        <source>Peroxides and other oxygen-oxygen or oxygen-halogen bonds are beyond what Vorelle names.</source>
        <translation>Peróxidos e outras ligações oxigênio-oxigênio ou oxigênio-halogênio vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Water and lone oxygen atoms are not organic compounds.</source>
        <translation>Água e átomos de oxigênio isolados não são compostos orgânicos.</translation>
    </message>
    <message>
        <source>Substituted amines, amides and other nitrogen groups are beyond what Vorelle names.</source>
        <translation>Aminas substituídas, amidas e outros grupos nitrogenados vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>This nitrogen group is beyond what Vorelle names.</source>
        <translation>Este grupo nitrogenado vai além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Imines are beyond what Vorelle names.</source>
        <translation>Iminas vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>A carbon with two double-bonded oxygens (carbon dioxide) is not named here.</source>
        <translation>Um carbono com dois oxigênios em ligação dupla (dióxido de carbono) não é nomeado aqui.</translation>
    </message>
    <message>
        <source>This nitrile is beyond what Vorelle names.</source>
        <translation>Esta nitrila vai além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Carbonates, carbamates and other carbonyl groups with two heteroatoms are beyond what Vorelle names.</source>
        <translation>Carbonatos, carbamatos e outros grupos carbonila com dois heteroátomos vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Ketenes and other cumulated carbonyl compounds are beyond what Vorelle names.</source>
        <translation>Cetenos e outros compostos carbonílicos cumulados vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>This group on a ring carbon is beyond what Vorelle names.</source>
        <translation>Este grupo num carbono do anel vai além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>This ester is beyond what Vorelle names.</source>
        <translation>Este éster vai além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Alkoxides are beyond what Vorelle names.</source>
        <translation>Alcóxidos vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>This oxygen is beyond what Vorelle names.</source>
        <translation>Este oxigênio vai além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Anhydrides are beyond what Vorelle names.</source>
        <translation>Anidridos vão além do que o Vorelle nomeia.</translation>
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
        <translation>haleto de acila</translation>
    </message>
    <message>
        <source>amide</source>
        <translation>amida</translation>
    </message>
    <message>
        <source>nitrile</source>
        <translation>nitrila</translation>
    </message>
    <message>
        <source>aldehyde</source>
        <translation>aldeído</translation>
    </message>
    <message>
        <source>ketone</source>
        <translation>cetona</translation>
    </message>
    <message>
        <source>alcohol</source>
        <translation>álcool</translation>
    </message>
    <message>
        <source>amine</source>
        <translation>amina</translation>
    </message>
    <message>
        <source>Chains longer than twenty carbons are beyond what Vorelle names.</source>
        <translation>Cadeias com mais de vinte carbonos vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>This ion is beyond what Vorelle names.</source>
        <translation>Este íon vai além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>An ester written as a prefix (acyloxy) is beyond what Vorelle names.</source>
        <translation>Um éster escrito como prefixo (aciloxi) vai além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>This group as a prefix is beyond what Vorelle names.</source>
        <translation>Este grupo como prefixo vai além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Substituents joined by a double bond (ylidene groups) are beyond what Vorelle names.</source>
        <translation>Substituintes unidos por ligação dupla (grupos ilideno) vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>This substituent is beyond what Vorelle names.</source>
        <translation>Este substituinte vai além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Unsaturated ring substituents are beyond what Vorelle names.</source>
        <translation>Substituintes de anel insaturados vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>This acyl halide is beyond what Vorelle names.</source>
        <translation>Este haleto de acila vai além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Several acyl halide groups are beyond what Vorelle names.</source>
        <translation>Vários grupos haleto de acila vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>it holds the most principal characteristic groups</source>
        <translation>ela tem o maior número de grupos característicos principais</translation>
    </message>
    <message>
        <source>a ring ranks before a chain</source>
        <translation>um anel vem antes de uma cadeia</translation>
    </message>
    <message>
        <source>it is the longest chain</source>
        <translation>ela é a cadeia mais longa</translation>
    </message>
    <message>
        <source>it has the most multiple bonds</source>
        <translation>ela tem o maior número de ligações múltiplas</translation>
    </message>
    <message>
        <source>it has the most double bonds</source>
        <translation>ela tem o maior número de ligações duplas</translation>
    </message>
    <message>
        <source>it carries the most substituents</source>
        <translation>ela tem o maior número de substituintes</translation>
    </message>
    <message>
        <source>the free valence gets the lowest locant</source>
        <translation>a valência livre recebe o menor localizador</translation>
    </message>
    <message>
        <source>the principal characteristic group gets the lowest locant</source>
        <translation>o grupo característico principal recebe o menor localizador</translation>
    </message>
    <message>
        <source>the multiple bonds get the lowest locants</source>
        <translation>as ligações múltiplas recebem os menores localizadores</translation>
    </message>
    <message>
        <source>the double bonds get the lowest locants</source>
        <translation>as ligações duplas recebem os menores localizadores</translation>
    </message>
    <message>
        <source>the prefixes together get the lowest locants</source>
        <translation>os prefixos juntos recebem os menores localizadores</translation>
    </message>
    <message>
        <source>the prefix cited first in alphabetical order gets the lowest locant</source>
        <translation>o prefixo citado primeiro em ordem alfabética recebe o menor localizador</translation>
    </message>
    <message>
        <source>every choice gives the same name</source>
        <translation>toda escolha dá o mesmo nome</translation>
    </message>
    <message>
        <source>Only one ester group at a time is named here.</source>
        <translation>Aqui só se nomeia um grupo éster de cada vez.</translation>
    </message>
    <message>
        <source>There is no carbon chain or ring to name here.</source>
        <translation>Aqui não há cadeia nem anel de carbono para nomear.</translation>
    </message>
    <message>
        <source>Not every principal characteristic group lies on one chain or ring; such names are beyond Vorelle.</source>
        <translation>Nem todos os grupos característicos principais estão numa mesma cadeia ou anel; esses nomes vão além do Vorelle.</translation>
    </message>
    <message>
        <source>Principal characteristic group: %1, cited as the suffix &quot;-%2&quot;.</source>
        <translation>Grupo característico principal: %1, citado como sufixo &quot;-%2&quot;.</translation>
    </message>
    <message>
        <source>No characteristic group is cited as a suffix: the parent is a hydrocarbon.</source>
        <translation>Nenhum grupo característico é citado como sufixo: a cadeia principal é um hidrocarboneto.</translation>
    </message>
    <message>
        <source>benzene ring</source>
        <translation>anel benzênico</translation>
    </message>
    <message numerus="yes">
        <source>ring of %n carbon atoms</source>
        <translation>
            <numerusform>anel de %n átomo de carbono</numerusform>
            <numerusform>anel de %n átomos de carbono</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>chain of %n carbon atoms</source>
        <translation>
            <numerusform>cadeia de %n átomo de carbono</numerusform>
            <numerusform>cadeia de %n átomos de carbono</numerusform>
        </translation>
    </message>
    <message>
        <source>Parent: the %1 (%2).</source>
        <translation>Cadeia principal: %1 (%2).</translation>
    </message>
    <message>
        <source>It was chosen because %1.</source>
        <translation>Foi escolhida porque %1.</translation>
    </message>
    <message>
        <source>Numbering: %1.</source>
        <translation>Numeração: %1.</translation>
    </message>
    <message>
        <source>An ester beside a more senior group is beyond what Vorelle names.</source>
        <translation>Um éster ao lado de um grupo de prioridade maior vai além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Cyclic esters (lactones) are beyond what Vorelle names.</source>
        <translation>Ésteres cíclicos (lactonas) vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>An ester is named as two words: the alkyl group on the oxygen (%1), then the acid&apos;s anion (%2).</source>
        <translation>Um éster é nomeado com duas palavras (no inglês dos nomes): o grupo alquila no oxigênio (%1), depois o ânion do ácido (%2).</translation>
    </message>
    <message>
        <source>This salt is beyond what Vorelle names.</source>
        <translation>Este sal vai além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Salts of more than one acid are beyond what Vorelle names.</source>
        <translation>Sais de mais de um ácido vão além do que o Vorelle nomeia.</translation>
    </message>
    <message>
        <source>Only salts of a metal and a carboxylic acid are named here.</source>
        <translation>Aqui só são nomeados sais de um metal e um ácido carboxílico.</translation>
    </message>
    <message>
        <source>The charges of this salt do not add up to zero.</source>
        <translation>As cargas deste sal não somam zero.</translation>
    </message>
    <message>
        <source>Only salts of carboxylic acids are named here.</source>
        <translation>Aqui só são nomeados sais de ácidos carboxílicos.</translation>
    </message>
    <message>
        <source>A salt is named as two words: the metal cation (%1), then the carboxylate anion (%2).</source>
        <translation>Um sal é nomeado com duas palavras (no inglês dos nomes): o cátion metálico (%1), depois o ânion carboxilato (%2).</translation>
    </message>
    <message>
        <source>There is no structure to name.</source>
        <translation>Não há estrutura para nomear.</translation>
    </message>
    <message>
        <source>The structure is too large.</source>
        <translation>A estrutura é grande demais.</translation>
    </message>
    <message>
        <source>Compounds without carbon are named by the rules for inorganic compounds, not here.</source>
        <translation>Compostos sem carbono são nomeados pelas regras dos compostos inorgânicos, não aqui.</translation>
    </message>
    <message>
        <source>Ions are beyond what Vorelle names; salts are named with their cation.</source>
        <translation>Íons vão além do que o Vorelle nomeia; sais são nomeados com seu cátion.</translation>
    </message>
    <message>
        <source>At locant %1: %2, from the priorities of the groups (atomic numbers, sphere by sphere).</source>
        <translation>No localizador %1: %2, pelas prioridades dos grupos (números atômicos, esfera por esfera).</translation>
    </message>
    <message>
        <source>Some of the stated arrangement is not cited: it lies off the parent, or the priorities do not decide it.</source>
        <translation>Parte do arranjo informado não é citada: fica fora da cadeia principal, ou as prioridades não a decidem.</translation>
    </message>
    <message>
        <source>The input states no spatial arrangement, so the name has no E/Z or R/S descriptor.</source>
        <translation>A entrada não informa nenhum arranjo espacial, então o nome não tem descritor E/Z nem R/S.</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Retained or traditional name: %1</source>
        <translation>Nome usual ou tradicional: %1</translation>
    </message>
    <message>
        <source>A branch must follow an atom.</source>
        <translation>Uma ramificação deve vir depois de um átomo.</translation>
    </message>
    <message>
        <source>A bond sign needs an atom after it.</source>
        <translation>Um sinal de ligação precisa de um átomo depois.</translation>
    </message>
    <message>
        <source>This bracket closes no branch.</source>
        <translation>Este parêntese não fecha nenhuma ramificação.</translation>
    </message>
    <message>
        <source>Two bond signs in a row.</source>
        <translation>Dois sinais de ligação seguidos.</translation>
    </message>
    <message>
        <source>A dot must stand between two complete parts.</source>
        <translation>Um ponto deve ficar entre duas partes completas.</translation>
    </message>
    <message>
        <source>A ring number must follow an atom.</source>
        <translation>Um número de anel deve vir depois de um átomo.</translation>
    </message>
    <message>
        <source>&quot;%&quot; needs two digits.</source>
        <translation>&quot;%&quot; precisa de dois dígitos.</translation>
    </message>
    <message>
        <source>A bond sign needs an atom before it.</source>
        <translation>Um sinal de ligação precisa de um átomo antes.</translation>
    </message>
    <message>
        <source>A branch is never closed.</source>
        <translation>Uma ramificação nunca é fechada.</translation>
    </message>
    <message>
        <source>This ring number is never closed.</source>
        <translation>Este número de anel nunca é fechado.</translation>
    </message>
    <message>
        <source>An atom cannot bond to itself.</source>
        <translation>Um átomo não pode se ligar a si mesmo.</translation>
    </message>
    <message>
        <source>These two atoms are bonded twice.</source>
        <translation>Estes dois átomos estão ligados duas vezes.</translation>
    </message>
    <message>
        <source>The two ends of this ring bond differ.</source>
        <translation>As duas pontas desta ligação de anel são diferentes.</translation>
    </message>
    <message>
        <source>No atom of a SMILES string starts here.</source>
        <translation>Aqui não começa nenhum átomo de uma string SMILES.</translation>
    </message>
    <message>
        <source>An element symbol is missing here.</source>
        <translation>Falta um símbolo de elemento aqui.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an element symbol.</source>
        <translation>&quot;%1&quot; não é um símbolo de elemento.</translation>
    </message>
    <message>
        <source>&quot;]&quot; expected here.</source>
        <translation>Aqui era esperado &quot;]&quot;.</translation>
    </message>
    <message>
        <source>The aromatic ring cannot be given alternating double bonds.</source>
        <translation>Não é possível dar ligações duplas alternadas ao anel aromático.</translation>
    </message>
    <message>
        <source>This name is too long to read: no name of a compound Vorelle names is this long.</source>
        <translation>Este nome é longo demais para ser lido: nenhum nome de composto que o Vorelle nomeia é tão longo.</translation>
    </message>
    <message>
        <source>Brackets nest too deeply here: no name Vorelle reads needs more than a few levels.</source>
        <translation>Os parênteses estão aninhados fundo demais aqui: nenhum nome que o Vorelle lê precisa de mais que alguns níveis.</translation>
    </message>
    <message>
        <source>A ring of fewer than eight atoms cannot hold a triple bond or two double bonds on one atom: no such compound exists.</source>
        <translation>Um anel de menos de oito átomos não pode conter uma ligação tripla nem duas ligações duplas em um átomo: tal composto não existe.</translation>
    </message>
    <message>
        <source>The descriptor %1 names no double bond or stereocentre that Vorelle can place in this structure.</source>
        <translation>O descritor %1 não indica nenhuma ligação dupla ou estereocentro que o Vorelle possa situar nesta estrutura.</translation>
    </message>
    <message>
        <source>The name is built on a retained parent, which IUPAC keeps for general use; the preferred name is built on benzene or phenol.</source>
        <translation>O nome se baseia em um nome usual que a IUPAC mantém para uso geral; o nome preferido se baseia no benzeno ou no fenol.</translation>
    </message>
    <message>
        <source>This name can be split into its parts in too many ways to read; brackets around each compound prefix tell them apart.</source>
        <translation>Este nome pode ser dividido em suas partes de maneiras demais para ser lido; parênteses em torno de cada prefixo composto as distinguem.</translation>
    </message>
    <message>
        <source>The locant of the multiple bond is left out, and here it matters: the name could mean %1.</source>
        <translation>Falta o localizador da ligação múltipla, e aqui ele importa: o nome poderia significar %1.</translation>
    </message>
    <message>
        <source>The locant of the multiple bond is left out, and on a chain of more than three carbons it matters.</source>
        <translation>Falta o localizador da ligação múltipla, e numa cadeia de mais de três carbonos ele importa.</translation>
    </message>
    <message>
        <source>This prefix has no locant. If it belongs to the prefix before it, that compound prefix needs brackets, as in 2-(methylamino)ethanol.</source>
        <translation>Este prefixo não tem localizador. Se ele pertence ao prefixo anterior, esse prefixo composto precisa de parênteses, como em 2-(methylamino)ethanol.</translation>
    </message>
    <message>
        <source>This prefix needs a locant: on this parent it could sit in more than one place.</source>
        <translation>Este prefixo precisa de um localizador: nesta estrutura principal ele poderia ficar em mais de uma posição.</translation>
    </message>
    <message>
        <source>The name describes a structure too large for Vorelle.</source>
        <translation>O nome descreve uma estrutura grande demais para o Vorelle.</translation>
    </message>
    <message>
        <source>A ketone&apos;s carbonyl carbon needs carbon on both sides; here it would be an aldehyde&apos;s.</source>
        <translation>O carbono carbonílico de uma cetona precisa de carbono dos dois lados; aqui seria o de um aldeído.</translation>
    </message>
    <message>
        <source>A branch must hold at least one atom.</source>
        <translation>Uma ramificação deve conter pelo menos um átomo.</translation>
    </message>
    <message>
        <source>A ring number cannot stand alone in a branch.</source>
        <translation>Um número de anel não pode ficar sozinho em uma ramificação.</translation>
    </message>
    <message>
        <source>No isotope has so large a mass number.</source>
        <translation>Nenhum isótopo tem um número de massa tão grande.</translation>
    </message>
    <message>
        <source>The mass number %1 is smaller than the number of protons of %2.</source>
        <extracomment>%1 a mass number, %2 an element symbol: &quot;[1C]&quot; has fewer nucleons than protons</extracomment>
        <translation>O número de massa %1 é menor que o número de prótons de %2.</translation>
    </message>
    <message>
        <source>No atom carries so large a charge.</source>
        <translation>Nenhum átomo tem uma carga tão grande.</translation>
    </message>
    <message>
        <source>The aromatic rings are too many to be given alternating double bonds.</source>
        <translation>Os anéis aromáticos são numerosos demais para receber ligações duplas alternadas.</translation>
    </message>
    <message>
        <source>An aromatic atom (a small letter) must lie in a ring of aromatic atoms.</source>
        <translation>Um átomo aromático (uma letra minúscula) deve estar em um anel de átomos aromáticos.</translation>
    </message>
    <message>
        <source>This %1 atom has more bonds than its valence allows.</source>
        <extracomment>%1 the element symbol</extracomment>
        <translation>Este átomo de %1 tem mais ligações do que sua valência permite.</translation>
    </message>
    <message>
        <source>A triple bond cannot lie in a ring of fewer than eight atoms.</source>
        <translation>Uma ligação tripla não pode estar em um anel de menos de oito átomos.</translation>
    </message>
    <message>
        <source>An atom with two double bonds (an allene) cannot lie in a ring of fewer than eight atoms.</source>
        <translation>Um átomo com duas ligações duplas (um aleno) não pode estar em um anel de menos de oito átomos.</translation>
    </message>
</context>
<context>
    <name>naming::Namer</name>
    <message>
        <source>Prefix %1 at %2: %3</source>
        <translation>Prefixo %1 em %2: %3</translation>
    </message>
</context>
<context>
    <name>nuclear</name>
    <message>
        <source>electron capture</source>
        <translation>captura eletrônica</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fissão espontânea</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>decaimento α</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>decaimento β−</translation>
    </message>
    <message>
        <source>β+ decay (positron emission)</source>
        <translation>decaimento β+ (emissão de pósitron)</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>emissão de nêutron</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>emissão de próton</translation>
    </message>
    <message>
        <source>γ emission</source>
        <translation>emissão γ</translation>
    </message>
    <message>
        <source>nuclear fission</source>
        <translation>fissão nuclear</translation>
    </message>
    <message>
        <source>nuclear fusion</source>
        <translation>fusão nuclear</translation>
    </message>
    <message>
        <source>The products already have a larger mass number than the reactants: no particle has a negative mass number.</source>
        <translation>Os produtos já têm número de massa maior que os reagentes: nenhuma partícula tem número de massa negativo.</translation>
    </message>
    <message>
        <source>No particle has mass number %1 and charge %2.</source>
        <translation>Nenhuma partícula tem número de massa %1 e carga %2.</translation>
    </message>
    <message>
        <source>The missing particle would have mass number %1 and atomic number %2, which is no known nuclide.</source>
        <translation>A partícula que falta teria número de massa %1 e número atômico %2: nenhum nuclídeo conhecido é assim.</translation>
    </message>
    <message>
        <source>A side of the equation has an empty place between two plus signs, or no species at all.</source>
        <translation>Um lado da equação tem um lugar vazio entre dois sinais de mais, ou nenhuma espécie.</translation>
    </message>
    <message>
        <source>Only one unknown &quot;?&quot; can be worked out.</source>
        <translation>Só uma incógnita &quot;?&quot; pode ser calculada.</translation>
    </message>
    <message>
        <source>The mass number is not conserved: %1 on the left, %2 on the right.</source>
        <translation>O número de massa não se conserva: %1 à esquerda, %2 à direita.</translation>
    </message>
    <message>
        <source>The charge (atomic number) is not conserved: %1 on the left, %2 on the right.</source>
        <translation>A carga (número atômico) não se conserva: %1 à esquerda, %2 à direita.</translation>
    </message>
    <message>
        <source>Both sides hold the same nuclei: nothing changes, so this is no nuclear reaction.</source>
        <translation>Os dois lados têm os mesmos núcleos: nada muda, então não é uma reação nuclear.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the &quot;?&quot; stands for the whole unknown, its count included, so it is written alone.</source>
        <translation>&quot;%1&quot;: o &quot;?&quot; representa a incógnita inteira, incluindo a quantidade, por isso é escrito sozinho.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the count in front of a particle is a whole number from 1 to %2.</source>
        <extracomment>%1 the species as typed, %2 the largest count</extracomment>
        <translation>&quot;%1&quot;: a quantidade na frente de uma partícula é um número inteiro de 1 a %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chemical formula: a &quot;?&quot; is worked out only in nuclear equations. For a chemical equation leave the &quot;?&quot; out; the balancer finds the coefficients.</source>
        <extracomment>%1 a chemical formula typed in an equation with a &quot;?&quot;</extracomment>
        <translation>&quot;%1&quot; é uma fórmula química: um &quot;?&quot; só é calculado em equações nucleares. Em uma equação química, deixe o &quot;?&quot; de fora; o balanceador encontra os coeficientes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chemical formula, and a nuclear equation holds only nuclides and particles.</source>
        <translation>&quot;%1&quot; é uma fórmula química, e uma equação nuclear contém apenas nuclídeos e partículas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a nuclide or particle. Write nuclides as U-238, 238U or uranium-238, and particles as n, p, e-, e+, α (or He-4), γ, νe (or v) and ν̄e (or antinu).</source>
        <translation>&quot;%1&quot; não é um nuclídeo nem uma partícula. Escreva nuclídeos como U-238, 238U ou uranium-238, e partículas como n, p, e-, e+, α (ou He-4), γ, νe (ou v) e ν̄e (ou antinu).</translation>
    </message>
    <message>
        <source>A nuclear reaction goes one way only: write its arrow as -&gt;, not as an equilibrium arrow such as &lt;-&gt;.</source>
        <translation>Uma reação nuclear ocorre em um só sentido: escreva a seta como -&gt;, não como uma seta de equilíbrio como &lt;-&gt;.</translation>
    </message>
    <message>
        <source>%1 is not in the nuclide table (NUBASE2020): no such nuclide or excited state is known.</source>
        <extracomment>%1 a nuclide as typed, such as C-14m</extracomment>
        <translation>%1 não está na tabela de nuclídeos (NUBASE2020): não se conhece esse nuclídeo nem esse estado excitado.</translation>
    </message>
    <message>
        <source>The lepton number is not conserved: %1 on the left, %2 on the right.</source>
        <extracomment>e− and νe count +1, e+ and ν̄e −1</extracomment>
        <translation>O número leptônico não se conserva: %1 à esquerda, %2 à direita.</translation>
    </message>
    <message>
        <source>The equation is complete without the &quot;?&quot;: %1.</source>
        <extracomment>%1 the equation as typed without its &quot;?&quot;, and the kind of its step</extracomment>
        <translation>A equação está completa sem o &quot;?&quot;: %1.</translation>
    </message>
    <message>
        <source>double β− decay</source>
        <translation>decaimento β− duplo</translation>
    </message>
    <message>
        <source>double β+ decay</source>
        <translation>decaimento β+ duplo</translation>
    </message>
    <message>
        <source>cluster decay</source>
        <translation>decaimento por emissão de cluster</translation>
    </message>
    <message>
        <source>%1 is not in the nuclide table.</source>
        <translation>%1 não está na tabela de nuclídeos.</translation>
    </message>
    <message>
        <source>%1 is stable: it does not decay.</source>
        <translation>%1 é estável: não decai.</translation>
    </message>
    <message>
        <source>The table knows no decay of %1.</source>
        <translation>A tabela não conhece nenhum decaimento de %1.</translation>
    </message>
    <message>
        <source>This is not one step of the decay of %1, which the nuclide table lists as: %2.</source>
        <translation>Isto não é uma única etapa do decaimento de %1, que a tabela de nuclídeos registra como: %2.</translation>
    </message>
    <message>
        <source>photodisintegration</source>
        <translation>fotodesintegração</translation>
    </message>
    <message>
        <source>A γ that breaks a nucleus up leaves more than one particle, which one &quot;?&quot; cannot stand for: write them out, such as %1 -&gt; %2.</source>
        <translation>Um γ que quebra um núcleo deixa mais de uma partícula, e um só &quot;?&quot; não pode representá-las: escreva-as todas, por exemplo %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>The same nuclei stand on both sides: no nucleus changes, so this is no nuclear reaction.</source>
        <translation>Os mesmos núcleos estão dos dois lados: nenhum núcleo muda, então isto não é uma reação nuclear.</translation>
    </message>
    <message>
        <source>No nucleus or nucleon stands before the arrow, so this is no nuclear reaction.</source>
        <translation>Não há núcleo nem núcleon antes da seta, então isto não é uma reação nuclear.</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not become %2 in one step: its decay series leads there by %3 α and %n β− decays.</source>
        <extracomment>%1 the parent, %2 the product, %3 how many α decays; %n how many β− decays</extracomment>
        <translation>
            <numerusform>%1 não se transforma em %2 em uma só etapa: sua série de decaimento chega lá por %3 decaimentos α e pelo decaimento β− repetido %n vez.</numerusform>
            <numerusform>%1 não se transforma em %2 em uma só etapa: sua série de decaimento chega lá por %3 decaimentos α e pelo decaimento β− repetido %n vezes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 does not become %2 in one step: a decay series would lead there by %3 α and %n β+ decays or electron captures.</source>
        <extracomment>%1 the parent, %2 the product, %3 how many α decays; %n how many β+ decays or electron captures</extracomment>
        <translation>
            <numerusform>%1 não se transforma em %2 em uma só etapa: uma série de decaimento chegaria lá por %3 decaimentos α e %n decaimento β+ ou captura eletrônica.</numerusform>
            <numerusform>%1 não se transforma em %2 em uma só etapa: uma série de decaimento chegaria lá por %3 decaimentos α e %n decaimentos β+ ou eventos de captura eletrônica.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nucleus</name>
    <message>
        <source>stable</source>
        <translation>estável</translation>
    </message>
    <message>
        <source>chain ends here</source>
        <extracomment>The chain stops at a nuclide whose decay leads to no single daughter in the table.</extracomment>
        <translation>a cadeia termina aqui</translation>
    </message>
    <message>
        <source>Protons: %1, neutrons: %2, mass number: %3</source>
        <translation>Prótons: %1, nêutrons: %2, número de massa: %3</translation>
    </message>
    <message>
        <source>Atomic mass: %1 u</source>
        <translation>Massa atômica: %1 u</translation>
    </message>
    <message>
        <source>Half-life: %1</source>
        <translation>Meia-vida: %1</translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation>Decaimento: %1</translation>
    </message>
    <message>
        <source>Natural abundance: %1</source>
        <translation>Abundância natural: %1</translation>
    </message>
    <message>
        <source>Spin and parity: %1</source>
        <translation>Spin e paridade: %1</translation>
    </message>
    <message>
        <source>Isomers: %1</source>
        <translation>Isômeros: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation>&quot;%1&quot; não indica nenhum nuclídeo da tabela. Escreva como C-14, 14C ou carbon-14.</translation>
    </message>
    <message>
        <source>%1 is stable: it has no half-life.</source>
        <translation>%1 é estável: não tem meia-vida.</translation>
    </message>
    <message>
        <source>The half-life of %1 is not known (%2).</source>
        <translation>A meia-vida de %1 não é conhecida (%2).</translation>
    </message>
</context>
<context>
    <name>nucleus::Chart</name>
    <message>
        <source>stable</source>
        <translation>estável</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>decaimento β−</translation>
    </message>
    <message>
        <source>β+ decay or electron capture</source>
        <translation>decaimento β+ ou captura eletrônica</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>decaimento α</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fissão espontânea</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>emissão de próton</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>emissão de nêutron</translation>
    </message>
    <message>
        <source>other decay</source>
        <translation>outro decaimento</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>decaimento desconhecido</translation>
    </message>
</context>
<context>
    <name>nucleus::ChartWindow</name>
    <message>
        <source>&amp;Go to nuclide:</source>
        <translation>&amp;Ir para o nuclídeo:</translation>
    </message>
    <message>
        <source>Go to nuclide</source>
        <translation>Ir para o nuclídeo</translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation>por exemplo C-14</translation>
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
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>Cor de %1</translation>
    </message>
    <message>
        <source>Double lines: magic numbers 2, 8, 20, 28, 50, 82, 126</source>
        <translation>Linhas duplas: números mágicos 2, 8, 20, 28, 50, 82, 126</translation>
    </message>
    <message>
        <source>Chart of the nuclides, scrolled</source>
        <translation>Carta de nuclídeos, rolável</translation>
    </message>
    <message>
        <source>Click a nuclide, or move to it with the arrow keys and press Enter, to see its details and decay chain.</source>
        <translation>Clique em um nuclídeo, ou vá até ele com as setas e pressione Enter, para ver seus dados e sua cadeia de decaimento.</translation>
    </message>
    <message>
        <source>No nuclide &quot;%1&quot; in the chart.</source>
        <translation>Nenhum nuclídeo &quot;%1&quot; na carta.</translation>
    </message>
</context>
<context>
    <name>nucleus::DecayChainView</name>
    <message>
        <source>Decay chain</source>
        <translation>Cadeia de decaimento</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuclídeo</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Decaimento</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Meia-vida</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Fração</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>estável</translation>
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
        <translation>Decaimento radioativo: N = N0 · (1/2)^(t ÷ T½). Deixe vazio um de N0, N, t e T½.</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuclídeo</translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation>por exemplo C-14</translation>
    </message>
    <message>
        <source>N&amp;uclide:</source>
        <translation>N&amp;uclídeo:</translation>
    </message>
    <message>
        <source>Use its &amp;half-life</source>
        <translation>Usar a meia-&amp;vida dele</translation>
    </message>
    <message>
        <source>Use its half-life</source>
        <translation>Usar a meia-vida dele</translation>
    </message>
    <message>
        <source>N0 and N as</source>
        <translation>N0 e N como</translation>
    </message>
    <message>
        <source>amount of substance</source>
        <translation>quantidade de matéria</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>massa</translation>
    </message>
    <message>
        <source>activity</source>
        <translation>atividade</translation>
    </message>
    <message>
        <source>number of atoms</source>
        <translation>número de átomos</translation>
    </message>
    <message>
        <source>N0 and N &amp;as:</source>
        <translation>N0 e N co&amp;mo:</translation>
    </message>
    <message>
        <source>N0 (at the start)</source>
        <translation>N0 (no início)</translation>
    </message>
    <message>
        <source>N (left after the time t)</source>
        <translation>N (restante depois do tempo t)</translation>
    </message>
    <message>
        <source>t (time passed)</source>
        <translation>t (tempo decorrido)</translation>
    </message>
    <message>
        <source>T½ (half-life)</source>
        <translation>T½ (meia-vida)</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unidade de %1</translation>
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
        <translation>Mostrar a cadeia de &amp;decaimento do nuclídeo</translation>
    </message>
    <message>
        <source>Show the decay chain of the nuclide</source>
        <translation>Mostrar a cadeia de decaimento do nuclídeo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 holds no number.</source>
        <translation>%1 não contém nenhum número.</translation>
    </message>
    <message>
        <source>Leave exactly one of the four boxes empty: that one is worked out.</source>
        <translation>Deixe exatamente uma das quatro caixas vazia: ela é calculada.</translation>
    </message>
    <message>
        <source>Decay constant λ = ln 2 ÷ T½ = %1 s⁻¹</source>
        <translation>Constante de decaimento λ = ln 2 ÷ T½ = %1 s⁻¹</translation>
    </message>
    <message>
        <source> (%1 per %2)</source>
        <translation> (%1 por %2)</translation>
    </message>
    <message>
        <source>%1 is %2 atoms</source>
        <translation>%1 são %2 átomos</translation>
    </message>
    <message>
        <source>%1 has an activity of %2 Bq</source>
        <translation>%1 tem uma atividade de %2 Bq</translation>
    </message>
    <message>
        <source>(molar mass of %1: %2 g/mol)</source>
        <translation>(massa molar de %1: %2 g/mol)</translation>
    </message>
    <message>
        <source>For the activity of a mass, take the half-life from a nuclide: its molar mass is needed.</source>
        <translation>Para a atividade de uma massa, tome a meia-vida de um nuclídeo: a massa molar dele é necessária.</translation>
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
        <translation>&amp;Decrescente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Mass number</source>
        <translation>Número de massa</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuclídeo</translation>
    </message>
    <message>
        <source>Atomic mass (u)</source>
        <translation>Massa atômica (u)</translation>
    </message>
    <message>
        <source>Natural abundance</source>
        <translation>Abundância natural</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Meia-vida</translation>
    </message>
    <message>
        <source>Decay modes</source>
        <translation>Modos de decaimento</translation>
    </message>
    <message>
        <source>Spin and parity</source>
        <translation>Spin e paridade</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>&amp;Relative atomic mass from abundances</source>
        <translation>Massa atômica &amp;relativa pelas abundâncias</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>“Massa atômica relativa pelas abundâncias” a calcula a partir desta tabela.</translation>
    </message>
    <message>
        <source>%1 has no isotope found in nature with a known abundance, so its relative atomic mass cannot be worked from abundances.</source>
        <translation>%1 não tem isótopo encontrado na natureza com abundância conhecida, então sua massa atômica relativa não pode ser calculada pelas abundâncias.</translation>
    </message>
    <message numerus="yes">
        <source>Relative atomic mass of %1 from the abundances of its isotopes in nature (%n in all): Σ(abundance × mass) ÷ Σ abundance = %2.</source>
        <translation>
            <numerusform>Massa atômica relativa de %1 pelas abundâncias de seus isótopos na natureza (%n no total): Σ(abundância × massa) ÷ Σ abundância = %2.</numerusform>
            <numerusform>Massa atômica relativa de %1 pelas abundâncias de seus isótopos na natureza (%n no total): Σ(abundância × massa) ÷ Σ abundância = %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The standard atomic weight is %1; the difference is %2.</source>
        <translation>O peso atômico padrão é %1; a diferença é %2.</translation>
    </message>
</context>
<context>
    <name>nucleus::NuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation>Carta de nuclídeos</translation>
    </message>
</context>
<context>
    <name>nuclides</name>
    <message>
        <source>%1 years</source>
        <translation>%1 anos</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 ano</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 dia</translation>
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
        <translation>%1 milissegundos</translation>
    </message>
    <message>
        <source>%1 millisecond</source>
        <translation>%1 milissegundo</translation>
    </message>
    <message>
        <source>%1 microseconds</source>
        <translation>%1 microssegundos</translation>
    </message>
    <message>
        <source>%1 microsecond</source>
        <translation>%1 microssegundo</translation>
    </message>
    <message>
        <source>%1 nanoseconds</source>
        <translation>%1 nanossegundos</translation>
    </message>
    <message>
        <source>%1 nanosecond</source>
        <translation>%1 nanossegundo</translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation>Nêutron</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>estável</translation>
    </message>
    <message>
        <source>particle-unstable</source>
        <translation>instável por emissão de partícula</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mais de %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>menos de %1</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>cerca de %1</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <extracomment>A half-life from the trends of neighbouring nuclides, not measured.</extracomment>
        <translation>%1 (estimada)</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>decaimento β−</translation>
    </message>
    <message>
        <source>β+ decay</source>
        <translation>decaimento β+</translation>
    </message>
    <message>
        <source>electron capture</source>
        <translation>captura eletrônica</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>decaimento α</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fissão espontânea</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>emissão de próton</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>emissão de nêutron</translation>
    </message>
    <message>
        <source>isomeric transition</source>
        <translation>transição isomérica</translation>
    </message>
    <message>
        <source>other decay</source>
        <translation>outro decaimento</translation>
    </message>
    <message>
        <source>share unknown</source>
        <extracomment>A decay mode that has been seen but whose share is not known.</extracomment>
        <translation>fração desconhecida</translation>
    </message>
    <message>
        <source>%1, stable</source>
        <translation>%1, estável</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>decaimento desconhecido</translation>
    </message>
    <message>
        <source>%1, %2, half-life %3</source>
        <translation>%1, %2, meia-vida %3</translation>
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
        <translation>%1 em função de %2</translation>
    </message>
</context>
<context>
    <name>plots::PlotView</name>
    <message>
        <source>Plot</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>No element has values for both axes.</source>
        <translation>Nenhum elemento tem valores para os dois eixos.</translation>
    </message>
</context>
<context>
    <name>plots::PlotWindow</name>
    <message>
        <source>X axis</source>
        <translation>Eixo X</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Eixo Y</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>From atomic number</source>
        <translation>Do número atômico</translation>
    </message>
    <message>
        <source>To atomic number</source>
        <translation>Até o número atômico</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <extracomment>Sets the range of atomic numbers back to every element, 1 to 118.</extracomment>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>All atomic numbers</source>
        <translation>Todos os números atômicos</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unidade de temperatura</translation>
    </message>
    <message>
        <source>Axes from &amp;zero</source>
        <translation>Eixos a partir do &amp;zero</translation>
    </message>
    <message>
        <source>Axes from zero</source>
        <translation>Eixos a partir do zero</translation>
    </message>
    <message>
        <source>&amp;X axis:</source>
        <translation>Eixo &amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y axis:</source>
        <translation>Eixo &amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <source>T&amp;emperatures in:</source>
        <translation>T&amp;emperaturas em:</translation>
    </message>
    <message>
        <source>Data table</source>
        <translation>Tabela de dados</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Elements to plot</source>
        <translation>Elementos do gráfico</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Visões</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Ticked elements</source>
        <extracomment>A list of every element with a tick box; the ticked ones are plotted when &quot;Show&quot; is &quot;Ticked elements&quot;.</extracomment>
        <translation>Elementos marcados</translation>
    </message>
    <message>
        <source>PNG resolution</source>
        <translation>Resolução do PNG</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Resolução:</translation>
    </message>
    <message>
        <source>Save &amp;PNG…</source>
        <translation>Salvar &amp;PNG…</translation>
    </message>
    <message>
        <source>Save S&amp;VG…</source>
        <translation>Salvar S&amp;VG…</translation>
    </message>
    <message>
        <source>Save &amp;CSV…</source>
        <translation>Salvar &amp;CSV…</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>Save plot as PNG</source>
        <translation>Salvar gráfico como PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Save plot as SVG</source>
        <translation>Salvar gráfico como SVG</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Imagens SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save plotted points as CSV</source>
        <translation>Salvar pontos do gráfico como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Todos os elementos</translation>
    </message>
    <message>
        <source>%1-block</source>
        <extracomment>%1 is the block&apos;s letter: s, p, d or f.</extracomment>
        <translation>Bloco %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Período %1</translation>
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
        <translation>estimativa</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvo: %1</translation>
    </message>
    <message>
        <source>Plot copied</source>
        <translation>Gráfico copiado</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>Não foi possível criar a imagem.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Não foi possível gravar o arquivo %1: %2</translation>
    </message>
</context>
<context>
    <name>plotting</name>
    <message>
        <source>Atomic number</source>
        <translation>Número atômico</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>número atômico</translation>
    </message>
    <message>
        <source>Atomic mass</source>
        <translation>Massa atômica</translation>
    </message>
    <message>
        <source>atomic mass</source>
        <translation>massa atômica</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Eletronegatividade (Pauling)</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>eletronegatividade</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Raio covalente</translation>
    </message>
    <message>
        <source>covalent radius</source>
        <translation>raio covalente</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>Primeira energia de ionização</translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation>primeira energia de ionização</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>density</source>
        <translation>densidade</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Ponto de fusão</translation>
    </message>
    <message>
        <source>melting point</source>
        <translation>ponto de fusão</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Ponto de ebulição</translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation>ponto de ebulição</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Ano da descoberta</translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation>ano da descoberta</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>Metais alcalinos</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>Metais alcalinoterrosos</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Metais de transição</translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation>Metais pós-transição</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Semimetais</translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translation>Outros ametais</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>Ametais</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogênios</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>Gases nobres</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanídeos</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinídeos</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Não classificados</translation>
    </message>
    <message>
        <source>No value: %1</source>
        <extracomment>Followed by the symbols of the elements the plot leaves out, for want of a figure.</extracomment>
        <translation>Sem valor: %1</translation>
    </message>
    <message>
        <source>(estimate)</source>
        <translation>(estimativa)</translation>
    </message>
    <message>
        <source>%1 (g/cm³; gases at 0 °C and %2 kPa)</source>
        <extracomment>The unit of the density axis; the gases&apos; densities are those at standard temperature and pressure. %1: the axis&apos;s quantity; %2: 101.325 in the user&apos;s notation</extracomment>
        <translation>%1 (g/cm³; gases a 0 °C e %2 kPa)</translation>
    </message>
    <message>
        <source>(gas at 0 °C and %1 kPa)</source>
        <extracomment>%1: 101.325 in the user&apos;s notation</extracomment>
        <translation>(gás a 0 °C e %1 kPa)</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>Your name cannot be read: %1</source>
        <extracomment>%1 why a typed name cannot be read</extracomment>
        <translation>Seu nome não pode ser lido: %1</translation>
    </message>
    <message>
        <source>Your name gives the same structure; the preferred name is %1.</source>
        <extracomment>%1 the preferred name</extracomment>
        <translation>Seu nome dá a mesma estrutura; o nome preferido é %1.</translation>
    </message>
    <message>
        <source>These are the right atoms, but write the condensed structural formula, which shows how they join.</source>
        <translation>Estes são os átomos certos, mas escreva a fórmula estrutural condensada, que mostra como eles se unem.</translation>
    </message>
    <message>
        <source>Type the condensed structural formula, such as CH3CH(OH)CH3.</source>
        <translation>Digite a fórmula estrutural condensada, por exemplo CH3CH(OH)CH3.</translation>
    </message>
</context>
<context>
    <name>thermo</name>
    <message>
        <source>A temperature is a number with K or °C: %1.</source>
        <extracomment>%1 examples of temperatures as typed</extracomment>
        <translation>Uma temperatura é um número com K ou °C: %1.</translation>
    </message>
    <message>
        <source>The temperature must be above absolute zero.</source>
        <translation>A temperatura deve estar acima do zero absoluto.</translation>
    </message>
    <message>
        <source>The temperature must be at most %1: standard data say nothing of a reaction so far from %2.</source>
        <extracomment>%1 the highest temperature taken, %2 the temperature of the data</extracomment>
        <translation>A temperatura deve ser no máximo %1: os dados-padrão nada dizem de uma reação tão distante de %2.</translation>
    </message>
    <message>
        <source>A nuclear equation has no enthalpy of formation data: type a chemical equation.</source>
        <translation>Uma equação nuclear não tem dados de entalpia de formação: digite uma equação química.</translation>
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
        <translation>gasoso</translation>
    </message>
    <message>
        <source>aqueous</source>
        <translation>aquoso</translation>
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
        <translation>sem dados</translation>
    </message>
    <message>
        <source>Products:</source>
        <translation>Produtos:</translation>
    </message>
    <message>
        <source>Reactants:</source>
        <translation>Reagentes:</translation>
    </message>
    <message>
        <source>  %1 × %2: ΔfH° %3, ΔfG° %4, S° %5</source>
        <extracomment>one row of the working: %1 the coefficient, %2 the species with its state, %3 ΔfH°, %4 ΔfG°, %5 S°, each with its unit or &quot;no data&quot;</extracomment>
        <translation>  %1 × %2: ΔfH° %3, ΔfG° %4, S° %5</translation>
    </message>
    <message>
        <source>%1 = Σν(products) − Σν(reactants) = %2 − (%3) = %4 %5</source>
        <extracomment>%1 ΔrH°, ΔrS° or ΔrG°, %2 Σν of the products, %3 Σν of the reactants, %4 the difference, %5 its unit</extracomment>
        <translation>%1 = Σν(produtos) − Σν(reagentes) = %2 − (%3) = %4 %5</translation>
    </message>
    <message>
        <source>The table holds no standard data for %1: no total that needs them is given.</source>
        <extracomment>%1 the species the data table lacks, joined by commas</extracomment>
        <translation>A tabela não tem dados-padrão para %1: nenhum total que precise deles é dado.</translation>
    </message>
    <message>
        <source>The table gives only some figures for %1.</source>
        <extracomment>%1 a species with its state</extracomment>
        <translation>A tabela dá só alguns valores para %1.</translation>
    </message>
    <message>
        <source>exothermic, heat is given out to the surroundings.</source>
        <translation>exotérmica, calor é liberado para a vizinhança.</translation>
    </message>
    <message>
        <source>endothermic, heat is taken in from the surroundings.</source>
        <translation>endotérmica, calor é absorvido da vizinhança.</translation>
    </message>
    <message>
        <source>neither exothermic nor endothermic.</source>
        <translation>nem exotérmica nem endotérmica.</translation>
    </message>
    <message>
        <source>ΔrG° = %1 at %2</source>
        <extracomment>%1 ΔrG° with its unit %2 the standard temperature, 298.15 K</extracomment>
        <translation>ΔrG° = %1 a %2</translation>
    </message>
    <message>
        <source>At %1: ΔrG ≈ ΔrH° − T·ΔrS° = %2 (taking ΔrH° and ΔrS° as they are at %3).</source>
        <extracomment>%1 the temperature, %2 ΔrG there with its unit, %3 the temperature of the data (298 K)</extracomment>
        <translation>A %1: ΔrG ≈ ΔrH° − T·ΔrS° = %2 (tomando ΔrH° e ΔrS° como são a %3).</translation>
    </message>
    <message>
        <source>%1 at %2, from K = exp(−ΔrG/RT)</source>
        <extracomment>%1 the equilibrium constant (K = 6.1 × 10⁵), %2 the temperature</extracomment>
        <translation>%1 a %2, a partir de K = exp(−ΔrG/RT)</translation>
    </message>
    <message>
        <source>Feasible at %1: ΔrG is negative.</source>
        <translation>Espontânea a %1: ΔrG é negativo.</translation>
    </message>
    <message>
        <source>Not feasible at %1: ΔrG is positive.</source>
        <translation>Não espontânea a %1: ΔrG é positivo.</translation>
    </message>
    <message>
        <source>At equilibrium at %1: ΔrG is zero.</source>
        <translation>Em equilíbrio a %1: ΔrG é zero.</translation>
    </message>
    <message>
        <source>ΔrG changes sign at %1: the reaction is feasible above this temperature.</source>
        <translation>ΔrG muda de sinal a %1: a reação é espontânea acima desta temperatura.</translation>
    </message>
    <message>
        <source>ΔrG changes sign at %1: the reaction is feasible below this temperature.</source>
        <translation>ΔrG muda de sinal a %1: a reação é espontânea abaixo desta temperatura.</translation>
    </message>
    <message>
        <source>ΔrH° is negative and ΔrS° is not: feasible at every temperature.</source>
        <translation>ΔrH° é negativo e ΔrS° não: espontânea a qualquer temperatura.</translation>
    </message>
    <message>
        <source>ΔrH° is positive and ΔrS° is not: feasible at no temperature.</source>
        <translation>ΔrH° é positivo e ΔrS° não: não espontânea a nenhuma temperatura.</translation>
    </message>
</context>
<context>
    <name>timetext</name>
    <message>
        <source>The time %1 is too large for a number.</source>
        <extracomment>%1 the time as typed</extracomment>
        <translation>O tempo %1 é grande demais para um número.</translation>
    </message>
    <message>
        <source>%1 is not a time: write a number and a unit, such as 90 min, 2 d or 11400 y.</source>
        <extracomment>%1 the time as typed. Keep the units&apos; symbols (min, d, y).</extracomment>
        <translation>%1 não é um tempo: escreva um número e uma unidade, por exemplo 90 min, 2 d ou 11400 y.</translation>
    </message>
    <message>
        <source>The time %1 is negative; time does not run backwards.</source>
        <extracomment>%1 the time as typed</extracomment>
        <translation>O tempo %1 é negativo; o tempo não anda para trás.</translation>
    </message>
    <message>
        <source>The time %1 has no unit: add s, min, h, d or y (2 d, 11400 y).</source>
        <extracomment>%1 the time as typed. Keep the units&apos; symbols (s, min, h, d, y).</extracomment>
        <translation>O tempo %1 não tem unidade: acrescente s, min, h, d ou y (2 d, 11400 y).</translation>
    </message>
    <message>
        <source>%1 is not a time: %2 is no unit of time; use s, min, h, d or y.</source>
        <extracomment>%1 the time as typed, %2 the part of it that is no unit. Keep the units&apos; symbols.</extracomment>
        <translation>%1 não é um tempo: %2 não é uma unidade de tempo; use s, min, h, d ou y.</translation>
    </message>
</context>
</TS>
