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
        <translation>本程序旨在作为解答化学问题的参考和指导，<byte value="xd"/>
但不能代替真正的学习。<byte value="xd"/>
对于依据本程序所含或所生成的信息而做出的决定，<byte value="xd"/>
作者不承担任何责任。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Vorelle</source>
        <translation>Vorelle</translation>
    </message>
    <message>
        <source>Version: </source>
        <extracomment>followed by the program&apos;s version number</extracomment>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>The author of this program takes no reponsiblity for any usage of this program.</source>
        <translation>本程序作者对本程序的任何使用不承担责任。</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>免责声明</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Vorelle program icon</source>
        <translation>Vorelle 程序图标</translation>
    </message>
    <message>
        <source>Writes a mail to the author</source>
        <translation>给作者发送电子邮件</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>打开作者的主页</translation>
    </message>
</context>
<context>
    <name>AmountsSection</name>
    <message>
        <source>no molar mass</source>
        <translation>无摩尔质量</translation>
    </message>
    <message>
        <source>none: amounts of products only</source>
        <translation>无：仅生成物的量</translation>
    </message>
    <message>
        <source>Reactant %1</source>
        <translation>反应物 %1</translation>
    </message>
    <message>
        <source>Product %1</source>
        <translation>生成物 %1</translation>
    </message>
    <message>
        <source>Amount of %1</source>
        <translation>%1 的量</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>%1 的单位</translation>
    </message>
    <message>
        <source>Molarity of %1 in mol/L</source>
        <translation>%1 的物质的量浓度（mol/L）</translation>
    </message>
    <message>
        <source>Amounts: type one or more; every other row follows.</source>
        <translation>量：输入一个或多个；其余各行随之算出。</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>物质</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>摩尔质量</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Molarity (mol/L)</source>
        <translatorcomment>浓度 for 物质的量浓度: the column heading has about 97 px on one line</translatorcomment>
        <translation>浓度 (mol/L)</translation>
    </message>
    <message>
        <source>Limiting reagent:</source>
        <translation>限量反应物：</translation>
    </message>
    <message>
        <source>Limiting reagent</source>
        <translation>限量反应物</translation>
    </message>
    <message>
        <source>Amounts message</source>
        <translation>关于量的提示</translation>
    </message>
    <message>
        <source>Actual yield of</source>
        <translation>实际产量：</translation>
    </message>
    <message>
        <source>Actual yield</source>
        <translation>实际产量</translation>
    </message>
    <message>
        <source>Percent yield:</source>
        <translation>产率：</translation>
    </message>
    <message>
        <source>Percent yield</source>
        <translation>产率</translation>
    </message>
    <message>
        <source>Amounts of the species</source>
        <translation>各物质的量</translation>
    </message>
    <message>
        <source>Product of the actual yield</source>
        <translation>实际产量所对应的生成物</translation>
    </message>
    <message>
        <source>Show working</source>
        <translation>显示计算过程</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>计算过程</translation>
    </message>
</context>
<context>
    <name>AromaticPicture</name>
    <message>
        <source>Hydrocarbon Reference Sheet</source>
        <translation>烃类一览</translation>
    </message>
    <message>
        <source>Skeletal drawings of aromatic hydrocarbons, each named below: Benzene, Naphthalene, Anthracene; Phenanthrene, Pyrene, Coronene; Azulene.</source>
        <extracomment>the compound names are those drawn under the pictures, in English: keep them as written</extracomment>
        <translation>芳香烃的键线式，每个下方标有名称：Benzene, Naphthalene, Anthracene; Phenanthrene, Pyrene, Coronene; Azulene。</translation>
    </message>
</context>
<context>
    <name>BalancerWindow</name>
    <message>
        <source>Unbalanced equation:</source>
        <translation>未配平的方程式：</translation>
    </message>
    <message>
        <source>Unbalanced equation</source>
        <translation>未配平的方程式</translation>
    </message>
    <message>
        <source>For example: Cu + O2 -&gt; Cu2O. Charges: Fe^3+, SO4^2-, e^-. States such as (aq) may follow. Coefficients you type are worked out afresh.</source>
        <translation>例如：Cu + O2 -&gt; Cu2O。电荷：Fe^3+、SO4^2-、e^-。后面可以写状态，如 (aq)。输入的化学计量数会重新计算。</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>配平</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Balanced equation:</source>
        <translation>配平的方程式：</translation>
    </message>
    <message>
        <source>Balanced equation</source>
        <translation>配平的方程式</translation>
    </message>
</context>
<context>
    <name>ChemistryMain</name>
    <message>
        <source>Periodic Table</source>
        <translation>元素周期表</translation>
    </message>
    <message>
        <source>Activates the Periodic Table</source>
        <translation>打开元素周期表</translation>
    </message>
    <message>
        <source>Aromatic Hydrocarbons</source>
        <translation>芳香烃</translation>
    </message>
    <message>
        <source>Shows drawings of aromatic hydrocarbons</source>
        <translation>显示芳香烃的结构图</translation>
    </message>
    <message>
        <source>Chem Equation Solvers</source>
        <translation>方程式计算器</translation>
    </message>
    <message>
        <source>Chemistry Tutorials</source>
        <translation>化学教程</translation>
    </message>
    <message>
        <source>Compound Name Searcher</source>
        <translation>化合物名称查询</translation>
    </message>
    <message>
        <source>Search for names of coupounds at the click of a button</source>
        <translation>一键查询化合物的名称</translation>
    </message>
    <message>
        <source>Compound Symbol Searcher</source>
        <translation>化合物化学式查询</translation>
    </message>
    <message>
        <source>Chemical Study Sheets</source>
        <translation>化学学习单</translation>
    </message>
    <message>
        <source>Opens the Chemical Study Sheets</source>
        <translation>打开化学学习单</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>摩尔质量计算器</translation>
    </message>
    <message>
        <source>Activates Molar Mass Calculator</source>
        <translation>打开摩尔质量计算器</translation>
    </message>
    <message>
        <source>Calculating Molar Weight</source>
        <translation>计算摩尔质量</translation>
    </message>
    <message>
        <source>Measurement Conversion</source>
        <translation>单位换算</translation>
    </message>
    <message>
        <source>Convert various units of measurement</source>
        <translation>换算各种计量单位</translation>
    </message>
    <message>
        <source>Chemical Equation Solvers</source>
        <translation>化学方程式计算器</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>支持论坛</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>练习(&amp;P)</translation>
    </message>
    <message>
        <source>Practice and Worksheets…</source>
        <translation>练习与练习卷…</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
</context>
<context>
    <name>ColourViews</name>
    <message>
        <source>Legend: </source>
        <translation>图例：</translation>
    </message>
    <message>
        <source>Colour scale: </source>
        <translation>色标：</translation>
    </message>
    <message>
        <source>from %1 (dark purple) through blue and green to %2 (yellow); grey: no value known</source>
        <translation>从 %1（深紫色）经蓝色、绿色到 %2（黄色）；灰色：无已知数值</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>无数值</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>温度（开尔文）</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>温度：</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>Phase at %1: </source>
        <translation>%1 时的物态：</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>No element has the symbol, atomic number or name &quot;%1&quot;.</source>
        <translation>没有元素的符号、原子序数或名称是“%1”。</translation>
    </message>
    <message>
        <source>molar mass and composition by mass of each formula</source>
        <translation>每个化学式的摩尔质量和质量组成</translation>
    </message>
    <message>
        <source>the equation balanced with the smallest whole coefficients</source>
        <translation>以最小整数化学计量数配平的方程式</translation>
    </message>
    <message>
        <source>the name of the compound with each formula</source>
        <translation>每个化学式所对应化合物的名称</translation>
    </message>
    <message>
        <source>the formula of the compound with this name</source>
        <translation>该名称所对应化合物的化学式</translation>
    </message>
    <message>
        <source>an element&apos;s details as the periodic table shows them</source>
        <translation>元素周期表所显示的某元素的详细信息</translation>
    </message>
    <message>
        <source>every nuclide of an element: mass, abundance, half-life, decay</source>
        <translation>某元素的每种核素：质量、天然丰度、半衰期、衰变</translation>
    </message>
    <message>
        <source>the name by the rules of each structure, with the steps (--svg/--png FILE: its drawing)</source>
        <translation>按规则得出的每个结构的名称及步骤（--svg/--png FILE：其结构图）</translation>
    </message>
    <message>
        <source>the structure a name stands for, its formulas and mass (--svg/--png FILE: its drawing)</source>
        <translation>名称所表示的结构、其化学式和质量（--svg/--png FILE：其结构图）</translation>
    </message>
    <message>
        <source>vorelle: cannot write to standard output: %1
</source>
        <translation>vorelle：无法写入标准输出：%1
</translation>
    </message>
    <message>
        <source>Usage: vorelle [COMMAND [--json] ARGUMENT...]
Vorelle, a study aid for school chemistry. Without a command it opens its windows;
with one it prints the answer the windows give.

Commands:
</source>
        <translation>用法：vorelle [COMMAND [--json] ARGUMENT...]
Vorelle，中学化学学习辅助工具。不带命令时打开其窗口；
带命令时输出窗口会给出的答案。

命令：
</translation>
    </message>
    <message>
        <source>vorelle: %1
Try &quot;vorelle --help&quot;.
</source>
        <translation>vorelle：%1
请尝试“vorelle --help”。
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未给出命令</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 需要 %2</translation>
    </message>
    <message>
        <source>the fraction left after a time (90 min, 2 d, 11400 y) and the activity of one mole</source>
        <translation>经过一段时间（90 min、2 d、11400 y）后剩余的比例，以及一摩尔的活度</translation>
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
选项：
  --json      每个答案输出一个 JSON 对象，每行一个（键：见手册页）
  -h, --help  本帮助
  --version   程序的版本
  --          其后的内容都是参数，即使以“--”开头
选项放在参数之前或之后均可，写作 --name 值 或 --name=值，每个选项只写一次。
时间（decay --time）是按你的语言书写的数字加一个单位：s、min、h、d、y
或单位的名称（days、Tage、jours、años）。

含有空格或“&gt;”的名称或方程式请加引号：vorelle balance &quot;Cu + O2 -&gt; Cu2O&quot;。
参考文件 Elements.mdb（元素）、compoundnamedb.mdb 和 compoundsymboldb.mdb
从程序所在的文件夹读取。

退出状态：0 所有问题都已回答；1 参考数据中没有答案；
2 输入无法读取或命令行无法理解；
3 参考文件缺失或无法读取；
4 答案或文件无法写入（标准输出或磁盘已满或已关闭；
此时已有的文件保持原样）。
</translation>
    </message>
    <message>
        <source>ΔH°, ΔS°, ΔG and K of an equation from standard data, with the working (T: 500K, 25C)</source>
        <translation>由标准数据求方程式的 ΔH°、ΔS°、ΔG 和 K，并给出计算过程（T: 500K, 25C）</translation>
    </message>
    <message>
        <source>the exact pH of each solution (&quot;0.1 M CH3COOH + 0.1 M CH3COONa&quot;), its species and the classroom shortcut</source>
        <translation>每种溶液的精确 pH（&quot;0.1 M CH3COOH + 0.1 M CH3COONa&quot;）、其中的各种物质以及课堂近似算法</translation>
    </message>
    <message>
        <source>a titration (&quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;): equivalence points, pKa, indicators</source>
        <translation>滴定（&quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;）：化学计量点、pKa、指示剂</translation>
    </message>
    <message>
        <source>the molar solubility of each salt from its Ksp, in water or with a common ion</source>
        <translation>由 Ksp 求每种盐在水中或有同离子时的摩尔溶解度</translation>
    </message>
    <message>
        <source>a cell (&quot;Zn|Zn2+||Cu2+|Cu&quot;): E°, the positive electrode, the equation, ΔrG°</source>
        <translation>原电池（&quot;Zn|Zn2+||Cu2+|Cu&quot;）：E°、正极、方程式、ΔrG°</translation>
    </message>
</context>
<context>
    <name>CompoundSearch</name>
    <message>
        <source>Sorry, no matches found.</source>
        <translation>抱歉，未找到匹配项。</translation>
    </message>
    <message>
        <source>How to search:</source>
        <translation>查询方法：</translation>
    </message>
    <message>
        <source>Search Results Here ---&gt;</source>
        <translation>查询结果在此 ---&gt;</translation>
    </message>
    <message>
        <source>Search Results Here</source>
        <translation>查询结果在此</translation>
    </message>
    <message>
        <source>Enter the compound in the search box below, for example: CoCl2. Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translation>在下面的查询框中输入化合物，例如：CoCl2。然后按查询按钮。如果数据库中没有匹配项，欢迎发邮件至 </translation>
    </message>
    <message>
        <source>Enter Search Here ---&gt;</source>
        <translation>在此输入查询内容 ---&gt;</translation>
    </message>
    <message>
        <source>Enter Search Here</source>
        <translation>在此输入查询内容</translation>
    </message>
    <message>
        <source>Click here to search</source>
        <translation>点击此处查询</translation>
    </message>
    <message>
        <source>Enter the compound name in the search box below, for example: Chromyl chloride Then press the search button. If there is not match in the database, feel free to email us at </source>
        <translation>在下面的查询框中输入化合物名称，例如：Chromyl chloride。然后按查询按钮。如果数据库中没有匹配项，欢迎发邮件至 </translation>
    </message>
    <message>
        <source>Name suggestions</source>
        <translation>名称建议</translation>
    </message>
    <message>
        <source>Compound search</source>
        <translation>化合物查询</translation>
    </message>
</context>
<context>
    <name>DistanceChart</name>
    <message>
        <source>inches (in) to centimeters (cm)</source>
        <translation>英寸 (in) 换算为厘米 (cm)</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>feet (ft) to meters (m)</source>
        <translation>英尺 (ft) 换算为米 (m)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>英尺</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>英尺</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>米</translation>
    </message>
    <message>
        <source>yard (yd) to meters (m)</source>
        <extracomment>the chart&apos;s heading says &quot;yard&quot; in the singular</extracomment>
        <translation>码 (yd) 换算为米 (m)</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>码</translation>
    </message>
    <message>
        <source>yards</source>
        <translation>码</translation>
    </message>
    <message>
        <source>miles (mi) to kilometers (km)</source>
        <translation>英里 (mi) 换算为千米 (km)</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>英里</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>英里</translation>
    </message>
    <message>
        <source>Distance Conversion Chart</source>
        <translation>长度换算表</translation>
    </message>
</context>
<context>
    <name>ElementPanel</name>
    <message>
        <source>Element Name:</source>
        <extracomment>the label of the element&apos;s name in the periodic table&apos;s detail panel</extracomment>
        <translation>元素名称：</translation>
    </message>
    <message>
        <source>Atomic Number:</source>
        <translation>原子序数：</translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol):</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation>原子质量 (g/mol)：</translation>
    </message>
    <message>
        <source>Classification:</source>
        <extracomment>the element&apos;s family (alkali metals, halogens...)</extracomment>
        <translation>分类：</translation>
    </message>
    <message>
        <source>Phase:</source>
        <extracomment>the element&apos;s state of matter at room temperature (solid, liquid, gas)</extracomment>
        <translation>物态：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Electrons per shell:</source>
        <translation>各电子层电子数：</translation>
    </message>
    <message>
        <source>Electron Configuration:</source>
        <translation>电子排布：</translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translation>熔点：</translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translation>沸点：</translation>
    </message>
    <message>
        <source>Half Life:</source>
        <extracomment>of the element&apos;s most stable isotopes</extracomment>
        <translation>半衰期：</translation>
    </message>
</context>
<context>
    <name>ElementProperty</name>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>电负性（鲍林）</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>共价半径</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>第一电离能</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>熔点</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>沸点</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>发现年份</translation>
    </message>
</context>
<context>
    <name>ElementValue</name>
    <message>
        <source>unknown</source>
        <extracomment>the colour of an element</extracomment>
        <translation>未知</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>自古已知</translation>
    </message>
    <message>
        <source>none (no solid at 101.325 kPa, liquid down to 0 K)</source>
        <translation>无（在 101.325 kPa 下不形成固态，直至 0 K 仍为液态）</translation>
    </message>
    <message>
        <source>non-metal</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>非金属</translation>
    </message>
    <message>
        <source>noble gases</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>稀有气体</translation>
    </message>
    <message>
        <source>Alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>碱金属</translation>
    </message>
    <message>
        <source>alkaline earth metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>碱土金属</translation>
    </message>
    <message>
        <source>metalloids</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>类金属</translation>
    </message>
    <message>
        <source>nonmetals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>非金属</translation>
    </message>
    <message>
        <source>Nonmetals, chalcogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>非金属，氧族元素</translation>
    </message>
    <message>
        <source>halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>卤素</translation>
    </message>
    <message>
        <source>alkali metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>碱金属</translation>
    </message>
    <message>
        <source>poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>其他金属</translation>
    </message>
    <message>
        <source>transition metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>过渡金属</translation>
    </message>
    <message>
        <source>transition metals </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>过渡金属 </translation>
    </message>
    <message>
        <source>presumably poor metals</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>可能为其他金属</translation>
    </message>
    <message>
        <source>presumably halogens</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>可能为卤素</translation>
    </message>
    <message>
        <source>lanthanides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>镧系元素</translation>
    </message>
    <message>
        <source>lanthanides </source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>镧系元素 </translation>
    </message>
    <message>
        <source>actinides</source>
        <extracomment>a classification of an element in the detail panel</extracomment>
        <translation>锕系元素</translation>
    </message>
    <message>
        <source>gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>气态</translation>
    </message>
    <message>
        <source>soild</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>固态</translation>
    </message>
    <message>
        <source>solid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>固态</translation>
    </message>
    <message>
        <source>liquid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>液态</translation>
    </message>
    <message>
        <source>probably liquid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>可能为液态</translation>
    </message>
    <message>
        <source>presumably a solid</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>可能为固态</translation>
    </message>
    <message>
        <source>presumably a gas</source>
        <extracomment>the phase of an element at room temperature</extracomment>
        <translation>可能为气态</translation>
    </message>
    <message>
        <source>colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>无色</translation>
    </message>
    <message>
        <source>silvery white/grey</source>
        <extracomment>the colour of an element</extracomment>
        <translation>银白色/灰色</translation>
    </message>
    <message>
        <source>white-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>灰白色金属光泽</translation>
    </message>
    <message>
        <source>black-brown</source>
        <extracomment>the colour of an element</extracomment>
        <translation>黑褐色</translation>
    </message>
    <message>
        <source>black (graphite),colorless (diamond)</source>
        <extracomment>the colour of an element</extracomment>
        <translation>黑色（石墨），无色（金刚石）</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>淡黄色</translation>
    </message>
    <message>
        <source>silvery white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>银白色金属光泽</translation>
    </message>
    <message>
        <source>shiny gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>有光泽的灰色</translation>
    </message>
    <message>
        <source>silvery</source>
        <extracomment>the colour of an element</extracomment>
        <translation>银色</translation>
    </message>
    <message>
        <source>dark gray with a bluish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>深灰色，略带蓝色</translation>
    </message>
    <message>
        <source>waxy white/ red/black/ colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>蜡白色/红色/黑色/无色</translation>
    </message>
    <message>
        <source>lemon yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>柠檬黄色</translation>
    </message>
    <message>
        <source>yellowish green</source>
        <extracomment>the colour of an element</extracomment>
        <translation>黄绿色</translation>
    </message>
    <message>
        <source>silvery white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>银白色</translation>
    </message>
    <message>
        <source>silvery gray-white metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>银灰白色金属光泽</translation>
    </message>
    <message>
        <source>silver-gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>银灰色金属</translation>
    </message>
    <message>
        <source>silvery metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>银色金属光泽</translation>
    </message>
    <message>
        <source>lustrous metallic with a grayish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>有金属光泽，略带灰色</translation>
    </message>
    <message>
        <source>metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>金属灰色</translation>
    </message>
    <message>
        <source>lustrous, metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>有光泽，金属色</translation>
    </message>
    <message>
        <source>metallic pinkish red</source>
        <extracomment>the colour of an element</extracomment>
        <translation>金属粉红色</translation>
    </message>
    <message>
        <source>bluish pale gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>淡蓝灰色</translation>
    </message>
    <message>
        <source>grayish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>灰白色</translation>
    </message>
    <message>
        <source>gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>灰色金属光泽</translation>
    </message>
    <message>
        <source>gas/liquid: red-brown solid: metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation>气态/液态：红棕色；固态：金属光泽</translation>
    </message>
    <message>
        <source>gray white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>灰白色</translation>
    </message>
    <message>
        <source>shiny gray metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>有光泽的灰色金属</translation>
    </message>
    <message>
        <source>lustrous white metal</source>
        <extracomment>the colour of an element</extracomment>
        <translation>有光泽的白色金属</translation>
    </message>
    <message>
        <source>silvery bluish-gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>银蓝灰色金属光泽</translation>
    </message>
    <message>
        <source>silvery lustrous gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>有银色光泽的灰色</translation>
    </message>
    <message>
        <source>violet-dark gray, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation>紫黑灰色，有光泽</translation>
    </message>
    <message>
        <source>silvery gold</source>
        <extracomment>the colour of an element</extracomment>
        <translation>银金色</translation>
    </message>
    <message>
        <source>silvery gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>银灰色</translation>
    </message>
    <message>
        <source>gray steel</source>
        <extracomment>the colour of an element</extracomment>
        <translation>钢灰色</translation>
    </message>
    <message>
        <source>gray blue</source>
        <extracomment>the colour of an element</extracomment>
        <translation>灰蓝色</translation>
    </message>
    <message>
        <source>grayish white, lustrous</source>
        <extracomment>the colour of an element</extracomment>
        <translation>灰白色，有光泽</translation>
    </message>
    <message>
        <source>silvery, blue cast</source>
        <extracomment>the colour of an element</extracomment>
        <translation>银色，略带蓝色</translation>
    </message>
    <message>
        <source>metallic yellow</source>
        <extracomment>the colour of an element</extracomment>
        <translation>金属黄色</translation>
    </message>
    <message>
        <source>bluish white</source>
        <extracomment>the colour of an element</extracomment>
        <translation>蓝白色</translation>
    </message>
    <message>
        <source>lustrous silver</source>
        <extracomment>the colour of an element</extracomment>
        <translation>有光泽的银色</translation>
    </message>
    <message>
        <source>metallic (presumed)</source>
        <extracomment>the colour of an element</extracomment>
        <translation>金属色（推测）</translation>
    </message>
    <message>
        <source>, probably silvery white or  gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>，可能为银白色或灰色</translation>
    </message>
    <message>
        <source>probably silvery white or metallic gray</source>
        <extracomment>the colour of an element</extracomment>
        <translation>可能为银白色或金属灰色</translation>
    </message>
    <message>
        <source>unknown, probably colorless</source>
        <extracomment>the colour of an element</extracomment>
        <translation>未知，可能无色</translation>
    </message>
    <message>
        <source>silvery white, yellowish tinge</source>
        <extracomment>the colour of an element</extracomment>
        <translation>银白色，略带黄色</translation>
    </message>
    <message>
        <source>metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>金属色</translation>
    </message>
    <message>
        <source>silvery, often with black tarnish</source>
        <extracomment>the colour of an element</extracomment>
        <translation>银色，常有黑色锈层</translation>
    </message>
    <message>
        <source>bright, silvery metallic luster</source>
        <extracomment>the colour of an element</extracomment>
        <translation>明亮的银色金属光泽</translation>
    </message>
    <message>
        <source>silvery gray metallic</source>
        <extracomment>the colour of an element</extracomment>
        <translation>银灰色金属光泽</translation>
    </message>
    <message>
        <source>It&apos;s half life is so long it is considered stable.</source>
        <extracomment>the half-life of an element&apos;s isotopes; keep the figures and isotope numbers</extracomment>
        <translation>其半衰期极长，被视为稳定。</translation>
    </message>
