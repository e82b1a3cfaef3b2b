#include "syntax/CodeCompletion.h"

#include "config/AutoCompleteConfig.h"
#include "config/EditorConfig.h"
#include "syntax/EditorBuffer.h"
#include "syntax/Highlighter.h"

#include <Qsci/qsciscintilla.h>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace {
constexpr int TemplateList = 1;
constexpr int ProposalList = 2;

// The word that ends at the caret.
TEditorBuffer::TRange WordBeforeCaret(const TEditorBuffer& buffer)
{
    const long caret = buffer.Caret();
    long start = caret;
    while (start > 0 && TEditorBuffer::IsWordByte(buffer.ByteAt(start - 1)))
        --start;
    return {start, caret};
}

// The list's formatting commands ("\style{+B}") are not shown here.
QString PlainDisplay(const QString& display)
{
    static const QRegularExpression commands(QStringLiteral(R"(\\[a-z]+\{[^}]*\})"));
    return QString(display).remove(commands).trimmed();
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
    proposals.append({QStringLiteral("\\style{+B}%1").arg(friendlyName), QString(), true});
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
    if (keys.contains(typed)) {
        ExpandTemplate(language, typed);
        return;
    }
    QStringList matching;
    for (const QString& key : keys)
        if (key.startsWith(typed, Qt::CaseInsensitive))
            matching.append(key);
    if (matching.size() == 1) {
        ExpandTemplate(language, matching.first());
        return;
    }
    FShown = matching;
    if (!matching.isEmpty())
        FEditor->showUserList(TemplateList, matching);
}

void TCodeCompletion::ExpandTemplate(const QString& languageName, const QString& key)
{
    QString text = TAutoCompleteConfig::GetAutoCompleteFileContents(languageName, key);
    const qsizetype caret = text.indexOf(u'|');
    if (caret >= 0)
        text.remove(caret, 1);
    TEditorBuffer buffer(FEditor);
    const TEditorBuffer::TRange word = WordBeforeCaret(buffer);
    const QByteArray utf8 = text.toUtf8();
    buffer.ReplaceRange(word, utf8);
    const long caretOffset = caret >= 0 ? long(text.left(caret).toUtf8().size()) : long(utf8.size());
    buffer.SetEmptySelection(word.Start + caretOffset);
}

void TCodeCompletion::ShowProposals()
{
    const THighlighter* highlighter = THighlighter::Of(FEditor);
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
        FShown.append(PlainDisplay(proposal.Display));
    }
    if (FProposals.size() > 1)
        FEditor->showUserList(ProposalList, FShown);
}

void TCodeCompletion::Chosen(int listId, const QString& text)
{
    if (listId == TemplateList) {
        ExpandTemplate(LanguageName(), text);
        return;
    }
    if (listId != ProposalList)
        return;
    const qsizetype index = FShown.indexOf(text);
    if (index < 0 || FProposals.at(index).Header)
        return;
    TEditorBuffer buffer(FEditor);
    const TEditorBuffer::TRange word = WordBeforeCaret(buffer);
    const QByteArray utf8 = FProposals.at(index).Insert.toUtf8();
    buffer.ReplaceRange(word, utf8);
    buffer.SetEmptySelection(word.Start + long(utf8.size()));
}
