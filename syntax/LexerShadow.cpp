/*
 * Keeps a private QsciScintillaBase whose text is a prefix copy of the editor's text, so a
 * Scintilla lexer can style it out of sight. Invalidate lowers FValidTo when the editor changes.
 * Append overwrites everything from FValidTo on. Styles colourises from the start of the line
 * where styling stopped and copies the style bytes out of SCI_GETSTYLEDTEXT. SkipTo advances the
 * styled end without lexing. FPadding counts the guard line end kept after the text, which Append
 * leaves in place and Styles lexes too.
 */
#include "syntax/LexerShadow.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>

namespace {

// Scintilla's Sci_TextRange, which QScintilla does not install.
struct TTextRange {
    // Min and Max bound the byte range; Text receives each byte followed by its style byte, then
    // two zero bytes.
    long Min;
    long Max;
    char* Text;
};

} // namespace

TLexerShadow::TLexerShadow(const char* lexerName, const std::vector<TKeywordList>& keywords,
                           const std::vector<TLexerProperty>& properties, bool guarded)
    : FDocument(std::make_unique<QsciScintillaBase>())
{
    QsciScintillaBase& document = *FDocument;
    // Code page 0 makes a guarded lexer see single bytes instead of UTF-8 characters.
    document.SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE, guarded ? 0UL : (unsigned long)QsciScintillaBase::SC_CP_UTF8);
    if (guarded) {
        document.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, "\n");
        // Append subtracts FPadding from the length, so the "\n" set here stays after every later
        // text.
        FPadding = 1;
    }
    // Append replaces text over and over; with collection off those replacements are not recorded
    // for undo.
    document.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
    // Nothing listens to the shadow's changes.
    document.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0UL);
    document.SendScintilla(QsciScintillaBase::SCI_SETLEXERLANGUAGE, lexerName);
    for (const TKeywordList& list : keywords)
        document.SendScintilla(QsciScintillaBase::SCI_SETKEYWORDS, uintptr_t(list.Index), list.Words.c_str());
    for (const TLexerProperty& property : properties)
        document.SendScintilla(QsciScintillaBase::SCI_SETPROPERTY, property.Name, property.Value);
}

TLexerShadow::~TLexerShadow() = default;

void TLexerShadow::Invalidate(long position)
{
    // Only ever lowers the mark: with FValidTo 500, Invalidate(120) gives 120, and a later
    // Invalidate(800) leaves 120.
    FValidTo = std::min(FValidTo, position);
}

void TLexerShadow::Append(const char* text, long length)
{
    QsciScintillaBase& document = *FDocument;
    const long documentLength = document.SendScintilla(QsciScintillaBase::SCI_GETLENGTH) - FPadding;
    // With 1000 bytes of text plus the guard, FValidTo 400 and 50 bytes appended, bytes 400..999
    // become the 50 new ones, leaving 450 bytes plus the guard and FValidTo 450.
    document.SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, (unsigned long)FValidTo);
    document.SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, (unsigned long)documentLength);
    document.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, (unsigned long)length, text);
    FValidTo += length;
}

void TLexerShadow::SkipTo(long position)
{
    QsciScintillaBase& document = *FDocument;
    const long endStyled = document.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
    if (endStyled >= position)
        return;
    // Marks [endStyled, position) with style 0, so the next Styles call starts lexing from the
    // line holding `position`.
    document.SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, (unsigned long)endStyled, 0L);
    document.SendScintilla(QsciScintillaBase::SCI_SETSTYLING, (unsigned long)(position - endStyled), 0L);
}

void TLexerShadow::Styles(long start, long end, char* styles)
{
    QsciScintillaBase& document = *FDocument;
    // Lex from the start of the line where styling stopped, as Scintilla
    // itself does, so the lexer starts from a state it left.
    const long endStyled = document.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
    const long lexFrom = document.SendScintilla(
        QsciScintillaBase::SCI_POSITIONFROMLINE,
        (unsigned long)document.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, (unsigned long)endStyled));
    // A guarded lexer lexes its line end after the text as well: some stop
    // the program when their range ends inside a token (Ruby's "?\").
    const long lexTo = FPadding ? long(document.SendScintilla(QsciScintillaBase::SCI_GETLENGTH)) : end;
    // Lexing is skipped only when the line where styling stopped starts at or after `end`.
    if (lexFrom < end)
        document.SendScintilla(QsciScintillaBase::SCI_COLOURISE, (unsigned long)lexFrom, lexTo);

    const size_t length = size_t(end - start);
    // Two bytes per position plus the two terminating zero bytes; for 3 bytes the buffer reads c0
    // s0 c1 s1 c2 s2 0 0.
    FStyledText.resize(2 * length + 2);
    TTextRange range{start, end, FStyledText.data()};
    document.SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, 0UL, static_cast<void*>(&range));
    // Style bytes sit at the odd offsets.
    for (size_t i = 0; i < length; ++i)
        styles[i] = FStyledText[2 * i + 1];
}
