/*
 * Styles a range for a language whose Scintilla lexer needs help. styleText widens the range to
 * whole lines and back to where the host copy is still valid, then copies the text into scratch
 * buffers that are all indexed from the range start. The steps run in a fixed order. ScanText
 * marks PHP and Smarty bytes, fills the fixed-column mask and records per-line states. StyleHost
 * then lexes the masked copy, and StyleColumns, StyleSheets, the PHP pass and the Smarty overlay
 * paint over its result. The line states and styles are then written back to the editor, so a
 * later call can resume at any line.
 */
#include "syntax/LayeredLexer.h"

#include "syntax/FixedColumns.h"
#include "syntax/LexerShadow.h"
#include "syntax/PhpBlocks.h"
#include "syntax/SmartyTags.h"
#include "syntax/StyleElements.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

using K = TAttributeKind;

// Line states: the text scanner's (PHP blocks or Smarty tags) in the low
// byte, the style-sheet scanner's above it.
constexpr int TextStateMask = 0xFF;
constexpr int SheetStateShift = 8;

// Scintilla's COBOL lexer styles words of no list as identifiers (SCE_C_IDENTIFIER).
constexpr char CobolIdentifier = 11;

// Does a linear search of the language's settings, returning the first value whose key matches, or
// null when the setting is not made.
const char* SettingOf(const TSyntaxLanguage& language, const char* name)
{
    for (const auto& [key, value] : language.Settings)
        if (std::strcmp(key, name) == 0)
            return value;
    return nullptr;
}

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// Where the line starting at `at` ends: its line feed, or `n`.
size_t LineEnd(const char* text, size_t at, size_t n)
{
    const void* feed = std::memchr(text + at, '\n', n - at);
    // The index returned is that of the feed itself, so callers continue at eol + 1; with no feed
    // it is n, and at = n + 1 then ends their loops.
    return feed ? size_t(static_cast<const char*>(feed) - text) : n;
}

// OR-ing with 0x20 folds ASCII upper case to lower, e.g. 'E' (0x45) becomes 'e' (0x65); digits do
// not pass, so the dot of "1.5" stays a dot for Eiffel's number.
bool IsWordStart(unsigned char c) { return c == '_' || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }

// Line breaks are kept so the blanked copy has the same lines and positions as the text; `out`
// must hold `length` bytes.
void Blank(const char* text, size_t length, char* out)
{
    for (size_t i = 0; i < length; ++i)
        out[i] = IsLineBreak(text[i]) ? text[i] : ' ';
}

// Appends another lexer's groups with their styles moved by `offset`, e.g. CSS style 5 with offset
// 128 becomes 133. Names are collected apart and the group's Name is left null, because later
// push_backs may move the strings.
void AddGroups(std::vector<TStyleGroup>& groups, std::vector<std::string>& names,
               const std::vector<TStyleGroup>& more, const char* prefix, int offset)
{
    for (const TStyleGroup& group : more) {
        names.push_back(std::string(prefix) + group.Name);
        TStyleGroup shifted{nullptr, group.Kind, {}};
        for (int style : group.Styles)
            shifted.Styles.push_back(style + offset);
        groups.push_back(shifted);
    }
}

const std::vector<TStyleGroup> SmartyGroups{
    {"Smarty Comment", K::Comment, {TLayeredLexer::SmartyStyles + TSmartyTags::StyleComment}},
    {"Smarty Delimiter", K::Preprocessor, {TLayeredLexer::SmartyStyles + TSmartyTags::StyleDelimiter}},
    {"Smarty Identifier", K::Identifier, {TLayeredLexer::SmartyStyles + TSmartyTags::StyleIdentifier}},
    {"Smarty Number", K::Number, {TLayeredLexer::SmartyStyles + TSmartyTags::StyleNumber}},
    {"Smarty Reserved Word", K::Keyword, {TLayeredLexer::SmartyStyles + TSmartyTags::StyleKeyword}},
    {"Smarty Space", K::Space, {TLayeredLexer::SmartyStyles + TSmartyTags::StyleSpace}},
    {"Smarty String", K::String, {TLayeredLexer::SmartyStyles + TSmartyTags::StyleString}},
    {"Smarty Symbol", K::Symbol, {TLayeredLexer::SmartyStyles + TSmartyTags::StyleSymbol}},
    {"Smarty Variable", K::Variable, {TLayeredLexer::SmartyStyles + TSmartyTags::StyleVariable}},
};

