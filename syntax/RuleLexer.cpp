/*
 * A table-driven QsciLexerCustom. The constructor turns TLexerRules into word sets and per-byte
 * lookup tables. styleText fetches the range, resumes from the line state saved for the previous
 * line, and hands it to Style, which walks line by line and dispatches to link styling, the range
 * switch in StyleRangeLine, or StyleTokens. The carried state holds an open block comment (its
 * index + 1), an open multi-line string (StringState + quote) and the EmbeddedRange bit. It is
 * stored per line with SCI_SETLINESTATE, so styling can resume at any line. An optional nested
 * TRuleLexer styles the embedded range.
 */
#include "syntax/RuleLexer.h"

#include <Qsci/qsciscintilla.h>

#include <cstring>

namespace {

// States above this hold the quote character of an open multi-line string;
// states from 1 up to it an open block comment (its index + 1).
constexpr int StringState = 256;
// Set in the state inside the embedded language's range.
constexpr int EmbeddedRange = 1 << 24;

// ASCII only: OR-ing 0x20 folds capitals, and bytes of 0x80 and above are neither digits nor
// alphanumerics.
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(unsigned char c) { return IsDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }

bool StartsWith(const char* text, size_t at, size_t end, const char* delimiter)
{
    const size_t length = std::strlen(delimiter);
    // Never compares past `end`.
    return at + length <= end && std::memcmp(text + at, delimiter, length) == 0;
}

// Searches only [from, end) and returns an absolute position or npos.
size_t Find(const char* text, size_t from, size_t end, const char* delimiter)
{
    const std::string_view haystack(text + from, end - from);
    const size_t found = haystack.find(delimiter);
    return found == std::string_view::npos ? std::string_view::npos : from + found;
}

std::string Lower(std::string_view word)
{
    std::string lower(word);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c | 0x20);
    return lower;
}

// Splits on single spaces and drops the empty words that doubled spaces produce. Case-insensitive
// rules store lowercased words, which is why lookups lowercase the word first.
template <typename TSet>
void AddWords(TSet& set, const char* words, bool caseSensitive)
{
    const std::string_view all(words);
    size_t at = 0;
    while (at < all.size()) {
        const size_t space = all.find(' ', at);
        const std::string_view word = all.substr(at, space == std::string_view::npos ? all.npos : space - at);
        if (!word.empty())
            set.insert(caseSensitive ? std::string(word) : Lower(word));
        if (space == std::string_view::npos)
            break;
        at = space + 1;
    }
}

} // namespace

TRuleLexer::TRuleLexer(const TLexerRules& rules, const char* languageName, QObject* parent)
    : QsciLexerCustom(parent)
    , FRules(rules)
    , FLanguageName(languageName)
{
    AddWords(FKeywords, rules.Keywords, rules.CaseSensitive);
    AddWords(FSecondary, rules.SecondaryKeywords, rules.CaseSensitive);
    AddWords(FCommands, rules.Commands, rules.CaseSensitive);
    for (int c = 0; c < 256; ++c) {
        // Bytes of 0x80 and above start words, so UTF-8 letters stay inside a word; digits only
        // continue one.
        FWordStart[c] = c >= 0x80 || c == '_' || (IsAlnum(c) && !IsDigit(c));
        FWordChar[c] = FWordStart[c] || IsDigit(c);
    }
    for (const char* extra = rules.ExtraWordChars; *extra; ++extra)
        FWordStart[(unsigned char)*extra] = FWordChar[(unsigned char)*extra] = true;
    // FMaybeDelimiter holds the first byte of every comment opener and quote, a cheap filter
    // before the full StartsWith tests in StyleTokens.
    for (const char* comment : rules.LineComments)
        FMaybeDelimiter[(unsigned char)comment[0]] = true;
    for (const TBlockDelimiters& block : rules.BlockComments)
        FMaybeDelimiter[(unsigned char)block.Open[0]] = true;
    for (const char* quote = rules.Quotes; *quote; ++quote)
        FMaybeDelimiter[(unsigned char)*quote] = true;

    if (rules.Embedded)
        FEmbedded = std::make_unique<TRuleLexer>(*rules.Embedded, languageName);

    // Styles that are in no group describe as an empty string.
    FDescriptions.resize(StyleCount);
    for (const TStyleGroup& group : StyleGroups(rules))
        for (int style : group.Styles)
            FDescriptions[style] = QString::fromLatin1(group.Name);
}

