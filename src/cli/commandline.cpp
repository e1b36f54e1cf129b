#include "cli/commandline.h"

#include "cli/answers.h"
#include "cli/decaycommand.h"
#include "cli/equilibriacommands.h"
#include "cli/isotopescommand.h"
#include "cli/plotcommand.h"
#include "cli/namingcommands.h"
#include "cli/textlayout.h"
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

// How a sub-command turns its arguments into queries and a query into a reply.
struct CommandDescription {
    const char* word;
    const char* operands; // as the help writes them
    const char* summary;
    bool joinsWords;      // all arguments are one query (a name, an equation), not one query each
    Reply (*answer)(const QString& query, const refdb::ReferenceDb& db);
    const char* valueOption = nullptr; // an option with a value that the command reads itself ("--time")
};

const CommandDescription kCommands[] = {
    {"mass", "FORMULA...", QT_TRANSLATE_NOOP("CommandLine", "molar mass and composition by mass of each formula"), false, &massOf},
    {"balance", "EQUATION", QT_TRANSLATE_NOOP("CommandLine", "the equation balanced with the smallest whole coefficients"), true,
     [](const QString& query, const refdb::ReferenceDb&) { return balanced(query); }},
    {"name", "FORMULA...", QT_TRANSLATE_NOOP("CommandLine", "the name of the compound with each formula"), false, &nameOf},
    {"formula", "NAME", QT_TRANSLATE_NOOP("CommandLine", "the formula of the compound with this name"), true, &formulaOf},
    {"element", "SYMBOL|NUMBER|NAME...", QT_TRANSLATE_NOOP("CommandLine", "an element's details as the periodic table shows them"), false,
     [](const QString& query, const refdb::ReferenceDb&) { return element(query); }},
    {"isotopes", "SYMBOL|NUMBER|NAME...", QT_TRANSLATE_NOOP("CommandLine", "every nuclide of an element: mass, abundance, half-life, decay"), false,
     [](const QString& query, const refdb::ReferenceDb&) { return isotopes(query); }},
    {"decay", "NUCLIDE --time T", QT_TRANSLATE_NOOP("CommandLine", "the fraction left after a time (s, min, h, d, y) and the activity of one mole"), true,
     [](const QString& query, const refdb::ReferenceDb&) { return decayOf(query); }, "--time"},
    {"iupac", "STRUCTURE...", QT_TRANSLATE_NOOP("CommandLine", "the name by the rules of each structure, with the steps (--svg/--png FILE: its drawing)"), false, &iupacOf},
    {"structure", "NAME", QT_TRANSLATE_NOOP("CommandLine", "the structure a name stands for, its formulas and mass (--svg/--png FILE: its drawing)"), true, &structureOf},
    {"ph", "SOLUTION...", QT_TRANSLATE_NOOP("CommandLine", "the exact pH of each solution (\"0.1 M CH3COOH + 0.1 M CH3COONa\"), its species and the classroom shortcut"), false,
     [](const QString& query, const refdb::ReferenceDb&) { return pHOf(query); }},
    {"titrate", "ANALYTE --with TITRANT", QT_TRANSLATE_NOOP("CommandLine", "a titration (\"25 mL 0.1 M CH3COOH\" --with \"0.1 M NaOH\"): equivalence points, pKa, indicators"), true,
     [](const QString& query, const refdb::ReferenceDb&) { return titration(query); }, "--with"},
    {"solubility", "SALT... [--in SOLUTION]", QT_TRANSLATE_NOOP("CommandLine", "the molar solubility of each salt from its Ksp, in water or with a common ion"), true,
     [](const QString& query, const refdb::ReferenceDb&) { return solubilityOf(query); }, "--in"},
    {"cell", "CELL...", QT_TRANSLATE_NOOP("CommandLine", "a cell (\"Zn|Zn2+||Cu2+|Cu\"): E°, the positive electrode, the equation, ΔrG°"), false,
     [](const QString& query, const refdb::ReferenceDb&) { return cellOf(query); }},
};

