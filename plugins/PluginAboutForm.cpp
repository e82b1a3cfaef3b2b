/*
 * Builds and runs a plug-in's about dialog. The constructor lays out five labels and two buttons,
 * and SetPluginID fills them from the plug-in's information; an active plug-in is also asked
 * whether it has options and for its own description. ElideLabels fits the name, author and both
 * links to the current width on every fill and resize, keeping the full texts in the F fields.
 * Clicking a link opens it through the desktop and closes the dialog, and double clicks close it
 * too. Execute ties these together and, on Accepted, asks the plug-in again before telling it to
 * show its options.
 */
#include "plugins/PluginAboutForm.h"

#include "plugins/PluginModule.h"
#include "plugins/PluginTexts.h"
#include "plugins/PluginsModule.h"
#include "ui/I18nModule.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Makes a centred label at `pixels` pixel size; an empty `color` sets no style sheet and an empty
// `family` keeps the label's own font family.
QLabel* NewLabel(QWidget* parent, const char* name, int pixels, const QString& color, const QString& family = {})
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // A plug-in's texts are shown as written, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont font = label->font();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(pixels);
    label->setFont(font);
    if (!color.isEmpty())
        label->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    return label;
}
} // namespace

TPluginAboutForm::TPluginAboutForm(TPluginsModule* plugins, QWidget* parent)
    : QDialog(parent)
    , FPlugins(plugins)
{
    setObjectName(QStringLiteral("PluginAboutForm"));
    setWindowTitle(tr("Tovel Editor - Plugin about"));
    const QString verdana = QStringLiteral("Verdana");
    PluginNameLabel = NewLabel(this, "PluginNameLabel", 27, {}, verdana);
    AuthorName = NewLabel(this, "AuthorName", 20, QStringLiteral("grey"), verdana);
    PluginDescriptionLabel = NewLabel(this, "PluginDescriptionLabel", 13, QStringLiteral("grey"));
    PluginDescriptionLabel->setWordWrap(true);
    WebsiteLabel = NewLabel(this, "WebsiteLabel", 12, QStringLiteral("blue"));
    WebsiteLabel->setToolTip(
        tr("Click here to open this plugin URL in your predefined webbrowser and then close this dialog."));
    EmailLabel = NewLabel(this, "EmailLabel", 12, QStringLiteral("blue"));
    EmailLabel->setToolTip(
        tr("Click here to open this plugin email address in your predefined email client and then close this dialog."));
    // Both links show a hand cursor so they read as clickable.
    for (QLabel* link : {WebsiteLabel, EmailLabel})
        link->setCursor(Qt::PointingHandCursor);
    // The dialog filters every label's events, so that eventFilter can close on a double click and
    // open the links on a left click.
    for (QLabel* label : {PluginNameLabel, AuthorName, PluginDescriptionLabel, WebsiteLabel, EmailLabel})
        label->installEventFilter(this);

    OptionsButton = new QPushButton(tr("Options"), this);
    OptionsButton->setObjectName(QStringLiteral("OptionsButton"));
    OptionsButton->setToolTip(tr("Click here to show this plugin specific options."));
    // Only Close is the default button; Options never takes over Enter when it has the focus.
    OptionsButton->setAutoDefault(false);
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setToolTip(tr("Click here to close this window dialog."));
    CloseButton->setDefault(true);
    // Options accepts and Close rejects; Execute tells the two apart by the result of exec.
    connect(OptionsButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);

    // The description is narrower than the dialog.
    auto* description = new QHBoxLayout;
    description->addSpacing(24);
    description->addWidget(PluginDescriptionLabel, 1);
    description->addSpacing(24);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OptionsButton);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PluginNameLabel);
    layout->addWidget(AuthorName);
    layout->addSpacing(8);
    layout->addLayout(description, 1);
    layout->addSpacing(8);
    layout->addWidget(WebsiteLabel);
    layout->addWidget(EmailLabel);
    layout->addLayout(buttons);
    resize(440, 300);
}

