#include "app/MainForm.h"
#include "app/ProgramIdentity.h"
#include "app/RawFileNames.h"
#include "config/BehaviourConfig.h"
#include "config/GeneralConfig.h"
#include "plugins/PluginInstaller.h"
#include "ui/I18nModule.h"

#include <QApplication>

#include <cstdio>

namespace {
// Qt aborts without a display; say what is missing instead.
bool DisplayAvailable()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
} // namespace

int main(int argc, char* argv[])
{
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "Tovel Editor needs a graphical display, but neither DISPLAY nor "
                             "WAYLAND_DISPLAY is set. Start it from a desktop session, or under "
                             "xvfb-run for a virtual display.\n");
        return 1;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TovelEditor"));
    QApplication::setDesktopFileName(TProgramIdentity::DesktopId());

    TGeneralConfig::LoadConfig();
    // The plug-ins shipped with the program are the user's from the first start.
    if (TBehaviourConfig::Values.FirstRun)
        TPluginInstaller::InstallShipped(TPluginInstaller::ShippedPluginsDir(), TGeneralConfig::GetPluginsDir());
    TI18nModule i18nModule;
    // Not QApplication::arguments(): it loses names that are not valid text.
    TMainForm mainForm(TRawFileNames::FromArguments(argc, argv));
    if (mainForm.IsSecondCopy())
        return 0;
    mainForm.show();
    return QApplication::exec();
}
