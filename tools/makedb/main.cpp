// makedb: builds the program's three reference files from the TSV files in
// data/. Run by the build; stops with a message naming file and line at the
// first malformed row, and leaves no half-written file behind.
//
//   makedb <data folder> <output folder>

#include "core/formula/formula.h"
#include "core/compounds/referencedb.h"
#include "core/compounds/referenceschema.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Row {
    QString where; // "file:line"
    QStringList fields;
};

// Reads a TSV file: '#' lines are comments, blank lines are skipped, every
// other line must have exactly `columns` fields.
std::vector<Row> readTsv(const QString& path, int columns)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Malformed(QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()).toStdString());
    std::vector<Row> rows;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int line = 0;
    while (!in.atEnd()) {
        const QString text = in.readLine();
        ++line;
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const QString where = QStringLiteral("%1:%2").arg(QFileInfo(path).fileName()).arg(line);
        const QStringList fields = text.split(u'\t');
        if (fields.size() != columns)
            throw Malformed(QStringLiteral("%1: %2 fields, expected %3").arg(where).arg(fields.size()).arg(columns).toStdString());
        rows.push_back({where, fields});
    }
    return rows;
}

[[noreturn]] void fail(const Row& row, const QString& why)
{
    throw Malformed(QStringLiteral("%1: %2").arg(row.where, why).toStdString());
}

// One output file, written under a temporary name and moved into place when complete.
class OutputFile {
public:
    OutputFile(const QString& folder, const char* name)
        : m_final(QDir(folder).filePath(QString::fromLatin1(name)))
        , m_part(m_final + QStringLiteral(".part"))
        , m_connection(QStringLiteral("makedb-%1").arg(QString::fromLatin1(name)))
    {
        QFile::remove(m_part);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(m_part);
        if (!db.open())
            throw Malformed(QStringLiteral("%1: %2").arg(m_part, db.lastError().text()).toStdString());
        exec("PRAGMA journal_mode = OFF");
        exec("PRAGMA synchronous = OFF");
        exec("PRAGMA page_size = 4096");
        db.transaction();
    }
    ~OutputFile()
    {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
        QFile::remove(m_part); // only left when finish() was not reached
    }

    QSqlDatabase db() const { return QSqlDatabase::database(m_connection, false); }

    void exec(const char* sql)
    {
        QSqlQuery query(db());
        if (!query.exec(QString::fromLatin1(sql)))
            throw Malformed(QStringLiteral("%1: %2: %3").arg(m_part, QString::fromLatin1(sql), query.lastError().text()).toStdString());
    }

    void finish()
    {
        if (!db().commit())
            throw Malformed(QStringLiteral("%1: %2").arg(m_part, db().lastError().text()).toStdString());
        exec("ANALYZE");
        db().close();
        // The program only reads these files; keep them read-only on disk too.
        QFile::setPermissions(m_part, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        std::filesystem::rename(m_part.toStdString(), m_final.toStdString());
    }

private:
    QString m_final;
    QString m_part;
    QString m_connection;
};

void insert(QSqlQuery& query, const QVariantList& values, const Row& row)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec())
        fail(row, QStringLiteral("cannot be stored: ") + query.lastError().text());
}

