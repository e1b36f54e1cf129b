#pragma once

// One executable per source folder runs every test class of that folder.
// A test class registers itself with VORELLE_TEST_CLASS(Name) in its .cpp;
// the folder's main.cpp is VORELLE_TEST_MAIN_CORE() for folders that must run
// without a GUI application, or VORELLE_TEST_MAIN() from guitestmain.h.

#include <QCoreApplication>
#include <QObject>
#include <QTest>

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

inline int runAll(int argc, char** argv)
{
    int failures = 0;
    for (const TestFactory& factory : registry()) {
        std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), argc, argv);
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
