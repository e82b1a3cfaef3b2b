/*
 * Specializes `TRecordListPage` for program links. The base supplies the list, the `BoxesArea` and
 * the add/save/delete flow, and calls the hooks here to show, clear, validate, save and delete a
 * record. Each save or delete rebuilds the "Run" menus through `FLinks`, whether or not the write
 * succeeded. The predefined-arguments menu opens from its button or from a right click on the
 * arguments memo or its label. It inserts `$EditorFile$` or `$EditorFolder$`, bare or in quotes,
 * or clears the boxes. Editing the executable path calls the base's `UpdateButtons`.
 */
#include "options/ProgramsPage.h"

#include "app/DialogsModule.h"
#include "config/ProgramsConfig.h"
#include "remote/ProgramLinkCommands.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolButton>

namespace {
// These variables go into the argument template as literal text.
const QString EditorFile = QStringLiteral("$EditorFile$");
const QString EditorFolder = QStringLiteral("$EditorFolder$");

// Wraps the text in double quotes as it stands. Example: `$EditorFile$` becomes `"$EditorFile$"`.
QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}
} // namespace

// The base class is built first, so `BoxesArea` already exists when these boxes are parented to
// it.
TProgramsPage::TProgramsPage(TProgramLinkCommands* links, TDialogsModule* dialogs, QWidget* parent)
    : TRecordListPage(tr("Programs links"), tr("Program link"), parent)
    , ExecPathEdit(new QLineEdit(BoxesArea))
    , ExecPathButton(new QToolButton(BoxesArea))
    , ArgumentsMemo(new QPlainTextEdit(BoxesArea))
    , PredefinedArgumentsButton(new QToolButton(BoxesArea))
    , PredefinedArgumentsMenu(new QMenu(this))
    , FLinks(links)
    , FDialogs(dialogs)
{
    setObjectName(QStringLiteral("ProgramsPage"));
    RecordsList->setObjectName(QStringLiteral("ProgramsList"));
    ExecPathEdit->setObjectName(QStringLiteral("ExecPathEdit"));
    ExecPathEdit->setPlaceholderText(QStringLiteral("/usr/bin/program"));
    ExecPathButton->setObjectName(QStringLiteral("ExecPathButton"));
    ExecPathButton->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
    ExecPathButton->setText(QStringLiteral("..."));
    ArgumentsMemo->setObjectName(QStringLiteral("ArgumentsMemo"));
    // Tab moves the focus instead of typing a tab into the template.
    ArgumentsMemo->setTabChangesFocus(true);
    PredefinedArgumentsButton->setObjectName(QStringLiteral("PredefinedArgumentsButton"));
    PredefinedArgumentsButton->setText(tr("Insert predefined arguments"));
    PredefinedArgumentsButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // With `InstantPopup`, a press anywhere on the button opens the menu.
    PredefinedArgumentsButton->setPopupMode(QToolButton::InstantPopup);
    PredefinedArgumentsButton->setMenu(PredefinedArgumentsMenu);

    PredefinedArgumentsMenu->setObjectName(QStringLiteral("PredefinedArgumentsMenu"));
    PredefinedArgumentsMenu->addAction(tr("Editor file path"), this, [this] { InsertArgument(EditorFile); });
    // The caption itself is shown in quotes, so the user can tell which entry inserts the quoted
    // variable.
    PredefinedArgumentsMenu->addAction(Quoted(tr("Editor file path")), this,
                                       [this] { InsertArgument(Quoted(EditorFile)); });
    PredefinedArgumentsMenu->addAction(tr("Editor file folder"), this, [this] { InsertArgument(EditorFolder); });
    PredefinedArgumentsMenu->addAction(Quoted(tr("Editor file folder")), this,
                                       [this] { InsertArgument(Quoted(EditorFolder)); });
    PredefinedArgumentsMenu->addSeparator();
    PredefinedArgumentsMenu->addAction(tr("Clear arguments"), this, [this] { ArgumentsMemo->clear(); });
    // Unlike "Clear arguments", this also empties the executable path.
    PredefinedArgumentsMenu->addAction(tr("Start from scratch"), this, [this] {
        ExecPathEdit->clear();
        ArgumentsMemo->clear();
    });

    auto* argumentsLabel = new QLabel(tr("Program arguments"), BoxesArea);
    argumentsLabel->setBuddy(ArgumentsMemo);
    // The arguments and their label offer the same menu on a right click.
    for (QWidget* widget : {static_cast<QWidget*>(ArgumentsMemo), static_cast<QWidget*>(argumentsLabel)}) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this, [this, widget](const QPoint& pos) {
            // `pos` is in the clicked widget's coordinates, so it is mapped to global coordinates
            // before the popup.
            PredefinedArgumentsMenu->popup(widget->mapToGlobal(pos));
        });
    }
    auto* execLabel = new QLabel(tr("Executable path"), BoxesArea);
    execLabel->setBuddy(ExecPathEdit);
    auto* exec = new QHBoxLayout;
    exec->addWidget(ExecPathEdit, 1);
    exec->addWidget(ExecPathButton);
    auto* boxes = new QGridLayout(BoxesArea);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->addWidget(execLabel, 0, 0);
    boxes->addLayout(exec, 1, 0);
    boxes->addWidget(argumentsLabel, 2, 0);
    boxes->addWidget(ArgumentsMemo, 3, 0);
    boxes->addWidget(PredefinedArgumentsButton, 4, 0, Qt::AlignLeft);

    connect(ExecPathButton, &QToolButton::clicked, this, &TProgramsPage::ChooseExecutable);
    // Any edit of the path refreshes the buttons, so saving follows `CanSave` as the user types.
    connect(ExecPathEdit, &QLineEdit::textChanged, this, &TProgramsPage::UpdateButtons);
    // Lists every stored link; the base shows the selected one through `ShowRecord`.
    Fill(TProgramsConfig::GetAllProgramLinksIDs());
}

