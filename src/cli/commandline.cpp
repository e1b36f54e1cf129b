#include "cli/commandline.h"

#include "cli/answers.h"
#include "cli/decaycommand.h"
#include "cli/equilibriacommands.h"
#include "cli/isotopescommand.h"
#include "cli/plotcommand.h"
#include "cli/namingcommands.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/textlayout.h"
#include "cli/thermocommand.h"
#include "core/text/language.h"

#include <deployment.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>

namespace cli {
namespace {

struct Context {
    const refdb::ReferenceDb& db;
    const ParsedArguments& arguments;
};

// The titration and solubility answers take their option's value after the
// operands, as "ANALYTE --with TITRANT" is written.
QString withOption(const QString& query, const Context& context, const char* option)
{
    return context.arguments.has(option) ? query + u' ' + QLatin1String(option) + u' ' + context.arguments.value(option) : query;
}

constexpr OptionRule kTimeOptions[] = {{"--time", QT_TRANSLATE_NOOP("cli", "%1 needs a time: a number and a unit, such as 2 d"), &isTimeUnitAfter}};
constexpr OptionRule kTemperatureOptions[] = {
    {"--temperature", QT_TRANSLATE_NOOP("cli", "%1 needs a temperature: a number and K or °C, such as 500K"), &isTemperatureUnitAfter}};
constexpr OptionRule kTitrantOptions[] = {{"--with", QT_TRANSLATE_NOOP("cli", "%1 needs the titrant, such as \"0.1 M NaOH\"")}};
constexpr OptionRule kSolutionOptions[] = {{"--in", QT_TRANSLATE_NOOP("cli", "%1 needs a solution, such as \"0.1 M NaCl\"")}};
constexpr OptionRule kDrawingOptions[] = {{"--svg", QT_TRANSLATE_NOOP("cli", "%1 needs a file name")},
                                          {"--png", QT_TRANSLATE_NOOP("cli", "%1 needs a file name")}};

// How a sub-command turns its arguments into queries and a query into a reply.
struct CommandDescription {
    const char* word;
    const char* operands; // as the help writes them
    const char* summary;
    bool joinsWords;      // all arguments are one query (a name, an equation), not one query each
    Reply (*answer)(const QString& query, const Context& context);
    std::span<const OptionRule> options = {}; // the options of its own
};

const CommandDescription kCommands[] = {
    {"mass", "FORMULA...", QT_TRANSLATE_NOOP("CommandLine", "molar mass and composition by mass of each formula"), false,
     [](const QString& query, const Context& c) { return massOf(query, c.db); }},
    {"balance", "EQUATION", QT_TRANSLATE_NOOP("CommandLine", "the equation balanced with the smallest whole coefficients"), true,
     [](const QString& query, const Context&) { return balanced(query); }},
    {"name", "FORMULA...", QT_TRANSLATE_NOOP("CommandLine", "the name of the compound with each formula"), false,
     [](const QString& query, const Context& c) { return nameOf(query, c.db); }},
    {"formula", "NAME", QT_TRANSLATE_NOOP("CommandLine", "the formula of the compound with this name"), true,
     [](const QString& query, const Context& c) { return formulaOf(query, c.db); }},
    {"element", "SYMBOL|NUMBER|NAME...", QT_TRANSLATE_NOOP("CommandLine", "an element's details as the periodic table shows them"), false,
     [](const QString& query, const Context&) { return element(query); }},
    {"isotopes", "SYMBOL|NUMBER|NAME...", QT_TRANSLATE_NOOP("CommandLine", "every nuclide of an element: mass, abundance, half-life, decay"), false,
     [](const QString& query, const Context&) { return isotopes(query); }},
    {"decay", "NUCLIDE --time T", QT_TRANSLATE_NOOP("CommandLine", "the fraction left after a time (90 min, 2 d, 11400 y) and the activity of one mole"), true,
     [](const QString& query, const Context& c) { return decayOf(query, c.arguments.value("--time")); }, kTimeOptions},
    {"thermo", "EQUATION [--temperature T]", QT_TRANSLATE_NOOP("CommandLine", "ΔH°, ΔS°, ΔG and K of an equation from standard data, with the working (T: 500K, 25C)"), true,
     [](const QString& query, const Context& c) {
         return thermoOf(query, c.arguments.has("--temperature") ? std::optional(c.arguments.value("--temperature")) : std::nullopt);
     },
     kTemperatureOptions},
    {"iupac", "STRUCTURE...", QT_TRANSLATE_NOOP("CommandLine", "the name by the rules of each structure, with the steps (--svg/--png FILE: its drawing)"), false,
     [](const QString& query, const Context& c) { return iupacOf(query, c.db); }, kDrawingOptions},
    {"structure", "NAME", QT_TRANSLATE_NOOP("CommandLine", "the structure a name stands for, its formulas and mass (--svg/--png FILE: its drawing)"), true,
     [](const QString& query, const Context& c) { return structureOf(query, c.db); }, kDrawingOptions},
    {"ph", "SOLUTION...", QT_TRANSLATE_NOOP("CommandLine", "the exact pH of each solution (\"0.1 M CH3COOH + 0.1 M CH3COONa\"), its species and the classroom shortcut"), false,
     [](const QString& query, const Context&) { return pHOf(query); }},
    {"titrate", "ANALYTE --with TITRANT", QT_TRANSLATE_NOOP("CommandLine", "a titration (\"25 mL 0.1 M CH3COOH\" --with \"0.1 M NaOH\"): equivalence points, pKa, indicators"), true,
     [](const QString& query, const Context& c) { return titration(withOption(query, c, "--with")); }, kTitrantOptions},
    {"solubility", "SALT... [--in SOLUTION]", QT_TRANSLATE_NOOP("CommandLine", "the molar solubility of each salt from its Ksp, in water or with a common ion"), true,
     [](const QString& query, const Context& c) { return solubilityOf(withOption(query, c, "--in")); }, kSolutionOptions},
    {"cell", "CELL...", QT_TRANSLATE_NOOP("CommandLine", "a cell (\"Zn|Zn2+||Cu2+|Cu\"): E°, the positive electrode, the equation, ΔrG°"), false,
     [](const QString& query, const Context&) { return cellOf(query); }},
};

const CommandDescription* findCommand(const QString& word)
{
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [&](const CommandDescription& c) { return word == QLatin1String(c.word); });
    return it == std::end(kCommands) ? nullptr : &*it;
}

// The command word: the first argument that is not an option (nor "--").
qsizetype commandIndex(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            return i + 1 < arguments.size() ? i + 1 : -1;
        if (!looksLikeOption(arguments[i]))
            return i;
    }
    return -1;
}

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString helpText()
{
    QList<QStringList> commands;
    for (const CommandDescription& command : kCommands)
        commands << QStringList{QStringLiteral("vorelle %1 %2").arg(QLatin1String(command.word), QLatin1String(command.operands)),
                                QCoreApplication::translate("CommandLine", command.summary)};
    commands << plotHelpRow();
    // Both columns read from the left.
    QString table;
    qsizetype width = 0;
    for (const QStringList& row : commands)
        width = std::max(width, row[0].size());
    for (const QStringList& row : commands)
        table += QStringLiteral("  ") + row[0].leftJustified(width) + QStringLiteral("  ") + row[1] + u'\n';
    return QCoreApplication::translate("CommandLine", "Usage: vorelle [COMMAND [--json] ARGUMENT...]\n"
                          "Vorelle, a study aid for school chemistry. Without a command it opens its windows;\n"
                          "with one it prints the answer the windows give.\n\n"
                          "Commands:\n")
        + table
        + QCoreApplication::translate("CommandLine", "\nOptions:\n"
                         "  --json      one JSON object per answer, one per line (keys: see the manual page)\n"
                         "  -h, --help  this help\n"
                         "  --version   the program's version\n"
                         "  --          what follows is an argument, even when it starts with \"--\"\n"
                         "Options stand before or after the arguments, as --name value or --name=value, each once.\n"
                         "A time (decay --time) is a number as your language writes it and a unit: s, min, h, d, y\n"
                         "or a unit word (days, Tage, jours, años).\n\n"
                         "Quote a name or an equation that holds blanks or \">\": vorelle balance \"Cu + O2 -> Cu2O\".\n"
                         "The reference files Elements.mdb, compoundnamedb.mdb and compoundsymboldb.mdb are read\n"
                         "from the program's folder.\n\n"
                         "Exit status: 0 every question answered; 1 the reference data hold no answer;\n"
                         "2 input that cannot be read or a command line that cannot be understood;\n"
                         "3 a reference file is missing or cannot be read;\n"
                         "4 the answer or a file could not be written (standard output or the disk full or closed;\n"
                         "an existing file is then left as it was).\n");
}