int buildElements(const QString& data, const QString& out)
{
    const std::vector<Row> rows = readTsv(QDir(data).filePath(QStringLiteral("elements.tsv")), 6);
    static const QRegularExpression symbolPattern(QStringLiteral("^[A-Z][a-z]{0,2}$"));
    OutputFile file(out, refdb::kElementsFile);
    file.exec(refschema::kElementsTable);
    QSqlQuery query(file.db());
    query.prepare(QStringLiteral("INSERT INTO tblPeriodic (Symbol, Atomic_Mass, Atomic_Number, Name) VALUES (?, ?, ?, ?)"));
    QSet<QString> symbols;
    QSet<int> numbers;
    for (const Row& row : rows) {
        bool numberOk = false, massOk = false;
        const int number = row.fields[0].toInt(&numberOk);
        const QString& symbol = row.fields[1];
        const QString& name = row.fields[2];
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator); // "40,078" is no number here
        const double mass = c.toDouble(row.fields[3], &massOk);
        if (!numberOk || number < 1 || number > 118)
            fail(row, QStringLiteral("atomic number \"%1\" is not 1 to 118").arg(row.fields[0]));
        if (!symbolPattern.match(symbol).hasMatch())
            fail(row, QStringLiteral("\"%1\" is not an element symbol").arg(symbol));
        if (symbols.contains(symbol.toLower()))
            fail(row, QStringLiteral("symbol \"%1\" appears twice").arg(symbol));
        if (name.isEmpty())
            fail(row, QStringLiteral("no name"));
        if (!massOk || !(mass > 0))
            fail(row, QStringLiteral("atomic mass \"%1\" is not a positive number").arg(row.fields[3]));
        // The uncertainty in the last digits, as the panel shows it: digits or nothing.
        static const QRegularExpression uncertaintyPattern(QStringLiteral("^[0-9]*$"));
        if (!uncertaintyPattern.match(row.fields[4]).hasMatch())
            fail(row, QStringLiteral("uncertainty \"%1\" is not a number of last digits").arg(row.fields[4]));
        if (row.fields[5].isEmpty())
            fail(row, QStringLiteral("no basis given for the mass"));
        symbols.insert(symbol.toLower());
        numbers.insert(number);
        insert(query, {symbol, mass, number, name}, row);
    }
    if (numbers.size() != 118)
        throw Malformed(QStringLiteral("elements.tsv: %1 of the 118 elements, expected all").arg(numbers.size()).toStdString());
    file.exec(refschema::kElementsIndex);
    file.finish();
    return int(rows.size());
}

struct Compound {
    QString formula;
    QString hill;
    QString name;
    QStringList synonyms;
    QString source;
    QString inchiKey; // empty where the row carries none
    QString smiles;   // the source row's structure; empty where none is known
    QString where;    // "file:line" of the row
    qint64 cid = 0;   // the PubChem CID; 0 for a supplement row, -1 where none

    // A row of Table1 under this name; the skeleton is the InChIKey's first
    // block (connectivity), NULL without a key.
    QVariantList values(const QString& shownName) const
    {
        const QVariant key = inchiKey.isEmpty() ? QVariant() : QVariant(inchiKey);
        const QVariant skeleton = inchiKey.isEmpty() ? QVariant() : QVariant(inchiKey.left(14));
        return {formula, shownName, hill, source, key, skeleton, smiles.isEmpty() ? QVariant() : QVariant(smiles)};
    }
};

// A name that states its compound's formula in brackets, as "Lead oxide
// (Pb2O3)", "Iron fluoride (FeF2), tetrahydrate" or "Magnesium chloride (MgCl2)
// hydrate (1:6)". A bracket followed by other words ("Silicic acid (H4SiO4),
// thorium salt") names something else and is not read. derive.py reads names
// by the same rule.
const QRegularExpression& statedPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^[^()]*? \((?<formula>[A-Z][A-Za-z0-9()]*)\))"
        R"((?<tail>(?:,? (?<word>\w*)hydrate(?: \(1:(?<ratio>\d+)\))?)?(?:, \([^()]*\)-)?(?: \(\d+CI(?:,\d+CI)*\))?)$)"));
    return pattern;
}

std::int64_t atoms(const formula::Composition& counts)
{
    std::int64_t total = 0;
    for (const std::int64_t n : counts)
        total += n;
    return total;
}

// The water count a hydrate name states, or -1 when it states none.
int statedWaters(const QRegularExpressionMatch& match)
{
    static const QStringList words{"mono", "di", "tri", "tetra", "penta", "hexa", "hepta", "octa", "nona", "deca", "undeca", "dodeca"};
    if (!match.captured(u"ratio").isEmpty())
        return match.captured(u"ratio").toInt();
    const qsizetype word = words.indexOf(match.captured(u"word"));
    return word >= 0 ? int(word) + 1 : -1;
}

// Refuses a row whose name states, in brackets, another formula than the row's.
void checkStatedFormula(const Row& row, const QString& name, const QString& text)
{
    const QRegularExpressionMatch match = statedPattern().match(name);
    if (!match.hasMatch() || QRegularExpression(QStringLiteral("^[IVX]+$")).match(match.captured(u"formula")).hasMatch())
        return;
    std::optional<formula::Composition> stated = formula::parse(match.captured(u"formula"));
    if (!stated || atoms(*stated) < 2) // "(S)" is a descriptor, not a formula
        return;
    std::optional<formula::Composition> have = formula::parse(text);
    if (match.captured(u"tail").contains(u"hydrate")) {
        const int waters = statedWaters(match);
        if (waters < 0) // "hydrate" without a count: the salt alone is compared
            have = formula::parse(text.section(QRegularExpression(QStringLiteral("[.\u00B7]")), 0, 0));
        else if (waters > 0)
            stated = formula::parse(match.captured(u"formula") + QStringLiteral(".%1H2O").arg(waters));
    }
    if (have && stated && *have != *stated)
        fail(row, QStringLiteral("the name \"%1\" states the formula %2, the row's formula is %3")
                      .arg(name, formula::hill(*stated), formula::hill(*have)));
}

