#include "core/nuclides/nuclides.h"

#include "core/elements/elementnames.h"
#include "core/elements/elements.h"
#include "core/nuclides/notation.h"
#include "core/text/language.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cctype>
#include <cmath>
#include <mutex>

namespace nuclides {
namespace {

// data/nuclides/nuclides.tsv as a string, written into the build by
// cmake/NuclideData.cmake.
// An array, not a constexpr string_view: its length comes from the array's
// size rather than a compile-time count of its 440,000 characters.
const char kTableChars[] =
#include "nuclides.inc"
    ;
const std::string_view kTableText(kTableChars, sizeof kTableChars - 1);
constexpr const char* kTableFile = "nuclides.tsv";
constexpr int kColumns = 20;
// u in keV (CODATA 2018, as the evaluation uses it).
constexpr double kAtomicMassUnitKeV = 931494.10242;

// A text marked with QT_TRANSLATE_NOOP("nuclides", ...) in the user's language.
QString translated(const char* text)
{
    return QCoreApplication::translate("nuclides", text);
}

std::optional<double> toDouble(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> toInt(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// Reads "B- = 100", "IT ~ 100", "B-n ?" (seen, no figure).
std::optional<Decay> readDecay(std::string_view item)
{
    const std::vector<std::string_view> parts = split(item, ' ');
    if (parts.empty() || parts[0].empty())
        return std::nullopt;
    Decay decay;
    decay.code = std::string(parts[0]);
    if (parts.size() == 2 && parts[1] == "?") {
        decay.relation = "?";
    } else if (parts.size() == 3) {
        static constexpr std::array kRelations = {"=", "~", "<", ">", "<=", ">="};
        if (std::find(kRelations.begin(), kRelations.end(), parts[1]) == kRelations.end())
            return std::nullopt;
        decay.relation = std::string(parts[1]);
        decay.percent = toDouble(parts[2]);
        if (!decay.percent || *decay.percent < 0)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    const std::string& c = decay.code;
    if (c == "B-")
        decay.kind = DecayKind::BetaMinus;
    else if (c == "B+")
        decay.kind = DecayKind::BetaPlus;
    else if (c == "EC")
        decay.kind = DecayKind::ElectronCapture;
    else if (c == "A")
        decay.kind = DecayKind::Alpha;
    else if (c == "SF")
        decay.kind = DecayKind::SpontaneousFission;
    else if (c == "p" || c == "2p" || c == "3p")
        decay.kind = DecayKind::Proton;
    else if (c == "n" || c == "2n" || c == "3n")
        decay.kind = DecayKind::Neutron;
    else if (c == "IT")
        decay.kind = DecayKind::IsomericTransition;
    return decay;
}

struct RowError {
    std::string reason;
};

// The fields of a row, in place: no allocation for the 5,600 rows read at first use.
// Their count, which may exceed kColumns (then only the first are kept).
std::size_t fieldsOf(std::string_view line, std::array<std::string_view, kColumns>& fields)
{
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find('\t', start);
        if (count < kColumns)
            fields[count] = line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        ++count;
        if (end == std::string_view::npos)
            return count;
        start = end + 1;
    }
}

// One row of the table into a nuclide, or what is wrong with it.
std::variant<Nuclide, RowError> readRow(std::string_view line)
{
    std::array<std::string_view, kColumns> f;
    if (const std::size_t count = fieldsOf(line, f); count != kColumns)
        return RowError{"has " + std::to_string(count) + " fields, not " + std::to_string(kColumns)};
    Nuclide n;
    const auto z = toInt(f[0]);
    const auto a = toInt(f[1]);
    const auto isomer = toInt(f[2]);
    if (!z || *z < 0 || *z > 200)
        return RowError{"atomic number \"" + std::string(f[0]) + "\" is not a whole number from 0 to 200"};
    if (!a || *a < 1 || *a < *z || *a > 400)
        return RowError{"mass number \"" + std::string(f[1]) + "\" is not a whole number from Z to 400"};
    if (!isomer || *isomer < 0 || *isomer > 9)
        return RowError{"isomer \"" + std::string(f[2]) + "\" is not a digit"};
    n.z = *z;
    n.a = *a;
    n.isomer = *isomer;
    n.state = std::string(f[3]);
    n.symbol = std::string(f[4]);
    if (n.symbol.empty() || n.symbol.size() > 3)
        return RowError{"symbol \"" + n.symbol + "\" is not an element symbol"};
    const auto mass = toDouble(f[5]);
    const auto massUnc = f[6].empty() ? std::optional<double>(0) : toDouble(f[6]);
    if (!mass || !massUnc)
        return RowError{"mass excess \"" + std::string(f[5]) + "\" or its uncertainty is no number"};
    n.massExcessKeV = *mass;
    n.massExcessUncertaintyKeV = *massUnc;
    n.massEstimated = f[7] == "#";
    const auto exc = toDouble(f[8]);
    if (!exc)
        return RowError{"excitation energy \"" + std::string(f[8]) + "\" is no number"};
    n.excitationKeV = *exc;
    if (f[9] == "stable") {
        n.halfLifeKind = HalfLifeKind::Stable;
    } else if (f[9] == "p-unst") {
        n.halfLifeKind = HalfLifeKind::ParticleUnstable;
    } else if (f[9] == "unknown") {
        n.halfLifeKind = HalfLifeKind::Unknown;
    } else {
        const auto seconds = toDouble(f[9]);
        if (!seconds || *seconds <= 0)
            return RowError{"half-life \"" + std::string(f[9]) + "\" is not a positive number of seconds"};
        if (f[10].empty() || f[11].empty())
            return RowError{"half-life without its published figure and unit"};
        n.halfLifeKind = HalfLifeKind::Measured;
        n.halfLifeSeconds = *seconds;
    }
    n.halfLifeFigure = std::string(f[10]);
    n.halfLifeUnit = std::string(f[11]);
    n.halfLifeUncertainty = std::string(f[12]);
    n.halfLifeEstimated = f[13] == "#";
    n.spinParity = std::string(f[14]);
    if (!f[15].empty()) {
        n.abundance = toDouble(f[15]);
        if (!n.abundance || *n.abundance <= 0 || *n.abundance > 100)
            return RowError{"abundance \"" + std::string(f[15]) + "\" is not a share from 0 to 100 %"};
        if (!f[16].empty()) {
            n.abundanceUncertainty = toDouble(f[16]);
            if (!n.abundanceUncertainty)
                return RowError{"abundance uncertainty \"" + std::string(f[16]) + "\" is no number"};
        }
    }
    if (!f[17].empty()) {
        for (std::string_view item : split(f[17], ';')) {
            auto decay = readDecay(item);
            if (!decay)
                return RowError{"decay mode \"" + std::string(item) + "\" cannot be read"};
            n.decays.push_back(std::move(*decay));
        }
    }
    if (!f[18].empty()) {
        const auto year = toInt(f[18]);
        if (!year)
            return RowError{"discovery year \"" + std::string(f[18]) + "\" is no year"};
        n.discoveryYear = *year;
    }
    const auto sourceLine = toInt(f[19]);
    if (!sourceLine)
        return RowError{"source line \"" + std::string(f[19]) + "\" is no number"};
    n.sourceLine = *sourceLine;
    return n;
}

bool before(const Nuclide& left, const Nuclide& right)
{
    return std::tie(left.z, left.a, left.isomer) < std::tie(right.z, right.a, right.isomer);
}

std::once_flag g_loadOnce;
const Table* g_table = nullptr;
double g_loadMilliseconds = 0;

// Superscript digits and minus sign for exponents: "10⁻⁵".
QString superscript(int value)
{
    static const char16_t kDigits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text;
    if (value < 0)
        text += QChar(u'⁻');
    for (const QChar digit : QString::number(std::abs(value)))
        text += QChar(kDigits[digit.unicode() - u'0']);
    return text;
}

// A figure written with a full stop and "," groups ("5,700.5") as the user's
// locale writes numbers ("5.700,5" in German): the separators swapped, the
// digits as they were.
QString localised(const QString& figure)
{
    const QLocale locale;
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    if (point == QLatin1String(".") && group == QLatin1String(","))
        return figure;
    QString text;
    text.reserve(figure.size());
    for (const QChar c : figure)
        text += c == u'.' ? point : c == u',' ? group : QString(c);
    return text;
}

// Inserts "," between groups of three digits of the whole part.
QString grouped(const QString& plain)
{
    const qsizetype point = plain.indexOf(u'.');
    QString whole = point < 0 ? plain : plain.left(point);
    const QString rest = point < 0 ? QString() : plain.mid(point);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u',');
    return whole + rest;
}

// A published figure ("5.70", "4.463") times 10^shift, written with its
// digits as published: plainly ("5,700") from 0.001 to below a million, else
// as "4.463 × 10⁹".
QString scaledFigure(const QString& figure, int shift)
{
    QString digits;
    int pointAt = -1;
    for (const QChar c : figure) {
        if (c == u'.')
            pointAt = int(digits.size());
        else if (c.isDigit())
            digits += c;
    }
    if (pointAt < 0)
        pointAt = int(digits.size());
    // Leading zeros carry no figure: "0.0037" is 37 with the point 2 places further left.
    while (digits.size() > 1 && digits.startsWith(u'0')) {
        digits.remove(0, 1);
        --pointAt;
    }
    pointAt += shift; // the value is 0.digits × 10^pointAt
    const int exponent = pointAt - 1; // of the first digit
    if (exponent >= -3 && exponent < 6) {
        QString plain;
        if (pointAt <= 0)
            plain = QStringLiteral("0.") + QString(-pointAt, u'0') + digits;
        else if (pointAt >= digits.size())
            plain = digits + QString(pointAt - digits.size(), u'0');
        else
            plain = digits.left(pointAt) + u'.' + digits.mid(pointAt);
        return grouped(plain);
    }
    QString mantissa = digits.left(1);
    if (digits.size() > 1)
        mantissa += u'.' + digits.mid(1);
    return mantissa + QStringLiteral(" × 10") + superscript(exponent);
}

struct UnitText {
    const char* unit;
    int shift;           // powers of ten to the unit named
    const char* plural;  // "%1 years"
    const char* singular;
};

constexpr UnitText kUnitTexts[] = {
    {"Yy", 24, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"Zy", 21, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"Ey", 18, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"Py", 15, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"Ty", 12, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"Gy", 9, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"My", 6, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"ky", 3, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"y", 0, QT_TRANSLATE_NOOP("nuclides", "%1 years"), QT_TRANSLATE_NOOP("nuclides", "%1 year")},
    {"d", 0, QT_TRANSLATE_NOOP("nuclides", "%1 days"), QT_TRANSLATE_NOOP("nuclides", "%1 day")},
    {"h", 0, QT_TRANSLATE_NOOP("nuclides", "%1 hours"), QT_TRANSLATE_NOOP("nuclides", "%1 hour")},
    {"m", 0, QT_TRANSLATE_NOOP("nuclides", "%1 minutes"), QT_TRANSLATE_NOOP("nuclides", "%1 minute")},
    {"s", 0, QT_TRANSLATE_NOOP("nuclides", "%1 seconds"), QT_TRANSLATE_NOOP("nuclides", "%1 second")},
    {"ms", 0, QT_TRANSLATE_NOOP("nuclides", "%1 milliseconds"), QT_TRANSLATE_NOOP("nuclides", "%1 millisecond")},
    {"us", 0, QT_TRANSLATE_NOOP("nuclides", "%1 microseconds"), QT_TRANSLATE_NOOP("nuclides", "%1 microsecond")},
    {"ns", 0, QT_TRANSLATE_NOOP("nuclides", "%1 nanoseconds"), QT_TRANSLATE_NOOP("nuclides", "%1 nanosecond")},
    {"ps", -12, QT_TRANSLATE_NOOP("nuclides", "%1 seconds"), QT_TRANSLATE_NOOP("nuclides", "%1 second")},
    {"fs", -15, QT_TRANSLATE_NOOP("nuclides", "%1 seconds"), QT_TRANSLATE_NOOP("nuclides", "%1 second")},
    {"as", -18, QT_TRANSLATE_NOOP("nuclides", "%1 seconds"), QT_TRANSLATE_NOOP("nuclides", "%1 second")},
    {"zs", -21, QT_TRANSLATE_NOOP("nuclides", "%1 seconds"), QT_TRANSLATE_NOOP("nuclides", "%1 second")},
    {"ys", -24, QT_TRANSLATE_NOOP("nuclides", "%1 seconds"), QT_TRANSLATE_NOOP("nuclides", "%1 second")},
};

// A share in %: "100", "0.0037", "5.44 × 10⁻⁵".
QString percentFigure(double percent)
{
    const QString text = QString::number(percent, 'g', 6);
    const qsizetype e = text.indexOf(u'e');
    if (e < 0)
        return localised(text);
    return localised(text.left(e)) + QStringLiteral(" × 10") + superscript(text.mid(e + 1).toInt());
}

} // namespace

std::variant<Table, LoadError> Table::read(std::string_view text, const QString& fileName)
{
    Table table;
    table.m_nuclides.reserve(6000);
    int lineNumber = 0;
    bool headerSeen = false;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        if (!headerSeen && line.substr(0, 2) == "Z\t") {
            headerSeen = true;
            continue;
        }
        auto row = readRow(line);
        if (const auto* error = std::get_if<RowError>(&row))
            return LoadError{QStringLiteral("%1:%2: %3").arg(fileName).arg(lineNumber).arg(QString::fromStdString(error->reason))};
        Nuclide& nuclide = std::get<Nuclide>(row);
        if (!table.m_nuclides.empty() && !before(table.m_nuclides.back(), nuclide))
            return LoadError{QStringLiteral("%1:%2: Z=%3 A=%4 isomer %5 is out of order or twice")
                                 .arg(fileName)
                                 .arg(lineNumber)
                                 .arg(nuclide.z)
                                 .arg(nuclide.a)
                                 .arg(nuclide.isomer)};
        table.m_nuclides.push_back(std::move(nuclide));
    }
    if (table.m_nuclides.empty())
        return LoadError{QStringLiteral("%1:%2: no nuclides").arg(fileName).arg(lineNumber)};
    const int highest = table.m_nuclides.back().z;
    table.m_firstOfZ.assign(std::size_t(highest) + 2, table.m_nuclides.size());
    for (std::size_t i = table.m_nuclides.size(); i-- > 0;)
        table.m_firstOfZ[std::size_t(table.m_nuclides[i].z)] = i;
    // Elements without a row start where the next one does.
    for (std::size_t z = std::size_t(highest); z-- > 0;)
        table.m_firstOfZ[z] = std::min(table.m_firstOfZ[z], table.m_firstOfZ[z + 1]);
    return table;
}

std::span<const Nuclide> Table::ofElement(int z) const
{
    if (z < 0 || std::size_t(z) + 1 >= m_firstOfZ.size())
        return {};
    const std::size_t first = m_firstOfZ[std::size_t(z)];
    const std::size_t last = m_firstOfZ[std::size_t(z) + 1];
    return std::span<const Nuclide>(m_nuclides).subspan(first, last - first);
}

std::vector<const Nuclide*> Table::isotopes(int z) const
{
    std::vector<const Nuclide*> found;
    for (const Nuclide& nuclide : ofElement(z))
        if (nuclide.isomer == 0)
            found.push_back(&nuclide);
    return found;
}

const Nuclide* Table::find(int z, int a, int isomer) const
{
    for (const Nuclide& nuclide : ofElement(z))
        if (nuclide.a == a && nuclide.isomer == isomer)
            return &nuclide;
    return nullptr;
}

const Nuclide* Table::longestLived(int z) const
{
    const Nuclide* longest = nullptr;
    for (const Nuclide* nuclide : isotopes(z))
        if (nuclide->halfLifeKind == HalfLifeKind::Measured && !nuclide->halfLifeEstimated
            && (!longest || nuclide->halfLifeSeconds > longest->halfLifeSeconds))
            longest = nuclide;
    return longest;
}

bool Table::hasStableIsotope(int z) const
{
    const auto isotopes = ofElement(z);
    return std::any_of(isotopes.begin(), isotopes.end(), [](const Nuclide& n) { return n.isStable(); });
}

int Table::highestZ() const
{
    return m_nuclides.empty() ? 0 : m_nuclides.back().z;
}

int Table::highestN() const
{
    int highest = 0;
    for (const Nuclide& nuclide : m_nuclides)
        highest = std::max(highest, nuclide.n());
    return highest;
}

const Table& table()
{
    std::call_once(g_loadOnce, [] {
        const auto start = std::chrono::steady_clock::now();
        auto read = Table::read(kTableText, QString::fromLatin1(kTableFile));
        if (const auto* error = std::get_if<LoadError>(&read))
            qFatal("%s", qPrintable(error->message));
        g_table = new Table(std::move(std::get<Table>(read)));
        g_loadMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    });
    return *g_table;
}

double loadMilliseconds()
{
    return g_loadMilliseconds;
}

// --- Texts ----------------------------------------------------------------------

namespace {

QString stateSuffix(const Nuclide& nuclide)
{
    if (nuclide.isomer == 0)
        return {};
    return nuclide.isomer == 1 ? QStringLiteral("m") : QStringLiteral("m%1").arg(nuclide.isomer);
}

} // namespace

QString nuclideName(const Nuclide& nuclide)
{
    if (nuclide.z == 0)
        return translated(QT_TRANSLATE_NOOP("nuclides", "Neutron"));
    QString name = elements::nameIn(nuclide.z, language::current());
    if (name.isEmpty())
        name = QString::fromStdString(nuclide.symbol);
    return name + u'-' + QString::number(nuclide.a) + stateSuffix(nuclide);
}

QString nuclideSymbol(const Nuclide& nuclide)
{
    if (nuclide.z == 0)
        return QStringLiteral("n");
    return QString::fromStdString(nuclide.symbol) + u'-' + QString::number(nuclide.a) + stateSuffix(nuclide);
}

QString halfLifeText(const Nuclide& nuclide)
{
    switch (nuclide.halfLifeKind) {
    case HalfLifeKind::Stable: return translated(QT_TRANSLATE_NOOP("nuclides", "stable"));
    case HalfLifeKind::ParticleUnstable: return translated(QT_TRANSLATE_NOOP("nuclides", "particle-unstable"));
    case HalfLifeKind::Unknown: return translated(QT_TRANSLATE_NOOP("nuclides", "unknown"));
    case HalfLifeKind::Measured: break;
    }
    QString figure = QString::fromStdString(nuclide.halfLifeFigure);
    QString bound;
    if (figure.startsWith(u'>'))
        bound = translated(QT_TRANSLATE_NOOP("nuclides", "more than %1"));
    else if (figure.startsWith(u'<'))
        bound = translated(QT_TRANSLATE_NOOP("nuclides", "less than %1"));
    else if (figure.startsWith(u'~'))
        bound = translated(QT_TRANSLATE_NOOP("nuclides", "about %1"));
    figure.remove(u'>').remove(u'<').remove(u'~');
    const auto unit = std::find_if(std::begin(kUnitTexts), std::end(kUnitTexts),
                                   [&](const UnitText& u) { return nuclide.halfLifeUnit == u.unit; });
    if (unit == std::end(kUnitTexts))
        return localised(figure) + u' ' + QString::fromStdString(nuclide.halfLifeUnit);
    const QString value = scaledFigure(figure, unit->shift);
    QString text = (value == QLatin1String("1") ? translated(unit->singular) : translated(unit->plural)).arg(localised(value));
    if (!bound.isEmpty())
        text = bound.arg(text);
    if (nuclide.halfLifeEstimated)
        //: A half-life from the trends of neighbouring nuclides, not measured.
        text = translated(QT_TRANSLATE_NOOP("nuclides", "%1 (estimated)")).arg(text);
    return text;
}

QString decayName(const Decay& decay)
{
    if (decay.code == "IT" || decay.code == "SF" || decay.code == "EC")
        return QString::fromStdString(decay.code);
    QString text = QString::fromStdString(decay.code);
    // Codes of cluster emission name a nucleus ("14C", "24Ne"): no α or β in them.
    if (!text.isEmpty() && text[0].isDigit() && text.size() > 1 && text[1].isDigit())
        return text;
    text.replace(QStringLiteral("B-"), QStringLiteral("β−"));
    text.replace(QStringLiteral("B+"), QStringLiteral("β+"));
    text.replace(u'A', QStringLiteral("α"));
    return text;
}

QString decayKindName(DecayKind kind)
{
    switch (kind) {
    case DecayKind::BetaMinus: return translated(QT_TRANSLATE_NOOP("nuclides", "β− decay"));
    case DecayKind::BetaPlus: return translated(QT_TRANSLATE_NOOP("nuclides", "β+ decay"));
    case DecayKind::ElectronCapture: return translated(QT_TRANSLATE_NOOP("nuclides", "electron capture"));
    case DecayKind::Alpha: return translated(QT_TRANSLATE_NOOP("nuclides", "α decay"));
    case DecayKind::SpontaneousFission: return translated(QT_TRANSLATE_NOOP("nuclides", "spontaneous fission"));
    case DecayKind::Proton: return translated(QT_TRANSLATE_NOOP("nuclides", "proton emission"));
    case DecayKind::Neutron: return translated(QT_TRANSLATE_NOOP("nuclides", "neutron emission"));
    case DecayKind::IsomericTransition: return translated(QT_TRANSLATE_NOOP("nuclides", "isomeric transition"));
    case DecayKind::Other: break;
    }
    return translated(QT_TRANSLATE_NOOP("nuclides", "other decay"));
}

QString decayModesText(const Nuclide& nuclide)
{
    QStringList parts;
    for (const Decay& decay : nuclide.decays) {
        QString share;
        if (!decay.percent)
            //: A decay mode that has been seen but whose share is not known.
            share = translated(QT_TRANSLATE_NOOP("nuclides", "share unknown"));
        else if (decay.relation == "~")
            share = QStringLiteral("≈ %1 %").arg(percentFigure(*decay.percent));
        else if (decay.relation == "<" || decay.relation == "<=")
            share = QStringLiteral("< %1 %").arg(percentFigure(*decay.percent));
        else if (decay.relation == ">" || decay.relation == ">=")
            share = QStringLiteral("> %1 %").arg(percentFigure(*decay.percent));
        else
            share = QStringLiteral("%1 %").arg(percentFigure(*decay.percent));
        parts << decayName(decay) + u' ' + share;
    }
    return parts.join(QStringLiteral("; "));
}

QString abundanceText(const Nuclide& nuclide)
{
    if (!nuclide.abundance)
        return {};
    return QStringLiteral("%1 %").arg(localised(QString::number(*nuclide.abundance, 'g', 10)));
}

QString spokenSummary(const Nuclide& nuclide)
{
    const QString name = nuclideName(nuclide);
    if (nuclide.isStable())
        return translated(QT_TRANSLATE_NOOP("nuclides", "%1, stable")).arg(name);
    const Decay* decay = mainDecay(nuclide);
    const QString mode = decay ? decayKindName(decay->kind) : translated(QT_TRANSLATE_NOOP("nuclides", "decay unknown"));
    return translated(QT_TRANSLATE_NOOP("nuclides", "%1, %2, half-life %3")).arg(name, mode, halfLifeText(nuclide));
}

QString figureText(double value, int significant)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const double magnitude = std::abs(value);
    if (magnitude != 0 && (magnitude >= 1e6 || magnitude < 1e-3)) {
        const QString text = QString::number(value, 'e', std::max(significant - 1, 0)); // "2.321e+12"
        const qsizetype e = text.indexOf(u'e');
        QString mantissa = text.left(e);
        if (mantissa.contains(u'.')) {
            while (mantissa.endsWith(u'0'))
                mantissa.chop(1);
            if (mantissa.endsWith(u'.'))
                mantissa.chop(1);
        }
        return localised(mantissa) + QStringLiteral(" × 10") + superscript(text.mid(e + 1).toInt());
    }
    const int decimals = magnitude == 0 ? 0 : std::max(0, significant - 1 - int(std::floor(std::log10(magnitude))));
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    const bool negative = text.startsWith(u'-');
    return (negative ? QStringLiteral("-") : QString()) + localised(grouped(negative ? text.mid(1) : text));
}