const std::vector<TStyleGroup> CobolAreaGroups{
    {"Area A Identifier", K::Other, {TLayeredLexer::AreaAWordStyle}},
    {"Identification Area", K::Comment, {TLayeredLexer::IdentificationStyle}},
    {"Sequence Area", K::Comment, {TLayeredLexer::SequenceStyle}},
};

// Scintilla's lexers that do not end on every text. Modula-3's asks isalpha()
// about characters beyond 255 and, told yes, takes a word of no letters and
// never moves on; Ruby's, Standard ML's and LaTeX's style past the end of a
// text that stops inside a token, which Scintilla's checks stop the program for.
// A fuzz target runs every lexer we configure; one it finds failing goes here.
bool LexerNeedsGuard(const char* lexerName)
{
    for (const char* name : {"modula", "ruby", "SML", "latex"})
        if (std::strcmp(lexerName, name) == 0)
            return true;
    return false;
}

// The hypertext and xml lexers style PHP themselves, so for them the PHP groups come from the
// host's own list and the PHP offset is 0.
bool HostLexesPhp(const TSyntaxLanguage& language)
{
    return std::strcmp(language.LexerName, "hypertext") == 0 || std::strcmp(language.LexerName, "xml") == 0;
}

} // namespace

TLayerPlan TLayerPlan::Of(const TSyntaxLanguage& language)
{
    TLayerPlan plan;
    // With no Scintilla lexer the plan stays empty, so Any() is false and the language is not
    // wrapped.
    if (!language.LexerName)
        return plan;
    const char* areaA = SettingOf(language, "AreaAStartPos");
    const char* areaB = SettingOf(language, "AreaBStartPos");
    const char* codeEnd = SettingOf(language, "CodeEndPos");
    // Fixed columns need all three settings; atoi gives 0 for a value that is not a number.
    if (areaA && areaB && codeEnd) {
        plan.FixedColumns = true;
        plan.AreaA = std::atoi(areaA);
        plan.AreaB = std::atoi(areaB);
        plan.CodeEnd = std::atoi(codeEnd);
    }
    plan.FeatureCalls = std::strcmp(language.LexerName, "eiffel") == 0;
    const char* embedded = SettingOf(language, "PhpEmbedded");
    const char* shortTag = SettingOf(language, "PhpShortOpenTag");
    plan.PhpShortOpenTag = shortTag && std::strcmp(shortTag, "1") == 0;
    // A short-open-tag setting of "1" turns PHP blocks on even without "PhpEmbedded".
    plan.PhpBlocks = plan.PhpShortOpenTag || (embedded && std::strcmp(embedded, "1") == 0);
    plan.StyleSheets = std::strcmp(language.LexerName, "hypertext") == 0 && SettingOf(language, "CssVersion");
    const char* left = SettingOf(language, "SmartyLeftDelimiter");
    const char* right = SettingOf(language, "SmartyRightDelimiter");
    // Smarty is planned only when both delimiters are set; otherwise Smarty() stays false.
    if (left && right) {
        plan.SmartyLeft = left;
        plan.SmartyRight = right;
    }
    plan.Guarded = LexerNeedsGuard(language.LexerName);
    return plan;
}

const std::vector<TStyleGroup>& TLayeredLexer::StyleGroups(const TSyntaxLanguage& language)
{
    // One list per language for the program's life: the groups' names point
    // into it.
    struct TGroups {
        std::vector<TStyleGroup> Groups;
        std::vector<std::string> Names;  // of the prefixed groups, in order
    };
    // The cache is keyed by the language's address. std::map nodes never move, so references
    // returned earlier stay valid after later inserts.
    static std::map<const TSyntaxLanguage*, TGroups> cache;
    const auto found = cache.find(&language);
    if (found != cache.end())
        return found->second.Groups;

    TGroups& made = cache[&language];
    const TLayerPlan plan = TLayerPlan::Of(language);
    std::vector<TStyleGroup>& groups = made.Groups;
    groups = ScintillaStyleGroups(language.LexerName);
    if (plan.FixedColumns)
        groups.insert(groups.end(), CobolAreaGroups.begin(), CobolAreaGroups.end());
    // `prefixed` is where the CSS and PHP groups begin. AddGroups pushes one name per group in
    // order, so Names[i - prefixed] belongs to groups[i].
    const size_t prefixed = groups.size();
    if (plan.StyleSheets)
        AddGroups(groups, made.Names, ScintillaStyleGroups("css"), "CSS ", CssStyles);
    if (plan.PhpBlocks && !HostLexesPhp(language))
        AddGroups(groups, made.Names, ScintillaStyleGroups("phpscript"), "PHP ", PhpStyles);
    // Names are pointed at only after every AddGroups call, once `made.Names` no longer grows and
    // its strings no longer move.
    for (size_t i = prefixed; i < groups.size(); ++i)
        groups[i].Name = made.Names[i - prefixed].c_str();
    if (plan.Smarty())
        groups.insert(groups.end(), SmartyGroups.begin(), SmartyGroups.end());
    return groups;
}

