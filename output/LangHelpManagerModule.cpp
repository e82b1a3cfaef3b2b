/*
 * Keeps the open help modules in opening order and creates, closes and forgets them. The close
 * methods take a module out of the list and delete it at once. Forget, reached when a tab's page
 * is destroyed elsewhere, takes it out and defers the delete. ShowLanguageHelp opens one tab per
 * non-blank configured address, with the encoded query filled in.
 */
#include "output/LangHelpManagerModule.h"

#include "config/LangHelpConfig.h"
#include "output/LangHelpModule.h"
#include "ui/PageControl.h"

#include <QRegularExpression>

TLangHelpManagerModule::TLangHelpManagerModule(TPageControl* userTabs, QObject* parent)
    : QObject(parent)
    , FUserTabs(userTabs)
{
}

TLangHelpManagerModule::~TLangHelpManagerModule()
{
    CloseAllHelpTabs();
}

TLangHelpModule* TLangHelpManagerModule::CreateNewHelpTab(const QString& name, const QUrl& url)
{
    auto* module = new TLangHelpModule(FUserTabs, this);
    module->SetHelpUrl(url);
    module->SetLangName(name);
    FLangHelpModules.append(module);
    // The user tabs' close commands free the page: the module goes with it.
    connect(module->Tab(), &QObject::destroyed, this, [this, module] { Forget(module); });
    module->ShowHelp();
    return module;
}

void TLangHelpManagerModule::Forget(QObject* module)
{
    if (FLangHelpModules.removeOne(static_cast<TLangHelpModule*>(module)))
        module->deleteLater();
}

void TLangHelpManagerModule::CloseCurrentHelpTab()
{
    for (qsizetype i = FLangHelpModules.size() - 1; i >= 0; --i) {
        if (FLangHelpModules[i]->Tab() == FUserTabs->currentWidget()) {
            delete FLangHelpModules.takeAt(i);
            return;
        }
    }
}

void TLangHelpManagerModule::CloseAllHelpTabs()
{
    while (!FLangHelpModules.isEmpty())
        delete FLangHelpModules.takeLast();
}

QUrl TLangHelpManagerModule::ExpandHelpUrl(const QString& urlTemplate, const QString& query)
{
    static const QRegularExpression token(QStringLiteral("\\[query\\]"), QRegularExpression::CaseInsensitiveOption);
    QString url = urlTemplate;
    // e.g. the query "a b&c" is inserted as "a%20b%26c".
    url.replace(token, QString::fromLatin1(QUrl::toPercentEncoding(query)));
    return QUrl(url.trimmed());
}

bool TLangHelpManagerModule::ShowLanguageHelp(const QString& langName, const QString& urls, const QString& query)
{
    const QString trimmed = urls.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QStringList pieces = trimmed.split(TLangHelpConfig::Separator);
    // A single address keeps the plain language name; several are numbered by position, so "x¶¶y"
    // opens tabs numbered 1 and 3.
    if (pieces.size() < 2) {
        CreateNewHelpTab(langName, ExpandHelpUrl(trimmed, query));
        return true;
    }
    // Numbered by position, skipped pieces counted.
    for (qsizetype i = 0; i < pieces.size(); ++i)
        if (!pieces[i].trimmed().isEmpty())
            CreateNewHelpTab(QStringLiteral("%1 (%2)").arg(langName).arg(i + 1), ExpandHelpUrl(pieces[i], query));
    return true;
}
