#include "core/formula/structuralformula.h"

#include <QCoreApplication>
#include <algorithm>

namespace structure {
namespace {

constexpr int kMaxDepth = 16;

struct Valence {
    const char* element;
    int bonds;
};
// The elements read structurally, with the one valence a school formula uses.
constexpr Valence kValences[] = {
    {"C", 4}, {"N", 3}, {"O", 2}, {"S", 2},
    {"F", 1}, {"Cl", 1}, {"Br", 1}, {"I", 1}, {"H", 1},
};

int valenceOf(QStringView element)
{
    for (const Valence& v : kValences)
        if (element == QLatin1String(v.element))
            return v.bonds;
    return 0;
}

struct Failed {
    Refusal refusal;
};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Builds the graph while the text is read. "Free" is what an atom's valence
// leaves after its hydrogens and bonds.
class Builder {
public:
    explicit Builder(QStringView text)
        : m_text(text)
    {
    }

    Molecule take() { return std::move(m_molecule); }

    int free(int atom) const { return m_free[atom]; }
    bool waiting(int atom) const { return m_waiting[atom]; }
    int size() const { return int(m_molecule.atoms.size()); }

    // A new atom with its written hydrogens, not yet bonded.
    int add(const QString& element, int hydrogens, QStringView piece)
    {
        if (size() >= kMaxAtoms)
            throw Failed{{Problem::TooLarge, m_text.toString()}};
        const int valence = valenceOf(element);
        if (hydrogens > valence)
            throw Failed{{Problem::TooManyBonds, piece.toString()}};
        m_molecule.atoms.push_back({element, hydrogens});
        m_free.push_back(valence - hydrogens);
        m_waiting.push_back(false);
        return size() - 1;
    }

    void bond(int a, int b, int order, QStringView piece)
    {
        if (m_free[a] < order || m_free[b] < order)
            throw Failed{{Problem::TooManyBonds, piece.toString()}};
        m_free[a] -= order;
        m_free[b] -= order;
        m_molecule.bonds.push_back({a, b, order});
    }

    // Joins a new atom to the chain: to `anchor` when there is one, else to
    // every atom waiting at the start; with neither, the atom waits itself.
    void attach(int atom, std::optional<int> anchor, int order, QStringView piece, bool mayStart)
    {
        if (anchor) {
            bond(*anchor, atom, order, piece);
            return;
        }
        bool joined = false;
        for (int other = 0; other < atom; ++other) {
            if (m_waiting[other]) {
                m_waiting[other] = false;
                bond(other, atom, joined ? 1 : order, piece);
                joined = true;
            }
        }
        if (!joined && !mayStart) // the atoms before are all saturated (CH3OHCH3)
            throw Failed{{Problem::TooManyBonds, piece.toString()}};
        if (!joined)
            m_waiting[atom] = true;
    }

    void setWaiting(int atom, bool waiting) { m_waiting[atom] = waiting; }
    bool isCarbon(int atom) const { return m_molecule.atoms[atom].element == u"C"; }

    // The latest atom from `first` on that has a free bond and is not waiting.
    std::optional<int> latestFree(int first) const
    {
        for (int atom = size() - 1; atom >= first; --atom)
            if (m_free[atom] > 0 && !m_waiting[atom])
                return atom;
        return std::nullopt;
    }

private:
    QStringView m_text;
    Molecule m_molecule;
    std::vector<int> m_free;
    std::vector<bool> m_waiting;
};

// Reads the text between `pos` and the closing parenthesis (or the end),
// joining its atoms into the builder. `scope` is the first atom of this
// group; its first atom joins `entry`, the atom before the group.
class Reader {
public:
    Reader(QStringView text, Builder& builder)
        : m_text(text)
        , m_b(builder)
    {
    }

