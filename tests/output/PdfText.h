#pragma once

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

// A PDF as poppler's tools read it: its text, line by line, and its metadata.
class TPdfText
{
public:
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
        for (const QString& line : FText.split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
            if (!line.trimmed().isEmpty())
                lines.append(line.trimmed());
        }
        return lines;
    }
    // A field of pdfinfo ("Title", "Creator", "Pages").
    QString Info(const QString& field) const
    {
        const QRegularExpression pattern(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                         QRegularExpression::MultilineOption);
        return pattern.match(FInfo).captured(1).trimmed();
    }

    // The left edge, in points, of the first word `word` on the first page;
    // -1 when there is none.
    qreal LeftOf(const QString& word) const
    {
        const QString boxes = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                                QStringLiteral("1"), QStringLiteral("-l"),
                                                                QStringLiteral("1"), FPath, QStringLiteral("-")});
        const QRegularExpression pattern(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>%1</word>")
                                             .arg(QRegularExpression::escape(word)));
        const QRegularExpressionMatch match = pattern.match(boxes);
        return match.hasMatch() ? match.captured(1).toDouble() : -1;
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
                const int high = std::max({pixel.red(), pixel.green(), pixel.blue()});
                const int low = std::min({pixel.red(), pixel.green(), pixel.blue()});
                if (high - low > 40)
                    return true;
            }
        return false;
    }

private:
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
