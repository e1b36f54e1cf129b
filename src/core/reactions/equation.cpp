#include "core/reactions/equation.h"
#include "core/text/counted.h"

#include "core/text/quoting.h"

#include <QCoreApplication>
#include <QStringList>

namespace equation {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\r' || c == u'\n'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isUpper(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isLower(QChar c) { return c >= u'a' && c <= u'z'; }
bool isClosing(QChar c) { return c == u')' || c == u']'; }
bool isDot(QChar c) { return c == u'\u00B7' || c == u'.' || c == u'*' || c == u'\u2022' || c == u'\u22C5'; }

// Superscript digits as students paste them ("Fe³⁺"); -1 for any other character.
int superscriptDigit(QChar c)
{
    switch (c.unicode()) {
    case 0x2070: return 0;
    case 0x00B9: return 1;
    case 0x00B2: return 2;
    case 0x00B3: return 3;
    default: return c.unicode() >= 0x2074 && c.unicode() <= 0x2079 ? c.unicode() - 0x2070 : -1;
    }
}
constexpr QChar kSuperPlus = u'\u207A';
constexpr QChar kSuperMinus = u'\u207B';

// The text with subscript digits (U+2080 to U+2089) turned into plain ones,
// character for character, so that places in it are places in the typed text.
QString withPlainSubscripts(QStringView typed)
{
    QString text = typed.toString();
    for (QChar& c : text)
        if (c.unicode() >= 0x2080 && c.unicode() <= 0x2089)
            c = QChar(u'0' + (c.unicode() - 0x2080));
    return text;
}

// Places are told to the user counting from 1, as a text box's characters are.
// A position in the typed equation for a message: the number of its character,
// counted from 1. The messages say "at character %2" themselves, so each
// language words the position its own way ("an Position 5", "à la position 5").
QString at(qsizetype index) { return QString::number(index + 1); }

ParseError failure(const QString& message, qsizetype position, qsizetype length)
{
    return {message, position, length};
}

// The piece [begin, end) of the text, quoted for a message: a short excerpt,
// isolated so that its direction cannot reorder the sentence around it.
QString quoted(QStringView text, qsizetype begin, qsizetype end)
{
    return QLatin1Char('\'') + quoting::isolated(quoting::excerpt(text.mid(begin, end - begin))) + QLatin1Char('\'');
}

// True when the characters just before `index` are a caret and optional digits:
// a sign there belongs to a charge ("Fe^3+", "MnO4^-").
bool followsCaret(QStringView text, qsizetype index, qsizetype begin)
{
    qsizetype k = index - 1;
    while (k >= begin && isDigit(text[k]))
        --k;
    return k >= begin && text[k] == u'^';
}

struct Arrow {
    qsizetype begin = 0;
    qsizetype end = 0;
};

std::vector<Arrow> findArrows(QStringView text)
{
    std::vector<Arrow> arrows;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'\u2192' || c == u'\u27F6') {
            arrows.push_back({i, i + 1});
            ++i;
        } else if (c == u'=') {
            const qsizetype end = i + 1 < text.size() && text[i + 1] == u'>' ? i + 2 : i + 1;
            arrows.push_back({i, end});
            i = end;
        } else if (c == u'-') {
            qsizetype j = i;
            while (j < text.size() && text[j] == u'-')
                ++j;
            if (j < text.size() && text[j] == u'>') {
                // "MnO4^-->": the first '-' is the ion's charge, the rest the arrow.
                const qsizetype begin = j - i >= 2 && followsCaret(text, i, 0) ? i + 1 : i;
                arrows.push_back({begin, j + 1});
                i = j + 1;
            } else {
                i = j;
            }
        } else {
            ++i;
        }
    }
    return arrows;
}