</context>
<context>
    <name>EnergeticsSection</name>
    <message>
        <source>Energetics ▴</source>
        <translation>能量变化 ▴</translation>
    </message>
    <message>
        <source>Energetics ▾</source>
        <translation>能量变化 ▾</translation>
    </message>
    <message>
        <source>Energetics</source>
        <translation>能量变化</translation>
    </message>
    <message>
        <source>Opens the enthalpy, entropy and Gibbs energy of the equation below</source>
        <translation>在下方打开方程式的焓变、熵变和吉布斯自由能变</translation>
    </message>
    <message>
        <source>Energetics from standard data at 298 K: state of each species</source>
        <translation>由 298 K 的标准数据计算能量变化：每种物质的状态</translation>
    </message>
    <message>
        <source>States of the species</source>
        <translation>各物质的状态</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>温度：</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>Energetics answer</source>
        <translation>能量变化结果</translation>
    </message>
    <message>
        <source>State of %1</source>
        <extracomment>%1 a species of the equation</extracomment>
        <translation>%1 的状态</translation>
    </message>
    <message>
        <source>Balance an equation first.</source>
        <translation>请先配平一个方程式。</translation>
    </message>
</context>
<context>
    <name>Equation</name>
    <message>
        <source>Nothing stands before the arrow: write the reactants there.</source>
        <translation>箭头之前没有内容：请在那里写反应物。</translation>
    </message>
    <message>
        <source>Nothing stands after the arrow: write the products there.</source>
        <translation>箭头之后没有内容：请在那里写生成物。</translation>
    </message>
    <message>
        <source>Type an equation first, such as Cu + O2 -&gt; Cu2O.</source>
        <translation>请先输入方程式，如 Cu + O2 -&gt; Cu2O。</translation>
    </message>
    <message>
        <source>The equation has no arrow: write the reactants, then -&gt;, then the products.</source>
        <translation>方程式中没有箭头：请写反应物，然后写 -&gt;，再写生成物。</translation>
    </message>
    <message>
        <source>This equation cannot be balanced: no whole coefficients conserve every element and the charge with every species taking part. Check the formulas and the charges.</source>
        <translation>此方程式无法配平：在每种物质都参加反应的情况下，没有一组整数化学计量数能使各元素和电荷都守恒。请检查化学式和电荷。</translation>
    </message>
    <message>
        <source>This equation mixes several reactions: it can be balanced in more than one independent way. Write each reaction as an equation of its own.</source>
        <translation>此方程式混合了几个反应：它可以用不止一种相互独立的方式配平。请把每个反应写成单独的方程式。</translation>
    </message>
    <message>
        <source>The coefficients of this equation are too long to show.</source>
        <translation>此方程式的化学计量数太长，无法显示。</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an element symbol: symbols begin with a capital letter.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %2 个字符处的 %1 不是元素符号：元素符号以大写字母开头。</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an element symbol.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %2 个字符处的 %1 不是元素符号。</translation>
    </message>
    <message>
        <source>The number %1 at character %2 must follow an element symbol or a closing bracket.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %2 个字符处的数字 %1 必须跟在元素符号或右括号之后。</translation>
    </message>
    <message>
        <source>The count %1 at character %2 is not allowed: a count is a whole number from 1 to %3.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;); %3: the largest count allowed</extracomment>
        <translation>第 %2 个字符处的下标 %1 不允许：下标必须是 1 到 %3 之间的整数。</translation>
    </message>
    <message>
        <source>The brackets at character %1 are nested too deeply.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %1 个字符处的括号嵌套太深。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 has no matching &apos;%3&apos;.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;); %3: the bracket that would close it</extracomment>
        <translation>第 %2 个字符处的“%1”没有对应的“%3”。</translation>
    </message>
    <message>
        <source>The brackets at character %1 hold nothing.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %1 个字符处的括号中没有内容。</translation>
    </message>
    <message>
        <source>The dot at character %1 stands inside brackets.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %1 个字符处的点位于括号内。</translation>
    </message>
    <message>
        <source>Nothing stands before the dot at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %1 个字符处的点之前没有内容。</translation>
    </message>
    <message>
        <source>%1 at character %2 cannot stand in a formula.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %2 个字符处的 %1 不能出现在化学式中。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 is never closed.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %2 个字符处的“%1”没有闭合。</translation>
    </message>
    <message>
        <source>Nothing follows the dot at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %1 个字符处的点之后没有内容。</translation>
    </message>
    <message>
        <source>%1 at character %2 holds no element symbol.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %2 个字符处的 %1 不含元素符号。</translation>
    </message>
    <message>
        <source>%1 at character %2 holds more atoms than can be counted.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %2 个字符处的 %1 所含原子数多得无法计数。</translation>
    </message>
    <message>
        <source>The charge %1 at character %2 is not a charge: write a caret, a number if it is not 1, and a sign, as in ^2+ or ^-.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %2 个字符处的电荷 %1 不是有效的电荷：请写一个脱字符（^）、一个数字（为 1 时省略）和一个正负号，如 ^2+ 或 ^-。</translation>
    </message>
    <message>
        <source>The charge %1 at character %2 is not a charge.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %2 个字符处的电荷 %1 不是有效的电荷。</translation>
    </message>
    <message>
        <source>%1 at character %2 is ambiguous: write the charge after a caret, as in Fe^3+ or SO4^2-.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %2 个字符处的 %1 有歧义：请把电荷写在脱字符（^）之后，如 Fe^3+ 或 SO4^2-。</translation>
    </message>
    <message>
        <source>%1 at character %2 is a number, not a species.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %2 个字符处的 %1 是一个数字，不是物质。</translation>
    </message>
    <message>
        <source>Two numbers stand before the species at character %1.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %1 个字符处的物质前面有两个数字。</translation>
    </message>
    <message>
        <source>%1 at character %2 has a blank inside it: write each species without blanks.</source>
        <extracomment>%1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %2 个字符处的 %1 中间有空格：每种物质都不要带空格。</translation>
    </message>
    <message>
        <source>The charge at character %1 has no formula before it.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %1 个字符处的电荷前面没有化学式。</translation>
    </message>
    <message>
        <source>The &apos;+&apos; at character %1 has no species before it.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>第 %1 个字符处的“+”前面没有物质。</translation>
    </message>
    <message>
        <source>The &apos;+&apos; at character %1 has no species after it.</source>
        <translation>第 %1 个字符处的“+”后面没有物质。</translation>
    </message>
    <message numerus="yes">
        <source>The equation is longer than %n characters.</source>
        <translation>
            <numerusform>方程式超过了 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>The equation has a second arrow at character %1: write one reaction with one arrow.</source>
        <extracomment>%1: the number of the character where it stands (5 in &quot;at character 5&quot;)</extracomment>
        <translation>方程式在第 %1 个字符处有第二个箭头：一个反应只写一个箭头。</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>no formula was entered.</source>
        <translation>未输入化学式。</translation>
    </message>
    <message>
        <source>%1 is not an element symbol (a symbol is a capital letter, maybe followed by small letters).</source>
        <translation>%1 不是元素符号（元素符号是一个大写字母，后面可能跟小写字母）。</translation>
    </message>
    <message>
        <source>%1 cannot stand here: an element symbol starts with a capital letter.</source>
        <translation>%1 不能出现在此处：元素符号以大写字母开头。</translation>
    </message>
    <message>
        <source>%1 cannot stand here: a count follows a symbol or a closing bracket.</source>
        <translation>%1 不能出现在此处：个数应跟在元素符号或右括号之后。</translation>
    </message>
    <message>
        <source>a blank cannot stand in a formula.</source>
        <translation>化学式中不能有空格。</translation>
    </message>
    <message>
        <source>%1 cannot stand in a formula.</source>
        <translation>%1 不能出现在化学式中。</translation>
    </message>
    <message>
        <source>the count %1 is 0 or starts with 0.</source>
        <translation>个数 %1 为 0 或以 0 开头。</translation>
    </message>
    <message>
        <source>at %1 the formula counts more than %2 atoms of one element.</source>
        <translation>在 %1 处，化学式中一种元素的原子数超过 %2。</translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation>%1 始终没有闭合。</translation>
    </message>
    <message>
        <source>%1 closes no parenthesis or bracket.</source>
        <translation>%1 没有闭合任何圆括号或方括号。</translation>
    </message>
    <message>
        <source>%1 does not match the bracket it closes.</source>
        <translation>%1 与它所闭合的括号不匹配。</translation>
    </message>
    <message>
        <source>the brackets closed by %1 hold nothing.</source>
        <translation>由 %1 闭合的括号内没有内容。</translation>
    </message>
    <message>
        <source>brackets are nested more than %1 deep.</source>
        <translation>括号嵌套超过 %1 层。</translation>
    </message>
    <message>
        <source>the dot %1 must stand between two parts of a formula, as in CuSO4.5H2O.</source>
        <translation>点 %1 必须位于化学式的两部分之间，如 CuSO4.5H2O。</translation>
    </message>
    <message>
        <source>the number %1 is not followed by a formula.</source>
        <translation>数字 %1 之后没有化学式。</translation>
    </message>
    <message>
        <source>No formula was entered.</source>
        <translation>未输入化学式。</translation>
    </message>
    <message>
        <source>Character %1 of %2: %3</source>
        <translation>%2 的第 %1 个字符：%3</translation>
    </message>
</context>
<context>
    <name>FormulaMass</name>
    <message>
        <source>The atomic mass stored for &quot;%1&quot; is not a positive number: %2</source>
        <translation>为“%1”存储的原子质量不是正数：%2</translation>
    </message>
    <message>
        <source>The formula cannot be read.<byte value="xd"/>
%1</source>
        <translation>无法读取该化学式。<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The element &quot;%1&quot; has no atomic mass in %2, so the mass of %3 cannot be calculated.</source>
        <translation>元素“%1”在 %2 中没有原子质量，因此无法计算 %3 的质量。</translation>
    </message>
    <message>
        <source>The mass of %1 is too large to calculate: the atomic mass of &quot;%2&quot; in %3, times its count, goes beyond the largest number the calculator holds.</source>
        <translation>%1 的质量太大，无法计算：%3 中“%2”的原子质量乘以其个数，超出了计算器能容纳的最大数。</translation>
    </message>
    <message>
        <source>The atomic mass of &quot;%1&quot; could not be read from %2.<byte value="xd"/>
Description: %3<byte value="xd"/>
Number: %4</source>
        <translation>无法从 %2 读取“%1”的原子质量。<byte value="xd"/>
描述：%3<byte value="xd"/>
编号：%4</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>个数</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <extracomment>g/mol: grams per mole</extracomment>
        <translation>质量 (g/mol)</translation>
    </message>
    <message>
        <source>% by Mass</source>
        <translation>质量分数 %</translation>
    </message>
</context>
<context>
    <name>FormulaMassSection</name>
    <message>
        <source>Enter a Formula</source>
        <translation>输入化学式</translation>
    </message>
    <message>
        <source>Ex: C10H16O3, Ca(OH)2, CuSO4·5H2O</source>
        <translation>例：C10H16O3, Ca(OH)2, CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Calculate Formula Mass</source>
        <translation>计算式量</translation>
    </message>
    <message>
        <source>Formula Mass</source>
        <translation>式量</translation>
    </message>
    <message>
        <source>Formula Mass in g/mol</source>
        <translation>式量 (g/mol)</translation>
    </message>
    <message>
        <source>Composition by mass</source>
        <translation>质量组成</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>摩尔质量计算器</translation>
    </message>
</context>
<context>
    <name>HalfLifeNote</name>
    <message>
        <source>31P is stable with 16 neutrons, 32P = %1, 33P = %2</source>
        <extracomment>a half-life note; %1 and %2: half-lives with their units (&quot;14.28 d&quot;)</extracomment>
        <translation>31P 稳定（16 个中子），32P = %1，33P = %2</translation>
    </message>
    <message>
        <source>Most copper radioisotopes have half lives of minutes or less; the longest lived, 67Cu, has a half life of %1</source>
        <extracomment>a half-life note; %1: a half-life with its unit (&quot;61.8 h&quot;)</extracomment>
        <translation>铜的大多数放射性同位素的半衰期为几分钟或更短；寿命最长的 67Cu，半衰期为 %1</translation>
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
        <translation>268Db = 约 %1</translation>
    </message>
    <message>
        <source>271Sg = about %1</source>
        <translation>271Sg = 约 %1</translation>
    </message>
    <message>
        <source>270Bh = about %1</source>
        <translation>270Bh = 约 %1</translation>
    </message>
    <message>
        <source>269Hs = about %1</source>
        <translation>269Hs = 约 %1</translation>
    </message>
    <message>
        <source>isotopes mass 279 and 281 are %1 and %2</source>
        <extracomment>a half-life note; %1, %2: half-lives with their units</extracomment>
        <translation>质量数为 279 和 281 的同位素：%1 和 %2</translation>
    </message>
    <message>
        <source>280Rg = %1</source>
        <translation>280Rg = %1</translation>
    </message>
    <message>
        <source>285Cn = about %1</source>
        <translation>285Cn = 约 %1</translation>
    </message>
    <message>
        <source>284Nh = about %1</source>
        <translation>284Nh = 约 %1</translation>
    </message>
    <message>
        <source>289Fl = about %1</source>
        <translation>289Fl = 约 %1</translation>
    </message>
    <message>
        <source>288Mc = about %1</source>
        <translation>288Mc = 约 %1</translation>
    </message>
    <message>
        <source>293Lv = about %1</source>
        <translation>293Lv = 约 %1</translation>
    </message>
    <message>
        <source>294Ts = about %1</source>
        <translation>294Ts = 约 %1</translation>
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
        <translation>239Pu：%1。最稳定的同位素是 244Pu，半衰期约为 %2</translation>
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
        <translation>266Lr = 约 %1, 262Lr = %2</translation>
    </message>
    <message>
        <source>The most stable being 247Bk = %1, 248Bk = &gt;%2, 249Bk = %3</source>
        <extracomment>a half-life note; %1, %2, %3: half-lives with their units</extracomment>
        <translation>最稳定的是 247Bk = %1，248Bk = &gt;%2，249Bk = %3</translation>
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
    <message>
        <source>The choice of language could not be saved in %1; it holds for this session only.</source>
        <extracomment>%1: the settings file&apos;s path</extracomment>
        <translation>无法将语言选择保存到 %1；仅在本次会话中有效。</translation>
    </message>
</context>
<context>
    <name>Lookups</name>
    <message>
        <source>The atomic mass stored for %1 is empty</source>
        <translation>为 %1 存储的原子质量为空</translation>
    </message>
    <message>
        <source>The atomic mass stored for %1 is not a number: %2</source>
        <translation>为 %1 存储的原子质量不是数字：%2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>…以及另外 %1 个</translation>
    </message>
    <message>
        <source>The search could not read the file %1.<byte value="xd"/>
Description: %2<byte value="xd"/>
Number: %3</source>
        <translation>查询无法读取文件 %1。<byte value="xd"/>