// Refuses a row whose formula does not have its source formula's element
// counts. Hydrate water that the source collapsed to one molecule and the
// name counts ("hexahydrate") is the one difference allowed.
void checkSourceCounts(const Row& row, const QString& text, const QString& sourceFormula)
{
    const std::optional<formula::Composition> have = formula::parse(text);
    const std::optional<formula::Composition> source = formula::parse(sourceFormula);
    if (!source)
        return; // the source wrote a charge or isotope into its formula; the row cites its own counts
    formula::Composition extra = *have;
    for (auto it = source->cbegin(); it != source->cend(); ++it)
        extra[it.key()] -= it.value();
    extra.removeIf([](const auto& entry) { return entry.value() == 0; });
    const bool water = extra.keys() == QStringList{"H", "O"} && extra.value(QStringLiteral("H")) == 2 * extra.value(QStringLiteral("O"))
                       && extra.value(QStringLiteral("O")) > 0 && row.fields[1].contains(QStringLiteral("hydrate"), Qt::CaseInsensitive);
    if (!extra.isEmpty() && !water)
        fail(row, QStringLiteral("the formula %1 does not have the element counts of the source formula %2").arg(text, sourceFormula));
}

Compound compoundOf(const Row& row, const QString& source)
{
    // Hill form per dotted part: what the formula search compares (formula::formulaKeyOf).
    const std::optional<QString> hill = formula::formulaKeyOf(row.fields[0]);
    if (!hill)
        fail(row, QStringLiteral("\"%1\" is not a valid formula").arg(row.fields[0]));
    if (row.fields[1].trimmed().isEmpty() || row.fields[1] != row.fields[1].trimmed())
        fail(row, QStringLiteral("the name is empty or has blanks around it"));
    QStringList synonyms = row.fields[2].split(u'|', Qt::SkipEmptyParts);
    for (const QString& synonym : synonyms)
        if (synonym != synonym.trimmed() || synonym.isEmpty())
            fail(row, QStringLiteral("synonym \"%1\" has blanks around it").arg(synonym));
    if (source.isEmpty())
        fail(row, QStringLiteral("no source given"));
    checkStatedFormula(row, row.fields[1], row.fields[0]);
    return {row.fields[0], *hill, row.fields[1], synonyms, source, {}, {}, row.where};
}

// Refuses two compounds of one name (letter case aside) with different
// formulas: the name -> formula file could answer only one of them.
void checkOneFormulaPerName(const std::vector<Compound>& compounds)
{
    QHash<QString, const Compound*> byName;
    for (const Compound& c : compounds) {
        const Compound*& first = byName[c.name.toCaseFolded()];
        if (first && first->hill != c.hill)
            throw Malformed(QStringLiteral("%1: the name \"%2\" is also the name of %3 (%4), another formula")
                                .arg(c.where, c.name, first->formula, first->where)
                                .toStdString());
        if (!first)
            first = &c;
    }
}

// The SMILES of the source row a derived row cites ("pubchem-small.tsv:56"),
// read from compounds/source/. The source row must carry the derived row's
// InChIKey: a row that cites the wrong line is refused, never given another
// compound's structure.
class SourceStructures {
public:
    explicit SourceStructures(QDir folder)
        : m_folder(std::move(folder))
    {
    }

    QString smilesOf(const Row& row, const QString& cited, const QString& inchiKey)
    {
        const QString file = cited.section(u':', 0, 0);
        bool ok = false;
        const int line = cited.section(u':', 1).toInt(&ok);
        if (!m_lines.contains(file)) {
            QFile source(m_folder.filePath(file));
            if (file.isEmpty() || file.contains(u'/') || !source.open(QIODevice::ReadOnly | QIODevice::Text))
                fail(row, QStringLiteral("the source file \"%1\" cannot be read").arg(file));
            m_lines.insert(file, QString::fromUtf8(source.readAll()).split(u'\n'));
        }
        const QStringList& lines = m_lines[file];
        if (!ok || line < 1 || line > lines.size())
            fail(row, QStringLiteral("the source row \"%1\" does not exist").arg(cited));
        const QStringList fields = lines[line - 1].split(u'\t');
        if (fields.size() < 7 || fields[6] != inchiKey)
            fail(row, QStringLiteral("the source row %1 does not hold the InChIKey %2").arg(cited, inchiKey));
        return fields[4];
    }

private:
    QDir m_folder;
    QHash<QString, QStringList> m_lines;
};

