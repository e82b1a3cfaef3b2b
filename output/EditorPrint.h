#pragma once

#include "config/PrintConfig.h"

#include <QDateTime>
#include <QFont>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QsciScintilla;

// One print run's content and page layout: a copy of the document (or of its
// selection) with its styles in a hidden view of its own, laid out between
// the header and the footer that "Print.ini" asks for. The document's own
// editor is left as it is.
class TEditorPrint
{
public:
    TEditorPrint(QsciScintilla* editor, const QString& title, bool selectionOnly,
                 const TPrintConfig::TValues& config = TPrintConfig::Values);
    ~TEditorPrint();
    TEditorPrint(const TEditorPrint&) = delete;
    TEditorPrint& operator=(const TEditorPrint&) = delete;

    QString Title() const { return FTitle; }

    // Prints every page on `printer` (which may be a preview's); the number
    // of pages, or 0 when the printer could not be started.
    // `progress` hears of the work done out of the total, now and then, and
    // stops the run by answering false.
    using TProgress = std::function<bool(long done, long total)>;
    int Print(QPrinter* printer, const TProgress& progress = {});
    // Whether the last run was stopped before its end.
    bool Cancelled() const { return FCancelled; }

    // The header or footer text for one page, its tokens replaced.
    static QString ExpandTokens(const QString& text, int page, int pages, const QDateTime& now);

private:
    struct TPageRects
    {
        QRect Body;
        // Where header and footer text may go, left and right indents applied.
        int TextLeft = 0;
        int TextRight = 0;
        int HeaderTop = 0;
        int FooterBottom = 0;
        int Internal = 0;
    };

    TPageRects Rects(const QPrinter& printer, int page) const;
    // The height of one printed row; 0 when none fits on the page.
    int RowHeight(QPainter& painter, const QRect& body) const;
    // Where a page begins: a position, and the rows of its line printed before.
    struct TPageEnd
    {
        long Position = 0;
        int Rows = 0;
    };
    // How many rows of its line come before `position`, inside a wrapped
    // line; `most` at most.
    int RowsBefore(QPainter& painter, const QRect& body, int rowHeight, long position, int most) const;
    // Lays out (and draws) one page; where the next begins.
    TPageEnd FormatPage(QPainter& painter, const QRect& body, int rowHeight, const TPageEnd& start, bool draw) const;
    // Lays out (and when `pages` is known, draws) every page; the page count.
    int Run(QPainter& painter, QPrinter& printer, int pages, const TProgress& progress);
    void DrawHeaderAndFooter(QPainter& painter, const TPageRects& rects, int page, int pages) const;

    std::unique_ptr<QsciScintilla> FView;
    QString FTitle;
    TPrintConfig::TValues FConfig;
    QFont FFont;
    QDateTime FStarted;
    bool FCancelled = false;
};