描述：%2<byte value="xd"/>
编号：%3</translation>
    </message>
    <message>
        <source>Sorry, no matches found.</source>
        <translation>抱歉，未找到匹配项。</translation>
    </message>
    <message numerus="yes">
        <source>%n compounds have the formula %1:</source>
        <extracomment>%n: how many compounds (two or more); %1: their formula</extracomment>
        <translation>
            <numerusform>有 %n 种化合物的化学式是 %1：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainPages</name>
    <message>
        <source>To begin a tutorial, click on its button below.</source>
        <translation>要开始一个教程，请点击下面相应的按钮。</translation>
    </message>
    <message>
        <source>Some IONS you SHOULD remember</source>
        <translation>一些你应该记住的离子</translation>
    </message>
    <message>
        <source>SO42- is sulfate. (no sub/superscripts here) SO42- means there is 4 oxygen and a negative charge of 2</source>
        <translation>SO42- 是硫酸根。（此处不用上下标）SO42- 表示有 4 个氧原子，带 2 个单位负电荷</translation>
    </message>
    <message>
        <source>NO3- is nitrate.</source>
        <translation>NO3- 是硝酸根。</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation>你知道吗？</translation>
    </message>
    <message>
        <source>Positively charged ions are called cations</source>
        <translation>带正电荷的离子称为阳离子</translation>
    </message>
    <message>
        <source>Negatively charged ions are called anions</source>
        <translation>带负电荷的离子称为阴离子</translation>
    </message>
    <message>
        <source>Valency: The number of bonds an atom can form</source>
        <translation>化合价：一个原子能形成的化学键数目</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>To start a study sheet click on one below to start.</source>
        <translation>要打开学习单，请点击下面的一项。</translation>
    </message>
    <message>
        <source>Avaliable Study Sheets</source>
        <translation>可用的学习单</translation>
    </message>
    <message>
        <source>List of Chemical Equations</source>
        <translation>化学方程式列表</translation>
    </message>
    <message>
        <source>Suppose for instance, you had a compound  and wanted to know the percentage of  particular element. You can do so here.</source>
        <translation>假设你有一种化合物，想知道其中某种元素的百分含量。可以在这里计算。</translation>
    </message>
    <message>
        <source>For ex: we have C10 H16 O3, and would like to know  the percentage of C (Carbon) that is in it.</source>
        <translation>例：我们有 C10 H16 O3，想知道其中 C（碳）的百分含量。</translation>
    </message>
    <message>
        <source>The first thing we need to  find out is the molar weight of  the entire compound C10 H 16 O3. You can use the molar mass calculator included in this program to get the molar mass of each element and multiply it by how many there are of them.  </source>
        <translation>首先要求出整个化合物 C10 H 16 O3 的摩尔质量。可以用本程序的摩尔质量计算器得到每种元素的摩尔质量，再乘以该元素的原子个数。  </translation>
    </message>
    <message>
        <source>Once you have the molar  weight  of all  of a single element  in a compound, divide that by the total molar weight and muliply it by 100 to get the percentage. Below is an example.</source>
        <translation>得到化合物中某一元素全部原子的质量后，除以总摩尔质量，再乘以 100，即得百分含量。下面是一个例子。</translation>
    </message>
    <message>
        <source>Phases / States of Matter</source>
        <translation>相 / 物态</translation>
    </message>
    <message>
        <source>How to balance Chemical Equations</source>
        <translation>如何配平化学方程式</translation>
    </message>
    <message>
        <source>Study Sheet of  Carboxylic Acids</source>
        <translation>学习单：羧酸</translation>
    </message>
    <message>
        <source>Study Sheet of Aldehydes</source>
        <translation>学习单：醛</translation>
    </message>
    <message>
        <source>Study Sheet of Alcohols</source>
        <translation>学习单：醇</translation>
    </message>
    <message>
        <source>Study Sheet of Ethers</source>
        <translation>学习单：醚</translation>
    </message>
    <message>
        <source>Study Sheet of Ketones</source>
        <translation>学习单：酮</translation>
    </message>
    <message>
        <source>Study Sheet of Hydrocarbons</source>
        <translation>学习单：烃</translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation>光速与波长、频率的关系 </translation>
    </message>
    <message>
        <source>Linear Momentum </source>
        <translation>动量 </translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation>盖-吕萨克定律</translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation>物质的量</translation>
    </message>
    <message>
        <source>Electric Current </source>
        <translation>电流 </translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation>温度换算：摄氏度换算为开尔文 </translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation>配平化学方程式</translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation>理想气体状态方程</translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation>溶液：物质的量浓度与稀释</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>Right.</source>
        <translation>正确。</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <translation>错误。答案是 %1。</translation>
    </message>
    <message>
        <source>A symbol is one capital letter, then small letters (Co is cobalt, CO is carbon monoxide).</source>
        <translation>元素符号是一个大写字母，然后是小写字母（Co 是钴，CO 是一氧化碳）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number below a billion. %2</source>
        <translation>“%1”不是小于十亿的整数。%2</translation>
    </message>
    <message>
        <source>Every substance takes part, so no coefficient is 0.</source>
        <translation>每种物质都参加反应，所以化学计量数都不为 0。</translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: divide by %1 to get %2. Not scored.</source>
        <translation>已配平，但不是最简整数比：除以 %1 得到 %2。不计分。</translation>
    </message>
    <message>
        <source>Symbols start with a capital letter, then small letters.</source>
        <translation>元素符号以大写字母开头，后面是小写字母。</translation>
    </message>
    <message>
        <source>That is not a formula. %1</source>
        <translation>这不是化学式。%1</translation>
    </message>
    <message>
        <source>Type an answer first.</source>
        <translation>请先输入答案。</translation>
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
        <translation>答案的评判方法：
- 元素符号必须先写一个大写字母，再写小写字母（Na，而不是 na 或 NA）：大小写是符号的一部分（Co 是钴，CO 是一氧化碳）。
- 名称比较时不区分大小写，也不计多余的空格；sulfur 和 sulphur、aluminium 和 aluminum、caesium 和 cesium 都算对。
- 摩尔质量与按本程序的原子质量算出的质量相差不超过 0.01 g/mol 或 0.1 %（取较大者）即为正确，因此把原子质量保留两位小数后相加也算对；数字后面可以写“g/mol”，小数点也可以写成逗号。
- 化学计量数：每种物质一个整数，按顺序，用空格分隔（不写数字的地方输入 1）。最小整数为正确答案，因为配平的方程式用它们书写。它们的整数倍也使各原子守恒，所以会与错误答案区分开，判为“已配平但不是最简整数比”，但不计分。
- 化学式与答案所含原子相同即为正确（H2O 或 OH2）。
- 有机化合物命名：按 IUPAC 规则能还原为同一结构的名称即为正确（这样的名称即使不是优先名称也算对，并会显示优先名称）；化学式是同一结构的结构简式或 SMILES 字符串即为正确（仅有分子式不够：同分异构体的分子式相同）。答案是优先名称，计算过程是其命名步骤。
- 空答案，或在需要数字的地方输入文字，不予评判：该题等待正确的输入。
按 Enter 回答一题；再按 Enter 进入下一题。每轮 10 题。</translation>
    </message>
    <message>
        <source>Press Enter to go on.</source>
        <translation>按 Enter 继续。</translation>
    </message>
    <message>
        <source>Type the molar mass as a number, such as %1 (g/mol may follow).</source>
        <extracomment>%1: an example figure, already written with the user&apos;s decimal sign</extracomment>
        <translation>请以数字输入摩尔质量，如 %1（后面可以加 g/mol）。</translation>
    </message>
    <message numerus="yes">
        <source>Type %n whole numbers, one for each substance in order, separated by blanks (for example %1).</source>
        <extracomment>%n: how many numbers; %1: an example of them (&quot;1 1 1&quot;)</extracomment>
        <translation>
            <numerusform>请输入 %n 个整数，按顺序每种物质一个，用空格分隔（例如 %1）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This equation has %n substances.</source>
        <translation>
            <numerusform>此方程式有 %n 种物质。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You typed %n numbers.</source>
        <translation>
            <numerusform>你输入了 %n 个数字。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That answer is too long: no answer here needs more than %n characters.</source>
        <translation>
            <numerusform>这个答案太长了：这里的答案都不超过 %n 个字符。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MolarMassPage</name>
    <message>
        <source>Enter the element you wish to find the  mass for, and enter the quality you need  in the second textbox. The result will  go in the Result box below.</source>
        <translation>输入要求质量的元素，并在第二个文本框中输入所需的个数。结果将显示在下方的结果框中。</translation>
    </message>
    <message>
        <source>Hint: If you click on an element in the periodic table, the element symbol will automatically be entered here.</source>
        <translation>提示：在元素周期表中点击某个元素，其元素符号会自动填入此处。</translation>
    </message>
    <message>
        <source>Enter Element Symbol</source>
        <translation>输入元素符号</translation>
    </message>
    <message>
        <source>Element Name: Ex: He</source>
        <translation>元素名称：例 He</translation>
    </message>
    <message>
        <source>Enter Element Quantity</source>
        <translation>输入元素个数</translation>
    </message>
    <message>
        <source>Quantity: 2</source>
        <translation>个数：2</translation>
    </message>
    <message>
        <source>Result in g/mol</source>
        <translation>结果 (g/mol)</translation>
    </message>
    <message>
        <source>Calculate Molar Mass</source>
        <translation>计算摩尔质量</translation>
    </message>
    <message>
        <source>Clear all text box fields</source>
        <translation>清空所有文本框</translation>
    </message>
    <message>
        <source>Molar Mass Calculator</source>
        <translation>摩尔质量计算器</translation>
    </message>
    <message>
        <source>Please enter the element quantity as a whole number from -32768 to 32767.<byte value="xd"/>
A fraction is rounded to the nearest whole number.</source>
        <translation>请以 -32768 到 32767 之间的整数输入元素个数。<byte value="xd"/>
小数会四舍五入为最接近的整数。</translation>
    </message>
    <message>
        <source>Error - Called from %1 Function - Extract_Mass</source>
        <translation>错误 - 由函数 %1 调用 - Extract_Mass</translation>
    </message>
    <message>
        <source>Description: %1<byte value="xd"/>
Number: %2</source>
        <translation>描述：%1<byte value="xd"/>
编号：%2</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; holds more than one comma or full stop, so it is not clear which is the decimal sign. Type the number without thousands separators, with one comma or one full stop for the decimals, such as 2,5 or 2.5.</source>
        <translation>“%1”中有不止一个逗号或句点，无法确定哪个是小数点。请输入不带千位分隔符的数字，用一个逗号或一个句点表示小数，如 2,5 或 2.5。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a comma: type the number without thousands separators, with a full stop for the decimals, such as 1234.5.</source>
        <translation>“%1”中有逗号：请输入不带千位分隔符的数字，用句点表示小数，如 1234.5。</translation>
    </message>
    <message>
        <source>Type digits with a comma for the decimals, such as %1.</source>
        <extracomment>%1: an example number, already written with the decimal comma</extracomment>
        <translation>请输入数字，用逗号作小数点，如 %1。</translation>
    </message>
    <message>
        <source>Type digits with a full stop for the decimal point, such as %1.</source>
        <extracomment>%1: an example number, already written with the decimal point</extracomment>
        <translation>请输入数字，用句点作小数点，如 %1。</translation>
    </message>
    <message>
        <source>Type digits with a comma for the decimals, such as %1 or %2.</source>
        <extracomment>%1 and %2: example numbers, already written with the decimal comma</extracomment>
        <translation>请输入数字，用逗号作小数点，如 %1 或 %2。</translation>
    </message>
    <message>
        <source>Type digits with a full stop for the decimal point, such as %1 or %2.</source>
        <extracomment>%1 and %2: example numbers, already written with the decimal point</extracomment>
        <translation>请输入数字，用句点作小数点，如 %1 或 %2。</translation>
    </message>
</context>
<context>
    <name>PeriodicPage</name>
    <message>
        <source>Halogens</source>
        <translation>卤素</translation>
    </message>
    <message>
        <source>Legend: Halogens</source>
        <translation>图例：卤素</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>未分类</translation>
    </message>
    <message>
        <source>Legend: Unclassified</source>
        <translation>图例：未分类</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>类金属</translation>
    </message>
    <message>
        <source>Legend: Metalloids</source>
        <translation>图例：类金属</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>镧系元素</translation>
    </message>
    <message>
        <source>Legend: Lanthanides</source>
        <translation>图例：镧系元素</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>稀有气体</translation>
    </message>
    <message>
        <source>Legend: Noble gases</source>
        <translation>图例：稀有气体</translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translation>其他非金属</translation>
    </message>
    <message>
        <source>Legend: Other non-metals</source>
        <translation>图例：其他非金属</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>锕系元素</translation>
    </message>
    <message>
        <source>Legend: Actinides</source>
        <translation>图例：锕系元素</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>非金属</translation>
    </message>
    <message>
        <source>Legend: Non-metals</source>
        <translation>图例：非金属</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>碱金属</translation>
    </message>
    <message>
        <source>Legend: Alkali Metals</source>
        <translation>图例：碱金属</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>过渡金属</translation>
    </message>
    <message>
        <source>Legend: Transition metal</source>
        <translation>图例：过渡金属</translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation>其他金属</translation>
    </message>
    <message>
        <source>Legend: Poor metals</source>
        <translation>图例：其他金属</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>碱土金属</translation>
    </message>
    <message>
        <source>Legend: Alkaline earth metals</source>
        <translation>图例：碱土金属</translation>
    </message>
    <message>
        <source>57- 71</source>
        <translation>57- 71</translation>
    </message>
    <message>
        <source>Lanthanides 57 to 71, listed below</source>
        <translation>镧系元素 57 至 71，列于下方</translation>
    </message>
    <message>
        <source>89- 103</source>
        <translation>89- 103</translation>
    </message>
    <message>
        <source>Actinides 89 to 103, listed below</source>
        <translation>锕系元素 89 至 103，列于下方</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>第 %1 族</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>第 %1 周期</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>族</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>* Elements 57-71 are Lanthanides. </source>
        <translation>* 57–71 号元素为镧系元素。</translation>
    </message>
    <message>
        <source>* Elements 89-103 are Actinides.</source>
        <translation>* 89–103 号元素为锕系元素。</translation>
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
        <translation>元素详细信息</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>元素名称：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Melting Point:</source>
        <translation>熔点：</translation>
    </message>
    <message>
        <source>Boiling Point:</source>
        <translation>沸点：</translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>物态：</translation>
    </message>
    <message>
        <source>Atomic Number: </source>
        <translation>原子序数：</translation>
    </message>
    <message>
        <source>Atomic Mass (g/mol): </source>
        <translation>原子质量 (g/mol)：</translation>
    </message>
    <message>
        <source>Classification:</source>
        <translation>分类：</translation>
    </message>
    <message>
        <source>Elections per shell:</source>
        <translation>各电子层电子数：</translation>
    </message>
    <message>
        <source>Election Configuration:</source>
        <translation>电子排布：</translation>
    </message>
    <message>
        <source>Half Life: </source>
        <translation>半衰期：</translation>
    </message>
    <message>
        <source>Periodic Table Color Legend: Color Coded.</source>
        <translation>元素周期表颜色图例：按颜色区分。</translation>
    </message>
    <message>
        <source>&amp;Colour by</source>
        <translation>着色依据(&amp;C)</translation>
    </message>
    <message>
        <source>Family (as designed)</source>
        <translation>元素类别（默认）</translation>
    </message>
    <message>
        <source>States at a temperature</source>
        <translation>某一温度下的物态</translation>
    </message>
    <message>
        <source>Phase: %1 at %2</source>
        <extracomment>the phase of the element shown, at the temperature the slider sets: &quot;Phase: solid at 300 K&quot;</extracomment>
        <translation>物态：%2 时为%1</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Name of the element: %1</source>
        <translation>元素名称：%1</translation>
    </message>
    <message>
        <source>Symbol of the element: %1</source>
        <translation>元素符号：%1</translation>
    </message>
    <message>
        <source>%1 is the symbol of %2, atomic number %3.</source>
        <translation>%1 是 %2 的元素符号，原子序数为 %3。</translation>
    </message>
    <message>
        <source>Molar mass of %1 (g/mol)</source>
        <translation>%1 的摩尔质量 (g/mol)</translation>
    </message>
    <message>
        <source>Name of the compound: %1</source>
        <translation>化合物名称：%1</translation>
    </message>
    <message>
        <source>Formula of: %1</source>
        <translation>化学式：%1</translation>
    </message>
    <message>
        <source>%1 is %2.</source>
        <translation>%1 是 %2。</translation>
    </message>
    <message>
        <source>Give the formula of: %1</source>
        <extracomment>a practice question; %1 is a condensed structural formula</extracomment>
        <translation>写出化学式：%1</translation>
    </message>
    <message>
        <source>Name the compound: %1</source>
        <translation>命名化合物：%1</translation>
    </message>
    <message>
        <source>Element names and symbols</source>
        <translation>元素名称与符号</translation>
    </message>
    <message>
        <source>Molar mass of a formula</source>
        <translation>化学式的摩尔质量</translation>
    </message>
    <message>
        <source>Balancing equations</source>
        <translation>配平方程式</translation>
    </message>
    <message>
        <source>Compound names and formulas</source>
        <translation>化合物名称与化学式</translation>
    </message>
    <message>
        <source>Name the compound / Give the formula</source>
        <translation>命名化合物 / 写出化学式</translation>
    </message>
    <message>
        <source>First 20 elements</source>
        <translation>前 20 号元素</translation>
    </message>
    <message>
        <source>Main-group elements</source>
        <translation>主族元素</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>所有元素</translation>
    </message>
    <message numerus="yes">
        <source>Balance: %1 (%n coefficients)</source>
        <extracomment>%1: the equation to balance; %n: how many coefficients it needs</extracomment>
        <translation>
            <numerusform>配平：%1（%n 个化学计量数）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Answer</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一题</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>新一轮</translation>
    </message>
    <message>
        <source>Type your answer and press Enter.</source>
        <translation>输入答案并按 Enter。</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>题目</translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation>元素：</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>种子：</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>种子</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation>你的答案：</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>你的答案</translation>
    </message>
    <message>
        <source>Questions on a worksheet:</source>
        <translation>每份练习卷的题数：</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <translation>打印练习卷…</translation>
    </message>
    <message>
        <source>How answers are marked</source>
        <translation>答案的评判方法</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Elements to practise</source>
        <translation>要练习的元素</translation>
    </message>
    <message>
        <source>Questions on a worksheet</source>
        <translation>每份练习卷的题数</translation>
    </message>
    <message>
        <source>Choose at least one exercise.</source>
        <translation>请至少选择一项练习。</translation>
    </message>
    <message>
        <source>Score: %1 of %2</source>
        <translation>得分：%1 / %2</translation>
    </message>
    <message>
        <source>Round over (seed %1)</source>
        <translation>本轮结束（种子 %1）</translation>
    </message>
    <message>
        <source>You scored %1 of %2.</source>
        <translation>你得了 %1 分（共 %2 分）。</translation>
    </message>
    <message>
        <source>Press Enter for a new round with the next seed.</source>
        <translation>按 Enter 以下一个种子开始新一轮。</translation>
    </message>
    <message>
        <source>Question %1 of %2 (seed %3)</source>
        <translation>第 %1 题，共 %2 题（种子 %3）</translation>
    </message>
    <message>
        <source> No printer is set up on this computer, so it was not printed.</source>
        <translation>此计算机上未设置打印机，因此未打印。</translation>
    </message>
    <message>
        <source> Printing failed.</source>
        <translation>打印失败。</translation>
    </message>
    <message>
        <source> It was sent to the printer.</source>
        <translation>已发送到打印机。</translation>
    </message>
    <message>
        <source>The worksheet could not be written to %1: %2</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>无法把练习卷写入 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>The worksheet (seed %1, %n questions and the answer key) was saved to %2.</source>
        <extracomment>%1: the seed, a number; %n: how many questions; %2: the file&apos;s path</extracomment>
        <translation>
            <numerusform>练习卷（种子 %1，%n 道题及答案）已保存到 %2。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print worksheet</source>
        <translation>打印练习卷</translation>
    </message>
</context>
<context>
    <name>ReferenceDb</name>
    <message>
        <source>%1 is %2, not a database file</source>
        <translation>%1 是%2，不是数据库文件</translation>
    </message>
    <message>
        <source>%1 in %2 is a %3, not a table</source>
        <translation>%2 中的 %1 是 %3，不是表</translation>
    </message>
    <message>
        <source>Reading %1 took longer than %2 ms and was stopped</source>
        <translation>读取 %1 超过 %2 ms，已停止</translation>
    </message>
    <message>
        <source>%1 is in use by another program; close it there and try again</source>
        <translation>%1 正被另一个程序使用；请在那里关闭后重试</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt SQL is not installed</source>
        <translation>未安装 Qt SQL 的 SQLite 驱动</translation>
    </message>
    <message>
        <source>Invalid table or column name in a lookup of %1</source>
        <translation>查询 %1 时表名或列名无效</translation>
    </message>
</context>
<context>
    <name>RelationWindow</name>
    <message>
        <source>Ideal gas law</source>
        <translation>理想气体状态方程</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>物质的量浓度</translation>
    </message>
    <message>
        <source>Molarity: c = m ÷ (M·V). Leave one of m, V, c empty.</source>
        <translation>物质的量浓度：c = m ÷ (M·V)。m、V、c 中留一个为空。</translation>
    </message>
    <message>
        <source>Dilution</source>
        <translation>稀释</translation>
    </message>
    <message>
        <source>Dilution: C1·V1 = C2·V2. Leave one box empty.</source>
        <translation>稀释：C1·V1 = C2·V2。留一个框为空。</translation>
    </message>
    <message>
        <source>Formula of the solute</source>
        <translation>溶质的化学式</translation>
    </message>
    <message>
        <source>Molar mass of the solute</source>
        <translation>溶质的摩尔质量</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>%1 的单位</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Calculate %1</source>
        <translation>计算%1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Ideal gas law: P·V = n·R·T, with R = %1 L·kPa/(mol·K). Leave one box empty.</source>
        <extracomment>%1: the gas constant, 8.314462618, written by the program in the user&apos;s notation</extracomment>
        <translation>理想气体状态方程：P·V = n·R·T，其中 R = %1 L·kPa/(mol·K)。请留空一个输入框。</translation>
    </message>
