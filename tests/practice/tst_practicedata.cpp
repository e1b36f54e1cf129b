#include "core/formula/formula.h"
#include "core/compounds/lookups.h"
#include "core/practice/practice.h"
#include "support/shippedfiles.h"
#include "support/testmain.h"

namespace {

QString valueOf(const refdb::Answer& answer)
{
    const auto* found = std::get_if<refdb::Found>(&answer);
    return found ? found->value.toString() : QString();
}

} // namespace

// The practice compounds against the compound files the program ships: a
// compound is only asked about when its formula and its name belong to each
// other there, so the exercise and the compound searches never disagree.
class TestPracticeData : public QObject {
    Q_OBJECT

    shipped::Guard m_guard;

private slots:
    void initTestCase() { m_guard.record(); }
    void cleanupTestCase() { m_guard.verify(); }

    void compoundsMatchTheCompoundFiles_data()
    {
        QTest::addColumn<int>("item");
        for (std::size_t i = 0; i < practice::compounds().size(); ++i)
            QTest::newRow(qPrintable(practice::compounds()[i].formula)) << int(i);
    }
    void compoundsMatchTheCompoundFiles()
    {
        QFETCH(int, item);
        const practice::Compound& compound = practice::compounds()[std::size_t(item)];
        const refdb::ReferenceDb db(shipped::folder());
        // The formula names this compound, and no list of isomers.
        const QString name = valueOf(lookups::nameOfFormula(db, compound.formula));
        QVERIFY2(!name.contains(QLatin1Char('\n')), qPrintable(name));
        QCOMPARE(name.toLower(), compound.name.toLower());
        // The name gives back a formula with the same atoms.
        const QString formula = valueOf(lookups::formulaOfName(db, compound.name));
        QVERIFY2(!formula.isEmpty(), qPrintable(compound.name));
        QCOMPARE(formula::formulaKeyOf(formula), formula::formulaKeyOf(compound.formula));
        // Other accepted names the files know name this compound too.
        for (const QString& other : compound.alsoAccepted) {
            const QString otherFormula = valueOf(lookups::formulaOfName(db, other));
            if (!otherFormula.isEmpty())
                QCOMPARE(formula::formulaKeyOf(otherFormula), formula::formulaKeyOf(compound.formula));
        }
    }
};

VORELLE_TEST_CLASS(TestPracticeData)
#include "tst_practicedata.moc"
