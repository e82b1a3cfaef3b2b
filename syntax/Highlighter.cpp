/*
 * Maps the styles of one syntax language onto named attributes and applies them to the editors
 * this highlighter is attached to. The constructor takes style groups from a layered lexer, from a
 * Scintilla lexer given by name, or from rules, and builds FStyleAttribute, a table from style
 * number to attribute index. Attach records the editor, marks it with a dynamic property so that
 * Of can find the highlighter, and installs lexing when enabled. Install, ShowPlain, Detach and
 * SetLook all end in ApplyStyles, which reapplies the editor's colours and then writes every
 * non-predefined style. FOwnLexers holds the lexers made per editor, and FInstalled holds the
 * editors this highlighter has styled.
 */
#include "syntax/Highlighter.h"

#include "config/WinColor.h"
#include "syntax/EditorSettings.h"
#include "syntax/LayeredLexer.h"
#include "syntax/LongLineView.h"
#include "syntax/RuleLexer.h"

#include <Qsci/qsciscintilla.h>

#include <cstring>

namespace {

const char* const HighlighterProperty = "tovelHighlighter";
// Scintilla's predefined styles (default, line numbers, braces, ...) belong
// to the editor, not to a lexer.
constexpr int FirstPredefinedStyle = QsciScintillaBase::STYLE_DEFAULT;
constexpr int LastPredefinedStyle = QsciScintillaBase::STYLE_LASTPREDEFINED;
// Scintilla styles run from 0 to 255; ApplyStyles writes all of them except the predefined range.
constexpr int LexerStyleCount = 256;

void ApplyOverride(TSyntaxAttribute& attribute, TAttributeOverride override)
{
    // NoColours leaves both colours invalid, so ApplyStyles gives the attribute the default
    // style's colours.
    switch (override) {
    case TAttributeOverride::GreyForeground:
        attribute.Foreground = QColor(0x80, 0x80, 0x80);
        break;
    case TAttributeOverride::BlueForeground:
        attribute.Foreground = QColor(0x00, 0x00, 0xFF);
        break;
    case TAttributeOverride::NoColours:
        attribute.Foreground = QColor();
        attribute.Background = QColor();
        break;
    case TAttributeOverride::NotUnderlined:
        attribute.Underline = false;
        break;
    }
}

} // namespace

THighlighter::THighlighter(const TSyntaxLanguage& language, QObject* parent)
    : QObject(parent)
    , FLanguage(language)
    , FLayered(TLayeredLexer::Wraps(language))
{
    setObjectName(QString::fromLatin1(language.ComponentName));
    // -1 marks a style that belongs to no attribute, and AttributeOfStyle returns null for such a
    // style.
    FStyleAttribute.fill(-1);
    std::vector<TStyleGroup> groups;
    if (FLayered)
        groups = TLayeredLexer::StyleGroups(language);
    else if (language.LexerName)
        groups = ScintillaStyleGroups(language.LexerName);
    else
        groups = TRuleLexer::StyleGroups(*language.Rules);
    for (const TStyleGroup& group : groups) {
        TSyntaxAttribute attribute;
        attribute.Name = QString::fromLatin1(group.Name);
        attribute.Kind = group.Kind;
        for (int style : group.Styles) {
            attribute.Styles.append(style);
            // A style listed in more than one group maps to the attribute of the last such group.
            FStyleAttribute[size_t(style)] = int(FAttributes.size());
        }
        // Each attribute starts from its kind's default look; the language's overrides for its
        // name then apply in list order.
        attribute.SetLook(DefaultLook(group.Kind));
        for (const TAttributeSetting& setting : language.AttributeSettings)
            if (attribute.Name == QLatin1String(setting.Attribute))
                ApplyOverride(attribute, setting.Override);
        FAttributes.append(attribute);
    }
}

void TSyntaxAttribute::SetLook(const TAttributeLook& look)
{
    SetForeground(look.Foreground);
    SetBackground(look.Background);
    SetStyle(look.Style);
}

void TSyntaxAttribute::SetForeground(int color)
{
    Foreground = color == TAttributeLook::NoColor ? QColor() : TWinColor::ToQColor(color);
}

