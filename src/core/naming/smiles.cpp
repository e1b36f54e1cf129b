#include "core/naming/naming.h"
#include "core/naming/graph.h"
#include "core/naming/smilessense.h"

#include "core/elements/elements.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

// The SMILES reader reads left to right with an explicit stack of open
// branches: no recursion, so no text can drive it deeper than its atom limit,
// and every character costs a bounded amount of work. It stops where the text
// stops making sense, including where a structure that reads would still be
// nonsense (an empty branch, a ring number alone in a branch; and, checked in
// smilessense.cpp, aromatic atoms outside a ring, a carbon with five bonds,
// an allene in a six-membered ring).
namespace naming {
namespace {

struct Stop {
    int position;
    QString message;
};

// A bond as written, before aromatic rings are given their alternating
// double bonds (order 0: aromatic, not yet decided).
using Written = Bond;

// What the last thing read was: what may follow depends on it.
enum class Last { Nothing, Atom, RingNumber, Open, Close, Dot };

int atomicNumber(const QString& symbol)
{
    const QByteArray latin = symbol.toLatin1();
    for (const elements::AtomicMass& mass : elements::atomicMasses())
        if (mass.symbol == std::string_view(latin.constData(), std::size_t(latin.size())))
            return mass.atomicNumber;
    return 0;
}

class SmilesReader {
public:
    explicit SmilesReader(QStringView text)
        : m_text(text)
    {
    }

    Molecule read()
    {
        if (m_text.trimmed().isEmpty())
            throw Stop{0, QCoreApplication::translate("naming", "Nothing to read.")};
        std::optional<int> previous;
        std::vector<int> branches;
        int pendingOrder = -1;
        BondMark pendingMark = BondMark::None;
        Last last = Last::Nothing;
        const auto bondPending = [&] { return pendingOrder != -1 || pendingMark != BondMark::None; };
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (c == u'(') {
                if (!previous || last == Last::Open || last == Last::Dot)
                    throw stop(QCoreApplication::translate("naming", "A branch must follow an atom."));
                if (bondPending())
                    throw stop(QCoreApplication::translate("naming", "A bond sign needs an atom after it."));
                branches.push_back(*previous);
                last = Last::Open;
                ++m_pos;
            } else if (c == u')') {
                // "C(=)O": a bond sign that a bracket ends bonds nothing.
                if (bondPending())
                    throw stop(QCoreApplication::translate("naming", "A bond sign needs an atom after it."));
                if (branches.empty())
                    throw stop(QCoreApplication::translate("naming", "This bracket closes no branch."));
                if (last == Last::Open)
                    throw stop(QCoreApplication::translate("naming", "A branch must hold at least one atom."));
                previous = branches.back();
                branches.pop_back();
                last = Last::Close;
                ++m_pos;
            } else if (c == u'-' || c == u'=' || c == u'#' || c == u':' || c == u'/' || c == u'\\') {
                if (bondPending())
                    throw stop(QCoreApplication::translate("naming", "Two bond signs in a row."));
                pendingOrder = c == u'=' ? 2 : c == u'#' ? 3 : c == u':' ? 0 : 1;
                if (c == u'/')
                    pendingMark = BondMark::Up;
                else if (c == u'\\')
                    pendingMark = BondMark::Down;
                ++m_pos;
            } else if (c == u'.') {
                if (!previous || bondPending() || !branches.empty())
                    throw stop(QCoreApplication::translate("naming", "A dot must stand between two complete parts."));
                previous.reset();
                last = Last::Dot;
                ++m_pos;
            } else if (c.isDigit() || c == u'%') {
                if (!previous)
                    throw stop(QCoreApplication::translate("naming", "A ring number must follow an atom."));
                // "C(1)CC1": a ring number bonds the atom before it, and a branch's first place holds none.
                if (last == Last::Open)
                    throw stop(QCoreApplication::translate("naming", "A ring number cannot stand alone in a branch."));
                const int start = int(m_pos);
                int number = 0;
                if (c == u'%') {
                    if (m_pos + 2 >= m_text.size() || !m_text[m_pos + 1].isDigit() || !m_text[m_pos + 2].isDigit())
                        throw stop(QCoreApplication::translate("naming", "\"%\" needs two digits."));
                    number = m_text.mid(m_pos + 1, 2).toInt();
                    m_pos += 3;
                } else {
                    number = c.digitValue();
                    ++m_pos;
                }
                closeRing(number, *previous, pendingOrder, pendingMark, start);
                pendingOrder = -1;
                pendingMark = BondMark::None;
                last = Last::RingNumber;
            } else {
                if (!previous && bondPending())
                    throw Stop{int(m_pos) - 1, QCoreApplication::translate("naming", "A bond sign needs an atom before it.")};
                const bool aromatic = atomAromatic();
                const bool bracket = m_text[m_pos] == u'[';
                const int atom = readAtom();
                m_order.resize(m_molecule.atoms.size());
                if (previous) {
                    int order = pendingOrder;
                    if (order == -1)
                        order = aromatic && m_molecule.atoms[*previous].aromatic ? 0 : 1;
                    addBond(*previous, atom, order, pendingMark);
                    m_order[*previous].push_back(atom);
                    m_order[atom].push_back(*previous);
                }
                if (bracket && m_molecule.atoms[atom].hydrogens > 0)
                    m_order[atom].push_back(-1);
                pendingOrder = -1;
                pendingMark = BondMark::None;
                previous = atom;
                last = Last::Atom;
            }
        }
        if (bondPending())
            throw stop(QCoreApplication::translate("naming", "A bond sign needs an atom after it."));
        if (!branches.empty())
            throw stop(QCoreApplication::translate("naming", "A branch is never closed."));
        if (!m_rings.empty())
            throw Stop{m_rings.begin()->second.position, QCoreApplication::translate("naming", "This ring number is never closed.")};
        if (const auto fault = smiles::aromaticOutsideRing(m_molecule.atoms, m_written))
            throw at(fault->atom, fault->message);
        kekulize();
        if (const auto fault = smiles::impossibleBonding(m_molecule.atoms, m_written))
            throw at(fault->atom, fault->message);
        fillHydrogens();
        for (int i = 0; i < int(m_molecule.atoms.size()); ++i)
            if (m_molecule.atoms[i].chirality != Chirality::None)
                m_molecule.atoms[i].stereoOrder = m_order[i];
        return std::move(m_molecule);
    }

private:
    struct OpenRing {
        int atom;
        int order;
        BondMark mark;
        int position;
    };

