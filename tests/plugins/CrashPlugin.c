/* A plug-in that takes the host down, for the recovery tests. What it does
   comes from the environment variable TOVEL_CRASH_PLUGIN:
     "edit"                 puts EditedText into the current document when
                            initialized, as if the user typed it;
     "crash-on-initialize"  crashes when initialized;
     "exit-on-initialize"   ends the process when initialized. */
#include "plugins/TovelEditorPlugin.h"

#include <signal.h>
#include <stdlib.h>
#include <string.h>

#define TEST_EXPORT __attribute__((visibility("default")))

static int32_t PluginId;
static THostCallback Host;

static int Mode(const char* name)
{
    const char* mode = getenv("TOVEL_CRASH_PLUGIN");
    return mode && strcmp(mode, name) == 0;
}

/* The test compares the recovered text with this one. */
TEST_EXPORT const TovelChar* CrashPluginEditedText(void)
{
    return u"Unsaved l\u00EDnea one\n\u2713 line two\t\ttabs\nlast line without a break";
}

TOVEL_PLUGIN_EXPORT uint8_t TOVEL_PLUGIN_CALL RegisterPlugin(int32_t pluginId, THostCallback hostCallback)
{
    PluginId = pluginId;
    Host = hostCallback;
    return 1;
}

TOVEL_PLUGIN_EXPORT const TovelChar* TOVEL_PLUGIN_CALL ReceiveCallback(int32_t code, const TovelChar* const* params,
                                                                       int32_t lastIndex)
{
    (void)params;
    (void)lastIndex;
    if (code != PLUGIN_INITIALIZE)
        return u"";
    if (Mode("crash-on-initialize"))
        raise(SIGSEGV);
    if (Mode("exit-on-initialize"))
        exit(3);
    if (Mode("edit")) {
        const TovelChar* text[] = {CrashPluginEditedText()};
        Host(PluginId, HOST_SET_TEXT, text, 0);
    }
    return u"";
}