TRecordListPage::TTexts TProgramsPage::Texts() const
{
    // The order must match `TTexts`: title, prompt for a new name, duplicate-name message and
    // delete confirmation. `%1` receives the link's name.
    return {tr("Tovel Editor - Program links"), tr("Write the new program link"),
            tr("A program link with the name \"%1\" already exists"),
            tr("Confirm you want to delete the \"%1\" program link?")};
}

QString TProgramsPage::ChooserTitle()
{
    return tr("Tovel Editor - Choose an program executable file");
}

void TProgramsPage::ShowRecord(const QString& id)
{
    const TProgramLinkData link = TProgramsConfig::GetProgramLinkByID(id);
    ExecPathEdit->setText(link.ExecPath);
    ArgumentsMemo->setPlainText(link.Arguments);
}

void TProgramsPage::ClearBoxes()
{
    ExecPathEdit->clear();
    ArgumentsMemo->clear();
}

bool TProgramsPage::CanSave() const
{
    // A path made only of blanks counts as empty, so such a link cannot be saved.
    return !ExecPathEdit->text().trimmed().isEmpty();
}

bool TProgramsPage::SaveRecord(const QString& id)
{
    // The template is one line: a line break the user typed parts two
    // arguments, so it becomes a blank rather than joining them.
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]+"));
    // Example: "-v\n\n-q " becomes "-v -q". The memo is rewritten so it shows exactly what is
    // stored.
    const QString arguments = ArgumentsMemo->toPlainText().replace(lineBreaks, QStringLiteral(" ")).trimmed();
    ArgumentsMemo->setPlainText(arguments);
    // The path is trimmed as well, matching the `CanSave` test.
    const bool saved = TProgramsConfig::SaveProgramLinksData(id, {ExecPathEdit->text().trimmed(), arguments});
    // The menus are rebuilt before the result is returned, even after a failed write.
    UpdateRunMenus();
    return saved;
}

bool TProgramsPage::DeleteRecord(const QString& id)
{
    const bool deleted = TProgramsConfig::DeleteProgramLinkByID(id);
    // As with saving, the menus are rebuilt whether or not the delete succeeded.
    UpdateRunMenus();
    return deleted;
}

QWidget* TProgramsPage::FirstBox() const
{
    return ExecPathEdit;
}

void TProgramsPage::UpdateRunMenus()
{
    if (FLinks)
        FLinks->UpdateRunMenus();
}

void TProgramsPage::InsertArgument(const QString& argument)
{
    const QString arguments = ArgumentsMemo->toPlainText();
    // Blank-only content is replaced, not kept. Example: an empty box gets `$EditorFile$`, while
    // "-x" becomes "-x $EditorFile$".
    ArgumentsMemo->setPlainText(arguments.trimmed().isEmpty() ? argument : arguments + u' ' + argument);
}

void TProgramsPage::ChooseExecutable()
{
    // Without a dialogs module the chooser does nothing.
    if (!FDialogs)
        return;
    const QFileInfo current(ExecPathEdit->text().trimmed());
    // The chooser starts in the folder of an existing file. Example: "/opt/tool/run" starts in
    // "/opt/tool"; anything else starts in "/usr/bin".
    const QString directory = current.isFile() ? current.absolutePath() : QStringLiteral("/usr/bin");
    // Programs here rarely have an extension, so every file is offered.
    const QString path = FDialogs->ChooseFileToOpen(ChooserTitle(), directory, tr("Executable files (*)"));
    // An empty path means the chooser was cancelled, and the box keeps its text.
    if (path.isEmpty())
        return;
    ExecPathEdit->setText(path);
    ExecPathEdit->setFocus();
}