TRuleLexer::~TRuleLexer() = default;

void TRuleLexer::SetStartingRange(const QString& rangeName)
{
    FStartState = FEmbedded && rangeName == QLatin1String(FRules.Embedded->RangeName) ? EmbeddedRange : 0;
}

std::vector<TStyleGroup> TRuleLexer::StyleGroups(const TLexerRules& rules)
{
    using K = TAttributeKind;
    if (rules.LinksOnly)
        return {{"Mail", K::Link, {StyleMail}}, {"Space", K::Space, {StyleSpace}}, {"URL", K::Link, {StyleUrl}}};

    std::vector<TStyleGroup> groups{
        {"Comment", K::Comment, {StyleComment}},
        {"Identifier", K::Identifier, {StyleIdentifier}},
        {"Number", K::Number, {StyleNumber}},
        {"Reserved Word", K::Keyword, {StyleKeyword}},
    };
    // The secondary-keyword group is listed only when that word list is non-empty, and the string
    // group only when the rules have quotes.
    if (*rules.SecondaryKeywords)
        groups.push_back({rules.SecondaryName, K::Keyword, {StyleSecondary}});
    groups.push_back({"Space", K::Space, {StyleSpace}});
    if (*rules.Quotes)
        groups.push_back({"String", K::String, {StyleString}});
    groups.push_back({"Symbol", K::Symbol, {StyleSymbol}});
    return groups;
}

const char* TRuleLexer::language() const
{
    return FLanguageName.constData();
}

QString TRuleLexer::description(int style) const
{
    return style >= 0 && style < StyleCount ? FDescriptions[style] : QString();
}

void TRuleLexer::styleText(int start, int end)
{
    QsciScintilla* scintilla = editor();
    if (!scintilla || end <= start)
        return;
    const int line = int(scintilla->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start));
    int state = line > 0 ? int(scintilla->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, line - 1)) : FStartState;
    const size_t length = size_t(end - start);
    // The range is read in place from Scintilla's buffer; a null pointer leaves the range
    // unstyled.
    const auto* text = reinterpret_cast<const char*>(
        scintilla->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, (unsigned long)start, long(length)));
    if (!text)
        return;

    FStyleBuffer.resize(length);
    FLineStates.clear();
    Style(std::string_view(text, length), state, FStyleBuffer.data(), FLineStates);

    // Entry i is the state at the end of line + i; only lines ending inside the range get an
    // entry.
    for (size_t i = 0; i < FLineStates.size(); ++i)
        scintilla->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, (unsigned long)(line + i), long(FLineStates[i]));
    startStyling(start);
    scintilla->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, (unsigned long)length,
                             static_cast<void*>(FStyleBuffer.data()));
}

int TRuleLexer::Style(std::string_view text, int state, char* styles, std::vector<int>& lineStates) const
{
    const char* s = text.data();
    const size_t n = text.size();
    size_t at = 0;
    while (at < n) {
        // The '\n' is left out of the line; a CR stays in and is styled as space by StyleTokens.
        const void* feed = std::memchr(s + at, '\n', n - at);
        const size_t eol = feed ? size_t(static_cast<const char*>(feed) - s) : n;
        if (FRules.LinksOnly)
            StyleLinks(s, at, eol, styles);
        else if (FEmbedded)
            StyleRangeLine(s, at, eol, state, styles);
        else
            StyleLine(s, at, eol, state, styles);
        if (eol < n) {
            const int open = state & ~EmbeddedRange;
            // The line break takes the style of whatever is still open: state 2 (second block
            // comment) gives comment, StringState + '"' gives string, 0 gives space. The embedded
            // bit is masked off first.
            styles[eol] = char(open == 0 ? StyleSpace : open < StringState ? StyleComment : StyleString);
            // A final line with no '\n' stores no state; its state only comes back as the result.
            lineStates.push_back(state);
        }
        at = eol + 1;
    }
    return state;
}