void TSyntaxAttribute::SetBackground(int color)
{
    Background = color == TAttributeLook::NoColor ? QColor() : TWinColor::ToQColor(color);
}

void TSyntaxAttribute::SetStyle(int style)
{
    Bold = style & TAttributeLook::Bold;
    Italic = style & TAttributeLook::Italic;
    Underline = style & TAttributeLook::Underline;
    StrikeOut = style & TAttributeLook::StrikeOut;
}

// Reverses SetLook: an invalid colour becomes NoColor, and the four flags are OR-ed into one style
// mask.
TAttributeLook TSyntaxAttribute::Look() const
{
    TAttributeLook look;
    look.Foreground = Foreground.isValid() ? TWinColor::FromQColor(Foreground) : TAttributeLook::NoColor;
    look.Background = Background.isValid() ? TWinColor::FromQColor(Background) : TAttributeLook::NoColor;
    look.Style = (Bold ? TAttributeLook::Bold : 0) | (Italic ? TAttributeLook::Italic : 0)
                 | (Underline ? TAttributeLook::Underline : 0) | (StrikeOut ? TAttributeLook::StrikeOut : 0);
    return look;
}

THighlighter::~THighlighter()
{
    // Editors() returns a copy, so Detach can remove entries from FEditors during this loop; each
    // editor also loses the property through which Of would find this highlighter.
    for (QsciScintilla* editor : Editors())
        Detach(editor);
}

QString THighlighter::DefaultFilter() const
{
    const QString patterns = QString::fromLatin1(FLanguage.FilterPatterns);
    // Example: the description "Pascal files" with the patterns "*.pas;*.pp" gives "Pascal files
    // (*.pas;*.pp)|*.pas;*.pp".
    return QString::fromLatin1(FLanguage.FilterDescription) + " (" + patterns + ")|" + patterns;
}

QString THighlighter::Setting(const QString& name) const
{
    // The first matching key wins, and an unknown name gives an empty string.
    for (const auto& [key, value] : FLanguage.Settings)
        if (name == QLatin1String(key))
            return QString::fromLatin1(value);
    return QString();
}

QStringList THighlighter::AttributeNames() const
{
    QStringList names;
    for (const TSyntaxAttribute& attribute : FAttributes)
        names.append(attribute.Name);
    return names;
}

const TSyntaxAttribute* THighlighter::Attribute(const QString& name) const
{
    for (const TSyntaxAttribute& attribute : FAttributes)
        if (attribute.Name == name)
            return &attribute;
    return nullptr;
}

const TSyntaxAttribute* THighlighter::AttributeOfStyle(int style) const
{
    if (style < 0 || style >= int(FStyleAttribute.size()) || FStyleAttribute[size_t(style)] < 0)
        return nullptr;
    return &FAttributes[FStyleAttribute[size_t(style)]];
}

bool THighlighter::SetAttribute(const TSyntaxAttribute& attribute)
{
    for (TSyntaxAttribute& own : FAttributes) {
        if (own.Name != attribute.Name)
            continue;
        // Only the look is taken from the argument; the style list and kind stay those of the
        // existing attribute, so the style table remains valid.
        const QList<int> styles = own.Styles;
        const TAttributeKind kind = own.Kind;
        own = attribute;
        own.Styles = styles;
        own.Kind = kind;
        FLoadedFrom.clear();
        // While highlighting is off, the new look is stored but not written to the editors.
        if (FEnabled)
            for (QsciScintilla* editor : Editors())
                ApplyStyles(editor);
        return true;
    }
    return false;
}

void THighlighter::SetLook(const QList<TSyntaxAttribute>& attributes, const TEditorLook& editorLook)
{
    // A changed editor look alone is enough to restyle the editors, even when no attribute
    // differs; attributes with names this language lacks are ignored.
    bool changed = editorLook != FEditorLook;
    FEditorLook = editorLook;
    for (const TSyntaxAttribute& attribute : attributes) {
        for (TSyntaxAttribute& own : FAttributes) {
            if (own.Name != attribute.Name)
                continue;
            TSyntaxAttribute updated = attribute;
            updated.Styles = own.Styles;
            updated.Kind = own.Kind;
            if (updated != own) {
                own = updated;
                changed = true;
            }
            break;
        }
    }
    if (!changed)
        return;
    FLoadedFrom.clear();
    for (QsciScintilla* editor : Editors())
        ApplyStyles(editor);
}

