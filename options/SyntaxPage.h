#pragma once

#include "options/OptionsPage.h"

#include <QMap>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QListWidget;
class QsciScintilla;
class TColorButton;
class THighlighter;
class TSyntaxModule;

// The syntax theme, the look of each language's attributes in a theme with a
// preview of the theme's sample, and the favourite languages. Looks are
// edited on copies of the highlighters, so the open documents change only
// when the dialog applies the stored theme; edits are kept per theme and
// language until Store writes them.
class TSyntaxPage : public TOptionsPage
{
    Q_OBJECT

public:
    explicit TSyntaxPage(const TSyntaxModule& syntaxModule, QWidget* parent = nullptr);

    // The theme into the editor settings, the ticked favourites in the
    // list's order, and every edited attribute into the "Definition.ini" of
    // its theme and language.
    void Store() override;

    // The look shown for the chosen theme and language, with the edits.
    const THighlighter* EditedLook() const;
    QString ChosenTheme() const;
    // The language name ("Python") of the chosen language.
    QString ChosenLanguage() const;
    QString ChosenAttribute() const;

    QComboBox* ThemesComboBox;
    QListWidget* LanguagesListBox;
    QListWidget* AttributesListBox;
    TColorButton* ForegroundColorButton;
    TColorButton* BackgroundColorButton;
    QCheckBox* BoldCheckBox;
    QCheckBox* ItalicCheckBox;
    QCheckBox* UnderlineCheckBox;
    QCheckBox* StrikeOutCheckBox;
    QsciScintilla* PreviewEditor;
    QListWidget* FavoritesListBox;

private:
    // One theme's look of one language as edited here.
    struct TEdit
    {
        QString Theme;
        QString Language;
        THighlighter* Look = nullptr;
        QStringList Changed; // attribute names, in the order first edited
    };

    TEdit* ChosenEdit();
    const TEdit* ChosenEdit() const;
    // The edit of `theme` and `language`, made from the theme's definition
    // the first time.
    TEdit& EditOf(const QString& theme, const QString& language);
    // Shows the chosen theme's look and sample of the chosen language.
    void ShowLook();
    void ShowAttribute();
    void EditAttribute();

    const TSyntaxModule& FSyntaxModule;
    // By theme and language name.
    QMap<QPair<QString, QString>, TEdit> FEdits;
    bool FFilling = false;
};