// A '+' inside a side is a charge sign when it follows a caret ("Fe^3+"), or
// when it follows a letter, bracket or digit and nothing but another '+' or the
// end of the side comes after it ("Na+ + Cl-"; "Fe3+", which the species reader
// then refuses as ambiguous). Every other '+' separates species.
bool isChargeSign(QStringView text, qsizetype index, qsizetype begin, qsizetype end)
{
    if (followsCaret(text, index, begin))
        return true;
    if (index == begin)
        return false;
    const QChar before = text[index - 1];
    if (!isUpper(before) && !isLower(before) && !isClosing(before) && !isDigit(before))
        return false;
    qsizetype k = index + 1;
    while (k < end && isBlank(text[k]))
        ++k;
    return k == end || text[k] == u'+';
}

// Reads a count of digits at `pos` (advancing it); nothing when there are no
// digits, a leading zero, or a value beyond formula::kMaxCount.
std::optional<std::int64_t> readNumber(QStringView text, qsizetype& pos, qsizetype end)
{
    if (pos >= end || !isDigit(text[pos]) || text[pos] == u'0')
        return std::nullopt;
    std::int64_t value = 0;
    while (pos < end && isDigit(text[pos])) {
        value = value * 10 + (text[pos].unicode() - u'0');
        if (value > formula::kMaxCount)
            return std::nullopt;
        ++pos;
    }
    return value;
}

// Finds the first fault of a formula that formula::parse refused, to name it:
// the formula is text[begin, end).
std::optional<ParseError> diagnoseFormula(QStringView text, qsizetype begin, qsizetype end)
{
    struct Open {
        QChar bracket;
        qsizetype position;
        bool holdsSomething;
    };
    std::vector<Open> open;
    bool partHasContent = false; // something stands in the current hydrate part
    bool countMayFollow = false; // after a symbol or a closing bracket
    qsizetype lastDot = -1;
    for (qsizetype i = begin; i < end;) {
        const QChar c = text[i];
        if (isUpper(c) || isLower(c)) {
            qsizetype j = i + 1;
            while (j < end && isLower(text[j]))
                ++j;
            if (isLower(c))
                //: %1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in "at character 5")
                return failure(QCoreApplication::translate("Equation", "%1 at character %2 is not an element symbol: symbols begin with a capital letter.")
                                   .arg(quoted(text, i, j), at(i)), i, j - i);
            if (!formula::isElementSymbol(text.mid(i, j - i)))
                //: %1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in "at character 5")
                return failure(QCoreApplication::translate("Equation", "%1 at character %2 is not an element symbol.").arg(quoted(text, i, j), at(i)), i, j - i);
            partHasContent = true;
            countMayFollow = true;
            for (Open& o : open)
                o.holdsSomething = true;
            i = j;
        } else if (isDigit(c)) {
            qsizetype j = i;
            while (j < end && isDigit(text[j]))
                ++j;
            const bool multiplier = !partHasContent && open.empty();
            if (!countMayFollow && !multiplier)
                //: %1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in "at character 5")
                return failure(QCoreApplication::translate("Equation", "The number %1 at character %2 must follow an element symbol or a closing bracket.")
                                   .arg(quoted(text, i, j), at(i)), i, j - i);
            qsizetype pos = i;
            if (!readNumber(text, pos, end) || pos != j)
                //: %1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in "at character 5"); %3: the largest count allowed
                return failure(QCoreApplication::translate("Equation", "The count %1 at character %2 is not allowed: a count is a whole number from 1 to %3.")
                                   .arg(quoted(text, i, j), at(i)).arg(formula::kMaxCount), i, j - i);
            countMayFollow = false;
            i = j;
        } else if (c == u'(' || c == u'[') {
            if (int(open.size()) >= formula::kMaxDepth)
                //: %1: the number of the character where it stands (5 in "at character 5")
                return failure(QCoreApplication::translate("Equation", "The brackets at character %1 are nested too deeply.").arg(at(i)), i, 1);
            open.push_back({c, i, false});
            countMayFollow = false;
            ++i;
        } else if (isClosing(c)) {
            const QChar opener = c == u')' ? u'(' : u'[';
            if (open.empty() || open.back().bracket != opener)
                //: %1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in "at character 5"); %3: the bracket that would close it
                return failure(QCoreApplication::translate("Equation", "'%1' at character %2 has no matching '%3'.").arg(c).arg(at(i)).arg(opener), i, 1);
            if (!open.back().holdsSomething)
                //: %1: the number of the character where it stands (5 in "at character 5")
                return failure(QCoreApplication::translate("Equation", "The brackets at character %1 hold nothing.").arg(at(open.back().position)),
                               open.back().position, i + 1 - open.back().position);
            open.pop_back();
            countMayFollow = true;
            ++i;
        } else if (isDot(c)) {
            if (!open.empty())
                //: %1: the number of the character where it stands (5 in "at character 5")
                return failure(QCoreApplication::translate("Equation", "The dot at character %1 stands inside brackets.").arg(at(i)), i, 1);
            if (!partHasContent)
                //: %1: the number of the character where it stands (5 in "at character 5")
                return failure(QCoreApplication::translate("Equation", "Nothing stands before the dot at character %1.").arg(at(i)), i, 1);
            partHasContent = false;
            countMayFollow = false;
            lastDot = i;
            ++i;
        } else {
            //: %1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in "at character 5")
            return failure(QCoreApplication::translate("Equation", "%1 at character %2 cannot stand in a formula.").arg(quoted(text, i, i + 1), at(i)), i, 1);
        }
    }
    if (!open.empty())
        //: %1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in "at character 5")
        return failure(QCoreApplication::translate("Equation", "'%1' at character %2 is never closed.").arg(open.back().bracket).arg(at(open.back().position)),
                       open.back().position, 1);
    if (!partHasContent && lastDot >= 0)
        //: %1: the number of the character where it stands (5 in "at character 5")
        return failure(QCoreApplication::translate("Equation", "Nothing follows the dot at character %1.").arg(at(lastDot)), lastDot, 1);
    if (!partHasContent)
        //: %1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in "at character 5")
        return failure(QCoreApplication::translate("Equation", "%1 at character %2 holds no element symbol.").arg(quoted(text, begin, end), at(begin)), begin, end - begin);
    return std::nullopt;
}

