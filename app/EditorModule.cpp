/*
 * Builds one open document: a page widget holding a QsciScintilla control, which is appended to
 * the given tab widget, plus the file path, encodings, line-break style and modified state that
 * loading and saving work from. The constructor configures the control and replaces its whole key
 * table from KeyBindings. It also relays the control's modification signal through
 * ModificationChanged, filtered by a forced-modified flag. LoadFromFile, SetText and LoadText fill
 * the control and record encoding and line breaks, and SaveToFile writes them back through
 * TDocumentFile. Caption and tab index go through guarded pointers, so they still answer once the
 * tab widget or page is gone.
 */
#include "app/EditorModule.h"

#include "base/EncodingDetector.h"
#include "base/Encodings.h"
#include "syntax/EditorBuffer.h"
#include "syntax/EditorSettings.h"
#include "syntax/LongLineView.h"
#include "ui/Bookmarks.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>
#include <QTabWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
// SetUpEditor zeroes the widths of margins 0 to MarginCount - 1, so the control starts with none
// of them showing.
constexpr int MarginCount = 5;

// The editor's whole key table; every other key reaches the program's commands.
struct TKeyBinding
{
    QsciCommand::Command Command;
    // Key code OR-ed with its modifiers, in the form QsciCommand::setKey and QKeySequence both
    // take.
    int Key;
    // A second key for the same command; 0 means none, and both EditorKeys and SetUpKeyBindings
    // skip it then.
    int AlternateKey;
};

// Short names so each table row stays readable, as in Ctrl | Shift | Qt::Key_Left.
constexpr int Shift = Qt::SHIFT;
constexpr int Ctrl = Qt::CTRL;
constexpr int Alt = Qt::ALT;

// Read in two places: SetUpKeyBindings installs it into each editor and EditorKeys reports it, so
// a row added here reaches both. In this table only DeleteBack and Newline have a second key.
const TKeyBinding KeyBindings[] = {
    {QsciCommand::LineUp, Qt::Key_Up, 0},
    {QsciCommand::LineUpExtend, Shift | Qt::Key_Up, 0},
    {QsciCommand::LineScrollUp, Ctrl | Qt::Key_Up, 0},
    {QsciCommand::LineDown, Qt::Key_Down, 0},
    {QsciCommand::LineDownExtend, Shift | Qt::Key_Down, 0},
    {QsciCommand::LineScrollDown, Ctrl | Qt::Key_Down, 0},
    {QsciCommand::CharLeft, Qt::Key_Left, 0},
    {QsciCommand::CharLeftExtend, Shift | Qt::Key_Left, 0},
    {QsciCommand::WordLeft, Ctrl | Qt::Key_Left, 0},
    {QsciCommand::WordLeftExtend, Ctrl | Shift | Qt::Key_Left, 0},
    {QsciCommand::CharRight, Qt::Key_Right, 0},
    {QsciCommand::CharRightExtend, Shift | Qt::Key_Right, 0},
    {QsciCommand::WordRight, Ctrl | Qt::Key_Right, 0},
    {QsciCommand::WordRightExtend, Ctrl | Shift | Qt::Key_Right, 0},
    {QsciCommand::PageDown, Qt::Key_PageDown, 0},
    {QsciCommand::PageDownExtend, Shift | Qt::Key_PageDown, 0},
    {QsciCommand::StutteredPageDown, Ctrl | Qt::Key_PageDown, 0},
    {QsciCommand::StutteredPageDownExtend, Ctrl | Shift | Qt::Key_PageDown, 0},
    {QsciCommand::PageUp, Qt::Key_PageUp, 0},
    {QsciCommand::PageUpExtend, Shift | Qt::Key_PageUp, 0},
    {QsciCommand::StutteredPageUp, Ctrl | Qt::Key_PageUp, 0},
    {QsciCommand::StutteredPageUpExtend, Ctrl | Shift | Qt::Key_PageUp, 0},
    {QsciCommand::VCHome, Qt::Key_Home, 0},
    {QsciCommand::VCHomeExtend, Shift | Qt::Key_Home, 0},
    {QsciCommand::DocumentStart, Ctrl | Qt::Key_Home, 0},
    {QsciCommand::DocumentStartExtend, Ctrl | Shift | Qt::Key_Home, 0},
    {QsciCommand::LineEnd, Qt::Key_End, 0},
    {QsciCommand::LineEndExtend, Shift | Qt::Key_End, 0},
    {QsciCommand::DocumentEnd, Ctrl | Qt::Key_End, 0},
    {QsciCommand::DocumentEndExtend, Ctrl | Shift | Qt::Key_End, 0},
    {QsciCommand::EditToggleOvertype, Qt::Key_Insert, 0},
    {QsciCommand::Paste, Shift | Qt::Key_Insert, 0},
    {QsciCommand::SelectionCopy, Ctrl | Qt::Key_Insert, 0},
    {QsciCommand::Delete, Qt::Key_Delete, 0},
    {QsciCommand::SelectionCut, Shift | Qt::Key_Delete, 0},
    {QsciCommand::DeleteBack, Qt::Key_Backspace, Shift | Qt::Key_Backspace},
    {QsciCommand::DeleteWordLeft, Ctrl | Qt::Key_Backspace, 0},
    {QsciCommand::Newline, Qt::Key_Return, Shift | Qt::Key_Return},
    {QsciCommand::Tab, Qt::Key_Tab, 0},
    {QsciCommand::Backtab, Shift | Qt::Key_Tab, 0},
    {QsciCommand::Undo, Alt | Qt::Key_Backspace, 0},
    {QsciCommand::Redo, Alt | Shift | Qt::Key_Backspace, 0},
};
} // namespace

