#include "core/compounds/inchikey.h"

#include <QLibrary>

#include <inchi_api.h>

#include <cstring>

namespace structure {

// The IUPAC InChI library, opened on the first structural formula instead of
// with the program: most sessions never read one, and every library linked
// to the program is loaded and bound at each start.
struct InchiLibrary {
    decltype(&GetStdINCHI) getStdInchi = nullptr;
    decltype(&GetStdINCHIKeyFromStdINCHI) keyFromStdInchi = nullptr;
    decltype(&FreeStdINCHI) freeStdInchi = nullptr;

    bool usable() const { return getStdInchi && keyFromStdInchi && freeStdInchi; }
};

const InchiLibrary& inchiLibrary()
{
    static const InchiLibrary library = [] {
        QLibrary file(QStringLiteral("inchi"), 1);
        InchiLibrary entries;
        if (!file.load()) {
            qWarning("%s: structural formulas are not looked up.", qPrintable(file.errorString()));
            return entries;
        }
        entries.getStdInchi = reinterpret_cast<decltype(&GetStdINCHI)>(file.resolve("GetStdINCHI"));
        entries.keyFromStdInchi = reinterpret_cast<decltype(&GetStdINCHIKeyFromStdINCHI)>(file.resolve("GetStdINCHIKeyFromStdINCHI"));
        entries.freeStdInchi = reinterpret_cast<decltype(&FreeStdINCHI)>(file.resolve("FreeStdINCHI"));
        return entries; // the library stays loaded: QLibrary never unloads on destruction
    }();
    return library;
}

std::optional<QString> inchiKey(const Molecule& molecule, const std::vector<StereoParity>& stereo)
{
    const InchiLibrary& inchi = inchiLibrary();
    if (!inchi.usable())
        return std::nullopt;
    const int n = int(molecule.atoms.size());
    if (n == 0 || n > kMaxAtoms)
        return std::nullopt;
    std::vector<inchi_Atom> atoms(n);
    for (int i = 0; i < n; ++i) {
        inchi_Atom& atom = atoms[i];
        std::memset(&atom, 0, sizeof atom);
        const QByteArray element = molecule.atoms[i].element.toLatin1();
        std::strncpy(atom.elname, element.constData(), ATOM_EL_LEN - 1);
        atom.num_iso_H[0] = S_CHAR(molecule.atoms[i].hydrogens);
        atom.charge = S_CHAR(molecule.atoms[i].charge);
    }
    for (const Bond& bond : molecule.bonds) {
        inchi_Atom& atom = atoms[bond.from];
        if (atom.num_bonds >= MAXVAL)
            return std::nullopt;
        atom.neighbor[atom.num_bonds] = AT_NUM(bond.to);
        atom.bond_type[atom.num_bonds] = S_CHAR(bond.order);
        atom.bond_stereo[atom.num_bonds] = INCHI_BOND_STEREO_NONE;
        ++atom.num_bonds;
    }
    std::vector<inchi_Stereo0D> parities;
    for (const StereoParity& element : stereo) {
        inchi_Stereo0D parity{};
        for (int i = 0; i < 4; ++i) {
            if (element.neighbours[i] < 0 || element.neighbours[i] >= n)
                return std::nullopt;
            parity.neighbor[i] = AT_NUM(element.neighbours[i]);
        }
        parity.central_atom = element.centre >= 0 ? AT_NUM(element.centre) : AT_NUM(NO_ATOM);
        parity.type = S_CHAR(element.centre >= 0 ? INCHI_StereoType_Tetrahedral : INCHI_StereoType_DoubleBond);
        parity.parity = S_CHAR(element.even ? INCHI_PARITY_EVEN : INCHI_PARITY_ODD);
        parities.push_back(parity);
    }
    char options[] = "";
    inchi_Input input{atoms.data(), parities.empty() ? nullptr : parities.data(), options, AT_NUM(n), AT_NUM(parities.size())};
    inchi_Output output{};
    const int result = inchi.getStdInchi(&input, &output);
    std::optional<QString> key;
    if ((result == inchi_Ret_OKAY || result == inchi_Ret_WARNING) && output.szInChI) {
        char buffer[32] = {};
        if (inchi.keyFromStdInchi(output.szInChI, buffer) == INCHIKEY_OK)
            key = QString::fromLatin1(buffer);
    }
    inchi.freeStdInchi(&output);
    return key;
}

std::optional<QString> inchiKeyOf(QStringView text)
{
    const std::variant<Molecule, Refusal> read = structure::read(text);
    if (const auto* molecule = std::get_if<Molecule>(&read))
        return inchiKey(*molecule);
    return std::nullopt;
}

} // namespace structure
