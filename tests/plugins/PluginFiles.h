#pragma once

#include "plugins/TovelEditorPlugin.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Plug-in directories for a test, in the plug-ins directory of the test's
// home, and a way into the test plug-in the host loaded.
namespace TPluginFiles {
QByteArray Information(const QByteArray& name);
// Makes `dirName` with a copy of `library` and the information file; the
// copy's path. An empty `library` leaves the library out.
QString Install(const QString& dirName, const QString& library, const QByteArray& information);
QString TestPluginLibrary();
} // namespace TPluginFiles

// The test plug-in at `libraryPath`, the same copy the host loads or loaded.
class TTestPlugin
{
public:
    explicit TTestPlugin(const QString& libraryPath);
    ~TTestPlugin();
    TTestPlugin(const TTestPlugin&) = delete;
    TTestPlugin& operator=(const TTestPlugin&) = delete;

    void SetRegisterAnswer(bool accept);
    void SetAnswers(const char16_t* hasOptions, const char16_t* description);
    int Id() const;
    QString Log() const;
    void ClearLog();
    // A request sent by the plug-in; a null answer shows as "<null>".
    QString Ask(int code, const QStringList& params = {}) const;
    const TovelChar* AskRaw(int code, const TovelChar* const* params, int32_t lastIndex) const;

private:
    void* FHandle;
};
