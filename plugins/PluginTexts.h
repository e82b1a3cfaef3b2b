#pragma once

#include "plugins/TovelEditorPlugin.h"

#include <QString>
#include <QStringList>

#include <vector>

// Texts across the plug-in boundary. What a plug-in hands over is read with
// a bound and a null pointer is an empty text, so a plug-in that forgets a
// terminator or a result cannot take the host down with it.
class TPluginTexts
{
public:
    TPluginTexts() = delete;

    static QString FromPlugin(const TovelChar* text, qsizetype bound = TOVEL_PLUGIN_MAX_TEXT);
    // The list a plug-in passes as (first element, last index). An address of
    // null or a last index below -1 is an empty list; one longer than
    // `maxCount` is cut there.
    static QStringList ListFromPlugin(const TovelChar* const* texts, int32_t lastIndex, int32_t maxCount);
    // Longest texts a plug-in's menu captions and names, and its
    // descriptions, are shown with: laying out megabytes freezes the window.
    static constexpr qsizetype CaptionBound = 256;
    static constexpr qsizetype DescriptionBound = 4096;
    // `text` cut at `bound` characters, with an ellipsis when it was cut.
    static QString ForDisplay(const QString& text, qsizetype bound);
    // The host's own texts as a plug-in reads them; valid while `text` lives
    // unchanged.
    static const TovelChar* ToPlugin(const QString& text);
    static const TovelChar* Empty();

    // Exactly "True"; anything else is false.
    static bool IsTrue(const QString& text);
    static QString FromBool(bool value);
    // A decimal integer ("01001" is 1001); false for anything else.
    static bool ToInteger(const QString& text, int* value);
};

// A list of texts laid out for a plug-in while it lives.
class TPluginTextList
{
public:
    explicit TPluginTextList(const QStringList& texts);

    const TovelChar* const* First() const { return FPointers.empty() ? nullptr : FPointers.data(); }
    int32_t LastIndex() const { return int32_t(FPointers.size()) - 1; }

private:
    QStringList FTexts;
    std::vector<const TovelChar*> FPointers;
};
