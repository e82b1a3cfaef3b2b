#pragma once

#include <QString>

// The Markdown preview's page.
class TMarkdownUtils
{
public:
    TMarkdownUtils() = delete;

    // The page template with its "[CONTENT]" replaced by `markdown`, as it
    // is: the page's script turns it into HTML when the page loads.
    static QString GetMarkdownTemplate(const QString& markdown);
};