// Options with a value that some command reads itself: they pass to it as operands.
bool isValueOption(const QString& argument)
{
    return std::any_of(std::begin(kCommands), std::end(kCommands), [&](const CommandDescription& command) {
        const QLatin1String option(command.valueOption ? command.valueOption : "");
        return command.valueOption && (argument == option || argument.startsWith(QString(option) + u'='));
    });
}

const CommandDescription* findCommand(const QString& word)
{
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [&](const CommandDescription& c) { return word == QLatin1String(c.word); });
    return it == std::end(kCommands) ? nullptr : &*it;
}

struct Arguments {
    bool json = false;
    bool help = false;
    bool version = false;
    QString command;
    QStringList operands;
    QString unknownOption;
};

// "--json", "--help" and "--version" may stand anywhere before "--"; every
// other argument is the command or one of its operands. A word that looks
// like an option ("--jsn") is refused rather than read as a formula.
bool looksLikeOption(const QString& argument)
{
    return argument.size() > 2 && argument.startsWith(QLatin1String("--")) && argument[2].isLetter();
}

Arguments parse(const QStringList& arguments)
{
    Arguments parsed;
    bool optionsEnded = false;
    bool valueNext = false;
    for (const QString& argument : arguments) {
        if (valueNext) {
            parsed.operands << argument; // the value of "--time"
            valueNext = false;
            continue;
        }
        if (!optionsEnded) {
            if (argument == QLatin1String("--")) {
                optionsEnded = true;
                continue;
            }
            if (argument == QLatin1String("--json")) {
                parsed.json = true;
                continue;
            }
            if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
                parsed.help = true;
                continue;
            }
            if (argument == QLatin1String("--version")) {
                parsed.version = true;
                continue;
            }
            if (isValueOption(argument)) {
                parsed.operands << argument; // read, and refused where not taken, once the command is known
                valueNext = !argument.contains(u'=');
                continue;
            }
            if (looksLikeOption(argument)) {
                if (parsed.unknownOption.isEmpty())
                    parsed.unknownOption = argument;
                continue;
            }
        }
        if (parsed.command.isNull())
            parsed.command = argument;
        else
            parsed.operands << argument;
    }
    return parsed;
}

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The exit status when an answer could not be written: the caller must not
// take a lost answer for a delivered one.
constexpr int kWriteFailed = 4;

// The first error of a write to stdout (an errno value), kept for the message:
// later calls may change errno before the program ends.
int g_stdoutError = 0;

void writeBytes(std::FILE* stream, const QByteArray& bytes)
{
    errno = 0;
    const std::size_t written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    if (stream == stdout && written != std::size_t(bytes.size()) && g_stdoutError == 0)
        g_stdoutError = errno != 0 ? errno : EIO;
}

void write(std::FILE* stream, const QString& text)
{
    writeBytes(stream, forTerminal(text).toUtf8());
}

bool stdoutFailed()
{
    return g_stdoutError != 0 || std::ferror(stdout);
}

// Pushes what stdout still buffers to its file, as exit would, but while a
// failure can still change the exit status; says on stderr when any write
// to stdout failed.
int delivered(int status)
{
    errno = 0;
    if (std::fflush(stdout) != 0 && g_stdoutError == 0)
        g_stdoutError = errno != 0 ? errno : EIO;
    if (!stdoutFailed())
        return status;
    const int error = g_stdoutError != 0 ? g_stdoutError : EIO;
    write(stderr, QCoreApplication::translate("CommandLine", "vorelle: cannot write to standard output: %1\n").arg(QString::fromLocal8Bit(std::strerror(error))));
    return std::max(status, kWriteFailed);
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
                         "  --          what follows is an argument, even when it starts with \"--\"\n\n"
                         "Quote a name or an equation that holds blanks or \">\": vorelle balance \"Cu + O2 -> Cu2O\".\n"
                         "The reference files Elements.mdb, compoundnamedb.mdb and compoundsymboldb.mdb are read\n"
                         "from the program's folder.\n\n"
                         "Exit status: 0 every question answered; 1 the reference data hold no answer;\n"
                         "2 input that cannot be read or a command line that cannot be understood;\n"
                         "3 a reference file is missing or cannot be read;\n"
                         "4 the answer could not be written (standard output full or closed).\n");
}

