#include "core/reactions/onestep.h"

#include "core/nuclides/nuclides.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <utility>

namespace nuclear {
namespace {

using nuclides::Emission;
using nuclides::ParticleKind;

QString translated(const char* text, int n = -1)
{
    return QCoreApplication::translate("nuclear", text, nullptr, n);
}

// The fragments of spontaneous fission each carry at least this share of the
// parent's mass number; a lighter nucleus leaving is cluster decay (Ra-223 ->
// Pb-209 + C-14), which the table lists by the cluster's name.
constexpr int kFissionFragmentShare = 5; // one fifth

using Nucleon = std::pair<int, int>; // (Z, A) of a nucleus, n, p or α

// One side counted by what conservation and the decay codes speak of.
struct Tally {
    std::map<Nucleon, long long> nuclei;           // n, p, α and nuclei by (Z, A)
    std::map<std::tuple<int, int, int>, long long> states; // the same with the isomer
    long long nucleusCount = 0;
    long long electrons = 0, positrons = 0, gammas = 0, neutrinos = 0, antineutrinos = 0;
    long long filledGammas = 0; // γ the program found for "?"
    const Term* onlyNucleus = nullptr; // the nucleus when the side holds exactly one
};

Tally tally(const std::vector<Term>& terms, const Term* filled)
{
    Tally t;
    for (const Term& term : terms) {
        const long long n = term.count;
        switch (term.kind) {
        case ParticleKind::Electron: t.electrons += n; break;
        case ParticleKind::Positron: t.positrons += n; break;
        case ParticleKind::Gamma:
            t.gammas += n;
            if (&term == filled)
                t.filledGammas += n;
            break;
        case ParticleKind::Neutrino: t.neutrinos += n; break;
        case ParticleKind::Antineutrino: t.antineutrinos += n; break;
        case ParticleKind::Nucleus:
        case ParticleKind::Neutron:
        case ParticleKind::Proton:
        case ParticleKind::Alpha:
            t.nuclei[{term.z, term.a}] += n;
            t.states[{term.z, term.a, term.isomer}] += n;
            t.nucleusCount += n;
            t.onlyNucleus = &term;
            break;
        }
    }
    if (t.nucleusCount != 1)
        t.onlyNucleus = nullptr;
    return t;
}

bool onlyLeptons(const Tally& t, long long electrons)
{
    return t.electrons == electrons && t.positrons == 0 && t.gammas == 0 && t.neutrinos == 0 && t.antineutrinos == 0;
}

// What one decay of the table leaves and takes, for comparison with a side.
struct Outcome {
    std::map<Nucleon, long long> nuclei; // daughter and emitted nuclei
    long long captured = 0;              // electrons on the left
    long long electrons = 0, positrons = 0, neutrinos = 0, antineutrinos = 0;
    bool gamma = false;                  // the emission is a γ
    const char* type = nullptr;
};

// A neutrino the user leaves out is the school convention; one written must be the right one.
bool leptonsMatch(const Outcome& o, const Tally& left, const Tally& right)
{
    const auto optional = [](long long written, long long expected) { return written == 0 || written == expected; };
    return left.electrons == o.captured && left.positrons == 0 && left.gammas == 0 && left.neutrinos == 0
        && left.antineutrinos == 0 && right.electrons == o.electrons && right.positrons == o.positrons
        && optional(right.neutrinos, o.neutrinos) && optional(right.antineutrinos, o.antineutrinos);
}

std::vector<Outcome> outcomesOf(const nuclides::Nuclide& parent, const nuclides::Decay& decay)
{
    const auto parts = nuclides::codeParts(decay.code);
    // Codes of several emissions ("B-n", "B+p") are a decay and then another: no one step.
    if (!parts || parts->size() != 1)
        return {};
    const nuclides::CodePart& part = parts->front();
    const auto daughter = nuclides::daughter(parent, decay);
    if (!daughter)
        return {};
    Outcome o;
    o.nuclei[{daughter->z, daughter->a}] += 1;
    const long long k = part.count;
    switch (part.emission) {
    case Emission::BetaMinus:
        o.electrons = o.antineutrinos = k;
        o.type = k == 1 ? QT_TRANSLATE_NOOP("nuclear", "β− decay") : QT_TRANSLATE_NOOP("nuclear", "double β− decay");
        return {o};
    case Emission::BetaPlus:
    case Emission::Positron: {
        // The evaluation's β+ share counts electron capture in.
        Outcome capture = o;
        capture.captured = capture.neutrinos = k;
        capture.type = QT_TRANSLATE_NOOP("nuclear", "electron capture");
        o.positrons = o.neutrinos = k;
        o.type = k == 1 ? QT_TRANSLATE_NOOP("nuclear", "β+ decay (positron emission)") : QT_TRANSLATE_NOOP("nuclear", "double β+ decay");
        return {o, capture};
    }
    case Emission::ElectronCapture:
        o.captured = o.neutrinos = k;
        o.type = QT_TRANSLATE_NOOP("nuclear", "electron capture");
        return {o};
    case Emission::IsomericTransition:
        o.gamma = true;
        o.type = QT_TRANSLATE_NOOP("nuclear", "γ emission");
        return {o};
    case Emission::Alpha:
        o.nuclei[{2, 4}] += k;
        o.type = QT_TRANSLATE_NOOP("nuclear", "α decay");
        return {o};
    case Emission::Proton:
        o.nuclei[{1, 1}] += k;
        o.type = QT_TRANSLATE_NOOP("nuclear", "proton emission");
        return {o};
    case Emission::Neutron:
        o.nuclei[{0, 1}] += k;
        o.type = QT_TRANSLATE_NOOP("nuclear", "neutron emission");
        return {o};
    case Emission::Cluster:
        o.nuclei[{part.z, part.a}] += 1;
        o.type = QT_TRANSLATE_NOOP("nuclear", "cluster decay");
        return {o};
    case Emission::Deuteron:
    case Emission::Triton:
    case Emission::Fission:
        break;
    }
    return {};
}

bool isSpontaneousFission(const nuclides::Nuclide& parent, const Tally& left, const Tally& right)
{
    if (!onlyLeptons(left, 0) || right.electrons || right.positrons || right.neutrinos || right.antineutrinos || right.filledGammas)
        return false;
    int fragments = 0;
    for (const auto& [nucleus, count] : right.nuclei) {
        if (nucleus == Nucleon{0, 1})
            continue;
        if (nucleus.second * kFissionFragmentShare < parent.a)
            return false;
        fragments += int(std::min<long long>(count, 3));
    }
    return fragments >= 2;
}

Judgement decayJudgement(const Term& parentTerm, const Tally& left, const Tally& right)
{
    const nuclides::Nuclide* parent = nuclides::table().find(parentTerm.z, parentTerm.a, parentTerm.isomer);
    if (!parent)
        return {false, {}, translated(QT_TRANSLATE_NOOP("nuclear", "%1 is not in the nuclide table.")).arg(parentTerm.text)};
    const QString name = nuclides::nuclideSymbol(*parent);
    if (parent->decays.empty())
        return {false, {}, parent->isStable() ? translated(QT_TRANSLATE_NOOP("nuclear", "%1 is stable: it does not decay.")).arg(name)
                                              : translated(QT_TRANSLATE_NOOP("nuclear", "The table knows no decay of %1.")).arg(name)};
    for (const nuclides::Decay& decay : parent->decays) {
        if (decay.kind == nuclides::DecayKind::SpontaneousFission) {
            if (isSpontaneousFission(*parent, left, right))
                return {true, translated(QT_TRANSLATE_NOOP("nuclear", "spontaneous fission")), {}};
            continue;
        }
        for (const Outcome& o : outcomesOf(*parent, decay)) {
            if (o.nuclei != right.nuclei || !leptonsMatch(o, left, right))
                continue;
            if (o.gamma) {
                // γ from the excited state the parent is, to a lower state of the same nucleus.
                const bool lower = right.onlyNucleus && right.onlyNucleus->isomer < parent->isomer;
                if (!lower || right.gammas != 1)
                    continue;
            } else if (right.filledGammas) {
                continue; // a γ is no part of this step: "?" is not one
            }
            return {true, translated(o.type), {}};
        }
    }
    return {false, {},
            translated(QT_TRANSLATE_NOOP("nuclear", "This is not one step of the decay of %1, which the nuclide table lists as: %2."))
                .arg(name, nuclides::decayModesText(*parent))};
}

// The kind of a stated reaction, when its shape says it.
QString reactionType(const Tally& left, const Tally& right)
{
    long long heaviestLeft = 0, heaviestRight = 0;
    for (const auto& [nucleus, count] : left.nuclei)
        heaviestLeft = std::max<long long>(heaviestLeft, nucleus.second);
    for (const auto& [nucleus, count] : right.nuclei)
        heaviestRight = std::max<long long>(heaviestRight, nucleus.second);
    const auto neutrons = [](const Tally& t) {
        const auto found = t.nuclei.find({0, 1});
        return found == t.nuclei.end() ? 0LL : found->second;
    };
    if (left.gammas > 0 && left.nucleusCount == 1 && right.nucleusCount >= 2)
        return translated(QT_TRANSLATE_NOOP("nuclear", "photodisintegration"));
    // A heavy nucleus struck by a neutron splits into lighter ones and neutrons.
    if (left.nucleusCount == 2 && neutrons(left) == 1 && neutrons(right) >= 1 && right.nucleusCount - neutrons(right) >= 2) {
        const bool lighter = std::all_of(right.nuclei.begin(), right.nuclei.end(), [&](const auto& entry) {
            return entry.first == Nucleon{0, 1} || (entry.first.second > 4 && entry.first.second < heaviestLeft);
        });
        if (lighter)
            return translated(QT_TRANSLATE_NOOP("nuclear", "nuclear fission"));
    }
    // Nuclei of hydrogen and helium join into a heavier one (a heavier
    // target struck by an α particle is a transmutation, not named here).
    if (left.nucleusCount >= 2 && neutrons(left) == 0 && heaviestLeft <= 4 && heaviestRight > heaviestLeft)
        return translated(QT_TRANSLATE_NOOP("nuclear", "nuclear fusion"));
    return {};
}

Judgement reactionJudgement(const Tally& left, const Tally& right)
{
    if (left.nuclei == right.nuclei) {
        // A γ absorbed by a nucleus that stays whole changes nothing; one that
        // breaks it up leaves two particles, which one "?" cannot stand for.
        if (left.gammas > 0 && left.nucleusCount == 1 && left.onlyNucleus && left.onlyNucleus->a >= 2) {
            const Term& target = *left.onlyNucleus;
            nuclides::Particle rest{ParticleKind::Nucleus, target.z, target.a - 1, 0};
            if (rest.z == 1 && rest.a == 1)
                rest.kind = ParticleKind::Proton;
            //: %1 the equation's left side as typed, %2 what a γ that breaks the nucleus leaves, such as "p + n"
            return {false, {}, translated(QT_TRANSLATE_NOOP("nuclear", "A γ that breaks a nucleus up leaves more than one particle, "
                                                                       "which one \"?\" cannot stand for: write them out, such as %1 -> %2."))
                                   .arg(QStringLiteral("γ + ") + target.text, nuclides::particleText(rest) + QStringLiteral(" + n"))};
        }
        return {false, {}, translated(QT_TRANSLATE_NOOP("nuclear", "The same nuclei stand on both sides: no nucleus changes, so this is no nuclear reaction."))};
    }
    return {true, reactionType(left, right), {}};
}

} // namespace

Judgement judge(const std::vector<Term>& leftTerms, const std::vector<Term>& rightTerms, const Term* filled)
{
    const Tally left = tally(leftTerms, filled);
    const Tally right = tally(rightTerms, filled);
    if (left.nucleusCount == 0)
        return {false, {}, translated(QT_TRANSLATE_NOOP("nuclear", "No nucleus or nucleon stands before the arrow, so this is no nuclear reaction."))};
    // One nucleus alone, perhaps taking in an electron, decays; anything else is a stated reaction.
    const bool decay = left.onlyNucleus && left.onlyNucleus->count == 1 && left.positrons == 0 && left.gammas == 0
        && left.neutrinos == 0 && left.antineutrinos == 0 && left.electrons <= 2;
    if (decay)
        return decayJudgement(*left.onlyNucleus, left, right);
    return reactionJudgement(left, right);
}

bool sameParticles(const std::vector<Term>& leftTerms, const std::vector<Term>& rightTerms)
{
    const Tally left = tally(leftTerms, nullptr);
    const Tally right = tally(rightTerms, nullptr);
    return left.states == right.states && left.electrons == right.electrons && left.positrons == right.positrons
        && left.gammas == right.gammas && left.neutrinos == right.neutrinos && left.antineutrinos == right.antineutrinos;
}

QString seriesSentence(const std::vector<Term>& leftTerms, const std::vector<Term>& rightTerms, const Term* filled)
{
    const Tally left = tally(leftTerms, filled);
    if (!left.onlyNucleus || left.onlyNucleus->count != 1 || !onlyLeptons(left, 0))
        return {};
    const Term& parent = *left.onlyNucleus;
    // The product the user wrote that is heavier than an α particle, and only one.
    const Term* product = nullptr;
    long long lightMass = 0; // of the α particles and nucleons written beside it
    for (const Term& term : rightTerms) {
        if (&term == filled || term.unknown)
            continue;
        if (term.a <= 4 || term.kind != ParticleKind::Nucleus) {
            lightMass += static_cast<long long>(term.count) * term.a;
            continue;
        }
        if (product || term.count != 1)
            return {};
        product = &term;
    }
    if (!product)
        return {};
    const int da = parent.a - product->a;
    // More written beside the product than the series sheds: the sums are the fault, not the steps.
    if (da < 0 || da % 4 != 0 || lightMass > da)
        return {};
    const int alphas = da / 4;
    const int betas = product->z - parent.z + 2 * alphas; // β− raise Z by one, α lower it by two
    // One α or one β− is a step of its own: the fault then lies elsewhere.
    if (alphas + std::abs(betas) < 2)
        return {};
    const QLocale locale;
    if (betas >= 0)
        //: %1 the parent, %2 the product, %3 how many α decays; %n how many β− decays
        return translated(QT_TRANSLATE_N_NOOP("nuclear", "%1 does not become %2 in one step: its decay series leads there by %3 α and %n β− decays."), betas)
            .arg(parent.text, product->text, locale.toString(alphas));
    //: %1 the parent, %2 the product, %3 how many α decays; %n how many β+ decays or electron captures
    return translated(QT_TRANSLATE_N_NOOP("nuclear", "%1 does not become %2 in one step: a decay series would lead there by %3 α and %n β+ decays or electron captures."), -betas)
        .arg(parent.text, product->text, locale.toString(alphas));
}

} // namespace nuclear
