/*
 * Chooses a language family's pair tables from the highlighter's component name and decides
 * whether a token's painted attribute counts as a pair's kind. The order of pairs within a table
 * matters, since the matcher keeps the first pair among texts of equal length.
 */
#include "syntax/TokenPairs.h"

#include "syntax/Highlighter.h"

namespace {
using K = TPairKind;

// A lone "<" matches both the "<" to ">" pair and the "<" to "/>" pair; as the first of the two,
// the "<" to ">" pair gets it.
const TPairTables WebTables{
    .Tags = true,
    .Main = {{"(", ")", K::Symbol},      {"{", "}", K::Symbol},      {"[", "]", K::Symbol},
             {"<", ">", K::MarkupTag},   {"<", "/>", K::MarkupTag},  {"</", ">", K::MarkupTag},
             {"<!", ">", K::MarkupTag},  {"<![cdata[", "]]>", K::MarkupTag},
             {"<?", "?>", K::MarkupTag}, {"<%", "%>", K::MarkupTag}, {"try", "catch", K::Keyword}},
    // PHP's alternative syntax.
    .Keywords = {{"if", "else", K::Keyword},
                 {"if", "endif", K::Keyword},
                 {"for", "endfor", K::Keyword},
                 {"foreach", "endforeach", K::Keyword},
                 {"while", "endwhile", K::Keyword},
                 {"switch", "endswitch", K::Keyword},
                 {"declare", "enddeclare", K::Keyword}},
};

// Many pairs close with "end", but an "end" at the caret is taken as the close of the first of
// them, begin, so the backward search from it counts only "begin" and "end".
const TPairTables PascalTables{
    .Main = {{"(", ")", K::Symbol},
             {"[", "]", K::Symbol},
             {"begin", "end", K::Keyword},
             {"class", "end", K::Keyword},
             {"interface", "end", K::Keyword},
             {"record", "end", K::Keyword},
             {"case", "end", K::Keyword},
             {"asm", "end", K::Keyword},
             {"try", "end", K::Keyword},
             {"implementation", "end", K::Keyword},
             {"package", "end", K::Keyword},
             {"for", "do", K::Keyword},
             {"repeat", "until", K::Keyword},
             {"while", "do", K::Keyword},
             {"if", "then", K::Keyword}},
};

// An "end" at the caret pairs with "begin", the first pair that closes with it.
const TPairTables FormsTables{
    .Main = {{"(", ")", K::Symbol},
             {"[", "]", K::Symbol},
             {"begin", "end", K::Keyword},
             {"object", "end", K::Keyword}},
};

// A comment delimiter counts only where it is painted as a comment, and this family sets match
// colours of its own.
const TPairTables CSharpTables{
    .Main = {{"(", ")", K::Symbol},
             {"[", "]", K::Symbol},
             {"{", "}", K::Symbol},
             {"/*", "*/", K::Comment},
             {"case", "break", K::Keyword},
             {"for", "do", K::Keyword},
             {"foreach", "in", K::Keyword},
             {"while", "do", K::Keyword}},
    .MatchedColor = 0xFFFF00,
    .UnmatchedColor = 0xFF0000,
};

// Brackets count only on unstyled text or text painted as space.
const TPairTables DefaultTables{
    .Main = {{"(", ")", K::PlainText}, {"[", "]", K::PlainText}, {"{", "}", K::PlainText}, {"<", ">", K::PlainText}},
};

// The web family: every language of the web engine.
const char* const WebComponents[] = {"HTML", "XML", "JScript", "WML", "CSS", "Smarty", "PHP"};
} // namespace

// Component names compare exactly, case included; any other name gets the default tables.
const TPairTables& PairTablesOf(const THighlighter& highlighter)
{
    const QString component = highlighter.ComponentName();
    for (const char* web : WebComponents)
        if (component == QLatin1String(web))
            return WebTables;
    if (component == QLatin1String("Pas"))
        return PascalTables;
    if (component == QLatin1String("Dfm"))
        return FormsTables;
    if (component == QLatin1String("CS"))
        return CSharpTables;
    return DefaultTables;
}

// A missing attribute only counts as plain text, and a tag is known by its attribute's name "Tag",
// not by its kind.
bool IsPairKind(const TSyntaxAttribute* attribute, TPairKind kind)
{
    switch (kind) {
    case TPairKind::Symbol:
        return attribute && attribute->Kind == TAttributeKind::Symbol;
    case TPairKind::Keyword:
        return attribute && attribute->Kind == TAttributeKind::Keyword;
    case TPairKind::Comment:
        return attribute && attribute->Kind == TAttributeKind::Comment;
    case TPairKind::MarkupTag:
        return attribute && attribute->Name == QLatin1String("Tag");
    case TPairKind::PlainText:
        return !attribute || attribute->Kind == TAttributeKind::Space;
    }
    return false;
}