int usageError(const QString& message)
{
    write(stderr, QCoreApplication::translate("CommandLine", "vorelle: %1\nTry \"vorelle --help\".\n").arg(message));
    return int(Status::BadInput);
}

// Answers each query in turn and prints it as it comes: answers to stdout,
// what went wrong to stderr.
int answer(const CommandDescription& command, const QStringList& queries, bool json)
{
    const refdb::ReferenceDb db(refdb::ReferenceDb::programFolder());
    Status worst = Status::Answered;
    bool printedBefore = false;
    for (const QString& query : queries) {
        const Reply reply = command.answer(query, db);
        worst = std::max(worst, reply.status);
        // With several queries, a one-line answer or a message is headed by its query.
        const bool headed = queries.size() > 1 && (reply.status != Status::Answered || !reply.text.contains(u'\n'));
        const QString text = headed ? query + QStringLiteral(": ") + reply.text : reply.text;
        if (reply.status != Status::Answered)
            write(stderr, QStringLiteral("vorelle %1: %2\n").arg(QLatin1String(command.word), text));
        if (json) {
            writeBytes(stdout, QJsonDocument(reply.json).toJson(QJsonDocument::Compact) + '\n');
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
    // The plot command reads options of its own (--from, --svg FILE, ...)
    // and makes the application object its picture needs.
    if (argc >= 2 && argv[1] == QByteArrayView("plot"))
        return runPlot(argv, argumentsOf(argc, argv).mid(1));
    // The program folder, the database driver and the translators come from
    // the application object; a core one, since nothing is shown. The
    // language is the terminal's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    int applicationArgc = 1;
    QCoreApplication application(applicationArgc, argv);
    language::apply(language::choose(language::fromEnvironment()));
    const Arguments arguments = parse(takeDrawingOptions(argumentsOf(argc, argv)));
    if (!arguments.unknownOption.isEmpty())
        return usageError(QCoreApplication::translate("CommandLine", "unknown option \"%1\"").arg(arguments.unknownOption));
    if (arguments.help) {
        write(stdout, helpText());
        return 0;
    }
    if (arguments.version) {
        const QString version = QString::fromUtf8(deployment::kVersion);
        if (arguments.json) {
            const QJsonObject object{{QStringLiteral("program"), QStringLiteral("vorelle")}, {QStringLiteral("version"), version}};
            write(stdout, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n');
        } else {
            write(stdout, QStringLiteral("vorelle %1\n").arg(version));
        }
        return 0;
    }
    if (arguments.command.isNull())
        return usageError(QCoreApplication::translate("CommandLine", "no command given"));
    const CommandDescription* command = findCommand(arguments.command);
    if (!command)
        return usageError(QCoreApplication::translate("CommandLine", "unknown command \"%1\"").arg(arguments.command));
    for (const QString& operand : arguments.operands) {
        if (isValueOption(operand) && !command->valueOption)
            return usageError(QCoreApplication::translate("CommandLine", "unknown option \"%1\"").arg(operand.section(u'=', 0, 0)));
    }
    if (arguments.operands.isEmpty())
        return usageError(QCoreApplication::translate("CommandLine", "%1 needs %2").arg(QLatin1String(command->word), QLatin1String(command->operands)));

    const QStringList queries = command->joinsWords ? QStringList{arguments.operands.join(u' ')} : arguments.operands;
    return answer(*command, queries, arguments.json);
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
