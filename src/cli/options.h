#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <span>

// The command line's one reader of options: each command states the options
// it takes in a table, and every command's arguments are read by the same
// rules. "--name value" and "--name=value"; "--" ends the options; "-h" is
// "--help". An option not in the table, given twice, without its value or
// with a value it does not take is refused with a sentence that names it.
namespace cli {

struct OptionRule {
    const char* name;           // "--time"
    const char* missingValue;   // for an option with a value: the refusal without it ("%1 needs a file name"); nullptr for a switch
    // For an option with a value: true when the value may go on in the next
    // argument (a time's unit: "--time 5.27 y").
    bool (*continuesWith)(const QString& value, const QString& next) = nullptr;
};

// Options every command takes: --json, --help (-h), --version.
std::span<const OptionRule> globalOptions();

struct ParsedArguments {
    QStringList operands;          // in order, the command word among them when it was there
    QMap<QString, QString> values; // option name → value (empty for a switch)
    QString refusal;               // empty when the arguments could be read

    bool has(const char* option) const { return values.contains(QLatin1String(option)); }
    QString value(const char* option) const { return values.value(QLatin1String(option)); }
};

// True for an argument that is an option: "--" and a letter, or "-h".
bool looksLikeOption(const QString& argument);

// Reads `arguments` against the global options and `command`'s; `commandWord`
// names the command in a refusal of an option it does not take.
ParsedArguments parseArguments(const QStringList& arguments, std::span<const OptionRule> command, const QString& commandWord);

} // namespace cli