</context>
<context>
    <name>Relations</name>
    <message>
        <source>pressure</source>
        <translation>压强</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>amount of gas</source>
        <translation>气体的物质的量</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>mass of solute</source>
        <translation>溶质的质量</translation>
    </message>
    <message>
        <source>volume of solution</source>
        <translation>溶液的体积</translation>
    </message>
    <message>
        <source>molarity</source>
        <translation>物质的量浓度</translation>
    </message>
    <message>
        <source>concentration before dilution</source>
        <translation>稀释前的浓度</translation>
    </message>
    <message>
        <source>volume before dilution</source>
        <translation>稀释前的体积</translation>
    </message>
    <message>
        <source>concentration after dilution</source>
        <translation>稀释后的浓度</translation>
    </message>
    <message>
        <source>volume after dilution</source>
        <translation>稀释后的体积</translation>
    </message>
    <message>
        <source>Fill in every box but one; the empty box is worked out.</source>
        <translation>除一个框外全部填写；空着的框会被算出。</translation>
    </message>
    <message>
        <source>The %1 is below zero. It must be zero or more.</source>
        <translation>“%1”小于零。它必须大于或等于零。</translation>
    </message>
    <message>
        <source>Division by zero: the %1 is 0, so the empty box has no value.</source>
        <translation>除数为零：“%1”为 0，因此空着的框没有值。</translation>
    </message>
    <message>
        <source>Type the formula of the solute, so that its molar mass is known.</source>
        <translation>请输入溶质的化学式，以便得知其摩尔质量。</translation>
    </message>
    <message>
        <source>The %1 goes beyond the largest number the calculator holds.</source>
        <translation>“%1”超出了计算器能容纳的最大数。</translation>
    </message>
    <message>
        <source>result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>The answer has the significant figures of the least precise value you give, at least 3.</source>
        <translation>结果的有效数字位数与你给出的最不精确的值相同，至少 3 位。</translation>
    </message>
    <message>
        <source>The %1 is below absolute zero (0 K, %2 °C).</source>
        <extracomment>%1: the quantity&apos;s symbol and name, &quot;T (temperature)&quot;; %2: -273.15 in the user&apos;s notation</extracomment>
        <translation>%1 低于绝对零度（0 K，%2 °C）。</translation>
    </message>
    <message>
        <source>The %1 (%2) is not a number. %3</source>
        <extracomment>%1: the quantity&apos;s symbol; %2: its name; %3: how to type a number (&quot;Type digits with a full stop ... such as 101.3 or 2.5E-3.&quot;)</extracomment>
        <translation>%1（%2）不是数字。%3</translation>
    </message>
</context>
<context>
    <name>SolverWindow</name>
    <message>
        <source>Division by zero</source>
        <translation>除数为零</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>溢出</translation>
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
        <translation>c（光速）</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>λ (wavelength)</source>
        <translation>λ（波长）</translation>
    </message>
    <message>
        <source>v (frequency)</source>
        <translation>v（频率）</translation>
    </message>
    <message>
        <source>Calculate </source>
        <translation>计算 </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>p = mv</source>
        <translation>p = mv</translation>
    </message>
    <message>
        <source>p (linear momentum)</source>
        <translation>p（动量）</translation>
    </message>
    <message>
        <source>m (mass)</source>
        <translation>m（质量）</translation>
    </message>
    <message>
        <source>v (velocity)</source>
        <translation>v（速度）</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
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
        <translation>I（电流）</translation>
    </message>
    <message>
        <source>q (charge)</source>
        <translation>q（电荷量）</translation>
    </message>
    <message>
        <source>t (time)</source>
        <translation>t（时间）</translation>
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
        <translation>V（体积）</translation>
    </message>
    <message>
        <source>t (temperature)</source>
        <translation>t（温度）</translation>
    </message>
    <message>
        <source>K (constant)</source>
        <translation>K（常数）</translation>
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
        <translation>n（物质的量）</translation>
    </message>
    <message>
        <source>M (molar mass)</source>
        <translation>M（摩尔质量）</translation>
    </message>
    <message>
        <source>K = (degrees celcius) + 273</source>
        <translation>K = (摄氏度) + 273</translation>
    </message>
    <message>
        <source>K (temperature in Kelvin)</source>
        <translation>K（开尔文温度）</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>摄氏度</translation>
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
        <translation>克</translation>
    </message>
    <message>
        <source>moles</source>
        <translation>摩尔</translation>
    </message>
    <message>
        <source>particles</source>
        <extracomment>%1: the Avogadro constant, 6.02214076E+23 in the user&apos;s notation</extracomment>
        <translation>粒子</translation>
    </message>
    <message>
        <source>L at STP</source>
        <extracomment>%1: the molar volume, 22.711 in the user&apos;s notation</extracomment>
        <translation>L（标准状况）</translation>
    </message>
    <message>
        <source>L at 1 atm</source>
        <extracomment>%1: the molar volume, 22.414 in the user&apos;s notation</extracomment>
        <translation>L（1 atm）</translation>
    </message>
    <message>
        <source>mL of solution</source>
        <translation>mL 溶液</translation>
    </message>
    <message>
        <source>millilitres of a solution of the molarity given beside it</source>
        <translation>物质的量浓度如旁边所示的溶液的毫升数</translation>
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
        <translation>理论产量 %1</translation>
    </message>
    <message>
        <source>limiting: %1 used up</source>
        <translation>限量反应物：%1 耗尽</translation>
    </message>
    <message>
        <source>%1 used, %2 left over</source>
        <translation>消耗 %1，剩余 %2</translation>
    </message>
    <message>
        <source>%1 needed</source>
        <translation>需要 %1</translation>
    </message>
    <message>
        <source>1. Each amount given, in moles:</source>
        <translation>1. 每个给出的量，以摩尔计：</translation>
    </message>
    <message>
        <source>2. Moles ÷ coefficient for each reactant given; the smallest limits the reaction:</source>
        <translation>2. 对每个给出的反应物求 物质的量 ÷ 化学计量数；最小者限制反应：</translation>
    </message>
    <message>
        <source>   %1: %2 mol ÷ %3 = %4 mol</source>
        <translation>   %1：%2 mol ÷ %3 = %4 mol</translation>
    </message>
    <message>
        <source>   The limiting reagent is %1.</source>
        <translation>   限量反应物是 %1。</translation>
    </message>
    <message>
        <source>2. No reactant given: the reaction runs as far as %1 asks.</source>
        <translation>2. 未给出反应物：反应进行到 %1 所要求的程度。</translation>
    </message>
    <message>
        <source>3. Mole ratios from the coefficients:</source>
        <translation>3. 由化学计量数得出的物质的量之比：</translation>
    </message>
    <message>
        <source>   %1: %2 mol %3 × %4/%5 = %6 mol %1</source>
        <translation>   %1：%2 mol %3 × %4/%5 = %6 mol %1</translation>
    </message>
    <message>
        <source>4. Back to the units shown:</source>
        <translation>4. 换算回所显示的单位：</translation>
    </message>
    <message>
        <source>   %1 left over: %2 mol − %3 mol = %4</source>
        <translation>   %1 剩余：%2 mol − %3 mol = %4</translation>
    </message>
    <message>
        <source>Enter an amount for at least one species.</source>
        <translation>请至少为一种物质输入量。</translation>
    </message>
    <message>
        <source>The amount of %1 is below zero. An amount or a molarity is zero or more.</source>
        <translation>%1 的量小于零。量或物质的量浓度应大于或等于零。</translation>
    </message>
    <message>
        <source>%1 has no molar mass, so its amount cannot be in grams. Choose moles or particles.</source>
        <translation>%1 没有摩尔质量，因此其量不能以克表示。请选择摩尔或粒子。</translation>
    </message>
    <message>
        <source>Millilitres of a solution of %1 need its molarity (mol/L), above zero.</source>
        <translation>%1 溶液的毫升数需要其物质的量浓度（mol/L），且大于零。</translation>
    </message>
    <message>
        <source>The amounts for %1 go beyond the largest number the calculator holds.</source>
        <translation>%1 的量超出了计算器能容纳的最大数。</translation>
    </message>
    <message>
        <source>The theoretical yield of %1 is zero, so no percent yield follows.</source>
        <translation>%1 的理论产量为零，因此无法得出产率。</translation>
    </message>
    <message>
        <source>Amounts typed for products are not used while reactants have amounts: the reactants decide.</source>
        <translation>只要反应物有量，为生成物输入的量就不使用：由反应物决定。</translation>
    </message>
    <message>
        <source>particles (atoms, molecules or ions), %1 per mole</source>
        <translation>粒子（原子、分子或离子），每摩尔 %1 个</translation>
    </message>
    <message>
        <source>litres of gas at STP, 0 °C and 100 kPa: %1 L/mol</source>
        <translation>标准状况（STP，0 °C、100 kPa）下气体的升数：%1 L/mol</translation>
    </message>
    <message>
        <source>litres of gas at 0 °C and 1 atm: %1 L/mol</source>
        <translation>0 °C、1 atm 下气体的升数：%1 L/mol</translation>
    </message>
    <message numerus="yes">
        <source>Results are rounded to %n significant figures.</source>
        <translation>
            <numerusform>结果四舍五入保留 %n 位有效数字。</numerusform>
        </translation>
    </message>
    <message>
        <source>The amount of %1 is not a number. %2</source>
        <extracomment>%1: a formula; %2: how to type a number (&quot;Type digits with a full stop ... such as 10.0 or 2.5E-3.&quot;)</extracomment>
        <translation>%1 的量不是数字。%2</translation>
    </message>
    <message>
        <source>The actual yield is not a number. %1</source>
        <extracomment>%1: how to type a number (&quot;Type digits with a full stop for the decimal point, such as 25.0.&quot;)</extracomment>
        <translation>实际产量不是数字。%1</translation>
    </message>
    <message>
        <source>Results have the significant figures of the least precise amount you give, at least %1. STP is 0 °C and 100 kPa (%2 L/mol); 0 °C and 1 atm is %3 L/mol.</source>
        <extracomment>%1: a count of figures; %2 and %3: molar volumes in L/mol, already in the user&apos;s notation</extracomment>
        <translation>结果的有效数字位数与你给出的最不精确的量相同，至少 %1 位。标准状况（STP）为 0 °C 和 100 kPa（%2 L/mol）；0 °C 和 1 atm 下为 %3 L/mol。</translation>
    </message>
</context>
<context>
    <name>StructuralFormula</name>
    <message>
        <source>No formula was entered.</source>
        <translation>未输入化学式。</translation>
    </message>
    <message>
        <source>%1 cannot stand in a structural formula.</source>
        <translation>%1 不能出现在结构式中。</translation>
    </message>
    <message>
        <source>%1 is not read as part of a structure (only C, H, N, O, S and the halogens are).</source>
        <translation>%1 不会被读作结构的一部分（只有 C、H、N、O、S 和卤素会）。</translation>
    </message>
    <message>
        <source>%1 counts atoms that bond more than once: how they join is not written.</source>
        <translation>%1 计数的原子形成不止一个键：没有写出它们如何连接。</translation>
    </message>
    <message>
        <source>%1 gives an atom more bonds than its valence.</source>
        <translation>%1 使某原子的键数超过其化合价。</translation>
    </message>
    <message>
        <source>%1 leaves an atom with a bond to nothing.</source>
        <translation>%1 使某原子留有一个不连接任何原子的键。</translation>
    </message>
    <message>
        <source>%1 describes several molecules that no bond joins, not one compound.</source>
        <translation>%1 描述的是几个没有键相连的分子，而不是一种化合物。</translation>
    </message>
    <message>
        <source>%1 is never closed.</source>
        <translation>%1 始终没有闭合。</translation>
    </message>
    <message>
        <source>%1 closes no parenthesis.</source>
        <translation>%1 没有闭合任何括号。</translation>
    </message>
    <message>
        <source>%1 holds nothing.</source>
        <translation>%1 内没有内容。</translation>
    </message>
    <message>
        <source>the bond %1 needs an atom on either side.</source>
        <translation>键 %1 两侧都需要有原子。</translation>
    </message>
    <message>
        <source>%1 describes more atoms than a structural formula is read for.</source>
        <translation>%1 描述的原子数超过结构式可读取的数目。</translation>
    </message>
    <message>
        <source>%1 has no carbon: it is matched by its element counts.</source>
        <translation>%1 不含碳：按其各元素的原子数进行匹配。</translation>
    </message>
    <message>
        <source>%1 does not say how sulfur and oxygen are bonded.</source>
        <translation>%1 没有说明硫和氧如何成键。</translation>
    </message>
</context>
<context>
    <name>StudySheet</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Formula:</source>
        <translation>化学式：</translation>
    </message>
    <message>
        <source>State in atmospheric conditions:</source>
        <extracomment>the column heading of the hydrocarbons&apos; states (gas, liquid, solid); one line of at most 32 narrow letters</extracomment>
        <translation>常温常压下的状态：</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>气态</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>液态</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>固态</translation>
    </message>
    <message>
        <source>Close Me</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close  Me</source>
        <translation>关闭</translation>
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
        <translation>天</translation>
    </message>
    <message>
        <source>a</source>
        <extracomment>the year after a half-life (&quot;1600 a&quot;): the symbol &quot;a&quot; where school books of the language write years so (German), otherwise the language&apos;s word as its books write it after a figure (French &quot;ans&quot;, Spanish &quot;años&quot;)</extracomment>
        <translation>年</translation>
    </message>
    <message>
        <source>million years</source>
        <extracomment>millions of years after a figure (&quot;4.21 million years&quot;)</extracomment>
        <translation>百万年</translation>
    </message>
    <message>
        <source>billion years</source>
        <extracomment>thousands of millions of years after a figure (&quot;14.05 billion years&quot;)</extracomment>
        <translation>十亿年</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>What are states and phases of matter?</source>
        <translation>什么是物态和相？</translation>
    </message>
    <message>
        <source>A phase or otherwise known as a state, is matter that is in a single homogenous form that has no different parts within it. For example solid ice would not have gas inside of it, however there can be places where one state transforms into another. Such as ice becomming liquid, or vice versa. This is called a transitional phase.</source>
        <translation>相（也称为状态）是指单一均匀形式、内部没有不同部分的物质。例如固态的冰内部不会有气体，但可以有一种状态转变为另一种状态的地方，比如冰变成液态，或者反过来。这称为物态变化。</translation>
    </message>
    <message>
        <source>There are 3 commonly accepted states / phases of matter. They are &quot;solid, liquid, and gas.</source>
        <translation>公认的物质状态有 3 种：“固态、液态和气态”。</translation>
    </message>
    <message>
        <source>What  is chemical equation balancing and how do I do it?</source>
        <translation>什么是化学方程式的配平？怎样配平？</translation>
    </message>
    <message>
        <source>What chemical equation balancing is, is numerically making both sides of an equation even. In other words making sure there are the same number of elements on both sides. For example...</source>
        <translation>配平化学方程式，就是使方程式两边在数量上相等。换句话说，要确保两边每种元素的原子数目相同。例如……</translation>
    </message>
    <message>
        <source> To balance Cu + O2 ----&gt; Cu2O, these are the steps you would take.</source>
        <translation> 要配平 Cu + O2 ----&gt; Cu2O，应按以下步骤进行。</translation>
    </message>
    <message>
        <source>1) Identify how many of each element are on each side. In this case, on the left side, there is 1 Cu and 2 O. On the right side, there is 2 Cu and 1 O. Therefore if you put a 2 infront of the Cu on the Cu20 to become 2Cu2O, it would make 2O, however since there was a Cu2, and those numbers after and multipled by the number before ( in this case 2x2 = 4). We would end up with 4Cu.  Therefore, to make the left side Cu even, we would put a 4 infont of that Cu. So the final balanced equation would be 4Cu   +    O2 ----&gt;    2Cu2O. If you would like assistance doing hard equations, sign onto live help! </source>
        <translation>1) 先数出每边每种元素各有多少个原子。本例中，左边有 1 个 Cu 和 2 个 O，右边有 2 个 Cu 和 1 个 O。所以如果在 Cu2O 前面写 2，成为 2Cu2O，就有 2 个 O；但因为那里是 Cu2，元素符号后的数字要乘以前面的数字（本例为 2x2 = 4），于是得到 4 个 Cu。因此，为了使左边的 Cu 相等，要在那个 Cu 前面写 4。最终配平的方程式为 4Cu   +    O2 ----&gt;    2Cu2O。如果在配平难的方程式时需要帮助，请登录在线帮助！ </translation>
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
        <translation>关于 Vorelle</translation>
    </message>
    <message>
        <source>Compound Name Database Search </source>
        <translation>化合物名称数据库查询 </translation>
    </message>
    <message>
        <source>Compound Symbol Search</source>
        <translation>化合物化学式查询</translation>
    </message>
    <message>
        <source>Vorelle| Measurement Conversions = Distances</source>
        <translation>Vorelle| 单位换算 = 长度</translation>
    </message>
    <message>
        <source>Balance a Chemical Equation</source>
        <translation>配平化学方程式</translation>
    </message>
    <message>
        <source>Vorelle - Carboxylic Acids</source>
        <translation>Vorelle - 羧酸</translation>
    </message>
    <message>
        <source>Vorelle - Aldehydes</source>
        <translation>Vorelle - 醛</translation>
    </message>
    <message>
        <source>Vorelle - Alcohols</source>
        <translation>Vorelle - 醇</translation>
    </message>
    <message>
        <source>Vorelle - Ethers</source>
        <translation>Vorelle - 醚</translation>
    </message>
    <message>
        <source>Vorelle - Ketones</source>
        <translation>Vorelle - 酮</translation>
    </message>
    <message>
        <source>Vorelle - Hydrocarbons</source>
        <translation>Vorelle - 烃</translation>
    </message>
    <message>
        <source>Vorelle - Practice</source>
        <translation>Vorelle - 练习</translation>
    </message>
    <message>
        <source>Vorelle - Plot</source>
        <translation>Vorelle - 图表</translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation>命名与绘制</translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Matter Phases</source>
        <translation>Vorelle 教程| 物态</translation>
    </message>
    <message>
        <source>Vorelle Tutorials| Balancing Chemical Equations</source>
        <translation>Vorelle 教程| 配平化学方程式</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>同位素</translation>
    </message>
    <message>
        <source>Chart of the Nuclides</source>
        <translation>核素图</translation>
    </message>
    <message>
        <source>Radioactive Decay</source>
        <translation>放射性衰变</translation>
    </message>
    <message>
        <source>Ideal Gas Law</source>
        <translation>理想气体状态方程</translation>
    </message>
    <message>
        <source>Solutions: Molarity and Dilution</source>
        <translation>溶液：物质的量浓度与稀释</translation>
    </message>
    <message>
        <source>Speed of Light to Wavelength and Frequency Relationship </source>
        <translation>光速与波长、频率的关系 </translation>
    </message>
    <message>
        <source>Linear Momentum</source>
        <translation>动量</translation>
    </message>
    <message>
        <source>Electric Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Charles&apos; Law</source>
        <translation>盖-吕萨克定律</translation>
    </message>
    <message>
        <source>Number of Moles</source>
        <translation>物质的量</translation>
    </message>
    <message>
        <source>Temperature in Kelvin from Degrees Celsius Conversion </source>
        <translation>温度换算：摄氏度换算为开尔文 </translation>
    </message>
</context>
<context>
    <name>WorkedExample</name>
    <message>
        <source>wt of C</source>
        <extracomment>&quot;wt&quot;: weight (mass); &quot;mol. wt&quot;: molecular weight (molar mass). C_10H_16O_3: keep as is (&quot;_&quot; starts a subscript). %1: a percentage figure, written by the program</extracomment>
        <translation>C 的质量</translation>
    </message>
    <message>
        <source>mol. wt of C_10H_16O_3</source>
        <translation>C_10H_16O_3 的摩尔质量</translation>
    </message>
    <message>
        <source>wt of H</source>
        <translation>H 的质量</translation>
    </message>
    <message>
        <source>wt of O</source>
        <translation>O 的质量</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is carbon.</source>
        <translation> x 100% = %1%（化合物中碳的质量分数）。</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is hydrogen.</source>
        <translation> x 100% = %1%（化合物中氢的质量分数）。</translation>
    </message>
    <message>
        <source> x 100% = %1% of the compound is oxygen.</source>
        <translation> x 100% = %1%（化合物中氧的质量分数）。</translation>
    </message>
    <message>
        <source>Worked example: %C = (10 x %1) / %2 x 100% = %3% carbon; %H = (16 x %4) / %2 x 100% = %5% hydrogen; %O = (3 x %6) / %2 x 100% = %7% oxygen</source>
        <extracomment>the worked example read aloud; keep &quot;%C&quot;, &quot;%H&quot; and &quot;%O&quot; as they are. %1 to %7: figures written by the program (12.01, 184.2, 65.20, 1.008, 8.76, 16.00, 26.06)</extracomment>
        <translation>例题：%C = (10 x %1) / %2 x 100% = %3% 碳；%H = (16 x %4) / %2 x 100% = %5% 氢；%O = (3 x %6) / %2 x 100% = %7% 氧</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Save worksheet as PDF</source>
        <translation>将练习卷保存为 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1，种子 %2</translation>
    </message>
    <message>
        <source>Vorelle practice worksheet</source>
        <translation>Vorelle 练习卷</translation>
    </message>
    <message>
        <source>Name: ______________________________    Date: ________________</source>
        <translation>姓名：______________________________    日期：________________</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>答案</translation>
    </message>
    <message numerus="yes">
        <source>Seed %1 · %n questions · %2</source>
        <extracomment>%1: the seed, a number; %n: how many questions; %2: the kinds of question, joined by commas</extracomment>
        <translation>
            <numerusform>种子 %1 · %n 道题 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The worksheet could not be drawn.</source>
        <translation>无法绘制练习卷。</translation>
    </message>