    Stop stop(const QString& message) const { return Stop{int(m_pos), message}; }
    Stop at(int atom, const QString& message) const { return Stop{m_atomPosition[atom], message}; }

    bool atomAromatic() const
    {
        const QChar c = m_text[m_pos];
        if (c == u'[') {
            qsizetype p = m_pos + 1;
            while (p < m_text.size() && m_text[p].isDigit())
                ++p;
            return p < m_text.size() && m_text[p].isLower();
        }
        return c == u'b' || c == u'c' || c == u'n' || c == u'o' || c == u's' || c == u'p';
    }

    void addBond(int a, int b, int order, BondMark mark)
    {
        if (a == b)
            throw stop(QCoreApplication::translate("naming", "An atom cannot bond to itself."));
        for (const Written& w : m_written)
            if ((w.from == a && w.to == b) || (w.from == b && w.to == a))
                throw stop(QCoreApplication::translate("naming", "These two atoms are bonded twice."));
        m_written.push_back({a, b, order, mark});
    }

    void closeRing(int number, int atom, int order, BondMark mark, int position)
    {
        auto open = m_rings.find(number);
        if (open == m_rings.end()) {
            m_rings[number] = {atom, order, mark, position};
            m_order[atom].push_back(kRingPlaceholder - number);
            return;
        }
        int bondOrder = order != -1 ? order : open->second.order;
        if (order != -1 && open->second.order != -1 && order != open->second.order)
            throw Stop{position, QCoreApplication::translate("naming", "The two ends of this ring bond differ.")};
        if (bondOrder == -1)
            bondOrder = m_molecule.atoms[atom].aromatic && m_molecule.atoms[open->second.atom].aromatic ? 0 : 1;
        // The opening's record is copied before it is erased: the iterator dies with it.
        const OpenRing opening = open->second;
        const int from = opening.atom;
        m_rings.erase(open);
        // A mark at the opening reads from the opening atom; one at the closing from the closing atom.
        if (opening.mark != BondMark::None || mark == BondMark::None)
            addBond(from, atom, bondOrder, opening.mark);
        else
            addBond(atom, from, bondOrder, mark);
        std::replace(m_order[from].begin(), m_order[from].end(), kRingPlaceholder - number, atom);
        m_order[atom].push_back(from);
    }

