/*
 * Offers two typing aids in a QsciScintilla for the language its THighlighter reports: templates,
 * keyed by the word before the caret, and proposals read from a per-language file. Complete and
 * ShowProposals read the word before the caret and either replace it directly or open a Scintilla
 * user list, numbered so that Chosen can tell the two lists apart. FShown holds the texts of the
 * last list, and for proposals FProposals holds the matching entries at the same indexes. Chosen
 * maps the picked text back through these and replaces the word with the result. ShowList reaches
 * the list's Qt widget after showing it, to set the font, the bold header and the size.
 */
#include "syntax/CodeCompletion.h"

#include "config/AutoCompleteConfig.h"
#include "config/EditorConfig.h"
#include "syntax/EditorBuffer.h"
#include "syntax/Highlighter.h"

#include <Qsci/qsciscintilla.h>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QListWidget>
#include <QScrollBar>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
// These are the list numbers passed to showUserList; Chosen tells the two lists apart by them.
constexpr int TemplateList = 1;
constexpr int ProposalList = 2;
constexpr int VisibleRows = 15;
constexpr double TemplateListShare = 1.0 / 3;
constexpr double ProposalListShare = 0.5;
// The proposal list's columns, in characters.
constexpr int ColumnWidths[] = {18, 31, 31};
constexpr int ListFontPoints = 9;

// The word that ends at the caret.
TEditorBuffer::TRange WordBeforeCaret(const TEditorBuffer& buffer)
{
    const long caret = buffer.Caret();
    long start = caret;
    // Steps back over word bytes; with a non-word byte just before the caret, the range is empty.
    while (start > 0 && TEditorBuffer::IsWordByte(buffer.ByteAt(start - 1)))
        --start;
    return {start, caret};
}

// The list's formatting commands ("\style{+B}") are not shown here; each
// "\column{}" starts the next of the three columns.
QString PlainDisplay(const QString& display)
{
    static const QRegularExpression commands(QStringLiteral(R"(\\[a-z]+\{[^}]*\})"));
    static const QRegularExpression column(QStringLiteral(R"(\\column\{\})"));
    // For example, "\style{+B}if\column{}x then" gives "if" padded to 18 characters plus a space,
    // then "x then". A fourth or later piece takes the last width, 31.
    const QStringList pieces = display.split(column);
    // Without any "\column{}", the text is only stripped and trimmed, not padded.
    if (pieces.size() == 1)
        return QString(display).remove(commands).trimmed();
    QString shown;
    for (qsizetype index = 0; index < pieces.size(); ++index) {
        const QString piece = QString(pieces.at(index)).remove(commands).trimmed();
        const bool last = index + 1 == pieces.size();
        const int width = ColumnWidths[std::min<qsizetype>(index, std::size(ColumnWidths) - 1)];
        shown += last ? piece : piece.leftJustified(width) + u' ';
    }
    return shown;
}

// Scintilla's list, a window of its own under the editor.
QListWidget* ListWidget(QsciScintilla* editor)
{
    // The first visible list is taken as the one just shown. If there is none, the result is
    // nullptr and the list keeps Scintilla's own size.
    for (QListWidget* list : editor->findChildren<QListWidget*>())
        if (list->isVisible())
            return list;
    return nullptr;
}
} // namespace

TCodeCompletion::TCodeCompletion(QsciScintilla* editor)
    : QObject(editor)
    , FEditor(editor)
{
    setObjectName(QStringLiteral("CodeCompletion"));
    connect(editor, &QsciScintilla::userListActivated, this, &TCodeCompletion::Chosen);
}

TCodeCompletion* TCodeCompletion::Of(QsciScintilla* editor)
{
    if (!editor)
        return nullptr;
    if (auto* own = editor->findChild<TCodeCompletion*>(QString(), Qt::FindDirectChildrenOnly))
        return own;
    return new TCodeCompletion(editor);
}

QString TCodeCompletion::ProposalFilePath(const QString& languageName)
{
    // For language "Lang", this gives the program's folder followed by "/Proposal/Lang/Code.src".
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Proposal/") + languageName
           + QStringLiteral("/Code.src");
}

QList<TCodeCompletion::TProposal> TCodeCompletion::ReadProposals(const QString& path, const QString& friendlyName)
{
    QList<TProposal> proposals;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return proposals;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (lines.isEmpty())
        return proposals;
    // The header comes first whenever the file has bytes, even if every line is skipped.
    proposals.append({QStringLiteral("\\style{+B}%1").arg(friendlyName), QString(), true});
    // For example, "begin=begin end" shows "begin" and inserts "begin end"; a line without "=" has
    // an empty name and is skipped.
    for (QString line : lines) {
        line.remove(u'\r');
        const qsizetype equals = line.indexOf(u'=');
        const QString name = equals < 0 ? QString() : line.left(equals);
        if (name.trimmed().isEmpty() || name.startsWith(QStringLiteral(";;")))
            continue;
        proposals.append({name, line.mid(equals + 1)});
    }
    return proposals;
}

QString TCodeCompletion::LanguageName() const
{
    const THighlighter* highlighter = THighlighter::Of(FEditor);
    return highlighter ? highlighter->LanguageName() : QString();
}

