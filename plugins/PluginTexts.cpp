/*
 * Converts texts between QString and the null-terminated UTF-16 form used at the plug-in boundary.
 * A plug-in's texts are read with a bound, and the host's own texts are handed out as pointers
 * into QString data. TPluginTextList keeps its own copy of a list, so the pointers it lays out
 * stay valid for as long as the list lives.
 */
#include "plugins/PluginTexts.h"

#include <algorithm>

QString TPluginTexts::FromPlugin(const TovelChar* text, qsizetype bound)
{
    if (!text)
        return {};
    qsizetype length = 0;
    // A text with no terminator stops at `bound` code units instead of running on.
    while (length < bound && text[length])
        ++length;
    return QString::fromUtf16(text, length);
}

QString TPluginTexts::ForDisplay(const QString& text, qsizetype bound)
{
    return text.size() <= bound ? text : text.left(bound) + QChar(0x2026);
}

QStringList TPluginTexts::ListFromPlugin(const TovelChar* const* texts, int32_t lastIndex, int32_t maxCount)
{
    QStringList list;
    if (!texts || lastIndex < 0)
        return list;
    // For a request taking 6 entries, a last index of 100 reads entries 0 to 5 only, and a last
    // index of 3 reads 4 entries.
    const int32_t count = std::min(lastIndex, maxCount - 1) + 1;
    for (int32_t i = 0; i < count; ++i)
        list.append(FromPlugin(texts[i]));
    return list;
}

const TovelChar* TPluginTexts::ToPlugin(const QString& text)
{
    // A QString's data ends with a null, but an empty one may have no data.
    return text.isEmpty() ? Empty() : reinterpret_cast<const TovelChar*>(text.utf16());
}

const TovelChar* TPluginTexts::Empty()
{
    // A literal has static storage, so this pointer never dangles.
    return u"";
}

bool TPluginTexts::IsTrue(const QString& text)
{
    return text == u"True";
}

QString TPluginTexts::FromBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool TPluginTexts::ToInteger(const QString& text, int* value)
{
    // Signs and blanks are not part of an identifier.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}

TPluginTextList::TPluginTextList(const QStringList& texts)
    : FTexts(texts)
{
    FPointers.reserve(size_t(FTexts.size()));
    for (const QString& text : std::as_const(FTexts))
        FPointers.push_back(TPluginTexts::ToPlugin(text));
}