TLayeredLexer::TLayeredLexer(const TSyntaxLanguage& language, QObject* parent)
    : QsciLexerCustom(parent)
    , FLanguage(language)
    , FPlan(TLayerPlan::Of(language))
    , FPhpOffset(HostLexesPhp(language) ? 0 : PhpStyles)
    , FHost(std::make_unique<TLexerShadow>(language.LexerName, KeywordLists(language.Keywords, language),
                                         language.Properties, FPlan.Guarded))
{
    // There is one description per style byte, and a style found in two groups takes the later
    // group's name.
    FDescriptions.resize(256);
    for (const TStyleGroup& group : StyleGroups(language))
        for (int style : group.Styles)
            FDescriptions[size_t(style)] = QString::fromLatin1(group.Name);
}

TLayeredLexer::~TLayeredLexer() = default;

const char* TLayeredLexer::language() const
{
    return FLanguage.LanguageName;
}

QString TLayeredLexer::description(int style) const
{
    // Styles outside 0..255 get an empty description.
    return style >= 0 && size_t(style) < FDescriptions.size() ? FDescriptions[size_t(style)] : QString();
}

void TLayeredLexer::Write(TLexerShadow& shadow, long start, const char* lexed, long length)
{
    shadow.Invalidate(start);
    // The gap [ValidTo, start) is filled from the editor's text with blanks that keep line breaks,
    // so the appended bytes land at their document positions in the copy.
    if (shadow.ValidTo() < start) {
        // The copy was skipped there, so it held no part of this layer.
        QsciScintilla* scintilla = editor();
        const long gap = start - shadow.ValidTo();
        const auto* text = reinterpret_cast<const char*>(scintilla->SendScintilla(
            QsciScintillaBase::SCI_GETRANGEPOINTER, (unsigned long)shadow.ValidTo(), gap));
        std::vector<char> blanks(size_t(gap), ' ');
        Blank(text, size_t(gap), blanks.data());
        shadow.Append(blanks.data(), gap);
    }
    shadow.Append(lexed, length);
}

void TLayeredLexer::StyleMarked(TLexerShadow& shadow, long start, const char* text, long length, const char* marks,
                                int offset, bool skipUnmarkedLines)
{
    const size_t n = size_t(length);
    // FLexed is reused here as this layer's input, which only works because StyleHost has already
    // handed its copy to the host.
    for (size_t i = 0; i < n; ++i)
        FLexed[i] = marks[i] || IsLineBreak(text[i]) ? text[i] : ' ';
    Write(shadow, start, FLexed.data(), length);
    // PHP takes this whole-range path, so a block left open on one line carries on into the next.
    if (!skipUnmarkedLines) {
        shadow.Styles(start, start + length, FLayerStyles.data());
    } else {
        // Lex only the runs of lines that hold marked bytes: the blanks
        // between them cost as much to lex as text.
        size_t at = 0;
        while (at < n) {
            const void* mark = std::memchr(marks + at, 1, n - at);
            if (!mark)
                break;
            size_t from = size_t(static_cast<const char*>(mark) - marks);
            while (from > at && text[from - 1] != '\n')
                --from;
            size_t to = from;
            while (to < n) {
                // The min keeps a last line that has no feed from running past `n`.
                const size_t next = std::min(LineEnd(text, to, n) + 1, n);
                if (!std::memchr(marks + to, 1, next - to))
                    break;
                to = next;
            }
            shadow.SkipTo(start + long(from));
            shadow.Styles(start + long(from), start + long(to), FLayerStyles.data() + from);
            at = to;
        }
    }
    // Only marked bytes take the layer's style, shifted by `offset`; unmarked bytes keep what the
    // host and earlier steps gave them.
    for (size_t i = 0; i < n; ++i)
        if (marks[i])
            FStyles[i] = char(offset + (unsigned char)FLayerStyles[i]);
}

