/*
 * Installs one TRetranslator for the whole run and, on each language change, gives it a new
 * catalogue and adds Qt's own qtbase catalogue when a translation loaded. SwitchLanguage and
 * ShowLanguage build on SetLanguage: they retranslate the widgets and emit LanguageChanged so that
 * texts made from formats are rebuilt. Every message and input dialog goes through MessageDlg,
 * AskInForm or InputQuery, and each of these first hands its request to the current
 * TDialogResponder. A real dialog is shown only when no responder is set. The file-scope Singleton
 * and the config's write-failure reporter both point at the live instance until its destructor
 * clears them.
 */
#include "ui/I18nModule.h"

#include "config/GeneralConfig.h"
#include "config/InterfaceConfig.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>

namespace {
// Set by the constructor and cleared only by the destructor of the same instance, so Instance is
// null before start-up and after exit.
TI18nModule* Singleton = nullptr;

// NoIcon is reached only for a value outside the enum.
QMessageBox::Icon IconOf(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Warning: return QMessageBox::Warning;
    case TMessageKind::Error: return QMessageBox::Critical;
    case TMessageKind::Information: return QMessageBox::Information;
    case TMessageKind::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The focused window becomes the dialog's parent; when no window is active this is null and the
// dialog stands alone.
QWidget* DialogParent()
{
    return QApplication::activeWindow();
}
} // namespace

TI18nModule::TI18nModule(QObject* parent)
    : QObject(parent)
{
    Singleton = this;
    // The translator must exist and be installed before SetLanguage, which dereferences it and
    // installs it again.
    FTranslator = std::make_unique<TRetranslator>();
    QCoreApplication::installTranslator(FTranslator.get());
    SetLanguage(TInterfaceConfig::Values.Language);
    // The lambda captures this, which is why the destructor resets the reporter.
    TGeneralConfig::SetWriteFailureReporter([this](const QString& message) { ShowError(message); });
}

TI18nModule::~TI18nModule()
{
    if (FTranslator)
        QCoreApplication::removeTranslator(FTranslator.get());
    if (FQtTranslator)
        QCoreApplication::removeTranslator(FQtTranslator.get());
    // Only the instance that Singleton points to clears the shared hooks, so destroying a stale
    // instance leaves the live one's hooks in place.
    if (Singleton == this) {
        Singleton = nullptr;
        TGeneralConfig::SetWriteFailureReporter({});
    }
}

TI18nModule* TI18nModule::Instance()
{
    return Singleton;
}

QString TI18nModule::CatalogueDirectory()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/I18n");
}

// FLanguage takes the requested name even when the call fails. The result is false for a name
// QLocale does not recognise (it yields the C locale) and for a non-English culture without a
// catalogue; in both cases the built-in English stays. For example, "es-ES" becomes "es_ES" before
// the catalogue is looked up in CatalogueDirectory.
bool TI18nModule::SetLanguage(const QString& cultureName)
{
    if (FQtTranslator)
        QCoreApplication::removeTranslator(FQtTranslator.get());
    FQtTranslator.reset();
    FLanguage = cultureName;

    // English is built in; a missing catalogue leaves it in place.
    const QLocale locale(QString(cultureName).replace(QLatin1Char('-'), QLatin1Char('_')));
    std::unique_ptr<QTranslator> catalogue;
    bool known = true;
    if (locale.language() == QLocale::C) {
        known = false; // not a culture we know
    } else if (locale.language() != QLocale::English) {
        catalogue = std::make_unique<QTranslator>();
        if (!catalogue->load(locale, QStringLiteral("TovelEditor"), QStringLiteral("_"), CatalogueDirectory())) {
            catalogue.reset();
            known = false;
        }
    }
    // True only for a non-English culture whose catalogue loaded, and only then is Qt's own
    // catalogue tried.
    const bool translated = catalogue != nullptr;
    // Ownership passes to the retranslator; the pointer is empty for English and for a failed
    // load.
    FTranslator->SetCatalogue(std::move(catalogue));
    // Installed again, so that Qt's own widgets hear of the change.
    QCoreApplication::removeTranslator(FTranslator.get());
    QCoreApplication::installTranslator(FTranslator.get());

    if (translated) {
        auto qtTranslator = std::make_unique<QTranslator>();
        // A failed load here is ignored: FQtTranslator stays empty and Qt's standard texts stay
        // untranslated.
        if (qtTranslator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qtTranslator.get());
            FQtTranslator = std::move(qtTranslator);
        }
    }
    return known;
}

bool TI18nModule::SwitchLanguage(const QString& cultureName)
{
    // The setting is written only when ShowLanguage succeeds, so an unknown culture never reaches
    // the stored configuration.
    if (!ShowLanguage(cultureName))
        return false;
    TInterfaceConfig::Values.Language = cultureName;
    TInterfaceConfig::SaveConfig();
    return true;
}

