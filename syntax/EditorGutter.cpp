#include "syntax/EditorGutter.h"

#include <Qsci/qsciscintilla.h>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {
using Sci = QsciScintillaBase;

constexpr int MarginCount = 5;
// Room left of the digits and right of them for the border lines; Scintilla
// adds 3 pixels of its own right of right-aligned margin text.
constexpr int LeftPadding = 4;
constexpr int RightPadding = 2;
// Width of a gutter that shows no numbers.
constexpr int BlankWidth = 16;
// Beyond this a setting is nonsense; the number of any real line fits.
constexpr int MaxDigits = 12;

long Send(const QsciScintilla* editor, unsigned int message, unsigned long wParam = 0, long lParam = 0)
{
    return editor->SendScintilla(message, wParam, lParam);
}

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
    Send(FEditor, Sci::SCI_SETMARGINTYPEN, NumberMargin, Sci::SC_MARGIN_RTEXT);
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
    const QByteArray font = settings.FontName.toUtf8();
    Send(FEditor, Sci::SCI_STYLESETFONT, Sci::STYLE_LINENUMBER, reinterpret_cast<long>(font.constData()));
    Send(FEditor, Sci::SCI_STYLESETSIZE, Sci::STYLE_LINENUMBER, std::max(settings.FontSize, 1));
    FEditor->setMarginsForegroundColor(settings.Foreground);
    // The gradient is multiplied over a white gutter, so it shows exactly and
    // the numbers keep their colour where the gradient is light.
    FEditor->setMarginsBackgroundColor(Qt::white);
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
    int width = 0;
    if (FSettings.Visible) {
        const int lineCount = int(Send(FEditor, Sci::SCI_GETLINECOUNT));
        const int digits = DigitsFor(lineCount, FSettings);
        if (digits == FDigits)
            return;
        FDigits = digits;
        if (FSettings.ShowNumbers) {
            const QByteArray sample(digits, '9');
            width = int(Send(FEditor, Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER,
                             reinterpret_cast<long>(sample.constData())))
                    + LeftPadding + 3 + RightPadding;
        } else {
            width = BlankWidth;
        }
    } else {
        FDigits = 0;
    }
    if (Send(FEditor, Sci::SCI_GETMARGINWIDTHN, NumberMargin) != width)
        Send(FEditor, Sci::SCI_SETMARGINWIDTHN, NumberMargin, width);
}

void TEditorGutter::UpdateNumbers()
{
    if (!FSettings.Visible || !FSettings.ShowNumbers) {
        ClearNumbers(FFirstNumbered, FLastNumbered);
        FFirstNumbered = 0;
        FLastNumbered = -1;
        return;
    }
    const int lineCount = int(Send(FEditor, Sci::SCI_GETLINECOUNT));
    const long firstVisible = Send(FEditor, Sci::SCI_GETFIRSTVISIBLELINE);
    const long onScreen = Send(FEditor, Sci::SCI_LINESONSCREEN);
    const int first = int(Send(FEditor, Sci::SCI_DOCLINEFROMVISIBLE, firstVisible));
    // One more than fits, for a partly shown last line.
    const int last = std::min(lineCount - 1, int(Send(FEditor, Sci::SCI_DOCLINEFROMVISIBLE, firstVisible + onScreen + 1)));

    if (FFirstNumbered < first)
        ClearNumbers(FFirstNumbered, std::min(FLastNumbered, first - 1));
    if (FLastNumbered > last)
        ClearNumbers(std::max(FFirstNumbered, last + 1), FLastNumbered);

    QByteArray current;
    for (int line = first; line <= last; ++line) {
        const QByteArray text = NumberText(line, FDigits, FSettings).toLatin1();
        const long length = Send(FEditor, Sci::SCI_MARGINGETTEXT, line);
        current.resize(length + 1);
        FEditor->SendScintilla(Sci::SCI_MARGINGETTEXT, static_cast<unsigned long>(line),
                               static_cast<void*>(current.data()));
        current.resize(length);
        if (current != text)
            FEditor->SendScintilla(Sci::SCI_MARGINSETTEXT, static_cast<uintptr_t>(line), text.constData());
        if (Send(FEditor, Sci::SCI_MARGINGETSTYLE, line) != Sci::STYLE_LINENUMBER)
            Send(FEditor, Sci::SCI_MARGINSETSTYLE, line, Sci::STYLE_LINENUMBER);
    }
    FFirstNumbered = first;
    FLastNumbered = last;
}

void TEditorGutter::ClearNumbers(int first, int last)
{
    const int lineCount = int(Send(FEditor, Sci::SCI_GETLINECOUNT));
    for (int line = std::max(first, 0); line <= std::min(last, lineCount - 1); ++line) {
        if (Send(FEditor, Sci::SCI_MARGINGETTEXT, line) > 0)
            FEditor->SendScintilla(Sci::SCI_MARGINSETTEXT, static_cast<uintptr_t>(line), static_cast<const char*>(nullptr));
    }
}

int TEditorGutter::MarginsWidth() const
{
    int width = 0;
    for (int margin = 0; margin < MarginCount; ++margin)
        width += int(Send(FEditor, Sci::SCI_GETMARGINWIDTHN, margin));
    return width;
}

void TEditorGutter::UpdateGeometry()
{
    const int width = FSettings.Visible ? MarginsWidth() : 0;
    const QRect area(0, 0, width, FEditor->viewport()->height());
    if (geometry() != area)
        setGeometry(area);
    setVisible(width > 0);
}

bool TEditorGutter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEditor->viewport() && event->type() == QEvent::Resize)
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
