#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A PDF as poppler's tools read it: its text, line by line, and its metadata.
class TPdfText
{
public:
    explicit TPdfText(const QString& path)
        : FText(Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}))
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

private:
    static QString Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QString FText;
    QString FInfo;
};
