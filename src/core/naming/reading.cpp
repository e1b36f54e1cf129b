#include "core/naming/naming.h"

namespace naming {

std::variant<Reading, Unreadable, BeyondScope> readStructure(QStringView text)
{
    const QStringView typed = text.trimmed();
    const int offset = int(text.indexOf(typed));
    const auto shift = [&](Unreadable u) {
        u.position += offset;
        return u;
    };
    const auto condensed = parseCondensed(typed);
    if (const auto* molecule = std::get_if<Molecule>(&condensed))
        return Reading{*molecule, InputKind::CondensedFormula, std::nullopt};
    // A name has letters that no formula has; try it before SMILES when it
    // looks like one, so "ethanol" is not read as SMILES atoms.
    const auto name = parseName(typed);
    if (const auto* parsed = std::get_if<ParsedName>(&name))
        return Reading{parsed->molecule, InputKind::Name, *parsed};
    if (const auto* beyond = std::get_if<BeyondScope>(&name))
        return *beyond;
    const auto smiles = parseSmiles(typed);
    if (const auto* molecule = std::get_if<Molecule>(&smiles))
        return Reading{*molecule, InputKind::Smiles, std::nullopt};
    // A text with the small letters of a name is answered by the name reader;
    // otherwise the reading that got furthest says where the text stopped making sense.
    bool nameLike = false;
    for (QChar c : typed)
        nameLike = nameLike || (c.isLower() && !QStringLiteral("cnosbp").contains(c));
    if (nameLike)
        return shift(std::get<Unreadable>(name));
    Unreadable best = std::get<Unreadable>(condensed);
    for (const Unreadable& other : {std::get<Unreadable>(name), std::get<Unreadable>(smiles)})
        if (other.position > best.position)
            best = other;
    return shift(best);
}

} // namespace naming