void TLayeredLexer::styleText(int start, int end)
{
    QsciScintilla* scintilla = editor();
    if (!scintilla || end <= start)
        return;
    auto lineStart = [scintilla](long line) {
        return long(scintilla->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, (unsigned long)line));
    };
    auto lineOf = [scintilla](long position) {
        return long(scintilla->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, (unsigned long)position));
    };
    // The copy must stand for the text before `start`; where it does not,
    // style again from where it stops.
    FHost->Invalidate(start);
    // Styling restarts at the start of the line that holds the copy's valid end, so the lexers
    // always begin on a line start.
    if (FHost->ValidTo() < start)
        start = int(lineStart(lineOf(FHost->ValidTo())));
    // Whole lines, so that no lexer stops inside a token.
    const long documentLength = scintilla->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const long lastLine = lineOf(end - 1);
    const long lineCount = scintilla->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
    // `stop` is the start of the line after the one holding end - 1, or the document's end when
    // that line is the last.
    const long stop = lastLine + 1 < lineCount ? lineStart(lastLine + 1) : documentLength;
    const long firstLine = lineOf(start);
    // The stored state of the line before the first line is where this range's scanners resume;
    // the first line of the document starts at 0.
    const int state = firstLine > 0
        ? int(scintilla->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, (unsigned long)(firstLine - 1)))
        : 0;
    const long length = std::max(stop, long(end)) - start;
    const size_t n = size_t(length);
    const auto* range = reinterpret_cast<const char*>(
        scintilla->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, (unsigned long)start, length));
    // With no text pointer, nothing is styled.
    if (!range)
        return;
    // The bytes are copied because Write asks Scintilla for other ranges, and such requests may
    // move its gap and so the bytes behind this pointer.
    FText.assign(range, range + n);
    const char* text = FText.data();

    for (std::vector<char>* buffer : {&FLexed, &FHostStyles, &FLayerStyles, &FStyles})
        buffer->resize(n);
    // The marks of the parts this language has, cleared; the others stay empty.
    auto clear = [n](std::vector<char>& buffer, bool used) { buffer.assign(used ? n : 0, 0); };
    clear(FPhpMarks, FPlan.PhpBlocks);
    clear(FSmartyMarks, FPlan.Smarty());
    clear(FOwnStyles, FPlan.Smarty());
    clear(FSheetMarks, FPlan.StyleSheets);
    clear(FAreas, FPlan.FixedColumns);
    FLineStates.clear();

    ScanText(text, n, state & TextStateMask);
    StyleHost(start, text, n);
    if (FPlan.FixedColumns)
        StyleColumns(text, n);
    if (FPlan.StyleSheets)
        StyleSheets(start, text, n, state >> SheetStateShift);
    // The PHP copy is made on the first block that shows up. It uses the hypertext lexer with the
    // PHP language's keyword lists and properties.
    if (FPlan.PhpBlocks && std::memchr(FPhpMarks.data(), 1, n)) {
        if (!FPhp) {
            const TSyntaxLanguage* page = SyntaxLanguageOf("PHP");
            FPhp = std::make_unique<TLexerShadow>("hypertext", KeywordLists(page->Keywords, FLanguage),
                                                  page->Properties);
        }
        StyleMarked(*FPhp, start, text, length, FPhpMarks.data(), FPhpOffset, false);
    }
    // Smarty styles are painted last, so a tag keeps its own styles over the host's, the style
    // sheets' and PHP's.
    if (FPlan.Smarty())
        for (size_t i = 0; i < n; ++i)
            if (FSmartyMarks[i])
                FStyles[i] = char(SmartyStyles + FOwnStyles[i]);

    // There is one state per line break in the range, stored on the line it ends; the last line,
    // if it has no feed, gets none.
    for (size_t i = 0; i < FLineStates.size(); ++i)
        scintilla->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, (unsigned long)(firstLine + long(i)),
                                 long(FLineStates[i]));
    startStyling(start);
    scintilla->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, (unsigned long)length,
                             static_cast<void*>(FStyles.data()));
}

void TLayeredLexer::ScanText(const char* text, size_t n, int textState)
{
    // PHP and then Smarty scan each line on the same state, and the state left by one line is
    // carried into the next.
    const TPhpBlocks php(FPlan.PhpShortOpenTag);
    const TSmartyTags smarty(FPlan.SmartyLeft, FPlan.SmartyRight);
    const TFixedColumns columns(FPlan.AreaA, FPlan.AreaB, FPlan.CodeEnd);
    for (size_t at = 0; at < n;) {
        const size_t eol = LineEnd(text, at, n);
        if (FPlan.PhpBlocks) {
            textState = php.ScanLine(text, at, eol, textState, FPhpMarks.data());
            // A line that ends inside a PHP block has its feed marked too, so the host sees a
            // break there, never PHP text.
            if (eol < n && textState)
                FPhpMarks[eol] = 1;
        }
        if (FPlan.Smarty()) {
            textState = smarty.ScanLine(text, at, eol, textState, FSmartyMarks.data(), FOwnStyles.data());
            if (eol < n && TSmartyTags::LineBreakStyle(textState) >= 0) {
                FSmartyMarks[eol] = 1;
                FOwnStyles[eol] = char(TSmartyTags::LineBreakStyle(textState));
            }
        }
        // The fixed-column mask writes the host's input into FLexed here, so this pass must run
        // before StyleHost.
        if (FPlan.FixedColumns)
            columns.MaskLine(text, at, eol, FLexed.data(), FAreas.data());
        if (eol < n)
            FLineStates.push_back(textState);
        at = eol + 1;
    }
}

