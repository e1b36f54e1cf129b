#include "cli/options.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace cli {
namespace {

constexpr OptionRule kGlobal[] = {{"--json", nullptr}, {"--help", nullptr}, {"--version", nullptr}};

QString tr(const char* text)
{
    return QCoreApplication::translate("cli", text);
}

const OptionRule* find(std::span<const OptionRule> table, const QString& name)
{
    const auto it = std::find_if(table.begin(), table.end(), [&](const OptionRule& o) { return name == QLatin1String(o.name); });
    return it == table.end() ? nullptr : &*it;
}

} // namespace

std::span<const OptionRule> globalOptions()
{
    return kGlobal;
}

bool looksLikeOption(const QString& argument)
{
    return argument == QLatin1String("-h") || (argument.size() > 2 && argument.startsWith(QLatin1String("--")) && argument[2].isLetter());
}

ParsedArguments parseArguments(const QStringList& arguments, std::span<const OptionRule> command, const QString& commandWord)
{
    ParsedArguments parsed;
    const auto refuse = [&](const QString& refusal) {
        if (parsed.refusal.isEmpty())
            parsed.refusal = refusal;
    };
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !looksLikeOption(argument)) {
            if (!optionsEnded && argument == QLatin1String("--"))
                optionsEnded = true;
            else
                parsed.operands << argument;
            continue;
        }
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = argument == QLatin1String("-h") ? QStringLiteral("--help") : argument.left(equals);
        const OptionRule* rule = find(globalOptions(), name);
        if (!rule)
            rule = find(command, name);
        if (!rule) {
            //: %1 the option as typed
            refuse(commandWord.isEmpty() ? tr("unknown option \"%1\"").arg(name)
                                         //: %1 the option as typed, %2 the command (plot, mass)
                                         : tr("unknown option \"%1\" for the %2 command").arg(name, commandWord));
            continue;
        }
        if (parsed.values.contains(name)) {
            //: %1 an option such as --from
            refuse(tr("%1 is given twice; give it once").arg(name));
            continue;
        }
        if (!rule->missingValue) {
            if (equals >= 0)
                //: %1 an option such as --zero
                refuse(tr("%1 takes no value").arg(name));
            parsed.values.insert(name, QString());
            continue;
        }
        QString value;
        if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            refuse(QCoreApplication::translate("cli", rule->missingValue).arg(name));
            continue;
        }
        if (value.isEmpty()) {
            refuse(QCoreApplication::translate("cli", rule->missingValue).arg(name));
            continue;
        }
        if (rule->continuesWith && i + 1 < arguments.size() && rule->continuesWith(value, arguments[i + 1]))
            value += u' ' + arguments[++i];
        parsed.values.insert(name, value);
    }
    return parsed;
}

} // namespace cli