</context>
<context>
    <name>app::ChemistryMain</name>
    <message>
        <source>&amp;Name and Draw…</source>
        <translation>命名与绘制(&amp;N)…</translation>
    </message>
    <message>
        <source>&amp;Plot properties…</source>
        <translation>性质图表(&amp;P)…</translation>
    </message>
</context>
<context>
    <name>app::ViewMenu</name>
    <message>
        <source>Isotopes…</source>
        <translation>同位素…</translation>
    </message>
    <message>
        <source>Chart of the Nuclides…</source>
        <translation>核素图…</translation>
    </message>
    <message>
        <source>Radioactive Decay…</source>
        <translation>放射性衰变…</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Give the time with --time and a unit: vorelle decay C-14 --time 11400y.</source>
        <translation>请用 --time 加单位给出时间：vorelle decay C-14 --time 11400y。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation>“%1”不是表中的核素。请写成 C-14、14C 或 carbon-14。</translation>
    </message>
    <message>
        <source>%1 (%2), stable</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14)</extracomment>
        <translation>%1（%2），稳定</translation>
    </message>
    <message>
        <source>%1 (%2), half-life %3</source>
        <extracomment>%1 the nuclide&apos;s symbol (C-14), %2 its name (carbon-14), %3 the half-life with its unit</extracomment>
        <translation>%1（%2），半衰期 %3</translation>
    </message>
    <message>
        <source>All of it is left after %1; one mole has no activity (0 Bq).</source>
        <translation>经过 %1 后全部剩余；1 mol 的活度为零（0 Bq）。</translation>
    </message>
    <message>
        <source>The evaluation gives no half-life for %1 (%2).</source>
        <extracomment>%1 the nuclide&apos;s symbol, %2 what the table says of its half-life (unknown, particle-unstable)</extracomment>
        <translation>评价数据未给出 %1 的半衰期（%2）。</translation>
    </message>
    <message>
        <source>After %1 (%2 half-lives): fraction left %3 (%4 %)</source>
        <translation>经过 %1（%2 个半衰期）后：剩余分数 %3（%4 %）</translation>
    </message>
    <message>
        <source>Decay constant: %1 per second</source>
        <translation>衰变常数：每秒 %1</translation>
    </message>
    <message>
        <source>Activity of one mole: %1 Bq at the start, %2 Bq after %3</source>
        <extracomment>%1 and %2 activities in becquerel, %3 the time with its unit</extracomment>
        <translation>1 mol 的活度：开始时 %1 Bq，经过 %3 后 %2 Bq</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <extracomment>Column headings of the nuclides of an element; &quot;u&quot; is the atomic mass unit.</extracomment>
        <translation>核素</translation>
    </message>
    <message>
        <source>Mass (u)</source>
        <translation>质量 (u)</translation>
    </message>
    <message>
        <source>Abundance</source>
        <translation>天然丰度</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>半衰期</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>衰变</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, Z = %3): %n nuclides
</source>
        <extracomment>%1 the element&apos;s name, %2 its symbol, %3 its atomic number, %n how many nuclides follow</extracomment>
        <translation>
            <numerusform>%1（%2，Z = %3）：%n 种核素
</numerusform>
        </translation>
    </message>
    <message>
        <source>Relative atomic mass from abundances: %1 (standard atomic weight %2)</source>
        <translation>由天然丰度求得的相对原子质量：%1（标准原子量 %2）</translation>
    </message>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation>%1（在第 %2 个字符处停止读取）</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>无法生成结构图</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file, %2 the reason</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>name by the rules:</source>
        <translation>系统命名：</translation>
    </message>
    <message>
        <source>condensed formula:</source>
        <translation>结构简式：</translation>
    </message>
    <message>
        <source>retained name:</source>
        <translation>保留名：</translation>
    </message>
    <message>
        <source>molecular formula:</source>
        <translation>分子式：</translation>
    </message>
    <message>
        <source>molar mass:</source>
        <translation>摩尔质量：</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>InChIKey:</source>
        <translation>InChIKey：</translation>
    </message>
    <message>
        <source>steps:</source>
        <translation>步骤：</translation>
    </message>
    <message>
        <source>vorelle plot: %1
Try &quot;vorelle plot --help&quot;.
</source>
        <translation>vorelle plot：%1
请尝试“vorelle plot --help”。
</translation>
    </message>
    <message>
        <source>a property of the elements against another, as SVG, PNG or CSV (vorelle plot --help)</source>
        <translation>元素的一种性质对另一种性质的图，格式为 SVG、PNG 或 CSV（vorelle plot --help）</translation>
    </message>
    <message>
        <source>%1 needs an atomic number from 1 to 118</source>
        <translation>%1 需要 1 到 118 的原子序数</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 需要文件名</translation>
    </message>
    <message>
        <source>give one of --svg, --png and --csv</source>
        <translation>--svg、--png 和 --csv 只能给出一个</translation>
    </message>
    <message>
        <source>give two quantities, X and Y (vorelle plot --list names them)</source>
        <translation>请给出两个物理量 X 和 Y（vorelle plot --list 会列出它们）</translation>
    </message>
    <message>
        <source>unknown quantity &quot;%1&quot; (vorelle plot --list names them)</source>
        <translation>未知物理量“%1”（vorelle plot --list 会列出它们）</translation>
    </message>
    <message>
        <source>--from %1 lies above --to %2</source>
        <translation>--from %1 大于 --to %2</translation>
    </message>
    <message>
        <source>vorelle plot: %1
</source>
        <translation>vorelle plot：%1
</translation>
    </message>
    <message>
        <source>%1 needs a time: a number and a unit, such as 2 d</source>
        <translation>%1 需要一个时间：一个数字和一个单位，如 2 d</translation>
    </message>
    <message>
        <source>%1 needs a file name: standard output carries the answer</source>
        <extracomment>%1 --svg or --png</extracomment>
        <translation>%1 需要一个文件名：标准输出用于输出答案</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <extracomment>%1 the option as typed</extracomment>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot; for the %2 command</source>
        <translation>%2 命令没有选项“%1”</translation>
    </message>
    <message>
        <source>%1 is given twice; give it once</source>
        <extracomment>%1 an option such as --from</extracomment>
        <translation>%1 给出了两次；只需给出一次</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 an option such as --zero</extracomment>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to 8</source>
        <translation>%1 需要 1 到 8 之间的整数</translation>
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
        <translation>用法：vorelle plot X Y [--from Z] [--to Z] [--celsius] [--zero] [--svg FILE | --png FILE [--scale N] | --csv FILE]
      vorelle plot --list
以元素的一种性质（Y）对另一种性质（X）作图，与绘图窗口所画的相同。
不给文件时，图中的点以 CSV 格式写到标准输出。

  --from Z, --to Z  原子序数的范围（默认 1 到 118）
  --celsius         温度用摄氏度而不用开尔文（仅用于温度）
  --zero            两条坐标轴都从零开始
  --svg FILE        SVG 格式的图片
  --png FILE        PNG 格式的图片，每像素 --scale N 个像素（1 到 8，默认 2）
  --csv FILE        CSV 格式的图中各点
  --list            各个量及其键名
FILE 为“-”时表示标准输出（仅当标准输出不是终端时才输出 PNG 图片）。每个选项只写一次；
已有的 FILE 只有在新文件完整写好后才被替换。
</translation>
    </message>
    <message>
        <source>vorelle plot: cannot write %1: %2
</source>
        <extracomment>%1 a file name, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>vorelle plot：无法写入 %1：%2
</translation>
    </message>
    <message>
        <source>vorelle plot: the picture could not be made
</source>
        <translation>vorelle plot：无法生成图片
</translation>
    </message>
    <message>
        <source>%1 does not apply to the plot command (its CSV output is for scripts)</source>
        <extracomment>%1 --json or --version</extracomment>
        <translation>%1 不适用于 plot 命令（它的 CSV 输出供脚本使用）</translation>
    </message>
    <message>
        <source>--scale applies only to a PNG picture (--png FILE)</source>
        <translation>--scale 只适用于 PNG 图片（--png FILE）</translation>
    </message>
    <message>
        <source>a PNG picture is not for a terminal: send standard output to a file or a program</source>
        <translation>PNG 图片不能输出到终端：请把标准输出重定向到文件或程序</translation>
    </message>
    <message>
        <source>--celsius applies only to a temperature (melting-point, boiling-point)</source>
        <translation>--celsius 只适用于温度（melting-point、boiling-point）</translation>
    </message>
    <message>
        <source>%1 needs a temperature: a number and K or °C, such as 500K</source>
        <translation>%1 需要一个温度：一个数值加 K 或 °C，例如 500K</translation>
    </message>
    <message>
        <source>%1 needs the titrant, such as &quot;0.1 M NaOH&quot;</source>
        <translation>%1 需要滴定剂，例如 &quot;0.1 M NaOH&quot;</translation>
    </message>
    <message>
        <source>%1 needs a solution, such as &quot;0.1 M NaCl&quot;</source>
        <translation>%1 需要一种溶液，例如 &quot;0.1 M NaCl&quot;</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <extracomment>%1 what is wrong, %2 the position in the text (counted from 1)</extracomment>
        <translation>%1（在第 %2 个字符处）</translation>
    </message>
    <message>
        <source>pH %1, pOH %2, [H3O+] = %3 mol/L, [OH−] = %4 mol/L</source>
        <extracomment>%1 pH, %2 pOH, %3 and %4 concentrations in mol/L</extracomment>
        <translation>pH %1，pOH %2，[H3O+] = %3 mol/L，[OH−] = %4 mol/L</translation>
    </message>
    <message>
        <source>Classroom shortcut:</source>
        <translation>课堂近似算法：</translation>
    </message>
    <message>
        <source>No classroom shortcut for this mixture: only the exact answer.</source>
        <translation>此混合物没有课堂近似算法：只有精确结果。</translation>
    </message>
    <message>
        <source>Give the titrant with --with: vorelle titrate &quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;.</source>
        <translation>请用 --with 给出滴定剂：vorelle titrate &quot;25 mL 0.1 M CH3COOH&quot; --with &quot;0.1 M NaOH&quot;。</translation>
    </message>
    <message>
        <source>Give the analyte&apos;s volume in mL first: &quot;25 mL 0.1 M CH3COOH&quot;.</source>
        <translation>请先给出被滴定溶液的体积（mL）：&quot;25 mL 0.1 M CH3COOH&quot;。</translation>
    </message>
    <message>
        <source>Equivalence point: %1 mL, pH %2</source>
        <extracomment>%1 a volume in mL, %2 the pH</extracomment>
        <translation>化学计量点：%1 mL，pH %2</translation>
    </message>
    <message>
        <source>Half-equivalence: %1 mL, pH %2 (= pKa)</source>
        <extracomment>%1 a volume in mL, %2 the pH (= pKa)</extracomment>
        <translation>半中和点：%1 mL，pH %2（= pKa）</translation>
    </message>
    <message>
        <source>Buffer region: %1 to %2 mL</source>
        <extracomment>%1 and %2 volumes in mL</extracomment>
        <translation>缓冲区间：%1 至 %2 mL</translation>
    </message>
    <message>
        <source>Indicators for the steep part: %1</source>
        <extracomment>the names of indicators follow, in English</extracomment>
        <translation>适用于突跃部分的指示剂：%1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Give the solution after --in as &quot;0.1 M NaCl&quot;.</source>
        <translation>请在 --in 之后这样给出溶液：&quot;0.1 M NaCl&quot;。</translation>
    </message>
    <message>
        <source>%1 is not a salt whose ions are known.</source>
        <translation>%1 不是离子已知的盐。</translation>
    </message>
    <message>
        <source>Name a salt: vorelle solubility AgCl.</source>
        <translation>请给出一种盐：vorelle solubility AgCl。</translation>
    </message>
    <message>
        <source>%1 is not in the table of solubility products.</source>
        <translation>%1 不在溶度积表中。</translation>
    </message>
    <message>
        <source>%1: Ksp = %2, solubility %3 mol/L = %4 g/L</source>
        <extracomment>%1 the salt, %2 Ksp, %3 mol/L, %4 g/L</extracomment>
        <translation>%1：Ksp = %2，溶解度 %3 mol/L = %4 g/L</translation>
    </message>
    <message>
        <source>E°cell = %1 V</source>
        <extracomment>%1 the voltage in volts</extracomment>
        <translation>E°(电池) = %1 V</translation>
    </message>
    <message>
        <source>Positive electrode: %1</source>
        <translation>正极：%1</translation>
    </message>
    <message>
        <source>It runs as written: %1</source>
        <translation>按所写方向进行：%1</translation>
    </message>
    <message>
        <source>It runs the other way: %1</source>
        <translation>按相反方向进行：%1</translation>
    </message>
    <message>
        <source>ΔrG° = −nFE° = %1 kJ/mol (n = %2)</source>
        <extracomment>%1 the number of electrons, %2 kJ/mol</extracomment>
        <translation>ΔrG° = −nFE° = %1 kJ/mol (n = %2)</translation>
    </message>
    <message>
        <source>%1 (PubChem&apos;s name)</source>
        <extracomment>%1 a compound&apos;s name as the compound tables (from PubChem) give it</extracomment>
        <translation>%1（PubChem 中的名称）</translation>
    </message>
    <message>
        <source>none (beyond the naming rules)</source>
        <translation>无（超出命名规则）</translation>
    </message>
    <message>
        <source>name in the compound tables (PubChem):</source>
        <translation>化合物表中的名称（PubChem）：</translation>
    </message>
    <message>
        <source>No standard data for %1: no totals are given.</source>
        <extracomment>%1 the species the data table lacks, joined by commas</extracomment>
        <translation>没有 %1 的标准数据：不给出总和。</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>Press OK</source>
        <extracomment>The name a screen reader gives the picture of an &quot;OK&quot; button that closes a window</extracomment>
        <translation>按“确定”</translation>
    </message>
    <message>
        <source>Compound names are given in English.</source>
        <extracomment>shown beside compound names, which are only available in English</extracomment>
        <translation>化合物名称以英文给出。</translation>
    </message>
</context>
<context>
    <name>decay</name>
    <message>
        <source>The starting amount must be a number greater than zero.</source>
        <translation>初始量必须是大于零的数。</translation>
    </message>
    <message>
        <source>The amount left must be a number greater than zero.</source>
        <translation>剩余量必须是大于零的数。</translation>
    </message>
    <message>
        <source>The time must be a number of zero or more; time does not run backwards.</source>
        <translation>时间必须是大于或等于零的数；时间不会倒流。</translation>
    </message>
    <message>
        <source>The half-life must be a number greater than zero.</source>
        <translation>半衰期必须是大于零的数。</translation>
    </message>
    <message>
        <source>The amount left cannot be more than the starting amount.</source>
        <translation>剩余量不能大于初始量。</translation>
    </message>
    <message>
        <source>Nothing has decayed, so the half-life cannot be worked out.</source>
        <translation>没有发生衰变，因此无法算出半衰期。</translation>
    </message>
    <message>
        <source>Some of it has decayed in no time: the half-life cannot be worked out.</source>
        <translation>有一部分在零时间内衰变了：无法算出半衰期。</translation>
    </message>
    <message>
        <source>The answer is too large for a number.</source>
        <translation>结果太大，无法表示为数字。</translation>
    </message>
    <message>
        <source>So many half-lives have passed that the amount left is too small for a number.</source>
        <translation>经过的半衰期太多，剩余量太小，无法表示为数字。</translation>
    </message>
    <message>
        <source>The half-life is too small for a number.</source>
        <translation>半衰期太小，无法表示为数字。</translation>
    </message>
    <message>
        <source>The time is too large for a number.</source>
        <translation>时间太大，无法表示为数字。</translation>
    </message>
    <message>
        <source>A time is a number and a unit: 11400y, 3d, 2.5h, 90min or 45s.</source>
        <translation>时间由数字和单位组成：11400y、3d、2.5h、90min 或 45s。</translation>
    </message>
    <message>
        <source>The time needs a unit: s, min, h, d or y (11400y, 3d).</source>
        <translation>时间需要单位：s、min、h、d 或 y（11400y、3d）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time: use s, min, h, d or y.</source>
        <translation>“%1”不是时间单位：请用 s、min、h、d 或 y。</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 年</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 年</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>drawing</name>
    <message>
        <source>The drawing module cannot be opened: %1</source>
        <translation>无法打开绘图模块：%1</translation>
    </message>
</context>
<context>
    <name>equilibria</name>
    <message>
        <source>A half-cell is empty: write the cell as Zn|Zn2+||Cu2+|Cu.</source>
        <translation>有一个半电池是空的：请把电池写成 Zn|Zn2+||Cu2+|Cu。</translation>
    </message>
    <message>
        <source>The table of electrode potentials has no half-cell %1.</source>
        <translation>电极电势表中没有半电池 %1。</translation>
    </message>
    <message>
        <source>A cell has two half-cells joined by ||: Zn|Zn2+||Cu2+|Cu.</source>
        <translation>原电池由两个半电池组成，以 || 相连：Zn|Zn2+||Cu2+|Cu。</translation>
    </message>
    <message>
        <source>A strong acid gives all its protons: [H3O+] = %1 mol/L</source>
        <extracomment>%1 a concentration in mol/L</extracomment>
        <translation>强酸给出全部质子：[H3O+] = %1 mol/L</translation>
    </message>
    <message>
        <source>A strong base gives all its hydroxide: [OH−] = %1 mol/L</source>
        <translation>强碱给出全部氢氧根离子：[OH−] = %1 mol/L</translation>
    </message>
    <message>
        <source>pOH = −log[OH−] = %1; pH = pKw − pOH = %2 − pOH</source>
        <translation>pOH = −lg[OH−] = %1；pH = pKw − pOH = %2 − pOH</translation>
    </message>
    <message>
        <source>x is small beside c: x = [H3O+] = √(Ka·c) = √(%1 × %2) = %3 mol/L</source>
        <extracomment>%1 Ka, %2 the concentration, %3 the result</extracomment>
        <translation>x 远小于 c：x = [H3O+] = √(Ka·c) = √(%1 × %2) = %3 mol/L</translation>
    </message>
    <message>
        <source>Kb = Kw/Ka = %1</source>
        <extracomment>%1 Kb, %2 the concentration, %3 the result</extracomment>
        <translation>Kb = Kw/Ka = %1</translation>
    </message>
    <message>
        <source>x is small beside c: x = [OH−] = √(Kb·c) = √(%1 × %2) = %3 mol/L</source>
        <translation>x 远小于 c：x = [OH−] = √(Kb·c) = √(%1 × %2) = %3 mol/L</translation>
    </message>
    <message>
        <source>Buffer (Henderson–Hasselbalch): pH = pKa + log(c(base)/c(acid)) = %1 + log(%2/%3) = %4</source>
        <extracomment>%1 pKa, %2 the base&apos;s concentration, %3 the acid&apos;s, %4 the result</extracomment>
        <translation>缓冲溶液（亨德森–哈塞尔巴尔赫方程）：pH = pKa + lg(c(碱)/c(酸)) = %1 + lg(%2/%3) = %4</translation>
    </message>
    <message>
        <source>pH = −log[H3O+] = %1</source>
        <translation>pH = −lg[H3O+] = %1</translation>
    </message>
    <message>
        <source>The shortcut holds: its [H3O+] is within %1 % of the exact one.</source>
        <extracomment>%1 the error in per cent</extracomment>
        <translation>近似算法成立：它求得的 [H3O+] 与精确值相差在 %1 % 以内。</translation>
    </message>
    <message>
        <source>The shortcut fails: its [H3O+] is %1 % away from the exact one.</source>
        <translation>近似算法不成立：它求得的 [H3O+] 与精确值相差 %1 %。</translation>
    </message>
    <message>
        <source>No solution given: write it as &quot;0.1 M CH3COOH&quot;.</source>
        <translation>没有给出溶液：请写成 &quot;0.1 M CH3COOH&quot; 的形式。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a concentration and a formula, such as &quot;0.1 M CH3COOH&quot;.</source>
        <translation>“%1”不是浓度加化学式，例如 &quot;0.1 M CH3COOH&quot;。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>“%1”不是数字。</translation>
    </message>
    <message>
        <source>A concentration must be above zero and at most %1 mol/L.</source>
        <translation>浓度必须大于零，且不超过 %1 mol/L。</translation>
    </message>
    <message>
        <source>%1 is neither a strong acid or base nor an acid, base or salt of the tables.</source>
        <translation>%1 既不是强酸或强碱，也不是表中的酸、碱或盐。</translation>
    </message>