void TLayeredLexer::StyleHost(long start, const char* text, size_t n)
{
    // The language's own lexer sees everything but the parts lexed apart.
    for (size_t i = 0; i < n; ++i) {
        // With fixed columns only feeds are copied to FLexed here; the other bytes keep what
        // MaskLine wrote.
        if ((FPlan.PhpBlocks && FPhpMarks[i]) || (FPlan.Smarty() && FSmartyMarks[i]))
            FLexed[i] = IsLineBreak(text[i]) ? text[i] : ' ';
        else if (!FPlan.FixedColumns || text[i] == '\n')
            FLexed[i] = text[i];
        // E.g. "x.y" reaches Eiffel's lexer as "x:y", while "1.5" is left alone.
        if (FPlan.FeatureCalls && text[i] == '.' && i + 1 < n && IsWordStart((unsigned char)text[i + 1]))
            FLexed[i] = ':';  // an operator to Eiffel's lexer, as the dot of a call is
    }
    Write(*FHost, start, FLexed.data(), long(n));
    FHost->Styles(start, start + long(n), FHostStyles.data());
    // The host's styles are also kept apart in FHostStyles, because StyleColumns and StyleSheets
    // read them after FStyles has been painted over.
    std::memcpy(FStyles.data(), FHostStyles.data(), n);
}

void TLayeredLexer::StyleColumns(const char* text, size_t n)
{
    const TFixedColumns columns(FPlan.AreaA, FPlan.AreaB, FPlan.CodeEnd);
    for (size_t at = 0; at < n;) {
        const size_t eol = LineEnd(text, at, n);
        size_t word = columns.AreaAWord(text, at, eol);
        // The host-identifier bytes from the Area A word's start are restyled, stopping at the
        // first byte of any other style.
        while (word < eol && FHostStyles[word] == CobolIdentifier)
            FStyles[word++] = char(AreaAWordStyle);
        at = eol + 1;
    }
    // Outer columns override everything painted before, the Area A word included.
    for (size_t i = 0; i < n; ++i)
        if (FAreas[i] != TFixedColumns::Code)
            FStyles[i] = char(FAreas[i] == TFixedColumns::Sequence ? SequenceStyle : IdentificationStyle);
}

void TLayeredLexer::StyleSheets(long start, const char* text, size_t n, int sheetState)
{
    size_t line = 0;
    for (size_t at = 0; at < n;) {
        const size_t eol = LineEnd(text, at, n);
        // The scanner finds style elements by the host's styles, so it needs StyleHost's output.
        sheetState = TStyleElements::ScanLine(text, FHostStyles.data(), at, eol, sheetState, FSheetMarks.data());
        if (eol < n) {
            FSheetMarks[eol] = TStyleElements::InsideSheet(sheetState);
            // `line` counts line feeds just as ScanText's pushes do, so each sheet state goes
            // above the text state of the same line.
            FLineStates[line++] |= sheetState << SheetStateShift;
        }
        at = eol + 1;
    }
    // Smarty tags inside a style sheet stay Smarty's.
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        // A byte that is both in a sheet and in a Smarty tag is dropped from the sheet marks.
        FSheetMarks[i] = FSheetMarks[i] && !(FPlan.Smarty() && FSmartyMarks[i]);
        any = any || FSheetMarks[i];
    }
    if (!any)
        return;
    if (!FCss) {
        // A page's style sheets are of the CSS version the page is set to.
        const TSyntaxLanguage* css = SyntaxLanguageOf("CSS");
        FCss = std::make_unique<TLexerShadow>("css", KeywordLists(css->Keywords, FLanguage), css->Properties);
    }
    // Each run of sheet lines is lexed as a fresh text, so an unclosed rule in one sheet does not
    // spill into the next.
    StyleMarked(*FCss, start, text, long(n), FSheetMarks.data(), CssStyles, true);
}