double atomicMass(const Nuclide& nuclide)
{
    return nuclide.a + nuclide.massExcessKeV / kAtomicMassUnitKeV;
}

const Decay* mainDecay(const Nuclide& nuclide)
{
    if (nuclide.isStable() || nuclide.decays.empty())
        return nullptr;
    const Decay* main = nullptr;
    for (const Decay& decay : nuclide.decays) {
        // The positron share and the capture share of a β+ figure are parts of it.
        if (decay.code == "e+")
            continue;
        if (decay.percent && (!main || !main->percent || *decay.percent > *main->percent))
            main = &decay;
    }
    return main ? main : &nuclide.decays.front();
}

ChartClass chartClass(const Nuclide& nuclide)
{
    if (nuclide.isStable())
        return ChartClass::Stable;
    const Decay* decay = mainDecay(nuclide);
    if (!decay)
        return ChartClass::Unknown;
    switch (decay->kind) {
    case DecayKind::BetaMinus: return ChartClass::BetaMinus;
    case DecayKind::BetaPlus:
    case DecayKind::ElectronCapture: return ChartClass::BetaPlus;
    case DecayKind::Alpha: return ChartClass::Alpha;
    case DecayKind::SpontaneousFission: return ChartClass::SpontaneousFission;
    case DecayKind::Proton: return ChartClass::Proton;
    case DecayKind::Neutron: return ChartClass::Neutron;
    case DecayKind::IsomericTransition:
    case DecayKind::Other: break;
    }
    return ChartClass::Other;
}