void TCodeCompletion::Complete()
{
    const QString language = LanguageName();
    if (!TEditorConfig::Values.CodeComplete || language.isEmpty())
        return;
    const TEditorBuffer buffer(FEditor);
    const QString typed = QString::fromUtf8(buffer.Bytes(WordBeforeCaret(buffer)).toByteArray());
    const QStringList keys = TAutoCompleteConfig::GetAutoCompleteListKeys(language);
    // An exact key wins and is matched with case; the list below matches without case.
    if (keys.contains(typed)) {
        ExpandTemplate(language, typed);
        return;
    }
    // An empty word matches every key.
    QStringList matching;
    for (const QString& key : keys)
        if (key.startsWith(typed, Qt::CaseInsensitive))
            matching.append(key);
    // A single match is expanded without a list. No match shows nothing, but FShown is still
    // emptied.
    if (matching.size() == 1) {
        ExpandTemplate(language, matching.first());
        return;
    }
    FShown = matching;
    if (!matching.isEmpty())
        ShowList(TemplateList, matching, TemplateListShare, false);
}

void TCodeCompletion::ExpandTemplate(const QString& languageName, const QString& key)
{
    QString text = TAutoCompleteConfig::GetAutoCompleteFileContents(languageName, key);
    // Only the first "|" marks the caret; without one, the caret goes to the end of the text.
    const qsizetype caret = text.indexOf(u'|');
    if (caret >= 0)
        text.remove(caret, 1);
    TEditorBuffer buffer(FEditor);
    const TEditorBuffer::TRange word = WordBeforeCaret(buffer);
    const QByteArray utf8 = text.toUtf8();
    buffer.ReplaceRange(word, utf8);
    // The offset is in UTF-8 bytes: "é|x" becomes "éx" with the caret two bytes after the word's
    // start.
    const long caretOffset = caret >= 0 ? long(text.left(caret).toUtf8().size()) : long(utf8.size());
    buffer.SetEmptySelection(word.Start + caretOffset);
}

void TCodeCompletion::ShowProposals()
{
    const THighlighter* highlighter = THighlighter::Of(FEditor);
    // Both lists are cleared first, so Chosen never matches an item of an earlier list.
    FProposals.clear();
    FShown.clear();
    if (!TEditorConfig::Values.CodeProposal || !highlighter)
        return;
    const QList<TProposal> all =
        ReadProposals(ProposalFilePath(highlighter->LanguageName()), highlighter->FriendlyName());
    const TEditorBuffer buffer(FEditor);
    const QString typed = QString::fromUtf8(buffer.Bytes(WordBeforeCaret(buffer)).toByteArray());
    for (const TProposal& proposal : all) {
        // Only what matches the typed text, and the header.
        if (!proposal.Header && !proposal.Insert.startsWith(typed, Qt::CaseInsensitive))
            continue;
        FProposals.append(proposal);
        FShown.append(ShownText(proposal.Display));
    }
    // The header is always kept, so at least one matching proposal is needed for a list to show.
    if (FProposals.size() > 1)
        ShowList(ProposalList, FShown, ProposalListShare, FProposals.first().Header);
}

QString TCodeCompletion::ShownText(const QString& display)
{
    return PlainDisplay(display);
}

void TCodeCompletion::ShowList(int listId, const QStringList& items, double editorWidthShare, bool header)
{
    FEditor->SendScintilla(QsciScintilla::SCI_AUTOCSETMAXHEIGHT, VisibleRows);
    // In the given order, the header first.
    FEditor->SendScintilla(QsciScintilla::SCI_AUTOCSETORDER, QsciScintilla::SC_ORDER_CUSTOM);
    FEditor->showUserList(listId, items);
    QListWidget* list = ListWidget(FEditor);
    if (!list)
        return;
    if (listId == ProposalList) {
        // Fixed pitch, so the columns line up.
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(ListFontPoints);
        list->setFont(font);
    }
    if (header && list->count() > 1) {
        QFont bold = list->font();
        bold.setBold(true);
        list->item(0)->setFont(bold);
        list->setCurrentRow(1);
    }
    // The row height is the larger of the row's hint and the font's line height, multiplied by at
    // most 15 rows, plus the frames. The width is the widest of the current width, the editor's
    // share (900 px × 1/3 = 300 px) and the column's hint with frames and scroll bar. Neither size
    // shrinks below the current one.
    const int rowHeight = std::max(list->sizeHintForRow(0), list->fontMetrics().height());
    const int rows = std::min(VisibleRows, int(list->count()));
    const int height = rows * rowHeight + 2 * list->frameWidth();
    const int width = std::max({list->width(), int(std::lround(FEditor->width() * editorWidthShare)),
                                list->sizeHintForColumn(0) + 2 * list->frameWidth()
                                    + list->verticalScrollBar()->sizeHint().width()});
    list->resize(width, std::max(list->height(), height));
}

void TCodeCompletion::Chosen(int listId, const QString& text)
{
    // A template item's text is its key.
    if (listId == TemplateList) {
        ExpandTemplate(LanguageName(), text);
        return;
    }
    if (listId != ProposalList)
        return;
    // FShown and FProposals run in step, so the shown text's index finds the proposal; when shown
    // texts are equal, the first one counts.
    const qsizetype index = FShown.indexOf(text);
    if (index < 0 || FProposals.at(index).Header)
        return;
    TEditorBuffer buffer(FEditor);
    const TEditorBuffer::TRange word = WordBeforeCaret(buffer);
    const QByteArray utf8 = FProposals.at(index).Insert.toUtf8();
    buffer.ReplaceRange(word, utf8);
    buffer.SetEmptySelection(word.Start + long(utf8.size()));
}
