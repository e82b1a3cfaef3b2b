#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QsciScintilla;

// The line-number gutter of an editor. Scintilla's own number margin knows no
// leading zeros, zero start or gradient, so the numbers are margin texts kept
// for the visible lines only (a 100 MB document must not get one per line),
// and this widget, laid over the margins, paints the gradient and the border.
class TEditorGutter : public QWidget
{
    Q_OBJECT

public:
    struct TSettings
    {
        bool Visible = true;
        bool Autosize = true;
        bool ShowNumbers = true;
        bool LeadingZeros = false;
        bool ZeroStart = false;
        int BorderStyle = 2; // 0 none, 1 middle, 2 right
        int DigitCount = 4;
        QString FontName = QStringLiteral("Courier New");
        int FontSize = 8;
        QColor Background = Qt::white;
        QColor Foreground = QColor(192, 192, 192);
        QColor Border = Qt::white;
        QColor GradientStart = Qt::white;
        QColor GradientEnd = Qt::white;
    };

    enum TBorderStyle { BorderNone = 0, BorderMiddle = 1, BorderRight = 2 };

    // The margin that shows the numbers; the others stay free for markers.
    static constexpr int NumberMargin = 0;

    // The gutter of `editor`, created on first use.
    static TEditorGutter* Of(QsciScintilla* editor);

    void Apply(const TSettings& settings);
    const TSettings& Settings() const { return FSettings; }

    // The text shown for a 0-based document line, with `digits` reserved.
    static QString NumberText(int line, int digits, const TSettings& settings);
    // Digits reserved for `lineCount` lines.
    static int DigitsFor(int lineCount, const TSettings& settings);

    // Brings the width and the numbers of the visible lines up to date.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TEditorGutter(QsciScintilla* editor);

    void UpdateWidth();
    void UpdateNumbers();
    void ClearNumbers(int first, int last);
    void UpdateGeometry();

    QsciScintilla* FEditor;
    TSettings FSettings;
    int FDigits = 0;
    // Lines that carry a number text, so old ones can be cleared on scroll.
    int FFirstNumbered = 0;
    int FLastNumbered = -1;
    bool FRefreshing = false;
};