void TRuleLexer::StyleRangeLine(const char* s, size_t begin, size_t end, int& state, char* styles) const
{
    const bool embedded = state & EmbeddedRange;
    int open = state & ~EmbeddedRange;
    // A line holding only the switch word, outside comments and strings,
    // changes the range.
    size_t first = begin;
    // Leading blanks and trailing blanks or CR are trimmed before comparing with the switch word.
    while (first < end && (s[first] == ' ' || s[first] == '\t'))
        ++first;
    size_t last = end;
    while (last > first && (s[last - 1] == ' ' || s[last - 1] == '\t' || s[last - 1] == '\r'))
        --last;
    const std::string_view word(s + first, last - first);
    // The match is exact and case-sensitive. The whole line turns to space with the word as
    // keyword, and the range flips.
    if (open == 0 && word == (embedded ? FRules.LeaveEmbedded : FRules.EnterEmbedded)) {
        std::memset(styles + begin, StyleSpace, end - begin);
        std::memset(styles + first, StyleKeyword, last - first);
        state = embedded ? 0 : EmbeddedRange;
        return;
    }
    (embedded ? *FEmbedded : *this).StyleLine(s, begin, end, open, styles);
    state = open | (embedded ? EmbeddedRange : 0);
}

void TRuleLexer::StyleLine(const char* s, size_t begin, size_t end, int& state, char* styles) const
{
    // Picking the template here drops all command tracking when the rules list no commands.
    if (FCommands.empty())
        StyleTokens<false>(s, begin, end, state, styles);
    else
        StyleTokens<true>(s, begin, end, state, styles);
}

