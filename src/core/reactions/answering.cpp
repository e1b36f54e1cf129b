#include "core/reactions/equation.h"

#include <QCoreApplication>

// Answering a typed equation: a nuclear one by its own rules, every other one
// read (equation.cpp), balanced with exact integers and written back.
namespace equation {
namespace {

balancer::Species forBalancer(const Species& species)
{
    balancer::Species weighed;
    for (auto it = species.counts.cbegin(); it != species.counts.cend(); ++it)
        weighed.counts[it.key()] = it.value();
    weighed.charge = species.charge;
    return weighed;
}

Answer nuclearAnswer(nuclear::Answer found)
{
    Answer answer;
    switch (found.status) {
    case nuclear::Answer::Status::Conserved:
        answer.status = Answer::Status::Balanced;
        answer.balanced = found.decayType.isEmpty() ? found.equation
                                                    : QStringLiteral("%1 (%2)").arg(found.equation, found.decayType);
        break;
    case nuclear::Answer::Status::NotConserved:
    case nuclear::Answer::Status::NotOneStep:
        answer.status = Answer::Status::Impossible;
        break;
    case nuclear::Answer::Status::Invalid:
        answer.status = Answer::Status::NotAnEquation;
        answer.error = ParseError{found.message, 0, 0};
        break;
    }
    answer.nuclear = std::move(found);
    return answer;
}

} // namespace

Answer balance(QStringView text)
{
    if (text.size() <= kMaxLength) {
        if (auto found = nuclear::answer(text))
            return nuclearAnswer(std::move(*found));
    }
    auto parsed = parse(text);
    if (auto* fault = std::get_if<ParseError>(&parsed))
        return {Answer::Status::NotAnEquation, {}, std::move(*fault), {}, {}, std::nullopt};
    const Equation& equation = std::get<Equation>(parsed);
    std::vector<balancer::Species> reactants, products;
    for (const Species& species : equation.reactants)
        reactants.push_back(forBalancer(species));
    for (const Species& species : equation.products)
        products.push_back(forBalancer(species));
    const balancer::Result result = balancer::balance(reactants, products);
    switch (result.outcome) {
    case balancer::Outcome::Balanced:
        return {Answer::Status::Balanced, format(equation, result.coefficients), std::nullopt, equation, result.coefficients, std::nullopt};
    case balancer::Outcome::Impossible: return {Answer::Status::Impossible, {}, std::nullopt, equation, {}, std::nullopt};
    case balancer::Outcome::Ambiguous: return {Answer::Status::Ambiguous, {}, std::nullopt, equation, {}, std::nullopt};
    case balancer::Outcome::Overflow: return {Answer::Status::Overflow, {}, std::nullopt, equation, {}, std::nullopt};
    }
    return {};
}

QString message(const Answer& answer)
{
    if (answer.nuclear && answer.status != Answer::Status::Balanced)
        return answer.nuclear->message;
    switch (answer.status) {
    case Answer::Status::Balanced:
        return {};
    case Answer::Status::NotAnEquation:
        return answer.error ? answer.error->message : QString();
    case Answer::Status::Impossible:
        return QCoreApplication::translate("Equation", "This equation cannot be balanced: no whole coefficients conserve every element and the charge "
                              "with every species taking part. Check the formulas and the charges.");
    case Answer::Status::Ambiguous:
        return QCoreApplication::translate("Equation", "This equation mixes several reactions: it can be balanced in more than one independent way. "
                              "Write each reaction as an equation of its own.");
    case Answer::Status::Overflow:
        return QCoreApplication::translate("Equation", "The coefficients of this equation are too long to show.");
    }
    return {};
}

} // namespace equation