    // The atom limit is checked as each atom is read, so a text of a million
    // atoms costs no more than one just past the limit.
    int addAtom(const Atom& atom, int position)
    {
        if (int(m_molecule.atoms.size()) >= graph::kMaxAtoms)
            throw Stop{position, QCoreApplication::translate("naming", "The structure is too large.")};
        m_molecule.atoms.push_back(atom);
        m_atomPosition.push_back(position);
        return int(m_molecule.atoms.size()) - 1;
    }

    // Symbol, aromatic flag and default valences of the organic subset.
    int readAtom()
    {
        const QChar c = m_text[m_pos];
        if (c == u'[')
            return readBracket();
        static const char* const organic[] = {"Cl", "Br", "B", "C", "N", "O", "S", "P", "F", "I", "b", "c", "n", "o", "s", "p"};
        for (const char* symbol : organic) {
            const QLatin1String s(symbol);
            if (m_text.mid(m_pos).startsWith(s)) {
                const int start = int(m_pos);
                m_pos += s.size();
                Atom atom;
                atom.aromatic = QChar(s.front()).isLower();
                atom.element = atom.aromatic ? QString(s).toUpper() : QString(s);
                atom.hydrogens = -1; // implicit: filled in at the end
                return addAtom(atom, start);
            }
        }
        throw stop(QCoreApplication::translate("naming", "No atom of a SMILES string starts here."));
    }