int usageError(const QString& message)
{
    write(stderr, QCoreApplication::translate("CommandLine", "vorelle: %1\nTry \"vorelle --help\".\n").arg(message));
    return int(Status::BadInput);
}

// Answers each query in turn and prints it as it comes: answers to stdout,
// what went wrong to stderr.
int answer(const CommandDescription& command, const QStringList& queries, const ParsedArguments& arguments)
{
    const bool json = arguments.has("--json");
    const refdb::ReferenceDb db(refdb::ReferenceDb::programFolder());
    const Context context{db, arguments};
    Status worst = Status::Answered;
    bool printedBefore = false;
    for (const QString& query : queries) {
        const Reply reply = command.answer(query, context);
        worst = std::max(worst, reply.status);
        // With several queries, a one-line answer or a message is headed by its query.
        const bool headed = queries.size() > 1 && (reply.status != Status::Answered || !reply.text.contains(u'\n'));
        const QString text = headed ? query + QStringLiteral(": ") + reply.text : reply.text;
        if (reply.status != Status::Answered)
            write(stderr, QStringLiteral("vorelle %1: %2\n").arg(QLatin1String(command.word), text));
        if (json) {
            writeBytes(stdout, jsonLine(reply.json));
        } else if (reply.status == Status::Answered) {
            // Answers of several lines stand apart from each other.
            write(stdout, (printedBefore && text.contains(u'\n') ? QStringLiteral("\n") : QString()) + text + u'\n');
            printedBefore = true;
        }
        // Once stdout fails, the later answers would be lost too.
        if (stdoutFailed())
            break;
    }
    return int(worst);
}

} // namespace