</context>
<context>
    <name>namecard</name>
    <message>
        <source>The name by the rules is %1.</source>
        <extracomment>after a formula found for a name that is not the preferred one; %1 the name by the rules</extracomment>
        <translation>系统名称为 %1。</translation>
    </message>
    <message>
        <source>(named by rule)</source>
        <extracomment>marks a compound search&apos;s answer made by the naming rules, not found in the compound files</extracomment>
        <translation>（按规则命名）</translation>
    </message>
    <message>
        <source>Type a condensed formula, a SMILES string or a name.</source>
        <translation>请输入结构简式、SMILES 字符串或名称。</translation>
    </message>
    <message>
        <source>The name by the rules is %1: %2</source>
        <extracomment>%1 is the name the rules give, %2 the rule the typed name broke</extracomment>
        <translation>系统名称为 %1：%2</translation>
    </message>
    <message>
        <source>The structure carries isotope labels (%1); the names and masses here are those of the natural elements, so it is not named.</source>
        <extracomment>%1 the isotopes, as &quot;C-13, H-2&quot;</extracomment>
        <translation>该结构带有同位素标记（%1）；这里的名称和质量都针对天然元素，因此不予命名。</translation>
    </message>
    <message>
        <source>The text is too long for a structure or a name (%1 characters; at most %2 are read): %3</source>
        <extracomment>%1 the text&apos;s length, %2 the most characters read, %3 the start of the text</extracomment>
        <translation>文本太长，不能作为结构或名称（%1 个字符；最多读取 %2 个）：%3</translation>
    </message>
    <message>
        <source>Beyond the naming rules: %1</source>
        <extracomment>a step line: %1 why the naming rules give no name</extracomment>
        <translation>超出命名规则：%1</translation>
    </message>
    <message>
        <source>The compound tables hold this compound as %1 (PubChem&apos;s name).</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>化合物表中记载该化合物为 %1（PubChem 中的名称）。</translation>
    </message>
    <message>
        <source>The naming rules read this name as another structure (%1); the structure shown is the compound tables&apos;.</source>
        <extracomment>%1 the molecular formula of the structure the naming rules read</extracomment>
        <translation>命名规则把这个名称读作另一个结构（%1）；显示的结构来自化合物表。</translation>
    </message>
    <message>
        <source>From the compound tables: %1 (PubChem&apos;s name); the systematic name is the rules&apos; name of its structure.</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>来自化合物表：%1（PubChem 中的名称）；系统名称是命名规则为其结构给出的名称。</translation>
    </message>
    <message>
        <source>From the compound tables: %1 (PubChem&apos;s name); the naming rules do not name it.</source>
        <extracomment>%1 the compound&apos;s name in the compound tables</extracomment>
        <translation>来自化合物表：%1（PubChem 中的名称）；命名规则不能为它命名。</translation>
    </message>
</context>
<context>
    <name>namedraw::NameDrawWindow</name>
    <message>
        <source>Formula, SMILES or name:</source>
        <translation>化学式、SMILES 或名称：</translation>
    </message>
    <message>
        <source>Formula, SMILES or name</source>
        <translation>化学式、SMILES 或名称</translation>
    </message>
    <message>
        <source>Name and Draw</source>
        <translation>命名与绘制</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Systematic:</source>
        <translation>系统名称：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy the systematic name</source>
        <translation>复制系统名称</translation>
    </message>
    <message>
        <source>Retained:</source>
        <translation>保留名：</translation>
    </message>
    <message>
        <source>Copy the retained name</source>
        <translation>复制保留名</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>化学式</translation>
    </message>
    <message>
        <source>Molecular:</source>
        <translation>分子式：</translation>
    </message>
    <message>
        <source>Copy the molecular formula</source>
        <translation>复制分子式</translation>
    </message>
    <message>
        <source>Condensed:</source>
        <translation>结构简式：</translation>
    </message>
    <message>
        <source>Copy the condensed formula</source>
        <translation>复制结构简式</translation>
    </message>
    <message>
        <source>Molar mass:</source>
        <translation>摩尔质量：</translation>
    </message>
    <message>
        <source>InChIKey:</source>
        <translation>InChIKey：</translation>
    </message>
    <message>
        <source>Copy the InChIKey</source>
        <translation>复制 InChIKey</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>结构图</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>保存 SVG…</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>保存 PNG…</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>Copy steps</source>
        <translation>复制步骤</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save drawing</source>
        <translation>保存结构图</translation>
    </message>
    <message>
        <source>Number the chain</source>
        <translation>给碳链编号</translation>
    </message>
    <message>
        <source>Systematic name</source>
        <translation>系统名称</translation>
    </message>
    <message>
        <source>Retained name</source>
        <translation>保留名</translation>
    </message>
    <message>
        <source>Molecular formula</source>
        <translation>分子式</translation>
    </message>
    <message>
        <source>Condensed formula</source>
        <translation>结构简式</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <extracomment>molar mass in grams per mole</extracomment>
        <translation>摩尔质量</translation>
    </message>
    <message>
        <source>InChIKey</source>
        <translation>InChIKey</translation>
    </message>
    <message>
        <source>No structure drawn</source>
        <translation>未绘制结构</translation>
    </message>
    <message>
        <source>%1 (reading stopped at character %2)</source>
        <extracomment>%1 the reason, %2 the column (1 = first character) where reading stopped</extracomment>
        <translation>%1（在第 %2 个字符处停止读取）</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 g/mol</source>
        <translation>%1 g/mol</translation>
    </message>
    <message>
        <source>Drawing of %1</source>
        <extracomment>%1 the compound&apos;s name and condensed formula</extracomment>
        <translation>%1 的结构图</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG 图形 (*.svg)</translation>
    </message>
    <message>
        <source>The drawing was saved to %1.</source>
        <translation>结构图已保存到 %1。</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>无法生成图形</translation>
    </message>
    <message>
        <source>The drawing could not be saved to %1: %2.</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>无法把图形保存到 %1：%2。</translation>
    </message>
    <message>
        <source>%1 (PubChem&apos;s name; beyond the naming rules)</source>
        <extracomment>in the systematic name&apos;s place, for a compound the naming rules do not name; %1 the compound tables&apos; name</extracomment>
        <translation>%1（PubChem 中的名称；超出命名规则）</translation>
    </message>
</context>
<context>
    <name>naming</name>
    <message>
        <source>A parent chain (meth, eth, prop, but, ...) was expected here.</source>
        <translation>此处应为主链（meth、eth、prop、but……）。</translation>
    </message>
    <message>
        <source>Locants are needed for several multiple bonds.</source>
        <translation>有几个重键时需要位次。</translation>
    </message>
    <message>
        <source>The number of locants does not match the multiplier.</source>
        <translation>位次的个数与倍数前缀不符。</translation>
    </message>
    <message>
        <source>&quot;an&quot;, &quot;en&quot; or &quot;yn&quot; was expected after the chain&apos;s stem.</source>
        <translation>碳链词干之后应为“an”“en”或“yn”。</translation>
    </message>
    <message>
        <source>An acyl halide needs its halide: chloride, bromide, fluoride or iodide.</source>
        <translation>酰卤需要卤化物名称：chloride、bromide、fluoride 或 iodide。</translation>
    </message>
    <message>
        <source>The name should end here.</source>
        <translation>名称应在此处结束。</translation>
    </message>
    <message>
        <source>Locants were expected after the hyphen.</source>
        <translation>连字符之后应为位次。</translation>
    </message>
    <message>
        <source>A substituent name ends in &quot;yl&quot; here.</source>
        <translation>取代基名称在此处应以“yl”结尾。</translation>
    </message>
    <message>
        <source>A suffix (ol, one, al, oic acid, amine, ...) or the end of the name was expected here.</source>
        <translation>此处应为后缀（ol、one、al、oic acid、amine……）或名称的结尾。</translation>
    </message>
    <message>
        <source>A ring needs at least three atoms.</source>
        <translation>环至少需要三个原子。</translation>
    </message>
    <message>
        <source>A double bond&apos;s locant does not fit the chain.</source>
        <translation>双键的位次与碳链不符。</translation>
    </message>
    <message>
        <source>A triple bond&apos;s locant does not fit the chain.</source>
        <translation>三键的位次与碳链不符。</translation>
    </message>
    <message>
        <source>Locants are needed for several groups.</source>
        <translation>有几个基团时需要位次。</translation>
    </message>
    <message>
        <source>This group can only sit at the end of the chain.</source>
        <translation>此基团只能位于碳链的末端。</translation>
    </message>
    <message>
        <source>A locant is larger than the chain.</source>
        <translation>位次大于碳链的长度。</translation>
    </message>
    <message>
        <source>This bracket is never closed.</source>
        <translation>此括号始终没有闭合。</translation>
    </message>
    <message>
        <source>A prefix name was expected here.</source>
        <translation>此处应为前缀名称。</translation>
    </message>
    <message>
        <source>No prefix or parent name starts here.</source>
        <translation>此处既不是前缀也不是母体名称的开头。</translation>
    </message>
    <message>
        <source>A locant is larger than the parent chain or ring.</source>
        <translation>位次大于主链或环的大小。</translation>
    </message>
    <message>
        <source>The second word should name an anion (-oate).</source>
        <translation>第二个词应为阴离子名称（-oate）。</translation>
    </message>
    <message>
        <source>Only esters of one acid group are read.</source>
        <translation>只读取含一个酸基的酯。</translation>
    </message>
    <message>
        <source>The alkyl group was not read.</source>
        <translation>未读取到烷基。</translation>
    </message>
    <message>
        <source>The name was not read.</source>
        <translation>未读取到名称。</translation>
    </message>
    <message>
        <source>Nothing to read.</source>
        <translation>没有可读取的内容。</translation>
    </message>
    <message>
        <source>A name has no &quot;%1&quot;.</source>
        <translation>名称中没有“%1”。</translation>
    </message>
    <message>
        <source>The name gives a carbon atom more than four bonds.</source>
        <translation>该名称使一个碳原子有四个以上的键。</translation>
    </message>
    <message>
        <source>The parent chain is not the longest chain: the longest chain has %1 carbon atoms.</source>
        <translation>主链不是最长的碳链：最长碳链有 %1 个碳原子。</translation>
    </message>
    <message>
        <source>The numbering or the order of the prefixes does not follow the rules (lowest locants: principal group, then multiple bonds, then prefixes; prefixes in alphabetical order).</source>
        <translation>编号或前缀的顺序不符合规则（最低位次：先主特性基团，再重键，再前缀；前缀按字母顺序排列）。</translation>
    </message>
    <message>
        <source>The chain is numbered from the wrong end: the rules give the lowest locants (principal group first, then multiple bonds, then prefixes).</source>
        <translation>碳链从错误的一端编号：规则要求最低位次（先主特性基团，再重键，再前缀）。</translation>
    </message>
    <message>
        <source>More than twenty identical groups are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名超过二十个相同基团的化合物。</translation>
    </message>
    <message>
        <source>Vorelle names rings that stand alone; fused, bridged and linked ring systems are beyond it.</source>
        <translation>Vorelle 只命名单独的环；稠环、桥环和连接的环系超出其范围。</translation>
    </message>
    <message>
        <source>Rings with atoms other than carbon are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名含碳以外原子的环。</translation>
    </message>
    <message>
        <source>Rings of this size are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名这种大小的环。</translation>
    </message>
    <message>
        <source>Rings with a triple bond are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名含三键的环。</translation>
    </message>
    <message>
        <source>Vorelle names compounds of carbon, hydrogen, oxygen, nitrogen and the halogens.</source>
        <translation>Vorelle 命名由碳、氢、氧、氮和卤素组成的化合物。</translation>
    </message>
    <message>
        <source>Ions other than carboxylates are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名羧酸根以外的离子。</translation>
    </message>
    <message>
        <source>An atom here has an unusual number of bonds (a radical or an unusual valence), which Vorelle does not name.</source>
        <translation>此处有原子的键数不寻常（自由基或不寻常的化合价），Vorelle 不能命名。</translation>
    </message>
    <message>
        <source>A halogen here is not bonded to carbon.</source>
        <translation>此处的卤素没有与碳相连。</translation>
    </message>
    <message>
        <source>Peroxides and other oxygen-oxygen or oxygen-halogen bonds are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名过氧化物及其他氧-氧键或氧-卤素键。</translation>
    </message>
    <message>
        <source>Water and lone oxygen atoms are not organic compounds.</source>
        <translation>水和单独的氧原子不是有机化合物。</translation>
    </message>
    <message>
        <source>Substituted amines, amides and other nitrogen groups are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名取代的胺、酰胺及其他含氮基团。</translation>
    </message>
    <message>
        <source>This nitrogen group is beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名此含氮基团。</translation>
    </message>
    <message>
        <source>Imines are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名亚胺。</translation>
    </message>
    <message>
        <source>A carbon with two double-bonded oxygens (carbon dioxide) is not named here.</source>
        <translation>带有两个双键氧的碳原子（二氧化碳）在此不予命名。</translation>
    </message>
    <message>
        <source>This nitrile is beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名此腈。</translation>
    </message>
    <message>
        <source>Carbonates, carbamates and other carbonyl groups with two heteroatoms are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名碳酸酯、氨基甲酸酯及其他带两个杂原子的羰基。</translation>
    </message>
    <message>
        <source>Ketenes and other cumulated carbonyl compounds are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名烯酮及其他累积羰基化合物。</translation>
    </message>
    <message>
        <source>This group on a ring carbon is beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名环碳上的此基团。</translation>
    </message>
    <message>
        <source>This ester is beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名此酯。</translation>
    </message>
    <message>
        <source>Alkoxides are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名醇盐。</translation>
    </message>
    <message>
        <source>This oxygen is beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名此氧原子。</translation>
    </message>
    <message>
        <source>Anhydrides are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名酸酐。</translation>
    </message>
    <message>
        <source>carboxylic acid</source>
        <translation>羧酸</translation>
    </message>
    <message>
        <source>carboxylate</source>
        <translation>羧酸盐</translation>
    </message>
    <message>
        <source>ester</source>
        <translation>酯</translation>
    </message>
    <message>
        <source>acyl halide</source>
        <translation>酰卤</translation>
    </message>
    <message>
        <source>amide</source>
        <translation>酰胺</translation>
    </message>
    <message>
        <source>nitrile</source>
        <translation>腈</translation>
    </message>
    <message>
        <source>aldehyde</source>
        <translation>醛</translation>
    </message>
    <message>
        <source>ketone</source>
        <translation>酮</translation>
    </message>
    <message>
        <source>alcohol</source>
        <translation>醇</translation>
    </message>
    <message>
        <source>amine</source>
        <translation>胺</translation>
    </message>
    <message>
        <source>Chains longer than twenty carbons are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名超过二十个碳原子的碳链。</translation>
    </message>
    <message>
        <source>This ion is beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名此离子。</translation>
    </message>
    <message>
        <source>An ester written as a prefix (acyloxy) is beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名以前缀形式（酰氧基）书写的酯。</translation>
    </message>
    <message>
        <source>This group as a prefix is beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名作为前缀的此基团。</translation>
    </message>
    <message>
        <source>Substituents joined by a double bond (ylidene groups) are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名以双键相连的取代基（亚基）。</translation>
    </message>
    <message>
        <source>This substituent is beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名此取代基。</translation>
    </message>
    <message>
        <source>Unsaturated ring substituents are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名不饱和的环取代基。</translation>
    </message>
    <message>
        <source>This acyl halide is beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名此酰卤。</translation>
    </message>
    <message>
        <source>Several acyl halide groups are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名多个酰卤基团。</translation>
    </message>
    <message>
        <source>it holds the most principal characteristic groups</source>
        <translation>它含有最多的主特性基团</translation>
    </message>
    <message>
        <source>a ring ranks before a chain</source>
        <translation>环优先于链</translation>
    </message>
    <message>
        <source>it is the longest chain</source>
        <translation>它是最长的碳链</translation>
    </message>
    <message>
        <source>it has the most multiple bonds</source>
        <translation>它含有最多的重键</translation>
    </message>
    <message>
        <source>it has the most double bonds</source>
        <translation>它含有最多的双键</translation>
    </message>
    <message>
        <source>it carries the most substituents</source>
        <translation>它带有最多的取代基</translation>
    </message>
    <message>
        <source>the free valence gets the lowest locant</source>
        <translation>自由价获得最低位次</translation>
    </message>
    <message>
        <source>the principal characteristic group gets the lowest locant</source>
        <translation>主特性基团获得最低位次</translation>
    </message>
    <message>
        <source>the multiple bonds get the lowest locants</source>
        <translation>重键获得最低位次</translation>
    </message>
    <message>
        <source>the double bonds get the lowest locants</source>
        <translation>双键获得最低位次</translation>
    </message>
    <message>
        <source>the prefixes together get the lowest locants</source>
        <translation>各前缀合起来获得最低位次</translation>
    </message>
    <message>
        <source>the prefix cited first in alphabetical order gets the lowest locant</source>
        <translation>按字母顺序先列出的前缀获得最低位次</translation>
    </message>
    <message>
        <source>every choice gives the same name</source>
        <translation>任何选择都得到相同的名称</translation>
    </message>
    <message>
        <source>Only one ester group at a time is named here.</source>
        <translation>此处一次只命名一个酯基。</translation>
    </message>
    <message>
        <source>There is no carbon chain or ring to name here.</source>
        <translation>此处没有可命名的碳链或环。</translation>
    </message>
    <message>
        <source>Not every principal characteristic group lies on one chain or ring; such names are beyond Vorelle.</source>
        <translation>并非所有主特性基团都位于同一条链或同一个环上；这样的名称超出了 Vorelle 的范围。</translation>
    </message>
    <message>
        <source>Principal characteristic group: %1, cited as the suffix &quot;-%2&quot;.</source>
        <translation>主特性基团：%1，以后缀“-%2”表示。</translation>
    </message>
    <message>
        <source>No characteristic group is cited as a suffix: the parent is a hydrocarbon.</source>
        <translation>没有特性基团以后缀表示：母体是烃。</translation>
    </message>
    <message>
        <source>benzene ring</source>
        <translation>苯环</translation>
    </message>
    <message numerus="yes">
        <source>ring of %n carbon atoms</source>
        <translation>
            <numerusform>%n 个碳原子的环</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>chain of %n carbon atoms</source>
        <translation>
            <numerusform>%n 个碳原子的链</numerusform>
        </translation>
    </message>
    <message>
        <source>Parent: the %1 (%2).</source>
        <translation>母体：%1（%2）。</translation>
    </message>
    <message>
        <source>It was chosen because %1.</source>
        <translation>选择它是因为%1。</translation>
    </message>
    <message>
        <source>Numbering: %1.</source>
        <translation>编号：%1。</translation>
    </message>
    <message>
        <source>An ester beside a more senior group is beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名与更优先基团并存的酯。</translation>
    </message>
    <message>
        <source>Cyclic esters (lactones) are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名环状酯（内酯）。</translation>
    </message>
    <message>
        <source>An ester is named as two words: the alkyl group on the oxygen (%1), then the acid&apos;s anion (%2).</source>
        <translation>酯的名称由两个词组成：先是氧上的烷基（%1），然后是酸的阴离子（%2）。</translation>
    </message>
    <message>
        <source>This salt is beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名此盐。</translation>
    </message>
    <message>
        <source>Salts of more than one acid are beyond what Vorelle names.</source>
        <translation>Vorelle 不能命名由一种以上的酸形成的盐。</translation>
    </message>
    <message>
        <source>Only salts of a metal and a carboxylic acid are named here.</source>
        <translation>此处只命名由金属和羧酸形成的盐。</translation>
    </message>
    <message>
        <source>The charges of this salt do not add up to zero.</source>
        <translation>此盐的电荷总和不为零。</translation>
    </message>
    <message>
        <source>Only salts of carboxylic acids are named here.</source>
        <translation>此处只命名羧酸盐。</translation>
    </message>
    <message>
        <source>A salt is named as two words: the metal cation (%1), then the carboxylate anion (%2).</source>
        <translation>盐的名称由两个词组成：先是金属阳离子（%1），然后是羧酸根阴离子（%2）。</translation>
    </message>
    <message>
        <source>There is no structure to name.</source>
        <translation>没有可命名的结构。</translation>
    </message>
    <message>
        <source>The structure is too large.</source>
        <translation>结构太大。</translation>
    </message>
    <message>
        <source>Compounds without carbon are named by the rules for inorganic compounds, not here.</source>
        <translation>不含碳的化合物按无机化合物的规则命名，不在此处命名。</translation>
    </message>
    <message>
        <source>Ions are beyond what Vorelle names; salts are named with their cation.</source>
        <translation>Vorelle 不能命名离子；盐连同其阳离子一起命名。</translation>
    </message>
    <message>
        <source>At locant %1: %2, from the priorities of the groups (atomic numbers, sphere by sphere).</source>
        <translation>位次 %1 处：%2，由各基团的优先次序得出（原子序数，逐层比较）。</translation>
    </message>
    <message>
        <source>Some of the stated arrangement is not cited: it lies off the parent, or the priorities do not decide it.</source>
        <translation>所给空间构型有一部分未列出：它不在母体上，或无法由优先次序确定。</translation>
    </message>
    <message>
        <source>The input states no spatial arrangement, so the name has no E/Z or R/S descriptor.</source>
        <translation>输入未给出空间构型，因此名称中没有 E/Z 或 R/S 标记。</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名称：%1</translation>
    </message>
    <message>
        <source>Retained or traditional name: %1</source>
        <translation>保留名或习惯名称：%1</translation>
    </message>
    <message>
        <source>A branch must follow an atom.</source>
        <translation>支链必须跟在原子之后。</translation>
    </message>
    <message>
        <source>A bond sign needs an atom after it.</source>
        <translation>键符号之后需要一个原子。</translation>
    </message>
    <message>
        <source>This bracket closes no branch.</source>
        <translation>此括号没有闭合任何支链。</translation>
    </message>
    <message>
        <source>Two bond signs in a row.</source>
        <translation>连续出现两个键符号。</translation>
    </message>
    <message>
        <source>A dot must stand between two complete parts.</source>
        <translation>点必须位于两个完整部分之间。</translation>
    </message>
    <message>
        <source>A ring number must follow an atom.</source>
        <translation>环编号必须跟在原子之后。</translation>
    </message>
    <message>
        <source>&quot;%&quot; needs two digits.</source>
        <translation>“%”需要两位数字。</translation>
    </message>
    <message>
        <source>A bond sign needs an atom before it.</source>
        <translation>键符号之前需要一个原子。</translation>
    </message>
    <message>
        <source>A branch is never closed.</source>
        <translation>支链始终没有闭合。</translation>
    </message>
    <message>
        <source>This ring number is never closed.</source>
        <translation>此环编号始终没有闭合。</translation>
    </message>
    <message>
        <source>An atom cannot bond to itself.</source>
        <translation>原子不能与自身成键。</translation>
    </message>
    <message>
        <source>These two atoms are bonded twice.</source>
        <translation>这两个原子之间连接了两次。</translation>
    </message>
    <message>
        <source>The two ends of this ring bond differ.</source>
        <translation>此成环键的两端不一致。</translation>
    </message>
    <message>
        <source>No atom of a SMILES string starts here.</source>
        <translation>此处不是 SMILES 字符串中原子的开头。</translation>
    </message>
    <message>
        <source>An element symbol is missing here.</source>
        <translation>此处缺少元素符号。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an element symbol.</source>
        <translation>“%1”不是元素符号。</translation>
    </message>
    <message>
        <source>&quot;]&quot; expected here.</source>
        <translation>此处应为“]”。</translation>
    </message>
    <message>
        <source>The aromatic ring cannot be given alternating double bonds.</source>
        <translation>无法为该芳香环指定交替的双键。</translation>
    </message>
    <message>
        <source>This name is too long to read: no name of a compound Vorelle names is this long.</source>
        <translation>这个名称太长，无法读取：Vorelle 能命名的化合物，名称都没有这么长。</translation>
    </message>
    <message>
        <source>Brackets nest too deeply here: no name Vorelle reads needs more than a few levels.</source>
        <translation>这里的括号嵌套太深：Vorelle 能读取的名称最多只需几层括号。</translation>
    </message>
    <message>
        <source>A ring of fewer than eight atoms cannot hold a triple bond or two double bonds on one atom: no such compound exists.</source>
        <translation>少于八个原子的环不能含有三键，也不能在一个原子上有两个双键：这样的化合物不存在。</translation>
    </message>
    <message>
        <source>The descriptor %1 names no double bond or stereocentre that Vorelle can place in this structure.</source>
        <translation>描述符 %1 在此结构中没有指明 Vorelle 能确定的双键或立体中心。</translation>
    </message>
    <message>
        <source>The name is built on a retained parent, which IUPAC keeps for general use; the preferred name is built on benzene or phenol.</source>
        <translation>该名称以 IUPAC 为一般用途保留的母体名（保留名）为基础；优先名称以苯或苯酚为基础。</translation>
    </message>
    <message>
        <source>This name can be split into its parts in too many ways to read; brackets around each compound prefix tell them apart.</source>
        <translation>这个名称拆分成各部分的方式太多，无法读取；在每个复合前缀外加括号即可区分。</translation>
    </message>
    <message>
        <source>The locant of the multiple bond is left out, and here it matters: the name could mean %1.</source>
        <translation>省略了重键的位次，而此处位次很重要：该名称可能指 %1。</translation>
    </message>
    <message>
        <source>The locant of the multiple bond is left out, and on a chain of more than three carbons it matters.</source>
        <translation>省略了重键的位次，而在含三个以上碳原子的链上，位次很重要。</translation>
    </message>
    <message>
        <source>This prefix has no locant. If it belongs to the prefix before it, that compound prefix needs brackets, as in 2-(methylamino)ethanol.</source>
        <translation>这个前缀没有位次。如果它属于前面的前缀，那么这个复合前缀需要加括号，例如 2-(methylamino)ethanol。</translation>
    </message>
    <message>
        <source>This prefix needs a locant: on this parent it could sit in more than one place.</source>
        <translation>这个前缀需要位次：在此母体上它可能位于不止一个位置。</translation>
    </message>
    <message>
        <source>The name describes a structure too large for Vorelle.</source>
        <translation>该名称描述的结构对 Vorelle 来说太大。</translation>
    </message>
    <message>
        <source>A ketone&apos;s carbonyl carbon needs carbon on both sides; here it would be an aldehyde&apos;s.</source>
        <translation>酮的羰基碳两侧都必须连有碳；这里它会是醛的羰基碳。</translation>
    </message>
    <message>
        <source>A branch must hold at least one atom.</source>
        <translation>支链必须至少含有一个原子。</translation>
    </message>
    <message>
        <source>A ring number cannot stand alone in a branch.</source>
        <translation>环编号不能单独出现在支链中。</translation>
    </message>
    <message>
        <source>No isotope has so large a mass number.</source>
        <translation>没有同位素的质量数这么大。</translation>
    </message>
    <message>
        <source>The mass number %1 is smaller than the number of protons of %2.</source>
        <extracomment>%1 a mass number, %2 an element symbol: &quot;[1C]&quot; has fewer nucleons than protons</extracomment>
        <translation>质量数 %1 小于 %2 的质子数。</translation>
    </message>
    <message>
        <source>No atom carries so large a charge.</source>
        <translation>没有原子带这么多电荷。</translation>
    </message>
    <message>
        <source>The aromatic rings are too many to be given alternating double bonds.</source>
        <translation>芳香环太多，无法为它们安排交替的双键。</translation>
    </message>
    <message>
        <source>An aromatic atom (a small letter) must lie in a ring of aromatic atoms.</source>
        <translation>芳香原子（小写字母）必须位于由芳香原子组成的环中。</translation>
    </message>
    <message>
        <source>This %1 atom has more bonds than its valence allows.</source>
        <extracomment>%1 the element symbol</extracomment>
        <translation>这个 %1 原子的键数超过了其化合价所允许的数目。</translation>
    </message>
    <message>
        <source>A triple bond cannot lie in a ring of fewer than eight atoms.</source>
        <translation>三键不能位于少于八个原子的环中。</translation>
    </message>
    <message>
        <source>An atom with two double bonds (an allene) cannot lie in a ring of fewer than eight atoms.</source>
        <translation>带有两个双键的原子（丙二烯型）不能位于少于八个原子的环中。</translation>
    </message>
