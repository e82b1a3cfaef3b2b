#pragma once

#include "config/SessionConfig.h"

#include <QCoreApplication>

class TEditorModule;
class TManagerModule;

// Moves the open documents' state (selections, selection mode, word wrap,
// bookmarks, which one is current) between the manager and the session
// settings.
class TSessionStore
{
    Q_DECLARE_TR_FUNCTIONS(TSessionStore)

public:
    TSessionStore() = delete;

    // Records the documents open in `manager` as the session.
    static void Save(const TManagerModule& manager);
    // Opens the last session's documents and puts their state back.
    static void Restore(TManagerModule& manager);

    static TSessionConfig::TDocument Record(const TEditorModule* module, bool current);
    static void Apply(TEditorModule* module, const TSessionConfig::TDocument& record);

    // Names the document being highlighted at start, until that is done.
    static QString StylingMarkerPath();

private:
    static void StyleFirstScreen(TEditorModule* module);
};