    void readAll()
    {
        qsizetype pos = 0;
        readSequence(pos, std::nullopt, 0, 0);
        if (pos != m_text.size())
            throw Failed{{Problem::UnopenedGroup, m_text.mid(pos, 1).toString()}};
    }

private:
    struct Scope {
        std::optional<int> entry; // the atom a group hangs from
        int first;                // atoms from here on belong to the group
        bool standalone = false;  // a copy of a leading group: its first atom starts a new part
        int order = 1;            // the bond written before the next atom
        bool bondWritten = false;
        qsizetype bondAt = 0;
    };

    std::optional<int> anchorOf(const Scope& scope) const
    {
        if (m_b.size() == scope.first)
            return scope.entry;
        return m_b.latestFree(scope.first);
    }

    // Creates an atom that joins the chain at the current place.
    int chainAtom(Scope& scope, const QString& element, int hydrogens, QStringView piece)
    {
        const std::optional<int> anchor = anchorOf(scope);
        const int atom = m_b.add(element, hydrogens, piece);
        if (scope.bondWritten && !anchor && !hasWaiting())
            throw Failed{{Problem::BondAtEdge, m_text.mid(scope.bondAt, 1).toString()}};
        // Only the first atom of the text, or of a copy of a leading group,
        // starts a part of its own; any later atom with nothing to join would
        // begin a second molecule ((CI64) read as CI4 and 30 I2).
        m_b.attach(atom, anchor, scope.order, piece, atom == 0 || (scope.standalone && atom == scope.first));
        scope.order = 1;
        scope.bondWritten = false;
        return atom;
    }

    bool hasWaiting() const
    {
        for (int atom = 0; atom < m_b.size(); ++atom)
            if (m_b.waiting(atom))
                return true;
        return false;
    }

    bool startsWith(qsizetype pos, const char* token) const
    {
        return m_text.mid(pos).startsWith(QLatin1String(token));
    }

    bool followedBy(qsizetype pos, QChar c) const { return pos < m_text.size() && m_text[pos] == c; }