// FTab starts without a parent and FEditor is its child, so deleting FTab frees the editor too;
// addTab below places the page in the tab widget. FEncoding starts as UTF-8 without a mark, while
// FFileEncoding stays null until a read or a successful save.
TEditorModule::TEditorModule(QTabWidget* tabs, QObject* parent)
    : QObject(parent)
    , FTabs(tabs)
    , FTab(new QWidget)
    , FEditor(new QsciScintilla(FTab))
    , FEncoding(TEncodings::UTF8NoBOM())
{
    // Zero margins let the editor fill the whole page.
    auto* layout = new QVBoxLayout(FTab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FEditor);
    SetUpEditor();
    SetUpKeyBindings();
    // While the forced flag is set, a report of false from the control (an undo back to the saved
    // text) is dropped, because IsModified() still answers true; a report of true always passes.
    connect(FEditor, &QsciScintilla::modificationChanged, this, [this](bool modified) {
        // A forced mark outlives the editor's own.
        if (modified || !FForcedModified)
            emit ModificationChanged(modified);
    });

    // Cached for TabIndex, which checks the cached value before using it, because tabs opening or
    // closing elsewhere shift it.
    FTabIndex = tabs->addTab(FTab, QString());
    tabs->setCurrentWidget(FTab);
}

// removeTab only takes the page out of the strip, and the delete that follows frees the page and
// its editor. FTab is a QPointer, so if the page was already destroyed it reads null and the
// delete does nothing.
TEditorModule::~TEditorModule()
{
    // The tab strip may already be gone when the whole area closes first.
    if (FTabs && FTab)
        FTabs->removeTab(TabIndex());
    delete FTab;
}

// Empty once the tab widget or the page is gone.
QString TEditorModule::Caption() const
{
    return FTabs && FTab ? FTabs->tabText(TabIndex()) : QString();
}

void TEditorModule::SetCaption(const QString& caption)
{
    if (FTabs && FTab)
        FTabs->setTabText(TabIndex(), caption);
}

int TEditorModule::TabIndex() const
{
    if (!FTabs || !FTab)
        return -1;
    // Mostly where it was last time; looking through every tab is the fallback.
    if (FTabs->widget(FTabIndex) != FTab)
        FTabIndex = FTabs->indexOf(FTab);
    return FTabIndex;
}

// A path equal to the current one emits nothing. The signal carries the old path so that listeners
// keyed by path can drop it; FilePath() already returns the new one when they run.
void TEditorModule::SetFilePath(const QString& path)
{
    if (path == FFilePath)
        return;
    const QString previous = std::exchange(FFilePath, path);
    emit FilePathChanged(previous);
}

// Every UTF-16 unit at or below U+0020 counts as blank, which covers space, tab, CR and LF and
// also the other control characters. For example "\t\r\n" is blank but " x" is not, and an empty
// text is blank because all_of over nothing is true.
bool TEditorModule::IsBlank() const
{
    const QString text = FEditor->text();
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= u' '; });
}

// If Load fails, the document's fields keep their old values, because each of them is set only
// after a successful load.
bool TEditorModule::LoadFromFile(const QString& path, const TTextEncoding* forced, QString* error)
{
    const std::optional<TLoadedFile> loaded = TDocumentFile::Load(FEditor, path, forced, error);
    if (!loaded)
        return false;
    // The control was filled directly by Load, so the long-line view is refreshed here, as SetText
    // does.
    TLongLineView::Update(FEditor);
    // Clears a forced mark left by an earlier encoding change; a reload starts from the file's own
    // state.
    FForcedModified = false;
    FEncoding = loaded->Encoding;
    // Right after a read, Encoding() and FileEncoding() agree; only a later SetEncoding makes them
    // differ.
    FFileEncoding = loaded->Encoding;
    FLineBreak = loaded->LineBreak;
    // With mixed line ends, SaveToFile passes no style, so each line keeps its own.
    FKeepLineBreaks = loaded->MixedLineBreaks;
    FLastFileSize = loaded->Size;
    // The stamp is taken after reading, so ChangedOnDisk measures later writes against this read.
    FDiskStamp = TFileStamp::Of(path);
    return true;
}

