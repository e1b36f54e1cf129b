#include "core/nuclides/notation.h"

#include "core/elements/elementnames.h"
#include "core/elements/elements.h"
#include "core/nuclides/nuclides.h"

namespace nuclides {
namespace {

constexpr int kHighestMassNumber = 400;

// Element names a student may spell the other way.
struct Alias {
    const char* name;
    int z;
};
constexpr Alias kAliases[] = {{"aluminum", 13}, {"sulphur", 16}, {"cesium", 55}};

bool isDash(QChar c)
{
    return c == u'-' || c == u'‑' || c == u'–' || c == u'−';
}

// Superscript and subscript digits as plain ones; -1 for other characters.
int digitValue(QChar c, bool& superscript, bool& subscript)
{
    static const QString kSuper = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    static const QString kSub = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
    superscript = subscript = false;
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (const qsizetype i = kSuper.indexOf(c); i >= 0) {
        superscript = true;
        return int(i);
    }
    if (const qsizetype i = kSub.indexOf(c); i >= 0) {
        subscript = true;
        return int(i);
    }
    return -1;
}

std::optional<Particle> namedParticle(QStringView text)
{
    struct Named {
        const char16_t* text;
        Particle particle;
    };
    static const Named kNamed[] = {
        {u"n", {ParticleKind::Neutron, 0, 1, 0}},       {u"neutron", {ParticleKind::Neutron, 0, 1, 0}},
        {u"p", {ParticleKind::Proton, 1, 1, 0}},        {u"proton", {ParticleKind::Proton, 1, 1, 0}},
        {u"e-", {ParticleKind::Electron, -1, 0, 0}},    {u"e⁻", {ParticleKind::Electron, -1, 0, 0}},
        {u"e−", {ParticleKind::Electron, -1, 0, 0}},    {u"β-", {ParticleKind::Electron, -1, 0, 0}},
        {u"β−", {ParticleKind::Electron, -1, 0, 0}},    {u"β⁻", {ParticleKind::Electron, -1, 0, 0}},
        {u"beta-", {ParticleKind::Electron, -1, 0, 0}}, {u"electron", {ParticleKind::Electron, -1, 0, 0}},
        {u"e+", {ParticleKind::Positron, 1, 0, 0}},     {u"e⁺", {ParticleKind::Positron, 1, 0, 0}},
        {u"β+", {ParticleKind::Positron, 1, 0, 0}},     {u"β⁺", {ParticleKind::Positron, 1, 0, 0}},
        {u"beta+", {ParticleKind::Positron, 1, 0, 0}},  {u"positron", {ParticleKind::Positron, 1, 0, 0}},
        {u"α", {ParticleKind::Alpha, 2, 4, 0}},         {u"alpha", {ParticleKind::Alpha, 2, 4, 0}},
        {u"γ", {ParticleKind::Gamma, 0, 0, 0}},         {u"gamma", {ParticleKind::Gamma, 0, 0, 0}},
        // The electron neutrino and its antiparticle, also as plain text
        // ("v" for the Greek letter a keyboard lacks; ν with a combining
        // macron U+0304 or overline U+0305 for the bar).
        {u"νe", {ParticleKind::Neutrino, 0, 0, 0}},     {u"ν", {ParticleKind::Neutrino, 0, 0, 0}},
        {u"νₑ", {ParticleKind::Neutrino, 0, 0, 0}},     {u"ν_e", {ParticleKind::Neutrino, 0, 0, 0}},
        {u"v", {ParticleKind::Neutrino, 0, 0, 0}},      {u"ve", {ParticleKind::Neutrino, 0, 0, 0}},
        {u"nu", {ParticleKind::Neutrino, 0, 0, 0}},     {u"nue", {ParticleKind::Neutrino, 0, 0, 0}},
        {u"neutrino", {ParticleKind::Neutrino, 0, 0, 0}},
        {u"ν̄e", {ParticleKind::Antineutrino, 0, 0, 0}}, {u"ν̄", {ParticleKind::Antineutrino, 0, 0, 0}},
        {u"ν̄ₑ", {ParticleKind::Antineutrino, 0, 0, 0}}, {u"ν̄_e", {ParticleKind::Antineutrino, 0, 0, 0}},
        {u"ν̅e", {ParticleKind::Antineutrino, 0, 0, 0}}, {u"ν̅", {ParticleKind::Antineutrino, 0, 0, 0}},
        {u"antinu", {ParticleKind::Antineutrino, 0, 0, 0}},   {u"antinue", {ParticleKind::Antineutrino, 0, 0, 0}},
        {u"anti-nu", {ParticleKind::Antineutrino, 0, 0, 0}},  {u"nubar", {ParticleKind::Antineutrino, 0, 0, 0}},
        {u"antiv", {ParticleKind::Antineutrino, 0, 0, 0}},    {u"antive", {ParticleKind::Antineutrino, 0, 0, 0}},
        {u"antineutrino", {ParticleKind::Antineutrino, 0, 0, 0}},
        {u"d", {ParticleKind::Nucleus, 1, 2, 0}},       {u"t", {ParticleKind::Nucleus, 1, 3, 0}},
    };
    for (const Named& named : kNamed)
        if (text == QStringView(named.text))
            return named.particle;
    return std::nullopt;
}

// A nucleus of element z with mass number a, if such a nucleus can be.
std::optional<Particle> nucleus(int z, int a, int isomer)
{
    if (a < 1 || a < z || a > kHighestMassNumber)
        return std::nullopt;
    return Particle{ParticleKind::Nucleus, z, a, isomer};
}

// "m", "m2" after a mass number: the isomer; -1 when the rest is something else.
int isomerOf(QStringView rest)
{
    if (rest.isEmpty())
        return 0;
    if (rest[0] != u'm')
        return -1;
    if (rest.size() == 1)
        return 1;
    if (rest.size() == 2 && rest[1] >= u'1' && rest[1] <= u'9')
        return rest[1].unicode() - u'0';
    return -1;
}

// "238U", "²³⁸U", "²³⁸₉₂U", "99mTc", "238 U", "⁴₂He", "⁰₋₁e", "¹₀n".
std::optional<Particle> massFirst(QStringView text)
{
    int a = 0, digits = 0;
    qsizetype i = 0;
    bool sup = false, sub = false;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], sup, sub);
        if (d < 0 || sub)
            break;
        a = a * 10 + d;
        if (++digits > 3)
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    // A written atomic number below the mass number: subscript digits, perhaps with a minus.
    std::optional<int> writtenZ;
    int sign = 1;
    if (i < text.size() && text[i] == u'₋') {
        sign = -1;
        ++i;
    }
    int z = 0, zDigits = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], sup, sub);
        if (d < 0 || !sub)
            break;
        z = z * 10 + d;
        if (++zDigits > 3)
            return std::nullopt;
    }
    if (zDigits > 0)
        writtenZ = sign * z;
    else if (sign < 0)
        return std::nullopt;
    int isomer = 0;
    if (i < text.size() && text[i] == u'm' && i + 1 < text.size() && text[i + 1].isUpper()) {
        isomer = 1;
        ++i;
    }
    const QStringView rest = text.mid(i).trimmed();
    if (rest.isEmpty())
        return std::nullopt;
    // Particles written with both numbers: ¹₀n, ¹₁p, ⁰₋₁e, ⁰₊₁e, ⁴₂α.
    if (writtenZ && (rest == u"e" || rest == u"β")) {
        if (a != 0 || (*writtenZ != -1 && *writtenZ != 1))
            return std::nullopt;
        return *writtenZ < 0 ? Particle{ParticleKind::Electron, -1, 0, 0} : Particle{ParticleKind::Positron, 1, 0, 0};
    }
    if (const auto named = namedParticle(rest); named && named->kind != ParticleKind::Nucleus && rest.size() <= 2) {
        if (named->a != a || (writtenZ && *writtenZ != named->z))
            return std::nullopt;
        return named;
    }
    const auto z0 = elementNumber(rest);
    if (!z0 || (writtenZ && *writtenZ != *z0))
        return std::nullopt;
    return nucleus(*z0, a, isomer);
}