    // Abbreviations read as wholes; true when one was read at `pos`.
    bool readAbbreviation(qsizetype& pos, Scope& scope)
    {
        const qsizetype start = pos;
        const auto piece = [&](qsizetype length) { return m_text.mid(start, length); };
        const auto ring = [&](int hydrogensOfOthers, bool aromatic, qsizetype length) {
            const int first = chainAtom(scope, QStringLiteral("C"), hydrogensOfOthers == 1 ? 0 : 1, piece(length));
            int previous = first;
            for (int k = 1; k < 6; ++k) {
                const int atom = m_b.add(QStringLiteral("C"), hydrogensOfOthers, piece(length));
                m_b.bond(previous, atom, aromatic && k % 2 == 1 ? 2 : 1, piece(length));
                previous = atom;
            }
            m_b.bond(previous, first, 1, piece(length));
            pos += length;
        };
        if (startsWith(pos, "C6H11") && !followedBy(pos + 5, u'H') && !isDigitAt(pos + 5)) {
            ring(2, false, 5);
            return true;
        }
        if (startsWith(pos, "C6H5") && !isDigitAt(pos + 4)) {
            ring(1, true, 4);
            return true;
        }
        if (startsWith(pos, "C2H5") && !isDigitAt(pos + 4)) {
            const int c1 = chainAtom(scope, QStringLiteral("C"), 2, piece(4));
            m_b.bond(c1, m_b.add(QStringLiteral("C"), 3, piece(4)), 1, piece(4));
            pos += 4;
            return true;
        }
        if (startsWith(pos, "COOH")) {
            const int c = chainAtom(scope, QStringLiteral("C"), 0, piece(4));
            m_b.bond(c, m_b.add(QStringLiteral("O"), 0, piece(4)), 2, piece(4));
            m_b.bond(c, m_b.add(QStringLiteral("O"), 1, piece(4)), 1, piece(4));
            pos += 4;
            return true;
        }
        if (startsWith(pos, "COO")) { // an ester link: C(=O)-O-, the chain goes on from the O
            const int c = chainAtom(scope, QStringLiteral("C"), 0, piece(3));
            m_b.bond(c, m_b.add(QStringLiteral("O"), 0, piece(3)), 2, piece(3));
            m_b.bond(c, m_b.add(QStringLiteral("O"), 0, piece(3)), 1, piece(3));
            pos += 3;
            return true;
        }
        if (startsWith(pos, "OOC")) { // the same link written the other way: -O-C(=O)-
            const int o = chainAtom(scope, QStringLiteral("O"), 0, piece(3));
            const int c = m_b.add(QStringLiteral("C"), 0, piece(3));
            m_b.bond(o, c, 1, piece(3));
            m_b.bond(c, m_b.add(QStringLiteral("O"), 0, piece(3)), 2, piece(3));
            pos += 3;
            return true;
        }
        if (pos == 0 && startsWith(pos, "OHC")) { // an aldehyde group written first: OHC-
            const int c = chainAtom(scope, QStringLiteral("C"), 1, piece(3));
            m_b.bond(c, m_b.add(QStringLiteral("O"), 0, piece(3)), 2, piece(3));
            pos += 3;
            return true;
        }
        if (startsWith(pos, "CHO") && !followedBy(pos + 3, u'H')) {
            const int c = chainAtom(scope, QStringLiteral("C"), 1, piece(3));
            m_b.bond(c, m_b.add(QStringLiteral("O"), 0, piece(3)), 2, piece(3));
            pos += 3;
            return true;
        }
        if (startsWith(pos, "CN") && !isDigitAt(pos + 2) && !followedBy(pos + 2, u'H')) {
            const int c = chainAtom(scope, QStringLiteral("C"), 0, piece(2));
            m_b.bond(c, m_b.add(QStringLiteral("N"), 0, piece(2)), 3, piece(2));
            pos += 2;
            return true;
        }
        if (startsWith(pos, "CO") && !followedBy(pos + 2, u'H') && !followedBy(pos + 2, u'O') && !isDigitAt(pos + 2)) {
            const int c = chainAtom(scope, QStringLiteral("C"), 0, piece(2));
            m_b.bond(c, m_b.add(QStringLiteral("O"), 0, piece(2)), 2, piece(2));
            pos += 2;
            return true;
        }
        return false;
    }

    bool isDigitAt(qsizetype pos) const { return pos < m_text.size() && isDigit(m_text[pos]); }

    int readCount(qsizetype& pos) const
    {
        if (!isDigitAt(pos))
            return 1;
        const qsizetype start = pos;
        int value = 0;
        while (isDigitAt(pos)) {
            value = value * 10 + (m_text[pos].unicode() - u'0');
            if (value > kMaxAtoms || (pos == start && value == 0))
                throw Failed{{value == 0 ? Problem::UnexpectedCharacter : Problem::TooLarge, m_text.mid(start, pos - start + 1).toString()}};
            ++pos;
        }
        return value;
    }

    // An element symbol at `pos`, its hydrogens and its count.
    void readAtom(qsizetype& pos, Scope& scope)
    {
        const qsizetype start = pos;
        qsizetype end = pos + 1;
        // Two-letter symbols of the skeleton; any other small letter is refused.
        if (end < m_text.size() && m_text[end].isLower())
            ++end;
        const QString element = m_text.mid(start, end - start).toString();
        if (valenceOf(element) == 0)
            throw Failed{{m_text[start].isUpper() ? Problem::NotInSkeleton : Problem::UnexpectedCharacter, element}};
        pos = end;
        if (element == u"S" && followedBy(pos, u'O'))
            throw Failed{{Problem::SulfurOxide, m_text.mid(start, 2).toString()}};
        int hydrogens = 0;
        if (element != u"H" && followedBy(pos, u'H') && !(pos + 1 < m_text.size() && m_text[pos + 1].isLower())) {
            ++pos;
            hydrogens = readCount(pos);
        }
        const int count = readCount(pos);
        const QStringView piece = m_text.mid(start, pos - start);
        if (count > 1 && (hydrogens > 0 || valenceOf(element) > 1))
            throw Failed{{Problem::CountOnChainAtom, piece.toString()}};
        if (count > 1 && atStart(scope)) { // H2O: both hydrogens wait for the oxygen
            for (int k = 0; k < count; ++k)
                m_b.setWaiting(m_b.add(element, hydrogens, piece), true);
            return;
        }
        for (int k = 0; k < count; ++k)
            chainAtom(scope, element, hydrogens, piece);
    }

