#pragma once

// One executable per source folder runs every test class of that folder.
// A test class registers itself with VORELLE_TEST_CLASS(Name) in its .cpp;
// the folder's main.cpp is VORELLE_TEST_MAIN_CORE() for folders that must run
// without a GUI application, or VORELLE_TEST_MAIN() from guitestmain.h.

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<TestFactory>& registry()
{
    static std::vector<TestFactory> factories;
    return factories;
}

struct Registration {
    explicit Registration(TestFactory factory) { registry().push_back(std::move(factory)); }
};

// QTest options that take a value: the word after them names no test function.
inline bool takesValue(const QByteArray& option)
{
    static const QByteArrayList options{"-o", "-maxwarnings", "-eventdelay", "-keydelay", "-mousedelay", "-seed",
                                        "-minimumvalue", "-minimumtotal", "-iterations", "-median", "-repeat"};
    return options.contains(option);
}

// Whether the test class has a slot by the name a command line gives
// ("walk", "walk:tag" or "walk()").
inline bool hasTestFunction(const QObject& test, QByteArray name)
{
    name = name.left(name.indexOf(':') < 0 ? name.size() : name.indexOf(':'));
    if (name.endsWith("()"))
        name.chop(2);
    const QMetaObject* meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == name)
            return true;
    }
    return false;
}

// Runs every registered class, or, when the command line names test
// functions, each class that has some of them with only its own: a class
// never hears of another's function (QTest would fail it as "not found").
inline int runAll(int argc, char** argv)
{
    QList<QByteArray> options;
    QList<QByteArray> functions;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith('-')) {
            options << argument;
            if (takesValue(argument) && i + 1 < argc)
                options << QByteArray(argv[++i]);
        } else {
            functions << argument;
        }
    }
    int failures = 0;
    QList<QByteArray> found;
    for (const TestFactory& factory : registry()) {
        std::unique_ptr<QObject> test = factory();
        QList<QByteArray> own;
        for (const QByteArray& function : functions) {
            if (hasTestFunction(*test, function))
                own << function;
        }
        found << own;
        if (!functions.isEmpty() && own.isEmpty())
            continue;
        QList<QByteArray> words{QByteArray(argv[0])};
        words << options << own;
        std::vector<char*> arguments;
        for (QByteArray& word : words)
            arguments.push_back(word.data());
        failures += QTest::qExec(test.get(), int(arguments.size()), arguments.data());
    }
    // A name that no class has is a mistake, not a pass.
    for (const QByteArray& function : functions) {
        if (!found.contains(function)) {
            std::fprintf(stderr, "No test class has the function \"%s\".\n", function.constData());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace testsupport

#define VORELLE_TEST_CLASS(Class) \
    static const testsupport::Registration s_register_##Class([] { return std::make_unique<Class>(); });

#define VORELLE_TEST_MAIN_CORE()                    \
    int main(int argc, char** argv)                 \
    {                                               \
        QCoreApplication app(argc, argv);           \
        return testsupport::runAll(argc, argv);     \
    }