std::variant<formula::Composition, ParseError> readFormula(QStringView text, qsizetype begin, qsizetype end)
{
    if (const auto composition = formula::parse(text.mid(begin, end - begin)))
        return *composition;
    if (auto fault = diagnoseFormula(text, begin, end))
        return *fault;
    // Every piece is sound on its own, so the atoms add up beyond what can be counted.
    //: %1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in "at character 5")
    return failure(QCoreApplication::translate("Equation", "%1 at character %2 holds more atoms than can be counted.").arg(quoted(text, begin, end), at(begin)),
                   begin, end - begin);
}

// The length of a state written at the end of text[begin, end): "(aq)" etc.
qsizetype stateLength(QStringView text, qsizetype begin, qsizetype end)
{
    static constexpr QStringView kStates[] = {u"(aq)", u"(s)", u"(l)", u"(g)"};
    for (const QStringView state : kStates) {
        if (end - begin > state.size() && text.mid(end - state.size(), state.size()) == state)
            return state.size();
    }
    return 0;
}

struct Charge {
    std::int64_t value = 0;
    qsizetype formulaEnd = 0; // where the formula before the charge ends
};

// Reads the charge written at the end of text[begin, end), if any.
std::variant<Charge, ParseError> readCharge(QStringView text, qsizetype begin, qsizetype end)
{
    const qsizetype caret = text.mid(begin, end - begin).indexOf(u'^');
    if (caret >= 0) {
        const qsizetype position = begin + caret;
        qsizetype pos = position + 1;
        std::int64_t magnitude = 1;
        if (pos < end && isDigit(text[pos])) {
            const auto number = readNumber(text, pos, end);
            if (!number)
                pos = end + 1; // refused below
            else
                magnitude = *number;
        }
        if (pos + 1 != end || (text[pos] != u'+' && text[pos] != u'-'))
            //: %1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in "at character 5")
            return failure(QCoreApplication::translate("Equation", "The charge %1 at character %2 is not a charge: write a caret, a number if it is not 1, "
                                          "and a sign, as in ^2+ or ^-.")
                               .arg(quoted(text, position, end), at(position)), position, end - position);
        return Charge{text[pos] == u'+' ? magnitude : -magnitude, position};
    }
    const QChar last = text[end - 1];
    if (last == kSuperPlus || last == kSuperMinus) {
        qsizetype first = end - 1;
        std::int64_t magnitude = 0;
        while (first > begin && superscriptDigit(text[first - 1]) >= 0)
            --first;
        for (qsizetype k = first; k < end - 1 && magnitude <= formula::kMaxCount; ++k)
            magnitude = magnitude * 10 + superscriptDigit(text[k]);
        if (first == end - 1)
            magnitude = 1;
        if (magnitude == 0 || magnitude > formula::kMaxCount || (first < end - 1 && superscriptDigit(text[first]) == 0))
            //: %1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in "at character 5")
            return failure(QCoreApplication::translate("Equation", "The charge %1 at character %2 is not a charge.").arg(quoted(text, first, end), at(first)),
                           first, end - first);
        return Charge{last == kSuperPlus ? magnitude : -magnitude, first};
    }
    if ((last == u'+' || last == u'-') && end - 1 > begin) {
        const QChar before = text[end - 2];
        if (isDigit(before))
            //: %1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in "at character 5")
            return failure(QCoreApplication::translate("Equation", "%1 at character %2 is ambiguous: write the charge after a caret, as in Fe^3+ or SO4^2-.")
                               .arg(quoted(text, begin, end), at(begin)), begin, end - begin);
        if (isUpper(before) || isLower(before) || isClosing(before))
            return Charge{last == u'+' ? 1 : -1, end - 1};
    }
    return Charge{0, end};
}