    // Nothing written yet to hang from: no atom with a free bond, none waiting.
    bool atStart(const Scope& scope) const { return !anchorOf(scope) && !hasWaiting(); }

    void readSequence(qsizetype& pos, std::optional<int> entry, int first, int depth, bool standalone = false)
    {
        if (depth > kMaxDepth)
            throw Failed{{Problem::TooLarge, m_text.toString()}};
        Scope scope{entry, first, standalone};
        while (pos < m_text.size() && m_text[pos] != u')') {
            const QChar c = m_text[pos];
            if (c == u'=' || c == u'\u2261' || c == u'#' || c == u'-') {
                if (scope.bondWritten || (m_b.size() == scope.first && !scope.entry))
                    throw Failed{{Problem::BondAtEdge, QString(c)}};
                scope.order = c == u'=' ? 2 : c == u'-' ? 1 : 3;
                scope.bondWritten = true;
                scope.bondAt = pos++;
            } else if (c == u'(') {
                readGroup(pos, scope, depth);
            } else if (c.isUpper()) {
                if (!readAbbreviation(pos, scope))
                    readAtom(pos, scope);
            } else {
                throw Failed{{Problem::UnexpectedCharacter, m_text.mid(pos, 1).toString()}};
            }
        }
        if (scope.bondWritten)
            throw Failed{{Problem::BondAtEdge, m_text.mid(scope.bondAt, 1).toString()}};
    }

    // "(" group ")" count: the group read count times, each copy hanging
    // from the latest free atom before it (or waiting, at the start).
    void readGroup(qsizetype& pos, Scope& scope, int depth)
    {
        const qsizetype open = pos++;
        // Find the end first, to read the count before the copies are made.
        qsizetype close = pos;
        int level = 1;
        for (; close < m_text.size(); ++close) {
            if (m_text[close] == u'(')
                ++level;
            else if (m_text[close] == u')' && --level == 0)
                break;
        }
        if (close >= m_text.size())
            throw Failed{{Problem::UnclosedGroup, m_text.mid(open, 1).toString()}};
        if (close == pos)
            throw Failed{{Problem::EmptyGroup, m_text.mid(open, 2).toString()}};
        qsizetype after = close + 1;
        const int count = readCount(after);
        if (scope.bondWritten)
            throw Failed{{Problem::BondAtEdge, m_text.mid(scope.bondAt, 1).toString()}};
        if (atStart(scope)) {
            // (CH3)2CH-: each copy stands alone and waits for the atom after the group.
            std::vector<int> waiting;
            for (int k = 0; k < count; ++k) {
                qsizetype inner = pos;
                const int first = m_b.size();
                readSequence(inner, std::nullopt, first, depth + 1, true);
                for (int atom = first; atom < m_b.size(); ++atom) {
                    m_b.setWaiting(atom, false);
                    if (m_b.free(atom) > 0)
                        waiting.push_back(atom);
                }
            }
            for (const int atom : waiting)
                m_b.setWaiting(atom, true);
        } else {
            for (int k = 0; k < count; ++k) {
                qsizetype inner = pos;
                readSequence(inner, anchorOf(scope), m_b.size(), depth + 1);
            }
        }
        pos = after;
    }

