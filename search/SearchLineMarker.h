#pragma once

#include "search/PlainSearcher.h"

#include <QObject>
#include <QString>

#include <functional>

class QsciScintilla;

// Paints the lines of an editor that contain the search query, compared
// without regard to case, in the "SearchLine" colours of the editor
// settings. Only the lines on screen are looked at, again whenever the view
// or the text changes, so a large document costs no more than a small one.
class TSearchLineMarker : public QObject
{
    Q_OBJECT

public:
    static constexpr int Marker = 24;
    static constexpr int Indicator = 12;

    // `query` gives the query while marking is on, else an empty text.
    TSearchLineMarker(QsciScintilla* editor, std::function<QString()> query);

    // Marks the lines on screen again now.
    void Refresh();

private:
    void Update(bool force);

    QsciScintilla* FEditor;
    std::function<QString()> FQuery;
    TPlainSearcher FSearcher;
    QString FMarkedQuery;
    long FFirstLine = -1;
    long FLastLine = -1;
    bool FTextChanged = true;
};
