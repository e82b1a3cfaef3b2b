/*
 * Builds the syntax options page: a theme combo, language and attribute lists, colour and style
 * controls for one attribute, a read-only preview, and a checklist of favourite languages. Picking
 * a theme or language runs ShowLook, which gets or builds the TEdit for that pair in FEdits (a
 * private THighlighter copy with the theme's definition loaded over it), attaches it to the
 * preview and refills the attribute list. ShowAttribute copies the chosen attribute into the
 * controls, and EditAttribute writes the controls back into the copy and records the attribute's
 * name. FFilling is raised while the code fills lists or controls itself, so the signals this
 * causes do not re-enter those three methods. Store writes the theme name, the favourites and
 * every changed attribute list to its theme and language's file.
 */
#include "options/SyntaxPage.h"

#include "config/EditorConfig.h"
#include "config/SyntaxConfig.h"
#include "options/ColorButton.h"
#include "syntax/EditorSettings.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxTheme.h"
#include "syntax/SyntaxUtils.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
const QString DefaultTheme = QStringLiteral("Clear");

// Gives an empty string when the file cannot be opened, so a missing sample leaves the preview
// blank; the contents are decoded as UTF-8.
QString ReadSample(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QListWidget* MakeList(const QString& name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    return list;
}

QCheckBox* MakeCheckBox(const QString& name, const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}
} // namespace

// Every widget is created with the page as parent, so Qt deletes them with it.
TSyntaxPage::TSyntaxPage(const TSyntaxModule& syntaxModule, QWidget* parent)
    : TOptionsPage(parent)
    , ThemesComboBox(new QComboBox(this))
    , LanguagesListBox(MakeList(QStringLiteral("LanguagesListBox"), this))
    , AttributesListBox(MakeList(QStringLiteral("AttributesListBox"), this))
    , ForegroundColorButton(new TColorButton(this))
    , BackgroundColorButton(new TColorButton(this))
    , BoldCheckBox(MakeCheckBox(QStringLiteral("BoldCheckBox"), tr("Bold"), this))
    , ItalicCheckBox(MakeCheckBox(QStringLiteral("ItalicCheckBox"), tr("Italic"), this))
    , UnderlineCheckBox(MakeCheckBox(QStringLiteral("UnderlineCheckBox"), tr("Underline"), this))
    , StrikeOutCheckBox(MakeCheckBox(QStringLiteral("StrikeOutCheckBox"), tr("Strike out"), this))
    , PreviewEditor(new QsciScintilla(this))
    , FavoritesListBox(MakeList(QStringLiteral("FavoritesListBox"), this))
    , FSyntaxModule(syntaxModule)
{
    setObjectName(QStringLiteral("SyntaxPage"));
    ThemesComboBox->setObjectName(QStringLiteral("ThemesComboBox"));
    ForegroundColorButton->setObjectName(QStringLiteral("ForegroundColorButton"));
    BackgroundColorButton->setObjectName(QStringLiteral("BackgroundColorButton"));
    PreviewEditor->setObjectName(QStringLiteral("PreviewEditor"));
    for (TColorButton* button : {ForegroundColorButton, BackgroundColorButton})
        button->SetNoColorAllowed(true);
    // The preview looks like a document: the editor settings under the look.
    TEditorSettings::ApplyEditorSettings(PreviewEditor);
    // The preview cannot be typed into; ShowLook lifts this only around setText.
    PreviewEditor->setReadOnly(true);

    FFilling = true;
    ThemesComboBox->addItems(TSyntaxConfig::GetAvailableSyntaxThemeNames());
    // A theme whose folder is gone shows as the one that always exists.
    int theme = ThemesComboBox->findText(TEditorConfig::Values.SyntaxTheme);
    ThemesComboBox->setCurrentIndex(theme >= 0 ? theme : ThemesComboBox->findText(DefaultTheme));

    QStringList names;
    TSyntaxUtils::GetAvailableHighlightersFriendlyNames(syntaxModule, names);
    for (const QString& name : std::as_const(names)) {
        auto* language = new QListWidgetItem(name, LanguagesListBox);
        // The item shows the friendly name, while UserRole keeps the highlighter name that
        // ChosenLanguage returns and EditOf looks up.
        language->setData(Qt::UserRole, TSyntaxUtils::GetHighlighterNameFromFriendlyName(syntaxModule, name));
        auto* favorite = new QListWidgetItem(name, FavoritesListBox);
        favorite->setFlags(favorite->flags() | Qt::ItemIsUserCheckable);
        // Favourites are matched by friendly name, the same text Store writes back.
        favorite->setCheckState(TSyntaxConfig::Favorites.contains(name) ? Qt::Checked : Qt::Unchecked);
    }
    // With no languages this selects nothing, ChosenLanguage stays empty and ShowLook returns at
    // once.
    LanguagesListBox->setCurrentRow(0);
    FFilling = false;

    // The theme and the language both trigger a rebuild, because an edit is keyed by the pair.
    connect(ThemesComboBox, &QComboBox::currentIndexChanged, this, &TSyntaxPage::ShowLook);
    connect(LanguagesListBox, &QListWidget::currentRowChanged, this, &TSyntaxPage::ShowLook);
    connect(AttributesListBox, &QListWidget::currentRowChanged, this, &TSyntaxPage::ShowAttribute);
    // Any colour choice or style toggle sends the state of all six controls through EditAttribute.
    for (TColorButton* button : {ForegroundColorButton, BackgroundColorButton})
        connect(button, &TColorButton::ColorChosen, this, &TSyntaxPage::EditAttribute);
    for (QCheckBox* box : {BoldCheckBox, ItalicCheckBox, UnderlineCheckBox, StrikeOutCheckBox})
        connect(box, &QCheckBox::toggled, this, &TSyntaxPage::EditAttribute);

    auto* look = new QFormLayout;
    look->addRow(tr("Foreground"), ForegroundColorButton);
    look->addRow(tr("Background"), BackgroundColorButton);
    auto* styles = new QVBoxLayout;
    for (QCheckBox* box : {BoldCheckBox, ItalicCheckBox, UnderlineCheckBox, StrikeOutCheckBox})
        styles->addWidget(box);
    look->addRow(styles);

    auto* attributes = new QGridLayout;
    attributes->addWidget(new QLabel(tr("Languages"), this), 0, 0);
    attributes->addWidget(new QLabel(tr("Attributes"), this), 0, 1);
    attributes->addWidget(LanguagesListBox, 1, 0);
    attributes->addWidget(AttributesListBox, 1, 1);
    attributes->addLayout(look, 1, 2);

    auto* themeRow = new QFormLayout;
    themeRow->addRow(tr("Theme"), ThemesComboBox);

    auto* highlighting = new QGroupBox(tr("Highlighting"), this);
    auto* highlightingLayout = new QVBoxLayout(highlighting);
    highlightingLayout->addLayout(themeRow);
    highlightingLayout->addLayout(attributes);
    highlightingLayout->addWidget(PreviewEditor, 1);

    auto* favorites = new QGroupBox(tr("Favorites"), this);
    auto* favoritesLayout = new QVBoxLayout(favorites);
    favoritesLayout->addWidget(FavoritesListBox);

    auto* layout = new QHBoxLayout(this);
    // The highlighting group gets three parts of the width for the favourites' one.
    layout->addWidget(highlighting, 3);
    layout->addWidget(favorites, 1);

    // Shows the first language's look once everything is laid out and FFilling is false again.
    ShowLook();
}

