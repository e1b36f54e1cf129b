// Room core/practice: exercises made from the other rooms' data, and their marking; it uses elements, formula and reactions.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <vector>

// Practice exercises made from the program's own data, and the marking of a
// student's answers. Pure and seeded: the same seed and settings give the same
// questions on every machine, so a round or a worksheet can be repeated.
namespace practice {

enum class Exercise {
    ElementSymbols, // element name -> symbol, or symbol -> name
    MolarMass,      // the molar mass of a common compound's formula
    Balancing,      // the coefficients of an unbalanced school reaction
    CompoundNames,  // a common compound's formula -> name, or name -> formula
    OrganicNames,   // an organic compound's condensed formula -> name by the rules, or name -> condensed formula
};
inline constexpr Exercise kExercises[] = {Exercise::ElementSymbols, Exercise::MolarMass, Exercise::Balancing,
                                          Exercise::CompoundNames, Exercise::OrganicNames};
QString exerciseTitle(Exercise exercise); // "Element names and symbols", ...

// Which elements the name and symbol questions are drawn from.
enum class ElementGroup {
    FirstTwenty, // hydrogen to calcium
    MainGroups,  // groups 1, 2 and 13 to 18
    All,         // all 118
};
inline constexpr ElementGroup kElementGroups[] = {ElementGroup::FirstTwenty, ElementGroup::MainGroups, ElementGroup::All};
QString elementGroupTitle(ElementGroup group); // "First 20 elements", ...

struct Settings {
    QList<Exercise> exercises;                       // at least one; order does not matter
    ElementGroup elements = ElementGroup::FirstTwenty;
};

// A portable pseudo-random sequence (SplitMix64) with its own unbiased draw,
// so the questions do not depend on the standard library's distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    // A whole number from 0 to n - 1 (n > 0), every value equally likely.
    std::uint32_t below(std::uint32_t n);

private:
    std::uint64_t m_state;
};

// A curated school reaction: the equation without coefficients, the species
// as written, and the smallest whole coefficients (reactants, then products).
struct Reaction {
    QString equation;
    QStringList species;
    std::vector<std::int64_t> coefficients;
};
const std::vector<Reaction>& reactions();

// A common compound whose formula and name belong to each other alone.
struct Compound {
    QString formula;
    QString name;           // as the compound files give it
    QStringList alsoAccepted; // other names for the same compound
};
const std::vector<Compound>& compounds();

// An organic compound of the naming exercise: its structure, and what the
// naming rules say of it.
struct OrganicCompound {
    QString smiles;
    QString condensed;   // the condensed formula a book prints
    QString molecular;   // Hill order
    QString name;        // the preferred name by the rules
    QStringList steps;   // how the name comes about
};
// The structures of data/practice/organic.tsv that the rules name and print
// in book form; a structure they do not is left out.
const std::vector<OrganicCompound>& organicCompounds();

// What a question asks for.
enum class Form {
    SymbolOfElement,   // shown a name, type the symbol
    NameOfElement,     // shown a symbol, type the name
    MolarMass,         // shown a formula, type its molar mass in g/mol
    Coefficients,      // shown an equation, type its coefficients
    FormulaOfCompound, // shown a name, type the formula
    NameOfCompound,    // shown a formula, type the name
    NameOfStructure,   // shown a condensed formula, type the name by the rules
    StructureOfName,   // shown a name, type the condensed formula
};

struct Question {
    Exercise exercise = Exercise::ElementSymbols;
    Form form = Form::SymbolOfElement;
    int item = 0;    // index into the element records, compounds(), reactions() or organicCompounds()
    QString prompt;  // the question as the student reads it
    QString answer;  // the answer key: one correct answer
    QString working; // one line that shows how the answer comes about
};

// The question of one form about one item: an element's atomic number less
// one, or an index into compounds() or reactions().
Question questionFor(Form form, int item);

// `count` questions (at most kMaxQuestions) of the chosen exercises, mixed
// evenly and shuffled; within an exercise no item comes twice until all have
// come. Empty when no exercise is chosen.
inline constexpr int kMaxQuestions = 200;
inline constexpr int kRoundLength = 10;
QList<Question> generate(const Settings& settings, std::uint64_t seed, int count);

enum class Verdict {
    Right,
    Wrong,
    NotLowestTerms, // a whole multiple of the right coefficients: balanced, but not scored
    Unreadable,     // not an answer of the asked kind (empty, too long, text for a number): not marked
};

struct Mark {
    Verdict verdict = Verdict::Unreadable;
    QString message; // one sentence: right, wrong with the correct answer, or what to type
    QString working; // for a marked answer: the question's line of working
    bool scores() const { return verdict == Verdict::Right; }
    bool counts() const { return verdict != Verdict::Unreadable; } // the question is answered
};

// Typed answers longer than this are refused unread.
inline constexpr int kMaxAnswerLength = 200;
Mark mark(const Question& question, QStringView typed);

// How answers are marked, for the window's help.
QString markingRules();

// A round of questions answered one after the other with a running score.
class Round {
public:
    Round() = default;
    explicit Round(QList<Question> questions) : m_questions(std::move(questions)) {}

    const QList<Question>& questions() const { return m_questions; }
    int position() const { return m_position; }       // index of the question in view
    bool finished() const { return m_position >= m_questions.size(); }
    bool answered() const { return m_answered; }      // the question in view is marked
    int score() const { return m_score; }
    int marked() const { return m_marked; }
    const Question* current() const { return finished() ? nullptr : &m_questions[m_position]; }

    // Marks the question in view; an unreadable answer leaves it open.
    Mark answer(QStringView typed);
    // Goes on to the next question once the one in view is marked.
    void next();
    // Asks every question again in the language now installed (its prompt
    // and working); a question already marked keeps its answer key, so its
    // mark stands, and one still to come takes the key in that language (an
    // element's name).
    void retell();

private:
    QList<Question> m_questions;
    int m_position = 0;
    bool m_answered = false;
    int m_score = 0;
    int m_marked = 0;
};

} // namespace practice