std::vector<Compound> readCompounds(const QString& data)
{
    const QDir folder(QDir(data).filePath(QStringLiteral("compounds")));
    std::vector<Compound> compounds;
    // The hand-made supplement first: for its formulas it gives the first answer.
    for (const Row& row : readTsv(folder.filePath(QStringLiteral("supplement.tsv")), 4)) {
        if (row.fields[3].trimmed().isEmpty())
            fail(row, QStringLiteral("no source given"));
        compounds.push_back(compoundOf(row, QStringLiteral("supplement.tsv: ") + row.fields[3]));
    }
    static const QRegularExpression keyPattern(QStringLiteral("^([A-Z]{14}-[A-Z]{10}-[A-Z])?$"));
    SourceStructures structures(QDir(folder.filePath(QStringLiteral("source"))));
    for (const Row& row : readTsv(folder.filePath(QStringLiteral("compounds.tsv")), 7)) {
        bool ok = false;
        row.fields[3].toLongLong(&ok);
        if (!ok)
            fail(row, QStringLiteral("CID \"%1\" is not a number").arg(row.fields[3]));
        if (!keyPattern.match(row.fields[6]).hasMatch())
            fail(row, QStringLiteral("\"%1\" is not an InChIKey").arg(row.fields[6]));
        Compound compound = compoundOf(row, QStringLiteral("%1, PubChem CID %2").arg(row.fields[4], row.fields[3]));
        checkSourceCounts(row, row.fields[0], row.fields[5]);
        compound.inchiKey = row.fields[6];
        if (!compound.inchiKey.isEmpty())
            compound.smiles = structures.smilesOf(row, row.fields[4], compound.inchiKey);
        compound.cid = row.fields[3].toLongLong();
        compounds.push_back(std::move(compound));
    }
    checkOneFormulaPerName(compounds);
    // A supplement row that puts a derived compound first under its own name
    // (glucose) is drawn with that compound's structure.
    for (Compound& first : compounds) {
        if (!first.smiles.isEmpty() || first.cid != 0)
            continue;
        for (const Compound& c : compounds)
            if (!c.smiles.isEmpty() && c.hill == first.hill && c.name.compare(first.name, Qt::CaseInsensitive) == 0) {
                first.smiles = c.smiles;
                break;
            }
    }
    return compounds;
}

// A name of everyday.tsv: the compound it answers and the row's origin.
struct EverydayName {
    QString name;
    const Compound* compound = nullptr;
    QString source;
};

