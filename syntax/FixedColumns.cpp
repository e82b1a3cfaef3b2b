/*
 * Maps each byte of one fixed-form line to a column by counting only UTF-8 lead bytes, so columns
 * count characters. MaskLine blanks the sequence and identification areas for the lexer and
 * records each byte's area. AreaAWord looks for a word that starts in area A.
 */
#include "syntax/FixedColumns.h"

namespace {

// Continuation bytes have the bit pattern 10xxxxxx and share the column of their lead byte.
bool IsContinuationByte(char c) { return (c & 0xC0) == 0x80; }

} // namespace

void TFixedColumns::MaskLine(const char* s, size_t begin, size_t end, char* lexed, char* areas) const
{
    // The indicator is the column just before area A: with area A at 7 it is column 6, and columns
    // 0 to 5 form the sequence area.
    const int indicator = FAreaA - 1;
    int column = -1;
    for (size_t i = begin; i < end; ++i) {
        if (!IsContinuationByte(s[i]))
            ++column;
        // A carriage return keeps its byte and counts as code in any column, so a CRLF line end
        // survives masking.
        if (s[i] == '\r') {
            lexed[i] = s[i];
            areas[i] = Code;
        } else if (column < indicator) {
            lexed[i] = ' ';
            areas[i] = Sequence;
        } else if (column > FCodeEnd) {
            lexed[i] = ' ';
            areas[i] = Identification;
        } else {
            // Only in the indicator column is "/" turned into "*"; a "/" anywhere else in the code
            // passes through.
            lexed[i] = column == indicator && s[i] == '/' ? '*' : s[i];
            areas[i] = Code;
        }
    }
}

size_t TFixedColumns::AreaAWord(const char* s, size_t begin, size_t end) const
{
    int column = -1;
    for (size_t i = begin; i < end; ++i) {
        if (!IsContinuationByte(s[i]))
            ++column;
        if (column < FAreaA)
            continue;
        // Reaching area B, or the carriage return, before any non-blank byte means no word starts
        // in area A.
        if (column >= FAreaB || s[i] == '\r')
            return end;
        if (s[i] != ' ' && s[i] != '\t')
            return i;
    }
    return end;
}