// Answers false and leaves the dialog as it was when there is no plugins module or no plug-in with
// this ID.
bool TPluginAboutForm::SetPluginID(int pluginId)
{
    TPluginModule* plugin = FPlugins ? FPlugins->GetPluginByID(pluginId) : nullptr;
    if (!plugin)
        return false;
    FPluginID = pluginId;
    const TPluginInformation& information = plugin->Information();
    const bool active = plugin->IsActivePlugin();
    // The options button is shown only for an active plug-in that answers true to
    // PLUGIN_HAS_OPTIONS.
    OptionsButton->setVisible(active
                              && TPluginTexts::IsTrue(FPlugins->ExecutePluginCallback(pluginId, PLUGIN_HAS_OPTIONS)));
    FName = information.Name;
    FAuthor = information.AuthorName;
    // The links are trimmed, so an address made only of spaces hides its label below.
    FWebsite = information.AuthorURL.trimmed();
    FEmail = information.AuthorEmail.trimmed();
    PluginNameLabel->setToolTip(FName);
    AuthorName->setToolTip(FAuthor);
    // An active plug-in's own answer, passed through ForDisplay with DescriptionBound, replaces
    // the description from its information file.
    PluginDescriptionLabel->setText(
        active ? TPluginTexts::ForDisplay(FPlugins->ExecutePluginCallback(pluginId, PLUGIN_GET_DESCRIPTION),
                                         TPluginTexts::DescriptionBound)
               : information.Description);
    WebsiteLabel->setVisible(!FWebsite.isEmpty());
    EmailLabel->setVisible(!FEmail.isEmpty());
    ElideLabels();
    return true;
}

void TPluginAboutForm::ElideLabels()
{
    // Too long a name or address is cut with an ellipsis; the full text is
    // its tooltip (the links' tooltips explain the click instead).
    const int width = std::max(contentsRect().width() - 24, 40);
    const auto elide = [width](QLabel* label, const QString& text) {
        label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, width));
    };
    elide(PluginNameLabel, FName);
    elide(AuthorName, FAuthor);
    elide(WebsiteLabel, FWebsite);
    elide(EmailLabel, FEmail);
}

void TPluginAboutForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ElideLabels();
}

bool TPluginAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on the name, author or description closes the dialog and is consumed so that
    // the label does nothing more with it.
    if (event->type() == QEvent::MouseButtonDblClick
        && (watched == PluginNameLabel || watched == AuthorName || watched == PluginDescriptionLabel)) {
        reject();
        return true;
    }
    // Only a left button release on a link opens it; every other event falls through to the base
    // filter.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == WebsiteLabel) {
            OpenLink(FWebsite);
            return true;
        }
        if (watched == EmailLabel) {
            // The mailto: prefix makes the desktop hand the address to the email client.
            OpenLink(QStringLiteral("mailto:") + FEmail);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Double clicks on the dialog itself, outside the labels, also close it, after the base handling.
void TPluginAboutForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    QDialog::mouseDoubleClickEvent(event);
    reject();
}

void TPluginAboutForm::OpenLink(const QString& target)
{
    // A failed open is reported, but the dialog closes either way.
    if (!QDesktopServices::openUrl(QUrl::fromUserInput(target)))
        TI18nModule::Instance()->ShowError(
            tr("Sorry, an error occur: \"%1\"").arg(tr("No program could open \"%1\".").arg(target)));
    reject();
}

void TPluginAboutForm::Execute(TPluginsModule* plugins, int pluginId, QWidget* parent)
{
    // The form lives on the stack for a single exec.
    TPluginAboutForm form(plugins, parent);
    if (!form.SetPluginID(pluginId)) {
        TI18nModule::Instance()->ShowError(tr("A plugin ID must be specified"));
        return;
    }
    if (form.exec() != QDialog::Accepted)
        return;
    // The plug-in is looked up again after the dialog closes, and it must still be active and
    // still answer true to PLUGIN_HAS_OPTIONS before PLUGIN_SHOW_OPTIONS is sent.
    TPluginModule* plugin = plugins->GetPluginByID(pluginId);
    if (plugin && plugin->IsActivePlugin()
        && TPluginTexts::IsTrue(plugins->ExecutePluginCallback(pluginId, PLUGIN_HAS_OPTIONS)))
        plugins->ExecutePluginCallback(pluginId, PLUGIN_SHOW_OPTIONS);
}
