#pragma once

#include <cstddef>

// Finds the style sheets inside "<style>" elements of a page, from the page's
// text and the styles Scintilla's HTML lexer gave it: only a "<style" that
// lexer took for a tag opens one, so the word in a comment or a script string
// does not. Script blocks inside a style sheet (PHP) are not part of it.
class TStyleElements
{
public:
    // Scans the line [begin, end) of `text` (without its line break) from
    // `state`, with the HTML lexer's styles in `htmlStyles` (indexed like
    // `text`): sets marks[i] for every byte of a style sheet and returns the
    // state at the line's end (0 outside).
    static int ScanLine(const char* text, const char* htmlStyles, size_t begin, size_t end, int state, char* marks);
    // True when a line break in `state` belongs to a style sheet.
    static bool InsideSheet(int state);
};
