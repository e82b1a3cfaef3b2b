#include "app/CommandLine.h"
#include "app/MainForm.h"
#include "app/ProgramIdentity.h"
#include "app/RawFileNames.h"
#include "config/BehaviourConfig.h"
#include "config/GeneralConfig.h"
#include "plugins/PluginInstaller.h"
#include "plugins/PluginsModule.h"
#include "ui/I18nModule.h"
#include "ui/ProgramHint.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace {
// Qt aborts without a display; say what is missing instead.
bool DisplayAvailable()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QByteArray ReadStandardInput()
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return {};
    return input.readAll();
}

// --help, --version and a wrong option answer on the terminal, in the
// terminal's language, and need no display.
int AnswerOnTerminal(int argc, char* argv[], const TCommandLine& commandLine)
{
    QCoreApplication application(argc, argv);
    QTranslator catalogue;
    QTranslator qtCatalogue;
    if (catalogue.load(QLocale(), QStringLiteral("TovelEditor"), QStringLiteral("_"), TI18nModule::CatalogueDirectory())) {
        QCoreApplication::installTranslator(&catalogue);
        if (qtCatalogue.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qtCatalogue);
    }
    switch (commandLine.Action()) {
    case TCommandLine::TAction::ShowHelp:
        std::fputs(TCommandLine::HelpText().toLocal8Bit().constData(), stdout);
        return 0;
    case TCommandLine::TAction::ShowVersion:
        std::fputs(TCommandLine::VersionText().toLocal8Bit().constData(), stdout);
        return 0;
    case TCommandLine::TAction::Fail:
    case TCommandLine::TAction::Run:
        break;
    }
    std::fprintf(stderr, "%s\n%s\n", qPrintable(commandLine.Error()),
                 qPrintable(TCommandLine::tr("Try \"%1 --help\".").arg(QFile::decodeName(argv[0]))));
    return 1;
}
} // namespace

int main(int argc, char* argv[])
{
    // Not QApplication::arguments(): it loses names that are not valid text.
    const TCommandLine commandLine =
        TCommandLine::Parse(TRawFileNames::FromArguments(argc, argv), QDir::currentPath(), ReadStandardInput);
    if (commandLine.Action() != TCommandLine::TAction::Run)
        return AnswerOnTerminal(argc, argv, commandLine);
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "Tovel Editor needs a graphical display, but neither DISPLAY nor "
                             "WAYLAND_DISPLAY is set. Start it from a desktop session, or under "
                             "xvfb-run for a virtual display.\n");
        return 1;
    }

    // The web engine, loaded later for help and preview, shares its context
    // with the window's; this must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TovelEditor"));
    QApplication::setDesktopFileName(TProgramIdentity::DesktopId());

    TGeneralConfig::LoadConfig();
    // The plug-ins shipped with the program are the user's from the first start.
    if (TBehaviourConfig::Values.FirstRun)
        TPluginInstaller::InstallShipped(TPluginInstaller::ShippedPluginsDir(), TGeneralConfig::GetPluginsDir());
    TI18nModule i18nModule;
    TProgramHint programHint;
    TPluginsModule::SetLoadingSuppressed(commandLine.NoPlugins());
    TMainForm mainForm(commandLine.Forwarded());
    if (mainForm.IsSecondCopy())
        return 0;
    mainForm.show();
    return QApplication::exec();
}
