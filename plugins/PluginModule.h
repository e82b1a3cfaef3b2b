#pragma once

#include "plugins/PluginInformation.h"
#include "plugins/TovelEditorPlugin.h"

#include <QObject>
#include <QString>
#include <QStringList>

// One plug-in the host found: its information, its library once loaded, and
// why it is invalid when it is. Only an active plug-in (loaded and
// registered) is ever called.
class TPluginModule : public QObject
{
    Q_OBJECT

public:
    // Reads the information file beside `dllFilePath`; loads nothing.
    TPluginModule(int pluginId, const QString& dllFilePath, QObject* parent = nullptr);
    // Releases the library, without a message to the plug-in.
    ~TPluginModule() override;

    int ID() const { return FID; }
    const TPluginInformation& Information() const { return FInformation; }
    QString DLLFilePath() const { return FDLLFilePath; }
    QString InvalidError() const { return FInvalidError; }
    // The reason the system gave when loading failed; empty otherwise.
    QString LoadError() const { return FLoadError; }
    bool IsValidPlugin() const { return FIsValidPlugin; }
    bool IsActivePlugin() const { return FIsActivePlugin; }

    // Loads and registers the library; does nothing for an invalid plug-in.
    void LoadDLL(THostCallback hostCallback);
    // The plug-in's answer, copied; empty without calling it unless active.
    QString ExecutePluginAction(int code, const QStringList& params = {});

    // Keeps a text the host answers the plug-in with until its next request.
    const TovelChar* KeepAnswer(const QString& answer);

private:
    void SetInvalid(const QString& error, const QString& reason = {});

    int FID;
    void* FDLLHandle = nullptr;
    QString FDLLFilePath;
    QString FInvalidError;
    QString FLoadError;
    bool FIsValidPlugin = false;
    bool FIsActivePlugin = false;
    TPluginInformation FInformation;
    TPluginCallback FPluginCallback = nullptr;
    QString FAnswer;
};
