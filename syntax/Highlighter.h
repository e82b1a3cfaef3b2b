#pragma once

#include "syntax/SyntaxCatalogue.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <array>

class QsciScintilla;
class QsciLexerCustom;

// How one attribute of a language is painted; a theme overwrites these per
// language and attribute name. An invalid colour means "the editor's own".
struct TSyntaxAttribute {
    bool operator==(const TSyntaxAttribute&) const = default;

    QString Name;
    TAttributeKind Kind = TAttributeKind::Other;
    QList<int> Styles;  // the lexer's style numbers painted by this attribute
    QColor Foreground;
    QColor Background;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;  // kept for themes; Scintilla cannot draw it

    // In a theme's terms: 0x00BBGGRR colours or TAttributeLook::NoColor,
    // style bits.
    void SetLook(const TAttributeLook& look);
    void SetForeground(int color);
    void SetBackground(int color);
    void SetStyle(int style);
    TAttributeLook Look() const;
};

// The editor's own colours as a theme gives them for a language; an invalid
// colour leaves the editor settings' one.
struct TEditorLook {
    QColor Background;
    QColor Foreground;
    QColor GutterBackground;
    QColor GutterForeground;
    QColor ActiveLine;
    QColor Caret;
    QColor SelBackground;
    QColor SelForeground;
    bool operator==(const TEditorLook&) const = default;
};

// The one highlighter of a language. Every editor showing that language is
// attached to the same instance, so attributes and the enabled state are
// shared by all of them.
class THighlighter : public QObject
{
    Q_OBJECT

public:
    explicit THighlighter(const TSyntaxLanguage& language, QObject* parent = nullptr);
    ~THighlighter() override;

    QString ComponentName() const { return QString::fromLatin1(FLanguage.ComponentName); }
    QString LanguageName() const { return QString::fromLatin1(FLanguage.LanguageName); }
    QString FriendlyName() const { return QString::fromLatin1(FLanguage.FriendlyName); }
    // Description, a space, the patterns in parentheses, "|", the patterns.
    QString DefaultFilter() const;
    // Scintilla's lexer name, or empty when our own lexer styles the language.
    QString LexerName() const { return QString::fromLatin1(FLanguage.LexerName); }
    // True when the program's settings ask more than Scintilla's lexer does:
    // our layered lexer then runs it on a hidden copy and adds the rest.
    bool Layered() const { return FLayered; }
    bool IsProgramFilter() const { return FLanguage.ProgramFilter; }
    // A setting the program makes on this language ("AreaAStartPos" of COBOL...).
    QString Setting(const QString& name) const;

    const QList<TSyntaxAttribute>& Attributes() const { return FAttributes; }
    QStringList AttributeNames() const;
    const TSyntaxAttribute* Attribute(const QString& name) const;
    const TSyntaxAttribute* AttributeOfStyle(int style) const;
    // Replaces the attribute of the same name and repaints every attached
    // editor; the style numbers are the lexer's and stay. False for an
    // unknown name.
    bool SetAttribute(const TSyntaxAttribute& attribute);
    // Replaces the attributes named in `attributes` and the editor look at
    // once, repainting the attached editors only when something changed.
    void SetLook(const QList<TSyntaxAttribute>& attributes, const TEditorLook& editorLook);
    const TEditorLook& EditorLook() const { return FEditorLook; }
    // What the look was last loaded from (a theme file and its state), so
    // attaching many documents reads an unchanged file once. Any change of
    // the look forgets it.
    QString LoadedFrom() const { return FLoadedFrom; }
    void SetLoadedFrom(const QString& stamp) { FLoadedFrom = stamp; }
    // Paints `editor` with the attributes again, after the editor settings
    // painted over them.
    void Repaint(QsciScintilla* editor) const;

    // Gives `editor` this highlighter, taking any other one away first.
    // Styling stays lazy: Scintilla styles what it shows when it shows it.
    void Attach(QsciScintilla* editor);
    // Leaves `editor` unstyled.
    void Detach(QsciScintilla* editor);
    QList<QsciScintilla*> Editors() const;
    static THighlighter* Of(const QsciScintilla* editor);

    bool Enabled() const { return FEnabled; }
    // Disabled: every attached editor shows its text plain and no lexing runs.
    void SetEnabled(bool enabled);
    // Sets `editor`'s lexer again, as enabled or not, after its long-line
    // view came or went.
    void Reinstall(QsciScintilla* editor);

private:
    // Styling by the language's lexer, or by the long-line view while the
    // editor has one.
    void Install(QsciScintilla* editor);
    // Plain text with no lexing (the long-line view still styles).
    void ShowPlain(QsciScintilla* editor) const;
    void ApplyStyles(QsciScintilla* editor) const;
    void Forget(QObject* editor);

    const TSyntaxLanguage& FLanguage;
    QList<TSyntaxAttribute> FAttributes;
    std::array<int, 256> FStyleAttribute;
    // Each leaves the list as it is destroyed.
    QList<QsciScintilla*> FEditors;
    bool FLayered;
    QHash<QObject*, QPointer<QsciLexerCustom>> FOwnLexers;
    // The editors this highlighter has set its lexer on and not reset since.
    QSet<const QObject*> FInstalled;
    bool FEnabled = true;
    TEditorLook FEditorLook;
    QString FLoadedFrom;
};
