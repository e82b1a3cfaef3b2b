/*
 * Sets up plug-in directories for tests and lets a test call straight into the test plug-in
 * library. Install makes a directory under the plug-ins directory holding a library copy and an
 * information file, and returns the copy's path. TTestPlugin opens that same path with dlopen,
 * which returns the copy the host already loaded, so its setters, log and requests act on the
 * host's instance.
 */
#include "tests/plugins/PluginFiles.h"

#include "config/GeneralConfig.h"
#include "plugins/PluginTexts.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <dlfcn.h>

// Name, Description and AuthorURL carry `name`, so Information("B") yields Name=B; the other keys
// are the same for every plug-in.
QByteArray TPluginFiles::Information(const QByteArray& name)
{
    return "[Plugin]\nName=" + name + "\nVersion=1.2\nDescription=Does " + name
           + " things.\nAuthorName=Ann Author\nAuthorEmail=ann@example.org\nAuthorURL=https://example.org/" + name
           + "\n";
}

QString TPluginFiles::Install(const QString& dirName, const QString& library, const QByteArray& information)
{
    const QString dir = TGeneralConfig::GetPluginsDir() + dirName + u'/';
    QDir().mkpath(dir);
    const QString target = dir + QStringLiteral(TOVEL_PLUGIN_LIBRARY_NAME);
    if (!library.isEmpty())
        QFile::copy(library, target);
    // A null array writes no information file, while an empty non-null one writes a zero-byte
    // file.
    if (!information.isNull()) {
        QFile file(dir + QStringLiteral(TOVEL_PLUGIN_INFORMATION_NAME));
        if (file.open(QIODevice::WriteOnly))
            file.write(information);
    }
    // The library path is returned even when nothing was copied, so a test can write its own file
    // there.
    return target;
}

QString TPluginFiles::TestPluginLibrary()
{
    return QStringLiteral(TOVEL_TEST_PLUGIN);
}

namespace {
template <class TFunction>
TFunction Symbol(void* handle, const char* name)
{
    return reinterpret_cast<TFunction>(dlsym(handle, name));
}
} // namespace

// RTLD_NOW resolves every symbol at load time. A failed load ends the whole test run through
// qFatal.
TTestPlugin::TTestPlugin(const QString& libraryPath)
    : FHandle(dlopen(QFile::encodeName(libraryPath).constData(), RTLD_NOW | RTLD_LOCAL))
{
    if (!FHandle)
        qFatal("cannot load the test plug-in: %s", dlerror());
}

TTestPlugin::~TTestPlugin()
{
    dlclose(FHandle);
}

void TTestPlugin::SetRegisterAnswer(bool accept)
{
    Symbol<void (*)(uint8_t)>(FHandle, "TestPluginSetRegisterAnswer")(accept ? 1 : 0);
}

void TTestPlugin::SetAnswers(const char16_t* hasOptions, const char16_t* description)
{
    Symbol<void (*)(const TovelChar*, const TovelChar*)>(FHandle, "TestPluginSetAnswers")(hasOptions, description);
}

int TTestPlugin::Id() const
{
    return Symbol<int32_t (*)()>(FHandle, "TestPluginId")();
}

QString TTestPlugin::Log() const
{
    return QString::fromLatin1(Symbol<const char* (*)()>(FHandle, "TestPluginLog")());
}

void TTestPlugin::ClearLog()
{
    Symbol<void (*)()>(FHandle, "TestPluginClearLog")();
}

const TovelChar* TTestPlugin::AskRaw(int code, const TovelChar* const* params, int32_t lastIndex) const
{
    using TAsk = const TovelChar* (*)(int32_t, const TovelChar* const*, int32_t);
    // params and lastIndex are passed on unchecked, so a test can send a list shorter than
    // lastIndex claims.
    return Symbol<TAsk>(FHandle, "TestPluginAsk")(code, params, lastIndex);
}

QString TTestPlugin::Ask(int code, const QStringList& params) const
{
    const TPluginTextList list(params);
    const TovelChar* answer = AskRaw(code, list.First(), list.LastIndex());
    // A null answer becomes "<null>" so a test can tell it apart from an empty answer.
    return answer ? QString::fromUtf16(answer) : QStringLiteral("<null>");
}