bool isElectron(QStringView core)
{
    return core == QStringView(u"e^-") || core == QStringView(u"e-") || core == QStringView(u"e\u207B");
}

// One species, text[begin, end) without surrounding blanks: an optional
// coefficient, the formula, an optional charge and state.
std::variant<Species, ParseError> readSpecies(QStringView text, QStringView typed, qsizetype begin, qsizetype end)
{
    qsizetype pos = begin;
    while (pos < end && isDigit(text[pos]))
        ++pos;
    const qsizetype coefficientEnd = pos;
    while (pos < end && isBlank(text[pos]))
        ++pos;
    if (pos == end)
        //: %1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in "at character 5")
        return failure(QCoreApplication::translate("Equation", "%1 at character %2 is a number, not a species.").arg(quoted(text, begin, end), at(begin)),
                       begin, end - begin);
    if (coefficientEnd > begin && isDigit(text[pos]))
        //: %1: the number of the character where it stands (5 in "at character 5")
        return failure(QCoreApplication::translate("Equation", "Two numbers stand before the species at character %1.").arg(at(begin)), begin, end - begin);
    for (qsizetype k = pos; k < end; ++k)
        if (isBlank(text[k]))
            //: %1: the part of the equation it is about, in quotes; %2: the number of the character where it stands (5 in "at character 5")
            return failure(QCoreApplication::translate("Equation", "%1 at character %2 has a blank inside it: write each species without blanks.")
                               .arg(quoted(text, pos, end), at(pos)), pos, end - pos);

    Species species;
    species.text = typed.mid(pos, end - pos).toString();
    const qsizetype coreEnd = end - stateLength(text, pos, end);
    if (isElectron(text.mid(pos, coreEnd - pos))) {
        species.charge = -1;
        return species;
    }
    const auto charge = readCharge(text, pos, coreEnd);
    if (const auto* fault = std::get_if<ParseError>(&charge))
        return *fault;
    const Charge& read = std::get<Charge>(charge);
    if (read.formulaEnd == pos)
        //: %1: the number of the character where it stands (5 in "at character 5")
        return failure(QCoreApplication::translate("Equation", "The charge at character %1 has no formula before it.").arg(at(pos)), pos, coreEnd - pos);
    const auto composition = readFormula(text, pos, read.formulaEnd);
    if (const auto* fault = std::get_if<ParseError>(&composition))
        return *fault;
    species.counts = std::get<formula::Composition>(composition);
    species.charge = read.value;
    return species;
}

