#include "core/formula/formula.h"

#include "core/text/quoting.h"

#include <QCoreApplication>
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

// What a piece of the parser gives: a value, or where and why it failed.
template <class T>
using Parsed = std::variant<T, ParseError>;

ParseError errorAt(Problem problem, QStringView text, qsizetype position, qsizetype length = 1)
{
    if (length == 1 && position + 1 < text.size() && text[position].isHighSurrogate())
        length = 2; // one character outside the basic plane
    return {problem, position, text.mid(position, length).toString()};
}

// Reads a count at `pos`: none gives 1; a leading zero, 0 itself or a value
// beyond kMaxCount makes the formula invalid.
Parsed<std::int64_t> readCount(QStringView text, qsizetype& pos)
{
    if (pos >= text.size() || !isDigit(text[pos]))
        return std::int64_t{1};
    const qsizetype start = pos;
    qsizetype end = pos;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    if (text[pos] == u'0')
        return errorAt(Problem::ZeroCount, text, start, end - start);
    std::int64_t value = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        value = value * 10 + (text[pos].unicode() - u'0');
        if (value > kMaxCount)
            return errorAt(Problem::CountTooLarge, text, start, end - start);
        ++pos;
    }
    return value;
}

// One dot-separated part, text[begin, end): an optional multiplier, then
// symbols and groups. Positions in errors index the whole text.
Parsed<Composition> parsePart(QStringView text, qsizetype begin, qsizetype end)
{
    // Students space a hydrate out ("CuSO4 · 5 H2O"): blanks next to a dot and
    // after a multiplier are no part of the formula. Blanks anywhere else are.
    if (begin > 0)
        while (begin < end && text[begin] == u' ')
            ++begin;
    if (end < text.size())
        while (end > begin && text[end - 1] == u' ')
            --end;
    const QStringView part = text.first(end); // counts and symbols stop at the part's end
    qsizetype pos = begin;
    const Parsed<std::int64_t> multiplier = readCount(part, pos);
    if (const auto* error = std::get_if<ParseError>(&multiplier))
        return *error;
    if (pos > begin)
        while (pos < end && part[pos] == u' ')
            ++pos;
    std::vector<Composition> frames(1);
    std::vector<qsizetype> openers; // positions of the open "(" and "["
    while (pos < end) {
        const QChar c = part[pos];
        if (isUpper(c)) {
            const qsizetype start = pos++;
            while (pos < end && isLower(part[pos]))
                ++pos;
            const QString symbol = part.mid(start, pos - start).toString();
            if (!symbols().contains(symbol))
                return errorAt(Problem::UnknownSymbol, text, start, pos - start);
            const Parsed<std::int64_t> count = readCount(part, pos);
            if (const auto* error = std::get_if<ParseError>(&count))
                return *error;
            if (!add(frames.back()[symbol], std::get<std::int64_t>(count)))
                return errorAt(Problem::CountTooLarge, text, start, pos - start);
        } else if (c == u'(' || c == u'[') {
            if (int(openers.size()) >= kMaxDepth)
                return errorAt(Problem::TooDeep, text, pos);
            openers.push_back(pos);
            frames.emplace_back();
            ++pos;
        } else if (c == u')' || c == u']') {
            if (openers.empty())
                return errorAt(Problem::UnopenedGroup, text, pos);
            if (part[openers.back()] != (c == u')' ? u'(' : u'['))
                return errorAt(Problem::MismatchedGroup, text, pos);
            openers.pop_back();
            const Composition group = std::move(frames.back());
            frames.pop_back();
            const qsizetype closer = pos++;
            if (group.isEmpty())
                return errorAt(Problem::EmptyGroup, text, closer);
            const Parsed<std::int64_t> count = readCount(part, pos);
            if (const auto* error = std::get_if<ParseError>(&count))
                return *error;
            if (!addAll(frames.back(), group, std::get<std::int64_t>(count)))
                return errorAt(Problem::CountTooLarge, text, closer, pos - closer);
        } else {
            return errorAt(Problem::UnexpectedCharacter, text, pos); // a count with nothing before it, a blank, ...
        }
    }
    if (!openers.empty())
        return errorAt(Problem::UnclosedGroup, text, openers.back());
    if (frames.back().isEmpty()) {
        if (begin == end) // nothing between two dots, or a dot at either end
            return errorAt(Problem::MisplacedDot, text, begin < text.size() ? begin : begin - 1);
        return errorAt(Problem::MultiplierAlone, text, begin, end - begin);
    }
    Composition total;
    if (!addAll(total, frames.back(), std::get<std::int64_t>(multiplier)))
        return errorAt(Problem::CountTooLarge, text, begin, end - begin);
    return total;
}

QString quoted(const QString& piece)
{
    return quoting::quoted(piece);
}