    QStringView m_text;
    Builder& m_b;
};

// Whether the bonds join every atom into one molecule. Copies of a leading
// group that are complete in themselves ((CH4)(CH4)) join nothing.
bool isOneMolecule(const Molecule& molecule)
{
    std::vector<int> part(molecule.atoms.size());
    for (std::size_t atom = 0; atom < part.size(); ++atom)
        part[atom] = int(atom);
    const auto root = [&part](int atom) {
        while (part[std::size_t(atom)] != atom)
            atom = part[std::size_t(atom)] = part[std::size_t(part[std::size_t(atom)])];
        return atom;
    };
    std::size_t parts = part.size();
    for (const Bond& bond : molecule.bonds) {
        const int a = root(bond.from);
        const int b = root(bond.to);
        if (a != b) {
            part[std::size_t(a)] = b;
            --parts;
        }
    }
    return parts == 1;
}

} // namespace

std::variant<Molecule, Refusal> read(QStringView text)
{
    if (text.isEmpty())
        return Refusal{Problem::Empty, {}};
    Builder builder(text);
    try {
        Reader(text, builder).readAll();
    } catch (const Failed& failed) {
        return failed.refusal;
    }
    bool carbon = false;
    int waiting = 0;
    for (int atom = 0; atom < builder.size(); ++atom) {
        waiting += builder.waiting(atom) ? 1 : 0;
        carbon = carbon || builder.isCarbon(atom);
        if (builder.free(atom) > 0)
            return Refusal{Problem::FreeBond, text.toString()};
    }
    if (waiting > 1) // parts that never joined (H2, (CH3)2 alone)
        return Refusal{Problem::FreeBond, text.toString()};
    if (!carbon)
        return Refusal{Problem::NoCarbon, text.toString()};
    Molecule molecule = builder.take();
    if (!isOneMolecule(molecule))
        return Refusal{Problem::SeveralMolecules, text.toString()};
    return molecule;
}

QString describe(const Refusal& refusal)
{
    const QString piece = u'"' + refusal.piece + u'"';
    switch (refusal.problem) {
    case Problem::Empty:
        return QCoreApplication::translate("StructuralFormula", "No formula was entered.");
    case Problem::UnexpectedCharacter:
        return QCoreApplication::translate("StructuralFormula", "%1 cannot stand in a structural formula.").arg(piece);
    case Problem::NotInSkeleton:
        return QCoreApplication::translate("StructuralFormula", "%1 is not read as part of a structure (only C, H, N, O, S and the halogens are).").arg(piece);
    case Problem::CountOnChainAtom:
        return QCoreApplication::translate("StructuralFormula", "%1 counts atoms that bond more than once: how they join is not written.").arg(piece);
    case Problem::TooManyBonds:
        return QCoreApplication::translate("StructuralFormula", "%1 gives an atom more bonds than its valence.").arg(piece);
    case Problem::FreeBond:
        return QCoreApplication::translate("StructuralFormula", "%1 leaves an atom with a bond to nothing.").arg(piece);
    case Problem::SeveralMolecules:
        return QCoreApplication::translate("StructuralFormula", "%1 describes several molecules that no bond joins, not one compound.").arg(piece);
    case Problem::UnclosedGroup:
        return QCoreApplication::translate("StructuralFormula", "%1 is never closed.").arg(piece);
    case Problem::UnopenedGroup:
        return QCoreApplication::translate("StructuralFormula", "%1 closes no parenthesis.").arg(piece);
    case Problem::EmptyGroup:
        return QCoreApplication::translate("StructuralFormula", "%1 holds nothing.").arg(piece);
    case Problem::BondAtEdge:
        return QCoreApplication::translate("StructuralFormula", "the bond %1 needs an atom on either side.").arg(piece);
    case Problem::TooLarge:
        return QCoreApplication::translate("StructuralFormula", "%1 describes more atoms than a structural formula is read for.").arg(piece);
    case Problem::NoCarbon:
        return QCoreApplication::translate("StructuralFormula", "%1 has no carbon: it is matched by its element counts.").arg(piece);
    case Problem::SulfurOxide:
        return QCoreApplication::translate("StructuralFormula", "%1 does not say how sulfur and oxygen are bonded.").arg(piece);
    }
    return {};
}

} // namespace structure
