#pragma once

#include <cstddef>

// The columns of fixed-form COBOL: a sequence number area before the
// indicator column, area A from `areaA`, area B from `areaB`, code up to
// `codeEnd`, and free text (the identification area) after it. Columns count
// from 0, in characters.
class TFixedColumns
{
public:
    enum TArea { Code = 0, Sequence, Identification };

    TFixedColumns(int areaA, int areaB, int codeEnd)
        : FAreaA(areaA)
        , FAreaB(areaB)
        , FCodeEnd(codeEnd)
    {
    }

    // For the line [begin, end) of `text` (without its line break): writes
    // into `lexed` the text a COBOL lexer should see, with the areas outside
    // the code blanked and a "/" comment indicator turned into "*", and into
    // `areas` the TArea of each byte.
    void MaskLine(const char* text, size_t begin, size_t end, char* lexed, char* areas) const;
    // Where a word starting in area A begins on the line, or `end` when none
    // does: the first byte of code after the indicator, if it lies in area A.
    size_t AreaAWord(const char* text, size_t begin, size_t end) const;

private:
    int FAreaA;
    int FAreaB;
    int FCodeEnd;
};
