/*
 * Reads and writes theme definition INI files for a highlighter. Load copies the highlighter's
 * attributes, overrides only the keys a section holds, reads the four editor-colour sections, and
 * hands both to SetLook in one call. Save and SaveAttributes write the attributes' three keys, and
 * Save also rewrites the editor sections. Apply resolves the current theme's path and reloads only
 * when the file's stamp differs from the one recorded after the last successful load. The
 * EditorParts table is shared by Load and Save, so both cover the same sections and fields.
 */
#include "syntax/SyntaxTheme.h"

#include "config/EditorConfig.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/SyntaxConfig.h"
#include "config/WinColor.h"
#include "syntax/Highlighter.h"

#include <QDir>
#include <QDateTime>
#include <QFileInfo>

namespace {
const QString BackgroundKey = QStringLiteral("Background");
const QString ForegroundKey = QStringLiteral("Foreground");
const QString StyleKey = QStringLiteral("Style");

// The editor's colours in a definition: section, and the look's fields its
// "Background" and "Foreground" keys fill.
struct TEditorPart {
    const char* Section;
    QColor TEditorLook::*Background;
    QColor TEditorLook::*Foreground;
};

// Each row maps a section to two pointers-to-member of TEditorLook, so Load and Save cover one
// more section by adding one row.
const TEditorPart EditorParts[] = {
    {"Editor Text", &TEditorLook::Background, &TEditorLook::Foreground},
    {"Editor Gutter", &TEditorLook::GutterBackground, &TEditorLook::GutterForeground},
    {"Editor Caret", &TEditorLook::ActiveLine, &TEditorLook::Caret},
    {"Editor Selection", &TEditorLook::SelBackground, &TEditorLook::SelForeground},
};

QColor ReadColor(const TIniFile& ini, const QString& section, const QString& key)
{
    // A missing key reads as NoColor and becomes an invalid QColor, which means the editor's own
    // colour.
    const int value = ini.ReadInteger(section, key, TAttributeLook::NoColor);
    return value == TAttributeLook::NoColor ? QColor() : TWinColor::ToQColor(value);
}

int ColorValue(const QColor& color)
{
    // This is the inverse of ReadColor: an invalid colour is written as NoColor.
    return color.isValid() ? TWinColor::FromQColor(color) : TAttributeLook::NoColor;
}

void WriteAttributes(TIniFile& ini, const QList<TSyntaxAttribute>& attributes)
{
    for (const TSyntaxAttribute& attribute : attributes) {
        const TAttributeLook look = attribute.Look();
        ini.WriteInteger(attribute.Name, BackgroundKey, look.Background);
        ini.WriteInteger(attribute.Name, ForegroundKey, look.Foreground);
        ini.WriteInteger(attribute.Name, StyleKey, look.Style);
    }
}
} // namespace

bool TSyntaxTheme::Load(THighlighter& highlighter, const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const TIniFile ini(path);
    QList<TSyntaxAttribute> attributes;
    // Each attribute is taken by value, so the highlighter is unchanged until SetLook. Attributes
    // without a section are not appended.
    for (TSyntaxAttribute attribute : highlighter.Attributes()) {
        const QString& section = attribute.Name;
        if (!ini.SectionExists(section))
            continue;
        if (ini.ValueExists(section, BackgroundKey))
            attribute.SetBackground(ini.ReadInteger(section, BackgroundKey, TAttributeLook::NoColor));
        if (ini.ValueExists(section, ForegroundKey))
            attribute.SetForeground(ini.ReadInteger(section, ForegroundKey, TAttributeLook::NoColor));
        // The fallback is the attribute's current style, though ValueExists has already ensured
        // the key is present.
        if (ini.ValueExists(section, StyleKey))
            attribute.SetStyle(ini.ReadInteger(section, StyleKey, attribute.Look().Style));
        attributes.append(attribute);
    }
    TEditorLook look;
    for (const TEditorPart& part : EditorParts) {
        const QString section = QString::fromLatin1(part.Section);
        // Every part is read. An absent key gives an invalid colour, which the header says falls
        // back to the settings' colour.
        look.*part.Background = ReadColor(ini, section, BackgroundKey);
        look.*part.Foreground = ReadColor(ini, section, ForegroundKey);
    }
    highlighter.SetLook(attributes, look);
    return true;
}

bool TSyntaxTheme::Save(const THighlighter& highlighter, const QString& path)
{
    TIniFile ini(path);
    WriteAttributes(ini, highlighter.Attributes());
    const TEditorLook& look = highlighter.EditorLook();
    for (const TEditorPart& part : EditorParts) {
        const QString section = QString::fromLatin1(part.Section);
        // Erasing first means a part with both colours unset ends up with no section at all.
        ini.EraseSection(section);
        if (!(look.*part.Background).isValid() && !(look.*part.Foreground).isValid())
            continue;
        ini.WriteInteger(section, BackgroundKey, ColorValue(look.*part.Background));
        ini.WriteInteger(section, ForegroundKey, ColorValue(look.*part.Foreground));
    }
    // The theme's folder may not exist yet, so it is created before UpdateIniFile writes the file.
    QDir().mkpath(QFileInfo(path).path());
    return TGeneralConfig::UpdateIniFile(ini);
}

bool TSyntaxTheme::SaveAttributes(const QList<TSyntaxAttribute>& attributes, const QString& path)
{
    TIniFile ini(path);
    WriteAttributes(ini, attributes);
    QDir().mkpath(QFileInfo(path).path());
    return TGeneralConfig::UpdateIniFile(ini);
}

QString TSyntaxTheme::CurrentDefinitionPath(const THighlighter& highlighter)
{
    return TSyntaxConfig::GetSyntaxDefinitionIniFilePath(TEditorConfig::Values.SyntaxTheme,
                                                         highlighter.LanguageName());
}

void TSyntaxTheme::Apply(QsciScintilla* editor)
{
    THighlighter* highlighter = THighlighter::Of(editor);
    if (!highlighter)
        return;
    const QString path = CurrentDefinitionPath(*highlighter);
    const QFileInfo file(path);
    // The look already loaded from this very file stays as it is.
    const QString stamp = path + u'|' + QString::number(file.lastModified().toMSecsSinceEpoch()) + u'|'
                          + QString::number(file.size());
    // A missing file never matches, so Load runs, returns false and leaves the look as it was.
    if (file.isFile() && highlighter->LoadedFrom() == stamp)
        return;
    // The stamp, made of path, modification time in milliseconds and size joined by '|', is
    // recorded only after a successful load.
    if (Load(*highlighter, path))
        highlighter->SetLoadedFrom(stamp);
}
