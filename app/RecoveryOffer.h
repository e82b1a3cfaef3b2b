#pragma once

#include <QCoreApplication>
#include <QList>

#include <memory>

class TJournalFolder;
class TManagerModule;

// At a start after the program ended abnormally (a crash, a kill, a plug-in
// that took it down), offers back what the recovery journal kept: first,
// before the plug-ins load, to switch off the plug-in that was at work when
// it ended; then, before the session is restored, the unsaved documents, in
// one question. Journals of copies that still run, or that use another
// configuration, are left alone.
class TRecoveryOffer
{
    Q_DECLARE_TR_FUNCTIONS(TRecoveryOffer)

public:
    explicit TRecoveryOffer(const QString& configDir);
    ~TRecoveryOffer();

    void OfferPluginDeactivation();
    // Opens the documents the user takes back as modified documents, with
    // their paths and encodings, so Save writes them where they belong.
    void OfferDocuments(TManagerModule& manager);

private:
    QList<std::shared_ptr<TJournalFolder>> FOrphans;
};
