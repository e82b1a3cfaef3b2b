#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>

class QAction;
class TLangHelpManagerModule;
class TManagerModule;

// "Help" (F1): the help pages of the current document's language, for the
// selection or the word at the caret, each in a tab of its own.
class TLangHelpCommands : public QObject
{
    Q_OBJECT

public:
    explicit TLangHelpCommands(TManagerModule* manager);

    TLangHelpManagerModule* LangHelpManager() const { return FLangHelpManager; }

    bool HasLanguageHelp() const;
    bool ShowLanguageHelp();

    QAction* LangHelpAction;

private:
    // The friendly name of the current document's language; empty without one.
    QString CurrentLanguage() const;

    TManagerModule* FManager;
    TLangHelpManagerModule* FLangHelpManager;
    // Whether a language has help, as "Helps.ini" said when it last changed:
    // the update runs several times a second and needs no fresh read.
    mutable QHash<QString, bool> FHasHelp;
    mutable QDateTime FHelpsModified;
    mutable qint64 FHelpsSize = -1;
};