bool isCommandLine(int argc, char* argv[])
{
    if (argc < 2)
        return false;
    const QString first = QString::fromLocal8Bit(argv[1]);
    // Options of one dash, or unknown ones of two, belong to the window toolkit (-platform, -style, -session).
    if (first.startsWith(u'-'))
        return first == QLatin1String("--json") || first == QLatin1String("--help") || first == QLatin1String("-h")
            || first == QLatin1String("--version") || first == QLatin1String("--");
    return true;
}

namespace {

int runCommand(int argc, char* argv[])
{
    const QStringList all = argumentsOf(argc, argv);
    const qsizetype word = commandIndex(all);
    // The plot command makes the application object its picture needs.
    if (word >= 0 && all[word] == QLatin1String("plot"))
        return runPlot(argv, all.mid(0, word) + all.mid(word + 1));
    // The program folder, the database driver and the translators come from
    // the application object; a core one, since nothing is shown. The
    // language is the terminal's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    int applicationArgc = 1;
    QCoreApplication application(applicationArgc, argv);
    language::apply(language::choose(language::fromEnvironment()));
    const CommandDescription* command = word >= 0 ? findCommand(all[word]) : nullptr;
    const QStringList rest = word >= 0 ? all.mid(0, word) + all.mid(word + 1) : all;
    const ParsedArguments arguments = parseArguments(rest, command ? command->options : std::span<const OptionRule>(),
                                                     command ? QString::fromLatin1(command->word) : QString());
    if (!arguments.refusal.isEmpty())
        return usageError(arguments.refusal);
    if (arguments.has("--help")) {
        write(stdout, helpText());
        return 0;
    }
    if (arguments.has("--version")) {
        const QString version = QString::fromUtf8(deployment::kVersion);
        if (arguments.has("--json"))
            writeBytes(stdout, jsonLine(QJsonObject{{QStringLiteral("program"), QStringLiteral("vorelle")}, {QStringLiteral("version"), version}}));
        else
            write(stdout, QStringLiteral("vorelle %1\n").arg(version));
        return 0;
    }
    if (word < 0)
        return usageError(QCoreApplication::translate("CommandLine", "no command given"));
    if (!command)
        return usageError(QCoreApplication::translate("CommandLine", "unknown command \"%1\"").arg(all[word]));
    if (arguments.operands.isEmpty())
        return usageError(QCoreApplication::translate("CommandLine", "%1 needs %2").arg(QLatin1String(command->word), QLatin1String(command->operands)));
    if (command->options.data() == kDrawingOptions) {
        const QString refusal = setDrawingFiles(arguments.value("--svg"), arguments.value("--png"));
        if (!refusal.isEmpty())
            return usageError(refusal);
    }
    const QStringList queries = command->joinsWords ? QStringList{arguments.operands.join(u' ')} : arguments.operands;
    return answer(*command, queries, arguments);
}

// A closed stdout or stderr would be taken by the next file the program
// opens (a reference file, an event descriptor), and the answer written into
// it. /dev/null opened for reading holds the place: writes to it fail, as
// they would to the closed stream, and are reported.
void holdClosedStreams()
{
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int placeholder = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (placeholder >= 0 && placeholder != stream) {
            ::dup2(placeholder, stream);
            ::close(placeholder);
        }
    }
}

} // namespace

int run(int argc, char* argv[])
{
    holdClosedStreams();
    return delivered(runCommand(argc, argv));
}

} // namespace cli