QString TSyntaxPage::ChosenTheme() const
{
    return ThemesComboBox->currentText();
}

QString TSyntaxPage::ChosenLanguage() const
{
    const QListWidgetItem* item = LanguagesListBox->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QString TSyntaxPage::ChosenAttribute() const
{
    const QListWidgetItem* item = AttributesListBox->currentItem();
    return item ? item->text() : QString();
}

TSyntaxPage::TEdit& TSyntaxPage::EditOf(const QString& theme, const QString& language)
{
    // operator[] inserts a default TEdit with a null Look the first time a pair is asked for, so a
    // null Look marks an entry that has not been built yet.
    TEdit& edit = FEdits[{theme, language}];
    if (edit.Look)
        return edit;
    edit.Theme = theme;
    edit.Language = language;
    // Starts from the catalogue's look, as a document whose theme gives the
    // language no definition would, with the definition over it.
    const THighlighter* shared = TSyntaxUtils::GetHighlighterByName(FSyntaxModule, language);
    // The component name of the shared highlighter picks the language row that the private copy is
    // built from.
    const TSyntaxLanguage* row = SyntaxLanguageOf(shared->ComponentName().toLatin1().constData());
    // The copy is parented to the page, so it is freed with it, and the shared highlighter stays
    // untouched until Store.
    edit.Look = new THighlighter(*row, this);
    TSyntaxTheme::Load(*edit.Look, TSyntaxConfig::GetSyntaxDefinitionIniFilePath(theme, language));
    return edit;
}

TSyntaxPage::TEdit* TSyntaxPage::ChosenEdit()
{
    // find rather than operator[], so that looking up never creates an entry; gives null for a
    // pair that has not been shown yet.
    const auto found = FEdits.find({ChosenTheme(), ChosenLanguage()});
    return found == FEdits.end() ? nullptr : &*found;
}

const TSyntaxPage::TEdit* TSyntaxPage::ChosenEdit() const
{
    const auto found = FEdits.find({ChosenTheme(), ChosenLanguage()});
    return found == FEdits.end() ? nullptr : &*found;
}

const THighlighter* TSyntaxPage::EditedLook() const
{
    const TEdit* edit = ChosenEdit();
    return edit ? edit->Look : nullptr;
}

void TSyntaxPage::ShowLook()
{
    // Skipped while the page fills its own widgets and when there is no language to show.
    if (FFilling || ChosenLanguage().isEmpty())
        return;
    const TEdit& edit = EditOf(ChosenTheme(), ChosenLanguage());
    edit.Look->Attach(PreviewEditor);
    // The read-only flag is lifted around setText, because a read-only Scintilla document refuses
    // new text.
    PreviewEditor->setReadOnly(false);
    // A theme without a sample for the language shows nothing.
    PreviewEditor->setText(ReadSample(TSyntaxConfig::GetSyntaxSourceFilePath(edit.Theme, edit.Language)));
    PreviewEditor->setReadOnly(true);

    // The same attribute stays chosen across themes; a new language starts
    // at its first.
    const QString attribute = ChosenAttribute();
    // FFilling keeps clear and setCurrentRow from running ShowAttribute on a half-filled list; it
    // runs once at the end instead. Example: with "Comment" chosen, moving to a theme whose look
    // also lists "Comment" keeps that row, and otherwise row 0 is chosen.
    FFilling = true;
    AttributesListBox->clear();
    AttributesListBox->addItems(edit.Look->AttributeNames());
    const QList<QListWidgetItem*> same = AttributesListBox->findItems(attribute, Qt::MatchExactly);
    AttributesListBox->setCurrentRow(same.isEmpty() ? 0 : AttributesListBox->row(same.first()));
    FFilling = false;
    ShowAttribute();
}

void TSyntaxPage::ShowAttribute()
{
    if (FFilling)
        return;
    const TEdit* edit = ChosenEdit();
    // Null when there is no edit or the name is not in the look, which disables every control
    // below.
    const TSyntaxAttribute* attribute = edit ? edit->Look->Attribute(ChosenAttribute()) : nullptr;
    for (QWidget* control : std::initializer_list<QWidget*>{ForegroundColorButton, BackgroundColorButton, BoldCheckBox,
                                                            ItalicCheckBox, UnderlineCheckBox, StrikeOutCheckBox})
        control->setEnabled(attribute);
    if (!attribute)
        return;
    // Without FFilling each SetColor or setChecked would fire EditAttribute, which would write
    // back a mix of the new attribute and the controls not yet updated.
    FFilling = true;
    ForegroundColorButton->SetColor(attribute->Foreground);
    BackgroundColorButton->SetColor(attribute->Background);
    BoldCheckBox->setChecked(attribute->Bold);
    ItalicCheckBox->setChecked(attribute->Italic);
    UnderlineCheckBox->setChecked(attribute->Underline);
    StrikeOutCheckBox->setChecked(attribute->StrikeOut);
    FFilling = false;
}

void TSyntaxPage::EditAttribute()
{
    if (FFilling)
        return;
    TEdit* edit = ChosenEdit();
    const TSyntaxAttribute* current = edit ? edit->Look->Attribute(ChosenAttribute()) : nullptr;
    if (!current)
        return;
    // Starts from a copy so fields the controls do not show keep their values.
    TSyntaxAttribute attribute = *current;
    attribute.Foreground = ForegroundColorButton->Color();
    attribute.Background = BackgroundColorButton->Color();
    attribute.Bold = BoldCheckBox->isChecked();
    attribute.Italic = ItalicCheckBox->isChecked();
    attribute.Underline = UnderlineCheckBox->isChecked();
    attribute.StrikeOut = StrikeOutCheckBox->isChecked();
    // Setting the controls to the values they already had records nothing, so only real changes
    // reach Changed and the file.
    if (attribute == *current)
        return;
    edit->Look->SetAttribute(attribute);
    // Each name is recorded once, in the order it was first changed; Store writes exactly these.
    if (!edit->Changed.contains(attribute.Name))
        edit->Changed.append(attribute.Name);
}

void TSyntaxPage::Store()
{
    // The combo's current text is stored, which is empty when the combo holds no theme.
    TEditorConfig::Values.SyntaxTheme = ChosenTheme();

    QStringList favorites;
    // Favourites are collected in the list's order.
    for (int row = 0; row < FavoritesListBox->count(); ++row)
        if (const QListWidgetItem* item = FavoritesListBox->item(row); item->checkState() == Qt::Checked)
            favorites.append(item->text());
    TSyntaxConfig::Favorites = favorites;

    // Covers the edits of every theme and language visited, not only the ones chosen now.
    for (TEdit& edit : FEdits) {
        if (edit.Changed.isEmpty())
            continue;
        QList<TSyntaxAttribute> attributes;
        for (const QString& name : std::as_const(edit.Changed))
            attributes.append(*edit.Look->Attribute(name));
        // A failed write has been reported; the edits stay for another try.
        if (!TSyntaxTheme::SaveAttributes(attributes,
                                          TSyntaxConfig::GetSyntaxDefinitionIniFilePath(edit.Theme, edit.Language)))
            continue;
        // Changed is cleared only after a successful write, so a later Store does not write the
        // same attributes again.
        edit.Changed.clear();
        // The documents' highlighter reads the definition again when the
        // theme is applied, even when the file looks unchanged.
        if (THighlighter* shared = TSyntaxUtils::GetHighlighterByName(FSyntaxModule, edit.Language))
            shared->SetLoadedFrom(QString());
    }
}