// Reads everyday.tsv (Name, Formula, CID, Kind, Source): everyday, mineral
// and traditional names, each given to the compound with that formula as
// stored and that CID ("-": the first compound of that formula, which must
// have no CID: a supplement row or a salt derive.py adds). Refuses a name
// given twice, a name that is another formula's compound's own name, and a
// row whose compound is not there.
std::vector<EverydayName> readEverydayNames(const QString& data, const std::vector<Compound>& compounds)
{
    const QDir folder(QDir(data).filePath(QStringLiteral("compounds")));
    static const QStringList kinds{QStringLiteral("mineral"), QStringLiteral("traditional"), QStringLiteral("everyday")};
    QHash<QString, const Compound*> byName;
    for (const Compound& c : compounds)
        if (!byName.contains(c.name.toCaseFolded()))
            byName.insert(c.name.toCaseFolded(), &c);
    std::vector<EverydayName> names;
    QSet<QString> given;
    for (const Row& row : readTsv(folder.filePath(QStringLiteral("everyday.tsv")), 5)) {
        const QString& name = row.fields[0];
        const QString& formulaText = row.fields[1];
        if (name.isEmpty() || name != name.trimmed())
            fail(row, QStringLiteral("the name is empty or has blanks around it"));
        if (!formula::formulaKeyOf(formulaText))
            fail(row, QStringLiteral("\"%1\" is not a valid formula").arg(formulaText));
        bool ok = row.fields[2] == u'-';
        const qint64 cid = ok ? 0 : row.fields[2].toLongLong(&ok);
        if (!ok || cid < 0)
            fail(row, QStringLiteral("CID \"%1\" is neither a number nor \"-\"").arg(row.fields[2]));
        if (!kinds.contains(row.fields[3]))
            fail(row, QStringLiteral("kind \"%1\" is not one of %2").arg(row.fields[3], kinds.join(QStringLiteral(", "))));
        if (row.fields[4].trimmed().isEmpty())
            fail(row, QStringLiteral("no source given"));
        if (given.contains(name.toCaseFolded()))
            fail(row, QStringLiteral("the name \"%1\" is given twice").arg(name));
        given.insert(name.toCaseFolded());
        const auto match = std::find_if(compounds.cbegin(), compounds.cend(), [&](const Compound& c) {
            return c.formula == formulaText && (cid == 0 || c.cid == cid);
        });
        if (match == compounds.cend())
            fail(row, QStringLiteral("no compound %1 %2").arg(formulaText, cid ? QStringLiteral("with CID %1").arg(cid) : QString()).trimmed());
        if (cid == 0 && match->cid > 0)
            fail(row, QStringLiteral("%1 has a CID (%2): name it").arg(formulaText).arg(match->cid));
        const Compound* owner = byName.value(name.toCaseFolded());
        if (owner && owner->hill != match->hill)
            fail(row, QStringLiteral("\"%1\" is the name of %2 (%3), another formula").arg(name, owner->formula, owner->where));
        names.push_back({name, &*match, QStringLiteral("everyday.tsv: %1 name, %2").arg(row.fields[3], row.fields[4])});
    }
    return names;
}

QSqlQuery compoundInsert(OutputFile& file)
{
    file.exec(refschema::kCompoundTable);
    QSqlQuery query(file.db());
    query.prepare(QStringLiteral("INSERT INTO Table1 (Compound, Compoundname, Hill, Source, InChIKey, Skeleton, Smiles) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    return query;
}

// Formula -> name: one row per compound, in the order read (the most common first).
int buildNameFile(const std::vector<Compound>& compounds, const QString& out)
{
    OutputFile file(out, refdb::kCompoundNameFile);
    QSqlQuery query = compoundInsert(file);
    for (const Compound& c : compounds)
        insert(query, c.values(c.name), {c.source, {}});
    for (const char* index : refschema::kFormulaIndexes)
        file.exec(index);
    file.finish();
    return int(compounds.size());
}

// Name -> formula: every compound's own name first, then the names of
// everyday.tsv, then the synonyms; a name already given (letter case aside)
// keeps its first formula.
int buildSymbolFile(const std::vector<Compound>& compounds, const std::vector<EverydayName>& everyday, const QString& out)
{
    OutputFile file(out, refdb::kCompoundSymbolFile);
    QSqlQuery query = compoundInsert(file);
    QSet<QString> given;
    int rows = 0;
    const auto add = [&](const Compound& c, const QString& name, const QString& source) {
        if (given.contains(name.toCaseFolded()))
            return;
        given.insert(name.toCaseFolded());
        QVariantList values = c.values(name);
        values[3] = source;
        insert(query, values, {source, {}});
        ++rows;
    };
    for (const Compound& c : compounds)
        add(c, c.name, c.source);
    for (const EverydayName& e : everyday)
        add(*e.compound, e.name, e.source);
    for (const Compound& c : compounds)
        for (const QString& synonym : c.synonyms)
            add(c, synonym, c.source);
    for (const char* index : refschema::kNameIndexes)
        file.exec(index);
    file.finish();
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: makedb <data folder> <output folder>\n");
        return 2;
    }
    try {
        if (!QDir().mkpath(args[2]))
            throw Malformed(QStringLiteral("%1: cannot create the folder").arg(args[2]).toStdString());
        const int elements = buildElements(args[1], args[2]);
        const std::vector<Compound> compounds = readCompounds(args[1]);
        const int names = buildNameFile(compounds, args[2]);
        const std::vector<EverydayName> everyday = readEverydayNames(args[1], compounds);
        const int symbols = buildSymbolFile(compounds, everyday, args[2]);
        std::printf("makedb: %s %d rows, %s %d rows, %s %d rows\n", refdb::kElementsFile, elements,
                    refdb::kCompoundNameFile, names, refdb::kCompoundSymbolFile, symbols);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "makedb: error: %s\n", error.what());
        return 1;
    }
    return 0;
}
