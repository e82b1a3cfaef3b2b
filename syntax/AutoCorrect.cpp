/*
 * Corrects words as they are typed, from a wrong-to-right table built from the enabled language
 * word lists. Attach connects the current editor's character-added signal to CharAdded. When a
 * word-ending character is typed, CharAdded takes the word just before it and, if the table holds
 * it, swaps in the right form and emits Corrected.
 */
#include "syntax/AutoCorrect.h"

#include "config/AutoCorrectConfig.h"
#include "syntax/EditorBuffer.h"

#include <Qsci/qsciscintilla.h>

namespace {
bool EndsWord(int character)
{
    const char32_t c = char32_t(character);
    // Any character other than a letter, a digit or an underscore ends a word, spaces and
    // punctuation included.
    return !(QChar::isLetterOrNumber(c) || c == U'_');
}
} // namespace

TAutoCorrect::TAutoCorrect(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("AutoCorrect"));
}

void TAutoCorrect::Clear()
{
    FItems.clear();
}

void TAutoCorrect::AddItems(const QStringList& lines)
{
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(u':');
        // A colon at 0 would give an empty wrong form, and a line without one has no pair; only
        // the first colon splits, so the right form may itself contain colons.
        if (colon <= 0)
            continue;
        const QByteArray wrong = line.left(colon).trimmed().toUtf8();
        // The first entry for a wrong form wins; later duplicates, also those from later lists,
        // are ignored.
        if (!wrong.isEmpty() && !FItems.contains(wrong))
            FItems.insert(wrong, line.mid(colon + 1).trimmed().toUtf8());
    }
}

void TAutoCorrect::LoadLists()
{
    Clear();
    FEnabled = TAutoCorrectConfig::Values.Enabled;
    // When disabled the table stays empty.
    if (!FEnabled)
        return;
    for (const QString& name : TAutoCorrectConfig::GetAvailableLanguages())
        if (TAutoCorrectConfig::IsLanguageEnabled(name))
            AddItems(TAutoCorrectConfig::ReadLanguageWords(name).split(u'\n'));
}

void TAutoCorrect::Attach(QsciScintilla* editor)
{
    if (FEditor == editor)
        return;
    // Only this object's connections to the old editor are dropped, so just one editor is watched
    // at a time.
    if (FEditor)
        disconnect(FEditor, nullptr, this, nullptr);
    FEditor = editor;
    if (editor)
        connect(editor, &QsciScintillaBase::SCN_CHARADDED, this, &TAutoCorrect::CharAdded);
}

void TAutoCorrect::CharAdded(int character)
{
    // Not while a completion list takes the typing.
    if (!FEnabled || FItems.isEmpty() || !FEditor || FEditor->isListActive() || !EndsWord(character))
        return;
    TEditorBuffer buffer(FEditor);
    // The caret sits after the typed character; taking away its UTF-8 length gives the word's end:
    // typing "," after "teh" leaves the caret at 11, so the end is 10 and the word runs back to 7.
    const long end = buffer.Caret() - long(QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1).toUtf8().size());
    long start = end;
    while (start > 0 && TEditorBuffer::IsWordByte(buffer.ByteAt(start - 1)))
        --start;
    // No word bytes precede the character, so there is nothing to correct.
    if (start >= end)
        return;
    const QByteArray wrong = buffer.Bytes({start, end}).toByteArray();
    const auto item = FItems.constFind(wrong);
    if (item == FItems.constEnd())
        return;
    // The right form is copied before the text is replaced.
    const QByteArray right = *item;
    buffer.ReplaceRange({start, end}, right);
    emit Corrected(QString::fromUtf8(wrong), QString::fromUtf8(right));
}
