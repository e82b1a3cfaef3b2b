#pragma once

#include <cstddef>

// Finds the PHP blocks ("<?php ... ?>", "<?= ... ?>" and, with short open
// tags, "<? ... ?>") in a text of another language, so that they can be
// lexed as PHP and the text around them as that language. A "?>" inside a
// PHP string or block comment does not end the block.
class TPhpBlocks
{
public:
    explicit TPhpBlocks(bool shortOpenTag)
        : FShortOpenTag(shortOpenTag)
    {
    }

    // Scans the line [begin, end) of `text` (without its line break) from
    // `state`: sets marks[i] for every byte of a block, delimiters included,
    // and returns the state at the end of the line (0 outside a block).
    int ScanLine(const char* text, size_t begin, size_t end, int state, char* marks) const;

private:
    size_t OpenTagLength(const char* text, size_t at, size_t end) const;

    bool FShortOpenTag;
};
