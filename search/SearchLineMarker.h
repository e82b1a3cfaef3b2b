#pragma once

#include "search/FilesQuery.h"

#include <QObject>

#include <functional>
#include <memory>

class QsciScintilla;
class TSearcher;

// Paints the lines of an editor that contain the search query in the
// "SearchLine" colours of the editor settings, matched with the options the
// query carries. Only the lines on screen are looked at, again whenever the
// view, the text or the query changes, so a large document costs no more
// than a small one.
class TSearchLineMarker : public QObject
{
    Q_OBJECT

public:
    static constexpr int Marker = 24;
    static constexpr int Indicator = 12;

    // `query` gives the query while marking is on, else an empty one.
    TSearchLineMarker(QsciScintilla* editor, std::function<TFilesQuery()> query);
    ~TSearchLineMarker() override;

    // Marks the lines on screen again now.
    void Refresh();

private:
    void Update(bool force);
    void FrameCaretLine();

    QsciScintilla* FEditor;
    std::function<TFilesQuery()> FQuery;
    // Null while nothing is marked, or when the query cannot be used.
    std::unique_ptr<TSearcher> FSearcher;
    TFilesQuery FMarkedQuery;
    long FFirstLine = -1;
    long FLastLine = -1;
    bool FTextChanged = true;
    bool FCaretLineFramed = false;
};