void THighlighter::Repaint(QsciScintilla* editor) const
{
    if (Of(editor) == this)
        ApplyStyles(editor);
}

void THighlighter::Attach(QsciScintilla* editor)
{
    if (!editor)
        return;
    // An editor has at most one highlighter: any previous one is detached first, and attaching the
    // same one again does nothing.
    if (THighlighter* previous = Of(editor)) {
        if (previous == this)
            return;
        previous->Detach(editor);
    }
    FEditors.append(editor);
    editor->setProperty(HighlighterProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    // Forget removes the editor from every list when it is destroyed.
    connect(editor, &QObject::destroyed, this, &THighlighter::Forget);
    if (FEnabled)
        Install(editor);
}

void THighlighter::Detach(QsciScintilla* editor)
{
    if (!editor || Of(editor) != this)
        return;
    disconnect(editor, &QObject::destroyed, this, &THighlighter::Forget);
    editor->setProperty(HighlighterProperty, QVariant());
    // take removes the entry and yields the lexer, or null, and deleting null does nothing.
    delete FOwnLexers.take(editor);
    // FInstalled is read before Forget clears the editor's entries.
    const bool installed = FInstalled.contains(editor);
    Forget(editor);
    // An editor this highlighter never styled has no lexing of it to undo;
    // setting the null lexer would only give it a lexer state to keep.
    if (installed)
        ShowPlain(editor);
    else
        ApplyStyles(editor);
}

QList<QsciScintilla*> THighlighter::Editors() const
{
    return FEditors;
}

THighlighter* THighlighter::Of(const QsciScintilla* editor)
{
    return editor ? qobject_cast<THighlighter*>(editor->property(HighlighterProperty).value<QObject*>()) : nullptr;
}

void THighlighter::SetEnabled(bool enabled)
{
    if (FEnabled == enabled)
        return;
    FEnabled = enabled;
    // Enabling installs lexing in every attached editor; disabling deletes the lexers this
    // highlighter made and shows plain text.
    for (QsciScintilla* editor : Editors()) {
        if (enabled) {
            Install(editor);
        } else {
            delete FOwnLexers.take(editor);
            FInstalled.remove(editor);
            ShowPlain(editor);
        }
    }
}

void THighlighter::Reinstall(QsciScintilla* editor)
{
    // Does for this one attached editor what SetEnabled does for all of them in the current state;
    // editors of other highlighters are left alone.
    if (Of(editor) != this)
        return;
    if (FEnabled) {
        Install(editor);
    } else {
        delete FOwnLexers.take(editor);
        FInstalled.remove(editor);
        ShowPlain(editor);
    }
}

void THighlighter::Install(QsciScintilla* editor)
{
    // Any lexer from an earlier install is deleted first, so repeated installs do not pile up
    // lexers.
    delete FOwnLexers.take(editor);
    FInstalled.insert(editor);
    // An editor with a long-line view gets no lexer here: it receives the styles, and the view
    // takes over styling.
    if (TLongLineView* view = TLongLineView::Of(editor)) {
        ApplyStyles(editor);
        view->TakeStyling();
        return;
    }
    if (FLayered) {
        // The layered lexer and the rule lexer both style through Scintilla's container lexer, so
        // SCLEX_CONTAINER is set before the lexer object is attached.
        editor->SendScintilla(QsciScintillaBase::SCI_SETLEXER, QsciScintillaBase::SCLEX_CONTAINER);
        auto* lexer = new TLayeredLexer(FLanguage, editor);
        lexer->setEditor(editor);
        FOwnLexers.insert(editor, lexer);
    } else if (FLanguage.LexerName) {
        editor->SendScintilla(QsciScintillaBase::SCI_SETLEXERLANGUAGE, FLanguage.LexerName);
        // A built-in lexer receives its keyword sets and properties by message, and no lexer
        // object is made, so FOwnLexers gets no entry for it.
        for (const TKeywordList& list : KeywordLists(FLanguage.Keywords, FLanguage))
            editor->SendScintilla(QsciScintillaBase::SCI_SETKEYWORDS, uintptr_t(list.Index), list.Words.c_str());
        for (const TLexerProperty& property : FLanguage.Properties)
            editor->SendScintilla(QsciScintillaBase::SCI_SETPROPERTY, property.Name, property.Value);
    } else {
        editor->SendScintilla(QsciScintillaBase::SCI_SETLEXER, QsciScintillaBase::SCLEX_CONTAINER);
        auto* lexer = new TRuleLexer(*FLanguage.Rules, FLanguage.LanguageName, editor);
        lexer->SetStartingRange(Setting("StartingRange"));
        lexer->setEditor(editor);
        FOwnLexers.insert(editor, lexer);
    }
    ApplyStyles(editor);
    // Restyle from the top as the text comes into view, not now.
    editor->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL, 0L);
}

