/*
 * The whole contract between Tovel Editor and a plug-in library.
 *
 * Plain C (C11 or later, or C++): a plug-in includes this header and nothing
 * else of the editor, and links against nothing of it.
 *
 * Files. A plug-in lives in its own directory under the user's plug-ins
 * directory ("~/Documents/TovelEditor/Plugins/<directory name>/"); the
 * directory's name is the key of its activation in "Plugins.ini". The
 * directory is a plug-in only when it holds both TOVEL_PLUGIN_LIBRARY_NAME and
 * TOVEL_PLUGIN_INFORMATION_NAME. The information file is an INI file with the
 * section [Plugin] and the keys Name, Version, Description, AuthorName,
 * AuthorEmail (all required, not blank) and AuthorURL (optional); it is read
 * as UTF-8 or UTF-16 when it starts with a byte-order mark, otherwise as
 * windows-1252. Values are trimmed.
 *
 * Texts. Every text is a null-terminated string of UTF-16 code units
 * (TovelChar is char16_t). A text result is never a null pointer: "no result"
 * is the empty text. Nothing allocated by one side is freed by the other;
 * whoever keeps a text beyond a call copies it.
 *   - Texts the host answers to HOST_GET_PLUGIN_ID .. HOST_GET_PLUGIN_AUTHOR_URL
 *     stay valid while the plug-in is loaded; every other text the host answers
 *     stays valid until the plug-in's next call of the host callback.
 *   - A text the plug-in answers from ReceiveCallback must stay valid until
 *     the host calls the plug-in again; the host copies it at once.
 *   - Parameter texts, in both directions, are valid during the call only.
 *   - The host reads a plug-in's text up to TOVEL_PLUGIN_MAX_TEXT code units
 *     and treats a null pointer where a text is expected as the empty text.
 *
 * Text lists. The parameters of a message are a list of texts passed as two
 * arguments: the address of its first element and the index of its last
 * element (count - 1; -1 for an empty list, whose address is not read).
 * Booleans are the texts "True" and "False"; exactly "True" is true.
 *
 * Identifiers. The host numbers the plug-ins it finds 1, 2, ... for one run;
 * a plug-in keeps the number RegisterPlugin gives it and passes it to every
 * host call, and must not store it across runs. Its text form is decimal.
 * Menu item identifiers are decimal integers chosen by the plug-in, unique
 * among its own items, compared by value ("01001" names item 1001).
 *
 * Threads. Every call in both directions happens on the host's main thread.
 * A plug-in may call the host from inside ReceiveCallback (the host answers
 * before returning); a call from another thread is answered with the empty
 * text and does nothing.
 */
#ifndef TOVEL_EDITOR_PLUGIN_H
#define TOVEL_EDITOR_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#else
#include <uchar.h>
#endif

/* One UTF-16 code unit. */
typedef char16_t TovelChar;

/* The two files of a plug-in directory. */
#if defined(_WIN32)
#define TOVEL_PLUGIN_LIBRARY_NAME "TovelEditor.Plugin.dll"
#else
#define TOVEL_PLUGIN_LIBRARY_NAME "TovelEditor.Plugin.so"
#endif
#define TOVEL_PLUGIN_INFORMATION_NAME "TovelEditor.Plugin.ini"

/* The longest text, in code units, the host reads from a plug-in; the rest of
   a longer one is cut off. */
#define TOVEL_PLUGIN_MAX_TEXT (64 * 1024 * 1024)

/* One calling convention for the two exports and the host callback. */
#if defined(_WIN32)
#define TOVEL_PLUGIN_CALL __cdecl
#define TOVEL_PLUGIN_EXPORT __declspec(dllexport)
#else
#define TOVEL_PLUGIN_CALL
#define TOVEL_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

/* Menu locations: the "Plugins" item a menu request puts an item under. */
#define TOVEL_MENU_MAIN "1"         /* the main menu's "Plugins" menu */
#define TOVEL_MENU_PROGRAM_POPUP "2" /* the tabbed area's pop-up menu */
#define TOVEL_MENU_TABS_POPUP "3"    /* the document tabs' pop-up menu */
#define TOVEL_MENU_EDITOR_POPUP "4"  /* the editor's pop-up menu */

/* The host's callback. `pluginId` is the number RegisterPlugin received,
   `code` one of TovelHostRequest, `params` the list's first element and
   `lastIndex` its last index. The answer belongs to the host (see Texts). */
typedef const TovelChar*(TOVEL_PLUGIN_CALL* THostCallback)(int32_t pluginId, int32_t code,
                                                            const TovelChar* const* params,
                                                            int32_t lastIndex);

/* The plug-in's ReceiveCallback. The answer belongs to the plug-in. */
typedef const TovelChar*(TOVEL_PLUGIN_CALL* TPluginCallback)(int32_t code, const TovelChar* const* params,
                                                              int32_t lastIndex);

/* The plug-in's RegisterPlugin: 1 accepts the registration, 0 refuses it. */
typedef uint8_t(TOVEL_PLUGIN_CALL* TRegisterPlugin)(int32_t pluginId, THostCallback hostCallback);

/* Host to plug-in: the codes of ReceiveCallback. A plug-in answers codes it
   does not handle with the empty text. */