bool TI18nModule::ShowLanguage(const QString& cultureName)
{
    if (!SetLanguage(cultureName))
        return false;
    // Widgets are retranslated before the signal, so listeners such as the language menu run after
    // the new texts are in place.
    FTranslator->RetranslateInterface();
    emit LanguageChanged();
    return true;
}

QStringList TI18nModule::Cultures()
{
    // en-US always comes first. Catalogue files then follow in name order, each reduced to its
    // culture: the text between the prefix and ".qm", with '_' turned into '-', so es_ES gives
    // "es-ES".
    QStringList cultures{QStringLiteral("en-US")};
    const QStringList catalogues =
        QDir(CatalogueDirectory()).entryList({QStringLiteral("TovelEditor_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& catalogue : catalogues) {
        QString culture = catalogue.mid(int(qstrlen("TovelEditor_")));
        culture.chop(int(qstrlen(".qm")));
        cultures.append(culture.replace(u'_', u'-'));
    }
    return cultures;
}

QString TI18nModule::NativeName(const QString& cultureName)
{
    const QLocale locale(QString(cultureName).replace(u'-', u'_'));
    // Not "American English": the interface has one English.
    if (locale.language() == QLocale::English)
        return QStringLiteral("English");
    QString name = locale.nativeLanguageName();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

// Built with tr on each call, so captions follow the current language.
QString TI18nModule::Caption(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Warning: return tr("Tovel Editor - Warning");
    case TMessageKind::Error: return tr("Tovel Editor - Error");
    case TMessageKind::Information: return tr("Tovel Editor - Information");
    case TMessageKind::Confirmation: return tr("Tovel Editor - Confirm");
    }
    return QString();
}

void TI18nModule::ShowWarning(const QString& text)
{
    MessageDlg(text, TMessageKind::Warning, QMessageBox::Ok);
}

void TI18nModule::ShowError(const QString& text)
{
    MessageDlg(text, TMessageKind::Error, QMessageBox::Ok);
}

void TI18nModule::ShowFileError(const QString& path, const QString& reason)
{
    // The path and the reason are joined as "path: reason" and then placed into the translated
    // frame as a single argument.
    ShowError(tr("Sorry, an error ocurr: \"%1\"").arg(QStringLiteral("%1: %2").arg(path, reason)));
}

void TI18nModule::ShowInformation(const QString& text)
{
    MessageDlg(text, TMessageKind::Information, QMessageBox::Ok);
}

bool TI18nModule::Confirm(const QString& text, const QString& details)
{
    // Only Yes gives true; any other answer, a responder's included, counts as No.
    return MessageDlg(text, TMessageKind::Confirmation, QMessageBox::Yes | QMessageBox::No, details)
           == QMessageBox::Yes;
}

QMessageBox::StandardButton TI18nModule::Question(const QString& text, QMessageBox::StandardButtons buttons)
{
    return MessageDlg(text, TMessageKind::Confirmation, buttons);
}

QMessageBox::StandardButton TI18nModule::MessageDlg(const QString& text, TMessageKind kind,
                                                    QMessageBox::StandardButtons buttons, const QString& details)
{
    // The caption is made here, so a responder receives the same caption a user would see.
    const TMessageRequest request{kind, Caption(kind), text, buttons, details};
    if (auto* responder = TDialogResponder::Current())
        return responder->AnswerMessage(request);

    QMessageBox box(IconOf(kind), request.Caption, text, buttons, DialogParent());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Paths and plug-ins' texts are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    if (!details.isEmpty())
        box.setDetailedText(details);
    // Buttons get the program's own translations, so they follow its catalogue even when Qt's
    // catalogue did not load. Buttons missing from the box return null and are skipped, and
    // standard buttons outside this table keep Qt's text.
    const std::pair<QMessageBox::StandardButton, QString> captions[] = {
        {QMessageBox::Ok, tr("OK")},       {QMessageBox::Yes, tr("Yes")},
        {QMessageBox::No, tr("No")},       {QMessageBox::Cancel, tr("Cancel")},
        {QMessageBox::NoToAll, tr("No to All")}, {QMessageBox::Discard, tr("Discard")},
    };
    for (const auto& [button, caption] : captions)
        if (auto* pushButton = box.button(button))
            pushButton->setText(caption);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton TI18nModule::AskInForm(const TMessageRequest& request,
                                                    const std::function<QMessageBox::StandardButton()>& show)
{
    // show is called only when no responder is set, and the responder receives the caller's own
    // request unchanged.
    if (auto* responder = TDialogResponder::Current())
        return responder->AnswerMessage(request);
    return show();
}

std::optional<QString> TI18nModule::InputQuery(const QString& caption, const QString& prompt,
                                               const QString& value)
{
    const TInputRequest request{caption, prompt, value};
    if (auto* responder = TDialogResponder::Current())
        return responder->AnswerInput(request);

    QInputDialog dialog(DialogParent(), Qt::WindowStaysOnTopHint);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setOkButtonText(tr("OK"));
    dialog.setCancelButtonText(tr("Cancel"));
    // Cancelling or closing the dialog gives nullopt, while an accepted empty text gives an empty
    // string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}