// "U-238", "U 238", "U238", "uranium-238", "Tc-99m", "Ta-180m2".
std::optional<Particle> nameFirst(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end].isLetter())
        ++end;
    if (end == 0 || end == text.size())
        return std::nullopt;
    const QStringView element = text.left(end);
    qsizetype i = end;
    const bool separated = isDash(text[i]) || text[i] == u' ';
    if (separated)
        ++i;
    int a = 0, digits = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        a = a * 10 + (text[i].unicode() - u'0');
        if (++digits > 3)
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    const int isomer = isomerOf(text.mid(i));
    if (isomer < 0)
        return std::nullopt;
    // "H2", "O2", "C60": formulas, not nuclides. Without a dash only a
    // nuclide the table holds is read ("U238", "C14").
    const auto z = elementNumber(element);
    if (!z)
        return std::nullopt;
    if (!separated && !table().find(*z, a, isomer))
        return std::nullopt;
    return nucleus(*z, a, isomer);
}

} // namespace

std::optional<int> elementNumber(QStringView symbolOrName)
{
    const QString text = symbolOrName.toString();
    if (text.isEmpty())
        return std::nullopt;
    if (const elements::ElementRecord* record = elements::findBySymbol(text.toStdString()))
        return record->atomicNumber;
    for (const elements::ElementRecord& record : elements::records()) {
        const QString symbol = QString::fromUtf8(record.symbol.data(), qsizetype(record.symbol.size()));
        if (text.compare(symbol, Qt::CaseInsensitive) == 0)
            return record.atomicNumber;
    }
    // The element's name in any language Vorelle speaks: "uranium", "Uran", "carbone", "uranio".
    if (const int named = elements::numberByName(text))
        return named;
    for (const Alias& alias : kAliases)
        if (text.compare(QLatin1String(alias.name), Qt::CaseInsensitive) == 0)
            return alias.z;
    return std::nullopt;
}