enum TovelPluginMessage {
    /* No parameters; answer ignored. Once, after start-up opened the first
       documents: the moment to add menu items. */
    PLUGIN_INITIALIZE = 10001,
    /* No parameters; answer "True" when the plug-in has an options dialog. */
    PLUGIN_HAS_OPTIONS = 10002,
    /* No parameters; answer ignored. The plug-in shows its options dialog. */
    PLUGIN_SHOW_OPTIONS = 10003,
    /* No parameters; answer the description in the interface language. */
    PLUGIN_GET_DESCRIPTION = 10004,
    /* [0] plug-in identifier text, [1] menu item identifier; answer ignored.
       Only the owner of the chosen item receives it. */
    PLUGIN_MENU_ITEM_CLICK = 20001,
    /* No parameters; answer ignored. To every plug-in when a menu holding
       plug-in items opens while a document is current, after the host set the
       items' enabled state: the moment for HOST_UPDATE_MENU_ITEM. */
    PLUGIN_MENU_POPUP = 20002
};

/* Plug-in to host: the codes of the host callback. Each answers the empty
   text unless a result is given. A request with an unknown code, an unknown
   plug-in identifier or fewer parameters than listed does nothing. */
enum TovelHostRequest {
    /* No parameters. Results: the caller's identifier as decimal text, then
       the values of its information file, then the directory holding its
       library with a trailing separator. Valid while the plug-in is loaded. */
    HOST_GET_PLUGIN_ID = 10001,
    HOST_GET_PLUGIN_NAME = 10002,
    HOST_GET_PLUGIN_VERSION = 10003,
    HOST_GET_PLUGIN_DESCRIPTION = 10004,
    HOST_GET_PLUGIN_AUTHOR_NAME = 10005,
    HOST_GET_PLUGIN_AUTHOR_EMAIL = 10006,
    HOST_GET_PLUGIN_AUTHOR_URL = 10007,
    HOST_GET_PLUGIN_DIRECTORY = 10008,
    /* No parameters; the interface language, such as "en-US" or "es-ES". */
    HOST_GET_LANGUAGE = 20001,
    /* No parameters; the main window's native handle as unsigned decimal
       text ("0" where the platform has none). */
    HOST_GET_MAIN_WINDOW = 20003,
    /* [0] base name; the full path of "<base name>.ini" in the editor's
       settings directory when that file exists, else empty. */
    HOST_GET_CONFIG_FILE = 20004,
    /* [0] plug-in identifier text, [1] location, [2] new item's identifier,
       [3] caption, [4] picture file path, [5] "True": enabled only while text
       is selected. Appends a top item under the location's "Plugins" item and
       shows that item. */
    HOST_ADD_MENU_ITEM = 30001,
    /* [0] plug-in identifier text, [1] location, [2] new item's identifier,
       [3] parent item's identifier, [4] caption, [5] picture file path,
       [6] "True": enabled only while text is selected. Appends the item under
       the plug-in's item [3] of the location's menu (parents before
       children); shows the location's "Plugins" item even without a match. */
    HOST_ADD_SUBMENU_ITEM = 30002,
    /* [0] plug-in identifier text, [1] location, [2] item's identifier,
       [3] new caption, [4] new picture file path, [5] "True": enabled only
       while text is selected. Changes an item below the location's "Plugins"
       item; a picture that cannot be loaded keeps the old one. */
    HOST_UPDATE_MENU_ITEM = 30003,
    /* The requests below act on the current document (the active editor tab)
       and do nothing, answering empty, when there is none. */
    /* No parameters; the language name of the document's highlighter. */
    HOST_GET_SYNTAX_NAME = 40001,
    /* No parameters; the whole text. */
    HOST_GET_TEXT = 40002,
    /* [0] text; replaces the whole text as one undoable step. */
    HOST_SET_TEXT = 40003,
    /* No parameters; the selected text. */
    HOST_GET_SELECTED_TEXT = 40004,
    /* [0] text; replaces the selection, or inserts at the caret without one. */
    HOST_SET_SELECTED_TEXT = 40005,
    /* [0] text; appends the text as a new last line. */
    HOST_APPEND_LINE = 40006,
    /* [0] text; inserts at the caret as a block, as one undoable step: a
       selection stays, and each further line of the text goes into the next
       line at the caret's column. */
    HOST_INSERT_TEXT = 40007
};

/* The two exports of a plug-in library, looked up by these names. */

/* Called once, right after loading: keep both values for every later call.
   Answer 1 to accept the registration, 0 to refuse it (the plug-in is then
   never called again). */
TOVEL_PLUGIN_EXPORT uint8_t TOVEL_PLUGIN_CALL RegisterPlugin(int32_t pluginId, THostCallback hostCallback);

/* The host's messages (TovelPluginMessage). The parameter texts are the
   host's, valid during the call; the answer is the plug-in's. */
TOVEL_PLUGIN_EXPORT const TovelChar* TOVEL_PLUGIN_CALL ReceiveCallback(int32_t code, const TovelChar* const* params,
                                                                       int32_t lastIndex);

#ifdef __cplusplus
}
#endif

#endif /* TOVEL_EDITOR_PLUGIN_H */
