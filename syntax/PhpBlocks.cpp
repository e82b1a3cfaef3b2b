/*
 * Marks the bytes of PHP blocks one line at a time with a small state machine. ScanLine moves
 * through text outside a block until OpenTagLength finds an opening tag. Inside a block it tracks
 * code, the two kinds of quoted string and block comments, so "?>" ends the block only in code or
 * in a line comment. The returned state is meant to be passed back in for the next line, which
 * lets strings and block comments span lines.
 */
#include "syntax/PhpBlocks.h"

#include <cstring>

namespace {

// These values are returned to callers and passed back in, and Outside must stay 0, the value the
// header promises for text outside a block.
enum TState { Outside = 0, Code, SingleQuoted, DoubleQuoted, BlockComment };

// `lower` must be lowercase letters; OR-ing 0x20 folds ASCII capitals onto them. A word that would
// run past `end` does not match.
bool SameLetters(const char* text, size_t at, size_t end, const char* lower)
{
    const size_t length = std::strlen(lower);
    if (at + length > end)
        return false;
    for (size_t k = 0; k < length; ++k)
        if ((text[at + k] | 0x20) != lower[k])
            return false;
    return true;
}

} // namespace

size_t TPhpBlocks::OpenTagLength(const char* s, size_t at, size_t end) const
{
    if (at + 1 >= end || s[at] != '<' || s[at + 1] != '?')
        return 0;
    // "<?=" is taken at once, whatever follows it.
    if (at + 2 < end && s[at + 2] == '=')
        return 3;
    if (SameLetters(s, at + 2, end, "php")) {
        const size_t after = at + 5;
        // "<?php" counts only before the line's end, a blank or a CR. "<?phpx" yields 0 and is not
        // taken as a short tag either.
        if (after == end || s[after] == ' ' || s[after] == '\t' || s[after] == '\r')
            return 5;
        return 0;
    }
    // "<?xml" opens a declaration, never PHP.
    if (FShortOpenTag && !SameLetters(s, at + 2, end, "xml"))
        return 2;
    return 0;
}

int TPhpBlocks::ScanLine(const char* s, size_t begin, size_t end, int state, char* marks) const
{
    size_t i = begin;
    while (i < end) {
        if (state == Outside) {
            const size_t open = OpenTagLength(s, i, end);
            if (!open) {
                ++i;
                continue;
            }
            std::memset(marks + i, 1, open);
            i += open;
            state = Code;
            continue;
        }
        // Every byte from here on lies inside the block, so it is marked whatever the state.
        marks[i] = 1;
        const char c = s[i];
        const char next = i + 1 < end ? s[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '?' && next == '>') {
                marks[i + 1] = 1;
                i += 2;
                state = Outside;
                continue;
            }
            if (c == '\'')
                state = SingleQuoted;
            else if (c == '"')
                state = DoubleQuoted;
            else if (c == '/' && next == '*') {
                marks[i + 1] = 1;
                ++i;
                state = BlockComment;
            } else if (c == '#' || (c == '/' && next == '/')) {
                // A line comment ends at the line's end or at "?>".
                size_t j = i + 1;
                // The scan stops before a "?>", which the next pass then reads in the Code state
                // and closes the block with.
                while (j < end && !(s[j] == '?' && j + 1 < end && s[j + 1] == '>'))
                    marks[j++] = 1;
                i = j;
                continue;
            }
            break;
        case SingleQuoted:
        case DoubleQuoted:
            // The escaped byte is marked and skipped, so "\'" does not close the string; a
            // backslash at the line's last byte escapes nothing.
            if (c == '\\' && i + 1 < end) {
                marks[++i] = 1;
            } else if (c == (state == SingleQuoted ? '\'' : '"')) {
                state = Code;
            }
            break;
        case BlockComment:
            if (c == '*' && next == '/') {
                marks[i + 1] = 1;
                ++i;
                state = Code;
            }
            break;
        }
        ++i;
    }
    return state;
}