std::optional<ZA> daughter(const Nuclide& parent, const Decay& decay)
{
    // A code is a run of emissions, each perhaps counted: "2B-", "B-2n", "B+pA".
    const std::string& code = decay.code;
    // Fission, and emission of one of several clusters ("24Ne+26Ne"), leave no single nucleus.
    if (code == "SF" || code.find("+2") != std::string::npos || code.find("+3") != std::string::npos)
        return std::nullopt;
    ZA za{parent.z, parent.a};
    std::size_t i = 0;
    while (i < code.size()) {
        int count = 1;
        bool counted = false;
        std::size_t digits = i;
        while (digits < code.size() && std::isdigit(static_cast<unsigned char>(code[digits])))
            ++digits;
        if (digits > i) {
            count = std::stoi(code.substr(i, digits - i));
            counted = true;
            i = digits;
        }
        const std::string_view rest(code.data() + i, code.size() - i);
        int dz = 0, da = 0;
        std::size_t length = 0;
        if (rest.substr(0, 2) == "B-") {
            dz = 1, length = 2;
        } else if (rest.substr(0, 2) == "B+" || rest.substr(0, 2) == "EC" || rest.substr(0, 2) == "e+") {
            dz = -1, length = 2;
        } else if (rest.substr(0, 2) == "IT") {
            length = 2;
        } else if (rest.substr(0, 1) == "A") {
            dz = -2, da = -4, length = 1;
        } else if (rest.substr(0, 1) == "p") {
            dz = -1, da = -1, length = 1;
        } else if (rest.substr(0, 1) == "n") {
            da = -1, length = 1;
        } else if (rest.substr(0, 1) == "d") {
            dz = -1, da = -2, length = 1;
        } else if (rest.substr(0, 1) == "t") {
            dz = -1, da = -3, length = 1;
        } else if (counted && !rest.empty() && std::isupper(static_cast<unsigned char>(rest[0]))) {
            // A cluster: "14C", "24Ne": count was its mass number.
            std::size_t end = 1;
            while (end < rest.size() && std::islower(static_cast<unsigned char>(rest[end])))
                ++end;
            const auto clusterZ = elementNumber(QString::fromLatin1(rest.substr(0, end).data(), qsizetype(end)));
            if (!clusterZ)
                return std::nullopt;
            dz = -*clusterZ, da = -count, count = 1, length = end;
        } else {
            return std::nullopt;
        }
        za.z += count * dz;
        za.a += count * da;
        i += length;
    }
    if (za.z < 0 || za.a < 1 || za.a < za.z)
        return std::nullopt;
    return za;
}

std::optional<RelativeAtomicMass> relativeAtomicMass(int z)
{
    RelativeAtomicMass result;
    for (const Nuclide& nuclide : table().ofElement(z)) {
        if (!nuclide.abundance)
            continue;
        const double mass = atomicMass(nuclide);
        result.terms.push_back({&nuclide, *nuclide.abundance, mass});
        result.fromAbundances += *nuclide.abundance / 100.0 * mass;
        result.abundanceSum += *nuclide.abundance;
    }
    if (result.terms.empty())
        return std::nullopt;
    if (const elements::AtomicMass* standard = elements::atomicMassOf(z))
        result.standard = toDouble(standard->figure).value_or(0);
    return result;
}

} // namespace nuclides
