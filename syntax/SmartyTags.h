#pragma once

#include <cstddef>
#include <string>

// Finds and styles the tags of a Smarty template: "{$name}", "{if ...}",
// "{/if}", "{* comment *}", with the delimiters the highlighter is set to.
// A left delimiter followed by white space is not a tag (so "body { }" in a
// style sheet stays), and nothing between "{literal}" and "{/literal}" is.
class TSmartyTags
{
public:
    enum TStyle {
        StyleDelimiter = 0,
        StyleComment,
        StyleKeyword,  // tag names, modifiers and word operators
        StyleVariable,
        StyleString,
        StyleNumber,
        StyleSymbol,
        StyleIdentifier,
        StyleSpace,
        StyleCount
    };

    TSmartyTags(std::string left, std::string right);

    // Scans the line [begin, end) of `text` (without its line break) from
    // `state`: sets marks[i] and styles[i] (a TStyle) for every byte of a tag
    // or comment, and returns the state at the end of the line. The state
    // after a line break inside a tag or comment says which it is.
    int ScanLine(const char* text, size_t begin, size_t end, int state, char* marks, char* styles) const;
    // The style of a line break in `state`, or -1 when it is outside any tag.
    static int LineBreakStyle(int state);

private:
    bool At(const char* text, size_t at, size_t end, const std::string& what) const;
    size_t TagBody(const char* text, size_t at, size_t end, int& state, char* styles, bool atStart) const;

    std::string FLeft;
    std::string FRight;
    std::string FLiteralOpen;
    std::string FLiteralClose;
};
