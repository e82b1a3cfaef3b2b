/*
 * Runs poppler's command-line tools on a PDF and parses their output so tests can check what a
 * print produced. The constructor runs pdftotext in layout mode and pdfinfo once and keeps their
 * output, which Lines and Info then parse. Words, LeftOf and FirstPageHasColour start a new tool
 * run on the first page at each call. All runs go through Run, so a tool that fails or is missing
 * yields empty output rather than an error.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

// A PDF as poppler's tools read it: its text, line by line, and its metadata.
class TPdfText
{
public:
    // The members initialise in declaration order, so FPath is set before either run. The "-"
    // output name makes pdftotext write to standard output, which Run captures.
    explicit TPdfText(const QString& path)
        : FPath(path)
        , FText(Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}))
        , FInfo(Run(QStringLiteral("pdfinfo"), {path}))
    {
    }

    QString Text() const { return FText; }
    // Trimmed, without empty lines; a page break ends a line.
    QStringList Lines() const
    {
        QStringList lines;
        // Splitting on form feeds as well as newlines keeps the last line of one page apart from
        // the first line of the next; "a\fb\n\n" gives "a" and "b".
        for (const QString& line : FText.split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
            if (!line.trimmed().isEmpty())
                lines.append(line.trimmed());
        }
        return lines;
    }
    // A field of pdfinfo ("Title", "Creator", "Pages").
    QString Info(const QString& field) const
    {
        // The field goes into the pattern unescaped, so it must hold no regular-expression
        // characters. MultilineOption makes ^ and $ match at each pdfinfo line, and an absent
        // field gives an empty string.
        const QRegularExpression pattern(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                         QRegularExpression::MultilineOption);
        return pattern.match(FInfo).captured(1).trimmed();
    }

    // A word of the first page and its box, in points.
    struct TWord
    {
        QString Text;
        qreal Left = 0;
        qreal Right = 0;
        qreal Top = 0;
    };
    QList<TWord> Words() const
    {
        const QString boxes = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                                QStringLiteral("1"), QStringLiteral("-l"),
                                                                QStringLiteral("1"), FPath, QStringLiteral("-")});
        // Captures xMin, yMin and xMax in that order and skips yMax, so it depends on pdftotext's
        // attribute order in -bbox output.
        static const QRegularExpression pattern(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        QList<TWord> words;
        for (const QRegularExpressionMatch& match : pattern.globalMatch(boxes))
            words.append({match.captured(4), match.captured(1).toDouble(), match.captured(3).toDouble(),
                          match.captured(2).toDouble()});
        return words;
    }
    // The left edge of the first word `text` of the first page; -1 when none.
    qreal LeftOf(const QString& text) const
    {
        for (const TWord& word : Words())
            if (word.Text == text)
                return word.Left;
        return -1;
    }

    // Whether the first page shows any colour other than greys.
    bool FirstPageHasColour() const
    {
        const QString prefix = FPath + QStringLiteral("-page");
        Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                         QStringLiteral("-png"), FPath, prefix});
        const QImage page(prefix + QStringLiteral("-1.png"));
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor pixel = page.pixelColor(x, y);
                // A pixel counts as colour when its channels spread by more than 40: (200, 180,
                // 170) spreads 30 and is grey, while (200, 100, 100) spreads 100. A failed render
                // gives a null image with no pixels, and therefore false.
                const int high = std::max({pixel.red(), pixel.green(), pixel.blue()});
                const int low = std::min({pixel.red(), pixel.green(), pixel.blue()});
                if (high - low > 40)
                    return true;
            }
        return false;
    }

private:
    // Waits at most 30 seconds, then returns whatever standard output arrived, whatever the exit
    // code; standard error is dropped.
    static QString Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QString FPath;
    QString FText;
    QString FInfo;
};
