#include "syntax/EditorGutter.h"

#include "syntax/EditorBuffer.h"

#include <Qsci/qsciscintilla.h>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {
using Sci = QsciScintillaBase;

// Room left of the digits and right of them for the border lines; Scintilla
// adds 3 pixels of its own right of right-aligned margin text.
constexpr int LeftPadding = 4;
constexpr int RightPadding = 2;
// Width of a gutter that shows no numbers.
constexpr int BlankWidth = 16;
// Beyond this a setting is nonsense; the number of any real line fits.
constexpr int MaxDigits = 12;

int DecimalDigits(qint64 value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}
} // namespace

TEditorGutter* TEditorGutter::Of(QsciScintilla* editor)
{
    auto* gutter = editor->viewport()->findChild<TEditorGutter*>(QString(), Qt::FindDirectChildrenOnly);
    return gutter ? gutter : new TEditorGutter(editor);
}

TEditorGutter::TEditorGutter(QsciScintilla* editor)
    : QWidget(editor->viewport())
    , FEditor(editor)
{
    setObjectName(QStringLiteral("EditorGutter"));
    // Clicks go through to the margins below (line selection, markers).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    FEditor->setMarginType(NumberMargin, QsciScintilla::TextMarginRightJustified);
    connect(FEditor, &QsciScintillaBase::SCN_UPDATEUI, this, &TEditorGutter::Refresh);
    connect(FEditor, &QsciScintillaBase::SCN_ZOOM, this, [this] {
        FDigits = 0; // the same digits now take another width
        Refresh();
    });
    FEditor->viewport()->installEventFilter(this);
    show();
}

QString TEditorGutter::NumberText(int line, int digits, const TSettings& settings)
{
    const qint64 number = qint64(line) + (settings.ZeroStart ? 0 : 1);
    const QString text = QString::number(number);
    return settings.LeadingZeros ? text.rightJustified(digits, u'0') : text;
}

int TEditorGutter::DigitsFor(int lineCount, const TSettings& settings)
{
    const int reserved = std::clamp(settings.DigitCount, 1, MaxDigits);
    if (!settings.Autosize)
        return reserved;
    const qint64 lastNumber = qint64(std::max(lineCount, 1)) - (settings.ZeroStart ? 1 : 0);
    return std::max(reserved, DecimalDigits(lastNumber));
}

void TEditorGutter::Apply(const TSettings& settings)
{
    FSettings = settings;
    TEditorBuffer(FEditor).SetStyleFont(Sci::STYLE_LINENUMBER, settings.FontName.toUtf8(),
                                        std::max(settings.FontSize, 1));
    FEditor->setMarginsForegroundColor(settings.Foreground);
    // The gradient is multiplied over the background, so over the default
    // white one it shows exactly, and the numbers keep their colour where
    // the gradient is light.
    FEditor->setMarginsBackgroundColor(settings.Background);
    FDigits = 0;
    // Texts of another format must not survive in lines that scrolled away.
    ClearNumbers(FFirstNumbered, FLastNumbered);
    FFirstNumbered = 0;
    FLastNumbered = -1;
    Refresh();
    update();
}

void TEditorGutter::Refresh()
{
    // Setting margin texts can report another UI update while we are here.
    if (FRefreshing)
        return;
    FRefreshing = true;
    UpdateWidth();
    UpdateNumbers();
    UpdateGeometry();
    FRefreshing = false;
}

void TEditorGutter::UpdateWidth()
{
    const TEditorBuffer buffer(FEditor);
    int width = 0;
    if (FSettings.Visible) {
        const int lineCount = int(buffer.LineCount());
        const int digits = DigitsFor(lineCount, FSettings);
        if (digits == FDigits)
            return;
        FDigits = digits;
        if (FSettings.ShowNumbers) {
            const QByteArray sample(digits, '9');
            width = buffer.TextWidth(Sci::STYLE_LINENUMBER, sample) + LeftPadding + 3 + RightPadding;
        } else {
            width = BlankWidth;
        }
    } else {
        FDigits = 0;
    }
    if (FEditor->marginWidth(NumberMargin) != width)
        FEditor->setMarginWidth(NumberMargin, width);
}

void TEditorGutter::UpdateNumbers()
{
    if (!FSettings.Visible || !FSettings.ShowNumbers) {
        ClearNumbers(FFirstNumbered, FLastNumbered);
        FFirstNumbered = 0;
        FLastNumbered = -1;
        return;
    }
    TEditorBuffer buffer(FEditor);
    const int lineCount = int(buffer.LineCount());
    const long firstVisible = buffer.FirstVisibleLine();
    const long onScreen = buffer.LinesOnScreen();
    const int first = int(buffer.LineOfVisible(firstVisible));
    // One more than fits, for a partly shown last line.
    const int last = std::min(lineCount - 1, int(buffer.LineOfVisible(firstVisible + onScreen + 1)));

    if (FFirstNumbered < first)
        ClearNumbers(FFirstNumbered, std::min(FLastNumbered, first - 1));
    if (FLastNumbered > last)
        ClearNumbers(std::max(FFirstNumbered, last + 1), FLastNumbered);

    for (int line = first; line <= last; ++line) {
        const QByteArray text = NumberText(line, FDigits, FSettings).toLatin1();
        if (buffer.MarginText(line) != text)
            buffer.SetMarginText(line, text);
        if (buffer.MarginStyle(line) != Sci::STYLE_LINENUMBER)
            buffer.SetMarginStyle(line, Sci::STYLE_LINENUMBER);
    }
    FFirstNumbered = first;
    FLastNumbered = last;
}

void TEditorGutter::ClearNumbers(int first, int last)
{
    TEditorBuffer buffer(FEditor);
    const int lineCount = int(buffer.LineCount());
    for (int line = std::max(first, 0); line <= std::min(last, lineCount - 1); ++line) {
        if (!buffer.MarginText(line).isEmpty())
            buffer.SetMarginText(line, QByteArray());
    }
}

void TEditorGutter::UpdateGeometry()
{
    const int width = FSettings.Visible ? TEditorBuffer(FEditor).MarginsWidth() : 0;
    const QRect area(0, 0, width, FEditor->viewport()->height());
    if (geometry() != area)
        setGeometry(area);
    setVisible(width > 0);
}

bool TEditorGutter::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the editor is asked for nothing while it is destroyed.
    if (event->type() == QEvent::Resize && watched == FEditor->viewport())
        UpdateGeometry();
    return QWidget::eventFilter(watched, event);
}

void TEditorGutter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    QLinearGradient gradient(0, 0, w, 0);
    gradient.setColorAt(0, FSettings.GradientStart);
    gradient.setColorAt(1, FSettings.GradientEnd);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(rect(), gradient);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    switch (FSettings.BorderStyle) {
    case BorderMiddle:
        painter.fillRect(w - 2, 0, 1, h, FSettings.Border);
        painter.fillRect(w - 1, 0, 1, h, FSettings.GradientEnd);
        break;
    case BorderRight:
        painter.fillRect(w - 1, 0, 1, h, FSettings.Border);
        break;
    default:
        break;
    }
}
