/* Brindle: inserts newly generated GUIDs at the caret, bare or in braces,
   from a sub-menu of the editor's pop-up menu. */
#include "plugins/TovelEditorPlugin.h"

#include <stddef.h>
#include <string.h>
#include <uuid/uuid.h>

/* Room for a picture path; a longer plug-in directory leaves the items
   without pictures. */
enum { PathCapacity = 4096 };

/* Both are set once by RegisterPlugin. Each request to the host goes through Host with this
   PluginId. */
static int32_t PluginId;
static THostCallback Host;

static const TovelChar Empty[] = u"";
static const TovelChar SpanishDescription[] =
    u"Sencillo y útil plugin para el menú del editor que le permite obtener los GUID (Global Unique Identifiers) "
    u"que necesite.";

/* Counts TovelChar units up to the terminating zero; a null text has length 0. */
static size_t TextLength(const TovelChar* text)
{
    size_t length = 0;
    if (text)
        while (text[length])
            ++length;
    return length;
}

/* Returns 1 only when both texts are non-null and equal unit by unit, so a null never matches, not
   even another null. */
static int SameText(const TovelChar* a, const TovelChar* b)
{
    if (!a || !b)
        return 0;
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

static const TovelChar* Ask(int32_t code, const TovelChar* const* params, int32_t count)
{
    /* The host takes the index of the last parameter, hence count - 1, which is -1 when there are
       none. A null answer becomes the empty text, so callers never test for null. */
    const TovelChar* answer = Host(PluginId, code, params, count - 1);
    return answer ? answer : Empty;
}

static int IsSpanish(void)
{
    /* Only the exact tag "es-ES" counts as Spanish. */
    return SameText(Ask(HOST_GET_LANGUAGE, NULL, 0), u"es-ES");
}

/* `directory` + "Images/" + `name` + ".bmp" into `path`; empty when it does
   not fit. */
static void PicturePath(const char* name, TovelChar* path)
{
    static const char folder[] = "Images/";
    static const char extension[] = ".bmp";
    const TovelChar* directory = Ask(HOST_GET_PLUGIN_DIRECTORY, NULL, 0);
    const size_t directoryLength = TextLength(directory);
    const size_t nameLength = strlen(name);
    path[0] = 0;
    /* sizeof counts each literal's terminating zero, which leaves room for the final 0. For
       example, a 4000-unit directory and a 10-character name need 4000 + 8 + 10 + 5 = 4023, which
       fits within 4096. */
    if (directoryLength + sizeof folder + nameLength + sizeof extension > PathCapacity)
        return;
    TovelChar* out = path;
    /* Copies the directory without its terminator; the pieces after it follow directly. */
    memcpy(out, directory, directoryLength * sizeof(TovelChar));
    out += directoryLength;
    for (const char* in = folder; *in; ++in)
        *out++ = (TovelChar)*in;
    for (const char* in = name; *in; ++in)
        *out++ = (TovelChar)*in;
    for (const char* in = extension; *in; ++in)
        *out++ = (TovelChar)*in;
    *out = 0;
}

static void BuildMenu(void)
{
    /* The identifier text is the host's and stays valid while we are loaded. */
    const TovelChar* id = Ask(HOST_GET_PLUGIN_ID, NULL, 0);
    const int spanish = IsSpanish();
    const TovelChar* name = Ask(HOST_GET_PLUGIN_NAME, NULL, 0);
    TovelChar picture[PathCapacity];

    PicturePath("PluginItem", picture);
    /* The two sub-items below give this item's "1001" as their fourth field, and MenuItemClick
       acts on their "1002" and "1003". */
    const TovelChar* top[] = {id, u"4", u"1001", name, picture, u"False"};
    Ask(HOST_ADD_MENU_ITEM, top, 6);

    PicturePath("GUIDNBItem", picture);
    const TovelChar* bare[] = {id, u"4", u"1003", u"1001", spanish ? u"Nuevo GUID" : u"New GUID", picture, u"False"};
    Ask(HOST_ADD_SUBMENU_ITEM, bare, 7);

    PicturePath("GUIDItem", picture);
    const TovelChar* braced[] = {id,      u"4", u"1002", u"1001", spanish ? u"Nuevo {GUID}" : u"New {GUID}",
                                 picture, u"False"};
    Ask(HOST_ADD_SUBMENU_ITEM, braced, 7);
}

/* A new GUID as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (38 characters) or,
   without braces, the 36 between them. */
static void NewGuid(int braced, TovelChar* text)
{
    uuid_t uuid;
    /* Holds the 36 characters uuid_unparse_upper writes plus its terminating zero. */
    char digits[37];
    uuid_generate(uuid);
    uuid_unparse_upper(uuid, digits);
    TovelChar* out = text;
    if (braced)
        *out++ = u'{';
    for (const char* in = digits; *in; ++in)
        *out++ = (TovelChar)*in;
    if (braced)
        *out++ = u'}';
    *out = 0;
}

static void MenuItemClick(const TovelChar* const* params, int32_t lastIndex)
{
    /* params[0] must be this plug-in's id and params[1] the item; a lastIndex below 1 means there
       are fewer than two parameters. */
    if (lastIndex < 1 || !params[1])
        return;
    /* Only clicks whose first parameter equals this plug-in's id are handled. */
    if (!SameText(params[0], Ask(HOST_GET_PLUGIN_ID, NULL, 0)))
        return;
    const TovelChar* item = params[1];
    int braced;
    if (SameText(item, u"1002"))
        braced = 1;
    else if (SameText(item, u"1003"))
        braced = 0;
    else
        return;
    /* 40 units cover the 38 braced characters and the terminator. */
    TovelChar guid[40];
    NewGuid(braced, guid);
    const TovelChar* insert[] = {guid};
    Ask(HOST_INSERT_TEXT, insert, 1);
}

TOVEL_PLUGIN_EXPORT uint8_t TOVEL_PLUGIN_CALL RegisterPlugin(int32_t pluginId, THostCallback hostCallback)
{
    /* Returning 1 accepts the registration; the stored callback serves every later Ask. */
    PluginId = pluginId;
    Host = hostCallback;
    return 1;
}

TOVEL_PLUGIN_EXPORT const TovelChar* TOVEL_PLUGIN_CALL ReceiveCallback(int32_t code, const TovelChar* const* params,
                                                                       int32_t lastIndex)
{
    /* Every case but the description returns the empty text. */
    switch (code) {
    case PLUGIN_INITIALIZE:
        BuildMenu();
        break;
    case PLUGIN_GET_DESCRIPTION:
        /* The host's text stays valid while we are loaded. */
        return IsSpanish() ? SpanishDescription : Ask(HOST_GET_PLUGIN_DESCRIPTION, NULL, 0);
    case PLUGIN_MENU_ITEM_CLICK:
        MenuItemClick(params, lastIndex);
        break;
    default:
        break;
    }
    return Empty;
}
