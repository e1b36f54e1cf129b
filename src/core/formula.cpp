#include "core/formula.h"

#include <QSet>

#include <vector>

namespace formula {
namespace {

constexpr const char* kSymbols[] = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl", "Ar",
    "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr",
    "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe",
    "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf",
    "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db", "Sg", "Bh", "Hs",
    "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og",
};

const QSet<QString>& symbols()
{
    static const QSet<QString> set = [] {
        QSet<QString> s;
        for (const char* symbol : kSymbols)
            s.insert(QString::fromLatin1(symbol));
        return s;
    }();
    return set;
}

bool isDot(QChar c)
{
    // Middle dot, full stop, asterisk, and the bullet and dot operator that
    // word processors put in their place.
    return c == u'\u00B7' || c == u'.' || c == u'*' || c == u'\u2022' || c == u'\u22C5';
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isUpper(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isLower(QChar c) { return c >= u'a' && c <= u'z'; }

// Both operands lie within 0..kMaxCount, so neither sum nor product can
// overflow 64 bits; only the limit needs checking.
bool add(std::int64_t& into, std::int64_t amount)
{
    into += amount;
    return into <= kMaxCount;
}

bool addAll(Composition& into, const Composition& from, std::int64_t times)
{
    for (auto it = from.cbegin(); it != from.cend(); ++it) {
        const std::int64_t scaled = it.value() * times;
        if (scaled > kMaxCount || !add(into[it.key()], scaled))
            return false;
    }
    return true;
}

// Reads a count at `pos`: none gives 1; a leading zero, 0 itself or a value
// beyond kMaxCount makes the formula invalid.
std::optional<std::int64_t> readCount(QStringView text, qsizetype& pos)
{
    if (pos >= text.size() || !isDigit(text[pos]))
        return 1;
    if (text[pos] == u'0')
        return std::nullopt;
    std::int64_t value = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        value = value * 10 + (text[pos].unicode() - u'0');
        if (value > kMaxCount)
            return std::nullopt;
        ++pos;
    }
    return value;
}

// One dot-separated part: an optional multiplier, then symbols and groups.
std::optional<Composition> parsePart(QStringView text)
{
    qsizetype pos = 0;
    const std::optional<std::int64_t> multiplier = readCount(text, pos);
    if (!multiplier)
        return std::nullopt;
    std::vector<Composition> frames(1);
    std::vector<QChar> openers;
    while (pos < text.size()) {
        const QChar c = text[pos];
        if (isUpper(c)) {
            const qsizetype start = pos++;
            while (pos < text.size() && isLower(text[pos]))
                ++pos;
            const QString symbol = text.mid(start, pos - start).toString();
            if (!symbols().contains(symbol))
                return std::nullopt;
            const std::optional<std::int64_t> count = readCount(text, pos);
            if (!count || !add(frames.back()[symbol], *count))
                return std::nullopt;
        } else if (c == u'(' || c == u'[') {
            if (int(openers.size()) >= kMaxDepth)
                return std::nullopt;
            openers.push_back(c);
            frames.emplace_back();
            ++pos;
        } else if (c == u')' || c == u']') {
            if (openers.empty() || openers.back() != (c == u')' ? u'(' : u'['))
                return std::nullopt;
            openers.pop_back();
            const Composition group = std::move(frames.back());
            frames.pop_back();
            ++pos;
            const std::optional<std::int64_t> count = readCount(text, pos);
            if (group.isEmpty() || !count || !addAll(frames.back(), group, *count))
                return std::nullopt;
        } else {
            return std::nullopt; // a count with nothing before it, a blank, any other character
        }
    }
    if (!openers.empty() || frames.back().isEmpty())
        return std::nullopt;
    Composition part;
    if (!addAll(part, frames.back(), *multiplier))
        return std::nullopt;
    return part;
}

QString cite(const QString& symbol, std::int64_t count)
{
    return count == 1 ? symbol : symbol + QString::number(count);
}

} // namespace

bool isElementSymbol(QStringView symbol)
{
    return symbols().contains(symbol.toString());
}

std::optional<Composition> parse(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    Composition total;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isDot(text[end]))
            ++end;
        const std::optional<Composition> part = parsePart(text.mid(start, end - start));
        if (!part || !addAll(total, *part, 1))
            return std::nullopt;
        start = end + 1; // past the dot; past the end when there was none
    }
    return total;
}

QString hill(const Composition& composition)
{
    QString text;
    const bool hasCarbon = composition.contains(QStringLiteral("C"));
    if (hasCarbon) {
        text += cite(QStringLiteral("C"), composition.value(QStringLiteral("C")));
        if (composition.contains(QStringLiteral("H")))
            text += cite(QStringLiteral("H"), composition.value(QStringLiteral("H")));
    }
    for (auto it = composition.cbegin(); it != composition.cend(); ++it) {
        if (hasCarbon && (it.key() == u"C" || it.key() == u"H"))
            continue;
        text += cite(it.key(), it.value());
    }
    return text;
}

std::optional<QString> hillOf(QStringView text)
{
    const std::optional<Composition> composition = parse(text);
    if (!composition)
        return std::nullopt;
    return hill(*composition);
}

} // namespace formula