</context>
<context>
    <name>naming::Namer</name>
    <message>
        <source>Prefix %1 at %2: %3</source>
        <translation>前缀 %1（位次 %2）：%3</translation>
    </message>
</context>
<context>
    <name>nuclear</name>
    <message>
        <source>electron capture</source>
        <translation>电子俘获</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>自发裂变</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>α 衰变</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>β− 衰变</translation>
    </message>
    <message>
        <source>β+ decay (positron emission)</source>
        <translation>β+ 衰变（正电子发射）</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>中子发射</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>质子发射</translation>
    </message>
    <message>
        <source>γ emission</source>
        <translation>γ 发射</translation>
    </message>
    <message>
        <source>nuclear fission</source>
        <translation>核裂变</translation>
    </message>
    <message>
        <source>nuclear fusion</source>
        <translation>核聚变</translation>
    </message>
    <message>
        <source>The products already have a larger mass number than the reactants: no particle has a negative mass number.</source>
        <translation>生成物的质量数已经大于反应物：没有粒子的质量数为负。</translation>
    </message>
    <message>
        <source>No particle has mass number %1 and charge %2.</source>
        <translation>没有质量数为 %1、电荷为 %2 的粒子。</translation>
    </message>
    <message>
        <source>The missing particle would have mass number %1 and atomic number %2, which is no known nuclide.</source>
        <translation>缺少的粒子质量数应为 %1、原子序数应为 %2，这不是已知的核素。</translation>
    </message>
    <message>
        <source>A side of the equation has an empty place between two plus signs, or no species at all.</source>
        <translation>方程式的一边在两个加号之间有空位，或者根本没有物质。</translation>
    </message>
    <message>
        <source>Only one unknown &quot;?&quot; can be worked out.</source>
        <translation>只能求出一个未知的“?”。</translation>
    </message>
    <message>
        <source>The mass number is not conserved: %1 on the left, %2 on the right.</source>
        <translation>质量数不守恒：左边 %1，右边 %2。</translation>
    </message>
    <message>
        <source>The charge (atomic number) is not conserved: %1 on the left, %2 on the right.</source>
        <translation>电荷（原子序数）不守恒：左边 %1，右边 %2。</translation>
    </message>
    <message>
        <source>Both sides hold the same nuclei: nothing changes, so this is no nuclear reaction.</source>
        <translation>两边的原子核相同：没有任何变化，所以这不是核反应。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the &quot;?&quot; stands for the whole unknown, its count included, so it is written alone.</source>
        <translation>“%1”：“?”代表整个未知粒子，包括它的个数，所以要单独书写。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the count in front of a particle is a whole number from 1 to %2.</source>
        <extracomment>%1 the species as typed, %2 the largest count</extracomment>
        <translation>“%1”：粒子前面的个数是 1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chemical formula: a &quot;?&quot; is worked out only in nuclear equations. For a chemical equation leave the &quot;?&quot; out; the balancer finds the coefficients.</source>
        <extracomment>%1 a chemical formula typed in an equation with a &quot;?&quot;</extracomment>
        <translation>“%1”是化学式：只有核反应方程式中才会求出“?”。化学方程式请去掉“?”；配平工具会求出化学计量数。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a chemical formula, and a nuclear equation holds only nuclides and particles.</source>
        <translation>“%1”是化学式，而核反应方程式中只能有核素和粒子。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a nuclide or particle. Write nuclides as U-238, 238U or uranium-238, and particles as n, p, e-, e+, α (or He-4), γ, νe (or v) and ν̄e (or antinu).</source>
        <translation>“%1”不是核素或粒子。核素写作 U-238、238U 或 uranium-238，粒子写作 n、p、e-、e+、α（或 He-4）、γ、νe（或 v）和 ν̄e（或 antinu）。</translation>
    </message>
    <message>
        <source>A nuclear reaction goes one way only: write its arrow as -&gt;, not as an equilibrium arrow such as &lt;-&gt;.</source>
        <translation>核反应只朝一个方向进行：箭头请写成 -&gt;，不要写成 &lt;-&gt; 这样的可逆箭头。</translation>
    </message>
    <message>
        <source>%1 is not in the nuclide table (NUBASE2020): no such nuclide or excited state is known.</source>
        <extracomment>%1 a nuclide as typed, such as C-14m</extracomment>
        <translation>%1 不在核素表（NUBASE2020）中：没有已知的这种核素或激发态。</translation>
    </message>
    <message>
        <source>The lepton number is not conserved: %1 on the left, %2 on the right.</source>
        <extracomment>e− and νe count +1, e+ and ν̄e −1</extracomment>
        <translation>轻子数不守恒：左边为 %1，右边为 %2。</translation>
    </message>
    <message>
        <source>The equation is complete without the &quot;?&quot;: %1.</source>
        <extracomment>%1 the equation as typed without its &quot;?&quot;, and the kind of its step</extracomment>
        <translation>方程式不需要“?”就已完整：%1。</translation>
    </message>
    <message>
        <source>double β− decay</source>
        <translation>双 β− 衰变</translation>
    </message>
    <message>
        <source>double β+ decay</source>
        <translation>双 β+ 衰变</translation>
    </message>
    <message>
        <source>cluster decay</source>
        <translation>簇衰变</translation>
    </message>
    <message>
        <source>%1 is not in the nuclide table.</source>
        <translation>%1 不在核素表中。</translation>
    </message>
    <message>
        <source>%1 is stable: it does not decay.</source>
        <translation>%1 是稳定的：它不衰变。</translation>
    </message>
    <message>
        <source>The table knows no decay of %1.</source>
        <translation>核素表中没有 %1 的衰变数据。</translation>
    </message>
    <message>
        <source>This is not one step of the decay of %1, which the nuclide table lists as: %2.</source>
        <translation>这不是 %1 衰变中的一步，核素表列出的是：%2。</translation>
    </message>
    <message>
        <source>photodisintegration</source>
        <translation>光致蜕变</translation>
    </message>
    <message>
        <source>A γ that breaks a nucleus up leaves more than one particle, which one &quot;?&quot; cannot stand for: write them out, such as %1 -&gt; %2.</source>
        <translation>γ 光子使原子核分裂时会留下不止一个粒子，一个“?”无法代表它们：请把它们都写出来，如 %1 -&gt; %2。</translation>
    </message>
    <message>
        <source>The same nuclei stand on both sides: no nucleus changes, so this is no nuclear reaction.</source>
        <translation>两边的原子核相同：没有原子核发生变化，所以这不是核反应。</translation>
    </message>
    <message>
        <source>No nucleus or nucleon stands before the arrow, so this is no nuclear reaction.</source>
        <translation>箭头前面没有原子核或核子，所以这不是核反应。</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not become %2 in one step: its decay series leads there by %3 α and %n β− decays.</source>
        <extracomment>%1 the parent, %2 the product, %3 how many α decays; %n how many β− decays</extracomment>
        <translation>
            <numerusform>%1 不能一步变成 %2：它的衰变系列要经过 %3 次 α 衰变和 %n 次 β− 衰变才能到达。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 does not become %2 in one step: a decay series would lead there by %3 α and %n β+ decays or electron captures.</source>
        <extracomment>%1 the parent, %2 the product, %3 how many α decays; %n how many β+ decays or electron captures</extracomment>
        <translation>
            <numerusform>%1 不能一步变成 %2：衰变系列要经过 %3 次 α 衰变和 %n 次 β+ 衰变或电子俘获才能到达。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nucleus</name>
    <message>
        <source>stable</source>
        <translation>稳定</translation>
    </message>
    <message>
        <source>chain ends here</source>
        <extracomment>The chain stops at a nuclide whose decay leads to no single daughter in the table.</extracomment>
        <translation>衰变链在此结束</translation>
    </message>
    <message>
        <source>Protons: %1, neutrons: %2, mass number: %3</source>
        <translation>质子：%1，中子：%2，质量数：%3</translation>
    </message>
    <message>
        <source>Atomic mass: %1 u</source>
        <translation>原子质量：%1 u</translation>
    </message>
    <message>
        <source>Half-life: %1</source>
        <translation>半衰期：%1</translation>
    </message>
    <message>
        <source>Decay: %1</source>
        <translation>衰变：%1</translation>
    </message>
    <message>
        <source>Natural abundance: %1</source>
        <translation>天然丰度：%1</translation>
    </message>
    <message>
        <source>Spin and parity: %1</source>
        <translation>自旋和宇称：%1</translation>
    </message>
    <message>
        <source>Isomers: %1</source>
        <translation>同质异能素：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no nuclide of the table. Write it as C-14, 14C or carbon-14.</source>
        <translation>“%1”不是表中任何核素的名称。请写成 C-14、14C 或 carbon-14。</translation>
    </message>
    <message>
        <source>%1 is stable: it has no half-life.</source>
        <translation>%1 是稳定的：它没有半衰期。</translation>
    </message>
    <message>
        <source>The half-life of %1 is not known (%2).</source>
        <translation>%1 的半衰期未知（%2）。</translation>
    </message>
</context>
<context>
    <name>nucleus::Chart</name>
    <message>
        <source>stable</source>
        <translation>稳定</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>β− 衰变</translation>
    </message>
    <message>
        <source>β+ decay or electron capture</source>
        <translation>β+ 衰变或电子俘获</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>α 衰变</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>自发裂变</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>质子发射</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>中子发射</translation>
    </message>
    <message>
        <source>other decay</source>
        <translation>其他衰变</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>衰变方式未知</translation>
    </message>
</context>
<context>
    <name>nucleus::ChartWindow</name>
    <message>
        <source>&amp;Go to nuclide:</source>
        <translation>转到核素(&amp;G)：</translation>
    </message>
    <message>
        <source>Go to nuclide</source>
        <translation>转到核素</translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation>例如 C-14</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>%1 的颜色</translation>
    </message>
    <message>
        <source>Double lines: magic numbers 2, 8, 20, 28, 50, 82, 126</source>
        <translation>双线：幻数 2、8、20、28、50、82、126</translation>
    </message>
    <message>
        <source>Chart of the nuclides, scrolled</source>
        <translation>核素图，可滚动</translation>
    </message>
    <message>
        <source>Click a nuclide, or move to it with the arrow keys and press Enter, to see its details and decay chain.</source>
        <translation>点击一个核素，或用方向键移到它上面并按 Enter，即可查看其详细信息和衰变链。</translation>
    </message>
    <message>
        <source>No nuclide &quot;%1&quot; in the chart.</source>
        <translation>核素图中没有核素“%1”。</translation>
    </message>
</context>
<context>
    <name>nucleus::DecayChainView</name>
    <message>
        <source>Decay chain</source>
        <translation>衰变链</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>核素</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>衰变</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>半衰期</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分支比</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>稳定</translation>
    </message>
