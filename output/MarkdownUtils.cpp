#include "output/MarkdownUtils.h"

#include <QFile>

QString TMarkdownUtils::GetMarkdownTemplate(const QString& markdown)
{
    QFile resource(QStringLiteral(":/resources/MARKDOWN"));
    if (!resource.open(QIODevice::ReadOnly))
        return markdown;
    const QString page = QString::fromUtf8(resource.readAll());
    // The template holds the placeholder once; the text that replaces it
    // stays as it is, even where it holds "[CONTENT]" itself. Escaped, the
    // parser gets the text as written: "<" and "&" in code stay themselves,
    // and HTML in the text is still the parser's to pass on.
    const qsizetype at = page.indexOf(QStringLiteral("[CONTENT]"));
    if (at < 0)
        return page;
    return page.left(at) + markdown.toHtmlEscaped() + page.mid(at + 9);
}
