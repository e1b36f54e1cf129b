#include "core/reactions/nuclearequation.h"

#include "core/nuclides/notation.h"
#include "core/nuclides/nuclides.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace nuclear {
namespace {

using nuclides::Particle;
using nuclides::ParticleKind;

// A text marked with QT_TRANSLATE_NOOP("nuclear", ...) in the user's language.
QString translated(const char* text)
{
    return QCoreApplication::translate("nuclear", text);
}

constexpr qsizetype kMaxLength = 2000;
constexpr int kMaxCount = 1000;

struct Arrow {
    qsizetype begin = -1;
    qsizetype end = -1;
};

// "->", "-->", "→", "⟶", "=>", "="; a '-' that ends "e-" or "β-" is no arrow's.
Arrow findArrow(QStringView text, int& arrows)
{
    Arrow found;
    arrows = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = -1;
        const QChar c = text[i];
        if (c == u'→' || c == u'⟶') {
            end = i + 1;
        } else if (c == u'=') {
            end = i + 1 < text.size() && text[i + 1] == u'>' ? i + 2 : i + 1;
        } else if (c == u'-') {
            qsizetype j = i;
            while (j < text.size() && text[j] == u'-')
                ++j;
            if (j < text.size() && text[j] == u'>') {
                // "e-->" : the first '-' belongs to the electron.
                const bool electronSign = j - i >= 2 && i > 0 && (text[i - 1] == u'e' || text[i - 1] == u'β');
                if (electronSign)
                    ++i;
                end = j + 1;
            } else {
                i = j;
                continue;
            }
        }
        if (end < 0) {
            ++i;
            continue;
        }
        if (arrows++ == 0)
            found = {i, end};
        i = end;
    }
    return found;
}