std::optional<Particle> parseParticle(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 40)
        return std::nullopt;
    if (auto named = namedParticle(text))
        return named;
    if (auto lower = namedParticle(text.toString().toLower()); lower && text.size() > 2)
        return lower; // "Alpha", "Neutron"
    bool sup = false, sub = false;
    if (digitValue(text[0], sup, sub) >= 0)
        return massFirst(text);
    return nameFirst(text);
}

QString particleText(const Particle& particle)
{
    switch (particle.kind) {
    case ParticleKind::Neutron: return QStringLiteral("n");
    case ParticleKind::Proton: return QStringLiteral("p");
    case ParticleKind::Electron: return QStringLiteral("e⁻");
    case ParticleKind::Positron: return QStringLiteral("e⁺");
    case ParticleKind::Alpha: return QStringLiteral("α");
    case ParticleKind::Gamma: return QStringLiteral("γ");
    case ParticleKind::Neutrino: return QStringLiteral("νe");
    case ParticleKind::Antineutrino: return QStringLiteral("ν\u0304e");
    case ParticleKind::Nucleus: break;
    }
    const elements::ElementRecord* record = elements::findByNumber(particle.z);
    if (!record)
        return QStringLiteral("Z=%1, A=%2").arg(particle.z).arg(particle.a);
    QString suffix;
    if (particle.isomer == 1)
        suffix = QStringLiteral("m");
    else if (particle.isomer > 1)
        suffix = QStringLiteral("m%1").arg(particle.isomer);
    return QString::fromUtf8(record->symbol.data(), qsizetype(record->symbol.size())) + u'-'
        + QString::number(particle.a) + suffix;
}

} // namespace nuclides
