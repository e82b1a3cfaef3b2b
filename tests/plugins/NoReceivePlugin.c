/* A library that has RegisterPlugin but lacks ReceiveCallback. */
#include "plugins/TovelEditorPlugin.h"

TOVEL_PLUGIN_EXPORT uint8_t TOVEL_PLUGIN_CALL RegisterPlugin(int32_t pluginId, THostCallback hostCallback)
{
    (void)pluginId;
    (void)hostCallback;
    return 1;
}
