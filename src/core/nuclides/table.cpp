#include "core/nuclides/nuclides.h"

#include "core/elements/elements.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <mutex>

// Reading the nuclide table: data/nuclides/nuclides.tsv, compiled in, into
// Nuclide records, and the figures that come straight from them.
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

// Reads "B- = 100", "IT ~ 100", "B-n ?" (seen, no figure); the kind comes
// from the decay codes (decaymodes.cpp).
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
    decay.kind = decayKindOf(decay.code);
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

double atomicMass(const Nuclide& nuclide)
{
    return nuclide.a + nuclide.massExcessKeV / kAtomicMassUnitKeV;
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
