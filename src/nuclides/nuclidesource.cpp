#include "nuclides/nuclidesource.h"

#include "core/elements/elements.h"
#include "core/nuclides/decay.h"
#include "core/nuclides/notation.h"
#include "core/nuclides/nuclides.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>

namespace nucleus {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("nucleus::Source", text);
}

double sortableHalfLife(const nuclides::Nuclide& nuclide)
{
    switch (nuclide.halfLifeKind) {
    case nuclides::HalfLifeKind::Stable:
        return std::numeric_limits<double>::infinity();
    case nuclides::HalfLifeKind::Measured:
        return nuclide.halfLifeSeconds;
    case nuclides::HalfLifeKind::ParticleUnstable:
        return 0;
    case nuclides::HalfLifeKind::Unknown:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

QString percentText(double percent)
{
    return QLocale().toString(percent, 'g', 4) + QStringLiteral(" %");
}

// The nucleus a text names, ground state or isomer; nullptr when none.
const nuclides::Nuclide* nucleusNamed(const QString& text)
{
    const std::optional<nuclides::Particle> particle = nuclides::parseParticle(text);
    if (!particle || !(particle->kind == nuclides::ParticleKind::Nucleus || particle->kind == nuclides::ParticleKind::Neutron
                       || particle->kind == nuclides::ParticleKind::Proton || particle->kind == nuclides::ParticleKind::Alpha))
        return nullptr;
    return nuclides::table().find(particle->z, particle->a, particle->isomer);
}

Chain chainFrom(const nuclides::Nuclide& start)
{
    Chain result;
    for (const decay::ChainStep& step : decay::chain(start)) {
        ChainStep row{nuclides::nuclideSymbol(*step.nuclide), {}, nuclides::halfLifeText(*step.nuclide), {}};
        if (step.decay) {
            row.modeText = nuclides::decayName(*step.decay);
            if (step.decay->percent)
                row.branchText = percentText(*step.decay->percent);
        } else if (step.nuclide->isStable()) {
            row.modeText = tr("stable");
        } else {
            //: The chain stops at a nuclide whose decay leads to no single daughter in the table.
            row.modeText = tr("chain ends here");
        }
        result.steps.push_back(std::move(row));
    }
    return result;
}

} // namespace

std::vector<IsotopeRow> isotopeRows(int atomicNumber)
{
    std::vector<IsotopeRow> rows;
    for (const nuclides::Nuclide& nuclide : nuclides::table().ofElement(atomicNumber)) {
        IsotopeRow row;
        row.massNumber = nuclide.a;
        row.nuclide = nuclides::nuclideSymbol(nuclide);
        row.atomicMass = nuclides::atomicMass(nuclide);
        row.atomicMassText = QLocale().toString(row.atomicMass, 'f', 6) + (nuclide.massEstimated ? QStringLiteral(" #") : QString());
        row.abundance = nuclide.abundance.value_or(-1);
        row.abundanceText = nuclides::abundanceText(nuclide);
        row.halfLife = sortableHalfLife(nuclide);
        row.halfLifeText = nuclides::halfLifeText(nuclide);
        row.modesText = nuclides::decayModesText(nuclide);
        row.spinText = QString::fromStdString(nuclide.spinParity);
        rows.push_back(std::move(row));
    }
    return rows;
}

AbundanceMean abundanceMean(int atomicNumber)
{
    AbundanceMean result;
    const std::optional<nuclides::RelativeAtomicMass> worked = nuclides::relativeAtomicMass(atomicNumber);
    if (!worked || worked->terms.empty())
        return result;
    result.possible = true;
    result.mean = worked->fromAbundances;
    result.isotopes = int(worked->terms.size());
    result.standard = worked->standard;
    if (const elements::AtomicMass* standard = elements::atomicMassOf(atomicNumber))
        result.standardText = QString::fromUtf8(standard->figure.data(), qsizetype(standard->figure.size()));
    return result;
}

std::vector<ChartCell> chartCells()
{
    std::vector<ChartCell> cells;
    cells.reserve(nuclides::table().all().size());
    for (const nuclides::Nuclide& nuclide : nuclides::table().all()) {
        if (nuclide.isomer != 0)
            continue;
        cells.push_back({nuclide.z, nuclide.n(), nuclides::chartClass(nuclide), nuclides::spokenSummary(nuclide),
                         nuclides::nuclideSymbol(nuclide)});
    }
    return cells;
}

std::optional<Place> locate(const QString& text)
{
    const nuclides::Nuclide* found = nucleusNamed(text);
    if (!found)
        return std::nullopt;
    return Place{found->z, found->n()};
}

QString detailsText(int protons, int neutrons)
{
    const nuclides::Nuclide* nuclide = nuclides::table().find(protons, protons + neutrons);
    if (!nuclide)
        return {};
    const QLocale locale;
    QStringList lines;
    lines << QStringLiteral("%1 (%2)").arg(nuclides::nuclideName(*nuclide), nuclides::nuclideSymbol(*nuclide));
    lines << tr("Protons: %1, neutrons: %2, mass number: %3").arg(protons).arg(neutrons).arg(nuclide->a);
    lines << tr("Atomic mass: %1 u").arg(locale.toString(nuclides::atomicMass(*nuclide), 'f', 6));
    lines << tr("Half-life: %1").arg(nuclides::halfLifeText(*nuclide));
    const QString modes = nuclides::decayModesText(*nuclide);
    if (!modes.isEmpty())
        lines << tr("Decay: %1").arg(modes);
    const QString abundance = nuclides::abundanceText(*nuclide);
    if (!abundance.isEmpty())
        lines << tr("Natural abundance: %1").arg(abundance);
    if (!nuclide->spinParity.empty())
        lines << tr("Spin and parity: %1").arg(QString::fromStdString(nuclide->spinParity));
    QStringList isomers;
    for (const nuclides::Nuclide& other : nuclides::table().ofElement(protons)) {
        if (other.a == nuclide->a && other.isomer != 0)
            isomers << QStringLiteral("%1 (%2)").arg(nuclides::nuclideSymbol(other), nuclides::halfLifeText(other));
    }
    if (!isomers.isEmpty())
        lines << tr("Isomers: %1").arg(isomers.join(QStringLiteral(", ")));
    return lines.join(u'\n');
}

Chain decayChain(const QString& text)
{
    const nuclides::Nuclide* start = nucleusNamed(text);
    if (!start) {
        Chain none;
        none.error = tr("\"%1\" names no nuclide of the table. Write it as C-14, 14C or carbon-14.").arg(text.trimmed());
        return none;
    }
    return chainFrom(*start);
}

Chain decayChain(int protons, int neutrons)
{
    const nuclides::Nuclide* start = nuclides::table().find(protons, protons + neutrons);
    return start ? chainFrom(*start) : Chain{};
}

HalfLife halfLifeOf(const QString& text)
{
    HalfLife result;
    const nuclides::Nuclide* nuclide = nucleusNamed(text);
    if (!nuclide) {
        result.error = tr("\"%1\" names no nuclide of the table. Write it as C-14, 14C or carbon-14.").arg(text.trimmed());
        return result;
    }
    result.nuclide = nuclides::nuclideSymbol(*nuclide);
    result.text = nuclides::halfLifeText(*nuclide);
    result.molarMass = nuclides::atomicMass(*nuclide);
    if (nuclide->halfLifeKind == nuclides::HalfLifeKind::Measured && nuclide->halfLifeSeconds > 0)
        result.seconds = nuclide->halfLifeSeconds;
    else if (nuclide->isStable())
        result.error = tr("%1 is stable: it has no half-life.").arg(result.nuclide);
    else
        result.error = tr("The half-life of %1 is not known (%2).").arg(result.nuclide, result.text);
    return result;
}

} // namespace nucleus
