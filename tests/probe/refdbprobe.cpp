// Asks the three reference files in a folder one question each and prints the
// answers, so a test can run the lookups as a user who may write nothing.
// Usage: refdb_probe <folder>

#include "core/compounds/lookups.h"

#include <QCoreApplication>
#include <QTextStream>

#include <unistd.h>

namespace {

QString shown(const refdb::Answer& answer)
{
    if (const auto* found = std::get_if<refdb::Found>(&answer))
        return found->value.toString();
    if (const auto* failure = std::get_if<refdb::Failure>(&answer))
        return QStringLiteral("failure %1 %2").arg(failure->number).arg(failure->description);
    return QStringLiteral("no match");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    const refdb::ReferenceDb db(app.arguments().at(1));
    QTextStream out(stdout);
    out << "uid " << ::getuid() << '\n';
    const lookups::MassAnswer mass = lookups::atomicMass(db, QStringLiteral("Ca"));
    if (const auto* value = std::get_if<double>(&mass))
        out << "mass " << QString::number(*value) << '\n';
    else if (const auto* failure = std::get_if<refdb::Failure>(&mass))
        out << "mass failure " << failure->number << ' ' << failure->description << '\n';
    else
        out << "mass no match\n";
    out << "name " << shown(lookups::nameOfFormula(db, QStringLiteral("NaCl"))) << '\n';
    out << "formula " << shown(lookups::formulaOfName(db, QStringLiteral("Sodium chloride"))) << '\n';
    return 0;
}