QString reason(const ParseError& error)
{
    const QString piece = quoted(error.piece);
    switch (error.problem) {
    case Problem::Empty:
        return QCoreApplication::translate("Formula", "no formula was entered.");
    case Problem::UnknownSymbol:
        return QCoreApplication::translate("Formula", "%1 is not an element symbol (a symbol is a capital letter, maybe followed by small letters).").arg(piece);
    case Problem::UnexpectedCharacter:
        if (isLower(error.piece.front()))
            return QCoreApplication::translate("Formula", "%1 cannot stand here: an element symbol starts with a capital letter.").arg(piece);
        if (isDigit(error.piece.front()))
            return QCoreApplication::translate("Formula", "%1 cannot stand here: a count follows a symbol or a closing bracket.").arg(piece);
        if (error.piece == u" ")
            return QCoreApplication::translate("Formula", "a blank cannot stand in a formula.");
        return QCoreApplication::translate("Formula", "%1 cannot stand in a formula.").arg(piece);
    case Problem::ZeroCount:
        return QCoreApplication::translate("Formula", "the count %1 is 0 or starts with 0.").arg(piece);
    case Problem::CountTooLarge:
        return QCoreApplication::translate("Formula", "at %1 the formula counts more than %2 atoms of one element.")
            .arg(piece, QString::number(kMaxCount));
    case Problem::UnclosedGroup:
        return QCoreApplication::translate("Formula", "%1 is never closed.").arg(piece);
    case Problem::UnopenedGroup:
        return QCoreApplication::translate("Formula", "%1 closes no parenthesis or bracket.").arg(piece);
    case Problem::MismatchedGroup:
        return QCoreApplication::translate("Formula", "%1 does not match the bracket it closes.").arg(piece);
    case Problem::EmptyGroup:
        return QCoreApplication::translate("Formula", "the brackets closed by %1 hold nothing.").arg(piece);
    case Problem::TooDeep:
        return QCoreApplication::translate("Formula", "brackets are nested more than %1 deep.").arg(kMaxDepth);
    case Problem::MisplacedDot:
        return QCoreApplication::translate("Formula", "the dot %1 must stand between two parts of a formula, as in CuSO4.5H2O.").arg(piece);
    case Problem::MultiplierAlone:
        return QCoreApplication::translate("Formula", "the number %1 is not followed by a formula.").arg(piece);
    }
    return {};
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

std::variant<Composition, ParseError> parseWithError(QStringView text)
{
    if (text.isEmpty())
        return ParseError{Problem::Empty, 0, {}};
    Composition total;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isDot(text[end]))
            ++end;
        const Parsed<Composition> part = parsePart(text, start, end);
        if (const auto* error = std::get_if<ParseError>(&part))
            return *error;
        if (!addAll(total, std::get<Composition>(part), 1))
            return errorAt(Problem::CountTooLarge, text, start, end - start);
        start = end + 1; // past the dot; past the end when there was none
    }
    return total;
}

std::optional<Composition> parse(QStringView text)
{
    std::variant<Composition, ParseError> parsed = parseWithError(text);
    if (auto* composition = std::get_if<Composition>(&parsed))
        return std::move(*composition);
    return std::nullopt;
}

QString describe(const ParseError& error, QStringView text)
{
    if (error.problem == Problem::Empty)
        return QCoreApplication::translate("Formula", "No formula was entered.");
    // Counted in characters as the user sees them, from 1.
    const qsizetype character = text.first(qMin(error.position, text.size())).toUcs4().size() + 1;
    // A long text is quoted only around the fault, so the message stays short.
    return QCoreApplication::translate("Formula", "Character %1 of %2: %3").arg(character).arg(quoting::quoted(text, error.position), reason(error));
}

QStringList hillOrder(const Composition& composition)
{
    QStringList order;
    const bool hasCarbon = composition.contains(QStringLiteral("C"));
    if (hasCarbon) {
        order << QStringLiteral("C");
        if (composition.contains(QStringLiteral("H")))
            order << QStringLiteral("H");
    }
    for (auto it = composition.cbegin(); it != composition.cend(); ++it) {
        if (hasCarbon && (it.key() == u"C" || it.key() == u"H"))
            continue;
        order << it.key();
    }
    return order;
}

QString hill(const Composition& composition)
{
    QString text;
    for (const QString& symbol : hillOrder(composition))
        text += cite(symbol, composition.value(symbol));
    return text;
}

std::optional<QString> hillOf(QStringView text)
{
    const std::optional<Composition> composition = parse(text);
    if (!composition)
        return std::nullopt;
    return hill(*composition);
}

std::optional<QString> formulaKeyOf(QStringView text)
{
    // Each part is parsed once, here (the search calls this on every text).
    QStringList plain, multiplied;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isDot(text[end]))
            ++end;
        const QStringView part = text.sliced(start, end - start);
        qsizetype digits = 0;
        while (digits < part.size() && isDigit(part[digits]))
            ++digits;
        bool countOk = digits == 0;
        const qint64 count = digits > 0 && part[0] != u'0' ? part.first(digits).toLongLong(&countOk) : 0;
        const std::optional<Composition> body = parse(part.sliced(digits));
        if (!countOk || !body || count > kMaxCount)
            return std::nullopt;
        (digits ? multiplied : plain) << part.first(digits).toString() + hill(*body);
        start = end + 1;
    }
    plain.sort();
    multiplied.sort();
    return (plain + multiplied).join(u'\u00B7');
}

} // namespace formula
