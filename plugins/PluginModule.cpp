/*
 * Wraps one plug-in library. The constructor reads the information file beside the library and
 * decides whether the plug-in is valid. LoadDLL opens the library with dlopen, resolves
 * RegisterPlugin and ReceiveCallback, and registers the plug-in with the host callback.
 * ExecutePluginAction sends requests only to an active plug-in, and KeepAnswer converts the host's
 * answer from the member FAnswer rather than from its argument. SetInvalid handles every load
 * failure: it clears both flags and records the errors.
 */
#include "plugins/PluginModule.h"

#include "plugins/PluginTexts.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

TPluginModule::TPluginModule(int pluginId, const QString& dllFilePath, QObject* parent)
    : QObject(parent)
    , FID(pluginId)
    , FDLLFilePath(dllFilePath)
{
    const QFileInfo library(dllFilePath);
    // The ID is the number in decimal, so 3 gives "3"; the directory fields come from the
    // library's folder.
    FInformation.ID = QString::number(pluginId);
    FInformation.DirectoryPath = library.absolutePath() + QDir::separator();
    FInformation.DirectoryName = library.absoluteDir().dirName();

    const QString informationPath =
        library.absolutePath() + QDir::separator() + QStringLiteral(TOVEL_PLUGIN_INFORMATION_NAME);
    // Without an information file the values stay empty and IsComplete fails, so the plug-in is
    // invalid.
    if (QFileInfo(informationPath).isFile())
        FInformation.ReadInformationFile(informationPath);
    FIsValidPlugin = FInformation.IsComplete();
    if (!FIsValidPlugin)
        FInvalidError = tr("Invalid plugin information.");
}

TPluginModule::~TPluginModule()
{
    // Cleared before the library is closed.
    FIsActivePlugin = false;
    if (FDLLHandle)
        dlclose(FDLLHandle);
}

void TPluginModule::SetInvalid(const QString& error, const QString& reason)
{
    FIsValidPlugin = false;
    FIsActivePlugin = false;
    FLoadError = reason;
    // The system's reason names the file; without one, the file is named here.
    FInvalidError = error + u' ' + (reason.isEmpty() ? FDLLFilePath : reason);
    qWarning("%s", qUtf8Printable(FInvalidError));
}

namespace {
// The system's last loader error, taken before the next call overwrites it.
QString TakeLoaderError()
{
    const char* error = dlerror();
    return error ? QString::fromLocal8Bit(error) : QString();
}
} // namespace

void TPluginModule::LoadDLL(THostCallback hostCallback)
{
    if (!FIsValidPlugin || FDLLHandle)
        return;
    // Local symbols: one plug-in's names never resolve another's.
    dlerror();
    // Because dlerror was cleared just above, the error taken on failure belongs to dlopen.
    FDLLHandle = dlopen(QFile::encodeName(FDLLFilePath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!FDLLHandle) {
        SetInvalid(tr("Plugin DLL file cannot be loaded."), TakeLoaderError());
        return;
    }
    auto registerPlugin = reinterpret_cast<TRegisterPlugin>(dlsym(FDLLHandle, "RegisterPlugin"));
    // The first dlsym error is kept; the second is read only when the first gave none.
    QString reason = TakeLoaderError();
    FPluginCallback = reinterpret_cast<TPluginCallback>(dlsym(FDLLHandle, "ReceiveCallback"));
    if (reason.isEmpty())
        reason = TakeLoaderError();
    if (!registerPlugin || !FPluginCallback) {
        // Both symbols are required; a callback resolved without RegisterPlugin is dropped.
        FPluginCallback = nullptr;
        SetInvalid(tr("Incomplete plugin interface."), reason);
        return;
    }
    // Active while it registers: it may ask for its own data meanwhile.
    FIsActivePlugin = true;
    // A zero answer from RegisterPlugin makes the plug-in invalid and inactive again.
    if (registerPlugin(FID, hostCallback) == 0)
        SetInvalid(tr("Plugin refuse to be registered."));
}

QString TPluginModule::ExecutePluginAction(int code, const QStringList& params)
{
    // Inactive plug-ins and those without a callback get no request and answer empty.
    if (!FIsActivePlugin || !FPluginCallback)
        return {};
    const TPluginTextList list(params);
    // The list object lives until the callback returns; the plug-in gets its first element and its
    // last index.
    return TPluginTexts::FromPlugin(FPluginCallback(code, list.First(), list.LastIndex()));
}

const TovelChar* TPluginModule::KeepAnswer(const QString& answer)
{
    FAnswer = answer;
    return TPluginTexts::ToPlugin(FAnswer);
}