void THighlighter::ShowPlain(QsciScintilla* editor) const
{
    if (TLongLineView* view = TLongLineView::Of(editor)) {
        ApplyStyles(editor);
        view->TakeStyling();
        return;
    }
    // SCLEX_NULL shows plain text; the styles are still applied so that all text takes the default
    // look, and styling then restarts from position 0.
    editor->SendScintilla(QsciScintillaBase::SCI_SETLEXER, QsciScintillaBase::SCLEX_NULL);
    ApplyStyles(editor);
    editor->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL, 0L);
}

void THighlighter::ApplyStyles(QsciScintilla* editor) const
{
    // The editor's colours first: this language's theme may set them, and
    // the styles below start from them.
    TEditorSettings::ApplyColors(editor);
    // The default style, just set by ApplyColors, supplies the colours, size and font for every
    // style that has no attribute colour of its own.
    const long fore = editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, FirstPredefinedStyle);
    const long back = editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, FirstPredefinedStyle);
    const long size = editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL, FirstPredefinedStyle);
    // The font name is read into a 256-byte buffer, which is then cut at its terminating zero.
    QByteArray font(256, '\0');
    editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, (unsigned long)FirstPredefinedStyle,
                          static_cast<void*>(font.data()));
    font.truncate(int(std::strlen(font.constData())));

    // When the highlighter is disabled or the editor is not its own, every style gets the plain
    // default look, with bold, italic and underline off.
    const bool styled = FEnabled && Of(editor) == this;
    for (int style = 0; style < LexerStyleCount; ++style) {
        if (style >= FirstPredefinedStyle && style <= LastPredefinedStyle)
            continue;
        const TSyntaxAttribute* attribute = styled ? AttributeOfStyle(style) : nullptr;
        const auto s = (unsigned long)style;
        editor->SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, s, font.constData());
        editor->SendScintilla(QsciScintillaBase::SCI_STYLESETSIZEFRACTIONAL, s, size);
        // Scintilla takes colours as 0xBBGGRR, with red in the low byte: QColor(0x12, 0x34, 0x56)
        // is sent as 0x563412.
        editor->SendScintilla(QsciScintillaBase::SCI_STYLESETFORE, s,
                              attribute && attribute->Foreground.isValid()
                                  ? long(attribute->Foreground.red() | attribute->Foreground.green() << 8
                                         | attribute->Foreground.blue() << 16)
                                  : fore);
        editor->SendScintilla(QsciScintillaBase::SCI_STYLESETBACK, s,
                              attribute && attribute->Background.isValid()
                                  ? long(attribute->Background.red() | attribute->Background.green() << 8
                                         | attribute->Background.blue() << 16)
                                  : back);
        editor->SendScintilla(QsciScintillaBase::SCI_STYLESETBOLD, s, long(attribute && attribute->Bold));
        editor->SendScintilla(QsciScintillaBase::SCI_STYLESETITALIC, s, long(attribute && attribute->Italic));
        editor->SendScintilla(QsciScintillaBase::SCI_STYLESETUNDERLINE, s, long(attribute && attribute->Underline));
    }
}

void THighlighter::Forget(QObject* editor)
{
    // A dying editor deletes its own lexer itself, as its child.
    // Compared as objects: a dying editor is no longer a QsciScintilla.
    FEditors.removeIf([editor](const QObject* e) { return e == editor; });
    FOwnLexers.remove(editor);
    FInstalled.remove(editor);
}
