#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class TLangHelpModule;
class TPageControl;

// The open help tabs, in the order they were opened.
class TLangHelpManagerModule : public QObject
{
    Q_OBJECT

public:
    explicit TLangHelpManagerModule(TPageControl* userTabs, QObject* parent = nullptr);
    ~TLangHelpManagerModule() override;

    const QList<TLangHelpModule*>& LangHelpModules() const { return FLangHelpModules; }

    TLangHelpModule* CreateNewHelpTab(const QString& name, const QUrl& url);
    void CloseCurrentHelpTab();
    void CloseAllHelpTabs();

    // Opens one tab per address of `urls` (joined by "¶"), "[Query]" filled
    // with `query`. False when `urls` holds none.
    bool ShowLanguageHelp(const QString& langName, const QString& urls, const QString& query);
    // Every "[Query]" (in any letter case) replaced by `query`,
    // percent-encoded, so that "&", "#", blanks and letters beyond ASCII
    // reach the site as the query's own.
    static QUrl ExpandHelpUrl(const QString& urlTemplate, const QString& query);

private:
    void Forget(QObject* module);

    TPageControl* FUserTabs;
    QList<TLangHelpModule*> FLangHelpModules;
};