</context>
<context>
    <name>nucleus::DecayWindow</name>
    <message>
        <source>atoms</source>
        <extracomment>The unit of a number of atoms in the decay calculator.</extracomment>
        <translation>个原子</translation>
    </message>
    <message>
        <source>Radioactive decay: N = N0 · (1/2)^(t ÷ T½). Leave one of N0, N, t and T½ empty.</source>
        <translation>放射性衰变：N = N0 · (1/2)^(t ÷ T½)。N0、N、t 和 T½ 中留一个为空。</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>核素</translation>
    </message>
    <message>
        <source>for example C-14</source>
        <translation>例如 C-14</translation>
    </message>
    <message>
        <source>N&amp;uclide:</source>
        <translation>核素(&amp;U)：</translation>
    </message>
    <message>
        <source>Use its &amp;half-life</source>
        <translation>使用其半衰期(&amp;H)</translation>
    </message>
    <message>
        <source>Use its half-life</source>
        <translation>使用其半衰期</translation>
    </message>
    <message>
        <source>N0 and N as</source>
        <translation>N0 和 N 表示为</translation>
    </message>
    <message>
        <source>amount of substance</source>
        <translation>物质的量</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>activity</source>
        <translation>活度</translation>
    </message>
    <message>
        <source>number of atoms</source>
        <translation>原子数</translation>
    </message>
    <message>
        <source>N0 and N &amp;as:</source>
        <translation>N0 和 N 表示为(&amp;A)：</translation>
    </message>
    <message>
        <source>N0 (at the start)</source>
        <translation>N0（开始时）</translation>
    </message>
    <message>
        <source>N (left after the time t)</source>
        <translation>N（经过时间 t 后剩余）</translation>
    </message>
    <message>
        <source>t (time passed)</source>
        <translation>t（经过的时间）</translation>
    </message>
    <message>
        <source>T½ (half-life)</source>
        <translation>T½（半衰期）</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>%1 的单位</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>计算(&amp;C)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Show the &amp;decay chain of the nuclide</source>
        <translation>显示该核素的衰变链(&amp;D)</translation>
    </message>
    <message>
        <source>Show the decay chain of the nuclide</source>
        <translation>显示该核素的衰变链</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 holds no number.</source>
        <translation>%1 中没有数字。</translation>
    </message>
    <message>
        <source>Leave exactly one of the four boxes empty: that one is worked out.</source>
        <translation>四个框中恰好留一个为空：它将被算出。</translation>
    </message>
    <message>
        <source>Decay constant λ = ln 2 ÷ T½ = %1 s⁻¹</source>
        <translation>衰变常数 λ = ln 2 ÷ T½ = %1 s⁻¹</translation>
    </message>
    <message>
        <source> (%1 per %2)</source>
        <translation>（%1 /%2）</translation>
    </message>
    <message>
        <source>%1 is %2 atoms</source>
        <translation>%1 即 %2 个原子</translation>
    </message>
    <message>
        <source>%1 has an activity of %2 Bq</source>
        <translation>%1 的活度为 %2 Bq</translation>
    </message>
    <message>
        <source>(molar mass of %1: %2 g/mol)</source>
        <translation>（%1 的摩尔质量：%2 g/mol）</translation>
    </message>
    <message>
        <source>For the activity of a mass, take the half-life from a nuclide: its molar mass is needed.</source>
        <translation>要求一定质量的活度，请从核素取半衰期：需要用到它的摩尔质量。</translation>
    </message>
</context>
<context>
    <name>nucleus::IsotopesWindow</name>
    <message>
        <source>&amp;Element:</source>
        <translation>元素(&amp;E)：</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>&amp;Sort by:</source>
        <translation>排序依据(&amp;S)：</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序依据</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>降序(&amp;D)</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Mass number</source>
        <translation>质量数</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>核素</translation>
    </message>
    <message>
        <source>Atomic mass (u)</source>
        <translation>原子质量 (u)</translation>
    </message>
    <message>
        <source>Natural abundance</source>
        <translation>天然丰度</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>半衰期</translation>
    </message>
    <message>
        <source>Decay modes</source>
        <translation>衰变方式</translation>
    </message>
    <message>
        <source>Spin and parity</source>
        <translation>自旋和宇称</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>&amp;Relative atomic mass from abundances</source>
        <translation>由天然丰度求相对原子质量(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Isotopes of %1 (Z = %2)</source>
        <translation>%1 的同位素（Z = %2）</translation>
    </message>
    <message>
        <source>Isotopes of %1</source>
        <translation>%1 的同位素</translation>
    </message>
    <message>
        <source>“Relative atomic mass from abundances” works it out from this table.</source>
        <translation>“由天然丰度求相对原子质量”根据此表进行计算。</translation>
    </message>
    <message>
        <source>%1 has no isotope found in nature with a known abundance, so its relative atomic mass cannot be worked from abundances.</source>
        <translation>%1 没有已知天然丰度的天然同位素，因此无法由天然丰度算出其相对原子质量。</translation>
    </message>
    <message numerus="yes">
        <source>Relative atomic mass of %1 from the abundances of its isotopes in nature (%n in all): Σ(abundance × mass) ÷ Σ abundance = %2.</source>
        <translation>
            <numerusform>由 %1 的天然同位素（共 %n 种）的天然丰度求得的相对原子质量：Σ(丰度 × 质量) ÷ Σ 丰度 = %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>The standard atomic weight is %1; the difference is %2.</source>
        <translation>标准原子量为 %1；差值为 %2。</translation>
    </message>
</context>
<context>
    <name>nucleus::NuclideChart</name>
    <message>
        <source>Chart of the nuclides</source>
        <translation>核素图</translation>
    </message>
</context>
<context>
    <name>nuclides</name>
    <message>
        <source>%1 years</source>
        <translation>%1 年</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 年</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 milliseconds</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>%1 millisecond</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>%1 microseconds</source>
        <translation>%1 微秒</translation>
    </message>
    <message>
        <source>%1 microsecond</source>
        <translation>%1 微秒</translation>
    </message>
    <message>
        <source>%1 nanoseconds</source>
        <translation>%1 纳秒</translation>
    </message>
    <message>
        <source>%1 nanosecond</source>
        <translation>%1 纳秒</translation>
    </message>
    <message>
        <source>Neutron</source>
        <translation>中子</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>稳定</translation>
    </message>
    <message>
        <source>particle-unstable</source>
        <translation>粒子不稳定</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>大于 %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>小于 %1</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>约 %1</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <extracomment>A half-life from the trends of neighbouring nuclides, not measured.</extracomment>
        <translation>%1（估计值）</translation>
    </message>
    <message>
        <source>β− decay</source>
        <translation>β− 衰变</translation>
    </message>
    <message>
        <source>β+ decay</source>
        <translation>β+ 衰变</translation>
    </message>
    <message>
        <source>electron capture</source>
        <translation>电子俘获</translation>
    </message>
    <message>
        <source>α decay</source>
        <translation>α 衰变</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>自发裂变</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>质子发射</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>中子发射</translation>
    </message>
    <message>
        <source>isomeric transition</source>
        <translation>同质异能跃迁</translation>
    </message>
    <message>
        <source>other decay</source>
        <translation>其他衰变</translation>
    </message>
    <message>
        <source>share unknown</source>
        <extracomment>A decay mode that has been seen but whose share is not known.</extracomment>
        <translation>分支比未知</translation>
    </message>
    <message>
        <source>%1, stable</source>
        <translation>%1，稳定</translation>
    </message>
    <message>
        <source>decay unknown</source>
        <translation>衰变方式未知</translation>
    </message>
    <message>
        <source>%1, %2, half-life %3</source>
        <translation>%1，%2，半衰期 %3</translation>
    </message>
</context>
<context>
    <name>periodic::PeriodicPage</name>
    <message>
        <source>Isotopes of %1…</source>
        <translation>%1 的同位素…</translation>
    </message>
</context>
<context>
    <name>plots</name>
    <message>
        <source>%1 against %2</source>
        <extracomment>The plot&apos;s title: the quantity on the Y axis against the one on the X axis.</extracomment>
        <translation>%1 随 %2 的变化</translation>
    </message>
</context>
<context>
    <name>plots::PlotView</name>
    <message>
        <source>Plot</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>No element has values for both axes.</source>
        <translation>没有元素同时具有两条坐标轴的数值。</translation>
    </message>
</context>
<context>
    <name>plots::PlotWindow</name>
    <message>
        <source>X axis</source>
        <translation>X 轴</translation>
    </message>
    <message>
        <source>Y axis</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>From atomic number</source>
        <translation>起始原子序数</translation>
    </message>
    <message>
        <source>To atomic number</source>
        <translation>终止原子序数</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <extracomment>Sets the range of atomic numbers back to every element, 1 to 118.</extracomment>
        <translation>全部(&amp;A)</translation>
    </message>
    <message>
        <source>All atomic numbers</source>
        <translation>所有原子序数</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>Axes from &amp;zero</source>
        <translation>坐标轴从零开始(&amp;Z)</translation>
    </message>
    <message>
        <source>Axes from zero</source>
        <translation>坐标轴从零开始</translation>
    </message>
    <message>
        <source>&amp;X axis:</source>
        <translation>X 轴(&amp;X)：</translation>
    </message>
    <message>
        <source>&amp;Y axis:</source>
        <translation>Y 轴(&amp;Y)：</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>显示(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>从(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>到(&amp;T)：</translation>
    </message>
    <message>
        <source>T&amp;emperatures in:</source>
        <translation>温度单位(&amp;E)：</translation>
    </message>
    <message>
        <source>Data table</source>
        <translation>数据表</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Elements to plot</source>
        <translation>要作图的元素</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Ticked elements</source>
        <extracomment>A list of every element with a tick box; the ticked ones are plotted when &quot;Show&quot; is &quot;Ticked elements&quot;.</extracomment>
        <translation>勾选的元素</translation>
    </message>
    <message>
        <source>PNG resolution</source>
        <translation>PNG 分辨率</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>分辨率(&amp;R)：</translation>
    </message>
    <message>
        <source>Save &amp;PNG…</source>
        <translation>保存 PNG(&amp;P)…</translation>
    </message>
    <message>
        <source>Save S&amp;VG…</source>
        <translation>保存 SVG(&amp;V)…</translation>
    </message>
    <message>
        <source>Save &amp;CSV…</source>
        <translation>保存 CSV(&amp;C)…</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>复制(&amp;O)</translation>
    </message>
    <message>
        <source>Save plot as PNG</source>
        <translation>将图表保存为 PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Save plot as SVG</source>
        <translation>将图表保存为 SVG</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG 图片 (*.svg)</translation>
    </message>
    <message>
        <source>Save plotted points as CSV</source>
        <translation>将图中各点保存为 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>所有元素</translation>
    </message>
    <message>
        <source>%1-block</source>
        <extracomment>%1 is the block&apos;s letter: s, p, d or f.</extracomment>
        <translation>%1 区</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>第 %1 周期</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>第 %1 族</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>估计值</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>Plot copied</source>
        <translation>图表已复制</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>无法生成图片。</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <extracomment>%1 the file, %2 the reason (&quot;No space left on device&quot;)</extracomment>
        <translation>无法写入文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>plotting</name>
    <message>
        <source>Atomic number</source>
        <translation>原子序数</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>原子序数</translation>
    </message>
    <message>
        <source>Atomic mass</source>
        <translation>原子质量</translation>
    </message>
    <message>
        <source>atomic mass</source>
        <translation>原子质量</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>电负性（鲍林）</translation>
    </message>
    <message>
        <source>electronegativity</source>
        <translation>电负性</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>共价半径</translation>
    </message>
    <message>
        <source>covalent radius</source>
        <translation>共价半径</translation>
    </message>
    <message>
        <source>First ionisation energy</source>
        <translation>第一电离能</translation>
    </message>
    <message>
        <source>first ionisation energy</source>
        <translation>第一电离能</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>熔点</translation>
    </message>
    <message>
        <source>melting point</source>
        <translation>熔点</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>沸点</translation>
    </message>
    <message>
        <source>boiling point</source>
        <translation>沸点</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>发现年份</translation>
    </message>
    <message>
        <source>year of discovery</source>
        <translation>发现年份</translation>
    </message>
    <message>
        <source>Alkali Metals</source>
        <translation>碱金属</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>碱土金属</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>过渡金属</translation>
    </message>
    <message>
        <source>Poor metals</source>
        <translation>其他金属</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>类金属</translation>
    </message>
    <message>
        <source>Other non-metals</source>
        <translation>其他非金属</translation>
    </message>
    <message>
        <source>Non-metals</source>
        <translation>非金属</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>卤素</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>稀有气体</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>镧系元素</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>锕系元素</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>未分类</translation>
    </message>
    <message>
        <source>No value: %1</source>
        <extracomment>Followed by the symbols of the elements the plot leaves out, for want of a figure.</extracomment>
        <translation>无数值：%1</translation>
    </message>
    <message>
        <source>(estimate)</source>
        <translation>（估计值）</translation>
    </message>
    <message>
        <source>%1 (g/cm³; gases at 0 °C and %2 kPa)</source>
        <extracomment>The unit of the density axis; the gases&apos; densities are those at standard temperature and pressure. %1: the axis&apos;s quantity; %2: 101.325 in the user&apos;s notation</extracomment>
        <translation>%1（g/cm³；气体为 0 °C、%2 kPa 下的值）</translation>
    </message>
    <message>
        <source>(gas at 0 °C and %1 kPa)</source>
        <extracomment>%1: 101.325 in the user&apos;s notation</extracomment>
        <translation>（气体，0 °C、%1 kPa）</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>Your name cannot be read: %1</source>
        <extracomment>%1 why a typed name cannot be read</extracomment>
        <translation>无法读取你写的名称：%1</translation>
    </message>
    <message>
        <source>Your name gives the same structure; the preferred name is %1.</source>
        <extracomment>%1 the preferred name</extracomment>
        <translation>你写的名称得到相同的结构；优先名称是 %1。</translation>
    </message>
    <message>
        <source>These are the right atoms, but write the condensed structural formula, which shows how they join.</source>
        <translation>原子是对的，但请写出结构简式，它能表示原子如何连接。</translation>
    </message>
    <message>
        <source>Type the condensed structural formula, such as CH3CH(OH)CH3.</source>
        <translation>请输入结构简式，如 CH3CH(OH)CH3。</translation>
    </message>
</context>
<context>
    <name>thermo</name>
    <message>
        <source>A temperature is a number with K or °C: %1.</source>
        <extracomment>%1 examples of temperatures as typed</extracomment>
        <translation>温度是一个数值加 K 或 °C：%1。</translation>
    </message>
    <message>
        <source>The temperature must be above absolute zero.</source>
        <translation>温度必须高于绝对零度。</translation>
    </message>
    <message>
        <source>The temperature must be at most %1: standard data say nothing of a reaction so far from %2.</source>
        <extracomment>%1 the highest temperature taken, %2 the temperature of the data</extracomment>
        <translation>温度最高为 %1：标准数据无法说明离 %2 这么远的反应。</translation>
    </message>
    <message>
        <source>A nuclear equation has no enthalpy of formation data: type a chemical equation.</source>
        <translation>核反应方程式没有生成焓数据：请输入化学方程式。</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>固态</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>液态</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>气态</translation>
    </message>
    <message>
        <source>aqueous</source>
        <translation>水溶液</translation>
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
        <translation>%1 K（%2 °C）</translation>
    </message>
    <message>
        <source>log₁₀ K = %1</source>
        <extracomment>%1 the decimal logarithm of an equilibrium constant too large or small to write out</extracomment>
        <translation>log₁₀ K = %1</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <source>Products:</source>
        <translation>生成物：</translation>
    </message>
    <message>
        <source>Reactants:</source>
        <translation>反应物：</translation>
    </message>
    <message>
        <source>  %1 × %2: ΔfH° %3, ΔfG° %4, S° %5</source>
        <extracomment>one row of the working: %1 the coefficient, %2 the species with its state, %3 ΔfH°, %4 ΔfG°, %5 S°, each with its unit or &quot;no data&quot;</extracomment>
        <translation>  %1 × %2：ΔfH° %3，ΔfG° %4，S° %5</translation>
    </message>
    <message>
        <source>%1 = Σν(products) − Σν(reactants) = %2 − (%3) = %4 %5</source>
        <extracomment>%1 ΔrH°, ΔrS° or ΔrG°, %2 Σν of the products, %3 Σν of the reactants, %4 the difference, %5 its unit</extracomment>
        <translation>%1 = Σν(生成物) − Σν(反应物) = %2 − (%3) = %4 %5</translation>
    </message>
    <message>
        <source>The table holds no standard data for %1: no total that needs them is given.</source>
        <extracomment>%1 the species the data table lacks, joined by commas</extracomment>
        <translation>表中没有 %1 的标准数据：不给出需要这些数据的总和。</translation>
    </message>
    <message>
        <source>The table gives only some figures for %1.</source>
        <extracomment>%1 a species with its state</extracomment>
        <translation>表中只给出 %1 的部分数值。</translation>
    </message>
    <message>
        <source>exothermic, heat is given out to the surroundings.</source>
        <translation>放热，热量释放到环境中。</translation>
    </message>
    <message>
        <source>endothermic, heat is taken in from the surroundings.</source>
        <translation>吸热，从环境中吸收热量。</translation>
    </message>
    <message>
        <source>neither exothermic nor endothermic.</source>
        <translation>既不放热也不吸热。</translation>
    </message>
    <message>
        <source>ΔrG° = %1 at %2</source>
        <extracomment>%1 ΔrG° with its unit %2 the standard temperature, 298.15 K</extracomment>
        <translation>%2 时 ΔrG° = %1</translation>
    </message>
    <message>
        <source>At %1: ΔrG ≈ ΔrH° − T·ΔrS° = %2 (taking ΔrH° and ΔrS° as they are at %3).</source>
        <extracomment>%1 the temperature, %2 ΔrG there with its unit, %3 the temperature of the data (298 K)</extracomment>
        <translation>%1 时：ΔrG ≈ ΔrH° − T·ΔrS° = %2（取 ΔrH° 和 ΔrS° 在 %3 时的值）。</translation>
    </message>
    <message>
        <source>%1 at %2, from K = exp(−ΔrG/RT)</source>
        <extracomment>%1 the equilibrium constant (K = 6.1 × 10⁵), %2 the temperature</extracomment>
        <translation>%2 时 %1，由 K = exp(−ΔrG/RT) 求得</translation>
    </message>
    <message>
        <source>Feasible at %1: ΔrG is negative.</source>
        <translation>%1 时能自发进行：ΔrG 为负。</translation>
    </message>
    <message>
        <source>Not feasible at %1: ΔrG is positive.</source>
        <translation>%1 时不能自发进行：ΔrG 为正。</translation>
    </message>
    <message>
        <source>At equilibrium at %1: ΔrG is zero.</source>
        <translation>%1 时处于平衡：ΔrG 为零。</translation>
    </message>
    <message>
        <source>ΔrG changes sign at %1: the reaction is feasible above this temperature.</source>
        <translation>ΔrG 在 %1 时变号：高于此温度时反应能自发进行。</translation>
    </message>
    <message>
        <source>ΔrG changes sign at %1: the reaction is feasible below this temperature.</source>
        <translation>ΔrG 在 %1 时变号：低于此温度时反应能自发进行。</translation>
    </message>
    <message>
        <source>ΔrH° is negative and ΔrS° is not: feasible at every temperature.</source>
        <translation>ΔrH° 为负且 ΔrS° 不为负：在任何温度下都能自发进行。</translation>
    </message>
    <message>
        <source>ΔrH° is positive and ΔrS° is not: feasible at no temperature.</source>
        <translation>ΔrH° 为正且 ΔrS° 不为正：在任何温度下都不能自发进行。</translation>
    </message>
</context>
<context>
    <name>timetext</name>
    <message>
        <source>The time %1 is too large for a number.</source>
        <extracomment>%1 the time as typed</extracomment>
        <translation>时间 %1 太大，无法表示为数字。</translation>
    </message>
    <message>
        <source>%1 is not a time: write a number and a unit, such as 90 min, 2 d or 11400 y.</source>
        <extracomment>%1 the time as typed. Keep the units&apos; symbols (min, d, y).</extracomment>
        <translation>%1 不是时间：请写一个数字和一个单位，如 90 min、2 d 或 11400 y。</translation>
    </message>
    <message>
        <source>The time %1 is negative; time does not run backwards.</source>
        <extracomment>%1 the time as typed</extracomment>
        <translation>时间 %1 是负数；时间不会倒流。</translation>
    </message>
    <message>
        <source>The time %1 has no unit: add s, min, h, d or y (2 d, 11400 y).</source>
        <extracomment>%1 the time as typed. Keep the units&apos; symbols (s, min, h, d, y).</extracomment>
        <translation>时间 %1 没有单位：请加上 s、min、h、d 或 y（2 d、11400 y）。</translation>
    </message>
    <message>
        <source>%1 is not a time: %2 is no unit of time; use s, min, h, d or y.</source>
        <extracomment>%1 the time as typed, %2 the part of it that is no unit. Keep the units&apos; symbols.</extracomment>
        <translation>%1 不是时间：%2 不是时间单位；请使用 s、min、h、d 或 y。</translation>
    </message>
</context>
</TS>
