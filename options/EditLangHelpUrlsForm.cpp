/*
 * Edits one language's stored help addresses as lines of a plain text box. The constructor splits
 * the stored value into its non-blank pieces, one to a line, and Urls turns the box's text back
 * into a stored value joined by the config's separator. UrlLines and JoinUrlLines are static and
 * need no dialog.
 */
#include "options/EditLangHelpUrlsForm.h"

#include "config/LangHelpConfig.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TEditLangHelpUrlsForm::TEditLangHelpUrlsForm(const QString& langName, const QString& urls, QWidget* parent)
    : QDialog(parent)
    , LangNameLabel(new QLabel(tr("Help URLs for \"%1\"").arg(langName), this))
    , LangHelpUrlsMemo(new QPlainTextEdit(this))
    , HelpNoteStaticText(new QLabel(this))
{
    setObjectName(QStringLiteral("EditLangHelpUrlsForm"));
    setWindowTitle(tr("Tovel Editor - Edit URLs"));
    QFont bold = LangNameLabel->font();
    bold.setBold(true);
    LangNameLabel->setFont(bold);
    LangNameLabel->setObjectName(QStringLiteral("LangNameLabel"));
    LangHelpUrlsMemo->setObjectName(QStringLiteral("LangHelpUrlsMemo"));
    LangHelpUrlsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    LangHelpUrlsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The pieces are joined by newlines, so each address gets a line of its own.
    LangHelpUrlsMemo->setPlainText(UrlLines(urls).join(u'\n'));
    HelpNoteStaticText->setObjectName(QStringLiteral("HelpNoteStaticText"));
    HelpNoteStaticText->setWordWrap(true);
    HelpNoteStaticText->setText(tr("Add multiple help URLs, one per line. Optionally write %1 in every place on URLs: "
                                   "this token is then replaced by the selected or word at cursor string.")
                                    .arg(QStringLiteral("[Query]")));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LangNameLabel);
    layout->addWidget(LangHelpUrlsMemo, 1);
    layout->addWidget(HelpNoteStaticText);
    layout->addWidget(buttons);
    resize(560, 300);
}

QString TEditLangHelpUrlsForm::Urls() const
{
    return JoinUrlLines(LangHelpUrlsMemo->toPlainText()).trimmed();
}

QStringList TEditLangHelpUrlsForm::UrlLines(const QString& urls)
{
    QStringList lines;
    // Blank pieces are dropped but the kept ones are not trimmed: "a¶ ¶ b" gives the lines "a" and
    // " b".
    for (const QString& piece : urls.trimmed().split(TLangHelpConfig::Separator))
        if (!piece.trimmed().isEmpty())
            lines.append(piece);
    return lines;
}

QString TEditLangHelpUrlsForm::JoinUrlLines(const QString& text)
{
    const QStringList lines = text.split(u'\n');
    // A single line, with no newline, comes back untouched, blanks and all; Urls trims it
    // afterwards.
    if (lines.size() < 2)
        return text;
    QStringList kept;
    for (const QString& line : std::as_const(lines))
        if (!line.trimmed().isEmpty())
            kept.append(line);
    // Kept lines keep their spaces: the lines "a", "" and "b" give "a¶b".
    return kept.join(TLangHelpConfig::Separator);
}
