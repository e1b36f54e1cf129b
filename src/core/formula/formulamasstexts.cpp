/*
 * Turns a formula-mass outcome into the texts the user sees: masses to three decimals and
 * percentages to two, in the current locale's number format, plus one table row per share and a
 * sentence for each kind of failure. describe checks the outcome's failure kinds in turn.
 */
#include "core/formula/formulamasstexts.h"

#include "core/text/quoting.h"

#include <QCoreApplication>
#include <QLocale>

namespace formulamass {

QString massText(double mass)
{
    return QLocale().toString(mass, 'f', 3);
}

QString molarMassText(double molarMass)
{
    return massText(molarMass) + QStringLiteral(" g/mol");
}

QString percentText(std::int64_t hundredths)
{
    // The percentage is already rounded, so dividing by 100 and printing two decimals adds no
    // second rounding: 6519 gives "65.19 %".
    return QLocale().toString(double(hundredths) / 100.0, 'f', 2) + QStringLiteral(" %");
}

std::array<QString, 4> cellTexts(const Share& share)
{
    return {share.symbol, QString::number(share.count), massText(share.mass), percentText(share.hundredths)};
}

QString describe(const Outcome& outcome, QStringView text, const QString& elementsFile)
{
    if (const auto* error = std::get_if<formula::ParseError>(&outcome))
        return QCoreApplication::translate("FormulaMass", "The formula cannot be read.\r\n%1").arg(formula::describe(*error, text));
    if (const auto* unknown = std::get_if<UnknownElement>(&outcome))
        return QCoreApplication::translate("FormulaMass", "The element \"%1\" has no atomic mass in %2, so the mass of %3 cannot be calculated.")
            .arg(unknown->symbol, elementsFile, quoting::quoted(text));
    if (const auto* tooLarge = std::get_if<TooLarge>(&outcome))
        return QCoreApplication::translate("FormulaMass", "The mass of %1 is too large to calculate: the atomic mass of \"%2\" in %3, times its count, "
                              "goes beyond the largest number the calculator holds.")
            .arg(quoting::quoted(text), tooLarge->symbol, elementsFile);
    // The failure number is an integer, so it goes in a second arg() after the three string
    // arguments.
    if (const auto* failed = std::get_if<LookupFailed>(&outcome))
        return QCoreApplication::translate("FormulaMass", "The atomic mass of \"%1\" could not be read from %2.\r\nDescription: %3\r\nNumber: %4")
            .arg(failed->symbol, elementsFile, failed->failure.description)
            .arg(failed->failure.number);
    // A Result has no failure sentence, so it gives an empty text.
    return {};
}

} // namespace formulamass