bool TEditorModule::IsModified() const
{
    return FForcedModified || FEditor->isModified();
}

// Compares IsModified() before and after, so ModificationChanged goes out only when the combined
// answer flips. For example, with the forced flag set and the control clean, SetModified(false)
// turns was = true into false and emits false exactly once. SetModified(true) sets only the forced
// flag.
void TEditorModule::SetModified(bool modified)
{
    const bool was = IsModified();
    FForcedModified = modified;
    if (!modified) {
        // Told once, below, not also by the editor's own signal.
        const QSignalBlocker blocker(this);
        FEditor->setModified(false);
    }
    if (IsModified() != was)
        emit ModificationChanged(IsModified());
}

void TEditorModule::SetText(const QString& text)
{
    // Unlike the control's own, this takes null characters too.
    TEditorBuffer(FEditor).SetText(text.toUtf8());
    TLongLineView::Update(FEditor);
    // Counts the line ends of the new text: Style() becomes the style for saving, and Mixed()
    // decides whether saving keeps each line's own ends.
    TLineBreakCount lineBreaks;
    lineBreaks.Add(text);
    FLineBreak = lineBreaks.Style();
    FKeepLineBreaks = lineBreaks.Mixed();
}

// The encoding is picked from the bytes alone. FEncoding is set after SetText, and FFileEncoding
// is left unchanged because these bytes did not come from a file.
void TEditorModule::LoadText(const QByteArray& bytes)
{
    const TDecodedText decoded = TEncodingDetector::Decode(bytes);
    SetText(decoded.Text);
    FEncoding = decoded.Encoding;
}

// With mixed line ends, std::nullopt is passed so lines keep their own ends; otherwise every line
// is written with FLineBreak. FFileEncoding follows FEncoding only on success, and clearing the
// modified state is left to the caller.
TSaveResult TEditorModule::SaveToFile(const QString& path)
{
    const TSaveResult result =
        TDocumentFile::Save(FEditor, path, FEncoding, FKeepLineBreaks ? std::nullopt : std::optional(FLineBreak),
                            TEditorSettings::TrimsTrailingSpaces(FEditor));
    if (result)
        FFileEncoding = FEncoding;
    return result;
}

// Gives every editor the same setup: UTF-8 text, no frame, edge line, wrapping or margins, spaces
// for indentation, and Tab and Backspace that indent and unindent.
void TEditorModule::SetUpEditor()
{
    FEditor->setUtf8(true);
    FEditor->setFrameStyle(QFrame::NoFrame);
    FEditor->setEdgeMode(QsciScintilla::EdgeNone);
    FEditor->setEdgeColumn(0);
    FEditor->setWrapMode(QsciScintilla::WrapNone);
    for (int margin = 0; margin < MarginCount; ++margin)
        FEditor->setMarginWidth(margin, 0);
    FEditor->setSelectionForegroundColor(QColor(255, 255, 255));
    FEditor->setSelectionBackgroundColor(QColor(128, 128, 128));
    FEditor->setAutoIndent(true);
    FEditor->setIndentationsUseTabs(false);
    FEditor->setTabIndents(true);
    FEditor->setBackspaceUnindents(true);
    // The horizontal scroll range follows the longest line seen.
    FEditor->setScrollWidth(1);
    FEditor->setScrollWidthTracking(true);
    // Starts unmodified, so the settings above do not count as an edit.
    FEditor->setModified(false);
}

// Built from the same table that SetUpKeyBindings installs. Each row yields one pair, or two when
// it has a second key, as DeleteBack and Newline do.
QList<std::pair<QKeySequence, int>> TEditorModule::EditorKeys()
{
    QList<std::pair<QKeySequence, int>> keys;
    for (const TKeyBinding& binding : KeyBindings) {
        keys.append({QKeySequence(binding.Key), binding.Command});
        if (binding.AlternateKey)
            keys.append({QKeySequence(binding.AlternateKey), binding.Command});
    }
    return keys;
}

void TEditorModule::SetUpKeyBindings()
{
    QsciCommandSet* commands = FEditor->standardCommands();
    // Both key lists are cleared first, so a standard QScintilla binding that KeyBindings does not
    // list stops working in the editor.
    commands->clearKeys();
    commands->clearAlternateKeys();
    for (const TKeyBinding& binding : KeyBindings) {
        QsciCommand* command = commands->find(binding.Command);
        command->setKey(binding.Key);
        if (binding.AlternateKey)
            command->setAlternateKey(binding.AlternateKey);
    }
    // The bookmark keys are installed after the clearing above, so it cannot remove them.
    TBookmarks::InstallKeys(FEditor);
}