template <bool Commands>
void TRuleLexer::StyleTokens(const char* s, size_t begin, size_t end, int& state, char* styles) const
{
    auto fill = [styles](size_t from, size_t to, int style) { std::memset(styles + from, style, to - from); };
    size_t i = begin;
    // Where commands start: after the line's leading blanks, after an
    // argumentless command and its two blanks, and after the blank that ends
    // a command's arguments; a label at the line's start reads as arguments.
    enum { Command, CommandWord, Condition, Arguments };
    // A line that starts with a blank starts at a command position; one that starts in column 0
    // starts in arguments, so a label there is not taken as a command.
    int command = begin < end && (s[begin] == ' ' || s[begin] == '\t') ? Command : Arguments;
    int depth = 0;

    auto closeBlock = [&](size_t from) {
        // state - 1 indexes the open block comment. The result is the position after its closer,
        // or `end` with the state still open.
        const char* close = FRules.BlockComments[size_t(state - 1)].Close;
        const size_t found = Find(s, from, end, close);
        if (found == std::string_view::npos)
            return end;
        state = 0;
        return found + std::strlen(close);
    };
    // Scans a string whose opening quote is before `from`.
    auto closeString = [&](size_t from, char quote) {
        size_t j = from;
        while (j < end) {
            // An escape skips itself and the next byte, so an escape as the last byte leaves the
            // string open.
            if (FRules.Escape && s[j] == FRules.Escape) {
                j += 2;
                continue;
            }
            if (s[j] == quote) {
                // Without an escape character a doubled quote stands for itself: 'it''s' is one
                // string.
                if (!FRules.Escape && j + 1 < end && s[j + 1] == quote) {
                    j += 2;
                    continue;
                }
                state = 0;
                return j + 1;
            }
            ++j;
        }
        // An unclosed string carries on to the next line only with MultiLineStrings; otherwise it
        // ends with the line and the state goes back to 0.
        state = FRules.MultiLineStrings ? StringState + (unsigned char)quote : 0;
        return end;
    };

    // Resumes a comment or string left open at the end of the previous line before reading any
    // tokens.
    if (state > 0 && state < StringState) {
        const size_t stop = closeBlock(i);
        fill(i, stop, StyleComment);
        i = stop;
    } else if (state >= StringState) {
        const size_t stop = std::min(closeString(i, char(state - StringState)), end);
        fill(i, stop, StyleString);
        i = stop;
    } else {
        // First-column comments are tested only at the line's start, and only when nothing was
        // left open.
        for (const char* comment : FRules.FirstColumnComments)
            if (StartsWith(s, begin, end, comment)) {
                fill(begin, end, StyleComment);
                return;
            }
    }

    while (i < end) {
        const unsigned char c = (unsigned char)s[i];
        if (FMaybeDelimiter[c]) {
            bool matched = false;
            // Line comments are tried before block comments and quotes that share the first byte;
            // among block comments the first match in rule order wins.
            for (const char* comment : FRules.LineComments)
                if (StartsWith(s, i, end, comment)) {
                    fill(i, end, StyleComment);
                    return;
                }
            for (size_t k = 0; k < FRules.BlockComments.size() && !matched; ++k)
                if (StartsWith(s, i, end, FRules.BlockComments[k].Open)) {
                    state = int(k + 1);
                    const size_t stop = closeBlock(i + std::strlen(FRules.BlockComments[k].Open));
                    fill(i, stop, StyleComment);
                    i = stop;
                    matched = true;
                }
            if (!matched && std::strchr(FRules.Quotes, c)) {
                const size_t stop = std::min(closeString(i + 1, char(c)), end);
                fill(i, stop, StyleString);
                i = stop;
                matched = true;
            }
            if (matched)
                continue;
        }

        size_t j = i + 1;
        // The `c &&` matters because strchr would find the terminator for a zero byte. A prefix
        // counts only when an alphanumeric follows.
        const bool prefixedNumber = c && std::strchr(FRules.NumberPrefixes, c) && j < end && IsAlnum(s[j]);
        if (IsDigit(c) || prefixedNumber || (c == '.' && j < end && IsDigit(s[j]))) {
            while (j < end) {
                const unsigned char d = (unsigned char)s[j];
                if (IsAlnum(d) || d == '.' || d == '_')
                    ++j;
                else if ((d == '+' || d == '-') && (s[j - 1] | 0x20) == 'e' && IsDigit(s[i]))
                    ++j;
                else
                    break;
            }
            fill(i, j, StyleNumber);
        } else if (IsWordStart(c)) {
            while (j < end && IsWordChar((unsigned char)s[j]))
                ++j;
            const std::string_view word(s + i, j - i);
            int style = KeywordStyle(word);
            if constexpr (Commands) {
                // Only a word at a command position that is not already a keyword of either list
                // can become a command.
                if (command == Command && style == StyleIdentifier && IsCommand(word))
                    style = StyleKeyword;
                // Command moves to CommandWord and CommandWord to Arguments; later words leave the
                // position alone.
                command = command == Command ? CommandWord : command == CommandWord ? Arguments : command;
            }
            fill(i, j, style);
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f') {
            while (j < end && (s[j] == ' ' || s[j] == '\t' || s[j] == '\r'))
                ++j;
            fill(i, j, StyleSpace);
            if constexpr (Commands) {
                if (command == CommandWord || command == Condition) {
                    // One blank leads to the arguments; two, or none at all, leave none.
                    command = j - i == 1 && j < end ? Arguments : Command;
                } else if (command == Arguments && depth == 0 && i > begin && j < end
                           && !std::strchr("=+-*/\\_&'<>[],:?@^(", s[i - 1]) && IsWordStart((unsigned char)s[j])) {
                    // A blank between an operand and a word ends the arguments;
                    // around an operator it is part of the expression.
                    command = Command;
                }
            }
        } else {
            fill(i, j, StyleSymbol);
            if constexpr (Commands) {
                // Depth counts open parentheses and never goes below 0.
                depth += c == '(' ? 1 : c == ')' && depth > 0 ? -1 : 0;
                if (command == CommandWord)
                    command = c == ':' ? Condition : Arguments;
            }
        }
        i = j;
    }
}

bool TRuleLexer::IsCommand(std::string_view word) const
{
    if (FRules.CaseSensitive)
        return FCommands.find(word) != FCommands.end();
    // In the case-insensitive path, a word longer than 8 bytes is never a command.
    char lower[8];
    if (word.size() > sizeof lower)
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        lower[i] = word[i] >= 'A' && word[i] <= 'Z' ? char(word[i] | 0x20) : word[i];
    return FCommands.find(std::string_view(lower, word.size())) != FCommands.end();
}