// The species of one side, text[begin, end); `arrow` is where the arrow stands.
std::optional<ParseError> readSide(QStringView text, QStringView typed, qsizetype begin, qsizetype end, const Arrow& arrow,
                                   std::vector<Species>& into)
{
    const bool reactants = end <= arrow.begin;
    qsizetype chunk = begin;
    for (qsizetype i = begin; i <= end; ++i) {
        if (i < end && (text[i] != u'+' || isChargeSign(text, i, begin, end)))
            continue;
        qsizetype a = chunk, b = i;
        while (a < b && isBlank(text[a]))
            ++a;
        while (b > a && isBlank(text[b - 1]))
            --b;
        if (a == b) {
            if (chunk == begin && i == end)
                return reactants ? failure(QCoreApplication::translate("Equation", "Nothing stands before the arrow: write the reactants there."), arrow.begin,
                                           arrow.end - arrow.begin)
                                 : failure(QCoreApplication::translate("Equation", "Nothing stands after the arrow: write the products there."), arrow.begin,
                                           arrow.end - arrow.begin);
            const qsizetype plus = i < end ? i : chunk - 1;
            //: %1: the number of the character where it stands (5 in "at character 5")
            return failure((plus == i ? QCoreApplication::translate("Equation", "The '+' at character %1 has no species before it.")
                                      //: %1: the number of the character where it stands (5 in "at character 5")
                                      : QCoreApplication::translate("Equation", "The '+' at character %1 has no species after it."))
                               .arg(at(plus)),
                           plus, 1);
        }
        auto species = readSpecies(text, typed, a, b);
        if (const auto* fault = std::get_if<ParseError>(&species))
            return *fault;
        into.push_back(std::get<Species>(std::move(species)));
        chunk = i + 1;
    }
    return std::nullopt;
}

QString writeSide(const std::vector<Species>& side, const QStringList& coefficients, qsizetype& next)
{
    QStringList terms;
    for (const Species& species : side) {
        const QString coefficient = next < coefficients.size() ? coefficients[next] : QStringLiteral("1");
        ++next;
        terms << (coefficient == u"1" ? species.text : coefficient + species.text);
    }
    return terms.join(QStringLiteral(" + "));
}

} // namespace

std::variant<Equation, ParseError> parse(QStringView typed)
{
    // Subscript digits pasted from elsewhere ("H₂O") are read as digits; the
    // species keep them as typed.
    if (typed.size() > kMaxLength)
        return failure(counted::text("Equation", QT_TRANSLATE_N_NOOP("Equation", "The equation is longer than %n characters."), "The equation is longer than %n character.", int(kMaxLength)),
                       kMaxLength, typed.size() - kMaxLength);
    const QString text = withPlainSubscripts(typed);
    if (text.trimmed().isEmpty())
        return failure(QCoreApplication::translate("Equation", "Type an equation first, such as Cu + O2 -> Cu2O."), 0, text.size());
    const std::vector<Arrow> arrows = findArrows(text);
    if (arrows.empty())
        return failure(QCoreApplication::translate("Equation", "The equation has no arrow: write the reactants, then ->, then the products."), 0, text.size());
    if (arrows.size() > 1)
        //: %1: the number of the character where it stands (5 in "at character 5")
        return failure(QCoreApplication::translate("Equation", "The equation has a second arrow at character %1: write one reaction with one arrow.").arg(at(arrows[1].begin)),
                       arrows[1].begin, arrows[1].end - arrows[1].begin);
    const Arrow& arrow = arrows.front();
    Equation equation;
    if (auto fault = readSide(text, typed, 0, arrow.begin, arrow, equation.reactants))
        return *fault;
    if (auto fault = readSide(text, typed, arrow.end, text.size(), arrow, equation.products))
        return *fault;
    return equation;
}

QString format(const Equation& equation, const QStringList& coefficients)
{
    qsizetype next = 0;
    const QString left = writeSide(equation.reactants, coefficients, next);
    return left + QStringLiteral(" -> ") + writeSide(equation.products, coefficients, next);
}

} // namespace equation
