#include "syntax/StyleElements.h"

namespace {

enum TState { Outside = 0, StartTag, Sheet };

// Styles of Scintilla's HTML lexer (SciLexer.h).
constexpr int HtmlTag = 1;       // SCE_H_TAG
constexpr int HtmlTagEnd = 11;   // SCE_H_TAGEND
constexpr int PhpQuestion = 18;  // SCE_H_QUESTION
constexpr int PhpComplexVariable = 104;
constexpr int PhpFirst = 118;  // SCE_HPHP_DEFAULT
constexpr int PhpLast = 127;   // SCE_HPHP_OPERATOR

bool IsPhp(int style)
{
    return style == PhpQuestion || style == PhpComplexVariable || (style >= PhpFirst && style <= PhpLast);
}

// "<style" or "</style" (with `slash`) at `at`, as a whole tag name.
bool IsStyleTag(const char* s, size_t at, size_t end, bool slash)
{
    size_t i = at + 1;
    if (slash && (i >= end || s[i++] != '/'))
        return false;
    static const char name[] = "style";
    for (size_t k = 0; k < sizeof name - 1; ++k, ++i)
        if (i >= end || (s[i] | 0x20) != name[k])
            return false;
    if (i == end)
        return true;
    const char c = s[i];
    return c == ' ' || c == '\t' || c == '\r' || c == '>' || c == '/';
}

} // namespace

bool TStyleElements::InsideSheet(int state)
{
    return state == Sheet;
}

int TStyleElements::ScanLine(const char* s, const char* htmlStyles, size_t begin, size_t end, int state, char* marks)
{
    for (size_t i = begin; i < end; ++i) {
        const int style = (unsigned char)htmlStyles[i];
        switch (state) {
        case Outside:
            if (s[i] == '<' && style == HtmlTag && IsStyleTag(s, i, end, false))
                state = StartTag;
            break;
        case StartTag:
            if (s[i] == '>' && (style == HtmlTag || style == HtmlTagEnd))
                state = i > begin && s[i - 1] == '/' ? Outside : Sheet;
            break;
        default:
            if (s[i] == '<' && style == HtmlTag && IsStyleTag(s, i, end, true))
                state = Outside;
            else if (!IsPhp(style))
                marks[i] = 1;
            break;
        }
    }
    return state;
}