// The side's species texts: split at '+', except the sign of "e+", "β+" and
// "beta+", which stays with its particle.
QStringList speciesTexts(QStringView side)
{
    QStringList pieces;
    QString current;
    for (qsizetype i = 0; i < side.size(); ++i) {
        const QChar c = side[i];
        if (c == u'+') {
            const QString before = current.trimmed();
            const bool sign = current.size() > 0 && !current.back().isSpace()
                && (before.endsWith(u'e') || before.endsWith(u'β') || before.endsWith(QLatin1String("beta")))
                && (before.size() == 1 || !before[before.size() - 2].isLetter() || before.endsWith(QLatin1String("beta")));
            if (sign) {
                current += c;
                continue;
            }
            pieces << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    pieces << current.trimmed();
    return pieces;
}

// One species: "?", a particle, or a count and a particle ("3 n", "2β-").
std::optional<Term> readTerm(const QString& text)
{
    Term term;
    term.text = text;
    if (text == u"?") {
        term.unknown = true;
        return term;
    }
    auto particle = nuclides::parseParticle(text);
    if (!particle) {
        qsizetype digits = 0;
        while (digits < text.size() && text[digits].isDigit() && text[digits].unicode() < 128)
            ++digits;
        if (digits == 0 || digits > 4)
            return std::nullopt;
        const int count = text.left(digits).toInt();
        const QString rest = text.mid(digits).trimmed();
        if (count < 1 || count > kMaxCount)
            return std::nullopt;
        if (rest == u"?")
            return std::nullopt; // "?" stands for the whole unknown, its count included
        particle = nuclides::parseParticle(rest);
        if (!particle)
            return std::nullopt;
        term.count = count;
        term.text = rest;
    }
    term.z = particle->z;
    term.a = particle->a;
    term.isomer = particle->isomer;
    term.kind = particle->kind;
    return term;
}

// Whether a species text can only be meant in nuclide notation.
bool clearlyNuclear(const QString& text)
{
    if (text == u"?")
        return true;
    const auto particle = nuclides::parseParticle(text);
    if (!particle)
        return false;
    // "e-" also stands in chemical half-equations.
    if (particle->kind == ParticleKind::Electron && (text == u"e-" || text == u"e⁻" || text == u"e−"))
        return false;
    // "238U", "2H" (a coefficient and a formula), "H2", "U238" (a formula):
    // nuclides only where nothing else in the equation is chemistry.
    if (particle->kind == ParticleKind::Nucleus) {
        static const QRegularExpression kFormulaLike(QStringLiteral("^[0-9]*[A-Za-z]+[0-9]*m?[0-9]?$"));
        return !kFormulaLike.match(text).hasMatch();
    }
    return true;
}

struct Sides {
    std::vector<QStringList> texts; // reactants, products
    bool ok = false;
};

Sides sidesOf(QStringView text)
{
    Sides sides;
    if (text.size() > kMaxLength)
        return sides;
    int arrows = 0;
    const Arrow arrow = findArrow(text, arrows);
    if (arrows != 1)
        return sides;
    sides.texts = {speciesTexts(text.left(arrow.begin)), speciesTexts(text.mid(arrow.end))};
    sides.ok = true;
    return sides;
}

QString written(const Term& term)
{
    return term.count == 1 ? term.text : QStringLiteral("%1 %2").arg(term.count).arg(term.text);
}

QString sideText(const std::vector<Term>& terms)
{
    QStringList parts;
    for (const Term& term : terms)
        parts << written(term);
    return parts.join(QStringLiteral(" + "));
}

int count(const std::vector<Term>& terms, ParticleKind kind)
{
    int n = 0;
    for (const Term& term : terms)
        if (term.kind == kind)
            n += term.count;
    return n;
}

std::vector<const Term*> nuclei(const std::vector<Term>& terms)
{
    std::vector<const Term*> found;
    for (const Term& term : terms)
        if (term.kind == ParticleKind::Nucleus || term.kind == ParticleKind::Alpha)
            for (int i = 0; i < term.count; ++i)
                found.push_back(&term);
    return found;
}

bool isAlpha(const Term& term)
{
    return term.z == 2 && term.a == 4;
}

// The kind of reaction, when its shape says it.
QString reactionType(const std::vector<Term>& left, const std::vector<Term>& right)
{
    const auto leftNuclei = nuclei(left);
    const auto rightNuclei = nuclei(right);
    const int leftNeutrons = count(left, ParticleKind::Neutron);
    const int rightNeutrons = count(right, ParticleKind::Neutron);
    if (leftNuclei.size() == 1 && leftNeutrons == 0 && count(left, ParticleKind::Proton) == 0) {
        const Term& parent = *leftNuclei.front();
        const bool capture = count(left, ParticleKind::Electron) == 1;
        if (left.size() == 1 + (capture ? 1 : 0)) {
            std::vector<const Term*> heavy;
            int alphas = 0;
            for (const Term* nucleus : rightNuclei) {
                if (isAlpha(*nucleus))
                    ++alphas;
                else
                    heavy.push_back(nucleus);
            }
            if (capture && heavy.size() == 1 && alphas == 0)
                return translated(QT_TRANSLATE_NOOP("nuclear", "electron capture"));
            if (heavy.size() >= 2 && !capture)
                return translated(QT_TRANSLATE_NOOP("nuclear", "spontaneous fission"));
            if (heavy.size() == 1 && !capture) {
                const int electrons = count(right, ParticleKind::Electron);
                const int positrons = count(right, ParticleKind::Positron);
                if (alphas == 1 && electrons == 0 && positrons == 0)
                    return translated(QT_TRANSLATE_NOOP("nuclear", "α decay"));
                if (alphas == 0 && electrons == 1 && positrons == 0)
                    return translated(QT_TRANSLATE_NOOP("nuclear", "β− decay"));
                if (alphas == 0 && electrons == 0 && positrons == 1)
                    return translated(QT_TRANSLATE_NOOP("nuclear", "β+ decay (positron emission)"));
                if (alphas == 0 && electrons == 0 && positrons == 0) {
                    if (rightNeutrons > 0 && count(right, ParticleKind::Proton) == 0)
                        return translated(QT_TRANSLATE_NOOP("nuclear", "neutron emission"));
                    if (count(right, ParticleKind::Proton) > 0 && rightNeutrons == 0)
                        return translated(QT_TRANSLATE_NOOP("nuclear", "proton emission"));
                    if (heavy.front()->z == parent.z && heavy.front()->a == parent.a)
                        return translated(QT_TRANSLATE_NOOP("nuclear", "γ emission"));
                }
            }
        }
    }
    // A heavy nucleus struck by a neutron splits into two lighter ones.
    if (leftNuclei.size() == 1 && leftNeutrons >= 1 && rightNuclei.size() >= 2 && rightNeutrons >= 1) {
        const int parentA = leftNuclei.front()->a;
        if (std::all_of(rightNuclei.begin(), rightNuclei.end(), [&](const Term* t) { return t->a > 4 && t->a < parentA; }))
            return translated(QT_TRANSLATE_NOOP("nuclear", "nuclear fission"));
    }
    // Nuclei of hydrogen and helium join into a heavier one (a heavier
    // target struck by an α particle is a transmutation, not named here).
    if (leftNuclei.size() + count(left, ParticleKind::Proton) >= 2 && !rightNuclei.empty() && leftNeutrons == 0) {
        int heaviestLeft = 0;
        for (const Term& term : left)
            heaviestLeft = std::max(heaviestLeft, term.a);
        int heaviestRight = 0;
        for (const Term* nucleus : rightNuclei)
            heaviestRight = std::max(heaviestRight, nucleus->a);
        if (heaviestLeft <= 4 && heaviestRight > heaviestLeft)
            return translated(QT_TRANSLATE_NOOP("nuclear", "nuclear fusion"));
    }
    return {};
}

// The particle that makes up (da, dz); none when no single kind of particle does.
std::optional<Term> particleFor(int da, int dz, QString& why)
{
    Term term;
    term.a = da;
    term.z = dz;
    auto make = [&](ParticleKind kind, int count, int z, int a) {
        term.count = count;
        term.z = z;
        term.a = a;
        term.kind = kind;
        term.text = nuclides::particleText(Particle{kind, z, a, 0});
        return term;
    };
    if (da < 0) {
        why = translated(QT_TRANSLATE_NOOP("nuclear", "The products already have a larger mass number than the reactants: no particle has a negative mass number."));
        return std::nullopt;
    }
    if (da == 0) {
        if (dz == 0)
            return make(ParticleKind::Gamma, 1, 0, 0);
        if (dz < 0)
            return make(ParticleKind::Electron, -dz, -1, 0);
        return make(ParticleKind::Positron, dz, 1, 0);
    }
    if (dz == 0)
        return make(ParticleKind::Neutron, da, 0, 1);
    if (dz < 0 || dz > da) {
        why = translated(QT_TRANSLATE_NOOP("nuclear", "No particle has mass number %1 and charge %2.")).arg(da).arg(dz);
        return std::nullopt;
    }
    if (da == 4 && dz == 2)
        return make(ParticleKind::Alpha, 1, 2, 4);
    if (da == 1 && dz == 1)
        return make(ParticleKind::Proton, 1, 1, 1);
    if (!nuclides::table().find(dz, da, 0)) {
        why = translated(QT_TRANSLATE_NOOP("nuclear", "The missing particle would have mass number %1 and atomic number %2, which is no known nuclide.")).arg(da).arg(dz);
        return std::nullopt;
    }
    return make(ParticleKind::Nucleus, 1, dz, da);
}

} // namespace

bool looksNuclear(QStringView text)
{
    const Sides sides = sidesOf(text);
    if (!sides.ok)
        return false;
    for (const QStringList& side : sides.texts)
        for (const QString& species : side)
            if (clearlyNuclear(species))
                return true;
    return false;
}

std::optional<Answer> answer(QStringView text)
{
    const Sides sides = sidesOf(text);
    if (!sides.ok)
        return std::nullopt;
    Answer result;
    bool clear = false;
    std::vector<Term>* targets[] = {&result.reactants, &result.products};
    QString unreadable;
    for (int s = 0; s < 2; ++s) {
        for (const QString& species : sides.texts[std::size_t(s)]) {
            clear = clear || clearlyNuclear(species);
            if (auto term = readTerm(species))
                targets[s]->push_back(*term);
            else if (unreadable.isNull())
                unreadable = species;
        }
    }
    if (!clear && !unreadable.isNull())
        return std::nullopt; // a chemical equation
    // A side with no species at all ("->") is no nuclear equation: the
    // chemical reader answers it, or says what is missing.
    const auto blank = [](const QStringList& side) {
        return std::all_of(side.begin(), side.end(), [](const QString& species) { return species.trimmed().isEmpty(); });
    };
    const bool sideEmpty = blank(sides.texts[0]) || blank(sides.texts[1]);
    if (sideEmpty && !clear)
        return std::nullopt;
    const bool noSpecies = sideEmpty; // and clear: reported below
    if (!clear) {
        // "238U -> 234Th + 4He" reads as chemistry too; nuclear only when every species is a nucleus.
        const auto allNuclei = [](const std::vector<Term>& terms) {
            return std::all_of(terms.begin(), terms.end(), [](const Term& t) { return t.count == 1 && t.a > 0; });
        };
        if (!allNuclei(result.reactants) || !allNuclei(result.products))
            return std::nullopt;
    }
    if (!unreadable.isNull() || noSpecies) {
        result.status = Answer::Status::Invalid;
        result.message = noSpecies || unreadable.isEmpty()
            ? translated(QT_TRANSLATE_NOOP("nuclear", "A side of the equation has an empty place between two plus signs, or no species at all."))
            : translated(QT_TRANSLATE_NOOP("nuclear", "\"%1\" is not a nuclide or particle. Write nuclides as U-238, 238U or uranium-238, and particles as "
                 "n, p, e-, e+, α (or He-4) or γ.")).arg(unreadable);
        return result;
    }
    int unknowns = 0;
    int unknownSide = -1;
    for (int s = 0; s < 2; ++s) {
        for (const Term& term : *targets[s]) {
            if (term.unknown) {
                ++unknowns;
                unknownSide = s;
            } else {
                (s == 0 ? result.massLeft : result.massRight) += term.count * term.a;
                (s == 0 ? result.chargeLeft : result.chargeRight) += term.count * term.z;
            }
        }
    }
    if (unknowns > 1) {
        result.status = Answer::Status::Invalid;
        result.message = translated(QT_TRANSLATE_NOOP("nuclear", "Only one unknown \"?\" can be worked out."));
        return result;
    }
    if (unknowns == 1) {
        const int sign = unknownSide == 1 ? 1 : -1;
        QString why;
        const auto filled = particleFor(sign * (result.massLeft - result.massRight), sign * (result.chargeLeft - result.chargeRight), why);
        if (!filled) {
            result.status = Answer::Status::Invalid;
            result.message = why;
            return result;
        }
        for (Term& term : *targets[unknownSide])
            if (term.unknown)
                term = *filled;
        result.filled = written(*filled);
        (unknownSide == 0 ? result.massLeft : result.massRight) += filled->count * filled->a;
        (unknownSide == 0 ? result.chargeLeft : result.chargeRight) += filled->count * filled->z;
    }
    const bool massKept = result.massLeft == result.massRight;
    const bool chargeKept = result.chargeLeft == result.chargeRight;
    if (!massKept || !chargeKept) {
        result.status = Answer::Status::NotConserved;
        QStringList faults;
        if (!massKept)
            faults << translated(QT_TRANSLATE_NOOP("nuclear", "The mass number is not conserved: %1 on the left, %2 on the right.")).arg(result.massLeft).arg(result.massRight);
        if (!chargeKept)
            faults << translated(QT_TRANSLATE_NOOP("nuclear", "The charge (atomic number) is not conserved: %1 on the left, %2 on the right.")).arg(result.chargeLeft).arg(result.chargeRight);
        result.message = faults.join(u' ');
        return result;
    }
    // Both sides the same nuclei: nothing happens, so it is no nuclear
    // reaction. "C20 -> 20C" is then twenty carbon atoms, for the chemical balancer.
    const auto nuclei = [](const std::vector<Term>& terms) {
        std::vector<std::tuple<int, int, int, int>> list;
        for (const Term& t : terms)
            list.emplace_back(t.z, t.a, t.isomer, int(t.kind));
        std::sort(list.begin(), list.end());
        return list;
    };
    if (nuclei(result.reactants) == nuclei(result.products)) {
        if (!clear)
            return std::nullopt;
        result.status = Answer::Status::Invalid;
        result.message = translated(QT_TRANSLATE_NOOP("nuclear", "Both sides hold the same nuclei: nothing changes, so this is no nuclear reaction."));
        return result;
    }
    result.status = Answer::Status::Conserved;
    result.equation = sideText(result.reactants) + QStringLiteral(" -> ") + sideText(result.products);
    result.decayType = reactionType(result.reactants, result.products);
    return result;
}

} // namespace nuclear
