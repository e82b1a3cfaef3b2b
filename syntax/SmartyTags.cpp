#include "syntax/SmartyTags.h"

#include <cstring>
#include <string_view>

namespace {

enum TState { Outside = 0, Comment, Literal, Tag, TagDoubleQuoted, TagSingleQuoted };

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsWordStart(unsigned char c) { return c == '_' || c >= 0x80 || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }
bool IsWordChar(unsigned char c) { return IsWordStart(c) || IsDigit(c); }
bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool IsWordOperator(std::string_view word)
{
    static const char* const words[] = {"and", "as", "by", "div", "eq", "even", "false", "ge", "gt", "gte",
                                        "is", "le", "lt", "lte", "mod", "ne", "neq", "not", "null", "odd",
                                        "or", "true"};
    for (const char* w : words)
        if (word.size() == std::strlen(w)) {
            bool same = true;
            for (size_t k = 0; k < word.size() && same; ++k)
                same = (word[k] | 0x20) == w[k];
            if (same)
                return true;
        }
    return false;
}

} // namespace

TSmartyTags::TSmartyTags(std::string left, std::string right)
    : FLeft(std::move(left))
    , FRight(std::move(right))
    , FLiteralOpen(FLeft + "literal" + FRight)
    , FLiteralClose(FLeft + "/literal" + FRight)
{
}

bool TSmartyTags::At(const char* s, size_t at, size_t end, const std::string& what) const
{
    return !what.empty() && at + what.size() <= end && std::memcmp(s + at, what.data(), what.size()) == 0;
}

int TSmartyTags::LineBreakStyle(int state)
{
    switch (state) {
    case Comment: return StyleComment;
    case Tag: return StyleSpace;
    case TagDoubleQuoted:
    case TagSingleQuoted: return StyleString;
    default: return -1;
    }
}

int TSmartyTags::ScanLine(const char* s, size_t begin, size_t end, int state, char* marks, char* styles) const
{
    auto paint = [&](size_t from, size_t to, int style) {
        std::memset(marks + from, 1, to - from);
        std::memset(styles + from, style, to - from);
    };
    size_t i = begin;
    while (i < end) {
        switch (state) {
        case Outside: {
            if (At(s, i, end, FLiteralOpen)) {
                paint(i, i + FLeft.size(), StyleDelimiter);
                paint(i + FLeft.size(), i + FLiteralOpen.size() - FRight.size(), StyleKeyword);
                paint(i + FLiteralOpen.size() - FRight.size(), i + FLiteralOpen.size(), StyleDelimiter);
                i += FLiteralOpen.size();
                state = Literal;
                break;
            }
            if (!At(s, i, end, FLeft)) {
                ++i;
                break;
            }
            const size_t body = i + FLeft.size();
            if (body < end && s[body] == '*') {
                paint(i, body + 1, StyleComment);
                i = body + 1;
                state = Comment;
                break;
            }
            // A delimiter before white space or the line's end is text.
            if (body >= end || IsBlank((unsigned char)s[body])) {
                i = body;
                break;
            }
            paint(i, body, StyleDelimiter);
            state = Tag;
            i = TagBody(s, body, end, state, styles, true);
            std::memset(marks + body, 1, i - body);
            break;
        }
        case Comment: {
            const std::string close = "*" + FRight;
            size_t j = i;
            while (j < end && !At(s, j, end, close))
                ++j;
            if (j < end) {
                j += close.size();
                state = Outside;
            }
            paint(i, j, StyleComment);
            i = j;
            break;
        }
        case Literal:
            if (At(s, i, end, FLiteralClose)) {
                paint(i, i + FLeft.size(), StyleDelimiter);
                paint(i + FLeft.size(), i + FLiteralClose.size() - FRight.size(), StyleKeyword);
                paint(i + FLiteralClose.size() - FRight.size(), i + FLiteralClose.size(), StyleDelimiter);
                i += FLiteralClose.size();
                state = Outside;
            } else {
                ++i;
            }
            break;
        default: {
            const size_t from = i;
            i = TagBody(s, i, end, state, styles, false);
            std::memset(marks + from, 1, i - from);
            break;
        }
        }
    }
    return state;
}

// Styles a tag's inside from `at` to its right delimiter (styled too) or to
// the line's end; returns where it stopped.
size_t TSmartyTags::TagBody(const char* s, size_t at, size_t end, int& state, char* styles, bool atStart) const
{
    auto fill = [styles](size_t from, size_t to, int style) { std::memset(styles + from, style, to - from); };
    size_t i = at;
    bool expectName = atStart;
    while (i < end) {
        if (state == TagDoubleQuoted || state == TagSingleQuoted) {
            const char quote = state == TagDoubleQuoted ? '"' : '\'';
            size_t j = i;
            while (j < end && s[j] != quote)
                j += s[j] == '\\' && j + 1 < end ? 2 : 1;
            if (j < end) {
                ++j;
                state = Tag;
            }
            fill(i, j, StyleString);
            i = j;
            continue;
        }
        if (At(s, i, end, FRight)) {
            fill(i, i + FRight.size(), StyleDelimiter);
            state = Outside;
            return i + FRight.size();
        }
        const unsigned char c = (unsigned char)s[i];
        size_t j = i + 1;
        if (c == '"' || c == '\'') {
            styles[i] = StyleString;
            state = c == '"' ? TagDoubleQuoted : TagSingleQuoted;
            i = j;
            continue;
        }
        if ((c == '$' || c == '#') && j < end && IsWordStart((unsigned char)s[j])) {
            while (j < end && IsWordChar((unsigned char)s[j]))
                ++j;
            // A config variable is closed by a second "#".
            if (c == '#' && j < end && s[j] == '#')
                ++j;
            fill(i, j, StyleVariable);
        } else if (IsDigit(c)) {
            while (j < end && (IsDigit((unsigned char)s[j]) || s[j] == '.'))
                ++j;
            fill(i, j, StyleNumber);
        } else if (IsWordStart(c)) {
            while (j < end && IsWordChar((unsigned char)s[j]))
                ++j;
            const bool modifier = i > at && s[i - 1] == '|';
            const bool keyword = expectName || modifier || IsWordOperator(std::string_view(s + i, j - i));
            fill(i, j, keyword ? StyleKeyword : StyleIdentifier);
        } else if (IsBlank(c)) {
            while (j < end && IsBlank((unsigned char)s[j]))
                ++j;
            fill(i, j, StyleSpace);
            i = j;
            continue;
        } else {
            styles[i] = StyleSymbol;
            // "{/if}" closes a block: its name follows the slash.
            if (expectName && c == '/') {
                i = j;
                continue;
            }
        }
        expectName = false;
        i = j;
    }
    return i;
}