int TRuleLexer::KeywordStyle(std::string_view word) const
{
    if (FRules.CaseSensitive) {
        if (FKeywords.find(word) != FKeywords.end())
            return StyleKeyword;
        if (FSecondary.find(word) != FSecondary.end())
            return StyleSecondary;
        return StyleIdentifier;
    }
    // In the case-insensitive path, a word longer than 64 bytes is always an identifier.
    char lower[64];
    if (word.size() > sizeof lower)
        return StyleIdentifier;
    for (size_t i = 0; i < word.size(); ++i)
        lower[i] = word[i] >= 'A' && word[i] <= 'Z' ? char(word[i] | 0x20) : word[i];
    const std::string_view key(lower, word.size());
    if (FKeywords.find(key) != FKeywords.end())
        return StyleKeyword;
    if (FSecondary.find(key) != FSecondary.end())
        return StyleSecondary;
    return StyleIdentifier;
}

void TRuleLexer::StyleLinks(const char* s, size_t begin, size_t end, char* styles) const
{
    size_t i = begin;
    while (i < end) {
        // A link can start only at an alphanumeric byte; other bytes are styled as space.
        if (!IsAlnum((unsigned char)s[i])) {
            styles[i++] = StyleSpace;
            continue;
        }
        bool isMail = false;
        const size_t length = LinkLength(s, i, end, isMail);
        if (length) {
            std::memset(styles + i, isMail ? StyleMail : StyleUrl, length);
            i += length;
            continue;
        }
        // Skip the rest of the word: a link starts only at a word's start.
        size_t j = i + 1;
        // Underscores and bytes of 0x80 and above count as part of the word being skipped.
        while (j < end && (IsAlnum((unsigned char)s[j]) || (unsigned char)s[j] >= 0x80 || s[j] == '_'))
            ++j;
        std::memset(styles + i, StyleSpace, j - i);
        i = j;
    }
}

size_t TRuleLexer::LinkLength(const char* s, size_t at, size_t end, bool& isMail)
{
    static const char* const schemes[] = {"http://", "https://", "ftp://", "file://", "mailto:", "news:", "www."};
    auto isUrlChar = [](unsigned char c) {
        return IsAlnum(c) || (c > ' ' && c < 0x7f && !std::strchr("<>\"`{}|\\^", c));
    };
    for (const char* scheme : schemes) {
        const size_t length = std::strlen(scheme);
        if (at + length > end)
            continue;
        bool same = true;
        // Letters compare without case; for ':', '/' and '.' OR-ing 0x20 changes nothing, so they
        // compare exactly.
        for (size_t k = 0; k < length && same; ++k)
            same = (s[at + k] | 0x20) == scheme[k] || s[at + k] == scheme[k];
        if (!same)
            continue;
        size_t j = at + length;
        while (j < end && isUrlChar((unsigned char)s[j]))
            ++j;
        // Trailing punctuation belongs to the sentence, not the address.
        while (j > at + length && std::strchr(".,;:!?)'", s[j - 1]))
            --j;
        if (j == at + length)
            return 0;
        isMail = std::strcmp(scheme, "mailto:") == 0;
        return j - at;
    }

    auto isLocalChar = [](unsigned char c) { return IsAlnum(c) || (c && std::strchr("._%+-", c)); };
    auto isDomainChar = [](unsigned char c) { return IsAlnum(c) || c == '.' || c == '-'; };
    size_t j = at;
    while (j < end && isLocalChar((unsigned char)s[j]))
        ++j;
    if (j == at || j >= end || s[j] != '@')
        return 0;
    const size_t domain = ++j;
    while (j < end && isDomainChar((unsigned char)s[j]))
        ++j;
    while (j > domain && (s[j - 1] == '.' || s[j - 1] == '-'))
        --j;
    const std::string_view host(s + domain, j - domain);
    const size_t dot = host.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= host.size())
        return 0;
    isMail = true;
    return j - at;
}
