#pragma once

#include "search/Searcher.h"

#include <array>

struct pcre2_real_code_8;
struct pcre2_real_jit_stack_8;
struct pcre2_real_match_context_8;
struct pcre2_real_match_data_8;

// Finds a Perl-style regular expression (PCRE2, UTF-8 with Unicode
// properties, compiled to machine code where the platform allows). Each line
// is searched on its own, so a match never spans a line break; "^" and "$"
// match at the line's ends. Ill-formed bytes in the text are never part of a
// match. Whole words are ignored.
//
// In the replacement text "$1" or "${1}" inserts a group, "$0" and "$&" the
// whole match, a group that did not take part inserts nothing and a
// backslash takes the next character literally.
class TRegexSearcher : public TSearcher
{
public:
    TRegexSearcher();
    ~TRegexSearcher() override;
    TRegexSearcher(const TRegexSearcher&) = delete;
    TRegexSearcher& operator=(const TRegexSearcher&) = delete;

    // False with PCRE2's message and the offset of the fault in Error().
    bool SetPattern(const QString& pattern) override;
    // A change of case sensitivity compiles the pattern again.
    void SetOptions(const TSearchOptions& options) override;
    bool IsValid() const { return FCode != nullptr; }
    // Whether the pattern runs as machine code.
    bool IsJitCompiled() const { return FJit; }
    // Why the last search stopped early, or empty: a pattern that backtracks
    // without end on a line runs into PCRE2's match and depth limits.
    QString MatchError() const override { return FMatchError; }

    using TSearcher::FindAll;
    QList<TSearchMatch> FindAll(QByteArrayView text, qsizetype from, qsizetype to) const override;
    std::optional<TSearchMatch> FindNext(QByteArrayView text, qsizetype from) const override;
    void AppendReplacement(QByteArray& result, QByteArrayView text, const TSearchMatch& match,
                           QByteArrayView replaceText) const override;

private:
    struct TLineMatch
    {
        qsizetype Start = 0;
        qsizetype End = 0;
    };

    void Compile();
    // The bytes a match can start with, as the compiled pattern tells.
    void FindStartBytes();
    // The first start byte from `from` on, or the text's size.
    qsizetype NextStartByte(QByteArrayView text, qsizetype from) const;
    // The first match in `line` from `offset` on; `notEmptyAtOffset` after an
    // empty match there.
    std::optional<TLineMatch> FirstInLine(QByteArrayView line, qsizetype offset, bool notEmptyAtOffset,
                                          pcre2_real_match_data_8* data) const;
    // Every match in `line` from `offset` on, in order, to `found`; stops
    // when it answers false.
    template <typename F>
    void EachInLine(QByteArrayView line, qsizetype offset, pcre2_real_match_data_8* data, F found) const;
    void RecordMatchError(int code) const;

    QByteArray FPattern;
    bool FHasPattern = false;
    pcre2_real_code_8* FCode = nullptr;
    pcre2_real_jit_stack_8* FJitStack = nullptr;
    pcre2_real_match_context_8* FContext = nullptr;
    bool FJit = false;
    // None when the pattern may start anywhere (or match nothing at all).
    std::array<bool, 256> FStartBytes{};
    int FStartByteCount = 0;
    char FOnlyStartByte = 0;
    mutable QString FMatchError;
};
