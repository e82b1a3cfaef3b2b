#include "tests/common/TestMain.h"

#include "tests/common/TestEnvironment.h"
#include "ui/I18nModule.h"

#include <QApplication>
#include <QTest>

#include <map>
#include <string>
#include <vector>

namespace {
std::map<std::string, TTestFactory>& Registry()
{
    static std::map<std::string, TTestFactory> registry;
    return registry;
}
} // namespace

bool RegisterTestClass(const char* name, TTestFactory factory)
{
    Registry().emplace(name, std::move(factory));
    return true;
}

// Runs every registered class, or only the one named by the first argument
// (`tst_app TManagerModuleTest closeAll`); the exit code counts failures.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A crash must fail the run, not wait for a debugger to attach.
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");
    TTestEnvironment environment;
    // As the program does, for the tests that load the web engine.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    TI18nModule i18nModule;

    std::string only;
    std::vector<char*> arguments(argv, argv + argc);
    if (argc > 1 && Registry().count(argv[1])) {
        only = argv[1];
        arguments.erase(arguments.begin() + 1);
    }

    int failures = 0;
    for (const auto& [name, factory] : Registry()) {
        if (!only.empty() && name != only)
            continue;
        std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), int(arguments.size()), arguments.data());
    }
    return failures;
}
