/* A plug-in for the host's tests: it builds a small menu, records what the
   host tells it, and lets a test send any request through it. The test
   reaches it with dlopen on the same file, which yields the host's copy. */
#include "plugins/TovelEditorPlugin.h"

#include <stddef.h>
#include <string.h>

#define TEST_EXPORT __attribute__((visibility("default")))

enum { LogCapacity = 8192, AnswerCapacity = 256 };

static int32_t PluginId;
static THostCallback Host;
static uint8_t RegisterAnswer = 1;
static char Log[LogCapacity];
static TovelChar HasOptionsAnswer[AnswerCapacity];
static TovelChar DescriptionAnswer[AnswerCapacity];
static int DescriptionIsNull;

static void Append(const char* text)
{
    const size_t used = strlen(Log);
    const size_t length = strlen(text);
    if (used + length < LogCapacity)
        memcpy(Log + used, text, length + 1);
}

/* A text in the log; what is not ASCII shows as '?'. */
static void AppendText(const TovelChar* text)
{
    char ascii[AnswerCapacity];
    size_t i = 0;
    for (; text && text[i] && i + 1 < AnswerCapacity; ++i)
        ascii[i] = text[i] < 128 ? (char)text[i] : '?';
    ascii[i] = 0;
    Append(ascii);
}

static void AppendNumber(int32_t value)
{
    char digits[16];
    int i = 15;
    digits[i] = 0;
    do {
        digits[--i] = (char)('0' + value % 10);
        value /= 10;
    } while (value && i > 0);
    Append(digits + i);
}

static void Copy(TovelChar* to, const TovelChar* from)
{
    size_t i = 0;
    for (; from && from[i] && i + 1 < AnswerCapacity; ++i)
        to[i] = from[i];
    to[i] = 0;
}

static const TovelChar* Ask(int32_t code, const TovelChar* const* params, int32_t count)
{
    return Host(PluginId, code, params, count - 1);
}

static void BuildMenu(void)
{
    const TovelChar* id = Ask(HOST_GET_PLUGIN_ID, NULL, 0);
    const TovelChar* top[] = {id, u"1", u"7", u"Test item", u"", u"False"};
    Ask(HOST_ADD_MENU_ITEM, top, 6);
    const TovelChar* selection[] = {id, u"4", u"8", u"Needs a selection", u"", u"True"};
    Ask(HOST_ADD_MENU_ITEM, selection, 6);
}

TOVEL_PLUGIN_EXPORT uint8_t TOVEL_PLUGIN_CALL RegisterPlugin(int32_t pluginId, THostCallback hostCallback)
{
    PluginId = pluginId;
    Host = hostCallback;
    Append("register;");
    return RegisterAnswer;
}

TOVEL_PLUGIN_EXPORT const TovelChar* TOVEL_PLUGIN_CALL ReceiveCallback(int32_t code, const TovelChar* const* params,
                                                                       int32_t lastIndex)
{
    AppendNumber(code);
    for (int32_t i = 0; i <= lastIndex; ++i) {
        Append(i == 0 ? ":" : ",");
        AppendText(params[i]);
    }
    Append(";");
    switch (code) {
    case PLUGIN_INITIALIZE:
        BuildMenu();
        break;
    case PLUGIN_HAS_OPTIONS:
        return HasOptionsAnswer;
    case PLUGIN_GET_DESCRIPTION:
        return DescriptionIsNull ? NULL : DescriptionAnswer;
    case PLUGIN_MENU_ITEM_CLICK: {
        /* Back into the host while it waits for this call. */
        const TovelChar* text[] = {u"[clicked]"};
        if (lastIndex >= 1)
            Ask(HOST_INSERT_TEXT, text, 1);
        break;
    }
    default:
        break;
    }
    return u"";
}

/* The test's side. */

TEST_EXPORT void TestPluginSetRegisterAnswer(uint8_t answer)
{
    RegisterAnswer = answer;
}

TEST_EXPORT int32_t TestPluginId(void)
{
    return PluginId;
}

TEST_EXPORT const char* TestPluginLog(void)
{
    return Log;
}

TEST_EXPORT void TestPluginClearLog(void)
{
    Log[0] = 0;
}

/* A null text makes the description answer a null pointer. */
TEST_EXPORT void TestPluginSetAnswers(const TovelChar* hasOptions, const TovelChar* description)
{
    Copy(HasOptionsAnswer, hasOptions);
    Copy(DescriptionAnswer, description);
    DescriptionIsNull = description == NULL;
}

TEST_EXPORT const TovelChar* TestPluginAsk(int32_t code, const TovelChar* const* params, int32_t lastIndex)
{
    return Host(PluginId, code, params, lastIndex);
}