    int readBracket()
    {
        const int start = int(m_pos);
        ++m_pos;
        Atom atom;
        // The mass number of an isotope label is kept: [13CH4] is not methane's mass.
        while (m_pos < m_text.size() && m_text[m_pos].isDigit()) {
            atom.massNumber = atom.massNumber * 10 + m_text[m_pos++].digitValue();
            if (atom.massNumber > 999)
                throw stop(QCoreApplication::translate("naming", "No isotope has so large a mass number."));
        }
        const int massEnd = int(m_pos);
        if (m_pos >= m_text.size() || !m_text[m_pos].isLetter())
            throw stop(QCoreApplication::translate("naming", "An element symbol is missing here."));
        QString symbol(m_text[m_pos]);
        ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos].isLower() && m_text[m_pos] != u'h')
            symbol += m_text[m_pos++];
        else if (m_pos < m_text.size() && m_text[m_pos] == u'h' && symbol == u"T")
            symbol += m_text[m_pos++]; // Th
        if (symbol.front().isLower()) {
            atom.aromatic = true;
            symbol = symbol.toUpper();
        }
        if (!graph::isElement(symbol))
            throw Stop{massEnd, QCoreApplication::translate("naming", "\"%1\" is not an element symbol.").arg(symbol)};
        atom.element = symbol;
        if (massEnd > start + 1 && atom.massNumber < atomicNumber(symbol))
            //: %1 a mass number, %2 an element symbol: "[1C]" has fewer nucleons than protons
            throw Stop{start + 1, QCoreApplication::translate("naming", "The mass number %1 is smaller than the number of protons of %2.").arg(atom.massNumber).arg(symbol)};
        if (m_pos < m_text.size() && m_text[m_pos] == u'@') {
            ++m_pos;
            atom.chirality = Chirality::Anticlockwise;
            if (m_pos < m_text.size() && m_text[m_pos] == u'@') {
                ++m_pos;
                atom.chirality = Chirality::Clockwise;
            }
        }
        atom.hydrogens = 0;
        if (m_pos < m_text.size() && m_text[m_pos] == u'H') {
            ++m_pos;
            atom.hydrogens = 1;
            if (m_pos < m_text.size() && m_text[m_pos].isDigit())
                atom.hydrogens = m_text[m_pos++].digitValue();
        }
        while (m_pos < m_text.size() && (m_text[m_pos] == u'+' || m_text[m_pos] == u'-')) {
            const int sign = m_text[m_pos] == u'+' ? 1 : -1;
            ++m_pos;
            if (m_pos < m_text.size() && m_text[m_pos].isDigit())
                atom.charge += sign * m_text[m_pos++].digitValue();
            else
                atom.charge += sign;
            if (std::abs(atom.charge) > 9)
                throw stop(QCoreApplication::translate("naming", "No atom carries so large a charge."));
        }
        if (m_pos < m_text.size() && m_text[m_pos] == u':') {
            ++m_pos;
            while (m_pos < m_text.size() && m_text[m_pos].isDigit())
                ++m_pos;
        }
        if (m_pos >= m_text.size() || m_text[m_pos] != u']')
            throw stop(QCoreApplication::translate("naming", "\"]\" expected here."));
        ++m_pos;
        return addAtom(atom, start);
    }

    // Aromatic rings get alternating double bonds: each aromatic atom that has
    // no double bond yet takes one to an aromatic neighbour, found by search.
    void kekulize()
    {
        const int n = int(m_molecule.atoms.size());
        std::vector<std::vector<int>> aromaticBonds(n);
        std::vector<bool> needs(n, false);
        for (int i = 0; i < int(m_written.size()); ++i)
            if (m_written[i].order == 0) {
                aromaticBonds[m_written[i].from].push_back(i);
                aromaticBonds[m_written[i].to].push_back(i);
            }
        for (int a = 0; a < n; ++a) {
            if (aromaticBonds[a].empty())
                continue;
            const Atom& atom = m_molecule.atoms[a];
            bool hasDouble = false;
            for (const Written& w : m_written)
                if ((w.from == a || w.to == a) && w.order == 2)
                    hasDouble = true;
            // Carbon and boron take a ring double bond; nitrogen with an H
            // (pyrrole), oxygen and charged carbon give two electrons instead.
            const bool donor = (atom.element == u"N" && (atom.hydrogens > 0 || aromaticBonds[a].size() == 3) && atom.charge == 0)
                || atom.element == u"O" || atom.element == u"S" || (atom.element == u"C" && atom.charge != 0);
            needs[a] = !hasDouble && !donor;
        }
        std::vector<int> match(n, -1);
        m_matchBudget = kMatchBudget;
        if (!matchFrom(0, needs, aromaticBonds, match))
            throw Stop{0, m_matchBudget > 0 ? QCoreApplication::translate("naming", "The aromatic ring cannot be given alternating double bonds.")
                                            : QCoreApplication::translate("naming", "The aromatic rings are too many to be given alternating double bonds.")};
        for (Written& w : m_written)
            if (w.order == 0)
                w.order = match[w.from] == w.to ? 2 : 1;
    }

    // Depth first over the atoms that need a double bond; its depth is at most
    // the atom limit, and its work is bounded by a budget, so that a large
    // aromatic system that has no alternating form is refused at once.
    bool matchFrom(int a, const std::vector<bool>& needs, const std::vector<std::vector<int>>& bonds, std::vector<int>& match)
    {
        const int n = int(needs.size());
        while (a < n && (!needs[a] || match[a] != -1))
            ++a;
        if (a == n)
            return true;
        for (int bondIndex : bonds[a]) {
            if (--m_matchBudget <= 0)
                return false;
            const Written& w = m_written[bondIndex];
            const int other = w.from == a ? w.to : w.from;
            if (!needs[other] || match[other] != -1)
                continue;
            match[a] = other;
            match[other] = a;
            if (matchFrom(a + 1, needs, bonds, match))
                return true;
            match[a] = -1;
            match[other] = -1;
        }
        return false;
    }

    void fillHydrogens()
    {
        for (const Written& w : m_written)
            m_molecule.bonds.push_back({w.from, w.to, w.order, w.mark});
        std::vector<int> used(m_molecule.atoms.size(), 0);
        for (const Bond& b : m_molecule.bonds) {
            used[b.from] += b.order;
            used[b.to] += b.order;
        }
        for (int i = 0; i < int(m_molecule.atoms.size()); ++i) {
            Atom& atom = m_molecule.atoms[i];
            if (atom.hydrogens >= 0)
                continue;
            int valence = graph::defaultValence(atom.element);
            if (atom.element == u"N" && used[i] > 3)
                valence = 5;
            atom.hydrogens = std::max(0, valence - used[i]);
        }
    }

    static constexpr int kRingPlaceholder = -1000;
    static constexpr int kMatchBudget = 100000;

    QStringView m_text;
    qsizetype m_pos = 0;
    std::vector<std::vector<int>> m_order; // each atom's neighbours as written
    std::vector<int> m_atomPosition;       // where each atom was written
    Molecule m_molecule;
    std::vector<Written> m_written;
    std::map<int, OpenRing> m_rings;
    int m_matchBudget = kMatchBudget;
};

} // namespace

std::variant<Molecule, Unreadable> parseSmiles(QStringView smiles)
{
    try {
        SmilesReader reader(smiles);
        return reader.read();
    } catch (const Stop& stop) {
        return Unreadable{stop.position, stop.message};
    }
}

} // namespace naming
